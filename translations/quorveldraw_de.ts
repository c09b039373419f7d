<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Über QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>vom Team von %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw darf zu Hause und in der Schule kostenlos benutzt werden. Du darfst es kopieren und an Familie, Freunde und Mitschüler weitergeben, solange es vollständig und unverändert bleibt und niemand dafür Geld verlangt. Es wird ohne jede Gewährleistung geliefert.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Weitere tolle Lernprogramme findest du hier:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>öffnet die Webseite des Herstellers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Die Webseite konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>die Webadresse des Herstellers</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>Bewegte Bilder können hier nicht erstellt werden (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>Die WebP-Bibliothek passt nicht zu diesem Programm</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>Das bewegte Bild konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>Ein Einzelbild passt nicht zum bewegten Bild</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>Ein Einzelbild konnte nicht hinzugefügt werden (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>Das bewegte Bild konnte nicht fertiggestellt werden</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Bilderbuch</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Bilder können auf diesem Computer nicht aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Noch keine Bilder. Alles, was du malst, wird hier von selbst aufbewahrt.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Wähle ein Bild, um es zurückzuholen.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Aufbewahrte Bilder</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(beschädigt: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Zählen, plus und minus rechnen mit freundlichen Sternen, die den Nachthimmel erleuchten!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Für 4 bis 8 Jahre</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Bunte Klötze stapeln, die ersten Wörter schreiben und jeden Buchstaben laut hören.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Für 3 bis 6 Jahre</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Spiel auf dem Regenbogenklavier, erfinde eigene Lieder und spiel sie der ganzen Familie vor.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Flieg mit deiner Rakete von Planet zu Planet und entdecke Erstaunliches über das Weltall.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Für 6 bis 10 Jahre. Los geht&apos;s!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Ein Sternenhimmel</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Noch mehr Spaß von %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Alle Programme findest du auf %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Bild von %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>blasses</translation>
    </message>
    <message>
        <source>light</source>
        <translation>helles</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>leuchtendes</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>kräftiges</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkles</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>tiefes</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>sehr helles Grau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Grundfarben</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Eigene Farben</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>eigene Farbe %1, weiß</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Grundfarben:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Eigene Farben:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Das Bild ist unvollständig: Die Datei endet zu früh.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Das Bild ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Das Bild ist viel zu groß (%1 × %2 Pixel).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>kein JPEG-Anfang</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>sie enthält kein Bild</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>eine falsche Segmentlänge</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Das Bild ist beschädigt oder soll das Programm aufhalten: Es hat mehr als %1 Durchläufe.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>ein falscher Kopf</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>eine falsche Blocklänge</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>kein Kopf am Anfang</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>seine Bilddaten sind beschädigt</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Das Bild ist beschädigt oder soll das Programm aufhalten: Seine Bilddaten entpacken sich zu weit mehr, als das Bild braucht.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Das Bild ist unvollständig: Ein Teil seiner Bilddaten fehlt.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>ein unbekannter Block</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>eine unbekannte Dateiart</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Ein Name ohne Endung</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 ist keine Bildart, die dieses Programm schreibt. Bilder werden als PNG (.png), JPEG (.jpg) oder BMP (.bmp) gespeichert: Lass den Namen auf eine davon enden.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Das Schreiben von „%1“ ist fehlgeschlagen: %2. Auf dem Datenträger wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Das Öffnen wurde abgebrochen, bevor das Bild gelesen war.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>„%1“ wird geöffnet …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Bild wird geöffnet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>„%1“ gibt es schon.
Möchtest du es ersetzen?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Das Bild konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Das Lesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Das Lesen des Bildes hat zu lange gedauert (über %1 Sekunden): Es ist vielleicht beschädigt oder soll das Programm aufhalten.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Diese Datei ist kein Bild, das dieses Programm lesen kann: Es liest PNG-, JPEG-, BMP- und GIF-Bilder.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Die Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Das Bild ist beschädigt oder unvollständig (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>es gibt keinen persönlichen Ordner, um sie aufzubewahren (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>es gibt keinen persönlichen Ordner, um sie aufzubewahren (HOME ist „%1“, kein vollständiger Pfad)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>das Bild konnte nicht geschrieben werden (es ließ sich nicht komprimieren)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>das Bild konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>es wurde kein freier Name gefunden</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Die Datei ist zu groß für ein Bild, das dieses Programm zeigen kann (mehr als %1 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>„%1“ ist eine Verknüpfung, kein Bild.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>„%1“ ist keine Datei, sondern ein Gerät oder eine Pipe, und darin ist nie ein Bild.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>es ist kein vollständiges Bild</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Hier kannst du nur die Bilderordner benutzen.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Bitte gib einen Namen für die Datei ein.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Ein Name darf kein %1 enthalten. Nimm bitte Buchstaben und Zahlen.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Ein Name darf kein / und kein \ enthalten. Gib bitte nur einen Namen ein und wähle den Ordner in der Liste.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Ein Name darf nicht nur aus Punkten und Leerzeichen bestehen. Nimm bitte Buchstaben und Zahlen.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>Einen Erwachsenen fragen</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Hier wird ein Erwachsener gebraucht, %1.
Bitte die Aufgabe ausrechnen, das Ergebnis eingeben und dann OK drücken:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Das Ergebnis</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Das ist nicht das richtige Ergebnis. Hier ist eine neue Aufgabe.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>um das Programm zu verlassen</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Das Programm kann auf diesem Computer nicht beendet werden.
Vom Administrator so eingestellt.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Das Programm kann auf diesem Computer nicht beendet werden.
Ein Erwachsener kann das unter Bearbeiten &gt; Einstellungen … ändern.</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>um die Einstellungen zu ändern</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Mit dieser Grenze behält das Bilderbuch weniger Bilder: %n Bild, das älteste, wird endgültig entfernt. Soll es entfernt werden?</numerusform>
            <numerusform>Mit dieser Grenze behält das Bilderbuch weniger Bilder: Die %n ältesten Bilder werden endgültig entfernt. Sollen sie entfernt werden?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>um Bilder aus dem Bilderbuch zu entfernen</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Das nächste Bild kannst du in %n Sekunde drucken.</numerusform>
            <numerusform>Das nächste Bild kannst du in %n Sekunden drucken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden und wurden ausgelassen. Welche, steht unter Bearbeiten &gt; Einstellungen …</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pinsel aufgesetzt</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pinsel abgehoben</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Bild öffnen …</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Bilderbuch …</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Werkzeugnamen vorlesen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Klänge</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Hintergrund: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>übermalt das ganze Bild mit dieser Farbe</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>Hellpfirsich</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>Helltürkis</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>Hellmagenta</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Seifenblasen</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>malt Seifenblasen, wo du ziehst</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klötze</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>malt Klötze, wo du ziehst</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Dicke Striche</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>malt Büschel aus dicken Strichen, wo du ziehst</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Dünne Striche</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>malt Büschel aus dünnen Strichen, wo du ziehst</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Dreiecke</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>malt Dreiecke, wo du ziehst</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>sprüht Punkte, wo du ziehst</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regenbogenringe</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>malt Regenbogenringe, wo du ziehst</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>radiert weg, wo du ziehst</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Stiftfarbe …</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>wählt eine Farbe, dann malt der Stift damit</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Reifen</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>malt Reifen, wo du ziehst</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smiley-Stempel</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>stempelt Smileys, wo du klickst</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stern-Stempel</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>stempelt Sterne, wo du klickst</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Herz-Stempel</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>stempelt Herzen, wo du klickst</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Malgröße</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>wischt das Bild weg</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>macht, was du malst, größer oder kleiner</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>beendet das Programm</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Malfläche</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Malgröße= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Wähle eine Farbe …</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Malgröße</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Die Pfeiltasten bewegen das Fadenkreuz, Umschalt und ein Pfeil um ein Pixel; die Leertaste setzt den Pinsel auf und hebt ihn wieder ab.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ENDE</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Das ausgewählte Bild noch einmal so entstehen sehen, wie es gemalt wurde</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Vom Administrator festgelegt</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Änderungen gelten sofort und bleiben für das nächste Mal erhalten.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ENDE, Datei &gt; Beenden und der Schließen-Knopf des Fensters:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Sofort beenden</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Zuerst einen Erwachsenen fragen</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Nicht beenden</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Drucken und Dateien</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Drucken erlauben</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Bilddateien speichern und öffnen erlauben</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Ordner für gespeicherte Bilder:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Ordner für gespeicherte Bilder</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Den ganzen Bildschirm füllen, ohne Titelleiste</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Automatisch aufbewahrte Bilder</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Jedes Bild automatisch aufbewahren</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Bilder im Bilderbuch, höchstens:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Bilder im Bilderbuch, höchstens</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Platz für das Bilderbuch, höchstens:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Platz für das Bilderbuch, höchstens</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Beim Start</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Malgröße:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Malgröße beim Start</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pinsel:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pinsel beim Start</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Seifenblasen</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klötze</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Dicke Striche</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Dünne Striche</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Dreiecke</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Reifen</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Regenbogenringe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Smiley-Stempel</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Stern-Stempel</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Herz-Stempel</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Bilder, der übliche Ordner</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Üblicher Ordner</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Sprache und Sprechen</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Die Sprache des Desktops</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Eine neue Sprache erscheint beim nächsten Start.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Werkzeugnamen laut vorlesen (Hilfe &gt; Werkzeugnamen vorlesen)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Vom Administrator festgelegt, aber der Wert konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Nur für diesen Programmstart</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Eigene Einstellung</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Eigene Einstellung; ein anderer Wert konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Für diesen Computer festgelegt</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Für diesen Computer festgelegt; die eigene Einstellung konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Voreinstellung; der eingestellte Wert konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Einige Einstellungen konnten nicht gelesen werden und werden ausgelassen:</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Den Link im Fenster „Über dieses Programm“ den Webbrowser öffnen lassen (nur solange Beenden erlaubt ist)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Sekunden zwischen zwei Ausdrucken:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Sekunden zwischen zwei Ausdrucken</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Ordner für gespeicherte Animationen:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Ordner für gespeicherte Animationen</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Der Ordner für gespeicherte Bilder</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Dateifenstern erlauben, diese Ordner zu verlassen</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Im Vollbild die Tastenkürzel des Desktops sperren, mit denen man es verlassen könnte</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Ordner für gespeicherte Bilder auswählen</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Den üblichen Ordner für gespeicherte Bilder verwenden</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Ordner für gespeicherte Animationen auswählen</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Den Ordner für gespeicherte Bilder auch für Animationen verwenden</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Klänge der Werkzeuge abspielen (Hilfe &gt; Klänge)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Andere Arten zu malen</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Einrastende Klicks: Ein Klick setzt den Pinsel auf, der nächste hebt ihn ab</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Ein Tablet-Stift malt dünner, wenn er leicht aufgedrückt wird</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Ein Taster: Die Bedienelemente leuchten nacheinander auf; Leertaste oder Eingabetaste wählt</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Jedes Element leuchtet für:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Jedes Element leuchtet für</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Auf der Malfläche (mit Tab oder F6 erreichbar) bewegen die Pfeiltasten ein Fadenkreuz, und die Leertaste setzt den Pinsel auf und hebt ihn ab.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Größere Bedienelemente:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Größere Bedienelemente</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Drucken ist auf diesem Computer nicht möglich.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Der Drucker konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Das Bild konnte nicht für den Drucker vorbereitet werden.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Es gibt keinen Standarddrucker. Wähle einen in den Druckereinstellungen des Systems und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Der Drucker „%1“ ist angehalten oder meldet einen Fehler.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Es ist kein Platz, um das Bild für den Druck vorzubereiten.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Der Drucker hat das Bild nicht angenommen.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Dieses Bild drucken?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Dieses Bild wurde zum Drucker geschickt.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Einfaches, buntes Malen für Kinder</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>Die Aufzeichnung ist viel zu groß für ein Bild</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>Das ist keine Aufzeichnung eines Bildes</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>Die Aufzeichnung bricht vorzeitig ab</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>Die Aufzeichnung stammt von einer neueren Version dieses Programms (Format %1; diese liest Format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>Die Aufzeichnung hat ein altes Format (%1), das diese Version nicht mehr liest</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>Die Aufzeichnung ist beschädigt (ihr Kopf ergibt keinen Sinn)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>Die Aufzeichnung ist beschädigt (in der Datei steht mehr, als sie angibt)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>Die Aufzeichnung ist beschädigt (ihre Prüfsumme stimmt nicht)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>Die Aufzeichnung ist beschädigt (ein Ereignis darin ergibt keinen Sinn)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>Die Aufzeichnung ist beschädigt (ein Bild darin kann nicht gelesen werden)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>Die Aufzeichnung ist beschädigt (es steht mehr darin, als sie angibt)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>Die Aufzeichnung ist beschädigt (sie verweist auf ein Bild, das sie nicht enthält)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>Die Aufzeichnung verlangt eine Malfläche von %1 × %2 Pixeln, größer als der größte Bildschirm, den dieses Programm unterstützt (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>Die Aufzeichnung verlangt die Malgröße %1; dieses Programm malt in den Größen %2 bis %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>Die Aufzeichnung ist viel zu lang für ein Bild</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>Die Aufzeichnung dazu fehlt</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>Die Aufzeichnung dazu ist keine normale Datei</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>Die Aufzeichnung dazu gehört zu einem früheren Bild</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Dieses Bild kann nicht noch einmal angesehen werden: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Noch einmal ansehen</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Das Bild, noch einmal gemalt</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Wie weit das Bild schon ist</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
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
        <translation>&amp;Animation speichern …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Nochmal</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Bild %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Animation speichern</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Bewegtes Bild (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Das bewegte Bild wird gemacht …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Das bewegte Bild konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>So schnell, wie es gemalt wurde</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln-mal so schnell</numerusform>
            <numerusform>%Ln-mal so schnell</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>„%1“ kann nicht gesperrt werden: Diesen Schlüssel gibt es nicht</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>unbekannter Schlüssel „%1“ ausgelassen</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; ausgelassen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ ist keiner der Werte %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>„%1“ ist weder true noch false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>„%1“ ist keine ganze Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>„%1“ ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>den Ordner „%1“ gibt es nicht</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>in den Ordner „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>„%1“ ist kein Sprachcode wie de oder pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>unbekannte Art von Schlüssel</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>Befehlszeile: %1: %2; ausgelassen</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Es gibt keine Einstellung namens „%1“.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Vom Administrator festgelegt</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Es gibt keinen persönlichen Ordner, in dem die Einstellungen aufbewahrt werden können.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>kann nicht gelesen werden: Es ist ein Ordner, keine Einstellungsdatei; die Einstellungen darin werden ausgelassen</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>kann nicht gelesen werden: Es ist eine Pipe oder ein Gerät, keine normale Datei; die Einstellungen darin werden ausgelassen</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>kann nicht gelesen werden: Mit mehr als %1 MB ist es zu groß für eine Einstellungsdatei; die Einstellungen darin werden ausgelassen</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>kann nicht gelesen werden: Es ist eine Verknüpfung zu einer Datei, die es nicht gibt; die Einstellungen darin werden ausgelassen</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>kann nicht gelesen werden (%1); die Einstellungen darin werden ausgelassen</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 ist mehrfach gesetzt</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>der Wert ist länger als %1 Zeichen</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>und noch %n weiteres Problem dieser Art</numerusform>
            <numerusform>und noch %n weitere Probleme dieser Art</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden: Das ist keine normale Einstellungsdatei. Die Änderung gilt, bis das Programm beendet wird.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Spielt beim Malen zu jedem Werkzeug einen Klang</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nicht verfügbar: Das Programm wurde ohne seine Klänge installiert</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Nicht verfügbar: Es gibt kein Audiogerät zum Abspielen</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Nicht verfügbar: Es ist keine Sprachausgabe installiert</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Nicht verfügbar: Der Sprachdienst ist nicht gestartet</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Nicht verfügbar: Es gibt kein Tonausgabegerät zum Sprechen</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Sagt den Namen eines Werkzeugs laut, wenn der Zeiger darauf ruht</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Für %1 ist keine Stimme installiert: Die Namen liest die vorhandene Stimme vor</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Nicht verfügbar: Für die Sprachausgabe sind keine Stimmen installiert</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Seifenblasen</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Klötze</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Dicke Striche</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Dünne Striche</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Dreiecke</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Smiley-Stempel</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Stern-Stempel</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Herz-Stempel</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Regenbogenringe</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Reifen</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Bild aus dem Buch</translation>
    </message>
</context>
</TS>
