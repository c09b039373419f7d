<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Par QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>no %1 komandas</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Autortiesības © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw var bez maksas lietot mājās un skolā. To drīkst kopēt un dot ģimenei, draugiem un klasesbiedriem, ja vien tā paliek pilnīga un nemainīta un neviens par to neprasa naudu. Tai nav nekādas garantijas.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Citas lieliskas mācību programmas atradīsiet šeit:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>atver autora tīmekļa lapu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>autora tīmekļa adrese</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Neizdevās savienoties ar tīmekļa vietni.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>kustīgus attēlus šeit nevar izveidot (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>kustīgo attēlu bibliotēka neatbilst šai programmai</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>kustīgo attēlu neizdevās sākt</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>kadrs neder kustīgajam attēlam</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>kadru neizdevās pievienot (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>kustīgo attēlu neizdevās pabeigt</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Zīmējumu grāmata</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Šajā datorā zīmējumus nevar glabāt: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Vēl nav neviena zīmējuma. Viss, ko tu uzzīmē, šeit saglabājas pats.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Izvēlies zīmējumu, lai to atgūtu.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Saglabātie zīmējumi</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(bojāts: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Skaiti, saskaiti un atņem kopā ar draudzīgām zvaigznēm, kas iededzas nakts debesīs!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>No 4 līdz 8 gadiem</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Krauj spilgtus klucīšus, raksti pirmos vārdus un dzirdi katru burtu skaļi.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>No 3 līdz 6 gadiem</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Spēlē varavīksnes klavieres, izdomā savas dziesmiņas un nospēlē tās visai ģimenei.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Lido ar raķeti no planētas uz planētu un uzzini brīnišķīgas lietas par kosmosu.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>No 6 līdz 10 gadiem. Starts!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Zvaigžņotas nakts debesis</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Vēl vairāk prieka no %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Visas apskati šeit: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Attēls: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>sarkans</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžs</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>dzeltens</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zaļš</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>tirkīzs</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>zils</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violets</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>bāli</translation>
    </message>
    <message>
        <source>light</source>
        <translation>gaiši</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>spilgti</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>piesātināti</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tumši</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>dziļi</translation>
    </message>
    <message>
        <source>white</source>
        <translation>balts</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>ļoti gaiši pelēks</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gaiši pelēks</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>pelēks</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>tumši pelēks</translation>
    </message>
    <message>
        <source>black</source>
        <translation>melns</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Pamatkrāsas</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Pielāgotās krāsas</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>pielāgotā krāsa %1, balta</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Pamatkrāsas:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>P&amp;ielāgotās krāsas:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Attēls nav pilnīgs: fails beidzas par agru.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Attēls ir bojāts (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Attēls ir pārāk liels (%1 x %2 pikseļi).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>nav JPEG sākuma</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>tajā nav attēla</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>nepareizs segmenta garums</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Attēls ir bojāts vai veidots tā, lai apturētu programmu: tajā ir vairāk nekā %1 skenējumi.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>nepareiza galvene</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>nepareizs bloka garums</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>galvene nav pirmā</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>attēla dati ir bojāti</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Attēls ir bojāts vai veidots tā, lai apturētu programmu: tā dati izpakojas daudz lielāki, nekā attēlam vajag.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Attēls nav pilnīgs: trūkst daļas attēla datu.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>nezināms bloks</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>nezināms faila veids</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Lasīšana tika apturēta.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Atvēršana tika apturēta, pirms attēls tika nolasīts.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Attēla lasīšana ilga pārāk ilgi (vairāk nekā %1 sekundes): tas var būt bojāts vai veidots tā, lai apturētu programmu.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Šis fails nav attēls, ko šī programma var nolasīt: tā lasa PNG, JPEG, BMP un GIF attēlus.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Failu nevar nolasīt (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Attēls ir bojāts vai nepilnīgs (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ jau pastāv.
Vai vēlaties to aizstāt?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Zīmējumu neizdevās saglabāt.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Zīmējumu neizdevās atvērt.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Nosaukums bez paplašinājuma</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 nav attēla veids, ko šī programma raksta. Zīmējumi tiek saglabāti kā PNG (.png), JPEG (.jpg) vai BMP (.bmp): beidziet nosaukumu ar kādu no tiem.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Nav zīmējuma, ko saglabāt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ ir mape.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Mape „%1“ nepastāv.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Neizdevās ierakstīt „%1“: %2. Diskā nekas netika mainīts.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>nav mājas mapes, kur tos glabāt (HOME nav iestatīts)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>nav mājas mapes, kur tos glabāt (HOME ir „%1“, kas nav pilns ceļš)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>mapi %1 nevar izveidot</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>netika atrasts brīvs nosaukums</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>failu neizdevās ierakstīt</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>mapē %1 nevar rakstīt (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>zīmējumu neizdevās ierakstīt (to neizdevās saspiest)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>zīmējumu neizdevās ierakstīt (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>tas nav vesels attēls</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>fails ir tukšs</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Šeit var izmantot tikai zīmējumu mapes.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Lūdzu, ierakstiet faila nosaukumu.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Nosaukumā nedrīkst būt %1. Lūdzu, izmantojiet burtus un ciparus.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Nosaukumā nedrīkst būt / vai \. Lūdzu, ierakstiet tikai nosaukumu un izvēlieties mapi sarakstā.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Nosaukums nedrīkst sastāvēt tikai no punktiem un atstarpēm. Lūdzu, izmantojiet burtus un ciparus.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Atvērt zīmējumu</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Saglabāt zīmējumu</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Attēli (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG attēls (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG attēls (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP attēls (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Fails ir pārāk liels, lai būtu attēls, ko šī programma var parādīt (vairāk nekā %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Faila „%1“ nav.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ ir saite, nevis attēls.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ nav fails, bet ierīce vai kanāls, kurā nekad nav attēla.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Atver „%1“…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Atver zīmējumu</translation>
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
        <translation>Pasauc pieaugušo</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Vajadzīgs pieaugušais, %1.
Atrisiniet piemēru, ierakstiet atbildi un nospiediet „Labi“:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Atbilde</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Tā nav pareizā atbilde. Lūk, jauns jautājums.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 reiz %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>lai izietu no programmas</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Iziešana no programmas šajā datorā ir izslēgta.
Iestatījis administrators.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Iziešana no programmas šajā datorā ir izslēgta.
Pieaugušais to var mainīt sadaļā Rediģēt &gt; Iestatījumi…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>lai mainītu iestatījumus</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Ar šo ierobežojumu zīmējumu grāmatā paliks mazāk zīmējumu: %n vecākais zīmējums tiks neatgriezeniski dzēsts. Dzēst?</numerusform>
            <numerusform>Ar šo ierobežojumu zīmējumu grāmatā paliks mazāk zīmējumu: %n vecākie zīmējumi tiks neatgriezeniski dzēsti. Dzēst tos?</numerusform>
            <numerusform>Ar šo ierobežojumu zīmējumu grāmatā paliks mazāk zīmējumu: %n vecākie zīmējumi tiks neatgriezeniski dzēsti. Dzēst tos?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>lai dzēstu zīmējumus no zīmējumu grāmatas</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Nākamo zīmējumu varēs drukāt pēc %n sekundes.</numerusform>
            <numerusform>Nākamo zīmējumu varēs drukāt pēc %n sekundēm.</numerusform>
            <numerusform>Nākamo zīmējumu varēs drukāt pēc %n sekundēm.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Dažus iestatījumus neizdevās nolasīt, tāpēc tie izlaisti: kurus, var redzēt sadaļā Rediģēt &gt; Iestatījumi…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Ota nolaista</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Ota pacelta</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Fails</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Atvērt zīmējumu…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Saglabāt zīmējumu…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Zīmējumu grāmata…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukāt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Atkārtot</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Iestatījumi…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Par programmu</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Nosaukt rīkus balsī</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Atsaukt: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Atkārtot: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Skaņas</translation>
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
        <translation>nokrāso visu zīmējumu šajā krāsā</translation>
    </message>
    <message>
        <source>white</source>
        <translation>balts</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>gaiši rozā</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>gaiši persiku</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>gaiši dzeltens</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>gaiši zaļš</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>gaiši tirkīza</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>gaiši zils</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>gaiši fuksīna</translation>
    </message>
    <message>
        <source>red</source>
        <translation>sarkans</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžs</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>dzeltens</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zaļš</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tumši zils</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violets</translation>
    </message>
    <message>
        <source>black</source>
        <translation>melns</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbuļi</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>zīmē burbuļus, kur tu velc</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klucīši</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>zīmē klucīšus, kur tu velc</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Resnas līnijas</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>zīmē resnu līniju kūlīšus, kur tu velc</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tievas līnijas</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>zīmē tievu līniju kūlīšus, kur tu velc</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trijstūri</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>zīmē trijstūrus, kur tu velc</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Smidzinātājs</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>smidzina punktiņus, kur tu velc</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Varavīksnes riņķi</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>zīmē varavīksnes riņķus, kur tu velc</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Dzēšgumija</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>izdzēš, kur tu velc</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Zīmuļa krāsa…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>izvēlas krāsu, tad zīmē ar zīmuli</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Stīpas</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>zīmē stīpas, kur tu velc</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smaidiņa zīmogs</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>uzspiež smaidiņus, kur tu noklikšķini</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Zvaigznes zīmogs</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>uzspiež zvaigznes, kur tu noklikšķini</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Sirds zīmogs</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>uzspiež sirsniņas, kur tu noklikšķini</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>notīra visu zīmējumu</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>padara to, ko tu zīmē, lielāku vai mazāku</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>IZIET</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>aizver programmu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Rīki</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Zīmēšanas lapa</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Izmērs= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Izvēlies krāsu…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Izmērs</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Bultiņu taustiņi pārvieto krustiņu, Shift un bultiņa – par vienu pikseli; atstarpes taustiņš nolaiž otu un atkal to paceļ.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>IZIET</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Skatīties</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Skaties, kā izvēlētais zīmējums tiek zīmēts vēlreiz, tieši tā, kā tas tika zīmēts</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Iestatījis administrators</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Zīmulis</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbuļi</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klucīši</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Resnas līnijas</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tievas līnijas</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trijstūri</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Stīpas</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Smidzinātājs</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Varavīksnes riņķi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Dzēšgumija</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smaidiņa zīmogs</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Zvaigznes zīmogs</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Sirds zīmogs</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Iestatījis administrators, taču vērtību neizdevās nolasīt: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Tikai šajā reizē</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Jūsu izvēle</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Jūsu izvēle; citu vērtību neizdevās nolasīt: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Iestatīts šim datoram</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Iestatīts šim datoram; jūsu izvēli neizdevās nolasīt: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Noklusējums</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Noklusējums; iestatīto vērtību neizdevās nolasīt: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Izmaiņas stājas spēkā uzreiz un tiek saglabātas nākamajai reizei.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Dažus iestatījumus neizdevās nolasīt, tāpēc tie ir izlaisti:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Iziešana no programmas</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>IZIET, Fails &gt; Iziet un loga aizvēršanas poga:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Iziet uzreiz</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Vispirms pajautāt pieaugušajam</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Neiziet</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Ļaut saitei logā „Par programmu“ atvērt tīmekļa pārlūku (tikai tad, kad iziešana ir atļauta)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Drukāšana un faili</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Atļaut drukāt</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Atļaut saglabāt un atvērt zīmējumu failus</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekundes starp divām drukām:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekundes starp divām drukām</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Mape saglabātajiem zīmējumiem:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Mape saglabātajiem zīmējumiem</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Attēli, parastā mape</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Izvēlieties mapi saglabātajiem zīmējumiem</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Izmantot parasto mapi saglabātajiem zīmējumiem</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Mape saglabātajām animācijām:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Mape saglabātajām animācijām</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Saglabāto zīmējumu mape</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Izvēlieties mapi saglabātajām animācijām</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Izmantot saglabāto zīmējumu mapi arī animācijām</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Ļaut failu logiem iziet ārpus šīm mapēm</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekrāns</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Aizpildīt visu ekrānu, bez virsraksta joslas</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Pilnekrāna režīmā neļaut darbvirsmas taustiņiem no tā iziet</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Zīmējumi, kas saglabājas paši</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Automātiski saglabāt katru zīmējumu</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Zīmējumu skaits grāmatā, ne vairāk kā:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Zīmējumu skaits grāmatā, ne vairāk kā</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Vieta zīmējumu grāmatai, ne vairāk kā:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Vieta zīmējumu grāmatai, ne vairāk kā</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Palaižot</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Izmērs:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Izmērs palaižot</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Ota:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Ota palaižot</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Valoda un runa</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Darbvirsmas valoda</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Valoda:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Jaunā valoda būs redzama no nākamās palaišanas.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Skaļi nosaukt rīku nosaukumus (Palīdzība &gt; Nosaukt rīkus balsī)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Izvēlēties…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Parastā mape</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Atskaņot rīku skaņas (Palīdzība &gt; Skaņas)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Citi zīmēšanas veidi</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Lipīgie klikšķi: viens klikšķis nolaiž otu, nākamais to paceļ</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Planšetes pildspalva zīmē plānāk, ja to spiež viegli</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Viens slēdzis: vadīklas tiek izgaismotas cita pēc citas; izvēlas ar atstarpes taustiņu vai Enter</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Cik ilgi izgaismot katru vadīklu:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Cik ilgi izgaismot katru vadīklu</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Zīmēšanas lapā (to var sasniegt ar Tab vai F6) bultiņu taustiņi pārvieto krustiņu, un atstarpes taustiņš nolaiž un paceļ otu.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Lielākas vadīklas:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Lielākas vadīklas</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Šajā datorā drukāšana nav pieejama.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Printeri neizdevās atvērt.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Zīmējumu neizdevās sagatavot printerim.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Nav noklusējuma printera. Izvēlieties to sistēmas printeru iestatījumos un mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Printeris „%1“ ir apturēts vai ziņo par kļūdu.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Nepietiek vietas, lai sagatavotu zīmējumu drukāšanai.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Printeris nepieņēma zīmējumu.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Drukāt šo zīmējumu?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Zīmējums nosūtīts uz printeri.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Zīmējumu neizdevās izdrukāt.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Krāsaina, vienkārša zīmēšana bērniem</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>ieraksts prasa %1 × %2 pikseļu audeklu, lielāku par lielāko ekrānu, ko šī programma atbalsta (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>ieraksts prasa izmēru %1; šī programma zīmē ar izmēriem no %2 līdz %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>ieraksts ir pārāk garš, lai piederētu zīmējumam</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>ieraksts ir bojāts (attēlu tajā nevar nolasīt)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>tas nav zīmējuma ieraksts</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>ieraksts ir aprauts</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>ierakstu izveidoja jaunāka šīs programmas versija (formāts %1; šī versija lasa formātu %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>ieraksts ir vecā formātā (%1), ko šī versija vairs nelasa</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>ieraksts ir bojāts (tā galvenei nav jēgas)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>ieraksts ir bojāts (failā ir vairāk, nekā tas norāda)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>ieraksts ir bojāts (kontrolsumma nesakrīt)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>ieraksts ir bojāts (kādam notikumam nav jēgas)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>ieraksts ir bojāts (tajā ir vairāk, nekā tas norāda)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>ieraksts ir bojāts (tas atsaucas uz attēlu, kura tajā nav)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>trūkst tā ieraksta</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>ieraksts ir pārāk liels, lai piederētu zīmējumam</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>tā ieraksts nav parasts fails</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>tā ieraksts pieder agrākam zīmējumam</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Saglabāt animāciju</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Kustīgs attēls (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Šo zīmējumu nevar noskatīties vēlreiz: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Skatīties vēlreiz</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Zīmējums, uzzīmēts vēlreiz</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Cik tālu zīmējums ir ticis</translation>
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
        <translation>&amp;Saglabāt animāciju…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Aizvērt</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Vēlreiz</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Turpināt</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Zīmējums %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Kustīgo attēlu neizdevās saglabāt: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Veidoju kustīgo attēlu…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Tādā ātrumā, kādā zīmēts</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln reizi ātrāk</numerusform>
            <numerusform>%Ln reizes ātrāk</numerusform>
            <numerusform>%Ln reižu ātrāk</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>nevar nolasīt: tā ir mape, nevis iestatījumu fails; tā iestatījumi ir izlaisti</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>nevar nolasīt: tas ir kanāls vai ierīce, nevis parasts fails; tā iestatījumi ir izlaisti</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>nevar nolasīt: ar vairāk nekā %1 MB tas ir par lielu iestatījumu failam; tā iestatījumi ir izlaisti</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>nevar nolasīt: tā ir saite uz failu, kura nav; tā iestatījumi ir izlaisti</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>nevar nolasīt (%1); tā iestatījumi ir izlaisti</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>nevar bloķēt „%1“: tādas atslēgas nav</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>nezināmā atslēga „%1“ izlaista</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 ir iestatīts vairāk nekā vienu reizi</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>vērtība ir garāka par %1 rakstzīmēm</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; izlaists</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>un vēl %n līdzīga problēma</numerusform>
            <numerusform>un vēl %n līdzīgas problēmas</numerusform>
            <numerusform>un vēl %n līdzīgu problēmu</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ nav neviena no vērtībām %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ nav ne true, ne false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ nav vesels skaitlis no %2 līdz %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ nav pilns ceļš</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>mape „%1“ nepastāv</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>mapē „%1“ nevar rakstīt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ nav valodas kods, piemēram, de vai pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>nezināms atslēgas veids</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nezināma atslēga</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>komandrinda: %1: %2; izlaists</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Nav iestatījuma ar nosaukumu „%1“.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Iestatījis administrators</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Nav mājas mapes, kur glabāt iestatījumus.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Iestatījumus neizdevās ierakstīt failā %1: tas nav parasts iestatījumu fails. Izmaiņa ir spēkā, līdz programma tiek aizvērta.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Iestatījumus neizdevās ierakstīt failā %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Katram rīkam zīmējot ir sava skaņa</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nav pieejams: programma instalēta bez skaņām</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nav pieejams: nav skaņas ierīces, ar ko atskaņot</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Nav pieejams: nav instalēts runas sintezators</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Nav pieejams: runas pakalpojums nepalaidās</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Nav pieejams: nav skaņas ierīces, ar ko runāt</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Skaļi pasaka rīka nosaukumu, kad rādītājs uz tā apstājas</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Balss valodai %1 nav instalēta: nosaukumus lasa tā balss, kas ir</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Nav pieejams: runas pakalpojumam nav instalētu balsu</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Zīmulis</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbuļi</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klucīši</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Resnas līnijas</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Tievas līnijas</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trijstūri</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Stīpas</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Smidzinātājs</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Varavīksnes riņķi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Dzēšgumija</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Smaidiņa zīmogs</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Zvaigznes zīmogs</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Sirds zīmogs</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zīmēšana</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Fona krāsa</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīšana</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Zīmējuma atvēršana</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Zīmējums no grāmatas</translation>
    </message>
</context>
</TS>
