#include "engine/file/ElementEntries.h"

#include "engine/barcode/Barcode.h"
#include "engine/control/SharedProcedures.h"
#include "engine/file/ModelEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/file/Version1Conversion.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/LabelElementBase.h"
#include "engine/model/Text.h"
#include "platform/ComError.h"

#include <QFont>
#include <charconv>
#include <cstring>

namespace kvLabelPrinter5 {

using namespace entries;

namespace entries {

QVariant Long(int32_t value)
{
    return QVariant::fromValue(static_cast<qint32>(value));
}

void ValueWriter::operator()(const char *name, const QVariant &value) const
{
    if (keyed_)
        bag_.WriteProperty(ElementKey(prefix_, name, number_), value);
    else
        bag_.WriteProperty(prefix_, QLatin1String(name), number_, value);
}

void ValueWriter::Long(const char *name, int32_t value) const
{
    if (keyed_)
        bag_.WriteProperty(ElementKey(prefix_, name, number_), entries::Long(value));
    else
        bag_.WriteLong(prefix_, QLatin1String(name), number_, value);
}

void ValueWriter::Single(const char *name, float value) const
{
    if (keyed_)
        bag_.WriteProperty(ElementKey(prefix_, name, number_), QVariant::fromValue(value));
    else
        bag_.WriteSingle(prefix_, QLatin1String(name), number_, value);
}

void ValueWriter::Boolean(const char *name, bool value) const
{
    if (keyed_)
        bag_.WriteProperty(ElementKey(prefix_, name, number_), QVariant::fromValue(value));
    else
        bag_.WriteBoolean(prefix_, QLatin1String(name), number_, value);
}

void ValueWriter::Text(const char *name, const QString &value) const
{
    if (keyed_)
        bag_.WriteProperty(ElementKey(prefix_, name, number_), QVariant::fromValue(value));
    else
        bag_.WriteText(prefix_, QLatin1String(name), number_, value);
}

} // namespace entries

namespace {

QVariant FontValue(const std::shared_ptr<QFont> &font)
{
    return font ? QVariant::fromValue(*font) : PropertyBag::NoObject();
}

// The held form of a host value: an empty value stays empty.
QVariant Held(const QVariant &value)
{
    return value;
}

} // namespace

QString ElementKey(const QString &prefix, const char *name, int32_t e)
{
    // Built in one allocation: keys are made for every value of every
    // element on each save, load and undo snapshot.
    const auto length = static_cast<qsizetype>(std::strlen(name));
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, e).ptr;
    QString key;
    key.reserve(prefix.size() + length + (end - digits));
    key.append(prefix);
    key.append(QLatin1String(name, length));
    key.append(QLatin1String(digits, end - digits));
    return key;
}

// ----- common values -------------------------------------------------------

namespace {

void WriteCommonValues(const QString &prefix, int32_t e, const LabelElementBase &element, PropertyBag &bag,
                       const QVariant &tag, const QVariant &geometricsTag)
{
    const ValueWriter w(bag, prefix, e);
    WriteColorPlusEntry(*element.BackColors(), bag, ElementKey(prefix, "BackColors", e));
    w.Long("BackStyle", element.BackStyle());
    w.Text("DataField", element.DataField());
    w.Text("DataFormat", element.DataFormat());
    w.Text("Key", element.Key());
    w.Boolean("Selected", element.Selected());
    w("Tag", tag);
    w.Boolean("Visible", element.Visible());
    const std::shared_ptr<Geometrics> g = element.Geometrics();
    w.Single("Rotation", g->Rotation());
    w.Single("PhysicalL", g->PhysicalL());
    w.Single("PhysicalT", g->PhysicalT());
    w.Single("PhysicalH", g->PhysicalH());
    w.Single("PhysicalW", g->PhysicalW());
    w.Single("LastSelectL", g->LastSelectL());
    w.Single("LastSelectT", g->LastSelectT());
    w.Single("LastSelectH", g->LastSelectH());
    w.Single("LastSelectW", g->LastSelectW());
    w("GeometricsTag", geometricsTag);
    w.Text("Name", element.Name());
    w.Long("DataMode", element.DataMode());
}

} // namespace

void WriteElementCommon(const QString &prefix, int32_t e, const LabelElementBase &element, PropertyBag &bag)
{
    WriteCommonValues(prefix, e, element, bag, Held(element.Tag()), Held(element.Geometrics()->Tag()));
}

