/*
 * Redraws the tab while a blocker lives, and unique_ptr deletes that blocker however slotUpdate is
 * left.
 */
#include "Vtl15Iww.h"

#include "Vtl15CegSignalBlocker.h"

#include <memory>

namespace Vtl15 {

Vtl15Iww::Vtl15Iww(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15Iww::slotUpdate()
{
    const std::unique_ptr<Vtl15CegSignalBlocker> blocker(createPresentationSignalBlocker());
    updateView();
}

} // namespace Vtl15
