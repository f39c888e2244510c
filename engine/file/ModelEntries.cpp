#include "engine/file/ModelEntries.h"

#include "engine/control/EngineErrors.h"
#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/DataHolder.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/PictureBytes.h"
#include "engine/model/RtfStringExs.h"
#include "engine/render/RenderCaches.h"
#include "platform/ComError.h"

#include <QFont>
#include <functional>

namespace kvLabelPrinter5 {

namespace {

QVariant RecordSetValue(const std::shared_ptr<platform::RecordSet> &records)
{
    return records ? QVariant::fromValue(records) : PropertyBag::NoObject();
}

std::shared_ptr<platform::RecordSet> RecordSetOf(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<std::shared_ptr<platform::RecordSet>>())
        return nullptr;
    return value.value<std::shared_ptr<platform::RecordSet>>();
}

} // namespace

// ----- fills ---------------------------------------------------------------

void WriteColorPlusEntry(const ColorPlus &fill, PropertyBag &bag, const QString &prefix)
{
    bag.WriteLong(prefix, QLatin1String("Color1"), -1, static_cast<int32_t>(fill.Color1()));
    bag.WriteLong(prefix, QLatin1String("Color2"), -1, static_cast<int32_t>(fill.Color2()));
    bag.WriteByte(prefix, QLatin1String("Blend1"), -1, fill.Blend1());
    bag.WriteByte(prefix, QLatin1String("Blend2"), -1, fill.Blend2());
    bag.WriteSingle(prefix, QLatin1String("Angle"), -1, fill.Angle());
    bag.WriteProperty(prefix, QLatin1String("Tag"), -1, fill.Tag());
}

void ReadColorPlusEntry(ColorPlus &fill, PropertyBag &bag, const QString &prefix)
{
    auto read = [&](const char *name) {
        return bag.TryReadProperty(PropertyBag::EntryName{prefix, QLatin1String(name)});
    };
    Guarded([&] {
        if (const auto v = ToLong(read("Color1")))
            fill.SetColor1(static_cast<platform::OleColor>(*v));
    });
    Guarded([&] {
        if (const auto v = ToLong(read("Color2")))
            fill.SetColor2(static_cast<platform::OleColor>(*v));
    });
    Guarded([&] {
        if (const auto v = ToByte(read("Blend1")))
            fill.SetBlend1(*v);
    });
    Guarded([&] {
        if (const auto v = ToByte(read("Blend2")))
            fill.SetBlend2(*v);
    });
    Guarded([&] {
        if (const auto v = ToSingle(read("Angle")))
            fill.SetAngle(*v); // 380 outside 0..360: the angle stays
    });
    Guarded([&] {
        if (const auto v = read("Tag"))
            fill.SetTag(*v);
    });
}

// ----- chunk lists ---------------------------------------------------------

void WriteRtfExCollection(const RtfStringExs &list, PropertyBag &bag, const QString &prefix)
{
    // Each write on its own: one that fails is skipped. The item prefix is
    // built once per item; the bag joins it with each member name.
    QString p;
    const auto step = [](auto &&write) {
        try {
            write();
        } catch (const platform::ComError &) {
        }
    };
    const auto held = [&](const char *name, auto &&value) {
        step([&] { bag.WriteProperty(p, QLatin1String(name), -1, value()); });
    };
    const auto long_ = [&](const char *name, int32_t value) {
        step([&] { bag.WriteLong(p, QLatin1String(name), -1, value); });
    };
    const auto boolean = [&](const char *name, bool value) {
        step([&] { bag.WriteBoolean(p, QLatin1String(name), -1, value); });
    };
    const auto text = [&](const char *name, const QString &value) {
        step([&] { bag.WriteText(p, QLatin1String(name), -1, value); });
    };
    p = prefix;
    long_("_COUNT", list.Count());
    int32_t k = 0;
    for (const std::shared_ptr<RtfStringEx> &item : list) {
        ++k;
        p = prefix;
        p += QLatin1Char('_');
        p += QString::number(k);
        p += QLatin1Char('_');
        const RtfStringEx &c = *item;
        held("Font", [&] { return c.font() ? QVariant::fromValue(*c.font()) : PropertyBag::NoObject(); });
        long_("ForeColors", static_cast<int32_t>(c.ForeColor()));
        long_("BackColors", static_cast<int32_t>(c.BackColor()));
        long_("Reference", c.Reference());
        held("CounterStart", [&] { return QVariant::fromValue(c.CounterStart()); });
        long_("CounterStep", c.CounterStep());
        text("Format", c.Format());
        text("Field", c.Field());
        boolean("CounterUpdateAfterPrint", c.CounterUpdateAfterPrint());
        step([&] { bag.WriteByte(p, QLatin1String("CounterNumDigits"), -1, c.CounterNumDigits()); });
        long_("CounterType", c.CounterType());
        long_("ExStringType", c.ExStringType());
        text("PlainText", c.PlainText());
        held("Tag1", [&] { return c.Tag1(); });
        held("Tag2", [&] { return c.Tag2(); });
        held("Tag3", [&] { return c.Tag3(); });
        held("Tag4", [&] { return c.Tag4(); });
        long_("CounterRepetitions", c.CounterRepetitions());
        boolean("CounterSeedAtGroupStart", c.CounterSeedAtGroupStart());
        long_("CounterWrapValue", c.CounterWrapValue());
        long_("CounterSeedOffset", c.CounterSeedOffset());
    }
}

