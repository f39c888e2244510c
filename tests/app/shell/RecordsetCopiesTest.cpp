#include "app/shell/RecordsetCopies.h"
#include "app/support/ScriptedMessageSeam.h"
#include "platform/ComError.h"

namespace KV_UNITY_ID {

using namespace Quillmark5;
using platform::RecordSet;
using QuillmarkTest::MessageSeamScope;

namespace {

// Prices with a numeric field of precision 10 and scale 2.
std::shared_ptr<RecordSet> Prices(bool open = true)
{
    auto rs = RecordSet::Create();
    rs->Fields().Append("Item", platform::adVarWChar, 40);
    rs->Fields().Append("Price", platform::adNumeric, 19);
    rs->Fields()["Price"].SetPrecision(10);
    rs->Fields()["Price"].SetNumericScale(2);
    if (!open)
        return rs;
    rs->Open();
    rs->AddNew({QString("pen"), 1.25});
    rs->AddNew({QString("ink"), 7.5});
    rs->AddNew({QString("pad"), 3.0});
    return rs;
}

void ExpectPricesCopied(RecordSet &copy, int32_t records)
{
    const auto &price = copy.Fields()["Price"];
    EXPECT_EQ(price.Type(), platform::adNumeric);
    EXPECT_EQ(price.Precision(), 10);
    EXPECT_EQ(price.NumericScale(), 2);
    EXPECT_EQ(copy.RecordCount(), records);
}

std::shared_ptr<RecordSet> FailWhole(RecordSet &)
{
    throw platform::ComError(3219, "RecordSet", "the stream could not be written");
}

} // namespace

TEST(RecordsetCopies, ACopyKeepsTheNumericFieldsPrecisionAndScaleEitherWay)
{
    MessageSeamScope messages; // no message expected
    auto source = Prices();
    source->SetFilter("[Price] > 2");
    auto whole = CopyRecordset(source);
    ASSERT_TRUE(whole);
    ExpectPricesCopied(*whole, 2);

    const RecordsetCopyWays fallback{FailWhole, [](RecordSet &rs, QString &error) {
                                         return CopyRecordsetFields(rs, error);
                                     }};
    auto byField = CopyRecordset(source, fallback);
    ASSERT_TRUE(byField);
    ExpectPricesCopied(*byField, 2);
    EXPECT_EQ(byField->Fields()["Item"].Value(), "ink");

    // Nothing is shared: a change to the copy leaves the source alone.
    whole->Fields()["Item"].SetValue(QString("changed"));
    whole->Update();
    source->MoveFirst();
    EXPECT_EQ(source->Fields()["Item"].Value(), "ink");
}

TEST(RecordsetCopies, AClosedSourceIsOpenedAndANullSourceGivesNothing)
{
    MessageSeamScope messages;
    auto closed = Prices(false);
    auto copy = CopyRecordset(closed);
    ASSERT_TRUE(copy);
    EXPECT_EQ(closed->State(), platform::adStateOpen);
    ExpectPricesCopied(*copy, 0);
    EXPECT_EQ(CopyRecordset(nullptr), nullptr);
    EXPECT_TRUE(messages.seam->shown.empty());
}

TEST(RecordsetCopies, BothWaysFailingShowOneStopMessageWithBothReasons)
{
    MessageSeamScope messages;
    messages.seam->Answer(MrOk);
    const RecordsetCopyWays failing{FailWhole, [](RecordSet &, QString &error) {
                                        error = "field 2 does not convert";
                                        return std::shared_ptr<RecordSet>();
                                    }};
    EXPECT_EQ(CopyRecordset(Prices(), failing), nullptr);
    ASSERT_EQ(messages.seam->shown.size(), 1u);
    EXPECT_EQ(messages.seam->shown[0].text, "the stream could not be written\r\nfield 2 does not convert");
    EXPECT_EQ(messages.seam->shown[0].style, MbOk | MbIconStop);
}

TEST(RecordsetCopies, FieldByFieldCopyReportsItsFailureInTheErrorText)
{
    auto closed = Prices(false);
    QString error = "before";
    EXPECT_EQ(CopyRecordsetFields(*closed, error), nullptr);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_NE(error, "before");

    auto source = Prices();
    error = "untouched";
    const QStringList asText{"Price"};
    auto copy = CopyRecordsetFields(*source, error, &asText);
    ASSERT_TRUE(copy);
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(copy->Fields()["Price"].Type(), platform::adLongVarWChar);
}

TEST(RecordsetCopies, CollectionHasTextComparesExactly)
{
    const QStringList names{"Name", "City"};
    EXPECT_TRUE(CollectionHasText(&names, "City"));
    EXPECT_FALSE(CollectionHasText(&names, "NAME"));
    EXPECT_FALSE(CollectionHasText(&names, ""));
    const QStringList none;
    EXPECT_FALSE(CollectionHasText(&none, "Name"));
    EXPECT_FALSE(CollectionHasText(nullptr, "Name"));
}

} // namespace KV_UNITY_ID
