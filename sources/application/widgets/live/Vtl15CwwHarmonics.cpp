/*
 * Builds the tab on its first show and then keeps the widgets, the shared harmonics model and the
 * view in step. A choice in a combo or on the wire selector ends in a slot that writes it to the
 * model and calls updateView, which reads the model back into the view and the widgets. Signals
 * from the model and the current measurement point lead to slotUpdateWireVisibility, which works
 * out anew what can be offered. The combos are muted while updateView sets them, so a refresh is
 * not taken for a new choice.
 */
#include "Vtl15CwwHarmonics.h"

#include "ComboChoiceWidth.h"
#include "LivePresentation.h"
#include "LiveTabControls.h"
#include "LiveWireChannels.h"
#include "UnitAnalyzerQueries.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15CwvHarmonics.h"
#include "Vtl15ImgAnalyzerFeatures.h"
#include "Vtl15WireIndex.h"

#include <QtWidgets/QCheckBox>

namespace Vtl15 {

namespace {

// The tab keeps no pointer to the model: each call goes through the live presentation's instance.
Vtl15CplHarmonics& model()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->harmonics();
}

} // namespace

Vtl15CwwHarmonics::Vtl15CwwHarmonics(QWidget* parent)
    : Vtl15Iww(parent)
{
}

// Runs once, from the first showEvent. setupUi has to come first: it fills the pointers in m_ui
// and so makes isBuilt() true, which lets slots that fire during the rest of the setup take
// effect.
void Vtl15CwwHarmonics::setupControls()
{
    m_ui.setupUi(this);
    // Each choice whole in the language shown: the plot beside them gives way.
    for (QComboBox* combo :
         {m_ui.comboBoxMeasurement, m_ui.comboBoxCalculations, m_ui.comboBoxUnit})
        fitToWidestChoice(combo);

    m_ui.phase->setExclusive(true);
    connectWireSelector(m_ui.phase, this);
    // currentIndexChanged is emitted for changes made by code as well as by the user, so code that
    // only mirrors the model has to mute the combos.
    connect(m_ui.comboBoxMeasurement, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwHarmonics::slotMeasurementChanged);
    connect(m_ui.comboBoxCalculations, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwHarmonics::slotTHDChanged);
    connect(m_ui.comboBoxUnit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwHarmonics::slotUnitChanged);
    Vtl15CplHarmonics& harmonics = model();
    // Connections made from SIGNAL and SLOT strings are matched at run time: after a renaming they
    // still compile, but the slot is no longer called.
    connect(&liveCurrentPointGeneral(), SIGNAL(signalDataChanged()), this,
            SLOT(slotUpdateWireVisibility()));
    connect(&harmonics, &Vtl15Ipl::signalUpdateWireVisibility, this,
            &Vtl15CwwHarmonics::slotUpdateWireVisibility);
    connect(&harmonics, &Vtl15Ipl::signalUpdatePointChanged, this,
            &Vtl15CwwHarmonics::slotUpdateWireVisibility);
    // Slots run in the order they were connected: the graphs are updated first, then the inherited
    // slotUpdate runs.
    connect(&harmonics, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdateWireColors()));
    connect(&harmonics, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));

    for (const Wire wire : liveTabWires()) {
        if (QCheckBox* box = m_ui.phase->checkBox(wire))
            box->setChecked(harmonics.user(wire).activity());
    }
    // setChecked emits nothing for a box that already has the state, so each wire's activity is
    // also passed on explicitly.
    for (const Wire wire : liveTabWires())
        selectWire(wire, harmonics.user(wire).activity());
    // A Linux meter shows its harmonics in percent of the fundamental.
    if (presentUnitAnalyzerSpecsQuery()) {
        // Replaces the stored choice once, at setup; a later choice in the combos is not forced
        // back.
        changeEveryWire(harmonics, [](Vtl15CplHarmonicsUser& user) {
            user.setChartMode(0);
            user.setUnit(1);
        });
    }
}

