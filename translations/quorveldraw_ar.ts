<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>حول QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>من فريق %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>حقوق النشر © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>يمكن استخدام QuorvelDraw مجانًا في البيت وفي المدرسة. يمكنك نسخه ومشاركته مع العائلة والأصدقاء وزملاء الصف، ما دام كاملًا دون تغيير ولا يطلب أحد مالًا مقابله. يُقدَّم دون أي ضمان من أي نوع.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>لمزيد من البرامج التعليمية الرائعة، زُر:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>يفتح صفحة الصانع على الإنترنت</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>تعذّر الاتصال بالموقع.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>عنوان موقع الصانع على الإنترنت</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>لا يمكن صنع الصور المتحركة هنا (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>مكتبة WebP لا تتوافق مع هذا البرنامج</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>تعذّر بدء الرسمة المتحركة</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>أحد الإطارات لا يناسب الرسمة المتحركة</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>تعذّرت إضافة إطار (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>تعذّر إكمال الرسمة المتحركة</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>كتاب الرسوم</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>لا يمكن حفظ الرسوم على هذا الحاسوب: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>لا توجد رسوم بعد. كل ما ترسمه يُحفظ هنا تلقائيًا.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>اختر رسمة لتعيدها.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>الرسوم المحفوظة</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(تالفة: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>عُدّ واجمع واطرح مع نجوم لطيفة تضيء سماء الليل!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>من 4 إلى 8 سنوات</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>كدّس مكعبات ملونة، واكتب كلماتك الأولى، واستمع إلى كل حرف بصوت عالٍ.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>من 3 إلى 6 سنوات</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>اعزف على بيانو قوس قزح، وألّف أغانيك الخاصة، واعزفها لكل العائلة.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>طِر بصاروخك من كوكب إلى كوكب واكتشف أشياء مدهشة عن الفضاء.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>من 6 إلى 10 سنوات. هيا ننطلق!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>سماء ليل مليئة بالنجوم</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>مزيد من المرح من %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>شاهدها كلها على %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>صورة %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>سماوي</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>باهت</translation>
    </message>
    <message>
        <source>light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>زاهٍ</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>قوي</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>عميق</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>رمادي فاتح جدًا</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>رمادي داكن</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>الألوان الأساسية</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>ألوان مخصصة</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>لون مخصص %1، أبيض</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>الألوان &amp;الأساسية:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>ألوان &amp;مخصصة:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>الرسمة ناقصة: ينتهي الملف مبكرًا.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>الرسمة تالفة (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>الرسمة كبيرة جدًا (%1 × %2 بكسل).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>لا توجد بداية JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>لا تحتوي على صورة</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>طول مقطع خاطئ</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>الرسمة تالفة أو مصنوعة لتعطيل البرنامج: فيها أكثر من %1 مسحًا.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>ترويسة خاطئة</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>طول كتلة خاطئ</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>لا توجد ترويسة في البداية</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>بيانات الصورة فيها تالفة</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>الرسمة تالفة أو مصنوعة لتعطيل البرنامج: تنفك بيانات صورتها إلى أكبر بكثير مما تحتاجه.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>الرسمة ناقصة: جزء من بيانات صورتها مفقود.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>كتلة غير معروفة</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>نوع ملف غير معروف</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>اسم دون امتداد</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ليس نوع صورة يكتبه هذا البرنامج. تُحفظ الرسوم بصيغة PNG (.png) أو JPEG (.jpg) أو BMP (.bmp): اجعل الاسم ينتهي بواحدة منها.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>لا توجد رسمة لحفظها.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» مجلد.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>المجلد «%1» غير موجود.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>فشلت كتابة «%1»: %2. لم يتغير شيء على القرص.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>توقف الفتح قبل قراءة الرسمة.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>جارٍ فتح «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>جارٍ فتح الرسمة</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» موجود من قبل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>تعذّر حفظ الرسمة.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>تعذّر فتح الرسمة.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>توقفت القراءة.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>استغرقت قراءة الرسمة وقتًا طويلًا جدًا (أكثر من %1 ثانية): ربما تكون تالفة أو مصنوعة لتعطيل البرنامج.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>هذا الملف ليس صورة يستطيع هذا البرنامج قراءتها: يقرأ صور PNG وJPEG وBMP وGIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>لا يمكن قراءة الملف (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>الرسمة تالفة أو ناقصة (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>تعذّرت كتابة الملف</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>لا يمكن إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>لا يمكن الكتابة في المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>لا يوجد مجلد منزلي لحفظها فيه (HOME غير مضبوط)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>لا يوجد مجلد منزلي لحفظها فيه (HOME هو «%1»، وليس مسارًا كاملًا)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>تعذّرت كتابة الرسمة (تعذّر ضغطها)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>تعذّرت كتابة الرسمة (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>لم يوجد اسم متاح</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>الملف أكبر من أن يكون صورة يستطيع هذا البرنامج عرضها (أكثر من %1 ميغابايت).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» رابط، وليس صورة.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>لا يوجد ملف باسم «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» ليس ملفًا بل جهاز أو أنبوب، ولا يحتوي على صورة أبدًا.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ليست صورة كاملة</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>حفظ الرسمة</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>صورة JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>صورة BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>فتح رسمة</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>لا يمكن هنا إلا استخدام مجلدات الرسوم.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>اكتب اسمًا للملف من فضلك.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>لا يمكن أن يحتوي الاسم على %1. استخدم الحروف والأرقام.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>لا يمكن أن يحتوي الاسم على / أو \. اكتب الاسم فقط واختر المجلد من القائمة.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>لا يمكن أن يتكوّن الاسم من نقاط ومسافات فقط. استخدم الحروف والأرقام.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>اطلب من شخص كبير</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>يلزم شخص كبير %1.
احسب هذه العملية واكتب الناتج ثم اضغط حسنًا:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>هذا ليس الناتج الصحيح. إليك عملية جديدة.</translation>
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
        <translation>لمغادرة البرنامج</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>مغادرة البرنامج معطّلة على هذا الحاسوب.
ضبطها مسؤول النظام.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>مغادرة البرنامج معطّلة على هذا الحاسوب.
يمكن لشخص كبير تغيير ذلك من تحرير &gt; التفضيلات…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>لتغيير التفضيلات</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>مع هذا الحد سيحتفظ كتاب الرسوم بعدد أقل من الرسوم: ستُحذف أقدم %n رسمة نهائيًا. هل تريد حذفها؟</numerusform>
            <numerusform>مع هذا الحد سيحتفظ كتاب الرسوم بعدد أقل من الرسوم: ستُحذف أقدم رسمة نهائيًا. هل تريد حذفها؟</numerusform>
            <numerusform>مع هذا الحد سيحتفظ كتاب الرسوم بعدد أقل من الرسوم: ستُحذف أقدم رسمتين نهائيًا. هل تريد حذفهما؟</numerusform>
            <numerusform>مع هذا الحد سيحتفظ كتاب الرسوم بعدد أقل من الرسوم: ستُحذف أقدم %n رسوم نهائيًا. هل تريد حذفها؟</numerusform>
            <numerusform>مع هذا الحد سيحتفظ كتاب الرسوم بعدد أقل من الرسوم: ستُحذف أقدم %n رسمة نهائيًا. هل تريد حذفها؟</numerusform>
            <numerusform>مع هذا الحد سيحتفظ كتاب الرسوم بعدد أقل من الرسوم: ستُحذف أقدم %n رسمة نهائيًا. هل تريد حذفها؟</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>لحذف رسوم من كتاب الرسوم</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>يمكن طباعة الرسمة التالية بعد %n ثانية.</numerusform>
            <numerusform>يمكن طباعة الرسمة التالية بعد ثانية واحدة.</numerusform>
            <numerusform>يمكن طباعة الرسمة التالية بعد ثانيتين.</numerusform>
            <numerusform>يمكن طباعة الرسمة التالية بعد %n ثوانٍ.</numerusform>
            <numerusform>يمكن طباعة الرسمة التالية بعد %n ثانية.</numerusform>
            <numerusform>يمكن طباعة الرسمة التالية بعد %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>تعذّرت قراءة بعض الإعدادات فتُركت، ويمكن معرفة أيّها من تحرير &gt; التفضيلات…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>الفرشاة على الصفحة</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>الفرشاة مرفوعة</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>فتح رسمة…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>حفظ الرسمة…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>كتاب الرسوم…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>حول هذا البرنامج</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>إعادة %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>التفضيلات…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>نطق أسماء الأدوات</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>الأصوات</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>الخلفية: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>يلوّن الرسمة كلها بهذا اللون</translation>
    </message>
    <message>
        <source>white</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>وردي فاتح</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>خوخي فاتح</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>أصفر فاتح</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>سماوي فاتح</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>أرجواني فاتح</translation>
    </message>
    <message>
        <source>red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>أزرق داكن</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>فقاعات</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>يرسم فقاعات حيث تسحب</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>مكعبات</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>يرسم مكعبات حيث تسحب</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>خطوط سميكة</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>يرسم حزمًا من الخطوط السميكة حيث تسحب</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>خطوط رفيعة</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>يرسم حزمًا من الخطوط الرفيعة حيث تسحب</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>مثلثات</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>يرسم مثلثات حيث تسحب</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>رذاذ</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>يرش نقاطًا حيث تسحب</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>حلقات قوس قزح</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>يرسم حلقات قوس قزح حيث تسحب</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>يمحو حيث تسحب</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>لون القلم…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>يختار لونًا، ثم يرسم بالقلم</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>أطواق</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>يرسم أطواقًا حيث تسحب</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>ختم الوجه الضاحك</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>يختم وجوهًا ضاحكة حيث تنقر</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>ختم النجمة</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>يختم نجومًا حيث تنقر</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>ختم القلب</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>يختم قلوبًا حيث تنقر</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>حجم الرسم</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>يمسح الرسمة كلها</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>يجعل ما ترسمه أكبر أو أصغر</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>يُنهي البرنامج</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>لوحة الرسم</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>الحجم= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>اختر لونًا…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>حجم الرسم</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>مفاتيح الأسهم تحرّك علامة +، وShift مع سهم تحرّكها بكسلًا واحدًا؛ والمسافة تضع الفرشاة على الصفحة ثم ترفعها.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>مسح</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;شاهد</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>شاهد الرسمة المختارة تُرسم من جديد كما رُسمت</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>ضبطه مسؤول النظام</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>تسري التغييرات فورًا وتُحفظ للمرة القادمة.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>مغادرة البرنامج</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>خروج، وملف &gt; خروج، وزر إغلاق النافذة:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>الخروج فورًا</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>سؤال شخص كبير أولًا</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>عدم الخروج</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>الطباعة والملفات</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>السماح بالطباعة</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>السماح بحفظ ملفات الرسوم وفتحها</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>مجلد الرسوم المحفوظة:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>مجلد الرسوم المحفوظة</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>ملء الشاشة كلها، بلا شريط عنوان</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>الرسوم المحفوظة تلقائيًا</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>حفظ كل رسمة تلقائيًا</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>عدد الرسوم في كتاب الرسوم، بحد أقصى:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>عدد الرسوم في كتاب الرسوم، بحد أقصى</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>مساحة كتاب الرسوم، بحد أقصى:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>مساحة كتاب الرسوم، بحد أقصى</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> ميغابايت</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>عند البدء</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>حجم الرسم:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>حجم الرسم عند البدء</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>الفرشاة:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>الفرشاة عند البدء</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>القلم</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>الفقاعات</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>المكعبات</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>خطوط سميكة</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>خطوط رفيعة</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>المثلثات</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>الأطواق</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>الرذاذ</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>حلقات قوس قزح</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>الممحاة</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>ختم الوجه الضاحك</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>ختم النجمة</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>ختم القلب</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>الصور، المجلد المعتاد</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>المجلد المعتاد</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>اللغة والنطق</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>لغة سطح المكتب</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>تظهر اللغة الجديدة عند التشغيل القادم.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>نطق أسماء الأدوات بصوت عالٍ (مساعدة &gt; نطق أسماء الأدوات)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>ضبطه مسؤول النظام، لكن تعذّرت قراءة القيمة: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>لهذا التشغيل فقط</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>من اختيارك</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>من اختيارك؛ تعذّرت قراءة قيمة أخرى: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>مضبوط لهذا الحاسوب</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>مضبوط لهذا الحاسوب؛ تعذّرت قراءة اختيارك: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>الإعداد الافتراضي</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>الإعداد الافتراضي؛ تعذّرت قراءة القيمة المضبوطة: %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>تعذّرت قراءة بعض الإعدادات، وهي متروكة:</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>السماح لرابط نافذة «حول هذا البرنامج» بفتح متصفح الإنترنت (فقط ما دامت مغادرة البرنامج مسموحة)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>الثواني بين طباعتين:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>الثواني بين طباعتين</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ث</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>مجلد الرسوم المتحركة المحفوظة:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>مجلد الرسوم المتحركة المحفوظة</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>مجلد الرسوم المحفوظة</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>السماح لنوافذ الملفات بالخروج من هذه المجلدات</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>في وضع ملء الشاشة، منع اختصارات لوحة المفاتيح الخاصة بسطح المكتب من الخروج منه</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>اختيار مجلد الرسوم المحفوظة</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>استخدام المجلد المعتاد للرسوم المحفوظة</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>اختيار مجلد الرسوم المتحركة المحفوظة</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>استخدام مجلد الرسوم المحفوظة للرسوم المتحركة أيضًا</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>تشغيل أصوات الأدوات (مساعدة &gt; الأصوات)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>طرق أخرى للرسم</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>النقرات الثابتة: نقرة تضع الفرشاة على الصفحة، والنقرة التالية ترفعها</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>قلم اللوح يرسم خطًا أرفع عند الضغط عليه بخفة</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>مفتاح واحد: تضيء عناصر التحكم واحدًا تلو الآخر؛ المسافة أو Enter للاختيار</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>مدة إضاءة كل عنصر تحكم:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>مدة إضاءة كل عنصر تحكم</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>على لوحة الرسم (Tab أو F6 للوصول إليها) تحرّك مفاتيح الأسهم علامة +، وتضع المسافة الفرشاة على الصفحة ثم ترفعها.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>عناصر تحكم أكبر:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>عناصر تحكم أكبر</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>الطباعة غير متاحة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>تعذّر فتح الطابعة.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>تعذّر تجهيز الرسمة للطابعة.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>لا توجد طابعة افتراضية. اختر واحدة من إعدادات الطابعات في النظام ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>الطابعة «%1» متوقفة أو تُبلغ عن عطل.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>لا توجد مساحة لتجهيز الرسمة للطباعة.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>لم تقبل الطابعة الرسمة.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>هل تريد طباعة هذه الرسمة؟</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>أُرسلت هذه الرسمة إلى الطابعة.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>تعذّرت طباعة الرسمة.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>رسم بسيط وملوّن للأطفال</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>سجل الرسم أكبر بكثير من أن يكون لرسمة</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>هذا ليس سجل رسم</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>سجل الرسم مقطوع قبل نهايته</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>سجل الرسم صنعه إصدار أحدث من هذا البرنامج (الصيغة %1؛ وهذا الإصدار يقرأ الصيغة %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>سجل الرسم بصيغة قديمة (%1) لم يعد هذا الإصدار يقرؤها</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>سجل الرسم تالف (ترويسته غير منطقية)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>سجل الرسم تالف (في الملف أكثر مما يذكره السجل)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>سجل الرسم تالف (المجموع الاختباري لا يتطابق)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>سجل الرسم تالف (أحد الأحداث فيه غير منطقي)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>سجل الرسم تالف (تتعذّر قراءة صورة فيه)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>سجل الرسم تالف (فيه أكثر مما يذكره)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>سجل الرسم تالف (يشير إلى صورة ليست فيه)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>سجل الرسم يطلب لوحة رسم بحجم %1 × %2 بكسل، أكبر من أكبر شاشة يدعمها هذا البرنامج (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>سجل الرسم يطلب حجم رسم %1؛ وهذا البرنامج يرسم بأحجام من %2 إلى %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>سجل الرسم أطول بكثير من أن يكون لرسمة</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>سجل رسمها مفقود</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>سجل رسمها ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>سجل رسمها يخص رسمة سابقة</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>لا يمكن مشاهدة هذه الرسمة مرة أخرى: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>شاهدها مرة أخرى</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>الرسمة وهي تُرسم من جديد</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>كم رُسم من الرسمة حتى الآن</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;إيقاف مؤقت</translation>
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
        <translation>&amp;حفظ الرسمة المتحركة…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;متابعة</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;مرة أخرى</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>رسمة %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>حفظ الرسمة المتحركة</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>رسمة متحركة (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>جارٍ صنع الرسمة المتحركة…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>تعذّر حفظ الرسمة المتحركة: %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>بالسرعة التي رُسمت بها</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>أسرع %Ln مرة</numerusform>
            <numerusform>أسرع %Ln مرة</numerusform>
            <numerusform>أسرع مرتين</numerusform>
            <numerusform>أسرع %Ln مرات</numerusform>
            <numerusform>أسرع %Ln مرة</numerusform>
            <numerusform>أسرع %Ln مرة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>لا يمكن قفل «%1»: لا يوجد مفتاح بهذا الاسم</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>تُرك المفتاح المجهول «%1»</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2؛ تُرك</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» ليس من بين %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» ليس true ولا false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» ليس عددًا صحيحًا من %2 إلى %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» ليس مسارًا كاملًا</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>المجلد «%1» غير موجود</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>لا يمكن الكتابة في المجلد «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» ليس رمز لغة مثل de أو pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>نوع مفتاح مجهول</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>مفتاح مجهول</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>سطر الأوامر: %1: %2؛ تُرك</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>لا يوجد إعداد باسم «%1».</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>ضبطه مسؤول النظام</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>لا يوجد مجلد منزلي لحفظ الإعدادات فيه.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>تعذّرت كتابة الإعدادات في %1.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>لا يمكن قراءته: إنه مجلد وليس ملف إعدادات؛ تُركت إعداداته</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>لا يمكن قراءته: إنه أنبوب أو جهاز وليس ملفًا عاديًا؛ تُركت إعداداته</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>لا يمكن قراءته: حجمه أكثر من %1 ميغابايت، وهذا أكبر من أن يكون ملف إعدادات؛ تُركت إعداداته</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>لا يمكن قراءته: إنه رابط إلى ملف غير موجود؛ تُركت إعداداته</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>لا يمكن قراءته (%1)؛ تُركت إعداداته</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 مضبوط أكثر من مرة</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>القيمة أطول من %1 حرفًا</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>و%n مشكلة أخرى مثلها</numerusform>
            <numerusform>ومشكلة أخرى مثلها</numerusform>
            <numerusform>ومشكلتان أخريان مثلها</numerusform>
            <numerusform>و%n مشكلات أخرى مثلها</numerusform>
            <numerusform>و%n مشكلة أخرى مثلها</numerusform>
            <numerusform>و%n مشكلة أخرى مثلها</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>تعذّرت كتابة الإعدادات في %1: إنه ليس ملف إعدادات عاديًا. يبقى التغيير ساريًا حتى يُغلق البرنامج.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>يشغّل صوتًا لكل أداة وهي ترسم</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>غير متاح: ثُبّت البرنامج دون أصواته</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>غير متاح: لا يوجد جهاز صوت للتشغيل</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>غير متاح: لا يوجد محرك كلام مثبّت</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>غير متاح: لم تبدأ خدمة الكلام</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>غير متاح: لا يوجد جهاز صوت للكلام</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>ينطق اسم الأداة بصوت عالٍ عندما يستقر المؤشر عليها</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>لا يوجد صوت مثبّت للغة %1: تُقرأ الأسماء بالصوت المتوفر</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>غير متاح: لا توجد أصوات مثبّتة لخدمة الكلام</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>الرسم</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>الفقاعات</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>المكعبات</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>الخطوط السميكة</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>الخطوط الرفيعة</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>المثلثات</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>ختم الوجه الضاحك</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>ختم النجمة</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>ختم القلب</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>الرذاذ</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>حلقات قوس قزح</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>الممحاة</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>القلم</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>الأطواق</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>المسح</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>فتح رسمة</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>رسمة من الكتاب</translation>
    </message>
</context>
</TS>
