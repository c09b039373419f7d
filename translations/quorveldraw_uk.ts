<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Про програму QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>від команди %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>© 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw можна безкоштовно використовувати вдома і в школі. Програму можна копіювати й ділитися нею з родиною, друзями та однокласниками, якщо вона залишається повною і незмінною і ніхто не бере за неї грошей. Програма надається без жодних гарантій.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Інші чудові навчальні програми шукайте тут:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>відкриває сайт автора</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>адреса сайту автора</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Не вдалося під&apos;єднатися до сайту.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>тут не можна зробити рухому картинку (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>бібліотека для рухомих картинок не підходить до цієї програми</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>не вдалося почати рухому картинку</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>кадр не підходить до рухомої картинки</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>не вдалося додати кадр (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>не вдалося завершити рухому картинку</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Альбом малюнків</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>На цьому комп&apos;ютері не можна зберігати малюнки: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Малюнків ще немає. Усе, що ти намалюєш, збережеться тут само.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Вибери малюнок, щоб повернути його.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Збережені малюнки</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(пошкоджено: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Лічи, додавай і віднімай разом із привітними зірочками, що запалюють нічне небо!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Для дітей від 4 до 8 років</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Складай яскраві кубики, пиши перші слова й слухай, як звучить кожна літера.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Для дітей від 3 до 6 років</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Грай на райдужному піаніно, складай власні пісеньки й грай їх для всієї родини.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Лети ракетою від планети до планети й дізнавайся дивовижне про космос.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Для дітей від 6 до 10 років. Поїхали!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Зоряне нічне небо</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Ще більше розваг від %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Усі програми: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Картинка: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>червоний</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>помаранчевий</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>блакитний</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синій</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фіолетовий</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>блідо-</translation>
    </message>
    <message>
        <source>light</source>
        <translation>світло-</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>яскраво-</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>насичено-</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>темно-</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>густо-</translation>
    </message>
    <message>
        <source>white</source>
        <translation>білий</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>дуже світлий сірий</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>світло-сірий</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>сірий</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>темно-сірий</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чорний</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Основні кольори</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Власні кольори</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>власний колір %1, білий</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Основні кольори:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Власні кольори:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Малюнок неповний: файл обривається зарано.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Малюнок пошкоджено (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Малюнок завеликий (%1 x %2 пікселів).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>немає початку JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>у ньому немає малюнка</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>неправильна довжина сегмента</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Малюнок пошкоджено або зроблено так, щоб зупинити програму: у ньому більше ніж %1 проходів.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>неправильний заголовок</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>неправильна довжина блока</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>заголовок іде не першим</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>дані зображення зіпсовано</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Малюнок пошкоджено або зроблено так, щоб зупинити програму: його дані розпаковуються в набагато більший обсяг, ніж потрібно малюнку.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Малюнок неповний: частини даних зображення бракує.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>невідомий блок</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>невідомий вид файлу</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Читання зупинено.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Відкриття зупинено до того, як малюнок було прочитано.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Читання малюнка тривало задовго (понад %1 секунд): можливо, його пошкоджено або зроблено так, щоб зупинити програму.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Цей файл — не малюнок, який може прочитати ця програма: вона читає малюнки PNG, JPEG, BMP і GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Не вдається прочитати файл (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Малюнок пошкоджено або він неповний (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» вже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Не вдалося зберегти малюнок.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Не вдалося відкрити малюнок.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Назва без розширення</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 — не той вид малюнка, який записує ця програма. Малюнки зберігаються як PNG (.png), JPEG (.jpg) або BMP (.bmp): закінчіть назву одним із цих розширень.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Немає малюнка, який можна зберегти.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» — це тека.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Теки «%1» не існує.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Не вдалося записати «%1»: %2. На диску нічого не змінено.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>немає домашньої теки, щоб їх зберігати (HOME не задано)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>немає домашньої теки, щоб їх зберігати (HOME дорівнює «%1», а це не повний шлях)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>не знайдено вільної назви</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>не вдалося записати файл</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>у теку %1 не можна записувати (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>не вдалося записати малюнок (його не вдалося стиснути)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>не вдалося записати малюнок (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>це не цілий малюнок</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Тут можна використовувати лише теки для малюнків.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Будь ласка, введіть назву файлу.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>У назві не може бути %1. Будь ласка, використовуйте літери й цифри.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>У назві не може бути / або \. Будь ласка, введіть лише назву, а теку виберіть у списку.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Назва не може складатися лише з крапок і пробілів. Будь ласка, використовуйте літери й цифри.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Відкрити малюнок</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Зберегти малюнок</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Малюнки (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Малюнок PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Малюнок JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Малюнок BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Файл завеликий для малюнка, який може показати ця програма (понад %1 МБ).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Файлу «%1» немає.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» — це посилання, а не малюнок.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» — не файл, а пристрій або канал, у якому ніколи не буває малюнка.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Відкриваю «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Відкриття малюнка</translation>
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
        <translation>Поклич дорослого</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Тут потрібен дорослий, %1.
Розв&apos;яжіть приклад, введіть відповідь і натисніть OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Відповідь</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Це неправильна відповідь. Ось новий приклад.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 помножити на %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>щоб вийти з програми</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Вихід із програми на цьому комп&apos;ютері вимкнено.
Встановлено адміністратором.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Вихід із програми на цьому комп&apos;ютері вимкнено.
Дорослий може змінити це в меню Редагування &gt; Налаштування…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>щоб змінити налаштування</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>З таким обмеженням в альбомі малюнків залишиться менше малюнків: %n найстаріший малюнок буде видалено назавжди. Видалити?</numerusform>
            <numerusform>З таким обмеженням в альбомі малюнків залишиться менше малюнків: %n найстаріші малюнки буде видалено назавжди. Видалити їх?</numerusform>
            <numerusform>З таким обмеженням в альбомі малюнків залишиться менше малюнків: %n найстаріших малюнків буде видалено назавжди. Видалити їх?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>щоб видалити малюнки з альбому</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Наступний малюнок можна буде надрукувати через %n секунду.</numerusform>
            <numerusform>Наступний малюнок можна буде надрукувати через %n секунди.</numerusform>
            <numerusform>Наступний малюнок можна буде надрукувати через %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Деякі налаштування не вдалося прочитати, тому їх пропущено: які саме, показано в меню Редагування &gt; Налаштування…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Пензель опущено</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Пензель піднято</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Відкрити малюнок…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Зберегти малюнок…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Альбом малюнків…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Називати інструменти вголос</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Скасувати: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Повторити: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Звуки</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Тло: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>заливає весь малюнок цим кольором</translation>
    </message>
    <message>
        <source>white</source>
        <translation>біле</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>світло-рожеве</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>світло-персикове</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>світло-жовте</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>світло-зелене</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>світло-блакитне</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>світло-синє</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>світло-бузкове</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червоне</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>помаранчеве</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовте</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелене</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>темно-синє</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фіолетове</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чорне</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Бульбашки</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>малює бульбашки там, де ти водиш</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>малює кубики там, де ти водиш</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Товсті лінії</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>малює пучки товстих ліній там, де ти водиш</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Тонкі лінії</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>малює пучки тонких ліній там, де ти водиш</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Трикутники</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>малює трикутники там, де ти водиш</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Бризки</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>розбризкує цятки там, де ти водиш</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Райдужні кільця</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>малює райдужні кільця там, де ти водиш</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>стирає там, де ти водиш</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Колір олівця…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>вибирає колір, потім малює олівцем</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обручі</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>малює обручі там, де ти водиш</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Штамп-усмішка</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>ставить усмішки там, де ти натискаєш</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Штамп-зірочка</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>ставить зірочки там, де ти натискаєш</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Штамп-сердечко</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>ставить сердечка там, де ти натискаєш</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>стирає весь малюнок</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>робить те, що ти малюєш, більшим або меншим</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ВИХІД</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>закриває програму</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Аркуш для малювання</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Розмір= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Вибери колір…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Стрілки рухають хрестик, Shift і стрілка — на один піксель; пробіл опускає пензель на аркуш і знову його піднімає.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ВИХІД</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Дивитися</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Подивитися, як вибраний малюнок малюється знову, так, як його малювали</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Встановлено адміністратором</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Олівець</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Бульбашки</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Товсті лінії</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Тонкі лінії</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Трикутники</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обручі</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Бризки</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Райдужні кільця</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Штамп-усмішка</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Штамп-зірочка</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Штамп-сердечко</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Встановлено адміністратором, але значення не вдалося прочитати: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Лише цього разу</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Ваш вибір</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Ваш вибір; інше значення не вдалося прочитати: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Встановлено для цього комп&apos;ютера</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Встановлено для цього комп&apos;ютера; ваш вибір не вдалося прочитати: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Типово; задане значення не вдалося прочитати: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Зміни діють одразу й зберігаються на наступний раз.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Деякі налаштування не вдалося прочитати, тому їх пропущено:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Вихід із програми</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ВИХІД, Файл &gt; Вихід і кнопка закриття вікна:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Виходити одразу</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Спершу спитати дорослого</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Не виходити</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Дозволити посиланню у вікні «Про програму» відкривати браузер (лише коли вихід дозволено)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Друк і файли</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Дозволити друк</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Дозволити зберігати й відкривати файли малюнків</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Секунд між двома друками:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Секунд між двома друками</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Тека для збережених малюнків:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Тека для збережених малюнків</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Зображення, звичайна тека</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Вибрати теку для збережених малюнків</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Використовувати звичайну теку для збережених малюнків</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Тека для збережених анімацій:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Тека для збережених анімацій</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Тека для збережених малюнків</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Вибрати теку для збережених анімацій</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Використовувати теку для збережених малюнків і для анімацій</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Дозволити вікнам файлів виходити за межі цих тек</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>На весь екран, без рядка заголовка</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>У повноекранному режимі не давати клавішам робочого столу виходити з нього</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Малюнки, що зберігаються самі</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Зберігати кожен малюнок автоматично</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Малюнків в альбомі, не більше:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Малюнків в альбомі, не більше</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Місце для альбому, не більше:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Місце для альбому, не більше</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> МБ</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Під час запуску</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Розмір під час запуску</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Пензель:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Пензель під час запуску</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Мова і мовлення</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Мова робочого столу</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Нова мова з&apos;явиться після наступного запуску.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Називати інструменти вголос (Довідка &gt; Називати інструменти вголос)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Звичайна тека</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Відтворювати звуки інструментів (Довідка &gt; Звуки)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Інші способи малювати</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Липкі клацання: одне клацання опускає пензель, наступне його піднімає</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Перо планшета малює тонше, якщо натискати легко</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Один перемикач: елементи керування підсвічуються по черзі; пробіл або Enter вибирає</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Час підсвічування кожного елемента:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Час підсвічування кожного елемента</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>На аркуші для малювання (перейти до нього — Tab або F6) стрілки рухають хрестик, а пробіл опускає й піднімає пензель.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Більші елементи керування:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Більші елементи керування</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Друк на цьому комп&apos;ютері недоступний.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Не вдалося відкрити принтер.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Не вдалося підготувати малюнок для принтера.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Типовий принтер не вибрано. Виберіть його в системних налаштуваннях принтерів і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Принтер «%1» зупинено або він повідомляє про помилку.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Бракує місця, щоб підготувати малюнок до друку.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Принтер не прийняв малюнок.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Надрукувати цей малюнок?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Малюнок надіслано на принтер.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Не вдалося надрукувати малюнок.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Яскраве й просте малювання для дітей</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>запис вимагає полотна %1 × %2 пікселів, а це більше за найбільший екран, який підтримує програма (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>запис вимагає розміру %1, а програма малює розмірами від %2 до %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>запис задовгий для малюнка</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>запис пошкоджено (малюнок у ньому не читається)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>це не запис малюнка</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>запис обривається</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>запис зроблено новішою версією програми (формат %1; ця версія читає формат %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>запис у старому форматі (%1), який ця версія більше не читає</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>запис пошкоджено (його заголовок не має сенсу)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>запис пошкоджено (у файлі більше, ніж у ньому вказано)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>запис пошкоджено (контрольна сума не збігається)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>запис пошкоджено (одна з дій не має сенсу)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>запис пошкоджено (у ньому більше, ніж вказано)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>запис пошкоджено (він посилається на малюнок, якого в ньому немає)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>його запису немає</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>запис завеликий для малюнка</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>його запис — не звичайний файл</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>його запис належить до ранішого малюнка</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Зберегти анімацію</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Рухома картинка (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Цей малюнок не можна переглянути знову: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Подивитися знову</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Малюнок малюється знову</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Скільки малюнка вже готово</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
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
        <translation>&amp;Зберегти анімацію…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Ще раз</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Далі</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Малюнок %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Не вдалося зберегти рухому картинку: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Роблю рухому картинку…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>З тією швидкістю, з якою малювали</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>У %Ln раз швидше</numerusform>
            <numerusform>У %Ln рази швидше</numerusform>
            <numerusform>У %Ln разів швидше</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>не вдається прочитати: це тека, а не файл налаштувань; його налаштування пропущено</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>не вдається прочитати: це канал або пристрій, а не звичайний файл; його налаштування пропущено</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>не вдається прочитати: понад %1 МБ — забагато для файлу налаштувань; його налаштування пропущено</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>не вдається прочитати: це посилання на файл, якого немає; його налаштування пропущено</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>не вдається прочитати (%1); його налаштування пропущено</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>не можна заблокувати «%1»: такого ключа немає</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>невідомий ключ «%1» пропущено</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 задано більше одного разу</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>значення довше за %1 символів</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; пропущено</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>і ще %n така сама проблема</numerusform>
            <numerusform>і ще %n такі самі проблеми</numerusform>
            <numerusform>і ще %n таких самих проблем</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» — не одне зі значень %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» — ні true, ні false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» — не ціле число від %2 до %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» — не повний шлях</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>теки «%1» не існує</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>у теку «%1» не можна записувати</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» — не код мови, як-от de або pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>невідомий вид ключа</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>невідомий ключ</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>командний рядок: %1: %2; пропущено</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Налаштування з назвою «%1» немає.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Встановлено адміністратором</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Немає домашньої теки для зберігання налаштувань.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Не вдалося записати налаштування в %1: це не звичайний файл налаштувань. Зміна діє до закриття програми.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Не вдалося записати налаштування в %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Кожен інструмент звучить, коли малює</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Недоступно: програму встановлено без звуків</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Недоступно: немає звукового пристрою для відтворення</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Недоступно: не встановлено синтезатора мовлення</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Недоступно: служба мовлення не запустилася</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Недоступно: немає звукового пристрою, щоб говорити</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Називає інструмент уголос, коли на ньому зупиняється вказівник</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Голос для мови %1 не встановлено: назви читає той голос, який є</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Недоступно: у службі мовлення не встановлено жодного голосу</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Олівець</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Бульбашки</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Товсті лінії</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Тонкі лінії</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Трикутники</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обручі</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Бризки</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Райдужні кільця</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумка</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Штамп-усмішка</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Штамп-зірочка</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Штамп-сердечко</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Малювання</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Колір тла</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Відкриття малюнка</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Малюнок з альбому</translation>
    </message>
</context>
</TS>
