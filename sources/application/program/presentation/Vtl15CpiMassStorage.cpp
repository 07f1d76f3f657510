#include "Vtl15CpiMassStorage.h"

namespace Vtl15 {

Vtl15CpiMassStorage::Vtl15CpiMassStorage(QObject* parent)
    : Vtl15Ipg(parent)
{
}

Vtl15CpiMassStorage::Vtl15CpiMassStorage(const Vtl15CpiMassStorage& other)
    : Vtl15Ipg(other)
    , m_active(other.m_active)
{
}

Vtl15CpiMassStorage& Vtl15CpiMassStorage::operator=(const Vtl15CpiMassStorage& other)
{
    m_active = other.m_active;
    return *this;
}

void Vtl15CpiMassStorage::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit signalDataChanged();
}

} // namespace Vtl15
