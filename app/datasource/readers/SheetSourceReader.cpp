#include "app/datasource/readers/SheetSourceReader.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace Quillmark5 {

namespace readers {

SpreadsheetFormat SniffSpreadsheet(const QByteArray &head)
{
    if (head.startsWith("PK"))
        return SpreadsheetFormat::Xlsx;
    if (head.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
        return SpreadsheetFormat::Xls;
    return SpreadsheetFormat::Unknown;
}

std::shared_ptr<platform::RecordSet> TableListRecordSet(const QStringList &names, const QString &type)
{
    auto rs = platform::RecordSet::Create();
    rs->Fields().Append(QStringLiteral("TABLE_NAME"), platform::adVarWChar, 255);
    rs->Fields().Append(QStringLiteral("TABLE_TYPE"), platform::adVarWChar, 255);
    rs->Open();
    for (const auto &name : names)
        rs->AddNew({name, type});
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    return rs;
}

bool SheetSourceReader::OpenWorkbook(const QString &path, QString &description)
{
    QFile file;
    if (!platform::OpenRegularFile(file, path)) {
        description = QStringLiteral("The file %1 cannot be opened.").arg(path);
        return false;
    }
    const QByteArray head = file.read(8);
    switch (SniffSpreadsheet(head)) {
    case SpreadsheetFormat::Xlsx: {
        if (file.size() > kXlsxMaxFileBytes) {
            description = QStringLiteral("The file is too large (%1 bytes).").arg(file.size());
            return false;
        }
        file.seek(0);
        const QByteArray bytes = file.readAll();
        xlsx_ = std::make_unique<XlsxWorkbook>();
        return xlsx_->Open(bytes, description);
    }
    case SpreadsheetFormat::Xls: {
        xls_ = std::make_unique<XlsWorkbook>();
        if (xls_->OpenFile(path, description))
            return true;
        // A workbook of the XML format saved with a password is a compound
        // document holding the encrypted package.
        // (Directory names are UTF-16LE.)
        static const char16_t kEncryptedPackage[] = u"EncryptedPackage";
        const QByteArray name = QByteArray::fromRawData(reinterpret_cast<const char *>(kEncryptedPackage), 32);
        file.seek(0);
        if (file.size() <= kXlsMaxFileBytes && file.readAll().contains(name))
            description = QStringLiteral("The workbook is protected by a password; protected workbooks cannot be read "
                                         "on this system.");
        return false;
    }
    case SpreadsheetFormat::Unknown:
        break;
    }
    description = QStringLiteral("The file is no workbook in a format this program reads (.xlsx or .xls).");
    return false;
}

QStringList SheetSourceReader::SheetNames() const
{
    if (xlsx_)
        return xlsx_->SheetNames();
    if (xls_)
        return xls_->SheetNames();
    return {};
}

std::shared_ptr<platform::RecordSet> SheetSourceReader::Tables(const ProviderLink &)
{
    QStringList names;
    for (const auto &sheet : SheetNames())
        names.append(SheetTableName(sheet));
    return TableListRecordSet(names, QStringLiteral("TABLE"));
}

std::shared_ptr<platform::RecordSet> SheetSourceReader::Read(const ProviderLink &link)
{
    QString table = link.table;
    if (link.isQuery && !TableOfSimpleSelect(link.table, table))
        RaiseReaderError(QStringLiteral("Only queries of the form SELECT * FROM [table] can be run on this source."));
    bool hadDollar = false;
    const QString sheet = SheetOfTableName(table, &hadDollar);
    const QStringList names = SheetNames();
    int index = -1;
    if (hadDollar || anyNameForOnlySheet_) {
        for (int i = 0; i < names.size() && index < 0; ++i)
            if (names[i].compare(sheet, Qt::CaseInsensitive) == 0)
                index = i;
    }
    if (index < 0 && anyNameForOnlySheet_ && names.size() == 1)
        index = 0;
    if (index < 0)
        RaiseReaderError(QStringLiteral("The workbook has no table %1.").arg(table));
    SheetGrid grid = xlsx_ ? xlsx_->ReadSheet(index) : xls_->ReadSheet(index);
    return SheetToRecordSet(grid, link.useHeader, link.fieldsOnly);
}

bool SpreadsheetReader::Open(const ProviderLink &link, QString &description)
{
    return OpenWorkbook(link.file, description);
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
        description = QStringLiteral("The file %1 cannot be opened.").arg(link.file);
        return false;
    }
    if (in.size() > kLotusMaxFileBytes) {
        description = QStringLiteral("The file is too large (%1 bytes).").arg(in.size());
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

std::unique_ptr<IProviderReader> MakeSpreadsheetReader(int32_t)
{
    return std::make_unique<readers::SpreadsheetReader>();
}

std::unique_ptr<IProviderReader> MakeLotusReader(int32_t)
{
    return std::make_unique<readers::LotusReader>();
}

} // namespace Quillmark5
