#include "Vtl15CmsR26MemoryAllocation.h"

#include <QtCore/QDebug>

#include <cmath>

namespace Vtl15 {

namespace {

// The card holds the shares in tenths of a percent, which a float cannot hold exactly: a split
// of 1000 tenths such as 0.1 + 84.2 + 15.7 makes 99.9999924 in single precision. A split that
// misses by a whole tenth is far outside this tolerance.
constexpr double kSumTolerancePercent = 0.001;

} // namespace

Vtl15CmsR26MemoryAllocation::Vtl15CmsR26MemoryAllocation()
    : m_shares(kShareCount, kDefaultSharePercent)
{
    isValid();
}

Vtl15CmsR26MemoryAllocation::~Vtl15CmsR26MemoryAllocation() = default;

bool Vtl15CmsR26MemoryAllocation::isValid() const
{
    // In double precision, so that the floats' own rounding does not add up; a NaN share fails.
    double sum = 0.0;
    for (float share : m_shares)
        sum += double(share);
    if (!(std::fabs(sum - double(kWholeCardPercent)) <= kSumTolerancePercent)) {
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
