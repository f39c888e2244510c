<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Verzió </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Automatikus frissítés</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Részletek</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Telepítés</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>&amp;Letöltés</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Aktuális összetevő:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Teljes letöltés:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>A frissítés folyamatban van.
Az automatikus frissítő bezárásához kattintson ismét a „Kilépés” gombra.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>A frissítés folyamatban van.
Az automatikus frissítő bezárásához kattintson ismét a „Kilépés” gombra.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Fájlátvitel...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>A súgófájl nem található.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>A(z) |1 még fut.
A frissítés folytatásához a programot be kell zárni.

Bezárja a(z) |1 programot, és frissíti?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>A(z) |1 nem zárható be.

Zárja be a programot kézzel, majd kattintson ismét a „Telepítés” gombra.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>A frissítés telepítése sikerült.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>A frissítés után a(z) |1 programot kézzel kell újraindítani.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>A frissítési folyamat nem fejeződött be sikeresen.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Próbálja újra, és ha a probléma továbbra is fennáll, forduljon a műszaki támogatáshoz.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Az internetkapcsolat megszakadt.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>A frissítés nem fejeződött be.
Befejezi a frissítést?

- A frissítő bezárásához válassza a „Nem” lehetőséget.
- Válassza az „Igen” lehetőséget </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>és a „Letöltés” gombot a művelet befejezéséhez.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>és a „Telepítés” gombot a művelet befejezéséhez.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Kiszolgáló keresése</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Kiszolgáló megtalálva</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Kapcsolódás...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Kapcsolódva</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Kapcsolat bontása...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Kapcsolat bontva</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Hiba: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Kommunikációs hiba a(z) „|1” összetevő letöltése közben.

 - Kattintson az „Újra” gombra az összetevő ismételt letöltéséhez;
 - Kattintson a „Mégse” gombra a frissítés megszakításához.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Új frissítés érhető el: |!.
Letölti a frissítést?

A frissítés során semmilyen személyes
adat nem kerül elküldésre.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Hiba a(z) |1 fájl letöltése közben.
Próbálja újra később, vagy forduljon a műszaki támogatáshoz.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>A fájl írása nem sikerült...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Ellenőrzés...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Ellenőrzés sikertelen</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>A frissítés nem lehetséges:
néhány letöltött fájlt más alkalmazások használnak.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Ellenőrzés rendben</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>A frissítés nem lehetséges:
a frissítés néhány fájlját más alkalmazások használják.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>A visszaállítási pont létrehozása nem sikerült.
A frissítés visszavonása nem lesz elérhető.

Folytatja a frissítést?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Fájlok kibontása és másolása, kezdés ideje </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Frissítés folyamatban</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Frissítve</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>A(z) |1 frissítése sikerült.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>A frissítés nem sikerült.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Eltelt idő: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Hátralévő idő: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Sebesség: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>A felhasználó nem rendelkezik rendszergazdai jogokkal.
Az automatikus frissítés nem hajtható végre.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Visszaállítás...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> már fut.
Várja meg, amíg a művelet befejeződik.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Az internetkapcsolat KAPCSOLAT NÉLKÜLI módban van.
Átvált KAPCSOLÓDOTT módba, és újrapróbálja?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Frissítési információk letöltése...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>A frissítési információk letöltése nem sikerült.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>A frissítési információk sérültek.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Nincs új frissítés.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Hibás frissítési információk.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Minden összetevő naprakész.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>A frissítés nem hajtható végre.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>A következő összetevők frissíthetők:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>A letöltés befejeződött.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>A(z) |1 frissítéséhez kattintson a „Telepítés” gombra</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Az előző művelet hibák miatt megszakadt.

Újrapróbálja?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Visszaállítási pont létrehozása:
várjon...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Hiba a visszaállítási pont létrehozása közben.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>A frissítés nem hajtható végre.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>A konfiguráció nem állítható vissza.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elem visszaállításra kész.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Egy elem visszaállításra kész.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>A(z) |1 nem állítható vissza, amíg az alkalmazás fut.

Zárja be a(z) |1 programot, és próbálja újra.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>A visszaállítás nem hajtható végre:
a visszaállítási pont néhány fájlja hiányzik.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>A visszaállítás nem hajtható végre:
a visszaállítási pont néhány forrásfájlját más alkalmazások használják.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>A visszaállítás nem hajtható végre:
a visszaállítási pont néhány célfájlját más alkalmazások használják.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Visszaállítva</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>A konfiguráció visszaállítva a következő állapotra </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>mentés ideje </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> – </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Hiba a visszaállítás közben.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>A visszaállítás nem sikerült.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Végrehajtja a visszaállítást?

Figyelem: csak akkor válassza az „Igen” lehetőséget, ha a jelenlegi konfiguráció nem működik megfelelően.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Visszaállítás</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>A felhasználó nem rendelkezik a visszaállításhoz szükséges rendszergazdai jogokkal.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>A frissítéshez rendszergazdai jogok szükségesek.

Indítsa újra a frissítést rendszergazdai jogokkal.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Ezt a telepítést a rendszer csomagkezelője kezeli.
A frissítések a csomagkezelőtől érkeznek.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Ehhez a telepítéshez nincs beállítva frissítési cím.
A frissítések a telepítéssel érkeznek (csomagkezelő vagy új fordítás).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>A frissítési cím nem elfogadható:
|1
Csak https-címek használhatók.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>A frissítőprogram nem tudja használni a futási mappáját:
|1</translation>
    </message>
</context>
</TS>
