#include "app/datasource/readers/XmlByteScanner.h"

#include "app/datasource/readers/ReaderCommon.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace Quillmark5::readers {

namespace {

constexpr size_t kFirstBuffer = size_t(1) << 18;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A byte that ends a name.
bool EndsName(char c)
{
    return IsSpace(c) || c == '>' || c == '/' || c == '=' || c == '<' || c == '"' || c == '\'' || c == '&';
}

QByteArrayView LocalName(QByteArrayView qualified)
{
    const auto colon = qualified.lastIndexOf(':');
    return colon < 0 ? qualified : qualified.sliced(colon + 1);
}

bool IsXmlChar(uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendUtf8(std::string &out, uint32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The length of the UTF-8 sequence at p (before end) of a character XML
// allows; 0 when it is none.
int Utf8Sequence(const unsigned char *p, const unsigned char *end)
{
    const unsigned char b = p[0];
    int n = 0;
    uint32_t c = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        c = b & 0x07;
    } else {
        return 0;
    }
    if (end - p < n)
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    const uint32_t least = n == 2 ? 0x80 : n == 3 ? 0x800 : 0x10000;
    return c >= least && IsXmlChar(c) ? n : 0;
}

} // namespace

XmlByteScanner::XmlByteScanner(QIODevice &device, QString part, QString (*failureOf)(const QIODevice &),
                               int64_t declaredSize)
    : device_(device), part_(std::move(part)), failureOf_(failureOf)
{
    // A small part gets room for itself (and the byte that tells it ends).
    buf_.resize(declaredSize < 0 ? kFirstBuffer
                                 : size_t(std::clamp<int64_t>(declaredSize + 1, 64, int64_t(kFirstBuffer))));
    open_.reserve(kMaxDepth + 1);
}

uint64_t XmlByteScanner::Hash(QByteArrayView name)
{
    uint64_t h = 1469598103934665603ull;
    for (const char c : name)
        h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h ^ uint64_t(name.size()) << 56;
}

void XmlByteScanner::Damaged(const char *why) const
{
    if (failureOf_) {
        const QString failure = failureOf_(device_);
        if (!failure.isEmpty())
            RaiseReaderError(failure);
    }
    RaiseReaderError(QStringLiteral("The part %1 is damaged: %2 (at byte %3).")
                         .arg(part_, QString::fromLatin1(why))
                         .arg(consumed_ + int64_t(pos_)));
}

// Keeps the bytes from pos_ on and reads more after them, growing the
// buffer when they fill more than half of it; false at the part's end.
bool XmlByteScanner::Fill()
{
    if (eof_)
        return false;
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        consumed_ += int64_t(pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (end_ > buf_.size() / 2) {
        // The room and its copy while it grows.
        CheckHeld(buf_.size() * 2);
        buf_.resize(buf_.size() * 2);
    }
    const size_t before = end_;
    while (end_ < buf_.size()) {
        const qint64 n = device_.read(buf_.data() + end_, qint64(buf_.size() - end_));
        if (n < 0)
            Damaged("the part could not be read to its end");
        if (n == 0) {
            eof_ = true;
            break;
        }
        end_ += size_t(n);
    }
    return end_ > before;
}

// The first bytes: a byte-order mark, a part in UTF-16.
void XmlByteScanner::Start()
{
    started_ = true;
    while (end_ < 4 && Fill()) {}
    const auto *b = reinterpret_cast<const unsigned char *>(buf_.data());
    if (end_ >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        pos_ = 3;
    } else if (end_ >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF) ||
                             (b[0] == '<' && b[1] == 0) || (b[0] == 0 && b[1] == '<'))) {
        ConvertRest(b[0] == 0xFE || b[0] == 0 ? "UTF-16BE" : "UTF-16LE");
    }
}

// The rest of the part, from pos_, in the encoding named, turned into
// UTF-8 (held whole: its size was checked before it was inflated).
void XmlByteScanner::ConvertRest(const QByteArray &encoding)
{
    auto decoder = QStringDecoder(encoding.constData());
    if (!decoder.isValid())
        Damaged("its encoding is not one this program reads");
    QByteArray rest(buf_.data() + pos_, qsizetype(end_ - pos_));
    pos_ = end_;
    while (Fill()) {
        rest.append(buf_.data(), qsizetype(end_));
        pos_ = end_;
        // The bytes, their text in UTF-16 and that text in UTF-8.
        if (rest.size() > qsizetype(kFirstBuffer))
            CheckHeld(size_t(rest.size()) * 4);
    }
    QString text = decoder.decode(rest);
    if (decoder.hasError())
        Damaged("it holds bytes that are not of its encoding");
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    rest = {};
    const QByteArray utf8 = text.toUtf8();
    consumed_ = 0;
    buf_.assign(utf8.begin(), utf8.end());
    pos_ = 0;
    end_ = buf_.size();
    eof_ = true;
    converted_ = true;
}

