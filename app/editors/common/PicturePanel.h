// The picture page of the editors and of the sheet layout dialog: a working
// picture (an engine ImagePlus of the panel's own, never set into the
// document) previewed at once over the checkerboard, the lists of its size
// mode, alignment and interpolation, the sliders of its transparency, gamma
// and red, green and blue scales, and the toolbar that replaces or erases
// it (a data field, a picture file, a scan, clip art).
//
// The host loads the panel from the document's picture (Load), takes the
// bytes and the settings back when it writes (Values), and hears every
// change through Changed. A file or scan
// that is no readable picture is refused with a message and changes
// nothing: the bytes, the working picture and the preview stay as they
// were.
#pragma once

#include "platform/Event.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QSlider;
class QToolBar;

namespace kvLabelPrinter5 {
class ImagePlus;
class LabelPrinter;
}

namespace Quillmark5 {

// The picture as the page holds it, to be written into a document picture
// without the window.
struct PictureValues {
    QByteArray pictureBytes;
    QByteArray sourceBytes;
    // The working picture is held as source (ImageType 1): the source bytes
    // are what is written.
    bool heldAsSource = false;
    // Whether the size and alignment lists have a selection.
    bool sizeChosen = true;
    bool alignmentChosen = true;
    int32_t align = 0;
    float alpha = 1.0f;
    float gamma = 1.0f;
    float red = 1.0f;
    float green = 1.0f;
    float blue = 1.0f;
    int32_t interpolation = 5;

    // The bytes into target (an empty array clears it), PersistGdiPlus on.
    // Raises what target raises.
    void WritePicture(kvLabelPrinter5::ImagePlus &target) const;
    // PictureAlign, Alpha, Gamma, Red, Green, Blue, InterpolationMode.
    void WriteSettings(kvLabelPrinter5::ImagePlus &target) const;
};

class PicturePanel : public QWidget {
public:
    // The toolbar's buttons (their keys: "FIELD", "LOADIMAGE", "TWAIN",
    // "CLIPART", "ERASE"); the separator goes before ERASE.
    enum Button : int32_t {
        FieldButton = 1,
        LoadButton = 2,
        TwainButton = 4,
        ClipartButton = 8,
        EraseButton = 16,
    };
    // What a host shows of the panel.
    struct Options {
        int32_t buttons = LoadButton | TwainButton | ClipartButton | EraseButton;
        // The red, green, blue and gamma sliders (the transparency slider
        // is always there).
        bool colorSliders = true;
        // Side of the square preview in pixels.
        int32_t previewSize = 220;
    };

    explicit PicturePanel(QWidget *parent = nullptr);
    PicturePanel(const Options &options, QWidget *parent = nullptr);
    ~PicturePanel() override;

    // --- Loading and writing back ----------------------------------------------
    // Fills the lists and sliders from settings (its PictureAlign, Alpha,
    // Gamma, Red, Green, Blue, InterpolationMode) and makes a new working
    // picture from the bytes: sourceBytes when settings' ImageType is not 0,
    // else pictureBytes (empty: no picture). The panel keeps both arrays as
    // PictureBytes and PictureSourceBytes. Raises no Changed.
    void Load(const kvLabelPrinter5::ImagePlus &settings, const QByteArray &pictureBytes,
              const QByteArray &sourceBytes);
    // The job whose element the page edits (null: the main window's), and
    // the element's picture: a picture the user picks must fit the memory
    // budget beside the job's other pictures (see TakePickedPicture);
    // without a job, beside the pictures held now.
    void SetJob(const std::shared_ptr<kvLabelPrinter5::LabelPrinter> &job,
                const std::shared_ptr<const kvLabelPrinter5::ImagePlus> &edited);
    // Drops the working picture and the preview (after an edit); the
    // handlers do nothing until the next Load.
    void Clear();
    // The picture and its settings as the page shows them; write them with
    // PictureValues::WritePicture and WriteSettings.
    PictureValues Values() const;

    // The image bytes being edited (stored form or file bytes).
    const QByteArray &PictureBytes() const { return pictureBytes_; }
    // The file bytes of a picture held as source (ImageType 1).
    const QByteArray &PictureSourceBytes() const { return pictureSourceBytes_; }
    // The working picture; null before Load and after Clear.
    const std::shared_ptr<kvLabelPrinter5::ImagePlus> &WorkingImage() const { return workingImage_; }

