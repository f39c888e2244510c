<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="1">
        <source>Version </source>
        <translation>Versão </translation>
    </message>
    <message id="2">
        <source>Auto update</source>
        <translation>Atualização automática</translation>
    </message>
    <message id="3">
        <source>&amp;Details</source>
        <translation>&amp;Detalhes</translation>
    </message>
    <message id="4">
        <source>&amp;Exit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message id="5">
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message id="6">
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message id="7">
        <source>Do&amp;wnload</source>
        <translation>&amp;Baixar</translation>
    </message>
    <message id="8">
        <source>Current component:</source>
        <translation>Componente atual:</translation>
    </message>
    <message id="9">
        <source>Overall download:</source>
        <translation>Download total:</translation>
    </message>
    <message id="10">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>A atualização está em andamento.
Clique novamente em "Sair" para fechar o utilitário de atualização.</translation>
    </message>
    <message id="11">
        <source>The update operation is in progress.
Click again on "Exit" to close the auto update utility.</source>
        <translation>A atualização está em andamento.
Clique novamente em "Sair" para fechar o utilitário de atualização.</translation>
    </message>
    <message id="12">
        <source>File transferring...</source>
        <translation>Transferindo o arquivo...</translation>
    </message>
    <message id="13">
        <source>Help file not found.</source>
        <translation>Arquivo de ajuda não encontrado.</translation>
    </message>
    <message id="14">
        <source>|1 is still running.
To proceed with the update the program must be closed.

Close |1 and update it?</source>
        <translation>|1 ainda está em execução.
Para continuar a atualização, o programa precisa ser fechado.

Fechar |1 e atualizá-lo?</translation>
    </message>
    <message id="15">
        <source>Unable to close |1.

Manually close the program e click on "Install" again.</source>
        <translation>Não é possível fechar |1.

Feche o programa manualmente e clique novamente em "Instalar".</translation>
    </message>
    <message id="16">
        <source>Update successfully installed.</source>
        <translation>Atualização instalada com êxito.</translation>
    </message>
    <message id="17">
        <source>This update requires |1 to be manually re-started.</source>
        <translation>Esta atualização requer que |1 seja reiniciado manualmente.</translation>
    </message>
    <message id="18">
        <source>The updated process did not successfully complete.</source>
        <translation>O processo de atualização não foi concluído com êxito.</translation>
    </message>
    <message id="19">
        <source>Try again and contact technical support if difficulties persist.</source>
        <translation>Tente novamente e entre em contato com o suporte técnico se os problemas persistirem.</translation>
    </message>
    <message id="20">
        <source>Internet connection no longer available.</source>
        <translation>A conexão com a Internet não está mais disponível.</translation>
    </message>
    <message id="21">
        <source>The update operation in not complete.
Complete the update?

- Choose "No" to close the update utility.
- Choose "Yes" </source>
        <translation>A atualização não está concluída.
Concluir a atualização?

- Escolha "Não" para fechar o utilitário de atualização.
- Escolha "Sim" </translation>
    </message>
    <message id="22">
        <source>and "Download" to complete the operation.</source>
        <translation>e "Baixar" para concluir a operação.</translation>
    </message>
    <message id="23">
        <source>and "Install" to complete the operation.</source>
        <translation>e "Instalar" para concluir a operação.</translation>
    </message>
    <message id="24">
        <source>Searching host</source>
        <translation>Procurando o servidor</translation>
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
        <translation>Erro: </translation>
    </message>
    <message id="31">
        <source>Communication error while downloading component "|1".

 - Click on "Retry" to download the component again;
 - Click on "Cancel" to abort the update operation.</source>
        <translation>Erro de comunicação ao baixar o componente "|1".

 - Clique em "Repetir" para baixar o componente novamente;
 - Clique em "Cancelar" para interromper a atualização.</translation>
    </message>
    <message id="32">
        <source>A new update for |! is available.
Download the update?

No personal information will be sent
during the update process.</source>
        <translation>Há uma nova atualização disponível para |!.
Baixar a atualização?

Nenhuma informação pessoal será enviada
durante o processo de atualização.</translation>
    </message>
    <message id="33">
        <source>Error while downloading file |1.
Try again later or contact technical support.</source>
        <translation>Erro ao baixar o arquivo |1.
