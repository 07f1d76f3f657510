/*
 * Puts off building the form and connecting to the phasor model until the tab is first shown, then
 * redraws on each show and on each changed configuration.
 */
#include "Vtl15CwwPhasor.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CwvPhasor.h"

namespace Vtl15 {

Vtl15CwwPhasor::Vtl15CwwPhasor(QWidget* parent)
    : Vtl15Iww(parent)
{
}

void Vtl15CwwPhasor::setupControls()
{
    m_ui.setupUi(this);
    connect(&Vtl15CagPresenterLiveMode::instance()->liveMode()->phasor(),
            SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));
}

void Vtl15CwwPhasor::updateView()
{
    // m_ui is value-initialized, so view is null until setupControls has run.
    if (m_ui.view && isVisible())
        m_ui.view->updateAll();
}

Vtl15CegSignalBlocker* Vtl15CwwPhasor::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(&Vtl15CagPresenterLiveMode::instance()->liveMode()->phasor());
}

void Vtl15CwwPhasor::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    // Only the first show finds no children; a second setup would connect slotUpdate again and
    // redraw twice per signal.
    if (!hasChildObjects())
        setupControls();
    setFocus(Qt::OtherFocusReason);
    updateView();
}

} // namespace Vtl15
