#include "platform/DateSerial.h"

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

} // namespace KV_UNITY_ID
