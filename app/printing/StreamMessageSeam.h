#pragma once

#include "app/shell/MessageSeam.h"

#include <QString>
#include <cstdint>

class QTextStream;
class QWidget;

namespace Quillmark5 {

// The messages of a run nobody watches: each one a line on a stream
// ("Quillmark5: " and the text on one line), answered as a box that could
// not be shown (MrNone).
class StreamMessageSeam : public MessageSeam {
public:
    explicit StreamMessageSeam(QTextStream &out) : out_(out) {}
    int32_t ShowMessage(const QString &text, int32_t style, QWidget *owner) override;
    int32_t ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &checkPrompt,
                                 int32_t &checkValue, QWidget *parent) override;

private:
    QTextStream &out_;
};

} // namespace Quillmark5
