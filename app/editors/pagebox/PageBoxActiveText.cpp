#include "app/editors/pagebox/PageBoxActiveText.h"

#include "engine/model/RtfStringEx.h"
#include "platform/VbFormat.h"

#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {
// References are formatted as the printed page formats them: weeks from
// Sunday, the first week holding 1 January.
const platform::FormatOptions kReferenceFormat{1, 1};
} // namespace

bool PageBoxAcceptsItem(int32_t kind, int32_t reference)
{
    if (kind == kvest_PlainText)
        return true;
    return kind == kvest_Reference && reference >= 0 && reference <= kLastPageBoxReference;
}

QString PageBoxPreviewText(const RtfStringEx &item, const QString &textSoFar, const ReferencePreviewSource &source)
{
    try {
        switch (item.ExStringType()) {
        case kvest_PlainText:
            return item.Caption();
        case kvest_Reference: {
            if (!source)
                return QString();
            const QVariant value = source(item.Reference(), textSoFar);
            if (!value.isValid() || value.isNull())
                return QString();
            return platform::Format(value, item.Format(), kReferenceFormat);
        }
        default:
            return QString();
        }
    } catch (const std::exception &) {
        return QString();
    }
}

} // namespace Quillmark5
