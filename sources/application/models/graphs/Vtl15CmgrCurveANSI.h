#pragma once

#include "Vtl15ImgrCurveWithLines.h"

namespace Vtl15 {

// A curve of the ANSI voltage-tolerance diagram: points joined by lines of a chosen kind.
class Vtl15CmgrCurveANSI final : public Vtl15ImgrCurveWithLines
{
public:
    Vtl15CmgrCurveANSI() = default;
    Vtl15CmgrCurveANSI(const Vtl15CmgrCurveANSI&) = default;
    Vtl15CmgrCurveANSI& operator=(const Vtl15CmgrCurveANSI&) = default;
    ~Vtl15CmgrCurveANSI() override = default;

    int curveType() const override;
};

} // namespace Vtl15
