#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The card of an R26 analyzer as its identification file describes it: block size, block count
// and the percentage of the card given to each measurement point.
class Vtl15CmsR26DiskQuota : public Vtl15Ims
{
public:
    using Quotas = Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, float>;

    // Both sizes 0, the four points at 0 %.
    Vtl15CmsR26DiskQuota();
    Vtl15CmsR26DiskQuota(const Vtl15CmsR26DiskQuota&) = default;
    Vtl15CmsR26DiskQuota& operator=(const Vtl15CmsR26DiskQuota&) = default;
    ~Vtl15CmsR26DiskQuota() override;

    // Points 1 to 4, each 0.0.
    static const Quotas& defaultQuotas();

    void clear();

    quint32 blockSize() const { return m_blockSize; }
    void setBlockSize(quint32 bytes) { m_blockSize = bytes; }
    quint32 blockCount() const { return m_blockCount; }
    void setBlockCount(quint32 count) { m_blockCount = count; }
    // blockSize x blockCount in 64 bits.
    quint64 diskSize() const { return quint64(m_blockSize) * quint64(m_blockCount); }

    // 0.0 for a point without entry.
    float quota(const Vtl15CmgMeasurementPointNumber& pointNumber) const;
    void setQuota(const Vtl15CmgMeasurementPointNumber& pointNumber, float percent);
    const Quotas& quotas() const { return m_quotas; }

    // A NaN quota is never equal.
    friend bool operator==(const Vtl15CmsR26DiskQuota& a, const Vtl15CmsR26DiskQuota& b);
    friend bool operator!=(const Vtl15CmsR26DiskQuota& a, const Vtl15CmsR26DiskQuota& b)
    {
        return !(a == b);
    }

private:
    quint32 m_blockSize = 0;
    quint32 m_blockCount = 0;
    Quotas m_quotas;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26DiskQuota)
