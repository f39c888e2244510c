#include "app/datasource/readers/DbaseTable.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "app/datasource/readers/SheetSourceReader.h"
#include "platform/ComError.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Quillmark5 {

namespace readers {

namespace {

// The file beside a table with its base name and the given suffix, in any
// letter case (the spelling of the table's own name first); empty when there
// is none.
QString SiblingFile(const QFileInfo &table, const QString &suffix)
{
    const QDir folder = table.absoluteDir();
    const QString exact = table.completeBaseName() + u'.' + suffix;
    for (const QString &name : {exact, table.completeBaseName() + u'.' + suffix.toUpper()})
        if (QFileInfo(folder.filePath(name)).isFile())
            return folder.filePath(name);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
        if (name.compare(exact, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    return QString();
}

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
        const QFileInfo info(path);
        // The table's own faults name the table: the user may have
        // several in the folder.
        const DbaseMemoFile *memoNamed = nullptr;
        // Called while e is handled.
        const auto named = [&](const platform::ComError &e) {
            // A refusal that names its file (the table's, or its memo
            // file's) stands as it is.
            if (e.Description().contains(info.fileName())
                || (memoNamed && !memoNamed->path.isEmpty()
                    && e.Description().contains(QFileInfo(memoNamed->path).fileName())))
                throw;
            RaiseReaderError(
                QStringLiteral("The table \"%1\" cannot be read: %2").arg(QDir::toNativeSeparators(path), e.Description()));
        };
        const int64_t fileSize = file.size();
        if (fileSize > DbaseMaxFileBytes() && !link.fieldsOnly)
            RaiseReaderError(FileOverBudgetText(path, fileSize, DbaseMaxFileBytes()));
        // The records take more than the file: they are counted from the
        // header before any is read. A load of the fields reads up to the
        // first record that is not deleted, whatever the table's size.
        int64_t readUpTo = fileSize;
        try {
            const QByteArray head = file.read(kDbaseHeaderMostBytes);
            if (const int64_t needs = DbaseLoadBytes(head, fileSize); !link.fieldsOnly && needs > DbaseMaxFileBytes())
                RaiseReaderError(FileOverBudgetText(path, needs, DbaseMaxFileBytes()));
            if (link.fieldsOnly) {
                // Deleted records before the first one kept are passed
                // over a block of records at a time.
                const DbaseRecordPlaces records = DbaseRecordsOf(head);
                const int64_t perBlock = std::max<int64_t>(1, (int64_t(1) << 20) / records.length);
                int64_t at = records.first;
                bool kept = false;
                while (!kept && at < fileSize && at - records.first < DbaseMaxFileBytes() && file.seek(at)) {
                    const QByteArray block = file.read(perBlock * records.length);
                    if (block.isEmpty())
                        break;
                    for (qsizetype mark = 0; mark < block.size() && !kept; mark += records.length) {
                        kept = block[mark] != '*';
                        if (!kept)
                            at += records.length;
                    }
                }
                readUpTo = std::min(fileSize, at + records.length);
            }
        } catch (const platform::ComError &e) {
            named(e);
        }
        std::optional<QByteArray> dbfRead;
        if (file.seek(0))
            dbfRead = readUpTo < fileSize ? std::optional<QByteArray>(file.read(readUpTo))
                                          : platform::ReadWholeWithin(file, DbaseMaxFileBytes());
        if (!dbfRead || dbfRead->size() < readUpTo)
            RaiseReaderError(QStringLiteral("The table %1 cannot be read.").arg(QFileInfo(path).fileName()));
        const QByteArray &dbf = *dbfRead;
        QByteArray cpg;
        QFile cpgFile;
        const QString cpgPath = SiblingFile(info, QStringLiteral("cpg"));
        if (!cpgPath.isEmpty() && platform::OpenRegularFile(cpgFile, cpgPath))
            cpg = cpgFile.read(256);
        // The memo file, bounded like the table itself: the one of the
        // table's version, else the other kind.
        DbaseMemoFile memo;
        QString memoSuffix = DbaseMemoSuffix(dbf);
        QString memoPath;
        if (DbaseHasMemoFields(dbf)) {
            memoPath = SiblingFile(info, memoSuffix);
            if (memoPath.isEmpty()) {
                memoSuffix = memoSuffix == QLatin1StringView("fpt") ? QStringLiteral("dbt") : QStringLiteral("fpt");
                memoPath = SiblingFile(info, memoSuffix);
            }
        }
        QFile memoFile;
        // A load of the fields does without a memo file too large to load.
        bool memoLeftOut = false;
        if (!memoPath.isEmpty() && platform::OpenRegularFile(memoFile, memoPath) && link.fieldsOnly &&
            memoFile.size() > DbaseMaxFileBytes()) {
            memoFile.close();
            memoLeftOut = true;
        }
        if (memoFile.isOpen()) {
            if (memoFile.size() > DbaseMaxFileBytes())
                RaiseReaderError(FileOverBudgetText(memoPath, memoFile.size(), DbaseMaxFileBytes()));
            memo.kind = memoSuffix == QLatin1StringView("fpt") ? DbaseMemoFile::Kind::Fpt : DbaseMemoFile::Kind::Dbt;
            std::optional<QByteArray> memoRead = platform::ReadWholeWithin(memoFile, DbaseMaxFileBytes());
            if (!memoRead)
                RaiseReaderError(QStringLiteral("The memo file %1 cannot be read.").arg(QFileInfo(memoPath).fileName()));
            memo.bytes = std::move(*memoRead);
            memo.path = memoPath;
        }
        DbaseTable table;
        memoNamed = &memo;
        try {
            table = ReadDbaseTable(dbf, cpg, link.fieldsOnly, memo, fileSize);
        } catch (const platform::ComError &e) {
            named(e);
        }
        if (memoLeftOut)
            table.memoFieldsWithoutFile.clear();
        // Each reason apart: a missing memo file is the user's to mend.
        QStringList notes;
        if (!table.memoFieldsWithoutFile.isEmpty())
            notes << QStringLiteral("The memo fields %1 come through empty: the memo file beside the table (%2.dbt "
                                    "or %2.fpt) is missing.")
                         .arg(table.memoFieldsWithoutFile.join(QStringLiteral(", ")), info.completeBaseName());
        if (!table.unreadFields.isEmpty())
            notes << QStringLiteral("The picture and binary fields %1 cannot be read on this system and come "
                                    "through empty.")
                         .arg(table.unreadFields.join(QStringLiteral(", ")));
        notice_ = notes.join(u'\n');
        return table.rs;
    }

    std::shared_ptr<platform::RecordSet> Tables(const ProviderLink &link) override
    {
        const QDir folder = QFileInfo(link.file).absoluteDir();
        // Any letter case of the extension: "Orders.Dbf" is a table too.
        const QStringList names = folder.entryList({QStringLiteral("*.dbf")},
                                                   QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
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
