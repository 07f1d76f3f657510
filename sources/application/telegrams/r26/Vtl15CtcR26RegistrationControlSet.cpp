#include "Vtl15CtcR26RegistrationControlSet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msRegistrationEnable_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZW";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26RegistrationControlSet::~Vtl15CtcR26RegistrationControlSet() = default;

int Vtl15CtcR26RegistrationControlSet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26RegistrationControlSet::answerSize() const
{
    return sizes().answerBytes;
}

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
