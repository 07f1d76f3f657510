#include "Vtl15CtcR26TimeSet.h"

#include "Vtl15CssR26msDateTime_SecondsResolution.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZT";

} // namespace

Vtl15CtcR26TimeSet::~Vtl15CtcR26TimeSet() = default;

QByteArray Vtl15CtcR26TimeSet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26TimeSet::requestPayload()
{
    return encodeWith<Vtl15CssR26msDateTime_SecondsResolution>(m_record);
}

Status Vtl15CtcR26TimeSet::setRequestPayload(const QByteArray& payload)
{
    return decodeTime(payload);
}

QByteArray Vtl15CtcR26TimeSet::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26TimeSet::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
