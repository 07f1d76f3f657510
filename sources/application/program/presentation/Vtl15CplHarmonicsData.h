#pragma once

#include "Vtl15Ipg.h"

#include <QtCore/QVector>

#include <array>

namespace Vtl15 {

// The live harmonics values of one wire: twelve lists of 51 floats (DC, then orders 1 to 50) and
// the THD and K factor, NaN (the no-value marker) until the analyzer gives them. Every setter
// emits signalDataChanged() only on a change; a list of another length than 51 is refused with
// "Invalid vector size".
class Vtl15CplHarmonicsData : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Arguments of the selecting getters.
    static constexpr int kUnitAbsolute = 0;
    static constexpr int kUnitPercent = 1;
    static constexpr int kBaseFundamental = 0;
    static constexpr int kBaseRms = 1;

    explicit Vtl15CplHarmonicsData(QObject* parent = nullptr);
    Vtl15CplHarmonicsData(const Vtl15CplHarmonicsData& other);
    ~Vtl15CplHarmonicsData() override = default;

    // Copies every value without a signal.
    Vtl15CplHarmonicsData& operator=(const Vtl15CplHarmonicsData& other);

    // Every list and value to NaN; signalDataChanged().
    void clear();

    // Unit 0: the absolute values (the base plays no part); unit 1: percent of the fundamental
    // (base 0) or of the RMS value (base 1). Any other combination logs "Invalid argument" and
    // gives an empty list.
    QVector<float> voltageHarmonics(int unit, int base) const;
    QVector<float> currentHarmonics(int unit, int base) const;
    QVector<float> activePowerHarmonics() const { return m_lists[ActivePower]; }
    QVector<float> reactivePowerHarmonics() const { return m_lists[ReactivePower]; }
    QVector<float> cosPhi() const { return m_lists[AngleCosines]; }
    QVector<float> phaseUI() const { return m_lists[Angles]; }
    QVector<float> phaseU() const { return m_lists[VoltageAngles]; }
    QVector<float> phaseI() const { return m_lists[CurrentAngles]; }

    // THD in percent of the fundamental (base 0) or of the RMS value (base 1); another base logs
    // "Invalid argument" and gives 0.
    float thdU(int base) const;
    float thdI(int base) const;
    float kFactor() const { return m_kFactor; }

    void setVoltageValues(const QVector<float>& values) { setList(VoltageValues, values); }
    void setVoltagePercentOfRms(const QVector<float>& values)
    {
        setList(VoltagePercentOfRms, values);
    }
    void setVoltagePercentOfFundamental(const QVector<float>& values)
    {
        setList(VoltagePercentOfFundamental, values);
    }
    void setCurrentValues(const QVector<float>& values) { setList(CurrentValues, values); }
    void setCurrentPercentOfRms(const QVector<float>& values)
    {
        setList(CurrentPercentOfRms, values);
    }
    void setCurrentPercentOfFundamental(const QVector<float>& values)
    {
        setList(CurrentPercentOfFundamental, values);
    }
    void setActivePowerValues(const QVector<float>& values) { setList(ActivePower, values); }
    void setReactivePowerValues(const QVector<float>& values) { setList(ReactivePower, values); }
    // Angles between voltage and current of each order, and their cosines.
    void setAngles(const QVector<float>& values) { setList(Angles, values); }
    void setAngleCosines(const QVector<float>& values) { setList(AngleCosines, values); }
    void setVoltageAngles(const QVector<float>& values) { setList(VoltageAngles, values); }
    void setCurrentAngles(const QVector<float>& values) { setList(CurrentAngles, values); }

    void setVoltageThdRms(float value) { setValue(m_voltageThdRms, value); }
    void setVoltageThdFundamental(float value) { setValue(m_voltageThdFundamental, value); }
    void setCurrentThdRms(float value) { setValue(m_currentThdRms, value); }
    void setCurrentThdFundamental(float value) { setValue(m_currentThdFundamental, value); }
    void setKFactor(float value) { setValue(m_kFactor, value); }

private:
    enum List {
        VoltageValues,
        VoltagePercentOfRms,
        VoltagePercentOfFundamental,
        CurrentValues,
        CurrentPercentOfRms,
        CurrentPercentOfFundamental,
        ActivePower,
        ReactivePower,
        Angles,
        AngleCosines,
        VoltageAngles,
        CurrentAngles,
        ListCount
    };

    QVector<float> select(List absolute, List ofFundamental, List ofRms, int unit, int base) const;
    void setList(List list, const QVector<float>& values);
    void setValue(float& field, float value);

    std::array<QVector<float>, ListCount> m_lists;
    float m_voltageThdRms;
    float m_voltageThdFundamental;
    float m_currentThdRms;
    float m_currentThdFundamental;
    float m_kFactor;
};

} // namespace Vtl15
