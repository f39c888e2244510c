#include "app/mainwindow/DataRefreshPassword.h"

#include "app/dialogs/OkCancelButtons.h"
#include "app/shell/TextTable.h"
#include "platform/widgets/DialogFrame.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Quillmark5 {

namespace {

std::optional<QString> MaskedPasswordDialog(const QString &linkText, QWidget *owner)
{
    QDialog dialog(owner);
    platform::UseDialogFrame(&dialog);
    dialog.setObjectName(QStringLiteral("frmLinkPassword"));
    dialog.setWindowTitle(GetText(110437));
    auto *prompt = new QLabel(GetText(110436), &dialog);
    prompt->setTextFormat(Qt::PlainText);
    auto *link = new QLabel(linkText, &dialog);
    link->setTextFormat(Qt::PlainText);
    link->setWordWrap(true);
    auto *box = new QLineEdit(&dialog);
    box->setObjectName(QStringLiteral("txtPassword"));
    box->setEchoMode(QLineEdit::Password);
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QDialogButtonBox *buttons = AddOkCancelButtons(&dialog, ok, cancel);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(link);
    layout->addWidget(prompt);
    layout->addWidget(box);
    layout->addWidget(buttons);
    box->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return box->text();
}

LinkPasswordPrompt &CurrentLinkPasswordPrompt()
{
    static LinkPasswordPrompt prompt;
    return prompt;
}

} // namespace

std::optional<QString> AskLinkPassword(const QString &linkText, QWidget *owner)
{
    const LinkPasswordPrompt &prompt = CurrentLinkPasswordPrompt();
    return prompt ? prompt(linkText, owner) : MaskedPasswordDialog(linkText, owner);
}

LinkPasswordPrompt SetLinkPasswordPrompt(LinkPasswordPrompt prompt)
{
    LinkPasswordPrompt previous = std::move(CurrentLinkPasswordPrompt());
    CurrentLinkPasswordPrompt() = std::move(prompt);
    return previous;
}

} // namespace Quillmark5
