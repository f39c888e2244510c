// Reading a file whole within a bound: the buffer follows the file's size,
// never the bound, and a file that grows past the bound while it is read is
// refused.
#include "platform/RegularFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace KV_UNITY_ID {

using platform::ReadWholeWithin;

// A file whose size was taken before it grew: size() answers the old one.
class StaleSizeFile : public QFile {
public:
    StaleSizeFile(const QString &path, qint64 staleSize) : QFile(path), staleSize_(staleSize) {}
    qint64 size() const override { return staleSize_ < 0 ? QFile::size() : staleSize_; }

private:
    qint64 staleSize_;
};

TEST(ReadWholeWithin, ReadsByTheFileAndKeepsTheBound)
{
    const QByteArray kilo(1024, 'k');
    const QByteArray big(200 * 1024, 'b'); // more than one step of the reads after a growth
    const struct {
        const char *name;
        QByteArray content;
        qint64 startAt;
        qint64 staleSize; // the size before the file grew; -1: unchanged
        qint64 limit;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"empty", {}, 0, -1, 10, QByteArray()},
        {"empty, bound 0", {}, 0, -1, 0, QByteArray()},
        {"exactly the bound", kilo, 0, -1, 1024, kilo},
        {"one byte over the bound", kilo, 0, -1, 1023, std::nullopt},
        // No machine can give this much at once: only a buffer of the
        // file's size can be had.
        {"bound far beyond any memory", kilo, 0, -1, qint64(1) << 50, kilo},
        {"from where the file stands", kilo, 1000, -1, 24, kilo.mid(1000)},
        {"grown within the bound", big, 0, 10, big.size(), big},
        {"grown past the bound", big, 0, 10, big.size() - 1, std::nullopt},
        {"grown, the bound far beyond memory", big, 0, 10, qint64(1) << 50, big},
        {"shrunk since", kilo, 0, 4096, 4096, kilo},
        {"negative bound", kilo, 0, -1, -1, std::nullopt},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto &c : cases) {
        const QString path = dir.filePath(QStringLiteral("f"));
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(out.write(c.content), c.content.size());
        }
        StaleSizeFile file(path, c.staleSize);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        ASSERT_TRUE(file.seek(c.startAt)) << c.name;
        const std::optional<QByteArray> read = ReadWholeWithin(file, c.limit);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.name;
        if (read)
            EXPECT_EQ(*read, *c.expected) << c.name;
    }
}

} // namespace KV_UNITY_ID
