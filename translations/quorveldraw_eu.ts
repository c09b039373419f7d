<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw-i buruz</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 taldeak egina</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Egile-eskubideak © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw doan erabil daiteke etxean eta eskolan. Kopiatu eta familiarekin, lagunekin eta ikaskideekin parteka dezakezu, osorik eta aldatu gabe badago eta inori ez bazaio ezer kobratzen. Ez du inolako bermerik.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Hezkuntzako beste produktu bikain batzuk ikusteko, joan hona:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>egilearen web orria irekitzen du</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>%1 bertsioa</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>egilearen web helbidea</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Ezin izan da webgunera konektatu.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>hemen ezin da irudi mugikorrik egin (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>WebP zatia ez dator bat programa honekin</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>ezin izan da irudi mugikorra hasi</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>fotograma bat ez da sartzen irudi mugikorrean</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>ezin izan da fotograma bat gehitu (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>ezin izan da irudi mugikorra amaitu</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Marrazki-liburua</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Ezin da marrazkirik gorde ordenagailu honetan: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Oraindik ez dago marrazkirik. Marrazten duzun guztia hemen gordetzen da berez.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Aukeratu marrazki bat berriro ekartzeko.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Gordetako marrazkiak</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(hondatuta: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Zenbatu, batu eta kendu gaueko zerua argitzen duten izar jatorrekin!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4 eta 8 urte artekoentzat</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Pilatu kolore biziko blokeak, idatzi zure lehen hitzak eta entzun letra bakoitza ozen.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3 eta 6 urte artekoentzat</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Jo ortzadarraren pianoa, asmatu zure abestiak eta jo itzazu familia osoarentzat.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Hegan egin zure suziriarekin planetaz planeta eta ikasi gauza harrigarriak espazioari buruz.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6 eta 10 urte artekoentzat. Aurrera!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Gaueko zeru izarrez betea</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Dibertsio gehiago: %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Ikusi denak hemen: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Irudia: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>gorri</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>hori</translation>
    </message>
    <message>
        <source>green</source>
        <translation>berde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>zian</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>urdin</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>more</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>zurbila</translation>
    </message>
    <message>
        <source>light</source>
        <translation>argia</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>bizia</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>sendoa</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>iluna</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>sakona</translation>
    </message>
    <message>
        <source>white</source>
        <translation>zuria</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>gris oso argia</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris argia</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grisa</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris iluna</translation>
    </message>
    <message>
        <source>black</source>
        <translation>beltza</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Oinarrizko koloreak</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Kolore pertsonalizatuak</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>%1 kolore pertsonalizatua, zuria</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Oinarrizko koloreak:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Kolore &amp;pertsonalizatuak:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Marrazkia ez dago osorik: fitxategia goizegi amaitzen da.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Marrazkia hondatuta dago (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Marrazkia handiegia da (%1 x %2 pixel).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>ez dago JPEG hasierarik</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>ez dauka marrazkirik</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>segmentu-luzera okerra</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Marrazkia hondatuta dago edo programa blokeatzeko egina dago: %1 eskaneatze baino gehiago ditu.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>goiburu okerra</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>zati-luzera okerra</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>goiburua ez dago lehenengo</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>irudiaren datuak hondatuta daude</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Marrazkia hondatuta dago edo programa blokeatzeko egina dago: irudiaren datuak deskonprimitzean marrazkiak behar duena baino askoz handiagoak dira.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Marrazkia ez dago osorik: irudiaren datuen zati bat falta da.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>bloke ezezaguna</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>fitxategi mota ezezaguna</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Irakurketa gelditu egin da.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Irekitzea gelditu egin da marrazkia irakurri aurretik.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Marrazkia irakurtzeak gehiegi iraun du (%1 segundo baino gehiago): hondatuta egon daiteke edo programa blokeatzeko egina.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Fitxategi hau ez da programa honek irakur dezakeen marrazki bat: PNG, JPEG, BMP eta GIF marrazkiak irakurtzen ditu.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Ezin da fitxategia irakurri (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Marrazkia hondatuta dago edo ez dago osorik (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» badago lehendik.
Ordeztu nahi duzu?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Ezin izan da marrazkia gorde.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Ezin izan da marrazkia ireki.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Luzapenik gabeko izena</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ez da programa honek idazten duen marrazki mota bat. Marrazkiak PNG (.png), JPEG (.jpg) edo BMP (.bmp) gisa gordetzen dira: amaitu izena horietako batekin.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Ez dago gordetzeko marrazkirik.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» karpeta bat da.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>«%1» karpeta ez dago.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Ezin izan da «%1» idatzi: %2. Diskoan ez da ezer aldatu.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>ez dago haiek gordetzeko karpeta nagusirik (HOME ez dago ezarrita)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>ez dago haiek gordetzeko karpeta nagusirik (HOME «%1» da, ez bide oso bat)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>ezin da %1 karpeta sortu</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>ez da izen librerik aurkitu</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ezin izan da fitxategia idatzi</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>ezin da %1 karpetan idatzi (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>ezin izan da marrazkia idatzi (ezin izan da konprimitu)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>ezin izan da marrazkia idatzi (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ez da marrazki oso bat</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>fitxategia hutsik dago</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Hemen marrazki-karpetak bakarrik erabil daitezke.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Idatzi fitxategiaren izena.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Izen batek ezin du %1 izan. Erabili letrak eta zenbakiak.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Izen batek ezin du / edo \\ izan. Idatzi izena bakarrik eta aukeratu karpeta zerrendan.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Izen bat ezin da puntuak eta zuriuneak bakarrik izan. Erabili letrak eta zenbakiak.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ireki marrazkia</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Gorde marrazkia</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Marrazkiak (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Fitxategi guztiak (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG marrazkia (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG marrazkia (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP marrazkia (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Fitxategia handiegia da programa honek erakus dezakeen marrazki bat izateko (%1 MB baino gehiago).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Ez dago «%1» fitxategirik.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» esteka bat da, ez marrazki bat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» ez da fitxategi bat, gailu edo kanalizazio bat baizik, eta horiek ez dute inoiz marrazkirik.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>«%1» irekitzen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Marrazkia irekitzen</translation>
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
        <translation>Galdetu heldu bati</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Heldu bat behar da %1.
Egin kalkulu hau, idatzi emaitza eta sakatu Ados:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Erantzuna</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Hori ez da erantzuna. Hona hemen galdera berri bat.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 bider %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>programatik irteteko</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Ordenagailu honetan ezin da programatik irten.
Zure administratzaileak ezarria.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Ordenagailu honetan ezin da programatik irten.
Heldu batek alda dezake hau Editatu &gt; Hobespenak… atalean.</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>hobespenak aldatzeko</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Muga honekin Marrazki-liburuak marrazki gutxiago gordetzen ditu: %n marrazki (zaharrena) betiko ezabatuko da. Ezabatu?</numerusform>
            <numerusform>Muga honekin Marrazki-liburuak marrazki gutxiago gordetzen ditu: %n zaharrenak betiko ezabatuko dira. Ezabatu?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>Marrazki-liburutik marrazkiak ezabatzeko</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Hurrengo marrazkia %n segundo barru inprimatu ahal izango da.</numerusform>
            <numerusform>Hurrengo marrazkia %n segundo barru inprimatu ahal izango da.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Ezarpen batzuk ezin izan dira irakurri eta kanpoan utzi dira: Editatu &gt; Hobespenak… atalean ikus daiteke zein.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pintzela behera</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pintzela gora</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Fitxategia</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Ireki marrazkia…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Gorde marrazkia…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Marrazki-liburua…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editatu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desegin</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Berregin</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Hobespenak…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Laguntza</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Programa honi buruz</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Esan tresnen izenak</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Desegin: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Berregin: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Soinuak</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Atzeko planoa: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>marrazkia ezabatzen du kolore honekin</translation>
    </message>
    <message>
        <source>white</source>
        <translation>zuria</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>arrosa argia</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>mertxika argia</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>hori argia</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>berde argia</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>zian argia</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>urdin argia</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta argia</translation>
    </message>
    <message>
        <source>red</source>
        <translation>gorria</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>horia</translation>
    </message>
    <message>
        <source>green</source>
        <translation>berdea</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>urdin iluna</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morea</translation>
    </message>
    <message>
        <source>black</source>
        <translation>beltza</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbuilak</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>burbuilak marrazten ditu arrastatzen duzun lekuan</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokeak</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>blokeak marrazten ditu arrastatzen duzun lekuan</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Marra lodiak</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>marra lodien leherketak marrazten ditu arrastatzen duzun lekuan</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Marra meheak</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>marra meheen leherketak marrazten ditu arrastatzen duzun lekuan</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangeluak</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>triangeluak marrazten ditu arrastatzen duzun lekuan</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Ihinztadura</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>puntuak ihinztatzen ditu arrastatzen duzun lekuan</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Ortzadar-eraztunak</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>ortzadar-eraztunak marrazten ditu arrastatzen duzun lekuan</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borragoma</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>ezabatu egiten du arrastatzen duzun lekuan</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Lumaren kolorea…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>kolore bat aukeratzen du, eta gero lumarekin marrazten du</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Uztaiak</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>uztaiak marrazten ditu arrastatzen duzun lekuan</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Irribarre-zigilua</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>irribarreak zigilatzen ditu klik egiten duzun lekuan</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Izar-zigilua</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>izarrak zigilatzen ditu klik egiten duzun lekuan</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Bihotz-zigilua</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>bihotzak zigilatzen ditu klik egiten duzun lekuan</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Marraren tamaina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Garbitu</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>marrazkia ezabatzen du</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>marrazten duzuna handiago edo txikiago egiten du</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>IRTEN</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>programa amaitzen du</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tresnak</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Marrazteko oihala</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Tamaina= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Aukeratu kolore bat…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Marraren tamaina</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Gezi-teklek gurutzea mugitzen dute, Shift eta gezi batek pixel bat; zuriuneak pintzela sakatu eta berriro altxatzen du.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Garbitu</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>IRTEN</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ikusi</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Ikusi aukeratutako marrazkia berriro marrazten, marraztu zen bezala</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Zure administratzaileak ezarria</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbuilak</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokeak</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Marra lodiak</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Marra meheak</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangeluak</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Uztaiak</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Ihinztadura</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Ortzadar-eraztunak</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borragoma</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Irribarre-zigilua</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Izar-zigilua</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Bihotz-zigilua</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Zure administratzaileak ezarria, baina ezin izan da balioa irakurri: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Oraingo honetan bakarrik</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Zure aukera</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Zure aukera; ezin izan da beste balio bat irakurri: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Ordenagailu honetarako ezarria</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Ordenagailu honetarako ezarria; ezin izan da zure aukera irakurri: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Lehenetsia</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Lehenetsia; ezin izan da ezarritako balioa irakurri: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Hobespenak</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Aldaketak berehala aplikatzen dira eta hurrengorako gordetzen dira.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Ezarpen batzuk ezin izan dira irakurri eta kanpoan uzten dira:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Programatik irtetea</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>IRTEN, Fitxategia &gt; Irten eta ixteko botoia:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Irten berehala</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Galdetu lehenago heldu bati</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Ez irten</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Utzi Honi buruz leihoko estekari web arakatzailea irekitzen (irtetea baimenduta dagoen bitartean bakarrik)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Inprimatzea eta fitxategiak</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Baimendu inprimatzea</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Baimendu marrazki-fitxategiak gordetzea eta irekitzea</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Bi inprimatzeren arteko segundoak:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Bi inprimatzeren arteko segundoak</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Gordetako marrazkien karpeta:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Gordetako marrazkien karpeta</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Irudiak, ohiko karpeta</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Aukeratu gordetako marrazkien karpeta</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Erabili ohiko karpeta gordetako marrazkientzat</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Gordetako animazioen karpeta:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Gordetako animazioen karpeta</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Gordetako marrazkien karpeta</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Aukeratu gordetako animazioen karpeta</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Erabili gordetako marrazkien karpeta animazioentzat ere</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Utzi fitxategi-leihoei karpeta hauetatik kanpo joaten</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantaila</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Bete pantaila osoa, titulu-barrarik gabe</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Pantaila osoan, eragotzi mahaigainaren berezko teklek bertatik irtetea</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Berez gordetako marrazkiak</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Gorde marrazki guztiak automatikoki</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Marrazki-liburuko marrazkiak, gehienez:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Marrazki-liburuko marrazkiak, gehienez</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Marrazki-liburuaren lekua, gehienez:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Marrazki-liburuaren lekua, gehienez</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Hasieran</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Marraren tamaina:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Marraren tamaina hasieran</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pintzela:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pintzela hasieran</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Hizkuntza eta ahotsa</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Mahaigainaren hizkuntza</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Hizkuntza:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Hizkuntza</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Hizkuntza berria hurrengo abiaraztean ikusiko da.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Esan tresnen izenak ozen (Laguntza &gt; Esan tresnen izenak)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Aukeratu…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Ohiko karpeta</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Erreproduzitu tresnen soinuak (Laguntza &gt; Soinuak)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Marrazteko beste modu batzuk</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Klik itsaskorrak: klik batek pintzela jartzen du, hurrengoak altxatzen du</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Tabletako arkatzak meheago marrazten du arin sakatzean</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Etengailu bakarra: kontrolak bata bestearen atzetik pizten dira; zuriuneak edo Enter-ek aukeratzen du</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Kontrol bakoitza piztuta egoteko denbora:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Kontrol bakoitza piztuta egoteko denbora</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Marrazteko oihalean (Tab edo F6 hara iristeko) gezi-teklek gurutze bat mugitzen dute, eta zuriuneak pintzela jarri eta altxatzen du.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Kontrol handiagoak:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Kontrol handiagoak</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Ordenagailu honetan ezin da inprimatu.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Ezin izan da inprimagailua ireki.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Ezin izan da marrazkia inprimagailurako prestatu.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Ez dago inprimagailu lehenetsirik. Aukeratu bat sistemaren inprimagailu-ezarpenetan eta saiatu berriro.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>«%1» inprimagailua geldituta dago edo akats bat jakinarazten du.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Ez dago lekurik marrazkia inprimatzeko prestatzeko.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Inprimagailuak ez du marrazkia onartu.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Marrazki hau inprimatu?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Marrazki hau inprimagailura bidali da.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Ezin izan da marrazkia inprimatu.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Marrazki erraz eta koloretsuak haurrentzat</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>grabazioak %1 × %2 pixeleko oihala eskatzen du, programa honek onartzen duen pantailarik handiena baino handiagoa (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>grabazioak %1 marra-tamaina eskatzen du; programa honek %2 eta %3 arteko tamainak marrazten ditu</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>grabazioa luzeegia da marrazki batena izateko</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>grabazioa hondatuta dago (bertako irudi bat ezin da irakurri)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>ez da marrazki baten grabazioa</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>grabazioa goizegi amaitzen da</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>grabazioa programa honen bertsio berriago batek egin zuen (%1 formatua; honek %2 formatua irakurtzen du)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>grabazioa formatu zahar batean dago (%1), eta bertsio honek jada ez du irakurtzen</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>grabazioa hondatuta dago (goiburuak ez du zentzurik)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>grabazioa hondatuta dago (fitxategian dioena baino gehiago dago)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>grabazioa hondatuta dago (kontrol-batura ez dator bat)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>grabazioa hondatuta dago (gertaera batek ez du zentzurik)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>grabazioa hondatuta dago (dioena baino gehiago dauka)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>grabazioa hondatuta dago (ez daukan irudi bat aipatzen du)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>bere grabazioa falta da</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>grabazioa handiegia da marrazki batena izateko</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>bere grabazioa ez da fitxategi arrunt bat</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>bere grabazioa lehenagoko marrazki batena da</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Gorde animazioa</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Irudi mugikorra (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Marrazki hau ezin da berriro ikusi: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Ikusi berriro</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Marrazkia, berriro marraztuta</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Marrazkia noraino iritsi den</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausatu</translation>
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
        <translation>&amp;Gorde animazioa…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>It&amp;xi</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>Be&amp;rriro</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Jarraitu</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Marrazkia %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Ezin izan da irudi mugikorra gorde: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Irudi mugikorra egiten…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Marraztu zen abiaduran</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln aldiz azkarrago</numerusform>
            <numerusform>%Ln aldiz azkarrago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>ezin da irakurri: karpeta bat da, ez ezarpen-fitxategi bat; bere ezarpenak kanpoan uzten dira</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>ezin da irakurri: kanalizazio edo gailu bat da, ez fitxategi arrunt bat; bere ezarpenak kanpoan uzten dira</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>ezin da irakurri: %1 MB baino gehiagorekin handiegia da ezarpen-fitxategi baterako; bere ezarpenak kanpoan uzten dira</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>ezin da irakurri: existitzen ez den fitxategi baterako esteka da; bere ezarpenak kanpoan uzten dira</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>ezin da irakurri (%1); bere ezarpenak kanpoan uzten dira</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>ezin da «%1» blokeatu: ez dago halako gakorik</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>«%1» gako ezezaguna kanpoan utzi da</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 behin baino gehiagotan ezarri da</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>balioa %1 karaktere baino luzeagoa da</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; kanpoan utzia</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>eta horrelako %n gehiago</numerusform>
            <numerusform>eta horrelako %n gehiago</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» ez da hauetako bat: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» ez da ez true ez false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» ez da %2 eta %3 arteko zenbaki oso bat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» ez da bide oso bat</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>«%1» karpeta ez dago</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>ezin da «%1» karpetan idatzi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» ez da hizkuntza-kode bat, de edo pt_BR bezalakoa</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>gako mota ezezaguna</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>gako ezezaguna</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>komando-lerroa: %1: %2; kanpoan utzia</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Ez dago «%1» izeneko ezarpenik.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Zure administratzaileak ezarria</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Ez dago ezarpenak gordetzeko karpeta nagusirik.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Ezin izan dira ezarpenak %1 fitxategian idatzi: ez da ezarpen-fitxategi arrunt bat. Aldaketak programa amaitu arte iraungo du.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Ezin izan dira ezarpenak %1 fitxategian idatzi.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Tresna bakoitzak marrazten duen bitartean soinu bat jotzen du</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ez dago erabilgarri: programa soinurik gabe instalatu da</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ez dago erabilgarri: ez dago soinua jotzeko gailurik</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Ez dago erabilgarri: ez dago ahots-motorrik instalatuta</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Ez dago erabilgarri: ahots-zerbitzua ez da abiarazi</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Ez dago erabilgarri: ez dago hitz egiteko soinu-gailurik</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Tresna baten izena ozen esaten du erakuslea gainean gelditzen denean</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Ez dago %1 hizkuntzarako ahotsik instalatuta: izenak dagoen ahotsak irakurtzen ditu</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Ez dago erabilgarri: ahots-zerbitzuak ez du ahotsik instalatuta</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Luma</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbuilak</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokeak</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Marra lodiak</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Marra meheak</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangeluak</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Uztaiak</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Ihinztadura</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Ortzadar-eraztunak</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borragoma</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Irribarre-zigilua</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Izar-zigilua</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Bihotz-zigilua</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Marrazketa</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Atzeko planoaren kolorea</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Garbitu</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ireki marrazkia</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Marrazki-liburuko marrazkia</translation>
    </message>
</context>
</TS>
