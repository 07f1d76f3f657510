#include "Vtl15CmsXr9DeviceList.h"

#include <QtCore/QDebug>

namespace Vtl15 {

void Vtl15CmsXr9DeviceList::setDevices(const QList<Vtl15CmsXr9SerialNumber>& devices)
{
    if (devices.size() > kMaximumDevices) {
        qWarning() << "invalid size:" << devices.size();
        return;
    }
    m_devices = devices;
}

} // namespace Vtl15
