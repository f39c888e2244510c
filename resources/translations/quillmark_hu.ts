<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Címketervezés és -nyomtatás</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Szövegek, vonalkódok, képek és adatok bármilyen forrásból</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>címkékhez, kártyákhoz és borítékokhoz</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Az ablak megjelenítése indításkor</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Figyelmeztetések, egyesítés és mértékegység</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Oldal </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>A lap színei és térközei</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Vonalzók</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>A vonalzók színei, betűtípusa és nézete</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Margók</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>A margók színe és megjelenítése</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Kijelölés</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>A kijelölés kerete és kitöltése</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Nyomtató és nyomtatási beállítások</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Kezelőfelület</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Nyelv, eszköztár és eszközkészlet</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Az ezen az oldalon végzett módosítások az új munkákra és az aktuális munkára vonatkoznak.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Egyes módosítások a program következő indításakor lépnek életbe.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>Alapért&amp;elmezés</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Az oldal alapértelmezett beállításainak visszaállítása</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Kis ikonok</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Közepes ikonok</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Nagy ikonok</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Nagyon nagy ikonok</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Legnagyobb ikonok</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Automatikus ikonméret</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Fő eszköztár</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Lebegő</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Fent</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Lent</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Eszközkészlet</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Az eszközkészlet ikonjai</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>A kezelőfelület nyelve</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Mindkettő</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Oldalszél színe</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Háttérszín</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Az üres címke színe</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Körvonal</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Árnyék mérete</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Hely a lap körül</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>A vízszintes vonalzó háttere</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>A vízszintes vonalzó beosztása</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>A függőleges vonalzó háttere</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>A függőleges vonalzó beosztása</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Vízszintes</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Függőleges</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Megjelenített vonalzók</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Az egérmutató követése a vonalzókon</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Margószín</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Margók megjelenítése</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Folytonos vonal</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Szaggatott vonal</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Pontozott vonal</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Vonal-pont vonal</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Vonal-pont-pont vonal</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Szín</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Keretszín</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>A kijelölés kitöltésének átlátszatlansága</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Keret</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Az elemek tartalmának mozgatása húzás közben</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Az utoljára használt nyomtató indításkor</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>A lapelrendezés frissítése, ha megváltozik</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Kezdősor</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Kezdőoszlop</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>A kezdőpozíció visszaállítása nyomtatás után</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Oldalak maximális száma nyomtatási feladatonként</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Vonalak a teljes oldalon át</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Jelek a margókon át</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Rövid jelek</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Vágójelek</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Megerősítés törlés előtt</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Elemleírások megjelenítése</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Soha ne egyesítse</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Mindig egyesítse</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Kérdezzen egyesítés előtt</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Címkefájl megnyitásakor</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>A szerkesztő megnyitása új elemnél</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Súgó </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Alkalmaz</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Aláhúzott</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Áthúzott</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Vonalkódok</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Szövegek</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafikák</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Oldaldobozok</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Szövegek</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Vonalkód</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafika</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>&amp;Nyomtatás...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Nyomtatás – </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Nyomtatóbeállítás</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Tulajdonságok </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Pozíció</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Lapelrendezés...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>&amp;Címke hozzáadása</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>&amp;Oldaldoboz hozzáadása</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>M&amp;entés</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Súgótémakörök</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>&amp;Frissítések keresése...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Kapcsolat az ügyfélszolgálattal</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Webhely</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;Névjegy – </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Vonalkódok</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Oldaldoboz</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>Más&amp;olás</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>B&amp;etűtípus...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Előtér&amp;szín...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>&amp;Háttérszín...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>&amp;Legelőre hozás</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Leghátra kül&amp;dés</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>&amp;Címketulajdonságok...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>A&amp;datvarázsló...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>Adatok &amp;frissítése</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>Ú&amp;j címke</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>Címke &amp;törlése</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Címke másolása &amp;képként</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>&amp;Vonalkód hozzáadása</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>&amp;Szöveg hozzáadása</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>&amp;Grafika hozzáadása</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Címke</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Teljes oldal</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>Oldal&amp;szélesség</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Mind bejelölése</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Jelölések törlése</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>Jelölések meg&amp;fordítása</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Megnyitás...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Törli a legutóbbi fájlok listáját?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>Ig&amp;azítás</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Igazítás</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Vízszintesen</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Fent</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Lent</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Függőlegesen</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Azonos &amp;méret</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Azonos méret</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Mindkettő</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Forgatás és középre igazítás</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>&amp;Illesztés</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Illesztés</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>A bal szélhez</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>A jobb szélhez</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>A felső szélhez</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Az alsó szélhez</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Lebegő</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Fent</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Alapértelmezett</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>&amp;Címkék</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>N&amp;agyítás</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>Ú&amp;j</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Mentés má&amp;sként...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>&amp;Beállítások...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Lapelrendezés...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Adatvarázsló...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Címke másolása &amp;képként</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>&amp;Vonalkód hozzáadása</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>T&amp;ulajdonságok...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>&amp;Legutóbbi fájlok listájának törlése</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Címke kijelölése</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Elem kijelölése</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Nyomtatás...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Nagyítás a kitöltéshez</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>A kóddal együtt begépelve</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Automatikusan hozzáadva</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>Az ITF-14 kódhoz 13 számjegy szükséges: az ellenőrző számjegy automatikusan hozzáadódik.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Adjon meg egy felhasználónevet.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Adjon meg egy tartományt vagy számítógépnevet.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Rendszergazdai hitelesítő adatok</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Ehhez a művelethez rendszergazdai jogok szükségesek. Adja meg egy olyan fiók nevét és jelszavát, amely rendszergazdai jogokkal rendelkezik ezen a számítógépen.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Tartomány vagy számítógép:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Felhasználónév:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Jelszó:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Vonalkód</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Betűtípus</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Átlátszóság</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Kódolás</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Szimbólumméret</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Számjegyek csoportosítása</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (rövid forma)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Fent</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Távolság a felső széltől</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Szélesség</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Egérrel kijelölhető</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>A listákban és menükben megjelenő név</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Színek</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Az elem szélessége</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Az elem magassága</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Elforgatás</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Elforgatás fokban, az óramutató járásával megegyezően</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Védőcsíkok</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Kódolás</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Adatmező beszúrása</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Távolság a bal széltől</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Rövid UPC-E forma nyomtatása</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Ellenőrző számjegy</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>A szimbólum körüli csíkok, amelyek védenek a téves leolvasás ellen</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Színátmenet &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Egyszínű</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Első szín</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Második szín</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Átlátszatlanság</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>A szín piros összetevője (0–255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>A szín zöld összetevője (0–255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>A szín kék összetevője (0–255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Átlátszatlanság (0 átlátszó – 255 átlátszatlan)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Az első szín másolása a másodikba</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>A második szín másolása az elsőbe</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Szög</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>A vágójelek színe</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Színek</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Az első szín kiválasztása</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>A második szín kiválasztása</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Az első szín fényereje</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>A második szín fényereje</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Színárnyalat</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Az első szín átlátszatlansága</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>A második szín átlátszatlansága</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>A színátmenet iránya</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Adja meg a vonalkód tartalmát.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>A kiegészítő kódnak 2 vagy 5 számjegyből kell állnia.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Az EAN-13 kódhoz legalább 12 számjegy szükséges.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Az EAN-8 kódhoz legalább 7 számjegy szükséges.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>Az ITF-14 kód túl rövid.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Az UPC kódhoz legalább 11 számjegy szükséges.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>A kód túl hosszú: legfeljebb 255 karakter lehet.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Csak számjegyek megengedettek – </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>A Codabar kódok csak számjegyeket és a - $ : / . + karaktereket tartalmazhatják</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>A Codabar kódnak A, B, C vagy D karakterrel kell kezdődnie és végződnie.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Adja meg a kódolandó szöveget.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Érvénytelen vonalkódtartalom</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Az adatforrás olvasása...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Kijelölés</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Vonalkód hozzáadása</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Szöveg hozzáadása</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Grafika hozzáadása</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Oldaldoboz hozzáadása</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Az első nyomtatandó címke beállítása</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Lapelrendezés</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Címketulajdonságok</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Elemtulajdonságok</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Előrehozás</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Hátraküldés</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Képek (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Képek|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>A címke adatait a program újra beolvassa a forrásból. Folytatja?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Az adatfájl kiválasztása</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Kép kiválasztása</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Címkék</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Címkék és elrendezés</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Lapelrendezés</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Megnyitás – </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Nyomtatás – </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Súgótémakörök</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Első lépések</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Lapelrendezés</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Elem hozzáadása</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Elemtulajdonságok</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Nagyítás </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Lapelrendezés</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Elforgatás</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Az adatvarázsló indítása</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>A névjegyek nem olvashatók.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>A címjegyzék összetevője nem indítható el.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>A címadatbázis nem található.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Ismeretlen hiba történt.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Nem sikerült kapcsolódni az adatforráshoz.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>A lekérdezés nem adott vissza rekordot.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>A címadatbázis nem olvasható.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>A lekérdezés nem futtatható.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>A tábla nem nyitható meg.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Az adatforrás nem nyitható meg.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>A hibaüzenet:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Nem hozható létre vagy nem nyitható meg a következő beállításkulcs </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Nem törölhető – </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>kulcs </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Nem nyitható meg – </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>érték törléséhez.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>érték </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Nem írható – </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Az érték ez volt: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>A fájltípus elemeinek hármasával kell követniük egymást: művelet, szöveg és parancssor.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>A fájltípus osztálya nem létezik.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Azonosító</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Utónév</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Vezetéknév</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Második utónév</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Megszólítás</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Teljes név</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Becenév</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Utótag</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Cég</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Részleg</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Születésnap</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Utca</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Település</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Megye vagy tartomány</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Irányítószám</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Ország</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Beosztás</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Munkahelyi telefon</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Otthoni telefon</translation>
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
        <translation>Weblap</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Évforduló</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Megjegyzések</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Iroda</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Felettes</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Asszisztens</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Házastárs</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Címkefájlok (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Címkefájlok|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Címkék és elrendezés (*.lpa)|*.lpa|Címkék (*.lpe)|*.lpe|Lapelrendezés (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Címkék és elrendezés|*.lpa|Címkék|*.lpe|Lapelrendezés|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Címkék</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Nem nyitható meg a következő fájl </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Néhány elem rejtett</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>A pozíciók zárolva vannak</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Elem kijelölése</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Oldaldoboz kijelölése</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Címke kijelölése</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Mozgatás vagy átméretezés</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Oldaldoboz mozgatása vagy átméretezése</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>A nyomtatás megszakadt.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Oldal nyomtatása</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Lap</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Teljes oldal</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Oldalszélesség</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Illesztés</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Címketulajdonságok</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>A fájl nem menthető.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Címke törlése</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>A munka nem nyomtatható ki.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Hibaszám: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>A nyomtatási beállítások nem alkalmazhatók.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Névtelen</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Az adatforrásokban túl sok rekord van ahhoz, hogy ez a lépés visszavonható legyen: a visszavonási előzmények innen újrakezdődnek.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>A címkemunka megváltozott. Menti a módosításokat?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Címkefájl megnyitása</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Megtartja a munka címkecsoportjait és oldaldobozait, és hozzáadja a fájlban lévőket? A „Nem” lecseréli őket a fájlban lévőkre.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>A fájl nem nyitható meg. Nem címkefájl, vagy sérült.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Címkefájl mentése</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Már létezik ilyen nevű fájl. Lecseréli?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Címkék </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Csoportok: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Ez az adatforrás innen nem frissíthető. Megnyitja a címketulajdonságokat?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Az adatforrás nem tartalmaz rekordokat.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Adatok frissítése</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Az adatok nem frissíthetők.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Mégis kinyomtatja?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>A címkék megtartják korábbi rekordjaikat.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Vonalkód hozzáadása</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Szöveg hozzáadása</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Grafika hozzáadása</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Oldaldoboz hozzáadása</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Az új elem rejtett. A rejtett elemeket a Nézet menüben jelenítheti meg.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Előtérszín</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Adatvarázsló</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Mértékegység</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centiméter</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Hüvelyk</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Papírméret</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Címkeméret</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Címkecsoportok száma</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Címkék ezen az oldalon</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Vissza</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Tovább &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Excel-munkafüzetek (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Excel-munkafüzetek|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Excel 97-2003 munkafüzetek|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Excel 97-2003 munkafüzetek (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Access-adatbázisok (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Access-adatbázisok|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Access 97-2003 adatbázisok (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Access 97-2003 adatbázisok|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Szövegfájlok (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Szövegfájlok|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>dBase-fájlok (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>dBase-fájlok|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Lotus 1-2-3 WK4 fájlok (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Lotus 1-2-3 WK4 fájlok|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Lotus 1-2-3 WK3 fájlok (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Lotus 1-2-3 WK3 fájlok|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Lotus 1-2-3 WK1 fájlok (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Lotus 1-2-3 WK1 fájlok|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Válasszon egyet a lehetőségek közül.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Adja meg az adatbázis nevét.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Az adatok nem tölthetők be.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Válasszon illesztőprogramot.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Válasszon egy fájlt.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Válassza ki az Excel-fájl verzióját.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Válassza ki az Access-fájl verzióját.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Válassza ki a dBase-fájl verzióját.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Válassza ki a Lotus-fájl verzióját.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Válasszon mezőt a feltételhez.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Válasszon operátort a feltételhez.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>A szűrő nem alkalmazható.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Adja meg, hogy az első sor tartalmazza-e az oszlopneveket.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Adjon meg egy portszámot 1 és 65535 között.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>A lekérdezés nem futtatható:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Válasszon legalább egy rekordot.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Az adatkapcsolat nem hozható létre.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Adja meg az elválasztó karaktert.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Válassza ki az elválasztót.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Adja meg a kiszolgáló nevét.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Válassza ki a rendezés mezőjét.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Válasszon növekvő vagy csökkenő sorrendet.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>A rekordok nem rendezhetők.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Válasszon egy táblát vagy nézetet.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Válasszon egy munkalapot vagy elnevezett tartományt.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>A tábla nem nyitható meg.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>A munkalap vagy a tartomány nem nyitható meg.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Válasszon egy táblát vagy lekérdezést.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Adatvarázsló</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Ismeretlen hiba.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Az adatvarázsló nem indítható el:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>A lépések listája nem olvasható be; lehet, hogy a telepítés sérült.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Zárja be a varázslót, és javítsa a telepítést.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(üres)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(hibakód)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(felhasználói)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(objektum)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(objektum)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(bináris adat)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(variáns)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(tömb)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Adatbázis-kiszolgáló</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>MySQL-, Oracle- vagy SQL Server-adatbázisok egy kiszolgálón</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Címjegyzék</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Névjegyek levelezőprogramból vagy címjegyzékből</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Milyen adatokat szeretne használni?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>MySQL- vagy MariaDB-adatbázis</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Oracle-adatbázis</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Microsoft SQL Server-adatbázis</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Melyik adatbázis-kiszolgáló tárolja az adatokat?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Címjegyzék</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>A rendszer címjegyzékének névjegyei</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Az Outlook névjegyei</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>A Mailvane levelezőlista</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Melyik címjegyzék tárolja a névjegyeket?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Excel-munkafüzet</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Access-adatbázis</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Szövegfájl</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Elválasztott értékeket tartalmazó szövegfájl (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>dBase-tábla</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Lotus 1-2-3 munkalap</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Milyen fájl tárolja az adatokat?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Adja meg az adatbázis nevét:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Adatbázis</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Mindkét változat ugyanazon a MySQL- és MariaDB-illesztőprogramon át kapcsolódik. Válassza ki, melyiket őrizze az adatkapcsolat:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>MySQL ODBC-illesztő, 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>MySQL ODBC-illesztő, 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Melyik illesztőprogram kapcsolódik a kiszolgálóhoz?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Válassza ki a fájlt a Tallózás gombbal:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>Ta&amp;llózás...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Hol található a fájl?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Válassza ki a fájl verzióját:</translation>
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
        <translation>Melyik verzió készítette a fájlt?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Csak az alábbi feltételeknek megfelelő rekordok nyomtatása:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Mező</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Feltétel</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>egyenlő</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>tartalmazza</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>nagyobb, mint</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>kisebb, mint</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>nem egyenlő</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Az első sor tartalmazza az oszlopok nevét?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Az első sor tartalmazza az oszlopneveket</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Az első sor adatokat tartalmaz</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Oszlopnevek</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Adja meg a levelezőlista jelszavát:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Adja meg a jelszót, ha az adatforrásnak van:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Adja meg a kiszolgáló portszámát:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Adja meg a rekordokat kiválasztó lekérdezést (SQL):</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Lekérdezés</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Válassza ki a nyomtatandó rekordokat:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Rekordok</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>az Excel-munkafüzetben</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>az Access-adatbázisban</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>a szövegfájlban</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>a dBase-fájlban</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>a Lotus 1-2-3-fájlban</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>a MySQL-adatbázisban</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>az Oracle-adatbázisban</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>az SQL Server-adatbázisban</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>a címjegyzékben</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>a Mailvane-listában</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>az Outlook-névjegyekben</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Az adatkapcsolat elkészült.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Egy rekord található</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>|1 rekord található</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Kattintson az OK gombra a varázsló bezárásához.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Most adatmezőket vehet fel a címke szövegeibe és vonalkódjaiba.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Az adatforrást később a címketulajdonságokban módosíthatja.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>A címkék minden rekordhoz kinyomtatódnak.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Ha csak néhány rekordot szeretne nyomtatni, használja a rekordszűrőt.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Az adatvarázsló befejeződött.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Összegzés</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Melyik karakter választja el az értékeket?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tabulátor</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Pontosvessző</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Vessző</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Szóköz</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Egyéb:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Elválasztó</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Adja meg a kiszolgáló nevét vagy címét:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>A rekordok rendezése:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>A rekordok rendezése e mező szerint</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Rendezés alapja</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Növekvő</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Csökkenő</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Rendezés</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Válassza ki a táblát:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Válassza ki a munkalapot:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Adatok</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Táblát szeretne beolvasni, vagy lekérdezést futtatni?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Munkalapot szeretne beolvasni, vagy lekérdezést futtatni?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Munkalap beolvasása</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Tábla beolvasása</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Lekérdezés futtatása (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tábla vagy lekérdezés</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Adja meg az adatforrás felhasználónevét és jelszavát:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Felhasználónév:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Jelszó</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Felhasználónév és jelszó</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Az adatvarázsló lépéstáblája ismeretlen lépést nevez meg.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>A táblák listája nem olvasható.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 rekord</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 rekord</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>A címke rekordjait az új adatok váltják fel. Folytatja?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Kép</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Mintázat</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Alakzat</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Méretezés</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Nagyítás az arányok megtartásával</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Nyújtás</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Hogyan tölti ki a kép a keretét</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Minőség</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Alacsony minőség</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Magas minőség</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilineáris</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bikubikus</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Legközelebbi szomszéd</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Magas minőségű bilineáris</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Magas minőségű bikubikus</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Hogyan méreteződik a kép</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Szegély</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Mintázat</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Vízszintes vonalak</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Függőleges vonalak</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Átló előre</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Átló hátra</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Kereszt</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Átlós kereszt</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 százalék</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 százalék</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 százalék</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 százalék</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 százalék</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 százalék</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 százalék</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 százalék</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 százalék</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 százalék</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 százalék</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 százalék</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Világos lefelé átló</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Világos felfelé átló</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Sötét lefelé átló</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Sötét felfelé átló</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Széles lefelé átló</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Széles felfelé átló</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Világos függőleges</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Világos vízszintes</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Keskeny függőleges</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Keskeny vízszintes</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Sötét függőleges</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Sötét vízszintes</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Szaggatott lefelé átló</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Szaggatott felfelé átló</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Szaggatott vízszintes</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Szaggatott függőleges</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Apró konfetti</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Nagy konfetti</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Cikcakk</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Hullám</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Átlós tégla</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Vízszintes tégla</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Szövés</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Skótkocka</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Gyeptégla</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Pontozott rács</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Pontozott rombusz</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Zsindely</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Lugas</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Gömb</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Kis rács</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Kis sakktábla</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Nagy sakktábla</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Körvonalas rombusz</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Telt rombusz</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Lekerekített téglalap</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Saroklekerekítés</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Ellipszis</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Kezdet</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Vég</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Szaggatás</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Szaggatásvégek</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Irány</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Lapos</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Kerek</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Háromszög</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Négyzetes horgony</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Kerek horgony</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Rombusz horgony</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Nyíl</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Folytonos</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Szaggatott</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Pontozott</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Pont-vonal</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Pont-pont-vonal</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Lapos</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Kerek</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Háromszög</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Válasszon mintázatot.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Minden listában válasszon vonalstílust.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>A módosítások nem alkalmazhatók.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafika</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Rekordok</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Példányszám</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Kiszolgáló</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Adatbázis</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tábla</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>Az első sor tartalmazza az oszlopneveket</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Az adatok frissítése megnyitáskor, nyomtatáskor és exportáláskor</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Szétválogatás példányonként</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>Ta&amp;llózás...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Táblák...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Rendezés</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Szóköz</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tabulátor</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Nincs nyomtatandó rekord: egyetlen rekord sem felel meg a szűrőnek, vagy egyik sincs bejelölve.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>A címke adatforráshoz kapcsolódik. Megszünteti a kapcsolatot?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>A rekordszűrő hibás. Javítsa ki.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Az adatforrásból egyetlen rekord sem töltődött be.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Excel-munkafüzet</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Access-adatbázis</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Szövegfájl</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>dBase- vagy FoxPro-tábla</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Lotus 1-2-3 munkalap</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>MySQL-kiszolgáló</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Oracle-kiszolgáló</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Outlook-névjegyek</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Mailvane-lista</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Ennek a címkének nincs adatforrása.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Válasszon forrástípust, vagy használja az adatvarázslót.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Adatforrással minden címke egy rekord értékeit nyomtatja.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Nyomtatandó rekordok: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>La&amp;pok...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Munkalap</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Táblák...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Elválasztó</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Felhasználó</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Táblák...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Ennek a forrásnak nincs szüksége beállításokra.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tabulátor</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Oldal...</translation>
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
        <translation>Minden elem látható</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>A pozíciók nincsenek zárolva</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Kép betöltése fájlból</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Kép beolvasása lapolvasóval</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>A kép eltávolítása</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>A szűrő hibás</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Papírméret</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Papír</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Ez az adatforrás-típus ezen a rendszeren nem olvasható.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 hüvelyk)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter small (8,5 x 11 hüvelyk)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 hüvelyk)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 hüvelyk)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 hüvelyk)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 hüvelyk)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 hüvelyk)</translation>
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
        <translation>Folio (8,5 x 13 hüvelyk)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 hüvelyk</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 hüvelyk</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 hüvelyk)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>#9 boríték (3,875 x 8,875 hüvelyk)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>#10 boríték (4,125 x 9,5 hüvelyk)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>#11 boríték (4,5 x 10,375 hüvelyk)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>#12 boríték (4,75 x 11 hüvelyk)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>#14 boríték (5 x 11,5 hüvelyk)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>C méretű lap (17 x 22 hüvelyk)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>D méretű lap (22 x 34 hüvelyk)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>E méretű lap (34 x 44 hüvelyk)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>DL boríték (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>C3 boríték (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>C4 boríték (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>C5 boríték (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>C6 boríték (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>C65 boríték (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>B4 boríték (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>B5 boríték (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>B6 boríték (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Olasz boríték (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Monarch boríték (3,875 x 7,5 hüvelyk)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>6 3/4 boríték (3,625 x 6,5 hüvelyk)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Amerikai szabványos leporelló (14,875 x 11 hüvelyk)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Német szabványos leporelló (8,5 x 12 hüvelyk)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Német Legal leporelló (8,5 x 13 hüvelyk)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Egyéni méret</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Címkék a lapon</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Oszlopok</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Sorok</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Leporelló</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Lekerekített téglalap</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Ellipszis</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Az elrendezés nem jeleníthető meg: ellenőrizze a méreteket.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>A lapelrendezés előnézete</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Keresés</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Margók és térközök</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Bal margó</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Jobb margó</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Felső margó</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Alsó margó</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Vízszintes térköz</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Függőleges térköz</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tűrés</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Távolság a papír bal széle és az első oszlop között</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Távolság a papír jobb széle és az utolsó oszlop között</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Távolság a papír felső széle és az első sor között</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Távolság a papír alsó széle és az utolsó sor között</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Két oszlop közötti távolság</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Két sor közötti távolság</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Mennyivel nyúlhat túl egy címke a szélein (0–5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>A kép csak a képernyőn látszik, a címkék mögött; nem nyomtatódik ki.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Átlátszóság</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Az elrendezés adatai</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Ha az elrendezés megváltozik</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Az elemek változatlanok maradnak</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Az elemek méretezése a címkékkel együtt</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>A betűméretek méretezése is</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Az oldaldobozok méretezése is</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>A papír szélessége</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>A papír magassága</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>A lapelrendezés nem alkalmazható.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Egyetlen címke sem fér el a papíron.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Első oldal</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Első</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Előző</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Következő</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Utolsó oldal</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Utolsó</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Lap</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Címke</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Zárolás</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Oldalak</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Aláhúzott</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Áthúzott</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Vízszintes igazítás</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Függőleges igazítás</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Középre</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Középen</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Sortörés</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Szín</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>A dobozt megjelenítő oldalak</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Minden oldal</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Páratlan oldalak</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Páros oldalak</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Csak az első oldal</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Csak az utolsó oldal</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Ne nyomtassa az első oldalra</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Ne nyomtassa az utolsó oldalra</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>A doboz a címkék elé vagy mögé kerül-e</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>A címkék felett</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>A címkék alatt</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Válassza ki a dobozt megjelenítő oldalakat.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Válassza ki a vízszintes igazítást.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Válassza ki a függőleges igazítást.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, félkövér</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, dőlt</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, áthúzott</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, aláhúzott</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Oldaldoboz</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Katalógus</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Keresés van folyamatban. Leállítja?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Adja meg a keresendő szöveget.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Tájolás</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Körvonal</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Körvonal kitöltött betűkkel</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Csak körvonal, üres betűkkel</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Egyenes szöveg</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>A szöveg elforgatása fokban</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Szöveg körív mentén</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Kezdőszög</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Fordított</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>A kör használt része</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Körvonal</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Márka</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Lapelrendezés</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>A kép nem tölthető be.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Az adatok nem olyan formátumú kép, amelyet ez a program be tud olvasni.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafikák</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Szöveg</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>A doboz nyomtatása</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Nyomtatás helye</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>A címkemotor nem indítható el. Telepítse újra a programot.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Hibajavítási szint</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Hibajavítás</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Ne kérdezzen újra</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Beállítja a mennyiséget úgy, hogy kitöltse a teljes lapot?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>A POSTNET kód 5, 9 vagy 11 számjegyből áll.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Vonalkód és szöveg</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Csak vonalkód</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Teljes ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>A PLANET kód 11 vagy 13 számjegyből áll.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>A Code 11 csak számjegyeket és mínuszjelet tartalmazhat.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(nincs)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Mennyiségmező</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Mennyiség</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Mezők...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Válassza ki a mennyiségmezőt, vagy a „(nincs)” elemet.</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Melyik mező tartalmazza a rekordonként nyomtatandó címkék számát?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Több</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Kevesebb</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Nyomtatási sorrend</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Oszloponként</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Soronként</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Szöveg igazítása a mérethez</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Zsugorítás a mérethez</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Az adatok nem olvashatók.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Vágólap</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>A vágólapra másolt adatok</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Táblázat, adatbázis vagy szövegfájl, illetve a vágólap</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Igazítás</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Balra fent</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Középen fent</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Jobbra fent</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Balra középen</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Középen</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Jobbra középen</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Balra lent</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Középen lent</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Jobbra lent</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Hol helyezkedik el a kép a keretében</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Válassza ki a kép méretezését.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Válassza ki a kép igazítását.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>&amp;Vonalkód exportálása képként...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Válasszon vonalkódot a listából.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;A mappa megnyitása az exportálás után</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Válasszon minőséget.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Címkék exportálása &amp;képként...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>E&amp;xportálás</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Vonalkód exportálása</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Címkék exportálása</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Válassza ki az exportálandó címkéket.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Exportfájl</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Az exportált rekordok adatbázisa nem hozható létre.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Nem minden exportált rekord írható be az adatbázisba.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Ne jelenjen meg többé ez az üzenet</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>És</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Vagy</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Az alkalmazásazonosítók kombinációjának ellenőrzése</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>A vonalkódmotor elutasította a tartalmat</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Kép választása a ClipArt-gyűjteményből</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>ClipArt</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Vonalkód</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Mező</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Számláló</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Hivatkozás</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Adatmező beszúrása</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Számláló beszúrása</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Hivatkozás beszúrása</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>A szöveg megjelenítése nyomtatott formában</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Ennek a címkének nincs adatforrása. Elindítja az adatvarázslót?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Számláló</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Decimális (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>36-os alap, nagybetűk (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>36-os alap, kisbetűk (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Betűk, nagybetűk (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Betűk, kisbetűk (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Hexadecimális (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Hivatkozás</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Kezdet</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Lépésköz</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Számjegyek</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Továbbszámlálás nyomtatás után</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Mező</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Adatmező</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Számláló</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Hivatkozás</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>A mező szerkesztése</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>A számláló szerkesztése</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>A hivatkozás szerkesztése</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Ez az ablak jelenjen meg beszúráskor</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Válasszon hivatkozást.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Válasszon mezőt.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>A lépésköz nem lehet 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>A számjegyek száma 1 és 255 között lehet.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Válassza ki a számláló típusát.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Indítás...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Beállítások beolvasása...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Nyomtatóbeállítások betöltése...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Beállítások betöltése...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Eszköztárak betöltése...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>A betűtípuslista beolvasása...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Új munka létrehozása...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>A kezelőfelület nyelvének alkalmazása...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Erről a vonalkódról</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Bővebben erről a vonalkódról</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: a kiskereskedelmi termékeken világszerte használt 13 jegyű cikkszám. Adjon meg 12 számjegyet; az ellenőrző számjegyet a program hozzáadja.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: rövid cikkszám kis csomagolásokhoz. Adjon meg 7 számjegyet; az ellenőrző számjegyet a program hozzáadja.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 a GS1-adatokat jelölő FNC1 kezdéssel.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: a 14 jegyű gyűjtőcsomagolási kód. Adjon meg 13 számjegyet, ha az ellenőrző számjegyet a program automatikusan hozzáadja, és mind a 14-et, ha a kóddal együtt gépeli be.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: Észak-Amerika 12 jegyű termékkódja; az UPC-E a rövid formája. Adjon meg 11 számjegyet; az ellenőrző számjegyet a program hozzáadja.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: számjegyek, nagybetűk és néhány jel, a Teljes ASCII beállítással bármely ASCII-karakter; az iparban széles körben használják.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: csak számjegyek, párosával.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: számjegyek és néhány jel A–D kezdő- és zárókarakterek között; könyvtárak és vérbankok használják.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: négyzet alakú kétdimenziós kód sok adathoz kis helyen.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: telefonnal olvasható kétdimenziós kód; szöveget, címeket és hivatkozásokat tárol.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: az Egyesült Államok korábbi postai kódja az irányítószámokhoz (ZIP).</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: csak számjegyek; régebbi ipari kód.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: a Code 39 sűrűbb változata.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: számjegyek és a mínuszjel; távközlési berendezéseken használják.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: az Egyesült Államok postai kódja küldeménykövetéshez.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: minden ASCII-karakter tömör kódban.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 GS1-alkalmazásazonosítókkal, például (01) a cikkszámhoz.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>A tartalom érvényes.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Csak számjegyek, nagybetűk, a szóköz és a - . $ / + % jelek engedélyezettek; más karakterekhez jelölje be a Teljes ASCII beállítást.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Megtartja a vonalkódot változatlanul?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Érvényes</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Hibás hossz</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Nem megengedett karakter</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Hiányzik a kezdő- vagy zárókarakter</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Elutasítva</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Nincs tartalom</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Ismeretlen vonalkódtípus</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Hibás kiegészítő kód</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Mező</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Beolvasás</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Papírtípus</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Tallózás mappánként</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Keressen elrendezést a neve egy részével, például 3 x 8 vagy 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>&amp;Oldalak exportálása...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Oldalak exportálása</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Válassza ki az exportálandó oldalakat.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>Minden &amp;oldal</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>A&amp;ktuális oldal</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>O&amp;ldalak:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Adjon meg egy oldalszámot vagy tartományt, például 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Válassza ki az exportálandó oldalakat.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Az oldaltartomány érvénytelen.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Formátum</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Minőség</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Válasszon fájlformátumot.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Exportálás</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Új címkék</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Új címkemunka indítása</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Lapelrendezés választása</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Legutóbbi fájlok</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Példák</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Példafájlok</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>További példák...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Fájlok megnyitása</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Mentés alapértelmezett s&amp;ablonként</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Adatok</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>A címke mérete |1 lesz. Folytatja?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Hozzáadás az aktuális elforgatáshoz</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Az elforgatás beállítása</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Szög fokban</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Forgatás 45°-kal</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Forgatás 90°-kal</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Forgatás 180°-kal</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Forgatás 270°-kal</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Forgatás adott szöggel...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Nincs elforgatás</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Mégis exportálja?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>Automatikus &amp;méret</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Balra rögzítve</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Középre rögzítve</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Jobbra rögzítve</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Ez a vonalkód olyan elemeket tartalmaz, amelyeket vonalkód nem fogadhat be (hivatkozásokat vagy a címke adatforrásában nem szereplő adatmezőket). Ezek itt nem jelennek meg, és módosítás után az OK vagy az Alkalmaz gomb eltávolítja őket.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Adjon meg 0-nál nagyobb szélességet és magasságot.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>A munka adatkapcsolatai adatbázis-kiszolgálókhoz csatlakoznak, vagy a munkában tárolt lekérdezéseket futtatnak:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>a munkában tárolt lekérdezést futtat</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Csatlakozik most? A „Nem” választásakor a munka megtartja a fájljában tárolt rekordokat, és nem csatlakozik semmihez.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>A frissítés megszakadt.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Oldalszám</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Oldalak száma</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Első címke az oldalon</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Utolsó címke az oldalon</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Címkék száma</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Fájl elérési útja</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Fájlnév</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Elrendezés márkája</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Elrendezés adatai</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Elrendezés neve</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Számítógépnév</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Oszlop</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Sor</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Címkeszám</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Címkecsoport neve</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Modulo 10 ellenőrző számjegy</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Nincs szűrő</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Egy feltétel</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Két feltétel</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Az olvasható szöveg betűtípusa</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Minta</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automatikus</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>A kód hosszabb a szükségesnél: a felesleges számjegyek elmaradnak.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Túl hosszú kód</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Kisbetűk</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>A kisbetűk nagybetűként nyomtatódnak.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Adjon meg 0-nál nagyobb címkeszélességet és -magasságot.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Frissítéseket csak rendszergazdai jogokkal rendelkező felhasználó telepíthet.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: halmozott kétdimenziós kód nagy adatmennyiséghez, például személyi igazolványokon és szállítási címkéken.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>Címkecsoport &amp;másolása</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Címkecsoport b&amp;eillesztése</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Ismétlések</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Újrakezdés</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Legnagyobb érték</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>soha</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>minden címkecsoportnál</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: nincs felső korlát)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Válassza ki, mikor kezdődjön újra a számláló.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Az ismétlések száma nem lehet 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>A legnagyobb értéknek és a lépésköznek azonos előjelűnek kell lennie.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Előjeltől függetlenül a legnagyobb érték nem lehet kisebb a lépésköznél.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>A legnagyobb értéknek a kezdőértéken túl kell lennie.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Szövegkódolás</translation>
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
        <translation>Bejelentkezés a számítógép megbízható bejelentkezésével</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>PDF-fájl megírva: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>A dokumentumkészlet hiányos. Ezek a fájlok a nyomtatás leállása előtt íródtak ki:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Középre igazítás vízszintesen</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Középre igazítás függőlegesen</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Középre igazítás mindkét irányban</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Visszavonás: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Újra: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Oldal |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Címkék |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Csoportok: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Nagyítás |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Az adatok nem frissíthetők (|1 sikertelen – összesen |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Kivágja a kijelölt elemeket (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Törli a kijelölt elemeket (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Kivágja a kijelölt elemet "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Törli a kijelölt elemet "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Kivágja a kijelölt elemet?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Törli a kijelölt elemet?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Törli a következő címkét "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (rekordokhoz kapcsolva)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Mennyiség – |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Oldal nyomtatása |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Lap |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Példány |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Címkeméret: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Nyomtatás – |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>A&amp;ktuális oldal (Oldal |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Tulajdonságok |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>adatbázis |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>beolvassa a táblát |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Nyomtatás (|1)</translation>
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
        <translation>Nincs mit beilleszteni: előbb vágjon ki vagy másoljon elemeket vagy oldaldobozokat.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Semmi sem lett beillesztve: kattintson arra a címkére, amelybe az elemek kerüljenek, majd illessze be őket.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Nyilak</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Jelek</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Keretek</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Iroda</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Étel</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Közlekedés</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Nem található lapolvasó vagy kamera.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Forrás kiválasztása</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Lapolvasók és kamerák:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Beolvasás...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>A kép nem olvasható be:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Lapolvasók és kamerák keresése...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>A képet nem sikerült tárolni.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Az eszköz nem támogatja ezt a műveletet.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>A beolvasás megszakadt.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Az eszköz foglalt.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Az eszköz elutasított egy beállítást.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Az eszköznek nincs több adata.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>A lapadagoló elakadt.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>A lapadagoló üres.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>A lapolvasó fedele nyitva van.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Az eszközt nem sikerült olvasni vagy írni.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Nincs elég memória.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Az eszközhöz való hozzáférés megtagadva.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Az eszköz hibát jelzett: |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Az eszköz olyan képkockát küldött, amelyet nem jelentett be.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Az eszköz olyan típusú képkockát küldött, amelyet ez a program nem tud fogadni.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Az eszköz mintánként |1 bitet küldött.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>A kép túl nagy, vagy nincs mérete.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Az eszköz sorhossza nem illik a szélességéhez és a mélységéhez.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Az eszköz olyan sorrendben küldte a képkockákat, amelyet ez a program nem tud fogadni.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Az eszköz színes képkockái nem egyeznek.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>A kép túl nagy.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Az eszköz nem küldött képet.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Az eszköz nem küldte el mindhárom színt.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>A súgóoldal nem nyitható meg. Nyissa meg ezt a fájlt egy webböngészőben:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Ezt a telepítést a rendszer csomagkezelője kezeli. A frissítések a csomagkezelőtől érkeznek.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Ehhez a telepítéshez nincs beállítva frissítési cím. A frissítések a telepítéssel érkeznek (csomagkezelő vagy új fordítás).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>A beállításokat nem sikerült menteni. A módosításaik a program bezárásáig érvényesek.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Egy sérült beállításfájl félre lett téve; minden beállítás visszakapta alapértékét. A sérült fájl megőrzött neve:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>A lemez megtelt.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>A lemez csak olvasható.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>A mappa nem létezik.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Nincs jogosultsága oda írni.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Egy mappa viseli a fájl nevét.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Valami más, mint fájl (egy cső vagy egy eszköz) viseli a nevét.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>A tartalma nem írható vissza hiánytalanul.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Az ok nem ismert.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>A példányszám legfeljebb hat számjegyű lehet (legfeljebb 999 999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Ezeket az elemeket nem sikerült egyesíteni az adataikkal:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>csoport: &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>mező: &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>címke: %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>rekord: %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>a mező nincs a csoport adatai között.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(és további %1 címkén)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>a(z) &quot;%1&quot; képfájl nem olvasható.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Az egyik mappája helyén egy fájl áll.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Nincs saját mappa (a HOME nincs beállítva).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 betöltéséhez körülbelül %2 memória kell; adatok betöltésére legfeljebb %3 használható abból a memóriából, amelyet ez a program használhat.</translation>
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
