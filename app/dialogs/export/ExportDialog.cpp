#include "app/dialogs/export/ExportDialog.h"

#include "app/dialogs/export/ExportFolder.h"
#include "app/export/ExportEngines.h"
#include "app/help/HelpLinks.h"
#include "app/mainwindow/BusyPointer.h"
#include "app/host/JobHost.h"
#include "app/shell/ColorArithmetic.h"
#include "app/shell/FillAndFontCopies.h"
#include "app/shell/TextBoxSelection.h"
#include "app/shell/MessageSeam.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramWindows.h"
#include "app/shell/TextTable.h"
#include "app/widgets/KeyboardReach.h"
#include "engine/barcode/Barcode.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/OptionInput.h"
#include "engine/control/PaperSizes.h"
#include "engine/control/SharedProcedures.h"
#include "engine/model/Barcodes.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "platform/ComError.h"
#include "platform/widgets/DialogFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

const QString kExportDialogErrorSource = QStringLiteral("Quillmark5.frmExport");

// The banner strip: a blue band with a sheet of small labels drawn at its
// right end, under the dialog's title.
class ExportBanner final : public QWidget {
public:
    explicit ExportBanner(QWidget *parent) : QWidget(parent) { setFixedHeight(60); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient band(0, 0, width(), 0);
        band.setColorAt(0, QColor(0x0B, 0x3D, 0x91));
        band.setColorAt(1, QColor(0x2A, 0x7F, 0xD4));
        p.fillRect(rect(), band);
        // Three rows of labels, fading to the left.
        const int size = 12, gap = 5;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 7; ++col) {
                const int x = width() - (col + 1) * (size + gap) - 8;
                const int y = 6 + row * (size + gap - 1);
                QColor paper(Qt::white);
                paper.setAlphaF(0.85 - col * 0.11);
                p.setPen(Qt::NoPen);
                p.setBrush(paper);
                p.drawRoundedRect(QRectF(x, y, size + 6, size - 2), 2, 2);
            }
    }
};

// The identity of a barcode or group as a list entry keeps it.
quintptr ExportItemId(const void *object)
{
    return reinterpret_cast<quintptr>(object);
}

std::vector<std::shared_ptr<Barcode>> ExportBarcodesOf(const LabelGroup &group)
{
    std::vector<std::shared_ptr<Barcode>> barcodes;
    for (const auto &element : *group.Barcodes())
        if (auto barcode = std::dynamic_pointer_cast<Barcode>(element.item))
            barcodes.push_back(std::move(barcode));
    return barcodes;
}

[[noreturn]] void RaiseObjectGone()
{
    throw platform::ComError(platform::kErrInvalidProcedureCall, kExportDialogErrorSource, GetText(110204));
}

} // namespace

