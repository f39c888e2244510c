// Whole jobs through label files: groups with every element kind, fills,
// content chunks, pictures, data sources and page boxes, saved by one
// control and loaded by another.
#include "SampleJob.h"

#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeSymbolCache.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/GroupEntries.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PageBoxEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

constexpr int32_t kAll = kvFT_Settings | kvFT_Layout | kvFT_Labels | kvFT_PrintSettings;

QByteArray PngBytes(QColor colour)
{
    QImage image(5, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

int32_t ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

// Every chunk kind, with fonts and colours.
void FillContent(RtfStringExs &list, const QString &text)
{
    list.Clear();
    auto plain = list.Add(kvest_PlainText, text);
    plain->SetFont(std::make_shared<QFont>(QStringLiteral("DejaVu Sans"), 11));
    plain->SetForeColor(0x0000FF);
    list.Add(kvest_Reference, QString(), QString(), kvmt_TotalPages);
    auto counter = list.Add(kvest_Counter, QString(), QString(), kvmt_CurrentPage, 7, 3, 4, kvct_Base16Characters, true,
                            QStringLiteral("0000"));
    counter->SetCounterRepetitions(2);
    counter->SetCounterWrapValue(999);
    list.Add(kvest_Field, QString(), QStringLiteral("Price"), kvmt_CurrentPage, 0, 1, 1, 1, false,
             QStringLiteral("0.00"));
}

void Place(LabelElementBase &e, float l, float t, float w, float h, float rotation)
{
    e.Geometrics()->SetRotation(rotation);
    e.Geometrics()->PhysicalMove(l, t, w, h);
}

// A job with every element kind, every fill kind (solid and gradient), every
// chunk kind, a picture, a group bound to a record set and three page boxes
// in a changed drawing order.
std::shared_ptr<LabelPrinter> MakeFullJob()
{
    auto control = LabelPrinter::Create();
    control->SetScreenUpdate(false);
    auto group = control->LabelGroups()->Add(3, QStringLiteral("main"), 0xF0F0F0, kvBS_Opaque);
    group->SetName(QStringLiteral("Shelf"));
    group->SetSelected(true);
    group->SetTag(QStringLiteral("group tag"));
    group->BackColors()->SetColors(0x00FF00, 0x0000FF, 200, 40, 45);
    auto holder = group->DataHolder();
    holder->SetTable(QStringLiteral("Items"));
    holder->SetConnectionType(2);
    holder->SetPassword(QStringLiteral("secret"));
    auto rows = platform::RecordSet::Create();
    rows->Fields().Append(QStringLiteral("Price"), platform::adInteger);
    rows->Open();
    rows->AddNew({qint32(199)});
    rows->AddNew({qint32(250)});
    holder->SetRecordset(rows);

    auto text = group->Texts()->Add(QStringLiteral("x"), kvTA_Left | kvTA_Middle, kvBS_Opaque, kvBS_Opaque, 0xFFFFFF, 0,
                                    0, QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0, QStringLiteral("title"));
    auto font = std::make_shared<QFont>(QStringLiteral("Liberation Serif"));
    font->setPointSizeF(12);
    font->setBold(true);
    text->SetFont(font);
    text->SetTextAlignment(kvTA_Left | kvTA_Middle);
    text->SetTextFit(1);
    text->SetWrapText(false);
    text->SetBorderStyle(kvBS_Opaque);
    text->SetBorderSize(0.7f);
    text->SetDrawAsCircle(true);
    text->SetCircleLength(0.5f);
    text->SetCircleStartAngle(45);
    text->SetMouseAware(false);
    text->SetShape(1);
    text->SetShapeRoundRectRatio(0.3f);
    text->SetOutlineSize(0.25f);
    text->SetDrawOutlined(true);
    text->SetOutlineFillStyle(kvBS_Transparent);
    text->SetCircleReverse(true);
    text->SetTextRotation(90);
    text->ForeColors()->SetColors(0x112233, 0x445566, 10, 20, 30);
    text->BorderColors()->SetSolid(0x80000012);
    text->OutlineColors()->SetColors(0xABCDEF, 0x123456, 1, 2, 360);
    FillContent(*text->RtfExs(), QStringLiteral("Price: "));
    text->SetDataField(QStringLiteral("Price"));
    text->SetDataFormat(QStringLiteral("0.00"));
    text->SetDataMode(2);
    text->SetTag(qint32(17));
    text->SetName(QStringLiteral("Title text"));
    Place(*text, 2, 3, 40, 8, 30);
    text->SetSelected(true);

    auto barcode =
        group->Barcodes()->Add<Barcode>(kvQRCode, QStringLiteral("HELLO"), 0xEEEEEE, 0x000080,
                                        QStringLiteral("DejaVu Sans"), 5, 5, 20, 20, 0, QStringLiteral("code"));
    barcode->SetQRCodeErrorCorrectionLevel(1);
    barcode->SetQRCodeSymbolSize(7);
    barcode->SetFontSize(1.5f);
    barcode->SetHumanReadable(0);
    barcode->SetCode128Encoding(2);
    barcode->SetPDF417ErrorCorrectionLevel(5);
    barcode->SetDataMatrixSymbolSize(4);
    barcode->SetGS1128CheckAISequence(true);
    barcode->SetAutosize(2);
    barcode->SetVisible(false);
    barcode->Geometrics()->SetTag(QStringLiteral("geometry tag"));
    barcode->BackColors()->SetColors(0xFF0000, 0x00FF00, 128, 128, 180);

    auto graphic = group->Graphics()->Add(kvOTElliptical, 0xCCCCCC, kvBS_Opaque, 0x0000FF, kvBS_Opaque, 0x00FF00, 1.0f,
                                          nullptr, kvPA_Stretch, 30, 10, 15, 12, 0, QStringLiteral("frame"));
    graphic->SetHatchPattern(5);
    graphic->SetHatchReverse(true);
    graphic->SetShapeRoundRectRatio(0.2f);
    graphic->SetLineStyle(2);
    graphic->SetLineMode(3);
    graphic->SetLineStartCap(kvLC_LineCapRound);
    graphic->SetLineEndCap(kvLC_LineCapArrowAnchor);
    graphic->SetLineDashCap(kvDC_DashCapTriangle);
    graphic->SetLineSize(0.4f);
    graphic->SetLineOrientation(kvLO_Vertical);
    graphic->ImagePlus()->LoadFromBytes(PngBytes(Qt::red));
    graphic->ImagePlus()->SetAlpha(0.5f);
    graphic->ForeColors()->SetColors(0x010203, 0x040506, 7, 8, 9);
    // Drawing order after this: barcode, graphic, text.
    text->zOrder(true);

    auto second = control->LabelGroups()->Add(5, QStringLiteral("second"));
    second->Texts()->Add(QStringLiteral("alone"));

    auto boxes = control->PageBoxes();
    auto header =
        boxes->Add(QString(), 12, kvTA_Left | kvTA_Middle, kvBS_Opaque, 0xFFFFCC, 0, 0xFF, 0.3f, 1, nullptr,
                   kvPA_Stretch, QStringLiteral("Arial"), 9, true, 10, 5, 100, 12, 0, QStringLiteral("header"));
    FillContent(*header->RtfExs(), QStringLiteral("Page "));
    header->SetPosition(kvPBR_BelowLabels);
    header->SetTag(QStringLiteral("box tag"));
    header->SetTextRotation(180);
    header->BorderColors()->SetColors(0x1, 0x2, 3, 4, 5);
    header->ImagePlus()->LoadFromBytes(PngBytes(Qt::blue));
    boxes->Add(QStringLiteral("middle"), 4)->SetName(QStringLiteral("Middle box"));
    auto footer = boxes->Add(QStringLiteral("footer"));
    footer->Geometrics()->SetRotation(90);
    footer->Geometrics()->PhysicalMove(20, 250, 50, 10);
    // Header to the front: orders become 3, 1, 2.
    header->zOrder(true);
    return control;
}

// The stored image of the labels part of a control: every value the
// writer knows, in its order.
QByteArray LabelsImage(const LabelPrinter &control)
{
    PropertyBag bag;
    WriteJobLabels(control, bag, true);
    return bag.Contents();
}

std::vector<int32_t> RenderOrders(const LabelPrinter &control)
{
    std::vector<int32_t> orders;
    for (const auto &entry : *control.PageBoxes())
        orders.push_back(entry.item->RenderOrder());
    return orders;
}

QStringList KindsInDrawingOrder(const LabelGroup &group)
{
    QStringList kinds;
    for (const auto &element : *group.LabelElements())
        kinds << QStringLiteral("%1:%2").arg(element->MoveableType()).arg(element->Key());
    return kinds;
}

} // namespace

TEST(LabelJobFile, FullJobSavesAndLoadsBackEqual)
{
    const auto source = MakeFullJob();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.lbl"));
    for (const QVariant &start : {QVariant(QByteArray()), QVariant(path)}) {
        QVariant target = start;
        ASSERT_EQ(source->Save(target, kAll), kAll);
        auto loaded = LabelPrinter::Create();
        ASSERT_EQ(loaded->Load(target), kAll);

        // Every stored value comes back: the loaded job writes the same
        // image, but for the password, which never leaves memory.
        EXPECT_EQ(LabelsImage(*loaded), LabelsImage(*source));

        ASSERT_EQ(loaded->LabelGroups()->Count(), 2);
        const auto group = loaded->LabelGroups()->Item(1);
        EXPECT_EQ(group->Key(), QStringLiteral("main"));
        EXPECT_EQ(group->Quantity(), 3);
        EXPECT_EQ(group->Tag().toString(), QStringLiteral("group tag"));
        EXPECT_EQ(KindsInDrawingOrder(*group), (QStringList{"1:code", "3:frame", "2:title"}));
        EXPECT_TRUE(group->DataHolder()->Password().isEmpty());
        ASSERT_TRUE(group->DataHolder()->Recordset());
        EXPECT_EQ(group->DataHolder()->Recordset()->RecordCount(), 2);

        const auto text = group->Texts()->Item(1);
        EXPECT_EQ(text->font()->family(), QStringLiteral("Liberation Serif"));
        EXPECT_TRUE(text->font()->bold());
        EXPECT_EQ(text->font()->pointSizeF(), 12);
        EXPECT_EQ(text->RtfExs()->Count(), 4);
        EXPECT_EQ(text->Geometrics()->Rotation(), 30);
        EXPECT_TRUE(text->Selected());
        const auto barcode = group->Barcodes()->Item(1);
        EXPECT_EQ(barcode->CodeType(), kvQRCode);
        EXPECT_EQ(barcode->QRCodeErrorCorrectionLevel(), 1);
        EXPECT_EQ(barcode->code(), QStringLiteral("HELLO"));
        EXPECT_FALSE(barcode->Visible());
        const auto graphic = group->Graphics()->Item(1);
        EXPECT_FALSE(graphic->ImagePlus()->ImageData().isEmpty());
        EXPECT_EQ(graphic->HatchPattern(), 5);

        EXPECT_EQ(RenderOrders(*loaded), (std::vector<int32_t>{3, 1, 2}));
        EXPECT_EQ(loaded->PageBoxes()->Item(QStringLiteral("header"))->Position(), kvPBR_BelowLabels);
    }
}

TEST(LabelJobFile, DrawingOrderAndKindsAreStoredPerElement)
{
    auto control = LabelPrinter::Create();
    control->LabelGroups()->Add(1);
    auto group = control->LabelGroups()->Add(1);
    group->Texts()->Add(QStringLiteral("t"));
    group->Barcodes()->Add<Barcode>(kvEAN13, QStringLiteral("590123412345"));
    group->Graphics()->Add(kvOTRectangle, 0xFFFFFF, kvBS_Opaque, 0, 1, 0, 0.5f, nullptr, kvPA_Stretch, 7, 8, 9, 10);
    PropertyBag bag;
    WriteJobLabels(*control, bag, true);
    std::vector<int32_t> kinds;
    while (kinds.size() < 3)
        kinds.push_back(bag.ReadProperty(QStringLiteral("LabelGroup2MoveableType")).toInt());
    EXPECT_EQ(kinds, (std::vector<int32_t>{2, 1, 3}));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("LabelGroup2PhysicalL3")).toFloat(), 7.0f);
    EXPECT_EQ(bag.CountOf(QStringLiteral("LabelGroup1MoveableType")), 0);
}

