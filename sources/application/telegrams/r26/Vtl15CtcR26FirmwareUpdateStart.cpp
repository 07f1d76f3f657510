#include "Vtl15CtcR26FirmwareUpdateStart.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZF";

} // namespace

Vtl15CtcR26FirmwareUpdateStart::~Vtl15CtcR26FirmwareUpdateStart() = default;

QByteArray Vtl15CtcR26FirmwareUpdateStart::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26FirmwareUpdateStart::requestPayload()
{
    return noPayload();
}

Status Vtl15CtcR26FirmwareUpdateStart::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtcR26FirmwareUpdateStart::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26FirmwareUpdateStart::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
