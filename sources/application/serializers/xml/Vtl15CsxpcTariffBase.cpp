/*
 * Writes and reads what the tariffs have in common: the name as an attribute, the prices as
 * attributes of one child, and the zones as elements inside another. Reading takes the zones
 * first, because they are the only part that can be refused, and then sets name, prices and zones
 * on the tariff.
 */
#include "Vtl15CsxpcTariffBase.h"

#include "Vtl15CsxpcBillingZone.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"
#include "XmlLogging.h"

#include "Vtl15CpcBillingZone.h"
#include "Vtl15IpcTariff.h"

#include <QtCore/QDebug>

#include <memory>
#include <vector>

namespace Vtl15 {
namespace {

using Settings = Vtl15CetfTariffsSettings;

const QString kName = QStringLiteral("name");
const QString kRates = QStringLiteral("Rates");
const QString kBillingZones = QStringLiteral("BillingZones");

} // namespace

Vtl15CsxpcTariffBase::Vtl15CsxpcTariffBase(Vtl15IpcTariff* tariff, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_tariff(tariff)
{
}

QString Vtl15CsxpcTariffBase::tagName() const
{
    return QStringLiteral("TariffBase");
}

void Vtl15CsxpcTariffBase::writeElement(QDomElement& element)
{
    QDomDocument document = element.ownerDocument();
    setTextAttribute(element, kName, m_tariff->name());
    QDomElement rates = document.createElement(kRates);
    // The tariff decides which rates exist, and each price becomes an attribute named after its
    // rate type, so the order of the attributes carries no meaning.
    for (const Settings::TariffRateType type : m_tariff->rateTypes())
        setTextAttribute(rates, Settings::rateTypeNames().value(type),
                         doubleToText(m_tariff->rate(type)));
    element.appendChild(rates);
    QDomElement zones = document.createElement(kBillingZones);
    for (Vtl15CpcBillingZone* zone : m_tariff->billingZones())
        Vtl15CsxpcBillingZone(zone, &zones).serialize();
    element.appendChild(zones);
}

Status Vtl15CsxpcTariffBase::readElement(const QDomElement& element)
{
    // The zones are read into copies first, so that a refused one changes nothing.
    const QList<Vtl15CpcBillingZone*>& zones = m_tariff->billingZones();
    // The zones lie one level deeper, inside the zone container, but are searched for from here;
    // the throwaway codec with null pointers only supplies the element name.
    const QList<QDomElement> zoneElements =
        descendantsNamed(element, Vtl15CsxpcBillingZone(nullptr, nullptr).tagName());
    std::vector<std::unique_ptr<Vtl15CpcBillingZone>> readZones;
    // Zones are matched by position, so a different count gives no usable pairing. With four zones
    // in the tariff and three in the file, no zone is read, while name and prices still are.
    if (zoneElements.size() == zones.size()) {
        for (int i = 0; i < zones.size(); ++i) {
            // Each copy starts from the present zone, so whatever the zone codec leaves alone
            // keeps its value.
            auto zone = std::make_unique<Vtl15CpcBillingZone>(*zones.at(i));
            const Status status =
                Vtl15CsxpcBillingZone(zone.get(), nullptr).readElement(zoneElements.at(i));
            if (status != Status_Ok)
                return status;
            readZones.push_back(std::move(zone));
        }
    } else {
        qCDebug(lcSerializersXml) << "invalid nodes count in billing zones" << zoneElements.size();
    }

    const QString name = textAttribute(element, kName);
    if (!name.isEmpty())
        m_tariff->setName(name);
    const QList<QDomElement> rates = descendantsNamed(element, kRates);
    if (rates.size() == 1) {
        for (const Settings::TariffRateType type : m_tariff->rateTypes()) {
            const QString text =
                textAttribute(rates.first(), Settings::rateTypeNames().value(type));
            // A missing or empty price keeps the present one instead of being converted to a
            // number.
            if (!text.isEmpty())
                m_tariff->setRate(type, textToDouble(text));
        }
    }
    // The values are assigned into the existing zone objects, so pointers to them stay valid.
    // After a count mismatch readZones is empty and the loop does nothing.
    for (std::size_t i = 0; i < readZones.size(); ++i)
        *zones.at(int(i)) = *readZones.at(i);
    return Status_Ok;
}

} // namespace Vtl15
