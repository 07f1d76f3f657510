/*
 * Shows one wire's voltage and current interharmonics as a plot with a table, refreshed on
 * request. A refresh first compares the wanted series keys with the ones last handed to the graph,
 * replaces the series only on a difference, and then has the graph take in its data anew. Colour
 * and visibility changes are stored through the presenter and reach the screen by that same
 * refresh. The scale slots bypass it: they act on the plot directly and keep the automatic and
 * nominal entries of a menu exclusive.
 */
#include "Vtl15CwvInterharmonics.h"

#include "LiveScales.h"
#include "LiveSeriesKeys.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgpCompositePlot.h"
#include "Vtl15CwpTableInterharmonics.h"

#include <QtWidgets/QAction>

namespace Vtl15 {

namespace {

constexpr quint8 kVoltageInterharmonics = 29;
constexpr quint8 kCurrentInterharmonics = 30;
// Used for the voltage scale only: a nominal voltage of 230 V gives a limit of 253 V, while the
// current scale takes its nominal value unchanged.
constexpr double kNominalVoltageHeadroom = 1.1;

} // namespace

Vtl15CwvInterharmonics::Vtl15CwvInterharmonics(QWidget* parent)
    : Vtl15IwvLivemode(parent)
    , m_voltageMenu(new QAction(this))
    , m_currentMenu(new QAction(this))
    , m_voltageNominal(new QAction(this))
    , m_voltageAutomatic(new QAction(this))
    , m_currentNominal(new QAction(this))
    , m_currentAutomatic(new QAction(this))
    , m_graph(&livePlotPenWidth)
{
    m_ui.setupUi(this);

    m_ui.plot->setMinimapButtonsVisible(true);
    m_ui.plot->setVerticalRangeChoiceVisible(true);
    m_ui.plot->setZoomsVisible(true);
    createScaleMenu(m_voltageMenu, m_voltageAutomatic, m_voltageNominal);
    m_ui.plot->addAction(m_voltageMenu);
    createScaleMenu(m_currentMenu, m_currentAutomatic, m_currentNominal);
    m_ui.plot->addAction(m_currentMenu);

    // The actions are created without texts and get them here, so this has to follow their
    // creation.
    retranslate();

    connect(m_voltageNominal, &QAction::triggered, this,
            &Vtl15CwvInterharmonics::slotScaleVoltageToNominal);
    connect(m_voltageAutomatic, &QAction::triggered, this,
            &Vtl15CwvInterharmonics::slotScaleVoltageAuto);
    connect(m_currentNominal, &QAction::triggered, this,
            &Vtl15CwvInterharmonics::slotScaleCurrentToNominal);
    connect(m_currentAutomatic, &QAction::triggered, this,
            &Vtl15CwvInterharmonics::slotScaleCurrentAuto);
    m_ui.plot->setSetScaleButtonVisible(false);
    m_ui.plot->setScene(&m_graph, PlotType(0));
}

Vtl15CwvInterharmonics::~Vtl15CwvInterharmonics()
{
    // The graph is a member and is destroyed before the base class deletes the child widgets, so
    // the plot outlives it. Without this call the plot would keep a pointer to a destroyed scene.
    if (m_ui.plot)
        m_ui.plot->setScene(nullptr, PlotType(0));
}

QList<Vtl15CmgValueTypeWithUnit> Vtl15CwvInterharmonics::seriesList() const
{
    const Wire wire = Vtl15CalInterharmonics::currentWire();
    QList<Vtl15CmgValueTypeWithUnit> series;
    for (const quint8 type : {kVoltageInterharmonics, kCurrentInterharmonics}) {
        series.append(liveSeriesKey(
            type, wire,
            liveSeriesUnit(type, kVoltageInterharmonics, kCurrentInterharmonics,
                           Vtl15CalInterharmonics::unit(), Vtl15CalInterharmonics::chartMode())));
    }
    return series;
}

void Vtl15CwvInterharmonics::updateAll()
{
    if (!isVisible())
        return;
    updateTexts();
    updateAppearance();
    updateValues();
}

void Vtl15CwvInterharmonics::updateAppearance()
{
    // The wanted keys are rebuilt from the current wire, unit and chart mode, so a switch of these
    // needs no call of its own to updateGraphs.
    if (liveSeriesDiffer(seriesList(), m_series))
        updateGraphs();
    m_ui.tables->showValues();
    if (m_ui.plot->graph()) {
        // Background and grid colours are taken from the settings of wire L1, whichever wire the
        // bars belong to.
        const Vtl15CplInterharmonicsUser& first =
            Vtl15CagPresenterLiveMode::instance()->liveMode()->interharmonics().user(Wire_L1);
        m_graph.setBackgroundColor(first.backgroundColor());
        m_graph.setForegroundColor(first.gridColor());
    }
}

void Vtl15CwvInterharmonics::updateValues()
{
    m_graph.updateData();
}

void Vtl15CwvInterharmonics::updateGraphs()
{
    // Remembered for the comparison in updateAppearance, which would otherwise replace the series
    // on each refresh.
    m_series = seriesList();
    m_graph.setValueTypes(m_series);
}

void Vtl15CwvInterharmonics::slotSetColor(QColor color, uint uiIndex)
{
    Vtl15CalInterharmonics::setColor(color, int(uiIndex));
    updateAll();
}

void Vtl15CwvInterharmonics::slotSetVisibility(bool bVisibility, uint uiIndex)
{
    Vtl15CalInterharmonics::setVisible(bVisibility, int(uiIndex));
    updateAll();
}

void Vtl15CwvInterharmonics::slotScaleVoltageToNominal()
{
    applyLiveScale(m_ui.plot, kVoltageInterharmonics, false,
                   kNominalVoltageHeadroom * liveNominalVoltage());
    // Both ticks are set here so that the menu is right even when the slot is called from code.
    // setChecked does not emit triggered, so the opposite slot is not started.
    m_voltageNominal->setChecked(true);
    m_voltageAutomatic->setChecked(false);
}

void Vtl15CwvInterharmonics::slotScaleVoltageAuto()
{
    applyLiveScale(m_ui.plot, kVoltageInterharmonics, true);
    m_voltageAutomatic->setChecked(true);
    m_voltageNominal->setChecked(false);
}

void Vtl15CwvInterharmonics::slotScaleCurrentToNominal()
{
    applyLiveScale(m_ui.plot, kCurrentInterharmonics, false, liveNominalCurrent());
    m_currentNominal->setChecked(true);
    m_currentAutomatic->setChecked(false);
}

void Vtl15CwvInterharmonics::slotScaleCurrentAuto()
{
    applyLiveScale(m_ui.plot, kCurrentInterharmonics, true);
    m_currentAutomatic->setChecked(true);
    m_currentNominal->setChecked(false);
}

void Vtl15CwvInterharmonics::retranslate()
{
    retranslateScaleActions(m_voltageMenu, m_currentMenu, m_voltageNominal, m_voltageAutomatic,
                            m_currentNominal, m_currentAutomatic);
    m_graph.updateWaveformNames();
}

} // namespace Vtl15
