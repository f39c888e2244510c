#include "app/shell/MessageSeam.h"

#include <QTextStream>

#include <cstdio>

namespace Quillmark5 {

namespace {

StandardMessageSeamFactory gStandardFactory = nullptr;

// Without the widgets: each message one line on the error output, answered
// by no button.
class ErrorOutputMessageSeam final : public MessageSeam {
public:
    int32_t ShowMessage(const QString &text, int32_t, QWidget *) override
    {
        QTextStream err(stderr);
        err << "Quillmark5: " << text.simplified() << Qt::endl;
        return MrNone;
    }
    int32_t ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &, int32_t &,
                                 QWidget *parent) override
    {
        return ShowMessage(prompt, style, parent);
    }
};

} // namespace

void SetStandardMessageSeamFactory(StandardMessageSeamFactory factory) { gStandardFactory = factory; }

std::shared_ptr<MessageSeam> StandardMessageSeam()
{
    static auto seam = gStandardFactory ? gStandardFactory() : std::make_shared<ErrorOutputMessageSeam>();
    return seam;
}

} // namespace Quillmark5
