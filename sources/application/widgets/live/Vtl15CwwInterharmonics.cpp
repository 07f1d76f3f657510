/*
 * Links the wire selector and the reference and unit combos with the shared interharmonics model
 * and the view. The widgets are created on the first show; from then on each slot changes the
 * model first and calls updateView afterwards, which copies the model's state to the view and the
 * widgets. Signals about the measurement point or the visible wires lead to
 * slotUpdateWireVisibility, which renews the offered wires and may activate one. Settings are
 * written to every wire, while the combos show those of the current wire.
 */
#include "Vtl15CwwInterharmonics.h"

#include "ComboChoiceWidth.h"
#include "LivePresentation.h"
#include "LiveTabControls.h"
#include "LiveWireChannels.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15Cpl.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15CwvInterharmonics.h"
#include "Vtl15WireIndex.h"

#include <QtWidgets/QCheckBox>

namespace Vtl15 {

namespace {

Vtl15CplInterharmonics& model()
{
    return Vtl15CagPresenterLiveMode::instance()->liveMode()->interharmonics();
}

} // namespace

Vtl15CwwInterharmonics::Vtl15CwwInterharmonics(QWidget* parent)
    : Vtl15Iww(parent)
{
}

// The order matters: setupUi creates the widgets used by all later steps, and the selector and
// combos are connected before the model's state is put into them.
void Vtl15CwwInterharmonics::setupControls()
{
    m_ui.setupUi(this);
    // Each choice whole in the language shown: the plot beside them gives way.
    for (QComboBox* combo : {m_ui.comboBoxCalculations, m_ui.comboBoxUnit})
        fitToWidestChoice(combo);

    m_ui.phase->setExclusive(true);
    connectWireSelector(m_ui.phase, this);
    connect(m_ui.comboBoxCalculations, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwInterharmonics::slotTIDChanged);
    connect(m_ui.comboBoxUnit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Vtl15CwwInterharmonics::slotUnitChanged);
    Vtl15CplInterharmonics& interharmonics = model();
    // The slot is named in a string and looked up at run time, so it has to stay declared as a
    // slot under this name.
    connect(&liveCurrentPointGeneral(), SIGNAL(signalDataChanged()), this,
            SLOT(slotUpdateWireVisibility()));
    connect(&interharmonics, &Vtl15Ipl::signalUpdateWireVisibility, this,
            &Vtl15CwwInterharmonics::slotUpdateWireVisibility);
    connect(&interharmonics, &Vtl15Ipl::signalUpdatePointChanged, this,
            &Vtl15CwwInterharmonics::slotUpdateWireVisibility);
    // Both slots answer the same signal in the order of these connections, the graphs before the
    // general update.
    connect(&interharmonics, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdateWireColors()));
    connect(&interharmonics, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));

    // A wire for which the selector has no check box is passed over here, but the loop below still
    // handles it.
    for (const Wire wire : liveTabWires()) {
        if (QCheckBox* box = m_ui.phase->checkBox(wire))
            box->setChecked(interharmonics.user(wire).activity());
    }
    // Needed besides setChecked, which emits nothing when a box already has the requested state.
    for (const Wire wire : liveTabWires())
        selectWire(wire, interharmonics.user(wire).activity());
}

// The setup runs only while the tab has no child widgets; a second setupUi would create the
// controls again. The wires are offered right after it, without waiting for a signal, and the
// final updateView shows what changed while the tab was hidden.
void Vtl15CwwInterharmonics::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    if (!hasChildObjects()) {
        setupControls();
        slotUpdateWireVisibility();
    }
    setFocus(Qt::OtherFocusReason);
    updateView();
}

// Goes through selectWire, so that the view follows the model; with Wire_None nothing is changed.
void Vtl15CwwInterharmonics::activateFirstOffered(Wires offered)
{
    const Wire wire = wireToActivate(model(), offered);
    if (wire != Wire_None)
        selectWire(wire, true);
}

// A hidden tab still passes the selection to the model, and the next show draws it.
void Vtl15CwwInterharmonics::selectWire(Wire wire, bool selected)
{
    if (!isBuilt())
        return;
    selectLiveWire(model(), wire, selected);
    updateView();
}

void Vtl15CwwInterharmonics::slotButton1clicked(bool bChecked)
{
    selectWire(Wire_L1, bChecked);
}

void Vtl15CwwInterharmonics::slotButton2clicked(bool bChecked)
{
    selectWire(Wire_L2, bChecked);
}

