// Columns of the record set and the conversion of caller values into them.
#include "platform/RecordSetData.h"
#include "platform/DateSerial.h"

#include "platform/VbMath.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QVarLengthArray>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <sys/mman.h>

namespace platform {

void RaiseRecordSetError(int32_t number, const QString &description)
{
    throw ComError(number, QStringLiteral("RecordSet"), description);
}

namespace rs {

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
size_t MappedLength(size_t bytes)
{
    return (bytes + kHugePage - 1) & ~(kHugePage - 1);
}
} // namespace

void *AllocateBig(size_t bytes)
{
    const size_t len = MappedLength(bytes);
    void *p = mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    madvise(p, len, MADV_HUGEPAGE);
#endif
    return p;
}

void FreeBig(void *p, size_t bytes)
{
    munmap(p, MappedLength(bytes));
}

void Prefault(void *p, size_t bytes)
{
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
    // Older kernels refuse the advice; the pages then come on first touch.
    if (p && bytes >= kBigBuffer)
        madvise(p, MappedLength(bytes), MADV_POPULATE_WRITE);
}

bool KindOfType(int32_t type, Kind &kind)
{
    switch (type) {
    case adSmallInt:
    case adInteger:
    case adTinyInt:
    case adUnsignedTinyInt:
    case adUnsignedSmallInt: kind = Kind::Int32; return true;
    case adUnsignedInt:
    case adBigInt:
    case adUnsignedBigInt:
    case adCurrency: kind = Kind::Int64; return true;
    case adSingle:
    case adDouble:
    case adDecimal:
    case adNumeric:
    case adVarNumeric: kind = Kind::Double; return true;
    case adBoolean: kind = Kind::Bool; return true;
    case adDate:
    case adDBDate:
    case adDBTime:
    case adDBTimeStamp:
    case adFileTime:
    case adDBFileTime: kind = Kind::Date; return true;
    case adBSTR:
    case adChar:
    case adWChar:
    case adVarChar:
    case adLongVarChar:
    case adVarWChar:
    case adLongVarWChar:
    case adGUID: kind = Kind::Text; return true;
    case adBinary:
    case adVarBinary:
    case adLongVarBinary: kind = Kind::Binary; return true;
    case adVariant:
    case adIDispatch:
    case adError:
    case adIUnknown:
    case adUserDefined:
    case adChapter:
    case adPropVariant:
    case adArray: kind = Kind::Variant; return true;
    default: return false;
    }
}

int32_t NaturalSize(int32_t type)
{
    switch (type) {
    case adTinyInt:
    case adUnsignedTinyInt: return 1;
    case adSmallInt:
    case adUnsignedSmallInt:
    case adBoolean: return 2;
    case adInteger:
    case adUnsignedInt:
    case adSingle: return 4;
    case adBigInt:
    case adUnsignedBigInt:
    case adDouble:
    case adCurrency:
    case adDate:
    case adFileTime: return 8;
    case adDBDate: return 6;
    case adDBTime: return 6;
    case adDBTimeStamp:
    case adDBFileTime: return 16;
    case adGUID:
    case adVariant: return 16;
    case adDecimal:
    case adNumeric:
    case adVarNumeric: return 19;
    default: return 0;
    }
}

void IntRange(int32_t type, int64_t &lo, int64_t &hi)
{
    switch (type) {
    case adTinyInt:
        lo = -128;
        hi = 127;
        return;
    case adUnsignedTinyInt:
        lo = 0;
        hi = 255;
        return;
    case adSmallInt:
        lo = -32768;
        hi = 32767;
        return;
    case adUnsignedSmallInt:
        lo = 0;
        hi = 65535;
        return;
    case adInteger:
        lo = std::numeric_limits<int32_t>::min();
        hi = std::numeric_limits<int32_t>::max();
        return;
    case adUnsignedInt:
        lo = 0;
        hi = 4294967295LL;
        return;
    case adUnsignedBigInt:
        lo = 0;
        hi = std::numeric_limits<int64_t>::max();
        return;
    default:
        lo = std::numeric_limits<int64_t>::min();
        hi = std::numeric_limits<int64_t>::max();
        return;
    }
}

int64_t MinDateKey()
{
    return QDate(100, 1, 1).toJulianDay() * kMsPerDay;
}
int64_t MaxDateKey()
{
    return QDate(9999, 12, 31).toJulianDay() * kMsPerDay + kMsPerDay - 1;
}

int64_t DateKeyFrom(const QDate &date, const QTime &time)
{
    return date.toJulianDay() * kMsPerDay + (time.isValid() ? time.msecsSinceStartOfDay() : 0);
}

static int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b) != 0 && ((a < 0) != (b < 0)))
        --q;
    return q;
}

