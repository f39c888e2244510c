// The control's render events as the renderers raise them, and the bits of
// bookkeeping around them (being-rendered flags, the group's quantity lock).
// Each Raise returns the host's Cancel where the event has one.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

namespace kvLabelPrinter5 {

class Barcode;
class Graphic;
class IMoveable;
class LabelGroup;
class LabelPrinter;
class PageBox;
class Text;

struct LabelPosition {
    int32_t page = 1;
    int16_t column = 1;
    int16_t row = 1;
    int32_t positionCount = 1;
};

void RaiseRenderProcessPosition(LabelPrinter &control, const std::shared_ptr<LabelGroup> &group, bool visible,
                                const LabelPosition &pos, int32_t process);
bool RaiseRenderBeforeLabel(LabelPrinter &control, const std::shared_ptr<LabelGroup> &group, const LabelPosition &pos,
                            int32_t process);
void RaiseRenderAfterLabel(LabelPrinter &control, const std::shared_ptr<LabelGroup> &group, const LabelPosition &pos,
                           int32_t process);
bool RaiseRenderBeforeText(LabelPrinter &control, const std::shared_ptr<Text> &text, const LabelPosition &pos,
                           int32_t process, QString &renderText);
void RaiseRenderAfterText(LabelPrinter &control, const std::shared_ptr<Text> &text, const LabelPosition &pos,
                          int32_t process);
bool RaiseRenderBeforeGraphic(LabelPrinter &control, const std::shared_ptr<Graphic> &graphic, const LabelPosition &pos,
                              int32_t process);
void RaiseRenderAfterGraphic(LabelPrinter &control, const std::shared_ptr<Graphic> &graphic, const LabelPosition &pos,
                             int32_t process);
bool RaiseRenderBeforeBarcode(LabelPrinter &control, const std::shared_ptr<Barcode> &barcode, const LabelPosition &pos,
                              int32_t process, QString &renderCode);
void RaiseRenderAfterBarcode(LabelPrinter &control, const std::shared_ptr<Barcode> &barcode, const LabelPosition &pos,
                             int32_t process);
bool RaiseRenderBeforePageBox(LabelPrinter &control, const std::shared_ptr<PageBox> &box, int32_t page,
                              int32_t firstLabel, int32_t lastLabel, int32_t process, QString &renderText);
void RaiseRenderAfterPageBox(LabelPrinter &control, const std::shared_ptr<PageBox> &box, int32_t page,
                             int32_t firstLabel, int32_t lastLabel, int32_t process);
void RaisePreviewElementSelection(LabelPrinter &control, const std::shared_ptr<IMoveable> &element, int32_t left,
                                  int32_t top, int32_t right, int32_t bottom);

// The group's quantity lock (Quantity cannot change while a label of the
// group is being drawn).
void SetGroupQuantityLock(LabelGroup &group, bool locked);

} // namespace kvLabelPrinter5
