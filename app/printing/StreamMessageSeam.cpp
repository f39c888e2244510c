#include "app/printing/StreamMessageSeam.h"

#include <QTextStream>

namespace Quillmark5 {

int32_t StreamMessageSeam::ShowMessage(const QString &text, int32_t, QWidget *)
{
    // One line per message, whatever breaks the text holds.
    out_ << "Quillmark5: " << text.simplified() << Qt::endl;
    return MrNone;
}

int32_t StreamMessageSeam::ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &, int32_t &,
                                                QWidget *parent)
{
    return ShowMessage(prompt, style, parent);
}

} // namespace Quillmark5
