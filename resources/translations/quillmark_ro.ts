<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Proiectarea și imprimarea etichetelor</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Texte, coduri de bare, imagini și date din orice sursă</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>pentru etichete, cărți de vizită și plicuri</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Afișează această fereastră la pornire</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Avertismente, combinare și unitatea de măsură</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Pagina </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Culorile și spațierea colii</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Rigle</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Culorile, fontul și afișarea riglelor</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Culoarea și afișarea marginilor</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Selecție</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Chenarul și umplerea selecției</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Imprimanta și opțiunile de imprimare</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Interfață</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Limba, bara de instrumente și caseta de instrumente</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Modificările de pe această pagină se aplică lucrărilor noi și lucrării curente.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Unele modificări intră în vigoare la următoarea pornire a programului.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Implicit</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Restabilește setările implicite ale acestei pagini</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Pictograme mici</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Pictograme medii</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Pictograme mari</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Pictograme foarte mari</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Cele mai mari pictograme</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Dimensiune automată a pictogramelor</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Bara de instrumente principală</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Flotantă</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Dreapta</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Caseta de instrumente</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Pictogramele casetei de instrumente</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Limba interfeței</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Ambele</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Culoarea conturului paginii</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Culoarea fundalului</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Culoarea etichetei goale</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Contur</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Mărimea umbrei</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Spațiu în jurul colii</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Fundalul riglei orizontale</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Gradațiile riglei orizontale</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Fundalul riglei verticale</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Gradațiile riglei verticale</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Orizontală</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Verticală</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Rigle afișate</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Urmărește mausul pe rigle</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Culoarea marginilor</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Afișarea marginilor</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Linie continuă</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Linie întreruptă</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Linie punctată</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Linie linie-punct</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Linie linie-punct-punct</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Culoare</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Culoarea chenarului</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Opacitatea umplerii selecției</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Chenar</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Mută conținutul elementului în timpul tragerii</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Folosește ultima imprimantă la pornire</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Actualizează macheta colii când se modifică</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Rândul de început</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Coloana de început</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Resetează poziția de început după imprimare</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Numărul maxim de pagini pe lucrare de imprimare</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Linii pe toată pagina</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Marcaje peste margini</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Marcaje scurte</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Semne de tăiere</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Întreabă înainte de ștergere</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Afișează sfaturi ecran</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Nu combina niciodată</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Combină întotdeauna</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Întreabă înainte de combinare</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>La deschiderea unui fișier de etichete</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Deschide editorul pentru un element nou</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Ajutor </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Aplicare</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Aldin</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Cursiv</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Subliniat</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Tăiat</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Coduri de bare</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Texte</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafice</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Casete de pagină</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Texte</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Cod de bare</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafic</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>&amp;Imprimare...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Imprimare la </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Configurare imprimare</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Proprietăți </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Macheta colii...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Adăugare &amp;etichetă</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Adăugare casetă de &amp;pagină</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Salvare</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Salvare c&amp;a...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Subiecte ajutor</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Căutare &amp;actualizări...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Contactare asistență</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>Site &amp;web</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;Despre </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Coduri de bare</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Casetă de pagină</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>&amp;Decupare</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Copiere</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>&amp;Lipire</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>Ș&amp;tergere</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>F&amp;ont...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>C&amp;uloare prim-plan...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Culoare fu&amp;ndal...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Aducere în &amp;prim-plan</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Trimitere în &amp;spate</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>Proprietăți &amp;etichetă...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>Asistent de &amp;date...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>&amp;Reîmprospătare date</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>Etichetă &amp;nouă</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>Ș&amp;tergere etichetă</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Copiere etichetă ca &amp;imagine</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Adăugare cod de &amp;bare</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Adăugare te&amp;xt</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Adăugare &amp;grafic</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etichetă</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Toată pagina</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>Lățimea &amp;paginii</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Bifare toate</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Debifare toate</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Inversare bife</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Deschidere...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Goliți lista fișierelor recente?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>Alini&amp;ere</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Aliniere</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>La stânga</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>La dreapta</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Orizontal</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Jos</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Vertical</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Aceeași di&amp;mensiune</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Aceeași dimensiune</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Ambele</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Rotire și centrare</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>Potri&amp;vire</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Potrivire</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>La marginea stângă</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>La marginea dreaptă</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>La marginea de sus</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>La marginea de jos</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Flotantă</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Implicit</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Editare</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>E&amp;tichete</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Vizualizare</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Nou</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Salvare c&amp;a...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>&amp;Opțiuni...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Macheta colii...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Asistent de date...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Copiere etichetă ca &amp;imagine</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Adăugare cod de &amp;bare</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Anulare</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>Re&amp;facere</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Propr&amp;ietăți...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Golire &amp;listă fișiere recente</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Selectare etichetă</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Selectare element</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Imprimare...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Zoom pentru potrivire</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Tastată împreună cu codul</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Adăugată automat</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>Codul ITF-14 necesită 13 cifre: cifra de control se adaugă automat.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Introduceți un nume de utilizator.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Introduceți un domeniu sau un nume de computer.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Acreditări de administrator</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Această acțiune necesită drepturi de administrator. Introduceți numele și parola unui cont cu drepturi de administrator pe acest computer.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Domeniu sau computer:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Nume utilizator:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Parolă:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Cod de bare</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Transparență</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Codificare</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Dimensiunea simbolului</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Gruparea cifrelor</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (formă scurtă)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Sus</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Distanța față de marginea de sus</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Lățime</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Poate fi selectat cu mausul</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Numele afișat în liste și meniuri</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Culori</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Lățimea elementului</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Înălțimea elementului</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Rotire</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Rotire în grade, în sensul acelor de ceasornic</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Bare de protecție</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Codificare</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Inserare câmp de date</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Stânga</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Distanța față de marginea din stânga</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Imprimă forma scurtă UPC-E</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Cifră de control</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Bare în jurul simbolului care îl protejează de citiri greșite</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Gradient &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; Culoare &amp;uniformă</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Prima culoare</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>A doua culoare</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Roșu</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Albastru</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Opacitate</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Componenta roșie a culorii (de la 0 la 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Componenta verde a culorii (de la 0 la 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Componenta albastră a culorii (de la 0 la 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Opacitate (de la 0 transparent la 255 opac)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Copiază prima culoare în a doua</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Copiază a doua culoare în prima</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Unghi</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Culoarea semnelor de tăiere</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Culori</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Alegeți prima culoare</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Alegeți a doua culoare</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Luminozitatea primei culori</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Luminozitatea celei de-a doua culori</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Nuanță</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Opacitatea primei culori</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Opacitatea celei de-a doua culori</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Direcția gradientului</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Introduceți conținutul codului de bare.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Codul suplimentar trebuie să aibă 2 sau 5 cifre.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Un cod EAN-13 necesită cel puțin 12 cifre.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Un cod EAN-8 necesită cel puțin 7 cifre.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>Codul ITF-14 este prea scurt.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Un cod UPC necesită cel puțin 11 cifre.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Codul este prea lung: cel mult 255 de caractere.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Sunt permise doar cifre în codul </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Codurile Codabar conțin doar cifre și caracterele - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Un cod Codabar trebuie să înceapă și să se termine cu A, B, C sau D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Introduceți textul de codificat.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Conținut nevalid al codului de bare</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Se citește sursa de date...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Selectare</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Adăugare cod de bare</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Adăugare text</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Adăugare grafic</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Adăugare casetă de pagină</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Stabilește prima etichetă de imprimat</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Macheta colii</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Proprietăți etichetă</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Proprietăți element</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Aducere în prim-plan</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Trimitere în spate</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Imagini (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Imagini|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Datele acestei etichete vor fi citite din nou din sursa lor. Continuați?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Alegeți fișierul de date</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Alegeți o imagine</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etichete</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etichete și machetă</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Macheta colii</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Deschidere cu </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Imprimare cu </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Roșu</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Albastru</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Subiecte de ajutor</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Primii pași</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Macheta colii</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Adăugare element</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Proprietăți element</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoom </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Macheta colii</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Rotire</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Pornește asistentul de date</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Contactele nu au putut fi citite.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Componenta agendei de adrese nu a putut fi pornită.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Baza de date cu adrese nu a fost găsită.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>A apărut o eroare necunoscută.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Nu se poate realiza conexiunea cu sursa de date.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Interogarea nu a returnat nicio înregistrare.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Baza de date cu adrese nu a putut fi citită.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Interogarea nu a putut fi executată.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Tabelul nu a putut fi deschis.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Sursa de date nu a putut fi deschisă.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Mesajul de eroare a fost:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Nu se poate crea sau deschide cheia de setări </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Nu se poate șterge </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>cheia </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Nu se poate deschide </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>pentru a șterge o valoare.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>valoarea </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Nu se poate scrie în </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Valoarea era: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Elementele tipului de fișier trebuie să vină câte trei: verb, text și linie de comandă.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Clasa tipului de fișier nu există.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Identificator</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Prenume</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Nume</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Al doilea prenume</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Nume complet</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Poreclă</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Sufix</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Companie</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Departament</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Zi de naștere</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Stradă</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Oraș</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Județ sau regiune</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Cod poștal</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Țară</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Funcție</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Telefon serviciu</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Telefon acasă</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Telefon mobil</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Pagină web</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Aniversare</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Birou</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Asistent</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Soț/soție</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Fișiere de etichete (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Fișiere de etichete|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etichete și machetă (*.lpa)|*.lpa|Etichete (*.lpe)|*.lpe|Macheta colii (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etichete și machetă|*.lpa|Etichete|*.lpe|Macheta colii|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etichete</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Nu se poate deschide fișierul </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Unele elemente sunt ascunse</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Pozițiile sunt blocate</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Selectare element</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Anulare selecție</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Selectare casetă de pagină</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Selectare etichetă</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Mutare sau redimensionare</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Mutare sau redimensionare casetă de pagină</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Imprimarea a fost anulată.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Se imprimă pagina</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Coala</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Toată pagina</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Lățimea paginii</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Potrivire</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Proprietăți etichetă</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Fișierul nu a putut fi salvat.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Ștergere etichetă</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Lucrarea nu a putut fi imprimată.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Număr eroare: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Setările de imprimare nu au putut fi aplicate.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Fără titlu</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Sursele de date conțin prea multe înregistrări pentru a anula acest pas: istoricul anulărilor reîncepe de aici.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Lucrarea de etichete s-a modificat. Salvați modificările?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Deschidere fișier de etichete</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Păstrați grupurile de etichete și casetele de pagină ale acestei lucrări și adăugați-le pe cele din fișier? „Nu” le înlocuiește cu cele din fișier.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Fișierul nu a putut fi deschis. Nu este un fișier de etichete sau este deteriorat.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Salvare fișier de etichete</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Există deja un fișier cu acest nume. Îl înlocuiți?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Etichete </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Grupuri: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Această sursă de date nu poate fi actualizată de aici. Deschideți proprietățile etichetei?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Sursa de date nu conține înregistrări.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Reîmprospătare date</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Datele nu au putut fi reîmprospătate.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Imprimați totuși?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Etichetele își păstrează înregistrările anterioare.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Adăugare cod de bare</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Adăugare text</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Adăugare grafic</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Adăugare casetă de pagină</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Elementul nou este ascuns. Folosiți meniul Vizualizare pentru a afișa elementele ascunse.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Culoarea primului plan</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Asistent de date</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Unitate de măsură</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centimetri</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Inci</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Dimensiunea hârtiei</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Dimensiunea etichetei</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Numărul de grupuri de etichete</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Etichete pe această pagină</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; Î&amp;napoi</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Următorul &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Registre de lucru Excel (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Registre de lucru Excel|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Registre de lucru Excel 97-2003|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Registre de lucru Excel 97-2003 (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Baze de date Access (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Baze de date Access|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Baze de date Access 97-2003 (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Baze de date Access 97-2003|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Fișiere text (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Fișiere text|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>Fișiere dBase (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>Fișiere dBase|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Fișiere Lotus 1-2-3 WK4 (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Fișiere Lotus 1-2-3 WK4|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Fișiere Lotus 1-2-3 WK3 (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Fișiere Lotus 1-2-3 WK3|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Fișiere Lotus 1-2-3 WK1 (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Fișiere Lotus 1-2-3 WK1|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Alegeți una dintre variante.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Introduceți numele bazei de date.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Datele nu au putut fi încărcate.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Alegeți un driver.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Alegeți un fișier.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Alegeți versiunea fișierului Excel.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Alegeți versiunea fișierului Access.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Alegeți versiunea fișierului dBase.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Alegeți versiunea fișierului Lotus.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Alegeți un câmp pentru condiție.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Alegeți un operator pentru condiție.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Filtrul nu a putut fi aplicat.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Alegeți dacă primul rând conține numele coloanelor.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Introduceți un număr de port de la 1 la 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Interogarea nu a putut fi executată:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Alegeți cel puțin o înregistrare.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Legătura de date nu a putut fi creată.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Introduceți caracterul separator.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Alegeți separatorul.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Introduceți numele serverului.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Alegeți câmpul de sortare.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Alegeți ordinea ascendentă sau descendentă.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Înregistrările nu au putut fi sortate.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Alegeți un tabel sau o vizualizare.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Alegeți o foaie sau o zonă denumită.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Tabelul nu a putut fi deschis.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Foaia sau zona nu a putut fi deschisă.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Alegeți un tabel sau o interogare.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Asistent de date</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Eroare necunoscută.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Asistentul de date nu a putut porni:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Lista de pași nu a putut fi citită; instalarea poate fi deteriorată.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Închideți asistentul și reparați instalarea.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(gol)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(cod de eroare)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(definit de utilizator)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(obiect)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(obiect)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(date binare)</translation>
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
        <translation>Server de baze de date</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Baze de date MySQL, Oracle sau SQL Server pe un server</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Agendă de adrese</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Contacte dintr-un program de e-mail sau dintr-o agendă de adrese</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Ce fel de date doriți să folosiți?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>O bază de date MySQL sau MariaDB</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>O bază de date Oracle</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>O bază de date Microsoft SQL Server</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Ce server de baze de date conține datele?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Agendă de adrese</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Contactele din agenda de adrese a sistemului</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Contactele din Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Lista de corespondență Mailvane</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Ce agendă de adrese conține contactele?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Un registru de lucru Excel</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>O bază de date Access</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Fișier text</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Un fișier text cu valori separate (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Un tabel dBase</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>O foaie de calcul Lotus 1-2-3</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Ce fel de fișier conține datele?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Introduceți numele bazei de date:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Bază de date</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Ambele versiuni se conectează prin același driver MySQL și MariaDB. Alegeți versiunea păstrată în legătura de date:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>Driverul MySQL ODBC 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>Driverul MySQL ODBC 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Ce driver se conectează la server?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Alegeți fișierul cu Răsfoire:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Răsfoire...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Unde se află fișierul?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Alegeți versiunea fișierului:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97 - 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97 - 2003</translation>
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
        <translation>Ce versiune a creat fișierul?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Imprimă doar înregistrările care îndeplinesc aceste condiții:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Câmp</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Condiție</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filtru</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>este egal cu</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>conține</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>este mai mare decât</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>este mai mic decât</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>nu este egal cu</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Conține primul rând numele coloanelor?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Primul rând conține numele coloanelor</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Primul rând conține date</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Numele coloanelor</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Introduceți parola listei de corespondență:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Introduceți parola, dacă sursa de date are una:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Introduceți numărul portului serverului:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Introduceți interogarea (SQL) care selectează înregistrările:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Interogare</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Alegeți înregistrările de imprimat:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Înregistrări</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>în registrul de lucru Excel</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>în baza de date Access</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>în fișierul text</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>în fișierul dBase</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>în fișierul Lotus 1-2-3</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>în baza de date MySQL</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>în baza de date Oracle</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>în baza de date SQL Server</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>în agenda de adrese</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>în lista Mailvane</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>în persoanele de contact Outlook</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Legătura de date este gata.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>A fost găsită o înregistrare</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Înregistrări găsite: |1</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Faceți clic pe OK pentru a închide asistentul.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Acum puteți adăuga câmpuri de date în textele și codurile de bare ale etichetei.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Pentru a schimba ulterior sursa de date, folosiți proprietățile etichetei.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Etichetele se imprimă pentru fiecare înregistrare.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Folosiți filtrul de înregistrări pentru a imprima doar o parte din înregistrări.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Asistentul de date s-a încheiat.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Ce caracter separă valorile?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Punct și virgulă</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Virgulă</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Spațiu</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Altul:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Introduceți numele sau adresa serverului:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Sortarea înregistrărilor:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Sortează înregistrările după acest câmp</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Sortare după</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Ascendent</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Descendent</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Sortare</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Alegeți tabelul:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Alegeți foaia:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Doriți să citiți un tabel sau să executați o interogare?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Doriți să citiți o foaie sau să executați o interogare?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Citire foaie</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Citire tabel</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Executare interogare (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tabel sau interogare</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Introduceți numele de utilizator și parola pentru sursa de date:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>Nu&amp;me utilizator:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Parolă</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Nume utilizator și parolă</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Tabelul de pași al asistentului de date numește un pas necunoscut.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Lista de tabele nu a putut fi citită.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 înregistrare</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>Înregistrări: |1</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Înregistrările etichetei vor fi înlocuite cu datele noi. Continuați?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Imagine</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Hașură</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Formă</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Dimensionare</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoom cu păstrarea proporțiilor</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Întindere</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Cum umple imaginea caseta sa</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Calitate</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Calitate scăzută</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Calitate înaltă</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Biliniară</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bicubică</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Cel mai apropiat vecin</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Biliniară de calitate înaltă</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bicubică de calitate înaltă</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Cum este scalată imaginea</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Chenar</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Hașură</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Linii orizontale</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Linii verticale</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Diagonală înainte</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Diagonală înapoi</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Cruce</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Cruce diagonală</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 procente</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 procente</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 de procente</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 de procente</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 de procente</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 de procente</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 de procente</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 de procente</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 de procente</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 de procente</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 de procente</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 de procente</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Diagonală descendentă deschisă</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Diagonală ascendentă deschisă</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Diagonală descendentă închisă</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Diagonală ascendentă închisă</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Diagonală descendentă lată</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Diagonală ascendentă lată</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Verticală deschisă</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Orizontală deschisă</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Verticală îngustă</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Orizontală îngustă</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Verticală închisă</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Orizontală închisă</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Diagonală descendentă întreruptă</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Diagonală ascendentă întreruptă</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Orizontală întreruptă</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Verticală întreruptă</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Confetti mici</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Confetti mari</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Val</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Cărămidă diagonală</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Cărămidă orizontală</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Țesătură</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Carouri</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Brazdă</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Grilă punctată</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Romburi punctate</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Șindrilă</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Spalier</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Sferă</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Grilă mică</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Tablă de șah mică</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Tablă de șah mare</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Romburi conturate</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Romburi pline</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Dreptunghi</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Dreptunghi rotunjit</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Rotunjirea colțurilor</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Elipsă</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Început</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Sfârșit</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Liniuțe</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Capetele liniuțelor</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Direcție</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Rotund</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Triunghiular</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Ancoră pătrată</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Ancoră rotundă</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Ancoră romb</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Săgeată</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Continuă</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Liniuță</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Punct</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Liniuță punct</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Liniuță punct punct</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Plate</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Rotunde</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Triunghiulare</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Alegeți un model de hașură.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Alegeți un stil de linie în fiecare listă.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Modificările nu au putut fi aplicate.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafic</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Înregistrări</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Copii</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Bază de date</translation>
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
        <translation>Primul rând conține numele coloanelor</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Reîmprospătează datele la deschidere, tipărire și export</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Colaționează copiile</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Răsfoire...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabele...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Sortare</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Spațiu</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Nu a rămas nicio înregistrare de tipărit: nicio înregistrare nu îndeplinește filtrul sau niciuna dintre ele nu este bifată.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Eticheta este legată de o sursă de date. Eliminați legătura?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Filtrul de înregistrări conține o eroare. Corectați-o.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Nu s-a încărcat nicio înregistrare din sursa de date.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Registru de lucru Excel</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Bază de date Access</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Fișier text</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>Tabel dBase sau FoxPro</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Foaie de calcul Lotus 1-2-3</translation>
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
        <translation>Contacte Outlook</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Listă Mailvane</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Această etichetă nu are sursă de date.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Alegeți un tip de sursă sau folosiți asistentul de date.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Cu o sursă de date, fiecare etichetă imprimă valorile unei înregistrări.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Înregistrări de imprimat: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Foi...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Foaie</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabele...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Utilizator</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabele...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Această sursă nu are nevoie de setări.</translation>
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
        <translation>Toate elementele sunt afișate</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Pozițiile nu sunt blocate</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Încarcă o imagine dintr-un fișier</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Scanează o imagine</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Elimină imaginea</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Filtrul conține o eroare</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Dimensiunea hârtiei</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Hârtie</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Acest tip de sursă de date nu poate fi citit pe acest sistem.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 inci)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter small (8,5 x 11 inci)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 inci)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 inci)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 inci)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 inci)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 inci)</translation>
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
        <translation>Folio (8,5 x 13 inci)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 inci</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 inci</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 inci)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Plic #9 (3,875 x 8,875 inci)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Plic #10 (4,125 x 9,5 inci)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Plic #11 (4,5 x 10,375 inci)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Plic #12 (4,75 x 11 inci)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Plic #14 (5 x 11,5 inci)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>Coală C (17 x 22 inci)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>Coală D (22 x 34 inci)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>Coală E (34 x 44 inci)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Plic DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Plic C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Plic C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Plic C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Plic C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Plic C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Plic B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Plic B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Plic B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Plic Italy (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Plic Monarch (3,875 x 7,5 inci)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Plic 6 3/4 (3,625 x 6,5 inci)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Hârtie continuă standard SUA (14,875 x 11 inci)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Hârtie continuă standard germană (8,5 x 12 inci)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Hârtie continuă Legal germană (8,5 x 13 inci)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Dimensiune definită de utilizator</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Etichete pe coală</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Coloane</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Rânduri</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Hârtie continuă</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Dreptunghi</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Dreptunghi rotunjit</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Elipsă</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Macheta nu poate fi afișată: verificați dimensiunile.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Previzualizarea machetei colii</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Căutare</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Margini și spații</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Marginea din stânga</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Marginea din dreapta</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Marginea de sus</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Marginea de jos</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Spațiu orizontal</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Spațiu vertical</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Toleranță</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Spațiul dintre marginea din stânga a hârtiei și prima coloană</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Spațiul dintre marginea din dreapta a hârtiei și ultima coloană</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Spațiul dintre marginea de sus a hârtiei și primul rând</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Spațiul dintre marginea de jos a hârtiei și ultimul rând</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Spațiul dintre două coloane</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Spațiul dintre două rânduri</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Cât poate depăși o etichetă marginile sale (de la 0 la 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Imaginea este afișată doar pe ecran, în spatele etichetelor; nu se tipărește.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Transparență</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Datele machetei</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Când se modifică macheta</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Păstrează elementele neschimbate</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Scalează elementele odată cu etichetele</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Scalează și dimensiunile fonturilor</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Scalează și casetele de pagină</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Lățimea hârtiei</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Înălțimea hârtiei</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Macheta colii nu a putut fi aplicată.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Nicio etichetă nu încape pe hârtie.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Fundal</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Nou</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Deschidere</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Prima pagină</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Prima</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Pagina anterioară</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Anterioara</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Pagina următoare</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Următoarea</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Ultima pagină</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Ultima</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Anulare</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Refacere</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Coală</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Blocare</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Blocare</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Pagini</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Subliniat</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Tăiat</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Aliniere orizontală</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Aliniere verticală</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Centru</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Mijloc</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Încadrare text</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Culoare</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Paginile care afișează caseta</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Toate paginile</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Paginile impare</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Paginile pare</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Doar prima pagină</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Doar ultima pagină</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Nu imprima pe prima pagină</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Nu imprima pe ultima pagină</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Dacă caseta se imprimă în fața etichetelor sau în spatele lor</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Deasupra etichetelor</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Sub etichete</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Alegeți paginile care afișează caseta.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Alegeți alinierea orizontală.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Alegeți alinierea verticală.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, aldin</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, cursiv</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, tăiat</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, subliniat</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Casetă de pagină</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Catalog</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>O căutare este în curs. O opriți?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Introduceți textul de căutat.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Orientare</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Contur</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Contur cu litere umplute</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Doar contur, cu litere goale</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Text drept</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Rotirea textului în grade</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Text pe cerc</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Unghi de început</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Invers</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Parte din cerc</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Contur</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Marcă</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Macheta colii</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Imaginea nu a putut fi încărcată.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Datele nu sunt o imagine într-un format pe care acest program îl poate citi.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafice</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Imprimă caseta</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Imprimare pe</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Motorul de etichete nu poate fi pornit. Reinstalați programul.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Imprimare</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>Ieși&amp;re</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Nivel de corecție a erorilor</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Corecția erorilor</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Nu mă mai întreba</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Setați cantitatea astfel încât să umple întreaga coală?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Un cod POSTNET are 5, 9 sau 11 cifre.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Niciuna</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Cod de bare și text</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Doar cod de bare</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>ASCII complet</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Un cod PLANET are 11 sau 13 cifre.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 conține doar cifre și semnul minus.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(niciunul)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Câmp de cantitate</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Cantitate</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Câmpuri...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Alegeți câmpul de cantitate sau „(niciunul)”.</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Ce câmp conține numărul de etichete de imprimat pentru fiecare înregistrare?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Mai multe</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Mai puține</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Ordinea imprimării</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Coloană cu coloană</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Rând cu rând</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Potrivire text</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Micșorare pentru potrivire</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Datele nu au putut fi citite.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Date copiate în clipboard</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>O foaie de calcul, o bază de date sau un fișier text, ori clipboardul</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Aliniere</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Sus la stânga</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Sus la centru</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Sus la dreapta</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>La mijloc la stânga</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Centru</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>La mijloc la dreapta</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Jos la stânga</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Jos la centru</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Jos la dreapta</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Unde stă imaginea în caseta sa</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Alegeți cum este dimensionată imaginea.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Alegeți alinierea imaginii.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Export &amp;cod de bare ca imagine...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Alegeți un cod de bare din listă.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Deschide folderul după export</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Alegeți o calitate.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Export etichete ca &amp;imagini...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>E&amp;xport</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Export cod de bare</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Export etichete</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Alegeți etichetele de exportat.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Fișier de export</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Baza de date a înregistrărilor exportate nu a putut fi creată.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Nu toate înregistrările exportate au putut fi scrise în baza de date.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Nu mai afișa acest mesaj</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>Și</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Sau</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Verifică combinația identificatorilor de aplicație</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Motorul de coduri de bare a respins conținutul</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Alegeți o imagine din colecția de miniaturi</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Miniaturi</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Cod de bare</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Câmp</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Referință</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Inserare câmp de date</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Inserare contor</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Inserare referință</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Afișează textul așa cum va fi imprimat</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Această etichetă nu are sursă de date. Porniți asistentul de date?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Zecimal (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Baza 36, majuscule (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Baza 36, minuscule (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Litere, majuscule (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Litere, minuscule (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Hexazecimal (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Referință</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Început</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Continuă numărarea după imprimare</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Câmp</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Câmp de date</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Contor</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Referință</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Editare câmp</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Editare contor</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Editare referință</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Afișează această fereastră la inserare</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Alegeți o referință.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Alegeți un câmp.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Pasul nu trebuie să fie 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Numărul de cifre trebuie să fie între 1 și 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Alegeți tipul de contor.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Versiunea</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Se pornește...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Se citesc setările...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Se încarcă setările imprimantei...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Se încarcă opțiunile...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Se încarcă barele de instrumente...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Se citește lista de fonturi...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Se creează o lucrare nouă...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Se aplică limba interfeței...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Despre acest cod de bare</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Mai multe despre acest cod de bare</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: numărul de articol de 13 cifre folosit pe mărfurile din comerțul cu amănuntul din toată lumea. Introduceți 12 cifre; cifra de control se adaugă.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: numărul de articol scurt pentru ambalaje mici. Introduceți 7 cifre; cifra de control se adaugă.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 cu startul FNC1 care marchează datele GS1.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: codul de 14 cifre pentru ambalajele de transport. Introduceți 13 cifre când cifra de control se adaugă automat, și toate 14 când este tastată împreună cu codul.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: codul de produs de 12 cifre din America de Nord; UPC-E este forma sa scurtă. Introduceți 11 cifre; cifra de control se adaugă.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: cifre, majuscule și câteva simboluri, sau orice caracter ASCII cu ASCII complet; foarte folosit în industrie.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: doar cifre, în perechi.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: cifre și câteva simboluri, între caracterele de start și stop de la A la D; folosit de biblioteci și băncile de sânge.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: un cod bidimensional pătrat pentru multe date în spațiu mic.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: un cod bidimensional citit de telefoane; conține text, adrese și linkuri.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: fostul cod poștal al Statelor Unite pentru codurile ZIP.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: doar cifre; un cod industrial mai vechi.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: o variantă mai densă a Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: cifre și semnul minus; folosit pentru echipamente de telecomunicații.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: codul poștal al Statelor Unite pentru urmărirea corespondenței.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: toate caracterele ASCII într-un cod compact.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 cu identificatori de aplicație GS1, cum ar fi (01) pentru numărul de articol.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Conținutul este valid.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Sunt permise doar cifre, majuscule, spațiul și - . $ / + %; bifați ASCII complet pentru alte caractere.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Păstrați codul de bare așa cum este?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Lungime greșită</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Caracter nepermis</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Lipsește caracterul de start sau de stop</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Refuzat</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Fără conținut</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Tip de cod de bare necunoscut</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Cod suplimentar greșit</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Câmp</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Încărcare</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Scanare</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Eliminare</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Tip de hârtie</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Răsfoire pe foldere</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Căutați o machetă după o parte din numele ei, de exemplu 3 x 8 sau 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Export &amp;pagini...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Export pagini</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Alegeți paginile de exportat.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Toate paginile</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Pagina curentă</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>P&amp;agini:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Introduceți un număr de pagină sau un interval, de exemplu 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Alegeți paginile de exportat.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Intervalul de pagini nu este valid.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Calitate</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Alegeți un format de fișier.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Se exportă</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Etichete noi</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Începeți o lucrare nouă de etichete</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Alegeți o machetă de coală</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Fișiere recente</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Exemple</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Fișiere de exemplu</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Mai multe exemple...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Deschiderea fișierelor</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Salvare ca șa&amp;blon implicit</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>Dimensiunea etichetei va fi |1. Continuați?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Adaugă la rotirea curentă</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Stabilește rotirea</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Unghi în grade</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Rotire cu 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Rotire cu 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Rotire cu 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Rotire cu 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Rotire cu un unghi...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Fără rotire</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Exportați totuși?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Dimensionare automată</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Ancorat la stânga</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Ancorat la centru</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Ancorat la dreapta</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Acest cod de bare conține elemente pe care un cod de bare nu le poate primi (referințe sau câmpuri de date pe care sursa de date a etichetei nu le are). Ele nu sunt afișate aici, iar OK sau Aplicare după o modificare le elimină.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Introduceți o lățime și o înălțime mai mari decât 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Legăturile de date ale acestei lucrări se conectează la servere de baze de date sau execută interogări stocate în lucrare:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>execută o interogare stocată în lucrare</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Vă conectați acum? Cu Nu, lucrarea păstrează înregistrările stocate în fișierul ei și nu se conectează la nimic.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Reîmprospătarea a fost anulată.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Numărul paginii</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Numărul de pagini</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Prima etichetă de pe pagină</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Ultima etichetă de pe pagină</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Numărul de etichete</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Calea fișierului</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Numele fișierului</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Marca machetei</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Informații despre machetă</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Numele machetei</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Data și ora</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Numele computerului</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Numele utilizatorului</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Coloană</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Rând</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Numărul etichetei</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Numele grupului de etichete</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Cifră de control modulo 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Fără filtru</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>O condiție</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Două condiții</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Fontul textului lizibil</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Mostră</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automat</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Codul este mai lung decât este necesar: cifrele în plus vor fi eliminate.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Cod prea lung</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Litere mici</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Literele mici vor fi imprimate ca majuscule.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Introduceți o lățime și o înălțime a etichetei mai mari decât 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Actualizările pot fi instalate doar de un utilizator cu drepturi de administrator.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: un cod bidimensional stivuit pentru cantități mari de date, ca pe cărțile de identitate și etichetele de expediere.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Copiere grup de etichete</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>&amp;Lipire grup de etichete</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Repetări</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Reîncepere</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Valoare maximă</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>niciodată</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>la fiecare grup de etichete</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: fără maxim)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Alegeți când reîncepe contorul.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Numărul de repetări nu trebuie să fie 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Valoarea maximă și pasul trebuie să aibă același semn.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Fără semne, valoarea maximă trebuie să fie cel puțin cât pasul.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Valoarea maximă trebuie să fie dincolo de valoarea de început.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Codificarea textului</translation>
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
        <translation>Conectare cu autentificarea de încredere a acestui computer</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>Fișier PDF scris: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Setul de documente este incomplet. Aceste fișiere au fost scrise înainte ca tipărirea să se oprească:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Centrare pe orizontală</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Centrare pe verticală</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Centrare în ambele direcții</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Anulare: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Refacere: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Pagina |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Etichete |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Grupuri: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Zoom |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Datele nu au putut fi reîmprospătate (|1 eșuate din |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Decupați elementele selectate (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Ștergeți elementele selectate (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Decupați elementul selectat "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Ștergeți elementul selectat "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Decupați elementul selectat?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Ștergeți elementul selectat?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Ștergeți eticheta "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (legată de înregistrări)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Cantitate pentru |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Se imprimă pagina |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Coala |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Copie |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Dimensiunea etichetei: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Imprimare la |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Pagina curentă (Pagina |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Proprietăți |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>baza de date |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>citește tabelul |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Imprimare (|1)</translation>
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
        <translation>Nu există nimic de lipit: decupați sau copiați mai întâi elemente sau casete de pagină.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Nu s-a lipit nimic: faceți clic pe eticheta în care trebuie să ajungă elementele, apoi lipiți.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Săgeți</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Semne</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Chenare</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Birou</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Mâncare</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Nu a fost găsit niciun scaner sau aparat foto.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Selectare sursă</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Scanere și aparate foto:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Se scanează...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Imaginea nu a putut fi preluată:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Se caută scanere și aparate foto...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Imaginea nu a putut fi stocată.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Dispozitivul nu acceptă această operație.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Scanarea a fost anulată.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Dispozitivul este ocupat.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Dispozitivul a refuzat o setare.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Dispozitivul nu mai are date.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Alimentatorul de documente este blocat.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Alimentatorul de documente este gol.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Capacul scanerului este deschis.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Dispozitivul nu a putut fi citit sau scris.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Nu există suficientă memorie.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Accesul la dispozitiv a fost refuzat.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Dispozitivul a raportat eroarea |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Dispozitivul a trimis un cadru pe care nu l-a anunțat.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Dispozitivul a trimis un tip de cadru pe care acest program nu îl poate prelua.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Dispozitivul a trimis |1 biți pe eșantion.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Imaginea este prea mare sau nu are dimensiune.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Lungimea liniei dispozitivului nu corespunde lățimii și adâncimii sale.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Dispozitivul a trimis cadre într-o ordine pe care acest program nu o poate prelua.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Cadrele de culoare ale dispozitivului nu se potrivesc.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Imaginea este prea mare.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Dispozitivul nu a trimis nicio imagine.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Dispozitivul nu a trimis toate cele trei culori.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Pagina de ajutor nu a putut fi deschisă. Deschideți acest fișier într-un browser web:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Această instalare este gestionată de managerul de pachete al sistemului. Actualizările vin de la managerul de pachete.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Pentru această instalare nu este configurată nicio adresă de actualizare. Actualizările vin odată cu instalarea (managerul de pachete sau o nouă compilare).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Detalii</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Setările nu au putut fi salvate. Modificările lor sunt valabile până la închiderea programului.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Un fișier de setări deteriorat a fost pus deoparte; toate setările au revenit la valorile implicite. Fișierul deteriorat este păstrat ca:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Discul este plin.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Discul este doar în citire.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Folderul nu există.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Nu aveți permisiunea de a scrie acolo.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Un folder are numele fișierului.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Altceva decât un fișier (un canal sau un dispozitiv) are numele lui.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Conținutul său nu poate fi rescris în întregime.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Motivul nu este cunoscut.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Numărul de copii poate avea cel mult șase cifre (până la 999.999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Aceste elemente nu au putut fi îmbinate cu datele lor:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>grupul &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>câmpul &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>eticheta %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>înregistrarea %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>câmpul nu se află în datele grupului.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(și pe încă %1 etichete)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>fișierul imagine &quot;%1&quot; nu a putut fi citit.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Un fișier se află în locul unuia dintre dosarele sale.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Nu există un dosar personal (HOME nu este setat).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 are nevoie de aproximativ %2 de memorie pentru încărcare; pentru încărcarea datelor se pot folosi cel mult %3 din memoria pe care acest program o poate folosi.</translation>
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
