#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QDateTime>

namespace Vtl15 {

// The cost rule of one tariff as the cost calculators feed it: each energy increment is priced at
// the time it was drawn and added to the model's running energy total. The concrete models
// (single-zone and zone tariffs) live in models/tariffs. Energies are in Wh, prices per kWh.
// Totals are kept in double precision with compensated sums, so that a year of 10-minute rows
// still adds up to the cent. Used on one thread at a time.
class Vtl15ImtfTariffRateModel
{
public:
    virtual ~Vtl15ImtfTariffRateModel() = default;

    // The cost of an energy increment drawn at the given time; the increment is also added to
    // the energy total (a NaN total is first reset to 0). A NaN increment books nothing and
    // costs NaN.
    virtual double cost(const Vtl15CmtDateTime& dateTime, double energyIncrement) = 0;
    // The period the costs are computed for, given once before the computation; a model that
    // prices every moment alike ignores it.
    virtual void setDateTimeRange(const Vtl15CmtDateTimeRange& range) = 0;
    // The energy total and the cost back to NaN.
    virtual void reset() = 0;

    // The energy booked since the last reset (Wh); NaN when nothing was booked.
    virtual double energy() const = 0;
    // What the booked energy costs; NaN when nothing was booked or a needed price is missing.
    virtual double cost() const = 0;
    // Books an energy increase drawn at the given wall-clock time.
    virtual void addEnergy(const QDateTime& dateTime, float energyIncrement)
    {
        cost(Vtl15CmtDateTime::fromQDateTime(dateTime), double(energyIncrement));
    }
};

} // namespace Vtl15
