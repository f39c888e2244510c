#include "LocaleFixtures.h"
#include "platform/DateSerial.h"
#include "platform/VbFormat.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace platform;
using testlocale::ScopedLocale;

namespace {

struct Case {
    QVariant value;
    const char *format;
    const char *expected;
};

void RunCases(const std::vector<Case> &cases, const FormatOptions &options = {})
{
    for (const Case &c : cases) {
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.format), options).toStdString(), std::string(c.expected))
            << "value " << c.value.toString().toStdString() << " (" << c.value.typeName() << "), format \"" << c.format
            << '"';
    }
}

// Tuesday 5 March 2024, 14:07:09.
const QDateTime kTuesday(QDate(2024, 3, 5), QTime(14, 7, 9));

class FormatEnUs : public ::testing::Test {
protected:
    ScopedLocale locale_{testlocale::EnUs()};
};

class FormatDeDe : public ::testing::Test {
protected:
    ScopedLocale locale_{testlocale::DeDe()};
};

} // namespace

TEST_F(FormatEnUs, DigitPlaceholders)
{
    RunCases({
        {1, "#00000000", "00000001"},
        {1, "000###", "000001"},
        {1, "#00##00#0", "00000001"},
        {1, "1#####0000", "10001"},
        {0, "#", ""},
        {0, "#.#", "."},
        {1, "#.#", "1."},
        {0, "0.0", "0.0"},
        {17, "#000", "017"},
        {100, "0##", "100"},
        {17, "#0.00", "17.00"},
        {17, "#.00", "17.00"},
        {0.17, "#.00", ".17"},
        {0.17, "0.00", "0.17"},
        {1.23456789, "0#.0#0#0#0#0", "01.234567890"},
        {1.2, "0#.0#0#0#0#0", "01.200000000"},
        {9.87654321, "#0.#0#0#0#0#", "9.87654321"},
        {9.8, "#0.#0#0#0#0#", "9.80000000"},
        {0.00000008, "#0.#0#0#0#0#0", "0.0000000800"},
        {0.00010705, "#0.##########", "0.00010705"},
        {12345, "00", "12345"},
        {-1.57, "#.##", "-1.57"},
        {-0.1, ".#", "-.1"},
        {17, ".00", "17.00"},
    });
}

TEST_F(FormatEnUs, RoundsTheShownDecimalDigitsHalfAwayFromZero)
{
    RunCases({
        {9.9999999, "#0.000000", "10.000000"},
        {0.0049, "#.##", "."},
        {0.0995, "#.##", ".1"},
        {8.0995, "#.##", "8.1"},
        {1.7, "#0", "2"},
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        // Decimal rounding of the 15-digit value, not of the binary one.
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {999.995, "#,##0.00", "1,000.00"},
    });
}

TEST_F(FormatEnUs, ThousandsSeparatorAndScaling)
{
    RunCases({
        {100000, "#,###,###,###", "100,000"},
        {1, "0,000,000,000", "0,000,000,001"},
        {123456789, "#,#.#", "123,456,789."},
        {123456789, "###, ###, ###", "123, 456, 789"},
        {1234567, "#,##0", "1,234,567"},
        {123, "#,##0", "123"},
        {-1234567.891, "#,##0.00", "-1,234,567.89"},
        {qint64(12345678901234567LL), "#,##0", "12,345,678,901,234,567"},
        // Commas right of the last digit placeholder divide by 1000 each.
        {123456789, "#,##0,,", "123"},
        {1500, "0,", "2"},
        {1234567, "0.0,,", "1.2"},
        {1234567, "#,##0,\" K\"", "1,235 K"},
        {1234567, "0,.00", "1234.57"},
    });
}

