#pragma once

#include "Vtl15CasR35Additional.h"

namespace Vtl15 {

// The additional-options converter of the HQZ-R57: the R35 conversion, then the transients
// sampling frequency and detection method, as the R43 converts them.
class Vtl15CasHQZR57Additional : public Vtl15CasR35Additional
{
public:
    Vtl15CasHQZR57Additional() = default;
    ~Vtl15CasHQZR57Additional() override = default;

    void write(OqtMeterRecordingConfiguration& record,
               const Vtl15CpsAdditional& section) const override;
    void read(Vtl15CpsAdditional& section, const OqtMeterRecordingConfiguration& record) const override;
};

} // namespace Vtl15
