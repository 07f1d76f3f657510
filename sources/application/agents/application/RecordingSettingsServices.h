#pragma once

#include "RemoteSettingsServices.h"

namespace Vtl15 {

// What the recording-settings screen's synchronizer asks of the program: the settings
// presenter's documents, the present unit of the transfer side and its link's capabilities, the
// main window's connection wizard, the analyzer clock the time settings hold, and the message
// catalogue through the dialog factory. One object for the program, installed at start-up.
// GUI thread.
class RecordingSettingsServices final : public Vtl::RemoteSettingsServices
{
public:
    static RecordingSettingsServices* instance();

    Vtl15Cps& settings(int index) override;
    bool hasUnsavedChanges() const override;
    void setReadingFromAnalyzer(bool reading) override;
    Vtl15CmgAnalyzerUnit presentUnit() const override;
    std::optional<bool> allowsOnlineWork() const override;
    void showConnectionWizard() override;
    QDateTime analyzerDateTime() const override;
    int recordingState() const override;
    int showMessage(MessageId message) override;
    bool askStartRecording() override;
    void showMissingNormSettings(const Vtl15CmgAnalyzerUnit& unit) override;
    void showStatusScreen() override;
    void refreshLiveMode() override;
    void updateLiveModeTabs() override;
    void restoreOverrideCursor() override;
};

} // namespace Vtl15
