#include "updater/MessageBoxes.h"

#include "updater/LanguageTable.h"
#include "updater/UpdaterPaths.h"
#include "updater/UpdaterState.h"
#include "updater/UpdaterArguments.h"
#include "platform/widgets/DialogFrame.h"

#include <QMessageBox>
#include <QPushButton>

namespace OrvoUpdate {

namespace {

class QtUpdaterMessageSeam : public UpdaterMessageSeam {
public:
    int32_t ShowBox(const QString &prompt, int32_t style, const QString &title, QWidget *owner) override
    {
        QMessageBox box(owner);
        platform::UseDialogFrame(&box);
        box.setWindowTitle(title);
        // Prompts carry names from servers and files: shown as written.
        box.setTextFormat(Qt::PlainText);
        box.setText(prompt);
        switch (style & 0x70) {
        case kMbIconStop: box.setIcon(QMessageBox::Critical); break;
        case kMbIconQuestion: box.setIcon(QMessageBox::Question); break;
        case kMbIconExclamation: box.setIcon(QMessageBox::Warning); break;
        case kMbIconInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
        }
        // The buttons with their texts in the program's language (ids 101
        // to 105): Qt's own texts would stay English.
        struct ButtonOfResult {
            QMessageBox::StandardButton button;
            int32_t result;
            int32_t text;
        };
        const ButtonOfResult ok{QMessageBox::Ok, kMrOk, 103};
        const ButtonOfResult cancel{QMessageBox::Cancel, kMrCancel, 104};
        std::vector<ButtonOfResult> buttons;
        switch (style & 0x0F) {
        case kMbOkCancel: buttons = {ok, cancel}; break;
        case kMbYesNo: buttons = {{QMessageBox::Yes, kMrYes, 101}, {QMessageBox::No, kMrNo, 102}}; break;
        case kMbRetryCancel: buttons = {{QMessageBox::Retry, kMrRetry, 105}, cancel}; break;
        default: buttons = {ok}; break;
        }
        for (const ButtonOfResult &entry : buttons) {
            QPushButton *button = box.addButton(entry.button);
            const QString text = GetLangText(entry.text);
            if (!text.isEmpty())
                button->setText(text);
        }
        box.setDefaultButton(buttons.front().button);
        if (style & kMbSystemModal)
            box.setWindowModality(Qt::ApplicationModal);
        const int pressed = box.exec();
        for (const ButtonOfResult &entry : buttons) {
            if (pressed == entry.button)
                return entry.result;
        }
        // Closed by Escape or the close box: the box's cancel answer.
        return buttons.size() > 1 ? buttons.back().result : kMrOk;
    }
};

std::shared_ptr<UpdaterMessageSeam> &InstalledUpdaterSeam()
{
    static std::shared_ptr<UpdaterMessageSeam> seam = StandardUpdaterMessageSeam();
    return seam;
}

} // namespace

std::shared_ptr<UpdaterMessageSeam> StandardUpdaterMessageSeam()
{
    static std::shared_ptr<UpdaterMessageSeam> standard = std::make_shared<QtUpdaterMessageSeam>();
    return standard;
}

std::shared_ptr<UpdaterMessageSeam> SetUpdaterMessageSeam(std::shared_ptr<UpdaterMessageSeam> seam)
{
    std::shared_ptr<UpdaterMessageSeam> previous = InstalledUpdaterSeam();
    InstalledUpdaterSeam() = seam ? std::move(seam) : StandardUpdaterMessageSeam();
    return previous;
}

int32_t HookedMessageBox(const QString &prompt, int32_t style, QWidget *owner, int32_t preset)
{
    const int32_t mode = SharedState().UpdateMode;
    if (mode == kModeSilentCheck && preset != 0)
        return preset;
    if (mode == kModeSilent)
        return preset;
    return InstalledUpdaterSeam()->ShowBox(prompt, style, UpdaterTitle(), owner);
}

} // namespace OrvoUpdate
