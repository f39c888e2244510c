<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Automatisk opdatering</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Detaljer</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>Do&amp;wnload</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Aktuel komponent:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Samlet download:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Opdateringen er i gang.
Klik på "Afslut" igen for at lukke opdateringsprogrammet.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Opdateringen er i gang.
Klik på "Afslut" igen for at lukke opdateringsprogrammet.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Overfører fil...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Hjælpefilen blev ikke fundet.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 kører stadig.
Programmet skal lukkes, før opdateringen kan fortsætte.

Luk |1, og opdater det?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>|1 kan ikke lukkes.

Luk programmet manuelt, og klik på "Installer" igen.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Opdateringen er installeret.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Efter denne opdatering skal |1 genstartes manuelt.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Opdateringen blev ikke fuldført korrekt.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Prøv igen, og kontakt teknisk support, hvis problemerne fortsætter.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Internetforbindelsen er ikke længere tilgængelig.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Opdateringen er ikke fuldført.
Fuldfør opdateringen?

- Vælg "Nej" for at lukke opdateringsprogrammet.
- Vælg "Ja" </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>og "Download" for at fuldføre handlingen.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>og "Installer" for at fuldføre handlingen.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Søger efter vært</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Vært fundet</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Opretter forbindelse...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Afbryder forbindelsen...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Fejl: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Kommunikationsfejl under download af komponenten "|1".

 - Klik på "Prøv igen" for at downloade komponenten igen;
 - Klik på "Annuller" for at afbryde opdateringen.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Der findes en ny opdatering til |!.
Download opdateringen?

Der sendes ingen personlige oplysninger
under opdateringen.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Fejl under download af filen |1.
Prøv igen senere, eller kontakt teknisk support.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Filen kunne ikke skrives...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Kontrollerer...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Kontrol mislykkedes</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Kan ikke opdatere:
Nogle downloadede filer bruges af andre programmer.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Kontrol gennemført</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Kan ikke opdatere:
Nogle filer i denne opdatering bruges af andre programmer.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Gendannelsespunktet kunne ikke oprettes.
Denne opdatering kan ikke rulles tilbage.

Fortsæt med opdateringen?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Starter udpakning og kopiering af filer </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Opdaterer</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Opdateret</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Opdatering af |1 gennemført.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Opdateringen mislykkedes.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Forløbet: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Resterende: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Hastighed: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Brugeren har ikke administratorrettigheder.
Den automatiske opdatering kan ikke udføres.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Gendanner...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> kører allerede.
Vent, til handlingen er færdig.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Internetforbindelsen er sat til OFFLINE.
Sæt internetforbindelsen til ONLINE, og prøv igen?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Downloader opdateringsoplysninger...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Opdateringsoplysningerne kunne ikke downloades.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Opdateringsoplysningerne er beskadigede.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Der findes ingen ny opdatering.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Forkerte opdateringsoplysninger.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Alle komponenter er opdaterede.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Opdateringen kan ikke udføres.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Følgende komponenter kan opdateres:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Download fuldført.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Klik på "Installer" for at opdatere |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Den forrige handling blev annulleret på grund af problemer.

Prøv igen?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Opretter gendannelsespunkt:
Vent...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Fejl under oprettelse af et gendannelsespunkt.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Opdateringen kan ikke udføres.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Konfigurationen kan ikke gendannes.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elementer klar til gendannelse.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Ét element klar til gendannelse.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>|1 kan ikke gendannes, mens programmet kører.

Luk |1, og prøv igen.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Gendannelsen kan ikke udføres:
Nogle filer i dette gendannelsespunkt mangler.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Gendannelsen kan ikke udføres:
Nogle kildefiler i dette gendannelsespunkt bruges af andre programmer.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Gendannelsen kan ikke udføres:
Nogle destinationsfiler i dette gendannelsespunkt bruges af andre programmer.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Gendannet</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Konfigurationen er gendannet til </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>gemt den </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> kl. </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Fejl under gendannelse.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Gendannelsen mislykkedes.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Udfør gendannelse?

Advarsel: Vælg kun "Ja", hvis den aktuelle konfiguration ikke fungerer korrekt.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Gendan</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Brugeren har ikke de nødvendige administratorrettigheder til at udføre gendannelsen.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Opdateringen kræver administratorrettigheder.

Start opdateringen igen med administratorrettigheder.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Denne installation styres af systemets pakkehåndtering.
Opdateringer kommer via pakkehåndteringen.</translation>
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
        <translation>Annuller</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Der er ikke angivet nogen opdateringsadresse for denne installation.
Opdateringer kommer med installationen (pakkehåndteringen eller et nyt build).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Opdateringsadressen accepteres ikke:
|1
Kun https-adresser bruges.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Opdateringsprogrammet kan ikke bruge sin kørselsmappe:
|1</translation>
    </message>
</context>
</TS>
