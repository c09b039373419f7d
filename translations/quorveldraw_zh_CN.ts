<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>关于 QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 团队出品</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>版权所有 © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw 可以在家里和学校免费使用。只要保持完整、不做改动，并且不向任何人收费，你就可以复制它，并和家人、朋友、同学分享。本软件不提供任何形式的担保。</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>更多精彩的教育软件，请访问：</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>打开制作者的网页</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>无法连接到网站。</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>制作者的网址</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>这里无法制作动画（%1）</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>WebP 库与本程序不匹配</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>无法开始制作动画</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>有一帧与动画不相符</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>无法添加一帧（%1）</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>无法完成动画</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>图画册</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>这台电脑上无法保存图画：%1。</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>还没有图画。你画的每一幅画都会自动保存在这里。</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>选一幅图画，把它拿回来。</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>保存的图画</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>（已损坏：%1）</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>和照亮夜空的友好星星一起数数、做加法和减法！</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>适合 4 到 8 岁</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>堆起彩色积木，写出你的第一个词，听每个字母大声读出来。</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>适合 3 到 6 岁</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>弹奏彩虹钢琴，编出你自己的歌，再弹给全家人听。</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>驾驶你的火箭从一个星球飞到另一个星球，发现太空里的神奇知识。</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>适合 6 到 10 岁。出发啦！</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>繁星点点的夜空</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1 带来更多乐趣！</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>在 %1 查看全部</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 的图片</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>淡</translation>
    </message>
    <message>
        <source>light</source>
        <translation>浅</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>浓</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>深</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>很浅的灰色</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>深灰色</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>基本颜色</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>自定义颜色 %1，白色</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>基本颜色(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>自定义颜色(&amp;C)：</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>图画不完整：文件提前结束了。</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>图画已损坏（%1）。</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>图画太大了（%1 × %2 像素）。</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>没有 JPEG 开头</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>里面没有图像</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>段长度错误</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>图画已损坏，或被故意做成让程序卡住：它有超过 %1 次扫描。</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>文件头错误</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>块长度错误</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>开头没有文件头</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>图像数据已损坏</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>图画已损坏，或被故意做成让程序卡住：它的图像数据解压后远远超过图画所需。</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>图画不完整：缺少部分图像数据。</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>未知的块</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>未知的文件类型</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>没有扩展名的文件名</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 不是本程序能写入的图片类型。图画可以保存为 PNG (.png)、JPEG (.jpg) 或 BMP (.bmp)：请用其中之一作为文件名结尾。</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>没有可以保存的图画。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>“%1”是一个文件夹。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>写入“%1”失败：%2。磁盘上的内容没有任何改变。</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>在读取图画之前，打开操作已停止。</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>正在打开“%1”…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>正在打开图画</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>“%1”已经存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>无法保存图画。</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>无法打开图画。</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>读取已停止。</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>读取图画花的时间太长（超过 %1 秒）：它可能已损坏，或被故意做成让程序卡住。</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>这个文件不是本程序能读取的图片：本程序可以读取 PNG、JPEG、BMP 和 GIF 图片。</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>无法读取文件（%1）。</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>图画已损坏或不完整（%1）。</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>无法写入文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>没有用来保存图画的主文件夹（HOME 未设置）</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>没有用来保存图画的主文件夹（HOME 是“%1”，不是完整路径）</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>无法写入图画（无法压缩）</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>无法写入图画（%1）</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>找不到可用的文件名</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>文件太大，本程序无法显示（超过 %1 MB）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>“%1”是一个链接，不是图片。</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>“%1”不是文件，而是设备或管道，里面不会有图片。</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>这不是完整的图片</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>保存图画</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG 图片 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP 图片 (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>打开图画</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>这里只能使用图画文件夹。</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>请给文件起个名字。</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>名字里不能有 %1。请使用文字和数字。</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>名字里不能有 / 或 \。请只输入名字，然后在列表中选择文件夹。</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>名字不能只有点和空格。请使用文字和数字。</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>请大人来帮忙</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1需要大人帮忙。
请算出这道题，输入答案，然后按“确定”：</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>答案不对。换一道新题。</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 乘以 %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>这台电脑上不能退出程序。
由管理员设置。</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>这台电脑上不能退出程序。
大人可以在“编辑 &gt; 首选项…”中更改。</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>更改首选项</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>按这个上限，图画册能保存的图画会变少：最早的 %n 幅图画将被永久删除。要删除吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>从图画册中删除图画</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>%n 秒后才能打印下一幅图画。</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>有些设置无法读取，已被略过：可在“编辑 &gt; 首选项…”中查看是哪些。</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>画刷落下</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>画刷抬起</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>打开图画…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>保存图画…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>图画册…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>关于本程序</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>重做%1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>朗读工具名称</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>声音</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>背景：%1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>把整幅画涂成这种颜色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>浅粉色</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>浅桃色</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>浅黄色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>浅绿色</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>浅青色</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>浅蓝色</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>浅品红色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>深蓝色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>泡泡</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>在你拖动的地方画泡泡</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>在你拖动的地方画方块</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>粗线条</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>在你拖动的地方画出一簇簇粗线条</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>细线条</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>在你拖动的地方画出一簇簇细线条</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>在你拖动的地方画三角形</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>喷雾</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>在你拖动的地方喷出小点</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>彩虹圈</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>在你拖动的地方画彩虹圈</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>擦掉你拖动的地方</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>画笔颜色…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>先选一种颜色，再用画笔画</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>呼啦圈</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>在你拖动的地方画呼啦圈</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>笑脸印章</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>在你点击的地方印上笑脸</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>星星印章</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>在你点击的地方印上星星</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>爱心印章</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>在你点击的地方印上爱心</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>擦掉整幅画</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>让你画的东西变大或变小</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>结束程序</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>画笔大小= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>选择一种颜色…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>方向键移动十字标，Shift 加方向键每次移动一个像素；空格键把画刷按下，再按一次就抬起。</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>清除</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>观看(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>看看选中的图画照原来的样子再画一遍</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>由管理员设置</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>更改会立即生效，并保留到下次使用。</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>“退出”按钮、“文件 &gt; 退出”和窗口的关闭按钮：</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>立即退出</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>先问大人</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>不退出</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>打印和文件</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>允许打印</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>允许保存和打开图画文件</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>保存图画的文件夹：</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>保存图画的文件夹</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>占满整个屏幕，不显示标题栏</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>自动保存的图画</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>自动保存每一幅图画</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>图画册中的图画，最多：</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>图画册中的图画，最多</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>图画册的空间，最多：</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>图画册的空间，最多</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>启动时</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>画笔大小：</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>启动时的画笔大小</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>画刷：</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>启动时的画刷</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>泡泡</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>粗线条</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>细线条</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>呼啦圈</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>喷雾</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>彩虹圈</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>笑脸印章</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>星星印章</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>爱心印章</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>图片，常用文件夹</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>常用文件夹</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>语言和朗读</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>桌面的语言</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>新语言将在下次启动时显示。</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>大声朗读工具名称（帮助 &gt; 朗读工具名称）</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>由管理员设置，但无法读取该值：%1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>仅限本次运行</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>你的设置</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>你的设置；另一个值无法读取：%1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>为这台电脑设置</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>为这台电脑设置；无法读取你的设置：%1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>默认；无法读取设定的值：%1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>有些设置无法读取，已被略过：</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>允许“关于本程序”窗口中的链接打开网页浏览器（仅在允许退出时）</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>两次打印之间的秒数：</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>两次打印之间的秒数</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>保存动画的文件夹：</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>保存动画的文件夹</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>保存图画的文件夹</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>允许文件窗口访问这些文件夹以外的位置</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>全屏时，不让桌面自带的快捷键退出全屏</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>选择保存图画的文件夹</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>用常用文件夹保存图画</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>选择保存动画的文件夹</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>动画也保存在保存图画的文件夹里</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>播放工具的声音（帮助 &gt; 声音）</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>其他画画方式</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>粘滞点击：点一下放下画刷，再点一下抬起画刷</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>轻按绘图板的笔时画出更细的线</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>单开关：依次点亮各个控件；按空格键或回车键选择</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>每个控件点亮时间：</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>每个控件点亮时间</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>在画布上（按 Tab 或 F6 进入），方向键移动十字标，空格键放下和抬起画刷。</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>更大的控件：</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>更大的控件</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>这台电脑无法打印。</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>无法打开打印机。</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>无法为打印机准备图画。</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>没有默认打印机。请在系统的打印机设置中选择一台，然后再试一次。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>打印机“%1”已停止或报告了故障。</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>没有足够的空间来准备打印图画。</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>打印机没有接受这幅图画。</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>打印这幅图画吗？</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>这幅图画已经发送到打印机。</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>无法打印图画。</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>给孩子们的简单多彩画画程序</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>绘画记录太大了，不可能属于一幅图画</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>这不是图画的绘画记录</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>绘画记录不完整，中途断了</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>绘画记录是由本程序的更新版本生成的（格式 %1；此版本读取格式 %2）</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>绘画记录是旧格式（%1），此版本已不再读取</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>绘画记录已损坏（文件头没有意义）</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>绘画记录已损坏（文件中的内容比它声明的多）</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>绘画记录已损坏（校验和不匹配）</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>绘画记录已损坏（其中一个事件没有意义）</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>绘画记录已损坏（其中的一张图片无法读取）</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>绘画记录已损坏（其中的内容比它声明的多）</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>绘画记录已损坏（它引用了一张其中没有的图片）</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>绘画记录要求 %1 × %2 像素的画布，超过了本程序支持的最大屏幕（%3 × %4）</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>绘画记录要求的画笔大小为 %1；本程序的画笔大小为 %2 到 %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>绘画记录太长了，不可能属于一幅图画</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>它的绘画记录不见了</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>它的绘画记录不是普通文件</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>它的绘画记录属于之前的另一幅图画</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>这幅图画无法再看一遍：%1。</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>再看一遍</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>重新画出来的图画</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>图画画到哪里了</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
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
        <translation>保存动画(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>继续(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>再来一遍(&amp;A)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>图画 %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>保存动画</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>动画 (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>正在制作动画…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>无法保存动画：%1。</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>按原来画的速度</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln 倍速</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>无法锁定“%1”：没有这个键</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>未知的键“%1”，已略过</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1：%2；已略过</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>“%1”不是 %2 中的一个</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>“%1”既不是 true 也不是 false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>“%1”不是 %2 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>“%1”不是完整路径</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>文件夹“%1”不存在</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>无法写入文件夹“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>“%1”不是语言代码（例如 de 或 pt_BR）</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>未知的键类型</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>未知的键</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>命令行：%1：%2；已略过</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>没有名为“%1”的设置。</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>由管理员设置</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>没有可以保存设置的主文件夹。</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>无法将设置写入 %1。</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>无法读取：这是文件夹，不是设置文件；其中的设置已略过</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>无法读取：这是管道或设备，不是普通文件；其中的设置已略过</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>无法读取：超过 %1 MB，作为设置文件太大了；其中的设置已略过</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>无法读取：这是指向一个不存在的文件的链接；其中的设置已略过</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>无法读取（%1）；其中的设置已略过</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 被设置了不止一次</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>值超过了 %1 个字符</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>另外还有 %n 个类似的问题</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>无法将设置写入 %1：它不是普通的设置文件。此更改在程序退出前有效。</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>每种工具画画时都会发出声音</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>不可用：程序安装时没有附带声音</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>不可用：没有可以播放声音的设备</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>不可用：没有安装语音引擎</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>不可用：语音服务没有启动</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>不可用：没有可用来说话的声音设备</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>鼠标指针停在工具上时，大声说出它的名称</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>没有安装%1的语音：名称会用现有的语音朗读</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>不可用：语音服务没有安装任何语音</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>画画</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>泡泡</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>粗线条</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>细线条</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>笑脸印章</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>星星印章</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>爱心印章</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>喷雾</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>彩虹圈</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>呼啦圈</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>打开图画</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>图画册里的画</translation>
    </message>
</context>
</TS>
