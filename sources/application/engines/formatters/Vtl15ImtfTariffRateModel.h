#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"

namespace Vtl15 {

// The cost rule of one tariff as the cost calculators feed it: each energy increment is priced at
// the time it was drawn and added to the model's running energy total. The concrete models
// (single-zone, multi-zone, annual) belong to the tariff reports. Used on one thread at a time.
class Vtl15ImtfTariffRateModel
{
public:
    virtual ~Vtl15ImtfTariffRateModel() = default;

    // The cost of an energy increment drawn at the given time; the increment is also added to
    // the energy total (a NaN total is first reset to 0).
    virtual double cost(const Vtl15CmtDateTime& dateTime, double energyIncrement) = 0;
    // The period the costs are computed for, given once before the computation; a model that
    // prices every moment alike ignores it.
    virtual void setDateTimeRange(const Vtl15CmtDateTimeRange& range) = 0;
    // The energy total back to NaN.
    virtual void reset() = 0;
};

} // namespace Vtl15