    // Shows bytes as the picture (a data field's placeholder) without
    // touching PictureSourceBytes. Raises the working picture's error for
    // bytes that are no picture, with nothing changed.
    void ShowPlaceholder(const QByteArray &bytes);

    // --- Values as the controls show them ------------------------------------------
    // The chosen size item's flags Or the chosen alignment item's flags (0
    // for a list without a selection).
    int32_t CurrentPictureAlign() const;
    // The slider values turned into the picture's scales (0 to 1).
    float AlphaValue() const;
    float GammaValue() const;
    float ColorValue(int channel) const;
    int32_t InterpolationValue() const;

    // --- Toolbar ---------------------------------------------------------------------
    // Runs the button of key as a click would.
    void RunButton(const QString &key);
    // Where CLIPART takes its picture; the main window's clip-art picker
    // unless set (tests).
    using ClipArtSource = std::function<QByteArray(QWidget *owner)>;
    static void SetClipArtSource(ClipArtSource source);

    // --- Events -------------------------------------------------------------------------
    // A control or the toolbar changed the picture or a setting.
    platform::Event<> Changed;
    // The FIELD button was clicked (the host offers the data fields).
    platform::Event<> FieldClicked;
    // A file, scan or clip art took the place of the picture, or ERASE
    // removed it: the picture is stored in the document from now on.
    platform::Event<> PictureReplaced;

    // --- Parts, for hosts and tests --------------------------------------------------------
    QToolBar *Toolbar() const { return tlbPic_; }
    QAction *ToolbarAction(const QString &key) const;
    QComboBox *ZoomList() const { return cboPicZoom_; }
    QComboBox *AlignList() const { return cboPicAlign_; }
    QLabel *AlignLabel() const { return lblAlign_; }
    QComboBox *InterpolationList() const { return cboInterpol_; }
    QSlider *AlphaSlider() const { return sldAlpha_; }
    QSlider *GammaSlider() const { return sldGamma_; }
    QSlider *RgbSlider(int channel) const { return sldRgb_[size_t(channel)]; }
    QLabel *Preview() const { return imgPic_; }
    QFrame *PreviewFrame() const { return shpImg_; }

    // Redraws the preview from the working picture.
    void RefreshPicturePreview();
    // Enables the toolbar's buttons by what the program offers (a scanner
    // layer, a clip-art picker).
    void UpdateButtonStates();

private:
    void Build();
    void FillLists();
    QAction *AddButton(const QString &key, int32_t caption, int32_t tip);
    void SelectAlignment(int32_t flags);
    bool Ready() const;
    void ZoomClicked();
    void AlignClicked();
    void InterpolationClicked();
    void AlphaMoved();
    void GammaMoved();
    void RgbMoved(int channel);
    void ButtonClicked(const QString &key);
    // path: the chosen file, also when reading it fails.
    bool ReadPictureFile(QByteArray &bytes, QString &path);
    bool ReadScan(QByteArray &bytes);
    bool ReadClipArt(QByteArray &bytes);
    void TakePicture(const QByteArray &bytes);
    // path: the picture file the failure is about; empty for a scan or
    // clip art.
    void ShowLoadFailure(int32_t number, const QString &description, const QString &path);

    Options options_;
    QByteArray pictureBytes_;
    QByteArray pictureSourceBytes_;
    std::shared_ptr<kvLabelPrinter5::ImagePlus> workingImage_;
    std::weak_ptr<kvLabelPrinter5::LabelPrinter> job_;
    std::weak_ptr<const kvLabelPrinter5::ImagePlus> edited_;
    bool loading_ = false;

    QToolBar *tlbPic_ = nullptr;
    QFrame *shpImg_ = nullptr;
    QLabel *imgPic_ = nullptr;
    QComboBox *cboPicZoom_ = nullptr;
    QComboBox *cboPicAlign_ = nullptr;
    QComboBox *cboInterpol_ = nullptr;
    QLabel *lblAlign_ = nullptr;
    QSlider *sldAlpha_ = nullptr;
    QSlider *sldGamma_ = nullptr;
    std::array<QSlider *, 3> sldRgb_{};
    std::array<QLabel *, 5> imgColors_{};
};

} // namespace Quillmark5
