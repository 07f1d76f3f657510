/*
 * Carries the default norm's name between its configuration group and one attribute, whose name is
 * the group's own key constant in both directions.
 */
#include "Vtl15Csxpc50160DefaultNorm.h"

#include "Vtl15XmlElements.h"

#include "Vtl15Cpc50160DefaultNorm.h"

namespace Vtl15 {

Vtl15Csxpc50160DefaultNorm::Vtl15Csxpc50160DefaultNorm(Vtl15Cpc50160DefaultNorm* norm,
                                                       QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_norm(norm)
{
}

QString Vtl15Csxpc50160DefaultNorm::tagName() const
{
    return QStringLiteral("DefaultNorm");
}

void Vtl15Csxpc50160DefaultNorm::writeElement(QDomElement& element)
{
    setTextAttribute(element, QLatin1String(Vtl15Cpc50160DefaultNorm::kKeyDefaultNorm),
                     m_norm->normName());
}

Status Vtl15Csxpc50160DefaultNorm::readElement(const QDomElement& element)
{
    // The group ignores an empty name and signals only a real change.
    m_norm->setNormName(
        textAttribute(element, QLatin1String(Vtl15Cpc50160DefaultNorm::kKeyDefaultNorm)));
    // A missing name is no failure: the attribute then reads as empty and the group keeps the norm
    // it has.
    return Status_Ok;
}

} // namespace Vtl15