Tente novamente mais tarde ou entre em contato com o suporte técnico.</translation>
    </message>
    <message id="34">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="35">
        <source>File write failed...</source>
        <translation>Falha ao gravar o arquivo...</translation>
    </message>
    <message id="36">
        <source>Verify...</source>
        <translation>Verificando...</translation>
    </message>
    <message id="37">
        <source>Verify KO</source>
        <translation>Falha na verificação</translation>
    </message>
    <message id="38">
        <source>Unable to update:
Some downloaded files are in use by other applications.</source>
        <translation>Não é possível atualizar:
Alguns arquivos baixados estão sendo usados por outros aplicativos.</translation>
    </message>
    <message id="39">
        <source>Verify OK</source>
        <translation>Verificação concluída</translation>
    </message>
    <message id="40">
        <source>Unable to update:
Some files belonging to this update are in use by other applications.</source>
        <translation>Não é possível atualizar:
Alguns arquivos desta atualização estão sendo usados por outros aplicativos.</translation>
    </message>
    <message id="41">
        <source>Restore point creation failed.
Roll back of this update will not be available.

Continue with the update?</source>
        <translation>Falha ao criar o ponto de restauração.
Não será possível reverter esta atualização.

Continuar com a atualização?</translation>
    </message>
    <message id="42">
        <source>Start decompressing and copying files </source>
        <translation>Iniciando a descompactação e a cópia dos arquivos </translation>
    </message>
    <message id="43">
        <source>Updating</source>
        <translation>Atualizando</translation>
    </message>
    <message id="44">
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message id="45">
        <source>Update of |1 successful.</source>
        <translation>Atualização de |1 concluída com êxito.</translation>
    </message>
    <message id="46">
        <source>Update operation failed.</source>
        <translation>Falha na atualização.</translation>
    </message>
    <message id="47">
        <source>Elapsed: </source>
        <translation>Decorrido: </translation>
    </message>
    <message id="48">
        <source> - Remaining: </source>
        <translation> - Restante: </translation>
    </message>
    <message id="49">
        <source> - Speed: </source>
        <translation> - Velocidade: </translation>
    </message>
    <message id="50">
        <source>The user does not have Administrative privileges.
Unable to perform auto update.</source>
        <translation>O usuário não tem privilégios de administrador.
Não é possível fazer a atualização automática.</translation>
    </message>
    <message id="51">
        <source>Restore...</source>
        <translation>Restaurando...</translation>
    </message>
    <message id="52">
        <source> is already running.
Wait for the operation to finish.</source>
        <translation> já está em execução.
Aguarde o término da operação.</translation>
    </message>
    <message id="53">
        <source>Internet connection is set to OFFLINE.
Set internet connection to ONLINE and try again?</source>
        <translation>A conexão com a Internet está definida como OFFLINE.
Definir a conexão como ONLINE e tentar novamente?</translation>
    </message>
    <message id="54">
        <source>Downloading update information...</source>
        <translation>Baixando as informações de atualização...</translation>
    </message>
    <message id="55">
        <source>Update information download failed.</source>
        <translation>Falha ao baixar as informações de atualização.</translation>
    </message>
    <message id="56">
        <source>Update information corrupted.</source>
        <translation>As informações de atualização estão corrompidas.</translation>
    </message>
    <message id="57">
        <source>No new update available.</source>
        <translation>Nenhuma atualização nova disponível.</translation>
    </message>
    <message id="58">
        <source>Incorrect update information.</source>
        <translation>Informações de atualização incorretas.</translation>
    </message>
    <message id="59">
        <source>All components are up to date.</source>
        <translation>Todos os componentes estão atualizados.</translation>
    </message>
    <message id="60">
        <source>Unable to perform update.</source>
        <translation>Não é possível fazer a atualização.</translation>
    </message>
    <message id="61">
        <source>The following components can be updated:</source>
        <translation>Os seguintes componentes podem ser atualizados:</translation>
    </message>
    <message id="62">
        <source>Download complete.</source>
        <translation>Download concluído.</translation>
    </message>
    <message id="63">
        <source>Click on "Install" to update |1</source>
        <translation>Clique em "Instalar" para atualizar |1</translation>
    </message>
    <message id="64">
        <source>Previous operation was cancelled due to difficulties.

Retry?</source>
        <translation>A operação anterior foi cancelada por causa de problemas.

Tentar novamente?</translation>
    </message>
    <message id="66">
        <source>Creating restore point:
