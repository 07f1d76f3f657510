#include "Vtl15CtcR26RegistrationControlSet.h"

#include "Vtl15CssR26msRegistrationEnable_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZW";

} // namespace

Vtl15CtcR26RegistrationControlSet::~Vtl15CtcR26RegistrationControlSet() = default;

QByteArray Vtl15CtcR26RegistrationControlSet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26RegistrationControlSet::requestPayload()
{
    return encodeWith<Vtl15CssR26msRegistrationEnable_Entire>(m_record);
}

Status Vtl15CtcR26RegistrationControlSet::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msRegistrationEnable_Entire>(m_record, payload);
}

QByteArray Vtl15CtcR26RegistrationControlSet::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26RegistrationControlSet::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