void HoldTextForDrawing(const RtfStringExs &list)
{
    PictureBytes::DecodeSession *const session = PictureBytes::DecodeSession::Current();
    if (!session)
        return;
    int64_t chars = 0;
    for (const auto &item : list)
        chars += item ? item->PlainText().size() : 0;
    session->HoldForText(chars * kTextDrawBytesPerChar);
}

void ReadRtfExCollection(RtfStringExs &list, PropertyBag &bag, const QString &prefix)
{
    int32_t n = 0;
    Guarded([&] { n = ToLong(bag.ReadProperty(prefix + QStringLiteral("_COUNT"), qint32(0))).value_or(0); });
    // Every stored item has its own entries under the prefix: a count above
    // them is a damaged image, refused before anything changes.
    const QString items = prefix + QLatin1Char('_');
    if (n > 0 && !bag.HasNamesStartingWith(
                     items, n, [&](int32_t k) { return items + QString::number(k) + QStringLiteral("_PlainText"); }))
        RaiseLibraryError(platform::kErrInvalidFileFormat);
    list.Clear();
    for (int32_t k = 1; k <= n; ++k) {
        const QString p = prefix + QStringLiteral("_%1_").arg(k);
        auto read = [&](const char *name) {
            return bag.TryReadProperty(PropertyBag::EntryName{p, QLatin1String(name)});
        };
        auto longOr = [&](const char *name, int32_t deflt) {
            std::optional<int32_t> v;
            Guarded([&] { v = ToLong(read(name)); });
            return v.value_or(deflt);
        };
        auto textOr = [&](const char *name) {
            std::optional<QString> v;
            Guarded([&] { v = ToText(read(name)); });
            return v.value_or(QString());
        };
        auto boolOr = [&](const char *name) {
            std::optional<bool> v;
            Guarded([&] { v = ToBoolean(read(name)); });
            return v.value_or(false);
        };
        const int32_t reference = longOr("Reference", 0);
        double counterStart = 0;
        Guarded([&] { counterStart = ToDouble(read("CounterStart")).value_or(0); });
        const int32_t counterStep = longOr("CounterStep", 1);
        const QString format = textOr("Format");
        const QString field = textOr("Field");
        const bool updateAfterPrint = boolOr("CounterUpdateAfterPrint");
        const int32_t numDigits = longOr("CounterNumDigits", 1);
        const int32_t counterType = longOr("CounterType", 0);
        const int32_t exStringType = longOr("ExStringType", 0);
        const QString plainText = textOr("PlainText");
        const int32_t repetitions = longOr("CounterRepetitions", 1);
        const bool seedAtGroupStart = boolOr("CounterSeedAtGroupStart");
        const int32_t wrapValue = longOr("CounterWrapValue", 0);
        const int32_t seedOffset = longOr("CounterSeedOffset", 0);

        if (numDigits < 0 || numDigits > 255)
            continue;
        std::shared_ptr<RtfStringEx> item;
        try {
            item = list.Add(exStringType, plainText, field, reference, counterStart, counterStep,
                            static_cast<uint8_t>(numDigits), counterType, updateAfterPrint, format);
        } catch (const platform::ComError &) {
            continue; // the list refused the item: skip it with its other values
        }
        Guarded([&] {
            const auto font = read("Font");
            if (font && font->metaType().id() == QMetaType::QFont)
                item->SetFont(std::make_shared<QFont>(font->value<QFont>()));
        });
        item->SetForeColor(static_cast<platform::OleColor>(longOr("ForeColors", 0)));
        item->SetBackColor(static_cast<platform::OleColor>(longOr("BackColors", 0xFFFFFF)));
        static const char *const tagNames[4] = {"Tag1", "Tag2", "Tag3", "Tag4"};
        static void (RtfStringEx::*const setTag[4])(const QVariant &) = {&RtfStringEx::SetTag1, &RtfStringEx::SetTag2,
                                                                         &RtfStringEx::SetTag3, &RtfStringEx::SetTag4};
        for (int t = 0; t < 4; ++t) {
            Guarded([&] {
                if (const auto v = read(tagNames[t]))
                    ((*item).*setTag[t])(*v);
            });
        }
        Guarded([&] { item->SetCounterRepetitions(repetitions); });
        Guarded([&] { item->SetCounterSeedAtGroupStart(seedAtGroupStart); });
        Guarded([&] { item->SetCounterWrapValue(wrapValue); });
        Guarded([&] { item->SetCounterSeedOffset(seedOffset); });
    }
}

