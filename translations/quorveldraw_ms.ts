<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Perihal QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>oleh pasukan %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Hak cipta © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw percuma untuk digunakan di rumah dan di sekolah. Kamu boleh menyalin dan berkongsinya dengan keluarga, kawan dan rakan sekelas, asalkan ia kekal lengkap dan tidak diubah, dan tiada sesiapa dikenakan bayaran untuknya. Ia tidak disertakan dengan sebarang jaminan.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Untuk lebih banyak produk pendidikan yang hebat, layari:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>membuka laman web pembuatnya</translation>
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
        <translation>Tidak dapat menyambung ke laman web.</translation>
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
        <translation>bahagian WebP tidak sepadan dengan program ini</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>gambar bergerak tidak dapat dimulakan</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>satu bingkai tidak muat dalam gambar bergerak</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>satu bingkai tidak dapat ditambah (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>gambar bergerak tidak dapat disiapkan</translation>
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
        <translation>Gambar tidak dapat disimpan pada komputer ini: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Belum ada gambar. Semua yang kamu lukis disimpan di sini dengan sendirinya.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Pilih gambar untuk membukanya semula.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Gambar yang disimpan</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(rosak: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Kira, tambah dan tolak bersama bintang-bintang mesra yang menerangi langit malam!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Untuk umur 4 hingga 8 tahun</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Susun blok berwarna-warni, eja perkataan pertamamu dan dengar setiap huruf disebut dengan kuat.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Untuk umur 3 hingga 6 tahun</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Mainkan piano pelangi, cipta lagumu sendiri dan mainkannya untuk seluruh keluarga.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Terbangkan roketmu dari planet ke planet dan temui perkara menakjubkan tentang angkasa lepas.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Untuk umur 6 hingga 10 tahun. Pelancaran!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Langit malam berbintang</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Lebih banyak keseronokan daripada %1!</translation>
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
        <translation>oren</translation>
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
        <translation>pudar</translation>
    </message>
    <message>
        <source>light</source>
        <translation>muda</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>terang</translation>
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
        <translation>kelabu sangat muda</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>kelabu muda</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>kelabu</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>kelabu tua</translation>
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
        <translation>Warna asas</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Warna sendiri</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>warna sendiri %1, putih</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Warna &amp;asas:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Warna &amp;sendiri:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Gambar tidak lengkap: fail berakhir terlalu awal.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Gambar rosak (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Gambar terlalu besar (%1 x %2 piksel).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>tiada permulaan JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>ia tidak mengandungi gambar</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>panjang segmen yang salah</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Gambar rosak atau dibuat untuk menyebabkan program tersekat: ia mempunyai lebih daripada %1 imbasan.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>pengepala yang salah</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>panjang cebisan yang salah</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>pengepala tidak di hadapan</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>data imejnya rosak</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Gambar rosak atau dibuat untuk menyebabkan program tersekat: data imejnya apabila dibuka menjadi jauh lebih besar daripada yang diperlukan gambar.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Gambar tidak lengkap: sebahagian data imejnya hilang.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>blok yang tidak dikenali</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>jenis fail yang tidak dikenali</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Pembacaan dihentikan.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Pembukaan dihentikan sebelum gambar dibaca.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Membaca gambar mengambil masa terlalu lama (lebih %1 saat): ia mungkin rosak atau dibuat untuk menyebabkan program tersekat.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Fail ini bukan gambar yang boleh dibaca oleh program ini: ia membaca gambar PNG, JPEG, BMP dan GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Fail tidak dapat dibaca (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Gambar rosak atau tidak lengkap (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; sudah wujud.
Adakah kamu mahu menggantikannya?</translation>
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
        <translation>Nama tanpa sambungan</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 bukan jenis gambar yang ditulis oleh program ini. Gambar disimpan sebagai PNG (.png), JPEG (.jpg) atau BMP (.bmp): akhiri nama dengan salah satu daripadanya.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Tiada gambar untuk disimpan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; ialah folder.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folder &quot;%1&quot; tidak wujud.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Gagal menulis &quot;%1&quot;: %2. Tiada apa-apa pada cakera yang diubah.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>tiada folder rumah untuk menyimpannya (HOME tidak ditetapkan)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>tiada folder rumah untuk menyimpannya (HOME ialah &quot;%1&quot;, bukan laluan penuh)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>folder %1 tidak dapat dibuat</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>tiada nama kosong yang ditemui</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>fail tidak dapat ditulis</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>folder %1 tidak dapat ditulis (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>gambar tidak dapat ditulis (ia tidak dapat dimampatkan)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>gambar tidak dapat ditulis (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ia bukan gambar yang lengkap</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>fail kosong</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Hanya folder gambar boleh digunakan di sini.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Sila taip nama untuk fail.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Nama tidak boleh mengandungi %1. Sila gunakan huruf dan nombor.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Nama tidak boleh mengandungi / atau \\. Taip nama sahaja dan pilih folder dalam senarai.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Nama tidak boleh hanya titik dan ruang. Sila gunakan huruf dan nombor.</translation>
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
        <translation>Semua fail (*)</translation>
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
        <translation>Fail terlalu besar untuk menjadi gambar yang boleh dipaparkan oleh program ini (lebih daripada %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Tiada fail &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; ialah pautan, bukan gambar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; bukan fail tetapi peranti atau paip, yang tidak pernah mengandungi gambar.</translation>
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
        <translation>Orang dewasa diperlukan %1.
Kira ini, taip jawapannya, kemudian tekan OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Jawapannya</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Itu bukan jawapannya. Ini soalan baharu.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 darab %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>untuk keluar daripada program</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Keluar daripada program dimatikan pada komputer ini.
Ditetapkan oleh pentadbir kamu.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Keluar daripada program dimatikan pada komputer ini.
Orang dewasa boleh mengubahnya di Sunting &gt; Keutamaan…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>untuk mengubah keutamaan</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Dengan had ini Buku Gambar menyimpan lebih sedikit gambar: %n gambar yang paling lama akan dibuang selama-lamanya. Buang?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>untuk membuang gambar daripada Buku Gambar</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Gambar seterusnya boleh dicetak dalam %n saat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Sesetengah tetapan tidak dapat dibaca dan ditinggalkan: Sunting &gt; Keutamaan… menunjukkan yang mana.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Berus diturunkan</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Berus diangkat</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Fail</translation>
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
        <translation>Buat Asal</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Buat Semula</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Keutamaan…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Perihal Program Ini</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Sebut Nama Alat</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Buat Asal %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Buat Semula %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Bunyi</translation>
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
        <translation>memadam gambar dengan warna ini</translation>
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
        <translation>pic muda</translation>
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
        <translation>oren</translation>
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
        <translation>melukis gelembung di tempat kamu seret</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>melukis blok di tempat kamu seret</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Garisan tebal</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>melukis pancaran garisan tebal di tempat kamu seret</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Garisan nipis</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>melukis pancaran garisan nipis di tempat kamu seret</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Segi tiga</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>melukis segi tiga di tempat kamu seret</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Semburan</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>menyembur titik-titik di tempat kamu seret</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Cincin pelangi</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>melukis cincin pelangi di tempat kamu seret</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pemadam</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>memadam di tempat kamu seret</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Warna pen…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>memilih warna, kemudian melukis dengan pen</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Gelung</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>melukis gelung di tempat kamu seret</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Setem senyum</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>mengecap muka senyum di tempat kamu klik</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Setem bintang</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>mengecap bintang di tempat kamu klik</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Setem hati</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>mengecap hati di tempat kamu klik</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Saiz lukisan</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kosongkan</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>memadam gambar</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>menjadikan lukisanmu lebih besar atau lebih kecil</translation>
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
        <translation>Kanvas lukisan</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Saiz= %1</translation>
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
        <translation>Saiz Lukisan</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Kekunci anak panah menggerakkan tanda tambah, Shift dan anak panah satu piksel; Space menekan berus ke bawah dan mengangkatnya semula.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Padam</translation>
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
        <translation>Lihat gambar yang dipilih dilukis semula, sama seperti cara ia dilukis</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Ditetapkan oleh pentadbir anda</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Gelembung</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Garisan tebal</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Garisan nipis</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Segi tiga</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Gelung</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Semburan</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Cincin pelangi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pemadam</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Setem senyum</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Setem bintang</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Setem hati</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Ditetapkan oleh pentadbir anda, tetapi nilainya tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Kali ini sahaja</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Pilihan anda</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Pilihan anda; nilai lain tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Ditetapkan untuk komputer ini</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Ditetapkan untuk komputer ini; pilihan anda tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Lalai; nilai yang ditetapkan tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Keutamaan</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Perubahan berkuat kuasa serta-merta dan disimpan untuk kali seterusnya.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Sesetengah tetapan tidak dapat dibaca dan ditinggalkan:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Keluar daripada program</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>KELUAR, Fail &gt; Keluar dan butang tutup:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Keluar serta-merta</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Tanya orang dewasa dahulu</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Jangan keluar</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Benarkan pautan dalam tetingkap Perihal membuka pelayar web (hanya semasa keluar dibenarkan)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Pencetakan dan fail</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Benarkan pencetakan</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Benarkan menyimpan dan membuka fail gambar</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Saat antara dua cetakan:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Saat antara dua cetakan</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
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
        <translation>Gunakan folder gambar yang disimpan untuk animasi juga</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Benarkan tetingkap fail keluar dari folder-folder ini</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skrin</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Penuhi seluruh skrin, tanpa bar tajuk</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Dalam skrin penuh, halang kekunci desktop sendiri daripada keluar darinya</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Gambar yang disimpan dengan sendirinya</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Simpan setiap gambar secara automatik</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Gambar dalam Buku Gambar, paling banyak:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Gambar dalam Buku Gambar, paling banyak</translation>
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
        <translation>Semasa mula</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Saiz lukisan:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Saiz lukisan semasa mula</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Berus:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Berus semasa mula</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Bahasa dan pertuturan</translation>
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
        <translation>Bahasa baharu dipaparkan mulai permulaan seterusnya.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Sebut nama alat dengan kuat (Bantuan &gt; Sebut Nama Alat)</translation>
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
        <translation>Mainkan bunyi alat (Bantuan &gt; Bunyi)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Cara lain untuk melukis</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Klik melekit: satu klik meletakkan berus, klik seterusnya mengangkatnya</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Pen tablet melukis lebih halus apabila ditekan perlahan</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Satu suis: kawalan dinyalakan satu demi satu; Space atau Enter untuk memilih</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Setiap kawalan dinyalakan selama:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Setiap kawalan dinyalakan selama</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Pada kanvas (tekan Tab atau F6 untuk ke sana) kekunci anak panah menggerakkan tanda tambah dan Space meletakkan berus serta mengangkatnya.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Kawalan lebih besar:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Kawalan lebih besar</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Pencetakan tidak tersedia pada komputer ini.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Pencetak tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Gambar tidak dapat disediakan untuk pencetak.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Tiada pencetak lalai. Pilih satu dalam tetapan pencetak sistem dan cuba lagi.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Pencetak &quot;%1&quot; terhenti atau melaporkan kerosakan.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Tiada ruang untuk menyediakan gambar untuk dicetak.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Pencetak tidak menerima gambar.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Cetak gambar ini?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Gambar ini telah dihantar ke pencetak.</translation>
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
        <translation>Melukis yang ceria dan mudah untuk kanak-kanak</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>rakaman meminta kanvas %1 × %2 piksel, lebih besar daripada skrin terbesar yang disokong program ini (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>rakaman meminta saiz lukisan %1; program ini melukis saiz dari %2 hingga %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>rakaman terlalu panjang untuk menjadi rakaman lukisan</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>rakaman rosak (satu gambar di dalamnya tidak dapat dibaca)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>ia bukan rakaman lukisan</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>rakaman terputus</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>rakaman dibuat oleh versi program ini yang lebih baharu (format %1; versi ini membaca format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>rakaman dalam format lama (%1) yang tidak lagi dibaca oleh versi ini</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>rakaman rosak (pengepalanya tidak masuk akal)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>rakaman rosak (kandungan fail lebih banyak daripada yang dinyatakannya)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>rakaman rosak (nilai semakannya tidak sepadan)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>rakaman rosak (satu peristiwa tidak masuk akal)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>rakaman rosak (kandungannya lebih banyak daripada yang dinyatakannya)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>rakaman rosak (ia merujuk kepada gambar yang tiada di dalamnya)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>rakamannya hilang</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>rakaman terlalu besar untuk menjadi rakaman lukisan</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>rakamannya bukan fail biasa</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>rakamannya milik lukisan yang lebih awal</translation>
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
        <translation>Gambar ini tidak boleh ditonton semula: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Tonton Semula</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Lukisan, dilukis semula</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Sejauh mana lukisan sudah siap</translation>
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
        <translation>Te&amp;ruskan</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Lukisan %1.webp</translation>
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
        <translation>Sama laju seperti semasa dilukis</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln kali lebih laju</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>tidak dapat dibaca: ia folder, bukan fail tetapan; tetapannya ditinggalkan</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>tidak dapat dibaca: ia paip atau peranti, bukan fail biasa; tetapannya ditinggalkan</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>tidak dapat dibaca: dengan lebih daripada %1 MB ia terlalu besar untuk fail tetapan; tetapannya ditinggalkan</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>tidak dapat dibaca: ia pautan kepada fail yang tiada; tetapannya ditinggalkan</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>tidak dapat dibaca (%1); tetapannya ditinggalkan</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>tidak dapat mengunci &quot;%1&quot;: kunci itu tiada</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>kunci tidak dikenali &quot;%1&quot; ditinggalkan</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 ditetapkan lebih daripada sekali</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>nilainya lebih panjang daripada %1 aksara</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; ditinggalkan</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>dan %n lagi seperti ini</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; bukan salah satu daripada %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; bukan true dan bukan false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; bukan nombor bulat dari %2 hingga %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; bukan laluan penuh</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>folder &quot;%1&quot; tidak wujud</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>folder &quot;%1&quot; tidak dapat ditulis</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; bukan kod bahasa seperti de atau pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>jenis kunci tidak dikenali</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>kunci tidak dikenali</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>baris perintah: %1: %2; ditinggalkan</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Tiada tetapan bernama &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Ditetapkan oleh pentadbir anda</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Tiada folder rumah untuk menyimpan tetapan.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Tetapan tidak dapat ditulis ke %1: ia bukan fail tetapan biasa. Perubahan kekal sehingga program ditutup.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Tetapan tidak dapat ditulis ke %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Setiap alat berbunyi semasa melukis</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Tidak tersedia: program dipasang tanpa bunyinya</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Tidak tersedia: tiada peranti bunyi untuk memainkannya</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Tidak tersedia: tiada enjin pertuturan dipasang</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Tidak tersedia: perkhidmatan pertuturan tidak bermula</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Tidak tersedia: tiada peranti bunyi untuk bercakap</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Menyebut nama alat dengan kuat apabila penuding berhenti di atasnya</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Tiada suara untuk %1 dipasang: nama dibaca oleh suara yang ada</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Tidak tersedia: perkhidmatan pertuturan tidak mempunyai suara yang dipasang</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Gelembung</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Garisan Tebal</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Garisan Nipis</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Segi Tiga</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Gelung</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Semburan</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Cincin Pelangi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pemadam</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Setem Senyum</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Setem Bintang</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Setem Hati</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Lukisan</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Warna Latar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kosongkan</translation>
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
