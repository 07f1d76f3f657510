#include "Vtl15CsxpcTariffSingleZone.h"

#include "Vtl15CsxpcTariffBase.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcTariffSingleZone.h"

namespace Vtl15 {

Vtl15CsxpcTariffSingleZone::Vtl15CsxpcTariffSingleZone(Vtl15CpcTariffSingleZone* tariff, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_tariff(tariff)
{
}

QString Vtl15CsxpcTariffSingleZone::tagName() const
{
    return QStringLiteral("TariffSingleZone");
}

void Vtl15CsxpcTariffSingleZone::writeElement(QDomElement& element)
{
    Vtl15CsxpcTariffBase(m_tariff, &element).serialize();
}

Status Vtl15CsxpcTariffSingleZone::readElement(const QDomElement& element)
{
    Vtl15CsxpcTariffBase base(m_tariff, nullptr);
    const QList<QDomElement> matches = descendantsNamed(element, base.tagName());
    if (matches.size() != 1)
        return Status_Ok;
    return base.readElement(matches.first());
}

} // namespace Vtl15
