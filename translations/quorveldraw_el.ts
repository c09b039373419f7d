<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>About</name>
    <message>
        <source>About QuorvelDraw</source>
        <translation>Σχετικά με το QuorvelDraw</translation>
    </message>
    <message>
        <source>by the %1 team</source>
        <translation>από την ομάδα %1</translation>
    </message>
    <message>
        <source>Copyright © 2024 %1</source>
        <translation>© 2024 %1</translation>
    </message>
    <message>
        <source>QuorvelDraw is free to use at home and at school. You may copy it and share it with family, friends and classmates, as long as it stays complete and unchanged and nobody is charged for it. It comes with no warranty of any kind.</source>
        <translation>Το QuorvelDraw χρησιμοποιείται δωρεάν στο σπίτι και στο σχολείο. Μπορείτε να το αντιγράφετε και να το μοιράζεστε με την οικογένεια, τους φίλους και τους συμμαθητές, αρκεί να μένει πλήρες και αμετάβλητο και να μη χρεώνει κανείς γι&apos; αυτό. Παρέχεται χωρίς καμία απολύτως εγγύηση.</translation>
    </message>
    <message>
        <source>For other great educational products, visit:</source>
        <translation>Για άλλα υπέροχα εκπαιδευτικά προγράμματα, επισκεφθείτε:</translation>
    </message>
    <message>
        <source>opens the maker&apos;s web page</source>
        <translation>ανοίγει την ιστοσελίδα του δημιουργού</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Έκδοση %1</translation>
    </message>
    <message>
        <source>the maker&apos;s web address</source>
        <translation>η διεύθυνση της ιστοσελίδας του δημιουργού</translation>
    </message>
    <message>
        <source>Unable to connect to web site.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με την ιστοσελίδα.</translation>
    </message>
</context>
<context>
    <name>Animation</name>
    <message>
        <source>moving pictures cannot be made here (%1)</source>
        <translation>δεν μπορούν να γίνουν κινούμενες εικόνες εδώ (%1)</translation>
    </message>
    <message>
        <source>the WebP library does not match this program</source>
        <translation>η βιβλιοθήκη για τις κινούμενες εικόνες δεν ταιριάζει με αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>the moving picture could not be begun</source>
        <translation>η κινούμενη εικόνα δεν μπόρεσε να ξεκινήσει</translation>
    </message>
    <message>
        <source>a frame does not fit the moving picture</source>
        <translation>ένα καρέ δεν ταιριάζει στην κινούμενη εικόνα</translation>
    </message>
    <message>
        <source>a frame could not be added (%1)</source>
        <translation>ένα καρέ δεν μπόρεσε να προστεθεί (%1)</translation>
    </message>
    <message>
        <source>the moving picture could not be finished</source>
        <translation>η κινούμενη εικόνα δεν μπόρεσε να ολοκληρωθεί</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Picture Book</source>
        <translation>Βιβλίο ζωγραφιών</translation>
    </message>
    <message>
        <source>Pictures cannot be kept on this computer: %1.</source>
        <translation>Οι ζωγραφιές δεν μπορούν να φυλαχτούν σε αυτόν τον υπολογιστή: %1.</translation>
    </message>
    <message>
        <source>No pictures yet. Everything you draw is kept here by itself.</source>
        <translation>Δεν υπάρχουν ακόμη ζωγραφιές. Ό,τι ζωγραφίζεις φυλάγεται εδώ μόνο του.</translation>
    </message>
    <message>
        <source>Choose a picture to bring it back.</source>
        <translation>Διάλεξε μια ζωγραφιά για να τη φέρεις πίσω.</translation>
    </message>
    <message>
        <source>Kept pictures</source>
        <translation>Φυλαγμένες ζωγραφιές</translation>
    </message>
    <message>
        <source>(damaged: %1)</source>
        <translation>(χαλασμένη: %1)</translation>
    </message>
</context>
<context>
    <name>Closing</name>
    <message>
        <source>Count, add and take away with friendly stars that light up the night sky!</source>
        <translation>Μέτρα, πρόσθεσε και αφαίρεσε με φιλικά αστέρια που φωτίζουν τον νυχτερινό ουρανό!</translation>
    </message>
    <message>
        <source>For ages 4 to 8</source>
        <translation>Για ηλικίες 4 έως 8</translation>
    </message>
    <message>
        <source>Stack bright blocks, spell your first words and hear every letter out loud.</source>
        <translation>Στοίβαξε φωτεινά τουβλάκια, γράψε τις πρώτες σου λέξεις και άκου κάθε γράμμα δυνατά.</translation>
    </message>
    <message>
        <source>For ages 3 to 6</source>
        <translation>Για ηλικίες 3 έως 6</translation>
    </message>
    <message>
        <source>Play the rainbow piano, make up your own songs and play them back for the whole family.</source>
        <translation>Παίξε το πιάνο ουράνιο τόξο, φτιάξε δικά σου τραγούδια και παίξε τα για όλη την οικογένεια.</translation>
    </message>
    <message>
        <source>Fly your rocket from planet to planet and find out amazing things about space.</source>
        <translation>Πέτα με τον πύραυλό σου από πλανήτη σε πλανήτη και μάθε καταπληκτικά πράγματα για το διάστημα.</translation>
    </message>
    <message>
        <source>For ages 6 to 10. Blast off!</source>
        <translation>Για ηλικίες 6 έως 10. Απογείωση!</translation>
    </message>
    <message>
        <source>A starry night sky</source>
        <translation>Ένας έναστρος νυχτερινός ουρανός</translation>
    </message>
    <message>
        <source>More fun from %1!</source>
        <translation>Κι άλλη διασκέδαση από %1!</translation>
    </message>
    <message>
        <source>See them all at %1</source>
        <translation>Δες τα όλα στο %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Picture of %1</source>
        <translation>Εικόνα του %1</translation>
    </message>
