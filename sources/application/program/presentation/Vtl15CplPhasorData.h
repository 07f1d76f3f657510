#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Ipg.h"
#include "Vtl15Wire.h"

#include <QtCore/QByteArray>

#include <array>

namespace Vtl15 {

// The values of the live phasor view: five measures for each of the wires L1, L2, L3 and N,
// the voltage and current asymmetry coefficients, and the analyzer's probes-setup block. NaN (the
// no-value marker) where the analyzer gave no value.
class Vtl15CplPhasorData : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Angles in radians.
    enum Measure {
        Measure_Voltage = 0,
        Measure_VoltageAngle = 1,
        Measure_Current = 2,
        Measure_CurrentAngle = 3,
        Measure_AngleUI = 4
    };

    enum AsymmetryCoefficient {
        AsymmetryCoefficient_NegativeSequence = 0,
        AsymmetryCoefficient_ZeroSequence = 1
    };

    static constexpr int kMeasureCount = 5;
    static constexpr int kWireCount = 4;
    static constexpr int kProbesSetupSize = 24;

    // Every value NaN, an all-zero probes-setup block.
    explicit Vtl15CplPhasorData(QObject* parent = nullptr);
    Vtl15CplPhasorData(const Vtl15CplPhasorData& other);
    ~Vtl15CplPhasorData() override = default;

    // Copies every value without a signal.
    Vtl15CplPhasorData& operator=(const Vtl15CplPhasorData& other);

    // Every value to NaN; signalDataChanged().
    void clear();

    // A measure of 5 or more, or a wire other than L1, L2, L3, N, logs "Wrong position
    // measurement:" with the measure and "wire:" with the flag; it reads as NaN and stores
    // nothing. The setter emits signalDataChanged() only on a change (a NaN equals a NaN).
    float value(int measure, Wire wire) const;
    void setValue(int measure, Wire wire, float value);

    // By coefficient 0 or 1; another key logs "Invalid asymmetry coefficient", reads as NaN and
    // stores nothing. The setters emit signalDataChanged() only on a change.
    float voltageAsymmetry(int coefficient) const;
    void setVoltageAsymmetry(int coefficient, float value);
    float currentAsymmetry(int coefficient) const;
    void setCurrentAsymmetry(int coefficient, float value);

    // The 24-byte probes-setup block, copied in and out whole. A block of another size logs
    // "Invalid probes setup size" and is not stored; a change emits signalDataChanged().
    const QByteArray& probesSetup() const { return m_probesSetup; }
    void setProbesSetup(const QByteArray& block);

private:
    static bool isPosition(int measure, Wire wire);

    std::array<float, kMeasureCount * kWireCount> m_values;
    Vtl15CmgMap<AsymmetryCoefficient, float> m_voltageAsymmetry;
    Vtl15CmgMap<AsymmetryCoefficient, float> m_currentAsymmetry;
    QByteArray m_probesSetup;
};

} // namespace Vtl15
