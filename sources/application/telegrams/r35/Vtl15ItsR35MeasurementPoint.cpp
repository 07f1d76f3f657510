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
    return encodeWith<Vtl15CssR35msMeasurementPoint_Number>(m_record);
}

Status Vtl15ItsR35MeasurementPoint::decodePointNumber(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msMeasurementPoint_Number>(m_record, payload);
}

} // namespace Vtl15
