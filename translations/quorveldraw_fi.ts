<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Tietoja ohjelmasta QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>tekijä: %1-tiimi</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Tekijänoikeus © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw on ilmainen käyttää kotona ja koulussa. Saat kopioida sen ja jakaa sitä perheelle, ystäville ja luokkatovereille, kunhan se pysyy kokonaisena ja muuttamattomana eikä siitä peritä maksua. Ohjelmalla ei ole minkäänlaista takuuta.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Lisää hyviä opettavaisia ohjelmia löydät osoitteesta:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>avaa tekijän verkkosivun</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>tekijän verkko-osoite</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Verkkosivulle ei saatu yhteyttä.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>liikkuvia kuvia ei voi tehdä täällä (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>WebP-osa ei sovi tähän ohjelmaan</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>liikkuvaa kuvaa ei voitu aloittaa</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>ruutu ei sovi liikkuvaan kuvaan</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>ruutua ei voitu lisätä (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>liikkuvaa kuvaa ei voitu viimeistellä</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Kuvakirja</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Kuvia ei voi säilyttää tällä tietokoneella: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Ei vielä kuvia. Kaikki, mitä piirrät, säilyy tässä itsestään.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Valitse kuva, niin saat sen takaisin.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Säilytetyt kuvat</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(vioittunut: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Laske, lisää ja vähennä ystävällisten tähtien kanssa, jotka valaisevat yötaivaan!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>4–8-vuotiaille</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Pinoa värikkäitä palikoita, tavaa ensimmäiset sanasi ja kuule jokainen kirjain ääneen.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>3–6-vuotiaille</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Soita sateenkaaripianoa, keksi omia lauluja ja soita ne koko perheelle.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Lennä raketillasi planeetalta toiselle ja opi ihmeellisiä asioita avaruudesta.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>6–10-vuotiaille. Lähtö!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Tähtikirkas yötaivas</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Lisää hauskaa: %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Katso kaikki: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Kuva: %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>punainen</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranssi</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>keltainen</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vihreä</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>turkoosi</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>sininen</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violetti</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>haalean</translation>
    </message>
    <message>
        <source>light</source>
        <translation>vaalean</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>kirkkaan</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>voimakkaan</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>tumman</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>syvän</translation>
    </message>
    <message>
        <source>white</source>
        <translation>valkoinen</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>hyvin vaalea harmaa</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>vaaleanharmaa</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>harmaa</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>tummanharmaa</translation>
    </message>
    <message>
        <source>black</source>
        <translation>musta</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Perusvärit</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Omat värit</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>oma väri %1, valkoinen</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Perusvärit:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Omat värit:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Kuva on vajaa: tiedosto loppuu liian aikaisin.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Kuva on vioittunut (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Kuva on aivan liian suuri (%1 x %2 pikseliä).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>ei JPEG-alkua</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>siinä ei ole kuvaa</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>väärä lohkon pituus</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Kuva on vioittunut tai tehty jumittamaan ohjelma: siinä on yli %1 pyyhkäisyä.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>väärä otsake</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>väärä palan pituus</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>otsake ei ole ensimmäisenä</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>sen kuvatiedot ovat vioittuneet</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Kuva on vioittunut tai tehty jumittamaan ohjelma: sen kuvatiedot purkautuvat paljon suuremmiksi kuin kuva tarvitsee.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Kuva on vajaa: osa sen kuvatiedoista puuttuu.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>tuntematon lohko</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>tuntematon tiedostotyyppi</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Lukeminen keskeytettiin.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Avaaminen keskeytettiin ennen kuin kuva oli luettu.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Kuvan lukeminen kesti liian kauan (yli %1 sekuntia): se voi olla vioittunut tai tehty jumittamaan ohjelma.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Tämä tiedosto ei ole kuva, jonka ohjelma osaa lukea: se lukee PNG-, JPEG-, BMP- ja GIF-kuvia.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Tiedostoa ei voi lukea (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Kuva on vioittunut tai vajaa (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>”%1” on jo olemassa.
Haluatko korvata sen?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Kuvaa ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Kuvaa ei voitu avata.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Nimi ilman päätettä</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ei ole kuvatyyppi, jota tämä ohjelma kirjoittaa. Kuvat tallennetaan muodossa PNG (.png), JPEG (.jpg) tai BMP (.bmp): lopeta nimi jollakin näistä.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Tallennettavaa kuvaa ei ole.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>”%1” on kansio.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Kansiota ”%1” ei ole olemassa.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Tiedoston ”%1” kirjoittaminen epäonnistui: %2. Levyllä ei muuttunut mitään.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>ei ole kotikansiota, johon ne voisi säilyttää (HOME-muuttujaa ei ole asetettu)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>ei ole kotikansiota, johon ne voisi säilyttää (HOME on ”%1”, ei täydellinen polku)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>kansiota %1 ei voi luoda</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>vapaata nimeä ei löytynyt</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>tiedostoa ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>kansioon %1 ei voi kirjoittaa (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>kuvaa ei voitu kirjoittaa (sitä ei voitu pakata)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>kuvaa ei voitu kirjoittaa (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>se ei ole kokonainen kuva</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>tiedosto on tyhjä</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Tässä voi käyttää vain kuvakansioita.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Kirjoita tiedostolle nimi.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Nimessä ei voi olla merkkiä %1. Käytä kirjaimia ja numeroita.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Nimessä ei voi olla merkkiä / tai \\. Kirjoita vain nimi ja valitse kansio luettelosta.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Nimi ei voi olla pelkkiä pisteitä ja välilyöntejä. Käytä kirjaimia ja numeroita.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Avaa kuva</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Tallenna kuva</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Kuvat (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Kaikki tiedostot (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-kuva (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-kuva (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP-kuva (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Tiedosto on liian suuri ollakseen kuva, jonka ohjelma voi näyttää (yli %1 Mt).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Tiedostoa ”%1” ei ole.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>”%1” on linkki, ei kuva.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>”%1” ei ole tiedosto vaan laite tai putki, jossa ei koskaan ole kuvaa.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Avataan ”%1”…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Avataan kuvaa</translation>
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
        <translation>Kysy aikuiselta</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Aikuista tarvitaan %1.
Laske tämä, kirjoita vastaus ja paina sitten OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Vastaus</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Tuo ei ole oikea vastaus. Tässä on uusi kysymys.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 kertaa %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>ohjelman lopettamiseen</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Ohjelman lopettaminen on estetty tällä tietokoneella.
Järjestelmänvalvojasi asettama.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Ohjelman lopettaminen on estetty tällä tietokoneella.
Aikuinen voi muuttaa tämän kohdassa Muokkaa &gt; Asetukset…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>asetusten muuttamiseen</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Tällä rajalla kuvakirja säilyttää vähemmän kuvia: %n kuva, vanhin, poistetaan lopullisesti. Poistetaanko se?</numerusform>
            <numerusform>Tällä rajalla kuvakirja säilyttää vähemmän kuvia: %n vanhinta kuvaa poistetaan lopullisesti. Poistetaanko ne?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>kuvien poistamiseen kuvakirjasta</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Seuraavan kuvan voi tulostaa %n sekunnin kuluttua.</numerusform>
            <numerusform>Seuraavan kuvan voi tulostaa %n sekunnin kuluttua.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Joitakin asetuksia ei voitu lukea, ja ne jätettiin pois: Muokkaa &gt; Asetukset… kertoo, mitkä.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Sivellin alas</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Sivellin ylös</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Avaa kuva…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Tallenna kuva…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Kuvakirja…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Asetukset…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Tietoja ohjelmasta</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Sano työkalujen nimet</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Kumoa: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Tee uudelleen: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Äänet</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Tausta: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>pyyhkii kuvan tällä värillä</translation>
    </message>
    <message>
        <source>white</source>
        <translation>valkoinen</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>vaaleanpunainen</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>vaalea persikka</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>vaaleankeltainen</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vaaleanvihreä</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>vaalea turkoosi</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>vaaleansininen</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>vaalea violetti</translation>
    </message>
    <message>
        <source>red</source>
        <translation>punainen</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranssi</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>keltainen</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vihreä</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tummansininen</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violetti</translation>
    </message>
    <message>
        <source>black</source>
        <translation>musta</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Kuplat</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>piirtää kuplia, kun vedät</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Palikat</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>piirtää palikoita, kun vedät</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Paksut viivat</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>piirtää paksujen viivojen ryöppyjä, kun vedät</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Ohuet viivat</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>piirtää ohuiden viivojen ryöppyjä, kun vedät</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Kolmiot</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>piirtää kolmioita, kun vedät</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Suihke</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>suihkuttaa pisteitä, kun vedät</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Sateenkaarirenkaat</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>piirtää sateenkaarirenkaita, kun vedät</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>pyyhkii pois, kun vedät</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Kynän väri…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>valitsee värin ja piirtää sitten kynällä</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Vanteet</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>piirtää vanteita, kun vedät</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Hymiöleima</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>leimaa hymiöitä, kun napsautat</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Tähtileima</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>leimaa tähtiä, kun napsautat</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Sydänleima</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>leimaa sydämiä, kun napsautat</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Piirtokoko</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>pyyhkii kuvan</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>tekee piirtämästäsi isompaa tai pienempää</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>LOPETA</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>lopettaa ohjelman</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Piirtoalue</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Koko= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Valitse väri…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Piirtokoko</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Nuolinäppäimet liikuttavat ristikkoa, Vaihto ja nuoli yhden pikselin; välilyönti painaa siveltimen alas ja nostaa sen taas.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Pyyhi</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>POIS</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Katso</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Katso, kun valittu kuva piirretään uudelleen samalla tavalla kuin se piirrettiin</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Järjestelmänvalvojasi asettama</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kynä</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Kuplat</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Palikat</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Paksut viivat</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Ohuet viivat</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Kolmiot</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Vanteet</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Suihke</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Sateenkaarirenkaat</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Hymiöleima</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Tähtileima</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Sydänleima</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Järjestelmänvalvojasi asettama, mutta arvoa ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Vain tällä kertaa</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Oma valintasi</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Oma valintasi; toista arvoa ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Asetettu tälle tietokoneelle</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Asetettu tälle tietokoneelle; valintaasi ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Oletus; asetettua arvoa ei voitu lukea: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Muutokset tulevat voimaan heti ja säilyvät seuraavaan kertaan.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Joitakin asetuksia ei voitu lukea, ja ne jätetään pois:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Ohjelman lopettaminen</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>LOPETA, Tiedosto &gt; Lopeta ja sulkemisruutu:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Lopeta heti</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Kysy ensin aikuiselta</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Älä lopeta</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Anna Tietoja-ikkunan linkin avata verkkoselain (vain kun lopettaminen on sallittu)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Tulostus ja tiedostot</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Salli tulostus</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Salli kuvatiedostojen tallentaminen ja avaaminen</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekunteja kahden tulosteen välillä:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekunteja kahden tulosteen välillä</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Tallennettujen kuvien kansio:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Tallennettujen kuvien kansio</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Kuvat, tavallinen kansio</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Valitse tallennettujen kuvien kansio</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Käytä tallennetuille kuville tavallista kansiota</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Tallennettujen animaatioiden kansio:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Tallennettujen animaatioiden kansio</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Tallennettujen kuvien kansio</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Valitse tallennettujen animaatioiden kansio</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Käytä tallennettujen kuvien kansiota myös animaatioille</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Anna tiedostoikkunoiden mennä näiden kansioiden ulkopuolelle</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Näyttö</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Täytä koko näyttö ilman otsikkopalkkia</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Estä koko näytön tilassa työpöydän omia näppäimiä poistumasta siitä</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Itsestään säilyvät kuvat</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Säilytä jokainen kuva automaattisesti</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Kuvia kuvakirjassa enintään:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Kuvia kuvakirjassa enintään</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Tilaa kuvakirjalle enintään:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Tilaa kuvakirjalle enintään</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mt</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Alussa</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Piirtokoko:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Piirtokoko alussa</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Sivellin:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Sivellin alussa</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Kieli ja puhe</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Työpöydän kieli</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Kieli:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Uusi kieli näkyy seuraavasta käynnistyksestä alkaen.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Sano työkalujen nimet ääneen (Ohje &gt; Sano työkalujen nimet)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Valitse…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Tavallinen kansio</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Soita työkalujen äänet (Ohje &gt; Äänet)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Muita tapoja piirtää</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Tarttuvat napsautukset: yksi napsautus laskee siveltimen, seuraava nostaa sen</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Piirtopöydän kynä piirtää ohuemmin kevyesti painettaessa</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Yksi kytkin: säätimet syttyvät yksi kerrallaan; välilyönti tai Enter valitsee</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Kukin säädin palaa:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Kukin säädin palaa</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Piirtoalueella (sinne pääsee Tabilla tai F6:lla) nuolinäppäimet liikuttavat ristikkoa ja välilyönti laskee siveltimen ja nostaa sen.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Suuremmat säätimet:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Suuremmat säätimet</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Tulostus ei ole mahdollista tällä tietokoneella.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Tulostinta ei voitu avata.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Kuvaa ei voitu valmistella tulostimelle.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Oletustulostinta ei ole. Valitse tulostin järjestelmän tulostinasetuksista ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Tulostin ”%1” on pysähtynyt tai ilmoittaa viasta.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Tilaa ei ole tarpeeksi kuvan valmisteluun tulostusta varten.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Tulostin ei hyväksynyt kuvaa.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Tulostetaanko tämä kuva?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Kuva on lähetetty tulostimelle.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Kuvaa ei voitu tulostaa.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Värikästä ja helppoa piirtämistä lapsille</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>tallenne pyytää %1 × %2 pikselin piirtoaluetta, joka on suurempi kuin suurin näyttö, jota ohjelma tukee (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>tallenne pyytää piirtokokoa %1; ohjelma piirtää kokoja %2–%3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>tallenne on aivan liian pitkä ollakseen piirroksen tallenne</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>tallenne on vioittunut (sen sisältämää kuvaa ei voi lukea)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>se ei ole piirroksen tallenne</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>tallenne loppuu kesken</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>tallenne on tehty ohjelman uudemmalla versiolla (muoto %1; tämä versio lukee muotoa %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>tallenne on vanhaa muotoa (%1), jota tämä versio ei enää lue</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>tallenne on vioittunut (sen alku ei ole järkevä)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>tallenne on vioittunut (tiedostossa on enemmän kuin se kertoo)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>tallenne on vioittunut (sen tarkistussumma ei täsmää)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>tallenne on vioittunut (tapahtuma ei ole järkevä)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>tallenne on vioittunut (siinä on enemmän kuin se kertoo)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>tallenne on vioittunut (se viittaa kuvaan, jota siinä ei ole)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>sen tallenne puuttuu</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>tallenne on aivan liian suuri ollakseen piirroksen tallenne</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>sen tallenne ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>sen tallenne kuuluu aiempaan piirrokseen</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Tallenna animaatio</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Liikkuva kuva (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Tätä kuvaa ei voi katsoa uudelleen: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Katso uudelleen</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Piirros piirrettynä uudelleen</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Kuinka pitkällä piirros on</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Tauko</translation>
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
        <translation>Tallenna &amp;animaatio…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Uudelleen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Jatka</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Piirros %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Liikkuvaa kuvaa ei voitu tallentaa: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Tehdään liikkuvaa kuvaa…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Samalla nopeudella kuin se piirrettiin</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln kertaa nopeammin</numerusform>
            <numerusform>%Ln kertaa nopeammin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>ei voi lukea: se on kansio eikä asetustiedosto; sen asetukset jätetään pois</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>ei voi lukea: se on putki tai laite eikä tavallinen tiedosto; sen asetukset jätetään pois</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>ei voi lukea: yli %1 Mt on liian suuri asetustiedostolle; sen asetukset jätetään pois</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>ei voi lukea: se on linkki tiedostoon, jota ei ole; sen asetukset jätetään pois</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>ei voi lukea (%1); sen asetukset jätetään pois</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>kohdetta ”%1” ei voi lukita: sellaista avainta ei ole</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>tuntematon avain ”%1” jätettiin pois</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 on asetettu useammin kuin kerran</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>arvo on pidempi kuin %1 merkkiä</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; jätettiin pois</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>ja %n muu samanlainen</numerusform>
            <numerusform>ja %n muuta samanlaista</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>”%1” ei ole mikään näistä: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>”%1” ei ole true eikä false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>”%1” ei ole kokonaisluku väliltä %2–%3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>”%1” ei ole täydellinen polku</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>kansiota ”%1” ei ole olemassa</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>kansioon ”%1” ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>”%1” ei ole kielikoodi, kuten de tai pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>tuntematon avaintyyppi</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>tuntematon avain</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>komentorivi: %1: %2; jätettiin pois</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Asetusta nimeltä ”%1” ei ole.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Järjestelmänvalvojasi asettama</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Ei ole kotikansiota, johon asetukset voisi säilyttää.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Asetuksia ei voitu kirjoittaa kohteeseen %1: se ei ole tavallinen asetustiedosto. Muutos on voimassa, kunnes ohjelma suljetaan.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Asetuksia ei voitu kirjoittaa kohteeseen %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Soittaa jokaiselle työkalulle äänen sen piirtäessä</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ei käytettävissä: ohjelma on asennettu ilman ääniään</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Ei käytettävissä: äänilaitetta, jolla soittaa, ei ole</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Ei käytettävissä: puhemoottoria ei ole asennettu</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Ei käytettävissä: puhepalvelu ei käynnistynyt</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Ei käytettävissä: ei ole äänilaitetta, jolla puhua</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Sanoo työkalun nimen ääneen, kun osoitin on sen päällä</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Kielelle %1 ei ole asennettu ääntä: nimet luetaan sillä äänellä, joka on</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Ei käytettävissä: puhepalveluun ei ole asennettu ääniä</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Kynä</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Kuplat</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Palikat</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Paksut viivat</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Ohuet viivat</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Kolmiot</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Vanteet</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Suihke</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Sateenkaarirenkaat</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Pyyhekumi</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Hymiöleima</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Tähtileima</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Sydänleima</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Piirtäminen</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Taustaväri</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Avaa kuva</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Kuva kirjasta</translation>
    </message>
</context>
</TS>
