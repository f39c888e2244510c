// Writes the example jobs the start-up dialog offers: a few label files of
// our own, each a sheet with one designed label group, written by the engine
// and checked after writing (it loads back with its layout and its labels).
//
//   Address labels   A4, 3 x 8 labels of 70 x 37 mm: sender line and address
//   Asset tags       A4, 4 x 10 labels of 48.5 x 29.7 mm: owner and a Code 128
//                    of a running number, one number per tag, continued by
//                    the next print
//   Name badges      A4, 2 x 4 round labels of 99 x 67 mm: gradient, name
//   Product labels   A4, 3 x 7 labels of 70 x 42.4 mm: name, EAN-13, price
//   Shipping label   A4, 2 x 2 labels of 105 x 148.5 mm: addresses, QR Code
//
// Usage: gen_examples <output folder>   (the folder is emptied first)
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/PaperSizes.h"
#include "engine/file/LabelFileContainer.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "platform/ComError.h"
#include "tools/OutputFolderTool.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <functional>

using namespace kvLabelPrinter5;

namespace {

// Colours as OLE colours (blue, green, red from the high byte down).
constexpr platform::OleColor kWhite = 0xFFFFFF;
constexpr platform::OleColor kInk = 0x4F4536;
constexpr platform::OleColor kBlue = 0xD96F1E;
constexpr platform::OleColor kLightBlue = 0xFBE2CF;
constexpr platform::OleColor kOrange = 0x1A8CF0;
constexpr int32_t kLeftMiddle = kvTA_Left | kvTA_Middle;
constexpr int32_t kLeftTop = kvTA_Left | kvTA_Top;
constexpr int32_t kCentred = kvTA_Center | kvTA_Middle;

struct ExampleJob {
    const char *name;
    int16_t cols;
    int16_t rows;
    float labelWidth;
    float labelHeight;
    int32_t shape;
    std::function<void(LabelPrinter &, LabelGroup &)> design;
};

std::shared_ptr<Text> AddText(LabelGroup &group, const QString &caption, int32_t alignment, float size, bool bold,
                              float left, float top, float width, float height, platform::OleColor color = kInk)
{
    return group.Texts()->Add(caption, alignment, kvBS_Transparent, kvBS_Transparent, kWhite, color, 0,
                              QStringLiteral("Arial"), size, bold, left, top, width, height);
}

std::shared_ptr<Barcode> AddSymbol(LabelGroup &group, int32_t type, const QString &code, float left, float top,
                                   float width, float height)
{
    const auto symbol = group.Barcodes()->Add<Barcode>(type, code, kWhite, 0, QStringLiteral("Arial"), left, top,
                                                       width, height);
    if (!symbol)
        throw std::runtime_error("the barcode " + code.toStdString() + " was refused");
    symbol->SetBackStyle(kvBS_Transparent);
    return symbol;
}

void AddressLabels(LabelPrinter &c, LabelGroup &g)
{
    const float w = c.LabelWidth();
    AddText(g, QStringLiteral("Quillmark Ltd · 4 Harbour Row · Porthaven"), kLeftMiddle, 5, false, 5, 3, w - 10, 4,
            kBlue);
    AddText(g, QStringLiteral("Ms Ada Example\n12 Linden Street\nFlat 3\nNorthbridge NB1 2CD"), kLeftTop, 9, false, 5,
            9, w - 10, 25);
}

void AssetTags(LabelPrinter &c, LabelGroup &g)
{
    const float w = c.LabelWidth();
    AddText(g, QStringLiteral("PROPERTY OF QUILLMARK LTD"), kCentred, 5, true, 2, 1.5f, w - 4, 4);
    // "QM-" and a counter from 417 with six digits: QM-000417, QM-000418...
    const auto tag = AddSymbol(g, kvCode128, QStringLiteral("QM-000417"), 4, 6.5f, w - 8, 17);
    const auto content = tag->RtfExs();
    content->Clear();
    content->Add(kvest_PlainText, QStringLiteral("QM-"));
    content->Add(kvest_Counter, QString(), QString(), kvmt_CurrentPage, 417, 1, 6, kvct_Base10Characters, true);
    AddText(g, QStringLiteral("If found, please call 01234 567890"), kCentred, 4, false, 2, 24.5f, w - 4, 3.5f);
}

void NameBadges(LabelPrinter &c, LabelGroup &g)
{
    const float w = c.LabelWidth();
    const float h = c.LabelHeight();
    const auto band = g.Graphics()->Add(kvOTRectangle, kBlue, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f, nullptr,
                                        kvPA_Stretch, 0, 0, w, 16);
    band->BackColors()->SetColors(kBlue, kLightBlue, 255, 255, 0);
    AddText(g, QStringLiteral("SPRING FAIR 2027"), kCentred, 14, true, 4, 2, w - 8, 12, kWhite);
    AddText(g, QStringLiteral("Ada Example"), kCentred, 24, true, 4, 22, w - 8, 18);
    AddText(g, QStringLiteral("Speaker · Label design"), kCentred, 12, false, 4, 42, w - 8, 9, kBlue);
    const auto line = g.Graphics()->Add(kvOTRectangle, kOrange, kvBS_Opaque, 0, kvBS_Transparent, 0, 0.5f, nullptr,
                                        kvPA_Stretch, 20, h - 8, w - 40, 1.2f);
    line->SetBackStyle(kvBS_Opaque);
}

void ProductLabels(LabelPrinter &c, LabelGroup &g)
{
    const float w = c.LabelWidth();
    AddText(g, QStringLiteral("Organic Apple Juice"), kLeftMiddle, 10, true, 4, 2, w - 8, 6);
    AddText(g, QStringLiteral("1 litre · cloudy · not from concentrate"), kLeftMiddle, 6, false, 4, 8, w - 8, 4);
    AddSymbol(g, kvEAN13, QStringLiteral("4006381333931"), 4, 13, 38, 25);
    AddText(g, QStringLiteral("€ 2.49"), kCentred, 16, true, 44, 18, w - 48, 12, kBlue);
}

void ShippingLabel(LabelPrinter &c, LabelGroup &g)
{
    const float w = c.LabelWidth();
    const float h = c.LabelHeight();
    const auto frame = g.Graphics()->Add(kvOTRectangle, kWhite, kvBS_Transparent, 0, kvBS_Transparent, kInk, 0.5f,
                                         nullptr, kvPA_Stretch, 4, 4, w - 8, h - 8);
    frame->SetBorderStyle(kvBS_Opaque);
    frame->SetBorderSize(0.5f);
    AddText(g, QStringLiteral("FROM"), kLeftMiddle, 6, true, 8, 8, 40, 4, kBlue);
    AddText(g, QStringLiteral("Quillmark Ltd\n4 Harbour Row\nPorthaven PH4 8QL"), kLeftTop, 8, false, 8, 12, w - 16,
            16);
    AddText(g, QStringLiteral("TO"), kLeftMiddle, 6, true, 8, 34, 40, 4, kBlue);
    AddText(g, QStringLiteral("Mr Ben Sample\n77 Mill Lane\nEastwick EW2 5RT"), kLeftTop, 14, true, 8, 38, w - 16,
            30);
    AddSymbol(g, kvQRCode, QStringLiteral("PARCEL 2027-0001 EW2 5RT"), 8, 78, 40, 40);
    AddText(g, QStringLiteral("Parcel 1 of 1\nWeight 2.4 kg"), kLeftTop, 9, false, 54, 80, w - 62, 16);
}

const ExampleJob kExamples[] = {
    {"Address labels", 3, 8, 70, 37, kvOTRectangle, AddressLabels},
    {"Asset tags", 4, 10, 48.5f, 29.7f, kvOTRectangle, AssetTags},
    {"Name badges", 2, 4, 99, 67, kvOTRoundRectangle, NameBadges},
    {"Product labels", 3, 7, 70, 42.4f, kvOTRectangle, ProductLabels},
    {"Shipping label", 2, 2, 105, 148.5f, kvOTRectangle, ShippingLabel},
};

// Writes one example; an empty text when it loaded back as written, else
// what went wrong.
QString WriteExample(const ExampleJob &job, const QString &path)
{
    constexpr float paperWidth = 210;
    constexpr float paperHeight = 297;
    const float marginX = (paperWidth - job.cols * job.labelWidth) / 2;
    const float marginY = (paperHeight - job.rows * job.labelHeight) / 2;
    auto control = LabelPrinter::Create();
    control->InitProperties();
    control->SetScreenUpdate(false);
    control->SetLayout(job.rows, job.cols, paperWidth, paperHeight, kvPSA4, kvPOPortrait, marginX, marginY, marginX,
                       marginY, 0, 0, job.shape, job.shape == kvOTRoundRectangle ? 0.1f : 0, 1);
    control->SetLayoutName(QString::fromUtf8(job.name));
    const auto group = control->LabelGroups()->Add(job.cols * job.rows);
    job.design(*control, *group);
    QVariant target(path);
    const int32_t parts = kvFT_Layout | kvFT_Labels;
    if (control->Save(target, parts) != parts)
        return QStringLiteral("cannot write the file");

    auto check = LabelPrinter::Create();
    check->InitProperties();
    check->SetScreenUpdate(false);
    if (check->Load(QVariant(path)) != parts || check->LabelGroups()->Count() != 1)
        return QStringLiteral("the file does not load back as a job of one label group");
    const auto loaded = check->LabelGroups()->Item(1);
    // Every barcode keeps its content chunks, counters with them.
    for (int32_t i = 1; i <= group->Barcodes()->Count(); ++i)
        if (loaded->Barcodes()->Item(i)->RtfExs()->Count() != group->Barcodes()->Item(i)->RtfExs()->Count())
            return QStringLiteral("the content of a barcode does not load back");
    if (loaded->Texts()->Count() != group->Texts()->Count() || loaded->Barcodes()->Count() != group->Barcodes()->Count() ||
        loaded->Graphics()->Count() != group->Graphics()->Count())
        return QStringLiteral("the elements do not load back");
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    return RunOutputFolderTool(argc, argv, "gen_examples", [](const QDir &out) {
        for (const ExampleJob &job : kExamples) {
            const QString path = out.filePath(QString::fromUtf8(job.name) + QStringLiteral(".lpa"));
            const QString fault = WriteExample(job, path);
            if (!fault.isEmpty())
                return path + QStringLiteral(": ") + fault;
        }
        return QString();
    });
}
