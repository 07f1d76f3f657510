#pragma once

#include <QtGui/QColor>

namespace Vtl15 {

// The colours the limit bar graphs of the recording-settings and norm pages are drawn with: a
// white ground, and for the frame, the grid and the order labels under the bars (the bar graph
// writes those labels in the grid's colour) a grey that reads at more than 4.5:1 on white.
inline const QColor kLimitGraphBackground(Qt::white);
inline const QColor kLimitGraphGrid(0x70, 0x70, 0x70);

} // namespace Vtl15
