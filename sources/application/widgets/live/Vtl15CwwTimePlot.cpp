/*
 * Routes three model signals to two slots. Wire and point changes hand the wire mask to the view
 * and then redraw directly, while a changed configuration goes through slotUpdate, which redraws
 * with the model muted. A show of the tab redraws without fetching the mask again.
 */
#include "Vtl15CwwTimePlot.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwvTimePlot.h"

namespace Vtl15 {

Vtl15CwwTimePlot::Vtl15CwwTimePlot(QWidget* parent)
    : Vtl15Iww(parent)
{
    m_ui.setupUi(this);

    const Vtl15CplTimePlot* model = &Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot();
    connect(model, &Vtl15Ipl::signalUpdateWireVisibility, this,
            &Vtl15CwwTimePlot::slotUpdateWireVisibility);
    connect(model, &Vtl15Ipl::signalUpdatePointChanged, this,
            &Vtl15CwwTimePlot::slotUpdateWireVisibility);
    connect(model, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
    // Fetches the present mask once, since the connections above report only later changes.
    slotUpdateWireVisibility();
}

void Vtl15CwwTimePlot::updateView()
{
    m_ui.view->updateAll();
}

Vtl15CegSignalBlocker* Vtl15CwwTimePlot::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(
        &Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot());
}

void Vtl15CwwTimePlot::slotUpdateWireVisibility()
{
    // The mask is set before the redraw so that updateAll already works with the new wires.
    m_ui.view->setVisibleWires(
        Vtl15CagPresenterLiveMode::instance()->liveMode()->timePlot().wires());
    updateView();
}

void Vtl15CwwTimePlot::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    updateView();
}

} // namespace Vtl15
