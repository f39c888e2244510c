<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Σχεδίαση και εκτύπωση ετικετών</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Κείμενα, γραμμωτοί κώδικες, εικόνες και δεδομένα από κάθε προέλευση</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>για ετικέτες, κάρτες και φακέλους</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Εμφάνιση αυτού του παραθύρου κατά την εκκίνηση</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Προειδοποιήσεις, συγχώνευση και μονάδα μέτρησης</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Σελίδα </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Χρώματα και αποστάσεις του φύλλου</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Χάρακες</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Χρώματα, γραμματοσειρά και προβολή χαράκων</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Περιθώρια</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Χρώμα και εμφάνιση περιθωρίων</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Επιλογή</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Πλαίσιο και γέμισμα επιλογής</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Εκτυπωτής και επιλογές εκτύπωσης</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Περιβάλλον</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Γλώσσα, γραμμή εργαλείων και εργαλειοθήκη</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Οι αλλαγές σε αυτή τη σελίδα ισχύουν για νέες εργασίες και για την τρέχουσα εργασία.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Ορισμένες αλλαγές ισχύουν μετά την επανεκκίνηση του προγράμματος.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Προεπιλογή</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Επαναφορά των προεπιλεγμένων ρυθμίσεων αυτής της σελίδας</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Μικρά εικονίδια</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Μεσαία εικονίδια</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Μεγάλα εικονίδια</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Πολύ μεγάλα εικονίδια</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Τα μεγαλύτερα εικονίδια</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Αυτόματο μέγεθος εικονιδίων</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Κύρια γραμμή εργαλείων</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Αιωρούμενη</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Εργαλειοθήκη</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Εικονίδια εργαλειοθήκης</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Γλώσσα περιβάλλοντος</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Και οι δύο</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Χρώμα άκρης σελίδας</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Χρώμα φόντου</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Χρώμα κενής ετικέτας</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Περίγραμμα</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Μέγεθος σκιάς</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Χώρος γύρω από το φύλλο</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Φόντο οριζόντιου χάρακα</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Υποδιαιρέσεις οριζόντιου χάρακα</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Φόντο κατακόρυφου χάρακα</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Υποδιαιρέσεις κατακόρυφου χάρακα</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Οριζόντιος</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Κατακόρυφος</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Εμφανιζόμενοι χάρακες</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Παρακολούθηση του ποντικιού στους χάρακες</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Χρώμα περιθωρίων</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Εμφάνιση περιθωρίων ως</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Συνεχής γραμμή</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Διακεκομμένη γραμμή</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Διάστικτη γραμμή</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Γραμμή παύλας-τελείας</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Γραμμή παύλας-τελείας-τελείας</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Χρώμα</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Χρώμα περιγράμματος</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Αδιαφάνεια γεμίσματος επιλογής</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Πλαίσιο</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Μετακίνηση του περιεχομένου των στοιχείων κατά τη μεταφορά</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Χρήση του τελευταίου εκτυπωτή κατά την εκκίνηση</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Ενημέρωση της διάταξης φύλλου όταν αλλάζει</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Γραμμή έναρξης</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Στήλη έναρξης</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Επαναφορά της θέσης έναρξης μετά την εκτύπωση</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Μέγιστος αριθμός σελίδων ανά εργασία εκτύπωσης</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Γραμμές σε όλη τη σελίδα</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Σημάδια κατά μήκος των περιθωρίων</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Σύντομα σημάδια</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Σημάδια κοπής</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Ερώτηση πριν από τη διαγραφή</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Εμφάνιση συμβουλών οθόνης</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Ποτέ συγχώνευση</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Πάντα συγχώνευση</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Ερώτηση πριν από τη συγχώνευση</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Κατά το άνοιγμα αρχείου ετικετών</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Άνοιγμα του επεξεργαστή για νέο στοιχείο</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Βοήθεια </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Εφαρμογή</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Υπογράμμιση</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Διακριτή διαγραφή</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Γραμμωτοί κώδικες</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Κείμενα</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Γραφικά</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Πλαίσια σελίδας</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Κείμενα</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Ραβδοκώδικας</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Γραφικό</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>&amp;Εκτύπωση...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Εκτύπωση σε </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Ρύθμιση εκτύπωσης</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Ιδιότητες </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Διάταξη φύλλου...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Προσθήκη &amp;ετικέτας</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Προσθήκη &amp;πλαισίου σελίδας</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Αποθήκευση &amp;ως...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Θέματα βοήθειας</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Έλεγχος για &amp;ενημερώσεις...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>Επικοινωνία με την &amp;υποστήριξη</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Τοποθεσία web</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;Πληροφορίες για το </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Γραμμωτοί κώδικες</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Πλαίσιο σελίδας</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>Α&amp;ντιγραφή</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>Επικό&amp;λληση</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Γραμματοσειρά...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Χρώμα προσκ&amp;ηνίου...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Χρώμα &amp;φόντου...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Μεταφορά &amp;μπροστά</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Μεταφορά στο &amp;βάθος</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>&amp;Ιδιότητες ετικέτας...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Οδηγός δεδομένων...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>&amp;Ανανέωση δεδομένων</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Νέα ετικέτα</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>Διαγραφή ε&amp;τικέτας</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Αντιγραφή ετικέτας ως &amp;εικόνας</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Προσθήκη &amp;γραμμωτού κώδικα</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Προσθήκη κει&amp;μένου</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Προσ&amp;θήκη γραφικού</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Ετικέτα</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Ολόκληρη σελίδα</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>&amp;Πλάτος σελίδας</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Επιλογή όλων</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Αποεπιλογή όλων</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>Α&amp;ντιστροφή επιλογής</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>Άνοι&amp;γμα...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Να διαγραφεί η λίστα πρόσφατων αρχείων;</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>&amp;Στοίχιση</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Στοίχιση</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Οριζόντια</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Κάτω</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Κατακόρυφα</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Ίδιο μέγε&amp;θος</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Ίδιο μέγεθος</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Και τα δύο</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Περιστροφή και κεντράρισμα</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>Π&amp;ροσαρμογή</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Στο αριστερό άκρο</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Στο δεξί άκρο</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Στο πάνω άκρο</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Στο κάτω άκρο</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Αιωρούμενη</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Προεπιλογή</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>Ε&amp;τικέτες</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Ζουμ</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Αποθήκευση &amp;ως...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>Επι&amp;λογές...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Διάταξη φύλλου...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Οδηγός δεδομένων...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Αντιγραφή ετικέτας ως &amp;εικόνας</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Προσθήκη &amp;γραμμωτού κώδικα</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>&amp;Ιδιότητες...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Ε&amp;κκαθάριση λίστας πρόσφατων αρχείων</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Επιλογή ετικέτας</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Επιλογή στοιχείου</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Εκτύπωση...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Ζουμ για προσαρμογή</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Πληκτρολογείται με τον κωδικό</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Προστίθεται αυτόματα</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>Ο κωδικός ITF-14 χρειάζεται 13 ψηφία: το ψηφίο ελέγχου προστίθεται αυτόματα.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Πληκτρολογήστε ένα όνομα χρήστη.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Πληκτρολογήστε έναν τομέα ή ένα όνομα υπολογιστή.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Διαπιστευτήρια διαχειριστή</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Αυτή η ενέργεια απαιτεί δικαιώματα διαχειριστή. Πληκτρολογήστε το όνομα και τον κωδικό πρόσβασης ενός λογαριασμού με δικαιώματα διαχειριστή σε αυτόν τον υπολογιστή.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Τομέας ή υπολογιστής:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Όνομα χρήστη:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Κωδικός πρόσβασης:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Γραμμωτός κώδικας</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Γραμματοσειρά</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Διαφάνεια</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Κωδικοποίηση</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Μέγεθος συμβόλου</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Ομαδοποίηση ψηφίων</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (σύντομη μορφή)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Πάνω</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Απόσταση από την πάνω άκρη</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Πλάτος</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Ύψος</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Επιλέγεται με το ποντίκι</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Το όνομα που εμφανίζεται σε λίστες και μενού</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Χρώματα</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Πλάτος του στοιχείου</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Ύψος του στοιχείου</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Περιστροφή</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Περιστροφή σε μοίρες, δεξιόστροφα</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Ράβδοι προστασίας</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Κωδικοποίηση</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Εισαγωγή πεδίου δεδομένων</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Απόσταση από την αριστερή άκρη</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Εκτύπωση της σύντομης μορφής UPC-E</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Ψηφίο ελέγχου</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Ράβδοι γύρω από το σύμβολο που το προστατεύουν από λανθασμένη ανάγνωση</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Διαβάθμιση &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Απλό χρώμα</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Πρώτο χρώμα</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Δεύτερο χρώμα</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Αδιαφάνεια</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Κόκκινο στοιχείο του χρώματος (0 έως 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Πράσινο στοιχείο του χρώματος (0 έως 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Μπλε στοιχείο του χρώματος (0 έως 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Αδιαφάνεια (0 διαφανές έως 255 αδιαφανές)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Αντιγραφή του πρώτου χρώματος στο δεύτερο</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Αντιγραφή του δεύτερου χρώματος στο πρώτο</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Γωνία</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Χρώμα σημαδιών κοπής</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Χρώματα</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Επιλογή του πρώτου χρώματος</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Επιλογή του δεύτερου χρώματος</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Φωτεινότητα του πρώτου χρώματος</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Φωτεινότητα του δεύτερου χρώματος</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Γάμμα</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Απόχρωση</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Αδιαφάνεια του πρώτου χρώματος</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Αδιαφάνεια του δεύτερου χρώματος</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Κατεύθυνση της διαβάθμισης</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Πληκτρολογήστε το περιεχόμενο του γραμμωτού κώδικα.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Ο πρόσθετος κωδικός πρέπει να έχει 2 ή 5 ψηφία.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Ένας κωδικός EAN-13 χρειάζεται τουλάχιστον 12 ψηφία.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Ένας κωδικός EAN-8 χρειάζεται τουλάχιστον 7 ψηφία.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>Ο κωδικός ITF-14 είναι πολύ σύντομος.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Ένας κωδικός UPC χρειάζεται τουλάχιστον 11 ψηφία.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Ο κωδικός είναι πολύ μεγάλος: έως 255 χαρακτήρες.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Επιτρέπονται μόνο ψηφία στον κωδικό </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Οι κωδικοί Codabar περιέχουν μόνο ψηφία και τους χαρακτήρες - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Ένας κωδικός Codabar πρέπει να αρχίζει και να τελειώνει με A, B, C ή D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Πληκτρολογήστε το κείμενο προς κωδικοποίηση.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Μη έγκυρο περιεχόμενο γραμμωτού κώδικα</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Ανάγνωση της προέλευσης δεδομένων...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Επιλογή</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Προσθήκη γραμμωτού κώδικα</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Προσθήκη κειμένου</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Προσθήκη γραφικού</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Προσθήκη πλαισίου σελίδας</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Ορισμός της πρώτης ετικέτας προς εκτύπωση</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Διάταξη φύλλου</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Ιδιότητες ετικέτας</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Ιδιότητες στοιχείου</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Μεταφορά μπροστά</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Μεταφορά στο βάθος</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Εικόνες (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Εικόνες|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Τα δεδομένα αυτής της ετικέτας θα διαβαστούν ξανά από την προέλευσή τους. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Επιλογή αρχείου δεδομένων</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Επιλογή εικόνας</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Ετικέτες</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Ετικέτες και διάταξη</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Διάταξη φύλλου</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Άνοιγμα με </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Εκτύπωση με </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Θέματα βοήθειας</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Πρώτα βήματα</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Διάταξη φύλλου</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Προσθήκη στοιχείου</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Ιδιότητες στοιχείου</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Ζουμ </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Διάταξη φύλλου</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Περιστροφή</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Έναρξη του οδηγού δεδομένων</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των επαφών.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση της λειτουργικής μονάδας του βιβλίου διευθύνσεων.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Δεν βρέθηκε η βάση δεδομένων διευθύνσεων.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Παρουσιάστηκε άγνωστο σφάλμα.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με την προέλευση δεδομένων.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Το ερώτημα δεν επέστρεψε εγγραφές.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της βάσης δεδομένων διευθύνσεων.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Δεν ήταν δυνατή η εκτέλεση του ερωτήματος.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του πίνακα.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα της προέλευσης δεδομένων.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Το μήνυμα σφάλματος ήταν:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Δεν είναι δυνατή η δημιουργία ή το άνοιγμα του κλειδιού ρυθμίσεων </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Δεν είναι δυνατή η διαγραφή στο </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>κλειδί </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Δεν είναι δυνατό το άνοιγμα του </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>για διαγραφή τιμής.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>τιμή </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Δεν είναι δυνατή η εγγραφή σε </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Η τιμή ήταν: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Τα στοιχεία τύπου αρχείου πρέπει να δίνονται ανά τρία: ρήμα, κείμενο και γραμμή εντολών.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Η κλάση τύπου αρχείου δεν υπάρχει.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Αναγνωριστικό</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Όνομα</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Επώνυμο</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Μεσαίο όνομα</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Ονοματεπώνυμο</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Ψευδώνυμο</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Επίθημα</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Εταιρεία</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Τμήμα</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Γενέθλια</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Οδός</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Πόλη</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Νομός ή περιφέρεια</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Ταχυδρομικός κώδικας</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Χώρα</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>Ηλεκτρονικό ταχυδρομείο</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Θέση εργασίας</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Τηλέφωνο εργασίας</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Τηλέφωνο οικίας</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Κινητό τηλέφωνο</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Φαξ</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Ιστοσελίδα</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Επέτειος</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Σημειώσεις</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Γραφείο</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Προϊστάμενος</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Βοηθός</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Σύζυγος</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Αρχεία ετικετών (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Αρχεία ετικετών|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Ετικέτες και διάταξη (*.lpa)|*.lpa|Ετικέτες (*.lpe)|*.lpe|Διάταξη φύλλου (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Ετικέτες και διάταξη|*.lpa|Ετικέτες|*.lpe|Διάταξη φύλλου|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Ετικέτες</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Ορισμένα στοιχεία είναι κρυφά</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Οι θέσεις είναι κλειδωμένες</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Επιλογή στοιχείου</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Απαλοιφή επιλογής</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Επιλογή πλαισίου σελίδας</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Επιλογή ετικέτας</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Μετακίνηση ή αλλαγή μεγέθους</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Μετακίνηση ή αλλαγή μεγέθους πλαισίου σελίδας</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Η εκτύπωση ακυρώθηκε.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Εκτύπωση σελίδας</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Φύλλο</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Ολόκληρη σελίδα</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Πλάτος σελίδας</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Ιδιότητες ετικέτας</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Διαγραφή ετικέτας</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Δεν ήταν δυνατή η εκτύπωση της εργασίας.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Αριθμός σφάλματος: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Δεν ήταν δυνατή η εφαρμογή των ρυθμίσεων εκτύπωσης.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Χωρίς τίτλο</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Οι προελεύσεις δεδομένων έχουν πάρα πολλές εγγραφές για να αναιρεθεί αυτό το βήμα: το ιστορικό αναίρεσης ξεκινά ξανά από εδώ.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Η εργασία ετικετών άλλαξε. Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Άνοιγμα αρχείου ετικετών</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Να διατηρηθούν οι ομάδες ετικετών και τα πλαίσια σελίδας αυτής της εργασίας και να προστεθούν αυτά του αρχείου; Με «Όχι» αντικαθίστανται από αυτά του αρχείου.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου. Δεν είναι αρχείο ετικετών ή είναι κατεστραμμένο.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Αποθήκευση αρχείου ετικετών</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Υπάρχει ήδη αρχείο με αυτό το όνομα. Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Ετικέτες </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Ομάδες: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Αυτή η προέλευση δεδομένων δεν μπορεί να ανανεωθεί από εδώ. Θέλετε να ανοίξετε τις ιδιότητες ετικέτας;</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Η προέλευση δεδομένων δεν έχει εγγραφές.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Ανανέωση δεδομένων</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Δεν ήταν δυνατή η ανανέωση των δεδομένων.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Θέλετε να γίνει εκτύπωση παρ' όλα αυτά;</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Οι ετικέτες διατηρούν τις προηγούμενες εγγραφές τους.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Προσθήκη γραμμωτού κώδικα</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Προσθήκη κειμένου</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Προσθήκη γραφικού</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Προσθήκη πλαισίου σελίδας</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Το νέο στοιχείο είναι κρυφό. Χρησιμοποιήστε το μενού «Προβολή» για να εμφανίσετε τα κρυφά στοιχεία.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Χρώμα προσκηνίου</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Οδηγός δεδομένων</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Μονάδα μέτρησης</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Εκατοστά</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Ίντσες</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Μέγεθος χαρτιού</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Μέγεθος ετικέτας</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Αριθμός ομάδων ετικετών</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Ετικέτες σε αυτή τη σελίδα</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Πίσω</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Επόμενο &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Βιβλία εργασίας Excel (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Βιβλία εργασίας Excel|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Βιβλία εργασίας Excel 97-2003|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Βιβλία εργασίας Excel 97-2003 (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Βάσεις δεδομένων Access (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Βάσεις δεδομένων Access|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Βάσεις δεδομένων Access 97-2003 (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Βάσεις δεδομένων Access 97-2003|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Αρχεία κειμένου (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Αρχεία κειμένου|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>Αρχεία dBase (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>Αρχεία dBase|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Αρχεία Lotus 1-2-3 WK4 (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Αρχεία Lotus 1-2-3 WK4|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Αρχεία Lotus 1-2-3 WK3 (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Αρχεία Lotus 1-2-3 WK3|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Αρχεία Lotus 1-2-3 WK1 (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Αρχεία Lotus 1-2-3 WK1|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Επιλέξτε μία από τις επιλογές.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Πληκτρολογήστε το όνομα της βάσης δεδομένων.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση των δεδομένων.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Επιλέξτε ένα πρόγραμμα οδήγησης.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Επιλέξτε ένα αρχείο.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Επιλέξτε την έκδοση του αρχείου Excel.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Επιλέξτε την έκδοση του αρχείου Access.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Επιλέξτε την έκδοση του αρχείου dBase.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Επιλέξτε την έκδοση του αρχείου Lotus.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Επιλέξτε ένα πεδίο για τη συνθήκη.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Επιλέξτε έναν τελεστή για τη συνθήκη.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Δεν ήταν δυνατή η εφαρμογή του φίλτρου.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Επιλέξτε αν η πρώτη γραμμή περιέχει τα ονόματα των στηλών.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Πληκτρολογήστε έναν αριθμό θύρας από 1 έως 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Δεν ήταν δυνατή η εκτέλεση του ερωτήματος:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Επιλέξτε τουλάχιστον μία εγγραφή.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της σύνδεσης δεδομένων.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Πληκτρολογήστε τον χαρακτήρα διαχωρισμού.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Επιλέξτε τον διαχωριστή.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Πληκτρολογήστε το όνομα του διακομιστή.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Επιλέξτε το πεδίο ταξινόμησης.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Επιλέξτε αύξουσα ή φθίνουσα σειρά.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Δεν ήταν δυνατή η ταξινόμηση των εγγραφών.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Επιλέξτε έναν πίνακα ή μια προβολή.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Επιλέξτε ένα φύλλο ή μια καθορισμένη περιοχή.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του πίνακα.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του φύλλου ή της περιοχής.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Επιλέξτε έναν πίνακα ή ένα ερώτημα.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Οδηγός δεδομένων</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Άγνωστο σφάλμα.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του οδηγού δεδομένων:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της λίστας βημάτων του· η εγκατάσταση ίσως έχει καταστραφεί.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Κλείστε τον οδηγό και επιδιορθώστε την εγκατάσταση.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(κενό)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(κωδικός σφάλματος)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(ορισμένο από τον χρήστη)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(αντικείμενο)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(αντικείμενο)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(δυαδικά δεδομένα)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(παραλλαγή)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(πίνακας τιμών)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Διακομιστής βάσεων δεδομένων</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Βάσεις δεδομένων MySQL, Oracle ή SQL Server σε διακομιστή</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Βιβλίο διευθύνσεων</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Επαφές από πρόγραμμα ηλεκτρονικού ταχυδρομείου ή βιβλίο διευθύνσεων</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Τι είδους δεδομένα θέλετε να χρησιμοποιήσετε;</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>Μια βάση δεδομένων MySQL ή MariaDB</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Μια βάση δεδομένων Oracle</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Μια βάση δεδομένων Microsoft SQL Server</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Ποιος διακομιστής βάσεων δεδομένων περιέχει τα δεδομένα;</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Βιβλίο διευθύνσεων</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Οι επαφές του βιβλίου διευθύνσεων του συστήματος</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Οι επαφές του Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Η λίστα αλληλογραφίας Mailvane</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Ποιο βιβλίο διευθύνσεων περιέχει τις επαφές;</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Ένα βιβλίο εργασίας Excel</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Μια βάση δεδομένων Access</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Αρχείο κειμένου</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Ένα αρχείο κειμένου με τιμές χωρισμένες με διαχωριστικό (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Ένας πίνακας dBase</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Ένα υπολογιστικό φύλλο Lotus 1-2-3</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Τι είδους αρχείο περιέχει τα δεδομένα;</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Πληκτρολογήστε το όνομα της βάσης δεδομένων:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Βάση δεδομένων</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Και οι δύο εκδόσεις συνδέονται μέσω του ίδιου προγράμματος οδήγησης MySQL και MariaDB. Επιλέξτε αυτή που κρατά η σύνδεση δεδομένων:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>Πρόγραμμα οδήγησης MySQL ODBC 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>Πρόγραμμα οδήγησης MySQL ODBC 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Ποιο πρόγραμμα οδήγησης συνδέεται με τον διακομιστή;</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Επιλέξτε το αρχείο με την «Αναζήτηση»:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Αναζήτηση...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Πού βρίσκεται το αρχείο;</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Επιλέξτε την έκδοση του αρχείου:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97 έως 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97 έως 2003</translation>
    </message>
    <message id="110417">
        <source>dBase V</source>
        <translation>dBase V</translation>
    </message>
    <message id="110418">
        <source>Lotus 1-2-3 WK4</source>
        <translation>Lotus 1-2-3 WK4</translation>
    </message>
    <message id="110419">
        <source>Which version made the file?</source>
        <translation>Ποια έκδοση δημιούργησε το αρχείο;</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Εκτύπωση μόνο των εγγραφών που πληρούν αυτές τις συνθήκες:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Πεδίο</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Συνθήκη</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Φίλτρο</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>ισούται με</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>περιέχει</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>είναι μεγαλύτερο από</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>είναι μικρότερο από</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>δεν ισούται με</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Περιέχει η πρώτη γραμμή τα ονόματα των στηλών;</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Η πρώτη γραμμή περιέχει τα ονόματα των στηλών</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Η πρώτη γραμμή περιέχει δεδομένα</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Ονόματα στηλών</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Πληκτρολογήστε τον κωδικό πρόσβασης της λίστας αλληλογραφίας:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Πληκτρολογήστε τον κωδικό πρόσβασης, αν η προέλευση δεδομένων έχει:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Πληκτρολογήστε τον αριθμό θύρας του διακομιστή:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Πληκτρολογήστε το ερώτημα (SQL) που επιλέγει τις εγγραφές:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Ερώτημα</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Επιλέξτε τις εγγραφές προς εκτύπωση:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Εγγραφές</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>στο βιβλίο εργασίας Excel</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>στη βάση δεδομένων Access</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>στο αρχείο κειμένου</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>στο αρχείο dBase</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>στο αρχείο Lotus 1-2-3</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>στη βάση δεδομένων MySQL</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>στη βάση δεδομένων Oracle</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>στη βάση δεδομένων SQL Server</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>στο βιβλίο διευθύνσεων</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>στη λίστα Mailvane</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>στις επαφές του Outlook</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Η σύνδεση δεδομένων είναι έτοιμη.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Βρέθηκε μία εγγραφή</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Βρέθηκαν |1 εγγραφές</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Πατήστε OK για να κλείσετε τον οδηγό.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Μπορείτε τώρα να προσθέσετε πεδία δεδομένων στα κείμενα και στους γραμμωτούς κώδικες της ετικέτας.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Για να αλλάξετε αργότερα την προέλευση δεδομένων, χρησιμοποιήστε τις ιδιότητες ετικέτας.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Οι ετικέτες εκτυπώνονται για κάθε εγγραφή.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Χρησιμοποιήστε το φίλτρο εγγραφών για να εκτυπώσετε μόνο ορισμένες εγγραφές.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Ο οδηγός δεδομένων ολοκληρώθηκε.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Σύνοψη</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Ποιος χαρακτήρας χωρίζει τις τιμές;</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Στηλοθέτης</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Ερωτηματικό</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Κόμμα</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Διάστημα</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Άλλο:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Διαχωριστής</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Πληκτρολογήστε το όνομα ή τη διεύθυνση του διακομιστή:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Διακομιστής</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Ταξινόμηση των εγγραφών:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Ταξινόμηση των εγγραφών με βάση αυτό το πεδίο</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Ταξινόμηση κατά</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Αύξουσα</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Φθίνουσα</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Ταξινόμηση</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Επιλέξτε τον πίνακα:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Επιλέξτε το φύλλο:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Δεδομένα</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Θέλετε να διαβάσετε έναν πίνακα ή να εκτελέσετε ένα ερώτημα;</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Θέλετε να διαβάσετε ένα φύλλο ή να εκτελέσετε ένα ερώτημα;</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Ανάγνωση φύλλου</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Ανάγνωση πίνακα</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Εκτέλεση ερωτήματος (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Πίνακας ή ερώτημα</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Πληκτρολογήστε το όνομα χρήστη και τον κωδικό πρόσβασης για την προέλευση δεδομένων:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>Όνομα &amp;χρήστη:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Κωδικός πρόσβασης</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Όνομα χρήστη και κωδικός πρόσβασης</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Ο πίνακας βημάτων του οδηγού δεδομένων αναφέρει ένα άγνωστο βήμα.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της λίστας πινάκων.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 εγγραφή</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 εγγραφές</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Οι εγγραφές της ετικέτας θα αντικατασταθούν από τα νέα δεδομένα. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Εικόνα</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Διαγράμμιση</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Σχήμα</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Μέγεθος</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Ζουμ με διατήρηση αναλογιών</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Τέντωμα</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Πώς η εικόνα γεμίζει το πλαίσιό της</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Χαμηλή ποιότητα</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Υψηλή ποιότητα</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Διγραμμική</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Δικυβική</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Πλησιέστερος γείτονας</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Διγραμμική υψηλής ποιότητας</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Δικυβική υψηλής ποιότητας</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Πώς αλλάζει η κλίμακα της εικόνας</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Περίγραμμα</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Διαγράμμιση</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Οριζόντιες γραμμές</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Κατακόρυφες γραμμές</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Διαγώνιος προς τα εμπρός</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Διαγώνιος προς τα πίσω</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Σταυρός</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Διαγώνιος σταυρός</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 τοις εκατό</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 τοις εκατό</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 τοις εκατό</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 τοις εκατό</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 τοις εκατό</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 τοις εκατό</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 τοις εκατό</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 τοις εκατό</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 τοις εκατό</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 τοις εκατό</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 τοις εκατό</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 τοις εκατό</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Ανοιχτή καθοδική διαγώνιος</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Ανοιχτή ανοδική διαγώνιος</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Σκούρα καθοδική διαγώνιος</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Σκούρα ανοδική διαγώνιος</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Πλατιά καθοδική διαγώνιος</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Πλατιά ανοδική διαγώνιος</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Ανοιχτή κατακόρυφη</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Ανοιχτή οριζόντια</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Στενή κατακόρυφη</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Στενή οριζόντια</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Σκούρα κατακόρυφη</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Σκούρα οριζόντια</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Διακεκομμένη καθοδική διαγώνιος</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Διακεκομμένη ανοδική διαγώνιος</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Διακεκομμένη οριζόντια</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Διακεκομμένη κατακόρυφη</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Μικρό κομφετί</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Μεγάλο κομφετί</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Ζιγκ ζαγκ</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Κύμα</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Διαγώνιο τούβλο</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Οριζόντιο τούβλο</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Ύφανση</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Καρό</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Χλοοτάπητας</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Διάστικτο πλέγμα</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Διάστικτοι ρόμβοι</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Κεραμίδια</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Καφασωτό</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Σφαίρα</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Μικρό πλέγμα</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Μικρή σκακιέρα</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Μεγάλη σκακιέρα</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Ρόμβοι με περίγραμμα</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Συμπαγείς ρόμβοι</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Στρογγυλεμένο ορθογώνιο</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Στρογγύλεμα γωνιών</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Αρχή</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Τέλος</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Παύλες</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Άκρα παυλών</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Κατεύθυνση</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Επίπεδο</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Στρογγυλό</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Τριγωνικό</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Τετράγωνη άγκυρα</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Στρογγυλή άγκυρα</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Ρομβοειδής άγκυρα</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Βέλος</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Συνεχής</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Παύλα</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Τελεία</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Παύλα τελεία</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Παύλα τελεία τελεία</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Επίπεδα</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Στρογγυλά</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Τριγωνικά</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Επιλέξτε ένα μοτίβο διαγράμμισης.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Επιλέξτε ένα στυλ γραμμής σε κάθε λίστα.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Δεν ήταν δυνατή η εφαρμογή των αλλαγών.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Γραφικό</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Εγγραφές</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Αντίγραφα</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Διακομιστής</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Βάση δεδομένων</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Πίνακας</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>Η πρώτη γραμμή περιέχει τα ονόματα των στηλών</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Ανανέωση των δεδομένων στο άνοιγμα, την εκτύπωση και την εξαγωγή</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Συρραφή των αντιγράφων</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Αναζήτηση...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>Πί&amp;νακες...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Ταξινόμηση</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Διάστημα</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Στηλοθέτης</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Δεν απομένει εγγραφή για εκτύπωση: καμία εγγραφή δεν πληροί το φίλτρο ή καμία από αυτές δεν είναι επιλεγμένη.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Η ετικέτα είναι συνδεδεμένη με προέλευση δεδομένων. Θέλετε να καταργήσετε τη σύνδεση;</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Το φίλτρο εγγραφών έχει σφάλμα. Διορθώστε το.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Δεν φορτώθηκαν εγγραφές από την προέλευση δεδομένων.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Βιβλίο εργασίας Excel</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Βάση δεδομένων Access</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Αρχείο κειμένου</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>Πίνακας dBase ή FoxPro</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Φύλλο εργασίας Lotus 1-2-3</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>Διακομιστής MySQL</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Διακομιστής Oracle</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Επαφές Outlook</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Λίστα Mailvane</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Αυτή η ετικέτα δεν έχει προέλευση δεδομένων.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Επιλέξτε έναν τύπο προέλευσης ή χρησιμοποιήστε τον οδηγό δεδομένων.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Με μια προέλευση δεδομένων κάθε ετικέτα εκτυπώνει τις τιμές μιας εγγραφής.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Εγγραφές προς εκτύπωση: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Φύλλα...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Φύλλο</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>Πί&amp;νακες...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Διαχωριστής</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Χρήστης</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>Πί&amp;νακες...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Αυτή η προέλευση δεν χρειάζεται ρυθμίσεις.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Στηλοθέτης</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Σελίδα...</translation>
    </message>
    <message id="110656">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="110657">
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message id="110658">
        <source>All elements are shown</source>
        <translation>Εμφανίζονται όλα τα στοιχεία</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Οι θέσεις δεν είναι κλειδωμένες</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Φόρτωση εικόνας από αρχείο</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Σάρωση εικόνας</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Κατάργηση της εικόνας</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Το φίλτρο έχει σφάλμα</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Μέγεθος χαρτιού</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Χαρτί</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Αυτό το είδος προέλευσης δεδομένων δεν μπορεί να διαβαστεί σε αυτό το σύστημα.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 ίντσες)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter small (8,5 x 11 ίντσες)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 ίντσες)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 ίντσες)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 ίντσες)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 ίντσες)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 ίντσες)</translation>
    </message>
    <message id="110674">
        <source>A3 (297 x 420 mm)</source>
        <translation>A3 (297 x 420 mm)</translation>
    </message>
    <message id="110675">
        <source>A4 (210 x 297 mm)</source>
        <translation>A4 (210 x 297 mm)</translation>
    </message>
    <message id="110676">
        <source>A4 small (210 x 297 mm)</source>
        <translation>A4 small (210 x 297 mm)</translation>
    </message>
    <message id="110677">
        <source>A5 (148 x 210 mm)</source>
        <translation>A5 (148 x 210 mm)</translation>
    </message>
    <message id="110678">
        <source>B4 (250 x 354 mm)</source>
        <translation>B4 (250 x 354 mm)</translation>
    </message>
    <message id="110679">
        <source>B5 (182 x 257 mm)</source>
        <translation>B5 (182 x 257 mm)</translation>
    </message>
    <message id="110680">
        <source>Folio (8.5 x 13 in)</source>
        <translation>Folio (8,5 x 13 ίντσες)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 ίντσες</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 ίντσες</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 ίντσες)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Φάκελος #9 (3,875 x 8,875 ίντσες)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Φάκελος #10 (4,125 x 9,5 ίντσες)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Φάκελος #11 (4,5 x 10,375 ίντσες)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Φάκελος #12 (4,75 x 11 ίντσες)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Φάκελος #14 (5 x 11,5 ίντσες)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>Φύλλο μεγέθους C (17 x 22 ίντσες)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>Φύλλο μεγέθους D (22 x 34 ίντσες)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>Φύλλο μεγέθους E (34 x 44 ίντσες)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Φάκελος DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Φάκελος C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Φάκελος C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Φάκελος C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Φάκελος C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Φάκελος C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Φάκελος B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Φάκελος B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Φάκελος B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Φάκελος Italy (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Φάκελος Monarch (3,875 x 7,5 ίντσες)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Φάκελος 6 3/4 (3,625 x 6,5 ίντσες)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Συνεχές χαρτί US standard (14,875 x 11 ίντσες)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Συνεχές χαρτί German standard (8,5 x 12 ίντσες)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Συνεχές χαρτί German legal (8,5 x 13 ίντσες)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Μέγεθος ορισμένο από τον χρήστη</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Ετικέτες στο φύλλο</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Στήλες</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Γραμμές</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Συνεχές χαρτί</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Ορθογώνιο</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Στρογγυλεμένο ορθογώνιο</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Έλλειψη</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Δεν είναι δυνατή η εμφάνιση της διάταξης: ελέγξτε τα μεγέθη.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Προεπισκόπηση της διάταξης φύλλου</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Αναζήτηση</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Περιθώρια και κενά</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Αριστερό περιθώριο</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Δεξί περιθώριο</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Πάνω περιθώριο</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Κάτω περιθώριο</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Οριζόντιο κενό</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Κατακόρυφο κενό</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Ανοχή</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Απόσταση ανάμεσα στην αριστερή άκρη του χαρτιού και την πρώτη στήλη</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Απόσταση ανάμεσα στη δεξιά άκρη του χαρτιού και την τελευταία στήλη</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Απόσταση ανάμεσα στην πάνω άκρη του χαρτιού και την πρώτη γραμμή</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Απόσταση ανάμεσα στην κάτω άκρη του χαρτιού και την τελευταία γραμμή</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Απόσταση ανάμεσα σε δύο στήλες</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Απόσταση ανάμεσα σε δύο γραμμές</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Πόσο μπορεί μια ετικέτα να ξεπερνά τις άκρες της (0 έως 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Η εικόνα εμφανίζεται μόνο στην οθόνη, πίσω από τις ετικέτες· δεν εκτυπώνεται.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Διαφάνεια</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Στοιχεία διάταξης</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Όταν αλλάζει η διάταξη</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Διατήρηση των στοιχείων ως έχουν</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Αλλαγή κλίμακας των στοιχείων μαζί με τις ετικέτες</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Αλλαγή κλίμακας και των μεγεθών γραμματοσειράς</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Αλλαγή κλίμακας και των πλαισίων σελίδας</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Πλάτος του χαρτιού</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Ύψος του χαρτιού</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Δεν ήταν δυνατή η εφαρμογή της διάταξης φύλλου.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Καμία ετικέτα δεν χωράει στο χαρτί.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Πρώτη σελίδα</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Πρώτη</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Προηγούμενη σελίδα</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Προηγούμενη</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Επόμενη σελίδα</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Επόμενη</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Τελευταία σελίδα</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Τελευταία</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Φύλλο</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Σελίδες</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Υπογράμμιση</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Διακριτή διαγραφή</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Οριζόντια στοίχιση</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Κατακόρυφη στοίχιση</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Στο κέντρο</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Στη μέση</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Αναδίπλωση γραμμών</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Χρώμα</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Σελίδες που εμφανίζουν το πλαίσιο</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Όλες οι σελίδες</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Μονές σελίδες</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Ζυγές σελίδες</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Μόνο η πρώτη σελίδα</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Μόνο η τελευταία σελίδα</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Χωρίς εκτύπωση στην πρώτη σελίδα</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Χωρίς εκτύπωση στην τελευταία σελίδα</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Αν το πλαίσιο τυπώνεται μπροστά ή πίσω από τις ετικέτες</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Πάνω από τις ετικέτες</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Κάτω από τις ετικέτες</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Επιλέξτε τις σελίδες που εμφανίζουν το πλαίσιο.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Επιλέξτε την οριζόντια στοίχιση.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Επιλέξτε την κατακόρυφη στοίχιση.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, Έντονα</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, Πλάγια</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, Διακριτή διαγραφή</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, Υπογράμμιση</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Πλαίσιο σελίδας</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Κατάλογος</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Εκτελείται αναζήτηση. Θέλετε να τη διακόψετε;</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Πληκτρολογήστε το κείμενο αναζήτησης.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Προσανατολισμός</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Περίγραμμα</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Περίγραμμα με γεμάτα γράμματα</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Μόνο περίγραμμα, με κούφια γράμματα</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Ευθύ κείμενο</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Περιστροφή του κειμένου σε μοίρες</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Κείμενο σε κύκλο</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Γωνία έναρξης</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Αντιστροφή</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Τμήμα του κύκλου</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Περίγραμμα</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Μάρκα</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Διάταξη φύλλου</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση της εικόνας.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Τα δεδομένα δεν είναι εικόνα σε μορφή που μπορεί να διαβάσει αυτό το πρόγραμμα.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>Γρα&amp;φικά</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Εκτύπωση του πλαισίου</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Εκτύπωση σε</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Δεν είναι δυνατή η εκκίνηση της μηχανής ετικετών. Εγκαταστήστε ξανά το πρόγραμμα.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>Έξο&amp;δος</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Επίπεδο διόρθωσης σφαλμάτων</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Διόρθωση σφαλμάτων</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Να μη γίνει ξανά ερώτηση</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Θέλετε να οριστεί η ποσότητα ώστε να γεμίσει ολόκληρο το φύλλο;</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Ένας κωδικός POSTNET έχει 5, 9 ή 11 ψηφία.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Γραμμωτός κώδικας και κείμενο</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Μόνο γραμμωτός κώδικας</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Πλήρες ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Ένας κωδικός PLANET έχει 11 ή 13 ψηφία.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Ο Code 11 περιέχει μόνο ψηφία και το σύμβολο πλην.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(κανένα)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Πεδίο ποσότητας</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Ποσότητα</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Πεδία...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Επιλέξτε το πεδίο ποσότητας ή «(κανένα)».</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Ποιο πεδίο περιέχει τον αριθμό των ετικετών προς εκτύπωση για κάθε εγγραφή;</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Περισσότερες</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Λιγότερες</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Σειρά εκτύπωσης</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Ανά στήλη</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Ανά γραμμή</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Προσαρμογή κειμένου</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Συρρίκνωση για προσαρμογή</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των δεδομένων.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Πρόχειρο</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Δεδομένα που αντιγράφηκαν στο Πρόχειρο</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Ένα υπολογιστικό φύλλο, μια βάση δεδομένων ή ένα αρχείο κειμένου, ή το πρόχειρο</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Στοίχιση</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Πάνω στο κέντρο</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Στη μέση αριστερά</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Στο κέντρο</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Στη μέση δεξιά</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Κάτω στο κέντρο</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Πού βρίσκεται η εικόνα μέσα στο πλαίσιό της</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Επιλέξτε πώς θα προσαρμοστεί το μέγεθος της εικόνας.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Επιλέξτε τη στοίχιση της εικόνας.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Εξαγωγή &amp;γραμμωτού κώδικα ως εικόνας...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Επιλέξτε έναν γραμμωτό κώδικα από τη λίστα.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>Άνοιγμα &amp;του φακέλου μετά την εξαγωγή</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Επιλέξτε μια ποιότητα.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Εξαγωγή ετικετών ως &amp;εικόνων...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>Ε&amp;ξαγωγή</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Εξαγωγή γραμμωτού κώδικα</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Εξαγωγή ετικετών</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Επιλέξτε τις ετικέτες προς εξαγωγή.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Αρχείο εξαγωγής</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της βάσης δεδομένων των εγγραφών που εξήχθησαν.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή όλων των εγγραφών που εξήχθησαν στη βάση δεδομένων.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Να μην εμφανιστεί ξανά αυτό το μήνυμα</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>Και</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Ή</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Έλεγχος του συνδυασμού των αναγνωριστικών εφαρμογής</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Η μηχανή γραμμωτών κωδίκων απέρριψε το περιεχόμενο</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Επιλογή εικόνας από την έτοιμη συλλογή</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Έτοιμη συλλογή εικόνων</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Γραμμωτός κώδικας</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Πεδίο</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Μετρητής</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Αναφορά</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Εισαγωγή πεδίου δεδομένων</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Εισαγωγή μετρητή</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Εισαγωγή αναφοράς</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Εμφάνιση του κειμένου όπως θα εκτυπωθεί</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Αυτή η ετικέτα δεν έχει προέλευση δεδομένων. Θέλετε να ξεκινήσει ο οδηγός δεδομένων;</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Μετρητής</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Δεκαδικό (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Βάση 36, κεφαλαία (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Βάση 36, πεζά (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Γράμματα, κεφαλαία (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Γράμματα, πεζά (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Δεκαεξαδικό (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Αναφορά</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Αρχή</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Βήμα</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Ψηφία</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Συνέχιση μέτρησης μετά την εκτύπωση</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Πεδίο</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Μορφή</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Πεδίο δεδομένων</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Μετρητής</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Αναφορά</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Επεξεργασία του πεδίου</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Επεξεργασία του μετρητή</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Επεξεργασία της αναφοράς</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Εμφάνιση αυτού του παραθύρου κατά την εισαγωγή</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Επιλέξτε μια αναφορά.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Επιλέξτε ένα πεδίο.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Το βήμα δεν πρέπει να είναι 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Ο αριθμός των ψηφίων πρέπει να είναι από 1 έως 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Επιλέξτε τον τύπο του μετρητή.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Εκκίνηση...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Ανάγνωση ρυθμίσεων...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Φόρτωση ρυθμίσεων εκτυπωτή...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Φόρτωση επιλογών...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Φόρτωση γραμμών εργαλείων...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Ανάγνωση της λίστας γραμματοσειρών...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Δημιουργία νέας εργασίας...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Εφαρμογή της γλώσσας περιβάλλοντος...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Σχετικά με αυτόν τον γραμμωτό κώδικα</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Περισσότερα για αυτόν τον γραμμωτό κώδικα</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: ο 13ψήφιος κωδικός είδους που χρησιμοποιείται στο λιανεμπόριο παγκοσμίως. Πληκτρολογήστε 12 ψηφία· το ψηφίο ελέγχου προστίθεται.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: ο σύντομος κωδικός είδους για μικρές συσκευασίες. Πληκτρολογήστε 7 ψηφία· το ψηφίο ελέγχου προστίθεται.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 με την αρχή FNC1 που επισημαίνει δεδομένα GS1.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: ο 14ψήφιος κωδικός μονάδων αποστολής. Πληκτρολογήστε 13 ψηφία όταν το ψηφίο ελέγχου προστίθεται αυτόματα, και τα 14 όταν πληκτρολογείται με τον κωδικό.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: ο 12ψήφιος κωδικός προϊόντος της Βόρειας Αμερικής· ο UPC-E είναι η σύντομη μορφή του. Πληκτρολογήστε 11 ψηφία· το ψηφίο ελέγχου προστίθεται.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: ψηφία, κεφαλαία γράμματα και μερικά σύμβολα, ή κάθε χαρακτήρας ASCII με το Πλήρες ASCII· ευρέως διαδεδομένος στη βιομηχανία.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: μόνο ψηφία, ανά ζεύγη.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: ψηφία και μερικά σύμβολα, ανάμεσα σε χαρακτήρες αρχής και τέλους A έως D· χρησιμοποιείται σε βιβλιοθήκες και τράπεζες αίματος.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: ένας τετράγωνος δισδιάστατος κωδικός για πολλά δεδομένα σε λίγο χώρο.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: ένας δισδιάστατος κωδικός που διαβάζεται από κινητά· περιέχει κείμενο, διευθύνσεις και συνδέσμους.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: ο παλαιότερος ταχυδρομικός κωδικός των Ηνωμένων Πολιτειών για κωδικούς ZIP.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: μόνο ψηφία· ένας παλαιότερος βιομηχανικός κωδικός.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: μια πυκνότερη εκδοχή του Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: ψηφία και το σύμβολο πλην· χρησιμοποιείται σε εξοπλισμό τηλεπικοινωνιών.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: ο ταχυδρομικός κωδικός των Ηνωμένων Πολιτειών για την παρακολούθηση αποστολών.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: όλοι οι χαρακτήρες ASCII σε έναν συμπαγή κωδικό.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 με αναγνωριστικά εφαρμογής GS1, όπως το (01) για τον κωδικό είδους.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Το περιεχόμενο είναι έγκυρο.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Επιτρέπονται μόνο ψηφία, κεφαλαία γράμματα, το διάστημα και - . $ / + %· για άλλους χαρακτήρες επιλέξτε Πλήρες ASCII.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Θέλετε να διατηρήσετε τον γραμμωτό κώδικα ως έχει;</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Έγκυρο</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Λάθος μήκος</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Μη επιτρεπόμενος χαρακτήρας</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Λείπει χαρακτήρας αρχής ή τέλους</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Απορρίφθηκε</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Χωρίς περιεχόμενο</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Άγνωστος τύπος γραμμωτού κώδικα</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Λάθος πρόσθετος κωδικός</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Πεδίο</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Φόρτωση</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Σάρωση</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Κατάργηση</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Τύπος χαρτιού</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Περιήγηση ανά φάκελο</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Αναζητήστε μια διάταξη με μέρος του ονόματός της, όπως 3 x 8 ή 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Εξαγωγή &amp;σελίδων...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Εξαγωγή σελίδων</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Επιλέξτε τις σελίδες προς εξαγωγή.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>Όλες &amp;οι σελίδες</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>Τρέχουσα &amp;σελίδα</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>Σ&amp;ελίδες:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Πληκτρολογήστε έναν αριθμό σελίδας ή ένα εύρος, για παράδειγμα 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Επιλέξτε τις σελίδες προς εξαγωγή.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Το εύρος σελίδων δεν είναι έγκυρο.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Μορφή</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Ποιότητα</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Επιλέξτε μια μορφή αρχείου.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Νέες ετικέτες</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Έναρξη νέας εργασίας ετικετών</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Επιλογή διάταξης φύλλου</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Πρόσφατα αρχεία</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Παραδείγματα</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Αρχεία παραδειγμάτων</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Περισσότερα παραδείγματα...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Άνοιγμα αρχείων</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Αποθήκευση ως προεπιλεγμένο &amp;πρότυπο</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Δεδομένα</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>Το μέγεθος της ετικέτας θα γίνει |1. Θέλετε να συνεχίσετε;</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Προσθήκη στην τρέχουσα περιστροφή</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Ορισμός της περιστροφής</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Γωνία σε μοίρες</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Περιστροφή κατά 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Περιστροφή κατά 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Περιστροφή κατά 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Περιστροφή κατά 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Περιστροφή κατά γωνία...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Χωρίς περιστροφή</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Θέλετε να γίνει εξαγωγή παρ' όλα αυτά;</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Αυτόματο μέγεθος</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Χειροκίνητα</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Αγκυρωμένο αριστερά</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Αγκυρωμένο στο κέντρο</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Αγκυρωμένο δεξιά</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Αυτός ο γραμμωτός κώδικας περιέχει στοιχεία που δεν μπορεί να δεχτεί ένας γραμμωτός κώδικας (αναφορές ή πεδία δεδομένων που δεν έχει η προέλευση δεδομένων της ετικέτας). Δεν εμφανίζονται εδώ, και το OK ή η Εφαρμογή μετά από μια αλλαγή τα καταργεί.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Πληκτρολογήστε πλάτος και ύψος μεγαλύτερα από 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Οι συνδέσεις δεδομένων αυτής της εργασίας συνδέονται με διακομιστές βάσεων δεδομένων ή εκτελούν ερωτήματα αποθηκευμένα στην εργασία:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>εκτελεί ένα ερώτημα αποθηκευμένο στην εργασία</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Θέλετε να γίνει σύνδεση τώρα; Με «Όχι» η εργασία κρατά τις εγγραφές που είναι αποθηκευμένες στο αρχείο της και δεν συνδέεται πουθενά.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Η ανανέωση ακυρώθηκε.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Αριθμός σελίδας</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Αριθμός σελίδων</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Πρώτη ετικέτα της σελίδας</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Τελευταία ετικέτα της σελίδας</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Αριθμός ετικετών</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Διαδρομή αρχείου</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Μάρκα διάταξης</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Πληροφορίες διάταξης</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Όνομα διάταξης</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Ημερομηνία και ώρα</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Όνομα υπολογιστή</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Στήλη</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Γραμμή</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Αριθμός ετικέτας</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Όνομα ομάδας ετικετών</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Ψηφίο ελέγχου modulo 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Χωρίς φίλτρο</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Μία συνθήκη</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Δύο συνθήκες</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Γραμματοσειρά αναγνώσιμου κειμένου</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Δείγμα</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Αυτόματα</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Ο κωδικός είναι μεγαλύτερος από όσο χρειάζεται: τα επιπλέον ψηφία θα παραλειφθούν.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Πολύ μεγάλος κωδικός</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Πεζά γράμματα</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Τα πεζά γράμματα θα εκτυπωθούν ως κεφαλαία.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Πληκτρολογήστε πλάτος και ύψος ετικέτας μεγαλύτερα από 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Οι ενημερώσεις μπορούν να εγκατασταθούν μόνο από χρήστη με δικαιώματα διαχειριστή.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: ένας στοιβαγμένος δισδιάστατος κωδικός για μεγάλο όγκο δεδομένων, όπως σε ταυτότητες και ετικέτες αποστολής.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>Αντιγρα&amp;φή ομάδας ετικετών</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Επι&amp;κόλληση ομάδας ετικετών</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Επαναλήψεις</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Νέα αρχή</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Μέγιστη τιμή</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>ποτέ</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>σε κάθε ομάδα ετικετών</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: χωρίς μέγιστο)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Επιλέξτε πότε ο μετρητής ξεκινά από την αρχή.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Ο αριθμός επαναλήψεων δεν πρέπει να είναι 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Η μέγιστη τιμή και το βήμα πρέπει να έχουν το ίδιο πρόσημο.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Χωρίς τα πρόσημα, η μέγιστη τιμή πρέπει να είναι τουλάχιστον ίση με το βήμα.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Η μέγιστη τιμή πρέπει να βρίσκεται πέρα από την τιμή έναρξης.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Κωδικοποίηση κειμένου</translation>
    </message>
    <message id="300135">
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message id="300136">
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message id="300139">
        <source>Log on with the trusted login of this computer</source>
        <translation>Σύνδεση με την αξιόπιστη σύνδεση αυτού του υπολογιστή</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>Γράφτηκε αρχείο PDF: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Το σύνολο των εγγράφων είναι ελλιπές. Αυτά τα αρχεία γράφτηκαν πριν σταματήσει η εκτύπωση:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Κεντράρισμα οριζόντια</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Κεντράρισμα κατακόρυφα</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Κεντράρισμα και προς τις δύο κατευθύνσεις</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Αναίρεση: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Επανάληψη: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Σελίδα |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Ετικέτες |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Ομάδες: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Ζουμ |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Δεν ήταν δυνατή η ανανέωση των δεδομένων (|1 απέτυχαν από |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Θέλετε να αποκόψετε τα επιλεγμένα στοιχεία (|1);</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Θέλετε να διαγράψετε τα επιλεγμένα στοιχεία (|1);</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Θέλετε να αποκόψετε το επιλεγμένο στοιχείο "|1";</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Θέλετε να διαγράψετε το επιλεγμένο στοιχείο "|1";</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Θέλετε να αποκόψετε το επιλεγμένο στοιχείο;</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Θέλετε να διαγράψετε το επιλεγμένο στοιχείο;</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Θέλετε να διαγράψετε την ετικέτα "|1";</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (συνδεδεμένη με εγγραφές)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Ποσότητα για |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Εκτύπωση σελίδας |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Φύλλο |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Αντίγραφο |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Μέγεθος ετικέτας: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Εκτύπωση σε |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>Τρέχουσα &amp;σελίδα (Σελίδα |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Ιδιότητες |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>βάση δεδομένων |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>διαβάζει τον πίνακα |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Εκτύπωση (|1)</translation>
    </message>
    <message id="300326">
        <source>The data file of the label group &quot;|1&quot; was not found: |2. The group uses the |3 records stored in the job until the file is back.</source>
        <translation>The data file of the label group &quot;|1&quot; was not found: |2. The group uses the |3 records stored in the job until the file is back.</translation>
    </message>
    <message id="300320">
        <source>The records of the label group &quot;|1&quot; were read again. What no longer fits the new records was removed:</source>
        <translation>The records of the label group &quot;|1&quot; were read again. What no longer fits the new records was removed:</translation>
    </message>
    <message id="300321">
        <source>The record filter: it uses fields the records no longer have (|1). Every record is used again, also those the filter left out.</source>
        <translation>The record filter: it uses fields the records no longer have (|1). Every record is used again, also those the filter left out.</translation>
    </message>
    <message id="300322">
        <source>The record filter: it cannot be applied to the new records. Every record is used again, also those the filter left out.</source>
        <translation>The record filter: it cannot be applied to the new records. Every record is used again, also those the filter left out.</translation>
    </message>
    <message id="300323">
        <source>The sort by |1: the records no longer have this field.</source>
        <translation>The sort by |1: the records no longer have this field.</translation>
    </message>
    <message id="300324">
        <source>The sort by |1: it cannot be applied to the new records.</source>
        <translation>The sort by |1: it cannot be applied to the new records.</translation>
    </message>
    <message id="300325">
        <source>The data field of the pictures bound to |1: the records no longer have it. These pictures show that their image is missing until they are bound again.</source>
        <translation>The data field of the pictures bound to |1: the records no longer have it. These pictures show that their image is missing until they are bound again.</translation>
    </message>
    <message id="300340">
        <source>There is nothing to paste: cut or copy elements or page boxes first.</source>
        <translation>Δεν υπάρχει τίποτα για επικόλληση: αποκόψτε ή αντιγράψτε πρώτα στοιχεία ή πλαίσια σελίδας.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Δεν επικολλήθηκε τίποτα: κάντε κλικ στην ετικέτα όπου θα μπουν τα στοιχεία και μετά κάντε επικόλληση.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Βέλη</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Σήματα</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Πλαίσια</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Γραφείο</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Τρόφιμα</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Μεταφορές</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Δεν βρέθηκε σαρωτής ή κάμερα.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Επιλογή προέλευσης</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Σαρωτές και κάμερες:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Σάρωση...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Δεν ήταν δυνατή η λήψη της εικόνας:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Αναζήτηση σαρωτών και καμερών...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εικόνας.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Η συσκευή δεν υποστηρίζει αυτή τη λειτουργία.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Η σάρωση ακυρώθηκε.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Η συσκευή είναι απασχολημένη.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Η συσκευή απέρριψε μια ρύθμιση.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Η συσκευή δεν έχει άλλα δεδομένα.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Ο τροφοδότης εγγράφων έχει μπλοκάρει.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Ο τροφοδότης εγγράφων είναι άδειος.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Το κάλυμμα του σαρωτή είναι ανοιχτό.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση ή η εγγραφή στη συσκευή.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Η πρόσβαση στη συσκευή απορρίφθηκε.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Η συσκευή ανέφερε το σφάλμα |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Η συσκευή έστειλε ένα πλαίσιο που δεν είχε αναγγείλει.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Η συσκευή έστειλε είδος πλαισίου που αυτό το πρόγραμμα δεν μπορεί να δεχτεί.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Η συσκευή έστειλε |1 bit ανά δείγμα.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Η εικόνα είναι πολύ μεγάλη ή δεν έχει μέγεθος.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Το μήκος γραμμής της συσκευής δεν ταιριάζει με το πλάτος και το βάθος της.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Η συσκευή έστειλε πλαίσια με σειρά που αυτό το πρόγραμμα δεν μπορεί να δεχτεί.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Τα χρωματικά πλαίσια της συσκευής δεν συμφωνούν.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Η εικόνα είναι πολύ μεγάλη.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Η συσκευή δεν έστειλε εικόνα.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Η συσκευή δεν έστειλε και τα τρία χρώματα.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα της σελίδας βοήθειας. Ανοίξτε αυτό το αρχείο σε ένα πρόγραμμα περιήγησης:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Αυτή η εγκατάσταση διαχειρίζεται από τη διαχείριση πακέτων του συστήματος. Οι ενημερώσεις έρχονται από τη διαχείριση πακέτων.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Δεν έχει οριστεί διεύθυνση ενημερώσεων για αυτή την εγκατάσταση. Οι ενημερώσεις έρχονται με την εγκατάσταση (διαχειριστής πακέτων ή νέα μεταγλώττιση).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Λεπτομέρειες</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων. Οι αλλαγές τους ισχύουν μέχρι να τερματιστεί το πρόγραμμα.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Ένα κατεστραμμένο αρχείο ρυθμίσεων τέθηκε στην άκρη· όλες οι ρυθμίσεις επανήλθαν στις προεπιλεγμένες τιμές τους. Το κατεστραμμένο αρχείο φυλάσσεται ως:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Ο δίσκος είναι πλήρης.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Ο δίσκος είναι μόνο για ανάγνωση.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Ο φάκελος δεν υπάρχει.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Δεν έχετε δικαίωμα εγγραφής εκεί.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Ένας φάκελος έχει το όνομα του αρχείου.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Κάτι άλλο εκτός από αρχείο (μια διοχέτευση ή μια συσκευή) έχει το όνομά του.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Το περιεχόμενό του δεν μπορεί να εγγραφεί ξανά ολόκληρο.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Η αιτία δεν είναι γνωστή.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Ο αριθμός αντιγράφων μπορεί να έχει έως έξι ψηφία (έως 999.999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Αυτά τα στοιχεία δεν ήταν δυνατό να συγχωνευθούν με τα δεδομένα τους:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>ομάδα &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>πεδίο &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>ετικέτα %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>εγγραφή %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>το πεδίο δεν υπάρχει στα δεδομένα της ομάδας.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(και σε %1 ακόμη ετικέτες)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>δεν ήταν δυνατή η ανάγνωση του αρχείου εικόνας &quot;%1&quot;.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Ένα αρχείο βρίσκεται στη θέση ενός από τους φακέλους του.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Δεν υπάρχει προσωπικός φάκελος (το HOME δεν έχει οριστεί).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 χρειάζεται περίπου %2 μνήμης για να φορτωθεί· για τη φόρτωση δεδομένων μπορούν να χρησιμοποιηθούν το πολύ %3 από τη μνήμη που επιτρέπεται να χρησιμοποιεί αυτό το πρόγραμμα.</translation>
    </message>
    <message id="300510">
        <source>The file &quot;%1&quot;</source>
        <translation>The file &quot;%1&quot;</translation>
    </message>
    <message id="300511">
        <source>%1 of the file &quot;%2&quot;</source>
        <translation>%1 of the file &quot;%2&quot;</translation>
    </message>
    <message id="300512">
        <source>The part %1</source>
        <translation>The part %1</translation>
    </message>
    <message id="300513">
        <source>The table of shared strings</source>
        <translation>The table of shared strings</translation>
    </message>
    <message id="300514">
        <source>The sheet %1</source>
        <translation>The sheet %1</translation>
    </message>
    <message id="300515">
        <source>The clipboard's text</source>
        <translation>The clipboard's text</translation>
    </message>
    <message id="300516">
        <source>The text</source>
        <translation>The text</translation>
    </message>
    <message id="300517">
        <source>The number of copies the quantities ask for</source>
        <translation>The number of copies the quantities ask for</translation>
    </message>
    <message id="300518">
        <source>The sheet</source>
        <translation>The sheet</translation>
    </message>
    <message id="300519">
        <source>A record asks for more than %1 copies; at most %1 copies of one record can be loaded.</source>
        <translation>A record asks for more than %1 copies; at most %1 copies of one record can be loaded.</translation>
    </message>
    <message id="300520">
        <source>The quantities ask for %1 records; at most %2 records can be loaded.</source>
        <translation>The quantities ask for %1 records; at most %2 records can be loaded.</translation>
    </message>
    <message id="300521">
        <source>The first line has %1 fields; at most %2 fields can be loaded.</source>
        <translation>The first line has %1 fields; at most %2 fields can be loaded.</translation>
    </message>
    <message id="300522">
        <source>The text holds more than %1 records; at most %1 records can be loaded.</source>
        <translation>The text holds more than %1 records; at most %1 records can be loaded.</translation>
    </message>
    <message id="300523">
        <source>The cells of the workbook &quot;%1&quot; take more than %2; at most %2 of the memory this program may use can be used for loading data.</source>
        <translation>The cells of the workbook &quot;%1&quot; take more than %2; at most %2 of the memory this program may use can be used for loading data.</translation>
    </message>
    <message id="300524">
        <source>The file &quot;%1&quot; is larger than %2, the most an Access database can hold.</source>
        <translation>The file &quot;%1&quot; is larger than %2, the most an Access database can hold.</translation>
    </message>
    <message id="300560">
        <source>The text of the memos</source>
        <translation>The text of the memos</translation>
    </message>
    <message id="300561">
        <source>the records of the group "|1" could not be read again: |2</source>
        <translation>the records of the group "|1" could not be read again: |2</translation>
    </message>
    <message id="300562">
        <source>cannot print "|1": |2</source>
        <translation>cannot print "|1": |2</translation>
    </message>
    <message id="300563">
        <source>cannot open "|1": |2</source>
        <translation>cannot open "|1": |2</translation>
    </message>
    <message id="300564">
        <source>there is no such file.</source>
        <translation>there is no such file.</translation>
    </message>
    <message id="300565">
        <source>it is not a label file or it cannot be read.</source>
        <translation>it is not a label file or it cannot be read.</translation>
    </message>
    <message id="300566">
        <source>stopped by |1 before it printed.</source>
        <translation>stopped by |1 before it printed.</translation>
    </message>
    <message id="300567">
        <source>stopped by |1</source>
        <translation>stopped by |1</translation>
    </message>
    <message id="300568">
        <source>; the set of documents is incomplete: only |1 was written</source>
        <translation>; the set of documents is incomplete: only |1 was written</translation>
    </message>
    <message id="300569">
        <source>; the set of documents is incomplete: only |1 were written</source>
        <translation>; the set of documents is incomplete: only |1 were written</translation>
    </message>
    <message id="300570">
        <source>The data file of the label group "|1" was not found: |2. The group uses the 1 record stored in the job until the file is back.</source>
        <translation>The data file of the label group "|1" was not found: |2. The group uses the 1 record stored in the job until the file is back.</translation>
    </message>
    <message id="300580">
        <source>the text needs at least %1 of memory to be laid out and drawn; at most %2 of the memory this program may use can be used for it.</source>
        <translation>the text needs at least %1 of memory to be laid out and drawn; at most %2 of the memory this program may use can be used for it.</translation>
    </message>
    <message id="300620">
        <source>the picture cannot be decoded on this computer: %1</source>
        <translation>the picture cannot be decoded on this computer: %1</translation>
    </message>
    <message id="300621">
        <source>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, TIFF or icon).</source>
        <translation>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, TIFF or icon).</translation>
    </message>
    <message id="300622">
        <source>its data is damaged or cut short.</source>
        <translation>its data is damaged or cut short.</translation>
    </message>
    <message id="300623">
        <source>it has more pixels than this computer can decode.</source>
        <translation>it has more pixels than this computer can decode.</translation>
    </message>
    <message id="300624">
        <source>The file &quot;%1&quot; was opened, but these pictures cannot be decoded on this computer. They are not drawn, and the job keeps them as they are: saving it writes them back unchanged.</source>
        <translation>The file &quot;%1&quot; was opened, but these pictures cannot be decoded on this computer. They are not drawn, and the job keeps them as they are: saving it writes them back unchanged.</translation>
    </message>
    <message id="300625">
        <source>Nothing was exported: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</source>
        <translation>Nothing was exported: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</translation>
    </message>
    <message id="300626">
        <source>the picture &quot;%1&quot; cannot be decoded: %2</source>
        <translation>the picture &quot;%1&quot; cannot be decoded: %2</translation>
    </message>
    <message id="300627">
        <source>it is a JPEG of far more scans than any real picture has, and would take minutes to decode.</source>
        <translation>it is a JPEG of far more scans than any real picture has, and would take minutes to decode.</translation>
    </message>
    <message id="300628">
        <source>The picture needs at least %1 of memory to be decoded and drawn beside the job's other pictures; at most %2 of the memory this program may use can be used for them.</source>
        <translation>The picture needs at least %1 of memory to be decoded and drawn beside the job's other pictures; at most %2 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="300629">
        <source>Nothing was printed: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</source>
        <translation>Nothing was printed: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</translation>
    </message>
    <message id="300640">
        <source>Opening the file &quot;%1&quot;...</source>
        <translation>Opening the file &quot;%1&quot;...</translation>
    </message>
    <message id="300641">
        <source>Opening the file was cancelled.</source>
        <translation>Opening the file was cancelled.</translation>
    </message>
    <message id="300642">
        <source>The job is too large to be saved: a label file holds at most 4 GiB.</source>
        <translation>The job is too large to be saved: a label file holds at most 4 GiB.</translation>
    </message>
</context>
</TS>
