#include "app/dialogs/dataupdate/DataUpdateWindow.h"

#include "app/shell/MessageBoxes.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/TextTable.h"
#include "platform/ComError.h"
#include "platform/widgets/DialogFrame.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace Quillmark5 {

namespace {

constexpr int kDataUpdatePicturePixels = 32;

// A 32-pixel picture of a resource; an empty pixmap when it does not exist.
QPixmap DataUpdatePicture(const QString &name)
{
    if (name.isEmpty())
        return {};
    try {
        return QPixmap::fromImage(
            ResourceImage(name, QStringLiteral("PNG"), QSize(kDataUpdatePicturePixels, kDataUpdatePicturePixels)));
    } catch (const platform::ComError &) {
        return {};
    }
}

QLabel *DataUpdatePictureLabel(const QString &objectName, const QPixmap &picture, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setPixmap(picture);
    label->setFixedSize(kDataUpdatePicturePixels, kDataUpdatePicturePixels);
    label->setVisible(!picture.isNull());
    return label;
}

} // namespace

DataUpdateProgressStep DataUpdateProgressOf(int32_t recNum, int32_t totRecords)
{
    DataUpdateProgressStep step;
    if (totRecords <= 0) {
        // The total is not known: no share to show, only that work goes on.
        step.busy = true;
        step.maximum = 0;
        step.value = 0;
        step.text = QString::number(std::max(recNum, 0));
        return step;
    }
    // Copies of a record count as records, so the count can pass the total.
    const double share = std::clamp(double(recNum) * 100.0 / double(totRecords), 0.0, 100.0);
    step.maximum = totRecords;
    step.value = std::clamp(recNum, 0, totRecords);
    step.text = QString::number(std::lround(share)) + QLatin1Char('%');
    return step;
}

DataUpdateWindow::DataUpdateWindow(int32_t connectionIcon, QWidget *owner)
    : QDialog(owner)
    , connectionIcon_(connectionIcon)
    , imgIcon_(DataUpdatePictureLabel(QStringLiteral("imgIcon"), DataUpdatePicture(QStringLiteral("DATA_UPDATE")),
                                      this))
    , imgSource_(DataUpdatePictureLabel(QStringLiteral("imgSource"),
                                        DataUpdatePicture(DataSourceIconName(connectionIcon)), this))
    , lblInfo_(new QLabel(this))
    , lblProgress_(new QLabel(this))
    , prgMain_(new QProgressBar(this))
    , cmdCancel_(new QPushButton(this))
{
    platform::UseDialogFrame(this, Qt::Dialog | Qt::WindowTitleHint);
    setObjectName(QStringLiteral("frmDataUpdate"));
    setWindowTitle(ProgramTitle());
    setWindowModality(Qt::ApplicationModal);

    lblInfo_->setObjectName(QStringLiteral("lblInfo"));
    lblInfo_->setTextFormat(Qt::PlainText);
    lblInfo_->setText(GetText(110063));
    lblInfo_->setMinimumWidth(lblInfo_->fontMetrics().averageCharWidth() * 32);

    lblProgress_->setObjectName(QStringLiteral("lblProgress"));
    lblProgress_->setTextFormat(Qt::PlainText);
    lblProgress_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblProgress_->setMinimumWidth(lblProgress_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    lblProgress_->setText(QStringLiteral("0%"));

    prgMain_->setObjectName(QStringLiteral("prgMain"));
    prgMain_->setRange(0, 100);
    prgMain_->setValue(0);
    prgMain_->setTextVisible(false);

    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setText(GetText(110826));
    cmdCancel_->setDefault(true);
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { RequestCancel(); });

    auto *pictures = new QHBoxLayout;
    pictures->addWidget(imgIcon_);
    pictures->addWidget(imgSource_);
    pictures->addWidget(lblInfo_, 1);
    auto *progress = new QHBoxLayout;
    progress->addWidget(prgMain_, 1);
    progress->addWidget(lblProgress_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdCancel_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addLayout(progress);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

DataUpdateWindow::~DataUpdateWindow() = default;

void DataUpdateWindow::ShowProgress(int32_t recNum, int32_t totRecords)
{
    // Called once per record: the window changes only when what it shows
    // does (a new percentage, or every 256 records of an unknown total).
    if (totRecords > 0 && totRecords == shownTotal_) {
        const int64_t percent = std::clamp<int64_t>(std::llround(double(recNum) * 100.0 / double(totRecords)), 0, 100);
        if (percent == shownPercent_ && recNum < totRecords)
            return;
        shownPercent_ = percent;
    } else if (totRecords <= 0 && totRecords == shownTotal_ && recNum % 256 != 0) {
        return;
    }
    shownTotal_ = totRecords;
    const DataUpdateProgressStep step = DataUpdateProgressOf(recNum, totRecords);
    if (prgMain_->maximum() != step.maximum || prgMain_->minimum() != 0)
        prgMain_->setRange(0, step.maximum);
    if (!step.busy)
        prgMain_->setValue(step.value);
    if (shownText_ != step.text) {
        shownText_ = step.text;
        lblProgress_->setText(step.text);
        prgMain_->setToolTip(step.text);
        lblProgress_->repaint();
    }
}

void DataUpdateWindow::reject()
{
    RequestCancel();
}

void DataUpdateWindow::closeEvent(QCloseEvent *event)
{
    // No close box: the window goes when the refresh ends.
    event->ignore();
}

void DataUpdateWindow::RequestCancel()
{
    cancel_ = true;
    cmdCancel_->setEnabled(false);
}

} // namespace Quillmark5
