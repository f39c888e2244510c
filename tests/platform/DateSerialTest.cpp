#include "LocaleFixtures.h"
#include "platform/DateSerial.h"
#include "platform/RecordSet.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace platform;

TEST(DateSerial, DaysCountFromTheThirtiethOfDecember1899)
{
    struct Case {
        QDate date;
        double serial;
    } cases[] = {
        {{1899, 12, 30}, 0},   {{1899, 12, 31}, 1},  {{1900, 1, 1}, 2},      {{1900, 3, 1}, 61},
        {{2024, 1, 1}, 45292}, {{1899, 12, 29}, -1}, {{100, 1, 1}, -657434}, {{9999, 12, 31}, 2958465},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DateSerialFromDate(c.date), c.serial) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(DateFromSerial(c.serial), c.date) << c.serial;
    }
}

TEST(DateSerial, TimesAndTheRuleForNegativeSerials)
{
    struct Case {
        double serial;
        QDateTime dt;
    } cases[] = {
        {2.525, {{1900, 1, 1}, {12, 36}}},  {0.25, {{1899, 12, 30}, {6, 0}}},
        {-1.5, {{1899, 12, 29}, {12, 0}}},  {-1.25, {{1899, 12, 29}, {6, 0}}},
        {-2.75, {{1899, 12, 28}, {18, 0}}}, {45292.999999, {{2024, 1, 1}, {23, 59, 59, 914}}},
    };
    for (const auto &c : cases) {
        const QDateTime got = DateTimeFromSerial(c.serial);
        EXPECT_EQ(got.date(), c.dt.date()) << c.serial;
        EXPECT_EQ(got.time(), c.dt.time()) << c.serial;
        EXPECT_NEAR(DateSerialFromDateTime(c.dt), c.serial, 1e-8) << c.serial;
    }
    // A fraction that rounds up to midnight moves to the next day, away from day 0.
    EXPECT_EQ(DateTimeFromSerial(1.9999999999), QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(DateTimeFromSerial(-1.9999999999).date(), QDate(1899, 12, 28));
    EXPECT_DOUBLE_EQ(DateSerialFromTime(QTime(18, 0)), 0.75);
}

TEST(DateSerial, OutsideTheRangeGivesInvalidDates)
{
    for (double s : {-657435.0, 2958466.0, 1e300, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(DateFromSerial(s).isValid()) << s;
        EXPECT_FALSE(DateTimeFromSerial(s).isValid()) << s;
    }
    EXPECT_EQ(DateSerialFromDate(QDate()), 0.0);
    EXPECT_EQ(DateSerialFromDateTime(QDateTime()), 0.0);
}

// A wall-clock time the local clock skips (02:30 on the night Berlin's
// clocks go forward) is a value of the source like any other: every road a
// date takes into and out of a record set keeps it.
TEST(DateSerial, ATimeInADaylightSavingGapKeepsItsDateAndTime)
{
    const testlocale::ScopedTimeZone berlin("Europe/Berlin");
    ASSERT_FALSE(QDateTime(QDate(2026, 3, 29), QTime(2, 30)).isValid()) << "the zone has no gap here";
    const QDate day(2026, 3, 29);
    const QTime time(2, 30, 15);

    struct Text {
        const char *text;
        QTime time;
    } texts[] = {{"2026-03-29T02:30:15", time},      {"2026-03-29 02:30:15", time},
                 {"2026-03-29T02:30:15.000", time},  {"2026-03-29T02:30:15Z", time},
                 {"2026-03-29", QTime(0, 0)},        {"  2026-03-29T02:30:15 ", time}};
    for (const auto &t : texts) {
        const QDateTime dt = WallClockFromText(QString::fromLatin1(t.text));
        ASSERT_TRUE(dt.isValid()) << t.text;
        EXPECT_EQ(dt.date(), day) << t.text;
        EXPECT_EQ(dt.time(), t.time) << t.text;
    }
    EXPECT_FALSE(WallClockFromText(QStringLiteral("0000-00-00 00:00:00")).isValid());
    EXPECT_FALSE(WallClockFromText(QStringLiteral("soon")).isValid());

    auto rs = RecordSet::Create();
    rs->Fields().Append("When", adDate);
    rs->Fields().Append("Day", adDBTimeStamp);
    rs->Fields().Append("Any", adVariant);
    rs->Open();
    const QVariant values[] = {QVariant(QStringLiteral("2026-03-29 02:30:15")),
                               QVariant(WallClockDateTime(day, time)),
                               QVariant(DateSerialFromDateTime(WallClockDateTime(day, time)))};
    for (const QVariant &v : values)
        rs->AddNew({v, v, v});
    const QByteArray saved = rs->SaveToBytes();
    auto back = RecordSet::Create();
    back->OpenFromBytes(saved);
    for (RecordSet *set : {rs.get(), back.get()}) {
        int row = 0;
        for (set->MoveFirst(); !set->IsEOF(); set->MoveNext(), ++row) {
            for (const char *field : {"When", "Day"}) {
                const QDateTime got = set->Fields().Item(field).Value().toDateTime();
                EXPECT_TRUE(got.isValid()) << field << " row " << row;
                EXPECT_EQ(got.date(), day) << field << " row " << row;
                EXPECT_EQ(got.time(), time) << field << " row " << row;
            }
        }
    }
    // A date held as such in a field of any type is midnight of its day.
    rs->AddNew({QVariant(), QVariant(), QVariant(day)});
    EXPECT_EQ(rs->Fields().Item("Any").Value().toDateTime().date(), day);
    EXPECT_TRUE(rs->Fields().Item("Any").Value().toDateTime().isValid());
}

} // namespace KV_UNITY_ID
