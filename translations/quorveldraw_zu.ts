<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zu">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Mayelana ne-QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>yithimba le-%1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Ilungelo lobunikazi © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>I-QuorvelDraw imahhala ukuyisebenzisa ekhaya nasesikoleni. Ungayikopisha futhi wabelane ngayo nomndeni, abangane kanye nabafunda nabo, inqobo nje uma ihlala iphelele ingashintshiwe futhi kungekho muntu okhokhisiwe ngayo. Ayinaso isiqinisekiso sanoma yiluphi uhlobo.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Ukuze uthole eminye imikhiqizo emihle yemfundo, vakashela:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>ivula ikhasi lewebhu lomenzi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Kulungile</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Inguqulo %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>ikheli lewebhu lomenzi</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Ayikwazanga ukuxhuma kuwebhusayithi.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>izithombe ezinyakazayo azikwazi ukwenziwa lapha (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>ingxenye ye-WebP ayihambisani nalolu hlelo</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>isithombe esinyakazayo asikwazanga ukuqalwa</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>ifreyimu ayingeni esithombeni esinyakazayo</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>ifreyimu ayikwazanga ukungezwa (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>isithombe esinyakazayo asikwazanga ukuqedwa</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Incwadi Yezithombe</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Izithombe azikwazi ukugcinwa kule khompyutha: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Azikho izithombe okwamanje. Konke okudwebayo kugcinwa lapha ngokuzenzakalelayo.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Khetha isithombe ukuze usibuyise.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Izithombe ezigciniwe</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(konakele: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Bala, hlanganisa futhi ususe nezinkanyezi ezinobungane ezikhanyisa isibhakabhaka sasebusuku!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Iminyaka engu-4 kuya ku-8</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Pakisha amabhlokhi akhazimulayo, peleta amagama akho okuqala futhi uzwe uhlamvu ngalunye ngokuzwakalayo.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Iminyaka engu-3 kuya ku-6</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Dlala upiyano lothingo lwenkosazana, uqambe izingoma zakho bese uzidlalela wonke umndeni.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Ndizisa irokhethi lakho usuka kwiplanethi uye kwenye futhi uthole izinto ezimangalisayo ngomkhathi.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Iminyaka engu-6 kuya ku-10. Asihambe!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Isibhakabhaka sasebusuku esinezinkanyezi</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Ubumnandi obuningi obuvela ku-%1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Zibone zonke ku-%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Kulungile</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Isithombe se-%1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>okubomvu</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>okuwolintshi</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>okuphuzi</translation>
    </message>
    <message>
        <source>green</source>
        <translation>okuluhlaza okotshani</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>okusayeni</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>okuluhlaza okwesibhakabhaka</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>okunsomi</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>okufiphele</translation>
    </message>
    <message>
        <source>light</source>
        <translation>okukhanyayo</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>okucwebezelayo</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>okuqinile</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>okumnyama</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>okujulile</translation>
    </message>
    <message>
        <source>white</source>
        <translation>okumhlophe</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>okumpunga okukhanya kakhulu</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>okumpunga okukhanyayo</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>okumpunga</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>okumpunga okumnyama</translation>
    </message>
    <message>
        <source>black</source>
        <translation>okumnyama</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Imibala eyisisekelo</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Imibala yakho</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>umbala wakho %1, okumhlophe</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Imibala &amp;eyisisekelo:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Imibala &amp;yakho:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Isithombe asiphelele: ifayela liphela ngaphambi kwesikhathi.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Isithombe sonakele (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Isithombe sikhulu kakhulu (amaphikseli angu-%1 x %2).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>akukho ukuqala kwe-JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>asinaso isithombe</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>ubude besegmenti obungalungile</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Isithombe sonakele noma senziwe ukuze sibambe uhlelo: sinokuskena okungaphezu kuka-%1.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>isihloko esingalungile</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>ubude besiqephu obungalungile</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>isihloko asikho ekuqaleni</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>idatha yesithombe yonakele</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Isithombe sonakele noma senziwe ukuze sibambe uhlelo: idatha yaso yesithombe ivuleka ibe nkulu kakhulu kunalokho isithombe esikudingayo.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Isithombe asiphelele: ingxenye yedatha yaso yesithombe ayikho.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>ibhulokhi engaziwa</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>uhlobo lwefayela olungaziwa</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Ukufunda kumisiwe.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Ukuvula kumisiwe ngaphambi kokuba isithombe sifundwe.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Ukufunda isithombe kuthathe isikhathi eside kakhulu (ngaphezu kwamasekhondi angu-%1): kungenzeka sonakele noma senziwe ukuze sibambe uhlelo.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Leli fayela akusona isithombe esingafundwa yilolu hlelo: lufunda izithombe ze-PNG, JPEG, BMP ne-GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Ifayela alikwazi ukufundwa (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Isithombe sonakele noma asiphelele (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; selivele likhona.
Ufuna ukulishintsha?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Isithombe asikwazanga ukulondolozwa.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Isithombe asikwazanga ukuvulwa.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Igama elingenasiphetho</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 akulona uhlobo lwesithombe olubhalwa yilolu hlelo. Izithombe zilondolozwa njenge-PNG (.png), JPEG (.jpg) noma BMP (.bmp): qeda igama ngesinye salokhu.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Asikho isithombe sokulondoloza.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; yifolda.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Ifolda &quot;%1&quot; ayikho.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Ukubhala &quot;%1&quot; kuhlulekile: %2. Akukho lutho kudiski olushintshiwe.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>ayikho ifolda yasekhaya yokuzigcina (i-HOME ayisethiwe)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>ayikho ifolda yasekhaya yokuzigcina (i-HOME ithi &quot;%1&quot;, akuyona indlela ephelele)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>ifolda %1 ayikwazi ukwenziwa</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>alitholakalanga igama elingasetshenziswanga</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ifayela alikwazanga ukubhalwa</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>ifolda %1 ayikwazi ukubhalelwa (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>isithombe asikwazanga ukubhalwa (asikwazanga ukucindezelwa)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>isithombe asikwazanga ukubhalwa (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>akusona isithombe esiphelele</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ifayela alinalutho</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Amafolda ezithombe kuphela angasetshenziswa lapha.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Sicela uthayiphe igama lefayela.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Igama alikwazi ukuba ne-%1. Sicela usebenzise izinhlamvu nezinombolo.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Igama alikwazi ukuba no-/ noma u-\\. Sicela uthayiphe igama kuphela bese ukhetha ifolda ohlwini.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Igama alikwazi ukuba amachashazi nezikhala kuphela. Sicela usebenzise izinhlamvu nezinombolo.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Vula isithombe</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Londoloza isithombe</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Izithombe (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wonke amafayela (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Isithombe se-PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Isithombe se-JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Isithombe se-BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Ifayela likhulu kakhulu ukuba yisithombe esingaboniswa yilolu hlelo (ngaphezu kuka-%1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Alikho ifayela &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; yisixhumanisi, akusona isithombe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; akulona ifayela kodwa yidivayisi noma ipayipi, elingakaze libe nesithombe.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Kuvulwa &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Khansela</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Kuvulwa isithombe</translation>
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
        <translation>Buza umuntu omdala</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Kudingeka umuntu omdala %1.
Sicela uxazulule lokhu, uthayiphe impendulo, bese ucindezela Kulungile:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Impendulo</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Lokho akuyona impendulo. Nanku umbuzo omusha.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 uphindwe ka-%2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>ukuze kuphunywe ohlelweni</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Ukuphuma ohlelweni kuvaliwe kule khompyutha.
Kusethwe ngumlawuli wakho.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Ukuphuma ohlelweni kuvaliwe kule khompyutha.
Umuntu omdala angakushintsha lokhu ku-Hlela &gt; Okuthandwayo…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>ukuze kushintshwe okuthandwayo</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Ngalo mkhawulo Incwadi Yezithombe igcina izithombe ezimbalwa: isithombe esingu-%n, esidala kunazo zonke, sizosuswa unomphela. Sisuswe?</numerusform>
            <numerusform>Ngalo mkhawulo Incwadi Yezithombe igcina izithombe ezimbalwa: izithombe ezindala ezingu-%n zizosuswa unomphela. Zisuswe?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>ukuze kususwe izithombe eNcwadini Yezithombe</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Isithombe esilandelayo singaphrintwa emva komzuzwana ongu-%n.</numerusform>
            <numerusform>Isithombe esilandelayo singaphrintwa emva kwemizuzwana engu-%n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Ezinye izilungiselelo azikwazanga ukufundwa futhi zishiywe ngaphandle: u-Hlela &gt; Okuthandwayo… ubonisa ukuthi yiziphi.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Ibhulashi phansi</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Ibhulashi phezulu</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Ifayela</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Vula isithombe…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Londoloza isithombe…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Incwadi Yezithombe…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Phrinta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Phuma</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Hlela</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hlehlisa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Phinda wenze</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Okuthandwayo…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Usizo</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Mayelana nalolu hlelo</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Sho amagama amathuluzi</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Hlehlisa %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Phinda wenze %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Imisindo</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Ingemuva: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>isula isithombe ngalo mbala</translation>
    </message>
    <message>
        <source>white</source>
        <translation>okumhlophe</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>okupinki okukhanyayo</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>okuwupentshisi okukhanyayo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>okuphuzi okukhanyayo</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>okuluhlaza okotshani okukhanyayo</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>okusayeni okukhanyayo</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>okuluhlaza okwesibhakabhaka okukhanyayo</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>okumajenta okukhanyayo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>okubomvu</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>okuwolintshi</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>okuphuzi</translation>
    </message>
    <message>
        <source>green</source>
        <translation>okuluhlaza okotshani</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>okuluhlaza okwesibhakabhaka okumnyama</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>okunsomi</translation>
    </message>
    <message>
        <source>black</source>
        <translation>okumnyama</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Amabhamuza</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>idweba amabhamuza lapho uhudula khona</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Amabhlokhi</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>idweba amabhlokhi lapho uhudula khona</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Imigqa ewugqinsi</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>idweba ukuqhuma kwemigqa ewugqinsi lapho uhudula khona</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Imigqa emincane</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>idweba ukuqhuma kwemigqa emincane lapho uhudula khona</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Onxantathu</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>idweba onxantathu lapho uhudula khona</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Isifutho</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>ifutha amachashazi lapho uhudula khona</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Izindandatho zothingo</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>idweba izindandatho zothingo lapho uhudula khona</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Isesula</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>isula lapho uhudula khona</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Umbala wepeni…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>ikhetha umbala, bese idweba ngepeni</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Izindingilizi</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>idweba izindingilizi lapho uhudula khona</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Isitembu sokumamatheka</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>igxiviza ubuso obumamathekayo lapho uchofoza khona</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Isitembu senkanyezi</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>igxiviza izinkanyezi lapho uchofoza khona</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Isitembu senhliziyo</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>igxiviza izinhliziyo lapho uchofoza khona</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Ubukhulu bokudweba</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Sula</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>isula isithombe</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>yenza lokho okudwebayo kube kukhulu noma kube kuncane</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>PHUMA</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>ivala uhlelo</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Amathuluzi</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Indawo yokudweba</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Ubukhulu= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Khetha umbala…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Ubukhulu bokudweba</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Okhiye bemicibisholo bahambisa uphawu lokuhlanganisa, u-Shift nomcibisholo iphikseli eyodwa; u-Space ucindezela ibhulashi phansi bese uyaliphakamisa futhi.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Sula</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>PHUMA</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Buka</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Buka isithombe osikhethile sidwetshwa futhi, njengoba sasidwetshwe ngakhona</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Kusethwe ngumlawuli wakho</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Ipeni</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Amabhamuza</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Amabhlokhi</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Imigqa ewugqinsi</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Imigqa emincane</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Onxantathu</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Izindingilizi</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Isifutho</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Izindandatho zothingo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Isesula</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Isitembu sokumamatheka</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Isitembu senkanyezi</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Isitembu senhliziyo</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Kusethwe ngumlawuli wakho, kodwa inani alikwazanga ukufundwa: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Kulokhu kuphela</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Ukukhetha kwakho</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Ukukhetha kwakho; elinye inani alikwazanga ukufundwa: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Kusethelwe le khompyutha</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Kusethelwe le khompyutha; ukukhetha kwakho akukwazanga ukufundwa: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Okuzenzakalelayo</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Okuzenzakalelayo; inani elisethiwe alikwazanga ukufundwa: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Okuthandwayo</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Izinguquko zisebenza ngokushesha futhi zigcinelwa isikhathi esizayo.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Ezinye izilungiselelo azikwazanga ukufundwa, futhi zishiywa ngaphandle:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Ukuphuma ohlelweni</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>PHUMA, Ifayela &gt; Phuma nenkinobho yokuvala:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Phuma ngokushesha</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Buza umuntu omdala kuqala</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Ungaphumi</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Vumela isixhumanisi sewindi elithi Mayelana sivule isiphequluli sewebhu (kuphela uma ukuphuma kuvunyelwe)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Ukuphrinta namafayela</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Vumela ukuphrinta</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Vumela ukulondoloza nokuvula amafayela ezithombe</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Amasekhondi phakathi kokuphrinta okubili:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Amasekhondi phakathi kokuphrinta okubili</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Ifolda yezithombe ezilondoloziwe:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Ifolda yezithombe ezilondoloziwe</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Izithombe, ifolda evamile</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Khetha ifolda yezithombe ezilondoloziwe</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Sebenzisa ifolda evamile yezithombe ezilondoloziwe</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Ifolda yokugqwayiza okulondoloziwe:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Ifolda yokugqwayiza okulondoloziwe</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Ifolda yezithombe ezilondoloziwe</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Khetha ifolda yokugqwayiza okulondoloziwe</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Sebenzisa ifolda yezithombe ezilondoloziwe nakokugqwayiza</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Vumela amawindi amafayela ukuthi aphume kulawa mafolda</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Isikrini</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Gcwalisa sonke isikrini, ngaphandle kwebha yesihloko</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Esikrinini esigcwele, vimbela okhiye bedeskithophu ukuthi baphume kuso</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Izithombe ezigcinwa ngokwazo</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Gcina sonke isithombe ngokuzenzakalelayo</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Izithombe eNcwadini Yezithombe, ubuningi:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Izithombe eNcwadini Yezithombe, ubuningi</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Isikhala seNcwadi Yezithombe, ubuningi:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Isikhala seNcwadi Yezithombe, ubuningi</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Ekuqaleni</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Ubukhulu bokudweba:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Ubukhulu bokudweba ekuqaleni</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Ibhulashi:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Ibhulashi ekuqaleni</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Ulimi nokukhuluma</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Ulimi lwedeskithophu</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Ulimi:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ulimi</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Ulimi olusha luzobonakala kusukela ekuqaleni okulandelayo.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Sho amagama amathuluzi ngokuzwakalayo (Usizo &gt; Sho amagama amathuluzi)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Khetha…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Ifolda evamile</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Dlala imisindo yamathuluzi (Usizo &gt; Imisindo)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Ezinye izindlela zokudweba</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Ukuchofoza okunamathelayo: ukuchofoza okukodwa kubeka ibhulashi phansi, okulandelayo kuyaliphakamisa</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Ipeni lethebulethi lidweba umugqa omncane uma licindezelwa kancane</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Iswishi eyodwa: izilawuli zikhanya ngokulandelana; u-Space noma u-Enter uyakhetha</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Isikhathi isilawuli ngasinye esikhanya ngaso:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Isikhathi isilawuli ngasinye esikhanya ngaso</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Endaweni yokudweba (yifinyelele ngo-Tab noma u-F6) okhiye bemicibisholo bahambisa uphawu lokuhlanganisa, u-Space ubeka ibhulashi phansi futhi uyaliphakamisa.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Izilawuli ezinkulu:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Izilawuli ezinkulu</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Ukuphrinta akutholakali kule khompyutha.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Iphrinta ayikwazanga ukuvulwa.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Isithombe asikwazanga ukulungiselelwa iphrinta.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Ayikho iphrinta ezenzakalelayo. Khetha eyodwa kuzilungiselelo zephrinta zesistimu bese uzama futhi.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Iphrinta &quot;%1&quot; imisiwe noma ibika iphutha.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Asikho isikhala sokulungiselela isithombe ukuze siphrintwe.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Iphrinta ayisamukelanga isithombe.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Phrinta lesi sithombe?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Lesi sithombe sithunyelwe kuphrinta.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Isithombe asikwazanga ukuphrintwa.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Ukudweba okukhanyayo nokulula kwezingane</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>okuqoshiwe kucela indawo yokudweba yamaphikseli angu-%1 × %2, enkulu kunesikrini esikhulu kunazo zonke esisekelwa yilolu hlelo (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>okuqoshiwe kucela ubukhulu bokudweba obungu-%1; lolu hlelo ludweba ubukhulu obusuka ku-%2 kuya ku-%3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>okuqoshiwe kude kakhulu ukuba kube ngokomdwebo</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>okuqoshiwe konakele (isithombe esikukho asikwazi ukufundwa)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>akukhona okuqoshiwe komdwebo</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>okuqoshiwe kunqamuke ngaphambi kwesikhathi</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>okuqoshiwe kwenziwe yinguqulo entsha yalolu hlelo (ifomethi %1; lena ifunda ifomethi %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>okuqoshiwe kusefomethini endala (%1) le nguqulo engasayifundi</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>okuqoshiwe konakele (isihloko sakho asinamqondo)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>okuqoshiwe konakele (kukhona okuningi efayeleni kunalokho okushoyo)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>okuqoshiwe konakele (i-checksum yakho ayifani)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>okuqoshiwe konakele (isenzakalo asinamqondo)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>okuqoshiwe konakele (kukhona okuningi kukho kunalokho okushoyo)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>okuqoshiwe konakele (kukhuluma ngesithombe esingekho kukho)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>okuqoshiwe kwaso akukho</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>okuqoshiwe kukhulu kakhulu ukuba kube ngokomdwebo</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>okuqoshiwe kwaso akulona ifayela elijwayelekile</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>okuqoshiwe kwaso kungokomdwebo wangaphambili</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Londoloza ukugqwayiza</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Isithombe esinyakazayo (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Lesi sithombe asikwazi ukubukwa futhi: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Kubuke futhi</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Umdwebo, udwetshwa futhi</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Umdwebo usufike kuphi</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Misa kancane</translation>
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
        <translation>&amp;Londoloza ukugqwayiza…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Vala</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Phinda</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Qhubeka</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Umdwebo %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Isithombe esinyakazayo asikwazanga ukulondolozwa: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Kwenziwa isithombe esinyakazayo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Khansela</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Ngejubane elidwetshwe ngalo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>Ngokushesha okuphindwe ka-%Ln</numerusform>
            <numerusform>Ngokushesha okuphindwe ka-%Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>alikwazi ukufundwa: yifolda, akulona ifayela lezilungiselelo; izilungiselelo zalo zishiywa ngaphandle</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>alikwazi ukufundwa: yipayipi noma idivayisi, akulona ifayela elijwayelekile; izilungiselelo zalo zishiywa ngaphandle</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>alikwazi ukufundwa: ngaphezu kuka-%1 MB likhulu kakhulu ukuba yifayela lezilungiselelo; izilungiselelo zalo zishiywa ngaphandle</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>alikwazi ukufundwa: yisixhumanisi efayeleni elingekho; izilungiselelo zalo zishiywa ngaphandle</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>alikwazi ukufundwa (%1); izilungiselelo zalo zishiywa ngaphandle</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>ayikwazi ukukhiya &quot;%1&quot;: akukho khiye onjalo</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>ukhiye ongaziwa &quot;%1&quot; ushiywe ngaphandle</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 lisethwe kaningi</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>inani lide kunezinhlamvu ezingu-%1</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; kushiywe ngaphandle</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>nokunye okungu-%n okufana nalokhu</numerusform>
            <numerusform>nokunye okungu-%n okufana nalokhu</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; akusiyo enye ye-%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; akuyona i-true noma i-false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; akuyona inombolo ephelele esuka ku-%2 kuya ku-%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; akuyona indlela ephelele</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>ifolda &quot;%1&quot; ayikho</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>ifolda &quot;%1&quot; ayikwazi ukubhalelwa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; akuyona ikhodi yolimi efana no-de noma u-pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>uhlobo lokhiye olungaziwa</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>ukhiye ongaziwa</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>umugqa womyalo: %1: %2; kushiywe ngaphandle</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Alukho ulungiselelo olubizwa ngokuthi &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Kusethwe ngumlawuli wakho</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Ayikho ifolda yasekhaya yokugcina izilungiselelo.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Izilungiselelo azikwazanga ukubhalelwa ku-%1: akulona ifayela lezilungiselelo elijwayelekile. Uguquko luzohlala kuze kuvalwe uhlelo.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Izilungiselelo azikwazanga ukubhalelwa ku-%1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Ithuluzi ngalinye lenza umsindo lapho lidweba</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Akutholakali: uhlelo lufakwe ngaphandle kwemisindo yalo</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Akutholakali: ayikho idivayisi yomsindo yokudlala ngayo</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Akutholakali: ayikho injini yokukhuluma efakiwe</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Akutholakali: isevisi yokukhuluma ayiqalanga</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Akutholakali: ayikho idivayisi yomsindo yokukhuluma ngayo</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Isho igama lethuluzi ngokuzwakalayo uma isikhombi siphumula phezu kwalo</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Alikho izwi le-%1 elifakiwe: amagama afundwa yizwi elikhona</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Akutholakali: isevisi yokukhuluma ayinawo amazwi afakiwe</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Ipeni</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Amabhamuza</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Amabhlokhi</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Imigqa ewugqinsi</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Imigqa emincane</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Onxantathu</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Izindingilizi</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Isifutho</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Izindandatho zothingo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Isesula</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Isitembu sokumamatheka</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Isitembu senkanyezi</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Isitembu senhliziyo</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Ukudweba</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Umbala wengemuva</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Sula</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Vula isithombe</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Isithombe esivela eNcwadini Yezithombe</translation>
    </message>
</context>
</TS>
