<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Acerca de QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>por el equipo de %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw se puede usar gratis en casa y en la escuela. Puedes copiarlo y compartirlo con tu familia, amigos y compañeros de clase, siempre que siga completo y sin cambios y nadie cobre por él. Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Más programas educativos geniales en:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>abre la página web del creador</translation>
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
        <source>Unable to connect to web site.</source>
        <translation>No se pudo conectar con el sitio web.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>la dirección web del creador</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>aquí no se pueden hacer imágenes animadas (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>la biblioteca WebP no corresponde a este programa</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>no se pudo empezar la imagen animada</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>un fotograma no encaja en la imagen animada</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>no se pudo añadir un fotograma (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>no se pudo terminar la imagen animada</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Libro de dibujos</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Los dibujos no se pueden guardar en este ordenador: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Todavía no hay dibujos. Todo lo que dibujas se guarda aquí solo.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Elige un dibujo para recuperarlo.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Dibujos guardados</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(dañado: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>¡Cuenta, suma y resta con estrellas amigas que iluminan el cielo de la noche!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>De 4 a 8 años</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Apila bloques de colores, escribe tus primeras palabras y escucha cada letra en voz alta.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>De 3 a 6 años</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Toca el piano arcoíris, inventa tus propias canciones y tócalas para toda la familia.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Vuela con tu cohete de planeta en planeta y descubre cosas asombrosas sobre el espacio.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>De 6 a 10 años. ¡Despegamos!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Un cielo estrellado</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>¡Más diversión de %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Descúbrelos todos en %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagen de %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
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
        <translation>oscuro</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>profundo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>gris muy claro</translation>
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
        <translation>gris oscuro</translation>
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
        <translation>Colores básicos</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Colores personalizados</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>color personalizado %1, blanco</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colores &amp;básicos:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Colores personalizados:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>El dibujo está incompleto: el archivo termina antes de tiempo.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>El dibujo está dañado (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>El dibujo es demasiado grande (%1 × %2 píxeles).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>no empieza como un JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>una longitud de segmento incorrecta</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>El dibujo está dañado o hecho para bloquear el programa: tiene más de %1 pasadas.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>una cabecera incorrecta</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>una longitud de bloque incorrecta</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>no empieza con una cabecera</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>sus datos de imagen están dañados</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>El dibujo está dañado o hecho para bloquear el programa: sus datos de imagen se descomprimen en mucho más de lo que necesita.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>El dibujo está incompleto: falta parte de sus datos de imagen.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>un bloque desconocido</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>un tipo de archivo desconocido</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Un nombre sin extensión</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 no es un tipo de imagen que este programa sepa escribir. Los dibujos se guardan como PNG (.png), JPEG (.jpg) o BMP (.bmp): termina el nombre con una de ellas.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>No hay ningún dibujo que guardar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>«%1» es una carpeta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>No se pudo escribir «%1»: %2. No se ha cambiado nada en el disco.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>La apertura se detuvo antes de leer el dibujo.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Abriendo «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Abriendo dibujo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>«%1» ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>No se pudo guardar el dibujo.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>No se pudo abrir el dibujo.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>La lectura se detuvo.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Leer el dibujo tardó demasiado (más de %1 segundos): puede estar dañado o hecho para bloquear el programa.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Este archivo no es una imagen que este programa sepa leer: lee imágenes PNG, JPEG, BMP y GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>No se puede leer el archivo (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>El dibujo está dañado o incompleto (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>no se puede escribir en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>no hay carpeta personal donde guardarlos (HOME no está definido)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>no hay carpeta personal donde guardarlos (HOME es «%1», que no es una ruta completa)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>no se pudo escribir el dibujo (no se pudo comprimir)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>no se pudo escribir el dibujo (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>no se encontró ningún nombre libre</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>El archivo es demasiado grande para ser una imagen que este programa pueda mostrar (más de %1 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>«%1» es un enlace, no una imagen.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>No existe el archivo «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>«%1» no es un archivo sino un dispositivo o una tubería, que nunca contiene una imagen.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>no es una imagen completa</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar dibujo</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Imagen BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir dibujo</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Aquí solo se pueden usar las carpetas de dibujos.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Escribe un nombre para el archivo.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Un nombre no puede llevar %1. Usa letras y números.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Un nombre no puede llevar / ni \. Escribe solo el nombre y elige la carpeta en la lista.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Un nombre no puede tener solo puntos y espacios. Usa letras y números.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>Pide ayuda a una persona adulta</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Hace falta una persona adulta %1.
Haz esta multiplicación, escribe el resultado y pulsa Aceptar:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>El resultado</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Ese no es el resultado. Aquí tienes otra multiplicación.</translation>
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
        <translation>para salir del programa</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>En este ordenador no se puede salir del programa.
Lo ha decidido el administrador.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>En este ordenador no se puede salir del programa.
Una persona adulta puede cambiarlo en Editar &gt; Preferencias…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>para cambiar las preferencias</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Con este límite, el Libro de dibujos guardará menos dibujos: se borrará para siempre %n dibujo, el más antiguo. ¿Borrarlo?</numerusform>
            <numerusform>Con este límite, el Libro de dibujos guardará menos dibujos: se borrarán para siempre los %n más antiguos. ¿Borrarlos?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>para quitar dibujos del Libro de dibujos</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>El siguiente dibujo se podrá imprimir dentro de %n segundo.</numerusform>
            <numerusform>El siguiente dibujo se podrá imprimir dentro de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Algunos ajustes no se pudieron leer y no se han tenido en cuenta: en Editar &gt; Preferencias… se indica cuáles.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pincel abajo</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Abrir dibujo…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Guardar dibujo…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Libro de dibujos…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Decir los nombres de las herramientas</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Sonidos</translation>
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
        <translation>pinta todo el dibujo de este color</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa claro</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>melocotón claro</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cian claro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta claro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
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
        <translation>Burbujas</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>dibuja burbujas donde arrastras</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>dibuja bloques donde arrastras</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Rayas gruesas</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>dibuja estallidos de rayas gruesas donde arrastras</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Rayas finas</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>dibuja estallidos de rayas finas donde arrastras</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triángulos</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>dibuja triángulos donde arrastras</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Aerosol</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>rocía puntitos donde arrastras</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Anillos arcoíris</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>dibuja anillos de arcoíris donde arrastras</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>borra donde arrastras</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Color del lápiz…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>elige un color y luego dibuja con el lápiz</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Aros</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>dibuja aros donde arrastras</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Sello de carita</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>estampa caritas donde haces clic</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Sello de estrella</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>estampa estrellas donde haces clic</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Sello de corazón</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>estampa corazones donde haces clic</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Tamaño del trazo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>borra todo el dibujo</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>hace más grande o más pequeño lo que dibujas</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>cierra el programa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Hoja de dibujo</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Tamaño= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Elige un color…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Tamaño del trazo</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Las flechas mueven la cruz; Mayús y una flecha, un píxel; la barra espaciadora apoya el pincel y lo vuelve a levantar.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>SALIR</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Mirar</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Ver el dibujo elegido dibujarse otra vez, tal como se dibujó</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Lo decide el administrador</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Los cambios se aplican al momento y se guardan para la próxima vez.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>SALIR, Archivo &gt; Salir y el botón de cerrar:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Salir enseguida</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Preguntar antes a una persona adulta</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>No salir</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Impresión y archivos</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Permitir imprimir</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Permitir guardar y abrir archivos de dibujos</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Carpeta para los dibujos guardados:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Carpeta para los dibujos guardados</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Ocupar toda la pantalla, sin barra de título</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Dibujos que se guardan solos</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Guardar cada dibujo automáticamente</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Dibujos en el Libro de dibujos, como máximo:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Dibujos en el Libro de dibujos, como máximo</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Espacio para el Libro de dibujos, como máximo:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Espacio para el Libro de dibujos, como máximo</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Al empezar</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Tamaño del trazo:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Tamaño del trazo al empezar</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pincel:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pincel al empezar</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbujas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Rayas gruesas</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Rayas finas</translation>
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
        <translation>Anillos arcoíris</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Sello de carita</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Sello de estrella</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Sello de corazón</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Imágenes, la carpeta habitual</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Carpeta habitual</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Idioma y voz</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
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
        <translation>El nuevo idioma se verá la próxima vez que se abra el programa.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Decir en voz alta los nombres de las herramientas (Ayuda &gt; Decir los nombres de las herramientas)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Lo decide el administrador, pero no se pudo leer el valor: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Solo en esta sesión</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Elegido por ti</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Elegido por ti; no se pudo leer otro valor: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Fijado para este ordenador</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Fijado para este ordenador; no se pudo leer tu elección: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Valor predeterminado; no se pudo leer el valor fijado: %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Algunos ajustes no se pudieron leer y no se tienen en cuenta:</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Dejar que el enlace de la ventana «Acerca de este programa» abra el navegador web (solo mientras se permita salir)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Segundos entre dos impresiones:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Segundos entre dos impresiones</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Carpeta para las animaciones guardadas:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Carpeta para las animaciones guardadas</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>La carpeta de los dibujos guardados</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Permitir que las ventanas de archivos salgan de estas carpetas</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>En pantalla completa, impedir que los atajos de teclado del escritorio salgan de ella</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Elige la carpeta para los dibujos guardados</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Usar la carpeta habitual para los dibujos guardados</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Elige la carpeta para las animaciones guardadas</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Usar también para las animaciones la carpeta de los dibujos guardados</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Reproducir los sonidos de las herramientas (Ayuda &gt; Sonidos)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Otras formas de dibujar</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Clics fijos: un clic apoya el pincel y el siguiente lo levanta</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>El lápiz de una tableta dibuja más fino si se presiona suavemente</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Un pulsador: los controles se iluminan uno tras otro; Espacio o Intro elige</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Cada control se ilumina durante:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Cada control se ilumina durante</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>En la hoja de dibujo (Tab o F6 para llegar a ella) las flechas mueven una cruz y la barra espaciadora apoya el pincel y lo levanta.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Controles más grandes:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Controles más grandes</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>No se puede imprimir en este ordenador.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>No se pudo abrir la impresora.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>No se pudo preparar el dibujo para la impresora.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>No hay impresora predeterminada. Elige una en la configuración de impresoras del sistema y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>La impresora «%1» está detenida o indica un fallo.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>No hay espacio para preparar el dibujo para imprimir.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>La impresora no aceptó el dibujo.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>¿Imprimir este dibujo?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>El dibujo se ha enviado a la impresora.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>No se pudo imprimir el dibujo.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Dibujo sencillo y colorido para niños</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>la grabación es demasiado grande para ser la de un dibujo</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>no es la grabación de un dibujo</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>la grabación está cortada antes del final</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>la grabación la hizo una versión más nueva de este programa (formato %1; esta lee el formato %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>la grabación tiene un formato antiguo (%1) que esta versión ya no lee</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>la grabación está dañada (su encabezado no tiene sentido)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>la grabación está dañada (el archivo contiene más de lo que ella indica)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>la grabación está dañada (su suma de comprobación no coincide)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>la grabación está dañada (un evento no tiene sentido)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>la grabación está dañada (no se puede leer una imagen que contiene)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>la grabación está dañada (contiene más de lo que indica)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>la grabación está dañada (menciona una imagen que no contiene)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>la grabación pide un lienzo de %1 × %2 píxeles, más grande que la pantalla más grande que admite este programa (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>la grabación pide un tamaño del trazo de %1; este programa dibuja con tamaños de %2 a %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>la grabación es demasiado larga para ser la de un dibujo</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>falta su grabación</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>su grabación no es un archivo normal</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>su grabación es de un dibujo anterior</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Este dibujo no se puede volver a ver: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Verlo otra vez</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>El dibujo, dibujado otra vez</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Cuánto se ha dibujado ya</translation>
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
        <translation>&amp;Guardar animación…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Otra vez</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Dibujo %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Guardar animación</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Imagen animada (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Haciendo la imagen animada…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>No se pudo guardar la imagen animada: %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>A la velocidad a la que se dibujó</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln vez más rápido</numerusform>
            <numerusform>%Ln veces más rápido</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>no se puede bloquear «%1»: no existe esa clave</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>clave desconocida «%1» no tenida en cuenta</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; no se tiene en cuenta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>«%1» no es uno de estos valores: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>«%1» no es ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>«%1» no es un número entero de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>«%1» no es una ruta completa</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>la carpeta «%1» no existe</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>no se puede escribir en la carpeta «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>«%1» no es un código de idioma como de o pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>tipo de clave desconocido</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave desconocida</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>línea de órdenes: %1: %2; no se tiene en cuenta</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>No hay ningún ajuste llamado «%1».</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Lo decide el administrador</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>No hay carpeta personal donde guardar los ajustes.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>No se pudieron escribir los ajustes en %1.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>no se puede leer: es una carpeta, no un archivo de ajustes; sus ajustes no se tienen en cuenta</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>no se puede leer: es una tubería o un dispositivo, no un archivo normal; sus ajustes no se tienen en cuenta</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>no se puede leer: con más de %1 MB es demasiado grande para un archivo de ajustes; sus ajustes no se tienen en cuenta</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>no se puede leer: es un enlace a un archivo que no existe; sus ajustes no se tienen en cuenta</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>no se puede leer (%1); sus ajustes no se tienen en cuenta</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 está definido más de una vez</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>el valor tiene más de %1 caracteres</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>y %n problema más como estos</numerusform>
            <numerusform>y %n problemas más como estos</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>No se pudieron escribir los ajustes en %1: no es un archivo de ajustes normal. El cambio se mantiene hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Hace un sonido para cada herramienta mientras dibuja</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>No disponible: el programa se instaló sin sus sonidos</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>No disponible: no hay ningún dispositivo de sonido para reproducirlos</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>No disponible: no hay ningún motor de voz instalado</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>No disponible: el servicio de voz no se ha iniciado</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>No disponible: no hay ningún dispositivo de sonido para hablar</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Dice en voz alta el nombre de una herramienta cuando el puntero se detiene sobre ella</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>No hay ninguna voz para %1 instalada: los nombres los lee la voz que hay</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>No disponible: el servicio de voz no tiene ninguna voz instalada</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Burbujas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Bloques</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Rayas gruesas</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Rayas finas</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triángulos</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Sello de carita</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Sello de estrella</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Sello de corazón</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Aerosol</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Anillos arcoíris</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Aros</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir dibujo</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Dibujo del libro</translation>
    </message>
</context>
</TS>
