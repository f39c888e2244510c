// The walk over the element editors and the sheet layout dialog: it reaches
// every tab and symbology it names, through the main window's own commands,
// and leaves no window open; and the catalogue's result headings have room
// in every language.
#include "app/interface/EditorWindows.h"
#include "app/mainwindow/MainWindowFixture.h"

#include "app/shell/ProgramWindows.h"

#include <QComboBox>
#include <QHeaderView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <map>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using namespace kvLabelPrinter5;

class EditorWindowsTest : public QuillmarkTest::MainWindowTest {};

template <class T> bool Is(QWidget &w) { return dynamic_cast<T *>(&w) != nullptr; }

// The window's kind as the walk's names spell it.
QString KindOf(QWidget &shown)
{
    const struct {
        bool (*is)(QWidget &);
        const char *prefix;
    } kinds[] = {{Is<TextEditor>, "editor-text-"},       {Is<ActiveItemDialog>, "editor-activeitem-"},
                 {Is<BarcodeEditor>, "editor-barcode-"}, {Is<GraphicEditor>, "editor-graphic-"},
                 {Is<PageBoxEditor>, "editor-pagebox-"}, {Is<LayoutDialog>, "layout-"}};
    for (const auto &kind : kinds)
        if (kind.is(shown))
            return QLatin1String(kind.prefix);
    return QStringLiteral("?");
}

TEST_F(EditorWindowsTest, TheWalkReachesEveryTabThroughTheMainWindowAndClosesWhatItOpened)
{
    RegisterProgramWindows();
    MainWindow window;
    window.LoadWindow();
    window.show();
    QuillmarkTest::SettleEvents();

    const auto group = window.lbpMain()->LabelGroups()->Item(1);
    ASSERT_TRUE(group);
    const auto elementsBefore = group->Texts()->Count() + group->Barcodes()->Count() + group->Graphics()->Count();
    const auto boxesBefore = window.lbpMain()->PageBoxes()->Count();
    QStringList names;
    std::map<QString, int32_t> codeTypes;
    std::map<QString, int32_t> quickInfo;
    QuillmarkTest::ForEachEditorWindow(window, [&](const QString &name, QWidget &shown) {
        names << name;
        EXPECT_TRUE(name.startsWith(KindOf(shown))) << name.toStdString() << " is a " << KindOf(shown).toStdString();
        EXPECT_TRUE(shown.isVisible()) << name.toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), &shown) << name.toStdString() << ": opened modally";
        if (auto *barcode = dynamic_cast<BarcodeEditor *>(&shown)) {
            codeTypes[name] = barcode->CurrentCodeType();
            quickInfo[name] = barcode->QuickInfoKind();
        }
    });

    QStringList expected;
    for (int i = 0; i < 8; ++i)
        expected << QStringLiteral("editor-text-%1").arg(i);
    expected << "editor-text-2-gradient" << "editor-activeitem-reference" << "editor-activeitem-counter" << "editor-activeitem-field";
    for (int i = 0; i < 5; ++i)
        expected << QStringLiteral("editor-barcode-%1").arg(i);
    expected << "editor-barcode-2-gradient";
    const struct {
        const char *name;
        int32_t type;
    } symbologies[] = {{"ean13", kvEAN13},   {"upca", kvUPCA},       {"itf14", kvITF14},
                       {"code11", kvCode11}, {"gs1128", kvGS1128},   {"code128", kvCode128},
                       {"postnet", kvPostnet}, {"datamatrix", kvDataMatrix}, {"qr", kvQRCode},
                       {"pdf417", kvCodePDF417}};
    for (const auto &s : symbologies)
        expected << "editor-barcode-0-" + QLatin1String(s.name);
    expected << "editor-barcode-0-preview-valid" << "editor-barcode-0-preview-error";
    for (int i = 0; i < 8; ++i)
        expected << QStringLiteral("editor-graphic-%1").arg(i);
    expected << "editor-graphic-1-gradient";
    for (int i = 0; i < 9; ++i)
        expected << QStringLiteral("editor-pagebox-%1").arg(i);
    expected << "editor-pagebox-3-gradient";
    for (int i = 0; i < 4; ++i)
        expected << QStringLiteral("layout-%1").arg(i);
    expected << "layout-0-tree";
    EXPECT_EQ(names.join(' ').toStdString(), expected.join(' ').toStdString());

    for (const auto &s : symbologies)
        EXPECT_EQ(codeTypes["editor-barcode-0-" + QLatin1String(s.name)], s.type) << s.name;
    EXPECT_EQ(codeTypes["editor-barcode-0"], kvCode39);
    EXPECT_EQ(quickInfo["editor-barcode-0"], kInfoDescription);
    EXPECT_EQ(quickInfo["editor-barcode-0-preview-valid"], kInfoValid);
    EXPECT_EQ(quickInfo["editor-barcode-0-preview-error"], kInfoError);

    QuillmarkTest::SettleEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "every window was closed";
    EXPECT_FALSE(window.Dialogs().LayoutDialogOpen());
    EXPECT_EQ(group->Texts()->Count() + group->Barcodes()->Count() + group->Graphics()->Count(), elementsBefore);
    EXPECT_EQ(window.lbpMain()->PageBoxes()->Count(), boxesBefore);
}

// Lists as wide as their longest entry (a choice made later shows whole)
// and tool bars with every button in view, in English and the languages
// with the longest words.
TEST_F(EditorWindowsTest, ListsAndToolBarsHaveRoomForEveryEntry)
{
    RegisterProgramWindows();
    for (const char *code : {"en", "de", "ru", "gr", "hu", "fi"}) {
        int32_t language = 0;
        for (int32_t i = 1; i <= kLanguageCount; ++i)
            if (LanguageCode(i) == QLatin1String(code))
                language = i;
        ASSERT_GT(language, 0) << code;
        SetLanguageIndex(language);
        MainWindow window;
        window.LoadWindow();
        window.show();
        QuillmarkTest::SettleEvents();
        QuillmarkTest::ForEachEditorWindow(window, [&](const QString &name, QWidget &shown) {
            const std::string where = std::string(code) + " " + name.toStdString();
            for (QComboBox *list : shown.findChildren<QComboBox *>())
                if (list->isVisibleTo(&shown) && !list->isEditable()) {
                    EXPECT_GE(list->width() + 1, list->sizeHint().width()) << where << ": " << list->currentText().toStdString();
                }
            for (QToolBar *bar : shown.findChildren<QToolBar *>()) {
                auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
                if (bar->isVisibleTo(&shown)) {
                    EXPECT_FALSE(more && more->isVisible()) << where << ": tool bar buttons out of view";
                }
            }
        });
    }
}

// The brand column of the catalogue's matches starts at least as wide as
// its heading, however long the language makes it.
TEST_F(EditorWindowsTest, CatalogueHeadingsHaveRoomInEveryLanguage)
{
    for (int32_t language = 1; language <= kLanguageCount; ++language) {
        SetLanguageIndex(language);
        CatalogueTab tab;
        tab.resize(420, 300);
        tab.show();
        QuillmarkTest::SettleEvents();
        QHeaderView *header = tab.Results()->header();
        EXPECT_GE(header->sectionSize(0), header->sectionSizeHint(0))
            << LanguageName(language).toStdString() << ": " << tab.Results()->headerItem()->text(0).toStdString();
    }
}

} // namespace KV_UNITY_ID
