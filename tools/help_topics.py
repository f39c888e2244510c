# The help pages' text: one entry per help topic (id, page name, title,
# text). A text is paragraphs separated by blank lines; a paragraph whose
# lines start with "- " is a list, with "1. " a numbered list. gen_help_pages.py
# turns this table into resources/help/.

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
Quillmark prints on any printer the system knows. Choose the printer with the Print command of the File menu.

For label sheets, turn off any scaling in the printer's settings and feed the sheets the way the printer's manual says for labels. Print one sheet on plain paper first and hold it against a label sheet to check the position.
"""),
(1220, "uninstalling-quillmark", "Uninstalling Quillmark", """
Remove Quillmark with your distribution's package manager. Your label files are not removed.

Your settings stay in the folder .config/Quillmark of your home folder, and your own templates in .local/share/Quillmark. Delete these folders too if you no longer want them.
"""),
(1240, "quillmarks-framework", "The main window", """
The main window shows the sheet of the open label job in the middle, with rulers above and to the left.

- The toolbar at the top holds the commands used most often.
- The tool palette holds the tools that add elements; it floats or docks at any side of the window.
- The status bar at the bottom shows the paper and label size, the zoom and the page.

Press F1 in any window to open its help page.
"""),
(1260, "the-main-icon-bar", "The main toolbar", """
The main toolbar holds the commands for files, printing, undo and redo, the sheet layout, zoom and the options.

Choose the size of its icons, and whether they show their captions, on the Interface page of the options dialog.
"""),
(1280, "new", "New", """
The New command starts a new label job from your template. If the current job has unsaved changes you are asked whether to save them first.

To change what a new job looks like, design it and save it with the command that saves it as the template.
"""),
(1300, "open", "Open", """
The Open command opens a label file. Choose the file in the dialog and click Open.

If the job already holds labels, the setting "When opening a label file" on the General page of the options decides whether the groups of the file replace them, are added to them, or whether you are asked each time.

The File menu also lists the files you opened last.
"""),
(1320, "save", "Save", """
Save writes the job to its label file. A new job asks for a file name first; Save As always asks.

The file is written completely before it replaces the old one, so a failed save never damages the file you had.
"""),
(1340, "print-icon", "Printing", """
The Print command prints the job on the current printer. Hold the arrow of the print button to choose another printer or to open the printer dialog first.

A window shows the progress and lets you stop the job. The labels print from the start position you set on the sheet.
"""),
(1360, "page-navigation", "Page navigation", """
A job with more labels than one sheet holds has several pages. Use the page buttons in the status bar, or the Page Up and Page Down keys, to move between them.

The status bar shows the number of the page shown and the number of pages.
"""),
(1380, "undoredo", "Undo and redo", """
Undo takes back the last change to the job; Redo makes it again. Their tool tips name the change.

Up to 99 changes are kept. Opening a file or starting a new job starts the history again.
"""),
(1400, "layout", "Layout", """
The sheet layout describes the paper and the labels on it: paper size and orientation, the number of rows and columns, the margins, the gaps and the shape of the labels.

Open it with the Layout command. See the page about the layout definition for each setting.
"""),
(1420, "group-properties", "Group properties", """
A label group is one label design. Its properties are its name, its quantity, its background and its link to a data source.

Double-click an empty part of a label, or choose Group properties in the label's context menu, to edit them.
"""),
(1440, "element-settings", "Element settings", """
Every element has its own editor. Double-click the element, or select it and press Ctrl+Enter, to open it.

Each editor has OK, Apply and Cancel. Apply shows the change on the sheet and keeps the editor open; Cancel returns the element to the state it had when the editor opened.
"""),
(1460, "element-view", "Element view", """
The View menu chooses which kinds of elements are shown: texts, barcodes, graphics and page elements. Hidden kinds are neither drawn nor selected.

