// The control's stored properties as the container keeps them (settings and
// layout): defaults left out, missing entries read as their defaults, and a
// reader that skips what fails and goes on.
#include "engine/model/ModelTestFixture.h"

#include "engine/file/LabelFileContainer.h"
#include "engine/file/PropertyBag.h"

#include <QFont>
#include <QPixmap>
#include <algorithm>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace kvtest;

namespace {

std::vector<QString> Names(PropertyBag &bag, const std::vector<const char *> &candidates)
{
    std::vector<QString> present;
    for (const char *name : candidates)
        if (bag.TryReadProperty(QLatin1String(name)))
            present.push_back(QLatin1String(name));
    return present;
}

TEST(StoredProperties, ValuesAtTheirDefaultsAreLeftOut)
{
    auto control = LabelPrinter::Create();
    control->SetLayout(8, 3, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 10, 10, kvOTRectangle, 0.1f,
                       kvRO_ColThenRow);
    control->SetStarPosition(1, 1);
    control->SetTollerance(1);
    control->SetSelectionFrameMode(0);
    PropertyBag bag;
    control->WriteProperties(bag);

    // Entries with a default that the control holds: not stored.
    EXPECT_EQ(Names(bag, {"ColorPaper",
                          "ColorOutline",
                          "Zoom",
                          "ShadowSize",
                          "SelectionFrameMode",
                          "SelectionFillOpacity",
                          "MouseTracking",
                          "HideSelection",
                          "PaperSize",
                          "LabelRows",
                          "LabelCols",
                          "PaperWidth",
                          "PaperHeight",
                          "StartRow",
                          "MarginLeft",
                          "LabelSpaceY",
                          "PaperOrientation",
                          "LabelShape",
                          "Tollerance",
                          "RenderingOrder",
                          "MaxPagesForPrintJob",
                          "Tag",
                          "UCTag"}),
              std::vector<QString>{});
    // Entries without a default: always stored.
    const std::vector<const char *> always = {"CropMarksMode", "CropMarksColor", "NewBarcodeName", "NewGraphicsName",
                                              "NewGroupName",  "NewPageBoxName", "NewTextName",    "LayoutBrand",
                                              "LayoutName",    "LayoutInfo"};
    EXPECT_EQ(Names(bag, always).size(), always.size());

    // A changed value is stored, and comes back in a new control.
    control->SetSelectionFrameMode(2);
    control->SetZoom(150);
    control->SetZoomMode(kvZMWholePage);
    control->SetMarginLeft(4.5f);
    PropertyBag changed;
    control->WriteProperties(changed);
    EXPECT_EQ(Names(changed, {"SelectionFrameMode", "Zoom", "MarginLeft"}).size(), 3u);
    auto copy = LabelPrinter::Create();
    copy->ReadProperties(changed);
    EXPECT_EQ(copy->SelectionFrameMode(), 2);
    EXPECT_EQ(copy->ZoomMode(), kvZMWholePage); // "Zoom" is applied first, then the mode
    EXPECT_EQ(copy->MarginLeft(), 4.5f);
}

TEST(StoredProperties, MissingEntriesReadAsTheirDefaults)
{
    auto control = LabelPrinter::Create();
    control->SetColorPaper(0x00FFFF);
    control->SetShadowSize(3);
    control->SetHideSelection(true);
    control->SetNewGroupName(QStringLiteral("Lot"));
    control->SetMaxPagesForPrintJob(7);
    control->SetLayoutBrand(QStringLiteral("Brand"));
    control->SetLayoutName(QStringLiteral("Name"));
    control->SetLayoutInfo(QStringLiteral("Info"));
    control->SetCropMarksMode(2);
    control->SetCropMarksColor(0x123456);
    control->SetTag(QStringLiteral("host"));
    control->SetUCTag(QStringLiteral("data"));

    control->SetFontRuler(QFont(QStringLiteral("DejaVu Sans"), 20));

    PropertyBag empty;
    control->ReadProperties(empty);
    EXPECT_TRUE(control->FontRulerIsControlFont());
    EXPECT_EQ(control->ColorPaper(), 0xFFFFFFu);
    EXPECT_EQ(control->ShadowSize(), 8);
    EXPECT_FALSE(control->HideSelection());
    EXPECT_EQ(control->NewGroupName(), QStringLiteral("Group"));
    EXPECT_EQ(control->MaxPagesForPrintJob(), 100);
    EXPECT_EQ(control->Tag(), QVariant::fromValue(qint32(0)));
    EXPECT_EQ(control->UCTag().toString(), QString());
    // Properties without a default keep their value.
    EXPECT_EQ(control->LayoutBrand(), QStringLiteral("Brand"));
    EXPECT_EQ(control->LayoutName(), QStringLiteral("Name"));
    EXPECT_EQ(control->LayoutInfo(), QStringLiteral("Info"));
    EXPECT_EQ(control->CropMarksMode(), 2);
    EXPECT_EQ(control->CropMarksColor(), 0x123456u);
}

// The entries of the settings come in their fixed order, "ScreenUpdate"
// between "Enabled" and "CropMarksMode"; the pointer's icon (none here) and
// the corner ratio of the labels at its first value are stored too.
TEST(StoredProperties, EntriesKeepTheirOrder)
{
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetMaxPagesForPrintJob(7);
    control->SetEnabled(false);
    control->SetScreenUpdate(false);
    control->SetInterceptTabs(false);
    ASSERT_EQ(control->LabelShapeRoundRectRatio(), 0.1f);
    PropertyBag bag;
    control->WriteProperties(bag);
    const QByteArray image = bag.Contents();
    std::vector<qsizetype> at;
    for (const char *name : {"MouseIcon", "MaxPagesForPrintJob", "Enabled", "ScreenUpdate", "CropMarksMode",
                             "InterceptTabs", "LabelShapeRoundRectRatio", "LayoutBrand"}) {
        at.push_back(image.indexOf(name));
        EXPECT_GE(at.back(), 0) << name;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("LabelShapeRoundRectRatio")).toFloat(), 0.1f);
}

