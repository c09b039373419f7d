<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Giới thiệu QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>của nhóm %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Bản quyền © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw được dùng miễn phí ở nhà và ở trường. Bạn có thể sao chép và chia sẻ với gia đình, bạn bè và bạn cùng lớp, miễn là chương trình được giữ nguyên vẹn, không bị thay đổi và không ai phải trả tiền cho nó. Chương trình không kèm theo bất kỳ bảo đảm nào.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Để xem thêm nhiều sản phẩm giáo dục tuyệt vời khác, hãy ghé:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>mở trang web của nhà sản xuất</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>địa chỉ web của nhà sản xuất</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Không thể kết nối tới trang web.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>không thể làm hình động ở đây (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>phần làm hình động không khớp với chương trình này</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>không thể bắt đầu hình động</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>một khung hình không vừa với hình động</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>không thể thêm một khung hình (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>không thể hoàn tất hình động</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Sổ tranh</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Không thể giữ tranh trên máy tính này: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Chưa có tranh nào. Mọi thứ bạn vẽ đều tự được giữ ở đây.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Chọn một bức tranh để mở lại nhé.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Tranh đã giữ</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(bị hỏng: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Đếm, cộng và trừ cùng những ngôi sao thân thiện thắp sáng bầu trời đêm!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Cho bé từ 4 đến 8 tuổi</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Xếp những khối gỗ rực rỡ, đánh vần những từ đầu tiên và nghe to từng chữ cái.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Cho bé từ 3 đến 6 tuổi</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Chơi đàn piano cầu vồng, tự sáng tác bài hát và phát lại cho cả nhà cùng nghe.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Lái tên lửa bay từ hành tinh này sang hành tinh khác và khám phá những điều kỳ thú về vũ trụ.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Cho bé từ 6 đến 10 tuổi. Phóng nào!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Bầu trời đêm đầy sao</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Thêm niềm vui từ %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Xem tất cả tại %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Hình %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>đỏ</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>cam</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>vàng</translation>
    </message>
    <message>
        <source>green</source>
        <translation>xanh lá</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>xanh lơ</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>xanh dương</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>tím</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>rất nhạt</translation>
    </message>
    <message>
        <source>light</source>
        <translation>nhạt</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>tươi</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>đậm</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>sẫm</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>rất đậm</translation>
    </message>
    <message>
        <source>white</source>
        <translation>trắng</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>xám rất nhạt</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>xám nhạt</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>xám</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>xám đậm</translation>
    </message>
    <message>
        <source>black</source>
        <translation>đen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Màu cơ bản</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Màu tự chọn</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>màu tự chọn %1, trắng</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Màu &amp;cơ bản:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Màu &amp;tự chọn:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Tranh chưa đầy đủ: tệp kết thúc quá sớm.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Tranh bị hỏng (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Tranh quá lớn (%1 x %2 điểm ảnh).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>không có phần mở đầu JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>không chứa tranh nào</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>độ dài đoạn sai</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Tranh bị hỏng hoặc được làm ra để khiến chương trình bị treo: có hơn %1 lượt quét.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>phần đầu sai</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>độ dài khối sai</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>phần đầu không nằm ở đầu tiên</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>dữ liệu hình ảnh bị hỏng</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Tranh bị hỏng hoặc được làm ra để khiến chương trình bị treo: dữ liệu hình ảnh khi giải nén lớn hơn rất nhiều so với mức tranh cần.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Tranh chưa đầy đủ: thiếu một phần dữ liệu hình ảnh.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>một khối không rõ</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>một loại tệp không rõ</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Đã dừng đọc.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Đã dừng mở trước khi đọc xong tranh.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Đọc tranh mất quá lâu (hơn %1 giây): tranh có thể bị hỏng hoặc được làm ra để khiến chương trình bị treo.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Tệp này không phải là tranh mà chương trình đọc được: chương trình đọc tranh PNG, JPEG, BMP và GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Không thể đọc tệp (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Tranh bị hỏng hoặc chưa đầy đủ (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; đã có rồi.
Bạn có muốn thay thế không?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Không thể lưu tranh.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Không thể mở tranh.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Tên không có phần đuôi</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 không phải là loại tranh mà chương trình này ghi được. Tranh được lưu dạng PNG (.png), JPEG (.jpg) hoặc BMP (.bmp): hãy kết thúc tên bằng một trong các đuôi này.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Không có tranh nào để lưu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; là một thư mục.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Thư mục &quot;%1&quot; không tồn tại.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Ghi &quot;%1&quot; không thành công: %2. Không có gì trên đĩa bị thay đổi.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>không có thư mục nhà để giữ tranh (HOME chưa được đặt)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>không có thư mục nhà để giữ tranh (HOME là &quot;%1&quot;, không phải đường dẫn đầy đủ)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>không thể tạo thư mục %1</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>không tìm được tên nào còn trống</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>không thể ghi tệp</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>không thể ghi vào thư mục %1 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>không thể ghi tranh (không nén được)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>không thể ghi tranh (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>đây không phải là một bức tranh trọn vẹn</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>tệp trống</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Chỉ dùng được các thư mục tranh ở đây.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Vui lòng nhập tên cho tệp.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Tên không được chứa %1. Vui lòng dùng chữ cái và chữ số.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Tên không được chứa / hoặc \\. Vui lòng chỉ nhập tên và chọn thư mục trong danh sách.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Tên không được chỉ có dấu chấm và khoảng trắng. Vui lòng dùng chữ cái và chữ số.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Mở tranh</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Lưu tranh</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Tranh (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả các tệp (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Tranh PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Tranh JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Tranh BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Tệp quá lớn để chương trình này hiển thị thành tranh (hơn %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Không có tệp &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; là một liên kết, không phải tranh.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; không phải là tệp mà là thiết bị hoặc ống dẫn, không bao giờ chứa tranh.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Đang mở &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Đang mở tranh</translation>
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
        <translation>Hỏi người lớn nhé</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Cần có người lớn %1.
Hãy tính phép tính này, nhập kết quả rồi bấm OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Chưa đúng. Đây là một câu hỏi mới.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 nhân %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>để thoát chương trình</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Việc thoát chương trình đã bị tắt trên máy tính này.
Do quản trị viên của bạn đặt.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Việc thoát chương trình đã bị tắt trên máy tính này.
Người lớn có thể đổi trong Sửa &gt; Tùy chọn…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>để đổi tùy chọn</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Với giới hạn này, Sổ tranh sẽ giữ ít tranh hơn: %n tranh cũ nhất sẽ bị xóa vĩnh viễn. Xóa chúng?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>để xóa tranh khỏi Sổ tranh</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Có thể in tranh tiếp theo sau %n giây nữa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Một số cài đặt không đọc được và đã bị bỏ qua: xem Sửa &gt; Tùy chọn… để biết là những cài đặt nào.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Hạ cọ xuống</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Nhấc cọ lên</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Mở tranh…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Lưu tranh…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Sổ tranh…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Tùy chọn…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Giới thiệu chương trình</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Đọc tên công cụ</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Hoàn tác: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Làm lại: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Âm thanh</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Nền: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>xóa tranh bằng màu này</translation>
    </message>
    <message>
        <source>white</source>
        <translation>trắng</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>hồng nhạt</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>đào nhạt</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>vàng nhạt</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>xanh lá nhạt</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>xanh lơ nhạt</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>xanh dương nhạt</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>tím hồng nhạt</translation>
    </message>
    <message>
        <source>red</source>
        <translation>đỏ</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>cam</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>vàng</translation>
    </message>
    <message>
        <source>green</source>
        <translation>xanh lá</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>xanh đậm</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>tím</translation>
    </message>
    <message>
        <source>black</source>
        <translation>đen</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bong bóng</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>vẽ bong bóng ở chỗ bạn kéo</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Khối</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>vẽ khối ở chỗ bạn kéo</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Nét to</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>vẽ chùm nét to ở chỗ bạn kéo</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Nét mảnh</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>vẽ chùm nét mảnh ở chỗ bạn kéo</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Tam giác</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>vẽ tam giác ở chỗ bạn kéo</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Bình xịt</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>xịt chấm ở chỗ bạn kéo</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Vòng cầu vồng</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>vẽ vòng cầu vồng ở chỗ bạn kéo</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Cục tẩy</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>tẩy ở chỗ bạn kéo</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Màu bút…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>chọn một màu, rồi vẽ bằng bút</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Vòng tròn</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>vẽ vòng tròn ở chỗ bạn kéo</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Dấu mặt cười</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>đóng dấu mặt cười ở chỗ bạn bấm</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Dấu ngôi sao</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>đóng dấu ngôi sao ở chỗ bạn bấm</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Dấu trái tim</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>đóng dấu trái tim ở chỗ bạn bấm</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Cỡ vẽ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa hết</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>xóa sạch tranh</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>làm cho nét vẽ to hơn hoặc nhỏ hơn</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>THOÁT</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>tắt chương trình</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Trang vẽ</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Cỡ= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Chọn màu…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Cỡ vẽ</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Phím mũi tên di chuyển dấu chữ thập, Shift và mũi tên đi từng điểm ảnh; phím cách ấn cọ xuống rồi nhấc lên lại.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Xóa hết</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>THOÁT</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Xem bức tranh đã chọn được vẽ lại, đúng như cách bạn đã vẽ</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Do quản trị viên của bạn đặt</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Bút</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bong bóng</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Khối</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Nét to</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Nét mảnh</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Tam giác</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Vòng tròn</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Bình xịt</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Vòng cầu vồng</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Cục tẩy</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Dấu mặt cười</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Dấu ngôi sao</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Dấu trái tim</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Do quản trị viên của bạn đặt, nhưng không đọc được giá trị: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Chỉ lần chạy này</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Lựa chọn của bạn</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Lựa chọn của bạn; một giá trị khác không đọc được: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Đặt cho máy tính này</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Đặt cho máy tính này; không đọc được lựa chọn của bạn: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Mặc định; không đọc được giá trị đã đặt: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Thay đổi có hiệu lực ngay và được giữ cho lần sau.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Một số cài đặt không đọc được và đã bị bỏ qua:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Thoát chương trình</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>THOÁT, Tệp &gt; Thoát và nút đóng cửa sổ:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Thoát ngay</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Hỏi người lớn trước</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Không thoát</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Cho phép liên kết trong cửa sổ Giới thiệu mở trình duyệt web (chỉ khi được phép thoát)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>In và tệp</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Cho phép in</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Cho phép lưu và mở tệp tranh</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Số giây giữa hai lần in:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Số giây giữa hai lần in</translation>
    </message>
    <message>
        <source> s</source>
        <translation> giây</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Thư mục lưu tranh:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Thư mục lưu tranh</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Ảnh, thư mục thông thường</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Chọn thư mục lưu tranh</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Dùng thư mục thông thường để lưu tranh</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Thư mục lưu hình động:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Thư mục lưu hình động</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Thư mục lưu tranh</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Chọn thư mục lưu hình động</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Dùng thư mục lưu tranh cho cả hình động</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Cho phép cửa sổ tệp đi ra ngoài các thư mục này</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Chiếm toàn màn hình, không có thanh tiêu đề</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Khi toàn màn hình, không cho các phím riêng của màn hình nền thoát ra</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Tranh tự được giữ</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Tự động giữ mọi bức tranh</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Số tranh tối đa trong Sổ tranh:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Số tranh tối đa trong Sổ tranh</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Dung lượng tối đa cho Sổ tranh:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Dung lượng tối đa cho Sổ tranh</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Khi khởi động</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Cỡ vẽ:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Cỡ vẽ khi khởi động</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Cọ vẽ:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Cọ vẽ khi khởi động</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Ngôn ngữ và giọng nói</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Ngôn ngữ của màn hình nền</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Ngôn ngữ:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Ngôn ngữ mới sẽ hiện từ lần khởi động sau.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Đọc to tên công cụ (Trợ giúp &gt; Đọc tên công cụ)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Chọn…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Thư mục thông thường</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Phát âm thanh của công cụ (Trợ giúp &gt; Âm thanh)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Những cách vẽ khác</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Nhấp dính: nhấp một lần để hạ cọ, lần sau để nhấc cọ lên</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Bút của bảng vẽ vẽ nét mảnh hơn khi ấn nhẹ</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Một công tắc: lần lượt làm sáng từng nút điều khiển; phím cách hoặc Enter để chọn</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Mỗi nút điều khiển sáng trong:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Mỗi nút điều khiển sáng trong</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Trên trang vẽ (đến đó bằng Tab hoặc F6), các phím mũi tên di chuyển dấu chữ thập và phím cách hạ cọ xuống rồi nhấc lên.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Nút điều khiển lớn hơn:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Nút điều khiển lớn hơn</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Không thể in trên máy tính này.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Không thể mở máy in.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Không thể chuẩn bị tranh cho máy in.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Không có máy in mặc định. Hãy chọn một máy in trong cài đặt máy in của hệ thống rồi thử lại.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Máy in &quot;%1&quot; đang dừng hoặc báo lỗi.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Không đủ chỗ để chuẩn bị tranh cho việc in.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Máy in không nhận tranh.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>In bức tranh này nhé?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Tranh này đã được gửi tới máy in.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Không thể in tranh.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Vẽ tranh tươi sáng, đơn giản cho trẻ em</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>công thức yêu cầu trang vẽ %1 × %2 điểm ảnh, lớn hơn màn hình lớn nhất mà chương trình này hỗ trợ (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>công thức yêu cầu cỡ vẽ %1; chương trình này vẽ các cỡ từ %2 đến %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>công thức quá dài, không thể là của một bức vẽ</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>công thức bị hỏng (không đọc được một tranh trong đó)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>đây không phải công thức của một bức vẽ</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>công thức bị cắt ngắn</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>công thức được tạo bởi phiên bản mới hơn của chương trình này (định dạng %1; phiên bản này đọc định dạng %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>công thức có định dạng cũ (%1) mà phiên bản này không còn đọc nữa</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>công thức bị hỏng (phần đầu không hợp lý)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>công thức bị hỏng (tệp chứa nhiều hơn mức nó ghi)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>công thức bị hỏng (mã kiểm tra không khớp)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>công thức bị hỏng (một sự kiện không hợp lý)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>công thức bị hỏng (bên trong có nhiều hơn mức nó ghi)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>công thức bị hỏng (nó nhắc tới một tranh mà nó không chứa)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>thiếu công thức của nó</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>công thức quá lớn, không thể là của một bức vẽ</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>công thức của nó không phải là tệp thường</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>công thức của nó thuộc về một bức vẽ trước đó</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Lưu hình động</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Hình động (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Không thể xem lại bức tranh này: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Xem lại</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Bức tranh, được vẽ lại</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Bức tranh đã vẽ tới đâu</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Tạm &amp;dừng</translation>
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
        <translation>Lư&amp;u hình động…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Đón&amp;g</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>Vẽ &amp;lại</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Tiếp tục</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Tranh vẽ %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Không thể lưu hình động: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Đang làm hình động…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Đúng tốc độ lúc vẽ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>Nhanh gấp %Ln lần</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>không đọc được: đây là thư mục, không phải tệp cài đặt; các cài đặt trong đó bị bỏ qua</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>không đọc được: đây là ống dẫn hoặc thiết bị, không phải tệp thường; các cài đặt trong đó bị bỏ qua</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>không đọc được: lớn hơn %1 MB, quá lớn đối với tệp cài đặt; các cài đặt trong đó bị bỏ qua</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>không đọc được: đây là liên kết tới một tệp không tồn tại; các cài đặt trong đó bị bỏ qua</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>không đọc được (%1); các cài đặt trong đó bị bỏ qua</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>không thể khóa &quot;%1&quot;: không có khóa cài đặt nào như vậy</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>đã bỏ qua khóa không rõ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 được đặt nhiều hơn một lần</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>giá trị dài hơn %1 ký tự</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; đã bỏ qua</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>và %n mục tương tự khác</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; không phải là một trong %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; không phải true cũng không phải false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; không phải số nguyên từ %2 đến %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; không phải đường dẫn đầy đủ</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>thư mục &quot;%1&quot; không tồn tại</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>không thể ghi vào thư mục &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; không phải mã ngôn ngữ như de hoặc pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>loại khóa không rõ</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>khóa không rõ</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>dòng lệnh: %1: %2; đã bỏ qua</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Không có cài đặt nào tên là &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Do quản trị viên của bạn đặt</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Không có thư mục nhà để giữ cài đặt.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Không thể ghi cài đặt vào %1: đây không phải tệp cài đặt thường. Thay đổi có hiệu lực cho tới khi chương trình tắt.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Không thể ghi cài đặt vào %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Mỗi công cụ phát ra một âm thanh khi vẽ</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Không dùng được: chương trình được cài mà không có âm thanh</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Không dùng được: không có thiết bị âm thanh để phát</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Không dùng được: chưa cài bộ đọc giọng nói</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Không dùng được: dịch vụ giọng nói không khởi động</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Không dùng được: không có thiết bị âm thanh để nói</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Đọc to tên công cụ khi con trỏ dừng trên đó</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Chưa cài giọng đọc cho %1: tên sẽ được đọc bằng giọng hiện có</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Không dùng được: dịch vụ giọng nói chưa cài giọng đọc nào</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Bút</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bong bóng</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Khối</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Nét to</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Nét mảnh</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Tam giác</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Vòng tròn</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Bình xịt</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Vòng cầu vồng</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Cục tẩy</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Dấu mặt cười</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Dấu ngôi sao</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Dấu trái tim</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Vẽ</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Màu nền</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa hết</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Mở tranh</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Tranh từ Sổ tranh</translation>
    </message>
</context>
</TS>
