<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>درباره QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>ساخته گروه %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>حق نشر © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>استفاده از QuorvelDraw در خانه و مدرسه رایگان است. می‌توانید آن را کپی کنید و با خانواده، دوستان و همکلاسی‌ها به اشتراک بگذارید، به شرط آنکه کامل و بدون تغییر بماند و از هیچ‌کس بابت آن پولی گرفته نشود. این برنامه هیچ نوع ضمانتی ندارد.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>برای دیدن محصولات آموزشی عالی دیگر، سر بزنید به:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>صفحه وب سازنده را باز می‌کند</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>باشه</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>نسخه %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>نشانی وب سازنده</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>اتصال به وب‌سایت ممکن نشد.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>اینجا نمی‌شود تصویر متحرک ساخت (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>بخش سازنده تصویر متحرک با این برنامه جور نیست</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>ساختن تصویر متحرک آغاز نشد</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>یک قاب در تصویر متحرک جا نمی‌شود</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>یک قاب اضافه نشد (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>تصویر متحرک تمام نشد</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>کتاب نقاشی</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>نقاشی‌ها را نمی‌شود در این رایانه نگه داشت: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>هنوز نقاشی‌ای نیست. هر چه بکشی، خودش اینجا نگه داشته می‌شود.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>یک نقاشی انتخاب کن تا برگردد.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>نقاشی‌های نگه‌داشته</translation>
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
        <translation>با ستاره‌های مهربانی که آسمان شب را روشن می‌کنند بشمار، جمع کن و کم کن!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>برای سنین ۴ تا ۸ سال</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>مکعب‌های رنگارنگ را روی هم بچین، اولین کلمه‌هایت را هجی کن و صدای هر حرف را بلند بشنو.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>برای سنین ۳ تا ۶ سال</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>پیانوی رنگین‌کمانی بزن، آهنگ‌های خودت را بساز و برای همه خانواده پخش کن.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>موشکت را از سیاره‌ای به سیاره دیگر ببر و چیزهای شگفت‌انگیزی درباره فضا یاد بگیر.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>برای سنین ۶ تا ۱۰ سال. پرواز!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>آسمان پرستاره شب</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>سرگرمی بیشتر از %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>همه را در %1 ببین</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>باشه</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>تصویر %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>قرمز</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>نارنجی</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>زرد</translation>
    </message>
    <message>
        <source>green</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>فیروزه‌ای</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>آبی</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>بنفش</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>کم‌رنگ</translation>
    </message>
    <message>
        <source>light</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>زنده</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>پررنگ</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>تیره</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>سیر</translation>
    </message>
    <message>
        <source>white</source>
        <translation>سفید</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>خاکستری خیلی روشن</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>خاکستری روشن</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>خاکستری</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>خاکستری تیره</translation>
    </message>
    <message>
        <source>black</source>
        <translation>سیاه</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>رنگ‌های پایه</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>رنگ‌های دلخواه</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>رنگ دلخواه %1، سفید</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>رنگ‌های &amp;پایه:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>رنگ‌های &amp;دلخواه:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>تصویر ناقص است: پرونده زودتر از موعد تمام می‌شود.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>تصویر خراب است (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>تصویر خیلی بزرگ است (%1 x %2 پیکسل).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>آغاز JPEG پیدا نشد</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>هیچ تصویری در آن نیست</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>طول بخش نادرست است</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>تصویر خراب است یا برای از کار انداختن برنامه ساخته شده: بیش از %1 پویش دارد.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>سرآیند نادرست است</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>طول تکه نادرست است</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>سرآیند در ابتدا نیست</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>داده‌های تصویر آن خراب است</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>تصویر خراب است یا برای از کار انداختن برنامه ساخته شده: داده‌های تصویر آن پس از باز شدن بسیار بیشتر از نیاز تصویر می‌شود.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>تصویر ناقص است: بخشی از داده‌های تصویر آن گم شده است.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>یک بلوک ناشناخته</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>یک نوع پرونده ناشناخته</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>خواندن متوقف شد.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>باز کردن پیش از خواندن تصویر متوقف شد.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>خواندن تصویر خیلی طول کشید (بیش از %1 ثانیه): شاید خراب باشد یا برای از کار انداختن برنامه ساخته شده باشد.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>این پرونده تصویری نیست که این برنامه بتواند بخواند: این برنامه تصویرهای PNG، JPEG، BMP و GIF را می‌خواند.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>پرونده خوانده نمی‌شود (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>تصویر خراب یا ناقص است (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» از قبل وجود دارد.
می‌خواهید جایگزینش کنید؟</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>تصویر ذخیره نشد.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>تصویر باز نشد.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>نامی بدون پسوند</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 از نوع تصویرهایی نیست که این برنامه می‌نویسد. تصویرها به صورت PNG (.png)، JPEG (.jpg) یا BMP (.bmp) ذخیره می‌شوند: نام را با یکی از این‌ها تمام کنید.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>تصویری برای ذخیره کردن نیست.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» یک پوشه است.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>پوشه «%1» وجود ندارد.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>نوشتن «%1» ناموفق بود: %2. هیچ چیزی روی دیسک تغییر نکرد.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>پوشه خانگی‌ای برای نگه داشتن آن‌ها نیست (HOME تنظیم نشده است)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>پوشه خانگی‌ای برای نگه داشتن آن‌ها نیست (HOME برابر «%1» است، نه یک مسیر کامل)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>پوشه %1 ساخته نمی‌شود</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>هیچ نام آزادی پیدا نشد</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>پرونده نوشته نشد</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>در پوشه %1 نمی‌شود نوشت (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>تصویر نوشته نشد (فشرده نشد)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>تصویر نوشته نشد (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>یک تصویر کامل نیست</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>پرونده خالی است</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>اینجا فقط پوشه‌های تصویر را می‌شود به کار برد.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>لطفاً برای پرونده یک نام بنویسید.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>نام نمی‌تواند %1 داشته باشد. لطفاً از حروف و عددها استفاده کنید.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>نام نمی‌تواند / یا \\ داشته باشد. لطفاً فقط نام را بنویسید و پوشه را از فهرست انتخاب کنید.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>نام نمی‌تواند فقط نقطه و فاصله باشد. لطفاً از حروف و عددها استفاده کنید.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>باز کردن تصویر</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>ذخیره تصویر</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>تصویرها (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>همه پرونده‌ها (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>تصویر PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>تصویر JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>تصویر BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>پرونده بزرگ‌تر از آن است که این برنامه بتواند آن را به صورت تصویر نشان دهد (بیش از %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>پرونده‌ای به نام «%1» نیست.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» یک پیوند است، نه تصویر.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» پرونده نیست، بلکه یک دستگاه یا لوله است که هرگز تصویری در آن نیست.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>در حال باز کردن «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>در حال باز کردن تصویر</translation>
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
        <translation>از یک بزرگ‌تر بپرس</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 یک بزرگ‌تر لازم است.
این را حساب کنید، پاسخ را بنویسید و سپس «باشه» را بزنید:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>پاسخ</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>پاسخ درست نیست. این هم یک سؤال تازه.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 ضرب در %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>برای بیرون رفتن از برنامه</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>بیرون رفتن از برنامه در این رایانه خاموش است.
تنظیم‌شده توسط مدیر سیستم شما.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>بیرون رفتن از برنامه در این رایانه خاموش است.
یک بزرگ‌تر می‌تواند این را در ویرایش &gt; ترجیحات… تغییر دهد.</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>برای تغییر ترجیحات</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>با این حد، کتاب نقاشی نقاشی‌های کمتری نگه می‌دارد: %n نقاشی قدیمی‌تر برای همیشه پاک می‌شود. پاک شوند؟</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>برای پاک کردن نقاشی‌ها از کتاب نقاشی</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>نقاشی بعدی را %n ثانیه دیگر می‌شود چاپ کرد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>برخی تنظیمات خوانده نشدند و کنار گذاشته شدند: ویرایش &gt; ترجیحات… می‌گوید کدام‌ها.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>قلم‌مو پایین</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>قلم‌مو بالا</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>باز کردن تصویر…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>ذخیره تصویر…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>کتاب نقاشی…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>بیرون رفتن</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>برگرداندن</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>دوباره انجام دادن</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>ترجیحات…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>درباره این برنامه</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>گفتن نام ابزارها</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>برگرداندن %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>دوباره انجام دادن %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>صداها</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>زمینه: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>نقاشی را با این رنگ پاک می‌کند</translation>
    </message>
    <message>
        <source>white</source>
        <translation>سفید</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>صورتی روشن</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>هلویی روشن</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>زرد روشن</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>سبز روشن</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>فیروزه‌ای روشن</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>آبی روشن</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>ارغوانی روشن</translation>
    </message>
    <message>
        <source>red</source>
        <translation>قرمز</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>نارنجی</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>زرد</translation>
    </message>
    <message>
        <source>green</source>
        <translation>سبز</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>سرمه‌ای</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>بنفش</translation>
    </message>
    <message>
        <source>black</source>
        <translation>سیاه</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>حباب‌ها</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>هر جا بکشی حباب می‌کشد</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>مکعب‌ها</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>هر جا بکشی مکعب می‌کشد</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>خط‌های کلفت</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>هر جا بکشی دسته‌ای خط کلفت می‌کشد</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>خط‌های نازک</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>هر جا بکشی دسته‌ای خط نازک می‌کشد</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>مثلث‌ها</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>هر جا بکشی مثلث می‌کشد</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>اسپری</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>هر جا بکشی نقطه می‌پاشد</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>حلقه‌های رنگین‌کمان</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>هر جا بکشی حلقه رنگین‌کمانی می‌کشد</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>پاک‌کن</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>هر جا بکشی پاک می‌کند</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>رنگ قلم…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>یک رنگ انتخاب می‌کند، بعد با قلم می‌کشد</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>دایره‌ها</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>هر جا بکشی دایره می‌کشد</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>مهر خندان</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>هر جا کلیک کنی صورتک خندان می‌زند</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>مهر ستاره</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>هر جا کلیک کنی ستاره می‌زند</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>مهر قلب</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>هر جا کلیک کنی قلب می‌زند</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>همه نقاشی را پاک می‌کند</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>چیزی را که می‌کشی بزرگ‌تر یا کوچک‌تر می‌کند</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>برنامه را می‌بندد</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ابزارها</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>صفحه نقاشی</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>اندازه= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>یک رنگ انتخاب کن…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>کلیدهای جهت‌نما علامت + را جابه‌جا می‌کنند، Shift و یک جهت‌نما یک پیکسل؛ فاصله قلم‌مو را پایین می‌گذارد و دوباره بالا می‌برد.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>پاک کردن</translation>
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
        <translation>&amp;تماشا</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>نقاشی انتخاب‌شده را ببین که دوباره کشیده می‌شود، همان‌طور که کشیده شده بود</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>تنظیم‌شده توسط مدیر سیستم شما</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>حباب‌ها</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>مکعب‌ها</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>خط‌های کلفت</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>خط‌های نازک</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>مثلث‌ها</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>دایره‌ها</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>اسپری</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>حلقه‌های رنگین‌کمان</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>پاک‌کن</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>مهر خندان</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>مهر ستاره</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>مهر قلب</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>تنظیم‌شده توسط مدیر سیستم شما، اما مقدار خوانده نشد: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>فقط همین اجرا</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>انتخاب شما</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>انتخاب شما؛ مقدار دیگری خوانده نشد: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>تنظیم‌شده برای این رایانه</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>تنظیم‌شده برای این رایانه؛ انتخاب شما خوانده نشد: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>پیش‌فرض؛ مقدار تنظیم‌شده خوانده نشد: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>ترجیحات</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>تغییرها بی‌درنگ اعمال می‌شوند و برای دفعه بعد نگه داشته می‌شوند.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>برخی تنظیمات خوانده نشدند و کنار گذاشته شده‌اند:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>بیرون رفتن از برنامه</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>خروج، پرونده &gt; بیرون رفتن و دکمه بستن:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>فوراً بیرون برود</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>اول از یک بزرگ‌تر بپرسد</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>بیرون نرود</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>اجازه دهید پیوند پنجره «درباره» مرورگر وب را باز کند (فقط وقتی بیرون رفتن مجاز است)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>چاپ و پرونده‌ها</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>اجازه چاپ</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>اجازه ذخیره و باز کردن پرونده‌های تصویر</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>ثانیه‌های میان دو چاپ:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>ثانیه‌های میان دو چاپ</translation>
    </message>
    <message>
        <source> s</source>
        <translation> ثانیه</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>پوشه تصویرهای ذخیره‌شده:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>پوشه تصویرهای ذخیره‌شده</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>تصاویر، پوشه معمول</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>انتخاب پوشه تصویرهای ذخیره‌شده</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>استفاده از پوشه معمول برای تصویرهای ذخیره‌شده</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>پوشه پویانمایی‌های ذخیره‌شده:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>پوشه پویانمایی‌های ذخیره‌شده</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>پوشه تصویرهای ذخیره‌شده</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>انتخاب پوشه پویانمایی‌های ذخیره‌شده</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>استفاده از پوشه تصویرهای ذخیره‌شده برای پویانمایی‌ها هم</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>اجازه دهید پنجره‌های پرونده بیرون از این پوشه‌ها بروند</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>صفحه نمایش</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>پر کردن همه صفحه، بدون نوار عنوان</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>در حالت تمام‌صفحه، نگذارید کلیدهای خود میزکار از آن بیرون ببرند</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>نقاشی‌هایی که خودکار نگه داشته می‌شوند</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>هر نقاشی را خودکار نگه دار</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>بیشترین تعداد نقاشی در کتاب نقاشی:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>بیشترین تعداد نقاشی در کتاب نقاشی</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>بیشترین فضا برای کتاب نقاشی:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>بیشترین فضا برای کتاب نقاشی</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>در شروع</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>اندازه:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>اندازه در شروع</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>قلم‌مو:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>قلم‌مو در شروع</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>زبان و گفتار</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>زبان میزکار</translation>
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
        <translation>زبان تازه از اجرای بعدی نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>نام ابزارها را بلند بگو (راهنما &gt; گفتن نام ابزارها)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>انتخاب…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>پوشه معمول</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>پخش صدای ابزارها (راهنما &gt; صداها)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>راه‌های دیگر نقاشی</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>کلیک‌های چسبان: یک کلیک قلم‌مو را پایین می‌گذارد، کلیک بعدی آن را بالا می‌برد</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>قلم تبلت با فشار آرام نازک‌تر می‌کشد</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>یک کلید: کنترل‌ها یکی پس از دیگری روشن می‌شوند؛ فاصله یا Enter انتخاب می‌کند</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 ثانیه</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>مدت روشن ماندن هر کنترل:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>مدت روشن ماندن هر کنترل</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>روی صفحه نقاشی (با Tab یا F6 به آن برسید) کلیدهای جهت‌نما یک علامت + را جابه‌جا می‌کنند و فاصله قلم‌مو را پایین می‌گذارد و بالا می‌برد.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>کنترل‌های بزرگ‌تر:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>کنترل‌های بزرگ‌تر</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>چاپ در این رایانه در دسترس نیست.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>چاپگر باز نشد.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>تصویر برای چاپگر آماده نشد.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>چاپگر پیش‌فرضی نیست. یکی را در تنظیمات چاپگر سیستم انتخاب کنید و دوباره امتحان کنید.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>چاپگر «%1» متوقف است یا خطایی گزارش می‌کند.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>جایی برای آماده کردن تصویر برای چاپ نیست.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>چاپگر تصویر را نپذیرفت.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>این نقاشی چاپ شود؟</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>این نقاشی به چاپگر فرستاده شد.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>تصویر چاپ نشد.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>نقاشی شاد و ساده برای کودکان</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>دستور، بومی به اندازه %1 × %2 پیکسل می‌خواهد که از بزرگ‌ترین صفحه‌ای که این برنامه پشتیبانی می‌کند (%3 × %4) بزرگ‌تر است</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>دستور، اندازه %1 را می‌خواهد؛ این برنامه اندازه‌های %2 تا %3 را می‌کشد</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>دستور برای یک نقاشی خیلی بلند است</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>دستور خراب است (یک تصویر درون آن خوانده نمی‌شود)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>این دستور یک نقاشی نیست</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>دستور ناتمام بریده شده است</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>دستور با نسخه تازه‌تری از این برنامه ساخته شده است (قالب %1؛ این نسخه قالب %2 را می‌خواند)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>دستور در قالب قدیمی (%1) است که این نسخه دیگر نمی‌خواند</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>دستور خراب است (سرآیند آن معنی ندارد)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>دستور خراب است (در پرونده بیشتر از آنچه می‌گوید هست)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>دستور خراب است (چک‌سام آن جور درنمی‌آید)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>دستور خراب است (یک رویداد معنی ندارد)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>دستور خراب است (در آن بیشتر از آنچه می‌گوید هست)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>دستور خراب است (به تصویری اشاره می‌کند که در آن نیست)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>دستور آن گم شده است</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>دستور برای یک نقاشی خیلی بزرگ است</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>دستور آن یک پرونده معمولی نیست</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>دستور آن مال نقاشی قبلی است</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>ذخیره پویانمایی</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>تصویر متحرک (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>این نقاشی را نمی‌شود دوباره تماشا کرد: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>دوباره تماشا کن</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>نقاشی، دوباره کشیده می‌شود</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>نقاشی تا کجا پیش رفته است</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;مکث</translation>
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
        <translation>&amp;ذخیره پویانمایی…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;بستن</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;دوباره</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>ادا&amp;مه</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>نقاشی %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>تصویر متحرک ذخیره نشد: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>در حال ساختن تصویر متحرک…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>با همان سرعتی که کشیده شد</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln برابر سریع‌تر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>خوانده نمی‌شود: یک پوشه است، نه پرونده تنظیمات؛ تنظیمات آن کنار گذاشته شد</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>خوانده نمی‌شود: یک لوله یا دستگاه است، نه پرونده معمولی؛ تنظیمات آن کنار گذاشته شد</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>خوانده نمی‌شود: با بیش از %1 MB برای پرونده تنظیمات خیلی بزرگ است؛ تنظیمات آن کنار گذاشته شد</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>خوانده نمی‌شود: پیوندی به پرونده‌ای است که وجود ندارد؛ تنظیمات آن کنار گذاشته شد</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>خوانده نمی‌شود (%1)؛ تنظیمات آن کنار گذاشته شد</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>قفل کردن «%1» ممکن نیست: چنین کلیدی نیست</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>کلید ناشناخته «%1» کنار گذاشته شد</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 بیش از یک بار تنظیم شده است</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>مقدار بلندتر از %1 نویسه است</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2؛ کنار گذاشته شد</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>و %n مورد دیگر مانند این‌ها</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» یکی از %2 نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» نه true است نه false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» عدد صحیحی از %2 تا %3 نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» یک مسیر کامل نیست</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>پوشه «%1» وجود ندارد</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>در پوشه «%1» نمی‌شود نوشت</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» کد زبانی مانند de یا pt_BR نیست</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>نوع کلید ناشناخته</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>کلید ناشناخته</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>خط فرمان: %1: %2؛ کنار گذاشته شد</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>تنظیمی به نام «%1» وجود ندارد.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>تنظیم‌شده توسط مدیر سیستم شما</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>پوشه خانگی‌ای برای نگه داشتن تنظیمات نیست.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>تنظیمات در %1 نوشته نشد: یک پرونده تنظیمات معمولی نیست. تغییر تا پایان برنامه برقرار می‌ماند.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>تنظیمات در %1 نوشته نشد.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>برای هر ابزار هنگام کشیدن صدایی پخش می‌کند</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>در دسترس نیست: برنامه بدون صداهایش نصب شده است</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>در دسترس نیست: هیچ دستگاه صوتی برای پخش وجود ندارد</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>در دسترس نیست: هیچ موتور گفتاری نصب نیست</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>در دسترس نیست: سرویس گفتار راه نیفتاد</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>در دسترس نیست: دستگاه صوتی‌ای برای گفتن نیست</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>وقتی نشانگر روی ابزاری می‌ایستد، نام آن را بلند می‌گوید</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>هیچ صدایی برای %1 نصب نیست: نام‌ها با صدایی که هست خوانده می‌شوند</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>در دسترس نیست: سرویس گفتار هیچ صدای نصب‌شده‌ای ندارد</translation>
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
        <translation>حباب‌ها</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>مکعب‌ها</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>خط‌های کلفت</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>خط‌های نازک</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>مثلث‌ها</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>دایره‌ها</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>اسپری</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>حلقه‌های رنگین‌کمان</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>پاک‌کن</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>مهر خندان</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>مهر ستاره</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>مهر قلب</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>نقاشی کردن</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>رنگ زمینه</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>باز کردن تصویر</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>نقاشی از کتاب</translation>
    </message>
</context>
</TS>
