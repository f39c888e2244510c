#include "app/datasource/DelimitedText.h"

#include "platform/Cp1252.h"
#include "platform/RecordFilter.h"

#include <QLocale>
#include <QSet>
#include <QStringDecoder>

namespace Quillmark5 {

namespace {

constexpr char16_t kQuote = u'"';

bool IsLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r';
}

QString TrimBlanks(QStringView part)
{
    qsizetype start = 0;
    qsizetype end = part.size();
    while (start < end && part[start] == u' ')
        ++start;
    while (end > start && part[end - 1] == u' ')
        --end;
    return part.sliced(start, end - start).toString();
}

QString DecodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QStringList DelimitedFieldNames(const std::vector<QStringView> &parts, bool useHeader)
{
    QSet<QString> taken{platform::PrintMarkFieldName()};
    QStringList names;
    names.reserve(qsizetype(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
        QString name = useHeader ? TrimBlanks(parts[i]) : QString();
        if (name.isEmpty())
            name = QStringLiteral("F%1").arg(i + 1);
        while (taken.contains(name))
            name += u'_';
        taken.insert(name);
        names.append(name);
    }
    return names;
}

} // namespace

QString DecodeDelimitedText(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        return DecodeWith(QStringConverter::Utf8, view.sliced(3));
    if (view.startsWith("\xFF\xFE"))
        return DecodeWith(QStringConverter::Utf16LE, view.sliced(2));
    if (view.startsWith("\xFE\xFF"))
        return DecodeWith(QStringConverter::Utf16BE, view.sliced(2));
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    text = QString();
    return platform::FromCp1252(bytes);
}

DelimitedTextParser::DelimitedTextParser(QStringView text, const QString &delimiter)
    : text_(text), delimiter_(delimiter)
{
    // Whether a quoted field is ever closed depends only on the runs of
    // quotes after it: the last run of odd length decides (see QuoteCloses).
    for (qsizetype i = 0; i < text_.size();) {
        if (text_[i] != kQuote) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text_.size() && text_[i] == kQuote)
            ++i;
        if ((i - start) % 2 == 1)
            lastOddQuoteRun_ = start;
    }
}

void DelimitedTextParser::Seek(qsizetype position)
{
    pos_ = std::clamp<qsizetype>(position, 0, text_.size());
    finished_ = false;
    lastEmpty_ = false;
    lineEnd_ = -1;
}

// Inside a quoted field, quotes pair off as "" from the opening quote on; the
// field closes at the end of the first run that leaves one quote unpaired.
bool DelimitedTextParser::QuoteCloses(qsizetype open) const
{
    qsizetype runEnd = open;
    while (runEnd < text_.size() && text_[runEnd] == kQuote)
        ++runEnd;
    if ((runEnd - open - 1) % 2 == 1)
        return true;
    return lastOddQuoteRun_ >= runEnd;
}

qsizetype DelimitedTextParser::LineEndFrom(qsizetype from)
{
    if (from <= lineEnd_)
        return lineEnd_;
    qsizetype i = from;
    const char16_t *data = text_.utf16();
    const qsizetype size = text_.size();
    while (i < size && !IsLineBreak(data[i]))
        ++i;
    lineEnd_ = i;
    return i;
}

QStringView DelimitedTextParser::ReadLiteral()
{
    const qsizetype lineEnd = LineEndFrom(pos_);
    qsizetype end = lineEnd;
    if (!delimiter_.isEmpty() && lineEnd > pos_) {
        const qsizetype found = text_.sliced(pos_, lineEnd - pos_).indexOf(delimiter_);
        if (found >= 0)
            end = pos_ + found;
    }
    const QStringView value = text_.sliced(pos_, end - pos_);
    pos_ = end;
    return value;
}

QStringView DelimitedTextParser::ReadQuoted(QString &scratch)
{
    qsizetype from = pos_ + 1;
    bool escaped = false;
    scratch.truncate(0);
    qsizetype close = -1;
    for (;;) {
        const qsizetype quote = text_.indexOf(QChar(kQuote), from);
        if (quote + 1 < text_.size() && text_[quote + 1] == kQuote) {
            scratch.append(text_.sliced(from, quote + 1 - from));
            from = quote + 2;
            escaped = true;
            continue;
        }
        close = quote;
        break;
    }
    QStringView value;
    if (escaped) {
        scratch.append(text_.sliced(from, close - from));
        value = scratch;
    } else {
        value = text_.sliced(pos_ + 1, close - pos_ - 1);
    }
    pos_ = close + 1;
    const QStringView tail = ReadLiteral();
    if (tail.isEmpty())
        return value;
    if (!escaped)
        scratch = value.toString();
    scratch.append(tail);
    return scratch;
}

