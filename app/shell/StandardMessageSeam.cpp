// Placeholder standard seam until the message boxes are built: it writes the
// text to standard error and answers with the first button.
#include "app/shell/MessageSeam.h"

#include <QTextStream>

namespace Quillmark5 {

namespace {
int32_t FirstButton(int32_t style)
{
    switch (style & 0xF) {
    case MbAbortRetryIgnore: return MrAbort;
    case MbYesNoCancel:
    case MbYesNo: return MrYes;
    case MbRetryCancel: return MrRetry;
    default: return MrOk;
    }
}

class ConsoleMessageSeam final : public MessageSeam {
public:
    int32_t ShowMessage(const QString &text, int32_t style, QWidget *) override
    {
        QTextStream(stderr) << "Quillmark: " << text << '\n';
        return FirstButton(style);
    }
    int32_t ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &,
                                 int32_t &, QWidget *parent) override
    {
        return ShowMessage(prompt, style, parent);
    }
};
} // namespace

std::shared_ptr<MessageSeam> StandardMessageSeam()
{
    static auto seam = std::make_shared<ConsoleMessageSeam>();
    return seam;
}

} // namespace Quillmark5
