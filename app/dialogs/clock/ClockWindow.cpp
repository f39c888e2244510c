#include "app/dialogs/clock/ClockWindow.h"

#include "app/shell/ColorArithmetic.h"
#include "app/shell/MessageBoxes.h"
#include "app/shell/ProgramDialogSeam.h"
#include "app/shell/ProgramResources.h"
#include "app/shell/Startup.h"
#include "engine/barcode/Barcode.h"
#include "engine/barcode/BarcodeTypes.h"
#include "engine/control/LabelPrinter.h"
#include "engine/control/PaperSizes.h"
#include "engine/control/SharedProcedures.h"
#include "engine/control/SheetLayout.h"
#include "engine/model/Barcodes.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/Graphic.h"
#include "engine/model/Graphics.h"
#include "engine/model/LabelGroup.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/RtfStringEx.h"
#include "engine/model/RtfStringExs.h"
#include "engine/model/Text.h"
#include "engine/model/Texts.h"
#include "engine/preview/PreviewTypes.h"
#include "platform/ComError.h"

#include <QLocale>
#include <QShortcut>
#include <QVBoxLayout>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

namespace {

// Colours as OLE colours (blue, green, red from the high byte down).
constexpr platform::OleColor kClockDarkRed = 0x303084;  // 132, 48, 48
constexpr platform::OleColor kClockOrange = 0x2098F7;   // 247, 152, 32
constexpr platform::OleColor kClockSkyBlue = 0xE2C2A5;  // 165, 194, 226
constexpr platform::OleColor kClockWhite = 0xFFFFFF;
constexpr platform::OleColor kClockHighlight = 0x8000000D; // the system's highlight colour
constexpr platform::OleColor kClockWindow = 0x80000005;    // the system's window colour
const QString kClockKey = QStringLiteral("MAIN");
const QString kClockTimeKey = QStringLiteral("TIME");
const QString kClockFrameKey = QStringLiteral("FRAME");
// The window's first size in pixels; its width then follows the symbol.
constexpr int kClockWindowHeight = 233;

void SetClockContent(const std::shared_ptr<RtfStringExs> &chunks, const QString &text)
{
    chunks->Clear();
    chunks->Add(kvest_PlainText, text, QString(), 0, 0, 1, 1, 1, false, QString(), QString());
}

} // namespace

