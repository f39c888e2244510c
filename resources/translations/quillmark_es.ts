<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Diseño e impresión de etiquetas</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Textos, códigos de barras, imágenes y datos de cualquier origen</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>para etiquetas, tarjetas y sobres</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Mostrar esta ventana al iniciar</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Advertencias, combinación y unidad de medida</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Página </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Colores y espaciado de la hoja</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Reglas</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Colores, fuente y vista de las reglas</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Color y presentación de los márgenes</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Marco y relleno de la selección</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Impresora y opciones de impresión</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Idioma, barra de herramientas y cuadro de herramientas</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Los cambios de esta página se aplican a los documentos nuevos y al documento actual.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Algunos cambios surten efecto cuando el programa se inicia de nuevo.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Predeterminado</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Restablecer la configuración predeterminada de esta página</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Iconos pequeños</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Iconos medianos</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Iconos grandes</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Iconos muy grandes</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Los iconos más grandes</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Tamaño de icono automático</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Flotante</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Cuadro de herramientas</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Iconos del cuadro de herramientas</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Ambas</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Color del borde de la página</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Color de las etiquetas vacías</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Tamaño de la sombra</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Espacio alrededor de la hoja</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Fondo de la regla horizontal</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Marcas de la regla horizontal</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Fondo de la regla vertical</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Marcas de la regla vertical</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Fuente</translation>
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
        <translation>Reglas visibles</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Seguir el ratón en las reglas</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Color de los márgenes</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Márgenes mostrados como</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Línea continua</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Línea de puntos</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Línea de trazo y punto</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Línea de trazo y dos puntos</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Color del borde</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Opacidad del relleno de la selección</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Mover el contenido de los elementos al arrastrar</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Usar la última impresora al iniciar</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Actualizar el diseño de hoja cuando cambie</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Fila inicial</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Columna inicial</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Restablecer la posición inicial después de imprimir</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Máximo de páginas por trabajo de impresión</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Líneas a lo ancho de la página</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Marcas a lo largo de los márgenes</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Marcas cortas</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Preguntar antes de eliminar</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Mostrar información sobre herramientas</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>No combinar nunca</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Combinar siempre</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Preguntar antes de combinar</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>Al abrir un archivo de etiquetas</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Abrir el editor para un elemento nuevo</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Ayuda </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Subrayado</translation>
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
        <translation>Cuadros de página</translation>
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
        <translation>Imprimir en </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Propiedades </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Diseño de hoja...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Agregar &amp;etiqueta</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Agregar cuadr&amp;o de página</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Buscar &amp;actualizaciones...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Contactar con soporte técnico</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>Acerca &amp;de </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>Códigos de &amp;barras</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Cuadro de página</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTRAR</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>SUPR</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Color de pr&amp;imer plano...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Color de fo&amp;ndo...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Tr&amp;aer al frente</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Enviar al f&amp;ondo</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>P&amp;ropiedades de la etiqueta...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>A&amp;sistente de datos...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>Actuali&amp;zar datos</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Nueva etiqueta</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>E&amp;liminar etiqueta</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Copiar etiqueta como &amp;imagen</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Agregar código de &amp;barras</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Agregar &amp;texto</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Agregar &amp;gráfico</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Etiqueta</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Página completa</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>&amp;Ancho de página</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Marcar todo</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Desmarcar todo</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Invertir las marcas</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>¿Desea borrar la lista de archivos recientes?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>A&amp;linear</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Alinear</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Horizontalmente</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Verticalmente</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>&amp;Mismo tamaño</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Mismo tamaño</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Girar y centrar</translation>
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
        <translation>Al borde izquierdo</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Al borde derecho</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Al borde superior</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Al borde inferior</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Flotante</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>Pre&amp;determinado</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>E&amp;tiquetas</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Diseño de hoja...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>A&amp;sistente de datos...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Copiar etiqueta como &amp;imagen</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Agregar código de &amp;barras</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Propiedade&amp;s...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Borrar archivos &amp;recientes</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Seleccionar etiqueta</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Seleccionar elemento</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Ajustar con zoom</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Escrito con el código</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Agregado automáticamente</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>El código ITF-14 necesita 13 dígitos: el dígito de control se añade automáticamente.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Escriba un nombre de usuario.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Escriba un dominio o un nombre de equipo.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Credenciales de administrador</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Esta acción necesita derechos de administrador. Escriba el nombre y la contraseña de una cuenta con derechos de administrador en este equipo.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Dominio o equipo:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Tamaño del símbolo</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Agrupación de dígitos</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (forma corta)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Distancia desde el borde superior</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Se puede seleccionar con el ratón</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>El nombre que se muestra en listas y menús</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Ancho del elemento</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Alto del elemento</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Rotación en grados, en el sentido de las agujas del reloj</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Barras de soporte</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Insertar un campo de datos</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Distancia desde el borde izquierdo</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Imprimir la forma corta UPC-E</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Dígito de control</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Barras alrededor del símbolo que lo protegen de lecturas erróneas</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Degradado &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; Color &amp;sólido</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Primer color</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Segundo color</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Opacidad</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Componente rojo del color (0 a 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Componente verde del color (0 a 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Componente azul del color (0 a 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Opacidad (0 transparente a 255 opaco)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Copiar el primer color en el segundo</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Copiar el segundo color en el primero</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Color de las marcas de corte</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Elegir el primer color</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Elegir el segundo color</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Brillo del primer color</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Brillo del segundo color</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Opacidad del primer color</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Opacidad del segundo color</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Dirección del degradado</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Escriba el contenido del código de barras.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>El código adicional debe tener 2 o 5 dígitos.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Un código EAN-13 necesita al menos 12 dígitos.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Un código EAN-8 necesita al menos 7 dígitos.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>El código ITF-14 es demasiado corto.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Un código UPC necesita al menos 11 dígitos.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>El código es demasiado largo: 255 caracteres como máximo.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Solo se permiten dígitos en </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Los códigos Codabar solo contienen dígitos y los caracteres - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Un código Codabar debe empezar y terminar con A, B, C o D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Escriba el texto que se va a codificar.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Contenido del código de barras no válido</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Leyendo el origen de datos...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Agregar un código de barras</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Agregar un texto</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Agregar un gráfico</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Agregar un cuadro de página</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Definir la primera etiqueta que se imprime</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Diseño de hoja</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Propiedades de la etiqueta</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Traer al frente</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Imágenes (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Imágenes|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Los datos de esta etiqueta se volverán a leer de su origen. ¿Desea continuar?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Elegir el archivo de datos</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Etiquetas y diseño</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Diseño de hoja</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Abrir con </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Imprimir con </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Temas de ayuda</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Diseño de hoja</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Agregar elemento</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Propiedades del elemento</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoom </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Diseño de hoja</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Iniciar el asistente de datos</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>No se pudieron leer los contactos.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>No se pudo iniciar el componente de la libreta de direcciones.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>No se encontró la base de datos de direcciones.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>No se puede conectar con el origen de datos.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>La consulta no devolvió ningún registro.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>No se pudo leer la base de datos de direcciones.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>No se pudo ejecutar la consulta.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>No se pudo abrir la tabla.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>No se pudo abrir el origen de datos.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>El mensaje de error fue:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>No se puede crear ni abrir la clave de configuración </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>No se puede eliminar </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>clave </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>No se puede abrir </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>para eliminar un valor.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>valor </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>No se puede escribir en </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>El valor era: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Los elementos del tipo de archivo deben ir de tres en tres: verbo, texto y línea de comandos.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>La clase del tipo de archivo no existe.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Segundo nombre</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Tratamiento</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Alias</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Organización</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Estado o provincia</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Código postal</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Puesto</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Teléfono particular</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Teléfono móvil</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Aniversario</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Oficina</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Jefe</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Cónyuge</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Archivos de etiquetas (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Archivos de etiquetas|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Etiquetas y diseño (*.lpa)|*.lpa|Etiquetas (*.lpe)|*.lpe|Diseño de hoja (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Etiquetas y diseño|*.lpa|Etiquetas|*.lpe|Diseño de hoja|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>No se puede abrir el archivo </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Algunos elementos están ocultos</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Las posiciones están bloqueadas</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Seleccionar elemento</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Borrar la selección</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Seleccionar cuadro de página</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Seleccionar etiqueta</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Mover o cambiar tamaño</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Mover o cambiar tamaño del cuadro de página</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Se canceló la impresión.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Imprimiendo página</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Página completa</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Ancho de página</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Propiedades de la etiqueta</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>No se pudo guardar el archivo.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>No se pudo imprimir el documento.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Número de error: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>No se pudo aplicar la configuración de impresión.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Sin título</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Los orígenes de datos contienen demasiados registros para deshacer este paso: el historial de deshacer empieza de nuevo aquí.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>El documento de etiquetas ha cambiado. ¿Desea guardar los cambios?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Abrir archivo de etiquetas</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>¿Conservar los grupos de etiquetas y cuadros de página de este documento y agregar los del archivo? No los sustituye por los del archivo.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>No se pudo abrir el archivo. No es un archivo de etiquetas o está dañado.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Guardar archivo de etiquetas</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Ya existe un archivo con este nombre. ¿Desea sustituirlo?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Rehacer</translation>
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
        <translation>Este origen de datos no se puede actualizar desde aquí. ¿Desea abrir las propiedades de la etiqueta?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>El origen de datos no contiene registros.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Actualizar datos</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>No se pudieron actualizar los datos.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>¿Desea imprimir de todos modos?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Las etiquetas conservan sus registros anteriores.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Agregar código de barras</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Agregar texto</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Agregar gráfico</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Agregar cuadro de página</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>El elemento nuevo está oculto. Use el menú Ver para mostrar los elementos ocultos.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Color de primer plano</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Asistente de datos</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Unidad de medida</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centímetros</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Tamaño de la etiqueta</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Número de grupos de etiquetas</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Etiquetas en esta página</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Libros de Excel (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Libros de Excel|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Libros de Excel 97-2003|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Libros de Excel 97-2003 (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Bases de datos de Access (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Bases de datos de Access|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Bases de datos de Access 97-2003 (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Bases de datos de Access 97-2003|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Archivos de texto (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Archivos de texto|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>Archivos dBase (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>Archivos dBase|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Archivos Lotus 1-2-3 WK4 (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Archivos Lotus 1-2-3 WK4|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Archivos Lotus 1-2-3 WK3 (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Archivos Lotus 1-2-3 WK3|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Archivos Lotus 1-2-3 WK1 (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Archivos Lotus 1-2-3 WK1|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Elija una de las opciones.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Escriba el nombre de la base de datos.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>No se pudieron cargar los datos.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Elija un controlador.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Elija un archivo.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Elija la versión del archivo de Excel.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Elija la versión del archivo de Access.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Elija la versión del archivo dBase.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Elija la versión del archivo de Lotus.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Elija un campo para la condición.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Elija un operador para la condición.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>No se pudo aplicar el filtro.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Indique si la primera fila contiene los nombres de las columnas.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Escriba un número de puerto de 1 a 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>No se pudo ejecutar la consulta:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Elija al menos un registro.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>No se pudo crear el vínculo de datos.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Escriba el carácter separador.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Elija el separador.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Escriba el nombre del servidor.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Elija el campo por el que ordenar.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Elija orden ascendente o descendente.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>No se pudieron ordenar los registros.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Elija una tabla o una vista.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Elija una hoja o un rango con nombre.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>No se pudo abrir la tabla.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>No se pudo abrir la hoja o el rango.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Elija una tabla o una consulta.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Asistente de datos</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>No se pudo iniciar el asistente de datos:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>No se pudo leer su lista de pasos; puede que la instalación esté dañada.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Cierre el asistente y repare la instalación.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(código de error)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(definido por el usuario)</translation>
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
        <translation>(datos binarios)</translation>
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
        <translation>Servidor de bases de datos</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Bases de datos MySQL, Oracle o SQL Server en un servidor</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Libreta de direcciones</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Contactos de un programa de correo o de una libreta de direcciones</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>¿Qué tipo de datos desea usar?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>Una base de datos MySQL o MariaDB</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>Una base de datos Oracle</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>Una base de datos Microsoft SQL Server</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>¿Qué servidor de bases de datos contiene los datos?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Libreta de direcciones</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Los contactos de la libreta de direcciones del sistema</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Los contactos de Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>La lista de correo de Mailvane</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>¿Qué libreta de direcciones contiene los contactos?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Un libro de Excel</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>Una base de datos de Access</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Archivo de texto</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Un archivo de texto con valores separados (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Una tabla dBase</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Una hoja de cálculo de Lotus 1-2-3</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>¿Qué tipo de archivo contiene los datos?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Escriba el nombre de la base de datos:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Ambas versiones se conectan con el mismo controlador de MySQL y MariaDB. Elija la que se guarda en el vínculo de datos:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>Controlador MySQL ODBC 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>Controlador MySQL ODBC 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>¿Qué controlador se conecta al servidor?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Elija el archivo con Examinar:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>¿Dónde está el archivo?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Elija la versión del archivo:</translation>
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
        <translation>¿Qué versión creó el archivo?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Imprimir solo los registros que cumplan estas condiciones:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Condición</translation>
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
        <translation>es igual a</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>contiene</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>es mayor que</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>es menor que</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>no es igual a</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>¿Contiene la primera fila los nombres de las columnas?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>La primera fila contiene los nombres de las columnas</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>La primera fila contiene datos</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Nombres de columna</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Escriba la contraseña de la lista de correo:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Escriba la contraseña, si el origen de datos tiene una:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Escriba el número de puerto del servidor:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Escriba la consulta (SQL) que selecciona los registros:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Elija los registros que se imprimirán:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>en el libro de Excel</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>en la base de datos de Access</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>en el archivo de texto</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>en el archivo dBase</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>en el archivo de Lotus 1-2-3</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>en la base de datos MySQL</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>en la base de datos Oracle</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>en la base de datos de SQL Server</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>en la libreta de direcciones</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>en la lista de Mailvane</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>en los contactos de Outlook</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>El vínculo de datos está listo.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Se encontró un registro</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Se encontraron |1 registros</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Haga clic en Aceptar para cerrar el asistente.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Ahora puede agregar campos de datos a los textos y códigos de barras de la etiqueta.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Use las propiedades de la etiqueta para cambiar el origen de datos más adelante.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Las etiquetas se imprimen para cada registro.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Use el filtro de registros para imprimir solo algunos registros.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>El asistente de datos ha terminado.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>¿Qué carácter separa los valores?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tabulación</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Otro:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Escriba el nombre o la dirección del servidor:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Ordenar los registros:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Ordenar los registros por este campo</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Ordenar por</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Orden</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Elija la tabla:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Elija la hoja:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>¿Desea leer una tabla o ejecutar una consulta?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>¿Desea leer una hoja o ejecutar una consulta?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Leer una hoja</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Leer una tabla</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Ejecutar una consulta (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Tabla o consulta</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Escriba el nombre de usuario y la contraseña del origen de datos:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>C&amp;ontraseña</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Nombre de usuario y contraseña</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>La tabla de pasos del asistente de datos nombra un paso que no conoce.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>No se pudo leer la lista de tablas.</translation>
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
        <translation>Los registros de la etiqueta se sustituirán por los datos nuevos. ¿Desea continuar?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Trama</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Tamaño</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoom, mantener proporciones</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Estirar</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Cómo llena la imagen su cuadro</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Baja calidad</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Alta calidad</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilineal</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bicúbica</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Vecino más próximo</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Bilineal de alta calidad</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Bicúbica de alta calidad</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Cómo se escala la imagen</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Trama</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Líneas horizontales</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Líneas verticales</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Diagonal hacia delante</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Diagonal hacia atrás</translation>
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
        <translation>5 por ciento</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 por ciento</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 por ciento</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 por ciento</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 por ciento</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 por ciento</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 por ciento</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 por ciento</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 por ciento</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 por ciento</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 por ciento</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 por ciento</translation>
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
        <translation>Diagonal descendente oscura</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Diagonal ascendente oscura</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Diagonal descendente ancha</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Diagonal ascendente ancha</translation>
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
        <translation>Vertical estrecha</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Horizontal estrecha</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Vertical oscura</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Horizontal oscura</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Diagonal descendente discontinua</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Diagonal ascendente discontinua</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Horizontal discontinua</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Vertical discontinua</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Confeti pequeño</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Confeti grande</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Ladrillo diagonal</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Ladrillo horizontal</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Tejido</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Escocés</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Pasto</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Cuadrícula de puntos</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Rombo de puntos</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Tejas</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Enrejado</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Cuadrícula pequeña</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Tablero de ajedrez pequeño</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Tablero de ajedrez grande</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Rombo contorneado</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Rombo sólido</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Redondeo de esquinas</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Guiones</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Extremos de guion</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Redondo</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Ancla cuadrada</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Ancla redonda</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Ancla de rombo</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Continua</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Guion</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Guion punto</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Guion punto punto</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Redondo</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Elija un patrón de trama.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Elija un estilo de línea en cada lista.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>No se pudieron aplicar los cambios.</translation>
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
        <translation>Copias</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>La primera fila contiene los nombres de las columnas</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Actualizar los datos al abrir, imprimir y exportar</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Intercalar las copias</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tablas...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Orden</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tabulación</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>No queda ningún registro para imprimir: ningún registro cumple el filtro o ninguno de ellos está marcado.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>La etiqueta está vinculada a un origen de datos. ¿Desea quitar el vínculo?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>El filtro de registros tiene un error. Corríjalo.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>No se cargó ningún registro del origen de datos.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Libro de Excel</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Base de datos de Access</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Archivo de texto</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>Tabla dBase o FoxPro</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Hoja de cálculo de Lotus 1-2-3</translation>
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
        <translation>Contactos de Outlook</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Lista de Mailvane</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Esta etiqueta no tiene origen de datos.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Elija un tipo de origen o use el asistente de datos.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>Con un origen de datos, cada etiqueta imprime los valores de un registro.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Registros que se imprimirán: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Hojas...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Tablas...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tablas...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Este origen no necesita configuración.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tabulación</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Página...</translation>
    </message>
    <message id="110656">
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message id="110657">
        <source>Num Lock</source>
        <translation>Bloq Num</translation>
    </message>
    <message id="110658">
        <source>All elements are shown</source>
        <translation>Se muestran todos los elementos</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Las posiciones no están bloqueadas</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Cargar una imagen de un archivo</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Escanear una imagen</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Quitar la imagen</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>El filtro tiene un error</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Este tipo de origen de datos no se puede leer en este sistema.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Carta (8,5 x 11 pulg.)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Carta pequeño (8,5 x 11 pulg.)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloide (11 x 17 pulg.)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Doble carta (17 x 11 pulg.)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 pulg.)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Media carta (5,5 x 8,5 pulg.)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Ejecutivo (7,25 x 10,5 pulg.)</translation>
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
        <translation>A4 pequeño (210 x 297 mm)</translation>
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
        <translation>Folio (8,5 x 13 pulg.)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Cuarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 pulg.</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 pulg.</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Nota (8,5 x 11 pulg.)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Sobre n.º 9 (3,875 x 8,875 pulg.)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Sobre n.º 10 (4,125 x 9,5 pulg.)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Sobre n.º 11 (4,5 x 10,375 pulg.)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Sobre n.º 12 (4,75 x 11 pulg.)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Sobre n.º 14 (5 x 11,5 pulg.)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>Hoja tamaño C (17 x 22 pulg.)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>Hoja tamaño D (22 x 34 pulg.)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>Hoja tamaño E (34 x 44 pulg.)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Sobre DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Sobre C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Sobre C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Sobre C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Sobre C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Sobre C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Sobre B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Sobre B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Sobre B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Sobre Italia (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Sobre Monarch (3,875 x 7,5 pulg.)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Sobre 6 3/4 (3,625 x 6,5 pulg.)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Papel continuo EE. UU. (14,875 x 11 pulg.)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Papel continuo alemán (8,5 x 12 pulg.)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Papel continuo alemán legal (8,5 x 13 pulg.)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Etiquetas en la hoja</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Papel continuo</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Rectángulo redondeado</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Elipse</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>No se puede mostrar el diseño: compruebe las medidas.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Vista previa del diseño de hoja</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Márgenes y separaciones</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Separación horizontal</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Separación vertical</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tolerancia</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Espacio entre el borde izquierdo del papel y la primera columna</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Espacio entre el borde derecho del papel y la última columna</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Espacio entre el borde superior del papel y la primera fila</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Espacio entre el borde inferior del papel y la última fila</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Espacio entre dos columnas</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Espacio entre dos filas</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Cuánto puede sobresalir una etiqueta de sus bordes (0 a 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>La imagen solo se muestra en la pantalla, detrás de las etiquetas; no se imprime.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Datos del diseño</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>Cuando cambia el diseño</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Dejar los elementos como están</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Escalar los elementos con las etiquetas</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Escalar también los tamaños de fuente</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Escalar también los cuadros de página</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Ancho del papel</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Alto del papel</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>No se pudo aplicar el diseño de hoja.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>No cabe ninguna etiqueta en el papel.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Nuevo</translation>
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
        <translation>Guardar</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Primera</translation>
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
        <translation>Página siguiente</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Siguiente</translation>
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
        <translation>Deshacer</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Hoja</translation>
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
        <translation>Ver</translation>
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
        <translation>Ayuda</translation>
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
        <translation>Subrayado</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Tachado</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Alineación horizontal</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Alineación vertical</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Ajustar líneas</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Páginas que muestran el cuadro</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Páginas impares</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Páginas pares</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Solo la primera página</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Solo la última página</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>No imprimir en la primera página</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>No imprimir en la última página</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Si el cuadro se imprime delante o detrás de las etiquetas</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Encima de las etiquetas</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Debajo de las etiquetas</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Elija las páginas que muestran el cuadro.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Elija la alineación horizontal.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Elija la alineación vertical.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, negrita</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, cursiva</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, tachado</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, subrayado</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Cuadro de página</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Hay una búsqueda en curso. ¿Desea detenerla?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Escriba el texto que desea buscar.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Contorno con letras rellenas</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Solo contorno, con letras huecas</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Texto recto</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Rotación del texto en grados</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Texto en un círculo</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Invertir</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Parte del círculo</translation>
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
        <translation>Descripción</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Diseño de hoja</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>No se pudo cargar la imagen.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Los datos no son una imagen en un formato que este programa pueda leer.</translation>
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
        <translation>Imprimir el cuadro</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Imprimir en</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>No se puede iniciar el motor de etiquetas. Vuelva a instalar el programa.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Nivel de corrección de errores</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Corrección de errores</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>No volver a preguntar</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>¿Desea ajustar la cantidad para llenar toda la hoja?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Un código POSTNET tiene 5, 9 u 11 dígitos.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Código de barras y texto</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Solo código de barras</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>ASCII completo</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Un código PLANET tiene 11 o 13 dígitos.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 solo contiene dígitos y el signo menos.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Campo de cantidad</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Campos...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Elija el campo de cantidad o (ninguno).</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>¿Qué campo contiene el número de etiquetas que se imprimen para cada registro?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Menos</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Orden de impresión</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Columna por columna</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Fila por fila</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Ajuste del texto</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Reducir hasta ajustar</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>No se pudieron leer los datos.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Datos copiados al portapapeles</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Una hoja de cálculo, una base de datos o un archivo de texto, o el portapapeles</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>En medio a la izquierda</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>En medio a la derecha</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Dónde se sitúa la imagen en su cuadro</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Elija cómo se ajusta el tamaño de la imagen.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Elija la alineación de la imagen.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Exportar un &amp;código de barras como imagen...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Elija un código de barras de la lista.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Abrir la carpeta después de exportar</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Elija una calidad.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Exportar etiquetas como &amp;imágenes...</translation>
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
        <translation>Elija las etiquetas que desea exportar.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Archivo de exportación</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>No se pudo crear la base de datos de los registros exportados.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>No se pudieron escribir todos los registros exportados en la base de datos.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>Y</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>O</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Comprobar la combinación de los identificadores de aplicación</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>El motor de códigos de barras rechazó el contenido</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Elegir una imagen prediseñada</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Imágenes prediseñadas</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Categoría</translation>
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
        <translation>Referencia</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Insertar un campo de datos</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Insertar un contador</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Insertar una referencia</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Mostrar el texto tal como se imprimirá</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Esta etiqueta no tiene origen de datos. ¿Desea iniciar el asistente de datos?</translation>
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
        <translation>Base 36, mayúsculas (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Base 36, minúsculas (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Letras mayúsculas (A-Z)</translation>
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
        <translation>Referencia</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Inicio</translation>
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
        <translation>Seguir contando después de imprimir</translation>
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
        <translation>Campo de datos</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Contador</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Editar el campo</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Editar el contador</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Editar la referencia</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Mostrar este cuadro de diálogo al insertar</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Elija una referencia.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Elija un campo.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>El incremento no puede ser 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>El número de dígitos debe estar entre 1 y 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Elija el tipo de contador.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Leyendo la configuración...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Cargando la configuración de la impresora...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Cargando las opciones...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Cargando las barras de herramientas...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Leyendo la lista de fuentes...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Creando un nuevo documento...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Aplicando el idioma de la interfaz...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Acerca de este código de barras</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Más sobre este código de barras</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: el número de artículo de 13 dígitos usado en productos comerciales de todo el mundo. Escriba 12 dígitos; el dígito de control se añade.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: el número de artículo corto para envases pequeños. Escriba 7 dígitos; el dígito de control se añade.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 con el inicio FNC1 que identifica datos GS1.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: el código de 14 dígitos de las unidades de envío. Escriba 13 dígitos si el dígito de control se agrega automáticamente, o los 14 si se escribe con el código.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: el código de producto de 12 dígitos de Norteamérica; UPC-E es su forma corta. Escriba 11 dígitos; el dígito de control se añade.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: dígitos, letras mayúsculas y algunos símbolos, o cualquier carácter ASCII con ASCII completo; muy usado en la industria.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: solo dígitos, por pares.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: dígitos y algunos símbolos, entre los caracteres de inicio y fin A a D; usado por bibliotecas y bancos de sangre.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: un código cuadrado bidimensional para muchos datos en poco espacio.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: un código bidimensional que leen los teléfonos; contiene texto, direcciones y enlaces.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: el antiguo código postal de Estados Unidos para los códigos ZIP.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: solo dígitos; un código industrial antiguo.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: una versión más densa de Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: dígitos y el signo menos; usado en equipos de telecomunicaciones.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: el código postal de Estados Unidos para el seguimiento del correo.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: todos los caracteres ASCII en un código compacto.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 con identificadores de aplicación GS1, como (01) para el número de artículo.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>El contenido es válido.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Solo se admiten dígitos, letras mayúsculas, el espacio y - . $ / + %; marque ASCII completo para otros caracteres.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>¿Desea conservar el código de barras tal como está?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Válido</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Longitud incorrecta</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Carácter no permitido</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Falta el carácter de inicio o de fin</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Rechazado</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Sin contenido</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Tipo de código de barras desconocido</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Código adicional incorrecto</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Escanear</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Tipo de papel</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Examinar por carpetas</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Busque un diseño por una parte de su nombre, como 3 x 8 o 70 x 37:</translation>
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
        <translation>Elija las páginas que desea exportar.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Todas las páginas</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Página actual</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>Pág&amp;inas:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Escriba un número de página o un intervalo, por ejemplo 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Elija las páginas que desea exportar.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>El intervalo de páginas no es válido.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Formato</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Calidad</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Elija un formato de archivo.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Etiquetas nuevas</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Empezar un documento nuevo</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Elegir un diseño de hoja</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Archivos de ejemplo</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Más ejemplos...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Abrir archivos</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Guardar como &amp;plantilla predeterminada</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>El tamaño de la etiqueta será |1. ¿Desea continuar?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Sumar a la rotación actual</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Establecer la rotación</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Ángulo en grados</translation>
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
        <translation>Girar un ángulo...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Sin rotación</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>¿Desea exportar de todos modos?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Tamaño automático</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Anclado a la izquierda</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Anclado en el centro</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Anclado a la derecha</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Este código de barras contiene elementos que un código de barras no admite (referencias, o campos de datos que el origen de datos de la etiqueta no tiene). No se muestran aquí, y Aceptar o Aplicar después de un cambio los quita.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Escriba un ancho y un alto mayores que 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Los vínculos de datos de este documento se conectan a servidores de bases de datos o ejecutan consultas guardadas en el documento:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>ejecuta una consulta guardada en el documento</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>¿Desea conectarse ahora? Con No, el documento conserva los registros guardados en su archivo y no se conecta a nada.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Se canceló la actualización.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Número de página</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Número de páginas</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Primera etiqueta de la página</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Última etiqueta de la página</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Número de etiquetas</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Fabricante del diseño</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Información del diseño</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Nombre del diseño</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Número de etiqueta</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Nombre del grupo de etiquetas</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Dígito de control módulo 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Sin filtro</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Una condición</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Dos condiciones</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Fuente del texto legible</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>El código es más largo de lo necesario: los dígitos sobrantes se descartarán.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Código demasiado largo</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Letras minúsculas</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Las letras minúsculas se imprimirán como mayúsculas.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Escriba un ancho y un alto de etiqueta mayores que 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Solo un usuario con derechos de administrador puede instalar actualizaciones.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: un código bidimensional apilado para grandes cantidades de datos, como en documentos de identidad y etiquetas de envío.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Copiar grupo de etiquetas</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>&amp;Pegar grupo de etiquetas</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Repeticiones</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Volver a empezar</translation>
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
        <translation>en cada grupo de etiquetas</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: sin máximo)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Elija cuándo vuelve a empezar el contador.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>El número de repeticiones no puede ser 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>El valor máximo y el incremento deben tener el mismo signo.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Sin tener en cuenta los signos, el valor máximo debe ser al menos igual al incremento.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>El valor máximo debe estar más allá del valor inicial.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Codificación del texto</translation>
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
        <translation>Iniciar sesión con la autenticación de confianza de este equipo</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>Archivo PDF escrito: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>El conjunto de documentos está incompleto. Estos archivos se escribieron antes de que se detuviera la impresión:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Centrar en ambos sentidos</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Deshacer: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Rehacer: |1</translation>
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
        <translation>No se pudieron actualizar los datos (|1 con errores de |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>¿Desea cortar los elementos seleccionados (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>¿Desea eliminar los elementos seleccionados (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>¿Desea cortar el elemento seleccionado "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>¿Desea eliminar el elemento seleccionado "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>¿Desea cortar el elemento seleccionado?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>¿Desea eliminar el elemento seleccionado?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>¿Desea eliminar la etiqueta "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (vinculada a registros)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Cantidad de |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Imprimiendo página |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Hoja |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Copia |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Tamaño de la etiqueta: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Imprimir en |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Página actual (Página |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Propiedades |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>base de datos |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>lee la tabla |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Imprimir (|1)</translation>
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
        <translation>No hay nada que pegar: corte o copie antes elementos o cuadros de página.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>No se ha pegado nada: haga clic en la etiqueta que debe recibir los elementos y después pegue.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Flechas</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Señales</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Marcos</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Oficina</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Comida</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>No se encontró ningún escáner ni cámara.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Seleccionar origen</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Escáneres y cámaras:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Escaneando...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>No se pudo adquirir la imagen:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Buscando escáneres y cámaras...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>No se pudo guardar la imagen.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>El dispositivo no admite esta operación.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Se canceló el escaneo.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>El dispositivo está ocupado.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>El dispositivo rechazó un ajuste.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>El dispositivo no tiene más datos.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>El alimentador de documentos está atascado.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>El alimentador de documentos está vacío.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>La tapa del escáner está abierta.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>No se pudo leer ni escribir en el dispositivo.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Se denegó el acceso al dispositivo.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>El dispositivo informó del error |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>El dispositivo envió un fotograma que no había anunciado.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>El dispositivo envió un tipo de fotograma que este programa no admite.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>El dispositivo envió |1 bits por muestra.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>La imagen es demasiado grande o no tiene tamaño.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>La longitud de línea del dispositivo no corresponde a su anchura y profundidad.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>El dispositivo envió fotogramas en un orden que este programa no admite.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Los fotogramas de color del dispositivo no coinciden.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>La imagen es demasiado grande.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>El dispositivo no envió ninguna imagen.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>El dispositivo no envió los tres colores.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>No se pudo abrir la página de ayuda. Abra este archivo en un navegador web:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Esta instalación la gestiona el gestor de paquetes del sistema. Las actualizaciones llegan a través del gestor de paquetes.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>No hay ninguna dirección de actualización configurada para esta instalación. Las actualizaciones llegan con la instalación (el gestor de paquetes o una nueva compilación).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>No se pudo guardar la configuración. Los cambios en ella valen hasta que se cierre el programa.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Se apartó un archivo de configuración dañado; todos los ajustes vuelven a sus valores predeterminados. El archivo dañado se conserva como:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>No tiene permiso para escribir ahí.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Una carpeta tiene el nombre del archivo.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Algo que no es un archivo (una tubería o un dispositivo) tiene su nombre.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Su contenido no se puede volver a escribir completo.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Se desconoce el motivo.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>El número de copias puede tener como máximo seis dígitos (hasta 999.999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Estos elementos no se pudieron combinar con sus datos:</translation>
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
        <translation>registro %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>el campo no está en los datos del grupo.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(y en %1 etiqueta(s) más)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>no se pudo leer el archivo de imagen &quot;%1&quot;.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Hay un archivo donde debería estar una de sus carpetas.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>No hay carpeta personal (HOME no está definida).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 necesita unos %2 de memoria para cargarse; como máximo %3 de la memoria que este programa puede usar se pueden dedicar a cargar datos.</translation>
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