void ReadElementCommon(const QString &prefix, int32_t e, LabelElementBase &element, PropertyBag &bag)
{
    auto key = [&](const char *name) { return ElementKey(prefix, name, e); };
    auto at = [&](const char *n) { return ElementName(prefix, n, e); };
    Guarded([&] { ReadColorPlusEntry(*element.BackColors(), bag, key("BackColors")); });
    ReadLong(bag, at("BackStyle"), [&](int32_t v) { element.SetBackStyle(v); });
    ReadBool(bag, at("Selected"), [&](bool v) { element.SetSelected(v); });
    ReadText(bag, at("DataField"), [&](const QString &v) { element.SetDataField(v); });
    ReadText(bag, at("DataFormat"), [&](const QString &v) { element.SetDataFormat(v); });
    ReadLong(bag, at("DataMode"), [&](int32_t v) { element.SetDataMode(v); });
    AssignHeld(bag, at("Tag"), [&](const QVariant &v) { element.SetTag(v); });
    ReadBool(bag, at("Visible"), [&](bool v) { element.SetVisible(v); });
    ReadText(bag, at("Name"), [&](const QString &v) { element.SetName(v); });

    float box[4] = {0, 0, 0, 0}; // L, T, W, H
    static const char *const physical[4] = {"PhysicalL", "PhysicalT", "PhysicalW", "PhysicalH"};
    for (int k = 0; k < 4; ++k)
        ReadSingle(bag, at(physical[k]), [&](float v) { box[k] = v; });
    const std::shared_ptr<Geometrics> g = element.Geometrics();
    AssignHeld(bag, at("GeometricsTag"), [&](const QVariant &v) { g->SetTag(v); });
    ReadSingle(bag, at("Rotation"), [&](float v) { g->SetRotation(v); });
    // A negative or unreadable size keeps the element's own.
    Guarded([&] { g->PhysicalMove(box[0], box[1], box[2], box[3]); });
    Guarded([&] { UpdateRotatedSelection(element); });
    static const char *const last[4] = {"LastSelectL", "LastSelectT", "LastSelectW", "LastSelectH"};
    for (int k = 0; k < 4; ++k)
        ReadSingle(bag, at(last[k]), [&](float v) { box[k] = v; });
    g->SetLastSelect(box[0], box[1], box[2], box[3]);
}

// ----- barcodes ------------------------------------------------------------

void WriteBarcodeEntry(const QString &prefix, int32_t e, const Barcode &barcode, PropertyBag &bag)
{
    const ValueWriter w(bag, prefix, e);
    w.Long("CodeType", barcode.CodeType());
    w.Long("ColorFore", static_cast<int32_t>(barcode.ColorFore()));
    w.Text("FontName", barcode.FontName());
    w.Single("FontSize", barcode.FontSize());
    w.Text("Code", barcode.code());
    w.Long("UPCAStyle", barcode.UPCAStyle());
    w.Long("ITF14Frame", barcode.Frame());
    w.Boolean("MouseAware", barcode.MouseAware());
    w.Long("HumanReadable", barcode.HumanReadable());
    w.Long("OptionalCheckSum", barcode.OptionalCheckSum());
    w.Long("Code11CheckDigits", barcode.Code11CheckDigits());
    w.Long("DataMatrixEncode", barcode.DataMatrixEncoding());
    w.Long("DataMatrixSymbolSize", barcode.DataMatrixSymbolSize());
    w.Long("QRCodeEncode", barcode.QRCodeEncoding());
    w.Long("QRCodeSymbolSize", barcode.QRCodeSymbolSize());
    w.Long("QRCodeErrorLevel", barcode.QRCodeErrorCorrectionLevel());
    w.Boolean("GS1128CheckAISequence", barcode.GS1128CheckAISequence());
    w.Long("QRCodeStringEncoding", barcode.QRCodeStringEncoding());
    w.Long("Code128Encoding", barcode.Code128Encoding());
    w.Long("PDF417EncodingMode", barcode.PDF417EncodingMode());
    w.Long("PDF417ErrorCorrectionLevel", barcode.PDF417ErrorCorrectionLevel());
    w.Long("Autosize", barcode.Autosize());
    WriteRtfExCollection(*barcode.RtfExs(), bag, ElementKey(prefix, "RtfExCollection", e));
}

