/*
 * Keeps a currency text per country beside three tariffs held by value. The constructor lays down
 * the country keys with empty texts, and the setters replace texts only under keys that exist. The
 * current country is read from the default locale on each call, so a change of that locale selects
 * another text without any update here.
 */
#include "Vtl15CpcTariffs.h"

#include "TariffLists.h"

namespace Vtl15 {

Vtl15CpcTariffs::Vtl15CpcTariffs(QObject* parent)
    : Vtl15Ipg(parent)
{
    for (const QLocale::Country country : TariffLists::currencyCountries())
        m_currencies.insert(country, QString());
}

// Delegation first builds this object's own tariffs and zones; the assignment then copies values
// into them.
Vtl15CpcTariffs::Vtl15CpcTariffs(const Vtl15CpcTariffs& other)
    : Vtl15CpcTariffs(other.parent())
{
    *this = other;
}

Vtl15CpcTariffs& Vtl15CpcTariffs::operator=(const Vtl15CpcTariffs& other)
{
    if (this == &other)
        return *this;
    m_currencies = other.m_currencies;
    m_singleZone = other.m_singleZone;
    m_multiZone = other.m_multiZone;
    m_annual = other.m_annual;
    return *this;
}

Vtl15IpcTariff& Vtl15CpcTariffs::tariff(int type)
{
    switch (type) {
    case Vtl15CetfTariffsSettings::TariffType_MultiZone: return m_multiZone;
    case Vtl15CetfTariffsSettings::TariffType_Annual: return m_annual;
    default: return m_singleZone;
    }
}

const Vtl15IpcTariff& Vtl15CpcTariffs::tariff(int type) const
{
    // The other overload only picks a member and changes nothing, so both can share one switch.
    return const_cast<Vtl15CpcTariffs*>(this)->tariff(type);
}

QString Vtl15CpcTariffs::currency() const
{
    return m_currencies.value(currentCountry());
}

void Vtl15CpcTariffs::setCurrency(const QString& currency)
{
    if (currency == this->currency())
        return;
    setCurrencyFor(currentCountry(), currency);
    emit signalDataChanged();
}

void Vtl15CpcTariffs::setCurrencyFor(QLocale::Country country, const QString& currency)
{
    // A lookup instead of an insertion, so that a country without an entry does not gain one.
    const auto it = m_currencies.find(country);
    if (it != m_currencies.end())
        it.value() = currency;
}

QLocale::Country Vtl15CpcTariffs::currentCountry()
{
    // The translator installs the locale of the chosen language as the default locale.
    return QLocale().country();
}

} // namespace Vtl15
