<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Informazioni su QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>dal team di %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw si può usare gratis a casa e a scuola. Puoi copiarlo e condividerlo con la famiglia, gli amici e i compagni di classe, purché resti completo e invariato e nessuno lo faccia pagare. Viene fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Altri fantastici programmi educativi ti aspettano su:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>apre il sito web del produttore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Impossibile collegarsi al sito web.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>l&apos;indirizzo web del produttore</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>qui non si possono creare immagini animate (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>la libreria WebP non corrisponde a questo programma</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>non è stato possibile iniziare l&apos;immagine animata</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>un fotogramma non si adatta all&apos;immagine animata</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>non è stato possibile aggiungere un fotogramma (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>non è stato possibile completare l&apos;immagine animata</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Album dei disegni</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>I disegni non possono essere conservati su questo computer: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Ancora nessun disegno. Tutto quello che disegni viene conservato qui da solo.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Scegli un disegno per riaverlo.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Disegni conservati</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(rovinato: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Conta, aggiungi e togli con stelle amiche che illuminano il cielo notturno!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Dai 4 agli 8 anni</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Impila mattoncini colorati, scrivi le tue prime parole e ascolta ogni lettera ad alta voce.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Dai 3 ai 6 anni</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Suona il pianoforte arcobaleno, inventa le tue canzoni e falle ascoltare a tutta la famiglia.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Pilota il tuo razzo di pianeta in pianeta e scopri cose incredibili sullo spazio.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Dai 6 ai 10 anni. Si parte!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Un cielo stellato</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Altro divertimento da %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Scoprili tutti su %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Immagine di %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>pallido</translation>
    </message>
    <message>
        <source>light</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>vivo</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>intenso</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>profondo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>grigio chiarissimo</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>grigio scuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Colori di base</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Colori personalizzati</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>colore personalizzato %1, bianco</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colori di &amp;base:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Colori personalizzati:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Il disegno è incompleto: il file finisce troppo presto.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Il disegno è rovinato (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Il disegno è davvero troppo grande (%1 × %2 pixel).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>manca l&apos;inizio JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>non contiene nessuna immagine</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>una lunghezza di segmento errata</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Il disegno è rovinato o fatto per bloccare il programma: ha più di %1 passate.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>un&apos;intestazione errata</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>una lunghezza di blocco errata</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>manca l&apos;intestazione all&apos;inizio</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>i suoi dati d&apos;immagine sono rovinati</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Il disegno è rovinato o fatto per bloccare il programma: i suoi dati d&apos;immagine si espandono molto più del necessario.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Il disegno è incompleto: manca una parte dei suoi dati d&apos;immagine.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>un blocco sconosciuto</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>un tipo di file sconosciuto</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Un nome senza estensione</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 non è un tipo di immagine che questo programma sa scrivere. I disegni si salvano come PNG (.png), JPEG (.jpg) o BMP (.bmp): termina il nome con una di queste.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Non c&apos;è nessun disegno da salvare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» è una cartella.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella «%1» non esiste.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Scrittura di «%1» non riuscita: %2. Sul disco non è cambiato nulla.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>L&apos;apertura è stata interrotta prima di leggere il disegno.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Apertura di «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Apertura del disegno</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Non è stato possibile salvare il disegno.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Non è stato possibile aprire il disegno.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>La lettura è stata interrotta.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>La lettura del disegno ha richiesto troppo tempo (oltre %1 secondi): potrebbe essere rovinato o fatto per bloccare il programma.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Questo file non è un&apos;immagine che questo programma sa leggere: legge immagini PNG, JPEG, BMP e GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Impossibile leggere il file (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Il disegno è rovinato o incompleto (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>non è stato possibile scrivere il file</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>non è possibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>non è possibile scrivere nella cartella %1 (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>non c&apos;è una cartella personale dove conservarli (HOME non è impostata)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>non c&apos;è una cartella personale dove conservarli (HOME è «%1», non un percorso completo)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>non è stato possibile scrivere il disegno (non si è potuto comprimere)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>non è stato possibile scrivere il disegno (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>non è stato trovato nessun nome libero</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Il file è troppo grande per essere un&apos;immagine che questo programma può mostrare (oltre %1 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» è un collegamento, non un&apos;immagine.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Il file «%1» non esiste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» non è un file ma un dispositivo o una pipe, che non contiene mai un&apos;immagine.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>non è un&apos;immagine completa</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salva disegno</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Immagine JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Immagine BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Apri disegno</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Qui si possono usare solo le cartelle dei disegni.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Scrivi un nome per il file.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Un nome non può contenere %1. Usa lettere e numeri.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Un nome non può contenere / o \. Scrivi solo il nome e scegli la cartella nell&apos;elenco.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Un nome non può essere fatto solo di punti e spazi. Usa lettere e numeri.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>Chiedi a un adulto</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Serve un adulto %1.
Fai questo calcolo, scrivi il risultato, poi premi OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Il risultato</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Non è il risultato giusto. Ecco un nuovo calcolo.</translation>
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
        <translation>per uscire dal programma</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Su questo computer non si può uscire dal programma.
Impostato dall&apos;amministratore.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Su questo computer non si può uscire dal programma.
Un adulto può cambiarlo in Modifica &gt; Preferenze…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>per cambiare le preferenze</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Con questo limite l&apos;Album dei disegni conserva meno disegni: %n disegno, il più vecchio, verrà eliminato per sempre. Eliminarlo?</numerusform>
            <numerusform>Con questo limite l&apos;Album dei disegni conserva meno disegni: i %n più vecchi verranno eliminati per sempre. Eliminarli?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>per togliere disegni dall&apos;Album dei disegni</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Il prossimo disegno si potrà stampare tra %n secondo.</numerusform>
            <numerusform>Il prossimo disegno si potrà stampare tra %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Alcune impostazioni non si sono potute leggere e sono state tralasciate: Modifica &gt; Preferenze… dice quali.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pennello giù</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pennello su</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Apri disegno…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salva disegno…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Album dei disegni…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Informazioni su questo programma</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Pronuncia i nomi degli strumenti</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Suoni</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Sfondo: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>colora tutto il disegno di questo colore</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa chiaro</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>pesca chiaro</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>giallo chiaro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano chiaro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta chiaro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolle</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>disegna bolle dove trascini</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Mattoncini</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>disegna mattoncini dove trascini</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Righe grosse</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>disegna raggiere di righe grosse dove trascini</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Righe sottili</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>disegna raggiere di righe sottili dove trascini</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangoli</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>disegna triangoli dove trascini</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spruzzo</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>spruzza puntini dove trascini</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Anelli arcobaleno</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>disegna anelli arcobaleno dove trascini</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>cancella dove trascini</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Colore della penna…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>sceglie un colore, poi disegna con la penna</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cerchi</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>disegna cerchi dove trascini</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Timbro faccina</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>timbra faccine dove fai clic</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Timbro stella</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>timbra stelle dove fai clic</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Timbro cuore</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>timbra cuori dove fai clic</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>cancella tutto il disegno</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>rende più grande o più piccolo quello che disegni</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>chiude il programma</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Foglio da disegno</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Grandezza= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Scegli un colore…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Grandezza</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Le frecce muovono il mirino, Maiusc e una freccia di un pixel; Spazio appoggia il pennello e lo rialza.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ESCI</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Guarda</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Guarda il disegno scelto mentre si disegna di nuovo, proprio come è stato disegnato</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Impostato dall&apos;amministratore</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Le modifiche valgono subito e restano per la prossima volta.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Uscire dal programma</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ESCI, File &gt; Esci e il pulsante di chiusura:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Esci subito</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Chiedi prima a un adulto</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Non uscire</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Stampa e file</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Permetti la stampa</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Permetti di salvare e aprire file di disegni</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Cartella per i disegni salvati:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Cartella per i disegni salvati</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Riempi tutto lo schermo, senza barra del titolo</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Disegni conservati da soli</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Conserva ogni disegno automaticamente</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Disegni nell&apos;Album dei disegni, al massimo:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Disegni nell&apos;Album dei disegni, al massimo</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Spazio per l&apos;Album dei disegni, al massimo:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Spazio per l&apos;Album dei disegni, al massimo</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>All&apos;avvio</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Grandezza:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Grandezza all&apos;avvio</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pennello:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pennello all&apos;avvio</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolle</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Mattoncini</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Righe grosse</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Righe sottili</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangoli</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cerchi</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spruzzo</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Anelli arcobaleno</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Timbro faccina</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Timbro stella</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Timbro cuore</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Immagini, la cartella solita</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Cartella solita</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Lingua e voce</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La lingua del desktop</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>La nuova lingua compare dal prossimo avvio.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Pronuncia ad alta voce i nomi degli strumenti (Aiuto &gt; Pronuncia i nomi degli strumenti)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Impostato dall&apos;amministratore, ma non è stato possibile leggere il valore: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Solo per questa sessione</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Scelta tua</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Scelta tua; non è stato possibile leggere un altro valore: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Impostato per questo computer</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Impostato per questo computer; non è stato possibile leggere la tua scelta: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Predefinito; non è stato possibile leggere il valore impostato: %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Alcune impostazioni non si sono potute leggere e vengono tralasciate:</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Permetti al link della finestra «Informazioni su questo programma» di aprire il browser web (solo finché è permesso uscire)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Secondi tra due stampe:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Secondi tra due stampe</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Cartella per le animazioni salvate:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Cartella per le animazioni salvate</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>La cartella per i disegni salvati</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Permetti alle finestre dei file di uscire da queste cartelle</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>A schermo intero, impedisci alle scorciatoie da tastiera del desktop di uscirne</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Scegli la cartella per i disegni salvati</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Usa la cartella solita per i disegni salvati</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Scegli la cartella per le animazioni salvate</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Usa la cartella dei disegni salvati anche per le animazioni</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Riproduci i suoni degli strumenti (Aiuto &gt; Suoni)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Altri modi per disegnare</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Clic permanenti: un clic appoggia il pennello, il successivo lo solleva</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>La penna di una tavoletta disegna più sottile se premuta piano</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Un solo pulsante: i controlli si illuminano uno dopo l&apos;altro; Spazio o Invio sceglie</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Ogni controllo resta acceso per:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Ogni controllo resta acceso per</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Sul foglio da disegno (Tab o F6 per raggiungerlo) le frecce muovono un mirino e Spazio appoggia il pennello e lo solleva.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Controlli più grandi:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Controlli più grandi</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>La stampa non è disponibile su questo computer.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Non è stato possibile aprire la stampante.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Non è stato possibile preparare il disegno per la stampante.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Non c&apos;è una stampante predefinita. Scegline una nelle impostazioni delle stampanti del sistema e riprova.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>La stampante «%1» è ferma o segnala un guasto.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Non c&apos;è spazio per preparare il disegno per la stampa.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>La stampante non ha accettato il disegno.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Stampare questo disegno?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Il disegno è stato inviato alla stampante.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Non è stato possibile stampare il disegno.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Disegno semplice e colorato per bambini</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>la registrazione è troppo grande per essere quella di un disegno</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>non è la registrazione di un disegno</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>la registrazione si interrompe prima della fine</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>la registrazione è stata fatta da una versione più recente di questo programma (formato %1; questa legge il formato %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>la registrazione è in un vecchio formato (%1) che questa versione non legge più</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>la registrazione è rovinata (la sua intestazione non ha senso)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>la registrazione è rovinata (nel file c&apos;è più di quanto essa dichiari)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>la registrazione è rovinata (la somma di controllo non corrisponde)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>la registrazione è rovinata (un evento non ha senso)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>la registrazione è rovinata (un&apos;immagine al suo interno non si può leggere)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>la registrazione è rovinata (contiene più di quanto dichiari)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>la registrazione è rovinata (fa riferimento a un&apos;immagine che non contiene)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>la registrazione chiede un foglio di %1 × %2 pixel, più grande dello schermo più grande supportato da questo programma (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>la registrazione chiede una grandezza di %1; questo programma disegna con grandezze da %2 a %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>la registrazione è troppo lunga per essere quella di un disegno</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>manca la sua registrazione</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>la sua registrazione non è un file normale</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>la sua registrazione appartiene a un disegno precedente</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Questo disegno non si può rivedere: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Guardalo di nuovo</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Il disegno, disegnato di nuovo</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>A che punto è il disegno</translation>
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
        <translation>&amp;Salva animazione…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Ancora</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Disegno %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Salva animazione</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Immagine animata (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Sto creando l&apos;immagine animata…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Non è stato possibile salvare l&apos;immagine animata: %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Alla velocità con cui è stato disegnato</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln volta più veloce</numerusform>
            <numerusform>%Ln volte più veloce</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>non si può bloccare «%1»: questa chiave non esiste</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>chiave sconosciuta «%1» tralasciata</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; tralasciato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» non è uno di questi valori: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» non è né true né false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» non è un numero intero da %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» non è un percorso completo</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>la cartella «%1» non esiste</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>non si può scrivere nella cartella «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» non è un codice di lingua come de o pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>tipo di chiave sconosciuto</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>chiave sconosciuta</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>riga di comando: %1: %2; tralasciato</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Non esiste nessuna impostazione chiamata «%1».</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Impostato dall&apos;amministratore</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Non c&apos;è una cartella personale dove conservare le impostazioni.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Non è stato possibile scrivere le impostazioni in %1.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>non si può leggere: è una cartella, non un file di impostazioni; le sue impostazioni vengono tralasciate</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>non si può leggere: è una pipe o un dispositivo, non un file normale; le sue impostazioni vengono tralasciate</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>non si può leggere: con più di %1 MB è troppo grande per un file di impostazioni; le sue impostazioni vengono tralasciate</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>non si può leggere: è un collegamento a un file che non esiste; le sue impostazioni vengono tralasciate</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>non si può leggere (%1); le sue impostazioni vengono tralasciate</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 è impostato più di una volta</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>il valore è più lungo di %1 caratteri</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>e %n altro problema come questi</numerusform>
            <numerusform>e altri %n problemi come questi</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Non è stato possibile scrivere le impostazioni in %1: non è un normale file di impostazioni. La modifica vale fino alla chiusura del programma.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Fa un suono per ogni strumento mentre disegna</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Non disponibile: il programma è stato installato senza i suoi suoni</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Non disponibile: non c&apos;è nessun dispositivo audio per riprodurli</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Non disponibile: non è installato nessun motore vocale</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Non disponibile: il servizio vocale non è partito</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Non disponibile: non c&apos;è un dispositivo audio per parlare</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Dice ad alta voce il nome di uno strumento quando il puntatore si ferma sopra</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Non è installata nessuna voce per %1: i nomi vengono letti dalla voce disponibile</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Non disponibile: il servizio vocale non ha voci installate</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolle</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Mattoncini</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Righe grosse</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Righe sottili</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangoli</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Timbro faccina</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Timbro stella</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Timbro cuore</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spruzzo</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Anelli arcobaleno</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cerchi</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Apri disegno</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Disegno dall&apos;album</translation>
    </message>
</context>
</TS>
