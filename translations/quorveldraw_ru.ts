<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>О программе QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>от команды %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>© 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw можно бесплатно использовать дома и в школе. Программу можно копировать и давать родным, друзьям и одноклассникам, если она остаётся полной и неизменной и никто не берёт за неё денег. Программа предоставляется без каких-либо гарантий.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Другие хорошие обучающие программы ищите здесь:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>открывает сайт создателя</translation>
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
        <translation>адрес сайта создателя</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Не удалось подключиться к сайту.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>здесь нельзя сделать движущуюся картинку (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>библиотека для движущихся картинок не подходит к этой программе</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>не удалось начать движущуюся картинку</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>кадр не подходит к движущейся картинке</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>не удалось добавить кадр (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>не удалось закончить движущуюся картинку</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Альбом рисунков</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>На этом компьютере нельзя хранить рисунки: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Рисунков пока нет. Всё, что ты нарисуешь, само сохранится здесь.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Выбери рисунок, чтобы вернуть его.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Сохранённые рисунки</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(повреждён: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Считай, складывай и вычитай с добрыми звёздочками, которые зажигают ночное небо!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Для детей от 4 до 8 лет</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Складывай яркие кубики, пиши первые слова и слушай, как звучит каждая буква.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Для детей от 3 до 6 лет</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Играй на радужном пианино, сочиняй свои песенки и играй их для всей семьи.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Лети на ракете от планеты к планете и узнавай удивительное о космосе.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Для детей от 6 до 10 лет. Поехали!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Звёздное ночное небо</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Ещё больше веселья от %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Все программы: %1</translation>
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
        <translation>красный</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>бледно-</translation>
    </message>
    <message>
        <source>light</source>
        <translation>светло-</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>ярко-</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>насыщенно-</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>тёмно-</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>густо-</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>очень светлый серый</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>светло-серый</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>тёмно-серый</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Основные цвета</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Дополнительные цвета</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>дополнительный цвет %1, белый</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Основные цвета:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Дополнительные цвета:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Рисунок неполный: файл обрывается слишком рано.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Рисунок повреждён (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Рисунок слишком большой (%1 x %2 пикселей).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>нет начала JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>в нём нет рисунка</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>неверная длина сегмента</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Рисунок повреждён или сделан так, чтобы остановить программу: в нём больше %1 проходов.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>неверный заголовок</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>неверная длина блока</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>заголовок идёт не первым</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>данные изображения испорчены</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Рисунок повреждён или сделан так, чтобы остановить программу: его данные распаковываются в гораздо больший объём, чем нужно рисунку.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Рисунок неполный: часть данных изображения отсутствует.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>неизвестный блок</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>неизвестный вид файла</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Чтение остановлено.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Открытие остановлено до того, как рисунок был прочитан.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Чтение рисунка заняло слишком много времени (больше %1 секунд): возможно, он повреждён или сделан так, чтобы остановить программу.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Этот файл — не рисунок, который может прочитать программа: она читает рисунки PNG, JPEG, BMP и GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Не удаётся прочитать файл (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Рисунок повреждён или неполный (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Не удалось сохранить рисунок.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Не удалось открыть рисунок.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Имя без расширения</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 — не тот вид рисунка, который записывает эта программа. Рисунки сохраняются как PNG (.png), JPEG (.jpg) или BMP (.bmp): закончите имя одним из этих расширений.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Нет рисунка для сохранения.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» — это папка.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Папки «%1» не существует.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Не удалось записать «%1»: %2. На диске ничего не изменилось.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>нет домашней папки, чтобы хранить их (HOME не задан)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>нет домашней папки, чтобы хранить их (HOME равен «%1», а это не полный путь)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>не найдено свободное имя</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>не удалось записать файл</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>в папку %1 нельзя записывать (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>не удалось записать рисунок (его не удалось сжать)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>не удалось записать рисунок (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>это не целый рисунок</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пустой</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Здесь можно использовать только папки для рисунков.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Пожалуйста, введите имя файла.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>В имени не может быть %1. Пожалуйста, используйте буквы и цифры.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>В имени не может быть / или \. Пожалуйста, введите только имя, а папку выберите в списке.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Имя не может состоять только из точек и пробелов. Пожалуйста, используйте буквы и цифры.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Открыть рисунок</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Сохранить рисунок</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Рисунки (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Рисунок PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Рисунок JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Рисунок BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Файл слишком большой для рисунка, который может показать эта программа (больше %1 МБ).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Файла «%1» нет.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» — это ссылка, а не рисунок.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» — не файл, а устройство или канал, в котором никогда не бывает рисунка.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Открываю «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Открытие рисунка</translation>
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
        <translation>Позови взрослого</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Здесь нужен взрослый, %1.
Решите пример, введите ответ и нажмите OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Это неверный ответ. Вот новый пример.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 умножить на %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>чтобы выйти из программы</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Выход из программы на этом компьютере отключён.
Установлено администратором.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Выход из программы на этом компьютере отключён.
Взрослый может изменить это в меню Правка &gt; Настройки…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>чтобы изменить настройки</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>С таким ограничением в альбоме рисунков останется меньше рисунков: %n самый старый рисунок будет удалён навсегда. Удалить?</numerusform>
            <numerusform>С таким ограничением в альбоме рисунков останется меньше рисунков: %n самых старых рисунка будут удалены навсегда. Удалить их?</numerusform>
            <numerusform>С таким ограничением в альбоме рисунков останется меньше рисунков: %n самых старых рисунков будут удалены навсегда. Удалить их?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>чтобы удалить рисунки из альбома</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Следующий рисунок можно будет напечатать через %n секунду.</numerusform>
            <numerusform>Следующий рисунок можно будет напечатать через %n секунды.</numerusform>
            <numerusform>Следующий рисунок можно будет напечатать через %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Некоторые настройки не удалось прочитать, и они пропущены: какие именно, показано в меню Правка &gt; Настройки…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Кисть опущена</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Кисть поднята</translation>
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
        <translation>Открыть рисунок…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Сохранить рисунок…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Альбом рисунков…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Называть инструменты вслух</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Повторить: %1</translation>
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
        <translation>Фон: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>заливает весь рисунок этим цветом</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>светло-розовый</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>светло-персиковый</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>светло-жёлтый</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>светло-зелёный</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>светло-голубой</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>светло-синий</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>светло-лиловый</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Пузыри</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>рисует пузыри там, где ты водишь</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>рисует кубики там, где ты водишь</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Толстые линии</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>рисует пучки толстых линий там, где ты водишь</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Тонкие линии</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>рисует пучки тонких линий там, где ты водишь</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Треугольники</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>рисует треугольники там, где ты водишь</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Брызги</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>разбрызгивает точки там, где ты водишь</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Радужные кольца</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>рисует радужные кольца там, где ты водишь</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>стирает там, где ты водишь</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Цвет карандаша…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>выбирает цвет, потом рисует карандашом</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обручи</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>рисует обручи там, где ты водишь</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Штамп-смайлик</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>ставит смайлики там, где ты нажимаешь</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Штамп-звёздочка</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>ставит звёздочки там, где ты нажимаешь</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Штамп-сердечко</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>ставит сердечки там, где ты нажимаешь</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>стирает весь рисунок</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>делает то, что ты рисуешь, больше или меньше</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ВЫХОД</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>закрывает программу</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Лист для рисования</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Размер= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Выбери цвет…</translation>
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
        <translation>Стрелки двигают крестик, Shift и стрелка — на один пиксель; пробел опускает кисть на лист и снова поднимает её.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Чисто</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ВЫХОД</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Смотреть</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Посмотреть, как выбранный рисунок рисуется снова, так же, как его рисовали</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Установлено администратором</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Пузыри</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Толстые линии</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Тонкие линии</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Треугольники</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обручи</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Брызги</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Радужные кольца</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Штамп-смайлик</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Штамп-звёздочка</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Штамп-сердечко</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Установлено администратором, но значение не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Только в этот раз</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Ваш выбор</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Ваш выбор; другое значение не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Установлено для этого компьютера</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Установлено для этого компьютера; ваш выбор не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>По умолчанию; заданное значение не удалось прочитать: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Изменения действуют сразу и сохраняются на следующий раз.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Некоторые настройки не удалось прочитать, и они пропущены:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Выход из программы</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ВЫХОД, Файл &gt; Выход и кнопка закрытия окна:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Выходить сразу</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Сначала спросить взрослого</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Не выходить</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Разрешить ссылке в окне «О программе» открывать браузер (только если выход разрешён)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Печать и файлы</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Разрешить печать</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Разрешить сохранять и открывать файлы рисунков</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Секунд между двумя печатями:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Секунд между двумя печатями</translation>
    </message>
    <message>
        <source> s</source>
        <translation> с</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Папка для сохранённых рисунков:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Папка для сохранённых рисунков</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Изображения, обычная папка</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Выбрать папку для сохранённых рисунков</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Использовать обычную папку для сохранённых рисунков</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Папка для сохранённых анимаций:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Папка для сохранённых анимаций</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Папка для сохранённых рисунков</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Выбрать папку для сохранённых анимаций</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Использовать папку для сохранённых рисунков и для анимаций</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Разрешить окнам файлов выходить за пределы этих папок</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Во весь экран, без строки заголовка</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>В полноэкранном режиме не давать клавишам рабочего стола выйти из него</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Рисунки, которые сохраняются сами</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Сохранять каждый рисунок автоматически</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Рисунков в альбоме, не больше:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Рисунков в альбоме, не больше</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Место для альбома, не больше:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Место для альбома, не больше</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> МБ</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>При запуске</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Размер при запуске</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Кисть:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Кисть при запуске</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Язык и речь</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Язык рабочего стола</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Новый язык появится при следующем запуске.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Называть инструменты вслух (Справка &gt; Называть инструменты вслух)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Обычная папка</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Воспроизводить звуки инструментов (Справка &gt; Звуки)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Другие способы рисовать</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Залипающие щелчки: один щелчок опускает кисть, следующий поднимает её</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Перо планшета рисует тоньше при лёгком нажатии</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Одна кнопка: элементы управления подсвечиваются по очереди; пробел или Enter выбирает</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Время подсветки каждого элемента:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Время подсветки каждого элемента</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>На листе для рисования (перейти к нему — Tab или F6) стрелки двигают крестик, а пробел опускает и поднимает кисть.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Увеличенные элементы управления:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Увеличенные элементы управления</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Печать на этом компьютере недоступна.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Не удалось открыть принтер.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Не удалось подготовить рисунок для принтера.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Принтер по умолчанию не выбран. Выберите его в системных настройках принтеров и попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Принтер «%1» остановлен или сообщает об ошибке.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Не хватает места, чтобы подготовить рисунок к печати.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Принтер не принял рисунок.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Напечатать этот рисунок?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Рисунок отправлен на принтер.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Не удалось напечатать рисунок.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Яркое и простое рисование для детей</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>запись требует холст %1 × %2 пикселей, а это больше самого большого экрана, который поддерживает программа (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>запись требует размер %1, а программа рисует размерами от %2 до %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>запись слишком длинная для рисунка</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>запись повреждена (рисунок в ней не читается)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>это не запись рисунка</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>запись обрывается</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>запись сделана более новой версией программы (формат %1; эта версия читает формат %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>запись в старом формате (%1), который эта версия больше не читает</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>запись повреждена (её заголовок не имеет смысла)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>запись повреждена (в файле больше, чем в ней указано)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>запись повреждена (контрольная сумма не совпадает)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>запись повреждена (одно из действий не имеет смысла)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>запись повреждена (в ней больше, чем указано)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>запись повреждена (она ссылается на рисунок, которого в ней нет)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>его запись отсутствует</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>запись слишком большая для рисунка</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>его запись — не обычный файл</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>его запись относится к более раннему рисунку</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Сохранить анимацию</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Движущаяся картинка (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Этот рисунок нельзя посмотреть снова: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Посмотреть снова</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Рисунок рисуется снова</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Сколько рисунка уже готово</translation>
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
        <translation>&amp;Сохранить анимацию…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Ещё раз</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>Про&amp;должить</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Рисунок %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Не удалось сохранить движущуюся картинку: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Делаю движущуюся картинку…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>С той скоростью, с какой рисовали</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>В %Ln раз быстрее</numerusform>
            <numerusform>В %Ln раза быстрее</numerusform>
            <numerusform>В %Ln раз быстрее</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>не удаётся прочитать: это папка, а не файл настроек; его настройки пропущены</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>не удаётся прочитать: это канал или устройство, а не обычный файл; его настройки пропущены</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>не удаётся прочитать: больше %1 МБ — слишком много для файла настроек; его настройки пропущены</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>не удаётся прочитать: это ссылка на файл, которого нет; его настройки пропущены</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>не удаётся прочитать (%1); его настройки пропущены</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>нельзя заблокировать «%1»: такого ключа нет</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>неизвестный ключ «%1» пропущен</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 задан больше одного раза</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>значение длиннее %1 символов</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; пропущено</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>и ещё %n такая же проблема</numerusform>
            <numerusform>и ещё %n такие же проблемы</numerusform>
            <numerusform>и ещё %n таких же проблем</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» — не одно из значений %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» — ни true, ни false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» — не целое число от %2 до %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» — не полный путь</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>папки «%1» не существует</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>в папку «%1» нельзя записывать</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» — не код языка, например de или pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>неизвестный вид ключа</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>неизвестный ключ</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>командная строка: %1: %2; пропущено</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Настройки с именем «%1» нет.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Установлено администратором</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Нет домашней папки для хранения настроек.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Не удалось записать настройки в %1: это не обычный файл настроек. Изменение действует до закрытия программы.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Не удалось записать настройки в %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Каждый инструмент звучит, пока рисует</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Недоступно: программа установлена без звуков</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Недоступно: нет звукового устройства для воспроизведения</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Недоступно: не установлен синтезатор речи</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Недоступно: служба речи не запустилась</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Недоступно: нет звукового устройства для речи</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Называет инструмент вслух, когда на нём задерживается указатель</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Голос для языка %1 не установлен: названия читает тот голос, который есть</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Недоступно: в службе речи не установлено ни одного голоса</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Карандаш</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Пузыри</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Кубики</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Толстые линии</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Тонкие линии</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Треугольники</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Обручи</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Брызги</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Радужные кольца</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Ластик</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Штамп-смайлик</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Штамп-звёздочка</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Штамп-сердечко</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Открытие рисунка</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Рисунок из альбома</translation>
    </message>
</context>
</TS>
