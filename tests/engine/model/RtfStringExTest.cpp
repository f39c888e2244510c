#include "engine/model/LocaleFormats.h"
#include "engine/model/ReferenceNames.h"
#include "engine/model/RtfStringEx.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

#include <QMap>
#include <functional>
#include <set>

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

const QChar kNbsp(0x00A0);

// The display names and number formats are process-wide: every test starts
// from the English defaults and a "." decimal separator.
class RtfStringExTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetLocaleNumberFormats(QStringLiteral("."), QStringLiteral("-"), QStringLiteral("1"));
        InitReferenceNames();
        SetReferenceDisplayName(kvmt_Modulo10Checksum, QString());
    }
    void TearDown() override { SetUp(); }
};

} // namespace

TEST_F(RtfStringExTest, NewChunkIsAnEmptyPlainChunkWithBase10CounterSettings)
{
    auto c = RtfStringEx::Create();
    EXPECT_EQ(c->ExStringType(), kvest_PlainText);
    EXPECT_EQ(c->PlainText(), QString());
    EXPECT_EQ(c->Caption(), QString());
    EXPECT_EQ(c->CounterType(), kvct_Base10Characters);
    EXPECT_EQ(c->CounterStart(), 0.0);
    EXPECT_EQ(c->CounterStep(), 1);
    EXPECT_EQ(c->CounterNumDigits(), 1);
    EXPECT_EQ(c->CounterRepetitions(), 1);
    EXPECT_EQ(c->CounterWrapValue(), 0);
    EXPECT_EQ(c->CounterSeedOffset(), 0);
    EXPECT_EQ(c->CounterLastValue(), -1.0);
    EXPECT_EQ(c->CounterNextValue(), -1.0);
    EXPECT_EQ(c->CounterLastRenderedSeed(), 0);
    EXPECT_EQ(c->ForeColor(), 0x8000000Fu);
    EXPECT_EQ(c->BackColor(), 0x80000005u);
    EXPECT_EQ(c->Reference(), kvmt_CurrentPage);
    EXPECT_TRUE(c->font() != nullptr);
    EXPECT_EQ(c->Key(), QString());
    EXPECT_TRUE(c->OwnerPtr().expired());
    EXPECT_NE(c->Pointer(), 0);
}

TEST_F(RtfStringExTest, PointerIsUniqueAmongLiveChunks)
{
    std::vector<std::shared_ptr<RtfStringEx>> chunks;
    std::set<int32_t> ids;
    for (int i = 0; i < 200; ++i) {
        chunks.push_back(RtfStringEx::Create());
        ids.insert(chunks.back()->Pointer());
        if (i % 3 == 0)
            chunks.erase(chunks.begin()); // identities are given back
    }
    std::set<int32_t> live;
    for (const auto &c : chunks)
        live.insert(c->Pointer());
    EXPECT_EQ(live.size(), chunks.size());
}

TEST_F(RtfStringExTest, PlainTextBelongsToPlainChunksOnly)
{
    auto c = RtfStringEx::Create();
    c->SetPlainText(QStringLiteral("abc"));
    EXPECT_EQ(c->Caption(), QStringLiteral("abc"));
    c->SetExStringType(kvest_Reference);
    EXPECT_EQ(c->PlainText(), QString());
    c->SetExStringType(kvest_Counter);
    int changes = 0;
    auto conn = c->Change.Connect([&] { ++changes; });
    c->SetPlainText(QStringLiteral("xyz"));
    EXPECT_EQ(c->PlainText(), QString());
    EXPECT_EQ(changes, 0);
}

TEST_F(RtfStringExTest, EnumerationValuesOutOfRangeRaise380)
{
    struct Case {
        const char *what;
        std::function<void(RtfStringEx &)> call;
    } cases[] = {
        {"Reference -1", [](RtfStringEx &c) { c.SetReference(-1); }},
        {"Reference 18", [](RtfStringEx &c) { c.SetReference(18); }},
        {"CounterType -1", [](RtfStringEx &c) { c.SetCounterType(-1); }},
        {"CounterType 6", [](RtfStringEx &c) { c.SetCounterType(6); }},
        {"ExStringType -1", [](RtfStringEx &c) { c.SetExStringType(-1); }},
        {"ExStringType 4", [](RtfStringEx &c) { c.SetExStringType(4); }},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        auto c = RtfStringEx::Create();
        c->SetPlainText(QStringLiteral("keep"));
        int changes = 0;
        auto conn = c->Change.Connect([&] { ++changes; });
        EXPECT_EQ(ErrorOf([&] { tc.call(*c); }), 380);
        EXPECT_EQ(c->Reference(), kvmt_CurrentPage);
        EXPECT_EQ(c->CounterType(), kvct_Base10Characters);
        EXPECT_EQ(c->ExStringType(), kvest_PlainText);
        EXPECT_EQ(c->PlainText(), QStringLiteral("keep"));
        EXPECT_EQ(changes, 0);
    }
}

