// The text table loader over any bytes: after a two-byte length (least
// significant first) come the English table file and then the German one,
// both written to a fresh folder.
// A load either fails with a description and leaves the tables in use as
// they were, or succeeds; then every lookup answers (German, else English,
// else empty) without reading outside the tables (the sanitizers watch).
#include "app/shell/TextTable.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

QTemporaryDir &Root()
{
    static QTemporaryDir root;
    return root;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

// The ids the seeds carry and a few around them.
constexpr int32_t kIds[] = {0, 1, 2, 3, 100, 110074, 110204, 300121, -1, 2147483647};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Never destroyed: the fuzzer ends the process at any point.
    new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace Quillmark5;
    if (size > (1 << 20))
        return 0;
    if (size < 2)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const qsizetype englishSize = data[0] | (qsizetype(data[1]) << 8);
    const QByteArray english = bytes.left(englishSize);
    const QByteArray german = bytes.mid(englishSize);

    // A new folder for every input: a loaded table maps its file, so a file
    // in use is never rewritten, only unlinked.
    static uint64_t run = 0;
    const QString folder = Root().path() + QLatin1Char('/') + QString::number(run++);
    Check(QDir().mkpath(folder));
    Check(WriteFile(folder + QStringLiteral("/quillmark_en.qm"), english));
    if (!german.isEmpty())
        Check(WriteFile(folder + QStringLiteral("/quillmark_de.qm"), german));

    QString before[std::size(kIds)];
    for (size_t i = 0; i < std::size(kIds); ++i)
        before[i] = GetText(kIds[i]);
    QString error;
    const bool loaded = LoadLanguageFile(error, folder);
    if (!loaded) {
        Check(!error.isEmpty());
        for (size_t i = 0; i < std::size(kIds); ++i)
            Check(GetText(kIds[i]) == before[i]);
    } else {
        Check(LanguageIndex() == kEnglish);
        QString englishTexts[std::size(kIds)];
        for (size_t i = 0; i < std::size(kIds); ++i)
            englishTexts[i] = GetText(kIds[i]);
        SetLanguageIndex(3);
        Check(LanguageIndex() == 3);
        for (size_t i = 0; i < std::size(kIds); ++i) {
            // A text missing in German falls back to English.
            const QString text = GetText(kIds[i]);
            Check(!text.isEmpty() || englishTexts[i].isEmpty());
        }
        SetLanguageIndex(kEnglish);
    }
    QDir(folder).removeRecursively();
    return 0;
}
