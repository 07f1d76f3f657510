/*
 * Moves the analysis colour settings between three places: the presenter's configuration, this
 * page's working copy and the sub-pages' own copies. Loading runs from presenter to working copy
 * to sub-pages, and storing runs the same way back. The form is built late, and hasChildObjects
 * tells whether it exists, so methods that touch the sub-pages test it first. Clicks in the tree
 * choose the inner stack page.
 */
#include "Vtl15CdfAnalysis.h"

#include "AnalysisPlotLineThickness.h"
#include "OptionPagePictures.h"
#include "TreeWidth.h"
#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CdfAnalysisEvents.h"
#include "Vtl15CdfAnalysisGeneral.h"
#include "Vtl15CdfAnalysisMeasurements.h"
#include "Vtl15CdfAnalysisPlot.h"

#include <QtGui/QShowEvent>
#include <QtWidgets/QTableView>

namespace Vtl15 {

namespace {

Vtl15CpaConfiguration* presenterConfiguration()
{
    return Vtl15CagPresenterAnalysisConfiguration::instance()->configuration();
}

} // namespace

Vtl15CdfAnalysis::Vtl15CdfAnalysis(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfAnalysis::buildForm()
{
    registerOptionPagePictures();
    m_ui.setupUi(this);
    tipEveryEntry(m_ui.treeWidget);
    // The line thickness shows only while its tree row is chosen.
    m_ui.analysisPlotLine->hide();

    // The first show takes the presenter's state afresh, so anything put into the working copy
    // before it is overwritten.
    m_configuration.assign(*presenterConfiguration());
    m_ui.analysisPlotLine->plotLine().setThickness(m_configuration.plotLine().thickness());
    m_ui.analysisPlotLine->updateButtons();
    m_ui.treeWidget->setCurrentItem(m_ui.treeWidget->itemAt(0, 0));
    m_ui.treeWidget->show();
    m_ui.stackedWidget_5->setCurrentIndex(0);
    connect(m_ui.treeWidget, &QTreeWidget::itemClicked, this, &Vtl15CdfAnalysis::slotItemActivated);
    // Passes the child row chosen in the tree on to the graph colour page, which has a stack of
    // its own.
    connect(this, &Vtl15CdfAnalysis::signalChangePageOnAnalysisStack, m_ui.analysisPlot,
            &Vtl15CdfAnalysisPlot::slotChangeCurrentStackIndex);
}

void Vtl15CdfAnalysis::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    // Later shows skip this, so edits on the sub-pages survive hiding and showing the page again.
    if (!hasChildObjects()) {
        buildForm();
        refresh();
    }
    m_ui.analysisPlot->setFocus(Qt::OtherFocusReason);
}

void Vtl15CdfAnalysis::retranslate()
{
    if (!hasChildObjects())
        return;
    m_ui.retranslateUi(this);
    tipEveryEntry(m_ui.treeWidget);
}

void Vtl15CdfAnalysis::refresh()
{
    // Before the first show the sub-page pointers are still null.
    if (!hasChildObjects())
        return;
    // The sub-pages get fresh copies: edits not yet stored are dropped here.
    m_ui.analysisPlot->plot() = m_configuration.plot();
    m_ui.analysisGeneral->plotGeneral().assign(m_configuration.plotGeneral());
    m_ui.analysisMeasurements->plotMeasurement().assign(m_configuration.plotMeasurement());
    m_ui.analysisEvents->plotEvent().assign(m_configuration.plotEvent());
    m_ui.analysisPlotLine->plotLine().setThickness(m_configuration.plotLine().thickness());
    m_ui.analysisPlot->refresh();
    m_ui.analysisGeneral->refresh();
    // The view is only repainted, which is enough for it to show the colours just assigned.
    m_ui.analysisMeasurements->tableView()->viewport()->update();
    m_ui.analysisEvents->refresh();
    m_ui.analysisPlotLine->updateButtons();
    m_ui.analysisPlotLine->update();
}

// Before the first show only the working copy changes, as refresh then returns at once.
void Vtl15CdfAnalysis::reloadFromPresenter()
{
    m_configuration.assign(*presenterConfiguration());
    refresh();
}

// A form never built holds no edits, so the presenter's configuration stays untouched. Calling
// refresh before this would lose the edits, as it overwrites the copies collected here.
void Vtl15CdfAnalysis::storeToPresenter()
{
    if (!hasChildObjects())
        return;
    m_configuration.plot() = m_ui.analysisPlot->plot();
    m_configuration.plotGeneral().assign(m_ui.analysisGeneral->plotGeneral());
    m_configuration.plotMeasurement().assign(m_ui.analysisMeasurements->plotMeasurement());
    m_configuration.plotEvent().assign(m_ui.analysisEvents->plotEvent());
    m_configuration.plotLine().setThickness(m_ui.analysisPlotLine->plotLine().thickness());
    // Goes last, once all five parts are collected; the presenter receives the whole working copy.
    presenterConfiguration()->assign(m_configuration);
}

// Gives -1 until the form is built.
int Vtl15CdfAnalysis::currentStackPage() const
{
    return m_ui.stackedWidget_5 ? m_ui.stackedWidget_5->currentIndex() : -1;
}

void Vtl15CdfAnalysis::slotItemActivated(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Top row b shows inner stack page b; child e of "Graph colors" shows page e of the graph
    // colour page.
    const int top = m_ui.treeWidget->indexOfTopLevelItem(item);
    // indexOfTopLevelItem gives -1 for a child item, so a child skips this block. Row 4 shows
    // stack page 4 and makes the thickness box visible; every other top row hides it.
    if (top >= 0 && top < m_ui.stackedWidget_5->count()) {
        m_ui.stackedWidget_5->setCurrentIndex(top);
        m_ui.analysisPlotLine->setVisible(top == kLineThicknessRow);
    }
    QTreeWidgetItem* graph = m_ui.treeWidget->topLevelItem(kGraphColorsRow);
    // A top-level item has no parent and ends with -1. The third child of the graph row gives 2:
    // the inner stack goes to page 0 and the signal carries 2.
    const int child = item->parent() == graph ? graph->indexOfChild(item) : -1;
    if (child >= 0 && child < graph->childCount()) {
        m_ui.stackedWidget_5->setCurrentIndex(kGraphColorsRow);
        emit signalChangePageOnAnalysisStack(child);
    }
}

} // namespace Vtl15
