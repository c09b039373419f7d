<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cy">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Ynghylch QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>gan dîm %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Hawlfraint © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>Mae QuorvelDraw am ddim i&apos;w ddefnyddio gartref ac yn yr ysgol. Gelli di ei gopïo a&apos;i rannu gyda theulu, ffrindiau a ffrindiau dosbarth, cyn belled â&apos;i fod yn aros yn gyflawn a heb ei newid, a bod neb yn talu amdano. Does dim gwarant o unrhyw fath.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Am ragor o gynhyrchion addysgol gwych, ewch i:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>yn agor tudalen we&apos;r gwneuthurwr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Fersiwn %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>cyfeiriad gwe&apos;r gwneuthurwr</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Methu cysylltu â&apos;r wefan.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>does dim modd gwneud lluniau symudol yma (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>dydy&apos;r rhan WebP ddim yn cyd-fynd â&apos;r rhaglen hon</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>methu dechrau&apos;r llun symudol</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>dydy ffrâm ddim yn ffitio&apos;r llun symudol</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>methu ychwanegu ffrâm (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>methu gorffen y llun symudol</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Llyfr Lluniau</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Does dim modd cadw lluniau ar y cyfrifiadur hwn: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Dim lluniau eto. Mae popeth rwyt ti&apos;n ei dynnu yn cael ei gadw yma ohono&apos;i hun.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Dewisa lun i ddod ag ef yn ôl.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Lluniau wedi&apos;u cadw</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(wedi&apos;i ddifrodi: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Cyfrif, adio a thynnu i ffwrdd gyda sêr cyfeillgar sy&apos;n goleuo awyr y nos!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>I blant 4 i 8 oed</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Pentyrra flociau llachar, sillafa dy eiriau cyntaf a gwranda ar bob llythyren yn uchel.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>I blant 3 i 6 oed</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Chwarae&apos;r piano enfys, creu dy ganeuon dy hun a&apos;u chwarae i&apos;r teulu i gyd.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Hedfan dy roced o blaned i blaned a darganfod pethau anhygoel am y gofod.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>I blant 6 i 10 oed. I ffwrdd â ni!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Awyr nos serennog</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Rhagor o hwyl gan %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Gweld y cyfan yn %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Llun o %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>coch</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oren</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>melyn</translation>
    </message>
    <message>
        <source>green</source>
        <translation>gwyrdd</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>gwyrddlas</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>glas</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>porffor</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>gwelw</translation>
    </message>
    <message>
        <source>light</source>
        <translation>golau</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>llachar</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>cryf</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tywyll</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>dwfn</translation>
    </message>
    <message>
        <source>white</source>
        <translation>gwyn</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>llwyd golau iawn</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>llwyd golau</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>llwyd</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>llwyd tywyll</translation>
    </message>
    <message>
        <source>black</source>
        <translation>du</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Lliwiau sylfaenol</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Lliwiau personol</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>lliw personol %1, gwyn</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Lliwiau &amp;sylfaenol:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Lliwiau &amp;personol:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Dydy&apos;r llun ddim yn gyflawn: mae&apos;r ffeil yn gorffen yn rhy gynnar.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Mae&apos;r llun wedi&apos;i ddifrodi (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Mae&apos;r llun yn llawer rhy fawr (%1 x %2 picsel).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>dim dechrau JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>does dim llun ynddi</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>hyd segment gwallus</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Mae&apos;r llun wedi&apos;i ddifrodi neu wedi&apos;i wneud i rewi&apos;r rhaglen: mae ganddo fwy na %1 sgan.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>pennyn gwallus</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>hyd talp gwallus</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>dim pennyn yn gyntaf</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>mae data&apos;r ddelwedd yn llygredig</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Mae&apos;r llun wedi&apos;i ddifrodi neu wedi&apos;i wneud i rewi&apos;r rhaglen: mae data&apos;r ddelwedd yn dadbacio i lawer mwy nag sydd ei angen ar y llun.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Dydy&apos;r llun ddim yn gyflawn: mae rhan o ddata&apos;r ddelwedd ar goll.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>bloc anhysbys</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>math anhysbys o ffeil</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Cafodd y darllen ei atal.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Cafodd yr agor ei atal cyn i&apos;r llun gael ei ddarllen.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Cymerodd darllen y llun ormod o amser (dros %1 eiliad): efallai ei fod wedi&apos;i ddifrodi neu wedi&apos;i wneud i rewi&apos;r rhaglen.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Dydy&apos;r ffeil hon ddim yn llun y gall y rhaglen hon ei ddarllen: mae&apos;n darllen lluniau PNG, JPEG, BMP a GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Does dim modd darllen y ffeil (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Mae&apos;r llun wedi&apos;i ddifrodi neu&apos;n anghyflawn (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Mae &quot;%1&quot; yn bodoli&apos;n barod.
Wyt ti eisiau rhoi un newydd yn ei le?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Methu cadw&apos;r llun.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Methu agor y llun.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Enw heb estyniad</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>Dydy %1 ddim yn fath o lun mae&apos;r rhaglen hon yn ei ysgrifennu. Mae lluniau&apos;n cael eu cadw fel PNG (.png), JPEG (.jpg) neu BMP (.bmp): gorffenna&apos;r enw ag un o&apos;r rhain.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Does dim llun i&apos;w gadw.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>Ffolder yw &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Dydy&apos;r ffolder &quot;%1&quot; ddim yn bodoli.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Methodd ysgrifennu &quot;%1&quot;: %2. Chafodd dim byd ar y ddisg ei newid.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>does dim ffolder cartref i&apos;w cadw ynddo (dydy HOME ddim wedi&apos;i osod)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>does dim ffolder cartref i&apos;w cadw ynddo (&quot;%1&quot; yw HOME, nid llwybr llawn)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>does dim modd creu&apos;r ffolder %1</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>methu dod o hyd i enw rhydd</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>methu ysgrifennu&apos;r ffeil</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>does dim modd ysgrifennu i&apos;r ffolder %1 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>methu ysgrifennu&apos;r llun (methu ei gywasgu)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>methu ysgrifennu&apos;r llun (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>dydy e ddim yn llun cyfan</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>mae&apos;r ffeil yn wag</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Dim ond y ffolderi lluniau sy&apos;n gallu cael eu defnyddio yma.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Teipia enw i&apos;r ffeil.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Does dim modd cael %1 mewn enw. Defnyddia lythrennau a rhifau.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Does dim modd cael / na \\ mewn enw. Teipia enw yn unig a dewisa&apos;r ffolder yn y rhestr.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Does dim modd i enw fod yn ddotiau a bylchau yn unig. Defnyddia lythrennau a rhifau.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Agor llun</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Cadw llun</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Lluniau (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Pob ffeil (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Llun PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Llun JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Llun BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Mae&apos;r ffeil yn rhy fawr i fod yn llun y gall y rhaglen hon ei ddangos (mwy na %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Does dim ffeil &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>Dolen yw &quot;%1&quot;, nid llun.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>Dydy &quot;%1&quot; ddim yn ffeil ond yn ddyfais neu&apos;n bibell, sydd byth yn dal llun.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Yn agor &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Diddymu</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Yn agor llun</translation>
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
        <translation>Gofyn i oedolyn</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Mae angen oedolyn %1.
Gweithiwch y sym hon, teipiwch yr ateb, yna pwyswch Iawn:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Yr ateb</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Nid dyna&apos;r ateb. Dyma gwestiwn newydd.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 gwaith %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>i adael y rhaglen</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Mae gadael y rhaglen wedi&apos;i ddiffodd ar y cyfrifiadur hwn.
Wedi&apos;i osod gan eich gweinyddwr.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Mae gadael y rhaglen wedi&apos;i ddiffodd ar y cyfrifiadur hwn.
Gall oedolyn newid hyn yn Golygu &gt; Dewisiadau…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>i newid y dewisiadau</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Gyda&apos;r terfyn hwn mae&apos;r Llyfr Lluniau yn cadw llai o luniau: bydd y %n hynaf yn cael eu dileu am byth. Eu dileu?</numerusform>
            <numerusform>Gyda&apos;r terfyn hwn mae&apos;r Llyfr Lluniau yn cadw llai o luniau: bydd %n llun, yr hynaf, yn cael ei ddileu am byth. Ei ddileu?</numerusform>
            <numerusform>Gyda&apos;r terfyn hwn mae&apos;r Llyfr Lluniau yn cadw llai o luniau: bydd y %n hynaf yn cael eu dileu am byth. Eu dileu?</numerusform>
            <numerusform>Gyda&apos;r terfyn hwn mae&apos;r Llyfr Lluniau yn cadw llai o luniau: bydd y %n hynaf yn cael eu dileu am byth. Eu dileu?</numerusform>
            <numerusform>Gyda&apos;r terfyn hwn mae&apos;r Llyfr Lluniau yn cadw llai o luniau: bydd y %n hynaf yn cael eu dileu am byth. Eu dileu?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>i ddileu lluniau o&apos;r Llyfr Lluniau</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Bydd modd argraffu&apos;r llun nesaf ymhen %n eiliad.</numerusform>
            <numerusform>Bydd modd argraffu&apos;r llun nesaf ymhen %n eiliad.</numerusform>
            <numerusform>Bydd modd argraffu&apos;r llun nesaf ymhen %n eiliad.</numerusform>
            <numerusform>Bydd modd argraffu&apos;r llun nesaf ymhen %n eiliad.</numerusform>
            <numerusform>Bydd modd argraffu&apos;r llun nesaf ymhen %n eiliad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Doedd dim modd darllen rhai gosodiadau, ac fe&apos;u gadawyd allan: mae Golygu &gt; Dewisiadau… yn dweud pa rai.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Brwsh i lawr</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Brwsh i fyny</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Ffeil</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Agor llun…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Cadw llun…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Llyfr Lluniau…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Argraffu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Gadael</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Golygu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Dadwneud</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ailwneud</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Dewisiadau…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Cymorth</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Ynghylch y rhaglen hon</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Dweud enwau&apos;r offer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Dadwneud %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Ailwneud %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Synau</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Cefndir: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>yn sychu&apos;r llun yn y lliw hwn</translation>
    </message>
    <message>
        <source>white</source>
        <translation>gwyn</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>pinc golau</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>eirin gwlanog golau</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>melyn golau</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>gwyrdd golau</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>gwyrddlas golau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>glas golau</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta golau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>coch</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oren</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>melyn</translation>
    </message>
    <message>
        <source>green</source>
        <translation>gwyrdd</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>glas tywyll</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>porffor</translation>
    </message>
    <message>
        <source>black</source>
        <translation>du</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Swigod</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>yn tynnu swigod lle rwyt ti&apos;n llusgo</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blociau</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>yn tynnu blociau lle rwyt ti&apos;n llusgo</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Llinellau trwchus</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>yn tynnu ffrwydradau o linellau trwchus lle rwyt ti&apos;n llusgo</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Llinellau tenau</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>yn tynnu ffrwydradau o linellau tenau lle rwyt ti&apos;n llusgo</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trionglau</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>yn tynnu trionglau lle rwyt ti&apos;n llusgo</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Chwistrell</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>yn chwistrellu dotiau lle rwyt ti&apos;n llusgo</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Cylchoedd enfys</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>yn tynnu cylchoedd enfys lle rwyt ti&apos;n llusgo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Rwber</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>yn rhwbio allan lle rwyt ti&apos;n llusgo</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Lliw&apos;r ysgrifbin…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>yn dewis lliw, yna&apos;n tynnu gyda&apos;r ysgrifbin</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cylchynau</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>yn tynnu cylchynau lle rwyt ti&apos;n llusgo</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Stamp gwên</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>yn stampio gwenau lle rwyt ti&apos;n clicio</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stamp seren</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>yn stampio sêr lle rwyt ti&apos;n clicio</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Stamp calon</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>yn stampio calonnau lle rwyt ti&apos;n clicio</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Maint tynnu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clirio</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>yn sychu&apos;r llun</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>yn gwneud yr hyn rwyt ti&apos;n ei dynnu yn fwy neu&apos;n llai</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>GADAEL</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>yn cau&apos;r rhaglen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Offer</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Cynfas tynnu llun</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Maint= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Dewisa liw…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Maint tynnu</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Mae&apos;r bysellau saeth yn symud y groes, Shift a saeth un picsel; mae Bylchwr yn gwasgu&apos;r brwsh i lawr ac yn ei godi eto.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Clirio</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ALLAN</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Gwylio</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Gwylio&apos;r llun a ddewiswyd yn cael ei dynnu eto, yn union fel y cafodd ei dynnu</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Wedi&apos;i osod gan eich gweinyddwr</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Ysgrifbin</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Swigod</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blociau</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Llinellau trwchus</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Llinellau tenau</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trionglau</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cylchynau</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Chwistrell</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Cylchoedd enfys</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Rwber</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Stamp gwên</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stamp seren</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Stamp calon</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Wedi&apos;i osod gan eich gweinyddwr, ond methu darllen y gwerth: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Y tro hwn yn unig</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Eich dewis</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Eich dewis; methu darllen gwerth arall: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Wedi&apos;i osod ar gyfer y cyfrifiadur hwn</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Wedi&apos;i osod ar gyfer y cyfrifiadur hwn; methu darllen eich dewis: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Rhagosodiad</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Rhagosodiad; methu darllen y gwerth a osodwyd: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Dewisiadau</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Mae newidiadau&apos;n dod i rym ar unwaith ac yn cael eu cadw ar gyfer y tro nesaf.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Doedd dim modd darllen rhai gosodiadau, ac maen nhw&apos;n cael eu gadael allan:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Gadael y rhaglen</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>GADAEL, Ffeil &gt; Gadael a&apos;r botwm cau:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Gadael ar unwaith</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Gofyn i oedolyn yn gyntaf</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Peidio â gadael</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Gadael i&apos;r ddolen yn y ffenestr Ynghylch agor y porwr gwe (dim ond tra bo gadael yn cael ei ganiatáu)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Argraffu a ffeiliau</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Caniatáu argraffu</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Caniatáu cadw ac agor ffeiliau lluniau</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Eiliadau rhwng dau argraffiad:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Eiliadau rhwng dau argraffiad</translation>
    </message>
    <message>
        <source> s</source>
        <translation> e</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Ffolder ar gyfer lluniau wedi&apos;u cadw:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Ffolder ar gyfer lluniau wedi&apos;u cadw</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Lluniau, y ffolder arferol</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Dewis y ffolder ar gyfer lluniau wedi&apos;u cadw</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Defnyddio&apos;r ffolder arferol ar gyfer lluniau wedi&apos;u cadw</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Ffolder ar gyfer animeiddiadau wedi&apos;u cadw:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Ffolder ar gyfer animeiddiadau wedi&apos;u cadw</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Y ffolder ar gyfer lluniau wedi&apos;u cadw</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Dewis y ffolder ar gyfer animeiddiadau wedi&apos;u cadw</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Defnyddio&apos;r ffolder ar gyfer lluniau wedi&apos;u cadw ar gyfer animeiddiadau hefyd</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Gadael i&apos;r ffenestri ffeiliau fynd y tu allan i&apos;r ffolderi hyn</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Sgrin</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Llenwi&apos;r sgrin gyfan, heb far teitl</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Ar sgrin lawn, atal bysellau&apos;r bwrdd gwaith ei hun rhag ei gadael</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Lluniau sy&apos;n cael eu cadw ohonyn nhw&apos;u hunain</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Cadw pob llun yn awtomatig</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Lluniau yn y Llyfr Lluniau, ar y mwyaf:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Lluniau yn y Llyfr Lluniau, ar y mwyaf</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Lle i&apos;r Llyfr Lluniau, ar y mwyaf:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Lle i&apos;r Llyfr Lluniau, ar y mwyaf</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Wrth ddechrau</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Maint tynnu:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Maint tynnu wrth ddechrau</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Brwsh:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Brwsh wrth ddechrau</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Iaith a lleferydd</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Iaith y bwrdd gwaith</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Iaith:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Iaith</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Bydd iaith newydd i&apos;w gweld o&apos;r tro nesaf y bydd y rhaglen yn dechrau.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Dweud enwau&apos;r offer yn uchel (Cymorth &gt; Dweud enwau&apos;r offer)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Dewis…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Ffolder arferol</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Chwarae synau&apos;r offer (Cymorth &gt; Synau)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Ffyrdd eraill o dynnu llun</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Cliciau gludiog: mae un clic yn rhoi&apos;r brwsh i lawr, a&apos;r nesaf yn ei godi</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Mae pen llechen yn tynnu&apos;n deneuach wrth ei wasgu&apos;n ysgafn</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Un switsh: mae&apos;r rheolyddion yn goleuo un ar ôl y llall; mae Bylchwr neu Enter yn dewis</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 e</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Pob rheolydd wedi&apos;i oleuo am:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Pob rheolydd wedi&apos;i oleuo am</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Ar y cynfas (Tab neu F6 i&apos;w gyrraedd) mae&apos;r bysellau saeth yn symud croes ac mae Bylchwr yn rhoi&apos;r brwsh i lawr ac yn ei godi.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Rheolyddion mwy:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Rheolyddion mwy</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Does dim modd argraffu ar y cyfrifiadur hwn.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Methu agor yr argraffydd.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Methu paratoi&apos;r llun ar gyfer yr argraffydd.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Does dim argraffydd rhagosodedig. Dewiswch un yng ngosodiadau argraffydd y system a rhowch gynnig arall arni.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Mae&apos;r argraffydd &quot;%1&quot; wedi stopio neu&apos;n adrodd nam.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Does dim lle i baratoi&apos;r llun ar gyfer argraffu.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Wnaeth yr argraffydd ddim derbyn y llun.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Argraffu&apos;r llun hwn?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Mae&apos;r llun hwn wedi&apos;i anfon i&apos;r argraffydd.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Methu argraffu&apos;r llun.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Tynnu lluniau llachar a syml i blant</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>mae&apos;r recordiad yn gofyn am gynfas %1 × %2 picsel, sy&apos;n fwy na&apos;r sgrin fwyaf mae&apos;r rhaglen hon yn ei chynnal (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>mae&apos;r recordiad yn gofyn am faint tynnu %1; mae&apos;r rhaglen hon yn tynnu meintiau o %2 i %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>mae&apos;r recordiad yn llawer rhy hir i fod yn recordiad llun</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>mae&apos;r recordiad wedi&apos;i ddifrodi (does dim modd darllen llun sydd ynddo)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>dydy e ddim yn recordiad llun</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>mae&apos;r recordiad yn gorffen yn rhy gynnar</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>cafodd y recordiad ei wneud gan fersiwn mwy newydd o&apos;r rhaglen hon (fformat %1; mae&apos;r un hon yn darllen fformat %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>mae&apos;r recordiad mewn hen fformat (%1) nad yw&apos;r fersiwn hon yn ei ddarllen mwyach</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>mae&apos;r recordiad wedi&apos;i ddifrodi (does dim synnwyr i&apos;w bennawd)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>mae&apos;r recordiad wedi&apos;i ddifrodi (mae mwy yn y ffeil nag y mae&apos;n ei ddweud)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>mae&apos;r recordiad wedi&apos;i ddifrodi (dydy ei swm gwirio ddim yn cyfateb)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>mae&apos;r recordiad wedi&apos;i ddifrodi (does dim synnwyr i ddigwyddiad)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>mae&apos;r recordiad wedi&apos;i ddifrodi (mae mwy ynddo nag y mae&apos;n ei ddweud)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>mae&apos;r recordiad wedi&apos;i ddifrodi (mae&apos;n cyfeirio at lun nad yw ynddo)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>mae ei recordiad ar goll</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>mae&apos;r recordiad yn llawer rhy fawr i fod yn recordiad llun</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>dydy ei recordiad ddim yn ffeil gyffredin</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>mae ei recordiad yn perthyn i lun cynharach</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Cadw animeiddiad</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Llun symudol (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Does dim modd gwylio&apos;r llun hwn eto: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Gwylio eto</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Y llun, wedi&apos;i dynnu eto</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Pa mor bell mae&apos;r llun wedi dod</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Saib</translation>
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
        <translation>&amp;Cadw animeiddiad…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;au</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Eto</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Parhau</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Llun %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Methu cadw&apos;r llun symudol: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Yn gwneud y llun symudol…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Diddymu</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Ar y cyflymder y cafodd ei dynnu</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln gwaith mor gyflym</numerusform>
            <numerusform>%Ln gwaith mor gyflym</numerusform>
            <numerusform>%Ln gwaith mor gyflym</numerusform>
            <numerusform>%Ln gwaith mor gyflym</numerusform>
            <numerusform>%Ln gwaith mor gyflym</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>methu ei darllen: ffolder yw hi, nid ffeil gosodiadau; mae ei gosodiadau&apos;n cael eu gadael allan</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>methu ei darllen: pibell neu ddyfais yw hi, nid ffeil gyffredin; mae ei gosodiadau&apos;n cael eu gadael allan</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>methu ei darllen: a hithau&apos;n fwy na %1 MB mae&apos;n rhy fawr i fod yn ffeil gosodiadau; mae ei gosodiadau&apos;n cael eu gadael allan</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>methu ei darllen: dolen i ffeil sydd ddim yno yw hi; mae ei gosodiadau&apos;n cael eu gadael allan</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>methu ei darllen (%1); mae ei gosodiadau&apos;n cael eu gadael allan</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>methu cloi &quot;%1&quot;: does dim allwedd o&apos;r fath</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>allwedd anhysbys &quot;%1&quot; wedi&apos;i gadael allan</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>mae %1 wedi&apos;i osod fwy nag unwaith</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>mae&apos;r gwerth yn hirach na %1 nod</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; wedi&apos;i adael allan</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>a %n arall fel hyn</numerusform>
            <numerusform>ac %n arall fel hyn</numerusform>
            <numerusform>a %n arall fel hyn</numerusform>
            <numerusform>a %n arall fel hyn</numerusform>
            <numerusform>a %n arall fel hyn</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>dydy &quot;%1&quot; ddim yn un o %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>dydy &quot;%1&quot; ddim yn true nac yn false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>dydy &quot;%1&quot; ddim yn rhif cyfan o %2 i %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>dydy &quot;%1&quot; ddim yn llwybr llawn</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>dydy&apos;r ffolder &quot;%1&quot; ddim yn bodoli</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>does dim modd ysgrifennu i&apos;r ffolder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>dydy &quot;%1&quot; ddim yn god iaith fel de neu pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>math anhysbys o allwedd</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>allwedd anhysbys</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>llinell orchymyn: %1: %2; wedi&apos;i adael allan</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Does dim gosodiad o&apos;r enw &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Wedi&apos;i osod gan eich gweinyddwr</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Does dim ffolder cartref i gadw gosodiadau ynddo.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Methu ysgrifennu&apos;r gosodiadau i %1: dydy hi ddim yn ffeil gosodiadau gyffredin. Mae&apos;r newid yn para nes bydd y rhaglen yn cau.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Methu ysgrifennu&apos;r gosodiadau i %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Yn chwarae sŵn i bob offeryn wrth iddo dynnu llun</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ddim ar gael: cafodd y rhaglen ei gosod heb ei synau</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ddim ar gael: does dim dyfais sain i chwarae arni</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Ddim ar gael: does dim peiriant lleferydd wedi&apos;i osod</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Ddim ar gael: wnaeth y gwasanaeth lleferydd ddim dechrau</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Ddim ar gael: does dim dyfais sain i siarad â hi</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Yn dweud enw offeryn yn uchel pan fydd y pwyntydd yn aros arno</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Does dim llais ar gyfer %1 wedi&apos;i osod: mae&apos;r enwau&apos;n cael eu darllen gan y llais sydd ar gael</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Ddim ar gael: does dim lleisiau wedi&apos;u gosod ar gyfer y gwasanaeth lleferydd</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Ysgrifbin</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Swigod</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blociau</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Llinellau trwchus</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Llinellau tenau</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trionglau</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cylchynau</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Chwistrell</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Cylchoedd enfys</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Rwber</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Stamp gwên</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Stamp seren</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Stamp calon</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tynnu llun</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Lliw cefndir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clirio</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Agor llun</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Llun o&apos;r Llyfr Lluniau</translation>
    </message>
</context>
</TS>