XmlByteScanner::Token XmlByteScanner::Next()
{
    if (!started_)
        Start();
    if (pendingEnd_) {
        pendingEnd_ = false;
        --depth_;
        open_.pop_back();
        return token_ = Token::End;
    }
    for (;;) {
        if (passingOver_) {
            PassOver();
            continue;
        }
        if (inCdata_) {
            CdataPiece();
            return token_ = Token::Text;
        }
        if (pos_ == end_ && !Fill()) {
            if (!sawRoot_)
                Damaged("it has no root element");
            if (depth_ > 0)
                Damaged("it ends before its elements do");
            return token_ = Token::EndOfDocument;
        }
        const char *p = buf_.data() + pos_;
        if (*p != '<') {
            const auto *lt = static_cast<const char *>(std::memchr(p, '<', end_ - pos_));
            // A long text comes in pieces, so that what is held is a piece
            // of it, not the whole (a part of nothing but blanks, say).
            const size_t piece = lt || eof_ || end_ - pos_ < kFirstBuffer / 2 ? 0 : TextPieceEnd(end_, true);
            if (!lt && !eof_ && piece == 0) {
                Fill();
                continue;
            }
            const size_t stop = lt ? size_t(lt - buf_.data()) : piece ? piece : end_;
            text_ = QByteArrayView(p, qsizetype(stop - pos_));
            if (depth_ == 0) {
                for (const char c : text_)
                    if (!IsSpace(c))
                        Damaged("it holds text outside its root element");
                pos_ = stop;
                atStart_ = false;
                continue;
            }
            pos_ = stop;
            cdata_ = false;
            return token_ = Token::Text;
        }
        const size_t at = pos_;
        const Parse parsed = Markup();
        if (parsed == Parse::More) {
            pos_ = at;
            if (!Fill())
                Damaged("it ends inside a tag");
            continue;
        }
        atStart_ = false;
        if (token_ != Token::EndOfDocument)
            return token_;
    }
}

// Where a piece of the text from pos_ to end may end: before an entity
// reference (where there are `entities`), a UTF-8 sequence or a CR LF pair
// that the end may cut; 0 when there is no such place.
size_t XmlByteScanner::TextPieceEnd(size_t end, bool entities) const
{
    const char *b = buf_.data();
    size_t cut = end;
    // An entity reference is at most a dozen bytes long.
    for (size_t i = cut; entities && i > pos_ && cut - i < 16; --i)
        if (b[i - 1] == '&') {
            if (!std::memchr(b + i, ';', cut - i))
                cut = i - 1;
            break;
        }
    if (cut > pos_ && (uint8_t(b[cut - 1]) & 0x80)) {
        // Back to the first byte of the last sequence unless it is whole.
        size_t lead = cut - 1;
        while (lead > pos_ && (uint8_t(b[lead]) & 0xC0) == 0x80 && cut - lead < 4)
            --lead;
        const int n = Utf8Sequence(reinterpret_cast<const unsigned char *>(b + lead),
                                   reinterpret_cast<const unsigned char *>(b + cut));
        if (n <= 0 || lead + size_t(n) != cut)
            cut = lead;
    }
    if (cut > pos_ && b[cut - 1] == '\r')
        --cut;
    return cut > pos_ ? cut : 0;
}

// Passes over the rest of a comment or processing instruction up to the
// bytes that end it, holding no more of it than the room holds.
void XmlByteScanner::PassOver()
{
    const QByteArrayView close(passingOver_);
    for (;;) {
        const QByteArrayView rest(buf_.data() + pos_, qsizetype(end_ - pos_));
        const auto at = rest.indexOf(close);
        if (at >= 0) {
            pos_ += size_t(at + close.size());
            passingOver_ = nullptr;
            return;
        }
        // The last bytes may begin the end.
        pos_ = end_ - std::min(end_ - pos_, size_t(close.size() - 1));
        if (!Fill())
            Damaged(close.size() == 3 ? "it ends inside a comment" : "it ends inside a processing instruction");
    }
}

