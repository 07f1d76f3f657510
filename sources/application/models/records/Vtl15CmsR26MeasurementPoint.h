#pragma once

#include "Clamps.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR26Current.h"
#include "Vtl15CmsR26En50160.h"
#include "Vtl15CmsR26Group.h"
#include "Vtl15CmsR26Harmonics.h"
#include "Vtl15CmsR26MinMax.h"
#include "Vtl15CmsR26Voltage.h"
#include "Vtl15CmsTimeInterval.h"
#include "Vtl15Frequency.h"
#include "Vtl15Ims.h"
#include "Vtl15Mains.h"
#include "Vtl15RegistrationPeriod.h"
#include "Vtl15StartMode.h"
#include "Vtl15Wire.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl15 {

// All settings of one measurement point of an R26 analyzer, as the analyzer keeps them: nominal
// values, clamps and transducers, averaging, events, the four registration periods, the EN 50160
// limits and one recording group per quantity. Codes are stored as given; the binary codecs
// refuse those without meaning.
class Vtl15CmsR26MeasurementPoint : public Vtl15Ims
{
public:
    // Selectors of powerMinMax (code 2 is not used).
    enum PowerType : int {
        PowerType_P = 0,
        PowerType_Q = 1,
        PowerType_S = 3,
        PowerType_D = 4
    };
    // Selectors of parameterMinMax (codes 3, 4, 5, 13, 14, 15 are not used).
    enum ParameterType : int {
        ParameterType_DisplacementPowerFactor = 0,
        ParameterType_PowerFactor = 1,
        ParameterType_TanPhi = 2,
        ParameterType_VoltageDc = 6,
        ParameterType_CurrentDc = 7,
        ParameterType_FlickerPst = 8,
        ParameterType_FlickerPlt = 9,
        ParameterType_VoltageThd = 10,
        ParameterType_CurrentThd = 11,
        ParameterType_CurrentKFactor = 12,
        ParameterType_VoltageUnbalance = 16,
        ParameterType_CurrentUnbalance = 17
    };
    // Selectors of energyMinMax.
    enum EnergyType : int {
        EnergyType_Active = 0,
        EnergyType_Reactive = 1,
        EnergyType_Apparent = 2
    };
    // Selectors of harmonicsGroup.
    enum HarmonicsGroup : int {
        HarmonicsGroup_Angles = 1,
        HarmonicsGroup_ActivePower = 2,
        HarmonicsGroup_ReactivePower = 3
    };
    // Index of scaleFactor.
    enum ScaleFactor : int {
        ScaleFactor_Voltage = 0,
        ScaleFactor_Current = 1
    };

    static constexpr int kWireCount = 4;
    static constexpr int kRegistrationPeriodCount = 4;
    static constexpr int kScaleFactorCount = 2;
    static constexpr int kEn50160AveragingTime = Averaging_10min;

    // The selectors in the order the record (and its binary image) keeps the quantities.
    static const QList<int>& powerTypes();
    static const QList<int>& parameterTypes();
    static const QList<int>& energyTypes();
    static const QList<int>& harmonicsGroups();

    Vtl15CmsR26MeasurementPoint();
    Vtl15CmsR26MeasurementPoint(const Vtl15CmsR26MeasurementPoint&) = default;
    Vtl15CmsR26MeasurementPoint& operator=(const Vtl15CmsR26MeasurementPoint&) = default;
    ~Vtl15CmsR26MeasurementPoint() override;

    // The defaults of a new analyzer's point: name "Point <number>", 230 V, 10 s averaging,
    // transducers, EN 50160 limits, voltage thresholds, value ranges and 2009-01-01 periods.
    // Groups, harmonics, the current ranges, the DC ranges, the power calculation mode and the THD
    // range are kept.
    void setDefaults(const Vtl15CmgMeasurementPointNumber& pointNumber);
    // The EN 50160 preset: average-only aggregation for voltage, P, Q, S, tan phi, voltage
    // harmonics, voltage THD and voltage unbalance; current-value-only for frequency and flicker
    // Pst and Plt; averaging time 10 min. Everything else is kept.
    void applyEn50160Averaging();

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    float nominalVoltage() const { return m_nominalVoltage; }
    void setNominalVoltage(float volts) { m_nominalVoltage = volts; }
    Frequency nominalFrequency() const { return m_nominalFrequency; }
    void setNominalFrequency(Frequency frequency) { m_nominalFrequency = frequency; }
    Mains mainsType() const { return m_mainsType; }
    void setMainsType(Mains mains) { m_mainsType = mains; }