The VIEW panel of the status bar shows whether some kinds are hidden.
"""),
(1480, "filtering-elements", "Filtering elements", """
To work on a crowded label, hide the kinds of elements you do not need at the moment with the View menu. Hidden elements still print.

Choose the kind again to show it once more.
"""),
(1490, "showing-the-toolbar", "Showing the toolbar", """
The tool palette can float as a small window or dock at the left, right, top or bottom of the main window, or be hidden.

Choose its place with the palette's own menu or on the Interface page of the options dialog.
"""),
(1500, "selecting-elements", "Selecting elements", """
Click an element to select it. Hold Ctrl and click to add or remove elements from the selection, or drag a frame around several elements.

Press Tab to move the selection to the next object of the page and Shift+Tab to the previous one. Esc clears the selection.
"""),
(1520, "locking-elements", "Locking elements", """
A locked element cannot be moved or resized with the mouse, so it stays in place while you work on the elements around it.

Lock and unlock an element from its context menu.
"""),
(1540, "zoom-icon", "Zoom", """
The zoom buttons and the Zoom menu make the sheet larger or smaller, from 25 to 1600 percent. The plus and minus keys of the keypad zoom too.

Hold Alt and click the sheet to zoom in at that point.
"""),
(1560, "options", "Options", """
The options dialog holds the settings of the whole program on seven pages: General, Page, Rulers, Margins, Selection, Print and Interface.

Open it with the Options command of the toolbar or the menu. Change the settings, then:

- OK applies them and closes the dialog;
- Apply applies them and keeps the dialog open;
- Cancel returns every setting to the value it had when the dialog opened, even after Apply;
- Default returns the settings of the page shown to their factory values (they take effect with OK or Apply).

Press F1 on a page to open its help page.
"""),
(1580, "page", "Options: Page", """
The Page page of the options sets how the sheet is drawn on the screen.

- Background colour: the area around the sheet.
- Label edge colour, empty label colour and outline colour: how the labels are drawn.
- Page colour: the colour of the paper.
- Shadow size and space around the sheet: in pixels, 0 to 99.

Click a colour to choose another one; right-click it to copy, paste or reset it.
"""),
(1600, "rulers", "Options: Rulers", """
The Rulers page sets the colours of the two rulers and their marks, the font of the ruler numbers and which rulers are shown.

Click the font to choose another one. With "Track the mouse on the rulers" the rulers show where the pointer is.
"""),
(1620, "margins", "Options: Margins", """
The Margins page sets the colour of the sheet's margins and how they are shown: not at all, as a dotted, dashed or solid line, as a shaded area or as both.
"""),
(1640, "selection-options", "Options: Selection", """
The Selection page sets how selected elements look: the fill colour and its opacity, the colour and style of the frame.

"Move element contents while dragging" draws an element at its new place while you drag it; without it only a frame moves.
"""),
(1660, "print-options", "Options: Print", """
The Print page holds the settings for printing.

- Use the last printer at start: the printer used last is chosen again when the program starts.
- Update the sheet layout: the sheet follows a paper chosen in the printer dialog.
- Start row and start column: the first label printed on the next sheet, useful for part-used sheets.
- Reset the start position after printing.
- Maximum pages per print job: larger jobs are split into several jobs (1 to 999).
- Crop marks and their colour.
"""),
(1680, "main", "Options: General", """
The General page holds the settings of everyday work.

- Ask before deleting: a question before elements are deleted or cut.
- Show tooltips on the sheet.
- When opening a label file: whether its labels are added to the job, replace them, or you are asked.
- Open the editor for a new element right after it is added.
- Unit of measure: centimetres or inches, for the rulers, the status bar and the editors.
"""),
(1720, "help-icon", "The help icon", """
Most dialogs have a help icon in their lower left corner. Click it, or press F1, to open the dialog's help page in your web browser.

The Help menu's first command opens the start page of the help.
"""),
(1740, "the-status-bar", "The status bar", """
The status bar at the bottom of the main window shows the paper size, the sheet layout, the label size, the zoom, the page and the state of the keyboard.

