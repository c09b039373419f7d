<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>О програму QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>од тима %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>© 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw се бесплатно користи код куће и у школи. Можете га копирати и делити са породицом, пријатељима и друговима из разреда, све док остаје потпун и непромењен и док нико не наплаћује за њега. Долази без икакве гаранције.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Још сјајних образовних програма потражите на:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>отвара веб-страницу аутора</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Верзија %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>адреса веб-странице аутора</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Повезивање са веб-страницом није успело.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>покретне слике овде не могу да се праве (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>библиотека за покретне слике не одговара овом програму</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>покретна слика није могла да се започне</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>један кадар не одговара покретној слици</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>кадар није могао да се дода (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>покретна слика није могла да се заврши</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Албум цртежа</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Цртежи не могу да се чувају на овом рачунару: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Још нема цртежа. Све што нацрташ чува се овде само од себе.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Изабери цртеж да га вратиш.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Сачувани цртежи</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(оштећен: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Броји, сабирај и одузимај са добрим звездицама које пале ноћно небо!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>За узраст од 4 до 8 година</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Слажи шарене коцке, пиши прве речи и чуј сваки глас наглас.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>За узраст од 3 до 6 година</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Свирај на дугином клавиру, смишљај своје песмице и пусти их целој породици.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Лети ракетом од планете до планете и сазнај чудесне ствари о свемиру.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>За узраст од 6 до 10 година. Полећемо!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Звездано ноћно небо</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Још забаве од %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Погледај их све на %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Слика: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>црвена</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>наранџаста</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жута</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>тиркизна</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>плава</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>љубичаста</translation>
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
        <translation>јарко</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>засићено </translation>
    </message>
    <message>
        <source>dark</source>
        <translation>тамно</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>дубоко </translation>
    </message>
    <message>
        <source>white</source>
        <translation>бела</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>веома светлосива</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>светлосива</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>сива</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>тамносива</translation>
    </message>
    <message>
        <source>black</source>
        <translation>црна</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Основне боје</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Прилагођене боје</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>прилагођена боја %1, бела</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Основне боје:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Прилагођене боје:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Цртеж није потпун: датотека се завршава прерано.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Цртеж је оштећен (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Цртеж је превелик (%1 x %2 пиксела).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>нема почетка JPEG-а</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>у њој нема слике</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>погрешна дужина сегмента</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Цртеж је оштећен или направљен тако да заустави програм: има више од %1 пролаза.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>погрешно заглавље</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>погрешна дужина блока</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>заглавље није прво</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>подаци слике су оштећени</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Цртеж је оштећен или направљен тако да заустави програм: подаци слике се распакују у много више него што је цртежу потребно.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Цртеж није потпун: део података слике недостаје.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>непознат блок</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>непозната врста датотеке</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Читање је заустављено.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Отварање је заустављено пре него што је цртеж прочитан.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Читање цртежа је трајало предуго (више од %1 секунди): можда је оштећен или направљен тако да заустави програм.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Ова датотека није слика коју овај програм може да прочита: он чита слике PNG, JPEG, BMP и GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Датотека не може да се прочита (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Цртеж је оштећен или непотпун (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ већ постоји.
Да ли желите да је замените?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Цртеж није могао да се сачува.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Цртеж није могао да се отвори.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Име без наставка</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 није врста слике коју овај програм записује. Цртежи се чувају као PNG (.png), JPEG (.jpg) или BMP (.bmp): завршите име једним од ових наставака.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Нема цртежа за чување.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ је фасцикла.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Фасцикла „%1“ не постоји.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Уписивање „%1“ није успело: %2. На диску ништа није промењено.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>нема личне фасцикле у којој би се чували (HOME није подешен)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>нема личне фасцикле у којој би се чували (HOME је „%1“, а то није пуна путања)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>фасцикла %1 не може да се направи</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>није нађено слободно име</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>датотека није могла да се упише</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>у фасциклу %1 не може да се уписује (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>цртеж није могао да се упише (није могао да се сажме)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>цртеж није могао да се упише (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>то није цела слика</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>датотека је празна</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Овде могу да се користе само фасцикле за цртеже.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Упишите име датотеке.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Име не сме да садржи %1. Користите слова и бројеве.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Име не сме да садржи / или \. Упишите само име, а фасциклу изаберите на списку.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Име не сме да се састоји само од тачака и размака. Користите слова и бројеве.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Отвори цртеж</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Сачувај цртеж</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Слике (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Слика PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Слика JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Слика BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Датотека је превелика да би била слика коју овај програм може да прикаже (више од %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Нема датотеке „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ је веза, а не слика.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ није датотека него уређај или цев, у којима никад нема слике.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Отварам „%1“…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Отварање цртежа</translation>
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
        <translation>Питај одраслу особу</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Потребна је одрасла особа %1.
Израчунајте, упишите одговор и притисните „У реду“:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Одговор</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>То није тачан одговор. Ево новог питања.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 пута %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>да би се изашло из програма</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Излазак из програма је искључен на овом рачунару.
Подесио администратор.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Излазак из програма је искључен на овом рачунару.
Одрасла особа то може да промени у Уреди &gt; Подешавања…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>да би се променила подешавања</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Са овим ограничењем албум цртежа чува мање цртежа: %n најстарији цртеж биће трајно уклоњен. Да га уклоним?</numerusform>
            <numerusform>Са овим ограничењем албум цртежа чува мање цртежа: %n најстарија цртежа биће трајно уклоњена. Да их уклоним?</numerusform>
            <numerusform>Са овим ограничењем албум цртежа чува мање цртежа: %n најстаријих цртежа биће трајно уклоњено. Да их уклоним?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>да би се уклонили цртежи из албума цртежа</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Следећи цртеж може да се одштампа за %n секунду.</numerusform>
            <numerusform>Следећи цртеж може да се одштампа за %n секунде.</numerusform>
            <numerusform>Следећи цртеж може да се одштампа за %n секунди.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Нека подешавања нису могла да се прочитају и изостављена су: која, пише у Уреди &gt; Подешавања…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Четкица спуштена</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Четкица подигнута</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Отвори цртеж…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Сачувај цртеж…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Албум цртежа…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Штампај</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изађи</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Подешавања…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>О програму</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Изговарај називе алата</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Опозови: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Понови: %1</translation>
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
        <translation>Позадина: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>прекрива цео цртеж овом бојом</translation>
    </message>
    <message>
        <source>white</source>
        <translation>бела</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>светлоружичаста</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>светлобрескваста</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>светложута</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>светлозелена</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>светлотиркизна</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>светлоплава</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>светлоцикламена</translation>
    </message>
    <message>
        <source>red</source>
        <translation>црвена</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>наранџаста</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жута</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелена</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>тамноплава</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>љубичаста</translation>
    </message>
    <message>
        <source>black</source>
        <translation>црна</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Мехурићи</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>црта мехуриће где повлачиш</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Коцке</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>црта коцке где повлачиш</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Дебеле линије</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>црта снопове дебелих линија где повлачиш</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Танке линије</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>црта снопове танких линија где повлачиш</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Троуглови</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>црта троуглове где повлачиш</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Спреј</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>прска тачкице где повлачиш</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Дугини кругови</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>црта дугине кругове где повлачиш</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумица</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>брише где повлачиш</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Боја оловке…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>бира боју, па црта оловком</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обручи</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>црта обруче где повлачиш</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Печат смешко</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>ставља смешке где кликнеш</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Печат звезда</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>ставља звезде где кликнеш</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Печат срце</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>ставља срца где кликнеш</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>брише цео цртеж</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>прави оно што црташ већим или мањим</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ИЗЛАЗ</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>затвара програм</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Алати</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Папир за цртање</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Величина= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Изабери боју…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Стрелице померају крстић, Shift и стрелица за један пиксел; размак спушта четкицу на папир и поново је подиже.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Бриши</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ИЗЛАЗ</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Гледај</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Погледај како се изабрани цртеж поново црта, баш као што је цртан</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Подесио администратор</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Оловка</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Мехурићи</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Коцке</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Дебеле линије</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Танке линије</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Троуглови</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обручи</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Спреј</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Дугини кругови</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумица</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Печат смешко</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Печат звезда</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Печат срце</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Подесио администратор, али вредност није могла да се прочита: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Само овог пута</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Ваш избор</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Ваш избор; друга вредност није могла да се прочита: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Подешено за овај рачунар</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Подешено за овај рачунар; ваш избор није могао да се прочита: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Подразумевано; подешена вредност није могла да се прочита: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Промене делују одмах и чувају се за следећи пут.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Нека подешавања нису могла да се прочитају и изостављена су:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Излазак из програма</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ИЗЛАЗ, Датотека &gt; Изађи и дугме за затварање:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Изађи одмах</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Прво питај одраслу особу</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Не излази</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Дозволи да веза у прозору „О програму“ отвори веб-прегледач (само док је излазак дозвољен)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Штампање и датотеке</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Дозволи штампање</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Дозволи чување и отварање датотека са цртежима</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Секунди између два штампања:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Секунди између два штампања</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Фасцикла за сачуване цртеже:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Фасцикла за сачуване цртеже</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Слике, уобичајена фасцикла</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Изаберите фасциклу за сачуване цртеже</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Користи уобичајену фасциклу за сачуване цртеже</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Фасцикла за сачуване анимације:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Фасцикла за сачуване анимације</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Фасцикла за сачуване цртеже</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Изаберите фасциклу за сачуване анимације</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Користи фасциклу за сачуване цртеже и за анимације</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Дозволи прозорима за датотеке да излазе из ових фасцикли</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Попуни цео екран, без насловне траке</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>На целом екрану спречи тастере радне површине да изађу из њега</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Цртежи који се чувају сами</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Аутоматски чувај сваки цртеж</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Цртежа у албуму, највише:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Цртежа у албуму, највише</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Простор за албум, највише:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Простор за албум, највише</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>При покретању</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Величина:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Величина при покретању</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Четкица:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Четкица при покретању</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Језик и говор</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Језик радне површине</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Језик:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Нови језик се приказује од следећег покретања.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Изговарај називе алата наглас (Помоћ &gt; Изговарај називе алата)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Изабери…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Уобичајена фасцикла</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Пуштај звуке алата (Помоћ &gt; Звуци)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Други начини цртања</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Лепљиви кликови: један клик спушта четкицу, следећи је подиже</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Оловка за таблет црта тање када се лагано притисне</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Један прекидач: контроле се осветљавају једна за другом; размак или Enter бира</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Свака контрола осветљена:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Свака контрола осветљена</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>На папиру за цртање (до њега се стиже тастером Tab или F6) стрелице померају крстић, а размак спушта и подиже четкицу.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Веће контроле:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Веће контроле</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Штампање није доступно на овом рачунару.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Штампач није могао да се отвори.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Цртеж није могао да се припреми за штампач.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Нема подразумеваног штампача. Изаберите га у системским подешавањима штампача и покушајте поново.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Штампач „%1“ је заустављен или јавља грешку.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Нема места да се цртеж припреми за штампање.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Штампач није прихватио цртеж.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Да одштампам овај цртеж?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Цртеж је послат штампачу.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Цртеж није могао да се одштампа.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Шарено и једноставно цртање за децу</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>запис тражи платно од %1 × %2 пиксела, веће од највећег екрана који овај програм подржава (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>запис тражи величину %1; овај програм црта величинама од %2 до %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>запис је предугачак да би припадао цртежу</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>запис је оштећен (слика у њему не може да се прочита)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>то није запис цртежа</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>запис је прекинут</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>запис је направила новија верзија овог програма (формат %1; ова чита формат %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>запис је у старом формату (%1) који ова верзија више не чита</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>запис је оштећен (његово заглавље нема смисла)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>запис је оштећен (у датотеци има више него што он каже)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>запис је оштећен (контролни збир се не поклапа)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>запис је оштећен (један догађај нема смисла)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>запис је оштећен (у њему има више него што каже)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>запис је оштећен (позива се на слику коју не садржи)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>његов запис недостаје</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>запис је превелик да би припадао цртежу</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>његов запис није обична датотека</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>његов запис припада ранијем цртежу</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Сачувај анимацију</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Покретна слика (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Овај цртеж не може поново да се гледа: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Гледај поново</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Цртеж, поново нацртан</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Докле је цртеж стигао</translation>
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
        <translation>&amp;Сачувај анимацију…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Затвори</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Опет</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Настави</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Цртеж %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Покретна слика није могла да се сачува: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Правим покретну слику…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Брзином којом је цртано</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln пут брже</numerusform>
            <numerusform>%Ln пута брже</numerusform>
            <numerusform>%Ln пута брже</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>не може да се прочита: то је фасцикла, а не датотека подешавања; њена подешавања су изостављена</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>не може да се прочита: то је цев или уређај, а не обична датотека; њена подешавања су изостављена</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>не може да се прочита: са више од %1 MB превелика је за датотеку подешавања; њена подешавања су изостављена</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>не може да се прочита: то је веза ка датотеци која не постоји; њена подешавања су изостављена</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>не може да се прочита (%1); њена подешавања су изостављена</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1“ не може да се закључа: такав кључ не постоји</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>непознати кључ „%1“ је изостављен</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 је подешен више пута</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>вредност је дужа од %1 знакова</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; изостављено</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>и још %n сличан проблем</numerusform>
            <numerusform>и још %n слична проблема</numerusform>
            <numerusform>и још %n сличних проблема</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ није једно од %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ није ни true ни false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ није цео број од %2 до %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ није пуна путања</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>фасцикла „%1“ не постоји</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>у фасциклу „%1“ не може да се уписује</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ није код језика као што су de или pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>непозната врста кључа</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>непознат кључ</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>командна линија: %1: %2; изостављено</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Нема подешавања под именом „%1“.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Подесио администратор</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Нема личне фасцикле у којој би се чувала подешавања.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Подешавања нису могла да се упишу у %1: то није обична датотека подешавања. Промена важи док се програм не затвори.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Подешавања нису могла да се упишу у %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Сваки алат пушта звук док црта</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Није доступно: програм је инсталиран без својих звукова</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Није доступно: нема звучног уређаја за пуштање</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Није доступно: није инсталиран синтетизатор говора</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Није доступно: услуга говора се није покренула</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Није доступно: нема звучног уређаја за говор</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Изговара назив алата наглас када показивач стане на њега</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Није инсталиран глас за језик %1: називе чита глас који постоји</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Није доступно: услуга говора нема инсталираних гласова</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Оловка</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Мехурићи</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Коцке</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Дебеле линије</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Танке линије</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Троуглови</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обручи</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Спреј</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Дугини кругови</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Гумица</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Печат смешко</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Печат звезда</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Печат срце</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Цртање</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Боја позадине</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Брисање</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Отварање цртежа</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Цртеж из албума</translation>
    </message>
</context>
</TS>
