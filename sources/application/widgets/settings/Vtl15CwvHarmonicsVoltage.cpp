/*
 * Supplies the voltage measures, texts and units to the shared harmonics page. load() and store()
 * pass the same pair, MTVoltageHarmonics and MTVoltageTHD, to the base helpers. The THD reference
 * is loaded and stored as well, while the TDD group stays out of use.
 */
#include "Vtl15CwvHarmonicsVoltage.h"

#include "Vtl15CwhXyBarSettingsHarmonics.h"

#include <QtWidgets/QGroupBox>

namespace Vtl15 {

Vtl15CwvHarmonicsVoltage::Vtl15CwvHarmonicsVoltage(QWidget* parent)
    : Vtl15IwvHarmonicsInterharmonics(parent, 2, 50)
    , m_absoluteFormater(tr("U"), tr("V"), 3, 0, false)
    , m_relativeFormater(tr("U"), tr("%"), 0, 1, false)
{
}

Vtl15IwvHarmonicsInterharmonics::PageTexts Vtl15CwvHarmonicsVoltage::texts() const
{
    PageTexts texts;
    texts.totalTitle = tr("Voltage THD");
    texts.ordersTitle = tr("Voltage harmonics amplitudes");
    texts.relativePlotTitle = tr("Harmonics amplitudes limits (relative to the fundamental)");
    texts.absolutePlotTitle = tr("Harmonics amplitudes limits");
    texts.absoluteHeader = tr("Max [V]");
    return texts;
}

void Vtl15CwvHarmonicsVoltage::populate()
{
    populateThdCalculation();
    populateOrders(MTVoltageHarmonics);
}

void Vtl15CwvHarmonicsVoltage::load()
{
    loadAggregations(MTVoltageHarmonics, MTVoltageTHD);
    loadThdCalculation();
    loadEvents(MTVoltageHarmonics, MTVoltageTHD);
    // The form is shared with the current harmonics page, which shows this group; here it is
    // hidden on each load, and store() writes no TDD choice.
    m_ui.groupBox_TDDCalculation->hide();
    const Vtl15CegTextFormater* formater =
        showTexts(MTVoltageHarmonics, texts(), m_absoluteFormater, m_relativeFormater);
    // Names the limit in the graph before updateGraph() runs with the formater chosen by
    // showTexts().
    m_graph->setLimitLabel(tr("THD U"));
    updateGraph(MTVoltageHarmonics, MTVoltageTHD, formater);
}

void Vtl15CwvHarmonicsVoltage::store()
{
    storeThdCalculation();
    storeMeasures(MTVoltageHarmonics, MTVoltageTHD);
}

// Passes on the measure of the single orders, not the THD, as the unit choice is kept for that
// one.
void Vtl15CwvHarmonicsVoltage::storeUnitChoice()
{
    storeUnitChoiceOf(MTVoltageHarmonics);
}

} // namespace Vtl15
