#include "engine/model/RtfStringEx.h"

#include "engine/control/EngineErrors.h"
#include "engine/model/CounterValues.h"
#include "engine/model/LocaleFormats.h"
#include "engine/model/ReferenceNames.h"
#include "platform/ComError.h"

#include <cmath>
#include <mutex>
#include <unordered_set>

namespace kvLabelPrinter5 {

namespace {

// Identities of live chunks: small positive numbers handed out in turn,
// skipping any still in use, and given back when a chunk ends.
struct IdentityPool {
    std::mutex lock;
    std::unordered_set<int32_t> live;
    int32_t next = 0;

    int32_t Acquire()
    {
        std::lock_guard guard(lock);
        for (;;) {
            next = next == INT32_MAX ? 1 : next + 1;
            if (live.insert(next).second)
                return next;
        }
    }
    void Release(int32_t id)
    {
        std::lock_guard guard(lock);
        live.erase(id);
    }
};

IdentityPool &Identities()
{
    static IdentityPool pool;
    return pool;
}

QString Braced(QString text)
{
    text.replace(QLatin1Char('{'), QLatin1Char('_'));
    text.replace(QLatin1Char('}'), QLatin1Char('_'));
    return QLatin1Char('{') + text + QLatin1Char('}');
}

void RaiseInvalidValue()
{
    RaiseLibraryError(platform::kErrInvalidPropertyValue);
}

} // namespace

std::shared_ptr<RtfStringEx> RtfStringEx::Create()
{
    return std::make_shared<RtfStringEx>();
}

RtfStringEx::RtfStringEx()
    : font_(std::make_shared<QFont>()), pointer_(Identities().Acquire()), alphabet_(CounterAlphabet(0))
{
}

RtfStringEx::~RtfStringEx()
{
    Identities().Release(pointer_);
}

void RtfStringEx::Changed()
{
    if (!eventsSuspended_)
        Change.Raise();
}

void RtfStringEx::SetField(const QString &value)
{
    if (value == field_)
        return;
    field_ = value;
    Changed();
}

QString RtfStringEx::Caption() const
{
    switch (exStringType_) {
    case kvest_PlainText: return plainText_;
    case kvest_Reference: return Braced(GetReferenceName(reference_));
    case kvest_Field: return Braced(field_);
    case kvest_Counter: {
        QString text = GetCounterDisplayName() + QChar(0x00A0) + CounterRangeText(counterType_);
        if (counterStart_ != 0)
            text += QStringLiteral(":S") + NumberToText(counterStart_);
        if (std::llabs(static_cast<long long>(counterStep_)) != 1)
            text += QStringLiteral(":T") + QString::number(counterStep_);
        if (counterRepetitions_ > 1)
            text += QStringLiteral(":R") + QString::number(counterRepetitions_);
        if (counterWrapValue_ != 0)
            text += QStringLiteral(":W") + QString::number(counterWrapValue_);
        return Braced(text);
    }
    }
    return QString();
}

void RtfStringEx::SetPlainText(const QString &value)
{
    if (exStringType_ != kvest_PlainText || value == plainText_)
        return;
    plainText_ = value;
    Changed();
}

void RtfStringEx::SetFont(const std::shared_ptr<QFont> &value)
{
    if (!value || value == font_)
        return;
    font_ = value;
    Changed();
}

void RtfStringEx::SetForeColor(platform::OleColor value)
{
    if (value == foreColor_)
        return;
    foreColor_ = value;
    Changed();
}

void RtfStringEx::SetBackColor(platform::OleColor value)
{
    if (value == backColor_)
        return;
    backColor_ = value;
    Changed();
}

void RtfStringEx::SetReference(int32_t value)
{
    if (value == reference_)
        return;
    if (value < 0 || value >= kReferenceTypeCount)
        RaiseInvalidValue();
    reference_ = static_cast<LabelPrinterReferenceType>(value);
    Changed();
}

void RtfStringEx::SetCounterUpdateAfterPrint(bool value)
{
    if (value == counterUpdateAfterPrint_)
        return;
    counterUpdateAfterPrint_ = value;
    Changed();
}

void RtfStringEx::SetCounterStart(double value)
{
    // NaN never equals itself; store it once and never again.
    if (value == counterStart_ || (std::isnan(value) && std::isnan(counterStart_)))
        return;
    counterStart_ = value;
    Changed();
}

void RtfStringEx::SetCounterStep(int32_t value)
{
    if (value == counterStep_)
        return;
    counterStep_ = value;
    Changed();
}

void RtfStringEx::SetCounterNumDigits(uint8_t value)
{
    if (value == counterNumDigits_)
        return;
    counterNumDigits_ = value;
    Changed();
}

void RtfStringEx::SetCounterKind(int32_t counterType)
{
    counterType_ = static_cast<LabelPrinterCounterType>(counterType);
    alphabet_ = CounterAlphabet(counterType);
}

void RtfStringEx::SetCounterType(int32_t value)
{
    if (value == counterType_)
        return;
    if (value < kvct_Base10Characters || value > kvct_Base16Characters)
        RaiseInvalidValue();
    SetCounterKind(value);
    Changed();
}

void RtfStringEx::SetFormat(const QString &value)
{
    if (value == format_)
        return;
    format_ = value;
    Changed();
}

void RtfStringEx::SetExStringType(int32_t value)
{
    if (value == exStringType_)
        return;
    if (value < kvest_PlainText || value > kvest_Field)
        RaiseInvalidValue();
    exStringType_ = static_cast<LabelPrinterExtendedStringType>(value);
    if (exStringType_ != kvest_PlainText)
        plainText_.clear();
    Changed();
}

void RtfStringEx::SetCounterRepetitions(int32_t value)
{
    if (value <= 0 || value == counterRepetitions_)
        return;
    counterRepetitions_ = value;
    Changed();
}

void RtfStringEx::SetCounterSeedAtGroupStart(bool value)
{
    if (value == counterSeedAtGroupStart_)
        return;
    counterSeedAtGroupStart_ = value;
    Changed();
}

void RtfStringEx::SetCounterWrapValue(int32_t value)
{
    if (value == counterWrapValue_)
        return;
    counterWrapValue_ = value;
    Changed();
}

void RtfStringEx::SetCounterSeedOffset(int32_t value)
{
    if (value == counterSeedOffset_)
        return;
    counterSeedOffset_ = value;
    Changed();
}

QString RtfStringEx::GetCounter(int32_t seed)
{
    const int64_t rendered = static_cast<int64_t>(seed) + counterSeedOffset_;
    if (rendered < INT32_MIN || rendered > INT32_MAX)
        return QString();
    counterLastRenderedSeed_ = static_cast<int32_t>(rendered);
    try {
        int64_t n = rendered - 1;
        if (counterSeedAtGroupStart_) {
            if (const std::shared_ptr<IRtfExOwner> owner = owner_.lock()) {
                if (const std::optional<int64_t> before = owner->LabelsBeforeOwnerGroup())
                    n -= *before;
            }
        }
        if (counterRepetitions_ > 1)
            n /= counterRepetitions_; // truncates toward zero
        if (n < 0)
            return QString();
        const CounterSequence sequence{counterStart_, counterStep_, counterWrapValue_};
        const double value = sequence.ValueAt(n);
        counterLastValue_ = value;
        counterNextValue_ = sequence.ValueAt(n + 1);
        std::optional<QString> text = CounterDigits(value, alphabet_, counterNumDigits_);
        if (!text)
            return QString();
        if (value < 0)
            text = FormatNegativeNumber(*text);
        if (!format_.isEmpty())
            text = FormatExpression(*text, format_);
        return *text;
    } catch (...) {
        return QString();
    }
}

void RtfStringEx::WriteProperties(const PropertyWriter &write) const
{
    write(QStringLiteral("Font"), font_ ? QVariant::fromValue(*font_) : QVariant::fromValue(QFont()), QVariant());
    write(QStringLiteral("Forecolor"), static_cast<qint32>(foreColor_), static_cast<qint32>(0x80000012u));
    write(QStringLiteral("Backcolor"), static_cast<qint32>(backColor_), static_cast<qint32>(0x80000005u));
    write(QStringLiteral("Reference"), static_cast<qint32>(reference_), qint32(0));
    write(QStringLiteral("CounterStart"), counterStart_, 0.0);
    write(QStringLiteral("CounterStep"), counterStep_, qint32(1));
    write(QStringLiteral("Format"), format_, QString());
    write(QStringLiteral("Field"), field_, QString());
    write(QStringLiteral("CounterUpdateAfterPrint"), counterUpdateAfterPrint_, false);
    write(QStringLiteral("CounterNumDigits"), QVariant::fromValue<uchar>(counterNumDigits_),
          QVariant::fromValue<uchar>(1));
    write(QStringLiteral("CounterType"), static_cast<qint32>(counterType_), qint32(0));
    write(QStringLiteral("ExStringType"), static_cast<qint32>(exStringType_), qint32(0));
    write(QStringLiteral("Text"), plainText_, QString());
    for (int i = 0; i < 4; ++i)
        write(QStringLiteral("Tag%1").arg(i + 1), tags_[i], QString());
    write(QStringLiteral("CounterRepetitions"), counterRepetitions_, qint32(1));
    write(QStringLiteral("CounterSeedAtGroupStart"), counterSeedAtGroupStart_, false);
    write(QStringLiteral("CounterWrapValue"), counterWrapValue_, qint32(0));
}

void RtfStringEx::ReadProperties(const PropertyReader &read)
{
    eventsSuspended_ = true;
    struct Resume {
        bool &flag;
        ~Resume() { flag = false; }
    } resume{eventsSuspended_};

    // Each entry on its own: a missing key reads as its default, a value
    // that cannot be applied is skipped.
    auto apply = [&](const char *key, const QVariant &deflt, const std::function<void(const QVariant &)> &set) {
        try {
            const std::optional<QVariant> stored = read(QString::fromLatin1(key));
            set(stored ? *stored : deflt);
        } catch (...) {
        }
    };
    auto toInt32 = [](const QVariant &v) {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok || n < INT32_MIN || n > UINT32_MAX)
            throw platform::ComError(platform::kErrTypeMismatch, QString(),
                                     platform::StandardErrorText(platform::kErrTypeMismatch));
        return static_cast<int32_t>(static_cast<uint32_t>(n));
    };

