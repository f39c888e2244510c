<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Sürüm </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Otomatik güncelleme</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Ayrıntılar</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Kur</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>İ&amp;ndir</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Geçerli bileşen:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Toplam indirme:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Güncelleme işlemi sürüyor.
Otomatik güncelleme programını kapatmak için "Çıkış" düğmesine yeniden tıklayın.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Güncelleme işlemi sürüyor.
Otomatik güncelleme programını kapatmak için "Çıkış" düğmesine yeniden tıklayın.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Dosyalar aktarılıyor...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Yardım dosyası bulunamadı.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 hâlâ çalışıyor.
Güncellemeye devam etmek için programın kapatılması gerekiyor.

|1 kapatılıp güncellensin mi?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>|1 kapatılamıyor.

Programı el ile kapatın ve "Kur" düğmesine yeniden tıklayın.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Güncelleme başarıyla kuruldu.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Bu güncellemeden sonra |1 el ile yeniden başlatılmalıdır.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Güncelleme işlemi başarıyla tamamlanmadı.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Yeniden deneyin ve sorunlar sürerse teknik destekle iletişime geçin.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>İnternet bağlantısı artık kullanılamıyor.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Güncelleme işlemi tamamlanmadı.
Güncelleme tamamlansın mı?

- Güncelleme programını kapatmak için "Hayır"ı seçin.
- İşlemi tamamlamak için "Evet"i seçin </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>ve "İndir" düğmesine tıklayın.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>ve "Kur" düğmesine tıklayın.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Sunucu aranıyor</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Sunucu bulundu</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Bağlanılıyor...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Bağlantı kesiliyor...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Hata: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>"|1" bileşeni indirilirken iletişim hatası.

 - Bileşeni yeniden indirmek için "Yeniden Dene"ye tıklayın;
 - Güncelleme işlemini durdurmak için "İptal"e tıklayın.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>|! için yeni bir güncelleme var.
Güncelleme indirilsin mi?

Güncelleme sırasında hiçbir kişisel
bilgi gönderilmez.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>|1 dosyası indirilirken hata oluştu.
Daha sonra yeniden deneyin veya teknik destekle iletişime geçin.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Dosya yazılamadı...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Doğrulanıyor...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Doğrulama başarısız</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Güncelleme yapılamıyor:
İndirilen bazı dosyalar başka uygulamalar tarafından kullanılıyor.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Doğrulama başarılı</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Güncelleme yapılamıyor:
Bu güncellemeye ait bazı dosyalar başka uygulamalar tarafından kullanılıyor.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Geri yükleme noktası oluşturulamadı.
Bu güncellemenin geri alınması mümkün olmayacak.

Güncellemeye devam edilsin mi?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Dosyaların açılması ve kopyalanması başladı, saat </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Güncelleniyor</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Güncellendi</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>|1 güncellemesi başarılı.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Güncelleme işlemi başarısız oldu.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Geçen süre: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Kalan süre: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Hız: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Kullanıcının yönetici hakları yok.
Otomatik güncelleme yapılamıyor.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Geri yükleniyor...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> zaten çalışıyor.
İşlemin bitmesini bekleyin.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>İnternet bağlantısı ÇEVRİMDIŞI olarak ayarlı.
ÇEVRİMİÇİ yapılıp yeniden denensin mi?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Güncelleme bilgileri indiriliyor...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Güncelleme bilgileri indirilemedi.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Güncelleme bilgileri bozuk.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Yeni güncelleme yok.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Hatalı güncelleme bilgileri.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Tüm bileşenler güncel.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Güncelleme yapılamıyor.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Şu bileşenler güncellenebilir:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>İndirme tamamlandı.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>|1 programını güncellemek için "Kur" düğmesine tıklayın</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Önceki işlem sorunlar nedeniyle iptal edildi.

Yeniden denensin mi?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Geri yükleme noktası oluşturuluyor:
Bekleyin...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Geri yükleme noktası oluşturulurken hata oluştu.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Güncelleme yapılamıyor.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Yapılandırma geri yüklenemiyor.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> öğe geri yüklenmeye hazır.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Bir öğe geri yüklenmeye hazır.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Uygulama çalışırken |1 geri yüklenemez.

|1 programını kapatıp yeniden deneyin.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Geri yükleme işlemi yapılamıyor:
Bu geri yükleme noktasına ait bazı dosyalar eksik.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Geri yükleme işlemi yapılamıyor:
Bu geri yükleme noktasının bazı kaynak dosyaları başka uygulamalar tarafından kullanılıyor.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Geri yükleme işlemi yapılamıyor:
Bu geri yükleme noktasının bazı hedef dosyaları başka uygulamalar tarafından kullanılıyor.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Geri yüklendi</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Yapılandırma şu noktaya geri yüklendi – </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>kayıt tarihi </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> – saat </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Geri yükleme sırasında hata oluştu.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Geri yükleme başarısız oldu.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Geri yükleme yapılsın mı?

Uyarı: Yalnızca geçerli yapılandırma düzgün çalışmıyorsa "Evet"i seçin.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Geri yükle</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Kullanıcının geri yükleme işlemi için gereken yönetici hakları yok.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Güncelleme, yönetici hakları gerektirir.

Güncellemeyi yönetici haklarıyla yeniden başlatın.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Bu kurulum sistemin paket yöneticisi tarafından yönetiliyor.
Güncellemeler paket yöneticisinden gelir.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Bu kurulum için bir güncelleme adresi ayarlanmamış.
Güncellemeler kurulumla birlikte gelir (paket yöneticisi ya da yeni bir derleme).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Güncelleme adresi kabul edilmiyor:
|1
Yalnızca https adresleri kullanılır.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Güncelleme programı çalışma klasörünü kullanamıyor:
|1</translation>
    </message>
</context>
</TS>