Click a panel to reach its setting: the layout panels open the sheet layout, the zoom panel the zoom menu.
"""),
(1750, "the-toolbar", "The tool palette", """
The tool palette holds the tools that add texts, barcodes, graphics and page elements, and the label count of the group shown.

Choose a tool, then click or drag on a label to place the new element. The palette floats or docks at any side; press F1 on it to open this page.
"""),
(1760, "usage", "Usage", """
A typical session: open or start a job, check the sheet layout, add and edit the elements of the label, link a data source if needed, look at the preview pages and print.

Save the job to use it again.
"""),
(1780, "layout-definition", "Layout definition", """
The sheet layout dialog describes the sheet.

- Paper: its size (a standard size or your own) and orientation.
- Labels: the number of rows and columns, their width and height, and the shape (rectangle, rounded or ellipse).
- Margins and gaps: the distance from the paper edges and between the labels.
- Order: whether labels are filled by rows or by columns.

The preview shows the result at once. Choose a layout from the catalogue to fill in all values of a known label sheet.
"""),
(1800, "managing-groups", "Managing groups", """
A job can hold several label groups, each a label design printed a number of times. Groups follow one another on the sheet.

Add, copy, paste and delete groups from the Manage menu or the label's context menu.
"""),
(1820, "adding-a-new-group", "Adding a new group", """
Choose Add group in the Manage menu. The new group starts empty with a quantity of one label; its editor opens so that you can name it and set its quantity.
"""),
(1840, "linking-a-group-to-a-data-source", "Linking a group to a data source", """
A group linked to a data source prints one label per record. Texts and barcodes show the record's fields where you inserted them.

Open the data link wizard from the group's properties, choose the kind of source and follow its steps.
"""),
(1860, "loading-data-from-a-file", "Loading data from a file", """
Quillmark reads records from spreadsheets, from delimited text files (CSV and similar), from dBase files and from Access databases.

Choose the file in the wizard; for a spreadsheet or database also choose the sheet or table.
"""),
(1870, "loading-data-from-a-professional-database", "Loading data from a database server", """
Records can come from a database server such as MariaDB or MySQL, or through ODBC.

Enter the server's address and port, the database and your user name. Passwords are kept only while the program runs and are never written to the label file.
"""),
(1880, "loading-data-from-outlook", "Loading data from a contact list", """
Contact lists exported from an e-mail program as a CSV or vCard file can be read as a data source. Export the contacts first, then choose the file in the wizard.
"""),
(1900, "loading-data-from-outlook-expresswindows-mail", "Loading data from an address book", """
Address books saved as a file can be read as a data source. Export the address book from the program that keeps it, then choose the file in the wizard.
"""),
(1910, "loading-data-from-mailvane", "Loading data from a mailing list", """
Mailing lists saved as a file can be read as a data source. Save the list as a file, then choose it in the wizard.
"""),
(1920, "filtering-and-sorting", "Filtering and sorting", """
On the records page of a group you can keep only the records that meet up to two conditions, and sort them by one or more fields.

Ticks in the record list choose single records to print.
"""),
(1930, "updating-the-data-source", "Updating the data source", """
Records are read when you link the source. To read them again, choose Update data source in the group's menu.

A group can also be set to read its source again every time the job is opened or printed.
"""),
(1940, "removing-the-data-source", "Removing the data source", """
Choose Remove data source in the group's menu to unlink it. Fields in texts and barcodes then print empty until you link a source again.
"""),
(1960, "managing-barcodes", "Managing barcodes", """
A barcode element draws its content in one of the symbologies Quillmark knows. Select it to move or resize it; double-click it to edit its type and content.
"""),
(1980, "adding-a-barcode", "Adding a barcode", """
Choose the barcode tool on the tool palette and click or drag on the label. The barcode editor opens (unless the option to open the editor is off) so that you can choose the symbology and enter the content.
"""),
(2000, "barcode-settings", "Barcode settings", """
The barcode editor sets the symbology, the content, the size and the colours of a barcode.

