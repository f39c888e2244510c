<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Projektowanie i drukowanie etykiet</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Teksty, kody kreskowe, obrazy i dane z dowolnego źródła</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>do etykiet, kart i kopert</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Pokazuj to okno przy uruchomieniu</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Ostrzeżenia, scalanie i jednostka miary</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Strona </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Kolory i odstępy arkusza</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Linijki</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Kolory, czcionka i widok linijek</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Marginesy</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Kolor i wyświetlanie marginesów</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Ramka i wypełnienie zaznaczenia</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Drukowanie</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Drukarka i opcje drukowania</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Język, pasek narzędzi i przybornik</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Zmiany na tej stronie dotyczą nowych zadań i bieżącego zadania.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Niektóre zmiany zaczną obowiązywać po ponownym uruchomieniu programu.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Domyślne</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Przywróć domyślne ustawienia tej strony</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Małe ikony</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Średnie ikony</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Duże ikony</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Bardzo duże ikony</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Największe ikony</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Automatyczny rozmiar ikon</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Główny pasek narzędzi</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Pływający</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Z lewej</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Z prawej</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>U góry</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>U dołu</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Przybornik</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Ikony przybornika</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Obie</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Kolor krawędzi strony</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Kolor tła</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Kolor pustej etykiety</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Obrys</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Rozmiar cienia</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Miejsce wokół arkusza</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Tło linijki poziomej</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Podziałka linijki poziomej</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Tło linijki pionowej</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Podziałka linijki pionowej</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Pozioma</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Widoczne linijki</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Śledź mysz na linijkach</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Kolor marginesów</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Sposób pokazywania marginesów</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Linia kreskowana</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Linia kropkowana</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Linia kreska-kropka</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Linia kreska-kropka-kropka</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Kolor obramowania</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Krycie wypełnienia zaznaczenia</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Ramka</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Przesuwaj zawartość elementu podczas przeciągania</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Używaj ostatniej drukarki przy uruchomieniu</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Aktualizuj układ arkusza, gdy się zmieni</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Wiersz początkowy</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Kolumna początkowa</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Resetuj pozycję początkową po wydruku</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Maksymalna liczba stron w zadaniu drukowania</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Linie przez całą stronę</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Znaczniki przez marginesy</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Krótkie znaczniki</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Znaczniki cięcia</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Pytaj przed usunięciem</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Pokazuj podpowiedzi</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Nigdy nie scalaj</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Zawsze scalaj</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Pytaj przed scaleniem</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Przy otwieraniu pliku etykiet</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Otwieraj edytor dla nowego elementu</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Pomoc </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Zastosuj</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Przekreślenie</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Kody kreskowe</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Teksty</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafiki</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Ramki strony</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Teksty</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafika</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>Dr&amp;ukuj...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Drukuj na </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Właściwości </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Układ arkusza...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Dodaj &amp;etykietę</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Dodaj ra&amp;mkę strony</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Sprawdź &amp;aktualizacje...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Kontakt z pomocą techniczną</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Witryna internetowa</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;Informacje o programie </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Kody kreskowe</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Ramka strony</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>Czc&amp;ionka...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Kolor pierw&amp;szego planu...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Ko&amp;lor tła...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Przesuń na wierzc&amp;h</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Przesuń na spó&amp;d</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>Wł&amp;aściwości etykiety...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>Kreator &amp;danych...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>Odśwież dan&amp;e</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Nowa etykieta</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>U&amp;suń etykietę</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Kopiuj etykietę jako &amp;obraz</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Dodaj kod k&amp;reskowy</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Dodaj &amp;tekst</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Dodaj &amp;grafikę</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etykieta</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Cała strona</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>&amp;Szerokość strony</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Zaznacz wszystkie</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Odznacz wszystkie</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>O&amp;dwróć zaznaczenie</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Czy wyczyścić listę ostatnio używanych plików?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>Wyrów&amp;naj</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Wyrównanie</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Do lewej</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Do prawej</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>W poziomie</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Do góry</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Do dołu</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>W pionie</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Ten sam &amp;rozmiar</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Ten sam rozmiar</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Oba wymiary</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Obróć i wyśrodkuj</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>Dopasu&amp;j</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Do lewej krawędzi</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Do prawej krawędzi</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Do górnej krawędzi</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Do dolnej krawędzi</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Pływający</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Do góry</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Domyślny</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>E&amp;tykiety</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>Powię&amp;kszenie</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>O&amp;pcje...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Układ arkusza...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>Kreator &amp;danych...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Kopiuj etykietę jako &amp;obraz</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Dodaj kod k&amp;reskowy</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Wł&amp;aściwości...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Wy&amp;czyść listę ostatnich plików</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Zaznacz etykietę</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Zaznacz element</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Powiększ, aby dopasować</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Wpisywana razem z kodem</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Dodawana automatycznie</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>Kod ITF-14 wymaga 13 cyfr: cyfra kontrolna jest dodawana automatycznie.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Wprowadź nazwę użytkownika.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Wprowadź nazwę domeny lub komputera.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Poświadczenia administratora</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Ta czynność wymaga uprawnień administratora. Wprowadź nazwę i hasło konta z uprawnieniami administratora na tym komputerze.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Domena lub komputer:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Kod kreskowy</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Rozmiar symbolu</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Grupowanie cyfr</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (forma skrócona)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Od góry</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Odległość od górnej krawędzi</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Można zaznaczyć myszą</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Nazwa wyświetlana na listach i w menu</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Szerokość elementu</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Wysokość elementu</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Obrót w stopniach, zgodnie z ruchem wskazówek zegara</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Paski ochronne</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Wstaw pole danych</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Od lewej</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Odległość od lewej krawędzi</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Drukuj skróconą formę UPC-E</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Cyfra kontrolna</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Paski wokół symbolu, które chronią go przed błędnym odczytem</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Gradient &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Jednolity kolor</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Pierwszy kolor</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Drugi kolor</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Składowa czerwona koloru (od 0 do 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Składowa zielona koloru (od 0 do 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Składowa niebieska koloru (od 0 do 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Krycie (od 0 – przezroczysty do 255 – kryjący)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Kopiuj pierwszy kolor do drugiego</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Kopiuj drugi kolor do pierwszego</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Kolor znaczników cięcia</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Wybierz pierwszy kolor</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Wybierz drugi kolor</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Jasność pierwszego koloru</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Jasność drugiego koloru</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Odcień</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Krycie pierwszego koloru</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Krycie drugiego koloru</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Kierunek gradientu</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Wprowadź zawartość kodu kreskowego.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Kod dodatkowy musi mieć 2 lub 5 cyfr.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Kod EAN-13 wymaga co najmniej 12 cyfr.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Kod EAN-8 wymaga co najmniej 7 cyfr.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>Kod ITF-14 jest za krótki.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Kod UPC wymaga co najmniej 11 cyfr.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Kod jest za długi: dozwolone jest najwyżej 255 znaków.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Dozwolone są tylko cyfry w kodzie </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Kody Codabar zawierają tylko cyfry i znaki - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Kod Codabar musi zaczynać się i kończyć znakiem A, B, C lub D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Wprowadź tekst do zakodowania.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Nieprawidłowa zawartość kodu kreskowego</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Odczytywanie źródła danych...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Dodaj kod kreskowy</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Dodaj grafikę</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Dodaj ramkę strony</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Ustaw pierwszą drukowaną etykietę</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Układ arkusza</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Właściwości etykiety</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Właściwości elementu</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Obrazy (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Obrazy|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Dane tej etykiety zostaną ponownie odczytane ze źródła. Czy kontynuować?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Wybierz plik danych</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etykiety i układ</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Układ arkusza</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Otwórz w programie </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Drukuj w programie </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Tematy pomocy</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Pierwsze kroki</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Układ arkusza</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Dodaj element</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Właściwości elementu</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Powiększenie </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Układ arkusza</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Uruchom kreatora danych</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Nie można odczytać kontaktów.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Nie można uruchomić składnika książki adresowej.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Nie znaleziono bazy adresów.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Nie można połączyć się ze źródłem danych.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Zapytanie nie zwróciło żadnych rekordów.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Nie można odczytać bazy adresów.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Nie można wykonać zapytania.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Nie można otworzyć tabeli.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Nie można otworzyć źródła danych.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Komunikat o błędzie:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Nie można utworzyć ani otworzyć klucza ustawień </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Nie można usunąć </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>klucz </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Nie można otworzyć </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>w celu usunięcia wartości.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>wartość </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Nie można zapisać do </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Wartość wynosiła: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Elementy typu pliku muszą występować trójkami: polecenie, tekst i wiersz poleceń.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Klasa typu pliku nie istnieje.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Identyfikator</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Imię</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Nazwisko</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Drugie imię</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Imię i nazwisko</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Pseudonim</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Przyrostek</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Dział</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Urodziny</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Ulica</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Miasto</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Województwo lub region</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Kod pocztowy</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Stanowisko</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Telefon służbowy</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Telefon domowy</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Telefon komórkowy</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Strona WWW</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Rocznica</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Biuro</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Przełożony</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Asystent</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Małżonek</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Pliki etykiet (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Pliki etykiet|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etykiety i układ (*.lpa)|*.lpa|Etykiety (*.lpe)|*.lpe|Układ arkusza (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etykiety i układ|*.lpa|Etykiety|*.lpe|Układ arkusza|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Nie można otworzyć pliku </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Niektóre elementy są ukryte</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Położenia są zablokowane</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Zaznaczenie elementu</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Usunięcie zaznaczenia</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Zaznaczenie ramki strony</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Zaznaczenie etykiety</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Przesunięcie lub zmiana rozmiaru</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Przesunięcie lub zmiana rozmiaru ramki strony</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Drukowanie zostało anulowane.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Drukowanie strony</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Cała strona</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Szerokość strony</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Dopasowanie</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Właściwości etykiety</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Nie można zapisać pliku.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Usunięcie etykiety</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Nie można wydrukować zadania.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Numer błędu: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Nie można zastosować ustawień drukowania.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Bez tytułu</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Źródła danych zawierają zbyt wiele rekordów, aby można było cofnąć ten krok: historia cofania zaczyna się od tego miejsca.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Zadanie etykiet zostało zmienione. Czy zapisać zmiany?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Otwórz plik etykiet</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Czy zachować grupy etykiet i ramki strony tego zadania i dodać te z pliku? „Nie” zastąpi je zawartością pliku.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Nie można otworzyć pliku. Nie jest to plik etykiet albo jest uszkodzony.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Zapisz plik etykiet</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Plik o tej nazwie już istnieje. Czy go zastąpić?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Etykiety </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Grupy: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Tego źródła danych nie można odświeżyć w tym miejscu. Czy otworzyć właściwości etykiety?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Źródło danych nie zawiera rekordów.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Odświeżenie danych</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Nie można odświeżyć danych.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Czy mimo to drukować?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Etykiety zachowują dotychczasowe rekordy.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Dodanie kodu kreskowego</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Dodanie tekstu</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Dodanie grafiki</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Dodanie ramki strony</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Nowy element jest ukryty. Aby pokazać ukryte elementy, użyj menu Widok.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Kolor pierwszego planu</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Kreator danych</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Jednostka miary</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centymetry</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Rozmiar papieru</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Rozmiar etykiety</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Liczba grup etykiet</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Etykiety na tej stronie</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Skoroszyty Excel (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Skoroszyty Excel|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Skoroszyty Excel 97-2003|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Skoroszyty Excel 97-2003 (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Bazy danych Access (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Bazy danych Access|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Bazy danych Access 97-2003 (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Bazy danych Access 97-2003|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Pliki tekstowe (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Pliki tekstowe|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>Pliki dBase (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>Pliki dBase|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Pliki Lotus 1-2-3 WK4 (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Pliki Lotus 1-2-3 WK4|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Pliki Lotus 1-2-3 WK3 (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Pliki Lotus 1-2-3 WK3|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Pliki Lotus 1-2-3 WK1 (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Pliki Lotus 1-2-3 WK1|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Wybierz jedną z możliwości.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Wprowadź nazwę bazy danych.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Nie można wczytać danych.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Wybierz sterownik.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Wybierz plik.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Wybierz wersję pliku Excel.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Wybierz wersję pliku Access.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Wybierz wersję pliku dBase.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Wybierz wersję pliku Lotus.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Wybierz pole warunku.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Wybierz operator warunku.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Nie można zastosować filtru.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Określ, czy pierwszy wiersz zawiera nazwy kolumn.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Wprowadź numer portu od 1 do 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Nie można wykonać zapytania:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Wybierz co najmniej jeden rekord.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Nie można utworzyć połączenia z danymi.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Wprowadź znak separatora.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Wybierz separator.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Wprowadź nazwę serwera.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Wybierz pole sortowania.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Wybierz kolejność rosnącą lub malejącą.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Nie można posortować rekordów.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Wybierz tabelę lub widok.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Wybierz arkusz lub nazwany zakres.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Nie można otworzyć tabeli.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Nie można otworzyć arkusza ani zakresu.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Wybierz tabelę lub zapytanie.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Kreator danych</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Nieznany błąd.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Nie można uruchomić kreatora danych:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Nie można odczytać listy kroków; instalacja może być uszkodzona.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Zamknij kreator i napraw instalację.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(puste)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(kod błędu)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(zdefiniowany przez użytkownika)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(obiekt)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(obiekt)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(dane binarne)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(wariant)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(tablica)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Serwer baz danych</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Bazy danych MySQL, Oracle lub SQL Server na serwerze</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Książka adresowa</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Kontakty z programu pocztowego lub książki adresowej</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Jakich danych chcesz użyć?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>Baza danych MySQL lub MariaDB</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Baza danych Oracle</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Baza danych Microsoft SQL Server</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Który serwer baz danych przechowuje dane?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Książka adresowa</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Kontakty z systemowej książki adresowej</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Kontakty programu Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Lista wysyłkowa Mailvane</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Która książka adresowa zawiera kontakty?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Skoroszyt Excel</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Baza danych Access</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Plik tekstowy</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Plik tekstowy z wartościami rozdzielonymi separatorem (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Tabela dBase</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Arkusz kalkulacyjny Lotus 1-2-3</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Jaki plik zawiera dane?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Wprowadź nazwę bazy danych:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Baza danych</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Obie wersje łączą się przez ten sam sterownik MySQL i MariaDB. Wybierz wersję zapisywaną w połączeniu danych:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>Sterownik MySQL ODBC 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>Sterownik MySQL ODBC 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Który sterownik łączy się z serwerem?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Wybierz plik przyciskiem Przeglądaj:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Gdzie jest plik?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Wybierz wersję pliku:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97–2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97–2003</translation>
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
        <translation>W jakiej wersji utworzono plik?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Drukuj tylko rekordy spełniające te warunki:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Warunek</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>równa się</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>zawiera</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>jest większe niż</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>jest mniejsze niż</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>nie równa się</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Czy pierwszy wiersz zawiera nazwy kolumn?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Pierwszy wiersz zawiera nazwy kolumn</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Pierwszy wiersz zawiera dane</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Nazwy kolumn</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Wprowadź hasło listy wysyłkowej:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Wprowadź hasło, jeśli źródło danych je ma:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Wprowadź numer portu serwera:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Wprowadź zapytanie (SQL), które wybiera rekordy:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Zapytanie</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Wybierz rekordy do wydruku:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>w skoroszycie programu Excel</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>w bazie danych Access</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>w pliku tekstowym</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>w pliku dBase</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>w pliku Lotus 1-2-3</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>w bazie danych MySQL</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>w bazie danych Oracle</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>w bazie danych SQL Server</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>w książce adresowej</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>na liście Mailvane</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>w kontaktach programu Outlook</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Połączenie z danymi jest gotowe.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Znaleziono jeden rekord</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Znalezione rekordy: |1</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Kliknij OK, aby zamknąć kreatora.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Teraz możesz dodawać pola danych do tekstów i kodów kreskowych etykiety.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Aby później zmienić źródło danych, użyj właściwości etykiety.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Etykiety są drukowane dla każdego rekordu.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Aby wydrukować tylko część rekordów, użyj filtru rekordów.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Kreator danych zakończył pracę.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Jaki znak rozdziela wartości?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Inny:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Wprowadź nazwę lub adres serwera:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Sortowanie rekordów:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Sortuj rekordy według tego pola</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Sortuj według</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Rosnąco</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Malejąco</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Sortowanie</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Wybierz tabelę:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Wybierz arkusz:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Czy chcesz odczytać tabelę, czy wykonać zapytanie?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Czy chcesz odczytać arkusz, czy wykonać zapytanie?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Odczytaj arkusz</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Odczytaj tabelę</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Wykonaj zapytanie (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tabela lub zapytanie</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Wprowadź nazwę użytkownika i hasło źródła danych:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Hasło</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Nazwa użytkownika i hasło</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Tabela kroków kreatora danych wskazuje nieznany krok.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Nie można odczytać listy tabel.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 rekord</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>Rekordy: |1</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Rekordy etykiety zostaną zastąpione nowymi danymi. Czy kontynuować?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Kreskowanie</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Rozmiar</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Powiększ z zachowaniem proporcji</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Rozciągnij</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Jak obraz wypełnia swoją ramkę</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Niska jakość</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Wysoka jakość</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Dwuliniowa</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Dwusześcienna</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Najbliższy sąsiad</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Dwuliniowa wysokiej jakości</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Dwusześcienna wysokiej jakości</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Jak obraz jest skalowany</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Obramowanie</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Kreskowanie</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Linie poziome</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Linie pionowe</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Ukośne w przód</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Ukośne w tył</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Krzyż</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Krzyż ukośny</translation>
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
        <translation>Jasne ukośne w dół</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Jasne ukośne w górę</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Ciemne ukośne w dół</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Ciemne ukośne w górę</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Szerokie ukośne w dół</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Szerokie ukośne w górę</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Jasne pionowe</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Jasne poziome</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Wąskie pionowe</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Wąskie poziome</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Ciemne pionowe</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Ciemne poziome</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Kreskowane ukośne w dół</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Kreskowane ukośne w górę</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Kreskowane poziome</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Kreskowane pionowe</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Małe konfetti</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Duże konfetti</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zygzak</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Cegła ukośna</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Cegła pozioma</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Splot</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Krata szkocka</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Darń</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Siatka kropkowana</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Romby kropkowane</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Gont</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Kratownica</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Mała siatka</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Mała szachownica</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Duża szachownica</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Romby z obrysem</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Romby pełne</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>Zaokrąglenie &amp;narożników</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Kreski</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Zakończenia kresek</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Płaskie</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Okrągłe</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Trójkątne</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Kotwica kwadratowa</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Kotwica okrągła</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Kotwica rombowa</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Ciągła</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Kreska</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Kropka</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Kreska-kropka</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Kreska-kropka-kropka</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Płaskie</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Okrągłe</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Trójkątne</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Wybierz wzór kreskowania.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Wybierz styl linii na każdej liście.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Nie można zastosować zmian.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafika</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Baza danych</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>Pierwszy wiersz zawiera nazwy kolumn</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Odświeżaj dane przy otwieraniu, drukowaniu i eksporcie</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Sortuj kopie</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabele...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Sortowanie</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Nie ma rekordów do wydrukowania: żaden rekord nie spełnia warunków filtru albo żaden z nich nie jest zaznaczony.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Etykieta jest połączona ze źródłem danych. Czy usunąć połączenie?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Filtr rekordów zawiera błąd. Popraw go.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Ze źródła danych nie wczytano żadnych rekordów.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Skoroszyt Excel</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Baza danych Access</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Plik tekstowy</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>Tabela dBase lub FoxPro</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Arkusz Lotus 1-2-3</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>Serwer MySQL</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Serwer Oracle</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Kontakty programu Outlook</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Lista Mailvane</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Ta etykieta nie ma źródła danych.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Wybierz typ źródła lub użyj kreatora danych.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Ze źródłem danych każda etykieta drukuje wartości jednego rekordu.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Rekordy do wydruku: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Arkusze...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Arkusz</translation>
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
        <translation>Użytkownik</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabele...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>To źródło nie wymaga ustawień.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Strona...</translation>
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
        <translation>Wszystkie elementy są widoczne</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Położenia nie są zablokowane</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Wczytaj obraz z pliku</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Zeskanuj obraz</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Usuń obraz</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Filtr zawiera błąd</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Rozmiar papieru</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Tego rodzaju źródła danych nie można odczytać w tym systemie.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 cala)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter small (8,5 x 11 cala)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 cali)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 cali)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 cala)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 cala)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 cala)</translation>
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
        <translation>Folio (8,5 x 13 cala)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 cali</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 cali</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 cala)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Koperta #9 (3,875 x 8,875 cala)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Koperta #10 (4,125 x 9,5 cala)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Koperta #11 (4,5 x 10,375 cala)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Koperta #12 (4,75 x 11 cala)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Koperta #14 (5 x 11,5 cala)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>Arkusz C (17 x 22 cale)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>Arkusz D (22 x 34 cale)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>Arkusz E (34 x 44 cale)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Koperta DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Koperta C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Koperta C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Koperta C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Koperta C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Koperta C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Koperta B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Koperta B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Koperta B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Koperta Italy (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Koperta Monarch (3,875 x 7,5 cala)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Koperta 6 3/4 (3,625 x 6,5 cala)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Składanka amerykańska (14,875 x 11 cala)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Składanka niemiecka (8,5 x 12 cala)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Składanka niemiecka Legal (8,5 x 13 cala)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Rozmiar niestandardowy</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Etykiety na arkuszu</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Papier ciągły</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Zaokrąglony prostokąt</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Nie można pokazać układu: sprawdź rozmiary.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Podgląd układu arkusza</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Szukaj</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Marginesy i odstępy</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Lewy margines</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Prawy margines</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Górny margines</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Dolny margines</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Odstęp poziomy</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Odstęp pionowy</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tolerancja</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Odległość między lewą krawędzią papieru a pierwszą kolumną</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Odległość między prawą krawędzią papieru a ostatnią kolumną</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Odległość między górną krawędzią papieru a pierwszym wierszem</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Odległość między dolną krawędzią papieru a ostatnim wierszem</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Odległość między dwiema kolumnami</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Odległość między dwoma wierszami</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Jak daleko etykieta może wychodzić poza swoje krawędzie (od 0 do 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Obraz jest widoczny tylko na ekranie, pod etykietami; nie jest drukowany.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Dane układu</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Gdy układ się zmieni</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Pozostaw elementy bez zmian</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Skaluj elementy razem z etykietami</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Skaluj także rozmiary czcionek</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Skaluj także ramki strony</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Szerokość papieru</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Wysokość papieru</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Nie można zastosować układu arkusza.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Żadna etykieta nie mieści się na papierze.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Pierwsza</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Ostatnia</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Przekreślenie</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Wyrównanie w poziomie</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Wyrównanie w pionie</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Do środka</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Do środka</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Zawijaj wiersze</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Strony, na których widać ramkę</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Wszystkie strony</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Strony nieparzyste</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Strony parzyste</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Tylko pierwsza strona</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Tylko ostatnia strona</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Nie drukuj na pierwszej stronie</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Nie drukuj na ostatniej stronie</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Czy ramka jest drukowana na wierzchu etykiet, czy pod nimi</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Nad etykietami</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Pod etykietami</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Wybierz strony, na których widać ramkę.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Wybierz wyrównanie w poziomie.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Wybierz wyrównanie w pionie.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, pogrubienie</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, kursywa</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, przekreślenie</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, podkreślenie</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Ramka strony</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Trwa wyszukiwanie. Czy je zatrzymać?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Wprowadź tekst do wyszukania.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Obrys</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Obrys z wypełnionymi literami</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Tylko obrys, litery puste w środku</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Tekst prosty</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Obrót tekstu w stopniach</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Tekst na okręgu</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Kąt początkowy</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Odwrotnie</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Część okręgu</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Obrys</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Marka</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Układ arkusza</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Nie można wczytać obrazu.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Dane nie są obrazem w formacie, który ten program potrafi odczytać.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafiki</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Drukuj ramkę</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Drukuj na</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Nie można uruchomić modułu etykiet. Zainstaluj program ponownie.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Poziom korekcji błędów</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Korekcja błędów</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Czy ustawić ilość tak, aby wypełnić cały arkusz?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Kod POSTNET ma 5, 9 lub 11 cyfr.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Kod kreskowy i tekst</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Tylko kod kreskowy</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Pełny ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Kod PLANET ma 11 lub 13 cyfr.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 zawiera tylko cyfry i znak minus.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Pole ilości</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Ilość</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>P&amp;ola...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Wybierz pole ilości lub „(brak)”.</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Które pole zawiera liczbę etykiet do wydrukowania dla każdego rekordu?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Mniej</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Kolejność drukowania</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Kolumnami</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Wierszami</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Dopasowanie tekstu</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Zmniejsz, aby dopasować</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Nie można odczytać danych.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Dane skopiowane do schowka</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Arkusz kalkulacyjny, baza danych lub plik tekstowy albo schowek</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Wyrównanie</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>U góry z lewej</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>U góry na środku</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>U góry z prawej</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Na środku z lewej</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Na środku</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Na środku z prawej</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>U dołu z lewej</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>U dołu na środku</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>U dołu z prawej</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Gdzie obraz znajduje się w swojej ramce</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Wybierz sposób skalowania obrazu.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Wybierz wyrównanie obrazu.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Eksportuj &amp;kod kreskowy jako obraz...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Wybierz kod kreskowy z listy.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Otwórz folder po eksporcie</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Wybierz jakość.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Eksportuj etykiety jako &amp;obrazy...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>&amp;Eksportuj</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Eksport kodu kreskowego</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Eksport etykiet</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Wybierz etykiety do eksportu.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Plik eksportu</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Nie można utworzyć bazy danych wyeksportowanych rekordów.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Nie wszystkie wyeksportowane rekordy udało się zapisać w bazie danych.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Nie pokazuj więcej tego komunikatu</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>I</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Lub</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Sprawdzaj kombinację identyfikatorów zastosowania</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Moduł kodów kreskowych odrzucił zawartość</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Wybierz obraz z galerii clipartów</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Cliparty</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Kod kreskowy</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Odwołanie</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Wstaw pole danych</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Wstaw licznik</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Wstaw odwołanie</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Pokaż tekst tak, jak zostanie wydrukowany</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Ta etykieta nie ma źródła danych. Czy uruchomić kreatora danych?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Dziesiętny (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Podstawa 36, wielkie litery (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Podstawa 36, małe litery (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Litery, wielkie (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Litery, małe (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Szesnastkowy (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Odwołanie</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Krok</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Cyfry</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Licz dalej po wydruku</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Pole danych</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Licznik</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Odwołanie</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Edytuj pole</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Edytuj licznik</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Edytuj odwołanie</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Pokazuj to okno przy wstawianiu</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Wybierz odwołanie.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Wybierz pole.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Krok nie może wynosić 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Liczba cyfr musi wynosić od 1 do 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Wybierz typ licznika.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Uruchamianie...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Odczytywanie ustawień...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Wczytywanie ustawień drukarki...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Wczytywanie opcji...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Wczytywanie pasków narzędzi...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Odczytywanie listy czcionek...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Tworzenie nowego zadania...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Stosowanie języka interfejsu...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Informacje o tym kodzie kreskowym</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Więcej o tym kodzie kreskowym</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: 13-cyfrowy numer artykułu używany na towarach detalicznych na całym świecie. Wprowadź 12 cyfr; cyfra kontrolna zostanie dodana.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: krótki numer artykułu dla małych opakowań. Wprowadź 7 cyfr; cyfra kontrolna zostanie dodana.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 ze znakiem startu FNC1, który oznacza dane GS1.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: 14-cyfrowy kod opakowań zbiorczych. Wprowadź 13 cyfr, gdy cyfra kontrolna jest dodawana automatycznie, lub wszystkie 14, gdy jest wpisywana razem z kodem.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: 12-cyfrowy kod produktu w Ameryce Północnej; UPC-E to jego forma skrócona. Wprowadź 11 cyfr; cyfra kontrolna zostanie dodana.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: cyfry, wielkie litery i kilka symboli, a z opcją Pełny ASCII każdy znak ASCII; szeroko stosowany w przemyśle.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: tylko cyfry, w parach.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: cyfry i kilka symboli między znakami startu i stopu od A do D; używany w bibliotekach i bankach krwi.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: kwadratowy kod dwuwymiarowy mieszczący dużo danych na małej powierzchni.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: kod dwuwymiarowy odczytywany przez telefony; zawiera tekst, adresy i łącza.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: dawny kod pocztowy Stanów Zjednoczonych dla kodów ZIP.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: tylko cyfry; starszy kod przemysłowy.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: gęstsza odmiana Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: cyfry i znak minus; używany w sprzęcie telekomunikacyjnym.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: kod pocztowy Stanów Zjednoczonych do śledzenia przesyłek.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: wszystkie znaki ASCII w zwartym kodzie.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 z identyfikatorami zastosowania GS1, takimi jak (01) dla numeru artykułu.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Zawartość jest prawidłowa.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Dozwolone są tylko cyfry, wielkie litery, spacja oraz - . $ / + %; dla innych znaków zaznacz Pełny ASCII.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Czy pozostawić kod kreskowy bez zmian?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Prawidłowy</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Zła długość</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Niedozwolony znak</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Brak znaku startu lub stopu</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Odrzucony</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Brak zawartości</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Nieznany typ kodu kreskowego</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Zły kod dodatkowy</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Skanuj</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Typ papieru</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Przeglądaj według folderów</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Wyszukaj układ po części jego nazwy, na przykład 3 x 8 lub 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Eksportuj &amp;strony...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Eksport stron</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Wybierz strony do eksportu.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Wszystkie strony</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Bieżąca strona</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>&amp;Strony:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Wprowadź numer strony lub zakres, na przykład 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Wybierz strony do eksportu.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Zakres stron jest nieprawidłowy.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Jakość</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Wybierz format pliku.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Eksportowanie</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Nowe etykiety</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Rozpocznij nowe zadanie etykiet</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Wybierz układ arkusza</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Przykłady</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Pliki przykładowe</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Więcej przykładów...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Otwieranie plików</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Zapisz jako &amp;domyślny szablon</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>Rozmiar etykiety wyniesie |1. Czy kontynuować?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Dodaj do bieżącego obrotu</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Ustaw obrót</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Kąt w stopniach</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Obróć o 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Obróć o 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Obróć o 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Obróć o 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Obróć o kąt...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Bez obrotu</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Czy mimo to eksportować?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Autorozmiar</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Zakotwiczony z lewej</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Zakotwiczony na środku</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Zakotwiczony z prawej</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Ten kod kreskowy zawiera elementy, których kod kreskowy nie może przyjąć (odwołania lub pola danych, których nie ma w źródle danych etykiety). Nie są tu pokazane, a OK lub Zastosuj po zmianie usunie je.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Wprowadź szerokość i wysokość większe od 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Połączenia z danymi tego zadania łączą się z serwerami baz danych lub wykonują zapytania zapisane w zadaniu:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>wykonuje zapytanie zapisane w zadaniu</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Czy połączyć teraz? Przy odpowiedzi „Nie” zadanie zachowa rekordy zapisane w swoim pliku i z niczym się nie połączy.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Odświeżanie zostało anulowane.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Numer strony</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Liczba stron</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Pierwsza etykieta na stronie</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Ostatnia etykieta na stronie</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Liczba etykiet</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Ścieżka pliku</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Marka układu</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Informacje o układzie</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Nazwa układu</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Nazwa komputera</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Kolumna</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Numer etykiety</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Nazwa grupy etykiet</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Cyfra kontrolna modulo 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Bez filtru</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Jeden warunek</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Dwa warunki</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Czcionka tekstu czytelnego dla człowieka</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Przykład</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Kod jest dłuższy niż potrzeba: nadmiarowe cyfry zostaną pominięte.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Kod za długi</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Małe litery</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Małe litery zostaną wydrukowane jako wielkie.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Wprowadź szerokość i wysokość etykiety większe od 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Aktualizacje może instalować tylko użytkownik z uprawnieniami administratora.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: warstwowy kod dwuwymiarowy na duże ilości danych, np. na dowodach osobistych i etykietach wysyłkowych.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Kopiuj grupę etykiet</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>&amp;Wklej grupę etykiet</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Powtórzenia</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Wartość maksymalna</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>w każdej grupie etykiet</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: bez maksimum)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Wybierz, kiedy licznik zaczyna od nowa.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Liczba powtórzeń nie może wynosić 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Wartość maksymalna i krok muszą mieć ten sam znak.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Bez uwzględnienia znaków wartość maksymalna musi być co najmniej równa krokowi.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Wartość maksymalna musi leżeć za wartością początkową.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Kodowanie tekstu</translation>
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
        <translation>Zaloguj się zaufanym logowaniem tego komputera</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>Zapisano plik PDF: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Zestaw dokumentów jest niekompletny. Te pliki zapisano, zanim drukowanie się zatrzymało:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Wyśrodkuj w poziomie</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Wyśrodkuj w pionie</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Wyśrodkuj w obu kierunkach</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Cofnij: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Ponów: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Strona |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Etykiety |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Grupy: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Powiększenie |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Nie można odświeżyć danych (|1 nieudanych z |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Czy wyciąć zaznaczone elementy (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Czy usunąć zaznaczone elementy (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Czy wyciąć zaznaczony element "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Czy usunąć zaznaczony element "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Czy wyciąć zaznaczony element?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Czy usunąć zaznaczony element?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Czy usunąć etykietę "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (połączona z rekordami)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Ilość dla |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Drukowanie strony |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Arkusz |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Kopia |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Rozmiar etykiety: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Drukuj na |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Bieżąca strona (Strona |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Właściwości |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>baza danych |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>odczytuje tabelę |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Drukowanie (|1)</translation>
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
        <translation>Nie ma nic do wklejenia: najpierw wytnij lub skopiuj elementy albo ramki strony.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Nic nie wklejono: kliknij etykietę, do której mają trafić elementy, a potem wklej.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Strzałki</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Znaki</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Ramki</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Biuro</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Jedzenie</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Nie znaleziono skanera ani aparatu.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Wybierz źródło</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Skanery i aparaty:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Skanowanie...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Nie można pobrać obrazu:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Wyszukiwanie skanerów i aparatów...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Nie można zapisać obrazu.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Urządzenie nie obsługuje tej operacji.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Skanowanie zostało anulowane.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Urządzenie jest zajęte.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Urządzenie odrzuciło ustawienie.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Urządzenie nie ma więcej danych.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Podajnik dokumentów jest zablokowany.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Podajnik dokumentów jest pusty.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Pokrywa skanera jest otwarta.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Nie można odczytać ani zapisać urządzenia.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Za mało pamięci.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Odmówiono dostępu do urządzenia.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Urządzenie zgłosiło błąd |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Urządzenie wysłało ramkę, której nie zapowiedziało.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Urządzenie wysłało rodzaj ramki, którego ten program nie obsługuje.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Urządzenie wysłało |1 bitów na próbkę.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Obraz jest za duży lub nie ma rozmiaru.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Długość wiersza urządzenia nie pasuje do jego szerokości i głębi.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Urządzenie wysłało ramki w kolejności, której ten program nie obsługuje.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Ramki kolorów urządzenia nie są zgodne.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Obraz jest za duży.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Urządzenie nie wysłało obrazu.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Urządzenie nie wysłało wszystkich trzech kolorów.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Nie można otworzyć strony pomocy. Otwórz ten plik w przeglądarce internetowej:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Ta instalacja jest zarządzana przez systemowego menedżera pakietów. Aktualizacje pochodzą z menedżera pakietów.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Dla tej instalacji nie skonfigurowano adresu aktualizacji. Aktualizacje przychodzą razem z instalacją (menedżer pakietów lub nowa kompilacja).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Nie udało się zapisać ustawień. Ich zmiany obowiązują do zamknięcia programu.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Uszkodzony plik ustawień został odłożony; wszystkie ustawienia wróciły do wartości domyślnych. Uszkodzony plik zachowano jako:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Dysk jest tylko do odczytu.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Folder nie istnieje.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Nie masz uprawnień do zapisu w tym miejscu.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Folder nosi nazwę pliku.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Coś innego niż plik (potok lub urządzenie) nosi jego nazwę.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Jego zawartości nie da się zapisać z powrotem w całości.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Przyczyna nie jest znana.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Liczba kopii może mieć najwyżej sześć cyfr (do 999 999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Tych elementów nie można było scalić z ich danymi:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>grupa &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>pole &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>etykieta %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>rekord %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>pola nie ma w danych grupy.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(i na %1 kolejnych etykietach)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>nie można odczytać pliku obrazu &quot;%1&quot;.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>W miejscu jednego z folderów znajduje się plik.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Brak folderu domowego (zmienna HOME nie jest ustawiona).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 potrzebuje do wczytania około %2 pamięci; do wczytywania danych można użyć najwyżej %3 pamięci, z której ten program może korzystać.</translation>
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
