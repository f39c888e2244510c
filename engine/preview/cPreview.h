// The control's preview: a scroll area filling the control that lays the
// sheet out at the zoom, draws it into a back buffer, answers hit tests and
// routes the mouse and keyboard to the control's events.
#pragma once

#include "engine/preview/PreviewTypes.h"
#include "platform/Event.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class LabelGroup;
class LabelPrinter;

class cPreview : public QAbstractScrollArea {
public:
    explicit cPreview(LabelPrinter &owner);
    ~cPreview() override;

    void SetMouseTracking(bool value) { mouseTracking_ = value; }
    bool GetMouseTracking() const { return mouseTracking_; }
    bool ContinuosScroll() const { return continuosScroll_; }
    void SetContinuosScroll(bool value) { continuosScroll_ = value; }

    // One pass: an optional re-layout, then (unless noDrawing) a drawing
    // pass into the back buffer and the copy to the window.
    void RefreshPreview(bool runTime, bool relayout, bool forceScrollRanges, bool noDrawing, bool noZoomEvent);

    bool HitTestPage(int32_t x, int32_t y) const;
    std::shared_ptr<PageBox> HitTestPageBox(int32_t x, int32_t y) const;
    int16_t HitTestColumn(int32_t x, int32_t y) const;
    int16_t HitTestRow(int32_t x, int32_t y) const;
    std::shared_ptr<ILabelElement> HitTestElement(int32_t x, int32_t y) const;
    std::shared_ptr<LabelGroup> HitTestLabelGroup(int32_t x, int32_t y) const;
    void CenterViewOnPoint(int32_t x, int32_t y);

    const QImage &BackBuffer() const { return backBuffer_; }

private:
    LabelPrinter &owner_;
    bool mouseTracking_ = false;
    bool continuosScroll_ = true;
    QImage backBuffer_;
};

} // namespace kvLabelPrinter5
