#include "Vtl15CtcR26TimeSet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msDateTime_SecondsResolution.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZT";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26TimeSet::~Vtl15CtcR26TimeSet() = default;

int Vtl15CtcR26TimeSet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26TimeSet::answerSize() const
{
    return sizes().answerBytes;
}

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