ExportDialog::ExportDialog(QWidget *parent)
    : QDialog(parent)
{
    platform::UseDialogFrame(this);
    setObjectName(QStringLiteral("frmExport"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 10);
    outer->setSizeConstraint(QLayout::SetFixedSize);

    auto *banner = new ExportBanner(this);
    banner->setObjectName(QStringLiteral("picTop"));
    auto *bannerLayout = new QHBoxLayout(banner);
    lblTop_ = new QLabel(banner);
    lblTop_->setObjectName(QStringLiteral("lblTop"));
    QFont titleFont = lblTop_->font();
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    lblTop_->setFont(titleFont);
    lblTop_->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblTop_->setAlignment(Qt::AlignCenter);
    bannerLayout->addWidget(lblTop_);
    outer->addWidget(banner);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(12, 6, 12, 0);
    lblPosition_ = new QLabel(this);
    lblPosition_->setObjectName(QStringLiteral("lblPosition"));
    lblPosition_->setFont(titleFont);
    lblPosition_->setAlignment(Qt::AlignCenter);
    lblPosition_->setForegroundRole(QPalette::Highlight);
    body->addWidget(lblPosition_);

    // The list and the preview (modes 0 and 1), or the page options.
    auto *objects = new QHBoxLayout;
    lstObject_ = new QListWidget(this);
    lstObject_->setObjectName(QStringLiteral("lstObject"));
    lstObject_->setFixedSize(203, 200);
    objects->addWidget(lstObject_);
    lbpPreview_ = CreateLabelPrinter();
    lbpPreview_->View()->setObjectName(QStringLiteral("lbpPreview"));
    lbpPreview_->View()->setFixedSize(308, 200);
    // The preview shows; it takes no clicks or drops.
    lbpPreview_->View()->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbpPreview_->View()->setAcceptDrops(false);
    lbpPreview_->View()->setFocusPolicy(Qt::NoFocus);
    objects->addWidget(lbpPreview_->View());

    picPages_ = new QWidget(this);
    picPages_->setObjectName(QStringLiteral("picPages"));
    picPages_->setFixedSize(530, 204);
    auto *pages = new QGridLayout(picPages_);
    pages->setColumnMinimumWidth(0, 160);
    pages->setColumnStretch(3, 1);
    auto *pageGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optPage_[i] = new QRadioButton(picPages_);
        optPage_[i]->setObjectName(QStringLiteral("optPage%1").arg(i));
        pageGroup->addButton(optPage_[i], i);
        pages->addWidget(optPage_[i], i, 1, 1, 2);
    }
    txtPages_ = new QLineEdit(picPages_);
    txtPages_->setObjectName(QStringLiteral("txtPages"));
    txtPages_->setFixedWidth(69);
    txtPages_->installEventFilter(this);
    pages->addWidget(txtPages_, 3, 1, Qt::AlignTop);
    lblPages_ = new QLabel(picPages_);
    lblPages_->setObjectName(QStringLiteral("lblPages"));
    lblPages_->setWordWrap(true);
    lblPages_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pages->addWidget(lblPages_, 3, 2, 1, 2);
    pages->setRowStretch(4, 1);
    optPage_[0]->setChecked(true);
    for (QRadioButton *option : optPage_)
        connect(option, &QRadioButton::toggled, this, [this](bool) { PageOptionClicked(); });
    kvLabelPrinter5::FocusInputWhenChosen(optPage_[2], txtPages_);
    objects->addWidget(picPages_);
    body->addLayout(objects);

    // The format and quality rows, and the progress panel in their place
    // while an export runs.
    rows_ = new QStackedWidget(this);
    auto *choices = new QWidget(rows_);
    auto *grid = new QGridLayout(choices);
    grid->setContentsMargins(0, 8, 0, 0);
    lblFormat_ = new QLabel(choices);
    lblFormat_->setObjectName(QStringLiteral("lbl0"));
    lblFormat_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblFormat_->setMinimumWidth(210);
    cboFormat_ = new QComboBox(choices);
    cboFormat_->setObjectName(QStringLiteral("cboFormat"));
    cboFormat_->setMinimumWidth(103);
    lblFormat_->setBuddy(cboFormat_);
    lblQuality_ = new QLabel(choices);
    lblQuality_->setObjectName(QStringLiteral("lbl1"));
    lblQuality_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboQuality_ = new QComboBox(choices);
    cboQuality_->setObjectName(QStringLiteral("cboQuality"));
    cboQuality_->setMinimumWidth(103);
    lblQuality_->setBuddy(cboQuality_);
    grid->addWidget(lblFormat_, 0, 0);
    grid->addWidget(cboFormat_, 0, 1);
    grid->addWidget(lblQuality_, 1, 0);
    grid->addWidget(cboQuality_, 1, 1);
    grid->setColumnStretch(2, 1);
    rows_->addWidget(choices);
    picProg_ = new QWidget(rows_);
    picProg_->setObjectName(QStringLiteral("picProg"));
    auto *progress = new QGridLayout(picProg_);
    progress->setContentsMargins(0, 8, 0, 0);
    lblCount_ = new QLabel(picProg_);
    lblCount_->setObjectName(QStringLiteral("lblCount"));
    lblCount_->setTextFormat(Qt::PlainText);
    lblCount_->setForegroundRole(QPalette::Highlight);
    prgProg_ = new QProgressBar(picProg_);
    prgProg_->setObjectName(QStringLiteral("prgProg"));
    prgProg_->setRange(0, 100);
    prgProg_->setTextVisible(false);
    cmdCancel_ = new QPushButton(picProg_);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setAutoDefault(false);
    PressOnEnterWhenFocused(cmdCancel_);
    progress->addWidget(lblCount_, 0, 0, 1, 2);
    progress->addWidget(prgProg_, 1, 0);
    progress->addWidget(cmdCancel_, 1, 1);
    progress->setColumnStretch(0, 1);
    rows_->addWidget(picProg_);
    body->addWidget(rows_);
    outer->addLayout(body);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(8, 6, 12, 0);
    imgHelp_ = new QToolButton(this);
    imgHelp_->setObjectName(QStringLiteral("imgHelp"));
    imgHelp_->setAutoRaise(true);
    imgHelp_->setIconSize(QSize(32, 32));
    buttons->addWidget(imgHelp_);
    chkLocation_ = new QCheckBox(this);
    chkLocation_->setObjectName(QStringLiteral("chkLocation"));
    buttons->addWidget(chkLocation_);
    buttons->addStretch(1);
    cmdOk_ = new QPushButton(this);
    cmdOk_->setObjectName(QStringLiteral("cmdOk"));
    cmdOk_->setDefault(true);
    cmdOk_->setMinimumWidth(90);
    cmdEsc_ = new QPushButton(this);
    cmdEsc_->setObjectName(QStringLiteral("cmdEsc"));
    cmdEsc_->setAutoDefault(false);
    PressOnEnterWhenFocused(cmdEsc_);
    cmdEsc_->setMinimumWidth(90);
    buttons->addWidget(cmdOk_);
    buttons->addWidget(cmdEsc_);
    outer->addLayout(buttons);

    connect(cmdOk_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(cmdEsc_, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        cancel_ = true;
        cmdCancel_->setEnabled(false);
    });
    connect(cboFormat_, &QComboBox::currentIndexChanged, this, [this](int) { ApplyFormatRule(); });
    connect(cboQuality_, &QComboBox::currentIndexChanged, this, [this](int) { QualityClicked(); });
    connect(lstObject_, &QListWidget::currentRowChanged, this, [this](int) { UpdatePreview(); });
    connect(imgHelp_, &QToolButton::clicked, this, [this] { ShowHelpTopic(ExportHelpTopic(mode_)); });
    InstallHelpKey(this, [this] { return ExportHelpTopic(mode_); });
    InitHelpIcon(imgHelp_);
    PageOptionClicked();
}