QDate DateOfKey(int64_t key)
{
    return QDate::fromJulianDay(FloorDiv(key, kMsPerDay));
}
QTime TimeOfKey(int64_t key)
{
    return QTime::fromMSecsSinceStartOfDay(int(key - FloorDiv(key, kMsPerDay) * kMsPerDay));
}

bool DateKeyFromSerial(double serial, int64_t &key)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 3.0e6)
        return false;
    double whole = std::trunc(serial);
    int64_t days = int64_t(whole);
    int64_t ms = std::llround(std::fabs(serial - whole) * double(kMsPerDay));
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        ++days;
    }
    key = (kSerialZeroJulianDay + days) * kMsPerDay + ms;
    return key >= MinDateKey() && key <= MaxDateKey();
}

namespace {

// A small cursor over a date text.
struct Cursor {
    QStringView s;
    qsizetype i = 0;
    bool end() const { return i >= s.size(); }
    QChar peek() const { return end() ? QChar() : s[i]; }
    void skipSpaces()
    {
        while (!end() && s[i].isSpace())
            ++i;
    }
    bool number(int minDigits, int maxDigits, int &out)
    {
        int n = 0, v = 0;
        while (!end() && n < maxDigits && s[i] >= u'0' && s[i] <= u'9') {
            v = v * 10 + (s[i].unicode() - u'0');
            ++i;
            ++n;
        }
        out = v;
        return n >= minDigits;
    }
    bool accept(QChar c)
    {
        if (peek() == c) {
            ++i;
            return true;
        }
        return false;
    }
};

int FullYear(int year, int digits)
{
    if (digits > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

bool ParseTime(Cursor &c, QTime &time)
{
    int h = 0, m = 0, sec = 0, ms = 0;
    if (!c.number(1, 2, h) || !c.accept(u':') || !c.number(2, 2, m))
        return false;
    if (c.accept(u':')) {
        if (!c.number(2, 2, sec))
            return false;
        if (c.accept(u'.')) {
            qsizetype start = c.i;
            if (!c.number(1, 3, ms))
                return false;
            for (qsizetype k = c.i - start; k < 3; ++k)
                ms *= 10;
        }
    }
    c.skipSpaces();
    if (!c.end()) {
        QChar a = c.peek().toUpper();
        if (a == u'A' || a == u'P') {
            ++c.i;
            if (c.peek().toUpper() != u'M')
                return false;
            ++c.i;
            if (h < 1 || h > 12)
                return false;
            if (a == u'A' && h == 12)
                h = 0;
            else if (a == u'P' && h != 12)
                h += 12;
        }
    }
    time = QTime(h, m, sec, ms);
    return time.isValid();
}

} // namespace

bool ParseDateText(QStringView text, int64_t &key)
{
    Cursor c{text};
    c.skipSpaces();
    qsizetype start = c.i;
    int a = 0, b = 0, y = 0;
    QDate date;
    bool haveDate = false;
    if (c.number(1, 4, a)) {
        qsizetype firstDigits = c.i - start;
        QChar sep = c.peek();
        if (firstDigits == 4 && sep == u'-') {
            ++c.i;
            int m = 0, d = 0;
            if (!c.number(1, 2, m) || !c.accept(u'-') || !c.number(1, 2, d))
                return false;
            date = QDate(a, m, d);
            haveDate = true;
        } else if (firstDigits <= 2 && (sep == u'/' || sep == u'.')) {
            ++c.i;
            if (!c.number(1, 2, b) || !c.accept(sep))
                return false;
            qsizetype ys = c.i;
            if (!c.number(2, 4, y) || c.i - ys == 3)
                return false;
            y = FullYear(y, int(c.i - ys));
            date = sep == u'/' ? QDate(y, a, b) : QDate(y, b, a);
            haveDate = true;
        } else {
            c.i = start; // maybe a time alone
        }
    }
    if (haveDate && !date.isValid())
        return false;
    QTime time(0, 0);
    if (haveDate) {
        if (c.accept(u'T')) {
            if (!ParseTime(c, time))
                return false;
        } else {
            qsizetype before = c.i;
            c.skipSpaces();
            if (!c.end()) {
                if (c.i == before || !ParseTime(c, time))
                    return false;
            }
        }
    } else {
        if (!ParseTime(c, time))
            return false;
        date = QDate::fromJulianDay(kSerialZeroJulianDay);
    }
    c.skipSpaces();
    if (!c.end())
        return false;
    key = DateKeyFrom(date, time);
    return key >= MinDateKey() && key <= MaxDateKey();
}

bool ParseNumberText(QStringView text, double &value)
{
    QStringView t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    value = t.toDouble(&ok);
    if (!ok)
        value = QLocale::system().toDouble(t, &ok);
    return ok && std::isfinite(value);
}

int CompareFolded(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = pa[i], y = pb[i];
        if (x != y) {
            x = FoldUnit(x);
            y = FoldUnit(y);
            if (x != y)
                return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool IsAscii(QStringView s)
{
    const char16_t *p = s.utf16();
    char16_t any = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        any |= p[i];
    return any < 128;
}

static const QCollator &TextCollator()
{
    thread_local QCollator collator = [] {
        QLocale locale = QLocale::system();
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator c(locale);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

int CompareText(QStringView a, QStringView b)
{
    if (IsAscii(a) && IsAscii(b))
        return CompareFolded(a, b);
    const int c = TextCollator().compare(a, b);
    if (c != 0)
        return c < 0 ? -1 : 1;
    return CompareFolded(a, b);
}

namespace {

[[noreturn]] void Conversion(const QString &what)
{
    RaiseRecordSetError(kRsErrDataConversion,
                        QStringLiteral("Application uses a value of the wrong type for the current operation. ") +
                            what);
}

bool IsIntegerType(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong: return true;
    default: return false;
    }
}

bool IsDateType(const QVariant &v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QTime;
}

// The number a value stands for; integers exactly when `exact` is set.
double NumberOf(const QVariant &v, int64_t &exact, bool &isExact)
{
    isExact = false;
    if (v.typeId() == QMetaType::Bool) {
        isExact = true;
        exact = v.toBool() ? -1 : 0;
        return double(exact);
    }
    if (IsIntegerType(v)) {
        if (v.typeId() == QMetaType::ULongLong || v.typeId() == QMetaType::ULong) {
            qulonglong u = v.toULongLong();
            if (u > qulonglong(std::numeric_limits<int64_t>::max()))
                Conversion(QStringLiteral("The number is out of range."));
        }
        isExact = true;
        exact = v.toLongLong();
        return double(exact);
    }
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        double d = v.toDouble();
        if (!std::isfinite(d))
            Conversion(QStringLiteral("The number is not finite."));
        return d;
    }
    if (v.typeId() == QMetaType::QString) {
        double d = 0;
        if (!ParseNumberText(v.toString(), d))
            Conversion(QStringLiteral("\"%1\" is not a number.").arg(v.toString().left(64)));
        return d;
    }
    if (IsDateType(v))
        Conversion(QStringLiteral("A date is not a number."));
    bool ok = false;
    double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        Conversion(QStringLiteral("The value is not a number."));
    return d;
}

int64_t DateKeyOf(int32_t type, const QVariant &v)
{
    int64_t key = 0;
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            Conversion(QStringLiteral("The date is not valid."));
        key = DateKeyFrom(dt.date(), dt.time());
        break;
    }
    case QMetaType::QDate:
        if (!v.toDate().isValid())
            Conversion(QStringLiteral("The date is not valid."));
        key = DateKeyFrom(v.toDate(), QTime(0, 0));
        break;
    case QMetaType::QTime:
        if (!v.toTime().isValid())
            Conversion(QStringLiteral("The time is not valid."));
        key = DateKeyFrom(QDate::fromJulianDay(kSerialZeroJulianDay), v.toTime());
        break;
    case QMetaType::QString:
        if (!ParseDateText(v.toString(), key))
            Conversion(QStringLiteral("\"%1\" is not a date.").arg(v.toString().left(64)));
        break;
    case QMetaType::Bool: Conversion(QStringLiteral("A Boolean is not a date."));
    default: {
        int64_t exact = 0;
        bool isExact = false;
        double serial = NumberOf(v, exact, isExact);
        if (!DateKeyFromSerial(serial, key))
            Conversion(QStringLiteral("The date is out of range."));
        break;
    }
    }
    if (key < MinDateKey() || key > MaxDateKey())
        Conversion(QStringLiteral("The date is out of range."));
    if (type == adDBDate)
        key = FloorDiv(key, kMsPerDay) * kMsPerDay;
    else if (type == adDBTime)
        key = kSerialZeroJulianDay * kMsPerDay + (key - FloorDiv(key, kMsPerDay) * kMsPerDay);
    return key;
}

QString TextOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray: return QString::fromUtf8(v.toByteArray());
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    default: break;
    }
    if (v.canConvert<QString>())
        return v.toString();
    Conversion(QStringLiteral("The value cannot be shown as text."));
}

} // namespace

