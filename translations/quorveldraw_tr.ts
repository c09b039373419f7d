<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw Hakkında</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 ekibinden</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Telif hakkı © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw evde ve okulda ücretsiz kullanılabilir. Eksiksiz ve değiştirilmeden kaldığı ve kimse bunun için para almadığı sürece onu kopyalayabilir, ailenle, arkadaşlarınla ve sınıf arkadaşlarınla paylaşabilirsin. Hiçbir garanti olmadan sunulur.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Daha fazla harika eğitici program için:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>yapımcının web sayfasını açar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Web sitesine bağlanılamadı.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>yapımcının web adresi</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>burada hareketli resim yapılamıyor (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>WebP kitaplığı bu programla uyumlu değil</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>hareketli resme başlanamadı</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>bir kare hareketli resme uymuyor</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>bir kare eklenemedi (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>hareketli resim tamamlanamadı</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Resim Defteri</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Resimler bu bilgisayarda saklanamıyor: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Henüz resim yok. Çizdiğin her şey burada kendiliğinden saklanır.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Geri getirmek için bir resim seç.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Saklanan resimler</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(bozuk: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Gece gökyüzünü aydınlatan sevimli yıldızlarla say, topla ve çıkar!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4-8 yaş için</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Renkli blokları üst üste koy, ilk kelimelerini yaz ve her harfi sesli dinle.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3-6 yaş için</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Gökkuşağı piyanosunu çal, kendi şarkılarını yap ve bütün aileye çal.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Roketinle gezegenden gezegene uç ve uzay hakkında şaşırtıcı şeyler öğren.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6-10 yaş için. Kalkışa hazır!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Yıldızlı bir gece gökyüzü</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1 ile daha fazla eğlence!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Hepsini %1 adresinde gör</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 resmi</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>turuncu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>camgöbeği</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mor</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>soluk</translation>
    </message>
    <message>
        <source>light</source>
        <translation>açık</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>parlak</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>canlı</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>koyu</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>derin</translation>
    </message>
    <message>
        <source>white</source>
        <translation>beyaz</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>çok açık gri</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>açık gri</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gri</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>koyu gri</translation>
    </message>
    <message>
        <source>black</source>
        <translation>siyah</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Temel renkler</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Özel renkler</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>özel renk %1, beyaz</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Temel renkler:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Ö&amp;zel renkler:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Resim eksik: dosya erken bitiyor.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Resim bozuk (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Resim çok fazla büyük (%1 × %2 piksel).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG başlangıcı yok</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>içinde resim yok</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>yanlış bir bölüm uzunluğu</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Resim bozuk ya da programı kilitlemek için yapılmış: %1 taramadan fazlası var.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>yanlış bir başlık</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>yanlış bir blok uzunluğu</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>başta başlık yok</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>resim verisi bozuk</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Resim bozuk ya da programı kilitlemek için yapılmış: resim verisi, resmin ihtiyacından çok daha büyük açılıyor.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Resim eksik: resim verisinin bir kısmı yok.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>bilinmeyen bir blok</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>bilinmeyen bir dosya türü</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Uzantısı olmayan bir ad</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 bu programın yazdığı bir resim türü değil. Resimler PNG (.png), JPEG (.jpg) ya da BMP (.bmp) olarak kaydedilir: adı bunlardan biriyle bitir.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Kaydedilecek resim yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; bir klasör.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; klasörü yok.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>&quot;%1&quot; yazılamadı: %2. Diskte hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Açma, resim okunmadan önce durduruldu.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; açılıyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Resim açılıyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; zaten var.
Değiştirmek ister misin?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Resim kaydedilemedi.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Resim açılamadı.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Okuma durduruldu.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Resmi okumak çok uzun sürdü (%1 saniyeden fazla): bozuk ya da programı kilitlemek için yapılmış olabilir.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Bu dosya, bu programın okuyabildiği bir resim değil: PNG, JPEG, BMP ve GIF resimlerini okur.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Dosya okunamıyor (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Resim bozuk ya da eksik (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>dosya yazılamadı</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>%1 klasörüne yazılamıyor (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>onları saklayacak bir ev klasörü yok (HOME ayarlı değil)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>onları saklayacak bir ev klasörü yok (HOME &quot;%1&quot;, tam bir yol değil)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>resim yazılamadı (sıkıştırılamadı)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>resim yazılamadı (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>boş bir ad bulunamadı</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Dosya, bu programın gösterebileceği bir resim olmak için çok büyük (%1 MB&apos;tan fazla).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; bir bağlantı, resim değil.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; adında bir dosya yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; bir dosya değil, bir aygıt ya da boru; bunlarda asla resim olmaz.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>tam bir resim değil</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Resmi Kaydet</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG resmi (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP resmi (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Resim Aç</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Resimler (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Burada yalnızca resim klasörleri kullanılabilir.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Dosya için bir ad yaz.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Bir adda %1 olamaz. Harf ve rakam kullan.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Bir adda / ya da \ olamaz. Yalnızca bir ad yaz, klasörü de listeden seç.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Bir ad yalnızca nokta ve boşluktan oluşamaz. Harf ve rakam kullan.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>Bir büyüğe sor</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 bir büyük gerekiyor.
Bu işlemi yap, sonucu yaz, sonra Tamam&apos;a bas:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Bu doğru sonuç değil. İşte yeni bir işlem.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 çarpı %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>Programdan çıkmak için</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Bu bilgisayarda programdan çıkmak kapatılmış.
Yönetici tarafından ayarlandı.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Bu bilgisayarda programdan çıkmak kapatılmış.
Bir büyük bunu Düzen &gt; Tercihler… bölümünden değiştirebilir.</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>Tercihleri değiştirmek için</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Bu sınırla Resim Defteri daha az resim saklar: en eski %n resim kalıcı olarak silinecek. Silinsin mi?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>Resim Defteri&apos;nden resim silmek için</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Sonraki resim %n saniye sonra yazdırılabilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Bazı ayarlar okunamadı ve atlandı: Hangileri olduğunu Düzen &gt; Tercihler… gösterir.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Fırça aşağı</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Fırça yukarı</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Resim Aç…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Resmi Kaydet…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Resim Defteri…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Bu Program Hakkında</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Geri Al: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Yinele: %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tercihler…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Araç Adlarını Söyle</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Sesler</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Arka plan: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>resmin tamamını bu renge boyar</translation>
    </message>
    <message>
        <source>white</source>
        <translation>beyaz</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>açık pembe</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>açık şeftali</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>açık sarı</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>açık yeşil</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>açık camgöbeği</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>açık mavi</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>açık eflatun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>turuncu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>lacivert</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mor</translation>
    </message>
    <message>
        <source>black</source>
        <translation>siyah</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Baloncuklar</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>sürüklediğin yere baloncuklar çizer</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>sürüklediğin yere bloklar çizer</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Kalın çizgiler</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>sürüklediğin yere kalın çizgi demetleri çizer</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>İnce çizgiler</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>sürüklediğin yere ince çizgi demetleri çizer</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Üçgenler</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>sürüklediğin yere üçgenler çizer</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprey</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>sürüklediğin yere noktalar püskürtür</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Gökkuşağı halkaları</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>sürüklediğin yere gökkuşağı halkaları çizer</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>sürüklediğin yeri siler</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Kalem rengi…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>bir renk seçer, sonra kalemle çizer</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Çemberler</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>sürüklediğin yere çemberler çizer</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Gülen yüz damgası</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>tıkladığın yere gülen yüzler basar</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Yıldız damgası</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>tıkladığın yere yıldızlar basar</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Kalp damgası</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>tıkladığın yere kalpler basar</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Çizim boyu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>resmi siler</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>çizdiğin şeyleri büyütür ya da küçültür</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ÇIKIŞ</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>programı kapatır</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Çizim alanı</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Boyut= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Bir renk seç…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Çizim Boyu</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Ok tuşları artı işaretini taşır, Shift ile bir ok bir piksel taşır; Boşluk fırçayı kâğıda bastırır ve yeniden kaldırır.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ÇIKIŞ</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;İzle</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Seçilen resmin, çizildiği gibi yeniden çizilişini izle</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Yönetici tarafından ayarlandı</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Değişiklikler hemen geçerli olur ve bir dahaki sefere de saklanır.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Programdan çıkmak</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ÇIKIŞ, Dosya &gt; Çıkış ve kapatma düğmesi:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Hemen çık</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Önce bir büyüğe sor</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Çıkma</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Yazdırma ve dosyalar</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Yazdırmaya izin ver</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Resim dosyalarını kaydetmeye ve açmaya izin ver</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Kaydedilen resimlerin klasörü:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Kaydedilen resimlerin klasörü</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Tüm ekranı kapla, başlık çubuğu olmadan</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Kendiliğinden saklanan resimler</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Her resmi otomatik olarak sakla</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Resim Defteri&apos;ndeki resim sayısı, en çok:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Resim Defteri&apos;ndeki resim sayısı, en çok</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Resim Defteri için yer, en çok:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Resim Defteri için yer, en çok</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Başlangıçta</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Çizim boyu:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Başlangıçtaki çizim boyu</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Fırça:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Başlangıçtaki fırça</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Baloncuklar</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Kalın çizgiler</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>İnce çizgiler</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Üçgenler</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Çemberler</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprey</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Gökkuşağı halkaları</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Gülen yüz damgası</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Yıldız damgası</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Kalp damgası</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Resimler, her zamanki klasör</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Her zamanki klasör</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Dil ve konuşma</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Masaüstünün dili</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Yeni dil bir sonraki açılışta görünür.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Araç adlarını sesli söyle (Yardım &gt; Araç Adlarını Söyle)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Yönetici tarafından ayarlandı, ancak değer okunamadı: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Yalnızca bu oturum için</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Senin seçimin</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Senin seçimin; başka bir değer okunamadı: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Bu bilgisayar için ayarlandı</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Bu bilgisayar için ayarlandı; senin seçimin okunamadı: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Varsayılan; ayarlanan değer okunamadı: %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Bazı ayarlar okunamadı ve atlanıyor:</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>&quot;Bu Program Hakkında&quot; penceresindeki bağlantı web tarayıcısını açabilsin (yalnızca programdan çıkmaya izin verildiği sürece)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>İki baskı arasındaki saniye:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>İki baskı arasındaki saniye</translation>
    </message>
    <message>
        <source> s</source>
        <translation> sn</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Kaydedilen animasyonların klasörü:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Kaydedilen animasyonların klasörü</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Kaydedilen resimlerin klasörü</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Dosya pencereleri bu klasörlerin dışına çıkabilsin</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Tam ekranda, masaüstünün kendi kısayol tuşlarıyla tam ekrandan çıkılmasını engelle</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Kaydedilen resimlerin klasörünü seç</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Kaydedilen resimler için her zamanki klasörü kullan</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Kaydedilen animasyonların klasörünü seç</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Animasyonlar için de kaydedilen resimlerin klasörünü kullan</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Araçların seslerini çal (Yardım &gt; Sesler)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Başka çizim yolları</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Yapışkan tıklamalar: bir tıklama fırçayı indirir, sonraki tıklama kaldırır</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Tablet kalemi hafif bastırıldığında daha ince çizer</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Tek anahtar: denetimler sırayla tek tek yanar; Boşluk ya da Enter seçer</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Her denetimin yanma süresi:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Her denetimin yanma süresi</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Çizim alanında (oraya Tab ya da F6 ile gidilir) ok tuşları artı işaretini taşır, Boşluk da fırçayı indirip kaldırır.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Daha büyük denetimler:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Daha büyük denetimler</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Bu bilgisayarda yazdırma kullanılamıyor.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Yazıcı açılamadı.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Resim yazıcı için hazırlanamadı.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Varsayılan yazıcı yok. Sistemin yazıcı ayarlarından birini seç ve yeniden dene.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>&quot;%1&quot; yazıcısı durmuş ya da bir hata bildiriyor.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Resmi yazdırmaya hazırlamak için yer yok.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Yazıcı resmi kabul etmedi.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Bu resim yazdırılsın mı?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Bu resim yazıcıya gönderildi.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Resim yazdırılamadı.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Çocuklar için parlak, basit çizim</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>çizim kaydı bir resme ait olamayacak kadar büyük</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>bu bir çizim kaydı değil</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>çizim kaydı yarıda kesilmiş</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>çizim kaydı bu programın daha yeni bir sürümüyle yapılmış (biçim %1; bu sürüm %2 biçimini okuyor)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>çizim kaydı, bu sürümün artık okumadığı eski bir biçimde (%1)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>çizim kaydı bozuk (başlığı anlamsız)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>çizim kaydı bozuk (dosyada, kaydın belirttiğinden fazlası var)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>çizim kaydı bozuk (sağlama toplamı tutmuyor)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>çizim kaydı bozuk (içindeki bir olay anlamsız)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>çizim kaydı bozuk (içindeki bir resim okunamıyor)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>çizim kaydı bozuk (içinde belirttiğinden fazlası var)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>çizim kaydı bozuk (içermediği bir resme başvuruyor)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>çizim kaydı %1 × %2 piksellik bir tuval istiyor; bu, programın desteklediği en büyük ekrandan (%3 × %4) daha büyük</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>çizim kaydı %1 çizim boyu istiyor; bu program %2 ile %3 arasındaki boylarla çizer</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>çizim kaydı bir resme ait olamayacak kadar uzun</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>çizim kaydı yok</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>çizim kaydı normal bir dosya değil</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>çizim kaydı daha önceki bir resme ait</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Bu resim yeniden izlenemiyor: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Yeniden İzle</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Yeniden çizilen resim</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Resmin ne kadarı çizildi</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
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
        <translation>&amp;Animasyonu Kaydet…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Sürdür</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Yeniden</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Resim %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Animasyonu Kaydet</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Hareketli resim (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Hareketli resim hazırlanıyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Hareketli resim kaydedilemedi: %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Çizildiği hızda</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln kat hızlı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>&quot;%1&quot; kilitlenemiyor: böyle bir anahtar yok</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>bilinmeyen &quot;%1&quot; anahtarı atlandı</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; atlandı</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot;, %2 değerlerinden biri değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; ne true ne de false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot;, %2 ile %3 arasında bir tam sayı değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; tam bir yol değil</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>&quot;%1&quot; klasörü yok</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>&quot;%1&quot; klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot;, de ya da pt_BR gibi bir dil kodu değil</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>bilinmeyen anahtar türü</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>bilinmeyen anahtar</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>komut satırı: %1: %2; atlandı</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; adında bir ayar yok.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Yönetici tarafından ayarlandı</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Ayarları saklamak için bir ev klasörü yok.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Ayarlar %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>okunamıyor: bu bir ayar dosyası değil, bir klasör; içindeki ayarlar atlandı</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>okunamıyor: bu normal bir dosya değil, bir boru ya da aygıt; içindeki ayarlar atlandı</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>okunamıyor: bir ayar dosyası için çok büyük (%1 MB üzeri); içindeki ayarlar atlandı</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>okunamıyor: var olmayan bir dosyaya giden bir bağlantı; içindeki ayarlar atlandı</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>okunamıyor (%1); içindeki ayarlar atlandı</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 birden fazla kez ayarlanmış</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>değer %1 karakterden uzun</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>ve bunun gibi %n sorun daha</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Ayarlar %1 konumuna yazılamadı: bu normal bir ayar dosyası değil. Değişiklik program kapanana kadar geçerli.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Her araç çizerken bir ses çıkarır</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Kullanılamıyor: program sesleri olmadan kuruldu</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Kullanılamıyor: sesi çalacak bir ses aygıtı yok</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Kullanılamıyor: hiçbir konuşma motoru kurulu değil</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Kullanılamıyor: konuşma hizmeti başlamadı</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Kullanılamıyor: konuşmak için bir ses aygıtı yok</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>İşaretçi bir aracın üzerinde durunca aracın adını yüksek sesle söyler</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>%1 için kurulu bir ses yok: adları var olan ses okur</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Kullanılamıyor: konuşma hizmetinde kurulu hiçbir ses yok</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>Çizim</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Baloncuklar</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloklar</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Kalın Çizgiler</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>İnce Çizgiler</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Üçgenler</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Gülen Yüz Damgası</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Yıldız Damgası</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Kalp Damgası</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprey</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Gökkuşağı Halkaları</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Çemberler</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Arka Plan Rengi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Resim Açma</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Defterden Resim</translation>
    </message>
</context>
</TS>
