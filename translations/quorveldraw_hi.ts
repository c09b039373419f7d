<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw के बारे में</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 टीम की ओर से</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>कॉपीराइट © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw घर और स्कूल में मुफ़्त इस्तेमाल के लिए है। आप इसे अपने परिवार, दोस्तों और सहपाठियों के साथ कॉपी करके बाँट सकते हैं, बशर्ते यह पूरा और बिना बदलाव के रहे और इसके लिए किसी से पैसे न लिए जाएँ। इसके साथ किसी भी तरह की कोई वारंटी नहीं है।</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>और भी बढ़िया शैक्षिक प्रोग्रामों के लिए देखें:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>बनाने वाले का वेब पेज खोलता है</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>बनाने वाले का वेब पता</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>वेबसाइट से नहीं जुड़ सके।</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>यहाँ चलती तस्वीरें नहीं बन सकतीं (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>चलती तस्वीरें बनाने वाला हिस्सा इस प्रोग्राम से मेल नहीं खाता</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>चलती तस्वीर शुरू नहीं की जा सकी</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>एक फ़्रेम चलती तस्वीर में फ़िट नहीं होता</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>एक फ़्रेम जोड़ा नहीं जा सका (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>चलती तस्वीर पूरी नहीं की जा सकी</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>चित्र-पुस्तक</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>इस कंप्यूटर पर चित्र नहीं रखे जा सकते: %1।</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>अभी कोई चित्र नहीं है। तुम जो भी बनाओगे, वह अपने-आप यहाँ रखा जाएगा।</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>कोई चित्र चुनो और उसे वापस लाओ।</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>रखे हुए चित्र</translation>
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
        <translation>दोस्ताना तारों के साथ गिनो, जोड़ो और घटाओ, जो रात के आसमान को चमका देते हैं!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4 से 8 साल के लिए</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>रंग-बिरंगे ब्लॉक जमाओ, अपने पहले शब्द लिखो और हर अक्षर ज़ोर से सुनो।</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3 से 6 साल के लिए</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>इंद्रधनुष पियानो बजाओ, अपने गाने बनाओ और पूरे परिवार को सुनाओ।</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>अपना रॉकेट एक ग्रह से दूसरे ग्रह तक उड़ाओ और अंतरिक्ष की कमाल की बातें जानो।</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6 से 10 साल के लिए। उड़ चलो!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>तारों भरा रात का आसमान</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1 की ओर से और मज़ा!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>सब यहाँ देखो: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 का चित्र</translation>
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
        <translation>नारंगी</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>आसमानी</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>फीका</translation>
    </message>
    <message>
        <source>light</source>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>चमकीला</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>गाढ़ा</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>गहरा</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>बहुत गहरा</translation>
    </message>
    <message>
        <source>white</source>
        <translation>सफ़ेद</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>बहुत हल्का स्लेटी</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>हल्का स्लेटी</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>स्लेटी</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>गहरा स्लेटी</translation>
    </message>
    <message>
        <source>black</source>
        <translation>काला</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>मूल रंग</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>अपने रंग</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>अपना रंग %1, सफ़ेद</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>मूल रंग(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>अपने रंग(&amp;C):</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>चित्र अधूरा है: फ़ाइल समय से पहले खत्म हो जाती है।</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>चित्र खराब है (%1)।</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>चित्र बहुत ज़्यादा बड़ा है (%1 x %2 पिक्सेल)।</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG की शुरुआत नहीं मिली</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>इसमें कोई चित्र नहीं है</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>एक गलत खंड-लंबाई</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>चित्र खराब है या प्रोग्राम को अटकाने के लिए बनाया गया है: इसमें %1 से ज़्यादा स्कैन हैं।</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>एक गलत हेडर</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>एक गलत चंक-लंबाई</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>शुरुआत में हेडर नहीं है</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>इसका चित्र-डेटा खराब है</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>चित्र खराब है या प्रोग्राम को अटकाने के लिए बनाया गया है: इसका चित्र-डेटा खुलकर चित्र की ज़रूरत से कहीं ज़्यादा हो जाता है।</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>चित्र अधूरा है: इसके चित्र-डेटा का कुछ हिस्सा गायब है।</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>एक अनजाना खंड</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>एक अनजानी तरह की फ़ाइल</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>पढ़ना रोक दिया गया।</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>चित्र पढ़े जाने से पहले ही खोलना रोक दिया गया।</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>चित्र पढ़ने में बहुत देर लगी (%1 सेकंड से ज़्यादा): हो सकता है यह खराब हो या प्रोग्राम को अटकाने के लिए बनाया गया हो।</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>यह फ़ाइल ऐसा चित्र नहीं है जिसे यह प्रोग्राम पढ़ सके: यह PNG, JPEG, BMP और GIF चित्र पढ़ता है।</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती (%1)।</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>चित्र खराब या अधूरा है (%1)।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; पहले से मौजूद है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>चित्र सहेजा नहीं जा सका।</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>चित्र खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>बिना एक्सटेंशन का नाम</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ऐसा चित्र-प्रकार नहीं है जिसे यह प्रोग्राम लिखता है। चित्र PNG (.png), JPEG (.jpg) या BMP (.bmp) के रूप में सहेजे जाते हैं: नाम के अंत में इनमें से कोई एक लगाएँ।</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>सहेजने के लिए कोई चित्र नहीं है।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; एक फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>फ़ोल्डर &quot;%1&quot; मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>&quot;%1&quot; लिखना विफल रहा: %2। डिस्क पर कुछ भी नहीं बदला गया।</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>इन्हें रखने के लिए कोई होम फ़ोल्डर नहीं है (HOME सेट नहीं है)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>इन्हें रखने के लिए कोई होम फ़ोल्डर नहीं है (HOME &quot;%1&quot; है, पूरा पथ नहीं)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>फ़ोल्डर %1 बनाया नहीं जा सकता</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>कोई खाली नाम नहीं मिला</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>फ़ाइल लिखी नहीं जा सकी</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>फ़ोल्डर %1 में लिखा नहीं जा सकता (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>चित्र लिखा नहीं जा सका (इसे संकुचित नहीं किया जा सका)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>चित्र लिखा नहीं जा सका (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>यह पूरा चित्र नहीं है</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>फ़ाइल खाली है</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>यहाँ केवल चित्रों वाले फ़ोल्डर इस्तेमाल किए जा सकते हैं।</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>कृपया फ़ाइल का नाम लिखें।</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>नाम में %1 नहीं हो सकता। कृपया अक्षर और अंक इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>नाम में / या \\ नहीं हो सकता। कृपया केवल नाम लिखें और सूची में फ़ोल्डर चुनें।</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>नाम केवल बिंदु और खाली जगह नहीं हो सकता। कृपया अक्षर और अंक इस्तेमाल करें।</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>चित्र खोलें</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>चित्र सहेजें</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>चित्र (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>सभी फ़ाइलें (*)</translation>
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
        <translation>फ़ाइल इतनी बड़ी है कि यह प्रोग्राम इसे चित्र के रूप में नहीं दिखा सकता (%1 MB से ज़्यादा)।</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; नाम की कोई फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; एक लिंक है, चित्र नहीं।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; फ़ाइल नहीं, बल्कि एक डिवाइस या पाइप है, जिसमें कभी चित्र नहीं होता।</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; खुल रहा है…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>चित्र खुल रहा है</translation>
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
        <translation>किसी बड़े से पूछो</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 किसी बड़े की ज़रूरत है।
यह सवाल हल करें, उत्तर लिखें, फिर &apos;ठीक है&apos; दबाएँ:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>यह सही उत्तर नहीं है। यह रहा एक नया सवाल।</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 गुणा %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>प्रोग्राम से बाहर निकलने के लिए</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>इस कंप्यूटर पर प्रोग्राम से बाहर निकलना बंद है।
आपके व्यवस्थापक द्वारा सेट।</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>इस कंप्यूटर पर प्रोग्राम से बाहर निकलना बंद है।
कोई बड़ा इसे बदलाव &gt; पसंद… में बदल सकता है</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>पसंद बदलने के लिए</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>इस सीमा के साथ चित्र-पुस्तक कम चित्र रखेगी: सबसे पुराना %n चित्र हमेशा के लिए हटा दिया जाएगा। क्या उसे हटाएँ?</numerusform>
            <numerusform>इस सीमा के साथ चित्र-पुस्तक कम चित्र रखेगी: सबसे पुराने %n चित्र हमेशा के लिए हटा दिए जाएँगे। क्या उन्हें हटाएँ?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>चित्र-पुस्तक से चित्र हटाने के लिए</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>अगला चित्र %n सेकंड में छापा जा सकता है।</numerusform>
            <numerusform>अगला चित्र %n सेकंड में छापा जा सकता है।</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>कुछ सेटिंग पढ़ी नहीं जा सकीं और छोड़ दी गईं: बदलाव &gt; पसंद… में बताया गया है कि कौन-सी।</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>ब्रश नीचे</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>ब्रश ऊपर</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>चित्र खोलो…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>चित्र सहेजो…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>चित्र-पुस्तक…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>छापो</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलो</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलाव</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>वापस लो</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करो</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>पसंद…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदद</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>इस प्रोग्राम के बारे में</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>औज़ारों के नाम बोलो</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>वापस लो: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>फिर से करो: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>आवाज़ें</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>पृष्ठभूमि: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>चित्र को इस रंग से साफ़ कर देता है</translation>
    </message>
    <message>
        <source>white</source>
        <translation>सफ़ेद</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>हल्का गुलाबी</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>हल्का आड़ू</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>हल्का पीला</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>हल्का हरा</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>हल्का आसमानी</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>हल्का नीला</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>हल्का रानी रंग</translation>
    </message>
    <message>
        <source>red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>नारंगी</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>गहरा नीला</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>बैंगनी</translation>
    </message>
    <message>
        <source>black</source>
        <translation>काला</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>बुलबुले</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>जहाँ तुम खींचो, वहाँ बुलबुले बनाता है</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ब्लॉक</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>जहाँ तुम खींचो, वहाँ ब्लॉक बनाता है</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>मोटी लकीरें</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>जहाँ तुम खींचो, वहाँ मोटी लकीरों के गुच्छे बनाता है</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>पतली लकीरें</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>जहाँ तुम खींचो, वहाँ पतली लकीरों के गुच्छे बनाता है</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>त्रिभुज</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>जहाँ तुम खींचो, वहाँ त्रिभुज बनाता है</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>फुहार</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>जहाँ तुम खींचो, वहाँ बिंदु छिड़कता है</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>इंद्रधनुष छल्ले</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>जहाँ तुम खींचो, वहाँ इंद्रधनुष छल्ले बनाता है</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>रबड़</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>जहाँ तुम खींचो, वहाँ मिटाता है</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>पेन का रंग…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>एक रंग चुनता है, फिर पेन से बनाता है</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>घेरे</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>जहाँ तुम खींचो, वहाँ घेरे बनाता है</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>स्माइली ठप्पा</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>जहाँ तुम क्लिक करो, वहाँ स्माइली छापता है</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>तारा ठप्पा</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>जहाँ तुम क्लिक करो, वहाँ तारे छापता है</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>दिल ठप्पा</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>जहाँ तुम क्लिक करो, वहाँ दिल छापता है</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करो</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>चित्र साफ़ कर देता है</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>जो तुम बनाते हो उसे बड़ा या छोटा करता है</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>बाहर</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>प्रोग्राम बंद करता है</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>औज़ार</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>चित्र बनाने का पन्ना</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>आकार= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>रंग चुनो…</translation>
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
        <translation>तीर वाली कुंजियाँ धन के निशान को हिलाती हैं, Shift और तीर एक पिक्सेल; Space ब्रश को दबाता है और फिर से उठाता है।</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>साफ़ करो</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>बाहर</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>देखो(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>चुना हुआ चित्र फिर से बनता देखो, ठीक वैसे ही जैसे बना था</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>आपके व्यवस्थापक द्वारा सेट</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>पेन</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>बुलबुले</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ब्लॉक</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>मोटी लकीरें</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>पतली लकीरें</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>त्रिभुज</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>घेरे</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>फुहार</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>इंद्रधनुष छल्ले</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>रबड़</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>स्माइली ठप्पा</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>तारा ठप्पा</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>दिल ठप्पा</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>आपके व्यवस्थापक द्वारा सेट, पर मान पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>केवल इस बार</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>आपकी पसंद</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>आपकी पसंद; एक और मान पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>इस कंप्यूटर के लिए सेट</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>इस कंप्यूटर के लिए सेट; आपकी पसंद पढ़ी नहीं जा सकी: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>जैसा पहले से है</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>जैसा पहले से है; सेट किया गया मान पढ़ा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>पसंद</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>बदलाव तुरंत लागू होते हैं और अगली बार के लिए रखे जाते हैं।</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>कुछ सेटिंग पढ़ी नहीं जा सकीं और छोड़ दी गई हैं:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>प्रोग्राम से बाहर निकलना</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>बाहर, फ़ाइल &gt; बाहर निकलो और बंद करने का बटन:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>तुरंत बाहर निकलें</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>पहले किसी बड़े से पूछें</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>बाहर न निकलें</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>&apos;बारे में&apos; खिड़की के लिंक को वेब ब्राउज़र खोलने दें (केवल जब बाहर निकलने की अनुमति हो)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>छपाई और फ़ाइलें</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>छपाई की अनुमति दें</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>चित्र-फ़ाइलें सहेजने और खोलने की अनुमति दें</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>दो छपाइयों के बीच सेकंड:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>दो छपाइयों के बीच सेकंड</translation>
    </message>
    <message>
        <source> s</source>
        <translation> से.</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>सहेजे गए चित्रों का फ़ोल्डर:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>सहेजे गए चित्रों का फ़ोल्डर</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>चित्र, सामान्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>सहेजे गए चित्रों के लिए फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>सहेजे गए चित्रों के लिए सामान्य फ़ोल्डर इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>सहेजे गए एनिमेशन का फ़ोल्डर:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>सहेजे गए एनिमेशन का फ़ोल्डर</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>सहेजे गए चित्रों वाला फ़ोल्डर</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>सहेजे गए एनिमेशन के लिए फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>एनिमेशन के लिए भी सहेजे गए चित्रों वाला फ़ोल्डर इस्तेमाल करें</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>फ़ाइल खिड़कियों को इन फ़ोल्डरों से बाहर जाने दें</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>स्क्रीन</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>पूरी स्क्रीन भरें, बिना शीर्षक पट्टी के</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>पूरी स्क्रीन में, डेस्कटॉप की अपनी कुंजियों से बाहर न निकलने दें</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>अपने-आप रखे गए चित्र</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>हर चित्र अपने-आप रखें</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>चित्र-पुस्तक में अधिक से अधिक चित्र:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>चित्र-पुस्तक में अधिक से अधिक चित्र</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>चित्र-पुस्तक के लिए अधिक से अधिक जगह:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>चित्र-पुस्तक के लिए अधिक से अधिक जगह</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>शुरुआत में</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>आकार:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>शुरुआत में आकार</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>ब्रश:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>शुरुआत में ब्रश</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>भाषा और आवाज़</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>डेस्कटॉप की भाषा</translation>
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
        <translation>नई भाषा अगली बार शुरू करने पर दिखेगी।</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>औज़ारों के नाम ज़ोर से बोलें (मदद &gt; औज़ारों के नाम बोलो)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>चुनें…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>सामान्य फ़ोल्डर</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>औज़ारों की आवाज़ें चलाएँ (मदद &gt; आवाज़ें)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>चित्र बनाने के दूसरे तरीके</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>चिपकने वाले क्लिक: एक क्लिक ब्रश को नीचे रखता है, अगला उसे उठाता है</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>टैबलेट का पेन हल्का दबाने पर पतली लकीर बनाता है</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>एक स्विच: नियंत्रण एक के बाद एक जलते हैं; Space या Enter चुनता है</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 से.</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>हर नियंत्रण इतनी देर जलता है:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>हर नियंत्रण इतनी देर जलता है</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>चित्र बनाने के पन्ने पर (वहाँ पहुँचने के लिए Tab या F6) तीर वाली कुंजियाँ धन का निशान हिलाती हैं और Space ब्रश को नीचे रखता है और उठाता है।</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>बड़े नियंत्रण:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>बड़े नियंत्रण</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>इस कंप्यूटर पर छपाई उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>प्रिंटर खोला नहीं जा सका।</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>चित्र को प्रिंटर के लिए तैयार नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>कोई डिफ़ॉल्ट प्रिंटर नहीं है। सिस्टम की प्रिंटर सेटिंग में एक चुनें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>प्रिंटर &quot;%1&quot; रुका हुआ है या कोई खराबी बता रहा है।</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>चित्र को छपाई के लिए तैयार करने की जगह नहीं है।</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>प्रिंटर ने चित्र स्वीकार नहीं किया।</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>यह चित्र छापें?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>यह चित्र प्रिंटर को भेज दिया गया है।</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>चित्र छापा नहीं जा सका।</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>बच्चों के लिए रंगीन, आसान चित्रकारी</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>नुस्खा %1 × %2 पिक्सेल का कैनवास माँगता है, जो इस प्रोग्राम की सबसे बड़ी समर्थित स्क्रीन (%3 × %4) से बड़ा है</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>नुस्खा %1 आकार माँगता है; यह प्रोग्राम %2 से %3 तक के आकार बनाता है</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>नुस्खा किसी चित्र का होने के लिए बहुत ज़्यादा लंबा है</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>नुस्खा खराब है (इसमें एक चित्र पढ़ा नहीं जा सकता)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>यह किसी चित्र का नुस्खा नहीं है</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>नुस्खा बीच में ही कटा हुआ है</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>नुस्खा इस प्रोग्राम के नए संस्करण से बना है (फ़ॉर्मेट %1; यह संस्करण फ़ॉर्मेट %2 पढ़ता है)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>नुस्खा पुराने फ़ॉर्मेट (%1) का है, जिसे यह संस्करण अब नहीं पढ़ता</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>नुस्खा खराब है (इसके शीर्षक का कोई मतलब नहीं बनता)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>नुस्खा खराब है (फ़ाइल में उससे ज़्यादा है जितना यह बताता है)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>नुस्खा खराब है (इसका चेकसम मेल नहीं खाता)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>नुस्खा खराब है (एक घटना का कोई मतलब नहीं बनता)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>नुस्खा खराब है (इसमें उससे ज़्यादा है जितना यह बताता है)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>नुस्खा खराब है (यह एक ऐसे चित्र की बात करता है जो इसमें नहीं है)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>इसका नुस्खा गायब है</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>नुस्खा किसी चित्र का होने के लिए बहुत ज़्यादा बड़ा है</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>इसका नुस्खा सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>इसका नुस्खा किसी पहले के चित्र का है</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>एनिमेशन सहेजें</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>चलती तस्वीर (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>यह चित्र फिर से नहीं देखा जा सकता: %1।</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>फिर से देखो</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>चित्र, फिर से बनता हुआ</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>चित्र कितना बन चुका है</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>रुको(&amp;P)</translation>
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
        <translation>एनिमेशन सहेजो(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>बंद करो(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>फिर से(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>आगे चलो(&amp;R)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>चित्र %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>चलती तस्वीर सहेजी नहीं जा सकी: %1।</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>चलती तस्वीर बन रही है…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>जिस गति से बनाया गया था</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln गुना तेज़</numerusform>
            <numerusform>%Ln गुना तेज़</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>पढ़ी नहीं जा सकती: यह फ़ोल्डर है, सेटिंग फ़ाइल नहीं; इसकी सेटिंग छोड़ दी गई हैं</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>पढ़ी नहीं जा सकती: यह पाइप या डिवाइस है, सामान्य फ़ाइल नहीं; इसकी सेटिंग छोड़ दी गई हैं</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>पढ़ी नहीं जा सकती: %1 MB से ज़्यादा होने के कारण यह सेटिंग फ़ाइल के लिए बहुत बड़ी है; इसकी सेटिंग छोड़ दी गई हैं</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>पढ़ी नहीं जा सकती: यह ऐसी फ़ाइल का लिंक है जो मौजूद नहीं है; इसकी सेटिंग छोड़ दी गई हैं</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>पढ़ी नहीं जा सकती (%1); इसकी सेटिंग छोड़ दी गई हैं</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>&quot;%1&quot; को लॉक नहीं किया जा सकता: ऐसी कोई कुंजी नहीं है</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>अनजानी कुंजी &quot;%1&quot; छोड़ दी गई</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 एक से ज़्यादा बार सेट है</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>मान %1 अक्षरों से लंबा है</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; छोड़ दिया गया</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>और %n ऐसा ही</numerusform>
            <numerusform>और %n ऐसे ही</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot;, %2 में से कोई नहीं है</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; न true है न false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot;, %2 से %3 तक की पूरी संख्या नहीं है</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; पूरा पथ नहीं है</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>फ़ोल्डर &quot;%1&quot; मौजूद नहीं है</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>फ़ोल्डर &quot;%1&quot; में लिखा नहीं जा सकता</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; भाषा कोड नहीं है, जैसे de या pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>अनजानी तरह की कुंजी</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>अनजानी कुंजी</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>कमांड लाइन: %1: %2; छोड़ दिया गया</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; नाम की कोई सेटिंग नहीं है।</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>आपके व्यवस्थापक द्वारा सेट</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>सेटिंग रखने के लिए कोई होम फ़ोल्डर नहीं है।</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>सेटिंग %1 में लिखी नहीं जा सकीं: यह सामान्य सेटिंग फ़ाइल नहीं है। बदलाव प्रोग्राम बंद होने तक रहेगा।</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>सेटिंग %1 में लिखी नहीं जा सकीं।</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>हर औज़ार के चित्र बनाते समय एक आवाज़ चलाता है</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>उपलब्ध नहीं: प्रोग्राम अपनी आवाज़ों के बिना इंस्टॉल किया गया था</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>उपलब्ध नहीं: आवाज़ चलाने के लिए कोई साउंड डिवाइस नहीं है</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>उपलब्ध नहीं: कोई बोलने वाला इंजन इंस्टॉल नहीं है</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>उपलब्ध नहीं: बोलने की सेवा शुरू नहीं हुई</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>उपलब्ध नहीं: बोलने के लिए कोई साउंड डिवाइस नहीं है</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>जब पॉइंटर किसी औज़ार पर रुकता है तो उसका नाम ज़ोर से बोलता है</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>%1 के लिए कोई आवाज़ इंस्टॉल नहीं है: नाम उपलब्ध आवाज़ में पढ़े जाते हैं</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>उपलब्ध नहीं: बोलने वाली सेवा में कोई आवाज़ इंस्टॉल नहीं है</translation>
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
        <translation>बुलबुले</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ब्लॉक</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>मोटी लकीरें</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>पतली लकीरें</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>त्रिभुज</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>घेरे</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>फुहार</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>इंद्रधनुष छल्ले</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>रबड़</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>स्माइली ठप्पा</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>तारा ठप्पा</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>दिल ठप्पा</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>चित्र बनाना</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>पृष्ठभूमि का रंग</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करो</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>चित्र खोलो</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>पुस्तक से चित्र</translation>
    </message>
</context>
</TS>
