#include "Vtl15CsxOscillogram.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

namespace Vtl15 {
namespace {

const QString kAggregate = QStringLiteral("aggregate");
const QString kEvent = QStringLiteral("event");

} // namespace

Vtl15CsxOscillogram::Vtl15CsxOscillogram(QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
{
}

void Vtl15CsxOscillogram::writeElement(QDomElement& element)
{
    setTextAttribute(element, kAggregate, boolToText(m_aggregate));
    setTextAttribute(element, kEvent, boolToText(m_event));
}

Status Vtl15CsxOscillogram::readElement(const QDomElement& element)
{
    m_aggregate = textToBool(textAttribute(element, kAggregate));
    m_event = textToBool(textAttribute(element, kEvent));
    return Status_Ok;
}

} // namespace Vtl15
