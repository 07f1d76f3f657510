#include "Vtl15CwgHorizontalZoom.h"

namespace Vtl15 {

Vtl15CwgHorizontalZoom::Vtl15CwgHorizontalZoom(QWidget* parent)
    : Vtl15IwgSliderZoom(Qt::Horizontal, parent)
{
}

} // namespace Vtl15
