#include "engine/barcode/AIInfo.h"
#include "engine/barcode/IBarcode.h"
#include "engine/control/EngineErrors.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

TEST(SetBarcodeErrorAI, LengthErrorNamesTheAIAndItsLength)
{
    IBarcode symbol;
    SetBarcodeError(symbol, 3, 0);
    EXPECT_EQ(static_cast<uint32_t>(symbol.LastErr()), 0x80040003u);
    EXPECT_EQ(symbol.LastErrDesc(), QStringLiteral("Wrong number of characters in AI 00.\r\n"
                                                   "Data length must be 18 characters including control character."));

    // A row of variable length, and another error, which gets no length line.
    IBarcode batch;
    SetBarcodeError(batch, 3, 3);
    EXPECT_EQ(batch.LastErrDesc(), QStringLiteral("Wrong number of characters in AI 10.\r\n"
                                                  "Data length cannot exceed 20 characters."));
    // A fixed length without a check digit: the plain length line.
    const int32_t production = cAIInfo::NameToAI(QStringLiteral("11"));
    cAIInfo info;
    info.SetAI(production);
    ASSERT_TRUE(info.FixedLength());
    ASSERT_EQ(info.CheckSumPosition(), 0);
    IBarcode fixed;
    SetBarcodeError(fixed, 3, production);
    EXPECT_EQ(fixed.LastErrDesc(), QStringLiteral("Wrong number of characters in AI 11.\r\n"
                                                  "Data length must be 6 characters."));
    IBarcode date;
    SetBarcodeError(date, 9, 8);
    EXPECT_EQ(date.LastErrDesc(), QStringLiteral("Invalid date/time in AI 17."));

    // Without a row of the table, nothing about an AI is added.
    for (int32_t row : {-1, 483}) {
        IBarcode none;
        SetBarcodeError(none, 3, row);
        EXPECT_EQ(none.LastErrDesc(), QStringLiteral("Wrong number of characters."));
    }
}

} // namespace KV_UNITY_ID
