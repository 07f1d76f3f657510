#pragma once

#include "Vtl15ImsR35.h"

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QtGlobal>

class QDebug;

namespace Vtl15 {

// The geometry of an R35-family analyzer's memory card as the analyzer reports it: cluster size,
// cluster count and per measurement point the clusters allocated to it and the clusters it has
// filled. Byte sizes are 64-bit products, so no card size overflows.
class Vtl15CmsR35DiskInfo : public Vtl15ImsR35
{
public:
    using ClusterMap = QMap<Vtl15CmgMeasurementPointNumber, quint32>;

    Vtl15CmsR35DiskInfo();
    Vtl15CmsR35DiskInfo(const Vtl15CmsR35DiskInfo&) = default;
    Vtl15CmsR35DiskInfo& operator=(const Vtl15CmsR35DiskInfo&) = default;
    ~Vtl15CmsR35DiskInfo() override;

    quint32 bytesPerCluster() const { return m_bytesPerCluster; }
    void setBytesPerCluster(quint32 bytes) { m_bytesPerCluster = bytes; }
    quint32 clusterCount() const { return m_clusterCount; }
    void setClusterCount(quint32 count) { m_clusterCount = count; }

    // Cluster counts of a point; 0 for a point without an entry.
    quint32 allocatedClusters(const Vtl15CmgMeasurementPointNumber& point) const;
    void setAllocatedClusters(const Vtl15CmgMeasurementPointNumber& point, quint32 clusters);
    quint32 usedClusters(const Vtl15CmgMeasurementPointNumber& point) const;
    void setUsedClusters(const Vtl15CmgMeasurementPointNumber& point, quint32 clusters);

    // Sizes in bytes.
    quint64 diskSize() const { return quint64(m_bytesPerCluster) * m_clusterCount; }
    quint64 allocatedSize(const Vtl15CmgMeasurementPointNumber& point) const;
    quint64 usedSize(const Vtl15CmgMeasurementPointNumber& point) const;

    friend bool operator==(const Vtl15CmsR35DiskInfo& a, const Vtl15CmsR35DiskInfo& b)
    {
        return a.m_bytesPerCluster == b.m_bytesPerCluster && a.m_clusterCount == b.m_clusterCount
            && a.m_allocated == b.m_allocated && a.m_used == b.m_used;
    }
    friend bool operator!=(const Vtl15CmsR35DiskInfo& a, const Vtl15CmsR35DiskInfo& b)
    {
        return !(a == b);
    }

private:
    // 0 clusters for each of the four points.
    static ClusterMap defaultPointClusters();

    quint32 m_bytesPerCluster = 0;
    quint32 m_clusterCount = 0;
    ClusterMap m_allocated;
    ClusterMap m_used;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35DiskInfo& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35DiskInfo)
