<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Auto update</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Exit</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Install</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>Do&amp;wnload</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Current component:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Overall download:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>File transferring...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Help file not found.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Unable to close |1.

Manually close the program e click on "Install" again.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Update successfully installed.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>This update requires |1 to be manually re-started.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>The updated process did not successfully complete.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Try again and contact technical support if difficulties persist.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Internet connection no longer available.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>and "Download" to complete the operation.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>and "Install" to complete the operation.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Searching host</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Host resolved</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Error while downloading file |1.
Try again later or contact technical support.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>File write failed...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Verify...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Verify KO</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Unable to update:
Some downloaded files are in use by other applications.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Verify OK</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Unable to update:
Some files belonging to this update are in use by other applications.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Start decompressing and copying files </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Update of |1 successful.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Update operation failed.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Elapsed: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Remaining: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Speed: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>The user does not have Administrative privileges.
Unable to perform auto update.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Restore...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> is already running.
Wait for the operation to finish.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Downloading update information...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Update information download failed.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Update information corrupted.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>No new update available.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Incorrect update information.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>All components are up to date.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Unable to perform update.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>The following components can be updated:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Download complete.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Click on "Install" to update |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Previous operation was cancelled due to difficulties.

Retry?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Creating restore point:
Wait...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Error while creating a restore point.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Unable to perfomr update.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Unable to restore configuration.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elements ready to be restored.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>One element ready to be restored.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Unable to restore |1 while the application is running.

Close |1 and retry.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Restored</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>The configuration has been restored to </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>saved on </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> at </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Error while restoring.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Restore failed.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Restore</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>The user does not have the required administrative privileges to perform the restore operation.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>This installation is managed by the system's package manager.
Updates come from the package manager.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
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
        <translation>Cancel</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>The update address is not accepted:
|1
Only https addresses are used.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>The update program cannot use its runtime folder:
|1</translation>
    </message>
</context>
</TS>
