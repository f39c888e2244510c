// The clip-art picker: the categories of the clip-art library in a list and
// the thumbnail sheet of the chosen one in a scrolled frame. A press on a
// thumbnail selects it (a frame in the highlight colour while the sheet has
// the focus); OK, Enter or a double-click on a thumbnail chooses it and the
// caller takes its picture's bytes from SelectedImage. The main window keeps
// one instance, hidden between showings, so category, scroll position and
// selection are still there the next time.
#pragma once

#include "app/dialogs/clipart/ClipArtLibrary.h"
#include "app/editors/IEditor.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace Quillmark5 {

// The sheet of one category: its picture drawn unscaled at the top left and
// the selection frame. It takes no keys; the mouse selects.
class ClipArtSheet : public QWidget {
    Q_OBJECT
public:
    explicit ClipArtSheet(QWidget *parent = nullptr);

    // Shows image (null: an empty sheet) with the category's items; the
    // selection goes back to the first item.
    void SetSheet(const QImage &image, int32_t height, const std::vector<ClipArtItem> *items);
    const QImage &Image() const { return image_; }
    int32_t ItemCount() const { return items_ ? static_cast<int32_t>(items_->size()) : 0; }
    // 1-based; 1 after every new sheet.
    int32_t SelectedItem() const { return selected_; }
    // True when the last press fell on an item's box.
    bool HitFlag() const { return hit_; }
    // Where the selection frame stands, in sheet pixels.
    QRect FrameRect() const;
    QColor FrameColor() const;

Q_SIGNALS:
    // A double-click whose press fell on an item.
    void ItemDoubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void HitTest(const QPointF &pos);

    QImage image_;
    const std::vector<ClipArtItem> *items_ = nullptr;
    int32_t selected_ = 1;
    bool hit_ = false;
};

class ClipArtPicker : public QDialog, public IClipArtPicker {
    Q_OBJECT
public:
    static constexpr int32_t kHelpTopic = 4180;

    // source gives the bytes of the library (a saved record set) when the
    // picker loads; without one, the library compiled into the program.
    explicit ClipArtPicker(std::function<QByteArray()> source = {});
    ~ClipArtPicker() override;

    // The library compiled into the program.
    static QByteArray ProgramLibrary();

    QString Caption() const override;
    // Loads the library on first use (a failure is shown and the call
    // returns with no picture; the next call tries again) and shows the
    // dialog modally, centred over owner.
    void ShowModal(QWidget *owner) override;
    bool Success() const override { return success_; }
    QByteArray SelectedImage() const override { return selectedImage_; }

    // Reads the library and lists its categories; false after showing why
    // it could not.
    bool Load();
    bool Loaded() const { return loaded_; }
    const ClipArtLibrary &Library() const { return library_; }
    // The category shown, or nullptr.
    const ClipArtCategory *CurrentCategory() const;

    QComboBox *CategoryBox() const { return cboCategory_; }
    QScrollArea *SheetArea() const { return picCont_; }
    ClipArtSheet *Sheet() const { return picThumbs_; }
    QPushButton *OkButton() const { return cmdOk_; }
    QPushButton *CancelButton() const { return cmdCancel_; }
    QLabel *HelpIcon() const { return imgHelp_; }

    // Reads the selected picture: false (the dialog stays) when there is no
    // shown category or selection, or after showing why the bytes are no
    // picture; true with SelectedImage set and the dialog accepted.
    bool ChooseSelected();

protected:
    void showEvent(QShowEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void CategoryChanged(int index);
    void ScrollByWheel(const QWheelEvent *event);
    void ShowHelp();

    std::function<QByteArray()> source_;
    ClipArtLibrary library_;
    bool loaded_ = false;
    bool firstActivation_ = true;
    bool success_ = false;
    QByteArray selectedImage_;
    int currentCategory_ = -1;

    QLabel *lblCategory_ = nullptr;
    QComboBox *cboCategory_ = nullptr;
    QScrollArea *picCont_ = nullptr;
    ClipArtSheet *picThumbs_ = nullptr;
    QPushButton *cmdOk_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
    QLabel *imgHelp_ = nullptr;
};

} // namespace Quillmark5
