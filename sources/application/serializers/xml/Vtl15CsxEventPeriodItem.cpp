#include "Vtl15CsxEventPeriodItem.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

namespace Vtl15 {
namespace {

const QString kTime = QStringLiteral("time");
const QString kPre = QStringLiteral("pre");

} // namespace

Vtl15CsxEventPeriodItem::Vtl15CsxEventPeriodItem(QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
{
}

void Vtl15CsxEventPeriodItem::writeElement(QDomElement& element)
{
    setTextAttribute(element, kTime, doubleToText(m_timeS));
    setTextAttribute(element, kPre, doubleToText(m_preS));
}

Status Vtl15CsxEventPeriodItem::readElement(const QDomElement& element)
{
    // A time that does not read as a number reads as 0.
    m_timeS = textToDouble(textAttribute(element, kTime));
    m_preS = textToDouble(textAttribute(element, kPre));
    return Status_Ok;
}

} // namespace Vtl15