// Loading into a job that has groups and page boxes: the loaded ones come
// behind, keys already in use (in any letter case) become empty, and the
// stored drawing order lands on the loaded boxes, behind the old ones.
TEST(LabelJobFile, MergedLoadKeepsKeysUniqueAndDrawingOrderDense)
{
    const auto source = MakeFullJob();
    QVariant image = QByteArray();
    ASSERT_EQ(source->Save(image, kvFT_Labels), kvFT_Labels);

    auto target = LabelPrinter::Create();
    target->LabelGroups()->Add(1, QStringLiteral("MAIN"));
    target->PageBoxes()->Add(QStringLiteral("old 1"), 12);
    target->PageBoxes()->Add(QStringLiteral("old 2"), 12, 17, 1, 0xFFFFFF, 0, 0, 0, 0, nullptr, kvPA_Stretch,
                             QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0, QStringLiteral("footer-x"));
    ASSERT_EQ(target->Load(image), kvFT_Labels);
    ASSERT_EQ(target->LabelGroups()->Count(), 3);
    EXPECT_EQ(target->LabelGroups()->Item(2)->Key(), QString()); // "main" collides with "MAIN"
    EXPECT_EQ(target->LabelGroups()->Item(3)->Key(), QStringLiteral("second"));
    EXPECT_EQ(RenderOrders(*target), (std::vector<int32_t>{1, 2, 5, 3, 4}));

    // A second load appends again; the keyed copies lose their keys.
    ASSERT_EQ(target->Load(image), kvFT_Labels);
    EXPECT_EQ(target->LabelGroups()->Count(), 5);
    EXPECT_EQ(target->PageBoxes()->Count(), 8);
    EXPECT_EQ(target->PageBoxes()->Item(6)->Key(), QString());
    std::vector<int32_t> orders = RenderOrders(*target);
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Values a member refuses, absent values and unknown element kinds are
// skipped one by one; the rest of the entry is still read.
TEST(LabelJobFile, RefusedAndAbsentValuesAreSkipped)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("LabelGroups"), qint32(1));
    bag.WriteProperty(QStringLiteral("LabelGroup1Key"), QStringLiteral("g"));
    bag.WriteProperty(QStringLiteral("LabelGroup1Quantity"), qint32(0)); // refused: stays 1
    bag.WriteProperty(QStringLiteral("LabelGroup1LabelElementCount"), qint32(6));
    bag.WriteProperty(QStringLiteral("LabelGroup1MoveableType"), qint32(4)); // no such kind
    bag.WriteProperty(QStringLiteral("LabelGroup1MoveableType"), qint32(3));
    bag.WriteProperty(QStringLiteral("LabelGroup1Key2"), QStringLiteral("same"));
    bag.WriteProperty(QStringLiteral("LabelGroup1HatchPattern2"), qint32(99)); // refused
    bag.WriteProperty(QStringLiteral("LabelGroup1LineSize2"), 2.5f);
    bag.WriteProperty(QStringLiteral("LabelGroup1MoveableType"), qint32(2));
    bag.WriteProperty(QStringLiteral("LabelGroup1Key3"), QStringLiteral("SAME"));
    bag.WriteProperty(QStringLiteral("LabelGroup1MoveableType"), qint32(1));
    bag.WriteProperty(QStringLiteral("LabelGroup1CodeType4"), qint32(21)); // refused: stays EAN-13
    bag.WriteProperty(QStringLiteral("LabelGroup1Code4"), QStringLiteral("not applied"));
    bag.WriteProperty(QStringLiteral("LabelGroup1FontSize4"), 2.0f);
    // Keys of elements: exact letters across kinds, any letter case within
    // one kind (whose collection would refuse it).
    bag.WriteProperty(QStringLiteral("LabelGroup1MoveableType"), qint32(2));
    bag.WriteProperty(QStringLiteral("LabelGroup1Key5"), QStringLiteral("Same")); // the text "SAME"
    bag.WriteProperty(QStringLiteral("LabelGroup1MoveableType"), qint32(3));
    bag.WriteProperty(QStringLiteral("LabelGroup1Key6"), QStringLiteral("SAME")); // the text "SAME"
    bag.WriteProperty(QStringLiteral("PageBoxes"), qint32(1));
    bag.WriteProperty(QStringLiteral("PageBox1Key"), QStringLiteral("g")); // a group's key: kept
    bag.WriteProperty(QStringLiteral("PageBox1ShapeRoundRectRatio"), 0.7f);
    bag.WriteProperty(QStringLiteral("PageBox1Name"), QString(40, QLatin1Char('n')));
    bag.WriteProperty(QStringLiteral("PageBox1PhysicalL"), 4.0f);
    bag.WriteProperty(QStringLiteral("PageBox1PhysicalT"), 6.0f);
    bag.WriteProperty(QStringLiteral("Brennick"), QStringLiteral("BarcodeLabelPrinter"));
    bag.WriteProperty(QStringLiteral("FileType"), qint32(kvFT_Labels));
    bag.WriteProperty(QStringLiteral("FileVersion"), QStringLiteral("5.0.1"));

    auto control = LabelPrinter::Create();
    ASSERT_EQ(control->Load(bag.Contents()), kvFT_Labels);
    const auto group = control->LabelGroups()->Item(1);
    EXPECT_EQ(group->Quantity(), 1);
    EXPECT_EQ(group->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(group->BackColors()->Color1(), 0xFFFFFFu);
    ASSERT_EQ(group->LabelElements()->Count(), 5);
    const auto graphic = group->Graphics()->Item(1);
    EXPECT_EQ(graphic->Key(), QStringLiteral("same"));
    EXPECT_EQ(graphic->HatchPattern(), kvHS_HatchStyleHorizontal);
    EXPECT_EQ(graphic->LineSize(), 2.5f);
    EXPECT_EQ(graphic->ShapeRoundRectRatio(), 0.1f);
    // Absent common values: the box is placed at 0, 0 with size 0.
    EXPECT_EQ(graphic->Geometrics()->PhysicalW(), 0.0f);
    const auto text = group->Texts()->Item(1);
    EXPECT_EQ(text->Key(), QStringLiteral("SAME")); // a graphic's "same" is another key
    EXPECT_EQ(group->Texts()->Item(2)->Key(), QString());
    EXPECT_EQ(group->Graphics()->Item(2)->Key(), QString());
    EXPECT_EQ(text->font()->family(), QStringLiteral("Arial"));
    EXPECT_EQ(text->RtfExs()->Count(), 0);
    EXPECT_EQ(text->ShapeRoundRectRatio(), 0.1f);
    const auto barcode = group->Barcodes()->Item(1);
    EXPECT_EQ(barcode->CodeType(), kvEAN13);
    EXPECT_EQ(barcode->FontSize(), 2.0f);
    EXPECT_EQ(barcode->code(), QString()); // no chunk list: empty content

    const auto box = control->PageBoxes()->Item(1);
    EXPECT_EQ(box->Key(), QStringLiteral("g"));
    EXPECT_EQ(box->PageVisibility(), kvPT_Odd + kvPT_Even);
    EXPECT_EQ(box->TextAlignment(), kvTA_Left + kvTA_Middle);
    EXPECT_EQ(box->BackStyle(), kvBS_Transparent);
    EXPECT_EQ(box->font()->family(), QStringLiteral("Arial"));
    EXPECT_EQ(box->font()->pointSizeF(), 8);
    EXPECT_EQ(box->ShapeRoundRectRatio(), 0.1f);
    EXPECT_EQ(box->Name().size(), 32);
    EXPECT_EQ(box->Position(), kvPBR_AboveLabels);
    EXPECT_EQ(box->Geometrics()->LastSelectL(), 4.0f);
    EXPECT_EQ(box->Geometrics()->LastSelectT(), 6.0f);
    EXPECT_EQ(box->Geometrics()->PhysicalH(), 0.0f);
}

