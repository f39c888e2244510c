#include "engine/barcode/IBarcode.h"
#include "engine/control/EngineErrors.h"
#include "engine/control/ErrorTable.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// Puts an error language in force for one test and English back afterwards.
class LanguageGuard {
public:
    explicit LanguageGuard(ErrLanguage language) { SetErrorLanguage(language); }
    ~LanguageGuard() { SetErrorLanguage(kvEL_English); }
};

std::string Described(int32_t n)
{
    try {
        RaiseLibraryError(n);
    } catch (const platform::ComError &e) {
        return e.Description().toStdString();
    }
    ADD_FAILURE() << "no error for " << n;
    return {};
}

} // namespace

TEST(ErrorTable, EveryCellIsATranslationWithTheSamePlaceholders)
{
    for (int n = 1; n <= 19; ++n) {
        const QString english = ErrorTableText(n, kvEL_English);
        ASSERT_FALSE(english.isEmpty()) << n;
        for (int lang = 1; lang <= 18; ++lang) {
            const QString text = ErrorTableText(n, lang);
            SCOPED_TRACE(testing::Message() << "line " << n << ", language " << lang << ": " << text.toStdString());
            EXPECT_FALSE(text.isEmpty());
            for (const char *mark : {"|1", "|2", "^"})
                EXPECT_EQ(text.count(QLatin1String(mark)), english.count(QLatin1String(mark))) << mark;
            // The procedures add the closing period themselves.
            EXPECT_FALSE(text.endsWith(u'.'));
            EXPECT_FALSE(text.endsWith(u' '));
            // Line 16 is appended to another text and keeps its leading blank.
            EXPECT_EQ(text.startsWith(u' '), n == 16);
        }
    }
}

TEST(ErrorTable, ColumnsFollowTheLanguageOrder)
{
    EXPECT_EQ(ErrorTableText(3, kvEL_Bulgarian), QStringLiteral("Грешен брой знаци"));
    EXPECT_EQ(ErrorTableText(3, kvEL_German), QStringLiteral("Falsche Anzahl von Zeichen"));
    EXPECT_EQ(ErrorTableText(3, kvEL_English), QStringLiteral("Wrong number of characters"));
    EXPECT_EQ(ErrorTableText(3, kvEL_French), QStringLiteral("Nombre de caractères incorrect"));
    EXPECT_EQ(ErrorTableText(3, kvEL_Greek), QStringLiteral("Λάθος αριθμός χαρακτήρων"));
    EXPECT_EQ(ErrorTableText(3, kvEL_Russian), QStringLiteral("Неверное количество символов"));
    EXPECT_EQ(ErrorTableText(3, kvEL_Turkish), QStringLiteral("Yanlış karakter sayısı"));
    EXPECT_EQ(ErrorTableText(2, kvEL_Swedish), QStringLiteral("Koden måste vara numerisk"));
    EXPECT_TRUE(ErrorTableText(0, kvEL_English).isEmpty());
    EXPECT_TRUE(ErrorTableText(20, kvEL_English).isEmpty());
    EXPECT_TRUE(ErrorTableText(1, 0).isEmpty());
    EXPECT_TRUE(ErrorTableText(1, 19).isEmpty());
}

TEST(ErrorLanguage, IsEnglishUntilSetAndSharedByTheWholeLibrary)
{
    EXPECT_EQ(ErrorLanguage(), kvEL_English);
    {
        LanguageGuard german(kvEL_German);
        EXPECT_EQ(Described(3), "Falsche Anzahl von Zeichen");
        EXPECT_EQ(ErrorMessageText(14).toStdString(), "AI |1 erfordert einen der folgenden AIs:\r\n|2");
        // Fixed texts stay English; 380 keeps the platform's text.
        EXPECT_EQ(Described(51), "Internal error.");
        EXPECT_EQ(Described(1004), "Printer driver offset.");
        EXPECT_EQ(Described(380), "Invalid value.");
        // A barcode error recorded anywhere uses the language in force.
        IBarcode symbol;
        SetBarcodeError(symbol, 2);
        EXPECT_EQ(symbol.LastErrDesc().toStdString(), "Der Code muss numerisch sein.");
        EXPECT_EQ(static_cast<uint32_t>(symbol.LastErr()), 0x80040002u);
        IBarcode args;
        SetBarcodeErrorArgs(args, 13, {"01", "02"});
        EXPECT_EQ(args.LastErrDesc().toStdString(), "AI 01 ist nicht mit AI 02 kombinierbar.");
    }
    {
        LanguageGuard russian(kvEL_Russian);
        EXPECT_EQ(Described(15), "Нераспознанный AI: |1");
    }
    EXPECT_EQ(ErrorLanguage(), kvEL_English);
    EXPECT_EQ(Described(3), "Wrong number of characters");
}

// The printer and image errors carry fixed English texts in every error
// language.
TEST(ErrorLanguage, PrinterAndImageErrorsKeepTheirEnglishTexts)
{
    const std::pair<int32_t, const char *> texts[] = {
        {1001, "Invalid device context for the specified printer."},
        {1002, "Failed to create a Graphic object for the specified printer."},
        {1003, "StartDoc failed on specified printer device context."},
        {1004, "Printer driver offset."},
        {1005, "Dev Mode error."},
        {1006, "Dev Mode size error."},
        {1007, "Printer dialog error."},
        {1008, "Document properties error."},
        {1009, "Unable to create images with the current settings."},
    };
    for (ErrLanguage language : {kvEL_English, kvEL_German, kvEL_Turkish}) {
        LanguageGuard guard(language);
        for (const auto &[number, text] : texts)
            EXPECT_EQ(Described(number), text) << number << " in language " << language;
    }
}

TEST(ErrorLanguage, RefusedLanguageChangesNothing)
{
    LanguageGuard french(kvEL_French);
    for (int bad : {0, 19, -1}) {
        try {
            SetErrorLanguage(bad);
            ADD_FAILURE() << bad;
        } catch (const platform::ComError &e) {
            EXPECT_EQ(e.Number(), 380);
        }
    }
    EXPECT_EQ(ErrorLanguage(), kvEL_French);
}

TEST(EngineErrors, RecordedTextsFollowTheConvention)
{
    IBarcode fileError;
    SetBarcodeError(fileError, 321);
    EXPECT_EQ(fileError.LastErr(), 321);
    EXPECT_EQ(fileError.LastErrDesc(), "Invalid file format.");

    // A number without a text records text 12.
    IBarcode unknown;
    SetBarcodeError(unknown, 777);
    EXPECT_EQ(unknown.LastErrDesc(), "Invalid element.");
    EXPECT_EQ(static_cast<uint32_t>(unknown.LastErr()), 0x80040000u + 777);

    // Placeholders without an argument stay as they are; the last error wins.
    IBarcode args;
    SetBarcodeErrorArgs(args, 13, {"01"});
    EXPECT_EQ(args.LastErrDesc(), "AI 01 is incompatible with AI |2.");
    SetBarcodeErrorArgs(args, 15, {"99"});
    EXPECT_EQ(args.LastErrDesc(), "Unrecognized AI: 99.");
    SetBarcodeErrorArgs(args, 14, {"02", "01, 03"});
    EXPECT_EQ(args.LastErrDesc(), "AI 02 requires one of the following AI(s):\r\n01, 03.");

    EXPECT_TRUE(GetErrorText(20).isEmpty());
    EXPECT_TRUE(ErrorMessageText(1010).isEmpty());
    for (int n = 1001; n <= 1009; ++n)
        EXPECT_TRUE(ErrorMessageText(n).endsWith(u'.')) << n;
}

} // namespace KV_UNITY_ID
