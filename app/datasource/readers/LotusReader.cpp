#include "app/datasource/readers/LotusReader.h"
#include "app/datasource/ProviderReader.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "platform/MemoryBudget.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Quillmark5 {

namespace readers {

int64_t LotusMaxFileBytes()
{
    return platform::MemoryBudget();
}

bool LotusReader::Open(const ProviderLink &link, QString &description)
{
    const QString ssconvert = QStandardPaths::findExecutable(QStringLiteral("ssconvert"));
    if (ssconvert.isEmpty()) {
        description = QStringLiteral("Lotus files are read through the program ssconvert, which is not installed: "
                                     "install the package gnumeric.");
        return false;
    }
    QFile in;
    if (!platform::OpenRegularFile(in, link.file)) {
        description = FileCannotBeOpenedText(link.file);
        return false;
    }
    if (in.size() > LotusMaxFileBytes()) {
        description = FileOverBudgetText(link.file, in.size(), LotusMaxFileBytes());
        return false;
    }
    // The converter works on a private copy in a folder only we can read,
    // under fixed names, so the user's path never reaches its command line.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        description = QStringLiteral("No temporary folder for the conversion: %1").arg(folder.errorString());
        return false;
    }
    const QString source = folder.filePath(QStringLiteral("source.wk1"));
    const QString target = folder.filePath(QStringLiteral("converted.xlsx"));
    {
        QFile copy(source);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(in.readAll()) != in.size()) {
            description = QStringLiteral("The file could not be copied for the conversion.");
            return false;
        }
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), folder.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    env.insert(QStringLiteral("XDG_CACHE_HOME"), folder.path());
    env.remove(QStringLiteral("DISPLAY"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder.path());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(folder.filePath(QStringLiteral("messages.txt")));
    process.start(ssconvert, {QStringLiteral("--import-type=Gnumeric_lotus:lotus"),
                              QStringLiteral("--export-type=Gnumeric_Excel:xlsx2"), source, target});
    if (!process.waitForStarted(10000)) {
        description = QStringLiteral("The program ssconvert could not be started.");
        return false;
    }
    if (!process.waitForFinished(kLotusConvertTimeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        description = QStringLiteral("The conversion of the Lotus file took too long.");
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFile::exists(target)) {
        QFile messages(folder.filePath(QStringLiteral("messages.txt")));
        QString why;
        if (messages.open(QIODevice::ReadOnly))
            why = QString::fromUtf8(messages.read(400)).trimmed();
        description = QStringLiteral("The file is no Lotus sheet that ssconvert can read.");
        if (!why.isEmpty())
            description += u' ' + why;
        return false;
    }
    return OpenWorkbook(target, description);
}

} // namespace readers

std::unique_ptr<IProviderReader> MakeLotusReader(int32_t)
{
    return std::make_unique<readers::LotusReader>();
}

} // namespace Quillmark5
