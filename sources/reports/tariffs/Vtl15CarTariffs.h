#pragma once

#include "RamSortingCache.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CprTariffs.h"
#include "Vtl15Status.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <atomic>
#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15CmstAggregatedPlotDataCalculator;
class Vtl15CmtfTariffC11RateModel;
class Vtl15CmtfTariffRateModel;
class Vtl15CpcTariffs;
class Vtl15IeaArchiver;

// The energy-cost calculator: prices the active energy a recording drew in a range under the
// three tariffs of the program configuration and fills the tariff record with it. Constructed on
// the GUI thread (the tariffs are copied out of the settings there); calculate() then runs once
// per calculator on a worker thread while other threads read the progress. The record and the
// running flag are borrowed and must outlive the calculator; the calculation stops soon after the
// flag turns false (a null flag never does).
class Vtl15CarTariffs
{
public:
    using UnitFunction = std::function<qint32(const Vtl15CmgValueType&)>;

    Vtl15CarTariffs(Vtl15CprTariffs* tariffs, const Vtl15CmtDateTimeRange& range,
                    const QSharedPointer<Vtl15IeaArchiver>& archive,
                    const Vtl15CpcTariffs& settings, const std::atomic<bool>* running);
    virtual ~Vtl15CarTariffs();

    Vtl15CarTariffs(const Vtl15CarTariffs&) = delete;
    Vtl15CarTariffs& operator=(const Vtl15CarTariffs&) = delete;

    // Reads the active-energy counters of the point (0 main, 1 standard, 2 additional, 3 standard
    // of the fast-stream norms) and prices them. columns: the column order of the shown data; its
    // active-energy columns are read when it has any, else those of the point's schema (the total
    // when stored, otherwise the phases). unit: the shown unit of a quantity (null: 0). The rows
    // are read through sortingCache, a cache of the calculator's own when null (a shared cache
    // serves one thread at a time). The reader covers readRange too when valid. Status_Ok with
    // the record filled; otherwise the record is left empty: Status_Terminated when cancelled, Status_ArgumentInvalid without a
    // record or for a range without a begin or with its end not after it, the statuses of
    // energyDataStatus() for the archive and the point, Status_OpenError when the reader does not
    // open, and Status_NoMatch when no interval of the range has its counters.
    virtual Status calculate(const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                             const UnitFunction& unit,
                             const QSharedPointer<RamSortingCache>& sortingCache, int pointIndex,
                             const Vtl15CmtDateTimeRange& readRange = Vtl15CmtDateTimeRange());

    // Percent of the range read (the intervals that have data counted) and of the range priced;
    // from any thread.
    double readingProgress() const { return m_readingProgress.load(std::memory_order_relaxed); }
    double calculationProgress() const;

    Vtl15CmtDateTimeRange range() const { return m_range; }

    // The active-energy columns read at the point: those of columns when it has any, else the
    // schema's total, else its phases. Empty without an archive, a schema or energy columns.
    static QVector<Vtl15CmgValueTypeWithUnit>
    energyColumns(const Vtl15IeaArchiver& archive, int pointIndex,
                  const QVector<Vtl15CmgValueTypeWithUnit>& columns, const UnitFunction& unit);

private:
    bool isRunning() const;

    Vtl15CprTariffs* m_tariffs = nullptr;
    Vtl15CmtDateTimeRange m_range;
    QSharedPointer<Vtl15IeaArchiver> m_archive;
    const std::atomic<bool>* m_running = nullptr;
    // Copied from the settings on the constructing thread.
    Vtl15CprTariffs m_template;
    std::shared_ptr<Vtl15CmtfTariffC11RateModel> m_single;
    std::shared_ptr<Vtl15CmtfTariffRateModel> m_multiZone;
    std::shared_ptr<Vtl15CmtfTariffRateModel> m_annual;
    // The reading and pricing of the calculation; kept until the calculator goes.
    QSharedPointer<RamSortingCache> m_sortingCache;
    std::unique_ptr<Vtl15CmstAggregatedPlotDataCalculator> m_plot;
    std::atomic<bool> m_plotReady{false};
    std::atomic<double> m_readingProgress{0};
    std::atomic<double> m_calculationProgress{0};
};

} // namespace Vtl15
