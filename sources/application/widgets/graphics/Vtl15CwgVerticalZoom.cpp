#include "Vtl15CwgVerticalZoom.h"

namespace Vtl15 {

Vtl15CwgVerticalZoom::Vtl15CwgVerticalZoom(QWidget* parent)
    : Vtl15IwgSliderZoom(Qt::Vertical, parent)
{
}

} // namespace Vtl15
