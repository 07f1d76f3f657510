#include "Vtl15CtcR26ClampsOrientationSet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26msClampsOrientation_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZI";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26ClampsOrientationSet::~Vtl15CtcR26ClampsOrientationSet() = default;

int Vtl15CtcR26ClampsOrientationSet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26ClampsOrientationSet::answerSize() const
{
    return sizes().answerBytes;
}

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