The content can hold fixed text, data fields, counters and references. The editor checks the content against the symbology and shows the reason when it cannot be drawn.
"""),
(2005, "advanced-barcode-settings", "Advanced barcode settings", """
The advanced page of the barcode editor holds the options of the chosen symbology: check digits, the text under the bars, quiet zones, bearer bars and the options of two-dimensional codes.
"""),
(2020, "managing-text", "Managing text", """
A text element shows one or more lines of text in one font. It can hold fixed text, data fields, counters and references, which are filled in when the label is drawn.
"""),
(2040, "adding-text", "Adding text", """
Choose the text tool on the tool palette and click or drag on the label. Type the text in the editor that opens.
"""),
(2060, "text-settings", "Text settings", """
The text editor sets the content, the font, the alignment, the rotation, the colours and the frame of a text.

Insert data fields, counters and references with the buttons of the content page; the preview shows the text as it will print.
"""),
(2080, "managing-graphic-elements", "Managing graphic elements", """
A graphic element is a shape (rectangle, rounded rectangle, ellipse, line) or a picture. Select it to move or resize it; double-click it to edit it.
"""),
(2100, "adding-a-graphic-element", "Adding a graphic element", """
Choose the graphic tool on the tool palette and drag on the label. In the editor choose the shape, or load a picture from a file, the clip-art library or a scanner.
"""),
(2120, "graphic-element-settings", "Graphic element settings", """
The graphic editor sets the shape, the fill (a colour, a gradient, a hatch or a picture), the frame, the line style and the rotation of a graphic element.

A picture can also come from a data field, so that every label shows its own picture.
"""),
(2140, "managing-page-elements", "Managing page elements", """
Page elements print once per sheet, above or below the labels: a heading, a page number or a logo. Choose on which pages they print.
"""),
(2160, "adding-a-page-element", "Adding a page element", """
Choose the page element tool on the tool palette and drag anywhere on the sheet. The page element editor opens.
"""),
(2180, "page-element-settings", "Page element settings", """
The page element editor sets the text and its font, the picture, the colours, the frame and the pages on which the element prints, and whether it prints above or below the labels.
"""),
(2200, "common-elements", "Common element settings", """
Every element has a name, a position and size, a rotation and a visibility. The element's editor shows them on its position page.
"""),
(2220, "element-coordinates", "Element coordinates", """
Positions and sizes are measured from the top left corner of the label (of the paper for page elements), in centimetres or inches as set in the options.

Type exact values in the element's editor, or move the element with the arrow keys: 0.2 mm per stroke, 1 mm with Shift.
"""),
(2230, "manage-inch-fractions", "Inch fractions", """
When the unit is inches, the boxes for positions and sizes accept fractions such as 1 3/16. The fraction picker next to a box chooses sixteenths.
"""),
(2240, "rotating-elements", "Rotating elements", """
The rotation dialog turns the selected elements by an angle from 0 to 359.9 degrees, each around its own centre or all together around the centre of the selection.

Drag the slider or type the angle.
"""),
(2260, "automatic-element-positioning", "Automatic element positioning", """
With several elements selected, the commands of the context menu align them, give them the same size, centre them on the label or fit them to it.
"""),
(2280, "deleting-elements", "Deleting elements", """
Select the elements and press Delete, or choose Delete in their context menu. Unless you turned the question off in the options, you are asked first. Undo brings them back.
"""),
(2300, "defining-colors", "Defining colours", """
The colour dialog chooses a plain colour or a gradient of two colours, each with its opacity.

