#include "Vtl15CtcR26ClampsOrientationSet.h"

#include "Vtl15CssR26msClampsOrientation_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZI";

} // namespace

Vtl15CtcR26ClampsOrientationSet::~Vtl15CtcR26ClampsOrientationSet() = default;

QByteArray Vtl15CtcR26ClampsOrientationSet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26ClampsOrientationSet::requestPayload()
{
    return encodeWith<Vtl15CssR26msClampsOrientation_Entire>(m_record);
}

Status Vtl15CtcR26ClampsOrientationSet::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26msClampsOrientation_Entire>(m_record, payload);
}

QByteArray Vtl15CtcR26ClampsOrientationSet::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26ClampsOrientationSet::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
