/*
 * Supplies the voltage interharmonics measures, texts and units to the shared harmonics page.
 * load() and store() pass the same pair, MTVoltageInterharmonics and MTVoltageTID, to the base
 * helpers. The THD reference and the TDD are neither loaded nor stored here, and their groups are
 * hidden.
 */
#include "Vtl15CwvInterharmonicsVoltage.h"

#include "Vtl15CwhXyBarSettingsHarmonics.h"

#include <QtWidgets/QGroupBox>

namespace Vtl15 {

Vtl15CwvInterharmonicsVoltage::Vtl15CwvInterharmonicsVoltage(QWidget* parent)
    : Vtl15IwvHarmonicsInterharmonics(parent, 0, 50)
    , m_absoluteFormater(tr("U"), tr("V"), 3, 0, false)
    , m_relativeFormater(tr("U"), tr("%"), 0, 1, false)
{
    // Both groups belong to the shared form but have no value on this page; hiding them once is
    // enough, since load() does not touch them.
    m_ui.groupBox_THDCalculation->hide();
    m_ui.groupBox_TDDCalculation->hide();
}

Vtl15IwvHarmonicsInterharmonics::PageTexts Vtl15CwvInterharmonicsVoltage::texts() const
{
    PageTexts texts;
    texts.totalTitle = tr("Voltage TID");
    texts.ordersTitle = tr("Voltage interharmonics amplitudes");
    texts.relativePlotTitle = tr("Interharmonics amplitudes limits (relative to the fundamental)");
    texts.absolutePlotTitle = tr("Interharmonics amplitudes limits");
    texts.absoluteHeader = tr("Max [V]");
    return texts;
}

void Vtl15CwvInterharmonicsVoltage::populate()
{
    populateThdCalculation();
    populateOrders(MTVoltageInterharmonics);
}

// updateGraph() comes last because it takes the formater that showTexts() returns.
void Vtl15CwvInterharmonicsVoltage::load()
{
    loadAggregations(MTVoltageInterharmonics, MTVoltageTID);
    loadEvents(MTVoltageInterharmonics, MTVoltageTID);
    const Vtl15CegTextFormater* formater =
        showTexts(MTVoltageInterharmonics, texts(), m_absoluteFormater, m_relativeFormater);
    updateGraph(MTVoltageInterharmonics, MTVoltageTID, formater);
}

// Must name the same two measures as load(); otherwise an edit would be saved under a measure
// other than the one displayed.
void Vtl15CwvInterharmonicsVoltage::store()
{
    storeMeasures(MTVoltageInterharmonics, MTVoltageTID);
}

void Vtl15CwvInterharmonicsVoltage::storeUnitChoice()
{
    storeUnitChoiceOf(MTVoltageInterharmonics);
}

} // namespace Vtl15
