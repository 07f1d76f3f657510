#pragma once

#include "Vtl15Imo.h"

namespace Vtl15 {

// Starts or stops the recording, or makes another point the active one (changePoint). The
// drivers read changePoint and the point; start tells the requester which action it asked for.
// A full memory, a passed schedule and an operation error do not disconnect the analyzer.
class Vtl15CmotAnalyzerControl final : public Vtl15Imo
{
public:
    Vtl15CmotAnalyzerControl(bool changePoint, bool start,
                             const Vtl15CmgMeasurementPointNumber& point);

    Vtl15Imo* clone() const override { return new Vtl15CmotAnalyzerControl(*this); }
    Operation type() const override { return Operation_AnalyzerControl; }
    bool isEqual(const Vtl15Imo& other) const override;

    bool equals(const Vtl15CmotAnalyzerControl& other) const;

    bool changePoint() const { return m_changePoint; }
    bool start() const { return m_start; }
    const Vtl15CmgMeasurementPointNumber& point() const { return m_point; }

private:
    bool m_changePoint = false;
    bool m_start = false;
    Vtl15CmgMeasurementPointNumber m_point;
};

} // namespace Vtl15
