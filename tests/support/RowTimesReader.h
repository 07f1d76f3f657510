/*
 * Answers row positions from a fixed vector of time stamps and gives empty or neutral values for
 * the rest. Both single steps go through seekToIndex, so one cursor serves every seek that moves.
 */
#pragma once

#include "Vtl15IestTableReader.h"

#include <QtCore/QVector>

#include <utility>

namespace VtlTest {

// A table reader of fixed row time stamps and no columns: enough for what asks only when the
// rows are (first and last row, seeking by index). Header-only, linked with the analysis models.
class RowTimesReader final : public Vtl15::Vtl15IestTableReader
{
public:
    explicit RowTimesReader(QVector<Vtl15::Vtl15CmtDateTime> rows)
        : m_rows(std::move(rows))
    {
    }

    Vtl15::Status attach() override { return Vtl15::Status_Ok; }
    Vtl15::Status detach() override { return Vtl15::Status_Ok; }
    // The range is ignored: the count is that of all rows.
    int rowCountIn(const Vtl15::Vtl15CmtDateTimeRange&) override { return m_rows.size(); }
    int rowCount() override { return m_rows.size(); }
    int rowDataSize() override { return 0; }
    // Gives a default time whatever the argument and leaves the cursor where it is.
    Vtl15::Vtl15CmtDateTime seekFirstNotBefore(Vtl15::Vtl15CmtDateTime) override { return {}; }
    Vtl15::Vtl15CmtDateTime seekToIndex(int index) override
    {
        // Stored before the bounds check, so a seek outside the rows still moves the cursor: with
        // three rows, seekNext from index 2 returns a default time and leaves 3, and seekPrevious
        // then returns the last row.
        m_index = index;
        return index >= 0 && index < m_rows.size() ? m_rows.at(index) : Vtl15::Vtl15CmtDateTime();
    }
    Vtl15::Vtl15CmtDateTime seekPrevious() override { return seekToIndex(m_index - 1); }
    Vtl15::Vtl15CmtDateTime seekNext() override { return seekToIndex(m_index + 1); }
    qint64 currentIndex() override { return m_index; }
    int columnCount() override { return 0; }
    Vtl15::Vtl15CmgValueTypeWithUnit columnValueType(int) override { return {}; }
    Vtl15::Vtl15CmtDateTimeSpan columnNominalSpan(int) override { return {}; }
    Vtl15::Vtl15CmtDateTimeSpan columnRowDuration(int) override { return {}; }
    Vtl15::Vtl15CmtDateTimeSpan rowDuration() override { return {}; }
    double value(int) override { return 0.0; }
    Vtl15::Vtl15ImstAggregateColumnModel* column(int) override { return nullptr; }
    Vtl15::Vtl15CmtDateTimeRange range() override { return {}; }
    bool rowFlag() override { return false; }

private:
    QVector<Vtl15::Vtl15CmtDateTime> m_rows;
    // Starts before the first row, so a first seekNext lands on index 0.
    int m_index = -1;
};

} // namespace VtlTest
