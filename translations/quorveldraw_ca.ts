<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Quant al QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>per l&apos;equip de %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Drets d&apos;autor © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>El QuorvelDraw és gratuït per fer-lo servir a casa i a l&apos;escola. El pots copiar i compartir amb la família, els amics i els companys de classe, sempre que quedi complet i sense canvis i que no es cobri res a ningú per ell. No té cap mena de garantia.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Per a més productes educatius fantàstics, visita:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>obre la pàgina web del creador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versió %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>l&apos;adreça web del creador</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>No s&apos;ha pogut connectar amb el lloc web.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>aquí no es poden fer imatges animades (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>la part de WebP no coincideix amb aquest programa</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>no s&apos;ha pogut començar la imatge animada</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>un fotograma no encaixa en la imatge animada</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>no s&apos;ha pogut afegir un fotograma (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>no s&apos;ha pogut acabar la imatge animada</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Llibre de dibuixos</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>No es poden guardar dibuixos en aquest ordinador: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Encara no hi ha dibuixos. Tot el que dibuixes es guarda aquí tot sol.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Tria un dibuix per recuperar-lo.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Dibuixos guardats</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(malmès: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Compta, suma i resta amb estrelles simpàtiques que il·luminen el cel de nit!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>De 4 a 8 anys</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Apila blocs de colors, escriu les teves primeres paraules i escolta cada lletra en veu alta.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>De 3 a 6 anys</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Toca el piano de l&apos;arc iris, inventa les teves cançons i toca-les per a tota la família.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Vola amb el teu coet de planeta en planeta i descobreix coses increïbles de l&apos;espai.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>De 6 a 10 anys. Enlairem-nos!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Un cel de nit estrellat</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Més diversió de %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Mira&apos;ls tots a %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Dibuix de %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>vermell</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>taronja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>groc</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verd</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>pàl·lid</translation>
    </message>
    <message>
        <source>light</source>
        <translation>clar</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>viu</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>intens</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>fosc</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>profund</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>gris molt clar</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clar</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris fosc</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negre</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Colors bàsics</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Colors personalitzats</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>color personalitzat %1, blanc</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colors &amp;bàsics:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Colors &amp;personalitzats:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>El dibuix no està complet: el fitxer s&apos;acaba massa aviat.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>El dibuix està malmès (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>El dibuix és massa gran (%1 x %2 píxels).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>no hi ha inici de JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>no conté cap dibuix</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>una longitud de segment incorrecta</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>El dibuix està malmès o fet per encallar el programa: té més de %1 passades.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>una capçalera incorrecta</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>una longitud de bloc incorrecta</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>no comença amb la capçalera</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>les dades de la imatge estan malmeses</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>El dibuix està malmès o fet per encallar el programa: les dades de la imatge, un cop descomprimides, ocupen molt més del que el dibuix necessita.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>El dibuix no està complet: falta una part de les dades de la imatge.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>un bloc desconegut</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>un tipus de fitxer desconegut</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>S&apos;ha aturat la lectura.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>S&apos;ha aturat l&apos;obertura abans de llegir el dibuix.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>La lectura del dibuix ha trigat massa (més de %1 segons): pot estar malmès o fet per encallar el programa.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Aquest fitxer no és un dibuix que aquest programa pugui llegir: llegeix dibuixos PNG, JPEG, BMP i GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>No es pot llegir el fitxer (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>El dibuix està malmès o incomplet (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» ja existeix.
Vols substituir-lo?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>No s&apos;ha pogut desar el dibuix.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>No s&apos;ha pogut obrir el dibuix.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Un nom sense extensió</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 no és un tipus de dibuix que aquest programa escrigui. Els dibuixos es desen com a PNG (.png), JPEG (.jpg) o BMP (.bmp): acaba el nom amb un d&apos;aquests.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hi ha cap dibuix per desar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» és una carpeta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existeix.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>No s&apos;ha pogut escriure «%1»: %2. No s&apos;ha canviat res al disc.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>no hi ha cap carpeta personal per guardar-los (HOME no està definit)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>no hi ha cap carpeta personal per guardar-los (HOME és «%1», no un camí complet)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no es pot crear la carpeta %1</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>no s&apos;ha trobat cap nom lliure</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no s&apos;ha pogut escriure el fitxer</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>no es pot escriure a la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>no s&apos;ha pogut escriure el dibuix (no s&apos;ha pogut comprimir)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>no s&apos;ha pogut escriure el dibuix (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>no és un dibuix sencer</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el fitxer és buit</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Aquí només es poden fer servir les carpetes de dibuixos.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Escriu un nom per al fitxer.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Un nom no pot contenir %1. Fes servir lletres i números.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Un nom no pot contenir / ni \\. Escriu només un nom i tria la carpeta a la llista.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Un nom no pot ser només punts i espais. Fes servir lletres i números.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Obre un dibuix</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Desa el dibuix</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Dibuixos (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Dibuix PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Dibuix JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Dibuix BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>El fitxer és massa gran per ser un dibuix que aquest programa pugui mostrar (més de %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>No hi ha cap fitxer «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» és un enllaç, no un dibuix.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» no és un fitxer sinó un dispositiu o un conducte, que mai no conté cap dibuix.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>S&apos;està obrint «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>S&apos;està obrint el dibuix</translation>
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
        <translation>Pregunta a un adult</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Cal un adult %1.
Resol això, escriu la resposta i després prem D&apos;acord:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>La resposta</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Aquesta no és la resposta. Aquí tens una pregunta nova.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 per %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>per sortir del programa</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>En aquest ordinador no es pot sortir del programa.
Ho ha establert el teu administrador.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>En aquest ordinador no es pot sortir del programa.
Un adult ho pot canviar a Edita &gt; Preferències…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>per canviar les preferències</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Amb aquest límit el llibre de dibuixos en guarda menys: se suprimirà per sempre %n dibuix, el més antic. Vols suprimir-lo?</numerusform>
            <numerusform>Amb aquest límit el llibre de dibuixos en guarda menys: se suprimiran per sempre els %n més antics. Vols suprimir-los?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>per suprimir dibuixos del llibre de dibuixos</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>El dibuix següent es podrà imprimir d&apos;aquí a %n segon.</numerusform>
            <numerusform>El dibuix següent es podrà imprimir d&apos;aquí a %n segons.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>No s&apos;han pogut llegir alguns paràmetres i s&apos;han omès: Edita &gt; Preferències… indica quins.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pinzell avall</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pinzell amunt</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Obre un dibuix…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Desa el dibuix…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Llibre de dibuixos…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfés</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refés</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferències…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Quant a aquest programa</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Digues el nom de les eines</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Desfés %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Refés %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Sons</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Fons: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>esborra el dibuix amb aquest color</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa clar</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>préssec clar</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>groc clar</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verd clar</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian clar</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>blau clar</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta clar</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermell</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>taronja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>groc</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verd</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blau fosc</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negre</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bombolles</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>dibuixa bombolles per on arrossegues</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>dibuixa blocs per on arrossegues</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Línies gruixudes</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>dibuixa esclats de línies gruixudes per on arrossegues</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Línies fines</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>dibuixa esclats de línies fines per on arrossegues</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>dibuixa triangles per on arrossegues</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Esprai</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>ruixa punts per on arrossegues</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Anells d&apos;arc iris</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>dibuixa anells d&apos;arc iris per on arrossegues</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>esborra per on arrossegues</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Color del llapis…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>tria un color i després dibuixa amb el llapis</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cèrcols</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>dibuixa cèrcols per on arrossegues</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Segell de somriure</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>estampa somriures on fas clic</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Segell d&apos;estrella</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>estampa estrelles on fas clic</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Segell de cor</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>estampa cors on fas clic</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Mida del traç</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>esborra el dibuix</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>fa més gran o més petit el que dibuixes</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SURT</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>tanca el programa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eines</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Llenç de dibuix</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Mida= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Tria un color…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Mida del traç</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Les tecles de fletxa mouen la creu, Maj i una fletxa, un píxel; l&apos;espai abaixa el pinzell i el torna a aixecar.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>SURT</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Mira</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Mira com es torna a dibuixar el dibuix triat, tal com es va dibuixar</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Establert pel teu administrador</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Llapis</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bombolles</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Línies gruixudes</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Línies fines</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cèrcols</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Esprai</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Anells d&apos;arc iris</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Segell de somriure</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Segell d&apos;estrella</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Segell de cor</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Establert pel teu administrador, però no s&apos;ha pogut llegir el valor: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Només aquesta vegada</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>La teva elecció</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>La teva elecció; no s&apos;ha pogut llegir un altre valor: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Establert per a aquest ordinador</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Establert per a aquest ordinador; no s&apos;ha pogut llegir la teva elecció: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Per defecte</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Per defecte; no s&apos;ha pogut llegir el valor establert: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferències</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Els canvis s&apos;apliquen de seguida i es guarden per a la propera vegada.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>No s&apos;han pogut llegir alguns paràmetres i s&apos;ometen:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Sortir del programa</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>SURT, Fitxer &gt; Surt i el botó de tancar:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Surt de seguida</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Pregunta primer a un adult</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>No surtis</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Permet que l&apos;enllaç de la finestra Quant a obri el navegador web (només mentre es pugui sortir)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Impressió i fitxers</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Permet imprimir</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Permet desar i obrir fitxers de dibuix</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Segons entre dues impressions:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Segons entre dues impressions</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Carpeta per als dibuixos desats:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Carpeta per als dibuixos desats</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Imatges, la carpeta habitual</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Tria la carpeta per als dibuixos desats</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Fes servir la carpeta habitual per als dibuixos desats</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Carpeta per a les animacions desades:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Carpeta per a les animacions desades</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>La carpeta dels dibuixos desats</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Tria la carpeta per a les animacions desades</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Fes servir la carpeta dels dibuixos desats també per a les animacions</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Permet que les finestres de fitxers surtin d&apos;aquestes carpetes</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Omple tota la pantalla, sense barra de títol</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>A pantalla completa, impedeix que les tecles pròpies de l&apos;escriptori en facin sortir</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Dibuixos guardats automàticament</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Guarda cada dibuix automàticament</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Dibuixos al llibre de dibuixos, com a màxim:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Dibuixos al llibre de dibuixos, com a màxim</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Espai per al llibre de dibuixos, com a màxim:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Espai per al llibre de dibuixos, com a màxim</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>En començar</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Mida del traç:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Mida del traç en començar</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pinzell:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pinzell en començar</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Idioma i veu</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>L&apos;idioma de l&apos;escriptori</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Un idioma nou es mostra a partir de la propera vegada que s&apos;obri.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Digues en veu alta el nom de les eines (Ajuda &gt; Digues el nom de les eines)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Tria…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Carpeta habitual</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Reprodueix els sons de les eines (Ajuda &gt; Sons)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Altres maneres de dibuixar</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Clics enganxosos: un clic abaixa el pinzell i el següent l&apos;aixeca</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Un llapis de tauleta dibuixa més prim si es prem suaument</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Un commutador: els controls s&apos;il·luminen l&apos;un darrere l&apos;altre; l&apos;espai o Retorn tria</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Cada control s&apos;il·lumina durant:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Cada control s&apos;il·lumina durant</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Al llenç (Tab o F6 per arribar-hi) les tecles de fletxa mouen una creu i l&apos;espai abaixa el pinzell i l&apos;aixeca.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Controls més grans:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Controls més grans</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>En aquest ordinador no es pot imprimir.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>No s&apos;ha pogut obrir la impressora.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>No s&apos;ha pogut preparar el dibuix per a la impressora.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>No hi ha cap impressora per defecte. Tria&apos;n una a la configuració d&apos;impressores del sistema i torna-ho a provar.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>La impressora «%1» està aturada o indica un error.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>No hi ha espai per preparar el dibuix per imprimir-lo.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>La impressora no ha acceptat el dibuix.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Vols imprimir aquest dibuix?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>S&apos;ha enviat aquest dibuix a la impressora.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>No s&apos;ha pogut imprimir el dibuix.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Dibuix senzill i ple de color per a nens i nenes</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>l&apos;enregistrament demana un llenç de %1 × %2 píxels, més gran que la pantalla més gran que admet aquest programa (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>l&apos;enregistrament demana una mida de traç de %1; aquest programa dibuixa mides de %2 a %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>l&apos;enregistrament és massa llarg per ser d&apos;un dibuix</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>l&apos;enregistrament està malmès (no es pot llegir una imatge que conté)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>no és l&apos;enregistrament d&apos;un dibuix</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>l&apos;enregistrament s&apos;acaba abans d&apos;hora</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>l&apos;enregistrament el va fer una versió més nova d&apos;aquest programa (format %1; aquesta llegeix el format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>l&apos;enregistrament té un format antic (%1) que aquesta versió ja no llegeix</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>l&apos;enregistrament està malmès (la capçalera no té sentit)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>l&apos;enregistrament està malmès (al fitxer hi ha més del que diu)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>l&apos;enregistrament està malmès (la suma de control no coincideix)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>l&apos;enregistrament està malmès (un esdeveniment no té sentit)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>l&apos;enregistrament està malmès (conté més del que diu)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>l&apos;enregistrament està malmès (fa referència a una imatge que no conté)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>falta el seu enregistrament</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>l&apos;enregistrament és massa gran per ser d&apos;un dibuix</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>el seu enregistrament no és un fitxer normal</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>el seu enregistrament és d&apos;un dibuix anterior</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Desa l&apos;animació</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Imatge animada (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Aquest dibuix no es pot tornar a veure: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Torna-ho a veure</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>El dibuix, dibuixat de nou</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Fins on ha arribat el dibuix</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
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
        <translation>&amp;Desa l&apos;animació…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Un altre cop</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Dibuix %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>No s&apos;ha pogut desar la imatge animada: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>S&apos;està fent la imatge animada…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>A la velocitat amb què es va dibuixar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln vegada més ràpid</numerusform>
            <numerusform>%Ln vegades més ràpid</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>no es pot llegir: és una carpeta, no un fitxer de configuració; se n&apos;ometen els paràmetres</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>no es pot llegir: és un conducte o un dispositiu, no un fitxer normal; se n&apos;ometen els paràmetres</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>no es pot llegir: amb més de %1 MB és massa gran per ser un fitxer de configuració; se n&apos;ometen els paràmetres</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>no es pot llegir: és un enllaç a un fitxer que no existeix; se n&apos;ometen els paràmetres</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>no es pot llegir (%1); se n&apos;ometen els paràmetres</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>no es pot bloquejar «%1»: no existeix aquesta clau</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>s&apos;ha omès la clau desconeguda «%1»</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 s&apos;ha establert més d&apos;una vegada</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>el valor té més de %1 caràcters</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; s&apos;ha omès</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>i %n més com aquest</numerusform>
            <numerusform>i %n més com aquests</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» no és cap de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» no és ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» no és un nombre enter de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» no és un camí complet</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>la carpeta «%1» no existeix</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>no es pot escriure a la carpeta «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» no és un codi d&apos;idioma com ara de o pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>tipus de clau desconegut</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clau desconeguda</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>línia d&apos;ordres: %1: %2; s&apos;ha omès</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>No hi ha cap paràmetre anomenat «%1».</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Establert pel teu administrador</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>No hi ha cap carpeta personal on guardar la configuració.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>No s&apos;ha pogut escriure la configuració a %1: no és un fitxer de configuració normal. El canvi es manté fins que es tanqui el programa.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>No s&apos;ha pogut escriure la configuració a %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Fa un so per a cada eina mentre dibuixa</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>No disponible: el programa s&apos;ha instal·lat sense els sons</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>No disponible: no hi ha cap dispositiu de so per reproduir-los</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>No disponible: no hi ha cap motor de veu instal·lat</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>No disponible: el servei de veu no s&apos;ha iniciat</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>No disponible: no hi ha cap dispositiu de so per parlar</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Diu en veu alta el nom d&apos;una eina quan el punter s&apos;hi atura</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>No hi ha cap veu instal·lada per a %1: els noms els llegeix la veu que hi ha</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>No disponible: el servei de veu no té cap veu instal·lada</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Llapis</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bombolles</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocs</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Línies gruixudes</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Línies fines</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cèrcols</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Esprai</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Anells d&apos;arc iris</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Segell de somriure</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Segell d&apos;estrella</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Segell de cor</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dibuix</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Color de fons</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Obre un dibuix</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Dibuix del llibre</translation>
    </message>
</context>
</TS>
