<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>A QuorvelDraw névjegye</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>a(z) %1 csapatától</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>A QuorvelDraw otthon és az iskolában ingyen használható. Szabad másolni, és oda lehet adni a családnak, barátoknak és osztálytársaknak, ha teljes és változatlan marad, és senki nem kér érte pénzt. Semmiféle jótállás nem jár hozzá.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>További nagyszerű oktatóprogramok itt:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>megnyitja a készítő weboldalát</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>a készítő webcíme</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Nem sikerült kapcsolódni a weboldalhoz.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>itt nem lehet mozgóképet készíteni (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>a mozgóképekhez tartozó programkönyvtár nem illik ehhez a programhoz</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>a mozgóképet nem sikerült elkezdeni</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>egy képkocka nem illik a mozgóképbe</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>egy képkockát nem sikerült hozzáadni (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>a mozgóképet nem sikerült befejezni</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Rajzalbum</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Ezen a számítógépen nem lehet rajzokat megőrizni: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Még nincsenek rajzok. Amit rajzolsz, magától ide kerül.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Válassz egy rajzot, hogy visszahozd.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Megőrzött rajzok</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(sérült: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Számolj, adj össze és vonj ki barátságos csillagokkal, amelyek kigyulladnak az éjszakai égen!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4–8 éves korig</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Rakj egymásra színes kockákat, írd le az első szavaidat, és halld minden betű hangját.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3–6 éves korig</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Játssz a szivárványzongorán, találj ki saját dalokat, és játszd el őket az egész családnak.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Repülj a rakétáddal bolygóról bolygóra, és tudj meg csodás dolgokat az űrről.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6–10 éves korig. Indulás!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Csillagos éjszakai égbolt</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Még több móka: %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Mindet megtalálod itt: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Kép: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narancs</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>türkiz</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>halvány</translation>
    </message>
    <message>
        <source>light</source>
        <translation>világos</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>élénk</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>erős</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>sötét</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>mély</translation>
    </message>
    <message>
        <source>white</source>
        <translation>fehér</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>nagyon világos szürke</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>világosszürke</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szürke</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>sötétszürke</translation>
    </message>
    <message>
        <source>black</source>
        <translation>fekete</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Alapszínek</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Egyéni színek</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>%1. egyéni szín, fehér</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Alapszínek:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Egyéni színek:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>A kép hiányos: a fájl túl korán véget ér.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>A kép sérült (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>A kép túlságosan nagy (%1 x %2 képpont).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>nincs JPEG-kezdet</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>nincs benne kép</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>hibás szegmenshossz</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>A kép sérült, vagy úgy készült, hogy megakassza a programot: több mint %1 menetből áll.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>hibás fejléc</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>hibás blokkhossz</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>nem a fejléc van elöl</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>a képadatok sérültek</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>A kép sérült, vagy úgy készült, hogy megakassza a programot: a képadatai sokkal nagyobbra bomlanak ki, mint amennyi a képhez kell.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>A kép hiányos: a képadatok egy része hiányzik.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>ismeretlen blokk</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>ismeretlen fájltípus</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Az olvasás leállt.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>A megnyitás leállt, mielőtt a kép beolvasódott volna.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>A kép olvasása túl sokáig tartott (több mint %1 másodperc): lehet, hogy sérült, vagy úgy készült, hogy megakassza a programot.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Ez a fájl nem olyan kép, amelyet ez a program be tud olvasni: PNG, JPEG, BMP és GIF képeket olvas.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>A fájl nem olvasható (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>A kép sérült vagy hiányos (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1” már létezik.
Lecseréli?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>A képet nem sikerült menteni.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>A képet nem sikerült megnyitni.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Kiterjesztés nélküli név</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>A(z) %1 nem olyan képtípus, amelyet ez a program ír. A képek PNG (.png), JPEG (.jpg) vagy BMP (.bmp) formában menthetők: a név ezek egyikével végződjön.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Nincs menthető kép.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1” egy mappa.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>A(z) „%1” mappa nem létezik.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>„%1” írása nem sikerült: %2. A lemezen semmi sem változott.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>nincs saját mappa, ahol tárolni lehetne őket (a HOME nincs beállítva)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>nincs saját mappa, ahol tárolni lehetne őket (a HOME értéke „%1”, ami nem teljes elérési út)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>a(z) %1 mappa nem hozható létre</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>nem található szabad név</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>a fájlt nem sikerült kiírni</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>a(z) %1 mappába nem lehet írni (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>a képet nem sikerült kiírni (nem sikerült tömöríteni)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>a képet nem sikerült kiírni (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ez nem egy teljes kép</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>a fájl üres</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Itt csak a képmappák használhatók.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Kérjük, írjon be egy fájlnevet.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>A név nem tartalmazhat %1 jelet. Kérjük, használjon betűket és számokat.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>A név nem tartalmazhat / vagy \ jelet. Kérjük, csak nevet írjon, a mappát pedig a listában válassza ki.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>A név nem állhat csak pontokból és szóközökből. Kérjük, használjon betűket és számokat.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Rajz megnyitása</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Rajz mentése</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Képek (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Minden fájl (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG kép (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG kép (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP kép (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>A fájl túl nagy ahhoz, hogy ez a program képként meg tudja jeleníteni (több mint %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Nincs „%1” nevű fájl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1” egy hivatkozás, nem kép.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1” nem fájl, hanem eszköz vagy csővezeték, amelyben sosincs kép.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>„%1” megnyitása…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Rajz megnyitása</translation>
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
        <translation>Kérdezz meg egy felnőttet</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Felnőtt segítsége kell %1.
Oldja meg a feladatot, írja be az eredményt, majd nyomja meg az OK gombot:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Az eredmény</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Ez nem a helyes eredmény. Itt egy új feladat.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 és %2 szorzata</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>a programból való kilépéshez</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>A programból való kilépés ezen a számítógépen ki van kapcsolva.
A rendszergazda állította be.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>A programból való kilépés ezen a számítógépen ki van kapcsolva.
Egy felnőtt ezt a Szerkesztés &gt; Beállítások… menüpontban módosíthatja.</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>a beállítások módosításához</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Ezzel a korláttal a Rajzalbum kevesebb rajzot őriz meg: a %n legrégebbi rajz véglegesen törlődik. Törli őket?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>rajzok törléséhez a Rajzalbumból</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>A következő rajz %n másodperc múlva nyomtatható.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Néhány beállítás nem olvasható, ezért kimaradt: hogy melyek, azt a Szerkesztés &gt; Beállítások… mutatja.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Ecset le</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Ecset fel</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Rajz megnyitása…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Rajz mentése…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Rajzalbum…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Beállítások…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>A programról</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Eszköznevek felolvasása</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Visszavonás: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Újra: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Hangok</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Háttér: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>az egész rajzot ezzel a színnel festi be</translation>
    </message>
    <message>
        <source>white</source>
        <translation>fehér</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>világos rózsaszín</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>világos barack</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>világossárga</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>világoszöld</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>világos türkiz</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>világoskék</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>világos bíbor</translation>
    </message>
    <message>
        <source>red</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narancs</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>sötétkék</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>black</source>
        <translation>fekete</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Buborékok</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>buborékokat rajzol, amerre húzod</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kockák</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>kockákat rajzol, amerre húzod</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Vastag vonalak</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>vastag vonalcsokrokat rajzol, amerre húzod</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Vékony vonalak</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>vékony vonalcsokrokat rajzol, amerre húzod</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Háromszögek</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>háromszögeket rajzol, amerre húzod</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Festékszóró</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>pöttyöket szór, amerre húzod</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Szivárványgyűrűk</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>szivárványgyűrűket rajzol, amerre húzod</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>radíroz, amerre húzod</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Ceruza színe…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>kiválaszt egy színt, aztán a ceruzával rajzol</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Karikák</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>karikákat rajzol, amerre húzod</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Mosolypecsét</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>mosolygó arcokat pecsétel, ahová kattintasz</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Csillagpecsét</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>csillagokat pecsétel, ahová kattintasz</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Szívpecsét</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>szíveket pecsétel, ahová kattintasz</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>letörli az egész rajzot</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>nagyobbá vagy kisebbé teszi, amit rajzolsz</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>KILÉPÉS</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>bezárja a programot</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Rajzlap</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Méret= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Válassz színt…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>A nyílbillentyűk mozgatják a szálkeresztet, a Shift és egy nyíl egy képponttal; a szóköz lenyomja az ecsetet, majd újra felemeli.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>VÉGE</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Lejátszás</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Nézd meg, hogyan rajzolódik újra a kiválasztott rajz, úgy, ahogy készült</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>A rendszergazda állította be</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Ceruza</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Buborékok</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kockák</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Vastag vonalak</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Vékony vonalak</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Háromszögek</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Karikák</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Festékszóró</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Szivárványgyűrűk</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Mosolypecsét</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Csillagpecsét</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Szívpecsét</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>A rendszergazda állította be, de az érték nem olvasható: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Csak erre a futásra</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Az Ön választása</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Az Ön választása; egy másik érték nem olvasható: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Erre a számítógépre beállítva</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Erre a számítógépre beállítva; az Ön választása nem olvasható: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Alapértelmezett; a beállított érték nem olvasható: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>A változások azonnal életbe lépnek, és legközelebbre is megmaradnak.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Néhány beállítás nem olvasható, ezért kimarad:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Kilépés a programból</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>KILÉPÉS, Fájl &gt; Kilépés és az ablak bezárógombja:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Azonnali kilépés</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Előbb kérdezzen meg egy felnőttet</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Nincs kilépés</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>A Névjegy ablak hivatkozása megnyithatja a webböngészőt (csak ha a kilépés engedélyezett)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Nyomtatás és fájlok</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Nyomtatás engedélyezése</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Képfájlok mentésének és megnyitásának engedélyezése</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Két nyomtatás között eltelt másodpercek:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Két nyomtatás között eltelt másodpercek</translation>
    </message>
    <message>
        <source> s</source>
        <translation> mp</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Mappa a mentett rajzoknak:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Mappa a mentett rajzoknak</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Képek, a szokásos mappa</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Mappa választása a mentett rajzoknak</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>A szokásos mappa használata a mentett rajzokhoz</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Mappa a mentett animációknak:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Mappa a mentett animációknak</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>A mentett rajzok mappája</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Mappa választása a mentett animációknak</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>A mentett rajzok mappájának használata az animációkhoz is</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>A fájlablakok ezeken a mappákon kívül is járhatnak</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Képernyő</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Az egész képernyő kitöltése, címsor nélkül</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Teljes képernyőn ne engedje, hogy az asztal saját billentyűi kilépjenek belőle</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Magától megőrzött rajzok</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Minden rajz automatikus megőrzése</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Rajzok a Rajzalbumban, legfeljebb:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Rajzok a Rajzalbumban, legfeljebb</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>A Rajzalbum helye, legfeljebb:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>A Rajzalbum helye, legfeljebb</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Indításkor</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Méret indításkor</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Ecset:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Ecset indításkor</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Nyelv és beszéd</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Az asztal nyelve</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Nyelv:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Az új nyelv a következő indítástól látszik.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Az eszközök nevének felolvasása (Súgó &gt; Eszköznevek felolvasása)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Tallózás…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Szokásos mappa</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Az eszközök hangjainak lejátszása (Súgó &gt; Hangok)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Más rajzolási módok</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Ragadós kattintás: egy kattintás leteszi az ecsetet, a következő felemeli</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>A táblatoll vékonyabban rajzol, ha finoman nyomják</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Egy kapcsoló: a vezérlők egymás után felvillannak; a szóköz vagy az Enter választ</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 mp</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Minden vezérlő ennyi ideig világít:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Minden vezérlő ennyi ideig világít</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>A rajzlapon (Tab vagy F6 billentyűvel érhető el) a nyílbillentyűk egy szálkeresztet mozgatnak, a szóköz pedig leteszi és felemeli az ecsetet.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Nagyobb vezérlők:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Nagyobb vezérlők</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Ezen a számítógépen nem lehet nyomtatni.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>A nyomtatót nem sikerült megnyitni.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>A rajzot nem sikerült előkészíteni a nyomtató számára.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Nincs alapértelmezett nyomtató. Válasszon egyet a rendszer nyomtatóbeállításaiban, és próbálja újra.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>A(z) „%1” nyomtató le van állítva, vagy hibát jelez.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Nincs elég hely a rajz nyomtatásra való előkészítéséhez.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>A nyomtató nem fogadta el a rajzot.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Kinyomtatod ezt a rajzot?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>A rajz elment a nyomtatóra.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>A rajzot nem sikerült kinyomtatni.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Vidám, egyszerű rajzolás gyerekeknek</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>a felvétel %1 × %2 képpontos vásznat kér, amely nagyobb a program által támogatott legnagyobb képernyőnél (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>a felvétel rajzmérete %1; ez a program %2 és %3 közötti méretekkel rajzol</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>a felvétel túlságosan hosszú ahhoz, hogy egy rajzé legyen</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>a felvétel sérült (egy benne lévő kép nem olvasható)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>ez nem egy rajz felvétele</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>a felvétel csonka</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>a felvételt a program egy újabb változata készítette (%1. formátum; ez a változat a(z) %2. formátumot olvassa)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>a felvétel régi formátumú (%1), amelyet ez a változat már nem olvas</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>a felvétel sérült (a fejlécének nincs értelme)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>a felvétel sérült (több van a fájlban, mint amennyit megad)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>a felvétel sérült (az ellenőrzőösszeg nem egyezik)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>a felvétel sérült (egy eseménynek nincs értelme)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>a felvétel sérült (több van benne, mint amennyit megad)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>a felvétel sérült (olyan képre hivatkozik, amely nincs benne)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>hiányzik a felvétele</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>a felvétel túlságosan nagy ahhoz, hogy egy rajzé legyen</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>a felvétele nem közönséges fájl</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>a felvétele egy korábbi rajzhoz tartozik</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Animáció mentése</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Mozgókép (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Ezt a rajzot nem lehet újra megnézni: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Nézd meg újra</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>A rajz, újra lerajzolva</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Hol tart a rajz</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Szünet</translation>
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
        <translation>&amp;Animáció mentése…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Folytatás</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Rajz %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>A mozgóképet nem sikerült menteni: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>A mozgókép készül…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Olyan gyorsan, ahogy rajzolták</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln× gyorsabban</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>nem olvasható: ez egy mappa, nem beállításfájl; a beállításai kimaradnak</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>nem olvasható: ez egy csővezeték vagy eszköz, nem közönséges fájl; a beállításai kimaradnak</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>nem olvasható: több mint %1 MB, túl nagy egy beállításfájlhoz; a beállításai kimaradnak</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>nem olvasható: egy nem létező fájlra mutató hivatkozás; a beállításai kimaradnak</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>nem olvasható (%1); a beállításai kimaradnak</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1” nem zárolható: nincs ilyen kulcs</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>az ismeretlen „%1” kulcs kimaradt</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 többször is be van állítva</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>az érték hosszabb %1 karakternél</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; kimaradt</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>és még %n hasonló</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1” nem tartozik a következők közé: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1” se nem true, se nem false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1” nem egész szám %2 és %3 között</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1” nem teljes elérési út</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>a(z) „%1” mappa nem létezik</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>a(z) „%1” mappába nem lehet írni</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1” nem nyelvkód (például de vagy pt_BR)</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>ismeretlen kulcsfajta</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>ismeretlen kulcs</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>parancssor: %1: %2; kimaradt</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Nincs „%1” nevű beállítás.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>A rendszergazda állította be</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Nincs saját mappa a beállítások tárolására.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>A beállításokat nem sikerült ide írni: %1: ez nem közönséges beállításfájl. A változás a program bezárásáig érvényes.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>A beállításokat nem sikerült ide írni: %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Minden eszközhöz hangot játszik le rajzolás közben</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nem érhető el: a program a hangjai nélkül lett telepítve</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nem érhető el: nincs hangeszköz a lejátszáshoz</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Nem érhető el: nincs telepítve beszédmotor</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Nem érhető el: a beszédszolgáltatás nem indult el</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Nem érhető el: nincs hangeszköz, amellyel beszélni lehetne</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Hangosan kimondja az eszköz nevét, amikor a mutató megáll rajta</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Nincs telepítve hang ehhez: %1; a neveket a meglévő hang olvassa fel</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Nem érhető el: a beszédszolgáltatáshoz nincs telepítve hang</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Ceruza</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Buborékok</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kockák</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Vastag vonalak</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Vékony vonalak</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Háromszögek</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Karikák</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Festékszóró</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Szivárványgyűrűk</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Mosolypecsét</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Csillagpecsét</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Szívpecsét</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rajzolás</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Háttérszín</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Rajz megnyitása</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Rajz az albumból</translation>
    </message>
</context>
</TS>
