<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>關於 QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 團隊製作</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>版權所有 © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw 可以在家裡和學校免費使用。只要保持完整、不做任何修改，而且不向任何人收費，你可以複製它，並分享給家人、朋友和同學。本程式不提供任何形式的保證。</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>想找更多很棒的教育產品，請造訪：</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>開啟製作者的網頁</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>製作者的網址</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>無法連線到網站。</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>這裡無法製作動畫（%1）</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>製作動畫的元件與這個程式不相符</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>無法開始製作動畫</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>有一個畫格和動畫不相符</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>無法加入畫格（%1）</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>無法完成動畫</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>圖畫本</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>這台電腦無法保存圖畫：%1。</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>還沒有圖畫。你畫的每一張圖都會自動收在這裡。</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>選一張圖，把它找回來。</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>收好的圖畫</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>（已損壞：%1）</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>和友善的星星一起數數、加法和減法，把夜空點亮！</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>適合 4 到 8 歲</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>疊起亮晶晶的積木，拼出你的第一個字，還能大聲聽到每個字母。</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>適合 3 到 6 歲</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>彈奏彩虹鋼琴，編出自己的歌，再播給全家人聽。</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>駕駛你的火箭從一個星球飛到另一個星球，發現太空裡的驚奇事物。</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>適合 6 到 10 歲。發射！</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>滿天星星的夜空</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1 還有更多好玩的！</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>全部都在 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 的圖片</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃</translation>
    </message>
    <message>
        <source>green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>淡</translation>
    </message>
    <message>
        <source>light</source>
        <translation>淺</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>濃</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>深</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>極淺灰色</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>淺灰色</translation>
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
        <translation>%1%2色</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>基本顏色</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>自訂顏色</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>自訂顏色 %1，白色</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>基本顏色(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>自訂顏色(&amp;C)：</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>圖畫不完整：檔案太早結束。</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>圖畫已損壞（%1）。</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>圖畫太大了（%1 x %2 像素）。</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>沒有 JPEG 開頭</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>裡面沒有圖畫</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>區段長度錯誤</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>圖畫已損壞，或是被做成會讓程式卡住：掃描次數超過 %1 次。</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>檔頭錯誤</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>資料塊長度錯誤</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>開頭不是檔頭</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>影像資料已損壞</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>圖畫已損壞，或是被做成會讓程式卡住：影像資料解開後遠遠超過圖畫所需。</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>圖畫不完整：部分影像資料遺失。</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>不明的區塊</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>不明的檔案類型</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>已停止讀取。</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>在讀取圖畫之前就停止開啟了。</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>讀取圖畫花了太久（超過 %1 秒）：它可能已損壞，或是被做成會讓程式卡住。</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>這個檔案不是本程式能讀取的圖畫：本程式可讀取 PNG、JPEG、BMP 和 GIF 圖畫。</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>無法讀取檔案（%1）。</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>圖畫已損壞或不完整（%1）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>「%1」已經存在。
要取代它嗎？</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>無法儲存圖畫。</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>無法開啟圖畫。</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>沒有副檔名的名稱</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 不是本程式能寫入的圖畫類型。圖畫會存成 PNG (.png)、JPEG (.jpg) 或 BMP (.bmp)：請在名稱結尾加上其中一種。</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>沒有可以儲存的圖畫。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>「%1」是一個資料夾。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>寫入「%1」失敗：%2。磁碟上的內容都沒有變更。</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>沒有可以存放的家目錄（未設定 HOME）</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>沒有可以存放的家目錄（HOME 是「%1」，不是完整路徑）</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>找不到可用的名稱</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>無法寫入資料夾 %1（%2）</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>無法寫入圖畫（無法壓縮）</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>無法寫入圖畫（%1）</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>不是完整的圖畫</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>檔案是空的</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>這裡只能使用圖畫資料夾。</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>請輸入檔案名稱。</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>名稱裡不能有 %1。請使用字母和數字。</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>名稱裡不能有 / 或 \\。請只輸入名稱，並在清單中選擇資料夾。</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>名稱不能只有點和空格。請使用字母和數字。</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>開啟圖畫</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>儲存圖畫</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>圖畫 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 圖畫 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG 圖畫 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP 圖畫 (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>檔案太大，本程式無法當作圖畫顯示（超過 %1 MB）。</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>沒有「%1」這個檔案。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>「%1」是一個連結，不是圖畫。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>「%1」不是檔案，而是裝置或管道，裡面不會有圖畫。</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>正在開啟「%1」…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>正在開啟圖畫</translation>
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
        <translation>請問大人</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1需要大人幫忙。
請算出答案並輸入，然後按「確定」：</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>答案不對。這是新的題目。</translation>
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
        <translation>要離開程式</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>這台電腦已關閉離開程式的功能。
由系統管理員設定。</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>這台電腦已關閉離開程式的功能。
大人可以在「編輯 &gt; 偏好設定…」中變更。</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>要變更偏好設定</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>使用這個上限後，圖畫本能保存的圖畫會變少：最舊的 %n 張圖畫將永久刪除。要刪除嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>要從圖畫本刪除圖畫</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>再過 %n 秒就可以列印下一張圖畫。</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>有些設定無法讀取，已略過：「編輯 &gt; 偏好設定…」中會列出是哪些。</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>筆刷放下</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>筆刷抬起</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>開啟圖畫…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>儲存圖畫…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>圖畫本…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>偏好設定…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>關於本程式</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>說出工具名稱</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>復原：%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>聲音</translation>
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
        <translation>用這個顏色把圖畫擦乾淨</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>淺粉紅</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>淺杏色</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>淺黃色</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>淺綠色</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>淺青色</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>淺藍色</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>淺洋紅</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橘色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>深藍色</translation>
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
        <translation>拖曳的地方會畫出泡泡</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>積木</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>拖曳的地方會畫出積木</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>粗線</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>拖曳的地方會噴出一束粗線</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>細線</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>拖曳的地方會噴出一束細線</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>拖曳的地方會畫出三角形</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>噴漆</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>拖曳的地方會噴出小點點</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>彩虹圈</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>拖曳的地方會畫出彩虹圈</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>拖曳的地方會擦掉</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>畫筆顏色…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>選一個顏色，再用畫筆畫</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>呼拉圈</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>拖曳的地方會畫出呼拉圈</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>笑臉印章</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>點一下就蓋上笑臉</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>星星印章</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>點一下就蓋上星星</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>愛心印章</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>點一下就蓋上愛心</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>把圖畫擦乾淨</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>讓你畫的東西變大或變小</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>結束程式</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>畫布</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>大小= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>選擇顏色…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>方向鍵移動十字標記，Shift 加方向鍵每次移動一個像素；空白鍵把筆刷按下，再按一次就抬起。</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>清除</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>離開</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>觀看(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>看看選好的圖畫照原來的樣子再畫一次</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>由系統管理員設定</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>泡泡</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>積木</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>粗線</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>細線</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>呼拉圈</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>噴漆</translation>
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
        <translation>笑臉印章</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>星星印章</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>愛心印章</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>由系統管理員設定，但無法讀取設定值：%1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>只限這次執行</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>您的選擇</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>您的選擇；另一個設定值無法讀取：%1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>已為這台電腦設定</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>已為這台電腦設定；無法讀取您的選擇：%1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>預設；無法讀取已設定的值：%1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>變更會立即生效，並保留到下次使用。</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>有些設定無法讀取，已略過：</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>離開程式</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>「離開」按鈕、「檔案 &gt; 離開」和視窗關閉鈕：</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>立即離開</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>先問大人</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>不要離開</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>允許「關於」視窗中的連結開啟網頁瀏覽器（僅在允許離開時）</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>列印與檔案</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>允許列印</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>允許儲存和開啟圖畫檔案</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>兩次列印間隔秒數：</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>兩次列印間隔秒數</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>儲存圖畫的資料夾：</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>儲存圖畫的資料夾</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>圖片（一般資料夾）</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>選擇儲存圖畫的資料夾</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>使用一般資料夾儲存圖畫</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>儲存動畫的資料夾：</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>儲存動畫的資料夾</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>儲存圖畫的資料夾</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>選擇儲存動畫的資料夾</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>動畫也使用儲存圖畫的資料夾</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>允許檔案視窗前往這些資料夾以外的地方</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>填滿整個螢幕，不顯示標題列</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>全螢幕時，不讓桌面本身的快速鍵離開全螢幕</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>自動保存的圖畫</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>自動保存每一張圖畫</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>圖畫本中的圖畫數量上限：</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>圖畫本中的圖畫數量上限</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>圖畫本的空間上限：</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>圖畫本的空間上限</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>啟動時</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>啟動時的大小</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>筆刷：</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>啟動時的筆刷</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>語言與語音</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>桌面的語言</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>語言：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>新語言會在下次啟動時顯示。</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>大聲說出工具名稱（說明 &gt; 說出工具名稱）</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>一般資料夾</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>播放工具的聲音（說明 &gt; 聲音）</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>其他畫畫方式</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>黏滯點按：按一下放下筆刷，再按一下抬起筆刷</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>輕壓繪圖板的筆時會畫出較細的線</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>單一開關：依序點亮各個控制項；按空白鍵或 Enter 鍵選擇</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>每個控制項點亮時間：</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>每個控制項點亮時間</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>在畫布上（按 Tab 或 F6 前往），方向鍵移動十字標記，空白鍵放下和抬起筆刷。</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>更大的控制項：</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>更大的控制項</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>這台電腦無法列印。</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>無法開啟印表機。</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>無法為印表機準備圖畫。</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>沒有預設印表機。請在系統的印表機設定中選擇一台，然後再試一次。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>印表機「%1」已停止或回報錯誤。</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>沒有足夠空間準備要列印的圖畫。</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>印表機沒有接受這張圖畫。</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>要列印這張圖畫嗎？</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>這張圖畫已經送到印表機了。</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>無法列印圖畫。</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>給孩子的明亮、簡單繪畫程式</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>作畫紀錄要求 %1 × %2 像素的畫布，比本程式支援的最大螢幕（%3 × %4）還大</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>作畫紀錄要求的大小為 %1；本程式可畫的大小為 %2 到 %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>作畫紀錄太長，不可能是一張圖畫的紀錄</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>作畫紀錄已損壞（其中一張圖畫無法讀取）</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>這不是圖畫的作畫紀錄</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>作畫紀錄被截斷了</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>作畫紀錄是由本程式較新的版本製作（格式 %1；此版本讀取格式 %2）</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>作畫紀錄是舊格式（%1），此版本已不再讀取</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>作畫紀錄已損壞（檔頭內容不合理）</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>作畫紀錄已損壞（檔案內容比它記載的還多）</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>作畫紀錄已損壞（檢查碼不相符）</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>作畫紀錄已損壞（有一個事件不合理）</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>作畫紀錄已損壞（內容比它記載的還多）</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>作畫紀錄已損壞（它提到一張它沒有的圖畫）</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>找不到它的作畫紀錄</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>作畫紀錄太大，不可能是一張圖畫的紀錄</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>它的作畫紀錄不是一般檔案</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>它的作畫紀錄屬於較早的一張圖畫</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>儲存動畫</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>動畫 (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>這張圖畫不能再看一次：%1。</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>再看一次</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>重新畫出來的圖畫</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>圖畫畫到哪裡了</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暫停(&amp;P)</translation>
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
        <translation>儲存動畫(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>再一次(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>繼續(&amp;R)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>圖畫 %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>無法儲存動畫：%1。</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>正在製作動畫…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>照原本畫的速度</translation>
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
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>無法讀取：這是資料夾，不是設定檔；其中的設定已略過</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>無法讀取：這是管道或裝置，不是一般檔案；其中的設定已略過</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>無法讀取：超過 %1 MB，設定檔太大；其中的設定已略過</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>無法讀取：這是指向不存在檔案的連結；其中的設定已略過</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>無法讀取（%1）；其中的設定已略過</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>無法鎖定「%1」：沒有這個鍵</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>已略過不明的鍵「%1」</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 設定了不只一次</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>值超過 %1 個字元</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1：%2；已略過</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>還有 %n 個類似的項目</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>「%1」不是 %2 其中之一</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>「%1」既不是 true 也不是 false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>「%1」不是 %2 到 %3 之間的整數</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>「%1」不是完整路徑</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>資料夾「%1」不存在</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>無法寫入資料夾「%1」</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>「%1」不是語言代碼（例如 de 或 pt_BR）</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>不明的鍵類型</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>不明的鍵</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>命令列：%1：%2；已略過</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>沒有名為「%1」的設定。</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>由系統管理員設定</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>沒有可以存放設定的家目錄。</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>無法將設定寫入 %1：它不是一般的設定檔。變更會保留到程式結束為止。</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>無法將設定寫入 %1。</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>每種工具畫畫時都會發出聲音</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>無法使用：程式安裝時沒有附帶聲音</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>無法使用：沒有可以播放聲音的裝置</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>無法使用：沒有安裝語音引擎</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>無法使用：語音服務沒有啟動</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>無法使用：沒有可以發聲的音效裝置</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>滑鼠指標停在工具上時，會大聲說出工具名稱</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>沒有安裝%1語音：會用現有的語音念出名稱</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>無法使用：語音服務沒有安裝任何語音</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>泡泡</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>積木</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>粗線</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>細線</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>呼拉圈</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>噴漆</translation>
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
        <source>Smiley Stamp</source>
        <translation>笑臉印章</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>星星印章</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>愛心印章</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>畫畫</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>背景顏色</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>開啟圖畫</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>圖畫本裡的圖畫</translation>
    </message>
</context>
</TS>
