#pragma once

#include "ITableData.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace VtlTest {

// A user-report table filled by hand (headers and rows of texts), or a generated one of any size
// whose cell (r, c) reads "r.c". The first column is the leading (time) column.
class FakeTableData final : public Reports::ITableData
{
public:
    FakeTableData(const QStringList& headers, const QVector<QStringList>& rows)
        : m_headers(headers)
        , m_rows(rows)
        , m_rowCount(rows.size())
        , m_columnCount(headers.size())
    {
    }
    FakeTableData(int rowCount, int columnCount)
        : m_rowCount(rowCount)
        , m_columnCount(columnCount)
    {
    }

    int fixedColumnCount() const override { return 1; }
    Vtl15::Vtl15CmtDateTime rowDateTime(int row) const override
    {
        return Vtl15::Vtl15CmtDateTime(m_range.begin().nanoseconds() + quint64(row));
    }
    int rowCount() const override
    {
        ++sizeReads;
        return m_rowCount;
    }
    // The HTML writers' variant leaves the last column out when hiddenInHtml is set.
    int columnCount(int target) const override
    {
        return target == 1 && hiddenInHtml ? m_columnCount - 1 : m_columnCount;
    }
    Vtl15::Vtl15CmtDateTimeRange dateTimeRange() const override
    {
        ++sizeReads;
        return m_range;
    }
    qint64 timeShift() const override { return shift; }
    int timeShiftMode() const override { return shiftMode; }
    QString headerText(int column) const override
    {
        return column < m_headers.size() ? m_headers.at(column) : QStringLiteral("H%1").arg(column);
    }
    QString cellText(int row, int column) const override
    {
        if (row < m_rows.size())
            return m_rows.at(row).value(column);
        return QStringLiteral("%1.%2").arg(row).arg(column);
    }
    bool isValueColumn(int column) const override { return column > 0; }

    void setRange(const Vtl15::Vtl15CmtDateTimeRange& range) { m_range = range; }

    bool hiddenInHtml = false;
    // The reads of the row count and the range, which walk a real table's rows.
    mutable int sizeReads = 0;
    qint64 shift = 0;
    int shiftMode = 0;

private:
    QStringList m_headers;
    QVector<QStringList> m_rows;
    int m_rowCount = 0;
    int m_columnCount = 0;
    Vtl15::Vtl15CmtDateTimeRange m_range;
};

} // namespace VtlTest
