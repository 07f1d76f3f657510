/*
 * Binds two models that read the same harmonics presentation to a summary table and a table with
 * frozen columns. The form must be set up before initializeModels(), which uses its tables and
 * splitter; afterwards showValues() passes new values on to both models.
 */
#include "Vtl15CwpTableHarmonics.h"

#include "LivePresentation.h"
#include "LiveSummaryTables.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgHtmlHeaderView.h"

#include <QtWidgets/QHeaderView>

namespace Vtl15 {

Vtl15CwpTableHarmonics::Vtl15CwpTableHarmonics(QWidget* parent)
    : Vtl15Iwp(parent)
    , m_thdModel(&livePresentation().harmonics())
    , m_harmonicsModel(&livePresentation().harmonics())
{
    m_headerView = new Vtl15CwgHtmlHeaderView(Qt::Vertical, this);
    m_ui.setupUi(this);
    initializeModels();
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
}

Vtl15CwpTableHarmonics::~Vtl15CwpTableHarmonics()
{
    // The form's views would go after the models held here: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void Vtl15CwpTableHarmonics::initializeModels()
{
    m_ui.table_factor->setModel(&m_thdModel);
    m_ui.table_harmonics->setModel(&m_harmonicsModel);
    // The table starts in the state that holdFirstHarmonic(true) gives.
    m_ui.table_harmonics->setFrozenColumnCount(kHeldFrozenColumns);
    // The row sizes of the form go with the header that replaces its own.
    const QHeaderView* formHeader = m_ui.table_harmonics->verticalHeader();
    // Both sizes are read before setVerticalHeader(), because replacing the header deletes the
    // form's own; formHeader must not be used after that.
    m_headerView->setMinimumSectionSize(formHeader->minimumSectionSize());
    m_headerView->setDefaultSectionSize(formHeader->defaultSectionSize());
    m_ui.table_harmonics->setVerticalHeader(m_headerView);
    keepSummaryTableWhole(m_ui.table_factor, m_ui.splitter);
}

void Vtl15CwpTableHarmonics::holdFirstHarmonic(bool hold)
{
    if (m_ui.table_harmonics)
        m_ui.table_harmonics->setFrozenColumnCount(hold ? kHeldFrozenColumns : kFrozenColumns);
}

void Vtl15CwpTableHarmonics::showValues()
{
    // The models are told first; update() only schedules a repaint, which then finds both of them
    // changed.
    m_thdModel.slotValuesChanged();
    m_harmonicsModel.slotValuesChanged();
    update();
}

void Vtl15CwpTableHarmonics::retranslate()
{
    m_ui.retranslateUi(this);
}

} // namespace Vtl15
