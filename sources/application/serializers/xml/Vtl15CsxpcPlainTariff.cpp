/*
 * Hands all the work to the shared tariff codec, which writes into and reads from a child element
 * of this one. The subclass supplies only the tariff and the element name.
 */
#include "Vtl15CsxpcPlainTariff.h"

#include "Vtl15CsxpcTariffBase.h"
#include "Vtl15XmlElements.h"

#include "Vtl15IpcTariff.h"

namespace Vtl15 {

Vtl15CsxpcPlainTariff::Vtl15CsxpcPlainTariff(Vtl15IpcTariff* tariff, const QString& tag,
                                             QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_tariff(tariff)
    , m_tag(tag)
{
}

void Vtl15CsxpcPlainTariff::writeElement(QDomElement& element)
{
    Vtl15CsxpcTariffBase(m_tariff, &element).serialize();
}

Status Vtl15CsxpcPlainTariff::readElement(const QDomElement& element)
{
    // The null parent suits a codec used only for reading, since its element is passed in
    // directly.
    Vtl15CsxpcTariffBase base(m_tariff, nullptr);
    const QList<QDomElement> matches = descendantsNamed(element, base.tagName());
    if (matches.size() != 1)
        return Status_Ok;
    return base.readElement(matches.first());
}

} // namespace Vtl15