void ReadBarcodeEntry(const QString &prefix, int32_t e, Barcode &barcode, PropertyBag &bag, bool legacyFile)
{
    auto key = [&](const char *name) { return ElementKey(prefix, name, e); };
    auto at = [&](const char *n) { return ElementName(prefix, n, e); };
    auto long_ = [&](const char *name, void (Barcode::*set)(int32_t)) {
        ReadLong(bag, at(name), [&](int32_t v) { (barcode.*set)(v); });
    };
    int32_t codeType = 0;
    ReadLong(bag, at("CodeType"), [&](int32_t v) { codeType = v; });
    QString code;
    ReadText(bag, at("Code"), [&](const QString &v) { code = v; });
    if (legacyFile) {
        ReadText(bag, at("AddOn"), [&](const QString &addOn) {
            if (!addOn.isEmpty())
                code += QLatin1Char('-') + addOn;
        });
    }
    ReadLong(bag, at("ColorFore"), [&](int32_t v) { barcode.SetColorFore(static_cast<platform::OleColor>(v)); });
    ReadText(bag, at("FontName"), [&](const QString &v) { barcode.SetFontName(v); });
    ReadSingle(bag, at("FontSize"), [&](float v) { barcode.SetFontSize(v); });
    long_("UPCAStyle", &Barcode::SetUPCAStyle);
    long_("ITF14Frame", &Barcode::SetFrame);
    ReadBool(bag, at("MouseAware"), [&](bool v) { barcode.SetMouseAware(v); });
    long_("HumanReadable", &Barcode::SetHumanReadable);
    long_("OptionalCheckSum", &Barcode::SetOptionalCheckSum);
    long_("Code11CheckDigits", &Barcode::SetCode11CheckDigits);
    long_("DataMatrixEncode", &Barcode::SetDataMatrixEncoding);
    long_("DataMatrixSymbolSize", &Barcode::SetDataMatrixSymbolSize);
    long_("QRCodeEncode", &Barcode::SetQRCodeEncoding);
    long_("QRCodeSymbolSize", &Barcode::SetQRCodeSymbolSize);
    long_("QRCodeErrorLevel", &Barcode::SetQRCodeErrorCorrectionLevel);
    ReadBool(bag, at("GS1128CheckAISequence"), [&](bool v) { barcode.SetGS1128CheckAISequence(v); });
    long_("PDF417EncodingMode", &Barcode::SetPDF417EncodingMode);
    long_("PDF417ErrorCorrectionLevel", &Barcode::SetPDF417ErrorCorrectionLevel);
    long_("QRCodeStringEncoding", &Barcode::SetQRCodeStringEncoding);
    long_("Code128Encoding", &Barcode::SetCode128Encoding);
    long_("Autosize", &Barcode::SetAutosize);
    Guarded([&] { barcode.SetCodeType(codeType); });
    if (legacyFile)
        ConvertLegacyDataField(*barcode.RtfExs(), bag, prefix, e, code);
    else
        ReadRtfExCollection(*barcode.RtfExs(), bag, key("RtfExCollection"));
    HoldTextForDrawing(*barcode.RtfExs());
}

// ----- texts ---------------------------------------------------------------

void WriteTextEntry(const QString &prefix, int32_t e, const Text &text, PropertyBag &bag)
{
    const ValueWriter w(bag, prefix, e);
    w.Long("TextAlignment", text.TextAlignment());
    w.Long("TextFit", text.TextFit());
    w.Boolean("WrapText", text.WrapText());
    w("Font", FontValue(text.font()));
    w.Single("BorderSize", text.BorderSize());
    w.Long("BorderStyle", text.BorderStyle());
    w.Boolean("DrawAsCircle", text.DrawAsCircle());
    w.Single("CircleLength", text.CircleLength());
    w.Single("CircleStartAngle", static_cast<float>(text.CircleStartAngle()));
    w.Boolean("MouseAware", text.MouseAware());
    w.Long("Shape", text.Shape());
    w.Single("ShapeRoundRectRatio", text.ShapeRoundRectRatio());
    w.Single("OutlineSize", text.OutlineSize());
    w.Boolean("DrawOutlined", text.DrawOutlined());
    w.Long("OutlineFillStyle", text.OutlineFillStyle());
    w.Boolean("CircleReverse", text.CircleReverse());
    w.Single("TextRotation", text.TextRotation());
    WriteColorPlusEntry(*text.ForeColors(), bag, ElementKey(prefix, "ForeColors", e));
    WriteColorPlusEntry(*text.BorderColors(), bag, ElementKey(prefix, "BorderColors", e));
    WriteColorPlusEntry(*text.OutlineColors(), bag, ElementKey(prefix, "OutlineColors", e));
    WriteRtfExCollection(*text.RtfExs(), bag, ElementKey(prefix, "RtfExCollection", e));
}

