/*
 * Builds the vertical zoom controls once and keeps the returned slider.
 */
#include "Vtl15CwgVerticalZoom.h"

#include <QtWidgets/QSlider>

namespace Vtl15 {

Vtl15CwgVerticalZoom::Vtl15CwgVerticalZoom(QWidget* parent)
    : Vtl15IwgSliderZoom(parent)
{
    m_slider = buildControls(Qt::Vertical);
}

} // namespace Vtl15
