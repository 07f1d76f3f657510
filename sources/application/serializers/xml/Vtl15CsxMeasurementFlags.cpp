#include "Vtl15CsxMeasurementFlags.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

namespace Vtl15 {
namespace {

const QString kMax = QStringLiteral("max");
const QString kMin = QStringLiteral("min");
const QString kAvg = QStringLiteral("avg");
const QString kInst = QStringLiteral("inst");

} // namespace

Vtl15CsxMeasurementFlags::Vtl15CsxMeasurementFlags(QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
{
}

void Vtl15CsxMeasurementFlags::writeElement(QDomElement& element)
{
    setTextAttribute(element, kMax, boolToText(m_max));
    setTextAttribute(element, kMin, boolToText(m_min));
    setTextAttribute(element, kAvg, boolToText(m_avg));
    setTextAttribute(element, kInst, boolToText(m_inst));
}

Status Vtl15CsxMeasurementFlags::readElement(const QDomElement& element)
{
    m_max = textToBool(textAttribute(element, kMax));
    m_min = textToBool(textAttribute(element, kMin));
    m_avg = textToBool(textAttribute(element, kAvg));
    m_inst = textToBool(textAttribute(element, kInst));
    return Status_Ok;
}

} // namespace Vtl15
