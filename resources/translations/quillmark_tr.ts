<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Etiket tasarımı ve yazdırma</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Her kaynaktan metinler, barkodlar, resimler ve veriler</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>etiketler, kartlar ve zarflar için</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Bu pencereyi başlangıçta göster</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Uyarılar, birleştirme ve ölçü birimi</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Sayfa </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Tabakanın renkleri ve aralıkları</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Cetveller</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Cetvel renkleri, yazı tipi ve görünüm</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Kenar boşlukları</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Kenar boşluğu rengi ve gösterimi</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Seçim</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Seçim çerçevesi ve dolgusu</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Yazdırma</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Yazıcı ve yazdırma seçenekleri</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Dil, araç çubuğu ve araç kutusu</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Bu sayfadaki değişiklikler yeni işlere ve geçerli işe uygulanır.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Bazı değişiklikler program yeniden başlatıldığında etkili olur.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Varsayılan</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Bu sayfanın varsayılan ayarlarını geri yükle</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Küçük simgeler</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Orta simgeler</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Büyük simgeler</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Çok büyük simgeler</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>En büyük simgeler</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Otomatik simge boyutu</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Ana araç çubuğu</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Kayan</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Araç kutusu</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Araç kutusu simgeleri</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>İkisi de</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Sayfa kenarı rengi</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Boş etiket rengi</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Anahat</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Gölge boyutu</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Tabaka çevresindeki boşluk</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Yatay cetvel arka planı</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Yatay cetvel çizgileri</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Dikey cetvel arka planı</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Dikey cetvel çizgileri</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Gösterilen cetveller</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Cetvellerde fareyi izle</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Kenar boşluğu rengi</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Kenar boşluklarının gösterimi</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Düz çizgi</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Kesik çizgi</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Noktalı çizgi</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Çizgi-nokta çizgisi</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Çizgi-nokta-nokta çizgisi</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Renk</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Kenarlık rengi</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Seçim dolgusunun opaklığı</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Çerçeve</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Sürüklerken öğe içeriğini taşı</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Başlangıçta son yazıcıyı kullan</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Tabaka düzeni değişince güncelle</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Başlangıç satırı</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Başlangıç sütunu</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Yazdırmadan sonra başlangıç konumunu sıfırla</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Yazdırma işi başına en fazla sayfa</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Sayfa boyunca çizgiler</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Kenar boşlukları boyunca işaretler</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Kısa işaretler</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Kesim işaretleri</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Silmeden önce sor</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Araç ipuçlarını göster</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Hiçbir zaman birleştirme</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Her zaman birleştir</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Birleştirmeden önce sor</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Etiket dosyası açılırken</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Yeni öğe için düzenleyiciyi aç</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Yardım </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Uygula</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Altı çizili</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Üstü çizili</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Barkodlar</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Metinler</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Grafikler</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Sayfa kutuları</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Metinler</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Barkod</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>Ya&amp;zdır...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Yazdır – </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Yazdırma ayarları</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Özellikler </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Tabaka düzeni...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>&amp;Etiket ekle</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Sayf&amp;a kutusu ekle</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Yardım konuları</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>&amp;Güncellemeleri denetle...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Destekle iletişim</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Web sitesi</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;Hakkında – </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Barkodlar</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Sayfa kutusu</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>S&amp;il</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>Yazı &amp;tipi...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Ön plan &amp;rengi...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Arka plan re&amp;ngi...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Ön&amp;e getir</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>&amp;Arkaya gönder</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>Etiket ö&amp;zellikleri...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Veri sihirbazı...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>Verileri y&amp;enile</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Yeni etiket</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>Etiketi &amp;sil</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Etiketi &amp;resim olarak kopyala</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>&amp;Barkod ekle</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>&amp;Metin ekle</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>&amp;Grafik ekle</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etiket</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Tüm sayfa</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>Sayfa &amp;genişliği</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Tümünü işaretle</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>Tümünün işaretini &amp;kaldır</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>İşaretleri te&amp;rs çevir</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Son dosyalar listesi temizlensin mi?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>&amp;Hizala</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Hizala</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Yatay</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Alt</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Dikey</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Aynı &amp;boyut</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Aynı boyut</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Her ikisi</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Döndür ve ortala</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>&amp;Sığdır</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Sığdır</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Sol kenara</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Sağ kenara</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Üst kenara</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Alt kenara</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Kayan</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Varsayılan</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>&amp;Etiketler</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Yakınlaştır</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>Y&amp;ardım</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>&amp;Seçenekler...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Tabaka düzeni...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Veri sihirbazı...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Etiketi &amp;resim olarak kopyala</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>&amp;Barkod ekle</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Ö&amp;zellikler...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Son dosyalar &amp;listesini temizle</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Etiket seç</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Öğe seç</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Yazdırılıyor...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Sığdırmak için yakınlaştır</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Kodla birlikte yazılır</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Otomatik eklenir</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>ITF-14 kodu 13 rakam gerektirir: denetim basamağı otomatik olarak eklenir.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Lütfen bir kullanıcı adı girin.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Lütfen bir etki alanı veya bilgisayar adı girin.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Yönetici kimlik bilgileri</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Bu işlem yönetici hakları gerektirir. Bu bilgisayarda yönetici haklarına sahip bir hesabın adını ve parolasını girin.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Etki alanı veya bilgisayar:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Kullanıcı adı:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Barkod</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Kodlama</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Sembol boyutu</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Basamak gruplama</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (kısa biçim)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Üst</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Üst kenara uzaklık</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Genişlik</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Yükseklik</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Fareyle seçilebilir</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Listelerde ve menülerde gösterilen ad</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Renkler</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Öğenin genişliği</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Öğenin yüksekliği</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Saat yönünde, derece cinsinden döndürme</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Koruma çubukları</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Kodlama</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Veri alanı ekle</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Sol kenara uzaklık</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Kısa UPC-E biçimini yazdır</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Denetim basamağı</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Sembolü hatalı okumaya karşı koruyan, çevresindeki çubuklar</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Degrade &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Düz renk</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Birinci renk</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>İkinci renk</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Rengin kırmızı bileşeni (0 - 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Rengin yeşil bileşeni (0 - 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Rengin mavi bileşeni (0 - 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Opaklık (0 saydam - 255 opak)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Birinci rengi ikinciye kopyala</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>İkinci rengi birinciye kopyala</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Kesim işareti rengi</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Renkler</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Birinci rengi seç</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>İkinci rengi seç</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Birinci rengin parlaklığı</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>İkinci rengin parlaklığı</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Ton</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Birinci rengin opaklığı</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>İkinci rengin opaklığı</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Degrade yönü</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Lütfen barkodun içeriğini girin.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Ek kod 2 veya 5 rakamdan oluşmalıdır.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>EAN-13 kodu en az 12 rakam gerektirir.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>EAN-8 kodu en az 7 rakam gerektirir.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>ITF-14 kodu çok kısa.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>UPC kodu en az 11 rakam gerektirir.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Kod çok uzun: en fazla 255 karakter olabilir.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Yalnızca rakamlara izin verilir – </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Codabar kodları yalnızca rakamları ve - $ : / . + karakterlerini içerir</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Codabar kodu A, B, C veya D ile başlamalı ve bitmelidir.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Lütfen kodlanacak metni girin.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Geçersiz barkod içeriği</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Veri kaynağı okunuyor...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Barkod ekle</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Metin ekle</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Grafik ekle</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Sayfa kutusu ekle</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Yazdırılacak ilk etiketi belirle</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Tabaka düzeni</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Etiket özellikleri</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Öğe özellikleri</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Öne getir</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Arkaya gönder</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Resimler (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Resimler|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Bu etiketin verileri kaynağından yeniden okunacak. Devam etmek istiyor musunuz?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Veri dosyasını seçin</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Resim seçin</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etiketler</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etiketler ve düzen</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Tabaka düzeni</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Birlikte aç – </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Birlikte yazdır – </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Yardım konuları</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Başlarken</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Tabaka düzeni</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Öğe ekle</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Öğe özellikleri</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Yakınlaştırma </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Tabaka düzeni</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Döndürme</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Veri sihirbazını başlat</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Kişiler okunamadı.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Adres defteri bileşeni başlatılamadı.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Adres veritabanı bulunamadı.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Veri kaynağına bağlanılamıyor.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Sorgu hiç kayıt döndürmedi.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Adres veritabanı okunamadı.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Sorgu çalıştırılamadı.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Tablo açılamadı.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Veri kaynağı açılamadı.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Hata iletisi şuydu:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Ayar anahtarı oluşturulamıyor veya açılamıyor – </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Silinemiyor – </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>anahtar </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Açılamıyor – </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>değer silmek için.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>değer </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Yazılamıyor – </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Değer şuydu: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Dosya türü öğeleri üçerli gelmelidir: eylem, metin ve komut satırı.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Dosya türü sınıfı yok.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Kimlik</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Ad</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Soyadı</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>İkinci ad</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Unvan</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Tam ad</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Takma ad</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Sonek</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Şirket</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Bölüm</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Doğum günü</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Sokak</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>İl veya bölge</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Posta kodu</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>İş unvanı</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>İş telefonu</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Ev telefonu</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Cep telefonu</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Web sayfası</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Yıl dönümü</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Ofis</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Yönetici</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Asistan</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Eş</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Etiket dosyaları (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Etiket dosyaları|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etiketler ve düzen (*.lpa)|*.lpa|Etiketler (*.lpe)|*.lpe|Tabaka düzeni (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etiketler ve düzen|*.lpa|Etiketler|*.lpe|Tabaka düzeni|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etiketler</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Dosya açılamıyor – </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Bazı öğeler gizli</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Konumlar kilitli</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Öğe seç</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Seçimi temizle</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Sayfa kutusu seç</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Etiket seç</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Taşı veya yeniden boyutlandır</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Sayfa kutusunu taşı veya yeniden boyutlandır</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Yazdırma iptal edildi.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Yazdırılan sayfa</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Tabaka</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Tüm sayfa</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Sayfa genişliği</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Sığdır</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Etiket özellikleri</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Dosya kaydedilemedi.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Etiketi sil</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>İş yazdırılamadı.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Hata numarası: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Yazdırma ayarları uygulanamadı.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Adsız</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Veri kaynaklarında bu adımı geri almak için çok fazla kayıt var: geri alma geçmişi burada yeniden başlıyor.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Etiket işi değişti. Değişiklikler kaydedilsin mi?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Etiket dosyasını aç</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Bu işin etiket grupları ve sayfa kutuları korunup dosyadakiler eklensin mi? "Hayır" bunları dosyadakilerle değiştirir.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Dosya açılamadı. Bir etiket dosyası değil veya hasarlı.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Etiket dosyasını kaydet</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Bu adda bir dosya zaten var. Değiştirilsin mi?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Etiketler </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Gruplar: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Bu veri kaynağı buradan güncellenemez. Etiket özellikleri açılsın mı?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Veri kaynağında kayıt yok.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Verileri yenile</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Veriler yenilenemedi.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Yine de yazdırılsın mı?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Etiketler önceki kayıtlarını korur.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Barkod ekle</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Metin ekle</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Grafik ekle</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Sayfa kutusu ekle</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Yeni öğe gizli. Gizli öğeleri göstermek için Görünüm menüsünü kullanın.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Ön plan rengi</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Veri sihirbazı</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Ölçü birimi</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Santimetre</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>İnç</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Kâğıt boyutu</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Etiket boyutu</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Etiket grubu sayısı</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Bu sayfadaki etiketler</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Geri</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>İ&amp;leri &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Excel çalışma kitapları (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Excel çalışma kitapları|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Excel 97-2003 çalışma kitapları|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Excel 97-2003 çalışma kitapları (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Access veritabanları (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Access veritabanları|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Access 97-2003 veritabanları (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Access 97-2003 veritabanları|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Metin dosyaları (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Metin dosyaları|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>dBase dosyaları (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>dBase dosyaları|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Lotus 1-2-3 WK4 dosyaları (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Lotus 1-2-3 WK4 dosyaları|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Lotus 1-2-3 WK3 dosyaları (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Lotus 1-2-3 WK3 dosyaları|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Lotus 1-2-3 WK1 dosyaları (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Lotus 1-2-3 WK1 dosyaları|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Lütfen seçeneklerden birini seçin.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Lütfen veritabanının adını girin.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Veriler yüklenemedi.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Lütfen bir sürücü seçin.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Lütfen bir dosya seçin.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Lütfen Excel dosyasının sürümünü seçin.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Lütfen Access dosyasının sürümünü seçin.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Lütfen dBase dosyasının sürümünü seçin.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Lütfen Lotus dosyasının sürümünü seçin.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Lütfen koşul için bir alan seçin.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Lütfen koşul için bir işleç seçin.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Filtre uygulanamadı.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Lütfen ilk satırın sütun adlarını içerip içermediğini seçin.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Lütfen 1 ile 65535 arasında bir bağlantı noktası numarası girin.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Sorgu çalıştırılamadı:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Lütfen en az bir kayıt seçin.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Veri bağlantısı kurulamadı.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Lütfen ayırıcı karakteri girin.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Lütfen ayırıcıyı seçin.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Lütfen sunucunun adını girin.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Lütfen sıralama alanını seçin.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Lütfen artan veya azalan sırayı seçin.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Kayıtlar sıralanamadı.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Lütfen bir tablo veya görünüm seçin.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Lütfen bir sayfa veya adlandırılmış aralık seçin.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Tablo açılamadı.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Sayfa veya aralık açılamadı.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Lütfen bir tablo veya sorgu seçin.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Veri sihirbazı</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Bilinmeyen hata.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Veri sihirbazı başlatılamadı:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Adım listesi okunamadı; kurulum hasarlı olabilir.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Sihirbazı kapatın ve kurulumu onarın.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(boş)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(hata kodu)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(kullanıcı tanımlı)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(nesne)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(nesne)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(ikili veri)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(değişken)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(dizi)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Veritabanı sunucusu</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Bir sunucudaki MySQL, Oracle veya SQL Server veritabanları</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Adres defteri</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Bir e-posta programından veya adres defterinden kişiler</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Ne tür veriler kullanmak istiyorsunuz?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>MySQL veya MariaDB veritabanı</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Oracle veritabanı</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Microsoft SQL Server veritabanı</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Veriler hangi veritabanı sunucusunda?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Adres defteri</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Sistem adres defterindeki kişiler</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Outlook kişileri</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Mailvane posta listesi</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Kişiler hangi adres defterinde?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Excel çalışma kitabı</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Access veritabanı</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Metin dosyası</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Ayrılmış değerler içeren metin dosyası (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>dBase tablosu</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Lotus 1-2-3 elektronik tablosu</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Veriler ne tür bir dosyada?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Veritabanının adını girin:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Veritabanı</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Her iki sürüm de aynı MySQL ve MariaDB sürücüsüyle bağlanır. Veri bağlantısında saklanacak olanı seçin:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>MySQL ODBC sürücüsü 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>MySQL ODBC sürücüsü 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Sunucuya hangi sürücü bağlanıyor?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Dosyayı Gözat ile seçin:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>Göz&amp;at...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Dosya nerede?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Dosyanın sürümünü seçin:</translation>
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
        <translation>Dosya hangi sürümle oluşturuldu?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Yalnızca bu koşulları karşılayan kayıtları yazdır:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Alan</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Koşul</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>eşittir</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>içerir</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>büyüktür</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>küçüktür</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>eşit değildir</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>İlk satır sütunların adlarını içeriyor mu?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>İlk satır sütun adlarını içerir</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>İlk satır veri içerir</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Sütun adları</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Posta listesinin parolasını girin:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Veri kaynağının parolası varsa girin:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Sunucunun bağlantı noktası numarasını girin:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Kayıtları seçen sorguyu (SQL) girin:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Sorgu</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Yazdırılacak kayıtları seçin:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Kayıtlar</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>(Excel çalışma kitabı)</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>(Access veritabanı)</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>(metin dosyası)</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>(dBase dosyası)</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>(Lotus 1-2-3 dosyası)</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>(MySQL veritabanı)</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>(Oracle veritabanı)</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>(SQL Server veritabanı)</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>(adres defteri)</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>(Mailvane listesi)</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>(Outlook kişileri)</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Veri bağlantısı hazır.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Bir kayıt bulundu</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Bulunan kayıt sayısı: |1</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Sihirbazı kapatmak için Tamam'a tıklayın.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Artık etiketin metinlerine ve barkodlarına veri alanları ekleyebilirsiniz.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Veri kaynağını daha sonra değiştirmek için etiket özelliklerini kullanın.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Etiketler her kayıt için yazdırılır.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Kayıtların yalnızca bir kısmını yazdırmak için kayıt filtresini kullanın.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Veri sihirbazı tamamlandı.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Değerleri hangi karakter ayırıyor?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Sekme</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Noktalı virgül</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Virgül</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Diğer:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Ayırıcı</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Sunucunun adını veya adresini girin:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Kayıtları sırala:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Kayıtları bu alana göre sırala</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Sıralama ölçütü</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Artan</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Azalan</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Sıralama</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Tabloyu seçin:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Sayfayı seçin:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Veri</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Bir tablo mu okumak, yoksa bir sorgu mu çalıştırmak istiyorsunuz?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Bir sayfa mı okumak, yoksa bir sorgu mu çalıştırmak istiyorsunuz?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Sayfa oku</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Tablo oku</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Sorgu çalıştır (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tablo veya sorgu</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Veri kaynağı için kullanıcı adını ve parolayı girin:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Kullanıcı adı:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Parola</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Kullanıcı adı ve parola</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Veri sihirbazının adım tablosu bilinmeyen bir adım adlandırıyor.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Tablo listesi okunamadı.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 kayıt</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 kayıt</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Etiketin kayıtları yeni verilerle değiştirilecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Tarama</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Şekil</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Boyutlandırma</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Oranları koruyarak yakınlaştır</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Uzat</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Resmin kutusunu nasıl doldurduğu</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Düşük kalite</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Yüksek kalite</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Çift doğrusal</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Çift kübik</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>En yakın komşu</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Yüksek kaliteli çift doğrusal</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Yüksek kaliteli çift kübik</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Resmin nasıl ölçeklendiği</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Kenarlık</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Tarama</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Yatay çizgiler</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Dikey çizgiler</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>İleri çapraz</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Geri çapraz</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Kafes</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Çapraz kafes</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>Yüzde 5</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>Yüzde 10</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>Yüzde 20</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>Yüzde 25</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>Yüzde 30</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>Yüzde 40</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>Yüzde 50</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>Yüzde 60</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>Yüzde 70</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>Yüzde 75</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>Yüzde 80</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>Yüzde 90</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Açık aşağı çapraz</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Açık yukarı çapraz</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Koyu aşağı çapraz</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Koyu yukarı çapraz</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Geniş aşağı çapraz</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Geniş yukarı çapraz</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Açık dikey</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Açık yatay</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Dar dikey</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Dar yatay</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Koyu dikey</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Koyu yatay</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Kesik aşağı çapraz</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Kesik yukarı çapraz</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Kesik yatay</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Kesik dikey</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Küçük konfeti</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Büyük konfeti</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zikzak</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Çapraz tuğla</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Yatay tuğla</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Dokuma</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Ekose</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Çim</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Noktalı ızgara</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Noktalı elmas</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Kiremit</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Çardak</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Küre</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Küçük ızgara</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Küçük dama tahtası</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Büyük dama tahtası</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Anahatlı elmas</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Dolu elmas</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Yuvarlak köşeli dikdörtgen</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>Köşe yuvarla&amp;ma</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Bitiş</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Kesikler</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Kesik uçları</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Düz</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Yuvarlak</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Üçgen</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Kare bağlantı</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Yuvarlak bağlantı</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Elmas bağlantı</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Ok</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Düz</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Kesik</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Nokta</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Kesik nokta</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Kesik nokta nokta</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Düz</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Yuvarlak</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Üçgen</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Lütfen bir tarama deseni seçin.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Lütfen her listede bir çizgi stili seçin.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Değişiklikler uygulanamadı.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Kayıtlar</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Kopya</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Veritabanı</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>İlk satır sütun adlarını içerir</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Açarken, yazdırırken ve dışa aktarırken verileri yenile</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Kopyaları harmanla</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>Göz&amp;at...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tablolar...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Sıralama</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Boşluk</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Sekme</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Yazdırılacak kayıt kalmadı: filtreyi karşılayan kayıt yok ya da bunların hiçbiri işaretli değil.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Etiket bir veri kaynağına bağlı. Bağlantı kaldırılsın mı?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Kayıt filtresinde bir hata var. Lütfen düzeltin.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Veri kaynağından hiç kayıt yüklenmedi.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Excel çalışma kitabı</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Access veritabanı</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Metin dosyası</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>dBase veya FoxPro tablosu</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Lotus 1-2-3 çalışma sayfası</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>MySQL sunucusu</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Oracle sunucusu</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Outlook kişileri</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Mailvane listesi</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Bu etiketin veri kaynağı yok.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Bir kaynak türü seçin veya veri sihirbazını kullanın.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Veri kaynağıyla her etiket bir kaydın değerlerini yazdırır.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Yazdırılacak kayıtlar: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Sayfalar...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Sayfa</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Tablolar...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Ayırıcı</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tablolar...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Bu kaynak ayar gerektirmez.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Sekme</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Sayfa...</translation>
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
        <translation>Tüm öğeler gösteriliyor</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Konumlar kilitli değil</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Dosyadan resim yükle</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Resim tara</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Resmi kaldır</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Filtrede bir hata var</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Kâğıt boyutu</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Bu tür veri kaynağı bu sistemde okunamaz.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 inç)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter small (8,5 x 11 inç)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 inç)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 inç)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 inç)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 inç)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 inç)</translation>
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
        <translation>Folio (8,5 x 13 inç)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 inç</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 inç</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 inç)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Zarf #9 (3,875 x 8,875 inç)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Zarf #10 (4,125 x 9,5 inç)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Zarf #11 (4,5 x 10,375 inç)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Zarf #12 (4,75 x 11 inç)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Zarf #14 (5 x 11,5 inç)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>C boyutu tabaka (17 x 22 inç)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>D boyutu tabaka (22 x 34 inç)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>E boyutu tabaka (34 x 44 inç)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Zarf DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Zarf C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Zarf C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Zarf C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Zarf C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Zarf C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Zarf B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Zarf B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Zarf B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Zarf Italy (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Zarf Monarch (3,875 x 7,5 inç)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Zarf 6 3/4 (3,625 x 6,5 inç)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>ABD standart sürekli form (14,875 x 11 inç)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Alman standart sürekli form (8,5 x 12 inç)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Alman Legal sürekli form (8,5 x 13 inç)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Kullanıcı tanımlı boyut</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Tabakadaki etiketler</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Satırlar</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Sürekli form</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Yuvarlak köşeli dikdörtgen</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Düzen gösterilemiyor: lütfen boyutları denetleyin.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Tabaka düzeninin önizlemesi</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Kenar boşlukları ve aralıklar</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Sol kenar boşluğu</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Sağ kenar boşluğu</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Üst kenar boşluğu</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Alt kenar boşluğu</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Yatay aralık</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Dikey aralık</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tolerans</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Kâğıdın sol kenarı ile ilk sütun arasındaki boşluk</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Kâğıdın sağ kenarı ile son sütun arasındaki boşluk</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Kâğıdın üst kenarı ile ilk satır arasındaki boşluk</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Kâğıdın alt kenarı ile son satır arasındaki boşluk</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>İki sütun arasındaki boşluk</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>İki satır arasındaki boşluk</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Bir etiketin kenarlarını ne kadar aşabileceği (0 - 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Resim yalnızca ekranda, etiketlerin arkasında gösterilir; yazdırılmaz.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Saydamlık</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Düzen bilgileri</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Düzen değiştiğinde</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Öğeleri olduğu gibi bırak</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Öğeleri etiketlerle birlikte ölçeklendir</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Yazı tipi boyutlarını da ölçeklendir</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Sayfa kutularını da ölçeklendir</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Kâğıdın genişliği</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Kâğıdın yüksekliği</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Tabaka düzeni uygulanamadı.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Kâğıda hiçbir etiket sığmıyor.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>İlk sayfa</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>İlk</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Önceki sayfa</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Sonraki sayfa</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Son sayfa</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Son</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Tabaka</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Sayfalar</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Altı çizili</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Üstü çizili</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Yatay hizalama</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Dikey hizalama</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Orta</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Orta</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Satırları kaydır</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Renk</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Kutunun gösterildiği sayfalar</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Tüm sayfalar</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Tek sayfalar</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Çift sayfalar</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Yalnızca ilk sayfa</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Yalnızca son sayfa</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>İlk sayfaya yazdırma</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Son sayfaya yazdırma</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Kutunun etiketlerin önüne mi arkasına mı yazdırılacağı</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Etiketlerin üstünde</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Etiketlerin altında</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Lütfen kutunun gösterileceği sayfaları seçin.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Lütfen yatay hizalamayı seçin.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Lütfen dikey hizalamayı seçin.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, Kalın</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, İtalik</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, Üstü çizili</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, Altı çizili</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Sayfa kutusu</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Bir arama sürüyor. Durdurulsun mu?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Lütfen aranacak metni girin.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Yönlendirme</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Anahat</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Dolu harfli anahat</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Yalnızca anahat, içi boş harfler</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Düz metin</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Metnin derece cinsinden dönüşü</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Daire üzerinde metin</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Başlangıç açısı</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Ters</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Dairenin kullanılan kısmı</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Anahat</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Metin</translation>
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
        <translation>Açıklama</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Tabaka düzeni</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Resim yüklenemedi.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Veriler, bu programın okuyabileceği biçimde bir resim değil.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Grafikler</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Kutuyu yazdır</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Yazdırma yeri</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Etiket motoru başlatılamıyor. Lütfen programı yeniden yükleyin.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Hata düzeltme düzeyi</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Hata düzeltme</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Bir daha sorma</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Adet, tabakanın tamamını dolduracak şekilde ayarlansın mı?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>POSTNET kodu 5, 9 veya 11 rakamdan oluşur.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Barkod ve metin</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Yalnızca barkod</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Tam ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>PLANET kodu 11 veya 13 rakamdan oluşur.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 yalnızca rakamları ve eksi işaretini içerir.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Adet alanı</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Adet</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>Ala&amp;nlar...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Lütfen adet alanını veya "(yok)" seçeneğini seçin.</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Her kayıt için yazdırılacak etiket sayısı hangi alanda?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Daha az</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Yazdırma sırası</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Sütun sütun</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Satır satır</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Metni sığdırma</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Sığdırmak için küçült</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Veriler okunamadı.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Pano</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Panoya kopyalanan veriler</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Elektronik tablo, veritabanı veya metin dosyası ya da pano</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Hizalama</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Sol üst</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Orta üst</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Sağ üst</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Sol orta</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Orta</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Sağ orta</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Sol alt</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Orta alt</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Sağ alt</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Resmin kutusundaki yeri</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Lütfen resmin nasıl boyutlandırılacağını seçin.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Lütfen resmin hizalamasını seçin.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Bir &amp;barkodu resim olarak dışa aktar...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Lütfen listeden bir barkod seçin.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Dışa aktarmadan sonra klasörü aç</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Lütfen bir kalite seçin.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Etiketleri &amp;resim olarak dışa aktar...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>&amp;Dışa aktar</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Barkodu dışa aktar</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Etiketleri dışa aktar</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Dışa aktarılacak etiketleri seçin.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Dışa aktarma dosyası</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Dışa aktarılan kayıtların veritabanı oluşturulamadı.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Dışa aktarılan kayıtların tümü veritabanına yazılamadı.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Bu iletiyi bir daha gösterme</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>Ve</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Veya</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Uygulama tanımlayıcılarının kombinasyonunu denetle</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Barkod motoru içeriği reddetti</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Küçük resim galerisinden bir resim seç</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Küçük resim galerisi</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Barkod</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Alan</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Sayaç</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Başvuru</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Veri alanı ekle</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Sayaç ekle</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Başvuru ekle</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Metni yazdırılacağı gibi göster</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Bu etiketin veri kaynağı yok. Veri sihirbazı başlatılsın mı?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Sayaç</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Ondalık (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>36 tabanı, büyük harf (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>36 tabanı, küçük harf (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Harfler, büyük (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Harfler, küçük (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Onaltılık (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Başvuru</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Adım</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Basamak</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Yazdırmadan sonra saymaya devam et</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Alan</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Veri alanı</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Sayaç</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Başvuru</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Alanı düzenle</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Sayacı düzenle</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Başvuruyu düzenle</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Eklerken bu pencereyi göster</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Lütfen bir başvuru seçin.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Lütfen bir alan seçin.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Adım 0 olmamalıdır.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Basamak sayısı 1 ile 255 arasında olmalıdır.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Lütfen sayaç türünü seçin.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Ayarlar okunuyor...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Yazıcı ayarları yükleniyor...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Seçenekler yükleniyor...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Araç çubukları yükleniyor...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Yazı tipi listesi okunuyor...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Yeni iş oluşturuluyor...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Arayüz dili uygulanıyor...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Bu barkod hakkında</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Bu barkod hakkında daha fazla bilgi</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: dünya genelinde perakende ürünlerde kullanılan 13 haneli ürün numarası. 12 rakam girin; denetim basamağı eklenir.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: küçük ambalajlar için kısa ürün numarası. 7 rakam girin; denetim basamağı eklenir.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: GS1 verisini işaretleyen FNC1 başlangıcıyla Code 128.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: 14 haneli sevkiyat ambalajı kodu. Denetim basamağı otomatik eklenirken 13 rakam, kodla birlikte yazılırken 14 rakamın tümünü girin.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: Kuzey Amerika'nın 12 haneli ürün kodu; UPC-E kısa biçimidir. 11 rakam girin; denetim basamağı eklenir.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: rakamlar, büyük harfler ve birkaç sembol ya da Tam ASCII ile her ASCII karakteri; sanayide yaygın olarak kullanılır.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: yalnızca rakamlar, çiftler halinde.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: A ile D arasındaki başlangıç ve bitiş karakterleri arasında rakamlar ve birkaç sembol; kütüphanelerde ve kan bankalarında kullanılır.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: az yerde çok veri için kare biçimli iki boyutlu kod.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: telefonlarla okunan iki boyutlu kod; metin, adres ve bağlantı içerir.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: ABD'nin ZIP kodları için eski posta kodu.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: yalnızca rakamlar; eski bir endüstriyel kod.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: Code 39'un daha yoğun bir sürümü.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: rakamlar ve eksi işareti; telekomünikasyon ekipmanında kullanılır.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: posta takibi için ABD posta kodu.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: tüm ASCII karakterleri sıkışık bir kodda.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: ürün numarası için (01) gibi GS1 uygulama tanımlayıcılarıyla Code 128.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>İçerik geçerli.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Yalnızca rakamlar, büyük harfler, boşluk ve - . $ / + % karakterlerine izin verilir; diğer karakterler için Tam ASCII'yi işaretleyin.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Barkod olduğu gibi korunsun mu?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Geçerli</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Yanlış uzunluk</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>İzin verilmeyen karakter</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Başlangıç veya bitiş karakteri eksik</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Reddedildi</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>İçerik yok</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Bilinmeyen barkod türü</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Yanlış ek kod</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Alan</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Kâğıt türü</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Klasörlere göz at</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Bir düzeni adının bir bölümüyle arayın, örneğin 3 x 8 veya 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>&amp;Sayfaları dışa aktar...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Sayfaları dışa aktar</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Dışa aktarılacak sayfaları seçin.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Tüm sayfalar</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Geçerli sayfa</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>&amp;Sayfalar:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Bir sayfa numarası veya bir aralık girin, örneğin 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Lütfen dışa aktarılacak sayfaları seçin.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Sayfa aralığı geçerli değil.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Biçim</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>K&amp;alite</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Lütfen bir dosya biçimi seçin.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Dışa aktarılıyor</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Yeni etiketler</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Yeni bir etiket işi başlat</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Bir tabaka düzeni seç</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Son dosyalar</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Örnekler</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Örnek dosyalar</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Daha fazla örnek...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Dosya açma</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>&amp;Varsayılan şablon olarak kaydet</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Veri</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>Etiket boyutu |1 olacak. Devam etmek istiyor musunuz?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Geçerli dönüşe ekle</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Dönüşü ayarla</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Derece cinsinden açı</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>45° döndür</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>90° döndür</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>180° döndür</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>270° döndür</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Bir açıyla döndür...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Döndürme yok</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Yine de dışa aktarılsın mı?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Otomatik boyut</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>El ile</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Sola sabitli</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Ortaya sabitli</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Sağa sabitli</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Bu barkod, bir barkodun alamayacağı öğeler içeriyor (başvurular veya etiketin veri kaynağında olmayan veri alanları). Bunlar burada gösterilmez ve bir değişiklikten sonra Tamam veya Uygula bunları kaldırır.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Lütfen 0'dan büyük bir genişlik ve yükseklik girin.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Bu işin veri bağlantıları veritabanı sunucularına bağlanıyor veya işte saklanan sorguları çalıştırıyor:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>işte saklanan bir sorguyu çalıştırır</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Şimdi bağlanılsın mı? Hayır seçilirse iş, dosyasında saklanan kayıtları korur ve hiçbir yere bağlanmaz.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Yenileme iptal edildi.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Sayfa numarası</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Sayfa sayısı</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Sayfadaki ilk etiket</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Sayfadaki son etiket</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Etiket sayısı</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Dosya yolu</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Dosya adı</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Düzen markası</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Düzen bilgileri</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Düzen adı</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Tarih ve saat</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Bilgisayar adı</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Sütun</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Etiket numarası</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Etiket grubu adı</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Mod 10 denetim basamağı</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Filtre yok</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Tek koşul</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>İki koşul</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Okunabilir metnin yazı tipi</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Örnek</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Kod gerekenden uzun: fazla rakamlar atılacak.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Kod çok uzun</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Küçük harfler</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Küçük harfler büyük harf olarak yazdırılacak.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Lütfen 0'dan büyük bir etiket genişliği ve yüksekliği girin.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Güncellemeleri yalnızca yönetici haklarına sahip bir kullanıcı yükleyebilir.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: kimlik kartlarında ve sevkiyat etiketlerinde olduğu gibi büyük miktarda veri için yığılmış iki boyutlu kod.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>Etiket grubunu &amp;kopyala</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Etiket grubunu ya&amp;pıştır</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Tekrarlar</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Yeniden başla</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>En büyük değer</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>hiçbir zaman</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>her etiket grubunda</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: sınır yok)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Lütfen sayacın ne zaman yeniden başlayacağını seçin.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Tekrar sayısı 0 olmamalıdır.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>En büyük değer ile adım aynı işarete sahip olmalıdır.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>İşaretler dikkate alınmadan, en büyük değer en az adım kadar olmalıdır.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>En büyük değer başlangıç değerinin ötesinde olmalıdır.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Metin kodlaması</translation>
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
        <translation>Bu bilgisayarın güvenilir oturumuyla oturum aç</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>PDF dosyası yazıldı: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Belge kümesi eksik. Bu dosyalar yazdırma durmadan önce yazıldı:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Yatay ortala</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Dikey ortala</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Her iki yönde ortala</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Geri al: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Yinele: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Sayfa |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Etiketler |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Gruplar: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Yakınlaştırma |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Veriler yenilenemedi (|1 başarısız / toplam |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Seçili öğeler kesilsin mi (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Seçili öğeler silinsin mi (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Seçili öğe kesilsin mi "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Seçili öğe silinsin mi "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Seçili öğe kesilsin mi?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Seçili öğe silinsin mi?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Şu etiket silinsin mi "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (kayıtlara bağlı)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Adet – |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Yazdırılan sayfa |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Tabaka |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Kopya |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Etiket boyutu: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Yazdır – |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Geçerli sayfa (Sayfa |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Özellikler |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>veritabanı |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>tabloyu okur |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Yazdırma (|1)</translation>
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
        <translation>Yapıştırılacak bir şey yok: önce öğeleri veya sayfa kutularını kesin ya da kopyalayın.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Hiçbir şey yapıştırılmadı: öğelerin gireceği etikete tıklayın, sonra yapıştırın.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Oklar</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>İşaretler</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Çerçeveler</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Ofis</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Yiyecek</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Ulaşım</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Tarayıcı veya kamera bulunamadı.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Kaynak seç</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Tarayıcılar ve kameralar:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Taranıyor...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Resim alınamadı:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Tarayıcılar ve kameralar aranıyor...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Resim saklanamadı.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Aygıt bu işlemi desteklemiyor.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Tarama iptal edildi.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Aygıt meşgul.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Aygıt bir ayarı reddetti.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Aygıtta başka veri yok.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Belge besleyicide sıkışma var.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Belge besleyici boş.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Tarayıcının kapağı açık.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Aygıt okunamadı veya aygıta yazılamadı.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Yeterli bellek yok.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Aygıta erişim reddedildi.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Aygıt |1 hatasını bildirdi.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Aygıt, önceden bildirmediği bir çerçeve gönderdi.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Aygıt, bu programın alamayacağı türde bir çerçeve gönderdi.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Aygıt örnek başına |1 bit gönderdi.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Resim çok büyük ya da boyutu yok.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Aygıtın satır uzunluğu genişliğine ve derinliğine uymuyor.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Aygıt, çerçeveleri bu programın alamayacağı bir sırayla gönderdi.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Aygıtın renk çerçeveleri birbirini tutmuyor.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Resim çok büyük.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Aygıt resim göndermedi.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Aygıt üç rengin hepsini göndermedi.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Yardım sayfası açılamadı. Bu dosyayı bir web tarayıcısında açın:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Bu kurulum sistemin paket yöneticisi tarafından yönetiliyor. Güncellemeler paket yöneticisinden gelir.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Bu kurulum için bir güncelleme adresi ayarlanmamış. Güncellemeler kurulumla birlikte gelir (paket yöneticisi ya da yeni bir derleme).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Ayarlar kaydedilemedi. Ayarlarda yapılan değişiklikler program kapanana kadar geçerlidir.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Hasarlı bir ayar dosyası bir kenara ayrıldı; tüm ayarlar varsayılan değerlerine döndü. Hasarlı dosya şu adla saklandı:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Disk dolu.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Disk salt okunur.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Klasör yok.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Oraya yazma izniniz yok.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Dosyanın adını bir klasör taşıyor.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Dosyanın adını dosya olmayan bir şey (bir kanal ya da bir aygıt) taşıyor.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>İçeriği bütünüyle geri yazılamıyor.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Neden bilinmiyor.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Kopya sayısı en fazla altı basamaklı olabilir (en çok 999.999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Bu öğeler verileriyle birleştirilemedi:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>grup &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>alan &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>etiket %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>kayıt %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>alan, grubun verilerinde yok.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(ve %1 etikette daha)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>&quot;%1&quot; resim dosyası okunamadı.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Klasörlerinden birinin yerinde bir dosya var.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Ev klasörü yok (HOME ayarlanmamış).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 yüklenmek için yaklaşık %2 bellek gerektiriyor; verileri yüklemek için bu programın kullanabileceği belleğin en çok %3 kadarı kullanılabilir.</translation>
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
