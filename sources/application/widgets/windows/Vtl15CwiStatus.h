#pragma once

#include "Vtl15CalAnalyzerStatus.h"
#include "Vtl15CmgTask.h"
#include "Vtl15CwgWidget.h"
#include "Vtl15Status.h"
#include "ui_Vtl15CwiStatus.h"

class QShowEvent;
class QTimerEvent;

namespace Vtl15 {

// The status and control window: shows the connected analyzer's identity and condition, the
// recording state and the memory of the active point, lets the user choose the point the
// analyzer records into and start or stop a recording. It talks to the analyzer only through
// tasks queued with the task admiral (polling once a second while shown and an analyzer is
// present) and reads the answers from the analyzer-status presenter and the settings
// presenter's documents. It keeps no list of its tasks: finished tasks are recognised by their
// operation type, whoever queued them. GUI thread.
class Vtl15CwiStatus : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    // Recording commands written into the edited document's control section.
    static constexpr int kCommandStop = 1;
    static constexpr int kCommandStart = 3;
    static constexpr int kPollIntervalMs = 1000;

    explicit Vtl15CwiStatus(QWidget* parent = nullptr);
    ~Vtl15CwiStatus() override = default;

    void retranslate() override;

    // The widgets, for the screen and the tests.
    const Ui_Vtl15CwiStatus& form() const { return m_form; }

public slots:
    void slotStart(bool bChecked);
    void slotStop(bool bChecked);
    void slotClose(bool bChecked);
    void slotDataCollected(Vtl15::Vtl15CmgTask task);
    void slotConnectionChanged(Vtl15::Status eStatus);
    void slotConnectionChanged(bool bConnected);
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);
    void slotControlCompleted(Vtl15::Vtl15CmgTask task);
    void slotPointChanged(int iIndex);

protected:
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refreshStatus();
    void queueStatusRequests();
    void sendControl(int command);
    void fillPointSelector(bool skip);
    void limitPointSelector();
    void showState(int code);
    void enableRecordingButtons(bool allowed);
    void closeWindow();

    Vtl15CalAnalyzerStatus m_analyzerStatus;
    Ui_Vtl15CwiStatus m_form{};
    // The selector was refilled after a settings read; status results do not refill it.
    bool m_pointListFilled = false;
    // No status result since the window was shown or last reset: the selector stays disabled.
    bool m_awaitingStatus = true;
    // The user chose another point and its control operation has not completed.
    bool m_pointChangePending = false;
};

} // namespace Vtl15