ExportDialog::~ExportDialog()
{
    previewHandlers_.clear();
}

QString ExportDialog::Caption() const
{
    return GetText(110944).remove(QLatin1Char('&'));
}

void ExportDialog::ShowModal(QWidget *owner)
{
    IJobHost *host = JobHostOf(owner);
    if (!host)
        throw platform::ComError(platform::kErrInvalidProcedureCall, kExportDialogErrorSource,
                                 QStringLiteral("The export dialog needs the main window."));
    if (parentWidget() != owner)
        setParent(owner, windowFlags());
    Load(*host);
    setWindowModality(Qt::ApplicationModal);
    exec();
}

// ------------------------------------------------------------------ loading

void ExportDialog::Load(IJobHost &host)
{
    host_ = &host;
    loaded_ = false;
    LoadTexts();
    const ExportDialogSettings settings = ReadExportDialogSettings(mode_);
    chkLocation_->setChecked(settings.openLocation == 1);

    cboFormat_->clear();
    cboFormat_->addItems(ExportFormatList());
    cboFormat_->setCurrentIndex(settings.formatIndex);
    cboQuality_->clear();
    cboQuality_->addItems(ExportQualityList());
    // The quality's click records it unless the format is Gif.
    cboQuality_->setCurrentIndex(settings.qualityIndex);
    QualityClicked();

    SetUpPreview();
    FillObjectList();
    const bool pages = mode_ == kExportPages;
    lstObject_->setVisible(!pages);
    lbpPreview_->View()->setVisible(!pages);
    picPages_->setVisible(pages);
    if (lstObject_->count() > 0)
        lstObject_->setCurrentRow(0);

    loaded_ = true;
    ApplyFormatRule();
    UpdatePreview();
}

