#include "Vtl15CtcR26kxPortSettingsGet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26kxmsPortSettings_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OU";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26kxPortSettingsGet::~Vtl15CtcR26kxPortSettingsGet() = default;

int Vtl15CtcR26kxPortSettingsGet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26kxPortSettingsGet::answerSize() const
{
    return sizes().answerBytes;
}

QByteArray Vtl15CtcR26kxPortSettingsGet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26kxPortSettingsGet::requestPayload()
{
    return noPayload();
}

Status Vtl15CtcR26kxPortSettingsGet::setRequestPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

QByteArray Vtl15CtcR26kxPortSettingsGet::answerPayload()
{
    if (operationStatusValue() != OperationStatus_Ok)
        return operationStatus();
    return encodeWith<Vtl15CssR26kxmsPortSettings_Entire>(m_record);
}

Status Vtl15CtcR26kxPortSettingsGet::setAnswerPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26kxmsPortSettings_Entire>(m_record, payload);
}

} // namespace Vtl15
