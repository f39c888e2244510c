// The tool-box, colour, data-field, counter and reference popups, shown
// through the main window's dispatcher and answered by the popup seam.
#include "app/mainwindow/DockedToolPanel.h"
#include "app/mainwindow/MainWindowFixture.h"
#include "app/support/ScriptedPopupSeam.h"

#include "app/menus/IActiveTextMenu.h"
#include "app/menus/IColorMenu.h"
#include "app/menus/MenuControl.h"
#include "app/menus/PopupCall.h"
#include "app/menus/PopupDispatcher.h"
#include "app/menus/PopupRequest.h"
#include "app/menus/ToolPopups.h"
#include "app/shell/ColorSettingsText.h"
#include "engine/model/DataHolder.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QWidget>
#include <memory>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using QuillmarkTest::PopupSeamScope;
using QuillmarkTest::ShownPopup;
using QuillmarkTest::ShownPopupItem;

namespace {

const QString kFlag = QStringLiteral("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g");

// An editor window as the field, counter and reference buttons ask for the
// popups: it records what the popups insert.
class StandInEditor : public QWidget, public IActiveTextMenu {
public:
    void AddField(const QString &field) override { Record(QStringLiteral("field ") + field); }
    void AddCounter(int32_t kind) override { Record(QStringLiteral("counter %1").arg(kind)); }
    void AddReference(int32_t kind) override { Record(QStringLiteral("reference %1").arg(kind)); }
    bool IsGraphic() const override { return graphic; }
    QString CurrentField() const override
    {
        if (failCurrentField)
            throw platform::ComError(91, QStringLiteral("frmGraphic"), QStringLiteral("Object variable not set"));
        return current;
    }
    bool IsPageBox() const override { return pageBox; }

    bool graphic = false;
    bool pageBox = false;
    bool failCurrentField = false;
    QString current;
    QStringList calls;
    // Also kept outside the editor, to see calls made after it closed.
    QStringList *log = nullptr;

private:
    void Record(const QString &call)
    {
        calls << call;
        if (log)
            *log << call;
    }
};

// A window with a colour picker.
class StandInColorWindow : public QWidget, public IColorMenu {
public:
    void Copy() override { calls << QStringLiteral("copy"); }
    void Paste() override { calls << QStringLiteral("paste"); }
    void Default() override { calls << QStringLiteral("default"); }
    bool AllowFading() const override { return fading; }

    bool fading = false;
    QStringList calls;
};

// A gradient from red to blue as the picker writes it.
QString GradientSettings()
{
    QStringList parts = CpsSettingsFromColor(0x0000FF).split(QLatin1Char('\n'));
    parts[0] = QStringLiteral("1");
    parts[13] = QStringLiteral("0");
    parts[15] = QStringLiteral("255");
    return parts.join(QLatin1Char('\n'));
}

class ToolPopupsTest : public QuillmarkTest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window = std::make_unique<MainWindow>();
        copiedBefore = CopiedColorSettings();
    }
    void TearDown() override
    {
        CopiedColorSettings() = copiedBefore;
        ClearColorMenuTarget();
        window.reset();
        MainWindowTest::TearDown();
    }

    MenuControl &Menu() { return window->Menus().XPMenu(); }
    // The item table as captions, to see that a popup left nothing behind.
    QStringList Table()
    {
        QStringList rows;
        for (int32_t i = 1; i <= Menu().Count(); ++i)
            rows << Menu().Caption(i);
        return rows;
    }
    // A label group whose records have these fields (name, type).
    int32_t GroupWithFields(const std::vector<std::pair<QString, platform::DataTypeEnum>> &fields)
    {
        auto records = platform::RecordSet::Create();
        for (const auto &[name, type] : fields)
            records->Fields().Append(name, type, 50);
        records->Open();
        const auto group = window->lbpMain()->LabelGroups()->Add(1);
        group->DataHolder()->SetRecordset(records);
        return window->lbpMain()->LabelGroups()->Count();
    }
    const ShownPopup &LastPopup() const { return popups.seam->shown.back(); }

    PopupSeamScope popups;
    std::unique_ptr<MainWindow> window;
    QString copiedBefore;
};

} // namespace