// Later shows find the child widgets and skip the setup. The first one calls
// slotUpdateWireVisibility itself, as the measurement combo and the offered wires would otherwise
// wait for the next signal. The last updateView catches up with changes made while the tab was
// hidden.
void Vtl15CwwHarmonics::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    if (!hasChildObjects()) {
        setupControls();
        slotUpdateWireVisibility();
    }
    setFocus(Qt::OtherFocusReason);
    updateView();
}

// Wire_None means that there is no wire to activate, and the selection stays as it is.
void Vtl15CwwHarmonics::activateFirstOffered(Wires offered)
{
    const Wire wire = wireToActivate(model(), offered);
    if (wire != Wire_None)
        selectWire(wire, true);
}

// The model is changed even while the tab is hidden; only the redraw depends on visibility.
void Vtl15CwwHarmonics::selectWire(Wire wire, bool selected)
{
    if (!isBuilt())
        return;
    selectLiveWire(model(), wire, selected);
    updateView();
}

void Vtl15CwwHarmonics::slotButton1clicked(bool bChecked)
{
    selectWire(Wire_L1, bChecked);
}

void Vtl15CwwHarmonics::slotButton2clicked(bool bChecked)
{
    selectWire(Wire_L2, bChecked);
}

void Vtl15CwwHarmonics::slotButton3clicked(bool bChecked)
{
    selectWire(Wire_L3, bChecked);
}

void Vtl15CwwHarmonics::slotButtonNclicked(bool bChecked)
{
    selectWire(Wire_N, bChecked);
}

void Vtl15CwwHarmonics::updateView()
{
    if (!isVisible() || !isBuilt())
        return;
    m_ui.view->updateAll();
    Vtl15CplHarmonics& harmonics = model();
    showWireActivity(harmonics, m_ui.phase);
    // The slots write each choice to every wire, so the current wire's settings are enough to fill
    // the combos.
    const Vtl15CplHarmonicsUser& user = harmonics.user(harmonics.currentWire());
    const bool voltageAndCurrent = user.tableMode() == 0;
    for (QWidget* widget : QList<QWidget*>{m_ui.comboBoxCalculations, m_ui.comboBoxUnit,
                                           m_ui.labelCalculations, m_ui.labelUnit})
        widget->setEnabled(voltageAndCurrent);
    // Unmuted, each setCurrentIndex below that changes the index would run a slot that writes to
    // every wire and calls updateView again.
    const Vtl15CegSignalBlocker mutedMeasurement(m_ui.comboBoxMeasurement);
    const Vtl15CegSignalBlocker mutedCalculations(m_ui.comboBoxCalculations);
    const Vtl15CegSignalBlocker mutedUnit(m_ui.comboBoxUnit);
    // The model stores values, not positions. If the combo holds only the power entry, table mode
    // 1 is found at index 0. A value that is not listed gives -1, which leaves the combo without a
    // selection.
    m_ui.comboBoxMeasurement->setCurrentIndex(m_ui.comboBoxMeasurement->findData(user.tableMode()));
    m_ui.comboBoxCalculations->setCurrentIndex(liveReferenceValues().indexOf(user.chartMode()));
    m_ui.comboBoxUnit->setCurrentIndex(liveUnitValues().indexOf(user.unit()));
}

// The blocker is created with new and not kept here, so deleting it is up to the caller.
Vtl15CegSignalBlocker* Vtl15CwwHarmonics::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(&model());
}

void Vtl15CwwHarmonics::slotUpdateWireVisibility()
{
    if (!isBuilt())
        return;
    Vtl15CplHarmonics& harmonics = model();
    {
        const Vtl15CegSignalBlocker muted(m_ui.comboBoxMeasurement);
        m_ui.comboBoxMeasurement->clear();
        if (harmonics.harmonicsWires() != Wires())
            m_ui.comboBoxMeasurement->addItem(tr("Voltage, current"), 0);
        if (harmonics.powerWires() != Wires()
            && presentUnitFirmwareReaches(Vtl15ImgAnalyzerFeatures::Firmware_HarmonicsPower))
            m_ui.comboBoxMeasurement->addItem(tr("Harmonics power"), 1);
        // The first entry added to an empty combo becomes current by itself. Going back to -1
        // while muted makes the setCurrentIndex(0) after this block a real change that emits its
        // signal.
        m_ui.comboBoxMeasurement->setCurrentIndex(-1);
        m_ui.comboBoxMeasurement->setEnabled(m_ui.comboBoxMeasurement->count() > 1);
    }
    // Runs slotMeasurementChanged, which writes the first entry's table mode to every wire, so a
    // rebuilt list starts from its first entry. With no entries the index stays -1 and nothing is
    // written.
    m_ui.comboBoxMeasurement->setCurrentIndex(0);
    // A wire is offered if it has harmonics or powers and also a channel to show them on.
    const Wires offered =
        wiresOfChannels(channelsForWires(harmonics.harmonicsWires() | harmonics.powerWires()));
    m_ui.phase->setWiresAvailable(offered);
    activateFirstOffered(offered);
    updateView();
}

