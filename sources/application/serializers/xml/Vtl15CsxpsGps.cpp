#include "Vtl15CsxpsGps.h"

#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpsGps.h"

#include <limits>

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
    quint32 threshold = 0;
    double factor = 0.0;
    Status status = strictUnsignedAttribute(element, kThreshold,
                                            std::numeric_limits<quint16>::max(), &threshold);
    if (status == Status_Ok)
        status = strictDoubleAttribute(element, kFactor, &factor);
    if (status != Status_Ok)
        return status;
    m_gps->setResynchronisationFactor(factor);
    m_gps->setResynchronisationThreshold(quint16(threshold));
    return Status_Ok;
}

} // namespace Vtl15
