<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Versjon </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Automatisk oppdatering</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Detaljer</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>&amp;Last ned</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Gjeldende komponent:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Samlet nedlasting:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Oppdateringen pågår.
Klikk «Avslutt» igjen for å lukke oppdateringsprogrammet.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Oppdateringen pågår.
Klikk «Avslutt» igjen for å lukke oppdateringsprogrammet.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Overfører fil...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Fant ikke hjelpefilen.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 kjører fortsatt.
Programmet må lukkes før oppdateringen kan fortsette.

Lukke |1 og oppdatere det?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Kan ikke lukke |1.

Lukk programmet manuelt og klikk «Installer» igjen.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Oppdateringen er installert.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Etter denne oppdateringen må |1 startes på nytt manuelt.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Oppdateringen ble ikke fullført.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Prøv igjen, og kontakt teknisk støtte hvis problemene vedvarer.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Internett-tilkoblingen er ikke lenger tilgjengelig.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Oppdateringen er ikke fullført.
Fullføre oppdateringen?

- Velg «Nei» for å lukke oppdateringsprogrammet.
- Velg «Ja» </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>og «Last ned» for å fullføre operasjonen.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>og «Installer» for å fullføre operasjonen.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Søker etter vert</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Vert funnet</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Kobler til...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Kobler fra...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Frakoblet</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Feil: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Kommunikasjonsfeil under nedlasting av komponenten «|1».

 - Klikk «Prøv igjen» for å laste ned komponenten på nytt;
 - Klikk «Avbryt» for å avbryte oppdateringen.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>En ny oppdatering for |! er tilgjengelig.
Laste ned oppdateringen?

Ingen personopplysninger sendes
under oppdateringen.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Feil under nedlasting av filen |1.
Prøv igjen senere, eller kontakt teknisk støtte.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Kunne ikke skrive filen...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Kontrollerer...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Kontrollen mislyktes</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Kan ikke oppdatere:
Noen nedlastede filer brukes av andre programmer.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Kontrollen er fullført</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Kan ikke oppdatere:
Noen filer i denne oppdateringen brukes av andre programmer.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Gjenopprettingspunktet kunne ikke opprettes.
Denne oppdateringen kan ikke rulles tilbake.

Fortsette med oppdateringen?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Starter utpakking og kopiering av filer </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Oppdaterer</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Oppdatert</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Oppdateringen av |1 er fullført.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Oppdateringen mislyktes.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Medgått: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Gjenstår: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Hastighet: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Brukeren har ikke administratorrettigheter.
Den automatiske oppdateringen kan ikke utføres.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Gjenoppretter...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> kjører allerede.
Vent til operasjonen er ferdig.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Internett-tilkoblingen er satt til FRAKOBLET.
Sette tilkoblingen til TILKOBLET og prøve igjen?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Laster ned oppdateringsinformasjon...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Nedlastingen av oppdateringsinformasjonen mislyktes.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Oppdateringsinformasjonen er skadet.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Ingen ny oppdatering er tilgjengelig.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Feil i oppdateringsinformasjonen.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Alle komponenter er oppdatert.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Kan ikke utføre oppdateringen.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Disse komponentene kan oppdateres:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Nedlastingen er fullført.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Klikk «Installer» for å oppdatere |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Den forrige operasjonen ble avbrutt på grunn av problemer.

Prøve igjen?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Oppretter gjenopprettingspunkt:
Vent litt...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Feil under oppretting av et gjenopprettingspunkt.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Kan ikke utføre oppdateringen.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Kan ikke gjenopprette konfigurasjonen.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elementer klare til gjenoppretting.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Ett element klart til gjenoppretting.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Kan ikke gjenopprette |1 mens programmet kjører.

Lukk |1 og prøv igjen.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Kan ikke utføre gjenopprettingen:
Noen filer i dette gjenopprettingspunktet mangler.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Kan ikke utføre gjenopprettingen:
Noen kildefiler i dette gjenopprettingspunktet brukes av andre programmer.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Kan ikke utføre gjenopprettingen:
Noen målfiler i dette gjenopprettingspunktet brukes av andre programmer.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Gjenopprettet</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Konfigurasjonen er gjenopprettet til </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>lagret </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> kl. </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Feil under gjenoppretting.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Gjenopprettingen mislyktes.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Utføre gjenoppretting?

Advarsel: Velg «Ja» bare hvis den gjeldende konfigurasjonen ikke fungerer som den skal.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Gjenopprett</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Brukeren har ikke de nødvendige administratorrettighetene for å utføre gjenopprettingen.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Oppdateringen krever administratorrettigheter.

Start oppdateringen på nytt med administratorrettigheter.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Denne installasjonen styres av systemets pakkebehandler.
Oppdateringer kommer via pakkebehandleren.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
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
        <translation>Prøv igjen</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Det er ikke angitt noen oppdateringsadresse for denne installasjonen.
Oppdateringer kommer med installasjonen (pakkebehandleren eller et nytt bygg).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Oppdateringsadressen godtas ikke:
|1
Bare https-adresser brukes.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Oppdateringsprogrammet kan ikke bruke kjøremappen sin:
|1</translation>
    </message>
</context>
</TS>
