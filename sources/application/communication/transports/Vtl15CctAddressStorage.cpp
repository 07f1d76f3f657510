#include "Vtl15CctAddressStorage.h"

#include <QtCore/QMutexLocker>

namespace Vtl15 {

Vtl15CctAddressStorage::~Vtl15CctAddressStorage() = default;

bool Vtl15CctAddressStorage::contains(const Vtl15CmsSocketAddress& address) const
{
    QMutexLocker locker(&m_mutex);
    return m_telegrams.count(address) > 0;
}

std::unique_ptr<Vtl15ItgR35>
Vtl15CctAddressStorage::find(const Vtl15CmsSocketAddress& address) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_telegrams.find(address);
    if (it == m_telegrams.end() || !it->second)
        return nullptr;
    return std::unique_ptr<Vtl15ItgR35>(it->second->clone());
}

void Vtl15CctAddressStorage::insert(const Vtl15CmsSocketAddress& address,
                                    std::unique_ptr<Vtl15ItgR35> telegram)
{
    if (!telegram)
        return;
    QMutexLocker locker(&m_mutex);
    m_telegrams.emplace(address, std::move(telegram));
}

void Vtl15CctAddressStorage::clear()
{
    std::map<Vtl15CmsSocketAddress, std::unique_ptr<Vtl15ItgR35>> dropped;
    QMutexLocker locker(&m_mutex);
    dropped.swap(m_telegrams);
}

int Vtl15CctAddressStorage::count() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_telegrams.size());
}

} // namespace Vtl15
