#pragma once

#include "DoubleInterval.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>

#include <array>

namespace Norms {
class NormData;
}

namespace Reports {

// The additional information about the voltage events of a norm report: per information kind
// (0 swell, 1 dip, 2 short, 3 long interruption, 4 interruption, 5 event in the excluded power
// state), phase and power class the number of events and two statistics of them, a flag per
// phase and class, and the classification tables that count swells (event code 0), dips (1) and
// interruptions (4) by residual or raised voltage and by duration. Shared by the report blocks.
class ReportsDataAdditional
{
public:
    using Interval = CommonRepresentations::DoubleInterval;
    using Key = QPair<int, int>;
    using Cell = QPair<Interval, Interval>;

    static constexpr int kKinds = 6;
    static constexpr int kQuantities = 2;
    static constexpr int kPhaseSlots = 4;
    static constexpr int kClassSlots = 5;

    // Reads the interruption duration classes from the norm (only during construction).
    explicit ReportsDataAdditional(const Norms::NormData& norm);
    virtual ~ReportsDataAdditional() = default;
    ReportsDataAdditional(const ReportsDataAdditional&) = delete;
    ReportsDataAdditional& operator=(const ReportsDataAdditional&) = delete;

    // A key outside the tables warns "index out of range": NaN, -1, no change.
    double value(int kind, int quantity, int phase, int powerClass) const;
    void setValue(int kind, int quantity, int phase, int powerClass, double value);
    void setFirstValue(int kind, int phase, int powerClass, double value);
    void setSecondValue(int kind, int phase, int powerClass, double value);
    int count(int kind, int phase, int powerClass) const;
    void setCount(int kind, int phase, int powerClass, int count);
    bool isChannelEvaluated(int phase, int powerClass) const;
    void setChannelEvaluated(bool evaluated, int phase, int powerClass);

    QList<Interval> voltageIntervals(int eventCode, int powerClass) const;
    QList<Interval> durationIntervals(int eventCode, int powerClass) const;
    void setIntervals(int eventCode, int powerClass, const QList<Interval>& voltages,
                      const QList<Interval>& durations);
    // Counts the event in the first voltage and duration class that contain it; false when none.
    bool addEvent(int eventCode, int powerClass, double voltagePercent, double durationSeconds);
    int eventCount(int eventCode, int powerClass, const Interval& voltage,
                   const Interval& duration) const;
    int eventTotal(int eventCode, int powerClass) const;
    // The (event code, power class) keys that have voltage classes, in key order.
    QList<Key> intervalKeys() const;

private:
    // The slots of a table key; false after the warning.
    bool tableSlots(int kind, int phase, int& kindSlot, int& phaseSlot) const;

    QMap<int, int> m_kindIndex;
    QMap<int, int> m_quantityIndex;
    QMap<int, int> m_phaseIndex;
    QMap<Key, QMap<Cell, int>> m_eventCounts;
    QMap<Key, QList<Interval>> m_voltageIntervals;
    QMap<Key, QList<Interval>> m_durationIntervals;
    std::array<std::array<std::array<std::array<double, kClassSlots>, kPhaseSlots>, kQuantities>,
               kKinds>
        m_values{};
    std::array<std::array<std::array<int, kClassSlots>, kPhaseSlots>, kKinds> m_counts{};
    std::array<std::array<bool, kClassSlots>, kPhaseSlots> m_channelFlags{};
};

} // namespace Reports
