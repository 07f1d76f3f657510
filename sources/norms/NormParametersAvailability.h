#pragma once

#include "NormParametersAvailabilityData.h"

#include "Vtl15Ipg.h"

namespace Vtl15 {
class Norm;
}

namespace Vtl {

// Observable parameter availability of a norm: which parameters it checks. The part held by a
// Vtl15::Norm works on that norm's data; a standalone object holds its own.
class NormParametersAvailability final : public Vtl15::Vtl15Ipg
{
    Q_OBJECT

public:
    explicit NormParametersAvailability(QObject* parent = nullptr);
    NormParametersAvailability(const NormParametersAvailability&) = delete;
    ~NormParametersAvailability() override = default;

    // Copies the other's availability; emits signalDataChanged when it changed.
    NormParametersAvailability& operator=(const NormParametersAvailability& other);
    Vtl15::Vtl15Ipg& operator=(const Vtl15::Vtl15Ipg& other) override;

    bool isAvailable(Norms::NormParameters::Type type) const { return m_data->isAvailable(type); }
    // Emits signalDataChanged when the flag changed.
    void setAvailable(Norms::NormParameters::Type type, bool available);

    bool hasNoSyncFrequency() const { return m_data->hasNoSyncFrequency(); }
    bool isGost() const { return m_data->isGost(); }
    bool isIEEE519() const { return m_data->isIEEE519(); }
    bool isMicroinstallations() const { return m_data->isMicroinstallations(); }
    bool isNec22087() const { return m_data->isNec22087(); }

    const Norms::NormParametersAvailabilityData& data() const { return *m_data; }

private:
    friend class Vtl15::Norm;
    NormParametersAvailability(Norms::NormParametersAvailabilityData* data, QObject* parent);

    Norms::NormParametersAvailabilityData m_own;
    Norms::NormParametersAvailabilityData* m_data = &m_own;
};

} // namespace Vtl
