#pragma once

#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15MessageId.h"

#include <QtCore/QDateTime>

#include <optional>

namespace Vtl15 {
class Vtl15Cps;
}

namespace Vtl {

// What the remote-settings synchronizer needs of the screens around it: the settings documents,
// the present analyzer and its link, the clock and recording state the status screen shows, and
// the dialogs of the message catalogue. The application implements it over its presenters and
// dialog factory; tests give their own. Called on the GUI thread only.
class RemoteSettingsServices
{
public:
    // The answer of a question that goes on.
    static constexpr int kConfirmed = 1;

    virtual ~RemoteSettingsServices() = default;

    // 0: the locally edited settings; 1: the settings read from the connected analyzer.
    virtual Vtl15::Vtl15Cps& settings(int index) = 0;
    // Some point of the edited settings has changes not saved yet.
    virtual bool hasUnsavedChanges() const = 0;
    // The read-from-analyzer flag of the edited settings.
    virtual void setReadingFromAnalyzer(bool reading) = 0;

    virtual Vtl15::Vtl15CmgAnalyzerUnit presentUnit() const = 0;
    // Whether the present unit's link allows online work; nothing without its capabilities.
    virtual std::optional<bool> allowsOnlineWork() const = 0;
    // Shows the connection wizard modally.
    virtual void showConnectionWizard() = 0;
    // The analyzer's date-time as the time settings hold it.
    virtual QDateTime analyzerDateTime() const = 0;
    // The recording state of the status data (2: recording).
    virtual int recordingState() const = 0;

    // Shows a catalogue message; the dialog's result.
    virtual int showMessage(Vtl15::MessageId message) = 0;
    // "Configuration sent": asks whether to start recording; true for Yes.
    virtual bool askStartRecording() = 0;
    // The catalogue's norm settings error (Message_NormSettingsMissing) for the points of the
    // unit's model whose norm files the analyzer lacks; the edited settings of those points get the
    // default norm.
    virtual void showMissingNormSettings(const Vtl15::Vtl15CmgAnalyzerUnit& unit) = 0;
    virtual void showStatusScreen() = 0;
    // Switches an open live-mode screen on or off by whether an analyzer is connected.
    virtual void refreshLiveMode() = 0;
    // Has an open live-mode screen choose its tabs and wires for the analyzer again.
    virtual void updateLiveModeTabs() = 0;
    virtual void restoreOverrideCursor() = 0;
};

} // namespace Vtl
