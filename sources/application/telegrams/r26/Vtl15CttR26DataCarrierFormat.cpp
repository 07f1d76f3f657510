#include "Vtl15CttR26DataCarrierFormat.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "FF";

} // namespace

Vtl15CttR26DataCarrierFormat::~Vtl15CttR26DataCarrierFormat() = default;

QByteArray Vtl15CttR26DataCarrierFormat::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CttR26DataCarrierFormat::requestPayload()
{
    return noPayload();
}

Status Vtl15CttR26DataCarrierFormat::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CttR26DataCarrierFormat::answerPayload()
{
    return operationStatus();
}

Status Vtl15CttR26DataCarrierFormat::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