// A labels image from (name, value) entries, with the identity entries.
static QByteArray LabelsImageOf(std::initializer_list<std::pair<const char *, QVariant>> entries)
{
    PropertyBag bag;
    for (const auto &[name, value] : entries)
        bag.WriteProperty(QString::fromLatin1(name), value);
    bag.WriteProperty(QStringLiteral("Brennick"), QStringLiteral("BarcodeLabelPrinter"));
    bag.WriteProperty(QStringLiteral("FileType"), qint32(kvFT_Labels | kvFT_Layout));
    bag.WriteProperty(QStringLiteral("FileVersion"), QStringLiteral("5.0.1"));
    return bag.Contents();
}

// A selected element gets its stored last-selection box, not the one that
// selecting it copied; a text whose common values are all absent comes back
// with the creation values and its absent box applied as 0.
TEST(LabelJobFile, StoredLastSelectionAndAbsentCommonValues)
{
    const QByteArray image = LabelsImageOf({{"LabelGroups", qint32(1)},
                                            {"LabelGroup1Key", QString()},
                                            {"LabelGroup1LabelElementCount", qint32(2)},
                                            {"LabelGroup1MoveableType", qint32(2)},
                                            {"LabelGroup1Selected1", true},
                                            {"LabelGroup1PhysicalL1", 5.0f},
                                            {"LabelGroup1PhysicalT1", 6.0f},
                                            {"LabelGroup1PhysicalH1", 10.0f},
                                            {"LabelGroup1PhysicalW1", 20.0f},
                                            {"LabelGroup1LastSelectL1", 1.0f},
                                            {"LabelGroup1LastSelectT1", 2.0f},
                                            {"LabelGroup1LastSelectH1", 4.0f},
                                            {"LabelGroup1LastSelectW1", 3.0f},
                                            {"LabelGroup1MoveableType", qint32(2)},
                                            {"PageBoxes", qint32(0)}});
    auto control = LabelPrinter::Create();
    control->LabelGroups()->Clear();
    ASSERT_GT(control->Load(image), 0);
    const auto group = control->LabelGroups()->Item(1);
    ASSERT_EQ(group->Texts()->Count(), 2);

    const auto selected = group->Texts()->Item(1);
    EXPECT_TRUE(selected->Selected());
    const auto g = selected->Geometrics();
    EXPECT_EQ(std::vector<float>({g->PhysicalL(), g->PhysicalT(), g->PhysicalW(), g->PhysicalH()}),
              std::vector<float>({5, 6, 20, 10}));
    EXPECT_EQ(std::vector<float>({g->LastSelectL(), g->LastSelectT(), g->LastSelectW(), g->LastSelectH()}),
              std::vector<float>({1, 2, 3, 4}));

    const auto bare = group->Texts()->Item(2);
    const auto b = bare->Geometrics();
    EXPECT_EQ(std::vector<float>({b->PhysicalL(), b->PhysicalT(), b->PhysicalW(), b->PhysicalH()}),
              std::vector<float>({0, 0, 0, 0}));
    EXPECT_EQ(std::vector<float>({b->SelectionL(), b->SelectionT(), b->SelectionW(), b->SelectionH()}),
              std::vector<float>({0, 0, 0, 0}));
    EXPECT_EQ(bare->font()->family(), QStringLiteral("Arial"));
    EXPECT_EQ(bare->font()->pointSizeF(), 8);
    EXPECT_EQ(bare->TextAlignment(), kvTA_Left + kvTA_Middle);
    EXPECT_EQ(bare->BackStyle(), kvBS_Transparent);
    EXPECT_TRUE(bare->Visible());
    EXPECT_FALSE(bare->Selected());
}

