#pragma once

#include "OwnTasks.h"
#include "Vtl15CwgWidget.h"
#include "Vtl15Status.h"
#include "ui_Vtl15CdcStateError.h"

namespace Vtl15 {

// Page 3 of the connection wizard: why the analyzer refused the connection (card, firmware
// update, busy, invalid state or argument). Back returns to the analyzer list, Retry reconnects
// the registry's last unit (the analyzer and code of the failed attempt) and reports the
// reconnect's status, whatever it is, to the wizard. GUI thread.
class Vtl15CdcStateError : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcStateError(QWidget* parent = nullptr);
    ~Vtl15CdcStateError() override = default;

    void setStatus(Status status);
    Status status() const { return m_status; }
    Vtl15CmgTask pendingTask() const { return m_pendingTask.first(); }
    void retranslate() override;

    // The detail line of a status; empty for a status without one.
    static QString statusText(Status status);

signals:
    void signalAnalyzerState(int iState);
    void signalBack();
    void signalCancel();
    void signalEstablishmentProgress();

public slots:
    void slotRetry();
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);

private:
    void setShortcuts();
    Status m_status = Status_ArgumentInvalid;
    QString m_template;
    OwnTasks m_pendingTask;
    Ui_Vtl15CdcStateError m_ui{};
};

} // namespace Vtl15
