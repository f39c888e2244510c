// The control's own entries: settings and layout through label files, byte
// images and the host's stored properties.
#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/file/ControlEntries.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/preview/PreviewTypes.h"
#include "engine/print/PrintSettings.h"

#include <QBuffer>
#include <QFont>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvLabelPrinter5;

namespace {

// Every stored setting and layout value of a control, by entry name (the
// page, which follows the page count, aside).
std::string Describe(const LabelPrinter &control)
{
    QStringList out;
    for (const auto *entries : {&ControlSettingsEntries(), &ControlLayoutEntries()})
        for (const ControlEntry &entry : *entries)
            if (QLatin1String(entry.name) != QLatin1String("Page") && entry.kind != ControlEntry::Picture)
                out << QStringLiteral("%1=%2").arg(QLatin1String(entry.name), entry.get(control).toString());
    const auto picture = control.LayoutScreenImage();
    out << QStringLiteral("picture=%1 bytes, gamma %2").arg(picture->ImageData().size()).arg(picture->Gamma());
    out << QStringLiteral("Tag=") + control.Tag().toString() << QStringLiteral("UCTag=") + control.UCTag().toString();
    return out.join(QLatin1Char('\n')).toStdString();
}

std::shared_ptr<LabelPrinter> ChangedControl()
{
    auto control = LabelPrinter::Create();
    control->SetLayout(4, 2, 100, 150, 256, 1, 5, 6, 7, 8, 3, 4, 1, 0.25f, 2);
    control->SetStarPosition(2, 2);
    control->SetTollerance(2.5f);
    control->SetCropMarksMode(2);
    control->SetCropMarksColor(0x123456);
    control->SetMaxPagesForPrintJob(250);
    control->SetNewBarcodeName(QStringLiteral("Code"));
    control->SetNewTextName(QStringLiteral("Caption"));
    control->SetTag(qint32(42));
    control->SetUCTag(QStringLiteral("host data"));
    control->SetColorPaper(0x00FFFF);
    control->SetColorBack(0x80000005);
    control->SetZoom(150);
    control->SetRulerView(1);
    control->SetRulersMode(2);
    control->SetSelectionFillOpacity(90);
    control->SetSelectionFrameMode(1);
    control->SetFontRuler(QFont(QStringLiteral("DejaVu Sans"), 7));
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    control->SetMouseIcon(icon);
    control->SetMousePointer(99);
    control->SetHideSelection(true);
    control->SetInterceptTabs(false);
    control->SetEmptySpace(20);
    control->SetLayoutName(QStringLiteral("Shelf 3x4"));
    control->SetLayoutBrand(QStringLiteral("Brand"));
    control->SetLayoutInfo(QStringLiteral("Info"));
    control->SetLayoutContinousForm(true);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    icon.toImage().save(&buffer, "PNG");
    control->LayoutScreenImage()->LoadFromBytes(png);
    control->LayoutScreenImage()->SetGamma(0.5f);
    return control;
}

} // namespace

TEST(ControlEntries, SettingsAndLayoutRoundTripThroughFileAndBytes)
{
    const auto source = ChangedControl();
    QTemporaryDir dir;
    const int32_t flags = kvFT_Settings | kvFT_Layout;
    for (const QVariant &start : {QVariant(QByteArray()), QVariant(dir.filePath(QStringLiteral("layout.lbl")))}) {
        QVariant target = start;
        ASSERT_EQ(source->Save(target, flags), flags);
        auto loaded = LabelPrinter::Create();
        ASSERT_NE(Describe(*loaded), Describe(*source));
        int layoutChanged = 0;
        auto connection = loaded->LayoutChanged.Connect([&] { ++layoutChanged; });
        ASSERT_EQ(loaded->Load(target), flags);
        EXPECT_EQ(Describe(*loaded), Describe(*source));
        EXPECT_EQ(layoutChanged, 1);
        EXPECT_TRUE(loaded->PropertiesRead());
    }
}

