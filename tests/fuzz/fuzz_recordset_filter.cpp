// Fuzzes the filter and sort parsers: any text is either applied or refused
// with ComError, and a refused text leaves the previous filter in force.
#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace {

std::shared_ptr<platform::RecordSet> Sample()
{
    using namespace platform;
    auto rs = RecordSet::Create();
    auto &f = rs->Fields();
    f.Append("ID", adInteger);
    f.Append("City", adVarWChar, 50);
    f.Append("Qty", adSmallInt);
    f.Append("Price", adCurrency);
    f.Append("When", adDate);
    f.Append("Ratio", adDouble);
    f.Append("Any", adVariant);
    f.Append("Data", adVarBinary);
    f.Append("a]b", adVarWChar, 10);
    f.Append("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g", adBoolean);
    rs->Open();
    const QVariant null;
    rs->AddNew({1, "Berlin", 5, 1.5, QDateTime(QDate(2024, 1, 15), QTime(10, 0)), 0.5, 7, QByteArray("x"), "]", true});
    rs->AddNew({2, "O'Hare", null, 2, null, -1.0, "abc", null, null, false});
    rs->AddNew({3, null, 7, null, QDateTime(QDate(1999, 12, 31), QTime(0, 0)), 1e300, null, null, "z", true});
    return rs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::shared_ptr<platform::RecordSet> rs = Sample();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    rs->SetFilter(QStringLiteral("[Qty] <> Null"));
    try {
        rs->SetFilter(text);
        (void)rs->RecordCount();
    } catch (const platform::ComError &) {
        if (rs->Filter().toString() != QStringLiteral("[Qty] <> Null") || rs->RecordCount() != 2)
            __builtin_trap();
    }
    rs->SetFilter(0);
    try {
        rs->SetSort(text);
    } catch (const platform::ComError &) {
    }
    try {
        rs->MoveFirst();
        rs->Find(text);
    } catch (const platform::ComError &) {
    }
    rs->SetSort(QString());
    return 0;
}