    // A wire other than L1, L2, L3, N logs "bad argument, eWire:"; the getter then gives 0.
    Clamps clamp(Wire wire) const;
    void setClamp(Wire wire, Clamps clamps);
    // (first, second) of the wire's transducer ratio; another wire logs "bad argument, eWire:"
    // and gives a pair of invalid floats.
    QPair<float, float> voltageTransducer(Wire wire) const;
    void setVoltageTransducer(Wire wire, float first, float second);
    QPair<float, float> currentTransducer(Wire wire) const;
    void setCurrentTransducer(Wire wire, float first, float second);

    Averaging averagingTime() const { return m_averagingTime; }
    void setAveragingTime(Averaging averaging) { m_averagingTime = averaging; }
    Averaging borderAvgVoltageTime() const { return m_borderAvgVoltageTime; }
    void setBorderAvgVoltageTime(Averaging averaging) { m_borderAvgVoltageTime = averaging; }
    Averaging borderAvgCurrentTime() const { return m_borderAvgCurrentTime; }
    void setBorderAvgCurrentTime(Averaging averaging) { m_borderAvgCurrentTime = averaging; }
    float uvHysteresis() const { return m_uvHysteresis; }
    void setUvHysteresis(float hysteresis) { m_uvHysteresis = hysteresis; }
    float eventsHysteresis() const { return m_eventsHysteresis; }
    void setEventsHysteresis(float hysteresis) { m_eventsHysteresis = hysteresis; }
    StartMode startMode() const { return m_startMode; }
    void setStartMode(StartMode mode) { m_startMode = mode; }

    // A period other than 1 to 4 logs "bad argument, ePeriod:"; the getter then gives a new
    // interval.
    Vtl15CmsTimeInterval registrationPeriod(RegistrationPeriod period) const;
    void setRegistrationPeriod(RegistrationPeriod period, const Vtl15CmsTimeInterval& interval);

    bool en50160Enabled() const { return m_en50160Enabled; }
    void setEn50160Enabled(bool enabled) { m_en50160Enabled = enabled; }
    bool npeAgregation() const { return m_npeAgregation; }
    void setNpeAgregation(bool enabled) { m_npeAgregation = enabled; }
    bool voltageInterphaseAgregation() const { return m_voltageInterphaseAgregation; }
    void setVoltageInterphaseAgregation(bool enabled) { m_voltageInterphaseAgregation = enabled; }
    // 0 Budeanu, 1 IEEE 1459.
    int passivePowerCalculationMode() const { return m_passivePowerCalculationMode; }
    void setPassivePowerCalculationMode(int mode) { m_passivePowerCalculationMode = mode; }
    // 1: THD up to the 40th harmonic.
    int thdCalculationRange40() const { return m_thdCalculationRange40; }
    void setThdCalculationRange40(int range40) { m_thdCalculationRange40 = range40; }

    Vtl15CmsR26En50160 en50160() const { return m_en50160; }
    void setEn50160(const Vtl15CmsR26En50160& en50160) { m_en50160 = en50160; }
    Vtl15CmsR26Voltage voltage() const { return m_voltage; }
    void setVoltage(const Vtl15CmsR26Voltage& voltage) { m_voltage = voltage; }
    Vtl15CmsR26Current current() const { return m_current; }
    void setCurrent(const Vtl15CmsR26Current& current) { m_current = current; }
    Vtl15CmsR26MinMax voltageCrestFactor() const { return m_voltageCrestFactor; }
    void setVoltageCrestFactor(const Vtl15CmsR26MinMax& minMax) { m_voltageCrestFactor = minMax; }
    Vtl15CmsR26MinMax currentCrestFactor() const { return m_currentCrestFactor; }
    void setCurrentCrestFactor(const Vtl15CmsR26MinMax& minMax) { m_currentCrestFactor = minMax; }
    Vtl15CmsR26MinMax frequency() const { return m_frequency; }
    void setFrequency(const Vtl15CmsR26MinMax& minMax) { m_frequency = minMax; }
    Vtl15CmsR26Harmonics voltageHarmonics() const { return m_voltageHarmonics; }
    void setVoltageHarmonics(const Vtl15CmsR26Harmonics& harmonics)
    {
        m_voltageHarmonics = harmonics;
    }
    Vtl15CmsR26Harmonics currentHarmonics() const { return m_currentHarmonics; }
    void setCurrentHarmonics(const Vtl15CmsR26Harmonics& harmonics)
    {
        m_currentHarmonics = harmonics;
    }

