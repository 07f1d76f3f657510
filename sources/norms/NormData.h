#pragma once

#include "NormEventsData.h"
#include "NormParametersAvailabilityData.h"
#include "NormTimeIntervalData.h"
#include "NormTolerancesData.h"

#include "DiscreteRange.h"

namespace Norms {

// One norm definition: its revision, which parameters it checks, the required percentages of
// time, the voltage-event settings, the limits, and the power settings (tan phi and power-factor
// limits, fifteen-minute power and tan phi registration). A default-constructed definition holds
// the built-in EN 50160 low-voltage norm, so that every part is present and can be edited.
class NormData
{
public:
    NormData();
    virtual ~NormData() = default;
    NormData(const NormData&) = default;
    NormData& operator=(const NormData&) = default;

    // A definition with nothing in it, for readers that fill every part themselves.
    static NormData empty();

    virtual int revision() const { return m_revision; }
    bool setRevision(int revision);

    virtual const NormParametersAvailabilityData& availability() const { return m_availability; }
    NormParametersAvailabilityData& availability() { return m_availability; }
    virtual const NormTimeIntervalData& timeIntervals() const { return m_timeIntervals; }
    NormTimeIntervalData& timeIntervals() { return m_timeIntervals; }
    virtual const NormEventsData& events() const { return m_events; }
    NormEventsData& events() { return m_events; }
    virtual const NormTolerancesData& tolerances() const { return m_tolerances; }
    NormTolerancesData& tolerances() { return m_tolerances; }

    virtual double tanPhi() const { return m_tanPhi; }
    bool setTanPhi(double value);
    static Vtl15::DiscreteRange tanPhiRange();
    virtual double powerFactor() const { return m_powerFactor; }
    bool setPowerFactor(double value);
    static Vtl15::DiscreteRange powerFactorRange();
    bool fifteenMinutesPowerRegistration() const { return m_fifteenMinutesPowerRegistration; }
    bool setFifteenMinutesPowerRegistration(bool on);
    bool fifteenMinutesTanPhiRegistration() const { return m_fifteenMinutesTanPhiRegistration; }
    bool setFifteenMinutesTanPhiRegistration(bool on);

    // Kinds of norm, each answered from the availability data.
    virtual bool isEcuadorian() const;
    // All four unbalance checks (GOST 32144, Russian and Moldovan).
    virtual bool isGostFamily() const;
    virtual bool isGostWithoutMoldovan() const;
    // The GOST family with the MoldovanGost marker.
    virtual bool isMoldovanGost() const;
    // VoltageHarmonicsExtended, and not the micro-installation norm.
    virtual bool hasVoltageHarmonicsExtended() const;
    // VoltageHarmonicsExtendedThresholds and VoltageHarmonicsExtended, and not the
    // micro-installation norm.
    virtual bool hasVoltageHarmonicsExtendedThresholds() const;
    // Both no-sync frequency checks, and not the Ecuadorian variant.
    virtual bool hasFrequencyNoSync() const;
    // LimitsNotSpecified, and not the Ecuadorian variant: the limits the regulation leaves open
    // are taken from the medium-voltage regulation.
    virtual bool limitsNotSpecified() const;
    virtual bool hasVoltagePercentile() const;
    // FrequencyInterval together with PstPartial and VoltageHarmonicsExtendedThresholds.
    virtual bool hasFrequencyInterval() const;
    // OddHarmonics, and not IEEE 519.
    virtual bool hasOddHarmonics() const;
    virtual bool isNec22087() const;
    virtual bool isMicroinstallations() const;
    virtual bool isIEEE519() const;
    virtual bool isIEEE519_69kV_161kV() const;
    virtual bool isIEEE519Above161kV() const;

    bool operator==(const NormData& other) const;
    bool operator!=(const NormData& other) const { return !(*this == other); }

private:
    friend class NormSerializer;

    struct EmptyTag
    {
    };
    explicit NormData(EmptyTag);

    int m_revision = 0;
    NormParametersAvailabilityData m_availability;
    NormTimeIntervalData m_timeIntervals;
    NormEventsData m_events;
    NormTolerancesData m_tolerances;
    double m_tanPhi = 0.4;
    double m_powerFactor = 0.93;
    bool m_fifteenMinutesPowerRegistration = false;
    bool m_fifteenMinutesTanPhiRegistration = false;
};

} // namespace Norms
