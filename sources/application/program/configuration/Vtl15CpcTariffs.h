#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15CpcTariffAnnual.h"
#include "Vtl15CpcTariffMultiZone.h"
#include "Vtl15CpcTariffSingleZone.h"
#include "Vtl15Ipg.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

namespace Vtl15 {

// The user's energy tariffs: a currency text per country and the single-zone, multi-zone and
// annual tariff. GUI thread only.
class Vtl15CpcTariffs : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit Vtl15CpcTariffs(QObject* parent = nullptr);
    // A group under the source's parent holding a copy of the source's values.
    Vtl15CpcTariffs(const Vtl15CpcTariffs& other);
    ~Vtl15CpcTariffs() override = default;

    // Copies the currencies and the three tariffs. No signal.
    Vtl15CpcTariffs& operator=(const Vtl15CpcTariffs& other);

    // The multi-zone tariff for 1, the annual tariff for 2, the single-zone tariff otherwise.
    Vtl15IpcTariff& tariff(int type);
    const Vtl15IpcTariff& tariff(int type) const;
    Vtl15CpcTariffSingleZone& singleZone() { return m_singleZone; }
    const Vtl15CpcTariffSingleZone& singleZone() const { return m_singleZone; }
    Vtl15CpcTariffMultiZone& multiZone() { return m_multiZone; }
    const Vtl15CpcTariffMultiZone& multiZone() const { return m_multiZone; }
    Vtl15CpcTariffAnnual& annual() { return m_annual; }
    const Vtl15CpcTariffAnnual& annual() const { return m_annual; }

    const Vtl15CmgMap<QLocale::Country, QString>& currencies() const { return m_currencies; }
    // The currency of the country of the current language (the default locale's country); empty
    // when that country has no currency entry.
    QString currency() const;
    // Stores the text for the current country when it has a currency entry; signalDataChanged()
    // whenever the text differs from currency(), stored or not.
    void setCurrency(const QString& currency);
    // Stores the text when the country has a currency entry. No signal.
    void setCurrencyFor(QLocale::Country country, const QString& currency);

signals:
    // Relayed currency edits of the energy-cost dialog; the group itself never emits it.
    void signalCurrencyChanged(const QString& currency);

private:
    static QLocale::Country currentCountry();

    Vtl15CmgMap<QLocale::Country, QString> m_currencies;
    Vtl15CpcTariffSingleZone m_singleZone;
    Vtl15CpcTariffMultiZone m_multiZone;
    Vtl15CpcTariffAnnual m_annual;
};

} // namespace Vtl15
