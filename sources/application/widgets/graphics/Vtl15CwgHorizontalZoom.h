#pragma once

#include "Vtl15IwgSliderZoom.h"

namespace Vtl15 {

// The horizontal zoom slider of a composite plot.
class Vtl15CwgHorizontalZoom : public Vtl15IwgSliderZoom
{
    Q_OBJECT

public:
    explicit Vtl15CwgHorizontalZoom(QWidget* parent = nullptr);
};

} // namespace Vtl15
