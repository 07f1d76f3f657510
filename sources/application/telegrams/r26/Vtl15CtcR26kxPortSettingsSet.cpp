#include "Vtl15CtcR26kxPortSettingsSet.h"

#include "Vtl15CssR26kxmsPortSettings_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZU";

} // namespace

Vtl15CtcR26kxPortSettingsSet::~Vtl15CtcR26kxPortSettingsSet() = default;

QByteArray Vtl15CtcR26kxPortSettingsSet::commandCode() const
{
    return QByteArray::fromRawData(kCode, kCommandCodeBytes);
}

QByteArray Vtl15CtcR26kxPortSettingsSet::requestPayload()
{
    return encodeWith<Vtl15CssR26kxmsPortSettings_Entire>(m_record);
}

Status Vtl15CtcR26kxPortSettingsSet::setRequestPayload(const QByteArray& payload)
{
    return decodeWith<Vtl15CssR26kxmsPortSettings_Entire>(m_record, payload);
}

QByteArray Vtl15CtcR26kxPortSettingsSet::answerPayload()
{
    return operationStatus();
}

Status Vtl15CtcR26kxPortSettingsSet::setAnswerPayload(const QByteArray& payload)
{
    Q_UNUSED(payload)
    return acceptPayload();
}

} // namespace Vtl15
