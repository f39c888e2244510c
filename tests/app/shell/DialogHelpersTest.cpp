#include "app/shell/DialogHelpers.h"
#include "app/shell/MainWindowRef.h"
#include "app/shell/TextTable.h"

#include "engine/model/RtfStringEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::RtfStringEx;

namespace {

class DialogHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(LoadLanguageFile(error));
    }
    void TearDown() override { SetMainWindowWidget(nullptr); }
};

} // namespace

TEST_F(DialogHelpersTest, DialogOpensCentredFirstThenWhereItWasClosedOnItsLastTab)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    main.setGeometry(screen.left() + 40, screen.top() + 30, 600, 400);
    SetMainWindowWidget(&main);
    QDialog dialog;
    dialog.resize(201, 100);
    DialogPlacement placement;

    PlaceForm(&dialog, placement);
    const QRect mainFrame = main.frameGeometry();
    EXPECT_EQ(dialog.frameGeometry().topLeft(),
              QPoint(mainFrame.left() + 200, mainFrame.top() + (mainFrame.height() - dialog.frameGeometry().height()) / 2));

    dialog.move(screen.left() + 70, screen.top() + 90);
    SaveFormPosition(&dialog, placement, 2);
    EXPECT_TRUE(placement.Saved);
    EXPECT_EQ(placement.LastTab, 2);
    dialog.move(screen.left(), screen.top());
    PlaceForm(&dialog, placement);
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(screen.left() + 70, screen.top() + 90));
}

TEST_F(DialogHelpersTest, RememberedPlaceOffEveryScreenComesBackOntoTheNearest)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dialog;
    dialog.resize(200, 100);
    DialogPlacement placement{screen.right() + 3000, screen.bottom() + 2000, true, 0};
    PlaceForm(&dialog, placement);
    EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << dialog.frameGeometry().x() << ","
                                                         << dialog.frameGeometry().y();
}

TEST_F(DialogHelpersTest, KeepOnScreenMovesOnlyFramesThatMeetNoScreen)
{
    const std::vector<QRect> areas = {QRect(0, 0, 1000, 800), QRect(1000, 0, 800, 600)};
    const struct {
        QRect frame;
        QPoint corner;
    } cases[] = {
        {QRect(100, 100, 300, 200), QPoint(100, 100)},   // on the first screen
        {QRect(950, 700, 300, 200), QPoint(950, 700)},   // partly visible: left alone
        {QRect(5000, 100, 300, 200), QPoint(1500, 100)}, // far right: onto the second
        {QRect(1200, 900, 300, 200), QPoint(1200, 400)}, // below the second
        {QRect(-900, -900, 300, 200), QPoint(0, 0)},     // above left of the first
        {QRect(-5000, 50, 1200, 900), QPoint(0, 0)},     // larger than the screen: corner in sight
    };
    for (const auto &c : cases)
        EXPECT_EQ(KeepOnScreen(c.frame, areas), c.corner) << c.frame.x() << "," << c.frame.y();
    EXPECT_EQ(KeepOnScreen(QRect(5000, 5000, 10, 10), {}), QPoint(5000, 5000));
}

TEST_F(DialogHelpersTest, AlignmentChoicesFollowWhatTheComboHolds)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("kept"));
    FillAlignmentCombo(&combo, true);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.currentIndex(), 0);
    const char *texts[] = {"kept", "Left", "Centre", "Right"};
    const int flags[] = {0, 1, 2, 4};
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(combo.itemText(i), QLatin1String(texts[i]));
        EXPECT_EQ(combo.itemData(i).toInt(), flags[i]);
    }
    QComboBox vertical;
    FillAlignmentCombo(&vertical, false);
    ASSERT_EQ(vertical.count(), 3);
    EXPECT_EQ(vertical.currentIndex(), -1);
    EXPECT_EQ(vertical.itemText(1), QStringLiteral("Middle"));
    EXPECT_EQ(vertical.itemData(0).toInt(), 8);
    EXPECT_EQ(vertical.itemData(2).toInt(), 32);
}

