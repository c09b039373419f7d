<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>O programie QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>od zespołu %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>Z QuorvelDraw można korzystać za darmo w domu i w szkole. Możesz go kopiować i dzielić się nim z rodziną, przyjaciółmi i kolegami z klasy, pod warunkiem że pozostanie kompletny i niezmieniony, a nikt nie będzie za niego pobierał opłat. Program jest dostarczany bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Więcej świetnych programów edukacyjnych znajdziesz na:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>otwiera stronę internetową twórcy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Nie udało się połączyć ze stroną internetową.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>adres strony internetowej twórcy</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>nie można tu tworzyć ruchomych obrazków (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>biblioteka WebP nie pasuje do tego programu</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>nie udało się rozpocząć ruchomego obrazka</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>klatka nie pasuje do ruchomego obrazka</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>nie udało się dodać klatki (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>nie udało się dokończyć ruchomego obrazka</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Księga rysunków</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Na tym komputerze nie można przechowywać rysunków: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Nie ma jeszcze rysunków. Wszystko, co narysujesz, samo się tu zachowa.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Wybierz rysunek, aby go przywrócić.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Zachowane rysunki</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(uszkodzony: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Licz, dodawaj i odejmuj z przyjaznymi gwiazdkami, które rozświetlają nocne niebo!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Dla dzieci od 4 do 8 lat</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Układaj kolorowe klocki, pisz pierwsze słowa i słuchaj, jak brzmi każda litera.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Dla dzieci od 3 do 6 lat</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Graj na tęczowym pianinie, wymyślaj własne piosenki i odtwarzaj je całej rodzinie.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Leć rakietą od planety do planety i odkrywaj niesamowite rzeczy o kosmosie.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Dla dzieci od 6 do 10 lat. Start!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Gwiaździste niebo</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Więcej zabawy od %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Zobacz je wszystkie na %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Obrazek: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>turkusowy</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>blado</translation>
    </message>
    <message>
        <source>light</source>
        <translation>jasno</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>jaskrawo</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>mocno</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ciemno</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>głęboko</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>bardzo jasnoszary</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>jasnoszary</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>ciemnoszary</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Kolory podstawowe</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Kolory własne</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>kolor własny %1, biały</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Kolory &amp;podstawowe:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Kolory własne:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Rysunek jest niekompletny: plik kończy się za wcześnie.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Rysunek jest uszkodzony (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Rysunek jest o wiele za duży (%1 × %2 pikseli).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>brak początku JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>nie zawiera żadnego obrazu</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>błędna długość segmentu</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Rysunek jest uszkodzony albo zrobiony tak, by zablokować program: ma więcej niż %1 przebiegów.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>błędny nagłówek</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>błędna długość bloku</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>brak nagłówka na początku</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>jego dane obrazu są uszkodzone</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Rysunek jest uszkodzony albo zrobiony tak, by zablokować program: jego dane obrazu rozpakowują się do dużo większego rozmiaru, niż potrzeba.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Rysunek jest niekompletny: brakuje części danych obrazu.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>nieznany blok</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>nieznany rodzaj pliku</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Nazwa bez rozszerzenia</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 nie jest rodzajem obrazu, który ten program zapisuje. Rysunki są zapisywane jako PNG (.png), JPEG (.jpg) lub BMP (.bmp): zakończ nazwę jednym z nich.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Nie ma rysunku do zapisania.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1” jest folderem.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Zapisywanie „%1” nie powiodło się: %2. Na dysku nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Otwieranie przerwano przed odczytaniem rysunku.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Otwieranie „%1”…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Otwieranie rysunku</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1” już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Nie udało się zapisać rysunku.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Nie udało się otworzyć rysunku.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Czytanie zostało przerwane.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Czytanie rysunku trwało za długo (ponad %1 s): może być uszkodzony albo zrobiony tak, by zablokować program.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Ten plik nie jest obrazem, który ten program umie odczytać: odczytuje obrazy PNG, JPEG, BMP i GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Nie można odczytać pliku (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Rysunek jest uszkodzony lub niekompletny (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>nie można zapisywać w folderze %1 (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>nie ma folderu domowego, w którym można je przechowywać (HOME nie jest ustawione)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>nie ma folderu domowego, w którym można je przechowywać (HOME to „%1”, a nie pełna ścieżka)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>nie udało się zapisać rysunku (nie dał się skompresować)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>nie udało się zapisać rysunku (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>nie znaleziono wolnej nazwy</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Plik jest za duży, by był obrazem, który ten program może pokazać (ponad %1 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1” jest dowiązaniem, a nie obrazem.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Plik „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1” nie jest plikiem, tylko urządzeniem lub potokiem, który nigdy nie zawiera obrazu.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>to nie jest pełny obraz</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Zapisz rysunek</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Obraz JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Obraz BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otwórz rysunek</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Tutaj można używać tylko folderów z rysunkami.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Wpisz nazwę pliku.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Nazwa nie może zawierać znaku %1. Użyj liter i cyfr.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Nazwa nie może zawierać znaku / ani \. Wpisz tylko nazwę, a folder wybierz z listy.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Nazwa nie może składać się tylko z kropek i spacji. Użyj liter i cyfr.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>Poproś dorosłego</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Potrzebny jest dorosły, %1.
Oblicz wynik, wpisz go i naciśnij OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>To nie jest dobry wynik. Oto nowe działanie.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 razy %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>aby zakończyć program</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Zamykanie programu jest wyłączone na tym komputerze.
Ustawione przez administratora.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Zamykanie programu jest wyłączone na tym komputerze.
Dorosły może to zmienić w menu Edycja &gt; Preferencje…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>aby zmienić preferencje</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Przy tym limicie Księga rysunków zmieści mniej rysunków: %n najstarszy rysunek zostanie usunięty na zawsze. Usunąć go?</numerusform>
            <numerusform>Przy tym limicie Księga rysunków zmieści mniej rysunków: %n najstarsze rysunki zostaną usunięte na zawsze. Usunąć je?</numerusform>
            <numerusform>Przy tym limicie Księga rysunków zmieści mniej rysunków: %n najstarszych rysunków zostanie usuniętych na zawsze. Usunąć je?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>aby usunąć rysunki z Księgi rysunków</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Następny rysunek będzie można wydrukować za %n sekundę.</numerusform>
            <numerusform>Następny rysunek będzie można wydrukować za %n sekundy.</numerusform>
            <numerusform>Następny rysunek będzie można wydrukować za %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Niektórych ustawień nie udało się odczytać, więc je pominięto. Które to są, pokazuje okno Edycja &gt; Preferencje…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pędzel w dół</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pędzel w górę</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Otwórz rysunek…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Zapisz rysunek…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Księga rysunków…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencje…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Czytaj nazwy narzędzi</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Dźwięki</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Tło: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>zamalowuje cały rysunek tym kolorem</translation>
    </message>
    <message>
        <source>white</source>
        <translation>białe</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>jasnoróżowe</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>jasnobrzoskwiniowe</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jasnożółte</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>jasnozielone</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>jasnoturkusowe</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>jasnoniebieskie</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>jasnopurpurowe</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwone</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowe</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółte</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielone</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>ciemnoniebieskie</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowe</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarne</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bańki</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>rysuje bańki tam, gdzie przeciągasz</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klocki</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>rysuje klocki tam, gdzie przeciągasz</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Grube kreski</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>rysuje wiązki grubych kresek tam, gdzie przeciągasz</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Cienkie kreski</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>rysuje wiązki cienkich kresek tam, gdzie przeciągasz</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trójkąty</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>rysuje trójkąty tam, gdzie przeciągasz</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>rozpyla kropki tam, gdzie przeciągasz</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Tęczowe pierścienie</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>rysuje tęczowe pierścienie tam, gdzie przeciągasz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>ściera tam, gdzie przeciągasz</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Kolor pisaka…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>wybiera kolor, potem rysuje pisakiem</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obręcze</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>rysuje obręcze tam, gdzie przeciągasz</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Pieczątka z buźką</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>stempluje buźki tam, gdzie klikasz</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Pieczątka z gwiazdką</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>stempluje gwiazdki tam, gdzie klikasz</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Pieczątka z serduszkiem</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>stempluje serduszka tam, gdzie klikasz</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>ściera cały rysunek</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>sprawia, że to, co rysujesz, jest większe lub mniejsze</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>WYJŚCIE</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>zamyka program</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Kartka do rysowania</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Grubość= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Wybierz kolor…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Strzałki przesuwają krzyżyk, Shift i strzałka – o jeden piksel; spacja przykłada pędzel do kartki i znów go podnosi.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>STOP</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Obejrzyj</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Zobacz, jak wybrany rysunek powstaje jeszcze raz, tak jak był rysowany</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Ustawione przez administratora</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Zmiany działają od razu i zostają zapamiętane na następny raz.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Zamykanie programu</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>WYJŚCIE, Plik &gt; Zakończ i przycisk zamykania okna:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Zamknij od razu</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Najpierw zapytaj dorosłego</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Nie zamykaj</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Drukowanie i pliki</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Pozwól drukować</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Pozwól zapisywać i otwierać pliki z rysunkami</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Folder na zapisane rysunki:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Folder na zapisane rysunki</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Wypełnij cały ekran, bez paska tytułu</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Rysunki zachowywane samoczynnie</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Zachowuj każdy rysunek automatycznie</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Rysunków w Księdze rysunków, najwyżej:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Rysunków w Księdze rysunków, najwyżej</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Miejsce na Księgę rysunków, najwyżej:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Miejsce na Księgę rysunków, najwyżej</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Po uruchomieniu</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Grubość:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Grubość po uruchomieniu</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pędzel:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pędzel po uruchomieniu</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pisak</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bańki</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klocki</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Grube kreski</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Cienkie kreski</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trójkąty</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obręcze</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Tęczowe pierścienie</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Pieczątka z buźką</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Pieczątka z gwiazdką</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Pieczątka z serduszkiem</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Obrazy, zwykły folder</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Zwykły folder</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Język i mowa</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Język pulpitu</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Nowy język pojawi się po następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Czytaj na głos nazwy narzędzi (Pomoc &gt; Czytaj nazwy narzędzi)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Ustawione przez administratora, ale nie udało się odczytać wartości: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Tylko w tym uruchomieniu</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Twój wybór</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Twój wybór; nie udało się odczytać innej wartości: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Ustawione dla tego komputera</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Ustawione dla tego komputera; nie udało się odczytać twojego wyboru: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Domyślne; nie udało się odczytać ustawionej wartości: %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Niektórych ustawień nie udało się odczytać, więc je pominięto:</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Pozwól, aby link w oknie „O programie” otwierał przeglądarkę (tylko gdy zamykanie programu jest dozwolone)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Liczba sekund między wydrukami:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Liczba sekund między wydrukami</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Folder na zapisane animacje:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Folder na zapisane animacje</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Folder na zapisane rysunki</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Pozwól oknom plików wychodzić poza te foldery</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Na pełnym ekranie blokuj skróty klawiszowe pulpitu, które pozwalają go opuścić</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Wybierz folder na zapisane rysunki</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Użyj zwykłego folderu na zapisane rysunki</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Wybierz folder na zapisane animacje</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Użyj folderu na zapisane rysunki także dla animacji</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Odtwarzaj dźwięki narzędzi (Pomoc &gt; Dźwięki)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Inne sposoby rysowania</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Lepkie kliknięcia: jedno kliknięcie przykłada pędzel, następne go podnosi</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Pióro tabletu rysuje cieniej przy lekkim nacisku</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Jeden przełącznik: elementy podświetlają się jeden po drugim; spacja lub Enter wybiera</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Czas podświetlenia każdego elementu:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Czas podświetlenia każdego elementu</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Na kartce do rysowania (przejście klawiszem Tab lub F6) strzałki przesuwają krzyżyk, a spacja przykłada pędzel i go podnosi.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Większe elementy sterujące:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Większe elementy sterujące</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Drukowanie nie jest dostępne na tym komputerze.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Nie udało się otworzyć drukarki.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Nie udało się przygotować rysunku dla drukarki.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Nie ma drukarki domyślnej. Wybierz ją w ustawieniach drukarek systemu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Drukarka „%1” jest zatrzymana lub zgłasza błąd.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Nie ma miejsca, by przygotować rysunek do druku.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Drukarka nie przyjęła rysunku.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Wydrukować ten rysunek?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Rysunek został wysłany do drukarki.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Nie udało się wydrukować rysunku.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Proste, kolorowe rysowanie dla dzieci</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>zapis jest o wiele za duży jak na rysunek</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>to nie jest zapis rysunku</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>zapis urywa się przed końcem</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>zapis powstał w nowszej wersji tego programu (format %1; ta wersja czyta format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>zapis ma stary format (%1), którego ta wersja już nie czyta</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>zapis jest uszkodzony (jego nagłówek nie ma sensu)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>zapis jest uszkodzony (w pliku jest więcej, niż podaje zapis)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>zapis jest uszkodzony (jego suma kontrolna się nie zgadza)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>zapis jest uszkodzony (jedno ze zdarzeń nie ma sensu)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>zapis jest uszkodzony (nie można odczytać obrazu, który zawiera)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>zapis jest uszkodzony (jest w nim więcej, niż podaje)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>zapis jest uszkodzony (odwołuje się do obrazu, którego nie zawiera)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>zapis wymaga płótna o wymiarach %1 × %2 pikseli, większego niż największy ekran obsługiwany przez ten program (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>zapis wymaga grubości %1; ten program rysuje z grubością od %2 do %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>zapis jest o wiele za długi jak na rysunek</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>brakuje jego zapisu</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>jego zapis nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>jego zapis należy do wcześniejszego rysunku</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Tego rysunku nie można obejrzeć jeszcze raz: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Obejrzyj jeszcze raz</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Rysunek rysowany jeszcze raz</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Ile rysunku już powstało</translation>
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
        <translation>&amp;Zapisz animację…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Jeszcze raz</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Rysunek %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Zapisz animację</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Ruchomy obrazek (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Tworzenie ruchomego obrazka…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Nie udało się zapisać ruchomego obrazka: %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Tak szybko, jak był rysowany</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln raz szybciej</numerusform>
            <numerusform>%Ln razy szybciej</numerusform>
            <numerusform>%Ln razy szybciej</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>nie można zablokować „%1”: nie ma takiego klucza</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>pominięto nieznany klucz „%1”</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; pominięto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1” nie jest żadną z wartości %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1” nie jest ani true, ani false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1” nie jest liczbą całkowitą od %2 do %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1” nie jest pełną ścieżką</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>folder „%1” nie istnieje</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>nie można zapisywać w folderze „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1” nie jest kodem języka, takim jak de lub pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>nieznany rodzaj klucza</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nieznany klucz</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>wiersz poleceń: %1: %2; pominięto</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Nie ma ustawienia o nazwie „%1”.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Ustawione przez administratora</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Nie ma folderu domowego, w którym można przechowywać ustawienia.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Nie udało się zapisać ustawień w %1.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>nie można odczytać: to folder, a nie plik ustawień; jego ustawienia pominięto</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>nie można odczytać: to potok lub urządzenie, a nie zwykły plik; jego ustawienia pominięto</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>nie można odczytać: ma ponad %1 MB, to za dużo jak na plik ustawień; jego ustawienia pominięto</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>nie można odczytać: to dowiązanie do pliku, którego nie ma; jego ustawienia pominięto</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>nie można odczytać (%1); jego ustawienia pominięto</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 ustawiono więcej niż raz</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>wartość ma więcej niż %1 znaków</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>i jeszcze %n podobny problem</numerusform>
            <numerusform>i jeszcze %n podobne problemy</numerusform>
            <numerusform>i jeszcze %n podobnych problemów</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Nie udało się zapisać ustawień w %1: to nie jest zwykły plik ustawień. Zmiana obowiązuje do zamknięcia programu.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Każde narzędzie wydaje dźwięk, kiedy rysuje</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Niedostępne: program zainstalowano bez dźwięków</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Niedostępne: nie ma urządzenia dźwiękowego, na którym można je odtwarzać</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Niedostępne: nie zainstalowano syntezatora mowy</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Niedostępne: usługa mowy nie uruchomiła się</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Niedostępne: nie ma urządzenia dźwiękowego, przez które można mówić</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Mówi na głos nazwę narzędzia, gdy wskaźnik zatrzyma się na nim</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Nie zainstalowano głosu dla: %1. Nazwy czyta głos, który jest dostępny</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Niedostępne: usługa mowy nie ma zainstalowanych głosów</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bańki</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klocki</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Grube kreski</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Cienkie kreski</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trójkąty</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Pieczątka z buźką</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Pieczątka z gwiazdką</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Pieczątka z serduszkiem</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Tęczowe pierścienie</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pisak</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Obręcze</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Otwarcie rysunku</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Rysunek z księgi</translation>
    </message>
</context>
</TS>
