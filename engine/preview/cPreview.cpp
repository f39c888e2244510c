#include "engine/preview/cPreview.h"

#include "engine/control/LabelPrinter.h"

namespace kvLabelPrinter5 {

cPreview::cPreview(LabelPrinter &owner) : QAbstractScrollArea(&owner), owner_(owner) {}

cPreview::~cPreview() = default;

void cPreview::RefreshPreview(bool, bool, bool, bool, bool) {}

bool cPreview::HitTestPage(int32_t, int32_t) const { return false; }
std::shared_ptr<PageBox> cPreview::HitTestPageBox(int32_t, int32_t) const { return nullptr; }
int16_t cPreview::HitTestColumn(int32_t, int32_t) const { return 0; }
int16_t cPreview::HitTestRow(int32_t, int32_t) const { return 0; }
std::shared_ptr<ILabelElement> cPreview::HitTestElement(int32_t, int32_t) const { return nullptr; }
std::shared_ptr<LabelGroup> cPreview::HitTestLabelGroup(int32_t, int32_t) const { return nullptr; }
void cPreview::CenterViewOnPoint(int32_t, int32_t) {}

} // namespace kvLabelPrinter5