TEST_F(DialogHelpersTest, CaptionCheckBoxBecomesTheGroupsTitleLine)
{
    QWidget window;
    auto *outer = new QVBoxLayout(&window);
    auto *group = new QGroupBox(QStringLiteral("Border"));
    auto *inner = new QFormLayout(group);
    inner->addRow(QStringLiteral("Width"), new QLabel(QStringLiteral("1.00")));
    outer->addWidget(group);
    auto *check = new QCheckBox(&window);
    outer->addWidget(check);

    AttachCaptionCheckBox(check, group);
    EXPECT_EQ(check->parentWidget(), group);
    EXPECT_EQ(check->text(), QStringLiteral("Border"));
    EXPECT_TRUE(group->title().isEmpty());
    EXPECT_EQ(inner->itemAt(0, QFormLayout::SpanningRole)->widget(), check);

    // Option buttons too; a group without a layout gets one.
    QGroupBox bare(QStringLiteral("Shape"));
    auto *option = new QRadioButton;
    AttachCaptionCheckBox(option, &bare);
    ASSERT_NE(bare.layout(), nullptr);
    EXPECT_EQ(bare.layout()->itemAt(0)->widget(), option);

    // Anything but a check box or option button is left alone.
    QGroupBox other(QStringLiteral("Other"));
    QLabel label;
    AttachCaptionCheckBox(&label, &other);
    EXPECT_EQ(other.title(), QStringLiteral("Other"));
    EXPECT_EQ(other.layout(), nullptr);
}

TEST_F(DialogHelpersTest, TabMnemonicsAreAddedOnceAndAvoidTheWindowsOtherKeys)
{
    // A dialog whose button and other tab already use "g" and "d".
    QWidget dialog;
    auto *layout = new QVBoxLayout(&dialog);
    auto *tabs = new QTabWidget;
    layout->addWidget(tabs);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(new QPushButton(QStringLiteral("&Data wizard...")));
    tabs->addTab(page, QStringLiteral("General"));
    tabs->addTab(new QWidget, QStringLiteral("Pa&ge"));
    tabs->addTab(new QWidget, QStringLiteral("Data"));
    tabs->addTab(new QWidget, QStringLiteral("Data source"));
    tabs->addTab(new QWidget, QStringLiteral("Dd"));
    tabs->addTab(new QWidget, QString());
    AddTabMnemonics(tabs);
    AddTabMnemonics(tabs);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("G&eneral")); // "g" is the Page tab's
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Pa&ge"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("D&ata"));    // "d" is the button's
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Data &source"));
    EXPECT_EQ(tabs->tabText(4), QStringLiteral("Dd"));      // no free letter: none
    EXPECT_EQ(tabs->tabText(5), QString());
}

TEST_F(DialogHelpersTest, ArrayHasDataOnceAllocated)
{
    QByteArray data;
    EXPECT_FALSE(ArrayHasData(data));
    data = QByteArray("\x89PNG", 4);
    EXPECT_TRUE(ArrayHasData(data));
    data.clear();
    EXPECT_FALSE(ArrayHasData(data));
    EXPECT_TRUE(ArrayHasData(QByteArray("")));
}

namespace {

// Stands in for the item dialog: records what it was shown and answers
// with success.
class RecordingItemDialog final : public ActiveTextDialog {
public:
    struct Seen {
        int calls = 0;
        QString caption;
        std::shared_ptr<RtfStringEx> item;
        int32_t groupIndex = 0;
    };
    RecordingItemDialog(Seen &seen, bool success) : seen_(seen), success_(success) {}
    bool Edit(QWidget *, const QString &caption, const std::shared_ptr<RtfStringEx> &item,
              const std::shared_ptr<kvLabelPrinter5::IMoveable> &, int32_t groupIndex) override
    {
        ++seen_.calls;
        seen_.caption = caption;
        seen_.item = item;
        seen_.groupIndex = groupIndex;
        if (success_)
            item->SetFormat(QStringLiteral("edited"));
        return success_;
    }

private:
    Seen &seen_;
    bool success_;
};

struct ItemDialogScope {
    RecordingItemDialog::Seen seen;
    bool success = true;
    ActiveTextDialogFactory previous;
    ItemDialogScope()
    {
        previous = SetActiveTextDialogFactory(
            [this] { return std::make_unique<RecordingItemDialog>(seen, success); });
    }
    ~ItemDialogScope() { SetActiveTextDialogFactory(previous); }
};

std::shared_ptr<RtfStringEx> Counter(int32_t digits, const QString &wrap, int32_t type = 1)
{
    return EditActiveText(nullptr, nullptr, 2, 1, QString(), 0, QStringLiteral("000"), type, 5.0, 2, digits, true, 3,
                          true, wrap);
}

} // namespace