    // A selector not listed above logs "bad argument, eType:" (harmonicsGroup
    // "bad argument, eGroup:"); the getter then gives a new record, the setter changes nothing.
    Vtl15CmsR26MinMax powerMinMax(int type) const;
    void setPowerMinMax(int type, const Vtl15CmsR26MinMax& minMax);
    Vtl15CmsR26MinMax parameterMinMax(int type) const;
    void setParameterMinMax(int type, const Vtl15CmsR26MinMax& minMax);
    Vtl15CmsR26MinMax energyMinMax(int type) const;
    void setEnergyMinMax(int type, const Vtl15CmsR26MinMax& minMax);
    Vtl15CmsR26Group harmonicsGroup(int group) const;
    void setHarmonicsGroup(int group, const Vtl15CmsR26Group& value);

    // Index 0 voltage, 1 current; another index logs "Value not handled in switch:" and the
    // getter gives the invalid float.
    float scaleFactor(int index) const;
    void setScaleFactor(int index, float factor);
    QVector<float> scaleFactors() const { return m_scaleFactors; }
    // Replaces both factors when the list has exactly two and answers true; otherwise the warning
    // "Invalid size:" with the size, no change and false.
    bool setScaleFactors(const QVector<float>& factors);

    friend bool operator==(const Vtl15CmsR26MeasurementPoint& a,
                           const Vtl15CmsR26MeasurementPoint& b);
    friend bool operator!=(const Vtl15CmsR26MeasurementPoint& a,
                           const Vtl15CmsR26MeasurementPoint& b)
    {
        return !(a == b);
    }

private:
    using Transducer = QPair<float, float>;

    static const Vtl15CmgMap<int, int>& powerSlots();
    static const Vtl15CmgMap<int, int>& parameterSlots();
    static const Vtl15CmgMap<int, int>& energySlots();
    static const Vtl15CmgMap<int, int>& harmonicsGroupSlots();

    QString m_name;
    float m_nominalVoltage = 0.0f;
    Frequency m_nominalFrequency = Frequency_50Hz;
    Mains m_mainsType = Mains_SinglePhase;
    QVector<Clamps> m_clamps;
    QVector<Transducer> m_voltageTransducers;
    QVector<Transducer> m_currentTransducers;
    Averaging m_averagingTime = Averaging_HalfPeriod;
    Averaging m_borderAvgVoltageTime = Averaging_HalfPeriod;
    Averaging m_borderAvgCurrentTime = Averaging_HalfPeriod;
    float m_uvHysteresis = 0.0f;
    float m_eventsHysteresis = 0.0f;
    StartMode m_startMode = StartMode_Immediately;
    QVector<Vtl15CmsTimeInterval> m_registrationPeriods;
    bool m_en50160Enabled = false;
    bool m_npeAgregation = false;
    bool m_voltageInterphaseAgregation = false;
    int m_passivePowerCalculationMode = 1;
    int m_thdCalculationRange40 = 0;
    Vtl15CmsR26En50160 m_en50160;
    Vtl15CmsR26Voltage m_voltage;
    Vtl15CmsR26Current m_current;
    Vtl15CmsR26MinMax m_voltageCrestFactor;
    Vtl15CmsR26MinMax m_currentCrestFactor;
    Vtl15CmsR26MinMax m_frequency;
    QVector<Vtl15CmsR26MinMax> m_powers;
    Vtl15CmsR26Harmonics m_voltageHarmonics;
    Vtl15CmsR26Harmonics m_currentHarmonics;
    QVector<Vtl15CmsR26MinMax> m_parameters;
    QVector<Vtl15CmsR26MinMax> m_energies;
    QVector<Vtl15CmsR26Group> m_harmonicsGroups;
    QVector<float> m_scaleFactors;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26MeasurementPoint)
