#pragma once

#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// The voltage-tolerance curves group of the program configuration: the ANSI and CBEMA curve
// limits, held by value. It reports no changes of its own; the curve editors work on copies and
// assign them back.
class Vtl15CpcCurves : public Vtl15Ipg
{
public:
    explicit Vtl15CpcCurves(QObject* parent = nullptr);
    ~Vtl15CpcCurves() override = default;

    Vtl15CmgrCurveLimits& curveLimits() { return m_curveLimits; }
    const Vtl15CmgrCurveLimits& curveLimits() const { return m_curveLimits; }

private:
    Vtl15CmgrCurveLimits m_curveLimits;
};

} // namespace Vtl15
