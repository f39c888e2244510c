// The program in another language shows nothing left in English: no text
// of a window, list or menu that is the table's English text where the
// language has its own, and no English words that never came from the
// table; and what the program puts into a new job (the template's sample,
// a new label group, new elements) speaks the language too.
#include "app/interface/InterfaceWindows.h"
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/ShownTexts.h"

#include "app/editing/JobEditing.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/SystemFonts.h"
#include "engine/barcode/Barcode.h"
#include "engine/model/Barcodes.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/Text.h"

#include <QMenu>
#include <QMenuBar>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::LanguageCheck;
using QuillmarkTest::SettleEvents;

namespace {

constexpr int32_t kGerman = 3;
constexpr int32_t kFrench = 6;

// Names that stay as they are in every language, and the data the window
// walk brings along (its data file's fields and records, the database it
// names, a system's error text in a message).
QStringList FixedTexts()
{
    QStringList fixed = {
        QStringLiteral("Quillmark"), QStringLiteral("Arial"), QStringLiteral("Print to PDF file"),
        QStringLiteral("Lotus notes"), QStringLiteral("Base 256"),
        // The version line's fixed wording ("Version 5.0.0 Build 12").
        QStringLiteral("Build"),
        // Captions kept English in every language: the active-item dialog's
        // two buttons and the barcode editor's automatic choice.
        QStringLiteral("&Ok"), QStringLiteral("Ok"), QStringLiteral("&Cancel"), QStringLiteral("Cancel"),
        QStringLiteral("(Auto)"),
        // The window walk's data.
        QStringLiteral("Name"), QStringLiteral("Street"), QStringLiteral("City"), QStringLiteral("Copies"),
        QStringLiteral("Main"), QStringLiteral("Lake"), QStringLiteral("Road"), QStringLiteral("Hill"),
        QStringLiteral("Lane"), QStringLiteral("labels"),
        QStringLiteral("/home/user/Labels/Shipping.pdf: Permission denied"),
        // Names of shipped files: the example jobs and the catalogue's
        // folders are named by their files, which the text table does not
        // name. They stay English until they are shipped per language.
        QStringLiteral("Address labels"), QStringLiteral("Asset tags"), QStringLiteral("Name badges"),
        QStringLiteral("Product labels"), QStringLiteral("Shipping label"), QStringLiteral("A4 sheets"),
        QStringLiteral("Letter sheets"),
        // What the data wizard says about a damaged step table of its own
        // installation, for whoever repairs it.
        QStringLiteral("The step table cannot be read (line 1)"),
    };
    // Font names as the system has them.
    for (const FontFamilyEntry &font : ScalableFontFamilies())
        fixed << font.name;
    return fixed;
}

// The items of every menu of a menu bar as they are when opened, submenus
// included.
QStringList MenuTexts(QMenuBar &bar)
{
    QStringList texts;
    std::function<void(QMenu &, int)> walk = [&](QMenu &menu, int depth) {
        Q_EMIT menu.aboutToShow();
        for (QAction *action : menu.actions()) {
            if (action->isSeparator())
                continue;
            texts << action->text() << action->toolTip();
            if (action->menu() && depth < 4)
                walk(*action->menu(), depth + 1);
        }
        Q_EMIT menu.aboutToHide();
    };
    for (QAction *top : bar.actions())
        if (top->menu())
            walk(*top->menu(), 0);
    texts.removeAll(QString());
    return texts;
}

// The names of the job's groups and elements and the captions of its texts
// and page boxes, as the menus, lists and the preview show them.
QStringList JobTexts(kvLabelPrinter5::LabelPrinter &c)
{
    QStringList shown;
    auto groups = c.LabelGroups();
    for (int32_t g = 1; g <= groups->Count(); ++g) {
        const auto group = groups->Item(g);
        shown << group->Name();
        auto texts = group->Texts();
        for (int32_t t = 1; t <= texts->Count(); ++t)
            shown << texts->Item(t)->Name() << texts->Item(t)->Caption();
        auto barcodes = group->Barcodes();
        for (int32_t b = 1; b <= barcodes->Count(); ++b)
            shown << barcodes->Item(b)->Name();
    }
    auto boxes = c.PageBoxes();
    for (int32_t b = 1; b <= boxes->Count(); ++b)
        shown << boxes->Item(b)->Name() << boxes->Item(b)->Caption();
    return shown;
}

} // namespace

class LeftInEnglish : public QuillmarkTest::MainWindowTest, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        RegisterProgramWindows();
        // New elements stay unedited: no editor opens on them.
        Write(QStringLiteral("EditAutoStart"), false);
        SetLanguageIndex(GetParam());
    }
    static std::string Report(const QStringList &findings) { return findings.join(QLatin1Char('\n')).toStdString(); }
};