// Each let: one Change for a new value, none for the stored one.
TEST_F(RtfStringExTest, LetsRaiseChangeOnlyForNewValues)
{
    struct Case {
        const char *what;
        std::function<void(RtfStringEx &)> set;
    } cases[] = {
        {"Field", [](RtfStringEx &c) { c.SetField(QStringLiteral("Name")); }},
        {"PlainText", [](RtfStringEx &c) { c.SetPlainText(QStringLiteral("a")); }},
        {"ForeColor", [](RtfStringEx &c) { c.SetForeColor(0xFF); }},
        {"BackColor", [](RtfStringEx &c) { c.SetBackColor(0xFF); }},
        {"Reference", [](RtfStringEx &c) { c.SetReference(kvmt_Row); }},
        {"CounterUpdateAfterPrint", [](RtfStringEx &c) { c.SetCounterUpdateAfterPrint(true); }},
        {"CounterStart", [](RtfStringEx &c) { c.SetCounterStart(2.5); }},
        {"CounterStep", [](RtfStringEx &c) { c.SetCounterStep(-4); }},
        {"CounterNumDigits", [](RtfStringEx &c) { c.SetCounterNumDigits(6); }},
        {"CounterType", [](RtfStringEx &c) { c.SetCounterType(kvct_Base16Characters); }},
        {"Format", [](RtfStringEx &c) { c.SetFormat(QStringLiteral("000")); }},
        {"ExStringType", [](RtfStringEx &c) { c.SetExStringType(kvest_Field); }},
        {"CounterRepetitions", [](RtfStringEx &c) { c.SetCounterRepetitions(3); }},
        {"CounterSeedAtGroupStart", [](RtfStringEx &c) { c.SetCounterSeedAtGroupStart(true); }},
        {"CounterWrapValue", [](RtfStringEx &c) { c.SetCounterWrapValue(9); }},
        {"CounterSeedOffset", [](RtfStringEx &c) { c.SetCounterSeedOffset(10); }},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        auto c = RtfStringEx::Create();
        int changes = 0;
        auto conn = c->Change.Connect([&] { ++changes; });
        tc.set(*c);
        tc.set(*c);
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(RtfStringExTest, IgnoredValuesRaiseNothing)
{
    auto c = RtfStringEx::Create();
    int changes = 0;
    auto conn = c->Change.Connect([&] { ++changes; });
    c->SetCounterRepetitions(0);
    c->SetCounterRepetitions(-3);
    EXPECT_EQ(c->CounterRepetitions(), 1);
    auto font = c->font();
    c->SetFont(nullptr);
    c->SetFont(font);
    EXPECT_EQ(c->font(), font);
    c->SetTag1(1);
    c->SetTag4(QStringLiteral("x"));
    EXPECT_EQ(changes, 0);
    auto other = std::make_shared<QFont>(QStringLiteral("DejaVu Sans"), 12);
    c->SetFont(other);
    EXPECT_EQ(c->font(), other);
    EXPECT_EQ(changes, 1);
}

TEST_F(RtfStringExTest, CaptionOfEachKind)
{
    struct Case {
        const char *what;
        std::function<void(RtfStringEx &)> setup;
        QString caption;
    } cases[] = {
        {"plain", [](RtfStringEx &c) { c.SetPlainText(QStringLiteral("No. {1}")); }, QStringLiteral("No. {1}")},
        {"reference", [](RtfStringEx &c) { c.SetExStringType(kvest_Reference); }, QStringLiteral("{Current page}")},
        {"reference 10",
         [](RtfStringEx &c) {
             c.SetExStringType(kvest_Reference);
             c.SetReference(kvmt_CurrentDateTime);
         },
         QStringLiteral("{Current date}")},
        {"reference 17 has no default name",
         [](RtfStringEx &c) {
             c.SetExStringType(kvest_Reference);
             c.SetReference(kvmt_Modulo10Checksum);
         },
         QStringLiteral("{}")},
        {"field",
         [](RtfStringEx &c) {
             c.SetExStringType(kvest_Field);
             c.SetField(QStringLiteral("Zip"));
         },
         QStringLiteral("{Zip}")},
        {"field with braces",
         [](RtfStringEx &c) {
             c.SetExStringType(kvest_Field);
             c.SetField(QStringLiteral("a{b}c"));
         },
         QStringLiteral("{a_b_c}")},
        {"counter defaults", [](RtfStringEx &c) { c.SetExStringType(kvest_Counter); },
         QStringLiteral("{Counter") + kNbsp + QStringLiteral("0~9}")},
        {"counter start 100 step 2",
         [](RtfStringEx &c) {
             c.SetExStringType(kvest_Counter);
             c.SetCounterStart(100);
             c.SetCounterStep(2);
         },
         QStringLiteral("{Counter") + kNbsp + QStringLiteral("0~9:S100:T2}")},
        {"counter step -1 shows no step",
         [](RtfStringEx &c) {
             c.SetExStringType(kvest_Counter);
             c.SetCounterStep(-1);
         },
         QStringLiteral("{Counter") + kNbsp + QStringLiteral("0~9}")},
        {"counter all parts",
         [](RtfStringEx &c) {
             c.SetExStringType(kvest_Counter);
             c.SetCounterType(kvct_Base26CharactersUpperCase);
             c.SetCounterStart(-5);
             c.SetCounterStep(-2);
             c.SetCounterRepetitions(3);
             c.SetCounterWrapValue(-20);
         },
         QStringLiteral("{Counter") + kNbsp + QStringLiteral("A~Z:S-5:T-2:R3:W-20}")},
        {"counter fractional start",
         [](RtfStringEx &c) {
             c.SetExStringType(kvest_Counter);
             c.SetCounterType(kvct_Base36CharactersLowerCase);
             c.SetCounterStart(1.5);
         },
         QStringLiteral("{Counter") + kNbsp + QStringLiteral("0~z:S1.5}")},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.what);
        auto c = RtfStringEx::Create();
        tc.setup(*c);
        EXPECT_EQ(c->Caption(), tc.caption);
    }
}

TEST_F(RtfStringExTest, RangeTextOfEveryCounterType)
{
    const char *ranges[] = {"0~9", "0~Z", "0~z", "A~Z", "a~z", "0~F"};
    for (int type = 0; type < 6; ++type) {
        auto c = RtfStringEx::Create();
        c->SetExStringType(kvest_Counter);
        c->SetCounterType(type);
        EXPECT_EQ(c->Caption(), QStringLiteral("{Counter") + kNbsp + QString::fromLatin1(ranges[type]) + u'}');
    }
}

TEST_F(RtfStringExTest, CaptionsFollowTheProcessWideNamesAndLocale)
{
    auto ref = RtfStringEx::Create();
    ref->SetExStringType(kvest_Reference);
    ref->SetReference(kvmt_MachineName);
    auto counter = RtfStringEx::Create();
    counter->SetExStringType(kvest_Counter);
    counter->SetCounterStart(2.25);

    EXPECT_EQ(ref->Caption(), QStringLiteral("{PC name}"));
    SetReferenceDisplayName(kvmt_MachineName, QStringLiteral("Rechner{name}"));
    SetReferenceDisplayName(kvmt_Modulo10Checksum, QStringLiteral("Prüfziffer"));
    SetReferenceDisplayName(18, QStringLiteral("ignored"));
    SetReferenceDisplayName(-1, QStringLiteral("ignored"));
    SetCounterDisplayName(QStringLiteral("Zähler"));
    SetLocaleNumberFormats(QStringLiteral(","), QStringLiteral("-"), QStringLiteral("1"));
    EXPECT_EQ(ref->Caption(), QStringLiteral("{Rechner_name_}"));
    EXPECT_EQ(counter->Caption(), QStringLiteral("{Zähler") + kNbsp + QStringLiteral("0~9:S2,25}"));
    EXPECT_EQ(GetReferenceName(kvmt_Modulo10Checksum), QStringLiteral("Prüfziffer"));
    EXPECT_EQ(GetReferenceName(18), QString());
    EXPECT_EQ(GetReferenceName(-1), QString());

    // A control start resets names 0..16 and the counter word, not name 17.
    InitReferenceNames();
    EXPECT_EQ(ref->Caption(), QStringLiteral("{PC name}"));
    EXPECT_EQ(GetCounterDisplayName(), QStringLiteral("Counter"));
    EXPECT_EQ(GetReferenceName(kvmt_Modulo10Checksum), QStringLiteral("Prüfziffer"));
}

TEST_F(RtfStringExTest, DefaultReferenceNames)
{
    const char *names[] = {"Current page",       "Total pages",  "First label on page",
                           "Last label on page", "Total labels", "File name",
                           "File title",         "Layout brand", "Layout info",
                           "Layout name",        "Current date", "PC name",
                           "User name",          "Column",       "Row",
                           "Label number",       "Group name",   ""};
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(GetReferenceName(i), QString::fromLatin1(names[i])) << i;
}

// Write to a store (leaving defaults out), read into a new chunk.
TEST_F(RtfStringExTest, PropertyStoreRoundTrip)
{
    auto source = RtfStringEx::Create();
    source->SetExStringType(kvest_Counter);
    source->SetKey(QStringLiteral("k"));
    source->SetField(QStringLiteral("F"));
    source->SetReference(kvmt_Row);
    source->SetCounterStart(7.5);
    source->SetCounterStep(-3);
    source->SetCounterNumDigits(4);
    source->SetCounterType(kvct_Base16Characters);
    source->SetCounterUpdateAfterPrint(true);
    source->SetFormat(QStringLiteral("@@@@"));
    source->SetCounterRepetitions(2);
    source->SetCounterSeedAtGroupStart(true);
    source->SetCounterWrapValue(-30);
    source->SetCounterSeedOffset(10);
    source->SetForeColor(0x80000012u);
    source->SetBackColor(0x00123456);
    source->SetFont(std::make_shared<QFont>(QStringLiteral("DejaVu Sans"), 14));
    source->SetTag1(42);
    source->SetTag3(QStringLiteral("three"));

    QMap<QString, QVariant> store;
    source->WriteProperties([&](const QString &key, const QVariant &value, const QVariant &deflt) {
        if (key == QLatin1String("Font") || value != deflt)
            store.insert(key, value);
    });
    EXPECT_FALSE(store.contains(QStringLiteral("Forecolor"))); // equal to its default
    EXPECT_FALSE(store.contains(QStringLiteral("Text")));
    EXPECT_FALSE(store.contains(QStringLiteral("Key")));
    EXPECT_FALSE(store.contains(QStringLiteral("CounterSeedOffset")));

    auto copy = RtfStringEx::Create();
    int changes = 0;
    auto conn = copy->Change.Connect([&] { ++changes; });
    copy->ReadProperties([&](const QString &key) -> std::optional<QVariant> {
        if (!store.contains(key))
            return std::nullopt;
        return store.value(key);
    });
    EXPECT_EQ(changes, 0); // events are suspended while reading
    EXPECT_EQ(copy->ExStringType(), kvest_Counter);
    EXPECT_EQ(copy->Field(), QStringLiteral("F"));
    EXPECT_EQ(copy->Reference(), kvmt_Row);
    EXPECT_EQ(copy->CounterStart(), 7.5);
    EXPECT_EQ(copy->CounterStep(), -3);
    EXPECT_EQ(copy->CounterNumDigits(), 4);
    EXPECT_EQ(copy->CounterType(), kvct_Base16Characters);
    EXPECT_TRUE(copy->CounterUpdateAfterPrint());
    EXPECT_EQ(copy->Format(), QStringLiteral("@@@@"));
    EXPECT_EQ(copy->CounterRepetitions(), 2);
    EXPECT_TRUE(copy->CounterSeedAtGroupStart());
    EXPECT_EQ(copy->CounterWrapValue(), -30);
    EXPECT_EQ(copy->ForeColor(), 0x80000012u);
    EXPECT_EQ(copy->BackColor(), 0x00123456u);
    EXPECT_EQ(copy->font()->family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(copy->font()->pointSize(), 14);
    EXPECT_EQ(copy->Tag1().toInt(), 42);
    EXPECT_EQ(copy->Tag3().toString(), QStringLiteral("three"));
    EXPECT_EQ(copy->CounterSeedOffset(), 0);
    EXPECT_EQ(copy->Key(), QString());
    EXPECT_NE(copy->Pointer(), source->Pointer());
    EXPECT_TRUE(copy->OwnerPtr().expired());
    // It counts with the alphabet of its type, four digits, through its format.
    copy->SetCounterStart(255);
    copy->SetFormat(QStringLiteral("@@@@@@"));
    EXPECT_EQ(copy->GetCounter(1), QStringLiteral("  00FF"));

    // Changes after reading raise events again.
    copy->SetField(QStringLiteral("G"));
    EXPECT_EQ(changes, 3);
}

TEST_F(RtfStringExTest, ReadingSkipsBadEntries)
{
    QMap<QString, QVariant> store{
        {QStringLiteral("Reference"), 99},         {QStringLiteral("CounterType"), QStringLiteral("abc")},
        {QStringLiteral("ExStringType"), 3},       {QStringLiteral("Field"), QStringLiteral("Name")},
        {QStringLiteral("CounterNumDigits"), 300}, {QStringLiteral("CounterRepetitions"), -4},
    };
    auto c = RtfStringEx::Create();
    c->ReadProperties([&](const QString &key) -> std::optional<QVariant> {
        if (!store.contains(key))
            return std::nullopt;
        return store.value(key);
    });
    EXPECT_EQ(c->Reference(), kvmt_CurrentPage);
    EXPECT_EQ(c->CounterType(), kvct_Base10Characters);
    EXPECT_EQ(c->CounterNumDigits(), 1);
    EXPECT_EQ(c->CounterRepetitions(), 1);
    EXPECT_EQ(c->ExStringType(), kvest_Field);
    EXPECT_EQ(c->Caption(), QStringLiteral("{Name}"));
    // A missing key reads as its default.
    EXPECT_EQ(c->ForeColor(), 0x80000012u);
}

} // namespace KV_UNITY_ID
