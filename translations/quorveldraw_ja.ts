<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw について</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 チーム制作</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw は家庭や学校で無料で使えます。内容をそのまま完全な形にしておき、だれもお金を取らないかぎり、コピーして家族や友だち、クラスメートと分け合ってかまいません。どのような保証もありません。</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>ほかにも楽しい学習ソフトがあります。こちらへどうぞ：</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>制作者のウェブページを開きます</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>ウェブサイトに接続できませんでした。</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>制作者のウェブアドレス</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>ここではうごく絵をつくれません（%1）</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>WebP ライブラリがこのプログラムと合っていません</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>うごく絵をつくり始められませんでした</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>コマがうごく絵に合っていません</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>コマを追加できませんでした（%1）</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>うごく絵を仕上げられませんでした</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>えのほん</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>この コンピューターには 絵を 保存できません：%1。</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>まだ 絵が ありません。かいた 絵は ぜんぶ ここに 自動で 保存されます。</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>絵を えらぶと もとに もどせます。</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>保存された絵</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>（こわれています：%1）</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>夜空を照らすやさしい星たちと、数えて、たして、ひいてみよう！</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4〜8さい向け</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>カラフルなブロックをつんで、はじめての言葉をつづり、文字の音を声で聞こう。</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3〜6さい向け</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>にじのピアノをひいて、自分だけの歌を作り、家族みんなにきかせよう。</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>ロケットで星から星へとびまわり、宇宙のふしぎを見つけよう。</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6〜10さい向け。はっしゃ！</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>星いっぱいの夜空</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1 の楽しいソフトがもっとあるよ！</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>ぜんぶ %1 で見られます</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 の絵</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>淡い</translation>
    </message>
    <message>
        <source>light</source>
        <translation>明るい</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>鮮やかな</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>濃い</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>暗い</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>深い</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>とても明るい灰色</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>明るい灰色</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>暗い灰色</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>基本の色</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>カスタムの色</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>カスタムの色 %1、白</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>基本の色(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>カスタムの色(&amp;C)：</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>絵が不完全です：ファイルが途中で終わっています。</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>絵がこわれています（%1）。</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>絵が大きすぎます（%1 × %2 ピクセル）。</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG の始まりがありません</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>画像が入っていません</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>セグメントの長さがまちがっています</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>絵がこわれているか、プログラムを止めるように作られています：スキャンが %1 回より多くあります。</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>ヘッダーがまちがっています</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>チャンクの長さがまちがっています</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>最初にヘッダーがありません</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>画像データがこわれています</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>絵がこわれているか、プログラムを止めるように作られています：画像データが、絵に必要な量よりずっと大きく展開されます。</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>絵が不完全です：画像データの一部がありません。</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>知らないブロックです</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>知らない種類のファイルです</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>拡張子のない名前</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 は、このプログラムが書き出せる画像の種類ではありません。絵は PNG (.png)、JPEG (.jpg)、BMP (.bmp) のどれかで保存されます：名前の最後をこのどれかにしてください。</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>保存する絵がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>「%1」はフォルダーです。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>フォルダー「%1」はありません。</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>「%1」を書き込めませんでした：%2。ディスクの中身は何も変わっていません。</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>絵を読み込む前に、開くのを中止しました。</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>「%1」を開いています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>絵を開いています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>「%1」はすでにあります。
置きかえますか？</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>絵を保存できませんでした。</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>絵を開けませんでした。</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>読み込みを中止しました。</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>絵の読み込みに時間がかかりすぎました（%1 秒以上）：こわれているか、プログラムを止めるように作られているかもしれません。</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>このファイルは、このプログラムが読める画像ではありません：読めるのは PNG、JPEG、BMP、GIF の画像です。</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>ファイルを読めません（%1）。</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>絵がこわれているか、不完全です（%1）。</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>フォルダー %1 を作れません</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>フォルダー %1 に書き込めません（%2）</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>保存するためのホームフォルダーがありません（HOME が設定されていません）</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>保存するためのホームフォルダーがありません（HOME が「%1」で、完全なパスではありません）</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>絵を書き込めませんでした（圧縮できませんでした）</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>絵を書き込めませんでした（%1）</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>空いている名前が見つかりませんでした</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>ファイルが大きすぎて、このプログラムでは表示できません（%1 MB より大きい）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>「%1」はリンクで、画像ではありません。</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>ファイル「%1」はありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>「%1」はファイルではなく、デバイスかパイプです。画像が入っていることはありません。</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>完全な画像ではありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>絵を保存</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP 画像 (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>絵を開く</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>ここでは、絵のフォルダーしかつかえません。</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>ファイルの名前を入れてください。</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>名前に %1 はつかえません。文字と数字をつかってください。</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>名前に / や \ はつかえません。名前だけを入れて、フォルダーはリストからえらんでください。</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>点とスペースだけの名前はつけられません。文字と数字をつかってください。</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>大人の人をよんでね</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1には大人の人が必要です。
この計算をして答えを入力し、OK を押してください：</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>答え</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>答えがちがいます。新しい問題です。</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 かける %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>プログラムを終了する</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>このコンピューターでは、プログラムを終了できないように設定されています。
管理者による設定です。</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>このコンピューターでは、プログラムを終了できないように設定されています。
大人の人が「編集 &gt; 設定…」で変更できます。</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>設定を変更する</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>この上限にすると、えのほんに残せる絵が少なくなります：いちばん古い絵 %n 枚が完全に削除されます。削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>えのほんから絵を削除する</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>つぎの絵は %n 秒後に印刷できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>読み込めなかったため使われていない設定があります。どの設定かは「編集 &gt; 設定…」で確認できます。</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>ブラシをおろした</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>ブラシをあげた</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>絵を開く…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>絵を保存…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>えのほん…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>元に戻す：%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>やり直す：%1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>どうぐの名前を読み上げる</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>おと</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>はいけい：%1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>絵をぜんぶこの色でぬりつぶします</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>うすいピンク</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>うすいもも色</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>うすい黄色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>うすい緑</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>うすい水色</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>うすい青</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>うすい赤むらさき</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>こい青</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>むらさき</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>あわ</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>ドラッグしたところにあわをかきます</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>ドラッグしたところにブロックをかきます</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>ふとい線</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>ドラッグしたところにふとい線のはなびをかきます</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>ほそい線</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>ドラッグしたところにほそい線のはなびをかきます</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>さんかく</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>ドラッグしたところにさんかくをかきます</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>スプレー</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>ドラッグしたところに点をふきつけます</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>にじのわ</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>ドラッグしたところににじのわをかきます</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>けしゴム</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>ドラッグしたところをけします</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>ペンの色…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>色をえらんでから、ペンでかきます</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>フープ</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>ドラッグしたところにフープをかきます</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>にこにこスタンプ</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>クリックしたところににこにこをおします</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>ほしスタンプ</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>クリックしたところにほしをおします</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>ハートスタンプ</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>クリックしたところにハートをおします</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>ふとさ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ぜんぶけす</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>絵をぜんぶけします</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>かくもののおおきさをかえます</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>おわる</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>プログラムをおわります</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>どうぐ</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>おえかきキャンバス</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>ふとさ= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>色をえらんでね…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>ふとさ</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>やじるしキーで＋じるしが動くよ。Shift とやじるしキーで1ピクセルずつ。スペースでブラシをおろして、もう一度おすとあげるよ。</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>けす</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>おわる</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>みる(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>えらんだ 絵が、かいた とおりに もう いちど かかれるのを みる</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>管理者による設定</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>変更はすぐに反映され、次回も保持されます。</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>プログラムの終了</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>「おわる」、「ファイル &gt; 終了」、ウィンドウの閉じるボタン：</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>すぐに終了する</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>先に大人の人に確認する</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>終了しない</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>印刷とファイル</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>印刷を許可する</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>絵のファイルの保存と読み込みを許可する</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>絵を保存するフォルダー：</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>絵を保存するフォルダー</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>画面全体に表示する（タイトルバーなし）</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>自動で残す絵</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>すべての絵を自動で残す</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>えのほんの絵の数の上限：</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>えのほんの絵の数の上限</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>えのほんの容量の上限：</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>えのほんの容量の上限</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>起動時</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>ふとさ：</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>起動時のふとさ</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>ブラシ：</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>起動時のブラシ</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>あわ</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>ふとい線</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>ほそい線</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>さんかく</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>フープ</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>スプレー</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>にじのわ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>けしゴム</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>にこにこスタンプ</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>ほしスタンプ</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>ハートスタンプ</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>ピクチャ（いつものフォルダー）</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>いつものフォルダー</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>言語と読み上げ</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>デスクトップの言語</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>新しい言語は次に起動したときに表示されます。</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>どうぐの名前を声に出して読む（ヘルプ &gt; どうぐの名前を読み上げる）</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>管理者による設定ですが、値を読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>今回の起動のみ</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>ユーザー設定。ほかの値を読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>このコンピューター用の設定</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>このコンピューター用の設定。ユーザー設定を読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>初期設定。設定された値を読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>読み込めなかったため使われていない設定があります：</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>「このプログラムについて」ウィンドウのリンクでウェブブラウザーを開けるようにする（終了が許可されているときのみ）</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>次の印刷までの秒数：</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>次の印刷までの秒数</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>アニメを保存するフォルダー：</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>アニメを保存するフォルダー</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>絵を保存するフォルダー</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>ファイルのウィンドウでこれらのフォルダーの外も開けるようにする</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>全画面表示のとき、デスクトップのショートカットキーで全画面から出られないようにする</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>絵を保存するフォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>絵の保存にいつものフォルダーを使う</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>アニメを保存するフォルダーを選ぶ</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>アニメも絵を保存するフォルダーに保存する</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>どうぐの音を鳴らす（ヘルプ &gt; おと）</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>ほかの描きかた</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>クリックの固定：1回クリックするとブラシをおろし、次のクリックで上げます</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>タブレットのペンは軽く押すと細く描けます</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>スイッチひとつ：コントロールを順番に光らせ、スペースまたは Enter で選びます</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>各コントロールが光る時間：</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>各コントロールが光る時間</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>おえかきキャンバスでは（Tab または F6 で移動）、矢印キーで＋じるしを動かし、スペースでブラシをおろしたり上げたりします。</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>コントロールを大きく：</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>コントロールを大きく</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>このコンピューターでは印刷できません。</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>プリンターを開けませんでした。</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>プリンター用に絵を準備できませんでした。</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>通常使うプリンターがありません。システムのプリンター設定で選んでから、もう一度ためしてください。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>プリンター「%1」は停止しているか、エラーを報告しています。</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>印刷用に絵を準備する空きがありません。</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>プリンターが絵を受け付けませんでした。</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>この絵を印刷しますか？</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>この絵をプリンターに送りました。</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>絵を印刷できませんでした。</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>子どものための、明るくかんたんなお絵かき</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>描画記録が大きすぎて、絵の記録とは考えられません</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>絵の描画記録ではありません</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>描画記録が途中で切れています</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>描画記録はこのプログラムの新しいバージョンで作られました（形式 %1、このバージョンが読めるのは形式 %2）</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>描画記録が古い形式（%1）で、このバージョンではもう読めません</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>描画記録がこわれています（ヘッダーが正しくありません）</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>描画記録がこわれています（ファイルの中身が、記録に書かれた量より多くあります）</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>描画記録がこわれています（チェックサムが一致しません）</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>描画記録がこわれています（イベントが正しくありません）</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>描画記録がこわれています（中の画像が読めません）</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>描画記録がこわれています（中身が、記録に書かれた量より多くあります）</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>描画記録がこわれています（含まれていない画像を参照しています）</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>描画記録が求めるキャンバス（%1 × %2 ピクセル）は、このプログラムが対応する最大の画面（%3 × %4）より大きいです</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>描画記録が求めるふとさ %1 は使えません。このプログラムのふとさは %2 から %3 までです</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>描画記録が長すぎて、絵の記録とは考えられません</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>この絵の描画記録がありません</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>この絵の描画記録が通常のファイルではありません</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>この絵の描画記録は、前にかいた別の絵のものです</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>この絵はもう一度みることができません：%1。</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>もう いちど みる</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>もう いちど かかれている 絵</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>絵が どこまで かけたか</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>とめる(&amp;P)</translation>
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
        <translation>アニメを 保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>とじる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>つづける(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>もう いちど(&amp;A)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>絵 %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>アニメを保存</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>うごく絵 (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>うごく 絵を つくっています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>うごく絵を保存できませんでした：%1。</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>かいた ときと おなじ はやさ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln ばいの はやさ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>「%1」をロックできません：そのようなキーはありません</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>不明なキー「%1」を無視しました</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1：%2。無視しました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>「%1」は %2 のどれでもありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>「%1」は true でも false でもありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>「%1」は %2 から %3 までの整数ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>「%1」は完全なパスではありません</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>フォルダー「%1」はありません</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>フォルダー「%1」に書き込めません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>「%1」は de や pt_BR のような言語コードではありません</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>不明な種類のキー</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>不明なキー</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>コマンドライン：%1：%2。無視しました</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>「%1」という設定はありません。</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>管理者による設定</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>設定を保存するホームフォルダーがありません。</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>設定を %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>読み込めません：設定ファイルではなくフォルダーです。その設定は使われません</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>読み込めません：通常のファイルではなく、パイプかデバイスです。その設定は使われません</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>読み込めません：%1 MB を超えていて、設定ファイルとしては大きすぎます。その設定は使われません</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>読み込めません：存在しないファイルへのリンクです。その設定は使われません</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>読み込めません（%1）。その設定は使われません</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 が複数回設定されています</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>値が %1 文字を超えています</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>ほかに同様の問題が %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>設定を %1 に書き込めませんでした：通常の設定ファイルではありません。変更はプログラムを終了するまで有効です。</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>どうぐが描くときに音を鳴らします</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>使えません：このプログラムは音なしでインストールされています</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>使えません：音を鳴らすサウンドデバイスがありません</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>使えません：音声エンジンがインストールされていません</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>使えません：音声サービスが起動しませんでした</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>使えません：話すためのサウンドデバイスがありません</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>ポインターをどうぐの上で止めると、その名前を読み上げます</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>%1 の音声がインストールされていません：名前はいまある音声で読み上げます</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>使えません：音声サービスに声がインストールされていません</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>お絵かき</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>あわ</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>ふとい線</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>ほそい線</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>さんかく</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>にこにこスタンプ</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>ほしスタンプ</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>ハートスタンプ</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>スプレー</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>にじのわ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>けしゴム</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>フープ</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>はいけいの色</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ぜんぶけす</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>絵を開く</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>えのほんの絵</translation>
    </message>
</context>
</TS>
