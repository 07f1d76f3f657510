#pragma once

#include "Vtl15ImgrCurveWithLines.h"

namespace Vtl15 {

// The limit curve of the signalling voltages of a norm: points joined by lines of a chosen kind.
class Vtl15CmgrCurveSignals final : public Vtl15ImgrCurveWithLines
{
public:
    Vtl15CmgrCurveSignals() = default;
    Vtl15CmgrCurveSignals(const Vtl15CmgrCurveSignals&) = default;
    Vtl15CmgrCurveSignals& operator=(const Vtl15CmgrCurveSignals&) = default;
    ~Vtl15CmgrCurveSignals() override = default;

    int curveType() const override;
};

} // namespace Vtl15
