// Hands every tab of the element editors (text, barcode, graphic, page box),
// the active-item dialog and the sheet layout dialog with its catalogue to
// a visitor, one shown state at a time, as ForEachMainProgramWindow does.
// Each window is opened the way the main window opens it (EditElement,
// EditPageBox, SetSheet; the item dialog by a click on an item of the text
// editor) on a new element of the first label group, visited while it is
// up and then cancelled; the new elements are removed at the end.
//
// Names: editor-<kind>-<tab> for every tab of each editor (the barcode a
// Code 39), editor-<kind>-<tab>-gradient for one colour page with its
// gradient area, editor-barcode-0-<symbology> for the first tab of the
// other symbologies whose options differ, editor-barcode-0-preview-valid
// and -error for the content check in the quick info, editor-activeitem-<kind>,
// layout-<tab> and layout-0-tree (the catalogue browsed by its folders).
#pragma once

#include "app/interface/InterfaceWindowVisitor.h"
#include "app/support/WhenModal.h"

#include "app/dialogs/layout/CatalogueTab.h"
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/editors/activeitem/ActiveItemDialog.h"
#include "app/editors/barcode/BarcodeEditor.h"
#include "app/editors/barcode/BarcodeSymbologies.h"
#include "app/editors/common/ColorTab.h"
#include "app/editors/graphic/GraphicEditor.h"
#include "app/editors/pagebox/PageBoxEditor.h"
#include "app/editors/text/TextEditor.h"
#include "app/mainwindow/MainWindow.h"
#include "app/widgets/ColorPicker.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <QComboBox>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace QuillmarkTest {

// Runs open, which shows a modal window of type T and returns once it is
// closed; while the window is up, act is handed it and the window is then
// cancelled. A window that never shows is not waited for.
template <class T> void WhileModal(const std::function<void()> &open, const std::function<void(T &)> &act)
{
    QPointer<QTimer> waiting = WhenModal<T>([&act](T *window) {
        act(*window);
        static_cast<QDialog *>(window)->reject(); // Cancel, as Esc does
    });
    open();
    delete waiting.data();
}

// A colour page with its gradient area shown (the area button then reads
// "<< Plain colour"), as <name>-<tab>-gradient; the plain area again after.
inline void VisitGradientArea(QWidget &editor, QTabWidget &tabs, Quillmark5::ColorTab &page, const QString &name,
                              const WindowVisitor &visit)
{
    tabs.setCurrentWidget(&page);
    page.Picker()->SetColorArea(1);
    SettleEvents();
    visit(name + QStringLiteral("-%1-gradient").arg(tabs.indexOf(&page)), editor);
    page.Picker()->SetColorArea(0);
}

// The item dialog on one item of each kind, opened as a click on the item
// in the text editor opens it.
inline void VisitActiveItemDialogs(Quillmark5::TextEditor &editor, const WindowVisitor &visit)
{
    using namespace kvLabelPrinter5;
    const struct {
        int32_t kind;
        const char *name;
    } kinds[] = {{kvest_Reference, "reference"}, {kvest_Counter, "counter"}, {kvest_Field, "field"}};
    for (const auto &k : kinds) {
        std::shared_ptr<RtfStringEx> item = RtfStringEx::Create();
        item->SetExStringType(k.kind);
        WhileModal<Quillmark5::ActiveItemDialog>([&] { editor.EditItem(item); },
                                                 [&](Quillmark5::ActiveItemDialog &dialog) {
                                                     SettleEvents();
                                                     visit(QStringLiteral("editor-activeitem-") +
                                                               QLatin1String(k.name),
                                                           dialog);
                                                 });
    }
}

// The barcode editor's first tab for the symbologies that show options of
// their own, chosen in its list as a user chooses them.
inline void VisitBarcodeSymbologies(Quillmark5::BarcodeEditor &editor, const WindowVisitor &visit)
{
    using namespace kvLabelPrinter5;
    const struct {
        int32_t type;
        const char *name;
    } symbologies[] = {{kvEAN13, "ean13"},     {kvUPCA, "upca"},         {kvITF14, "itf14"},
                       {kvCode11, "code11"},   {kvGS1128, "gs1128"},     {kvCode128, "code128"},
                       {kvPostnet, "postnet"}, {kvDataMatrix, "datamatrix"}, {kvQRCode, "qr"},
                       {kvCodePDF417, "pdf417"}};
    editor.Tabs()->setCurrentIndex(0);
    for (const auto &s : symbologies) {
        editor.SymbologyList()->setCurrentIndex(Quillmark5::CodeTypeToListIndex(s.type));
        SettleEvents();
        visit(QStringLiteral("editor-barcode-0-") + QLatin1String(s.name), editor);
    }
    // The preview checks the content: a Code 39 takes it, an EAN-13 does
    // not (the quick info then tells why).
    for (const auto &[type, name] : {std::pair{kvCode39, "valid"}, std::pair{kvEAN13, "error"}}) {
        editor.SymbologyList()->setCurrentIndex(Quillmark5::CodeTypeToListIndex(type));
        editor.PreviewAction()->trigger();
        SettleEvents();
        visit(QStringLiteral("editor-barcode-0-preview-") + QLatin1String(name), editor);
        editor.PreviewAction()->trigger();
    }
}

