<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw کے بارے میں</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 ٹیم کی طرف سے</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>کاپی رائٹ © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw گھر اور اسکول میں مفت استعمال کے لیے ہے۔ آپ اسے کاپی کر کے اپنے گھر والوں، دوستوں اور ہم جماعتوں کے ساتھ بانٹ سکتے ہیں، بشرطیکہ یہ مکمل اور بغیر تبدیلی کے رہے اور اس کے لیے کسی سے پیسے نہ لیے جائیں۔ اس کے ساتھ کسی بھی قسم کی کوئی ضمانت نہیں ہے۔</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>مزید زبردست تعلیمی پروگراموں کے لیے دیکھیں:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>بنانے والے کا ویب صفحہ کھولتا ہے</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>ورژن %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>بنانے والے کا ویب پتا</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>ویب سائٹ سے رابطہ نہیں ہو سکا۔</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>یہاں چلتی تصویریں نہیں بن سکتیں (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>چلتی تصویریں بنانے والا حصہ اس پروگرام سے میل نہیں کھاتا</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>چلتی تصویر شروع نہیں ہو سکی</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>ایک فریم چلتی تصویر میں پورا نہیں آتا</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>ایک فریم شامل نہیں ہو سکا (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>چلتی تصویر مکمل نہیں ہو سکی</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>تصویروں کی کتاب</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>اس کمپیوٹر پر تصویریں نہیں رکھی جا سکتیں: %1۔</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>ابھی کوئی تصویر نہیں ہے۔ تم جو بھی بناؤ گے وہ خود بخود یہاں رکھا جائے گا۔</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>کوئی تصویر چنو اور اسے واپس لے آؤ۔</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>رکھی ہوئی تصویریں</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(خراب: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>رات کے آسمان کو روشن کرنے والے پیارے ستاروں کے ساتھ گنو، جمع کرو اور تفریق کرو!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4 سے 8 سال کے لیے</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>چمکیلے بلاک جماؤ، اپنے پہلے لفظ لکھو اور ہر حرف کی آواز اونچی سنو۔</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3 سے 6 سال کے لیے</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>قوس قزح پیانو بجاؤ، اپنے گانے بناؤ اور پورے گھر والوں کو سناؤ۔</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>اپنا راکٹ ایک سیارے سے دوسرے سیارے تک اڑاؤ اور خلا کے بارے میں حیرت انگیز باتیں جانو۔</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6 سے 10 سال کے لیے۔ اڑان بھرو!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>ستاروں بھرا رات کا آسمان</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1 کی طرف سے مزید مزہ!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>سب یہاں دیکھو: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 کی تصویر</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>لال</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>نارنجی</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>پیلا</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ہرا</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>فیروزی</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>نیلا</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>جامنی</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>پھیکا</translation>
    </message>
    <message>
        <source>light</source>
        <translation>ہلکا</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>چمکدار</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>شوخ</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>گہرا</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>بہت گہرا</translation>
    </message>
    <message>
        <source>white</source>
        <translation>سفید</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>بہت ہلکا سلیٹی</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>ہلکا سلیٹی</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>سلیٹی</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>گہرا سلیٹی</translation>
    </message>
    <message>
        <source>black</source>
        <translation>کالا</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>بنیادی رنگ</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>اپنے رنگ</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>اپنا رنگ %1، سفید</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;بنیادی رنگ:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;اپنے رنگ:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>تصویر ادھوری ہے: فائل وقت سے پہلے ختم ہو جاتی ہے۔</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>تصویر خراب ہے (%1)۔</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>تصویر بہت زیادہ بڑی ہے (%1 x %2 پکسل)۔</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG کا آغاز نہیں ملا</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>اس میں کوئی تصویر نہیں ہے</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>ایک غلط حصے کی لمبائی</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>تصویر خراب ہے یا پروگرام کو اٹکانے کے لیے بنائی گئی ہے: اس میں %1 سے زیادہ اسکین ہیں۔</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>ایک غلط ہیڈر</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>ایک غلط ٹکڑے کی لمبائی</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>شروع میں ہیڈر نہیں ہے</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>اس کا تصویری ڈیٹا خراب ہے</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>تصویر خراب ہے یا پروگرام کو اٹکانے کے لیے بنائی گئی ہے: اس کا تصویری ڈیٹا کھلنے پر تصویر کی ضرورت سے کہیں زیادہ ہو جاتا ہے۔</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>تصویر ادھوری ہے: اس کے تصویری ڈیٹا کا کچھ حصہ غائب ہے۔</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>ایک نامعلوم بلاک</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>ایک نامعلوم قسم کی فائل</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>پڑھنا روک دیا گیا۔</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>تصویر پڑھنے سے پہلے ہی کھولنا روک دیا گیا۔</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>تصویر پڑھنے میں بہت دیر لگی (%1 سیکنڈ سے زیادہ): ہو سکتا ہے یہ خراب ہو یا پروگرام کو اٹکانے کے لیے بنائی گئی ہو۔</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>یہ فائل ایسی تصویر نہیں جسے یہ پروگرام پڑھ سکے: یہ PNG، JPEG، BMP اور GIF تصویریں پڑھتا ہے۔</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>فائل پڑھی نہیں جا سکتی (%1)۔</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>تصویر خراب یا ادھوری ہے (%1)۔</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; پہلے سے موجود ہے۔
کیا آپ اسے بدلنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>تصویر محفوظ نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>تصویر کھل نہیں سکی۔</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>ایکسٹینشن کے بغیر ایک نام</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ایسی تصویر کی قسم نہیں جو یہ پروگرام لکھتا ہے۔ تصویریں PNG (.png)، JPEG (.jpg) یا BMP (.bmp) کے طور پر محفوظ ہوتی ہیں: نام کے آخر میں ان میں سے کوئی ایک لگائیں۔</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>محفوظ کرنے کے لیے کوئی تصویر نہیں ہے۔</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; ایک فولڈر ہے۔</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>فولڈر &quot;%1&quot; موجود نہیں ہے۔</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>&quot;%1&quot; لکھنا ناکام رہا: %2۔ ڈسک پر کچھ بھی نہیں بدلا گیا۔</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>انہیں رکھنے کے لیے کوئی ہوم فولڈر نہیں ہے (HOME سیٹ نہیں ہے)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>انہیں رکھنے کے لیے کوئی ہوم فولڈر نہیں ہے (HOME &quot;%1&quot; ہے، پورا راستہ نہیں)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>فولڈر %1 نہیں بنایا جا سکتا</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>کوئی خالی نام نہیں ملا</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>فائل لکھی نہیں جا سکی</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>فولڈر %1 میں لکھا نہیں جا سکتا (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>تصویر لکھی نہیں جا سکی (اسے سکیڑا نہیں جا سکا)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>تصویر لکھی نہیں جا سکی (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>یہ پوری تصویر نہیں ہے</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>فائل خالی ہے</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>یہاں صرف تصویروں کے فولڈر استعمال ہو سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>براہ کرم فائل کا نام لکھیں۔</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>نام میں %1 نہیں ہو سکتا۔ براہ کرم حروف اور ہندسے استعمال کریں۔</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>نام میں / یا \\ نہیں ہو سکتا۔ براہ کرم صرف نام لکھیں اور فہرست میں سے فولڈر چنیں۔</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>نام صرف نقطوں اور خالی جگہوں پر مشتمل نہیں ہو سکتا۔ براہ کرم حروف اور ہندسے استعمال کریں۔</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>تصویر کھولیں</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>تصویر محفوظ کریں</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>تصویریں (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>سب فائلیں (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG تصویر (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG تصویر (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP تصویر (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>فائل اتنی بڑی ہے کہ یہ پروگرام اسے تصویر کے طور پر نہیں دکھا سکتا (%1 MB سے زیادہ)۔</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; نام کی کوئی فائل نہیں ہے۔</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; ایک لنک ہے، تصویر نہیں۔</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; فائل نہیں بلکہ ایک ڈیوائس یا پائپ ہے، جس میں کبھی تصویر نہیں ہوتی۔</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; کھل رہا ہے…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>تصویر کھل رہی ہے</translation>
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
        <translation>کسی بڑے سے پوچھو</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 کسی بڑے کی ضرورت ہے۔
یہ سوال حل کریں، جواب لکھیں، پھر ٹھیک ہے دبائیں:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>جواب</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>یہ صحیح جواب نہیں ہے۔ یہ رہا ایک نیا سوال۔</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 ضرب %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>پروگرام سے باہر نکلنے کے لیے</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>اس کمپیوٹر پر پروگرام سے باہر نکلنا بند ہے۔
آپ کے منتظم نے سیٹ کیا ہے۔</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>اس کمپیوٹر پر پروگرام سے باہر نکلنا بند ہے۔
کوئی بڑا اسے ترمیم &gt; ترجیحات… میں بدل سکتا ہے۔</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>ترجیحات بدلنے کے لیے</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>اس حد کے ساتھ تصویروں کی کتاب کم تصویریں رکھے گی: سب سے پرانی %n تصویر ہمیشہ کے لیے ہٹا دی جائے گی۔ اسے ہٹا دیں؟</numerusform>
            <numerusform>اس حد کے ساتھ تصویروں کی کتاب کم تصویریں رکھے گی: سب سے پرانی %n تصویریں ہمیشہ کے لیے ہٹا دی جائیں گی۔ انہیں ہٹا دیں؟</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>تصویروں کی کتاب سے تصویریں ہٹانے کے لیے</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>اگلی تصویر %n سیکنڈ میں چھاپی جا سکتی ہے۔</numerusform>
            <numerusform>اگلی تصویر %n سیکنڈ میں چھاپی جا سکتی ہے۔</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>کچھ سیٹنگز پڑھی نہیں جا سکیں اور چھوڑ دی گئیں: ترمیم &gt; ترجیحات… میں بتایا گیا ہے کہ کون سی۔</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>برش نیچے</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>برش اوپر</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>فائل</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>تصویر کھولو…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>تصویر محفوظ کرو…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>تصویروں کی کتاب…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>چھاپو</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>باہر نکلو</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ترمیم</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>واپس لو</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>دوبارہ کرو</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>ترجیحات…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>اس پروگرام کے بارے میں</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>اوزاروں کے نام بولو</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>واپس لو: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>دوبارہ کرو: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>آوازیں</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>پس منظر: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>تصویر کو اس رنگ سے صاف کر دیتا ہے</translation>
    </message>
    <message>
        <source>white</source>
        <translation>سفید</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>ہلکا گلابی</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>ہلکا آڑو</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>ہلکا پیلا</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>ہلکا ہرا</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ہلکا فیروزی</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>ہلکا نیلا</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>ہلکا اودا</translation>
    </message>
    <message>
        <source>red</source>
        <translation>لال</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>نارنجی</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>پیلا</translation>
    </message>
    <message>
        <source>green</source>
        <translation>ہرا</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>گہرا نیلا</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>جامنی</translation>
    </message>
    <message>
        <source>black</source>
        <translation>کالا</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>بلبلے</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>جہاں تم کھینچو وہاں بلبلے بناتا ہے</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>بلاک</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>جہاں تم کھینچو وہاں بلاک بناتا ہے</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>موٹی لکیریں</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>جہاں تم کھینچو وہاں موٹی لکیروں کے گچھے بناتا ہے</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>پتلی لکیریں</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>جہاں تم کھینچو وہاں پتلی لکیروں کے گچھے بناتا ہے</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>تکون</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>جہاں تم کھینچو وہاں تکون بناتا ہے</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>اسپرے</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>جہاں تم کھینچو وہاں نقطے چھڑکتا ہے</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>قوس قزح چھلے</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>جہاں تم کھینچو وہاں قوس قزح چھلے بناتا ہے</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ربڑ</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>جہاں تم کھینچو وہاں مٹاتا ہے</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>قلم کا رنگ…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>ایک رنگ چنتا ہے، پھر قلم سے بناتا ہے</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>گول چھلے</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>جہاں تم کھینچو وہاں گول چھلے بناتا ہے</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>مسکراہٹ مہر</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>جہاں تم کلک کرو وہاں مسکراتے چہرے لگاتا ہے</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>ستارہ مہر</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>جہاں تم کلک کرو وہاں ستارے لگاتا ہے</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>دل مہر</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>جہاں تم کلک کرو وہاں دل لگاتا ہے</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>سائز</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>صاف کرو</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>تصویر صاف کر دیتا ہے</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>جو تم بناتے ہو اسے بڑا یا چھوٹا کرتا ہے</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>باہر</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>پروگرام بند کرتا ہے</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>اوزار</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>تصویر بنانے کا صفحہ</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>سائز= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>رنگ چنو…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>سائز</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>تیر والی کلیدیں جمع کا نشان ہلاتی ہیں، Shift اور تیر ایک پکسل؛ Space برش کو صفحے پر دباتی ہے اور پھر اٹھا لیتی ہے۔</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>صاف کرو</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>باہر</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;دیکھو</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>چنی ہوئی تصویر کو دوبارہ بنتے دیکھو، بالکل ویسے ہی جیسے وہ بنی تھی</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>آپ کے منتظم نے سیٹ کیا</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>بلبلے</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>بلاک</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>موٹی لکیریں</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>پتلی لکیریں</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>تکون</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>گول چھلے</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>اسپرے</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>قوس قزح چھلے</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ربڑ</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>مسکراہٹ مہر</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>ستارہ مہر</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>دل مہر</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>آپ کے منتظم نے سیٹ کیا، لیکن قدر پڑھی نہیں جا سکی: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>صرف اس بار</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>آپ کی پسند</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>آپ کی پسند؛ ایک اور قدر پڑھی نہیں جا سکی: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>اس کمپیوٹر کے لیے سیٹ</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>اس کمپیوٹر کے لیے سیٹ؛ آپ کی پسند پڑھی نہیں جا سکی: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>جیسا پہلے سے ہے</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>جیسا پہلے سے ہے؛ سیٹ کی گئی قدر پڑھی نہیں جا سکی: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>تبدیلیاں فوراً لاگو ہوتی ہیں اور اگلی بار کے لیے رکھی جاتی ہیں۔</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>کچھ سیٹنگز پڑھی نہیں جا سکیں اور چھوڑ دی گئی ہیں:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>پروگرام سے باہر نکلنا</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>باہر، فائل &gt; باہر نکلو اور بند کرنے کا خانہ:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>فوراً باہر نکلیں</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>پہلے کسی بڑے سے پوچھیں</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>باہر نہ نکلیں</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>&quot;بارے میں&quot; ونڈو کے لنک کو ویب براؤزر کھولنے دیں (صرف جب باہر نکلنے کی اجازت ہو)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>چھپائی اور فائلیں</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>چھپائی کی اجازت دیں</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>تصویری فائلیں محفوظ کرنے اور کھولنے کی اجازت دیں</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>دو چھپائیوں کے درمیان سیکنڈ:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>دو چھپائیوں کے درمیان سیکنڈ</translation>
    </message>
    <message>
        <source> s</source>
        <translation> سیکنڈ</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>محفوظ تصویروں کا فولڈر:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>محفوظ تصویروں کا فولڈر</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>تصویریں، عام فولڈر</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>محفوظ تصویروں کے لیے فولڈر چنیں</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>محفوظ تصویروں کے لیے عام فولڈر استعمال کریں</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>محفوظ اینیمیشنز کا فولڈر:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>محفوظ اینیمیشنز کا فولڈر</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>محفوظ تصویروں والا فولڈر</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>محفوظ اینیمیشنز کے لیے فولڈر چنیں</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>اینیمیشنز کے لیے بھی محفوظ تصویروں والا فولڈر استعمال کریں</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>فائل ونڈوز کو ان فولڈروں سے باہر جانے دیں</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>اسکرین</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>پوری اسکرین بھریں، ٹائٹل بار کے بغیر</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>پوری اسکرین میں، ڈیسک ٹاپ کی اپنی کلیدوں کو اس سے باہر نہ نکلنے دیں</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>خود بخود رکھی گئی تصویریں</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>ہر تصویر خود بخود رکھیں</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>تصویروں کی کتاب میں زیادہ سے زیادہ تصویریں:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>تصویروں کی کتاب میں زیادہ سے زیادہ تصویریں</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>تصویروں کی کتاب کے لیے زیادہ سے زیادہ جگہ:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>تصویروں کی کتاب کے لیے زیادہ سے زیادہ جگہ</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>شروع میں</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>سائز:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>شروع میں سائز</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>برش:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>شروع میں برش</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>زبان اور آواز</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>ڈیسک ٹاپ کی زبان</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>زبان:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>نئی زبان اگلی بار شروع کرنے پر نظر آئے گی۔</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>اوزاروں کے نام اونچی آواز میں بولیں (مدد &gt; اوزاروں کے نام بولو)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>چنیں…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>عام فولڈر</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>اوزاروں کی آوازیں چلائیں (مدد &gt; آوازیں)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>تصویر بنانے کے دوسرے طریقے</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>چپکنے والے کلک: ایک کلک برش کو نیچے رکھتا ہے، اگلا کلک اسے اٹھا لیتا ہے</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>ٹیبلٹ کا قلم ہلکا دبانے پر باریک لکیر بناتا ہے</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>ایک سوئچ: کنٹرول ایک کے بعد ایک روشن ہوتے ہیں؛ Space یا Enter سے چنیں</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 سیکنڈ</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>ہر کنٹرول کے روشن رہنے کا وقت:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>ہر کنٹرول کے روشن رہنے کا وقت</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>تصویر بنانے کے صفحے پر (وہاں پہنچنے کے لیے Tab یا F6) تیر والی کلیدیں جمع کا نشان ہلاتی ہیں اور Space برش کو نیچے رکھتی اور اٹھاتی ہے۔</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>بڑے کنٹرول:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>بڑے کنٹرول</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>اس کمپیوٹر پر چھپائی دستیاب نہیں ہے۔</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>پرنٹر کھل نہیں سکا۔</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>تصویر پرنٹر کے لیے تیار نہیں ہو سکی۔</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>کوئی ڈیفالٹ پرنٹر نہیں ہے۔ سسٹم کی پرنٹر سیٹنگز میں ایک چنیں اور دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>پرنٹر &quot;%1&quot; رکا ہوا ہے یا کوئی خرابی بتا رہا ہے۔</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>چھپائی کے لیے تصویر تیار کرنے کی جگہ نہیں ہے۔</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>پرنٹر نے تصویر قبول نہیں کی۔</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>یہ تصویر چھاپیں؟</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>یہ تصویر پرنٹر کو بھیج دی گئی ہے۔</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>تصویر چھاپی نہیں جا سکی۔</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>بچوں کے لیے رنگین، آسان تصویر کشی</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>نسخہ %1 × %2 پکسل کا کینوس مانگتا ہے، جو اس پروگرام کی سب سے بڑی معاون اسکرین (%3 × %4) سے بڑا ہے</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>نسخہ %1 سائز مانگتا ہے؛ یہ پروگرام %2 سے %3 تک کے سائز بناتا ہے</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>نسخہ کسی تصویر کا ہونے کے لیے بہت زیادہ لمبا ہے</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>نسخہ خراب ہے (اس میں ایک تصویر پڑھی نہیں جا سکتی)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>یہ کسی تصویر کا نسخہ نہیں ہے</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>نسخہ بیچ میں ہی کٹا ہوا ہے</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>نسخہ اس پروگرام کے نئے ورژن سے بنا ہے (فارمیٹ %1؛ یہ ورژن فارمیٹ %2 پڑھتا ہے)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>نسخہ پرانے فارمیٹ (%1) کا ہے جسے یہ ورژن اب نہیں پڑھتا</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>نسخہ خراب ہے (اس کی سرخی بے معنی ہے)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>نسخہ خراب ہے (فائل میں اس سے زیادہ ہے جتنا یہ بتاتا ہے)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>نسخہ خراب ہے (اس کا چیک سم میل نہیں کھاتا)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>نسخہ خراب ہے (ایک واقعہ بے معنی ہے)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>نسخہ خراب ہے (اس میں اس سے زیادہ ہے جتنا یہ بتاتا ہے)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>نسخہ خراب ہے (یہ ایسی تصویر کا حوالہ دیتا ہے جو اس میں نہیں ہے)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>اس کا نسخہ غائب ہے</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>نسخہ کسی تصویر کا ہونے کے لیے بہت زیادہ بڑا ہے</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>اس کا نسخہ عام فائل نہیں ہے</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>اس کا نسخہ کسی پچھلی تصویر کا ہے</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>اینیمیشن محفوظ کریں</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>چلتی تصویر (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>یہ تصویر دوبارہ نہیں دیکھی جا سکتی: %1۔</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>دوبارہ دیکھو</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>تصویر، دوبارہ بنتی ہوئی</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>تصویر کتنی بن چکی ہے</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;رکو</translation>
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
        <translation>اینیمیشن &amp;محفوظ کرو…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;بند کرو</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;پھر سے</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;آگے چلو</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>تصویر %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>چلتی تصویر محفوظ نہیں ہو سکی: %1۔</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>چلتی تصویر بن رہی ہے…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>اسی رفتار سے جس سے بنائی گئی تھی</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln گنا تیز</numerusform>
            <numerusform>%Ln گنا تیز</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>پڑھی نہیں جا سکتی: یہ فولڈر ہے، سیٹنگز فائل نہیں؛ اس کی سیٹنگز چھوڑ دی گئیں</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>پڑھی نہیں جا سکتی: یہ پائپ یا ڈیوائس ہے، عام فائل نہیں؛ اس کی سیٹنگز چھوڑ دی گئیں</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>پڑھی نہیں جا سکتی: %1 MB سے زیادہ ہونے کی وجہ سے یہ سیٹنگز فائل کے لیے بہت بڑی ہے؛ اس کی سیٹنگز چھوڑ دی گئیں</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>پڑھی نہیں جا سکتی: یہ ایسی فائل کا لنک ہے جو موجود نہیں؛ اس کی سیٹنگز چھوڑ دی گئیں</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>پڑھی نہیں جا سکتی (%1)؛ اس کی سیٹنگز چھوڑ دی گئیں</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>&quot;%1&quot; کو لاک نہیں کیا جا سکتا: ایسی کوئی کلید نہیں ہے</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>نامعلوم کلید &quot;%1&quot; چھوڑ دی گئی</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 ایک سے زیادہ بار سیٹ ہے</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>قدر %1 حروف سے لمبی ہے</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2؛ چھوڑ دیا گیا</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>اور اس طرح کا %n اور</numerusform>
            <numerusform>اور اس طرح کے %n اور</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot;، %2 میں سے کوئی نہیں ہے</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; نہ true ہے نہ false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot;، %2 سے %3 تک کا پورا عدد نہیں ہے</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; پورا راستہ نہیں ہے</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>فولڈر &quot;%1&quot; موجود نہیں ہے</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>فولڈر &quot;%1&quot; میں لکھا نہیں جا سکتا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; زبان کا کوڈ نہیں ہے، جیسے de یا pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>نامعلوم قسم کی کلید</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>نامعلوم کلید</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>کمانڈ لائن: %1: %2؛ چھوڑ دیا گیا</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; نام کی کوئی سیٹنگ نہیں ہے۔</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>آپ کے منتظم نے سیٹ کیا</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>سیٹنگز رکھنے کے لیے کوئی ہوم فولڈر نہیں ہے۔</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>سیٹنگز %1 میں لکھی نہیں جا سکیں: یہ عام سیٹنگز فائل نہیں ہے۔ تبدیلی پروگرام بند ہونے تک رہے گی۔</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>سیٹنگز %1 میں لکھی نہیں جا سکیں۔</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>ہر اوزار بناتے وقت آواز نکالتا ہے</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>دستیاب نہیں: پروگرام اپنی آوازوں کے بغیر انسٹال کیا گیا</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>دستیاب نہیں: آواز چلانے کے لیے کوئی ساؤنڈ ڈیوائس نہیں ہے</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>دستیاب نہیں: بولنے کا کوئی انجن انسٹال نہیں ہے</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>دستیاب نہیں: بولنے کی سروس شروع نہیں ہوئی</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>دستیاب نہیں: بولنے کے لیے کوئی ساؤنڈ ڈیوائس نہیں ہے</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>جب پوائنٹر کسی اوزار پر رکتا ہے تو اس کا نام اونچی آواز میں بولتا ہے</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>%1 کے لیے کوئی آواز انسٹال نہیں ہے: نام دستیاب آواز میں پڑھے جاتے ہیں</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>دستیاب نہیں: بولنے کی سروس میں کوئی آواز انسٹال نہیں ہے</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>بلبلے</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>بلاک</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>موٹی لکیریں</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>پتلی لکیریں</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>تکون</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>گول چھلے</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>اسپرے</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>قوس قزح چھلے</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ربڑ</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>مسکراہٹ مہر</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>ستارہ مہر</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>دل مہر</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>تصویر بنانا</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>پس منظر کا رنگ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>صاف کرو</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>تصویر کھولو</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>کتاب سے تصویر</translation>
    </message>
</context>
</TS>
