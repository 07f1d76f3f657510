#pragma once

#include "NormData.h"
#include "NormEvents.h"
#include "NormParametersAvailability.h"
#include "NormTimeInterval.h"
#include "NormTolerances.h"

#include "DiscreteRange.h"
#include "Vtl15Ipg.h"

#include <QtCore/QString>

namespace Vtl15 {

// Observable norm definition: the parameter group over one Norms::NormData that the settings,
// the norm pages, the import and the reports share. Its parts (availability, time intervals,
// events, tolerances) work on this norm's data, and a change of any part is reported as this
// norm's signalDataChanged. Every setter stores and signals only when the value differs.
class Norm : public Vtl15Ipg
{
    Q_OBJECT

public:
    // A new norm holds the defaults of Norms::NormData (the built-in EN 50160 low-voltage norm).
    explicit Norm(QObject* parent = nullptr);
    explicit Norm(const Norms::NormData& data, QObject* parent = nullptr);
    // A copy of the other's data without a parent.
    Norm(const Norm& other);
    ~Norm() override = default;

    Norm& operator=(const Norm& other);
    Vtl15Ipg& operator=(const Vtl15Ipg& other) override;

    const Norms::NormData& data() const { return m_data; }
    // Replaces the data; emits signalDataChanged when they differ.
    void setData(const Norms::NormData& data);
    void setData(const Norm& other) { setData(other.m_data); }

    virtual int revision() const { return m_data.revision(); }

    Vtl::NormParametersAvailability& availability() { return m_availability; }
    const Vtl::NormParametersAvailability& availability() const { return m_availability; }
    NormTimeInterval& timeInterval() { return m_timeInterval; }
    const NormTimeInterval& timeInterval() const { return m_timeInterval; }
    NormEvents& events() { return m_events; }
    const NormEvents& events() const { return m_events; }
    NormTolerances& tolerances() { return m_tolerances; }
    const NormTolerances& tolerances() const { return m_tolerances; }

    bool fifteenMinutesPowerRegistration() const
    {
        return m_data.fifteenMinutesPowerRegistration();
    }
    void setFifteenMinutesPowerRegistration(bool on);
    bool fifteenMinutesTanPhiRegistration() const
    {
        return m_data.fifteenMinutesTanPhiRegistration();
    }
    void setFifteenMinutesTanPhiRegistration(bool on);
    double tanPhi() const { return m_data.tanPhi(); }
    void setTanPhi(double value);
    DiscreteRange tanPhiRange() const { return Norms::NormData::tanPhiRange(); }
    double powerFactor() const { return m_data.powerFactor(); }
    void setPowerFactor(double value);
    DiscreteRange powerFactorRange() const { return Norms::NormData::powerFactorRange(); }

    // Whether the definition has the parameter of that file name ("microinstallations",
    // "voltageAsymmetry", ...); false for a name that is no parameter.
    bool hasParameter(const QString& name) const;

    // Kinds of norm, from the parameter availability.
    // All four unbalance checks (GOST 32144): the same test under its three names.
    virtual bool isGost() const { return m_data.isGostFamily(); }
    virtual bool evaluatesBothUnbalances() const { return isGost(); }
    virtual bool isUnbalanceExtended() const { return isGost(); }
    virtual bool isMoldovanGost() const { return m_data.isMoldovanGost(); }
    // FrequencyNoSyncWeek and FrequencyNoSyncPartial, and not the Ecuadorian variant.
    virtual bool hasNoSyncFrequency() const { return m_data.hasFrequencyNoSync(); }
    // FrequencyInterval, PstPartial and VoltageHarmonicsExtendedThresholds.
    virtual bool hasExtendedHarmonicThresholds() const { return m_data.hasFrequencyInterval(); }
    virtual bool hasFrequencyInterval() const { return m_data.hasFrequencyInterval(); }
    // OddHarmonics, and not IEEE 519.
    virtual bool hasOddHarmonicLimits() const { return m_data.hasOddHarmonics(); }
    // VoltageHarmonicsExtended, and not the micro-installation norm.
    virtual bool hasVoltageHarmonicsExtended() const
    {
        return m_data.hasVoltageHarmonicsExtended();
    }
    // VoltageHarmonicsExtendedThresholds and VoltageHarmonicsExtended, not micro-installations.
    virtual bool hasVoltageHarmonicsExtendedThresholds() const
    {
        return m_data.hasVoltageHarmonicsExtendedThresholds();
    }
    virtual bool hasVoltagePercentile() const { return m_data.hasVoltagePercentile(); }
    // LimitsNotSpecified, and not the Ecuadorian variant.
    virtual bool limitsNotSpecified() const { return m_data.limitsNotSpecified(); }
    // The norm takes the limits its regulation leaves open from the medium-voltage regulation.
    virtual bool takesLimitsFromMediumVoltage() const { return m_data.limitsNotSpecified(); }
    virtual bool isMicroinstallations() const { return m_data.isMicroinstallations(); }
    virtual bool isNec22087() const { return m_data.isNec22087(); }
    virtual bool isEcuadorian() const { return m_data.isEcuadorian(); }
    virtual bool isIeee519() const { return m_data.isIEEE519(); }
    virtual bool isIeee519_69kV_161kV() const { return m_data.isIEEE519_69kV_161kV(); }
    virtual bool isIeee519Above161kV() const { return m_data.isIEEE519Above161kV(); }

    bool operator==(const Norm& other) const { return m_data == other.m_data; }
    bool operator!=(const Norm& other) const { return !(*this == other); }

private:
    void bindParts();
    void changed(bool stored);

    // Declared before the parts, which point into it.
    Norms::NormData m_data;
    Vtl::NormParametersAvailability m_availability{&m_data.availability(), nullptr};
    NormTimeInterval m_timeInterval{&m_data.timeIntervals(), nullptr};
    NormEvents m_events{&m_data.events(), nullptr};
    NormTolerances m_tolerances{&m_data.tolerances(), nullptr};
};

} // namespace Vtl15
