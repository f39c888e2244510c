// The records of a merge benchmark's CSV (header line first) as a record set
// of text fields named by the header.
#pragma once

#include "CsvReader.h"

#include "platform/RecordSet.h"

#include <QVariantList>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace benchcsv {

// Up to `limit` records of the file, positioned on the first; null when the
// file cannot be read or has no header line.
inline std::shared_ptr<platform::RecordSet> ReadRecords(const std::string &path,
                                                        long limit = std::numeric_limits<long>::max())
{
    CsvReader reader;
    std::vector<std::string> fields;
    if (!reader.Open(path) || !reader.Next(fields))
        return nullptr;
    auto rs = platform::RecordSet::Create();
    for (std::string name : fields) {
        if (name.compare(0, 3, "\xEF\xBB\xBF") == 0)
            name.erase(0, 3);
        rs->Fields().Append(QString::fromStdString(name), platform::adVarWChar, 255);
    }
    const size_t columns = fields.size();
    rs->Open();
    QVariantList values;
    for (long n = 0; n < limit && reader.Next(fields); ++n) {
        values.clear();
        for (size_t i = 0; i < columns; ++i)
            values.append(i < fields.size() ? QVariant(QString::fromUtf8(fields[i].data(), qsizetype(fields[i].size())))
                                            : QVariant());
        rs->AddNew(values);
    }
    if (rs->RecordCount() > 0)
        rs->MoveFirst();
    return rs;
}

} // namespace benchcsv
