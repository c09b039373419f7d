<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw 정보</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 팀 제작</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>저작권 © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw는 집과 학교에서 무료로 쓸 수 있습니다. 프로그램이 완전하고 바뀌지 않은 상태이며 누구에게도 돈을 받지 않는다면, 가족, 친구, 반 친구들에게 복사해서 나누어 줄 수 있습니다. 어떠한 종류의 보증도 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>더 많은 멋진 교육용 프로그램을 보려면 방문하세요:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>만든 회사의 웹 페이지를 엽니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>만든 회사의 웹 주소</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>웹사이트에 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>여기서는 움직이는 그림을 만들 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>움직이는 그림을 만드는 부분이 이 프로그램과 맞지 않습니다</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>움직이는 그림을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>프레임 하나가 움직이는 그림에 맞지 않습니다</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>프레임을 추가할 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>움직이는 그림을 끝낼 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>그림책</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>이 컴퓨터에는 그림을 보관할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>아직 그림이 없어. 네가 그리는 건 모두 여기에 저절로 보관돼.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>다시 불러올 그림을 골라 봐.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>보관된 그림</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(손상됨: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>밤하늘을 환하게 밝히는 다정한 별들과 함께 세고, 더하고, 빼 보자!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4~8세</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>알록달록 블록을 쌓고, 처음으로 낱말을 만들고, 글자 소리를 하나하나 들어 봐.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3~6세</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>무지개 피아노를 치고, 나만의 노래를 만들어서 온 가족에게 들려줘.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>로켓을 타고 이 행성 저 행성으로 날아가며 우주의 놀라운 사실을 알아봐.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6~10세. 발사!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>별이 가득한 밤하늘</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1의 더 많은 재미!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>%1에서 모두 볼 수 있어</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1 그림</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>옅은</translation>
    </message>
    <message>
        <source>light</source>
        <translation>연한</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>밝은</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>선명한</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>어두운</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>짙은</translation>
    </message>
    <message>
        <source>white</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>아주 연한 회색</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>연한 회색</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>진한 회색</translation>
    </message>
    <message>
        <source>black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>기본 색</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>사용자 색</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>사용자 색 %1, 흰색</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>기본 색(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>사용자 색(&amp;C):</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>그림이 완전하지 않습니다: 파일이 너무 일찍 끝납니다.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>그림이 손상되었습니다 (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>그림이 너무 큽니다 (%1 x %2 픽셀).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG 시작 부분이 없음</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>그림이 들어 있지 않음</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>잘못된 세그먼트 길이</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>그림이 손상되었거나 프로그램을 멈추게 하려고 만들어졌습니다: 스캔이 %1개보다 많습니다.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>잘못된 헤더</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>잘못된 청크 길이</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>헤더가 맨 앞에 없음</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>이미지 데이터가 손상됨</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>그림이 손상되었거나 프로그램을 멈추게 하려고 만들어졌습니다: 이미지 데이터를 풀면 그림에 필요한 것보다 훨씬 커집니다.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>그림이 완전하지 않습니다: 이미지 데이터의 일부가 없습니다.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>알 수 없는 블록</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>알 수 없는 종류의 파일</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>읽기를 멈췄습니다.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>그림을 읽기 전에 열기를 멈췄습니다.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>그림을 읽는 데 너무 오래 걸렸습니다 (%1초 넘음): 손상되었거나 프로그램을 멈추게 하려고 만들어졌을 수 있습니다.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>이 파일은 이 프로그램이 읽을 수 있는 그림이 아닙니다: PNG, JPEG, BMP, GIF 그림을 읽을 수 있습니다.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>파일을 읽을 수 없습니다 (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>그림이 손상되었거나 완전하지 않습니다 (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; 파일이 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>그림을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>그림을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>확장자 없는 이름</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1은(는) 이 프로그램이 저장하는 그림 종류가 아닙니다. 그림은 PNG (.png), JPEG (.jpg), BMP (.bmp)로 저장됩니다: 이름 끝에 이 중 하나를 붙이세요.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>저장할 그림이 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot;은(는) 폴더입니다.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>&quot;%1&quot;을(를) 쓰지 못했습니다: %2. 디스크에서 바뀐 것은 없습니다.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>보관할 홈 폴더가 없습니다 (HOME이 설정되지 않음)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>보관할 홈 폴더가 없습니다 (HOME이 &quot;%1&quot;이며, 전체 경로가 아님)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>비어 있는 이름을 찾지 못했습니다</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>%1 폴더에 쓸 수 없습니다 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>그림을 쓸 수 없습니다 (압축할 수 없음)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>그림을 쓸 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>완전한 그림이 아닙니다</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>여기서는 그림 폴더만 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>파일 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>이름에 %1을(를) 넣을 수 없습니다. 글자와 숫자를 쓰세요.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>이름에 / 또는 \\을(를) 넣을 수 없습니다. 이름만 입력하고 폴더는 목록에서 고르세요.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>이름을 점과 공백만으로 만들 수 없습니다. 글자와 숫자를 쓰세요.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>그림 열기</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>그림 저장</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>그림 (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 그림 (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG 그림 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP 그림 (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>파일이 너무 커서 이 프로그램이 그림으로 보여 줄 수 없습니다 (%1 MB 초과).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; 파일이 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot;은(는) 그림이 아니라 링크입니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot;은(는) 파일이 아니라 장치나 파이프이며, 그림이 들어 있을 수 없습니다.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; 여는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>그림 여는 중</translation>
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
        <translation>어른에게 물어봐</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 어른이 필요합니다.
이 문제를 풀어 답을 입력한 다음 확인을 누르세요:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>답</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>정답이 아닙니다. 새 문제입니다.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 곱하기 %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>프로그램을 끝내려면</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>이 컴퓨터에서는 프로그램 끝내기가 꺼져 있습니다.
관리자가 설정했습니다.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>이 컴퓨터에서는 프로그램 끝내기가 꺼져 있습니다.
어른이 편집 &gt; 환경 설정…에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>환경 설정을 바꾸려면</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>이 제한으로 바꾸면 그림책에 보관되는 그림이 줄어듭니다: 가장 오래된 그림 %n개가 영구히 지워집니다. 지울까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>그림책에서 그림을 지우려면</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>다음 그림은 %n초 뒤에 인쇄할 수 있어.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>일부 설정을 읽을 수 없어 빠졌습니다: 어떤 설정인지는 편집 &gt; 환경 설정…에서 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>붓을 내렸어</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>붓을 들었어</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>그림 열기…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>그림 저장…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>그림책…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>환경 설정…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>이 프로그램 정보</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>도구 이름 읽어 주기</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>되돌리기: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>다시 하기: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>소리</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>배경: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>그림을 이 색으로 지워</translation>
    </message>
    <message>
        <source>white</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>연분홍</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>연한 살구색</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>연노랑</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>연두</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>연한 하늘색</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>연파랑</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>연보라</translation>
    </message>
    <message>
        <source>red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>남색</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>비눗방울</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>끌면 비눗방울을 그려</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>블록</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>끌면 블록을 그려</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>굵은 선</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>끌면 굵은 선이 팡 퍼져</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>가는 선</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>끌면 가는 선이 팡 퍼져</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>세모</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>끌면 세모를 그려</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>스프레이</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>끌면 점을 뿌려</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>무지개 고리</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>끌면 무지개 고리를 그려</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>끌면 지워</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>펜 색깔…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>색을 고른 다음 펜으로 그려</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>훌라후프</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>끌면 훌라후프를 그려</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>웃는 얼굴 도장</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>누르면 웃는 얼굴을 찍어</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>별 도장</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>누르면 별을 찍어</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>하트 도장</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>누르면 하트를 찍어</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>그림을 다 지워</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>그리는 것을 크게 또는 작게 해</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>끝</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>프로그램을 끝내</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>그림판</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>크기= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>색 고르기…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>화살표 키로 십자 표시를 움직여. Shift와 화살표 키를 함께 누르면 한 픽셀씩 움직여. 스페이스 키를 누르면 붓을 내리고, 다시 누르면 붓을 들어.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>지우기</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>끝</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>보기(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>고른 그림을 그렸던 그대로 다시 그리는 걸 봐</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>관리자가 설정함</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>비눗방울</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>블록</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>굵은 선</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>가는 선</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>세모</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>훌라후프</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>스프레이</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>무지개 고리</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>웃는 얼굴 도장</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>별 도장</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>하트 도장</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>관리자가 설정했지만 값을 읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>이번 실행만</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>사용자 선택</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>사용자 선택; 다른 값을 읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>이 컴퓨터에 설정됨</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>이 컴퓨터에 설정됨; 사용자 선택을 읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>기본 그대로</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>기본 그대로; 설정된 값을 읽을 수 없음: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경 설정</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>바꾼 내용은 바로 적용되고 다음에도 유지됩니다.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>일부 설정을 읽을 수 없어 빠졌습니다:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>프로그램 끝내기</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>끝, 파일 &gt; 끝내기, 닫기 버튼:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>바로 끝내기</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>먼저 어른에게 묻기</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>끝내지 않기</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>정보 창의 링크로 웹 브라우저 열기 허용 (끝내기가 허용된 경우에만)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>인쇄와 파일</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>인쇄 허용</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>그림 파일 저장과 열기 허용</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>인쇄 사이 간격(초):</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>인쇄 사이 간격(초)</translation>
    </message>
    <message>
        <source> s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>저장한 그림 폴더:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>저장한 그림 폴더</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>사진, 기본 폴더</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>저장한 그림 폴더 고르기</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>저장한 그림에 기본 폴더 사용</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>저장한 애니메이션 폴더:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>저장한 애니메이션 폴더</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>저장한 그림 폴더</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>저장한 애니메이션 폴더 고르기</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>애니메이션에도 저장한 그림 폴더 사용</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>파일 창에서 이 폴더 밖으로 나갈 수 있게 허용</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>제목 표시줄 없이 화면 전체 채우기</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>전체 화면에서 데스크톱 고유의 단축키로 빠져나가지 못하게 하기</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>저절로 보관되는 그림</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>모든 그림을 자동으로 보관</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>그림책에 보관할 최대 그림 수:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>그림책에 보관할 최대 그림 수</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>그림책의 최대 공간:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>그림책의 최대 공간</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>시작할 때</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>시작할 때 크기</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>붓:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>시작할 때 붓</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>언어와 음성</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>데스크톱 언어</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>새 언어는 다음에 시작할 때부터 보입니다.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>도구 이름을 소리 내어 읽기 (도움말 &gt; 도구 이름 읽어 주기)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>고르기…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>기본 폴더</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>도구 소리 내기 (도움말 &gt; 소리)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>다른 방법으로 그리기</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>고정 클릭: 한 번 클릭하면 붓을 내리고, 다음 클릭에 붓을 듭니다</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>태블릿 펜을 가볍게 누르면 더 가늘게 그려집니다</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>스위치 하나: 조작 항목을 하나씩 차례로 밝히고, 스페이스 키나 Enter 키로 고릅니다</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>각 항목을 밝히는 시간:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>각 항목을 밝히는 시간</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>그림판에서(Tab 또는 F6 키로 이동) 화살표 키로 십자 표시를 움직이고, 스페이스 키로 붓을 내리고 듭니다.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>더 큰 항목:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>더 큰 항목</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>이 컴퓨터에서는 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>프린터를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>그림을 프린터용으로 준비할 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>기본 프린터가 없습니다. 시스템의 프린터 설정에서 하나를 고른 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>&quot;%1&quot; 프린터가 멈췄거나 오류를 알리고 있습니다.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>그림을 인쇄용으로 준비할 공간이 없습니다.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>프린터가 그림을 받지 않았습니다.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>이 그림을 인쇄할까?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>이 그림을 프린터로 보냈어.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>그림을 인쇄할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>어린이를 위한 밝고 쉬운 그림 그리기</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>레시피가 요구하는 캔버스 크기 %1 × %2 픽셀은 이 프로그램이 지원하는 가장 큰 화면(%3 × %4)보다 큽니다</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>레시피가 요구하는 그리기 크기는 %1입니다; 이 프로그램은 %2부터 %3까지의 크기로 그립니다</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>레시피가 그림의 것이라기에는 너무 깁니다</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>레시피가 손상되었습니다 (안에 든 그림을 읽을 수 없음)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>그림의 레시피가 아닙니다</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>레시피가 중간에 끊겼습니다</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>레시피가 이 프로그램의 더 새로운 버전으로 만들어졌습니다 (형식 %1; 이 버전은 형식 %2를 읽음)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>레시피가 이 버전에서 더 이상 읽지 않는 옛 형식(%1)입니다</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>레시피가 손상되었습니다 (머리글이 말이 되지 않음)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>레시피가 손상되었습니다 (파일에 적힌 것보다 내용이 더 많음)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>레시피가 손상되었습니다 (체크섬이 맞지 않음)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>레시피가 손상되었습니다 (이벤트 하나가 말이 되지 않음)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>레시피가 손상되었습니다 (적힌 것보다 내용이 더 많음)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>레시피가 손상되었습니다 (들어 있지 않은 그림을 가리킴)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>레시피가 없습니다</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>레시피가 그림의 것이라기에는 너무 큽니다</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>레시피가 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>레시피가 이전 그림의 것입니다</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>애니메이션 저장</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>움직이는 그림 (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>이 그림은 다시 볼 수 없어: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>다시 보기</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>다시 그려지는 그림</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>그림이 얼마나 그려졌는지</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>멈춤(&amp;P)</translation>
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
        <translation>애니메이션 저장(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>처음부터(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>계속(&amp;R)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>그림 %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>움직이는 그림을 저장할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>움직이는 그림을 만드는 중…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>그린 속도 그대로</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln배 빠르게</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>읽을 수 없음: 설정 파일이 아니라 폴더임; 이 설정은 빠짐</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>읽을 수 없음: 일반 파일이 아니라 파이프나 장치임; 이 설정은 빠짐</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>읽을 수 없음: %1 MB가 넘어 설정 파일로는 너무 큼; 이 설정은 빠짐</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>읽을 수 없음: 없는 파일을 가리키는 링크임; 이 설정은 빠짐</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>읽을 수 없음 (%1); 이 설정은 빠짐</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>&quot;%1&quot;을(를) 잠글 수 없음: 그런 키가 없음</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>알 수 없는 키 &quot;%1&quot; 빠짐</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1이(가) 두 번 이상 설정됨</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>값이 %1자보다 김</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; 빠짐</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>그 밖에 이런 것 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot;은(는) %2 중 하나가 아님</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot;은(는) true도 false도 아님</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot;은(는) %2부터 %3까지의 정수가 아님</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot;은(는) 전체 경로가 아님</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>&quot;%1&quot; 폴더가 없음</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>&quot;%1&quot; 폴더에 쓸 수 없음</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot;은(는) de나 pt_BR 같은 언어 코드가 아님</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>알 수 없는 종류의 키</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>알 수 없는 키</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>명령줄: %1: %2; 빠짐</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;(이)라는 설정은 없습니다.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>관리자가 설정함</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>설정을 보관할 홈 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>설정을 %1에 쓸 수 없습니다: 일반 설정 파일이 아닙니다. 바꾼 내용은 프로그램이 끝날 때까지 유지됩니다.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>설정을 %1에 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>그릴 때 도구마다 소리가 나</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>사용할 수 없음: 프로그램이 소리 없이 설치됨</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>사용할 수 없음: 소리를 낼 장치가 없음</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>사용할 수 없음: 음성 엔진이 설치되어 있지 않음</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>사용할 수 없음: 음성 서비스가 시작되지 않음</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>사용할 수 없음: 말할 소리 장치가 없음</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>포인터를 도구 위에 올려 두면 도구 이름을 소리 내어 읽어 줍니다</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>%1 음성이 설치되어 있지 않음: 있는 음성으로 이름을 읽음</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>사용할 수 없음: 음성 서비스에 설치된 목소리가 없음</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>비눗방울</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>블록</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>굵은 선</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>가는 선</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>세모</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>훌라후프</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>스프레이</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>무지개 고리</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>지우개</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>웃는 얼굴 도장</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>별 도장</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>하트 도장</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>그림 열기</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>그림책의 그림</translation>
    </message>
</context>
</TS>