void ExportDialog::LoadTexts()
{
    static constexpr int32_t kBannerTexts[] = {110945, 110946, 111067};
    static constexpr int32_t kInstructionTexts[] = {110936, 110947, 111068};
    const int32_t m = mode_ >= 0 && mode_ <= 2 ? mode_ : 0;
    lblTop_->setText(GetText(kBannerTexts[m]));
    lblPosition_->setText(GetText(kInstructionTexts[m]).remove(QLatin1Char('.')));
    setWindowTitle(Caption());
    chkLocation_->setText(GetText(110939));
    optPage_[0]->setText(GetText(111069));
    const int32_t page = host_ ? host_->Control()->Page() : 0;
    optPage_[1]->setText(GetFilledText(300494, {QString::number(page)}));
    optPage_[2]->setText(GetText(111071));
    lblPages_->setText(GetText(111072));
    lblFormat_->setText(GetText(111077));
    lblQuality_->setText(GetText(111078));
    cmdCancel_->setText(GetText(110826));
    cmdOk_->setText(GetText(104031));
    cmdEsc_->setText(GetText(103009));
}

void ExportDialog::SetUpPreview()
{
    LabelPrinter &main = *host_->Control();
    LabelPrinter &p = *lbpPreview_;
    previewHandlers_.clear();
    p.InitProperties();
    p.SetScreenUpdate(false);
    p.SetHostAppVersion(
        QStringLiteral("%1.%2.%3").arg(KV_VERSION_MAJOR).arg(KV_VERSION_MINOR).arg(KV_VERSION_REVISION));
    p.SetColorBack(0x8000000Fu);
    p.SetEmptySpace(2);
    p.SetShadowSize(0);
    p.SetRulerView(kvRVNone);
    p.SetSelectionFrameMode(2);
    p.SetMarginMode(kvPS_Invisible);
    p.SetCropMarksMode(kvCM_None);
    p.SetInterceptTabs(false);
    ImagePlus &picture = *p.LayoutScreenImage();
    picture.SetPictureAlign(kvPA_Stretch);
    picture.SetInterpolationMode(kvIM_HighQuality);
    picture.SetAlpha(1);
    p.SetColorPaper(main.ColorPaper());
    p.SetColorOutline(DarkenColor(p.ColorPaper(), 24));
    p.SetColorEdge(main.ColorPaper());
    p.LabelGroups()->Clear();
    p.LabelGroups()->Add(1, QStringLiteral("MAIN"), 0xFFFFFF, kvBS_Transparent);
    p.SetLayout(1, 1, main.LabelWidth(), main.LabelHeight(), kvPSUser, kvPOLandscape, 0, 0, 0, 0, 0, 0,
                main.LabelShape(), main.LabelShapeRoundRectRatio(), kvRO_ColThenRow);
    previewHandlers_.push_back(
        p.PreviewBeforeRender.Connect([this](QPainter *, int32_t left, int32_t top, int32_t right, int32_t bottom) {
            pageRect_ = {left, top, right, bottom};
        }));
    // The copies carry their content: the one given when they were added.
    previewHandlers_.push_back(p.RenderBeforeBarcode.Connect([](const std::shared_ptr<Barcode> &barcode, int32_t,
                                                                int16_t, int16_t, int32_t, LabelPrinterRenderingProcess,
                                                                QString &code, bool &) { code = barcode->code(); }));
    p.SetScreenUpdate(true);
}

void ExportDialog::FillObjectList()
{
    lstObject_->clear();
    const auto groups = host_->Control()->LabelGroups();
    auto add = [this](const QString &text, const void *object) {
        auto *item = new QListWidgetItem(text, lstObject_);
        item->setData(Qt::UserRole, QVariant::fromValue(ExportItemId(object)));
    };
    if (mode_ == kExportLabels) {
        for (const auto &group : *groups)
            if (group)
                add(group->Name(), group.get());
    } else if (mode_ == kExportBarcodes) {
        const bool oneGroup = groups->Count() == 1;
        for (const auto &group : *groups) {
            if (!group)
                continue;
            for (const auto &barcode : ExportBarcodesOf(*group))
                if (barcode)
                    add(oneGroup ? barcode->Name() : group->Name() + QLatin1Char('/') + barcode->Name(), barcode.get());
        }
    }
}

