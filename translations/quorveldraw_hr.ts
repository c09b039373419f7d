<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>O programu QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>od tima %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw se besplatno koristi kod kuće i u školi. Smijete ga kopirati i dijeliti s obitelji, prijateljima i školskim kolegama, sve dok ostane potpun i nepromijenjen i dok nitko ne naplaćuje za njega. Dolazi bez ikakvog jamstva.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Za još sjajnih obrazovnih programa posjetite:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>otvara web-stranicu autora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzija %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>web-adresa autora</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Povezivanje s web-stranicom nije uspjelo.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>pokretne slike ovdje se ne mogu raditi (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>biblioteka za pokretne slike ne odgovara ovom programu</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>pokretna slika nije se mogla započeti</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>jedan kadar ne odgovara pokretnoj slici</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>kadar se nije mogao dodati (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>pokretna slika nije se mogla dovršiti</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Album crteža</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Crteži se ne mogu čuvati na ovom računalu: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Još nema crteža. Sve što nacrtaš čuva se ovdje samo od sebe.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Odaberi crtež da ga vratiš.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Spremljeni crteži</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(oštećen: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Broji, zbrajaj i oduzimaj s dragim zvjezdicama koje pale noćno nebo!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Za dob od 4 do 8 godina</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Slaži šarene kocke, piši prve riječi i čuj svako slovo naglas.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Za dob od 3 do 6 godina</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Sviraj na duginom klaviru, smišljaj svoje pjesmice i odsviraj ih cijeloj obitelji.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Leti raketom od planeta do planeta i otkrij čudesne stvari o svemiru.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Za dob od 6 do 10 godina. Polijećemo!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Zvjezdano noćno nebo</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Još zabave od %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Pogledaj ih sve na %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Slika: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>crvena</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narančasta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žuta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>tirkizna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>plava</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ljubičasta</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>blijedo</translation>
    </message>
    <message>
        <source>light</source>
        <translation>svijetlo</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>jarko</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>zasićeno </translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tamno</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>duboko </translation>
    </message>
    <message>
        <source>white</source>
        <translation>bijela</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>vrlo svijetlosiva</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>svijetlosiva</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>siva</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>tamnosiva</translation>
    </message>
    <message>
        <source>black</source>
        <translation>crna</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Osnovne boje</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Prilagođene boje</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>prilagođena boja %1, bijela</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Osnovne boje:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Prilagođene boje:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Slika nije potpuna: datoteka završava prerano.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Slika je oštećena (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Slika je prevelika (%1 x %2 piksela).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>nema početka JPEG-a</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>u njoj nema slike</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>pogrešna duljina segmenta</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Slika je oštećena ili napravljena tako da zaustavi program: ima više od %1 prolaza.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>pogrešno zaglavlje</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>pogrešna duljina bloka</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>zaglavlje nije prvo</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>podaci slike su oštećeni</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Slika je oštećena ili napravljena tako da zaustavi program: njezini se podaci raspakiraju u mnogo više nego što slici treba.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Slika nije potpuna: dio podataka slike nedostaje.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>nepoznat blok</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>nepoznata vrsta datoteke</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Čitanje je zaustavljeno.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Otvaranje je zaustavljeno prije nego što je slika pročitana.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Čitanje slike trajalo je predugo (više od %1 sekundi): možda je oštećena ili napravljena tako da zaustavi program.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Ova datoteka nije slika koju ovaj program može pročitati: čita slike PNG, JPEG, BMP i GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Datoteka se ne može pročitati (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Slika je oštećena ili nepotpuna (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ već postoji.
Želite li je zamijeniti?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Crtež se nije mogao spremiti.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Crtež se nije mogao otvoriti.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Naziv bez nastavka</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 nije vrsta slike koju ovaj program zapisuje. Crteži se spremaju kao PNG (.png), JPEG (.jpg) ili BMP (.bmp): završite naziv jednim od tih nastavaka.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Nema crteža za spremanje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ je mapa.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mapa „%1“ ne postoji.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Zapisivanje „%1“ nije uspjelo: %2. Na disku ništa nije promijenjeno.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>nema osobne mape u kojoj bi se čuvali (HOME nije postavljen)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>nema osobne mape u kojoj bi se čuvali (HOME je „%1“, a to nije puna putanja)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>mapa %1 ne može se stvoriti</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>nije pronađen slobodan naziv</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>datoteka se nije mogla zapisati</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>u mapu %1 ne može se zapisivati (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>crtež se nije mogao zapisati (nije se mogao sažeti)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>crtež se nije mogao zapisati (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>to nije cijela slika</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>datoteka je prazna</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Ovdje se mogu koristiti samo mape za crteže.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Upišite naziv datoteke.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Naziv ne smije sadržavati %1. Koristite slova i brojke.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Naziv ne smije sadržavati / ili \. Upišite samo naziv, a mapu odaberite na popisu.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Naziv ne smije biti samo od točaka i razmaka. Koristite slova i brojke.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otvori crtež</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Spremi crtež</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Slike (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Slika PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Slika JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Slika BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Datoteka je prevelika da bi bila slika koju ovaj program može prikazati (više od %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Nema datoteke „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ je poveznica, a ne slika.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ nije datoteka nego uređaj ili cijev, u kojima nikad nema slike.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Otvaram „%1“…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Otvaranje crteža</translation>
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
        <translation>Pitaj odraslu osobu</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Potrebna je odrasla osoba %1.
Izračunajte, upišite odgovor i pritisnite „U redu“:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Odgovor</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>To nije točan odgovor. Evo novog pitanja.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 puta %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>da bi se izašlo iz programa</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Izlazak iz programa isključen je na ovom računalu.
Postavio administrator.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Izlazak iz programa isključen je na ovom računalu.
Odrasla osoba to može promijeniti u Uredi &gt; Postavke…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>da bi se promijenile postavke</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>S ovim ograničenjem album crteža čuva manje crteža: %n najstariji crtež bit će trajno uklonjen. Ukloniti ga?</numerusform>
            <numerusform>S ovim ograničenjem album crteža čuva manje crteža: %n najstarija crteža bit će trajno uklonjena. Ukloniti ih?</numerusform>
            <numerusform>S ovim ograničenjem album crteža čuva manje crteža: %n najstarijih crteža bit će trajno uklonjeno. Ukloniti ih?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>da bi se uklonili crteži iz albuma crteža</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Sljedeći crtež može se ispisati za %n sekundu.</numerusform>
            <numerusform>Sljedeći crtež može se ispisati za %n sekunde.</numerusform>
            <numerusform>Sljedeći crtež može se ispisati za %n sekundi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Neke postavke nisu se mogle pročitati pa su izostavljene: koje, piše u Uredi &gt; Postavke…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Kist dolje</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Kist gore</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Otvori crtež…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Spremi crtež…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Album crteža…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ispiši</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Postavke…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Izgovaraj nazive alata</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Poništi: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Ponovi: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Zvukovi</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Pozadina: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>prekriva cijeli crtež ovom bojom</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bijela</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>svijetloružičasta</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>svijetla breskva</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>svijetložuta</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>svijetlozelena</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>svijetlotirkizna</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>svijetloplava</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>svijetla magenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>crvena</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>narančasta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žuta</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tamnoplava</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ljubičasta</translation>
    </message>
    <message>
        <source>black</source>
        <translation>crna</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mjehurići</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>crta mjehuriće kuda povlačiš</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kocke</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>crta kocke kuda povlačiš</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Debele crte</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>crta snopove debelih crta kuda povlačiš</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tanke crte</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>crta snopove tankih crta kuda povlačiš</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trokuti</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>crta trokute kuda povlačiš</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>prska točkice kuda povlačiš</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Dugini krugovi</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>crta dugine krugove kuda povlačiš</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumica</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>briše kuda povlačiš</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Boja olovke…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>bira boju, a onda crta olovkom</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obruči</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>crta obruče kuda povlačiš</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Pečat smješko</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>stavlja smješke gdje klikneš</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Pečat zvijezda</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>stavlja zvijezde gdje klikneš</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Pečat srce</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>stavlja srca gdje klikneš</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>briše cijeli crtež</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>čini ono što crtaš većim ili manjim</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>IZLAZ</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>zatvara program</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Papir za crtanje</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Veličina= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Odaberi boju…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Veličina</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Strelice pomiču križić, Shift i strelica za jedan piksel; razmaknica pritisne kist i opet ga podigne.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>IZLAZ</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Gledaj</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Pogledaj kako se odabrani crtež ponovno crta, baš kako je nastao</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Postavio administrator</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Olovka</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mjehurići</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kocke</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Debele crte</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tanke crte</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trokuti</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obruči</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Dugini krugovi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumica</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Pečat smješko</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Pečat zvijezda</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Pečat srce</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Postavio administrator, ali vrijednost se nije mogla pročitati: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Samo ovaj put</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Vaš izbor</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Vaš izbor; druga se vrijednost nije mogla pročitati: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Postavljeno za ovo računalo</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Postavljeno za ovo računalo; vaš se izbor nije mogao pročitati: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Zadano; postavljena se vrijednost nije mogla pročitati: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Postavke</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Promjene vrijede odmah i pamte se za sljedeći put.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Neke postavke nisu se mogle pročitati pa su izostavljene:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Izlazak iz programa</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>IZLAZ, Datoteka &gt; Izlaz i gumb za zatvaranje:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Izađi odmah</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Prvo pitaj odraslu osobu</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Ne izlazi</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Dopusti da poveznica u prozoru „O programu“ otvori web-preglednik (samo dok je izlazak dopušten)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Ispis i datoteke</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Dopusti ispis</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Dopusti spremanje i otvaranje datoteka s crtežima</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekunde između dva ispisa:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekunde između dva ispisa</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Mapa za spremljene crteže:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Mapa za spremljene crteže</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Slike, uobičajena mapa</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Odaberite mapu za spremljene crteže</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Koristi uobičajenu mapu za spremljene crteže</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Mapa za spremljene animacije:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Mapa za spremljene animacije</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Mapa za spremljene crteže</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Odaberite mapu za spremljene animacije</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Koristi mapu za spremljene crteže i za animacije</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Dopusti prozorima za datoteke da izađu izvan ovih mapa</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Zaslon</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Ispuni cijeli zaslon, bez naslovne trake</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Na cijelom zaslonu spriječi da tipke radne površine izađu iz njega</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Crteži koji se čuvaju sami</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Automatski čuvaj svaki crtež</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Crteža u albumu, najviše:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Crteža u albumu, najviše</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Prostor za album, najviše:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Prostor za album, najviše</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Pri pokretanju</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Veličina:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Veličina pri pokretanju</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Kist:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Kist pri pokretanju</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Jezik i govor</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Jezik radne površine</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jezik:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Novi jezik prikazuje se od sljedećeg pokretanja.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Izgovaraj nazive alata naglas (Pomoć &gt; Izgovaraj nazive alata)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Odaberi…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Uobičajena mapa</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Reproduciraj zvukove alata (Pomoć &gt; Zvukovi)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Drugi načini crtanja</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Ljepljivi klikovi: jedan klik spusti kist, sljedeći ga podigne</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Olovka tableta crta tanje kad se lagano pritisne</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Jedna sklopka: kontrole svijetle jedna za drugom; razmaknica ili Enter bira</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Svaka kontrola svijetli:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Svaka kontrola svijetli</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Na papiru za crtanje (do njega dođete tipkom Tab ili F6) strelice pomiču križić, a razmaknica spušta kist i podiže ga.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Veće kontrole:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Veće kontrole</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Ispis nije dostupan na ovom računalu.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Pisač se nije mogao otvoriti.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Crtež se nije mogao pripremiti za pisač.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Nema zadanog pisača. Odaberite ga u postavkama pisača u sustavu i pokušajte ponovno.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Pisač „%1“ je zaustavljen ili javlja grešku.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Nema mjesta za pripremu crteža za ispis.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Pisač nije prihvatio crtež.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Ispisati ovaj crtež?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Crtež je poslan pisaču.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Crtež se nije mogao ispisati.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Šareno i jednostavno crtanje za djecu</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>zapis traži platno od %1 × %2 piksela, veće od najvećeg zaslona koji ovaj program podržava (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>zapis traži veličinu %1; ovaj program crta veličinama od %2 do %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>zapis je predug da bi pripadao crtežu</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>zapis je oštećen (slika u njemu ne može se pročitati)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>to nije zapis crteža</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>zapis je prekinut</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>zapis je napravila novija verzija ovog programa (format %1; ova čita format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>zapis je u starom formatu (%1) koji ova verzija više ne čita</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>zapis je oštećen (njegovo zaglavlje nema smisla)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>zapis je oštećen (u datoteci ima više nego što on kaže)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>zapis je oštećen (kontrolni zbroj se ne podudara)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>zapis je oštećen (jedan događaj nema smisla)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>zapis je oštećen (u njemu ima više nego što kaže)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>zapis je oštećen (poziva se na sliku koju ne sadrži)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>njegov zapis nedostaje</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>zapis je prevelik da bi pripadao crtežu</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>njegov zapis nije obična datoteka</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>njegov zapis pripada ranijem crtežu</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Spremi animaciju</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Pokretna slika (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Ovaj se crtež ne može ponovno gledati: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Gledaj ponovno</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Crtež, ponovno nacrtan</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Dokle je crtež stigao</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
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
        <translation>&amp;Spremi animaciju…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zatvori</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Opet</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Nastavi</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Crtež %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Pokretna slika nije se mogla spremiti: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Radim pokretnu sliku…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Brzinom kojom je nacrtano</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln put brže</numerusform>
            <numerusform>%Ln puta brže</numerusform>
            <numerusform>%Ln puta brže</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>ne može se pročitati: to je mapa, a ne datoteka postavki; njezine postavke su izostavljene</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>ne može se pročitati: to je cijev ili uređaj, a ne obična datoteka; njezine postavke su izostavljene</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>ne može se pročitati: s više od %1 MB prevelika je za datoteku postavki; njezine postavke su izostavljene</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>ne može se pročitati: to je poveznica na datoteku koja ne postoji; njezine postavke su izostavljene</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>ne može se pročitati (%1); njezine postavke su izostavljene</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1“ ne može se zaključati: takav ključ ne postoji</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>nepoznati ključ „%1“ je izostavljen</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 je postavljen više puta</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>vrijednost je dulja od %1 znakova</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; izostavljeno</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>i još %n sličan problem</numerusform>
            <numerusform>i još %n slična problema</numerusform>
            <numerusform>i još %n sličnih problema</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ nije jedno od %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ nije ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ nije cijeli broj od %2 do %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ nije puna putanja</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>mapa „%1“ ne postoji</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>u mapu „%1“ ne može se zapisivati</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ nije kôd jezika poput de ili pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>nepoznata vrsta ključa</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nepoznat ključ</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>naredbeni redak: %1: %2; izostavljeno</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Nema postavke s nazivom „%1“.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Postavio administrator</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Nema osobne mape u kojoj bi se čuvale postavke.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Postavke se nisu mogle zapisati u %1: to nije obična datoteka postavki. Promjena vrijedi dok se program ne zatvori.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Postavke se nisu mogle zapisati u %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Pušta zvuk za svaki alat dok crta</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nije dostupno: program je instaliran bez svojih zvukova</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nije dostupno: nema zvučnog uređaja za reprodukciju</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Nije dostupno: nije instaliran sintetizator govora</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Nije dostupno: usluga govora nije se pokrenula</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Nije dostupno: nema zvučnog uređaja za govor</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Izgovara naziv alata naglas kad se pokazivač zaustavi na njemu</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Nije instaliran glas za jezik %1: nazive čita glas koji postoji</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Nije dostupno: govorna usluga nema instaliranih glasova</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Olovka</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mjehurići</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kocke</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Debele crte</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Tanke crte</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trokuti</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obruči</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Dugini krugovi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumica</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Pečat smješko</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Pečat zvijezda</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Pečat srce</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Crtanje</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Boja pozadine</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Brisanje</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otvaranje crteža</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Crtež iz albuma</translation>
    </message>
</context>
</TS>
