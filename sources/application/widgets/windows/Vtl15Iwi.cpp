/*
 * Connects each widget to the configuration tracker's change signal and passes that signal on to
 * the derived class's onConfigChanged().
 */
#include "Vtl15Iwi.h"

#include "Vtl15CagConfigurationTracker.h"

namespace Vtl15 {

Vtl15Iwi::Vtl15Iwi(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    connect(Vtl15CagConfigurationTracker::instance(), SIGNAL(signalConfigChanged()), this,
            SLOT(slotConfigChanged()));
}

void Vtl15Iwi::slotConfigChanged()
{
    onConfigChanged();
}

} // namespace Vtl15