Wait...</source>
        <translation>Criando o ponto de restauração:
Aguarde...</translation>
    </message>
    <message id="67">
        <source>Error while creating a restore point.</source>
        <translation>Erro ao criar um ponto de restauração.</translation>
    </message>
    <message id="68">
        <source>Unable to perfomr update.</source>
        <translation>Não é possível fazer a atualização.</translation>
    </message>
    <message id="69">
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message id="70">
        <source>Unable to restore configuration.</source>
        <translation>Não é possível restaurar a configuração.</translation>
    </message>
    <message id="71">
        <source> elements ready to be restored.</source>
        <translation> elementos prontos para restaurar.</translation>
    </message>
    <message id="72">
        <source>One element ready to be restored.</source>
        <translation>Um elemento pronto para restaurar.</translation>
    </message>
    <message id="73">
        <source>Unable to restore |1 while the application is running.

Close |1 and retry.</source>
        <translation>Não é possível restaurar |1 enquanto o aplicativo está em execução.

Feche |1 e tente novamente.</translation>
    </message>
    <message id="74">
        <source>Unable to perform the restore operation:
Some files belonging to this restore point are missing.</source>
        <translation>Não é possível fazer a restauração:
Faltam alguns arquivos deste ponto de restauração.</translation>
    </message>
    <message id="75">
        <source>Unable to perform the restore operation:
Some source files belonging to this restore point are in use by other applications.</source>
        <translation>Não é possível fazer a restauração:
Alguns arquivos de origem deste ponto de restauração estão sendo usados por outros aplicativos.</translation>
    </message>
    <message id="76">
        <source>Unable to perform the restore operation:
Some destination files belonging to this restore point are in use by other applications.</source>
        <translation>Não é possível fazer a restauração:
Alguns arquivos de destino deste ponto de restauração estão sendo usados por outros aplicativos.</translation>
    </message>
    <message id="77">
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message id="78">
        <source>The configuration has been restored to </source>
        <translation>A configuração foi restaurada para </translation>
    </message>
    <message id="79">
        <source>saved on </source>
        <translation>salva em </translation>
    </message>
    <message id="80">
        <source> at </source>
        <translation> às </translation>
    </message>
    <message id="81">
        <source>Error while restoring.</source>
        <translation>Erro ao restaurar.</translation>
    </message>
    <message id="82">
        <source>Restore failed.</source>
        <translation>Falha na restauração.</translation>
    </message>
    <message id="83">
        <source>Execute restore?

Warning: Select "Yes" only if the current configuration is not properly working.</source>
        <translation>Executar a restauração?

Atenção: escolha "Sim" somente se a configuração atual não estiver funcionando corretamente.</translation>
    </message>
    <message id="84">
        <source>&amp;Restore</source>
        <translation>R&amp;estaurar</translation>
    </message>
    <message id="85">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="86">
        <source>The user does not have the required administrative privileges to perform the restore operation.</source>
        <translation>O usuário não tem os privilégios de administrador necessários para fazer a restauração.</translation>
    </message>
    <message id="87">
        <source>The update requires administrative privileges to be performed.

Re-launch the update with administrative privileges.</source>
        <translation>A atualização requer privilégios de administrador.

Inicie a atualização novamente com privilégios de administrador.</translation>
    </message>
    <message id="100">
        <source>This installation is managed by the system's package manager.
Updates come from the package manager.</source>
        <translation>Esta instalação é gerenciada pelo gerenciador de pacotes do sistema.
As atualizações vêm do gerenciador de pacotes.</translation>
    </message>
    <message id="101">
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message id="102">
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message id="103">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="104">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="105">
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message id="106">
        <source>No update address is configured for this installation.
Updates come with the installation (the package manager or a new build).</source>
        <translation>Não está configurado nenhum endereço de atualização para esta instalação.
As atualizações chegam com a instalação (o gestor de pacotes ou uma nova compilação).</translation>
    </message>
    <message id="107">
        <source>The update address is not accepted:
|1
Only https addresses are used.</source>
        <translation>O endereço de atualização não é aceite:
|1
Só são usados endereços https.</translation>
    </message>
    <message id="108">
        <source>The update program cannot use its runtime folder:
|1</source>
        <translation>O programa de atualização não pode usar a sua pasta de execução:
|1</translation>
    </message>
</context>
</TS>
