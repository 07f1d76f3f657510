#pragma once

#include "Vtl15CpiRegistrationRecord.h"
#include "Vtl15IwvDataRetrieval.h"
#include "ui_Vtl15CwvR57DataRetrieval.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CmstDataRetrievalQTableModel;

// The data retrieval page of the R57-family analyzers for their recordings: lists the recordings
// the analyzer holds (a busy indicator while they are listed), lets the user pick one, reads it
// into the raw archive at the dump path (download addressed by the recording's index directory,
// then the log import) and ends with signalAccepted(TypeData_Registration). Without an analyzer
// the list is cleared. Every task completion but its own is ignored. Its form is the Designer form
// Vtl15CwvR57DataRetrieval.ui. GUI thread.
class Vtl15CwvR57DataRetrieval : public Vtl15IwvDataRetrieval
{
    Q_OBJECT

public:
    explicit Vtl15CwvR57DataRetrieval(QWidget* parent = nullptr);
    ~Vtl15CwvR57DataRetrieval() override;

    void updateView() override;
    void retranslate() override;

    // The recording last selected in the table.
    const Vtl15CpiRegistrationRecord& registration() const { return m_registration; }
signals:
    void signalClearRegistrations();

public slots:
    void slotReadData() override;
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task) override;
    void slotUpdateCheckBoxes(const Vtl15::Vtl15CpiRegistrationRecord& selected);
    void slotRegistrationsProgressStart();
    void slotRegistrationsProgressStop();

private:
    Ui_Vtl15CwvR57DataRetrieval m_ui{};
    Vtl15CpiRegistrationRecord m_registration;
    QSharedPointer<Vtl15CmstDataRetrievalQTableModel> m_model;
};

} // namespace Vtl15
