/*
 * Manages the voltage and current scales of a plot that the derived view supplies. The constructor
 * only creates the actions; finishForm then takes the plot, builds the menus and connects the
 * slots, and has to run before a scale is applied or colours are painted. The checked actions
 * themselves are the stored choice, which applyScales reads to set the scales again.
 */
#include "Vtl15IwvLivePlot.h"

#include "LiveScales.h"
#include "Vtl15CalCurves.h"
#include "Vtl15CegrGraph.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CplCurvesUser.h"
#include "Vtl15CwgpCompositePlot.h"

#include <QtWidgets/QAction>

namespace Vtl15 {

namespace {

constexpr int kVoltage = Vtl15CplCurvesUser::Index_Voltage;
constexpr int kCurrent = Vtl15CplCurvesUser::Index_Current;

} // namespace

Vtl15IwvLivePlot::Vtl15IwvLivePlot(double nominalVoltageFactor, bool symmetric, QWidget* parent)
    : Vtl15IwvLivemode(parent)
    , m_nominalVoltageFactor(nominalVoltageFactor)
    , m_symmetric(symmetric)
{
    m_voltageMenu = new QAction(this);
    m_currentMenu = new QAction(this);
    m_voltageNominal = new QAction(this);
    m_voltageAuto = new QAction(this);
    m_currentNominal = new QAction(this);
    m_currentAuto = new QAction(this);
}

void Vtl15IwvLivePlot::finishForm(Vtl15CwgpCompositePlot* plot)
{
    // Stored first, because the retranslate call below and the scale slots work on m_plot.
    m_plot = plot;
    // This checks the automatic action without running its slot, since setChecked does not emit
    // triggered; the scale itself is set later by applyScales or a menu choice.
    createScaleMenu(m_voltageMenu, m_voltageAuto, m_voltageNominal);
    createScaleMenu(m_currentMenu, m_currentAuto, m_currentNominal);
    m_plot->addAction(m_voltageMenu);
    m_plot->addAction(m_currentMenu);
    connect(m_voltageNominal, &QAction::triggered, this,
            &Vtl15IwvLivePlot::slotScaleVoltageToNominal);
    connect(m_voltageAuto, &QAction::triggered, this, &Vtl15IwvLivePlot::slotScaleVoltageAuto);
    connect(m_currentNominal, &QAction::triggered, this,
            &Vtl15IwvLivePlot::slotScaleCurrentToNominal);
    connect(m_currentAuto, &QAction::triggered, this, &Vtl15IwvLivePlot::slotScaleCurrentAuto);
    retranslate();
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
}

void Vtl15IwvLivePlot::paintGraphColors(Vtl15CalCurves& presenter)
{
    if (Vtl15CegrGraph* graph = m_plot->graph()) {
        // The presenter stays on Wire_L1 after this call, so a caller that needs another wire must
        // select it again.
        presenter.setWire(Wire_L1);
        graph->setBackgroundColor(presenter.backgroundColor());
        graph->setForegroundColor(presenter.gridColor());
        m_plot->updateViewport();
    }
}

void Vtl15IwvLivePlot::retranslate()
{
    retranslateScaleActions(m_voltageMenu, m_currentMenu, m_voltageNominal, m_voltageAuto,
                            m_currentNominal, m_currentAuto);
    // The plot is null until finishForm, so an earlier call translates the actions only.
    if (m_plot)
        m_plot->retranslateModifier();
}

void Vtl15IwvLivePlot::updateAll()
{
    updateTexts();
    updateAppearance();
    updateValues();
}

void Vtl15IwvLivePlot::applyScales()
{
    // Each slot both sets the scale and checks its own action again, so running it here leaves the
    // choice unchanged.
    if (m_voltageNominal->isChecked())
        slotScaleVoltageToNominal();
    else
        slotScaleVoltageAuto();
    if (m_currentNominal->isChecked())
        slotScaleCurrentToNominal();
    else
        slotScaleCurrentAuto();
}

void Vtl15IwvLivePlot::applyNominalScale(int quantity, double maximum)
{
    // With a maximum of 300 a symmetric plot runs from -300 to 300, any other from 0 to 300.
    applyLiveScale(m_plot, quantity, false, m_symmetric ? -maximum : 0.0, maximum);
}

void Vtl15IwvLivePlot::slotScaleVoltageToNominal()
{
    // A factor of 1.5 and a nominal voltage of 200, for example, give a maximum of 300.
    applyNominalScale(kVoltage, m_nominalVoltageFactor * liveNominalVoltage());
    // Keeps the menu right when the slot is called from code; setChecked emits no triggered
    // signal, so the slot does not run again.
    m_voltageNominal->setChecked(true);
    m_voltageAuto->setChecked(false);
}

void Vtl15IwvLivePlot::slotScaleVoltageAuto()
{
    applyLiveScale(m_plot, kVoltage, true);
    m_voltageAuto->setChecked(true);
    m_voltageNominal->setChecked(false);
}

void Vtl15IwvLivePlot::slotScaleCurrentToNominal()
{
    applyNominalScale(kCurrent, liveNominalCurrent());
    m_currentNominal->setChecked(true);
    m_currentAuto->setChecked(false);
}

void Vtl15IwvLivePlot::slotScaleCurrentAuto()
{
    applyLiveScale(m_plot, kCurrent, true);
    m_currentAuto->setChecked(true);
    m_currentNominal->setChecked(false);
}

} // namespace Vtl15
