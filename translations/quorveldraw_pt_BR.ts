<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Sobre o QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>pela equipe da %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>O QuorvelDraw é gratuito para usar em casa e na escola. Você pode copiá-lo e compartilhá-lo com a família, os amigos e os colegas de classe, desde que ele continue completo e sem alterações e ninguém cobre por ele. Ele vem sem nenhum tipo de garantia.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Mais programas educativos incríveis em:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>abre a página do fabricante na internet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Não foi possível conectar ao site.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>o endereço do fabricante na internet</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>não é possível fazer imagens animadas aqui (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>a biblioteca WebP não corresponde a este programa</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>não foi possível começar a imagem animada</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>um quadro não cabe na imagem animada</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>não foi possível adicionar um quadro (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>não foi possível terminar a imagem animada</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Livro de desenhos</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Os desenhos não podem ser guardados neste computador: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Ainda não há desenhos. Tudo o que você desenha fica guardado aqui sozinho.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Escolha um desenho para trazê-lo de volta.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Desenhos guardados</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(estragado: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Conte, some e subtraia com estrelas amigas que iluminam o céu da noite!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>De 4 a 8 anos</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Empilhe blocos coloridos, escreva suas primeiras palavras e ouça cada letra em voz alta.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>De 3 a 6 anos</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Toque o piano arco-íris, invente suas próprias músicas e toque-as para toda a família.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Voe com seu foguete de planeta em planeta e descubra coisas incríveis sobre o espaço.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>De 6 a 10 anos. Decolar!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Um céu estrelado</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Mais diversão da %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Conheça todos em %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Imagem de %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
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
        <translation>roxo</translation>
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
        <translation>forte</translation>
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
        <translation>cinza bem claro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>cinza claro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>cinza escuro</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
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
        <translation>&amp;Cores personalizadas:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>O desenho está incompleto: o arquivo termina cedo demais.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>O desenho está estragado (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>O desenho é grande demais (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>não começa como JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>um tamanho de segmento errado</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>O desenho está estragado ou feito para travar o programa: ele tem mais de %1 varreduras.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>um cabeçalho errado</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>um tamanho de bloco errado</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>não começa com um cabeçalho</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>os dados da imagem estão estragados</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>O desenho está estragado ou feito para travar o programa: os dados da imagem se expandem para muito mais do que o desenho precisa.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>O desenho está incompleto: falta parte dos dados da imagem.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>um bloco desconhecido</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>um tipo de arquivo desconhecido</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Um nome sem extensão</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 não é um tipo de imagem que este programa grava. Os desenhos são salvos como PNG (.png), JPEG (.jpg) ou BMP (.bmp): termine o nome com uma dessas.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Não há nenhum desenho para salvar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; é uma pasta.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Não foi possível gravar &quot;%1&quot;: %2. Nada foi alterado no disco.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>A abertura foi interrompida antes de o desenho ser lido.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Abrindo &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Abrindo desenho</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>&quot;%1&quot; já existe.
Você quer substituí-lo?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Não foi possível salvar o desenho.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Não foi possível abrir o desenho.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>A leitura foi interrompida.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>A leitura do desenho demorou demais (mais de %1 segundos): ele pode estar estragado ou feito para travar o programa.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Este arquivo não é uma imagem que este programa sabe ler: ele lê imagens PNG, JPEG, BMP e GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Não é possível ler o arquivo (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>O desenho está estragado ou incompleto (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>não é possível gravar na pasta %1 (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>não há pasta pessoal para guardá-los (HOME não está definido)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>não há pasta pessoal para guardá-los (HOME é &quot;%1&quot;, que não é um caminho completo)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>não foi possível gravar o desenho (não foi possível compactá-lo)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>não foi possível gravar o desenho (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>nenhum nome livre foi encontrado</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>O arquivo é grande demais para ser uma imagem que este programa consegue mostrar (mais de %1 MB).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>&quot;%1&quot; é um atalho, não uma imagem.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>O arquivo &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>&quot;%1&quot; não é um arquivo, mas um dispositivo ou um pipe, que nunca contém uma imagem.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>não é uma imagem completa</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Salvar desenho</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Imagem JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Imagem BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir desenho</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Aqui só dá para usar as pastas de desenhos.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Digite um nome para o arquivo.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Um nome não pode ter %1. Use letras e números.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Um nome não pode ter / nem \. Digite só o nome e escolha a pasta na lista.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Um nome não pode ter só pontos e espaços. Use letras e números.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>Chame um adulto</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>É preciso um adulto %1.
Faça esta conta, digite o resultado e depois clique em OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>O resultado</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Esse não é o resultado. Aqui vai uma conta nova.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 vezes %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>para sair do programa</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Neste computador não é possível sair do programa.
Definido pelo administrador.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Neste computador não é possível sair do programa.
Um adulto pode mudar isso em Editar &gt; Preferências…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>para mudar as preferências</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Com este limite, o Livro de desenhos guarda menos desenhos: %n desenho, o mais antigo, será apagado para sempre. Apagar?</numerusform>
            <numerusform>Com este limite, o Livro de desenhos guarda menos desenhos: os %n mais antigos serão apagados para sempre. Apagar?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>para tirar desenhos do Livro de desenhos</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>O próximo desenho poderá ser impresso daqui a %n segundo.</numerusform>
            <numerusform>O próximo desenho poderá ser impresso daqui a %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Algumas configurações não puderam ser lidas e foram ignoradas: Editar &gt; Preferências… mostra quais.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pincel abaixado</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pincel levantado</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Abrir desenho…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Salvar desenho…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Livro de desenhos…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Desfazer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Refazer %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Falar os nomes das ferramentas</translation>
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
        <translation>Fundo: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>pinta todo o desenho com esta cor</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rosa-claro</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>pêssego-claro</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarelo-claro</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde-claro</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ciano-claro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta-claro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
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
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolhas</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>desenha bolhas onde você arrasta</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>desenha blocos onde você arrasta</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Linhas grossas</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>desenha explosões de linhas grossas onde você arrasta</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Linhas finas</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>desenha explosões de linhas finas onde você arrasta</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triângulos</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>desenha triângulos onde você arrasta</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>borrifa pontinhos onde você arrasta</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Anéis de arco-íris</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>desenha anéis de arco-íris onde você arrasta</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>apaga onde você arrasta</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Cor da caneta…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>escolhe uma cor e depois desenha com a caneta</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Bambolês</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>desenha bambolês onde você arrasta</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Carimbo de carinha</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>carimba carinhas onde você clica</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Carimbo de estrela</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>carimba estrelas onde você clica</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Carimbo de coração</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>carimba corações onde você clica</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Tamanho do traço</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>limpa todo o desenho</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>deixa o que você desenha maior ou menor</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>fecha o programa</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Folha de desenho</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Tamanho= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Escolha uma cor…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Tamanho do traço</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>As setas movem a cruz; Shift e uma seta, um pixel por vez; a barra de espaço encosta o pincel na folha e levanta de novo.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>SAIR</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Assistir</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Ver o desenho escolhido ser desenhado de novo, do jeito que foi feito</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Definido pelo administrador</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>As mudanças valem na hora e ficam guardadas para a próxima vez.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>SAIR, Arquivo &gt; Sair e o botão de fechar:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Sair na hora</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Perguntar antes a um adulto</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Não sair</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Impressão e arquivos</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Permitir imprimir</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Permitir salvar e abrir arquivos de desenhos</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Pasta para os desenhos salvos:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Pasta para os desenhos salvos</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Ocupar a tela inteira, sem barra de título</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Desenhos guardados automaticamente</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Guardar cada desenho automaticamente</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Desenhos no Livro de desenhos, no máximo:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Desenhos no Livro de desenhos, no máximo</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Espaço para o Livro de desenhos, no máximo:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Espaço para o Livro de desenhos, no máximo</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Ao começar</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Tamanho do traço:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Tamanho do traço ao começar</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pincel:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pincel ao começar</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolhas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Linhas grossas</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Linhas finas</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triângulos</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Bambolês</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Anéis de arco-íris</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Carimbo de carinha</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Carimbo de estrela</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Carimbo de coração</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Imagens, a pasta de sempre</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Pasta de sempre</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Idioma e voz</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>O idioma da área de trabalho</translation>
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
        <translation>O novo idioma aparece na próxima vez que o programa abrir.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Falar em voz alta os nomes das ferramentas (Ajuda &gt; Falar os nomes das ferramentas)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Definido pelo administrador, mas não foi possível ler o valor: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Só desta vez</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Sua escolha</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Sua escolha; não foi possível ler outro valor: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Definido para este computador</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Definido para este computador; não foi possível ler sua escolha: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Padrão; não foi possível ler o valor definido: %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Algumas configurações não puderam ser lidas e foram ignoradas:</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Deixar o link da janela &quot;Sobre este programa&quot; abrir o navegador (só enquanto sair for permitido)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Segundos entre duas impressões:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Segundos entre duas impressões</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Pasta para as animações salvas:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Pasta para as animações salvas</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>A pasta dos desenhos salvos</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Deixar as janelas de arquivos saírem destas pastas</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Em tela cheia, impedir que os atalhos de teclado da área de trabalho saiam dela</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Escolher a pasta para os desenhos salvos</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Usar a pasta de sempre para os desenhos salvos</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Escolher a pasta para as animações salvas</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Usar a pasta dos desenhos salvos também para as animações</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Tocar os sons das ferramentas (Ajuda &gt; Sons)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Outras formas de desenhar</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Cliques fixos: um clique encosta o pincel, o seguinte o levanta</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>A caneta da mesa digitalizadora desenha mais fino quando pressionada de leve</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Um só botão: os controles se acendem um após o outro; Espaço ou Enter escolhe</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Cada controle fica aceso por:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Cada controle fica aceso por</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Na folha de desenho (chegue até ela com Tab ou F6), as setas movem uma cruz e a barra de espaço encosta e levanta o pincel.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Controles maiores:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Controles maiores</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Não é possível imprimir neste computador.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Não foi possível abrir a impressora.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Não foi possível preparar o desenho para a impressora.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Não há impressora padrão. Escolha uma nas configurações de impressora do sistema e tente de novo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>A impressora &quot;%1&quot; está parada ou informa um erro.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Não há espaço para preparar o desenho para impressão.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>A impressora não aceitou o desenho.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Imprimir este desenho?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Este desenho foi enviado para a impressora.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Não foi possível imprimir o desenho.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Desenho simples e colorido para crianças</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>a gravação é grande demais para ser de um desenho</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>não é a gravação de um desenho</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>a gravação termina antes do fim</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>a gravação foi feita por uma versão mais nova deste programa (formato %1; esta lê o formato %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>a gravação está em um formato antigo (%1) que esta versão não lê mais</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>a gravação está estragada (o cabeçalho não faz sentido)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>a gravação está estragada (há mais coisas no arquivo do que ela indica)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>a gravação está estragada (a soma de verificação não confere)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>a gravação está estragada (um evento não faz sentido)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>a gravação está estragada (não dá para ler uma imagem que está nela)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>a gravação está estragada (há mais coisas nela do que ela indica)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>a gravação está estragada (ela menciona uma imagem que não contém)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>a gravação pede uma área de desenho de %1 × %2 pixels, maior que a maior tela que este programa aceita (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>a gravação pede um tamanho de traço %1; este programa desenha com tamanhos de %2 a %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>a gravação é longa demais para ser de um desenho</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>falta a gravação dele</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>a gravação dele não é um arquivo comum</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>a gravação dele é de um desenho anterior</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Não é possível ver este desenho de novo: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Ver de novo</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>O desenho, desenhado de novo</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Quanto do desenho já foi feito</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausar</translation>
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
        <translation>&amp;Salvar animação…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;De novo</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Desenho %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Salvar animação</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Imagem animada (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Fazendo a imagem animada…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Não foi possível salvar a imagem animada: %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Na velocidade em que foi desenhado</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln vez mais rápido</numerusform>
            <numerusform>%Ln vezes mais rápido</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>não é possível bloquear &quot;%1&quot;: essa chave não existe</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>chave desconhecida &quot;%1&quot; ignorada</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2; ignorado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>&quot;%1&quot; não é um destes valores: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>&quot;%1&quot; não é nem true nem false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; não é um número inteiro de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>&quot;%1&quot; não é um caminho completo</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>a pasta &quot;%1&quot; não existe</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>não é possível gravar na pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>&quot;%1&quot; não é um código de idioma como de ou pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>tipo de chave desconhecido</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>chave desconhecida</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>linha de comando: %1: %2; ignorado</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Não existe nenhuma configuração chamada &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Definido pelo administrador</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Não há pasta pessoal para guardar as configurações.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Não foi possível gravar as configurações em %1.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>não pode ser lido: é uma pasta, não um arquivo de configurações; suas configurações foram ignoradas</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>não pode ser lido: é um pipe ou um dispositivo, não um arquivo comum; suas configurações foram ignoradas</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>não pode ser lido: com mais de %1 MB, é grande demais para um arquivo de configurações; suas configurações foram ignoradas</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>não pode ser lido: é um link para um arquivo que não existe; suas configurações foram ignoradas</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>não pode ser lido (%1); suas configurações foram ignoradas</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 está definido mais de uma vez</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>o valor tem mais de %1 caracteres</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>e mais %n problema como estes</numerusform>
            <numerusform>e mais %n problemas como estes</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Não foi possível gravar as configurações em %1: não é um arquivo de configurações comum. A mudança vale até o programa ser fechado.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Toca um som para cada ferramenta enquanto ela desenha</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Indisponível: o programa foi instalado sem os sons</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Indisponível: não há dispositivo de som para tocar</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Indisponível: nenhum mecanismo de voz está instalado</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Indisponível: o serviço de voz não iniciou</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Indisponível: não há dispositivo de som para falar</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Fala em voz alta o nome de uma ferramenta quando o ponteiro para sobre ela</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Nenhuma voz para %1 está instalada: os nomes são lidos pela voz disponível</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Indisponível: o serviço de voz não tem vozes instaladas</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bolhas</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Linhas grossas</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Linhas finas</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triângulos</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Carimbo de carinha</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Carimbo de estrela</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Carimbo de coração</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Spray</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Anéis de arco-íris</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Bambolês</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir desenho</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Desenho do livro</translation>
    </message>
</context>
</TS>
