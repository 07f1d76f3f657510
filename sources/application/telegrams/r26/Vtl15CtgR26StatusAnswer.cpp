#include "Vtl15CtgR26StatusAnswer.h"

#include "R26CommandSizes.h"

namespace Vtl15 {

namespace {

// The size row of the telegram that has no command of its own.
const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray());
    return kSizes;
}

} // namespace

Vtl15CtgR26StatusAnswer::~Vtl15CtgR26StatusAnswer() = default;

int Vtl15CtgR26StatusAnswer::requestSize() const
{
    return sizes().requestBytes;
}

QByteArray Vtl15CtgR26StatusAnswer::request()
{
    setStatus(Status_Ok);
    return QByteArray();
}

int Vtl15CtgR26StatusAnswer::answerSize() const
{
    return sizes().answerBytes;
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
