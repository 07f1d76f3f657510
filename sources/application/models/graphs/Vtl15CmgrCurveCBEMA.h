#pragma once

#include "Vtl15ImgrCurve.h"

namespace Vtl15 {

// A curve of the CBEMA voltage-tolerance diagram: points only, always joined the same way.
class Vtl15CmgrCurveCBEMA final : public Vtl15ImgrCurve
{
public:
    Vtl15CmgrCurveCBEMA() = default;
    Vtl15CmgrCurveCBEMA(const Vtl15CmgrCurveCBEMA&) = default;
    Vtl15CmgrCurveCBEMA& operator=(const Vtl15CmgrCurveCBEMA&) = default;
    ~Vtl15CmgrCurveCBEMA() override = default;

    int curveType() const override { return CurveType_CBEMA; }
};

} // namespace Vtl15
