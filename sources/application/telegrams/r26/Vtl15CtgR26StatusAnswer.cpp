#include "Vtl15CtgR26StatusAnswer.h"

namespace Vtl15 {

Vtl15CtgR26StatusAnswer::~Vtl15CtgR26StatusAnswer() = default;

QByteArray Vtl15CtgR26StatusAnswer::request()
{
    setStatus(Status_Ok);
    return QByteArray();
}

QByteArray Vtl15CtgR26StatusAnswer::commandCode() const
{
    return QByteArray();
}

QByteArray Vtl15CtgR26StatusAnswer::requestPayload()
{
    return noPayload();
}

Status Vtl15CtgR26StatusAnswer::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtgR26StatusAnswer::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtgR26StatusAnswer::setAnswerPayload(const QByteArray& payload)
{
    return setOperationStatus(payload);
}

} // namespace Vtl15
