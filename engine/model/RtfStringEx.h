// One chunk of the content of a text, page box or barcode: plain text, a
// reference (page number, date, file name ...), a counter or a data field.
// The engine keeps the chunk's settings, builds its design-time caption and
// computes counter texts; the host computes field and reference values.
//
// Change is raised after a stored property changed, unless events are
// suspended (while the chunk reads itself from a property store).
#pragma once

#include "engine/model/ModelTypes.h"
#include "engine/model/RtfExOwner.h"
#include "platform/Event.h"
#include "platform/OleColor.h"

#include <QFont>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace kvLabelPrinter5 {

class RtfStringEx {
public:
    static std::shared_ptr<RtfStringEx> Create();
    RtfStringEx();
    ~RtfStringEx();
    RtfStringEx(const RtfStringEx &) = delete;
    RtfStringEx &operator=(const RtfStringEx &) = delete;

    // Setters: an equal value (texts compared exactly) does nothing.
    QString Field() const { return field_; }
    void SetField(const QString &value);
    // The design-time text: plain text as is; a reference, field or counter
    // braced ("{...}", braces inside turned into "_").
    QString Caption() const;
    // Ignored unless the chunk is plain text.
    QString PlainText() const { return plainText_; }
    void SetPlainText(const QString &value);
    // Font of the chunk in the host's editor; a null font or the font already
    // held is ignored.
    std::shared_ptr<QFont> font() const { return font_; }
    void SetFont(const std::shared_ptr<QFont> &value);
    platform::OleColor ForeColor() const { return foreColor_; }
    void SetForeColor(platform::OleColor value);
    platform::OleColor BackColor() const { return backColor_; }
    void SetBackColor(platform::OleColor value);
    // 0..17, else 380.
    LabelPrinterReferenceType Reference() const { return reference_; }
    void SetReference(int32_t value);
    bool CounterUpdateAfterPrint() const { return counterUpdateAfterPrint_; }
    void SetCounterUpdateAfterPrint(bool value);
    double CounterStart() const { return counterStart_; }
    void SetCounterStart(double value);
    int32_t CounterStep() const { return counterStep_; }
    void SetCounterStep(int32_t value);
    uint8_t CounterNumDigits() const { return counterNumDigits_; }
    void SetCounterNumDigits(uint8_t value);
    // 0..5, else 380.
    LabelPrinterCounterType CounterType() const { return counterType_; }
    void SetCounterType(int32_t value);
    QString Key() const { return key_; }
    QString Format() const { return format_; }
    void SetFormat(const QString &value);
    // 0..3, else 380; any kind but plain text empties PlainText.
    LabelPrinterExtendedStringType ExStringType() const { return exStringType_; }
    void SetExStringType(int32_t value);
    // Free values for the host (a QVariant holding a shared object keeps a
    // reference to it); no event.
    QVariant Tag1() const { return tags_[0]; }
    void SetTag1(const QVariant &value) { tags_[0] = value; }
    QVariant Tag2() const { return tags_[1]; }
    void SetTag2(const QVariant &value) { tags_[1] = value; }
    QVariant Tag3() const { return tags_[2]; }
    void SetTag3(const QVariant &value) { tags_[2] = value; }
    QVariant Tag4() const { return tags_[3]; }
    void SetTag4(const QVariant &value) { tags_[3] = value; }
    // Labels that share one counter value; 0 or less is ignored.
    int32_t CounterRepetitions() const { return counterRepetitions_; }
    void SetCounterRepetitions(int32_t value);
    bool CounterSeedAtGroupStart() const { return counterSeedAtGroupStart_; }
    void SetCounterSeedAtGroupStart(bool value);
    int32_t CounterWrapValue() const { return counterWrapValue_; }
    void SetCounterWrapValue(int32_t value);
    // Identity of the chunk: unique among live chunks, constant for its life.
    int32_t Pointer() const { return pointer_; }
    // The counter text for the label with sequence number seed (1 = first
    // label of the job). Never throws; a failure gives an empty text.
    QString GetCounter(int32_t seed);
    double CounterLastValue() const { return counterLastValue_; }
    double CounterNextValue() const { return counterNextValue_; }
    int32_t CounterSeedOffset() const { return counterSeedOffset_; }
    void SetCounterSeedOffset(int32_t value);
    int32_t CounterLastRenderedSeed() const { return counterLastRenderedSeed_; }

    platform::Event<> Change;

    // Engine-internal operations.
    void SetKey(const QString &key) { key_ = key; }
    void SetOwnerPtr(std::weak_ptr<IRtfExOwner> owner) { owner_ = std::move(owner); }
    std::weak_ptr<IRtfExOwner> OwnerPtr() const { return owner_; }

    // Property-store persistence. The writer is called once per entry with
    // the key, the value and the entry's default; an entry whose value equals
    // its default may be left out (the font is always written, as a QFont).
    // The reader returns the stored value of a key, or nothing when the key
    // is missing; reading suspends events, applies each value through its
    // setter, skips entries that fail and keeps the default for a missing
    // key. The key, the seed offset and the counter state are not stored.
    using PropertyWriter = std::function<void(const QString &key, const QVariant &value, const QVariant &deflt)>;
    using PropertyReader = std::function<std::optional<QVariant>(const QString &key)>;
    void WriteProperties(const PropertyWriter &write) const;
    void ReadProperties(const PropertyReader &read);

private:
    void Changed();
    void SetCounterKind(int32_t counterType);

    std::shared_ptr<QFont> font_;
    platform::OleColor foreColor_ = 0x8000000Fu;
    platform::OleColor backColor_ = 0x80000005u;
    LabelPrinterReferenceType reference_ = kvmt_CurrentPage;
    QString key_;
    QString format_;
    QString field_;
    double counterStart_ = 0;
    int32_t counterStep_ = 1;
    bool counterUpdateAfterPrint_ = false;
    LabelPrinterCounterType counterType_ = kvct_Base10Characters;
    uint8_t counterNumDigits_ = 1;
    LabelPrinterExtendedStringType exStringType_ = kvest_PlainText;
    int32_t pointer_ = 0;
    QString plainText_;
    QVariant tags_[4];
    int32_t counterRepetitions_ = 1;
    bool counterSeedAtGroupStart_ = false;
    int32_t counterWrapValue_ = 0;
    int32_t counterLastRenderedSeed_ = 0;
    int32_t counterSeedOffset_ = 0;
    bool eventsSuspended_ = false;
    QString alphabet_;
    std::weak_ptr<IRtfExOwner> owner_;
    double counterLastValue_ = -1;
    double counterNextValue_ = -1;
};

} // namespace kvLabelPrinter5
