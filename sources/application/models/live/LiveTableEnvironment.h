#pragma once

namespace Vtl15 {

// What the live harmonics tables ask of the running program, which sits above them: the "-m"
// precision mode, whether the N current of the present measurement point is calculated, and
// whether the connected analyzer gives the separate phase angles of U and I harmonics. The
// application installs its answers at start-up; without them the tables use 4 digits, no
// calculated-current mark and the phase-angle rows (the answer while no analyzer is connected).
class LiveTableEnvironment
{
public:
    virtual ~LiveTableEnvironment() = default;

    virtual bool isPrecisionMode() const = 0;
    virtual bool isNCurrentCalculated() const = 0;
    virtual bool isHarmonicPhaseAngleSupported() const = 0;

    // The installed answers, or nullptr. Installed and read on the GUI thread; the installer
    // keeps the object alive while it is installed.
    static const LiveTableEnvironment* installed();
    static void install(const LiveTableEnvironment* environment);

    // The answers of the installed environment, or the defaults above.
    static bool precisionMode();
    static bool nCurrentCalculated();
    static bool harmonicPhaseAngleSupported();
    // 8 in precision mode, else 4.
    static int valuePrecision();
};

} // namespace Vtl15
