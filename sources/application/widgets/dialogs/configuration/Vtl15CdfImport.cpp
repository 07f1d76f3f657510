/*
 * Holds the working copies that the sub-pages edit and keeps the pages in step with them. The form
 * is built once, in showEvent(); until then refresh() and retranslate() return early, so the
 * copies can be loaded first. After that, a change signal from the working tariffs or from one of
 * the three tariffs runs slotUpdate(), which brings the sub-pages up to date, including the one
 * whose edit caused it. Clicks in the tree choose the page of the stack.
 */
#include "Vtl15CdfImport.h"

#include "TreeWidth.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CdfCurveANSI.h"
#include "Vtl15CdfCurveCBEMA.h"
#include "Vtl15CdfEnergyCostCalculator.h"
#include "Vtl15CdfEnergyCostCalculatorAnnual.h"
#include "Vtl15CdfEnergyCostCalculatorMultiZone.h"
#include "Vtl15CdfEnergyCostCalculatorSingleZone.h"
#include "Vtl15CdfImportExclude.h"
#include "Vtl15CdfImportTimeSettings.h"
#include "Vtl15Cpc.h"
#include "Vtl15CwgCurveEditorBar.h"
#include "Vtl15CwgCurveEditorView.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IpcTariff.h"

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

// Stack pages 0 to 4 belong to the tree's top-level rows 0 to 4, and the three children of row 4
// have pages 5 to 7. The type count also bounds the tariff indices 0 to 2 in showEvent().
constexpr int kTariffsItemRow = 4;
constexpr int kFirstTariffPage = 5;
constexpr int kTariffTypeCount = 3;

} // namespace

Vtl15CdfImport::Vtl15CdfImport(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CdfImport::reloadFromPresenter()
{
    const Vtl15Cpc* configuration = Vtl15CagPresenterConfiguration::instance()->configuration();
    m_importConfig = configuration->importConfig();
    // Only the curve limits are copied; the rest of m_curves stays as it is.
    m_curves.curveLimits() = configuration->curves().curveLimits();
    // Assigned into the existing member, so the connection showEvent() makes to m_tariffs stays in
    // place.
    m_tariffs = configuration->tariffs();
    refresh();
}

void Vtl15CdfImport::refresh()
{
    if (!hasChildObjects())
        return;
    m_ui.widget_1->refresh();
    // The working curves may have been replaced in place.
    m_ui.widget_2->view()->update();
    m_ui.widget_3->view()->update();
    m_ui.widget_4->refresh();
    m_ui.widget_5->refresh();
    m_ui.widget_6->refresh();
    m_ui.widget_7->refresh();
    m_ui.widget_8->refresh();
}

void Vtl15CdfImport::retranslate()
{
    if (!hasChildObjects())
        return;
    m_ui.retranslateUi(this);
    // The tooltips repeat the displayed texts, so they are set again after retranslateUi() has
    // changed those.
    tipEveryEntry(m_ui.treeWidget);
    tipTitle(m_ui.treeWidget);
    m_ui.widget_2->bar()->retranslateUi();
    m_ui.widget_3->bar()->retranslateUi();
}

int Vtl15CdfImport::currentStackPage() const
{
    return m_ui.stackedWidget_5 ? m_ui.stackedWidget_5->currentIndex() : -1;
}

void Vtl15CdfImport::showEvent(QShowEvent* event)
{
    if (!hasChildObjects()) {
        // The form has no size of its own: set up on the first show, it keeps the page's size.
        m_ui.setupUi(this);
        tipEveryEntry(m_ui.treeWidget);
        tipTitle(m_ui.treeWidget);
        // The page takes its own name on its first show, whatever its owner named it.
        setObjectName(QStringLiteral("Vtl15CdfImport"));
        // widget_7 may already have reported its conflicts while setupUi() constructed it, before
        // this relay existed. The refresh() at the end of showEvent() makes it report again.
        connect(m_ui.widget_7, &Vtl15CdfEnergyCostCalculatorMultiZone::signalEnableAccept, this,
                &Vtl15CdfImport::signalEnableAccept);
        m_ui.treeWidget->setCurrentItem(m_ui.treeWidget->itemAt(0, 0));
        m_ui.treeWidget->show();
        connect(m_ui.treeWidget, &QTreeWidget::clicked, this, &Vtl15CdfImport::slotItemClicked);
        connect(&m_tariffs, &Vtl15CpcTariffs::signalDataChanged, this, &Vtl15CdfImport::slotUpdate);
        // Made in the first-show block and so only once; a second connection would run each slot
        // twice per signal.
        for (int type = 0; type < kTariffTypeCount; ++type) {
            Vtl15IpcTariff& tariff = m_tariffs.tariff(type);
            connect(&tariff, &Vtl15IpcTariff::signalDataChanged, this, &Vtl15CdfImport::slotUpdate);
            connect(&tariff, &Vtl15IpcTariff::signalFailDataChanged, this,
                    &Vtl15CdfImport::slotShowMonit);
        }
        retranslate();
    }
    Vtl15CwgWidget::showEvent(event);
    refresh();
    m_ui.stackedWidget_5->setFocus(Qt::OtherFocusReason);
}

void Vtl15CdfImport::slotItemClicked(const QModelIndex& rIndex)
{
    const QModelIndex parent = rIndex.parent();
    if (!parent.isValid()) {
        if (rIndex.row() >= 0 && rIndex.row() <= kTariffsItemRow)
            m_ui.stackedWidget_5->setCurrentIndex(rIndex.row());
        return;
    }
    // The second child of row 4 gives page 5 + 1 = 6. Children of other rows and deeper entries
    // change nothing.
    if (!parent.parent().isValid() && parent.row() == kTariffsItemRow && rIndex.row() >= 0
        && rIndex.row() < kTariffTypeCount)
        m_ui.stackedWidget_5->setCurrentIndex(kFirstTariffPage + rIndex.row());
}

void Vtl15CdfImport::slotUpdate()
{
    refresh();
}

void Vtl15CdfImport::slotShowMonit()
{
    Vtl15IdgMessages::exec(Message_EmptyTariffName);
}

} // namespace Vtl15
