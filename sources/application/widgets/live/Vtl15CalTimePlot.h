#pragma once

#include "Vtl15CalCurves.h"

namespace Vtl15 {

class Vtl15CplTimePlotData;
class Vtl15CplTimePlotUser;

// The live time-plot view's way into the live-mode presentation: the held wire's settings and
// its series of voltage and current samples.
class Vtl15CalTimePlot : public Vtl15CalCurves
{
    Q_OBJECT

public:
    Vtl15CalTimePlot() = default;
    ~Vtl15CalTimePlot() override = default;

    Vtl15CplTimePlotUser& user() const;
    const Vtl15CplTimePlotData& series() const;

protected:
    Vtl15CplCurvesUser& curvesUser() const override;
};

} // namespace Vtl15
