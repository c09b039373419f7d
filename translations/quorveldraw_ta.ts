<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw பற்றி</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 குழுவின் படைப்பு</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>பதிப்புரிமை © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw-ஐ வீட்டிலும் பள்ளியிலும் இலவசமாகப் பயன்படுத்தலாம். அது முழுமையாகவும் மாற்றப்படாமலும் இருக்கும் வரை, யாரிடமும் அதற்குக் கட்டணம் வசூலிக்காத வரை, அதை நகலெடுத்து குடும்பத்தினர், நண்பர்கள், வகுப்புத் தோழர்களுடன் பகிரலாம். இதற்கு எந்த வகையான உத்தரவாதமும் இல்லை.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>மேலும் அருமையான கல்விப் படைப்புகளுக்கு, பாருங்கள்:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>உருவாக்கியவரின் இணையப் பக்கத்தைத் திறக்கும்</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>பதிப்பு %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>உருவாக்கியவரின் இணைய முகவரி</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>இணையதளத்துடன் இணைக்க முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>இங்கே நகரும் படங்களை உருவாக்க முடியாது (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>நகரும் படங்களை உருவாக்கும் பகுதி இந்த நிரலுடன் பொருந்தவில்லை</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>நகரும் படத்தைத் தொடங்க முடியவில்லை</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>ஒரு சட்டகம் நகரும் படத்தில் பொருந்தவில்லை</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>ஒரு சட்டகத்தைச் சேர்க்க முடியவில்லை (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>நகரும் படத்தை முடிக்க முடியவில்லை</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>படப் புத்தகம்</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>இந்தக் கணினியில் படங்களை வைத்திருக்க முடியாது: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>இன்னும் படங்கள் இல்லை. நீ வரையும் எல்லாமே தானாக இங்கே வைக்கப்படும்.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>ஒரு படத்தைத் தேர்ந்தெடு, அது திரும்ப வரும்.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>வைத்திருக்கும் படங்கள்</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(சேதமடைந்தது: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>இரவு வானத்தை ஒளிரச் செய்யும் அன்பான நட்சத்திரங்களுடன் எண்ணு, கூட்டு, கழி!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4 முதல் 8 வயது வரை</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>பளிச்சென்ற கட்டைகளை அடுக்கு, உன் முதல் சொற்களை எழுத்துக்கூட்டு, ஒவ்வொரு எழுத்தையும் சத்தமாகக் கேள்.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3 முதல் 6 வயது வரை</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>வானவில் பியானோ வாசி, உன் சொந்தப் பாடல்களை உருவாக்கி, முழுக் குடும்பத்துக்கும் போட்டுக் காட்டு.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>உன் ராக்கெட்டை ஒரு கோளிலிருந்து இன்னொரு கோளுக்குப் பறக்க விடு, விண்வெளி பற்றிய அற்புதமான விஷயங்களைக் கண்டுபிடி.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6 முதல் 10 வயது வரை. புறப்படு!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>நட்சத்திரங்கள் நிறைந்த இரவு வானம்</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1 தரும் இன்னும் நிறைய வேடிக்கை!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>அனைத்தையும் இங்கே பார்: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 படம்</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>சிவப்பு</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>ஆரஞ்சு</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>மஞ்சள்</translation>
    </message>
    <message>
        <source>green</source>
        <translation>பச்சை</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>வான்நீலம்</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>நீலம்</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ஊதா</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>மங்கிய</translation>
    </message>
    <message>
        <source>light</source>
        <translation>வெளிர்</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>பளிச்சிடும்</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>அழுத்தமான</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>அடர்</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>ஆழ்ந்த</translation>
    </message>
    <message>
        <source>white</source>
        <translation>வெள்ளை</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>மிக வெளிர் சாம்பல்</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>வெளிர் சாம்பல்</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>சாம்பல்</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>அடர் சாம்பல்</translation>
    </message>
    <message>
        <source>black</source>
        <translation>கருப்பு</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>அடிப்படை வண்ணங்கள்</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>சொந்த வண்ணங்கள்</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>சொந்த வண்ணம் %1, வெள்ளை</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>அடிப்படை வண்ணங்கள்(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>சொந்த வண்ணங்கள்(&amp;C):</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>படம் முழுமையாக இல்லை: கோப்பு சீக்கிரமே முடிந்துவிடுகிறது.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>படம் சேதமடைந்துள்ளது (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>படம் மிக மிகப் பெரியது (%1 x %2 படப்புள்ளிகள்).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG தொடக்கம் இல்லை</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>அதில் படம் எதுவும் இல்லை</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>தவறான பகுதி நீளம்</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>படம் சேதமடைந்துள்ளது அல்லது நிரலை முடக்க உருவாக்கப்பட்டது: அதில் %1-க்கும் அதிகமான ஸ்கேன்கள் உள்ளன.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>தவறான தலைப்பு</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>தவறான துண்டு நீளம்</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>முதலில் தலைப்பு இல்லை</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>அதன் படத் தரவு சிதைந்துள்ளது</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>படம் சேதமடைந்துள்ளது அல்லது நிரலை முடக்க உருவாக்கப்பட்டது: அதன் படத் தரவு விரியும்போது படத்துக்குத் தேவையானதை விட மிக அதிகமாகிறது.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>படம் முழுமையாக இல்லை: அதன் படத் தரவில் ஒரு பகுதி காணவில்லை.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>தெரியாத தொகுதி</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>தெரியாத வகைக் கோப்பு</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>படித்தல் நிறுத்தப்பட்டது.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>படம் படிக்கப்படும் முன்பே திறத்தல் நிறுத்தப்பட்டது.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>படத்தைப் படிக்க மிக நீண்ட நேரம் ஆனது (%1 வினாடிகளுக்கு மேல்): அது சேதமடைந்திருக்கலாம் அல்லது நிரலை முடக்க உருவாக்கப்பட்டிருக்கலாம்.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>இந்தக் கோப்பு இந்த நிரல் படிக்கக்கூடிய படம் அல்ல: இது PNG, JPEG, BMP, GIF படங்களைப் படிக்கும்.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>கோப்பைப் படிக்க முடியவில்லை (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>படம் சேதமடைந்துள்ளது அல்லது முழுமையாக இல்லை (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; ஏற்கெனவே உள்ளது.
அதை மாற்ற விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>படத்தைச் சேமிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>படத்தைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>நீட்டிப்பு இல்லாத பெயர்</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 இந்த நிரல் எழுதும் பட வகை அல்ல. படங்கள் PNG (.png), JPEG (.jpg) அல்லது BMP (.bmp) ஆகச் சேமிக்கப்படும்: பெயரை இவற்றில் ஒன்றைக் கொண்டு முடியுங்கள்.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>சேமிக்க எந்தப் படமும் இல்லை.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; ஒரு கோப்புறை.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; கோப்புறை இல்லை.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>&quot;%1&quot; எழுதுவது தோல்வியடைந்தது: %2. வட்டில் எதுவும் மாற்றப்படவில்லை.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>அவற்றை வைக்க இல்லக் கோப்புறை இல்லை (HOME அமைக்கப்படவில்லை)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>அவற்றை வைக்க இல்லக் கோப்புறை இல்லை (HOME என்பது &quot;%1&quot;, முழுப் பாதை அல்ல)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 கோப்புறையை உருவாக்க முடியாது</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>காலியான பெயர் எதுவும் கிடைக்கவில்லை</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>கோப்பை எழுத முடியவில்லை</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>%1 கோப்புறையில் எழுத முடியாது (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>படத்தை எழுத முடியவில்லை (அதைச் சுருக்க முடியவில்லை)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>படத்தை எழுத முடியவில்லை (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>இது முழுப் படம் அல்ல</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>கோப்பு காலியாக உள்ளது</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>இங்கே படக் கோப்புறைகளை மட்டுமே பயன்படுத்த முடியும்.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>கோப்புக்கு ஒரு பெயரைத் தட்டச்சு செய்யுங்கள்.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>பெயரில் %1 இருக்கக்கூடாது. எழுத்துகளையும் எண்களையும் பயன்படுத்துங்கள்.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>பெயரில் / அல்லது \\ இருக்கக்கூடாது. பெயரை மட்டும் தட்டச்சு செய்து, பட்டியலில் கோப்புறையைத் தேர்ந்தெடுங்கள்.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>பெயர் புள்ளிகளும் இடைவெளிகளும் மட்டுமாக இருக்கக்கூடாது. எழுத்துகளையும் எண்களையும் பயன்படுத்துங்கள்.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>படத்தைத் திற</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>படத்தைச் சேமி</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>படங்கள் (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>எல்லாக் கோப்புகளும் (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG படம் (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG படம் (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP படம் (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>இந்த நிரல் படமாகக் காட்ட முடியாத அளவுக்குக் கோப்பு பெரியது (%1 MB-க்கு மேல்).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; என்ற கோப்பு இல்லை.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; ஒரு இணைப்பு, படம் அல்ல.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; கோப்பு அல்ல, ஒரு சாதனம் அல்லது குழாய்; அதில் ஒருபோதும் படம் இருக்காது.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; திறக்கப்படுகிறது…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>படம் திறக்கப்படுகிறது</translation>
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
        <translation>பெரியவரிடம் கேள்</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 ஒரு பெரியவர் தேவை.
இந்தக் கணக்கைச் செய்து, விடையைத் தட்டச்சு செய்து, பிறகு சரி என்பதை அழுத்துங்கள்:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>விடை</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>அது சரியான விடை அல்ல. இதோ ஒரு புதிய கேள்வி.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 பெருக்கல் %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>நிரலிலிருந்து வெளியேற</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>இந்தக் கணினியில் நிரலிலிருந்து வெளியேறுவது முடக்கப்பட்டுள்ளது.
உங்கள் நிர்வாகி அமைத்தது.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>இந்தக் கணினியில் நிரலிலிருந்து வெளியேறுவது முடக்கப்பட்டுள்ளது.
ஒரு பெரியவர் இதைத் திருத்து &gt; விருப்பங்கள்… என்பதில் மாற்றலாம்.</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>விருப்பங்களை மாற்ற</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>இந்த வரம்பில் படப் புத்தகம் குறைவான படங்களை வைத்திருக்கும்: மிகப் பழைய %n படம் நிரந்தரமாக நீக்கப்படும். அதை நீக்கவா?</numerusform>
            <numerusform>இந்த வரம்பில் படப் புத்தகம் குறைவான படங்களை வைத்திருக்கும்: மிகப் பழைய %n படங்கள் நிரந்தரமாக நீக்கப்படும். அவற்றை நீக்கவா?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>படப் புத்தகத்திலிருந்து படங்களை நீக்க</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>அடுத்த படத்தை %n வினாடியில் அச்சிடலாம்.</numerusform>
            <numerusform>அடுத்த படத்தை %n வினாடிகளில் அச்சிடலாம்.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>சில அமைப்புகளைப் படிக்க முடியாததால் அவை விடப்பட்டன: எவை என்று திருத்து &gt; விருப்பங்கள்… காட்டும்.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>தூரிகை கீழே</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>தூரிகை மேலே</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>கோப்பு</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>படத்தைத் திற…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>படத்தைச் சேமி…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>படப் புத்தகம்…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>அச்சிடு</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>வெளியேறு</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>திருத்து</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>செயல்தவிர்</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>மீண்டும் செய்</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>விருப்பங்கள்…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>இந்த நிரலைப் பற்றி</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>கருவிப் பெயர்களைச் சொல்</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>செயல்தவிர்: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>மீண்டும் செய்: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>ஒலிகள்</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>பின்னணி: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>படத்தை இந்த வண்ணத்தால் துடைக்கும்</translation>
    </message>
    <message>
        <source>white</source>
        <translation>வெள்ளை</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>வெளிர் இளஞ்சிவப்பு</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>வெளிர் பீச்</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>வெளிர் மஞ்சள்</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>வெளிர் பச்சை</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>வெளிர் வான்நீலம்</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>வெளிர் நீலம்</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>வெளிர் செவ்வூதா</translation>
    </message>
    <message>
        <source>red</source>
        <translation>சிவப்பு</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>ஆரஞ்சு</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>மஞ்சள்</translation>
    </message>
    <message>
        <source>green</source>
        <translation>பச்சை</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>அடர் நீலம்</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>ஊதா</translation>
    </message>
    <message>
        <source>black</source>
        <translation>கருப்பு</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>குமிழ்கள்</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>நீ இழுக்கும் இடத்தில் குமிழ்கள் வரையும்</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>கட்டைகள்</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>நீ இழுக்கும் இடத்தில் கட்டைகள் வரையும்</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>தடித்த கோடுகள்</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>நீ இழுக்கும் இடத்தில் தடித்த கோடுகள் சிதறும்</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>மெல்லிய கோடுகள்</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>நீ இழுக்கும் இடத்தில் மெல்லிய கோடுகள் சிதறும்</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>முக்கோணங்கள்</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>நீ இழுக்கும் இடத்தில் முக்கோணங்கள் வரையும்</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>தெளிப்பான்</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>நீ இழுக்கும் இடத்தில் புள்ளிகளைத் தெளிக்கும்</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>வானவில் வளையங்கள்</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>நீ இழுக்கும் இடத்தில் வானவில் வளையங்கள் வரையும்</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>அழிப்பான்</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>நீ இழுக்கும் இடத்தில் அழிக்கும்</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>பேனா வண்ணம்…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>ஒரு வண்ணத்தைத் தேர்ந்தெடுத்து, பேனாவால் வரையும்</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>வட்டங்கள்</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>நீ இழுக்கும் இடத்தில் வட்டங்கள் வரையும்</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>சிரிப்பு முத்திரை</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>நீ சொடுக்கும் இடத்தில் சிரிக்கும் முகங்களைப் பதிக்கும்</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>நட்சத்திர முத்திரை</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>நீ சொடுக்கும் இடத்தில் நட்சத்திரங்களைப் பதிக்கும்</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>இதய முத்திரை</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>நீ சொடுக்கும் இடத்தில் இதயங்களைப் பதிக்கும்</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>துடை</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>படத்தைத் துடைக்கும்</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>நீ வரைவதைப் பெரிதாக்கும் அல்லது சிறிதாக்கும்</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>வெளியேறு</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>நிரலை மூடும்</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>கருவிகள்</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>வரையும் தாள்</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>அளவு= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>வண்ணத்தைத் தேர்ந்தெடு…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>அம்புக்குறி விசைகள் கூட்டல் குறியை நகர்த்தும், Shift-உம் ஓர் அம்புக்குறியும் ஒரு பிக்சல் நகர்த்தும்; Space தூரிகையைத் தாளில் அழுத்தி மீண்டும் தூக்கும்.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>அழி</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>வெளி</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>பார்(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>தேர்ந்தெடுத்த படம் எப்படி வரையப்பட்டதோ அப்படியே மீண்டும் வரையப்படுவதைப் பார்</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>உங்கள் நிர்வாகி அமைத்தது</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>பேனா</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>குமிழ்கள்</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>கட்டைகள்</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>தடித்த கோடுகள்</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>மெல்லிய கோடுகள்</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>முக்கோணங்கள்</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>வட்டங்கள்</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>தெளிப்பான்</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>வானவில் வளையங்கள்</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>அழிப்பான்</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>சிரிப்பு முத்திரை</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>நட்சத்திர முத்திரை</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>இதய முத்திரை</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>உங்கள் நிர்வாகி அமைத்தது, ஆனால் மதிப்பைப் படிக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>இந்த முறை மட்டும்</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>உங்கள் தேர்வு</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>உங்கள் தேர்வு; மற்றொரு மதிப்பைப் படிக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>இந்தக் கணினிக்கு அமைக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>இந்தக் கணினிக்கு அமைக்கப்பட்டது; உங்கள் தேர்வைப் படிக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>இருப்பது போலவே</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>இருப்பது போலவே; அமைத்த மதிப்பைப் படிக்க முடியவில்லை: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>விருப்பங்கள்</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>மாற்றங்கள் உடனே நடைமுறைக்கு வரும், அடுத்த முறைக்கும் வைக்கப்படும்.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>சில அமைப்புகளைப் படிக்க முடியவில்லை, அவை விடப்பட்டுள்ளன:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>நிரலிலிருந்து வெளியேறுதல்</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>வெளியேறு பொத்தான், கோப்பு &gt; வெளியேறு, மூடும் பெட்டி:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>உடனே வெளியேறலாம்</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>முதலில் பெரியவரிடம் கேட்க வேண்டும்</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>வெளியேற வேண்டாம்</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>&apos;பற்றி&apos; சாளரத்தின் இணைப்பு இணைய உலாவியைத் திறக்க அனுமதிக்கவும் (வெளியேற அனுமதி இருக்கும்போது மட்டும்)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>அச்சிடுதலும் கோப்புகளும்</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>அச்சிட அனுமதிக்கவும்</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>படக் கோப்புகளைச் சேமிப்பதையும் திறப்பதையும் அனுமதிக்கவும்</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>இரண்டு அச்சுகளுக்கு இடையே வினாடிகள்:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>இரண்டு அச்சுகளுக்கு இடையே வினாடிகள்</translation>
    </message>
    <message>
        <source> s</source>
        <translation> வி</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>சேமித்த படங்களுக்கான கோப்புறை:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>சேமித்த படங்களுக்கான கோப்புறை</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>படங்கள், வழக்கமான கோப்புறை</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>சேமித்த படங்களுக்கான கோப்புறையைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>சேமித்த படங்களுக்கு வழக்கமான கோப்புறையைப் பயன்படுத்தவும்</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>சேமித்த அசைவூட்டங்களுக்கான கோப்புறை:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>சேமித்த அசைவூட்டங்களுக்கான கோப்புறை</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>சேமித்த படங்களுக்கான கோப்புறை</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>சேமித்த அசைவூட்டங்களுக்கான கோப்புறையைத் தேர்ந்தெடுக்கவும்</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>அசைவூட்டங்களுக்கும் சேமித்த படங்களின் கோப்புறையைப் பயன்படுத்தவும்</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>கோப்புச் சாளரங்கள் இந்தக் கோப்புறைகளுக்கு வெளியே செல்ல அனுமதிக்கவும்</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>திரை</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>தலைப்புப் பட்டை இல்லாமல் முழுத் திரையையும் நிரப்பவும்</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>முழுத் திரையில், பணிமேடையின் சொந்த விசைகள் அதிலிருந்து வெளியேற்றாமல் தடுக்கவும்</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>தானாக வைக்கப்படும் படங்கள்</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>ஒவ்வொரு படத்தையும் தானாக வைக்கவும்</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>படப் புத்தகத்தில் அதிகபட்சப் படங்கள்:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>படப் புத்தகத்தில் அதிகபட்சப் படங்கள்</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>படப் புத்தகத்துக்கான அதிகபட்ச இடம்:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>படப் புத்தகத்துக்கான அதிகபட்ச இடம்</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>தொடக்கத்தில்</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>அளவு:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>தொடக்கத்தில் அளவு</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>தூரிகை:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>தொடக்கத்தில் தூரிகை</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>மொழியும் பேச்சும்</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>பணிமேடையின் மொழி</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>மொழி:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>மொழி</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>புதிய மொழி அடுத்த தொடக்கத்திலிருந்து தெரியும்.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>கருவிகளின் பெயர்களைச் சத்தமாகச் சொல்லவும் (உதவி &gt; கருவிப் பெயர்களைச் சொல்)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>தேர்ந்தெடு…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>வழக்கமான கோப்புறை</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>கருவிகளின் ஒலிகளை இயக்கவும் (உதவி &gt; ஒலிகள்)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>வரைவதற்கான பிற வழிகள்</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>ஒட்டும் சொடுக்குகள்: ஒரு சொடுக்கு தூரிகையைக் கீழே வைக்கும், அடுத்தது அதைத் தூக்கும்</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>டேப்லெட் பேனாவை மெதுவாக அழுத்தினால் மெல்லியதாக வரையும்</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>ஒரே சுவிட்ச்: கட்டுப்பாடுகள் ஒன்றன்பின் ஒன்றாக ஒளிரும்; Space அல்லது Enter தேர்ந்தெடுக்கும்</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 வினாடி</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>ஒவ்வொரு கட்டுப்பாடும் ஒளிரும் நேரம்:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>ஒவ்வொரு கட்டுப்பாடும் ஒளிரும் நேரம்</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>வரையும் தாளில் (அதை அடைய Tab அல்லது F6) அம்புக்குறி விசைகள் கூட்டல் குறியை நகர்த்தும், Space தூரிகையைக் கீழே வைத்துத் தூக்கும்.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>பெரிய கட்டுப்பாடுகள்:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>பெரிய கட்டுப்பாடுகள்</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>இந்தக் கணினியில் அச்சிடுதல் கிடைக்கவில்லை.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>அச்சுப்பொறியைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>படத்தை அச்சுப்பொறிக்குத் தயார் செய்ய முடியவில்லை.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>இயல்பு அச்சுப்பொறி இல்லை. கணினியின் அச்சுப்பொறி அமைப்புகளில் ஒன்றைத் தேர்ந்தெடுத்து மீண்டும் முயலுங்கள்.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>&quot;%1&quot; அச்சுப்பொறி நின்றுள்ளது அல்லது பிழையைத் தெரிவிக்கிறது.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>அச்சிடப் படத்தைத் தயார் செய்ய இடம் இல்லை.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>அச்சுப்பொறி படத்தை ஏற்கவில்லை.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>இந்தப் படத்தை அச்சிடவா?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>இந்தப் படம் அச்சுப்பொறிக்கு அனுப்பப்பட்டது.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>படத்தை அச்சிட முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>குழந்தைகளுக்கான பளிச்சென்ற, எளிய வரைதல்</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>செய்முறை %1 × %2 படப்புள்ளி வரைதாளைக் கேட்கிறது; இது இந்த நிரல் ஆதரிக்கும் மிகப் பெரிய திரையை (%3 × %4) விடப் பெரியது</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>செய்முறை %1 வரைதல் அளவைக் கேட்கிறது; இந்த நிரல் %2 முதல் %3 வரையிலான அளவுகளில் வரையும்</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>ஒரு வரைபடத்தின் செய்முறையாக இருக்க இது மிக நீளமானது</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>செய்முறை சேதமடைந்துள்ளது (அதிலுள்ள ஒரு படத்தைப் படிக்க முடியாது)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>இது வரைபடத்தின் செய்முறை அல்ல</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>செய்முறை பாதியில் துண்டிக்கப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>செய்முறை இந்த நிரலின் புதிய பதிப்பால் உருவாக்கப்பட்டது (வடிவம் %1; இந்தப் பதிப்பு வடிவம் %2-ஐப் படிக்கும்)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>செய்முறை பழைய வடிவத்தில் (%1) உள்ளது; இந்தப் பதிப்பு அதை இனி படிக்காது</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>செய்முறை சேதமடைந்துள்ளது (அதன் தலைப்பு பொருளற்றது)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>செய்முறை சேதமடைந்துள்ளது (அது சொல்வதை விடக் கோப்பில் அதிகம் உள்ளது)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>செய்முறை சேதமடைந்துள்ளது (அதன் சரிபார்ப்புத் தொகை பொருந்தவில்லை)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>செய்முறை சேதமடைந்துள்ளது (ஒரு நிகழ்வு பொருளற்றது)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>செய்முறை சேதமடைந்துள்ளது (அது சொல்வதை விட அதில் அதிகம் உள்ளது)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>செய்முறை சேதமடைந்துள்ளது (அதில் இல்லாத ஒரு படத்தைக் குறிப்பிடுகிறது)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>அதன் செய்முறை காணவில்லை</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>ஒரு வரைபடத்தின் செய்முறையாக இருக்க இது மிகப் பெரியது</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>அதன் செய்முறை சாதாரணக் கோப்பு அல்ல</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>அதன் செய்முறை முந்தைய வரைபடத்துக்குச் சொந்தமானது</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>அசைவூட்டத்தைச் சேமி</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>நகரும் படம் (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>இந்தப் படத்தை மீண்டும் பார்க்க முடியாது: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>மீண்டும் பார்</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>மீண்டும் வரையப்படும் படம்</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>படம் எவ்வளவு வரையப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>நிறுத்து(&amp;P)</translation>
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
        <translation>அசைவூட்டத்தைச் சேமி(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>மூடு(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>மீண்டும்(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>தொடர்(&amp;R)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>வரைபடம் %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>நகரும் படத்தைச் சேமிக்க முடியவில்லை: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>நகரும் படம் உருவாக்கப்படுகிறது…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>வரைந்த அதே வேகத்தில்</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln மடங்கு வேகமாக</numerusform>
            <numerusform>%Ln மடங்கு வேகமாக</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>படிக்க முடியாது: இது கோப்புறை, அமைப்புக் கோப்பு அல்ல; அதன் அமைப்புகள் விடப்பட்டன</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>படிக்க முடியாது: இது குழாய் அல்லது சாதனம், சாதாரணக் கோப்பு அல்ல; அதன் அமைப்புகள் விடப்பட்டன</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>படிக்க முடியாது: %1 MB-க்கு மேல் இருப்பதால் அமைப்புக் கோப்புக்கு மிகப் பெரியது; அதன் அமைப்புகள் விடப்பட்டன</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>படிக்க முடியாது: இது இல்லாத கோப்புக்கான இணைப்பு; அதன் அமைப்புகள் விடப்பட்டன</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>படிக்க முடியாது (%1); அதன் அமைப்புகள் விடப்பட்டன</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>&quot;%1&quot;-ஐப் பூட்ட முடியாது: அப்படி ஒரு விசை இல்லை</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>தெரியாத விசை &quot;%1&quot; விடப்பட்டது</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 ஒன்றுக்கு மேற்பட்ட முறை அமைக்கப்பட்டுள்ளது</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>மதிப்பு %1 எழுத்துகளை விட நீளமானது</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; விடப்பட்டது</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>இது போன்ற இன்னும் %n</numerusform>
            <numerusform>இது போன்ற இன்னும் %n</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; என்பது %2 இல் ஒன்று அல்ல</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; என்பது true-உம் அல்ல false-உம் அல்ல</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; என்பது %2 முதல் %3 வரையிலான முழு எண் அல்ல</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; முழுப் பாதை அல்ல</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>&quot;%1&quot; கோப்புறை இல்லை</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>&quot;%1&quot; கோப்புறையில் எழுத முடியாது</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; என்பது de அல்லது pt_BR போன்ற மொழிக் குறியீடு அல்ல</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>தெரியாத வகை விசை</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>தெரியாத விசை</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>கட்டளை வரி: %1: %2; விடப்பட்டது</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; என்ற அமைப்பு இல்லை.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>உங்கள் நிர்வாகி அமைத்தது</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>அமைப்புகளை வைக்க இல்லக் கோப்புறை இல்லை.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>அமைப்புகளை %1-இல் எழுத முடியவில்லை: இது சாதாரண அமைப்புக் கோப்பு அல்ல. நிரல் மூடும் வரை மாற்றம் நீடிக்கும்.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>அமைப்புகளை %1-இல் எழுத முடியவில்லை.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>ஒவ்வொரு கருவியும் வரையும்போது ஒலி எழுப்பும்</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>கிடைக்கவில்லை: நிரல் அதன் ஒலிகள் இல்லாமல் நிறுவப்பட்டது</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>கிடைக்கவில்லை: ஒலியை இயக்க ஒலிச் சாதனம் இல்லை</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>கிடைக்கவில்லை: பேச்சுப் பொறி எதுவும் நிறுவப்படவில்லை</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>கிடைக்கவில்லை: பேச்சுச் சேவை தொடங்கவில்லை</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>கிடைக்கவில்லை: பேசுவதற்கு ஒலிச் சாதனம் இல்லை</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>சுட்டி ஒரு கருவியின் மேல் நிற்கும்போது அதன் பெயரைச் சத்தமாகச் சொல்லும்</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>%1-க்கான குரல் நிறுவப்படவில்லை: இருக்கும் குரலில் பெயர்கள் படிக்கப்படும்</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>கிடைக்கவில்லை: பேச்சுச் சேவையில் குரல்கள் எதுவும் நிறுவப்படவில்லை</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>பேனா</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>குமிழ்கள்</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>கட்டைகள்</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>தடித்த கோடுகள்</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>மெல்லிய கோடுகள்</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>முக்கோணங்கள்</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>வட்டங்கள்</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>தெளிப்பான்</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>வானவில் வளையங்கள்</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>அழிப்பான்</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>சிரிப்பு முத்திரை</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>நட்சத்திர முத்திரை</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>இதய முத்திரை</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>வரைதல்</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>பின்னணி வண்ணம்</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>துடை</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>படத்தைத் திற</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>படப் புத்தகத்திலிருந்து படம்</translation>
    </message>
</context>
</TS>
