<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Tentang QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>oleh tim %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Hak cipta © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw gratis dipakai di rumah dan di sekolah. Kamu boleh menyalin dan membagikannya kepada keluarga, teman, dan teman sekelas, asalkan tetap lengkap dan tidak diubah, dan tidak ada yang dimintai bayaran untuknya. Program ini tidak disertai jaminan apa pun.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Untuk produk pendidikan hebat lainnya, kunjungi:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>membuka halaman web pembuatnya</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>alamat web pembuatnya</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Tidak dapat terhubung ke situs web.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>gambar bergerak tidak dapat dibuat di sini (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>bagian WebP tidak cocok dengan program ini</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>gambar bergerak tidak dapat dimulai</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>sebuah bingkai tidak cocok dengan gambar bergerak</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>sebuah bingkai tidak dapat ditambahkan (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>gambar bergerak tidak dapat diselesaikan</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Buku Gambar</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Gambar tidak dapat disimpan di komputer ini: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Belum ada gambar. Semua yang kamu gambar disimpan di sini dengan sendirinya.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Pilih gambar untuk membukanya lagi.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Gambar yang disimpan</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(rusak: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Berhitung, menambah, dan mengurangi bersama bintang-bintang ramah yang menerangi langit malam!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Untuk usia 4 sampai 8 tahun</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Susun balok warna-warni, eja kata-kata pertamamu, dan dengarkan setiap huruf dibacakan.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Untuk usia 3 sampai 6 tahun</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Mainkan piano pelangi, buat lagumu sendiri, dan putar untuk seluruh keluarga.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Terbangkan roketmu dari planet ke planet dan temukan hal-hal menakjubkan tentang luar angkasa.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Untuk usia 6 sampai 10 tahun. Meluncur!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Langit malam berbintang</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Keseruan lain dari %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Lihat semuanya di %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Gambar %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>merah</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranye</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>kuning</translation>
    </message>
    <message>
        <source>green</source>
        <translation>hijau</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>sian</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>biru</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ungu</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>pucat</translation>
    </message>
    <message>
        <source>light</source>
        <translation>muda</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>cerah</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>kuat</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tua</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>pekat</translation>
    </message>
    <message>
        <source>white</source>
        <translation>putih</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>abu-abu sangat muda</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>abu-abu muda</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>abu-abu</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>abu-abu tua</translation>
    </message>
    <message>
        <source>black</source>
        <translation>hitam</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Warna dasar</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Warna pilihan sendiri</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>warna pilihan sendiri %1, putih</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Warna &amp;dasar:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Warna &amp;pilihan sendiri:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Gambar tidak lengkap: berkas berakhir terlalu cepat.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Gambar rusak (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Gambar terlalu besar (%1 x %2 piksel).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>tidak ada awal JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>tidak berisi gambar</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>panjang segmen salah</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Gambar rusak atau dibuat untuk membuat program macet: ada lebih dari %1 pindaian.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>kepala berkas salah</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>panjang potongan salah</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>kepala berkas tidak di awal</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>data gambarnya rusak</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Gambar rusak atau dibuat untuk membuat program macet: data gambarnya saat dibuka jauh lebih besar daripada yang dibutuhkan gambar.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Gambar tidak lengkap: sebagian data gambarnya hilang.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>blok yang tidak dikenal</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>jenis berkas yang tidak dikenal</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Pembacaan dihentikan.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Pembukaan dihentikan sebelum gambar selesai dibaca.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Membaca gambar terlalu lama (lebih dari %1 detik): gambar mungkin rusak atau dibuat untuk membuat program macet.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Berkas ini bukan gambar yang dapat dibaca program ini: program ini membaca gambar PNG, JPEG, BMP, dan GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Berkas tidak dapat dibaca (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Gambar rusak atau tidak lengkap (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; sudah ada.
Apakah kamu ingin menggantinya?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Gambar tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Gambar tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Nama tanpa akhiran</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 bukan jenis gambar yang ditulis program ini. Gambar disimpan sebagai PNG (.png), JPEG (.jpg), atau BMP (.bmp): akhiri nama dengan salah satunya.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Tidak ada gambar untuk disimpan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; adalah folder.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folder &quot;%1&quot; tidak ada.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Gagal menulis &quot;%1&quot;: %2. Tidak ada yang diubah di disk.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>tidak ada folder rumah untuk menyimpannya (HOME tidak diatur)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>tidak ada folder rumah untuk menyimpannya (HOME adalah &quot;%1&quot;, bukan jalur lengkap)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>folder %1 tidak dapat dibuat</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>tidak ditemukan nama yang masih kosong</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>berkas tidak dapat ditulis</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>folder %1 tidak dapat ditulisi (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>gambar tidak dapat ditulis (tidak dapat dimampatkan)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>gambar tidak dapat ditulis (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ini bukan gambar yang utuh</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>berkas kosong</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Hanya folder gambar yang dapat dipakai di sini.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Silakan ketik nama untuk berkas.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Nama tidak boleh berisi %1. Gunakan huruf dan angka.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Nama tidak boleh berisi / atau \\. Ketik namanya saja dan pilih folder di daftar.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Nama tidak boleh hanya berisi titik dan spasi. Gunakan huruf dan angka.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Buka Gambar</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Simpan Gambar</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Gambar (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua berkas (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Gambar PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Gambar JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Gambar BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Berkas terlalu besar untuk menjadi gambar yang dapat ditampilkan program ini (lebih dari %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Tidak ada berkas &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; adalah tautan, bukan gambar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; bukan berkas, melainkan perangkat atau pipa, yang tidak pernah berisi gambar.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Membuka &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Membuka Gambar</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Ask a grown-up</source>
        <translation>Tanya orang dewasa</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Perlu orang dewasa %1.
Hitung ini, ketik jawabannya, lalu tekan OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Jawabannya</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Itu bukan jawabannya. Ini pertanyaan baru.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 kali %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>untuk keluar dari program</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Keluar dari program dimatikan di komputer ini.
Diatur oleh administratormu.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Keluar dari program dimatikan di komputer ini.
Orang dewasa dapat mengubahnya di Sunting &gt; Preferensi…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>untuk mengubah preferensi</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Dengan batas ini Buku Gambar menyimpan lebih sedikit gambar: %n gambar paling lama akan dihapus selamanya. Hapus?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>untuk menghapus gambar dari Buku Gambar</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Gambar berikutnya dapat dicetak dalam %n detik.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Beberapa pengaturan tidak dapat dibaca dan dilewati: Sunting &gt; Preferensi… menunjukkan yang mana.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Kuas turun</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Kuas naik</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Buka Gambar…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Simpan Gambar…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Buku Gambar…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferensi…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Tentang Program Ini</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Ucapkan Nama Alat</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Urungkan %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Ulangi %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Suara</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Latar: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>menghapus gambar dengan warna ini</translation>
    </message>
    <message>
        <source>white</source>
        <translation>putih</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>merah jambu muda</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>persik muda</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>kuning muda</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>hijau muda</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>sian muda</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>biru muda</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta muda</translation>
    </message>
    <message>
        <source>red</source>
        <translation>merah</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranye</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>kuning</translation>
    </message>
    <message>
        <source>green</source>
        <translation>hijau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>biru tua</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ungu</translation>
    </message>
    <message>
        <source>black</source>
        <translation>hitam</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Gelembung</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>menggambar gelembung di tempat kamu menyeret</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Balok</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>menggambar balok di tempat kamu menyeret</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Garis tebal</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>menggambar semburan garis tebal di tempat kamu menyeret</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Garis tipis</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>menggambar semburan garis tipis di tempat kamu menyeret</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Segitiga</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>menggambar segitiga di tempat kamu menyeret</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Semprot</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>menyemprotkan titik-titik di tempat kamu menyeret</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Cincin pelangi</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>menggambar cincin pelangi di tempat kamu menyeret</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Penghapus</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>menghapus di tempat kamu menyeret</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Warna pena…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>memilih warna, lalu menggambar dengan pena</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Simpai</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>menggambar simpai di tempat kamu menyeret</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Stempel senyum</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>menempelkan wajah senyum di tempat kamu mengeklik</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stempel bintang</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>menempelkan bintang di tempat kamu mengeklik</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Stempel hati</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>menempelkan hati di tempat kamu mengeklik</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Ukuran goresan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>menghapus gambar</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>membuat gambaranmu lebih besar atau lebih kecil</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>KELUAR</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>menutup program</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Kanvas gambar</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Ukuran= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Pilih warna…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Ukuran Goresan</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Tombol panah menggerakkan tanda silang, Shift dan panah satu piksel; Spasi menekan kuas lalu mengangkatnya lagi.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>TUTUP</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Tonton</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Lihat gambar yang dipilih digambar lagi, persis seperti saat digambar</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Diatur oleh administrator Anda</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pena</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Gelembung</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Balok</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Garis tebal</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Garis tipis</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Segitiga</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Simpai</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Semprot</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Cincin pelangi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Penghapus</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Stempel senyum</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stempel bintang</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Stempel hati</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Diatur oleh administrator Anda, tetapi nilainya tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Hanya kali ini</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Pilihan Anda</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Pilihan Anda; nilai lain tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Diatur untuk komputer ini</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Diatur untuk komputer ini; pilihan Anda tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Bawaan; nilai yang diatur tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferensi</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Perubahan langsung berlaku dan disimpan untuk lain kali.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Beberapa pengaturan tidak dapat dibaca dan dilewati:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Keluar dari program</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>KELUAR, Berkas &gt; Keluar, dan tombol tutup:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Langsung keluar</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Tanya orang dewasa dulu</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Jangan keluar</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Izinkan tautan di jendela Tentang membuka peramban web (hanya selama keluar diizinkan)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Pencetakan dan berkas</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Izinkan mencetak</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Izinkan menyimpan dan membuka berkas gambar</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Detik di antara dua cetakan:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Detik di antara dua cetakan</translation>
    </message>
    <message>
        <source> s</source>
        <translation> dtk</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Folder untuk gambar yang disimpan:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Folder untuk gambar yang disimpan</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Gambar, folder biasa</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Pilih folder untuk gambar yang disimpan</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Gunakan folder biasa untuk gambar yang disimpan</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Folder untuk animasi yang disimpan:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Folder untuk animasi yang disimpan</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Folder untuk gambar yang disimpan</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Pilih folder untuk animasi yang disimpan</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Gunakan folder gambar yang disimpan juga untuk animasi</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Izinkan jendela berkas keluar dari folder-folder ini</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Layar</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Penuhi seluruh layar, tanpa bilah judul</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Dalam layar penuh, cegah tombol-tombol desktop sendiri keluar darinya</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Gambar yang tersimpan sendiri</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Simpan setiap gambar secara otomatis</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Gambar di Buku Gambar, paling banyak:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Gambar di Buku Gambar, paling banyak</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Ruang untuk Buku Gambar, paling banyak:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Ruang untuk Buku Gambar, paling banyak</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Saat mulai</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Ukuran goresan:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Ukuran goresan saat mulai</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Kuas:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Kuas saat mulai</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Bahasa dan suara</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Bahasa desktop</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Bahasa:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Bahasa baru tampil mulai saat program dibuka berikutnya.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Ucapkan nama alat dengan keras (Bantuan &gt; Ucapkan Nama Alat)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Pilih…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Folder biasa</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Putar suara alat (Bantuan &gt; Suara)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Cara lain untuk menggambar</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Klik lengket: satu klik menurunkan kuas, klik berikutnya mengangkatnya</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Pena tablet menggambar lebih tipis bila ditekan pelan</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Satu sakelar: kontrol menyala satu per satu; Spasi atau Enter memilih</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 dtk</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Setiap kontrol menyala selama:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Setiap kontrol menyala selama</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Di kanvas (Tab atau F6 untuk ke sana) tombol panah menggerakkan tanda silang dan Spasi menurunkan kuas lalu mengangkatnya.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Kontrol lebih besar:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Kontrol lebih besar</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Pencetakan tidak tersedia di komputer ini.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Printer tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Gambar tidak dapat disiapkan untuk printer.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Tidak ada printer bawaan. Pilih satu di pengaturan printer sistem, lalu coba lagi.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Printer &quot;%1&quot; berhenti atau melaporkan kesalahan.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Tidak ada ruang untuk menyiapkan gambar untuk dicetak.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Printer tidak menerima gambar.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Cetak gambar ini?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Gambar ini sudah dikirim ke printer.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Gambar tidak dapat dicetak.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Menggambar yang cerah dan mudah untuk anak-anak</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>rekaman meminta kanvas %1 × %2 piksel, lebih besar daripada layar terbesar yang didukung program ini (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>rekaman meminta ukuran goresan %1; program ini menggambar ukuran %2 sampai %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>rekaman terlalu panjang untuk rekaman sebuah gambar</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>rekaman rusak (sebuah gambar di dalamnya tidak dapat dibaca)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>ini bukan rekaman sebuah gambar</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>rekaman terpotong</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>rekaman dibuat oleh versi program ini yang lebih baru (format %1; versi ini membaca format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>rekaman memakai format lama (%1) yang tidak lagi dibaca versi ini</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>rekaman rusak (kepalanya tidak masuk akal)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>rekaman rusak (isi berkas lebih banyak daripada yang disebutkannya)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>rekaman rusak (nilai pemeriksaannya tidak cocok)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>rekaman rusak (sebuah kejadian tidak masuk akal)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>rekaman rusak (isinya lebih banyak daripada yang disebutkannya)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>rekaman rusak (merujuk ke gambar yang tidak ada di dalamnya)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>rekamannya hilang</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>rekaman terlalu besar untuk rekaman sebuah gambar</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>rekamannya bukan berkas biasa</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>rekamannya milik gambar yang lebih lama</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Simpan Animasi</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Gambar bergerak (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Gambar ini tidak dapat ditonton lagi: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Tonton Lagi</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Gambar, digambar lagi</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Sejauh mana gambar sudah dibuat</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Jeda</translation>
    </message>
    <message>
        <source>&amp;1×</source>
        <translation>&amp;1×</translation>
    </message>
    <message>
        <source>&amp;4×</source>
        <translation>&amp;4×</translation>
    </message>
    <message>
        <source>1&amp;6×</source>
        <translation>1&amp;6×</translation>
    </message>
    <message>
        <source>&amp;Save Animation...</source>
        <translation>&amp;Simpan Animasi…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Lagi</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>La&amp;njutkan</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Gambar %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Gambar bergerak tidak dapat disimpan: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Membuat gambar bergerak…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Secepat saat digambar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln kali lebih cepat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>tidak dapat dibaca: ini folder, bukan berkas pengaturan; pengaturannya dilewati</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>tidak dapat dibaca: ini pipa atau perangkat, bukan berkas biasa; pengaturannya dilewati</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>tidak dapat dibaca: dengan lebih dari %1 MB ini terlalu besar untuk berkas pengaturan; pengaturannya dilewati</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>tidak dapat dibaca: ini tautan ke berkas yang tidak ada; pengaturannya dilewati</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>tidak dapat dibaca (%1); pengaturannya dilewati</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>tidak dapat mengunci &quot;%1&quot;: kunci itu tidak ada</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>kunci tak dikenal &quot;%1&quot; dilewati</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 diatur lebih dari sekali</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>nilainya lebih dari %1 karakter</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; dilewati</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>dan %n lagi yang seperti ini</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; bukan salah satu dari %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; bukan true ataupun false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; bukan bilangan bulat dari %2 sampai %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; bukan jalur lengkap</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>folder &quot;%1&quot; tidak ada</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>folder &quot;%1&quot; tidak dapat ditulisi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; bukan kode bahasa seperti de atau pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>jenis kunci tak dikenal</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>kunci tak dikenal</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>baris perintah: %1: %2; dilewati</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Tidak ada pengaturan bernama &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Diatur oleh administrator Anda</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Tidak ada folder rumah untuk menyimpan pengaturan.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Pengaturan tidak dapat ditulis ke %1: ini bukan berkas pengaturan biasa. Perubahan berlaku sampai program ditutup.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Pengaturan tidak dapat ditulis ke %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Memutar suara untuk setiap alat saat menggambar</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Tidak tersedia: program dipasang tanpa suaranya</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Tidak tersedia: tidak ada perangkat suara untuk memutarnya</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Tidak tersedia: tidak ada mesin suara yang terpasang</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Tidak tersedia: layanan suara tidak mau mulai</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Tidak tersedia: tidak ada perangkat suara untuk berbicara</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Mengucapkan nama alat dengan keras saat penunjuk berhenti di atasnya</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Tidak ada suara untuk %1 yang terpasang: nama-nama dibacakan dengan suara yang ada</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Tidak tersedia: layanan ucapan tidak memiliki suara yang terpasang</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Pena</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Gelembung</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Balok</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Garis Tebal</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Garis Tipis</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Segitiga</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Simpai</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Semprot</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Cincin Pelangi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Penghapus</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Stempel Senyum</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Stempel Bintang</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Stempel Hati</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Menggambar</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Warna Latar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bersihkan</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Buka Gambar</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Gambar dari Buku</translation>
    </message>
</context>
</TS>
