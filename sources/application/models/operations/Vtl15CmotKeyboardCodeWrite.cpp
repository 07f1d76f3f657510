#include "Vtl15CmotKeyboardCodeWrite.h"

#include "OperationEquality.h"
#include "SecretText.h"

#include <QtCore/QDebug>

namespace Vtl15 {

bool Vtl15CmotKeyboardCodeWrite::isEqual(const Vtl15Imo& other) const
{
    return equalOperations<Vtl15CmotKeyboardCodeWrite>(*this, other);
}

bool Vtl15CmotKeyboardCodeWrite::equals(const Vtl15CmotKeyboardCodeWrite& other) const
{
    return type() == other.type() && m_code == other.m_code;
}

QSet<Status> Vtl15CmotKeyboardCodeWrite::toleratedStatuses() const
{
    static const QSet<Status> kTolerated{Status_ArgumentInvalid};
    return kTolerated;
}

quint16 Vtl15CmotKeyboardCodeWrite::codeValue(bool* ok) const
{
    bool converted = false;
    const quint16 value = m_code.toUShort(&converted, 10);
    if (!converted)
        qWarning().noquote() << "invalid keyboard code format:" << secretText();
    if (ok != nullptr)
        *ok = converted;
    return converted ? value : 0;
}

QString Vtl15CmotKeyboardCodeWrite::toString() const
{
    return QStringLiteral("\noperation:    %1\ncode:         %2")
        .arg(operationName(type()), secretText());
}

} // namespace Vtl15
