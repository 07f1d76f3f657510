#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15ImlR26Entry.h"

namespace Vtl15 {

// The entry of an R26 analyzer's log that records the erasing of one measurement point's data.
class Vtl15CmlR26PointDataRemoved : public Vtl15ImlR26Entry
{
public:
    static constexpr int kKind = 0;

    // Point index 0, time stamp now.
    Vtl15CmlR26PointDataRemoved();
    Vtl15CmlR26PointDataRemoved(const Vtl15CmlR26PointDataRemoved&) = default;
    Vtl15CmlR26PointDataRemoved& operator=(const Vtl15CmlR26PointDataRemoved&) = default;
    ~Vtl15CmlR26PointDataRemoved() override;

    const Vtl15CmgMeasurementPointNumber& point() const { return m_point; }
    void setPoint(const Vtl15CmgMeasurementPointNumber& point) { m_point = point; }

    friend bool operator==(const Vtl15CmlR26PointDataRemoved& a,
                           const Vtl15CmlR26PointDataRemoved& b)
    {
        return static_cast<const Vtl15ImlR26Entry&>(a) == static_cast<const Vtl15ImlR26Entry&>(b)
            && a.m_point.index() == b.m_point.index();
    }

private:
    Vtl15CmgMeasurementPointNumber m_point{0};
};

} // namespace Vtl15
