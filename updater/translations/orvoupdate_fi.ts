<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Versio </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Automaattinen päivitys</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Yksityiskohdat</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Asenna</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>La&amp;taa</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Nykyinen komponentti:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Latausta yhteensä:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Päivitys on käynnissä.
Sulje automaattinen päivitysohjelma valitsemalla ”Lopeta” uudelleen.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Päivitys on käynnissä.
Sulje automaattinen päivitysohjelma valitsemalla ”Lopeta” uudelleen.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Siirretään tiedostoja...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Ohjetiedostoa ei löytynyt.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 on yhä käynnissä.
Päivityksen jatkaminen edellyttää ohjelman sulkemista.

Suljetaanko |1 ja päivitetään?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Ohjelmaa |1 ei voitu sulkea.

Sulje ohjelma itse ja valitse ”Asenna” uudelleen.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Päivitys asennettiin onnistuneesti.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Tämän päivityksen jälkeen |1 on käynnistettävä uudelleen itse.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Päivitys ei onnistunut.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Yritä uudelleen ja ota yhteyttä tekniseen tukeen, jos ongelmat jatkuvat.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Internet-yhteys ei ole enää käytettävissä.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Päivitys on kesken.
Viedäänkö päivitys loppuun?

- Sulje päivitysohjelma valitsemalla ”Ei”.
- Valitse ”Kyllä” </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>ja ”Lataa” viedäksesi toiminnon loppuun.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>ja ”Asenna” viedäksesi toiminnon loppuun.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Etsitään palvelinta</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Palvelin löytyi</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Muodostetaan yhteyttä...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Katkaistaan yhteyttä...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Yhteys katkaistu</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Virhe: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Tiedonsiirtovirhe ladattaessa komponenttia ”|1”.

 - Lataa komponentti uudelleen valitsemalla ”Yritä uudelleen”;
 - Keskeytä päivitys valitsemalla ”Peru”.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Uusi päivitys on saatavilla: |!.
Ladataanko päivitys?

Henkilötietoja ei lähetetä
päivityksen aikana.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Virhe ladattaessa tiedostoa |1.
Yritä myöhemmin uudelleen tai ota yhteyttä tekniseen tukeen.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Tiedoston kirjoittaminen epäonnistui...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Tarkistetaan...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Tarkistus epäonnistui</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Päivitys ei onnistu:
Jotkin ladatut tiedostot ovat muiden sovellusten käytössä.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Tarkistus onnistui</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Päivitys ei onnistu:
Jotkin tämän päivityksen tiedostot ovat muiden sovellusten käytössä.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Palautuspisteen luominen epäonnistui.
Tämän päivityksen peruuttaminen ei ole mahdollista.

Jatketaanko päivitystä?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Tiedostojen purkaminen ja kopiointi alkoi klo </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Päivitetään</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Päivitetty</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Ohjelman |1 päivitys onnistui.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Päivitys epäonnistui.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Kulunut: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Jäljellä: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Nopeus: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Käyttäjällä ei ole järjestelmänvalvojan oikeuksia.
Automaattista päivitystä ei voi suorittaa.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Palautetaan...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> on jo käynnissä.
Odota, että toiminto päättyy.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Internet-yhteys on OFFLINE-tilassa.
Vaihdetaanko ONLINE-tilaan ja yritetään uudelleen?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Ladataan päivitystietoja...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Päivitystietojen lataaminen epäonnistui.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Päivitystiedot ovat vioittuneet.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Uusia päivityksiä ei ole saatavilla.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Virheelliset päivitystiedot.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Kaikki komponentit ovat ajan tasalla.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Päivitystä ei voi suorittaa.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Seuraavat komponentit voidaan päivittää:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Lataus valmis.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Päivitä |1 valitsemalla ”Asenna”</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Edellinen toiminto peruutettiin ongelmien vuoksi.

Yritetäänkö uudelleen?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Luodaan palautuspistettä:
Odota...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Virhe luotaessa palautuspistettä.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Päivitystä ei voi suorittaa.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Kokoonpanoa ei voitu palauttaa.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> kohdetta valmiina palautettavaksi.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Yksi kohde valmiina palautettavaksi.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Ohjelmaa |1 ei voi palauttaa sen ollessa käynnissä.

Sulje |1 ja yritä uudelleen.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Palautusta ei voi suorittaa:
Jotkin tämän palautuspisteen tiedostot puuttuvat.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Palautusta ei voi suorittaa:
Jotkin tämän palautuspisteen lähdetiedostot ovat muiden sovellusten käytössä.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Palautusta ei voi suorittaa:
Jotkin tämän palautuspisteen kohdetiedostot ovat muiden sovellusten käytössä.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Palautettu</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Kokoonpano on palautettu palautuspisteeseen </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>tallennettu </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> klo </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Virhe palautettaessa.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Palautus epäonnistui.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Suoritetaanko palautus?

Varoitus: Valitse ”Kyllä” vain, jos nykyinen kokoonpano ei toimi oikein.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Palauta</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Käyttäjällä ei ole palautukseen tarvittavia järjestelmänvalvojan oikeuksia.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Päivitys edellyttää järjestelmänvalvojan oikeuksia.

Käynnistä päivitys uudelleen järjestelmänvalvojan oikeuksin.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Tätä asennusta hallitsee järjestelmän paketinhallinta.
Päivitykset tulevat paketinhallinnan kautta.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Tälle asennukselle ei ole määritetty päivitysosoitetta.
Päivitykset tulevat asennuksen mukana (paketinhallinta tai uusi käännös).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Päivitysosoitetta ei hyväksytä:
|1
Vain https-osoitteita käytetään.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Päivitysohjelma ei voi käyttää ajonaikaista kansiotaan:
|1</translation>
    </message>
</context>
</TS>