// The next piece of a CDATA section as the text token: up to its end when
// the bytes read hold it, else, once half the room is read, up to the last
// bytes, which may begin its end.
void XmlByteScanner::CdataPiece()
{
    cdata_ = true;
    for (;;) {
        const QByteArrayView rest(buf_.data() + pos_, qsizetype(end_ - pos_));
        const auto at = rest.indexOf("]]>");
        if (at >= 0) {
            text_ = rest.first(at);
            pos_ += size_t(at) + 3;
            inCdata_ = false;
            return;
        }
        const size_t piece = eof_ || end_ - pos_ < kFirstBuffer / 2 ? 0 : TextPieceEnd(end_ - 2, false);
        if (piece) {
            text_ = rest.first(qsizetype(piece - pos_));
            pos_ = piece;
            return;
        }
        if (!Fill())
            Damaged("it ends inside a CDATA section");
    }
}

void XmlByteScanner::CheckHeld(size_t text) const
{
    const size_t held = text + buf_.size();
    if (check_ && held > kFirstBuffer)
        check_(int64_t(held));
}

// Markup at pos_ ('<'): sets token_ and moves past it; a comment or
// processing instruction sets token_ to EndOfDocument (nothing to give).
XmlByteScanner::Parse XmlByteScanner::Markup()
{
    if (end_ - pos_ < 2)
        return Parse::More;
    const char second = buf_[pos_ + 1];
    if (second == '/')
        return EndTag();
    if (second == '?' || second == '!')
        return Special();
    return StartTag();
}

XmlByteScanner::Parse XmlByteScanner::Special()
{
    const char *begin = buf_.data() + pos_;
    const char *end = buf_.data() + end_;
    const QByteArrayView rest(begin, end - begin);
    const auto find = [&](const char *what, size_t from) -> const char * {
        const auto i = rest.indexOf(QByteArrayView(what), qsizetype(from));
        return i < 0 ? nullptr : begin + i;
    };
    if (rest.startsWith("<?")) {
        const char *close = find("?>", 2);
        if (!close) {
            // The XML declaration is read whole (the room it takes is
            // checked); any other instruction is passed over in pieces.
            if (rest.size() < 6)
                return Parse::More;
            if (rest.startsWith("<?xml") && (IsSpace(rest[5]) || rest[5] == '?'))
                return Parse::More;
            pos_ += 2;
            passingOver_ = "?>";
            token_ = Token::EndOfDocument;
            return Parse::Done;
        }
        const QByteArrayView pi(begin + 2, close - begin - 2);
        if (pi.startsWith("xml") && (pi.size() == 3 || IsSpace(pi[3]))) {
            if (!atStart_)
                Damaged("its XML declaration is not at its start");
            // The encoding it names, when the part is still in its bytes.
            const auto enc = pi.indexOf("encoding");
            if (enc >= 0 && !converted_) {
                qsizetype i = enc + 8;
                while (i < pi.size() && (IsSpace(pi[i]) || pi[i] == '='))
                    ++i;
                if (i < pi.size() && (pi[i] == '"' || pi[i] == '\'')) {
                    const auto close2 = pi.indexOf(pi[i], i + 1);
                    if (close2 > i) {
                        const QByteArray name = pi.sliced(i + 1, close2 - i - 1).toByteArray();
                        const QByteArray lower = name.toLower();
                        if (lower != "utf-8" && lower != "utf8" && lower != "us-ascii" && lower != "ascii") {
                            pos_ = size_t(close + 2 - buf_.data());
                            token_ = Token::EndOfDocument;
                            ConvertRest(name);
                            return Parse::Done;
                        }
                    }
                }
            }
        }
        pos_ = size_t(close + 2 - buf_.data());
        token_ = Token::EndOfDocument;
        return Parse::Done;
    }
    if (rest.size() < 4)
        return Parse::More;
    if (rest.startsWith("<!--")) {
        pos_ += 4;
        passingOver_ = "-->";
        token_ = Token::EndOfDocument;
        return Parse::Done;
    }
    if (rest.size() < 9)
        return Parse::More;
    if (rest.startsWith("<![CDATA[")) {
        if (depth_ == 0)
            Damaged("it holds CDATA outside its root element");
        // Given by Next, in pieces.
        pos_ += 9;
        inCdata_ = true;
        token_ = Token::EndOfDocument;
        return Parse::Done;
    }
    if (rest.startsWith("<!DOCTYPE"))
        RaiseReaderError(QStringLiteral("The part %1 declares a document type.").arg(part_));
    Damaged("it holds markup that is not allowed");
}

