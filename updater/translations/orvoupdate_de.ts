<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Automatisches Update</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>He&amp;runterladen</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Aktuelle Komponente:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Gesamter Download:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Das Update läuft.
Klicken Sie erneut auf „Beenden“, um das Update-Programm zu schließen.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Das Update läuft.
Klicken Sie erneut auf „Beenden“, um das Update-Programm zu schließen.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Datei wird übertragen...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Hilfedatei nicht gefunden.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 läuft noch.
Für das Update muss das Programm geschlossen werden.

|1 schließen und aktualisieren?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>|1 kann nicht geschlossen werden.

Schließen Sie das Programm von Hand und klicken Sie erneut auf „Installieren“.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Das Update wurde erfolgreich installiert.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Nach diesem Update muss |1 von Hand neu gestartet werden.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Das Update wurde nicht erfolgreich abgeschlossen.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Versuchen Sie es erneut und wenden Sie sich an den technischen Support, wenn die Probleme bleiben.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Die Internetverbindung ist nicht mehr verfügbar.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Das Update ist nicht abgeschlossen.
Update abschließen?

- Wählen Sie „Nein“, um das Update-Programm zu schließen.
- Wählen Sie „Ja“ </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>und „Herunterladen“, um den Vorgang abzuschließen.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>und „Installieren“, um den Vorgang abzuschließen.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Host wird gesucht</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Host gefunden</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Verbindung wird getrennt...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Kommunikationsfehler beim Herunterladen der Komponente „|1“.

 - Klicken Sie auf „Wiederholen“, um die Komponente erneut herunterzuladen;
 - Klicken Sie auf „Abbrechen“, um das Update abzubrechen.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Ein neues Update für |! ist verfügbar.
Update herunterladen?

Es werden keine persönlichen Daten
während des Updates gesendet.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Fehler beim Herunterladen der Datei |1.
Versuchen Sie es später erneut oder wenden Sie sich an den technischen Support.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Schreiben der Datei fehlgeschlagen...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Prüfen...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Update nicht möglich:
Einige heruntergeladene Dateien werden von anderen Anwendungen verwendet.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Prüfung erfolgreich</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Update nicht möglich:
Einige Dateien dieses Updates werden von anderen Anwendungen verwendet.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Der Wiederherstellungspunkt konnte nicht erstellt werden.
Dieses Update kann dann nicht rückgängig gemacht werden.

Mit dem Update fortfahren?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Dateien werden entpackt und kopiert </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Update von |1 erfolgreich.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Das Update ist fehlgeschlagen.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Verstrichen: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Verbleibend: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Geschwindigkeit: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Der Benutzer hat keine Administratorrechte.
Das automatische Update ist nicht möglich.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> läuft bereits.
Warten Sie, bis der Vorgang abgeschlossen ist.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Die Internetverbindung ist auf OFFLINE gestellt.
Internetverbindung auf ONLINE stellen und erneut versuchen?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Update-Informationen werden heruntergeladen...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Die Update-Informationen konnten nicht heruntergeladen werden.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Die Update-Informationen sind beschädigt.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Kein neues Update verfügbar.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Fehlerhafte Update-Informationen.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Alle Komponenten sind auf dem neuesten Stand.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Das Update kann nicht ausgeführt werden.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Die folgenden Komponenten können aktualisiert werden:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Klicken Sie auf „Installieren“, um |1 zu aktualisieren</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Der vorige Vorgang wurde wegen Problemen abgebrochen.

Wiederholen?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Wiederherstellungspunkt wird erstellt:
Bitte warten...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Fehler beim Erstellen eines Wiederherstellungspunkts.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Das Update kann nicht ausgeführt werden.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Die Konfiguration kann nicht wiederhergestellt werden.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> Elemente bereit zur Wiederherstellung.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Ein Element bereit zur Wiederherstellung.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>|1 kann nicht wiederhergestellt werden, während die Anwendung läuft.

Schließen Sie |1 und versuchen Sie es erneut.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Die Wiederherstellung ist nicht möglich:
Einige Dateien dieses Wiederherstellungspunkts fehlen.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Die Wiederherstellung ist nicht möglich:
Einige Quelldateien dieses Wiederherstellungspunkts werden von anderen Anwendungen verwendet.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Die Wiederherstellung ist nicht möglich:
Einige Zieldateien dieses Wiederherstellungspunkts werden von anderen Anwendungen verwendet.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Die Konfiguration wurde wiederhergestellt auf </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>gespeichert am </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> um </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Fehler beim Wiederherstellen.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Die Wiederherstellung ist fehlgeschlagen.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Wiederherstellung ausführen?

Warnung: Wählen Sie „Ja“ nur, wenn die aktuelle Konfiguration nicht richtig funktioniert.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Der Benutzer hat nicht die nötigen Administratorrechte für die Wiederherstellung.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Das Update erfordert Administratorrechte.

Starten Sie das Update mit Administratorrechten neu.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Diese Installation wird von der Paketverwaltung des Systems verwaltet.
Updates kommen über die Paketverwaltung.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Für diese Installation ist keine Update-Adresse eingerichtet.
Updates kommen mit der Installation (Paketverwaltung oder neuer Build).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Die Update-Adresse wird nicht angenommen:
|1
Es werden nur https-Adressen verwendet.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Das Aktualisierungsprogramm kann seinen Laufzeitordner nicht verwenden:
|1</translation>
    </message>
</context>
</TS>
