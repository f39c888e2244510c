<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>Dé&amp;tails</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>Téléc&amp;harger</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Composant en cours :</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Téléchargement total :</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>La mise à jour est en cours.
Cliquez à nouveau sur « Quitter » pour fermer l'utilitaire de mise à jour.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>La mise à jour est en cours.
Cliquez à nouveau sur « Quitter » pour fermer l'utilitaire de mise à jour.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Transfert du fichier...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Fichier d'aide introuvable.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 est toujours en cours d'exécution.
Pour effectuer la mise à jour, le programme doit être fermé.

Fermer |1 et le mettre à jour ?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Impossible de fermer |1.

Fermez le programme manuellement et cliquez à nouveau sur « Installer ».</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>La mise à jour a été installée.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Cette mise à jour exige de redémarrer |1 manuellement.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>La mise à jour ne s'est pas terminée correctement.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Réessayez et contactez le support technique si les difficultés persistent.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>La connexion Internet n'est plus disponible.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>La mise à jour n'est pas terminée.
Terminer la mise à jour ?

- Choisissez « Non » pour fermer l'utilitaire de mise à jour.
- Choisissez « Oui » </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>puis « Télécharger » pour terminer l'opération.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>puis « Installer » pour terminer l'opération.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Recherche de l'hôte</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Hôte trouvé</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Erreur de communication lors du téléchargement du composant « |1 ».

 - Cliquez sur « Réessayer » pour télécharger à nouveau le composant ;
 - Cliquez sur « Annuler » pour abandonner la mise à jour.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Une nouvelle mise à jour de |! est disponible.
Télécharger la mise à jour ?

Aucune information personnelle ne sera envoyée
pendant la mise à jour.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Erreur lors du téléchargement du fichier |1.
Réessayez plus tard ou contactez le support technique.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Échec de l'écriture du fichier...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Vérification...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Vérification échouée</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Mise à jour impossible :
Certains fichiers téléchargés sont utilisés par d'autres applications.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Vérification réussie</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Mise à jour impossible :
Certains fichiers de cette mise à jour sont utilisés par d'autres applications.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Le point de restauration n'a pas pu être créé.
L'annulation de cette mise à jour ne sera pas possible.

Poursuivre la mise à jour ?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Début de la décompression et de la copie des fichiers </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Mise à jour</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Mise à jour de |1 réussie.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>La mise à jour a échoué.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Écoulé : </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Restant : </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Vitesse : </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>L'utilisateur n'a pas les droits d'administrateur.
Impossible d'effectuer la mise à jour automatique.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Restauration...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> est déjà en cours d'exécution.
Attendez la fin de l'opération.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>La connexion Internet est réglée sur HORS LIGNE.
La régler sur EN LIGNE et réessayer ?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Téléchargement des informations de mise à jour...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Le téléchargement des informations de mise à jour a échoué.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Les informations de mise à jour sont endommagées.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Aucune nouvelle mise à jour disponible.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Informations de mise à jour incorrectes.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Tous les composants sont à jour.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Impossible d'effectuer la mise à jour.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Les composants suivants peuvent être mis à jour :</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Cliquez sur « Installer » pour mettre à jour |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>L'opération précédente a été annulée en raison de difficultés.

Réessayer ?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Création du point de restauration :
Veuillez patienter...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Erreur lors de la création d'un point de restauration.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Impossible d'effectuer la mise à jour.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Impossible de restaurer la configuration.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> éléments prêts à être restaurés.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Un élément prêt à être restauré.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Impossible de restaurer |1 pendant que l'application est en cours d'exécution.

Fermez |1 et réessayez.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Impossible d'effectuer la restauration :
Certains fichiers de ce point de restauration sont manquants.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Impossible d'effectuer la restauration :
Certains fichiers sources de ce point de restauration sont utilisés par d'autres applications.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Impossible d'effectuer la restauration :
Certains fichiers de destination de ce point de restauration sont utilisés par d'autres applications.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Restauré</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>La configuration a été restaurée à l'état de </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>enregistré le </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> à </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Erreur lors de la restauration.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>La restauration a échoué.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Lancer la restauration ?

Attention : choisissez « Oui » seulement si la configuration actuelle ne fonctionne pas correctement.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>L'utilisateur n'a pas les droits d'administrateur nécessaires pour effectuer la restauration.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>La mise à jour exige des droits d'administrateur.

Relancez la mise à jour avec des droits d'administrateur.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Cette installation est gérée par le gestionnaire de paquets du système.
Les mises à jour viennent du gestionnaire de paquets.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Aucune adresse de mise à jour n'est configurée pour cette installation.
Les mises à jour arrivent avec l'installation (le gestionnaire de paquets ou une nouvelle compilation).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>L'adresse de mise à jour n'est pas acceptée :
|1
Seules les adresses https sont utilisées.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Le programme de mise à jour ne peut pas utiliser son dossier d'exécution :
|1</translation>
    </message>
</context>
</TS>