TEST(ControlEntries, DefaultsAreNotStoredAndAbsentEntriesReadAsDefaults)
{
    auto fresh = LabelPrinter::Create();
    fresh->SetLayout(8, 3, 210, 297, 9, 1, 10, 10, 10, 10, 10, 10, 0, 0.1f, 1);
    PropertyBag bag;
    fresh->WriteProperties(bag);
    for (const char *name : {"PaperSize", "LabelRows", "MarginLeft", "Tag", "UCTag", "ErrorLanguage"})
        EXPECT_EQ(bag.CountOf(QString::fromLatin1(name)), 0) << name;
    // Entries without a default are always there.
    for (const char *name : {"CropMarksMode", "CropMarksColor", "NewGroupName"})
        EXPECT_EQ(bag.CountOf(QString::fromLatin1(name)), 1) << name;
    EXPECT_EQ(bag.CountNamesStartingWith(QStringLiteral("PrinterSettings")), 0);

    // An empty bag gives the defaults, also for the tags.
    const auto changed = ChangedControl();
    PropertyBag empty;
    changed->ReadProperties(empty);
    EXPECT_EQ(changed->LabelRows(), 8);
    EXPECT_EQ(changed->PaperSize(), 9);
    EXPECT_EQ(changed->NewBarcodeName(), QStringLiteral("Barcode"));
    EXPECT_EQ(changed->Tag(), QVariant::fromValue(qint32(0)));
    EXPECT_EQ(changed->UCTag(), QVariant(QString()));
}

// The paper size is applied after width and height: a standard size wins
// over a stored width.
TEST(ControlEntries, StoredPaperSizeAfterItsWidth)
{
    struct Case {
        int32_t size, orientation;
        float width, height;
    };
    // A user-defined size keeps the stored width and height; a standard
    // size takes its own, turned by the orientation read first.
    for (const Case &c : {Case{9, kvPOPortrait, 210, 297}, Case{9, kvPOLandscape, 297, 210},
                          Case{256, kvPOPortrait, 100, 120}}) {
        SCOPED_TRACE(c.size * 10 + c.orientation);
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("PaperSize"), qint32(c.size));
        bag.WriteProperty(QStringLiteral("PaperWidth"), 100.0f);
        bag.WriteProperty(QStringLiteral("PaperHeight"), 120.0f);
        bag.WriteProperty(QStringLiteral("PaperOrientation"), qint32(c.orientation));
        bag.WriteProperty(QStringLiteral("LabelRows"), qint32(1));
        bag.WriteProperty(QStringLiteral("LabelCols"), qint32(1));
        auto control = LabelPrinter::Create();
        control->ReadControlProperties(bag, kvFT_Layout);
        EXPECT_EQ(control->PaperWidth(), c.width);
        EXPECT_EQ(control->PaperHeight(), c.height);
        EXPECT_EQ(control->PaperSize(), c.size);
        EXPECT_EQ(control->PaperOrientation(), c.orientation);
    }
}

// Refused and unconvertible values leave their property; the rest is read.
TEST(ControlEntries, RefusedValuesAreSkipped)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("MaxPagesForPrintJob"), qint32(5000)); // 1..999
    bag.WriteProperty(QStringLiteral("Page"), QStringLiteral("not a number"));
    bag.WriteProperty(QStringLiteral("NewGroupName"), QStringLiteral("Lot"));
    bag.WriteProperty(QStringLiteral("Tollerance"), 9.0f); // 0..5
    bag.WriteProperty(QStringLiteral("LabelRows"), qint32(70000));
    bag.WriteProperty(QStringLiteral("UCTag"), QByteArray("\x01\x02", 2));
    auto control = LabelPrinter::Create();
    control->SetLayout(8, 3, 210, 297, 9, 1, 10, 10, 10, 10, 10, 10, 0, 0.1f, 1);
    const float tollerance = control->Tollerance();
    control->ReadControlProperties(bag, kvFT_Settings | kvFT_Layout);
    EXPECT_EQ(control->MaxPagesForPrintJob(), 100);
    EXPECT_EQ(control->NewGroupName(), QStringLiteral("Lot"));
    EXPECT_EQ(control->Tollerance(), tollerance);
    EXPECT_EQ(control->LabelRows(), 8);
    EXPECT_EQ(control->UCTag().toByteArray(), QByteArray("\x01\x02", 2));
}

