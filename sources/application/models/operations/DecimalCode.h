#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// Reads an analyzer or keyboard code: a decimal 16-bit number made of digits alone. The plain
// number conversion would also take a sign and surrounding blanks, and a code the user mistyped
// must not reach the analyzer as another one. False, with code untouched, for anything else.
inline bool decimalCodeOf(const QString& text, quint16& code)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    if (!ok || value > 0xFFFF)
        return false;
    code = quint16(value);
    return true;
}

} // namespace Vtl15