void ReadTextEntry(const QString &prefix, int32_t e, Text &text, PropertyBag &bag, bool legacyFile)
{
    auto key = [&](const char *name) { return ElementKey(prefix, name, e); };
    auto at = [&](const char *n) { return ElementName(prefix, n, e); };
    auto long_ = [&](const char *name, void (Text::*set)(int32_t)) {
        ReadLong(bag, at(name), [&](int32_t v) { (text.*set)(v); });
    };
    auto single = [&](const char *name, void (Text::*set)(float)) {
        ReadSingle(bag, at(name), [&](float v) { (text.*set)(v); });
    };
    auto boolean = [&](const char *name, void (Text::*set)(bool)) {
        ReadBool(bag, at(name), [&](bool v) { (text.*set)(v); });
    };
    long_("TextAlignment", &Text::SetTextAlignment);
    long_("TextFit", &Text::SetTextFit);
    boolean("WrapText", &Text::SetWrapText);
    if (const auto font = ReadFont(bag, at("Font")))
        Guarded([&] { text.SetFont(std::make_shared<QFont>(font->value<QFont>())); });
    long_("BorderStyle", &Text::SetBorderStyle);
    single("BorderSize", &Text::SetBorderSize);
    boolean("DrawAsCircle", &Text::SetDrawAsCircle);
    single("CircleLength", &Text::SetCircleLength);
    single("CircleStartAngle", &Text::SetCircleStartAngle);
    ReadBool(bag, at("MouseAware"), [&](bool v) { text.SetMouseAware(v); });
    long_("Shape", &Text::SetShape);
    Guarded([&] {
        if (const auto v = ToSingle(bag.ReadProperty(at("ShapeRoundRectRatio"), 0.1f)))
            text.SetShapeRoundRectRatio(*v);
    });
    single("OutlineSize", &Text::SetOutlineSize);
    boolean("DrawOutlined", &Text::SetDrawOutlined);
    long_("OutlineFillStyle", &Text::SetOutlineFillStyle);
    boolean("CircleReverse", &Text::SetCircleReverse);
    single("TextRotation", &Text::SetTextRotation);
    Guarded([&] { ReadColorPlusEntry(*text.ForeColors(), bag, key("ForeColors")); });
    Guarded([&] { ReadColorPlusEntry(*text.BorderColors(), bag, key("BorderColors")); });
    Guarded([&] { ReadColorPlusEntry(*text.OutlineColors(), bag, key("OutlineColors")); });
    if (legacyFile)
        ConvertLegacyElementText(*text.RtfExs(), bag, prefix, e);
    else
        ReadRtfExCollection(*text.RtfExs(), bag, key("RtfExCollection"));
    HoldTextForDrawing(*text.RtfExs());
}

// ----- graphics ------------------------------------------------------------

void WriteGraphicEntry(const QString &prefix, int32_t e, const Graphic &graphic, PropertyBag &bag)
{
    const ValueWriter w(bag, prefix, e);
    w.Single("BorderSize", graphic.BorderSize());
    w.Long("BorderStyle", graphic.BorderStyle());
    w.Long("HatchStyle", graphic.HatchStyle());
    w.Long("HatchPattern", graphic.HatchPattern());
    w.Boolean("HatchReverse", graphic.HatchReverse());
    w.Long("Shape", graphic.Shape());
    w.Single("ShapeRoundRectRatio", graphic.ShapeRoundRectRatio());
    WriteImagePlusEntry(*graphic.ImagePlus(), bag, ElementKey(prefix, "ImagePlus", e));
    w.Long("LineStyle", graphic.LineStyle());
    w.Long("LineMode", graphic.LineMode());
    w.Long("LineStartCap", graphic.LineStartCap());
    w.Long("LineEndCap", graphic.LineEndCap());
    w.Long("LineDashCap", graphic.LineDashCap());
    w.Single("LineSize", graphic.LineSize());
    w.Long("LineOrientation", graphic.LineOrientation());
    w.Boolean("MouseAware", graphic.MouseAware());
    WriteColorPlusEntry(*graphic.ForeColors(), bag, ElementKey(prefix, "ForeColors", e));
    WriteColorPlusEntry(*graphic.BorderColors(), bag, ElementKey(prefix, "BorderColors", e));
}

