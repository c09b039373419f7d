<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Maidir le QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>ó fhoireann %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Cóipcheart © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>Tá QuorvelDraw saor in aisce le húsáid sa bhaile agus ar scoil. Is féidir leat é a chóipeáil agus a roinnt le do theaghlach, do chairde agus do chomhdhaltaí ranga, fad is a fhanann sé iomlán gan athrú agus nach ngearrtar táille ar aon duine air. Níl baránta de chineál ar bith ag dul leis.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Le haghaidh táirgí oideachais iontacha eile, tabhair cuairt ar:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>osclaíonn sé leathanach gréasáin an déantóra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Leagan %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>seoladh gréasáin an déantóra</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Níorbh fhéidir ceangal leis an suíomh gréasáin.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>ní féidir pictiúir bheo a dhéanamh anseo (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>ní oireann an chuid WebP don chlár seo</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>níorbh fhéidir an pictiúr beo a thosú</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>ní oireann fráma don phictiúr beo</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>níorbh fhéidir fráma a chur leis (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>níorbh fhéidir an pictiúr beo a chríochnú</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Leabhar Pictiúr</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Ní féidir pictiúir a choinneáil ar an ríomhaire seo: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Níl aon phictiúr ann fós. Coinnítear gach rud a tharraingíonn tú anseo leis féin.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Roghnaigh pictiúr chun é a thabhairt ar ais.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Pictiúir a coinníodh</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(damáistithe: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Comhair, suimigh agus dealaigh le réaltaí cairdiúla a lasann spéir na hoíche!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Aois 4 go 8</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Carn bloic gheala, litrigh do chéad fhocail agus éist le gach litir á rá os ard.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Aois 3 go 6</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Seinn ar an bpianó bogha báistí, cum do chuid amhrán féin agus seinn iad don teaghlach ar fad.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Eitil do roicéad ó phláinéad go pláinéad agus faigh amach rudaí iontacha faoin spás.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Aois 6 go 10. Ar aghaidh linn!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Spéir oíche lán réaltaí</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Tuilleadh spraoi ó %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Féach orthu go léir ag %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Pictiúr de %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>dearg</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oráiste</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>buí</translation>
    </message>
    <message>
        <source>green</source>
        <translation>glas</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>gorm</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>corcra</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>bánghnéitheach</translation>
    </message>
    <message>
        <source>light</source>
        <translation>éadrom</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>geal</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>láidir</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dorcha</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>domhain</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bán</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>liath an-éadrom</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>liath éadrom</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>liath</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>liath dorcha</translation>
    </message>
    <message>
        <source>black</source>
        <translation>dubh</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Bundathanna</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Dathanna saincheaptha</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>dath saincheaptha %1, bán</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Bundathanna:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Dathanna &amp;saincheaptha:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Níl an pictiúr iomlán: críochnaíonn an comhad róluath.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Tá an pictiúr damáistithe (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Tá an pictiúr i bhfad rómhór (%1 x %2 picteilín).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>níl tús JPEG ann</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>níl aon phictiúr ann</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>fad míchruinn míre</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Tá an pictiúr damáistithe nó déanta chun an clár a chur i bhfostú: tá níos mó ná %1 scanadh ann.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>ceanntásc lochtach</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>fad míchruinn smután</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>níl ceanntásc ar dtús</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>tá a chuid sonraí íomhá truaillithe</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Tá an pictiúr damáistithe nó déanta chun an clár a chur i bhfostú: nuair a dhíphacáiltear a chuid sonraí íomhá, bíonn siad i bhfad níos mó ná mar a theastaíonn ón bpictiúr.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Níl an pictiúr iomlán: tá cuid dá shonraí íomhá ar iarraidh.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>bloc anaithnid</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>cineál comhaid anaithnid</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Stopadh an léamh.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Stopadh an oscailt sular léadh an pictiúr.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Thóg sé rófhada an pictiúr a léamh (os cionn %1 soicind): d&apos;fhéadfadh sé a bheith damáistithe nó déanta chun an clár a chur i bhfostú.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Ní pictiúr é an comhad seo ar féidir leis an gclár seo é a léamh: léann sé pictiúir PNG, JPEG, BMP agus GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Ní féidir an comhad a léamh (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Tá an pictiúr damáistithe nó neamhiomlán (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Tá &quot;%1&quot; ann cheana.
An bhfuil tú ag iarraidh é a athsholáthar?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Níorbh fhéidir an pictiúr a shábháil.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Níorbh fhéidir an pictiúr a oscailt.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Ainm gan iarmhír</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>Ní cineál pictiúir é %1 a scríobhann an clár seo. Sábháiltear pictiúir mar PNG (.png), JPEG (.jpg) nó BMP (.bmp): cuir ceann acu seo ag deireadh an ainm.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Níl aon phictiúr le sábháil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>Is fillteán é &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Níl an fillteán &quot;%1&quot; ann.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Theip ar scríobh &quot;%1&quot;: %2. Níor athraíodh aon rud ar an diosca.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>níl aon fhillteán baile ann chun iad a choinneáil (níl HOME socraithe)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>níl aon fhillteán baile ann chun iad a choinneáil (is é &quot;%1&quot; HOME, ní conair iomlán)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>ní féidir an fillteán %1 a chruthú</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>níor aimsíodh aon ainm saor</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>níorbh fhéidir an comhad a scríobh</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>ní féidir scríobh chuig an bhfillteán %1 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>níorbh fhéidir an pictiúr a scríobh (níorbh fhéidir é a chomhbhrú)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>níorbh fhéidir an pictiúr a scríobh (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ní pictiúr iomlán é</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>tá an comhad folamh</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Ní féidir ach na fillteáin phictiúr a úsáid anseo.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Clóscríobh ainm don chomhad.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Ní féidir %1 a bheith in ainm. Úsáid litreacha agus uimhreacha.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Ní féidir / ná \\ a bheith in ainm. Clóscríobh ainm amháin agus roghnaigh an fillteán sa liosta.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Ní féidir le hainm a bheith ina poncanna agus ina spásanna amháin. Úsáid litreacha agus uimhreacha.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Oscail pictiúr</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Sábháil pictiúr</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Pictiúir (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Gach comhad (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Pictiúr PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Pictiúr JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Pictiúr BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Tá an comhad rómhór le bheith ina phictiúr is féidir leis an gclár seo a thaispeáint (níos mó ná %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Níl aon chomhad &quot;%1&quot; ann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>Is nasc é &quot;%1&quot;, ní pictiúr.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>Ní comhad é &quot;%1&quot; ach gléas nó píopa, agus ní bhíonn pictiúr riamh i gceann acu sin.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; á oscailt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Pictiúr á oscailt</translation>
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
        <translation>Iarr ar dhuine fásta</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Tá duine fásta ag teastáil %1.
Oibrigh amach é seo, clóscríobh an freagra, agus ansin brúigh OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>An freagra</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Ní hé sin an freagra. Seo ceist nua.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 faoi %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>chun an clár a fhágáil</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Tá fágáil an chláir múchta ar an ríomhaire seo.
Socraithe ag do riarthóir.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Tá fágáil an chláir múchta ar an ríomhaire seo.
Is féidir le duine fásta é seo a athrú in Eagar &gt; Sainroghanna…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>chun na sainroghanna a athrú</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Leis an teorainn seo coinníonn an Leabhar Pictiúr níos lú pictiúr: bainfear %n phictiúr, an ceann is sine, go deo. An mbainfear é?</numerusform>
            <numerusform>Leis an teorainn seo coinníonn an Leabhar Pictiúr níos lú pictiúr: bainfear an %n phictiúr is sine go deo. An mbainfear iad?</numerusform>
            <numerusform>Leis an teorainn seo coinníonn an Leabhar Pictiúr níos lú pictiúr: bainfear an %n pictiúr is sine go deo. An mbainfear iad?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>chun pictiúir a bhaint den Leabhar Pictiúr</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Is féidir an chéad phictiúr eile a phriontáil i gceann %n soicind.</numerusform>
            <numerusform>Is féidir an chéad phictiúr eile a phriontáil i gceann %n shoicind.</numerusform>
            <numerusform>Is féidir an chéad phictiúr eile a phriontáil i gceann %n soicind.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Níorbh fhéidir roinnt socruithe a léamh agus fágadh ar lár iad: taispeánann Eagar &gt; Sainroghanna… cé acu.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Scuab síos</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Scuab suas</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Comhad</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Oscail pictiúr…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Sábháil pictiúr…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Leabhar Pictiúr…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Priontáil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Scoir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Eagar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Athdhéan</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Sainroghanna…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Cabhair</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Maidir leis an gclár seo</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Abair ainmneacha na n-uirlisí</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Cealaigh %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Athdhéan %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Fuaimeanna</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Cúlra: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>glanann sé an pictiúr sa dath seo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bán</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>bándearg éadrom</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>péitseog éadrom</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>buí éadrom</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>glas éadrom</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian éadrom</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>gorm éadrom</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>maigeanta éadrom</translation>
    </message>
    <message>
        <source>red</source>
        <translation>dearg</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oráiste</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>buí</translation>
    </message>
    <message>
        <source>green</source>
        <translation>glas</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>gorm dorcha</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>corcra</translation>
    </message>
    <message>
        <source>black</source>
        <translation>dubh</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolgáin</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>déanann sé bolgáin san áit a dtarraingíonn tú</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloic</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>déanann sé bloic san áit a dtarraingíonn tú</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Línte tiubha</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>déanann sé pléascanna línte tiubha san áit a dtarraingíonn tú</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Línte tanaí</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>déanann sé pléascanna línte tanaí san áit a dtarraingíonn tú</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triantáin</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>déanann sé triantáin san áit a dtarraingíonn tú</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprae</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>spraeálann sé poncanna san áit a dtarraingíonn tú</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Fáinní bogha báistí</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>déanann sé fáinní bogha báistí san áit a dtarraingíonn tú</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Scriosán</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>scriosann sé san áit a dtarraingíonn tú</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Dath an phinn…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>roghnaíonn sé dath, agus ansin tarraingíonn sé leis an bpeann</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Fonsaí</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>déanann sé fonsaí san áit a dtarraingíonn tú</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Stampa straoiseoige</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>stampálann sé straoiseoga san áit a gcliceálann tú</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stampa réalta</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>stampálann sé réaltaí san áit a gcliceálann tú</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Stampa croí</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>stampálann sé croíthe san áit a gcliceálann tú</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Méid na scuaibe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Glan</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>glanann sé an pictiúr</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>déanann sé a dtarraingíonn tú níos mó nó níos lú</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SCOIR</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>dúnann sé an clár</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Uirlisí</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Canbhás líníochta</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Méid= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Roghnaigh dath…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Méid na scuaibe</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Bogann na heochracha saighde an chros, Shift agus saighead picteilín amháin; brúnn Spás an scuab síos agus ardaíonn sé arís í.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Glan</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>SCOIR</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Féach</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Féach ar an bpictiúr roghnaithe á tharraingt arís, díreach mar a tarraingíodh é</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Socraithe ag do riarthóir</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Peann</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolgáin</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloic</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Línte tiubha</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Línte tanaí</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triantáin</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Fonsaí</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprae</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Fáinní bogha báistí</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Scriosán</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Stampa straoiseoige</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stampa réalta</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Stampa croí</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Socraithe ag do riarthóir, ach níorbh fhéidir an luach a léamh: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>An uair seo amháin</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Do rogha</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Do rogha; níorbh fhéidir luach eile a léamh: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Socraithe don ríomhaire seo</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Socraithe don ríomhaire seo; níorbh fhéidir do rogha a léamh: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Réamhshocrú</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Réamhshocrú; níorbh fhéidir an luach socraithe a léamh: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Sainroghanna</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Tagann athruithe i bhfeidhm láithreach agus coinnítear iad don chéad uair eile.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Níorbh fhéidir roinnt socruithe a léamh, agus fágtar ar lár iad:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>An clár a fhágáil</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>SCOIR, Comhad &gt; Scoir agus an cnaipe dúnta:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Fág láithreach</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Iarr ar dhuine fásta ar dtús</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Ná fág</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Lig don nasc san fhuinneog &quot;Maidir leis&quot; an brabhsálaí gréasáin a oscailt (ach amháin fad is a cheadaítear fágáil)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Priontáil agus comhaid</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Ceadaigh priontáil</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Ceadaigh comhaid phictiúr a shábháil agus a oscailt</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Soicindí idir dhá phriontáil:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Soicindí idir dhá phriontáil</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Fillteán do phictiúir shábháilte:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Fillteán do phictiúir shábháilte</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Pictiúir, an gnáthfhillteán</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Roghnaigh an fillteán do phictiúir shábháilte</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Úsáid an gnáthfhillteán do phictiúir shábháilte</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Fillteán do bheochana sábháilte:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Fillteán do bheochana sábháilte</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>An fillteán do phictiúir shábháilte</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Roghnaigh an fillteán do bheochana sábháilte</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Úsáid an fillteán do phictiúir shábháilte do bheochana freisin</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Lig do na fuinneoga comhad dul lasmuigh de na fillteáin seo</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scáileán</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Líon an scáileán ar fad, gan barra teidil</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Ar an scáileán iomlán, ná lig d&apos;eochracha an deisce féin é a fhágáil</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Pictiúir a choinnítear leo féin</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Coinnigh gach pictiúr go huathoibríoch</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Pictiúir sa Leabhar Pictiúr, ar a mhéad:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Pictiúir sa Leabhar Pictiúr, ar a mhéad</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Spás don Leabhar Pictiúr, ar a mhéad:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Spás don Leabhar Pictiúr, ar a mhéad</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Ag an tús</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Méid na scuaibe:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Méid na scuaibe ag an tús</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Scuab:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Scuab ag an tús</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Teanga agus caint</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Teanga an deisce</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Teanga:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Teanga</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Taispeánfar teanga nua ón gcéad tosú eile.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Abair ainmneacha na n-uirlisí os ard (Cabhair &gt; Abair ainmneacha na n-uirlisí)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Roghnaigh…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Gnáthfhillteán</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Seinn fuaimeanna na n-uirlisí (Cabhair &gt; Fuaimeanna)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Bealaí eile le líníocht a dhéanamh</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Cliceanna greamaitheacha: cuireann cliceáil amháin an scuab síos, ardaíonn an chéad cheann eile í</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Líníonn peann táibléid níos tanaí nuair a bhrúitear go héadrom é</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Lasc amháin: lasann na rialtáin ceann i ndiaidh a chéile; roghnaíonn Spás nó Enter</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Lastar gach rialtán ar feadh:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Lastar gach rialtán ar feadh</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Ar an gcanbhás (Tab nó F6 chun é a bhaint amach) bogann na heochracha saighde cros agus cuireann Spás an scuab síos agus ardaíonn sé í.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Rialtáin níos mó:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Rialtáin níos mó</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Níl priontáil ar fáil ar an ríomhaire seo.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Níorbh fhéidir an printéir a oscailt.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Níorbh fhéidir an pictiúr a ullmhú don phrintéir.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Níl aon phrintéir réamhshocraithe ann. Roghnaigh ceann i socruithe printéara an chórais agus bain triail eile as.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Tá an printéir &quot;%1&quot; stoptha nó tá sé ag tuairisciú fabht.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Níl spás ann chun an pictiúr a ullmhú le haghaidh priontála.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Níor ghlac an printéir leis an bpictiúr.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>An bhfuil tú ag iarraidh an pictiúr seo a phriontáil?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Seoladh an pictiúr seo chuig an bprintéir.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Níorbh fhéidir an pictiúr a phriontáil.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Líníocht gheal shimplí do pháistí</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>iarrann an taifead canbhás %1 × %2 picteilín, níos mó ná an scáileán is mó a thacaíonn an clár seo leis (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>iarrann an taifead méid scuaibe %1; tarraingíonn an clár seo méideanna ó %2 go %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>tá an taifead i bhfad rófhada le bheith ina thaifead líníochta</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>tá an taifead damáistithe (ní féidir pictiúr atá ann a léamh)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>ní taifead líníochta é</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>tá deireadh an taifid ar iarraidh</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>rinne leagan níos nuaí den chlár seo an taifead (formáid %1; léann an leagan seo formáid %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>tá an taifead i bhformáid sheanaimseartha (%1) nach léann an leagan seo a thuilleadh</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>tá an taifead damáistithe (níl ciall lena cheannteideal)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>tá an taifead damáistithe (tá níos mó sa chomhad ná mar a deir sé)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>tá an taifead damáistithe (ní hionann an tsuim seiceála)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>tá an taifead damáistithe (níl ciall le teagmhas)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>tá an taifead damáistithe (tá níos mó ann ná mar a deir sé)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>tá an taifead damáistithe (tagraíonn sé do phictiúr nach bhfuil ann)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>tá a thaifead ar iarraidh</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>tá an taifead i bhfad rómhór le bheith ina thaifead líníochta</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>ní gnáthchomhad é a thaifead</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>baineann a thaifead le líníocht níos luaithe</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Sábháil beochan</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Pictiúr beo (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Ní féidir féachaint ar an bpictiúr seo arís: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Féach air arís</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>An líníocht, tarraingthe arís</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Cé chomh fada is atá an líníocht tagtha</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Sos</translation>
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
        <translation>Sábháil &amp;beochan…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Dún</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>A&amp;rís</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Lean ar aghaidh</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Líníocht %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Níorbh fhéidir an pictiúr beo a shábháil: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>An pictiúr beo á dhéanamh…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Ag an luas ar líníodh é</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln oiread chomh tapa</numerusform>
            <numerusform>%Ln oiread chomh tapa</numerusform>
            <numerusform>%Ln oiread chomh tapa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>ní féidir é a léamh: is fillteán é, ní comhad socruithe; fágtar a shocruithe ar lár</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>ní féidir é a léamh: is píopa nó gléas é, ní gnáthchomhad; fágtar a shocruithe ar lár</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>ní féidir é a léamh: ag níos mó ná %1 MB tá sé rómhór do chomhad socruithe; fágtar a shocruithe ar lár</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>ní féidir é a léamh: is nasc é chuig comhad nach bhfuil ann; fágtar a shocruithe ar lár</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>ní féidir é a léamh (%1); fágtar a shocruithe ar lár</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>ní féidir &quot;%1&quot; a ghlasáil: níl a leithéid d&apos;eochair ann</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>fágadh an eochair anaithnid &quot;%1&quot; ar lár</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>tá %1 socraithe níos mó ná uair amháin</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>tá an luach níos faide ná %1 carachtar</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; fágadh ar lár</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>agus %n eile mar iad</numerusform>
            <numerusform>agus %n eile mar iad</numerusform>
            <numerusform>agus %n eile mar iad</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>ní ceann de %2 é &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>ní true ná false é &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>ní slánuimhir ó %2 go %3 é &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>ní conair iomlán é &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>níl an fillteán &quot;%1&quot; ann</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>ní féidir scríobh chuig an bhfillteán &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>ní cód teanga é &quot;%1&quot;, mar shampla de nó pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>cineál eochrach anaithnid</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>eochair anaithnid</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>líne na n-orduithe: %1: %2; fágadh ar lár</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Níl aon socrú darb ainm &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Socraithe ag do riarthóir</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Níl aon fhillteán baile ann chun socruithe a choinneáil.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Níorbh fhéidir na socruithe a scríobh chuig %1: ní gnáthchomhad socruithe é. Maireann an t-athrú go dtí go ndúntar an clár.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Níorbh fhéidir na socruithe a scríobh chuig %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Seinneann sé fuaim do gach uirlis agus í ag líníocht</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Níl sé ar fáil: suiteáladh an ríomhchlár gan a chuid fuaimeanna</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Níl sé ar fáil: níl aon ghléas fuaime ann le seinm air</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Níl sé ar fáil: níl aon inneall cainte suiteáilte</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Níl sé ar fáil: níor thosaigh an tseirbhís chainte</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Níl sé ar fáil: níl aon ghléas fuaime ann le labhairt leis</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Deir sé ainm uirlise os ard nuair a stadann an pointeoir air</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Níl aon ghuth suiteáilte do %1: léann an guth atá ann na hainmneacha</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Níl sé ar fáil: níl aon ghuthanna suiteáilte ag an tseirbhís cainte</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Peann</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolgáin</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloic</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Línte tiubha</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Línte tanaí</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triantáin</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Fonsaí</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprae</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Fáinní bogha báistí</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Scriosán</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Stampa straoiseoige</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Stampa réalta</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Stampa croí</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Líníocht</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Dath an chúlra</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Glan</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Oscail pictiúr</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Pictiúr ón Leabhar Pictiúr</translation>
    </message>
</context>
</TS>
