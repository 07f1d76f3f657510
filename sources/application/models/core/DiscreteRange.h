#pragma once

#include <QtCore/QMetaType>

namespace Vtl15 {

// Minimum, maximum and step of an editable number (settings sections, norm data, spin boxes).
class DiscreteRange
{
public:
    DiscreteRange() = default;
    // An inverted range (minimum above maximum) writes the warning "invalid parameters" and
    // leaves every field 0.
    DiscreteRange(double minimum, double maximum, double step);
    DiscreteRange(const DiscreteRange& other) = default;
    virtual ~DiscreteRange() = default;

    // Copies the three fields unless the ranges are already equal.
    DiscreteRange& operator=(const DiscreteRange& other);

    double maximum() const { return m_maximum; }
    double minimum() const { return m_minimum; }
    double step() const { return m_step; }

    // Each stores the value only when it differs from the stored one (a NaN always differs). The
    // setters do not check that minimum stays at or below maximum.
    void setMaximum(double maximum);
    void setMinimum(double minimum);
    void setStep(double step);

    // True when minimum <= value <= maximum; the step plays no part, a NaN is never contained.
    bool contains(double value) const;

    // All three fields equal; a NaN field never compares equal.
    bool operator==(const DiscreteRange& other) const;
    bool operator!=(const DiscreteRange& other) const { return !(*this == other); }

private:
    double m_maximum = 0;
    double m_minimum = 0;
    double m_step = 0;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::DiscreteRange)
