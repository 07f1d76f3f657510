#pragma once

#include "Vtl15IwgSliderZoom.h"

namespace Vtl15 {

// The horizontal zoom slider of a composite plot, between its four step buttons.
class Vtl15CwgHorizontalZoom : public Vtl15IwgSliderZoom
{
    Q_OBJECT

public:
    explicit Vtl15CwgHorizontalZoom(QWidget* parent = nullptr);

    QSlider* slider() const override { return m_slider; }

private:
    QSlider* m_slider = nullptr;
};

} // namespace Vtl15
