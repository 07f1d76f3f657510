#pragma once

#include "Vtl15CasR35Additional.h"

namespace Vtl15 {

// The additional-options converter of the R43: the R35 conversion, then the transients sampling
// frequency and detection method (group 37; a record without it logs "null pointer").
class Vtl15CasR43Additional : public Vtl15CasR35Additional
{
public:
    Vtl15CasR43Additional() = default;
    ~Vtl15CasR43Additional() override = default;

    void write(OqtMeterRecordingConfiguration& record,
               const Vtl15CpsAdditional& section) const override;
    void read(Vtl15CpsAdditional& section, const OqtMeterRecordingConfiguration& record) const override;
};

} // namespace Vtl15
