#pragma once

#include "DiscreteRange.h"
#include "Vtl15Ipg.h"

#include <QtCore/QVector>

namespace Vtl15 {

// One threshold slot of an event: a value per threshold number (one number for ordinary
// measures, one per order for harmonics) and the permitted range the section sets. Emits
// signalDataChanged once per real change of a value.
class Vtl15CpsSingleEventThreshold : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpsSingleEventThreshold(QObject* parent = nullptr);
    ~Vtl15CpsSingleEventThreshold() override = default;

    // Copies numbers, limits and values without a signal.
    Vtl15CpsSingleEventThreshold& operator=(const Vtl15CpsSingleEventThreshold& other);

    const DiscreteRange& limits() const { return m_limits; }
    // Replaces each part only where it differs; no signal (the limits are not user data).
    void setLimits(double minimum, double maximum, double step);

    int firstNumber() const { return m_firstNumber; }
    int lastNumber() const { return m_lastNumber; }
    // NaN (with a debug line) for a number outside first..last.
    double value(int number) const;
    // Ignores a number outside first..last; a NaN always counts as a change.
    void setValue(int number, double value);
    // Re-creates all values as 0; "Invalid number of thresholds" and no change when last < first.
    void setNumbers(int first, int last);

private:
    int m_firstNumber = 0;
    int m_lastNumber = 0;
    DiscreteRange m_limits;
    QVector<double> m_values{0.0};
};

} // namespace Vtl15