void ReadGraphicEntry(const QString &prefix, int32_t e, Graphic &graphic, PropertyBag &bag)
{
    auto key = [&](const char *name) { return ElementKey(prefix, name, e); };
    auto at = [&](const char *n) { return ElementName(prefix, n, e); };
    auto long_ = [&](const char *name, void (Graphic::*set)(int32_t)) {
        ReadLong(bag, at(name), [&](int32_t v) { (graphic.*set)(v); });
    };
    ReadSingle(bag, at("BorderSize"), [&](float v) { graphic.SetBorderSize(v); });
    long_("BorderStyle", &Graphic::SetBorderStyle);
    long_("HatchStyle", &Graphic::SetHatchStyle);
    long_("HatchPattern", &Graphic::SetHatchPattern);
    ReadBool(bag, at("HatchReverse"), [&](bool v) { graphic.SetHatchReverse(v); });
    long_("Shape", &Graphic::SetShape);
    Guarded([&] {
        if (const auto v = ToSingle(bag.ReadProperty(at("ShapeRoundRectRatio"), 0.1f)))
            graphic.SetShapeRoundRectRatio(*v);
    });
    Guarded([&] { ReadImagePlusEntry(*graphic.ImagePlus(), bag, key("ImagePlus")); });
    long_("LineStyle", &Graphic::SetLineStyle);
    long_("LineMode", &Graphic::SetLineMode);
    long_("LineStartCap", &Graphic::SetLineStartCap);
    long_("LineEndCap", &Graphic::SetLineEndCap);
    long_("LineDashCap", &Graphic::SetLineDashCap);
    ReadSingle(bag, at("LineSize"), [&](float v) { graphic.SetLineSize(v); });
    long_("LineOrientation", &Graphic::SetLineOrientation);
    ReadBool(bag, at("MouseAware"), [&](bool v) { graphic.SetMouseAware(v); });
    Guarded([&] { ReadColorPlusEntry(*graphic.ForeColors(), bag, key("ForeColors")); });
    Guarded([&] { ReadColorPlusEntry(*graphic.BorderColors(), bag, key("BorderColors")); });
}

// ----- property records ----------------------------------------------------

namespace {

const QString &RecordPrefix()
{
    static const QString prefix = QStringLiteral("Record");
    return prefix;
}

// Elements are entry 1 of the record; page boxes have no number.
constexpr int32_t kRecordElement = 1;

} // namespace

std::optional<QVariant> PropertyRecord::Value(const char *name) const
{
    PropertyBag bag = values;
    const QString key = kind == kvET_PageBox ? RecordPrefix() + QLatin1String(name)
                                              : ElementKey(RecordPrefix(), name, kRecordElement);
    std::optional<QVariant> value;
    Guarded([&] { value = bag.TryReadProperty(key); });
    return value;
}

QString PropertyRecord::SubRecord(const char *name) const
{
    return kind == kvET_PageBox ? RecordPrefix() + QLatin1String(name)
                                : ElementKey(RecordPrefix(), name, kRecordElement);
}

PropertyRecord TakeElementProperties(const LabelElementBase &element)
{
    PropertyRecord r;
    const QString &p = RecordPrefix();
    const int32_t e = kRecordElement;
    if (const auto *barcode = dynamic_cast<const Barcode *>(&element))
        WriteBarcodeEntry(p, e, *barcode, r.values);
    else if (const auto *text = dynamic_cast<const Text *>(&element))
        WriteTextEntry(p, e, *text, r.values);
    else if (const auto *graphic = dynamic_cast<const Graphic *>(&element))
        WriteGraphicEntry(p, e, *graphic, r.values);
    else
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    WriteCommonValues(p, e, element, r.values, QVariant(), QVariant());
    r.kind = element.MoveableType();
    r.tag = element.Tag();
    r.geometricsTag = element.Geometrics()->Tag();
    return r;
}

void RestoreElementProperties(LabelElementBase &element, const PropertyRecord &record)
{
    if (record.kind != element.MoveableType())
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    PropertyBag bag = record.values;
    bag.RestartReading();
    const QString &p = RecordPrefix();
    const int32_t e = kRecordElement;
    // In the order a file load reads them.
    switch (record.kind) {
    case kvET_Barcode: ReadBarcodeEntry(p, e, static_cast<Barcode &>(element), bag, false); break;
    case kvET_Text: ReadTextEntry(p, e, static_cast<Text &>(element), bag, false); break;
    default: ReadGraphicEntry(p, e, static_cast<Graphic &>(element), bag); break;
    }
    ReadElementCommon(p, e, element, bag);
    element.SetTag(record.tag);
    element.Geometrics()->SetTag(record.geometricsTag);
}

} // namespace kvLabelPrinter5
