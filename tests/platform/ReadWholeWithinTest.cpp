// Reading a file whole within a bound: the buffer follows the file's size,
// never the bound, and a file that grows past the bound while it is read is
// refused.
#include "platform/RegularFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
        // Fewer bytes than the size it had: not the whole file.
        {"shrunk since", kilo, 0, 4096, 4096, std::nullopt},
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
        if (read) {
            EXPECT_EQ(*read, *c.expected) << c.name;
        }
    }
}

// A device whose reads give what the script says: a chunk of bytes, an empty
// chunk for the end, or a failure (once the script runs out, the end).
class ScriptedDevice : public QIODevice {
public:
    struct Step {
        QByteArray bytes;
        bool fails = false;
    };
    ScriptedDevice(qint64 size, std::vector<Step> script) : size_(size), script_(std::move(script)) {}
    qint64 size() const override { return size_; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (next_ >= script_.size())
            return 0;
        Step &step = script_[next_];
        if (step.fails)
            return -1;
        const qint64 n = std::min<qint64>(maxSize, step.bytes.size());
        std::memcpy(data, step.bytes.constData(), size_t(n));
        step.bytes.remove(0, n);
        if (step.bytes.isEmpty())
            ++next_;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 size_;
    std::vector<Step> script_;
    size_t next_ = 0;
};

TEST(ReadWholeWithin, PartOfAFileIsNeverTakenForTheWhole)
{
    using Step = ScriptedDevice::Step;
    const QByteArray half(512, 'h');
    const struct {
        const char *name;
        qint64 size;
        std::vector<Step> script;
        std::optional<QByteArray> expected;
    } cases[] = {
        {"whole, then the end", 1024, {{half}, {half}}, half + half},
        {"fails after some bytes", 1024, {{half}, {{}, true}}, std::nullopt},
        {"fails after the size it had", 512, {{half}, {{}, true}}, std::nullopt},
        {"fails at once", 1024, {{{}, true}}, std::nullopt},
        {"ends before the size it had", 1024, {{half}}, std::nullopt},
        {"empty and said so", 0, {}, QByteArray()},
    };
    for (const auto &c : cases) {
        ScriptedDevice device(c.size, c.script);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) << c.name;
        const std::optional<QByteArray> read = ReadWholeWithin(device, 1 << 20);
        ASSERT_EQ(read.has_value(), c.expected.has_value()) << c.name;
        if (read) {
            EXPECT_EQ(*read, *c.expected) << c.name;
        }
    }
}

// A named pipe read without blocking: what the writer has put in so far
// comes first, then a read that fails (nothing more yet); only a writer that
// closed its end makes those bytes the whole.
TEST(ReadWholeWithin, APipeThatFailsAfterSomeBytesIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    ASSERT_EQ(::mkfifo(path.constData(), 0600), 0);
    for (const bool writerCloses : {false, true}) {
        const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
        const int writer = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        ASSERT_EQ(::write(writer, "abc", 3), 3);
        if (writerCloses)
            ::close(writer);
        QFile file;
        ASSERT_TRUE(file.open(reader, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        const std::optional<QByteArray> read = ReadWholeWithin(file, 1024);
        if (writerCloses) {
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(*read, QByteArray("abc"));
        } else {
            EXPECT_FALSE(read.has_value());
            ::close(writer);
        }
    }
}

} // namespace KV_UNITY_ID
