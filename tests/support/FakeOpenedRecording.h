#pragma once

#include "Vtl15ImaOpenedRecording.h"

#include <QtCore/QSet>

namespace VtlTest {

// The recording opened for analysis as the exported tables ask for it: a nominal voltage, an
// optional voltage transducer and the quantity codes its first point aggregates. Installed while
// the object lives. Header-only, linked with the analysis models.
class FakeOpenedRecording final : public Vtl15::Vtl15ImaOpenedRecording
{
public:
    explicit FakeOpenedRecording(double nominalVolts, double primary = 0, double secondary = 0,
                                 QSet<quint8> aggregated = {})
        : m_nominal(nominalVolts)
        , m_primary(primary)
        , m_secondary(secondary)
        , m_aggregated(aggregated)
    {
        install(this);
    }
    ~FakeOpenedRecording() override { install(nullptr); }

    double nominalVoltage() const override { return m_nominal; }
    bool voltageTransducerInUse() const override { return m_primary > 0; }
    double transducerPrimary() const override { return m_primary; }
    double transducerSecondary() const override { return m_secondary; }
    bool recordsAggregation(quint8 quantityCode) const override
    {
        return m_aggregated.contains(quantityCode);
    }

private:
    double m_nominal = 0;
    double m_primary = 0;
    double m_secondary = 0;
    QSet<quint8> m_aggregated;
};

} // namespace VtlTest
