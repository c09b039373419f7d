<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Om QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>av teamet bakom %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Upphovsrätt © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw är gratis att använda hemma och i skolan. Du får kopiera programmet och dela det med familj, vänner och klasskamrater, så länge det är helt och oförändrat och ingen får betala för det. Det lämnas ingen garanti av något slag.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Fler bra lärorika program hittar du på:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>öppnar skaparens webbsida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>skaparens webbadress</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Det gick inte att ansluta till webbplatsen.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>rörliga bilder kan inte göras här (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>WebP-delen passar inte ihop med det här programmet</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>den rörliga bilden kunde inte påbörjas</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>en bildruta passar inte i den rörliga bilden</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>en bildruta kunde inte läggas till (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>den rörliga bilden kunde inte göras klar</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Bildbok</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Bilder kan inte sparas på den här datorn: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Inga bilder än. Allt du ritar sparas här av sig självt.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Välj en bild för att ta fram den igen.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Sparade bilder</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(skadad: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Räkna, lägg till och ta bort med snälla stjärnor som lyser upp natthimlen!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>För 4 till 8 år</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Stapla färgglada klossar, stava dina första ord och hör varje bokstav läsas upp.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>För 3 till 6 år</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Spela på regnbågspianot, hitta på egna sånger och spela upp dem för hela familjen.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Flyg din raket från planet till planet och lär dig fantastiska saker om rymden.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>För 6 till 10 år. Iväg!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>En stjärnklar natthimmel</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Mer kul från %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Se alla på %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Bild av %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>röd</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grön</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>turkos</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>blek</translation>
    </message>
    <message>
        <source>light</source>
        <translation>ljus</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>mörk</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>djup</translation>
    </message>
    <message>
        <source>white</source>
        <translation>vit</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>mycket ljusgrå</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>ljusgrå</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grå</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>mörkgrå</translation>
    </message>
    <message>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Grundfärger</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Egna färger</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>egen färg %1, vit</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Grundfärger:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Egna färger:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Bilden är inte hel: filen tar slut för tidigt.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Bilden är skadad (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Bilden är alldeles för stor (%1 x %2 pixlar).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>ingen JPEG-början</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>den innehåller ingen bild</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>en felaktig segmentlängd</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Bilden är skadad eller gjord för att få programmet att hänga sig: den har fler än %1 avsökningar.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>ett felaktigt huvud</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>en felaktig blocklängd</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>inget huvud först</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>bilddatan är skadad</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Bilden är skadad eller gjord för att få programmet att hänga sig: bilddatan blir mycket större när den packas upp än bilden behöver.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Bilden är inte hel: en del av bilddatan saknas.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>ett okänt block</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>en okänd sorts fil</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Läsningen avbröts.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Öppnandet avbröts innan bilden hade lästs.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Det tog för lång tid att läsa bilden (över %1 sekunder): den kan vara skadad eller gjord för att få programmet att hänga sig.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Den här filen är inte en bild som programmet kan läsa: det läser PNG-, JPEG-, BMP- och GIF-bilder.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Filen kan inte läsas (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Bilden är skadad eller inte hel (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>”%1” finns redan.
Vill du ersätta den?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Bilden kunde inte sparas.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Bilden kunde inte öppnas.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Ett namn utan filändelse</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 är inte en sorts bild som programmet kan skriva. Bilder sparas som PNG (.png), JPEG (.jpg) eller BMP (.bmp): avsluta namnet med en av dem.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Det finns ingen bild att spara.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>”%1” är en mapp.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mappen ”%1” finns inte.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Det gick inte att skriva ”%1”: %2. Inget på disken ändrades.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>det finns ingen hemmapp att spara dem i (HOME är inte satt)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>det finns ingen hemmapp att spara dem i (HOME är ”%1”, inte en fullständig sökväg)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>mappen %1 kan inte skapas</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>inget ledigt namn hittades</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>filen kunde inte skrivas</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>det går inte att skriva i mappen %1 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>bilden kunde inte skrivas (den kunde inte packas)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>bilden kunde inte skrivas (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>det är inte en hel bild</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Bara bildmapparna kan användas här.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Skriv ett namn på filen.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Ett namn får inte innehålla %1. Använd bokstäver och siffror.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Ett namn får inte innehålla / eller \\. Skriv bara ett namn och välj mappen i listan.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Ett namn får inte bara vara punkter och mellanslag. Använd bokstäver och siffror.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-bild (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP-bild (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Filen är för stor för att vara en bild som programmet kan visa (mer än %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Det finns ingen fil som heter ”%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>”%1” är en länk, inte en bild.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>”%1” är inte en fil utan en enhet eller ett rör, som aldrig innehåller en bild.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Öppnar ”%1”…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Öppnar bild</translation>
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
        <translation>Fråga en vuxen</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Det behövs en vuxen %1.
Räkna ut det här, skriv svaret och tryck sedan på OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Svaret</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Det är inte rätt svar. Här är en ny fråga.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 gånger %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>för att avsluta programmet</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Det går inte att avsluta programmet på den här datorn.
Inställt av din administratör.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Det går inte att avsluta programmet på den här datorn.
En vuxen kan ändra det under Redigera &gt; Inställningar…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>för att ändra inställningarna</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Med den här gränsen sparar bildboken färre bilder: %n bild, den äldsta, tas bort för alltid. Vill du ta bort den?</numerusform>
            <numerusform>Med den här gränsen sparar bildboken färre bilder: de %n äldsta tas bort för alltid. Vill du ta bort dem?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>för att ta bort bilder från bildboken</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Nästa bild kan skrivas ut om %n sekund.</numerusform>
            <numerusform>Nästa bild kan skrivas ut om %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Vissa inställningar kunde inte läsas och hoppades över: Redigera &gt; Inställningar… visar vilka.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Penseln ner</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Penseln upp</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Öppna bild…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Spara bild…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Bildbok…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Inställningar…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Om programmet</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Säg verktygens namn</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Ångra %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Gör om %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Ljud</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Bakgrund: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>suddar ut bilden med den här färgen</translation>
    </message>
    <message>
        <source>white</source>
        <translation>vit</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>ljusrosa</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>ljus persika</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>ljusgul</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>ljusgrön</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ljus turkos</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>ljusblå</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>ljuslila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>röd</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grön</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>mörkblå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bubblor</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>ritar bubblor där du drar</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klossar</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>ritar klossar där du drar</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Tjocka streck</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>ritar knippen av tjocka streck där du drar</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tunna streck</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>ritar knippen av tunna streck där du drar</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trianglar</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>ritar trianglar där du drar</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>sprayar prickar där du drar</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regnbågsringar</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>ritar regnbågsringar där du drar</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>suddar där du drar</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Pennans färg…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>väljer en färg och ritar sedan med pennan</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cirklar</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>ritar cirklar där du drar</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smileystämpel</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>stämplar smileys där du klickar</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stjärnstämpel</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>stämplar stjärnor där du klickar</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Hjärtstämpel</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>stämplar hjärtan där du klickar</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Ritstorlek</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>suddar ut bilden</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>gör det du ritar större eller mindre</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SLUTA</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>avslutar programmet</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Rityta</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Storlek= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Välj en färg…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Ritstorlek</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Piltangenterna flyttar hårkorset, Skift och en pil en pixel; blanksteg trycker ner penseln och lyfter den igen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>SLUTA</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Titta</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Se den valda bilden ritas igen, på samma sätt som den ritades</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Inställt av din administratör</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bubblor</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klossar</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Tjocka streck</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tunna streck</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trianglar</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cirklar</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regnbågsringar</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smileystämpel</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stjärnstämpel</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Hjärtstämpel</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Inställt av din administratör, men värdet kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Bara den här gången</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Ditt val</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Ditt val; ett annat värde kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Inställt för den här datorn</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Inställt för den här datorn; ditt val kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Standard; det inställda värdet kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Ändringar gäller direkt och sparas till nästa gång.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Vissa inställningar kunde inte läsas och hoppas över:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Avsluta programmet</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>SLUTA, Arkiv &gt; Avsluta och stängningsknappen:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Avsluta direkt</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Fråga en vuxen först</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Avsluta inte</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Låt länken i fönstret Om programmet öppna webbläsaren (bara när det är tillåtet att avsluta)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Utskrift och filer</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Tillåt utskrift</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Tillåt att bildfiler sparas och öppnas</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekunder mellan två utskrifter:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekunder mellan två utskrifter</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Mapp för sparade bilder:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Mapp för sparade bilder</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Bilder, den vanliga mappen</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Välj mapp för sparade bilder</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Använd den vanliga mappen för sparade bilder</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Mapp för sparade animationer:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Mapp för sparade animationer</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Mappen för sparade bilder</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Välj mapp för sparade animationer</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Använd mappen för sparade bilder även för animationer</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Låt filfönstren gå utanför de här mapparna</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Fyll hela skärmen, utan namnlist</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>I helskärm: hindra skrivbordets egna tangenter från att lämna den</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Bilder som sparas av sig själva</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Spara varje bild automatiskt</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Bilder i bildboken, högst:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Bilder i bildboken, högst</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Utrymme för bildboken, högst:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Utrymme för bildboken, högst</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Vid start</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Ritstorlek:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Ritstorlek vid start</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pensel:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pensel vid start</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Språk och tal</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Skrivbordets språk</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Ett nytt språk visas från nästa start.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Säg verktygens namn högt (Hjälp &gt; Säg verktygens namn)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Välj…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Vanlig mapp</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Spela verktygens ljud (Hjälp &gt; Ljud)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Andra sätt att rita</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Tröga klick: ett klick sätter ner penseln, nästa lyfter den</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>En ritplattas penna ritar tunnare när den trycks lätt</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>En kontakt: kontrollerna lyser upp en i taget; blanksteg eller Retur väljer</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Varje kontroll lyser i:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Varje kontroll lyser i</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>På ritytan (nås med Tabb eller F6) flyttar piltangenterna ett hårkors, och blanksteg sätter ner penseln och lyfter den.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Större kontroller:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Större kontroller</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Utskrift är inte möjlig på den här datorn.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Skrivaren kunde inte öppnas.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Bilden kunde inte göras klar för skrivaren.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Det finns ingen standardskrivare. Välj en i systemets skrivarinställningar och försök igen.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Skrivaren ”%1” har stannat eller rapporterar ett fel.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Det finns inte plats att förbereda bilden för utskrift.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Skrivaren tog inte emot bilden.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Vill du skriva ut den här bilden?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Bilden har skickats till skrivaren.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Bilden kunde inte skrivas ut.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Färgglad och enkel ritning för barn</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>inspelningen ber om en rityta på %1 × %2 pixlar, större än den största skärm programmet klarar (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>inspelningen ber om ritstorlek %1; programmet ritar storlekar från %2 till %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>inspelningen är alldeles för lång för att höra till en teckning</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>inspelningen är skadad (en bild i den kan inte läsas)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>det är inte inspelningen av en teckning</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>inspelningen tar slut för tidigt</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>inspelningen gjordes av en nyare version av programmet (format %1; den här versionen läser format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>inspelningen har ett gammalt format (%1) som den här versionen inte längre läser</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>inspelningen är skadad (dess början är obegriplig)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>inspelningen är skadad (det finns mer i filen än den säger)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>inspelningen är skadad (kontrollsumman stämmer inte)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>inspelningen är skadad (en händelse är obegriplig)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>inspelningen är skadad (det finns mer i den än den säger)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>inspelningen är skadad (den pekar på en bild som den inte innehåller)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>inspelningen saknas</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>inspelningen är alldeles för stor för att höra till en teckning</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>inspelningen är inte en vanlig fil</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>inspelningen hör till en tidigare teckning</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Spara animation</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Rörlig bild (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Den här bilden kan inte visas igen: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Titta igen</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Teckningen, ritad igen</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Hur långt teckningen har kommit</translation>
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
        <translation>&amp;Spara animation…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsätt</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Teckning %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Den rörliga bilden kunde inte sparas: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Gör den rörliga bilden…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>I samma takt som den ritades</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln gång så snabbt</numerusform>
            <numerusform>%Ln gånger så snabbt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>kan inte läsas: det är en mapp, inte en inställningsfil; dess inställningar hoppas över</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>kan inte läsas: det är ett rör eller en enhet, inte en vanlig fil; dess inställningar hoppas över</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>kan inte läsas: med mer än %1 MB är den för stor för en inställningsfil; dess inställningar hoppas över</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>kan inte läsas: det är en länk till en fil som inte finns; dess inställningar hoppas över</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>kan inte läsas (%1); dess inställningar hoppas över</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>kan inte låsa ”%1”: det finns ingen sådan nyckel</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>okänd nyckel ”%1” hoppades över</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 är satt mer än en gång</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>värdet är längre än %1 tecken</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; hoppades över</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>och %n till av samma slag</numerusform>
            <numerusform>och %n till av samma slag</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>”%1” är inte en av %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>”%1” är varken true eller false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>”%1” är inte ett heltal från %2 till %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>”%1” är inte en fullständig sökväg</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>mappen ”%1” finns inte</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>det går inte att skriva i mappen ”%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>”%1” är inte en språkkod som de eller pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>okänd sorts nyckel</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>okänd nyckel</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>kommandorad: %1: %2; hoppades över</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Det finns ingen inställning som heter ”%1”.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Inställt av din administratör</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Det finns ingen hemmapp att spara inställningar i.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Inställningarna kunde inte skrivas till %1: det är inte en vanlig inställningsfil. Ändringen gäller tills programmet avslutas.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Inställningarna kunde inte skrivas till %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Spelar ett ljud för varje verktyg medan det ritar</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Inte tillgängligt: programmet installerades utan sina ljud</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Inte tillgängligt: det finns ingen ljudenhet att spela upp på</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Inte tillgängligt: ingen talmotor är installerad</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Inte tillgängligt: taltjänsten startade inte</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Inte tillgängligt: det finns ingen ljudenhet att tala med</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Säger ett verktygs namn högt när pekaren vilar på det</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Ingen röst för %1 är installerad: namnen läses av den röst som finns</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Inte tillgängligt: taltjänsten har inga röster installerade</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bubblor</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klossar</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Tjocka streck</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Tunna streck</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trianglar</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cirklar</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Regnbågsringar</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Smileystämpel</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Stjärnstämpel</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Hjärtstämpel</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Ritande</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Bild från boken</translation>
    </message>
</context>
</TS>
