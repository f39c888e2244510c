<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Versione </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Dettagli</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Installa</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>&amp;Scarica</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Componente corrente:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Download complessivo:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>L'aggiornamento è in corso.
Fare di nuovo clic su «Esci» per chiudere l'utilità di aggiornamento.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>L'aggiornamento è in corso.
Fare di nuovo clic su «Esci» per chiudere l'utilità di aggiornamento.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Trasferimento del file...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>File della guida non trovato.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 è ancora in esecuzione.
Per procedere con l'aggiornamento occorre chiudere il programma.

Chiudere |1 e aggiornarlo?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Impossibile chiudere |1.

Chiudere manualmente il programma e fare di nuovo clic su «Installa».</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Aggiornamento installato correttamente.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Questo aggiornamento richiede il riavvio manuale di |1.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Il processo di aggiornamento non è stato completato correttamente.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Riprovare e contattare l'assistenza tecnica se i problemi persistono.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Connessione Internet non più disponibile.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>L'aggiornamento non è completo.
Completare l'aggiornamento?

- Scegliere «No» per chiudere l'utilità di aggiornamento.
- Scegliere «Sì» </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>e «Scarica» per completare l'operazione.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>e «Installa» per completare l'operazione.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Ricerca dell'host</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Host trovato</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Disconnessione in corso...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Errore: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Errore di comunicazione durante il download del componente «|1».

 - Fare clic su «Riprova» per scaricare di nuovo il componente;
 - Fare clic su «Annulla» per interrompere l'aggiornamento.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>È disponibile un nuovo aggiornamento per |!.
Scaricare l'aggiornamento?

Nessuna informazione personale verrà inviata
durante l'aggiornamento.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Errore durante il download del file |1.
Riprovare più tardi o contattare l'assistenza tecnica.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Scrittura del file non riuscita...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Verifica...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Verifica non riuscita</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Impossibile aggiornare:
Alcuni file scaricati sono in uso da parte di altre applicazioni.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Verifica riuscita</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Impossibile aggiornare:
Alcuni file di questo aggiornamento sono in uso da parte di altre applicazioni.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Creazione del punto di ripristino non riuscita.
Non sarà possibile annullare questo aggiornamento.

Continuare con l'aggiornamento?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Avvio della decompressione e della copia dei file </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Aggiornamento in corso</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Aggiornamento di |1 riuscito.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Aggiornamento non riuscito.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Trascorso: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Rimanente: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Velocità: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>L'utente non ha privilegi di amministratore.
Impossibile eseguire l'aggiornamento automatico.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Ripristino...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> è già in esecuzione.
Attendere il termine dell'operazione.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>La connessione Internet è impostata su NON IN LINEA.
Impostarla su IN LINEA e riprovare?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Download delle informazioni di aggiornamento...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Download delle informazioni di aggiornamento non riuscito.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Informazioni di aggiornamento danneggiate.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Nessun nuovo aggiornamento disponibile.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Informazioni di aggiornamento non corrette.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Tutti i componenti sono aggiornati.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Impossibile eseguire l'aggiornamento.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>I seguenti componenti possono essere aggiornati:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Download completato.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Fare clic su «Installa» per aggiornare |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>L'operazione precedente è stata annullata a causa di problemi.

Riprovare?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Creazione del punto di ripristino:
Attendere...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Errore durante la creazione di un punto di ripristino.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Impossibile eseguire l'aggiornamento.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Impossibile ripristinare la configurazione.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elementi pronti per il ripristino.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Un elemento pronto per il ripristino.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Impossibile ripristinare |1 mentre l'applicazione è in esecuzione.

Chiudere |1 e riprovare.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Impossibile eseguire il ripristino:
Mancano alcuni file di questo punto di ripristino.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Impossibile eseguire il ripristino:
Alcuni file di origine di questo punto di ripristino sono in uso da parte di altre applicazioni.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Impossibile eseguire il ripristino:
Alcuni file di destinazione di questo punto di ripristino sono in uso da parte di altre applicazioni.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Ripristinato</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>La configurazione è stata ripristinata a </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>salvata il </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> alle </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Errore durante il ripristino.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Ripristino non riuscito.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Eseguire il ripristino?

Attenzione: scegliere «Sì» solo se la configurazione attuale non funziona correttamente.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>L'utente non ha i privilegi di amministratore necessari per eseguire il ripristino.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>L'aggiornamento richiede privilegi di amministratore.

Avviare di nuovo l'aggiornamento con privilegi di amministratore.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Questa installazione è gestita dal gestore di pacchetti del sistema.
Gli aggiornamenti arrivano dal gestore di pacchetti.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Per questa installazione non è configurato alcun indirizzo di aggiornamento.
Gli aggiornamenti arrivano con l'installazione (il gestore di pacchetti o una nuova build).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>L'indirizzo di aggiornamento non è accettato:
|1
Si usano solo indirizzi https.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Il programma di aggiornamento non può usare la sua cartella di esecuzione:
|1</translation>
    </message>
</context>
</TS>
