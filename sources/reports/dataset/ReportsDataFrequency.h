#pragma once

#include "DoubleInterval.h"
#include "ReportsValueKeys.h"
#include "ToleranceRange.h"

#include <QtCore/QMap>
#include <QtCore/QVector>

#include <array>

namespace Norms {
class NormData;
}

namespace Reports {

// The frequency evaluation of a norm report: per check kind (0 partial, 1 week) and power class
// (without excluded) the norm's tolerance range, the values and whether the check was made; the
// nominal frequency, the sample counts and the distribution of the values over five frequency
// intervals of the norm.
class ReportsDataFrequency
{
public:
    static constexpr int kCheckKinds = 2;
    static constexpr int kValueSlots = 4;
    static constexpr int kClassSlots = 4;
    static constexpr int kIntervals = 5;

    ReportsDataFrequency();

    // Values NaN, every check not evaluated, counts 0.
    void reset();

    double nominalFrequency() const { return m_nominalFrequency; }
    void setNominalFrequency(double value) { m_nominalFrequency = value; }
    // Frequency samples left out by the flagging of the report.
    double excludedSamples() const { return m_excludedSamples; }
    void setExcludedSamples(double value) { m_excludedSamples = value; }

    // The class excluded warns "indexPower out of range", a check kind above 1 "index out of
    // range": the default range, NaN or false, and no change.
    CommonRepresentations::ToleranceRange tolerance(int checkKind, int powerClass) const;
    void setTolerance(int checkKind, const CommonRepresentations::ToleranceRange& range,
                      int powerClass);
    double value(int checkKind, int valueType, int powerClass) const;
    void setValue(int checkKind, int valueType, double value, int powerClass);
    // InTolerance: the share reaches the required share; the other kinds always pass.
    bool isCompliant(int checkKind, int valueType, int powerClass) const;
    bool isNotEvaluated(int checkKind, int powerClass) const;
    void setNotEvaluated(bool notEvaluated, int checkKind, int powerClass);
    // The class excluded has no count: reads 0, stores nothing.
    int samplesCount(int powerClass) const;
    void setSamplesCount(int count, int powerClass);

    // Five intervals closed below and open above: [0, a), [a, b), [b, c), [c, d), [d, +inf).
    void setIntervalBounds(double a, double b, double c, double d);
    // Counts the values in every interval that contains them; a key without an interval first
    // gets the default interval [0, 0].
    // The norm's four frequency-interval thresholds as the bounds, only when the norm checks the
    // frequency intervals; otherwise nothing changes.
    void setIntervalsFromNorm(const Norms::NormData& norm);
    void countIntervals(const QVector<double>& series);
    QMap<int, CommonRepresentations::DoubleInterval> intervals() const { return m_intervals; }
    QMap<int, int> intervalCounts() const { return m_intervalCounts; }
    // Each count in percent of all counts; NaN when there are none.
    QMap<int, double> intervalShares() const;

private:
    static bool classSlot(int powerClass, int& slot);
    static int checkSlot(int checkKind);

    std::array<std::array<CommonRepresentations::ToleranceRange, kClassSlots>, kCheckKinds>
        m_tolerances;
    std::array<std::array<std::array<double, kClassSlots>, kValueSlots>, kCheckKinds> m_values{};
    std::array<std::array<bool, kClassSlots>, kCheckKinds> m_notEvaluated{};
    double m_nominalFrequency = 0.0;
    QMap<int, CommonRepresentations::DoubleInterval> m_intervals;
    QMap<int, int> m_intervalCounts;
    double m_excludedSamples;
    std::array<int, kClassSlots> m_samplesCount{};
};

} // namespace Reports
