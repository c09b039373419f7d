<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Kuhusu QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>na timu ya %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Hakimiliki © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw ni bure kutumia nyumbani na shuleni. Unaweza kuinakili na kuishiriki na familia, marafiki na wanafunzi wenzako, ilimradi ibaki kamili bila kubadilishwa na hakuna mtu anayetozwa pesa kwa ajili yake. Haina dhamana ya aina yoyote.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Kwa bidhaa nyingine nzuri za elimu, tembelea:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>hufungua ukurasa wa wavuti wa mtengenezaji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Toleo %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>anwani ya wavuti ya mtengenezaji</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Imeshindwa kuunganisha kwenye tovuti.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>picha zinazosonga haziwezi kutengenezwa hapa (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>sehemu ya WebP hailingani na programu hii</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>picha inayosonga haikuweza kuanzishwa</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>fremu moja haitoshei kwenye picha inayosonga</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>fremu moja haikuweza kuongezwa (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>picha inayosonga haikuweza kumalizwa</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Kitabu cha Picha</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Picha haziwezi kuhifadhiwa kwenye kompyuta hii: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Bado hakuna picha. Kila unachochora kinahifadhiwa hapa chenyewe.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Chagua picha ili kuirudisha.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Picha zilizohifadhiwa</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(imeharibika: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Hesabu, jumlisha na toa pamoja na nyota wema wanaoangaza anga la usiku!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Kwa umri wa miaka 4 hadi 8</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Panga matofali yenye rangi, andika maneno yako ya kwanza na usikie kila herufi ikisomwa kwa sauti.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Kwa umri wa miaka 3 hadi 6</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Cheza piano ya upinde wa mvua, tunga nyimbo zako mwenyewe na uzicheze kwa familia nzima.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Endesha roketi yako kutoka sayari hadi sayari na ugundue mambo ya ajabu kuhusu anga za juu.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Kwa umri wa miaka 6 hadi 10. Twende angani!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Anga la usiku lenye nyota</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Burudani zaidi kutoka %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Zitazame zote kwenye %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Picha ya %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>nyekundu</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>rangi ya chungwa</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>njano</translation>
    </message>
    <message>
        <source>green</source>
        <translation>kijani</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>samawati</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>buluu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>zambarau</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>hafifu</translation>
    </message>
    <message>
        <source>light</source>
        <translation>nyepesi</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>angavu</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>kali</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>iliyokolea</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>nzito</translation>
    </message>
    <message>
        <source>white</source>
        <translation>nyeupe</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>kijivu chepesi sana</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>kijivu chepesi</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>kijivu</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>kijivu kilichokolea</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nyeusi</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Rangi za msingi</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Rangi maalum</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>rangi maalum %1, nyeupe</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Rangi za &amp;msingi:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Rangi m&amp;aalum:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Picha haijakamilika: faili inaisha mapema mno.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Picha imeharibika (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Picha ni kubwa mno (pikseli %1 x %2).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>hakuna mwanzo wa JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>haina picha</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>urefu mbaya wa sehemu</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Picha imeharibika au imetengenezwa ili kukwamisha programu: ina zaidi ya mapitio %1.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>kichwa kibaya</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>urefu mbaya wa kipande</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>kichwa hakiko mwanzoni</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>data ya picha imeharibika</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Picha imeharibika au imetengenezwa ili kukwamisha programu: data yake ya picha ikifunguliwa inakuwa kubwa zaidi sana kuliko picha inavyohitaji.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Picha haijakamilika: sehemu ya data yake ya picha inakosekana.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>kipande kisichojulikana</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>aina ya faili isiyojulikana</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Usomaji ulisimamishwa.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Ufunguaji ulisimamishwa kabla picha haijasomwa.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Kusoma picha kulichukua muda mrefu mno (zaidi ya sekunde %1): huenda imeharibika au imetengenezwa ili kukwamisha programu.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Faili hii si picha ambayo programu hii inaweza kusoma: inasoma picha za PNG, JPEG, BMP na GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Faili haiwezi kusomwa (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Picha imeharibika au haijakamilika (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; tayari ipo.
Unataka kuibadilisha?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Picha haikuweza kuhifadhiwa.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Picha haikuweza kufunguliwa.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Jina bila kiishio</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 si aina ya picha ambayo programu hii huandika. Picha huhifadhiwa kama PNG (.png), JPEG (.jpg) au BMP (.bmp): malizia jina kwa mojawapo ya hizi.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Hakuna picha ya kuhifadhi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; ni folda.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folda &quot;%1&quot; haipo.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Kuandika &quot;%1&quot; kumeshindwa: %2. Hakuna kilichobadilishwa kwenye diski.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>hakuna folda ya nyumbani ya kuzihifadhi (HOME haijawekwa)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>hakuna folda ya nyumbani ya kuzihifadhi (HOME ni &quot;%1&quot;, si njia kamili)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>folda %1 haiwezi kutengenezwa</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>hakuna jina huru lililopatikana</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>faili haikuweza kuandikwa</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>folda %1 haiwezi kuandikiwa (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>picha haikuweza kuandikwa (haikuweza kubanwa)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>picha haikuweza kuandikwa (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>si picha kamili</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>faili ni tupu</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Folda za picha pekee ndizo zinaweza kutumika hapa.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Tafadhali andika jina la faili.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Jina haliwezi kuwa na %1 ndani yake. Tafadhali tumia herufi na namba.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Jina haliwezi kuwa na / au \\ ndani yake. Tafadhali andika jina tu na uchague folda kwenye orodha.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Jina haliwezi kuwa nukta na nafasi tu. Tafadhali tumia herufi na namba.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Fungua picha</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Hifadhi picha</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Picha ya PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Picha ya JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Picha ya BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Faili ni kubwa mno kuwa picha ambayo programu hii inaweza kuonyesha (zaidi ya MB %1).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Hakuna faili &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; ni kiungo, si picha.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; si faili bali ni kifaa au bomba, ambacho kamwe hakina picha.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Inafungua &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Inafungua picha</translation>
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
        <translation>Muulize mtu mzima</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Mtu mzima anahitajika %1.
Tafadhali tafuta jibu la hesabu hii, liandike, kisha ubonyeze Sawa:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Jibu</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Hilo si jibu. Hili hapa swali jipya.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mara %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>ili kufunga programu</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Kufunga programu kumezimwa kwenye kompyuta hii.
Imewekwa na msimamizi wako.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Kufunga programu kumezimwa kwenye kompyuta hii.
Mtu mzima anaweza kubadilisha hili katika Hariri &gt; Mapendeleo…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>ili kubadilisha mapendeleo</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Kwa kikomo hiki Kitabu cha Picha kinahifadhi picha chache zaidi: picha %n, iliyo ya zamani zaidi, itaondolewa kabisa. Iondolewe?</numerusform>
            <numerusform>Kwa kikomo hiki Kitabu cha Picha kinahifadhi picha chache zaidi: picha %n za zamani zaidi zitaondolewa kabisa. Ziondolewe?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>ili kuondoa picha kwenye Kitabu cha Picha</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Picha inayofuata inaweza kuchapishwa baada ya sekunde %n.</numerusform>
            <numerusform>Picha inayofuata inaweza kuchapishwa baada ya sekunde %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Baadhi ya mipangilio haikuweza kusomwa na imeachwa: Hariri &gt; Mapendeleo… inaonyesha ipi.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Brashi chini</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Brashi juu</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Fungua picha…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Hifadhi picha…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Kitabu cha Picha…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Chapisha</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Toka</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Tendua</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rudia</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Mapendeleo…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Msaada</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Kuhusu programu hii</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Taja majina ya zana</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Tendua %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Rudia %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Sauti</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Mandharinyuma: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>hufuta picha kwa rangi hii</translation>
    </message>
    <message>
        <source>white</source>
        <translation>nyeupe</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>waridi nyepesi</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>rangi ya pichi nyepesi</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>njano nyepesi</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>kijani nyepesi</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>samawati nyepesi</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>buluu nyepesi</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>majenta nyepesi</translation>
    </message>
    <message>
        <source>red</source>
        <translation>nyekundu</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>rangi ya chungwa</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>njano</translation>
    </message>
    <message>
        <source>green</source>
        <translation>kijani</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>buluu iliyokolea</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>zambarau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nyeusi</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mapovu</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>huchora mapovu unapoburuta</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Matofali</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>huchora matofali unapoburuta</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Mistari minene</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>huchora milipuko ya mistari minene unapoburuta</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Mistari myembamba</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>huchora milipuko ya mistari myembamba unapoburuta</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Pembetatu</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>huchora pembetatu unapoburuta</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Kinyunyizio</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>hunyunyiza vitone unapoburuta</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Pete za upinde wa mvua</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>huchora pete za upinde wa mvua unapoburuta</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kifutio</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>hufuta unapoburuta</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Rangi ya kalamu…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>huchagua rangi, kisha huchora kwa kalamu</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Duara</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>huchora duara unapoburuta</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Muhuri wa tabasamu</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>huweka nyuso za tabasamu unapobofya</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Muhuri wa nyota</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>huweka nyota unapobofya</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Muhuri wa moyo</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>huweka mioyo unapobofya</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Ukubwa wa kuchora</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>hufuta picha</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>hufanya unachochora kiwe kikubwa au kidogo zaidi</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>TOKA</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>hufunga programu</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Zana</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Turubai ya kuchora</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Ukubwa= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Chagua rangi…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Ukubwa wa kuchora</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Vitufe vya mishale vinasogeza alama ya msalaba, Shift na mshale pikseli moja; Space inashusha brashi na kuiinua tena.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Futa</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>TOKA</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Tazama</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Tazama picha uliyochagua ikichorwa tena, jinsi ilivyochorwa</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Imewekwa na msimamizi wako</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kalamu</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mapovu</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Matofali</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Mistari minene</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Mistari myembamba</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Pembetatu</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Duara</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Kinyunyizio</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Pete za upinde wa mvua</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kifutio</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Muhuri wa tabasamu</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Muhuri wa nyota</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Muhuri wa moyo</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Imewekwa na msimamizi wako, lakini thamani haikuweza kusomwa: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Mara hii tu</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Chaguo lako</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Chaguo lako; thamani nyingine haikuweza kusomwa: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Imewekwa kwa kompyuta hii</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Imewekwa kwa kompyuta hii; chaguo lako halikuweza kusomwa: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Chaguomsingi</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Chaguomsingi; thamani iliyowekwa haikuweza kusomwa: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Mapendeleo</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Mabadiliko yanafanya kazi mara moja na yanahifadhiwa kwa wakati ujao.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Baadhi ya mipangilio haikuweza kusomwa, na imeachwa:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Kufunga programu</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>TOKA, Faili &gt; Toka na kitufe cha kufunga:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Toka mara moja</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Muulize mtu mzima kwanza</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Usitoke</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Ruhusu kiungo cha dirisha la Kuhusu kufungua kivinjari (tu wakati kutoka kunaruhusiwa)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Uchapishaji na faili</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Ruhusu uchapishaji</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Ruhusu kuhifadhi na kufungua faili za picha</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekunde kati ya machapisho mawili:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekunde kati ya machapisho mawili</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Folda ya picha zilizohifadhiwa:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Folda ya picha zilizohifadhiwa</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Picha, folda ya kawaida</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Chagua folda ya picha zilizohifadhiwa</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Tumia folda ya kawaida kwa picha zilizohifadhiwa</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Folda ya uhuishaji uliohifadhiwa:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Folda ya uhuishaji uliohifadhiwa</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Folda ya picha zilizohifadhiwa</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Chagua folda ya uhuishaji uliohifadhiwa</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Tumia folda ya picha zilizohifadhiwa pia kwa uhuishaji</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Ruhusu madirisha ya faili kwenda nje ya folda hizi</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skrini</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Jaza skrini nzima, bila upau wa kichwa</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Katika skrini nzima, zuia vitufe vya eneo-kazi vyenyewe kuiacha</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Picha zinazohifadhiwa zenyewe</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Hifadhi kila picha kiotomatiki</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Picha katika Kitabu cha Picha, zisizozidi:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Picha katika Kitabu cha Picha, zisizozidi</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Nafasi ya Kitabu cha Picha, isiyozidi:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Nafasi ya Kitabu cha Picha, isiyozidi</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Mwanzoni</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Ukubwa wa kuchora:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Ukubwa wa kuchora mwanzoni</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Brashi:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Brashi mwanzoni</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Lugha na sauti</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Lugha ya eneo-kazi</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lugha:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lugha</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Lugha mpya itaonekana kuanzia utakapoanzisha tena.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Taja majina ya zana kwa sauti (Msaada &gt; Taja majina ya zana)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Chagua…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Folda ya kawaida</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Cheza sauti za zana (Msaada &gt; Sauti)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Njia nyingine za kuchora</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Mibofyo inayonata: mbofyo mmoja unashusha brashi, unaofuata unaiinua</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Kalamu ya kompyuta kibao huchora nyembamba zaidi ikibonyezwa kwa upole</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Swichi moja: vidhibiti vinawaka kimoja baada ya kingine; Space au Enter huchagua</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>Sekunde %1</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Kila kidhibiti kinawaka kwa:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Kila kidhibiti kinawaka kwa</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Kwenye turubai (ifikie kwa Tab au F6) vitufe vya mishale vinasogeza alama ya msalaba, na Space inashusha brashi na kuiinua.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Vidhibiti vikubwa zaidi:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Vidhibiti vikubwa zaidi</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Uchapishaji haupatikani kwenye kompyuta hii.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Printa haikuweza kufunguliwa.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Picha haikuweza kuandaliwa kwa ajili ya printa.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Hakuna printa chaguomsingi. Chagua moja katika mipangilio ya printa ya mfumo na ujaribu tena.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Printa &quot;%1&quot; imesimama au inaripoti hitilafu.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Hakuna nafasi ya kuandaa picha kwa ajili ya uchapishaji.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Printa haikukubali picha.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Chapisha picha hii?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Picha hii imetumwa kwa printa.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Picha haikuweza kuchapishwa.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Kuchora kwa rangi angavu na rahisi kwa watoto</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>rekodi inaomba turubai ya pikseli %1 × %2, kubwa kuliko skrini kubwa zaidi ambayo programu hii inaweza (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>rekodi inaomba ukubwa wa kuchora %1; programu hii huchora ukubwa kutoka %2 hadi %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>rekodi ni ndefu mno kuwa ya mchoro</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>rekodi imeharibika (picha iliyomo haiwezi kusomwa)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>si rekodi ya mchoro</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>rekodi imekatika mapema</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>rekodi ilitengenezwa na toleo jipya zaidi la programu hii (muundo %1; hili linasoma muundo %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>rekodi iko katika muundo wa zamani (%1) ambao toleo hili halisomi tena</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>rekodi imeharibika (kichwa chake hakieleweki)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>rekodi imeharibika (kuna zaidi kwenye faili kuliko inavyosema)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>rekodi imeharibika (jumla yake ya ukaguzi hailingani)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>rekodi imeharibika (tukio moja halieleweki)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>rekodi imeharibika (kuna zaidi ndani yake kuliko inavyosema)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>rekodi imeharibika (inataja picha ambayo haimo ndani yake)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>rekodi yake inakosekana</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>rekodi ni kubwa mno kuwa ya mchoro</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>rekodi yake si faili ya kawaida</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>rekodi yake ni ya mchoro wa awali</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Hifadhi uhuishaji</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Picha inayosonga (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Picha hii haiwezi kutazamwa tena: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Tazama tena</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Mchoro, ukichorwa tena</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Mchoro umefika wapi</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Sitisha</translation>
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
        <translation>&amp;Hifadhi uhuishaji…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Funga</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Tena</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Endelea</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Mchoro %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Picha inayosonga haikuweza kuhifadhiwa: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Inatengeneza picha inayosonga…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Kwa kasi ile ile ya kuchorwa</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>Kasi mara %Ln</numerusform>
            <numerusform>Kasi mara %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>haiwezi kusomwa: ni folda, si faili ya mipangilio; mipangilio yake imeachwa</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>haiwezi kusomwa: ni bomba au kifaa, si faili ya kawaida; mipangilio yake imeachwa</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>haiwezi kusomwa: kwa zaidi ya MB %1 ni kubwa mno kwa faili ya mipangilio; mipangilio yake imeachwa</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>haiwezi kusomwa: ni kiungo cha faili ambayo haipo; mipangilio yake imeachwa</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>haiwezi kusomwa (%1); mipangilio yake imeachwa</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>haiwezi kufunga &quot;%1&quot;: hakuna ufunguo kama huo</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>ufunguo usiojulikana &quot;%1&quot; umeachwa</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 imewekwa zaidi ya mara moja</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>thamani ni ndefu kuliko herufi %1</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; imeachwa</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>na %n nyingine kama hizi</numerusform>
            <numerusform>na %n nyingine kama hizi</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; si mojawapo ya %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; si true wala false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; si namba kamili kutoka %2 hadi %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; si njia kamili</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>folda &quot;%1&quot; haipo</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>folda &quot;%1&quot; haiwezi kuandikiwa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; si msimbo wa lugha kama de au pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>aina ya ufunguo isiyojulikana</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>ufunguo usiojulikana</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>mstari wa amri: %1: %2; imeachwa</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Hakuna mpangilio unaoitwa &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Imewekwa na msimamizi wako</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Hakuna folda ya nyumbani ya kuhifadhi mipangilio.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Mipangilio haikuweza kuandikwa kwenye %1: si faili ya kawaida ya mipangilio. Badiliko linadumu hadi programu itakapofungwa.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Mipangilio haikuweza kuandikwa kwenye %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Kila zana inatoa sauti inapochora</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Haipatikani: programu ilisakinishwa bila sauti zake</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Haipatikani: hakuna kifaa cha sauti cha kuchezea</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Haipatikani: hakuna injini ya sauti iliyosakinishwa</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Haipatikani: huduma ya sauti haikuanza</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Haipatikani: hakuna kifaa cha sauti cha kuzungumzia</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Hutaja jina la zana kwa sauti kiashiria kinapotulia juu yake</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Hakuna sauti ya %1 iliyosakinishwa: majina yanasomwa kwa sauti iliyopo</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Haipatikani: huduma ya kuzungumza haina sauti zozote zilizosakinishwa</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Kalamu</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Mapovu</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Matofali</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Mistari minene</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Mistari myembamba</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Pembetatu</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Duara</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Kinyunyizio</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Pete za upinde wa mvua</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Kifutio</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Muhuri wa tabasamu</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Muhuri wa nyota</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Muhuri wa moyo</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Kuchora</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Rangi ya mandharinyuma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Fungua picha</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Picha kutoka Kitabu cha Picha</translation>
    </message>
</context>
</TS>
