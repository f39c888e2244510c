// Shared fixture data of the record set tests.
#pragma once

#include "platform/ComError.h"
#include "platform/RecordSet.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace rstest {

inline const QString kFlag = QStringLiteral("B_r_e_n_n_i_c_k_V_i_s_i_b_l_e_F_i_e_l_d_F_l_a_g");

// Six records of every kind of field, with Nulls, an empty text, texts with
// quotes and brackets, times on dates and repeated values for stable sorts.
inline std::shared_ptr<platform::RecordSet> MakeSample()
{
    using namespace platform;
    auto rs = RecordSet::Create();
    auto &f = rs->Fields();
    f.Append("ID", adInteger);
    f.Append("City", adVarWChar, 50);
    f.Append("Qty", adSmallInt);
    f.Append("Price", adCurrency);
    f.Append("When", adDate);
    f.Append("Note", adLongVarWChar, 536870910, 234);
    f.Append("Ratio", adDouble);
    f.Append("Data", adLongVarBinary);
    f.Append("Any", adVariant);
    f.Append("Zip]Code", adVarWChar, 10);
    f.Append(kFlag, adBoolean, 1);
    rs->Open();
    const QVariant null;
    auto dt = [](int y, int m, int d, int h = 0, int mi = 0) {
        return QVariant(QDateTime(QDate(y, m, d), QTime(h, mi)));
    };
    rs->AddNew({1, "Berlin", 5, 1.5, dt(2024, 1, 15, 10), "O'Hare", 0.5, QByteArray("\x01\x02", 2), 7, "10115", true});
    rs->AddNew({2, "bern", 12, 2.25, dt(2023, 12, 31), "", -1.0, null, "abc", "3000", false});
    rs->AddNew({3, "Hamburg", null, 0, null, null, 2.0, null, null, "20095", true});
    rs->AddNew({4, "O'Hare", 7, 10, dt(2024, 2, 29), "x[y]z", 0.0, null, 2.5, "60666", true});
    rs->AddNew({5, "Bremen", 5, 3, dt(2024, 1, 15), "Berliner", 1e10, null, "Zed", "28195", true});
    rs->AddNew({6, null, -3, 4, dt(2022, 6, 1), null, 3.0, null, true, null, false});
    rs->MoveFirst();
    return rs;
}

// IDs of the view, in view order; leaves the record set on its first record.
inline std::vector<int> Ids(platform::RecordSet &rs)
{
    std::vector<int> ids;
    if (rs.RecordCount() == 0)
        return ids;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        ids.push_back(rs.Fields().Item("ID").Value().toInt());
        rs.MoveNext();
    }
    rs.MoveFirst();
    return ids;
}

// The ComError number that `f` raises, 0 when it raises none.
inline int32_t ErrorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const platform::ComError &e) {
        return e.Number();
    }
    return 0;
}

} // namespace rstest
