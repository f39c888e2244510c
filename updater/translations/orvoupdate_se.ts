<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Automatisk uppdatering</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Detaljer</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Installera</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>Ladda &amp;ned</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Aktuell komponent:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Total nedladdning:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Uppdateringen pågår.
Klicka på ”Avsluta” igen för att stänga uppdateringsprogrammet.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Uppdateringen pågår.
Klicka på ”Avsluta” igen för att stänga uppdateringsprogrammet.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Överför fil...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Hjälpfilen hittades inte.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 körs fortfarande.
Programmet måste stängas innan uppdateringen kan fortsätta.

Stänga |1 och uppdatera det?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Det går inte att stänga |1.

Stäng programmet manuellt och klicka på ”Installera” igen.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Uppdateringen har installerats.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Efter den här uppdateringen måste |1 startas om manuellt.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Uppdateringen slutfördes inte korrekt.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Försök igen och kontakta teknisk support om problemen kvarstår.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Internetanslutningen är inte längre tillgänglig.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Uppdateringen är inte klar.
Slutföra uppdateringen?

- Välj ”Nej” för att stänga uppdateringsprogrammet.
- Välj ”Ja” </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>och ”Ladda ned” för att slutföra åtgärden.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>och ”Installera” för att slutföra åtgärden.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Söker efter värd</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Värden hittades</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Kopplar från...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Frånkopplad</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Fel: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Kommunikationsfel vid nedladdning av komponenten ”|1”.

 - Klicka på ”Försök igen” för att ladda ned komponenten på nytt;
 - Klicka på ”Avbryt” för att avbryta uppdateringen.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>En ny uppdatering för |! finns tillgänglig.
Ladda ned uppdateringen?

Ingen personlig information skickas
under uppdateringen.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Fel vid nedladdning av filen |1.
Försök igen senare eller kontakta teknisk support.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Det gick inte att skriva filen...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Kontrollerar...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Kontrollen misslyckades</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Det går inte att uppdatera:
Vissa nedladdade filer används av andra program.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Kontrollen lyckades</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Det går inte att uppdatera:
Vissa filer i den här uppdateringen används av andra program.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Återställningspunkten kunde inte skapas.
Den här uppdateringen kan inte återkallas.

Fortsätta med uppdateringen?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Påbörjar uppackning och kopiering av filer </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Uppdaterar</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Uppdaterad</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Uppdateringen av |1 lyckades.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Uppdateringen misslyckades.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Förfluten tid: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Återstår: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Hastighet: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Användaren har inte administratörsbehörighet.
Den automatiska uppdateringen kan inte utföras.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Återställer...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> körs redan.
Vänta tills åtgärden är klar.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Internetanslutningen är inställd på OFFLINE.
Ställa in anslutningen på ONLINE och försöka igen?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Laddar ned uppdateringsinformation...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Nedladdningen av uppdateringsinformationen misslyckades.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Uppdateringsinformationen är skadad.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Ingen ny uppdatering finns.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Felaktig uppdateringsinformation.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Alla komponenter är uppdaterade.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Det går inte att utföra uppdateringen.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Följande komponenter kan uppdateras:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Nedladdningen är klar.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Klicka på ”Installera” för att uppdatera |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Den föregående åtgärden avbröts på grund av problem.

Försöka igen?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Skapar återställningspunkt:
Vänta...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Fel när en återställningspunkt skulle skapas.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Det går inte att utföra uppdateringen.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Det går inte att återställa konfigurationen.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> element klara att återställas.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Ett element klart att återställas.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Det går inte att återställa |1 medan programmet körs.

Stäng |1 och försök igen.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Det går inte att utföra återställningen:
Vissa filer i den här återställningspunkten saknas.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Det går inte att utföra återställningen:
Vissa källfiler i den här återställningspunkten används av andra program.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Det går inte att utföra återställningen:
Vissa målfiler i den här återställningspunkten används av andra program.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Återställd</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Konfigurationen har återställts till </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>sparad den </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> kl. </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Fel vid återställning.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Återställningen misslyckades.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Utföra återställningen?

Varning: Välj ”Ja” bara om den aktuella konfigurationen inte fungerar som den ska.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>Åter&amp;ställ</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Användaren har inte den administratörsbehörighet som krävs för att utföra återställningen.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Uppdateringen kräver administratörsbehörighet.

Starta uppdateringen igen med administratörsbehörighet.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Den här installationen hanteras av systemets pakethanterare.
Uppdateringar kommer via pakethanteraren.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Ingen uppdateringsadress är angiven för den här installationen.
Uppdateringar kommer med installationen (pakethanteraren eller ett nytt bygge).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Uppdateringsadressen godtas inte:
|1
Endast https-adresser används.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Uppdateringsprogrammet kan inte använda sin körningsmapp:
|1</translation>
    </message>
</context>
</TS>
