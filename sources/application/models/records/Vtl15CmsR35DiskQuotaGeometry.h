#pragma once

#include "Vtl15CmsR35DiskQuota.h"
#include "Vtl15ImsR35.h"

class QDebug;

namespace Vtl15 {

// The card geometry and the per-point quota as an R35-family identification file carries them.
class Vtl15CmsR35DiskQuotaGeometry : public Vtl15ImsR35
{
public:
    Vtl15CmsR35DiskQuotaGeometry() = default;
    Vtl15CmsR35DiskQuotaGeometry(const Vtl15CmsR35DiskQuotaGeometry&) = default;
    Vtl15CmsR35DiskQuotaGeometry& operator=(const Vtl15CmsR35DiskQuotaGeometry&) = default;
    ~Vtl15CmsR35DiskQuotaGeometry() override;

    quint32 bytesPerCluster() const { return m_bytesPerCluster; }
    void setBytesPerCluster(quint32 bytes) { m_bytesPerCluster = bytes; }
    quint32 clusterCount() const { return m_clusterCount; }
    void setClusterCount(quint32 count) { m_clusterCount = count; }
    const Vtl15CmsR35DiskQuota& diskQuota() const { return m_diskQuota; }
    void setDiskQuota(const Vtl15CmsR35DiskQuota& quota) { m_diskQuota = quota; }
    // In bytes, as a 64-bit product.
    quint64 diskSize() const { return quint64(m_bytesPerCluster) * m_clusterCount; }

    friend bool operator==(const Vtl15CmsR35DiskQuotaGeometry& a,
                           const Vtl15CmsR35DiskQuotaGeometry& b)
    {
        return a.m_bytesPerCluster == b.m_bytesPerCluster && a.m_clusterCount == b.m_clusterCount
            && a.m_diskQuota == b.m_diskQuota;
    }
    friend bool operator!=(const Vtl15CmsR35DiskQuotaGeometry& a,
                           const Vtl15CmsR35DiskQuotaGeometry& b)
    {
        return !(a == b);
    }

private:
    quint32 m_bytesPerCluster = 0;
    quint32 m_clusterCount = 0;
    Vtl15CmsR35DiskQuota m_diskQuota;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35DiskQuotaGeometry& record);

} // namespace Vtl15
