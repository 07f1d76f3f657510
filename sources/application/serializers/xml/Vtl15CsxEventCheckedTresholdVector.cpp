#include "Vtl15CsxEventCheckedTresholdVector.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

namespace Vtl15 {
namespace {

const QString kChecked = QStringLiteral("checked");
const QString kThreshold = QStringLiteral("threshold");

} // namespace

Vtl15CsxEventCheckedTresholdVector::Vtl15CsxEventCheckedTresholdVector(QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
{
}

void Vtl15CsxEventCheckedTresholdVector::writeElement(QDomElement& element)
{
    setTextAttribute(element, kChecked, boolToText(m_checked));
    setTextAttribute(element, kThreshold, doubleListToText(m_thresholds));
}

Status Vtl15CsxEventCheckedTresholdVector::readElement(const QDomElement& element)
{
    // An item that does not read as a number reads as 0.
    m_checked = textToBool(textAttribute(element, kChecked));
    m_thresholds = textToDoubleList(textAttribute(element, kThreshold));
    return Status_Ok;
}

} // namespace Vtl15
