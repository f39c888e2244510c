<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Criação e impressão de etiquetas</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Textos, códigos de barras, imagens e dados de qualquer fonte</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>para etiquetas, cartões e envelopes</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Mostrar esta janela ao iniciar</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Avisos, mesclagem e unidade de medida</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Página </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Cores e espaçamento da folha</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Réguas</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Cores, fonte e exibição das réguas</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Cor e exibição das margens</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Moldura e preenchimento da seleção</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Impressão</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Impressora e opções de impressão</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Idioma, barra de ferramentas e caixa de ferramentas</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>As alterações nesta página valem para novos documentos e para o documento atual.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Algumas alterações só têm efeito quando o programa é iniciado novamente.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Restaurar as configurações padrão desta página</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Ícones pequenos</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Ícones médios</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Ícones grandes</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Ícones muito grandes</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Os maiores ícones</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Tamanho automático dos ícones</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Flutuante</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>À esquerda</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>À direita</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Caixa de ferramentas</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Ícones da caixa de ferramentas</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Cor da borda da página</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Cor das etiquetas vazias</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Tamanho da sombra</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Espaço em volta da folha</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Fundo da régua horizontal</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Marcas da régua horizontal</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Fundo da régua vertical</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Marcas da régua vertical</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Réguas visíveis</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Acompanhar o mouse nas réguas</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Cor das margens</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Margens exibidas como</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Linha contínua</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Linha traço-ponto</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Linha traço-ponto-ponto</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Cor da borda</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Opacidade do preenchimento da seleção</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Mover o conteúdo dos elementos ao arrastar</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Usar a última impressora ao iniciar</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Atualizar o layout da folha quando ele mudar</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Linha inicial</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Coluna inicial</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Redefinir a posição inicial após imprimir</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Máximo de páginas por trabalho de impressão</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Linhas por toda a página</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Marcas ao longo das margens</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Marcas curtas</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Perguntar antes de excluir</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Mostrar dicas de ferramentas</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Nunca mesclar</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Sempre mesclar</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Perguntar antes de mesclar</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Ao abrir um arquivo de etiquetas</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Abrir o editor para um novo elemento</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Ajuda </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Códigos de barras</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Quadros de página</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Textos</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Gráfico</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Imprimir em </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Configurar impressão</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Propriedades </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Layout da folha...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Adicionar &amp;etiqueta</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Adicionar &amp;quadro de página</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Tópicos da Ajuda</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Verificar &amp;atualizações...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Contatar o suporte</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>Site na &amp;Web</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;Sobre o </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>Códigos de &amp;barras</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Quadro de página</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Fonte...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Cor de pr&amp;imeiro plano...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Cor de f&amp;undo...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Trazer para a fre&amp;nte</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Enviar para trá&amp;s</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>&amp;Propriedades da etiqueta...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>Assistente de &amp;dados...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>&amp;Atualizar dados</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Nova etiqueta</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>&amp;Excluir etiqueta</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Copiar etiqueta como &amp;imagem</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Adicionar código de &amp;barras</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Adicionar &amp;texto</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Adicionar &amp;gráfico</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etiqueta</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Página inteira</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>&amp;Largura da página</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Marcar tudo</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Desmarcar tudo</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Inverter marcações</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Deseja limpar a lista de arquivos recentes?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>&amp;Alinhar</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Alinhar</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>À esquerda</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>À direita</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Horizontalmente</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Em baixo</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>&amp;Mesmo tamanho</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Mesmo tamanho</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Girar e centralizar</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>A&amp;justar</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>À borda esquerda</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>À borda direita</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>À borda superior</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>À borda inferior</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Flutuante</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Padrão</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>E&amp;tiquetas</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Layout da folha...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>Assistente de &amp;dados...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Copiar etiqueta como &amp;imagem</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Adicionar código de &amp;barras</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>&amp;Propriedades...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>&amp;Limpar arquivos recentes</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Selecionar etiqueta</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Selecionar elemento</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Imprimindo...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Ajustar com zoom</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Digitado com o código</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Adicionado automaticamente</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>O código ITF-14 precisa de 13 dígitos: o dígito verificador é adicionado automaticamente.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Digite um nome de usuário.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Digite um domínio ou um nome de computador.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Credenciais de administrador</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Esta ação requer direitos de administrador. Digite o nome e a senha de uma conta com direitos de administrador neste computador.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Domínio ou computador:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Nome de usuário:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Tamanho do símbolo</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Agrupamento de dígitos</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (forma curta)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Distância da borda superior</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Pode ser selecionado com o mouse</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>O nome exibido em listas e menus</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Largura do elemento</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Altura do elemento</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Rotação em graus, no sentido horário</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Barras de proteção</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Inserir um campo de dados</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Distância da borda esquerda</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Imprimir a forma curta UPC-E</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Dígito verificador</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Barras em volta do símbolo que o protegem contra leituras erradas</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Gradiente &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; Cor &amp;sólida</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Primeira cor</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Segunda cor</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Componente vermelho da cor (0 a 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Componente verde da cor (0 a 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Componente azul da cor (0 a 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Opacidade (0 transparente a 255 opaco)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Copiar a primeira cor para a segunda</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Copiar a segunda cor para a primeira</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Cor das marcas de corte</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Escolher a primeira cor</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Escolher a segunda cor</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Brilho da primeira cor</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Brilho da segunda cor</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Opacidade da primeira cor</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Opacidade da segunda cor</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Direção do gradiente</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Digite o conteúdo do código de barras.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>O código adicional deve ter 2 ou 5 dígitos.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Um código EAN-13 precisa de pelo menos 12 dígitos.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Um código EAN-8 precisa de pelo menos 7 dígitos.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>O código ITF-14 é curto demais.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Um código UPC precisa de pelo menos 11 dígitos.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>O código é longo demais: no máximo 255 caracteres.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Somente dígitos são permitidos em </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Códigos Codabar contêm apenas dígitos e os caracteres - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Um código Codabar deve começar e terminar com A, B, C ou D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Digite o texto a codificar.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Conteúdo de código de barras inválido</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Lendo a fonte de dados...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Adicionar um código de barras</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Adicionar um texto</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Adicionar um gráfico</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Adicionar um quadro de página</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Definir a primeira etiqueta a imprimir</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Layout da folha</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Propriedades da etiqueta</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Propriedades do elemento</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Imagens (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Imagens|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Os dados desta etiqueta serão lidos novamente da fonte. Deseja continuar?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Escolher o arquivo de dados</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Escolher uma imagem</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etiquetas e layout</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Layout da folha</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Abrir com </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Imprimir com </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Tópicos de ajuda</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Layout da folha</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Adicionar elemento</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Propriedades do elemento</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoom </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Layout da folha</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Iniciar o assistente de dados</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Não foi possível ler os contatos.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Não foi possível iniciar o componente do catálogo de endereços.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>O banco de dados de endereços não foi encontrado.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Não é possível conectar à fonte de dados.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>A consulta não retornou nenhum registro.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Não foi possível ler o banco de dados de endereços.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Não foi possível executar a consulta.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Não foi possível abrir a tabela.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Não foi possível abrir a fonte de dados.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>A mensagem de erro foi:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Não é possível criar ou abrir a chave de configuração </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Não é possível excluir </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>chave </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Não é possível abrir </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>para excluir um valor.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>valor </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Não é possível gravar em </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>O valor era: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Os itens do tipo de arquivo devem vir em grupos de três: verbo, texto e linha de comando.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>A classe do tipo de arquivo não existe.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Sobrenome</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Nome do meio</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Tratamento</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Nome completo</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Apelido</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Aniversário</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Rua</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Estado ou província</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>CEP</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Cargo</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Telefone comercial</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Telefone residencial</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Celular</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Página da Web</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Data comemorativa</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Anotações</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Escritório</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Gerente</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Cônjuge</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Arquivos de etiquetas (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Arquivos de etiquetas|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etiquetas e layout (*.lpa)|*.lpa|Etiquetas (*.lpe)|*.lpe|Layout da folha (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etiquetas e layout|*.lpa|Etiquetas|*.lpe|Layout da folha|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Não é possível abrir o arquivo </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Alguns elementos estão ocultos</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>As posições estão bloqueadas</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Selecionar elemento</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Selecionar quadro de página</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Selecionar etiqueta</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Mover ou redimensionar</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Mover ou redimensionar quadro de página</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>A impressão foi cancelada.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Imprimindo página</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Folha</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Página inteira</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Largura da página</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Propriedades da etiqueta</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Não foi possível salvar o arquivo.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Excluir etiqueta</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Não foi possível imprimir o documento.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Número do erro: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Não foi possível aplicar as configurações de impressão.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Sem título</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>As fontes de dados contêm registros demais para desfazer esta etapa: o histórico de desfazer recomeça aqui.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>O documento de etiquetas foi alterado. Deseja salvar as alterações?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Abrir arquivo de etiquetas</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Manter os grupos de etiquetas e quadros de página deste documento e adicionar os do arquivo? Não os substitui pelos do arquivo.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Não foi possível abrir o arquivo. Ele não é um arquivo de etiquetas ou está danificado.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Salvar arquivo de etiquetas</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Já existe um arquivo com este nome. Deseja substituí-lo?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Etiquetas </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Grupos: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Esta fonte de dados não pode ser atualizada daqui. Deseja abrir as propriedades da etiqueta?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>A fonte de dados não contém registros.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Atualizar dados</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Não foi possível atualizar os dados.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Deseja imprimir mesmo assim?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>As etiquetas mantêm seus registros anteriores.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Adicionar código de barras</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Adicionar texto</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Adicionar gráfico</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Adicionar quadro de página</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>O novo elemento está oculto. Use o menu Exibir para mostrar os elementos ocultos.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Cor do primeiro plano</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Assistente de dados</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Unidade de medida</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centímetros</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Tamanho da etiqueta</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Número de grupos de etiquetas</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Etiquetas nesta página</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Pastas de trabalho do Excel (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Pastas de trabalho do Excel|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Pastas de trabalho do Excel 97-2003|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Pastas de trabalho do Excel 97-2003 (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Bancos de dados do Access (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Bancos de dados do Access|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Bancos de dados do Access 97-2003 (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Bancos de dados do Access 97-2003|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Arquivos de texto (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Arquivos de texto|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>Arquivos dBase (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>Arquivos dBase|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Arquivos Lotus 1-2-3 WK4 (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Arquivos Lotus 1-2-3 WK4|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Arquivos Lotus 1-2-3 WK3 (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Arquivos Lotus 1-2-3 WK3|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Arquivos Lotus 1-2-3 WK1 (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Arquivos Lotus 1-2-3 WK1|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Escolha uma das opções.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Digite o nome do banco de dados.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Não foi possível carregar os dados.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Escolha um driver.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Escolha um arquivo.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Escolha a versão do arquivo do Excel.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Escolha a versão do arquivo do Access.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Escolha a versão do arquivo dBase.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Escolha a versão do arquivo do Lotus.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Escolha um campo para a condição.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Escolha um operador para a condição.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Não foi possível aplicar o filtro.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Indique se a primeira linha contém os nomes das colunas.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Digite um número de porta de 1 a 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Não foi possível executar a consulta:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Escolha pelo menos um registro.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Não foi possível criar o vínculo de dados.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Digite o caractere separador.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Escolha o separador.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Digite o nome do servidor.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Escolha o campo de classificação.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Escolha a ordem crescente ou decrescente.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Não foi possível classificar os registros.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Escolha uma tabela ou uma exibição.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Escolha uma planilha ou um intervalo nomeado.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Não foi possível abrir a tabela.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Não foi possível abrir a planilha ou o intervalo.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Escolha uma tabela ou uma consulta.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Assistente de dados</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Não foi possível iniciar o assistente de dados:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Não foi possível ler a lista de etapas; a instalação pode estar danificada.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Feche o assistente e repare a instalação.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(código de erro)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(definido pelo usuário)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(objeto)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(objeto)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(dados binários)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(variante)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(matriz)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Servidor de banco de dados</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Bancos de dados MySQL, Oracle ou SQL Server em um servidor</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Catálogo de endereços</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Contatos de um programa de e-mail ou de um catálogo de endereços</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Que tipo de dados você deseja usar?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>Um banco de dados MySQL ou MariaDB</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Um banco de dados Oracle</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Um banco de dados Microsoft SQL Server</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Qual servidor de banco de dados contém os dados?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Catálogo de endereços</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Os contatos do catálogo de endereços do sistema</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Os contatos do Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>A lista de distribuição do Mailvane</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Qual catálogo de endereços contém os contatos?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Uma pasta de trabalho do Excel</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Um banco de dados do Access</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Arquivo de texto</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Um arquivo de texto com valores separados (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Uma tabela dBase</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Uma planilha do Lotus 1-2-3</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Que tipo de arquivo contém os dados?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Digite o nome do banco de dados:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Banco de dados</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>As duas versões se conectam pelo mesmo driver do MySQL e MariaDB. Escolha a que o vínculo de dados guarda:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>Driver MySQL ODBC 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>Driver MySQL ODBC 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Qual driver conecta ao servidor?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Escolha o arquivo com Procurar:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Onde está o arquivo?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Escolha a versão do arquivo:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97 a 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97 a 2003</translation>
    </message>
    <message id="110417">
        <source>dBase V</source>
        <translation>dBase V</translation>
    </message>
    <message id="110418">
        <source>Lotus 1-2-3 WK4</source>
        <translation>Lotus 1-2-3 WK4</translation>
    </message>
    <message id="110419">
        <source>Which version made the file?</source>
        <translation>Qual versão criou o arquivo?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Imprimir somente os registros que atendem a estas condições:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Condição</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>é igual a</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>contém</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>é maior que</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>é menor que</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>é diferente de</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>A primeira linha contém os nomes das colunas?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>A primeira linha contém os nomes das colunas</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>A primeira linha contém dados</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Nomes das colunas</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Digite a senha da lista de distribuição:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Digite a senha, se a fonte de dados tiver uma:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Digite o número da porta do servidor:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Digite a consulta (SQL) que seleciona os registros:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Escolha os registros a imprimir:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>na pasta de trabalho do Excel</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>no banco de dados do Access</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>no arquivo de texto</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>no arquivo dBase</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>no arquivo do Lotus 1-2-3</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>no banco de dados MySQL</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>no banco de dados Oracle</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>no banco de dados do SQL Server</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>no catálogo de endereços</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>na lista do Mailvane</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>nos contatos do Outlook</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>O vínculo de dados está pronto.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Um registro foi encontrado</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>|1 registros foram encontrados</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Clique em OK para fechar o assistente.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Agora você pode adicionar campos de dados aos textos e códigos de barras da etiqueta.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Use as propriedades da etiqueta para alterar a fonte de dados mais tarde.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>As etiquetas são impressas para cada registro.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Use o filtro de registros para imprimir só alguns registros.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>O assistente de dados foi concluído.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Qual caractere separa os valores?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Outro:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Digite o nome ou o endereço do servidor:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Classificar os registros:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Classificar os registros por este campo</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Classificar por</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Classificação</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Escolha a tabela:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Escolha a planilha:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Deseja ler uma tabela ou executar uma consulta?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Deseja ler uma planilha ou executar uma consulta?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Ler uma planilha</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Ler uma tabela</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Executar uma consulta (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tabela ou consulta</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Digite o nome de usuário e a senha da fonte de dados:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Nome de usuário:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Senha</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Nome de usuário e senha</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>A tabela de etapas do assistente de dados cita uma etapa desconhecida.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Não foi possível ler a lista de tabelas.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 registros</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Os registros da etiqueta serão substituídos pelos novos dados. Deseja continuar?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Hachura</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Dimensionamento</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoom, manter proporções</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Esticar</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Como a imagem preenche seu quadro</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Baixa qualidade</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Alta qualidade</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bicúbica</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Vizinho mais próximo</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Bilinear de alta qualidade</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bicúbica de alta qualidade</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Como a imagem é redimensionada</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Borda</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Hachura</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Linhas horizontais</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Linhas verticais</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Diagonal para a frente</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Diagonal para trás</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Cruz diagonal</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 por cento</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 por cento</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 por cento</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 por cento</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 por cento</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 por cento</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 por cento</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 por cento</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 por cento</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 por cento</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 por cento</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 por cento</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Diagonal descendente clara</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Diagonal ascendente clara</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Diagonal descendente escura</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Diagonal ascendente escura</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Diagonal descendente larga</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Diagonal ascendente larga</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Vertical clara</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Horizontal clara</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Vertical estreita</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Horizontal estreita</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Vertical escura</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Horizontal escura</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Diagonal descendente tracejada</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Diagonal ascendente tracejada</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Horizontal tracejada</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Vertical tracejada</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Confete pequeno</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Confete grande</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Ziguezague</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Tijolo diagonal</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Tijolo horizontal</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Trama</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Xadrez escocês</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Pontilhado</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Grade pontilhada</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Losango pontilhado</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Telhas</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Treliça</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Grade pequena</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Xadrez pequeno</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Xadrez grande</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Losango contornado</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Losango sólido</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>Arredondamento &amp;dos cantos</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Traços</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Pontas dos traços</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Plana</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Redonda</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Triangular</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Âncora quadrada</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Âncora redonda</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Âncora em losango</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Sólida</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Traço</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Ponto</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Traço ponto</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Traço ponto ponto</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Plana</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Redonda</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Escolha um padrão de hachura.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Escolha um estilo de linha em cada lista.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Não foi possível aplicar as alterações.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Gráfico</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Cópias</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Banco de dados</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>A primeira linha contém os nomes das colunas</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Atualizar os dados ao abrir, imprimir e exportar</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Agrupar as cópias</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabelas...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Classificação</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Nenhum registro a imprimir: nenhum registro atende ao filtro ou nenhum deles está marcado.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>A etiqueta está vinculada a uma fonte de dados. Deseja remover o vínculo?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>O filtro de registros tem um erro. Corrija-o.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Nenhum registro foi carregado da fonte de dados.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Pasta de trabalho do Excel</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Banco de dados do Access</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Arquivo de texto</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>Tabela dBase ou FoxPro</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Planilha do Lotus 1-2-3</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>Servidor MySQL</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Servidor Oracle</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Contatos do Outlook</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Lista do Mailvane</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Esta etiqueta não tem fonte de dados.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Escolha um tipo de fonte ou use o assistente de dados.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Com uma fonte de dados, cada etiqueta imprime os valores de um registro.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Registros a imprimir: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>P&amp;lanilhas...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Planilha</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabelas...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tabelas...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Esta fonte não precisa de configurações.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Página...</translation>
    </message>
    <message id="110656">
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message id="110657">
        <source>Num Lock</source>
        <translation>Num Lock</translation>
    </message>
    <message id="110658">
        <source>All elements are shown</source>
        <translation>Todos os elementos estão visíveis</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>As posições não estão bloqueadas</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Carregar uma imagem de um arquivo</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Digitalizar uma imagem</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Remover a imagem</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>O filtro tem um erro</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Este tipo de fonte de dados não pode ser lido neste sistema.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Carta (8,5 x 11 pol.)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Carta pequeno (8,5 x 11 pol.)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloide (11 x 17 pol.)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 pol.)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Ofício americano (8,5 x 14 pol.)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 pol.)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executivo (7,25 x 10,5 pol.)</translation>
    </message>
    <message id="110674">
        <source>A3 (297 x 420 mm)</source>
        <translation>A3 (297 x 420 mm)</translation>
    </message>
    <message id="110675">
        <source>A4 (210 x 297 mm)</source>
        <translation>A4 (210 x 297 mm)</translation>
    </message>
    <message id="110676">
        <source>A4 small (210 x 297 mm)</source>
        <translation>A4 pequeno (210 x 297 mm)</translation>
    </message>
    <message id="110677">
        <source>A5 (148 x 210 mm)</source>
        <translation>A5 (148 x 210 mm)</translation>
    </message>
    <message id="110678">
        <source>B4 (250 x 354 mm)</source>
        <translation>B4 (250 x 354 mm)</translation>
    </message>
    <message id="110679">
        <source>B5 (182 x 257 mm)</source>
        <translation>B5 (182 x 257 mm)</translation>
    </message>
    <message id="110680">
        <source>Folio (8.5 x 13 in)</source>
        <translation>Fólio (8,5 x 13 pol.)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 pol.</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 pol.</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Nota (8,5 x 11 pol.)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Envelope nº 9 (3,875 x 8,875 pol.)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Envelope nº 10 (4,125 x 9,5 pol.)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Envelope nº 11 (4,5 x 10,375 pol.)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Envelope nº 12 (4,75 x 11 pol.)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Envelope nº 14 (5 x 11,5 pol.)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>Folha tamanho C (17 x 22 pol.)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>Folha tamanho D (22 x 34 pol.)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>Folha tamanho E (34 x 44 pol.)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Envelope DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Envelope C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Envelope C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Envelope C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Envelope C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Envelope C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Envelope B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Envelope B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Envelope B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Envelope Itália (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Envelope Monarch (3,875 x 7,5 pol.)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Envelope 6 3/4 (3,625 x 6,5 pol.)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Formulário contínuo americano (14,875 x 11 pol.)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Formulário contínuo alemão (8,5 x 12 pol.)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Formulário contínuo alemão ofício (8,5 x 13 pol.)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Tamanho personalizado</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Etiquetas na folha</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Formulário contínuo</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Não é possível mostrar o layout: verifique as medidas.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Visualização do layout da folha</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Margens e espaçamentos</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Margem esquerda</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Margem direita</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Margem superior</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Margem inferior</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Espaçamento horizontal</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Espaçamento vertical</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tolerância</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Espaço entre a borda esquerda do papel e a primeira coluna</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Espaço entre a borda direita do papel e a última coluna</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Espaço entre a borda superior do papel e a primeira linha</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Espaço entre a borda inferior do papel e a última linha</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Espaço entre duas colunas</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Espaço entre duas linhas</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Quanto uma etiqueta pode ultrapassar suas bordas (0 a 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>A imagem só é mostrada na tela, atrás das etiquetas; ela não é impressa.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Dados do layout</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Quando o layout muda</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Manter os elementos como estão</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Redimensionar os elementos com as etiquetas</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Redimensionar também os tamanhos de fonte</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Redimensionar também os quadros de página</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Largura do papel</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Altura do papel</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Não foi possível aplicar o layout da folha.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Nenhuma etiqueta cabe no papel.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Primeira página</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Primeira</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Próxima página</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Folha</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Alinhamento horizontal</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Alinhamento vertical</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Meio</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Quebra de linha automática</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Páginas que mostram o quadro</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Todas as páginas</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Páginas ímpares</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Páginas pares</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Somente a primeira página</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Somente a última página</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Não imprimir na primeira página</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Não imprimir na última página</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Se o quadro é impresso na frente ou atrás das etiquetas</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Acima das etiquetas</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Abaixo das etiquetas</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Escolha as páginas que mostram o quadro.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Escolha o alinhamento horizontal.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Escolha o alinhamento vertical.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, negrito</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, itálico</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, tachado</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, sublinhado</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Quadro de página</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Há uma pesquisa em andamento. Deseja interrompê-la?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Digite o texto a pesquisar.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Contorno com letras preenchidas</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Somente contorno, com letras vazadas</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Texto reto</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Rotação do texto em graus</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Texto em círculo</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Ângulo inicial</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Inverter</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Parte do círculo</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Fabricante</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Layout da folha</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Não foi possível carregar a imagem.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Os dados não são uma imagem em um formato que este programa consiga ler.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Imprimir o quadro</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Imprimir em</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Não é possível iniciar o mecanismo de etiquetas. Reinstale o programa.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Nível de correção de erros</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Correção de erros</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Não perguntar novamente</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Deseja definir a quantidade para preencher a folha inteira?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Um código POSTNET tem 5, 9 ou 11 dígitos.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Código de barras e texto</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Somente código de barras</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>ASCII completo</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Um código PLANET tem 11 ou 13 dígitos.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>O Code 11 contém apenas dígitos e o sinal de menos.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Campo de quantidade</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Campos...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Escolha o campo de quantidade ou (nenhum).</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Qual campo contém o número de etiquetas a imprimir para cada registro?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Menos</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Ordem de impressão</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Coluna por coluna</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Linha por linha</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Ajuste do texto</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Reduzir para caber</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Não foi possível ler os dados.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Dados copiados para a área de transferência</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Uma planilha, um banco de dados ou um arquivo de texto, ou a área de transferência</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Alinhamento</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Superior central</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Superior direito</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Meio esquerdo</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Meio direito</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Inferior central</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Inferior direito</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Onde a imagem fica em seu quadro</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Escolha como a imagem é dimensionada.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Escolha o alinhamento da imagem.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Exportar um &amp;código de barras como imagem...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Escolha um código de barras na lista.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Abrir a pasta após exportar</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Escolha uma qualidade.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Exportar etiquetas como &amp;imagens...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Exportar código de barras</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Exportar etiquetas</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Escolha as etiquetas a exportar.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Arquivo de exportação</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Não foi possível criar o banco de dados dos registros exportados.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Nem todos os registros exportados puderam ser gravados no banco de dados.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>E</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Verificar a combinação dos identificadores de aplicação</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>O mecanismo de códigos de barras recusou o conteúdo</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Escolher uma imagem do clip-art</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Clip-art</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Código de barras</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Inserir um campo de dados</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Inserir um contador</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Inserir uma referência</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Mostrar o texto como será impresso</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Esta etiqueta não tem fonte de dados. Deseja iniciar o assistente de dados?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Decimal (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Base 36, maiúsculas (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Base 36, minúsculas (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Letras maiúsculas (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Letras minúsculas (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Hexadecimal (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Incremento</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Continuar contando após imprimir</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Campo de dados</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Editar o campo</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Editar o contador</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Editar a referência</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Mostrar esta caixa de diálogo ao inserir</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Escolha uma referência.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Escolha um campo.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>O incremento não pode ser 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>O número de dígitos deve estar entre 1 e 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Escolha o tipo de contador.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Lendo as configurações...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Carregando as configurações da impressora...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Carregando as opções...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Carregando as barras de ferramentas...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Lendo a lista de fontes...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Criando um novo documento...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Aplicando o idioma da interface...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Sobre este código de barras</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Mais sobre este código de barras</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: o número de artigo de 13 dígitos usado em produtos comerciais no mundo todo. Digite 12 dígitos; o dígito verificador é adicionado.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: o número de artigo curto para embalagens pequenas. Digite 7 dígitos; o dígito verificador é adicionado.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 com o início FNC1 que marca dados GS1.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: o código de 14 dígitos das unidades de expedição. Digite 13 dígitos quando o dígito verificador é adicionado automaticamente, ou os 14 quando é digitado com o código.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: o código de produto de 12 dígitos da América do Norte; UPC-E é sua forma curta. Digite 11 dígitos; o dígito verificador é adicionado.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: dígitos, letras maiúsculas e alguns símbolos, ou qualquer caractere ASCII com ASCII completo; muito usado na indústria.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: somente dígitos, em pares.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: dígitos e alguns símbolos, entre os caracteres de início e fim A a D; usado por bibliotecas e bancos de sangue.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: um código quadrado bidimensional para muitos dados em pouco espaço.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: um código bidimensional lido por celulares; contém texto, endereços e links.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: o antigo código postal dos Estados Unidos para os códigos ZIP.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: somente dígitos; um código industrial antigo.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: uma versão mais densa do Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: dígitos e o sinal de menos; usado em equipamentos de telecomunicação.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: o código postal dos Estados Unidos para rastrear correspondências.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: todos os caracteres ASCII em um código compacto.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 com identificadores de aplicação GS1, como (01) para o número do artigo.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>O conteúdo é válido.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Só são permitidos dígitos, letras maiúsculas, o espaço e - . $ / + %; marque ASCII completo para outros caracteres.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Deseja manter o código de barras como está?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Válido</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Comprimento errado</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Caractere não permitido</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Falta o caractere de início ou de fim</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Recusado</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Sem conteúdo</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Tipo de código de barras desconhecido</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Código adicional errado</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Digitalizar</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Tipo de papel</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Procurar por pasta</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Pesquise um layout por uma parte do nome, como 3 x 8 ou 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Exportar &amp;páginas...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Exportar páginas</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Escolha as páginas a exportar.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Todas as páginas</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Página atual</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>Pá&amp;ginas:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Digite um número de página ou um intervalo, por exemplo 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Escolha as páginas a exportar.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>O intervalo de páginas não é válido.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Formato</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Qualidade</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Escolha um formato de arquivo.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Novas etiquetas</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Começar um novo documento</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Escolher um layout da folha</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Arquivos de exemplo</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Mais exemplos...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Abrir arquivos</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Salvar como &amp;modelo padrão</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Dados</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>O tamanho da etiqueta será |1. Deseja continuar?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Somar à rotação atual</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Definir a rotação</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Ângulo em graus</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Girar 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Girar 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Girar 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Girar 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Girar por um ângulo...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Sem rotação</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Deseja exportar mesmo assim?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Tamanho automático</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Ancorado à esquerda</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Ancorado no centro</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Ancorado à direita</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Este código de barras contém itens que um código de barras não aceita (referências, ou campos de dados que a fonte de dados da etiqueta não tem). Eles não são mostrados aqui, e OK ou Aplicar após uma alteração os remove.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Digite uma largura e uma altura maiores que 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Os vínculos de dados deste documento se conectam a servidores de banco de dados ou executam consultas salvas no documento:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>executa uma consulta salva no documento</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Deseja conectar agora? Com Não, o documento mantém os registros salvos no arquivo e não se conecta a nada.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>A atualização foi cancelada.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Número da página</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Número de páginas</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Primeira etiqueta da página</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Última etiqueta da página</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Número de etiquetas</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Caminho do arquivo</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Fabricante do layout</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Informações do layout</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Nome do layout</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Nome do computador</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Coluna</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Número da etiqueta</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Nome do grupo de etiquetas</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Dígito verificador módulo 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Sem filtro</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Uma condição</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Duas condições</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Fonte do texto legível</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>O código é mais longo que o necessário: os dígitos excedentes serão descartados.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Código longo demais</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Letras minúsculas</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>As letras minúsculas serão impressas como maiúsculas.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Digite uma largura e uma altura de etiqueta maiores que 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>As atualizações só podem ser instaladas por um usuário com direitos de administrador.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: um código bidimensional empilhado para grandes quantidades de dados, como em documentos de identidade e etiquetas de envio.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Copiar grupo de etiquetas</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>C&amp;olar grupo de etiquetas</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Repetições</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Recomeçar</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Valor máximo</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>a cada grupo de etiquetas</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: sem máximo)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Escolha quando o contador recomeça.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>O número de repetições não pode ser 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>O valor máximo e o incremento devem ter o mesmo sinal.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Sem considerar os sinais, o valor máximo deve ser pelo menos igual ao incremento.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>O valor máximo deve ficar além do valor inicial.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Codificação do texto</translation>
    </message>
    <message id="300135">
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message id="300136">
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message id="300139">
        <source>Log on with the trusted login of this computer</source>
        <translation>Entrar com a autenticação confiável deste computador</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>Ficheiro PDF escrito: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>O conjunto de documentos está incompleto. Estes ficheiros foram escritos antes de a impressão parar:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Centralizar horizontalmente</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Centralizar verticalmente</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Centralizar nas duas direções</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Desfazer: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Refazer: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Página |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Etiquetas |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Grupos: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Zoom |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Não foi possível atualizar os dados (|1 com falha de |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Deseja recortar os elementos selecionados (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Deseja excluir os elementos selecionados (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Deseja recortar o elemento selecionado "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Deseja excluir o elemento selecionado "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Deseja recortar o elemento selecionado?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Deseja excluir o elemento selecionado?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Deseja excluir a etiqueta "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (vinculada a registros)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Quantidade para |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Imprimindo página |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Folha |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Cópia |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Tamanho da etiqueta: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Imprimir em |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Página atual (Página |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Propriedades |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>banco de dados |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>lê a tabela |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Impressão (|1)</translation>
    </message>
    <message id="300326">
        <source>The data file of the label group &quot;|1&quot; was not found: |2. The group uses the |3 records stored in the job until the file is back.</source>
        <translation>The data file of the label group &quot;|1&quot; was not found: |2. The group uses the |3 records stored in the job until the file is back.</translation>
    </message>
    <message id="300320">
        <source>The records of the label group &quot;|1&quot; were read again. What no longer fits the new records was removed:</source>
        <translation>The records of the label group &quot;|1&quot; were read again. What no longer fits the new records was removed:</translation>
    </message>
    <message id="300321">
        <source>The record filter: it uses fields the records no longer have (|1). Every record is used again, also those the filter left out.</source>
        <translation>The record filter: it uses fields the records no longer have (|1). Every record is used again, also those the filter left out.</translation>
    </message>
    <message id="300322">
        <source>The record filter: it cannot be applied to the new records. Every record is used again, also those the filter left out.</source>
        <translation>The record filter: it cannot be applied to the new records. Every record is used again, also those the filter left out.</translation>
    </message>
    <message id="300323">
        <source>The sort by |1: the records no longer have this field.</source>
        <translation>The sort by |1: the records no longer have this field.</translation>
    </message>
    <message id="300324">
        <source>The sort by |1: it cannot be applied to the new records.</source>
        <translation>The sort by |1: it cannot be applied to the new records.</translation>
    </message>
    <message id="300325">
        <source>The data field of the pictures bound to |1: the records no longer have it. These pictures show that their image is missing until they are bound again.</source>
        <translation>The data field of the pictures bound to |1: the records no longer have it. These pictures show that their image is missing until they are bound again.</translation>
    </message>
    <message id="300340">
        <source>There is nothing to paste: cut or copy elements or page boxes first.</source>
        <translation>Não há nada para colar: corte ou copie primeiro elementos ou quadros de página.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Nada foi colado: clique na etiqueta que deve receber os elementos e depois cole.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Setas</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Sinais</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Molduras</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Escritório</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Alimentos</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Nenhum scanner ou câmera foi encontrado.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Selecionar origem</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Scanners e câmeras:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Digitalizando...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Não foi possível adquirir a imagem:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Procurando scanners e câmeras...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Não foi possível guardar a imagem.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>O dispositivo não suporta esta operação.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>A digitalização foi cancelada.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>O dispositivo está ocupado.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>O dispositivo recusou uma definição.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>O dispositivo não tem mais dados.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>O alimentador de documentos está encravado.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>O alimentador de documentos está vazio.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>A tampa do digitalizador está aberta.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Não foi possível ler nem escrever no dispositivo.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Não há memória suficiente.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>O acesso ao dispositivo foi negado.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>O dispositivo comunicou o erro |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>O dispositivo enviou uma imagem parcial que não tinha anunciado.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>O dispositivo enviou um tipo de imagem parcial que este programa não aceita.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>O dispositivo enviou |1 bits por amostra.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>A imagem é demasiado grande ou não tem tamanho.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>O comprimento de linha do dispositivo não corresponde à sua largura e profundidade.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>O dispositivo enviou imagens parciais numa ordem que este programa não aceita.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>As imagens de cor do dispositivo não coincidem.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>A imagem é demasiado grande.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>O dispositivo não enviou nenhuma imagem.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>O dispositivo não enviou as três cores.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Não foi possível abrir a página de ajuda. Abra este arquivo em um navegador da Web:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Esta instalação é gerenciada pelo gerenciador de pacotes do sistema. As atualizações vêm do gerenciador de pacotes.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Não está configurado nenhum endereço de atualização para esta instalação. As atualizações chegam com a instalação (o gestor de pacotes ou uma nova compilação).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Não foi possível salvar as configurações. As alterações nelas valem até o programa ser fechado.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Um ficheiro de definições danificado foi posto de parte; todas as definições voltaram aos valores predefinidos. O ficheiro danificado foi guardado como:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>O disco é somente leitura.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Você não tem permissão para gravar aí.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Uma pasta tem o nome do arquivo.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Algo que não é um arquivo (um pipe ou um dispositivo) tem o nome dele.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>O conteúdo dele não pode ser regravado por inteiro.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>O motivo é desconhecido.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>O número de cópias pode ter no máximo seis dígitos (até 999.999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Não foi possível unir estes elementos aos seus dados:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>grupo &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>campo &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>etiqueta %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>registo %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>o campo não está nos dados do grupo.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(e em mais %1 etiqueta(s))</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>não foi possível ler o ficheiro de imagem &quot;%1&quot;.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Existe um ficheiro no lugar de uma das suas pastas.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Não existe pasta pessoal (HOME não está definida).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 precisa de cerca de %2 de memória para ser carregado; no máximo %3 da memória que este programa pode usar podem ser usados para carregar dados.</translation>
    </message>
    <message id="300510">
        <source>The file &quot;%1&quot;</source>
        <translation>The file &quot;%1&quot;</translation>
    </message>
    <message id="300511">
        <source>%1 of the file &quot;%2&quot;</source>
        <translation>%1 of the file &quot;%2&quot;</translation>
    </message>
    <message id="300512">
        <source>The part %1</source>
        <translation>The part %1</translation>
    </message>
    <message id="300513">
        <source>The table of shared strings</source>
        <translation>The table of shared strings</translation>
    </message>
    <message id="300514">
        <source>The sheet %1</source>
        <translation>The sheet %1</translation>
    </message>
    <message id="300515">
        <source>The clipboard's text</source>
        <translation>The clipboard's text</translation>
    </message>
    <message id="300516">
        <source>The text</source>
        <translation>The text</translation>
    </message>
    <message id="300517">
        <source>The number of copies the quantities ask for</source>
        <translation>The number of copies the quantities ask for</translation>
    </message>
    <message id="300518">
        <source>The sheet</source>
        <translation>The sheet</translation>
    </message>
    <message id="300519">
        <source>A record asks for more than %1 copies; at most %1 copies of one record can be loaded.</source>
        <translation>A record asks for more than %1 copies; at most %1 copies of one record can be loaded.</translation>
    </message>
    <message id="300520">
        <source>The quantities ask for %1 records; at most %2 records can be loaded.</source>
        <translation>The quantities ask for %1 records; at most %2 records can be loaded.</translation>
    </message>
    <message id="300521">
        <source>The first line has %1 fields; at most %2 fields can be loaded.</source>
        <translation>The first line has %1 fields; at most %2 fields can be loaded.</translation>
    </message>
    <message id="300522">
        <source>The text holds more than %1 records; at most %1 records can be loaded.</source>
        <translation>The text holds more than %1 records; at most %1 records can be loaded.</translation>
    </message>
    <message id="300523">
        <source>The cells of the workbook &quot;%1&quot; take more than %2; at most %2 of the memory this program may use can be used for loading data.</source>
        <translation>The cells of the workbook &quot;%1&quot; take more than %2; at most %2 of the memory this program may use can be used for loading data.</translation>
    </message>
    <message id="300524">
        <source>The file &quot;%1&quot; is larger than %2, the most an Access database can hold.</source>
        <translation>The file &quot;%1&quot; is larger than %2, the most an Access database can hold.</translation>
    </message>
    <message id="300560">
        <source>The text of the memos</source>
        <translation>The text of the memos</translation>
    </message>
    <message id="300561">
        <source>the records of the group "|1" could not be read again: |2</source>
        <translation>the records of the group "|1" could not be read again: |2</translation>
    </message>
    <message id="300562">
        <source>cannot print "|1": |2</source>
        <translation>cannot print "|1": |2</translation>
    </message>
    <message id="300563">
        <source>cannot open "|1": |2</source>
        <translation>cannot open "|1": |2</translation>
    </message>
    <message id="300564">
        <source>there is no such file.</source>
        <translation>there is no such file.</translation>
    </message>
    <message id="300565">
        <source>it is not a label file or it cannot be read.</source>
        <translation>it is not a label file or it cannot be read.</translation>
    </message>
    <message id="300566">
        <source>stopped by |1 before it printed.</source>
        <translation>stopped by |1 before it printed.</translation>
    </message>
    <message id="300567">
        <source>stopped by |1</source>
        <translation>stopped by |1</translation>
    </message>
    <message id="300568">
        <source>; the set of documents is incomplete: only |1 was written</source>
        <translation>; the set of documents is incomplete: only |1 was written</translation>
    </message>
    <message id="300569">
        <source>; the set of documents is incomplete: only |1 were written</source>
        <translation>; the set of documents is incomplete: only |1 were written</translation>
    </message>
    <message id="300570">
        <source>The data file of the label group "|1" was not found: |2. The group uses the 1 record stored in the job until the file is back.</source>
        <translation>The data file of the label group "|1" was not found: |2. The group uses the 1 record stored in the job until the file is back.</translation>
    </message>
    <message id="300580">
        <source>the text needs at least %1 of memory to be laid out and drawn; at most %2 of the memory this program may use can be used for it.</source>
        <translation>the text needs at least %1 of memory to be laid out and drawn; at most %2 of the memory this program may use can be used for it.</translation>
    </message>
    <message id="300620">
        <source>the picture cannot be decoded on this computer: %1</source>
        <translation>the picture cannot be decoded on this computer: %1</translation>
    </message>
    <message id="300621">
        <source>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, TIFF or icon).</source>
        <translation>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, TIFF or icon).</translation>
    </message>
    <message id="300622">
        <source>its data is damaged or cut short.</source>
        <translation>its data is damaged or cut short.</translation>
    </message>
    <message id="300623">
        <source>it has more pixels than this computer can decode.</source>
        <translation>it has more pixels than this computer can decode.</translation>
    </message>
    <message id="300624">
        <source>The file &quot;%1&quot; was opened, but these pictures cannot be decoded on this computer. They are not drawn, and the job keeps them as they are: saving it writes them back unchanged.</source>
        <translation>The file &quot;%1&quot; was opened, but these pictures cannot be decoded on this computer. They are not drawn, and the job keeps them as they are: saving it writes them back unchanged.</translation>
    </message>
    <message id="300625">
        <source>Nothing was exported: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</source>
        <translation>Nothing was exported: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</translation>
    </message>
    <message id="300626">
        <source>the picture &quot;%1&quot; cannot be decoded: %2</source>
        <translation>the picture &quot;%1&quot; cannot be decoded: %2</translation>
    </message>
    <message id="300627">
        <source>it is a JPEG of far more scans than any real picture has, and would take minutes to decode.</source>
        <translation>it is a JPEG of far more scans than any real picture has, and would take minutes to decode.</translation>
    </message>
    <message id="300628">
        <source>The picture needs at least %1 of memory to be decoded and drawn beside the job's other pictures; at most %2 of the memory this program may use can be used for them.</source>
        <translation>The picture needs at least %1 of memory to be decoded and drawn beside the job's other pictures; at most %2 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="300629">
        <source>Nothing was printed: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</source>
        <translation>Nothing was printed: these pictures cannot be decoded on this computer, so the labels cannot be drawn with them.</translation>
    </message>
    <message id="300640">
        <source>Opening the file &quot;%1&quot;...</source>
        <translation>Opening the file &quot;%1&quot;...</translation>
    </message>
    <message id="300641">
        <source>Opening the file was cancelled.</source>
        <translation>Opening the file was cancelled.</translation>
    </message>
    <message id="300642">
        <source>The job is too large to be saved: a label file holds at most 4 GiB.</source>
        <translation>The job is too large to be saved: a label file holds at most 4 GiB.</translation>
    </message>
</context>
</TS>