// Takes element out of collection again.
template <class Collection, class Element>
void RemoveFrom(Collection &collection, const std::shared_ptr<Element> &element)
{
    for (int32_t i = collection.Count(); i >= 1; --i)
        if (collection.Item(i) == element) {
            collection.Remove(i);
            return;
        }
}

inline void ForEachEditorWindow(Quillmark5::MainWindow &main, const WindowVisitor &visit)
{
    using namespace Quillmark5;
    using namespace kvLabelPrinter5;
    const auto groups = main.lbpMain()->LabelGroups();
    const bool newGroup = groups->Count() == 0;
    const auto group = newGroup ? groups->Add(1) : groups->Item(1);

    const auto text = group->Texts()->Add(QStringLiteral("Quillmark"));
    WhileModal<TextEditor>([&] { main.Dialogs().EditElement(text); },
                           [&](TextEditor &editor) {
                               VisitTabs(editor, *editor.Tabs(), QStringLiteral("editor-text"), visit);
                               VisitGradientArea(editor, *editor.Tabs(), *editor.Colors(0),
                                                 QStringLiteral("editor-text"), visit);
                               VisitActiveItemDialogs(editor, visit);
                           });

    const auto barcode = group->Barcodes()->Add(kvCode39, QStringLiteral("QUILLMARK"));
    WhileModal<BarcodeEditor>([&] { main.Dialogs().EditElement(barcode); },
                              [&](BarcodeEditor &editor) {
                                  VisitTabs(editor, *editor.Tabs(), QStringLiteral("editor-barcode"), visit);
                                  VisitGradientArea(editor, *editor.Tabs(), *editor.BackColorTab(),
                                                    QStringLiteral("editor-barcode"), visit);
                                  VisitBarcodeSymbologies(editor, visit);
                              });

    const auto graphic = group->Graphics()->Add();
    WhileModal<GraphicEditor>([&] { main.Dialogs().EditElement(graphic); },
                              [&](GraphicEditor &editor) {
                                  VisitTabs(editor, *editor.Tabs(), QStringLiteral("editor-graphic"), visit);
                                  VisitGradientArea(editor, *editor.Tabs(), *editor.Colors(0),
                                                    QStringLiteral("editor-graphic"), visit);
                              });

    const auto box = main.lbpMain()->PageBoxes()->Add(QStringLiteral("Quillmark"));
    WhileModal<PageBoxEditor>([&] { main.Dialogs().EditPageBox(box); },
                              [&](PageBoxEditor &editor) {
                                  VisitTabs(editor, *editor.Tabs(), QStringLiteral("editor-pagebox"), visit);
                                  VisitGradientArea(editor, *editor.Tabs(), *editor.Colors(0),
                                                    QStringLiteral("editor-pagebox"), visit);
                              });

    WhileModal<LayoutDialog>([&] { main.Dialogs().SetSheet(); },
                             [&](LayoutDialog &dialog) {
                                 VisitTabs(dialog, *dialog.Tabs(), QStringLiteral("layout"), visit);
                                 dialog.Tabs()->setCurrentIndex(0);
                                 const bool manual = dialog.Catalogue()->ManualMode();
                                 dialog.Catalogue()->SetManualMode(!manual);
                                 SettleEvents();
                                 visit(manual ? QStringLiteral("layout-0-search") : QStringLiteral("layout-0-tree"),
                                       dialog);
                                 dialog.Catalogue()->SetManualMode(manual);
                             });

    // The walks that follow find the job as it was.
    RemoveFrom(*group->Texts(), text);
    RemoveFrom(*group->Barcodes(), barcode);
    RemoveFrom(*group->Graphics(), graphic);
    RemoveFrom(*main.lbpMain()->PageBoxes(), box);
    if (newGroup)
        RemoveFrom(*groups, group);
}

} // namespace QuillmarkTest
