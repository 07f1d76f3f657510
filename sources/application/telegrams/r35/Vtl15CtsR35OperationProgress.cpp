#include "Vtl15CtsR35OperationProgress.h"

#include "Vtl15CssR35msOperationProgress_Entire.h"
#include "Vtl15CssR35msOperationProgress_Operation.h"

#include <typeinfo>

namespace Vtl15 {

Vtl15CtsR35OperationProgress::Vtl15CtsR35OperationProgress()
    : Vtl15ItgR35(Vtl15CmtR35ProtocolConsts::TelegramIdentifier_Settings_OperationProgress,
                  Vtl15CmtR35ProtocolConsts::TelegramOperation_Read)
{
}

Vtl15CtsR35OperationProgress::~Vtl15CtsR35OperationProgress() = default;

Vtl15ItgR35* Vtl15CtsR35OperationProgress::clone() const
{
    return new Vtl15CtsR35OperationProgress(*this);
}

bool Vtl15CtsR35OperationProgress::isEqual(const Vtl15ItgR35& other) const
{
    if (typeid(other) != typeid(*this) || !Vtl15ItgR35::isEqual(other))
        return false;
    return m_record == static_cast<const Vtl15CtsR35OperationProgress&>(other).m_record;
}

QByteArray Vtl15CtsR35OperationProgress::requestPayload()
{
    return encodeWith<Vtl15CssR35msOperationProgress_Operation>(m_record);
}

Status Vtl15CtsR35OperationProgress::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msOperationProgress_Operation>(m_record, payload);
}

QByteArray Vtl15CtsR35OperationProgress::answerPayload()
{
    return encodeWith<Vtl15CssR35msOperationProgress_Entire>(m_record);
}

Status Vtl15CtsR35OperationProgress::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR35msOperationProgress_Entire>(m_record, payload);
}

} // namespace Vtl15
