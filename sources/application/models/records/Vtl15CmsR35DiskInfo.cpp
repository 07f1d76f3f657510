#include "Vtl15CmsR35DiskInfo.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35DiskInfo::Vtl15CmsR35DiskInfo()
    : m_allocated(defaultPointClusters())
    , m_used(defaultPointClusters())
{
}

Vtl15CmsR35DiskInfo::~Vtl15CmsR35DiskInfo() = default;

Vtl15CmsR35DiskInfo::ClusterMap Vtl15CmsR35DiskInfo::defaultPointClusters()
{
    ClusterMap clusters;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        clusters.insert(point, 0);
    return clusters;
}

quint32 Vtl15CmsR35DiskInfo::allocatedClusters(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_allocated.value(point, 0);
}

void Vtl15CmsR35DiskInfo::setAllocatedClusters(const Vtl15CmgMeasurementPointNumber& point,
                                               quint32 clusters)
{
    m_allocated.insert(point, clusters);
}

quint32 Vtl15CmsR35DiskInfo::usedClusters(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_used.value(point, 0);
}

void Vtl15CmsR35DiskInfo::setUsedClusters(const Vtl15CmgMeasurementPointNumber& point,
                                          quint32 clusters)
{
    m_used.insert(point, clusters);
}

quint64 Vtl15CmsR35DiskInfo::allocatedSize(const Vtl15CmgMeasurementPointNumber& point) const
{
    return quint64(allocatedClusters(point)) * m_bytesPerCluster;
}

quint64 Vtl15CmsR35DiskInfo::usedSize(const Vtl15CmgMeasurementPointNumber& point) const
{
    return quint64(usedClusters(point)) * m_bytesPerCluster;
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35DiskInfo& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35DiskInfo]"
                              << "\nbytes per cluster:" << record.bytesPerCluster()
                              << "\ndisk size:        " << record.clusterCount();
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        debug << "\npoint" << point.number() << ":         " << record.allocatedClusters(point)
              << "/" << record.usedClusters(point);
    }
    return debug;
}

} // namespace Vtl15
