#include "Vtl15CttR26TriggerFormat.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "Ff";

} // namespace

Vtl15CttR26TriggerFormat::~Vtl15CttR26TriggerFormat() = default;

QByteArray Vtl15CttR26TriggerFormat::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CttR26TriggerFormat::requestPayload()
{
    return noPayload();
}

Status Vtl15CttR26TriggerFormat::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CttR26TriggerFormat::answerPayload()
{
    return operationStatus();
}

Status Vtl15CttR26TriggerFormat::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
