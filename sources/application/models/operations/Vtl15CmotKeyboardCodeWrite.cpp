/*
 * Holds the key lock code as text, converts it to a number on request and masks it in every text
 * it produces.
 */
#include "Vtl15CmotKeyboardCodeWrite.h"

#include "DecimalCode.h"
#include "SecretText.h"

#include <QtCore/QDebug>

namespace Vtl15 {

bool Vtl15CmotKeyboardCodeWrite::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotKeyboardCodeWrite>(*this, other);
}

bool Vtl15CmotKeyboardCodeWrite::equals(const Vtl15CmotKeyboardCodeWrite& other) const
{
    // The code itself is compared, so two writes with different codes stay distinct.
    return type() == other.type() && m_code == other.m_code;
}

quint16 Vtl15CmotKeyboardCodeWrite::codeValue(bool* ok) const
{
    quint16 value = 0;
    const bool converted = decimalCodeOf(m_code, value);
    if (!converted)
        qWarning().noquote() << "invalid analyzer code format:" << secretText();
    // A caller may pass null for ok; a refused text then shows only in the log.
    if (ok != nullptr)
        *ok = converted;
    return value;
}

QString Vtl15CmotKeyboardCodeWrite::toString() const
{
    return QStringLiteral("\noperation:    %1\ncode:         %2")
        .arg(operationName(type()), secretText());
}

} // namespace Vtl15
