#pragma once

namespace Vtl15 {

class Vtl15IcgMainModule;

// What the analyzer type page asks of the recording-settings screen above it: to switch the
// locally edited settings to another analyzer model, and to forget the point settings its
// configuration menu copied (they belong to the model they were copied from). The screen
// installs itself while it exists. GUI thread.
class Vtl15IwiAnalyzerModelSwitch
{
public:
    virtual ~Vtl15IwiAnalyzerModelSwitch() = default;

    // Asks the user what to do with the present settings, then loads the model's default
    // settings into the locally edited document; false when the user cancels or the defaults
    // cannot be loaded (the document is then as it was).
    virtual bool switchToModel(Vtl15IcgMainModule* module) = 0;
    // Deletes the copied point settings ("pointSettingsCopy.tmp") of the configuration menu.
    virtual void clearCopiedSettings() = 0;

    // The screen that exists now; null when none does.
    static Vtl15IwiAnalyzerModelSwitch* installed();
    static void setInstalled(Vtl15IwiAnalyzerModelSwitch* modelSwitch);
};

} // namespace Vtl15
