#include "Vtl15CtcR26kxPortSettingsGet.h"

#include "Vtl15CssR26kxmsPortSettings_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "OU";

} // namespace

Vtl15CtcR26kxPortSettingsGet::~Vtl15CtcR26kxPortSettingsGet() = default;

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
