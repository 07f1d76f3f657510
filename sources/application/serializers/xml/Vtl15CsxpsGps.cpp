#include "Vtl15CsxpsGps.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsGps.h"

namespace Vtl15 {
namespace {

const QString kFactor = QStringLiteral("resynchronisationFactor");
const QString kThreshold = QStringLiteral("resynchronisationThreshold");

} // namespace

Vtl15CsxpsGps::Vtl15CsxpsGps(Vtl15CpsGps* gps, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_gps(gps)
{
}

QString Vtl15CsxpsGps::tagName() const
{
    return QStringLiteral("Gps");
}

void Vtl15CsxpsGps::writeElement(QDomElement& element)
{
    setTextAttribute(element, kFactor, doubleToText(m_gps->resynchronisationFactor()));
    setTextAttribute(element, kThreshold, intToText(m_gps->resynchronisationThreshold()));
}

Status Vtl15CsxpsGps::readElement(const QDomElement& element)
{
    // A number that does not read reads as 0; the threshold keeps the low 16 bits of what it
    // reads (65537 reads as 1).
    m_gps->setResynchronisationFactor(textToDouble(textAttribute(element, kFactor)));
    m_gps->setResynchronisationThreshold(
        quint16(textToUInt(textAttribute(element, kThreshold)) & 0xFFFFu));
    return Status_Ok;
}

} // namespace Vtl15