ClockWindow::ClockWindow(QWidget *parent, std::function<QDateTime()> now)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), now_(std::move(now))
{
    if (!now_)
        now_ = [] { return QDateTime::currentDateTime(); };
    setObjectName(QStringLiteral("frmEasterEgg"));
    setWindowTitle(ProgramTitle());
    lbpMain_ = CreateLabelPrinter();
    lbpMain_->View()->setObjectName(QStringLiteral("lbpMain"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbpMain_->View());

    // The window has no close box: Esc closes it, wherever the focus is.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);

    handlers_.push_back(lbpMain_->ClickLabelElement.Connect([this](const auto &) { reject(); }));
    handlers_.push_back(lbpMain_->RenderBeforeBarcode.Connect(
        [](const std::shared_ptr<Barcode> &barcode, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess,
           QString &renderCode, bool &) {
            const auto chunks = barcode->RtfExs();
            if (chunks && chunks->Count() > 0)
                renderCode = chunks->Item(1)->PlainText();
        }));
    handlers_.push_back(lbpMain_->RenderBeforeText.Connect(
        [](const std::shared_ptr<Text> &text, int32_t, int16_t, int16_t, int32_t, LabelPrinterRenderingProcess,
           QString &renderText, bool &) {
            const auto chunks = text->RtfExs();
            if (chunks && chunks->Count() > 0)
                renderText = chunks->Item(1)->PlainText();
        }));

    resize(kClockWindowHeight, kClockWindowHeight);
    try {
        BuildLabel();
    } catch (const platform::ComError &) {
        // A label the engine refused leaves the window empty; a click or
        // Esc still closes it.
    }
    tmrTime_.setInterval(100);
    connect(&tmrTime_, &QTimer::timeout, this, [this] { Tick(); });
    tmrTime_.start();
}

ClockWindow::~ClockWindow()
{
    tmrTime_.stop();
    handlers_.clear();
    lbpMain_->SetMouseIcon(QPixmap());
    // The control belongs to its shared pointer, not to the layout.
    lbpMain_->View()->setParent(nullptr);
}

QString ClockWindow::TimeText(const QDateTime &moment)
{
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(moment.time(), QLocale::LongFormat);
}

void ClockWindow::BuildLabel()
{
    LabelPrinter &c = *lbpMain_;
    c.InitProperties();
    c.SetHostAppVersion(ProgramVersionText());
    c.SetScreenUpdate(false);
    c.SetColorBack(kClockHighlight);
    c.SetColorPaper(kClockWindow);
    c.SetColorOutline(kClockWindow);
    c.SetColorEmpty(kClockWindow);
    c.SetColorEdge(kClockWindow);
    c.SetBorderStyle(0);
    c.SetEmptySpace(0);
    c.SetShadowSize(0);
    c.SetRulerView(kvRVNone);
    c.SetSelectionFrameMode(2);
    c.SetMarginMode(kvPS_Invisible);
    c.SetCropMarksMode(kvCM_None);
    c.SetInterceptTabs(false);
    c.SetNewBarcodeName(QStringLiteral("Barcode"));
    c.SetNewGraphicsName(QStringLiteral("Graphics"));
    c.SetNewGroupName(QStringLiteral("Group"));
    c.SetNewPageBoxName(QStringLiteral("PageBox"));
    c.SetNewTextName(QStringLiteral("Text"));
    c.SetMouseIcon(CursorFromResource(QStringLiteral("CLICK")).pixmap());
    c.SetMousePointer(99);

    const auto group = c.LabelGroups()->Add(1, kClockKey, kClockWhite, kvBS_Transparent);
    group->SetBackStyle(kvBS_Opaque);
    group->BackColors()->SetColors(StepColorTowards(kClockOrange, kClockWhite, 32),
                                   StepColorTowards(kClockSkyBlue, kClockWhite, 96), 255, 255, 225);

    const auto symbol = group->Barcodes()->Add<Barcode>(kvQRCode, TimeText(now_()), kClockWhite, 0,
                                                        QStringLiteral("Arial"), 0, 0, 0, 0, 0, kClockKey);
    if (!symbol)
        return;
    symbol->SetBackStyle(kvBS_Transparent);
    symbol->SetColorFore(kClockDarkRed);
    const float width = symbol->DefaultWidth();
    const float height = symbol->DefaultHeight();
    if (width > 0 && height > 0)
        resize(qMax(1, qRound(kClockWindowHeight * width / height)), kClockWindowHeight);
    symbol->Geometrics()->PhysicalMove(0, 0, width, height);
    c.SetLayout(1, 1, width, height, kvPSUser, kvPOLandscape, 0, 0, 0, 0, 0, 0, kvOTRectangle, 0, kvRO_ColThenRow);

    const auto text = group->Texts()->Add(QString(), kvTA_Left | kvTA_Middle, kvBS_Transparent, kvBS_Transparent,
                                          kClockWhite, 0, 0, QStringLiteral("Arial"), 8, false, 0, 0, 10, 10, 0,
                                          kClockTimeKey);
    text->SetBackStyle(kvBS_Transparent);
    text->SetBorderStyle(kvBS_Transparent);
    text->Geometrics()->PhysicalMove(0, 0, c.LabelWidth(), c.LabelHeight() - 0.5f);
    text->SetTextAlignment(kvTA_Center | kvTA_Bottom);
    text->ForeColors()->SetSolid(kClockDarkRed);
    auto font = std::make_shared<QFont>(*text->font());
    font->setPointSizeF(3);
    text->SetFont(font);

    const auto frame = group->Graphics()->Add(kvOTRectangle, kClockWhite, kvBS_Opaque, 0, 1, 0, 0.5f, nullptr,
                                              kvPA_Stretch, 0, 0, 10, 10, 0, kClockFrameKey);
    frame->SetBackStyle(kvBS_Transparent);
    frame->SetBorderStyle(kvBS_Opaque);
    frame->SetBorderSize(0.3f);
    frame->BorderColors()->SetColors(kClockDarkRed, kClockOrange, 255, 255, 0);
    frame->Geometrics()->PhysicalMove(0, 0, width, height);
    c.SetScreenUpdate(true);
}

std::shared_ptr<LabelGroup> ClockWindow::Group() const
{
    return lbpMain_->LabelGroups()->Count() > 0 ? lbpMain_->LabelGroups()->Item(1) : nullptr;
}

std::shared_ptr<Barcode> ClockWindow::Symbol() const
{
    const auto group = Group();
    return group ? std::dynamic_pointer_cast<Barcode>(group->Barcodes()->Item(kClockKey)) : nullptr;
}

std::shared_ptr<Text> ClockWindow::TimeLine() const
{
    const auto group = Group();
    return group ? std::dynamic_pointer_cast<Text>(group->Texts()->Item(kClockTimeKey)) : nullptr;
}

std::shared_ptr<Graphic> ClockWindow::Frame() const
{
    const auto group = Group();
    return group ? std::dynamic_pointer_cast<Graphic>(group->Graphics()->Item(kClockFrameKey)) : nullptr;
}

void ClockWindow::Tick()
{
    LabelPrinter &c = *lbpMain_;
    try {
        c.SetScreenUpdate(false);
        const auto symbol = Symbol();
        const auto text = TimeLine();
        const auto frame = Frame();
        const auto group = Group();
        const QString now = TimeText(now_());
        if (now != lastTimeText_) {
            lastTimeText_ = now;
            if (symbol)
                SetClockContent(symbol->RtfExs(), now);
            if (text)
                SetClockContent(text->RtfExs(), now);
        }
        if (frame) {
            const float angle = frame->BorderColors()->Angle();
            frame->BorderColors()->SetAngle(angle + 5 > 360 ? 0 : angle + 5);
        }
        if (group) {
            const float angle = group->BackColors()->Angle();
            group->BackColors()->SetAngle(angle - 5 < 0 ? 355 : angle - 5);
        }
    } catch (const platform::ComError &) {
        // The next tick tries again.
    }
    c.SetScreenUpdate(true);
}

void ClockWindow::ShowModal(QWidget *owner)
{
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    setWindowModality(Qt::ApplicationModal);
    exec();
}

} // namespace Quillmark5
