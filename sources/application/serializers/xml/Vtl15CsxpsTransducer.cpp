/*
 * Carries a transducer's checked flag and its primary and secondary values as three attributes.
 * The tag is a constructor argument, so a derived codec such as the one for "VoltageTransducer"
 * has only its tag to supply.
 */
#include "Vtl15CsxpsTransducer.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15IpsTransducer.h"

namespace Vtl15 {
namespace {

const QString kChecked = QStringLiteral("checked");
const QString kPrimary = QStringLiteral("primary");
const QString kSecondary = QStringLiteral("secondary");

} // namespace

Vtl15CsxpsTransducer::Vtl15CsxpsTransducer(const QString& tag, Vtl15IpsTransducer* transducer,
                                           QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_tag(tag)
    , m_transducer(transducer)
{
}

QString Vtl15CsxpsTransducer::tagName() const
{
    // The base creates the element under this name, and deserialize() refuses text whose top
    // element has another one.
    return m_tag;
}

void Vtl15CsxpsTransducer::writeElement(QDomElement& element)
{
    setTextAttribute(element, kChecked, boolToText(m_transducer->isChecked()));
    // The two rated values stay separate: 20000 and 100 are written as two numbers, not as the
    // ratio 200.
    setTextAttribute(element, kPrimary, doubleToText(m_transducer->primary()));
    setTextAttribute(element, kSecondary, doubleToText(m_transducer->secondary()));
}

Status Vtl15CsxpsTransducer::readElement(const QDomElement& element)
{
    // A ratio that does not read reads as 0.
    m_transducer->setChecked(textToBool(textAttribute(element, kChecked)));
    m_transducer->setPrimary(textToDouble(textAttribute(element, kPrimary)));
    m_transducer->setSecondary(textToDouble(textAttribute(element, kSecondary)));
    return Status_Ok;
}

} // namespace Vtl15
