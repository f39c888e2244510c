#include "app/editors/common/EditorFrame.h"
#include "platform/widgets/DialogFrame.h"

#include "app/help/HelpLinks.h"
#include "app/shell/TextTable.h"
#include "app/widgets/KeyboardReach.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Quillmark5 {

QToolButton *NewHelpIcon(QWidget *parent)
{
    auto *help = new QToolButton(parent);
    help->setObjectName(QStringLiteral("imgHelp"));
    help->setAutoRaise(true);
    help->setIconSize(QSize(32, 32));
    help->setFocusPolicy(Qt::NoFocus);
    InitHelpIcon(help);
    return help;
}

EditorFrame::EditorFrame(QWidget *parent) : QDialog(parent)
{
    platform::UseDialogFrame(this);
    InstallHelpKeyAction(this, [this] { HelpKey(); });
}

QHBoxLayout *EditorFrame::BuildRow(const FrameOptions &options)
{
    // text-ids: 103009 103003 103002
    row_ = new QHBoxLayout;
    // Every window of the frame has a help topic.
    help_ = NewHelpIcon(this);
    connect(help_, &QToolButton::clicked, this, [this] { ShowHelp(); });
    row_->addWidget(help_);
    row_->addStretch(1);
    const int captions[] = {103009, 103003, 103002};
    // Made in their row's order, which Tab follows.
    for (int i : {kOk, kApply, kCancel}) {
        buttons_[size_t(i)] = new QPushButton(GetText(captions[i]), this);
        buttons_[size_t(i)]->setObjectName(QStringLiteral("cmdDo%1").arg(i));
        buttons_[size_t(i)]->setAutoDefault(options.autoDefault);
        connect(buttons_[size_t(i)], &QPushButton::clicked, this, [this, i] { PressFrameButton(i); });
        PressOnEnterWhenFocused(buttons_[size_t(i)]);
    }
    okIsDefault_ = options.okIsDefault;
    buttons_[kOk]->setDefault(okIsDefault_);
    buttons_[kApply]->setEnabled(false);
    for (int i : {kOk, kApply, kCancel})
        row_->addWidget(buttons_[size_t(i)]);
    return row_;
}

// An editor is a fixed dialog: as large as its pages need, and the user
// cannot resize it.
void EditorFrame::SetUpFrame(QLayout *body, const FrameOptions &options)
{
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addLayout(body, 1);
    outer->addLayout(BuildRow(options));
}

void EditorFrame::SetUpFrame(QWidget *body, const FrameOptions &options)
{
    auto *outer = new QVBoxLayout(this);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(body, 1);
    outer->addLayout(BuildRow(options));
}

void EditorFrame::InsertInRow(QWidget *w, int stretch) { row_->insertWidget(1, w, stretch); }

void EditorFrame::reject() { PressFrameButton(kCancel); }

void EditorFrame::EndRun(bool accepted) { QDialog::done(accepted ? QDialog::Accepted : QDialog::Rejected); }

void EditorFrame::closeEvent(QCloseEvent *event)
{
    // The close box presses nothing: nothing is written or restored.
    if (!CloseBoxCloses()) {
        event->ignore();
        return;
    }
    event->accept();
    QDialog::done(QDialog::Rejected);
    ClosedByBox();
}

void EditorFrame::KeepEnterIn(QWidget *box)
{
    enterBox_ = box;
    box->installEventFilter(this);
}

bool EditorFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == enterBox_ && okIsDefault_) {
        if (event->type() == QEvent::FocusIn)
            buttons_[kOk]->setDefault(false);
        else if (event->type() == QEvent::FocusOut)
            buttons_[kOk]->setDefault(true);
    }
    return QDialog::eventFilter(watched, event);
}

void EditorFrame::MarkChanged()
{
    if (!loading_)
        buttons_[kApply]->setEnabled(true);
}

bool EditorFrame::Changed() const { return buttons_[kApply]->isEnabled(); }

void EditorFrame::SetChanged(bool changed) { buttons_[kApply]->setEnabled(changed); }

} // namespace Quillmark5
