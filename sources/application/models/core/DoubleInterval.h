#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

class QDebug;

namespace CommonRepresentations {

// An interval of real numbers whose ends are open or closed (norm limits, report classes). An
// upper end of plus infinity means no upper bound.
class DoubleInterval
{
public:
    DoubleInterval() = default;
    DoubleInterval(double lower, double upper, bool lowerClosed, bool upperClosed);
    DoubleInterval(const DoubleInterval&) = default;
    DoubleInterval& operator=(const DoubleInterval&) = default;
    virtual ~DoubleInterval() = default;

    double lower() const { return m_lower; }
    void setLower(double lower) { m_lower = lower; }
    double upper() const { return m_upper; }
    void setUpper(double upper) { m_upper = upper; }
    bool isLowerClosed() const { return m_lowerClosed; }
    void setLowerClosed(bool closed) { m_lowerClosed = closed; }
    bool isUpperClosed() const { return m_upperClosed; }
    void setUpperClosed(bool closed) { m_upperClosed = closed; }

    // Both ends equal (a NaN end never compares equal) and both closedness flags equal.
    bool operator==(const DoubleInterval& other) const;
    bool operator!=(const DoubleInterval& other) const { return !(*this == other); }

    // The key order of ordered maps (pairs of norm limit intervals among them): by lower end, then
    // upper end, then a closed lower end before an open one, then an open upper end before a
    // closed one. An interval that lies wholly below another sorts before it. The order is a
    // strict weak ordering for every interval, overlapping ones and NaN ends included (a NaN end
    // sorts after every number).
    bool operator<(const DoubleInterval& other) const;

    // True when the value lies between the ends, each end included only when it is closed. A NaN
    // is never contained.
    bool contains(double value) const;

    // "[0, 10]", "(49.5, 50.5]": both ends in the shortest general notation, independent of the
    // locale.
    QString toString() const;

    // The name placed between the bounds, both in fixed notation with the given decimals and
    // independent of the locale: "0.50 ≤ THD ≤ 2.00". A lower end of 0 is left out (the text then
    // begins with the blank before the name), so is an upper end of plus infinity (the text then
    // ends with the blank after the name).
    QString comparisonText(const QString& name, int decimals) const;

private:
    double m_lower = 0;
    double m_upper = 0;
    bool m_lowerClosed = true;
    bool m_upperClosed = true;
};

// Writes toString() followed by one blank.
QDebug operator<<(QDebug debug, const DoubleInterval& interval);

} // namespace CommonRepresentations

Q_DECLARE_METATYPE(CommonRepresentations::DoubleInterval)