TEST_F(DialogHelpersTest, ActiveTextCounterIsBuiltShownAndReturnedWhenAccepted)
{
    ItemDialogScope dialog;
    const std::shared_ptr<RtfStringEx> item = Counter(4, QString());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(dialog.seen.calls, 1);
    EXPECT_EQ(dialog.seen.caption, GetText(111007));
    EXPECT_EQ(dialog.seen.groupIndex, 1);
    EXPECT_EQ(item->ExStringType(), 2);
    EXPECT_EQ(item->CounterType(), 1);
    EXPECT_EQ(item->CounterStart(), 5.0);
    EXPECT_EQ(item->CounterStep(), 2);
    EXPECT_EQ(item->CounterNumDigits(), 4);
    EXPECT_TRUE(item->CounterUpdateAfterPrint());
    EXPECT_EQ(item->CounterRepetitions(), 3);
    EXPECT_TRUE(item->CounterSeedAtGroupStart());
    EXPECT_EQ(item->CounterWrapValue(), 0);
    EXPECT_EQ(item->Format(), QStringLiteral("edited"));

    EXPECT_EQ(Counter(0, QStringLiteral("999"))->CounterWrapValue(), 999);
    dialog.success = false;
    EXPECT_EQ(Counter(4, QString()), nullptr);
}

TEST_F(DialogHelpersTest, ActiveTextRefusedValuesGiveNoItemAndShowNoDialog)
{
    ItemDialogScope dialog;
    EXPECT_EQ(Counter(256, QString()), nullptr);
    EXPECT_EQ(Counter(-1, QString()), nullptr);
    EXPECT_EQ(Counter(2, QStringLiteral("ten")), nullptr);
    EXPECT_EQ(Counter(2, QString(), 9), nullptr); // counter type the engine refuses
    EXPECT_EQ(EditActiveText(nullptr, nullptr, 7, 1, {}, 0, {}, 0, 0, 1, 0, false, 1, false, {}), nullptr);
    EXPECT_EQ(EditActiveText(nullptr, nullptr, 1, 1, {}, 40, {}, 0, 0, 1, 0, false, 1, false, {}), nullptr);
    EXPECT_EQ(dialog.seen.calls, 0);
}

TEST_F(DialogHelpersTest, ActiveTextCaptionsByKind)
{
    ItemDialogScope dialog;
    const struct {
        int32_t kind;
        QString caption;
    } cases[] = {{1, GetText(111008)}, {3, GetText(111006)}, {0, QString()}};
    for (const auto &c : cases) {
        const auto item = EditActiveText(nullptr, nullptr, c.kind, 2, QStringLiteral("Name"), 3,
                                         QStringLiteral("fmt"), 0, 0, 1, 0, false, 1, false, {});
        ASSERT_NE(item, nullptr) << c.kind;
        EXPECT_EQ(dialog.seen.caption, c.caption) << c.kind;
        EXPECT_FALSE(c.caption.isEmpty() && c.kind != 0);
        EXPECT_EQ(item->ExStringType(), c.kind);
    }
    EXPECT_EQ(dialog.seen.item->ExStringType(), 0);
    const auto field = EditActiveText(nullptr, nullptr, 3, 2, QStringLiteral("Name"), 0, {}, 0, 0, 1, 0, false, 1,
                                      false, {});
    EXPECT_EQ(field->Field(), QStringLiteral("Name"));
    const auto reference = EditActiveText(nullptr, nullptr, 1, 2, {}, 3, {}, 0, 0, 1, 0, false, 1, false, {});
    EXPECT_EQ(reference->Reference(), 3);
}

} // namespace KV_UNITY_ID
