<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="100002">
        <source>Label design and printing</source>
        <translation>Label design and printing</translation>
    </message>
    <message id="100003">
        <source>Texts, barcodes, pictures and data from any source</source>
        <translation>Texts, barcodes, pictures and data from any source</translation>
    </message>
    <message id="100004">
        <source>for labels, cards and envelopes</source>
        <translation>for labels, cards and envelopes</translation>
    </message>
    <message id="100020">
        <source>Show this window at start</source>
        <translation>Show this window at start</translation>
    </message>
    <message id="102001">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="102002">
        <source>Warnings, merging and the unit of measure</source>
        <translation>Warnings, merging and the unit of measure</translation>
    </message>
    <message id="102003">
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message id="102004">
        <source>Colours and spacing of the sheet</source>
        <translation>Colours and spacing of the sheet</translation>
    </message>
    <message id="102005">
        <source>Rulers</source>
        <translation>Rulers</translation>
    </message>
    <message id="102006">
        <source>Ruler colours, font and view</source>
        <translation>Ruler colours, font and view</translation>
    </message>
    <message id="102007">
        <source>Margins</source>
        <translation>Margins</translation>
    </message>
    <message id="102008">
        <source>Margin colour and display</source>
        <translation>Margin colour and display</translation>
    </message>
    <message id="102009">
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message id="102010">
        <source>Selection frame and fill</source>
        <translation>Selection frame and fill</translation>
    </message>
    <message id="102011">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="102012">
        <source>Printer and print options</source>
        <translation>Printer and print options</translation>
    </message>
    <message id="102013">
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message id="102014">
        <source>Language, toolbar and tool box</source>
        <translation>Language, toolbar and tool box</translation>
    </message>
    <message id="102017">
        <source>Changes on this page apply to new jobs and to the current job.</source>
        <translation>Changes on this page apply to new jobs and to the current job.</translation>
    </message>
    <message id="102018">
        <source>Some changes take effect when the program starts again.</source>
        <translation>Some changes take effect when the program starts again.</translation>
    </message>
    <message id="102019">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="102020">
        <source>&amp;Default</source>
        <translation>&amp;Default</translation>
    </message>
    <message id="102021">
        <source>Restore the default settings of this page</source>
        <translation>Restore the default settings of this page</translation>
    </message>
    <message id="102025">
        <source>Small icons</source>
        <translation>Small icons</translation>
    </message>
    <message id="102026">
        <source>Medium icons</source>
        <translation>Medium icons</translation>
    </message>
    <message id="102027">
        <source>Large icons</source>
        <translation>Large icons</translation>
    </message>
    <message id="102028">
        <source>Extra large icons</source>
        <translation>Extra large icons</translation>
    </message>
    <message id="102029">
        <source>Largest icons</source>
        <translation>Largest icons</translation>
    </message>
    <message id="102030">
        <source>Automatic icon size</source>
        <translation>Automatic icon size</translation>
    </message>
    <message id="102031">
        <source>Main toolbar</source>
        <translation>Main toolbar</translation>
    </message>
    <message id="102033">
        <source>Floating</source>
        <translation>Floating</translation>
    </message>
    <message id="102034">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="102035">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="102036">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="102037">
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message id="102039">
        <source>Tool box</source>
        <translation>Tool box</translation>
    </message>
    <message id="102040">
        <source>Tool box icons</source>
        <translation>Tool box icons</translation>
    </message>
    <message id="102042">
        <source>Interface language</source>
        <translation>Interface language</translation>
    </message>
    <message id="102043">
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message id="102044">
        <source>Page edge colour</source>
        <translation>Page edge colour</translation>
    </message>
    <message id="102045">
        <source>Background colour</source>
        <translation>Background colour</translation>
    </message>
    <message id="102046">
        <source>Empty label colour</source>
        <translation>Empty label colour</translation>
    </message>
    <message id="102047">
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message id="102048">
        <source>Shadow size</source>
        <translation>Shadow size</translation>
    </message>
    <message id="102049">
        <source>Space around the sheet</source>
        <translation>Space around the sheet</translation>
    </message>
    <message id="102050">
        <source>Horizontal ruler background</source>
        <translation>Horizontal ruler background</translation>
    </message>
    <message id="102051">
        <source>Horizontal ruler marks</source>
        <translation>Horizontal ruler marks</translation>
    </message>
    <message id="102052">
        <source>Vertical ruler background</source>
        <translation>Vertical ruler background</translation>
    </message>
    <message id="102053">
        <source>Vertical ruler marks</source>
        <translation>Vertical ruler marks</translation>
    </message>
    <message id="102054">
        <source>Font</source>
        <translation>Font</translation>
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
        <translation>Rulers shown</translation>
    </message>
    <message id="102059">
        <source>Track the mouse on the rulers</source>
        <translation>Track the mouse on the rulers</translation>
    </message>
    <message id="102060">
        <source>Margin colour</source>
        <translation>Margin colour</translation>
    </message>
    <message id="102061">
        <source>Margins shown as</source>
        <translation>Margins shown as</translation>
    </message>
    <message id="102062">
        <source>Solid line</source>
        <translation>Solid line</translation>
    </message>
    <message id="102063">
        <source>Dashed line</source>
        <translation>Dashed line</translation>
    </message>
    <message id="102064">
        <source>Dotted line</source>
        <translation>Dotted line</translation>
    </message>
    <message id="102065">
        <source>Dash-dot line</source>
        <translation>Dash-dot line</translation>
    </message>
    <message id="102066">
        <source>Dash-dot-dot line</source>
        <translation>Dash-dot-dot line</translation>
    </message>
    <message id="102067">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="102069">
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message id="102070">
        <source>Border colour</source>
        <translation>Border colour</translation>
    </message>
    <message id="102071">
        <source>Selection fill opacity</source>
        <translation>Selection fill opacity</translation>
    </message>
    <message id="102072">
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message id="102075">
        <source>Move element contents while dragging</source>
        <translation>Move element contents while dragging</translation>
    </message>
    <message id="102076">
        <source>Use the last printer at start</source>
        <translation>Use the last printer at start</translation>
    </message>
    <message id="102077">
        <source>Update the sheet layout when it changes</source>
        <translation>Update the sheet layout when it changes</translation>
    </message>
    <message id="102078">
        <source>Start row</source>
        <translation>Start row</translation>
    </message>
    <message id="102079">
        <source>Start column</source>
        <translation>Start column</translation>
    </message>
    <message id="102080">
        <source>Reset the start position after printing</source>
        <translation>Reset the start position after printing</translation>
    </message>
    <message id="102081">
        <source>Maximum pages per print job</source>
        <translation>Maximum pages per print job</translation>
    </message>
    <message id="102082">
        <source>Lines across the page</source>
        <translation>Lines across the page</translation>
    </message>
    <message id="102083">
        <source>Marks across the margins</source>
        <translation>Marks across the margins</translation>
    </message>
    <message id="102084">
        <source>Short marks</source>
        <translation>Short marks</translation>
    </message>
    <message id="102085">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="102086">
        <source>Crop marks</source>
        <translation>Crop marks</translation>
    </message>
    <message id="102088">
        <source>Ask before deleting</source>
        <translation>Ask before deleting</translation>
    </message>
    <message id="102090">
        <source>Show tooltips</source>
        <translation>Show tooltips</translation>
    </message>
    <message id="102091">
        <source>Never merge</source>
        <translation>Never merge</translation>
    </message>
    <message id="102092">
        <source>Always merge</source>
        <translation>Always merge</translation>
    </message>
    <message id="102093">
        <source>Ask before merging</source>
        <translation>Ask before merging</translation>
    </message>
    <message id="102094">
        <source>When opening a label file</source>
        <translation>When opening a label file</translation>
    </message>
    <message id="102100">
        <source>Open the editor for a new element</source>
        <translation>Open the editor for a new element</translation>
    </message>
    <message id="103001">
        <source> Help </source>
        <translation> Help </translation>
    </message>
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103003">
        <source>&amp;Apply</source>
        <translation>&amp;Apply</translation>
    </message>
    <message id="103005">
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message id="103006">
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message id="103007">
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message id="103008">
        <source>Strikeout</source>
        <translation>Strikeout</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="104001">
        <source>Barcodes</source>
        <translation>Barcodes</translation>
    </message>
    <message id="104002">
        <source>Texts</source>
        <translation>Texts</translation>
    </message>
    <message id="104003">
        <source>Graphics</source>
        <translation>Graphics</translation>
    </message>
    <message id="104004">
        <source>Page boxes</source>
        <translation>Page boxes</translation>
    </message>
    <message id="104007">
        <source>&amp;Texts</source>
        <translation>&amp;Texts</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message id="104009">
        <source>Graphic</source>
        <translation>Graphic</translation>
    </message>
    <message id="104023">
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message id="104024">
        <source>Print on </source>
        <translation>Print on </translation>
    </message>
    <message id="104025">
        <source>Print setup</source>
        <translation>Print setup</translation>
    </message>
    <message id="104026">
        <source>Properties </source>
        <translation>Properties </translation>
    </message>
    <message id="104027">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="104028">
        <source>Sheet &amp;layout...</source>
        <translation>Sheet &amp;layout...</translation>
    </message>
    <message id="104029">
        <source>&amp;Add label</source>
        <translation>&amp;Add label</translation>
    </message>
    <message id="104030">
        <source>Add page bo&amp;x</source>
        <translation>Add page bo&amp;x</translation>
    </message>
    <message id="104031">
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message id="104032">
        <source>Save &amp;as...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message id="104034">
        <source>&amp;Help topics</source>
        <translation>&amp;Help topics</translation>
    </message>
    <message id="104038">
        <source>&amp;Check for updates...</source>
        <translation>&amp;Check for updates...</translation>
    </message>
    <message id="104039">
        <source>C&amp;ontact support</source>
        <translation>C&amp;ontact support</translation>
    </message>
    <message id="104040">
        <source>&amp;Web site</source>
        <translation>&amp;Web site</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;About </translation>
    </message>
    <message id="104042">
        <source>&amp;Barcodes</source>
        <translation>&amp;Barcodes</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Page box</translation>
    </message>
    <message id="104045">
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message id="104046">
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message id="104047">
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message id="104048">
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message id="104049">
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message id="104050">
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message id="104051">
        <source>&amp;Font...</source>
        <translation>&amp;Font...</translation>
    </message>
    <message id="104052">
        <source>Fore&amp;ground colour...</source>
        <translation>Fore&amp;ground colour...</translation>
    </message>
    <message id="104053">
        <source>&amp;Background colour...</source>
        <translation>&amp;Background colour...</translation>
    </message>
    <message id="104054">
        <source>Bring to fro&amp;nt</source>
        <translation>Bring to fro&amp;nt</translation>
    </message>
    <message id="104055">
        <source>Send to bac&amp;k</source>
        <translation>Send to bac&amp;k</translation>
    </message>
    <message id="104056">
        <source>Label pr&amp;operties...</source>
        <translation>Label pr&amp;operties...</translation>
    </message>
    <message id="104057">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Data wizard...</translation>
    </message>
    <message id="104058">
        <source>&amp;Refresh data</source>
        <translation>&amp;Refresh data</translation>
    </message>
    <message id="104059">
        <source>&amp;New label</source>
        <translation>&amp;New label</translation>
    </message>
    <message id="104060">
        <source>De&amp;lete label</source>
        <translation>De&amp;lete label</translation>
    </message>
    <message id="104061">
        <source>&amp;Copy label as picture</source>
        <translation>&amp;Copy label as picture</translation>
    </message>
    <message id="104062">
        <source>Add &amp;barcode</source>
        <translation>Add &amp;barcode</translation>
    </message>
    <message id="104063">
        <source>Add &amp;text</source>
        <translation>Add &amp;text</translation>
    </message>
    <message id="104064">
        <source>Add gr&amp;aphic</source>
        <translation>Add gr&amp;aphic</translation>
    </message>
    <message id="104065">
        <source>&amp;Label</source>
        <translation>&amp;Label</translation>
    </message>
    <message id="104066">
        <source>&amp;Whole page</source>
        <translation>&amp;Whole page</translation>
    </message>
    <message id="104067">
        <source>Page w&amp;idth</source>
        <translation>Page w&amp;idth</translation>
    </message>
    <message id="104068">
        <source>&amp;Tick all</source>
        <translation>&amp;Tick all</translation>
    </message>
    <message id="104069">
        <source>&amp;Untick all</source>
        <translation>&amp;Untick all</translation>
    </message>
    <message id="104070">
        <source>&amp;Invert the ticks</source>
        <translation>&amp;Invert the ticks</translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message id="104072">
        <source>Do you want to clear the list of recent files?</source>
        <translation>Do you want to clear the list of recent files?</translation>
    </message>
    <message id="104073">
        <source>&amp;Align</source>
        <translation>&amp;Align</translation>
    </message>
    <message id="104074">
        <source>Align</source>
        <translation>Align</translation>
    </message>
    <message id="104075">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="104076">
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message id="104077">
        <source>Horizontally</source>
        <translation>Horizontally</translation>
    </message>
    <message id="104078">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="104079">
        <source>Bottom</source>
        <translation>Bottom</translation>
    </message>
    <message id="104080">
        <source>Vertically</source>
        <translation>Vertically</translation>
    </message>
    <message id="104081">
        <source>Same si&amp;ze</source>
        <translation>Same si&amp;ze</translation>
    </message>
    <message id="104082">
        <source>Same size</source>
        <translation>Same size</translation>
    </message>
    <message id="104083">
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message id="104084">
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message id="104085">
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message id="104087">
        <source>Rotate and centre</source>
        <translation>Rotate and centre</translation>
    </message>
    <message id="104088">
        <source>F&amp;it</source>
        <translation>F&amp;it</translation>
    </message>
    <message id="104089">
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message id="104090">
        <source>To the left edge</source>
        <translation>To the left edge</translation>
    </message>
    <message id="104091">
        <source>To the right edge</source>
        <translation>To the right edge</translation>
    </message>
    <message id="104092">
        <source>To the top edge</source>
        <translation>To the top edge</translation>
    </message>
    <message id="104093">
        <source>To the bottom edge</source>
        <translation>To the bottom edge</translation>
    </message>
    <message id="104094">
        <source>Floating</source>
        <translation>Floating</translation>
    </message>
    <message id="104095">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="104096">
        <source>&amp;Default</source>
        <translation>&amp;Default</translation>
    </message>
    <message id="104097">
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message id="104098">
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message id="104099">
        <source>&amp;Labels</source>
        <translation>&amp;Labels</translation>
    </message>
    <message id="104100">
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message id="104101">
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message id="104102">
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="104103">
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message id="104104">
        <source>Save &amp;as...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message id="104105">
        <source>Op&amp;tions...</source>
        <translation>Op&amp;tions...</translation>
    </message>
    <message id="104106">
        <source>&amp;Sheet layout...</source>
        <translation>&amp;Sheet layout...</translation>
    </message>
    <message id="104107">
        <source>&amp;Data wizard...</source>
        <translation>&amp;Data wizard...</translation>
    </message>
    <message id="104108">
        <source>Copy label as &amp;picture</source>
        <translation>Copy label as &amp;picture</translation>
    </message>
    <message id="104109">
        <source>Add &amp;barcode</source>
        <translation>Add &amp;barcode</translation>
    </message>
    <message id="104110">
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message id="104111">
        <source>R&amp;edo</source>
        <translation>R&amp;edo</translation>
    </message>
    <message id="104112">
        <source>Pr&amp;operties...</source>
        <translation>Pr&amp;operties...</translation>
    </message>
    <message id="104113">
        <source>&amp;Clear recent files</source>
        <translation>&amp;Clear recent files</translation>
    </message>
    <message id="105001">
        <source>Select label</source>
        <translation>Select label</translation>
    </message>
    <message id="105002">
        <source>Select element</source>
        <translation>Select element</translation>
    </message>
    <message id="107001">
        <source>Printing...</source>
        <translation>Printing...</translation>
    </message>
    <message id="107002">
        <source>Zoom to fit</source>
        <translation>Zoom to fit</translation>
    </message>
    <message id="107004">
        <source>Typed with the code</source>
        <translation>Typed with the code</translation>
    </message>
    <message id="107005">
        <source>Added automatically</source>
        <translation>Added automatically</translation>
    </message>
    <message id="107006">
        <source>The ITF-14 code needs 13 digits: the check digit is added automatically.</source>
        <translation>The ITF-14 code needs 13 digits: the check digit is added automatically.</translation>
    </message>
    <message id="108002">
        <source>Please enter a user name.</source>
        <translation>Please enter a user name.</translation>
    </message>
    <message id="108003">
        <source>Please enter a domain or computer name.</source>
        <translation>Please enter a domain or computer name.</translation>
    </message>
    <message id="108004">
        <source>Administrator credentials</source>
        <translation>Administrator credentials</translation>
    </message>
    <message id="108005">
        <source>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</source>
        <translation>This action needs administrator rights. Enter the name and password of an account with administrator rights on this computer.</translation>
    </message>
    <message id="108006">
        <source>&amp;Domain or computer:</source>
        <translation>&amp;Domain or computer:</translation>
    </message>
    <message id="108007">
        <source>&amp;User name:</source>
        <translation>&amp;User name:</translation>
    </message>
    <message id="108008">
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message id="109002">
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message id="109005">
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message id="109008">
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
    <message id="109009">
        <source>Symbol size</source>
        <translation>Symbol size</translation>
    </message>
    <message id="109010">
        <source>Digit grouping</source>
        <translation>Digit grouping</translation>
    </message>
    <message id="109011">
        <source>UPC-E (short form)</source>
        <translation>UPC-E (short form)</translation>
    </message>
    <message id="109012">
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message id="109013">
        <source>Distance from the top edge</source>
        <translation>Distance from the top edge</translation>
    </message>
    <message id="109014">
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message id="109015">
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message id="109016">
        <source>Can be selected with the mouse</source>
        <translation>Can be selected with the mouse</translation>
    </message>
    <message id="109017">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="109018">
        <source>The name shown in lists and menus</source>
        <translation>The name shown in lists and menus</translation>
    </message>
    <message id="109022">
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
    <message id="109023">
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="109024">
        <source>Width of the element</source>
        <translation>Width of the element</translation>
    </message>
    <message id="109025">
        <source>Height of the element</source>
        <translation>Height of the element</translation>
    </message>
    <message id="109027">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="109028">
        <source>Rotation in degrees, clockwise</source>
        <translation>Rotation in degrees, clockwise</translation>
    </message>
    <message id="109029">
        <source>Bearer bars</source>
        <translation>Bearer bars</translation>
    </message>
    <message id="110006">
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
    <message id="110007">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="110009">
        <source>Insert a data field</source>
        <translation>Insert a data field</translation>
    </message>
    <message id="110010">
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message id="110011">
        <source>Distance from the left edge</source>
        <translation>Distance from the left edge</translation>
    </message>
    <message id="110012">
        <source>Print the short UPC-E form</source>
        <translation>Print the short UPC-E form</translation>
    </message>
    <message id="110013">
        <source>Check digit</source>
        <translation>Check digit</translation>
    </message>
    <message id="110016">
        <source>Bars around the symbol that protect it from misreading</source>
        <translation>Bars around the symbol that protect it from misreading</translation>
    </message>
    <message id="110020">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="110021">
        <source>&amp;Gradient &gt;&gt;</source>
        <translation>&amp;Gradient &gt;&gt;</translation>
    </message>
    <message id="110022">
        <source>&lt;&lt; &amp;Plain colour</source>
        <translation>&lt;&lt; &amp;Plain colour</translation>
    </message>
    <message id="110023">
        <source>First colour</source>
        <translation>First colour</translation>
    </message>
    <message id="110024">
        <source>Second colour</source>
        <translation>Second colour</translation>
    </message>
    <message id="110025">
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message id="110026">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="110027">
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message id="110028">
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message id="110029">
        <source>Red part of the colour (0 to 255)</source>
        <translation>Red part of the colour (0 to 255)</translation>
    </message>
    <message id="110030">
        <source>Green part of the colour (0 to 255)</source>
        <translation>Green part of the colour (0 to 255)</translation>
    </message>
    <message id="110031">
        <source>Blue part of the colour (0 to 255)</source>
        <translation>Blue part of the colour (0 to 255)</translation>
    </message>
    <message id="110032">
        <source>Opacity (0 transparent to 255 opaque)</source>
        <translation>Opacity (0 transparent to 255 opaque)</translation>
    </message>
    <message id="110033">
        <source>Copy the first colour to the second</source>
        <translation>Copy the first colour to the second</translation>
    </message>
    <message id="110034">
        <source>Copy the second colour to the first</source>
        <translation>Copy the second colour to the first</translation>
    </message>
    <message id="110035">
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message id="110036">
        <source>Crop mark colour</source>
        <translation>Crop mark colour</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
    <message id="110038">
        <source>Choose the first colour</source>
        <translation>Choose the first colour</translation>
    </message>
    <message id="110039">
        <source>Choose the second colour</source>
        <translation>Choose the second colour</translation>
    </message>
    <message id="110040">
        <source>Brightness of the first colour</source>
        <translation>Brightness of the first colour</translation>
    </message>
    <message id="110041">
        <source>Brightness of the second colour</source>
        <translation>Brightness of the second colour</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110043">
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message id="110044">
        <source>Opacity of the first colour</source>
        <translation>Opacity of the first colour</translation>
    </message>
    <message id="110045">
        <source>Opacity of the second colour</source>
        <translation>Opacity of the second colour</translation>
    </message>
    <message id="110046">
        <source>Direction of the gradient</source>
        <translation>Direction of the gradient</translation>
    </message>
    <message id="110049">
        <source>Please enter the content of the barcode.</source>
        <translation>Please enter the content of the barcode.</translation>
    </message>
    <message id="110050">
        <source>The add-on code must have 2 or 5 digits.</source>
        <translation>The add-on code must have 2 or 5 digits.</translation>
    </message>
    <message id="110051">
        <source>An EAN-13 code needs at least 12 digits.</source>
        <translation>An EAN-13 code needs at least 12 digits.</translation>
    </message>
    <message id="110052">
        <source>An EAN-8 code needs at least 7 digits.</source>
        <translation>An EAN-8 code needs at least 7 digits.</translation>
    </message>
    <message id="110053">
        <source>The ITF-14 code is too short.</source>
        <translation>The ITF-14 code is too short.</translation>
    </message>
    <message id="110054">
        <source>A UPC code needs at least 11 digits.</source>
        <translation>A UPC code needs at least 11 digits.</translation>
    </message>
    <message id="110055">
        <source>The code is too long: at most 255 characters.</source>
        <translation>The code is too long: at most 255 characters.</translation>
    </message>
    <message id="110056">
        <source>Only digits are allowed in </source>
        <translation>Only digits are allowed in </translation>
    </message>
    <message id="110057">
        <source>Codabar codes hold only digits and the characters - $ : / . +</source>
        <translation>Codabar codes hold only digits and the characters - $ : / . +</translation>
    </message>
    <message id="110058">
        <source>A Codabar code must begin and end with A, B, C or D.</source>
        <translation>A Codabar code must begin and end with A, B, C or D.</translation>
    </message>
    <message id="110059">
        <source>Please enter the text to encode.</source>
        <translation>Please enter the text to encode.</translation>
    </message>
    <message id="110062">
        <source>Invalid barcode content</source>
        <translation>Invalid barcode content</translation>
    </message>
    <message id="110063">
        <source>Reading the data source...</source>
        <translation>Reading the data source...</translation>
    </message>
    <message id="110065">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="110066">
        <source>Add a barcode</source>
        <translation>Add a barcode</translation>
    </message>
    <message id="110067">
        <source>Add a text</source>
        <translation>Add a text</translation>
    </message>
    <message id="110068">
        <source>Add a graphic</source>
        <translation>Add a graphic</translation>
    </message>
    <message id="110069">
        <source>Add a page box</source>
        <translation>Add a page box</translation>
    </message>
    <message id="110070">
        <source>Set the first label to print</source>
        <translation>Set the first label to print</translation>
    </message>
    <message id="110071">
        <source>Sheet layout</source>
        <translation>Sheet layout</translation>
    </message>
    <message id="110072">
        <source>Label properties</source>
        <translation>Label properties</translation>
    </message>
    <message id="110073">
        <source>Element properties</source>
        <translation>Element properties</translation>
    </message>
    <message id="110074">
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message id="110075">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="110076">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="110077">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="110078">
        <source>Bring to front</source>
        <translation>Bring to front</translation>
    </message>
    <message id="110079">
        <source>Send to back</source>
        <translation>Send to back</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110083">
        <source>The data of this label will be read again from its source. Do you want to go on?</source>
        <translation>The data of this label will be read again from its source. Do you want to go on?</translation>
    </message>
    <message id="110084">
        <source>Choose the data file</source>
        <translation>Choose the data file</translation>
    </message>
    <message id="110085">
        <source>Choose a picture</source>
        <translation>Choose a picture</translation>
    </message>
    <message id="110086">
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message id="110087">
        <source>Labels and layout</source>
        <translation>Labels and layout</translation>
    </message>
    <message id="110088">
        <source>Sheet layout</source>
        <translation>Sheet layout</translation>
    </message>
    <message id="110089">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="110090">
        <source>Open with </source>
        <translation>Open with </translation>
    </message>
    <message id="110091">
        <source>Print with </source>
        <translation>Print with </translation>
    </message>
    <message id="110095">
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message id="110096">
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message id="110097">
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message id="110099">
        <source>Help topics</source>
        <translation>Help topics</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Getting started</translation>
    </message>
    <message id="110113">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="110115">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="110118">
        <source>Sheet layout</source>
        <translation>Sheet layout</translation>
    </message>
    <message id="110119">
        <source>Add element</source>
        <translation>Add element</translation>
    </message>
    <message id="110120">
        <source>Element properties</source>
        <translation>Element properties</translation>
    </message>
    <message id="110121">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="110126">
        <source>Zoom </source>
        <translation>Zoom </translation>
    </message>
    <message id="110127">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="110131">
        <source>Sheet layout</source>
        <translation>Sheet layout</translation>
    </message>
    <message id="110157">
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Start the data wizard</translation>
    </message>
    <message id="110201">
        <source>The contacts could not be read.</source>
        <translation>The contacts could not be read.</translation>
    </message>
    <message id="110202">
        <source>The address book component could not be started.</source>
        <translation>The address book component could not be started.</translation>
    </message>
    <message id="110203">
        <source>The address database could not be found.</source>
        <translation>The address database could not be found.</translation>
    </message>
    <message id="110204">
        <source>An unknown error occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
    <message id="110205">
        <source>Unable to connect to the data source.</source>
        <translation>Unable to connect to the data source.</translation>
    </message>
    <message id="110206">
        <source>The query returned no records.</source>
        <translation>The query returned no records.</translation>
    </message>
    <message id="110207">
        <source>The address database could not be read.</source>
        <translation>The address database could not be read.</translation>
    </message>
    <message id="110208">
        <source>The query could not be run.</source>
        <translation>The query could not be run.</translation>
    </message>
    <message id="110209">
        <source>The table could not be opened.</source>
        <translation>The table could not be opened.</translation>
    </message>
    <message id="110210">
        <source>The data source could not be opened.</source>
        <translation>The data source could not be opened.</translation>
    </message>
    <message id="110211">
        <source>The error message was:</source>
        <translation>The error message was:</translation>
    </message>
    <message id="110212">
        <source>Cannot create or open the settings key </source>
        <translation>Cannot create or open the settings key </translation>
    </message>
    <message id="110213">
        <source>Cannot delete </source>
        <translation>Cannot delete </translation>
    </message>
    <message id="110214">
        <source>key </source>
        <translation>key </translation>
    </message>
    <message id="110215">
        <source>Cannot open </source>
        <translation>Cannot open </translation>
    </message>
    <message id="110216">
        <source>to delete a value.</source>
        <translation>to delete a value.</translation>
    </message>
    <message id="110217">
        <source>value </source>
        <translation>value </translation>
    </message>
    <message id="110218">
        <source>Cannot write to </source>
        <translation>Cannot write to </translation>
    </message>
    <message id="110219">
        <source>The value was: </source>
        <translation>The value was: </translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>The file type items must come in threes: verb, text and command line.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>The file type class does not exist.</translation>
    </message>
    <message id="110222">
        <source>Identifier</source>
        <translation>Identifier</translation>
    </message>
    <message id="110223">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="110224">
        <source>First name</source>
        <translation>First name</translation>
    </message>
    <message id="110225">
        <source>Last name</source>
        <translation>Last name</translation>
    </message>
    <message id="110226">
        <source>Middle name</source>
        <translation>Middle name</translation>
    </message>
    <message id="110227">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="110228">
        <source>Full name</source>
        <translation>Full name</translation>
    </message>
    <message id="110229">
        <source>Nickname</source>
        <translation>Nickname</translation>
    </message>
    <message id="110230">
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message id="110231">
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message id="110232">
        <source>Department</source>
        <translation>Department</translation>
    </message>
    <message id="110233">
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message id="110234">
        <source>Street</source>
        <translation>Street</translation>
    </message>
    <message id="110235">
        <source>City</source>
        <translation>City</translation>
    </message>
    <message id="110236">
        <source>State or province</source>
        <translation>State or province</translation>
    </message>
    <message id="110237">
        <source>Postal code</source>
        <translation>Postal code</translation>
    </message>
    <message id="110238">
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message id="110239">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="110240">
        <source>Job title</source>
        <translation>Job title</translation>
    </message>
    <message id="110241">
        <source>Business phone</source>
        <translation>Business phone</translation>
    </message>
    <message id="110242">
        <source>Home phone</source>
        <translation>Home phone</translation>
    </message>
    <message id="110243">
        <source>Mobile phone</source>
        <translation>Mobile phone</translation>
    </message>
    <message id="110244">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="110245">
        <source>Web page</source>
        <translation>Web page</translation>
    </message>
    <message id="110246">
        <source>Anniversary</source>
        <translation>Anniversary</translation>
    </message>
    <message id="110247">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="110248">
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message id="110249">
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message id="110250">
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message id="110251">
        <source>Spouse</source>
        <translation>Spouse</translation>
    </message>
    <message id="110252">
        <source>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</source>
        <translation>Label files (*.lpe;*.lpa;*.lpl)|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110253">
        <source>Label files|*.lpe;*.lpa;*.lpl</source>
        <translation>Label files|*.lpe;*.lpa;*.lpl</translation>
    </message>
    <message id="110254">
        <source>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</source>
        <translation>Labels and layout (*.lpa)|*.lpa|Labels (*.lpe)|*.lpe|Sheet layout (*.lpl)|*.lpl</translation>
    </message>
    <message id="110255">
        <source>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</source>
        <translation>Labels and layout|*.lpa|Labels|*.lpe|Sheet layout|*.lpl</translation>
    </message>
    <message id="110256">
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message id="110257">
        <source>Unable to open the file </source>
        <translation>Unable to open the file </translation>
    </message>
    <message id="110258">
        <source>Some elements are hidden</source>
        <translation>Some elements are hidden</translation>
    </message>
    <message id="110259">
        <source>Positions are locked</source>
        <translation>Positions are locked</translation>
    </message>
    <message id="110260">
        <source>Select element</source>
        <translation>Select element</translation>
    </message>
    <message id="110261">
        <source>Clear selection</source>
        <translation>Clear selection</translation>
    </message>
    <message id="110262">
        <source>Select page box</source>
        <translation>Select page box</translation>
    </message>
    <message id="110264">
        <source>Select label</source>
        <translation>Select label</translation>
    </message>
    <message id="110265">
        <source>Move or resize</source>
        <translation>Move or resize</translation>
    </message>
    <message id="110266">
        <source>Move or resize page box</source>
        <translation>Move or resize page box</translation>
    </message>
    <message id="110267">
        <source>Printing was cancelled.</source>
        <translation>Printing was cancelled.</translation>
    </message>
    <message id="110268">
        <source>Printing page</source>
        <translation>Printing page</translation>
    </message>
    <message id="110269">
        <source>Sheet</source>
        <translation>Sheet</translation>
    </message>
    <message id="110270">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="110271">
        <source>Whole page</source>
        <translation>Whole page</translation>
    </message>
    <message id="110272">
        <source>Page width</source>
        <translation>Page width</translation>
    </message>
    <message id="110273">
        <source>Fit</source>
        <translation>Fit</translation>
    </message>
    <message id="110274">
        <source>Label properties</source>
        <translation>Label properties</translation>
    </message>
    <message id="110275">
        <source>The file could not be saved.</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message id="110277">
        <source>Delete label</source>
        <translation>Delete label</translation>
    </message>
    <message id="110278">
        <source>The job could not be printed.</source>
        <translation>The job could not be printed.</translation>
    </message>
    <message id="110279">
        <source>Error number: </source>
        <translation>Error number: </translation>
    </message>
    <message id="110280">
        <source>The print settings could not be applied.</source>
        <translation>The print settings could not be applied.</translation>
    </message>
    <message id="110281">
        <source>- Untitled</source>
        <translation>- Untitled</translation>
    </message>
    <message id="110282">
        <source>The data sources hold too many records to undo this step: the undo history starts again here.</source>
        <translation>The data sources hold too many records to undo this step: the undo history starts again here.</translation>
    </message>
    <message id="110283">
        <source>The label job has changed. Do you want to save the changes?</source>
        <translation>The label job has changed. Do you want to save the changes?</translation>
    </message>
    <message id="110284">
        <source>Open label file</source>
        <translation>Open label file</translation>
    </message>
    <message id="110285">
        <source>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</source>
        <translation>Keep the label groups and page boxes of this job and add those of the file? No replaces them with those of the file.</translation>
    </message>
    <message id="110286">
        <source>The file could not be opened. It is not a label file or it is damaged.</source>
        <translation>The file could not be opened. It is not a label file or it is damaged.</translation>
    </message>
    <message id="110287">
        <source>Save label file</source>
        <translation>Save label file</translation>
    </message>
    <message id="110288">
        <source>A file of this name exists already. Do you want to replace it?</source>
        <translation>A file of this name exists already. Do you want to replace it?</translation>
    </message>
    <message id="110289">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="110290">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="110291">
        <source>Labels </source>
        <translation>Labels </translation>
    </message>
    <message id="110292">
        <source>Groups: </source>
        <translation>Groups: </translation>
    </message>
    <message id="110293">
        <source>This data source cannot be updated from here. Do you want to open the label properties?</source>
        <translation>This data source cannot be updated from here. Do you want to open the label properties?</translation>
    </message>
    <message id="110294">
        <source>The data source holds no records.</source>
        <translation>The data source holds no records.</translation>
    </message>
    <message id="110295">
        <source>Refresh data</source>
        <translation>Refresh data</translation>
    </message>
    <message id="110296">
        <source>The data could not be refreshed.</source>
        <translation>The data could not be refreshed.</translation>
    </message>
    <message id="110297">
        <source>Do you want to print anyway?</source>
        <translation>Do you want to print anyway?</translation>
    </message>
    <message id="110298">
        <source>The labels keep their previous records.</source>
        <translation>The labels keep their previous records.</translation>
    </message>
    <message id="110301">
        <source>Add barcode</source>
        <translation>Add barcode</translation>
    </message>
    <message id="110302">
        <source>Add text</source>
        <translation>Add text</translation>
    </message>
    <message id="110303">
        <source>Add graphic</source>
        <translation>Add graphic</translation>
    </message>
    <message id="110304">
        <source>Add page box</source>
        <translation>Add page box</translation>
    </message>
    <message id="110305">
        <source>The new element is hidden. Use the View menu to show hidden elements.</source>
        <translation>The new element is hidden. Use the View menu to show hidden elements.</translation>
    </message>
    <message id="110306">
        <source>Foreground colour</source>
        <translation>Foreground colour</translation>
    </message>
    <message id="110307">
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="110308">
        <source>Data wizard</source>
        <translation>Data wizard</translation>
    </message>
    <message id="110309">
        <source>Unit of measure</source>
        <translation>Unit of measure</translation>
    </message>
    <message id="110310">
        <source>Centimetres</source>
        <translation>Centimetres</translation>
    </message>
    <message id="110311">
        <source>Inches</source>
        <translation>Inches</translation>
    </message>
    <message id="110312">
        <source>Paper size</source>
        <translation>Paper size</translation>
    </message>
    <message id="110314">
        <source>Label size</source>
        <translation>Label size</translation>
    </message>
    <message id="110315">
        <source>Number of label groups</source>
        <translation>Number of label groups</translation>
    </message>
    <message id="110316">
        <source>Labels on this page</source>
        <translation>Labels on this page</translation>
    </message>
    <message id="110317">
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message id="110318">
        <source>&amp;Next &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message id="110319">
        <source>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</source>
        <translation>Excel workbooks (*.xlsx;*.xlsm)|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110320">
        <source>Excel workbooks|*.xlsx;*.xlsm</source>
        <translation>Excel workbooks|*.xlsx;*.xlsm</translation>
    </message>
    <message id="110321">
        <source>Excel 97-2003 workbooks|*.xls</source>
        <translation>Excel 97-2003 workbooks|*.xls</translation>
    </message>
    <message id="110322">
        <source>Excel 97-2003 workbooks (*.xls)|*.xls</source>
        <translation>Excel 97-2003 workbooks (*.xls)|*.xls</translation>
    </message>
    <message id="110323">
        <source>Access databases (*.accdb)|*.accdb</source>
        <translation>Access databases (*.accdb)|*.accdb</translation>
    </message>
    <message id="110324">
        <source>Access databases|*.accdb</source>
        <translation>Access databases|*.accdb</translation>
    </message>
    <message id="110325">
        <source>Access 97-2003 databases (*.mdb)|*.mdb</source>
        <translation>Access 97-2003 databases (*.mdb)|*.mdb</translation>
    </message>
    <message id="110326">
        <source>Access 97-2003 databases|*.mdb</source>
        <translation>Access 97-2003 databases|*.mdb</translation>
    </message>
    <message id="110327">
        <source>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</source>
        <translation>Text files (*.txt;*.csv;*.tab)|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110328">
        <source>Text files|*.txt;*.csv;*.tab</source>
        <translation>Text files|*.txt;*.csv;*.tab</translation>
    </message>
    <message id="110329">
        <source>dBase files (*.dbf)|*.dbf</source>
        <translation>dBase files (*.dbf)|*.dbf</translation>
    </message>
    <message id="110330">
        <source>dBase files|*.dbf</source>
        <translation>dBase files|*.dbf</translation>
    </message>
    <message id="110331">
        <source>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</source>
        <translation>Lotus 1-2-3 WK4 files (*.wk4)|*.wk4</translation>
    </message>
    <message id="110332">
        <source>Lotus 1-2-3 WK4 files|*.wk4</source>
        <translation>Lotus 1-2-3 WK4 files|*.wk4</translation>
    </message>
    <message id="110333">
        <source>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</source>
        <translation>Lotus 1-2-3 WK3 files (*.wk3)|*.wk3</translation>
    </message>
    <message id="110334">
        <source>Lotus 1-2-3 WK3 files|*.wk3</source>
        <translation>Lotus 1-2-3 WK3 files|*.wk3</translation>
    </message>
    <message id="110335">
        <source>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</source>
        <translation>Lotus 1-2-3 WK1 files (*.wk1)|*.wk1</translation>
    </message>
    <message id="110336">
        <source>Lotus 1-2-3 WK1 files|*.wk1</source>
        <translation>Lotus 1-2-3 WK1 files|*.wk1</translation>
    </message>
    <message id="110337">
        <source>Please choose one of the choices.</source>
        <translation>Please choose one of the choices.</translation>
    </message>
    <message id="110338">
        <source>Please enter the name of the database.</source>
        <translation>Please enter the name of the database.</translation>
    </message>
    <message id="110339">
        <source>The data could not be loaded.</source>
        <translation>The data could not be loaded.</translation>
    </message>
    <message id="110340">
        <source>Please choose a driver.</source>
        <translation>Please choose a driver.</translation>
    </message>
    <message id="110341">
        <source>Please choose a file.</source>
        <translation>Please choose a file.</translation>
    </message>
    <message id="110342">
        <source>Please choose the version of the Excel file.</source>
        <translation>Please choose the version of the Excel file.</translation>
    </message>
    <message id="110343">
        <source>Please choose the version of the Access file.</source>
        <translation>Please choose the version of the Access file.</translation>
    </message>
    <message id="110344">
        <source>Please choose the version of the dBase file.</source>
        <translation>Please choose the version of the dBase file.</translation>
    </message>
    <message id="110345">
        <source>Please choose the version of the Lotus file.</source>
        <translation>Please choose the version of the Lotus file.</translation>
    </message>
    <message id="110346">
        <source>Please choose a field for the condition.</source>
        <translation>Please choose a field for the condition.</translation>
    </message>
    <message id="110347">
        <source>Please choose an operator for the condition.</source>
        <translation>Please choose an operator for the condition.</translation>
    </message>
    <message id="110349">
        <source>The filter could not be applied.</source>
        <translation>The filter could not be applied.</translation>
    </message>
    <message id="110350">
        <source>Please choose whether the first row holds the column names.</source>
        <translation>Please choose whether the first row holds the column names.</translation>
    </message>
    <message id="110351">
        <source>Please enter a port number from 1 to 65535.</source>
        <translation>Please enter a port number from 1 to 65535.</translation>
    </message>
    <message id="110352">
        <source>The query could not be run:</source>
        <translation>The query could not be run:</translation>
    </message>
    <message id="110353">
        <source>Please choose at least one record.</source>
        <translation>Please choose at least one record.</translation>
    </message>
    <message id="110354">
        <source>The data link could not be made.</source>
        <translation>The data link could not be made.</translation>
    </message>
    <message id="110355">
        <source>Please enter the separator character.</source>
        <translation>Please enter the separator character.</translation>
    </message>
    <message id="110356">
        <source>Please choose the separator.</source>
        <translation>Please choose the separator.</translation>
    </message>
    <message id="110357">
        <source>Please enter the name of the server.</source>
        <translation>Please enter the name of the server.</translation>
    </message>
    <message id="110358">
        <source>Please choose the field to sort by.</source>
        <translation>Please choose the field to sort by.</translation>
    </message>
    <message id="110359">
        <source>Please choose ascending or descending order.</source>
        <translation>Please choose ascending or descending order.</translation>
    </message>
    <message id="110360">
        <source>The records could not be sorted.</source>
        <translation>The records could not be sorted.</translation>
    </message>
    <message id="110361">
        <source>Please choose a table or a view.</source>
        <translation>Please choose a table or a view.</translation>
    </message>
    <message id="110362">
        <source>Please choose a sheet or a named range.</source>
        <translation>Please choose a sheet or a named range.</translation>
    </message>
    <message id="110363">
        <source>The table could not be opened.</source>
        <translation>The table could not be opened.</translation>
    </message>
    <message id="110364">
        <source>The sheet or range could not be opened.</source>
        <translation>The sheet or range could not be opened.</translation>
    </message>
    <message id="110365">
        <source>Please choose a table or a query.</source>
        <translation>Please choose a table or a query.</translation>
    </message>
    <message id="110367">
        <source>Data wizard</source>
        <translation>Data wizard</translation>
    </message>
    <message id="110368">
        <source>Unknown error.</source>
        <translation>Unknown error.</translation>
    </message>
    <message id="110369">
        <source>The data wizard could not start:</source>
        <translation>The data wizard could not start:</translation>
    </message>
    <message id="110370">
        <source>Its list of steps could not be read; the installation may be damaged.</source>
        <translation>Its list of steps could not be read; the installation may be damaged.</translation>
    </message>
    <message id="110371">
        <source>Close the wizard and repair the installation.</source>
        <translation>Close the wizard and repair the installation.</translation>
    </message>
    <message id="110372">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="110373">
        <source>(empty)</source>
        <translation>(empty)</translation>
    </message>
    <message id="110374">
        <source>(error code)</source>
        <translation>(error code)</translation>
    </message>
    <message id="110375">
        <source>(user-defined)</source>
        <translation>(user-defined)</translation>
    </message>
    <message id="110376">
        <source>(object)</source>
        <translation>(object)</translation>
    </message>
    <message id="110377">
        <source>(object)</source>
        <translation>(object)</translation>
    </message>
    <message id="110378">
        <source>(binary data)</source>
        <translation>(binary data)</translation>
    </message>
    <message id="110379">
        <source>(variant)</source>
        <translation>(variant)</translation>
    </message>
    <message id="110380">
        <source>(array)</source>
        <translation>(array)</translation>
    </message>
    <message id="110383">
        <source>Database server</source>
        <translation>Database server</translation>
    </message>
    <message id="110384">
        <source>MySQL, Oracle or SQL Server databases on a server</source>
        <translation>MySQL, Oracle or SQL Server databases on a server</translation>
    </message>
    <message id="110385">
        <source>Address book</source>
        <translation>Address book</translation>
    </message>
    <message id="110386">
        <source>Contacts from an e-mail program or an address book</source>
        <translation>Contacts from an e-mail program or an address book</translation>
    </message>
    <message id="110387">
        <source>What kind of data do you want to use?</source>
        <translation>What kind of data do you want to use?</translation>
    </message>
    <message id="110388">
        <source>A MySQL or MariaDB database</source>
        <translation>A MySQL or MariaDB database</translation>
    </message>
    <message id="110389">
        <source>An Oracle database</source>
        <translation>An Oracle database</translation>
    </message>
    <message id="110390">
        <source>A Microsoft SQL Server database</source>
        <translation>A Microsoft SQL Server database</translation>
    </message>
    <message id="110391">
        <source>Which database server holds the data?</source>
        <translation>Which database server holds the data?</translation>
    </message>
    <message id="110392">
        <source>Address book</source>
        <translation>Address book</translation>
    </message>
    <message id="110393">
        <source>The contacts of the system's address book</source>
        <translation>The contacts of the system's address book</translation>
    </message>
    <message id="110394">
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message id="110395">
        <source>The contacts of Outlook</source>
        <translation>The contacts of Outlook</translation>
    </message>
    <message id="110396">
        <source>The Mailvane mailing list</source>
        <translation>The Mailvane mailing list</translation>
    </message>
    <message id="110397">
        <source>Which address book holds the contacts?</source>
        <translation>Which address book holds the contacts?</translation>
    </message>
    <message id="110398">
        <source>An Excel workbook</source>
        <translation>An Excel workbook</translation>
    </message>
    <message id="110399">
        <source>An Access database</source>
        <translation>An Access database</translation>
    </message>
    <message id="110400">
        <source>Text file</source>
        <translation>Text file</translation>
    </message>
    <message id="110401">
        <source>A text file with separated values (CSV)</source>
        <translation>A text file with separated values (CSV)</translation>
    </message>
    <message id="110402">
        <source>A dBase table</source>
        <translation>A dBase table</translation>
    </message>
    <message id="110403">
        <source>A Lotus 1-2-3 spreadsheet</source>
        <translation>A Lotus 1-2-3 spreadsheet</translation>
    </message>
    <message id="110404">
        <source>What kind of file holds the data?</source>
        <translation>What kind of file holds the data?</translation>
    </message>
    <message id="110405">
        <source>Enter the name of the database:</source>
        <translation>Enter the name of the database:</translation>
    </message>
    <message id="110406">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="110407">
        <source>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</source>
        <translation>Both versions connect through the same MySQL and MariaDB driver. Choose the one to keep with the data link:</translation>
    </message>
    <message id="110408">
        <source>MySQL ODBC driver 5.1</source>
        <translation>MySQL ODBC driver 5.1</translation>
    </message>
    <message id="110409">
        <source>MySQL ODBC driver 3.51</source>
        <translation>MySQL ODBC driver 3.51</translation>
    </message>
    <message id="110410">
        <source>Which driver connects to the server?</source>
        <translation>Which driver connects to the server?</translation>
    </message>
    <message id="110411">
        <source>Choose the file with Browse:</source>
        <translation>Choose the file with Browse:</translation>
    </message>
    <message id="110412">
        <source>B&amp;rowse...</source>
        <translation>B&amp;rowse...</translation>
    </message>
    <message id="110413">
        <source>Where is the file?</source>
        <translation>Where is the file?</translation>
    </message>
    <message id="110414">
        <source>Choose the version of the file:</source>
        <translation>Choose the version of the file:</translation>
    </message>
    <message id="110415">
        <source>Excel 97 to 2003</source>
        <translation>Excel 97 to 2003</translation>
    </message>
    <message id="110416">
        <source>Access 97 to 2003</source>
        <translation>Access 97 to 2003</translation>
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
        <translation>Which version made the file?</translation>
    </message>
    <message id="110420">
        <source>Print only the records that meet these conditions:</source>
        <translation>Print only the records that meet these conditions:</translation>
    </message>
    <message id="110422">
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message id="110423">
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message id="110424">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="110425">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="110426">
        <source>equals</source>
        <translation>equals</translation>
    </message>
    <message id="110427">
        <source>contains</source>
        <translation>contains</translation>
    </message>
    <message id="110428">
        <source>is greater than</source>
        <translation>is greater than</translation>
    </message>
    <message id="110429">
        <source>is less than</source>
        <translation>is less than</translation>
    </message>
    <message id="110430">
        <source>is not equal to</source>
        <translation>is not equal to</translation>
    </message>
    <message id="110431">
        <source>Does the first row hold the names of the columns?</source>
        <translation>Does the first row hold the names of the columns?</translation>
    </message>
    <message id="110432">
        <source>The first row holds the column names</source>
        <translation>The first row holds the column names</translation>
    </message>
    <message id="110433">
        <source>The first row holds data</source>
        <translation>The first row holds data</translation>
    </message>
    <message id="110434">
        <source>Column names</source>
        <translation>Column names</translation>
    </message>
    <message id="110435">
        <source>Enter the password of the mailing list:</source>
        <translation>Enter the password of the mailing list:</translation>
    </message>
    <message id="110436">
        <source>Enter the password, if the data source has one:</source>
        <translation>Enter the password, if the data source has one:</translation>
    </message>
    <message id="110437">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="110438">
        <source>Enter the port number of the server:</source>
        <translation>Enter the port number of the server:</translation>
    </message>
    <message id="110439">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110440">
        <source>Enter the query (SQL) that selects the records:</source>
        <translation>Enter the query (SQL) that selects the records:</translation>
    </message>
    <message id="110441">
        <source>Query</source>
        <translation>Query</translation>
    </message>
    <message id="110442">
        <source>Choose the records to print:</source>
        <translation>Choose the records to print:</translation>
    </message>
    <message id="110443">
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message id="110444">
        <source>in the Excel workbook</source>
        <translation>in the Excel workbook</translation>
    </message>
    <message id="110445">
        <source>in the Access database</source>
        <translation>in the Access database</translation>
    </message>
    <message id="110446">
        <source>in the text file</source>
        <translation>in the text file</translation>
    </message>
    <message id="110447">
        <source>in the dBase file</source>
        <translation>in the dBase file</translation>
    </message>
    <message id="110448">
        <source>in the Lotus 1-2-3 file</source>
        <translation>in the Lotus 1-2-3 file</translation>
    </message>
    <message id="110449">
        <source>in the MySQL database</source>
        <translation>in the MySQL database</translation>
    </message>
    <message id="110450">
        <source>in the Oracle database</source>
        <translation>in the Oracle database</translation>
    </message>
    <message id="110451">
        <source>in the SQL Server database</source>
        <translation>in the SQL Server database</translation>
    </message>
    <message id="110452">
        <source>in the address book</source>
        <translation>in the address book</translation>
    </message>
    <message id="110453">
        <source>in the Mailvane list</source>
        <translation>in the Mailvane list</translation>
    </message>
    <message id="110454">
        <source>in the Outlook contacts</source>
        <translation>in the Outlook contacts</translation>
    </message>
    <message id="110455">
        <source>The data link is ready.</source>
        <translation>The data link is ready.</translation>
    </message>
    <message id="110456">
        <source>One record was found</source>
        <translation>One record was found</translation>
    </message>
    <message id="110457">
        <source>|1 records were found</source>
        <translation>|1 records were found</translation>
    </message>
    <message id="110458">
        <source>Click OK to close the wizard.</source>
        <translation>Click OK to close the wizard.</translation>
    </message>
    <message id="110459">
        <source>You can now add data fields to the texts and barcodes of the label.</source>
        <translation>You can now add data fields to the texts and barcodes of the label.</translation>
    </message>
    <message id="110460">
        <source>Use the label properties to change the data source later.</source>
        <translation>Use the label properties to change the data source later.</translation>
    </message>
    <message id="110461">
        <source>The labels are printed for each record.</source>
        <translation>The labels are printed for each record.</translation>
    </message>
    <message id="110462">
        <source>Use the record filter to print only some of the records.</source>
        <translation>Use the record filter to print only some of the records.</translation>
    </message>
    <message id="110463">
        <source>The data wizard has finished.</source>
        <translation>The data wizard has finished.</translation>
    </message>
    <message id="110464">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="110465">
        <source>Which character separates the values?</source>
        <translation>Which character separates the values?</translation>
    </message>
    <message id="110466">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="110467">
        <source>Semicolon</source>
        <translation>Semicolon</translation>
    </message>
    <message id="110468">
        <source>Comma</source>
        <translation>Comma</translation>
    </message>
    <message id="110469">
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message id="110470">
        <source>Other:</source>
        <translation>Other:</translation>
    </message>
    <message id="110471">
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message id="110472">
        <source>Enter the name or address of the server:</source>
        <translation>Enter the name or address of the server:</translation>
    </message>
    <message id="110473">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110474">
        <source>Sort the records:</source>
        <translation>Sort the records:</translation>
    </message>
    <message id="110475">
        <source>Sort the records by this field</source>
        <translation>Sort the records by this field</translation>
    </message>
    <message id="110476">
        <source>&amp;Sort by</source>
        <translation>&amp;Sort by</translation>
    </message>
    <message id="110477">
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message id="110478">
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message id="110479">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="110480">
        <source>Choose the table:</source>
        <translation>Choose the table:</translation>
    </message>
    <message id="110481">
        <source>Choose the sheet:</source>
        <translation>Choose the sheet:</translation>
    </message>
    <message id="110482">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="110483">
        <source>Do you want to read a table or run a query?</source>
        <translation>Do you want to read a table or run a query?</translation>
    </message>
    <message id="110484">
        <source>Do you want to read a sheet or run a query?</source>
        <translation>Do you want to read a sheet or run a query?</translation>
    </message>
    <message id="110485">
        <source>Read a sheet</source>
        <translation>Read a sheet</translation>
    </message>
    <message id="110486">
        <source>Read a table</source>
        <translation>Read a table</translation>
    </message>
    <message id="110487">
        <source>Run a query (SQL)</source>
        <translation>Run a query (SQL)</translation>
    </message>
    <message id="110488">
        <source>Table or query</source>
        <translation>Table or query</translation>
    </message>
    <message id="110489">
        <source>Enter the user name and password for the data source:</source>
        <translation>Enter the user name and password for the data source:</translation>
    </message>
    <message id="110490">
        <source>&amp;User name:</source>
        <translation>&amp;User name:</translation>
    </message>
    <message id="110491">
        <source>&amp;Password</source>
        <translation>&amp;Password</translation>
    </message>
    <message id="110492">
        <source>User name and password</source>
        <translation>User name and password</translation>
    </message>
    <message id="110493">
        <source>The data wizard's step table names a step it does not know.</source>
        <translation>The data wizard's step table names a step it does not know.</translation>
    </message>
    <message id="110494">
        <source>The list of tables could not be read.</source>
        <translation>The list of tables could not be read.</translation>
    </message>
    <message id="110495">
        <source>1 record</source>
        <translation>1 record</translation>
    </message>
    <message id="110496">
        <source>|1 records</source>
        <translation>|1 records</translation>
    </message>
    <message id="110497">
        <source>The records of the label will be replaced by the new data. Do you want to go on?</source>
        <translation>The records of the label will be replaced by the new data. Do you want to go on?</translation>
    </message>
    <message id="110498">
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message id="110499">
        <source>Hatch</source>
        <translation>Hatch</translation>
    </message>
    <message id="110500">
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message id="110501">
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message id="110503">
        <source>Sizing</source>
        <translation>Sizing</translation>
    </message>
    <message id="110504">
        <source>Zoom, keep proportions</source>
        <translation>Zoom, keep proportions</translation>
    </message>
    <message id="110505">
        <source>Stretch</source>
        <translation>Stretch</translation>
    </message>
    <message id="110506">
        <source>How the picture fills its box</source>
        <translation>How the picture fills its box</translation>
    </message>
    <message id="110507">
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message id="110508">
        <source>Low quality</source>
        <translation>Low quality</translation>
    </message>
    <message id="110509">
        <source>High quality</source>
        <translation>High quality</translation>
    </message>
    <message id="110510">
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message id="110511">
        <source>Bicubic</source>
        <translation>Bicubic</translation>
    </message>
    <message id="110512">
        <source>Nearest neighbour</source>
        <translation>Nearest neighbour</translation>
    </message>
    <message id="110513">
        <source>High quality bilinear</source>
        <translation>High quality bilinear</translation>
    </message>
    <message id="110514">
        <source>High quality bicubic</source>
        <translation>High quality bicubic</translation>
    </message>
    <message id="110515">
        <source>How the picture is scaled</source>
        <translation>How the picture is scaled</translation>
    </message>
    <message id="110517">
        <source>Border</source>
        <translation>Border</translation>
    </message>
    <message id="110518">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="110519">
        <source>Hatch</source>
        <translation>Hatch</translation>
    </message>
    <message id="110520">
        <source>Horizontal lines</source>
        <translation>Horizontal lines</translation>
    </message>
    <message id="110521">
        <source>Vertical lines</source>
        <translation>Vertical lines</translation>
    </message>
    <message id="110522">
        <source>Forward diagonal</source>
        <translation>Forward diagonal</translation>
    </message>
    <message id="110523">
        <source>Backward diagonal</source>
        <translation>Backward diagonal</translation>
    </message>
    <message id="110524">
        <source>Cross</source>
        <translation>Cross</translation>
    </message>
    <message id="110525">
        <source>Diagonal cross</source>
        <translation>Diagonal cross</translation>
    </message>
    <message id="110526">
        <source>5 percent</source>
        <translation>5 percent</translation>
    </message>
    <message id="110527">
        <source>10 percent</source>
        <translation>10 percent</translation>
    </message>
    <message id="110528">
        <source>20 percent</source>
        <translation>20 percent</translation>
    </message>
    <message id="110529">
        <source>25 percent</source>
        <translation>25 percent</translation>
    </message>
    <message id="110530">
        <source>30 percent</source>
        <translation>30 percent</translation>
    </message>
    <message id="110531">
        <source>40 percent</source>
        <translation>40 percent</translation>
    </message>
    <message id="110532">
        <source>50 percent</source>
        <translation>50 percent</translation>
    </message>
    <message id="110533">
        <source>60 percent</source>
        <translation>60 percent</translation>
    </message>
    <message id="110534">
        <source>70 percent</source>
        <translation>70 percent</translation>
    </message>
    <message id="110535">
        <source>75 percent</source>
        <translation>75 percent</translation>
    </message>
    <message id="110536">
        <source>80 percent</source>
        <translation>80 percent</translation>
    </message>
    <message id="110537">
        <source>90 percent</source>
        <translation>90 percent</translation>
    </message>
    <message id="110538">
        <source>Light downward diagonal</source>
        <translation>Light downward diagonal</translation>
    </message>
    <message id="110539">
        <source>Light upward diagonal</source>
        <translation>Light upward diagonal</translation>
    </message>
    <message id="110540">
        <source>Dark downward diagonal</source>
        <translation>Dark downward diagonal</translation>
    </message>
    <message id="110541">
        <source>Dark upward diagonal</source>
        <translation>Dark upward diagonal</translation>
    </message>
    <message id="110542">
        <source>Wide downward diagonal</source>
        <translation>Wide downward diagonal</translation>
    </message>
    <message id="110543">
        <source>Wide upward diagonal</source>
        <translation>Wide upward diagonal</translation>
    </message>
    <message id="110544">
        <source>Light vertical</source>
        <translation>Light vertical</translation>
    </message>
    <message id="110545">
        <source>Light horizontal</source>
        <translation>Light horizontal</translation>
    </message>
    <message id="110546">
        <source>Narrow vertical</source>
        <translation>Narrow vertical</translation>
    </message>
    <message id="110547">
        <source>Narrow horizontal</source>
        <translation>Narrow horizontal</translation>
    </message>
    <message id="110548">
        <source>Dark vertical</source>
        <translation>Dark vertical</translation>
    </message>
    <message id="110549">
        <source>Dark horizontal</source>
        <translation>Dark horizontal</translation>
    </message>
    <message id="110550">
        <source>Dashed downward diagonal</source>
        <translation>Dashed downward diagonal</translation>
    </message>
    <message id="110551">
        <source>Dashed upward diagonal</source>
        <translation>Dashed upward diagonal</translation>
    </message>
    <message id="110552">
        <source>Dashed horizontal</source>
        <translation>Dashed horizontal</translation>
    </message>
    <message id="110553">
        <source>Dashed vertical</source>
        <translation>Dashed vertical</translation>
    </message>
    <message id="110554">
        <source>Small confetti</source>
        <translation>Small confetti</translation>
    </message>
    <message id="110555">
        <source>Large confetti</source>
        <translation>Large confetti</translation>
    </message>
    <message id="110556">
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message id="110557">
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message id="110558">
        <source>Diagonal brick</source>
        <translation>Diagonal brick</translation>
    </message>
    <message id="110559">
        <source>Horizontal brick</source>
        <translation>Horizontal brick</translation>
    </message>
    <message id="110560">
        <source>Weave</source>
        <translation>Weave</translation>
    </message>
    <message id="110561">
        <source>Plaid</source>
        <translation>Plaid</translation>
    </message>
    <message id="110562">
        <source>Divot</source>
        <translation>Divot</translation>
    </message>
    <message id="110563">
        <source>Dotted grid</source>
        <translation>Dotted grid</translation>
    </message>
    <message id="110564">
        <source>Dotted diamond</source>
        <translation>Dotted diamond</translation>
    </message>
    <message id="110565">
        <source>Shingle</source>
        <translation>Shingle</translation>
    </message>
    <message id="110566">
        <source>Trellis</source>
        <translation>Trellis</translation>
    </message>
    <message id="110567">
        <source>Sphere</source>
        <translation>Sphere</translation>
    </message>
    <message id="110568">
        <source>Small grid</source>
        <translation>Small grid</translation>
    </message>
    <message id="110569">
        <source>Small checkerboard</source>
        <translation>Small checkerboard</translation>
    </message>
    <message id="110570">
        <source>Large checkerboard</source>
        <translation>Large checkerboard</translation>
    </message>
    <message id="110571">
        <source>Outlined diamond</source>
        <translation>Outlined diamond</translation>
    </message>
    <message id="110572">
        <source>Solid diamond</source>
        <translation>Solid diamond</translation>
    </message>
    <message id="110573">
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message id="110574">
        <source>Rounded rectangle</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message id="110575">
        <source>Corner &amp;rounding</source>
        <translation>Corner &amp;rounding</translation>
    </message>
    <message id="110576">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="110577">
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message id="110578">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="110579">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="110580">
        <source>Dashes</source>
        <translation>Dashes</translation>
    </message>
    <message id="110581">
        <source>Dash ends</source>
        <translation>Dash ends</translation>
    </message>
    <message id="110582">
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message id="110583">
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message id="110584">
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message id="110585">
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message id="110586">
        <source>Square anchor</source>
        <translation>Square anchor</translation>
    </message>
    <message id="110587">
        <source>Round anchor</source>
        <translation>Round anchor</translation>
    </message>
    <message id="110588">
        <source>Diamond anchor</source>
        <translation>Diamond anchor</translation>
    </message>
    <message id="110589">
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message id="110590">
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message id="110591">
        <source>Dash</source>
        <translation>Dash</translation>
    </message>
    <message id="110592">
        <source>Dot</source>
        <translation>Dot</translation>
    </message>
    <message id="110593">
        <source>Dash dot</source>
        <translation>Dash dot</translation>
    </message>
    <message id="110594">
        <source>Dash dot dot</source>
        <translation>Dash dot dot</translation>
    </message>
    <message id="110595">
        <source>Flat</source>
        <translation>Flat</translation>
    </message>
    <message id="110596">
        <source>Round</source>
        <translation>Round</translation>
    </message>
    <message id="110597">
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message id="110601">
        <source>Please choose a hatch pattern.</source>
        <translation>Please choose a hatch pattern.</translation>
    </message>
    <message id="110604">
        <source>Please choose a line style in every list.</source>
        <translation>Please choose a line style in every list.</translation>
    </message>
    <message id="110605">
        <source>The changes could not be applied.</source>
        <translation>The changes could not be applied.</translation>
    </message>
    <message id="110606">
        <source>Graphic</source>
        <translation>Graphic</translation>
    </message>
    <message id="110607">
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message id="110611">
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message id="110612">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="110613">
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message id="110614">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="110615">
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message id="110616">
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message id="110617">
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message id="110618">
        <source>The first row holds the column names</source>
        <translation>The first row holds the column names</translation>
    </message>
    <message id="110619">
        <source>Refresh the data on opening, printing and exporting</source>
        <translation>Refresh the data on opening, printing and exporting</translation>
    </message>
    <message id="110620">
        <source>Collate the copies</source>
        <translation>Collate the copies</translation>
    </message>
    <message id="110621">
        <source>&amp;Browse...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message id="110622">
        <source>&amp;Tables...</source>
        <translation>&amp;Tables...</translation>
    </message>
    <message id="110624">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="110625">
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message id="110626">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="110628">
        <source>No record is left to print: no record meets the filter, or none of those is ticked.</source>
        <translation>No record is left to print: no record meets the filter, or none of those is ticked.</translation>
    </message>
    <message id="110629">
        <source>The label is linked to a data source. Do you want to remove the link?</source>
        <translation>The label is linked to a data source. Do you want to remove the link?</translation>
    </message>
    <message id="110630">
        <source>The record filter has an error. Please correct it.</source>
        <translation>The record filter has an error. Please correct it.</translation>
    </message>
    <message id="110631">
        <source>No records were loaded from the data source.</source>
        <translation>No records were loaded from the data source.</translation>
    </message>
    <message id="110632">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="110633">
        <source>Excel workbook</source>
        <translation>Excel workbook</translation>
    </message>
    <message id="110634">
        <source>Access database</source>
        <translation>Access database</translation>
    </message>
    <message id="110635">
        <source>Text file</source>
        <translation>Text file</translation>
    </message>
    <message id="110636">
        <source>dBase or FoxPro table</source>
        <translation>dBase or FoxPro table</translation>
    </message>
    <message id="110637">
        <source>Lotus 1-2-3 worksheet</source>
        <translation>Lotus 1-2-3 worksheet</translation>
    </message>
    <message id="110638">
        <source>MySQL server</source>
        <translation>MySQL server</translation>
    </message>
    <message id="110639">
        <source>Oracle server</source>
        <translation>Oracle server</translation>
    </message>
    <message id="110640">
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message id="110641">
        <source>Outlook contacts</source>
        <translation>Outlook contacts</translation>
    </message>
    <message id="110642">
        <source>Mailvane list</source>
        <translation>Mailvane list</translation>
    </message>
    <message id="110643">
        <source>This label has no data source.</source>
        <translation>This label has no data source.</translation>
    </message>
    <message id="110644">
        <source>Choose a source type, or use the data wizard.</source>
        <translation>Choose a source type, or use the data wizard.</translation>
    </message>
    <message id="110645">
        <source>With a data source each label prints the values of one record.</source>
        <translation>With a data source each label prints the values of one record.</translation>
    </message>
    <message id="110646">
        <source>Records to print: </source>
        <translation>Records to print: </translation>
    </message>
    <message id="110647">
        <source>&amp;Sheets...</source>
        <translation>&amp;Sheets...</translation>
    </message>
    <message id="110648">
        <source>Sheet</source>
        <translation>Sheet</translation>
    </message>
    <message id="110649">
        <source>&amp;Tables...</source>
        <translation>&amp;Tables...</translation>
    </message>
    <message id="110650">
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message id="110651">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="110652">
        <source>&amp;Tables...</source>
        <translation>&amp;Tables...</translation>
    </message>
    <message id="110653">
        <source>This source needs no settings.</source>
        <translation>This source needs no settings.</translation>
    </message>
    <message id="110654">
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message id="110655">
        <source>Page...</source>
        <translation>Page...</translation>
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
        <translation>All elements are shown</translation>
    </message>
    <message id="110659">
        <source>Positions are not locked</source>
        <translation>Positions are not locked</translation>
    </message>
    <message id="110660">
        <source>Load a picture from a file</source>
        <translation>Load a picture from a file</translation>
    </message>
    <message id="110661">
        <source>Scan a picture</source>
        <translation>Scan a picture</translation>
    </message>
    <message id="110662">
        <source>Remove the picture</source>
        <translation>Remove the picture</translation>
    </message>
    <message id="110663">
        <source>The filter has an error</source>
        <translation>The filter has an error</translation>
    </message>
    <message id="110664">
        <source>Paper size</source>
        <translation>Paper size</translation>
    </message>
    <message id="110665">
        <source>Paper</source>
        <translation>Paper</translation>
    </message>
    <message id="110666">
        <source>This kind of data source cannot be read on this system.</source>
        <translation>This kind of data source cannot be read on this system.</translation>
    </message>
    <message id="110667">
        <source>Letter (8.5 x 11 in)</source>
        <translation>Letter (8.5 x 11 in)</translation>
    </message>
    <message id="110668">
        <source>Letter small (8.5 x 11 in)</source>
        <translation>Letter small (8.5 x 11 in)</translation>
    </message>
    <message id="110669">
        <source>Tabloid (11 x 17 in)</source>
        <translation>Tabloid (11 x 17 in)</translation>
    </message>
    <message id="110670">
        <source>Ledger (17 x 11 in)</source>
        <translation>Ledger (17 x 11 in)</translation>
    </message>
    <message id="110671">
        <source>Legal (8.5 x 14 in)</source>
        <translation>Legal (8.5 x 14 in)</translation>
    </message>
    <message id="110672">
        <source>Statement (5.5 x 8.5 in)</source>
        <translation>Statement (5.5 x 8.5 in)</translation>
    </message>
    <message id="110673">
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7.25 x 10.5 in)</translation>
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
        <translation>Folio (8.5 x 13 in)</translation>
    </message>
    <message id="110681">
        <source>Quarto (215 x 275 mm)</source>
        <translation>Quarto (215 x 275 mm)</translation>
    </message>
    <message id="110682">
        <source>10 x 14 in</source>
        <translation>10 x 14 in</translation>
    </message>
    <message id="110683">
        <source>11 x 17 in</source>
        <translation>11 x 17 in</translation>
    </message>
    <message id="110684">
        <source>Note (8.5 x 11 in)</source>
        <translation>Note (8.5 x 11 in)</translation>
    </message>
    <message id="110685">
        <source>Envelope #9 (3.875 x 8.875 in)</source>
        <translation>Envelope #9 (3.875 x 8.875 in)</translation>
    </message>
    <message id="110686">
        <source>Envelope #10 (4.125 x 9.5 in)</source>
        <translation>Envelope #10 (4.125 x 9.5 in)</translation>
    </message>
    <message id="110687">
        <source>Envelope #11 (4.5 x 10.375 in)</source>
        <translation>Envelope #11 (4.5 x 10.375 in)</translation>
    </message>
    <message id="110688">
        <source>Envelope #12 (4.75 x 11 in)</source>
        <translation>Envelope #12 (4.75 x 11 in)</translation>
    </message>
    <message id="110689">
        <source>Envelope #14 (5 x 11.5 in)</source>
        <translation>Envelope #14 (5 x 11.5 in)</translation>
    </message>
    <message id="110690">
        <source>C size sheet (17 x 22 in)</source>
        <translation>C size sheet (17 x 22 in)</translation>
    </message>
    <message id="110691">
        <source>D size sheet (22 x 34 in)</source>
        <translation>D size sheet (22 x 34 in)</translation>
    </message>
    <message id="110692">
        <source>E size sheet (34 x 44 in)</source>
        <translation>E size sheet (34 x 44 in)</translation>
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
        <translation>Envelope Italy (110 x 230 mm)</translation>
    </message>
    <message id="110703">
        <source>Envelope Monarch (3.875 x 7.5 in)</source>
        <translation>Envelope Monarch (3.875 x 7.5 in)</translation>
    </message>
    <message id="110704">
        <source>Envelope 6 3/4 (3.625 x 6.5 in)</source>
        <translation>Envelope 6 3/4 (3.625 x 6.5 in)</translation>
    </message>
    <message id="110705">
        <source>US standard fanfold (14.875 x 11 in)</source>
        <translation>US standard fanfold (14.875 x 11 in)</translation>
    </message>
    <message id="110706">
        <source>German standard fanfold (8.5 x 12 in)</source>
        <translation>German standard fanfold (8.5 x 12 in)</translation>
    </message>
    <message id="110707">
        <source>German legal fanfold (8.5 x 13 in)</source>
        <translation>German legal fanfold (8.5 x 13 in)</translation>
    </message>
    <message id="110708">
        <source>User-defined size</source>
        <translation>User-defined size</translation>
    </message>
    <message id="110709">
        <source>Labels on the sheet</source>
        <translation>Labels on the sheet</translation>
    </message>
    <message id="110710">
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
    <message id="110711">
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message id="110712">
        <source>Continuous form</source>
        <translation>Continuous form</translation>
    </message>
    <message id="110714">
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message id="110715">
        <source>Rounded rectangle</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message id="110716">
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message id="110717">
        <source>The layout cannot be shown: please check the sizes.</source>
        <translation>The layout cannot be shown: please check the sizes.</translation>
    </message>
    <message id="110718">
        <source>Preview of the sheet layout</source>
        <translation>Preview of the sheet layout</translation>
    </message>
    <message id="110719">
        <source>&amp;Search</source>
        <translation>&amp;Search</translation>
    </message>
    <message id="110721">
        <source>Margins and gaps</source>
        <translation>Margins and gaps</translation>
    </message>
    <message id="110722">
        <source>Left margin</source>
        <translation>Left margin</translation>
    </message>
    <message id="110723">
        <source>Right margin</source>
        <translation>Right margin</translation>
    </message>
    <message id="110724">
        <source>Top margin</source>
        <translation>Top margin</translation>
    </message>
    <message id="110725">
        <source>Bottom margin</source>
        <translation>Bottom margin</translation>
    </message>
    <message id="110726">
        <source>Horizontal gap</source>
        <translation>Horizontal gap</translation>
    </message>
    <message id="110727">
        <source>Vertical gap</source>
        <translation>Vertical gap</translation>
    </message>
    <message id="110728">
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message id="110729">
        <source>Space between the left edge of the paper and the first column</source>
        <translation>Space between the left edge of the paper and the first column</translation>
    </message>
    <message id="110730">
        <source>Space between the right edge of the paper and the last column</source>
        <translation>Space between the right edge of the paper and the last column</translation>
    </message>
    <message id="110731">
        <source>Space between the top edge of the paper and the first row</source>
        <translation>Space between the top edge of the paper and the first row</translation>
    </message>
    <message id="110732">
        <source>Space between the bottom edge of the paper and the last row</source>
        <translation>Space between the bottom edge of the paper and the last row</translation>
    </message>
    <message id="110733">
        <source>Space between two columns</source>
        <translation>Space between two columns</translation>
    </message>
    <message id="110734">
        <source>Space between two rows</source>
        <translation>Space between two rows</translation>
    </message>
    <message id="110735">
        <source>How far a label may run over its edges (0 to 5 mm)</source>
        <translation>How far a label may run over its edges (0 to 5 mm)</translation>
    </message>
    <message id="110736">
        <source>The picture is only shown on the screen, behind the labels; it is not printed.</source>
        <translation>The picture is only shown on the screen, behind the labels; it is not printed.</translation>
    </message>
    <message id="110737">
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message id="110738">
        <source>Layout details</source>
        <translation>Layout details</translation>
    </message>
    <message id="110742">
        <source>When the layout changes</source>
        <translation>When the layout changes</translation>
    </message>
    <message id="110743">
        <source>Keep the elements as they are</source>
        <translation>Keep the elements as they are</translation>
    </message>
    <message id="110744">
        <source>Scale the elements with the labels</source>
        <translation>Scale the elements with the labels</translation>
    </message>
    <message id="110745">
        <source>Scale the font sizes too</source>
        <translation>Scale the font sizes too</translation>
    </message>
    <message id="110746">
        <source>Scale the page boxes too</source>
        <translation>Scale the page boxes too</translation>
    </message>
    <message id="110750">
        <source>Width of the paper</source>
        <translation>Width of the paper</translation>
    </message>
    <message id="110751">
        <source>Height of the paper</source>
        <translation>Height of the paper</translation>
    </message>
    <message id="110756">
        <source>The sheet layout could not be applied.</source>
        <translation>The sheet layout could not be applied.</translation>
    </message>
    <message id="110757">
        <source>No label fits on the paper.</source>
        <translation>No label fits on the paper.</translation>
    </message>
    <message id="110760">
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message id="110761">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="110762">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="110763">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="110764">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="110765">
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message id="110766">
        <source>First</source>
        <translation>First</translation>
    </message>
    <message id="110767">
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message id="110768">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="110769">
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message id="110770">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="110771">
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message id="110772">
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message id="110773">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="110774">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="110775">
        <source>Sheet</source>
        <translation>Sheet</translation>
    </message>
    <message id="110776">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="110777">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="110778">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="110779">
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message id="110780">
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message id="110781">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="110782">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110783">
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message id="110785">
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message id="110786">
        <source>Strikeout</source>
        <translation>Strikeout</translation>
    </message>
    <message id="110788">
        <source>Horizontal alignment</source>
        <translation>Horizontal alignment</translation>
    </message>
    <message id="110789">
        <source>Vertical alignment</source>
        <translation>Vertical alignment</translation>
    </message>
    <message id="110790">
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message id="110792">
        <source>Wrap lines</source>
        <translation>Wrap lines</translation>
    </message>
    <message id="110793">
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message id="110794">
        <source>Pages that show the box</source>
        <translation>Pages that show the box</translation>
    </message>
    <message id="110795">
        <source>All pages</source>
        <translation>All pages</translation>
    </message>
    <message id="110796">
        <source>Odd pages</source>
        <translation>Odd pages</translation>
    </message>
    <message id="110797">
        <source>Even pages</source>
        <translation>Even pages</translation>
    </message>
    <message id="110798">
        <source>First page only</source>
        <translation>First page only</translation>
    </message>
    <message id="110799">
        <source>Last page only</source>
        <translation>Last page only</translation>
    </message>
    <message id="110800">
        <source>Do not print on the first page</source>
        <translation>Do not print on the first page</translation>
    </message>
    <message id="110801">
        <source>Do not print on the last page</source>
        <translation>Do not print on the last page</translation>
    </message>
    <message id="110802">
        <source>Whether the box is printed on top of the labels or under them</source>
        <translation>Whether the box is printed on top of the labels or under them</translation>
    </message>
    <message id="110803">
        <source>Above the labels</source>
        <translation>Above the labels</translation>
    </message>
    <message id="110804">
        <source>Below the labels</source>
        <translation>Below the labels</translation>
    </message>
    <message id="110805">
        <source>Please choose the pages that show the box.</source>
        <translation>Please choose the pages that show the box.</translation>
    </message>
    <message id="110807">
        <source>Please choose the horizontal alignment.</source>
        <translation>Please choose the horizontal alignment.</translation>
    </message>
    <message id="110808">
        <source>Please choose the vertical alignment.</source>
        <translation>Please choose the vertical alignment.</translation>
    </message>
    <message id="110809">
        <source>, Bold</source>
        <translation>, Bold</translation>
    </message>
    <message id="110810">
        <source>, Italic</source>
        <translation>, Italic</translation>
    </message>
    <message id="110811">
        <source>, Strikeout</source>
        <translation>, Strikeout</translation>
    </message>
    <message id="110812">
        <source>, Underline</source>
        <translation>, Underline</translation>
    </message>
    <message id="110816">
        <source>Page box</source>
        <translation>Page box</translation>
    </message>
    <message id="110817">
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message id="110825">
        <source>A search is running. Do you want to stop it?</source>
        <translation>A search is running. Do you want to stop it?</translation>
    </message>
    <message id="110826">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="110829">
        <source>Please enter the text to search for.</source>
        <translation>Please enter the text to search for.</translation>
    </message>
    <message id="110843">
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message id="110854">
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message id="110855">
        <source>Outline with filled letters</source>
        <translation>Outline with filled letters</translation>
    </message>
    <message id="110856">
        <source>Outline only, with hollow letters</source>
        <translation>Outline only, with hollow letters</translation>
    </message>
    <message id="110857">
        <source>Straight text</source>
        <translation>Straight text</translation>
    </message>
    <message id="110858">
        <source>Rotation of the text in degrees</source>
        <translation>Rotation of the text in degrees</translation>
    </message>
    <message id="110859">
        <source>Text on a circle</source>
        <translation>Text on a circle</translation>
    </message>
    <message id="110860">
        <source>Start angle</source>
        <translation>Start angle</translation>
    </message>
    <message id="110861">
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message id="110862">
        <source>Part of the circle</source>
        <translation>Part of the circle</translation>
    </message>
    <message id="110866">
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message id="110867">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110868">
        <source>Brand</source>
        <translation>Brand</translation>
    </message>
    <message id="110869">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="110870">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="110871">
        <source>Sheet layout</source>
        <translation>Sheet layout</translation>
    </message>
    <message id="110874">
        <source>The picture could not be loaded.</source>
        <translation>The picture could not be loaded.</translation>
    </message>
    <message id="110875">
        <source>The data is not a picture in a format this program can read.</source>
        <translation>The data is not a picture in a format this program can read.</translation>
    </message>
    <message id="110876">
        <source>&amp;Graphics</source>
        <translation>&amp;Graphics</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110878">
        <source>Print the box</source>
        <translation>Print the box</translation>
    </message>
    <message id="110879">
        <source>Print on</source>
        <translation>Print on</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>The label engine cannot be started. Please reinstall the program.</translation>
    </message>
    <message id="110882">
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message id="110883">
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message id="110884">
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message id="110885">
        <source>Error correction level</source>
        <translation>Error correction level</translation>
    </message>
    <message id="110886">
        <source>Error correction</source>
        <translation>Error correction</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Don't ask me again</translation>
    </message>
    <message id="110888">
        <source>Do you want to set the quantity to fill the whole sheet?</source>
        <translation>Do you want to set the quantity to fill the whole sheet?</translation>
    </message>
    <message id="110889">
        <source>A POSTNET code has 5, 9 or 11 digits.</source>
        <translation>A POSTNET code has 5, 9 or 11 digits.</translation>
    </message>
    <message id="110890">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="110891">
        <source>Barcode and text</source>
        <translation>Barcode and text</translation>
    </message>
    <message id="110892">
        <source>Barcode only</source>
        <translation>Barcode only</translation>
    </message>
    <message id="110893">
        <source>Full ASCII</source>
        <translation>Full ASCII</translation>
    </message>
    <message id="110894">
        <source>A PLANET code has 11 or 13 digits.</source>
        <translation>A PLANET code has 11 or 13 digits.</translation>
    </message>
    <message id="110895">
        <source>Code 11 holds only digits and the minus sign.</source>
        <translation>Code 11 holds only digits and the minus sign.</translation>
    </message>
    <message id="110896">
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message id="110897">
        <source>Quantity field</source>
        <translation>Quantity field</translation>
    </message>
    <message id="110898">
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message id="110899">
        <source>&amp;Fields...</source>
        <translation>&amp;Fields...</translation>
    </message>
    <message id="110900">
        <source>Please choose the quantity field, or (none).</source>
        <translation>Please choose the quantity field, or (none).</translation>
    </message>
    <message id="110901">
        <source>Which field holds the number of labels to print for each record?</source>
        <translation>Which field holds the number of labels to print for each record?</translation>
    </message>
    <message id="110904">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="110905">
        <source>Fewer</source>
        <translation>Fewer</translation>
    </message>
    <message id="110909">
        <source>Printing order</source>
        <translation>Printing order</translation>
    </message>
    <message id="110910">
        <source>Column by column</source>
        <translation>Column by column</translation>
    </message>
    <message id="110911">
        <source>Row by row</source>
        <translation>Row by row</translation>
    </message>
    <message id="110912">
        <source>Text fit</source>
        <translation>Text fit</translation>
    </message>
    <message id="110913">
        <source>Shrink to fit</source>
        <translation>Shrink to fit</translation>
    </message>
    <message id="110914">
        <source>The data could not be read.</source>
        <translation>The data could not be read.</translation>
    </message>
    <message id="110915">
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message id="110916">
        <source>Data copied to the clipboard</source>
        <translation>Data copied to the clipboard</translation>
    </message>
    <message id="110917">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="110918">
        <source>A spreadsheet, database or text file, or the clipboard</source>
        <translation>A spreadsheet, database or text file, or the clipboard</translation>
    </message>
    <message id="110919">
        <source>Alignment</source>
        <translation>Alignment</translation>
    </message>
    <message id="110920">
        <source>Top left</source>
        <translation>Top left</translation>
    </message>
    <message id="110921">
        <source>Top centre</source>
        <translation>Top centre</translation>
    </message>
    <message id="110922">
        <source>Top right</source>
        <translation>Top right</translation>
    </message>
    <message id="110923">
        <source>Middle left</source>
        <translation>Middle left</translation>
    </message>
    <message id="110924">
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message id="110925">
        <source>Middle right</source>
        <translation>Middle right</translation>
    </message>
    <message id="110926">
        <source>Bottom left</source>
        <translation>Bottom left</translation>
    </message>
    <message id="110927">
        <source>Bottom centre</source>
        <translation>Bottom centre</translation>
    </message>
    <message id="110928">
        <source>Bottom right</source>
        <translation>Bottom right</translation>
    </message>
    <message id="110929">
        <source>Where the picture sits in its box</source>
        <translation>Where the picture sits in its box</translation>
    </message>
    <message id="110930">
        <source>Please choose how the picture is sized.</source>
        <translation>Please choose how the picture is sized.</translation>
    </message>
    <message id="110931">
        <source>Please choose the alignment of the picture.</source>
        <translation>Please choose the alignment of the picture.</translation>
    </message>
    <message id="110932">
        <source>Export a &amp;barcode as a picture...</source>
        <translation>Export a &amp;barcode as a picture...</translation>
    </message>
    <message id="110935">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="110936">
        <source>Please choose a barcode from the list.</source>
        <translation>Please choose a barcode from the list.</translation>
    </message>
    <message id="110939">
        <source>&amp;Open the folder after the export</source>
        <translation>&amp;Open the folder after the export</translation>
    </message>
    <message id="110942">
        <source>Please choose a quality.</source>
        <translation>Please choose a quality.</translation>
    </message>
    <message id="110943">
        <source>Export labels as &amp;pictures...</source>
        <translation>Export labels as &amp;pictures...</translation>
    </message>
    <message id="110944">
        <source>&amp;Export</source>
        <translation>&amp;Export</translation>
    </message>
    <message id="110945">
        <source>Export barcode</source>
        <translation>Export barcode</translation>
    </message>
    <message id="110946">
        <source>Export labels</source>
        <translation>Export labels</translation>
    </message>
    <message id="110947">
        <source>Choose the labels to export.</source>
        <translation>Choose the labels to export.</translation>
    </message>
    <message id="110948">
        <source>Export file</source>
        <translation>Export file</translation>
    </message>
    <message id="110953">
        <source>The database of the exported records could not be created.</source>
        <translation>The database of the exported records could not be created.</translation>
    </message>
    <message id="110954">
        <source>Not all exported records could be written to the database.</source>
        <translation>Not all exported records could be written to the database.</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Don't show this message again</translation>
    </message>
    <message id="110956">
        <source>And</source>
        <translation>And</translation>
    </message>
    <message id="110957">
        <source>Or</source>
        <translation>Or</translation>
    </message>
    <message id="110958">
        <source>Check the combination of the application identifiers</source>
        <translation>Check the combination of the application identifiers</translation>
    </message>
    <message id="110959">
        <source>The barcode engine refused the content</source>
        <translation>The barcode engine refused the content</translation>
    </message>
    <message id="110960">
        <source>Choose a picture from the clip art</source>
        <translation>Choose a picture from the clip art</translation>
    </message>
    <message id="110962">
        <source>Clip art</source>
        <translation>Clip art</translation>
    </message>
    <message id="110963">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="110964">
        <source>&amp;Barcode</source>
        <translation>&amp;Barcode</translation>
    </message>
    <message id="110965">
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message id="110966">
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message id="110967">
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message id="110968">
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message id="110969">
        <source>Insert a data field</source>
        <translation>Insert a data field</translation>
    </message>
    <message id="110970">
        <source>Insert a counter</source>
        <translation>Insert a counter</translation>
    </message>
    <message id="110971">
        <source>Insert a reference</source>
        <translation>Insert a reference</translation>
    </message>
    <message id="110972">
        <source>Show the text as it will be printed</source>
        <translation>Show the text as it will be printed</translation>
    </message>
    <message id="110973">
        <source>This label has no data source. Do you want to start the data wizard?</source>
        <translation>This label has no data source. Do you want to start the data wizard?</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message id="110992">
        <source>Decimal (0-9)</source>
        <translation>Decimal (0-9)</translation>
    </message>
    <message id="110993">
        <source>Base 36, upper case (0-9, A-Z)</source>
        <translation>Base 36, upper case (0-9, A-Z)</translation>
    </message>
    <message id="110994">
        <source>Base 36, lower case (0-9, a-z)</source>
        <translation>Base 36, lower case (0-9, a-z)</translation>
    </message>
    <message id="110995">
        <source>Letters, upper case (A-Z)</source>
        <translation>Letters, upper case (A-Z)</translation>
    </message>
    <message id="110996">
        <source>Letters, lower case (a-z)</source>
        <translation>Letters, lower case (a-z)</translation>
    </message>
    <message id="110997">
        <source>Hexadecimal (0-9, A-F)</source>
        <translation>Hexadecimal (0-9, A-F)</translation>
    </message>
    <message id="110998">
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message id="110999">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="111000">
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message id="111001">
        <source>Digits</source>
        <translation>Digits</translation>
    </message>
    <message id="111002">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="111003">
        <source>Count on after printing</source>
        <translation>Count on after printing</translation>
    </message>
    <message id="111004">
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message id="111005">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="111006">
        <source>Data field</source>
        <translation>Data field</translation>
    </message>
    <message id="111007">
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message id="111008">
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message id="111009">
        <source>Edit the field</source>
        <translation>Edit the field</translation>
    </message>
    <message id="111010">
        <source>Edit the counter</source>
        <translation>Edit the counter</translation>
    </message>
    <message id="111011">
        <source>Edit the reference</source>
        <translation>Edit the reference</translation>
    </message>
    <message id="111012">
        <source>Show this dialog when inserting</source>
        <translation>Show this dialog when inserting</translation>
    </message>
    <message id="111013">
        <source>Please choose a reference.</source>
        <translation>Please choose a reference.</translation>
    </message>
    <message id="111014">
        <source>Please choose a field.</source>
        <translation>Please choose a field.</translation>
    </message>
    <message id="111015">
        <source>The step must not be 0.</source>
        <translation>The step must not be 0.</translation>
    </message>
    <message id="111016">
        <source>The number of digits must be from 1 to 255.</source>
        <translation>The number of digits must be from 1 to 255.</translation>
    </message>
    <message id="111017">
        <source>Please choose the type of counter.</source>
        <translation>Please choose the type of counter.</translation>
    </message>
    <message id="111018">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="111020">
        <source>Starting...</source>
        <translation>Starting...</translation>
    </message>
    <message id="111021">
        <source>Reading settings...</source>
        <translation>Reading settings...</translation>
    </message>
    <message id="111022">
        <source>Loading printer settings...</source>
        <translation>Loading printer settings...</translation>
    </message>
    <message id="111023">
        <source>Loading options...</source>
        <translation>Loading options...</translation>
    </message>
    <message id="111024">
        <source>Loading toolbars...</source>
        <translation>Loading toolbars...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Reading the font list...</translation>
    </message>
    <message id="111026">
        <source>Creating a new label job...</source>
        <translation>Creating a new label job...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Applying the interface language...</translation>
    </message>
    <message id="111029">
        <source>About this barcode</source>
        <translation>About this barcode</translation>
    </message>
    <message id="111030">
        <source>More about this barcode</source>
        <translation>More about this barcode</translation>
    </message>
    <message id="111031">
        <source>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</source>
        <translation>EAN-13: the 13-digit article number used on retail goods worldwide. Enter 12 digits; the check digit is added.</translation>
    </message>
    <message id="111032">
        <source>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</source>
        <translation>EAN-8: the short article number for small packages. Enter 7 digits; the check digit is added.</translation>
    </message>
    <message id="111033">
        <source>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</source>
        <translation>EAN-128: Code 128 with the FNC1 start that marks GS1 data.</translation>
    </message>
    <message id="111034">
        <source>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</source>
        <translation>ITF-14: the 14-digit shipping container code. Enter 13 digits when the check digit is added automatically, all 14 when it is typed with the code.</translation>
    </message>
    <message id="111035">
        <source>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</source>
        <translation>UPC-A: the 12-digit product code of North America; UPC-E is its short form. Enter 11 digits; the check digit is added.</translation>
    </message>
    <message id="111036">
        <source>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</source>
        <translation>Code 39: digits, capital letters and a few symbols, or every ASCII character with Full ASCII; widely used in industry.</translation>
    </message>
    <message id="111037">
        <source>Interleaved 2 of 5: digits only, in pairs.</source>
        <translation>Interleaved 2 of 5: digits only, in pairs.</translation>
    </message>
    <message id="111038">
        <source>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</source>
        <translation>Codabar: digits and a few symbols, between start and stop characters A to D; used by libraries and blood banks.</translation>
    </message>
    <message id="111039">
        <source>Data Matrix: a square two-dimensional code for much data in little space.</source>
        <translation>Data Matrix: a square two-dimensional code for much data in little space.</translation>
    </message>
    <message id="111040">
        <source>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</source>
        <translation>QR Code: a two-dimensional code read by phones; holds text, addresses and links.</translation>
    </message>
    <message id="111041">
        <source>POSTNET: the former United States postal code for ZIP codes.</source>
        <translation>POSTNET: the former United States postal code for ZIP codes.</translation>
    </message>
    <message id="111042">
        <source>Industrial 2 of 5: digits only; an older industrial code.</source>
        <translation>Industrial 2 of 5: digits only; an older industrial code.</translation>
    </message>
    <message id="111043">
        <source>Code 93: a denser version of Code 39.</source>
        <translation>Code 93: a denser version of Code 39.</translation>
    </message>
    <message id="111044">
        <source>Code 11: digits and the minus sign; used for telecommunication equipment.</source>
        <translation>Code 11: digits and the minus sign; used for telecommunication equipment.</translation>
    </message>
    <message id="111045">
        <source>PLANET: the United States postal code for tracking mail.</source>
        <translation>PLANET: the United States postal code for tracking mail.</translation>
    </message>
    <message id="111046">
        <source>Code 128: all ASCII characters in a compact code.</source>
        <translation>Code 128: all ASCII characters in a compact code.</translation>
    </message>
    <message id="111047">
        <source>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</source>
        <translation>GS1-128: Code 128 with GS1 application identifiers, such as (01) for the article number.</translation>
    </message>
    <message id="111048">
        <source>The content is valid.</source>
        <translation>The content is valid.</translation>
    </message>
    <message id="111049">
        <source>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</source>
        <translation>Only digits, capital letters, the space and - . $ / + % are allowed; tick Full ASCII for other characters.</translation>
    </message>
    <message id="111050">
        <source>Do you want to keep the barcode as it is?</source>
        <translation>Do you want to keep the barcode as it is?</translation>
    </message>
    <message id="111051">
        <source>Valid</source>
        <translation>Valid</translation>
    </message>
    <message id="111052">
        <source>Wrong length</source>
        <translation>Wrong length</translation>
    </message>
    <message id="111053">
        <source>Character not allowed</source>
        <translation>Character not allowed</translation>
    </message>
    <message id="111054">
        <source>Start or stop character missing</source>
        <translation>Start or stop character missing</translation>
    </message>
    <message id="111055">
        <source>Refused</source>
        <translation>Refused</translation>
    </message>
    <message id="111056">
        <source>No content</source>
        <translation>No content</translation>
    </message>
    <message id="111057">
        <source>Unknown barcode type</source>
        <translation>Unknown barcode type</translation>
    </message>
    <message id="111058">
        <source>Wrong add-on</source>
        <translation>Wrong add-on</translation>
    </message>
    <message id="111059">
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message id="111060">
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message id="111061">
        <source>Scan</source>
        <translation>Scan</translation>
    </message>
    <message id="111062">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="111063">
        <source>Paper type</source>
        <translation>Paper type</translation>
    </message>
    <message id="111064">
        <source>Browse by folder</source>
        <translation>Browse by folder</translation>
    </message>
    <message id="111065">
        <source>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</source>
        <translation>Search for a layout by a part of its name, such as 3 x 8 or 70 x 37:</translation>
    </message>
    <message id="111066">
        <source>Export pa&amp;ges...</source>
        <translation>Export pa&amp;ges...</translation>
    </message>
    <message id="111067">
        <source>Export pages</source>
        <translation>Export pages</translation>
    </message>
    <message id="111068">
        <source>Choose the pages to export.</source>
        <translation>Choose the pages to export.</translation>
    </message>
    <message id="111069">
        <source>&amp;All pages</source>
        <translation>&amp;All pages</translation>
    </message>
    <message id="111070">
        <source>&amp;Current page</source>
        <translation>&amp;Current page</translation>
    </message>
    <message id="111071">
        <source>&amp;Pages:</source>
        <translation>&amp;Pages:</translation>
    </message>
    <message id="111072">
        <source>Enter a page number or a range, for example 1-3.</source>
        <translation>Enter a page number or a range, for example 1-3.</translation>
    </message>
    <message id="111073">
        <source>Please choose the pages to export.</source>
        <translation>Please choose the pages to export.</translation>
    </message>
    <message id="111074">
        <source>The page range is not valid.</source>
        <translation>The page range is not valid.</translation>
    </message>
    <message id="111077">
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message id="111078">
        <source>&amp;Quality</source>
        <translation>&amp;Quality</translation>
    </message>
    <message id="111079">
        <source>Please choose a file format.</source>
        <translation>Please choose a file format.</translation>
    </message>
    <message id="111080">
        <source>Exporting</source>
        <translation>Exporting</translation>
    </message>
    <message id="111084">
        <source>New labels</source>
        <translation>New labels</translation>
    </message>
    <message id="111085">
        <source>Start a new label job</source>
        <translation>Start a new label job</translation>
    </message>
    <message id="111086">
        <source>Choose a sheet layout</source>
        <translation>Choose a sheet layout</translation>
    </message>
    <message id="111087">
        <source>Recent files</source>
        <translation>Recent files</translation>
    </message>
    <message id="111089">
        <source>Examples</source>
        <translation>Examples</translation>
    </message>
    <message id="111090">
        <source>Example files</source>
        <translation>Example files</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>More examples...</translation>
    </message>
    <message id="111092">
        <source>Opening files</source>
        <translation>Opening files</translation>
    </message>
    <message id="111093">
        <source>Save as &amp;default template</source>
        <translation>Save as &amp;default template</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="111102">
        <source>www.quillmark.example</source>
        <translation>www.quillmark.example</translation>
    </message>
    <message id="111105">
        <source>The label size will be |1. Do you want to go on?</source>
        <translation>The label size will be |1. Do you want to go on?</translation>
    </message>
    <message id="111106">
        <source>Add to the current rotation</source>
        <translation>Add to the current rotation</translation>
    </message>
    <message id="111107">
        <source>Set the rotation</source>
        <translation>Set the rotation</translation>
    </message>
    <message id="111108">
        <source>Angle in degrees</source>
        <translation>Angle in degrees</translation>
    </message>
    <message id="111109">
        <source>Rotate by 45°</source>
        <translation>Rotate by 45°</translation>
    </message>
    <message id="111110">
        <source>Rotate by 90°</source>
        <translation>Rotate by 90°</translation>
    </message>
    <message id="111111">
        <source>Rotate by 180°</source>
        <translation>Rotate by 180°</translation>
    </message>
    <message id="111112">
        <source>Rotate by 270°</source>
        <translation>Rotate by 270°</translation>
    </message>
    <message id="111113">
        <source>Rotate by an angle...</source>
        <translation>Rotate by an angle...</translation>
    </message>
    <message id="111114">
        <source>No rotation</source>
        <translation>No rotation</translation>
    </message>
    <message id="111115">
        <source>Do you want to export anyway?</source>
        <translation>Do you want to export anyway?</translation>
    </message>
    <message id="111116">
        <source>Auto &amp;size</source>
        <translation>Auto &amp;size</translation>
    </message>
    <message id="111117">
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message id="111118">
        <source>Anchored left</source>
        <translation>Anchored left</translation>
    </message>
    <message id="111119">
        <source>Anchored in the centre</source>
        <translation>Anchored in the centre</translation>
    </message>
    <message id="111120">
        <source>Anchored right</source>
        <translation>Anchored right</translation>
    </message>
    <message id="111121">
        <source>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</source>
        <translation>This barcode holds items that a barcode cannot take (references, or data fields that the label's data source does not have). They are not shown here, and OK or Apply after a change removes them.</translation>
    </message>
    <message id="111131">
        <source>Please enter a width and height greater than 0.</source>
        <translation>Please enter a width and height greater than 0.</translation>
    </message>
    <message id="119301">
        <source>The data links of this job connect to database servers or run queries stored in the job:</source>
        <translation>The data links of this job connect to database servers or run queries stored in the job:</translation>
    </message>
    <message id="119304">
        <source>runs a query stored in the job</source>
        <translation>runs a query stored in the job</translation>
    </message>
    <message id="119305">
        <source>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</source>
        <translation>Do you want to connect now? With No, the job keeps the records stored in its file and connects to nothing.</translation>
    </message>
    <message id="119306">
        <source>The refresh was cancelled.</source>
        <translation>The refresh was cancelled.</translation>
    </message>
    <message id="300000">
        <source>Page number</source>
        <translation>Page number</translation>
    </message>
    <message id="300001">
        <source>Number of pages</source>
        <translation>Number of pages</translation>
    </message>
    <message id="300002">
        <source>First label on the page</source>
        <translation>First label on the page</translation>
    </message>
    <message id="300003">
        <source>Last label on the page</source>
        <translation>Last label on the page</translation>
    </message>
    <message id="300004">
        <source>Number of labels</source>
        <translation>Number of labels</translation>
    </message>
    <message id="300005">
        <source>File path</source>
        <translation>File path</translation>
    </message>
    <message id="300006">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Layout brand</translation>
    </message>
    <message id="300008">
        <source>Layout information</source>
        <translation>Layout information</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Layout name</translation>
    </message>
    <message id="300010">
        <source>Date and time</source>
        <translation>Date and time</translation>
    </message>
    <message id="300011">
        <source>Computer name</source>
        <translation>Computer name</translation>
    </message>
    <message id="300012">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="300013">
        <source>Column</source>
        <translation>Column</translation>
    </message>
    <message id="300014">
        <source>Row</source>
        <translation>Row</translation>
    </message>
    <message id="300015">
        <source>Label number</source>
        <translation>Label number</translation>
    </message>
    <message id="300016">
        <source>Label group name</source>
        <translation>Label group name</translation>
    </message>
    <message id="300017">
        <source>Modulo 10 check digit</source>
        <translation>Modulo 10 check digit</translation>
    </message>
    <message id="300100">
        <source>No filter</source>
        <translation>No filter</translation>
    </message>
    <message id="300101">
        <source>One condition</source>
        <translation>One condition</translation>
    </message>
    <message id="300102">
        <source>Two conditions</source>
        <translation>Two conditions</translation>
    </message>
    <message id="300110">
        <source>Font of the human-readable text</source>
        <translation>Font of the human-readable text</translation>
    </message>
    <message id="300111">
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message id="300112">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="300113">
        <source>The code is longer than needed: the extra digits will be dropped.</source>
        <translation>The code is longer than needed: the extra digits will be dropped.</translation>
    </message>
    <message id="300114">
        <source>Code too long</source>
        <translation>Code too long</translation>
    </message>
    <message id="300115">
        <source>Lower-case letters</source>
        <translation>Lower-case letters</translation>
    </message>
    <message id="300116">
        <source>Lower-case letters will be printed as capitals.</source>
        <translation>Lower-case letters will be printed as capitals.</translation>
    </message>
    <message id="300117">
        <source>Please enter a label width and height greater than 0.</source>
        <translation>Please enter a label width and height greater than 0.</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Updates can only be installed by a user with administrator rights.</translation>
    </message>
    <message id="300119">
        <source>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</source>
        <translation>PDF417: a stacked two-dimensional code for large amounts of data, as on ID cards and shipping labels.</translation>
    </message>
    <message id="300120">
        <source>Cop&amp;y label group</source>
        <translation>Cop&amp;y label group</translation>
    </message>
    <message id="300121">
        <source>Paste label &amp;group</source>
        <translation>Paste label &amp;group</translation>
    </message>
    <message id="300123">
        <source>Repetitions</source>
        <translation>Repetitions</translation>
    </message>
    <message id="300124">
        <source>Start again</source>
        <translation>Start again</translation>
    </message>
    <message id="300125">
        <source>Maximum value</source>
        <translation>Maximum value</translation>
    </message>
    <message id="300126">
        <source>never</source>
        <translation>never</translation>
    </message>
    <message id="300127">
        <source>at each label group</source>
        <translation>at each label group</translation>
    </message>
    <message id="300128">
        <source>(0: no maximum)</source>
        <translation>(0: no maximum)</translation>
    </message>
    <message id="300129">
        <source>Please choose when the counter starts again.</source>
        <translation>Please choose when the counter starts again.</translation>
    </message>
    <message id="300130">
        <source>The number of repetitions must not be 0.</source>
        <translation>The number of repetitions must not be 0.</translation>
    </message>
    <message id="300131">
        <source>The maximum value and the step must have the same sign.</source>
        <translation>The maximum value and the step must have the same sign.</translation>
    </message>
    <message id="300132">
        <source>Without their signs, the maximum value must be at least as large as the step.</source>
        <translation>Without their signs, the maximum value must be at least as large as the step.</translation>
    </message>
    <message id="300133">
        <source>The maximum value must lie beyond the start value.</source>
        <translation>The maximum value must lie beyond the start value.</translation>
    </message>
    <message id="300134">
        <source>Text encoding</source>
        <translation>Text encoding</translation>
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
        <translation>Log on with the trusted login of this computer</translation>
    </message>
    <message id="300210">
        <source>PDF file written: |1</source>
        <translation>PDF file written: |1</translation>
    </message>
    <message id="300211">
        <source>The set of documents is incomplete. These files were written before printing stopped:</source>
        <translation>The set of documents is incomplete. These files were written before printing stopped:</translation>
    </message>
    <message id="300460">
        <source>Centre horizontally</source>
        <translation>Centre horizontally</translation>
    </message>
    <message id="300461">
        <source>Centre vertically</source>
        <translation>Centre vertically</translation>
    </message>
    <message id="300462">
        <source>Centre in both directions</source>
        <translation>Centre in both directions</translation>
    </message>
    <message id="300463">
        <source>Undo |1</source>
        <translation>Undo |1</translation>
    </message>
    <message id="300464">
        <source>Redo |1</source>
        <translation>Redo |1</translation>
    </message>
    <message id="300480">
        <source>Page |1/|2</source>
        <translation>Page |1/|2</translation>
    </message>
    <message id="300481">
        <source>Labels |1-|2/|3</source>
        <translation>Labels |1-|2/|3</translation>
    </message>
    <message id="300482">
        <source>Groups: |1</source>
        <translation>Groups: |1</translation>
    </message>
    <message id="300483">
        <source>Zoom |1%</source>
        <translation>Zoom |1%</translation>
    </message>
    <message id="300484">
        <source>The data could not be refreshed (|1 of |2 label groups failed).</source>
        <translation>The data could not be refreshed (|1 of |2 label groups failed).</translation>
    </message>
    <message id="300485">
        <source>Do you want to cut the selected elements (|1)?</source>
        <translation>Do you want to cut the selected elements (|1)?</translation>
    </message>
    <message id="300486">
        <source>Do you want to delete the selected elements (|1)?</source>
        <translation>Do you want to delete the selected elements (|1)?</translation>
    </message>
    <message id="300540">
        <source>Do you want to cut the selected element "|1"?</source>
        <translation>Do you want to cut the selected element "|1"?</translation>
    </message>
    <message id="300541">
        <source>Do you want to delete the selected element "|1"?</source>
        <translation>Do you want to delete the selected element "|1"?</translation>
    </message>
    <message id="300542">
        <source>Do you want to cut the selected element?</source>
        <translation>Do you want to cut the selected element?</translation>
    </message>
    <message id="300543">
        <source>Do you want to delete the selected element?</source>
        <translation>Do you want to delete the selected element?</translation>
    </message>
    <message id="300544">
        <source>Do you want to delete the label "|1"?</source>
        <translation>Do you want to delete the label "|1"?</translation>
    </message>
    <message id="300487">
        <source>|1 (linked to records)</source>
        <translation>|1 (linked to records)</translation>
    </message>
    <message id="300488">
        <source>Quantity of |1</source>
        <translation>Quantity of |1</translation>
    </message>
    <message id="300489">
        <source>Printing page |1</source>
        <translation>Printing page |1</translation>
    </message>
    <message id="300490">
        <extracomment>The print-progress box's sheet line: the sheet printed now and the sheets of the job.</extracomment>
        <source>Sheet |1 of |2</source>
        <translation>Sheet |1 of |2</translation>
    </message>
    <message id="300491">
        <extracomment>The print-progress box's copy line: the copy printed now (a noun) and the copies of the job.</extracomment>
        <source>Copy |1 of |2</source>
        <translation>Copy |1 of |2</translation>
    </message>
    <message id="300492">
        <source>Label size: |1 x |2</source>
        <translation>Label size: |1 x |2</translation>
    </message>
    <message id="300493">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Print on |1</source>
        <translation>Print on |1</translation>
    </message>
    <message id="300494">
        <source>&amp;Current page (Page |1)</source>
        <translation>&amp;Current page (Page |1)</translation>
    </message>
    <message id="300495">
        <extracomment>A File menu item: |1 is the printer's name.</extracomment>
        <source>Properties of |1...</source>
        <translation>Properties of |1...</translation>
    </message>
    <message id="300496">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the database's name in quotes.</extracomment>
        <source>database |1</source>
        <translation>database |1</translation>
    </message>
    <message id="300497">
        <extracomment>Part of the line that names a data source before it is opened: |1 is the table's name in quotes.</extracomment>
        <source>reads the table |1</source>
        <translation>reads the table |1</translation>
    </message>
    <message id="300498">
        <extracomment>The print button's tooltip: |1 is the printer's name.</extracomment>
        <source>Print (|1)</source>
        <translation>Print (|1)</translation>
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
        <translation>There is nothing to paste: cut or copy elements or page boxes first.</translation>
    </message>
    <message id="300341">
        <source>Nothing was pasted: click the label the elements are to go into, then paste.</source>
        <translation>Nothing was pasted: click the label the elements are to go into, then paste.</translation>
    </message>
    <message id="300530">
        <source>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</source>
        <translation>the picture &quot;%1&quot; needs at least %2 of memory to be decoded and drawn beside the label's other pictures; at most %3 of the memory this program may use can be used for them.</translation>
    </message>
    <message id="120001">
        <source>Arrows</source>
        <translation>Arrows</translation>
    </message>
    <message id="120002">
        <source>Signs</source>
        <translation>Signs</translation>
    </message>
    <message id="120003">
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
    <message id="120004">
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message id="120005">
        <source>Food</source>
        <translation>Food</translation>
    </message>
    <message id="120006">
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message id="120101">
        <source>No scanner or camera was found.</source>
        <translation>No scanner or camera was found.</translation>
    </message>
    <message id="120102">
        <source>Select source</source>
        <translation>Select source</translation>
    </message>
    <message id="120103">
        <source>Scanners and cameras:</source>
        <translation>Scanners and cameras:</translation>
    </message>
    <message id="120104">
        <source>Scanning...</source>
        <translation>Scanning...</translation>
    </message>
    <message id="120105">
        <source>The picture could not be acquired:</source>
        <translation>The picture could not be acquired:</translation>
    </message>
    <message id="120106">
        <source>Looking for scanners and cameras...</source>
        <translation>Looking for scanners and cameras...</translation>
    </message>
    <message id="120107">
        <source>The picture could not be stored.</source>
        <translation>The picture could not be stored.</translation>
    </message>
    <message id="120111">
        <source>The device does not support this operation.</source>
        <translation>The device does not support this operation.</translation>
    </message>
    <message id="120112">
        <source>The scan was cancelled.</source>
        <translation>The scan was cancelled.</translation>
    </message>
    <message id="120113">
        <source>The device is busy.</source>
        <translation>The device is busy.</translation>
    </message>
    <message id="120114">
        <source>The device refused a setting.</source>
        <translation>The device refused a setting.</translation>
    </message>
    <message id="120115">
        <source>The device has no more data.</source>
        <translation>The device has no more data.</translation>
    </message>
    <message id="120116">
        <source>The document feeder is jammed.</source>
        <translation>The document feeder is jammed.</translation>
    </message>
    <message id="120117">
        <source>The document feeder is empty.</source>
        <translation>The document feeder is empty.</translation>
    </message>
    <message id="120118">
        <source>The scanner's cover is open.</source>
        <translation>The scanner's cover is open.</translation>
    </message>
    <message id="120119">
        <source>The device could not be read or written.</source>
        <translation>The device could not be read or written.</translation>
    </message>
    <message id="120120">
        <source>There is not enough memory.</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message id="120121">
        <source>You do not have permission to use the device.</source>
        <translation>You do not have permission to use the device.</translation>
    </message>
    <message id="120122">
        <source>The device reported error |1.</source>
        <translation>The device reported error |1.</translation>
    </message>
    <message id="120130">
        <source>The device sent a frame it had not announced.</source>
        <translation>The device sent a frame it had not announced.</translation>
    </message>
    <message id="120131">
        <source>The device sent a kind of frame this program cannot take.</source>
        <translation>The device sent a kind of frame this program cannot take.</translation>
    </message>
    <message id="120132">
        <source>The device sent |1 bits per sample.</source>
        <translation>The device sent |1 bits per sample.</translation>
    </message>
    <message id="120133">
        <source>The picture is too large or has no size.</source>
        <translation>The picture is too large or has no size.</translation>
    </message>
    <message id="120134">
        <source>The device's line length does not fit its width and depth.</source>
        <translation>The device's line length does not fit its width and depth.</translation>
    </message>
    <message id="120135">
        <source>The device sent frames in an order this program cannot take.</source>
        <translation>The device sent frames in an order this program cannot take.</translation>
    </message>
    <message id="120136">
        <source>The device's colour frames do not agree.</source>
        <translation>The device's colour frames do not agree.</translation>
    </message>
    <message id="120137">
        <source>The picture is too large.</source>
        <translation>The picture is too large.</translation>
    </message>
    <message id="120138">
        <source>The device sent no picture.</source>
        <translation>The device sent no picture.</translation>
    </message>
    <message id="120139">
        <source>The device did not send all three colours.</source>
        <translation>The device did not send all three colours.</translation>
    </message>
    <message id="120201">
        <source>The help page could not be opened. Open this file in a web browser:</source>
        <translation>The help page could not be opened. Open this file in a web browser:</translation>
    </message>
    <message id="120301">
        <source>This installation is managed by the system's package manager. Updates come from the package manager.</source>
        <translation>This installation is managed by the system's package manager. Updates come from the package manager.</translation>
    </message>
    <message id="120302">
        <source>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</source>
        <translation>No update address is configured for this installation. Updates come with the installation (the package manager or a new build).</translation>
    </message>
    <message id="120401">
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message id="120402">
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message id="120404">
        <extracomment>The sheet layout dialog's fourth tab: the layout's brand, model and description, its printing order and the scaling of elements when the layout changes (104027 "Position" is the element editors' tab).</extracomment>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="120901">
        <source>The settings could not be saved. Changes to them hold until the program ends.</source>
        <translation>The settings could not be saved. Changes to them hold until the program ends.</translation>
    </message>
    <message id="120902">
        <source>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</source>
        <translation>A damaged settings file was set aside; every setting is back to its default. The damaged file is kept as:</translation>
    </message>
    <message id="120903">
        <source>The disk is full.</source>
        <translation>The disk is full.</translation>
    </message>
    <message id="120904">
        <source>The disk is read-only.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message id="120905">
        <source>The folder does not exist.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message id="120906">
        <source>You have no permission to write there.</source>
        <translation>You have no permission to write there.</translation>
    </message>
    <message id="120907">
        <source>A folder has the file's name.</source>
        <translation>A folder has the file's name.</translation>
    </message>
    <message id="120908">
        <source>Something other than a file (a pipe or a device) has its name.</source>
        <translation>Something other than a file (a pipe or a device) has its name.</translation>
    </message>
    <message id="120909">
        <source>Its contents cannot be written back whole.</source>
        <translation>Its contents cannot be written back whole.</translation>
    </message>
    <message id="120910">
        <source>The reason is not known.</source>
        <translation>The reason is not known.</translation>
    </message>
    <message id="120911">
        <source>The number of copies can have at most six digits (up to 999,999).</source>
        <translation>The number of copies can have at most six digits (up to 999,999).</translation>
    </message>
    <message id="120912">
        <source>These elements could not be merged with their data:</source>
        <translation>These elements could not be merged with their data:</translation>
    </message>
    <message id="120913">
        <source>group &quot;%1&quot;</source>
        <translation>group &quot;%1&quot;</translation>
    </message>
    <message id="120914">
        <source>field &quot;%1&quot;</source>
        <translation>field &quot;%1&quot;</translation>
    </message>
    <message id="120915">
        <source>label %1</source>
        <translation>label %1</translation>
    </message>
    <message id="120916">
        <source>record %1</source>
        <translation>record %1</translation>
    </message>
    <message id="120917">
        <source>the field is not in the group's data.</source>
        <translation>the field is not in the group's data.</translation>
    </message>
    <message id="120918">
        <source>(and on %1 more label(s))</source>
        <translation>(and on %1 more label(s))</translation>
    </message>
    <message id="120919">
        <source>the picture file &quot;%1&quot; could not be read.</source>
        <translation>the picture file &quot;%1&quot; could not be read.</translation>
    </message>
    <message id="120920">
        <source>A file stands where one of its folders should be.</source>
        <translation>A file stands where one of its folders should be.</translation>
    </message>
    <message id="120921">
        <source>There is no home folder (HOME is not set).</source>
        <translation>There is no home folder (HOME is not set).</translation>
    </message>
    <message id="120922">
        <source>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</source>
        <translation>%1 needs about %2 of memory to load; at most %3 of the memory this program may use can be used for loading data.</translation>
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