// ------------------------------------------------------------------ preview

float ExportDialog::PreviewResolution() const
{
    return ExportPreviewResolution(pageRect_, lbpPreview_->LabelWidth(), lbpPreview_->LabelHeight(),
                                   lbpPreview_->LogicalDpiX(), lbpPreview_->LogicalDpiY());
}

void ExportDialog::UpdatePreview()
{
    if (!loaded_ || (mode_ != kExportBarcodes && mode_ != kExportLabels) || !host_)
        return;
    const QListWidgetItem *item = lstObject_->currentItem();
    if (!item)
        return;
    const quintptr id = item->data(Qt::UserRole).value<quintptr>();
    if (id == lastItem_)
        return;
    lastItem_ = id;
    ++previewBuilds_;

    const float resolution = PreviewResolution();
    BusyPointer busy;
    LabelPrinter &p = *lbpPreview_;
    try {
        p.SetScreenUpdate(false);
        const auto previewGroup = p.LabelGroups()->Item(1);
        previewGroup->Barcodes()->Clear();
        p.LayoutScreenImage()->ClearPicture();

        std::shared_ptr<LabelGroup> group;
        std::shared_ptr<Barcode> barcode;
        for (const auto &g : *host_->Control()->LabelGroups()) {
            if (!g)
                continue;
            if (mode_ == kExportLabels && ExportItemId(g.get()) == id) {
                group = g;
                break;
            }
            if (mode_ == kExportBarcodes)
                for (const auto &b : ExportBarcodesOf(*g))
                    if (ExportItemId(b.get()) == id) {
                        group = g;
                        barcode = b;
                        break;
                    }
            if (barcode)
                break;
        }
        if (group) {
            const LabelLocation at = FirstDisplayedLocation(*host_->Control(), *group);
            const platform::PicturePtr picture = group->GetPicture(at.page, at.column, at.row, resolution);
            if (picture) {
                ImagePlus &image = *p.LayoutScreenImage();
                image.SetPicture(picture);
                image.SetInterpolationMode(kvIM_Bicubic);
                image.SetPictureAlign(kvPA_Zoom | kvPA_Middle | kvPA_Center);
                if (barcode) {
                    image.SetAlpha(0.1f);
                    const QString code = host_->RenderBarcodeString(group, barcode->RtfExs(), 1);
                    const auto copy = previewGroup->Barcodes()->Add(barcode->CodeType(), code, 0xFFFFFF, 0,
                                                                    QStringLiteral("Arial"), 0, 0, 0, 0, 0, QString());
                    // A content the symbology refuses leaves the faint label.
                    if (copy) {
                        copy->SetBackColors(CloneColorPlus(barcode->BackColors()));
                        copy->SetBackStyle(barcode->BackStyle());
                        copy->SetCode11CheckDigits(barcode->Code11CheckDigits());
                        copy->SetColorFore(barcode->ColorFore());
                        copy->SetDataMatrixEncoding(barcode->DataMatrixEncoding());
                        copy->SetDataMatrixSymbolSize(barcode->DataMatrixSymbolSize());
                        copy->SetFontName(barcode->FontName());
                        copy->SetFrame(barcode->Frame());
                        const auto box = barcode->Geometrics();
                        copy->Geometrics()->PhysicalMove(box->PhysicalL(), box->PhysicalT(), box->PhysicalW(),
                                                         box->PhysicalH());
                        copy->Geometrics()->SetRotation(box->Rotation());
                        copy->SetHumanReadable(barcode->HumanReadable());
                        copy->SetOptionalCheckSum(barcode->OptionalCheckSum());
                        copy->SetQRCodeEncoding(barcode->QRCodeEncoding());
                        copy->SetQRCodeErrorCorrectionLevel(barcode->QRCodeErrorCorrectionLevel());
                        copy->SetQRCodeSymbolSize(barcode->QRCodeSymbolSize());
                        copy->SetUPCAStyle(barcode->UPCAStyle());
                    }
                }
            }
        }
    } catch (const std::exception &) {
        // The preview keeps what was built so far.
    }
    try {
        p.SetScreenUpdate(true);
    } catch (const std::exception &) {
    }
}

// ------------------------------------------------------------------ choices

