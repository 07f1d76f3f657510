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
    return encodeWith<Vtl15CssR35msClampsOrientation_Entire>(m_record);
}

Status Vtl15ItsR35ClampsOrientation::decodeRecord(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msClampsOrientation_Entire>(m_record, payload);
}

} // namespace Vtl15
