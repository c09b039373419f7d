<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw विषयी</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 टीमकडून</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>कॉपीराइट © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw घरी आणि शाळेत मोफत वापरता येतो. तो पूर्ण आणि न बदललेला राहील आणि त्यासाठी कोणाकडूनही पैसे घेतले जाणार नाहीत, तोपर्यंत तुम्ही तो कॉपी करून कुटुंब, मित्र आणि वर्गमित्रांसोबत वाटू शकता. यासोबत कोणत्याही प्रकारची हमी नाही.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>आणखी छान शैक्षणिक उत्पादनांसाठी भेट द्या:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>बनवणाऱ्याचे वेब पान उघडते</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>आवृत्ती %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>बनवणाऱ्याचा वेब पत्ता</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>वेबसाइटशी जोडता आले नाही.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>इथे हलती चित्रे बनवता येत नाहीत (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>हलती चित्रे बनवणारा भाग या प्रोग्रामशी जुळत नाही</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>हलते चित्र सुरू करता आले नाही</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>एक फ्रेम हलत्या चित्रात बसत नाही</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>एक फ्रेम जोडता आली नाही (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>हलते चित्र पूर्ण करता आले नाही</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>चित्रवही</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>या संगणकावर चित्रे ठेवता येत नाहीत: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>अजून एकही चित्र नाही. तू जे काही काढशील ते आपोआप इथे ठेवले जाईल.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>एखादे चित्र निवड, ते परत येईल.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>ठेवलेली चित्रे</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(खराब: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>रात्रीचे आकाश उजळवणाऱ्या मैत्रीपूर्ण ताऱ्यांसोबत मोज, बेरीज कर आणि वजाबाकी कर!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4 ते 8 वर्षांसाठी</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>रंगीत ठोकळे रच, तुझे पहिले शब्द लिही आणि प्रत्येक अक्षर मोठ्याने ऐक.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3 ते 6 वर्षांसाठी</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>इंद्रधनुष्य पियानो वाजव, तुझी स्वतःची गाणी बनव आणि पूर्ण कुटुंबाला ऐकव.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>तुझे रॉकेट एका ग्रहावरून दुसऱ्या ग्रहावर उडव आणि अवकाशाबद्दल भन्नाट गोष्टी जाणून घे.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6 ते 10 वर्षांसाठी. उड्डाण!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>ताऱ्यांनी भरलेले रात्रीचे आकाश</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1 कडून आणखी मजा!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>सगळे इथे पाहा: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 चे चित्र</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>नारिंगी</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>पिवळा</translation>
    </message>
    <message>
        <source>green</source>
        <translation>हिरवा</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>आकाशी</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>निळा</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>जांभळा</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>फिकट</translation>
    </message>
    <message>
        <source>light</source>
        <translation>हलका</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>उजळ</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>भडक</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>गडद</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>खूप गडद</translation>
    </message>
    <message>
        <source>white</source>
        <translation>पांढरा</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>खूप हलका राखाडी</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>हलका राखाडी</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>राखाडी</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>गडद राखाडी</translation>
    </message>
    <message>
        <source>black</source>
        <translation>काळा</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>मूळ रंग</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>स्वतःचे रंग</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>स्वतःचा रंग %1, पांढरा</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>मूळ रंग(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>स्वतःचे रंग(&amp;C):</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>चित्र अपूर्ण आहे: फाइल खूप लवकर संपते.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>चित्र खराब झाले आहे (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>चित्र खूपच मोठे आहे (%1 x %2 पिक्सेल).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG ची सुरुवात नाही</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>त्यात कोणतेही चित्र नाही</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>चुकीची खंड-लांबी</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>चित्र खराब आहे किंवा प्रोग्राम अडकवण्यासाठी बनवले आहे: त्यात %1 पेक्षा जास्त स्कॅन आहेत.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>चुकीचा हेडर</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>चुकीची तुकडा-लांबी</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>सुरुवातीला हेडर नाही</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>त्याचा चित्र-डेटा खराब आहे</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>चित्र खराब आहे किंवा प्रोग्राम अडकवण्यासाठी बनवले आहे: त्याचा चित्र-डेटा उघडल्यावर चित्राला लागणाऱ्यापेक्षा खूपच जास्त होतो.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>चित्र अपूर्ण आहे: त्याच्या चित्र-डेटाचा काही भाग गहाळ आहे.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>अनोळखी ब्लॉक</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>अनोळखी प्रकारची फाइल</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>वाचणे थांबवले.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>चित्र वाचण्याआधीच उघडणे थांबवले.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>चित्र वाचायला खूप वेळ लागला (%1 सेकंदांपेक्षा जास्त): ते खराब असू शकते किंवा प्रोग्राम अडकवण्यासाठी बनवलेले असू शकते.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>ही फाइल असे चित्र नाही जे हा प्रोग्राम वाचू शकेल: तो PNG, JPEG, BMP आणि GIF चित्रे वाचतो.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>फाइल वाचता येत नाही (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>चित्र खराब किंवा अपूर्ण आहे (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; आधीच आहे.
तुम्हाला ते बदलायचे आहे का?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>चित्र जतन करता आले नाही.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>चित्र उघडता आले नाही.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>एक्सटेन्शन नसलेले नाव</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 हा चित्राचा असा प्रकार नाही जो हा प्रोग्राम लिहितो. चित्रे PNG (.png), JPEG (.jpg) किंवा BMP (.bmp) म्हणून जतन होतात: नावाच्या शेवटी यापैकी एक लावा.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>जतन करण्यासाठी कोणतेही चित्र नाही.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; हे फोल्डर आहे.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; हे फोल्डर अस्तित्वात नाही.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>&quot;%1&quot; लिहिणे अयशस्वी झाले: %2. डिस्कवर काहीही बदलले नाही.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>ती ठेवण्यासाठी होम फोल्डर नाही (HOME सेट केलेले नाही)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>ती ठेवण्यासाठी होम फोल्डर नाही (HOME &quot;%1&quot; आहे, पूर्ण पाथ नाही)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 फोल्डर बनवता येत नाही</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>कोणतेही मोकळे नाव सापडले नाही</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>फाइल लिहिता आली नाही</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>%1 फोल्डरमध्ये लिहिता येत नाही (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>चित्र लिहिता आले नाही (ते संकुचित करता आले नाही)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>चित्र लिहिता आले नाही (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>हे पूर्ण चित्र नाही</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>फाइल रिकामी आहे</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>इथे फक्त चित्रांची फोल्डर वापरता येतात.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>कृपया फाइलसाठी नाव लिहा.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>नावात %1 असू शकत नाही. कृपया अक्षरे आणि अंक वापरा.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>नावात / किंवा \\ असू शकत नाही. कृपया फक्त नाव लिहा आणि यादीतून फोल्डर निवडा.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>नाव फक्त बिंदू आणि मोकळ्या जागांचे असू शकत नाही. कृपया अक्षरे आणि अंक वापरा.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>चित्र उघडा</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>चित्र जतन करा</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>चित्रे (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सर्व फाइली (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG चित्र (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP चित्र (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>फाइल इतकी मोठी आहे की हा प्रोग्राम ती चित्र म्हणून दाखवू शकत नाही (%1 MB पेक्षा जास्त).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; नावाची फाइल नाही.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; ही लिंक आहे, चित्र नाही.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; ही फाइल नसून डिव्हाइस किंवा पाइप आहे, ज्यात कधीच चित्र नसते.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; उघडत आहे…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>चित्र उघडत आहे</translation>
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
        <translation>एखाद्या मोठ्या माणसाला विचार</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 एखाद्या मोठ्या माणसाची गरज आहे.
हे गणित सोडवा, उत्तर लिहा, मग ठीक आहे दाबा:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>हे उत्तर बरोबर नाही. हा घ्या नवा प्रश्न.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 गुणिले %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>प्रोग्राममधून बाहेर पडण्यासाठी</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>या संगणकावर प्रोग्राममधून बाहेर पडणे बंद केले आहे.
तुमच्या प्रशासकाने सेट केले आहे.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>या संगणकावर प्रोग्राममधून बाहेर पडणे बंद केले आहे.
मोठी व्यक्ती हे संपादन &gt; पसंती… मध्ये बदलू शकते.</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>पसंती बदलण्यासाठी</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>या मर्यादेमुळे चित्रवहीत कमी चित्रे राहतील: सर्वात जुने %n चित्र कायमचे काढले जाईल. ते काढायचे?</numerusform>
            <numerusform>या मर्यादेमुळे चित्रवहीत कमी चित्रे राहतील: सर्वात जुनी %n चित्रे कायमची काढली जातील. ती काढायची?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>चित्रवहीतून चित्रे काढण्यासाठी</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>पुढचे चित्र %n सेकंदानंतर छापता येईल.</numerusform>
            <numerusform>पुढचे चित्र %n सेकंदांनंतर छापता येईल.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>काही सेटिंग्ज वाचता आल्या नाहीत आणि वगळल्या: कोणत्या ते संपादन &gt; पसंती… मध्ये दिसेल.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>ब्रश कागदावर टेकवला</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>ब्रश वर उचलला</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>फाइल</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>चित्र उघड…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>चित्र जतन कर…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>चित्रवही…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>छाप</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहेर पड</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादन</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>मागे घे</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>पुन्हा कर</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>पसंती…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>या प्रोग्रामविषयी</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>साधनांची नावे बोल</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>मागे घे: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>पुन्हा कर: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>आवाज</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>पार्श्वभूमी: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>चित्र या रंगाने पुसून टाकते</translation>
    </message>
    <message>
        <source>white</source>
        <translation>पांढरा</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>हलका गुलाबी</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>हलका पीच</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>हलका पिवळा</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>हलका हिरवा</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>हलका आकाशी</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>हलका निळा</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>हलका किरमिजी</translation>
    </message>
    <message>
        <source>red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>नारिंगी</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>पिवळा</translation>
    </message>
    <message>
        <source>green</source>
        <translation>हिरवा</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>गडद निळा</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>जांभळा</translation>
    </message>
    <message>
        <source>black</source>
        <translation>काळा</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>बुडबुडे</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>तू जिथे ओढशील तिथे बुडबुडे काढते</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ठोकळे</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>तू जिथे ओढशील तिथे ठोकळे काढते</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>जाड रेषा</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>तू जिथे ओढशील तिथे जाड रेषांचे झुबके काढते</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>बारीक रेषा</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>तू जिथे ओढशील तिथे बारीक रेषांचे झुबके काढते</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>त्रिकोण</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>तू जिथे ओढशील तिथे त्रिकोण काढते</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>फवारा</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>तू जिथे ओढशील तिथे ठिपके फवारते</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>इंद्रधनुष्य कडी</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>तू जिथे ओढशील तिथे इंद्रधनुष्य कडी काढते</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>खोडरबर</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>तू जिथे ओढशील तिथे खोडते</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>पेनचा रंग…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>एक रंग निवडते, मग पेनने काढते</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>रिंगा</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>तू जिथे ओढशील तिथे रिंगा काढते</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>हसरा शिक्का</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>तू जिथे क्लिक करशील तिथे हसरे चेहरे उमटवते</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>तारा शिक्का</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>तू जिथे क्लिक करशील तिथे तारे उमटवते</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>बदाम शिक्का</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>तू जिथे क्लिक करशील तिथे बदाम उमटवते</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>पूस</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>सगळे चित्र पुसते</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>तू जे काढशील ते मोठे किंवा लहान करते</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>बाहेर</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>प्रोग्राम बंद करते</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>साधने</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>चित्र काढण्याचा कागद</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>आकार= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>रंग निवड…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>बाणाच्या कळांनी अधिकची खूण हलव, Shift आणि बाणाने एक पिक्सेल; Space दाबून ब्रश खाली टेकव आणि पुन्हा दाबून वर उचल.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>पूस</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>बाहेर</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>पाहा(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>निवडलेले चित्र पुन्हा काढले जाताना पाहा, अगदी जसे ते काढले होते तसे</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>तुमच्या प्रशासकाने सेट केले</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>पेन</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>बुडबुडे</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ठोकळे</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>जाड रेषा</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>बारीक रेषा</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>त्रिकोण</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>रिंगा</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>फवारा</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>इंद्रधनुष्य कडी</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>खोडरबर</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>हसरा शिक्का</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>तारा शिक्का</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>बदाम शिक्का</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>तुमच्या प्रशासकाने सेट केले, पण मूल्य वाचता आले नाही: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>फक्त या वेळी</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>तुमची निवड</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>तुमची निवड; दुसरे मूल्य वाचता आले नाही: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>या संगणकासाठी सेट</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>या संगणकासाठी सेट; तुमची निवड वाचता आली नाही: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>जसे आहे तसे</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>जसे आहे तसे; सेट केलेले मूल्य वाचता आले नाही: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>पसंती</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>बदल लगेच लागू होतात आणि पुढच्या वेळेसाठी ठेवले जातात.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>काही सेटिंग्ज वाचता आल्या नाहीत, म्हणून वगळल्या आहेत:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>प्रोग्राममधून बाहेर पडणे</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>बाहेर, फाइल &gt; बाहेर पड आणि बंद करण्याचे बटण:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>लगेच बाहेर पडा</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>आधी मोठ्या माणसाला विचारा</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>बाहेर पडू नका</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>&apos;विषयी&apos; खिडकीतील लिंकला वेब ब्राउझर उघडू द्या (फक्त बाहेर पडण्याची परवानगी असताना)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>छपाई आणि फाइली</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>छपाईला परवानगी द्या</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>चित्र फाइली जतन करण्यास आणि उघडण्यास परवानगी द्या</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>दोन छपायांमधील सेकंद:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>दोन छपायांमधील सेकंद</translation>
    </message>
    <message>
        <source> s</source>
        <translation> से.</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>जतन केलेल्या चित्रांचे फोल्डर:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>जतन केलेल्या चित्रांचे फोल्डर</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>चित्रे, नेहमीचे फोल्डर</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>जतन केलेल्या चित्रांसाठी फोल्डर निवडा</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>जतन केलेल्या चित्रांसाठी नेहमीचे फोल्डर वापरा</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>जतन केलेल्या ॲनिमेशनचे फोल्डर:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>जतन केलेल्या ॲनिमेशनचे फोल्डर</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>जतन केलेल्या चित्रांचे फोल्डर</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>जतन केलेल्या ॲनिमेशनसाठी फोल्डर निवडा</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>ॲनिमेशनसाठीही जतन केलेल्या चित्रांचे फोल्डर वापरा</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>फाइल खिडक्यांना या फोल्डरबाहेर जाऊ द्या</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>पडदा</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>संपूर्ण पडदा भरा, शीर्षक पट्टीशिवाय</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>पूर्ण पडद्यावर असताना, डेस्कटॉपच्या स्वतःच्या कळांनी बाहेर पडू देऊ नका</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>आपोआप ठेवलेली चित्रे</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>प्रत्येक चित्र आपोआप ठेवा</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>चित्रवहीत जास्तीत जास्त चित्रे:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>चित्रवहीत जास्तीत जास्त चित्रे</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>चित्रवहीसाठी जास्तीत जास्त जागा:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>चित्रवहीसाठी जास्तीत जास्त जागा</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>सुरुवातीला</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>आकार:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>सुरुवातीचा आकार</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>ब्रश:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>सुरुवातीचा ब्रश</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>भाषा आणि आवाज</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>डेस्कटॉपची भाषा</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>भाषा:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>नवी भाषा पुढच्या सुरुवातीपासून दिसेल.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>साधनांची नावे मोठ्याने बोला (मदत &gt; साधनांची नावे बोल)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>निवडा…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>नेहमीचे फोल्डर</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>साधनांचे आवाज वाजवा (मदत &gt; आवाज)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>चित्र काढण्याच्या इतर पद्धती</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>चिकट क्लिक: एका क्लिकने ब्रश खाली टेकतो, पुढच्या क्लिकने वर उचलला जातो</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>टॅब्लेट पेन हलके दाबल्यावर बारीक रेषा काढतो</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>एक स्विच: नियंत्रणे एकामागून एक उजळतात; Space किंवा Enter ने निवडा</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 सेकंद</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>प्रत्येक नियंत्रण किती वेळ उजळावे:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>प्रत्येक नियंत्रण किती वेळ उजळावे</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>चित्र काढण्याच्या कागदावर (तिथे पोहोचण्यासाठी Tab किंवा F6) बाणाच्या कळा अधिकची खूण हलवतात आणि Space ब्रश खाली टेकवते व वर उचलते.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>मोठी नियंत्रणे:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>मोठी नियंत्रणे</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>या संगणकावर छपाई उपलब्ध नाही.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>प्रिंटर उघडता आला नाही.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>चित्र प्रिंटरसाठी तयार करता आले नाही.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>कोणताही डीफॉल्ट प्रिंटर नाही. सिस्टमच्या प्रिंटर सेटिंग्जमध्ये एक निवडा आणि पुन्हा प्रयत्न करा.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>&quot;%1&quot; प्रिंटर थांबलेला आहे किंवा बिघाड कळवत आहे.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>छपाईसाठी चित्र तयार करायला जागा नाही.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>प्रिंटरने चित्र स्वीकारले नाही.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>हे चित्र छापायचे?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>हे चित्र प्रिंटरकडे पाठवले आहे.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>चित्र छापता आले नाही.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>मुलांसाठी रंगीत, सोपे चित्रकाम</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>कृती %1 × %2 पिक्सेलचा कॅनव्हास मागते, जो या प्रोग्रामच्या सर्वात मोठ्या समर्थित पडद्यापेक्षा (%3 × %4) मोठा आहे</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>कृती %1 आकार मागते; हा प्रोग्राम %2 ते %3 आकार काढतो</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>कृती एखाद्या चित्राची असण्यासाठी खूपच लांब आहे</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>कृती खराब आहे (तिच्यातील एक चित्र वाचता येत नाही)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>ही चित्राची कृती नाही</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>कृती मध्येच तुटलेली आहे</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>कृती या प्रोग्रामच्या नव्या आवृत्तीने बनवली आहे (स्वरूप %1; ही आवृत्ती स्वरूप %2 वाचते)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>कृती जुन्या स्वरूपाची (%1) आहे, जे ही आवृत्ती आता वाचत नाही</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>कृती खराब आहे (तिच्या शीर्षकाला अर्थ नाही)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>कृती खराब आहे (फाइलमध्ये ती सांगते त्यापेक्षा जास्त आहे)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>कृती खराब आहे (तिचा चेकसम जुळत नाही)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>कृती खराब आहे (एका घटनेला अर्थ नाही)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>कृती खराब आहे (तिच्यात ती सांगते त्यापेक्षा जास्त आहे)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>कृती खराब आहे (ती अशा चित्राचा उल्लेख करते जे तिच्यात नाही)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>त्याची कृती गहाळ आहे</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>कृती एखाद्या चित्राची असण्यासाठी खूपच मोठी आहे</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>त्याची कृती साधी फाइल नाही</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>त्याची कृती आधीच्या चित्राची आहे</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>ॲनिमेशन जतन करा</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>हलते चित्र (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>हे चित्र पुन्हा पाहता येत नाही: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>पुन्हा पाहा</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>चित्र, पुन्हा काढले जात आहे</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>चित्र किती काढून झाले</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>थांब(&amp;P)</translation>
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
        <translation>ॲनिमेशन जतन कर(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद कर(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>पुन्हा(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>पुढे चालू(&amp;R)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>चित्र %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>हलते चित्र जतन करता आले नाही: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>हलते चित्र बनत आहे…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>चित्र काढले त्याच वेगाने</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln पट वेगाने</numerusform>
            <numerusform>%Ln पट वेगाने</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>वाचता येत नाही: हे फोल्डर आहे, सेटिंग्ज फाइल नाही; त्यातील सेटिंग्ज वगळल्या</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>वाचता येत नाही: हे पाइप किंवा डिव्हाइस आहे, साधी फाइल नाही; त्यातील सेटिंग्ज वगळल्या</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>वाचता येत नाही: %1 MB पेक्षा जास्त असल्याने सेटिंग्ज फाइलसाठी खूप मोठी आहे; त्यातील सेटिंग्ज वगळल्या</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>वाचता येत नाही: ही अस्तित्वात नसलेल्या फाइलची लिंक आहे; त्यातील सेटिंग्ज वगळल्या</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>वाचता येत नाही (%1); त्यातील सेटिंग्ज वगळल्या</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>&quot;%1&quot; लॉक करता येत नाही: अशी कोणतीही की नाही</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>अनोळखी की &quot;%1&quot; वगळली</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 एकापेक्षा जास्त वेळा सेट आहे</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>मूल्य %1 अक्षरांपेक्षा लांब आहे</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; वगळले</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>आणि असे आणखी %n</numerusform>
            <numerusform>आणि असे आणखी %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; हे %2 पैकी एक नाही</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; हे true ही नाही आणि false ही नाही</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; ही %2 ते %3 मधील पूर्ण संख्या नाही</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; हा पूर्ण पाथ नाही</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>&quot;%1&quot; हे फोल्डर अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>&quot;%1&quot; फोल्डरमध्ये लिहिता येत नाही</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; हा de किंवा pt_BR सारखा भाषा कोड नाही</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>अनोळखी प्रकारची की</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>अनोळखी की</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>कमांड लाइन: %1: %2; वगळले</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; नावाची कोणतीही सेटिंग नाही.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>तुमच्या प्रशासकाने सेट केले</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>सेटिंग्ज ठेवण्यासाठी होम फोल्डर नाही.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>सेटिंग्ज %1 मध्ये लिहिता आल्या नाहीत: ही साधी सेटिंग्ज फाइल नाही. प्रोग्राम बंद होईपर्यंत बदल टिकेल.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>सेटिंग्ज %1 मध्ये लिहिता आल्या नाहीत.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>प्रत्येक साधन चित्र काढताना आवाज करते</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>उपलब्ध नाही: प्रोग्राम आवाजांशिवाय इन्स्टॉल केला आहे</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>उपलब्ध नाही: आवाज वाजवण्यासाठी कोणतेही ध्वनी उपकरण नाही</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>उपलब्ध नाही: बोलण्याचे कोणतेही इंजिन इन्स्टॉल केलेले नाही</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>उपलब्ध नाही: बोलण्याची सेवा सुरू झाली नाही</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>उपलब्ध नाही: बोलण्यासाठी कोणतेही ध्वनी उपकरण नाही</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>पॉइंटर एखाद्या साधनावर थांबल्यावर त्याचे नाव मोठ्याने बोलते</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>%1 साठी कोणताही आवाज इन्स्टॉल केलेला नाही: नावे उपलब्ध आवाजात वाचली जातात</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>उपलब्ध नाही: बोलण्याच्या सेवेत कोणताही बोलणारा आवाज इन्स्टॉल केलेला नाही</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>पेन</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>बुडबुडे</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ठोकळे</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>जाड रेषा</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>बारीक रेषा</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>त्रिकोण</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>रिंगा</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>फवारा</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>इंद्रधनुष्य कडी</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>खोडरबर</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>हसरा शिक्का</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>तारा शिक्का</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>बदाम शिक्का</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>चित्र काढणे</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>पार्श्वभूमीचा रंग</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>पूस</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>चित्र उघड</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>चित्रवहीतील चित्र</translation>
    </message>
</context>
</TS>
