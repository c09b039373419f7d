<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="am">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>ስለ QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>በ%1 ቡድን የተሠራ</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>የቅጂ መብት © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw በቤትና በትምህርት ቤት በነጻ መጠቀም ይቻላል። ሙሉ እና ያልተለወጠ ሆኖ እስከቆየ ድረስ እና ማንም ክፍያ እስካልተጠየቀበት ድረስ፣ ገልብጠው ለቤተሰብ፣ ለጓደኞች እና ለክፍል ጓደኞች ማጋራት ይችላሉ። ምንም ዓይነት ዋስትና የለውም።</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>ሌሎች ምርጥ የትምህርት ምርቶችን ለማግኘት ይጎብኙ፦</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>የሠሪውን ድረ ገጽ ይከፍታል</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>እሺ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>ስሪት %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>የሠሪው የድር አድራሻ</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>ከድረ ገጹ ጋር መገናኘት አልተቻለም።</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>እዚህ ተንቀሳቃሽ ሥዕሎች መሥራት አይቻልም (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>ተንቀሳቃሽ ሥዕሎችን የሚሠራው ክፍል ከዚህ ፕሮግራም ጋር አይስማማም</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>ተንቀሳቃሹን ሥዕል መጀመር አልተቻለም</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>አንድ ፍሬም ከተንቀሳቃሹ ሥዕል ጋር አይገጥምም</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>አንድ ፍሬም መጨመር አልተቻለም (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>ተንቀሳቃሹን ሥዕል መጨረስ አልተቻለም</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>የሥዕል መጽሐፍ</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>በዚህ ኮምፒውተር ላይ ሥዕሎችን ማስቀመጥ አይቻልም፦ %1።</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>ገና ምንም ሥዕል የለም። የምትስሉት ሁሉ ራሱ እዚህ ይቀመጣል።</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>መልሶ እንዲመጣ አንድ ሥዕል ምረጡ።</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>የተቀመጡ ሥዕሎች</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(የተበላሸ፦ %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>የሌሊቱን ሰማይ ከሚያበሩ ደግ ከዋክብት ጋር ቁጠሩ፣ ደምሩ፣ ቀንሱ!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>ከ4 እስከ 8 ዓመት ለሆኑ</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>ደማቅ ብሎኮችን ደርድሩ፣ የመጀመሪያ ቃላቶቻችሁን ፊደል በፊደል ጻፉ፣ እያንዳንዱን ፊደል ጮክ ብላችሁ ስሙ።</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>ከ3 እስከ 6 ዓመት ለሆኑ</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>የቀስተ ደመና ፒያኖ ተጫወቱ፣ የራሳችሁን ዘፈኖች ፍጠሩ፣ ለመላው ቤተሰብ አሰሙ።</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>ሮኬታችሁን ከፕላኔት ወደ ፕላኔት አብሩ፣ ስለ ጠፈር አስደናቂ ነገሮችን እወቁ።</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>ከ6 እስከ 10 ዓመት ለሆኑ። ተነሡ!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>ከዋክብት የሞሉበት የሌሊት ሰማይ</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>ከ%1 ተጨማሪ ደስታ!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>ሁሉንም በ%1 ተመልከቱ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>እሺ</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>የ%1 ሥዕል</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>ቀይ</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>ብርቱካናማ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>ቢጫ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>አረንጓዴ</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ውሃ ሰማያዊ</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>ሰማያዊ</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ወይን ጠጅ</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>የደበዘዘ</translation>
    </message>
    <message>
        <source>light</source>
        <translation>ፈዛዛ</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>ደማቅ</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>ጠንካራ</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ጥቁር</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>ጥልቅ</translation>
    </message>
    <message>
        <source>white</source>
        <translation>ነጭ</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>በጣም ፈዛዛ ግራጫ</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>ፈዛዛ ግራጫ</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>ግራጫ</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>ጥቁር ግራጫ</translation>
    </message>
    <message>
        <source>black</source>
        <translation>ጥቁር</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>መሠረታዊ ቀለሞች</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>የራስ ቀለሞች</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>የራስ ቀለም %1፣ ነጭ</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>መሠረታዊ ቀለሞች(&amp;B)፦</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>የራስ ቀለሞች(&amp;C)፦</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>ሥዕሉ ያልተሟላ ነው፦ ፋይሉ ቀድሞ ያበቃል።</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>ሥዕሉ ተበላሽቷል (%1)።</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>ሥዕሉ በጣም ትልቅ ነው (%1 x %2 ፒክሰል)።</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>የJPEG መጀመሪያ የለም</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>ምንም ሥዕል አልያዘም</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>የተሳሳተ የክፍል ርዝመት</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>ሥዕሉ ተበላሽቷል ወይም ፕሮግራሙን ለማቆም የተሠራ ነው፦ ከ%1 በላይ ቅኝቶች አሉት።</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>የተሳሳተ ራስጌ</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>የተሳሳተ የቁራጭ ርዝመት</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>ራስጌ መጀመሪያ ላይ የለም</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>የምስል ውሂቡ ተበላሽቷል</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>ሥዕሉ ተበላሽቷል ወይም ፕሮግራሙን ለማቆም የተሠራ ነው፦ የምስል ውሂቡ ሲፈታ ሥዕሉ ከሚያስፈልገው እጅግ የበለጠ ይሆናል።</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>ሥዕሉ ያልተሟላ ነው፦ የምስል ውሂቡ ከፊል ጠፍቷል።</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>ያልታወቀ ብሎክ</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>ያልታወቀ ዓይነት ፋይል</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>ንባቡ ቆሟል።</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>ሥዕሉ ከመነበቡ በፊት መክፈቱ ቆሟል።</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>ሥዕሉን ማንበብ በጣም ረጅም ጊዜ ወሰደ (ከ%1 ሰከንድ በላይ)፦ ተበላሽቶ ወይም ፕሮግራሙን ለማቆም ተሠርቶ ሊሆን ይችላል።</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>ይህ ፋይል ይህ ፕሮግራም ሊያነበው የሚችል ሥዕል አይደለም፦ PNG፣ JPEG፣ BMP እና GIF ሥዕሎችን ያነባል።</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>ፋይሉን ማንበብ አይቻልም (%1)።</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>ሥዕሉ ተበላሽቷል ወይም ያልተሟላ ነው (%1)።</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; ቀድሞውኑ አለ።
ሊተኩት ይፈልጋሉ?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>ሥዕሉን ማስቀመጥ አልተቻለም።</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>ሥዕሉን መክፈት አልተቻለም።</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>ቅጥያ የሌለው ስም</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ይህ ፕሮግራም የሚጽፈው የሥዕል ዓይነት አይደለም። ሥዕሎች እንደ PNG (.png)፣ JPEG (.jpg) ወይም BMP (.bmp) ይቀመጣሉ፦ ስሙን ከእነዚህ በአንዱ ይጨርሱ።</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>የሚቀመጥ ሥዕል የለም።</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; አቃፊ ነው።</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; የተባለው አቃፊ የለም።</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>&quot;%1&quot;ን መጻፍ አልተሳካም፦ %2። በዲስኩ ላይ ምንም አልተለወጠም።</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>እነሱን የሚያስቀምጥ የቤት አቃፊ የለም (HOME አልተዘጋጀም)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>እነሱን የሚያስቀምጥ የቤት አቃፊ የለም (HOME &quot;%1&quot; ነው፣ ሙሉ ዱካ አይደለም)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 አቃፊን መፍጠር አይቻልም</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>ነጻ ስም አልተገኘም</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ፋይሉን መጻፍ አልተቻለም</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>በ%1 አቃፊ ውስጥ መጻፍ አይቻልም (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>ሥዕሉን መጻፍ አልተቻለም (መጨመቅ አልተቻለም)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>ሥዕሉን መጻፍ አልተቻለም (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ሙሉ ሥዕል አይደለም</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ፋይሉ ባዶ ነው</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>እዚህ የሥዕል አቃፊዎችን ብቻ መጠቀም ይቻላል።</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>እባክዎ ለፋይሉ ስም ይጻፉ።</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>ስም %1 ሊይዝ አይችልም። እባክዎ ፊደሎችንና ቁጥሮችን ይጠቀሙ።</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>ስም / ወይም \\ ሊይዝ አይችልም። እባክዎ ስሙን ብቻ ይጻፉና አቃፊውን ከዝርዝሩ ይምረጡ።</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>ስም ነጥቦችና ክፍተቶች ብቻ ሊሆን አይችልም። እባክዎ ፊደሎችንና ቁጥሮችን ይጠቀሙ።</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>ሥዕል ክፈት</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>ሥዕል አስቀምጥ</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>ሥዕሎች (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ሁሉም ፋይሎች (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG ሥዕል (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG ሥዕል (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP ሥዕል (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>ፋይሉ ይህ ፕሮግራም እንደ ሥዕል ሊያሳየው ከሚችለው በላይ ትልቅ ነው (ከ%1 MB በላይ)።</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; የተባለ ፋይል የለም።</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; አገናኝ ነው፣ ሥዕል አይደለም።</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; ፋይል ሳይሆን መሣሪያ ወይም ቧንቧ ነው፤ ሥዕል ፈጽሞ አይይዝም።</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; በመክፈት ላይ…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ይቅር</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>ሥዕሉ በመከፈት ላይ</translation>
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
        <translation>ትልቅ ሰው ጠይቁ</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 ትልቅ ሰው ያስፈልጋል።
ይህን ያስሉ፣ መልሱን ይጻፉ፣ ከዚያ እሺን ይጫኑ፦</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>መልሱ</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>ይህ መልሱ አይደለም። አዲስ ጥያቄ ይኸውና።</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 ጊዜ %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>ከፕሮግራሙ ለመውጣት</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>በዚህ ኮምፒውተር ላይ ከፕሮግራሙ መውጣት ተዘግቷል።
በአስተዳዳሪዎ የተዘጋጀ።</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>በዚህ ኮምፒውተር ላይ ከፕሮግራሙ መውጣት ተዘግቷል።
ትልቅ ሰው ይህን በአርትዕ &gt; ምርጫዎች… ውስጥ ሊለውጠው ይችላል።</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>ምርጫዎቹን ለመለወጥ</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>በዚህ ገደብ የሥዕል መጽሐፉ ያነሱ ሥዕሎችን ይይዛል፦ በጣም የቆየው %n ሥዕል እስከመጨረሻው ይሰረዛል። ይሰረዝ?</numerusform>
            <numerusform>በዚህ ገደብ የሥዕል መጽሐፉ ያነሱ ሥዕሎችን ይይዛል፦ በጣም የቆዩት %n ሥዕሎች እስከመጨረሻው ይሰረዛሉ። ይሰረዙ?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>ከሥዕል መጽሐፉ ሥዕሎችን ለመሰረዝ</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>የሚቀጥለው ሥዕል በ%n ሰከንድ ውስጥ ሊታተም ይችላል።</numerusform>
            <numerusform>የሚቀጥለው ሥዕል በ%n ሰከንዶች ውስጥ ሊታተም ይችላል።</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>አንዳንድ ቅንብሮች ሊነበቡ ስላልቻሉ ቀርተዋል፦ የትኞቹ እንደሆኑ አርትዕ &gt; ምርጫዎች… ያሳያል።</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>ብሩሹ ተጫነ</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>ብሩሹ ተነሳ</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>ፋይል</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>ሥዕል ክፈት…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>ሥዕል አስቀምጥ…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>የሥዕል መጽሐፍ…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>አትም</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ውጣ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>አርትዕ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ቀልብስ</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>እንደገና አድርግ</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>ምርጫዎች…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>እገዛ</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>ስለዚህ ፕሮግራም</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>የመሣሪያዎችን ስም ተናገር</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>ቀልብስ፦ %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>እንደገና አድርግ፦ %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>ድምፆች</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>ዳራ፦ %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>ሥዕሉን በዚህ ቀለም ያጠፋል</translation>
    </message>
    <message>
        <source>white</source>
        <translation>ነጭ</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>ፈዛዛ ሮዝ</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>ፈዛዛ ኮክ</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>ፈዛዛ ቢጫ</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>ፈዛዛ አረንጓዴ</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ፈዛዛ ውሃ ሰማያዊ</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>ፈዛዛ ሰማያዊ</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>ፈዛዛ ሐምራዊ</translation>
    </message>
    <message>
        <source>red</source>
        <translation>ቀይ</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>ብርቱካናማ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>ቢጫ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>አረንጓዴ</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>ጥቁር ሰማያዊ</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ወይን ጠጅ</translation>
    </message>
    <message>
        <source>black</source>
        <translation>ጥቁር</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>አረፋዎች</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>በሚጎተትበት ቦታ አረፋዎችን ይስላል</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ብሎኮች</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>በሚጎተትበት ቦታ ብሎኮችን ይስላል</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>ወፍራም መስመሮች</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>በሚጎተትበት ቦታ የወፍራም መስመሮች ፍንዳታ ይስላል</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>ቀጭን መስመሮች</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>በሚጎተትበት ቦታ የቀጭን መስመሮች ፍንዳታ ይስላል</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>ሦስት ማዕዘኖች</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>በሚጎተትበት ቦታ ሦስት ማዕዘኖችን ይስላል</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>መርጫ</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>በሚጎተትበት ቦታ ነጥቦችን ይረጫል</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>የቀስተ ደመና ቀለበቶች</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>በሚጎተትበት ቦታ የቀስተ ደመና ቀለበቶችን ይስላል</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ላጲስ</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>በሚጎተትበት ቦታ ያጠፋል</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>የብዕር ቀለም…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>ቀለም ይመርጣል፣ ከዚያ በብዕሩ ይስላል</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>ክቦች</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>በሚጎተትበት ቦታ ክቦችን ይስላል</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>የፈገግታ ማኅተም</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>ጠቅ በሚደረግበት ቦታ የፈገግታ ፊቶችን ያትማል</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>የኮከብ ማኅተም</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>ጠቅ በሚደረግበት ቦታ ኮከቦችን ያትማል</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>የልብ ማኅተም</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>ጠቅ በሚደረግበት ቦታ ልቦችን ያትማል</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>መጠን</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>አጽዳ</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>ሥዕሉን ያጸዳል</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>የሚሳለውን ትልቅ ወይም ትንሽ ያደርጋል</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ውጣ</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>ፕሮግራሙን ይዘጋል</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>መሣሪያዎች</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>የመሳያ ገጽ</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>መጠን= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>ቀለም ምረጥ…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>መጠን</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>የቀስት ቁልፎች የመደመር ምልክቱን ያንቀሳቅሳሉ፤ Shift እና ቀስት በአንድ ፒክሰል፤ Space ብሩሹን ይጫናል፣ እንደገናም ያነሳዋል።</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>አጽዳ</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ውጣ</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>ተመልከቱ(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>የተመረጠው ሥዕል እንደተሳለው እንደገና ሲሳል ተመልከቱ</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>በአስተዳዳሪዎ የተዘጋጀ</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ብዕር</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>አረፋዎች</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ብሎኮች</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>ወፍራም መስመሮች</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>ቀጭን መስመሮች</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>ሦስት ማዕዘኖች</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>ክቦች</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>መርጫ</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>የቀስተ ደመና ቀለበቶች</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ላጲስ</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>የፈገግታ ማኅተም</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>የኮከብ ማኅተም</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>የልብ ማኅተም</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>በአስተዳዳሪዎ የተዘጋጀ፣ ግን እሴቱ ሊነበብ አልቻለም፦ %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>ለዚህ ጊዜ ብቻ</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>የእርስዎ ምርጫ</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>የእርስዎ ምርጫ፤ ሌላ እሴት ሊነበብ አልቻለም፦ %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>ለዚህ ኮምፒውተር የተዘጋጀ</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>ለዚህ ኮምፒውተር የተዘጋጀ፤ የእርስዎ ምርጫ ሊነበብ አልቻለም፦ %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>እንዳለ</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>እንዳለ፤ የተዘጋጀው እሴት ሊነበብ አልቻለም፦ %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ምርጫዎች</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>ለውጦች ወዲያውኑ ይሠራሉ፤ ለሚቀጥለው ጊዜም ይቀመጣሉ።</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>አንዳንድ ቅንብሮች ሊነበቡ ስላልቻሉ ቀርተዋል፦</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>ከፕሮግራሙ መውጣት</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ውጣ፣ ፋይል &gt; ውጣ እና የመዝጊያ ሳጥኑ፦</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>ወዲያውኑ መውጣት</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>መጀመሪያ ትልቅ ሰው መጠየቅ</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>አለመውጣት</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>የ«ስለ» መስኮቱ አገናኝ የድር አሳሹን እንዲከፍት መፍቀድ (መውጣት ሲፈቀድ ብቻ)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>ማተምና ፋይሎች</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>ማተምን መፍቀድ</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>የሥዕል ፋይሎችን ማስቀመጥና መክፈትን መፍቀድ</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>በሁለት ህትመቶች መካከል ያሉ ሰከንዶች፦</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>በሁለት ህትመቶች መካከል ያሉ ሰከንዶች</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ሰ</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>የተቀመጡ ሥዕሎች አቃፊ፦</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>የተቀመጡ ሥዕሎች አቃፊ</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>ሥዕሎች፣ የተለመደው አቃፊ</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>ለተቀመጡ ሥዕሎች አቃፊ ይምረጡ</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>ለተቀመጡ ሥዕሎች የተለመደውን አቃፊ ይጠቀሙ</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>የተቀመጡ እነማዎች አቃፊ፦</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>የተቀመጡ እነማዎች አቃፊ</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>የተቀመጡ ሥዕሎች አቃፊ</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>ለተቀመጡ እነማዎች አቃፊ ይምረጡ</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>ለእነማዎችም የተቀመጡ ሥዕሎችን አቃፊ ይጠቀሙ</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>የፋይል መስኮቶች ከእነዚህ አቃፊዎች ውጭ እንዲሄዱ መፍቀድ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>ማያ ገጽ</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>ያለ ርዕስ አሞሌ ሙሉውን ማያ ገጽ መሙላት</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>በሙሉ ማያ ገጽ፣ የዴስክቶፑ የራሱ ቁልፎች ከእሱ እንዳያስወጡ መከልከል</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>ራሳቸው የሚቀመጡ ሥዕሎች</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>እያንዳንዱን ሥዕል በራስ-ሰር ማስቀመጥ</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>በሥዕል መጽሐፉ ውስጥ ቢበዛ ሥዕሎች፦</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>በሥዕል መጽሐፉ ውስጥ ቢበዛ ሥዕሎች</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>ለሥዕል መጽሐፉ ቢበዛ ቦታ፦</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>ለሥዕል መጽሐፉ ቢበዛ ቦታ</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>ሲጀመር</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>መጠን፦</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>ሲጀመር ያለ መጠን</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>ብሩሽ፦</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>ሲጀመር ያለ ብሩሽ</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>ቋንቋና ንግግር</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>የዴስክቶፑ ቋንቋ</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ቋንቋ፦</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ቋንቋ</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>አዲሱ ቋንቋ ከሚቀጥለው ጅምር ጀምሮ ይታያል።</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>የመሣሪያዎችን ስም ጮክ ብሎ መናገር (እገዛ &gt; የመሣሪያዎችን ስም ተናገር)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>ይምረጡ…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>የተለመደው አቃፊ</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>የመሣሪያዎችን ድምፆች አጫውት (እገዛ &gt; ድምፆች)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>ሌሎች የመሳያ መንገዶች</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>ተጣባቂ ጠቅታዎች፦ አንድ ጠቅታ ብሩሹን ያስቀምጣል፣ ቀጣዩ ያነሳዋል</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>የታብሌት ብዕር በቀስታ ሲጫን ቀጭን ይስላል</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>አንድ ማብሪያ፦ መቆጣጠሪያዎቹ አንድ በአንድ ይበራሉ፤ Space ወይም Enter ይመርጣል</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 ሰ</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>እያንዳንዱ መቆጣጠሪያ የሚበራበት ጊዜ፦</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>እያንዳንዱ መቆጣጠሪያ የሚበራበት ጊዜ</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>በመሳያ ገጹ ላይ (ለመድረስ Tab ወይም F6) የቀስት ቁልፎች የመደመር ምልክት ያንቀሳቅሳሉ፣ Space ደግሞ ብሩሹን ያስቀምጣል እና ያነሳዋል።</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>ትልልቅ መቆጣጠሪያዎች፦</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>ትልልቅ መቆጣጠሪያዎች</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>በዚህ ኮምፒውተር ላይ ማተም አይቻልም።</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>አታሚውን መክፈት አልተቻለም።</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>ሥዕሉን ለአታሚው ማዘጋጀት አልተቻለም።</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>ነባሪ አታሚ የለም። በሥርዓቱ የአታሚ ቅንብሮች ውስጥ አንዱን ይምረጡና እንደገና ይሞክሩ።</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>&quot;%1&quot; አታሚው ቆሟል ወይም ስህተት እያሳወቀ ነው።</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>ሥዕሉን ለህትመት ለማዘጋጀት ቦታ የለም።</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>አታሚው ሥዕሉን አልተቀበለም።</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>ይህ ሥዕል ይታተም?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>ይህ ሥዕል ወደ አታሚው ተልኳል።</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>ሥዕሉን ማተም አልተቻለም።</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>ለልጆች ደማቅና ቀላል ሥዕል መሳያ</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>የአሠራር መመሪያው %1 × %2 ፒክሰል ሸራ ይጠይቃል፤ ይህም ይህ ፕሮግራም ከሚደግፈው ትልቁ ማያ ገጽ (%3 × %4) ይበልጣል</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>የአሠራር መመሪያው የ%1 የመሳያ መጠን ይጠይቃል፤ ይህ ፕሮግራም ከ%2 እስከ %3 ያሉ መጠኖችን ይስላል</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>የአሠራር መመሪያው የሥዕል ለመሆን በጣም ረጅም ነው</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>የአሠራር መመሪያው ተበላሽቷል (በውስጡ ያለ አንድ ሥዕል ሊነበብ አይችልም)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>የሥዕል የአሠራር መመሪያ አይደለም</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>የአሠራር መመሪያው ተቆርጧል</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>የአሠራር መመሪያው በአዲስ የዚህ ፕሮግራም ስሪት የተሠራ ነው (ቅርጸት %1፤ ይህኛው ቅርጸት %2 ያነባል)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>የአሠራር መመሪያው ይህ ስሪት ከእንግዲህ የማያነበው የድሮ ቅርጸት (%1) ነው</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>የአሠራር መመሪያው ተበላሽቷል (ራስጌው ትርጉም አይሰጥም)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>የአሠራር መመሪያው ተበላሽቷል (ፋይሉ ውስጥ ከሚለው በላይ አለ)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>የአሠራር መመሪያው ተበላሽቷል (የማረጋገጫ ድምሩ አይዛመድም)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>የአሠራር መመሪያው ተበላሽቷል (አንድ ክስተት ትርጉም አይሰጥም)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>የአሠራር መመሪያው ተበላሽቷል (በውስጡ ከሚለው በላይ አለ)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>የአሠራር መመሪያው ተበላሽቷል (የማይዘውን ሥዕል ይጠቅሳል)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>የአሠራር መመሪያው ጠፍቷል</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>የአሠራር መመሪያው የሥዕል ለመሆን በጣም ትልቅ ነው</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>የአሠራር መመሪያው ተራ ፋይል አይደለም</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>የአሠራር መመሪያው የቀድሞ ሥዕል ነው</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>እነማ አስቀምጥ</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>ተንቀሳቃሽ ሥዕል (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>ይህን ሥዕል እንደገና ማየት አይቻልም፦ %1።</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>እንደገና መመልከት</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>እንደገና የሚሳለው ሥዕል</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>ሥዕሉ ምን ያህል እንደተሳለ</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>ቆም(&amp;P)</translation>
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
        <translation>እነማ አስቀምጥ(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ዝጋ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>እንደገና(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>ቀጥል(&amp;R)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>ሥዕል %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>ተንቀሳቃሹን ሥዕል ማስቀመጥ አልተቻለም፦ %1።</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>ተንቀሳቃሽ ሥዕል በመሥራት ላይ…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ይቅር</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>በተሳለበት ፍጥነት</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln እጥፍ ፈጣን</numerusform>
            <numerusform>%Ln እጥፍ ፈጣን</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>ሊነበብ አይችልም፦ አቃፊ ነው፣ የቅንብሮች ፋይል አይደለም፤ ቅንብሮቹ ቀርተዋል</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>ሊነበብ አይችልም፦ ቧንቧ ወይም መሣሪያ ነው፣ ተራ ፋይል አይደለም፤ ቅንብሮቹ ቀርተዋል</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>ሊነበብ አይችልም፦ ከ%1 MB በላይ በመሆኑ ለቅንብሮች ፋይል በጣም ትልቅ ነው፤ ቅንብሮቹ ቀርተዋል</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>ሊነበብ አይችልም፦ ወደሌለ ፋይል የሚያመለክት አገናኝ ነው፤ ቅንብሮቹ ቀርተዋል</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>ሊነበብ አይችልም (%1)፤ ቅንብሮቹ ቀርተዋል</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>&quot;%1&quot;ን መቆለፍ አይቻልም፦ እንደዚህ ያለ ቁልፍ የለም</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>ያልታወቀ ቁልፍ &quot;%1&quot; ቀርቷል</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 ከአንድ ጊዜ በላይ ተዘጋጅቷል</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>እሴቱ ከ%1 ቁምፊዎች ይረዝማል</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1፦ %2፤ ቀርቷል</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>እና እንደነዚህ ያለ ሌላ %n</numerusform>
            <numerusform>እና እንደነዚህ ያሉ ሌሎች %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; ከ%2 አንዱ አይደለም</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; true ወይም false አይደለም</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; ከ%2 እስከ %3 ያለ ሙሉ ቁጥር አይደለም</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; ሙሉ ዱካ አይደለም</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>&quot;%1&quot; የተባለው አቃፊ የለም</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>በ&quot;%1&quot; አቃፊ ውስጥ መጻፍ አይቻልም</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; እንደ de ወይም pt_BR ያለ የቋንቋ ኮድ አይደለም</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>ያልታወቀ ዓይነት ቁልፍ</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>ያልታወቀ ቁልፍ</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>የትእዛዝ መስመር፦ %1፦ %2፤ ቀርቷል</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; የሚባል ቅንብር የለም።</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>በአስተዳዳሪዎ የተዘጋጀ</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>ቅንብሮችን የሚያስቀምጥ የቤት አቃፊ የለም።</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>ቅንብሮቹን ወደ %1 መጻፍ አልተቻለም፦ ተራ የቅንብሮች ፋይል አይደለም። ለውጡ ፕሮግራሙ እስኪዘጋ ድረስ ይቆያል።</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>ቅንብሮቹን ወደ %1 መጻፍ አልተቻለም።</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>እያንዳንዱ መሣሪያ ሲስል ድምፅ ያጫውታል</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>አይገኝም፦ ፕሮግራሙ የተጫነው ያለ ድምፆቹ ነው</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>አይገኝም፦ ድምፅ የሚያጫውት የድምፅ መሣሪያ የለም</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>አይገኝም፦ ምንም የንግግር ሞተር አልተጫነም</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>አይገኝም፦ የንግግር አገልግሎቱ አልጀመረም</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>አይገኝም፦ ለመናገር የድምፅ መሣሪያ የለም</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>ጠቋሚው በመሣሪያ ላይ ሲያርፍ የመሣሪያውን ስም ጮክ ብሎ ይናገራል</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>ለ%1 ምንም ድምፅ አልተጫነም፦ ስሞቹ ባለው ድምፅ ይነበባሉ</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>አይገኝም፦ የንግግር አገልግሎቱ ምንም ድምፅ አልተጫነለትም</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>ብዕር</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>አረፋዎች</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ብሎኮች</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>ወፍራም መስመሮች</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>ቀጭን መስመሮች</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>ሦስት ማዕዘኖች</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>ክቦች</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>መርጫ</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>የቀስተ ደመና ቀለበቶች</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ላጲስ</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>የፈገግታ ማኅተም</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>የኮከብ ማኅተም</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>የልብ ማኅተም</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>መሳል</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>የዳራ ቀለም</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>አጽዳ</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>ሥዕል ክፈት</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>ከሥዕል መጽሐፉ የመጣ ሥዕል</translation>
    </message>
</context>
</TS>
