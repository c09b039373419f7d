<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Apie QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>sukūrė %1 komanda</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Autorių teisės © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw galima nemokamai naudoti namuose ir mokykloje. Jį galima kopijuoti ir duoti šeimai, draugams ir klasės draugams, jei jis lieka visas ir nepakeistas ir niekas už jį neima pinigų. Jam nesuteikiama jokia garantija.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Daugiau puikių mokomųjų programų rasite čia:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>atveria kūrėjo tinklalapį</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>kūrėjo tinklalapio adresas</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Nepavyko prisijungti prie tinklalapio.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>judančių paveikslėlių čia sukurti negalima (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>judančių paveikslėlių biblioteka netinka šiai programai</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>judančio paveikslėlio nepavyko pradėti</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>kadras netinka judančiam paveikslėliui</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>kadro nepavyko pridėti (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>judančio paveikslėlio nepavyko užbaigti</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Piešinių knyga</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Šiame kompiuteryje piešinių saugoti negalima: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Piešinių dar nėra. Viskas, ką nupieši, čia išsisaugo savaime.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Pasirink piešinį, kad jį sugrąžintum.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Išsaugoti piešiniai</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(sugadintas: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Skaičiuok, sudėk ir atimk su draugiškomis žvaigždutėmis, kurios nušviečia naktinį dangų!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4–8 metų vaikams</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Dėliok ryškias kaladėles, rašyk pirmuosius žodžius ir išgirsk kiekvieną raidę garsiai.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3–6 metų vaikams</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Grok vaivorykštės pianinu, kurk savo daineles ir pagrok jas visai šeimai.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Skrisk raketa nuo planetos prie planetos ir sužinok nuostabių dalykų apie kosmosą.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6–10 metų vaikams. Kylam!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Žvaigždėtas naktinis dangus</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Dar daugiau linksmybių: %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Visas jas rasi čia: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Paveikslėlis: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>raudonas</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžinis</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geltonas</translation>
    </message>
    <message>
        <source>green</source>
        <translation>žalias</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>žydras</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mėlynas</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violetinis</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>blyškiai</translation>
    </message>
    <message>
        <source>light</source>
        <translation>šviesiai</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>ryškiai</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>sodriai</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tamsiai</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>giliai</translation>
    </message>
    <message>
        <source>white</source>
        <translation>baltas</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>labai šviesiai pilkas</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>šviesiai pilkas</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>pilkas</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>tamsiai pilkas</translation>
    </message>
    <message>
        <source>black</source>
        <translation>juodas</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Pagrindinės spalvos</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Savos spalvos</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>sava spalva %1, balta</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Pagrindinės spalvos:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Savos spalvos:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Paveikslėlis nepilnas: failas baigiasi per anksti.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Paveikslėlis sugadintas (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Paveikslėlis per didelis (%1 x %2 taškų).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>nėra JPEG pradžios</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>jame nėra paveikslėlio</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>blogas segmento ilgis</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Paveikslėlis sugadintas arba sukurtas taip, kad sustabdytų programą: jame daugiau nei %1 skenavimų.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>bloga antraštė</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>blogas bloko ilgis</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>antraštė ne pirma</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>paveikslėlio duomenys sugadinti</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Paveikslėlis sugadintas arba sukurtas taip, kad sustabdytų programą: jo duomenys išsiskleidžia į daug daugiau, nei reikia paveikslėliui.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Paveikslėlis nepilnas: trūksta dalies jo duomenų.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>nežinomas blokas</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>nežinoma failo rūšis</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Skaitymas sustabdytas.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Atvėrimas sustabdytas, kol paveikslėlis dar nebuvo perskaitytas.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Paveikslėlio skaitymas užtruko per ilgai (daugiau nei %1 s): jis gali būti sugadintas arba sukurtas taip, kad sustabdytų programą.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Šis failas nėra paveikslėlis, kurį ši programa gali perskaityti: ji skaito PNG, JPEG, BMP ir GIF paveikslėlius.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Failo perskaityti nepavyko (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Paveikslėlis sugadintas arba nepilnas (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ jau yra.
Ar norite jį pakeisti?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Piešinio įrašyti nepavyko.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Piešinio atverti nepavyko.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Pavadinimas be plėtinio</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 nėra paveikslėlio rūšis, kurią ši programa rašo. Piešiniai įrašomi kaip PNG (.png), JPEG (.jpg) arba BMP (.bmp): užbaikite pavadinimą vienu iš jų.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Nėra piešinio, kurį būtų galima įrašyti.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ yra aplankas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Aplanko „%1“ nėra.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Nepavyko įrašyti „%1“: %2. Diske niekas nepakeista.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>nėra namų aplanko, kur juos laikyti (HOME nenustatytas)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>nėra namų aplanko, kur juos laikyti (HOME yra „%1“, o tai ne visas kelias)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>aplanko %1 sukurti negalima</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>nerastas laisvas pavadinimas</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>failo įrašyti nepavyko</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>į aplanką %1 rašyti negalima (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>piešinio įrašyti nepavyko (jo nepavyko suglaudinti)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>piešinio įrašyti nepavyko (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>tai ne visas paveikslėlis</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>failas tuščias</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Čia galima naudoti tik piešinių aplankus.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Įveskite failo pavadinimą.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Pavadinime negali būti %1. Naudokite raides ir skaičius.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Pavadinime negali būti / ar \. Įveskite tik pavadinimą, o aplanką pasirinkite sąraše.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Pavadinimą negali sudaryti vien taškai ir tarpai. Naudokite raides ir skaičius.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Atverti piešinį</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Įrašyti piešinį</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Paveikslėliai (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG paveikslėlis (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG paveikslėlis (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP paveikslėlis (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Failas per didelis, kad būtų paveikslėlis, kurį ši programa gali parodyti (daugiau nei %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Failo „%1“ nėra.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ yra nuoroda, o ne paveikslėlis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ yra ne failas, o įrenginys arba kanalas, kuriame niekada nebūna paveikslėlio.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Atveriama „%1“…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Atveriamas piešinys</translation>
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
        <translation>Pakviesk suaugusįjį</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Reikia suaugusiojo, %1.
Išspręskite pavyzdį, įveskite atsakymą ir spauskite „Gerai“:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Atsakymas</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Tai ne tas atsakymas. Štai naujas klausimas.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 kart %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>kad būtų galima išeiti iš programos</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Išeiti iš programos šiame kompiuteryje išjungta.
Nustatė administratorius.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Išeiti iš programos šiame kompiuteryje išjungta.
Suaugusysis gali tai pakeisti skiltyje Taisa &gt; Nuostatos…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>kad būtų galima pakeisti nuostatas</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Su šiuo apribojimu piešinių knygoje liks mažiau piešinių: %n seniausias piešinys bus pašalintas visam laikui. Pašalinti?</numerusform>
            <numerusform>Su šiuo apribojimu piešinių knygoje liks mažiau piešinių: %n seniausi piešiniai bus pašalinti visam laikui. Pašalinti juos?</numerusform>
            <numerusform>Su šiuo apribojimu piešinių knygoje liks mažiau piešinių: %n seniausių piešinių bus pašalinta visam laikui. Pašalinti juos?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>kad būtų galima pašalinti piešinius iš piešinių knygos</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Kitą piešinį bus galima spausdinti po %n sekundės.</numerusform>
            <numerusform>Kitą piešinį bus galima spausdinti po %n sekundžių.</numerusform>
            <numerusform>Kitą piešinį bus galima spausdinti po %n sekundžių.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Kai kurių nuostatų nepavyko perskaityti, todėl jos praleistos: kurios, parodo Taisa &gt; Nuostatos…</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Teptukas nuleistas</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Teptukas pakeltas</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Atverti piešinį…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Įrašyti piešinį…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Piešinių knyga…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Taisa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Grąžinti</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Nuostatos…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Apie programą</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Sakyti įrankių pavadinimus</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Atšaukti: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Grąžinti: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Garsai</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Fonas: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>nudažo visą piešinį šia spalva</translation>
    </message>
    <message>
        <source>white</source>
        <translation>baltas</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>šviesiai rožinis</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>šviesiai persikinis</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>šviesiai geltonas</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>šviesiai žalias</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>šviesiai žydras</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>šviesiai mėlynas</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>šviesiai purpurinis</translation>
    </message>
    <message>
        <source>red</source>
        <translation>raudonas</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžinis</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geltonas</translation>
    </message>
    <message>
        <source>green</source>
        <translation>žalias</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tamsiai mėlynas</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violetinis</translation>
    </message>
    <message>
        <source>black</source>
        <translation>juodas</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbulai</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>piešia burbulus ten, kur vedi</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kaladėlės</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>piešia kaladėles ten, kur vedi</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Storos linijos</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>piešia storų linijų pluoštus ten, kur vedi</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Plonos linijos</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>piešia plonų linijų pluoštus ten, kur vedi</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trikampiai</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>piešia trikampius ten, kur vedi</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Purškiklis</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>purškia taškelius ten, kur vedi</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Vaivorykštės žiedai</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>piešia vaivorykštės žiedus ten, kur vedi</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Trintukas</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>ištrina ten, kur vedi</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Pieštuko spalva…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>parenka spalvą, tada piešia pieštuku</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Lankai</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>piešia lankus ten, kur vedi</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Šypsenėlės antspaudas</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>dėlioja šypsenėles ten, kur spusteli</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Žvaigždės antspaudas</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>dėlioja žvaigždes ten, kur spusteli</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Širdelės antspaudas</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>dėlioja širdeles ten, kur spusteli</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>išvalo visą piešinį</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>padaro tai, ką pieši, didesnį arba mažesnį</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>IŠEITI</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>užveria programą</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Įrankiai</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Piešimo lapas</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Dydis= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Pasirink spalvą…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Dydis</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Rodyklių klavišai judina kryželį, Shift ir rodyklė – per vieną pikselį; tarpo klavišas nuleidžia teptuką ir vėl jį pakelia.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>IŠEITI</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Žiūrėti</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Pažiūrėk, kaip pasirinktas piešinys piešiamas iš naujo, taip, kaip buvo pieštas</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Nustatė administratorius</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pieštukas</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbulai</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kaladėlės</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Storos linijos</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Plonos linijos</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trikampiai</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Lankai</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Purškiklis</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Vaivorykštės žiedai</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Trintukas</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Šypsenėlės antspaudas</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Žvaigždės antspaudas</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Širdelės antspaudas</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Nustatė administratorius, bet reikšmės nepavyko perskaityti: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Tik šį kartą</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Jūsų pasirinkimas</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Jūsų pasirinkimas; kitos reikšmės nepavyko perskaityti: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Nustatyta šiam kompiuteriui</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Nustatyta šiam kompiuteriui; jūsų pasirinkimo nepavyko perskaityti: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Numatytoji</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Numatytoji; nustatytos reikšmės nepavyko perskaityti: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Nuostatos</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Pakeitimai įsigalioja iš karto ir išsaugomi kitam kartui.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Kai kurių nuostatų nepavyko perskaityti, todėl jos praleidžiamos:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Išėjimas iš programos</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>IŠEITI, Failas &gt; Išeiti ir lango užvėrimo mygtukas:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Išeiti iš karto</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Pirma paklausti suaugusiojo</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Neišeiti</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Leisti nuorodai lange „Apie“ atverti naršyklę (tik kol išeiti leidžiama)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Spausdinimas ir failai</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Leisti spausdinti</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Leisti įrašyti ir atverti piešinių failus</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekundės tarp dviejų spausdinimų:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekundės tarp dviejų spausdinimų</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Aplankas įrašytiems piešiniams:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Aplankas įrašytiems piešiniams</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Paveikslėliai, įprastas aplankas</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Pasirinkite aplanką įrašytiems piešiniams</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Naudoti įprastą aplanką įrašytiems piešiniams</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Aplankas įrašytoms animacijoms:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Aplankas įrašytoms animacijoms</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Įrašytų piešinių aplankas</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Pasirinkite aplanką įrašytoms animacijoms</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Naudoti įrašytų piešinių aplanką ir animacijoms</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Leisti failų langams išeiti už šių aplankų ribų</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekranas</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Užpildyti visą ekraną, be antraštės juostos</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Viso ekrano veiksenoje neleisti darbalaukio klavišams iš jos išeiti</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Savaime išsaugomi piešiniai</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Automatiškai išsaugoti kiekvieną piešinį</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Piešinių knygoje daugiausia piešinių:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Piešinių knygoje daugiausia piešinių</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Vietos piešinių knygai daugiausia:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Vietos piešinių knygai daugiausia</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Paleidžiant</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Dydis:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Dydis paleidžiant</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Teptukas:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Teptukas paleidžiant</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Kalba ir šneka</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Darbalaukio kalba</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Kalba:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Nauja kalba bus rodoma nuo kito paleidimo.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Garsiai sakyti įrankių pavadinimus (Žinynas &gt; Sakyti įrankių pavadinimus)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Pasirinkti…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Įprastas aplankas</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Groti įrankių garsus (Žinynas &gt; Garsai)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Kiti piešimo būdai</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Lipnūs spustelėjimai: vienas spustelėjimas nuleidžia teptuką, kitas jį pakelia</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Planšetės rašiklis piešia ploniau, kai spaudžiamas lengvai</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Vienas jungiklis: valdikliai paryškinami vienas po kito; pasirenkama tarpo klavišu arba Enter</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Kiek laiko paryškinamas kiekvienas valdiklis:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Kiek laiko paryškinamas kiekvienas valdiklis</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Piešimo lape (į jį pereinama Tab arba F6) rodyklių klavišai judina kryželį, o tarpo klavišas nuleidžia ir vėl pakelia teptuką.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Didesni valdikliai:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Didesni valdikliai</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Šiame kompiuteryje spausdinti negalima.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Spausdintuvo atverti nepavyko.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Piešinio nepavyko paruošti spausdintuvui.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Nėra numatytojo spausdintuvo. Pasirinkite jį sistemos spausdintuvų nuostatose ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Spausdintuvas „%1“ sustabdytas arba praneša apie klaidą.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Nėra vietos paruošti piešinį spausdinti.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Spausdintuvas nepriėmė piešinio.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Spausdinti šį piešinį?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Piešinys išsiųstas į spausdintuvą.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Piešinio išspausdinti nepavyko.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Spalvingas, paprastas piešimas vaikams</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>įrašas prašo %1 × %2 taškų drobės, didesnės už didžiausią ekraną, kurį palaiko ši programa (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>įrašas prašo dydžio %1; ši programa piešia dydžiais nuo %2 iki %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>įrašas per ilgas, kad būtų piešinio</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>įrašas sugadintas (jame esančio paveikslėlio negalima perskaityti)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>tai ne piešinio įrašas</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>įrašas nutrūkęs</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>įrašą sukūrė naujesnė šios programos versija (formatas %1; ši versija skaito formatą %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>įrašas yra senu formatu (%1), kurio ši versija nebeskaito</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>įrašas sugadintas (jo antraštė neturi prasmės)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>įrašas sugadintas (faile yra daugiau, nei jis nurodo)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>įrašas sugadintas (kontrolinė suma nesutampa)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>įrašas sugadintas (vienas įvykis neturi prasmės)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>įrašas sugadintas (jame yra daugiau, nei jis nurodo)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>įrašas sugadintas (jis nurodo paveikslėlį, kurio neturi)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>trūksta jo įrašo</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>įrašas per didelis, kad būtų piešinio</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>jo įrašas nėra paprastas failas</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>jo įrašas priklauso ankstesniam piešiniui</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Įrašyti animaciją</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Judantis paveikslėlis (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Šio piešinio negalima pažiūrėti dar kartą: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Žiūrėti dar kartą</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Piešinys, nupieštas dar kartą</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Kiek piešinys jau nupieštas</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauzė</translation>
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
        <translation>Į&amp;rašyti animaciją…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Užverti</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Dar kartą</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Tęsti</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Piešinys %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Judančio paveikslėlio įrašyti nepavyko: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Kuriamas judantis paveikslėlis…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Tokiu greičiu, kokiu buvo piešta</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln kartą greičiau</numerusform>
            <numerusform>%Ln kartus greičiau</numerusform>
            <numerusform>%Ln kartų greičiau</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>negalima perskaityti: tai aplankas, o ne nuostatų failas; jo nuostatos praleidžiamos</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>negalima perskaityti: tai kanalas arba įrenginys, o ne paprastas failas; jo nuostatos praleidžiamos</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>negalima perskaityti: daugiau nei %1 MB – per didelis nuostatų failui; jo nuostatos praleidžiamos</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>negalima perskaityti: tai nuoroda į failą, kurio nėra; jo nuostatos praleidžiamos</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>negalima perskaityti (%1); jo nuostatos praleidžiamos</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>negalima užrakinti „%1“: tokio rakto nėra</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>nežinomas raktas „%1“ praleistas</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 nustatytas daugiau nei kartą</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>reikšmė ilgesnė nei %1 simbolių</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; praleista</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>ir dar %n panaši problema</numerusform>
            <numerusform>ir dar %n panašios problemos</numerusform>
            <numerusform>ir dar %n panašių problemų</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ nėra viena iš reikšmių %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ nėra nei true, nei false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ nėra sveikasis skaičius nuo %2 iki %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ nėra visas kelias</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>aplanko „%1“ nėra</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>į aplanką „%1“ rašyti negalima</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ nėra kalbos kodas, pvz., de ar pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>nežinoma rakto rūšis</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>nežinomas raktas</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>komandų eilutė: %1: %2; praleista</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Nuostatos, pavadintos „%1“, nėra.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Nustatė administratorius</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Nėra namų aplanko nuostatoms laikyti.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Nuostatų nepavyko įrašyti į %1: tai ne paprastas nuostatų failas. Pakeitimas galioja, kol programa veikia.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Nuostatų nepavyko įrašyti į %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Kiekvienas įrankis piešdamas skleidžia garsą</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Negalima: programa įdiegta be garsų</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Negalima: nėra garso įrenginio, kuriuo groti</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Negalima: neįdiegtas kalbos sintezatorius</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Negalima: kalbos paslauga nepasileido</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Negalima: nėra garso įrenginio, kuriuo kalbėti</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Garsiai pasako įrankio pavadinimą, kai ant jo sustoja žymeklis</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Balsas kalbai %1 neįdiegtas: pavadinimus skaito esamas balsas</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Negalima: kalbos paslaugoje neįdiegta jokių balsų</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Pieštukas</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbulai</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Kaladėlės</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Storos linijos</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Plonos linijos</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Trikampiai</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Lankai</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Purškiklis</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Vaivorykštės žiedai</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Trintukas</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Šypsenėlės antspaudas</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Žvaigždės antspaudas</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Širdelės antspaudas</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Piešimas</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Fono spalva</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalymas</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Piešinio atvėrimas</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Piešinys iš knygos</translation>
    </message>
</context>
</TS>
