<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Despre QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>de echipa %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw se poate folosi gratuit acasă și la școală. Îl puteți copia și da familiei, prietenilor și colegilor de clasă, atâta timp cât rămâne complet și neschimbat și nimeni nu cere bani pentru el. Vine fără niciun fel de garanție.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Pentru alte programe educative grozave, vizitați:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>deschide pagina web a autorului</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>adresa web a autorului</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Nu se poate face legătura cu site-ul.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>aici nu se pot face imagini în mișcare (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>biblioteca pentru imagini în mișcare nu se potrivește cu acest program</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>imaginea în mișcare nu a putut fi începută</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>un cadru nu se potrivește în imaginea în mișcare</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>un cadru nu a putut fi adăugat (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>imaginea în mișcare nu a putut fi terminată</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Cartea cu desene</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Desenele nu pot fi păstrate pe acest calculator: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Încă nu sunt desene. Tot ce desenezi se păstrează aici singur.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Alege un desen ca să-l aduci înapoi.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Desene păstrate</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(deteriorat: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Numără, adună și scade cu stele prietenoase care luminează cerul nopții!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Pentru vârste între 4 și 8 ani</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Clădește cuburi colorate, scrie primele cuvinte și auzi fiecare literă cu voce tare.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Pentru vârste între 3 și 6 ani</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Cântă la pianul curcubeu, inventează-ți cântecele și cântă-le pentru toată familia.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Zboară cu racheta de la o planetă la alta și află lucruri uimitoare despre spațiu.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Pentru vârste între 6 și 10 ani. Decolăm!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Un cer înstelat de noapte</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Și mai multă distracție de la %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Vezi-le pe toate la %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagine din %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>roșu</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>portocaliu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>galben</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>turcoaz</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>albastru</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mov</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>pal</translation>
    </message>
    <message>
        <source>light</source>
        <translation>deschis</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>aprins</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>intens</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>închis</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>profund</translation>
    </message>
    <message>
        <source>white</source>
        <translation>alb</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>gri foarte deschis</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gri deschis</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gri</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gri închis</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negru</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Culori de bază</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Culori personalizate</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>culoare personalizată %1, alb</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Culori de &amp;bază:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Culori &amp;personalizate:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Imaginea este incompletă: fișierul se termină prea devreme.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Imaginea este deteriorată (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Imaginea este mult prea mare (%1 x %2 pixeli).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>lipsește începutul JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>nu conține nicio imagine</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>lungime greșită a unui segment</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Imaginea este deteriorată sau făcută să blocheze programul: are mai mult de %1 treceri.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>antet greșit</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>lungime greșită a unui bloc</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>antetul nu este primul</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>datele imaginii sunt stricate</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Imaginea este deteriorată sau făcută să blocheze programul: datele ei se despachetează în mult mai mult decât are nevoie imaginea.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Imaginea este incompletă: lipsește o parte din datele ei.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>bloc necunoscut</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>tip de fișier necunoscut</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Citirea a fost oprită.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Deschiderea a fost oprită înainte ca imaginea să fie citită.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Citirea imaginii a durat prea mult (peste %1 secunde): poate fi deteriorată sau făcută să blocheze programul.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Acest fișier nu este o imagine pe care programul o poate citi: citește imagini PNG, JPEG, BMP și GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Fișierul nu poate fi citit (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Imaginea este deteriorată sau incompletă (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1” există deja.
Doriți să-l înlocuiți?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Desenul nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Desenul nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Nume fără extensie</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 nu este un tip de imagine pe care îl scrie acest program. Desenele se salvează ca PNG (.png), JPEG (.jpg) sau BMP (.bmp): terminați numele cu una dintre acestea.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Nu există niciun desen de salvat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1” este un dosar.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Dosarul „%1” nu există.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Scrierea „%1” a eșuat: %2. Nu s-a schimbat nimic pe disc.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>nu există un dosar personal în care să fie păstrate (HOME nu este setat)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>nu există un dosar personal în care să fie păstrate (HOME este „%1”, nu o cale completă)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>dosarul %1 nu poate fi creat</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>nu s-a găsit niciun nume liber</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>fișierul nu a putut fi scris</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>în dosarul %1 nu se poate scrie (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>desenul nu a putut fi scris (nu a putut fi comprimat)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>desenul nu a putut fi scris (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>nu este o imagine întreagă</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>fișierul este gol</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Aici se pot folosi doar dosarele cu desene.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Vă rugăm să scrieți un nume pentru fișier.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Un nume nu poate conține %1. Vă rugăm să folosiți litere și cifre.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Un nume nu poate conține / sau \. Vă rugăm să scrieți doar un nume și să alegeți dosarul din listă.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Un nume nu poate fi format doar din puncte și spații. Vă rugăm să folosiți litere și cifre.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Deschide desen</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvează desenul</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imagini (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagine PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Imagine JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Imagine BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Fișierul este prea mare pentru o imagine pe care acest program o poate afișa (peste %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Nu există fișierul „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1” este o legătură, nu o imagine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1” nu este un fișier, ci un dispozitiv sau o conductă, care nu conține niciodată o imagine.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Se deschide „%1”…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Se deschide desenul</translation>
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
        <translation>Cheamă un adult</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Este nevoie de un adult %1.
Faceți calculul, scrieți răspunsul, apoi apăsați OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Răspunsul</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Acesta nu este răspunsul. Iată o întrebare nouă.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 ori %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>pentru a ieși din program</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Ieșirea din program este oprită pe acest calculator.
Setat de administrator.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Ieșirea din program este oprită pe acest calculator.
Un adult poate schimba asta în Editare &gt; Preferințe…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>pentru a schimba preferințele</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Cu această limită, Cartea cu desene păstrează mai puține desene: %n desen, cel mai vechi, va fi șters definitiv. Îl ștergeți?</numerusform>
            <numerusform>Cu această limită, Cartea cu desene păstrează mai puține desene: cele mai vechi %n desene vor fi șterse definitiv. Le ștergeți?</numerusform>
            <numerusform>Cu această limită, Cartea cu desene păstrează mai puține desene: cele mai vechi %n de desene vor fi șterse definitiv. Le ștergeți?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>pentru a șterge desene din Cartea cu desene</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Următorul desen poate fi tipărit peste %n secundă.</numerusform>
            <numerusform>Următorul desen poate fi tipărit peste %n secunde.</numerusform>
            <numerusform>Următorul desen poate fi tipărit peste %n de secunde.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Unele setări nu au putut fi citite și au fost lăsate deoparte: Editare &gt; Preferințe… arată care.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pensula jos</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pensula sus</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Deschide desen…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salvează desenul…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Cartea cu desene…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărește</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferințe…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Despre program</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Spune numele uneltelor</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Anulează: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Refă: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Sunete</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Fundal: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>acoperă tot desenul cu această culoare</translation>
    </message>
    <message>
        <source>white</source>
        <translation>alb</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>roz deschis</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>piersică deschis</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>galben deschis</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde deschis</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>turcoaz deschis</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>albastru deschis</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta deschis</translation>
    </message>
    <message>
        <source>red</source>
        <translation>roșu</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>portocaliu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>galben</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>albastru închis</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mov</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negru</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bule</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>desenează bule pe unde tragi</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Cuburi</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>desenează cuburi pe unde tragi</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Linii groase</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>desenează mănunchiuri de linii groase pe unde tragi</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Linii subțiri</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>desenează mănunchiuri de linii subțiri pe unde tragi</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triunghiuri</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>desenează triunghiuri pe unde tragi</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>pulverizează puncte pe unde tragi</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Inele curcubeu</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>desenează inele curcubeu pe unde tragi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>șterge pe unde tragi</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Culoarea creionului…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>alege o culoare, apoi desenează cu creionul</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cercuri</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>desenează cercuri pe unde tragi</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Ștampilă zâmbet</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>ștampilează zâmbete unde dai clic</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Ștampilă stea</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>ștampilează stele unde dai clic</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Ștampilă inimă</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>ștampilează inimi unde dai clic</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Mărime</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>șterge tot desenul</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>face ce desenezi mai mare sau mai mic</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>IEȘIRE</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>închide programul</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Unelte</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Foaie de desen</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Mărime= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Alege o culoare…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Mărime</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Săgețile mută crucea, Shift și o săgeată – câte un pixel; tasta Spațiu apasă pensula pe foaie și o ridică iar.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>IEȘIRE</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Privește</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Vezi desenul ales cum se desenează din nou, așa cum a fost desenat</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Setat de administrator</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Creion</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bule</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Cuburi</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Linii groase</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Linii subțiri</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triunghiuri</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cercuri</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Inele curcubeu</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Ștampilă zâmbet</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Ștampilă stea</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Ștampilă inimă</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Setat de administrator, dar valoarea nu a putut fi citită: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Doar pentru această pornire</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Alegerea dvs.</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Alegerea dvs.; o altă valoare nu a putut fi citită: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Setat pentru acest calculator</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Setat pentru acest calculator; alegerea dvs. nu a putut fi citită: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Implicit</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Implicit; valoarea setată nu a putut fi citită: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferințe</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Modificările au efect imediat și sunt păstrate pentru data viitoare.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Unele setări nu au putut fi citite și sunt lăsate deoparte:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Ieșirea din program</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>IEȘIRE, Fișier &gt; Ieșire și butonul de închidere:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Ieșire imediată</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Întâi întreabă un adult</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Fără ieșire</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Legătura din fereastra „Despre” poate deschide navigatorul web (doar cât timp ieșirea este permisă)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Tipărire și fișiere</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Permite tipărirea</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Permite salvarea și deschiderea fișierelor cu desene</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Secunde între două tipăriri:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Secunde între două tipăriri</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Dosarul pentru desenele salvate:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Dosarul pentru desenele salvate</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Imagini, dosarul obișnuit</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Alegeți dosarul pentru desenele salvate</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Folosește dosarul obișnuit pentru desenele salvate</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Dosarul pentru animațiile salvate:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Dosarul pentru animațiile salvate</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Dosarul pentru desenele salvate</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Alegeți dosarul pentru animațiile salvate</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Folosește dosarul desenelor salvate și pentru animații</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Ferestrele de fișiere pot ieși în afara acestor dosare</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Umple tot ecranul, fără bară de titlu</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Pe tot ecranul, tastele proprii ale desktopului nu pot ieși din el</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Desene păstrate singure</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Păstrează automat fiecare desen</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Desene în Cartea cu desene, cel mult:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Desene în Cartea cu desene, cel mult</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Spațiu pentru Cartea cu desene, cel mult:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Spațiu pentru Cartea cu desene, cel mult</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>La pornire</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Mărime:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Mărimea la pornire</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pensulă:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pensula la pornire</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Limbă și vorbire</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Limba desktopului</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Limba:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limba</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>O limbă nouă apare de la următoarea pornire.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Spune cu voce tare numele uneltelor (Ajutor &gt; Spune numele uneltelor)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Alege…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Dosarul obișnuit</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Redă sunetele uneltelor (Ajutor &gt; Sunete)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Alte moduri de a desena</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Clicuri lipicioase: un clic pune pensula pe foaie, următorul o ridică</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Creionul tabletei desenează mai subțire când este apăsat ușor</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Un singur comutator: comenzile se luminează pe rând; Spațiu sau Enter alege</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Fiecare comandă rămâne luminată:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Fiecare comandă rămâne luminată</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Pe foaia de desen (se ajunge la ea cu Tab sau F6), săgețile mută o cruce, iar tasta Spațiu pune pensula pe foaie și o ridică.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Comenzi mai mari:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Comenzi mai mari</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Tipărirea nu este disponibilă pe acest calculator.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Imprimanta nu a putut fi deschisă.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Desenul nu a putut fi pregătit pentru imprimantă.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Nu există o imprimantă implicită. Alegeți una în setările de imprimante ale sistemului și încercați din nou.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Imprimanta „%1” este oprită sau semnalează o eroare.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Nu este loc pentru a pregăti desenul pentru tipărire.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Imprimanta nu a acceptat desenul.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Tipărești acest desen?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Desenul a fost trimis la imprimantă.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Desenul nu a putut fi tipărit.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Desen vesel și simplu pentru copii</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>înregistrarea cere o pânză de %1 × %2 pixeli, mai mare decât cel mai mare ecran pe care îl acceptă programul (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>înregistrarea cere mărimea %1; acest program desenează cu mărimi de la %2 la %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>înregistrarea este mult prea lungă pentru a fi a unui desen</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>înregistrarea este deteriorată (o imagine din ea nu poate fi citită)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>nu este înregistrarea unui desen</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>înregistrarea este trunchiată</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>înregistrarea a fost făcută de o versiune mai nouă a programului (format %1; aceasta citește formatul %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>înregistrarea are un format vechi (%1) pe care această versiune nu îl mai citește</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>înregistrarea este deteriorată (antetul ei nu are sens)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>înregistrarea este deteriorată (în fișier este mai mult decât spune ea)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>înregistrarea este deteriorată (suma de control nu se potrivește)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>înregistrarea este deteriorată (un eveniment nu are sens)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>înregistrarea este deteriorată (conține mai mult decât spune)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>înregistrarea este deteriorată (se referă la o imagine pe care nu o conține)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>îi lipsește înregistrarea</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>înregistrarea este mult prea mare pentru a fi a unui desen</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>înregistrarea lui nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>înregistrarea lui aparține unui desen mai vechi</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Salvează animația</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Imagine în mișcare (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Acest desen nu mai poate fi privit din nou: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Privește din nou</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Desenul, desenat din nou</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Cât de departe a ajuns desenul</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauză</translation>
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
        <translation>&amp;Salvează animația…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Înc&amp;hide</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>Din &amp;nou</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuă</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Desen %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Imaginea în mișcare nu a putut fi salvată: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Se face imaginea în mișcare…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Cu viteza cu care a fost desenat</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>De %Ln ori mai repede</numerusform>
            <numerusform>De %Ln ori mai repede</numerusform>
            <numerusform>De %Ln de ori mai repede</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>nu poate fi citit: este un dosar, nu un fișier de setări; setările lui sunt lăsate deoparte</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>nu poate fi citit: este o conductă sau un dispozitiv, nu un fișier obișnuit; setările lui sunt lăsate deoparte</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>nu poate fi citit: cu peste %1 MB este prea mare pentru un fișier de setări; setările lui sunt lăsate deoparte</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>nu poate fi citit: este o legătură către un fișier care nu există; setările lui sunt lăsate deoparte</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>nu poate fi citit (%1); setările lui sunt lăsate deoparte</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1” nu poate fi blocat: nu există o astfel de cheie</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>cheia necunoscută „%1” a fost lăsată deoparte</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 este setat de mai multe ori</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>valoarea are mai mult de %1 caractere</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; lăsat deoparte</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>și încă %n problemă asemănătoare</numerusform>
            <numerusform>și încă %n probleme asemănătoare</numerusform>
            <numerusform>și încă %n de probleme asemănătoare</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1” nu este una dintre valorile %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1” nu este nici true, nici false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1” nu este un număr întreg de la %2 la %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1” nu este o cale completă</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>dosarul „%1” nu există</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>în dosarul „%1” nu se poate scrie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1” nu este un cod de limbă, cum ar fi de sau pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>tip de cheie necunoscut</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>cheie necunoscută</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>linia de comandă: %1: %2; lăsat deoparte</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Nu există nicio setare numită „%1”.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Setat de administrator</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Nu există un dosar personal în care să fie păstrate setările.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Setările nu au putut fi scrise în %1: nu este un fișier de setări obișnuit. Modificarea ține până la închiderea programului.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Setările nu au putut fi scrise în %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Fiecare unealtă scoate un sunet când desenează</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Indisponibil: programul a fost instalat fără sunetele lui</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Indisponibil: nu există un dispozitiv de sunet pentru redare</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Indisponibil: nu este instalat niciun motor de vorbire</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Indisponibil: serviciul de vorbire nu a pornit</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Indisponibil: nu există un dispozitiv de sunet pentru vorbire</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Spune cu voce tare numele unei unelte când indicatorul stă pe ea</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Nu este instalată nicio voce pentru limba %1: numele sunt citite de vocea care există</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Indisponibil: serviciul de vorbire nu are nicio voce instalată</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Creion</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bule</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Cuburi</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Linii groase</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Linii subțiri</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triunghiuri</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cercuri</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Inele curcubeu</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Ștampilă zâmbet</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Ștampilă stea</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Ștampilă inimă</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenare</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Culoarea fundalului</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Deschidere desen</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Desen din carte</translation>
    </message>
</context>
</TS>
