#include "Vtl15CmsR35DiskQuotaSpecs.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35DiskQuotaSpecs::~Vtl15CmsR35DiskQuotaSpecs() = default;

QDebug operator<<(QDebug debug, const Vtl15CmsR35DiskQuotaSpecs& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35DiskQuotaSpecs]"
                              << "\nbytes per cluster:" << record.bytesPerCluster()
                              << "\ncluster count:    " << record.clusterCount()
                              << "\ndisk size:        " << record.diskSize() << "\n"
                              << record.diskQuota();
    return debug;
}

} // namespace Vtl15
