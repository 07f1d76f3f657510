#include "Vtl15CssR26msPin_Entire.h"

#include <QtCore/QDebug>
#include <QtCore/QString>

namespace Vtl15 {

namespace {

constexpr int kDigitFieldWidth = 3;

} // namespace

Vtl15CssR26msPin_Entire::Vtl15CssR26msPin_Entire(Vtl15CmsR26Pin* pin)
    : m_pin(pin)
{
}

Vtl15CssR26msPin_Entire::~Vtl15CssR26msPin_Entire() = default;

Status Vtl15CssR26msPin_Entire::serialize(QByteArray& output)
{
    if (m_pin == nullptr)
        return Status_ArgumentInvalid;
    const QByteArray image = QString::fromLatin1("%1")
                                 .arg(m_pin->code(), kDigitFieldWidth, 10, QLatin1Char('0'))
                                 .toLocal8Bit();
    if (image.size() != kSizeBytes)
        return Status_SizeInvalid;
    output = image;
    return Status_Ok;
}

Status Vtl15CssR26msPin_Entire::deserialize(const QByteArray& input)
{
    if (input.size() != kSizeBytes)
        return Status_SizeInvalid;
    if (m_pin == nullptr)
        return Status_ArgumentInvalid;

    const int end = input.indexOf('\0');
    const QByteArray digits = end < 0 ? input : input.left(end);
    // Digits only: a number parser would also take signs or blanks, and a code must never be
    // guessed from such bytes.
    bool ok = !digits.isEmpty();
    for (char c : digits)
        ok = ok && c >= '0' && c <= '9';
    const uint code = ok ? digits.toUInt(&ok, 10) : 0;
    Vtl15CmsR26Pin parsed;
    if (!ok || !parsed.setCode(code)) {
        qWarning() << "Bad argument. Unable to parse codeData";
        return Status_ArgumentInvalid;
    }
    *m_pin = parsed;
    return Status_Ok;
}

} // namespace Vtl15
