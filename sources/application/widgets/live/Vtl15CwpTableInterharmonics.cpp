/*
 * Joins two models on one interharmonics presentation to the form's two tables. The form has to be
 * set up before initializeModels(), which uses its tables and splitter; later refreshes reach both
 * models through showValues().
 */
#include "Vtl15CwpTableInterharmonics.h"

#include "LivePresentation.h"
#include "LiveSummaryTables.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cpl.h"

namespace Vtl15 {

Vtl15CwpTableInterharmonics::Vtl15CwpTableInterharmonics(QWidget* parent)
    : Vtl15Iwp(parent)
    , m_tidModel(&livePresentation().interharmonics())
    , m_interharmonicsModel(&livePresentation().interharmonics())
{
    m_ui.setupUi(this);
    initializeModels();
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
}

Vtl15CwpTableInterharmonics::~Vtl15CwpTableInterharmonics()
{
    // The form's views would go after the models held here: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void Vtl15CwpTableInterharmonics::initializeModels()
{
    m_ui.table_factor->setModel(&m_tidModel);
    m_ui.table_interharmonics->setModel(&m_interharmonicsModel);
    // Set once: unlike the harmonics table, this class has no method that changes the number.
    m_ui.table_interharmonics->setFrozenColumnCount(kFrozenColumns);
    keepSummaryTableWhole(m_ui.table_factor, m_ui.splitter);
}

void Vtl15CwpTableInterharmonics::showValues()
{
    // Each model reads the presentation for itself, so both need the call.
    m_tidModel.slotValuesChanged();
    m_interharmonicsModel.slotValuesChanged();
    update();
}

void Vtl15CwpTableInterharmonics::retranslate()
{
    m_ui.retranslateUi(this);
}

} // namespace Vtl15
