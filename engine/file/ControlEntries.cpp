#include "engine/file/ControlEntries.h"

#include "engine/control/EngineErrors.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/PaperSizes.h"
#include "engine/control/SharedProcedures.h"
#include "engine/file/ElementEntries.h"
#include "engine/file/ModelEntries.h"
#include "engine/model/ImagePlus.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "platform/ComError.h"

#include <QBuffer>
#include <QFont>
#include <QPixmap>
#include <cstring>

namespace kvLabelPrinter5 {

namespace {

QVariant L(int32_t v)
{
    return QVariant::fromValue(static_cast<qint32>(v));
}
QVariant I(int16_t v)
{
    return QVariant::fromValue(static_cast<qint16>(v));
}
QVariant S(float v)
{
    return QVariant::fromValue(v);
}
QVariant B(bool v)
{
    return QVariant(v);
}
QVariant T(const QString &v)
{
    return QVariant(v);
}
QVariant Colour(platform::OleColor v)
{
    return L(static_cast<int32_t>(v));
}

// The value in the entry's kind; nothing when it cannot be converted.
std::optional<QVariant> Converted(const QVariant &value, ControlEntry::Kind kind)
{
    switch (kind) {
    case ControlEntry::Long:
        if (const auto v = ToLong(value))
            return L(*v);
        return std::nullopt;
    case ControlEntry::Integer:
        if (const auto v = ToLong(value); v && *v >= INT16_MIN && *v <= INT16_MAX)
            return I(static_cast<int16_t>(*v));
        return std::nullopt;
    case ControlEntry::Single:
        if (const auto v = ToSingle(value))
            return S(*v);
        return std::nullopt;
    case ControlEntry::Boolean:
        if (const auto v = ToBoolean(value))
            return B(*v);
        return std::nullopt;
    case ControlEntry::Text:
        if (const auto v = ToText(value))
            return T(*v);
        return std::nullopt;
    case ControlEntry::Byte:
        if (const auto v = ToByte(value))
            return QVariant::fromValue(static_cast<uchar>(*v));
        return std::nullopt;
    case ControlEntry::Object:
    case ControlEntry::Picture: return value;
    }
    return std::nullopt;
}

int32_t AsLong(const QVariant &v)
{
    return v.value<qint32>();
}
int16_t AsInteger(const QVariant &v)
{
    return v.value<qint16>();
}
float AsSingle(const QVariant &v)
{
    return v.value<float>();
}

using C = LabelPrinter;

} // namespace

// The pixmap of the mouse icon as PNG bytes; the empty reference for no
// icon (stored as well).
static QVariant IconBytes(const QPixmap &icon)
{
    if (icon.isNull())
        return QVariant::fromValue(nullptr);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    icon.save(&buffer, "PNG");
    return bytes;
}

const std::vector<ControlEntry> &ControlSettingsEntries()
{
    static const std::vector<ControlEntry> entries = {
        {"ColorBack", ControlEntry::Long, Colour(0x80000010), [](const C &c) { return Colour(c.ColorBack()); },
         [](C &c, const QVariant &v) { c.SetColorBack(static_cast<platform::OleColor>(AsLong(v))); }},
        {"ColorPaper", ControlEntry::Long, Colour(0xFFFFFF), [](const C &c) { return Colour(c.ColorPaper()); },
         [](C &c, const QVariant &v) { c.SetColorPaper(static_cast<platform::OleColor>(AsLong(v))); }},
        {"ColorOutline", ControlEntry::Long, Colour(0x808080), [](const C &c) { return Colour(c.ColorOutline()); },
         [](C &c, const QVariant &v) { c.SetColorOutline(static_cast<platform::OleColor>(AsLong(v))); }},
        {"ColorEmpty", ControlEntry::Long, Colour(0xE0E0E0), [](const C &c) { return Colour(c.ColorEmpty()); },
         [](C &c, const QVariant &v) { c.SetColorEmpty(static_cast<platform::OleColor>(AsLong(v))); }},
        {"ColorEdge", ControlEntry::Long, Colour(0), [](const C &c) { return Colour(c.ColorEdge()); },
         [](C &c, const QVariant &v) { c.SetColorEdge(static_cast<platform::OleColor>(AsLong(v))); }},
        {"PreviewHideReplicas", ControlEntry::Boolean, B(false), [](const C &c) { return B(c.PreviewHideReplicas()); },
         [](C &c, const QVariant &v) { c.SetPreviewHideReplicas(v.toBool()); }},
        {"BorderStyle", ControlEntry::Long, L(4), [](const C &c) { return L(c.BorderStyle()); },
         [](C &c, const QVariant &v) { c.SetBorderStyle(AsLong(v)); }},
        {"EmptySpace", ControlEntry::Integer, I(12), [](const C &c) { return I(c.EmptySpace()); },
         [](C &c, const QVariant &v) { c.SetEmptySpace(AsInteger(v)); }},
        {"Zoom", ControlEntry::Integer, I(100), [](const C &c) { return I(c.Zoom()); },
         [](C &c, const QVariant &v) { c.SetZoom(AsInteger(v)); }},
        {"ZoomMode", ControlEntry::Long, L(2), [](const C &c) { return L(c.ZoomMode()); },
         [](C &c, const QVariant &v) { c.SetZoomMode(AsLong(v)); }},
        {"ShadowSize", ControlEntry::Integer, I(8), [](const C &c) { return I(c.ShadowSize()); },
         [](C &c, const QVariant &v) { c.SetShadowSize(AsInteger(v)); }},
        {"RulerView", ControlEntry::Long, L(3), [](const C &c) { return L(c.RulerView()); },
         [](C &c, const QVariant &v) { c.SetRulerView(AsLong(v)); }},
        {"ColorRulerHBack", ControlEntry::Long, Colour(0x8000000F),
         [](const C &c) { return Colour(c.ColorRulerHBack()); },
         [](C &c, const QVariant &v) { c.SetColorRulerHBack(static_cast<platform::OleColor>(AsLong(v))); }},
        {"ColorRulerVBack", ControlEntry::Long, Colour(0x8000000F),
         [](const C &c) { return Colour(c.ColorRulerVBack()); },
         [](C &c, const QVariant &v) { c.SetColorRulerVBack(static_cast<platform::OleColor>(AsLong(v))); }},
        {"ColorRulerHFore", ControlEntry::Long, Colour(0xFF), [](const C &c) { return Colour(c.ColorRulerHFore()); },
         [](C &c, const QVariant &v) { c.SetColorRulerHFore(static_cast<platform::OleColor>(AsLong(v))); }},
        {"ColorRulerVFore", ControlEntry::Long, Colour(0xFF0000),
         [](const C &c) { return Colour(c.ColorRulerVFore()); },
         [](C &c, const QVariant &v) { c.SetColorRulerVFore(static_cast<platform::OleColor>(AsLong(v))); }},
        {"RulerMode", ControlEntry::Long, L(1), [](const C &c) { return L(c.RulersMode()); },
         [](C &c, const QVariant &v) { c.SetRulersMode(AsLong(v)); }},
        {"Page", ControlEntry::Long, L(1), [](const C &c) { return L(c.Page()); },
         [](C &c, const QVariant &v) { c.SetPage(AsLong(v)); }},
        // The control's own font is the default: only another font is stored.
        {"FontRuler", ControlEntry::Object, QVariant(),
         [](const C &c) { return c.FontRulerIsControlFont() ? QVariant() : QVariant::fromValue(c.FontRuler()); },
         [](C &c, const QVariant &v) {
             // Absent: the control's own font; a stored value that is no
             // font is refused and the font kept.
             if (!v.isValid())
                 c.UseControlFontForRulers();
             else if (v.metaType().id() == QMetaType::QFont)
                 c.SetFontRuler(v.value<QFont>());
         }},
        {"SelectionFillColor", ControlEntry::Long, Colour(0x8000000D),
         [](const C &c) { return Colour(c.SelectionFillColor()); },
         [](C &c, const QVariant &v) { c.SetSelectionFillColor(static_cast<platform::OleColor>(AsLong(v))); }},
        {"SelectionFillOpacity", ControlEntry::Byte, QVariant::fromValue(static_cast<uchar>(32)),
         [](const C &c) { return QVariant::fromValue(static_cast<uchar>(c.SelectionFillOpacity())); },
         [](C &c, const QVariant &v) { c.SetSelectionFillOpacity(v.value<uchar>()); }},
        {"SelectionFrameMode", ControlEntry::Long, L(0), [](const C &c) { return L(c.SelectionFrameMode()); },
         [](C &c, const QVariant &v) { c.SetSelectionFrameMode(AsLong(v)); }},
        {"SelectionFrameColor", ControlEntry::Long, Colour(0x80000012),
         [](const C &c) { return Colour(c.SelectionFrameColor()); },
         [](C &c, const QVariant &v) { c.SetSelectionFrameColor(static_cast<platform::OleColor>(AsLong(v))); }},
        {"MousePointer", ControlEntry::Integer, I(0), [](const C &c) { return I(c.MousePointer()); },
         [](C &c, const QVariant &v) { c.TakeStoredMousePointer(AsInteger(v)); }},
        // The icon as image-file bytes; an absent entry reads as no icon.
        {"MouseIcon", ControlEntry::Object, QVariant(), [](const C &c) { return IconBytes(c.MouseIcon()); },
         [](C &c, const QVariant &v) {
             QPixmap icon;
             if (v.metaType().id() == QMetaType::QByteArray)
                 icon.loadFromData(v.toByteArray());
             c.TakeStoredMouseIcon(icon);
         }},
        {"MouseTracking", ControlEntry::Boolean, B(false), [](const C &c) { return B(c.MouseTracking()); },
         [](C &c, const QVariant &v) { c.SetMouseTracking(v.toBool()); }},
        {"ColorMargins", ControlEntry::Long, Colour(0x80000012), [](const C &c) { return Colour(c.ColorMargins()); },
         [](C &c, const QVariant &v) { c.SetColorMargins(static_cast<platform::OleColor>(AsLong(v))); }},
        {"MarginMode", ControlEntry::Long, L(2), [](const C &c) { return L(c.MarginMode()); },
         [](C &c, const QVariant &v) { c.SetMarginMode(AsLong(v)); }},
        {"HideSelection", ControlEntry::Boolean, B(false), [](const C &c) { return B(c.HideSelection()); },
         [](C &c, const QVariant &v) { c.SetHideSelection(v.toBool()); }},
        {"Visible", ControlEntry::Boolean, B(true), [](const C &c) { return B(c.Visible()); },
         [](C &c, const QVariant &v) { c.SetVisible(v.toBool()); }},
        {"ContinuosScroll", ControlEntry::Boolean, B(true), [](const C &c) { return B(c.ContinuosScroll()); },
         [](C &c, const QVariant &v) { c.SetContinuosScroll(v.toBool()); }},
        {"MaxPagesForPrintJob", ControlEntry::Long, L(100), [](const C &c) { return L(c.MaxPagesForPrintJob()); },
         [](C &c, const QVariant &v) { c.SetMaxPagesForPrintJob(AsLong(v)); }},
        {"Enabled", ControlEntry::Boolean, B(true), [](const C &c) { return B(c.Enabled()); },
         [](C &c, const QVariant &v) { c.SetEnabled(v.toBool()); }},
        // In design mode the host keeps a control that draws.
        {"ScreenUpdate", ControlEntry::Boolean, B(true),
         [](const C &c) { return B(c.AmbientUserMode() ? c.ScreenUpdate() : true); },
         [](C &c, const QVariant &v) { c.TakeStoredScreenUpdate(v.toBool()); }},
        {"CropMarksMode", ControlEntry::Long, QVariant(), [](const C &c) { return L(c.CropMarksMode()); },
         [](C &c, const QVariant &v) { c.SetCropMarksMode(AsLong(v)); }},
        {"CropMarksColor", ControlEntry::Long, QVariant(), [](const C &c) { return Colour(c.CropMarksColor()); },
         [](C &c, const QVariant &v) { c.SetCropMarksColor(static_cast<platform::OleColor>(AsLong(v))); }},
        // The base names have no default when written; a read of an absent
        // one gives the control's first name.
        {"NewBarcodeName", ControlEntry::Text, T(QStringLiteral("Barcode")),
         [](const C &c) { return T(c.NewBarcodeName()); },
         [](C &c, const QVariant &v) { c.SetNewBarcodeName(v.toString()); }},
        {"NewGraphicsName", ControlEntry::Text, T(QStringLiteral("Graphics")),
         [](const C &c) { return T(c.NewGraphicsName()); },
         [](C &c, const QVariant &v) { c.SetNewGraphicsName(v.toString()); }},
        {"NewGroupName", ControlEntry::Text, T(QStringLiteral("Group")), [](const C &c) { return T(c.NewGroupName()); },
         [](C &c, const QVariant &v) { c.SetNewGroupName(v.toString()); }},
        {"NewPageBoxName", ControlEntry::Text, T(QStringLiteral("PageBox")),
         [](const C &c) { return T(c.NewPageBoxName()); },
         [](C &c, const QVariant &v) { c.SetNewPageBoxName(v.toString()); }},
        {"NewTextName", ControlEntry::Text, T(QStringLiteral("Text")), [](const C &c) { return T(c.NewTextName()); },
         [](C &c, const QVariant &v) { c.SetNewTextName(v.toString()); }},
        {"InterceptTabs", ControlEntry::Boolean, B(true), [](const C &c) { return B(c.InterceptTabs()); },
         [](C &c, const QVariant &v) { c.SetInterceptTabs(v.toBool()); }},
        {"ErrorLanguage", ControlEntry::Long, L(4), [](const C &) { return L(static_cast<int32_t>(ErrorLanguage())); },
         [](C &, const QVariant &v) { SetErrorLanguage(AsLong(v)); }},
    };
    return entries;
}

const std::vector<const char *> &ControlSettingsReadOrder()
{
    // "ScreenUpdate" comes before the setters that follow it, so that a
    // stored False keeps them from redrawing.
    static const std::vector<const char *> order = {
        "ColorBack",
        "ColorPaper",
        "ColorOutline",
        "ColorEmpty",
        "ColorEdge",
        "PreviewHideReplicas",
        "BorderStyle",
        "EmptySpace",
        "Zoom",
        "ZoomMode",
        "ShadowSize",
        "RulerView",
        "ColorRulerHBack",
        "ColorRulerVBack",
        "ColorRulerHFore",
        "ColorRulerVFore",
        "RulerMode",
        "Page",
        "SelectionFillColor",
        "SelectionFillOpacity",
        "SelectionFrameMode",
        "SelectionFrameColor",
        "FontRuler",
        "MousePointer",
        "MouseIcon",
        "MouseTracking",
        "ColorMargins",
        "MarginMode",
        "Enabled",
        "HideSelection",
        "ScreenUpdate",
        "Visible",
        "ContinuosScroll",
        "CropMarksMode",
        "CropMarksColor",
        "MaxPagesForPrintJob",
        "NewBarcodeName",
        "NewGraphicsName",
        "NewGroupName",
        "NewPageBoxName",
        "NewTextName",
        "InterceptTabs",
        "ErrorLanguage",
    };
    return order;
}

const std::vector<ControlEntry> &ControlLayoutEntries()
{
    static const std::vector<ControlEntry> entries = {
        {"PaperSize", ControlEntry::Long, L(9), [](const C &c) { return L(c.PaperSize()); },
         [](C &c, const QVariant &v) { c.SetPaperSize(AsLong(v)); }},
        {"LabelRows", ControlEntry::Integer, I(8), [](const C &c) { return I(c.LabelRows()); },
         [](C &c, const QVariant &v) { c.SetLabelRows(AsInteger(v)); }},
        {"LabelCols", ControlEntry::Integer, I(3), [](const C &c) { return I(c.LabelCols()); },
         [](C &c, const QVariant &v) { c.SetLabelCols(AsInteger(v)); }},
        {"PaperWidth", ControlEntry::Single, S(210), [](const C &c) { return S(c.PaperWidth()); },
         [](C &c, const QVariant &v) { c.SetPaperWidth(AsSingle(v)); }},
        {"PaperHeight", ControlEntry::Single, S(297), [](const C &c) { return S(c.PaperHeight()); },
         [](C &c, const QVariant &v) { c.SetPaperHeight(AsSingle(v)); }},
        {"StartRow", ControlEntry::Integer, I(1), [](const C &c) { return I(c.StartRow()); },
         [](C &c, const QVariant &v) { c.SetStartRow(AsInteger(v)); }},
        {"StartCol", ControlEntry::Integer, I(1), [](const C &c) { return I(static_cast<int16_t>(c.StartCol())); },
         [](C &c, const QVariant &v) { c.SetStartCol(AsInteger(v)); }},
        {"MarginLeft", ControlEntry::Single, S(10), [](const C &c) { return S(c.MarginLeft()); },
         [](C &c, const QVariant &v) { c.SetMarginLeft(AsSingle(v)); }},
        {"MarginTop", ControlEntry::Single, S(10), [](const C &c) { return S(c.MarginTop()); },
         [](C &c, const QVariant &v) { c.SetMarginTop(AsSingle(v)); }},
        {"MarginRight", ControlEntry::Single, S(10), [](const C &c) { return S(c.MarginRight()); },
         [](C &c, const QVariant &v) { c.SetMarginRight(AsSingle(v)); }},
        {"MarginBottom", ControlEntry::Single, S(10), [](const C &c) { return S(c.MarginBottom()); },
         [](C &c, const QVariant &v) { c.SetMarginBottom(AsSingle(v)); }},
        {"LabelSpaceX", ControlEntry::Single, S(10), [](const C &c) { return S(c.LabelSpaceX()); },
         [](C &c, const QVariant &v) { c.SetLabelSpaceX(AsSingle(v)); }},
        {"LabelSpaceY", ControlEntry::Single, S(10), [](const C &c) { return S(c.LabelSpaceY()); },
         [](C &c, const QVariant &v) { c.SetLabelSpaceY(AsSingle(v)); }},
        {"PaperOrientation", ControlEntry::Long, L(kvPOPortrait), [](const C &c) { return L(c.PaperOrientation()); },
         [](C &c, const QVariant &v) { c.SetPaperOrientation(AsLong(v)); }},
        {"LabelShape", ControlEntry::Long, L(kvOTRectangle), [](const C &c) { return L(c.LabelShape()); },
         [](C &c, const QVariant &v) { c.SetLabelShape(AsLong(v)); }},
        {"LabelShapeRoundRectRatio", ControlEntry::Single, S(0.1f),
         [](const C &c) { return S(c.LabelShapeRoundRectRatio()); },
         [](C &c, const QVariant &v) { c.SetLabelShapeRoundRectRatio(AsSingle(v)); }, true},
        {"LayoutContinousForm", ControlEntry::Boolean, B(false), [](const C &c) { return B(c.LayoutContinousForm()); },
         [](C &c, const QVariant &v) { c.SetLayoutContinousForm(v.toBool()); }},
        {"LayoutBrand", ControlEntry::Text, QVariant(), [](const C &c) { return T(c.LayoutBrand()); },
         [](C &c, const QVariant &v) { c.SetLayoutBrand(v.toString()); }},
        {"LayoutName", ControlEntry::Text, QVariant(), [](const C &c) { return T(c.LayoutName()); },
         [](C &c, const QVariant &v) { c.SetLayoutName(v.toString()); }},
        {"LayoutInfo", ControlEntry::Text, QVariant(), [](const C &c) { return T(c.LayoutInfo()); },
         [](C &c, const QVariant &v) { c.SetLayoutInfo(v.toString()); }},
        {"Tollerance", ControlEntry::Single, S(1), [](const C &c) { return S(c.Tollerance()); },
         [](C &c, const QVariant &v) { c.SetTollerance(AsSingle(v)); }},
        {"LayoutScreenImage", ControlEntry::Picture, QVariant(), nullptr, nullptr},
        {"RenderingOrder", ControlEntry::Long, L(kvRO_ColThenRow), [](const C &c) { return L(c.RenderingOrder()); },
         [](C &c, const QVariant &v) { c.SetRenderingOrder(AsLong(v)); }},
    };
    return entries;
}

const std::vector<const char *> &ControlLayoutReadOrder()
{
    static const std::vector<const char *> order = {
        "PaperOrientation",    "StartRow",          "StartCol",       "LabelRows",
        "LabelCols",           "PaperWidth",        "PaperHeight",    "PaperSize",
        "MarginLeft",          "MarginTop",         "MarginRight",    "MarginBottom",
        "LabelSpaceX",         "LabelSpaceY",       "LabelShape",     "LabelShapeRoundRectRatio",
        "LayoutContinousForm", "LayoutBrand",       "LayoutName",     "LayoutInfo",
        "Tollerance",          "LayoutScreenImage", "RenderingOrder",
    };
    return order;
}

void WriteControlEntries(const LabelPrinter &control, PropertyBag &bag, const std::vector<ControlEntry> &entries)
{
    for (const ControlEntry &entry : entries) {
        const QString name = QLatin1String(entry.name);
        // The base names are always stored; their default is a read default.
        if (entry.kind == ControlEntry::Picture) {
            WriteImagePlusEntry(*control.LayoutScreenImage(), bag, name);
            continue;
        }
        if (entry.kind == ControlEntry::Object) {
            const QVariant value = entry.get(control);
            if (value.isValid())
                bag.WriteProperty(name, value);
            continue;
        }
        const bool readDefaultOnly = entry.kind == ControlEntry::Text || entry.alwaysStored;
        if (entry.deflt.isValid() && !readDefaultOnly)
            bag.WriteProperty(name, entry.get(control), entry.deflt);
        else
            bag.WriteProperty(name, entry.get(control));
    }
}

void ReadControlEntries(LabelPrinter &control, PropertyBag &bag, const std::vector<ControlEntry> &entries,
                        const std::vector<const char *> &order)
{
    for (const char *name : order) {
        for (const ControlEntry &entry : entries) {
            if (std::strcmp(entry.name, name) != 0)
                continue;
            if (entry.kind == ControlEntry::Picture) {
                // Into the control's own picture object.
                Guarded([&] { ReadImagePlusEntry(*control.LayoutScreenImage(), bag, QLatin1String(entry.name)); });
                break;
            }
            Guarded([&] {
                const QString key = QLatin1String(entry.name);
                const std::optional<QVariant> stored = entry.deflt.isValid()
                                                           ? std::optional<QVariant>(bag.ReadProperty(key, entry.deflt))
                                                           : bag.TryReadProperty(key);
                if (!stored) {
                    // An absent object is no object.
                    if (entry.kind == ControlEntry::Object)
                        entry.set(control, QVariant());
                    return;
                }
                if (const auto value = Converted(*stored, entry.kind))
                    entry.set(control, *value);
            });
            break;
        }
    }
}

void WriteControlTags(const LabelPrinter &control, PropertyBag &bag)
{
    // An empty value equals either default, as 0 and "" do: not stored.
    if (control.Tag().isValid())
        bag.WriteProperty(QStringLiteral("Tag"), control.Tag(), L(0));
    if (control.UCTag().isValid())
        bag.WriteProperty(QStringLiteral("UCTag"), control.UCTag(), T(QString()));
}

void ReadControlTags(LabelPrinter &control, PropertyBag &bag)
{
    Guarded([&] {
        const QVariant tag = bag.ReadProperty(QStringLiteral("Tag"), L(0));
        control.SetTag(PropertyBag::IsNoObject(tag) ? QVariant() : tag);
    });
    Guarded([&] {
        const QVariant tag = bag.ReadProperty(QStringLiteral("UCTag"), T(QString()));
        control.SetUCTag(PropertyBag::IsNoObject(tag) ? QVariant() : tag);
    });
}

} // namespace kvLabelPrinter5
