#include "Vtl15CtsR35AnalyzerCode.h"

#include "Vtl15CssR35msPin_Entire.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35AnalyzerCode::Vtl15CtsR35AnalyzerCode()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_AnalyzerCode,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Write)
{
}

Vtl15CtsR35AnalyzerCode::~Vtl15CtsR35AnalyzerCode() = default;

Vtl15ItgR35* Vtl15CtsR35AnalyzerCode::clone() const
{
    return new Vtl15CtsR35AnalyzerCode(*this);
}

bool Vtl15CtsR35AnalyzerCode::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35AnalyzerCode&>(other).m_record;
}

QByteArray Vtl15CtsR35AnalyzerCode::requestPayload()
{
    return encodeWith<Vtl15CssR35msPin_Entire>(m_record);
}

Status Vtl15CtsR35AnalyzerCode::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msPin_Entire>(m_record, payload);
}

} // namespace Vtl15
