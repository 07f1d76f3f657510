#pragma once

#include "Vtl15IpcTariff.h"

namespace Vtl15 {

// The annual tariff: one billing zone per month, with morning-peak, evening-peak and off-peak rates.
class Vtl15CpcTariffAnnual : public Vtl15IpcTariff
{
    Q_OBJECT

public:
    explicit Vtl15CpcTariffAnnual(QObject* parent = nullptr);
    ~Vtl15CpcTariffAnnual() override = default;

    Vtl15CpcTariffAnnual& operator=(const Vtl15CpcTariffAnnual& other);

    QList<Settings::ZoneType> zoneTypes() const override;
    // "value not handled:" and -1 for a type other than the twelve months.
    int zoneIndex(Settings::ZoneType type) const override;
};

} // namespace Vtl15
