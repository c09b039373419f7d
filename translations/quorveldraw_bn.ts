<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>QuorvelDraw সম্পর্কে</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>%1 দলের তৈরি</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>কপিরাইট © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw বাড়িতে ও স্কুলে বিনামূল্যে ব্যবহার করা যায়। আপনি এটি কপি করে পরিবার, বন্ধু ও সহপাঠীদের সঙ্গে ভাগ করে নিতে পারেন, যতক্ষণ এটি সম্পূর্ণ ও অপরিবর্তিত থাকে এবং কারও কাছ থেকে এর জন্য টাকা নেওয়া না হয়। এর সঙ্গে কোনো ধরনের ওয়ারেন্টি নেই।</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>আরও দারুণ শিক্ষামূলক পণ্যের জন্য দেখুন:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>নির্মাতার ওয়েব পেজ খোলে</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>সংস্করণ %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>নির্মাতার ওয়েব ঠিকানা</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>ওয়েবসাইটে যুক্ত হওয়া গেল না।</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>এখানে চলমান ছবি তৈরি করা যায় না (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>চলমান ছবি তৈরির অংশটি এই প্রোগ্রামের সঙ্গে মেলে না</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>চলমান ছবি শুরু করা গেল না</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>একটি ফ্রেম চলমান ছবির সঙ্গে মেলে না</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>একটি ফ্রেম যোগ করা গেল না (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>চলমান ছবি শেষ করা গেল না</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>ছবির বই</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>এই কম্পিউটারে ছবি রাখা যাবে না: %1।</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>এখনও কোনো ছবি নেই। তুমি যা আঁকবে সব নিজে থেকেই এখানে রাখা থাকবে।</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>একটা ছবি বেছে নাও, সেটা আবার ফিরে আসবে।</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>রাখা ছবি</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(নষ্ট: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>রাতের আকাশ আলো করা বন্ধু তারাদের সঙ্গে গোনো, যোগ করো আর বিয়োগ করো!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4 থেকে 8 বছর বয়সীদের জন্য</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>ঝলমলে ব্লক সাজাও, প্রথম শব্দগুলো বানান করো আর প্রতিটি অক্ষর জোরে শোনো।</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3 থেকে 6 বছর বয়সীদের জন্য</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>রংধনু পিয়ানো বাজাও, নিজের গান বানাও আর পুরো পরিবারকে শোনাও।</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>তোমার রকেট নিয়ে এক গ্রহ থেকে আরেক গ্রহে উড়ে যাও আর মহাকাশের দারুণ সব কথা জানো।</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6 থেকে 10 বছর বয়সীদের জন্য। উড়ে চলো!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>তারাভরা রাতের আকাশ</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>%1-এর কাছ থেকে আরও মজা!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>সবগুলো দেখো: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>%1-এর ছবি</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>লাল</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>কমলা</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>হলুদ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>আকাশি</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>নীল</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>বেগুনি</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>ফ্যাকাশে</translation>
    </message>
    <message>
        <source>light</source>
        <translation>হালকা</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>উজ্জ্বল</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>কড়া</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>গাঢ়</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>গভীর</translation>
    </message>
    <message>
        <source>white</source>
        <translation>সাদা</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>খুব হালকা ধূসর</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>হালকা ধূসর</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>ধূসর</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>গাঢ় ধূসর</translation>
    </message>
    <message>
        <source>black</source>
        <translation>কালো</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>মূল রং</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>নিজের রং</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>নিজের রং %1, সাদা</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>মূল রং(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>নিজের রং(&amp;C):</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>ছবিটি অসম্পূর্ণ: ফাইলটি খুব আগেই শেষ হয়ে গেছে।</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>ছবিটি নষ্ট (%1)।</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>ছবিটি অনেক বেশি বড় (%1 x %2 পিক্সেল)।</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>JPEG-এর শুরু নেই</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>এতে কোনো ছবি নেই</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>একটি ভুল অংশ-দৈর্ঘ্য</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>ছবিটি নষ্ট, অথবা প্রোগ্রাম আটকে দেওয়ার জন্য বানানো: এতে %1টির বেশি স্ক্যান আছে।</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>একটি ভুল হেডার</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>একটি ভুল খণ্ড-দৈর্ঘ্য</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>প্রথমে হেডার নেই</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>এর ছবির ডেটা নষ্ট</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>ছবিটি নষ্ট, অথবা প্রোগ্রাম আটকে দেওয়ার জন্য বানানো: এর ছবির ডেটা খুললে ছবির প্রয়োজনের চেয়ে অনেক বেশি হয়ে যায়।</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>ছবিটি অসম্পূর্ণ: এর ছবির ডেটার কিছু অংশ নেই।</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>একটি অজানা ব্লক</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>একটি অজানা ধরনের ফাইল</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>পড়া থামানো হয়েছে।</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>ছবি পড়ার আগেই খোলা থামানো হয়েছে।</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>ছবিটি পড়তে অনেক বেশি সময় লেগেছে (%1 সেকেন্ডের বেশি): এটি হয়তো নষ্ট বা প্রোগ্রাম আটকে দেওয়ার জন্য বানানো।</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>এই ফাইলটি এমন ছবি নয় যা এই প্রোগ্রাম পড়তে পারে: এটি PNG, JPEG, BMP ও GIF ছবি পড়ে।</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>ফাইলটি পড়া যাচ্ছে না (%1)।</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>ছবিটি নষ্ট বা অসম্পূর্ণ (%1)।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; আগে থেকেই আছে।
আপনি কি এটি বদলে দিতে চান?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>ছবিটি সংরক্ষণ করা গেল না।</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>ছবিটি খোলা গেল না।</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>এক্সটেনশন ছাড়া একটি নাম</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 এমন কোনো ছবির ধরন নয় যা এই প্রোগ্রাম লেখে। ছবি PNG (.png), JPEG (.jpg) বা BMP (.bmp) হিসেবে সংরক্ষিত হয়: নামের শেষে এগুলোর একটি দিন।</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>সংরক্ষণ করার মতো কোনো ছবি নেই।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; একটি ফোল্ডার।</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>&quot;%1&quot; ফোল্ডারটি নেই।</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>&quot;%1&quot; লেখা ব্যর্থ হয়েছে: %2। ডিস্কে কিছুই বদলানো হয়নি।</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>এগুলো রাখার মতো কোনো হোম ফোল্ডার নেই (HOME সেট করা নেই)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>এগুলো রাখার মতো কোনো হোম ফোল্ডার নেই (HOME হলো &quot;%1&quot;, পূর্ণ পাথ নয়)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>%1 ফোল্ডারটি তৈরি করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>কোনো খালি নাম পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ফাইলটি লেখা গেল না</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>%1 ফোল্ডারে লেখা যাচ্ছে না (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>ছবিটি লেখা গেল না (সংকুচিত করা গেল না)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>ছবিটি লেখা গেল না (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>এটি পুরো ছবি নয়</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ফাইলটি খালি</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>এখানে শুধু ছবির ফোল্ডারগুলো ব্যবহার করা যাবে।</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>অনুগ্রহ করে ফাইলের একটি নাম লিখুন।</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>নামে %1 থাকতে পারবে না। অনুগ্রহ করে অক্ষর ও সংখ্যা ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>নামে / বা \\ থাকতে পারবে না। অনুগ্রহ করে শুধু নাম লিখুন আর তালিকা থেকে ফোল্ডার বেছে নিন।</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>নাম শুধু বিন্দু আর ফাঁকা জায়গা দিয়ে হতে পারে না। অনুগ্রহ করে অক্ষর ও সংখ্যা ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>ছবি খুলুন</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>ছবি সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>ছবি (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG ছবি (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG ছবি (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP ছবি (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>ফাইলটি এত বড় যে এই প্রোগ্রাম এটিকে ছবি হিসেবে দেখাতে পারবে না (%1 MB-এর বেশি)।</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; নামে কোনো ফাইল নেই।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; একটি লিংক, ছবি নয়।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; ফাইল নয়, একটি ডিভাইস বা পাইপ, যাতে কখনো ছবি থাকে না।</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>&quot;%1&quot; খোলা হচ্ছে…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>ছবি খোলা হচ্ছে</translation>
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
        <translation>একজন বড়কে জিজ্ঞেস করো</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>%1 একজন বড় মানুষ দরকার।
হিসাবটি করুন, উত্তর লিখুন, তারপর ঠিক আছে চাপুন:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>উত্তর</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>এটি সঠিক উত্তর নয়। এই নিন নতুন প্রশ্ন।</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 গুণ %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>প্রোগ্রাম থেকে বের হতে</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>এই কম্পিউটারে প্রোগ্রাম থেকে বের হওয়া বন্ধ করা আছে।
আপনার প্রশাসক সেট করেছেন।</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>এই কম্পিউটারে প্রোগ্রাম থেকে বের হওয়া বন্ধ করা আছে।
একজন বড় মানুষ এটি সম্পাদনা &gt; পছন্দসমূহ…-এ বদলাতে পারেন।</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>পছন্দসমূহ বদলাতে</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>এই সীমায় ছবির বই কম ছবি রাখবে: সবচেয়ে পুরোনো %nটি ছবি চিরতরে মুছে যাবে। এটি মুছবেন?</numerusform>
            <numerusform>এই সীমায় ছবির বই কম ছবি রাখবে: সবচেয়ে পুরোনো %nটি ছবি চিরতরে মুছে যাবে। এগুলো মুছবেন?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>ছবির বই থেকে ছবি মুছতে</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>পরের ছবিটি %n সেকেন্ড পরে ছাপা যাবে।</numerusform>
            <numerusform>পরের ছবিটি %n সেকেন্ড পরে ছাপা যাবে।</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>কিছু সেটিং পড়া যায়নি, তাই বাদ দেওয়া হয়েছে: কোনগুলো, তা সম্পাদনা &gt; পছন্দসমূহ…-এ দেখা যাবে।</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>তুলি নামল</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>তুলি উঠল</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>ছবি খোলো…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>ছবি রাখো…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>ছবির বই…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>ছাপো</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>বের হও</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>আগের মতো করো</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>আবার করো</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>পছন্দসমূহ…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>এই প্রোগ্রাম সম্পর্কে</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>সরঞ্জামের নাম বলো</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>আগের মতো করো: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>আবার করো: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>শব্দ</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>পটভূমি: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>ছবিটা এই রঙে মুছে দেয়</translation>
    </message>
    <message>
        <source>white</source>
        <translation>সাদা</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>হালকা গোলাপি</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>হালকা পিচ</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>হালকা হলুদ</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>হালকা সবুজ</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>হালকা আকাশি</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>হালকা নীল</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>হালকা ম্যাজেন্টা</translation>
    </message>
    <message>
        <source>red</source>
        <translation>লাল</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>কমলা</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>হলুদ</translation>
    </message>
    <message>
        <source>green</source>
        <translation>সবুজ</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>গাঢ় নীল</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>বেগুনি</translation>
    </message>
    <message>
        <source>black</source>
        <translation>কালো</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>বুদবুদ</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>যেখানে টানো সেখানে বুদবুদ আঁকে</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ব্লক</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>যেখানে টানো সেখানে ব্লক আঁকে</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>মোটা রেখা</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>যেখানে টানো সেখানে মোটা রেখার ঝলক আঁকে</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>সরু রেখা</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>যেখানে টানো সেখানে সরু রেখার ঝলক আঁকে</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>ত্রিভুজ</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>যেখানে টানো সেখানে ত্রিভুজ আঁকে</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>স্প্রে</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>যেখানে টানো সেখানে ফোঁটা ছিটায়</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>রংধনু বালা</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>যেখানে টানো সেখানে রংধনু বালা আঁকে</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>রাবার</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>যেখানে টানো সেখানে মুছে দেয়</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>কলমের রং…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>একটা রং বেছে নেয়, তারপর কলম দিয়ে আঁকে</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>রিং</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>যেখানে টানো সেখানে রিং আঁকে</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>হাসিমুখ ছাপ</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>যেখানে ক্লিক করো সেখানে হাসিমুখ ছাপে</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>তারা ছাপ</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>যেখানে ক্লিক করো সেখানে তারা ছাপে</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>হৃদয় ছাপ</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>যেখানে ক্লিক করো সেখানে হৃদয় ছাপে</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>আঁকার মাপ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>মুছে ফেলো</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>পুরো ছবি মুছে দেয়</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>তুমি যা আঁকো তা বড় বা ছোট করে</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>বের হও</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>প্রোগ্রাম বন্ধ করে</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>সরঞ্জাম</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>আঁকার পাতা</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>মাপ= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>একটা রং বেছে নাও…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>আঁকার মাপ</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>তীর-বোতাম যোগচিহ্নটা সরায়, Shift আর তীর এক পিক্সেল সরায়; Space তুলি চেপে নামায় আবার তুলে নেয়।</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>মোছো</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>বের হও</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>দেখো(&amp;W)</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>বেছে নেওয়া ছবিটি আবার আঁকা হতে দেখো, ঠিক যেভাবে আঁকা হয়েছিল</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>আপনার প্রশাসক সেট করেছেন</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>কলম</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>বুদবুদ</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ব্লক</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>মোটা রেখা</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>সরু রেখা</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>ত্রিভুজ</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>রিং</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>স্প্রে</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>রংধনু বালা</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>রাবার</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>হাসিমুখ ছাপ</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>তারা ছাপ</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>হৃদয় ছাপ</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>আপনার প্রশাসক সেট করেছেন, কিন্তু মানটি পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>শুধু এইবার</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>আপনার পছন্দ</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>আপনার পছন্দ; আরেকটি মান পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>এই কম্পিউটারের জন্য সেট করা</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>এই কম্পিউটারের জন্য সেট করা; আপনার পছন্দ পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>যেমন আছে</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>যেমন আছে; সেট করা মানটি পড়া যায়নি: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>পছন্দসমূহ</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>পরিবর্তন সঙ্গে সঙ্গে কাজ করে এবং পরের বারের জন্য রাখা থাকে।</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>কিছু সেটিং পড়া যায়নি, তাই বাদ দেওয়া হয়েছে:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>প্রোগ্রাম থেকে বের হওয়া</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>বের হও, ফাইল &gt; বের হও এবং বন্ধ করার বোতাম:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>সঙ্গে সঙ্গে বের হওয়া</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>আগে একজন বড়কে জিজ্ঞেস করা</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>বের না হওয়া</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>&apos;সম্পর্কে&apos; জানালার লিংক দিয়ে ওয়েব ব্রাউজার খুলতে দিন (শুধু যখন বের হওয়ার অনুমতি আছে)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>ছাপা ও ফাইল</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>ছাপার অনুমতি দিন</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>ছবির ফাইল সংরক্ষণ ও খোলার অনুমতি দিন</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>দুটি ছাপার মধ্যে সেকেন্ড:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>দুটি ছাপার মধ্যে সেকেন্ড</translation>
    </message>
    <message>
        <source> s</source>
        <translation> সে.</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>সংরক্ষিত ছবির ফোল্ডার:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>সংরক্ষিত ছবির ফোল্ডার</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>ছবি, সাধারণ ফোল্ডার</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>সংরক্ষিত ছবির জন্য ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>সংরক্ষিত ছবির জন্য সাধারণ ফোল্ডার ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>সংরক্ষিত অ্যানিমেশনের ফোল্ডার:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>সংরক্ষিত অ্যানিমেশনের ফোল্ডার</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>সংরক্ষিত ছবির ফোল্ডার</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>সংরক্ষিত অ্যানিমেশনের জন্য ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>অ্যানিমেশনের জন্যও সংরক্ষিত ছবির ফোল্ডার ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>ফাইলের জানালাকে এই ফোল্ডারগুলোর বাইরে যেতে দিন</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>পর্দা</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>পুরো পর্দা ভরে দিন, শিরোনাম বার ছাড়া</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>পূর্ণ পর্দায়, ডেস্কটপের নিজের কী দিয়ে বের হতে দেবেন না</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>নিজে থেকে রাখা ছবি</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>প্রতিটি ছবি নিজে থেকে রাখুন</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>ছবির বইয়ে সর্বোচ্চ ছবি:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>ছবির বইয়ে সর্বোচ্চ ছবি</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>ছবির বইয়ের জন্য সর্বোচ্চ জায়গা:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>ছবির বইয়ের জন্য সর্বোচ্চ জায়গা</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>শুরুতে</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>আঁকার মাপ:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>শুরুতে আঁকার মাপ</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>তুলি:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>শুরুতে তুলি</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>ভাষা ও কথা</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>ডেস্কটপের ভাষা</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ভাষা:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>নতুন ভাষা পরের বার চালু করলে দেখা যাবে।</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>সরঞ্জামের নাম জোরে বলুন (সাহায্য &gt; সরঞ্জামের নাম বলো)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>বেছে নিন…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>সাধারণ ফোল্ডার</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>সরঞ্জামের শব্দ বাজান (সাহায্য &gt; শব্দ)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>আঁকার অন্য উপায়</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>আটকে-থাকা ক্লিক: এক ক্লিকে তুলি নামে, পরের ক্লিকে ওঠে</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>ট্যাবলেটের কলম হালকা চাপলে সরু করে আঁকে</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>একটি সুইচ: নিয়ন্ত্রণগুলো একটার পর একটা জ্বলে ওঠে; Space বা Enter বেছে নেয়</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 সে.</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>প্রতিটি নিয়ন্ত্রণ যতক্ষণ জ্বলে থাকে:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>প্রতিটি নিয়ন্ত্রণ যতক্ষণ জ্বলে থাকে</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>আঁকার পাতায় (সেখানে যেতে Tab বা F6) তীর-বোতাম একটি যোগচিহ্ন সরায় আর Space তুলি নামায় ও তোলে।</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>আরও বড় নিয়ন্ত্রণ:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>আরও বড় নিয়ন্ত্রণ</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>এই কম্পিউটারে ছাপা যায় না।</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>প্রিন্টার খোলা গেল না।</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>ছবিটি প্রিন্টারের জন্য তৈরি করা গেল না।</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>কোনো ডিফল্ট প্রিন্টার নেই। সিস্টেমের প্রিন্টার সেটিংসে একটি বেছে নিয়ে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>&quot;%1&quot; প্রিন্টারটি থেমে আছে বা কোনো সমস্যার কথা জানাচ্ছে।</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>ছাপার জন্য ছবি তৈরি করার জায়গা নেই।</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>প্রিন্টার ছবিটি নেয়নি।</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>এই ছবিটা ছাপবে?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>ছবিটা প্রিন্টারে পাঠানো হয়েছে।</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>ছবিটি ছাপা গেল না।</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>ছোটদের জন্য উজ্জ্বল, সহজ আঁকাআঁকি</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>আঁকার বিবরণটি %1 × %2 পিক্সেলের ক্যানভাস চায়, যা এই প্রোগ্রামের সমর্থিত সবচেয়ে বড় পর্দার (%3 × %4) চেয়েও বড়</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>আঁকার বিবরণটি %1 আঁকার মাপ চায়; এই প্রোগ্রাম %2 থেকে %3 মাপ পর্যন্ত আঁকে</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>বিবরণটি কোনো আঁকার বিবরণ হওয়ার জন্য অনেক বেশি লম্বা</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>আঁকার বিবরণটি নষ্ট (এর ভেতরের একটি ছবি পড়া যায় না)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>এটি কোনো আঁকার বিবরণ নয়</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>আঁকার বিবরণটি মাঝপথে কেটে গেছে</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>আঁকার বিবরণটি এই প্রোগ্রামের নতুন সংস্করণে তৈরি (ফরম্যাট %1; এই সংস্করণ ফরম্যাট %2 পড়ে)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>আঁকার বিবরণটি পুরোনো ফরম্যাটের (%1), যা এই সংস্করণ আর পড়ে না</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>আঁকার বিবরণটি নষ্ট (এর শিরোনামের কোনো মানে হয় না)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>আঁকার বিবরণটি নষ্ট (ফাইলে যতটা বলা আছে তার চেয়ে বেশি আছে)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>আঁকার বিবরণটি নষ্ট (এর চেকসাম মেলে না)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>আঁকার বিবরণটি নষ্ট (একটি ঘটনার কোনো মানে হয় না)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>আঁকার বিবরণটি নষ্ট (এতে যতটা বলা আছে তার চেয়ে বেশি আছে)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>আঁকার বিবরণটি নষ্ট (এটি এমন একটি ছবির কথা বলে যা এতে নেই)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>এর আঁকার বিবরণ নেই</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>বিবরণটি কোনো আঁকার বিবরণ হওয়ার জন্য অনেক বেশি বড়</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>এর আঁকার বিবরণ সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>এর আঁকার বিবরণ আগের একটি আঁকার</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>অ্যানিমেশন সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>চলমান ছবি (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>এই ছবিটা আবার দেখা যাবে না: %1।</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>আবার দেখো</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>আঁকা ছবি, আবার আঁকা হচ্ছে</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>আঁকা কতদূর এগিয়েছে</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>থামো(&amp;P)</translation>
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
        <translation>অ্যানিমেশন রাখো(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>বন্ধ করো(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>আবার(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>চালিয়ে যাও(&amp;R)</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>আঁকা %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>চলমান ছবিটি সংরক্ষণ করা গেল না: %1।</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>চলমান ছবি তৈরি হচ্ছে…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>যে গতিতে আঁকা হয়েছিল</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln গুণ দ্রুত</numerusform>
            <numerusform>%Ln গুণ দ্রুত</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>পড়া যাচ্ছে না: এটি একটি ফোল্ডার, সেটিং ফাইল নয়; এর সেটিং বাদ দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>পড়া যাচ্ছে না: এটি পাইপ বা ডিভাইস, সাধারণ ফাইল নয়; এর সেটিং বাদ দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>পড়া যাচ্ছে না: %1 MB-এর বেশি হওয়ায় এটি সেটিং ফাইলের জন্য খুব বড়; এর সেটিং বাদ দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>পড়া যাচ্ছে না: এটি এমন ফাইলের লিংক যা নেই; এর সেটিং বাদ দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>পড়া যাচ্ছে না (%1); এর সেটিং বাদ দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>&quot;%1&quot; লক করা যাচ্ছে না: এমন কোনো কী নেই</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>অজানা কী &quot;%1&quot; বাদ দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 একাধিকবার সেট করা আছে</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>মানটি %1 অক্ষরের চেয়ে লম্বা</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; বাদ দেওয়া হয়েছে</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>এবং এরকম আরও %nটি</numerusform>
            <numerusform>এবং এরকম আরও %nটি</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot;, %2-এর কোনোটি নয়</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; true-ও নয়, false-ও নয়</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot;, %2 থেকে %3-এর মধ্যে কোনো পূর্ণসংখ্যা নয়</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; পূর্ণ পাথ নয়</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>&quot;%1&quot; ফোল্ডারটি নেই</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>&quot;%1&quot; ফোল্ডারে লেখা যাচ্ছে না</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; কোনো ভাষা কোড নয়, যেমন de বা pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>অজানা ধরনের কী</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>অজানা কী</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>কমান্ড লাইন: %1: %2; বাদ দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; নামে কোনো সেটিং নেই।</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>আপনার প্রশাসক সেট করেছেন</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>সেটিং রাখার মতো কোনো হোম ফোল্ডার নেই।</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>সেটিং %1-এ লেখা গেল না: এটি সাধারণ সেটিং ফাইল নয়। প্রোগ্রাম বন্ধ হওয়া পর্যন্ত পরিবর্তনটি থাকবে।</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>সেটিং %1-এ লেখা গেল না।</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>প্রতিটি সরঞ্জাম আঁকার সময় একটা শব্দ বাজায়</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>পাওয়া যাচ্ছে না: প্রোগ্রামটি শব্দ ছাড়াই ইনস্টল করা হয়েছে</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>পাওয়া যাচ্ছে না: বাজানোর জন্য কোনো সাউন্ড ডিভাইস নেই</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>পাওয়া যাচ্ছে না: কোনো কথা বলার ইঞ্জিন ইনস্টল করা নেই</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>পাওয়া যাচ্ছে না: কথা বলার পরিষেবা চালু হয়নি</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>পাওয়া যাচ্ছে না: কথা বলার জন্য কোনো সাউন্ড ডিভাইস নেই</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>পয়েন্টার কোনো সরঞ্জামের ওপর থামলে তার নাম জোরে বলে</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>%1-এর জন্য কোনো কণ্ঠ ইনস্টল করা নেই: যে কণ্ঠ আছে সেটি দিয়েই নাম পড়া হয়</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>পাওয়া যাচ্ছে না: কথা বলার পরিষেবায় কোনো কণ্ঠ ইনস্টল করা নেই</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>কলম</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>বুদবুদ</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ব্লক</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>মোটা রেখা</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>সরু রেখা</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>ত্রিভুজ</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>রিং</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>স্প্রে</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>রংধনু বালা</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>রাবার</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>হাসিমুখ ছাপ</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>তারা ছাপ</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>হৃদয় ছাপ</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>আঁকা</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>পটভূমির রং</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>মুছে ফেলো</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>ছবি খোলো</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>ছবির বই থেকে ছবি</translation>
    </message>
</context>
</TS>
