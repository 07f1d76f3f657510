#pragma once

#include "Vtl15CmsXr9SerialNumber.h"

#include <QtCore/QList>

namespace Vtl15 {

// The analyzers the XR-9 radio receiver reports in range: at most 8 serial numbers, in the order
// received.
class Vtl15CmsXr9DeviceList : public Vtl15Ims
{
public:
    static constexpr int kMaximumDevices = 8;

    const QList<Vtl15CmsXr9SerialNumber>& devices() const { return m_devices; }
    // Stores up to 8 entries; a longer list warns "invalid size:" and keeps the old one.
    void setDevices(const QList<Vtl15CmsXr9SerialNumber>& devices);

private:
    QList<Vtl15CmsXr9SerialNumber> m_devices;
};

} // namespace Vtl15
