// Fuzzes the delimited-text reader: the first byte holds the switches
// (header, quantity field, fields only), the second the length of the
// delimiter whose bytes follow; the rest is the file. Any input either gives
// a record set of the promised shape or is refused with ComError.
#include "app/datasource/DelimitedText.h"
#include "platform/ComError.h"
#include "platform/RecordFilter.h"

#include <QByteArray>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Stops a load after about 100,000 values, so that each input stays
// quick; the reader's own bounds are far higher.
struct BoundedProgress final : Quillmark5::LoadProgress {
    int32_t announced = 0;
    bool wasAnnounced = false;
    int64_t records = 0;
    int64_t limit = 20'000;
    void Announce(int32_t total) override
    {
        if (wasAnnounced)
            std::abort();
        announced = total;
        wasAnnounced = true;
    }
    bool BeforeRecord() override
    {
        if (!wasAnnounced)
            std::abort();
        return ++records <= limit;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint8_t flags = data[0];
    const size_t delimiterLength = std::min<size_t>(data[1] % 8, size - 2);
    const QString delimiter =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(delimiterLength));
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2 + delimiterLength),
                           qsizetype(size - 2 - delimiterLength));

    // The guesses a chosen file gets read its head the same way.
    (void)Quillmark5::GuessFirstRowHoldsNames(bytes, delimiter);
    const QByteArray utf8 = Quillmark5::DelimitedTextUtf8(bytes);
    Quillmark5::DelimitedOptions options;
    options.useHeader = flags & 1;
    options.delimiter = delimiter;
    options.quantityField = (flags & 2) ? QStringLiteral("F1") : QString();
    options.loadFieldsOnly = flags & 4;
    BoundedProgress progress;
    {
        Quillmark5::DelimitedTextParser header(utf8, delimiter);
        std::vector<QByteArrayView> parts;
        const qsizetype fields = std::max<qsizetype>(1, header.Next(parts, 0));
        progress.limit = std::max<int64_t>(1, std::min<int64_t>(20'000, 100'000 / fields));
    }
    try {
        auto rs = Quillmark5::ReadDelimitedText(utf8, options, progress);
        if (!rs)
            return progress.records > progress.limit ? 0 : (std::abort(), 0);
        const auto &fields = rs->Fields();
        if (fields.Count() < 2 || fields.Item(fields.Count() - 1).Name() != platform::PrintMarkFieldName())
            std::abort();
        if (rs->RecordCount() != progress.records)
            std::abort();
        if (options.loadFieldsOnly && rs->RecordCount() != 0)
            std::abort();
        if (rs->RecordCount() > 0 && rs->AbsolutePosition() != 1)
            std::abort();
    } catch (const platform::ComError &) {
    }
    return 0;
}
