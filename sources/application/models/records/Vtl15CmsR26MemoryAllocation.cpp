#include "Vtl15CmsR26MemoryAllocation.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR26MemoryAllocation::Vtl15CmsR26MemoryAllocation()
    : m_shares(kShareCount, kDefaultSharePercent)
{
    isValid();
}

Vtl15CmsR26MemoryAllocation::~Vtl15CmsR26MemoryAllocation() = default;

bool Vtl15CmsR26MemoryAllocation::isValid() const
{
    // Single precision in list order, as the analyzer adds them.
    float sum = 0.0f;
    for (float share : m_shares)
        sum += share;
    if (sum != kWholeCardPercent) {
        qWarning() << "Memory allocation of" << sum << "does not add up to 100%%";
        return false;
    }
    return true;
}

bool Vtl15CmsR26MemoryAllocation::setShares(const QVector<float>& shares)
{
    if (shares.size() != kShareCount) {
        qWarning() << "Invalid size";
        return false;
    }
    m_shares = shares;
    return true;
}

float Vtl15CmsR26MemoryAllocation::share(const Vtl15CmgMeasurementPointNumber& pointNumber) const
{
    const int index = pointNumber.index();
    if (index < 0 || index >= m_shares.size())
        return 0.0f;
    return m_shares.at(index);
}

void Vtl15CmsR26MemoryAllocation::resetShares()
{
    m_shares = QVector<float>(kShareCount, kDefaultSharePercent);
}

} // namespace Vtl15
