#pragma once

#include "Vtl15IegProgress.h"

namespace Vtl15 {

// Progress of an operation whose length is unknown: the displays show a busy bar until finish()
// jumps the value to the maximum. Registers for its lifetime (the scan for analyzers uses kind
// Processing, priority 10 and maximum 100). Advance and destroy it on the thread that created it.
class Vtl15CegProgressBouncing : public Vtl15IegProgress
{
    Q_OBJECT

public:
    Vtl15CegProgressBouncing(ProgressType type, uint priority, uint maximum);
    ~Vtl15CegProgressBouncing() override;

public slots:
    // Value = maximum, announced once.
    void finish();
};

} // namespace Vtl15