void Vtl15CwwHarmonics::slotMeasurementChanged(int iIndex)
{
    if (!isBuilt() || iIndex < 0 || iIndex >= m_ui.comboBoxMeasurement->count())
        return;
    // The position does not tell the kind, since either entry can be left out; the item's data
    // does. Clearing the combo gives index -1, which the check above rejects.
    const int kind = m_ui.comboBoxMeasurement->itemData(iIndex).toInt();
    changeEveryWire(model(), [kind](Vtl15CplHarmonicsUser& user) { user.setTableMode(kind); });
    updateView();
}

void Vtl15CwwHarmonics::slotTHDChanged(int iIndex)
{
    if (!isBuilt() || iIndex < 0 || iIndex >= liveReferenceValues().size())
        return;
    // The combo's entries have to stand in the order of liveReferenceValues(), because the index
    // is looked up there, and updateView uses the same list for the way back.
    const int reference = liveReferenceValues().at(iIndex);
    changeEveryWire(model(),
                    [reference](Vtl15CplHarmonicsUser& user) { user.setChartMode(reference); });
    updateView();
}

void Vtl15CwwHarmonics::slotUnitChanged(int iIndex)
{
    if (!isBuilt() || iIndex < 0 || iIndex >= liveUnitValues().size())
        return;
    const int unit = liveUnitValues().at(iIndex);
    changeEveryWire(model(), [unit](Vtl15CplHarmonicsUser& user) { user.setUnit(unit); });
    updateView();
}

// The setting is kept per wire; writing it to all of them keeps the display the same when another
// wire is selected.
void Vtl15CwwHarmonics::slotButton3d(bool bChecked)
{
    if (!isBuilt())
        return;
    changeEveryWire(model(), [bChecked](Vtl15CplHarmonicsUser& user) { user.setMode3d(bChecked); });
    updateView();
}

void Vtl15CwwHarmonics::slotFreeView(bool bChecked)
{
    if (!isBuilt())
        return;
    changeEveryWire(model(),
                    [bChecked](Vtl15CplHarmonicsUser& user) { user.setFreeView(bChecked); });
    updateView();
}

// Unlike updateView, this does not wait for the tab to be visible.
void Vtl15CwwHarmonics::slotUpdateWireColors()
{
    if (isBuilt())
        m_ui.view->updateGraphs();
}

void Vtl15CwwHarmonics::retranslate()
{
    if (!isBuilt())
        return;
    const Vtl15CegSignalBlocker mutedMeasurement(m_ui.comboBoxMeasurement);
    const Vtl15CegSignalBlocker mutedCalculations(m_ui.comboBoxCalculations);
    const Vtl15CegSignalBlocker mutedUnit(m_ui.comboBoxUnit);
    m_ui.retranslateUi(this);
    // Follows retranslateUi so that these texts are the ones that stay. They are chosen by the
    // item's data: a lone power entry at index 0 still reads as harmonics power.
    for (int i = 0; i < m_ui.comboBoxMeasurement->count(); ++i) {
        m_ui.comboBoxMeasurement->setItemText(i,
                                              m_ui.comboBoxMeasurement->itemData(i).toInt() == 1
                                                  ? tr("Harmonics power")
                                                  : tr("Voltage, current"));
    }
}

} // namespace Vtl15
