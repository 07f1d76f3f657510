#include "Vtl15CtcR26StateGet.h"

#include "Vtl15CssR26msAnalyzerState_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OS";

} // namespace

Vtl15CtcR26StateGet::~Vtl15CtcR26StateGet() = default;

QByteArray Vtl15CtcR26StateGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26StateGet::requestPayload()
{
    return noPayload();
}

Status Vtl15CtcR26StateGet::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtcR26StateGet::answerPayload()
{
    return encodeWith<Vtl15CssR26msAnalyzerState_Entire>(m_state);
}

Status Vtl15CtcR26StateGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msAnalyzerState_Entire>(m_state, payload);
}

} // namespace Vtl15
