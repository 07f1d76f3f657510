#pragma once

#include "MergedRunCursor.h"
#include "RamSortingCache.h"
#include "Vtl15CestAggregateA1TableReaderFactory.h"
#include "Vtl15CmgBool.h"
#include "Vtl15CmstEmptyColumnModel.h"
#include "Vtl15IestTableReader.h"
#include "Vtl15ImstAvgCalculator.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15IeaArchiver;
class Vtl15IestRecordingSettings;

// A table of an averaging longer than the stored one (one hour from 10-minute rows, ...): an
// inner table reader over the stored rows, whose rows are combined per recording period into rows
// of the longer span, each column by its averaging calculator. Rows are counted per recording
// period of the A1 set ("/M"), the first row of a period starting at the period's begin. Owns its
// inner reader and calculators; one thread at a time, like every table reader.
class Vtl15CestAggregatedTableReaderDecorator final : public Vtl15IestTableReader
{
public:
    // What the stored data of the point holds and the settings it was recorded with.
    struct Source
    {
        // The point schema's columns with their storage averagings.
        Vtl15CestAggregateA1TableReaderFactory::ColumnList columns;
        // (value type, averaging) of the schema's columns.
        QVector<QPair<Vtl15CmgValueType, quint8>> available;
        quint8 mainsType = 1;
        int thdMode = 0;
        // 0 Budeanu; any other value the IEEE 1459 quantities.
        int passivePowerMethod = 1;
    };

    // The inner reader is made at once over the shortest averaging at which the source stores
    // requested columns (the source's shortest where it stores none); settings is used only
    // during the construction.
    Vtl15CestAggregatedTableReaderDecorator(const QVector<Vtl15CmgValueTypeWithUnit>& requests,
                                            int a1SetCode, Averaging averaging,
                                            const Source& source, const Vtl15IeaArchiver& archive,
                                            const Vtl15CmtDateTimeRange& range,
                                            const QSharedPointer<RamSortingCache>& cache,
                                            const Vtl15IestRecordingSettings& settings);
    ~Vtl15CestAggregatedTableReaderDecorator() override;

    Vtl15CestAggregatedTableReaderDecorator(const Vtl15CestAggregatedTableReaderDecorator&) =
        delete;
    Vtl15CestAggregatedTableReaderDecorator&
    operator=(const Vtl15CestAggregatedTableReaderDecorator&) = delete;

    // Status_OperationError without an inner reader; Status_ArgumentInvalid when the row span is
    // no whole multiple (of at least two) of the inner row duration.
    Status attach() override;
    Status detach() override;
    int rowCountIn(const Vtl15CmtDateTimeRange& range) override;
    int rowCount() override;
    int rowDataSize() override;
    Vtl15CmtDateTime seekFirstNotBefore(Vtl15CmtDateTime t) override;
    Vtl15CmtDateTime seekToIndex(int index) override;
    Vtl15CmtDateTime seekPrevious() override;
    Vtl15CmtDateTime seekNext() override;
    qint64 currentIndex() override;
    // The requested columns (the hidden reference columns of the inner reader are not shown).
    int columnCount() override;
    Vtl15CmgValueTypeWithUnit columnValueType(int column) override;
    Vtl15CmtDateTimeSpan columnNominalSpan(int column) override;
    Vtl15CmtDateTimeSpan columnRowDuration(int column) override;
    Vtl15CmtDateTimeSpan rowDuration() override;
    // NaN for a column without a calculator.
    double value(int column) override;
    // The inner reader's model; null without an inner reader or past its columns.
    Vtl15ImstAggregateColumnModel* column(int column) override;
    Vtl15CmtDateTimeRange range() override;
    bool rowFlag() override;

    bool hasInnerReader() const { return bool(m_inner); }
    int ratio() const { return m_ratio; }

private:
    bool isReady() const { return bool(m_attached) && !m_cursor.isNull() && m_inner; }
    int periodCount() const { return m_boundaries.size() / 2; }
    Vtl15CmtDateTime periodBegin(int period) const { return m_boundaries.at(2 * period); }
    Vtl15CmtDateTime periodEnd(int period) const { return m_boundaries.at(2 * period + 1); }
    // The period that holds t, or the next one when t lies between periods (the last one past
    // the end).
    int periodOf(Vtl15CmtDateTime t) const;
    // Moves the inner reader to the last inner row of the cursor's merged row and gives its time.
    Vtl15CmtDateTime rowTime(const MergedRunCursor& cursor);
    // The row before the cursor; the null cursor before the first row.
    MergedRunCursor previousOf(const MergedRunCursor& cursor) const;
    Vtl15CmtDateTime invalidate();
    void createCalculators(const Source& source);
    const Vtl15ImstAggregateColumnModel* hiddenColumn(const Vtl15CmgValueType& valueType) const;

    QVector<Vtl15CmgValueTypeWithUnit> m_requests;
    QVector<Vtl15CmgValueTypeWithUnit> m_quantities;
    QVector<Vtl15CmtDateTime> m_boundaries;
    // Merged rows in periods 0 to k; the cursor reads them.
    QVector<quint64> m_cumulative;
    MergedRunCursor m_cursor{m_cumulative};
    Vtl15CmtDateTimeSpan m_rowSpan;
    int m_ratio = 0;
    Vtl15CmgBool m_attached{0, QStringLiteral("Attach error!")};
    qint64 m_total = 0;
    std::shared_ptr<Vtl15IestTableReader> m_inner;
    Vtl15CmstEmptyColumnModel m_empty{Vtl15CmgValueTypeWithUnit()};
    std::vector<std::unique_ptr<Vtl15ImstAvgCalculator>> m_calculators;
};

} // namespace Vtl15