    apply("Font", QVariant(), [&](const QVariant &v) {
        if (v.canConvert<QFont>() && v.isValid())
            SetFont(std::make_shared<QFont>(v.value<QFont>()));
    });
    apply("Forecolor", static_cast<qint32>(0x80000012u),
          [&](const QVariant &v) { SetForeColor(static_cast<uint32_t>(toInt32(v))); });
    apply("Backcolor", static_cast<qint32>(0x80000005u),
          [&](const QVariant &v) { SetBackColor(static_cast<uint32_t>(toInt32(v))); });
    apply("Reference", qint32(0), [&](const QVariant &v) { SetReference(toInt32(v)); });
    apply("CounterStart", 0.0, [&](const QVariant &v) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok)
            SetCounterStart(d);
    });
    apply("CounterStep", qint32(1), [&](const QVariant &v) { SetCounterStep(toInt32(v)); });
    apply("Format", QString(), [&](const QVariant &v) { SetFormat(v.toString()); });
    apply("Field", QString(), [&](const QVariant &v) { SetField(v.toString()); });
    apply("CounterUpdateAfterPrint", false, [&](const QVariant &v) { SetCounterUpdateAfterPrint(v.toBool()); });
    apply("CounterNumDigits", QVariant::fromValue<uchar>(1), [&](const QVariant &v) {
        const int32_t n = toInt32(v);
        if (n >= 0 && n <= 255)
            SetCounterNumDigits(static_cast<uint8_t>(n));
    });
    apply("CounterType", qint32(0), [&](const QVariant &v) { SetCounterType(toInt32(v)); });
    apply("ExStringType", qint32(0), [&](const QVariant &v) { SetExStringType(toInt32(v)); });
    apply("Text", QString(), [&](const QVariant &v) { SetPlainText(v.toString()); });
    for (int i = 0; i < 4; ++i) {
        const QByteArray key = QStringLiteral("Tag%1").arg(i + 1).toLatin1();
        apply(key.constData(), QString(), [&](const QVariant &v) { tags_[i] = v; });
    }
    apply("CounterRepetitions", qint32(1), [&](const QVariant &v) { SetCounterRepetitions(toInt32(v)); });
    apply("CounterSeedAtGroupStart", false, [&](const QVariant &v) { SetCounterSeedAtGroupStart(v.toBool()); });
    apply("CounterWrapValue", qint32(0), [&](const QVariant &v) { SetCounterWrapValue(toInt32(v)); });
}

} // namespace kvLabelPrinter5
