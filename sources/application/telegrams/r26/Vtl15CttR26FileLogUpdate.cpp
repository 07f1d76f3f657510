#include "Vtl15CttR26FileLogUpdate.h"

#include "Vtl15CssR26maFileLogUpdate_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "FP";

} // namespace

Vtl15CttR26FileLogUpdate::~Vtl15CttR26FileLogUpdate() = default;

QByteArray Vtl15CttR26FileLogUpdate::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CttR26FileLogUpdate::requestPayload()
{
    return encodeWith<Vtl15CssR26maFileLogUpdate_Entire>(m_logUpdate);
}

Status Vtl15CttR26FileLogUpdate::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26maFileLogUpdate_Entire>(m_logUpdate, payload);
}

QByteArray Vtl15CttR26FileLogUpdate::answerPayload()
{
    // The answer has no payload of its own: the analyzer's side writes the bare status answer,
    // the only one that completes the exchange (an empty payload would give a 2-byte frame).
    return operationStatus();
}

Status Vtl15CttR26FileLogUpdate::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
