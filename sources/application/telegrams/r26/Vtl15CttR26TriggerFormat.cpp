#include "Vtl15CttR26TriggerFormat.h"

#include "R26CommandSizes.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "Ff";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CttR26TriggerFormat::~Vtl15CttR26TriggerFormat() = default;

int Vtl15CttR26TriggerFormat::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CttR26TriggerFormat::answerSize() const
{
    return sizes().answerBytes;
}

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
