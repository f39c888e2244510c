<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Versiunea </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Actualizare automată</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Detalii</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>I&amp;nstalare</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>De&amp;scărcare</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Componenta curentă:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Descărcare totală:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Actualizarea este în curs.
Faceți din nou clic pe „Ieșire” pentru a închide utilitarul de actualizare automată.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Actualizarea este în curs.
Faceți din nou clic pe „Ieșire” pentru a închide utilitarul de actualizare automată.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Se transferă fișierele...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Fișierul de ajutor nu a fost găsit.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 încă rulează.
Pentru a continua actualizarea, programul trebuie închis.

Închideți |1 și actualizați?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>|1 nu poate fi închis.

Închideți manual programul și faceți din nou clic pe „Instalare”.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Actualizarea a fost instalată cu succes.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>După această actualizare, |1 trebuie repornit manual.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Procesul de actualizare nu s-a încheiat cu succes.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Încercați din nou și contactați asistența tehnică dacă problemele persistă.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Conexiunea la internet nu mai este disponibilă.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Actualizarea nu este completă.
Finalizați actualizarea?

- Alegeți „Nu” pentru a închide utilitarul de actualizare.
- Alegeți „Da” </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>și „Descărcare” pentru a finaliza operațiunea.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>și „Instalare” pentru a finaliza operațiunea.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Se caută gazda</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Gazda a fost găsită</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Se conectează...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Conectat</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Se deconectează...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Deconectat</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Eroare: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Eroare de comunicare la descărcarea componentei „|1”.

 - Faceți clic pe „Reîncercare” pentru a descărca din nou componenta;
 - Faceți clic pe „Anulare” pentru a întrerupe actualizarea.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Este disponibilă o actualizare nouă pentru |!.
Descărcați actualizarea?

Nicio informație personală nu va fi trimisă
în timpul actualizării.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Eroare la descărcarea fișierului |1.
Încercați din nou mai târziu sau contactați asistența tehnică.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Scrierea fișierului a eșuat...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Verificare...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Verificare eșuată</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Actualizarea nu este posibilă:
unele fișiere descărcate sunt folosite de alte aplicații.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Verificare reușită</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Actualizarea nu este posibilă:
unele fișiere ale acestei actualizări sunt folosite de alte aplicații.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Crearea punctului de restaurare a eșuat.
Anularea acestei actualizări nu va fi disponibilă.

Continuați actualizarea?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Începe dezarhivarea și copierea fișierelor la </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Se actualizează</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Actualizat</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Actualizarea |1 a reușit.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Actualizarea a eșuat.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Timp scurs: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Timp rămas: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Viteză: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Utilizatorul nu are drepturi de administrator.
Actualizarea automată nu poate fi efectuată.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Restaurare...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> rulează deja.
Așteptați terminarea operațiunii.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Conexiunea la internet este setată OFFLINE.
O setați ONLINE și încercați din nou?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Se descarcă informațiile despre actualizare...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Descărcarea informațiilor despre actualizare a eșuat.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Informațiile despre actualizare sunt deteriorate.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Nu există nicio actualizare nouă.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Informații despre actualizare incorecte.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Toate componentele sunt la zi.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Actualizarea nu poate fi efectuată.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Următoarele componente pot fi actualizate:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Descărcare finalizată.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Faceți clic pe „Instalare” pentru a actualiza |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Operațiunea anterioară a fost anulată din cauza unor probleme.

Reîncercați?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Se creează punctul de restaurare:
așteptați...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Eroare la crearea unui punct de restaurare.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Actualizarea nu poate fi efectuată.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Gata</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Configurația nu poate fi restaurată.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elemente pregătite pentru restaurare.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Un element pregătit pentru restaurare.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>|1 nu poate fi restaurat cât timp aplicația rulează.

Închideți |1 și încercați din nou.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Restaurarea nu poate fi efectuată:
lipsesc unele fișiere ale acestui punct de restaurare.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Restaurarea nu poate fi efectuată:
unele fișiere sursă ale acestui punct de restaurare sunt folosite de alte aplicații.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Restaurarea nu poate fi efectuată:
unele fișiere de destinație ale acestui punct de restaurare sunt folosite de alte aplicații.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Restaurat</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Configurația a fost restaurată la punctul </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>salvat pe </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> la ora </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Eroare la restaurare.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Restaurarea a eșuat.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Executați restaurarea?

Atenție: alegeți „Da” doar dacă configurația curentă nu funcționează corect.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Restaurare</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Restaurare</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Utilizatorul nu are drepturile de administrator necesare pentru restaurare.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Actualizarea necesită drepturi de administrator.

Porniți din nou actualizarea cu drepturi de administrator.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Această instalare este gestionată de managerul de pachete al sistemului.
Actualizările vin de la managerul de pachete.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Reîncercare</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Pentru această instalare nu este configurată nicio adresă de actualizare.
Actualizările vin odată cu instalarea (managerul de pachete sau o nouă compilare).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Adresa de actualizare nu este acceptată:
|1
Se folosesc numai adrese https.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Programul de actualizare nu își poate folosi dosarul de execuție:
|1</translation>
    </message>
</context>
</TS>
