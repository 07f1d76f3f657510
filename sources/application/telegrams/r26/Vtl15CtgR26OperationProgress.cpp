#include "Vtl15CtgR26OperationProgress.h"

#include "Vtl15CssR26msOperationProgress_Entire.h"
#include "Vtl15CssR26msOperationProgress_Operation.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OR";

} // namespace

Vtl15CtgR26OperationProgress::~Vtl15CtgR26OperationProgress() = default;

QByteArray Vtl15CtgR26OperationProgress::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtgR26OperationProgress::requestPayload()
{
    return encodeWith<Vtl15CssR26msOperationProgress_Operation>(m_progress);
}

Status Vtl15CtgR26OperationProgress::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msOperationProgress_Operation>(m_progress, payload);
}

QByteArray Vtl15CtgR26OperationProgress::answerPayload()
{
    return encodeWith<Vtl15CssR26msOperationProgress_Entire>(m_progress);
}

Status Vtl15CtgR26OperationProgress::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msOperationProgress_Entire>(m_progress, payload);
}

} // namespace Vtl15
