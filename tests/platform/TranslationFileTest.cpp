#include "platform/TranslationFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace KV_UNITY_ID {

using namespace platform;

namespace {

QByteArray Be32(uint32_t v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

QByteArray Field(char tag, const QByteArray &data)
{
    return QByteArray(1, tag) + Be32(uint32_t(data.size())) + data;
}

QByteArray Utf16Be(const QString &text)
{
    QByteArray out;
    for (QChar c : text) {
        out += char(c.unicode() >> 8);
        out += char(c.unicode() & 0xff);
    }
    return out;
}

// The hash the translator looks an id up by.
uint32_t ElfHash(const QByteArray &text)
{
    uint32_t h = 0;
    for (char ch : text) {
        h = (h << 4) + uchar(ch);
        const uint32_t g = h & 0xf0000000u;
        if (g)
            h ^= g >> 24;
        h &= ~g;
    }
    return h ? h : 1;
}

// A table as lrelease writes it for id-based texts, one section after the
// other, so that a case can damage one part of it.
struct Table {
    QByteArray language = "en";
    QByteArray hashes;
    QByteArray messages;
    QByteArray numerusRules = QByteArray("\x01\x01", 2);
    QByteArray extra; // whole sections appended after the others

    void Add(const QByteArray &id, const QString &text)
    {
        hashes += Be32(ElfHash(id)) + Be32(uint32_t(messages.size()));
        messages += Field(3, Utf16Be(text)) + Field(8, QByteArray()) + Field(6, id) + Field(7, QByteArray()) + '\x01';
    }
    QByteArray Bytes() const
    {
        static const char magic[] = "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd";
        return QByteArray(magic, 16) + Field('\xa7', language) + Field('\x42', hashes) + Field('\x69', messages)
            + Field('\x88', numerusRules) + extra;
    }
};

Table TwoTexts()
{
    Table table;
    table.Add("1", QStringLiteral("One"));
    table.Add("110074", QStringLiteral("Cut"));
    return table;
}

} // namespace

TEST(TranslationFile, SoundTableLoadsAndAnswersFromItsBytes)
{
    const QByteArray bytes = TwoTexts().Bytes();
    EXPECT_TRUE(IsSoundTranslationTable(bytes));
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.qm");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const std::unique_ptr<QTranslator> table = LoadTranslationFile(path);
    ASSERT_TRUE(table);
    // The translator keeps its own copy: the file may go away.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(table->translate(nullptr, "110074"), QStringLiteral("Cut"));
    EXPECT_EQ(table->translate(nullptr, "1"), QStringLiteral("One"));
    EXPECT_EQ(table->translate(nullptr, "2"), QString());
    EXPECT_FALSE(LoadTranslationFile(path));

    // An empty text is written with the length 0xFFFFFFFF: the lookup ends
    // there and answers nothing.
    Table empty = TwoTexts();
    empty.messages.replace(1, 4, Be32(0xffffffffu));
    EXPECT_TRUE(IsSoundTranslationTable(empty.Bytes()));
    QTranslator reader;
    const QByteArray emptyBytes = empty.Bytes();
    ASSERT_TRUE(reader.load(reinterpret_cast<const uchar *>(emptyBytes.constData()), int(emptyBytes.size())));
    EXPECT_EQ(reader.translate(nullptr, "1"), QString());
    EXPECT_EQ(reader.translate(nullptr, "110074"), QStringLiteral("Cut"));
}

TEST(TranslationFile, DamagedTablesAreRefused)
{
    const struct {
        const char *name;
        std::function<void(Table &)> damage;
    } cases[] = {
        // Found by the fuzzer: a lookup read the text past the end.
        {"translation longer than the messages",
         [](Table &t) { t.messages[1] = char(0x91); }},
        {"hash entry past the messages", [](Table &t) { t.hashes.replace(4, 4, Be32(0xffffff00u)); }},
        {"hash table with a partial entry", [](Table &t) { t.hashes.chop(1); }},
        {"record without its end mark", [](Table &t) { t.messages.chop(1); }},
        {"record of unknown fields", [](Table &t) { t.messages[0] = char(0x2a); }},
        {"endless record of obsolete fields",
         [](Table &t) {
             t.messages.clear();
             for (int i = 0; i < 100; ++i)
                 t.messages += QByteArray("\x05\0\0\0\0", 5);
             t.messages += '\x01';
         }},
        {"table that depends on another", [](Table &t) { t.extra = Field('\x96', QByteArray("quillmark_de")); }},
        {"table with contexts", [](Table &t) { t.extra = Field('\x2f', QByteArray(4, '\0')); }},
        {"section twice", [](Table &t) { t.extra = Field('\xa7', QByteArray("de")); }},
        {"section longer than the file", [](Table &t) { t.extra = QByteArray("\x42\0\0\1\0", 5); }},
        {"trailing bytes", [](Table &t) { t.extra = QByteArray("\x42\0", 2); }},
    };
    for (const auto &c : cases) {
        Table table = TwoTexts();
        c.damage(table);
        EXPECT_FALSE(IsSoundTranslationTable(table.Bytes())) << c.name;
    }
    EXPECT_FALSE(IsSoundTranslationTable(QByteArray()));
    EXPECT_FALSE(IsSoundTranslationTable(TwoTexts().Bytes().mid(1)));
}

} // namespace KV_UNITY_ID
