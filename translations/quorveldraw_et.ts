<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw teave</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 meeskonnalt</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Autoriõigus © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw&apos;d võib kodus ja koolis tasuta kasutada. Seda võib kopeerida ning jagada pere, sõprade ja klassikaaslastega, kui see jääb terviklikuks ja muutmata ning keegi ei küsi selle eest raha. Sellega ei kaasne mingit garantiid.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Teisi toredaid õppeprogramme leiate siit:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>avab tegija veebilehe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sobib</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versioon %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>tegija veebiaadress</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Veebilehega ei saanud ühendust.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>liikuvaid pilte ei saa siin teha (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>liikuvate piltide teek ei sobi selle programmiga</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>liikuvat pilti ei saanud alustada</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>kaader ei sobi liikuvasse pilti</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>kaadrit ei saanud lisada (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>liikuvat pilti ei saanud lõpetada</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Pildiraamat</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Selles arvutis ei saa pilte hoida: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Pilte veel pole. Kõik, mida joonistad, jääb siia ise alles.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Vali pilt, et see tagasi tuua.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Hoitud pildid</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(rikutud: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Loenda, liida ja lahuta sõbralike tähtedega, mis süttivad öötaevas!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4–8-aastastele</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Laota värvilisi klotse, kirjuta oma esimesi sõnu ja kuula, kuidas iga täht kõlab.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3–6-aastastele</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Mängi vikerkaareklaverit, mõtle välja oma laulud ja mängi neid kogu perele.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Lenda raketiga planeedilt planeedile ja saa teada imelisi asju kosmosest.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6–10-aastastele. Start!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Tähine öötaevas</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Veel lõbu: %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Vaata kõiki: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sobib</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Pilt: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>punane</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranž</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>kollane</translation>
    </message>
    <message>
        <source>green</source>
        <translation>roheline</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>türkiis</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>sinine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lilla</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>kahvatu</translation>
    </message>
    <message>
        <source>light</source>
        <translation>hele</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>ere</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>küllaslik </translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tume</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>sügav</translation>
    </message>
    <message>
        <source>white</source>
        <translation>valge</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>väga helehall</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>helehall</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>hall</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>tumehall</translation>
    </message>
    <message>
        <source>black</source>
        <translation>must</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Põhivärvid</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Kohandatud värvid</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>kohandatud värv %1, valge</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Põhivärvid:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Kohandatud värvid:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Pilt on poolik: fail lõpeb liiga vara.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Pilt on rikutud (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Pilt on liiga suur (%1 x %2 pikslit).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG-i algus puudub</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>selles pole pilti</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>vigane segmendi pikkus</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Pilt on rikutud või tehtud programmi kinni jooksutamiseks: sellel on üle %1 läbikäigu.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>vigane päis</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>vigane ploki pikkus</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>päis pole esimene</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>pildiandmed on rikutud</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Pilt on rikutud või tehtud programmi kinni jooksutamiseks: selle andmed pakitakse lahti palju suuremaks, kui pilt vajab.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Pilt on poolik: osa pildiandmetest puudub.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>tundmatu plokk</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>tundmatut liiki fail</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Lugemine peatati.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Avamine peatati enne, kui pilt sai loetud.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Pildi lugemine võttis liiga kaua (üle %1 sekundi): see võib olla rikutud või tehtud programmi kinni jooksutamiseks.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>See fail pole pilt, mida see programm lugeda oskab: see loeb PNG-, JPEG-, BMP- ja GIF-pilte.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Faili ei saa lugeda (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Pilt on rikutud või poolik (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ on juba olemas.
Kas soovite selle asendada?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Pilti ei saanud salvestada.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Pilti ei saanud avada.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Laiendita nimi</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 pole pildiliik, mida see programm kirjutab. Pildid salvestatakse kujul PNG (.png), JPEG (.jpg) või BMP (.bmp): lõpetage nimi ühega neist.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Pole pilti, mida salvestada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ on kaust.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Kausta „%1“ pole olemas.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>„%1“ kirjutamine nurjus: %2. Kettal ei muudetud midagi.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>pole kodukausta, kus neid hoida (HOME pole määratud)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>pole kodukausta, kus neid hoida (HOME on „%1“, mis pole täielik asukoht)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>kausta %1 ei saa luua</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>vaba nime ei leitud</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>faili ei saanud kirjutada</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>kausta %1 ei saa kirjutada (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>pilti ei saanud kirjutada (seda ei saanud tihendada)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>pilti ei saanud kirjutada (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>see pole terve pilt</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>fail on tühi</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Siin saab kasutada ainult piltide kaustu.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Palun sisestage failile nimi.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Nimes ei tohi olla %1. Palun kasutage tähti ja numbreid.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Nimes ei tohi olla / ega \. Palun sisestage ainult nimi ja valige kaust loendist.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Nimi ei tohi koosneda ainult punktidest ja tühikutest. Palun kasutage tähti ja numbreid.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ava pilt</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvesta pilt</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Pildid (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kõik failid (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-pilt (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-pilt (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP-pilt (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Fail on liiga suur, et olla pilt, mida see programm näidata saab (üle %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Faili „%1“ pole olemas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ on link, mitte pilt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ pole fail, vaid seade või toru, milles pole kunagi pilti.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Avan faili „%1“…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Pildi avamine</translation>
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
        <translation>Küsi täiskasvanult</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Vaja on täiskasvanut, %1.
Lahendage ülesanne, sisestage vastus ja vajutage „Sobib“:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Vastus</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>See pole õige vastus. Siin on uus küsimus.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 korda %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>et programmist väljuda</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Programmist väljumine on selles arvutis välja lülitatud.
Määras administraator.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Programmist väljumine on selles arvutis välja lülitatud.
Täiskasvanu saab seda muuta menüüs Redigeerimine &gt; Eelistused…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>et eelistusi muuta</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Selle piiranguga hoiab pildiraamat vähem pilte: %n kõige vanem pilt kustutatakse jäädavalt. Kas kustutada?</numerusform>
            <numerusform>Selle piiranguga hoiab pildiraamat vähem pilte: %n kõige vanemat pilti kustutatakse jäädavalt. Kas kustutada?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>et pildiraamatust pilte kustutada</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Järgmise pildi saab printida %n sekundi pärast.</numerusform>
            <numerusform>Järgmise pildi saab printida %n sekundi pärast.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Mõnda sätet ei saanud lugeda ja need jäeti välja: millised, näitab Redigeerimine &gt; Eelistused…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pintsel alla</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pintsel üles</translation>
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
        <translation>Ava pilt…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salvesta pilt…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Pildiraamat…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Prindi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeerimine</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Võta tagasi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uuesti</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Eelistused…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Programmist</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Ütle tööriistade nimed</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Võta tagasi: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Tee uuesti: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Helid</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Taust: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>värvib kogu pildi selle värviga</translation>
    </message>
    <message>
        <source>white</source>
        <translation>valge</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>heleroosa</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>helevirsik</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>helekollane</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>heleroheline</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>heletürkiis</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>helesinine</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>helefuksia</translation>
    </message>
    <message>
        <source>red</source>
        <translation>punane</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranž</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>kollane</translation>
    </message>
    <message>
        <source>green</source>
        <translation>roheline</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tumesinine</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lilla</translation>
    </message>
    <message>
        <source>black</source>
        <translation>must</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mullid</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>joonistab mulle sinna, kuhu lohistad</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klotsid</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>joonistab klotse sinna, kuhu lohistad</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Jämedad jooned</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>joonistab jämedate joonte kimpe sinna, kuhu lohistad</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Peenikesed jooned</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>joonistab peenikeste joonte kimpe sinna, kuhu lohistad</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Kolmnurgad</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>joonistab kolmnurki sinna, kuhu lohistad</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Pihusti</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>pihustab täppe sinna, kuhu lohistad</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Vikerkaareringid</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>joonistab vikerkaareringe sinna, kuhu lohistad</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustukumm</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>kustutab sealt, kuhu lohistad</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Pliiatsi värv…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>valib värvi, siis joonistab pliiatsiga</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Rõngad</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>joonistab rõngaid sinna, kuhu lohistad</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Naerunäotempel</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>lööb naerunägusid sinna, kuhu klõpsad</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Tähetempel</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>lööb tähti sinna, kuhu klõpsad</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Südametempel</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>lööb südameid sinna, kuhu klõpsad</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Puhasta</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>puhastab kogu pildi</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>teeb selle, mida joonistad, suuremaks või väiksemaks</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>VÄLJU</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>sulgeb programmi</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tööriistad</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Joonistusleht</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Suurus= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Vali värv…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Nooleklahvid liigutavad ristikest, Shift ja nool ühe piksli võrra; tühik vajutab pintsli alla ja tõstab selle jälle üles.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Puhasta</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>VÄLJU</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Vaata</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Vaata, kuidas valitud pilt uuesti valmib, just nii, nagu see joonistati</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Määras administraator</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pliiats</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mullid</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klotsid</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Jämedad jooned</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Peenikesed jooned</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Kolmnurgad</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Rõngad</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Pihusti</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Vikerkaareringid</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustukumm</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Naerunäotempel</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Tähetempel</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Südametempel</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Määras administraator, kuid väärtust ei saanud lugeda: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Ainult selleks korraks</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Teie valik</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Teie valik; teist väärtust ei saanud lugeda: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Määratud selle arvuti jaoks</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Määratud selle arvuti jaoks; teie valikut ei saanud lugeda: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Vaikimisi; määratud väärtust ei saanud lugeda: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Eelistused</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Muudatused kehtivad kohe ja jäävad alles ka järgmiseks korraks.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Mõnda sätet ei saanud lugeda ja need jäetakse välja:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Programmist väljumine</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>VÄLJU, Fail &gt; Välju ja akna sulgemisnupp:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Välju kohe</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Küsi enne täiskasvanult</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Ära välju</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Teabeakna link võib avada veebilehitseja (ainult siis, kui väljumine on lubatud)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Printimine ja failid</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Luba printida</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Luba pildifaile salvestada ja avada</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekundeid kahe printimise vahel:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekundeid kahe printimise vahel</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Salvestatud piltide kaust:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Salvestatud piltide kaust</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Pildid, tavaline kaust</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Valige salvestatud piltide kaust</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Kasuta salvestatud piltide jaoks tavalist kausta</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Salvestatud animatsioonide kaust:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Salvestatud animatsioonide kaust</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Salvestatud piltide kaust</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Valige salvestatud animatsioonide kaust</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Kasuta salvestatud piltide kausta ka animatsioonide jaoks</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Luba failiakendel minna neist kaustadest välja</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekraan</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Täida kogu ekraan, ilma tiitliribata</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Täisekraanil ära lase töölaua klahvidel sellest väljuda</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Ise hoitavad pildid</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Hoia iga pilt automaatselt alles</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Pilte pildiraamatus kõige rohkem:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Pilte pildiraamatus kõige rohkem</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Ruumi pildiraamatu jaoks kõige rohkem:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Ruumi pildiraamatu jaoks kõige rohkem</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Käivitamisel</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Suurus:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Suurus käivitamisel</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pintsel:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pintsel käivitamisel</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Keel ja kõne</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Töölaua keel</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Keel:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Uus keel ilmub järgmisest käivitamisest.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Ütle tööriistade nimed valjult (Abi &gt; Ütle tööriistade nimed)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Vali…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Tavaline kaust</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Mängi tööriistade helisid (Abi &gt; Helid)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Muud joonistamisviisid</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Kleepuvad klõpsud: üks klõps paneb pintsli alla, järgmine tõstab selle üles</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Graafikalaua pliiats joonistab kergelt vajutades peenemalt</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Üks lüliti: juhtelemendid süttivad üksteise järel; tühik või Enter valib</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Iga juhtelement põleb:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Iga juhtelement põleb</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Joonistuslehel (sinna jõuab Tabi või F6-ga) liigutavad nooleklahvid ristikest ja tühik paneb pintsli alla ning tõstab selle üles.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Suuremad juhtelemendid:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Suuremad juhtelemendid</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Selles arvutis ei saa printida.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Printerit ei saanud avada.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Pilti ei saanud printeri jaoks ette valmistada.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Vaikeprinterit pole. Valige see süsteemi printerisätetes ja proovige uuesti.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Printer „%1“ on peatatud või teatab veast.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Pole ruumi, et pilti printimiseks ette valmistada.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Printer ei võtnud pilti vastu.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Kas printida see pilt?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Pilt saadeti printerisse.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Pilti ei saanud printida.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Särav ja lihtne joonistamine lastele</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>salvestis nõuab lõuendit %1 × %2 pikslit, mis on suurem kui suurim ekraan, mida see programm toetab (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>salvestis nõuab suurust %1; see programm joonistab suurustega %2 kuni %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>salvestis on joonistuse jaoks liiga pikk</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>salvestis on rikutud (selles olevat pilti ei saa lugeda)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>see pole joonistuse salvestis</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>salvestis on pooleli katkenud</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>salvestise tegi selle programmi uuem versioon (vorming %1; see versioon loeb vormingut %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>salvestis on vanas vormingus (%1), mida see versioon enam ei loe</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>salvestis on rikutud (selle päisel pole mõtet)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>salvestis on rikutud (failis on rohkem, kui see ütleb)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>salvestis on rikutud (kontrollsumma ei klapi)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>salvestis on rikutud (ühel sündmusel pole mõtet)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>salvestis on rikutud (selles on rohkem, kui see ütleb)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>salvestis on rikutud (see viitab pildile, mida selles pole)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>selle salvestis puudub</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>salvestis on joonistuse jaoks liiga suur</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>selle salvestis pole tavaline fail</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>selle salvestis kuulub varasemale joonistusele</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Salvesta animatsioon</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Liikuv pilt (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Seda pilti ei saa uuesti vaadata: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Vaata uuesti</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Pilt, uuesti joonistatud</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Kui kaugel pilt on</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Paus</translation>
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
        <translation>&amp;Salvesta animatsioon…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Su&amp;lge</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Uuesti</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Jätka</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Joonistus %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Liikuvat pilti ei saanud salvestada: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Teen liikuvat pilti…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Sama kiirusega, kui see joonistati</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln korda kiiremini</numerusform>
            <numerusform>%Ln korda kiiremini</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>ei saa lugeda: see on kaust, mitte sätete fail; selle sätted jäetakse välja</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>ei saa lugeda: see on toru või seade, mitte tavaline fail; selle sätted jäetakse välja</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>ei saa lugeda: üle %1 MB on sätete faili jaoks liiga suur; selle sätted jäetakse välja</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>ei saa lugeda: see on link failile, mida pole; selle sätted jäetakse välja</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>ei saa lugeda (%1); selle sätted jäetakse välja</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1“ ei saa lukustada: sellist võtit pole</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>tundmatu võti „%1“ jäeti välja</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 on määratud mitu korda</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>väärtus on pikem kui %1 märki</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; jäeti välja</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>ja veel %n samasugune</numerusform>
            <numerusform>ja veel %n samasugust</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ pole ükski väärtustest %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ pole true ega false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ pole täisarv vahemikus %2 kuni %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ pole täielik asukoht</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>kausta „%1“ pole olemas</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>kausta „%1“ ei saa kirjutada</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ pole keelekood, nagu de või pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>tundmatu võtmeliik</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>tundmatu võti</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>käsurida: %1: %2; jäeti välja</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Sätet nimega „%1“ pole.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Määras administraator</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Pole kodukausta, kus sätteid hoida.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Sätteid ei saanud kirjutada faili %1: see pole tavaline sätete fail. Muudatus kehtib programmi sulgemiseni.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Sätteid ei saanud kirjutada faili %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Mängib joonistamise ajal igale tööriistale oma heli</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Pole saadaval: programm paigaldati ilma helideta</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Pole saadaval: pole heliseadet, millel mängida</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Pole saadaval: kõnesüntesaatorit pole paigaldatud</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Pole saadaval: kõneteenus ei käivitunud</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Pole saadaval: pole heliseadet, millega rääkida</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Ütleb tööriista nime valjult, kui kursor selle peal peatub</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Keele %1 jaoks pole häält paigaldatud: nimesid loeb olemasolev hääl</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Pole saadaval: kõneteenusel pole ühtegi häält paigaldatud</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Pliiats</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mullid</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klotsid</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Jämedad jooned</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Peenikesed jooned</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Kolmnurgad</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Rõngad</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Pihusti</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Vikerkaareringid</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kustukumm</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Naerunäotempel</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Tähetempel</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Südametempel</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Joonistamine</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Taustavärv</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Puhastamine</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Pildi avamine</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Pilt raamatust</translation>
    </message>
</context>
</TS>
