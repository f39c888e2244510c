#include "app/dialogs/CredentialsDialog.h"

#include "app/dialogs/OkCancelButtons.h"
#include "app/shell/AppIcon.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/TextBoxSelection.h"
#include "app/shell/TextTable.h"
#include "platform/widgets/DialogFrame.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Quillmark5 {

namespace {

constexpr int kMaxLength = 255;
constexpr int kIconPixels = 32;
constexpr int kTextWidth = 320;

QLineEdit *NewBox(QWidget *parent, const QString &name, const QString &toolTip)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(kMaxLength);
    box->setToolTip(toolTip);
    return box;
}

} // namespace

CredentialsDialog::CredentialsDialog(QWidget *owner)
    : QDialog(owner)
{
    platform::UseDialogFrame(this);
    SetAppIcon(this);
    setWindowTitle(GetText(108004));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-password"), windowIcon()).pixmap(kIconPixels));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *explanation = new QLabel(GetText(108005), this);
    explanation->setWordWrap(true);
    explanation->setFixedWidth(kTextWidth);

    txtDomain_ =
        NewBox(this, QStringLiteral("txtDomain"), QStringLiteral("Nome del dominio di cui fa parte l'amministratore"));
    txtUser_ = NewBox(this, QStringLiteral("txtUser"), QStringLiteral("nome utente dell'amministratore"));
    txtPass_ = NewBox(this, QStringLiteral("txtPass"), QStringLiteral("Password dell'amministratore"));
    txtPass_->setEchoMode(QLineEdit::Password);
    auto *domainCaption = new QLabel(GetText(108006), this);
    auto *userCaption = new QLabel(GetText(108007), this);
    auto *passCaption = new QLabel(GetText(108008), this);
    domainCaption->setBuddy(txtDomain_);
    userCaption->setBuddy(txtUser_);
    passCaption->setBuddy(txtPass_);

    auto *top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(explanation, 1);
    auto *boxes = new QVBoxLayout;
    for (auto [caption, box] :
         {std::pair{domainCaption, txtDomain_}, std::pair{userCaption, txtUser_}, std::pair{passCaption, txtPass_}}) {
        boxes->addWidget(caption);
        boxes->addWidget(box);
        boxes->addSpacing(4);
        box->installEventFilter(this);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(boxes);
    layout->addWidget(AddOkCancelButtons(this, cmdOk_, cmdCancel_));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtDomain_, &QLineEdit::textEdited, this, [this](const QString &text) { DomainEdited(text); });
}

void CredentialsDialog::SetUserName(const QString &value)
{
    userName_ = value;
    txtUser_->setText(value);
}

void CredentialsDialog::SetDomain(const QString &value)
{
    domain_ = value;
    domainShown_ = value;
    txtDomain_->setText(value);
}

void CredentialsDialog::SetPassword(const QString &value)
{
    password_ = value;
    txtPass_->setText(value);
}

// Only what the user put in goes to capitals (typed or pasted); text that
// was there before the edit stays as it was.
void CredentialsDialog::DomainEdited(const QString &text)
{
    const QString &before = domainShown_;
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), text.size());
    while (prefix < shorter && before[prefix] == text[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == text[text.size() - 1 - suffix])
        ++suffix;
    QString upper = text;
    for (qsizetype i = prefix; i < text.size() - suffix; ++i)
        upper[i] = upper[i].toUpper();
    if (upper != text) {
        const int cursor = txtDomain_->cursorPosition();
        txtDomain_->setText(upper);
        txtDomain_->setCursorPosition(cursor);
    }
    domainShown_ = upper;
}

void CredentialsDialog::accept()
{
    QString message;
    if (txtUser_->text().isEmpty())
        message = GetText(108002);
    if (txtDomain_->text().isEmpty())
        message = GetText(108003);
    if (!message.isEmpty()) {
        ShowMessage(message, MbIconInformation, this);
        return;
    }
    userName_ = txtUser_->text();
    domain_ = txtDomain_->text();
    password_ = txtPass_->text();
    success_ = true;
    QDialog::accept();
}

bool CredentialsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            SelectAllText(box);
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace Quillmark5
