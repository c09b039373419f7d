<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>O programu QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>od ekipe %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw lahko brezplačno uporabljate doma in v šoli. Smete ga kopirati in ga deliti z družino, prijatelji in sošolci, dokler ostane popoln in nespremenjen in nihče zanj ne zaračunava. Na voljo je brez kakršnega koli jamstva.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Za druge odlične izobraževalne programe obiščite:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>odpre spletno stran avtorja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Različica %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>spletni naslov avtorja</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Povezava s spletno stranjo ni uspela.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>gibljivih slik tukaj ni mogoče narediti (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>knjižnica za gibljive slike se ne ujema s tem programom</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>gibljive slike ni bilo mogoče začeti</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>sličica se ne ujema z gibljivo sliko</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>sličice ni bilo mogoče dodati (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>gibljive slike ni bilo mogoče dokončati</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Knjiga risb</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Risb na tem računalniku ni mogoče hraniti: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Risb še ni. Vse, kar narišeš, se samo shrani tukaj.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Izberi risbo, da jo vrneš.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Shranjene risbe</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(poškodovana: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Štej, seštevaj in odštevaj s prijaznimi zvezdicami, ki prižgejo nočno nebo!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Za starost od 4 do 8 let</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Zlagaj pisane kocke, piši prve besede in poslušaj vsako črko na glas.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Za starost od 3 do 6 let</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Igraj na mavrični klavir, izmišljaj si svoje pesmice in jih zaigraj vsej družini.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Leti z raketo od planeta do planeta in odkrij čudovite stvari o vesolju.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Za starost od 6 do 10 let. Vzlet!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Zvezdnato nočno nebo</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Še več zabave: %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Poglej vse na %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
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
        <translation>rdeča</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžna</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>rumena</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelena</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>turkizna</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modra</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>vijolična</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>bledo</translation>
    </message>
    <message>
        <source>light</source>
        <translation>svetlo</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>živo</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>močno</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>temno</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>globoko</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bela</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>zelo svetlo siva</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>svetlo siva</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>siva</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>temno siva</translation>
    </message>
    <message>
        <source>black</source>
        <translation>črna</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Osnovne barve</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Barve po meri</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>barva po meri %1, bela</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Osnovne barve:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Barve po meri:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Slika ni popolna: datoteka se konča prezgodaj.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Slika je poškodovana (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Slika je veliko prevelika (%1 x %2 slikovnih pik).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>ni začetka JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>v njej ni slike</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>napačna dolžina segmenta</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Slika je poškodovana ali narejena tako, da ustavi program: ima več kot %1 prehodov.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>napačna glava</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>napačna dolžina bloka</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>glava ni prva</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>podatki slike so pokvarjeni</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Slika je poškodovana ali narejena tako, da ustavi program: njeni podatki se razširijo v veliko več, kot jih slika potrebuje.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Slika ni popolna: del podatkov slike manjka.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>neznan blok</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>neznana vrsta datoteke</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Branje je bilo ustavljeno.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Odpiranje je bilo ustavljeno, preden je bila slika prebrana.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Branje slike je trajalo predolgo (več kot %1 sekund): morda je poškodovana ali narejena tako, da ustavi program.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Ta datoteka ni slika, ki jo ta program zna prebrati: bere slike PNG, JPEG, BMP in GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Datoteke ni mogoče prebrati (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Slika je poškodovana ali nepopolna (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ že obstaja.
Jo želite zamenjati?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Risbe ni bilo mogoče shraniti.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Risbe ni bilo mogoče odpreti.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Ime brez končnice</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ni vrsta slike, ki jo ta program zapisuje. Risbe se shranjujejo kot PNG (.png), JPEG (.jpg) ali BMP (.bmp): ime končajte z eno od teh končnic.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Ni risbe, ki bi jo lahko shranili.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ je mapa.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mapa „%1“ ne obstaja.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Zapisovanje „%1“ ni uspelo: %2. Na disku se ni nič spremenilo.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>ni domače mape, v kateri bi jih hranili (HOME ni nastavljen)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>ni domače mape, v kateri bi jih hranili (HOME je „%1“, kar ni polna pot)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>mape %1 ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>prostega imena ni bilo mogoče najti</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>datoteke ni bilo mogoče zapisati</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>v mapo %1 ni mogoče pisati (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>risbe ni bilo mogoče zapisati (ni je bilo mogoče stisniti)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>risbe ni bilo mogoče zapisati (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>to ni cela slika</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>datoteka je prazna</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Tukaj je mogoče uporabiti samo mape za risbe.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Vnesite ime datoteke.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Ime ne sme vsebovati %1. Uporabite črke in številke.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Ime ne sme vsebovati / ali \. Vnesite samo ime, mapo pa izberite na seznamu.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Ime ne sme biti samo iz pik in presledkov. Uporabite črke in številke.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Odpri risbo</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Shrani risbo</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Slike (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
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
        <translation>Datoteka je prevelika, da bi bila slika, ki jo ta program lahko prikaže (več kot %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Datoteke „%1“ ni.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ je povezava, ne slika.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ ni datoteka, ampak naprava ali cev, v kateri nikoli ni slike.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Odpiram „%1“ …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Odpiranje risbe</translation>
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
        <translation>Vprašaj odraslega</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Potreben je odrasel, %1.
Izračunajte, vnesite odgovor in pritisnite V redu:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Odgovor</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>To ni pravi odgovor. Tukaj je novo vprašanje.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 krat %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>da se program zapre</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Zapiranje programa je na tem računalniku izklopljeno.
Nastavil skrbnik.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Zapiranje programa je na tem računalniku izklopljeno.
Odrasel lahko to spremeni v Urejanje &gt; Nastavitve …</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>da se spremenijo nastavitve</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>S to omejitvijo knjiga risb hrani manj risb: %n najstarejša risba bo trajno odstranjena. Jo odstranim?</numerusform>
            <numerusform>S to omejitvijo knjiga risb hrani manj risb: %n najstarejši risbi bosta trajno odstranjeni. Ju odstranim?</numerusform>
            <numerusform>S to omejitvijo knjiga risb hrani manj risb: %n najstarejše risbe bodo trajno odstranjene. Jih odstranim?</numerusform>
            <numerusform>S to omejitvijo knjiga risb hrani manj risb: %n najstarejših risb bo trajno odstranjenih. Jih odstranim?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>da se odstranijo risbe iz knjige risb</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Naslednjo risbo bo mogoče natisniti čez %n sekundo.</numerusform>
            <numerusform>Naslednjo risbo bo mogoče natisniti čez %n sekundi.</numerusform>
            <numerusform>Naslednjo risbo bo mogoče natisniti čez %n sekunde.</numerusform>
            <numerusform>Naslednjo risbo bo mogoče natisniti čez %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Nekaterih nastavitev ni bilo mogoče prebrati, zato so izpuščene: katere, piše v Urejanje &gt; Nastavitve …</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Čopič dol</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Čopič gor</translation>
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
        <translation>Odpri risbo …</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Shrani risbo …</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Knjiga risb …</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Nastavitve …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Izgovarjaj imena orodij</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Razveljavi: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Ponovi: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Zvoki</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Ozadje: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>prebarva vso risbo s to barvo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>belo</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>svetlo rožnato</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>svetlo breskovo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>svetlo rumeno</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>svetlo zeleno</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>svetlo turkizno</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>svetlo modro</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>svetlo škrlatno</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rdeče</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžno</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>rumeno</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zeleno</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>temno modro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>vijolično</translation>
    </message>
    <message>
        <source>black</source>
        <translation>črno</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mehurčki</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>riše mehurčke, kamor vlečeš</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kocke</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>riše kocke, kamor vlečeš</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Debele črte</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>riše šope debelih črt, kamor vlečeš</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tanke črte</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>riše šope tankih črt, kamor vlečeš</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trikotniki</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>riše trikotnike, kamor vlečeš</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>prši pikice, kamor vlečeš</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Mavrični krogi</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>riše mavrične kroge, kamor vlečeš</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radirka</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>radira, kamor vlečeš</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Barva svinčnika …</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>izbere barvo, nato riše s svinčnikom</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obroči</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>riše obroče, kamor vlečeš</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Žig smeško</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>žigosa smeške, kamor klikneš</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Žig zvezda</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>žigosa zvezde, kamor klikneš</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Žig srce</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>žigosa srca, kamor klikneš</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Pobriši</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>pobriše vso risbo</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>naredi to, kar rišeš, večje ali manjše</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>IZHOD</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>zapre program</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Risalni list</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Velikost= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Izberi barvo …</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Puščice premikajo križec, Shift in puščica za eno piko; preslednica pritisne čopič na list in ga spet dvigne.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Pobriši</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>IZHOD</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Poglej</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Poglej, kako se izbrana risba spet riše, tako kot je nastala</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Nastavil skrbnik</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Svinčnik</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mehurčki</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kocke</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Debele črte</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tanke črte</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trikotniki</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obroči</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Mavrični krogi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radirka</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Žig smeško</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Žig zvezda</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Žig srce</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Nastavil skrbnik, vendar vrednosti ni bilo mogoče prebrati: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Samo ta zagon</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Vaša izbira</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Vaša izbira; druge vrednosti ni bilo mogoče prebrati: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Nastavljeno za ta računalnik</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Nastavljeno za ta računalnik; vaše izbire ni bilo mogoče prebrati: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Privzeto; nastavljene vrednosti ni bilo mogoče prebrati: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Spremembe začnejo veljati takoj in se ohranijo za naslednjič.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Nekaterih nastavitev ni bilo mogoče prebrati, zato so izpuščene:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Zapiranje programa</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>IZHOD, Datoteka &gt; Izhod in gumb za zapiranje okna:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Zapri takoj</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Najprej vprašaj odraslega</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Ne zapiraj</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Dovoli, da povezava v oknu »O programu« odpre spletni brskalnik (samo dokler je zapiranje dovoljeno)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Tiskanje in datoteke</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Dovoli tiskanje</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Dovoli shranjevanje in odpiranje datotek z risbami</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekunde med dvema tiskanjema:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekunde med dvema tiskanjema</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Mapa za shranjene risbe:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Mapa za shranjene risbe</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Slike, običajna mapa</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Izberite mapo za shranjene risbe</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Uporabi običajno mapo za shranjene risbe</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Mapa za shranjene animacije:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Mapa za shranjene animacije</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Mapa za shranjene risbe</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Izberite mapo za shranjene animacije</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Uporabi mapo za shranjene risbe tudi za animacije</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Dovoli oknom za datoteke, da gredo zunaj teh map</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Zaslon</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Zapolni ves zaslon, brez naslovne vrstice</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>V celozaslonskem načinu ne dovoli, da bi tipke namizja zapustile ta način</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Risbe, ki se shranijo same</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Samodejno shrani vsako risbo</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Risb v knjigi risb, največ:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Risb v knjigi risb, največ</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Prostor za knjigo risb, največ:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Prostor za knjigo risb, največ</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Ob zagonu</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Velikost ob zagonu</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Čopič:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Čopič ob zagonu</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Jezik in govor</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Jezik namizja</translation>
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
        <translation>Nov jezik se pokaže od naslednjega zagona.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Izgovarjaj imena orodij na glas (Pomoč &gt; Izgovarjaj imena orodij)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Izberi …</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Običajna mapa</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Predvajaj zvoke orodij (Pomoč &gt; Zvoki)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Drugi načini risanja</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Lepljivi kliki: en klik spusti čopič, naslednji ga dvigne</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Pisalo tablice riše tanjše, če ga rahlo pritisnete</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Eno stikalo: kontrolniki zasvetijo eden za drugim; preslednica ali Enter izbere</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Vsak kontrolnik sveti:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Vsak kontrolnik sveti</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Na risalnem listu (do njega pridete s tipko Tab ali F6) puščice premikajo križec, preslednica pa spusti in dvigne čopič.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Večji kontrolniki:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Večji kontrolniki</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Tiskanje na tem računalniku ni na voljo.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Tiskalnika ni bilo mogoče odpreti.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Risbe ni bilo mogoče pripraviti za tiskalnik.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Ni privzetega tiskalnika. Izberite ga v sistemskih nastavitvah tiskalnikov in poskusite znova.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Tiskalnik „%1“ je ustavljen ali javlja napako.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Ni dovolj prostora za pripravo risbe za tiskanje.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Tiskalnik risbe ni sprejel.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Natisnem to risbo?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Risba je bila poslana tiskalniku.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Risbe ni bilo mogoče natisniti.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Živahno in preprosto risanje za otroke</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>zapis zahteva platno %1 × %2 slikovnih pik, večje od največjega zaslona, ki ga ta program podpira (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>zapis zahteva velikost %1; ta program riše z velikostmi od %2 do %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>zapis je veliko predolg, da bi pripadal risbi</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>zapis je poškodovan (slike v njem ni mogoče prebrati)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>to ni zapis risbe</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>zapis je prekinjen</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>zapis je naredila novejša različica tega programa (oblika %1; ta bere obliko %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>zapis je v stari obliki (%1), ki je ta različica ne bere več</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>zapis je poškodovan (njegova glava nima smisla)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>zapis je poškodovan (v datoteki je več, kot pravi)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>zapis je poškodovan (kontrolna vsota se ne ujema)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>zapis je poškodovan (en dogodek nima smisla)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>zapis je poškodovan (v njem je več, kot pravi)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>zapis je poškodovan (sklicuje se na sliko, ki je ne vsebuje)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>njen zapis manjka</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>zapis je veliko prevelik, da bi pripadal risbi</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>njen zapis ni navadna datoteka</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>njen zapis pripada starejši risbi</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Shrani animacijo</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Gibljiva slika (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Te risbe ni mogoče znova pogledati: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Poglej znova</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Risba, znova narisana</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Kako daleč je risba</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Premor</translation>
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
        <translation>&amp;Shrani animacijo …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zapri</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>Še &amp;enkrat</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Nadaljuj</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Risba %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Gibljive slike ni bilo mogoče shraniti: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Delam gibljivo sliko …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>S hitrostjo, s katero je bilo narisano</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln-krat hitreje</numerusform>
            <numerusform>%Ln-krat hitreje</numerusform>
            <numerusform>%Ln-krat hitreje</numerusform>
            <numerusform>%Ln-krat hitreje</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>ni mogoče prebrati: to je mapa, ne datoteka z nastavitvami; njene nastavitve so izpuščene</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>ni mogoče prebrati: to je cev ali naprava, ne navadna datoteka; njene nastavitve so izpuščene</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>ni mogoče prebrati: z več kot %1 MB je prevelika za datoteko z nastavitvami; njene nastavitve so izpuščene</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>ni mogoče prebrati: to je povezava na datoteko, ki je ni; njene nastavitve so izpuščene</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>ni mogoče prebrati (%1); njene nastavitve so izpuščene</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1“ ni mogoče zakleniti: takega ključa ni</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>neznani ključ „%1“ je izpuščen</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 je nastavljen večkrat</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>vrednost je daljša od %1 znakov</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; izpuščeno</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>in še %n podobna težava</numerusform>
            <numerusform>in še %n podobni težavi</numerusform>
            <numerusform>in še %n podobne težave</numerusform>
            <numerusform>in še %n podobnih težav</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ ni ena od vrednosti %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ ni ne true ne false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ ni celo število od %2 do %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ ni polna pot</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>mapa „%1“ ne obstaja</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>v mapo „%1“ ni mogoče pisati</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ ni koda jezika, kot sta de ali pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>neznana vrsta ključa</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>neznan ključ</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>ukazna vrstica: %1: %2; izpuščeno</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Nastavitve z imenom „%1“ ni.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Nastavil skrbnik</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Ni domače mape, v kateri bi hranili nastavitve.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Nastavitev ni bilo mogoče zapisati v %1: to ni navadna datoteka z nastavitvami. Sprememba velja, dokler se program ne zapre.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Nastavitev ni bilo mogoče zapisati v %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Vsako orodje med risanjem oddaja zvok</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ni na voljo: program je bil nameščen brez zvokov</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ni na voljo: ni zvočne naprave za predvajanje</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Ni na voljo: ni nameščenega govornega sintetizatorja</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Ni na voljo: govorna storitev se ni zagnala</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Ni na voljo: ni zvočne naprave za govor</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Izgovori ime orodja na glas, ko se kazalec ustavi na njem</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Glas za jezik %1 ni nameščen: imena bere glas, ki je na voljo</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Ni na voljo: govorna storitev nima nameščenih glasov</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Svinčnik</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mehurčki</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kocke</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Debele črte</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Tanke črte</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trikotniki</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obroči</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Mavrični krogi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radirka</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Žig smeško</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Žig zvezda</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Žig srce</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Risanje</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Barva ozadja</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Brisanje</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Odpiranje risbe</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Risba iz knjige</translation>
    </message>
</context>
</TS>