// A labels-only file still carries the tags, but loading it does not read
// them back.
TEST(ControlEntries, TagsTravelWithEveryFileButAreReadOnlyWithProperties)
{
    const auto source = ChangedControl();
    QVariant image = QByteArray();
    ASSERT_EQ(source->Save(image, kvFT_Labels), kvFT_Labels);
    PropertyBag bag;
    bag.SetContents(image.toByteArray());
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("UCTag")).toString(), QStringLiteral("host data"));
    auto loaded = LabelPrinter::Create();
    loaded->SetUCTag(QStringLiteral("mine"));
    ASSERT_EQ(loaded->Load(image), kvFT_Labels);
    EXPECT_EQ(loaded->UCTag().toString(), QStringLiteral("mine"));
}

TEST(ControlEntries, ErrorLanguageIsStoredForTheProcess)
{
    const ErrLanguage before = ErrorLanguage();
    SetErrorLanguage(7);
    const auto source = LabelPrinter::Create();
    QVariant image = QByteArray();
    ASSERT_EQ(source->Save(image, kvFT_Settings), kvFT_Settings);
    SetErrorLanguage(4);
    auto loaded = LabelPrinter::Create();
    ASSERT_EQ(loaded->Load(image), kvFT_Settings);
    EXPECT_EQ(static_cast<int32_t>(ErrorLanguage()), 7);
    SetErrorLanguage(before);
}

// In design mode a stored ScreenUpdate is ignored and the control draws;
// at run time the stored value is taken as it is.
TEST(ControlEntries, ScreenUpdateFollowsTheHostMode)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("ScreenUpdate"), false);
    auto control = LabelPrinter::Create();
    control->SetAmbientUserMode(false);
    control->ReadProperties(bag);
    EXPECT_TRUE(control->ScreenUpdate());
    control->SetAmbientUserMode(true);
    control->ReadProperties(bag);
    EXPECT_FALSE(control->ScreenUpdate());
    // A bag without the selection frame mode gives 0.
    PropertyBag empty;
    control->SetSelectionFrameMode(2);
    control->ReadProperties(empty);
    EXPECT_EQ(control->SelectionFrameMode(), 0);
}

// Stored values go through the public setters: a refused zoom leaves the zoom
// and the mode read after it still applies; a page beyond the count is
// clamped; print settings absent from the bag keep their values.
TEST(ControlEntries, StoredValuesPassThroughTheSetters)
{
    struct ZoomCase {
        int16_t stored;
        int16_t expected;
    };
    for (const ZoomCase &c : {ZoomCase{0, 150}, ZoomCase{-5, 150}, ZoomCase{1601, 150}, ZoomCase{1600, 1600}}) {
        SCOPED_TRACE(c.stored);
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("Zoom"), c.stored);
        bag.WriteProperty(QStringLiteral("ZoomMode"), qint32(kvZMPercentage));
        bag.WriteProperty(QStringLiteral("Page"), qint32(5));
        auto control = LabelPrinter::Create();
        control->SetZoom(150);
        control->SetZoomMode(kvZMWholePage);
        control->SetLayout(8, 3, 210, 297, 9, 1, 10, 10, 10, 10, 0, 0, 0, 0.1f, 1);
        control->LabelGroups()->Add(30); // two sheets of 3 x 8
        ASSERT_EQ(control->PageCount(), 2);
        control->ReadControlProperties(bag, kvFT_Settings);
        EXPECT_EQ(control->ZoomMode(), kvZMPercentage);
        EXPECT_EQ(control->Zoom(), c.expected);
        EXPECT_EQ(control->Page(), 2);
    }

    const auto source = ChangedControl();
    PropertyBag bag;
    source->WriteControlProperties(bag, kvFT_Settings | kvFT_Layout);
    auto control = LabelPrinter::Create();
    control->PrintSettings()->SetDocumentName(QStringLiteral("kept"));
    control->PrintSettings()->SetCopies(4);
    control->ReadControlProperties(bag, kvFT_Settings | kvFT_Layout | kvFT_PrintSettings);
    EXPECT_EQ(control->PrintSettings()->DocumentName(), QStringLiteral("kept"));
    EXPECT_EQ(control->PrintSettings()->Copies(), 4);
    EXPECT_EQ(control->MaxPagesForPrintJob(), 250);
}

} // namespace KV_UNITY_ID
