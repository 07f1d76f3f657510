#include "Vtl15CsxpsMinimumCurrent.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsMinimumCurrent.h"

#include <array>

namespace Vtl15 {
namespace {

const QString kChecked = QStringLiteral("checked");
const QString kValue = QStringLiteral("value");

constexpr double kNoClampsMinimumCurrentA = 0.0;
constexpr double kClampsMinimumCurrentA = 0.02;
// The clamp types whose minimum current a file resets, in the order they are reset.
constexpr std::array<quint8, 8> kResetClampTypes{{2, 3, 4, 5, 1, 8, 9, 16}};

} // namespace

Vtl15CsxpsMinimumCurrent::Vtl15CsxpsMinimumCurrent(Vtl15CpsMinimumCurrent* minimumCurrent,
                                                   QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_minimumCurrent(minimumCurrent)
{
}

QString Vtl15CsxpsMinimumCurrent::tagName() const
{
    return QStringLiteral("MinimumCurrent");
}

void Vtl15CsxpsMinimumCurrent::writeElement(QDomElement& element)
{
    setTextAttribute(element, kChecked, boolToText(m_minimumCurrent->isChecked()));
    setTextAttribute(element, kValue, doubleToText(m_minimumCurrent->value(m_clampsType)));
}

Status Vtl15CsxpsMinimumCurrent::readElement(const QDomElement& element)
{
    // A value that does not read reads as 0.
    const double value = textToDouble(textAttribute(element, kValue));
    m_minimumCurrent->setChecked(textToBool(textAttribute(element, kChecked)));
    // The file carries one clamp type's value; the others start again from their defaults.
    if (m_minimumCurrent->isAvailable()) {
        m_minimumCurrent->setValue(0, kNoClampsMinimumCurrentA);
        for (const quint8 clampsType : kResetClampTypes)
            m_minimumCurrent->setValue(clampsType, kClampsMinimumCurrentA);
    }
    m_minimumCurrent->setValue(m_clampsType, value);
    return Status_Ok;
}

} // namespace Vtl15
