#pragma once

#include "NormParameters.h"

#include "DiscreteRange.h"

#include <QtCore/QMap>

namespace Norms {

// The time settings of a norm: for each partial check the percentage of measurements that must
// comply (95 for most EN 50160 checks, 99.5 for the frequency), and for OddHarmonics the share that
// the even-harmonic limits take of the odd-harmonic limits.
class NormTimeIntervalData
{
public:
    NormTimeIntervalData() = default;
    virtual ~NormTimeIntervalData() = default;
    NormTimeIntervalData(const NormTimeIntervalData&) = default;
    NormTimeIntervalData& operator=(const NormTimeIntervalData&) = default;

    // The stored percentage of a type; NaN when the norm holds none for it.
    virtual double timeInterval(int type) const;
    // The same value under the name the evaluation uses.
    double requiredPercentage(int type) const { return timeInterval(type); }
    // Stores the value when it lies within range(type), bounds included; true when it changed.
    // Other values and types without a time interval are ignored without a message.
    bool setTimeInterval(int type, double value);

    // The allowed values of a type; a type without a time interval gives the warning
    // "invalid type" and an all-zero range.
    static Vtl15::DiscreteRange range(int type);
    // True for the types that have a time interval.
    static bool hasRange(int type);

    // The types held, ascending.
    QList<int> types() const { return m_intervals.keys(); }

    bool operator==(const NormTimeIntervalData& other) const;
    bool operator!=(const NormTimeIntervalData& other) const { return !(*this == other); }

private:
    QMap<int, double> m_intervals;
};

} // namespace Norms
