#pragma once

class QObject;

namespace Vtl15 {

// What the live views ask of the user-interface controller above them: the probes page of the
// analyzer-settings screen (shown and switched to) and the open live-mode screen, which the
// tariff calculator asks for fresh energy data. The controller registers its implementation at
// start-up; until then the requests do nothing. GUI thread.
class Vtl15IwvLiveScreens
{
public:
    virtual ~Vtl15IwvLiveScreens() = default;

    // Shows the analyzer-settings screen and switches it to its probes page.
    virtual void showProbesSetup() = 0;
    // The live-mode screen while it is open (its slot slotCollectTariffData() collects the
    // tariff data, its signal signalTariffDataCollected() tells they came); null when it is not
    // open or the implementation has no screens.
    virtual QObject* openLiveModeScreen() { return nullptr; }

    // The registered implementation; null until one is registered.
    static Vtl15IwvLiveScreens* installed();
    static void setInstalled(Vtl15IwvLiveScreens* screens);
};

} // namespace Vtl15
