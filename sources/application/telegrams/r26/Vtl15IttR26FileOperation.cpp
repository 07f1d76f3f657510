#include "Vtl15IttR26FileOperation.h"

#include "Vtl15CssR26msFileName_Entire.h"

namespace Vtl15 {

Vtl15IttR26FileOperation::~Vtl15IttR26FileOperation() = default;

QByteArray Vtl15IttR26FileOperation::requestPayload()
{
    return encodeWith<Vtl15CssR26msFileName_Entire>(m_fileName);
}

Status Vtl15IttR26FileOperation::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msFileName_Entire>(m_fileName, payload);
}

QByteArray Vtl15IttR26FileOperation::answerPayload()
{
    return operationStatus();
}

Status Vtl15IttR26FileOperation::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