// Every window a user reaches, on every page, with its lists and boxes as
// they open.
TEST_P(LeftInEnglish, WindowsMenusAndListsSpeakTheLanguage)
{
    const LanguageCheck check(GetParam(), FixedTexts());
    ASSERT_GT(check.Own().size(), 1000) << "the table is loaded";
    QStringList findings;
    MainWindow window;
    window.LoadWindow();
    window.show();
    SettleEvents();
    for (const QString &left : check.LeftInEnglish(MenuTexts(*window.menuBar())))
        findings << QStringLiteral("menu: ") + left;
    QuillmarkTest::ForEachMainProgramWindow(window, [&](const QString &name, QWidget &shown) {
        QStringList texts = QuillmarkTest::ShownTexts(shown);
        // The barcode editor's encodation lists name the modes of the
        // symbologies' standards (ASCII, C40, Text, X12...).
        if (name.startsWith(QLatin1String("editor-barcode")))
            texts.removeAll(QStringLiteral("Text"));
        if (auto *menu = qobject_cast<QMenu *>(&shown))
            for (QAction *action : menu->actions())
                texts << action->text();
        for (const QString &left : check.LeftInEnglish(texts))
            findings << name + QStringLiteral(": ") + left;
    });
    findings.removeDuplicates();
    EXPECT_TRUE(findings.isEmpty()) << Report(findings);
}

// What the program writes into the job: the sample of a new job, the
// sample text of a new label group and the captions of new elements.
TEST_P(LeftInEnglish, NewJobGroupAndElementsSpeakTheLanguage)
{
    const LanguageCheck check(GetParam(), FixedTexts());
    MainWindow window;
    window.LoadWindow();
    window.show();
    SettleEvents();
    kvLabelPrinter5::LabelPrinter &c = *window.lbpMain();
    ASSERT_GE(c.LabelGroups()->Count(), 1) << "a new job has a label group";
    EXPECT_EQ(Report(check.LeftInEnglish(JobTexts(c))), "") << "the new job";
    EXPECT_EQ(c.LabelGroups()->Item(1)->Name().toStdString(),
              (GetText(110776).trimmed() + QStringLiteral(" 1")).toStdString())
        << "the first group is named in the language";

    window.Editing().AddLabel(false);
    const auto added = c.LabelGroups()->Item(c.LabelGroups()->Count());
    ASSERT_EQ(added->Texts()->Count(), 1);
    EXPECT_EQ(added->Texts()->Item(1)->Caption().toStdString(), GetText(110256).toStdString());

    added->SetSelected(true);
    window.State().LastSelGroup = added;
    for (int32_t kind : {kvLabelPrinter5::kvET_Text, kvLabelPrinter5::kvET_PageBox})
        window.Editing().AddElement(kind);
    ASSERT_EQ(added->Texts()->Count(), 2);
    ASSERT_GE(c.PageBoxes()->Count(), 1);
    const QStringList captions = JobTexts(c);
    EXPECT_EQ(Report(check.LeftInEnglish(captions)), "") << Report(captions);
    EXPECT_TRUE(captions.contains(GetText(110877).trimmed() + QStringLiteral(" 2")))
        << "a new text is named in the language: " << Report(captions);
}

// The check itself: a table text left in English and an English literal
// are found, the language's own texts, names and numbers are not.
TEST(LeftInEnglishCheck, FindsTableTextsAndLiteralsLeftInEnglish)
{
    QString error;
    ASSERT_TRUE(LoadLanguageFile(error)) << error.toStdString();
    SetLanguageIndex(kEnglish);
    const QString englishOpen = GetText(104071);
    SetLanguageIndex(kGerman);
    const QString germanOpen = GetText(104071);
    ASSERT_NE(QuillmarkTest::PlainText(englishOpen), QuillmarkTest::PlainText(germanOpen));
    const LanguageCheck check(kGerman, {QStringLiteral("Quillmark")});
    struct Case {
        QString text;
        bool left;
    };
    const Case cases[] = {
        {englishOpen, true},
        {germanOpen, false},
        {QStringLiteral("Sample text"), true},
        {QStringLiteral("Address labels"), true},
        {GetText(110256), false},
        {QStringLiteral("Quillmark 5"), false},
        {QStringLiteral("62,3 x 33,3 mm"), false},
        {QString(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(!check.LeftInEnglish({c.text}).isEmpty(), c.left);
    }
    SetLanguageIndex(kEnglish);
}

INSTANTIATE_TEST_SUITE_P(TwoLanguages, LeftInEnglish, ::testing::Values(kGerman, kFrench),
                         [](const ::testing::TestParamInfo<int32_t> &info) {
                             return LanguageName(info.param).toStdString();
                         });

} // namespace KV_UNITY_ID
