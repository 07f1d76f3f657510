/*
 * Writes one currency element per listed country, followed by the three tariffs, each through its
 * own codec. Reading fills a copy of the whole group, first the tariffs and then the currency
 * texts, and assigns it back at the end. The tariff codecs work on members of that copy, so a
 * refusal simply drops it.
 */
#include "Vtl15CsxpcTariffs.h"

#include "Vtl15CsxpcTariffAnnual.h"
#include "Vtl15CsxpcTariffMultiZone.h"
#include "Vtl15CsxpcTariffSingleZone.h"
#include "Vtl15ValueTexts.h"
#include "Vtl15XmlElements.h"

#include "TariffLists.h"
#include "Vtl15CpcTariffs.h"

namespace Vtl15 {
namespace {

const QString kCurrency = QStringLiteral("Currency");
const QString kCountry = QStringLiteral("country");
const QString kText = QStringLiteral("text");

} // namespace

Vtl15CsxpcTariffs::Vtl15CsxpcTariffs(Vtl15CpcTariffs* tariffs, QDomElement* parent)
    : Vtl15IsxElementSerializer(parent)
    , m_tariffs(tariffs)
{
}

QString Vtl15CsxpcTariffs::tagName() const
{
    return QStringLiteral("Tariffs");
}

void Vtl15CsxpcTariffs::writeElement(QDomElement& element)
{
    QDomDocument document = element.ownerDocument();
    // The fixed country list drives the output, so each listed country gets an element even if its
    // text is empty.
    for (const QLocale::Country country : TariffLists::currencyCountries()) {
        QDomElement currency = document.createElement(kCurrency);
        setTextAttribute(currency, kCountry, countryToText(country));
        setTextAttribute(currency, kText, m_tariffs->currencies().value(country));
        element.appendChild(currency);
    }
    Vtl15CsxpcTariffSingleZone(&m_tariffs->singleZone(), &element).serialize();
    Vtl15CsxpcTariffMultiZone(&m_tariffs->multiZone(), &element).serialize();
    Vtl15CsxpcTariffAnnual(&m_tariffs->annual(), &element).serialize();
}

namespace {

// Reads a tariff from its one element below the group; none or several keep it.
Status readTariff(const QDomElement& group, Vtl15IsxElementSerializer&& codec)
{
    // The codec itself names the element to look for, so one function serves all three tariff
    // types. The temporary passed in lives until the call returns.
    const QList<QDomElement> matches = descendantsNamed(group, codec.tagName());
    if (matches.size() != 1)
        return Status_Ok;
    return codec.readElement(matches.first());
}

} // namespace

Status Vtl15CsxpcTariffs::readElement(const QDomElement& element)
{
    // Read into a copy and taken over whole, so that a refused tariff changes nothing.
    Vtl15CpcTariffs read(*m_tariffs);
    // The first refusal skips the remaining tariffs, and its status is the one returned.
    Status status = readTariff(element, Vtl15CsxpcTariffSingleZone(&read.singleZone(), nullptr));
    if (status == Status_Ok)
        status = readTariff(element, Vtl15CsxpcTariffMultiZone(&read.multiZone(), nullptr));
    if (status == Status_Ok)
        status = readTariff(element, Vtl15CsxpcTariffAnnual(&read.annual(), nullptr));
    if (status != Status_Ok)
        return status;

    const QList<QLocale::Country> countries = TariffLists::currencyCountries();
    const QList<QDomElement> currencies = descendantsNamed(element, kCurrency);
    // The limit counts elements, not recognised countries. With ten listed countries and twelve
    // elements the last two are never looked at, and an element for an unlisted country still uses
    // up a place. With three elements, countries not named keep their texts.
    const int count = qMin(currencies.size(), countries.size());
    for (int i = 0; i < count; ++i) {
        const QDomElement& currency = currencies.at(i);
        // The group keeps texts only for its own countries; any other is ignored there.
        read.setCurrencyFor(textToCountry(textAttribute(currency, kCountry)),
                            textAttribute(currency, kText));
    }
    *m_tariffs = read;
    return Status_Ok;
}

} // namespace Vtl15
