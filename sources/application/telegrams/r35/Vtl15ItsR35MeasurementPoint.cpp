#include "Vtl15ItsR35MeasurementPoint.h"

#include "Vtl15CssR35msMeasurementPoint_Number.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR35MeasurementPoint::Vtl15ItsR35MeasurementPoint(Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_MeasurementPoint, operation)
{
}

Vtl15ItsR35MeasurementPoint::~Vtl15ItsR35MeasurementPoint() = default;

bool Vtl15ItsR35MeasurementPoint::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR35MeasurementPoint&>(other).m_record;
}

QByteArray Vtl15ItsR35MeasurementPoint::encodePointNumber()
{
    QByteArray bytes;
    const Status status = Vtl15CssR35msMeasurementPoint_Number(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15ItsR35MeasurementPoint::decodePointNumber(const QByteArray& payload)
{
    return setStatus(Vtl15CssR35msMeasurementPoint_Number(&m_record).deserialize(payload));
}

} // namespace Vtl15
