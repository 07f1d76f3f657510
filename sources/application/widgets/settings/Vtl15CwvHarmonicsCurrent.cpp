/*
 * Supplies the current-specific measures, texts and units to the shared harmonics page, whose base
 * class does the work on the widgets. load() and store() pass the same pair, MTCurrentHarmonics
 * and MTCurrentTHD, to the base helpers. What this page adds itself is the TDD check box, read in
 * loadTdd() and written at the end of store().
 */
#include "Vtl15CwvHarmonicsCurrent.h"

#include "Vtl15Cps.h"
#include "Vtl15CwgCheckBox.h"
#include "Vtl15CwhXyBarSettingsHarmonics.h"
#include "Vtl15IpsAnalyzerCapabilities.h"

#include <QtWidgets/QGroupBox>

namespace Vtl15 {

Vtl15CwvHarmonicsCurrent::Vtl15CwvHarmonicsCurrent(QWidget* parent)
    : Vtl15IwvHarmonicsInterharmonics(parent, 2, 50)
    , m_absoluteFormater(tr("I"), tr("A"), 3, 0, false)
    , m_relativeFormater(tr("I"), tr("%"), 0, 1, false)
{
}

// Translated afresh on each call, so every load() shows the titles in the language then in force.
Vtl15IwvHarmonicsInterharmonics::PageTexts Vtl15CwvHarmonicsCurrent::texts() const
{
    PageTexts texts;
    texts.totalTitle = tr("Current THD");
    texts.ordersTitle = tr("Current harmonics amplitudes");
    texts.relativePlotTitle = tr("Harmonics amplitudes limits (relative to the fundamental)");
    texts.absolutePlotTitle = tr("Harmonics amplitudes limits");
    texts.absoluteHeader = tr("Max [A]");
    return texts;
}

void Vtl15CwvHarmonicsCurrent::populate()
{
    populateThdCalculation();
    populateOrders(MTCurrentHarmonics);
}

// showTexts() has to run before updateGraph(), which takes the formater it returns.
void Vtl15CwvHarmonicsCurrent::load()
{
    loadAggregations(MTCurrentHarmonics, MTCurrentTHD);
    loadThdCalculation();
    loadEvents(MTCurrentHarmonics, MTCurrentTHD);
    loadTdd();
    const Vtl15CegTextFormater* formater =
        showTexts(MTCurrentHarmonics, texts(), m_absoluteFormater, m_relativeFormater);
    m_graph->setLimitLabel(tr("THD I"));
    updateGraph(MTCurrentHarmonics, MTCurrentTHD, formater);
}

// The box is enabled only if the source is available and the analyzer lists MTTDD; with a null
// analyzer it is disabled. The tick is set regardless, so a stored choice stays visible in a
// disabled box.
void Vtl15CwvHarmonicsCurrent::loadTdd()
{
    // Identifies the TDD source in the aggregation. store() uses the same number, and the two must
    // match or the tick would be saved under a different source from the one it is read from.
    constexpr int kAverage = 130;
    m_ui.groupBox_TDDCalculation->show();
    const Vtl15CpsMeasurementPoint& point = document().currentMeasurementPoint();
    const Vtl15IpsAnalyzerCapabilities* analyzer = point.general().analyzer();
    const bool recorded = analyzer != nullptr && analyzer->supportedMeasures().contains(MTTDD);
    m_ui.TDDAverageCheckBox->setEnabled(point.aggregate().isSourceAvailable(MTTDD, kAverage)
                                        && recorded);
    m_ui.TDDAverageCheckBox->setChecked(point.aggregate().isCheckedForSource(MTTDD, kAverage));
}

// The TDD tick is written even when its box is disabled; loadTdd() has put the stored value there,
// so an untouched box writes back what was read.
void Vtl15CwvHarmonicsCurrent::store()
{
    storeThdCalculation();
    storeMeasures(MTCurrentHarmonics, MTCurrentTHD);
    document().currentMeasurementPoint().aggregate().setChecked(
        MTTDD, 130, m_ui.TDDAverageCheckBox->isChecked());
}

void Vtl15CwvHarmonicsCurrent::storeUnitChoice()
{
    storeUnitChoiceOf(MTCurrentHarmonics);
}

} // namespace Vtl15