// A page box's Tag comes back as what it held, an object as a new object of
// the same state; Scope is not stored, so a loaded box has the Scope that
// PageBoxes.Add gives.
TEST(LabelJobFile, PageBoxTagsComeBackAndScopeIsNotStored)
{
    auto source = LabelPrinter::Create();
    auto withObject = source->PageBoxes()->Add(QStringLiteral("object"));
    auto chunk = RtfStringEx::Create();
    chunk->SetField(QStringLiteral("F"));
    withObject->SetTag(QVariant::fromValue(chunk));
    withObject->Geometrics()->SetTag(QVariant::fromValue(qint16(3)));
    const int32_t newScope = withObject->Scope();
    withObject->SetScope(newScope == kvRP_Print ? kvRP_Preview : kvRP_Print);
    auto withNumber = source->PageBoxes()->Add(QStringLiteral("number"));
    withNumber->SetTag(QVariant::fromValue(qint32(9)));
    QVariant image = QByteArray();
    ASSERT_EQ(source->Save(image, kvFT_Labels), kvFT_Labels);

    auto loaded = LabelPrinter::Create();
    ASSERT_EQ(loaded->Load(image), kvFT_Labels);
    ASSERT_EQ(loaded->PageBoxes()->Count(), 2);
    const auto first = loaded->PageBoxes()->Item(1);
    const auto back = first->Tag().value<std::shared_ptr<RtfStringEx>>();
    ASSERT_TRUE(back);
    EXPECT_NE(back, chunk);
    EXPECT_EQ(back->Field(), QStringLiteral("F"));
    EXPECT_EQ(first->Geometrics()->Tag().metaType().id(), QMetaType::Short);
    EXPECT_EQ(first->Geometrics()->Tag().toInt(), 3);
    EXPECT_EQ(first->Scope(), newScope);
    const QVariant number = loaded->PageBoxes()->Item(2)->Tag();
    EXPECT_EQ(number.metaType().id(), QMetaType::Int);
    EXPECT_EQ(number.toInt(), 9);
}

