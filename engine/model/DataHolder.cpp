#include "engine/model/DataHolder.h"

namespace kvLabelPrinter5 {

namespace {
// Overwrites the characters of a text that no other QString shares, so a
// password does not linger in freed memory.
void Wipe(QString &text)
{
    if (!text.isEmpty() && !text.isDetached())
        text = QString(); // shared with a caller: only drop our reference
    if (!text.isEmpty()) {
        volatile char16_t *data = reinterpret_cast<volatile char16_t *>(text.data());
        for (qsizetype i = 0; i < text.size(); ++i)
            data[i] = u'\0';
    }
    text = QString();
}
} // namespace

std::shared_ptr<DataHolder> DataHolder::Create()
{
    return std::make_shared<DataHolder>();
}

DataHolder::~DataHolder()
{
    Wipe(password_);
}

void DataHolder::SetRecordset(std::shared_ptr<platform::RecordSet> value)
{
    recordset_ = std::move(value);
    hasRecordset_ = static_cast<bool>(recordset_);
}

void DataHolder::SetPassword(const QString &value)
{
    Wipe(password_);
    password_ = value;
}

} // namespace kvLabelPrinter5
