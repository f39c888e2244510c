// A path shortened to fit a control: the one file service that needs the
// widgets (the control's width and font, the style's frame edge).
#pragma once

#include <QString>

class QWidget;

namespace Quillmark5 {

// Width in pixels of a sunken frame's edge in the current style.
int SystemEdgeWidth();
// The path shortened in its middle with an ellipsis to fit the widget's
// width in its font; less twice the edge width when subtractEdges.
QString CompactPath(const QString &path, const QWidget *widget, bool subtractEdges);

} // namespace Quillmark5
