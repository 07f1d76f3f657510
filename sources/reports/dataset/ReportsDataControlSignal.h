#pragma once

#include "ToleranceRange.h"

#include <QtCore/QList>

#include <map>
#include <utility>

namespace Reports {

// Result of one mains-signalling (ripple control) signal of a norm report: the norm's limit,
// the values per value kind and phase, the signal's frequency and the required share of time.
class ReportsDataControlSignal
{
public:
    ReportsDataControlSignal() = default;
    ReportsDataControlSignal(const ReportsDataControlSignal&) = default;
    ReportsDataControlSignal& operator=(const ReportsDataControlSignal&) = default;

    CommonRepresentations::ToleranceRange range() const { return m_range; }
    void setRange(const CommonRepresentations::ToleranceRange& range) { m_range = range; }
    bool hasData() const { return m_hasData; }
    void setHasData(bool hasData) { m_hasData = hasData; }
    double frequency() const { return m_frequency; }
    void setFrequency(double frequency) { m_frequency = frequency; }
    double requiredPercentage() const { return m_requiredPercentage; }
    void setRequiredPercentage(double value) { m_requiredPercentage = value; }

    bool contains(int valueType, int phase) const;
    // Throws std::out_of_range for a key that is not stored; callers ask contains first.
    double value(int valueType, int phase) const;
    void setValue(int valueType, int phase, double value);

    // True when no stored value of L1, L2, L3 violates: a share below the required one
    // (InTolerance) or a value above the range's upper limit (Maximum). Other kinds: false.
    bool isValid(int valueType) const;
    // True when the signal has no data, passes isValid, or every listed phase's value is NaN.
    bool isValidForPhases(int valueType, const QList<int>& phases) const;

private:
    CommonRepresentations::ToleranceRange m_range;
    std::map<std::pair<int, int>, double> m_values;
    bool m_hasData = true;
    double m_frequency = 0.0;
    double m_requiredPercentage = 0.0;
};

} // namespace Reports
