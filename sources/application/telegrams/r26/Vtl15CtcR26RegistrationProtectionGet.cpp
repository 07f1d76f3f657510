#include "Vtl15CtcR26RegistrationProtectionGet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msRegistrationProtection_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OZ";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26RegistrationProtectionGet::~Vtl15CtcR26RegistrationProtectionGet() = default;

int Vtl15CtcR26RegistrationProtectionGet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26RegistrationProtectionGet::answerSize() const
{
    return sizes().answerBytes;
}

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
