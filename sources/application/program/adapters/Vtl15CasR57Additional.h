#pragma once

#include "Vtl15CasR35Additional.h"

namespace Vtl15 {

// The additional-options converter of the R57: the R35 conversion, then the transients sampling
// frequency and detection method (group 37; a record without it logs "null pointer" and keeps the
// R35 part).
class Vtl15CasR57Additional : public Vtl15CasR35Additional
{
public:
    Vtl15CasR57Additional() = default;
    ~Vtl15CasR57Additional() override = default;

    void write(OqtMeterRecordingConfiguration& record,
               const Vtl15CpsAdditional& section) const override;
    void read(Vtl15CpsAdditional& section,
              const OqtMeterRecordingConfiguration& record) const override;
};

} // namespace Vtl15
