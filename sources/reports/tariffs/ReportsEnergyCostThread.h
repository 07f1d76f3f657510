#pragma once

#include "RamSortingCache.h"
#include "Vtl15CarTariffs.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QThread>
#include <QtCore/QVector>

#include <atomic>
#include <functional>

namespace Vtl15 {

class Vtl15IeaArchiver;

// The worker thread of the energy-cost calculation: runs the calculator once over the inputs.
// The calculator is borrowed and must outlive the thread; status() and progress() may be read
// from any thread while it runs.
class ReportsEnergyCostThread : public QThread
{
    Q_OBJECT

public:
    using UnitFunction = std::function<qint32(const Vtl15CmgValueType&)>;

    struct Inputs
    {
        QSharedPointer<Vtl15IeaArchiver> archive;
        // The column order of the data.
        QVector<Vtl15CmgValueTypeWithUnit> columns;
        // The shown unit of a quantity.
        UnitFunction unit;
        // The analysis views' cache of row times. Not read here: it serves the GUI thread's
        // readers while the calculation runs and allows one thread at a time, so the worker
        // reads through a cache of its own.
        QSharedPointer<RamSortingCache> sortingCache;
        // 0 main, 1 standard, 2 additional, 3 standard of the fast-stream norms.
        int pointIndex = 0;
        // The analysis selection's range.
        Vtl15CmtDateTimeRange selectionRange;
    };

    ReportsEnergyCostThread(Vtl15CarTariffs* calculator, Inputs inputs);
    ~ReportsEnergyCostThread() override;

    // -1 until run() ends, then the calculation's result (0 = Ok).
    int status() const { return m_status.load(); }
    // 0..100: 0.2 of the calculator's reading progress and 0.8 of its calculation progress.
    double progress() const;

protected:
    // No exception leaves it: one becomes Status_OperationError.
    void run() override;

private:
    Vtl15CarTariffs* m_calculator = nullptr;
    Inputs m_inputs;
    std::atomic<int> m_status{-1};
};

} // namespace Vtl15
