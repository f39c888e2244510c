<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Progettazione e stampa di etichette</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Testi, codici a barre, immagini e dati da qualsiasi origine</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>per etichette, biglietti e buste</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Mostra questa finestra all'avvio</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Avvisi, unione e unità di misura</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Pagina </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Colori e spaziatura del foglio</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Righelli</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Colori, carattere e visualizzazione dei righelli</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Colore e visualizzazione dei margini</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Cornice e riempimento della selezione</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Stampante e opzioni di stampa</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Lingua, barra degli strumenti e casella degli strumenti</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Le modifiche di questa pagina valgono per i nuovi documenti e per il documento corrente.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Alcune modifiche hanno effetto al prossimo avvio del programma.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Ripristina le impostazioni predefinite di questa pagina</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Icone piccole</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Icone medie</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Icone grandi</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Icone molto grandi</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Le icone più grandi</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Dimensione automatica delle icone</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Mobile</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Casella degli strumenti</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Icone della casella degli strumenti</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Lingua dell'interfaccia</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Colore del bordo della pagina</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Colore delle etichette vuote</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Dimensione dell'ombra</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Spazio intorno al foglio</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Sfondo del righello orizzontale</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Tacche del righello orizzontale</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Sfondo del righello verticale</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Tacche del righello verticale</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Righelli visibili</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Segui il mouse sui righelli</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Colore dei margini</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Margini visualizzati come</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Linea continua</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Linea tratteggiata</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Linea punteggiata</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Linea tratto-punto</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Linea tratto-punto-punto</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Colore del bordo</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Opacità del riempimento</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Sposta il contenuto trascinando</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Usa l'ultima stampante all'avvio</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Aggiorna il layout del foglio quando cambia</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Riga iniziale</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Colonna iniziale</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Azzera la posizione iniziale dopo la stampa</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Numero massimo di pagine per stampa</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Linee su tutta la pagina</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Segni lungo i margini</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Segni corti</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Segni di taglio</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Chiedi prima di eliminare</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Mostra le descrizioni comandi</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Non unire mai</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Unisci sempre</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Chiedi prima di unire</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>All'apertura di un file di etichette</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Apri l'editor per un nuovo elemento</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Guida </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Barrato</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Codici a barre</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Testi</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafiche</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Riquadri di pagina</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Testi</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafica</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Stampa su </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Imposta stampa</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Proprietà </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Layout del foglio...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Aggiungi &amp;etichetta</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Aggiungi ri&amp;quadro di pagina</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>&amp;Verifica aggiornamenti...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Contatta l'assistenza</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;Informazioni su </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Codici a barre</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Riquadro pagina</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>INVIO</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>Ta&amp;glia</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>CANC</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Colore del di&amp;segno...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Colore di sfon&amp;do...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Porta in &amp;primo piano</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Porta &amp;in secondo piano</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>&amp;Proprietà etichetta...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>Creazione guidata &amp;dati...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>&amp;Aggiorna dati</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Nuova etichetta</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>&amp;Elimina etichetta</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Copia etichetta come &amp;immagine</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Aggiungi codice a &amp;barre</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Aggiungi &amp;testo</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Aggiungi g&amp;rafica</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etichetta</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Pagina intera</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>&amp;Larghezza pagina</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Deseleziona tutto</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Inverti selezione</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Cancellare l'elenco dei file recenti?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>Al&amp;linea</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Allinea</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Orizzontalmente</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Stessa di&amp;mensione</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Stessa dimensione</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Entrambe</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Ruota e centra</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>&amp;Adatta</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Al bordo sinistro</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Al bordo destro</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Al bordo superiore</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Al bordo inferiore</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Mobile</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>&amp;Etichette</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Layout del foglio...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>Creazione guidata &amp;dati...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Copia etichetta come &amp;immagine</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Aggiungi codice a &amp;barre</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>Ripe&amp;ti</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Pr&amp;oprietà...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Cancella file &amp;recenti</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Seleziona etichetta</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Seleziona elemento</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Stampa in corso...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Adatta con zoom</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Digitata con il codice</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Aggiunta automaticamente</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>Il codice ITF-14 richiede 13 cifre: la cifra di controllo viene aggiunta automaticamente.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Immettere un nome utente.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Immettere un dominio o un nome di computer.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Credenziali di amministratore</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Questa azione richiede i diritti di amministratore. Immettere il nome e la password di un account con diritti di amministratore su questo computer.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Dominio o computer:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Codice a barre</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Dimensione del simbolo</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Raggruppamento cifre</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (forma breve)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Distanza dal bordo superiore</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Selezionabile con il mouse</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Il nome mostrato negli elenchi e nei menu</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Larghezza dell'elemento</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Altezza dell'elemento</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Rotazione in gradi, in senso orario</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Barre di protezione</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Inserisci un campo dati</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Distanza dal bordo sinistro</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Stampa la forma breve UPC-E</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Cifra di controllo</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Barre intorno al simbolo che lo proteggono da letture errate</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Sfumatura &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; Colore &amp;uniforme</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Primo colore</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Secondo colore</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Componente rossa del colore (da 0 a 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Componente verde del colore (da 0 a 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Componente blu del colore (da 0 a 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Opacità (da 0 trasparente a 255 opaco)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Copia il primo colore nel secondo</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Copia il secondo colore nel primo</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Colore dei segni di taglio</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Scegli il primo colore</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Scegli il secondo colore</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Luminosità del primo colore</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Luminosità del secondo colore</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Opacità del primo colore</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Opacità del secondo colore</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Direzione della sfumatura</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Immettere il contenuto del codice a barre.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Il codice aggiuntivo deve avere 2 o 5 cifre.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Un codice EAN-13 richiede almeno 12 cifre.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Un codice EAN-8 richiede almeno 7 cifre.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>Il codice ITF-14 è troppo corto.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Un codice UPC richiede almeno 11 cifre.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Il codice è troppo lungo: al massimo 255 caratteri.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Sono ammesse solo cifre in </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>I codici Codabar contengono solo cifre e i caratteri - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Un codice Codabar deve iniziare e finire con A, B, C o D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Immettere il testo da codificare.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Contenuto del codice a barre non valido</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Lettura dell'origine dati...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Aggiungi un codice a barre</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Aggiungi un testo</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Aggiungi una grafica</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Aggiungi un riquadro di pagina</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Imposta la prima etichetta da stampare</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Layout del foglio</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Proprietà etichetta</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Proprietà elemento</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Porta in secondo piano</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Immagini (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Immagini|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>I dati di questa etichetta verranno riletti dalla loro origine. Continuare?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Scegli il file di dati</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Scegli un'immagine</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etichette e layout</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Layout del foglio</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Apri con </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Stampa con </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Per iniziare</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Layout del foglio</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Proprietà elemento</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoom </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Layout del foglio</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Avvia la creazione guidata dati</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Impossibile leggere i contatti.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Impossibile avviare il componente della rubrica.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Database degli indirizzi non trovato.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Impossibile connettersi all'origine dati.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>La query non ha restituito alcun record.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Impossibile leggere il database degli indirizzi.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Impossibile eseguire la query.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Impossibile aprire la tabella.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Impossibile aprire l'origine dati.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Il messaggio di errore era:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Impossibile creare o aprire la chiave delle impostazioni </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Impossibile eliminare </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>chiave </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Impossibile aprire </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>per eliminare un valore.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>valore </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Impossibile scrivere in </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Il valore era: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Le voci del tipo di file vanno a gruppi di tre: verbo, testo e riga di comando.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>La classe del tipo di file non esiste.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Identificativo</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Cognome</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Secondo nome</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Nome completo</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Soprannome</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Società</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Reparto</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Via</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Provincia o stato</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>CAP</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Qualifica</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Telefono ufficio</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Telefono abitazione</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Cellulare</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Pagina web</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Anniversario</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Ufficio</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Responsabile</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Coniuge</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>File di etichette (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>File di etichette|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etichette e layout (*.lpa)|*.lpa|Etichette (*.lpe)|*.lpe|Layout del foglio (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etichette e layout|*.lpa|Etichette|*.lpe|Layout del foglio|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Impossibile aprire il file </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Alcuni elementi sono nascosti</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Le posizioni sono bloccate</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Seleziona elemento</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Annulla selezione</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Seleziona riquadro di pagina</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Seleziona etichetta</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Sposta o ridimensiona</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Sposta o ridimensiona riquadro di pagina</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>La stampa è stata annullata.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Stampa della pagina</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Pagina intera</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Larghezza pagina</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Proprietà etichetta</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Impossibile salvare il file.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Elimina etichetta</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Impossibile stampare il documento.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Numero di errore: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Impossibile applicare le impostazioni di stampa.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Senza titolo</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Le origini dati contengono troppi record per annullare questo passaggio: la cronologia degli annullamenti ricomincia da qui.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Il documento di etichette è stato modificato. Salvare le modifiche?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Apri file di etichette</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Mantenere i gruppi di etichette e i riquadri di pagina di questo documento e aggiungere quelli del file? No li sostituisce con quelli del file.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Impossibile aprire il file. Non è un file di etichette oppure è danneggiato.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Salva file di etichette</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Esiste già un file con questo nome. Sostituirlo?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Etichette </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Gruppi: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Questa origine dati non può essere aggiornata da qui. Aprire le proprietà dell'etichetta?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>L'origine dati non contiene record.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Aggiorna dati</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Impossibile aggiornare i dati.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Stampare comunque?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Le etichette mantengono i record precedenti.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Aggiungi codice a barre</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Aggiungi grafica</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Aggiungi riquadro di pagina</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Il nuovo elemento è nascosto. Usare il menu Visualizza per mostrare gli elementi nascosti.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Colore di primo piano</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Creazione guidata dati</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Unità di misura</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centimetri</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Formato carta</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Dimensione etichetta</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Numero di gruppi di etichette</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Etichette in questa pagina</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Indietro</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avanti &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Cartelle di lavoro Excel (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Cartelle di lavoro Excel|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Cartelle di lavoro Excel 97-2003|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Cartelle di lavoro Excel 97-2003 (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Database Access (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Database Access|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Database Access 97-2003 (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Database Access 97-2003|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>File di testo (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>File di testo|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>File dBase (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>File dBase|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>File Lotus 1-2-3 WK4 (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>File Lotus 1-2-3 WK4|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>File Lotus 1-2-3 WK3 (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>File Lotus 1-2-3 WK3|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>File Lotus 1-2-3 WK1 (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>File Lotus 1-2-3 WK1|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Scegliere una delle opzioni.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Immettere il nome del database.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Impossibile caricare i dati.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Scegliere un driver.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Scegliere un file.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Scegliere la versione del file Excel.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Scegliere la versione del file Access.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Scegliere la versione del file dBase.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Scegliere la versione del file Lotus.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Scegliere un campo per la condizione.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Scegliere un operatore per la condizione.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Impossibile applicare il filtro.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Indicare se la prima riga contiene i nomi delle colonne.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Immettere un numero di porta da 1 a 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Impossibile eseguire la query:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Scegliere almeno un record.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Impossibile creare il collegamento dati.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Immettere il carattere separatore.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Scegliere il separatore.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Immettere il nome del server.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Scegliere il campo di ordinamento.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Scegliere l'ordine crescente o decrescente.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Impossibile ordinare i record.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Scegliere una tabella o una vista.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Scegliere un foglio di lavoro o un intervallo denominato.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Impossibile aprire la tabella.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Impossibile aprire il foglio o l'intervallo.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Scegliere una tabella o una query.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Creazione guidata dati</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Impossibile avviare la creazione guidata dati:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Impossibile leggere l'elenco dei passaggi; l'installazione potrebbe essere danneggiata.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Chiudere la procedura guidata e ripristinare l'installazione.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(codice di errore)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(definito dall'utente)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(oggetto)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(oggetto)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(dati binari)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(variant)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(matrice)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Server di database</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Database MySQL, Oracle o SQL Server su un server</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Rubrica</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Contatti di un programma di posta o di una rubrica</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Quale tipo di dati si desidera usare?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>Un database MySQL o MariaDB</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Un database Oracle</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Un database Microsoft SQL Server</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Quale server di database contiene i dati?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Rubrica</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>I contatti della rubrica di sistema</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>I contatti di Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>La mailing list di Mailvane</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Quale rubrica contiene i contatti?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Una cartella di lavoro Excel</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Un database Access</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>File di testo</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Un file di testo con valori separati (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Una tabella dBase</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Un foglio di calcolo Lotus 1-2-3</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Quale tipo di file contiene i dati?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Immettere il nome del database:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Entrambe le versioni si connettono con lo stesso driver MySQL e MariaDB. Scegliere quella da conservare nel collegamento dati:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>Driver MySQL ODBC 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>Driver MySQL ODBC 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Quale driver si connette al server?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Scegliere il file con Sfoglia:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Dove si trova il file?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Scegliere la versione del file:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel da 97 a 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access da 97 a 2003</translation>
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
        <translation>Quale versione ha creato il file?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Stampa solo i record che soddisfano queste condizioni:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>è uguale a</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>è maggiore di</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>è minore di</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>è diverso da</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>La prima riga contiene i nomi delle colonne?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>La prima riga contiene i nomi delle colonne</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>La prima riga contiene dati</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Nomi delle colonne</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Immettere la password della mailing list:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Immettere la password, se l'origine dati ne ha una:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Immettere il numero di porta del server:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Immettere la query (SQL) che seleziona i record:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Scegliere i record da stampare:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>nella cartella di lavoro Excel</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>nel database Access</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>nel file di testo</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>nel file dBase</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>nel file Lotus 1-2-3</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>nel database MySQL</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>nel database Oracle</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>nel database SQL Server</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>nella rubrica</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>nella lista Mailvane</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>nei contatti di Outlook</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Il collegamento dati è pronto.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>È stato trovato un record</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Sono stati trovati |1 record</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Fare clic su OK per chiudere la procedura guidata.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Ora è possibile aggiungere campi dati ai testi e ai codici a barre dell'etichetta.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Usare le proprietà dell'etichetta per cambiare l'origine dati in seguito.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Le etichette vengono stampate per ogni record.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Usare il filtro dei record per stampare solo alcuni record.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>La creazione guidata dati è terminata.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Quale carattere separa i valori?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Altro:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Immettere il nome o l'indirizzo del server:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Ordinare i record:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Ordina i record in base a questo campo</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Ordina per</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Ordinamento</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Scegliere la tabella:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Scegliere il foglio di lavoro:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Leggere una tabella o eseguire una query?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Leggere un foglio di lavoro o eseguire una query?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Leggi un foglio di lavoro</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Leggi una tabella</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Esegui una query (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tabella o query</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Immettere il nome utente e la password dell'origine dati:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Nome utente e password</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>La tabella dei passaggi della creazione guidata dati cita un passaggio sconosciuto.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Impossibile leggere l'elenco delle tabelle.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 record</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 record</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>I record dell'etichetta verranno sostituiti dai nuovi dati. Continuare?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Tratteggio</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Dimensionamento</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoom, mantieni proporzioni</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Estendi</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Come l'immagine riempie il suo riquadro</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Bassa qualità</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Alta qualità</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilineare</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bicubica</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Vicino più prossimo</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Bilineare alta qualità</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bicubica alta qualità</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Come l'immagine viene ridimensionata</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Tratteggio</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Linee orizzontali</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Linee verticali</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Diagonale in avanti</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Diagonale all'indietro</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Croce</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Croce diagonale</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 percento</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 percento</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 percento</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 percento</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 percento</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 percento</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 percento</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 percento</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 percento</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 percento</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 percento</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 percento</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Diagonale discendente chiara</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Diagonale ascendente chiara</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Diagonale discendente scura</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Diagonale ascendente scura</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Diagonale discendente larga</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Diagonale ascendente larga</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Verticale chiara</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Orizzontale chiara</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Verticale stretta</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Orizzontale stretta</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Verticale scura</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Orizzontale scura</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Diagonale discendente tratteggiata</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Diagonale ascendente tratteggiata</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Orizzontale tratteggiata</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Verticale tratteggiata</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Coriandoli piccoli</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Coriandoli grandi</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Mattoni in diagonale</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Mattoni orizzontali</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Trama</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Scozzese</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Puntinato</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Griglia punteggiata</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Rombo punteggiato</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Tegole</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Graticcio</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Sfera</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Griglia piccola</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Scacchiera piccola</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Scacchiera grande</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Rombo vuoto</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Rombo pieno</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>A&amp;rrotondamento angoli</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Trattini</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Estremità dei trattini</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Piatta</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Arrotondata</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Triangolare</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Ancora quadrata</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Ancora rotonda</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Ancora a rombo</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Continua</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Tratto</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Tratto punto</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Tratto punto punto</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Piatta</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Arrotondata</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Scegliere un motivo di tratteggio.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Scegliere uno stile di linea in ogni elenco.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Impossibile applicare le modifiche.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafica</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>La prima riga contiene i nomi delle colonne</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Aggiorna i dati all'apertura, alla stampa e all'esportazione</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Fascicola le copie</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabelle...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Ordinamento</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Nessun record da stampare: nessun record soddisfa il filtro, oppure nessuno di essi è spuntato.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>L'etichetta è collegata a un'origine dati. Rimuovere il collegamento?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Il filtro dei record contiene un errore. Correggerlo.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Nessun record è stato caricato dall'origine dati.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Cartella di lavoro Excel</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Database Access</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>File di testo</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>Tabella dBase o FoxPro</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Foglio di lavoro Lotus 1-2-3</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>Server MySQL</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Server Oracle</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Contatti di Outlook</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Elenco Mailvane</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Questa etichetta non ha un'origine dati.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Scegliere un tipo di origine oppure usare la creazione guidata dati.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Con un'origine dati ogni etichetta stampa i valori di un record.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Record da stampare: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Fogli...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Foglio di lavoro</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabelle...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabelle...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Questa origine non richiede impostazioni.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Pagina...</translation>
    </message>
    <message id="110656">
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message id="110657">
        <source>Num Lock</source>
        <translation>Bloc Num</translation>
    </message>
    <message id="110658">
        <source>All elements are shown</source>
        <translation>Tutti gli elementi sono visibili</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Le posizioni non sono bloccate</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Carica un'immagine da un file</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Acquisisci un'immagine</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Rimuovi l'immagine</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Il filtro contiene un errore</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Formato carta</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Questo tipo di origine dati non può essere letto su questo sistema.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 pollici)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter piccolo (8,5 x 11 pollici)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 pollici)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 pollici)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 pollici)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 pollici)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 pollici)</translation>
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
        <translation>A4 piccolo (210 x 297 mm)</translation>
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
        <translation>Folio (8,5 x 13 pollici)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 pollici</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 pollici</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 pollici)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Busta n. 9 (3,875 x 8,875 pollici)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Busta n. 10 (4,125 x 9,5 pollici)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Busta n. 11 (4,5 x 10,375 pollici)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Busta n. 12 (4,75 x 11 pollici)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Busta n. 14 (5 x 11,5 pollici)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>Foglio formato C (17 x 22 pollici)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>Foglio formato D (22 x 34 pollici)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>Foglio formato E (34 x 44 pollici)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Busta DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Busta C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Busta C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Busta C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Busta C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Busta C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Busta B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Busta B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Busta B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Busta Italia (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Busta Monarch (3,875 x 7,5 pollici)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Busta 6 3/4 (3,625 x 6,5 pollici)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Modulo continuo USA (14,875 x 11 pollici)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Modulo continuo tedesco (8,5 x 12 pollici)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Modulo continuo tedesco Legal (8,5 x 13 pollici)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Dimensione personalizzata</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Etichette sul foglio</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Modulo continuo</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Rettangolo arrotondato</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Ellisse</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Impossibile mostrare il layout: controllare le dimensioni.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Anteprima del layout del foglio</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Margini e spaziature</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Margine sinistro</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Margine destro</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Margine superiore</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Margine inferiore</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Spaziatura orizzontale</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Spaziatura verticale</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tolleranza</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Spazio tra il bordo sinistro della carta e la prima colonna</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Spazio tra il bordo destro della carta e l'ultima colonna</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Spazio tra il bordo superiore della carta e la prima riga</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Spazio tra il bordo inferiore della carta e l'ultima riga</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Spazio tra due colonne</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Spazio tra due righe</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Di quanto un'etichetta può sporgere dai suoi bordi (da 0 a 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>L'immagine viene mostrata solo sullo schermo, dietro le etichette; non viene stampata.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Dati del layout</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Quando il layout cambia</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Lascia gli elementi come sono</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Ridimensiona gli elementi con le etichette</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Ridimensiona anche le dimensioni dei caratteri</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Ridimensiona anche i riquadri di pagina</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Larghezza della carta</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Altezza della carta</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Impossibile applicare il layout del foglio.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Nessuna etichetta entra nella carta.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Prima pagina</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Prima</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Successiva</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Ultima</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Foglio</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Barrato</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Allineamento orizzontale</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Allineamento verticale</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Al centro</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Al centro</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>A capo automatico</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Pagine che mostrano il riquadro</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Tutte le pagine</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Pagine dispari</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Pagine pari</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Solo la prima pagina</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Solo l'ultima pagina</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Non stampare sulla prima pagina</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Non stampare sull'ultima pagina</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Se il riquadro viene stampato davanti o dietro le etichette</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Sopra le etichette</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Sotto le etichette</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Scegliere le pagine che mostrano il riquadro.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Scegliere l'allineamento orizzontale.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Scegliere l'allineamento verticale.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, grassetto</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, corsivo</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, barrato</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, sottolineato</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Riquadro di pagina</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>È in corso una ricerca. Interromperla?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Immettere il testo da cercare.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Contorno con lettere piene</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Solo contorno, con lettere vuote</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Testo diritto</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Rotazione del testo in gradi</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Testo su un cerchio</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Angolo iniziale</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Inverti</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Parte del cerchio</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Produttore</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Layout del foglio</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Impossibile caricare l'immagine.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>I dati non sono un'immagine in un formato che questo programma può leggere.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafiche</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Stampa il riquadro</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Stampa su</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Impossibile avviare il motore delle etichette. Reinstallare il programma.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Livello di correzione degli errori</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Correzione degli errori</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Impostare la quantità per riempire tutto il foglio?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Un codice POSTNET ha 5, 9 o 11 cifre.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Codice a barre e testo</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Solo codice a barre</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>ASCII completo</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Un codice PLANET ha 11 o 13 cifre.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Il Code 11 contiene solo cifre e il segno meno.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(nessuno)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Campo quantità</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Campi...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Scegliere il campo quantità oppure (nessuno).</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Quale campo contiene il numero di etichette da stampare per ogni record?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Più</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Meno</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Ordine di stampa</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Colonna per colonna</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Riga per riga</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Adattamento del testo</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Riduci per adattare</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Impossibile leggere i dati.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Dati copiati negli Appunti</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Un foglio di calcolo, un database o un file di testo, oppure gli appunti</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Allineamento</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>In alto al centro</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>In alto a destra</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Al centro a sinistra</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Al centro</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Al centro a destra</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>In basso al centro</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>In basso a destra</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Dove si trova l'immagine nel suo riquadro</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Scegliere come dimensionare l'immagine.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Scegliere l'allineamento dell'immagine.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Esporta un &amp;codice a barre come immagine...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Scegliere un codice a barre dall'elenco.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Apri la cartella dopo l'esportazione</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Scegliere una qualità.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Esporta etichette come &amp;immagini...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>Es&amp;porta</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Esporta codice a barre</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Esporta etichette</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Scegliere le etichette da esportare.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>File di esportazione</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Impossibile creare il database dei record esportati.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Non è stato possibile scrivere nel database tutti i record esportati.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>E</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Controlla la combinazione degli identificatori di applicazione</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Il motore dei codici a barre ha rifiutato il contenuto</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Scegli un'immagine dalla raccolta clip art</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Clip art</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Codice a barre</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Inserisci un campo dati</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Inserisci un contatore</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Inserisci un riferimento</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Mostra il testo come verrà stampato</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Questa etichetta non ha un'origine dati. Avviare la creazione guidata dati?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Decimale (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Base 36, maiuscole (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Base 36, minuscole (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Lettere maiuscole (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Lettere minuscole (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Esadecimale (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Incremento</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Continua a contare dopo la stampa</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Campo dati</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Modifica il campo</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Modifica il contatore</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Modifica il riferimento</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Mostra questa finestra all'inserimento</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Scegliere un riferimento.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Scegliere un campo.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>L'incremento non può essere 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Il numero di cifre deve essere compreso tra 1 e 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Scegliere il tipo di contatore.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Avvio...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Lettura delle impostazioni...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Caricamento delle impostazioni della stampante...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Caricamento delle opzioni...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Caricamento delle barre degli strumenti...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Lettura dell'elenco dei caratteri...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Creazione di un nuovo documento...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Applicazione della lingua dell'interfaccia...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Informazioni su questo codice a barre</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Ulteriori informazioni su questo codice a barre</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: il numero di articolo a 13 cifre usato per i prodotti in commercio in tutto il mondo. Immettere 12 cifre; la cifra di controllo viene aggiunta.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: il numero di articolo breve per le confezioni piccole. Immettere 7 cifre; la cifra di controllo viene aggiunta.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 con l'avvio FNC1 che contrassegna i dati GS1.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: il codice a 14 cifre degli imballi di spedizione. Immettere 13 cifre se la cifra di controllo viene aggiunta automaticamente, tutte e 14 se viene digitata con il codice.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: il codice prodotto a 12 cifre del Nord America; UPC-E ne è la forma breve. Immettere 11 cifre; la cifra di controllo viene aggiunta.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: cifre, lettere maiuscole e alcuni simboli, oppure ogni carattere ASCII con ASCII completo; molto diffuso nell'industria.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: solo cifre, a coppie.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: cifre e alcuni simboli, tra i caratteri di inizio e fine da A a D; usato da biblioteche e banche del sangue.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: un codice quadrato bidimensionale per molti dati in poco spazio.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: un codice bidimensionale letto dai telefoni; contiene testo, indirizzi e link.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: il vecchio codice postale degli Stati Uniti per i codici ZIP.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: solo cifre; un vecchio codice industriale.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: una versione più densa del Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: cifre e il segno meno; usato per le apparecchiature di telecomunicazione.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: il codice postale degli Stati Uniti per il tracciamento della posta.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: tutti i caratteri ASCII in un codice compatto.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 con identificatori di applicazione GS1, come (01) per il numero di articolo.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Il contenuto è valido.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Sono ammessi solo cifre, lettere maiuscole, lo spazio e - . $ / + %; per altri caratteri selezionare ASCII completo.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Mantenere il codice a barre così com'è?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Valido</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Lunghezza errata</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Carattere non ammesso</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Carattere di inizio o fine mancante</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Rifiutato</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Nessun contenuto</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Tipo di codice a barre sconosciuto</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Codice aggiuntivo errato</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Acquisisci</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Tipo di carta</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Sfoglia per cartelle</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Cercare un layout in base a una parte del nome, ad esempio 3 x 8 o 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Esporta &amp;pagine...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Esporta pagine</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Scegliere le pagine da esportare.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Tutte le pagine</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Pagina corrente</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>Pa&amp;gine:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Immettere un numero di pagina o un intervallo, ad esempio 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Scegliere le pagine da esportare.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>L'intervallo di pagine non è valido.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Formato</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Qualità</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Scegliere un formato di file.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Esportazione</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Nuove etichette</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Inizia un nuovo documento</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Scegli un layout del foglio</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>File recenti</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>File di esempio</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Altri esempi...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Apertura dei file</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Salva come modello pre&amp;definito</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Dati</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example.it</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>La dimensione dell'etichetta sarà |1. Continuare?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Aggiungi alla rotazione attuale</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Imposta la rotazione</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Angolo in gradi</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Ruota di 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Ruota di 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Ruota di 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Ruota di 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Ruota di un angolo...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Nessuna rotazione</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Esportare comunque?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Dimensione automatica</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Ancorato a sinistra</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Ancorato al centro</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Ancorato a destra</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Questo codice a barre contiene elementi che un codice a barre non può accogliere (riferimenti, o campi dati che l'origine dati dell'etichetta non ha). Non vengono mostrati qui, e OK o Applica dopo una modifica li rimuove.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Immettere una larghezza e un'altezza maggiori di 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>I collegamenti dati di questo documento si connettono a server di database o eseguono query salvate nel documento:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>esegue una query salvata nel documento</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Connettersi ora? Con No il documento mantiene i record salvati nel suo file e non si connette a nulla.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>L'aggiornamento è stato annullato.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Numero di pagina</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Numero di pagine</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Prima etichetta della pagina</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Ultima etichetta della pagina</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Numero di etichette</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Percorso del file</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Produttore del layout</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Informazioni sul layout</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Nome del layout</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Nome del computer</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Numero dell'etichetta</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Nome del gruppo di etichette</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Cifra di controllo modulo 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Nessun filtro</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Una condizione</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Due condizioni</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Carattere del testo leggibile</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Esempio</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Il codice è più lungo del necessario: le cifre in eccesso verranno scartate.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Codice troppo lungo</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Lettere minuscole</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Le lettere minuscole verranno stampate in maiuscolo.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Immettere una larghezza e un'altezza dell'etichetta maggiori di 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Gli aggiornamenti possono essere installati solo da un utente con diritti di amministratore.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: un codice bidimensionale impilato per grandi quantità di dati, come sui documenti d'identità e sulle etichette di spedizione.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Copia gruppo di etichette</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Incolla &amp;gruppo di etichette</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Ripetizioni</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Ricomincia</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Valore massimo</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>a ogni gruppo di etichette</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: nessun massimo)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Scegliere quando il contatore ricomincia.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Il numero di ripetizioni non può essere 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Il valore massimo e l'incremento devono avere lo stesso segno.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Senza considerare i segni, il valore massimo deve essere almeno pari all'incremento.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Il valore massimo deve trovarsi oltre il valore iniziale.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Codifica del testo</translation>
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
        <translation>Accedi con l'autenticazione attendibile di questo computer</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>File PDF scritto: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>L'insieme di documenti è incompleto. Questi file sono stati scritti prima che la stampa si interrompesse:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Centra orizzontalmente</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Centra verticalmente</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Centra in entrambe le direzioni</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Annulla: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Ripeti: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Pagina |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Etichette |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Gruppi: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Zoom |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Impossibile aggiornare i dati (|1 non riusciti di |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Tagliare gli elementi selezionati (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Eliminare gli elementi selezionati (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Tagliare l'elemento selezionato "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Eliminare l'elemento selezionato "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Tagliare l'elemento selezionato?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Eliminare l'elemento selezionato?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Eliminare l'etichetta "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (collegata ai record)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Quantità per |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Stampa della pagina |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Foglio |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Copia |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Dimensione etichetta: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Stampa su |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Pagina corrente (Pagina |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Proprietà |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>database |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>legge la tabella |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Stampa (|1)</translation>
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
        <translation>Non c'è nulla da incollare: prima tagliare o copiare elementi o riquadri di pagina.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Non è stato incollato nulla: fare clic sull'etichetta che deve ricevere gli elementi, poi incollare.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Frecce</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Segnali</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Cornici</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Ufficio</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Alimenti</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Trasporti</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Nessuno scanner o fotocamera trovato.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Seleziona origine</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Scanner e fotocamere:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Acquisizione in corso...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Impossibile acquisire l'immagine:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Ricerca di scanner e fotocamere...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Impossibile memorizzare l'immagine.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Il dispositivo non supporta questa operazione.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>La scansione è stata annullata.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Il dispositivo è occupato.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Il dispositivo ha rifiutato un'impostazione.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Il dispositivo non ha altri dati.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>L'alimentatore di documenti è inceppato.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>L'alimentatore di documenti è vuoto.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Il coperchio dello scanner è aperto.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Impossibile leggere o scrivere sul dispositivo.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>L'accesso al dispositivo è stato negato.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Il dispositivo ha segnalato l'errore |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Il dispositivo ha inviato un fotogramma che non aveva annunciato.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Il dispositivo ha inviato un tipo di fotogramma che questo programma non può accettare.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Il dispositivo ha inviato |1 bit per campione.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>L'immagine è troppo grande o non ha dimensioni.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>La lunghezza di riga del dispositivo non corrisponde alla sua larghezza e profondità.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Il dispositivo ha inviato fotogrammi in un ordine che questo programma non può accettare.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>I fotogrammi di colore del dispositivo non concordano.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>L'immagine è troppo grande.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Il dispositivo non ha inviato alcuna immagine.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Il dispositivo non ha inviato tutti e tre i colori.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Impossibile aprire la pagina della guida. Aprire questo file in un browser web:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Questa installazione è gestita dal gestore di pacchetti del sistema. Gli aggiornamenti arrivano dal gestore di pacchetti.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Per questa installazione non è configurato alcun indirizzo di aggiornamento. Gli aggiornamenti arrivano con l'installazione (il gestore di pacchetti o una nuova build).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Non è stato possibile salvare le impostazioni. Le loro modifiche valgono fino alla chiusura del programma.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Un file di impostazioni danneggiato è stato messo da parte; tutte le impostazioni sono tornate ai valori predefiniti. Il file danneggiato è conservato come:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Non si dispone dell'autorizzazione a scrivere lì.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Una cartella ha il nome del file.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Qualcosa che non è un file (una pipe o un dispositivo) ha il suo nome.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Il suo contenuto non può essere riscritto per intero.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Il motivo non è noto.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Il numero di copie può avere al massimo sei cifre (fino a 999.999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Questi elementi non hanno potuto essere uniti ai loro dati:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>gruppo &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>campo &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>etichetta %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>record %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>il campo non è nei dati del gruppo.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(e su altre %1 etichette)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>impossibile leggere il file immagine &quot;%1&quot;.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Un file si trova al posto di una delle sue cartelle.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Non c'è una cartella home (HOME non è impostata).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 richiede circa %2 di memoria per essere caricato; per caricare dati si possono usare al massimo %3 della memoria che questo programma può usare.</translation>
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
