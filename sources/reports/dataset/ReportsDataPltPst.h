#pragma once

#include "ReportsValueKeys.h"
#include "ToleranceRange.h"

#include <QtCore/QList>

#include <array>

namespace Reports {

// The results of one flicker evaluation (long-term Plt or short-term Pst) of a norm report: the
// tolerance range per power class, the values per value kind, phase and power class, and per
// phase and class a channel-enabled mark, the evaluation status (0 evaluated, 1 no values, 2 no
// values left without the flagged samples) and the number of flagged samples.
class ReportsDataPltPst
{
public:
    ReportsDataPltPst();
    virtual ~ReportsDataPltPst() = default;

    // Values NaN, marks true, status and counts 0.
    void reset();

    CommonRepresentations::ToleranceRange tolerance(int powerClass) const;
    void setTolerance(const CommonRepresentations::ToleranceRange& range, int powerClass);
    // A value kind outside the table or a phase against the phase rule warns: NaN, no change.
    double value(int valueType, int phase, int powerClass) const;
    void setValue(double value, int valueType, int phase, int powerClass);
    bool isCompliant(int valueType, int phase, int powerClass) const;
    // False once an enabled phase with a value is not compliant.
    bool isCompliantAll(int valueType, const QList<int>& phases, int powerClass) const;
    bool isChannelEnabled(int phase, int powerClass) const;
    void setChannelEnabled(bool enabled, int phase, int powerClass);
    int status(int phase, int powerClass) const;
    void setStatus(int status, int phase, int powerClass);
    int flaggedCount(int phase, int powerClass) const;
    void setFlaggedCount(int count, int phase, int powerClass);

private:
    static constexpr int kValueSlots = 3;
    template <typename T>
    using PhaseTable = std::array<std::array<T, kPowerClassSlots>, kWireSlots>;

    static bool valueSlot(int valueType, int phase, int& slot);

    std::array<CommonRepresentations::ToleranceRange, kPowerClassSlots> m_tolerances;
    std::array<PhaseTable<double>, kValueSlots> m_values{};
    PhaseTable<bool> m_channelEnabled{};
    PhaseTable<int> m_status{};
    PhaseTable<int> m_flaggedCount{};
};

} // namespace Reports
