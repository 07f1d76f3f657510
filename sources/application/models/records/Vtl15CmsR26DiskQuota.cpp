/*
 * Keeps the per-point quotas in a map that starts as a copy of one shared default table and
 * returns to it in clear().
 */
#include "Vtl15CmsR26DiskQuota.h"

namespace Vtl15 {

Vtl15CmsR26DiskQuota::Vtl15CmsR26DiskQuota()
    : m_quotas(defaultQuotas())
{
}

Vtl15CmsR26DiskQuota::~Vtl15CmsR26DiskQuota() = default;

const Vtl15CmsR26DiskQuota::Quotas& Vtl15CmsR26DiskQuota::defaultQuotas()
{
    // The lambda runs once, on first use; later calls return the same table.
    static const Quotas table = [] {
        Quotas quotas;
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            quotas << qMakePair(number, 0.0f);
        return quotas;
    }();
    return table;
}

void Vtl15CmsR26DiskQuota::clear()
{
    m_blockSize = 0;
    m_blockCount = 0;
    m_quotas = defaultQuotas();
}

float Vtl15CmsR26DiskQuota::quota(const Vtl15CmgMeasurementPointNumber& pointNumber) const
{
    return m_quotas.value(pointNumber, 0.0f);
}

void Vtl15CmsR26DiskQuota::setQuota(const Vtl15CmgMeasurementPointNumber& pointNumber,
                                    float percent)
{
    m_quotas.insert(pointNumber, percent);
}

bool operator==(const Vtl15CmsR26DiskQuota& a, const Vtl15CmsR26DiskQuota& b)
{
    // The sizes must be compared before the loop, which tests only a's end: with fewer entries in
    // b, ib would run past its last one.
    if (a.m_blockSize != b.m_blockSize || a.m_blockCount != b.m_blockCount
        || a.m_quotas.size() != b.m_quotas.size())
        return false;
    for (auto ia = a.m_quotas.constBegin(), ib = b.m_quotas.constBegin();
         ia != a.m_quotas.constEnd(); ++ia, ++ib) {
        // Comparing a NaN with == gives false, so the negation reports a difference even when a
        // record is compared with itself.
        if (ia.key().index() != ib.key().index() || !(ia.value() == ib.value()))
            return false;
    }
    return true;
}

} // namespace Vtl15
