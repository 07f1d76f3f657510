#include "Vtl15CsxpcTariffAnnual.h"

#include "Vtl15CsxpcTariffBase.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcTariffAnnual.h"

namespace Vtl15 {

Vtl15CsxpcTariffAnnual::Vtl15CsxpcTariffAnnual(Vtl15CpcTariffAnnual* tariff, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_tariff(tariff)
{
}

QString Vtl15CsxpcTariffAnnual::tagName() const
{
    return QStringLiteral("TariffAnnual");
}

void Vtl15CsxpcTariffAnnual::writeElement(QDomElement& element)
{
    Vtl15CsxpcTariffBase(m_tariff, &element).serialize();
}

Status Vtl15CsxpcTariffAnnual::readElement(const QDomElement& element)
{
    Vtl15CsxpcTariffBase base(m_tariff, nullptr);
    const QList<QDomElement> matches = descendantsNamed(element, base.tagName());
    if (matches.size() != 1)
        return Status_Ok;
    return base.readElement(matches.first());
}

} // namespace Vtl15
