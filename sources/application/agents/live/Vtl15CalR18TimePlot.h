#pragma once

#include "Vtl15CalR35TimePlot.h"

namespace Vtl15 {

// The time-plot adapter of the R18, which does not measure the voltage of N: the R35 adapter
// with no value for that voltage. GUI thread.
class Vtl15CalR18TimePlot : public Vtl15CalR35TimePlot
{
    Q_OBJECT

public:
    Vtl15CalR18TimePlot() = default;
    ~Vtl15CalR18TimePlot() override = default;

protected:
    float voltage(const Vtl15CmmR35TimePlot& record, Wire wire) const override;
};

} // namespace Vtl15
