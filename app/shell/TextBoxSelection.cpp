#include "app/shell/TextBoxSelection.h"

#include <QLineEdit>

namespace Quillmark5 {

void SelectAllText(QLineEdit *box) { box->setSelection(0, int(box->text().size())); }

} // namespace Quillmark5