// ----- pictures ------------------------------------------------------------

void WriteImagePlusEntry(const ImagePlus &picture, PropertyBag &bag, const QString &prefix)
{
    auto w = [&](const char *name, const QVariant &value) {
        bag.WriteProperty(prefix, QLatin1String(name), -1, value);
    };
    w("Alpha", picture.Alpha());
    w("Blue", picture.Blue());
    w("Gamma", picture.Gamma());
    w("Green", picture.Green());
    w("ImageData", picture.ImageData());
    w("PictureAlign", QVariant::fromValue(picture.PictureAlign()));
    w("Red", picture.Red());
    w("PersistGdiPlus", picture.PersistGdiPlus());
    w("InterpolationMode", QVariant::fromValue(static_cast<qint32>(picture.InterpolationMode())));
    w("ImageType", QVariant::fromValue(static_cast<qint32>(picture.ImageType())));
    if (picture.ImageType() == kvIP_Gdiplus)
        w("ImageStream", picture.GdipSourceStream());
}

void ReadImagePlusEntry(ImagePlus &picture, PropertyBag &bag, const QString &prefix)
{
    auto read = [&](const char *name) {
        return bag.TryReadProperty(PropertyBag::EntryName{prefix, QLatin1String(name)});
    };
    auto single = [&](const char *name, void (ImagePlus::*set)(float)) {
        Guarded([&] {
            if (const auto v = ToSingle(read(name)))
                (picture.*set)(*v); // 380 outside 0..1: the member stays
        });
    };
    Guarded([&] {
        if (const auto v = ToBoolean(read("PersistGdiPlus")))
            picture.SetPersistGdiPlus(*v);
    });
    single("Alpha", &ImagePlus::SetAlpha);
    single("Blue", &ImagePlus::SetBlue);
    single("Gamma", &ImagePlus::SetGamma);
    single("Green", &ImagePlus::SetGreen);
    Guarded([&] {
        if (const auto v = ToLong(read("PictureAlign")))
            picture.SetPictureAlign(*v);
    });
    single("Red", &ImagePlus::SetRed);
    Guarded([&] {
        if (const auto v = ToLong(read("InterpolationMode")))
            picture.SetInterpolationMode(*v);
    });
    int32_t imageType = 0;
    Guarded([&] { imageType = ToLong(bag.ReadProperty(prefix + QStringLiteral("ImageType"), qint32(0))).value_or(0); });
    picture.SetImageType(imageType);
    // The stored type only chooses the entry; the picture ends with the type
    // its bytes give.
    const auto bytesOf = [&](const char *name) {
        QByteArray bytes;
        Guarded([&] {
            const auto v = read(name);
            if (v && v->metaType().id() == QMetaType::QByteArray)
                bytes = v->toByteArray();
        });
        return bytes;
    };
    const QByteArray bytes = bytesOf(imageType == kvIP_Gdiplus ? "ImageStream" : "ImageData");
    bool loaded = false;
    Guarded([&] {
        picture.LoadFromBytes(bytes);
        loaded = true;
    });
    // Bytes this machine cannot decode (another format, damaged, or larger
    // than it decodes) are the user's all the same: they are kept as they
    // were read and written back by every save.
    if (!loaded && bytes.size() >= 2)
        picture.KeepUndecoded(imageType, bytesOf("ImageData"),
                              imageType == kvIP_Gdiplus ? bytes : QByteArray(), picture.LoadFailure());
}

// ----- data-source settings ------------------------------------------------

