<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Версия </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Автообновление</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Подробности</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Установить</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>&amp;Загрузить</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Текущий компонент:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Общая загрузка:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Идёт обновление.
Нажмите «Выход» ещё раз, чтобы закрыть программу автообновления.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>Идёт обновление.
Нажмите «Выход» ещё раз, чтобы закрыть программу автообновления.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Передача файлов...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Файл справки не найден.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>Программа |1 всё ещё запущена.
Для продолжения обновления её необходимо закрыть.

Закрыть |1 и обновить?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Не удалось закрыть |1.

Закройте программу вручную и снова нажмите «Установить».</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Обновление успешно установлено.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>После этого обновления |1 нужно перезапустить вручную.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>Обновление не было успешно завершено.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Повторите попытку; если проблема сохранится, обратитесь в службу технической поддержки.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>Подключение к Интернету потеряно.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>Обновление не завершено.
Завершить обновление?

- Выберите «Нет», чтобы закрыть программу обновления.
- Выберите «Да» </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>и «Загрузить», чтобы завершить операцию.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>и «Установить», чтобы завершить операцию.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Поиск узла</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Узел найден</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Отключение...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Ошибка: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Ошибка связи при загрузке компонента «|1».

 - Нажмите «Повторить», чтобы загрузить компонент снова;
 - Нажмите «Отмена», чтобы прервать обновление.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Доступно новое обновление для |!.
Загрузить обновление?

Никакие личные данные не передаются
во время обновления.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Ошибка при загрузке файла |1.
Повторите попытку позже или обратитесь в службу технической поддержки.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Не удалось записать файл...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Проверка...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Проверка не пройдена</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Обновление невозможно:
некоторые загруженные файлы используются другими приложениями.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Проверка пройдена</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Обновление невозможно:
некоторые файлы этого обновления используются другими приложениями.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Не удалось создать точку восстановления.
Откат этого обновления будет недоступен.

Продолжить обновление?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Начало распаковки и копирования файлов </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Обновляется</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Обновлено</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Обновление |1 выполнено успешно.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Не удалось выполнить обновление.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Прошло: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Осталось: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Скорость: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>У пользователя нет прав администратора.
Автообновление невозможно.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Восстановление...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> уже выполняется.
Дождитесь завершения операции.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>Подключение к Интернету находится в автономном режиме.
Перейти в режим подключения и повторить попытку?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Загрузка сведений об обновлении...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Не удалось загрузить сведения об обновлении.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>Сведения об обновлении повреждены.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Новых обновлений нет.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Неверные сведения об обновлении.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Все компоненты обновлены.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Обновление невозможно.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Можно обновить следующие компоненты:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Загрузка завершена.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Нажмите «Установить», чтобы обновить |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>Предыдущая операция была отменена из-за ошибок.

Повторить?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Создание точки восстановления:
подождите...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Ошибка при создании точки восстановления.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Обновление невозможно.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Не удалось восстановить конфигурацию.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> элемент(ов) готово к восстановлению.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Один элемент готов к восстановлению.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Невозможно восстановить |1, пока приложение запущено.

Закройте |1 и повторите попытку.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Невозможно выполнить восстановление:
некоторые файлы этой точки восстановления отсутствуют.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Невозможно выполнить восстановление:
некоторые исходные файлы этой точки восстановления используются другими приложениями.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Невозможно выполнить восстановление:
некоторые конечные файлы этой точки восстановления используются другими приложениями.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Восстановлено</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>Конфигурация восстановлена до состояния </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>сохранённого </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> в </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Ошибка при восстановлении.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Не удалось выполнить восстановление.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Выполнить восстановление?

Внимание: выбирайте «Да», только если текущая конфигурация работает неправильно.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>Восс&amp;тановить</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Восстановление</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>У пользователя нет прав администратора, необходимых для восстановления.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>Для выполнения обновления нужны права администратора.

Запустите обновление снова с правами администратора.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Эта установка управляется системным менеджером пакетов.
Обновления поступают через менеджер пакетов.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Для этой установки не задан адрес обновлений.
Обновления поступают вместе с установкой (менеджер пакетов или новая сборка).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>Адрес обновлений не принят:
|1
Используются только адреса https.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>Программа обновления не может использовать свою рабочую папку:
|1</translation>
    </message>
</context>
</TS>
