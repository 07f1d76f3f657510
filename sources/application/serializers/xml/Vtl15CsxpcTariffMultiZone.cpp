/*
 * Adds a count of visible zones to the shared tariff part, each in its own child element. Reading
 * applies the shared part first and the count only if that part was not refused, then has the
 * tariff recheck its zones.
 */
#include "Vtl15CsxpcTariffMultiZone.h"

#include "Vtl15CsxpcTariffBase.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "Vtl15CpcTariffMultiZone.h"

#include <limits>

namespace Vtl15 {
namespace {

const QString kVisibleCount = QStringLiteral("VisibleBillingZoneCount");
const QString kValue = QStringLiteral("value");

// Capping at the largest int keeps the later cast to int from changing the value.
constexpr quint32 kMaxCount = quint32(std::numeric_limits<int>::max());

} // namespace

Vtl15CsxpcTariffMultiZone::Vtl15CsxpcTariffMultiZone(Vtl15CpcTariffMultiZone* tariff,
                                                     QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_tariff(tariff)
{
}

QString Vtl15CsxpcTariffMultiZone::tagName() const
{
    return QStringLiteral("TariffMultiZone");
}

void Vtl15CsxpcTariffMultiZone::writeElement(QDomElement& element)
{
    Vtl15CsxpcTariffBase(m_tariff, &element).serialize();
    QDomElement count = element.ownerDocument().createElement(kVisibleCount);
    setTextAttribute(count, kValue, intToText(quint32(m_tariff->visibleBillingZoneCount())));
    element.appendChild(count);
}

Status Vtl15CsxpcTariffMultiZone::readElement(const QDomElement& element)
{
    // A count that is no unsigned decimal the tariff can hold reads as 0.
    const QList<QDomElement> counts = descendantsNamed(element, kVisibleCount);
    // A text of 3000000000 is above the cap of 2147483647 and gives 0, which the tariff then
    // ignores, so its present count stays.
    const quint32 visible =
        counts.size() == 1 ? unsignedAttributeOrZero(counts.first(), kValue, kMaxCount) : 0u;
    Vtl15CsxpcTariffBase base(m_tariff, nullptr);
    const QList<QDomElement> matches = descendantsNamed(element, base.tagName());
    if (matches.size() == 1) {
        const Status status = base.readElement(matches.first());
        if (status != Status_Ok)
            return status;
    }
    // The tariff ignores a count outside 1 to its zone count.
    if (counts.size() == 1)
        m_tariff->setVisibleBillingZoneCount(int(visible));
    // Runs last, when zones and count both have their final values, and also when neither element
    // was found.
    m_tariff->recheckZones();
    return Status_Ok;
}

} // namespace Vtl15
