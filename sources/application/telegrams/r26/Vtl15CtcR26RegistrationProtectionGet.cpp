#include "Vtl15CtcR26RegistrationProtectionGet.h"

#include "Vtl15CssR26msRegistrationProtection_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OZ";

} // namespace

Vtl15CtcR26RegistrationProtectionGet::~Vtl15CtcR26RegistrationProtectionGet() = default;

QByteArray Vtl15CtcR26RegistrationProtectionGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26RegistrationProtectionGet::requestPayload()
{
    return noPayload();
}

Status Vtl15CtcR26RegistrationProtectionGet::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtcR26RegistrationProtectionGet::answerPayload()
{
    if (operationStatusValue() != OperationStatus_Ok)
        return operationStatus();
    return encodeWith<Vtl15CssR26msRegistrationProtection_Entire>(m_record);
}

Status Vtl15CtcR26RegistrationProtectionGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msRegistrationProtection_Entire>(m_record, payload);
}

} // namespace Vtl15
