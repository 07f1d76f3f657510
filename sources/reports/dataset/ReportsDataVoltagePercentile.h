#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>

#include <array>

namespace Reports {

// The voltage percentiles of a norm report whose norm defines a percentile band: per percentile
// kind (0 the 0th, 1 the 1st, 2 the 99th, 3 the 100th percentile) a threshold (the band's lower
// limit at kind 1, its upper limit at kind 2) and a value per phase.
class ReportsDataVoltagePercentile
{
public:
    enum Kind : int {
        Percent0 = 0,
        Percent1 = 1,
        Percent99 = 2,
        Percent100 = 3
    };
    static constexpr int kKinds = 4;
    static constexpr int kPhaseSlots = 3;

    ReportsDataVoltagePercentile();

    double threshold(int kind) const;
    void setThreshold(int kind, double value);
    // A phase outside the table reads the slot of L1.
    double value(int kind, int phase) const;
    void setValue(int kind, int phase, double value);
    bool isCheckRequired() const { return m_checkRequired; }
    void setCheckRequired(bool required) { m_checkRequired = required; }
    // The 99th percentile not above its threshold, the 1st not below its threshold; the 0th and
    // 100th always pass.
    bool isCompliant(int kind, int phase) const;
    bool isCompliantAll(const QList<int>& phases, const QList<int>& kinds) const;

private:
    bool kindSlot(int kind, int& slot) const;

    QMap<int, int> m_kindSlots;
    QMap<int, int> m_phaseSlots;
    std::array<double, kKinds> m_thresholds{};
    std::array<std::array<double, kPhaseSlots>, kKinds> m_values{};
    bool m_checkRequired = false;
};

} // namespace Reports
