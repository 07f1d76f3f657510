#include "Vtl15CtcR26kxPortSettingsSet.h"

#include "R26CommandSizes.h"
#include "Vtl15CssR26kxmsPortSettings_Entire.h"

namespace Vtl15 {

namespace {

constexpr char kCode[] = "ZU";

const R26CommandSize& sizes()
{
    static const R26CommandSize kSizes = r26CommandSize(QByteArray(kCode));
    return kSizes;
}

} // namespace

Vtl15CtcR26kxPortSettingsSet::~Vtl15CtcR26kxPortSettingsSet() = default;

int Vtl15CtcR26kxPortSettingsSet::requestSize() const
{
    return sizes().requestBytes;
}

int Vtl15CtcR26kxPortSettingsSet::answerSize() const
{
    return sizes().answerBytes;
}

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
