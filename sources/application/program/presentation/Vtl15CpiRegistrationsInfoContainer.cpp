#include "Vtl15CpiRegistrationsInfoContainer.h"

namespace Vtl15 {

Vtl15CpiRegistrationsInfoContainer::Vtl15CpiRegistrationsInfoContainer(QObject* parent)
    : Vtl15CpiRecordContainer(parent)
{
}

Vtl15CpiRegistrationsInfoContainer::Vtl15CpiRegistrationsInfoContainer(
    const Vtl15CpiRegistrationsInfoContainer& other)
    : Vtl15CpiRecordContainer(other)
{
}

Vtl15CpiRegistrationsInfoContainer&
Vtl15CpiRegistrationsInfoContainer::operator=(const Vtl15CpiRegistrationsInfoContainer& other)
{
    assignRecordsFrom(other);
    return *this;
}

void Vtl15CpiRegistrationsInfoContainer::slotClearRegistrations()
{
    clearRecords();
}

void Vtl15CpiRegistrationsInfoContainer::progressStarted()
{
    emit signalRegistrationsProgressStart();
}

void Vtl15CpiRegistrationsInfoContainer::progressStopped()
{
    emit signalRegistrationsProgressStop();
}

} // namespace Vtl15
