<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Wersja </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Aktualizacja automatyczna</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Szczegóły</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Instaluj</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>Po&amp;bierz</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Bieżący składnik:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Całe pobieranie:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Trwa aktualizacja.
Kliknij ponownie „Zakończ”, aby zamknąć narzędzie aktualizacji automatycznej.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Trwa aktualizacja.
Kliknij ponownie „Zakończ”, aby zamknąć narzędzie aktualizacji automatycznej.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Przesyłanie plików...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Nie znaleziono pliku pomocy.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>Program |1 nadal działa.
Aby kontynuować aktualizację, należy go zamknąć.

Czy zamknąć |1 i zaktualizować?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Nie można zamknąć programu |1.

Zamknij program ręcznie i ponownie kliknij „Instaluj”.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Aktualizacja została zainstalowana.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Po tej aktualizacji program |1 trzeba uruchomić ponownie ręcznie.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Aktualizacja nie zakończyła się powodzeniem.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Spróbuj ponownie, a jeśli problem nie ustąpi, skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Połączenie z internetem nie jest już dostępne.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Aktualizacja nie została ukończona.
Czy ukończyć aktualizację?

- Wybierz „Nie”, aby zamknąć narzędzie aktualizacji.
- Wybierz „Tak” </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>i „Pobierz”, aby ukończyć operację.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>i „Instaluj”, aby ukończyć operację.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Wyszukiwanie hosta</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Znaleziono hosta</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Błąd: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Błąd komunikacji podczas pobierania składnika „|1”.

 - Kliknij „Ponów”, aby ponownie pobrać składnik;
 - Kliknij „Anuluj”, aby przerwać aktualizację.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Dostępna jest nowa aktualizacja programu |!.
Czy pobrać aktualizację?

Podczas aktualizacji nie są wysyłane
żadne dane osobowe.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Błąd podczas pobierania pliku |1.
Spróbuj ponownie później lub skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Zapis pliku nie powiódł się...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Weryfikacja...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Weryfikacja nieudana</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Nie można zaktualizować:
niektóre pobrane pliki są używane przez inne aplikacje.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Weryfikacja udana</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Nie można zaktualizować:
niektóre pliki tej aktualizacji są używane przez inne aplikacje.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Nie udało się utworzyć punktu przywracania.
Wycofanie tej aktualizacji nie będzie możliwe.

Czy kontynuować aktualizację?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Rozpoczęto rozpakowywanie i kopiowanie plików o </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Aktualizowanie</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Zaktualizowano</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Aktualizacja programu |1 powiodła się.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Aktualizacja nie powiodła się.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Upłynęło: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Pozostało: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Szybkość: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Użytkownik nie ma uprawnień administratora.
Nie można wykonać aktualizacji automatycznej.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Przywracanie...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> już działa.
Zaczekaj na zakończenie operacji.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Połączenie z internetem jest w trybie OFFLINE.
Czy przełączyć na tryb ONLINE i spróbować ponownie?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Pobieranie informacji o aktualizacji...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Nie udało się pobrać informacji o aktualizacji.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Informacje o aktualizacji są uszkodzone.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Brak nowych aktualizacji.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Nieprawidłowe informacje o aktualizacji.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Wszystkie składniki są aktualne.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Nie można wykonać aktualizacji.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Można zaktualizować następujące składniki:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Pobieranie zakończone.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Kliknij „Instaluj”, aby zaktualizować |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Poprzednia operacja została anulowana z powodu problemów.

Czy ponowić?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Tworzenie punktu przywracania:
czekaj...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Błąd podczas tworzenia punktu przywracania.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Nie można wykonać aktualizacji.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Nie można przywrócić konfiguracji.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elementów gotowych do przywrócenia.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Jeden element gotowy do przywrócenia.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Nie można przywrócić programu |1, gdy aplikacja działa.

Zamknij |1 i spróbuj ponownie.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Nie można wykonać przywracania:
brakuje niektórych plików tego punktu przywracania.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Nie można wykonać przywracania:
niektóre pliki źródłowe tego punktu przywracania są używane przez inne aplikacje.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Nie można wykonać przywracania:
niektóre pliki docelowe tego punktu przywracania są używane przez inne aplikacje.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Przywrócono</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Konfiguracja została przywrócona do punktu </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>zapisanego </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> o </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Błąd podczas przywracania.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Przywracanie nie powiodło się.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Czy wykonać przywracanie?

Uwaga: wybierz „Tak” tylko wtedy, gdy bieżąca konfiguracja nie działa poprawnie.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Przywracanie</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Użytkownik nie ma uprawnień administratora wymaganych do wykonania przywracania.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Aktualizacja wymaga uprawnień administratora.

Uruchom aktualizację ponownie z uprawnieniami administratora.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Ta instalacja jest zarządzana przez systemowego menedżera pakietów.
Aktualizacje pochodzą z menedżera pakietów.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Dla tej instalacji nie skonfigurowano adresu aktualizacji.
Aktualizacje przychodzą razem z instalacją (menedżer pakietów lub nowa kompilacja).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Adres aktualizacji nie został zaakceptowany:
|1
Używane są tylko adresy https.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Program aktualizacji nie może użyć swojego folderu roboczego:
|1</translation>
    </message>
</context>
</TS>
