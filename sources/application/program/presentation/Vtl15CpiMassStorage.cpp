#include "Vtl15CpiMassStorage.h"

namespace Vtl15 {

Vtl15CpiMassStorage::Vtl15CpiMassStorage(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpiMassStorage::Vtl15CpiMassStorage(const Vtl15CpiMassStorage& other)
    : Vtl15Ipg(other)
    , m_active(other.m_active.load())
{
}

Vtl15CpiMassStorage& Vtl15CpiMassStorage::operator=(const Vtl15CpiMassStorage& other)
{
    m_active.store(other.m_active.load());
    return *this;
}

void Vtl15CpiMassStorage::setActive(bool active)
{
    if (m_active.exchange(active) == active)
        return;
    emit signalDataChanged();
}

} // namespace Vtl15
