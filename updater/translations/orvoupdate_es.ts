<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Actualización automática</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>Descar&amp;gar</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Componente actual:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Descarga total:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>La actualización está en curso.
Haga clic de nuevo en «Salir» para cerrar la utilidad de actualización.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>La actualización está en curso.
Haga clic de nuevo en «Salir» para cerrar la utilidad de actualización.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Transfiriendo el archivo...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>No se encontró el archivo de ayuda.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 todavía se está ejecutando.
Para continuar con la actualización hay que cerrar el programa.

¿Cerrar |1 y actualizarlo?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>No se puede cerrar |1.

Cierre el programa manualmente y haga clic de nuevo en «Instalar».</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>La actualización se instaló correctamente.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Esta actualización requiere reiniciar |1 manualmente.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>El proceso de actualización no se completó correctamente.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Inténtelo de nuevo y póngase en contacto con el soporte técnico si los problemas continúan.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>La conexión a Internet ya no está disponible.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>La actualización no está completa.
¿Completar la actualización?

- Elija «No» para cerrar la utilidad de actualización.
- Elija «Sí» </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>y «Descargar» para completar la operación.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>y «Instalar» para completar la operación.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Buscando el servidor</translation>
    </message>
    <message id="25">
        <source>Host resolved</source>
        <translation>Servidor encontrado</translation>
    </message>
    <message id="26">
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message id="27">
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message id="28">
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message id="29">
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message id="30">
        <source>Error: </source>
        <translation>Error: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Error de comunicación al descargar el componente «|1».

 - Haga clic en «Reintentar» para volver a descargar el componente;
 - Haga clic en «Cancelar» para anular la actualización.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Hay una nueva actualización de |! disponible.
¿Descargar la actualización?

No se enviará ninguna información personal
durante el proceso de actualización.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Error al descargar el archivo |1.
Inténtelo más tarde o póngase en contacto con el soporte técnico.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Error al escribir el archivo...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Verificando...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Verificación fallida</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>No se puede actualizar:
Otras aplicaciones están usando algunos archivos descargados.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Verificación correcta</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>No se puede actualizar:
Otras aplicaciones están usando algunos archivos de esta actualización.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>No se pudo crear el punto de restauración.
No se podrá revertir esta actualización.

¿Continuar con la actualización?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Iniciando la descompresión y copia de archivos </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Actualizando</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Actualización de |1 correcta.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Falló la actualización.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Transcurrido: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Restante: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Velocidad: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>El usuario no tiene privilegios de administrador.
No se puede realizar la actualización automática.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Restaurando...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> ya se está ejecutando.
Espere a que termine la operación.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>La conexión a Internet está en modo SIN CONEXIÓN.
¿Pasar la conexión a EN LÍNEA e intentarlo de nuevo?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Descargando la información de actualización...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Falló la descarga de la información de actualización.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>La información de actualización está dañada.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>No hay ninguna actualización nueva.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Información de actualización incorrecta.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Todos los componentes están actualizados.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>No se puede realizar la actualización.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Se pueden actualizar los siguientes componentes:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Descarga completa.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Haga clic en «Instalar» para actualizar |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>La operación anterior se canceló por problemas.

¿Reintentar?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Creando el punto de restauración:
Espere...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Error al crear un punto de restauración.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>No se puede realizar la actualización.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>No se puede restaurar la configuración.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elementos listos para restaurar.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Un elemento listo para restaurar.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>No se puede restaurar |1 mientras la aplicación se está ejecutando.

Cierre |1 e inténtelo de nuevo.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>No se puede realizar la restauración:
Faltan algunos archivos de este punto de restauración.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>No se puede realizar la restauración:
Otras aplicaciones están usando algunos archivos de origen de este punto de restauración.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>No se puede realizar la restauración:
Otras aplicaciones están usando algunos archivos de destino de este punto de restauración.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>La configuración se ha restaurado a </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>guardada el </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> a las </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Error al restaurar.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Falló la restauración.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>¿Ejecutar la restauración?

Advertencia: elija «Sí» solo si la configuración actual no funciona correctamente.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>El usuario no tiene los privilegios de administrador necesarios para realizar la restauración.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>La actualización requiere privilegios de administrador.

Vuelva a iniciar la actualización con privilegios de administrador.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Esta instalación la gestiona el gestor de paquetes del sistema.
Las actualizaciones llegan a través del gestor de paquetes.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>No hay ninguna dirección de actualización configurada para esta instalación.
Las actualizaciones llegan con la instalación (el gestor de paquetes o una nueva compilación).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>La dirección de actualización no se acepta:
|1
Solo se usan direcciones https.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>El programa de actualización no puede usar su carpeta de ejecución:
|1</translation>
    </message>
</context>
</TS>
