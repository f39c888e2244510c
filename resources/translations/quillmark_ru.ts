<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Дизайн и печать этикеток</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Тексты, штрихкоды, изображения и данные из любого источника</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>для этикеток, карточек и конвертов</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Показывать это окно при запуске</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Предупреждения, объединение и единица измерения</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Страница </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Цвета и отступы листа</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Линейки</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Цвета, шрифт и вид линеек</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Поля</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Цвет и отображение полей</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Выделение</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Рамка и заливка выделения</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Принтер и параметры печати</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Язык, панель инструментов и палитра</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Изменения на этой странице применяются к новым заданиям и к текущему заданию.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Некоторые изменения вступят в силу после перезапуска программы.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>По &amp;умолчанию</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Восстановить параметры этой страницы по умолчанию</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Маленькие значки</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Средние значки</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Большие значки</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Очень большие значки</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Самые большие значки</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Автоматический размер значков</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Главная панель инструментов</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Плавающая</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Палитра инструментов</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Значки палитры инструментов</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Обе</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Цвет края страницы</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Цвет пустой этикетки</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Размер тени</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Пространство вокруг листа</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Фон горизонтальной линейки</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Деления горизонтальной линейки</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Фон вертикальной линейки</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Деления вертикальной линейки</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Горизонтальная</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Вертикальная</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Показываемые линейки</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Отслеживать указатель мыши на линейках</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Цвет полей</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Показ полей</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Сплошная линия</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Штриховая линия</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Пунктирная линия</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Штрихпунктирная линия</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Штрихпунктирная линия с двумя точками</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Цвет рамки</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Непрозрачность заливки выделения</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Перемещать содержимое элемента при перетаскивании</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Использовать последний принтер при запуске</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Обновлять макет листа при его изменении</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Начальная строка</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Начальный столбец</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Сбрасывать начальную позицию после печати</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Максимум страниц в одном задании печати</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Линии через всю страницу</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Метки через поля</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Короткие метки</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Метки обрезки</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Спрашивать перед удалением</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Показывать всплывающие подсказки</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Никогда не объединять</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Всегда объединять</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Спрашивать перед объединением</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>При открытии файла этикеток</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Открывать редактор для нового элемента</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Справка </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Применить</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Штрихкоды</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Тексты</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Графика</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Блоки страницы</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Тексты</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Графика</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>&amp;Печать...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Печать на </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Настройка печати</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Свойства </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Макет листа...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>&amp;Добавить этикетку</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Добавить &amp;блок страницы</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Разделы справки</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Проверить &amp;обновления...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>Связаться со &amp;службой поддержки</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Веб-сайт</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>О &amp;программе </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Штрихкоды</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Блок страницы</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Шрифт...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>&amp;Цвет переднего плана...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Цвет &amp;фона...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>На пере&amp;дний план</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>На &amp;задний план</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>&amp;Свойства этикетки...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>Мастер &amp;данных...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>&amp;Обновить данные</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Новая этикетка</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>&amp;Удалить этикетку</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Копировать этикетку как &amp;рисунок</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Добавить &amp;штрихкод</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Добавить &amp;текст</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Добавить &amp;графику</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Этикетка</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Вся страница</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>По &amp;ширине страницы</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Отметить все</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Снять все отметки</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Инвертировать отметки</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Очистить список последних файлов?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>В&amp;ыровнять</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Выравнивание</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>По горизонтали</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Снизу</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>По вертикали</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Одинаковый &amp;размер</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Одинаковый размер</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Оба измерения</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Повернуть и выровнять по центру</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>Подо&amp;гнать</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Подгонка</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>К левому краю</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>К правому краю</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>К верхнему краю</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>К нижнему краю</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Плавающая</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>По &amp;умолчанию</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>&amp;Этикетки</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Масштаб</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>Пара&amp;метры...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Макет листа...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>Мастер &amp;данных...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Копировать этикетку как &amp;рисунок</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Добавить &amp;штрихкод</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>Пов&amp;торить</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>&amp;Свойства...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>О&amp;чистить список последних файлов</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Выбор этикетки</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Выбор элемента</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Печать...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Масштабировать по размеру</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Вводится вместе с кодом</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Добавляется автоматически</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>Код ITF-14 должен содержать 13 цифр: контрольная цифра добавляется автоматически.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Введите имя пользователя.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Введите имя домена или компьютера.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Учётные данные администратора</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Для этого действия нужны права администратора. Введите имя и пароль учётной записи с правами администратора на этом компьютере.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Домен или компьютер:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Размер символа</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Группировка цифр</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (краткая форма)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Сверху</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Расстояние от верхнего края</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Выбирается мышью</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Имя, показываемое в списках и меню</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Ширина элемента</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Высота элемента</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Угол поворота в градусах по часовой стрелке</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Защитные полосы</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Вставить поле данных</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Расстояние от левого края</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Печатать краткую форму UPC-E</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Контрольная цифра</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Полосы вокруг символа, защищающие его от ошибочного считывания</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Градиент &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Сплошной цвет</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Первый цвет</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Второй цвет</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Красная составляющая цвета (от 0 до 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Зелёная составляющая цвета (от 0 до 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Синяя составляющая цвета (от 0 до 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Непрозрачность (от 0 — прозрачный до 255 — непрозрачный)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Скопировать первый цвет во второй</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Скопировать второй цвет в первый</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Цвет меток обрезки</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Выбрать первый цвет</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Выбрать второй цвет</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Яркость первого цвета</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Яркость второго цвета</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Оттенок</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Непрозрачность первого цвета</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Непрозрачность второго цвета</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Направление градиента</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Введите содержимое штрихкода.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Дополнительный код должен содержать 2 или 5 цифр.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Код EAN-13 должен содержать не менее 12 цифр.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Код EAN-8 должен содержать не менее 7 цифр.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>Код ITF-14 слишком короткий.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Код UPC должен содержать не менее 11 цифр.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Код слишком длинный: допускается не более 255 символов.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Только цифры допускаются в коде </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Коды Codabar содержат только цифры и символы - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Код Codabar должен начинаться и заканчиваться символом A, B, C или D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Введите кодируемый текст.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Недопустимое содержимое штрихкода</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Чтение источника данных...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Выделить</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Добавить штрихкод</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Добавить текст</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Добавить графику</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Добавить блок страницы</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Задать первую печатаемую этикетку</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Макет листа</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Свойства этикетки</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Свойства элемента</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>На передний план</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>На задний план</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Изображения (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Изображения|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>Данные этой этикетки будут заново прочитаны из источника. Продолжить?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Выбор файла данных</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Выбор изображения</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Этикетки</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Этикетки и макет</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Макет листа</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Открыть в </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Напечатать в </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Начало работы</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Макет листа</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Добавить элемент</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Свойства элемента</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Масштаб </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Макет листа</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Запустить мастер данных</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Не удалось прочитать контакты.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Не удалось запустить компонент адресной книги.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Не удалось найти базу адресов.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Не удалось подключиться к источнику данных.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Запрос не вернул ни одной записи.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Не удалось прочитать базу адресов.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Не удалось выполнить запрос.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Не удалось открыть таблицу.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Не удалось открыть источник данных.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Сообщение об ошибке:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Не удалось создать или открыть раздел параметров </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Не удалось удалить </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>раздел </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Не удалось открыть </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>для удаления значения.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>значение </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Не удалось записать в </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Значение было: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Элементы типа файла должны идти тройками: команда, текст и командная строка.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Класс типа файла не существует.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Идентификатор</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>Имя</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Отчество</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Обращение</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Полное имя</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Псевдоним</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Суффикс</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Организация</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Отдел</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Область или край</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Почтовый индекс</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Должность</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Рабочий телефон</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Домашний телефон</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Мобильный телефон</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Веб-страница</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Годовщина</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Руководитель</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Помощник</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Супруг(а)</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Файлы этикеток (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Файлы этикеток|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Этикетки и макет (*.lpa)|*.lpa|Этикетки (*.lpe)|*.lpe|Макет листа (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Этикетки и макет|*.lpa|Этикетки|*.lpe|Макет листа|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Этикетки</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Не удалось открыть файл </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Некоторые элементы скрыты</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Положение элементов заблокировано</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Выделение элемента</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Снятие выделения</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Выделение блока страницы</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Выделение этикетки</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Перемещение или изменение размера</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Перемещение или изменение размера блока страницы</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Печать отменена.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Печать страницы</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Этикетка</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Вся страница</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Ширина страницы</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Подгонка</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Свойства этикетки</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Не удалось сохранить файл.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Удаление этикетки</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Не удалось напечатать задание.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Номер ошибки: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Не удалось применить параметры печати.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Без имени</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Источники данных содержат слишком много записей, чтобы отменить этот шаг: журнал отмены начинается заново с этого места.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Задание этикеток изменено. Сохранить изменения?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Открытие файла этикеток</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Сохранить группы этикеток и блоки страницы этого задания и добавить к ним группы из файла? «Нет» заменит их содержимым файла.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Не удалось открыть файл. Это не файл этикеток, или он повреждён.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Сохранение файла этикеток</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Файл с таким именем уже существует. Заменить его?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Этикетки </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Группы: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Этот источник данных нельзя обновить отсюда. Открыть свойства этикетки?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Источник данных не содержит записей.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Обновление данных</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Не удалось обновить данные.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Всё равно напечатать?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Этикетки сохраняют прежние записи.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Добавление штрихкода</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Добавление текста</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Добавление графики</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Добавление блока страницы</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Новый элемент скрыт. Чтобы показать скрытые элементы, воспользуйтесь меню «Вид».</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Цвет переднего плана</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Мастер данных</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Единица измерения</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Сантиметры</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Размер бумаги</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Размер этикетки</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Число групп этикеток</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Этикетки на этой странице</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далее &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Книги Excel (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Книги Excel|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Книги Excel 97-2003|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Книги Excel 97-2003 (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Базы данных Access (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Базы данных Access|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Базы данных Access 97-2003 (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Базы данных Access 97-2003|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Текстовые файлы (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Текстовые файлы|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>Файлы dBase (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>Файлы dBase|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Файлы Lotus 1-2-3 WK4 (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Файлы Lotus 1-2-3 WK4|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Файлы Lotus 1-2-3 WK3 (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Файлы Lotus 1-2-3 WK3|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Файлы Lotus 1-2-3 WK1 (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Файлы Lotus 1-2-3 WK1|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Выберите один из вариантов.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Введите имя базы данных.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Не удалось загрузить данные.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Выберите драйвер.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Выберите файл.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Выберите версию файла Excel.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Выберите версию файла Access.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Выберите версию файла dBase.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Выберите версию файла Lotus.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Выберите поле для условия.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Выберите оператор для условия.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Не удалось применить фильтр.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Укажите, содержит ли первая строка имена столбцов.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Введите номер порта от 1 до 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Не удалось выполнить запрос:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Выберите хотя бы одну запись.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Не удалось создать связь с данными.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Введите символ-разделитель.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Выберите разделитель.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Введите имя сервера.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Выберите поле для сортировки.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Выберите порядок: по возрастанию или по убыванию.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Не удалось отсортировать записи.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Выберите таблицу или представление.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Выберите лист или именованный диапазон.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Не удалось открыть таблицу.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Не удалось открыть лист или диапазон.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Выберите таблицу или запрос.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Мастер данных</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Неизвестная ошибка.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Не удалось запустить мастер данных:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Не удалось прочитать список шагов; возможно, установка повреждена.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Закройте мастер и восстановите установку.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(код ошибки)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(пользовательский)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(объект)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(объект)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(двоичные данные)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(вариант)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(массив)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Сервер баз данных</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Базы данных MySQL, Oracle или SQL Server на сервере</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Адресная книга</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Контакты из почтовой программы или адресной книги</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Какие данные вы хотите использовать?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>База данных MySQL или MariaDB</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>База данных Oracle</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>База данных Microsoft SQL Server</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>На каком сервере баз данных находятся данные?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Адресная книга</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Контакты системной адресной книги</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Контакты Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Список рассылки Mailvane</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>В какой адресной книге находятся контакты?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Книга Excel</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>База данных Access</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Текстовый файл</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Текстовый файл со значениями через разделитель (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Таблица dBase</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Электронная таблица Lotus 1-2-3</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>В каком файле находятся данные?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Введите имя базы данных:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Обе версии подключаются через один и тот же драйвер MySQL и MariaDB. Выберите версию, которая сохраняется в связи с данными:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>Драйвер MySQL ODBC 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>Драйвер MySQL ODBC 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Какой драйвер подключается к серверу?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Выберите файл кнопкой «Обзор»:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Где находится файл?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Выберите версию файла:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97–2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97–2003</translation>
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
        <translation>В какой версии создан файл?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Печатать только записи, отвечающие этим условиям:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Условие</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>равно</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>содержит</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>больше</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>меньше</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>не равно</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Содержит ли первая строка имена столбцов?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Первая строка содержит имена столбцов</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Первая строка содержит данные</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Имена столбцов</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Введите пароль списка рассылки:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Введите пароль, если он есть у источника данных:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Введите номер порта сервера:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Введите запрос (SQL), отбирающий записи:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Запрос</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Выберите записи для печати:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>в книге Excel</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>в базе данных Access</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>в текстовом файле</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>в файле dBase</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>в файле Lotus 1-2-3</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>в базе данных MySQL</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>в базе данных Oracle</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>в базе данных SQL Server</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>в адресной книге</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>в списке Mailvane</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>в контактах Outlook</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Связь с данными готова.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Найдена одна запись</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Найдено записей: |1</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Нажмите «ОК», чтобы закрыть мастер.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Теперь можно добавлять поля данных в тексты и штрихкоды этикетки.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Чтобы позже сменить источник данных, откройте свойства этикетки.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Этикетки печатаются для каждой записи.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Чтобы напечатать только часть записей, используйте фильтр записей.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Работа мастера данных завершена.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Какой символ разделяет значения?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Другой:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Введите имя или адрес сервера:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Сортировка записей:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Сортировать записи по этому полю</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Сортировать по</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Сортировка</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Выберите таблицу:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Выберите лист:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Прочитать таблицу или выполнить запрос?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Прочитать лист или выполнить запрос?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Прочитать лист</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Прочитать таблицу</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Выполнить запрос (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Таблица или запрос</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Введите имя пользователя и пароль для источника данных:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>П&amp;ароль</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Имя пользователя и пароль</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>В таблице шагов мастера данных указан неизвестный шаг.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Не удалось прочитать список таблиц.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 запись</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>Записей: |1</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Записи этикетки будут заменены новыми данными. Продолжить?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Штриховка</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Фигура</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Размер</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Масштаб с сохранением пропорций</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Растянуть</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Как изображение заполняет свою область</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Низкое качество</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Высокое качество</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Билинейная</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Бикубическая</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Ближайший сосед</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Билинейная, высокое качество</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Бикубическая, высокое качество</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Как масштабируется изображение</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Штриховка</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Горизонтальные линии</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Вертикальные линии</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Прямая диагональ</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Обратная диагональ</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Сетка</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Диагональная сетка</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 процентов</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 процентов</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 процентов</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 процентов</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 процентов</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 процентов</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 процентов</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 процентов</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 процентов</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 процентов</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 процентов</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 процентов</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Светлая нисходящая диагональ</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Светлая восходящая диагональ</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Тёмная нисходящая диагональ</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Тёмная восходящая диагональ</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Широкая нисходящая диагональ</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Широкая восходящая диагональ</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Светлая вертикальная</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Светлая горизонтальная</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Узкая вертикальная</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Узкая горизонтальная</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Тёмная вертикальная</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Тёмная горизонтальная</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Штриховая нисходящая диагональ</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Штриховая восходящая диагональ</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Штриховая горизонтальная</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Штриховая вертикальная</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Мелкое конфетти</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Крупное конфетти</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Зигзаг</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Волны</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Диагональная кладка</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Горизонтальная кладка</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Плетёнка</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Шотландка</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Дёрн</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Точечная сетка</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Точечные ромбы</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Черепица</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Решётка</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Сферы</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Мелкая сетка</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Мелкая шахматная доска</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Крупная шахматная доска</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Контурные ромбы</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Сплошные ромбы</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Скруглённый прямоугольник</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Скругление углов</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Штрихи</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Концы штрихов</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Плоский</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Круглый</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Треугольный</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Квадратный маркер</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Круглый маркер</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Ромбовидный маркер</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Сплошная</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Штрих</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Штрих-точка</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Штрих-точка-точка</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Плоские</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Круглые</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Треугольные</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Выберите узор штриховки.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Выберите стиль линии в каждом списке.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Не удалось применить изменения.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Графика</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Копии</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>Первая строка содержит имена столбцов</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Обновлять данные при открытии, печати и экспорте</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Разбирать по копиям</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Таблицы...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Пробел</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Нет записей для печати: ни одна запись не отвечает условиям фильтра или ни одна из них не отмечена.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Этикетка связана с источником данных. Удалить эту связь?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>В фильтре записей есть ошибка. Исправьте её.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>Из источника данных не загружено ни одной записи.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Книга Excel</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>База данных Access</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Текстовый файл</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>Таблица dBase или FoxPro</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Лист Lotus 1-2-3</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>Сервер MySQL</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Сервер Oracle</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Контакты Outlook</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Список Mailvane</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>У этой этикетки нет источника данных.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Выберите тип источника или воспользуйтесь мастером данных.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>С источником данных каждая этикетка печатает значения одной записи.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Записей для печати: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Листы...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Таблицы...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Таблицы...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Этому источнику не нужны параметры.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Страница...</translation>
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
        <translation>Все элементы показаны</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Положение элементов не заблокировано</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Загрузить изображение из файла</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Сканировать изображение</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Удалить изображение</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>В фильтре есть ошибка</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Размер бумаги</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Этот вид источника данных нельзя прочитать в этой системе.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 дюймов)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter small (8,5 x 11 дюймов)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 дюймов)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 дюймов)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 дюймов)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 дюйма)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 дюйма)</translation>
    </message>
    <message id="110674">
        <source>A3 (297 x 420 mm)</source>
        <translation>A3 (297 x 420 мм)</translation>
    </message>
    <message id="110675">
        <source>A4 (210 x 297 mm)</source>
        <translation>A4 (210 x 297 мм)</translation>
    </message>
    <message id="110676">
        <source>A4 small (210 x 297 mm)</source>
        <translation>A4 small (210 x 297 мм)</translation>
    </message>
    <message id="110677">
        <source>A5 (148 x 210 mm)</source>
        <translation>A5 (148 x 210 мм)</translation>
    </message>
    <message id="110678">
        <source>B4 (250 x 354 mm)</source>
        <translation>B4 (250 x 354 мм)</translation>
    </message>
    <message id="110679">
        <source>B5 (182 x 257 mm)</source>
        <translation>B5 (182 x 257 мм)</translation>
    </message>
    <message id="110680">
        <source>Folio (8.5 x 13 in)</source>
        <translation>Folio (8,5 x 13 дюймов)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 мм)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 дюймов</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 дюймов</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 дюймов)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Конверт #9 (3,875 x 8,875 дюйма)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Конверт #10 (4,125 x 9,5 дюйма)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Конверт #11 (4,5 x 10,375 дюйма)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Конверт #12 (4,75 x 11 дюймов)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Конверт #14 (5 x 11,5 дюйма)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>Лист C (17 x 22 дюйма)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>Лист D (22 x 34 дюйма)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>Лист E (34 x 44 дюйма)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Конверт DL (110 x 220 мм)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Конверт C3 (324 x 458 мм)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Конверт C4 (229 x 324 мм)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Конверт C5 (162 x 229 мм)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Конверт C6 (114 x 162 мм)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Конверт C65 (114 x 229 мм)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Конверт B4 (250 x 353 мм)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Конверт B5 (176 x 250 мм)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Конверт B6 (176 x 125 мм)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Конверт Italy (110 x 230 мм)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Конверт Monarch (3,875 x 7,5 дюйма)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Конверт 6 3/4 (3,625 x 6,5 дюйма)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Американский фальцованный (14,875 x 11 дюймов)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Немецкий фальцованный (8,5 x 12 дюймов)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Немецкий фальцованный Legal (8,5 x 13 дюймов)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Пользовательский размер</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Этикетки на листе</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Рулонная бумага</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Скруглённый прямоугольник</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Не удаётся показать макет: проверьте размеры.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Предварительный просмотр макета листа</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Найти</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Поля и промежутки</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Левое поле</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Правое поле</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Верхнее поле</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Нижнее поле</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Промежуток по горизонтали</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Промежуток по вертикали</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Расстояние от левого края бумаги до первого столбца</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Расстояние от правого края бумаги до последнего столбца</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Расстояние от верхнего края бумаги до первой строки</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Расстояние от нижнего края бумаги до последней строки</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Расстояние между двумя столбцами</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Расстояние между двумя строками</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Насколько этикетка может выходить за свои края (от 0 до 5 мм)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Изображение показывается только на экране, позади этикеток; оно не печатается.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Прозрачность</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Сведения о макете</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>При изменении макета</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Оставить элементы без изменений</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Масштабировать элементы вместе с этикетками</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Масштабировать также размеры шрифтов</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Масштабировать также блоки страницы</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Ширина бумаги</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Высота бумаги</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Не удалось применить макет листа.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Ни одна этикетка не помещается на бумаге.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Первая</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Последняя страница</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Последняя</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Этикетка</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Закрепить</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Закрепить</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Выравнивание по горизонтали</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Выравнивание по вертикали</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>По середине</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Переносить строки</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Страницы, на которых виден блок</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Все страницы</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Нечётные страницы</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Чётные страницы</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Только первая страница</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Только последняя страница</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Не печатать на первой странице</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Не печатать на последней странице</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Печатается ли блок поверх этикеток или под ними</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Над этикетками</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Под этикетками</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Выберите страницы, на которых виден блок.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Выберите выравнивание по горизонтали.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Выберите выравнивание по вертикали.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, полужирный</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, курсив</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, зачёркнутый</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, подчёркнутый</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Блок страницы</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Идёт поиск. Остановить его?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Введите текст для поиска.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Ориентация</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Контур с заполненными буквами</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Только контур, полые буквы</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Прямой текст</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Поворот текста в градусах</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Текст по окружности</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Начальный угол</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>В обратную сторону</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Часть окружности</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Производитель</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Макет листа</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Не удалось загрузить изображение.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Данные не являются изображением в формате, который может прочитать эта программа.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Графика</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Печатать блок</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Печатать на</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Не удаётся запустить модуль этикеток. Переустановите программу.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Уровень коррекции ошибок</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Коррекция ошибок</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Больше не спрашивать</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Задать количество, заполняющее весь лист?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Код POSTNET содержит 5, 9 или 11 цифр.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Штрихкод и текст</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Только штрихкод</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Полный ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Код PLANET содержит 11 или 13 цифр.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 содержит только цифры и знак минуса.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Поле количества</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>Пол&amp;я...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Выберите поле количества или «(нет)».</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>В каком поле указано число этикеток для печати на каждую запись?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Больше</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Меньше</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Порядок печати</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>По столбцам</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>По строкам</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Подгонка текста</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Сжать по размеру</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Не удалось прочитать данные.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Буфер обмена</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Данные, скопированные в буфер обмена</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Электронная таблица, база данных или текстовый файл либо буфер обмена</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Выравнивание</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Вверху слева</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Вверху по центру</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Вверху справа</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Посередине слева</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>По центру</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Посередине справа</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Внизу слева</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Внизу по центру</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Внизу справа</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Где располагается изображение в своей области</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Выберите способ масштабирования изображения.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Выберите выравнивание изображения.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Экспортировать &amp;штрихкод как изображение...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Выберите штрихкод из списка.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Открыть папку после экспорта</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Выберите качество.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Экспортировать этикетки как &amp;изображения...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Экспорт штрихкода</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Экспорт этикеток</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Выберите этикетки для экспорта.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Файл экспорта</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Не удалось создать базу данных экспортированных записей.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Не все экспортированные записи удалось записать в базу данных.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>И</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Или</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Проверять сочетание идентификаторов применения</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Модуль штрихкодов отклонил содержимое</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Выбрать изображение из коллекции картинок</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Коллекция картинок</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Штрихкод</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Ссылка</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Вставить поле данных</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Вставить счётчик</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Вставить ссылку</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Показать текст так, как он будет напечатан</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>У этой этикетки нет источника данных. Запустить мастер данных?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Десятичный (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Основание 36, прописные (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Основание 36, строчные (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Буквы, прописные (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Буквы, строчные (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Шестнадцатеричный (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Ссылка</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Цифры</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Продолжать счёт после печати</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Поле данных</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Ссылка</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Изменить поле</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Изменить счётчик</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Изменить ссылку</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Показывать этот диалог при вставке</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Выберите ссылку.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Выберите поле.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Шаг не должен быть равен 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Число цифр должно быть от 1 до 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Выберите тип счётчика.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Чтение параметров...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Загрузка параметров принтера...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Загрузка настроек программы...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Загрузка панелей инструментов...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Чтение списка шрифтов...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Создание нового задания...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Применение языка интерфейса...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>Об этом штрихкоде</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Подробнее об этом штрихкоде</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: 13-значный код товара, используемый в розничной торговле по всему миру. Введите 12 цифр; контрольная цифра добавляется автоматически.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: короткий код товара для небольших упаковок. Введите 7 цифр; контрольная цифра добавляется автоматически.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 с начальным символом FNC1, обозначающим данные GS1.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: 14-значный код транспортной упаковки. Введите 13 цифр, если контрольная цифра добавляется автоматически, и все 14, если она вводится вместе с кодом.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: 12-значный код товара в Северной Америке; UPC-E — его краткая форма. Введите 11 цифр; контрольная цифра добавляется автоматически.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: цифры, прописные буквы и несколько символов, а с «Полный ASCII» — любой символ ASCII; широко применяется в промышленности.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: только цифры, парами.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: цифры и несколько символов между начальным и конечным символами от A до D; применяется в библиотеках и банках крови.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: квадратный двумерный код, вмещающий много данных на малой площади.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: двумерный код, считываемый телефонами; содержит текст, адреса и ссылки.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: прежний почтовый код США для почтовых индексов ZIP.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: только цифры; устаревший промышленный код.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: более плотный вариант Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: цифры и знак минуса; применяется для телекоммуникационного оборудования.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: почтовый код США для отслеживания отправлений.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: все символы ASCII в компактном коде.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 с идентификаторами применения GS1, например (01) для кода товара.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Содержимое допустимо.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Допускаются только цифры, прописные буквы, пробел и - . $ / + %; для других символов отметьте «Полный ASCII».</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Оставить штрихкод как есть?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Допустимо</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Неверная длина</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Недопустимый символ</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Нет начального или конечного символа</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Отклонено</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Нет содержимого</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Неизвестный тип штрихкода</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Неверный дополнительный код</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Сканировать</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Тип бумаги</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Обзор по папкам</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Найдите макет по части его названия, например 3 x 8 или 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Экспортировать &amp;страницы...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Экспорт страниц</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Выберите страницы для экспорта.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Все страницы</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Текущая страница</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>&amp;Страницы:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Введите номер страницы или диапазон, например 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Выберите страницы для экспорта.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Недопустимый диапазон страниц.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Формат</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Качество</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Выберите формат файла.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Экспорт</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Новые этикетки</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Создать новое задание этикеток</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Выбрать макет листа</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Последние файлы</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Примеры</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Файлы примеров</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Другие примеры...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Открытие файлов</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Сохранить как &amp;шаблон по умолчанию</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Данные</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>Размер этикетки будет |1. Продолжить?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Прибавить к текущему повороту</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Задать поворот</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Угол в градусах</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Повернуть на 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Повернуть на 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Повернуть на 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Повернуть на 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Повернуть на угол...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Без поворота</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Всё равно экспортировать?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Автоподбор размера</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>С привязкой слева</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>С привязкой по центру</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>С привязкой справа</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Этот штрихкод содержит элементы, недопустимые в штрихкоде (ссылки или поля данных, которых нет в источнике данных этикетки). Они здесь не показаны, а «ОК» или «Применить» после изменения удалит их.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Введите ширину и высоту больше 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Связи с данными этого задания подключаются к серверам баз данных или выполняют запросы, сохранённые в задании:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>выполняет запрос, сохранённый в задании</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Подключиться сейчас? При ответе «Нет» задание сохранит записи, хранящиеся в его файле, и ни к чему не подключится.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Обновление отменено.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Номер страницы</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Число страниц</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Первая этикетка на странице</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Последняя этикетка на странице</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Число этикеток</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Путь к файлу</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Производитель макета</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Сведения о макете</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Название макета</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Имя компьютера</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Столбец</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Строка</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Номер этикетки</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Имя группы этикеток</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Контрольная цифра по модулю 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Без фильтра</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Одно условие</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Два условия</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Шрифт текста для чтения человеком</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Код длиннее, чем нужно: лишние цифры будут отброшены.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Код слишком длинный</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Строчные буквы</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Строчные буквы будут напечатаны как прописные.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Введите ширину и высоту этикетки больше 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Устанавливать обновления может только пользователь с правами администратора.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: многострочный двумерный код для больших объёмов данных, как на удостоверениях личности и транспортных этикетках.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Копировать группу этикеток</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Вст&amp;авить группу этикеток</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Повторения</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Начинать заново</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Максимальное значение</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>в каждой группе этикеток</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: без максимума)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Выберите, когда счётчик начинается заново.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Число повторений не должно быть равно 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Максимальное значение и шаг должны иметь одинаковый знак.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Без учёта знака максимальное значение должно быть не меньше шага.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Максимальное значение должно лежать за начальным значением.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Кодировка текста</translation>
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
        <translation>Вход с доверенной учётной записью этого компьютера</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>Записан файл PDF: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Набор документов неполон. Эти файлы были записаны до остановки печати:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Центрировать по горизонтали</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Центрировать по вертикали</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Центрировать в обоих направлениях</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Отменить: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Повторить: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Страница |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Этикетки |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Группы: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Масштаб |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Не удалось обновить данные (|1 с ошибкой из |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Вырезать выделенные элементы (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Удалить выделенные элементы (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Вырезать выделенный элемент "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Удалить выделенный элемент "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Вырезать выделенный элемент?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Удалить выделенный элемент?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Удалить этикетку "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (связана с записями)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Количество для |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Печать страницы |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Лист |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Копия |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Размер этикетки: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Печать на |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Текущая страница (Страница |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Свойства |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>база данных |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>читает таблицу |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Печать (|1)</translation>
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
        <translation>Нечего вставлять: сначала вырежьте или скопируйте элементы или блоки страницы.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Ничего не вставлено: щёлкните этикетку, в которую должны попасть элементы, затем вставьте.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Стрелки</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Знаки</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Рамки</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Еда</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Транспорт</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Сканеры и камеры не найдены.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Выбор источника</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Сканеры и камеры:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Сканирование...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Не удалось получить изображение:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Поиск сканеров и камер...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Не удалось сохранить изображение.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Устройство не поддерживает эту операцию.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Сканирование отменено.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Устройство занято.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Устройство отклонило параметр.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>У устройства больше нет данных.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>В устройстве подачи документов замятие.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Устройство подачи документов пусто.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Крышка сканера открыта.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Не удалось выполнить чтение или запись на устройстве.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Доступ к устройству запрещён.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Устройство сообщило об ошибке |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Устройство прислало кадр, о котором не сообщало заранее.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Устройство прислало кадр такого вида, который эта программа не может принять.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Устройство прислало |1 бит на отсчёт.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Изображение слишком велико или не имеет размера.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Длина строки устройства не соответствует его ширине и глубине.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Устройство прислало кадры в порядке, который эта программа не может принять.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Цветовые кадры устройства не согласуются.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Изображение слишком велико.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Устройство не прислало изображение.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Устройство прислало не все три цвета.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Не удалось открыть страницу справки. Откройте этот файл в веб-браузере:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Эта установка управляется системным менеджером пакетов. Обновления поступают через менеджер пакетов.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>Для этой установки не задан адрес обновлений. Обновления поступают вместе с установкой (менеджер пакетов или новая сборка).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Не удалось сохранить настройки. Их изменения действуют до закрытия программы.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Повреждённый файл настроек отложен в сторону; все настройки вернулись к значениям по умолчанию. Повреждённый файл сохранён как:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Диск доступен только для чтения.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>У вас нет прав на запись в это место.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Папка носит имя файла.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Его имя носит не файл, а что-то другое (канал или устройство).</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Его содержимое невозможно записать обратно целиком.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Причина неизвестна.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Число копий может содержать не более шести цифр (до 999 999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Эти элементы не удалось объединить с их данными:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>группа &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>поле &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>этикетка %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>запись %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>этого поля нет в данных группы.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(и ещё на %1 этикетк.)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>не удалось прочитать файл изображения &quot;%1&quot;.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>На месте одной из его папок находится файл.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Нет домашней папки (HOME не задана).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 требует для загрузки около %2 памяти; для загрузки данных можно использовать не более %3 памяти, доступной этой программе.</translation>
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
