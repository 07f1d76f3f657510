#pragma once

#include <QtCore/QVector>

namespace Vtl15 {

// The 24 live values of the whole system of an R26 analyzer: the frequency (quantity 5), powers
// 0-3, energies 0-4, coefficients 8-11 and the symmetrical components (ingredients 0-9), in the
// order of their block on the wire. Every value is invalidFloat() until delivered.
class Vtl15CmmR26TotalValues
{
public:
    static constexpr int kValueCount = 24;

    Vtl15CmmR26TotalValues();
    Vtl15CmmR26TotalValues(const Vtl15CmmR26TotalValues&) = default;
    Vtl15CmmR26TotalValues& operator=(const Vtl15CmmR26TotalValues&) = default;
    virtual ~Vtl15CmmR26TotalValues();

    // A bad identifier logs "Invalid quantity identifier:" (power, energy, coefficient,
    // ingredient) with it, then "Invalid argument"; reads then give invalidFloat(), writes store
    // nothing.
    float quantity(int quantity) const;
    void setQuantity(int quantity, float value);
    float power(int power) const;
    void setPower(int power, float value);
    float energy(int energy) const;
    void setEnergy(int energy, float value);
    float coefficient(int coefficient) const;
    void setCoefficient(int coefficient, float value);
    float ingredient(int ingredient) const;
    void setIngredient(int ingredient, float value);

    const QVector<float>& values() const { return m_values; }
    // Exactly 24 values, else "Invalid vector size" and no change.
    void setValues(const QVector<float>& values);

    // Element by element; two not-a-number values are equal.
    friend bool operator==(const Vtl15CmmR26TotalValues& a, const Vtl15CmmR26TotalValues& b);
    friend bool operator!=(const Vtl15CmmR26TotalValues& a, const Vtl15CmmR26TotalValues& b)
    {
        return !(a == b);
    }

private:
    QVector<float> m_values;
};

} // namespace Vtl15
