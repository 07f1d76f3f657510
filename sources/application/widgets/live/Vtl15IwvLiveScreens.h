#pragma once

namespace Vtl15 {

// What the live views ask of the user-interface controller above them: the probes page of the
// analyzer-settings screen (shown and switched to). The controller registers its implementation
// at start-up; until then the request does nothing. GUI thread.
class Vtl15IwvLiveScreens
{
public:
    virtual ~Vtl15IwvLiveScreens() = default;

    // Shows the analyzer-settings screen and switches it to its probes page.
    virtual void showProbesSetup() = 0;

    // The registered implementation; null until one is registered.
    static Vtl15IwvLiveScreens* installed();
    static void setInstalled(Vtl15IwvLiveScreens* screens);
};

} // namespace Vtl15
