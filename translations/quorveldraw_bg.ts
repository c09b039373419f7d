<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>За QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>от екипа на %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>© 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw може да се използва безплатно у дома и в училище. Можете да го копирате и да го давате на семейство, приятели и съученици, стига да остане цял и непроменен и никой да не взема пари за него. Програмата се предоставя без каквато и да е гаранция.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Още чудесни образователни програми ще намерите на:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>отваря уебсайта на създателя</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>адресът на уебсайта на създателя</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Не може да се свърже с уебсайта.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>тук не могат да се правят движещи се картинки (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>библиотеката за движещи се картинки не пасва на тази програма</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>движещата се картинка не може да бъде започната</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>кадър не пасва на движещата се картинка</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>кадър не може да бъде добавен (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>движещата се картинка не може да бъде завършена</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Албум с рисунки</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Рисунките не могат да се пазят на този компютър: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Още няма рисунки. Всичко, което нарисуваш, се пази тук само.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Избери рисунка, за да я върнеш.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Пазени рисунки</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(повредена: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Брой, събирай и изваждай с весели звездички, които светят в нощното небе!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>За деца от 4 до 8 години</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Подреждай ярки кубчета, пиши първите си думи и чуй как звучи всяка буква.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>За деца от 3 до 6 години</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Свири на дъговото пиано, измисляй свои песнички и ги пускай на цялото семейство.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Лети с ракетата от планета на планета и научи удивителни неща за космоса.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>За деца от 6 до 10 години. Излитаме!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Звездно нощно небе</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Още забавления от %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Вижте всички на %1</translation>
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
        <translation>червен</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжев</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жълт</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелен</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>синьозелен</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>син</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>лилав</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>бледо</translation>
    </message>
    <message>
        <source>light</source>
        <translation>светло</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>ярко</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>наситено </translation>
    </message>
    <message>
        <source>dark</source>
        <translation>тъмно</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>много тъмно </translation>
    </message>
    <message>
        <source>white</source>
        <translation>бял</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>много светлосив</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>светлосив</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>сив</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>тъмносив</translation>
    </message>
    <message>
        <source>black</source>
        <translation>черен</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Основни цветове</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Избрани цветове</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>избран цвят %1, бял</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Основни цветове:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Избрани цветове:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Рисунката е непълна: файлът свършва твърде рано.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Рисунката е повредена (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Рисунката е твърде голяма (%1 x %2 пиксела).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>няма начало на JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>в него няма рисунка</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>грешна дължина на сегмент</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Рисунката е повредена или направена така, че да спре програмата: има повече от %1 прохода.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>грешна заглавна част</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>грешна дължина на блок</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>заглавната част не е първа</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>данните на изображението са повредени</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Рисунката е повредена или направена така, че да спре програмата: данните ѝ се разархивират до много повече, отколкото ѝ трябва.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Рисунката е непълна: част от данните на изображението липсват.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>непознат блок</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>непознат вид файл</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Четенето беше спряно.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Отварянето беше спряно, преди рисунката да бъде прочетена.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Четенето на рисунката отне твърде дълго (над %1 секунди): може да е повредена или направена така, че да спре програмата.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Този файл не е рисунка, която програмата може да прочете: тя чете рисунки PNG, JPEG, BMP и GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Файлът не може да бъде прочетен (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Рисунката е повредена или непълна (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ вече съществува.
Искате ли да го замените?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Рисунката не можа да бъде запазена.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Рисунката не можа да бъде отворена.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Име без разширение</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 не е вид рисунка, който програмата записва. Рисунките се запазват като PNG (.png), JPEG (.jpg) или BMP (.bmp): завършете името с едно от тях.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Няма рисунка за запазване.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ е папка.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Папката „%1“ не съществува.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Записът на „%1“ не успя: %2. Нищо на диска не е променено.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>няма домашна папка, в която да се пазят (HOME не е зададена)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>няма домашна папка, в която да се пазят (HOME е „%1“, а това не е пълен път)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>папката %1 не може да бъде създадена</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>не беше намерено свободно име</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>файлът не можа да бъде записан</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>в папката %1 не може да се записва (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>рисунката не можа да бъде записана (не можа да бъде компресирана)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>рисунката не можа да бъде записана (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>това не е цяла рисунка</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файлът е празен</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Тук могат да се използват само папките за рисунки.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Моля, въведете име на файла.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Името не може да съдържа %1. Моля, използвайте букви и цифри.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Името не може да съдържа / или \. Моля, въведете само име и изберете папката от списъка.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Името не може да се състои само от точки и интервали. Моля, използвайте букви и цифри.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Отваряне на рисунка</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Запазване на рисунка</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Рисунки (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Рисунка PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Рисунка JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Рисунка BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Файлът е твърде голям, за да е рисунка, която програмата може да покаже (повече от %1 МБ).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Няма файл „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ е връзка, а не рисунка.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ не е файл, а устройство или канал, в който никога няма рисунка.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Отваряне на „%1“…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Отваряне на рисунка</translation>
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
        <translation>Повикай възрастен</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Тук е нужен възрастен, %1.
Решете задачата, въведете отговора и натиснете OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Отговорът</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Това не е верният отговор. Ето нова задача.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 по %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>за да излезете от програмата</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Излизането от програмата е изключено на този компютър.
Зададено от администратора.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Излизането от програмата е изключено на този компютър.
Възрастен може да промени това в Редактиране &gt; Настройки…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>за да промените настройките</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>С това ограничение албумът с рисунки ще пази по-малко рисунки: %n най-стара рисунка ще бъде изтрита завинаги. Да се изтрие ли?</numerusform>
            <numerusform>С това ограничение албумът с рисунки ще пази по-малко рисунки: %n най-стари рисунки ще бъдат изтрити завинаги. Да се изтрият ли?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>за да изтриете рисунки от албума с рисунки</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Следващата рисунка може да се отпечата след %n секунда.</numerusform>
            <numerusform>Следващата рисунка може да се отпечата след %n секунди.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Някои настройки не можаха да бъдат прочетени и са пропуснати: кои, е показано в Редактиране &gt; Настройки…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Четката долу</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Четката горе</translation>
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
        <translation>Отвори рисунка…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Запази рисунка…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Албум с рисунки…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отмени</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повтори</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>За програмата</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Казвай имената на инструментите</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Отмени: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Повтори: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Звуци</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Фон: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>залива цялата рисунка с този цвят</translation>
    </message>
    <message>
        <source>white</source>
        <translation>бял</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>светлорозов</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>светлопрасковен</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>светложълт</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>светлозелен</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>светлосиньозелен</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>светлосин</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>светлолилав</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червен</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжев</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жълт</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелен</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>тъмносин</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>лилав</translation>
    </message>
    <message>
        <source>black</source>
        <translation>черен</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Мехурчета</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>рисува мехурчета, където движиш</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Кубчета</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>рисува кубчета, където движиш</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Дебели линии</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>рисува снопове дебели линии, където движиш</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Тънки линии</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>рисува снопове тънки линии, където движиш</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Триъгълници</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>рисува триъгълници, където движиш</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Спрей</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>пръска точици, където движиш</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Дъгови кръгове</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>рисува дъгови кръгове, където движиш</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гума</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>изтрива, където движиш</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Цвят на молива…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>избира цвят, после рисува с молива</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обръчи</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>рисува обръчи, където движиш</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Печат усмивка</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>слага усмивки, където щракнеш</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Печат звезда</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>слага звезди, където щракнеш</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Печат сърце</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>слага сърца, където щракнеш</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>изтрива цялата рисунка</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>прави това, което рисуваш, по-голямо или по-малко</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ИЗХОД</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>затваря програмата</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Лист за рисуване</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Размер= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Избери цвят…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Стрелките местят кръстчето, Shift и стрелка – с един пиксел; Интервал натиска четката и пак я вдига.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>КРАЙ</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Гледай</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Виж как избраната рисунка се рисува отново, както е била рисувана</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Зададено от администратора</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Молив</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Мехурчета</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Кубчета</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Дебели линии</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Тънки линии</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Триъгълници</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обръчи</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Спрей</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Дъгови кръгове</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гума</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Печат усмивка</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Печат звезда</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Печат сърце</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Зададено от администратора, но стойността не можа да бъде прочетена: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Само за това пускане</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Ваш избор</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Ваш избор; друга стойност не можа да бъде прочетена: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Зададено за този компютър</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Зададено за този компютър; вашият избор не можа да бъде прочетен: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>По подразбиране; зададената стойност не можа да бъде прочетена: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Промените важат веднага и се пазят за следващия път.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Някои настройки не можаха да бъдат прочетени и са пропуснати:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Излизане от програмата</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ИЗХОД, Файл &gt; Изход и бутонът за затваряне:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Излизане веднага</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Първо питай възрастен</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Без излизане</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Връзката в прозореца „За програмата“ да отваря уеб браузъра (само докато излизането е разрешено)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Печат и файлове</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Разреши печат</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Разреши запазване и отваряне на файлове с рисунки</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Секунди между два печата:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Секунди между два печата</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Папка за запазени рисунки:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Папка за запазени рисунки</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Изображения, обичайната папка</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Избор на папка за запазени рисунки</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Използвай обичайната папка за запазени рисунки</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Папка за запазени анимации:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Папка за запазени анимации</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Папката за запазени рисунки</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Избор на папка за запазени анимации</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Използвай папката за запазени рисунки и за анимациите</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Прозорците за файлове да могат да излизат извън тези папки</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Запълни целия екран, без заглавна лента</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>На цял екран клавишите на работния плот да не могат да излизат от него</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Рисунки, пазени автоматично</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Пази всяка рисунка автоматично</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Рисунки в албума, най-много:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Рисунки в албума, най-много</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Място за албума, най-много:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Място за албума, най-много</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> МБ</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>При стартиране</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Размер при стартиране</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Четка:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Четка при стартиране</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Език и говор</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Езикът на работния плот</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Език:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Новият език ще се появи при следващото стартиране.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Казвай имената на инструментите на глас (Помощ &gt; Казвай имената на инструментите)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Избери…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Обичайна папка</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Пускай звуците на инструментите (Помощ &gt; Звуци)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Други начини за рисуване</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Залепващи щраквания: едно щракване сваля четката, следващото я вдига</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Писалката на таблета рисува по-тънко при леко натискане</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Един бутон: елементите светват един след друг; Интервал или Enter избира</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Всеки елемент свети:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Всеки елемент свети</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>В листа за рисуване (Tab или F6, за да стигнете до него) стрелките местят кръстче, а Интервал сваля четката и я вдига.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>По-големи елементи:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>По-големи елементи</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Печатът не е наличен на този компютър.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Принтерът не можа да бъде отворен.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Рисунката не можа да бъде подготвена за принтера.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Няма принтер по подразбиране. Изберете такъв в системните настройки за принтери и опитайте отново.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Принтерът „%1“ е спрян или съобщава за грешка.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Няма място, за да се подготви рисунката за печат.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Принтерът не прие рисунката.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Да се отпечата ли тази рисунка?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Рисунката е изпратена към принтера.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Рисунката не можа да бъде отпечатана.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Ярко и просто рисуване за деца</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>записът иска платно от %1 × %2 пиксела, по-голямо от най-големия екран, който програмата поддържа (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>записът иска размер %1; програмата рисува с размери от %2 до %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>записът е твърде дълъг, за да е на рисунка</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>записът е повреден (рисунка в него не може да бъде прочетена)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>това не е запис на рисунка</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>записът е прекъснат</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>записът е направен от по-нова версия на програмата (формат %1; тази чете формат %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>записът е в стар формат (%1), който тази версия вече не чете</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>записът е повреден (заглавната му част няма смисъл)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>записът е повреден (във файла има повече, отколкото казва)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>записът е повреден (контролната сума не съвпада)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>записът е повреден (едно действие няма смисъл)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>записът е повреден (в него има повече, отколкото казва)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>записът е повреден (сочи към рисунка, която не съдържа)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>записът ѝ липсва</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>записът е твърде голям, за да е на рисунка</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>записът ѝ не е обикновен файл</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>записът ѝ е от по-ранна рисунка</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Запазване на анимация</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Движеща се картинка (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Тази рисунка не може да се гледа отново: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Гледай отново</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Рисунката, нарисувана отново</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Докъде е стигнала рисунката</translation>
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
        <translation>&amp;Запази анимацията…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>За&amp;твори</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Отново</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Продължи</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Рисунка %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Движещата се картинка не можа да бъде запазена: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Правя движещата се картинка…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Със скоростта, с която е рисувано</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln пъти по-бързо</numerusform>
            <numerusform>%Ln пъти по-бързо</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>не може да бъде прочетен: това е папка, а не файл с настройки; настройките му са пропуснати</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>не може да бъде прочетен: това е канал или устройство, а не обикновен файл; настройките му са пропуснати</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>не може да бъде прочетен: с над %1 МБ е твърде голям за файл с настройки; настройките му са пропуснати</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>не може да бъде прочетен: това е връзка към файл, който го няма; настройките му са пропуснати</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>не може да бъде прочетен (%1); настройките му са пропуснати</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1“ не може да бъде заключен: няма такъв ключ</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>непознатият ключ „%1“ е пропуснат</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 е зададен повече от веднъж</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>стойността е по-дълга от %1 знака</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; пропуснато</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>и още %n подобен проблем</numerusform>
            <numerusform>и още %n подобни проблема</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ не е сред %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ не е нито true, нито false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ не е цяло число от %2 до %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ не е пълен път</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>папката „%1“ не съществува</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>в папката „%1“ не може да се записва</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ не е езиков код като de или pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>непознат вид ключ</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>непознат ключ</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>команден ред: %1: %2; пропуснато</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Няма настройка с име „%1“.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Зададено от администратора</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Няма домашна папка, в която да се пазят настройките.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Настройките не можаха да бъдат записани в %1: това не е обикновен файл с настройки. Промяната важи, докато програмата работи.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Настройките не можаха да бъдат записани в %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Пуска звук за всеки инструмент, докато рисува</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Не е налично: програмата е инсталирана без звуците си</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Не е налично: няма звуково устройство, на което да се пуска</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Не е налично: не е инсталиран говорен синтезатор</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Не е налично: говорната услуга не стартира</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Не е налично: няма звуково устройство, с което да се говори</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Казва името на инструмента на глас, когато показалецът спре върху него</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Няма инсталиран глас за езика %1: имената се четат с гласа, който има</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Не е налично: говорната услуга няма инсталирани гласове</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Молив</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Мехурчета</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Кубчета</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Дебели линии</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Тънки линии</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Триъгълници</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обръчи</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Спрей</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Дъгови кръгове</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гума</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Печат усмивка</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Печат звезда</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Печат сърце</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисуване</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Цвят на фона</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчистване</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Отваряне на рисунка</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Рисунка от албума</translation>
    </message>
</context>
</TS>
