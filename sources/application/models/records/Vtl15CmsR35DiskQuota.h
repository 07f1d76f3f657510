#pragma once

#include "Vtl15ImsR35.h"

#include "Vtl15CmgMeasurementPointNumber.h"

#include <QtCore/QMap>
#include <QtCore/QMetaType>

class QDebug;

namespace Vtl15 {

// The share of an R35-family analyzer's memory card given to each measurement point, in percent.
class Vtl15CmsR35DiskQuota : public Vtl15ImsR35
{
public:
    using QuotaMap = QMap<Vtl15CmgMeasurementPointNumber, float>;

    static constexpr float kFirstPointDefaultPercent = 100.0f;

    // Point 1 holds the whole card, points 2 to 4 nothing.
    Vtl15CmsR35DiskQuota();
    Vtl15CmsR35DiskQuota(const Vtl15CmsR35DiskQuota&) = default;
    Vtl15CmsR35DiskQuota& operator=(const Vtl15CmsR35DiskQuota&) = default;
    ~Vtl15CmsR35DiskQuota() override;

    // 0 for a point without an entry.
    float quota(const Vtl15CmgMeasurementPointNumber& point) const;
    // Inserts or replaces the point's share.
    void setQuota(const Vtl15CmgMeasurementPointNumber& point, float percent);
    const QuotaMap& quotas() const { return m_quotas; }

    // Same points with exactly equal shares.
    friend bool operator==(const Vtl15CmsR35DiskQuota& a, const Vtl15CmsR35DiskQuota& b)
    {
        return a.m_quotas == b.m_quotas;
    }
    friend bool operator!=(const Vtl15CmsR35DiskQuota& a, const Vtl15CmsR35DiskQuota& b)
    {
        return !(a == b);
    }

private:
    static QuotaMap defaultPointQuota();

    QuotaMap m_quotas;
};

QDebug operator<<(QDebug debug, const Vtl15CmsR35DiskQuota& record);

} // namespace Vtl15

Q_DECLARE_METATYPE(Vtl15::Vtl15CmsR35DiskQuota)
