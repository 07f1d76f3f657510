#pragma once

#include "Vtl15IpcTariff.h"

namespace Vtl15 {

// The single-zone tariff: one all-day rate and one billing zone.
class Vtl15CpcTariffSingleZone : public Vtl15IpcTariff
{
    Q_OBJECT

public:
    explicit Vtl15CpcTariffSingleZone(QObject* parent = nullptr);
    ~Vtl15CpcTariffSingleZone() override = default;

    Vtl15CpcTariffSingleZone& operator=(const Vtl15CpcTariffSingleZone& other);

    QList<Settings::ZoneType> zoneTypes() const override;
    // "value not handled:" and -1 for a type other than ZoneType_Single.
    int zoneIndex(Settings::ZoneType type) const override;
};

} // namespace Vtl15
