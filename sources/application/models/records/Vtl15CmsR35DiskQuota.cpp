#include "Vtl15CmsR35DiskQuota.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CmsR35DiskQuota::Vtl15CmsR35DiskQuota()
    : m_quotas(defaultPointQuota())
{
}

Vtl15CmsR35DiskQuota::~Vtl15CmsR35DiskQuota() = default;

Vtl15CmsR35DiskQuota::QuotaMap Vtl15CmsR35DiskQuota::defaultPointQuota()
{
    QuotaMap quotas;
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
        quotas.insert(point, point.index() == 0 ? kFirstPointDefaultPercent : 0.0f);
    return quotas;
}

float Vtl15CmsR35DiskQuota::quota(const Vtl15CmgMeasurementPointNumber& point) const
{
    return m_quotas.value(point, 0.0f);
}

void Vtl15CmsR35DiskQuota::setQuota(const Vtl15CmgMeasurementPointNumber& point, float percent)
{
    m_quotas.insert(point, percent);
}

QDebug operator<<(QDebug debug, const Vtl15CmsR35DiskQuota& record)
{
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "[Vtl15::Vtl15CmsR35DiskQuota]";
    for (auto it = record.quotas().constBegin(); it != record.quotas().constEnd(); ++it)
        debug << "\npoint" << it.key().index() + 1 << ":" << it.value();
    return debug;
}

} // namespace Vtl15
