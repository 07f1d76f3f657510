#pragma once

namespace Vtl15 {

// What the data removal dialog asks of the main window above it after a card format: whether
// the recording-settings screen is open, to have it re-read the analyzer's settings, and to let
// the live-mode screen show the tabs of the formatted analyzer. The main window implements it
// and hands itself to the dialog. GUI thread.
class EraseDataScreens
{
public:
    virtual ~EraseDataScreens() = default;

    virtual bool isRecordingSettingsOpen() const = 0;
    // The open recording-settings screen takes the settings read after the format.
    virtual void refreshRecordingSettings() = 0;
    virtual void updateLiveModeTabs() = 0;
};

} // namespace Vtl15
