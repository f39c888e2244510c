#include "app/dialogs/PrintProgressBox.h"

#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "platform/widgets/DialogFrame.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Quillmark5 {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The print picture of the box.
QIcon PrintIcon()
{
    return IconFromResource(QStringLiteral("TLBPRINT32"));
}

} // namespace

PrintProgressBox::PrintProgressBox(QWidget *owner)
    : QDialog(owner)
    , lblInfo_(new QLabel(this))
    , imgPrint_(new QLabel(this))
    , cmdAbort_(new QPushButton(this))
{
    platform::UseDialogFrame(this, Qt::Tool | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("frmPrint"));
    setModal(false);
    setWindowTitle(GetText(107001));

    lblInfo_->setObjectName(QStringLiteral("lblInfo"));
    lblInfo_->setAlignment(Qt::AlignCenter);
    lblInfo_->setTextFormat(Qt::PlainText);
    lblInfo_->setAttribute(Qt::WA_TranslucentBackground);
    // Room for three lines, so that the box keeps its size from sheet to
    // sheet.
    lblInfo_->setMinimumHeight(lblInfo_->fontMetrics().lineSpacing() * 3);
    lblInfo_->setMinimumWidth(lblInfo_->fontMetrics().averageCharWidth() * 28);

    imgPrint_->setObjectName(QStringLiteral("imgPrint"));
    const QIcon icon = PrintIcon();
    imgPrint_->setPixmap(icon.pixmap(32, 32));
    imgPrint_->setFixedSize(32, 32);
    imgPrint_->setScaledContents(true);
    // Without a picture the text takes the whole width.
    imgPrint_->setVisible(!icon.isNull());

    cmdAbort_->setObjectName(QStringLiteral("cmdAbort"));
    cmdAbort_->setText(GetText(110826));
    cmdAbort_->setDefault(true);
    cmdAbort_->setAutoDefault(true);
    connect(cmdAbort_, &QPushButton::clicked, this, [this] { Abort(); });

    auto *top = new QHBoxLayout;
    top->addWidget(imgPrint_, 0, Qt::AlignTop);
    top->addWidget(lblInfo_, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdAbort_);
    bottom->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PrintProgressBox::~PrintProgressBox() = default;

void PrintProgressBox::SetInfo(const QString &text)
{
    info_ = text;
    // The label breaks lines at LF alone.
    QString shown = text;
    shown.replace(kLineBreak, QStringLiteral("\n"));
    if (shown.endsWith(QLatin1Char('\n')))
        shown.chop(1);
    lblInfo_->setText(shown);
}

bool PrintProgressBox::AbortRequested() const
{
    // The button's own state: a box disabled with its owner has asked for
    // nothing.
    return !cmdAbort_->isEnabledTo(const_cast<PrintProgressBox *>(this));
}

QString PrintProgressBox::ProgressText(int32_t pageNum, int32_t sheetNum, int32_t totSheets, int32_t copyNum,
                                       int32_t totCopies)
{
    QString text = GetFilledText(300489, {QString::number(pageNum)}) + kLineBreak;
    text += GetFilledText(300490, {QString::number(sheetNum), QString::number(totSheets)}) + kLineBreak;
    // The copy line names one of the copies, a noun: a text of its own,
    // apart from the tool box's Copy command.
    if (totCopies > 1)
        text += GetFilledText(300491, {QString::number(copyNum), QString::number(totCopies)});
    return text;
}

void PrintProgressBox::reject()
{
    Abort();
}

void PrintProgressBox::Abort()
{
    // A disabled button is the whole request; a second one cannot come.
    cmdAbort_->setEnabled(false);
}

void PrintProgressBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        CentreOnOwner();
}

void PrintProgressBox::closeEvent(QCloseEvent *event)
{
    // The box has no close box; a close request from the window manager
    // asks to abort, and the main window ends the box with the job.
    event->ignore();
    Abort();
}

void PrintProgressBox::CentreOnOwner()
{
    adjustSize();
    const QWidget *owner = parentWidget();
    if (!owner)
        return;
    const QRect area = owner->isVisible() ? owner->frameGeometry() : owner->geometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

} // namespace Quillmark5
