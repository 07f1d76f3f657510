#pragma once

#include "AggregatedRows.h"
#include "ReportsTableReaderSource.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <limits>
#include <memory>

namespace VtlTest {

// The table readers of a report data loader over stored rows: every requested column is
// served from the values given for it (NaN for a column without values), written as the import
// writes aggregated rows and read back by the archive's own table reader. Counts the readers
// made and can refuse them. Header-only, linked with the aggregates library.
class ReportRowsSource final : public Reports::ReportsTableReaderSource
{
public:
    // The rows end at these minutes after AggregatedRows::kFirstTick.
    explicit ReportRowsSource(const QVector<quint64>& minutes)
        : m_minutes(minutes)
    {
    }

    void setValues(const Vtl15::Vtl15CmgValueTypeWithUnit& column, const QVector<float>& values)
    {
        m_values.insert(column, values);
    }
    void setRefusing(bool refusing) { m_refusing = refusing; }
    // Columns the recording does not hold: a reader asked for one of them is refused, as the
    // archive refuses it.
    void setUnstored(const QSet<Vtl15::Vtl15CmgValueTypeWithUnit>& columns)
    {
        m_unstored = columns;
    }
    // Measure types the recording's schema does not hold.
    void setMissingMeasureTypes(const QSet<quint8>& types) { m_missing = types; }
    void setFirmwareCurrent(bool current) { m_firmwareCurrent = current; }
    int readersMade() const { return *m_readersMade; }

    std::unique_ptr<Vtl15::Vtl15IestTableReader>
    create(quint8, const QVector<Vtl15::Vtl15CmgValueTypeWithUnit>& columns,
           const Vtl15::Vtl15CmtDateTimeRange& period, double, double) const override
    {
        if (m_refusing || columns.isEmpty())
            return nullptr;
        for (const Vtl15::Vtl15CmgValueTypeWithUnit& column : columns) {
            if (m_unstored.contains(column))
                return nullptr;
        }
        ++*m_readersMade;
        auto rows = std::make_shared<AggregatedRows>(columns);
        for (int row = 0; row < m_minutes.size(); ++row) {
            QVector<float> values;
            for (const Vtl15::Vtl15CmgValueTypeWithUnit& column : columns) {
                const QVector<float> stored = m_values.value(column);
                values << (row < stored.size() ? stored.at(row)
                                               : std::numeric_limits<float>::quiet_NaN());
            }
            rows->addRow(m_minutes.at(row), values);
        }
        return std::make_unique<Reader>(rows, rows->reader(false, period));
    }

    bool offersMeasureType(quint8 measureType) const override
    {
        return !m_missing.contains(measureType);
    }
    bool keepsColumn(const Vtl15::Vtl15CmgValueTypeWithUnit& column) const override
    {
        return !m_unstored.contains(column);
    }
    bool isFirmwareCurrent() const override { return m_firmwareCurrent; }

private:
    // Keeps the stored rows alive as long as their reader.
    class Reader final : public Vtl15::Vtl15IestTableReader
    {
    public:
        Reader(std::shared_ptr<AggregatedRows> rows,
               std::shared_ptr<Vtl15::Vtl15IestTableReader> inner)
            : m_rows(std::move(rows))
            , m_inner(std::move(inner))
        {
        }
        Vtl15::Status attach() override { return m_inner->attach(); }
        Vtl15::Status detach() override { return m_inner->detach(); }
        int rowCountIn(const Vtl15::Vtl15CmtDateTimeRange& r) override
        {
            return m_inner->rowCountIn(r);
        }
        int rowCount() override { return m_inner->rowCount(); }
        int rowDataSize() override { return m_inner->rowDataSize(); }
        Vtl15::Vtl15CmtDateTime seekFirstNotBefore(Vtl15::Vtl15CmtDateTime t) override
        {
            return m_inner->seekFirstNotBefore(t);
        }
        Vtl15::Vtl15CmtDateTime seekToIndex(int index) override
        {
            return m_inner->seekToIndex(index);
        }
        Vtl15::Vtl15CmtDateTime seekPrevious() override { return m_inner->seekPrevious(); }
        Vtl15::Vtl15CmtDateTime seekNext() override { return m_inner->seekNext(); }
        qint64 currentIndex() override { return m_inner->currentIndex(); }
        int columnCount() override { return m_inner->columnCount(); }
        Vtl15::Vtl15CmgValueTypeWithUnit columnValueType(int c) override
        {
            return m_inner->columnValueType(c);
        }
        Vtl15::Vtl15CmtDateTimeSpan columnNominalSpan(int c) override
        {
            return m_inner->columnNominalSpan(c);
        }
        Vtl15::Vtl15CmtDateTimeSpan columnRowDuration(int c) override
        {
            return m_inner->columnRowDuration(c);
        }
        Vtl15::Vtl15CmtDateTimeSpan rowDuration() override { return m_inner->rowDuration(); }
        double value(int c) override { return m_inner->value(c); }
        Vtl15::Vtl15ImstAggregateColumnModel* column(int c) override { return m_inner->column(c); }
        Vtl15::Vtl15CmtDateTimeRange range() override { return m_inner->range(); }
        bool rowFlag() override { return m_inner->rowFlag(); }

    private:
        std::shared_ptr<AggregatedRows> m_rows;
        std::shared_ptr<Vtl15::Vtl15IestTableReader> m_inner;
    };

    QVector<quint64> m_minutes;
    QHash<Vtl15::Vtl15CmgValueTypeWithUnit, QVector<float>> m_values;
    bool m_refusing = false;
    QSet<Vtl15::Vtl15CmgValueTypeWithUnit> m_unstored;
    QSet<quint8> m_missing;
    bool m_firmwareCurrent = true;
    std::shared_ptr<int> m_readersMade = std::make_shared<int>(0);
};

} // namespace VtlTest
