#pragma once

namespace Vtl15 {

class Vtl15Cpl;

// The live-mode presentation model the live harmonics and interharmonics graphs read their
// values, colours and visibility from, and into which they write the colour and visibility the
// user changes on them. It belongs to the live-mode presenter above this library; the
// application installs it at start-up. Without it the graphs use a model of their own that no
// view sees (default user settings, no values). Installed and read on the GUI thread; the
// installer keeps the model alive while it is installed.
class LiveGraphModel final
{
public:
    LiveGraphModel() = delete;

    // The installed model, or the graphs' own one; never null.
    static Vtl15Cpl& liveMode();
    // Null goes back to the graphs' own model.
    static void install(Vtl15Cpl* model);
};

} // namespace Vtl15
