#pragma once

#include "Vtl15CmgrCurveCBEMA.h"
#include "Vtl15ImgrCurveSet.h"

namespace Vtl15 {

// The two curves of the CBEMA voltage-tolerance diagram: by default the upper one above a third
// of the diagram, the lower one below.
class Vtl15CmgrCurveSetCBEMA final : public Vtl15ImgrCurveSet
{
    Q_OBJECT

public:
    // Where the upper curve's band begins and the lower curve's ends, by default.
    static constexpr double kBandSplit = 0.333333;

    explicit Vtl15CmgrCurveSetCBEMA(QObject* parent = nullptr);
    ~Vtl15CmgrCurveSetCBEMA() override = default;

    // Copies both curves; the selection and the QObject identity stay.
    Vtl15CmgrCurveSetCBEMA& operator=(const Vtl15CmgrCurveSetCBEMA& other);

    const Vtl15CmgrCurveCBEMA& upperCurve() const override { return m_upper; }
    Vtl15CmgrCurveCBEMA& upperCurve() override { return m_upper; }
    const Vtl15CmgrCurveCBEMA& lowerCurve() const override { return m_lower; }
    Vtl15CmgrCurveCBEMA& lowerCurve() override { return m_lower; }

private:
    Vtl15CmgrCurveCBEMA m_upper;
    Vtl15CmgrCurveCBEMA m_lower;
};

} // namespace Vtl15
