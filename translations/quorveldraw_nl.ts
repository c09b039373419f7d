<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Over QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>door het team van %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw is gratis te gebruiken thuis en op school. Je mag het kopiëren en delen met familie, vrienden en klasgenoten, zolang het compleet en onveranderd blijft en niemand er geld voor vraagt. Het wordt geleverd zonder enige garantie.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Meer leuke leerprogramma&apos;s vind je op:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>opent de website van de maker</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Kan geen verbinding maken met de website.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>het webadres van de maker</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>bewegende tekeningen kunnen hier niet worden gemaakt (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>de WebP-bibliotheek past niet bij dit programma</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>de bewegende tekening kon niet worden begonnen</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>een beeldje past niet in de bewegende tekening</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>een beeldje kon niet worden toegevoegd (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>de bewegende tekening kon niet worden afgemaakt</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Tekeningenboek</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Tekeningen kunnen op deze computer niet bewaard worden: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Nog geen tekeningen. Alles wat je tekent, wordt hier vanzelf bewaard.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Kies een tekening om hem terug te halen.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Bewaarde tekeningen</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(beschadigd: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Tel, plus en min met vrolijke sterren die de nachtlucht verlichten!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Voor 4 tot 8 jaar</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Stapel kleurige blokken, schrijf je eerste woorden en hoor elke letter hardop.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Voor 3 tot 6 jaar</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Speel op de regenboogpiano, verzin je eigen liedjes en speel ze voor de hele familie.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Vlieg met je raket van planeet naar planeet en ontdek verbazende dingen over de ruimte.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Voor 6 tot 10 jaar. Lancering!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Een sterrenhemel</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Nog meer plezier van %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Bekijk ze allemaal op %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Afbeelding van %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyaan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>bleek</translation>
    </message>
    <message>
        <source>light</source>
        <translation>licht</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>fel</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>vol</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>donker</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>diep</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>heel lichtgrijs</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>lichtgrijs</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>donkergrijs</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Basiskleuren</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Eigen kleuren</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>eigen kleur %1, wit</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Basiskleuren:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Eigen kleuren:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>De tekening is onvolledig: het bestand houdt te vroeg op.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>De tekening is beschadigd (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>De tekening is veel te groot (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>geen JPEG-begin</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>er zit geen afbeelding in</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>een verkeerde segmentlengte</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>De tekening is beschadigd of gemaakt om het programma vast te laten lopen: ze heeft meer dan %1 scans.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>een verkeerde kop</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>een verkeerde bloklengte</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>geen kop aan het begin</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>de beeldgegevens zijn beschadigd</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>De tekening is beschadigd of gemaakt om het programma vast te laten lopen: de beeldgegevens pakken uit tot veel meer dan nodig is.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>De tekening is onvolledig: een deel van de beeldgegevens ontbreekt.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>een onbekend blok</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>een onbekend soort bestand</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Een naam zonder extensie</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 is geen soort afbeelding die dit programma schrijft. Tekeningen worden bewaard als PNG (.png), JPEG (.jpg) of BMP (.bmp): laat de naam op een daarvan eindigen.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Er is geen tekening om op te slaan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&apos;%1&apos; is een map.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>De map &apos;%1&apos; bestaat niet.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Schrijven van &apos;%1&apos; is mislukt: %2. Er is niets op de schijf veranderd.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Het openen is gestopt voordat de tekening gelezen was.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&apos;%1&apos; openen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Tekening openen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&apos;%1&apos; bestaat al.
Wil je het vervangen?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>De tekening kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>De tekening kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Het lezen is gestopt.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Het lezen van de tekening duurde te lang (meer dan %1 seconden): ze is misschien beschadigd of gemaakt om het programma vast te laten lopen.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Dit bestand is geen afbeelding die dit programma kan lezen: het leest PNG-, JPEG-, BMP- en GIF-afbeeldingen.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Het bestand kan niet gelezen worden (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>De tekening is beschadigd of onvolledig (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>het bestand kon niet geschreven worden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>de map %1 kan niet gemaakt worden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>er kan niet in de map %1 geschreven worden (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>er is geen persoonlijke map om ze in te bewaren (HOME is niet ingesteld)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>er is geen persoonlijke map om ze in te bewaren (HOME is &apos;%1&apos;, geen volledig pad)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>de tekening kon niet geschreven worden (ze kon niet ingepakt worden)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>de tekening kon niet geschreven worden (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>er is geen vrije naam gevonden</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Het bestand is te groot om een afbeelding te zijn die dit programma kan tonen (meer dan %1 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&apos;%1&apos; is een koppeling, geen afbeelding.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Het bestand &apos;%1&apos; bestaat niet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&apos;%1&apos; is geen bestand maar een apparaat of een pijp, waar nooit een afbeelding in zit.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>het is geen volledige afbeelding</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Tekening opslaan</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-afbeelding (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP-afbeelding (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Tekening openen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Hier kun je alleen de tekeningenmappen gebruiken.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Typ een naam voor het bestand.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Een naam mag geen %1 bevatten. Gebruik letters en cijfers.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Een naam mag geen / of \ bevatten. Typ alleen een naam en kies de map in de lijst.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Een naam mag niet alleen uit punten en spaties bestaan. Gebruik letters en cijfers.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>Vraag het een volwassene</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Hier is een volwassene nodig %1.
Reken dit uit, typ het antwoord en druk dan op OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Het antwoord</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Dat is niet het goede antwoord. Hier is een nieuwe som.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 keer %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>om het programma af te sluiten</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Het programma afsluiten is op deze computer uitgeschakeld.
Zo ingesteld door de beheerder.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Het programma afsluiten is op deze computer uitgeschakeld.
Een volwassene kan dit veranderen in Bewerken &gt; Voorkeuren…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>om de voorkeuren te veranderen</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Met deze grens bewaart het Tekeningenboek minder tekeningen: %n tekening, de oudste, wordt voorgoed verwijderd. Verwijderen?</numerusform>
            <numerusform>Met deze grens bewaart het Tekeningenboek minder tekeningen: de %n oudste worden voorgoed verwijderd. Verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>om tekeningen uit het Tekeningenboek te verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>De volgende tekening kan over %n seconde afgedrukt worden.</numerusform>
            <numerusform>De volgende tekening kan over %n seconden afgedrukt worden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Sommige instellingen konden niet gelezen worden en zijn overgeslagen: Bewerken &gt; Voorkeuren… laat zien welke.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Penseel omlaag</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Penseel omhoog</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Tekening openen…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Tekening opslaan…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Tekeningenboek…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Over dit programma</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>%1 ongedaan maken</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>%1 opnieuw</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Namen van gereedschap uitspreken</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Geluiden</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Achtergrond: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>kleurt de hele tekening in deze kleur</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>lichtroze</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>lichtperzik</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>lichtgeel</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>lichtgroen</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>lichtcyaan</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lichtblauw</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>lichtmagenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>donkerblauw</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>tekent bellen waar je sleept</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokken</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>tekent blokken waar je sleept</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Dikke strepen</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>tekent bundels dikke strepen waar je sleept</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Dunne strepen</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>tekent bundels dunne strepen waar je sleept</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Driehoeken</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>tekent driehoeken waar je sleept</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spuitbus</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>spuit stipjes waar je sleept</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regenboogringen</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>tekent regenboogringen waar je sleept</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>gumt uit waar je sleept</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Penkleur…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>kiest een kleur en tekent dan met de pen</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Hoepels</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>tekent hoepels waar je sleept</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smileystempel</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>stempelt smileys waar je klikt</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Sterstempel</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>stempelt sterren waar je klikt</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Hartjesstempel</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>stempelt hartjes waar je klikt</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Tekendikte</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>wist de hele tekening</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>maakt wat je tekent groter of kleiner</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>STOPPEN</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>sluit het programma af</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschap</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Tekenvel</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Dikte= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Kies een kleur…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Tekendikte</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Met de pijltjestoetsen beweeg je het kruisje, met Shift en een pijl één pixel; met de spatiebalk druk je het penseel neer en til je het weer op.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Bekijken</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>De gekozen tekening opnieuw zien ontstaan, zoals ze getekend is</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Ingesteld door de beheerder</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Wijzigingen gelden meteen en worden bewaard voor de volgende keer.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Het programma afsluiten</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>STOPPEN, Bestand &gt; Afsluiten en de sluitknop:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Meteen afsluiten</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Eerst een volwassene vragen</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Niet afsluiten</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Afdrukken en bestanden</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Afdrukken toestaan</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Tekeningbestanden opslaan en openen toestaan</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Map voor opgeslagen tekeningen:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Map voor opgeslagen tekeningen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Het hele scherm vullen, zonder titelbalk</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Vanzelf bewaarde tekeningen</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Elke tekening automatisch bewaren</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Tekeningen in het Tekeningenboek, hoogstens:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Tekeningen in het Tekeningenboek, hoogstens</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Ruimte voor het Tekeningenboek, hoogstens:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Ruimte voor het Tekeningenboek, hoogstens</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Bij het starten</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Tekendikte:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Tekendikte bij het starten</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Penseel:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Penseel bij het starten</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokken</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Dikke strepen</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Dunne strepen</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Driehoeken</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Hoepels</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spuitbus</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regenboogringen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smileystempel</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Sterstempel</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Hartjesstempel</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Afbeeldingen, de gewone map</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Gewone map</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Taal en spraak</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>De taal van het bureaublad</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Een nieuwe taal verschijnt bij de volgende start.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Namen van gereedschap hardop uitspreken (Help &gt; Namen van gereedschap uitspreken)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Ingesteld door de beheerder, maar de waarde kon niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Alleen deze keer</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Eigen keuze</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Eigen keuze; een andere waarde kon niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Ingesteld voor deze computer</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Ingesteld voor deze computer; de eigen keuze kon niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Standaard; de ingestelde waarde kon niet gelezen worden: %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Sommige instellingen konden niet gelezen worden en worden overgeslagen:</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>De link in het venster &apos;Over dit programma&apos; de webbrowser laten openen (alleen zolang afsluiten is toegestaan)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Seconden tussen twee afdrukken:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Seconden tussen twee afdrukken</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Map voor opgeslagen animaties:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Map voor opgeslagen animaties</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>De map voor opgeslagen tekeningen</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>De bestandsvensters buiten deze mappen laten gaan</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>In volledig scherm de sneltoetsen van het bureaublad blokkeren waarmee het scherm verlaten kan worden</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Kies de map voor opgeslagen tekeningen</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>De gewone map gebruiken voor opgeslagen tekeningen</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Kies de map voor opgeslagen animaties</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>De map voor opgeslagen tekeningen ook voor animaties gebruiken</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Geluiden van het gereedschap afspelen (Help &gt; Geluiden)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Andere manieren om te tekenen</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Plakkende klikken: één klik zet het penseel neer, de volgende tilt het op</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Een pen van een tekentablet tekent dunner als je zacht drukt</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Eén schakelaar: de bedieningselementen lichten een voor een op; spatiebalk of Enter kiest</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Elk bedieningselement licht op gedurende:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Elk bedieningselement licht op gedurende</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Op het tekenvel (bereikbaar met Tab of F6) bewegen de pijltjestoetsen een kruisje en zet de spatiebalk het penseel neer en tilt het weer op.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Grotere bedieningselementen:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Grotere bedieningselementen</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Afdrukken is op deze computer niet mogelijk.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>De printer kon niet geopend worden.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>De tekening kon niet klaargemaakt worden voor de printer.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Er is geen standaardprinter. Kies er een in de printerinstellingen van het systeem en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>De printer &apos;%1&apos; is gestopt of meldt een storing.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Er is geen ruimte om de tekening klaar te maken voor het afdrukken.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>De printer heeft de tekening niet aangenomen.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Deze tekening afdrukken?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Deze tekening is naar de printer gestuurd.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>De tekening kon niet afgedrukt worden.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Eenvoudig en vrolijk tekenen voor kinderen</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>de opname is veel te groot voor een tekening</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>het is geen opname van een tekening</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>de opname houdt te vroeg op</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>de opname is gemaakt door een nieuwere versie van dit programma (formaat %1; deze versie leest formaat %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>de opname heeft een oud formaat (%1) dat deze versie niet meer leest</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>de opname is beschadigd (de kop klopt niet)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>de opname is beschadigd (er staat meer in het bestand dan ze aangeeft)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>de opname is beschadigd (de controlesom klopt niet)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>de opname is beschadigd (een gebeurtenis erin klopt niet)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>de opname is beschadigd (een afbeelding erin kan niet worden gelezen)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>de opname is beschadigd (er staat meer in dan ze aangeeft)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>de opname is beschadigd (ze verwijst naar een afbeelding die ze niet bevat)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>de opname vraagt om een tekenvlak van %1 × %2 pixels, groter dan het grootste scherm dat dit programma ondersteunt (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>de opname vraagt om tekendikte %1; dit programma tekent met diktes van %2 tot %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>de opname is veel te lang voor een tekening</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>de opname ervan ontbreekt</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>de opname ervan is geen gewoon bestand</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>de opname ervan hoort bij een eerdere tekening</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Deze tekening kan niet opnieuw worden bekeken: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Nog eens bekijken</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>De tekening, opnieuw getekend</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Hoe ver de tekening al is</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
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
        <translation>Animatie &amp;opslaan…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Verder</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Nog eens</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Tekening %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Animatie opslaan</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Bewegende tekening (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>De bewegende tekening wordt gemaakt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>De bewegende tekening kon niet worden opgeslagen: %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Op de snelheid waarmee het getekend is</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln keer zo snel</numerusform>
            <numerusform>%Ln keer zo snel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>kan &apos;%1&apos; niet vergrendelen: die sleutel bestaat niet</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>onbekende sleutel &apos;%1&apos; overgeslagen</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; overgeslagen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&apos;%1&apos; is niet een van %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&apos;%1&apos; is noch true noch false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&apos;%1&apos; is geen geheel getal van %2 tot %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&apos;%1&apos; is geen volledig pad</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>de map &apos;%1&apos; bestaat niet</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>er kan niet in de map &apos;%1&apos; geschreven worden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&apos;%1&apos; is geen taalcode zoals de of pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>onbekende soort sleutel</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>onbekende sleutel</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>opdrachtregel: %1: %2; overgeslagen</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Er is geen instelling met de naam &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Ingesteld door de beheerder</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Er is geen persoonlijke map om de instellingen in te bewaren.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>De instellingen konden niet naar %1 geschreven worden.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>kan niet gelezen worden: het is een map, geen instellingenbestand; de instellingen erin worden overgeslagen</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>kan niet gelezen worden: het is een pipe of een apparaat, geen gewoon bestand; de instellingen erin worden overgeslagen</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>kan niet gelezen worden: met meer dan %1 MB is het te groot voor een instellingenbestand; de instellingen erin worden overgeslagen</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>kan niet gelezen worden: het is een koppeling naar een bestand dat niet bestaat; de instellingen erin worden overgeslagen</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>kan niet gelezen worden (%1); de instellingen erin worden overgeslagen</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 is meer dan eens ingesteld</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>de waarde is langer dan %1 tekens</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>en nog %n probleem zoals deze</numerusform>
            <numerusform>en nog %n problemen zoals deze</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>De instellingen konden niet naar %1 geschreven worden: het is geen gewoon instellingenbestand. De wijziging geldt tot het programma afgesloten wordt.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Laat bij elk gereedschap een geluid horen terwijl het tekent</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Niet beschikbaar: het programma is zonder geluiden geïnstalleerd</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Niet beschikbaar: er is geen geluidsapparaat om op af te spelen</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Niet beschikbaar: er is geen spraakprogramma geïnstalleerd</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Niet beschikbaar: de spraakdienst is niet gestart</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Niet beschikbaar: er is geen geluidsapparaat om mee te spreken</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Zegt de naam van een gereedschap hardop als de aanwijzer erop blijft staan</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Er is geen stem voor %1 geïnstalleerd: de namen worden voorgelezen door de stem die er is</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Niet beschikbaar: de spraakdienst heeft geen stemmen geïnstalleerd</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokken</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Dikke strepen</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Dunne strepen</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Driehoeken</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Smileystempel</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Sterstempel</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Hartjesstempel</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spuitbus</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Regenboogringen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Hoepels</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Tekening openen</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Tekening uit het boek</translation>
    </message>
</context>
</TS>
