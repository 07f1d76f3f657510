#include "Vtl15CasR18EventPeriod.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CpsEventPeriod.h"

#include <array>
#include <limits>

namespace Vtl15 {

namespace {

using Config = OqtMeterRecordingConfiguration;
using Period = Vtl15CpsEventPeriod;

constexpr int kLargestCount16 = std::numeric_limits<quint16>::max();

// One kind of event record: its data type in the section and its pretrigger in the record
// (length before, pretrigger after).
struct PretriggerRow
{
    int dataType;
    Config::ValueKind kind;
};

constexpr std::array<PretriggerRow, 2> kPretriggerRows = {{
    {Period::DataType_Oscillogram, Config::ValueKind_Waveforms},
    {Period::DataType_Rms, Config::ValueKind_Rms},
}};

quint16 toField16(int count)
{
    return quint16(qBound(0, count, kLargestCount16));
}

} // namespace

void Vtl15CasR18EventPeriod::write(OqtMeterRecordingConfiguration& record,
                                   const Vtl15CpsEventPeriod& section) const
{
    for (const PretriggerRow& row : kPretriggerRows) {
        Vtl15CmsR35Pretrigger pretrigger = record.pretrigger(row.kind);
        pretrigger.setPeriodBefore(
            toField16(section.eventPeriodValue(row.dataType, Period::Parameter_Length)));
        pretrigger.setPeriodAfter(
            toField16(section.eventPeriodValue(row.dataType, Period::Parameter_Pretrigger)));
        record.setPretrigger(row.kind, pretrigger);
    }
}

void Vtl15CasR18EventPeriod::read(Vtl15CpsEventPeriod& section,
                                  const OqtMeterRecordingConfiguration& record) const
{
    for (const PretriggerRow& row : kPretriggerRows) {
        const Vtl15CmsR35Pretrigger pretrigger = record.pretrigger(row.kind);
        section.setEventPeriodValue(row.dataType, Period::Parameter_Length,
                                    pretrigger.periodBefore());
        section.setEventPeriodValue(row.dataType, Period::Parameter_Pretrigger,
                                    pretrigger.periodAfter());
    }
}

} // namespace Vtl15
