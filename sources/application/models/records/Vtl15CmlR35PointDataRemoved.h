#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15ImlR35Entry.h"

namespace Vtl15 {

// The log entry that records the erasure of one measurement point's data on a card opened as a
// drive.
class Vtl15CmlR35PointDataRemoved : public Vtl15ImlR35Entry
{
public:
    Vtl15CmlR35PointDataRemoved();
    Vtl15CmlR35PointDataRemoved(const Vtl15CmlR35PointDataRemoved&) = default;
    Vtl15CmlR35PointDataRemoved& operator=(const Vtl15CmlR35PointDataRemoved&) = default;
    ~Vtl15CmlR35PointDataRemoved() override;

    const Vtl15CmgMeasurementPointNumber& point() const { return m_point; }
    void setPoint(const Vtl15CmgMeasurementPointNumber& point) { m_point = point; }

    friend bool operator==(const Vtl15CmlR35PointDataRemoved& a,
                           const Vtl15CmlR35PointDataRemoved& b)
    {
        return static_cast<const Vtl15ImlR35Entry&>(a) == static_cast<const Vtl15ImlR35Entry&>(b)
            && a.m_point.index() == b.m_point.index();
    }

private:
    Vtl15CmgMeasurementPointNumber m_point;
};

} // namespace Vtl15