// Counts are bounded by the entries present: a damaged count fails at once
// with 321 and the control keeps its job and its layout.
TEST(LabelJobFile, DamagedCountsFailQuicklyAndChangeNothing)
{
    const qint32 huge = 2000000000;
    const QByteArray images[] = {
        LabelsImageOf({{"LabelGroups", huge}, {"LabelRows", qint16(2)}}),
        LabelsImageOf({{"LabelGroups", qint32(0)}, {"PageBoxes", huge}}),
        LabelsImageOf({{"LabelGroups", qint32(1)},
                       {"LabelGroup1Key", QString()},
                       {"LabelGroup1LabelElementCount", huge},
                       {"LabelGroup1MoveableType", qint32(2)}}),
        LabelsImageOf({{"LabelGroups", qint32(1)},
                       {"LabelGroup1Key", QString()},
                       {"LabelGroup1LabelElementCount", qint32(1)},
                       {"LabelGroup1MoveableType", qint32(2)},
                       {"LabelGroup1RtfExCollection1_COUNT", huge},
                       {"LabelGroup1RtfExCollection1_1_PlainText", QStringLiteral("a")}}),
    };
    int n = 0;
    for (const QByteArray &image : images) {
        auto control = LabelPrinter::Create();
        control->SetLabelRows(5);
        control->LabelGroups()->Add(2, QStringLiteral("kept"));
        EXPECT_EQ(ErrorOf([&] { control->Load(image); }), platform::kErrInvalidFileFormat) << n;
        EXPECT_EQ(control->LabelGroups()->Count(), 1) << n;
        EXPECT_EQ(control->PageBoxes()->Count(), 0) << n;
        EXPECT_EQ(control->LabelRows(), 5) << n;
        ++n;
    }
}

