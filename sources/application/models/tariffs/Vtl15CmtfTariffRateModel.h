#pragma once

#include "CompensatedSum.h"
#include "Vtl15CetfTariffRateRanges.h"
#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmtfTariffZoneData.h"
#include "Vtl15ImtfTariffRateModel.h"

#include <array>

namespace Vtl15 {

// The rate model of a zone tariff (the multi-zone and the annual tariff): within the days a zone
// in use prices, its morning peak costs the morning rate and its evening peak the evening rate;
// every other moment costs the off-peak rate. An increment is priced by the time stamp of the end
// of its interval: a peak (from, to] takes the intervals that end after its start up to its end.
// The period given by setDateTimeRange() is cut into these peaks once; values outside it cost
// the off-peak rate. The energy is summed per rate and priced once per rate, so the total cost
// is as exact as the energy sums. Used on one thread at a time.
class Vtl15IpcTariff;

class Vtl15CmtfTariffRateModel : public Vtl15ImtfTariffRateModel
{
public:
    using RateType = Vtl15CetfTariffsSettings::TariffRateType;
    using ZoneType = Vtl15CetfTariffsSettings::ZoneType;
    using Zones = Vtl15CmgMap<ZoneType, Vtl15CmtfTariffZoneData>;

    static constexpr double kUnitDivisor = 1000.0;

    // No prices, no zones, no period, nothing booked.
    Vtl15CmtfTariffRateModel();
    ~Vtl15CmtfTariffRateModel() override = default;

    // The price of a kWh of a rate (morning, evening, off-peak). Takes effect for what is booked
    // afterwards and for the total cost().
    void setRate(RateType rateType, double price);
    double rate(RateType rateType) const;
    // The billing zones; those not in use are ignored. The periods are cut again.
    void setZones(const Zones& zones);
    const Zones& zones() const { return m_zones; }

    double cost(const Vtl15CmtDateTime& dateTime, double energyIncrement) override;
    // Cuts the period into the peaks of the zones; what was booked is kept.
    void setDateTimeRange(const Vtl15CmtDateTimeRange& range) override;
    void reset() override;
    double energy() const override { return m_energy.value(); }
    // The sum over the rates of their energy times their price; NaN when nothing was booked or a
    // rate with booked energy has no price.
    double cost() const override;

    // Takes the prices and the zones of a tariff of the program configuration: only the zones in
    // use (the multi-zone tariff's shown zones) when onlyZonesInUse, else every zone (the annual
    // tariff's months).
    void load(const Vtl15IpcTariff& tariff, bool onlyZonesInUse);

    // The energy booked under one rate; NaN when none was.
    double energy(RateType rateType) const;

private:
    void rebuild();

    static constexpr int kRateCount = 4;
    static bool isRate(RateType rateType) { return rateType >= 0 && rateType < kRateCount; }

    // By rate type; NaN for a rate without a price.
    std::array<double, kRateCount> m_prices;
    Zones m_zones;
    Vtl15CmtDateTimeRange m_range;
    Vtl15CetfTariffRateRanges m_ranges;
    std::array<CompensatedSum, kRateCount> m_energyByRate;
    CompensatedSum m_energy;
};

} // namespace Vtl15
