<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Автоматична актуализация</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Подробности</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>П&amp;омощ</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>Ин&amp;сталирай</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>Из&amp;тегли</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Текущ компонент:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Общо изтегляне:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Актуализацията е в ход.
Щракнете отново върху „Изход“, за да затворите програмата за автоматична актуализация.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Актуализацията е в ход.
Щракнете отново върху „Изход“, за да затворите програмата за автоматична актуализация.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Прехвърляне на файлове...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Файлът с помощ не е намерен.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 все още работи.
За да продължи актуализацията, програмата трябва да бъде затворена.

Да се затвори ли |1 и да се актуализира?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>|1 не може да бъде затворена.

Затворете програмата ръчно и щракнете отново върху „Инсталирай“.</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Актуализацията е инсталирана успешно.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>След тази актуализация |1 трябва да бъде рестартирана ръчно.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Процесът на актуализация не завърши успешно.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Опитайте отново и се свържете с техническата поддръжка, ако проблемите продължат.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Връзката с интернет вече не е налична.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Актуализацията не е завършена.
Да се завърши ли актуализацията?

- Изберете „Не“, за да затворите програмата за актуализация.
- Изберете „Да“ </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>и „Изтегли“, за да завършите операцията.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>и „Инсталирай“, за да завършите операцията.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Търсене на хоста</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Хостът е намерен</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Свързване...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Свързано</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Прекъсване на връзката...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Връзката е прекъсната</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Грешка: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Комуникационна грешка при изтеглянето на компонента „|1“.

 - Щракнете върху „Повторен опит“, за да изтеглите компонента отново;
 - Щракнете върху „Отказ“, за да прекратите актуализацията.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Има нова актуализация за |!.
Да се изтегли ли актуализацията?

По време на актуализацията не се изпращат
никакви лични данни.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Грешка при изтеглянето на файла |1.
Опитайте отново по-късно или се свържете с техническата поддръжка.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Записът на файла не бе успешен...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Проверка...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Проверката не е успешна</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Актуализацията е невъзможна:
някои изтеглени файлове се използват от други приложения.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Проверката е успешна</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Актуализацията е невъзможна:
някои файлове от тази актуализация се използват от други приложения.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Създаването на точка на възстановяване не бе успешно.
Връщането на тази актуализация няма да е възможно.

Да продължи ли актуализацията?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Начало на разархивирането и копирането на файловете в </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Актуализиране</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Актуализирано</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Актуализацията на |1 е успешна.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Актуализацията не бе успешна.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Изминало време: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Оставащо време: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Скорост: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>Потребителят няма права на администратор.
Автоматичната актуализация е невъзможна.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Възстановяване...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> вече работи.
Изчакайте операцията да завърши.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Връзката с интернет е в режим ИЗВЪН ЛИНИЯ.
Да се превключи ли в режим НА ЛИНИЯ и да се опита отново?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Изтегляне на информацията за актуализацията...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Изтеглянето на информацията за актуализацията не бе успешно.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Информацията за актуализацията е повредена.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Няма нова актуализация.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Неправилна информация за актуализацията.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Всички компоненти са актуални.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Актуализацията не може да бъде извършена.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Следните компоненти могат да бъдат актуализирани:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Изтеглянето завърши.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Щракнете върху „Инсталирай“, за да актуализирате |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Предишната операция беше отменена поради проблеми.

Да се опита ли отново?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Създаване на точка на възстановяване:
изчакайте...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Грешка при създаването на точка на възстановяване.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Актуализацията не може да бъде извършена.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Конфигурацията не може да бъде възстановена.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> елемента са готови за възстановяване.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Един елемент е готов за възстановяване.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>|1 не може да бъде възстановена, докато приложението работи.

Затворете |1 и опитайте отново.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Възстановяването е невъзможно:
липсват някои файлове от тази точка на възстановяване.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Възстановяването е невъзможно:
някои изходни файлове от тази точка на възстановяване се използват от други приложения.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Възстановяването е невъзможно:
някои целеви файлове от тази точка на възстановяване се използват от други приложения.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Възстановено</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Конфигурацията е възстановена до точката </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>записана на </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> в </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Грешка при възстановяването.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Възстановяването не бе успешно.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Да се изпълни ли възстановяване?

Внимание: изберете „Да“ само ако текущата конфигурация не работи правилно.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Възстанови</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Възстановяване</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>Потребителят няма необходимите права на администратор, за да извърши възстановяването.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Актуализацията изисква права на администратор.

Стартирайте актуализацията отново с права на администратор.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Тази инсталация се управлява от системния мениджър на пакети.
Актуализациите идват от мениджъра на пакети.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Повтори</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>За тази инсталация не е зададен адрес за актуализации.
Актуализациите идват с инсталацията (мениджъра на пакети или нова компилация).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Адресът за актуализации не се приема:
|1
Използват се само https адреси.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Програмата за обновяване не може да използва папката си за изпълнение:
|1</translation>
    </message>
</context>
</TS>