TEST(LabelJobFile, SaveTypeWithoutAnyPartRaises380)
{
    const auto control = MakeFullJob();
    for (int32_t type : {0, -1, 16, INT32_MIN}) {
        QVariant target = QByteArray();
        EXPECT_EQ(ErrorOf([&] { control->Save(target, type); }), platform::kErrInvalidPropertyValue) << type;
        EXPECT_TRUE(target.toByteArray().isEmpty()) << type;
    }
    QVariant target = QByteArray();
    EXPECT_EQ(control->Save(target, 17), 17);
    auto loaded = LabelPrinter::Create();
    EXPECT_EQ(loaded->Load(target), 17);
    EXPECT_EQ(loaded->LabelGroups()->Count(), 0);
    QVariant labels = QByteArray();
    EXPECT_EQ(control->Save(labels, 20), 20);
    EXPECT_EQ(loaded->Load(labels), 20);
    EXPECT_EQ(loaded->LabelGroups()->Count(), 2);
}

// A load that fails part-way (here: a page box without its key) leaves the
// control's groups, page boxes and layout as they were, and tells the host
// of no change.
TEST(LabelJobFile, FailedLoadLeavesTheControlAsItWas)
{
    const QByteArray image = LabelsImageOf({{"LabelRows", qint16(2)},
                                            {"LabelGroups", qint32(1)},
                                            {"LabelGroup1Key", QStringLiteral("x")},
                                            {"PageBoxes", qint32(1)},
                                            {"PageBox2Key", QStringLiteral("wrong number")}});
    auto control = LabelPrinter::Create();
    control->SetLabelRows(5);
    control->LabelGroups()->Add(1, QStringLiteral("kept"));
    int events = 0;
    auto connection = control->PropertyChanged.Connect([&](const QString &) { ++events; });
    EXPECT_EQ(control->Load(image), 0);
    EXPECT_EQ(control->LabelGroups()->Count(), 1);
    EXPECT_EQ(control->PageBoxes()->Count(), 0);
    EXPECT_EQ(control->LabelRows(), 5);
    EXPECT_EQ(events, 0);
}

