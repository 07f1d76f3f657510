#pragma once

#include "Vtl15CasR35Event.h"

namespace Vtl15 {

// The event converter of the analyzers that record transients (R57, and unchanged the R43 and the
// HQZ-R57): the R35 conversion, then the transients event (measure 35) to and from the threshold
// and register-events switch of the transients group (37). A record without that group logs
// "null pointer" and keeps its R35 part; the status is the R35 conversion's.
class Vtl15CasR57Event : public Vtl15CasR35Event
{
public:
    Vtl15CasR57Event() = default;
    ~Vtl15CasR57Event() override = default;

    Status write(OqtMeterRecordingConfiguration& record,
                 const Vtl15CpsEventOverridable& section) const override;
    // The R35 read followed by the transients event; the whole-point converter uses this one.
    virtual Status readExtended(Vtl15CpsEventOverridable& section,
                                OqtMeterRecordingConfiguration& record) const;
};

} // namespace Vtl15
