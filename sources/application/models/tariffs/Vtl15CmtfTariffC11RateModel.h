#pragma once

#include "CompensatedSum.h"
#include "Vtl15ImtfTariffRateModel.h"

namespace Vtl15 {

// The rate model of the single-zone tariff: every watt-hour costs the same, whenever it was drawn.
// The cost of an increment is the increment divided by the unit divisor (Wh per kWh) times the
// price. Used on one thread at a time.
class Vtl15IpcTariff;

class Vtl15CmtfTariffC11RateModel : public Vtl15ImtfTariffRateModel
{
public:
    static constexpr double kUnitDivisor = 1000.0;

    // No price (NaN) and nothing booked.
    Vtl15CmtfTariffC11RateModel() = default;
    ~Vtl15CmtfTariffC11RateModel() override = default;

    // The price of a kWh.
    void setRate(double price) { m_price = price; }
    double rate() const { return m_price; }
    // Takes the all-day price of a tariff of the program configuration.
    void load(const Vtl15IpcTariff& tariff);

    double cost(const Vtl15CmtDateTime& dateTime, double energyIncrement) override;
    // The single price applies at every moment: the period changes nothing.
    void setDateTimeRange(const Vtl15CmtDateTimeRange&) override { }
    void reset() override { m_energy.clear(); }
    double energy() const override { return m_energy.value(); }
    // The summed energy times the price, so that the total does not drift from the energy.
    double cost() const override;

private:
    double m_price = std::nan("");
    CompensatedSum m_energy;
};

} // namespace Vtl15
