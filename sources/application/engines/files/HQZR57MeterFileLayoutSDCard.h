#pragma once

#include "LinuxMeterFileLayoutSDCard.h"

namespace Vtl {

// The memory-card layout of the HQZ-R57: the Linux-meter layout with the model's own log names.
class HQZR57MeterFileLayoutSDCard final : public LinuxMeterFileLayoutSDCard
{
public:
    // "HQZR57.LOG" at the card root.
    QString logFileName() const override;
    // "HQZR57R.LOG" in the recording folder.
    QString pointLogFileName() const override;
};

} // namespace Vtl