Pick a colour in the square, set the tint with the bar, or type the red, green and blue values. Right-click a colour button in any editor to copy, paste or reset its colour.
"""),
(2320, "copying-and-pasting-elements", "Copying and pasting elements", """
Cut, copy and paste elements with the Edit menu or Ctrl+X, Ctrl+C and Ctrl+V. Pasted elements go to the label you clicked last. Whole groups can be copied too.
"""),
(2340, "setting-visualization-priority", "Drawing order", """
Elements are drawn in order, so a later element covers an earlier one. Bring an element to the front or send it to the back with its context menu.
"""),
(2360, "exporting-a-label-image", "Exporting a label image", """
Export a label as a picture file with the Export command of the label's context menu. Choose the format, the resolution and the folder.
"""),
(2380, "setting-the-print-start-position", "The print start position", """
On a part-used sheet, set the first label to print: hold Ctrl+Shift+Alt and click the label, or set the start row and column on the Print page of the options. Skipped labels are shaded on the sheet.
"""),
(2400, "working-with-images", "Working with images", """
Pictures in BMP, GIF, JPEG, PNG, TIFF and icon files can be used in graphic and page elements. Scale, align and adjust the picture in the element's editor.
"""),
(2420, "automatic-layout-partitioning", "Dividing the sheet", """
The sheet layout divides the paper into equal labels from the number of rows and columns, the margins and the gaps. Change one value and the label size follows.
"""),
(2500, "link-data-source-wizard", "The data link wizard", """
The data link wizard links a label group to a data source, step by step: the kind of source, the file or server, the table or query, the filter and sort, and the check of the records.

Each step has its own help page; press F1 on it.
"""),
(2505, "selecting-the-data-source-type", "Choosing the kind of source", """
Choose whether the records come from a file, from a database server, from an address book or from the clipboard.
"""),
(2510, "selecting-the-file-type", "Choosing the file type", """
Choose the kind of file: spreadsheet, delimited text, dBase or Access.
"""),
(2515, "selecting-the-database-type", "Choosing the database type", """
Choose the kind of database server: MariaDB or MySQL, or an ODBC data source.
"""),
(2520, "selecting-the-address-book-type", "Choosing the address book", """
Choose the kind of address book or contact list to read.
"""),
(2525, "selecting-the-file-version", "Choosing the file version", """
Some file kinds exist in several versions. Choose the version the file was saved in; when unsure, try the newest.
"""),
(2530, "selecting-the-file", "Choosing the file", """
Click the button next to the box to choose the file, or type its full path.
"""),
(2535, "entering-header-row-settings", "The header row", """
Tick the box when the first row of the file holds the names of the columns. Otherwise the columns are named by number.
"""),
(2540, "entering-a-password", "Entering a password", """
Enter the password of a protected file or database. It is kept only while the program runs and never stored in the label file or the settings.
"""),
(2545, "entering-the-field-separator", "The field separator", """
Choose the character that separates the fields of a delimited text file: comma, semicolon, tab or another character.
"""),
(2550, "selecting-the-database-version", "Choosing the database version", """
Choose the version of the database server, if the wizard asks for it.
"""),
(2555, "entering-the-tcpip-port-number", "The port number", """
Enter the TCP/IP port of the database server. Leave the default when the server uses its usual port.
"""),
(2560, "entering-the-server-address", "The server address", """
Enter the name or IP address of the database server.
"""),
(2565, "entering-the-database-name", "The database name", """
Enter the name of the database on the server that holds the records.
"""),
(2570, "entering-access-credentials", "User name and password", """
Enter the user name and password that the server expects.
"""),
(2580, "selecting-the-data-load-mode", "How the records are loaded", """
Load a whole table or worksheet, or write a query that chooses the records.
"""),
(2582, "loading-data-from-a-table-or-worksheet", "Loading a table or worksheet", """
Choose the table or worksheet from the list; all its rows become records.
"""),
(2584, "loading-data-through-a-sql-query", "Loading through a query", """
Type a query in the database's query language. The wizard runs it when you go to the next step and shows any error.
"""),
(2586, "sorting-the-data", "Sorting the data", """
Choose the fields to sort by, each ascending or descending.
"""),
(2588, "filtering-data", "Filtering the data", """
Set up to two conditions on fields, joined by and or or. Only the records that meet them are printed.
"""),
(2590, "verifying-the-data", "Checking the data", """
The list shows the records as they were read. Untick the records you do not want to print.
"""),
(2592, "what-to-do-after-the-data-is-loaded", "After the data is loaded", """
Insert the fields into texts and barcodes with the field buttons of their editors. The preview shows the first records on the sheet.
"""),
(2594, "quantity", "Quantity", """
Print each record once, or a fixed number of times, or as many times as a field of the record says.
"""),
(2600, "user-interface", "Options: Interface", """
The Interface page of the options sets the language of the program, the size of the main toolbar's icons, the place of the tool palette and the size of its icons.