// Mutated images of a full job (every element kind, fills, chunk lists, a
// picture, a record set, page boxes, settings and layout): every load ends
// in a clean load, a 0 or error 321, and a failed one leaves the control's
// job as it was.
TEST(LabelJobFile, MutatedFullJobsLoadCleanlyOrFailWithoutChange)
{
    const auto source = MakeFullJob();
    QVariant all = QByteArray();
    ASSERT_EQ(source->Save(all, kAll), kAll);
    QVariant labels = QByteArray();
    ASSERT_EQ(source->Save(labels, kvFT_Labels), kvFT_Labels);
    const QByteArray seeds[] = {all.toByteArray(), LabelFileBytes(labels.toByteArray())};
    QRandomGenerator random(20261213);
    int loaded = 0;
    int refused = 0;
    for (int round = 0; round < 1500; ++round) {
        QByteArray bytes = seeds[round % 2];
        kvtest::MutateBytes(bytes, random, 3);
        auto control = LabelPrinter::Create();
        control->LabelGroups()->Add(1, QStringLiteral("kept"));
        control->PageBoxes()->Add(QStringLiteral("kept"));
        int32_t result = 0;
        const int error = ErrorOf([&] { result = control->Load(bytes); });
        ASSERT_TRUE(error == 0 || error == platform::kErrInvalidFileFormat) << round << " error " << error;
        if (error != 0 || result == 0) {
            ++refused;
            EXPECT_EQ(control->LabelGroups()->Count(), 1) << round;
            EXPECT_EQ(control->PageBoxes()->Count(), 1) << round;
        } else {
            ++loaded;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(loaded, 0);
}

// The job as the engine's own writers and readers see it (undo snapshots):
// without record sets when asked, and a read that replaces the job's groups
// and page boxes, their drawing order included.
TEST(LabelJobFile, EngineJobCanReplaceTheGroupsAndPageBoxes)
{
    const auto source = MakeFullJob();
    PropertyBag bag;
    WriteLabelFileBag(*source->NewLabelFileJob(false, false), bag, kvFT_Layout | kvFT_Labels);
    EXPECT_TRUE(PropertyBag::IsNoObject(bag.ReadProperty(QStringLiteral("LabelGroup1DataHolderRecordset"))));

    auto target = LabelPrinter::Create();
    target->LabelGroups()->Add(1, QStringLiteral("old"));
    target->PageBoxes()->Add(QStringLiteral("old"));
    ASSERT_EQ(LoadLabelFile(*target->NewLabelFileJob(false, true), bag.Contents()), kvFT_Layout | kvFT_Labels);
    ASSERT_EQ(target->LabelGroups()->Count(), 2);
    EXPECT_EQ(target->LabelGroups()->Item(1)->Key(), QStringLiteral("main"));
    EXPECT_FALSE(target->LabelGroups()->Item(1)->DataHolder()->Recordset());
    EXPECT_EQ(RenderOrders(*target), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(target->PageBoxes()->Item(1)->Key(), QStringLiteral("header"));
}

// Stored drawing orders that repeat, are missing or lie beyond the boxes
// still give every loaded box its own place behind the old ones, in the
// order the file asks for.
TEST(LabelJobFile, DrawingOrderOfDamagedEntriesStaysDense)
{
    auto control = LabelPrinter::Create();
    auto boxes = control->PageBoxes();
    boxes->Add(QStringLiteral("old"));
    std::vector<std::shared_ptr<PageBox>> loaded;
    for (int k = 0; k < 4; ++k)
        loaded.push_back(boxes->Add(QStringLiteral("new")));
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("PageBox1RenderOrder"), qint32(2));
    bag.WriteProperty(QStringLiteral("PageBox2RenderOrder"), qint32(2));
    bag.WriteProperty(QStringLiteral("PageBox4RenderOrder"), qint32(99));
    ApplyPageBoxOrder(loaded, bag, 1);
    EXPECT_EQ(RenderOrders(*control), (std::vector<int32_t>{1, 2, 3, 5, 4}));
}

// The second read of a load (into the control) can still fail: here a
// host's handler raises when the file's group joins the job and the job
// needs a second page. The load is all or nothing: the settings and layout
// it had applied are put back, and the groups and page boxes are those of
// before.
TEST(LabelJobFile, LoadFailingInItsSecondReadChangesNothing)
{
    const auto source = LabelPrinter::Create();
    source->SetLabelRows(2);
    source->SetLabelCols(3);
    source->SetColorPaper(0x00FF00);
    source->LabelGroups()->Add(1, QStringLiteral("loaded"));
    source->PageBoxes()->Add(QStringLiteral("loaded box"));
    QVariant image = QByteArray();
    ASSERT_EQ(source->Save(image, kvFT_Settings | kvFT_Layout | kvFT_Labels), 7);

    // The labels a page holds in the file's layout.
    int32_t perPage = 0;
    {
        const auto probe = LabelPrinter::Create();
        ASSERT_EQ(probe->Load(image), 7);
        const auto group = probe->LabelGroups()->Item(1);
        for (int32_t q = 1; q < 1000 && perPage == 0; ++q) {
            group->SetQuantity(q);
            if (probe->ComputePageCount() == 2)
                perPage = q - 1;
        }
        ASSERT_GT(perPage, 0);
    }
    auto control = LabelPrinter::Create();
    control->SetLabelRows(5);
    control->SetLabelCols(3);
    control->SetColorPaper(0x0000FF);
    control->LabelGroups()->Add(perPage, QStringLiteral("kept")); // one full page in the file's layout
    ASSERT_EQ(control->PageCount(), 1);
    control->PageBoxes()->Add(QStringLiteral("kept"));
    bool raised = false;
    auto connection = control->PageCountChange.Connect([&](int32_t, int32_t) {
        if (!raised && control->LabelGroups()->Count() > 1) {
            raised = true;
            platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
        }
    });
    EXPECT_EQ(control->Load(image), 0);
    EXPECT_TRUE(raised);
    ASSERT_EQ(control->LabelGroups()->Count(), 1);
    EXPECT_EQ(control->LabelGroups()->Item(1)->Key(), QStringLiteral("kept"));
    ASSERT_EQ(control->PageBoxes()->Count(), 1);
    EXPECT_EQ(control->PageBoxes()->Item(1)->Caption(), QStringLiteral("kept"));
    EXPECT_EQ(control->LabelRows(), 5);
    EXPECT_EQ(control->ColorPaper(), 0x0000FFu);

    // Without the handler the same image loads whole.
    connection = {};
    EXPECT_EQ(control->Load(image), 7);
    EXPECT_EQ(control->LabelGroups()->Count(), 2);
    EXPECT_EQ(control->PageBoxes()->Count(), 2);
    EXPECT_EQ(control->LabelRows(), 2);
    EXPECT_EQ(control->ColorPaper(), 0x00FF00u);
}

// A loaded barcode's symbol is built when it is first drawn, not while the
// file is read (neither the staging read nor the committed one builds the
// reader's placeholder). Until then its natural size is the placeholder's,
// as when the placeholder was built.
TEST(LabelJobFile, LoadedBarcodeIsBuiltWhenFirstDrawn)
{
    const QString code = QStringLiteral("LOAD98");
    auto source = LabelPrinter::Create();
    const auto made = source->LabelGroups()->Add(1)->Barcodes()->Add<Barcode>(kvCode39, code);
    ASSERT_TRUE(made);
    QVariant image = QByteArray();
    ASSERT_EQ(source->Save(image, kvFT_Labels), kvFT_Labels);

    auto placeholder = Barcode::Create();
    ASSERT_TRUE(placeholder->SetCode(kvEAN13, QString(12, QLatin1Char('0'))));

    BarcodeSymbolCache::Clear();
    auto loaded = LabelPrinter::Create();
    ASSERT_EQ(loaded->Load(image), kvFT_Labels);
    EXPECT_EQ(BarcodeSymbolCache::Count(), 0);
    const auto barcode = loaded->LabelGroups()->Item(1)->Barcodes()->Item<Barcode>(1);
    EXPECT_EQ(barcode->CodeType(), kvCode39);
    EXPECT_EQ(barcode->code(), code);
    EXPECT_EQ(barcode->DefaultWidth(), placeholder->DefaultWidth());
    EXPECT_EQ(barcode->DefaultHeight(), placeholder->DefaultHeight());

    BarcodeSymbolCache::Clear();
    ASSERT_TRUE(barcode->GetRenderEmf(code, 0));
    EXPECT_EQ(BarcodeSymbolCache::Count(), 1);
    EXPECT_EQ(barcode->LastErr(), 0);
    EXPECT_EQ(barcode->DefaultWidth(), made->DefaultWidth());
    EXPECT_EQ(barcode->DefaultHeight(), made->DefaultHeight());
    EXPECT_NE(barcode->DefaultWidth(), placeholder->DefaultWidth());
}

// The load hands the file's version from its own read: what FileVersion
// reads of the file, "Beta" for an image without the entry.
TEST(LabelJobFile, LoadHandsTheVersionItRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.lbl"));
    QVariant file = path;
    ASSERT_EQ(MakeFullJob()->Save(file, kvFT_Labels), kvFT_Labels);
    const QString stored = LabelPrinter::Create()->FileVersion(path);
    ASSERT_FALSE(stored.isEmpty());
    QString version;
    ASSERT_EQ(LabelPrinter::Create()->Load(file, &version), kvFT_Labels);
    EXPECT_EQ(version, stored);

    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("LabelGroups"), qint32(0));
    bag.WriteProperty(QStringLiteral("PageBoxes"), qint32(0));
    bag.WriteProperty(LabelFileIdentityName(), LabelFileIdentity());
    bag.WriteProperty(QStringLiteral("FileType"), qint32(kvFT_Labels));
    version.clear();
    ASSERT_EQ(LabelPrinter::Create()->Load(bag.Contents(), &version), kvFT_Labels);
    EXPECT_EQ(version, QStringLiteral("Beta"));
}

} // namespace KV_UNITY_ID
