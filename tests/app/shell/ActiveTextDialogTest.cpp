#include "app/shell/ActiveTextDialog.h"
#include "app/shell/TextTable.h"
#include "app/support/EnglishTexts.h"

#include "engine/model/RtfStringEx.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace Quillmark5;
using kvLabelPrinter5::RtfStringEx;

namespace {

class ActiveTextDialogTest : public ::testing::Test {
protected:
    void SetUp() override { QuillmarkTest::UseEnglishTexts(); }
};

} // namespace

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

TEST_F(ActiveTextDialogTest, ActiveTextCounterIsBuiltShownAndReturnedWhenAccepted)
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

TEST_F(ActiveTextDialogTest, ActiveTextRefusedValuesGiveNoItemAndShowNoDialog)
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

TEST_F(ActiveTextDialogTest, ActiveTextCaptionsByKind)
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
