#include "Vtl15CmotAnalyzerCodeWrite.h"

#include "SecretText.h"

#include <QtCore/QDebug>

namespace Vtl15 {

bool Vtl15CmotAnalyzerCodeWrite::isEqual(const Vtl15Imo& other) const
{
    return isEqualAs<Vtl15CmotAnalyzerCodeWrite>(*this, other);
}

bool Vtl15CmotAnalyzerCodeWrite::equals(const Vtl15CmotAnalyzerCodeWrite& other) const
{
    return type() == other.type() && m_code == other.m_code;
}

quint16 Vtl15CmotAnalyzerCodeWrite::codeValue(bool* ok) const
{
    bool converted = false;
    const quint16 value = m_code.toUShort(&converted, 10);
    if (!converted)
        qWarning().noquote() << "invalid analyzer code format:" << secretText();
    if (ok != nullptr)
        *ok = converted;
    return converted ? value : 0;
}

QString Vtl15CmotAnalyzerCodeWrite::toString() const
{
    return QStringLiteral("\noperation:    %1\ncode:         %2")
        .arg(operationName(type()), secretText());
}

} // namespace Vtl15
