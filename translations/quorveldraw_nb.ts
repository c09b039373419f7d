<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Om QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>av teamet bak %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Opphavsrett © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw er gratis å bruke hjemme og på skolen. Du kan kopiere programmet og dele det med familie, venner og klassekamerater, så lenge det er helt og uendret og ingen må betale for det. Det gis ingen garanti av noe slag.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Flere gode lærerike programmer finner du på:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>åpner nettsiden til den som har laget programmet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versjon %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>nettadressen til den som har laget programmet</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Kunne ikke koble til nettstedet.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>levende bilder kan ikke lages her (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>WebP-delen passer ikke til dette programmet</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>det levende bildet kunne ikke startes</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>et bilde passer ikke inn i det levende bildet</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>et bilde kunne ikke legges til (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>det levende bildet kunne ikke gjøres ferdig</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Bildebok</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Bilder kan ikke lagres på denne datamaskinen: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Ingen bilder ennå. Alt du tegner, blir lagret her av seg selv.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Velg et bilde for å hente det fram igjen.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Lagrede bilder</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(skadet: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Tell, legg sammen og trekk fra med vennlige stjerner som lyser opp nattehimmelen!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>For 4 til 8 år</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Stable fargerike klosser, stav dine første ord og hør hver bokstav lest høyt.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>For 3 til 6 år</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Spill på regnbuepianoet, lag dine egne sanger og spill dem for hele familien.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Fly raketten din fra planet til planet og finn ut utrolige ting om verdensrommet.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>For 6 til 10 år. Av sted!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>En stjerneklar nattehimmel</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Mer moro fra %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Se alle på %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Bilde av %1</translation>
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
        <translation>oransje</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grønn</translation>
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
        <translation>blek</translation>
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
        <translation>sterk</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>mørke</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>dyp</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvit</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>veldig lys grå</translation>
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
        <translation>svart</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Grunnfarger</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Egne farger</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>egen farge %1, hvit</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Grunnfarger:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Egne farger:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Bildet er ikke helt: filen slutter for tidlig.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Bildet er skadet (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Bildet er altfor stort (%1 x %2 piksler).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>ingen JPEG-start</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>den inneholder ikke noe bilde</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>en feil segmentlengde</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Bildet er skadet eller laget for å få programmet til å henge: det har flere enn %1 skanninger.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>et feil hode</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>en feil blokklengde</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>ikke noe hode først</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>bildedataene er ødelagt</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Bildet er skadet eller laget for å få programmet til å henge: bildedataene blir mye større når de pakkes ut, enn bildet trenger.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Bildet er ikke helt: en del av bildedataene mangler.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>en ukjent blokk</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>en ukjent filtype</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Lesingen ble stoppet.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Åpningen ble stoppet før bildet var lest.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Det tok for lang tid å lese bildet (over %1 sekunder): det kan være skadet eller laget for å få programmet til å henge.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Denne filen er ikke et bilde programmet kan lese: det leser PNG-, JPEG-, BMP- og GIF-bilder.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Filen kan ikke leses (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Bildet er skadet eller ikke helt (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» finnes allerede.
Vil du erstatte den?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Bildet kunne ikke lagres.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Bildet kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Et navn uten filendelse</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 er ikke en bildetype dette programmet skriver. Bilder lagres som PNG (.png), JPEG (.jpg) eller BMP (.bmp): avslutt navnet med en av disse.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Det er ikke noe bilde å lagre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» er en mappe.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mappen «%1» finnes ikke.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Kunne ikke skrive «%1»: %2. Ingenting på disken ble endret.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>det finnes ingen hjemmemappe å lagre dem i (HOME er ikke satt)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>det finnes ingen hjemmemappe å lagre dem i (HOME er «%1», ikke en fullstendig sti)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>mappen %1 kan ikke opprettes</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>fant ikke noe ledig navn</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>filen kunne ikke skrives</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>det kan ikke skrives til mappen %1 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>bildet kunne ikke skrives (det kunne ikke pakkes)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>bildet kunne ikke skrives (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>det er ikke et helt bilde</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen er tom</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Bare bildemappene kan brukes her.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Skriv et navn på filen.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Et navn kan ikke inneholde %1. Bruk bokstaver og tall.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Et navn kan ikke inneholde / eller \\. Skriv bare et navn, og velg mappen i listen.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Et navn kan ikke bare være punktum og mellomrom. Bruk bokstaver og tall.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Åpne bilde</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Lagre bilde</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-bilde (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-bilde (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP-bilde (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Filen er for stor til å være et bilde programmet kan vise (mer enn %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Det finnes ingen fil som heter «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» er en lenke, ikke et bilde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» er ikke en fil, men en enhet eller et rør, som aldri inneholder et bilde.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Åpner «%1» …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Åpner bilde</translation>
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
        <translation>Spør en voksen</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Det trengs en voksen %1.
Regn ut dette, skriv svaret og trykk så OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Svaret</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Det er ikke riktig svar. Her er et nytt spørsmål.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 ganger %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>for å avslutte programmet</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Det er slått av å avslutte programmet på denne datamaskinen.
Stilt inn av administratoren din.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Det er slått av å avslutte programmet på denne datamaskinen.
En voksen kan endre dette under Rediger &gt; Innstillinger …</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>for å endre innstillingene</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Med denne grensen lagrer bildeboka færre bilder: %n bilde, det eldste, blir slettet for godt. Vil du slette det?</numerusform>
            <numerusform>Med denne grensen lagrer bildeboka færre bilder: de %n eldste blir slettet for godt. Vil du slette dem?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>for å slette bilder fra bildeboka</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Neste bilde kan skrives ut om %n sekund.</numerusform>
            <numerusform>Neste bilde kan skrives ut om %n sekunder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Noen innstillinger kunne ikke leses og ble hoppet over: Rediger &gt; Innstillinger … viser hvilke.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Penselen ned</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Penselen opp</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Åpne bilde …</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Lagre bilde …</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Bildebok …</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Innstillinger …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Om programmet</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Si navnene på verktøyene</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Angre %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Gjør om %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Lyder</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Bakgrunn: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>visker ut bildet med denne fargen</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvit</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>lyserosa</translation>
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
        <translation>lysegrønn</translation>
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
        <translation>oransje</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grønn</translation>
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
        <translation>svart</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bobler</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>tegner bobler der du drar</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klosser</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>tegner klosser der du drar</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Tykke streker</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>tegner knipper av tykke streker der du drar</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tynne streker</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>tegner knipper av tynne streker der du drar</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trekanter</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>tegner trekanter der du drar</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>sprayer prikker der du drar</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regnbueringer</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>tegner regnbueringer der du drar</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>visker ut der du drar</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Pennens farge …</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>velger en farge og tegner så med pennen</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Sirkler</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>tegner sirkler der du drar</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smilefjesstempel</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>stempler smilefjes der du klikker</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stjernestempel</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>stempler stjerner der du klikker</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Hjertestempel</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>stempler hjerter der du klikker</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Tegnestørrelse</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>visker ut bildet</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>gjør det du tegner, større eller mindre</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SLUTT</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>avslutter programmet</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Tegneflate</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Størrelse= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Velg en farge …</translation>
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
        <translation>Piltastene flytter trådkorset, Shift og en pil ett piksel; mellomromstasten trykker penselen ned og løfter den igjen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>SLUTT</translation>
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
        <translation>Se det valgte bildet bli tegnet igjen, slik det ble tegnet</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Stilt inn av administratoren din</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penn</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bobler</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klosser</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Tykke streker</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tynne streker</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trekanter</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Sirkler</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regnbueringer</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smilefjesstempel</translation>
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
        <translation>Stilt inn av administratoren din, men verdien kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Bare denne gangen</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Ditt valg</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Ditt valg; en annen verdi kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Stilt inn for denne datamaskinen</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Stilt inn for denne datamaskinen; valget ditt kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Standard; den innstilte verdien kunne ikke leses: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Endringer virker med en gang og blir lagret til neste gang.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Noen innstillinger kunne ikke leses og blir hoppet over:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Avslutte programmet</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>SLUTT, Fil &gt; Avslutt og lukkeknappen:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Avslutt med en gang</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Spør en voksen først</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Ikke avslutt</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>La lenken i vinduet Om programmet åpne nettleseren (bare når det er lov å avslutte)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Utskrift og filer</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Tillat utskrift</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Tillat lagring og åpning av bildefiler</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekunder mellom to utskrifter:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekunder mellom to utskrifter</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Mappe for lagrede bilder:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Mappe for lagrede bilder</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Bilder, den vanlige mappen</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Velg mappen for lagrede bilder</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Bruk den vanlige mappen for lagrede bilder</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Mappe for lagrede animasjoner:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Mappe for lagrede animasjoner</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Mappen for lagrede bilder</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Velg mappen for lagrede animasjoner</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Bruk mappen for lagrede bilder også for animasjoner</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>La filvinduene gå utenfor disse mappene</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skjerm</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Fyll hele skjermen, uten tittellinje</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>I fullskjerm: hindre at skrivebordets egne taster forlater den</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Bilder som lagres av seg selv</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Lagre alle bilder automatisk</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Bilder i bildeboka, høyst:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Bilder i bildeboka, høyst</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Plass til bildeboka, høyst:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Plass til bildeboka, høyst</translation>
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
        <translation>Språk og tale</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Skrivebordets språk</translation>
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
        <translation>Et nytt språk vises fra neste start.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Si navnene på verktøyene høyt (Hjelp &gt; Si navnene på verktøyene)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Velg …</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Vanlig mappe</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Spill av lydene til verktøyene (Hjelp &gt; Lyder)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Andre måter å tegne på</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Klebrige klikk: ett klikk setter penselen ned, det neste løfter den</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>En tegnebrettpenn tegner tynnere når den trykkes lett</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Én bryter: kontrollene lyser opp én etter én; mellomrom eller Enter velger</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Hver kontroll lyser i:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Hver kontroll lyser i</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>På tegneflaten (nås med Tab eller F6) flytter piltastene et trådkors, og mellomromstasten setter penselen ned og løfter den.</translation>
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
        <translation>Utskrift er ikke mulig på denne datamaskinen.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Skriveren kunne ikke åpnes.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Bildet kunne ikke gjøres klart for skriveren.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Det finnes ingen standardskriver. Velg en i systemets skriverinnstillinger og prøv igjen.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Skriveren «%1» har stoppet eller melder om en feil.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Det er ikke plass til å gjøre bildet klart for utskrift.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Skriveren tok ikke imot bildet.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Vil du skrive ut dette bildet?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Bildet er sendt til skriveren.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Bildet kunne ikke skrives ut.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Fargerik og enkel tegning for barn</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>opptaket ber om en tegneflate på %1 × %2 piksler, større enn den største skjermen programmet støtter (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>opptaket ber om tegnestørrelse %1; programmet tegner størrelser fra %2 til %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>opptaket er altfor langt til å høre til en tegning</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>opptaket er skadet (et bilde i det kan ikke leses)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>det er ikke opptaket av en tegning</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>opptaket slutter for tidlig</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>opptaket ble laget av en nyere versjon av programmet (format %1; denne versjonen leser format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>opptaket har et gammelt format (%1) som denne versjonen ikke lenger leser</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>opptaket er skadet (starten gir ingen mening)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>opptaket er skadet (det er mer i filen enn det sier)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>opptaket er skadet (kontrollsummen stemmer ikke)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>opptaket er skadet (en hendelse gir ingen mening)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>opptaket er skadet (det er mer i det enn det sier)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>opptaket er skadet (det viser til et bilde det ikke inneholder)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>opptaket mangler</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>opptaket er altfor stort til å høre til en tegning</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>opptaket er ikke en vanlig fil</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>opptaket hører til en tidligere tegning</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Lagre animasjon</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Levende bilde (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Dette bildet kan ikke ses igjen: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Se det igjen</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Tegningen, tegnet på nytt</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Hvor langt tegningen har kommet</translation>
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
        <translation>&amp;Lagre animasjon …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>L&amp;ukk</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Igjen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsett</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Tegning %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Det levende bildet kunne ikke lagres: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Lager det levende bildet …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>I samme fart som den ble tegnet</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln gang så fort</numerusform>
            <numerusform>%Ln ganger så fort</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>kan ikke leses: det er en mappe, ikke en innstillingsfil; innstillingene i den blir hoppet over</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>kan ikke leses: det er et rør eller en enhet, ikke en vanlig fil; innstillingene i den blir hoppet over</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>kan ikke leses: med mer enn %1 MB er den for stor for en innstillingsfil; innstillingene i den blir hoppet over</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>kan ikke leses: det er en lenke til en fil som ikke finnes; innstillingene i den blir hoppet over</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>kan ikke leses (%1); innstillingene i den blir hoppet over</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>kan ikke låse «%1»: det finnes ingen slik nøkkel</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>ukjent nøkkel «%1» hoppet over</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 er satt mer enn én gang</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>verdien er lengre enn %1 tegn</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; hoppet over</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>og %n til av samme slag</numerusform>
            <numerusform>og %n til av samme slag</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» er ikke en av %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» er verken true eller false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» er ikke et heltall fra %2 til %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» er ikke en fullstendig sti</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>mappen «%1» finnes ikke</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>det kan ikke skrives til mappen «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» er ikke en språkkode som de eller pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>ukjent type nøkkel</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>ukjent nøkkel</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>kommandolinje: %1: %2; hoppet over</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Det finnes ingen innstilling som heter «%1».</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Stilt inn av administratoren din</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Det finnes ingen hjemmemappe å lagre innstillinger i.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Innstillingene kunne ikke skrives til %1: det er ikke en vanlig innstillingsfil. Endringen gjelder til programmet avsluttes.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Innstillingene kunne ikke skrives til %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Spiller en lyd for hvert verktøy mens det tegner</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ikke tilgjengelig: programmet ble installert uten lydene sine</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ikke tilgjengelig: det finnes ingen lydenhet å spille av på</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Ikke tilgjengelig: ingen talemotor er installert</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Ikke tilgjengelig: taletjenesten startet ikke</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Ikke tilgjengelig: det finnes ingen lydenhet å snakke med</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Sier navnet på et verktøy høyt når pekeren hviler på det</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Ingen stemme for %1 er installert: navnene leses av stemmen som finnes</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Ikke tilgjengelig: taletjenesten har ingen stemmer installert</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Penn</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bobler</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klosser</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Tykke streker</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Tynne streker</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trekanter</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Sirkler</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Regnbueringer</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Viskelær</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Smilefjesstempel</translation>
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
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Åpne bilde</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Bilde fra boka</translation>
    </message>
</context>
</TS>
