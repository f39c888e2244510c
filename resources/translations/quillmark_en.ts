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
    <message id="103002">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="103009">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="104041">
        <source>&amp;About </source>
        <translation>&amp;About </translation>
    </message>
    <message id="104071">
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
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
        <source>Domain or computer:</source>
        <translation>Domain or computer:</translation>
    </message>
    <message id="108007">
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message id="108008">
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message id="109007">
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message id="110037">
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
    <message id="110042">
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message id="110081">
        <source>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</source>
        <translation>Pictures (*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff)|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff</translation>
    </message>
    <message id="110082">
        <source>All files (*.*)|*.*</source>
        <translation>All files (*.*)|*.*</translation>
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
        <source>Help and support</source>
        <translation>Help and support</translation>
    </message>
    <message id="110100">
        <source>Getting started</source>
        <translation>Getting started</translation>
    </message>
    <message id="110131">
        <source>Online help</source>
        <translation>Online help</translation>
    </message>
    <message id="110168">
        <source>Start the data wizard</source>
        <translation>Start the data wizard</translation>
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
        <source>The value was:</source>
        <translation>The value was:</translation>
    </message>
    <message id="110220">
        <source>The file type items must come in threes: verb, text and command line.</source>
        <translation>The file type items must come in threes: verb, text and command line.</translation>
    </message>
    <message id="110221">
        <source>The file type class does not exist.</source>
        <translation>The file type class does not exist.</translation>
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
    <message id="110367">
        <source>Quillmark on the web</source>
        <translation>Quillmark on the web</translation>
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
    <message id="110790">
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message id="110791">
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message id="110881">
        <source>The label engine cannot be started. Please reinstall the program.</source>
        <translation>The label engine cannot be started. Please reinstall the program.</translation>
    </message>
    <message id="110887">
        <source>Don't ask me again</source>
        <translation>Don't ask me again</translation>
    </message>
    <message id="110955">
        <source>Don't show this message again</source>
        <translation>Don't show this message again</translation>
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
        <source>Preparing the label view...</source>
        <translation>Preparing the label view...</translation>
    </message>
    <message id="111023">
        <source>Loading toolbars...</source>
        <translation>Loading toolbars...</translation>
    </message>
    <message id="111024">
        <source>Loading printer settings...</source>
        <translation>Loading printer settings...</translation>
    </message>
    <message id="111025">
        <source>Reading the font list...</source>
        <translation>Reading the font list...</translation>
    </message>
    <message id="111026">
        <source>Opening the label file...</source>
        <translation>Opening the label file...</translation>
    </message>
    <message id="111028">
        <source>Applying the interface language...</source>
        <translation>Applying the interface language...</translation>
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
        <source>Examples</source>
        <translation>Examples</translation>
    </message>
    <message id="111091">
        <source>More examples...</source>
        <translation>More examples...</translation>
    </message>
    <message id="111092">
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message id="111094">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="111102">
        <source>Visit our web site</source>
        <translation>Visit our web site</translation>
    </message>
    <message id="300118">
        <source>Updates can only be installed by a user with administrator rights.</source>
        <translation>Updates can only be installed by a user with administrator rights.</translation>
    </message>
    <message id="104008">
        <source>Barcode</source>
        <translation>Barcode</translation>
    </message>
    <message id="104009">
        <source>Graphics</source>
        <translation>Graphics</translation>
    </message>
    <message id="104044">
        <source>Page box</source>
        <translation>Page box</translation>
    </message>
    <message id="110257">
        <source>The file could not be opened: </source>
        <translation>The file could not be opened: </translation>
    </message>
    <message id="110281">
        <source>- New job</source>
        <translation>- New job</translation>
    </message>
    <message id="110776">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="110877">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="110991">
        <source>Counter</source>
        <translation>Counter</translation>
    </message>
    <message id="300000">
        <source>Current page</source>
        <translation>Current page</translation>
    </message>
    <message id="300001">
        <source>Total pages</source>
        <translation>Total pages</translation>
    </message>
    <message id="300002">
        <source>First label on page</source>
        <translation>First label on page</translation>
    </message>
    <message id="300003">
        <source>Last label on page</source>
        <translation>Last label on page</translation>
    </message>
    <message id="300004">
        <source>Total labels</source>
        <translation>Total labels</translation>
    </message>
    <message id="300005">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="300006">
        <source>File title</source>
        <translation>File title</translation>
    </message>
    <message id="300007">
        <source>Layout brand</source>
        <translation>Layout brand</translation>
    </message>
    <message id="300008">
        <source>Layout info</source>
        <translation>Layout info</translation>
    </message>
    <message id="300009">
        <source>Layout name</source>
        <translation>Layout name</translation>
    </message>
    <message id="300010">
        <source>Current date</source>
        <translation>Current date</translation>
    </message>
    <message id="300011">
        <source>PC name</source>
        <translation>PC name</translation>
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
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message id="300017">
        <source>Check digit</source>
        <translation>Check digit</translation>
    </message>
</context>
</TS>
