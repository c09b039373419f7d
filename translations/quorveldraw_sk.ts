<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>O programe QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>od tímu %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw môžete zadarmo používať doma aj v škole. Smiete ho kopírovať a dávať rodine, priateľom a spolužiakom, pokiaľ zostane úplný a nezmenený a nikto zaň nebude pýtať peniaze. Program sa poskytuje bez akejkoľvek záruky.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Ďalšie skvelé vzdelávacie programy nájdete na:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>otvorí webovú stránku autora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzia %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>webová adresa autora</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Nedá sa pripojiť k webovej stránke.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>pohyblivé obrázky sa tu nedajú vytvoriť (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>knižnica pre pohyblivé obrázky nezodpovedá tomuto programu</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>pohyblivý obrázok sa nepodarilo začať</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>snímka sa nehodí k pohyblivému obrázku</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>snímku sa nepodarilo pridať (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>pohyblivý obrázok sa nepodarilo dokončiť</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Kniha obrázkov</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Obrázky sa na tomto počítači nedajú uchovávať: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Zatiaľ tu nie sú žiadne obrázky. Všetko, čo nakreslíš, sa tu uloží samo.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Vyber obrázok a vrátiš ho späť.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Uložené obrázky</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(poškodený: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Počítaj, sčítaj a odčítaj s priateľskými hviezdičkami, ktoré rozsvietia nočnú oblohu!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Pre deti od 4 do 8 rokov</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Stavaj farebné kocky, píš svoje prvé slová a počúvaj, ako znie každé písmeno.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Pre deti od 3 do 6 rokov</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Hraj na dúhovom klavíri, vymýšľaj vlastné pesničky a zahraj ich celej rodine.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Leť raketou z planéty na planétu a objavuj úžasné veci o vesmíre.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Pre deti od 6 do 10 rokov. Štart!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Hviezdna nočná obloha</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Ďalšia zábava od %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Všetky nájdeš na %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Obrázok: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žltá</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>azúrová</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>bledo</translation>
    </message>
    <message>
        <source>light</source>
        <translation>svetlo</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>jasno</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>syto</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tmavo</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>temno</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biela</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>veľmi svetlosivá</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>svetlosivá</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>sivá</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>tmavosivá</translation>
    </message>
    <message>
        <source>black</source>
        <translation>čierna</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Základné farby</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Vlastné farby</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>vlastná farba %1, biela</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Základné farby:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Vlastné farby:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Obrázok nie je úplný: súbor končí príliš skoro.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Obrázok je poškodený (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Obrázok je príliš veľký (%1 x %2 pixelov).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>chýba začiatok JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>neobsahuje žiadny obrázok</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>chybná dĺžka segmentu</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Obrázok je poškodený alebo vytvorený tak, aby zastavil program: má viac ako %1 prechodov.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>chybná hlavička</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>chybná dĺžka bloku</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>hlavička nie je prvá</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>obrazové dáta sú poškodené</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Obrázok je poškodený alebo vytvorený tak, aby zastavil program: jeho obrazové dáta sa rozbalia na oveľa viac, než obrázok potrebuje.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Obrázok nie je úplný: časť obrazových dát chýba.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>neznámy blok</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>neznámy druh súboru</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Čítanie bolo zastavené.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Otváranie bolo zastavené skôr, než sa obrázok načítal.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Čítanie obrázka trvalo príliš dlho (vyše %1 sekúnd): môže byť poškodený alebo vytvorený tak, aby zastavil program.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Tento súbor nie je obrázok, ktorý tento program vie prečítať: číta obrázky PNG, JPEG, BMP a GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Súbor sa nedá prečítať (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Obrázok je poškodený alebo neúplný (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ už existuje.
Chcete ho nahradiť?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Obrázok sa nepodarilo uložiť.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Obrázok sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Názov bez prípony</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 nie je druh obrázka, ktorý tento program zapisuje. Obrázky sa ukladajú ako PNG (.png), JPEG (.jpg) alebo BMP (.bmp): ukončite názov jednou z týchto prípon.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Nie je žiadny obrázok na uloženie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ je priečinok.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Priečinok „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Zápis „%1“ zlyhal: %2. Na disku sa nič nezmenilo.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>nie je domovský priečinok, kde by sa dali uchovávať (HOME nie je nastavené)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>nie je domovský priečinok, kde by sa dali uchovávať (HOME je „%1“, čo nie je úplná cesta)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>priečinok %1 sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>nenašiel sa voľný názov</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>súbor sa nepodarilo zapísať</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>do priečinka %1 sa nedá zapisovať (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>obrázok sa nepodarilo zapísať (nepodarilo sa ho skomprimovať)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>obrázok sa nepodarilo zapísať (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>nie je to celý obrázok</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>súbor je prázdny</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Tu sa dajú používať len priečinky s obrázkami.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Zadajte, prosím, názov súboru.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Názov nesmie obsahovať %1. Použite, prosím, písmená a číslice.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Názov nesmie obsahovať / ani \. Zadajte, prosím, len názov a priečinok vyberte v zozname.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Názov nesmie byť len z bodiek a medzier. Použite, prosím, písmená a číslice.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otvoriť obrázok</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Uložiť obrázok</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Obrázky (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obrázok PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Obrázok JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Obrázok BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Súbor je príliš veľký na obrázok, ktorý tento program vie zobraziť (viac ako %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Súbor „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ je odkaz, nie obrázok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ nie je súbor, ale zariadenie alebo rúra, v ktorej nikdy nie je obrázok.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Otváram „%1“…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Otváranie obrázka</translation>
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
        <translation>Opýtaj sa dospelého</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Je potrebný dospelý, %1.
Vypočítajte príklad, napíšte výsledok a stlačte OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>To nie je správny výsledok. Tu je nový príklad.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 krát %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>aby sa dal ukončiť program</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Ukončenie programu je na tomto počítači vypnuté.
Nastavené správcom.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Ukončenie programu je na tomto počítači vypnuté.
Dospelý to môže zmeniť v ponuke Úpravy &gt; Predvoľby…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>aby sa dali zmeniť predvoľby</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>S týmto obmedzením bude Kniha obrázkov uchovávať menej obrázkov: %n najstarší obrázok bude natrvalo odstránený. Odstrániť?</numerusform>
            <numerusform>S týmto obmedzením bude Kniha obrázkov uchovávať menej obrázkov: %n najstaršie obrázky budú natrvalo odstránené. Odstrániť ich?</numerusform>
            <numerusform>S týmto obmedzením bude Kniha obrázkov uchovávať menej obrázkov: %n najstarších obrázkov bude natrvalo odstránených. Odstrániť ich?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>aby sa dali odstrániť obrázky z Knihy obrázkov</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Ďalší obrázok bude možné vytlačiť o %n sekundu.</numerusform>
            <numerusform>Ďalší obrázok bude možné vytlačiť o %n sekundy.</numerusform>
            <numerusform>Ďalší obrázok bude možné vytlačiť o %n sekúnd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Niektoré nastavenia sa nedali prečítať, a preto boli vynechané: ktoré, ukazuje ponuka Úpravy &gt; Predvoľby…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Štetec dole</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Štetec hore</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Otvoriť obrázok…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Uložiť obrázok…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Kniha obrázkov…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Predvoľby…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Hovoriť názvy nástrojov</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Späť: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Znova: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Zvuky</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Pozadie: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>prefarbí celý obrázok touto farbou</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biele</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>svetloružové</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>svetlobroskyňové</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>svetložlté</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>svetlozelené</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>svetlotyrkysové</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>svetlomodré</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>svetlopurpurové</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červené</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžové</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žlté</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelené</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tmavomodré</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialové</translation>
    </message>
    <message>
        <source>black</source>
        <translation>čierne</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bubliny</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>kreslí bubliny, kade ťaháš</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kocky</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>kreslí kocky, kade ťaháš</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Hrubé čiary</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>kreslí zväzky hrubých čiar, kade ťaháš</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tenké čiary</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>kreslí zväzky tenkých čiar, kade ťaháš</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trojuholníky</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>kreslí trojuholníky, kade ťaháš</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>strieka bodky, kade ťaháš</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Dúhové kruhy</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>kreslí dúhové kruhy, kade ťaháš</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>gumuje, kade ťaháš</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Farba pastelky…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>vyberie farbu, potom kreslí pastelkou</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obruče</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>kreslí obruče, kade ťaháš</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Pečiatka smajlík</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>pečiatkuje smajlíky, kam klikneš</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Pečiatka hviezda</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>pečiatkuje hviezdy, kam klikneš</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Pečiatka srdce</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>pečiatkuje srdcia, kam klikneš</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zmazať</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>zmaže celý obrázok</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>zväčší alebo zmenší, čo kreslíš</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>KONIEC</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>ukončí program</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Plocha na kreslenie</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Veľkosť= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Vyber farbu…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Šípky posúvajú krížik, Shift a šípka o jeden pixel; medzerník priloží štetec na papier a znova ho zdvihne.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Zmazať</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>VON</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Prehrať</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Pozri sa, ako sa vybraný obrázok kreslí znova, tak ako bol kreslený</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Nastavené správcom</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pastelka</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bubliny</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kocky</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Hrubé čiary</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tenké čiary</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trojuholníky</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obruče</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Dúhové kruhy</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Pečiatka smajlík</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Pečiatka hviezda</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Pečiatka srdce</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Nastavené správcom, ale hodnotu sa nepodarilo prečítať: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Len pre toto spustenie</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Vaša voľba</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Vaša voľba; inú hodnotu sa nepodarilo prečítať: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Nastavené pre tento počítač</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Nastavené pre tento počítač; vašu voľbu sa nepodarilo prečítať: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Predvolené; nastavenú hodnotu sa nepodarilo prečítať: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Predvoľby</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Zmeny platia hneď a zostanú uložené aj na budúce.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Niektoré nastavenia sa nedali prečítať, a preto sú vynechané:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Ukončenie programu</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>KONIEC, Súbor &gt; Koniec a zatváracie tlačidlo okna:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Ukončiť hneď</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Najprv sa opýtať dospelého</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Neukončovať</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Povoliť, aby odkaz v okne „O programe“ otvoril webový prehliadač (len kým je ukončenie povolené)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Tlač a súbory</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Povoliť tlač</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Povoliť ukladanie a otváranie súborov s obrázkami</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekundy medzi dvoma tlačami:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekundy medzi dvoma tlačami</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Priečinok pre uložené obrázky:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Priečinok pre uložené obrázky</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Obrázky, obvyklý priečinok</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Vybrať priečinok pre uložené obrázky</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Použiť obvyklý priečinok pre uložené obrázky</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Priečinok pre uložené animácie:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Priečinok pre uložené animácie</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Priečinok pre uložené obrázky</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Vybrať priečinok pre uložené animácie</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Použiť priečinok pre uložené obrázky aj pre animácie</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Povoliť oknám so súbormi ísť mimo tieto priečinky</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Vyplniť celú obrazovku, bez záhlavia okna</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Na celej obrazovke nedovoliť klávesom pracovnej plochy ju opustiť</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Obrázky ukladané samy</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Ukladať každý obrázok automaticky</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Obrázkov v Knihe obrázkov najviac:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Obrázkov v Knihe obrázkov najviac</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Miesto pre Knihu obrázkov najviac:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Miesto pre Knihu obrázkov najviac</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Po spustení</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Veľkosť:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Veľkosť po spustení</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Štetec:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Štetec po spustení</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Jazyk a reč</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Jazyk pracovnej plochy</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jazyk:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Nový jazyk sa prejaví po ďalšom spustení.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Hovoriť názvy nástrojov nahlas (Pomocník &gt; Hovoriť názvy nástrojov)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Vybrať…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Obvyklý priečinok</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Prehrávať zvuky nástrojov (Pomocník &gt; Zvuky)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Iné spôsoby kreslenia</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Lepivé kliknutia: jedno kliknutie priloží štetec, ďalšie ho zdvihne</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Pero tabletu kreslí tenšie pri jemnom prítlaku</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Jeden spínač: ovládacie prvky sa rozsvecujú jeden po druhom; medzerník alebo Enter vyberá</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Každý ovládací prvok svieti:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Každý ovládací prvok svieti</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Na ploche na kreslenie (prejdete na ňu klávesom Tab alebo F6) šípky posúvajú krížik a medzerník priloží štetec a zdvihne ho.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Väčšie ovládacie prvky:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Väčšie ovládacie prvky</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Tlač nie je na tomto počítači k dispozícii.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Tlačiareň sa nepodarilo otvoriť.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Obrázok sa nepodarilo pripraviť pre tlačiareň.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Nie je nastavená predvolená tlačiareň. Vyberte ju v systémových nastaveniach tlačiarní a skúste to znova.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Tlačiareň „%1“ je zastavená alebo hlási chybu.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Nie je dosť miesta na prípravu obrázka na tlač.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Tlačiareň obrázok neprijala.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Vytlačiť tento obrázok?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Obrázok bol odoslaný do tlačiarne.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Obrázok sa nepodarilo vytlačiť.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Farebné a jednoduché kreslenie pre deti</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>záznam žiada plátno %1 × %2 pixelov, väčšie než najväčšia obrazovka, ktorú tento program podporuje (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>záznam žiada veľkosť %1; tento program kreslí veľkosťami od %2 do %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>záznam je príliš dlhý na to, aby patril ku kresbe</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>záznam je poškodený (obrázok v ňom sa nedá prečítať)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>nie je to záznam kresby</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>záznam je odseknutý</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>záznam vytvorila novšia verzia tohto programu (formát %1; táto verzia číta formát %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>záznam je v starom formáte (%1), ktorý táto verzia už nečíta</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>záznam je poškodený (jeho hlavička nedáva zmysel)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>záznam je poškodený (v súbore je viac, než uvádza)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>záznam je poškodený (kontrolný súčet nesedí)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>záznam je poškodený (jedna udalosť nedáva zmysel)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>záznam je poškodený (je v ňom viac, než uvádza)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>záznam je poškodený (odkazuje na obrázok, ktorý neobsahuje)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>jeho záznam chýba</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>záznam je príliš veľký na to, aby patril ku kresbe</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>jeho záznam nie je obyčajný súbor</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>jeho záznam patrí k staršej kresbe</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Uložiť animáciu</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Pohyblivý obrázok (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Tento obrázok sa nedá znova prehrať: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Prehrať znova</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Obrázok kreslený znova</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Koľko obrázka je už hotové</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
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
        <translation>&amp;Uložiť animáciu…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavrieť</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>Z&amp;nova</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>Po&amp;kračovať</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Kresba %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Pohyblivý obrázok sa nepodarilo uložiť: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Vytváram pohyblivý obrázok…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Takou rýchlosťou, akou sa kreslilo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln-krát rýchlejšie</numerusform>
            <numerusform>%Ln-krát rýchlejšie</numerusform>
            <numerusform>%Ln-krát rýchlejšie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>nedá sa prečítať: je to priečinok, nie súbor s nastaveniami; jeho nastavenia sú vynechané</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>nedá sa prečítať: je to rúra alebo zariadenie, nie obyčajný súbor; jeho nastavenia sú vynechané</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>nedá sa prečítať: s viac než %1 MB je príliš veľký na súbor s nastaveniami; jeho nastavenia sú vynechané</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>nedá sa prečítať: je to odkaz na súbor, ktorý neexistuje; jeho nastavenia sú vynechané</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>nedá sa prečítať (%1); jeho nastavenia sú vynechané</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1“ sa nedá uzamknúť: taký kľúč neexistuje</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>neznámy kľúč „%1“ vynechaný</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 je nastavené viac ako raz</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>hodnota je dlhšia než %1 znakov</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; vynechané</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>a %n ďalší podobný problém</numerusform>
            <numerusform>a %n ďalšie podobné problémy</numerusform>
            <numerusform>a %n ďalších podobných problémov</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ nie je jednou z hodnôt %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ nie je ani true, ani false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ nie je celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ nie je úplná cesta</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>priečinok „%1“ neexistuje</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>do priečinka „%1“ sa nedá zapisovať</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ nie je kód jazyka, ako napríklad de alebo pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>neznámy druh kľúča</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>neznámy kľúč</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>príkazový riadok: %1: %2; vynechané</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Nastavenie s názvom „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Nastavené správcom</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Nie je domovský priečinok, kam uložiť nastavenia.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Nastavenia sa nepodarilo zapísať do %1: nie je to obyčajný súbor s nastaveniami. Zmena platí do ukončenia programu.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Nastavenia sa nepodarilo zapísať do %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Každý nástroj pri kreslení vydáva zvuk</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nie je k dispozícii: program bol nainštalovaný bez zvukov</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nie je k dispozícii: chýba zvukové zariadenie na prehrávanie</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Nie je k dispozícii: nie je nainštalovaný hlasový syntetizátor</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Nie je k dispozícii: hlasová služba sa nespustila</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Nie je k dispozícii: chýba zvukové zariadenie, ktorým by sa dalo hovoriť</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Povie nahlas názov nástroja, keď na ňom zostane ukazovateľ</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Hlas pre jazyk %1 nie je nainštalovaný: názvy číta hlas, ktorý je k dispozícii</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Nie je k dispozícii: hlasová služba nemá nainštalované žiadne hlasy</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Pastelka</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bubliny</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kocky</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Hrubé čiary</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Tenké čiary</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trojuholníky</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obruče</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Dúhové kruhy</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Pečiatka smajlík</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Pečiatka hviezda</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Pečiatka srdce</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Kreslenie</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Farba pozadia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zmazanie</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otvorenie obrázka</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Obrázok z knihy</translation>
    </message>
</context>
</TS>