TEST_F(FormatEnUs, PercentAndExponents)
{
    RunCases({
        {0.256, "0.0%", "25.6%"},
        {0.5, "0%", "50%"},
        {0, "0%", "0%"},
        {1.7, "0.0000E-000", "1.7000E000"},
        {1.7, "0.0000e-1", "1.7000e01"},
        {1.73245, "0.0000E+000", "1.7325E+000"},
        {100.0001, "0.0000E+0", "1.0000E+2"},
        {1000001, "0.0000e+1", "1.0000e+61"},
        {4.500001e45, "#000.0000e+0", "4500.0010e+42"},
        {1e-15, "##00.0000e-0", "1000.0000e-18"},
        {47.11, ".0000E+0", ".4711E+2"},
        {3.0401e-13, "#####.####e-0%", "30401.e-15%"},
        {0.000123, "0.00E+00", "1.23E-04"},
        {9.999, "0.00E+00", "1.00E+01"},
        {-1234, "0.00E+00", "-1.23E+03"},
        {0, "0.00E+00", "0.00E+00"},
    });
}

TEST_F(FormatEnUs, SectionsLiteralsAndSigns)
{
    RunCases({
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);\"zero\"", "zero"},
        {-1, "\"pos\";\"neg\"", "neg"},
        {0, "\"pos\";\"neg\"", "pos"},
        {0, "\"pos\";\"neg\";\"zero\"", "zero"},
        {QVariant(), "0;(0);\"zero\";\"null\"", "null"},
        {QVariant(), "0.00", ""},
        // An empty negative section takes the positive one with a sign.
        {-5, "0;;\"z\"", "-5"},
        {-5, "$0.00", "-$5.00"},
        // A negative number that shows as zero gets no sign.
        {-0.001, "0.00", "0.00"},
        {-0.4, "0", "0"},
        {1, "00\\c\\o\\p\\y", "01copy"},
        {1, "##abcdefghijklmnopqrstuvwxyz", "1abcdefghijklmnopqrstuvwxyz"},
        {42, "\"No. \"000", "No. 042"},
        {123456, "000-000", "123-456"},
        {12, "###-###", "-12"},
        {5, "0 days", "5 days"},
        {17, "#3.33", "173.33"},
        {1.7, "#.33", "2.33"},
    });
}

TEST_F(FormatEnUs, ValuesOfOtherTypesInNumberFormats)
{
    RunCases({
        // A field's text holding a number is formatted as that number.
        {QStringLiteral("3.5"), "0.00", "3.50"},
        {QStringLiteral(" 1,234.5 "), "0.0", "1234.5"},
        {QStringLiteral("-7"), "0;(0)", "(7)"},
        {QStringLiteral("(7)"), "0.0", "-7.0"},
        {QStringLiteral("$12.30"), "0.000", "12.300"},
        {QStringLiteral("0007"), "000000", "000007"},
        {QStringLiteral("&H1F"), "0", "31"},
        {QStringLiteral("&H0CCCCCCCCCCC"), "0", "&H0CCCCCCCCCCC"},
        // A text that is no number comes back as it is.
        {QStringLiteral("abc"), "0.00", "abc"},
        {QStringLiteral("FF"), "0000", "FF"},
        {QStringLiteral("1D5"), "0", "1D5"},
        {QStringLiteral("1E5"), "#,##0", "100,000"},
        {QStringLiteral(""), "0.00", ""},
        {QStringLiteral("3,5"), "0.00", "35.00"}, // "," groups in this locale
        {true, "0", "-1"},
        {false, "0", "0"},
        {QVariant(0.1f), "0.000000000", "0.100000000"},
        {QVariant(uint(4000000000u)), "#,##0", "4,000,000,000"},
        {QDate(2024, 1, 1), "0.0", "45292.0"},
    });
}

