<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Tarrojen suunnittelu ja tulostus</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Tekstit, viivakoodit, kuvat ja tiedot mistä tahansa lähteestä</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>tarroihin, kortteihin ja kirjekuoriin</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Näytä tämä ikkuna käynnistettäessä</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Varoitukset, yhdistäminen ja mittayksikkö</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Sivu </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Arkin värit ja välit</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Viivaimet</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Viivainten värit, fontti ja näkymä</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Reunukset</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Reunusten väri ja näyttö</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Valinta</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Valinnan kehys ja täyttö</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Tulostus</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Tulostin ja tulostusasetukset</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Käyttöliittymä</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Kieli, työkalurivi ja työkalupaletti</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Tämän sivun muutokset koskevat uusia töitä ja nykyistä työtä.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Osa muutoksista tulee voimaan, kun ohjelma käynnistetään uudelleen.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Oletus</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Palauta tämän sivun oletusasetukset</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Pienet kuvakkeet</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Keskikokoiset kuvakkeet</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Suuret kuvakkeet</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Erittäin suuret kuvakkeet</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Suurimmat kuvakkeet</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Automaattinen kuvakekoko</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Päätyökalurivi</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Kelluva</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Vasemmalla</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Oikealla</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Ylhäällä</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Alhaalla</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Työkalupaletti</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Työkalupaletin kuvakkeet</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Käyttöliittymän kieli</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Molemmat</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Sivun reunan väri</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Taustaväri</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Tyhjän tarran väri</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Ääriviiva</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Varjon koko</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Tila arkin ympärillä</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Vaakaviivaimen tausta</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Vaakaviivaimen merkit</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Pystyviivaimen tausta</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Pystyviivaimen merkit</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Fontti</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Vaaka</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Pysty</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Näytettävät viivaimet</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Seuraa hiirtä viivaimilla</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Reunusten väri</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Reunusten näyttötapa</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Yhtenäinen viiva</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Katkoviiva</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Pisteviiva</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Pistekatkoviiva</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Kaksoispistekatkoviiva</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Väri</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Reunan väri</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Valinnan täytön peittävyys</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Kehys</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Siirrä elementin sisältöä vedettäessä</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Käytä viimeisintä tulostinta käynnistettäessä</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Päivitä arkin asettelu, kun se muuttuu</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Aloitusrivi</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Aloitussarake</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Palauta aloituskohta tulostuksen jälkeen</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Sivuja enintään tulostustyötä kohden</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Viivat koko sivun yli</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Merkit marginaalien läpi</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Lyhyet merkit</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Leikkausmerkit</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Kysy ennen poistamista</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Näytä työkaluvihjeet</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Älä koskaan yhdistä</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Yhdistä aina</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Kysy ennen yhdistämistä</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Kun tarratiedosto avataan</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Avaa muokkain uudelle elementille</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Ohje </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Käytä</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Lihavoitu</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Kursivoitu</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Alleviivattu</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Yliviivattu</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Viivakoodit</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Tekstit</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafiikka</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Sivukehykset</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Tekstit</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Viivakoodi</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafiikka</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>Tulo&amp;sta...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Tulosta kohteeseen </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Tulostusasetukset</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Ominaisuudet </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Sijainti</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Arkin asettelu...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Lisää &amp;tarra</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Lisää &amp;sivukehys</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Tallenna &amp;nimellä...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Ohjeen aiheet</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Tarkista &amp;päivitykset...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>Ota &amp;yhteyttä tukeen</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Verkkosivusto</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;Tietoja – </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Viivakoodit</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Sivukehys</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>&amp;Leikkaa</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>Ko&amp;pioi</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>L&amp;iitä</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>Poi&amp;sta</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Fontti...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Edustan &amp;väri...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Taustan vä&amp;ri...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Tuo &amp;eteen</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Vie t&amp;aakse</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>Tarran omi&amp;naisuudet...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Ohjattu tietojen liittäminen...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>Päivitä &amp;tiedot</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Uusi tarra</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>&amp;Poista tarra</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Kopioi tarra ku&amp;vana</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Lisää viivakoo&amp;di</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Lisää t&amp;eksti</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Lisää &amp;grafiikka</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Tarra</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Koko sivu</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>Sivun &amp;leveys</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Valitse kaikki</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Poista kaikki valinnat</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Käännä valinnat</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Avaa...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Tyhjennetäänkö viimeisimpien tiedostojen luettelo?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>&amp;Tasaa</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Tasaus</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Vasemmalle</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Oikealle</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Vaakasuunnassa</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Ylös</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Alas</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Pystysuunnassa</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Sa&amp;ma koko</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Sama koko</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Leveys</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Molemmat</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Kierrä ja keskitä</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>S&amp;ovita</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Sovita</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Vasempaan reunaan</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Oikeaan reunaan</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Yläreunaan</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Alareunaan</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Kelluva</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Ylös</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Oletus</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Tiedosto</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>T&amp;arrat</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Näytä</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoomaus</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Tallenna &amp;nimellä...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>As&amp;etukset...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Arkin asettelu...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Ohjattu tietojen liittäminen...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Kopioi tarra ku&amp;vana</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Lisää viivakoo&amp;di</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>K&amp;umoa</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>Tee uu&amp;delleen</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Omi&amp;naisuudet...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>T&amp;yhjennä viimeisimpien tiedostojen luettelo</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Valitse tarra</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Valitse elementti</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Tulostetaan...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Sovita zoomaamalla</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Kirjoitetaan koodin mukana</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Lisätään automaattisesti</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>ITF-14-koodiin tarvitaan 13 numeroa: tarkistusnumero lisätään automaattisesti.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Anna käyttäjänimi.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Anna toimialue tai tietokoneen nimi.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Järjestelmänvalvojan tunnistetiedot</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Tämä toiminto edellyttää järjestelmänvalvojan oikeuksia. Anna sellaisen tilin nimi ja salasana, jolla on järjestelmänvalvojan oikeudet tähän tietokoneeseen.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Toimialue tai tietokone:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Käyttäjänimi:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Salasana:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Viivakoodi</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Fontti</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Läpinäkyvyys</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Koodaus</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Symbolin koko</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Numeroiden ryhmittely</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (lyhyt muoto)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Ylhäältä</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Etäisyys yläreunasta</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Leveys</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Korkeus</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Valittavissa hiirellä</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Luetteloissa ja valikoissa näkyvä nimi</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Värit</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Tausta</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Elementin leveys</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Elementin korkeus</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Kierto</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Kierto asteina myötäpäivään</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Suojapalkit</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Koodaus</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Lisää tietokenttä</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Vasemmalta</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Etäisyys vasemmasta reunasta</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Tulosta lyhyt UPC-E-muoto</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Tarkistusnumero</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Symbolia ympäröivät palkit, jotka suojaavat sitä virheelliseltä lukemiselta</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Liukuväri &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Tasainen väri</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Ensimmäinen väri</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Toinen väri</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Peittävyys</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Värin punainen osuus (0–255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Värin vihreä osuus (0–255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Värin sininen osuus (0–255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Peittävyys (0 läpinäkyvä – 255 peittävä)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Kopioi ensimmäinen väri toiseksi</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Kopioi toinen väri ensimmäiseksi</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Kulma</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Leikkausmerkkien väri</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Värit</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Valitse ensimmäinen väri</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Valitse toinen väri</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Ensimmäisen värin kirkkaus</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Toisen värin kirkkaus</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Sävy</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Ensimmäisen värin peittävyys</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Toisen värin peittävyys</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Liukuvärin suunta</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Anna viivakoodin sisältö.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Lisäkoodissa on oltava 2 tai 5 numeroa.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>EAN-13-koodiin tarvitaan vähintään 12 numeroa.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>EAN-8-koodiin tarvitaan vähintään 7 numeroa.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>ITF-14-koodi on liian lyhyt.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>UPC-koodiin tarvitaan vähintään 11 numeroa.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Koodi on liian pitkä: enintään 255 merkkiä.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Vain numerot ovat sallittuja koodissa </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Codabar-koodeissa voi olla vain numeroita ja merkit - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Codabar-koodin on alettava ja päätyttävä merkkiin A, B, C tai D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Anna koodattava teksti.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Virheellinen viivakoodin sisältö</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Luetaan tietolähdettä...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Lisää viivakoodi</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Lisää teksti</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Lisää grafiikka</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Lisää sivukehys</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Määritä ensimmäinen tulostettava tarra</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Arkin asettelu</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Tarran ominaisuudet</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Elementin ominaisuudet</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Tuo eteen</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Vie taakse</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Kuvat (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Kuvat|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Tämän tarran tiedot luetaan uudelleen lähteestään. Haluatko jatkaa?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Valitse tietotiedosto</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Valitse kuva</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Tarrat</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Tarrat ja asettelu</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Arkin asettelu</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Avaa sovelluksella </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Tulosta sovelluksella </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Ohjeen aiheet</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Aloitus</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Arkin asettelu</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Lisää elementti</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Elementin ominaisuudet</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoomaus </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Arkin asettelu</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Kierto</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Käynnistä ohjattu tietojen liittäminen</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Yhteystietoja ei voitu lukea.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Osoitekirjan komponenttia ei voitu käynnistää.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Osoitetietokantaa ei löytynyt.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Tapahtui tuntematon virhe.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Yhteyttä tietolähteeseen ei voitu muodostaa.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Kysely ei palauttanut tietueita.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Osoitetietokantaa ei voitu lukea.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Kyselyä ei voitu suorittaa.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Taulua ei voitu avata.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Tietolähdettä ei voitu avata.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Virheilmoitus oli:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Ei voi luoda tai avata asetusavainta </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Ei voi poistaa </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>avain </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Ei voi avata </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>arvon poistamista varten.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>arvo </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Ei voi kirjoittaa kohteeseen </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Arvo oli: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Tiedostotyypin kohteiden on oltava kolmen ryhmissä: toiminto, teksti ja komentorivi.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Tiedostotyypin luokkaa ei ole.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Tunniste</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Etunimi</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Sukunimi</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Toinen nimi</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Titteli</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Koko nimi</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Kutsumanimi</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Jälkiliite</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Yritys</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Osasto</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Syntymäpäivä</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Katuosoite</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Kaupunki</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Osavaltio tai maakunta</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Postinumero</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Maa</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>Sähköposti</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Tehtävänimike</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Työpuhelin</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Kotipuhelin</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Matkapuhelin</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Faksi</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Verkkosivu</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Vuosipäivä</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Muistiinpanot</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Toimisto</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Esimies</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Avustaja</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Puoliso</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Tarratiedostot (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Tarratiedostot|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Tarrat ja asettelu (*.lpa)|*.lpa|Tarrat (*.lpe)|*.lpe|Arkin asettelu (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Tarrat ja asettelu|*.lpa|Tarrat|*.lpe|Arkin asettelu|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Tarrat</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Ei voi avata tiedostoa </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Osa elementeistä on piilotettu</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Sijainnit on lukittu</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Valitse elementti</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Poista valinta</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Valitse sivukehys</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Valitse tarra</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Siirrä tai muuta kokoa</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Siirrä sivukehystä tai muuta sen kokoa</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Tulostus peruutettiin.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Tulostetaan sivua</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Arkki</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Tarra</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Koko sivu</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Sivun leveys</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Sovita</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Tarran ominaisuudet</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Tiedostoa ei voitu tallentaa.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Poista tarra</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Työtä ei voitu tulostaa.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Virheen numero: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Tulostusasetuksia ei voitu ottaa käyttöön.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Nimetön</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Tietolähteissä on liian monta tietuetta tämän vaiheen kumoamiseen: kumoamishistoria alkaa tästä alusta.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Tarratyö on muuttunut. Haluatko tallentaa muutokset?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Avaa tarratiedosto</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Säilytetäänkö tämän työn tarraryhmät ja sivukehykset ja lisätään tiedoston omat? ”Ei” korvaa ne tiedoston sisällöllä.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Tiedostoa ei voitu avata. Se ei ole tarratiedosto tai se on vahingoittunut.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Tallenna tarratiedosto</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Samanniminen tiedosto on jo olemassa. Haluatko korvata sen?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Tarrat </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Ryhmät: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Tätä tietolähdettä ei voi päivittää tästä. Haluatko avata tarran ominaisuudet?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Tietolähteessä ei ole tietueita.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Päivitä tiedot</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Tietoja ei voitu päivittää.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Haluatko silti tulostaa?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Tarrat säilyttävät aiemmat tietueensa.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Lisää viivakoodi</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Lisää teksti</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Lisää grafiikka</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Lisää sivukehys</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Uusi elementti on piilotettu. Näytä piilotetut elementit Näytä-valikosta.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Edustan väri</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Tausta</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Ohjattu tietojen liittäminen</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Mittayksikkö</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Senttimetrit</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Tuumat</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Paperikoko</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Tarran koko</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Tarraryhmien määrä</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Tarrat tällä sivulla</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Edellinen</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Seuraava &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Excel-työkirjat (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Excel-työkirjat|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Excel 97-2003 -työkirjat|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Excel 97-2003 -työkirjat (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Access-tietokannat (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Access-tietokannat|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Access 97-2003 -tietokannat (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Access 97-2003 -tietokannat|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Tekstitiedostot (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Tekstitiedostot|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>dBase-tiedostot (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>dBase-tiedostot|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Lotus 1-2-3 WK4 -tiedostot (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Lotus 1-2-3 WK4 -tiedostot|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Lotus 1-2-3 WK3 -tiedostot (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Lotus 1-2-3 WK3 -tiedostot|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Lotus 1-2-3 WK1 -tiedostot (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Lotus 1-2-3 WK1 -tiedostot|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Valitse yksi vaihtoehdoista.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Anna tietokannan nimi.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Tietoja ei voitu ladata.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Valitse ohjain.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Valitse tiedosto.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Valitse Excel-tiedoston versio.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Valitse Access-tiedoston versio.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Valitse dBase-tiedoston versio.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Valitse Lotus-tiedoston versio.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Valitse ehdolle kenttä.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Valitse ehdolle operaattori.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Suodatinta ei voitu käyttää.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Valitse, onko ensimmäisellä rivillä sarakkeiden nimet.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Anna portin numero väliltä 1–65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Kyselyä ei voitu suorittaa:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Valitse vähintään yksi tietue.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Tietolinkkiä ei voitu luoda.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Anna erotinmerkki.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Valitse erotin.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Anna palvelimen nimi.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Valitse lajittelukenttä.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Valitse nouseva tai laskeva järjestys.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Tietueita ei voitu lajitella.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Valitse taulu tai näkymä.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Valitse taulukko tai nimetty alue.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Taulua ei voitu avata.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Taulukkoa tai aluetta ei voitu avata.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Valitse taulu tai kysely.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Ohjattu tietojen liittäminen</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Tuntematon virhe.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Ohjattua tietojen liittämistä ei voitu käynnistää:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Sen vaiheluetteloa ei voitu lukea; asennus voi olla vioittunut.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Sulje ohjattu toiminto ja korjaa asennus.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(tyhjä)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(virhekoodi)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(käyttäjän määrittämä)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(objekti)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(objekti)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(binaaritietoa)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(variantti)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(taulukko)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Tietokantapalvelin</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>MySQL-, Oracle- tai SQL Server -tietokannat palvelimella</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Osoitekirja</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Yhteystiedot sähköpostiohjelmasta tai osoitekirjasta</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Millaisia tietoja haluat käyttää?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>MySQL- tai MariaDB-tietokanta</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Oracle-tietokanta</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Microsoft SQL Server -tietokanta</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Millä tietokantapalvelimella tiedot ovat?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Osoitekirja</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Järjestelmän osoitekirjan yhteystiedot</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Outlookin yhteystiedot</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Mailvane-postituslista</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Missä osoitekirjassa yhteystiedot ovat?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Excel-työkirja</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Access-tietokanta</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Tekstitiedosto</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Tekstitiedosto, jonka arvot on eroteltu (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>dBase-taulu</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Lotus 1-2-3 -laskentataulukko</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Millaisessa tiedostossa tiedot ovat?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Anna tietokannan nimi:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Tietokanta</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Molemmat versiot yhdistävät saman MySQL- ja MariaDB-ohjaimen kautta. Valitse tietolinkkiin tallennettava versio:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>MySQL ODBC -ohjain 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>MySQL ODBC -ohjain 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Mikä ohjain muodostaa yhteyden palvelimeen?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Valitse tiedosto Selaa-painikkeella:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>Se&amp;laa...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Missä tiedosto on?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Valitse tiedoston versio:</translation>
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
        <translation>Millä versiolla tiedosto on tehty?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Tulosta vain tietueet, jotka täyttävät nämä ehdot:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Kenttä</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Ehto</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Suodatin</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>on yhtä kuin</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>sisältää</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>on suurempi kuin</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>on pienempi kuin</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>on eri kuin</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Onko ensimmäisellä rivillä sarakkeiden nimet?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Ensimmäisellä rivillä on sarakkeiden nimet</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Ensimmäisellä rivillä on tietoja</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Sarakkeiden nimet</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Anna postituslistan salasana:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Anna salasana, jos tietolähteellä on sellainen:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Anna palvelimen portin numero:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Anna kysely (SQL), joka valitsee tietueet:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Kysely</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Valitse tulostettavat tietueet:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Tietueet</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>Excel-työkirjasta</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>Access-tietokannasta</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>tekstitiedostosta</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>dBase-tiedostosta</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>Lotus 1-2-3 -tiedostosta</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>MySQL-tietokannasta</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>Oracle-tietokannasta</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>SQL Server -tietokannasta</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>osoitekirjasta</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>Mailvane-luettelosta</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>Outlookin yhteystiedoista</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Tietolinkki on valmis.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Löytyi yksi tietue</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Löytyi |1 tietuetta</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Sulje ohjattu toiminto valitsemalla OK.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Voit nyt lisätä tietokenttiä tarran teksteihin ja viivakoodeihin.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Voit vaihtaa tietolähteen myöhemmin tarran ominaisuuksista.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Tarrat tulostetaan kullekin tietueelle.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Käytä tietuesuodatinta, jos haluat tulostaa vain osan tietueista.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Ohjattu tietojen liittäminen on valmis.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Yhteenveto</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Mikä merkki erottaa arvot?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Sarkain</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Puolipiste</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Pilkku</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Muu:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Erotin</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Anna palvelimen nimi tai osoite:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Palvelin</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Lajittele tietueet:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Lajittele tietueet tämän kentän mukaan</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Lajitteluperuste</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Nouseva</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Laskeva</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Lajittelu</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Valitse taulu:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Valitse taulukko:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Tiedot</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Haluatko lukea taulun vai suorittaa kyselyn?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Haluatko lukea taulukon vai suorittaa kyselyn?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Lue taulukko</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Lue taulu</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Suorita kysely (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Taulu tai kysely</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Anna tietolähteen käyttäjänimi ja salasana:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Käyttäjänimi:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>S&amp;alasana</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Käyttäjänimi ja salasana</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Ohjatun tietojen liittämisen vaihetaulukko mainitsee tuntemattoman vaiheen.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Taululuetteloa ei voitu lukea.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 tietue</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 tietuetta</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Tarran tietueet korvataan uusilla tiedoilla. Haluatko jatkaa?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Kuva</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Viivoitus</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Muoto</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Viiva</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Koko</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoomaa, säilytä mittasuhteet</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Venytä</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Miten kuva täyttää kehyksensä</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Laatu</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Heikko laatu</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Hyvä laatu</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilineaarinen</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bikuutiollinen</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Lähin naapuri</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Bilineaarinen, hyvä laatu</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bikuutiollinen, hyvä laatu</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Miten kuvan kokoa muutetaan</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Reunaviiva</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Viivoitus</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Vaakaviivat</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Pystyviivat</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Vino eteenpäin</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Vino taaksepäin</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Risti</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Vino risti</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 prosenttia</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 prosenttia</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 prosenttia</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 prosenttia</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 prosenttia</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 prosenttia</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 prosenttia</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 prosenttia</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 prosenttia</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 prosenttia</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 prosenttia</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 prosenttia</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Vaalea laskeva vino</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Vaalea nouseva vino</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Tumma laskeva vino</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Tumma nouseva vino</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Leveä laskeva vino</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Leveä nouseva vino</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Vaalea pysty</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Vaalea vaaka</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Kapea pysty</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Kapea vaaka</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Tumma pysty</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Tumma vaaka</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Katkoviivainen laskeva vino</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Katkoviivainen nouseva vino</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Katkoviivainen vaaka</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Katkoviivainen pysty</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Pieni konfetti</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Suuri konfetti</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Siksak</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Aalto</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Vino tiili</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Vaakatiili</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Kudos</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Ruutukuosi</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Turve</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Pisteruudukko</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Pistevinoneliö</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Päreet</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Säleikkö</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Pallo</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Pieni ruudukko</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Pieni shakkiruudukko</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Suuri shakkiruudukko</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Ääriviivavinoneliö</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Täytetty vinoneliö</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Pyöristetty suorakulmio</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>Kulmien &amp;pyöristys</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Ellipsi</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Viiva</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Alku</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Loppu</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Katkoviivat</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Katkoviivojen päät</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Suunta</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Tasainen</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Pyöreä</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Kolmio</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Neliöankkuri</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Pyöreä ankkuri</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Vinoneliöankkuri</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Nuoli</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Yhtenäinen</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Viiva</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Piste</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Viiva-piste</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Viiva-piste-piste</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Tasainen</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Pyöreä</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Kolmio</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Valitse viivoituskuvio.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Valitse viivatyyli jokaisesta luettelosta.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Muutoksia ei voitu ottaa käyttöön.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafiikka</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Tietueet</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Kopiot</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Palvelin</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Tietokanta</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Taulu</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Portti</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>Ensimmäisellä rivillä on sarakkeiden nimet</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Päivitä tiedot avattaessa, tulostettaessa ja vietäessä</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Lajittele kopiot</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>Se&amp;laa...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Taulut...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Lajittelu</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Välilyönti</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Sarkain</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Tulostettavia tietueita ei ole: yksikään tietue ei täytä suodatinta, tai yhtäkään niistä ei ole valittu.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Tarra on linkitetty tietolähteeseen. Haluatko poistaa linkin?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Tietuesuodattimessa on virhe. Korjaa se.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Tietolähteestä ei ladattu yhtään tietuetta.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Excel-työkirja</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Access-tietokanta</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Tekstitiedosto</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>dBase- tai FoxPro-taulu</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Lotus 1-2-3 -laskentataulukko</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>MySQL-palvelin</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Oracle-palvelin</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Outlook-yhteystiedot</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Mailvane-luettelo</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Tällä tarralla ei ole tietolähdettä.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Valitse lähteen tyyppi tai käytä ohjattua tietojen liittämistä.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Kun tietolähde on käytössä, kukin tarra tulostaa yhden tietueen arvot.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Tulostettavat tietueet: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>Ta&amp;ulukot...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Taulukko</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Taulut...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Erotin</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Käyttäjä</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Taulut...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Tämä lähde ei tarvitse asetuksia.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Sarkain</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Sivu...</translation>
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
        <translation>Kaikki elementit näytetään</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Sijainteja ei ole lukittu</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Lataa kuva tiedostosta</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Skannaa kuva</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Poista kuva</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Suodattimessa on virhe</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Paperikoko</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Paperi</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Tämäntyyppistä tietolähdettä ei voi lukea tässä järjestelmässä.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 tuumaa)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter small (8,5 x 11 tuumaa)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 tuumaa)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 tuumaa)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 tuumaa)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 tuumaa)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 tuumaa)</translation>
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
        <translation>Folio (8,5 x 13 tuumaa)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 tuumaa</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 tuumaa</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 tuumaa)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Kirjekuori #9 (3,875 x 8,875 tuumaa)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Kirjekuori #10 (4,125 x 9,5 tuumaa)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Kirjekuori #11 (4,5 x 10,375 tuumaa)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Kirjekuori #12 (4,75 x 11 tuumaa)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Kirjekuori #14 (5 x 11,5 tuumaa)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>C-koon arkki (17 x 22 tuumaa)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>D-koon arkki (22 x 34 tuumaa)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>E-koon arkki (34 x 44 tuumaa)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Kirjekuori DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Kirjekuori C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Kirjekuori C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Kirjekuori C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Kirjekuori C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Kirjekuori C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Kirjekuori B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Kirjekuori B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Kirjekuori B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Kirjekuori Italy (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Kirjekuori Monarch (3,875 x 7,5 tuumaa)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Kirjekuori 6 3/4 (3,625 x 6,5 tuumaa)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Yhdysvaltain vakiotela (14,875 x 11 tuumaa)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Saksan vakiotela (8,5 x 12 tuumaa)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Saksan Legal-tela (8,5 x 13 tuumaa)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Mukautettu koko</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Tarrat arkilla</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Sarakkeet</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Rivit</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Jatkolomake</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Suorakulmio</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Pyöristetty suorakulmio</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Ellipsi</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Asettelua ei voi näyttää: tarkista mitat.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Arkin asettelun esikatselu</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Hae</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Reunukset ja välit</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Vasen reunus</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Oikea reunus</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Yläreunus</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Alareunus</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Vaakaväli</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Pystyväli</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Toleranssi</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Paperin vasemman reunan ja ensimmäisen sarakkeen välinen tila</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Paperin oikean reunan ja viimeisen sarakkeen välinen tila</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Paperin yläreunan ja ensimmäisen rivin välinen tila</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Paperin alareunan ja viimeisen rivin välinen tila</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Kahden sarakkeen välinen tila</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Kahden rivin välinen tila</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Kuinka paljon tarra saa ylittää reunansa (0–5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Kuva näkyy vain näytöllä tarrojen takana; sitä ei tulosteta.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Läpinäkyvyys</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Asettelun tiedot</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Kun asettelu muuttuu</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Pidä elementit ennallaan</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Skaalaa elementit tarrojen mukana</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Skaalaa myös fonttikoot</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Skaalaa myös sivukehykset</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Paperin leveys</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Paperin korkeus</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Arkin asettelua ei voitu ottaa käyttöön.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Paperille ei mahdu yhtään tarraa.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Tausta</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Ensimmäinen sivu</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Ensimmäinen</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Edellinen sivu</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Edellinen</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Seuraava sivu</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Seuraava</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Viimeinen sivu</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Viimeinen</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Arkki</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Tarra</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Lukitse</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Lukitse</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Sivut</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Alleviivattu</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Yliviivattu</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Vaakatasaus</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Pystytasaus</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Keskelle</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Keskelle</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Rivitä</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Väri</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Sivut, joilla kehys näkyy</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Kaikki sivut</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Parittomat sivut</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Parilliset sivut</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Vain ensimmäinen sivu</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Vain viimeinen sivu</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Älä tulosta ensimmäiselle sivulle</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Älä tulosta viimeiselle sivulle</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Tulostetaanko kehys tarrojen päälle vai niiden alle</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Tarrojen päälle</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Tarrojen alle</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Valitse sivut, joilla kehys näkyy.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Valitse vaakatasaus.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Valitse pystytasaus.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, lihavoitu</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, kursivoitu</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, yliviivattu</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, alleviivattu</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Sivukehys</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Luettelo</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Haku on käynnissä. Haluatko pysäyttää sen?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Anna haettava teksti.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Suunta</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Ääriviiva</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Ääriviiva ja täytetyt kirjaimet</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Vain ääriviiva, ontot kirjaimet</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Suora teksti</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Tekstin kierto asteina</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Teksti ympyrällä</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Aloituskulma</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Käänteinen</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Osuus ympyrästä</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Ääriviiva</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Merkki</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Arkin asettelu</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Kuvaa ei voitu ladata.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Tiedot eivät ole kuva muodossa, jota tämä ohjelma osaa lukea.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafiikka</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Teksti</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Tulosta kehys</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Tulostus</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Tarramoottoria ei voi käynnistää. Asenna ohjelma uudelleen.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Virheenkorjaustaso</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Virheenkorjaus</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Älä kysy uudelleen</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Haluatko asettaa määrän niin, että koko arkki täyttyy?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>POSTNET-koodissa on 5, 9 tai 11 numeroa.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Viivakoodi ja teksti</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Vain viivakoodi</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Täysi ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>PLANET-koodissa on 11 tai 13 numeroa.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 sisältää vain numeroita ja miinusmerkin.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(ei mitään)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Määräkenttä</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Määrä</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>Ke&amp;ntät...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Valitse määräkenttä tai ”(ei mitään)”.</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Missä kentässä on kunkin tietueen tulostettavien tarrojen määrä?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Enemmän</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Vähemmän</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Tulostusjärjestys</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Sarake kerrallaan</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Rivi kerrallaan</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Tekstin sovitus</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Kutista sopivaksi</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Tietoja ei voitu lukea.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Leikepöytä</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Leikepöydälle kopioidut tiedot</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Laskentataulukko, tietokanta tai tekstitiedosto tai leikepöytä</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Tasaus</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Ylhäällä vasemmalla</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Ylhäällä keskellä</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Ylhäällä oikealla</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Keskellä vasemmalla</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Keskellä</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Keskellä oikealla</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Alhaalla vasemmalla</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Alhaalla keskellä</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Alhaalla oikealla</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Kuvan sijainti kehyksessään</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Valitse kuvan koon määritystapa.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Valitse kuvan tasaus.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Vie &amp;viivakoodi kuvana...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Valitse viivakoodi luettelosta.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Avaa kansio viennin jälkeen</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Valitse laatu.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Vie tarrat &amp;kuvina...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>&amp;Vie</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Vie viivakoodi</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Vie tarrat</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Valitse vietävät tarrat.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Vientitiedosto</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Vietyjen tietueiden tietokantaa ei voitu luoda.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Kaikkia vietyjä tietueita ei voitu kirjoittaa tietokantaan.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Älä näytä tätä viestiä uudelleen</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>Ja</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Tai</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Tarkista sovellustunnisteiden yhdistelmä</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Viivakoodimoottori hylkäsi sisällön</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Valitse kuva ClipArt-kokoelmasta</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>ClipArt</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Luokka</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Viivakoodi</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Kenttä</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Laskuri</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Viittaus</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Lisää tietokenttä</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Lisää laskuri</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Lisää viittaus</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Näytä teksti sellaisena kuin se tulostuu</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Tällä tarralla ei ole tietolähdettä. Haluatko käynnistää ohjatun tietojen liittämisen?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Laskuri</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Desimaali (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Kantaluku 36, isot kirjaimet (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Kantaluku 36, pienet kirjaimet (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Kirjaimet, isot (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Kirjaimet, pienet (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Heksadesimaali (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Viittaus</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Alku</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Askel</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Numerot</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Jatka laskemista tulostuksen jälkeen</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Kenttä</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Muoto</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Tietokenttä</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Laskuri</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Viittaus</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Muokkaa kenttää</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Muokkaa laskuria</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Muokkaa viittausta</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Näytä tämä valintaikkuna lisättäessä</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Valitse viittaus.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Valitse kenttä.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Askel ei saa olla 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Numeroiden määrän on oltava 1–255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Valitse laskurin tyyppi.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Käynnistetään...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Luetaan asetuksia...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Ladataan tulostinasetuksia...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Ladataan asetuksia...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Ladataan työkalurivejä...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Luetaan fonttiluetteloa...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Luodaan uutta työtä...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Otetaan käyttöliittymän kieli käyttöön...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Tietoja tästä viivakoodista</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Lisää tästä viivakoodista</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: 13-numeroinen tuotenumero, jota käytetään vähittäiskaupan tuotteissa kaikkialla maailmassa. Anna 12 numeroa; tarkistusnumero lisätään.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: lyhyt tuotenumero pieniin pakkauksiin. Anna 7 numeroa; tarkistusnumero lisätään.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128, jonka FNC1-aloitus merkitsee GS1-tiedot.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: 14-numeroinen kuljetuspakkauksen koodi. Anna 13 numeroa, kun tarkistusnumero lisätään automaattisesti, ja kaikki 14, kun se kirjoitetaan koodin mukana.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: Pohjois-Amerikan 12-numeroinen tuotekoodi; UPC-E on sen lyhyt muoto. Anna 11 numeroa; tarkistusnumero lisätään.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: numerot, isot kirjaimet ja muutama merkki, tai Täysi ASCII -asetuksella kaikki ASCII-merkit; yleinen teollisuudessa.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: vain numeroita, pareittain.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: numerot ja muutama merkki aloitus- ja lopetusmerkkien A–D välissä; käytössä kirjastoissa ja veripalveluissa.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: neliönmuotoinen kaksiulotteinen koodi, johon mahtuu paljon tietoa pieneen tilaan.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: puhelimilla luettava kaksiulotteinen koodi; sisältää tekstiä, osoitteita ja linkkejä.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: Yhdysvaltain entinen postikoodi ZIP-postinumeroille.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: vain numeroita; vanhempi teollisuuskoodi.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: Code 39:n tiheämpi versio.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: numerot ja miinusmerkki; käytössä tietoliikennelaitteissa.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: Yhdysvaltain postikoodi lähetysten seurantaan.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: kaikki ASCII-merkit tiiviissä koodissa.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 GS1-sovellustunnisteilla, kuten (01) tuotenumerolle.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Sisältö on kelvollinen.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Vain numerot, isot kirjaimet, välilyönti ja merkit - . $ / + % ovat sallittuja; valitse Täysi ASCII muita merkkejä varten.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Haluatko säilyttää viivakoodin ennallaan?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Kelvollinen</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Väärä pituus</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Merkki ei ole sallittu</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Aloitus- tai lopetusmerkki puuttuu</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Hylätty</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Ei sisältöä</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Tuntematon viivakoodityyppi</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Virheellinen lisäkoodi</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Kenttä</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Lataa</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Skannaa</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Paperityyppi</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Selaa kansioittain</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Hae asettelua sen nimen osalla, esimerkiksi 3 x 8 tai 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Vie &amp;sivut...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Vie sivut</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Valitse vietävät sivut.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Kaikki sivut</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Nykyinen sivu</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>&amp;Sivut:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Anna sivunumero tai alue, esimerkiksi 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Valitse vietävät sivut.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Sivualue ei kelpaa.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Muoto</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Laatu</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Valitse tiedostomuoto.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Viedään</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Uudet tarrat</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Aloita uusi tarratyö</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Valitse arkin asettelu</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Viimeisimmät tiedostot</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Esimerkit</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Esimerkkitiedostot</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Lisää esimerkkejä...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Tiedostojen avaaminen</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Tallenna &amp;oletusmalliksi</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Tiedot</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>Tarran kooksi tulee |1. Haluatko jatkaa?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Lisää nykyiseen kiertoon</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Aseta kierto</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Kulma asteina</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Kierrä 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Kierrä 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Kierrä 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Kierrä 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Kierrä kulman verran...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Ei kiertoa</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Haluatko silti viedä?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Automaattinen koko</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manuaalinen</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Ankkuroitu vasemmalle</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Ankkuroitu keskelle</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Ankkuroitu oikealle</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Tässä viivakoodissa on kohteita, joita viivakoodiin ei voi ottaa (viittauksia tai tietokenttiä, joita tarran tietolähteessä ei ole). Niitä ei näytetä tässä, ja OK tai Käytä muutoksen jälkeen poistaa ne.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Anna leveys ja korkeus, jotka ovat suurempia kuin 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Tämän työn tietolinkit muodostavat yhteyden tietokantapalvelimiin tai suorittavat työhön tallennettuja kyselyjä:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>suorittaa työhön tallennetun kyselyn</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Haluatko muodostaa yhteyden nyt? Jos valitset Ei, työ säilyttää tiedostoonsa tallennetut tietueet eikä muodosta yhteyttä mihinkään.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Päivitys peruutettiin.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Sivunumero</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Sivujen määrä</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Sivun ensimmäinen tarra</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Sivun viimeinen tarra</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Tarrojen määrä</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Tiedostopolku</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Tiedostonimi</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Asettelun merkki</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Asettelun tiedot</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Asettelun nimi</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Päivämäärä ja aika</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Tietokoneen nimi</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Käyttäjänimi</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Sarake</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Rivi</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Tarran numero</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Tarraryhmän nimi</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Modulo 10 -tarkistusnumero</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Ei suodatinta</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Yksi ehto</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Kaksi ehtoa</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Luettavan tekstin fontti</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Esimerkki</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Koodi on tarpeettoman pitkä: ylimääräiset numerot jätetään pois.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Liian pitkä koodi</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Pienet kirjaimet</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Pienet kirjaimet tulostetaan isoina.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Anna tarralle leveys ja korkeus, jotka ovat suurempia kuin 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Päivityksiä voi asentaa vain käyttäjä, jolla on järjestelmänvalvojan oikeudet.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: pinottu kaksiulotteinen koodi suurille tietomäärille, esimerkiksi henkilökorteissa ja lähetystarroissa.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Kopioi tarraryhmä</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>&amp;Liitä tarraryhmä</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Toistot</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Aloita alusta</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Enimmäisarvo</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>ei koskaan</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>jokaisessa tarraryhmässä</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: ei enimmäisarvoa)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Valitse, milloin laskuri alkaa alusta.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Toistojen määrä ei saa olla 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Enimmäisarvolla ja askeleella on oltava sama etumerkki.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Etumerkeistä riippumatta enimmäisarvon on oltava vähintään askeleen suuruinen.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Enimmäisarvon on oltava aloitusarvon tuolla puolen.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Tekstin koodaus</translation>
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
        <translation>Kirjaudu tämän tietokoneen luotetulla kirjautumisella</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>PDF-tiedosto kirjoitettu: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Asiakirjasarja on puutteellinen. Nämä tiedostot kirjoitettiin ennen kuin tulostus pysähtyi:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Keskitä vaakasuunnassa</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Keskitä pystysuunnassa</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Keskitä molempiin suuntiin</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Kumoa: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Tee uudelleen: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Sivu |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Tarrat |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Ryhmät: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Zoomaus |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Tietoja ei voitu päivittää (|1 epäonnistui / yhteensä |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Haluatko leikata valitut elementit (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Haluatko poistaa valitut elementit (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Haluatko leikata valitun elementin "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Haluatko poistaa valitun elementin "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Haluatko leikata valitun elementin?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Haluatko poistaa valitun elementin?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Haluatko poistaa tarran "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (linkitetty tietueisiin)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Määrä – |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Tulostetaan sivua |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Arkki |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Kopio |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Tarran koko: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Tulosta kohteeseen |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Nykyinen sivu (Sivu |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Ominaisuudet |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>tietokanta |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>lukee taulun |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Tulostus (|1)</translation>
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
        <translation>Liitettävää ei ole: leikkaa tai kopioi ensin elementtejä tai sivukehyksiä.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Mitään ei liitetty: napsauta tarraa, johon elementit tulevat, ja liitä sitten.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Nuolet</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Merkit</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Kehykset</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Toimisto</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Ruoka</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Liikenne</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Skanneria tai kameraa ei löytynyt.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Valitse lähde</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Skannerit ja kamerat:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Skannataan...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Kuvaa ei voitu hakea:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Etsitään skannereita ja kameroita...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Kuvaa ei voitu tallentaa.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Laite ei tue tätä toimintoa.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Skannaus peruutettiin.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Laite on varattu.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Laite hylkäsi asetuksen.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Laitteella ei ole enempää tietoja.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Asiakirjansyöttimessä on tukos.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Asiakirjansyötin on tyhjä.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Skannerin kansi on auki.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Laitetta ei voitu lukea tai kirjoittaa.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Muistia ei ole riittävästi.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Pääsy laitteeseen estettiin.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Laite ilmoitti virheen |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Laite lähetti kehyksen, jota se ei ollut ilmoittanut.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Laite lähetti kehystyypin, jota tämä ohjelma ei voi vastaanottaa.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Laite lähetti |1 bittiä näytettä kohden.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Kuva on liian suuri tai sillä ei ole kokoa.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Laitteen rivin pituus ei sovi sen leveyteen ja syvyyteen.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Laite lähetti kehyksiä järjestyksessä, jota tämä ohjelma ei voi vastaanottaa.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Laitteen värikehykset eivät täsmää.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Kuva on liian suuri.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Laite ei lähettänyt kuvaa.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Laite ei lähettänyt kaikkia kolmea väriä.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Ohjesivua ei voitu avata. Avaa tämä tiedosto verkkoselaimessa:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Tätä asennusta hallitsee järjestelmän paketinhallinta. Päivitykset tulevat paketinhallinnan kautta.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Tälle asennukselle ei ole määritetty päivitysosoitetta. Päivitykset tulevat asennuksen mukana (paketinhallinta tai uusi käännös).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Tiedot</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Asetuksia ei voitu tallentaa. Niihin tehdyt muutokset ovat voimassa ohjelman sulkemiseen asti.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Vioittunut asetustiedosto siirrettiin syrjään; kaikki asetukset ovat palanneet oletusarvoihinsa. Vioittunut tiedosto on tallessa nimellä:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Levy on täynnä.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Levy on vain luku -tilassa.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Kansiota ei ole olemassa.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Sinulla ei ole oikeutta kirjoittaa sinne.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Kansiolla on tiedoston nimi.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Jokin muu kuin tiedosto (putki tai laite) käyttää sen nimeä.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Sen sisältöä ei voi kirjoittaa takaisin kokonaisena.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Syy ei ole tiedossa.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Kopioiden määrässä voi olla enintään kuusi numeroa (enintään 999 999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Näitä elementtejä ei voitu yhdistää tietoihinsa:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>ryhmä &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>kenttä &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>tarra %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>tietue %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>kenttää ei ole ryhmän tiedoissa.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(ja %1 muussa tarrassa)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>kuvatiedostoa &quot;%1&quot; ei voitu lukea.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Yhden sen kansion paikalla on tiedosto.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Kotikansiota ei ole (HOME ei ole asetettu).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 tarvitsee latautuakseen noin %2 muistia; tietojen lataamiseen voidaan käyttää enintään %3 siitä muistista, jota tämä ohjelma saa käyttää.</translation>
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
