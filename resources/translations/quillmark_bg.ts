<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Проектиране и печат на етикети</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Текстове, баркодове, изображения и данни от всякакъв източник</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>за етикети, карти и пликове</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Показване на този прозорец при стартиране</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Предупреждения, обединяване и мерна единица</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Страница </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Цветове и отстояния на листа</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Линийки</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Цветове, шрифт и изглед на линийките</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Полета</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Цвят и показване на полетата</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Избор</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Рамка и запълване на избора</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Принтер и настройки за печат</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Език, лента с инструменти и кутия с инструменти</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Промените на тази страница важат за новите задания и за текущото задание.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Някои промени влизат в сила след повторно стартиране на програмата.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>По подра&amp;збиране</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Възстановяване на настройките по подразбиране на тази страница</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Малки икони</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Средни икони</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Големи икони</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Много големи икони</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Най-големи икони</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Автоматичен размер на иконите</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Основна лента с инструменти</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Плаваща</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Вляво</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Вдясно</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Горе</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Долу</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Кутия с инструменти</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Икони на кутията с инструменти</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Език на интерфейса</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>И двете</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Цвят на ръба на страницата</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Цвят на фона</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Цвят на празен етикет</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Контур</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Размер на сянката</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Пространство около листа</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Фон на хоризонталната линийка</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Деления на хоризонталната линийка</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Фон на вертикалната линийка</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Деления на вертикалната линийка</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message id="102056">
        <source>Horizontal</source>
        <translation>Хоризонтална</translation>
    </message>
    <message id="102057">
        <source>Vertical</source>
        <translation>Вертикална</translation>
    </message>
    <message id="102058">
        <source>Rulers shown</source>
        <translation>Показвани линийки</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Проследяване на мишката по линийките</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Цвят на полетата</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Показване на полетата като</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Плътна линия</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Прекъсната линия</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Пунктирна линия</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Линия тире-точка</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Линия тире-точка-точка</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Цвят</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Цвят на рамката</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Непрозрачност на запълването на избора</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Преместване на съдържанието на елемента при влачене</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Използване на последния принтер при стартиране</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Обновяване на оформлението на листа при промяна</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Начален ред</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Начална колона</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Нулиране на началната позиция след печат</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Максимален брой страници в едно задание за печат</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Линии през цялата страница</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Маркери през полетата</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Къси маркери</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Маркери за рязане</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Питане преди изтриване</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Показване на подсказки</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Никога да не се обединява</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Винаги да се обединява</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Питане преди обединяване</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>При отваряне на файл с етикети</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Отваряне на редактора за нов елемент</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Помощ </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Приложи</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Получер</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Подчертан</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Зачертан</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Баркодове</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Текстове</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Графики</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Блокове на страницата</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Текстове</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Баркод</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Графика</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>Пе&amp;чат...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Печат на </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Настройка на печата</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Свойства </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>&amp;Оформление на листа...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>Добави &amp;етикет</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Добави б&amp;лок на страницата</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Запиши</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Запиши &amp;като...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Теми на помощта</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>Провери за &amp;актуализации...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>&amp;Връзка с поддръжката</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Уебсайт</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;За </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Баркодове</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Страничен блок</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>Изре&amp;жи</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Копирай</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>Пост&amp;ави</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Изтрий</translation>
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
        <translation>Цвят на преден п&amp;лан...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>Цвят на &amp;фона...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>На &amp;преден план</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>На за&amp;ден план</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>Сво&amp;йства на етикета...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Съветник за данни...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>Обнови &amp;данните</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;Нов етикет</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>&amp;Изтрий етикета</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>Копирай етикета като изобра&amp;жение</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Добави &amp;баркод</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Добави &amp;текст</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Добави &amp;графика</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Етикет</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Цяла страница</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>&amp;Ширина на страницата</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Отметни всички</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Премахни отметките</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>О&amp;бърни отметките</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Отвори...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Да се изчисти ли списъкът с последните файлове?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>Под&amp;равняване</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Подравняване</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Вляво</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Вдясно</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Хоризонтално</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Горе</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Долу</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Вертикално</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>&amp;Еднакъв размер</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Еднакъв размер</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Височина</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>И двете</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Завъртане и центриране</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>&amp;Напасване</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Напасване</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>Към левия ръб</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>Към десния ръб</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>Към горния ръб</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>Към долния ръб</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Плаваща</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Горе</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>По по&amp;дразбиране</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Редактиране</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>&amp;Етикети</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;Изглед</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Мащаб</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;Нов</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Запиши &amp;като...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>Н&amp;астройки...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Оформление на листа...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Съветник за данни...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Копирай етикета като изобра&amp;жение</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Добави &amp;баркод</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Отмени</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>Пов&amp;тори</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>&amp;Свойства...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>Изчисти с&amp;писъка на последните файлове</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Избор на етикет</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Избор на елемент</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Печат...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Мащабиране по размера</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Въвежда се с кода</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Добавя се автоматично</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>Кодът ITF-14 трябва да има 13 цифри: контролната цифра се добавя автоматично.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Въведете потребителско име.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Въведете име на домейн или компютър.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Идентификационни данни на администратор</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>Това действие изисква права на администратор. Въведете името и паролата на акаунт с права на администратор на този компютър.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Домейн или компютър:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;Потребителско име:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>П&amp;арола:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Баркод</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Прозрачност</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Кодиране</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Размер на символа</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Групиране на цифрите</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (кратка форма)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Горе</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Разстояние от горния ръб</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Височина</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Може да се избира с мишката</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>Името, показвано в списъците и менютата</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Цветове</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Ширина на елемента</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Височина на елемента</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Завъртане</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Завъртане в градуси, по часовниковата стрелка</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Защитни ленти</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Кодиране</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Вмъкване на поле с данни</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Вляво</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Разстояние от левия ръб</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Печат на кратката форма UPC-E</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Контролна цифра</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Ленти около символа, които го предпазват от грешно разчитане</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>Пре&amp;ливане &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; П&amp;лътен цвят</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>Първи цвят</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Втори цвят</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Червено</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Зелено</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Синьо</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Непрозрачност</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Червена съставка на цвета (от 0 до 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Зелена съставка на цвета (от 0 до 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Синя съставка на цвета (от 0 до 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Непрозрачност (от 0 – прозрачно до 255 – непрозрачно)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Копиране на първия цвят във втория</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Копиране на втория цвят в първия</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Ъгъл</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Цвят на маркерите за рязане</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Цветове</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Избор на първия цвят</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Избор на втория цвят</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Яркост на първия цвят</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Яркост на втория цвят</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Гама</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Нюанс</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Непрозрачност на първия цвят</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Непрозрачност на втория цвят</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Посока на преливането</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Въведете съдържанието на баркода.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>Допълнителният код трябва да има 2 или 5 цифри.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>Кодът EAN-13 трябва да има поне 12 цифри.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>Кодът EAN-8 трябва да има поне 7 цифри.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>Кодът ITF-14 е твърде кратък.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>Кодът UPC трябва да има поне 11 цифри.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>Кодът е твърде дълъг: най-много 255 знака.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Разрешени са само цифри в кода </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Кодовете Codabar съдържат само цифри и знаците - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>Кодът Codabar трябва да започва и да завършва с A, B, C или D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Въведете текста за кодиране.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Невалидно съдържание на баркода</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Четене на източника на данни...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Избор</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Добавяне на баркод</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Добавяне на текст</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Добавяне на графика</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Добавяне на блок на страницата</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Задаване на първия етикет за печат</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Оформление на листа</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Свойства на етикета</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Свойства на елемента</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Изрязване</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Поставяне</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>На преден план</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>На заден план</translation>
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
        <translation>Данните на този етикет ще бъдат прочетени отново от източника им. Да продължи ли?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Избор на файл с данни</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Избор на изображение</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Етикети</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Етикети и оформление</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Оформление на листа</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Отваряне с </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Печат с </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Червено</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Зелено</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Синьо</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Теми на помощта</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Първи стъпки</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>Нов</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Запис</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Оформление на листа</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Добавяне на елемент</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Свойства на елемента</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>Изглед</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Мащаб </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Оформление на листа</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Завъртане</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Стартиране на съветника за данни</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>Контактите не могат да бъдат прочетени.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>Компонентът на адресната книга не може да бъде стартиран.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>Базата данни с адреси не е намерена.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>Възникна неизвестна грешка.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Няма връзка с източника на данни.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>Заявката не върна записи.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>Базата данни с адреси не може да бъде прочетена.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>Заявката не може да бъде изпълнена.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>Таблицата не може да бъде отворена.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>Източникът на данни не може да бъде отворен.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>Съобщението за грешка беше:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Не може да бъде създаден или отворен ключът с настройки </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Не може да бъде изтрит </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>ключ </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Не може да бъде отворен </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>за изтриване на стойност.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>стойност </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Не може да се запише в </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>Стойността беше: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>Елементите на файловия тип трябва да са по три: действие, текст и команден ред.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>Класът на файловия тип не съществува.</translation>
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
        <translation>Собствено име</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Фамилия</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Бащино име</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Обръщение</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Пълно име</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Псевдоним</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Наставка</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Фирма</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Отдел</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Рожден ден</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>Град</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>Област</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Пощенски код</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Държава</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>Имейл</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Длъжност</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Служебен телефон</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Домашен телефон</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Мобилен телефон</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Уеб страница</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Годишнина</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Бележки</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Офис</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Ръководител</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Асистент</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Съпруг(а)</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Файлове с етикети (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Файлове с етикети|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Етикети и оформление (*.lpa)|*.lpa|Етикети (*.lpe)|*.lpe|Оформление на листа (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Етикети и оформление|*.lpa|Етикети|*.lpe|Оформление на листа|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Етикети</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Не може да бъде отворен файлът </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Някои елементи са скрити</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Позициите са заключени</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Избор на елемент</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Изчистване на избора</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Избор на блок на страницата</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Избор на етикет</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Преместване или преоразмеряване</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Преместване или преоразмеряване на блок на страницата</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Печатът е отменен.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Печат на страница</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Етикет</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Цяла страница</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Ширина на страницата</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Напасване</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Свойства на етикета</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>Файлът не може да бъде записан.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Изтриване на етикет</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>Заданието не може да бъде отпечатано.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Номер на грешката: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>Настройките за печат не могат да бъдат приложени.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Без име</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>Източниците на данни съдържат твърде много записи, за да се отмени тази стъпка: историята на отменянето започва отново оттук.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>Заданието с етикети е променено. Да се запишат ли промените?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Отваряне на файл с етикети</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Да се запазят ли групите етикети и блоковете на страницата на това задание и да се добавят тези от файла? „Не“ ги заменя с тези от файла.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>Файлът не може да бъде отворен. Не е файл с етикети или е повреден.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Запис на файл с етикети</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>Вече има файл с това име. Да бъде ли заменен?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Отмяна</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Повторение</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Етикети </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Групи: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>Този източник на данни не може да бъде обновен оттук. Да се отворят ли свойствата на етикета?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>Източникът на данни не съдържа записи.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Обновяване на данните</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>Данните не могат да бъдат обновени.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Да се отпечата ли въпреки това?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>Етикетите запазват досегашните си записи.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Добавяне на баркод</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Добавяне на текст</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Добавяне на графика</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Добавяне на блок на страницата</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>Новият елемент е скрит. Използвайте менюто „Изглед“, за да покажете скритите елементи.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Цвят на преден план</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Съветник за данни</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Мерна единица</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Сантиметри</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Инчове</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Размер на хартията</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Размер на етикета</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Брой групи етикети</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Етикети на тази страница</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>На&amp;пред &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Работни книги на Excel (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Работни книги на Excel|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Работни книги на Excel 97-2003|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Работни книги на Excel 97-2003 (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Бази данни на Access (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Бази данни на Access|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Бази данни на Access 97-2003 (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Бази данни на Access 97-2003|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Текстови файлове (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Текстови файлове|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>Файлове на dBase (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>Файлове на dBase|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Файлове на Lotus 1-2-3 WK4 (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Файлове на Lotus 1-2-3 WK4|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Файлове на Lotus 1-2-3 WK3 (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Файлове на Lotus 1-2-3 WK3|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Файлове на Lotus 1-2-3 WK1 (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Файлове на Lotus 1-2-3 WK1|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Изберете една от възможностите.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Въведете името на базата данни.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>Данните не могат да бъдат заредени.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Изберете драйвер.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Изберете файл.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Изберете версията на файла на Excel.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Изберете версията на файла на Access.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Изберете версията на файла на dBase.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Изберете версията на файла на Lotus.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Изберете поле за условието.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Изберете оператор за условието.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>Филтърът не може да бъде приложен.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Изберете дали първият ред съдържа имената на колоните.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Въведете номер на порт от 1 до 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>Заявката не може да бъде изпълнена:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Изберете поне един запис.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>Връзката с данните не може да бъде създадена.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Въведете разделителния знак.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Изберете разделителя.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Въведете името на сървъра.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Изберете полето за сортиране.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Изберете възходящ или низходящ ред.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>Записите не могат да бъдат сортирани.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Изберете таблица или изглед.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Изберете лист или наименуван диапазон.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>Таблицата не може да бъде отворена.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>Листът или диапазонът не може да бъде отворен.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Изберете таблица или заявка.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Съветник за данни</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Неизвестна грешка.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>Съветникът за данни не можа да стартира:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Списъкът със стъпките му не може да бъде прочетен; инсталацията може да е повредена.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Затворете съветника и поправете инсталацията.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(празно)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(код на грешка)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(потребителски)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(обект)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(обект)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(двоични данни)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(вариант)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(масив)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Сървър за бази данни</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>Бази данни MySQL, Oracle или SQL Server на сървър</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Адресна книга</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Контакти от пощенска програма или адресна книга</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>Какви данни искате да използвате?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>База данни MySQL или MariaDB</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>База данни Oracle</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>База данни Microsoft SQL Server</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Кой сървър за бази данни съдържа данните?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Адресна книга</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>Контактите от системната адресна книга</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>Контактите от Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>Пощенският списък на Mailvane</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Коя адресна книга съдържа контактите?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>Работна книга на Excel</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>База данни на Access</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Текстов файл</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>Текстов файл със стойности, разделени с разделител (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>Таблица на dBase</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>Електронна таблица на Lotus 1-2-3</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>Какъв файл съдържа данните?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Въведете името на базата данни:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>База данни</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>И двете версии се свързват чрез един и същ драйвер за MySQL и MariaDB. Изберете коя да се пази във връзката с данни:</translation>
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
        <translation>Кой драйвер се свързва със сървъра?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Изберете файла с бутона „Преглед“:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>П&amp;реглед...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Къде е файлът?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Изберете версията на файла:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97 до 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97 до 2003</translation>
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
        <translation>С коя версия е създаден файлът?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Печат само на записите, които отговарят на тези условия:</translation>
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
        <translation>Стойност</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Филтър</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>е равно на</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>съдържа</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>е по-голямо от</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>е по-малко от</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>не е равно на</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Съдържа ли първият ред имената на колоните?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>Първият ред съдържа имената на колоните</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>Първият ред съдържа данни</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Имена на колоните</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Въведете паролата на пощенския списък:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Въведете паролата, ако източникът на данни има такава:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Въведете номера на порта на сървъра:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Въведете заявката (SQL), която избира записите:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Заявка</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Изберете записите за печат:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>в работната книга на Excel</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>в базата данни на Access</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>в текстовия файл</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>във файла на dBase</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>във файла на Lotus 1-2-3</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>в базата данни на MySQL</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>в базата данни на Oracle</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>в базата данни на SQL Server</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>в адресната книга</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>в списъка на Mailvane</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>в контактите на Outlook</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>Връзката с данните е готова.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>Намерен е един запис</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>Намерени записи: |1</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Щракнете върху „OK“, за да затворите съветника.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>Сега можете да добавяте полета с данни в текстовете и баркодовете на етикета.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>За да смените по-късно източника на данни, използвайте свойствата на етикета.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>Етикетите се отпечатват за всеки запис.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Използвайте филтъра на записите, за да отпечатате само част от записите.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>Съветникът за данни приключи.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Обобщение</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Кой знак разделя стойностите?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Табулация</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Точка и запетая</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Запетая</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Интервал</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Друг:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Разделител</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Въведете името или адреса на сървъра:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Сървър</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Сортиране на записите:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Сортиране на записите по това поле</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Сортиране по</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Възходящо</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Низходящо</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Сортиране</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Изберете таблицата:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Изберете листа:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Данни</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Искате ли да прочетете таблица, или да изпълните заявка?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Искате ли да прочетете лист, или да изпълните заявка?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Четене на лист</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Четене на таблица</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Изпълнение на заявка (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Таблица или заявка</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Въведете потребителското име и паролата за източника на данни:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>П&amp;отребителско име:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>П&amp;арола</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>Потребителско име и парола</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>Таблицата със стъпките на съветника за данни посочва непозната стъпка.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>Списъкът с таблици не може да бъде прочетен.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 запис</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>Записи: |1</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>Записите на етикета ще бъдат заменени с новите данни. Да продължи ли?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Щриховка</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Оразмеряване</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Мащабиране със запазване на пропорциите</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Разтягане</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>Как изображението запълва полето си</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Ниско качество</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>Високо качество</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Билинейно</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Бикубично</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Най-близък съсед</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>Билинейно с високо качество</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>Бикубично с високо качество</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>Как се мащабира изображението</translation>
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
        <translation>Щриховка</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Хоризонтални линии</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Вертикални линии</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Диагонал напред</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Диагонал назад</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Кръст</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Диагонален кръст</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 процента</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 процента</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 процента</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 процента</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 процента</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 процента</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 процента</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 процента</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 процента</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 процента</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 процента</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 процента</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Светъл низходящ диагонал</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Светъл възходящ диагонал</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Тъмен низходящ диагонал</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Тъмен възходящ диагонал</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Широк низходящ диагонал</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Широк възходящ диагонал</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Светла вертикална</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Светла хоризонтална</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Тясна вертикална</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Тясна хоризонтална</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Тъмна вертикална</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Тъмна хоризонтална</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Прекъснат низходящ диагонал</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Прекъснат възходящ диагонал</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Прекъсната хоризонтална</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Прекъсната вертикална</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Малки конфети</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Големи конфети</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Зигзаг</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Вълна</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Диагонални тухли</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Хоризонтални тухли</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Плетка</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Каре</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Чим</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Точкова мрежа</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Точкови ромбове</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Керемиди</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Решетка</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Сфера</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Малка мрежа</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Малка шахматна дъска</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Голяма шахматна дъска</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Контурни ромбове</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Плътни ромбове</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Правоъгълник</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Заоблен правоъгълник</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>&amp;Заобляне на ъглите</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Елипса</translation>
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
        <translation>Край</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Щрихи</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Краища на щрихите</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Посока</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Плосък</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Кръгъл</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Триъгълен</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Квадратна котва</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Кръгла котва</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Ромбовидна котва</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Стрелка</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Плътна</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Тире</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Точка</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Тире-точка</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Тире-точка-точка</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Плоски</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Кръгли</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Триъгълни</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Изберете шарка на щриховката.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Изберете стил на линията във всеки списък.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>Промените не могат да бъдат приложени.</translation>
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
        <translation>Копия</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Сървър</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>База данни</translation>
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
        <translation>Първият ред съдържа имената на колоните</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Обновяване на данните при отваряне, печат и експорт</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Подреждане на копията</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>П&amp;реглед...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Таблици...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Сортиране</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Интервал</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Табулация</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>Няма запис за печат: нито един запис не отговаря на филтъра или никой от тях не е отметнат.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>Етикетът е свързан с източник на данни. Да се премахне ли връзката?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>Филтърът на записите съдържа грешка. Поправете я.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>От източника на данни не бяха заредени записи.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Работна книга на Excel</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>База данни на Access</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Текстов файл</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>Таблица на dBase или FoxPro</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Работен лист на Lotus 1-2-3</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>Сървър MySQL</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Сървър Oracle</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Контакти от Outlook</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Списък на Mailvane</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>Този етикет няма източник на данни.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Изберете тип на източника или използвайте съветника за данни.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>С източник на данни всеки етикет отпечатва стойностите на един запис.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Записи за печат: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>Ли&amp;стове...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Таблици...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Разделител</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>Потребител</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Таблици...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>Този източник не се нуждае от настройки.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Табулация</translation>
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
        <translation>Всички елементи са показани</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Позициите не са заключени</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Зареждане на изображение от файл</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Сканиране на изображение</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Премахване на изображението</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>Филтърът съдържа грешка</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Размер на хартията</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Хартия</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>Този вид източник на данни не може да бъде прочетен в тази система.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8,5 x 11 инча)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter small (8,5 x 11 инча)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 инча)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 инча)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8,5 x 14 инча)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5,5 x 8,5 инча)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7,25 x 10,5 инча)</translation>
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
        <translation>A4 small (210 x 297 mm)</translation>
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
        <translation>Folio (8,5 x 13 инча)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 инча</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 инча</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8,5 x 11 инча)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Плик #9 (3,875 x 8,875 инча)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Плик #10 (4,125 x 9,5 инча)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Плик #11 (4,5 x 10,375 инча)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Плик #12 (4,75 x 11 инча)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Плик #14 (5 x 11,5 инча)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>Лист размер C (17 x 22 инча)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>Лист размер D (22 x 34 инча)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>Лист размер E (34 x 44 инча)</translation>
    </message>
    <message id="110693">
        <source>Envelope DL (110 x 220 mm)</source>
        <translation>Плик DL (110 x 220 mm)</translation>
    </message>
    <message id="110694">
        <source>Envelope C3 (324 x 458 mm)</source>
        <translation>Плик C3 (324 x 458 mm)</translation>
    </message>
    <message id="110695">
        <source>Envelope C4 (229 x 324 mm)</source>
        <translation>Плик C4 (229 x 324 mm)</translation>
    </message>
    <message id="110696">
        <source>Envelope C5 (162 x 229 mm)</source>
        <translation>Плик C5 (162 x 229 mm)</translation>
    </message>
    <message id="110697">
        <source>Envelope C6 (114 x 162 mm)</source>
        <translation>Плик C6 (114 x 162 mm)</translation>
    </message>
    <message id="110698">
        <source>Envelope C65 (114 x 229 mm)</source>
        <translation>Плик C65 (114 x 229 mm)</translation>
    </message>
    <message id="110699">
        <source>Envelope B4 (250 x 353 mm)</source>
        <translation>Плик B4 (250 x 353 mm)</translation>
    </message>
    <message id="110700">
        <source>Envelope B5 (176 x 250 mm)</source>
        <translation>Плик B5 (176 x 250 mm)</translation>
    </message>
    <message id="110701">
        <source>Envelope B6 (176 x 125 mm)</source>
        <translation>Плик B6 (176 x 125 mm)</translation>
    </message>
    <message id="110702">
        <source>Envelope Italy (110 x 230 mm)</source>
        <translation>Плик Italy (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Плик Monarch (3,875 x 7,5 инча)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Плик 6 3/4 (3,625 x 6,5 инча)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>Американска стандартна безконечна хартия (14,875 x 11 инча)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>Германска стандартна безконечна хартия (8,5 x 12 инча)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>Германска безконечна хартия Legal (8,5 x 13 инча)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>Потребителски размер</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Етикети на листа</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Колони</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Редове</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Безконечна хартия</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Правоъгълник</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Заоблен правоъгълник</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Елипса</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>Оформлението не може да бъде показано: проверете размерите.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Преглед на оформлението на листа</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Търсене</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Полета и разстояния</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Ляво поле</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Дясно поле</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Горно поле</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Долно поле</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Хоризонтално разстояние</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Вертикално разстояние</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Допуск</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Разстояние между левия ръб на хартията и първата колона</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Разстояние между десния ръб на хартията и последната колона</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Разстояние между горния ръб на хартията и първия ред</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Разстояние между долния ръб на хартията и последния ред</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Разстояние между две колони</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Разстояние между два реда</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>Колко може етикетът да излиза извън ръбовете си (от 0 до 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>Изображението се показва само на екрана, зад етикетите; то не се отпечатва.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Прозрачност</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Данни за оформлението</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>При промяна на оформлението</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Елементите остават непроменени</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Мащабиране на елементите заедно с етикетите</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Мащабиране и на размерите на шрифтовете</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Мащабиране и на блоковете на страницата</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Ширина на хартията</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Височина на хартията</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>Оформлението на листа не може да бъде приложено.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>Нито един етикет не се побира на хартията.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>Нов</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Запис</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>Първа страница</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>Първа</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Предишна страница</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Предишна</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Следваща страница</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Следваща</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Последна страница</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Последна</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Отмяна</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Повторение</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Лист</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Етикет</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Редактиране</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>Изглед</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Заключване</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Заключване</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Страници</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Подчертан</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Зачертан</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Хоризонтално подравняване</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Вертикално подравняване</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Център</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Среда</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Пренасяне на редове</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Цвят</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Страници, на които се показва блокът</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>Всички страници</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Нечетни страници</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Четни страници</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>Само първата страница</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Само последната страница</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Без печат на първата страница</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Без печат на последната страница</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Дали блокът се отпечатва върху етикетите или под тях</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Над етикетите</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Под етикетите</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Изберете страниците, на които се показва блокът.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Изберете хоризонталното подравняване.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Изберете вертикалното подравняване.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, получер</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, курсив</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, зачертан</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, подчертан</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Блок на страницата</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>Търсенето продължава. Да бъде ли спряно?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Въведете текста за търсене.</translation>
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
        <translation>Контур със запълнени букви</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Само контур, с кухи букви</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Прав текст</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Завъртане на текста в градуси</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Текст по окръжност</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Начален ъгъл</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Обратно</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Част от окръжността</translation>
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
        <translation>Марка</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Оформление на листа</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>Изображението не може да бъде заредено.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>Данните не са изображение във формат, който тази програма може да чете.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Графики</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Печат на блока</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Печат на</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>Модулът за етикети не може да бъде стартиран. Инсталирайте програмата отново.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Печат</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Ниво на корекция на грешки</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Корекция на грешки</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Без повторно питане</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Да се зададе ли количество, което запълва целия лист?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>Кодът POSTNET има 5, 9 или 11 цифри.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>Няма</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Баркод и текст</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Само баркод</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Пълен ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>Кодът PLANET има 11 или 13 цифри.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 съдържа само цифри и знака минус.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(няма)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Поле за количество</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>По&amp;лета...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Изберете полето за количество или „(няма)“.</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Кое поле съдържа броя етикети за печат за всеки запис?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>Повече</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>По-малко</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Ред на печат</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>По колони</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>По редове</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Напасване на текста</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Свиване по размера</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>Данните не могат да бъдат прочетени.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Клипборд</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Данни, копирани в клипборда</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>Електронна таблица, база данни или текстов файл, или клипбордът</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Подравняване</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Горе вляво</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Горе в средата</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Горе вдясно</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>В средата вляво</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Център</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>В средата вдясно</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Долу вляво</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Долу в средата</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Долу вдясно</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Къде стои изображението в полето си</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Изберете как да се оразмери изображението.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Изберете подравняването на изображението.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Експорт на &amp;баркод като изображение...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Изберете баркод от списъка.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Отваряне на папката след експорта</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Изберете качество.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Експорт на етикетите като &amp;изображения...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>&amp;Експорт</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Експорт на баркод</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Експорт на етикети</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Изберете етикетите за експорт.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Файл за експорт</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>Базата данни с експортираните записи не може да бъде създадена.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Не всички експортирани записи можаха да бъдат записани в базата данни.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Това съобщение да не се показва повече</translation>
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
        <translation>Проверка на комбинацията от идентификатори на приложение</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>Модулът за баркодове отхвърли съдържанието</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Избор на изображение от колекцията картинки</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Колекция картинки</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Баркод</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Препратка</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Вмъкване на поле с данни</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Вмъкване на брояч</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Вмъкване на препратка</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Показване на текста така, както ще бъде отпечатан</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>Този етикет няма източник на данни. Да се стартира ли съветникът за данни?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Десетичен (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Основа 36, главни букви (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Основа 36, малки букви (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Букви, главни (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Букви, малки (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Шестнадесетичен (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Препратка</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Стъпка</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Цифри</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Продължаване на броенето след печат</translation>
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
        <translation>Поле с данни</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Брояч</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Препратка</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Редактиране на полето</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Редактиране на брояча</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Редактиране на препратката</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Показване на този прозорец при вмъкване</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Изберете препратка.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Изберете поле.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>Стъпката не може да бъде 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>Броят на цифрите трябва да е от 1 до 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Изберете типа на брояча.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Стартиране...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Четене на настройките...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Зареждане на настройките на принтера...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Зареждане на опциите...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Зареждане на лентите с инструменти...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Четене на списъка с шрифтове...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Създаване на ново задание...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Прилагане на езика на интерфейса...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>За този баркод</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>Повече за този баркод</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: 13-цифреният номер на артикул, използван в търговията на дребно по целия свят. Въведете 12 цифри; контролната цифра се добавя.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: краткият номер на артикул за малки опаковки. Въведете 7 цифри; контролната цифра се добавя.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 с начален знак FNC1, който обозначава данни по GS1.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: 14-цифреният код за транспортни опаковки. Въведете 13 цифри, когато контролната цифра се добавя автоматично, и всичките 14, когато се въвежда с кода.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: 12-цифреният продуктов код на Северна Америка; UPC-E е неговата кратка форма. Въведете 11 цифри; контролната цифра се добавя.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: цифри, главни букви и няколко символа, или всеки ASCII знак с „Пълен ASCII“; широко използван в промишлеността.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: само цифри, по двойки.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: цифри и няколко символа между начален и краен знак от A до D; използва се в библиотеки и кръвни банки.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: квадратен двумерен код за много данни на малко място.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: двумерен код, който се чете с телефони; съдържа текст, адреси и връзки.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: предишният пощенски код на САЩ за пощенските кодове ZIP.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: само цифри; по-стар промишлен код.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: по-плътен вариант на Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: цифри и знакът минус; използва се за телекомуникационно оборудване.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: пощенският код на САЩ за проследяване на пратки.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: всички знаци от ASCII в компактен код.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 с идентификатори на приложение по GS1, например (01) за номера на артикула.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>Съдържанието е валидно.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Разрешени са само цифри, главни букви, интервал и - . $ / + %; за други знаци отметнете „Пълен ASCII“.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Да се запази ли баркодът такъв, какъвто е?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Валидно</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Грешна дължина</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Непозволен знак</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Липсва начален или краен знак</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Отхвърлено</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>Няма съдържание</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Неизвестен тип баркод</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Грешен допълнителен код</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Зареждане</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Сканиране</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Премахване</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Тип хартия</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Преглед по папки</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Търсете оформление по част от името му, например 3 x 8 или 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Експорт на &amp;страниците...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Експорт на страници</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Изберете страниците за експорт.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;Всички страници</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Текуща страница</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>&amp;Страници:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Въведете номер на страница или диапазон, например 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Изберете страниците за експорт.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>Диапазонът от страници е невалиден.</translation>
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
        <translation>Изберете файлов формат.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Експортиране</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>Нови етикети</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Започване на ново задание с етикети</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Избор на оформление на листа</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Последни файлове</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Примери</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Примерни файлове</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>Още примери...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Отваряне на файлове</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Запиши като &amp;шаблон по подразбиране</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Данни</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>Размерът на етикета ще бъде |1. Да продължи ли?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Добавяне към текущото завъртане</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Задаване на завъртането</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Ъгъл в градуси</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Завъртане на 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Завъртане на 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Завъртане на 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Завъртане на 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Завъртане на ъгъл...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>Без завъртане</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Да се експортира ли въпреки това?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>&amp;Автоматичен размер</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Ръчно</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Закотвен вляво</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Закотвен в центъра</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Закотвен вдясно</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>Този баркод съдържа елементи, които баркод не може да приеме (препратки или полета с данни, които източникът на данни на етикета няма). Те не се показват тук и „OK“ или „Приложи“ след промяна ги премахва.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Въведете ширина и височина, по-големи от 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>Връзките с данни на това задание се свързват със сървъри за бази данни или изпълняват заявки, записани в заданието:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>изпълнява заявка, записана в заданието</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Да се свърже ли сега? При „Не“ заданието запазва записите, съхранени във файла му, и не се свързва с нищо.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>Обновяването е отменено.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Номер на страница</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Брой страници</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>Първи етикет на страницата</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Последен етикет на страницата</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Брой етикети</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>Път до файла</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>Име на файла</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Марка на оформлението</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Информация за оформлението</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Име на оформлението</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Дата и час</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Име на компютъра</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>Потребителско име</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Колона</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Ред</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Номер на етикета</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Име на групата етикети</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Контролна цифра по модул 10</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>Без филтър</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>Едно условие</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Две условия</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Шрифт на четимия текст</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>Кодът е по-дълъг от необходимото: излишните цифри ще бъдат пропуснати.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Твърде дълъг код</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Малки букви</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Малките букви ще бъдат отпечатани като главни.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Въведете ширина и височина на етикета, по-големи от 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Актуализации може да инсталира само потребител с права на администратор.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: многоредов двумерен код за големи обеми данни, например по лични карти и транспортни етикети.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>&amp;Копирай групата етикети</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Пост&amp;ави групата етикети</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Повторения</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Започване отначало</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Максимална стойност</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>никога</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>при всяка група етикети</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: без максимум)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Изберете кога броячът започва отначало.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>Броят на повторенията не може да бъде 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>Максималната стойност и стъпката трябва да имат еднакъв знак.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Без знаците максималната стойност трябва да е поне колкото стъпката.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>Максималната стойност трябва да е отвъд началната стойност.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Кодиране на текста</translation>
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
        <translation>Влизане с доверените данни за вход на този компютър</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>Записан PDF файл: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>Комплектът документи е непълен. Тези файлове бяха записани, преди печатът да спре:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Центриране хоризонтално</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Центриране вертикално</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Центриране в двете посоки</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Отмяна: |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Повторение: |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Страница |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Етикети |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Групи: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Мащаб |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>Данните не могат да бъдат обновени (|1 неуспешни от |2).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Да се изрежат ли избраните елементи (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Да се изтрият ли избраните елементи (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Да се изреже ли избраният елемент "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Да се изтрие ли избраният елемент "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Да се изреже ли избраният елемент?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Да се изтрие ли избраният елемент?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Да се изтрие ли етикетът "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (свързан със записи)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Количество за |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Печат на страница |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Лист |1 / |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Копие |1 / |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Размер на етикета: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Печат на |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Текуща страница (Страница |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Свойства |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>база данни |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>чете таблицата |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Печат (|1)</translation>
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
        <translation>Няма нищо за поставяне: първо изрежете или копирайте елементи или блокове на страницата.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Нищо не беше поставено: щракнете върху етикета, в който да отидат елементите, и тогава поставете.</translation>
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
        <translation>Знаци</translation>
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
        <translation>Храна</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Транспорт</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>Не е намерен скенер или камера.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Избор на източник</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Скенери и камери:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Сканиране...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>Изображението не може да бъде получено:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Търсене на скенери и камери...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>Изображението не може да бъде съхранено.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>Устройството не поддържа тази операция.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>Сканирането беше отменено.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>Устройството е заето.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>Устройството отхвърли настройка.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>Устройството няма повече данни.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>Подаващото устройство за документи е задръстено.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>Подаващото устройство за документи е празно.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>Капакът на скенера е отворен.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>Не може да се чете от или пише в устройството.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>Няма достатъчно памет.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>Достъпът до устройството беше отказан.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>Устройството съобщи за грешка |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>Устройството изпрати кадър, който не беше обявило.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>Устройството изпрати вид кадър, който тази програма не може да приеме.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>Устройството изпрати |1 бита на отчет.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>Изображението е твърде голямо или няма размер.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>Дължината на реда на устройството не отговаря на ширината и дълбочината му.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>Устройството изпрати кадри в ред, който тази програма не може да приеме.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>Цветните кадри на устройството не си съответстват.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>Изображението е твърде голямо.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>Устройството не изпрати изображение.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>Устройството не изпрати и трите цвята.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>Страницата с помощ не може да бъде отворена. Отворете този файл в уеб браузър:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>Тази инсталация се управлява от системния мениджър на пакети. Актуализациите идват от мениджъра на пакети.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>За тази инсталация не е зададен адрес за актуализации. Актуализациите идват с инсталацията (мениджъра на пакети или нова компилация).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>Настройките не можаха да бъдат запазени. Промените в тях важат до затварянето на програмата.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>Повреден файл с настройки беше оставен настрана; всички настройки са отново със стойностите си по подразбиране. Повреденият файл е запазен като:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>Дискът е пълен.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>Дискът е само за четене.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>Папката не съществува.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>Нямате право да записвате там.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>Папка носи името на файла.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Нещо, което не е файл (канал или устройство), носи името му.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Съдържанието му не може да бъде записано обратно изцяло.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>Причината не е известна.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>Броят на копията може да има най-много шест цифри (до 999 999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>Тези елементи не можаха да бъдат обединени с данните си:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>група &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>поле &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>етикет %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>запис %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>полето не е в данните на групата.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(и на още %1 етикета)</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>файлът с изображение &quot;%1&quot; не може да бъде прочетен.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>Файл стои на мястото на една от папките му.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>Няма домашна папка (HOME не е зададена).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 се нуждае от около %2 памет за зареждане; за зареждане на данни могат да се използват най-много %3 от паметта, която тази програма може да ползва.</translation>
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
