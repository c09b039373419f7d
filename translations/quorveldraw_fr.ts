<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>À propos de QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>par l&apos;équipe %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>Copyright © 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>QuorvelDraw est gratuit à la maison et à l&apos;école. Tu peux le copier et le partager avec ta famille, tes amis et tes camarades, à condition qu&apos;il reste complet et inchangé et que personne ne le fasse payer. Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>D&apos;autres super logiciels éducatifs t&apos;attendent sur :</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>ouvre le site web du créateur</translation>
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
        <translation>Impossible de se connecter au site web.</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>l&apos;adresse web du créateur</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>impossible de créer des images animées ici (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>la bibliothèque WebP ne correspond pas à ce programme</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>l&apos;image animée n&apos;a pas pu être commencée</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>une image ne convient pas à l&apos;image animée</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>une image n&apos;a pas pu être ajoutée (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>l&apos;image animée n&apos;a pas pu être terminée</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Album de dessins</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Les dessins ne peuvent pas être gardés sur cet ordinateur : %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Pas encore de dessins. Tout ce que tu dessines est gardé ici tout seul.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Choisis un dessin pour le retrouver.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Dessins gardés</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(abîmé : %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Compte, ajoute et enlève avec de gentilles étoiles qui illuminent le ciel de la nuit !</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>De 4 à 8 ans</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Empile des cubes colorés, écris tes premiers mots et entends chaque lettre à voix haute.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>De 3 à 6 ans</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Joue du piano arc-en-ciel, invente tes propres chansons et fais-les écouter à toute la famille.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Fais voler ta fusée de planète en planète et découvre des choses étonnantes sur l&apos;espace.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>De 6 à 10 ans. Décollage !</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Un ciel étoilé</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Encore plus de plaisir avec %1 !</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Découvre-les tous sur %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Image de %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>pâle</translation>
    </message>
    <message>
        <source>light</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>vif</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>soutenu</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>foncé</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>profond</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>gris très clair</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Couleurs de base</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Couleurs personnalisées</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>couleur personnalisée %1, blanc</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Couleurs de &amp;base :</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Couleurs personnalisées :</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Le dessin est incomplet : le fichier se termine trop tôt.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Le dessin est abîmé (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Le dessin est beaucoup trop grand (%1 × %2 pixels).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>pas de début JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>il ne contient aucune image</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>une longueur de segment incorrecte</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Le dessin est abîmé ou conçu pour bloquer le programme : il a plus de %1 passes.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>un en-tête incorrect</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>une longueur de bloc incorrecte</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>pas d&apos;en-tête au début</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>ses données d&apos;image sont abîmées</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Le dessin est abîmé ou conçu pour bloquer le programme : ses données d&apos;image se décompressent en bien plus que nécessaire.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Le dessin est incomplet : une partie de ses données d&apos;image manque.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>un bloc inconnu</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>un type de fichier inconnu</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Un nom sans extension</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>%1 n&apos;est pas un type d&apos;image que ce programme sait écrire. Les dessins sont enregistrés en PNG (.png), JPEG (.jpg) ou BMP (.bmp) : termine le nom par l&apos;une de ces extensions.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Il n&apos;y a aucun dessin à enregistrer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>« %1 » est un dossier.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>L&apos;écriture de « %1 » a échoué : %2. Rien n&apos;a été modifié sur le disque.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>L&apos;ouverture a été arrêtée avant la lecture du dessin.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Ouverture de « %1 »…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Ouverture du dessin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>« %1 » existe déjà.
Veux-tu le remplacer ?</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Le dessin n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Le dessin n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>La lecture a été arrêtée.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>La lecture du dessin a pris trop de temps (plus de %1 secondes) : il est peut-être abîmé ou conçu pour bloquer le programme.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Ce fichier n&apos;est pas une image que ce programme sait lire : il lit les images PNG, JPEG, BMP et GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Le fichier ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Le dessin est abîmé ou incomplet (%1).</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>impossible d&apos;écrire dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>il n&apos;y a pas de dossier personnel pour les garder (HOME n&apos;est pas défini)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>il n&apos;y a pas de dossier personnel pour les garder (HOME vaut « %1 », pas un chemin complet)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>le dessin n&apos;a pas pu être écrit (il n&apos;a pas pu être compressé)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>le dessin n&apos;a pas pu être écrit (%1)</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>aucun nom libre n&apos;a été trouvé</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Le fichier est trop gros pour être une image que ce programme peut afficher (plus de %1 Mo).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>« %1 » est un lien, pas une image.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Le fichier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>« %1 » n&apos;est pas un fichier mais un périphérique ou un tube, qui ne contient jamais d&apos;image.</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>ce n&apos;est pas une image complète</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer le dessin</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Image BMP (*.bmp)</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir un dessin</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Seuls les dossiers de dessins peuvent être utilisés ici.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Tape un nom pour le fichier.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Un nom ne peut pas contenir %1. Utilise des lettres et des chiffres.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Un nom ne peut pas contenir / ou \. Tape seulement un nom et choisis le dossier dans la liste.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Un nom ne peut pas être fait seulement de points et d&apos;espaces. Utilise des lettres et des chiffres.</translation>
    </message>
</context>
<context>
    <name>GrownUpGate</name>
    <message>
        <source>Ask a grown-up</source>
        <translation>Demander à un adulte</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Il faut un adulte %1.
Faites ce calcul, tapez le résultat, puis appuyez sur OK :</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Le résultat</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Ce n&apos;est pas le bon résultat. Voici un nouveau calcul.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>pour quitter le programme</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Il n&apos;est pas possible de quitter le programme sur cet ordinateur.
Réglé par votre administrateur.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Il n&apos;est pas possible de quitter le programme sur cet ordinateur.
Un adulte peut changer cela dans Édition &gt; Préférences…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>pour modifier les préférences</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Avec cette limite, l&apos;Album de dessins garde moins de dessins : %n dessin, le plus ancien, sera supprimé définitivement. Le supprimer ?</numerusform>
            <numerusform>Avec cette limite, l&apos;Album de dessins garde moins de dessins : les %n plus anciens seront supprimés définitivement. Les supprimer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>pour retirer des dessins de l&apos;Album de dessins</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Le prochain dessin pourra être imprimé dans %n seconde.</numerusform>
            <numerusform>Le prochain dessin pourra être imprimé dans %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Certains réglages n&apos;ont pas pu être lus et ont été ignorés : Édition &gt; Préférences… indique lesquels.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Pinceau posé</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Pinceau levé</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Ouvrir un dessin…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Enregistrer le dessin…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Album de dessins…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Dire le nom des outils</translation>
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
        <translation>Fond : %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>recouvre tout le dessin de cette couleur</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>rose clair</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>pêche clair</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>cyan clair</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>magenta clair</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>dessine des bulles là où tu glisses</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>dessine des cubes là où tu glisses</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Traits épais</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>dessine des gerbes de traits épais là où tu glisses</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Traits fins</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>dessine des gerbes de traits fins là où tu glisses</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>dessine des triangles là où tu glisses</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Bombe de peinture</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>pulvérise des points là où tu glisses</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Anneaux arc-en-ciel</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>dessine des anneaux arc-en-ciel là où tu glisses</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>efface là où tu glisses</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Couleur du crayon…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>choisit une couleur, puis dessine avec le crayon</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cerceaux</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>dessine des cerceaux là où tu glisses</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Tampon sourire</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>tamponne des sourires là où tu cliques</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Tampon étoile</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>tamponne des étoiles là où tu cliques</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Tampon cœur</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>tamponne des cœurs là où tu cliques</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Taille du trait</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>efface tout le dessin</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>rend ce que tu dessines plus gros ou plus petit</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>ferme le programme</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Zone de dessin</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Taille= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Choisis une couleur…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Taille du trait</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Les flèches déplacent la croix, Maj et une flèche d&apos;un pixel ; Espace pose le pinceau et le relève.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>FIN</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Regarder</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Voir le dessin choisi se dessiner à nouveau, comme il a été dessiné</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Réglé par votre administrateur</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Les changements s&apos;appliquent tout de suite et sont gardés pour la prochaine fois.</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>QUITTER, Fichier &gt; Quitter et le bouton de fermeture :</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Quitter tout de suite</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Demander d&apos;abord à un adulte</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Ne pas quitter</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Impression et fichiers</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Autoriser l&apos;impression</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Autoriser l&apos;enregistrement et l&apos;ouverture de fichiers de dessins</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Dossier des dessins enregistrés :</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Dossier des dessins enregistrés</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Occuper tout l&apos;écran, sans barre de titre</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Dessins gardés automatiquement</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Garder chaque dessin automatiquement</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Dessins dans l&apos;Album de dessins, au plus :</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Dessins dans l&apos;Album de dessins, au plus</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Place pour l&apos;Album de dessins, au plus :</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Place pour l&apos;Album de dessins, au plus</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Taille du trait :</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Taille du trait au démarrage</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Pinceau :</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Pinceau au démarrage</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Traits épais</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Traits fins</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cerceaux</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Bombe de peinture</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Anneaux arc-en-ciel</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Tampon sourire</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Tampon étoile</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Tampon cœur</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Images, le dossier habituel</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Dossier habituel</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Langue et voix</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>La nouvelle langue s&apos;affiche au prochain démarrage.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Dire à voix haute le nom des outils (Aide &gt; Dire le nom des outils)</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Réglé par votre administrateur, mais la valeur n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Pour ce lancement seulement</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Votre choix ; une autre valeur n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Réglé pour cet ordinateur</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Réglé pour cet ordinateur ; votre choix n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Réglage par défaut</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Réglage par défaut ; la valeur choisie n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Certains réglages n&apos;ont pas pu être lus et sont ignorés :</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Laisser le lien de la fenêtre « À propos » ouvrir le navigateur web (seulement quand quitter est autorisé)</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Secondes entre deux impressions :</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Secondes entre deux impressions</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Dossier des animations enregistrées :</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Dossier des animations enregistrées</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Le dossier des dessins enregistrés</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Laisser les fenêtres de fichiers sortir de ces dossiers</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>En plein écran, empêcher les raccourcis clavier du bureau d&apos;en sortir</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Choisir le dossier des dessins enregistrés</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Utiliser le dossier habituel pour les dessins enregistrés</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Choisir le dossier des animations enregistrées</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Utiliser aussi le dossier des dessins enregistrés pour les animations</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Jouer les sons des outils (Aide &gt; Sons)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Autres façons de dessiner</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Clics collants : un clic pose le pinceau, le suivant le relève</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Un stylet de tablette dessine plus fin quand on appuie doucement</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Un seul contacteur : les commandes s&apos;allument l&apos;une après l&apos;autre ; Espace ou Entrée choisit</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Chaque commande reste allumée :</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Chaque commande reste allumée</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Sur la zone de dessin (Tab ou F6 pour y aller), les flèches déplacent une croix et Espace pose le pinceau et le relève.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Commandes plus grandes :</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Commandes plus grandes</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>L&apos;impression n&apos;est pas disponible sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Le dessin n&apos;a pas pu être préparé pour l&apos;imprimante.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante par défaut. Choisis-en une dans les réglages d&apos;impression du système et réessaie.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>L&apos;imprimante « %1 » est arrêtée ou signale une erreur.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Il n&apos;y a pas assez de place pour préparer le dessin à l&apos;impression.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>L&apos;imprimante n&apos;a pas accepté le dessin.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Imprimer ce dessin ?</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Ce dessin a été envoyé à l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Le dessin n&apos;a pas pu être imprimé.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Le dessin simple et coloré pour les enfants</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>l&apos;historique est bien trop gros pour être celui d&apos;un dessin</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>ce n&apos;est pas l&apos;historique d&apos;un dessin</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>l&apos;historique s&apos;arrête avant la fin</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>l&apos;historique a été créé par une version plus récente de ce programme (format %1 ; celle-ci lit le format %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>l&apos;historique est dans un ancien format (%1) que cette version ne lit plus</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>l&apos;historique est abîmé (son en-tête n&apos;a pas de sens)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>l&apos;historique est abîmé (le fichier contient plus que ce qu&apos;il annonce)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>l&apos;historique est abîmé (sa somme de contrôle ne correspond pas)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>l&apos;historique est abîmé (un événement n&apos;a pas de sens)</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>l&apos;historique est abîmé (une image qu&apos;il contient est illisible)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>l&apos;historique est abîmé (il contient plus que ce qu&apos;il annonce)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>l&apos;historique est abîmé (il renvoie à une image qu&apos;il ne contient pas)</translation>
    </message>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>l&apos;historique demande une zone de dessin de %1 × %2 pixels, plus grande que le plus grand écran pris en charge par ce programme (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>l&apos;historique demande une taille de trait de %1 ; ce programme dessine avec des tailles de %2 à %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>l&apos;historique est bien trop long pour être celui d&apos;un dessin</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>son historique est introuvable</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>son historique n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>son historique appartient à un dessin précédent</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Ce dessin ne peut pas être revu : %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Revoir le dessin</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Le dessin, dessiné à nouveau</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Où en est le dessin</translation>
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
        <translation>&amp;Enregistrer l&apos;animation…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Dessin %1.webp</translation>
    </message>
    <message>
        <source>Save Animation</source>
        <translation>Enregistrer l&apos;animation</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Image animée (*.webp)</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Création de l&apos;image animée…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>L&apos;image animée n&apos;a pas pu être enregistrée : %1.</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>À la vitesse du dessin</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln fois plus vite</numerusform>
            <numerusform>%Ln fois plus vite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>impossible de verrouiller « %1 » : cette clé n&apos;existe pas</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>clé inconnue « %1 » ignorée</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1 : %2 ; ignoré</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>« %1 » ne fait pas partie de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>« %1 » n&apos;est ni true ni false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>« %1 » n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>« %1 » n&apos;est pas un chemin complet</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>le dossier « %1 » n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>impossible d&apos;écrire dans le dossier « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>« %1 » n&apos;est pas un code de langue comme de ou pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>type de clé inconnu</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clé inconnue</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>ligne de commande : %1 : %2 ; ignoré</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Il n&apos;existe aucun réglage nommé « %1 ».</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Réglé par votre administrateur</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Il n&apos;y a pas de dossier personnel où garder les réglages.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Les réglages n&apos;ont pas pu être écrits dans %1.</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>illisible : c&apos;est un dossier, pas un fichier de réglages ; ses réglages sont ignorés</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>illisible : c&apos;est un tube ou un périphérique, pas un fichier ordinaire ; ses réglages sont ignorés</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>illisible : avec plus de %1 Mo, il est trop gros pour un fichier de réglages ; ses réglages sont ignorés</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>illisible : c&apos;est un lien vers un fichier qui n&apos;existe pas ; ses réglages sont ignorés</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>illisible (%1) ; ses réglages sont ignorés</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>%1 est défini plus d&apos;une fois</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>la valeur dépasse %1 caractères</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>et %n autre problème du même genre</numerusform>
            <numerusform>et %n autres problèmes du même genre</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Les réglages n&apos;ont pas pu être écrits dans %1 : ce n&apos;est pas un fichier de réglages ordinaire. Le changement reste valable jusqu&apos;à la fermeture du programme.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Joue un son pour chaque outil pendant qu&apos;il dessine</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Indisponible : le programme a été installé sans ses sons</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Indisponible : il n&apos;y a aucun périphérique audio pour les jouer</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Indisponible : aucun moteur de synthèse vocale n&apos;est installé</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Indisponible : le service vocal n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Indisponible : il n&apos;y a aucun périphérique audio pour parler</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Dit à voix haute le nom d&apos;un outil quand le pointeur s&apos;arrête dessus</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Aucune voix pour %1 n&apos;est installée : les noms sont lus par la voix disponible</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Indisponible : le service vocal n&apos;a aucune voix installée</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Bulles</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Traits épais</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Traits fins</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Tampon sourire</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Tampon étoile</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Tampon cœur</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Bombe de peinture</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Anneaux arc-en-ciel</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Cerceaux</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir un dessin</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Dessin de l&apos;album</translation>
    </message>
</context>
</TS>
