#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CwgConfigurationMenuAnalysis.h"

namespace Vtl15 {

// The narrow menu of the analysis window: "Recording settings" and "Configuration" with its six
// pages, each page enabled only when the opened recording's measurement point has it. It is as
// wide as its entries need in the language shown, and no narrower than 200 px. Its form is the
// Designer form Vtl15CwgConfigurationMenuAnalysis.ui.
class Vtl15CwgConfigurationMenuAnalysis : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CwgConfigurationMenuAnalysis(QWidget* parent = nullptr);
    ~Vtl15CwgConfigurationMenuAnalysis() override = default;

    void retranslate() override;
    // Sets or clears Qt::ItemIsEnabled of a page under "Configuration"; nothing when it is absent.
    void setEntryEnabled(int entry, bool enabled);

signals:
    void signalItemChanged(int iPointIndex, int iEntry);

public slots:
    void slotItemActivated(QTreeWidgetItem* pItem, int iColumn);
    // Enables the pages the current measurement point of the recording's settings offers.
    void slotUpdateMenu();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitToEntries();

    Ui_Vtl15CwgConfigurationMenuAnalysis m_ui{};
};

} // namespace Vtl15
