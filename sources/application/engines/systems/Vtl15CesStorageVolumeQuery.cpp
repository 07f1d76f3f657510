#include "Vtl15CesStorageVolumeQuery.h"

#include <QtCore/QStorageInfo>

namespace Vtl15 {

bool Vtl15CesStorageVolumeQuery::availableBytes(const QString& path, quint64& available) const
{
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady() || volume.bytesAvailable() < 0)
        return false;
    available = quint64(volume.bytesAvailable());
    return true;
}

} // namespace Vtl15
