#pragma once

#include "NormParameters.h"

#include <QtCore/QList>

namespace Norms {

// Which parameters a norm checks. Only available parameters are held, so two sets are equal
// exactly when they check the same parameters.
class NormParametersAvailabilityData
{
public:
    NormParametersAvailabilityData() = default;
    virtual ~NormParametersAvailabilityData() = default;
    NormParametersAvailabilityData(const NormParametersAvailabilityData&) = default;
    NormParametersAvailabilityData& operator=(const NormParametersAvailabilityData&) = default;

    // A type without an entry counts as not available.
    virtual bool isAvailable(NormParameters::Type type) const;
    // True when the flag changed. A value that is no parameter type is ignored.
    bool setAvailable(NormParameters::Type type, bool available);
    // The available parameters, ascending.
    QList<NormParameters::Type> availableTypes() const;

    // Both no-sync frequency checks and not the Ecuadorian variant.
    bool hasNoSyncFrequency() const;
    // All four unbalance checks of the GOST norms (negative and zero sequence, partial and week).
    bool isGost() const;
    bool isIEEE519() const;
    bool isMicroinstallations() const;
    bool isNec22087() const;

    bool operator==(const NormParametersAvailabilityData& other) const;
    bool operator!=(const NormParametersAvailabilityData& other) const { return !(*this == other); }

private:
    QList<NormParameters::Type> m_available; // ascending, no repeats
};

} // namespace Norms
