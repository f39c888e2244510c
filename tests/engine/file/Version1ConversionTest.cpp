// First-format label files: captions with tokens, and the data binding of
// texts and barcodes, become chunk lists while such a file loads.
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/GroupEntries.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/Version1Conversion.h"
#include "engine/model/Barcodes.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/LocaleFormats.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"

#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// An item as "kind:value[|format]": P plain text, R reference, F field, C
// counter (start/step/digits/type).
QStringList Items(const RtfStringExs &list)
{
    QStringList out;
    for (const auto &item : list) {
        switch (item->ExStringType()) {
        case kvest_PlainText: out << QStringLiteral("P:") + item->PlainText(); break;
        case kvest_Reference:
            out << QStringLiteral("R:%1").arg(item->Reference()) +
                       (item->Format().isEmpty() ? QString() : QStringLiteral("|") + item->Format());
            break;
        case kvest_Field:
            out << QStringLiteral("F:") + item->Field() +
                       (item->Format().isEmpty() ? QString() : QStringLiteral("|") + item->Format());
            break;
        default:
            out << QStringLiteral("C:%1/%2/%3/%4|%5")
                       .arg(item->CounterStart())
                       .arg(item->CounterStep())
                       .arg(item->CounterNumDigits())
                       .arg(item->CounterType())
                       .arg(item->Format());
            break;
        }
    }
    return out;
}

QStringList Caption(const QString &caption)
{
    auto list = RtfStringExs::Create();
    ConvertLegacyCaption(*list, caption);
    return Items(*list);
}

// The text converter over stored values; absent ones are not written.
QStringList ElementText(const QVariant &field, const QVariant &format, const QVariant &mode, const QVariant &tag)
{
    PropertyBag bag;
    const QString p = QStringLiteral("LabelGroup1");
    if (field.isValid())
        bag.WriteProperty(p + QStringLiteral("DataField2"), field);
    if (format.isValid())
        bag.WriteProperty(p + QStringLiteral("DataFormat2"), format);
    if (mode.isValid())
        bag.WriteProperty(p + QStringLiteral("DataMode2"), mode);
    if (tag.isValid())
        bag.WriteProperty(p + QStringLiteral("Tag2"), tag);
    auto list = RtfStringExs::Create();
    ConvertLegacyElementText(*list, bag, p, 2);
    return Items(*list);
}

const QString kS; // an empty text value

} // namespace

