<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Oor QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>deur die %1-span</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Kopiereg © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw is gratis om tuis en by die skool te gebruik. Jy mag dit kopieer en met familie, vriende en klasmaats deel, solank dit volledig en onveranderd bly en niemand daarvoor hoef te betaal nie. Dit kom sonder enige waarborg.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Vir nog wonderlike opvoedkundige produkte, besoek:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>maak die maker se webblad oop</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Weergawe %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>die maker se webadres</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Kon nie aan die webwerf koppel nie.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>bewegende prente kan nie hier gemaak word nie (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>die WebP-deel pas nie by hierdie program nie</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>die bewegende prent kon nie begin word nie</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>&apos;n raam pas nie in die bewegende prent nie</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>&apos;n raam kon nie bygevoeg word nie (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>die bewegende prent kon nie klaargemaak word nie</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Prenteboek</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Prente kan nie op hierdie rekenaar gehou word nie: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Nog geen prente nie. Alles wat jy teken, word vanself hier gehou.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Kies &apos;n prent om dit terug te bring.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Gehoude prente</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(beskadig: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Tel, plus en minus met vriendelike sterre wat die naghemel verlig!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Vir ouderdomme 4 tot 8</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Stapel helderkleurige blokke, spel jou eerste woorde en hoor elke letter hardop.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Vir ouderdomme 3 tot 6</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Speel die reënboogklavier, maak jou eie liedjies en speel dit vir die hele gesin.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Vlieg jou vuurpyl van planeet tot planeet en ontdek wonderlike dinge oor die ruimte.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Vir ouderdomme 6 tot 10. Daar trek ons!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>&apos;n Sterrige naghemel</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Nog pret van %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Sien hulle almal by %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Prent van %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>rooi</translation>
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
        <translation>siaan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blou</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pers</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>bleek</translation>
    </message>
    <message>
        <source>light</source>
        <translation>lig</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>helder</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>sterk</translation>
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
        <translation>baie liggrys</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>liggrys</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grys</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>donkergrys</translation>
    </message>
    <message>
        <source>black</source>
        <translation>swart</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Basiese kleure</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Eie kleure</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>eie kleur %1, wit</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Basiese kleure:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Eie kleure:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Die prent is onvolledig: die lêer eindig te vroeg.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Die prent is beskadig (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Die prent is heeltemal te groot (%1 x %2 piksels).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>geen JPEG-begin nie</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>dit bevat geen prent nie</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>&apos;n verkeerde segmentlengte</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Die prent is beskadig of gemaak om die program te laat vashaak: dit het meer as %1 skanderings.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>&apos;n verkeerde kop</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>&apos;n verkeerde stuklengte</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>geen kop eerste nie</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>die beelddata is korrup</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Die prent is beskadig of gemaak om die program te laat vashaak: die beelddata pak uit tot baie meer as wat die prent nodig het.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Die prent is onvolledig: &apos;n deel van die beelddata ontbreek.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>&apos;n onbekende blok</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>&apos;n onbekende soort lêer</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Die lees is gestop.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Die oopmaak is gestop voordat die prent gelees is.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Dit het te lank geneem om die prent te lees (meer as %1 sekondes): dit is dalk beskadig of gemaak om die program te laat vashaak.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Hierdie lêer is nie &apos;n prent wat hierdie program kan lees nie: dit lees PNG-, JPEG-, BMP- en GIF-prente.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Die lêer kan nie gelees word nie (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Die prent is beskadig of onvolledig (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; bestaan reeds.
Wil jy dit vervang?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Die prent kon nie gestoor word nie.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Die prent kon nie oopgemaak word nie.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>&apos;n Naam sonder &apos;n uitgang</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 is nie &apos;n soort prent wat hierdie program skryf nie. Prente word as PNG (.png), JPEG (.jpg) of BMP (.bmp) gestoor: eindig die naam met een hiervan.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Daar is geen prent om te stoor nie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; is &apos;n vouer.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Die vouer &quot;%1&quot; bestaan nie.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Kon nie &quot;%1&quot; skryf nie: %2. Niks op die skyf is verander nie.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>daar is geen tuisvouer om hulle in te hou nie (HOME is nie gestel nie)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>daar is geen tuisvouer om hulle in te hou nie (HOME is &quot;%1&quot;, nie &apos;n volle pad nie)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>die vouer %1 kan nie geskep word nie</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>geen vrye naam is gevind nie</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die lêer kon nie geskryf word nie</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>daar kan nie na die vouer %1 geskryf word nie (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>die prent kon nie geskryf word nie (dit kon nie saamgepers word nie)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>die prent kon nie geskryf word nie (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>dit is nie &apos;n hele prent nie</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die lêer is leeg</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Net die prentevouers kan hier gebruik word.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Tik asseblief &apos;n naam vir die lêer.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>&apos;n Naam kan nie %1 bevat nie. Gebruik letters en syfers.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>&apos;n Naam kan nie / of \\ bevat nie. Tik net &apos;n naam en kies die vouer in die lys.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>&apos;n Naam kan nie net uit punte en spasies bestaan nie. Gebruik letters en syfers.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Maak prent oop</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Stoor prent</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Prente (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle lêers (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-prent (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-prent (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP-prent (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Die lêer is te groot om &apos;n prent te wees wat hierdie program kan wys (meer as %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Daar is geen lêer &quot;%1&quot; nie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; is &apos;n skakel, nie &apos;n prent nie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; is nie &apos;n lêer nie, maar &apos;n toestel of &apos;n pyp, wat nooit &apos;n prent bevat nie.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Besig om &quot;%1&quot; oop te maak…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Besig om prent oop te maak</translation>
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
        <translation>Vra &apos;n grootmens</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>&apos;n Grootmens is nodig %1.
Werk dit uit, tik die antwoord en druk dan OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Die antwoord</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Dis nie die antwoord nie. Hier is &apos;n nuwe vraag.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 maal %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>om die program te verlaat</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Om die program te verlaat is op hierdie rekenaar afgeskakel.
Gestel deur jou administrateur.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Om die program te verlaat is op hierdie rekenaar afgeskakel.
&apos;n Grootmens kan dit verander in Wysig &gt; Voorkeure…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>om die voorkeure te verander</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Met hierdie limiet hou die Prenteboek minder prente: %n prent, die oudste, sal vir altyd verwyder word. Verwyder dit?</numerusform>
            <numerusform>Met hierdie limiet hou die Prenteboek minder prente: die %n oudstes sal vir altyd verwyder word. Verwyder hulle?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>om prente uit die Prenteboek te verwyder</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Die volgende prent kan oor %n sekonde gedruk word.</numerusform>
            <numerusform>Die volgende prent kan oor %n sekondes gedruk word.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Sommige instellings kon nie gelees word nie en is weggelaat: Wysig &gt; Voorkeure… sê watter.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Kwas neer</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Kwas op</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Lêer</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Maak prent oop…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Stoor prent…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Prenteboek…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlaat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Wysig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ontdoen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Herdoen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeure…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Oor hierdie program</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Sê die name van die gereedskap</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Ontdoen %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Herdoen %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Klanke</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Agtergrond: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>vee die prent uit in hierdie kleur</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>ligpienk</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>ligperske</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>liggeel</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>liggroen</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ligsiaan</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>ligblou</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>ligmagenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rooi</translation>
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
        <translation>donkerblou</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>pers</translation>
    </message>
    <message>
        <source>black</source>
        <translation>swart</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Borrels</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>teken borrels waar jy sleep</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokke</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>teken blokke waar jy sleep</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Dik lyne</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>teken bondels dik lyne waar jy sleep</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Dun lyne</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>teken bondels dun lyne waar jy sleep</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Driehoeke</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>teken driehoeke waar jy sleep</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spuit</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>spuit kolletjies waar jy sleep</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Reënboogringe</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>teken reënboogringe waar jy sleep</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Uitveër</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>vee uit waar jy sleep</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Penkleur…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>kies &apos;n kleur en teken dan met die pen</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Hoepels</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>teken hoepels waar jy sleep</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smiley-stempel</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>stempel smileys waar jy klik</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Sterstempel</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>stempel sterre waar jy klik</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Hartstempel</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>stempel harte waar jy klik</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vee uit</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>vee die prent uit</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>maak wat jy teken groter of kleiner</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>VERLAAT</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>maak die program toe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedskap</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Tekenblad</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Grootte= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Kies &apos;n kleur…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Die pyltjiesleutels skuif die kruisie, Shift en &apos;n pyltjie een pixel; Spasie druk die kwas neer en lig dit weer op.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Vee</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>UIT</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Kyk</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Kyk hoe die gekose prent weer geteken word, net soos dit geteken is</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Gestel deur u administrateur</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Borrels</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokke</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Dik lyne</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Dun lyne</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Driehoeke</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Hoepels</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spuit</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Reënboogringe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Uitveër</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smiley-stempel</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Sterstempel</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Hartstempel</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Gestel deur u administrateur, maar die waarde kon nie gelees word nie: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Net hierdie keer</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>U keuse</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>U keuse; &apos;n ander waarde kon nie gelees word nie: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Gestel vir hierdie rekenaar</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Gestel vir hierdie rekenaar; u keuse kon nie gelees word nie: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Verstek</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Verstek; die gestelde waarde kon nie gelees word nie: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeure</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Veranderinge werk dadelik en word vir volgende keer gehou.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Sommige instellings kon nie gelees word nie en word weggelaat:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Die program verlaat</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>VERLAAT, Lêer &gt; Verlaat en die toemaakknoppie:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Verlaat dadelik</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Vra eers &apos;n grootmens</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Moenie verlaat nie</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Laat die skakel in die Oor-venster die webblaaier oopmaak (net solank verlaat toegelaat word)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Druk en lêers</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Laat druk toe</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Laat stoor en oopmaak van prentlêers toe</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekondes tussen twee drukke:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekondes tussen twee drukke</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Vouer vir gestoorde prente:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Vouer vir gestoorde prente</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Prente, die gewone vouer</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Kies die vouer vir gestoorde prente</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Gebruik die gewone vouer vir gestoorde prente</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Vouer vir gestoorde animasies:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Vouer vir gestoorde animasies</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Die vouer vir gestoorde prente</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Kies die vouer vir gestoorde animasies</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Gebruik die vouer vir gestoorde prente ook vir animasies</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Laat die lêervensters buite hierdie vouers gaan</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skerm</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Vul die hele skerm, sonder titelbalk</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Op volskerm, keer dat die werkskerm se eie sleutels dit verlaat</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Prente wat vanself gehou word</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Hou elke prent outomaties</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Prente in die Prenteboek, hoogstens:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Prente in die Prenteboek, hoogstens</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Ruimte vir die Prenteboek, hoogstens:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Ruimte vir die Prenteboek, hoogstens</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>By die begin</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Tekengrootte:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Tekengrootte by die begin</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Kwas:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Kwas by die begin</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Taal en spraak</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Die werkskerm se taal</translation>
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
        <translation>&apos;n Nuwe taal wys vanaf die volgende keer dat die program begin.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Sê die name van die gereedskap hardop (Hulp &gt; Sê die name van die gereedskap)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kies…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Gewone vouer</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Speel die gereedskap se klanke (Hulp &gt; Klanke)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Ander maniere om te teken</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Klewerige klikke: een klik sit die kwas neer, die volgende lig dit op</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>&apos;n Tabletpen teken dunner as dit liggies gedruk word</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Een skakelaar: lig die kontroles een na die ander op; Spasie of Enter kies</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Elke kontrole brand vir:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Elke kontrole brand vir</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Op die tekenblad (Tab of F6 om daar te kom) skuif die pyltjiesleutels &apos;n kruisie en Spasie sit die kwas neer en lig dit weer op.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Groter kontroles:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Groter kontroles</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Druk is nie op hierdie rekenaar beskikbaar nie.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Die drukker kon nie oopgemaak word nie.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Die prent kon nie vir die drukker gereed gemaak word nie.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Daar is geen verstekdrukker nie. Kies een in die stelsel se drukkerinstellings en probeer weer.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Die drukker &quot;%1&quot; het gestop of meld &apos;n fout.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Daar is nie plek om die prent vir druk voor te berei nie.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Die drukker het nie die prent aanvaar nie.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Druk hierdie prent?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Hierdie prent is na die drukker gestuur.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Die prent kon nie gedruk word nie.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Helder, eenvoudige tekenwerk vir kinders</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>die opname vra &apos;n tekenblad van %1 × %2 piksels, groter as die grootste skerm wat hierdie program ondersteun (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>die opname vra tekengrootte %1; hierdie program teken groottes van %2 tot %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>die opname is heeltemal te lank om van &apos;n tekening te wees</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>die opname is beskadig (&apos;n prent daarin kan nie gelees word nie)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>dit is nie &apos;n tekening se opname nie</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>die opname is te kort afgesny</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>die opname is deur &apos;n nuwer weergawe van hierdie program gemaak (formaat %1; hierdie een lees formaat %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>die opname is in &apos;n ou formaat (%1) wat hierdie weergawe nie meer lees nie</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>die opname is beskadig (sy kop maak geen sin nie)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>die opname is beskadig (daar is meer in die lêer as wat dit sê)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>die opname is beskadig (sy kontrolesom klop nie)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>die opname is beskadig (&apos;n gebeurtenis maak geen sin nie)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>die opname is beskadig (daar is meer in as wat dit sê)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>die opname is beskadig (dit verwys na &apos;n prent wat dit nie bevat nie)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>sy opname ontbreek</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>die opname is heeltemal te groot om van &apos;n tekening te wees</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>sy opname is nie &apos;n gewone lêer nie</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>sy opname behoort aan &apos;n vroeëre tekening</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Stoor animasie</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Bewegende prent (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Hierdie prent kan nie weer gekyk word nie: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Kyk weer</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Die tekening, weer geteken</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Hoe ver die tekening gevorder het</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pouse</translation>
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
        <translation>&amp;Stoor animasie…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Maak toe</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Weer</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Gaan voort</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Tekening %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Die bewegende prent kon nie gestoor word nie: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Besig om die bewegende prent te maak…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Teen die spoed waarteen dit geteken is</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln keer so vinnig</numerusform>
            <numerusform>%Ln keer so vinnig</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>kan nie gelees word nie: dit is &apos;n vouer, nie &apos;n instellingslêer nie; sy instellings word weggelaat</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>kan nie gelees word nie: dit is &apos;n pyp of &apos;n toestel, nie &apos;n gewone lêer nie; sy instellings word weggelaat</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>kan nie gelees word nie: met meer as %1 MB is dit te groot vir &apos;n instellingslêer; sy instellings word weggelaat</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>kan nie gelees word nie: dit is &apos;n skakel na &apos;n lêer wat nie daar is nie; sy instellings word weggelaat</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>kan nie gelees word nie (%1); sy instellings word weggelaat</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>kan nie &quot;%1&quot; sluit nie: daar is nie so &apos;n sleutel nie</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>onbekende sleutel &quot;%1&quot; weggelaat</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 is meer as een keer gestel</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>die waarde is langer as %1 karakters</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; weggelaat</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>en nog %n soos hierdie</numerusform>
            <numerusform>en nog %n soos hierdie</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; is nie een van %2 nie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; is nie true of false nie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; is nie &apos;n heelgetal van %2 tot %3 nie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; is nie &apos;n volle pad nie</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>die vouer &quot;%1&quot; bestaan nie</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>daar kan nie na die vouer &quot;%1&quot; geskryf word nie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; is nie &apos;n taalkode soos de of pt_BR nie</translation>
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
        <translation>opdragreël: %1: %2; weggelaat</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Daar is geen instelling met die naam &quot;%1&quot; nie.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Gestel deur u administrateur</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Daar is geen tuisvouer om instellings in te hou nie.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Die instellings kon nie na %1 geskryf word nie: dit is nie &apos;n gewone instellingslêer nie. Die verandering geld totdat die program toemaak.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Die instellings kon nie na %1 geskryf word nie.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Speel &apos;n klank vir elke stuk gereedskap terwyl dit teken</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nie beskikbaar nie: die program is sonder sy klanke geïnstalleer</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nie beskikbaar nie: daar is geen klanktoestel om op te speel nie</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Nie beskikbaar nie: geen spraakenjin is geïnstalleer nie</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Nie beskikbaar nie: die spraakdiens het nie begin nie</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Nie beskikbaar nie: daar is geen klanktoestel om mee te praat nie</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Sê &apos;n stuk gereedskap se naam hardop wanneer die wyser daarop rus</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Geen stem vir %1 is geïnstalleer nie: die name word gelees deur die stem wat daar is</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Nie beskikbaar nie: die spraakdiens het geen stemme geïnstalleer nie</translation>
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
        <translation>Borrels</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blokke</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Dik lyne</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Dun lyne</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Driehoeke</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Hoepels</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spuit</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Reënboogringe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Uitveër</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Smiley-stempel</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Sterstempel</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Hartstempel</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekening</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Agtergrondkleur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vee uit</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Maak prent oop</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Prent uit die boek</translation>
    </message>
</context>
</TS>
