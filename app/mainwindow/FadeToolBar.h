#pragma once

#include "app/mainwindow/FadeColors.h"

#include <QToolBar>
#include <QString>
#include <cstdint>

namespace Quillmark5 {

// A toolbar shaded with the fade colours; the colours are taken again when
// the desktop's palette or style changes.
//
// Its buttons carry their captions under the icons, each from the action's
// "Description" property, in at most two lines. The captions follow the
// toolbar's width, so that every button stays on the toolbar (none behind
// the overflow mark): in columns of the usual width where the row fits,
// else in narrower columns, else in narrow columns in a smaller letter
// (languages with long single words), else not at all (icons with their
// tooltips).
class FadeToolBar : public QToolBar {
public:
    enum CaptionMode { kCaptionsWide, kCaptionsNarrow, kCaptionsSmall, kNoCaptions };

    explicit FadeToolBar(QWidget *parent = nullptr);
    const FadeColors &Colors() const { return colors_; }
    // Lays the captions out again for icons of pixels (after a change of
    // the icons or of the descriptions).
    void SetCaptions(int32_t pixels);
    CaptionMode Captions() const { return mode_; }
    // The width the buttons need in one row as they are now.
    int RowWidth() const;
    // The caption of text in columns of width pixels: whole words on the
    // first line, the rest on the second; a single word wider than width
    // keeps its full length up to wordWidth and widens its button; only a
    // longer one is cut short with an ellipsis.
    static QString TwoLineCaption(const QFontMetrics &metrics, const QString &text, int width, int wordWidth);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitCaptions();
    void ApplyCaptions(int width, int wordWidth, const QFont &font);

    FadeColors colors_;
    int32_t pixels_ = 0;
    CaptionMode mode_ = kCaptionsWide;
    int fittedWidth_ = -1;
    bool fitting_ = false;
};

} // namespace Quillmark5
