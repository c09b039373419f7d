<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Acerca do QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>polo equipo de %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Dereitos de autor © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>O QuorvelDraw pódese usar de balde na casa e na escola. Podes copialo e compartilo coa familia, os amigos e os compañeiros de clase, sempre que siga completo e sen cambios e que non se lle cobre nada a ninguén por el. Non ten ningún tipo de garantía.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Para máis produtos educativos estupendos, visita:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>abre a páxina web do creador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>o enderezo web do creador</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Non foi posible conectar co sitio web.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>aquí non se poden facer imaxes animadas (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>a parte de WebP non coincide con este programa</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>non se puido comezar a imaxe animada</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>un fotograma non encaixa na imaxe animada</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>non se puido engadir un fotograma (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>non se puido rematar a imaxe animada</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Libro de debuxos</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Non se poden gardar debuxos neste ordenador: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Aínda non hai debuxos. Todo o que debuxas gárdase aquí el só.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Escolle un debuxo para recuperalo.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Debuxos gardados</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(danado: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Conta, suma e resta con estrelas simpáticas que iluminan o ceo da noite!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>De 4 a 8 anos</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Amorea bloques de cores, escribe as túas primeiras palabras e escoita cada letra en voz alta.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>De 3 a 6 anos</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Toca o piano do arco da vella, inventa as túas cancións e tócaas para toda a familia.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Voa co teu foguete de planeta en planeta e descobre cousas incribles do espazo.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>De 6 a 10 anos. Despegamos!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Un ceo de noite estrelado</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Máis diversión de %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Velos todos en %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Debuxo de %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>vermello</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranxa</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>ciano</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>pálido</translation>
    </message>
    <message>
        <source>light</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>vivo</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>intenso</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>escuro</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>profundo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>gris moi claro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris escuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Cores básicas</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Cores personalizadas</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>cor personalizada %1, branco</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Cores &amp;básicas:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Cores &amp;personalizadas:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>O debuxo non está completo: o ficheiro remata demasiado cedo.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>O debuxo está danado (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>O debuxo é demasiado grande (%1 x %2 píxeles).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>non hai inicio de JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>non contén ningún debuxo</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>unha lonxitude de segmento incorrecta</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>O debuxo está danado ou feito para bloquear o programa: ten máis de %1 pasadas.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>unha cabeceira incorrecta</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>unha lonxitude de bloque incorrecta</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>non comeza coa cabeceira</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>os datos da imaxe están danados</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>O debuxo está danado ou feito para bloquear o programa: os datos da imaxe, ao descomprimilos, ocupan moito máis do que o debuxo precisa.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>O debuxo non está completo: falta unha parte dos datos da imaxe.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>un bloque descoñecido</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>un tipo de ficheiro descoñecido</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Detívose a lectura.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Detívose a apertura antes de ler o debuxo.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>A lectura do debuxo levou demasiado tempo (máis de %1 segundos): pode estar danado ou feito para bloquear o programa.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Este ficheiro non é un debuxo que este programa poida ler: le debuxos PNG, JPEG, BMP e GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Non se pode ler o ficheiro (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>O debuxo está danado ou incompleto (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» xa existe.
Queres substituílo?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Non se puido gardar o debuxo.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Non se puido abrir o debuxo.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Un nome sen extensión</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 non é un tipo de debuxo que este programa escriba. Os debuxos gárdanse como PNG (.png), JPEG (.jpg) ou BMP (.bmp): remata o nome cun destes.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Non hai ningún debuxo para gardar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» é un cartafol.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>O cartafol «%1» non existe.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Non se puido escribir «%1»: %2. Non se cambiou nada no disco.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>non hai ningún cartafol persoal onde gardalos (HOME non está definido)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>non hai ningún cartafol persoal onde gardalos (HOME é «%1», non unha ruta completa)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>non se pode crear o cartafol %1</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>non se atopou ningún nome libre</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>non se puido escribir o ficheiro</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>non se pode escribir no cartafol %1 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>non se puido escribir o debuxo (non se puido comprimir)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>non se puido escribir o debuxo (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>non é un debuxo enteiro</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o ficheiro está baleiro</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Aquí só se poden usar os cartafoles de debuxos.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Escribe un nome para o ficheiro.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Un nome non pode ter %1. Usa letras e números.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Un nome non pode ter / nin \\. Escribe só un nome e escolle o cartafol na lista.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Un nome non pode ser só puntos e espazos. Usa letras e números.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir debuxo</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Gardar debuxo</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Debuxos (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Debuxo PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Debuxo JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Debuxo BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>O ficheiro é demasiado grande para ser un debuxo que este programa poida mostrar (máis de %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Non hai ningún ficheiro «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» é unha ligazón, non un debuxo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» non é un ficheiro senón un dispositivo ou unha canalización, que nunca contén un debuxo.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Abrindo «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Abrindo o debuxo</translation>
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
        <translation>Pregúntalle a un adulto</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Cómpre un adulto %1.
Resolve isto, escribe a resposta e despois preme Aceptar:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>A resposta</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Esa non é a resposta. Aquí tes unha pregunta nova.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 por %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>para saír do programa</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Neste ordenador non se pode saír do programa.
Establecido polo teu administrador.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Neste ordenador non se pode saír do programa.
Un adulto pode cambialo en Editar &gt; Preferencias…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>para cambiar as preferencias</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Con este límite o libro de debuxos garda menos debuxos: eliminarase para sempre %n debuxo, o máis antigo. Queres eliminalo?</numerusform>
            <numerusform>Con este límite o libro de debuxos garda menos debuxos: eliminaranse para sempre os %n máis antigos. Queres eliminalos?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>para eliminar debuxos do libro de debuxos</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>O seguinte debuxo poderase imprimir dentro de %n segundo.</numerusform>
            <numerusform>O seguinte debuxo poderase imprimir dentro de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Algunhas opcións non se puideron ler e deixáronse fóra: Editar &gt; Preferencias… indica cales.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pincel abaixo</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pincel arriba</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Abrir debuxo…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Gardar debuxo…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Libro de debuxos…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refacer</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Axuda</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Acerca deste programa</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Dicir o nome das ferramentas</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Desfacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Refacer %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Sons</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Fondo: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>borra o debuxo con esta cor</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>pexego claro</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarelo claro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano claro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>maxenta claro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermello</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranxa</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul escuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbullas</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>debuxa burbullas por onde arrastras</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>debuxa bloques por onde arrastras</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Liñas grosas</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>debuxa estoupidos de liñas grosas por onde arrastras</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Liñas finas</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>debuxa estoupidos de liñas finas por onde arrastras</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triángulos</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>debuxa triángulos por onde arrastras</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Aerosol</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>borrifa puntos por onde arrastras</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Aneis do arco da vella</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>debuxa aneis do arco da vella por onde arrastras</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>borra por onde arrastras</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Cor do lapis…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>escolle unha cor e despois debuxa co lapis</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Aros</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>debuxa aros por onde arrastras</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Selo de sorriso</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>estampa sorrisos onde premes</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Selo de estrela</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>estampa estrelas onde premes</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Selo de corazón</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>estampa corazóns onde premes</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Tamaño do trazo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>borra o debuxo</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>fai máis grande ou máis pequeno o que debuxas</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SAÍR</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>pecha o programa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Lenzo de debuxo</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Tamaño= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Escolle unha cor…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Tamaño do trazo</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>As frechas moven a cruz; Maiús e unha frecha, un píxel; a barra de espazo apoia o pincel e volve levantalo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>SAÍR</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Mira como se volve debuxar o debuxo escollido, tal como se debuxou</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Establecido polo teu administrador</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lapis</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbullas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Liñas grosas</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Liñas finas</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triángulos</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Aros</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Aerosol</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Aneis do arco da vella</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Selo de sorriso</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Selo de estrela</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Selo de corazón</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Establecido polo teu administrador, pero non se puido ler o valor: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Só esta vez</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>A túa escolla</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>A túa escolla; non se puido ler outro valor: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Establecido para este ordenador</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Establecido para este ordenador; non se puido ler a túa escolla: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Predeterminado; non se puido ler o valor establecido: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Os cambios aplícanse axiña e gárdanse para a próxima vez.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Algunhas opcións non se puideron ler e déixanse fóra:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Saír do programa</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>SAÍR, Ficheiro &gt; Saír e o botón de pechar:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Saír axiña</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Preguntar antes a un adulto</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Non saír</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Permitir que a ligazón da xanela Acerca de abra o navegador web (só mentres se permita saír)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Impresión e ficheiros</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Permitir imprimir</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Permitir gardar e abrir ficheiros de debuxo</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Segundos entre dúas impresións:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Segundos entre dúas impresións</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Cartafol para os debuxos gardados:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Cartafol para os debuxos gardados</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Imaxes, o cartafol habitual</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Escoller o cartafol para os debuxos gardados</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Usar o cartafol habitual para os debuxos gardados</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Cartafol para as animacións gardadas:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Cartafol para as animacións gardadas</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>O cartafol dos debuxos gardados</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Escoller o cartafol para as animacións gardadas</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Usar o cartafol dos debuxos gardados tamén para as animacións</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Permitir que as xanelas de ficheiros saian destes cartafoles</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Encher toda a pantalla, sen barra de título</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>En pantalla completa, impedir que as teclas propias do escritorio saian dela</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Debuxos gardados automaticamente</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Gardar cada debuxo automaticamente</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Debuxos no libro de debuxos, como máximo:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Debuxos no libro de debuxos, como máximo</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Espazo para o libro de debuxos, como máximo:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Espazo para o libro de debuxos, como máximo</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Ao comezar</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Tamaño do trazo:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Tamaño do trazo ao comezar</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pincel:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pincel ao comezar</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Idioma e voz</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>O idioma do escritorio</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Un idioma novo móstrase a partir do seguinte inicio.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Dicir en voz alta o nome das ferramentas (Axuda &gt; Dicir o nome das ferramentas)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escoller…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Cartafol habitual</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Reproducir os sons das ferramentas (Axuda &gt; Sons)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Outras formas de debuxar</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Clics fixos: un clic apoia o pincel e o seguinte levántao</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>O lapis dunha tableta debuxa máis fino se se preme suavemente</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Un pulsador: os controis acéndense un tras outro; Espazo ou Intro escolle</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Cada control acéndese durante:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Cada control acéndese durante</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>No lenzo (Tab ou F6 para chegar a el) as frechas moven unha cruz e a barra de espazo apoia o pincel e levántao.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Controis máis grandes:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Controis máis grandes</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Neste ordenador non se pode imprimir.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Non se puido abrir a impresora.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Non se puido preparar o debuxo para a impresora.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Non hai ningunha impresora predeterminada. Escolle unha na configuración de impresoras do sistema e téntao de novo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>A impresora «%1» está parada ou informa dun erro.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Non hai espazo para preparar o debuxo para imprimilo.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>A impresora non aceptou o debuxo.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Queres imprimir este debuxo?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Enviouse este debuxo á impresora.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Non se puido imprimir o debuxo.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Debuxo sinxelo e cheo de cor para nenos e nenas</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>a gravación pide un lenzo de %1 × %2 píxeles, máis grande que a pantalla máis grande que admite este programa (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>a gravación pide un tamaño de trazo de %1; este programa debuxa tamaños de %2 a %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>a gravación é demasiado longa para ser dun debuxo</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>a gravación está danada (non se pode ler unha imaxe que contén)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>non é a gravación dun debuxo</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>a gravación remata antes de tempo</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>a gravación fíxoa unha versión máis nova deste programa (formato %1; esta le o formato %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>a gravación ten un formato antigo (%1) que esta versión xa non le</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>a gravación está danada (a cabeceira non ten sentido)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>a gravación está danada (no ficheiro hai máis do que di)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>a gravación está danada (a suma de verificación non coincide)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>a gravación está danada (un evento non ten sentido)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>a gravación está danada (contén máis do que di)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>a gravación está danada (fai referencia a unha imaxe que non contén)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>falta a súa gravación</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>a gravación é demasiado grande para ser dun debuxo</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>a súa gravación non é un ficheiro normal</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>a súa gravación é dun debuxo anterior</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Gardar a animación</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Imaxe animada (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Este debuxo non se pode volver ver: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Velo outra vez</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>O debuxo, debuxado de novo</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Ata onde chegou o debuxo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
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
        <translation>&amp;Gardar a animación…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>P&amp;echar</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Outra vez</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Debuxo %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Non se puido gardar a imaxe animada: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Facendo a imaxe animada…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Á velocidade á que se debuxou</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln vez máis rápido</numerusform>
            <numerusform>%Ln veces máis rápido</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>non se pode ler: é un cartafol, non un ficheiro de configuración; as súas opcións déixanse fóra</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>non se pode ler: é unha canalización ou un dispositivo, non un ficheiro normal; as súas opcións déixanse fóra</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>non se pode ler: con máis de %1 MB é demasiado grande para un ficheiro de configuración; as súas opcións déixanse fóra</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>non se pode ler: é unha ligazón a un ficheiro que non existe; as súas opcións déixanse fóra</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>non se pode ler (%1); as súas opcións déixanse fóra</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>non se pode bloquear «%1»: non existe esa clave</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>deixouse fóra a clave descoñecida «%1»</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 está establecido máis dunha vez</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>o valor ten máis de %1 caracteres</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; deixado fóra</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>e %n máis coma este</numerusform>
            <numerusform>e %n máis coma estes</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» non é ningún de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» non é nin true nin false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» non é un número enteiro de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» non é unha ruta completa</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>o cartafol «%1» non existe</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>non se pode escribir no cartafol «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» non é un código de idioma como de ou pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>tipo de clave descoñecido</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave descoñecida</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>liña de ordes: %1: %2; deixado fóra</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Non hai ningunha opción chamada «%1».</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Establecido polo teu administrador</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Non hai ningún cartafol persoal onde gardar a configuración.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Non se puido escribir a configuración en %1: non é un ficheiro de configuración normal. O cambio mantense ata que se peche o programa.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Non se puido escribir a configuración en %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Fai un son para cada ferramenta mentres debuxa</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Non dispoñible: o programa instalouse sen os seus sons</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Non dispoñible: non hai ningún dispositivo de son para reproducilos</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Non dispoñible: non hai ningún motor de voz instalado</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Non dispoñible: o servizo de voz non se iniciou</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Non dispoñible: non hai ningún dispositivo de son para falar</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Di en voz alta o nome dunha ferramenta cando o punteiro se detén sobre ela</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Non hai ningunha voz instalada para %1: os nomes lense coa voz que hai</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Non dispoñible: o servizo de voz non ten ningunha voz instalada</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Lapis</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbullas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Liñas grosas</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Liñas finas</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triángulos</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Aros</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Aerosol</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Aneis do arco da vella</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Selo de sorriso</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Selo de estrela</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Selo de corazón</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Debuxo</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Cor de fondo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir debuxo</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Debuxo do libro</translation>
    </message>
</context>
</TS>
