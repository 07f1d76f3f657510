#pragma once

#include "DiscreteRange.h"
#include "Vtl15Ipg.h"

#include <QtCore/QtGlobal>

namespace Vtl15 {

// Resynchronisation of the analyzer's clock to GPS time. Adds no signals or slots, so it has
// no meta-object of its own.
class Vtl15CpsGps : public Vtl15Ipg
{
public:
    static constexpr quint16 kMaximumThresholdS = 3600;
    static constexpr double kMaximumFactor = 100.0;

    explicit Vtl15CpsGps(QObject* parent = nullptr);
    Vtl15CpsGps(const Vtl15CpsGps&) = delete;
    ~Vtl15CpsGps() override = default;

    // Copies both values without a signal.
    Vtl15CpsGps& operator=(const Vtl15CpsGps& other);

    quint16 resynchronisationThreshold() const { return m_threshold; }
    void setResynchronisationThreshold(quint16 threshold);
    double resynchronisationFactor() const { return m_factor; }
    void setResynchronisationFactor(double factor);

    // Limits offered to the editors; the writers do not enforce them.
    const DiscreteRange& resynchronisationThresholdRange() const { return m_thresholdRange; }
    const DiscreteRange& resynchronisationFactorRange() const { return m_factorRange; }

private:
    quint16 m_threshold = 0;
    double m_factor = 0.0;
    DiscreteRange m_thresholdRange{0.0, double(kMaximumThresholdS), 1.0};
    DiscreteRange m_factorRange{0.0, kMaximumFactor, 1.0};
};

} // namespace Vtl15
