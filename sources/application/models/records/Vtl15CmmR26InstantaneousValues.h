#pragma once

#include <QtCore/QVector>

namespace Vtl15 {

// The 26 instantaneous live values of one wire of an R26 analyzer: quantities 0-4, powers 0-3,
// energies 0-4 and coefficients 0-11, in the order of their block on the wire. Every value is
// invalidFloat() until delivered.
class Vtl15CmmR26InstantaneousValues
{
public:
    static constexpr int kValueCount = 26;

    Vtl15CmmR26InstantaneousValues();
    Vtl15CmmR26InstantaneousValues(const Vtl15CmmR26InstantaneousValues&) = default;
    Vtl15CmmR26InstantaneousValues& operator=(const Vtl15CmmR26InstantaneousValues&) = default;
    virtual ~Vtl15CmmR26InstantaneousValues();

    // A bad identifier logs "Invalid quantity identifier:" (power, energy, coefficient) with it,
    // then "Invalid argument"; reads then give invalidFloat(), writes store nothing.
    float quantity(int quantity) const;
    void setQuantity(int quantity, float value);
    float power(int power) const;
    void setPower(int power, float value);
    float energy(int energy) const;
    void setEnergy(int energy, float value);
    float coefficient(int coefficient) const;
    void setCoefficient(int coefficient, float value);

    const QVector<float>& values() const { return m_values; }
    // Exactly 26 values, else "Invalid vector size" and no change.
    void setValues(const QVector<float>& values);

    // Element by element; two not-a-number values are equal.
    friend bool operator==(const Vtl15CmmR26InstantaneousValues& a,
                           const Vtl15CmmR26InstantaneousValues& b);
    friend bool operator!=(const Vtl15CmmR26InstantaneousValues& a,
                           const Vtl15CmmR26InstantaneousValues& b)
    {
        return !(a == b);
    }

private:
    QVector<float> m_values;
};

} // namespace Vtl15
