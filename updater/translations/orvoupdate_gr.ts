<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Έκδοση </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Αυτόματη ενημέρωση</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Λεπτομέρειες</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Εγκατάσταση</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>Λή&amp;ψη</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Τρέχουσα λειτουργική μονάδα:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Συνολική λήψη:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Η ενημέρωση βρίσκεται σε εξέλιξη.
Πατήστε ξανά «Έξοδος» για να κλείσετε το βοηθητικό πρόγραμμα αυτόματης ενημέρωσης.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Η ενημέρωση βρίσκεται σε εξέλιξη.
Πατήστε ξανά «Έξοδος» για να κλείσετε το βοηθητικό πρόγραμμα αυτόματης ενημέρωσης.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Μεταφορά αρχείων...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Δεν βρέθηκε το αρχείο βοήθειας.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>Το |1 εκτελείται ακόμα.
Για να συνεχιστεί η ενημέρωση, το πρόγραμμα πρέπει να κλείσει.

Να κλείσει το |1 και να ενημερωθεί;</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Δεν είναι δυνατό το κλείσιμο του |1.

Κλείστε το πρόγραμμα χειροκίνητα και πατήστε ξανά «Εγκατάσταση».</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Η ενημέρωση εγκαταστάθηκε με επιτυχία.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Μετά από αυτή την ενημέρωση το |1 πρέπει να επανεκκινηθεί χειροκίνητα.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Η διαδικασία ενημέρωσης δεν ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Δοκιμάστε ξανά και επικοινωνήστε με την τεχνική υποστήριξη αν το πρόβλημα παραμένει.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Η σύνδεση στο διαδίκτυο δεν είναι πλέον διαθέσιμη.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Η ενημέρωση δεν έχει ολοκληρωθεί.
Να ολοκληρωθεί η ενημέρωση;

- Επιλέξτε «Όχι» για να κλείσει το βοηθητικό πρόγραμμα ενημέρωσης.
- Επιλέξτε «Ναι» </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>και «Λήψη» για να ολοκληρωθεί η διαδικασία.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>και «Εγκατάσταση» για να ολοκληρωθεί η διαδικασία.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Αναζήτηση κεντρικού υπολογιστή</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Ο κεντρικός υπολογιστής βρέθηκε</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Συνδέθηκε</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Αποσύνδεση...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Αποσυνδέθηκε</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Σφάλμα: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Σφάλμα επικοινωνίας κατά τη λήψη της λειτουργικής μονάδας «|1».

 - Πατήστε «Επανάληψη» για να γίνει ξανά λήψη της μονάδας·
 - Πατήστε «Άκυρο» για να διακοπεί η ενημέρωση.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Υπάρχει νέα ενημέρωση για το |!.
Να γίνει λήψη της ενημέρωσης;

Καμία προσωπική πληροφορία δεν αποστέλλεται
κατά τη διαδικασία ενημέρωσης.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Σφάλμα κατά τη λήψη του αρχείου |1.
Δοκιμάστε ξανά αργότερα ή επικοινωνήστε με την τεχνική υποστήριξη.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Η εγγραφή αρχείου απέτυχε...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Επαλήθευση...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Η επαλήθευση απέτυχε</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Δεν είναι δυνατή η ενημέρωση:
Ορισμένα αρχεία που λήφθηκαν χρησιμοποιούνται από άλλες εφαρμογές.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Η επαλήθευση ολοκληρώθηκε</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Δεν είναι δυνατή η ενημέρωση:
Ορισμένα αρχεία αυτής της ενημέρωσης χρησιμοποιούνται από άλλες εφαρμογές.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Η δημιουργία σημείου επαναφοράς απέτυχε.
Η αναίρεση αυτής της ενημέρωσης δεν θα είναι διαθέσιμη.

