/*
 * Binds the generic record container to screenshot records. Storing, copying and clearing stay in
 * the base; the two progress hooks overridden here pass its progress on as this class's own
 * signals, because Qt's Q_OBJECT does not work in a class template.
 */
#include "Vtl15CpiScreanInfoContainer.h"

namespace Vtl15 {

Vtl15CpiScreanInfoContainer::Vtl15CpiScreanInfoContainer(QObject* parent)
    : Vtl15CpiRecordContainer(parent)
{
}

Vtl15CpiScreanInfoContainer::Vtl15CpiScreanInfoContainer(const Vtl15CpiScreanInfoContainer& other)
    : Vtl15CpiRecordContainer(other)
{
}

Vtl15CpiScreanInfoContainer&
Vtl15CpiScreanInfoContainer::operator=(const Vtl15CpiScreanInfoContainer& other)
{
    assignRecordsFrom(other);
    return *this;
}

void Vtl15CpiScreanInfoContainer::slotClearScreans()
{
    clearRecords();
}

void Vtl15CpiScreanInfoContainer::progressStarted()
{
    emit signalScreansProgressStart();
}

void Vtl15CpiScreanInfoContainer::progressStopped()
{
    emit signalScreansProgressStop();
}

} // namespace Vtl15