A new language shows at once in the main window and in the dialog.
"""),
(2700, "the-menu-bar", "The menu bar", """
The menu bar holds the File, Edit, Project, Selection, Zoom and Help menus. Many commands also have keys, shown next to them.
"""),
(2720, "file", "The File menu", """
The File menu opens, saves and prints jobs, exports labels and pages, and lists the files opened last. Exit closes the program.
"""),
(2740, "edit", "The Edit menu", """
The Edit menu undoes and redoes changes, cuts, copies, pastes and deletes elements, and opens the editor of the selected element.
"""),
(2760, "project", "The Project menu", """
The Project menu manages the job: the sheet layout, the label groups, their data sources and the options.
"""),
(2780, "selection-menu", "The Selection menu", """
The Selection menu selects all elements, one kind of element or none, and chooses which kinds are shown.
"""),
(2800, "zoom-menu", "The Zoom menu", """
The Zoom menu chooses a zoom level, or fits the page or its width to the window.
"""),
(2820, "help-menu", "The Help menu", """
The Help menu opens these help pages, checks for updates and shows the program's version.
"""),
(2900, "simultaneous-edits", "Editing several elements", """
With several elements selected, change their font, colours, position or size in one step from the context menu. One undo step takes the whole change back.
"""),
(3000, "barcode-symbologies", "Barcode symbologies", """
Quillmark draws linear barcodes (EAN, UPC, Code 128, GS1-128, ITF-14, Code 39, Code 93, Code 11, Codabar, 2 of 5, POSTNET, PLANET) and two-dimensional codes (QR Code, Data Matrix, PDF417).

