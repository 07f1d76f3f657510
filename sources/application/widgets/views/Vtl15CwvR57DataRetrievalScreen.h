#pragma once

#include "Vtl15IwvDataRetrieval.h"
#include "ui_Vtl15CwvR57DataRetrievalScreen.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CmstDataRetrievalScreenQTableModel;

// The data retrieval page of the R57-family analyzers for their screenshots: lists the
// screenshots with a check mark each ("Select all" marks every one), reads the marked ones into
// the screenshot folder and ends with signalAccepted(TypeData_Screens). Without an analyzer the
// list is cleared. Every task completion but its own is ignored. Its form is the Designer form
// Vtl15CwvR57DataRetrievalScreen.ui. GUI thread.
class Vtl15CwvR57DataRetrievalScreen : public Vtl15IwvDataRetrieval
{
    Q_OBJECT

public:
    explicit Vtl15CwvR57DataRetrievalScreen(QWidget* parent = nullptr);
    ~Vtl15CwvR57DataRetrievalScreen() override;

    void updateView() override;
    void retranslate() override;

    // The screenshots the table shows, with their marks.
    Vtl15CmstDataRetrievalScreenQTableModel* model() const { return m_model.data(); }
signals:
    void signalClearRegistrations();

public slots:
    void slotReadData() override;
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task) override;
    void slotUpdateCheckBoxes();
    void slotScreansProgressStart();
    void slotScreansProgressStop();
    void slotAllClicked() override;

private:
    Ui_Vtl15CwvR57DataRetrievalScreen m_ui{};
    QSharedPointer<Vtl15CmstDataRetrievalScreenQTableModel> m_model;
};

} // namespace Vtl15
