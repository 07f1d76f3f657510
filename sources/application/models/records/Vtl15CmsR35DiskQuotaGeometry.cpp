#include "Vtl15CmsR35DiskQuotaGeometry.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35DiskQuotaGeometry::~Vtl15CmsR35DiskQuotaGeometry() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35DiskQuotaGeometry& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35DiskQuotaGeometry]"
                              << "\nbytes per cluster:" << record.bytesPerCluster()
                              << "\ncluster count:    " << record.clusterCount()
                              << "\ndisk size:        " << record.diskSize() << "\n"
                              << record.diskQuota();
    return debug;
}

} // namespace Vtl15