Each symbology has its own page with the characters it accepts.
"""),
(3100, "ean13", "EAN-13", """
EAN-13 encodes 12 digits and a check digit, the code found on retail products worldwide. Enter 12 digits; the check digit is added. An add-on of 2 or 5 digits is possible.
"""),
(3120, "ean8", "EAN-8", """
EAN-8 encodes 7 digits and a check digit, for small packages. Enter 7 digits; the check digit is added.
"""),
(3140, "ean128", "EAN-128", """
EAN-128 is Code 128 with GS1 application identifiers, used on logistic labels. Write each identifier in brackets before its data, for example (01) followed by 14 digits.
"""),
(3160, "itf14", "ITF-14", """
ITF-14 encodes 13 digits and a check digit in interleaved 2 of 5, used on shipping cartons. A bearer frame around the bars is usual.
"""),
(3180, "upca-upce", "UPC-A and UPC-E", """
UPC-A encodes 11 digits and a check digit, used on products in North America. UPC-E is its short form for numbers with many zeros.
"""),
(3200, "code-11", "Code 11", """
Code 11 encodes digits and the dash, mostly on telecommunication equipment. One or two check digits can be added.
"""),
(3220, "code-39", "Code 39", """
Code 39 encodes upper-case letters, digits and a few signs. Its full ASCII form encodes every ASCII character with pairs of symbols.
"""),
(3240, "code-93", "Code 93", """
Code 93 encodes the same characters as Code 39 in less space, with two check characters. A full ASCII form exists too.
"""),
(3260, "interleaved-2-of-5", "Interleaved 2 of 5", """
Interleaved 2 of 5 encodes an even number of digits in pairs. A leading zero is added to an odd number of digits.
"""),
(3280, "industrial-2-of-5", "Industrial 2 of 5", """
Industrial 2 of 5 encodes digits only, each in the bars alone. It is wide but simple to read.
"""),
(3300, "codabar", "Codabar", """
Codabar encodes digits and the signs - $ : / . +, between start and stop characters A, B, C or D. It is used in libraries and blood banks.
"""),
(3320, "postnet", "POSTNET", """
POSTNET encodes postal codes in tall and short bars for mail sorting. Enter 5, 9 or 11 digits.
"""),
(3340, "planet", "PLANET", """
PLANET encodes 11 or 13 digits in tall and short bars for tracking mail.
"""),
(3360, "data-matrix", "Data Matrix", """
Data Matrix is a square two-dimensional code that holds up to about 2000 characters in a small area. The size grows with the content.
"""),
(3380, "qr-code", "QR Code", """
QR Code is a two-dimensional code that holds text, numbers and web addresses and is read by phone cameras. Choose the error correction level: a higher level survives more damage but needs more space. Micro QR is its small form.
"""),
(3390, "code-128", "Code 128", """
Code 128 encodes all ASCII characters compactly, switching between its three code sets as needed. A check character is always added.
"""),
(3400, "gs1128", "GS1-128", """
GS1-128 is Code 128 with GS1 application identifiers. Write each identifier in brackets before its data; the lengths of fixed-length identifiers are checked.
"""),
(3410, "pdf417", "PDF417", """
PDF417 is a stacked two-dimensional code of rows of codewords, used on identity cards and transport documents. Choose the number of columns and the error correction level.
"""),
(4000, "text-concatenation", "Joining texts and fields", """
A text or barcode can join fixed text, several data fields, counters and references in one content. Each part keeps its own format.
"""),
(4020, "manage-fields", "Data fields", """
A data field shows the value of a field of the current record. Its format turns numbers and dates into the text you want, for example two decimals or a day and month.
"""),
(4040, "manage-counters", "Counters", """
A counter counts from a start value by a step, with a number of digits. It can repeat each value, restart for each group, and continue after printing from where it stopped.
"""),
(4060, "manage-references", "References", """
A reference shows a value of the job: the date and time, the page number, the label's row and column, the group's name or the record number.
"""),
(4080, "display-a-text-preview", "The text preview", """
The preview in the text and barcode editors shows the content as it will print, with fields filled from the current record.
"""),
(4100, "export", "Export", """
Export writes barcodes, labels or whole pages as picture files (BMP, JPEG, GIF, TIFF, PNG) or as one PDF document.

A data-bound export writes one picture per record.
"""),
(4120, "exporting-labels", "Exporting labels", """
Choose the label group, the format, the resolution and the target folder. With a data source, one picture is written for each record.
"""),
(4140, "exporting-barcodes", "Exporting barcodes", """
Select a barcode and choose the export of barcodes: the symbol is written as a picture at the resolution you choose.
"""),
(4160, "exporting-pages", "Exporting pages", """
Choose the pages to export and the format. As a PDF document all pages go into one file; as pictures each page is one file.
"""),
(4180, "using-cliparts", "Using clip art", """
The clip-art library offers symbols in six categories: arrows, signs, frames, office, food and transport. Choose a category, click a symbol and confirm to place it in the graphic element.
"""),
(4200, "the-welcome-screen", "The welcome screen", """
The welcome screen offers the first steps: a new job, one of the files opened last, the sample files or the layout catalogue. Turn it off with its check box.
"""),
(4220, "the-sample-files", "The sample files", """
The sample files show what Quillmark can do: address labels, product labels with barcodes and labels linked to a data source. Open one and change it to suit your needs.
"""),
]
