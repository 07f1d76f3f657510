#pragma once

#include "Vtl15CplOrdersData.h"

namespace Vtl15 {

// The live harmonics values of one wire: twelve lists of 51 floats (DC, then orders 1 to 50) and
// the THD and K factor, NaN (the no-value marker) until the analyzer gives them. Every setter
// emits signalDataChanged() only on a change; a list of another length than 51 is refused with
// "Invalid vector size".
class Vtl15CplHarmonicsData : public Vtl15CplOrdersData
{
    Q_OBJECT

public:
    explicit Vtl15CplHarmonicsData(QObject* parent = nullptr);
    Vtl15CplHarmonicsData(const Vtl15CplHarmonicsData& other);
    ~Vtl15CplHarmonicsData() override = default;

    // Copies every value without a signal.
    Vtl15CplHarmonicsData& operator=(const Vtl15CplHarmonicsData& other);

    // Unit 0: the absolute values (the base plays no part); unit 1: percent of the fundamental
    // (base 0) or of the RMS value (base 1). Any other combination logs "Invalid argument" and
    // gives an empty list.
    QVector<float> voltageHarmonics(int unit, int base) const
    {
        return voltageSelection(unit, base);
    }
    QVector<float> currentHarmonics(int unit, int base) const
    {
        return currentSelection(unit, base);
    }
    QVector<float> activePowerHarmonics() const { return list(ActivePower); }
    QVector<float> reactivePowerHarmonics() const { return list(ReactivePower); }
    QVector<float> cosPhi() const { return list(AngleCosines); }
    QVector<float> phaseUI() const { return list(Angles); }
    QVector<float> phaseU() const { return list(VoltageAngles); }
    QVector<float> phaseI() const { return list(CurrentAngles); }

    // THD in percent of the fundamental (base 0) or of the RMS value (base 1); another base logs
    // "Invalid argument" and gives 0.
    float thdU(int base) const { return voltageDistortion(base); }
    float thdI(int base) const { return currentDistortion(base); }
    float kFactor() const { return value(KFactor); }

    void setActivePowerValues(const QVector<float>& values) { setList(ActivePower, values); }
    void setReactivePowerValues(const QVector<float>& values) { setList(ReactivePower, values); }
    // Angles between voltage and current of each order, and their cosines.
    void setAngles(const QVector<float>& values) { setList(Angles, values); }
    void setAngleCosines(const QVector<float>& values) { setList(AngleCosines, values); }
    void setVoltageAngles(const QVector<float>& values) { setList(VoltageAngles, values); }
    void setCurrentAngles(const QVector<float>& values) { setList(CurrentAngles, values); }

    void setVoltageThdRms(float value) { setValue(VoltageDistortionRms, value); }
    void setVoltageThdFundamental(float value) { setValue(VoltageDistortionFundamental, value); }
    void setCurrentThdRms(float value) { setValue(CurrentDistortionRms, value); }
    void setCurrentThdFundamental(float value) { setValue(CurrentDistortionFundamental, value); }
    void setKFactor(float value) { setValue(KFactor, value); }

private:
    enum List {
        ActivePower = CommonListCount,
        ReactivePower,
        Angles,
        AngleCosines,
        VoltageAngles,
        CurrentAngles,
        ListCount
    };
    enum Value {
        KFactor = CommonValueCount,
        ValueCount
    };
};

} // namespace Vtl15
