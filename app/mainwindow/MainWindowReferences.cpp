// The values of reference chunks: page and label numbers, the job's file,
// the sheet's names, date and time, computer and user, the position on the
// sheet, the group's name and the check digit of the text before the chunk.
// ResolveReference answers while the engine renders, GetReferencePreview
// while an editor shows its preview. Values are typed (numbers, texts, a
// date) so that a chunk's pattern can format them; an invalid value is
// empty.
#include "app/mainwindow/MainWindow.h"

#include "engine/control/Helper.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/ModelTypes.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

QVariant MainWindow::JobReference(int32_t reference) const
{
    const LabelPrinter &c = *lbpMain_;
    switch (reference) {
    case kvmt_TotalPages:
        return QVariant(c.PageCount());
    case kvmt_FirstLabelOnPage:
        return QVariant(state_.PageFirstLabel);
    case kvmt_LastLabelOnPage:
        return QVariant(state_.PageLastLabel);
    case kvmt_TotalLabels:
        return QVariant(static_cast<int32_t>(std::clamp<int64_t>(c.TotalLabels(), 0, INT32_MAX)));
    case kvmt_FileName:
        return QVariant(JobFile());
    case kvmt_FileTitle:
        // The file's name without its folder; empty for a new job.
        return QVariant(JobFile().isEmpty() ? QString() : QFileInfo(JobFile()).fileName());
    case kvmt_LayoutBrand:
        return QVariant(c.LayoutBrand());
    case kvmt_LayoutInfo:
        return QVariant(c.LayoutInfo());
    case kvmt_LayoutName:
        return QVariant(c.LayoutName());
    case kvmt_CurrentDateTime:
        return QVariant(QDateTime::currentDateTime());
    case kvmt_MachineName:
        return QVariant(state_.CachedMachineName);
    case kvmt_UserName:
        return QVariant(state_.CachedUserName);
    default:
        return QVariant();
    }
}

QVariant MainWindow::ResolveReference(int32_t reference, int16_t column, int16_t row, int32_t positionCount,
                                      int32_t page, const QString &groupName, const QStringList &chunkTexts,
                                      int current)
{
    try {
        switch (reference) {
        case kvmt_CurrentPage:
            return QVariant(page);
        case kvmt_Column:
            return QVariant(int(column));
        case kvmt_Row:
            return QVariant(int(row));
        case kvmt_LabelNumber:
            return QVariant(positionCount);
        case kvmt_GroupName:
            return QVariant(groupName);
        case kvmt_Modulo10Checksum:
            // The chunks after this one are still empty: the joined list is
            // the text before it.
            if (current <= 0)
                return QVariant();
            return QVariant(Modulo10OfTrailingDigits(chunkTexts.join(QString())));
        default:
            return JobReference(reference);
        }
    } catch (...) {
        return QVariant();
    }
}

QVariant MainWindow::GetReferencePreview(int32_t reference, const std::shared_ptr<LabelGroup> &group,
                                         const QString &textSoFar)
{
    try {
        const LabelPrinter &c = *lbpMain_;
        switch (reference) {
        case kvmt_CurrentPage:
            return QVariant(c.Page());
        case kvmt_Column:
            return QVariant(int(c.FirstAvailableCol()));
        case kvmt_Row:
            return QVariant(int(c.FirstAvailableRow()));
        case kvmt_LabelNumber:
            return QVariant(state_.PageFirstLabel);
        case kvmt_GroupName:
            return group ? QVariant(group->Name()) : QVariant();
        case kvmt_Modulo10Checksum:
            return QVariant(Modulo10OfTrailingDigits(textSoFar));
        default:
            return JobReference(reference);
        }
    } catch (...) {
        return QVariant();
    }
}

QString MainWindow::Modulo10OfTrailingDigits(const QString &text) const
{
    qsizetype start = text.size();
    while (start > 0) {
        const QChar ch = text.at(start - 1);
        if (ch.unicode() < u'0' || ch.unicode() > u'9')
            break;
        --start;
    }
    if (start == text.size())
        return QString();
    try {
        return lbpMain_->Helper()->GetModulo10CheckDigit(text.mid(start));
    } catch (...) {
        return QString();
    }
}

} // namespace Quillmark5
