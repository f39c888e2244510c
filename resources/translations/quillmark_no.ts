<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Utforming og utskrift av etiketter</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Tekster, strekkoder, bilder og data fra enhver kilde</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>for etiketter, kort og konvolutter</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Vis dette vinduet ved oppstart</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Advarsler, sammenslåing og måleenhet</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Side </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Arkets farger og avstander</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Linjaler</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Linjalenes farger, skrift og visning</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Marger</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Margenes farge og visning</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Merking</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Merkingens ramme og fyll</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Utskrift</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Skriver og utskriftsvalg</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Grensesnitt</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Språk, verktøylinje og verktøykasse</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Endringer på denne siden gjelder for nye dokumenter og for det gjeldende dokumentet.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Noen endringer trer i kraft først når programmet startes på nytt.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Gjenopprett standardinnstillingene for denne siden</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Små ikoner</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Middels store ikoner</translation>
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
        <translation>Hovedverktøylinje</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Flytende</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Høyre</translation>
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
        <translation>Verktøykasse</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Verktøykassens ikoner</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Grensesnittets språk</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Farge på sidekanten</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Farge på tomme etiketter</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Omriss</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Skyggestørrelse</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Plass rundt arket</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Bakgrunn for vannrett linjal</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Merker på vannrett linjal</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Bakgrunn for loddrett linjal</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Merker på loddrett linjal</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Vannrett</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Loddrett</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Viste linjaler</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Følg musen på linjalene</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Margfarge</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Marger vist som</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Heltrukket linje</translation>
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
        <translation>Strek-prikk-linje</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Strek-prikk-prikk-linje</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Farge</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Kantfarge</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Dekkevne for merkingens fyll</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Ramme</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Flytt elementenes innhold mens du drar</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Bruk den siste skriveren ved oppstart</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Oppdater arkoppsettet når det endres</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Startrad</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Startkolonne</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Tilbakestill startposisjonen etter utskrift</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Høyeste antall sider per utskriftsjobb</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Linjer over hele siden</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Merker gjennom margene</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Korte merker</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Skjæremerker</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Spør før sletting</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Vis verktøytips</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Slå aldri sammen</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Slå alltid sammen</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Spør før sammenslåing</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Når en etikettfil åpnes</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Åpne redigeringsprogrammet for et nytt element</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Hjelp </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Bruk</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Understreket</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Gjennomstreket</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Strekkoder</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Tekster</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafikk</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Sidebokser</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Tekster</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Strekkode</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafikk</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>Skriv &amp;ut...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Skriv ut på </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Utskriftsoppsett</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Egenskaper </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Posisjon</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Arkoppsett...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Legg til &amp;etikett</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Legg til s&amp;ideboks</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Lagre</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Lagre &amp;som...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Hjelpeemner</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Se etter &amp;oppdateringer...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Kontakt brukerstøtte</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Nettsted</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>O&amp;m </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Strekkoder</translation>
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
        <translation>&amp;Klipp ut</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>K&amp;opier</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>Lim i&amp;nn</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>Skr&amp;ift...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Forgr&amp;unnsfarge...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>&amp;Bakgrunnsfarge...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Plasser &amp;fremst</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Plasser bak&amp;erst</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>&amp;Etikettegenskaper...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Dataveiviser...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>&amp;Oppdater data</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Ny etikett</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>&amp;Slett etikett</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Kopier etikett som &amp;bilde</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Legg til st&amp;rekkode</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Legg til &amp;tekst</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Legg til &amp;grafikk</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etikett</translation>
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
        <translation>&amp;Merk alle</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Fjern alle merker</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Snu merkingen</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>Å&amp;pne...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Vil du tømme listen over nylig brukte filer?</translation>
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
        <translation>Høyre</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Vannrett</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Bunn</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Loddrett</translation>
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
        <translation>Høyde</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Begge</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Roter og midtstill</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>Ti&amp;lpass</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Tilpass</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Til venstre kant</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Til høyre kant</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Til øvre kant</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Til nedre kant</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Flytende</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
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
        <translation>&amp;Hjelp</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Lagre &amp;som...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>&amp;Innstillinger...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Arkoppsett...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Dataveiviser...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Kopier etikett som &amp;bilde</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Legg til st&amp;rekkode</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>&amp;Gjør om</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Egenska&amp;per...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>&amp;Tøm nylig brukte filer</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Velg etikett</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Velg element</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Skriver ut...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Zoom til tilpasning</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Skrevet inn med koden</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Lagt til automatisk</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>ITF-14-koden trenger 13 sifre: kontrollsifferet legges til automatisk.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Skriv inn et brukernavn.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Skriv inn et domene eller et datamaskinnavn.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Administratorlegitimasjon</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Denne handlingen krever administratorrettigheter. Skriv inn navnet og passordet til en konto med administratorrettigheter på denne datamaskinen.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Domene eller datamaskin:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Brukernavn:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Passord:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Strekkode</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Skrift</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Gjennomsiktighet</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Koding</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Symbolstørrelse</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Siffergruppering</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (kortform)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Avstand fra øvre kant</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Kan velges med musen</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Navnet som vises i lister og menyer</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Farger</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Bakgrunn</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Elementets bredde</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Elementets høyde</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Rotasjon</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Rotasjon i grader, med klokken</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Bærestenger</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Koding</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Sett inn et datafelt</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Avstand fra venstre kant</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Skriv ut den korte UPC-E-formen</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Kontrollsiffer</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Stenger rundt symbolet som beskytter det mot feillesing</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Fargeovergang &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Ensfarget</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Første farge</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Andre farge</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Grønn</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Dekkevne</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Fargens røde del (0 til 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Fargens grønne del (0 til 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Fargens blå del (0 til 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Dekkevne (0 gjennomsiktig til 255 dekkende)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Kopier den første fargen til den andre</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Kopier den andre fargen til den første</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Farge på skjæremerker</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Farger</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Velg den første fargen</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Velg den andre fargen</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Lysstyrken til den første fargen</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Lysstyrken til den andre fargen</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Fargetone</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Dekkevnen til den første fargen</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Dekkevnen til den andre fargen</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Retningen på fargeovergangen</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Skriv inn innholdet i strekkoden.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Tilleggskoden må ha 2 eller 5 sifre.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>En EAN-13-kode trenger minst 12 sifre.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>En EAN-8-kode trenger minst 7 sifre.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>ITF-14-koden er for kort.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>En UPC-kode trenger minst 11 sifre.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Koden er for lang: høyst 255 tegn.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Bare sifre er tillatt i </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Codabar-koder inneholder bare sifre og tegnene - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>En Codabar-kode må begynne og slutte med A, B, C eller D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Skriv inn teksten som skal kodes.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Ugyldig strekkodeinnhold</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Leser datakilden...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Merk</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Legg til en strekkode</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Legg til en tekst</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Legg til grafikk</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Legg til en sideboks</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Angi den første etiketten som skal skrives ut</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Arkoppsett</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Etikettegenskaper</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Elementegenskaper</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Plasser fremst</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Plasser bakerst</translation>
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
        <translation>Dataene for denne etiketten blir lest inn på nytt fra kilden. Vil du fortsette?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Velg datafilen</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Velg et bilde</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etiketter og oppsett</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Arkoppsett</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Åpne med </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Skriv ut med </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Grønn</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Hjelpeemner</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Kom i gang</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Arkoppsett</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Legg til element</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Elementegenskaper</translation>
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
        <translation>Hjelp</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Arkoppsett</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Rotasjon</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Start dataveiviseren</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Kontaktene kunne ikke leses.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Adressebokkomponenten kunne ikke startes.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Fant ikke adressedatabasen.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Det oppstod en ukjent feil.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Kan ikke koble til datakilden.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Spørringen returnerte ingen poster.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Adressedatabasen kunne ikke leses.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Spørringen kunne ikke kjøres.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Tabellen kunne ikke åpnes.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Datakilden kunne ikke åpnes.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Feilmeldingen var:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Kan ikke opprette eller åpne innstillingsnøkkelen </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Kan ikke slette </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>nøkkel </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Kan ikke åpne </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>for å slette en verdi.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>verdi </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Kan ikke skrive til </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Verdien var: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Filtypeoppføringene må komme tre og tre: verb, tekst og kommandolinje.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Filtypeklassen finnes ikke.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>ID</translation>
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
        <translation>Etternavn</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Mellomnavn</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Fullt navn</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Kallenavn</translation>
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
        <translation>Avdeling</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Fødselsdag</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Gate</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Sted</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Delstat eller provins</translation>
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
        <translation>E-post</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Stilling</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Telefon (arbeid)</translation>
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
        <translation>Faks</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Nettside</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Merkedag</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Notater</translation>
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
        <translation>Ektefelle</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Etikettfiler (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Etikettfiler|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etiketter og oppsett (*.lpa)|*.lpa|Etiketter (*.lpe)|*.lpe|Arkoppsett (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etiketter og oppsett|*.lpa|Etiketter|*.lpe|Arkoppsett|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etiketter</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Kan ikke åpne filen </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Noen elementer er skjult</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Posisjonene er låst</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Merk element</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Fjern merking</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Merk sideboks</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Merk etikett</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Flytt eller endre størrelse</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Flytt eller endre størrelse på sideboks</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Utskriften ble avbrutt.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Skriver ut side</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etikett</translation>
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
        <translation>Tilpass</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Etikettegenskaper</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Filen kunne ikke lagres.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Slett etikett</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Dokumentet kunne ikke skrives ut.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Feilnummer: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Utskriftsinnstillingene kunne ikke brukes.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Uten navn</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Datakildene inneholder for mange poster til at dette trinnet kan angres: angreloggen starter på nytt her.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Etikettdokumentet er endret. Vil du lagre endringene?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Åpne etikettfil</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Beholde etikettgruppene og sideboksene i dette dokumentet og legge til dem fra filen? Nei erstatter dem med dem fra filen.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Filen kunne ikke åpnes. Den er ikke en etikettfil, eller den er skadet.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Lagre etikettfil</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Det finnes allerede en fil med dette navnet. Vil du erstatte den?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Gjør om</translation>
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
        <translation>Denne datakilden kan ikke oppdateres herfra. Vil du åpne etikettegenskapene?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Datakilden inneholder ingen poster.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Oppdater data</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Dataene kunne ikke oppdateres.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Vil du skrive ut likevel?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Etikettene beholder de tidligere postene sine.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Legg til strekkode</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Legg til tekst</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Legg til grafikk</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Legg til sideboks</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Det nye elementet er skjult. Bruk Vis-menyen for å vise skjulte elementer.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Forgrunnsfarge</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Bakgrunn</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Dataveiviser</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Måleenhet</translation>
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
        <translation>Etikettstørrelse</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Antall etikettgrupper</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Etiketter på denne siden</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Tilbake</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Neste &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Excel-arbeidsbøker (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Excel-arbeidsbøker|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Excel 97-2003-arbeidsbøker|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Excel 97-2003-arbeidsbøker (*.xls)|*.xls</translation>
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
        <translation>Velg ett av alternativene.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Skriv inn navnet på databasen.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Dataene kunne ikke lastes inn.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Velg en driver.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Velg en fil.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Velg versjonen av Excel-filen.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Velg versjonen av Access-filen.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Velg versjonen av dBase-filen.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Velg versjonen av Lotus-filen.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Velg et felt for betingelsen.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Velg en operator for betingelsen.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Filteret kunne ikke brukes.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Angi om den første raden inneholder kolonnenavnene.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Skriv inn et portnummer fra 1 til 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Spørringen kunne ikke kjøres:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Velg minst én post.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Datakoblingen kunne ikke opprettes.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Skriv inn skilletegnet.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Velg skilletegnet.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Skriv inn navnet på serveren.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Velg feltet det skal sorteres etter.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Velg stigende eller synkende rekkefølge.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Postene kunne ikke sorteres.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Velg en tabell eller en visning.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Velg et regneark eller et navngitt område.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Tabellen kunne ikke åpnes.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Arket eller området kunne ikke åpnes.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Velg en tabell eller en spørring.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Dataveiviser</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Ukjent feil.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Dataveiviseren kunne ikke starte:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Listen over trinn kunne ikke leses; installasjonen kan være skadet.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Lukk veiviseren og reparer installasjonen.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(tom)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(feilkode)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(brukerdefinert)</translation>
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
        <translation>(matrise)</translation>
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
        <translation>Adressebok</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Kontakter fra et e-postprogram eller en adressebok</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Hva slags data vil du bruke?</translation>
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
        <translation>Hvilken databaseserver inneholder dataene?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Adressebok</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Kontaktene i systemets adressebok</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Kontaktene i Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Mailvane-e-postlisten</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Hvilken adressebok inneholder kontaktene?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>En Excel-arbeidsbok</translation>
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
        <translation>En tekstfil med atskilte verdier (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>En dBase-tabell</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Et Lotus 1-2-3-regneark</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Hva slags fil inneholder dataene?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Skriv inn navnet på databasen:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Begge versjonene kobler til gjennom den samme driveren for MySQL og MariaDB. Velg den som datakoblingen skal lagre:</translation>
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
        <translation>Hvilken driver kobler til serveren?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Velg filen med Bla gjennom:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>Bla &amp;gjennom...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Hvor er filen?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Velg filens versjon:</translation>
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
        <translation>Hvilken versjon laget filen?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Skriv bare ut postene som oppfyller disse betingelsene:</translation>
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
        <translation>Verdi</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>er lik</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>inneholder</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>er større enn</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>er mindre enn</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>er ikke lik</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Inneholder den første raden navnene på kolonnene?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Den første raden inneholder kolonnenavnene</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Den første raden inneholder data</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Kolonnenavn</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Skriv inn passordet for e-postlisten:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Skriv inn passordet hvis datakilden har et:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Skriv inn portnummeret til serveren:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Skriv inn spørringen (SQL) som velger postene:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Spørring</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Velg postene som skal skrives ut:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Poster</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>i Excel-arbeidsboken</translation>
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
        <translation>i adresseboken</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>i Mailvane-listen</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>i Outlook-kontaktene</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Datakoblingen er klar.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Én post ble funnet</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>|1 poster ble funnet</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Klikk OK for å lukke veiviseren.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Du kan nå legge til datafelter i etikettens tekster og strekkoder.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Bruk etikettegenskapene for å endre datakilden senere.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Etikettene skrives ut for hver post.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Bruk postfilteret for å skrive ut bare noen av postene.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Dataveiviseren er ferdig.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Sammendrag</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Hvilket tegn skiller verdiene?</translation>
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
        <translation>Mellomrom</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Annet:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Skilletegn</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Skriv inn navnet eller adressen til serveren:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Sorter postene:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Sorter postene etter dette feltet</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Sorter etter</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Stigende</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Synkende</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Sortering</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Velg tabellen:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Velg regnearket:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Vil du lese en tabell eller kjøre en spørring?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Vil du lese et regneark eller kjøre en spørring?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Les et regneark</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Les en tabell</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Kjør en spørring (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tabell eller spørring</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Skriv inn brukernavn og passord for datakilden:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>B&amp;rukernavn:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Passord</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Brukernavn og passord</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Dataveiviserens trinntabell nevner et ukjent trinn.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Listen over tabeller kunne ikke leses.</translation>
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
        <translation>Etikettens poster blir erstattet av de nye dataene. Vil du fortsette?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Bilde</translation>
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
        <translation>Zoom, behold proporsjonene</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Strekk</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Hvordan bildet fyller boksen sin</translation>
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
        <translation>Høy kvalitet</translation>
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
        <translation>Bilineær, høy kvalitet</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bikubisk, høy kvalitet</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Hvordan bildet skaleres</translation>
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
        <translation>Vannrette linjer</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Loddrette linjer</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Diagonal forover</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Diagonal bakover</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Kryss</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Diagonalt kryss</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 prosent</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 prosent</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 prosent</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 prosent</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 prosent</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 prosent</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 prosent</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 prosent</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 prosent</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 prosent</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 prosent</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 prosent</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Lys diagonal nedover</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Lys diagonal oppover</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Mørk diagonal nedover</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Mørk diagonal oppover</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Bred diagonal nedover</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Bred diagonal oppover</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Lys loddrett</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Lys vannrett</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Smal loddrett</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Smal vannrett</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Mørk loddrett</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Mørk vannrett</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Stiplet diagonal nedover</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Stiplet diagonal oppover</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Stiplet vannrett</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Stiplet loddrett</translation>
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
        <translation>Sikksakk</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Bølge</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Diagonal murstein</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Vannrett murstein</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Vev</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Skotskrutet</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Prikker</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Prikket rutenett</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Prikket rombe</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Takstein</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Espalier</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Kule</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Lite rutenett</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Lite sjakkbrett</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Stort sjakkbrett</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Rombe med omriss</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Fylt rombe</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Avrundet rektangel</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Hjørneavrunding</translation>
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
        <translation>Slutt</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Streker</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Strekendene</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Flat</translation>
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
        <translation>Heltrukket</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Strek</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Prikk</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Strek prikk</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Strek prikk prikk</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Flat</translation>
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
        <translation>Velg et skraveringsmønster.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Velg en linjestil i hver liste.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Endringene kunne ikke tas i bruk.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafikk</translation>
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
        <translation>Versjon</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>Den første raden inneholder kolonnenavnene</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Oppdater dataene ved åpning, utskrift og eksport</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Sorter kopiene</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>Bla &amp;gjennom...</translation>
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
        <translation>Mellomrom</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Ingen post igjen å skrive ut: Ingen post oppfyller filteret, eller ingen av dem er avkrysset.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Etiketten er koblet til en datakilde. Vil du fjerne koblingen?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Postfilteret inneholder en feil. Rett den.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Ingen poster ble lastet inn fra datakilden.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Excel-arbeidsbok</translation>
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
        <translation>dBase- eller FoxPro-tabell</translation>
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
        <translation>Denne etiketten har ingen datakilde.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Velg en kildetype, eller bruk dataveiviseren.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Med en datakilde skriver hver etikett ut verdiene fra én post.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Poster som skal skrives ut: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Regneark...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Regneark</translation>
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
        <translation>Bruker</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabeller...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Denne kilden trenger ingen innstillinger.</translation>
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
        <translation>Posisjonene er ikke låst</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Last inn et bilde fra en fil</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Skann et bilde</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Fjern bildet</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Filteret inneholder en feil</translation>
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
        <translation>Denne typen datakilde kan ikke leses på dette systemet.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 tommer)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter liten (8,5 x 11 tommer)</translation>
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
        <translation>A4 liten (210 x 297 mm)</translation>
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
        <translation>Konvolutt nr. 9 (3,875 x 8,875 tommer)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Konvolutt nr. 10 (4,125 x 9,5 tommer)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Konvolutt nr. 11 (4,5 x 10,375 tommer)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Konvolutt nr. 12 (4,75 x 11 tommer)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Konvolutt nr. 14 (5 x 11,5 tommer)</translation>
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
        <translation>Konvolutt DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Konvolutt C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Konvolutt C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Konvolutt C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Konvolutt C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Konvolutt C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Konvolutt B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Konvolutt B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Konvolutt B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Konvolutt Italia (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Konvolutt Monarch (3,875 x 7,5 tommer)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Konvolutt 6 3/4 (3,625 x 6,5 tommer)</translation>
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
        <translation>Egendefinert størrelse</translation>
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
        <translation>Rader</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Endeløst skjema</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Avrundet rektangel</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Oppsettet kan ikke vises: kontroller målene.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Forhåndsvisning av arkoppsettet</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Søk</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Marger og mellomrom</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Venstre marg</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Høyre marg</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Toppmarg</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Bunnmarg</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Vannrett mellomrom</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Loddrett mellomrom</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Toleranse</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Avstand mellom papirets venstre kant og første kolonne</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Avstand mellom papirets høyre kant og siste kolonne</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Avstand mellom papirets øvre kant og første rad</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Avstand mellom papirets nedre kant og siste rad</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Avstand mellom to kolonner</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Avstand mellom to rader</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Hvor langt en etikett kan gå utenfor kantene sine (0 til 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Bildet vises bare på skjermen, bak etikettene; det skrives ikke ut.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Gjennomsiktighet</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Opplysninger om oppsettet</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Når oppsettet endres</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>La elementene være som de er</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Skaler elementene med etikettene</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Skaler også skriftstørrelsene</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Skaler også sideboksene</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Papirets bredde</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Papirets høyde</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Arkoppsettet kunne ikke tas i bruk.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Ingen etikett får plass på papiret.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Bakgrunn</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Lagre</translation>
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
        <translation>Neste side</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Siste side</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Siste</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Ark</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Etikett</translation>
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
        <translation>Hjelp</translation>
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
        <translation>Understreket</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Gjennomstreket</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Vannrett justering</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Loddrett justering</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Midtstilt</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Midten</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Bryt linjer</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Farge</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Sider som viser boksen</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Alle sider</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Oddetallssider</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Partallssider</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Bare første side</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Bare siste side</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Ikke skriv ut på første side</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Ikke skriv ut på siste side</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Om boksen skrives ut oppå etikettene eller under dem</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Over etikettene</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Under etikettene</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Velg sidene som viser boksen.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Velg vannrett justering.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Velg loddrett justering.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, fet</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, kursiv</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, gjennomstreket</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, understreket</translation>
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
        <translation>Et søk pågår. Vil du stoppe det?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Skriv inn teksten du vil søke etter.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Retning</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Omriss</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Omriss med fylte bokstaver</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Bare omriss, med hule bokstaver</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Rett tekst</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Tekstens rotasjon i grader</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Tekst på en sirkel</translation>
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
        <translation>Del av sirkelen</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Omriss</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Produsent</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Arkoppsett</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Bildet kunne ikke lastes inn.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Dataene er ikke et bilde i et format dette programmet kan lese.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafikk</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Skriv ut boksen</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Skriv ut på</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Etikettmotoren kan ikke startes. Installer programmet på nytt.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Feilkorreksjonsnivå</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Feilkorreksjon</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Ikke spør igjen</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Vil du sette antallet slik at hele arket fylles?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>En POSTNET-kode har 5, 9 eller 11 sifre.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Strekkode og tekst</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Bare strekkode</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Full ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>En PLANET-kode har 11 eller 13 sifre.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 inneholder bare sifre og minustegnet.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Antallsfelt</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Antall</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Felter...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Velg antallsfeltet eller (ingen).</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Hvilket felt inneholder antallet etiketter som skal skrives ut for hver post?</translation>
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
        <translation>Utskriftsrekkefølge</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Kolonne for kolonne</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Rad for rad</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Teksttilpasning</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Forminsk til det passer</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Dataene kunne ikke leses.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Utklippstavle</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Data kopiert til utklippstavlen</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Et regneark, en database eller en tekstfil, eller utklippstavlen</translation>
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
        <translation>Øverst til høyre</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Midt til venstre</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Midtstilt</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Midt til høyre</translation>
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
        <translation>Nederst til høyre</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Hvor bildet står i boksen sin</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Velg hvordan bildets størrelse tilpasses.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Velg bildets justering.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Eksporter en &amp;strekkode som bilde...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Velg en strekkode i listen.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>Åpne &amp;mappen etter eksporten</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Velg en kvalitet.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Eksporter etiketter som &amp;bilder...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>E&amp;ksporter</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Eksporter strekkode</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Eksporter etiketter</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Velg etikettene som skal eksporteres.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Eksportfil</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Databasen med de eksporterte postene kunne ikke opprettes.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Ikke alle eksporterte poster kunne skrives til databasen.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Ikke vis denne meldingen igjen</translation>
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
        <translation>Kontroller kombinasjonen av applikasjonsidentifikatorene</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Strekkodemotoren avviste innholdet</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Velg et bilde fra utklippsbildene</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Utklippsbilder</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Strekkode</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Felt</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Sett inn et datafelt</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Sett inn en teller</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Sett inn en referanse</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Vis teksten slik den blir skrevet ut</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Denne etiketten har ingen datakilde. Vil du starte dataveiviseren?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Teller</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Desimal (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Grunntall 36, store bokstaver (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Grunntall 36, små bokstaver (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Bokstaver, store (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Bokstaver, små (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Heksadesimal (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Trinn</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Sifre</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Tell videre etter utskrift</translation>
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
        <translation>Teller</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Referanse</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Rediger feltet</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Rediger telleren</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Rediger referansen</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Vis denne dialogboksen ved innsetting</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Velg en referanse.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Velg et felt.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Trinnet kan ikke være 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Antall sifre må være fra 1 til 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Velg type teller.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Starter...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Leser innstillinger...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Laster inn skriverinnstillinger...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Laster inn alternativer...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Laster inn verktøylinjer...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Leser listen over skrifter...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Oppretter et nytt dokument...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Tar i bruk grensesnittets språk...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Om denne strekkoden</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Mer om denne strekkoden</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: det 13-sifrede varenummeret som brukes på handelsvarer over hele verden. Skriv inn 12 sifre; kontrollsifferet legges til.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: det korte varenummeret for små pakninger. Skriv inn 7 sifre; kontrollsifferet legges til.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 med FNC1-starten som markerer GS1-data.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: den 14-sifrede koden for forsendelsesenheter. Skriv inn 13 sifre når kontrollsifferet legges til automatisk, og alle 14 når det skrives inn med koden.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: den 12-sifrede produktkoden fra Nord-Amerika; UPC-E er kortformen. Skriv inn 11 sifre; kontrollsifferet legges til.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: sifre, store bokstaver og noen få symboler, eller alle ASCII-tegn med Full ASCII; mye brukt i industrien.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: bare sifre, parvis.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: sifre og noen få symboler mellom start- og stopptegnene A til D; brukes av biblioteker og blodbanker.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: en kvadratisk todimensjonal kode for mye data på liten plass.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: en todimensjonal kode som telefoner leser; inneholder tekst, adresser og lenker.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: den tidligere amerikanske postkoden for postnumre (ZIP).</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: bare sifre; en eldre industrikode.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: en tettere versjon av Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: sifre og minustegnet; brukes for teleutstyr.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: den amerikanske postkoden for sporing av post.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: alle ASCII-tegn i en kompakt kode.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 med GS1-applikasjonsidentifikatorer, for eksempel (01) for varenummeret.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Innholdet er gyldig.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Bare sifre, store bokstaver, mellomrom og - . $ / + % er tillatt; merk av for Full ASCII for andre tegn.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Vil du beholde strekkoden som den er?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Gyldig</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Feil lengde</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Tegnet er ikke tillatt</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Start- eller stopptegn mangler</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Avvist</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Intet innhold</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Ukjent strekkodetype</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Feil tilleggskode</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Felt</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Last inn</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Skann</translation>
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
        <translation>Bla gjennom mapper</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Søk etter et oppsett med en del av navnet, for eksempel 3 x 8 eller 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Eksporter s&amp;ider...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Eksporter sider</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Velg sidene som skal eksporteres.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Alle sider</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Gjeldende side</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>&amp;Sider:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Skriv inn et sidetall eller et område, for eksempel 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Velg sidene som skal eksporteres.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Sideområdet er ugyldig.</translation>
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
        <translation>Velg et filformat.</translation>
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
        <translation>Start et nytt etikettdokument</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Velg et arkoppsett</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Nylig brukte filer</translation>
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
        <translation>Åpne filer</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Lagre som standard&amp;mal</translation>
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
        <translation>Etikettstørrelsen blir |1. Vil du fortsette?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Legg til gjeldende rotasjon</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Angi rotasjonen</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Vinkel i grader</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Roter 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Roter 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Roter 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Roter 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Roter med en vinkel...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Ingen rotasjon</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Vil du eksportere likevel?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Automatisk størrelse</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manuell</translation>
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
        <translation>Forankret til høyre</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Denne strekkoden inneholder elementer som en strekkode ikke kan ta (referanser, eller datafelter som etikettens datakilde ikke har). De vises ikke her, og OK eller Bruk etter en endring fjerner dem.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Skriv inn en bredde og høyde større enn 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Datakoblingene i dette dokumentet kobler til databaseservere eller kjører spørringer som er lagret i dokumentet:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>kjører en spørring som er lagret i dokumentet</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Vil du koble til nå? Med Nei beholder dokumentet postene som er lagret i filen, og kobler ikke til noe.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Oppdateringen ble avbrutt.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Sidetall</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Antall sider</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Første etikett på siden</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Siste etikett på siden</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Antall etiketter</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Filbane</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Filnavn</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Oppsettets produsent</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Oppsettinformasjon</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Oppsettnavn</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Dato og klokkeslett</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Datamaskinnavn</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Brukernavn</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Kolonne</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Rad</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Etikettnummer</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Etikettgruppens navn</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Kontrollsiffer modulus 10</translation>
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
        <translation>Skrift for lesbar tekst</translation>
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
        <translation>Koden er lengre enn nødvendig: de overflødige sifrene blir utelatt.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Koden er for lang</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Små bokstaver</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Små bokstaver skrives ut som store bokstaver.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Skriv inn en etikettbredde og -høyde større enn 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Oppdateringer kan bare installeres av en bruker med administratorrettigheter.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: en stablet todimensjonal kode for store datamengder, for eksempel på ID-kort og fraktetiketter.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Kopier etikettgruppe</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>&amp;Lim inn etikettgruppe</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Repetisjoner</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Start på nytt</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Maksimumsverdi</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>aldri</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>ved hver etikettgruppe</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: ingen maksimum)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Velg når telleren starter på nytt.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Antall repetisjoner kan ikke være 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Maksimumsverdien og trinnet må ha samme fortegn.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Uten fortegn må maksimumsverdien være minst like stor som trinnet.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Maksimumsverdien må ligge forbi startverdien.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Tekstkoding</translation>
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
        <translation>Logg på med den klarerte påloggingen til denne datamaskinen</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>PDF-fil skrevet: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Dokumentsettet er ufullstendig. Disse filene ble skrevet før utskriften stoppet:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Midtstill vannrett</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Midtstill loddrett</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Midtstill i begge retninger</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Angre: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Gjør om: |1</translation>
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
        <translation>Dataene kunne ikke oppdateres (|1 mislyktes av |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Vil du klippe ut de merkede elementene (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Vil du slette de merkede elementene (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Vil du klippe ut det merkede elementet "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Vil du slette det merkede elementet "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Vil du klippe ut det merkede elementet?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Vil du slette det merkede elementet?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Vil du slette etiketten "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (koblet til poster)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Antall for |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Skriver ut side |1</translation>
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
        <translation>Etikettstørrelse: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Skriv ut på |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Gjeldende side (Side |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Egenskaper |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>database |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>leser tabellen |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Utskrift (|1)</translation>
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
        <translation>Det er ingenting å lime inn: klipp ut eller kopier først elementer eller sidebokser.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Ingenting ble limt inn: klikk på etiketten elementene skal inn i, og lim deretter inn.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Piler</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Skilt</translation>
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
        <translation>Mat</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Fant ingen skanner eller kamera.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Velg kilde</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Skannere og kameraer:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Skanner...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Bildet kunne ikke hentes:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Søker etter skannere og kameraer...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Bildet kunne ikke lagres.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Enheten støtter ikke denne operasjonen.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Skanningen ble avbrutt.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Enheten er opptatt.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Enheten avviste en innstilling.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Enheten har ikke flere data.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Dokumentmateren har papirstopp.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Dokumentmateren er tom.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Skannerens lokk er åpent.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Enheten kunne ikke leses eller skrives.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Det er ikke nok minne.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Tilgang til enheten ble nektet.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Enheten rapporterte feil |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Enheten sendte et bildeutsnitt den ikke hadde varslet.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Enheten sendte en type bildeutsnitt som dette programmet ikke kan ta imot.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Enheten sendte |1 bit per sampel.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Bildet er for stort eller har ingen størrelse.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Enhetens linjelengde passer ikke til bredden og dybden.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Enheten sendte bildeutsnitt i en rekkefølge dette programmet ikke kan ta imot.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Enhetens fargeutsnitt stemmer ikke overens.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Bildet er for stort.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Enheten sendte ikke noe bilde.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Enheten sendte ikke alle tre fargene.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Hjelpesiden kunne ikke åpnes. Åpne denne filen i en nettleser:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Denne installasjonen styres av systemets pakkebehandler. Oppdateringer kommer via pakkebehandleren.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Det er ikke angitt noen oppdateringsadresse for denne installasjonen. Oppdateringer kommer med installasjonen (pakkebehandleren eller et nytt bygg).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Innstillingene kunne ikke lagres. Endringer i dem gjelder til programmet avsluttes.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>En skadet innstillingsfil ble lagt til side; alle innstillinger har igjen standardverdiene sine. Den skadede filen er tatt vare på som:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Disken er full.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Disken er skrivebeskyttet.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Mappen finnes ikke.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Du har ikke tillatelse til å skrive der.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>En mappe har filens navn.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Noe annet enn en fil (et rør eller en enhet) har navnet dens.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Innholdet kan ikke skrives tilbake i sin helhet.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Årsaken er ukjent.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Antall kopier kan ha høyst seks sifre (opptil 999 999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Disse elementene kunne ikke flettes med dataene sine:</translation>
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
        <translation>etikett %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>post %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>feltet finnes ikke i gruppens data.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(og på %1 etikett(er) til)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>bildefilen &quot;%1&quot; kunne ikke leses.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>En fil står der en av mappene skulle vært.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Det finnes ingen hjemmemappe (HOME er ikke satt).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 trenger omtrent %2 minne for å lastes; høyst %3 av minnet dette programmet kan bruke, kan brukes til å laste data.</translation>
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
