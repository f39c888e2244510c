#include "app/datasource/readers/DbaseTable.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "app/datasource/readers/SheetSourceReader.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Quillmark5 {

namespace readers {

namespace {

// The provider of a dBase "database" is the folder; the table is the file.
class DbaseReader : public IProviderReader {
public:
    bool Open(const ProviderLink &link, QString &description) override
    {
        const QFileInfo info(link.file);
        if (!info.absoluteDir().exists()) {
            description = QStringLiteral("The folder %1 does not exist.").arg(info.absolutePath());
            return false;
        }
        return true;
    }

    std::shared_ptr<platform::RecordSet> Read(const ProviderLink &link) override
    {
        notice_.clear();
        QString path = link.file;
        if (link.isQuery) {
            QString table;
            if (!TableOfSimpleSelect(link.table, table))
                RaiseReaderError(QStringLiteral("Only queries of the form SELECT * FROM [table] can be run on this source."));
            // The table names a file of the folder, nothing outside it.
            if (table.isEmpty() || table.contains(u'/') || table == QLatin1StringView("..")
                || table == QLatin1StringView("."))
                RaiseReaderError(QStringLiteral("The table %1 is no file of the folder.").arg(table));
            if (QFileInfo(table).suffix().isEmpty())
                table += QStringLiteral(".dbf");
            path = QFileInfo(link.file).absoluteDir().filePath(table);
        }
        QFile file;
        if (!platform::OpenRegularFile(file, path))
            RaiseReaderError(QStringLiteral("The table %1 does not exist.").arg(QFileInfo(path).fileName()));
        if (file.size() > kDbaseMaxFileBytes)
            RaiseReaderError(QStringLiteral("The table is too large (%1 bytes).").arg(file.size()));
        const QByteArray dbf = file.readAll();
        QByteArray cpg;
        const QFileInfo info(path);
        for (const char *ext : {".cpg", ".CPG"}) {
            QFile cpgFile;
            if (cpg.isNull()
                && platform::OpenRegularFile(cpgFile, info.absoluteDir().filePath(info.completeBaseName() + QLatin1StringView(ext))))
                cpg = cpgFile.read(256);
        }
        DbaseTable table = ReadDbaseTable(dbf, cpg, link.fieldsOnly);
        if (!table.unreadFields.isEmpty())
            notice_ = QStringLiteral("The memo fields %1 cannot be read on this system and come through empty.")
                          .arg(table.unreadFields.join(QStringLiteral(", ")));
        return table.rs;
    }

    std::shared_ptr<platform::RecordSet> Tables(const ProviderLink &link) override
    {
        const QDir folder = QFileInfo(link.file).absoluteDir();
        const QStringList names =
            folder.entryList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files | QDir::Hidden, QDir::Name);
        return TableListRecordSet(names, QStringLiteral("TABLE"));
    }

    QString Notice() const override { return notice_; }

private:
    QString notice_;
};

} // namespace

} // namespace readers

std::unique_ptr<IProviderReader> MakeDbaseReader(int32_t)
{
    return std::make_unique<readers::DbaseReader>();
}

} // namespace Quillmark5
