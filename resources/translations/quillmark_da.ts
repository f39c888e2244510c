<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Design og udskrivning af etiketter</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Tekster, stregkoder, billeder og data fra enhver kilde</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>til etiketter, kort og kuverter</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Vis dette vindue ved start</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Advarsler, fletning og måleenhed</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Side </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Arkets farver og afstande</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Linealer</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Linealernes farver, skrifttype og visning</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Margener</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Margenernes farve og visning</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Markeringens ramme og udfyldning</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Printer og udskriftsindstillinger</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Brugerflade</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Sprog, værktøjslinje og værktøjskasse</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Ændringer på denne side gælder for nye dokumenter og for det aktuelle dokument.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Nogle ændringer træder først i kraft, når programmet startes igen.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Gendan standardindstillingerne for denne side</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Små ikoner</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Mellemstore ikoner</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Store ikoner</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Ekstra store ikoner</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Største ikoner</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Automatisk ikonstørrelse</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Hovedværktøjslinje</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Flydende</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Øverst</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Værktøjskasse</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Værktøjskassens ikoner</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Brugerfladens sprog</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Farve på sidekanten</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Farve på tomme etiketter</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Skyggens størrelse</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Plads omkring arket</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Den vandrette lineals baggrund</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Den vandrette lineals mærker</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Den lodrette lineals baggrund</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Den lodrette lineals mærker</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Vandret</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Lodret</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Viste linealer</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Følg musen på linealerne</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Margenfarve</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Margener vist som</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Fuldt optrukket linje</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Stiplet linje</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Prikket linje</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Streg-prik-linje</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Streg-prik-prik-linje</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Farve</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Kantfarve</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Markeringsudfyldningens uigennemsigtighed</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Ramme</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Flyt elementernes indhold under trækning</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Brug den seneste printer ved start</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Opdater arklayoutet, når det ændres</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Startrække</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Startkolonne</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Nulstil startpositionen efter udskrivning</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Højeste antal sider pr. udskriftsjob</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Linjer hen over siden</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Mærker gennem margenerne</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Korte mærker</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Skæremærker</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Spørg før sletning</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Vis værktøjstip</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Flet aldrig</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Flet altid</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Spørg før fletning</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Når en etiketfil åbnes</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Åbn editoren for et nyt element</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Hjælp </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Anvend</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Gennemstreget</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Stregkoder</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Tekster</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Sidebokse</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Tekster</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Stregkode</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>&amp;Udskriv...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Udskriv på </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Udskriftsopsætning</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Egenskaber </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Arklayout...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>&amp;Tilføj etiket</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Tilføj s&amp;ideboks</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Gem</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Gem &amp;som...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Hjælpeemner</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Søg efter &amp;opdateringer...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Kontakt support</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Websted</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>O&amp;m </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Stregkoder</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Sideboks</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>&amp;Klip</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>K&amp;opiér</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>&amp;Sæt ind</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>S&amp;let</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>Skrifttyp&amp;e...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Forgr&amp;undsfarve...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>&amp;Baggrundsfarve...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>&amp;Placer forrest</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Placer b&amp;agerst</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>&amp;Etiketegenskaber...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Dataguide...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>&amp;Opdater data</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Ny etiket</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>&amp;Slet etiket</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Kopiér etiket som &amp;billede</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Tilføj st&amp;regkode</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Tilføj &amp;tekst</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Tilføj &amp;grafik</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etiket</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Hel side</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>Side&amp;bredde</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Markér alle</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Fjern alle markeringer</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Vend markeringer</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>Å&amp;bn...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Vil du rydde listen over seneste filer?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>&amp;Juster</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Juster</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Vandret</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Lodret</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Sa&amp;mme størrelse</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Samme størrelse</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Rotér og centrér</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>T&amp;ilpas</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Tilpas</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Til venstre kant</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Til højre kant</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Til øverste kant</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Til nederste kant</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Flydende</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>S&amp;tandard</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>&amp;Etiketter</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Gem &amp;som...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>&amp;Indstillinger...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Arklayout...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Dataguide...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Kopiér etiket som &amp;billede</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Tilføj st&amp;regkode</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>&amp;Gentag</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Ege&amp;nskaber...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Ryd seneste &amp;filer</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Vælg etiket</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Vælg element</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Udskriver...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Zoom til tilpasning</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Indtastet med koden</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Tilføjet automatisk</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>ITF-14-koden skal have 13 cifre: kontrolcifferet tilføjes automatisk.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Angiv et brugernavn.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Angiv et domæne eller et computernavn.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Administratorlegitimation</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Denne handling kræver administratorrettigheder. Angiv navn og adgangskode for en konto med administratorrettigheder på denne computer.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Domæne eller computer:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Brugernavn:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Adgangskode:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Stregkode</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Gennemsigtighed</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Kodning</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Symbolstørrelse</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Ciffergruppering</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (kort form)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Afstand fra øverste kant</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Kan vælges med musen</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Navnet, der vises i lister og menuer</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Farver</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Baggrund</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Elementets bredde</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Elementets højde</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Rotation i grader, med uret</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Bærestænger</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Kodning</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Indsæt et datafelt</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Afstand fra venstre kant</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Udskriv den korte UPC-E-form</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Kontrolciffer</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Stænger omkring symbolet, der beskytter det mod fejllæsning</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Farveforløb &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Ensfarvet</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Første farve</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Anden farve</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Uigennemsigtighed</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Farvens røde del (0 til 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Farvens grønne del (0 til 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Farvens blå del (0 til 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Uigennemsigtighed (0 gennemsigtig til 255 dækkende)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Kopiér den første farve til den anden</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Kopiér den anden farve til den første</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Farve på skæremærker</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Farver</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Vælg den første farve</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Vælg den anden farve</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Den første farves lysstyrke</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Den anden farves lysstyrke</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Nuance</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Den første farves uigennemsigtighed</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Den anden farves uigennemsigtighed</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Farveforløbets retning</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Angiv stregkodens indhold.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Tillægskoden skal have 2 eller 5 cifre.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>En EAN-13-kode skal have mindst 12 cifre.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>En EAN-8-kode skal have mindst 7 cifre.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>ITF-14-koden er for kort.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>En UPC-kode skal have mindst 11 cifre.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Koden er for lang: højst 255 tegn.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Kun cifre er tilladt i </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Codabar-koder indeholder kun cifre og tegnene - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>En Codabar-kode skal begynde og slutte med A, B, C eller D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Angiv den tekst, der skal kodes.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Ugyldigt stregkodeindhold</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Læser datakilden...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Markér</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Tilføj en stregkode</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Tilføj en tekst</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Tilføj grafik</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Tilføj en sideboks</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Angiv den første etiket, der skal udskrives</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Arklayout</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Etiketegenskaber</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Elementegenskaber</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Placer forrest</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Placer bagerst</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Billeder (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Billeder|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Etikettens data bliver læst igen fra kilden. Vil du fortsætte?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Vælg datafilen</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Vælg et billede</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etiketter og layout</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Arklayout</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Åbn med </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Udskriv med </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Hjælpeemner</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Kom godt i gang</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Arklayout</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Tilføj element</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Elementegenskaber</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoom </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Arklayout</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Start dataguiden</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Kontakterne kunne ikke læses.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Adressebogens komponent kunne ikke startes.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Adressedatabasen blev ikke fundet.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Der opstod en ukendt fejl.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Der kan ikke oprettes forbindelse til datakilden.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Forespørgslen returnerede ingen poster.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Adressedatabasen kunne ikke læses.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Forespørgslen kunne ikke køres.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Tabellen kunne ikke åbnes.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Datakilden kunne ikke åbnes.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Fejlmeddelelsen var:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Kan ikke oprette eller åbne indstillingsnøglen </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Kan ikke slette </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>nøgle </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Kan ikke åbne </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>for at slette en værdi.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>værdi </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Kan ikke skrive til </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Værdien var: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Filtypens punkter skal komme tre ad gangen: verbum, tekst og kommandolinje.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Filtypens klasse findes ikke.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Id</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Efternavn</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Mellemnavn</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Fulde navn</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Kaldenavn</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Suffiks</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Fødselsdag</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Gade</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>By</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Stat eller provins</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Postnummer</translation>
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
        <translation>Stilling</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Telefon (arbejde)</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Telefon (privat)</translation>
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
        <translation>Webside</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Mærkedag</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Kontor</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Leder</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Ægtefælle</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Etiketfiler (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Etiketfiler|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etiketter og layout (*.lpa)|*.lpa|Etiketter (*.lpe)|*.lpe|Arklayout (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etiketter og layout|*.lpa|Etiketter|*.lpe|Arklayout|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Kan ikke åbne filen </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Nogle elementer er skjult</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Positionerne er låst</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Markér element</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Ryd markering</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Markér sideboks</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Markér etiket</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Flyt eller tilpas størrelse</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Flyt eller tilpas sideboksens størrelse</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Udskrivningen blev annulleret.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Udskriver side</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Hel side</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Sidebredde</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Tilpas</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Etiketegenskaber</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Filen kunne ikke gemmes.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Slet etiket</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Dokumentet kunne ikke udskrives.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Fejlnummer: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Udskriftsindstillingerne kunne ikke anvendes.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Unavngivet</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Datakilderne indeholder for mange poster til at fortryde dette trin: fortrydelseshistorikken starter forfra her.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Etiketdokumentet er ændret. Vil du gemme ændringerne?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Åbn etiketfil</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Behold dette dokuments etiketgrupper og sidebokse, og tilføj filens? Nej erstatter dem med filens.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Filen kunne ikke åbnes. Den er ikke en etiketfil, eller den er beskadiget.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Gem etiketfil</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Der findes allerede en fil med dette navn. Vil du erstatte den?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Etiketter </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Grupper: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Denne datakilde kan ikke opdateres herfra. Vil du åbne etiketegenskaberne?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Datakilden indeholder ingen poster.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Opdater data</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Dataene kunne ikke opdateres.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Vil du udskrive alligevel?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Etiketterne beholder deres hidtidige poster.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Tilføj stregkode</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Tilføj tekst</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Tilføj grafik</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Tilføj sideboks</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Det nye element er skjult. Brug menuen Vis til at vise skjulte elementer.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Forgrundsfarve</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Baggrund</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Dataguide</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Måleenhed</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centimeter</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Tommer</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Papirstørrelse</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Etiketstørrelse</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Antal etiketgrupper</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Etiketter på denne side</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Tilbage</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Næste &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Excel-projektmapper (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Excel-projektmapper|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Excel 97-2003-projektmapper|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Excel 97-2003-projektmapper (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Access-databaser (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Access-databaser|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Access 97-2003-databaser (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Access 97-2003-databaser|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Tekstfiler (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Tekstfiler|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>dBase-filer (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>dBase-filer|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Lotus 1-2-3 WK4-filer (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Lotus 1-2-3 WK4-filer|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Lotus 1-2-3 WK3-filer (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Lotus 1-2-3 WK3-filer|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Lotus 1-2-3 WK1-filer (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Lotus 1-2-3 WK1-filer|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Vælg en af mulighederne.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Angiv databasens navn.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Dataene kunne ikke indlæses.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Vælg en driver.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Vælg en fil.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Vælg versionen af Excel-filen.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Vælg versionen af Access-filen.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Vælg versionen af dBase-filen.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Vælg versionen af Lotus-filen.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Vælg et felt til betingelsen.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Vælg en operator til betingelsen.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Filteret kunne ikke anvendes.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Angiv, om første række indeholder kolonnenavnene.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Angiv et portnummer fra 1 til 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Forespørgslen kunne ikke køres:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Vælg mindst én post.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Datatilknytningen kunne ikke oprettes.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Angiv skilletegnet.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Vælg skilletegnet.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Angiv serverens navn.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Vælg det felt, der skal sorteres efter.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Vælg stigende eller faldende rækkefølge.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Posterne kunne ikke sorteres.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Vælg en tabel eller en visning.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Vælg et regneark eller et navngivet område.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Tabellen kunne ikke åbnes.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Arket eller området kunne ikke åbnes.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Vælg en tabel eller en forespørgsel.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Dataguide</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Ukendt fejl.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Dataguiden kunne ikke starte:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Listen over trin kunne ikke læses; installationen kan være beskadiget.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Luk guiden, og reparer installationen.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(tom)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(fejlkode)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(brugerdefineret)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(objekt)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(objekt)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(binære data)</translation>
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
        <translation>MySQL-, Oracle- eller SQL Server-databaser på en server</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Adressebog</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Kontakter fra et mailprogram eller en adressebog</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Hvilken slags data vil du bruge?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>En MySQL- eller MariaDB-database</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>En Oracle-database</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>En Microsoft SQL Server-database</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Hvilken databaseserver indeholder dataene?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Adressebog</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Kontakterne i systemets adressebog</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Kontakterne i Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Mailvane-mailinglisten</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Hvilken adressebog indeholder kontakterne?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>En Excel-projektmappe</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>En Access-database</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Tekstfil</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>En tekstfil med adskilte værdier (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>En dBase-tabel</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Et Lotus 1-2-3-regneark</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Hvilken slags fil indeholder dataene?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Angiv databasens navn:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Begge versioner forbinder via den samme driver til MySQL og MariaDB. Vælg den, der gemmes i datatilknytningen:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>MySQL ODBC-driver 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>MySQL ODBC-driver 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Hvilken driver opretter forbindelse til serveren?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Vælg filen med Gennemse:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Hvor er filen?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Vælg filens version:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97 til 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97 til 2003</translation>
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
        <translation>Hvilken version har lavet filen?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Udskriv kun de poster, der opfylder disse betingelser:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Felt</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Betingelse</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>er lig med</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>indeholder</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>er større end</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>er mindre end</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>er forskellig fra</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Indeholder første række kolonnernes navne?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Første række indeholder kolonnenavnene</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Første række indeholder data</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Kolonnenavne</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Angiv mailinglistens adgangskode:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Angiv adgangskoden, hvis datakilden har en:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Angiv serverens portnummer:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Angiv den forespørgsel (SQL), der vælger posterne:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Forespørgsel</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Vælg de poster, der skal udskrives:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Poster</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>i Excel-projektmappen</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>i Access-databasen</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>i tekstfilen</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>i dBase-filen</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>i Lotus 1-2-3-filen</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>i MySQL-databasen</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>i Oracle-databasen</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>i SQL Server-databasen</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>i adressekartoteket</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>i Mailvane-listen</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>i Outlook-kontakterne</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Datatilknytningen er klar.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Der blev fundet én post</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Der blev fundet |1 poster</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Klik på OK for at lukke guiden.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Du kan nu tilføje datafelter til etikettens tekster og stregkoder.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Brug etiketegenskaberne til at ændre datakilden senere.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Etiketterne udskrives for hver post.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Brug postfilteret til kun at udskrive nogle af posterne.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Dataguiden er færdig.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Oversigt</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Hvilket tegn adskiller værdierne?</translation>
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
        <translation>Mellemrum</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Andet:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Skilletegn</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Angiv serverens navn eller adresse:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Sortér posterne:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Sortér posterne efter dette felt</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Sortér efter</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Stigende</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Faldende</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Sortering</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Vælg tabellen:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Vælg regnearket:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Vil du læse en tabel eller køre en forespørgsel?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Vil du læse et regneark eller køre en forespørgsel?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Læs et regneark</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Læs en tabel</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Kør en forespørgsel (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tabel eller forespørgsel</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Angiv brugernavn og adgangskode til datakilden:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Brugernavn:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>A&amp;dgangskode</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Brugernavn og adgangskode</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Dataguidens trintabel nævner et ukendt trin.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Listen over tabeller kunne ikke læses.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 post</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 poster</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Etikettens poster bliver erstattet af de nye data. Vil du fortsætte?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Skravering</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Figur</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Størrelse</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoom, bevar proportionerne</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Stræk</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Hvordan billedet udfylder sin boks</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Lav kvalitet</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Høj kvalitet</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilineær</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bikubisk</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Nærmeste nabo</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Bilineær, høj kvalitet</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bikubisk, høj kvalitet</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Hvordan billedet skaleres</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Kant</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Skravering</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Vandrette linjer</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Lodrette linjer</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Diagonal fremad</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Diagonal bagud</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Kryds</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Diagonalt kryds</translation>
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
        <translation>Lys diagonal nedad</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Lys diagonal opad</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Mørk diagonal nedad</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Mørk diagonal opad</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Bred diagonal nedad</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Bred diagonal opad</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Lys lodret</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Lys vandret</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Smal lodret</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Smal vandret</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Mørk lodret</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Mørk vandret</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Stiplet diagonal nedad</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Stiplet diagonal opad</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Stiplet vandret</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Stiplet lodret</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Små konfetti</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Store konfetti</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Bølge</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Diagonale mursten</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Vandrette mursten</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Vævning</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Skotskternet</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Prikker</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Prikket gitter</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Prikket rombe</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Tagsten</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Espalier</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Kugle</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Lille gitter</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Lille skakbræt</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Stort skakbræt</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Rombe med kontur</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Udfyldt rombe</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Afrundet rektangel</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Hjørneafrunding</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Linje</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Streger</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Stregernes ender</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Flad</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Trekant</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Firkantet anker</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Rundt anker</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Rombeanker</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Pil</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Fuldt optrukket</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Streg</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Prik</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Streg prik</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Streg prik prik</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Flad</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Trekant</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Vælg et skraveringsmønster.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Vælg en linjetype i hver liste.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Ændringerne kunne ikke anvendes.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Poster</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Kopier</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Fil</translation>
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
        <translation>Database</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>Første række indeholder kolonnenavnene</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Opdater dataene ved åbning, udskrivning og eksport</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Sortér kopierne</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabeller...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Sortering</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Mellemrum</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Der er ingen post tilbage at udskrive: Ingen post opfylder filteret, eller ingen af dem er markeret.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Etiketten er knyttet til en datakilde. Vil du fjerne tilknytningen?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Postfilteret indeholder en fejl. Ret den.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Der blev ikke indlæst nogen poster fra datakilden.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Excel-projektmappe</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Access-database</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Tekstfil</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>dBase- eller FoxPro-tabel</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Lotus 1-2-3-regneark</translation>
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
        <translation>Outlook-kontakter</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Mailvane-liste</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Denne etiket har ingen datakilde.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Vælg en kildetype, eller brug dataguiden.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Med en datakilde udskriver hver etiket værdierne fra én post.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Poster, der skal udskrives: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>A&amp;rk...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabeller...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Skilletegn</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabeller...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Denne kilde kræver ingen indstillinger.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Side...</translation>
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
        <translation>Alle elementer vises</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Positionerne er ikke låst</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Indlæs et billede fra en fil</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Scan et billede</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Fjern billedet</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Filteret indeholder en fejl</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Papirstørrelse</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Denne type datakilde kan ikke læses på dette system.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 tommer)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter lille (8,5 x 11 tommer)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 tommer)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 tommer)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 tommer)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 tommer)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 tommer)</translation>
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
        <translation>A4 lille (210 x 297 mm)</translation>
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
        <translation>Folio (8,5 x 13 tommer)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 tommer</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 tommer</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 tommer)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Kuvert nr. 9 (3,875 x 8,875 tommer)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Kuvert nr. 10 (4,125 x 9,5 tommer)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Kuvert nr. 11 (4,5 x 10,375 tommer)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Kuvert nr. 12 (4,75 x 11 tommer)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Kuvert nr. 14 (5 x 11,5 tommer)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>C-ark (17 x 22 tommer)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>D-ark (22 x 34 tommer)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>E-ark (34 x 44 tommer)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Kuvert DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Kuvert C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Kuvert C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Kuvert C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Kuvert C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Kuvert C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Kuvert B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Kuvert B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Kuvert B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Kuvert Italien (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Kuvert Monarch (3,875 x 7,5 tommer)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Kuvert 6 3/4 (3,625 x 6,5 tommer)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Amerikansk endeløst papir (14,875 x 11 tommer)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Tysk endeløst papir (8,5 x 12 tommer)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Tysk endeløst papir Legal (8,5 x 13 tommer)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Brugerdefineret størrelse</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Etiketter på arket</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Rækker</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Endeløs formular</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Afrundet rektangel</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Layoutet kan ikke vises: kontrollér målene.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Eksempel på arklayoutet</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Søg</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Margener og mellemrum</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Venstre margen</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Højre margen</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Topmargen</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Bundmargen</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Vandret mellemrum</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Lodret mellemrum</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Afstand mellem papirets venstre kant og første kolonne</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Afstand mellem papirets højre kant og sidste kolonne</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Afstand mellem papirets øverste kant og første række</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Afstand mellem papirets nederste kant og sidste række</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Afstand mellem to kolonner</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Afstand mellem to rækker</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Hvor langt en etiket må gå ud over sine kanter (0 til 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Billedet vises kun på skærmen, bag etiketterne; det udskrives ikke.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Gennemsigtighed</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Oplysninger om layoutet</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Når layoutet ændres</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Lad elementerne være, som de er</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Skalér elementerne med etiketterne</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Skalér også skriftstørrelserne</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Skalér også sideboksene</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Papirets bredde</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Papirets højde</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Arklayoutet kunne ikke anvendes.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Der er ikke plads til nogen etiket på papiret.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Baggrund</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Første side</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Første</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Forrige</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Næste side</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Næste</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Sidste side</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Sidste</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Sider</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Gennemstreget</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Vandret justering</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Lodret justering</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Centreret</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Midt</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Ombryd linjer</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Farve</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Sider, der viser boksen</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Alle sider</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Ulige sider</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Lige sider</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Kun første side</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Kun sidste side</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Udskriv ikke på første side</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Udskriv ikke på sidste side</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Om boksen udskrives oven på etiketterne eller under dem</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Over etiketterne</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Under etiketterne</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Vælg de sider, der viser boksen.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Vælg den vandrette justering.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Vælg den lodrette justering.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, fed</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, kursiv</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, gennemstreget</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, understreget</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Sideboks</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>En søgning kører. Vil du stoppe den?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Angiv den tekst, der skal søges efter.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Retning</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Kontur med udfyldte bogstaver</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Kun kontur, med hule bogstaver</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Lige tekst</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Tekstens rotation i grader</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Tekst på en cirkel</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Startvinkel</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Omvendt</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Del af cirklen</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Producent</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Arklayout</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Billedet kunne ikke indlæses.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Dataene er ikke et billede i et format, som dette program kan læse.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafik</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Udskriv boksen</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Udskriv på</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Etiketmotoren kan ikke startes. Geninstaller programmet.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Fejlkorrektionsniveau</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Fejlkorrektion</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Spørg ikke igen</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Vil du indstille antallet, så hele arket fyldes?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>En POSTNET-kode har 5, 9 eller 11 cifre.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Stregkode og tekst</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Kun stregkode</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Fuld ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>En PLANET-kode har 11 eller 13 cifre.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 indeholder kun cifre og minustegnet.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Antalsfelt</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Antal</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Felter...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Vælg antalsfeltet eller (ingen).</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Hvilket felt indeholder det antal etiketter, der skal udskrives for hver post?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Flere</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Færre</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Udskriftsrækkefølge</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Kolonne for kolonne</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Række for række</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Teksttilpasning</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Formindsk til det passer</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Dataene kunne ikke læses.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Udklipsholder</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Data kopieret til udklipsholderen</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Et regneark, en database eller en tekstfil eller udklipsholderen</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Justering</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Øverst til venstre</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Øverst i midten</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Øverst til højre</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Midt til venstre</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Centreret</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Midt til højre</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Nederst i midten</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Nederst til højre</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Hvor billedet sidder i sin boks</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Vælg, hvordan billedets størrelse tilpasses.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Vælg billedets justering.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Eksportér en &amp;stregkode som billede...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Vælg en stregkode på listen.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>Åbn &amp;mappen efter eksporten</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Vælg en kvalitet.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Eksportér etiketter som &amp;billeder...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>E&amp;ksportér</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Eksportér stregkode</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Eksportér etiketter</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Vælg de etiketter, der skal eksporteres.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Eksportfil</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Databasen med de eksporterede poster kunne ikke oprettes.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Ikke alle eksporterede poster kunne skrives til databasen.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Vis ikke denne meddelelse igen</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>Og</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Eller</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Kontrollér kombinationen af applikationsidentifikatorerne</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Stregkodemotoren afviste indholdet</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Vælg et billede fra clipart</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Clipart</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Stregkode</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Felt</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Tæller</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Indsæt et datafelt</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Indsæt en tæller</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Indsæt en reference</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Vis teksten, som den bliver udskrevet</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Denne etiket har ingen datakilde. Vil du starte dataguiden?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Tæller</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Decimal (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Grundtal 36, store bogstaver (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Grundtal 36, små bogstaver (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Bogstaver, store (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Bogstaver, små (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Hexadecimal (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Trin</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Tæl videre efter udskrivning</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Felt</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Datafelt</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Tæller</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Rediger feltet</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Rediger tælleren</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Rediger referencen</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Vis denne dialogboks ved indsættelse</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Vælg en reference.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Vælg et felt.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Trinnet må ikke være 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Antallet af cifre skal være fra 1 til 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Vælg tællertypen.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Starter...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Læser indstillinger...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Indlæser printerindstillinger...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Indlæser programindstillinger...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Indlæser værktøjslinjer...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Læser listen over skrifttyper...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Opretter et nyt dokument...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Anvender brugerfladens sprog...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Om denne stregkode</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Mere om denne stregkode</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: det 13-cifrede varenummer, der bruges på handelsvarer i hele verden. Angiv 12 cifre; kontrolcifferet tilføjes.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: det korte varenummer til små pakninger. Angiv 7 cifre; kontrolcifferet tilføjes.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 med FNC1-starten, der markerer GS1-data.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: den 14-cifrede kode til forsendelsesenheder. Angiv 13 cifre, når kontrolcifferet tilføjes automatisk, og alle 14, når det indtastes med koden.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: den 12-cifrede produktkode fra Nordamerika; UPC-E er dens korte form. Angiv 11 cifre; kontrolcifferet tilføjes.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: cifre, store bogstaver og nogle få symboler, eller alle ASCII-tegn med Fuld ASCII; meget brugt i industrien.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: kun cifre, parvis.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: cifre og nogle få symboler mellem start- og stoptegnene A til D; bruges af biblioteker og blodbanker.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: en kvadratisk todimensional kode til mange data på lidt plads.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: en todimensional kode, som telefoner læser; indeholder tekst, adresser og links.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: den tidligere amerikanske postkode til postnumre (ZIP).</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: kun cifre; en ældre industrikode.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: en tættere udgave af Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: cifre og minustegnet; bruges til teleudstyr.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: den amerikanske postkode til sporing af post.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: alle ASCII-tegn i en kompakt kode.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 med GS1-applikationsidentifikatorer, f.eks. (01) for varenummeret.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Indholdet er gyldigt.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Kun cifre, store bogstaver, mellemrum og - . $ / + % er tilladt; markér Fuld ASCII for andre tegn.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Vil du beholde stregkoden, som den er?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Gyldig</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Forkert længde</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Tegn ikke tilladt</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Start- eller stoptegn mangler</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Afvist</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Intet indhold</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Ukendt stregkodetype</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Forkert tillægskode</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Felt</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Indlæs</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Papirtype</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Gennemse efter mappe</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Søg efter et layout med en del af navnet, f.eks. 3 x 8 eller 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Eksportér s&amp;ider...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Eksportér sider</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Vælg de sider, der skal eksporteres.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Alle sider</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>Aktuel &amp;side</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>S&amp;ider:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Angiv et sidenummer eller et interval, f.eks. 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Vælg de sider, der skal eksporteres.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Sideintervallet er ugyldigt.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Kvalitet</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Vælg et filformat.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Eksporterer</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Nye etiketter</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Start et nyt etiketdokument</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Vælg et arklayout</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Seneste filer</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Eksempler</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Eksempelfiler</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Flere eksempler...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Åbning af filer</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Gem som s&amp;tandardskabelon</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>Etiketstørrelsen bliver |1. Vil du fortsætte?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Læg til den aktuelle rotation</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Angiv rotationen</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Vinkel i grader</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Rotér 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Rotér 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Rotér 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Rotér 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Rotér med en vinkel...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Ingen rotation</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Vil du eksportere alligevel?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>Automatisk &amp;størrelse</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Forankret til venstre</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Forankret i midten</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Forankret til højre</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Denne stregkode indeholder elementer, som en stregkode ikke kan rumme (referencer eller datafelter, som etikettens datakilde ikke har). De vises ikke her, og OK eller Anvend efter en ændring fjerner dem.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Angiv en bredde og en højde over 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Dette dokuments datatilknytninger forbinder til databaseservere eller kører forespørgsler, der er gemt i dokumentet:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>kører en forespørgsel, der er gemt i dokumentet</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Vil du oprette forbindelse nu? Med Nej beholder dokumentet de poster, der er gemt i filen, og forbinder ikke til noget.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Opdateringen blev annulleret.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Sidenummer</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Antal sider</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Første etiket på siden</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Sidste etiket på siden</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Antal etiketter</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Filsti</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Filnavn</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Layoutets producent</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Layoutoplysninger</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Layoutnavn</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Dato og klokkeslæt</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Computernavn</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Brugernavn</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Kolonne</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Række</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Etiketnummer</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Etiketgruppens navn</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Kontrolciffer modulus 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Intet filter</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Én betingelse</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>To betingelser</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Skrifttype for læsbar tekst</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Eksempel</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Koden er længere end nødvendigt: de overskydende cifre udelades.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Koden er for lang</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Små bogstaver</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Små bogstaver udskrives som store bogstaver.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Angiv en etiketbredde og -højde over 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Opdateringer kan kun installeres af en bruger med administratorrettigheder.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: en stablet todimensional kode til store datamængder, f.eks. på id-kort og forsendelsesetiketter.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Kopiér etiketgruppe</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Sæt etiketgr&amp;uppe ind</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Gentagelser</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Start forfra</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Maksimumværdi</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>aldrig</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>ved hver etiketgruppe</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: intet maksimum)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Vælg, hvornår tælleren starter forfra.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Antallet af gentagelser må ikke være 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Maksimumværdien og trinnet skal have samme fortegn.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Uden fortegn skal maksimumværdien være mindst lige så stor som trinnet.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Maksimumværdien skal ligge ud over startværdien.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Tekstkodning</translation>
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
        <translation>Log på med denne computers betroede logon</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>PDF-fil skrevet: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Dokumentsættet er ufuldstændigt. Disse filer blev skrevet, før udskrivningen stoppede:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Centrer vandret</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Centrer lodret</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Centrer i begge retninger</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Fortryd: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Gentag: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Side |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Etiketter |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Grupper: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Zoom |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Dataene kunne ikke opdateres (|1 mislykkedes af |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Vil du klippe de markerede elementer (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Vil du slette de markerede elementer (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Vil du klippe det markerede element "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Vil du slette det markerede element "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Vil du klippe det markerede element?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Vil du slette det markerede element?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Vil du slette etiketten "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (knyttet til poster)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Antal for |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Udskriver side |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Ark |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Kopi |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Etiketstørrelse: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Udskriv på |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>Aktuel &amp;side (Side |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Egenskaber |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>database |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>læser tabellen |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Udskriv (|1)</translation>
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
        <translation>Der er intet at sætte ind: klip eller kopiér først elementer eller sidebokse.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Intet blev sat ind: klik på den etiket, elementerne skal ind i, og sæt så ind.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Pile</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Skilte</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Rammer</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Kontor</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Mad</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Der blev ikke fundet nogen scanner eller noget kamera.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Vælg kilde</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Scannere og kameraer:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Scanner...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Billedet kunne ikke hentes:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Søger efter scannere og kameraer...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Billedet kunne ikke gemmes.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Enheden understøtter ikke denne handling.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Scanningen blev annulleret.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Enheden er optaget.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Enheden afviste en indstilling.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Enheden har ikke flere data.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Dokumentfremføreren sidder fast.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Dokumentfremføreren er tom.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Scannerens låg er åbent.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Enheden kunne ikke læses eller skrives.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Der er ikke nok hukommelse.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Adgang til enheden blev nægtet.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Enheden rapporterede fejl |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Enheden sendte et billedudsnit, den ikke havde annonceret.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Enheden sendte en slags billedudsnit, som dette program ikke kan modtage.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Enheden sendte |1 bit pr. sample.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Billedet er for stort eller har ingen størrelse.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Enhedens linjelængde passer ikke til dens bredde og dybde.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Enheden sendte billedudsnit i en rækkefølge, som dette program ikke kan modtage.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Enhedens farveudsnit passer ikke sammen.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Billedet er for stort.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Enheden sendte intet billede.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Enheden sendte ikke alle tre farver.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Hjælpesiden kunne ikke åbnes. Åbn denne fil i en webbrowser:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Denne installation styres af systemets pakkehåndtering. Opdateringer kommer via pakkehåndteringen.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Der er ikke angivet nogen opdateringsadresse for denne installation. Opdateringer kommer med installationen (pakkehåndteringen eller et nyt build).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Indstillingerne kunne ikke gemmes. Ændringer i dem gælder, indtil programmet afsluttes.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>En beskadiget indstillingsfil blev lagt til side; alle indstillinger har igen deres standardværdier. Den beskadigede fil er gemt som:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Disken er fuld.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Disken er skrivebeskyttet.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Mappen findes ikke.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Du har ikke tilladelse til at skrive der.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>En mappe har filens navn.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Noget andet end en fil (en pipe eller en enhed) har dens navn.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Dens indhold kan ikke skrives tilbage i sin helhed.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Årsagen er ukendt.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Antallet af kopier kan højst have seks cifre (op til 999.999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Disse elementer kunne ikke flettes med deres data:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>gruppe &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>felt &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>etiket %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>post %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>feltet findes ikke i gruppens data.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(og på %1 etiket(ter) mere)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>billedfilen &quot;%1&quot; kunne ikke læses.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>En fil står, hvor en af dens mapper skulle være.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Der er ingen hjemmemappe (HOME er ikke sat).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 kræver omkring %2 hukommelse for at blive indlæst; højst %3 af den hukommelse, dette program må bruge, kan bruges til at indlæse data.</translation>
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
