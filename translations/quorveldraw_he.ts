<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>אודות QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>מאת צוות %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>זכויות יוצרים © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>מותר להשתמש ב־QuorvelDraw בחינם בבית ובבית הספר. מותר להעתיק אותה ולשתף אותה עם המשפחה, החברים והחברים לכיתה, כל עוד היא נשארת שלמה וללא שינוי ואף אחד לא גובה עליה כסף. היא מסופקת ללא אחריות מכל סוג.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>לעוד תוכנות לימודיות נהדרות, בקרו באתר:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>פותח את דף האינטרנט של היוצר</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>לא ניתן להתחבר לאתר.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>כתובת האתר של היוצר</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>לא ניתן ליצור כאן ציורים נעים (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>ספריית WebP לא מתאימה לתוכנה הזו</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>לא ניתן להתחיל את הציור הנע</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>תמונה אחת לא מתאימה לציור הנע</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>לא ניתן להוסיף תמונה (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>לא ניתן לסיים את הציור הנע</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>ספר הציורים</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>אי אפשר לשמור ציורים במחשב הזה: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>עדיין אין ציורים. כל מה שמציירים נשמר כאן מעצמו.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>בחרו ציור כדי להחזיר אותו.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>ציורים שמורים</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(פגום: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>סופרים, מחברים ומחסרים עם כוכבים חביבים שמאירים את שמי הלילה!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>לגילאי 4 עד 8</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>בונים מגדלי קוביות צבעוניות, כותבים מילים ראשונות ושומעים כל אות בקול.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>לגילאי 3 עד 6</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>מנגנים בפסנתר הקשת, ממציאים שירים משלכם ומנגנים אותם לכל המשפחה.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>טסים בחללית מכוכב לכת לכוכב לכת ומגלים דברים מדהימים על החלל.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>לגילאי 6 עד 10. ממריאים!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>שמי לילה זרועי כוכבים</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>עוד כיף מ־%1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>כולן מחכות לכם ב־%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>תמונה של %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>כתום</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>טורקיז</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>חיוור</translation>
    </message>
    <message>
        <source>light</source>
        <translation>בהיר</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>עז</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>חזק</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>כהה</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>עמוק</translation>
    </message>
    <message>
        <source>white</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>אפור בהיר מאוד</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>אפור בהיר</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>אפור</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>אפור כהה</translation>
    </message>
    <message>
        <source>black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>צבעים בסיסיים</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>צבעים מותאמים</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>צבע מותאם %1, לבן</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>צבעים &amp;בסיסיים:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>צבעים &amp;מותאמים:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>הציור לא שלם: הקובץ נגמר מוקדם מדי.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>הציור פגום (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>הציור גדול מדי (%1 × %2 פיקסלים).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>אין התחלה של JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>אין בו תמונה</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>אורך מקטע שגוי</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>הציור פגום או נבנה כדי לתקוע את התוכנה: יש בו יותר מ־%1 סריקות.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>כותרת שגויה</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>אורך גוש שגוי</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>אין כותרת בהתחלה</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>נתוני התמונה שלו פגומים</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>הציור פגום או נבנה כדי לתקוע את התוכנה: נתוני התמונה שלו נפרסים להרבה יותר ממה שהציור צריך.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>הציור לא שלם: חלק מנתוני התמונה שלו חסר.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>גוש לא מוכר</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>סוג קובץ לא מוכר</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>שם בלי סיומת</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 אינו סוג תמונה שהתוכנה הזאת כותבת. ציורים נשמרים כ־PNG (.png), JPEG (.jpg) או BMP (.bmp): סיימו את השם באחת מהן.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>אין ציור לשמור.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>‏&quot;%1&quot; היא תיקייה.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>התיקייה &quot;%1&quot; לא קיימת.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>הכתיבה של &quot;%1&quot; נכשלה: %2. שום דבר בדיסק לא השתנה.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>הפתיחה נעצרה לפני שהציור נקרא.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>פותח את &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>פותח ציור</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>‏&quot;%1&quot; כבר קיים.
להחליף אותו?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>לא ניתן לשמור את הציור.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>לא ניתן לפתוח את הציור.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>הקריאה נעצרה.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>קריאת הציור נמשכה יותר מדי זמן (מעל %1 שניות): ייתכן שהוא פגום או נבנה כדי לתקוע את התוכנה.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>הקובץ הזה אינו תמונה שהתוכנה הזאת יודעת לקרוא: היא קוראת תמונות PNG,‏ JPEG,‏ BMP ו־GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>לא ניתן לקרוא את הקובץ (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>הציור פגום או לא שלם (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>לא ניתן היה לכתוב את הקובץ</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>לא ניתן ליצור את התיקייה %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>לא ניתן לכתוב לתיקייה %1 (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>אין תיקיית בית לשמור בה אותם (HOME לא מוגדר)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>אין תיקיית בית לשמור בה אותם (HOME הוא &quot;%1&quot;, לא נתיב מלא)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>לא ניתן היה לכתוב את הציור (לא ניתן היה לדחוס אותו)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>לא ניתן היה לכתוב את הציור (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>לא נמצא שם פנוי</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>הקובץ גדול מכדי להיות תמונה שהתוכנה הזאת יכולה להציג (יותר מ־%1 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>‏&quot;%1&quot; הוא קישור, לא תמונה.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>אין קובץ בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>‏&quot;%1&quot; אינו קובץ אלא התקן או צינור, ואין בהם אף פעם תמונה.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>זו לא תמונה שלמה</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>הקובץ ריק</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>שמירת ציור</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>תמונת PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>תמונת JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>תמונת BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>פתיחת ציור</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>תמונות (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>כאן אפשר להשתמש רק בתיקיות הציורים.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>הקלידו שם לקובץ.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>בשם לא יכול להיות %1. השתמשו באותיות ובמספרים.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>בשם לא יכולים להיות / או \. הקלידו רק שם, ואת התיקייה בחרו ברשימה.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>שם לא יכול להיות רק נקודות ורווחים. השתמשו באותיות ובמספרים.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>קראו למבוגר</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>צריך מבוגר %1.
פתרו את התרגיל, הקלידו את התשובה ואז לחצו על אישור:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>התשובה</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>זו לא התשובה הנכונה. הנה תרגיל חדש.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 כפול %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>כדי לצאת מהתוכנה</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>היציאה מהתוכנה כבויה במחשב הזה.
נקבע על ידי מנהל המערכת.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>היציאה מהתוכנה כבויה במחשב הזה.
מבוגר יכול לשנות זאת בעריכה &gt; העדפות…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>כדי לשנות את ההעדפות</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>עם המגבלה הזאת ספר הציורים ישמור פחות ציורים: הציור הישן ביותר יימחק לצמיתות. למחוק אותו?</numerusform>
            <numerusform>עם המגבלה הזאת ספר הציורים ישמור פחות ציורים: %n הציורים הישנים ביותר יימחקו לצמיתות. למחוק אותם?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>כדי למחוק ציורים מספר הציורים</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>אפשר יהיה להדפיס את הציור הבא בעוד שנייה.</numerusform>
            <numerusform>אפשר יהיה להדפיס את הציור הבא בעוד %n שניות.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>לא ניתן היה לקרוא חלק מההגדרות, ולכן הן לא נלקחו. בעריכה &gt; העדפות… אפשר לראות אילו.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>המכחול למטה</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>המכחול למעלה</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>פתיחת ציור…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>שמירת ציור…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>ספר הציורים…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע חוזר</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>אודות התוכנה</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>ביטול: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>ביצוע חוזר: %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>העדפות…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>הקראת שמות הכלים</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>צלילים</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>רקע: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>צובע את כל הציור בצבע הזה</translation>
    </message>
    <message>
        <source>white</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>ורוד בהיר</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>אפרסק בהיר</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>צהוב בהיר</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>ירוק בהיר</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>טורקיז בהיר</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>כחול בהיר</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>מגנטה בהיר</translation>
    </message>
    <message>
        <source>red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>כתום</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>כחול כהה</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>בועות</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>מצייר בועות איפה שגוררים</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>קוביות</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>מצייר קוביות איפה שגוררים</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>קווים עבים</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>מצייר פרצי קווים עבים איפה שגוררים</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>קווים דקים</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>מצייר פרצי קווים דקים איפה שגוררים</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>משולשים</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>מצייר משולשים איפה שגוררים</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>ספריי</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>מרסס נקודות איפה שגוררים</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>טבעות קשת</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>מצייר טבעות בצבעי הקשת איפה שגוררים</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>מוחק איפה שגוררים</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>צבע העט…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>בוחר צבע, ואז מצייר בעט</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>חישוקים</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>מצייר חישוקים איפה שגוררים</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>חותמת סמיילי</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>מחתים סמיילים איפה שלוחצים</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>חותמת כוכב</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>מחתים כוכבים איפה שלוחצים</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>חותמת לב</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>מחתים לבבות איפה שלוחצים</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>גודל הציור</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>מנקה את כל הציור</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>מגדיל או מקטין את מה שמציירים</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>סוגר את התוכנה</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>כלים</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>משטח הציור</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>גודל= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>בחרו צבע…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>גודל הציור</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>מקשי החצים מזיזים את הצלב, Shift וחץ – פיקסל אחד; רווח לוחץ את המכחול ומרים אותו שוב.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>יציאה</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;צפייה</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>לראות את הציור שנבחר מצטייר שוב, כמו שצויר</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>נקבע על ידי מנהל המערכת</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>העדפות</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>השינויים חלים מיד ונשמרים לפעם הבאה.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>יציאה מהתוכנה</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>יציאה, קובץ &gt; יציאה וכפתור הסגירה של החלון:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>לצאת מיד</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>לשאול קודם מבוגר</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>לא לצאת</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>הדפסה וקבצים</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>לאפשר הדפסה</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>לאפשר שמירה ופתיחה של קובצי ציורים</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>תיקייה לציורים שנשמרו:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>תיקייה לציורים שנשמרו</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>מסך</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>למלא את כל המסך, בלי שורת כותרת</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>ציורים שנשמרים מעצמם</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>לשמור כל ציור באופן אוטומטי</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>ציורים בספר הציורים, לכל היותר:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>ציורים בספר הציורים, לכל היותר</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>מקום לספר הציורים, לכל היותר:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>מקום לספר הציורים, לכל היותר</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>בהתחלה</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>גודל הציור:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>גודל הציור בהתחלה</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>מכחול:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>מכחול בהתחלה</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>עט</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>בועות</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>קוביות</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>קווים עבים</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>קווים דקים</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>משולשים</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>חישוקים</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>ספריי</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>טבעות קשת</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>חותמת סמיילי</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>חותמת כוכב</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>חותמת לב</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>תמונות, התיקייה הרגילה</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>בחירה…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>התיקייה הרגילה</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>שפה והקראה</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>שפת שולחן העבודה</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>שפה:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>שפה חדשה תופיע בהפעלה הבאה.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>הקראת שמות הכלים בקול (עזרה &gt; הקראת שמות הכלים)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>נקבע על ידי מנהל המערכת, אבל לא ניתן היה לקרוא את הערך: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>רק בהפעלה הזאת</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>הבחירה שלך</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>הבחירה שלך; לא ניתן היה לקרוא ערך אחר: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>נקבע למחשב הזה</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>נקבע למחשב הזה; לא ניתן היה לקרוא את הבחירה שלך: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>ברירת המחדל</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>ברירת המחדל; לא ניתן היה לקרוא את הערך שנקבע: %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>לא ניתן היה לקרוא חלק מההגדרות, והן לא נלקחות:</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>לאפשר לקישור בחלון &quot;אודות התוכנה&quot; לפתוח את הדפדפן (רק כל עוד מותר לצאת)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>שניות בין שתי הדפסות:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>שניות בין שתי הדפסות</translation>
    </message>
    <message>
        <source> s</source>
        <translation> שנ׳</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>תיקייה לאנימציות שנשמרו:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>תיקייה לאנימציות שנשמרו</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>התיקייה לציורים שנשמרו</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>לאפשר לחלונות הקבצים לצאת מהתיקיות האלה</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>במסך מלא, למנוע מקיצורי המקשים של שולחן העבודה לצאת ממנו</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>בחירת התיקייה לציורים שנשמרו</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>להשתמש בתיקייה הרגילה לציורים שנשמרו</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>בחירת התיקייה לאנימציות שנשמרו</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>להשתמש בתיקייה לציורים שנשמרו גם לאנימציות</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>השמעת צלילי הכלים (עזרה &gt; צלילים)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>דרכים נוספות לצייר</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>לחיצות דביקות: לחיצה אחת מורידה את המכחול, הבאה מרימה אותו</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>עט של לוח ציור מצייר דק יותר כשלוחצים עליו קלות</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>מתג אחד: הפקדים נדלקים בזה אחר זה; רווח או Enter בוחרים</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 שנ׳</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>כל פקד דולק למשך:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>כל פקד דולק למשך</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>על משטח הציור (Tab או F6 כדי להגיע אליו) מקשי החצים מזיזים צלב, ורווח מוריד את המכחול ומרים אותו.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>פקדים גדולים יותר:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>פקדים גדולים יותר</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>אי אפשר להדפיס במחשב הזה.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>לא ניתן היה לפתוח את המדפסת.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>לא ניתן היה להכין את הציור למדפסת.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>אין מדפסת ברירת מחדל. בחרו מדפסת בהגדרות המדפסות של המערכת ונסו שוב.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>המדפסת &quot;%1&quot; עצורה או מדווחת על תקלה.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>אין מקום להכין את הציור להדפסה.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>המדפסת לא קיבלה את הציור.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>להדפיס את הציור הזה?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>הציור נשלח למדפסת.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>לא ניתן היה להדפיס את הציור.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>ציור פשוט וצבעוני לילדים</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>תיעוד הציור גדול מדי מכדי להיות של ציור</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>זה לא תיעוד של ציור</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>תיעוד הציור קטוע</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>תיעוד הציור נוצר בגרסה חדשה יותר של התוכנה (תבנית %1; גרסה זו קוראת תבנית %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>תיעוד הציור בתבנית ישנה (%1) שגרסה זו כבר לא קוראת</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>תיעוד הציור פגום (הכותרת שלו לא הגיונית)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>תיעוד הציור פגום (יש בקובץ יותר ממה שהתיעוד מציין)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>תיעוד הציור פגום (סכום הביקורת שלו לא תואם)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>תיעוד הציור פגום (אירוע בו לא הגיוני)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>תיעוד הציור פגום (לא ניתן לקרוא תמונה שבו)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>תיעוד הציור פגום (יש בו יותר ממה שהוא מציין)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>תיעוד הציור פגום (הוא מפנה לתמונה שאינה בו)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>תיעוד הציור מבקש משטח ציור של %1 × %2 פיקסלים, גדול מהמסך הגדול ביותר שהתוכנה תומכת בו (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>תיעוד הציור מבקש גודל ציור %1; התוכנה מציירת בגדלים מ־%2 עד %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>תיעוד הציור ארוך מדי מכדי להיות של ציור</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>תיעוד הציור שלו חסר</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>תיעוד הציור שלו אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>תיעוד הציור שלו שייך לציור קודם</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>לא ניתן לצפות שוב בציור הזה: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>לצפות שוב</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>הציור, מצטייר שוב</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>כמה מהציור כבר צויר</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;השהיה</translation>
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
        <translation>&amp;שמירת אנימציה…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;המשך</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;עוד פעם</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>ציור %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>שמירת אנימציה</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>ציור נע (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>מכינים את הציור הנע…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>לא ניתן לשמור את הציור הנע: %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>במהירות שבה צויר</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>פי %Ln מהר יותר</numerusform>
            <numerusform>פי %Ln מהר יותר</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>לא ניתן לנעול את &quot;%1&quot;: אין מפתח כזה</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>המפתח הלא מוכר &quot;%1&quot; לא נלקח</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; לא נלקח</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>‏&quot;%1&quot; אינו אחד מתוך %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>‏&quot;%1&quot; אינו true וגם לא false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>‏&quot;%1&quot; אינו מספר שלם מ־%2 עד %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>‏&quot;%1&quot; אינו נתיב מלא</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>התיקייה &quot;%1&quot; לא קיימת</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>לא ניתן לכתוב לתיקייה &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>‏&quot;%1&quot; אינו קוד שפה כמו de או pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>סוג מפתח לא מוכר</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>מפתח לא מוכר</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>שורת הפקודה: %1: %2; לא נלקח</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>אין הגדרה בשם &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>נקבע על ידי מנהל המערכת</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>אין תיקיית בית לשמור בה את ההגדרות.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>לא ניתן היה לכתוב את ההגדרות ל־%1.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>לא ניתן לקרוא אותו: זו תיקייה, לא קובץ הגדרות; ההגדרות שבו לא נלקחו</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>לא ניתן לקרוא אותו: זה צינור או התקן, לא קובץ רגיל; ההגדרות שבו לא נלקחו</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>לא ניתן לקרוא אותו: בגודל של יותר מ־%1 MB הוא גדול מדי לקובץ הגדרות; ההגדרות שבו לא נלקחו</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>לא ניתן לקרוא אותו: זה קישור לקובץ שלא קיים; ההגדרות שבו לא נלקחו</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>לא ניתן לקרוא אותו (%1); ההגדרות שבו לא נלקחו</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 מוגדר יותר מפעם אחת</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>הערך ארוך מ־%1 תווים</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>ועוד בעיה אחת כזאת</numerusform>
            <numerusform>ועוד %n בעיות כאלה</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>לא ניתן היה לכתוב את ההגדרות ל־%1: זה לא קובץ הגדרות רגיל. השינוי יחול עד שהתוכנה תיסגר.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>משמיע צליל לכל כלי בזמן שהוא מצייר</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>לא זמין: התוכנה הותקנה בלי הצלילים שלה</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>לא זמין: אין התקן שמע להשמעה</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>לא זמין: לא מותקן מנוע דיבור</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>לא זמין: שירות הדיבור לא הופעל</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>לא זמין: אין התקן שמע שאפשר לדבר דרכו</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>אומר בקול את שם הכלי כשהסמן נח עליו</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>לא מותקן קול עבור %1: את השמות מקריא הקול שיש</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>לא זמין: לשירות הדיבור אין קולות מותקנים</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>ציור</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>בועות</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>קוביות</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>קווים עבים</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>קווים דקים</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>משולשים</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>חותמת סמיילי</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>חותמת כוכב</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>חותמת לב</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>ספריי</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>טבעות קשת</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>עט</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>חישוקים</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>צבע רקע</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>פתיחת ציור</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>ציור מהספר</translation>
    </message>
</context>
</TS>
