// What the page-box editor's tests share: the number format of a point
// and centimetre rulers for the test's life, and a page box with
// something set in every member the editor shows.
#pragma once

#include "app/shell/Measures.h"
#include "engine/model/ColorPlus.h"
#include "engine/model/Geometrics.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/PageBox.h"
#include "platform/LocaleInfo.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <functional>
#include <memory>

namespace QuillmarkTest {

// The locale values and the ruler unit for one scope; centimetres unless
// inches is set.
class MeasureScope {
public:
    explicit MeasureScope(bool inches = false, QChar decimalSeparator = u'.')
        : saved_(platform::CurrentLocaleInfo()), wasReady_(Quillmark5::MainWindowReady())
    {
        platform::LocaleInfo info;
        info.decimalSeparator = decimalSeparator;
        info.thousandsSeparator = decimalSeparator == u'.' ? u',' : u'.';
        platform::SetLocaleInfo(info);
        Quillmark5::LoadLocaleInfo();
        Quillmark5::SetMainWindowReady(true);
        Quillmark5::SetRulerInchProvider([inches] { return inches; });
    }
    ~MeasureScope()
    {
        platform::SetLocaleInfo(saved_);
        Quillmark5::LoadLocaleInfo();
        Quillmark5::SetRulerInchProvider(nullptr);
        Quillmark5::SetMainWindowReady(wasReady_);
    }
    MeasureScope(const MeasureScope &) = delete;
    MeasureScope &operator=(const MeasureScope &) = delete;

private:
    platform::LocaleInfo saved_;
    bool wasReady_;
};

// PNG bytes of a small two-colour picture.
inline QByteArray PngBytes(int width = 8, int height = 6, QRgb colour = qRgb(200, 30, 40))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    image.setPixel(0, 0, qRgb(0, 0, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A page box with a value other than the default in every member the
// editor shows.
inline std::shared_ptr<kvLabelPrinter5::PageBox> FilledPageBox()
{
    using namespace kvLabelPrinter5;
    auto box = PageBox::Create();
    box->RtfExs()->Add(kvest_PlainText, QStringLiteral("Page "));
    box->RtfExs()->Add(kvest_Reference, QString(), QString(), kvmt_CurrentPage);
    box->RtfExs()->Add(kvest_Reference, QString(), QString(), kvmt_CurrentDateTime, 0, 1, 1,
                       kvct_Base10Characters, false, QStringLiteral("yyyy-mm-dd"));
    box->SetWrapText(false);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(14);
    font.setBold(true);
    font.setUnderline(true);
    box->SetFont(std::make_shared<QFont>(font));
    box->SetBackStyle(kvBS_Opaque);
    box->SetTextAlignment(kvTA_Right | kvTA_Bottom);
    box->SetTextFit(kvTF_ShrinkToFit);
    box->SetPageVisibility(kvPT_Odd | kvPT_ExcludeFirst);
    box->SetPosition(kvPBR_BelowLabels);
    box->SetBorderSize(1.5f);
    box->SetBorderStyle(kvBS_Transparent);
    box->SetShape(kvOTRoundRectangle);
    box->SetShapeRoundRectRatio(0.3f);
    const auto image = box->ImagePlus();
    image->SetPicture(QVariant(PngBytes()));
    image->SetPictureAlign(kvPA_Right | kvPA_Top);
    image->SetAlpha(0.8f);
    image->SetGamma(0.5f);
    image->SetRed(0.2f);
    image->SetGreen(0.4f);
    image->SetBlue(0.6f);
    image->SetInterpolationMode(kvIM_Bicubic);
    box->BackColors()->SetSolid(0x00FFCC);
    box->ForeColors()->SetColors(0x0000FF, 0xFF0000, 255, 128, 45.0f);
    box->BorderColors()->SetSolid(0x123456);
    const auto g = box->Geometrics();
    g->SetRotation(30.0f);
    g->PhysicalMove(10.0f, 20.0f, 80.0f, 15.5f);
    box->SetMouseAware(false);
    box->SetName(QStringLiteral("Footer"));
    box->SetTextRotation(90.0f);
    return box;
}

} // namespace QuillmarkTest
