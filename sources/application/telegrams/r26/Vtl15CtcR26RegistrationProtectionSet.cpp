#include "Vtl15CtcR26RegistrationProtectionSet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msRegistrationProtection_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZZ";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26RegistrationProtectionSet::~Vtl15CtcR26RegistrationProtectionSet() = default;

int Vtl15CtcR26RegistrationProtectionSet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26RegistrationProtectionSet::answerSize() const
{
    return sizes().answerBytes;
}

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
