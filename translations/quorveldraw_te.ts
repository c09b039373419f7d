<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw గురించి</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 బృందం రూపొందించింది</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>కాపీరైట్ © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw ను ఇంట్లో, బడిలో ఉచితంగా వాడుకోవచ్చు. ఇది పూర్తిగా, మార్చకుండా ఉండి, ఎవరి దగ్గరా దీనికి డబ్బు తీసుకోనంత వరకు, మీరు దీన్ని కాపీ చేసి కుటుంబం, స్నేహితులు, సహ విద్యార్థులతో పంచుకోవచ్చు. దీనికి ఎలాంటి హామీ లేదు.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>మరిన్ని గొప్ప విద్యా ఉత్పత్తుల కోసం, చూడండి:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>తయారీదారు వెబ్ పేజీని తెరుస్తుంది</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>వెర్షన్ %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>తయారీదారు వెబ్ చిరునామా</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>వెబ్‌సైట్‌కు కనెక్ట్ కాలేకపోయింది.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>ఇక్కడ కదిలే బొమ్మలు చేయలేము (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>కదిలే బొమ్మలు చేసే భాగం ఈ ప్రోగ్రామ్‌తో సరిపోలడం లేదు</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>కదిలే బొమ్మను మొదలుపెట్టలేకపోయింది</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>ఒక ఫ్రేమ్ కదిలే బొమ్మలో సరిపోవడం లేదు</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>ఒక ఫ్రేమ్‌ను జోడించలేకపోయింది (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>కదిలే బొమ్మను పూర్తి చేయలేకపోయింది</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>బొమ్మల పుస్తకం</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>ఈ కంప్యూటర్‌లో బొమ్మలను ఉంచలేము: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>ఇంకా బొమ్మలు లేవు. నువ్వు గీసేవన్నీ వాటంతట అవే ఇక్కడ దాచబడతాయి.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>ఒక బొమ్మను ఎంచుకో, అది మళ్లీ వస్తుంది.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>దాచిన బొమ్మలు</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(పాడైంది: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>రాత్రి ఆకాశాన్ని వెలిగించే స్నేహపూర్వక నక్షత్రాలతో లెక్కించు, కూడు, తీసివెయ్!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4 నుంచి 8 ఏళ్ల వారికి</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>మెరిసే బ్లాకులను పేర్చు, నీ మొదటి పదాలను కూర్చు, ప్రతి అక్షరాన్ని గట్టిగా విను.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3 నుంచి 6 ఏళ్ల వారికి</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>ఇంద్రధనుస్సు పియానో వాయించు, నీ సొంత పాటలు చేసి, కుటుంబం అందరికీ వినిపించు.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>నీ రాకెట్‌ను ఒక గ్రహం నుంచి మరో గ్రహానికి ఎగరేసి, అంతరిక్షం గురించి అద్భుతమైన విషయాలు తెలుసుకో.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6 నుంచి 10 ఏళ్ల వారికి. ఎగిరిపో!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>నక్షత్రాలు నిండిన రాత్రి ఆకాశం</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1 నుంచి మరింత సరదా!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>అన్నీ ఇక్కడ చూడు: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 బొమ్మ</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>ఎరుపు</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>నారింజ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>పసుపు</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ఆకాశ నీలం</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>నీలం</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ఊదా</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>వెలిసిన</translation>
    </message>
    <message>
        <source>light</source>
        <translation>లేత</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>ప్రకాశవంతమైన</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>గాఢ</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ముదురు</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>చిక్కని</translation>
    </message>
    <message>
        <source>white</source>
        <translation>తెలుపు</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>చాలా లేత బూడిద</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>లేత బూడిద</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>బూడిద</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>ముదురు బూడిద</translation>
    </message>
    <message>
        <source>black</source>
        <translation>నలుపు</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>ప్రాథమిక రంగులు</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>సొంత రంగులు</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>సొంత రంగు %1, తెలుపు</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>ప్రాథమిక రంగులు(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>సొంత రంగులు(&amp;C):</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>బొమ్మ అసంపూర్తిగా ఉంది: ఫైల్ చాలా ముందే ముగిసిపోతుంది.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>బొమ్మ పాడైంది (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>బొమ్మ చాలా చాలా పెద్దది (%1 x %2 పిక్సెల్స్).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG ప్రారంభం లేదు</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>దీనిలో బొమ్మ లేదు</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>తప్పు విభాగం పొడవు</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>బొమ్మ పాడైంది లేదా ప్రోగ్రామ్‌ను నిలిపివేయడానికి తయారు చేయబడింది: దీనిలో %1 కంటే ఎక్కువ స్కాన్లు ఉన్నాయి.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>తప్పు హెడర్</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>తప్పు ముక్క పొడవు</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>మొదట హెడర్ లేదు</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>దీని బొమ్మ డేటా పాడైంది</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>బొమ్మ పాడైంది లేదా ప్రోగ్రామ్‌ను నిలిపివేయడానికి తయారు చేయబడింది: దీని బొమ్మ డేటా విప్పినప్పుడు బొమ్మకు కావలసిన దానికంటే చాలా ఎక్కువ అవుతుంది.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>బొమ్మ అసంపూర్తిగా ఉంది: దీని బొమ్మ డేటాలో కొంత భాగం లేదు.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>తెలియని బ్లాక్</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>తెలియని రకం ఫైల్</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>చదవడం ఆపివేయబడింది.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>బొమ్మను చదవక ముందే తెరవడం ఆపివేయబడింది.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>బొమ్మను చదవడానికి చాలా సమయం పట్టింది (%1 సెకన్లకు పైగా): అది పాడై ఉండవచ్చు లేదా ప్రోగ్రామ్‌ను నిలిపివేయడానికి తయారు చేయబడి ఉండవచ్చు.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>ఈ ఫైల్ ఈ ప్రోగ్రామ్ చదవగల బొమ్మ కాదు: ఇది PNG, JPEG, BMP, GIF బొమ్మలను చదువుతుంది.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>ఫైల్‌ను చదవలేము (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>బొమ్మ పాడైంది లేదా అసంపూర్తిగా ఉంది (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; ఇప్పటికే ఉంది.
దాన్ని మార్చాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>బొమ్మను సేవ్ చేయలేకపోయింది.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>బొమ్మను తెరవలేకపోయింది.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>ఎక్స్‌టెన్షన్ లేని పేరు</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ఈ ప్రోగ్రామ్ రాసే బొమ్మ రకం కాదు. బొమ్మలు PNG (.png), JPEG (.jpg) లేదా BMP (.bmp)గా సేవ్ అవుతాయి: పేరు చివర వీటిలో ఒకదాన్ని చేర్చండి.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>సేవ్ చేయడానికి బొమ్మ లేదు.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; ఒక ఫోల్డర్.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; ఫోల్డర్ లేదు.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>&quot;%1&quot; రాయడం విఫలమైంది: %2. డిస్క్‌పై ఏదీ మారలేదు.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>వాటిని ఉంచడానికి హోమ్ ఫోల్డర్ లేదు (HOME సెట్ చేయలేదు)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>వాటిని ఉంచడానికి హోమ్ ఫోల్డర్ లేదు (HOME &quot;%1&quot;, పూర్తి పాత్ కాదు)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 ఫోల్డర్‌ను సృష్టించలేము</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>ఖాళీ పేరు ఏదీ దొరకలేదు</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ఫైల్‌ను రాయలేకపోయింది</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>%1 ఫోల్డర్‌లో రాయలేము (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>బొమ్మను రాయలేకపోయింది (దాన్ని కుదించలేకపోయింది)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>బొమ్మను రాయలేకపోయింది (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ఇది పూర్తి బొమ్మ కాదు</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ఫైల్ ఖాళీగా ఉంది</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>ఇక్కడ బొమ్మల ఫోల్డర్లను మాత్రమే వాడవచ్చు.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>దయచేసి ఫైల్‌కు ఒక పేరు టైప్ చేయండి.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>పేరులో %1 ఉండకూడదు. దయచేసి అక్షరాలు, అంకెలు వాడండి.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>పేరులో / లేదా \\ ఉండకూడదు. దయచేసి పేరు మాత్రమే టైప్ చేసి, జాబితాలో ఫోల్డర్‌ను ఎంచుకోండి.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>పేరు చుక్కలు, ఖాళీలు మాత్రమే కాకూడదు. దయచేసి అక్షరాలు, అంకెలు వాడండి.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>బొమ్మను తెరువు</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>బొమ్మను సేవ్ చేయి</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>బొమ్మలు (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>అన్ని ఫైళ్లు (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG బొమ్మ (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG బొమ్మ (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP బొమ్మ (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>ఈ ప్రోగ్రామ్ బొమ్మగా చూపించలేనంత పెద్దది ఈ ఫైల్ (%1 MB కంటే ఎక్కువ).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; అనే ఫైల్ లేదు.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; ఒక లింక్, బొమ్మ కాదు.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; ఫైల్ కాదు, ఒక పరికరం లేదా పైప్; దానిలో ఎప్పుడూ బొమ్మ ఉండదు.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; తెరుస్తోంది…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>బొమ్మను తెరుస్తోంది</translation>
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
        <translation>పెద్దవాళ్లను అడుగు</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 పెద్దవాళ్లు కావాలి.
ఈ లెక్క చేసి, జవాబు టైప్ చేసి, తర్వాత సరే నొక్కండి:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>జవాబు</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>అది సరైన జవాబు కాదు. ఇదిగో కొత్త ప్రశ్న.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 గుణించి %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>ప్రోగ్రామ్ నుంచి బయటకు వెళ్లడానికి</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>ఈ కంప్యూటర్‌లో ప్రోగ్రామ్ నుంచి బయటకు వెళ్లడం ఆపివేయబడింది.
మీ నిర్వాహకులు సెట్ చేశారు.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>ఈ కంప్యూటర్‌లో ప్రోగ్రామ్ నుంచి బయటకు వెళ్లడం ఆపివేయబడింది.
పెద్దవాళ్లు దీన్ని సవరించు &gt; అభిరుచులు… లో మార్చవచ్చు.</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>అభిరుచులను మార్చడానికి</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>ఈ పరిమితితో బొమ్మల పుస్తకం తక్కువ బొమ్మలను ఉంచుతుంది: అన్నిటికంటే పాత %n బొమ్మ శాశ్వతంగా తీసివేయబడుతుంది. దాన్ని తీసివేయాలా?</numerusform>
            <numerusform>ఈ పరిమితితో బొమ్మల పుస్తకం తక్కువ బొమ్మలను ఉంచుతుంది: అన్నిటికంటే పాత %n బొమ్మలు శాశ్వతంగా తీసివేయబడతాయి. వాటిని తీసివేయాలా?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>బొమ్మల పుస్తకం నుంచి బొమ్మలను తీసివేయడానికి</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>తర్వాతి బొమ్మను %n సెకనులో ప్రింట్ చేయవచ్చు.</numerusform>
            <numerusform>తర్వాతి బొమ్మను %n సెకన్లలో ప్రింట్ చేయవచ్చు.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>కొన్ని సెట్టింగులను చదవలేకపోయింది, అవి వదిలివేయబడ్డాయి: ఏవో సవరించు &gt; అభిరుచులు… లో చూడవచ్చు.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>కుంచె కిందకు</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>కుంచె పైకి</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>ఫైల్</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>బొమ్మను తెరువు…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>బొమ్మను సేవ్ చేయి…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>బొమ్మల పుస్తకం…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ప్రింట్ చేయి</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>బయటకు వెళ్లు</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>సవరించు</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>వెనక్కి తీసుకో</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>మళ్లీ చేయి</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>అభిరుచులు…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>సహాయం</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>ఈ ప్రోగ్రామ్ గురించి</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>పనిముట్ల పేర్లు చెప్పు</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>వెనక్కి తీసుకో: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>మళ్లీ చేయి: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>శబ్దాలు</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>నేపథ్యం: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>బొమ్మను ఈ రంగుతో తుడిచేస్తుంది</translation>
    </message>
    <message>
        <source>white</source>
        <translation>తెలుపు</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>లేత గులాబీ</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>లేత పీచ్</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>లేత పసుపు</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>లేత ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>లేత ఆకాశ నీలం</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>లేత నీలం</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>లేత మెజెంటా</translation>
    </message>
    <message>
        <source>red</source>
        <translation>ఎరుపు</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>నారింజ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>పసుపు</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ఆకుపచ్చ</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>ముదురు నీలం</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ఊదా</translation>
    </message>
    <message>
        <source>black</source>
        <translation>నలుపు</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>బుడగలు</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>నువ్వు లాగిన చోట బుడగలు గీస్తుంది</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>బ్లాకులు</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>నువ్వు లాగిన చోట బ్లాకులు గీస్తుంది</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>లావు గీతలు</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>నువ్వు లాగిన చోట లావు గీతల గుత్తులు గీస్తుంది</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>సన్న గీతలు</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>నువ్వు లాగిన చోట సన్న గీతల గుత్తులు గీస్తుంది</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>త్రిభుజాలు</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>నువ్వు లాగిన చోట త్రిభుజాలు గీస్తుంది</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>స్ప్రే</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>నువ్వు లాగిన చోట చుక్కలు చల్లుతుంది</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>ఇంద్రధనుస్సు ఉంగరాలు</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>నువ్వు లాగిన చోట ఇంద్రధనుస్సు ఉంగరాలు గీస్తుంది</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>రబ్బరు</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>నువ్వు లాగిన చోట చెరిపేస్తుంది</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>పెన్ రంగు…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>ఒక రంగును ఎంచుకుని, తర్వాత పెన్‌తో గీస్తుంది</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>రింగులు</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>నువ్వు లాగిన చోట రింగులు గీస్తుంది</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>నవ్వు ముద్ర</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>నువ్వు క్లిక్ చేసిన చోట నవ్వు ముఖాలు ముద్రిస్తుంది</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>నక్షత్రం ముద్ర</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>నువ్వు క్లిక్ చేసిన చోట నక్షత్రాలు ముద్రిస్తుంది</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>గుండె ముద్ర</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>నువ్వు క్లిక్ చేసిన చోట గుండెలు ముద్రిస్తుంది</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>పరిమాణం</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>తుడిచెయ్</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>బొమ్మను తుడిచేస్తుంది</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>నువ్వు గీసేదాన్ని పెద్దగా లేదా చిన్నగా చేస్తుంది</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>బయటకు</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>ప్రోగ్రామ్‌ను ముగిస్తుంది</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>పనిముట్లు</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>బొమ్మ గీసే కాగితం</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>పరిమాణం= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>రంగును ఎంచుకో…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>పరిమాణం</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>బాణం మీటలు + గుర్తును కదుపుతాయి, Shift, బాణం కలిపి ఒక పిక్సెల్; Space కుంచెను కాగితంపై ఆనించి మళ్లీ పైకి లేపుతుంది.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>తుడువు</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>బయటకు</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>చూడు(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>ఎంచుకున్న బొమ్మ ఎలా గీశారో అలాగే మళ్లీ గీయబడటం చూడు</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>మీ నిర్వాహకులు సెట్ చేశారు</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>పెన్</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>బుడగలు</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>బ్లాకులు</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>లావు గీతలు</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>సన్న గీతలు</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>త్రిభుజాలు</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>రింగులు</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>స్ప్రే</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>ఇంద్రధనుస్సు ఉంగరాలు</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>రబ్బరు</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>నవ్వు ముద్ర</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>నక్షత్రం ముద్ర</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>గుండె ముద్ర</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>మీ నిర్వాహకులు సెట్ చేశారు, కానీ విలువను చదవలేకపోయింది: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>ఈ ఒక్కసారికి మాత్రమే</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>మీ ఎంపిక</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>మీ ఎంపిక; మరో విలువను చదవలేకపోయింది: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>ఈ కంప్యూటర్‌కు సెట్ చేయబడింది</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>ఈ కంప్యూటర్‌కు సెట్ చేయబడింది; మీ ఎంపికను చదవలేకపోయింది: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>ఉన్నట్లే</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>ఉన్నట్లే; సెట్ చేసిన విలువను చదవలేకపోయింది: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>అభిరుచులు</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>మార్పులు వెంటనే అమలవుతాయి, తర్వాతి సారి కోసం ఉంచబడతాయి.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>కొన్ని సెట్టింగులను చదవలేకపోయింది, అవి వదిలివేయబడ్డాయి:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>ప్రోగ్రామ్ నుంచి బయటకు వెళ్లడం</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>బయటకు బటన్, ఫైల్ &gt; బయటకు వెళ్లు, మూసే పెట్టె:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>వెంటనే బయటకు వెళ్లాలి</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>ముందు పెద్దవాళ్లను అడగాలి</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>బయటకు వెళ్లకూడదు</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>&apos;గురించి&apos; విండోలోని లింక్ వెబ్ బ్రౌజర్‌ను తెరవనివ్వండి (బయటకు వెళ్లడానికి అనుమతి ఉన్నప్పుడు మాత్రమే)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>ప్రింటింగ్, ఫైళ్లు</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>ప్రింట్ చేయడానికి అనుమతించండి</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>బొమ్మల ఫైళ్లను సేవ్ చేయడానికి, తెరవడానికి అనుమతించండి</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>రెండు ప్రింట్ల మధ్య సెకన్లు:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>రెండు ప్రింట్ల మధ్య సెకన్లు</translation>
    </message>
    <message>
        <source> s</source>
        <translation> సె</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>సేవ్ చేసిన బొమ్మల ఫోల్డర్:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>సేవ్ చేసిన బొమ్మల ఫోల్డర్</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>చిత్రాలు, సాధారణ ఫోల్డర్</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>సేవ్ చేసిన బొమ్మల కోసం ఫోల్డర్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>సేవ్ చేసిన బొమ్మల కోసం సాధారణ ఫోల్డర్‌ను వాడండి</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>సేవ్ చేసిన యానిమేషన్ల ఫోల్డర్:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>సేవ్ చేసిన యానిమేషన్ల ఫోల్డర్</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>సేవ్ చేసిన బొమ్మల ఫోల్డర్</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>సేవ్ చేసిన యానిమేషన్ల కోసం ఫోల్డర్‌ను ఎంచుకోండి</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>యానిమేషన్లకు కూడా సేవ్ చేసిన బొమ్మల ఫోల్డర్‌ను వాడండి</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>ఫైల్ విండోలు ఈ ఫోల్డర్ల బయటకు వెళ్లనివ్వండి</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>తెర</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>టైటిల్ బార్ లేకుండా మొత్తం తెరను నింపండి</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>పూర్తి తెరలో, డెస్క్‌టాప్ సొంత కీలు దాని నుంచి బయటకు తీసుకెళ్లకుండా ఆపండి</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>వాటంతట అవే దాచే బొమ్మలు</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>ప్రతి బొమ్మను ఆటోమేటిక్‌గా దాచండి</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>బొమ్మల పుస్తకంలో గరిష్ఠ బొమ్మలు:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>బొమ్మల పుస్తకంలో గరిష్ఠ బొమ్మలు</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>బొమ్మల పుస్తకానికి గరిష్ఠ స్థలం:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>బొమ్మల పుస్తకానికి గరిష్ఠ స్థలం</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>ప్రారంభంలో</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>పరిమాణం:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>ప్రారంభంలో పరిమాణం</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>కుంచె:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>ప్రారంభంలో కుంచె</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>భాష, మాట</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>డెస్క్‌టాప్ భాష</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>భాష:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>భాష</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>కొత్త భాష తర్వాతి ప్రారంభం నుంచి కనిపిస్తుంది.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>పనిముట్ల పేర్లను గట్టిగా చెప్పండి (సహాయం &gt; పనిముట్ల పేర్లు చెప్పు)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>ఎంచుకోండి…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>సాధారణ ఫోల్డర్</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>పనిముట్ల శబ్దాలను వినిపించండి (సహాయం &gt; శబ్దాలు)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>బొమ్మ గీయడానికి ఇతర మార్గాలు</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>అతుక్కునే క్లిక్‌లు: ఒక క్లిక్ కుంచెను కిందకు దించుతుంది, తర్వాతి క్లిక్ దాన్ని పైకి లేపుతుంది</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>టాబ్లెట్ పెన్నును మెల్లగా నొక్కితే సన్నగా గీస్తుంది</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>ఒకే స్విచ్: నియంత్రణలు ఒకదాని తర్వాత ఒకటి వెలుగుతాయి; Space లేదా Enter ఎంచుకుంటుంది</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 సెకన్లు</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>ప్రతి నియంత్రణ వెలిగే సమయం:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>ప్రతి నియంత్రణ వెలిగే సమయం</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>బొమ్మ గీసే కాగితంపై (దానికి చేరడానికి Tab లేదా F6) బాణం మీటలు + గుర్తును కదుపుతాయి, Space కుంచెను కిందకు దించి పైకి లేపుతుంది.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>పెద్ద నియంత్రణలు:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>పెద్ద నియంత్రణలు</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>ఈ కంప్యూటర్‌లో ప్రింటింగ్ అందుబాటులో లేదు.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>ప్రింటర్‌ను తెరవలేకపోయింది.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>బొమ్మను ప్రింటర్ కోసం సిద్ధం చేయలేకపోయింది.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>డిఫాల్ట్ ప్రింటర్ లేదు. సిస్టమ్ ప్రింటర్ సెట్టింగులలో ఒకదాన్ని ఎంచుకుని మళ్లీ ప్రయత్నించండి.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>&quot;%1&quot; ప్రింటర్ ఆగిపోయింది లేదా లోపాన్ని చూపుతోంది.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>ప్రింటింగ్ కోసం బొమ్మను సిద్ధం చేయడానికి స్థలం లేదు.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>ప్రింటర్ బొమ్మను స్వీకరించలేదు.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>ఈ బొమ్మను ప్రింట్ చేయాలా?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>ఈ బొమ్మ ప్రింటర్‌కు పంపబడింది.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>బొమ్మను ప్రింట్ చేయలేకపోయింది.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>పిల్లల కోసం రంగుల, సులభమైన బొమ్మలు గీయడం</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>తయారీ విధానం %1 × %2 పిక్సెల్స్ కాన్వాస్ అడుగుతోంది, ఇది ఈ ప్రోగ్రామ్ సపోర్ట్ చేసే అతి పెద్ద తెర (%3 × %4) కంటే పెద్దది</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>తయారీ విధానం %1 గీత పరిమాణం అడుగుతోంది; ఈ ప్రోగ్రామ్ %2 నుంచి %3 వరకు పరిమాణాలు గీస్తుంది</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>ఒక బొమ్మ తయారీ విధానంగా ఉండటానికి ఇది చాలా పొడవుగా ఉంది</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>తయారీ విధానం పాడైంది (దానిలోని ఒక బొమ్మను చదవలేము)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>ఇది బొమ్మ తయారీ విధానం కాదు</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>తయారీ విధానం మధ్యలో తెగిపోయింది</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>తయారీ విధానం ఈ ప్రోగ్రామ్ కొత్త వెర్షన్‌తో రూపొందింది (ఫార్మాట్ %1; ఈ వెర్షన్ ఫార్మాట్ %2 చదువుతుంది)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>తయారీ విధానం పాత ఫార్మాట్ (%1)లో ఉంది, దాన్ని ఈ వెర్షన్ ఇక చదవదు</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>తయారీ విధానం పాడైంది (దాని శీర్షికకు అర్థం లేదు)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>తయారీ విధానం పాడైంది (అది చెప్పిన దానికంటే ఫైల్‌లో ఎక్కువ ఉంది)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>తయారీ విధానం పాడైంది (దాని చెక్‌సమ్ సరిపోలడం లేదు)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>తయారీ విధానం పాడైంది (ఒక సంఘటనకు అర్థం లేదు)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>తయారీ విధానం పాడైంది (అది చెప్పిన దానికంటే దానిలో ఎక్కువ ఉంది)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>తయారీ విధానం పాడైంది (దానిలో లేని ఒక బొమ్మను అది సూచిస్తోంది)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>దాని తయారీ విధానం లేదు</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>ఒక బొమ్మ తయారీ విధానంగా ఉండటానికి ఇది చాలా పెద్దది</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>దాని తయారీ విధానం సాధారణ ఫైల్ కాదు</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>దాని తయారీ విధానం ఇంతకు ముందటి బొమ్మది</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>యానిమేషన్‌ను సేవ్ చేయి</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>కదిలే బొమ్మ (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>ఈ బొమ్మను మళ్లీ చూడలేము: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>మళ్లీ చూడు</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>మళ్లీ గీయబడుతున్న బొమ్మ</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>బొమ్మ ఎంత వరకు గీయబడింది</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>ఆపు(&amp;P)</translation>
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
        <translation>యానిమేషన్ సేవ్ చేయి(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>మూసివెయ్(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>మళ్లీ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>కొనసాగించు(&amp;R)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>బొమ్మ %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>కదిలే బొమ్మను సేవ్ చేయలేకపోయింది: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>కదిలే బొమ్మను తయారు చేస్తోంది…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>రద్దు చేయి</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>గీసినంత వేగంతోనే</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln రెట్లు వేగంగా</numerusform>
            <numerusform>%Ln రెట్లు వేగంగా</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>చదవలేము: ఇది ఫోల్డర్, సెట్టింగుల ఫైల్ కాదు; దాని సెట్టింగులు వదిలివేయబడ్డాయి</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>చదవలేము: ఇది పైప్ లేదా పరికరం, సాధారణ ఫైల్ కాదు; దాని సెట్టింగులు వదిలివేయబడ్డాయి</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>చదవలేము: %1 MB కంటే ఎక్కువ ఉండటంతో సెట్టింగుల ఫైల్‌కు ఇది చాలా పెద్దది; దాని సెట్టింగులు వదిలివేయబడ్డాయి</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>చదవలేము: ఇది లేని ఫైల్‌కు లింక్; దాని సెట్టింగులు వదిలివేయబడ్డాయి</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>చదవలేము (%1); దాని సెట్టింగులు వదిలివేయబడ్డాయి</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>&quot;%1&quot; ను లాక్ చేయలేము: అలాంటి కీ లేదు</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>తెలియని కీ &quot;%1&quot; వదిలివేయబడింది</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 ఒకటి కంటే ఎక్కువ సార్లు సెట్ చేయబడింది</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>విలువ %1 అక్షరాల కంటే పొడవుగా ఉంది</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; వదిలివేయబడింది</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>ఇలాంటివి ఇంకా %n</numerusform>
            <numerusform>ఇలాంటివి ఇంకా %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; అనేది %2 లో ఒకటి కాదు</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; అనేది true కాదు, false కాదు</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; అనేది %2 నుంచి %3 వరకు పూర్ణ సంఖ్య కాదు</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; పూర్తి పాత్ కాదు</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>&quot;%1&quot; ఫోల్డర్ లేదు</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>&quot;%1&quot; ఫోల్డర్‌లో రాయలేము</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; అనేది de లేదా pt_BR లాంటి భాషా కోడ్ కాదు</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>తెలియని రకం కీ</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>తెలియని కీ</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>కమాండ్ లైన్: %1: %2; వదిలివేయబడింది</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; అనే సెట్టింగ్ లేదు.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>మీ నిర్వాహకులు సెట్ చేశారు</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>సెట్టింగులను ఉంచడానికి హోమ్ ఫోల్డర్ లేదు.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>సెట్టింగులను %1 లో రాయలేకపోయింది: ఇది సాధారణ సెట్టింగుల ఫైల్ కాదు. ప్రోగ్రామ్ ముగిసే వరకు మార్పు ఉంటుంది.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>సెట్టింగులను %1 లో రాయలేకపోయింది.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>ప్రతి పనిముట్టు గీసేటప్పుడు ఒక శబ్దం చేస్తుంది</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>అందుబాటులో లేదు: ప్రోగ్రామ్ దాని శబ్దాలు లేకుండా ఇన్‌స్టాల్ అయింది</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>అందుబాటులో లేదు: శబ్దం వినిపించడానికి సౌండ్ పరికరం లేదు</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>అందుబాటులో లేదు: మాట్లాడే ఇంజిన్ ఏదీ ఇన్‌స్టాల్ కాలేదు</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>అందుబాటులో లేదు: మాట సేవ మొదలవలేదు</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>అందుబాటులో లేదు: మాట్లాడటానికి సౌండ్ పరికరం లేదు</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>పాయింటర్ ఒక పనిముట్టుపై ఆగినప్పుడు దాని పేరును గట్టిగా చెబుతుంది</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>%1 కోసం గొంతు ఇన్‌స్టాల్ కాలేదు: ఉన్న గొంతుతోనే పేర్లు చదవబడతాయి</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>అందుబాటులో లేదు: మాట్లాడే సేవలో గొంతులు ఏవీ ఇన్‌స్టాల్ కాలేదు</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>పెన్</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>బుడగలు</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>బ్లాకులు</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>లావు గీతలు</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>సన్న గీతలు</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>త్రిభుజాలు</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>రింగులు</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>స్ప్రే</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>ఇంద్రధనుస్సు ఉంగరాలు</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>రబ్బరు</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>నవ్వు ముద్ర</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>నక్షత్రం ముద్ర</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>గుండె ముద్ర</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>గీయడం</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>నేపథ్య రంగు</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>తుడిచెయ్</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>బొమ్మను తెరువు</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>బొమ్మల పుస్తకం నుంచి బొమ్మ</translation>
    </message>
</context>
</TS>
