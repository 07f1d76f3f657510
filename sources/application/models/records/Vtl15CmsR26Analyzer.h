#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR26DiskGeometry.h"
#include "Vtl15CmsR26MeasurementPoint.h"
#include "Vtl15CmsR26MemoryAllocation.h"
#include "Vtl15CmsR26RegistrationEnable.h"
#include "Vtl15CmsR26RegistrationProtection.h"
#include "Vtl15Ims.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>

namespace Vtl15 {

// All settings of one R26 analyzer: its four measurement points, the split of the card among them,
// the protection while recording, the requested recording action and the card geometry.
class Vtl15CmsR26Analyzer : public Vtl15Ims
{
public:
    static constexpr int kPointCount = 4;

    // Four points with the defaults of their numbers, shares of 25 % each.
    Vtl15CmsR26Analyzer();
    Vtl15CmsR26Analyzer(const Vtl15CmsR26Analyzer&) = default;
    Vtl15CmsR26Analyzer& operator=(const Vtl15CmsR26Analyzer&) = default;
    ~Vtl15CmsR26Analyzer() override;

    // The point of the number's index. A number that addresses no point logs
    // "bad argument, point:" and gives the first point (getter) or changes nothing (setter).
    const Vtl15CmsR26MeasurementPoint&
    point(const Vtl15CmgMeasurementPointNumber& pointNumber) const;
    void setPoint(const Vtl15CmgMeasurementPointNumber& pointNumber,
                  const Vtl15CmsR26MeasurementPoint& point);

    Vtl15CmsR26MemoryAllocation memoryAllocation() const { return m_memoryAllocation; }
    void setMemoryAllocation(const Vtl15CmsR26MemoryAllocation& allocation)
    {
        m_memoryAllocation = allocation;
    }
    Vtl15CmsR26RegistrationProtection registrationProtection() const
    {
        return m_registrationProtection;
    }
    void setRegistrationProtection(const Vtl15CmsR26RegistrationProtection& protection)
    {
        m_registrationProtection = protection;
    }
    Vtl15CmsR26RegistrationEnable registrationEnable() const { return m_registrationEnable; }
    void setRegistrationEnable(const Vtl15CmsR26RegistrationEnable& enable)
    {
        m_registrationEnable = enable;
    }
    Vtl15CmsR26DiskGeometry diskGeometry() const { return m_diskGeometry; }
    void setDiskGeometry(const Vtl15CmsR26DiskGeometry& geometry) { m_diskGeometry = geometry; }

private:
    QVector<Vtl15CmsR26MeasurementPoint> m_points;
    Vtl15CmsR26MemoryAllocation m_memoryAllocation;
    Vtl15CmsR26RegistrationProtection m_registrationProtection;
    Vtl15CmsR26RegistrationEnable m_registrationEnable;
    Vtl15CmsR26DiskGeometry m_diskGeometry;
};

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR26Analyzer)