XmlByteScanner::Parse XmlByteScanner::EndTag()
{
    const char *p = buf_.data() + pos_ + 2;
    const char *end = buf_.data() + end_;
    const char *nameStart = p;
    while (p < end && !EndsName(*p))
        ++p;
    const QByteArrayView qualified(nameStart, p - nameStart);
    while (p < end && IsSpace(*p))
        ++p;
    if (p == end)
        return Parse::More;
    if (*p != '>' || qualified.isEmpty())
        Damaged("an end tag is malformed");
    if (depth_ == 0 || open_.back() != Hash(qualified))
        Damaged("an end tag does not match its start tag");
    open_.pop_back();
    --depth_;
    name_ = LocalName(qualified);
    pos_ = size_t(p + 1 - buf_.data());
    token_ = Token::End;
    return Parse::Done;
}

XmlByteScanner::Parse XmlByteScanner::StartTag()
{
    const char *begin = buf_.data() + pos_;
    const char *p = begin + 1;
    const char *end = buf_.data() + end_;
    const char *nameStart = p;
    while (p < end && !EndsName(*p))
        ++p;
    if (p == end)
        return Parse::More;
    const QByteArrayView qualified(nameStart, p - nameStart);
    if (qualified.isEmpty() || (qualified[0] >= '0' && qualified[0] <= '9') || qualified[0] == '-' ||
        qualified[0] == '.')
        Damaged("a '<' starts no tag");
    attributes_.clear();
    bool selfClosing = false;
    for (;;) {
        const char *spaceStart = p;
        while (p < end && IsSpace(*p))
            ++p;
        if (p == end)
            return Parse::More;
        if (*p == '>') {
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 == end)
                return Parse::More;
            if (p[1] != '>')
                Damaged("a tag is malformed");
            selfClosing = true;
            p += 2;
            break;
        }
        if (p == spaceStart)
            Damaged("a tag's attributes are not apart");
        const char *attrStart = p;
        while (p < end && !EndsName(*p))
            ++p;
        const QByteArrayView attrName(attrStart, p - attrStart);
        while (p < end && IsSpace(*p))
            ++p;
        if (p == end)
            return Parse::More;
        if (attrName.isEmpty() || *p != '=')
            Damaged("an attribute has no value");
        ++p;
        while (p < end && IsSpace(*p))
            ++p;
        if (p == end)
            return Parse::More;
        if (*p != '"' && *p != '\'')
            Damaged("an attribute's value is not in quotes");
        const char quote = *p++;
        const auto *close = static_cast<const char *>(std::memchr(p, quote, end - p));
        if (!close)
            return Parse::More;
        const QByteArrayView raw(p, close - p);
        if (raw.contains('<'))
            Damaged("an attribute's value holds a '<'");
        attributes_.push_back({attrName, LocalName(attrName), raw});
        p = close + 1;
    }
    // An attribute given twice (looked up by sorting when there are many).
    if (attributes_.size() > 1) {
        if (attributes_.size() <= 8) {
            for (size_t i = 0; i < attributes_.size(); ++i)
                for (size_t j = i + 1; j < attributes_.size(); ++j)
                    if (attributes_[i].qualified == attributes_[j].qualified)
                        Damaged("an attribute is given twice");
        } else {
            std::vector<QByteArrayView> names;
            names.reserve(attributes_.size());
            for (const auto &a : attributes_)
                names.push_back(a.qualified);
            std::sort(names.begin(), names.end());
            if (std::adjacent_find(names.begin(), names.end()) != names.end())
                Damaged("an attribute is given twice");
        }
    }
    if (depth_ == 0 && sawRoot_)
        Damaged("it has a second root element");
    if (depth_ >= kMaxDepth)
        RaiseReaderError(QStringLiteral("The part %1 nests its elements more than %2 deep.").arg(part_).arg(kMaxDepth));
    sawRoot_ = true;
    ++depth_;
    open_.push_back(Hash(qualified));
    name_ = LocalName(qualified);
    pendingEnd_ = selfClosing;
    pos_ = size_t(p - buf_.data());
    token_ = Token::Start;
    return Parse::Done;
}

