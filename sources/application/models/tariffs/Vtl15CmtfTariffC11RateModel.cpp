/*
 * Prices energy at one all-day rate: an increment is priced on its own as it is booked, while the
 * total is computed from the summed energy.
 */
#include "Vtl15CmtfTariffC11RateModel.h"

#include "Vtl15IpcTariff.h"

namespace Vtl15 {

void Vtl15CmtfTariffC11RateModel::load(const Vtl15IpcTariff& tariff)
{
    setRate(tariff.rate(Vtl15CetfTariffsSettings::TariffRateType_AllDay));
}

double Vtl15CmtfTariffC11RateModel::cost(const Vtl15CmtDateTime&, double energyIncrement)
{
    // A NaN increment is not booked and leaves the total as it was.
    if (std::isnan(energyIncrement))
        return std::nan("");
    m_energy.add(energyIncrement);
    return energyIncrement / kUnitDivisor * m_price;
}

double Vtl15CmtfTariffC11RateModel::cost() const
{
    return m_energy.value() / kUnitDivisor * m_price;
}

} // namespace Vtl15
