#pragma once

#include "Vtl15CasR35EventPeriod.h"

namespace Vtl15 {

// The event-period converter of the R43: the R35 conversion, then the transient record's length
// and pretrigger (group 37; a record without it logs "null pointer").
class Vtl15CasR43EventPeriod : public Vtl15CasR35EventPeriod
{
public:
    Vtl15CasR43EventPeriod() = default;
    ~Vtl15CasR43EventPeriod() override = default;

    void write(OqtMeterRecordingConfiguration& record,
               const Vtl15CpsEventPeriod& section) const override;
    void read(Vtl15CpsEventPeriod& section,
              const OqtMeterRecordingConfiguration& record) const override;
};

} // namespace Vtl15
