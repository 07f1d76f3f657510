/*
 * Builds the slider zoom's controls in horizontal orientation and keeps the slider for slider().
 */
#include "Vtl15CwgHorizontalZoom.h"

#include <QtWidgets/QSlider>

namespace Vtl15 {

Vtl15CwgHorizontalZoom::Vtl15CwgHorizontalZoom(QWidget* parent)
    : Vtl15IwgSliderZoom(parent)
{
    m_slider = buildControls(Qt::Horizontal);
}

} // namespace Vtl15