bool XmlByteScanner::Attribute(QByteArrayView name, QByteArrayView &value, std::string &scratch) const
{
    for (const auto &a : attributes_) {
        if (a.local != name)
            continue;
        bool plain = true;
        for (const char c : a.raw)
            if (c == '&' || uint8_t(c) < 0x20 || uint8_t(c) >= 0x80)
                plain = false;
        if (plain) {
            value = a.raw;
        } else {
            scratch.clear();
            Decode(a.raw.data(), a.raw.data() + a.raw.size(), scratch, true, false);
            value = QByteArrayView(scratch.data(), qsizetype(scratch.size()));
        }
        return true;
    }
    return false;
}

void XmlByteScanner::AppendText(std::string &out)
{
    // The text decoded is never longer than its bytes; a string that grows
    // takes twice its room, or what it needs, beside the room it leaves.
    const size_t needed = out.size() + size_t(text_.size());
    if (needed > out.capacity())
        CheckHeld(std::max(needed, 2 * out.capacity()) + out.capacity());
    Decode(text_.data(), text_.data() + text_.size(), out, false, cdata_);
}

void XmlByteScanner::Decode(const char *p, const char *end, std::string &out, bool attribute, bool cdata) const
{
    const char *run = p; // bytes taken as they stand, not yet appended
    const auto flush = [&](const char *upTo) { out.append(run, size_t(upTo - run)); };
    while (p < end) {
        const auto c = uint8_t(*p);
        if (c >= 0x20 && c < 0x80 && (c != '&' || cdata)) {
            ++p;
            continue;
        }
        if (c >= 0x80) {
            const int n =
                Utf8Sequence(reinterpret_cast<const unsigned char *>(p), reinterpret_cast<const unsigned char *>(end));
            if (n == 0)
                Damaged("it holds bytes that are no UTF-8");
            p += n;
            continue;
        }
        flush(p);
        if (c == '\r' || c == '\n' || c == '\t') {
            // Line ends made "\n"; in an attribute every white space a space.
            if (c == '\r' && p + 1 < end && p[1] == '\n')
                ++p;
            out += attribute ? ' ' : (c == '\t' ? '\t' : '\n');
            run = ++p;
            continue;
        }
        if (c != '&')
            Damaged("it holds a control character");
        const char *semicolon = p + 1;
        while (semicolon < end && *semicolon != ';' && semicolon - p < 12)
            ++semicolon;
        if (semicolon >= end || *semicolon != ';')
            Damaged("an entity reference is malformed");
        const QByteArrayView entity(p + 1, semicolon - p - 1);
        if (entity == "amp")
            out += '&';
        else if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "quot")
            out += '"';
        else if (entity == "apos")
            out += '\'';
        else if (entity.startsWith('#')) {
            const bool hex = entity.size() > 1 && entity[1] == 'x';
            const QByteArrayView digits = entity.sliced(hex ? 2 : 1);
            uint32_t value = 0;
            if (digits.isEmpty() || digits.size() > 8)
                Damaged("a character reference is malformed");
            for (const char d : digits) {
                uint32_t v = 0;
                if (d >= '0' && d <= '9')
                    v = uint32_t(d - '0');
                else if (hex && d >= 'a' && d <= 'f')
                    v = uint32_t(d - 'a' + 10);
                else if (hex && d >= 'A' && d <= 'F')
                    v = uint32_t(d - 'A' + 10);
                else
                    Damaged("a character reference is malformed");
                value = value * (hex ? 16 : 10) + v;
            }
            if (!IsXmlChar(value))
                Damaged("a character reference names no character");
            AppendUtf8(out, value);
        } else {
            Damaged("it refers to an entity that is not declared");
        }
        p = semicolon + 1;
        run = p;
    }
    flush(p);
}

void XmlByteScanner::AppendElementText(std::string &out)
{
    for (const int depth = depth_; depth_ >= depth;) {
        if (Next() == Token::Text)
            AppendText(out);
    }
}

void XmlByteScanner::ReadToTheEnd()
{
    pos_ = end_;
    while (Fill())
        pos_ = end_;
}

void XmlByteScanner::SkipElement()
{
    for (const int depth = depth_; depth_ >= depth;)
        Next();
}

} // namespace Quillmark5::readers
