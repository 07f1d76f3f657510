#pragma once

#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15ItgR35.h"

namespace Vtl15 {

// Base of the telegrams of one measurement point's recording configuration (identifier 17):
// the read request names the point, the read answer and the write request carry the point in
// the layout that the connected analyzer's firmware expects.
class Vtl15ItsR35MeasurementPoint : public Vtl15ItgR35
{
public:
    ~Vtl15ItsR35MeasurementPoint() override;

    const Vtl15CmsR35MeasurementPoint& record() const { return m_record; }
    Vtl15CmsR35MeasurementPoint& record() { return m_record; }
    void setRecord(const Vtl15CmsR35MeasurementPoint& record) { m_record = record; }

    // The same class and operation, and an equal point (index and configuration).
    bool isEqual(const Vtl15ItgR35& other) const override;

protected:
    explicit Vtl15ItsR35MeasurementPoint(Consts::TelegramOperation operation);

    // The point number as its one code byte (the read request).
    QByteArray encodePointNumber();
    Status decodePointNumber(const QByteArray& payload);

    Vtl15CmsR35MeasurementPoint m_record;
};

} // namespace Vtl15
