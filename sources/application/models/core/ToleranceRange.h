/*
 * Holds a pair of percentages that can be set singly or together and travel in a QVariant.
 */
#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QPair>

namespace CommonRepresentations {

// A lower and an upper tolerance in percent; 0 to 100 by default.
class ToleranceRange
{
public:
    static constexpr double kDefaultUpperPercent = 100.0;

    ToleranceRange() = default;
    ToleranceRange(double lower, double upper);
    ToleranceRange(const ToleranceRange&) = default;
    ToleranceRange& operator=(const ToleranceRange&) = default;
    virtual ~ToleranceRange() = default;

    double lower() const { return m_lower; }
    // Nothing compares the bounds, so a lower value above the upper one is kept as it is.
    void setLower(double lower) { m_lower = lower; }
    double upper() const { return m_upper; }
    void setUpper(double upper) { m_upper = upper; }

    // The pair (lower, upper).
    QPair<double, double> bounds() const { return qMakePair(m_lower, m_upper); }
    void setBounds(const QPair<double, double>& bounds);

private:
    double m_lower = 0;
    double m_upper = kDefaultUpperPercent;
};

} // namespace CommonRepresentations

// Has to stand outside the namespace, and needs the public default constructor, copy constructor
// and destructor above.
Q_DECLARE_METATYPE(CommonRepresentations::ToleranceRange)
