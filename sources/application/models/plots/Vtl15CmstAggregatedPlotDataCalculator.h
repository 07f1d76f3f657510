#pragma once

#include "Vtl15CmstAggregatedPlotData.h"

#include <QtCore/QList>

#include <memory>

namespace Vtl15 {

class Vtl15ImtfTariffRateModel;

// The energy-cost series of a recording: one series per tariff rate model, each the running total
// of what the energy of the reader's rows has cost since the range's begin. The reader's columns
// are energy counters; a row's energy is the growth of their sum since the row before, priced at
// the middle of the row's interval. The counters of the last row at or before the begin (within
// one and a half periods) are the starting point, so a range that starts inside a recording does
// not charge the energy counted before it. A gap of more than one and a half periods interrupts
// the lines and its energy is not charged; a row with a missing counter (NaN) shows as a hole and
// its energy is charged with the next complete row; counters that go back (reset) start again
// without taking back what was charged. The totals are summed with compensation, so
// a year of 10-minute rows keeps its cent. Lifecycle and threads as the plot data.
class Vtl15CmstAggregatedPlotDataCalculator : public Vtl15CmstAggregatedPlotData
{
public:
    using RateModels = QList<std::shared_ptr<Vtl15ImtfTariffRateModel>>;

    Vtl15CmstAggregatedPlotDataCalculator(std::shared_ptr<Vtl15IestTableReader> reader,
                                          const Vtl15CmtDateTimeRange& range);
    ~Vtl15CmstAggregatedPlotDataCalculator() override;

    // Every series has the value type and the period of the reader's first column.
    Vtl15CmgValueTypeWithUnit columnValueType(unsigned column) const override;
    qint64 columnPeriod(unsigned column) const override;

    // Computes the cost series while running is true (null: never cancelled), writing the
    // progress in percent to progressOut when given. True when the range was read to its end;
    // false when cancelled, leaving the plot data as it was.
    virtual bool calculateCosts(const std::atomic<bool>* running, double* progressOut);
    // The models to price with, in series order (null entries are dropped); the column count
    // becomes their number and each is given the range.
    virtual void setRateModels(const RateModels& models);
    const RateModels& rateModels() const { return m_rateModels; }

private:
    RateModels m_rateModels;
};

} // namespace Vtl15