qsizetype DelimitedTextParser::Next(std::vector<QStringView> &parts, qsizetype maxParts)
{
    parts.clear();
    if (finished_)
        return 0;
    const qsizetype size = text_.size();
    lastEmpty_ = pos_ >= size || IsLineBreak(text_[pos_].unicode());
    if (maxParts > 0 && scratch_.size() < size_t(maxParts))
        scratch_.resize(size_t(maxParts));
    qsizetype count = 0;
    for (;;) {
        QStringView value;
        const bool keep = count < maxParts;
        if (pos_ < size && text_[pos_] == kQuote && QuoteCloses(pos_))
            value = ReadQuoted(keep ? scratch_[size_t(count)] : overflowScratch_);
        else
            value = ReadLiteral();
        if (keep)
            parts.push_back(value);
        ++count;
        if (pos_ >= size) {
            finished_ = true;
            break;
        }
        const char16_t c = text_[pos_].unicode();
        if (IsLineBreak(c)) {
            pos_ += (c == u'\r' && pos_ + 1 < size && text_[pos_ + 1] == u'\n') ? 2 : 1;
            break;
        }
        pos_ += delimiter_.size();
    }
    return count;
}

std::shared_ptr<platform::RecordSet> ReadDelimitedText(QStringView text, const DelimitedOptions &options,
                                                       LoadProgress &progress)
{
    const QLocale c = QLocale::c();
    DelimitedTextParser parser(text, options.delimiter);
    std::vector<QStringView> parts;
    const qsizetype firstCount = parser.Next(parts, kMaxTextFields);
    if (firstCount > kMaxTextFields)
        RefuseLoad(QStringLiteral("The first line has %1 fields; at most %2 fields can be loaded.")
                       .arg(c.toString(qlonglong(firstCount)), c.toString(kMaxTextFields)));
    const QStringList names = DelimitedFieldNames(parts, options.useHeader);
    const qsizetype fieldCount = names.size();

    auto rs = platform::RecordSet::Create();
    if (options.loadFieldsOnly) {
        for (const QString &name : names)
            rs->Fields().Append(name, platform::adVarWChar, kTextFieldSize);
        AppendPrintMarkField(*rs);
        rs->Open();
        return rs;
    }

    if (!options.useHeader)
        parser.Seek(0);
    const qsizetype dataStart = parser.Position();
    const bool firstWasLast = parser.AtEnd();
    const qsizetype quantityIndex = options.quantityField.isEmpty() ? -1 : names.indexOf(options.quantityField);

    // First pass: the announced total, the copies, and the fields whose
    // values outgrow the text size.
    int64_t lines = 0;
    int64_t records = 0;
    std::vector<bool> outgrown(size_t(fieldCount), false);
    QuantityTally tally;
    if (!(options.useHeader && firstWasLast)) {
        while (!parser.AtEnd()) {
            parser.Next(parts, fieldCount);
            ++lines;
            if (parser.AtEnd() && parser.LastWasEmptyLine())
                break;
            int64_t copies = 1;
            if (quantityIndex >= 0) {
                const bool has = quantityIndex < qsizetype(parts.size());
                if (has)
                    tally.Add(parts[size_t(quantityIndex)]);
                copies = has ? QuantityCopies(parts[size_t(quantityIndex)]) : 0;
            }
            if (copies == 0)
                continue;
            records += copies;
            if (records * fieldCount > kMaxTextCells)
                RefuseLoad(QStringLiteral("The text holds more than %1 values; at most %1 values can be loaded.")
                               .arg(c.toString(qlonglong(kMaxTextCells))));
            for (size_t i = 0; i < parts.size(); ++i)
                if (parts[i].size() > kTextFieldSize)
                    outgrown[i] = true;
        }
    }
    if (quantityIndex >= 0)
        tally.Check();

    for (qsizetype i = 0; i < fieldCount; ++i) {
        if (outgrown[size_t(i)])
            rs->Fields().Append(names[i], platform::adLongVarWChar, 536'870'910, 234);
        else
            rs->Fields().Append(names[i], platform::adVarWChar, kTextFieldSize);
    }
    AppendPrintMarkField(*rs);
    rs->Open();

    const double announced = quantityIndex >= 0 ? tally.Announced() : double(lines);
    progress.Announce(int32_t(std::clamp(announced, double(INT32_MIN), double(INT32_MAX))));
    if (records == 0)
        return rs;

    const QString empty = QStringLiteral("");
    QVariantList values;
    for (qsizetype i = 0; i <= fieldCount; ++i)
        values.append(QVariant());
    parser.Seek(dataStart);
    while (!parser.AtEnd()) {
        parser.Next(parts, fieldCount);
        if (parser.AtEnd() && parser.LastWasEmptyLine())
            break;
        int64_t copies = 1;
        if (quantityIndex >= 0)
            copies = quantityIndex < qsizetype(parts.size()) ? QuantityCopies(parts[size_t(quantityIndex)]) : 0;
        if (copies == 0)
            continue;
        for (qsizetype i = 0; i < fieldCount; ++i)
            values[i] = size_t(i) < parts.size() ? parts[size_t(i)].toString() : empty;
        values[fieldCount] = true;
        for (int64_t copy = 0; copy < copies; ++copy) {
            if (!progress.BeforeRecord())
                return nullptr;
            rs->AddNew(values);
        }
    }
    rs->MoveFirst();
    return rs;
}

} // namespace Quillmark5
