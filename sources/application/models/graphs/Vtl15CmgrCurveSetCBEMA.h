#pragma once

#include "Vtl15CmgrCurveCBEMA.h"
#include "Vtl15ImgrCurvePair.h"

namespace Vtl15 {

// The two curves of the CBEMA voltage-tolerance diagram: by default the upper one above a third
// of the diagram, the lower one below.
class Vtl15CmgrCurveSetCBEMA final : public Vtl15ImgrCurvePair<Vtl15CmgrCurveCBEMA>
{
    Q_OBJECT

public:
    // Where the upper curve's band begins and the lower curve's ends, by default.
    static constexpr double kBandSplit = 0.333333;

    explicit Vtl15CmgrCurveSetCBEMA(QObject* parent = nullptr);
    ~Vtl15CmgrCurveSetCBEMA() override = default;

    // Copies both curves; the selection and the QObject identity stay.
    Vtl15CmgrCurveSetCBEMA& operator=(const Vtl15CmgrCurveSetCBEMA& other);
};

} // namespace Vtl15
