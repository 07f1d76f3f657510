#pragma once

#include "OwnTasks.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcEnterPin.h"

namespace Vtl15 {

// Page 2 of the connection wizard: asks for the PIN of the analyzer the scan list chose (the
// registry's present unit), checks its form against the model, queues the connect task with the
// PIN as access code and, when "Store PIN in database" is ticked, stores it in the registered
// analyzers after a successful connect. It also connects the models without a PIN (the R57
// generation) on the scan list's behalf without being shown. Reports the outcome to the wizard
// as a status. GUI thread.
class Vtl15CdcEnterPin : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcEnterPin(QWidget* parent = nullptr);
    ~Vtl15CdcEnterPin() override = default;

    // Empties the PIN field and disables Enter.
    void reset();
    bool isStorePinSelected() const;
    // The PIN has the form the present analyzer's model asks for; otherwise Message_WrongPinFormat
    // with the model's PIN pattern. False without a model module, communicator or validator.
    bool validatePin(const QString& pin) const;
    Vtl15CmgTask pendingTask() const { return m_pendingTask.first(); }
    void retranslate() override;

signals:
    void signalAnalyzerState(int iState);
    void signalCancel();
    void signalEstablishmentProgress();

public slots:
    void slotTryConnect();
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);
    void slotPinChanged(const QString& rText);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The Return and Escape keys of the two buttons, given again after every text.
    void setShortcuts();
    // Stores the connected PIN in the registered-analyzer list; a list that cannot be written is
    // told once (Message_PinNotStored), and the connection goes on.
    void storePin(const Vtl15CmgTask& task);

    OwnTasks m_pendingTask;
    Ui_Vtl15CdcEnterPin m_ui{};
};

} // namespace Vtl15
