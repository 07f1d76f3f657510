#pragma once

#include "LinuxMeterFileLayoutSDCard.h"

namespace Vtl {

// The memory-card layout of the OQT-R57: the Linux-meter layout with the model's own log names.
class OQTR57MeterFileLayoutSDCard final : public LinuxMeterFileLayoutSDCard
{
public:
    // "OQTR57.LOG" at the card root.
    QString logFileName() const override;
    // "OQTR57R.LOG" in the recording folder.
    QString pointLogFileName() const override;
};

} // namespace Vtl
