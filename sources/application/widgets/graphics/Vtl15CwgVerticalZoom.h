#pragma once

#include "Vtl15IwgSliderZoom.h"

namespace Vtl15 {

// The vertical zoom slider of a composite plot.
class Vtl15CwgVerticalZoom : public Vtl15IwgSliderZoom
{
    Q_OBJECT

public:
    explicit Vtl15CwgVerticalZoom(QWidget* parent = nullptr);
};

} // namespace Vtl15
