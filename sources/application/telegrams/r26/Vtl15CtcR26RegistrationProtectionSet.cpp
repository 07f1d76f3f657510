#include "Vtl15CtcR26RegistrationProtectionSet.h"

#include "Vtl15CssR26msRegistrationProtection_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZZ";

} // namespace

Vtl15CtcR26RegistrationProtectionSet::~Vtl15CtcR26RegistrationProtectionSet() = default;

QByteArray Vtl15CtcR26RegistrationProtectionSet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26RegistrationProtectionSet::requestPayload()
{
    return encodeWith<Vtl15CssR26msRegistrationProtection_Entire>(m_record);
}

Status Vtl15CtcR26RegistrationProtectionSet::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msRegistrationProtection_Entire>(m_record, payload);
}

QByteArray Vtl15CtcR26RegistrationProtectionSet::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26RegistrationProtectionSet::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