TEST(Version1Conversion, CaptionTokens)
{
    const QString longDate = QStringLiteral("R:10|") + LocaleLongDateFormat();
    struct Case {
        QString caption;
        QStringList items;
    };
    const Case cases[] = {
        {"Page #p# of #P#", {"P:Page ", "R:0", "P: of ", "R:1"}},
        {"#TL#", {"R:4"}},
        {"#tl#", {"P:#tl#"}},
        {"#FL#-#LL#", {"R:2", "P:-", "R:3"}},
        {"#T##TL#", {QStringLiteral("R:10|") + LocaleTimeFormat(), "R:4"}},
        {"#D#", {longDate}},
        {"#d#", {QStringLiteral("R:10|") + LocaleShortDateFormat()}},
        {"[Name]", {"P:[Name]"}}, // only texts know fields
        {"#c# #r# #n#", {"P:#c# #r# #n#"}},
        {"#P##", {"R:1", "P:#"}},
        {"##p#", {"P:#", "R:0"}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Caption(c.caption), c.items) << c.caption.toStdString();
}

TEST(Version1Conversion, TextModes)
{
    // Mode "1": tokens and fields.
    EXPECT_EQ(ElementText("[Name], #D#", kS, "1", kS),
              (QStringList{"F:Name", "P:, ", QStringLiteral("R:10|") + LocaleLongDateFormat()}));
    EXPECT_EQ(ElementText("[Name", kS, "1", kS), QStringList{"P:[Name"});
    EXPECT_EQ(ElementText("[]", kS, "1", kS), QStringList{"F:"});
    EXPECT_EQ(ElementText("#c#/#r#/#n#/#P#", kS, "1", kS),
              (QStringList{"R:13", "P:/", "R:14", "P:/", "R:15", "P:/#P#"}));
    EXPECT_EQ(ElementText(kS, kS, "1", kS), QStringList{});
    // A mode stored as a number compares by its text.
    EXPECT_EQ(ElementText("Price", "0.00", qint32(2), kS), QStringList{"F:Price|0.00"});
    EXPECT_EQ(ElementText(kS, "0.00", "2", kS), QStringList{});
    // Mode "3": a counter from the Tag's numbers, counting by the second.
    EXPECT_EQ(ElementText(kS, "000", "3", "5|2"), QStringList{"C:5/2/1/0|000"});
    EXPECT_EQ(ElementText(kS, kS, "3", "7|1|9"), QStringList{"C:7/1/1/0|"});
    EXPECT_EQ(ElementText(kS, kS, "3", "7|0"), QStringList{"C:7/1/1/0|"}); // never a counter that stands still
    EXPECT_EQ(ElementText(kS, kS, "3", "5"), QStringList{});
    EXPECT_EQ(ElementText(kS, kS, "3", "x|2"), QStringList{});
    EXPECT_EQ(ElementText(kS, kS, "3", "5|y"), QStringList{});
    EXPECT_EQ(ElementText("text", kS, "4", kS), QStringList{});
    // Any value missing: no content.
    EXPECT_EQ(ElementText("text", kS, "1", QVariant()), QStringList{});
    EXPECT_EQ(ElementText(QVariant(), kS, "1", kS), QStringList{});
}

TEST(Version1Conversion, BarcodeContent)
{
    struct Case {
        QVariant field, mode;
        QString code;
        QStringList items;
    };
    const Case cases[] = {
        {kS, "1", "123-45", {"P:123-45"}}, {"Ean", "2", "123", {"F:Ean"}},       {kS, "2", "123", {}},
        {"Ean", "3", "123", {}},           {QVariant(), "1", "123", {"P:kept"}}, // a value missing: the list stays
    };
    for (const Case &c : cases) {
        PropertyBag bag;
        if (c.field.isValid())
            bag.WriteProperty(QStringLiteral("PDataField1"), c.field);
        bag.WriteProperty(QStringLiteral("PDataMode1"), c.mode);
        auto list = RtfStringExs::Create();
        list->Add(kvest_PlainText, QStringLiteral("kept"));
        ConvertLegacyDataField(*list, bag, QStringLiteral("P"), 1, c.code);
        EXPECT_EQ(Items(*list), c.items) << c.code.toStdString();
    }
}

// A first-format file written by the writer switched to the old format
// loads with converted content; the same job as a current file keeps its
// chunk lists.
TEST(Version1Conversion, FirstFormatFileLoadsConverted)
{
    auto source = LabelPrinter::Create();
    auto group = source->LabelGroups()->Add(1);
    auto text = group->Texts()->Add(QStringLiteral("unused"));
    text->SetDataField(QStringLiteral("Lot [Lot] #n#"));
    text->SetDataMode(1);
    auto counter = group->Texts()->Add(QStringLiteral("unused"));
    counter->SetDataMode(3);
    counter->SetTag(QStringLiteral("100|5"));
    counter->SetDataFormat(QStringLiteral("0000"));
    auto barcode = group->Barcodes()->Add<Barcode>(kvEAN13, QStringLiteral("590123412345"));
    barcode->SetDataMode(1);
    source->PageBoxes()->Add(QStringLiteral("Page #p# of #P#"));

    auto imageOf = [&](const QString &version) {
        PropertyBag bag;
        WriteJobLabels(*source, bag, true, version.startsWith(QLatin1Char('1')));
        // The old format's add-on of the barcode.
        bag.WriteProperty(QStringLiteral("LabelGroup1AddOn3"), QStringLiteral("12"));
        bag.WriteProperty(QStringLiteral("Brennick"), LabelFileIdentity());
        bag.WriteProperty(QStringLiteral("FileType"), qint32(kvFT_Labels));
        bag.WriteProperty(QStringLiteral("FileVersion"), version);
        return bag.Contents();
    };

    auto loaded = LabelPrinter::Create();
    ASSERT_EQ(loaded->Load(imageOf(QStringLiteral("1.2.40"))), kvFT_Labels);
    const auto g = loaded->LabelGroups()->Item(1);
    EXPECT_EQ(Items(*g->Texts()->Item(1)->RtfExs()), (QStringList{"P:Lot ", "F:Lot", "P: ", "R:15"}));
    EXPECT_EQ(Items(*g->Texts()->Item(2)->RtfExs()), QStringList{"C:100/5/1/0|0000"});
    EXPECT_EQ(g->Barcodes()->Item(1)->code(), QStringLiteral("590123412345-12"));
    EXPECT_EQ(Items(*loaded->PageBoxes()->Item(1)->RtfExs()), (QStringList{"P:Page ", "R:0", "P: of ", "R:1"}));

    auto current = LabelPrinter::Create();
    ASSERT_EQ(current->Load(imageOf(QStringLiteral("5.0.1"))), kvFT_Labels);
    const auto c = current->LabelGroups()->Item(1);
    EXPECT_EQ(c->Texts()->Item(1)->Caption(), QStringLiteral("unused"));
    EXPECT_EQ(c->Barcodes()->Item(1)->code(), QStringLiteral("590123412345"));
    EXPECT_EQ(current->PageBoxes()->Item(1)->Caption(), QStringLiteral("Page #p# of #P#"));
}

} // namespace KV_UNITY_ID