Να συνεχιστεί η ενημέρωση;</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Έναρξη αποσυμπίεσης και αντιγραφής αρχείων </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Ενημερώνεται</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Ενημερώθηκε</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Η ενημέρωση του |1 ολοκληρώθηκε με επιτυχία.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Η ενημέρωση απέτυχε.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Πέρασαν: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Απομένουν: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Ταχύτητα: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Ο χρήστης δεν έχει δικαιώματα διαχειριστή.
Δεν είναι δυνατή η αυτόματη ενημέρωση.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Επαναφορά...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> εκτελείται ήδη.
Περιμένετε να ολοκληρωθεί η λειτουργία.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Η σύνδεση στο διαδίκτυο είναι σε κατάσταση ΕΚΤΟΣ ΣΥΝΔΕΣΗΣ.
Να οριστεί σε κατάσταση ΣΥΝΔΕΣΗΣ και να γίνει νέα προσπάθεια;</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Λήψη πληροφοριών ενημέρωσης...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Η λήψη των πληροφοριών ενημέρωσης απέτυχε.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Οι πληροφορίες ενημέρωσης είναι κατεστραμμένες.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Δεν υπάρχει νέα ενημέρωση.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Λανθασμένες πληροφορίες ενημέρωσης.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Όλες οι λειτουργικές μονάδες είναι ενημερωμένες.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Δεν είναι δυνατή η ενημέρωση.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Οι παρακάτω λειτουργικές μονάδες μπορούν να ενημερωθούν:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Η λήψη ολοκληρώθηκε.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Πατήστε «Εγκατάσταση» για να ενημερωθεί το |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Η προηγούμενη λειτουργία ακυρώθηκε λόγω προβλημάτων.

Νέα προσπάθεια;</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Δημιουργία σημείου επαναφοράς:
Περιμένετε...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Σφάλμα κατά τη δημιουργία σημείου επαναφοράς.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Δεν είναι δυνατή η ενημέρωση.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Δεν είναι δυνατή η επαναφορά των ρυθμίσεων.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> στοιχεία έτοιμα για επαναφορά.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Ένα στοιχείο έτοιμο για επαναφορά.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Δεν είναι δυνατή η επαναφορά του |1 όσο εκτελείται η εφαρμογή.

Κλείστε το |1 και δοκιμάστε ξανά.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Δεν είναι δυνατή η επαναφορά:
Λείπουν ορισμένα αρχεία αυτού του σημείου επαναφοράς.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Δεν είναι δυνατή η επαναφορά:
Ορισμένα αρχεία προέλευσης αυτού του σημείου επαναφοράς χρησιμοποιούνται από άλλες εφαρμογές.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Δεν είναι δυνατή η επαναφορά:
Ορισμένα αρχεία προορισμού αυτού του σημείου επαναφοράς χρησιμοποιούνται από άλλες εφαρμογές.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Επαναφέρθηκε</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Οι ρυθμίσεις επαναφέρθηκαν στο σημείο </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>που αποθηκεύτηκε την </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> στις </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Σφάλμα κατά την επαναφορά.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Η επαναφορά απέτυχε.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Να εκτελεστεί επαναφορά;

Προειδοποίηση: Επιλέξτε «Ναι» μόνο αν οι τρέχουσες ρυθμίσεις δεν λειτουργούν σωστά.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Επαναφορά</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Ο χρήστης δεν έχει τα απαιτούμενα δικαιώματα διαχειριστή για να εκτελέσει την επαναφορά.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Η ενημέρωση απαιτεί δικαιώματα διαχειριστή.

Εκκινήστε ξανά την ενημέρωση με δικαιώματα διαχειριστή.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Αυτή η εγκατάσταση διαχειρίζεται από τη διαχείριση πακέτων του συστήματος.
Οι ενημερώσεις έρχονται από τη διαχείριση πακέτων.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Δεν έχει οριστεί διεύθυνση ενημερώσεων για αυτή την εγκατάσταση.
Οι ενημερώσεις έρχονται με την εγκατάσταση (διαχειριστής πακέτων ή νέα μεταγλώττιση).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Η διεύθυνση ενημερώσεων δεν γίνεται δεκτή:
|1
Χρησιμοποιούνται μόνο διευθύνσεις https.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Το πρόγραμμα ενημέρωσης δεν μπορεί να χρησιμοποιήσει τον φάκελο εκτέλεσής του:
|1</translation>
    </message>
</context>
</TS>
