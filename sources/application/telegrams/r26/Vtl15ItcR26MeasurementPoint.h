#pragma once

#include "Vtl15CmsR26MeasurementPointNumbered.h"
#include "Vtl15ItgR26.h"

namespace Vtl15 {

// Base of the two R26 point-configuration telegrams ("OK" reads, "ZK" writes): the numbered point
// configuration the request carries or the answer fills.
class Vtl15ItcR26MeasurementPoint : public Vtl15ItgR26
{
public:
    ~Vtl15ItcR26MeasurementPoint() override;

    const Vtl15CmsR26MeasurementPointNumbered& measurementPoint() const { return m_record; }
    void setMeasurementPoint(const Vtl15CmsR26MeasurementPointNumbered& record)
    {
        m_record = record;
    }

protected:
    Vtl15CmsR26MeasurementPointNumbered m_record;
};

} // namespace Vtl15
