<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Versie </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Automatische update</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Installeren</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>Do&amp;wnloaden</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Huidig onderdeel:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Totale download:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>De update is bezig.
Klik nogmaals op 'Afsluiten' om het updateprogramma te sluiten.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>De update is bezig.
Klik nogmaals op 'Afsluiten' om het updateprogramma te sluiten.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Bestand wordt overgebracht...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Helpbestand niet gevonden.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 is nog actief.
Voor de update moet het programma worden gesloten.

|1 sluiten en bijwerken?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Kan |1 niet sluiten.

Sluit het programma handmatig en klik opnieuw op 'Installeren'.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>De update is geïnstalleerd.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Na deze update moet |1 handmatig opnieuw worden gestart.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Het updateproces is niet goed voltooid.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Probeer het opnieuw en neem contact op met de technische ondersteuning als de problemen blijven.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>De internetverbinding is niet meer beschikbaar.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>De update is niet voltooid.
De update voltooien?

- Kies 'Nee' om het updateprogramma te sluiten.
- Kies 'Ja' </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>en 'Downloaden' om de bewerking te voltooien.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>en 'Installeren' om de bewerking te voltooien.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Host zoeken</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Host gevonden</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Verbinding maken...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Verbinding verbreken...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Verbroken</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Fout: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Communicatiefout bij het downloaden van het onderdeel '|1'.

 - Klik op 'Opnieuw proberen' om het onderdeel opnieuw te downloaden;
 - Klik op 'Annuleren' om de update af te breken.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Er is een nieuwe update voor |! beschikbaar.
De update downloaden?

Er worden geen persoonlijke gegevens verzonden
tijdens het updateproces.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Fout bij het downloaden van bestand |1.
Probeer het later opnieuw of neem contact op met de technische ondersteuning.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Schrijven van het bestand mislukt...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Controleren...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Controle mislukt</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Kan niet bijwerken:
Sommige gedownloade bestanden worden door andere toepassingen gebruikt.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Controle geslaagd</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Kan niet bijwerken:
Sommige bestanden van deze update worden door andere toepassingen gebruikt.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Het herstelpunt kan niet worden gemaakt.
Deze update kan dan niet worden teruggedraaid.

Doorgaan met de update?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Uitpakken en kopiëren van bestanden starten </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Bezig met bijwerken</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Update van |1 geslaagd.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>De update is mislukt.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Verstreken: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Resterend: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Snelheid: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>De gebruiker heeft geen beheerdersrechten.
De automatische update kan niet worden uitgevoerd.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Herstellen...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> is al actief.
Wacht tot de bewerking is voltooid.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>De internetverbinding staat op OFFLINE.
De internetverbinding op ONLINE zetten en het opnieuw proberen?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Update-informatie downloaden...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Het downloaden van de update-informatie is mislukt.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>De update-informatie is beschadigd.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Geen nieuwe update beschikbaar.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Onjuiste update-informatie.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Alle onderdelen zijn bijgewerkt.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Kan de update niet uitvoeren.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>De volgende onderdelen kunnen worden bijgewerkt:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Download voltooid.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Klik op 'Installeren' om |1 bij te werken</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>De vorige bewerking is door problemen geannuleerd.

Opnieuw proberen?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Herstelpunt maken:
Even geduld...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Fout bij het maken van een herstelpunt.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Kan de update niet uitvoeren.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Kan de configuratie niet herstellen.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elementen klaar om te herstellen.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Eén element klaar om te herstellen.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Kan |1 niet herstellen terwijl de toepassing actief is.

Sluit |1 en probeer het opnieuw.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Kan het herstel niet uitvoeren:
Sommige bestanden van dit herstelpunt ontbreken.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Kan het herstel niet uitvoeren:
Sommige bronbestanden van dit herstelpunt worden door andere toepassingen gebruikt.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Kan het herstel niet uitvoeren:
Sommige doelbestanden van dit herstelpunt worden door andere toepassingen gebruikt.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Hersteld</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>De configuratie is hersteld naar </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>opgeslagen op </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> om </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Fout bij het herstellen.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Het herstel is mislukt.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Herstel uitvoeren?

Waarschuwing: kies alleen 'Ja' als de huidige configuratie niet goed werkt.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>Herst&amp;ellen</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>De gebruiker heeft niet de benodigde beheerdersrechten om het herstel uit te voeren.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Voor de update zijn beheerdersrechten nodig.

Start de update opnieuw met beheerdersrechten.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Deze installatie wordt beheerd door het pakketbeheer van het systeem.
Updates komen via het pakketbeheer.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Voor deze installatie is geen updateadres ingesteld.
Updates komen met de installatie (pakketbeheer of een nieuwe build).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Het updateadres wordt niet geaccepteerd:
|1
Alleen https-adressen worden gebruikt.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Het updateprogramma kan zijn runtimemap niet gebruiken:
|1</translation>
    </message>
</context>
</TS>
