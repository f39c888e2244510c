// A message seam for tests: every box shown is recorded, and each is answered
// from a queue of expected answers. A box with no answer left fails the test
// and is answered 0. Installed for the life of the object.
#pragma once

#include "app/shell/MessageSeam.h"

#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <vector>

namespace QuillmarkTest {

struct ShownMessage {
    QString text;
    int32_t style = 0;
    QString checkPrompt;
    int32_t checkValueIn = 0;
    QWidget *owner = nullptr;
};

struct ScriptedAnswer {
    int32_t result = Quillmark5::MrOk;
    int32_t checkValue = -1; // -1: leave the check value as it came in
};

class ScriptedMessageSeam final : public Quillmark5::MessageSeam {
public:
    std::vector<ShownMessage> shown;
    std::deque<ScriptedAnswer> answers;
    // Called as each box is shown, before it is answered: what the program
    // shows around the box at that moment.
    std::function<void(const QString &text)> onShow;
    // Stands for the standard seam's boxes: windows with an event loop.
    bool opensWindows = false;
    bool OpensWindows() const override { return opensWindows; }

    void Answer(int32_t result, int32_t checkValue = -1) { answers.push_back({result, checkValue}); }

    int32_t ShowMessage(const QString &text, int32_t style, QWidget *owner) override
    {
        shown.push_back({text, style, QString(), 0, owner});
        if (onShow)
            onShow(text);
        return Next(text).result;
    }
    int32_t ShowMessageWithCheck(const QString &prompt, int32_t style, const QString &checkPrompt,
                                 int32_t &checkValue, QWidget *parent) override
    {
        shown.push_back({prompt, style, checkPrompt, checkValue, parent});
        if (onShow)
            onShow(prompt);
        const ScriptedAnswer answer = Next(prompt);
        if (answer.checkValue >= 0 && !checkPrompt.isEmpty())
            checkValue = answer.checkValue;
        return answer.result;
    }

private:
    ScriptedAnswer Next(const QString &text)
    {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected message box: " << text.toStdString();
            return {0, -1};
        }
        ScriptedAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Installs a scripted seam for one scope and puts the previous one back.
class MessageSeamScope {
public:
    MessageSeamScope() : seam(std::make_shared<ScriptedMessageSeam>())
    {
        previous_ = Quillmark5::SetMessageSeam(seam);
    }
    ~MessageSeamScope() { Quillmark5::SetMessageSeam(previous_); }
    std::shared_ptr<ScriptedMessageSeam> seam;

private:
    std::shared_ptr<Quillmark5::MessageSeam> previous_;
};

} // namespace QuillmarkTest