void ExportDialog::ApplyFormatRule()
{
    if (!loaded_)
        return;
    if (IsGifFormat(cboFormat_->currentText())) {
        lastQuality_ = cboQuality_->currentIndex();
        cboQuality_->setCurrentIndex(0);
        cboQuality_->setEnabled(false);
        lblQuality_->setEnabled(false);
    } else {
        cboQuality_->setCurrentIndex(lastQuality_);
        cboQuality_->setEnabled(true);
        lblQuality_->setEnabled(true);
    }
}

void ExportDialog::QualityClicked()
{
    if (!IsGifFormat(cboFormat_->currentText()))
        lastQuality_ = cboQuality_->currentIndex();
}

void ExportDialog::PageOptionClicked()
{
    const bool range = optPage_[2]->isChecked();
    txtPages_->setEnabled(range);
    lblPages_->setEnabled(range);
}

bool ExportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPages_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtPages_, [box = txtPages_] { SelectAllText(box); });
    return QDialog::eventFilter(watched, event);
}

// ------------------------------------------------------------------ OK

void ExportDialog::SetInputsEnabled(bool enabled)
{
    cmdOk_->setEnabled(enabled);
    cmdEsc_->setEnabled(enabled);
    lblFormat_->setEnabled(enabled);
    cboFormat_->setEnabled(enabled);
    const bool quality = enabled && !IsGifFormat(cboFormat_->currentText());
    lblQuality_->setEnabled(quality);
    cboQuality_->setEnabled(quality);
    chkLocation_->setEnabled(enabled);
    picPages_->setEnabled(enabled);
    // A click in the list would rebuild the preview and move the group's
    // records under the export's feet.
    lstObject_->setEnabled(enabled);
}

void ExportDialog::PressOk()
{
    if (busy_ || !host_)
        return;
    SetInputsEnabled(false);
    firstFile_.clear();
    if (!RunExport()) {
        SetInputsEnabled(true);
        if (mode_ == kExportPages && optPage_[2]->isChecked())
            txtPages_->setFocus();
        return;
    }
    ExportDialogSettings settings;
    settings.openLocation = chkLocation_->isChecked() ? 1 : 0;
    settings.formatIndex = cboFormat_->currentIndex();
    // Gif has the one resolution; the user's own stays remembered for the
    // other formats, as a remembered Gif keeps it when the window opens.
    settings.qualityIndex = IsGifFormat(cboFormat_->currentText()) ? lastQuality_ : cboQuality_->currentIndex();
    try {
        WriteExportDialogSettings(mode_, settings);
    } catch (const platform::ComError &) {
        // A settings file that cannot be written costs only the choices.
    }
    if (chkLocation_->isChecked())
        ShowExportFolder(firstFile_);
    success_ = true;
    accept();
}

bool ExportDialog::RunExport()
{
    try {
        switch (mode_) {
        case kExportBarcodes:
        case kExportLabels: return ExportSelectedObject();
        case kExportPages: return ExportPageRange();
        default: return false;
        }
    } catch (const std::exception &e) {
        const auto *com = dynamic_cast<const platform::ComError *>(&e);
        QString description = com ? com->Description() : QString::fromLocal8Bit(e.what());
        if (description.isEmpty())
            description = GetText(110204);
        CleanUp();
        busy_ = false;
        setEnabled(true);
        ShowMessage(description, MbIconStop, this);
        return false;
    }
}

bool ExportDialog::ChoiceMissing()
{
    if (cboFormat_->currentIndex() < 0) {
        ShowMessage(GetText(111079), MbIconExclamation, this);
        return true;
    }
    if (cboQuality_->currentIndex() < 0) {
        ShowMessage(GetText(110942), MbIconExclamation, this);
        return true;
    }
    return false;
}

