#pragma once

#include <QtCore/QVector>

namespace Vtl15 {

// The 27 aggregated live values of an R26 analyzer, named by type (0-4), coefficient (0, 1, 2,
// 12, 13), component (0-9) and energy (0-4, 6, 7), kept in the order of their block on the wire.
// Every value is invalidFloat() until delivered.
class Vtl15CmmR26AggregatedValues
{
public:
    static constexpr int kValueCount = 27;

    Vtl15CmmR26AggregatedValues();
    Vtl15CmmR26AggregatedValues(const Vtl15CmmR26AggregatedValues&) = default;
    Vtl15CmmR26AggregatedValues& operator=(const Vtl15CmmR26AggregatedValues&) = default;
    virtual ~Vtl15CmmR26AggregatedValues();

    // A bad identifier logs "bad argument, eType:" (coefficients: "bad argument, eCoefficient:")
    // with it; reads then give invalidFloat(), writes store nothing.
    float typeValue(int type) const;
    void setTypeValue(int type, float value);
    float coefficient(int coefficient) const;
    void setCoefficient(int coefficient, float value);
    float componentValue(int component) const;
    void setComponentValue(int component, float value);
    float energy(int energy) const;
    void setEnergy(int energy, float value);

    // The values in block order.
    const QVector<float>& values() const { return m_values; }
    // Exactly 27 values, else "Invalid vector size" and no change.
    void setValues(const QVector<float>& values);

    // Element by element; two not-a-number values are equal.
    friend bool operator==(const Vtl15CmmR26AggregatedValues& a,
                           const Vtl15CmmR26AggregatedValues& b);
    friend bool operator!=(const Vtl15CmmR26AggregatedValues& a,
                           const Vtl15CmmR26AggregatedValues& b)
    {
        return !(a == b);
    }

private:
    QVector<float> m_values;
};

} // namespace Vtl15
