#include "Vtl15CtcR26StateGet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msAnalyzerState_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OS";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26StateGet::~Vtl15CtcR26StateGet() = default;

int Vtl15CtcR26StateGet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26StateGet::answerSize() const
{
    return sizes().answerBytes;
}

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
