#pragma once

#include "Vtl15IwgSliderZoom.h"

namespace Vtl15 {

// The vertical zoom slider of a composite plot, between its four step buttons.
class Vtl15CwgVerticalZoom : public Vtl15IwgSliderZoom
{
    Q_OBJECT

public:
    explicit Vtl15CwgVerticalZoom(QWidget* parent = nullptr);

    QSlider* slider() const override { return m_slider; }

private:
    QSlider* m_slider = nullptr;
};

} // namespace Vtl15
