#pragma once

#include "AdditionalInformationEvents.h"

#include <map>
#include <utility>

namespace Reports {

// The accumulators of one event type over an accumulator class (EventInfoForReport or its
// minimum and maximum forms), held by value in a map ordered by phase, then power class.
template <typename T>
class AdditionalInformationForSpecificEventType final : public AdditionalInformationEvents
{
public:
    void add(int phase, int powerClass, const Vtl15::Vtl15CmstSingleEvent& event,
             const Vtl15::Vtl15CmtDateTimeRange& range, qint64 formattingValue) override
    {
        m_accumulators[{phase, powerClass}].add(event, range, formattingValue);
    }
    int count(int phase, int powerClass) override
    {
        return m_accumulators[{phase, powerClass}].count();
    }
    double value(int phase, int powerClass) override
    {
        return m_accumulators[{phase, powerClass}].value();
    }
    double maxDurationSeconds(int phase, int powerClass) override
    {
        return m_accumulators[{phase, powerClass}].maxDurationSeconds();
    }
    int keyCount() const { return static_cast<int>(m_accumulators.size()); }

private:
    std::map<std::pair<int, int>, T> m_accumulators;
};

} // namespace Reports
