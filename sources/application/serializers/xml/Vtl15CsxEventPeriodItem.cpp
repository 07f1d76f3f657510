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
    double time = 0.0;
    double pre = 0.0;
    Status status = strictDoubleAttribute(element, kTime, &time);
    if (status == Status_Ok)
        status = strictDoubleAttribute(element, kPre, &pre);
    if (status != Status_Ok)
        return status;
    m_timeS = time;
    m_preS = pre;
    return Status_Ok;
}

} // namespace Vtl15
