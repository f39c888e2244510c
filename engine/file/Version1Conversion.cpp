#include "engine/file/Version1Conversion.h"

#include "engine/file/PropertyBag.h"
#include "engine/file/StoredValues.h"
#include "engine/model/LocaleFormats.h"
#include "engine/model/ModelTypes.h"
#include "engine/model/RtfStringExs.h"
#include "platform/ComError.h"

#include <optional>

namespace kvLabelPrinter5 {

namespace {

bool IsOneLetterToken(QChar c, LegacyScan scan)
{
    const char16_t u = c.unicode();
    if (scan == LegacyScan::Caption)
        return u == u'P' || u == u'p' || u == u'D' || u == u'd' || u == u'T';
    return u == u'p' || u == u'c' || u == u'r' || u == u'n' || u == u'D' || u == u'd' || u == u'T';
}

bool IsTwoLetterToken(const QString &letters)
{
    return letters == QLatin1String("TL") || letters == QLatin1String("FL") || letters == QLatin1String("LL");
}

struct TokenItem {
    int32_t reference;
    QString format;
};

TokenItem TokenReference(const QString &token)
{
    if (token == QLatin1String("p"))
        return {kvmt_CurrentPage, QString()};
    if (token == QLatin1String("P"))
        return {kvmt_TotalPages, QString()};
    if (token == QLatin1String("c"))
        return {kvmt_Column, QString()};
    if (token == QLatin1String("r"))
        return {kvmt_Row, QString()};
    if (token == QLatin1String("n"))
        return {kvmt_LabelNumber, QString()};
    if (token == QLatin1String("D"))
        return {kvmt_CurrentDateTime, LocaleLongDateFormat()};
    if (token == QLatin1String("d"))
        return {kvmt_CurrentDateTime, LocaleShortDateFormat()};
    if (token == QLatin1String("T"))
        return {kvmt_CurrentDateTime, LocaleTimeFormat()};
    if (token == QLatin1String("TL"))
        return {kvmt_TotalLabels, QString()};
    if (token == QLatin1String("FL"))
        return {kvmt_FirstLabelOnPage, QString()};
    return {kvmt_LastLabelOnPage, QString()}; // "LL"
}

// Items made by the conversion: counter settings start 0, step 1, one digit,
// upper-case base 36, no update after print; no key.
void AppendPlain(RtfStringExs &list, const QString &text)
{
    list.Add(kvest_PlainText, text, QString(), kvmt_CurrentPage, 0, 1, 1, kvct_Base36CharactersUpperCase, false,
             QString());
}

void AppendField(RtfStringExs &list, const QString &field, const QString &format)
{
    list.Add(kvest_Field, QString(), field, kvmt_CurrentPage, 0, 1, 1, kvct_Base36CharactersUpperCase, false, format);
}

void AppendChunks(RtfStringExs &list, const std::vector<LegacyChunk> &chunks)
{
    for (const LegacyChunk &chunk : chunks) {
        switch (chunk.kind) {
        case LegacyChunk::Plain: AppendPlain(list, chunk.text); break;
        case LegacyChunk::Field: AppendField(list, chunk.text, QString()); break;
        case LegacyChunk::Token: {
            const TokenItem item = TokenReference(chunk.text);
            list.Add(kvest_Reference, QString(), QString(), item.reference, 0, 1, 1, kvct_Base36CharactersUpperCase,
                     false, item.format);
            break;
        }
        }
    }
}

// A stored value as text; an empty value reads as empty text.
std::optional<QString> ReadText(PropertyBag &bag, const QString &name)
{
    const std::optional<QVariant> value = bag.TryReadProperty(name);
    if (value && !value->isValid())
        return QString();
    return ToText(value);
}

// A first-format number: an optional sign and decimal digits (blanks around
// allowed), within the 32-bit range.
std::optional<int32_t> LegacyNumber(const QString &text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return ToLong(QVariant(d));
}

} // namespace

std::vector<LegacyChunk> ScanLegacyText(const QString &text, LegacyScan scan)
{
    std::vector<LegacyChunk> chunks;
    auto appendPlain = [&](QChar c) {
        if (!chunks.empty() && chunks.back().kind == LegacyChunk::Plain)
            chunks.back().text.append(c);
        else
            chunks.push_back({LegacyChunk::Plain, QString(c)});
    };
    const qsizetype n = text.size();
    qsizetype k = 0;
    while (k < n) {
        const QChar c = text.at(k);
        if (c == QLatin1Char('#')) {
            if (k + 2 < n && text.at(k + 2) == QLatin1Char('#') && IsOneLetterToken(text.at(k + 1), scan)) {
                chunks.push_back({LegacyChunk::Token, text.mid(k + 1, 1)});
                k += 3;
                continue;
            }
            if (k + 3 < n && text.at(k + 3) == QLatin1Char('#') && IsTwoLetterToken(text.mid(k + 1, 2))) {
                chunks.push_back({LegacyChunk::Token, text.mid(k + 1, 2)});
                k += 4;
                continue;
            }
        } else if (c == QLatin1Char('[') && scan == LegacyScan::Text) {
            const qsizetype close = text.indexOf(QLatin1Char(']'), k + 1);
            if (close >= 0) {
                chunks.push_back({LegacyChunk::Field, text.mid(k + 1, close - k - 1)});
                k = close + 1;
                continue;
            }
        }
        appendPlain(c);
        ++k;
    }
    return chunks;
}

void ConvertLegacyCaption(RtfStringExs &list, const QString &caption)
{
    try {
        AppendChunks(list, ScanLegacyText(caption, LegacyScan::Caption));
    } catch (const platform::ComError &) {
    }
}

void ConvertLegacyElementText(RtfStringExs &list, PropertyBag &bag, const QString &prefix, int32_t e)
{
    try {
        const QString n = QString::number(e);
        const std::optional<QString> dataField = ReadText(bag, prefix + QStringLiteral("DataField") + n);
        const std::optional<QString> dataFormat = ReadText(bag, prefix + QStringLiteral("DataFormat") + n);
        const std::optional<QString> dataMode = ReadText(bag, prefix + QStringLiteral("DataMode") + n);
        const std::optional<QString> tag = ReadText(bag, prefix + QStringLiteral("Tag") + n);
        if (!dataField || !dataFormat || !dataMode || !tag)
            return;
        if (*dataMode == QLatin1String("1")) {
            if (!dataField->isEmpty())
                AppendChunks(list, ScanLegacyText(*dataField, LegacyScan::Text));
        } else if (*dataMode == QLatin1String("2")) {
            if (!dataField->isEmpty())
                AppendField(list, *dataField, *dataFormat);
        } else if (*dataMode == QLatin1String("3")) {
            if (tag->isEmpty())
                return;
            const QStringList parts = tag->split(QLatin1Char('|'));
            if (parts.size() < 2)
                return;
            const std::optional<int32_t> start = LegacyNumber(parts.at(0));
            const std::optional<int32_t> second = LegacyNumber(parts.at(1));
            if (!start || !second)
                return;
            // The second number is the counter's step. A step below 1 would
            // give a counter that never advances: such counters count by 1.
            const int32_t step = *second >= 1 ? *second : 1;
            list.Add(kvest_Counter, QString(), QString(), kvmt_CurrentPage, *start, step, 1, kvct_Base10Characters,
                     false, *dataFormat);
        }
    } catch (const platform::ComError &) {
    }
}

void ConvertLegacyDataField(RtfStringExs &list, PropertyBag &bag, const QString &prefix, int32_t e, const QString &code)
{
    try {
        const QString n = QString::number(e);
        const std::optional<QString> dataField = ReadText(bag, prefix + QStringLiteral("DataField") + n);
        const std::optional<QString> dataMode = ReadText(bag, prefix + QStringLiteral("DataMode") + n);
        if (!dataField || !dataMode)
            return;
        list.Clear();
        if (*dataMode == QLatin1String("1"))
            AppendPlain(list, code);
        else if (*dataMode == QLatin1String("2") && !dataField->isEmpty())
            AppendField(list, *dataField, QString());
    } catch (const platform::ComError &) {
    }
}

} // namespace kvLabelPrinter5
