#include "engine/file/PageBoxEntries.h"

#include "engine/control/SharedProcedures.h"
#include "engine/file/ElementEntries.h"
#include "engine/file/ModelEntries.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/file/Version1Conversion.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/PageBox.h"
#include "engine/model/PageBoxes.h"
#include "platform/ComError.h"

#include <QFont>
#include <algorithm>
#include <limits>
#include <optional>

namespace kvLabelPrinter5 {

using namespace entries;

QString PageBoxPrefix(int32_t i)
{
    return QStringLiteral("PageBox") + QString::number(i);
}

namespace {

void WritePageBoxValues(const QString &p, const PageBox &box, PropertyBag &bag, bool legacyCaption, const QVariant &tag,
                        const QVariant &geometricsTag)
{
    auto w = [&](const char *name, const QVariant &value) { bag.WriteProperty(p, QLatin1String(name), -1, value); };
    auto single = [](float v) { return QVariant::fromValue(v); };
    const std::shared_ptr<Geometrics> g = box.Geometrics();
    w("BackStyle", Long(box.BackStyle()));
    w("WrapText", box.WrapText());
    w("Font", box.font() ? QVariant::fromValue(*box.font()) : PropertyBag::NoObject());
    w("BorderSize", single(box.BorderSize()));
    w("BorderStyle", Long(box.BorderStyle()));
    w("Key", box.Key());
    w("PageVisibility", Long(box.PageVisibility()));
    w("Position", Long(box.Position()));
    WriteImagePlusEntry(*box.ImagePlus(), bag, p + QStringLiteral("ImagePlus"));
    w("Selected", box.Selected());
    w("Shape", Long(box.Shape()));
    w("ShapeRoundRectRatio", single(box.ShapeRoundRectRatio()));
    w("Tag", tag);
    w("TextAlignment", Long(box.TextAlignment()));
    w("TextFit", Long(box.TextFit()));
    w("Visible", box.Visible());
    w("Rotation", single(g->Rotation()));
    w("PhysicalL", single(g->PhysicalL()));
    w("PhysicalT", single(g->PhysicalT()));
    w("PhysicalW", single(g->PhysicalW()));
    w("PhysicalH", single(g->PhysicalH()));
    w("LastSelectL", single(g->LastSelectL()));
    w("LastSelectT", single(g->LastSelectT()));
    w("LastSelectW", single(g->LastSelectW()));
    w("LastSelectH", single(g->LastSelectH()));
    w("GeometricsTag", geometricsTag);
    w("MouseAware", box.MouseAware());
    w("Name", box.Name());
    w("TextRotation", single(box.TextRotation()));
    w("RenderOrder", Long(box.RenderOrder()));
    WriteColorPlusEntry(*box.BackColors(), bag, p + QStringLiteral("BackColors"));
    WriteColorPlusEntry(*box.ForeColors(), bag, p + QStringLiteral("ForeColors"));
    WriteColorPlusEntry(*box.BorderColors(), bag, p + QStringLiteral("BorderColors"));
    if (legacyCaption)
        w("Caption", box.Caption());
    else
        WriteRtfExCollection(*box.RtfExs(), bag, p + QStringLiteral("RtfExCollection"));
}

void ReadPageBoxValues(const QString &p, PageBox &box, PropertyBag &bag, bool legacyFile)
{
    auto key = [&](const char *name) { return p + QLatin1String(name); };
    auto long_ = [&](const char *name, void (PageBox::*set)(int32_t)) {
        ReadLong(bag, key(name), [&](int32_t v) { (box.*set)(v); });
    };
    auto single = [&](const char *name, void (PageBox::*set)(float)) {
        ReadSingle(bag, key(name), [&](float v) { (box.*set)(v); });
    };
    auto boolean = [&](const char *name, void (PageBox::*set)(bool)) {
        ReadBool(bag, key(name), [&](bool v) { (box.*set)(v); });
    };
    ReadLong(bag, key("BackStyle"), [&](int32_t v) { box.SetBackStyle(v); });
    boolean("WrapText", &PageBox::SetWrapText);
    if (const auto font = ReadFont(bag, key("Font")))
        Guarded([&] { box.SetFont(std::make_shared<QFont>(font->value<QFont>())); });
    single("BorderSize", &PageBox::SetBorderSize);
    long_("BorderStyle", &PageBox::SetBorderStyle);
    long_("PageVisibility", &PageBox::SetPageVisibility);
    Guarded([&] {
        if (const auto v = ToLong(bag.ReadProperty(key("Position"), qint32(kvPBR_AboveLabels))))
            box.SetPosition(*v);
    });
    Guarded([&] { ReadImagePlusEntry(*box.ImagePlus(), bag, key("ImagePlus")); });
    ReadBool(bag, key("Selected"), [&](bool v) { box.SetSelected(v); });
    long_("Shape", &PageBox::SetShape);
    single("ShapeRoundRectRatio", &PageBox::SetShapeRoundRectRatio);
    AssignHeld(bag, key("Tag"), [&](const QVariant &v) { box.SetTag(v); });
    long_("TextAlignment", &PageBox::SetTextAlignment);
    long_("TextFit", &PageBox::SetTextFit);
    ReadBool(bag, key("Visible"), [&](bool v) { box.SetVisible(v); });
    ReadBool(bag, key("MouseAware"), [&](bool v) { box.SetMouseAware(v); });
    ReadText(bag, key("Name"), [&](const QString &v) { box.SetName(v); });
    single("TextRotation", &PageBox::SetTextRotation);

    float b[4] = {0, 0, 0, 0}; // L, T, W, H
    static const char *const physical[4] = {"PhysicalL", "PhysicalT", "PhysicalW", "PhysicalH"};
    for (int k = 0; k < 4; ++k)
        ReadSingle(bag, key(physical[k]), [&](float v) { b[k] = v; });
    const std::shared_ptr<Geometrics> g = box.Geometrics();
    ReadSingle(bag, key("Rotation"), [&](float v) { g->SetRotation(v); });
    Guarded([&] { g->PhysicalMove(b[0], b[1], b[2], b[3]); });
    AssignHeld(bag, key("GeometricsTag"), [&](const QVariant &v) { g->SetTag(v); });
    Guarded([&] { UpdateRotatedSelection(box); });
    static const char *const last[4] = {"LastSelectL", "LastSelectT", "LastSelectW", "LastSelectH"};
    for (int k = 0; k < 4; ++k)
        ReadSingle(bag, key(last[k]), [&](float v) { b[k] = v; });
    g->SetLastSelect(b[0], b[1], b[2], b[3]);

    Guarded([&] { ReadColorPlusEntry(*box.BackColors(), bag, key("BackColors")); });
    Guarded([&] { ReadColorPlusEntry(*box.ForeColors(), bag, key("ForeColors")); });
    Guarded([&] { ReadColorPlusEntry(*box.BorderColors(), bag, key("BorderColors")); });
    if (legacyFile) {
        std::optional<QString> caption;
        ReadText(bag, key("Caption"), [&](const QString &v) { caption = v; });
        if (caption)
            ConvertLegacyCaption(*box.RtfExs(), *caption);
    } else {
        ReadRtfExCollection(*box.RtfExs(), bag, key("RtfExCollection"));
    }
    HoldTextForDrawing(*box.RtfExs());
}

} // namespace

void WritePageBoxEntry(const PageBox &box, PropertyBag &bag, bool legacyCaption)
{
    WritePageBoxValues(PageBoxPrefix(box.Index()), box, bag, legacyCaption, box.Tag(), box.Geometrics()->Tag());
}

void ReadPageBoxEntry(int32_t i, PageBox &box, PropertyBag &bag, bool legacyFile)
{
    ReadPageBoxValues(PageBoxPrefix(i), box, bag, legacyFile);
}

PropertyRecord TakePageBoxProperties(const PageBox &box)
{
    PropertyRecord r;
    r.kind = kvET_PageBox;
    WritePageBoxValues(r.SubRecord(""), box, r.values, false, QVariant(), QVariant());
    r.tag = box.Tag();
    r.geometricsTag = box.Geometrics()->Tag();
    return r;
}

void RestorePageBoxProperties(PageBox &box, const PropertyRecord &record)
{
    if (record.kind != kvET_PageBox)
        platform::RaiseRuntimeError(platform::kErrInvalidProcedureCall);
    PropertyBag bag = record.values;
    bag.RestartReading();
    ReadPageBoxValues(record.SubRecord(""), box, bag, false);
    box.SetTag(record.tag);
    box.Geometrics()->SetTag(record.geometricsTag);
}

std::shared_ptr<PageBox> CreatePageBoxForEntry(PageBoxes &boxes, const QString &key)
{
    return boxes.Add(QString(), kvPT_Odd | kvPT_Even, kvTA_Left | kvTA_Middle, kvBS_Transparent, 0xFFFFFF, 0, 0, 0,
                     kvOTRectangle, nullptr, kvPA_Stretch, QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0, key);
}

void ApplyPageBoxOrder(const std::vector<std::shared_ptr<PageBox>> &boxes, PropertyBag &bag, int32_t before)
{
    struct Ranked {
        int64_t stored;
        size_t entry;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(boxes.size());
    for (size_t k = 0; k < boxes.size(); ++k) {
        int64_t stored = std::numeric_limits<int64_t>::max();
        Guarded([&] {
            const auto v =
                ToLong(bag.TryReadProperty(PageBoxPrefix(static_cast<int32_t>(k + 1)) + QStringLiteral("RenderOrder")));
            if (v)
                stored = *v;
        });
        ranked.push_back({stored, k});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked &a, const Ranked &b) { return a.stored < b.stored; });
    int32_t order = before;
    for (const Ranked &r : ranked)
        boxes[r.entry]->SetRenderOrder(++order);
}

} // namespace kvLabelPrinter5