void Vtl15CwwInterharmonics::slotButton3clicked(bool bChecked)
{
    selectWire(Wire_L3, bChecked);
}

void Vtl15CwwInterharmonics::slotButtonNclicked(bool bChecked)
{
    selectWire(Wire_N, bChecked);
}

// Does nothing while the tab is hidden, which is why showEvent ends with a call to it.
void Vtl15CwwInterharmonics::updateView()
{
    if (!isVisible() || !isBuilt())
        return;
    m_ui.view->updateAll();
    Vtl15CplInterharmonics& interharmonics = model();
    showWireActivity(interharmonics, m_ui.phase);
    const Vtl15CplInterharmonicsUser& user = interharmonics.user(interharmonics.currentWire());
    // The mutes last until the end of the method. Without them, setting an index would call
    // slotTIDChanged or slotUnitChanged, which write to the model and come back here.
    const Vtl15CegSignalBlocker mutedCalculations(m_ui.comboBoxCalculations);
    const Vtl15CegSignalBlocker mutedUnit(m_ui.comboBoxUnit);
    // indexOf turns the stored value into its position in the list; a value missing from the list
    // gives -1 and an empty selection.
    m_ui.comboBoxCalculations->setCurrentIndex(liveReferenceValues().indexOf(user.tidReference()));
    m_ui.comboBoxUnit->setCurrentIndex(liveUnitValues().indexOf(user.unit()));
}

// Returns a new object that the tab does not keep; the caller has to delete it to end the
// blocking.
Vtl15CegSignalBlocker* Vtl15CwwInterharmonics::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(&model());
}

void Vtl15CwwInterharmonics::slotUpdateWireVisibility()
{
    if (!isBuilt())
        return;
    // The way through the channels leaves only wires that have a channel to be drawn on.
    const Wires offered = wiresOfChannels(channelsForWires(model().wires()));
    // The offer is set before a wire is activated, so the selector already knows the wires when
    // the selection changes.
    m_ui.phase->setWiresAvailable(offered);
    activateFirstOffered(offered);
    updateView();
}

void Vtl15CwwInterharmonics::slotTIDChanged(int iIndex)
{
    // An index of -1, sent when a combo loses its selection, and one past the end of the list are
    // ignored, so at() stays in range.
    if (!isBuilt() || iIndex < 0 || iIndex >= liveReferenceValues().size())
        return;
    const int reference = liveReferenceValues().at(iIndex);
    changeEveryWire(model(), [reference](Vtl15CplInterharmonicsUser& user) {
        user.setTidReference(reference);
    });
    updateView();
}

void Vtl15CwwInterharmonics::slotUnitChanged(int iIndex)
{
    if (!isBuilt() || iIndex < 0 || iIndex >= liveUnitValues().size())
        return;
    // The unit is stored as the list's value, not as the combo's index; updateView translates it
    // back through the same list.
    const int unit = liveUnitValues().at(iIndex);
    changeEveryWire(model(), [unit](Vtl15CplInterharmonicsUser& user) { user.setUnit(unit); });
    updateView();
}

// Written to all wires, so that selecting another wire does not switch the display mode.
void Vtl15CwwInterharmonics::slotButton3d(bool bChecked)
{
    if (!isBuilt())
        return;
    changeEveryWire(model(),
                    [bChecked](Vtl15CplInterharmonicsUser& user) { user.setMode3d(bChecked); });
    updateView();
}

void Vtl15CwwInterharmonics::slotFreeView(bool bChecked)
{
    if (!isBuilt())
        return;
    changeEveryWire(model(),
                    [bChecked](Vtl15CplInterharmonicsUser& user) { user.setFreeView(bChecked); });
    updateView();
}

// Updates the graphs alone and leaves the selector and the combos as they are; it also works while
// the tab is hidden.
void Vtl15CwwInterharmonics::slotUpdateWireColors()
{
    if (isBuilt())
        m_ui.view->updateGraphs();
}

void Vtl15CwwInterharmonics::retranslate()
{
    if (!isBuilt())
        return;
    // Muted so that new entry texts cannot start a slot that writes to the model.
    const Vtl15CegSignalBlocker mutedCalculations(m_ui.comboBoxCalculations);
    const Vtl15CegSignalBlocker mutedUnit(m_ui.comboBoxUnit);
    m_ui.retranslateUi(this);
}

} // namespace Vtl15
