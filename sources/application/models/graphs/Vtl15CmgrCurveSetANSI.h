#pragma once

#include "Vtl15CmgrCurveANSI.h"
#include "Vtl15ImgrCurvePair.h"

namespace Vtl15 {

// The two curves of the ANSI voltage-tolerance diagram: by default the upper one above half
// the diagram, the lower one below.
class Vtl15CmgrCurveSetANSI final : public Vtl15ImgrCurvePair<Vtl15CmgrCurveANSI>
{
    Q_OBJECT

public:
    // Where the upper curve's band begins and the lower curve's ends, by default.
    static constexpr double kBandSplit = 0.5;

    explicit Vtl15CmgrCurveSetANSI(QObject* parent = nullptr);
    ~Vtl15CmgrCurveSetANSI() override = default;

    // Copies both curves; the selection and the QObject identity stay.
    Vtl15CmgrCurveSetANSI& operator=(const Vtl15CmgrCurveSetANSI& other);
};

} // namespace Vtl15
