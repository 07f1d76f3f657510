/*
 * Prices energy by the time of day it was drawn. Zones and period are cut by rebuild() into peaks
 * per rate, and cost() with a time stamp looks up the rate there and books the increment under it.
 * The total is computed from the energy per rate and the current prices, so a later setRate() also
 * reprices what was booked. Zones and period may be set in either order, since each setter cuts
 * again.
 */
#include "Vtl15CmtfTariffRateModel.h"

#include "Vtl15IpcTariff.h"

#include <algorithm>

namespace Vtl15 {

namespace {

using Settings = Vtl15CetfTariffsSettings;

} // namespace

Vtl15CmtfTariffRateModel::Vtl15CmtfTariffRateModel()
{
    m_prices.fill(std::nan(""));
    // Builds the ranges even without zones or period, so that they are set up before the first
    // increment arrives.
    rebuild();
}

void Vtl15CmtfTariffRateModel::setRate(RateType rateType, double price)
{
    if (isRate(rateType))
        m_prices[rateType] = price;
}

double Vtl15CmtfTariffRateModel::rate(RateType rateType) const
{
    return isRate(rateType) ? m_prices[rateType] : std::nan("");
}

void Vtl15CmtfTariffRateModel::setZones(const Zones& zones)
{
    m_zones = zones;
    rebuild();
}

void Vtl15CmtfTariffRateModel::setDateTimeRange(const Vtl15CmtDateTimeRange& range)
{
    m_range = range;
    rebuild();
}

void Vtl15CmtfTariffRateModel::rebuild()
{
    Vtl15CmtfTariffZoneData::Periods periods;
    // Without a valid start no peaks are cut, and the ranges are built from the off-peak entry
    // alone.
    if (m_range.begin().isValid()) {
        for (const Vtl15CmtfTariffZoneData& zone : m_zones) {
            if (zone.isUsed())
                zone.appendPeriods(m_range, periods);
        }
    }
    // The peaks of several zones come one zone after the other; the ranges want them in time order.
    for (auto it = periods.begin(); it != periods.end(); ++it) {
        std::stable_sort(it.value().begin(), it.value().end(),
                         [](const Vtl15CmtDateTimeRange& a, const Vtl15CmtDateTimeRange& b) {
                             return a.begin() < b.begin();
                         });
    }
    // The sums of the ranges are not used; the keys only name the rates a zone tariff has.
    const QMap<RateType, double> prices{{Settings::TariffRateType_Morning, 0.0},
                                        {Settings::TariffRateType_Evening, 0.0},
                                        {Settings::TariffRateType_OffPeak, 0.0}};
    m_ranges.build(periods, {m_range, Settings::TariffRateType_OffPeak}, prices);
}

double Vtl15CmtfTariffRateModel::cost(const Vtl15CmtDateTime& dateTime, double energyIncrement)
{
    if (std::isnan(energyIncrement))
        return std::nan("");
    const RateType rateType = m_ranges.accumulate(dateTime, energyIncrement);
    // The increment enters the overall energy before the rate is checked, so energy() counts it
    // even when no rate is found and NaN is returned.
    m_energy.add(energyIncrement);
    if (!isRate(rateType))
        return std::nan("");
    m_energyByRate[rateType].add(energyIncrement);
    return energyIncrement / kUnitDivisor * m_prices[rateType];
}

// Only the booked energy is cleared; prices, zones and period stay.
void Vtl15CmtfTariffRateModel::reset()
{
    m_energy.clear();
    for (CompensatedSum& sum : m_energyByRate)
        sum.clear();
    m_ranges.reset();
}

double Vtl15CmtfTariffRateModel::cost() const
{
    if (!m_energy.isDefined())
        return std::nan("");
    CompensatedSum total;
    // Starts the total at zero for the case that energy was booked but under no rate, where the
    // loop adds nothing.
    total.add(0.0);
    for (int rateType = 0; rateType < kRateCount; ++rateType) {
        const CompensatedSum& sum = m_energyByRate[rateType];
        // Skipped before the price check, so a missing price matters only for a rate that has
        // energy.
        if (!sum.isDefined())
            continue;
        if (std::isnan(m_prices[rateType]))
            return std::nan("");
        // With 2000 Wh at 0.50 and 1000 Wh at 0.25 the total is 1000 + 250, and the division below
        // makes it 1.25.
        total.add(sum.value() * m_prices[rateType]);
    }
    return total.value() / kUnitDivisor;
}

void Vtl15CmtfTariffRateModel::load(const Vtl15IpcTariff& tariff, bool onlyZonesInUse)
{
    // Cleared first, so that a rate the new tariff lacks does not keep the price of the previous
    // one.
    m_prices.fill(std::nan(""));
    for (const RateType rateType : tariff.rateTypes())
        setRate(rateType, tariff.rate(rateType));
    Zones zones;
    for (const ZoneType zoneType : tariff.zoneTypes()) {
        Vtl15CmtfTariffZoneData zone(tariff.billingZone(zoneType));
        // rebuild() skips zones not in use, so marking the copy as used is what lets every zone
        // count.
        if (!onlyZonesInUse)
            zone.setUsed(true);
        zones.insert(zoneType, zone);
    }
    // The zones are handed over together, so the periods are cut just once.
    setZones(zones);
}

double Vtl15CmtfTariffRateModel::energy(RateType rateType) const
{
    return isRate(rateType) ? m_energyByRate[rateType].value() : std::nan("");
}

} // namespace Vtl15
