#include "Vtl15CssR35msPin_Entire.h"

#include "Vtl15CmsR35Pin.h"

namespace Vtl15 {

Vtl15CssR35msPin_Entire::Vtl15CssR35msPin_Entire(Vtl15CmsR35Pin* pin)
    : m_pin(pin)
{
}

Vtl15CssR35msPin_Entire::~Vtl15CssR35msPin_Entire() = default;

Status Vtl15CssR35msPin_Entire::serialize(QByteArray& output)
{
    if (m_pin == nullptr)
        return Status_ArgumentInvalid;
    const QByteArray digits =
        QStringLiteral("%1").arg(m_pin->code(), kSizeBytes, 10, QLatin1Char('0')).toLatin1();
    if (digits.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = digits;
    return Status_Ok;
}

Status Vtl15CssR35msPin_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_pin == nullptr)
        return Status_ArgumentInvalid;
    // Digits only: the number conversion alone would also take signs and blanks.
    quint16 code = 0;
    for (char digit : input) {
        if (digit < '0' || digit > '9')
            return Status_ArgumentInvalid;
        code = quint16(code * 10 + (digit - '0'));
    }
    m_pin->setCode(code);
    return Status_Ok;
}

} // namespace Vtl15
