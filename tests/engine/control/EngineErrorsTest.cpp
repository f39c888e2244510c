#include "engine/barcode/IBarcode.h"
#include "engine/control/EngineErrors.h"
#include "platform/ComError.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {
platform::ComError Catch(int32_t n)
{
    try {
        RaiseLibraryError(n);
    } catch (const platform::ComError &e) {
        return e;
    }
    ADD_FAILURE() << "no error for " << n;
    return platform::ComError(0, {}, {});
}
} // namespace

TEST(EngineErrors, RaiseFollowsTheNumberingConvention)
{
    EXPECT_NO_THROW(RaiseLibraryError(0));
    auto e380 = Catch(380);
    EXPECT_EQ(e380.Number(), 380);
    EXPECT_TRUE(e380.Source().isEmpty());
    EXPECT_EQ(e380.Description(), "Invalid value.");
    auto e1009 = Catch(1009);
    EXPECT_EQ(static_cast<uint32_t>(e1009.Number()), 0x80040000u + 1009);
    EXPECT_EQ(e1009.Source(), "kvLabelPrinter5");
    EXPECT_EQ(e1009.Description(), "Unable to create images with the current settings.");
    auto e20 = Catch(20);
    EXPECT_EQ(static_cast<uint32_t>(e20.Number()), 0x80040014u);
    EXPECT_TRUE(e20.Description().isEmpty());
    EXPECT_EQ(Catch(13).Description(), "AI |1 is incompatible with AI |2");
}

TEST(EngineErrors, TextFourteenHasALineBreak)
{
    EXPECT_EQ(ErrorMessageText(14), "AI |1 requires one of the following AI(s):\r\n|2");
}

TEST(EngineErrors, BarcodeErrorsKeepTheFirstAndArgsOverwrite)
{
    IBarcode sym;
    SetBarcodeError(sym, 380);
    EXPECT_EQ(sym.LastErr(), 380);
    EXPECT_EQ(sym.LastErrDesc(), "Invalid value.");
    SetBarcodeError(sym, 51);
    EXPECT_EQ(sym.LastErr(), 380);
    SetBarcodeErrorArgs(sym, 13, {"01", "02"});
    EXPECT_EQ(static_cast<uint32_t>(sym.LastErr()), 0x80040000u + 13);
    EXPECT_EQ(sym.LastErrDesc(), "AI 01 is incompatible with AI 02.");

    // A number without a text is described as an invalid element; a
    // placeholder without an argument stays as it is.
    IBarcode unknown;
    SetBarcodeError(unknown, 20);
    EXPECT_EQ(unknown.LastErrDesc(), "Invalid element.");
    EXPECT_EQ(static_cast<uint32_t>(unknown.LastErr()), 0x80040014u);
    IBarcode oneArg;
    SetBarcodeErrorArgs(oneArg, 14, {"02"});
    EXPECT_EQ(oneArg.LastErrDesc(), "AI 02 requires one of the following AI(s):\r\n|2.");

    IBarcode internal;
    SetBarcodeError(internal, 51);
    EXPECT_EQ(internal.LastErrDesc(), "Internal error.");
    EXPECT_EQ(static_cast<uint32_t>(internal.LastErr()), 0x80040000u + 51);
}

TEST(EngineErrors, LanguageIsRangeChecked)
{
    EXPECT_THROW(SetErrorLanguage(0), platform::ComError);
    EXPECT_THROW(SetErrorLanguage(19), platform::ComError);
    SetErrorLanguage(kvEL_English);
    EXPECT_EQ(ErrorLanguage(), kvEL_English);
}

} // namespace KV_UNITY_ID