TEST(StoredProperties, AnEntryThatFailsIsSkippedAndReadingGoesOn)
{
    auto control = LabelPrinter::Create();
    control->SetColorPaper(0x0000FF);
    control->SetSelectionFrameMode(1);
    control->SetLabelShapeRoundRectRatio(0.2f);
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("ColorPaper"), QStringLiteral("not a colour"));          // cannot be converted
    bag.WriteProperty(QStringLiteral("SelectionFrameMode"), QVariant::fromValue(qint32(9)));  // refused (380)
    bag.WriteProperty(QStringLiteral("LabelShapeRoundRectRatio"), QVariant::fromValue(0.7f)); // refused
    bag.WriteProperty(QStringLiteral("ShadowSize"), QVariant::fromValue(qint32(100000)));     // out of 16 bits
    bag.WriteProperty(QStringLiteral("FontRuler"), QVariant::fromValue(qint32(3)));           // not a font
    bag.WriteProperty(QStringLiteral("InterceptTabs"), false);
    bag.WriteProperty(QStringLiteral("NewTextName"), QStringLiteral("Caption"));
    bag.WriteProperty(QStringLiteral("LabelSpaceX"), QVariant::fromValue(3.5f));
    control->ReadProperties(bag);

    EXPECT_EQ(control->ColorPaper(), 0x0000FFu);
    EXPECT_EQ(control->SelectionFrameMode(), 1);
    EXPECT_EQ(control->LabelShapeRoundRectRatio(), 0.2f);
    EXPECT_EQ(control->ShadowSize(), 8);
    EXPECT_TRUE(control->FontRulerIsControlFont());
    // The entries after the failing ones were read.
    EXPECT_FALSE(control->InterceptTabs());
    EXPECT_EQ(control->NewTextName(), QStringLiteral("Caption"));
    EXPECT_EQ(control->LabelSpaceX(), 3.5f);
    EXPECT_TRUE(control->PropertiesRead());
}

