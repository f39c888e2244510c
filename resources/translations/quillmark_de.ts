<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Etiketten gestalten und drucken</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Texte, Barcodes, Bilder und Daten aus jeder Quelle</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>für Etiketten, Karten und Umschläge</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Dieses Fenster beim Start zeigen</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Warnungen, Zusammenführen und Maßeinheit</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Seite </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Farben und Abstände des Bogens</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Lineale</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Linealfarben, Schrift und Anzeige</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Randfarbe und Anzeige</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Auswahlrahmen und Füllung</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Drucker und Druckoptionen</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Sprache, Symbolleiste und Werkzeugkasten</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Änderungen auf dieser Seite gelten für neue Aufträge und für den aktuellen Auftrag.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Einige Änderungen werden erst beim nächsten Programmstart wirksam.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Die Standardwerte dieser Seite wiederherstellen</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Mittlere Symbole</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Große Symbole</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Sehr große Symbole</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Größte Symbole</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Automatische Symbolgröße</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Schwebend</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Werkzeugkasten</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Symbole des Werkzeugkastens</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Farbe der Seitenkante</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Farbe leerer Etiketten</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Schattengröße</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Abstand um den Bogen</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Hintergrund des waagerechten Lineals</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Marken des waagerechten Lineals</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Hintergrund des senkrechten Lineals</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Marken des senkrechten Lineals</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Angezeigte Lineale</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Mauszeiger auf den Linealen verfolgen</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Randfarbe</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Ränder anzeigen als</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Durchgezogene Linie</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Gestrichelte Linie</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Gepunktete Linie</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Deckkraft der Auswahlfüllung</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Elementinhalt beim Ziehen mitbewegen</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Beim Start den letzten Drucker verwenden</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Bogenlayout bei Änderungen anpassen</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Startzeile</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Startspalte</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Startposition nach dem Drucken zurücksetzen</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Höchstzahl der Seiten je Druckauftrag</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Linien über die ganze Seite</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Marken durch die Ränder</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Kurze Marken</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Vor dem Löschen fragen</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>QuickInfos anzeigen</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Nie zusammenführen</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Immer zusammenführen</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Vor dem Zusammenführen fragen</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Beim Öffnen einer Etikettendatei</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Editor für ein neues Element öffnen</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Hilfe </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Barcodes</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafiken</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Seitenboxen</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Texte</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Drucken auf </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Eigenschaften </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Bogenlayout...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Etikett &amp;hinzufügen</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>&amp;Seitenbox hinzufügen</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Support kontaktieren</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Website</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>Ü&amp;ber </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Barcodes</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Seitenbox</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>EINGABE</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>ENTF</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>V&amp;ordergrundfarbe...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>&amp;Hintergrundfarbe...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>In den Hi&amp;ntergrund</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>&amp;Etiketteneigenschaften...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Datenassistent...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>Daten &amp;aktualisieren</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Neues Etikett</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>Etikett &amp;löschen</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Etikett als &amp;Bild kopieren</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Bar&amp;code hinzufügen</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>&amp;Text hinzufügen</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>&amp;Grafik hinzufügen</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etikett</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>Seiten&amp;breite</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Alle markieren</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Keine markieren</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>Markierung &amp;umkehren</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Möchten Sie die Liste der zuletzt geöffneten Dateien leeren?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>Ausr&amp;ichten</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Waagerecht</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Senkrecht</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Gleiche &amp;Größe</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Gleiche Größe</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Drehen und zentrieren</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>An&amp;passen</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Anpassen</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>An den linken Rand</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>An den rechten Rand</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>An den oberen Rand</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>An den unteren Rand</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Schwebend</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>&amp;Etiketten</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Bogenlayout...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Datenassistent...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Etikett als B&amp;ild kopieren</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Bar&amp;code hinzufügen</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Eigens&amp;chaften...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Dateiliste &amp;leeren</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Etikett auswählen</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Element auswählen</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Einpassen</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Mit dem Code eingegeben</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Automatisch hinzugefügt</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>Der ITF-14-Code braucht 13 Ziffern: Die Prüfziffer wird automatisch angefügt.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Bitte geben Sie einen Benutzernamen ein.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Bitte geben Sie eine Domäne oder einen Computernamen ein.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Administratoranmeldung</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Für diese Aktion sind Administratorrechte nötig. Geben Sie den Namen und das Kennwort eines Kontos mit Administratorrechten auf diesem Computer ein.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Domäne oder Computer:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Kennwort:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Zifferngruppierung</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (Kurzform)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Abstand vom oberen Rand</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Mit der Maus auswählbar</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Der Name in Listen und Menüs</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Breite des Elements</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Höhe des Elements</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Drehung in Grad, im Uhrzeigersinn</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Tragbalken</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Datenfeld einfügen</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Abstand vom linken Rand</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Die kurze UPC-E-Form drucken</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Prüfziffer</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Balken um das Symbol, die es vor Fehllesungen schützen</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Verlauf &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Einfarbig</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Erste Farbe</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Zweite Farbe</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Rotanteil der Farbe (0 bis 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Grünanteil der Farbe (0 bis 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Blauanteil der Farbe (0 bis 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Deckkraft (0 durchsichtig bis 255 deckend)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Erste Farbe in die zweite kopieren</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Zweite Farbe in die erste kopieren</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Farbe der Schnittmarken</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Erste Farbe wählen</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Zweite Farbe wählen</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Helligkeit der ersten Farbe</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Helligkeit der zweiten Farbe</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Deckkraft der ersten Farbe</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Deckkraft der zweiten Farbe</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Richtung des Farbverlaufs</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Bitte geben Sie den Inhalt des Barcodes ein.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Der Zusatzcode muss 2 oder 5 Ziffern haben.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Ein EAN-13-Code braucht mindestens 12 Ziffern.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Ein EAN-8-Code braucht mindestens 7 Ziffern.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>Der ITF-14-Code ist zu kurz.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Ein UPC-Code braucht mindestens 11 Ziffern.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Der Code ist zu lang: höchstens 255 Zeichen.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Erlaubt sind nur Ziffern bei </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Codabar-Codes enthalten nur Ziffern und die Zeichen - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Ein Codabar-Code muss mit A, B, C oder D beginnen und enden.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Bitte geben Sie den zu kodierenden Text ein.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Ungültiger Barcodeinhalt</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Datenquelle wird gelesen...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Barcode hinzufügen</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Grafik hinzufügen</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Seitenbox hinzufügen</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Erstes zu druckendes Etikett festlegen</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Bogenlayout</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Etiketteneigenschaften</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Elementeigenschaften</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Bilder (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Bilder|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Die Daten dieses Etiketts werden erneut aus der Quelle gelesen. Möchten Sie fortfahren?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Datendatei auswählen</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etiketten und Layout</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Bogenlayout</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Öffnen mit </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Drucken mit </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Bogenlayout</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Element hinzufügen</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Elementeigenschaften</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoom </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Bogenlayout</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Datenassistenten starten</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Die Kontakte konnten nicht gelesen werden.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Die Adressbuch-Komponente konnte nicht gestartet werden.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Die Adressdatenbank wurde nicht gefunden.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Keine Verbindung zur Datenquelle möglich.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Die Abfrage hat keine Datensätze geliefert.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Die Adressdatenbank konnte nicht gelesen werden.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Die Abfrage konnte nicht ausgeführt werden.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Die Tabelle konnte nicht geöffnet werden.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Die Datenquelle konnte nicht geöffnet werden.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Die Fehlermeldung lautete:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Fehler beim Erstellen oder Öffnen des Einstellungsschlüssels </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Fehler beim Löschen von </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>Schlüssel </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Fehler beim Öffnen von </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>zum Löschen eines Werts.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>Wert </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Fehler beim Schreiben in </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Der Wert war: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Die Dateitypangaben müssen in Dreiergruppen kommen: Verb, Text und Befehlszeile.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Die Dateitypklasse existiert nicht.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Kennung</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Anrede</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Namenszusatz</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Bundesland oder Kanton</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Position</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Telefon geschäftlich</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Telefon privat</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Webseite</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Vorgesetzte(r)</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Assistent(in)</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Ehepartner(in)</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Etikettendateien (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Etikettendateien|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etiketten und Layout (*.lpa)|*.lpa|Etiketten (*.lpe)|*.lpe|Bogenlayout (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etiketten und Layout|*.lpa|Etiketten|*.lpe|Bogenlayout|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Fehler beim Öffnen der Datei </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Einige Elemente sind ausgeblendet</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Positionen sind gesperrt</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Element auswählen</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Seitenbox auswählen</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Etikett auswählen</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Verschieben oder Größe ändern</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Seitenbox verschieben oder Größe ändern</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Das Drucken wurde abgebrochen.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Druck von Seite</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Anpassen</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Etiketteneigenschaften</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Die Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Etikett löschen</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Der Auftrag konnte nicht gedruckt werden.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Fehlernummer: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Die Druckeinstellungen konnten nicht übernommen werden.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Unbenannt</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Die Datenquellen enthalten zu viele Datensätze, um diesen Schritt rückgängig zu machen: Der Rückgängig-Verlauf beginnt hier neu.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Der Etikettenauftrag wurde geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Etikettendatei öffnen</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Die Etikettengruppen und Seitenboxen dieses Auftrags behalten und die der Datei hinzufügen? Mit „Nein“ werden sie durch die der Datei ersetzt.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Sie ist keine Etikettendatei oder beschädigt.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Etikettendatei speichern</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Etiketten </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Gruppen: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Diese Datenquelle kann nicht von hier aus aktualisiert werden. Möchten Sie die Etiketteneigenschaften öffnen?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Die Datenquelle enthält keine Datensätze.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Die Daten konnten nicht aktualisiert werden.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Möchten Sie trotzdem drucken?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Die Etiketten behalten ihre bisherigen Datensätze.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Barcode hinzufügen</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Grafik hinzufügen</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Seitenbox hinzufügen</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Das neue Element ist ausgeblendet. Über das Menü „Ansicht“ können Sie ausgeblendete Elemente einblenden.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Vordergrundfarbe</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Datenassistent</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Maßeinheit</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Anzahl der Etikettengruppen</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Etiketten auf dieser Seite</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Excel-Arbeitsmappen (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Excel-Arbeitsmappen|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Excel-97-2003-Arbeitsmappen|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Excel-97-2003-Arbeitsmappen (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Access-Datenbanken (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Access-Datenbanken|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Access-97-2003-Datenbanken (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Access-97-2003-Datenbanken|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Textdateien (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Textdateien|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>dBase-Dateien (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>dBase-Dateien|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Lotus 1-2-3 WK4-Dateien (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Lotus 1-2-3 WK4-Dateien|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Lotus 1-2-3 WK3-Dateien (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Lotus 1-2-3 WK3-Dateien|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Lotus 1-2-3 WK1-Dateien (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Lotus 1-2-3 WK1-Dateien|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Bitte treffen Sie eine Auswahl.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Bitte geben Sie den Namen der Datenbank ein.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Die Daten konnten nicht geladen werden.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Bitte wählen Sie einen Treiber.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Bitte wählen Sie eine Datei.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Bitte wählen Sie die Version der Excel-Datei.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Bitte wählen Sie die Version der Access-Datei.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Bitte wählen Sie die Version der dBase-Datei.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Bitte wählen Sie die Version der Lotus-Datei.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Bitte wählen Sie ein Feld für die Bedingung.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Bitte wählen Sie einen Operator für die Bedingung.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Der Filter konnte nicht angewendet werden.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Bitte geben Sie an, ob die erste Zeile die Spaltennamen enthält.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Bitte geben Sie eine Portnummer von 1 bis 65535 ein.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Die Abfrage konnte nicht ausgeführt werden:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Bitte wählen Sie mindestens einen Datensatz.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Die Datenverknüpfung konnte nicht hergestellt werden.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Bitte geben Sie das Trennzeichen ein.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Bitte wählen Sie das Trennzeichen.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Bitte geben Sie den Namen des Servers ein.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Bitte wählen Sie das Feld, nach dem sortiert wird.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Bitte wählen Sie aufsteigende oder absteigende Reihenfolge.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Die Datensätze konnten nicht sortiert werden.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Bitte wählen Sie eine Tabelle oder eine Sicht.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Bitte wählen Sie ein Tabellenblatt oder einen benannten Bereich.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Die Tabelle konnte nicht geöffnet werden.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Das Blatt oder der Bereich konnte nicht geöffnet werden.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Bitte wählen Sie eine Tabelle oder eine Abfrage.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Datenassistent</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Der Datenassistent konnte nicht starten:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Die Liste seiner Schritte konnte nicht gelesen werden; die Installation ist möglicherweise beschädigt.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Schließen Sie den Assistenten und reparieren Sie die Installation.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(Fehlercode)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(benutzerdefiniert)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(Objekt)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(Objekt)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(Binärdaten)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(Variant)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(Array)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Datenbankserver</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>MySQL-, Oracle- oder SQL Server-Datenbanken auf einem Server</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Adressbuch</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Kontakte aus einem E-Mail-Programm oder einem Adressbuch</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Welche Art von Daten möchten Sie verwenden?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>Eine MySQL- oder MariaDB-Datenbank</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Eine Oracle-Datenbank</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Eine Microsoft SQL Server-Datenbank</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Welcher Datenbankserver enthält die Daten?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Adressbuch</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Die Kontakte des Adressbuchs des Systems</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Die Kontakte von Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Die Mailvane-Verteilerliste</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Welches Adressbuch enthält die Kontakte?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Eine Excel-Arbeitsmappe</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Eine Access-Datenbank</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Eine Textdatei mit getrennten Werten (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Eine dBase-Tabelle</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Eine Lotus 1-2-3-Tabelle</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Welche Art von Datei enthält die Daten?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Geben Sie den Namen der Datenbank ein:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Beide Versionen verbinden über denselben MySQL- und MariaDB-Treiber. Wählen Sie die Version, die die Datenverknüpfung speichert:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>MySQL ODBC-Treiber 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>MySQL ODBC-Treiber 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Welcher Treiber verbindet mit dem Server?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Wählen Sie die Datei mit „Durchsuchen“:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Wo ist die Datei?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Wählen Sie die Version der Datei:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97 bis 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97 bis 2003</translation>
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
        <translation>Mit welcher Version wurde die Datei erstellt?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Nur die Datensätze drucken, die diese Bedingungen erfüllen:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>ist gleich</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>enthält</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>ist größer als</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>ist kleiner als</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>ist ungleich</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Enthält die erste Zeile die Namen der Spalten?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Die erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Die erste Zeile enthält Daten</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Spaltennamen</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Geben Sie das Kennwort der Verteilerliste ein:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Geben Sie das Kennwort ein, falls die Datenquelle eines hat:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Geben Sie die Portnummer des Servers ein:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Geben Sie die Abfrage (SQL) ein, die die Datensätze auswählt:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Wählen Sie die zu druckenden Datensätze:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>in der Excel-Arbeitsmappe</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>in der Access-Datenbank</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>in der Textdatei</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>in der dBase-Datei</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>in der Lotus-1-2-3-Datei</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>in der MySQL-Datenbank</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>in der Oracle-Datenbank</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>in der SQL Server-Datenbank</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>im Adressbuch</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>in der Mailvane-Liste</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>in den Outlook-Kontakten</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Die Datenverknüpfung ist bereit.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Gefunden wurde ein Datensatz</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Gefunden wurden |1 Datensätze</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Klicken Sie auf „OK“, um den Assistenten zu schließen.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Sie können nun den Texten und Barcodes des Etiketts Datenfelder hinzufügen.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Über die Etiketteneigenschaften können Sie die Datenquelle später ändern.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Die Etiketten werden für jeden Datensatz gedruckt.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Mit dem Datensatzfilter drucken Sie nur einen Teil der Datensätze.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Der Datenassistent ist abgeschlossen.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Welches Zeichen trennt die Werte?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Anderes:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Geben Sie den Namen oder die Adresse des Servers ein:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Datensätze sortieren:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Datensätze nach diesem Feld sortieren</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Wählen Sie die Tabelle:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Wählen Sie das Tabellenblatt:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Möchten Sie eine Tabelle lesen oder eine Abfrage ausführen?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Möchten Sie ein Tabellenblatt lesen oder eine Abfrage ausführen?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Tabellenblatt lesen</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Tabelle lesen</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Abfrage ausführen (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tabelle oder Abfrage</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Geben Sie Benutzername und Kennwort für die Datenquelle ein:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Kennwort</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Benutzername und Kennwort</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Die Schritttabelle des Datenassistenten nennt einen unbekannten Schritt.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Die Liste der Tabellen konnte nicht gelesen werden.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 Datensatz</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 Datensätze</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Die Datensätze des Etiketts werden durch die neuen Daten ersetzt. Möchten Sie fortfahren?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Schraffur</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Einpassung</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoomen, Proportionen beibehalten</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Strecken</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Wie das Bild seinen Rahmen füllt</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Niedrige Qualität</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Hohe Qualität</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bikubisch</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Nächster Nachbar</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Bilinear, hohe Qualität</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bikubisch, hohe Qualität</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Wie das Bild skaliert wird</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Schraffur</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Waagerechte Linien</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Senkrechte Linien</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Diagonal vorwärts</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Diagonal rückwärts</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Diagonales Kreuz</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 Prozent</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 Prozent</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 Prozent</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 Prozent</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 Prozent</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 Prozent</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 Prozent</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 Prozent</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 Prozent</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 Prozent</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 Prozent</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 Prozent</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Helle Diagonale abwärts</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Helle Diagonale aufwärts</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Dunkle Diagonale abwärts</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Dunkle Diagonale aufwärts</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Breite Diagonale abwärts</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Breite Diagonale aufwärts</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Hell senkrecht</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Hell waagerecht</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Schmal senkrecht</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Schmal waagerecht</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Dunkel senkrecht</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Dunkel waagerecht</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Gestrichelte Diagonale abwärts</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Gestrichelte Diagonale aufwärts</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Gestrichelt waagerecht</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Gestrichelt senkrecht</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Kleines Konfetti</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Großes Konfetti</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zickzack</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Diagonale Ziegel</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Waagerechte Ziegel</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Geflecht</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Schottenmuster</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Rasterpunkte</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Gepunktetes Gitter</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Gepunktete Raute</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Schindeln</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Spalier</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Kleines Gitter</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Kleines Schachbrett</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Großes Schachbrett</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Umrandete Raute</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Gefüllte Raute</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Eckenrundung</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Striche</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Strichenden</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Quadratischer Anker</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Runder Anker</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Rautenanker</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Strich</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Strich-Punkt</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Strich-Punkt-Punkt</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Bitte wählen Sie ein Schraffurmuster.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Bitte wählen Sie in jeder Liste eine Linienart.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Die Änderungen konnten nicht übernommen werden.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>Die erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Daten beim Öffnen, Drucken und Exportieren aktualisieren</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Exemplare sortieren</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabellen...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Sortierung</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Es bleibt kein Datensatz zum Drucken: Kein Datensatz erfüllt den Filter, oder keiner davon ist angehakt.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Das Etikett ist mit einer Datenquelle verknüpft. Möchten Sie die Verknüpfung entfernen?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Der Datensatzfilter enthält einen Fehler. Bitte korrigieren Sie ihn.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Aus der Datenquelle wurden keine Datensätze geladen.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Excel-Arbeitsmappe</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Access-Datenbank</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>dBase- oder FoxPro-Tabelle</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Lotus 1-2-3-Arbeitsblatt</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>MySQL-Server</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Oracle-Server</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Outlook-Kontakte</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Mailvane-Liste</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Dieses Etikett hat keine Datenquelle.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Wählen Sie einen Quelltyp oder verwenden Sie den Datenassistenten.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Mit einer Datenquelle druckt jedes Etikett die Werte eines Datensatzes.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Zu druckende Datensätze: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>Tabellenb&amp;lätter...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Tabellenblatt</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabellen...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabellen...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Diese Quelle braucht keine Einstellungen.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Seite...</translation>
    </message>
    <message id="110656">
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message id="110657">
        <source>Num Lock</source>
        <translation>Num-Taste</translation>
    </message>
    <message id="110658">
        <source>All elements are shown</source>
        <translation>Alle Elemente sind eingeblendet</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Positionen sind nicht gesperrt</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Bild aus einer Datei laden</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Bild scannen</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Der Filter enthält einen Fehler</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Diese Art von Datenquelle kann auf diesem System nicht gelesen werden.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 Zoll)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter klein (8,5 x 11 Zoll)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 Zoll)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 Zoll)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 Zoll)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 Zoll)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 Zoll)</translation>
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
        <translation>A4 klein (210 x 297 mm)</translation>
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
        <translation>Folio (8,5 x 13 Zoll)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 Zoll</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 Zoll</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 Zoll)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Umschlag #9 (3,875 x 8,875 Zoll)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Umschlag #10 (4,125 x 9,5 Zoll)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Umschlag #11 (4,5 x 10,375 Zoll)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Umschlag #12 (4,75 x 11 Zoll)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Umschlag #14 (5 x 11,5 Zoll)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>C-Bogen (17 x 22 Zoll)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>D-Bogen (22 x 34 Zoll)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>E-Bogen (34 x 44 Zoll)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Umschlag DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Umschlag C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Umschlag C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Umschlag C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Umschlag C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Umschlag C6/5 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Umschlag B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Umschlag B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Umschlag B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Umschlag Italien (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Umschlag Monarch (3,875 x 7,5 Zoll)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Umschlag 6 3/4 (3,625 x 6,5 Zoll)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>US-Endlospapier (14,875 x 11 Zoll)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Deutsches Endlospapier (8,5 x 12 Zoll)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Deutsches Endlospapier Legal (8,5 x 13 Zoll)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Benutzerdefinierte Größe</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Etiketten auf dem Bogen</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Endlosformular</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Das Layout kann nicht angezeigt werden: Bitte prüfen Sie die Maße.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Vorschau des Bogenlayouts</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Ränder und Abstände</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Rechter Rand</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Unterer Rand</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Waagerechter Abstand</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Senkrechter Abstand</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Abstand zwischen dem linken Papierrand und der ersten Spalte</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Abstand zwischen dem rechten Papierrand und der letzten Spalte</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Abstand zwischen dem oberen Papierrand und der ersten Zeile</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Abstand zwischen dem unteren Papierrand und der letzten Zeile</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Abstand zwischen zwei Spalten</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Abstand zwischen zwei Zeilen</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Wie weit ein Etikett über seine Kanten hinausragen darf (0 bis 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Das Bild wird nur auf dem Bildschirm hinter den Etiketten angezeigt; es wird nicht gedruckt.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Angaben zum Layout</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Wenn sich das Layout ändert</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Elemente unverändert lassen</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Elemente mit den Etiketten skalieren</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Auch die Schriftgrößen skalieren</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Auch die Seitenboxen skalieren</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Breite des Papiers</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Höhe des Papiers</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Das Bogenlayout konnte nicht übernommen werden.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Auf dem Papier hat kein Etikett Platz.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Bogen</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Horizontale Ausrichtung</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Vertikale Ausrichtung</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Seiten mit der Box</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Ungerade Seiten</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Gerade Seiten</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Nur erste Seite</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Nur letzte Seite</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Nicht auf der ersten Seite drucken</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Nicht auf der letzten Seite drucken</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Ob die Box vor oder hinter den Etiketten gedruckt wird</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Über den Etiketten</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Unter den Etiketten</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Bitte wählen Sie die Seiten, auf denen die Box erscheint.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Bitte wählen Sie die horizontale Ausrichtung.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Bitte wählen Sie die vertikale Ausrichtung.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, Fett</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, Kursiv</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, Durchgestrichen</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, Unterstrichen</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Seitenbox</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Eine Suche läuft. Möchten Sie sie beenden?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Bitte geben Sie den Suchtext ein.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Umriss mit gefüllten Buchstaben</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Nur Umriss, mit hohlen Buchstaben</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Gerader Text</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Drehung des Texts in Grad</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Text auf einem Kreis</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Anteil am Kreis</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Hersteller</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Bogenlayout</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Die Daten sind kein Bild in einem Format, das dieses Programm lesen kann.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafiken</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Box drucken</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Drucken auf</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Das Etikettenmodul kann nicht gestartet werden. Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Fehlerkorrekturstufe</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Möchten Sie die Anzahl so setzen, dass der ganze Bogen gefüllt wird?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Ein POSTNET-Code hat 5, 9 oder 11 Ziffern.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Barcode und Text</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Nur Barcode</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Voll-ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Ein PLANET-Code hat 11 oder 13 Ziffern.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 enthält nur Ziffern und das Minuszeichen.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Anzahlfeld</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Anzahl</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Felder...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Bitte wählen Sie das Anzahlfeld oder „(keines)“.</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Welches Feld enthält die Anzahl der Etiketten, die für jeden Datensatz gedruckt werden?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Weniger</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Druckreihenfolge</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Spalte für Spalte</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Zeile für Zeile</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Textanpassung</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Passend verkleinern</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Die Daten konnten nicht gelesen werden.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>In die Zwischenablage kopierte Daten</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Eine Tabellenkalkulation, Datenbank oder Textdatei oder die Zwischenablage</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Oben zentriert</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Mitte links</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Unten zentriert</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Wo das Bild in seinem Rahmen sitzt</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Bitte wählen Sie, wie die Bildgröße angepasst wird.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Bitte wählen Sie die Ausrichtung des Bilds.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Bar&amp;code als Bild exportieren...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Bitte wählen Sie einen Barcode aus der Liste.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Ordner nach dem Export öffnen</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Bitte wählen Sie eine Qualität.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Etiketten als &amp;Bilder exportieren...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Barcode exportieren</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Etiketten exportieren</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Wählen Sie die zu exportierenden Etiketten.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Exportdatei</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Die Datenbank der exportierten Datensätze konnte nicht angelegt werden.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Nicht alle exportierten Datensätze konnten in die Datenbank geschrieben werden.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>Und</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Kombination der Datenbezeichner prüfen</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Das Barcodemodul hat den Inhalt abgelehnt</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Ein Bild aus der ClipArt wählen</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>ClipArt</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>Bar&amp;code</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Verweis</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Datenfeld einfügen</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Zähler einfügen</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Verweis einfügen</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Den Text so zeigen, wie er gedruckt wird</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Dieses Etikett hat keine Datenquelle. Möchten Sie den Datenassistenten starten?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Dezimal (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Basis 36, Großbuchstaben (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Basis 36, Kleinbuchstaben (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Buchstaben, groß (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Buchstaben, klein (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Hexadezimal (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Verweis</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Nach dem Drucken weiterzählen</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Datenfeld</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Verweis</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Feld bearbeiten</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Zähler bearbeiten</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Verweis bearbeiten</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Diesen Dialog beim Einfügen zeigen</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Bitte wählen Sie einen Verweis.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Bitte wählen Sie ein Feld.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Der Schritt darf nicht 0 sein.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Die Anzahl der Stellen muss zwischen 1 und 255 liegen.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Bitte wählen Sie den Zählertyp.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Einstellungen werden gelesen...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Druckereinstellungen werden geladen...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Optionen werden geladen...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Symbolleisten werden geladen...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Schriftenliste wird gelesen...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Neuer Etikettenauftrag wird angelegt...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Sprache der Oberfläche wird angewendet...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Über diesen Barcode</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Mehr über diesen Barcode</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: die 13-stellige Artikelnummer für Handelswaren weltweit. Geben Sie 12 Ziffern ein; die Prüfziffer wird angefügt.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: die kurze Artikelnummer für kleine Packungen. Geben Sie 7 Ziffern ein; die Prüfziffer wird angefügt.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 mit dem FNC1-Start, der GS1-Daten kennzeichnet.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: der 14-stellige Code für Versandeinheiten. Geben Sie 13 Ziffern ein, wenn die Prüfziffer automatisch hinzugefügt wird, und alle 14, wenn sie mit dem Code eingegeben wird.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: der 12-stellige Produktcode Nordamerikas; UPC-E ist seine Kurzform. Geben Sie 11 Ziffern ein; die Prüfziffer wird angefügt.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: Ziffern, Großbuchstaben und einige Zeichen, mit Voll-ASCII jedes ASCII-Zeichen; in der Industrie weit verbreitet.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: nur Ziffern, paarweise.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: Ziffern und einige Zeichen zwischen den Start- und Stoppzeichen A bis D; in Bibliotheken und Blutbanken verwendet.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: ein quadratischer zweidimensionaler Code für viele Daten auf wenig Platz.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: ein zweidimensionaler Code, den Smartphones lesen; enthält Text, Adressen und Links.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: der frühere Postcode der Vereinigten Staaten für Postleitzahlen.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: nur Ziffern; ein älterer Industriecode.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: eine dichtere Variante von Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: Ziffern und das Minuszeichen; für Telekommunikationsgeräte verwendet.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: der Postcode der Vereinigten Staaten zur Sendungsverfolgung.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: alle ASCII-Zeichen in einem kompakten Code.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 mit GS1-Datenbezeichnern, etwa (01) für die Artikelnummer.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Der Inhalt ist gültig.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Nur Ziffern, Großbuchstaben, das Leerzeichen und - . $ / + % sind erlaubt; für andere Zeichen kreuzen Sie Voll-ASCII an.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Möchten Sie den Barcode unverändert behalten?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Gültig</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Falsche Länge</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Unzulässiges Zeichen</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Start- oder Stoppzeichen fehlt</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Kein Inhalt</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Unbekannter Barcodetyp</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Falscher Zusatzcode</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Papierart</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Nach Ordner durchsuchen</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Suchen Sie ein Layout nach einem Teil seines Namens, etwa 3 x 8 oder 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>&amp;Seiten exportieren...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Seiten exportieren</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Wählen Sie die zu exportierenden Seiten.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Alle Seiten</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>A&amp;ktuelle Seite</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>S&amp;eiten:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Geben Sie eine Seitenzahl oder einen Bereich ein, zum Beispiel 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Bitte wählen Sie die zu exportierenden Seiten.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Der Seitenbereich ist ungültig.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Qualität</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Bitte wählen Sie ein Dateiformat.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Exportieren</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Neue Etiketten</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Einen neuen Auftrag beginnen</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Ein Bogenlayout wählen</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Beispieldateien</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Weitere Beispiele...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Dateien öffnen</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Als Standard&amp;vorlage speichern</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>Die Etikettengröße beträgt dann |1. Möchten Sie fortfahren?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Zur aktuellen Drehung hinzufügen</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Drehung festlegen</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Winkel in Grad</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Um 45° drehen</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Um 270° drehen</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Um einen Winkel drehen...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Keine Drehung</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Möchten Sie trotzdem exportieren?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Automatische Größe</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Links verankert</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>In der Mitte verankert</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Rechts verankert</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Dieser Barcode enthält Elemente, die ein Barcode nicht aufnehmen kann (Verweise oder Datenfelder, die die Datenquelle des Etiketts nicht hat). Sie werden hier nicht angezeigt, und „OK“ oder „Übernehmen“ nach einer Änderung entfernt sie.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Bitte geben Sie eine Breite und eine Höhe größer als 0 ein.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Die Datenverknüpfungen dieses Auftrags verbinden sich mit Datenbankservern oder führen im Auftrag gespeicherte Abfragen aus:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>führt eine im Auftrag gespeicherte Abfrage aus</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Möchten Sie jetzt verbinden? Mit „Nein“ behält der Auftrag die in seiner Datei gespeicherten Datensätze und verbindet sich mit nichts.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Die Aktualisierung wurde abgebrochen.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Anzahl der Seiten</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Erstes Etikett der Seite</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Letztes Etikett der Seite</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Anzahl der Etiketten</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Dateipfad</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Layout-Hersteller</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Layoutinformation</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Layoutname</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Computername</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Etikettennummer</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Name der Etikettengruppe</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Prüfziffer Modulo 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Kein Filter</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Eine Bedingung</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Zwei Bedingungen</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Schriftart der Klarschrift</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Muster</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Der Code ist länger als nötig: Die überzähligen Ziffern werden weggelassen.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Code zu lang</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Kleinbuchstaben werden als Großbuchstaben gedruckt.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Bitte geben Sie eine Etikettenbreite und -höhe größer als 0 ein.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Updates können nur von einem Benutzer mit Administratorrechten installiert werden.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: ein gestapelter zweidimensionaler Code für große Datenmengen, etwa auf Ausweisen und Versandetiketten.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>Etikettengruppe &amp;kopieren</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Etikettengruppe ein&amp;fügen</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Wiederholungen</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Neu beginnen</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Höchstwert</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>bei jeder Etikettengruppe</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: kein Höchstwert)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Bitte wählen Sie, wann der Zähler neu beginnt.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Die Anzahl der Wiederholungen darf nicht 0 sein.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Höchstwert und Schritt müssen dasselbe Vorzeichen haben.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Ohne Vorzeichen gerechnet muss der Höchstwert mindestens so groß wie der Schritt sein.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Der Höchstwert muss jenseits des Startwerts liegen.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Textkodierung</translation>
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
        <translation>Mit der vertrauenswürdigen Anmeldung dieses Computers anmelden</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>PDF-Datei geschrieben: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Die Reihe der Dokumente ist unvollständig. Diese Dateien wurden geschrieben, bevor der Druck abbrach:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Waagerecht zentrieren</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Senkrecht zentrieren</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>In beide Richtungen zentrieren</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Rückgängig: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Wiederherstellen: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Seite |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Etiketten |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Gruppen: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Zoom |1 %</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Die Daten konnten nicht aktualisiert werden (bei |1 von |2 Etikettengruppen fehlgeschlagen).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Möchten Sie die ausgewählten Elemente (|1) ausschneiden?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Möchten Sie die ausgewählten Elemente (|1) löschen?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Möchten Sie das ausgewählte Element "|1" ausschneiden?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Möchten Sie das ausgewählte Element "|1" löschen?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Möchten Sie das ausgewählte Element ausschneiden?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Möchten Sie das ausgewählte Element löschen?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Möchten Sie das Etikett "|1" löschen?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (mit Datensätzen verknüpft)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Anzahl für |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Druck von Seite |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Bogen |1 von |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Exemplar |1 von |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Etikettengröße: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Drucken auf |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>A&amp;ktuelle Seite (Seite |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Eigenschaften von |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>Datenbank |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>liest die Tabelle |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Drucken (|1)</translation>
    </message>
    <message id="300326">
        <source>The data file of the label group &quot;|1&quot; was not found: |2. The group uses the |3 records stored in the job until the file is back.</source>
        <translation>Die Datendatei der Etikettengruppe &quot;|1&quot; wurde nicht gefunden: |2. Die Gruppe verwendet die |3 im Auftrag gespeicherten Datensätze, bis die Datei wieder da ist.</translation>
    </message>
    <message id="300320">
        <source>The records of the label group &quot;|1&quot; were read again. What no longer fits the new records was removed:</source>
        <translation>Die Datensätze der Etikettengruppe &quot;|1&quot; wurden neu eingelesen. Was nicht mehr zu den neuen Datensätzen passt, wurde entfernt:</translation>
    </message>
    <message id="300321">
        <source>The record filter: it uses fields the records no longer have (|1). Every record is used again, also those the filter left out.</source>
        <translation>Der Datensatzfilter: Er verwendet Felder, die die Datensätze nicht mehr haben (|1). Alle Datensätze werden wieder verwendet, auch die, die der Filter ausgeschlossen hatte.</translation>
    </message>
    <message id="300322">
        <source>The record filter: it cannot be applied to the new records. Every record is used again, also those the filter left out.</source>
        <translation>Der Datensatzfilter: Er lässt sich nicht auf die neuen Datensätze anwenden. Alle Datensätze werden wieder verwendet, auch die, die der Filter ausgeschlossen hatte.</translation>
    </message>
    <message id="300323">
        <source>The sort by |1: the records no longer have this field.</source>
        <translation>Die Sortierung nach |1: Die Datensätze haben dieses Feld nicht mehr.</translation>
    </message>
    <message id="300324">
        <source>The sort by |1: it cannot be applied to the new records.</source>
        <translation>Die Sortierung nach |1: Sie lässt sich nicht auf die neuen Datensätze anwenden.</translation>
    </message>
    <message id="300325">
        <source>The data field of the pictures bound to |1: the records no longer have it. These pictures show that their image is missing until they are bound again.</source>
        <translation>Das Datenfeld der Bilder, die an |1 gebunden waren: Die Datensätze haben es nicht mehr. Diese Bilder zeigen, dass ihr Bild fehlt, bis sie wieder gebunden werden.</translation>
    </message>
    <message id="300340">
        <source>There is nothing to paste: cut or copy elements or page boxes first.</source>
        <translation>Es gibt nichts einzufügen: Schneiden oder kopieren Sie zuerst Elemente oder Seitenboxen.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Es wurde nichts eingefügt: Klicken Sie auf das Etikett, in das die Elemente sollen, und fügen Sie dann ein.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>das Bild &quot;%1&quot; braucht mindestens %2 Speicher, um neben den anderen Bildern des Etiketts dekodiert und gezeichnet zu werden; höchstens %3 des Speichers, den dieses Programm nutzen darf, können dafür genutzt werden.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Pfeile</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Zeichen</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Rahmen</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Verkehr</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Es wurde kein Scanner und keine Kamera gefunden.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Quelle auswählen</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Scanner und Kameras:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Wird gescannt...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Das Bild konnte nicht erfasst werden:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Scanner und Kameras werden gesucht...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Das Bild konnte nicht gespeichert werden.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Das Gerät unterstützt diesen Vorgang nicht.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Das Scannen wurde abgebrochen.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Das Gerät ist belegt.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Das Gerät hat eine Einstellung abgelehnt.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Das Gerät hat keine weiteren Daten.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Im Dokumenteneinzug ist ein Papierstau.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Der Dokumenteneinzug ist leer.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Der Deckel des Scanners ist offen.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Das Gerät konnte nicht gelesen oder beschrieben werden.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Es ist nicht genug Speicher vorhanden.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Der Zugriff auf das Gerät wurde verweigert.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Das Gerät meldete den Fehler |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Das Gerät sandte ein Teilbild, das es nicht angekündigt hatte.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Das Gerät sandte eine Art Teilbild, die dieses Programm nicht annehmen kann.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Das Gerät sandte |1 Bit pro Abtastwert.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Das Bild ist zu groß oder hat keine Größe.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Die Zeilenlänge des Geräts passt nicht zu seiner Breite und Tiefe.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Das Gerät sandte Teilbilder in einer Reihenfolge, die dieses Programm nicht annehmen kann.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Die Farbteilbilder des Geräts passen nicht zusammen.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Das Bild ist zu groß.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Das Gerät sandte kein Bild.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Das Gerät sandte nicht alle drei Farben.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Die Hilfeseite konnte nicht geöffnet werden. Öffnen Sie diese Datei in einem Webbrowser:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Diese Installation wird von der Paketverwaltung des Systems verwaltet. Updates kommen über die Paketverwaltung.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Für diese Installation ist keine Update-Adresse eingerichtet. Updates kommen mit der Installation (Paketverwaltung oder neuer Build).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden. Änderungen daran gelten bis zum Ende des Programms.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Eine beschädigte Einstellungsdatei wurde beiseitegelegt; alle Einstellungen haben wieder ihre Standardwerte. Die beschädigte Datei wurde aufbewahrt als:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Sie haben keine Berechtigung, dort zu schreiben.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Ein Ordner trägt den Namen der Datei.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Etwas anderes als eine Datei (eine Pipe oder ein Gerät) trägt ihren Namen.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Ihr Inhalt kann nicht vollständig zurückgeschrieben werden.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Der Grund ist nicht bekannt.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Die Anzahl der Exemplare darf höchstens sechs Ziffern haben (bis 999.999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Diese Elemente konnten nicht mit ihren Daten zusammengeführt werden:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>Gruppe &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>Feld &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>Etikett %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>Das Feld ist nicht in den Daten der Gruppe.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(und auf %1 weiteren Etiketten)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>Die Bilddatei &quot;%1&quot; konnte nicht gelesen werden.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Eine Datei steht dort, wo einer ihrer Ordner sein sollte.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Es gibt keinen Home-Ordner (HOME ist nicht gesetzt).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 braucht zum Laden etwa %2 Speicher; höchstens %3 des Speichers, den dieses Programm nutzen darf, können zum Laden von Daten verwendet werden.</translation>
    </message>
    <message id="300510">
        <source>The file &quot;%1&quot;</source>
        <translation>Die Datei „%1“</translation>
    </message>
    <message id="300511">
        <source>%1 of the file &quot;%2&quot;</source>
        <translation>%1 der Datei „%2“</translation>
    </message>
    <message id="300512">
        <source>The part %1</source>
        <translation>Der Teil %1</translation>
    </message>
    <message id="300513">
        <source>The table of shared strings</source>
        <translation>Die Tabelle der gemeinsamen Texte</translation>
    </message>
    <message id="300514">
        <source>The sheet %1</source>
        <translation>Das Blatt %1</translation>
    </message>
    <message id="300515">
        <source>The clipboard's text</source>
        <translation>Der Text der Zwischenablage</translation>
    </message>
    <message id="300516">
        <source>The text</source>
        <translation>Der Text</translation>
    </message>
    <message id="300517">
        <source>The number of copies the quantities ask for</source>
        <translation>Die Zahl der von den Mengen verlangten Exemplare</translation>
    </message>
    <message id="300518">
        <source>The sheet</source>
        <translation>Das Blatt</translation>
    </message>
    <message id="300519">
        <source>A record asks for more than %1 copies; at most %1 copies of one record can be loaded.</source>
        <translation>Ein Datensatz verlangt mehr als %1 Exemplare; höchstens %1 Exemplare eines Datensatzes können geladen werden.</translation>
    </message>
    <message id="300520">
        <source>The quantities ask for %1 records; at most %2 records can be loaded.</source>
        <translation>Die Mengen verlangen %1 Datensätze; höchstens %2 Datensätze können geladen werden.</translation>
    </message>
    <message id="300521">
        <source>The first line has %1 fields; at most %2 fields can be loaded.</source>
        <translation>Die erste Zeile hat %1 Felder; höchstens %2 Felder können geladen werden.</translation>
    </message>
    <message id="300522">
        <source>The text holds more than %1 records; at most %1 records can be loaded.</source>
        <translation>Der Text enthält mehr als %1 Datensätze; höchstens %1 Datensätze können geladen werden.</translation>
    </message>
    <message id="300523">
        <source>The cells of the workbook &quot;%1&quot; take more than %2; at most %2 of the memory this program may use can be used for loading data.</source>
        <translation>Die Zellen der Arbeitsmappe „%1“ brauchen mehr als %2; höchstens %2 des Speichers, den dieses Programm nutzen darf, können zum Laden von Daten verwendet werden.</translation>
    </message>
    <message id="300524">
        <source>The file &quot;%1&quot; is larger than %2, the most an Access database can hold.</source>
        <translation>Die Datei „%1“ ist größer als %2, das Höchste, was eine Access-Datenbank fassen kann.</translation>
    </message>
    <message id="300560">
        <source>The text of the memos</source>
        <translation>Der Text der Memos</translation>
    </message>
    <message id="300561">
        <source>the records of the group "|1" could not be read again: |2</source>
        <translation>die Datensätze der Gruppe "|1" konnten nicht erneut gelesen werden: |2</translation>
    </message>
    <message id="300562">
        <source>cannot print "|1": |2</source>
        <translation>"|1" kann nicht gedruckt werden: |2</translation>
    </message>
    <message id="300563">
        <source>cannot open "|1": |2</source>
        <translation>"|1" kann nicht geöffnet werden: |2</translation>
    </message>
    <message id="300564">
        <source>there is no such file.</source>
        <translation>diese Datei gibt es nicht.</translation>
    </message>
    <message id="300565">
        <source>it is not a label file or it cannot be read.</source>
        <translation>die Datei ist keine Etikettendatei oder kann nicht gelesen werden.</translation>
    </message>
    <message id="300566">
        <source>stopped by |1 before it printed.</source>
        <translation>durch |1 angehalten, bevor gedruckt wurde.</translation>
    </message>
    <message id="300567">
        <source>stopped by |1</source>
        <translation>durch |1 angehalten</translation>
    </message>
    <message id="300568">
        <source>; the set of documents is incomplete: only |1 was written</source>
        <translation>; die Reihe der Dokumente ist unvollständig: nur |1 wurde geschrieben</translation>
    </message>
    <message id="300569">
        <source>; the set of documents is incomplete: only |1 were written</source>
        <translation>; die Reihe der Dokumente ist unvollständig: nur |1 wurden geschrieben</translation>
    </message>
    <message id="300570">
        <source>The data file of the label group "|1" was not found: |2. The group uses the 1 record stored in the job until the file is back.</source>
        <translation>Die Datendatei der Etikettengruppe "|1" wurde nicht gefunden: |2. Die Gruppe verwendet den einen im Auftrag gespeicherten Datensatz, bis die Datei wieder da ist.</translation>
    </message>
    <message id="300580">
        <source>the text needs at least %1 of memory to be laid out and drawn; at most %2 of the memory this program may use can be used for it.</source>
        <translation>der Text braucht mindestens %1 Speicher, um gesetzt und gezeichnet zu werden; höchstens %2 des Speichers, den dieses Programm nutzen darf, können dafür genutzt werden.</translation>
    </message>
    <message id="300620">
        <source>the picture cannot be decoded on this computer: %1</source>
        <translation>das Bild kann auf diesem Computer nicht entschlüsselt werden: %1</translation>
    </message>
    <message id="300621">
        <source>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, TIFF or icon).</source>
        <translation>es ist kein Bild in einem Format, das dieses Programm liest (BMP, GIF, JPEG, PNG, TIFF oder Symbol).</translation>
    </message>
    <message id="300622">
        <source>its data is damaged or cut short.</source>
        <translation>seine Daten sind beschädigt oder abgeschnitten.</translation>
    </message>
    <message id="300623">
        <source>it has more pixels than this computer can decode.</source>
        <translation>es hat mehr Bildpunkte, als dieser Computer entschlüsseln kann.</translation>
    </message>
    <message id="300624">
        <source>The file &quot;%1&quot; was opened, but these pictures cannot be decoded on this computer. They are not drawn, and the job keeps them as they are: saving it writes them back unchanged.</source>
        <translation>Die Datei „%1“ wurde geöffnet, aber diese Bilder können auf diesem Computer nicht entschlüsselt werden. Sie werden nicht gezeichnet, und der Auftrag behält sie, wie sie sind: Beim Speichern werden sie unverändert zurückgeschrieben.</translation>
    </message>
    <message id="300625">
        <source>Nothing was exported: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</source>
        <translation>Es wurde nichts exportiert: Diese Bilder können auf diesem Computer nicht entschlüsselt werden, daher können die Etiketten nicht mit ihnen gezeichnet werden.</translation>
    </message>
    <message id="300626">
        <source>the picture &quot;%1&quot; cannot be decoded: %2</source>
        <translation>das Bild „%1“ kann nicht entschlüsselt werden: %2</translation>
    </message>
    <message id="300627">
        <source>it is a JPEG of far more scans than any real picture has, and would take minutes to decode.</source>
        <translation>es ist ein JPEG aus weit mehr Durchgängen, als ein echtes Bild hat, und bräuchte Minuten zum Entschlüsseln.</translation>
    </message>
    <message id="300628">
        <source>The picture needs at least %1 of memory to be decoded and drawn beside the job's other pictures; at most %2 of the memory this program may use can be used for them.</source>
        <translation>Das Bild braucht mindestens %1 Speicher, um neben den anderen Bildern des Auftrags dekodiert und gezeichnet zu werden; höchstens %2 des Speichers, den dieses Programm nutzen darf, können dafür genutzt werden.</translation>
    </message>
    <message id="300629">
        <source>Nothing was printed: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</source>
        <translation>Es wurde nichts gedruckt: Diese Bilder können auf diesem Computer nicht entschlüsselt werden, daher können die Etiketten nicht mit ihnen gezeichnet werden.</translation>
    </message>
    <message id="300640">
        <source>Opening the file &quot;%1&quot;...</source>
        <translation>Die Datei „%1“ wird geöffnet...</translation>
    </message>
    <message id="300641">
        <source>Opening the file was cancelled.</source>
        <translation>Das Öffnen der Datei wurde abgebrochen.</translation>
    </message>
    <message id="300642">
        <source>The job is too large to be saved: a label file holds at most 4 GiB.</source>
        <translation>Der Auftrag ist zu groß, um gespeichert zu werden: Eine Etikettendatei fasst höchstens 4 GiB.</translation>
    </message>
</context>
</TS>