bool ExportDialog::ExportSelectedObject()
{
    const bool barcodes = mode_ == kExportBarcodes;
    const QListWidgetItem *item = lstObject_->currentItem();
    if (!item) {
        ShowMessage(GetText(barcodes ? 110936 : 110947), MbIconExclamation, this);
        return false;
    }
    if (ChoiceMissing())
        return false;
    const quintptr id = item->data(Qt::UserRole).value<quintptr>();
    std::shared_ptr<LabelGroup> group;
    std::shared_ptr<Barcode> barcode;
    for (const auto &g : *host_->Control()->LabelGroups()) {
        if (!g)
            continue;
        if (!barcodes && ExportItemId(g.get()) == id)
            group = g;
        if (barcodes)
            for (const auto &b : ExportBarcodesOf(*g))
                if (ExportItemId(b.get()) == id)
                    barcode = b;
        if (group || barcode)
            break;
    }
    if (!group && !barcode)
        RaiseObjectGone();

    const QString format = cboFormat_->currentText();
    const float resolution = SelectedResolution(cboQuality_->currentText());
    int32_t databaseCode = 0;
    QString databaseText;
    busy_ = true;
    const ExportHost host = host_->ExportTarget();
    const bool result = barcodes ? ExportBarcode(host, barcode, this, format, resolution, databaseCode, databaseText)
                                 : ExportLabels(host, group, this, format, resolution, databaseCode, databaseText);
    if (databaseCode != 0)
        ReportDatabaseProblem(databaseCode, databaseText);
    busy_ = false;
    return result;
}

void ExportDialog::ReportDatabaseProblem(int32_t code, const QString &text)
{
    if (!ShowAccessErrors())
        return;
    const QString prompt =
        GetText(code == 1 ? 110953 : 110954) + QStringLiteral("\n\n") + (text.isEmpty() ? GetText(110204) : text);
    int32_t dontShowAgain = 0;
    ShowMessageWithCheck(prompt, MbIconExclamation, GetText(110955), dontShowAgain, this);
    if (dontShowAgain != 0) {
        try {
            SetShowAccessErrors(false);
        } catch (const platform::ComError &) {
        }
    }
}

bool ExportDialog::ExportPageRange()
{
    LabelPrinter &main = *host_->Control();
    int32_t first = 0, last = 0;
    if (optPage_[0]->isChecked()) {
        first = 1;
        last = main.PageCount();
    } else if (optPage_[1]->isChecked()) {
        first = last = main.Page();
    } else if (optPage_[2]->isChecked()) {
        const PageRangeResult range = ParsePageRange(txtPages_->text());
        if (range.messageId != 0) {
            ShowMessage(GetText(range.messageId), MbIconExclamation, this);
            return false;
        }
        first = range.first;
        last = range.last;
    } else {
        ShowMessage(GetText(111073), MbIconExclamation, this);
        return false;
    }
    if (ChoiceMissing())
        return false;
    busy_ = true;
    const bool result = ExportPages(host_->ExportTarget(), first, last, this, cboFormat_->currentText(),
                                    SelectedResolution(cboQuality_->currentText()));
    busy_ = false;
    return result;
}

// ------------------------------------------------------------------ progress

void ExportDialog::Init(int32_t maxCount)
{
    if (maxCount < 2)
        return;
    rows_->setCurrentWidget(picProg_);
    prgProg_->setRange(0, maxCount);
    prgProg_->setValue(0);
    lblCount_->clear();
}

void ExportDialog::Increment(bool &cancel, QString &text)
{
    try {
        cancel = cancel_;
        if (firstFile_.isEmpty())
            firstFile_ = text;
        if (prgProg_->maximum() > prgProg_->value())
            prgProg_->setValue(prgProg_->value() + 1);
        lblCount_->setText(ExportProgressCaption(prgProg_->value(), prgProg_->maximum(), text));
        lblCount_->repaint();
    } catch (const std::exception &) {
        // The export goes on.
    }
}

void ExportDialog::CleanUp()
{
    rows_->setCurrentIndex(0);
    cmdCancel_->setEnabled(true);
    cancel_ = false;
}

void ExportDialog::Freeze()
{
    cmdCancel_->setEnabled(false);
}

// ------------------------------------------------------------------ closing

void ExportDialog::reject()
{
    if (busy_)
        return;
    QDialog::reject();
}

void ExportDialog::closeEvent(QCloseEvent *event)
{
    if (busy_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void RegisterExportDialog()
{
    RegisteredEditorWindows().exportDialog = [] { return std::make_unique<ExportDialog>(); };
}

} // namespace Quillmark5
