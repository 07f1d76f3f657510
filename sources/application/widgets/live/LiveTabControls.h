#pragma once

#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CwgWireSelector.h"
#include "Vtl15Wire.h"
#include "Vtl15WireIndex.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtWidgets/QCheckBox>

namespace Vtl15 {

// What the side panels of the live harmonics and interharmonics tabs share. The templates take
// the tab's presentation model (Vtl15CplHarmonics or Vtl15CplInterharmonics: each wire's user
// settings and the shown wire) and the tab widget. GUI thread.

// The wires the tabs walk, in their order.
const QList<Wire>& liveTabWires();
// The values behind the reference combo's items (0 the fundamental, 1 the RMS value) and the
// unit combo's items (index 0 "[%]" is 1, index 1 "[V], [A]" is 0).
const QList<int>& liveReferenceValues();
const QList<int>& liveUnitValues();

// The wire selector's four check boxes to the tab's slots of the wires.
template <class Tab>
void connectWireSelector(Vtl15CwgWireSelector* selector, Tab* tab)
{
    QObject::connect(selector, &Vtl15CwgWireSelector::signalWireL1Changed, tab,
                     &Tab::slotButton1clicked);
    QObject::connect(selector, &Vtl15CwgWireSelector::signalWireL2Changed, tab,
                     &Tab::slotButton2clicked);
    QObject::connect(selector, &Vtl15CwgWireSelector::signalWireL3Changed, tab,
                     &Tab::slotButton3clicked);
    QObject::connect(selector, &Vtl15CwgWireSelector::signalWireNChanged, tab,
                     &Tab::slotButtonNclicked);
}

// Each wire's check box shows whether the wire is active, without a signal.
template <class Model>
void showWireActivity(const Model& model, Vtl15CwgWireSelector* selector)
{
    for (const Wire wire : liveTabWires()) {
        if (QCheckBox* box = selector->checkBox(wire)) {
            const Vtl15CegSignalBlocker muted(box);
            box->setChecked(model.user(wire).activity());
        }
    }
}

// Marks the wire active or not; a wire made active becomes the shown one.
template <class Model>
void selectLiveWire(Model& model, Wire wire, bool selected)
{
    if (selected)
        model.setCurrentWire(wire);
    model.user(wire).setActivity(selected);
}

// The view shows the current wire and the poll asks for the active one: without an active wire
// among those offered, the first of them is to become both, so that the tab shows what it asks
// for. That wire, or Wire_None when one is active or none is offered.
template <class Model>
Wire wireToActivate(const Model& model, Wires offered)
{
    const QList<Wire> wires = wiresInMask(offered);
    for (const Wire wire : wires) {
        if (model.user(wire).activity())
            return Wire_None;
    }
    return wires.isEmpty() ? Wire_None : wires.first();
}

// The change applied to the user settings of every wire the tabs walk.
template <class Model, class Change>
void changeEveryWire(Model& model, Change change)
{
    for (const Wire wire : liveTabWires())
        change(model.user(wire));
}

} // namespace Vtl15
