#pragma once

#include <QtCore/QVector>

namespace Vtl15 {

// The 28 live values of one phase of an R26 analyzer, named by type (0-4), coefficient (0-15) and
// energy type (0-7 without 5), kept in the order of their block on the wire. Every value is
// invalidFloat() until delivered.
class Vtl15CmmR26PhaseValues
{
public:
    static constexpr int kValueCount = 28;

    Vtl15CmmR26PhaseValues();
    Vtl15CmmR26PhaseValues(const Vtl15CmmR26PhaseValues&) = default;
    Vtl15CmmR26PhaseValues& operator=(const Vtl15CmmR26PhaseValues&) = default;
    virtual ~Vtl15CmmR26PhaseValues();

    // A bad identifier logs "bad argument, eType:" (eCoefficient:, eEnergyType:) with it; reads
    // then give invalidFloat(), writes store nothing.
    float typeValue(int type) const;
    void setTypeValue(int type, float value);
    float coefficient(int coefficient) const;
    void setCoefficient(int coefficient, float value);
    float energy(int energyType) const;
    void setEnergy(int energyType, float value);

    // The values in block order.
    const QVector<float>& values() const { return m_values; }
    // Exactly 28 values, else "Invalid vector size" and no change.
    void setValues(const QVector<float>& values);

    // Element by element; two not-a-number values are equal.
    friend bool operator==(const Vtl15CmmR26PhaseValues& a, const Vtl15CmmR26PhaseValues& b);
    friend bool operator!=(const Vtl15CmmR26PhaseValues& a, const Vtl15CmmR26PhaseValues& b)
    {
        return !(a == b);
    }

private:
    QVector<float> m_values;
};

} // namespace Vtl15
