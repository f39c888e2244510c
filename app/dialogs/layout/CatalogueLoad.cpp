// Loading a catalogue layout into the sheet layout dialog: the file goes
// into the dialog's preview control, and from there into the controls as
// if the user had typed its values; OK or Apply write them into the job.
#include "app/dialogs/layout/CatalogueSearch.h"
#include "app/dialogs/layout/LayoutDialog.h"
#include "app/dialogs/layout/LayoutPageRules.h"
#include "app/dialogs/layout/LayoutTransaction.h"
#include "engine/control/LabelPrinter.h"
#include "engine/model/ImagePlus.h"
#include "engine/model/LabelGroups.h"
#include "engine/model/PageBoxes.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <exception>

namespace Quillmark5 {

using namespace kvLabelPrinter5;

void LayoutTransaction::TakeCatalogueScreenImage(const ImagePlus &image)
{
    const bool gdiplus = image.ImageType() == kvIP_Gdiplus;
    BuildScreenImage(gdiplus ? image.GdipSourceStream() : image.ImageData(), image.PictureAlign(), image.Alpha(),
                     image.InterpolationMode());
    // What the preview shows and Apply writes is the layout's picture.
    screenImageBytes_ = image.ImageData();
    screenImageSourceBytes_ = gdiplus ? image.GdipSourceStream() : QByteArray();
    hasScreenImage_ = false;
}

void LayoutDialog::LoadLayoutFile(const QString &path)
{
    if (!transaction_ || !IsLayoutFile(*preview_, path))
        return;
    // The screen image's settings as the user left them.
    const LayoutForm kept = Form();
    LabelPrinter &p = *preview_;
    try {
        p.SetScreenUpdate(false);
        p.Load(QVariant(path));
        p.LabelGroups()->Clear();
        p.PageBoxes()->Clear();
        LoadSettings(p);
        transaction_->PageChanged = false;
        ShowLabelSize();

        const ImagePlus &own = *p.LayoutScreenImage();
        const bool hasOwn = own.HasPicture() && own.Picture();
        const std::shared_ptr<ImagePlus> working = transaction_->WorkingScreenImage();
        if (!hasOwn && transaction_->HasScreenImage() && !transaction_->ScreenImageBytes().isEmpty() && working &&
            working->HasPicture()) {
            // A layout without a picture keeps the user's, as it was set.
            settingsReady_ = false;
            picZoom_->setCurrentIndex(kept.sizing);
            picAlign_->setCurrentIndex(kept.alignment);
            picAlign_->setEnabled(kept.sizing < 2);
            picAlignLabel_->setEnabled(kept.sizing < 2);
            interpolation_->setCurrentIndex(kept.interpolation);
            alpha_->setValue(kept.transparency);
            settingsReady_ = true;
            transaction_->BuildScreenImage(
                working->ImageType() == kvIP_Gdiplus ? working->GdipSourceStream() : working->ImageData(),
                ScreenImageAlignFlags(kept.sizing, kept.alignment), OpacityOf(kept.transparency),
                kept.interpolation + 1);
            RefreshScreenImageThumbnail();
            PlaceScreenImageThumbnail();
        } else if (hasOwn) {
            transaction_->TakeCatalogueScreenImage(own);
            RefreshScreenImageThumbnail();
        } else {
            transaction_->EraseScreenImage();
            picThumb_->clear();
        }
    } catch (const std::exception &) {
        // What was filled so far stays.
    }
    try {
        p.SetScreenUpdate(true);
    } catch (const std::exception &) {
    }
    settingsReady_ = true;
    EnableApply();
    UpdatePreview();
}

} // namespace Quillmark5
