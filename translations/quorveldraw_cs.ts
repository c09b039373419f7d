<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>O programu QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>od týmu %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw můžete zdarma používat doma i ve škole. Smíte ho kopírovat a dávat rodině, přátelům a spolužákům, pokud zůstane úplný a nezměněný a nikdo za něj nebude chtít peníze. Program je poskytován bez jakékoli záruky.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Další skvělé vzdělávací programy najdete na:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>otevře webovou stránku autora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>webová adresa autora</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Nelze se připojit k webové stránce.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>pohyblivé obrázky tu nelze vytvořit (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>knihovna pro pohyblivé obrázky neodpovídá tomuto programu</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>pohyblivý obrázek nešlo začít</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>snímek se nehodí k pohyblivému obrázku</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>snímek nešlo přidat (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>pohyblivý obrázek nešlo dokončit</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Kniha obrázků</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Obrázky nelze na tomto počítači ukládat: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Zatím tu nejsou žádné obrázky. Všechno, co nakreslíš, se tu uloží samo.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Vyber obrázek a vrátíš ho zpátky.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Uložené obrázky</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(poškozený: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Počítej, sčítej a odčítej s přátelskými hvězdičkami, které rozsvítí noční oblohu!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Pro děti od 4 do 8 let</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Stav barevné kostky, piš svá první slova a poslouchej, jak zní každé písmeno.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Pro děti od 3 do 6 let</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Hraj na duhové piano, vymýšlej vlastní písničky a zahraj je celé rodině.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Leť raketou od planety k planetě a objevuj úžasné věci o vesmíru.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Pro děti od 6 do 10 let. Start!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Hvězdná noční obloha</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Další zábava od %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Všechny najdeš na %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Obrázek: %1</translation>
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
        <translation>žlutá</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>azurová</translation>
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
        <translation>bledě</translation>
    </message>
    <message>
        <source>light</source>
        <translation>světle</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>jasně</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>sytě</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tmavě</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>temně</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bílá</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>velmi světle šedá</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>světle šedá</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>šedá</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>tmavě šedá</translation>
    </message>
    <message>
        <source>black</source>
        <translation>černá</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Základní barvy</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Vlastní barvy</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>vlastní barva %1, bílá</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Základní barvy:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Vlastní barvy:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Obrázek není úplný: soubor končí příliš brzy.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Obrázek je poškozený (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Obrázek je příliš velký (%1 x %2 pixelů).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>chybí začátek JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>neobsahuje žádný obrázek</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>chybná délka segmentu</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Obrázek je poškozený nebo vytvořený tak, aby zastavil program: má víc než %1 průchodů.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>chybná hlavička</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>chybná délka bloku</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>hlavička není první</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>obrazová data jsou poškozená</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Obrázek je poškozený nebo vytvořený tak, aby zastavil program: jeho obrazová data se rozbalí na mnohem víc, než obrázek potřebuje.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Obrázek není úplný: část obrazových dat chybí.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>neznámý blok</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>neznámý druh souboru</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Čtení bylo zastaveno.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Otevírání bylo zastaveno dřív, než se obrázek načetl.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Čtení obrázku trvalo příliš dlouho (přes %1 sekund): může být poškozený nebo vytvořený tak, aby zastavil program.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Tento soubor není obrázek, který umí program přečíst: čte obrázky PNG, JPEG, BMP a GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Soubor nelze přečíst (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Obrázek je poškozený nebo neúplný (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ už existuje.
Chcete ho nahradit?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Obrázek se nepodařilo uložit.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Obrázek se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Název bez přípony</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 není druh obrázku, který tento program zapisuje. Obrázky se ukládají jako PNG (.png), JPEG (.jpg) nebo BMP (.bmp): zakončete název jednou z těchto přípon.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Není žádný obrázek k uložení.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ je složka.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Složka „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Zápis „%1“ se nezdařil: %2. Na disku se nic nezměnilo.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>není domovská složka, kde by se mohly uchovávat (HOME není nastaveno)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>není domovská složka, kde by se mohly uchovávat (HOME je „%1“, což není úplná cesta)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>nenašel se volný název</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>soubor se nepodařilo zapsat</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>do složky %1 nelze zapisovat (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>obrázek se nepodařilo zapsat (nepodařilo se ho zkomprimovat)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>obrázek se nepodařilo zapsat (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>není to celý obrázek</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>soubor je prázdný</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Zde lze používat jen složky s obrázky.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Zadejte prosím název souboru.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Název nesmí obsahovat %1. Použijte prosím písmena a číslice.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Název nesmí obsahovat / ani \. Zadejte prosím jen název a složku vyberte v seznamu.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Název nesmí být jen z teček a mezer. Použijte prosím písmena a číslice.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otevřít obrázek</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Uložit obrázek</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Obrázky (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obrázek PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Obrázek JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Obrázek BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Soubor je příliš velký na obrázek, který tento program umí zobrazit (víc než %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Soubor „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ je odkaz, ne obrázek.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ není soubor, ale zařízení nebo roura, ve které nikdy není obrázek.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Otevírám „%1“…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Otevírání obrázku</translation>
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
        <translation>Zeptej se dospělého</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Je potřeba dospělý, %1.
Vypočítejte příklad, napište výsledek a stiskněte OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>To není správný výsledek. Tady je nový příklad.</translation>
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
        <translation>aby bylo možné ukončit program</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Ukončení programu je na tomto počítači vypnuté.
Nastaveno správcem.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Ukončení programu je na tomto počítači vypnuté.
Dospělý to může změnit v nabídce Úpravy &gt; Předvolby…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>aby bylo možné změnit předvolby</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>S tímto omezením bude Kniha obrázků uchovávat méně obrázků: %n nejstarší obrázek bude natrvalo odstraněn. Odstranit?</numerusform>
            <numerusform>S tímto omezením bude Kniha obrázků uchovávat méně obrázků: %n nejstarší obrázky budou natrvalo odstraněny. Odstranit je?</numerusform>
            <numerusform>S tímto omezením bude Kniha obrázků uchovávat méně obrázků: %n nejstarších obrázků bude natrvalo odstraněno. Odstranit je?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>aby bylo možné odstranit obrázky z Knihy obrázků</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Další obrázek půjde vytisknout za %n sekundu.</numerusform>
            <numerusform>Další obrázek půjde vytisknout za %n sekundy.</numerusform>
            <numerusform>Další obrázek půjde vytisknout za %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Některá nastavení nešlo přečíst, a byla proto vynechána: která to jsou, uvidíte v nabídce Úpravy &gt; Předvolby…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Štětec dolů</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Štětec nahoru</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Otevřít obrázek…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Uložit obrázek…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Kniha obrázků…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Předvolby…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Říkat názvy nástrojů</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Znovu: %1</translation>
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
        <translation>Pozadí: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>přebarví celý obrázek touto barvou</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bílé</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>světle růžové</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>světle broskvové</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>světle žluté</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>světle zelené</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>světle tyrkysové</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>světle modré</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>světle purpurové</translation>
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
        <translation>žluté</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelené</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tmavě modré</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialové</translation>
    </message>
    <message>
        <source>black</source>
        <translation>černé</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bubliny</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>kreslí bubliny, kudy táhneš</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kostky</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>kreslí kostky, kudy táhneš</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Silné čáry</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>kreslí svazky silných čar, kudy táhneš</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tenké čáry</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>kreslí svazky tenkých čar, kudy táhneš</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trojúhelníky</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>kreslí trojúhelníky, kudy táhneš</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Sprej</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>stříká tečky, kudy táhneš</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Duhové kruhy</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>kreslí duhové kruhy, kudy táhneš</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>gumuje, kudy táhneš</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Barva pastelky…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>vybere barvu, pak kreslí pastelkou</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obruče</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>kreslí obruče, kudy táhneš</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Razítko smajlík</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>razítkuje smajlíky, kam klikneš</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Razítko hvězda</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>razítkuje hvězdy, kam klikneš</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Razítko srdce</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>razítkuje srdce, kam klikneš</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>smaže celý obrázek</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>zvětší nebo zmenší, co kreslíš</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>KONEC</translation>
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
        <translation>Plocha na kreslení</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Velikost= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Vyber barvu…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Šipky posouvají křížek, Shift a šipka o jeden pixel; mezerník štětec přitiskne a zase zvedne.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>KONEC</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Přehrát</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Podívej se, jak se vybraný obrázek kreslí znovu, tak jak byl kreslen</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Nastaveno správcem</translation>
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
        <translation>Kostky</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Silné čáry</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Tenké čáry</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trojúhelníky</translation>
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
        <translation>Duhové kruhy</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Razítko smajlík</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Razítko hvězda</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Razítko srdce</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Nastaveno správcem, ale hodnotu nešlo přečíst: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Jen pro toto spuštění</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Vaše volba</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Vaše volba; jinou hodnotu nešlo přečíst: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Nastaveno pro tento počítač</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Nastaveno pro tento počítač; vaši volbu nešlo přečíst: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Výchozí; nastavenou hodnotu nešlo přečíst: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Změny platí hned a zůstanou uložené i pro příště.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Některá nastavení nešlo přečíst, a jsou proto vynechána:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Ukončení programu</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>KONEC, Soubor &gt; Konec a zavírací tlačítko okna:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Ukončit hned</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Nejdřív se zeptat dospělého</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Neukončovat</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Povolit, aby odkaz v okně „O programu“ otevřel webový prohlížeč (jen když je ukončení povoleno)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Tisk a soubory</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Povolit tisk</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Povolit ukládání a otevírání souborů s obrázky</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekundy mezi dvěma tisky:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekundy mezi dvěma tisky</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Složka pro uložené obrázky:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Složka pro uložené obrázky</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Obrázky, obvyklá složka</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Vybrat složku pro uložené obrázky</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Použít obvyklou složku pro uložené obrázky</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Složka pro uložené animace:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Složka pro uložené animace</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Složka pro uložené obrázky</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Vybrat složku pro uložené animace</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Použít složku pro uložené obrázky i pro animace</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Povolit oknům se soubory jít mimo tyto složky</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Vyplnit celou obrazovku, bez záhlaví okna</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Na celé obrazovce nedovolit klávesám pracovní plochy ji opustit</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Obrázky ukládané samy</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Ukládat každý obrázek automaticky</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Obrázků v Knize obrázků nejvýše:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Obrázků v Knize obrázků nejvýše</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Místo pro Knihu obrázků nejvýše:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Místo pro Knihu obrázků nejvýše</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Po spuštění</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Velikost po spuštění</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Štětec:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Štětec po spuštění</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Jazyk a řeč</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Jazyk pracovní plochy</translation>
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
        <translation>Nový jazyk se projeví po příštím spuštění.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Říkat názvy nástrojů nahlas (Nápověda &gt; Říkat názvy nástrojů)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Obvyklá složka</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Přehrávat zvuky nástrojů (Nápověda &gt; Zvuky)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Další způsoby kreslení</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Lepivé klikání: jedno kliknutí štětec přitiskne, další ho zvedne</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Pero tabletu kreslí tenčí čáru, když se lehce přitlačí</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Jedno tlačítko: ovládací prvky se rozsvěcují jeden po druhém; mezerník nebo Enter vybírá</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Každý prvek svítí:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Každý prvek svítí</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Na ploše na kreslení (dostanete se na ni klávesou Tab nebo F6) šipky posouvají křížek a mezerník štětec přitiskne a zvedne.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Větší ovládací prvky:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Větší ovládací prvky</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Tisk není na tomto počítači k dispozici.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Tiskárnu se nepodařilo otevřít.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Obrázek se nepodařilo připravit pro tiskárnu.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Není nastavena výchozí tiskárna. Vyberte ji v systémovém nastavení tiskáren a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Tiskárna „%1“ je zastavená nebo hlásí chybu.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Není dost místa na přípravu obrázku k tisku.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Tiskárna obrázek nepřijala.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Vytisknout tento obrázek?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Obrázek byl odeslán do tiskárny.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Obrázek se nepodařilo vytisknout.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Barevné a jednoduché kreslení pro děti</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>záznam žádá plátno %1 × %2 pixelů, větší než největší obrazovka, kterou tento program podporuje (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>záznam žádá velikost %1; tento program kreslí velikostmi od %2 do %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>záznam je příliš dlouhý na to, aby patřil ke kresbě</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>záznam je poškozený (obrázek v něm nelze přečíst)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>není to záznam kresby</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>záznam je useknutý</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>záznam vytvořila novější verze tohoto programu (formát %1; tato verze čte formát %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>záznam je ve starém formátu (%1), který tato verze už nečte</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>záznam je poškozený (jeho hlavička nedává smysl)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>záznam je poškozený (v souboru je víc, než uvádí)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>záznam je poškozený (kontrolní součet nesouhlasí)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>záznam je poškozený (jedna událost nedává smysl)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>záznam je poškozený (je v něm víc, než uvádí)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>záznam je poškozený (odkazuje na obrázek, který neobsahuje)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>jeho záznam chybí</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>záznam je příliš velký na to, aby patřil ke kresbě</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>jeho záznam není obyčejný soubor</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>jeho záznam patří k dřívější kresbě</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Uložit animaci</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Pohyblivý obrázek (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Tento obrázek nejde znovu přehrát: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Přehrát znovu</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Obrázek kreslený znovu</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Kolik obrázku už je hotovo</translation>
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
        <translation>&amp;Uložit animaci…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;vřít</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Znovu</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>Po&amp;kračovat</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Kresba %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Pohyblivý obrázek se nepodařilo uložit: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Vytvářím pohyblivý obrázek…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Stejnou rychlostí, jakou se kreslilo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Lnkrát rychleji</numerusform>
            <numerusform>%Lnkrát rychleji</numerusform>
            <numerusform>%Lnkrát rychleji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>nelze přečíst: je to složka, ne soubor s nastavením; jeho nastavení jsou vynechána</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>nelze přečíst: je to roura nebo zařízení, ne obyčejný soubor; jeho nastavení jsou vynechána</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>nelze přečíst: s více než %1 MB je příliš velký na soubor s nastavením; jeho nastavení jsou vynechána</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>nelze přečíst: je to odkaz na soubor, který neexistuje; jeho nastavení jsou vynechána</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>nelze přečíst (%1); jeho nastavení jsou vynechána</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1“ nelze uzamknout: takový klíč neexistuje</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>neznámý klíč „%1“ vynechán</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 je nastaveno víc než jednou</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>hodnota je delší než %1 znaků</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; vynecháno</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>a %n další podobný problém</numerusform>
            <numerusform>a %n další podobné problémy</numerusform>
            <numerusform>a %n dalších podobných problémů</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ není jednou z hodnot %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ není ani true, ani false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ není celé číslo od %2 do %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ není úplná cesta</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>složka „%1“ neexistuje</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>do složky „%1“ nelze zapisovat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ není kód jazyka, jako je de nebo pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>neznámý druh klíče</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>neznámý klíč</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>příkazový řádek: %1: %2; vynecháno</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Nastavení s názvem „%1“ neexistuje.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Nastaveno správcem</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Není domovská složka, kam uložit nastavení.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Nastavení nešlo zapsat do %1: není to obyčejný soubor s nastavením. Změna platí do ukončení programu.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Nastavení nešlo zapsat do %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Přehrává zvuk pro každý nástroj, když kreslí</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Není k dispozici: program byl nainstalován bez zvuků</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Není k dispozici: chybí zvukové zařízení, na kterém by šlo přehrávat</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Není k dispozici: není nainstalován hlasový syntezátor</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Není k dispozici: hlasová služba se nespustila</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Není k dispozici: chybí zvukové zařízení, kterým by šlo mluvit</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Řekne nahlas název nástroje, když na něm zůstane ukazatel</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Hlas pro jazyk %1 není nainstalován: názvy čte hlas, který je k dispozici</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Není k dispozici: hlasová služba nemá nainstalované žádné hlasy</translation>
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
        <translation>Kostky</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Silné čáry</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Tenké čáry</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trojúhelníky</translation>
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
        <translation>Duhové kruhy</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Razítko smajlík</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Razítko hvězda</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Razítko srdce</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Kreslení</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Barva pozadí</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Smazání</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otevření obrázku</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Obrázek z knihy</translation>
    </message>
</context>
</TS>