void WriteDataHolderEntry(const DataHolder &holder, PropertyBag &bag, const QString &prefix, bool includeRecordset)
{
    auto w = [&](const char *name, const QVariant &value) {
        bag.WriteProperty(prefix, QLatin1String(name), -1, value);
    };
    w("Collate", holder.Collate());
    w("Connectionstring", holder.ConnectionString());
    w("Count", QVariant::fromValue(holder.Count()));
    w("FieldDelimiter", holder.FieldDelimiter());
    w("File", holder.File());
    w("Index", QVariant::fromValue(holder.Index()));
    w("Recordset",
      includeRecordset && holder.HasRecordset() ? RecordSetValue(holder.Recordset()) : PropertyBag::NoObject());
    w("Repetitions", QVariant::fromValue(holder.Repetitions()));
    w("Table", holder.Table());
    w("Tag", holder.Tag());
    w("Useheader", holder.UseHeader());
    w("UserID", holder.UserID());
    // The password never leaves memory: the entry keeps its place in the
    // layout but holds an empty text.
    w("Password", QString());
    w("ConnectionType", QVariant::fromValue(holder.ConnectionType()));
    w("SupportsUpdate", holder.SupportsUpdate());
    w("ExecuteAsQuery", holder.ExecuteAsQuery());
    w("AutoUpdate", holder.AutoUpdate());
    w("IsFiltered", holder.IsFiltered());
    w("IsSorted", holder.IsSorted());
    w("Filter", holder.Filter());
    w("Sort", holder.Sort());
    w("Database", holder.Database());
    w("Server", holder.Server());
    w("Port", holder.Port());
    w("Extra1", holder.Extra1());
    w("Extra2", holder.Extra2());
    w("Extra3", holder.Extra3());
    w("Extra4", holder.Extra4());
    w("Extra5", holder.Extra5());
    w("Extra6", holder.Extra6());
    w("Extra7", holder.Extra7());
    w("Extra8", holder.Extra8());
}

void ReadDataHolderEntry(DataHolder &holder, PropertyBag &bag, const QString &prefix)
{
    auto read = [&](const char *name) {
        return bag.TryReadProperty(PropertyBag::EntryName{prefix, QLatin1String(name)});
    };
    auto boolean = [&](const char *name, void (DataHolder::*set)(bool)) {
        Guarded([&] {
            if (const auto v = ToBoolean(read(name)))
                (holder.*set)(*v);
        });
    };
    auto text = [&](const char *name, void (DataHolder::*set)(const QString &)) {
        Guarded([&] {
            if (const auto v = ToText(read(name)))
                (holder.*set)(*v);
        });
    };
    auto long_ = [&](const char *name, void (DataHolder::*set)(int32_t)) {
        Guarded([&] {
            if (const auto v = ToLong(read(name)))
                (holder.*set)(*v);
        });
    };
    auto held = [&](const char *name, void (DataHolder::*set)(const QVariant &)) {
        Guarded([&] {
            if (const auto v = read(name))
                (holder.*set)(*v);
        });
    };
    boolean("Collate", &DataHolder::SetCollate);
    text("Connectionstring", &DataHolder::SetConnectionString);
    long_("Count", &DataHolder::SetCount);
    text("FieldDelimiter", &DataHolder::SetFieldDelimiter);
    text("File", &DataHolder::SetFile);
    long_("Index", &DataHolder::SetIndex);
    Guarded([&] {
        const auto v = read("Recordset");
        if (!v)
            return;
        if (PropertyBag::IsNoObject(*v))
            holder.SetRecordset(nullptr);
        else if (auto records = RecordSetOf(*v))
            holder.SetRecordset(std::move(records));
    });
    long_("Repetitions", &DataHolder::SetRepetitions);
    text("Table", &DataHolder::SetTable);
    held("Tag", &DataHolder::SetTag);
    boolean("Useheader", &DataHolder::SetUseHeader);
    text("UserID", &DataHolder::SetUserID);
    // A stored "Password" is ignored: the host asks for it where it opens
    // the data source.
    long_("ConnectionType", &DataHolder::SetConnectionType);
    boolean("SupportsUpdate", &DataHolder::SetSupportsUpdate);
    boolean("ExecuteAsQuery", &DataHolder::SetExecuteAsQuery);
    boolean("AutoUpdate", &DataHolder::SetAutoUpdate);
    boolean("IsFiltered", &DataHolder::SetIsFiltered);
    boolean("IsSorted", &DataHolder::SetIsSorted);
    held("Filter", &DataHolder::SetFilter);
    text("Sort", &DataHolder::SetSort);
    text("Server", &DataHolder::SetServer);
    text("Database", &DataHolder::SetDatabase);
    text("Port", &DataHolder::SetPort);
    held("Extra1", &DataHolder::SetExtra1);
    held("Extra2", &DataHolder::SetExtra2);
    held("Extra3", &DataHolder::SetExtra3);
    held("Extra4", &DataHolder::SetExtra4);
    held("Extra5", &DataHolder::SetExtra5);
    held("Extra6", &DataHolder::SetExtra6);
    held("Extra7", &DataHolder::SetExtra7);
    held("Extra8", &DataHolder::SetExtra8);
}

} // namespace kvLabelPrinter5
