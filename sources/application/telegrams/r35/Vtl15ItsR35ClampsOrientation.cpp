#include "Vtl15ItsR35ClampsOrientation.h"

#include "Vtl15CssR35msClampsOrientation_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15ItsR35ClampsOrientation::Vtl15ItsR35ClampsOrientation(Consts::TelegramOperation operation)
    : Vtl15ItgR35(Consts::TelegramIdentifier_Settings_ClampsOrientation, operation)
{
}

Vtl15ItsR35ClampsOrientation::~Vtl15ItsR35ClampsOrientation() = default;

bool Vtl15ItsR35ClampsOrientation::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15ItsR35ClampsOrientation&>(other).m_record;
}

QByteArray Vtl15ItsR35ClampsOrientation::encodeRecord()
{
    QByteArray bytes;
    const Status status = Vtl15CssR35msClampsOrientation_Entire(&m_record).serialize(bytes);
    return payloadResult(status, bytes);
}

Status Vtl15ItsR35ClampsOrientation::decodeRecord(const QByteArray& payload)
{
    return setStatus(Vtl15CssR35msClampsOrientation_Entire(&m_record).deserialize(payload));
}

} // namespace Vtl15
