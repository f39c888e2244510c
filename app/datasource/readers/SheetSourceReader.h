// The provider readers of sources that are workbooks: what spreadsheets
// (SpreadsheetReader) and Lotus sheets (LotusReader) share. Tables are
// the sheets, named "Sheet1$".
#pragma once

#include "app/datasource/ProviderReader.h"
#include "app/datasource/readers/XlsWorkbook.h"
#include "app/datasource/readers/XlsxWorkbook.h"

#include <QByteArray>
#include <atomic>
#include <memory>

namespace Quillmark5::readers {

enum class SpreadsheetFormat { Unknown, Xlsx, Xls };
// The format the first bytes of a file show: "PK" a ZIP container, the
// OLE2 signature a compound document.
SpreadsheetFormat SniffSpreadsheet(const QByteArray &head);

// The text-field record set of a table list.
std::shared_ptr<platform::RecordSet> TableListRecordSet(const QStringList &names, const QString &type);

class SheetSourceReader : public IProviderReader {
public:
    std::shared_ptr<platform::RecordSet> Read(const ProviderLink &link) override;
    std::shared_ptr<platform::RecordSet> Tables(const ProviderLink &link) override;
    // A workbook (.xlsx) being read stops at its sheet's next row.
    void Abort() override { aborted_.store(true); }

protected:
    // Opens the workbook of a file by its first bytes.
    bool OpenWorkbook(const QString &path, QString &description);
    // A Lotus sheet has one sheet whose name the original provider chose;
    // any table name reads it.
    bool anyNameForOnlySheet_ = false;

private:
    QStringList SheetNames() const;
    std::atomic<bool> aborted_{false};
    std::unique_ptr<XlsxWorkbook> xlsx_;
    std::unique_ptr<XlsWorkbook> xls_;
};

} // namespace Quillmark5::readers
