/*
 * Supplies the current interharmonics measures, texts and units to the shared harmonics page.
 * load() and store() pass the same pair, MTCurrentInterharmonics and MTCurrentTID, to the base
 * helpers. The THD reference and the TDD are neither loaded nor stored here, and their groups are
 * hidden.
 */
#include "Vtl15CwvInterharmonicsCurrent.h"

#include "Vtl15CwhXyBarSettingsHarmonics.h"

#include <QtWidgets/QGroupBox>

namespace Vtl15 {

Vtl15CwvInterharmonicsCurrent::Vtl15CwvInterharmonicsCurrent(QWidget* parent)
    : Vtl15IwvHarmonicsInterharmonics(parent, 0, 50)
    , m_absoluteFormater(tr("I"), tr("A"), 3, 0, false)
    , m_relativeFormater(tr("I"), tr("%"), 0, 1, false)
{
    // The base constructor has already built the form, so its groups can be hidden here once;
    // load() never shows them again.
    m_ui.groupBox_THDCalculation->hide();
    m_ui.groupBox_TDDCalculation->hide();
}

Vtl15IwvHarmonicsInterharmonics::PageTexts Vtl15CwvInterharmonicsCurrent::texts() const
{
    PageTexts texts;
    texts.totalTitle = tr("Current TID");
    texts.ordersTitle = tr("Current interharmonics amplitudes");
    texts.relativePlotTitle = tr("Interharmonics amplitudes limits (relative to the fundamental)");
    texts.absolutePlotTitle = tr("Interharmonics amplitudes limits");
    texts.absoluteHeader = tr("Max [A]");
    return texts;
}

void Vtl15CwvInterharmonicsCurrent::populate()
{
    populateThdCalculation();
    populateOrders(MTCurrentInterharmonics);
}

// The formater returned by showTexts() is needed by updateGraph(), which fixes the order of the
// last two steps.
void Vtl15CwvInterharmonicsCurrent::load()
{
    loadAggregations(MTCurrentInterharmonics, MTCurrentTID);
    loadEvents(MTCurrentInterharmonics, MTCurrentTID);
    const Vtl15CegTextFormater* formater =
        showTexts(MTCurrentInterharmonics, texts(), m_absoluteFormater, m_relativeFormater);
    updateGraph(MTCurrentInterharmonics, MTCurrentTID, formater);
}

// Only the orders and the TID are written. A THD reference set on another page is left as it is.
void Vtl15CwvInterharmonicsCurrent::store()
{
    storeMeasures(MTCurrentInterharmonics, MTCurrentTID);
}

void Vtl15CwvInterharmonicsCurrent::storeUnitChoice()
{
    storeUnitChoiceOf(MTCurrentInterharmonics);
}

} // namespace Vtl15
