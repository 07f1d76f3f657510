#include "Vtl15CttR26DataCarrierFormat.h"

#include "R26CommandSizes.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "FF";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CttR26DataCarrierFormat::~Vtl15CttR26DataCarrierFormat() = default;

int Vtl15CttR26DataCarrierFormat::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CttR26DataCarrierFormat::answerSize() const
{
    return sizes().answerBytes;
}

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
