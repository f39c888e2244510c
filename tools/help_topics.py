# The help pages' text: one entry per help topic (id, page name, title,
# text). gen_help_pages.py turns this table into resources/help/.
#
# A text is paragraphs separated by blank lines. A paragraph whose lines
# start with "- " is a list, with "1. " a numbered list; one whose lines read
# "term :: description" lists a window's controls, one per line; "## " starts
# a heading. {t:104097} stands for the program's caption of that text id (the
# File menu), taken from the English text table with its access key "&"
# removed, so that a page names what the window shows; {p:open} links to the
# page named "open" by its title. The page names and ids are the ones the
# program opens: keep them.

SECTIONS = [
    (1000, "Getting started"),
    (1200, "The main window"),
    (1800, "Label groups and data"),
    (2000, "Elements"),
    (2500, "The data link wizard"),
    (2600, "Menus and the interface"),
    (3000, "Barcode symbologies"),
    (4000, "Texts, exports and more"),
]

TOPICS = [
(1020, "introduction", "Introduction", """
Quillmark designs and prints labels. You describe a sheet of labels once (paper, rows and columns, margins and gaps), design one or more labels on it with texts, barcodes, graphics and pictures, and print as many sheets as you need.

A label can take its texts and barcodes from a data source, such as a spreadsheet or a database, so that every printed label shows another record.
"""),
(1023, "overview", "Overview", """
Work in Quillmark follows a few steps:

1. Choose the sheet layout: paper size, number of labels and their spacing.
2. Add elements to a label: texts, barcodes, graphics and pictures.
3. Link the label to a data source if its content changes from label to label.
4. Check the preview and print, or export the labels as images or a PDF document.

Everything you design is saved in one label file, which you can open again later.
"""),
(1025, "new-features", "New features", """
This version of Quillmark runs on Linux and reads and writes the same label files as before.

- Help pages are installed with the program and open in your web browser without a network connection.
- Printing goes through the printers of the system (CUPS), and a built-in printer writes PDF files.
- Settings are kept in a plain text file in your configuration folder.
"""),
(1040, "description", "Description", """
Quillmark is made of three parts: the main program, in which you design and print labels; the label engine, which draws, prints and stores the labels; and the update program.

The main window shows the sheet with its labels, the toolbar above it, the tool palette and the status bar.
"""),
(1060, "system-requirements", "System requirements", """
Quillmark needs a Linux desktop with Qt 6.4 or later. Any computer that runs such a desktop comfortably runs Quillmark.

See the pages about software and hardware for details.
"""),
(1080, "software", "Software", """
Quillmark runs on a current Linux distribution with a graphical desktop. Printing uses CUPS, scanning uses SANE, and spreadsheets and databases are read through the libraries installed with the program.

A web browser or another program that opens HTML files shows these help pages.
"""),
(1100, "hardware", "Hardware", """
Any computer that runs a current desktop is enough. A screen of at least 1024 by 768 pixels shows the whole options dialog and the editors.

A printer is needed for printing on label sheets; without one you can still print to PDF files.
"""),
(1120, "the-printer", "The printer", """
Quillmark prints on any printer the system knows. Choose the printer in the print dialog ({p:print-icon}); {t:104025} in the {t:104097} menu sets its paper.

For label sheets, turn off any scaling in the printer's settings and feed the sheets the way the printer's manual says for labels. Print one sheet on plain paper first and hold it against a label sheet to check the position.
"""),
(1220, "uninstalling-quillmark", "Uninstalling Quillmark", """
Remove Quillmark with your distribution's package manager. Your label files are not removed.

Your settings stay in the folder .config/Quillmark of your home folder, and your own templates in .local/share/Quillmark. Delete these folders too if you no longer want them.
"""),
(1240, "quillmarks-framework", "The main window", """
The main window shows the sheet of the open label job: the paper with its labels, as it will print. Rulers run along the top and the left edge. Around the sheet are the menu bar, the main toolbar, the tool palette and the status bar.

## The parts of the window

The menu bar :: six menus: {t:104097}, {t:104098}, {t:104099}, {t:104100}, {t:104101} and {t:104102}. See {p:the-menu-bar}.
The main toolbar :: the commands used most often, from {t:110113} to {t:110127}. See {p:the-main-icon-bar}.
The tool palette :: the tools that add elements and the commands for the selection. See {p:the-toolbar}.
The sheet :: click an element to select it, drag it to move it, drag its handles to resize it, double-click it to open its editor. Right-click an element, a label or the empty paper for the commands that apply there.
The rulers :: show the unit of measure chosen in the options; with "{t:102059}" two lines across the sheet follow the pointer.
The status bar :: the page, the labels, the paper and label size, the zoom and the state of the view. See {p:the-status-bar}.

## Keys

- {k:New}, {k:Open}, {k:Save} and {k:Print}: {t:104103}, {t:104071}, {t:104031} and {t:104023}.
- {k:Undo} and {k:Redo}: {t:104110} and {t:104111}.
- {k:Cut}, {k:Copy}, {k:Paste} and {k:Delete}: {t:104046}, {t:104047}, {t:104048} and {t:104049} for the selection.
- {k:SelectNext} and {k:SelectPrevious}: select the next or previous element.
- {k:LeaveInsertTool}: puts the tool palette back to {t:110065}.
- The arrow keys move the selected elements, with Alt they resize them.
{sheet-keys}
- {k:Help}: this page. Every dialog opens its own page with F1.
"""),
(1260, "the-main-icon-bar", "The main toolbar", """
The main toolbar below the menu bar holds these buttons, from left to right; the tooltip of each names it in full. A button with an arrow opens a menu.

{t:110113} :: starts a new label job from your template. A changed job is offered for saving first.
{t:110763} :: opens a label file. When you opened files before, a menu lists them below {t:104071}.
{t:110115} :: a menu with {t:104031}, {t:104104}, the exports of {t:110944} and {t:111093}.
{t:102011} :: a menu with {t:104023}, {t:104024} the current printer, {t:104025} and the properties of the printer. Its tooltip names the current printer.
{t:110766}, {t:110768}, {t:110770}, {t:110772} :: the first, previous, next and last page: move between the pages of a job that fills more than one sheet.
{t:110289} and {t:110290} :: take back the last change or make it again; the tooltips name the change.
{t:110775} ({t:110118}) :: opens the sheet layout dialog ({p:layout-definition}).
{t:110776} ({t:110119}) :: a menu for the label you clicked last: {t:104062}, {t:104063}, {t:104064}, {t:104056} and the data commands.
{t:110777} ({t:110120}) :: the commands of the selected element: its editor, cut, copy, delete, drawing order, alignment and rotation. Greyed while nothing is selected.
{t:110778} :: shows or hides each kind of element and lists the labels, page boxes and elements to select one. See {p:element-view}.
{t:110780} :: locks the positions: elements can then be selected and edited but not moved or resized with the mouse.
{t:110126} :: the zoom levels ({p:zoom-menu}).
{t:102019} :: opens the options dialog ({p:options}).
{t:110127} :: the commands of the {t:104102} menu.

Choose the size of the icons under "{t:102031}" on the {t:102013} page of the options. When the window is too narrow for all buttons, the last ones move into a menu at the right end of the toolbar.
"""),
(1280, "new", "New", """
{t:104103} in the {t:104097} menu ({k:New}) or {t:110761} on the toolbar starts a new label job from your template. If the current job has unsaved changes you are asked whether to save them first.

To change what a new job looks like, design it and save it with {t:111093}.
"""),
(1300, "open", "Open", """
{t:104071} in the {t:104097} menu ({k:Open}) or {t:110762} on the toolbar opens a label file. Choose the file in the dialog and click Open.

If the job already holds labels, the setting "{t:102094}" on the {t:102001} page of the options decides whether the groups of the file replace them, are added to them, or whether you are asked each time.

The {t:104097} menu also lists the files you opened last. A changed job is offered for saving before another file opens.
"""),
(1320, "save", "Save", """
{t:104031} ({k:Save}) writes the job to its label file; {t:104104} asks for a name and the kind of file: labels, labels with their layout, or the sheet layout alone.

The file is written completely before it replaces the old one, so a failed save never damages the file you had.
"""),
(1340, "print-icon", "Printing", """
Print with {t:104023} in the {t:104097} menu, {k:Print}, or the {t:110882} button of the toolbar, whose menu holds:

{t:104023} :: opens the print dialog: choose the printer, the pages and the number of copies, then print.
{t:104024} :: prints at once on the current printer, without the dialog.
{t:104025} :: opens the page setup dialog: the paper and its orientation for the current printer, without printing. With "{t:102077}" on the {t:102011} page of the options, the sheet layout follows the paper you choose.
{t:104026} followed by the printer's name :: the settings of the current printer.

## The print dialog

The printer list of the print dialog holds every printer of the system (CUPS) and "Print to File (PDF)", which writes a PDF document; for it the dialog shows the name of the PDF file. Elsewhere the program calls this printer "Print to PDF file", as in {t:104024}Print to PDF file. The page range and the copies apply to the pages of the job; the labels print from the start position set for the sheet ({p:setting-the-print-start-position}).

While the job prints, a window ({t:107001}) shows {t:110268} and the number of pages; {t:110826} stops the job.

Labels linked to a data source whose records are read again before printing may ask whether to print when the source cannot be read ({t:110297}).
"""),
(1360, "page-navigation", "Page navigation", """
A job with more labels than one sheet holds has several pages. Move between them with {t:110766}, {t:110768}, {t:110770} and {t:110772} on the toolbar, or with the keys: {k:NextPage} shows the next page and {k:PreviousPage} the previous one, {k:FirstPage} and {k:LastPage} the first and the last page.

The {t:102003} panel of the status bar shows the page shown and the number of pages.
"""),
(1380, "undoredo", "Undo and redo", """
{t:104110} ({k:Undo}) takes back the last change to the job; {t:104111} ({k:Redo}) makes it again. Both are in the {t:104098} menu and on the toolbar, whose tooltips name the change.

Up to 99 changes are kept. Opening a file or starting a new job starts the history again.
"""),
(1400, "layout", "Layout", """
The sheet layout describes the paper and the labels on it: paper size and orientation, the number of rows and columns, the margins, the gaps and the shape of the labels.

Open it with {t:110775} on the toolbar, {t:104106} in the {t:104099} menu, {t:110071} on the tool palette or a click on the layout panel of the status bar. See {p:layout-definition} for each setting.
"""),
(1420, "group-properties", "Group properties", """
A label group's properties are its name, its number of labels, its background, and its data source with the records to print. They are set in the label-group dialog: choose {t:104056} in the {t:104099} menu or double-click an empty part of a label. See {p:managing-groups}.
"""),
(1440, "element-settings", "Element settings", """
Every element has its own editor: {p:text-settings}, {p:barcode-settings}, {p:graphic-element-settings} and {p:page-element-settings}. Double-click the element, or select it and choose {t:104112} in the {t:104098} menu ({k:EditSelection}), to open it.

Each editor has {t:103002}, {t:103003} and {t:103009}. {t:103003} shows the change on the sheet and keeps the editor open; {t:103009} returns the element to the state it had when the editor opened.
"""),
(1460, "element-view", "Element view", """
The {t:104100} menu chooses which kinds of elements are shown: {t:104001}, {t:104002}, {t:104003} and {t:104004}. Hidden kinds are neither drawn nor selected on the sheet, but they print.

The {t:110778} panel of the status bar shows whether some kinds are hidden ({t:110258}). See {p:selection-menu}.
"""),
(1480, "filtering-elements", "Filtering elements", """
To work on a crowded label, hide the kinds of elements you do not need at the moment with the {t:104100} menu. Hidden elements still print.

Choose the kind again to show it once more.
"""),
(1490, "showing-the-toolbar", "Showing the tool palette", """
The tool palette can float as a small window or dock at the left, right, top or bottom of the main window.

Choose its place under "{t:102039}" on the {t:102013} page of the options ({p:user-interface}).
"""),
(1500, "selecting-elements", "Selecting elements", """
Click an element to select it. Hold Ctrl and click to add or remove elements from the selection, or drag a frame around several elements.

Press {k:SelectNext} to move the selection to the next object of the page and {k:SelectPrevious} to the previous one. {k:LeaveInsertTool} does not clear the selection: it puts the tool palette back to {t:110065}.
"""),
(1520, "locking-elements", "Locking positions", """
{t:110780} on the toolbar locks the positions of all elements: they can still be selected, edited and deleted, but not moved or resized with the mouse, so that nothing shifts while you work around it. Click it again to unlock.

The {t:110780} panel of the status bar shows the state ({t:110259} or {t:110659}).
"""),
(1540, "zoom-icon", "Zoom", """
The {t:110126} button of the toolbar, the zoom panel of the status bar and the {t:104101} menu make the sheet larger or smaller, from 25 to 1600 percent ({p:zoom-menu}). The keys {k:ZoomIn} and {k:ZoomOut} make it larger and smaller in steps of 25 percent, and so does the mouse wheel with Ctrl held.

Zooming changes only the view, never the printout.
"""),
(1560, "options", "The options dialog", """
The options dialog holds the settings of the whole program. Open it with {t:110883} on the toolbar or {t:104105} in the {t:104097} menu.

The tabs at the top choose the page; each page has a help page of its own (press F1, or click the help button at the bottom left):

- {t:102001}: {p:main}
- {t:102003}: {p:page}
- {t:102005}: {p:rulers}
- {t:102007}: {p:margins}
- {t:102009}: {p:selection-options}
- {t:102011}: {p:print-options}
- {t:102013}: {p:user-interface}

The buttons:

{t:103002} :: applies the settings and closes the dialog.
{t:103003} :: applies them and keeps the dialog open.
{t:103009} :: closes the dialog; every setting returns to the value it had when the dialog opened, even after {t:103003}.
{t:102020} :: {t:102021}; the unit of measure and the language stay as they are. The values take effect with {t:103002} or {t:103003}.

Colours: click a colour to choose another one in the {t:110037} dialog ({p:defining-colors}); right-click it for {t:104047}, {t:104048} and {t:104096}.
"""),
(1580, "page", "Options: {t:102003}", """
The {t:102003} page ({t:102004}) sets how the sheet is drawn on the screen; nothing here changes the printout.

{t:102045} :: the area around the sheet.
{t:102044} :: the line around the sheet.
{t:102046}, {t:102047} :: the hatching of empty label places and the outline of every label.
{t:102003} :: the colour of the sheet itself.
{t:102048} and {t:102049} :: the width of the sheet's shadow and of the empty space around the sheet, in pixels (0 to 99).
"""),
(1600, "rulers", "Options: {t:102005}", """
The {t:102005} page ({t:102006}):

{t:102050}, {t:102051} :: the colours of the ruler along the top.
{t:102052}, {t:102053} :: the colours of the ruler along the left.
{t:102054} :: the font of the ruler numbers; click it to choose another.
{t:102058} :: {t:110890}, {t:102056}, {t:102057} or {t:102043}.
{t:102059} :: two lines across the sheet follow the pointer, in the colours of the ruler marks.
"""),
(1620, "margins", "Options: {t:102007}", """
The {t:102007} page ({t:102008}) sets the lines that mark the printer's margins on the sheet, the edges of the paper the current printer cannot print on:

{t:102060} :: the colour of those lines.
{t:102061} :: {t:102062}, {t:102063}, {t:102064}, {t:102065}, {t:102066} or {t:102067}: the style of those lines.

This version reads no printer's margins, so the sheet shows no margin lines whatever these settings say.
"""),
(1640, "selection-options", "Options: {t:102009}", """
The {t:102009} page ({t:102010}) sets how selected elements look:

{t:102069}, {t:102070} :: the colour that fills the selected elements and the colour of their selection frame.
{t:102071} :: how much the fill of a selected element covers it.
{t:102072} :: the style of the selection frame.
{t:102075} :: the element is drawn at its new place while you drag it; without it only a frame moves.
"""),
(1660, "print-options", "Options: {t:102011}", """
The {t:102011} page ({t:102012}):

{t:102076} :: the printer used last is chosen again when the program starts.
{t:102077} :: the sheet layout follows a paper chosen with {t:104025} or in the print dialog.
{t:102078} and {t:102079} :: the first label printed on the next sheet, for part-used sheets ({p:setting-the-print-start-position}).
{t:102080} :: after printing, the next print starts at the first label again.
{t:102081} :: larger jobs are sent to the printer as several jobs (1 to 999 pages each).
{t:102086} :: {t:102085}, {t:102084}, {t:102083}, {t:102082} or {t:102047} (a line around each label), drawn on the sheet and printed.
{t:110036} :: the colour of the crop marks.
"""),
(1680, "main", "Options: {t:102001}", """
The {t:102001} page ({t:102002}):

{t:102088} :: a question before elements are deleted or cut and before a label group is deleted.
{t:102090} :: tooltips for the elements on the sheet.
{t:102094} :: when a job with labels is open and you open another label file: {t:102093}, {t:102092} (its groups are added) or {t:102091} (the file replaces the job).
{t:102100} :: the editor of an element opens as soon as you add it, and the label-group dialog when you add a label group.
{t:110309} :: {t:110310} or {t:110311}, for the rulers, the status bar and all editors.
"""),
(1720, "help-icon", "The help icon", """
Most dialogs have a help button ({t:103001}). Click it, or press F1, to open the dialog's help page in your web browser.

{t:104034} in the {t:104102} menu opens the start page of the help. When no browser opens, a message names the page's file so that you can open it yourself.
"""),
(1740, "the-status-bar", "The status bar", """
The status bar at the bottom of the main window shows the state of the job in panels, from left to right. Point at a panel to see what it shows. When the window is too narrow for all of them, panels are left out in this order: the program's name, CAPS, NUM, the time, the date, the groups, the label size, the paper and the labels; the page, layout, zoom, view and lock panels always stay.

Program :: the program's name and version. Click it for the About box.
{t:102003} :: the page shown and the number of pages.
{t:110291} :: the numbers of the first and last label on the page and of all labels ({t:110316}).
{t:110292} :: the number of label groups of the job.
{t:110312} :: the paper of the sheet layout.
{t:110314} :: the width and height of one label.
{t:110871} :: the name of the layout, or its rows and columns. Click it to open the sheet layout dialog.
{t:110126} :: the zoom in percent. Click it for the zoom levels.
{t:110778} :: whether every kind of element is shown ({t:110658}) or some are hidden ({t:110258}). Click it for the {t:104100} menu's choices.
{t:110780} :: whether positions are locked ({t:110259}). Click it to unlock them.
CAPS and NUM :: the state of {t:110656} and {t:110657}.
Date and time :: in the format of the interface language.
"""),
(1750, "the-toolbar", "The tool palette", """
The tool palette holds the tools that add elements and the commands for the selected elements. Press {k:Help} on it to open this page.

## Tools

Choose a tool, then drag a frame on a label (on the paper for a page box): the new element fills the frame. A frame smaller than about 10 pixels adds nothing, and a frame outside every label adds nothing either (the program beeps). Either way the palette returns to {t:110065}.

{t:110065} :: the pointer: select, move and resize elements.
{t:110066}, {t:110067}, {t:110068} :: add a barcode, a text or a graphic to the label you drag on.
{t:110069} :: add a page box, an element printed once per sheet.
{t:110070} :: click the label of a part-used sheet where printing is to start ({p:setting-the-print-start-position}).

## Commands

{t:110071} :: opens the sheet layout dialog.
{t:110072} :: opens the label-group dialog of the label clicked last.
{t:104057} :: starts the data wizard for that label.
{t:110073} :: opens the editor of the selected element.
{t:110074}, {t:110075}, {t:110076}, {t:110077} :: cut, copy, paste and delete the selection.
{t:110078} and {t:110079} :: change the drawing order.
{t:104074}, {t:104082}, {t:104087}, {t:104089} :: align several elements, give them the same size, centre or rotate them, and fit them to the label.

The box at the top of the palette shows the number of labels of the group shown ({t:110898}); its {t:110904} and {t:110905} arrows change it.

The palette floats as a small window or docks at a side of the main window: choose "{t:102039}" on the {t:102013} page of the options ({t:102033}, {t:102034}, {t:102035}, {t:102036} or {t:102037}). Its icon size is set there too.
"""),
(1760, "usage", "Usage", """
A typical session: open or start a job, check the sheet layout, add and edit the elements of the label, link a data source if needed, look at the preview pages and print.

Save the job to use it again.
"""),
(1780, "layout-definition", "The sheet layout dialog", """
The sheet layout dialog ({t:110118}) describes the paper and the labels on it. Open it with {t:110118} on the toolbar, {t:104106} in the {t:104099} menu or a click on the layout panel of the status bar. The preview at the right shows the result of every change at once; the title bar names the {t:110309}.

## {t:110817}

Choose a label sheet by maker and product: every value of the sheet is filled in. {t:111064} shows the layouts by {t:110868}. Type a part of a name in the box and click {t:110719} to find a layout ({t:111065}).

## {t:110655}

{t:110665} :: {t:110664}, {t:110843} ({t:102057} or {t:102056}), {t:109014} and {t:109015} of a {t:110708}, and {t:111063}: {t:110269} or {t:110712}.
{t:110709} :: {t:110710} and {t:110711}, the {t:109014} and {t:109015} of one label and its shape: {t:110714}, {t:110715} (with {t:110575}) or {t:110716}.
{t:110721} :: {t:110722}, {t:110723}, {t:110724}, {t:110725}, {t:110726}, {t:110727}; {t:110728}: {t:110735}.

## {t:110760}

A picture shown behind the labels on the screen, such as a scan of the label sheet: {t:111060}, {t:111061} or {t:111062} it, and set {t:110503}, {t:110919}, {t:110737} and {t:110507}. The picture is drawn in the main window's sheet only, as a guide for placing the elements; printing and export draw the labels alone.

## {t:120404}

{t:110738} :: {t:110868}, {t:110869} and {t:110870} of your own layout.
{t:110909} :: {t:110911} or {t:110910}.
{t:110742} :: {t:110743} or {t:110744}; with the second, {t:110745} and {t:110746} scale those too.

{t:103002} applies the layout and closes the dialog, {t:103003} applies it and keeps the dialog open, {t:103009} closes it without a change. When the labels do not fit on the paper the dialog says so and keeps the old layout.
"""),
(1800, "managing-groups", "The label-group dialog", """
A job can hold several label groups, each a label design printed a number of times; groups follow one another on the sheet. Add, delete, copy and paste groups with {t:104059}, {t:104060}, {t:300120} and {t:300121} in the {t:104099} menu or the menu of a right-click on a label.

The label-group dialog ({t:110274}) sets everything about one group. Open it with {t:104056} in the {t:104099} menu, by double-clicking an empty part of a label, or with {t:110072} on the tool palette. It has four pages; the help button opens the page about the one shown.

## {t:102001}

{t:109017} :: the group's name, shown in lists and menus.
{t:110611} :: how many labels of the group are printed. Without a data source this is the number of labels; with one, the number of copies of each record. On a new group you may be offered to fill the whole sheet.

## {t:110307}

The colour that fills each label of the group ({p:defining-colors}); {t:109023} must be ticked for it to be drawn.

## {t:110482} and {t:110607}

The data source, the copies of its records and the records to print: see {p:linking-a-group-to-a-data-source} and {p:filtering-and-sorting}.

{t:103002} applies the changes and closes the dialog, {t:103003} applies them and keeps it open, {t:103009} closes it without a change. The whole change is one step for {t:104110}.
"""),
(1820, "adding-a-new-group", "Adding a new group", """
Choose {t:104059} in the {t:104099} menu. The new group comes after the last one, and the sheet turns to its last page.

A new group is not empty: it has as many labels as one sheet holds, and its label shows a sample text, {t:110256}, in its upper half and a Code 128 barcode of the program's name in its lower half, both sized to the label, so that you see at once where the new design lies on the sheet. Change or delete the two elements as you need.

With {t:102100} ticked in the options, the label-group dialog opens on the new group; otherwise double-click an empty part of one of its labels to set its name and quantity there ({p:managing-groups}).
"""),
(1840, "linking-a-group-to-a-data-source", "Linking a group to a data source", """
A group linked to a data source prints one label per record; texts and barcodes show the record's fields where you inserted them. The link is set on the {t:110482} page of the label-group dialog ({p:managing-groups}), or step by step with the data wizard ({p:link-data-source-wizard}).

The list at the top :: the kind of source: {t:110632}, {t:110633}, {t:110634}, {t:110635}, {t:110636}, {t:110637}, {t:110638}, {t:110639}, {t:110640} or {t:110915}. {t:110641} and {t:110642} are listed greyed: their tooltip says that this system reads neither. Choosing {t:110632} for a linked group asks {t:110629}
{t:110612} and {t:110621} :: the file of a file source, chosen with {t:110621} (the box shows its path and takes no typing); {t:110614} its version.
{t:110650} and {t:110618} :: for a text file or the clipboard: the character between the values ({t:110654}, {t:110467}, {t:110468}, {t:110469} or {t:110470}) and whether the first row names the columns.
{t:110613}, {t:110617}, {t:110615}, {t:110651}, {t:110491} :: for a database server, as the kind needs them. The password is kept only while the program runs.
{t:110616} or {t:110648} :: the table or sheet to read, or a query; {t:110622} or {t:110647} reads the list of them from the source.
{t:110308} :: starts the data wizard with the settings shown.
{t:110897} :: a field that holds the number of labels of each record; {t:110899} reads the fields from the source.
{t:110619} :: reads the records again whenever the job opens, and before every print and export.
{t:110620} :: with a data source and more than one copy: all copies of a record follow one another, or each round of the records prints once before the next.

{t:103002} or {t:103003} reads the records of the source shown and links the group to them; a source that cannot be read is told with the reader's reason, and the group keeps its records.
"""),
(1860, "loading-data-from-a-file", "Loading data from a file", """
The data wizard reads records from Excel workbooks (.xlsx and .xls), Access databases (.accdb and .mdb; read-only), text files with separated values (CSV and similar), dBase files (.dbf, with their memo files) and Lotus 1-2-3 spreadsheets (.wk1, .wk3, .wk4; read through gnumeric's ssconvert, which must be installed).

Choose {t:110917} on the first step of the wizard, then the kind of file and the file; for a workbook or database also the sheet or table ({p:link-data-source-wizard}).
"""),
(1870, "loading-data-from-a-professional-database", "Loading data from a database server", """
Records can come from a database server: choose {t:110383} on the first step of the data wizard, then the kind of server: {t:110388}, {t:110389} or {t:110390}. Oracle and SQL Server are reached through their ODBC drivers, which must be installed.

Enter the server's address and port, the database and your user name. Passwords are kept only while the program runs and are never written to the label file.
"""),
(1880, "loading-data-from-outlook", "Loading data from a contact list", """
The data wizard lists the contacts of a desktop mail program ({t:110395}) greyed ({t:110666}). Export the contacts from the mail program as a text file with separated values (CSV), then choose {t:110917} and {t:110401} in the data wizard ({p:loading-data-from-a-file}).
"""),
(1900, "loading-data-from-outlook-expresswindows-mail", "Loading data from an address book", """
The data wizard lists the system's address book ({t:110393}) greyed ({t:110666}). Export the address book as a text file with separated values (CSV) from the program that keeps it, then choose {t:110917} and {t:110401} in the data wizard ({p:loading-data-from-a-file}).
"""),
(1910, "loading-data-from-mailvane", "Loading data from a mailing list", """
The data wizard lists {t:110396} greyed ({t:110666}). Save the list as a text file with separated values (CSV), then choose {t:110917} and {t:110401} in the data wizard ({p:loading-data-from-a-file}).
"""),
(1920, "filtering-and-sorting", "Filtering and sorting", """
The {t:110607} page of the label-group dialog ({p:managing-groups}) shows the records of the group's data source and chooses the ones to print.

The record list :: one row per record; untick a record to leave it out.
The filter list :: {t:300100}, {t:300101} or {t:300102}: each condition is a field, a comparison ({t:110426}, {t:110427}, {t:110428}, {t:110429} or {t:110430}) and a value; two conditions are joined with {t:110956} or {t:110957}.
{t:110624} :: tick it to sort: {t:110476} the field, {t:110477} or {t:110478}.
{t:110646} :: how many records print with the filter and the ticks.
"""),
(1930, "updating-the-data-source", "Updating the data source", """
Records are read when you link the source. To read them again, choose {t:104058} in the {t:104099} menu or the menu of a right-click on the label.

With {t:110619} on the {t:110482} page of the label-group dialog the records are read again every time the job is opened, printed or exported.
"""),
(1940, "removing-the-data-source", "Removing the data source", """
To unlink a label group from its data source, choose {t:110632} as the kind of source on the {t:110482} page of the label-group dialog ({p:managing-groups}). Fields in texts and barcodes then print empty until you link a source again.
"""),
(1960, "managing-barcodes", "Managing barcodes", """
A barcode element draws its content in one of the symbologies Quillmark knows. Select it to move or resize it; double-click it to edit its type and content.
"""),
(1980, "adding-a-barcode", "Adding a barcode", """
Choose the barcode tool on the tool palette and drag a frame on the label. The barcode editor opens (unless the option to open the editor is off) so that you can choose the symbology and enter the content.
"""),
(2000, "barcode-settings", "The barcode editor", """
The barcode editor opens when you double-click a barcode, choose {t:104112} with a barcode selected, or add a barcode. Its pages:

{t:110964} :: the symbology list, the options of the chosen symbology ({p:advanced-barcode-settings}) and the content. {t:110965} inserts a data field of the label's data source (without one, it offers to start the data wizard) and {t:110966} a counter; click an inserted item to change it. {t:110968} shows the content as it will be drawn and checks it: the box at the right then says {t:111051} or why the symbology cannot take it; otherwise that box explains the symbology ({t:111029}), and {t:111030} opens the symbology's help page.
{t:109022} :: the colour of the bars ({p:defining-colors}).
{t:110307} :: the colour behind the bars; {t:109023} must be ticked for it to be drawn.
{t:109005} :: the font of the human-readable text, its size in percent of the symbol. The sample shows the text as it will be drawn.
{t:104027} :: {t:110010}, {t:109012}, {t:109014}, {t:109015} ({p:element-coordinates}), {t:109017}, {t:109016}, and {t:111116}: {t:111117} lets you set the width and height yourself; {t:111118}, {t:111119} and {t:111120} size the symbol from its content and keep its left edge, centre or right edge in place.

A barcode takes data fields and counters but no references. A barcode of a label file that holds references, or data fields its label's data source lacks, keeps them until you change it here: the editor says so when it opens, and {t:103002} or {t:103003} after a change removes them.

{t:103002} applies the changes and closes the editor, {t:103003} shows them on the sheet and keeps it open, {t:103009} returns the barcode to what it was when the editor opened. When the content does not suit the symbology, {t:103002} and {t:103003} show the reason and ask {t:111050} Tick {t:110955} to stop this question.

Press F1 on the {t:110964} page for the help page of the chosen symbology, on the other pages for this one.
"""),
(2005, "advanced-barcode-settings", "Advanced barcode settings", """
The options of the chosen symbology are on the {t:110964} page of the barcode editor, beside the symbology list; only the options the chosen symbology has are shown:

{t:110877} :: where the human-readable text stands: {t:110890}, or above or below the symbol.
{t:110013} :: Code 11, Code 39, ITF-14, Interleaved and Industrial 2 of 5: the check digit of the symbol.
{t:110893} :: Code 39 and Code 93 encode all 128 ASCII characters.
{t:109010} and {t:109011} :: UPC-A and UPC-E: how the printed digits are grouped, and the short UPC-E form.
{t:110006} :: Code 128, Data Matrix, QR Code and PDF417: the encoding of the content.
{t:110007} :: Data Matrix and QR Code: the symbol size.
{t:110886} :: QR Code and PDF417: how much of the symbol may be damaged and still read.
{t:300134} :: QR Code: how the text becomes bytes.
{t:109029} :: ITF-14, Interleaved and Industrial 2 of 5: bars around the symbol that protect it from misreading.
{t:110958} :: GS1-128: the application identifiers are checked for pairs that may not stand together and for those another identifier needs beside it.
"""),
(2020, "managing-text", "Managing text", """
A text element shows one or more lines of text in one font. It can hold fixed text, data fields, counters and references, which are filled in when the label is drawn.
"""),
(2040, "adding-text", "Adding text", """
Choose the text tool on the tool palette and drag a frame on the label. Type the text in the editor that opens (unless the option to open the editor is off).
"""),
(2060, "text-settings", "The text editor", """
The text editor opens when you double-click a text element, choose {t:104112} with a text selected, or add a text. Its pages:

{t:110782} :: the text itself. {t:110965}, {t:110966} and {t:110967} insert a data field, a counter or a reference at the cursor ({p:text-concatenation}); {t:110968} shows the text as it will be printed.
{t:109005} :: the font, its size and style, and how the text stands in its box. With {t:110857}: {t:110788}, {t:110789}, {t:110912} ({t:110890}; {t:107002} makes the text fill its box; {t:110913} makes the font smaller until the text fits), {t:109027} and {t:110792}. With {t:110859}: {t:110860}, {t:110862} and {t:110861}.
{t:102069} :: the colour of the text ({p:defining-colors}).
{t:110307} :: the colour of the text's box; {t:109023} must be ticked for it to be drawn.
{t:102070} :: {t:110517} draws a border around the box, in this colour and the {t:110518} you type.
{t:110866} :: {t:110854} draws the outline of the letters, in this colour and the {t:110518} you type; the two buttons beside it ({t:110855}; {t:110856}) choose whether the letters are filled.
{t:110500} :: the shape of the box: {t:110573}, {t:110574} (with {t:110575}) or {t:110576}.
{t:104027} :: {t:110010}, {t:109012}, {t:109014}, {t:109015} ({p:element-coordinates}), {t:109017} and {t:109016}.

{t:103002} applies the changes and closes the editor, {t:103003} shows them on the sheet and keeps it open, {t:103009} returns the text to what it was when the editor opened.
"""),
(2080, "managing-graphic-elements", "Managing graphic elements", """
A graphic element is a shape (rectangle, rounded rectangle, ellipse, line) or a picture. Select it to move or resize it; double-click it to edit it.
"""),
(2100, "adding-a-graphic-element", "Adding a graphic element", """
Choose the graphic tool on the tool palette and drag on the label. In the editor choose the shape, or load a picture from a file, the clip-art library or a scanner.
"""),
(2120, "graphic-element-settings", "The graphic editor", """
The graphic editor opens when you double-click a graphic element, choose {t:104112} with it selected, or add a graphic. Its pages:

{t:110498} :: {t:111059} takes the picture from a data field of the label's data source; {t:111060} loads it from a file, {t:111061} from a scanner, {t:110962} from the clip-art library ({p:using-cliparts}); {t:111062} removes it. {t:110503} ({t:110890}, {t:110504} or {t:110505}), {t:110919} and {t:110507} ({p:working-with-images}); five sliders scale the picture's red, green and blue, make it transparent and change its gamma.
{t:110306} :: the colour of the hatch pattern ({p:defining-colors}).
{t:110307} :: the fill of the shape; {t:109023} must be ticked for it to be drawn.
{t:102070} :: {t:110517} draws the shape's border, in this colour and the {t:110518} you type.
{t:110499} :: tick {t:110519} to fill the shape with the pattern chosen below; {t:110861} swaps its colours.
{t:110501} :: tick {t:110577} to draw a line instead of the shape: its {t:110578} and {t:110579} (such as an {t:110589}), its {t:110580} and {t:110581}, its {t:110582} ({t:102056} or {t:102057}) and its {t:110518}.
{t:110500} :: {t:110573}, {t:110574} with {t:110575}, or {t:110576}.
{t:104027} :: {t:110010}, {t:109012}, {t:109014}, {t:109015} ({p:element-coordinates}), {t:109027}, {t:109017} and {t:109016}.

{t:103002}, {t:103003} and {t:103009} as in the text editor.
"""),
(2140, "managing-page-elements", "Managing page elements", """
Page elements print once per sheet, above or below the labels: a heading, a page number or a logo. Choose on which pages they print.
"""),
(2160, "adding-a-page-element", "Adding a page element", """
Choose {t:110069} on the tool palette and drag a frame anywhere on the paper. The page box editor opens (unless the option to open the editor is off).
"""),
(2180, "page-element-settings", "The page box editor", """
The page box editor opens when you double-click a page box or add one. A page box prints once on each sheet. Its pages:

{t:110498} :: a picture in the box: {t:111060}, {t:111061}, {t:110962} or {t:111062}, with {t:110503}, {t:110919} and {t:110507}; five sliders scale the picture's red, green and blue, make it transparent and change its gamma.
{t:110782} :: the text; {t:110967} inserts a reference such as the page number, {t:110968} shows the text as it will be printed.
{t:109005} :: the font, {t:110788}, {t:110789}, {t:110912}, {t:109027} of the text and {t:110792}.
{t:110793} :: the colour of the text.
{t:110307} :: the fill of the box; {t:109023} must be ticked for it to be drawn.
{t:102070} :: {t:110517} draws the border, in this colour and the {t:110518} you type.
{t:110500} :: {t:110573}, {t:110574} with {t:110575}, or {t:110576}.
{t:110783} :: {t:110794}: {t:110795}, {t:110796}, {t:110797}, {t:110798} or {t:110799}; {t:110800} and {t:110801}; {t:110878}: {t:110803} (on top of the labels) or {t:110804} (under them).
{t:104027} :: {t:110010}, {t:109012}, {t:109014}, {t:109015} from the corner of the paper, {t:109027}, {t:109017} and {t:109016}.

{t:103002}, {t:103003} and {t:103009} as in the text editor.
"""),
(2200, "common-elements", "Common element settings", """
Every element has a name, a position and size and a rotation. The {t:104027} page of its editor shows them; untick {t:109016} to keep a click on the sheet from selecting the element.
"""),
(2220, "element-coordinates", "Element coordinates", """
Positions and sizes are measured from the top left corner of the label (of the paper for page boxes), in {t:110310} or {t:110311} as set under {t:110309} in the options.

Type exact values on the {t:104027} page of the element's editor: {t:110010}, {t:109012}, {t:109014} and {t:109015}. Or move the selected elements with the arrow keys: 0.2 mm per stroke, 1 mm with Shift. With Alt held, the left and right arrow keys move the right edge and the up and down arrow keys the bottom edge: they resize.
"""),
(2230, "manage-inch-fractions", "Inch fractions", """
When the unit is inches, a click in the right quarter of a box for a position or a size (the pointer changes there) opens a list of sixteenths, from .0000 to 15/16 of an inch. The one you choose replaces the part of the number after the point: 1.2 becomes 1.1875 with 3/16. The boxes take decimal numbers; the status bar and the sheet layout dialog show sizes in inches as fractions such as 1 3/16.
"""),
(2240, "rotating-elements", "Rotating elements", """
The {t:110157} dialog turns the selected elements. Open it with {t:111113} in the {t:104087} submenu of the {t:104098} menu, of the right-click menu or of the tool palette's {t:104087} button; the same submenu turns them at once: {t:111109}, {t:111110}, {t:111111}, {t:111112} or {t:111114}.

The box and the slider :: type the angle in degrees, or drag the slider (0 to 359; its tooltip reads {t:111108}).
{t:111106} :: the angle is added to each element's rotation.
{t:111107} :: every element gets the angle as its rotation.

{t:103002} turns the elements; {t:103009} leaves them as they were. The dialog opens with the angle and the choice of its last {t:103002}.
"""),
(2260, "automatic-element-positioning", "Automatic element positioning", """
With elements selected, {t:104073}, {t:104081}, {t:104087} and {t:104088} in the {t:104098} menu, the menu of a right-click, or the same buttons of the tool palette arrange them:

{t:104073} :: {t:104075}, {t:104076}, {t:104077}, {t:104078}, {t:104079} or {t:104080}.
{t:104081} :: {t:104083}, {t:104084} or {t:104085} of the element selected first.
{t:104087} :: {t:300460}, {t:300461} or {t:300462}, and the rotations ({p:rotating-elements}).
{t:104088} :: {t:104090}, {t:104091}, {t:104092} or {t:104093}; {t:104083}, {t:104084} or {t:104085}.
"""),
(2280, "deleting-elements", "Deleting elements", """
Select the elements and press {k:Delete}, or choose {t:104049} in the {t:104098} menu or the menu of a right-click. With "{t:102088}" on in the options you are asked first. {t:104110} brings them back.
"""),
(2300, "defining-colors", "Defining colours", """
The {t:110037} dialog chooses a plain colour or a gradient of two colours. It opens when you click a colour in the options (plain colours only), and for {t:104052} and {t:104053} in the {t:104098} menu. The colour pages of the editors and of the label-group dialog show the same controls on the page itself.

The colour field :: pick the colour; the bar beside it sets its brightness.
{t:110025}, {t:110026} and {t:110027} :: type the values, 0 to 255.
{t:110021} and {t:110022} :: switch between a gradient and a plain colour.
{t:110023}, {t:110024} :: the two colours of a gradient, each with its colour field, brightness bar, opacity bar, values and {t:110028} (0 transparent to 255 opaque); the arrow buttons copy one colour to the other ({t:110033}, {t:110034}). {t:110035} turns the gradient, 0 to 359 degrees.
The sample :: shows the colour or the gradient as it will be drawn.

{t:103002} takes the colour, {t:103009} leaves it as it was. Right-click a colour in an editor or the options for {t:104047}, {t:104048} and {t:104096}.
"""),
(2320, "copying-and-pasting-elements", "Copying and pasting elements", """
{t:104046}, {t:104047} and {t:104048} in the {t:104098} menu ({k:Cut}, {k:Copy} and {k:Paste}) move and copy the selected elements. Pasted elements go to the label you clicked last. Whole label groups are copied with {t:300120} and {t:300121} in the {t:104099} menu.
"""),
(2340, "setting-visualization-priority", "Drawing order", """
Elements are drawn in order, so a later element covers an earlier one. {t:104054} and {t:104055} in the {t:104098} menu, or {t:110078} and {t:110079} on the tool palette, change the order of the selected elements.
"""),
(2360, "exporting-a-label-image", "Exporting a label image", """
{t:104108} in the {t:104099} menu copies the label clicked last to the clipboard as a picture, to paste into another program.

To write labels as picture files, use {t:110943} in the {t:110944} submenu of the {t:104097} menu ({p:exporting-labels}).
"""),
(2380, "setting-the-print-start-position", "The print start position", """
On a part-used sheet, set the first label to print: choose {t:110070} on the tool palette and click the label, or set {t:102078} and {t:102079} on the {t:102011} page of the options. Skipped labels are shaded on the sheet.

With {t:102080} the next print starts at the first label again.
"""),
(2400, "working-with-images", "Working with images", """
Pictures in BMP, GIF, JPEG, PNG and TIFF files can be used in graphic and page elements. Scale, align and adjust the picture in the element's editor.
"""),
(2420, "automatic-layout-partitioning", "Dividing the sheet", """
The sheet layout divides the paper into equal labels from the number of rows and columns, the margins and the gaps. Change one value and the label size follows.
"""),
(2500, "link-data-source-wizard", "The data wizard", """
The data wizard ({t:104057}) links a label group to a data source step by step. Start it with {t:104107} in the {t:104099} menu, with {t:104057} on the tool palette or in the label-group dialog.

Each step asks one question; {t:110318} checks the answer and goes on, {t:110317} goes back to change an answer, {t:103009} closes the wizard. Press F1 on a step for its page. The steps depend on the answers:

1. The kind of data: {t:110917}, {t:110383} or {t:110385} ({p:selecting-the-data-source-type}).
2. For a file: the kind of file ({p:selecting-the-file-type}), where {t:110915} stands beside the kinds of file. Then, as the kind needs them: the version ({p:selecting-the-file-version}), the file ({p:selecting-the-file}), whether the first row holds the names of the columns ({p:entering-header-row-settings}) for a workbook, a text file or the clipboard, the character that separates the values ({p:entering-the-field-separator}) for a text file or the clipboard, and the password ({p:entering-a-password}) for an Access database, a dBase table or a Lotus 1-2-3 spreadsheet.
3. For a server: the kind of server ({p:selecting-the-database-type}). For MySQL: the driver ({p:selecting-the-database-version}), the port ({p:entering-the-tcpip-port-number}), the server ({p:entering-the-server-address}), the database ({p:entering-the-database-name}) and the user name and password ({p:entering-access-credentials}); for Oracle the server and the login; for SQL Server the server, the database and the login.
4. For an address book: which one ({p:selecting-the-address-book-type}).
5. For a workbook, an Access database, a Lotus 1-2-3 spreadsheet or a server: a table or a query ({p:selecting-the-data-load-mode}): {t:110486} or {t:110485} ({p:loading-data-from-a-table-or-worksheet}), or {t:110487} ({p:loading-data-through-a-sql-query}).
6. The field that holds each record's number of labels ({p:quantity}), the sorting ({p:sorting-the-data}), the filter ({p:filtering-data}) and the records to print ({p:verifying-the-data}).
7. The summary ({p:what-to-do-after-the-data-is-loaded}).

{t:110318} on the {t:110443} step asks whether the group's records may be replaced and, on Yes, links the group to the source: its records are replaced there. The {t:110464} step then has only {t:103002}, which closes the wizard; the whole link is one step of {t:104110} (when the job's groups hold more than 2,000 records in all, the history of {t:104110} starts again from here instead).
"""),
(2505, "selecting-the-data-source-type", "Step: {t:110387}", """
The first step of the data wizard asks where the records come from:

{t:110917} :: {t:110918}.
{t:110383} :: {t:110384}.
{t:110385} :: {t:110386}.

Click {t:110318} to go on: the next step asks for the kind of file, of server or of address book. The text on the clipboard is read through {t:110917}: it is one of the kinds on that step.
"""),
(2510, "selecting-the-file-type", "Step: {t:110404}", """
Choose the kind of file: {t:110398}, {t:110399}, {t:110401}, {t:110402} or {t:110403}, or {t:110915} ({t:110916}): the table you copied in a spreadsheet program, as it is on the clipboard when you go on. The next steps ask for the file and what to read from it.
"""),
(2515, "selecting-the-database-type", "Step: {t:110391}", """
Choose the kind of database server: {t:110388}, {t:110389} or {t:110390}. The next steps ask for the server and your login; for MySQL also the driver, the port and the database, for SQL Server the database.
"""),
(2520, "selecting-the-address-book-type", "Step: {t:110397}", """
The step lists {t:110393}, {t:110395} and {t:110396}, greyed, with the line {t:110666} To print contacts, export them as a text file (CSV) from the program that holds them and choose {t:110917}, then {t:110400}.
"""),
(2525, "selecting-the-file-version", "Step: {t:110419}", """
Workbooks, Access databases, dBase tables and Lotus 1-2-3 spreadsheets come in several versions. Choose the version the file was saved in, such as {t:110415}, {t:110416}, {t:110417} or {t:110418}; {t:110318} asks for one while none is chosen ({t:110342}).
"""),
(2530, "selecting-the-file", "Step: {t:110413}", """
{t:110411} The box then shows the file's path (point at it for the whole path) and takes no typing. {t:110318} asks for a file while none is chosen; when the file cannot be read, it says so ({t:110339}) with the reason.
"""),
(2535, "entering-header-row-settings", "Step: {t:110431}", """
{t:110432} :: the values of the first row become the names of the fields.
{t:110433} :: the first row is a record too; the fields are named by their column.
"""),
(2540, "entering-a-password", "Step: {t:110437}", """
{t:110436} It is kept only while the program runs and never written to the label file or the settings.
"""),
(2545, "entering-the-field-separator", "Step: {t:110465}", """
Choose the character between the values of a line: {t:110466}, {t:110467}, {t:110468}, {t:110469}, or {t:110470} with one character of your own.
"""),
(2550, "selecting-the-database-version", "Step: {t:110410}", """
Choose {t:110408} or {t:110409}. Both connect through the same MySQL and MariaDB driver; the choice is kept with the data link, so that older versions of the program read it as before.
"""),
(2555, "entering-the-tcpip-port-number", "Step: {t:110439}", """
{t:110438} Leave the number shown when the server uses its usual port.
"""),
(2560, "entering-the-server-address", "Step: {t:110473}", """
{t:110472} For a server on this computer, enter localhost.
"""),
(2565, "entering-the-database-name", "Step: {t:110406}", """
{t:110405} Type the name of the database that holds the table or the records your query reads.
"""),
(2570, "entering-access-credentials", "Step: {t:110492}", """
{t:110489} With {t:300139} the server takes the login you are working under, where it allows that. The password is kept only while the program runs.
"""),
(2580, "selecting-the-data-load-mode", "Step: {t:110488}", """
{t:110483}

{t:110486} or {t:110485} :: every row of one table or sheet becomes a record ({p:loading-data-from-a-table-or-worksheet}).
{t:110487} :: a query you write chooses the records ({p:loading-data-through-a-sql-query}).
"""),
(2582, "loading-data-from-a-table-or-worksheet", "Step: {t:110482}", """
{t:110480} or {t:110481} The list shows the tables and views of a database, or the sheets and named ranges of a workbook; every row of the one you choose becomes a record. The first one is chosen when you come to this step.
"""),
(2584, "loading-data-through-a-sql-query", "Step: {t:110441}", """
{t:110440} The wizard runs it when you click {t:110318} and shows the server's message when it fails ({t:110352}).
"""),
(2586, "sorting-the-data", "Step: {t:110479}", """
{t:110474} Choose the field under {t:110476}, and {t:110477} or {t:110478}. Leave the field empty to keep the order of the source.
"""),
(2588, "filtering-data", "Step: {t:110425}", """
{t:110420} Each condition is a {t:110422}, a {t:110423} ({t:110426}, {t:110427}, {t:110428}, {t:110429} or {t:110430}) and a {t:110424}; two conditions are joined with {t:110956} or {t:110957}. Leave the conditions empty to print every record.
"""),
(2590, "verifying-the-data", "Step: {t:110443}", """
{t:110442} The list shows the records as they were read, with a tick each; untick the ones you do not want to print. At least one record must stay ticked ({t:110353}).
"""),
(2592, "what-to-do-after-the-data-is-loaded", "Step: {t:110464}", """
The last step sums up the link: the kind of source, where it is and how many records were found. {t:103002} closes the wizard.

Below it, the step says what you can do next:

- {t:110459}
- {t:110460}
- {t:110461}
- {t:110462}
"""),
(2594, "quantity", "Step: {t:110898}", """
{t:110901} Choose {t:110896} to print each record once (or as many times as the group's copies say), or the field that holds each record's number of labels.
"""),
(2600, "user-interface", "Options: {t:102013}", """
The {t:102013} page ({t:102014}):

{t:102042} :: the language of the program. With {t:103002} or {t:103003} the main window and the dialog change to it, without starting the program again.
{t:102031} :: the size of the toolbar's icons, each with its caption below it while the window is wide enough for the captions: {t:102025}, {t:102026}, {t:102027}, {t:102028}, {t:102029} or {t:102030}, which follows the width of the window.
{t:102039} :: where the tool palette stands: {t:102033}, {t:102034}, {t:102035}, {t:102036} or {t:102037}.
{t:102040} :: the size of the palette's icons: {t:102025}, {t:102026} or {t:102027}.

Every setting of this page takes effect with {t:103002} or {t:103003}.
"""),
(2700, "the-menu-bar", "The menu bar", """
The menu bar of the main window holds six menus. Each is described on a page of its own:

- {t:104097}: {p:file}
- {t:104098}: {p:edit}
- {t:104099}: {p:project}
- {t:104100}: {p:selection-menu}
- {t:104101}: {p:zoom-menu}
- {t:104102}: {p:help-menu}

Commands that have a key show it next to their caption. Right-click an element, a label or the paper for a shorter menu with the commands that apply there. Commands that cannot be used at the moment are greyed.
"""),
(2720, "file", "The {t:104097} menu", """
The {t:104097} menu holds the commands for whole jobs:

{t:104103} ({k:New}) :: starts a new job from your template; a changed job is offered for saving first.
{t:104071} ({k:Open}) :: opens a label file ({p:open}).
{t:104031} ({k:Save}) :: saves the job to its file; greyed for a job that has no file yet.
{t:104104} :: saves the job under a new name or as another kind of file.
{t:110944} :: a submenu with {t:110943}, {t:110932} and {t:111066} ({p:export}).
{t:111093} :: saves the job as the template that {t:104103} starts from.
The recent files :: the files you opened last, numbered 1, 2 and so on; {t:104113} empties the list after asking. A changed job is offered for saving before another file opens.
{t:104023} ({k:Print}) :: prints the job ({p:print-icon}).
{t:104024} :: prints on the printer named in the command without a dialog.
{t:104025} :: opens the page setup dialog: the paper and its orientation for the current printer.
{t:104026} followed by the printer's name :: the settings of the current printer.
{t:104105} :: opens the options dialog ({p:options}).
{t:110884} ({k:Quit}) :: closes the program; a changed job is offered for saving first.
"""),
(2740, "edit", "The {t:104098} menu", """
The {t:104098} menu acts on the selected elements:

{t:104110} ({k:Undo}) and {t:104111} ({k:Redo}) :: take back the last change and make it again ({p:undoredo}).
{t:104046}, {t:104047}, {t:104048} :: {k:Cut}, {k:Copy} and {k:Paste}: move or copy the selection to the clipboard and paste it into the label clicked last.
{t:104049} :: deletes the selection (the {k:Delete} key); unless turned off in the options you are asked first.
{t:104051}, {t:104052}, {t:104053} :: {k:Font}, {k:ForeColor} and {k:BackColor}: the font, the foreground colour (of texts, bars and lines) and the background colour of all selected elements in one step.
{t:104054} and {t:104055} :: the drawing order ({p:setting-visualization-priority}).
{t:104073}, {t:104081}, {t:104087}, {t:104088} :: align several elements, give them the same size, centre or rotate them, or fit them to the label or its margins ({p:automatic-element-positioning}).
{t:104112} :: opens the editor of the selected element ({k:EditSelection}).
"""),
(2760, "project", "Labels and data commands", """
The commands for label groups, their data and the sheet are in the {t:104099} menu of the menu bar, and in the menu that opens when you right-click a label:

{t:104106} :: opens the sheet layout dialog ({p:layout-definition}).
{t:104059} and {t:104060} :: add a label group or delete the one clicked last ({p:managing-groups}).
{t:300120} and {t:300121} :: copy a whole label group and paste it into the job.
{t:104108} :: copies the label clicked last to the clipboard as a picture.
{t:104107} :: links the label group to a data source ({p:link-data-source-wizard}).
{t:104058} :: reads the records of the data source again ({p:updating-the-data-source}).
{t:104109}, {t:104063}, {t:104064} :: add an element to the label clicked last.
{t:104030} :: adds a page box to the sheet.
{t:104056} :: opens the label-group dialog ({p:managing-groups}).

The options are in the {t:104097} menu ({t:104105}).
"""),
(2780, "selection-menu", "Selecting and showing elements", """
Elements are selected with the mouse on the sheet, with {k:SelectNext} and {k:SelectPrevious} (the next and the previous element), and with the {t:104100} menu; the commands for the selection are in the {t:104098} menu ({p:edit}).

The {t:104100} menu holds:

{t:104001}, {t:104002}, {t:104003}, {t:104004} :: a tick shows the kind of element; without it the kind is hidden on the sheet and cannot be selected. Hidden elements still print.
The page boxes :: by name: choose one to select it.
The label groups :: by name, each with its {t:104007}, {t:104042} and {t:110876}: choose one to select it.

The {t:110778} panel of the status bar and the {t:110121} button of the toolbar open the same choices.
"""),
(2800, "zoom-menu", "The {t:104101} menu", """
The {t:104101} menu sets how large the sheet is drawn. It has no effect on printing.

{t:104065} :: one label fills the window.
{t:104066} :: the whole page fits in the window.
{t:104067} :: the width of the page fits in the window.
25% to 1600% :: a fixed zoom level.
{t:110126} + and {t:110126} - :: 25 percent larger or smaller ({k:ZoomIn} and {k:ZoomOut}; the mouse wheel with Ctrl held does the same).

The zoom panel of the status bar and the {t:110126} button of the toolbar open the same choices.
"""),
(2820, "help-menu", "The {t:104102} menu", """
The {t:104102} menu holds:

{t:104034} :: opens the start page of these help pages in your web browser. The key {k:Help} opens the page of the window you are in.
{t:110100} :: shows the welcome screen again ({p:the-welcome-screen}).
{t:104038} :: looks for a newer version of the program. When the program was installed by the system's package manager, the command is greyed and its tooltip says that updates come from there.
{t:104039} :: opens the support page.
{t:104040} :: opens the program's web site.
{t:104041} Quillmark :: shows the program's version and licence.

When the desktop cannot open a help page (no web browser is set up), a message names the page's file, so that you can open it in a browser yourself.
"""),
(2900, "simultaneous-edits", "Editing several elements", """
With several elements selected, the {t:104098} menu changes them in one step: {t:104051}, {t:104052} and {t:104053} set the font and colours of all of them, and {t:104073}, {t:104081}, {t:104087} and {t:104088} arrange them. One {t:104110} takes the whole change back.
"""),
(3000, "barcode-symbologies", "Barcode symbologies", """
Quillmark draws linear barcodes (EAN-13, EAN-8, EAN-128, GS1-128, ITF-14, UPC-A and UPC-E, Code 11, Code 128, Code 39, Code 93, Interleaved and Industrial 2 of 5, Codabar, POSTNET, PLANET) and two-dimensional codes (Data Matrix, QR Code, PDF417). Choose the symbology in the list on the {t:110964} page of the barcode editor; UPC-E and the full ASCII forms of Code 39 and Code 93 are options of UPC-A, Code 39 and Code 93 ({p:advanced-barcode-settings}).

Each symbology has its own page with the characters it accepts; press F1 on the {t:110964} page for the page of the symbology chosen.
"""),
(3100, "ean13", "EAN-13", """
EAN-13 encodes 12 digits and a check digit, the code found on retail products worldwide. Enter 12 digits; the check digit is added (a 13th digit you type is replaced by it). An add-on of 2 or 5 digits follows a dash, for example 400638133393-05.
"""),
(3120, "ean8", "EAN-8", """
EAN-8 encodes 7 digits and a check digit, for small packages. Enter 7 digits; the check digit is added (an 8th digit you type is replaced by it). An add-on of 2 or 5 digits follows a dash.
"""),
(3140, "ean128", "EAN-128", """
EAN-128 is Code 128 that starts with the FNC1 character marking GS1 data, used on logistic labels. Type each application identifier and its data without brackets, for example 01 followed by 14 digits; a vertical bar | ends an element of variable length and does not print. Nothing is checked: for identifiers in brackets that are checked, choose GS1-128 ({p:gs1128}).
"""),
(3160, "itf14", "ITF-14", """
ITF-14 encodes 13 digits and a check digit in interleaved 2 of 5, used on shipping cartons. With {t:110013} set to {t:107005}, enter 13 digits; with {t:107004}, enter all 14. A bearer frame around the bars is usual: choose it under {t:109029}.
"""),
(3180, "upca-upce", "UPC-A and UPC-E", """
UPC-A encodes 11 digits and a check digit, used on products in North America. Enter 11 digits; the check digit is added. UPC-E is its short form for numbers with many zeros: tick {t:109011}, and a number that has a short form is drawn as UPC-E, any other as UPC-A. An add-on of 2 or 5 digits follows a dash.
"""),
(3200, "code-11", "Code 11", """
Code 11 encodes digits and the dash, mostly on telecommunication equipment. Check digits are always added: under {t:110013}, (Auto) adds two to a code of 10 or more characters and one to a shorter code; 1 or 2 sets the number.
"""),
(3220, "code-39", "Code 39", """
Code 39 encodes upper-case letters, digits, the space and the signs - . $ / + %; small letters are written as capitals. A check character can be added under {t:110013}. Its full ASCII form ({t:110893}) encodes every ASCII character with pairs of symbols.
"""),
(3240, "code-93", "Code 93", """
Code 93 encodes the same characters as Code 39 in less space, with two check characters that are always added. Its full ASCII form ({t:110893}) encodes every ASCII character.
"""),
(3260, "interleaved-2-of-5", "Interleaved 2 of 5", """
Interleaved 2 of 5 encodes an even number of digits in pairs. A leading zero is added to an odd number of digits. A check digit can be added under {t:110013}, and bearer bars under {t:109029}.
"""),
(3280, "industrial-2-of-5", "Industrial 2 of 5", """
Industrial 2 of 5 encodes digits only, each in the bars alone. It is wide but simple to read. A check digit can be added under {t:110013}, and bearer bars under {t:109029}.
"""),
(3300, "codabar", "Codabar", """
Codabar encodes digits and the signs - $ : / . +, between start and stop characters A, B, C or D. Type the start character first and the stop character last, for example A123456B; the printed text leaves them out. It is used in libraries and blood banks.
"""),
(3320, "postnet", "POSTNET", """
POSTNET encodes postal codes in tall and short bars for mail sorting. Enter 5, 9 or 11 digits; the check digit is added.
"""),
(3340, "planet", "PLANET", """
PLANET encodes 11 or 13 digits in tall and short bars for tracking mail.
"""),
(3360, "data-matrix", "Data Matrix", """
Data Matrix is a two-dimensional code that holds up to 3116 digits or 2335 letters and digits in a small area. With {t:110007} (Auto) the size grows with the content; a fixed size, square or oblong, can be chosen too. {t:110006} chooses how the content is packed.
"""),
(3380, "qr-code", "QR Code", """
QR Code is a two-dimensional code that holds text, numbers and web addresses and is read by phone cameras. Choose the error correction level under {t:110886}, L to H: a higher level survives more damage but needs more space. Micro QR is its small form: choose a Micro size under {t:110007}, where (Auto) lets the size grow with the content.
"""),
(3390, "code-128", "Code 128", """
Code 128 encodes the printable ASCII characters, from the space to ~, compactly. With {t:110006} set to {t:300112} it switches between code set B and code set C (pairs of digits) as needed; 128A, 128B or 128C forces one set. Other characters are left out. A check character is always added.
"""),
(3400, "gs1128", "GS1-128", """
GS1-128 is Code 128 with GS1 application identifiers. Write each identifier in brackets before its data, for example (01)09501101530003(17)261231. Each identifier must be known, and its data is checked against it: its characters, its length and its dates. With {t:110958} ticked, the identifiers are also checked for pairs that may not stand together and for those another identifier needs beside it.
"""),
(3410, "pdf417", "PDF417", """
PDF417 is a stacked two-dimensional code of rows of codewords, used on identity cards and transport documents. The number of rows and columns follows the content. Choose the error correction level under {t:110886}, 0 to 8, and under {t:110006} how the content is packed.
"""),
(4000, "text-concatenation", "Joining texts and fields", """
The content of a text, a barcode or a page box can join fixed text with data fields, counters and references: a text takes all three, a barcode data fields and counters, a page box references. Insert them at the cursor with {t:110965}, {t:110966} and {t:110967} in the editor: each opens a menu of the data source's fields, of the kinds of counter or of the references, and the one you choose is inserted at once. With "{t:111012}" ticked in its dialog, that dialog opens first for its settings ({p:manage-fields}, {p:manage-counters}, {p:manage-references}). In the content they stand as marked items; click one to open its dialog and change its settings ({t:111009}, {t:111010}, {t:111011}).

{t:110968} shows the text as it will be printed, with the fields of the data source's first record ({p:display-a-text-preview}).
"""),
(4020, "manage-fields", "Data fields", """
The {t:111006} dialog ({t:111009} when you click a field in the content) sets which field of the label group's data source the item shows: each printed label shows the value of its own record.

{t:111004} :: the field.
{t:111005} :: how numbers and dates are written: choose a pattern such as 0.00 or d-mmm-yy, or type one.
{t:111012} :: tick it to have this dialog open whenever you insert a field; unticked, the field you choose from the list of the {t:110965} button is inserted at once.

Ok keeps the settings, Cancel leaves the item as it was; F1 opens this page. In an editor whose label group has no data source, {t:110965} asks {t:110973}
"""),
(4040, "manage-counters", "Counters", """
The {t:111007} dialog ({t:111010} when you click a counter in the content) sets a number that counts from label to label. {t:110966} in an editor opens a menu of the kinds of counter; the counter is inserted at once unless "{t:111012}" is ticked here.

{t:111002} :: {t:110992}, {t:110993}, {t:110994}, {t:110995}, {t:110996} or {t:110997}.
{t:300124} :: {t:300126} or {t:300127}; it can be chosen from the second label group on.
{t:110999} :: the first value. {t:111003}, beside it: the next print continues from where the last one stopped.
{t:111000} :: the step: not 0, below 0 to count down.
{t:300123} :: how many labels show the same value before it counts on (not 0).
{t:300125} :: after it the counter starts again {t:300128}. It must lie beyond the first value in the direction of the step and, without their signs, be at least as large as the step.
{t:111001} :: the number of digits (1 to 255), filled with leading zeros.
{t:111005} :: a pattern for the number, such as #,##0, or one you type.

Ok keeps the settings, Cancel leaves the item as it was; a value that does not fit is named in a message.
"""),
(4060, "manage-references", "References", """
The {t:111008} dialog ({t:111011} when you click a reference in the content) sets a value of the job or the printout: {t:300000}, {t:300001}, {t:300002}, {t:300003}, {t:300004}, {t:300005}, {t:300006}, {t:300007}, {t:300008}, {t:300009}, {t:300010}, {t:300011}, {t:300012}, {t:300013}, {t:300014}, {t:300015}, {t:300016} or {t:300017}. A page box offers the first thirteen, up to {t:300012}.

{t:110998} :: the value to insert.
{t:111005} :: how a number or a date is written, such as d-mmm-yy for the date; {t:300017} takes none.
{t:111012} :: tick it to have this dialog open whenever you insert a reference; unticked, the reference you choose from the list of the {t:110967} button is inserted at once.
"""),
(4080, "display-a-text-preview", "The text preview", """
{t:110968} in the text, barcode and page box editors shows the content as it will be printed: data fields are filled from the first record of the data source, counters and references with their values for the first label. While it is on, the buttons that insert items are greyed; click it again to edit the content.
"""),
(4100, "export", "The export dialog", """
The export dialog ({t:110944}) writes a barcode, the labels of a label group or pages as files. Open it from the {t:110944} submenu of the {t:104097} menu: {t:110932} ({p:exporting-barcodes}), {t:110943} ({p:exporting-labels}) or {t:111066} ({p:exporting-pages}). The banner at the top names the kind of export; the line below it says what to choose.

The list :: for barcodes and labels: the barcodes of the job (led by their label group's name when there are several groups) or its label groups. Choose one; the picture beside the list shows it.
{t:111069}, {t:111070}, {t:111071} :: for pages: all of them, the page shown, or the pages you type in the box below: one page or a range such as 1-3.
{t:111077} :: PDF, Bitmap, Jpeg, Gif, Tiff or Png.
{t:111078} :: the resolution, 72 to 600 dpi (a PDF holds its pages as pictures of that resolution); greyed for Gif.
{t:110939} :: when the export is done, the folder of the first file opens in the file manager.
{t:104031} :: asks for the file name, then writes. While several files are written, a bar shows the progress and {t:110826} stops the export.
{t:103009} :: closes the dialog without exporting.

The dialog remembers the format, the quality and {t:110939} for the next export. Press F1 in the dialog, or click its help button, for the page of the export shown.
"""),
(4120, "exporting-labels", "Exporting labels", """
{t:110943} in the {t:110944} submenu of the {t:104097} menu opens the export dialog for labels ({t:110946}).

Choose the label group in the list; the picture beside it shows the group's first label. Choose the {t:111077} and the {t:111078}, and click {t:104031}, which asks for the file name.

When all labels of the group look the same, the first label is written as one picture. When they differ (data fields, counters, references that change, pictures from a data field), every label of the group is written: as pictures, one numbered file per label; as PDF, one page per label in one file. For a group linked to a data source a file beside them, named like the export with .sqlite, lists each exported record with the name of its picture.

{t:110943} is greyed while no label of the job holds an element.
"""),
(4140, "exporting-barcodes", "Exporting barcodes", """
{t:110932} in the {t:110944} submenu of the {t:104097} menu opens the export dialog for barcodes ({t:110945}); it is greyed while the job holds no barcode.

Choose the barcode in the list; the picture beside it shows it over its label. Choose the {t:111077} and the {t:111078}, and click {t:104031}, which asks for the file name. The symbol is written at the chosen resolution, without the rest of the label. When its content changes from label to label (data fields, counters), the barcode of every label of its group is written: as pictures, one numbered file per label; as PDF, one page per label in one file.
"""),
(4160, "exporting-pages", "Exporting pages", """
{t:111066} in the {t:110944} submenu of the {t:104097} menu opens the export dialog for pages ({t:111067}).

Choose {t:111069}, {t:111070} or {t:111071} with a page or a range such as 1-3 in the box below it, then the {t:111077} and the {t:111078}. As PDF all pages go into one file; as pictures each page is one file, numbered when there are several. {t:104031} asks for the file name and writes.
"""),
(4180, "using-cliparts", "Using clip art", """
The {t:110962} window opens with the {t:110962} button ({t:110960}) on the {t:110498} page of the graphic editor and of the page box editor.

{t:110963} :: {t:120001}, {t:120002}, {t:120003}, {t:120004}, {t:120005} or {t:120006}.
The pictures :: click one to choose it (point at it for its name); a double-click takes it at once.
{t:103002} and {t:103009} :: {t:103002} puts the chosen picture in the element, {t:103009} closes the window without a change.
"""),
(4200, "the-welcome-screen", "The welcome screen", """
The welcome screen ({t:110100}) opens when the program starts, and again with {t:110100} in the {t:104102} menu. Click an entry to go on:

{t:111084} :: {t:111085} and {t:111086}: a new job, with its sheet chosen from the layout catalogue or set by hand ({p:layout-definition}).
{t:111087} :: the last four files you opened, and {t:104071} for another file.
{t:111089} :: the first four sample files; each opens as a new job without a name, so that saving asks for one. {t:111091} opens the file dialog in their folder ({p:the-sample-files}).
{t:111094} :: {t:110168} starts the data wizard for the label group of the open job ({p:link-data-source-wizard}).
{t:110099} :: each link opens the page of this help that it names: {t:110131} ({p:layout-definition}), {t:111092} ({p:open}), {t:111090} ({p:the-sample-files}) and {t:110367} ({p:link-data-source-wizard}).
The list at the top right :: the language of the program; the window changes to it at once.
{t:110309} :: {t:110310} or {t:110311}, the same setting as in the options.
{t:100020} :: untick it to start with the main window alone.

Esc or the close box closes the window and leaves the job as it is. A changed job is offered for saving before an entry replaces it.
"""),
(4220, "the-sample-files", "The sample files", """
The sample files show what Quillmark can do: address labels, asset tags whose Code 128 counts up from tag to tag, name badges, product labels with an EAN-13 and a price, and a shipping label with a QR Code. Open one from the welcome screen ({p:the-welcome-screen}), which lists the first four; {t:111091} there opens the file dialog in the folder that holds them all. A sample opens as a new job without a name: change it to suit your needs and save it under a name of your own.
"""),
]
