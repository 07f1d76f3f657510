/*
 * A changed configuration of the measurements model and a show of the tab both end in updateView,
 * which skips the redraw while the tab is hidden; the redraw on the next show makes up for it.
 */
#include "Vtl15CwwMeasurements.h"

#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CegSignalBlocker.h"
#include "Vtl15CwvMeasurements.h"

namespace Vtl15 {

Vtl15CwwMeasurements::Vtl15CwwMeasurements(QWidget* parent)
    : Vtl15Iww(parent)
{
    m_ui.setupUi(this);
    connect(&Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements(),
            SIGNAL(signalConfigChanged()), this, SLOT(slotUpdate()));
}

void Vtl15CwwMeasurements::updateView()
{
    if (isVisible())
        m_ui.view->updateAll();
}

Vtl15CegSignalBlocker* Vtl15CwwMeasurements::createPresentationSignalBlocker()
{
    return new Vtl15CegSignalBlocker(
        &Vtl15CagPresenterLiveMode::instance()->liveMode()->measurements());
}

void Vtl15CwwMeasurements::showEvent(QShowEvent* event)
{
    Vtl15Iww::showEvent(event);
    setFocus(Qt::OtherFocusReason);
    // Qt already reports the widget as visible inside its show event, so the isVisible test passes
    // here.
    updateView();
}

} // namespace Vtl15
