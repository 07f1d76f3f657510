#include "Vtl15CtcR26FirmwareUpdateStart.h"

#include "R26CommandSizes.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZF";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26FirmwareUpdateStart::~Vtl15CtcR26FirmwareUpdateStart() = default;

int Vtl15CtcR26FirmwareUpdateStart::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26FirmwareUpdateStart::answerSize() const
{
    return sizes().answerBytes;
}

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
