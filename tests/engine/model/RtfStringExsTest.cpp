#include "engine/model/LocaleFormats.h"
#include "engine/model/ReferenceNames.h"
#include "engine/model/RtfStringExs.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <functional>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

int32_t ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

struct GroupOwner : IRtfExOwner {
    std::optional<int64_t> LabelsBeforeOwnerGroup() const override { return 4; }
};

class RtfStringExsTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetLocaleNumberFormats(QStringLiteral("."), QStringLiteral("-"), QStringLiteral("1"));
        InitReferenceNames();
    }
};

QStringList Captions(const RtfStringExs &list)
{
    QStringList out;
    for (const auto &item : list)
        out << item->Caption();
    return out;
}

} // namespace

TEST_F(RtfStringExsTest, AddAppliesItsDefaults)
{
    auto list = RtfStringExs::Create();
    auto counter = list->Add(kvest_Counter);
    EXPECT_EQ(counter->ExStringType(), kvest_Counter);
    EXPECT_EQ(counter->CounterType(), kvct_Base36CharactersUpperCase);
    EXPECT_EQ(counter->CounterStart(), 0.0);
    EXPECT_EQ(counter->CounterStep(), 1);
    EXPECT_EQ(counter->CounterNumDigits(), 1);
    EXPECT_FALSE(counter->CounterUpdateAfterPrint());
    EXPECT_EQ(counter->Format(), QString());
    EXPECT_EQ(counter->Key(), QString());
    EXPECT_EQ(counter->GetCounter(36), QStringLiteral("Z"));

    auto full = list->Add(kvest_Counter, QString(), QStringLiteral("F"), kvmt_Row, 5, -2, 3, kvct_Base10Characters,
                          true, QStringLiteral("0000"), QStringLiteral("c"));
    EXPECT_EQ(full->Field(), QStringLiteral("F"));
    EXPECT_EQ(full->Reference(), kvmt_Row);
    EXPECT_EQ(full->CounterStart(), 5.0);
    EXPECT_EQ(full->CounterStep(), -2);
    EXPECT_EQ(full->CounterNumDigits(), 3);
    EXPECT_TRUE(full->CounterUpdateAfterPrint());
    EXPECT_EQ(full->Key(), QStringLiteral("c"));
    EXPECT_EQ(full->GetCounter(2), QStringLiteral("0003"));
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(RtfStringExsTest, PlainTextIsKeptOnlyForPlainChunks)
{
    auto list = RtfStringExs::Create();
    EXPECT_EQ(list->Add(kvest_Reference, QStringLiteral("abc"))->PlainText(), QString());
    EXPECT_EQ(list->Add(kvest_PlainText, QStringLiteral("abc"))->PlainText(), QStringLiteral("abc"));
}

TEST_F(RtfStringExsTest, RefusedAddsAddNothing)
{
    struct Case {
        const char *what;
        std::function<void(RtfStringExs &)> add;
        int32_t error;
    } cases[] = {
        {"kind 4", [](RtfStringExs &l) { l.Add(4); }, 380},
        {"kind -1", [](RtfStringExs &l) { l.Add(-1); }, 380},
        {"reference 18", [](RtfStringExs &l) { l.Add(kvest_Reference, QString(), QString(), 18); }, 380},
        {"counter type 6", [](RtfStringExs &l) { l.Add(kvest_Counter, QString(), QString(), 0, 0, 1, 1, 6); }, 380},
        {"key used twice, other case",
         [](RtfStringExs &l) {
             l.Add(kvest_PlainText, QStringLiteral("x"), QString(), 0, 0, 1, 1, 1, false, QString(),
                   QStringLiteral("a"));
         },
         457},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        auto list = RtfStringExs::Create();
        list->Add(kvest_PlainText, QStringLiteral("first"), QString(), 0, 0, 1, 1, 1, false, QString(),
                  QStringLiteral("A"));
        EXPECT_EQ(ErrorOf([&] { tc.add(*list); }), tc.error);
        EXPECT_EQ(list->Count(), 1);
        EXPECT_EQ(list->Item(1)->PlainText(), QStringLiteral("first"));
    }
}

TEST_F(RtfStringExsTest, EmptyKeysNeverCollide)
{
    auto list = RtfStringExs::Create();
    list->Add(kvest_PlainText, QStringLiteral("a"));
    list->Add(kvest_PlainText, QStringLiteral("b"));
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(ErrorOf([&] { list->Item(QString()); }), 5);
}

TEST_F(RtfStringExsTest, ItemAndRemoveByPositionOrKey)
{
    auto list = RtfStringExs::Create();
    for (const char *key : {"one", "two", "three"})
        list->Add(kvest_PlainText, QString::fromLatin1(key), QString(), 0, 0, 1, 1, 1, false, QString(),
                  QString::fromLatin1(key));
    EXPECT_EQ(list->Item(2)->PlainText(), QStringLiteral("two"));
    EXPECT_EQ(list->Item("TWO")->PlainText(), QStringLiteral("two"));
    EXPECT_EQ(list->Item(QVariant(3))->PlainText(), QStringLiteral("three"));
    EXPECT_EQ(list->Item(QVariant(2.6))->PlainText(), QStringLiteral("three")); // rounded
    EXPECT_EQ(list->Item(QVariant(QStringLiteral("One")))->PlainText(), QStringLiteral("one"));

    struct Case {
        const char *what;
        std::function<void()> call;
        int32_t error;
    } cases[] = {
        {"Item 0", [&] { list->Item(0); }, 9},
        {"Item 4", [&] { list->Item(4); }, 9},
        {"Item variant 0", [&] { list->Item(QVariant(0)); }, 9},
        {"Item missing key", [&] { list->Item("four"); }, 5},
        {"Remove 4", [&] { list->Remove(4); }, 9},
        {"Remove missing key", [&] { list->Remove(QStringLiteral("four")); }, 5},
        {"Item of no value", [&] { list->Item(QVariant()); }, 13},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        EXPECT_EQ(ErrorOf(tc.call), tc.error);
    }
    EXPECT_EQ(list->Count(), 3);

    list->Remove(1);
    EXPECT_EQ(list->Item(1)->PlainText(), QStringLiteral("two"));
    list->Remove("THREE");
    EXPECT_EQ(Captions(*list), QStringList{QStringLiteral("two")});
    // A removed key can be used again.
    list->Add(kvest_PlainText, QStringLiteral("again"), QString(), 0, 0, 1, 1, 1, false, QString(),
              QStringLiteral("three"));
    EXPECT_EQ(list->Item("three")->PlainText(), QStringLiteral("again"));
}

TEST_F(RtfStringExsTest, ClearEmptiesTheList)
{
    auto list = RtfStringExs::Create();
    auto kept = list->Add(kvest_PlainText, QStringLiteral("a"), QString(), 0, 0, 1, 1, 1, false, QString(),
                          QStringLiteral("k"));
    list->Add(kvest_Field, QString(), QStringLiteral("f"));
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(kept->PlainText(), QStringLiteral("a")); // a host's reference stays valid
    list->Add(kvest_PlainText, QString(), QString(), 0, 0, 1, 1, 1, false, QString(), QStringLiteral("k"));
    EXPECT_EQ(list->Count(), 1);
}

TEST_F(RtfStringExsTest, JoinedCaptions)
{
    auto list = RtfStringExs::Create();
    EXPECT_EQ(JoinRtfCaptions(list), QString());
    EXPECT_EQ(JoinRtfCaptions(nullptr), QString());
    list->Add(kvest_PlainText, QStringLiteral("No. "));
    list->Add(kvest_Counter, QString(), QString(), 0, 0, 1, 1, kvct_Base10Characters);
    list->Add(kvest_PlainText, QStringLiteral(" / "));
    list->Add(kvest_Reference, QString(), QString(), kvmt_TotalPages);
    list->Add(kvest_Field, QString(), QStringLiteral("City"));
    EXPECT_EQ(JoinRtfCaptions(list),
              QStringLiteral("No. {Counter") + QChar(0x00A0) + QStringLiteral("0~9} / {Total pages}{City}"));
}

TEST_F(RtfStringExsTest, OwnerIsHandedToItemsAddedAfterwards)
{
    auto owner = std::make_shared<GroupOwner>();
    auto list = RtfStringExs::Create();
    auto before = list->Add(kvest_Counter, QString(), QString(), 0, 1, 1, 1, kvct_Base10Characters);
    list->SetOwnerPtr(owner);
    auto after = list->Add(kvest_Counter, QString(), QString(), 0, 1, 1, 1, kvct_Base10Characters);
    EXPECT_TRUE(before->OwnerPtr().expired());
    EXPECT_EQ(after->OwnerPtr().lock(), owner);
    before->SetCounterSeedAtGroupStart(true);
    after->SetCounterSeedAtGroupStart(true);
    // Only the chunk that knows its element counts from its group's start.
    EXPECT_EQ(before->GetCounter(5), QStringLiteral("5"));
    EXPECT_EQ(after->GetCounter(5), QStringLiteral("1"));
    // The list keeps no element alive.
    std::weak_ptr<GroupOwner> watch = owner;
    owner.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(after->GetCounter(5), QStringLiteral("5"));
}

} // namespace KV_UNITY_ID
