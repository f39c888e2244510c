// A pull scanner of the XML of a workbook's parts over their UTF-8 bytes as
// they inflate: start and end tags (a self-closing element gives both),
// texts with their entities and character references resolved, CDATA;
// comments, processing instructions and the XML declaration are passed
// over. Names are taken without their namespace prefix (writers use "x:c"
// and "c" alike). It reads what the parts of a workbook need and refuses
// everything else a well-formed document may not hold: a document type
// declaration, an entity that is not one of the five predefined ones, tags
// that do not match, a malformed tag or attribute, bytes that are no UTF-8,
// control characters, content outside the root element, a part cut off,
// elements nested more than 256 deep. It holds at most the longest tag of
// the part: a long text or CDATA section comes as several text tokens, and
// comments and processing instructions are passed over in pieces, however
// long; what it holds beyond its first room, and the text appended for the
// caller, goes to the memory check. It reads every byte once (the checksum
// is checked at the part's end). A part in UTF-16 or in another encoding its declaration
// names is turned into UTF-8 first.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quillmark5::readers {

class XmlByteScanner {
public:
    enum class Token { Start, End, Text, EndOfDocument };

    // Reads the part from device, which it does not own. Errors name the
    // part; when the device stopped early, its failure (failureOf) is the
    // error reported. The size the part declares (-1: unknown) sizes the
    // first room for its bytes.
    XmlByteScanner(QIODevice &device, QString part, QString (*failureOf)(const QIODevice &), int64_t declaredSize);

    // Called with the bytes held, whenever the scanner's room grows beyond
    // its first (a tag longer than that), or a text appended for the caller
    // (AppendText, AppendElementText) grows beyond it: the room and the
    // text together. It raises its error to stop the read.
    void SetMemoryCheck(std::function<void(int64_t bytes)> check) { check_ = std::move(check); }

    // The next token; EndOfDocument once the part has been read to its
    // last byte. Raises a reader error for anything malformed.
    Token Next();
    Token Current() const { return token_; }
    // Elements open, the current start tag's own included.
    int Depth() const { return depth_; }
    // The local name of the current start or end tag.
    QByteArrayView Name() const { return name_; }
    bool IsStart(QByteArrayView name) const { return token_ == Token::Start && name_ == name; }

    // The value of the current start tag's attribute of that local name,
    // entities resolved and white space made spaces (into scratch when it
    // needs changing); false when it has none.
    bool Attribute(QByteArrayView name, QByteArrayView &value, std::string &scratch) const;
    // The current text token appended to out: entities resolved, line ends
    // made "\n" (CDATA taken as it stands).
    void AppendText(std::string &out);
    // On a start tag: the texts of the element and of all within it,
    // appended to out, up to its end tag.
    void AppendElementText(std::string &out);
    // On a start tag: passes over the element up to its end tag.
    void SkipElement();

    // Inflates the rest of the part without parsing it, so that its
    // checksum is checked; raises the device's failure.
    void ReadToTheEnd();

    // Raises the reader error for a damaged part at the current place.
    [[noreturn]] void Damaged(const char *why) const;

private:
    static constexpr int kMaxDepth = 256;
    struct RawAttribute {
        QByteArrayView qualified;
        QByteArrayView local;
        QByteArrayView raw;
    };
    // Result of an attempt at a token: done, or the buffer ends before it.
    enum class Parse { Done, More };

    bool Fill();
    size_t TextPieceEnd(size_t end, bool entities) const;
    void PassOver();
    void CdataPiece();
    void CheckHeld(size_t text) const;
    void Start();
    void ConvertRest(const QByteArray &encoding);
    Parse Markup();
    Parse StartTag();
    Parse EndTag();
    Parse Special();
    void Decode(const char *p, const char *end, std::string &out, bool attribute, bool cdata) const;
    static uint64_t Hash(QByteArrayView name);

    QIODevice &device_;
    QString part_;
    QString (*failureOf_)(const QIODevice &);
    std::vector<char> buf_;
    size_t pos_ = 0;       // first byte not taken
    size_t end_ = 0;       // end of the bytes read
    int64_t consumed_ = 0; // bytes before buf_[0], for messages
    bool eof_ = false;
    bool converted_ = false;
    bool started_ = false;
    bool atStart_ = true; // nothing but a byte-order mark read yet
    bool sawRoot_ = false;
    bool pendingEnd_ = false;
    Token token_ = Token::EndOfDocument;
    int depth_ = 0;
    std::vector<uint64_t> open_; // the open elements' qualified names, hashed
    QByteArrayView name_;
    QByteArrayView text_;
    bool cdata_ = false;
    // Inside a comment or processing instruction passed over in pieces: the
    // bytes that end it; inside a CDATA section given in pieces.
    const char *passingOver_ = nullptr;
    bool inCdata_ = false;
    std::vector<RawAttribute> attributes_;
    std::function<void(int64_t)> check_;
};

} // namespace Quillmark5::readers
