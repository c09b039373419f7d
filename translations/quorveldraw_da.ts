<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Om QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>af holdet bag %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Ophavsret © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw er gratis at bruge derhjemme og i skolen. Du må kopiere programmet og dele det med familie, venner og klassekammerater, så længe det er helt og uændret, og ingen skal betale for det. Der gives ingen garanti af nogen art.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Flere gode lærerige programmer finder du på:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>åbner skaberens hjemmeside</translation>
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
        <translation>skaberens webadresse</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Kunne ikke oprette forbindelse til hjemmesiden.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>levende billeder kan ikke laves her (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>WebP-delen passer ikke til dette program</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>det levende billede kunne ikke startes</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>et billede passer ikke ind i det levende billede</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>et billede kunne ikke tilføjes (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>det levende billede kunne ikke gøres færdigt</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Billedbog</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Billeder kan ikke gemmes på denne computer: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Ingen billeder endnu. Alt, hvad du tegner, bliver gemt her helt af sig selv.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Vælg et billede for at hente det frem igen.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Gemte billeder</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(ødelagt: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Tæl, læg til og træk fra med venlige stjerner, der lyser op på nattehimlen!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Fra 4 til 8 år</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Stabl farvestrålende klodser, stav dine første ord, og hør hvert bogstav læst højt.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Fra 3 til 6 år</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Spil på regnbueklaveret, find på dine egne sange, og spil dem for hele familien.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Flyv din raket fra planet til planet, og find ud af fantastiske ting om rummet.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Fra 6 til 10 år. Afsted!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>En stjerneklar nattehimmel</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Mere sjov fra %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Se dem alle på %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Billede af %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>rød</translation>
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
        <translation>grøn</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>turkis</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lilla</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>bleg</translation>
    </message>
    <message>
        <source>light</source>
        <translation>lyse</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stærk</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>mørke</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>dyb</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvid</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>meget lysegrå</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>lysegrå</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grå</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>mørkegrå</translation>
    </message>
    <message>
        <source>black</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Grundfarver</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Egne farver</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>egen farve %1, hvid</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Grundfarver:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Egne farver:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Billedet er ikke helt: filen slutter for tidligt.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Billedet er ødelagt (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Billedet er alt for stort (%1 x %2 pixel).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>ingen JPEG-start</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>den indeholder intet billede</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>en forkert segmentlængde</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Billedet er ødelagt eller lavet til at få programmet til at hænge: det har mere end %1 scanninger.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>et forkert hoved</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>en forkert bidlængde</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>intet hoved først</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>billeddataene er ødelagte</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Billedet er ødelagt eller lavet til at få programmet til at hænge: billeddataene fylder langt mere, når de pakkes ud, end billedet behøver.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Billedet er ikke helt: en del af billeddataene mangler.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>en ukendt blok</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>en ukendt slags fil</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Indlæsningen blev stoppet.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Åbningen blev stoppet, før billedet var indlæst.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Det tog for lang tid at indlæse billedet (over %1 sekunder): det kan være ødelagt eller lavet til at få programmet til at hænge.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Denne fil er ikke et billede, som programmet kan læse: det læser PNG-, JPEG-, BMP- og GIF-billeder.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Filen kan ikke læses (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Billedet er ødelagt eller ikke helt (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; findes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Billedet kunne ikke gemmes.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Billedet kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Et navn uden endelse</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 er ikke en slags billede, som programmet kan skrive. Billeder gemmes som PNG (.png), JPEG (.jpg) eller BMP (.bmp): slut navnet med en af dem.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Der er intet billede at gemme.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; er en mappe.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mappen &quot;%1&quot; findes ikke.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Det lykkedes ikke at skrive &quot;%1&quot;: %2. Intet på disken blev ændret.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>der er ingen hjemmemappe at gemme dem i (HOME er ikke sat)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>der er ingen hjemmemappe at gemme dem i (HOME er &quot;%1&quot;, ikke en fuld sti)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>mappen %1 kan ikke oprettes</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>der blev ikke fundet et ledigt navn</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>filen kunne ikke skrives</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>der kan ikke skrives i mappen %1 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>billedet kunne ikke skrives (det kunne ikke pakkes)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>billedet kunne ikke skrives (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>det er ikke et helt billede</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Kun billedmapperne kan bruges her.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Skriv et navn til filen.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Et navn må ikke indeholde %1. Brug bogstaver og tal.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Et navn må ikke indeholde / eller \\. Skriv kun et navn, og vælg mappen på listen.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Et navn må ikke kun være punktummer og mellemrum. Brug bogstaver og tal.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Åbn billede</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Gem billede</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Billeder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-billede (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-billede (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP-billede (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Filen er for stor til at være et billede, som programmet kan vise (mere end %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Der er ingen fil med navnet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; er et link, ikke et billede.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; er ikke en fil, men en enhed eller et rør, som aldrig indeholder et billede.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Åbner &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Åbner billede</translation>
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
        <translation>Spørg en voksen</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Der skal bruges en voksen %1.
Regn stykket ud, skriv svaret, og tryk så på OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Svaret</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Det er ikke svaret. Her er et nyt spørgsmål.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 gange %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>for at lukke programmet</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Det er slået fra at lukke programmet på denne computer.
Indstillet af din administrator.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Det er slået fra at lukke programmet på denne computer.
En voksen kan ændre det under Rediger &gt; Indstillinger…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>for at ændre indstillingerne</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Med denne grænse gemmer billedbogen færre billeder: %n billede, det ældste, bliver slettet for altid. Vil du slette det?</numerusform>
            <numerusform>Med denne grænse gemmer billedbogen færre billeder: de %n ældste bliver slettet for altid. Vil du slette dem?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>for at slette billeder fra billedbogen</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Det næste billede kan udskrives om %n sekund.</numerusform>
            <numerusform>Det næste billede kan udskrives om %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Nogle indstillinger kunne ikke læses og blev sprunget over: Rediger &gt; Indstillinger… viser hvilke.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pensel ned</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pensel op</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Åbn billede…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Gem billede…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Billedbog…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Indstillinger…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Om programmet</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Sig værktøjernes navne</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Fortryd %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Gentag %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Lyde</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Baggrund: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>visker billedet ud med denne farve</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvid</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>lyserød</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>lys fersken</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>lysegul</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>lysegrøn</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>lys turkis</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lyseblå</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>lys lilla</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rød</translation>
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
        <translation>grøn</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>mørkeblå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lilla</translation>
    </message>
    <message>
        <source>black</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bobler</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>tegner bobler, hvor du trækker</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klodser</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>tegner klodser, hvor du trækker</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Tykke streger</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>tegner bundter af tykke streger, hvor du trækker</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tynde streger</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>tegner bundter af tynde streger, hvor du trækker</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trekanter</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>tegner trekanter, hvor du trækker</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>sprøjter prikker, hvor du trækker</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regnbueringe</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>tegner regnbueringe, hvor du trækker</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>visker ud, hvor du trækker</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Pennens farve…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>vælger en farve og tegner så med pennen</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cirkler</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>tegner cirkler, hvor du trækker</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smiley-stempel</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>stempler smileyer, hvor du klikker</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stjernestempel</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>stempler stjerner, hvor du klikker</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Hjertestempel</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>stempler hjerter, hvor du klikker</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Tegnestørrelse</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>visker billedet ud</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>gør det, du tegner, større eller mindre</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SLUT</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>lukker programmet</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Værktøjer</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Tegneflade</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Størrelse= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Vælg en farve…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Tegnestørrelse</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Piletasterne flytter trådkorset, Skift og en pil én pixel; Mellemrum trykker penslen ned og løfter den igen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>SLUT</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Se</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Se det valgte billede blive tegnet igen, på samme måde som det blev tegnet</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Indstillet af din administrator</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bobler</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klodser</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Tykke streger</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tynde streger</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trekanter</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cirkler</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regnbueringe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smiley-stempel</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stjernestempel</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Hjertestempel</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Indstillet af din administrator, men værdien kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Kun denne gang</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Dit valg</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Dit valg; en anden værdi kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Indstillet for denne computer</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Indstillet for denne computer; dit valg kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Standard; den indstillede værdi kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Ændringer virker med det samme og gemmes til næste gang.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Nogle indstillinger kunne ikke læses og er sprunget over:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Lukning af programmet</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>SLUT, Filer &gt; Afslut og lukkeknappen:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Luk med det samme</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Spørg først en voksen</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Luk ikke</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Lad linket i vinduet Om programmet åbne webbrowseren (kun når det er tilladt at lukke programmet)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Udskrivning og filer</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Tillad udskrivning</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Tillad at gemme og åbne billedfiler</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekunder mellem to udskrifter:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekunder mellem to udskrifter</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Mappe til gemte billeder:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Mappe til gemte billeder</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Billeder, den sædvanlige mappe</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Vælg mappen til gemte billeder</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Brug den sædvanlige mappe til gemte billeder</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Mappe til gemte animationer:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Mappe til gemte animationer</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Mappen til gemte billeder</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Vælg mappen til gemte animationer</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Brug mappen til gemte billeder til animationer også</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Lad filvinduerne gå uden for disse mapper</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Fyld hele skærmen, uden titellinje</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>I fuld skærm: forhindr, at skrivebordets egne taster forlader den</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Billeder, der gemmes af sig selv</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Gem alle billeder automatisk</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Billeder i billedbogen, højst:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Billeder i billedbogen, højst</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Plads til billedbogen, højst:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Plads til billedbogen, højst</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Ved start</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Tegnestørrelse:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Tegnestørrelse ved start</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pensel:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pensel ved start</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Sprog og tale</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Skrivebordets sprog</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Et nyt sprog vises fra næste start.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Sig værktøjernes navne højt (Hjælp &gt; Sig værktøjernes navne)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Vælg…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Sædvanlig mappe</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Afspil værktøjernes lyde (Hjælp &gt; Lyde)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Andre måder at tegne på</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Klæbende klik: ét klik sætter penslen ned, det næste løfter den</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>En tegnepen tegner tyndere, når man trykker let</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Én kontakt: kontrollerne lyser op én efter én; Mellemrum eller Enter vælger</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Hver kontrol lyser i:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Hver kontrol lyser i</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>På tegnefladen (Tab eller F6 for at komme dertil) flytter piletasterne et trådkors, og Mellemrum sætter penslen ned og løfter den.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Større kontroller:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Større kontroller</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Udskrivning er ikke mulig på denne computer.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Printeren kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Billedet kunne ikke gøres klar til printeren.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Der er ingen standardprinter. Vælg en i systemets printerindstillinger, og prøv igen.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Printeren &quot;%1&quot; er stoppet eller melder en fejl.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Der er ikke plads til at gøre billedet klar til udskrivning.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Printeren tog ikke imod billedet.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Vil du udskrive dette billede?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Billedet er sendt til printeren.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Billedet kunne ikke udskrives.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Farverig og enkel tegning for børn</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>optagelsen beder om et lærred på %1 × %2 pixel, større end den største skærm, programmet kan bruge (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>optagelsen beder om tegnestørrelse %1; programmet tegner størrelser fra %2 til %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>optagelsen er alt for lang til at høre til en tegning</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>optagelsen er ødelagt (et billede i den kan ikke læses)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>det er ikke optagelsen af en tegning</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>optagelsen slutter for tidligt</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>optagelsen er lavet af en nyere version af programmet (format %1; denne version læser format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>optagelsen har et gammelt format (%1), som denne version ikke længere læser</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>optagelsen er ødelagt (dens start giver ingen mening)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>optagelsen er ødelagt (der er mere i filen, end den siger)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>optagelsen er ødelagt (kontrolsummen passer ikke)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>optagelsen er ødelagt (en hændelse giver ingen mening)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>optagelsen er ødelagt (der er mere i den, end den siger)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>optagelsen er ødelagt (den henviser til et billede, den ikke indeholder)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>optagelsen mangler</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>optagelsen er alt for stor til at høre til en tegning</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>optagelsen er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>optagelsen hører til en tidligere tegning</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Gem animation</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Levende billede (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Dette billede kan ikke ses igen: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Se det igen</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Tegningen, tegnet igen</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Hvor langt tegningen er nået</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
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
        <translation>&amp;Gem animation…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsæt</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Tegning %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Det levende billede kunne ikke gemmes: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Laver det levende billede…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>I den fart, det blev tegnet</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln gang så hurtigt</numerusform>
            <numerusform>%Ln gange så hurtigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>kan ikke læses: det er en mappe, ikke en indstillingsfil; dens indstillinger er sprunget over</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>kan ikke læses: det er et rør eller en enhed, ikke en almindelig fil; dens indstillinger er sprunget over</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>kan ikke læses: med mere end %1 MB er den for stor til en indstillingsfil; dens indstillinger er sprunget over</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>kan ikke læses: det er et link til en fil, der ikke findes; dens indstillinger er sprunget over</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>kan ikke læses (%1); dens indstillinger er sprunget over</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>kan ikke låse &quot;%1&quot;: der er ingen sådan nøgle</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>ukendt nøgle &quot;%1&quot; sprunget over</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 er sat mere end én gang</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>værdien er længere end %1 tegn</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; sprunget over</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>og %n mere af samme slags</numerusform>
            <numerusform>og %n flere af samme slags</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; er ikke en af %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; er hverken true eller false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; er ikke et helt tal fra %2 til %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; er ikke en fuld sti</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>mappen &quot;%1&quot; findes ikke</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>der kan ikke skrives i mappen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; er ikke en sprogkode som de eller pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>ukendt slags nøgle</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>ukendt nøgle</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>kommandolinje: %1: %2; sprunget over</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Der er ingen indstilling, der hedder &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Indstillet af din administrator</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Der er ingen hjemmemappe at gemme indstillinger i.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Indstillingerne kunne ikke skrives til %1: det er ikke en almindelig indstillingsfil. Ændringen gælder, indtil programmet lukkes.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Indstillingerne kunne ikke skrives til %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Spiller en lyd for hvert værktøj, mens det tegner</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ikke muligt: programmet blev installeret uden sine lyde</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ikke muligt: der er ingen lydenhed at afspille på</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Ikke muligt: der er ikke installeret en talemaskine</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Ikke muligt: taletjenesten startede ikke</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Ikke muligt: der er ingen lydenhed at tale med</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Siger et værktøjs navn højt, når markøren hviler på det</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Der er ikke installeret en stemme til %1: navnene læses af den stemme, der findes</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Ikke muligt: taletjenesten har ingen stemmer installeret</translation>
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
        <translation>Bobler</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klodser</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Tykke streger</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Tynde streger</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trekanter</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cirkler</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Regnbueringe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelæder</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Smiley-stempel</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Stjernestempel</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Hjertestempel</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tegning</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Åbn billede</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Billede fra bogen</translation>
    </message>
</context>
</TS>