QVariant NormaliseValue(int32_t type, Kind kind, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (kind) {
    case Kind::Int32:
    case Kind::Int64: {
        int64_t exact = 0;
        bool isExact = false;
        double d = NumberOf(value, exact, isExact);
        if (type == adCurrency) {
            if (isExact) {
                if (exact > std::numeric_limits<int64_t>::max() / kCurrencyScale ||
                    exact < std::numeric_limits<int64_t>::min() / kCurrencyScale)
                    Conversion(QStringLiteral("The amount is out of range."));
                return QVariant(qlonglong(exact * kCurrencyScale));
            }
            double scaled = RoundHalfEven(d * double(kCurrencyScale));
            if (!(scaled > -9.2e18 && scaled < 9.2e18))
                Conversion(QStringLiteral("The amount is out of range."));
            return QVariant(qlonglong(scaled));
        }
        if (!isExact) {
            double r = RoundHalfEven(d);
            if (!(r >= -9.2e18 && r <= 9.2e18))
                Conversion(QStringLiteral("The number is out of range."));
            exact = int64_t(r);
        }
        int64_t lo = 0, hi = 0;
        IntRange(type, lo, hi);
        if (exact < lo || exact > hi)
            Conversion(QStringLiteral("%1 is out of the field's range.").arg(exact));
        if (kind == Kind::Int32)
            return QVariant(int(exact));
        return QVariant(qlonglong(exact));
    }
    case Kind::Double: {
        int64_t exact = 0;
        bool isExact = false;
        double d = NumberOf(value, exact, isExact);
        if (type == adSingle) {
            if (std::fabs(d) > double(std::numeric_limits<float>::max()))
                Conversion(QStringLiteral("The number is out of range."));
            d = double(float(d));
        }
        return QVariant(d);
    }
    case Kind::Bool: {
        if (value.typeId() == QMetaType::Bool)
            return QVariant(value.toBool());
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t.compare(u"yes", Qt::CaseInsensitive) == 0)
                return QVariant(true);
            if (t.compare(u"false", Qt::CaseInsensitive) == 0 || t.compare(u"no", Qt::CaseInsensitive) == 0)
                return QVariant(false);
        }
        if (IsDateType(value))
            Conversion(QStringLiteral("A date is not a Boolean."));
        int64_t exact = 0;
        bool isExact = false;
        double d = NumberOf(value, exact, isExact);
        return QVariant(d != 0);
    }
    case Kind::Date: return QVariant(qlonglong(DateKeyOf(type, value)));
    case Kind::Text: return QVariant(TextOf(value));
    case Kind::Binary:
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        if (value.typeId() == QMetaType::QString)
            return QVariant(value.toString().toUtf8());
        Conversion(QStringLiteral("The value is not a run of bytes."));
    case Kind::Variant:
        // Kept in the forms the saved record set can hold exactly.
        if (IsIntegerType(value)) {
            if ((value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong) &&
                value.toULongLong() > qulonglong(std::numeric_limits<int64_t>::max()))
                return QVariant(value.toDouble());
            return QVariant(value.toLongLong());
        }
        if (value.typeId() == QMetaType::Float)
            return QVariant(value.toDouble());
        if (value.typeId() == QMetaType::QDate)
            return QVariant(WallClockDateTime(value.toDate(), QTime(0, 0)));
        return value;
    }
    return QVariant();
}