TEST(AcceleratedCaption, KeepsTheTranslationsCaseBehindOneAccessMark)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Docked at the top", "&Docked at the top"},
        {"&Copy", "&Copy"},
        {"Petites ic\xc3\xb4nes", "&Petites ic\xc3\xb4nes"},
        {"Kleine Sym&bole", "&Kleine Symbole"},
        {"", "&"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(AcceleratedCaption(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

TEST_F(ToolPopupsTest, ReferencePopupOffersAPageBoxOnlyTheSheetReferences)
{
    struct Case {
        bool pageBox;
        int items;
    };
    for (const Case &c : {Case{true, 13}, Case{false, 18}}) {
        StandInEditor editor;
        editor.pageBox = c.pageBox;
        popups.seam->ChooseCode(c.items - 1);
        ShowPopup(kPopupReference, 0, 0, &editor);
        ASSERT_FALSE(popups.seam->shown.empty());
        const ShownPopup &shown = LastPopup();
        ASSERT_EQ(int(shown.items.size()), c.items) << c.pageBox;
        for (int n = 0; n < c.items; ++n) {
            EXPECT_EQ(shown.items[size_t(n)].caption, GetText(300000 + n));
            EXPECT_EQ(shown.items[size_t(n)].code, n);
        }
        EXPECT_EQ(editor.calls, QStringList(QStringLiteral("reference %1").arg(c.items - 1)));
    }
}

TEST_F(ToolPopupsTest, CounterPopupListsTheSixKindsAndTheFirstKindCounts)
{
    StandInEditor editor;
    const QStringList before = Table();
    popups.seam->whileOpen = [&](QMenu *) { EXPECT_EQ(window->Menus().MenuPopupShowing(), 0); };
    popups.seam->ChooseCode(0);
    window->Menus().SetMenuPopupShowing(5);
    ShowPopup(kPopupCounter, 0, 0, &editor);
    ASSERT_EQ(popups.seam->shown.size(), 1u);
    QStringList expected;
    for (int n = 0; n < 6; ++n)
        expected << GetText(110992 + n);
    EXPECT_EQ(LastPopup().Captions(), expected);
    // Code 0 is a choice like any other.
    EXPECT_EQ(editor.calls, QStringList(QStringLiteral("counter 0")));
    EXPECT_EQ(Table(), before);
}

TEST_F(ToolPopupsTest, DataFieldPopupSkipsTheSelectionColumnWhereverItIs)
{
    const std::vector<std::pair<QString, platform::DataTypeEnum>> fields = {
        {QStringLiteral("Name"), platform::adVarWChar}, {QStringLiteral("Born"), platform::adDate}};
    for (size_t at = 0; at <= fields.size(); ++at) {
        auto withFlag = fields;
        withFlag.insert(withFlag.begin() + std::ptrdiff_t(at), {kFlag, platform::adBoolean});
        const int32_t group = GroupWithFields(withFlag);
        StandInEditor editor;
        popups.seam->Dismiss();
        ShowPopup(kPopupDataField, group, 0, &editor);
        ASSERT_EQ(popups.seam->shown.size(), at + 1);
        EXPECT_EQ(LastPopup().Captions(), QStringList({QStringLiteral("Name"), QStringLiteral("Born")})) << at;
    }
}

TEST_F(ToolPopupsTest, DataFieldPopupEnablesTheFieldsThatFitTheEditor)
{
    const int32_t group = GroupWithFields({{QStringLiteral("Name"), platform::adVarWChar},
                                           {QStringLiteral("Born"), platform::adDate},
                                           {QStringLiteral("Price"), platform::adCurrency},
                                           {QStringLiteral("Code"), platform::adVarNumeric},
                                           {QStringLiteral("Photo"), platform::adLongVarBinary},
                                           {QStringLiteral("Id"), platform::adGUID}});
    struct Case {
        bool graphic;
        QString current;
        QStringList enabled;
        QString bold;
    };
    const Case cases[] = {
        {false, QString(), {"Name", "Born", "Price", "Code"}, QString()},
        // The graphic's bound field is the default item.
        {true, QStringLiteral("Photo"), {"Name", "Code", "Photo"}, QStringLiteral("Photo")},
        // A bound field that does not fit is no default.
        {true, QStringLiteral("Born"), {"Name", "Code", "Photo"}, QString()},
    };
    for (const Case &c : cases) {
        StandInEditor editor;
        editor.graphic = c.graphic;
        editor.current = c.current;
        popups.seam->Dismiss();
        ShowPopup(kPopupDataField, group, 0, &editor);
        ASSERT_FALSE(popups.seam->shown.empty());
        QStringList enabled;
        QString bold;
        for (const ShownPopupItem &item : LastPopup().items) {
            if (item.enabled)
                enabled << item.caption;
            if (item.bold)
                bold = item.caption;
        }
        EXPECT_EQ(LastPopup().items.size(), 6u);
        EXPECT_EQ(enabled, c.enabled) << c.graphic << c.current.toStdString();
        EXPECT_EQ(bold, c.bold) << c.graphic << c.current.toStdString();
        EXPECT_TRUE(editor.calls.isEmpty());
    }
}

TEST_F(ToolPopupsTest, ChosenFieldReachesTheEditorByItsNameAfterTheBranchIsGone)
{
    // Names the menu would otherwise read as markup.
    const QStringList names = {QStringLiteral("R&D"), QStringLiteral("Price|EUR"), QStringLiteral("-"),
                               QStringLiteral("Plain")};
    std::vector<std::pair<QString, platform::DataTypeEnum>> fields;
    for (const QString &name : names)
        fields.push_back({name, platform::adVarWChar});
    const int32_t group = GroupWithFields(fields);
    const QStringList before = Table();
    for (const QString &name : names) {
        StandInEditor editor;
        popups.seam->Choose(name);
        ShowPopup(kPopupDataField, group, 0, &editor);
        EXPECT_EQ(editor.calls, QStringList(QStringLiteral("field ") + name));
        EXPECT_EQ(Table(), before);
    }
    // All four showed as items that can be chosen, none as a separator.
    for (const ShownPopupItem &item : LastPopup().items)
        EXPECT_FALSE(item.separator);
}

TEST_F(ToolPopupsTest, DataFieldPopupShowsNothingWithoutRecordsOrGroup)
{
    const int32_t withRecords = GroupWithFields({{QStringLiteral("Name"), platform::adVarWChar}});
    window->lbpMain()->LabelGroups()->Add(1);
    const int32_t withoutRecords = window->lbpMain()->LabelGroups()->Count();
    StandInEditor editor;
    QWidget notAnEditor;
    struct Case {
        int32_t group;
        QWidget *requester;
    };
    for (const Case &c : {Case{withoutRecords, &editor}, Case{withoutRecords + 1, &editor}, Case{0, &editor},
                          Case{-1, &editor}, Case{withRecords, &notAnEditor}, Case{withRecords, nullptr}}) {
        ShowPopup(kPopupDataField, c.group, 0, c.requester);
        EXPECT_TRUE(popups.seam->shown.empty()) << c.group;
    }
    EXPECT_TRUE(editor.calls.isEmpty());
}

TEST_F(ToolPopupsTest, DismissingAnEditorsPopupCallsNothingAndLeavesNoItem)
{
    const int32_t group = GroupWithFields({{QStringLiteral("Name"), platform::adVarWChar}});
    const QStringList before = Table();
    for (int32_t number : {kPopupDataField, kPopupCounter, kPopupReference}) {
        StandInEditor editor;
        popups.seam->Dismiss();
        ShowPopup(number, number == kPopupDataField ? group : 0, 0, &editor);
        EXPECT_EQ(popups.seam->shown.size(), size_t(number - kPopupDataField + 1));
        EXPECT_TRUE(editor.calls.isEmpty()) << number;
        EXPECT_EQ(Table(), before) << number;
        EXPECT_EQ(window->Menus().MenuPopupShowing(), 0);
    }
}

TEST_F(ToolPopupsTest, AnEditorClosedBeforeOrDuringThePopupIsNotCalled)
{
    const int32_t group = GroupWithFields({{QStringLiteral("Name"), platform::adVarWChar}});
    QStringList calls;
    for (int32_t number : {kPopupDataField, kPopupCounter, kPopupReference}) {
        const int32_t param1 = number == kPopupDataField ? group : 0;
        // Closed before the request's shot: no popup at all.
        auto editor = std::make_unique<StandInEditor>();
        PopupRequest request;
        request.Request(number, param1, 0, editor.get());
        editor.reset();
        request.Fire();
        EXPECT_TRUE(popups.seam->shown.empty()) << number;

        // Closed while its popup was open: the choice goes nowhere.
        editor = std::make_unique<StandInEditor>();
        editor->log = &calls;
        popups.seam->whileOpen = [&](QMenu *) { editor.reset(); };
        popups.seam->ChooseCode(0);
        ShowPopup(number, param1, 0, editor.get());
        EXPECT_EQ(popups.seam->shown.size(), 1u) << number;
        EXPECT_FALSE(editor);
        popups.seam->whileOpen = nullptr;
        popups.seam->shown.clear();
    }
    EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char(',')).toStdString();
}

TEST_F(ToolPopupsTest, AnErrorEndsTheEditorsPopupQuietly)
{
    const int32_t group = GroupWithFields({{QStringLiteral("Name"), platform::adVarWChar}});
    const QStringList before = Table();
    StandInEditor editor;
    editor.graphic = true;
    editor.failCurrentField = true;
    EXPECT_NO_THROW(ShowPopup(kPopupDataField, group, 0, &editor));
    EXPECT_TRUE(popups.seam->shown.empty());

    // An error while the menu is open: the branch goes, the editor is not
    // called.
    editor.failCurrentField = false;
    popups.seam->whileOpen = [](QMenu *) {
        throw platform::ComError(5, QStringLiteral("XPMenu"), QStringLiteral("Invalid procedure call"));
    };
    for (int32_t number : {kPopupDataField, kPopupCounter, kPopupReference}) {
        popups.seam->ChooseCode(0);
        EXPECT_NO_THROW(ShowPopup(number, group, 0, &editor)) << number;
        EXPECT_EQ(Table(), before) << number;
        EXPECT_EQ(window->Menus().MenuPopupShowing(), 0);
    }
    popups.seam->answers.clear();
    EXPECT_TRUE(editor.calls.isEmpty());
}

TEST_F(ToolPopupsTest, ColorPopupPastesOnlyWhatThePickerTakes)
{
    const QString solid = CpsSettingsFromColor(0x00FF00);
    struct Case {
        QString copied;
        bool fading;
        bool pasteEnabled;
    };
    const Case cases[] = {
        {QString(), true, false},         {QString(), false, false},       {solid, false, true},
        {solid, true, true},              {GradientSettings(), false, false}, {GradientSettings(), true, true},
    };
    for (const Case &c : cases) {
        CopiedColorSettings() = c.copied;
        StandInColorWindow picker;
        picker.fading = c.fading;
        SetColorMenuTarget(&picker);
        int32_t iconSetWhileOpen = -1;
        popups.seam->whileOpen = [&](QMenu *) { iconSetWhileOpen = window->Menus().MenuPopupShowing(); };
        popups.seam->Dismiss();
        ShowPopup(kPopupColor);
        ASSERT_FALSE(popups.seam->shown.empty());
        const ShownPopup &shown = LastPopup();
        ASSERT_EQ(shown.Captions(), QStringList({GetText(104047), GetText(104048), QStringLiteral("-"),
                                                 GetText(104096)}));
        EXPECT_EQ(shown.items[1].enabled, c.pasteEnabled) << c.copied.left(2).toStdString() << c.fading;
        EXPECT_EQ(iconSetWhileOpen, 9);
        EXPECT_EQ(window->Menus().MenuPopupShowing(), 0);
        // Dismissed: the picker is left alone and the target is gone.
        EXPECT_TRUE(picker.calls.isEmpty());
        EXPECT_EQ(ColorMenuTarget(), nullptr);
    }
}

TEST_F(ToolPopupsTest, ColorPopupRunsTheChosenCommandOnItsTargetOnce)
{
    CopiedColorSettings() = CpsSettingsFromColor(0x00FF00);
    const QStringList before = Table();
    const std::pair<int32_t, const char *> cases[] = {{-1, "copy"}, {-2, "paste"}, {3, "default"}};
    for (const auto &[code, command] : cases) {
        StandInColorWindow picker;
        SetColorMenuTarget(&picker);
        popups.seam->ChooseCode(code);
        ShowPopup(kPopupColor);
        EXPECT_EQ(picker.calls, QStringList(QString::fromLatin1(command)));
        EXPECT_EQ(ColorMenuTarget(), nullptr);
        EXPECT_EQ(Table(), before);
    }

    // A target that closed before the shot shows nothing.
    auto closed = std::make_unique<StandInColorWindow>();
    SetColorMenuTarget(closed.get());
    closed.reset();
    const size_t shown = popups.seam->shown.size();
    ShowPopup(kPopupColor);
    EXPECT_EQ(popups.seam->shown.size(), shown);
    // Only a window with a colour menu can be the target.
    QWidget plain;
    SetColorMenuTarget(&plain);
    EXPECT_EQ(ColorMenuTarget(), nullptr);
}

TEST_F(ToolPopupsTest, ToolBoxPopupChecksThePlacementAndIconSizeInUse)
{
    // Placement -> the code checked.
    const std::pair<int32_t, int32_t> placements[] = {{1, 7}, {2, 8}, {3, 10}, {4, 9}, {5, 11}};
    for (const auto &[placement, placementCode] : placements) {
        for (int32_t size = 0; size < 3; ++size) {
            window->ToolPanel().SetShowToolBox(placement);
            window->State().IconToolSize = size;
            popups.seam->Dismiss();
            ShowPopup(kPopupToolBox);
            ASSERT_FALSE(popups.seam->shown.empty());
            std::vector<int32_t> checked;
            for (const ShownPopupItem &item : LastPopup().items)
                if (item.checked)
                    checked.push_back(item.code);
            EXPECT_EQ(checked, (std::vector<int32_t>{placementCode, 12 + size})) << placement << " " << size;
        }
    }
    const ShownPopup &shown = LastPopup();
    EXPECT_EQ(shown.Captions(), QStringList({GetText(102039), GetText(102040)}));
    QStringList submenu;
    for (const ShownPopupItem &item : shown.items)
        if (item.level == 1)
            submenu << (item.separator ? QStringLiteral("-") : item.caption);
    EXPECT_EQ(submenu, QStringList({"&Floating", "-", "&Left", "&Right", "&Top", "&Bottom", "&Small icons",
                                    "&Medium icons", "&Large icons"}));
}

TEST_F(ToolPopupsTest, ToolBoxChoiceSetsTheMainWindow)
{
    window->ToolPanel().SetShowToolBox(kToolBoxLeft);
    window->State().IconToolSize = 0;
    const QStringList before = Table();
    popups.seam->ChooseCode(10);
    ShowPopup(kPopupToolBox);
    EXPECT_EQ(window->ToolPanel().ShowToolBox(), kToolBoxTop);
    popups.seam->ChooseCode(14);
    ShowPopup(kPopupToolBox);
    EXPECT_EQ(window->State().IconToolSize, 2);
    EXPECT_EQ(window->ToolPanel().ShowToolBox(), kToolBoxTop);
    EXPECT_EQ(Table(), before);
}

TEST_F(ToolPopupsTest, ToolBoxChoiceReloadsIconsAndRearrangesTheToolbars)
{
    struct Host final : ToolBoxPopupHost {
        int32_t ToolBoxPlacement() const override { return placement; }
        void SetToolBoxPlacement(int32_t value) override { calls << QStringLiteral("place %1").arg(value); }
        int32_t ToolIconSize() const override { return 1; }
        void SetToolIconSize(int32_t value) override { calls << QStringLiteral("size %1").arg(value); }
        void ReloadToolIcons() override { calls << QStringLiteral("icons"); }
        void RearrangeToolbars() override { calls << QStringLiteral("resize"); }
        int32_t placement = 2;
        QStringList calls;
    };
    struct Case {
        int32_t code; // 0: dismissed
        QStringList calls;
    };
    const Case cases[] = {
        {7, {"place 1", "resize"}},
        {9, {"place 4", "resize"}},
        // The placement in use, chosen again, still arranges the toolbars.
        {8, {"place 2", "resize"}},
        {12, {"size 0", "icons", "resize"}},
        {13, {"size 1", "icons", "resize"}},
        {0, {}},
    };
    for (const Case &c : cases) {
        Host host;
        if (c.code)
            popups.seam->ChooseCode(c.code);
        else
            popups.seam->Dismiss();
        window->Menus().SetMenuPopupShowing(4);
        int32_t iconSetWhileOpen = -1;
        popups.seam->whileOpen = [&](QMenu *) { iconSetWhileOpen = window->Menus().MenuPopupShowing(); };
        PopupCall call;
        call.Number = kPopupToolBox;
        call.Menu = &Menu();
        call.IconSet = &window->State().MenuPopupShowing;
        ShowToolBoxPopup(call, host);
        EXPECT_EQ(host.calls, c.calls) << c.code;
        // The tool-box popup leaves the icon set alone.
        EXPECT_EQ(iconSetWhileOpen, 4);
    }
}

TEST_F(ToolPopupsTest, ThePopupsGoWithTheirWindow)
{
    for (int32_t number : {13, 14, 15, 16, 17})
        EXPECT_TRUE(HasPopupBuilder(number)) << number;
    window.reset();
    for (int32_t number : {13, 14, 15, 16, 17})
        EXPECT_FALSE(HasPopupBuilder(number)) << number;
}

} // namespace KV_UNITY_ID