// A stored ScreenUpdate False is taken before the entries after it: they
// change their properties without drawing, and so does the end of the read.
TEST(StoredProperties, AStoredScreenUpdateOffKeepsTheRestOfTheReadFromDrawing)
{
    auto control = LabelPrinter::Create();
    ASSERT_TRUE(control->ScreenUpdate());
    QStringList log;
    auto changes = control->PropertyChanged.Connect([&](const QString &name) { log << name; });
    auto passes = control->PreviewPass.Connect([&] { log << QStringLiteral("pass"); });
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("ScreenUpdate"), false);
    bag.WriteProperty(QStringLiteral("Visible"), false);
    bag.WriteProperty(QStringLiteral("CropMarksMode"), QVariant::fromValue(qint32(kvCM_CrossPage)));
    control->ReadControlProperties(bag, kvFT_Settings);
    EXPECT_FALSE(control->ScreenUpdate());
    EXPECT_FALSE(control->Visible());
    EXPECT_EQ(control->CropMarksMode(), kvCM_CrossPage);
    ASSERT_TRUE(log.contains(QStringLiteral("Visible")));
    EXPECT_FALSE(log.mid(log.indexOf(QStringLiteral("Visible"))).contains(QStringLiteral("pass")))
        << log.join(' ').toStdString();
}

// The stored pointer and its icon go to the window alone: read back without
// a report to the host, while a changed colour is reported.
TEST(StoredProperties, PointerAndIconAreReadWithoutAReport)
{
    auto source = LabelPrinter::Create();
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    source->SetMousePointer(99);
    source->SetMouseIcon(icon);
    source->SetColorEdge(0x0000FF);
    PropertyBag bag;
    source->WriteProperties(bag);

    auto control = LabelPrinter::Create();
    QStringList changed;
    auto c = control->PropertyChanged.Connect([&](const QString &name) { changed << name; });
    control->ReadProperties(bag);
    EXPECT_EQ(control->MousePointer(), 99);
    EXPECT_EQ(control->MouseIcon().size(), QSize(16, 16));
    EXPECT_TRUE(changed.contains(QStringLiteral("ColorEdge")));
    EXPECT_FALSE(changed.contains(QStringLiteral("MousePointer")));
    EXPECT_FALSE(changed.contains(QStringLiteral("MouseIcon")));
}

TEST(StoredProperties, ALayoutIsTakenAsStoredWhileItIsRead)
{
    // Five start rows on a sheet that has eight rows only once the rows are
    // read: the values arrive one by one and are not checked on the way.
    auto source = LabelPrinter::Create();
    source->SetLayout(8, 3, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 10, 10, kvOTRectangle, 0.1f,
                      kvRO_ColThenRow);
    source->SetStartRow(5);
    PropertyBag bag;
    source->WriteProperties(bag);

    auto control = LabelPrinter::Create();
    control->SetLayout(2, 2, 210, 297, kvPSA4, kvPOPortrait, 10, 10, 10, 10, 10, 10, kvOTRectangle, 0.1f,
                       kvRO_ColThenRow);
    control->ReadProperties(bag);
    EXPECT_EQ(control->LabelRows(), 8);
    EXPECT_EQ(control->StartRow(), 5);
    EXPECT_EQ(control->LabelWidth(), source->LabelWidth());
    EXPECT_TRUE(control->PropertiesRead());
    // Afterwards the sheet rules hold again.
    EXPECT_EQ(ErrorOf([&] { control->SetStartRow(9); }), platform::kErrInvalidPropertyValue);
}

} // namespace

} // namespace KV_UNITY_ID
