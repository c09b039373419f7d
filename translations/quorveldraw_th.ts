<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>เกี่ยวกับ QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>โดยทีม %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>ลิขสิทธิ์ © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw ใช้ได้ฟรีที่บ้านและที่โรงเรียน คุณสามารถคัดลอกและแบ่งปันให้ครอบครัว เพื่อน และเพื่อนร่วมชั้นได้ ตราบใดที่โปรแกรมยังครบถ้วน ไม่ถูกแก้ไข และไม่มีการเก็บเงินจากใคร โปรแกรมนี้ไม่มีการรับประกันใด ๆ ทั้งสิ้น</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>ดูผลิตภัณฑ์เพื่อการศึกษาดี ๆ อื่น ๆ ได้ที่:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>เปิดหน้าเว็บของผู้สร้าง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>รุ่น %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>ที่อยู่เว็บของผู้สร้าง</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>เชื่อมต่อกับเว็บไซต์ไม่ได้</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>สร้างภาพเคลื่อนไหวที่นี่ไม่ได้ (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>ส่วนที่ใช้สร้างภาพเคลื่อนไหวไม่ตรงกับโปรแกรมนี้</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>เริ่มสร้างภาพเคลื่อนไหวไม่ได้</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>มีเฟรมหนึ่งที่ไม่พอดีกับภาพเคลื่อนไหว</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>เพิ่มเฟรมไม่ได้ (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>ทำภาพเคลื่อนไหวให้เสร็จไม่ได้</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>สมุดภาพ</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>เก็บภาพไว้ในคอมพิวเตอร์เครื่องนี้ไม่ได้: %1</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>ยังไม่มีภาพเลย ทุกภาพที่หนูวาดจะถูกเก็บไว้ที่นี่เอง</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>เลือกภาพเพื่อเอากลับมาวาดต่อนะ</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>ภาพที่เก็บไว้</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(เสียหาย: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>นับ บวก และลบ กับดวงดาวแสนใจดีที่ส่องแสงบนท้องฟ้ายามค่ำคืน!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>สำหรับอายุ 4 ถึง 8 ปี</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>ต่อบล็อกสีสดใส สะกดคำแรก ๆ และฟังเสียงตัวอักษรทุกตัวดัง ๆ</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>สำหรับอายุ 3 ถึง 6 ปี</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>เล่นเปียโนสีรุ้ง แต่งเพลงของตัวเอง แล้วเปิดให้ทั้งครอบครัวฟัง</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>ขับจรวดบินจากดาวดวงหนึ่งไปอีกดวงหนึ่ง และค้นพบเรื่องน่าทึ่งเกี่ยวกับอวกาศ</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>สำหรับอายุ 6 ถึง 10 ปี ปล่อยจรวด!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>ท้องฟ้ายามค่ำคืนที่เต็มไปด้วยดาว</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>ความสนุกอีกมากมายจาก %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>ดูทั้งหมดได้ที่ %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>ภาพของ %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>สีแดง</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>สีส้ม</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>สีเหลือง</translation>
    </message>
    <message>
        <source>green</source>
        <translation>สีเขียว</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>สีฟ้าอมเขียว</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>สีน้ำเงิน</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>สีม่วง</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>จาง</translation>
    </message>
    <message>
        <source>light</source>
        <translation>อ่อน</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>สด</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>จัด</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>เข้ม</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>แก่</translation>
    </message>
    <message>
        <source>white</source>
        <translation>สีขาว</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>สีเทาอ่อนมาก</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>สีเทาอ่อน</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>สีเทา</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>สีเทาเข้ม</translation>
    </message>
    <message>
        <source>black</source>
        <translation>สีดำ</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>สีพื้นฐาน</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>สีที่กำหนดเอง</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>สีที่กำหนดเอง %1, สีขาว</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>สีพื้นฐาน(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>สีที่กำหนดเอง(&amp;C):</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>ภาพไม่สมบูรณ์: ไฟล์จบเร็วเกินไป</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>ภาพเสียหาย (%1)</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>ภาพใหญ่เกินไปมาก (%1 x %2 พิกเซล)</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>ไม่มีส่วนเริ่มต้นของ JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>ไม่มีภาพอยู่ในไฟล์</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>ความยาวส่วนข้อมูลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>ภาพเสียหายหรือถูกทำขึ้นให้โปรแกรมค้าง: มีการสแกนมากกว่า %1 ครั้ง</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>ส่วนหัวไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>ความยาวก้อนข้อมูลไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>ส่วนหัวไม่ได้อยู่ก่อน</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>ข้อมูลภาพเสียหาย</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>ภาพเสียหายหรือถูกทำขึ้นให้โปรแกรมค้าง: ข้อมูลภาพเมื่อคลายออกมีขนาดใหญ่กว่าที่ภาพต้องใช้มาก</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>ภาพไม่สมบูรณ์: ข้อมูลภาพบางส่วนหายไป</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>บล็อกที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>ไฟล์ชนิดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>หยุดการอ่านแล้ว</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>หยุดการเปิดก่อนที่จะอ่านภาพเสร็จ</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>อ่านภาพนานเกินไป (เกิน %1 วินาที): ภาพอาจเสียหายหรือถูกทำขึ้นให้โปรแกรมค้าง</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>ไฟล์นี้ไม่ใช่ภาพที่โปรแกรมนี้อ่านได้: โปรแกรมนี้อ่านภาพ PNG, JPEG, BMP และ GIF</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>อ่านไฟล์ไม่ได้ (%1)</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>ภาพเสียหายหรือไม่สมบูรณ์ (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>มี &quot;%1&quot; อยู่แล้ว
ต้องการแทนที่หรือไม่?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>บันทึกภาพไม่ได้</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>เปิดภาพไม่ได้</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>ชื่อที่ไม่มีนามสกุลไฟล์</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ไม่ใช่ชนิดภาพที่โปรแกรมนี้เขียนได้ ภาพจะบันทึกเป็น PNG (.png), JPEG (.jpg) หรือ BMP (.bmp): กรุณาลงท้ายชื่อด้วยนามสกุลใดนามสกุลหนึ่งนี้</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>ไม่มีภาพให้บันทึก</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; เป็นโฟลเดอร์</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>ไม่มีโฟลเดอร์ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>เขียน &quot;%1&quot; ไม่สำเร็จ: %2 ไม่มีสิ่งใดบนดิสก์ถูกเปลี่ยน</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>ไม่มีโฟลเดอร์หลักสำหรับเก็บ (ไม่ได้ตั้งค่า HOME)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>ไม่มีโฟลเดอร์หลักสำหรับเก็บ (HOME เป็น &quot;%1&quot; ซึ่งไม่ใช่เส้นทางแบบเต็ม)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>สร้างโฟลเดอร์ %1 ไม่ได้</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>หาชื่อที่ยังว่างไม่ได้</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>เขียนไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>เขียนลงโฟลเดอร์ %1 ไม่ได้ (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>เขียนภาพไม่ได้ (บีบอัดไม่ได้)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>เขียนภาพไม่ได้ (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ไม่ใช่ภาพที่ครบทั้งภาพ</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ไฟล์ว่างเปล่า</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>ใช้ได้เฉพาะโฟลเดอร์ภาพที่นี่</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>กรุณาพิมพ์ชื่อไฟล์</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>ชื่อต้องไม่มี %1 กรุณาใช้ตัวอักษรและตัวเลข</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>ชื่อต้องไม่มี / หรือ \\ กรุณาพิมพ์แค่ชื่อ แล้วเลือกโฟลเดอร์จากรายการ</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>ชื่อจะมีแค่จุดและช่องว่างไม่ได้ กรุณาใช้ตัวอักษรและตัวเลข</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>เปิดภาพ</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>บันทึกภาพ</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>ภาพ (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ทุกไฟล์ (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>ภาพ PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>ภาพ JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>ภาพ BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>ไฟล์ใหญ่เกินกว่าที่โปรแกรมนี้จะแสดงเป็นภาพได้ (เกิน %1 MB)</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>ไม่มีไฟล์ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; เป็นลิงก์ ไม่ใช่ภาพ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; ไม่ใช่ไฟล์ แต่เป็นอุปกรณ์หรือไปป์ ซึ่งไม่มีภาพอยู่ข้างใน</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>กำลังเปิด &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>กำลังเปิดภาพ</translation>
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
        <translation>ถามผู้ใหญ่นะ</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>ต้องให้ผู้ใหญ่ช่วย%1
กรุณาคิดเลขข้อนี้ พิมพ์คำตอบ แล้วกด ตกลง:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>คำตอบ</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>คำตอบยังไม่ถูก นี่คือคำถามใหม่</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 คูณ %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>เพื่อออกจากโปรแกรม</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>การออกจากโปรแกรมถูกปิดไว้ในคอมพิวเตอร์เครื่องนี้
ตั้งค่าโดยผู้ดูแลระบบของคุณ</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>การออกจากโปรแกรมถูกปิดไว้ในคอมพิวเตอร์เครื่องนี้
ผู้ใหญ่เปลี่ยนได้ที่ แก้ไข &gt; การตั้งค่า…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>เพื่อเปลี่ยนการตั้งค่า</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>เมื่อใช้ขีดจำกัดนี้ สมุดภาพจะเก็บภาพได้น้อยลง: ภาพที่เก่าที่สุด %n ภาพจะถูกลบอย่างถาวร ลบเลยหรือไม่?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>เพื่อลบภาพออกจากสมุดภาพ</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>พิมพ์ภาพต่อไปได้ในอีก %n วินาที</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>อ่านการตั้งค่าบางอย่างไม่ได้และได้ข้ามไป: ดูว่าเป็นอันไหนได้ที่ แก้ไข &gt; การตั้งค่า…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>วางพู่กันลง</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>ยกพู่กันขึ้น</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>เปิดภาพ…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>บันทึกภาพ…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>สมุดภาพ…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>พิมพ์</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>การตั้งค่า…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>เกี่ยวกับโปรแกรมนี้</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>อ่านชื่อเครื่องมือ</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>เลิกทำ %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>ทำซ้ำ %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>เสียง</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>พื้นหลัง: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>ล้างภาพด้วยสีนี้</translation>
    </message>
    <message>
        <source>white</source>
        <translation>สีขาว</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>สีชมพูอ่อน</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>สีพีชอ่อน</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>สีเหลืองอ่อน</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>สีเขียวอ่อน</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>สีฟ้าอมเขียวอ่อน</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>สีฟ้าอ่อน</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>สีม่วงชมพูอ่อน</translation>
    </message>
    <message>
        <source>red</source>
        <translation>สีแดง</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>สีส้ม</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>สีเหลือง</translation>
    </message>
    <message>
        <source>green</source>
        <translation>สีเขียว</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>สีน้ำเงินเข้ม</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>สีม่วง</translation>
    </message>
    <message>
        <source>black</source>
        <translation>สีดำ</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>ฟองสบู่</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>วาดฟองสบู่ตรงที่หนูลาก</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>บล็อก</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>วาดบล็อกตรงที่หนูลาก</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>เส้นหนา</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>วาดเส้นหนาพุ่งกระจายตรงที่หนูลาก</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>เส้นบาง</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>วาดเส้นบางพุ่งกระจายตรงที่หนูลาก</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>สามเหลี่ยม</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>วาดสามเหลี่ยมตรงที่หนูลาก</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>สเปรย์</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>พ่นจุดตรงที่หนูลาก</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>วงสีรุ้ง</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>วาดวงสีรุ้งตรงที่หนูลาก</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ยางลบ</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>ลบตรงที่หนูลาก</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>สีปากกา…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>เลือกสี แล้ววาดด้วยปากกา</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>ห่วง</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>วาดห่วงตรงที่หนูลาก</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>ตรายิ้ม</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>ประทับหน้ายิ้มตรงที่หนูคลิก</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>ตราดาว</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>ประทับดาวตรงที่หนูคลิก</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>ตราหัวใจ</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>ประทับหัวใจตรงที่หนูคลิก</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>ล้างภาพทั้งหมด</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>ทำให้สิ่งที่หนูวาดใหญ่ขึ้นหรือเล็กลง</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>ปิดโปรแกรม</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>กระดาษวาดภาพ</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>ขนาด= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>เลือกสี…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>ปุ่มลูกศรเลื่อนเครื่องหมายบวก Shift กับลูกศรเลื่อนทีละพิกเซล ปุ่ม Space กดพู่กันลงและยกขึ้นอีกครั้ง</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>ดู(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>ดูภาพที่เลือกถูกวาดใหม่อีกครั้ง เหมือนตอนที่วาด</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>ตั้งค่าโดยผู้ดูแลระบบของคุณ</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ปากกา</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>ฟองสบู่</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>บล็อก</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>เส้นหนา</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>เส้นบาง</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>สามเหลี่ยม</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>ห่วง</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>สเปรย์</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>วงสีรุ้ง</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ยางลบ</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>ตรายิ้ม</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>ตราดาว</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>ตราหัวใจ</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>ตั้งค่าโดยผู้ดูแลระบบของคุณ แต่อ่านค่าไม่ได้: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>เฉพาะครั้งนี้</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>ตัวเลือกของคุณ</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>ตัวเลือกของคุณ; อ่านค่าอื่นไม่ได้: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>ตั้งไว้สำหรับคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>ตั้งไว้สำหรับคอมพิวเตอร์เครื่องนี้; อ่านตัวเลือกของคุณไม่ได้: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>ตามค่าเดิม</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>ตามค่าเดิม; อ่านค่าที่ตั้งไว้ไม่ได้: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>การเปลี่ยนแปลงมีผลทันทีและจะเก็บไว้ใช้ครั้งต่อไป</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>อ่านการตั้งค่าบางอย่างไม่ได้ จึงข้ามไป:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>การออกจากโปรแกรม</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ออก, ไฟล์ &gt; ออก และปุ่มปิดหน้าต่าง:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>ออกทันที</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>ถามผู้ใหญ่ก่อน</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>ไม่ให้ออก</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>ให้ลิงก์ในหน้าต่างเกี่ยวกับเปิดเว็บเบราว์เซอร์ได้ (เฉพาะเมื่ออนุญาตให้ออก)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>การพิมพ์และไฟล์</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>อนุญาตให้พิมพ์</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>อนุญาตให้บันทึกและเปิดไฟล์ภาพ</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>จำนวนวินาทีระหว่างการพิมพ์สองครั้ง:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>จำนวนวินาทีระหว่างการพิมพ์สองครั้ง</translation>
    </message>
    <message>
        <source> s</source>
        <translation> วินาที</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>โฟลเดอร์สำหรับภาพที่บันทึก:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>โฟลเดอร์สำหรับภาพที่บันทึก</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>รูปภาพ (โฟลเดอร์ปกติ)</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>เลือกโฟลเดอร์สำหรับภาพที่บันทึก</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>ใช้โฟลเดอร์ปกติสำหรับภาพที่บันทึก</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>โฟลเดอร์สำหรับภาพเคลื่อนไหวที่บันทึก:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>โฟลเดอร์สำหรับภาพเคลื่อนไหวที่บันทึก</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>โฟลเดอร์สำหรับภาพที่บันทึก</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>เลือกโฟลเดอร์สำหรับภาพเคลื่อนไหวที่บันทึก</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>ใช้โฟลเดอร์สำหรับภาพที่บันทึกกับภาพเคลื่อนไหวด้วย</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>ให้หน้าต่างไฟล์ออกไปนอกโฟลเดอร์เหล่านี้ได้</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>หน้าจอ</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>เต็มทั้งหน้าจอ ไม่มีแถบชื่อ</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>เมื่อเต็มหน้าจอ ไม่ให้ปุ่มลัดของเดสก์ท็อปพาออกจากโปรแกรม</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>ภาพที่เก็บไว้เอง</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>เก็บทุกภาพโดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>จำนวนภาพในสมุดภาพ สูงสุด:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>จำนวนภาพในสมุดภาพ สูงสุด</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>พื้นที่สำหรับสมุดภาพ สูงสุด:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>พื้นที่สำหรับสมุดภาพ สูงสุด</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>เมื่อเริ่มโปรแกรม</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>ขนาด:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>ขนาดเมื่อเริ่มโปรแกรม</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>พู่กัน:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>พู่กันเมื่อเริ่มโปรแกรม</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>ภาษาและเสียงพูด</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>ภาษาของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ภาษา:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>ภาษาใหม่จะแสดงตั้งแต่การเริ่มโปรแกรมครั้งถัดไป</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>อ่านชื่อเครื่องมือออกเสียง (ช่วยเหลือ &gt; อ่านชื่อเครื่องมือ)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>เลือก…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>โฟลเดอร์ปกติ</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>เล่นเสียงของเครื่องมือ (ช่วยเหลือ &gt; เสียง)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>วิธีวาดแบบอื่น</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>คลิกค้าง: คลิกหนึ่งครั้งวางพู่กันลง คลิกครั้งถัดไปยกพู่กันขึ้น</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>ปากกาแท็บเล็ตวาดเส้นบางลงเมื่อกดเบา ๆ</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>สวิตช์เดียว: ให้ตัวควบคุมสว่างขึ้นทีละตัว กด Space หรือ Enter เพื่อเลือก</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 วินาที</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>เวลาที่ตัวควบคุมแต่ละตัวสว่าง:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>เวลาที่ตัวควบคุมแต่ละตัวสว่าง</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>บนกระดาษวาดภาพ (ไปที่กระดาษได้ด้วย Tab หรือ F6) ปุ่มลูกศรเลื่อนเครื่องหมายบวก และปุ่ม Space วางพู่กันลงและยกขึ้น</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>ตัวควบคุมที่ใหญ่ขึ้น:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>ตัวควบคุมที่ใหญ่ขึ้น</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>คอมพิวเตอร์เครื่องนี้พิมพ์ไม่ได้</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>เปิดเครื่องพิมพ์ไม่ได้</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>เตรียมภาพสำหรับเครื่องพิมพ์ไม่ได้</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>ไม่มีเครื่องพิมพ์เริ่มต้น กรุณาเลือกเครื่องพิมพ์ในการตั้งค่าเครื่องพิมพ์ของระบบ แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>เครื่องพิมพ์ &quot;%1&quot; หยุดอยู่หรือแจ้งว่ามีปัญหา</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>ไม่มีพื้นที่พอสำหรับเตรียมภาพเพื่อพิมพ์</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>เครื่องพิมพ์ไม่รับภาพ</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>พิมพ์ภาพนี้ไหม?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>ส่งภาพนี้ไปที่เครื่องพิมพ์แล้ว</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>พิมพ์ภาพไม่ได้</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>วาดภาพสีสดใส ง่าย ๆ สำหรับเด็ก</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>สูตรต้องการกระดาษวาดขนาด %1 × %2 พิกเซล ซึ่งใหญ่กว่าจอที่ใหญ่ที่สุดที่โปรแกรมนี้รองรับ (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>สูตรต้องการขนาดวาด %1; โปรแกรมนี้วาดขนาดได้ตั้งแต่ %2 ถึง %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>สูตรยาวเกินกว่าจะเป็นของภาพวาด</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>สูตรเสียหาย (อ่านภาพที่อยู่ข้างในไม่ได้)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>ไม่ใช่สูตรของภาพวาด</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>สูตรถูกตัดขาด</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>สูตรถูกสร้างโดยโปรแกรมนี้รุ่นที่ใหม่กว่า (รูปแบบ %1; รุ่นนี้อ่านรูปแบบ %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>สูตรเป็นรูปแบบเก่า (%1) ที่รุ่นนี้ไม่อ่านแล้ว</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>สูตรเสียหาย (ส่วนหัวไม่สมเหตุสมผล)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>สูตรเสียหาย (ในไฟล์มีมากกว่าที่สูตรบอกไว้)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>สูตรเสียหาย (ค่าตรวจสอบไม่ตรงกัน)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>สูตรเสียหาย (มีเหตุการณ์หนึ่งที่ไม่สมเหตุสมผล)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>สูตรเสียหาย (ข้างในมีมากกว่าที่บอกไว้)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>สูตรเสียหาย (อ้างถึงภาพที่ไม่มีอยู่ข้างใน)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>ไม่พบสูตรของภาพ</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>สูตรใหญ่เกินกว่าจะเป็นของภาพวาด</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>สูตรของภาพไม่ใช่ไฟล์ธรรมดา</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>สูตรของภาพเป็นของภาพวาดก่อนหน้า</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>บันทึกภาพเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>ภาพเคลื่อนไหว (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>ดูภาพนี้อีกครั้งไม่ได้: %1</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>ดูอีกครั้ง</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>ภาพที่กำลังถูกวาดใหม่</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>ภาพวาดไปถึงไหนแล้ว</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>หยุดก่อน(&amp;P)</translation>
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
        <translation>บันทึกภาพเคลื่อนไหว(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ปิด(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>อีกครั้ง(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>ดูต่อ(&amp;R)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>ภาพวาด %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>บันทึกภาพเคลื่อนไหวไม่ได้: %1</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>กำลังสร้างภาพเคลื่อนไหว…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>ด้วยความเร็วเดียวกับตอนวาด</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>เร็วขึ้น %Ln เท่า</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>อ่านไม่ได้: เป็นโฟลเดอร์ ไม่ใช่ไฟล์การตั้งค่า; ข้ามการตั้งค่าในนั้น</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>อ่านไม่ได้: เป็นไปป์หรืออุปกรณ์ ไม่ใช่ไฟล์ธรรมดา; ข้ามการตั้งค่าในนั้น</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>อ่านไม่ได้: ใหญ่เกิน %1 MB ซึ่งใหญ่เกินไปสำหรับไฟล์การตั้งค่า; ข้ามการตั้งค่าในนั้น</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>อ่านไม่ได้: เป็นลิงก์ไปยังไฟล์ที่ไม่มีอยู่; ข้ามการตั้งค่าในนั้น</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>อ่านไม่ได้ (%1); ข้ามการตั้งค่าในนั้น</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>ล็อก &quot;%1&quot; ไม่ได้: ไม่มีคีย์นี้</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>ข้ามคีย์ที่ไม่รู้จัก &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>ตั้งค่า %1 มากกว่าหนึ่งครั้ง</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>ค่ายาวเกิน %1 ตัวอักษร</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; ข้ามไป</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>และอีก %n รายการแบบนี้</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; ไม่ใช่ค่าใดค่าหนึ่งใน %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; ไม่ใช่ทั้ง true และ false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; ไม่ใช่จำนวนเต็มตั้งแต่ %2 ถึง %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; ไม่ใช่เส้นทางแบบเต็ม</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>ไม่มีโฟลเดอร์ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>เขียนลงโฟลเดอร์ &quot;%1&quot; ไม่ได้</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; ไม่ใช่รหัสภาษา เช่น de หรือ pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>คีย์ชนิดที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>คีย์ที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>บรรทัดคำสั่ง: %1: %2; ข้ามไป</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>ไม่มีการตั้งค่าชื่อ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>ตั้งค่าโดยผู้ดูแลระบบของคุณ</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>ไม่มีโฟลเดอร์หลักสำหรับเก็บการตั้งค่า</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>เขียนการตั้งค่าลง %1 ไม่ได้: ไม่ใช่ไฟล์การตั้งค่าธรรมดา การเปลี่ยนแปลงจะมีผลจนกว่าจะปิดโปรแกรม</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>เขียนการตั้งค่าลง %1 ไม่ได้</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>เครื่องมือแต่ละอย่างมีเสียงขณะวาด</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>ใช้ไม่ได้: โปรแกรมถูกติดตั้งโดยไม่มีเสียง</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>ใช้ไม่ได้: ไม่มีอุปกรณ์เสียงสำหรับเล่นเสียง</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>ใช้ไม่ได้: ไม่ได้ติดตั้งระบบเสียงพูด</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>ใช้ไม่ได้: บริการเสียงพูดไม่เริ่มทำงาน</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>ใช้ไม่ได้: ไม่มีอุปกรณ์เสียงสำหรับพูด</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>อ่านชื่อเครื่องมือออกเสียงเมื่อวางตัวชี้ไว้บนเครื่องมือนั้น</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>ไม่ได้ติดตั้งเสียงสำหรับ%1: จะอ่านชื่อด้วยเสียงที่มีอยู่</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>ใช้ไม่ได้: บริการเสียงพูดไม่มีเสียงพูดที่ติดตั้งไว้</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>ปากกา</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>ฟองสบู่</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>บล็อก</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>เส้นหนา</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>เส้นบาง</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>สามเหลี่ยม</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>ห่วง</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>สเปรย์</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>วงสีรุ้ง</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ยางลบ</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>ตรายิ้ม</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>ตราดาว</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>ตราหัวใจ</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>การวาด</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>สีพื้นหลัง</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>เปิดภาพ</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>ภาพจากสมุด</translation>
    </message>
</context>
</TS>
