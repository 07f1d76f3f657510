/*
 * Measures a text in the unit chosen by the mode and compares that length with two optional
 * bounds.
 */
#include "Vtl15CevStringLengthValidator.h"

#include <QtCore/QDebug>

namespace Vtl15 {

Vtl15CevStringLengthValidator::Vtl15CevStringLengthValidator(QObject* pParent)
    : QValidator(pParent)
{
}

Vtl15CevStringLengthValidator::~Vtl15CevStringLengthValidator() = default;

QValidator::State Vtl15CevStringLengthValidator::validate(QString& rInput, int& rPosition) const
{
    int length = 0;
    switch (m_mode) {
    case Mode_Characters: length = rInput.size(); break;
    case Mode_Latin1Bytes: length = rInput.toLatin1().size(); break;
    case Mode_Utf8Bytes: length = rInput.toUtf8().size(); break;
    default: qWarning().nospace() << "Invalid mode: " << m_mode; return Invalid;
    }
    // The minimum is tested first, so a short text can still be typed on. With bounds 8 and 63,
    // length 5 gives Intermediate, 63 Acceptable and 64 Invalid.
    if (m_minimum >= 0 && length < m_minimum)
        return Intermediate;
    if (m_maximum < 0 || length <= m_maximum)
        return Acceptable;
    return Invalid;
}

} // namespace Vtl15