// --- Column -----------------------------------------------------------------

bool FitsLatin1(const char16_t *units, size_t length)
{
    char16_t any = 0;
    for (size_t i = 0; i < length; ++i)
        any |= units[i];
    return any < 0x100;
}

namespace {

bool IsHighSurrogate(char16_t u)
{
    return u >= 0xD800 && u < 0xDC00;
}
bool IsLowSurrogate(char16_t u)
{
    return u >= 0xDC00 && u < 0xE000;
}

} // namespace

size_t Utf8LengthOf(const char16_t *units, size_t length)
{
    size_t bytes = 0;
    for (size_t i = 0; i < length; ++i) {
        const char16_t u = units[i];
        if (u < 0x80) {
            bytes += 1;
        } else if (u < 0x800) {
            bytes += 2;
        } else if (IsHighSurrogate(u) && i + 1 < length && IsLowSurrogate(units[i + 1])) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

void EncodeHeld(const char16_t *units, size_t length, size_t utf8Bytes, uint8_t *out)
{
    if (utf8Bytes >= 2 * length) {
        out[0] = kHeldUtf16;
        std::memcpy(out + 1, units, length * 2);
        return;
    }
    out[0] = kHeldUtf8;
    uint8_t *p = out + 1;
    for (size_t i = 0; i < length; ++i) {
        uint32_t c = units[i];
        if (c < 0x80) {
            *p++ = uint8_t(c);
        } else if (c < 0x800) {
            *p++ = uint8_t(0xC0 | (c >> 6));
            *p++ = uint8_t(0x80 | (c & 0x3F));
        } else if (IsHighSurrogate(char16_t(c)) && i + 1 < length && IsLowSurrogate(units[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
            *p++ = uint8_t(0xF0 | (c >> 18));
            *p++ = uint8_t(0x80 | ((c >> 12) & 0x3F));
            *p++ = uint8_t(0x80 | ((c >> 6) & 0x3F));
            *p++ = uint8_t(0x80 | (c & 0x3F));
        } else {
            // Lone halves of a pair take this form too and come back as such.
            *p++ = uint8_t(0xE0 | (c >> 12));
            *p++ = uint8_t(0x80 | ((c >> 6) & 0x3F));
            *p++ = uint8_t(0x80 | (c & 0x3F));
        }
    }
}

namespace {

// Decodes a coded form into `out`, which has room for as many units as the
// form has bytes after its tag (never fewer than its text has units), and
// gives the units written.
size_t DecodeHeldInto(const uint8_t *held, size_t length, char16_t *out)
{
    const size_t n = length - 1;
    const uint8_t *p = held + 1;
    if (held[0] == kHeldUtf16) {
        std::memcpy(out, p, n);
        return n / 2;
    }
    char16_t *const start = out;
    const uint8_t *end = p + n;
    while (p < end) {
        const uint32_t b = *p;
        if (b < 0x80) {
            *out++ = char16_t(b);
            p += 1;
        } else if (b < 0xE0) {
            *out++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (b < 0xF0) {
            *out++ = char16_t(((b & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        } else {
            const uint32_t c =
                (((b & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F)) - 0x10000;
            *out++ = char16_t(0xD800 + (c >> 10));
            *out++ = char16_t(0xDC00 + (c & 0x3FF));
            p += 4;
        }
    }
    return size_t(out - start);
}

} // namespace

QStringView DecodeHeld(const uint8_t *held, size_t length, std::u16string &scratch)
{
    if (scratch.size() < length - 1)
        scratch.resize(length - 1);
    return QStringView(scratch.data(), qsizetype(DecodeHeldInto(held, length, scratch.data())));
}

QString HeldToString(const uint8_t *held, size_t length)
{
    QString text(qsizetype(length - 1), Qt::Uninitialized);
    text.resize(qsizetype(DecodeHeldInto(held, length, reinterpret_cast<char16_t *>(text.data()))));
    return text;
}

size_t HeldUnits(const uint8_t *held, size_t length)
{
    if (held[0] == kHeldUtf16)
        return (length - 1) / 2;
    size_t units = 0;
    for (size_t i = 1; i < length; ++i)
        units += ((held[i] & 0xC0) != 0x80) + (held[i] >= 0xF0);
    return units;
}

void Column::Reserve(size_t n)
{
    nulls.reserve(n);
    switch (kind) {
    case Kind::Int32: i32.reserve(n); break;
    case Kind::Int64:
    case Kind::Date: i64.reserve(n); break;
    case Kind::Double: f64.reserve(n); break;
    case Kind::Bool: bits.reserve(n); break;
    case Kind::Text:
    case Kind::Binary:
        ends.reserve(n);
        if (coded.size() != 0)
            coded.reserve(n);
        break;
    case Kind::Variant: vars.reserve(n); break;
    }
}

size_t Column::MemoryUsage() const
{
    return nulls.capacityBytes() + i32.capacity() * 4 + i64.capacity() * 8 + f64.capacity() * 8 + bits.capacityBytes() +
           ends.capacityBytes() + moved.bucket_count() * sizeof(void *) + moved.size() * 32 + bytes.capacity() +
           coded.capacityBytes() + vars.capacity() * sizeof(QVariant);
}

namespace {

constexpr size_t kMaxBytes = std::numeric_limits<uint32_t>::max();

// Room for n more bytes at the end of the buffer of values; a buffer never
// holds more bytes than a 4-byte end can tell.
void Grow(const Column &c, BigVector<uint8_t> &v, size_t n)
{
    if (v.size() + n > kMaxBytes)
        Conversion(c.kind == Kind::Text ? QStringLiteral("The text column is full.")
                                        : QStringLiteral("The bytes column is full."));
    if (v.size() + n > v.capacity())
        v.reserve(std::max(v.size() + n, v.capacity() + v.capacity() / 2));
}

// The held form of a text: its Latin-1 bytes, or its coded form.
struct HeldText {
    QVarLengthArray<uint8_t, 256> bytes;
    bool coded = false;

    HeldText(const char16_t *units, size_t length)
    {
        if (FitsLatin1(units, length)) {
            bytes.resize(qsizetype(length));
            for (size_t i = 0; i < length; ++i)
                bytes[qsizetype(i)] = uint8_t(units[i]);
            return;
        }
        coded = true;
        const size_t utf8 = Utf8LengthOf(units, length);
        bytes.resize(qsizetype(HeldCodedBytes(utf8, length)));
        EncodeHeld(units, length, utf8, bytes.data());
    }
};

} // namespace

void Column::MarkCoded(size_t row, bool isCodedText)
{
    if (coded.size() == 0) {
        if (!isCodedText)
            return;
        // As much room as the column has for records (what Reserve sized).
        coded.reserve(std::max(row + 1, nulls.capacityBytes() * 8));
        coded.resize(ends.size());
    }
    if (row < coded.size())
        coded.set(row, isCodedText);
    else
        coded.push_back(isCodedText);
}

void Column::EndAppend(size_t length, bool isCodedText)
{
    const size_t row = ends.size();
    const size_t at = bytes.size() - length;
    const uint32_t last = ends.empty() ? 0 : ends.back();
    if (at == last) {
        ends.push_back(uint32_t(at + length));
    } else {
        // Rewritten values lie between: this one is found through `moved`.
        ends.push_back(last);
        if (length > 0)
            moved[uint32_t(row)] = Span{uint32_t(at), uint32_t(length)};
    }
    MarkCoded(row, isCodedText);
    if (moved.size() > 4096 && moved.size() > ends.size() / 8)
        Compact();
}

void Column::AppendNarrow(const uint8_t *units, size_t length)
{
    Grow(*this, bytes, length);
    bytes.insert(bytes.end(), units, units + length);
    EndAppend(length);
}

void Column::AppendWide(const char16_t *units, size_t length)
{
    if (FitsLatin1(units, length)) {
        Grow(*this, bytes, length);
        const size_t at = bytes.size();
        bytes.resize(at + length);
        uint8_t *to = bytes.data() + at;
        for (size_t i = 0; i < length; ++i)
            to[i] = uint8_t(units[i]);
        return EndAppend(length);
    }
    const size_t utf8 = Utf8LengthOf(units, length);
    const size_t held = HeldCodedBytes(utf8, length);
    Grow(*this, bytes, held);
    const size_t at = bytes.size();
    bytes.resize(at + held);
    EncodeHeld(units, length, utf8, bytes.data() + at);
    EndAppend(held, true);
}

void Column::PopSpan()
{
    const size_t row = ends.size() - 1;
    const Span s = SpanOf(row);
    moved.erase(uint32_t(row));
    ends.pop_back();
    if (coded.size() != 0)
        coded.resize(row);
    // The last row's bytes are the last of the buffer.
    bytes.resize(s.offset);
}

void Column::AppendRaw(const QVariant &v)
{
    const bool null = !v.isValid();
    switch (kind) {
    case Kind::Int32: i32.push_back(null ? 0 : v.toInt()); break;
    case Kind::Int64:
    case Kind::Date: i64.push_back(null ? 0 : v.toLongLong()); break;
    case Kind::Double: f64.push_back(null ? 0.0 : v.toDouble()); break;
    case Kind::Bool: bits.push_back(null ? false : v.toBool()); break;
    case Kind::Text:
        if (null) {
            AppendNarrow(nullptr, 0);
        } else {
            const QString t = v.toString();
            AppendWide(reinterpret_cast<const char16_t *>(t.utf16()), size_t(t.size()));
        }
        break;
    case Kind::Binary:
        if (null) {
            AppendNarrow(nullptr, 0);
        } else {
            const QByteArray b = v.toByteArray();
            AppendNarrow(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
        }
        break;
    case Kind::Variant: vars.push_back(v); break;
    }
}

void Column::Append(const QVariant &normalised)
{
    AppendRaw(normalised);
    nulls.push_back(!normalised.isValid());
}

void Column::Place(size_t row, const uint8_t *held, size_t length)
{
    const Span s = SpanOf(row);
    if (length <= s.length) {
        if (length > 0)
            std::memcpy(bytes.data() + s.offset, held, length);
        if (length < s.length)
            moved[uint32_t(row)] = Span{s.offset, uint32_t(length)};
        garbage += s.length - length;
        return;
    }
    // The old value is garbage now, also for Compact.
    garbage += s.length;
    moved[uint32_t(row)] = Span{0, 0};
    if (garbage > (1u << 20) && garbage > bytes.size() / 2)
        Compact();
    Grow(*this, bytes, length);
    const size_t at = bytes.size();
    bytes.resize(at + length);
    std::memcpy(bytes.data() + at, held, length);
    moved[uint32_t(row)] = Span{uint32_t(at), uint32_t(length)};
    if (moved.size() > 4096 && moved.size() > ends.size() / 8)
        Compact();
}

void Column::StoreText(size_t row, QStringView t)
{
    const HeldText held(reinterpret_cast<const char16_t *>(t.utf16()), size_t(t.size()));
    Place(row, held.bytes.data(), size_t(held.bytes.size()));
    MarkCoded(row, held.coded);
}

void Column::StoreBytes(size_t row, const QByteArray &b)
{
    Place(row, reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
}

void Column::Compact()
{
    if (kind != Kind::Text && kind != Kind::Binary) {
        moved.clear();
        garbage = 0;
        return;
    }
    // Puts the kept values back in row order, each ending where the next
    // begins.
    BigVector<uint8_t> fresh;
    fresh.reserve(bytes.size() - std::min(garbage, bytes.size()));
    Ends kept;
    kept.reserve(ends.size());
    for (size_t row = 0; row < ends.size(); ++row) {
        const Span s = SpanOf(row);
        fresh.insert(fresh.end(), bytes.begin() + s.offset, bytes.begin() + s.offset + s.length);
        kept.push_back(uint32_t(fresh.size()));
    }
    bytes.swap(fresh);
    ends = std::move(kept);
    moved.clear();
    garbage = 0;
}

void Column::Set(size_t row, const QVariant &v)
{
    const bool null = !v.isValid();
    switch (kind) {
    case Kind::Int32: i32[row] = null ? 0 : v.toInt(); break;
    case Kind::Int64:
    case Kind::Date: i64[row] = null ? 0 : v.toLongLong(); break;
    case Kind::Double: f64[row] = null ? 0.0 : v.toDouble(); break;
    case Kind::Bool: bits.set(row, null ? false : v.toBool()); break;
    case Kind::Text:
    case Kind::Binary:
        if (null) {
            const Span s = SpanOf(row);
            if (s.length > 0) {
                garbage += s.length;
                moved[uint32_t(row)] = Span{s.offset, 0};
            }
            MarkCoded(row, false);
        } else if (kind == Kind::Text) {
            StoreText(row, v.toString());
        } else {
            StoreBytes(row, v.toByteArray());
        }
        break;
    case Kind::Variant: vars[row] = v; break;
    }
    nulls.set(row, null);
}

void Column::AppendFrom(const Column &o, size_t row)
{
    const bool null = o.nulls.get(row);
    switch (kind) {
    case Kind::Int32: i32.push_back(o.i32[row]); break;
    case Kind::Int64:
    case Kind::Date: i64.push_back(o.i64[row]); break;
    case Kind::Double: f64.push_back(o.f64[row]); break;
    case Kind::Bool: bits.push_back(o.bits.get(row)); break;
    case Kind::Text:
    case Kind::Binary: {
        // Both hold their values alike: the bytes move as they are.
        const Span s = o.SpanOf(row);
        Grow(*this, bytes, s.length);
        bytes.insert(bytes.end(), o.bytes.begin() + s.offset, o.bytes.begin() + s.offset + s.length);
        EndAppend(s.length, o.isCoded(row));
        break;
    }
    case Kind::Variant: vars.push_back(o.vars[row]); break;
    }
    nulls.push_back(null);
}

QVariant Column::Get(size_t row) const
{
    if (nulls.get(row))
        return QVariant();
    switch (kind) {
    case Kind::Int32: return QVariant(i32[row]);
    case Kind::Int64:
        if (type == adCurrency)
            return QVariant(double(i64[row]) / double(kCurrencyScale));
        return QVariant(qlonglong(i64[row]));
    case Kind::Double:
        if (type == adSingle)
            return QVariant(float(f64[row]));
        return QVariant(f64[row]);
    case Kind::Bool: return QVariant(bits.get(row));
    case Kind::Date: {
        const int64_t key = i64[row];
        if (type == adDBDate)
            return QVariant(DateOfKey(key));
        if (type == adDBTime)
            return QVariant(TimeOfKey(key));
        return QVariant(WallClockDateTime(DateOfKey(key), TimeOfKey(key)));
    }
    case Kind::Text: {
        const Span s = SpanOf(row);
        if (!isCoded(row))
            return QVariant(QString::fromLatin1(reinterpret_cast<const char *>(bytes.data() + s.offset),
                                                qsizetype(s.length)));
        return QVariant(HeldToString(bytes.data() + s.offset, s.length));
    }
    case Kind::Binary: {
        const Span s = SpanOf(row);
        return QVariant(QByteArray(reinterpret_cast<const char *>(bytes.data() + s.offset), qsizetype(s.length)));
    }
    case Kind::Variant: return vars[row];
    }
    return QVariant();
}

} // namespace rs
} // namespace platform
