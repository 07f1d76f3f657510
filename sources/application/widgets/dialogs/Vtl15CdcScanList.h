#pragma once

#include "OwnTasks.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdcScanList.h"

namespace Vtl15 {

// Page 0 of the connection wizard: the scan's progress and one row per analyzer the scan found
// (row i shows found analyzer i). Choosing a row connects a registered analyzer with a stored
// PIN at once, hands a model without PIN (R57 generation) to the PIN page to connect unseen,
// and asks the PIN of any other. Reports the outcome of its own connect task as a status; a
// stored PIN the analyzer refuses is dropped and the PIN is asked. GUI thread.
class Vtl15CdcScanList : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdcScanList(QWidget* parent = nullptr);
    ~Vtl15CdcScanList() override = default;

    // "Search again" only at 100, the search panel only below it.
    void setScanProgress(int progress);
    // The last scan progress is below 100.
    bool isSearching() const { return m_progress != 100; }
    // Search again follows the flag; Select also needs a current row. Processes pending events.
    void setControlsEnabled(bool enabled);
    // Runs the transfer commander's scan. A scan that could not run (a connection was being made
    // or closed) reports no end: the search then ends here, so that the page does not stay
    // searching with "Search again" disabled.
    void runScan();
    // Rebuilds the rows from the registry's found analyzers.
    void refreshList();
    void clearList();
    QListWidget* list() const { return m_ui.listWidget; }
    // What the scans found and do not offer, one line each under the list (hidden without any),
    // from the transfer commander's refusals.
    void refreshRefusals();
    QLabel* refusalsLabel() const { return m_ui.label_notOffered; }
    Vtl15CmgTask pendingTask() const { return m_pendingTask.first(); }
    void retranslate() override;

    // "USB connection" ... "Undefined connection" by medium number.
    static QString connectionKindText(int medium);
    // Models connected without a PIN.
    static bool connectsWithoutPin(const QString& moduleName);

signals:
    void signalAnalyzerState(int iState);
    void signalCancel();
    void signalEnterPin();
    void signalTryConnect();
    void signalEstablishmentProgress();

public slots:
    void slotRescan();
    void slotSelect();
    void slotSelected(QListWidgetItem* pItem);
    void slotHighlighted();
    void slotTryConnect(int iIndex);
    void slotTaskCompleted(Vtl15::Vtl15CmgTask task);

protected:
    void showEvent(QShowEvent* event) override;

private:
    OwnTasks m_pendingTask;
    int m_progress = 100;
    Ui_Vtl15CdcScanList m_ui{};
};

} // namespace Vtl15
