#include "Vtl15CdfReport.h"

#include "ReportAdditionalData.h"
#include "TreeWidth.h"
#include "Vtl15CagPresenterExport.h"
#include "Vtl15CagPresenterReport.h"
#include "Vtl15CdrForm.h"
#include "Vtl15CdrSettingsCsv.h"

#include <QtCore/QModelIndex>
#include <QtWidgets/QTreeWidget>

namespace Vtl15 {

namespace {

// The menu's title is elided as its entries are where the menu keeps its form's width, its whole
// text given as its tooltip.
void tipTitle(QTreeWidget* tree)
{
    tree->headerItem()->setToolTip(0, tree->headerItem()->text(0));
}

} // namespace

Vtl15CdfReport::Vtl15CdfReport(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    tipEveryEntry(m_ui.treeWidget);
    tipTitle(m_ui.treeWidget);
    m_ui.treeWidget->setCurrentItem(m_ui.treeWidget->itemAt(0, 0));
    m_ui.treeWidget->show();
    connect(m_ui.treeWidget, &QTreeWidget::clicked, this, &Vtl15CdfReport::slotItemClicked);
}

void Vtl15CdfReport::reloadFromPresenter()
{
    m_ui.widgetData->setData(*Vtl15CagPresenterReport::instance()->userAdditionalData());
    m_ui.widgetCsv->setCsvSettings(
        Vtl15CagPresenterExport::instance()->exportModel()->reportSettings());
    refresh();
}

void Vtl15CdfReport::refresh()
{
    m_ui.widgetData->updateWidgets();
    m_ui.widgetCsv->reloadFromPresenter();
}

void Vtl15CdfReport::retranslate()
{
    m_ui.retranslateUi(this);
    tipEveryEntry(m_ui.treeWidget);
    tipTitle(m_ui.treeWidget);
}

Reports::ReportAdditionalData* Vtl15CdfReport::reportData() const
{
    return m_ui.widgetData->data();
}

Reports::ReportsModelSettingsCsv& Vtl15CdfReport::csvSettings() const
{
    return m_ui.widgetCsv->csvSettings();
}

void Vtl15CdfReport::slotItemClicked(const QModelIndex& rIndex)
{
    // Only the two top-level rows choose a page; the header item has no index.
    if (rIndex.parent().isValid())
        return;
    if (rIndex.row() >= 0 && rIndex.row() < m_ui.stackedWidget->count())
        m_ui.stackedWidget->setCurrentIndex(rIndex.row());
}

void Vtl15CdfReport::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    m_ui.stackedWidget->setFocus(Qt::OtherFocusReason);
}

} // namespace Vtl15