</context>
<context>
    <name>ColourDialog</name>
    <message>
        <source>red</source>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>πορτοκαλί</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>κίτρινο</translation>
    </message>
    <message>
        <source>green</source>
        <translation>πράσινο</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>κυανό</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>μπλε</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>μωβ</translation>
    </message>
    <message>
        <source>pale</source>
        <translation>απαλό</translation>
    </message>
    <message>
        <source>light</source>
        <translation>ανοιχτό</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>φωτεινό</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>έντονο</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>σκούρο</translation>
    </message>
    <message>
        <source>deep</source>
        <translation>βαθύ</translation>
    </message>
    <message>
        <source>white</source>
        <translation>λευκό</translation>
    </message>
    <message>
        <source>very light grey</source>
        <translation>πολύ ανοιχτό γκρι</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>ανοιχτό γκρι</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>γκρι</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>σκούρο γκρι</translation>
    </message>
    <message>
        <source>black</source>
        <translation>μαύρο</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour&apos;s name: %1 is its shade (&quot;pale&quot;, &quot;dark&quot;), %2 the colour (&quot;red&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Basic colors</source>
        <translation>Βασικά χρώματα</translation>
    </message>
    <message>
        <source>Custom colors</source>
        <translation>Προσαρμοσμένα χρώματα</translation>
    </message>
    <message>
        <source>custom colour %1, white</source>
        <translation>προσαρμοσμένο χρώμα %1, λευκό</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Βασικά χρώματα:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Προσαρμοσμένα χρώματα:</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>The picture is incomplete: the file ends too early.</source>
        <translation>Η εικόνα είναι ελλιπής: το αρχείο τελειώνει πολύ νωρίς.</translation>
    </message>
    <message>
        <source>The picture is damaged (%1).</source>
        <translation>Η εικόνα είναι χαλασμένη (%1).</translation>
    </message>
    <message>
        <source>The picture is far too big (%1 x %2 pixels).</source>
        <translation>Η εικόνα είναι υπερβολικά μεγάλη (%1 x %2 εικονοστοιχεία).</translation>
    </message>
    <message>
        <source>no JPEG start</source>
        <translation>δεν υπάρχει αρχή JPEG</translation>
    </message>
    <message>
        <source>it holds no picture</source>
        <translation>δεν περιέχει εικόνα</translation>
    </message>
    <message>
        <source>a bad segment length</source>
        <translation>λάθος μήκος τμήματος</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: it has more than %1 scans.</source>
        <translation>Η εικόνα είναι χαλασμένη ή φτιαγμένη για να κολλήσει το πρόγραμμα: έχει περισσότερες από %1 σαρώσεις.</translation>
    </message>
    <message>
        <source>a bad header</source>
        <translation>λάθος κεφαλίδα</translation>
    </message>
    <message>
        <source>a bad chunk length</source>
        <translation>λάθος μήκος κομματιού</translation>
    </message>
    <message>
        <source>no header first</source>
        <translation>η κεφαλίδα δεν είναι πρώτη</translation>
    </message>
    <message>
        <source>its image data is corrupt</source>
        <translation>τα δεδομένα της εικόνας είναι αλλοιωμένα</translation>
    </message>
    <message>
        <source>The picture is damaged or made to stall the program: its image data unpacks to far more than the picture needs.</source>
        <translation>Η εικόνα είναι χαλασμένη ή φτιαγμένη για να κολλήσει το πρόγραμμα: τα δεδομένα της αποσυμπιέζονται σε πολύ περισσότερα απ&apos; όσα χρειάζεται η εικόνα.</translation>
    </message>
    <message>
        <source>The picture is incomplete: part of its image data is missing.</source>
        <translation>Η εικόνα είναι ελλιπής: λείπει μέρος των δεδομένων της.</translation>
    </message>
    <message>
        <source>an unknown block</source>
        <translation>άγνωστο μπλοκ</translation>
    </message>
    <message>
        <source>an unknown kind of file</source>
        <translation>άγνωστο είδος αρχείου</translation>
    </message>
    <message>
        <source>Reading was stopped.</source>
        <translation>Η ανάγνωση σταμάτησε.</translation>
    </message>
    <message>
        <source>Opening was stopped before the picture was read.</source>
        <translation>Το άνοιγμα σταμάτησε πριν διαβαστεί η εικόνα.</translation>
    </message>
    <message>
        <source>Reading the picture took too long (over %1 seconds): it may be damaged or made to stall the program.</source>
        <translation>Η ανάγνωση της εικόνας κράτησε πολύ (πάνω από %1 δευτερόλεπτα): ίσως είναι χαλασμένη ή φτιαγμένη για να κολλήσει το πρόγραμμα.</translation>
    </message>
    <message>
        <source>This file is not a picture this program can read: it reads PNG, JPEG, BMP and GIF pictures.</source>
        <translation>Αυτό το αρχείο δεν είναι εικόνα που μπορεί να διαβάσει αυτό το πρόγραμμα: διαβάζει εικόνες PNG, JPEG, BMP και GIF.</translation>
    </message>
    <message>
        <source>The file cannot be read (%1).</source>
        <translation>Το αρχείο δεν μπορεί να διαβαστεί (%1).</translation>
    </message>
    <message>
        <source>The picture is damaged or incomplete (%1).</source>
        <translation>Η εικόνα είναι χαλασμένη ή ελλιπής (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Το «%1» υπάρχει ήδη.
Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Η εικόνα δεν μπόρεσε να αποθηκευτεί.</translation>
    </message>
    <message>
        <source>The picture could not be opened.</source>
        <translation>Η εικόνα δεν μπόρεσε να ανοίξει.</translation>
    </message>
    <message>
        <source>A name without an ending</source>
        <translation>Όνομα χωρίς κατάληξη</translation>
    </message>
    <message>
        <source>%1 is not a kind of picture this program writes. Pictures are saved as PNG (.png), JPEG (.jpg) or BMP (.bmp): end the name with one of these.</source>
        <translation>Το %1 δεν είναι είδος εικόνας που γράφει αυτό το πρόγραμμα. Οι εικόνες αποθηκεύονται ως PNG (.png), JPEG (.jpg) ή BMP (.bmp): τελειώστε το όνομα με μία από αυτές.</translation>
    </message>
    <message>
        <source>There is no picture to save.</source>
        <translation>Δεν υπάρχει εικόνα για αποθήκευση.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>Το «%1» είναι φάκελος.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Ο φάκελος «%1» δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Writing &quot;%1&quot; failed: %2. Nothing on the disk was changed.</source>
        <translation>Η εγγραφή του «%1» απέτυχε: %2. Τίποτα στον δίσκο δεν άλλαξε.</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is not set)</source>
        <translation>δεν υπάρχει προσωπικός φάκελος για να φυλαχτούν (το HOME δεν έχει οριστεί)</translation>
    </message>
    <message>
        <source>there is no home folder to keep them in (HOME is &quot;%1&quot;, not a full path)</source>
        <translation>δεν υπάρχει προσωπικός φάκελος για να φυλαχτούν (το HOME είναι «%1», όχι πλήρης διαδρομή)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>ο φάκελος %1 δεν μπορεί να δημιουργηθεί</translation>
    </message>
    <message>
        <source>no free name was found</source>
        <translation>δεν βρέθηκε ελεύθερο όνομα</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>το αρχείο δεν μπόρεσε να γραφτεί</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>δεν μπορεί να γίνει εγγραφή στον φάκελο %1 (%2)</translation>
    </message>
    <message>
        <source>the picture could not be written (it could not be compressed)</source>
        <translation>η εικόνα δεν μπόρεσε να γραφτεί (δεν μπόρεσε να συμπιεστεί)</translation>
    </message>
    <message>
        <source>the picture could not be written (%1)</source>
        <translation>η εικόνα δεν μπόρεσε να γραφτεί (%1)</translation>
    </message>
    <message>
        <source>it is not a whole picture</source>
        <translation>δεν είναι ολόκληρη εικόνα</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>το αρχείο είναι άδειο</translation>
    </message>
    <message>
        <source>Only the picture folders can be used here.</source>
        <translation>Εδώ μπορούν να χρησιμοποιηθούν μόνο οι φάκελοι εικόνων.</translation>
    </message>
    <message>
        <source>Please type a name for the file.</source>
        <translation>Πληκτρολογήστε ένα όνομα για το αρχείο.</translation>
    </message>
    <message>
        <source>A name cannot have %1 in it. Please use letters and numbers.</source>
        <translation>Ένα όνομα δεν μπορεί να περιέχει %1. Χρησιμοποιήστε γράμματα και αριθμούς.</translation>
    </message>
    <message>
        <source>A name cannot have / or \ in it. Please type a name only and choose the folder in the list.</source>
        <translation>Ένα όνομα δεν μπορεί να περιέχει / ή \. Πληκτρολογήστε μόνο ένα όνομα και διαλέξτε τον φάκελο από τη λίστα.</translation>
    </message>
    <message>
        <source>A name cannot be only dots and spaces. Please use letters and numbers.</source>
        <translation>Ένα όνομα δεν μπορεί να είναι μόνο τελείες και κενά. Χρησιμοποιήστε γράμματα και αριθμούς.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Άνοιγμα ζωγραφιάς</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Αποθήκευση ζωγραφιάς</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Εικόνες (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Εικόνα PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG picture (*.jpg *.jpeg)</source>
        <translation>Εικόνα JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>BMP picture (*.bmp)</source>
        <translation>Εικόνα BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The file is too big to be a picture this program can show (more than %1 MB).</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για να είναι εικόνα που μπορεί να δείξει αυτό το πρόγραμμα (πάνω από %1 MB).</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Δεν υπάρχει αρχείο «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a link, not a picture.</source>
        <translation>Το «%1» είναι σύνδεσμος, όχι εικόνα.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file but a device or a pipe, which never holds a picture.</source>
        <translation>Το «%1» δεν είναι αρχείο αλλά συσκευή ή σωλήνωση, που δεν περιέχει ποτέ εικόνα.</translation>
    </message>
    <message>
        <source>Opening &quot;%1&quot;...</source>
        <translation>Άνοιγμα του «%1»…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Opening Picture</source>
        <translation>Άνοιγμα ζωγραφιάς</translation>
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
        <translation>Ρώτα έναν μεγάλο</translation>
    </message>
    <message>
        <source>A grown-up is needed %1.
Work this out, type the answer, then press OK:</source>
        <translation>Χρειάζεται ένας ενήλικας %1.
Λύστε την πράξη, γράψτε την απάντηση και πατήστε OK:</translation>
    </message>
    <message>
        <source>The answer</source>
        <translation>Η απάντηση</translation>
    </message>
    <message>
        <source>That is not the answer. Here is a new question.</source>
        <translation>Δεν είναι αυτή η απάντηση. Ορίστε μια νέα ερώτηση.</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 επί %2</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>to leave the program</source>
        <translation>για να κλείσει το πρόγραμμα</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
Set by your administrator.</source>
        <translation>Το κλείσιμο του προγράμματος είναι απενεργοποιημένο σε αυτόν τον υπολογιστή.
Ορίστηκε από τον διαχειριστή σας.</translation>
    </message>
    <message>
        <source>Leaving the program is switched off on this computer.
A grown-up can change this in Edit &gt; Preferences...</source>
        <translation>Το κλείσιμο του προγράμματος είναι απενεργοποιημένο σε αυτόν τον υπολογιστή.
Ένας ενήλικας μπορεί να το αλλάξει στο Επεξεργασία &gt; Προτιμήσεις…</translation>
    </message>
    <message>
        <source>to change the preferences</source>
        <translation>για να αλλάξουν οι προτιμήσεις</translation>
    </message>
    <message numerus="yes">
        <source>With this limit the Picture Book keeps fewer pictures: the %n oldest will be removed for good. Remove them?</source>
        <translation>
            <numerusform>Με αυτό το όριο το Βιβλίο ζωγραφιών κρατά λιγότερες ζωγραφιές: η %n παλαιότερη θα διαγραφεί οριστικά. Να διαγραφεί;</numerusform>
            <numerusform>Με αυτό το όριο το Βιβλίο ζωγραφιών κρατά λιγότερες ζωγραφιές: οι %n παλαιότερες θα διαγραφούν οριστικά. Να διαγραφούν;</numerusform>
        </translation>
    </message>
    <message>
        <source>to remove pictures from the Picture Book</source>
        <translation>για να διαγραφούν ζωγραφιές από το Βιβλίο ζωγραφιών</translation>
    </message>
    <message numerus="yes">
        <source>The next picture can be printed in %n seconds.</source>
        <translation>
            <numerusform>Η επόμενη ζωγραφιά μπορεί να εκτυπωθεί σε %n δευτερόλεπτο.</numerusform>
            <numerusform>Η επόμενη ζωγραφιά μπορεί να εκτυπωθεί σε %n δευτερόλεπτα.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some settings could not be read and were left out: Edit &gt; Preferences... says which.</source>
        <translation>Ορισμένες ρυθμίσεις δεν μπόρεσαν να διαβαστούν και παραλείφθηκαν: το Επεξεργασία &gt; Προτιμήσεις… δείχνει ποιες.</translation>
    </message>
    <message>
        <source>Brush down</source>
        <translation>Πινέλο κάτω</translation>
    </message>
    <message>
        <source>Brush up</source>
        <translation>Πινέλο πάνω</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Open Picture...</source>
        <translation>Άνοιγμα ζωγραφιάς…</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation>Αποθήκευση ζωγραφιάς…</translation>
    </message>
    <message>
        <source>Picture Book...</source>
        <translation>Βιβλίο ζωγραφιών…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Προτιμήσεις…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>About This Program</source>
        <translation>Σχετικά με το πρόγραμμα</translation>
    </message>
    <message>
        <source>Speak Tool Names</source>
        <translation>Εκφώνηση ονομάτων εργαλείων</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Edit menu, naming the step Undo would take back: &quot;Undo Bubbles&quot;.</extracomment>
        <translation>Αναίρεση: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Edit menu, naming the step Redo would put back: &quot;Redo Clear&quot;.</extracomment>
        <translation>Επανάληψη: %1</translation>
    </message>
    <message>
        <source>Sounds</source>
        <extracomment>Help menu: a checkable item that switches the tools&apos; sounds on and off.</extracomment>
        <translation>Ήχοι</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Background: %1</source>
        <translation>Φόντο: %1</translation>
    </message>
    <message>
        <source>wipes the picture in this colour</source>
        <translation>βάφει όλη τη ζωγραφιά με αυτό το χρώμα</translation>
    </message>
    <message>
        <source>white</source>
        <translation>άσπρο</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>ανοιχτό ροζ</translation>
    </message>
    <message>
        <source>light peach</source>
        <translation>ανοιχτό ροδακινί</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>ανοιχτό κίτρινο</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>ανοιχτό πράσινο</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ανοιχτό γαλαζοπράσινο</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>ανοιχτό μπλε</translation>
    </message>
    <message>
        <source>light magenta</source>
        <translation>ανοιχτό φούξια</translation>
    </message>
    <message>
        <source>red</source>
        <translation>κόκκινο</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>πορτοκαλί</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>κίτρινο</translation>
    </message>
    <message>
        <source>green</source>
        <translation>πράσινο</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>σκούρο μπλε</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>μωβ</translation>
    </message>
    <message>
        <source>black</source>
        <translation>μαύρο</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Φυσαλίδες</translation>
    </message>
    <message>
        <source>draws bubbles where you drag</source>
        <translation>ζωγραφίζει φυσαλίδες όπου σέρνεις</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Τουβλάκια</translation>
    </message>
    <message>
        <source>draws blocks where you drag</source>
        <translation>ζωγραφίζει τουβλάκια όπου σέρνεις</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Χοντρές γραμμές</translation>
    </message>
    <message>
        <source>draws bursts of thick lines where you drag</source>
        <translation>ζωγραφίζει δέσμες από χοντρές γραμμές όπου σέρνεις</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Λεπτές γραμμές</translation>
    </message>
    <message>
        <source>draws bursts of thin lines where you drag</source>
        <translation>ζωγραφίζει δέσμες από λεπτές γραμμές όπου σέρνεις</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Τρίγωνα</translation>
    </message>
    <message>
        <source>draws triangles where you drag</source>
        <translation>ζωγραφίζει τρίγωνα όπου σέρνεις</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Σπρέι</translation>
    </message>
    <message>
        <source>sprays dots where you drag</source>
        <translation>ψεκάζει τελίτσες όπου σέρνεις</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Κρίκοι ουράνιου τόξου</translation>
    </message>
    <message>
        <source>draws rainbow rings where you drag</source>
        <translation>ζωγραφίζει κρίκους ουράνιου τόξου όπου σέρνεις</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>rubs out where you drag</source>
        <translation>σβήνει όπου σέρνεις</translation>
    </message>
    <message>
        <source>Pen colour...</source>
        <translation>Χρώμα μολυβιού…</translation>
    </message>
    <message>
        <source>chooses a colour, then draws with the pen</source>
        <translation>διαλέγει χρώμα και μετά ζωγραφίζει με το μολύβι</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Στεφάνια</translation>
    </message>
    <message>
        <source>draws hoops where you drag</source>
        <translation>ζωγραφίζει στεφάνια όπου σέρνεις</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Σφραγίδα φατσούλα</translation>
    </message>
    <message>
        <source>stamps smileys where you click</source>
        <translation>βάζει φατσούλες όπου κάνεις κλικ</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Σφραγίδα αστέρι</translation>
    </message>
    <message>
        <source>stamps stars where you click</source>
        <translation>βάζει αστέρια όπου κάνεις κλικ</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Σφραγίδα καρδιά</translation>
    </message>
    <message>
        <source>stamps hearts where you click</source>
        <translation>βάζει καρδιές όπου κάνεις κλικ</translation>
    </message>
    <message>
        <source>Draw size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Καθάρισμα</translation>
    </message>
    <message>
        <source>wipes the picture</source>
        <translation>σβήνει όλη τη ζωγραφιά</translation>
    </message>
    <message>
        <source>makes what you draw bigger or smaller</source>
        <translation>κάνει ό,τι ζωγραφίζεις μεγαλύτερο ή μικρότερο</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>ΕΞΟΔΟΣ</translation>
    </message>
    <message>
        <source>ends the program</source>
        <translation>κλείνει το πρόγραμμα</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Εργαλεία</translation>
    </message>
    <message>
        <source>Drawing canvas</source>
        <translation>Χαρτί ζωγραφικής</translation>
    </message>
    <message>
        <source>Draw Size= %1</source>
        <extracomment>The caption over the draw-size bar; %1 is the size, 1 to 200.</extracomment>
        <translation>Μέγεθος= %1</translation>
    </message>
    <message>
        <source>Select a color...</source>
        <translation>Διάλεξε χρώμα…</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A control&apos;s tooltip: its name, then what it does.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Draw Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Arrow keys move the cross-hair, Shift and an arrow one pixel; Space presses the brush down and lifts it again.</source>
        <translation>Τα βελάκια μετακινούν το σταυρουδάκι, Shift και βελάκι κατά ένα πίξελ· το Διάστημα πατάει το πινέλο και το σηκώνει ξανά.</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>Σβήσε</translation>
    </message>
    <message>
        <source>EXIT</source>
        <comment>Short form for the smallest screens, in half of the narrow panel: at most about five narrow letters</comment>
        <translation>ΤΕΛΟΣ</translation>
    </message>
</context>
<context>
    <name>PictureBook</name>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Δες</translation>
    </message>
    <message>
        <source>See the chosen picture drawn again, the way it was drawn</source>
        <translation>Δες τη ζωγραφιά που διάλεξες να ζωγραφίζεται ξανά, όπως ζωγραφίστηκε</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Set by your administrator</source>
        <translation>Ορίστηκε από τον διαχειριστή σας</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Μολύβι</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Φυσαλίδες</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Τουβλάκια</translation>
    </message>
    <message>
        <source>Thick lines</source>
        <translation>Χοντρές γραμμές</translation>
    </message>
    <message>
        <source>Thin lines</source>
        <translation>Λεπτές γραμμές</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Τρίγωνα</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Στεφάνια</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Σπρέι</translation>
    </message>
    <message>
        <source>Rainbow rings</source>
        <translation>Κρίκοι ουράνιου τόξου</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Smiley stamp</source>
        <translation>Σφραγίδα φατσούλα</translation>
    </message>
    <message>
        <source>Star stamp</source>
        <translation>Σφραγίδα αστέρι</translation>
    </message>
    <message>
        <source>Heart stamp</source>
        <translation>Σφραγίδα καρδιά</translation>
    </message>
    <message>
        <source>Set by your administrator, but the value could not be read: %1</source>
        <translation>Ορίστηκε από τον διαχειριστή σας, αλλά η τιμή δεν μπόρεσε να διαβαστεί: %1</translation>
    </message>
    <message>
        <source>This run only</source>
        <translation>Μόνο αυτή τη φορά</translation>
    </message>
    <message>
        <source>Your choice</source>
        <translation>Δική σας επιλογή</translation>
    </message>
    <message>
        <source>Your choice; another value could not be read: %1</source>
        <translation>Δική σας επιλογή· μια άλλη τιμή δεν μπόρεσε να διαβαστεί: %1</translation>
    </message>
    <message>
        <source>Set for this computer</source>
        <translation>Ορισμένο για αυτόν τον υπολογιστή</translation>
    </message>
    <message>
        <source>Set for this computer; your choice could not be read: %1</source>
        <translation>Ορισμένο για αυτόν τον υπολογιστή· η επιλογή σας δεν μπόρεσε να διαβαστεί: %1</translation>
    </message>
    <message>
        <source>As it comes</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>As it comes; the value set could not be read: %1</source>
        <translation>Προεπιλογή· η ορισμένη τιμή δεν μπόρεσε να διαβαστεί: %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Προτιμήσεις</translation>
    </message>
    <message>
        <source>Changes take effect at once and are kept for next time.</source>
        <translation>Οι αλλαγές ισχύουν αμέσως και φυλάγονται για την επόμενη φορά.</translation>
    </message>
    <message>
        <source>Some settings could not be read, and are left out:</source>
        <translation>Ορισμένες ρυθμίσεις δεν μπόρεσαν να διαβαστούν και παραλείπονται:</translation>
    </message>
    <message>
        <source>Leaving the program</source>
        <translation>Κλείσιμο του προγράμματος</translation>
    </message>
    <message>
        <source>EXIT, File &gt; Exit and the close box:</source>
        <translation>ΕΞΟΔΟΣ, Αρχείο &gt; Έξοδος και το κουμπί κλεισίματος:</translation>
    </message>
    <message>
        <source>Leave at once</source>
        <translation>Κλείσιμο αμέσως</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>Πρώτα ερώτηση σε ενήλικα</translation>
    </message>
    <message>
        <source>Do not leave</source>
        <translation>Χωρίς κλείσιμο</translation>
    </message>
    <message>
        <source>Let the About window&apos;s link open the web browser (only while leaving is allowed)</source>
        <translation>Ο σύνδεσμος στο παράθυρο «Σχετικά» να ανοίγει το πρόγραμμα περιήγησης (μόνο όσο επιτρέπεται το κλείσιμο)</translation>
    </message>
    <message>
        <source>Printing and files</source>
        <translation>Εκτύπωση και αρχεία</translation>
    </message>
    <message>
        <source>Allow printing</source>
        <translation>Να επιτρέπεται η εκτύπωση</translation>
    </message>
    <message>
        <source>Allow saving and opening picture files</source>
        <translation>Να επιτρέπεται η αποθήκευση και το άνοιγμα αρχείων εικόνας</translation>
    </message>
    <message>
        <source>Seconds between two prints:</source>
        <translation>Δευτερόλεπτα ανάμεσα σε δύο εκτυπώσεις:</translation>
    </message>
    <message>
        <source>Seconds between two prints</source>
        <translation>Δευτερόλεπτα ανάμεσα σε δύο εκτυπώσεις</translation>
    </message>
    <message>
        <source> s</source>
        <translation> δευτ.</translation>
    </message>
    <message>
        <source>Folder for saved pictures:</source>
        <translation>Φάκελος για αποθηκευμένες ζωγραφιές:</translation>
    </message>
    <message>
        <source>Folder for saved pictures</source>
        <translation>Φάκελος για αποθηκευμένες ζωγραφιές</translation>
    </message>
    <message>
        <source>Pictures, the usual folder</source>
        <translation>Εικόνες, ο συνηθισμένος φάκελος</translation>
    </message>
    <message>
        <source>Choose the folder for saved pictures</source>
        <translation>Επιλογή φακέλου για αποθηκευμένες ζωγραφιές</translation>
    </message>
    <message>
        <source>Use the usual folder for saved pictures</source>
        <translation>Χρήση του συνηθισμένου φακέλου για αποθηκευμένες ζωγραφιές</translation>
    </message>
    <message>
        <source>Folder for saved animations:</source>
        <translation>Φάκελος για αποθηκευμένες κινούμενες εικόνες:</translation>
    </message>
    <message>
        <source>Folder for saved animations</source>
        <translation>Φάκελος για αποθηκευμένες κινούμενες εικόνες</translation>
    </message>
    <message>
        <source>The folder for saved pictures</source>
        <translation>Ο φάκελος για αποθηκευμένες ζωγραφιές</translation>
    </message>
    <message>
        <source>Choose the folder for saved animations</source>
        <translation>Επιλογή φακέλου για αποθηκευμένες κινούμενες εικόνες</translation>
    </message>
    <message>
        <source>Use the folder for saved pictures for animations too</source>
        <translation>Χρήση του φακέλου ζωγραφιών και για τις κινούμενες εικόνες</translation>
    </message>
    <message>
        <source>Let the file windows go outside these folders</source>
        <translation>Τα παράθυρα αρχείων να μπορούν να βγαίνουν έξω από αυτούς τους φακέλους</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Οθόνη</translation>
    </message>
    <message>
        <source>Fill the whole screen, with no title bar</source>
        <translation>Γέμισμα όλης της οθόνης, χωρίς γραμμή τίτλου</translation>
    </message>
    <message>
        <source>In full screen, keep the desktop&apos;s own keys from leaving it</source>
        <translation>Σε πλήρη οθόνη, τα πλήκτρα της επιφάνειας εργασίας να μη βγάζουν από αυτήν</translation>
    </message>
    <message>
        <source>Pictures kept by themselves</source>
        <translation>Ζωγραφιές που φυλάγονται μόνες τους</translation>
    </message>
    <message>
        <source>Keep every picture automatically</source>
        <translation>Αυτόματη φύλαξη κάθε ζωγραφιάς</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most:</source>
        <translation>Ζωγραφιές στο Βιβλίο ζωγραφιών, το πολύ:</translation>
    </message>
    <message>
        <source>Pictures in the Picture Book, at most</source>
        <translation>Ζωγραφιές στο Βιβλίο ζωγραφιών, το πολύ</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most:</source>
        <translation>Χώρος για το Βιβλίο ζωγραφιών, το πολύ:</translation>
    </message>
    <message>
        <source>Space for the Picture Book, at most</source>
        <translation>Χώρος για το Βιβλίο ζωγραφιών, το πολύ</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>At start</source>
        <translation>Στην έναρξη</translation>
    </message>
    <message>
        <source>Draw size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Draw size at start</source>
        <translation>Μέγεθος στην έναρξη</translation>
    </message>
    <message>
        <source>Brush:</source>
        <translation>Πινέλο:</translation>
    </message>
    <message>
        <source>Brush at start</source>
        <translation>Πινέλο στην έναρξη</translation>
    </message>
    <message>
        <source>Language and speech</source>
        <translation>Γλώσσα και ομιλία</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Η γλώσσα της επιφάνειας εργασίας</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Γλώσσα:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>A new language shows from the next start.</source>
        <translation>Μια νέα γλώσσα εμφανίζεται από την επόμενη εκκίνηση.</translation>
    </message>
    <message>
        <source>Say the tools&apos; names aloud (Help &gt; Speak Tool Names)</source>
        <translation>Εκφώνηση των ονομάτων των εργαλείων (Βοήθεια &gt; Εκφώνηση ονομάτων εργαλείων)</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Επιλογή…</translation>
    </message>
    <message>
        <source>Usual folder</source>
        <translation>Συνηθισμένος φάκελος</translation>
    </message>
    <message>
        <source>Play the tools&apos; sounds (Help &gt; Sounds)</source>
        <translation>Αναπαραγωγή των ήχων των εργαλείων (Βοήθεια &gt; Ήχοι)</translation>
    </message>
    <message>
        <source>Other ways to draw</source>
        <translation>Άλλοι τρόποι ζωγραφικής</translation>
    </message>
    <message>
        <source>Sticky clicks: one click puts the brush down, the next lifts it</source>
        <translation>Κολλητά κλικ: ένα κλικ κατεβάζει το πινέλο, το επόμενο το σηκώνει</translation>
    </message>
    <message>
        <source>A tablet pen draws thinner when pressed lightly</source>
        <translation>Η γραφίδα ταμπλέτας ζωγραφίζει πιο λεπτά όταν πιέζεται ελαφρά</translation>
    </message>
    <message>
        <source>One switch: light the controls one after another; Space or Enter chooses</source>
        <translation>Ένας διακόπτης: τα στοιχεία ελέγχου φωτίζονται το ένα μετά το άλλο· το Διάστημα ή το Enter επιλέγει</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long the switch&apos;s scan lights each control; %1 is a number of seconds.</extracomment>
        <translation>%1 δευτ.</translation>
    </message>
    <message>
        <source>Each control lit for:</source>
        <translation>Κάθε στοιχείο φωτίζεται για:</translation>
    </message>
    <message>
        <source>Each control lit for</source>
        <translation>Κάθε στοιχείο φωτίζεται για</translation>
    </message>
    <message>
        <source>On the canvas (Tab or F6 to reach it) the arrow keys move a cross-hair and Space puts the brush down and lifts it.</source>
        <translation>Στο χαρτί ζωγραφικής (Tab ή F6 για να φτάσετε εκεί) τα βελάκια μετακινούν ένα σταυρουδάκι και το Διάστημα κατεβάζει το πινέλο και το σηκώνει.</translation>
    </message>
    <message>
        <source>%1×</source>
        <extracomment>How many times its usual size the tool panel is drawn; %1 is a number such as 1.5.</extracomment>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Bigger controls:</source>
        <extracomment>The tool panel&apos;s buttons, pictures and words drawn larger, for small hands and weak eyes.</extracomment>
        <translation>Μεγαλύτερα στοιχεία ελέγχου:</translation>
    </message>
    <message>
        <source>Bigger controls</source>
        <translation>Μεγαλύτερα στοιχεία ελέγχου</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available on this computer.</source>
        <translation>Η εκτύπωση δεν είναι διαθέσιμη σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Ο εκτυπωτής δεν μπόρεσε να ανοίξει.</translation>
    </message>
    <message>
        <source>The picture could not be made ready for the printer.</source>
        <translation>Η ζωγραφιά δεν μπόρεσε να ετοιμαστεί για τον εκτυπωτή.</translation>
    </message>
    <message>
        <source>There is no default printer. Choose one in the system&apos;s printer settings and try again.</source>
        <translation>Δεν υπάρχει προεπιλεγμένος εκτυπωτής. Επιλέξτε έναν στις ρυθμίσεις εκτυπωτών του συστήματος και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped or reports a fault.</source>
        <translation>Ο εκτυπωτής «%1» είναι σταματημένος ή αναφέρει σφάλμα.</translation>
    </message>
    <message>
        <source>There is no room to prepare the picture for printing.</source>
        <translation>Δεν υπάρχει χώρος για να ετοιμαστεί η ζωγραφιά για εκτύπωση.</translation>
    </message>
    <message>
        <source>The printer did not accept the picture.</source>
        <translation>Ο εκτυπωτής δεν δέχτηκε τη ζωγραφιά.</translation>
    </message>
    <message>
        <source>Print this picture?</source>
        <translation>Να τυπωθεί αυτή η ζωγραφιά;</translation>
    </message>
    <message>
        <source>This picture has been sent to the printer.</source>
        <translation>Η ζωγραφιά στάλθηκε στον εκτυπωτή.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Η ζωγραφιά δεν μπόρεσε να εκτυπωθεί.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Bright, simple drawing for children</source>
        <translation>Φωτεινή, απλή ζωγραφική για παιδιά</translation>
    </message>
</context>
<context>
    <name>Recipe</name>
    <message>
        <source>the recipe asks for a canvas of %1 × %2 pixels, bigger than the largest screen this program supports (%3 × %4)</source>
        <translation>η καταγραφή ζητά καμβά %1 × %2 εικονοστοιχείων, μεγαλύτερο από τη μεγαλύτερη οθόνη που υποστηρίζει αυτό το πρόγραμμα (%3 × %4)</translation>
    </message>
    <message>
        <source>the recipe asks for a draw size of %1; this program draws sizes from %2 to %3</source>
        <translation>η καταγραφή ζητά μέγεθος %1· αυτό το πρόγραμμα ζωγραφίζει με μεγέθη από %2 έως %3</translation>
    </message>
    <message>
        <source>the recipe is far too long to be a drawing&apos;s</source>
        <translation>η καταγραφή είναι υπερβολικά μεγάλη για να είναι ζωγραφιάς</translation>
    </message>
    <message>
        <source>the recipe is damaged (a picture in it cannot be read)</source>
        <translation>η καταγραφή είναι χαλασμένη (μια εικόνα μέσα της δεν διαβάζεται)</translation>
    </message>
    <message>
        <source>it is not a drawing&apos;s recipe</source>
        <translation>δεν είναι καταγραφή ζωγραφιάς</translation>
    </message>
    <message>
        <source>the recipe is cut short</source>
        <translation>η καταγραφή είναι κομμένη</translation>
    </message>
    <message>
        <source>the recipe was made by a newer version of this program (format %1; this one reads format %2)</source>
        <translation>η καταγραφή φτιάχτηκε από νεότερη έκδοση του προγράμματος (μορφή %1· αυτή διαβάζει τη μορφή %2)</translation>
    </message>
    <message>
        <source>the recipe is of an old format (%1) this version no longer reads</source>
        <translation>η καταγραφή είναι σε παλιά μορφή (%1) που αυτή η έκδοση δεν διαβάζει πια</translation>
    </message>
    <message>
        <source>the recipe is damaged (its heading makes no sense)</source>
        <translation>η καταγραφή είναι χαλασμένη (η κεφαλίδα της δεν βγάζει νόημα)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in the file than it says)</source>
        <translation>η καταγραφή είναι χαλασμένη (το αρχείο έχει περισσότερα απ&apos; όσα λέει)</translation>
    </message>
    <message>
        <source>the recipe is damaged (its checksum does not match)</source>
        <translation>η καταγραφή είναι χαλασμένη (το άθροισμα ελέγχου δεν ταιριάζει)</translation>
    </message>
    <message>
        <source>the recipe is damaged (an event makes no sense)</source>
        <translation>η καταγραφή είναι χαλασμένη (ένα συμβάν δεν βγάζει νόημα)</translation>
    </message>
    <message>
        <source>the recipe is damaged (there is more in it than it says)</source>
        <translation>η καταγραφή είναι χαλασμένη (έχει περισσότερα απ&apos; όσα λέει)</translation>
    </message>
    <message>
        <source>the recipe is damaged (it refers to a picture it does not hold)</source>
        <translation>η καταγραφή είναι χαλασμένη (αναφέρεται σε εικόνα που δεν περιέχει)</translation>
    </message>
    <message>
        <source>its recipe is missing</source>
        <translation>η καταγραφή της λείπει</translation>
    </message>
    <message>
        <source>the recipe is far too big to be a drawing&apos;s</source>
        <translation>η καταγραφή είναι υπερβολικά μεγάλη για να είναι ζωγραφιάς</translation>
    </message>
    <message>
        <source>its recipe is not a plain file</source>
        <translation>η καταγραφή της δεν είναι απλό αρχείο</translation>
    </message>
    <message>
        <source>its recipe belongs to an earlier drawing</source>
        <translation>η καταγραφή της ανήκει σε παλαιότερη ζωγραφιά</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>Save Animation</source>
        <translation>Αποθήκευση κινούμενης εικόνας</translation>
    </message>
    <message>
        <source>Moving picture (*.webp)</source>
        <translation>Κινούμενη εικόνα (*.webp)</translation>
    </message>
    <message>
        <source>This picture cannot be watched again: %1.</source>
        <translation>Αυτή η ζωγραφιά δεν μπορεί να προβληθεί ξανά: %1.</translation>
    </message>
    <message>
        <source>Watch It Again</source>
        <translation>Δες το ξανά</translation>
    </message>
    <message>
        <source>The drawing, drawn again</source>
        <translation>Η ζωγραφιά, ζωγραφισμένη ξανά</translation>
    </message>
    <message>
        <source>How far the drawing has come</source>
        <translation>Πόσο έχει προχωρήσει η ζωγραφιά</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Παύση</translation>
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
        <translation>&amp;Αποθήκευση κινούμενης εικόνας…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>&amp;Again</source>
        <translation>&amp;Ξανά</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Συνέχεια</translation>
    </message>
    <message>
        <source>Drawing %1.webp</source>
        <translation>Ζωγραφιά %1.webp</translation>
    </message>
    <message>
        <source>The moving picture could not be saved: %1.</source>
        <translation>Η κινούμενη εικόνα δεν μπόρεσε να αποθηκευτεί: %1.</translation>
    </message>
    <message>
        <source>Making the moving picture...</source>
        <translation>Φτιάχνω την κινούμενη εικόνα…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>At the speed it was drawn</source>
        <translation>Με την ταχύτητα που ζωγραφίστηκε</translation>
    </message>
    <message numerus="yes">
        <source>%Ln times as fast</source>
        <translation>
            <numerusform>%Ln φορά πιο γρήγορα</numerusform>
            <numerusform>%Ln φορές πιο γρήγορα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>cannot be read: it is a folder, not a settings file; its settings are left out</source>
        <translation>δεν μπορεί να διαβαστεί: είναι φάκελος, όχι αρχείο ρυθμίσεων· οι ρυθμίσεις του παραλείπονται</translation>
    </message>
    <message>
        <source>cannot be read: it is a pipe or a device, not a plain file; its settings are left out</source>
        <translation>δεν μπορεί να διαβαστεί: είναι σωλήνωση ή συσκευή, όχι απλό αρχείο· οι ρυθμίσεις του παραλείπονται</translation>
    </message>
    <message>
        <source>cannot be read: at more than %1 MB it is too big for a settings file; its settings are left out</source>
        <translation>δεν μπορεί να διαβαστεί: με πάνω από %1 MB είναι πολύ μεγάλο για αρχείο ρυθμίσεων· οι ρυθμίσεις του παραλείπονται</translation>
    </message>
    <message>
        <source>cannot be read: it is a link to a file that is not there; its settings are left out</source>
        <translation>δεν μπορεί να διαβαστεί: είναι σύνδεσμος σε αρχείο που δεν υπάρχει· οι ρυθμίσεις του παραλείπονται</translation>
    </message>
    <message>
        <source>cannot be read (%1); its settings are left out</source>
        <translation>δεν μπορεί να διαβαστεί (%1)· οι ρυθμίσεις του παραλείπονται</translation>
    </message>
    <message>
        <source>cannot lock &quot;%1&quot;: there is no such key</source>
        <translation>δεν είναι δυνατό να κλειδωθεί το «%1»: δεν υπάρχει τέτοιο κλειδί</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot; left out</source>
        <translation>το άγνωστο κλειδί «%1» παραλείφθηκε</translation>
    </message>
    <message>
        <source>%1 is set more than once</source>
        <translation>το %1 ορίζεται πάνω από μία φορά</translation>
    </message>
    <message>
        <source>the value is longer than %1 characters</source>
        <translation>η τιμή είναι μεγαλύτερη από %1 χαρακτήρες</translation>
    </message>
    <message>
        <source>%1: %2; left out</source>
        <translation>%1: %2· παραλείφθηκε</translation>
    </message>
    <message numerus="yes">
        <source>and %n more like these</source>
        <translation>
            <numerusform>και %n ακόμη παρόμοιο</numerusform>
            <numerusform>και %n ακόμη παρόμοια</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>το «%1» δεν είναι ένα από τα %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither true nor false</source>
        <translation>το «%1» δεν είναι ούτε true ούτε false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from %2 to %3</source>
        <translation>το «%1» δεν είναι ακέραιος αριθμός από %2 έως %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a full path</source>
        <translation>το «%1» δεν είναι πλήρης διαδρομή</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist</source>
        <translation>ο φάκελος «%1» δεν υπάρχει</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written</source>
        <translation>δεν μπορεί να γίνει εγγραφή στον φάκελο «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a language code such as de or pt_BR</source>
        <translation>το «%1» δεν είναι κωδικός γλώσσας όπως de ή pt_BR</translation>
    </message>
    <message>
        <source>unknown kind of key</source>
        <translation>άγνωστο είδος κλειδιού</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>άγνωστο κλειδί</translation>
    </message>
    <message>
        <source>command line: %1: %2; left out</source>
        <translation>γραμμή εντολών: %1: %2· παραλείφθηκε</translation>
    </message>
    <message>
        <source>There is no setting called &quot;%1&quot;.</source>
        <translation>Δεν υπάρχει ρύθμιση με το όνομα «%1».</translation>
    </message>
    <message>
        <source>Set by your administrator</source>
        <translation>Ορίστηκε από τον διαχειριστή σας</translation>
    </message>
    <message>
        <source>There is no home folder to keep settings in.</source>
        <translation>Δεν υπάρχει προσωπικός φάκελος για να φυλαχτούν οι ρυθμίσεις.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1: it is not a plain settings file. The change holds until the program ends.</source>
        <translation>Οι ρυθμίσεις δεν μπόρεσαν να γραφτούν στο %1: δεν είναι απλό αρχείο ρυθμίσεων. Η αλλαγή ισχύει μέχρι να κλείσει το πρόγραμμα.</translation>
    </message>
    <message>
        <source>The settings could not be written to %1.</source>
        <translation>Οι ρυθμίσεις δεν μπόρεσαν να γραφτούν στο %1.</translation>
    </message>
</context>
<context>
    <name>SoundsToggle</name>
    <message>
        <source>Plays a sound for each tool as it draws</source>
        <extracomment>Tooltip of Help &gt; Sounds.</extracomment>
        <translation>Παίζει έναν ήχο για κάθε εργαλείο καθώς ζωγραφίζει</translation>
    </message>
    <message>
        <source>Not available: the program was installed without its sounds</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Μη διαθέσιμο: το πρόγραμμα εγκαταστάθηκε χωρίς τους ήχους του</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to play on</source>
        <extracomment>Tooltip of Help &gt; Sounds, greyed.</extracomment>
        <translation>Μη διαθέσιμο: δεν υπάρχει συσκευή ήχου για αναπαραγωγή</translation>
    </message>
</context>
<context>
    <name>SpeechToggle</name>
    <message>
        <source>Not available: no speech engine is installed</source>
        <translation>Μη διαθέσιμο: δεν έχει εγκατασταθεί μηχανή ομιλίας</translation>
    </message>
    <message>
        <source>Not available: the speech service did not start</source>
        <translation>Μη διαθέσιμο: η υπηρεσία ομιλίας δεν ξεκίνησε</translation>
    </message>
    <message>
        <source>Not available: there is no sound device to speak with</source>
        <translation>Μη διαθέσιμο: δεν υπάρχει συσκευή ήχου για ομιλία</translation>
    </message>
    <message>
        <source>Says a tool&apos;s name aloud when the pointer rests on it</source>
        <translation>Λέει δυνατά το όνομα ενός εργαλείου όταν ο δείκτης σταματά πάνω του</translation>
    </message>
    <message>
        <source>No voice for %1 is installed: the names are read by the voice there is</source>
        <translation>Δεν έχει εγκατασταθεί φωνή για τη γλώσσα %1: τα ονόματα τα διαβάζει η φωνή που υπάρχει</translation>
    </message>
    <message>
        <source>Not available: the speech service has no voices installed</source>
        <translation>Μη διαθέσιμο: η υπηρεσία ομιλίας δεν έχει εγκατεστημένες φωνές</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Pen</source>
        <translation>Μολύβι</translation>
    </message>
    <message>
        <source>Bubbles</source>
        <translation>Φυσαλίδες</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Τουβλάκια</translation>
    </message>
    <message>
        <source>Thick Lines</source>
        <translation>Χοντρές γραμμές</translation>
    </message>
    <message>
        <source>Thin Lines</source>
        <translation>Λεπτές γραμμές</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Τρίγωνα</translation>
    </message>
    <message>
        <source>Hoops</source>
        <translation>Στεφάνια</translation>
    </message>
    <message>
        <source>Spray</source>
        <translation>Σπρέι</translation>
    </message>
    <message>
        <source>Rainbow Rings</source>
        <translation>Κρίκοι ουράνιου τόξου</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Γόμα</translation>
    </message>
    <message>
        <source>Smiley Stamp</source>
        <translation>Σφραγίδα φατσούλα</translation>
    </message>
    <message>
        <source>Star Stamp</source>
        <translation>Σφραγίδα αστέρι</translation>
    </message>
    <message>
        <source>Heart Stamp</source>
        <translation>Σφραγίδα καρδιά</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Ζωγραφική</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Χρώμα φόντου</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Καθάρισμα</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Άνοιγμα ζωγραφιάς</translation>
    </message>
    <message>
        <source>Picture from Book</source>
        <translation>Ζωγραφιά από το βιβλίο</translation>
    </message>
</context>
</TS>
