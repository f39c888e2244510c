<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Etiketten ontwerpen en afdrukken</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Teksten, streepjescodes, afbeeldingen en gegevens uit elke bron</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>voor etiketten, kaarten en enveloppen</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Dit venster bij het starten tonen</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Waarschuwingen, samenvoegen en maateenheid</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Pagina </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Kleuren en afstanden van het vel</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Linialen</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Kleuren, lettertype en weergave van de linialen</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Kleur en weergave van de marges</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Kader en opvulling van de selectie</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Printer en afdrukopties</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Taal, werkbalk en gereedschapskist</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Wijzigingen op deze pagina gelden voor nieuwe documenten en voor het huidige document.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Sommige wijzigingen worden pas van kracht wanneer het programma opnieuw start.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Standaard</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>De standaardinstellingen van deze pagina herstellen</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Kleine pictogrammen</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Middelgrote pictogrammen</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Grote pictogrammen</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Extra grote pictogrammen</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Grootste pictogrammen</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Automatische pictogramgrootte</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Zwevend</translation>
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
        <translation>Boven</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Gereedschapskist</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Pictogrammen van de gereedschapskist</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Taal van de interface</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Kleur van de paginarand</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Kleur van lege etiketten</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Omtrek</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Grootte van de schaduw</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Ruimte rond het vel</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Achtergrond van de horizontale liniaal</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Maatstreepjes van de horizontale liniaal</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Achtergrond van de verticale liniaal</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Maatstreepjes van de verticale liniaal</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Weergegeven linialen</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>De muis volgen op de linialen</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Margekleur</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Marges weergeven als</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Doorgetrokken lijn</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Streepjeslijn</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Stippellijn</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Streep-punt-lijn</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Streep-punt-punt-lijn</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Randkleur</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Dekking van de vulling</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Kader</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Inhoud meeschuiven bij slepen</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Bij het starten de laatste printer gebruiken</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>De vellay-out bijwerken als deze wijzigt</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Beginrij</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Beginkolom</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Beginpositie na het afdrukken terugzetten</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Maximumaantal pagina's per afdruktaak</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Lijnen over de hele pagina</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Markeringen door de marges</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Korte markeringen</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Snijtekens</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Vragen voor het verwijderen</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Knopinfo tonen</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Nooit samenvoegen</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Altijd samenvoegen</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Vragen voor het samenvoegen</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Bij het openen van een etiketbestand</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>De editor voor een nieuw element openen</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Help </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Onderstreept</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Doorgehaald</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Streepjescodes</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Teksten</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafische elementen</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Paginavakken</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Teksten</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Streepjescode</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafisch element</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>Afdru&amp;kken...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Afdrukken op </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Afdrukinstelling</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Eigenschappen </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Vellay-out...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Etiket &amp;toevoegen</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Pag&amp;inavak toevoegen</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Help-onderwerpen</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Zoeken naar &amp;updates...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Contact met ondersteuning</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Website</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;Info over </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Streepjescodes</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Paginavak</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Lettertype...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Voorgrondkle&amp;ur...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>&amp;Achtergrondkleur...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Naar voor&amp;grond</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Naar a&amp;chtergrond</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>&amp;Etiketeigenschappen...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Gegevenswizard...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>Gegevens bij&amp;werken</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Nieuw etiket</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>Etiket ve&amp;rwijderen</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Etiket als af&amp;beelding kopiëren</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>&amp;Streepjescode toevoegen</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>&amp;Tekst toevoegen</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Gr&amp;afisch element toevoegen</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etiket</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Hele pagina</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>&amp;Paginabreedte</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Alles aanvinken</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>Alles &amp;uitvinken</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>Vinkjes &amp;omkeren</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Wilt u de lijst met recente bestanden wissen?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>Uitli&amp;jnen</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Uitlijnen</translation>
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
        <translation>Horizontaal</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Verticaal</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>&amp;Zelfde grootte</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Zelfde grootte</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Draaien en centreren</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>Pa&amp;ssend maken</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Passend maken</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Naar de linkerrand</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Naar de rechterrand</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Naar de bovenrand</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Naar de onderrand</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Zwevend</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Standaard</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>&amp;Etiketten</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Opslaan &amp;als...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>Op&amp;ties...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Vellay-out...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Gegevenswizard...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Etiket als af&amp;beelding kopiëren</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>&amp;Streepjescode toevoegen</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>Opn&amp;ieuw</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>&amp;Eigenschappen...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Recente bestanden &amp;wissen</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Etiket selecteren</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Element selecteren</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Passend zoomen</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Ingevoerd met de code</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Automatisch toegevoegd</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>De ITF-14-code heeft 13 cijfers nodig: het controlecijfer wordt automatisch toegevoegd.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Voer een gebruikersnaam in.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Voer een domein of computernaam in.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Beheerdersreferenties</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Voor deze actie zijn beheerdersrechten nodig. Voer de naam en het wachtwoord in van een account met beheerdersrechten op deze computer.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Domein of computer:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Streepjescode</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Transparantie</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Codering</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Symboolgrootte</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Cijfergroepering</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (korte vorm)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Afstand vanaf de bovenrand</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Met de muis te selecteren</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>De naam in lijsten en menu's</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Kleuren</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Breedte van het element</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Hoogte van het element</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Draaiing</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Draaiing in graden, rechtsom</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Beschermbalken</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Codering</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Een gegevensveld invoegen</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Afstand vanaf de linkerrand</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>De korte UPC-E-vorm afdrukken</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Controlecijfer</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Balken rond het symbool die het tegen verkeerd lezen beschermen</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Kleurverloop &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Effen kleur</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Eerste kleur</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Tweede kleur</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Roodwaarde van de kleur (0 tot 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Groenwaarde van de kleur (0 tot 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Blauwwaarde van de kleur (0 tot 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Dekking (0 transparant tot 255 dekkend)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>De eerste kleur naar de tweede kopiëren</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>De tweede kleur naar de eerste kopiëren</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Hoek</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Kleur van de snijtekens</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Kleuren</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>De eerste kleur kiezen</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>De tweede kleur kiezen</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Helderheid van de eerste kleur</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Helderheid van de tweede kleur</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Tint</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Dekking van de eerste kleur</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Dekking van de tweede kleur</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Richting van het kleurverloop</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Voer de inhoud van de streepjescode in.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>De aanvullende code moet 2 of 5 cijfers hebben.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Een EAN-13-code heeft minstens 12 cijfers nodig.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Een EAN-8-code heeft minstens 7 cijfers nodig.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>De ITF-14-code is te kort.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Een UPC-code heeft minstens 11 cijfers nodig.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>De code is te lang: maximaal 255 tekens.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Alleen cijfers zijn toegestaan in </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Codabar-codes bevatten alleen cijfers en de tekens - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Een Codabar-code moet met A, B, C of D beginnen en eindigen.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Voer de te coderen tekst in.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Ongeldige inhoud van de streepjescode</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>De gegevensbron wordt gelezen...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Een streepjescode toevoegen</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Een tekst toevoegen</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Een grafisch element toevoegen</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Een paginavak toevoegen</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Het eerste af te drukken etiket instellen</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Vellay-out</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Etiketeigenschappen</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Elementeigenschappen</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Afbeeldingen (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Afbeeldingen|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>De gegevens van dit etiket worden opnieuw uit de bron gelezen. Wilt u doorgaan?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Gegevensbestand kiezen</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Een afbeelding kiezen</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etiketten en lay-out</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Vellay-out</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Openen met </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Afdrukken met </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Helponderwerpen</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Aan de slag</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Vellay-out</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Element toevoegen</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Elementeigenschappen</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoom </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Vellay-out</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Draaiing</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>De gegevenswizard starten</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>De contactpersonen kunnen niet worden gelezen.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Het adresboekonderdeel kan niet worden gestart.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>De adressendatabase is niet gevonden.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Kan geen verbinding maken met de gegevensbron.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>De query heeft geen records opgeleverd.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>De adressendatabase kan niet worden gelezen.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>De query kan niet worden uitgevoerd.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>De tabel kan niet worden geopend.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>De gegevensbron kan niet worden geopend.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>De foutmelding was:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Fout bij het maken of openen van de instellingensleutel </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Fout bij het verwijderen van </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>sleutel </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Fout bij het openen van </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>om een waarde te verwijderen.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>waarde </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Fout bij het schrijven naar </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>De waarde was: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>De bestandstype-items moeten per drie komen: werkwoord, tekst en opdrachtregel.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>De bestandstypeklasse bestaat niet.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Id</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Voornaam</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Achternaam</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Tweede voornaam</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Volledige naam</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Bijnaam</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Verjaardag</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Straat</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Plaats</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Provincie of staat</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Postcode</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Functie</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Telefoon werk</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Telefoon thuis</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Mobiele telefoon</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Webpagina</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Jubileum</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Kantoor</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Partner</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Etiketbestanden (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Etiketbestanden|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etiketten en lay-out (*.lpa)|*.lpa|Etiketten (*.lpe)|*.lpe|Vellay-out (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etiketten en lay-out|*.lpa|Etiketten|*.lpe|Vellay-out|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Fout bij het openen van het bestand </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Sommige elementen zijn verborgen</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Posities zijn vergrendeld</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Element selecteren</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Selectie opheffen</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Paginavak selecteren</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Etiket selecteren</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Verplaatsen of formaat wijzigen</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Paginavak verplaatsen of formaat wijzigen</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Het afdrukken is geannuleerd.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Pagina afdrukken</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Vel</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Hele pagina</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Paginabreedte</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Passend maken</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Etiketeigenschappen</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Het bestand kan niet worden opgeslagen.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Etiket verwijderen</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Het document kan niet worden afgedrukt.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Foutnummer: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>De afdrukinstellingen kunnen niet worden toegepast.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Naamloos</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>De gegevensbronnen bevatten te veel records om deze stap ongedaan te maken: de geschiedenis voor ongedaan maken begint hier opnieuw.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Het etikettendocument is gewijzigd. Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Etiketbestand openen</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>De etikettengroepen en paginavakken van dit document behouden en die van het bestand toevoegen? Nee vervangt ze door die van het bestand.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Het bestand kan niet worden geopend. Het is geen etiketbestand of het is beschadigd.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Etiketbestand opslaan</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Er bestaat al een bestand met deze naam. Wilt u het vervangen?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Etiketten </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Groepen: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Deze gegevensbron kan niet vanuit hier worden bijgewerkt. Wilt u de etiketeigenschappen openen?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>De gegevensbron bevat geen records.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Gegevens bijwerken</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>De gegevens kunnen niet worden bijgewerkt.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Wilt u toch afdrukken?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>De etiketten behouden hun vorige records.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Streepjescode toevoegen</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Grafisch element toevoegen</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Paginavak toevoegen</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Het nieuwe element is verborgen. Gebruik het menu Beeld om verborgen elementen te tonen.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Voorgrondkleur</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Gegevenswizard</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Maateenheid</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centimeters</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Inch</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Papierformaat</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Etiketgrootte</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Aantal etikettengroepen</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Etiketten op deze pagina</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Vorige</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>Vol&amp;gende &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Excel-werkmappen (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Excel-werkmappen|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Excel 97-2003-werkmappen|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Excel 97-2003-werkmappen (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Access-databases (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Access-databases|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Access 97-2003-databases (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Access 97-2003-databases|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Tekstbestanden (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Tekstbestanden|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>dBase-bestanden (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>dBase-bestanden|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Lotus 1-2-3 WK4-bestanden (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Lotus 1-2-3 WK4-bestanden|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Lotus 1-2-3 WK3-bestanden (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Lotus 1-2-3 WK3-bestanden|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Lotus 1-2-3 WK1-bestanden (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Lotus 1-2-3 WK1-bestanden|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Kies een van de mogelijkheden.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Voer de naam van de database in.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>De gegevens kunnen niet worden geladen.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Kies een stuurprogramma.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Kies een bestand.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Kies de versie van het Excel-bestand.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Kies de versie van het Access-bestand.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Kies de versie van het dBase-bestand.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Kies de versie van het Lotus-bestand.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Kies een veld voor de voorwaarde.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Kies een operator voor de voorwaarde.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Het filter kan niet worden toegepast.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Geef aan of de eerste rij de kolomnamen bevat.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Voer een poortnummer van 1 tot 65535 in.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>De query kan niet worden uitgevoerd:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Kies minstens één record.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>De gegevenskoppeling kan niet worden gemaakt.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Voer het scheidingsteken in.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Kies het scheidingsteken.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Voer de naam van de server in.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Kies het veld waarop wordt gesorteerd.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Kies een oplopende of aflopende volgorde.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>De records kunnen niet worden gesorteerd.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Kies een tabel of een weergave.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Kies een werkblad of een benoemd bereik.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>De tabel kan niet worden geopend.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Het blad of bereik kan niet worden geopend.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Kies een tabel of een query.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Gegevenswizard</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>De gegevenswizard kan niet starten:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>De lijst met stappen kan niet worden gelezen; de installatie is mogelijk beschadigd.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Sluit de wizard en herstel de installatie.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(leeg)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(foutcode)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(door gebruiker gedefinieerd)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(object)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(object)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(binaire gegevens)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(variant)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(matrix)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Databaseserver</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>MySQL-, Oracle- of SQL Server-databases op een server</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Adresboek</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Contactpersonen uit een e-mailprogramma of een adresboek</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Welk soort gegevens wilt u gebruiken?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>Een MySQL- of MariaDB-database</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Een Oracle-database</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Een Microsoft SQL Server-database</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Welke databaseserver bevat de gegevens?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Adresboek</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>De contactpersonen van het adresboek van het systeem</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>De contactpersonen van Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>De Mailvane-mailinglijst</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Welk adresboek bevat de contactpersonen?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Een Excel-werkmap</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Een Access-database</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Tekstbestand</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Een tekstbestand met gescheiden waarden (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Een dBase-tabel</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Een Lotus 1-2-3-spreadsheet</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Welk soort bestand bevat de gegevens?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Voer de naam van de database in:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Beide versies maken verbinding via hetzelfde stuurprogramma voor MySQL en MariaDB. Kies welke de gegevenskoppeling bewaart:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>MySQL ODBC-stuurprogramma 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>MySQL ODBC-stuurprogramma 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Welk stuurprogramma maakt verbinding met de server?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Kies het bestand met Bladeren:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Waar staat het bestand?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Kies de versie van het bestand:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97 tot 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97 tot 2003</translation>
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
        <translation>Met welke versie is het bestand gemaakt?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Alleen de records afdrukken die aan deze voorwaarden voldoen:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Voorwaarde</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>is gelijk aan</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>bevat</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>is groter dan</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>is kleiner dan</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>is niet gelijk aan</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Bevat de eerste rij de namen van de kolommen?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>De eerste rij bevat de kolomnamen</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>De eerste rij bevat gegevens</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Kolomnamen</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Voer het wachtwoord van de mailinglijst in:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Voer het wachtwoord in, als de gegevensbron er een heeft:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Voer het poortnummer van de server in:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Voer de query (SQL) in die de records selecteert:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Kies de af te drukken records:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>in de Excel-werkmap</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>in de Access-database</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>in het tekstbestand</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>in het dBase-bestand</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>in het Lotus 1-2-3-bestand</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>in de MySQL-database</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>in de Oracle-database</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>in de SQL Server-database</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>in het adresboek</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>in de Mailvane-lijst</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>in de Outlook-contactpersonen</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>De gegevenskoppeling is klaar.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Er is één record gevonden</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Er zijn |1 records gevonden</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Klik op OK om de wizard te sluiten.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>U kunt nu gegevensvelden toevoegen aan de teksten en streepjescodes van het etiket.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Gebruik de etiketeigenschappen om de gegevensbron later te wijzigen.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>De etiketten worden voor elk record afgedrukt.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Gebruik het recordfilter om slechts een deel van de records af te drukken.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>De gegevenswizard is voltooid.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Welk teken scheidt de waarden?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Puntkomma</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Ander:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Voer de naam of het adres van de server in:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>De records sorteren:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>De records op dit veld sorteren</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Sorteren op</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Oplopend</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Aflopend</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Sortering</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Kies de tabel:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Kies het werkblad:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Wilt u een tabel lezen of een query uitvoeren?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Wilt u een werkblad lezen of een query uitvoeren?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Een werkblad lezen</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Een tabel lezen</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Een query uitvoeren (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tabel of query</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Voer de gebruikersnaam en het wachtwoord voor de gegevensbron in:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>Gebr&amp;uikersnaam:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>Wa&amp;chtwoord</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Gebruikersnaam en wachtwoord</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>De stappentabel van de gegevenswizard noemt een onbekende stap.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>De lijst met tabellen kan niet worden gelezen.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 record</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 records</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>De records van het etiket worden vervangen door de nieuwe gegevens. Wilt u doorgaan?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Arcering</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Schalen</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoomen, verhoudingen behouden</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Uitrekken</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Hoe de afbeelding haar vak vult</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Lage kwaliteit</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Hoge kwaliteit</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilineair</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bicubisch</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Naaste buur</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Bilineair, hoge kwaliteit</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bicubisch, hoge kwaliteit</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Hoe de afbeelding wordt geschaald</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Arcering</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Horizontale lijnen</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Verticale lijnen</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Diagonaal vooruit</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Diagonaal achteruit</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Kruis</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Diagonaal kruis</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 procent</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 procent</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 procent</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 procent</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 procent</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 procent</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 procent</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 procent</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 procent</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 procent</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 procent</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 procent</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Lichte diagonaal omlaag</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Lichte diagonaal omhoog</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Donkere diagonaal omlaag</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Donkere diagonaal omhoog</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Brede diagonaal omlaag</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Brede diagonaal omhoog</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Licht verticaal</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Licht horizontaal</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Smal verticaal</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Smal horizontaal</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Donker verticaal</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Donker horizontaal</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Gestreepte diagonaal omlaag</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Gestreepte diagonaal omhoog</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Gestreept horizontaal</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Gestreept verticaal</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Kleine confetti</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Grote confetti</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Golf</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Diagonale baksteen</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Horizontale baksteen</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Weefsel</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Schotse ruit</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Putjes</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Stippelraster</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Gestippelde ruit</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Dakpannen</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Latwerk</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Bol</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Klein raster</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Klein schaakbord</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Groot schaakbord</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Omlijnde ruit</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Volle ruit</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Afgeronde rechthoek</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Afronding van de hoeken</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Streepjes</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Streepjesuiteinden</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Richting</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Rond</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Driehoek</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Vierkant anker</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Rond anker</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Ruitvormig anker</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Doorgetrokken</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Streep</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Punt</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Streep-punt</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Streep-punt-punt</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Rond</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Driehoek</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Kies een arceringspatroon.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Kies in elke lijst een lijnstijl.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>De wijzigingen kunnen niet worden toegepast.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafisch element</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Exemplaren</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>De eerste rij bevat de kolomnamen</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>De gegevens bijwerken bij openen, afdrukken en exporteren</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Exemplaren sorteren</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>T&amp;abellen...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Sortering</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Er blijft geen record over om af te drukken: geen enkel record voldoet aan het filter, of geen ervan is aangevinkt.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Het etiket is aan een gegevensbron gekoppeld. Wilt u de koppeling verwijderen?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Het recordfilter bevat een fout. Corrigeer deze.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Er zijn geen records uit de gegevensbron geladen.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Excel-werkmap</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Access-database</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Tekstbestand</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>dBase- of FoxPro-tabel</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Lotus 1-2-3-werkblad</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>MySQL-server</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Oracle-server</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Outlook-contactpersonen</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Mailvane-lijst</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Dit etiket heeft geen gegevensbron.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Kies een brontype of gebruik de gegevenswizard.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Met een gegevensbron drukt elk etiket de waarden van één record af.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Af te drukken records: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Werkbladen...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Werkblad</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>T&amp;abellen...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Scheidingsteken</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>T&amp;abellen...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Deze bron heeft geen instellingen nodig.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Pagina...</translation>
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
        <translation>Alle elementen worden getoond</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Posities zijn niet vergrendeld</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Een afbeelding uit een bestand laden</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Een afbeelding scannen</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>De afbeelding verwijderen</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Het filter bevat een fout</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Papierformaat</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Dit soort gegevensbron kan op dit systeem niet worden gelezen.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 inch)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter klein (8,5 x 11 inch)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 inch)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 inch)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 inch)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 inch)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 inch)</translation>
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
        <translation>Folio (8,5 x 13 inch)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 inch</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 inch</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 inch)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Envelop #9 (3,875 x 8,875 inch)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Envelop #10 (4,125 x 9,5 inch)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Envelop #11 (4,5 x 10,375 inch)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Envelop #12 (4,75 x 11 inch)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Envelop #14 (5 x 11,5 inch)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>C-formaat vel (17 x 22 inch)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>D-formaat vel (22 x 34 inch)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>E-formaat vel (34 x 44 inch)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Envelop DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Envelop C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Envelop C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Envelop C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Envelop C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Envelop C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Envelop B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Envelop B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Envelop B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Envelop Italië (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Envelop Monarch (3,875 x 7,5 inch)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Envelop 6 3/4 (3,625 x 6,5 inch)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Amerikaans kettingpapier (14,875 x 11 inch)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Duits kettingpapier (8,5 x 12 inch)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Duits kettingpapier Legal (8,5 x 13 inch)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Aangepast formaat</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Etiketten op het vel</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Kettingformulier</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Afgeronde rechthoek</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>De lay-out kan niet worden weergegeven: controleer de maten.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Voorbeeld van de vellay-out</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Marges en tussenruimten</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Linkermarge</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Rechtermarge</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Bovenmarge</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Ondermarge</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Horizontale tussenruimte</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Verticale tussenruimte</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tolerantie</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Ruimte tussen de linkerrand van het papier en de eerste kolom</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Ruimte tussen de rechterrand van het papier en de laatste kolom</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Ruimte tussen de bovenrand van het papier en de eerste rij</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Ruimte tussen de onderrand van het papier en de laatste rij</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Ruimte tussen twee kolommen</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Ruimte tussen twee rijen</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Hoe ver een etiket over zijn randen mag lopen (0 tot 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>De afbeelding wordt alleen op het scherm getoond, achter de etiketten; ze wordt niet afgedrukt.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Transparantie</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Gegevens van de lay-out</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Als de lay-out wijzigt</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>De elementen laten zoals ze zijn</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>De elementen met de etiketten meeschalen</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Ook de tekengrootten schalen</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Ook de paginavakken schalen</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Breedte van het papier</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Hoogte van het papier</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>De vellay-out kan niet worden toegepast.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Er past geen etiket op het papier.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Eerste pagina</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Eerste</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Laatste pagina</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Laatste</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Vel</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Pagina's</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Onderstreept</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Doorgehaald</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Horizontale uitlijning</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Verticale uitlijning</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Midden</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Midden</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Regels afbreken</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Pagina's met het vak</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Alle pagina's</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Oneven pagina's</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Even pagina's</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Alleen de eerste pagina</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Alleen de laatste pagina</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Niet op de eerste pagina afdrukken</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Niet op de laatste pagina afdrukken</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Of het vak vóór of achter de etiketten wordt afgedrukt</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Boven de etiketten</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Onder de etiketten</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Kies de pagina's waarop het vak verschijnt.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Kies de horizontale uitlijning.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Kies de verticale uitlijning.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, vet</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, cursief</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, doorgehaald</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, onderstreept</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Paginavak</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Catalogus</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Er loopt een zoekopdracht. Wilt u deze stoppen?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Voer de tekst in waarnaar u wilt zoeken.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Stand</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Omtrek</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Omtrek met gevulde letters</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Alleen omtrek, met holle letters</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Rechte tekst</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Draaiing van de tekst in graden</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Tekst op een cirkel</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Beginhoek</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Omkeren</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Deel van de cirkel</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Omtrek</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Fabrikant</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Vellay-out</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>De afbeelding kan niet worden geladen.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>De gegevens zijn geen afbeelding in een indeling die dit programma kan lezen.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafische elementen</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Het vak afdrukken</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Afdrukken op</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>De etiketengine kan niet worden gestart. Installeer het programma opnieuw.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>Afsl&amp;uiten</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Foutcorrectieniveau</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Foutcorrectie</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Niet meer vragen</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Wilt u het aantal zo instellen dat het hele vel wordt gevuld?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Een POSTNET-code heeft 5, 9 of 11 cijfers.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Streepjescode en tekst</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Alleen streepjescode</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Volledig ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Een PLANET-code heeft 11 of 13 cijfers.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 bevat alleen cijfers en het minteken.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Aantalveld</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Aantal</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Velden...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Kies het aantalveld of (geen).</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Welk veld bevat het aantal af te drukken etiketten per record?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Minder</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Afdrukvolgorde</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Kolom voor kolom</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Rij voor rij</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Tekst passend maken</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Verkleinen tot passend</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>De gegevens kunnen niet worden gelezen.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Naar het klembord gekopieerde gegevens</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Een spreadsheet, database of tekstbestand, of het klembord</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Uitlijning</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Linksboven</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Midden boven</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Links midden</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Midden</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Rechts midden</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Linksonder</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Midden onder</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Waar de afbeelding in haar vak staat</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Kies hoe de afbeelding wordt geschaald.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Kies de uitlijning van de afbeelding.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Een &amp;streepjescode als afbeelding exporteren...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Kies een streepjescode uit de lijst.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;De map na het exporteren openen</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Kies een kwaliteit.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Etiketten als &amp;afbeeldingen exporteren...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>E&amp;xporteren</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Streepjescode exporteren</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Etiketten exporteren</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Kies de etiketten die u wilt exporteren.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Exportbestand</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>De database van de geëxporteerde records kan niet worden gemaakt.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Niet alle geëxporteerde records konden naar de database worden geschreven.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Dit bericht niet meer weergeven</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>En</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Of</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>De combinatie van de toepassings-id's controleren</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>De streepjescode-engine heeft de inhoud geweigerd</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Een afbeelding uit de illustraties kiezen</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Illustraties</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Streepjescode</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Verwijzing</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Een gegevensveld invoegen</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Een teller invoegen</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Een verwijzing invoegen</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>De tekst tonen zoals hij wordt afgedrukt</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Dit etiket heeft geen gegevensbron. Wilt u de gegevenswizard starten?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Decimaal (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Grondtal 36, hoofdletters (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Grondtal 36, kleine letters (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Letters, hoofdletters (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Letters, kleine letters (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Hexadecimaal (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Verwijzing</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Stap</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Cijfers</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Na het afdrukken verder tellen</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Veld</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Opmaak</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Gegevensveld</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Verwijzing</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Het veld bewerken</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>De teller bewerken</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>De verwijzing bewerken</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Dit venster bij het invoegen tonen</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Kies een verwijzing.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Kies een veld.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>De stap mag niet 0 zijn.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Het aantal cijfers moet tussen 1 en 255 liggen.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Kies het type teller.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Bezig met starten...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Instellingen lezen...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Printerinstellingen laden...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Opties laden...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Werkbalken laden...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>De lijst met lettertypen lezen...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Een nieuw document maken...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>De taal van de interface toepassen...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Over deze streepjescode</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Meer over deze streepjescode</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: het artikelnummer van 13 cijfers voor handelsgoederen wereldwijd. Voer 12 cijfers in; het controlecijfer wordt toegevoegd.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: het korte artikelnummer voor kleine verpakkingen. Voer 7 cijfers in; het controlecijfer wordt toegevoegd.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 met de FNC1-start die GS1-gegevens aanduidt.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: de code van 14 cijfers voor verzendeenheden. Voer 13 cijfers in als het controlecijfer automatisch wordt toegevoegd, alle 14 als het met de code wordt ingevoerd.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: de productcode van 12 cijfers uit Noord-Amerika; UPC-E is de korte vorm ervan. Voer 11 cijfers in; het controlecijfer wordt toegevoegd.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: cijfers, hoofdletters en enkele tekens, of met Volledig ASCII elk ASCII-teken; veel gebruikt in de industrie.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: alleen cijfers, in paren.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: cijfers en enkele tekens, tussen de start- en stoptekens A tot D; gebruikt door bibliotheken en bloedbanken.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: een vierkante tweedimensionale code voor veel gegevens op weinig ruimte.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: een tweedimensionale code die telefoons lezen; bevat tekst, adressen en links.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: de vroegere Amerikaanse postcode voor ZIP-codes.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: alleen cijfers; een oudere industriële code.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: een compactere versie van Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: cijfers en het minteken; gebruikt voor telecommunicatieapparatuur.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: de Amerikaanse postcode voor het volgen van post.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: alle ASCII-tekens in een compacte code.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 met GS1-toepassings-id's, zoals (01) voor het artikelnummer.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>De inhoud is geldig.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Alleen cijfers, hoofdletters, de spatie en - . $ / + % zijn toegestaan; vink Volledig ASCII aan voor andere tekens.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Wilt u de streepjescode laten zoals hij is?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Geldig</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Verkeerde lengte</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Teken niet toegestaan</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Start- of stopteken ontbreekt</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Geweigerd</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Geen inhoud</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Onbekend streepjescodetype</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Verkeerde aanvullende code</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Veld</translation>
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
        <translation>Verwijderen</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Papiersoort</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Per map bladeren</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Zoek een lay-out op een deel van de naam, zoals 3 x 8 of 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>&amp;Pagina's exporteren...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Pagina's exporteren</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Kies de pagina's die u wilt exporteren.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Alle pagina's</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Huidige pagina</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>&amp;Pagina's:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Voer een paginanummer of een bereik in, bijvoorbeeld 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Kies de pagina's die u wilt exporteren.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Het paginabereik is ongeldig.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Indeling</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Kwaliteit</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Kies een bestandsindeling.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Exporteren</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Nieuwe etiketten</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Een nieuw document beginnen</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Een vellay-out kiezen</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Recente bestanden</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Voorbeelden</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Voorbeeldbestanden</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Meer voorbeelden...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Bestanden openen</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Opslaan als stan&amp;daardsjabloon</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>De etiketgrootte wordt |1. Wilt u doorgaan?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Bij de huidige draaiing optellen</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>De draaiing instellen</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Hoek in graden</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>45° draaien</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>90° draaien</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>180° draaien</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>270° draaien</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Over een hoek draaien...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Geen draaiing</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Wilt u toch exporteren?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Automatische grootte</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Links verankerd</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>In het midden verankerd</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Rechts verankerd</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Deze streepjescode bevat onderdelen die een streepjescode niet kan bevatten (verwijzingen, of gegevensvelden die de gegevensbron van het etiket niet heeft). Ze worden hier niet getoond, en OK of Toepassen na een wijziging verwijdert ze.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Voer een breedte en hoogte groter dan 0 in.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>De gegevenskoppelingen van dit document maken verbinding met databaseservers of voeren in het document opgeslagen query's uit:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>voert een in het document opgeslagen query uit</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Wilt u nu verbinding maken? Met Nee behoudt het document de records die in het bestand zijn opgeslagen en maakt het nergens verbinding mee.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Het bijwerken is geannuleerd.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Paginanummer</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Aantal pagina's</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Eerste etiket op de pagina</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Laatste etiket op de pagina</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Aantal etiketten</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Bestandspad</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Fabrikant van de lay-out</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Informatie over de lay-out</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Naam van de lay-out</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Computernaam</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Etiketnummer</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Naam van de etikettengroep</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Controlecijfer modulo 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Geen filter</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Eén voorwaarde</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Twee voorwaarden</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Lettertype van de leesbare tekst</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Voorbeeld</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>De code is langer dan nodig: de overtollige cijfers worden weggelaten.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Code te lang</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Kleine letters</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Kleine letters worden als hoofdletters afgedrukt.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Voer een etiketbreedte en -hoogte groter dan 0 in.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Updates kunnen alleen worden geïnstalleerd door een gebruiker met beheerdersrechten.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: een gestapelde tweedimensionale code voor grote hoeveelheden gegevens, zoals op identiteitskaarten en verzendetiketten.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>Etikettengroep &amp;kopiëren</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Etikettengroep &amp;plakken</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Herhalingen</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Maximumwaarde</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>bij elke etikettengroep</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: geen maximum)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Kies wanneer de teller opnieuw begint.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Het aantal herhalingen mag niet 0 zijn.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>De maximumwaarde en de stap moeten hetzelfde teken hebben.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Zonder de tekens moet de maximumwaarde minstens even groot zijn als de stap.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>De maximumwaarde moet voorbij de beginwaarde liggen.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Tekstcodering</translation>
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
        <translation>Aanmelden met de vertrouwde aanmelding van deze computer</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>PDF-bestand geschreven: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>De reeks documenten is onvolledig. Deze bestanden zijn geschreven voordat het afdrukken stopte:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Horizontaal centreren</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Verticaal centreren</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>In beide richtingen centreren</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Ongedaan maken: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Opnieuw: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Pagina |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Etiketten |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Groepen: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Zoom |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>De gegevens kunnen niet worden bijgewerkt (|1 mislukt van |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Wilt u de geselecteerde elementen knippen (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Wilt u de geselecteerde elementen verwijderen (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Wilt u het geselecteerde element knippen "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Wilt u het geselecteerde element verwijderen "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Wilt u het geselecteerde element knippen?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Wilt u het geselecteerde element verwijderen?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Wilt u het etiket verwijderen "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (gekoppeld aan records)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Aantal voor |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Pagina afdrukken |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Vel |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Exemplaar |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Etiketgrootte: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Afdrukken op |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Huidige pagina (Pagina |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Eigenschappen |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>database |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>leest de tabel |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Afdrukken (|1)</translation>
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
        <translation>Er is niets om te plakken: knip of kopieer eerst elementen of paginavakken.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Er is niets geplakt: klik op het etiket waarin de elementen moeten komen en plak dan.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Pijlen</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Tekens</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Kaders</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Kantoor</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Eten</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Vervoer</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Er is geen scanner of camera gevonden.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Bron selecteren</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Scanners en camera's:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Bezig met scannen...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>De afbeelding kan niet worden opgehaald:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Scanners en camera's zoeken...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>De afbeelding kan niet worden opgeslagen.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Het apparaat ondersteunt deze bewerking niet.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Het scannen is geannuleerd.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Het apparaat is bezet.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Het apparaat weigerde een instelling.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Het apparaat heeft geen gegevens meer.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>De documentinvoer is vastgelopen.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>De documentinvoer is leeg.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>De klep van de scanner is open.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Het apparaat kan niet worden gelezen of beschreven.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Er is niet genoeg geheugen.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>De toegang tot het apparaat is geweigerd.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Het apparaat meldde fout |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Het apparaat stuurde een beeldvlak dat het niet had aangekondigd.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Het apparaat stuurde een soort beeldvlak dat dit programma niet kan aannemen.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Het apparaat stuurde |1 bits per sample.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>De afbeelding is te groot of heeft geen grootte.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>De regellengte van het apparaat past niet bij zijn breedte en diepte.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Het apparaat stuurde beeldvlakken in een volgorde die dit programma niet kan aannemen.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>De kleurvlakken van het apparaat komen niet overeen.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>De afbeelding is te groot.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Het apparaat stuurde geen afbeelding.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Het apparaat stuurde niet alle drie kleuren.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>De helppagina kan niet worden geopend. Open dit bestand in een webbrowser:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Deze installatie wordt beheerd door het pakketbeheer van het systeem. Updates komen via het pakketbeheer.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Voor deze installatie is geen updateadres ingesteld. Updates komen met de installatie (pakketbeheer of een nieuwe build).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>De instellingen konden niet worden opgeslagen. Wijzigingen ervan gelden tot het programma wordt afgesloten.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Een beschadigd instellingenbestand is apart gezet; alle instellingen hebben weer hun standaardwaarde. Het beschadigde bestand is bewaard als:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>De schijf is alleen-lezen.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>U hebt geen toestemming om daar te schrijven.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Een map heeft de naam van het bestand.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Iets anders dan een bestand (een pipe of een apparaat) heeft de naam ervan.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>De inhoud ervan kan niet volledig worden teruggeschreven.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>De reden is niet bekend.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Het aantal exemplaren mag uit ten hoogste zes cijfers bestaan (tot 999.999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Deze elementen konden niet met hun gegevens worden samengevoegd:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>groep &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>veld &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>etiket %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>record %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>het veld staat niet in de gegevens van de groep.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(en op nog %1 etiket(ten))</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>het afbeeldingsbestand &quot;%1&quot; kon niet worden gelezen.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Er staat een bestand op de plaats van een van de mappen.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Er is geen thuismap (HOME is niet ingesteld).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 heeft ongeveer %2 geheugen nodig om te laden; hoogstens %3 van het geheugen dat dit programma mag gebruiken, kan voor het laden van gegevens worden gebruikt.</translation>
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
