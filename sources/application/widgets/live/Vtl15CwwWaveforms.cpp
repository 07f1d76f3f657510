/*
 * Keeps the wire mask of the view in step with the waveforms model and redraws the view. Wire and
 * point changes run slotUpdateWireVisibility, while a changed configuration runs slotUpdate, which
 * redraws with the model muted and leaves the mask alone. Both end in updateView.
 */
#include "Vtl15CwwWaveforms.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwvWaveforms.h"

namespace Vtl15 {

Vtl15CwwWaveforms::Vtl15CwwWaveforms(QWidget* parent)
    : Vtl15Iww(parent)
{
    m_ui.setupUi(this);

    const Vtl15CplWaveforms* model =
        &Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms();
    connect(model, &Vtl15Ipl::signalUpdateWireVisibility, this,
            &Vtl15CwwWaveforms::slotUpdateWireVisibility);
    connect(model, &Vtl15Ipl::signalUpdatePointChanged, this,
            &Vtl15CwwWaveforms::slotUpdateWireVisibility);
    connect(model, SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->markChangedForPrint(this);
    slotUpdateWireVisibility();
}

void Vtl15CwwWaveforms::updateView()
{
    if (isVisible())
        m_ui.view->updateAll();
}

Vtl15CegSignalBlocker* Vtl15CwwWaveforms::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(
        &Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms());
}

void Vtl15CwwWaveforms::slotUpdateWireVisibility()
{
    // The mask reaches the view even while the tab is hidden; only the redraw below is then
    // skipped, and showEvent makes it later with this mask.
    m_ui.view->setVisibleWires(
        Vtl15CagPresenterLiveMode::instance()->liveMode()->waveforms().wires());
    updateView();
}

void Vtl15CwwWaveforms::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    updateView();
}

} // namespace Vtl15