TEST_F(FormatEnUs, EmptyFormatIsThePlainConversion)
{
    RunCases({
        {3.5, "", "3.5"},
        {-3.5, "", "-3.5"},
        {1e15, "", "1E+15"},
        {1e14, "", "100000000000000"},
        {123456789012345678.0, "", "1.23456789012346E+17"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {2.5e-10, "", "2.5E-10"},
        {1.0 / 3.0, "", "0.333333333333333"},
        {0.1 + 0.2, "", "0.3"},
        {QVariant(0.1f), "", "0.1"},
        {123, "", "123"},
        {0, "", "0"},
        {qint64(-9007199254740993LL), "", "-9007199254740993"},
        {true, "", "True"},
        {false, "", "False"},
        {QStringLiteral("text"), "", "text"},
        {QVariant(), "", ""},
        {QDate(2024, 1, 5), "", "1/5/2024"},
        {QDateTime(QDate(2024, 1, 5), QTime(13, 4, 5)), "", "1/5/2024 1:04:05 PM"},
        {QTime(13, 4, 5), "", "1:04:05 PM"},
    });
}

TEST_F(FormatEnUs, NamedNumberFormats)
{
    RunCases({
        {1234.5, "General Number", "1234.5"},
        {1234.5, "Currency", "$1,234.50"},
        {-1234.5, "Currency", "($1,234.50)"},
        {0.004, "Currency", "$0.00"},
        {-0.004, "Currency", "$0.00"},
        {1234.5, "Fixed", "1234.50"},
        {0.5, "Fixed", "0.50"},
        {-0.5, "Fixed", "-0.50"},
        {1234.5, "Standard", "1,234.50"},
        {-1234.5, "Standard", "-1,234.50"},
        {1234.5, "standard", "1,234.50"},
        {0.1234, "Percent", "12.34%"},
        {1, "Percent", "100.00%"},
        {1234.5, "Scientific", "1.23E+03"},
        {1, "Scientific", "1.00E+00"},
        {0, "Yes/No", "No"},
        {2, "Yes/No", "Yes"},
        {0, "True/False", "False"},
        {-1, "On/Off", "On"},
        {true, "TRUE/FALSE", "True"},
        {QStringLiteral("0"), "Yes/No", "No"},
        {QStringLiteral("abc"), "Yes/No", "abc"},
        {QStringLiteral("12.5"), "Currency", "$12.50"},
    });
}

TEST_F(FormatEnUs, DateTokens)
{
    const double noonish = 2.525; // 1900-01-01 12:36:00
    struct DateCase {
        double serial;
        const char *format;
        const char *expected;
    };
    const DateCase cases[] = {
        {noonish, "q", "1"},
        {noonish, "d", "1"},
        {noonish, "dd", "01"},
        {noonish, "ddd", "Mon"},
        {noonish, "dddd", "Monday"},
        {noonish, "mmm", "Jan"},
        {noonish, "mmmm", "January"},
        {noonish, "y", "1"},
        {noonish, "yy", "00"},
        {noonish, "yyy", "001"},
        {noonish, "yyyy", "1900"},
        {noonish, "dd mm yyyy hh:mm:ss", "01 01 1900 12:36:00"},
        {noonish, "dd mm yyyy mm", "01 01 1900 01"},
        {noonish, "mm :mm:ss", "01 :01:00"},
        {noonish, "hh:mm :ss:mm", "12:36 :00:01"},
        {noonish, "hh:dd :mm:mm", "12:01 :01:01"},
        {noonish, "dd:hh :mm:mm", "01:12 :36:01"},
        {noonish, "dd :mm:nn", "01 :01:36"},
        {noonish, "am/pm", "pm"},
        {noonish, "AM/PM", "PM"},
        {noonish, "A/P", "P"},
        {noonish, "a/p", "p"},
        {2.725, "hh:nn:ss A/P", "05:24:00 P"},
        {40531.0, "dddd", "Sunday"},
        {-1.5, "yyyy-mm-dd hh:nn", "1899-12-29 12:00"},
        {0.0, "yyyy-mm-dd", "1899-12-30"},
        {45292.0 + 5.0 / 1440.0, "h:nn am/pm", "12:05 am"},
        {45292.0 + 0.5, "h AMPM", "12 PM"},
        {45292.0 + 0.99999999, "yyyy-mm-dd hh:nn:ss", "2024-01-02 00:00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDateSerial(c.serial, QString::fromUtf8(c.format)).toStdString(), std::string(c.expected))
            << c.serial << " \"" << c.format << '"';

    RunCases({
        {kTuesday, "yyyy-mm-dd hh:nn:ss", "2024-03-05 14:07:09"},
        {kTuesday, "d/m/yy", "5/3/24"},
        {kTuesday, "h:nn AM/PM", "2:07 PM"},
        {kTuesday, "hh AMPM", "02 PM"},
        {kTuesday, "H:N:S", "14:7:9"},
        {kTuesday, "ddddd", "3/5/2024"},
        {kTuesday, "dddddd", "Tuesday, March 5, 2024"},
        {kTuesday, "ttttt", "2:07:09 PM"},
        {kTuesday, "c", "3/5/2024 2:07:09 PM"},
        {kTuesday, "w", "3"},
        {kTuesday, "ww", "10"},
        {kTuesday, "q", "1"},
        {kTuesday, "y", "65"},
        {kTuesday, "\"Day \"d", "Day 5"},
        {kTuesday, "d\\d", "5d"},
        {kTuesday, "mmm-yyyy", "Mar-2024"},
        {QDate(2024, 12, 31), "ww", "53"},
        {QDate(2023, 1, 1), "ww w", "1 1"},
        {QTime(9, 5, 0), "hh:nn", "09:05"},
        // A number is a date serial for a date format.
        {45356, "yyyy-mm-dd", "2024-03-05"},
        {45356.75, "hh:nn", "18:00"},
        // Texts that hold dates.
        {QStringLiteral("2024-03-05"), "dd.mm.yyyy", "05.03.2024"},
        {QStringLiteral("3/5/2024"), "yyyy-mm-dd", "2024-03-05"},
        {QStringLiteral("3/5/24 2:07 PM"), "yyyy-mm-dd hh:nn", "2024-03-05 14:07"},
        {QStringLiteral("March 5, 2024"), "yyyy-mm-dd", "2024-03-05"},
        {QStringLiteral("Tue 5 Mar 2024"), "yyyy-mm-dd", "2024-03-05"},
        {QStringLiteral("2024-03-05T14:07:09"), "hh:nn:ss", "14:07:09"},
        {QStringLiteral("45356"), "yyyy-mm-dd", "2024-03-05"},
        {QStringLiteral("hello"), "yyyy", "hello"},
        {QStringLiteral("2/30/2024"), "yyyy", "2/30/2024"},
        {1e9, "yyyy", "1000000000"},
        {QVariant(), "yyyy", ""},
    });
}

TEST_F(FormatEnUs, WeekOptions)
{
    // 2021-01-01 is a Friday; 2021-01-04 a Monday.
    const QDate fri(2021, 1, 1), mon(2021, 1, 4);
    EXPECT_EQ(Format(fri, "w", {2, 1}), "5");
    EXPECT_EQ(Format(mon, "w", {2, 1}), "1");
    EXPECT_EQ(Format(mon, "ww", {1, 1}), "2");
    EXPECT_EQ(Format(mon, "ww", {2, 2}), "1");  // first four-day week, Monday first
    EXPECT_EQ(Format(fri, "ww", {2, 2}), "53"); // belongs to the last week of 2020
    EXPECT_EQ(Format(fri, "ww", {2, 3}), "52"); // first full week starts on 4 January
    EXPECT_EQ(Format(mon, "ww", {2, 3}), "1");
}

TEST_F(FormatEnUs, NamedDateFormats)
{
    RunCases({
        {kTuesday, "General Date", "3/5/2024 2:07:09 PM"},
        {QDate(2024, 3, 5), "General Date", "3/5/2024"},
        {QTime(14, 7, 9), "General Date", "2:07:09 PM"},
        {kTuesday, "Long Date", "Tuesday, March 5, 2024"},
        {kTuesday, "Medium Date", "05-Mar-24"},
        {kTuesday, "Short Date", "3/5/2024"},
        {kTuesday, "Long Time", "2:07:09 PM"},
        {kTuesday, "Medium Time", "02:07 PM"},
        {kTuesday, "Short Time", "14:07"},
        {kTuesday, "short time", "14:07"},
        {45356.5, "Short Date", "3/5/2024"},
        {QStringLiteral("nonsense"), "Long Date", "nonsense"},
    });
    EXPECT_EQ(FormatDateSerial(45356.0), "3/5/2024");
    EXPECT_EQ(FormatDateSerial(0.25), "6:00:00 AM");
}

TEST_F(FormatEnUs, TextTokens)
{
    const QString testing = QStringLiteral("testing");
    RunCases({
        {testing, "@", "testing"},
        {testing, "&", "testing"},
        {testing, "\\x@\\x@", "xtxesting"},
        {testing, "@\\x", "txesting"},
        {testing, "@@@@@@@@", " testing"},
        {testing, "@\\x@@@@@@@", " xtesting"},
        {testing, "&&&&&&&&", "testing"},
        {testing, "!@@@@@@@@", "testing "},
        {testing, ">&&", "TESTING"},
        {QStringLiteral("TeSt"), "<&", "test"},
        {QStringLiteral("TeSt"), "&", "TeSt"},
        {QStringLiteral("5551234567"), "(@@@) @@@-@@@@", "(555) 123-4567"},
        {QStringLiteral("ab"), "@@@@", "  ab"},
        {QStringLiteral("ab"), "!@@@@|", "ab  |"},
        {QStringLiteral("ab"), "&&&&|", "ab|"},
        {QStringLiteral(""), "@@@;\"empty\"", "empty"},
        {QStringLiteral("x"), "@@@;\"empty\"", "  x"},
        {42, "@@@@", "  42"},
        {3.5, ">@", "3.5"},
        // Characters beyond the placeholders follow at the end.
        {QStringLiteral("abc"), "\"[\"@\"]\"", "[a]bc"},
        {QStringLiteral("abc"), "\"[\"@@@\"]\"", "[abc]"},
    });
}

TEST_F(FormatDeDe, HonoursTheLocaleSeparatorsAndNames)
{
    RunCases({
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {3.5, "", "3,5"},
        {1e20, "", "1E+20"},
        {2.5e-7, "", "2,5E-07"},
        {QStringLiteral("3,5"), "0.00", "3,50"},
        {QStringLiteral("1.234,5"), "0.0", "1234,5"},
        {0.256, "0.0%", "25,6%"},
        {1234.5, "Currency", "1.234,50 €"},
        {-1234.5, "Currency", "-1.234,50 €"},
        {1234.5, "Standard", "1.234,50"},
        {1234.5, "Fixed", "1234,50"},
        {1234.5, "Scientific", "1,23E+03"},
        {kTuesday, "d/m/yyyy", "5.3.2024"},
        {kTuesday, "hh:nn", "14:07"},
        {kTuesday, "dddd, d. mmmm yyyy", "Dienstag, 5. März 2024"},
        {kTuesday, "ddd mmm", "Di Mär"},
        {kTuesday, "hh AMPM", "02 nachm."},
        {kTuesday, "Long Date", "Dienstag, 5. März 2024"},
        {kTuesday, "Short Date", "05.03.2024"},
        {kTuesday, "General Date", "05.03.2024 14:07:09"},
        {kTuesday, "Long Time", "14:07:09"},
        {QStringLiteral("5.3.2024"), "yyyy-mm-dd", "2024-03-05"},
        {QStringLiteral("5. März 2024"), "yyyy-mm-dd", "2024-03-05"},
        {QDate(2024, 1, 5), "", "05.01.2024"},
    });
}

TEST(LocaleInfo, ReadFromQLocale)
{
    const LocaleInfo de = LocaleInfoFromQLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(de.decimalSeparator, u',');
    EXPECT_EQ(de.thousandsSeparator, u'.');
    EXPECT_EQ(de.dateSeparator, u'.');
    EXPECT_EQ(de.shortDatePattern, "dd.MM.yyyy");
    EXPECT_EQ(de.timePattern, "HH:mm:ss");
    EXPECT_EQ(de.monthNames.value(2), QStringLiteral("März"));
    EXPECT_EQ(de.dayNames.value(0), "Sonntag");
    EXPECT_EQ(de.currencySymbol, QStringLiteral("€"));
    EXPECT_EQ(de.currencyPositivePattern, 3);
    EXPECT_EQ(de.currencyNegativePattern, 8);

    const LocaleInfo us = LocaleInfoFromQLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.decimalSeparator, u'.');
    EXPECT_EQ(us.thousandsSeparator, u',');
    EXPECT_EQ(us.shortDatePattern, "M/d/yyyy");
    EXPECT_EQ(us.timePattern.left(7), "h:mm:ss");
    EXPECT_TRUE(us.timePattern.endsWith("tt"));
    EXPECT_EQ(us.am, "AM");
    EXPECT_EQ(us.dayNames.value(0), "Sunday");
    EXPECT_EQ(us.shortMonthNames.value(11), "Dec");
    EXPECT_EQ(us.currencyPositivePattern, 0);

    // A value read from the system can be replaced and read again.
    {
        ScopedLocale pinned(testlocale::DeDe());
        EXPECT_EQ(CurrentLocaleInfo().decimalSeparator, u',');
    }
    ReloadLocaleInfo();
    EXPECT_EQ(CurrentLocaleInfo().decimalSeparator, LocaleInfoFromQLocale(QLocale()).decimalSeparator);
}

TEST(LocaleInfo, PicturesFromQtFormats)
{
    EXPECT_EQ(PictureFromQtFormat("h:mm:ss AP t"), "h:mm:ss tt");
    EXPECT_EQ(PictureFromQtFormat("HH:mm:ss t"), "HH:mm:ss");
    EXPECT_EQ(PictureFromQtFormat("h:mm"), "H:mm");
    EXPECT_EQ(PictureFromQtFormat("hh:mm:ss.zzz"), "HH:mm:ss");
    EXPECT_EQ(PictureFromQtFormat("dddd, d. MMMM yyyy"), "dddd, d. MMMM yyyy");
    EXPECT_EQ(PictureFromQtFormat("d 'de' MMMM 'a' h"), "d 'de' MMMM 'a' H");
}

TEST(LocaleInfo, NegativeNumberPatterns)
{
    LocaleInfo info;
    const char *expected[] = {"(12)", "-12", "- 12", "12-", "12 -", "-12"};
    for (int mode = 0; mode <= 5; ++mode) {
        info.negativeNumberPattern = mode;
        EXPECT_EQ(FormatNegativeDigits("12", info), expected[mode]) << mode;
    }
}

TEST(LocaleInfo, NameLookupsStayInRange)
{
    LocaleInfo info;
    EXPECT_EQ(info.DayName(1, false), "Sunday");
    EXPECT_EQ(info.MonthName(12, true), "Dec");
    EXPECT_TRUE(info.DayName(0, false).isEmpty());
    EXPECT_TRUE(info.MonthName(13, false).isEmpty());
    info.monthNames.clear();
    EXPECT_TRUE(info.MonthName(1, false).isEmpty());
}

TEST(FormatDatePicture, PicturesOfTheLocaleSyntax)
{
    const LocaleInfo info = testlocale::EnUs();
    EXPECT_EQ(FormatDatePicture(kTuesday, "yyyy-MM-dd HH:mm:ss", info), "2024-03-05 14:07:09");
    EXPECT_EQ(FormatDatePicture(kTuesday, "d MMM yy h:m:s t", info), "5 Mar 24 2:7:9 P");
    EXPECT_EQ(FormatDatePicture(kTuesday, "'Date:' dddd 'o''clock'", info), "Date: Tuesday o'clock");
    EXPECT_EQ(FormatDatePicture(QDateTime(), "yyyy", info), "");
}

} // namespace KV_UNITY_ID
