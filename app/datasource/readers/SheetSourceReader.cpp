#include "app/datasource/readers/SheetSourceReader.h"
#include "app/datasource/ProviderReader.h"

#include "app/datasource/readers/ReaderCommon.h"
#include "platform/RegularFile.h"

#include <QFile>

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
        description = FileCannotBeOpenedText(path);
        return false;
    }
    const QByteArray head = file.read(8);
    switch (SniffSpreadsheet(head)) {
    case SpreadsheetFormat::Xlsx: {
        // The file is held whole while it is read.
        SheetLoadMemoryCheck()(FileLoadSubject(path), file.size());
        const std::optional<QByteArray> bytes =
            file.seek(0) ? platform::ReadWholeWithin(file, file.size()) : std::nullopt;
        if (!bytes) {
            description = FileCannotBeOpenedText(path);
            return false;
        }
        xlsx_ = std::make_unique<XlsxWorkbook>();
        xlsx_->SetMemoryCheck(SheetLoadMemoryCheck());
        xlsx_->SetStop(&aborted_);
        return xlsx_->Open(*bytes, description, path);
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
        if (file.size() <= XlsMaxFileBytes() && file.readAll().contains(name))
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
    if (xlsx_)
        return xlsx_->ReadSheetRecords(index, link.useHeader, link.fieldsOnly);
    SheetGrid grid = xls_->ReadSheet(index);
    return SheetToRecordSet(grid, link.useHeader, link.fieldsOnly, SheetLoadMemoryCheck());
}

} // namespace readers

} // namespace Quillmark5
