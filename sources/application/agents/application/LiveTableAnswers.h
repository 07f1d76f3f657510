#pragma once

#include "LiveTableEnvironment.h"

namespace Vtl15 {

// The program's answers to the live harmonics tables: the "-m" precision mode of the
// application state, and whether the N current of the live data's present measurement point is
// calculated in the settings read from the connected analyzer. The models' catalogue does not
// describe the firmware of the separate U and I harmonic phase angles yet, so their rows are
// offered as while no analyzer is connected. Installed at start-up. GUI thread.
class LiveTableAnswers final : public LiveTableEnvironment
{
public:
    bool isPrecisionMode() const override;
    bool isNCurrentCalculated() const override;
    bool isHarmonicPhaseAngleSupported() const override;

    // The one instance, registered as the installed environment.
    static void install();
};

} // namespace Vtl15
