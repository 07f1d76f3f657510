#pragma once

#include "ReportsModelCell.h"

#include <QtCore/QVector>

#include <optional>

namespace Reports {

// A table of a text report: rows of optional cells, with a declared width per column (in
// characters) and a declared height per row (in lines). The fitted sizes grow the declared ones
// to the texts.
class ReportsModelMatrix
{
public:
    ReportsModelMatrix() = default;
    // A table of rows x columns without cells, all declared sizes 0.
    ReportsModelMatrix(int rows, int columns);
    virtual ~ReportsModelMatrix() = default;
    ReportsModelMatrix(const ReportsModelMatrix&) = default;
    ReportsModelMatrix& operator=(const ReportsModelMatrix&) = default;

    int rowCount() const { return m_cells.size(); }
    // 0 for a table without rows.
    int columnCount() const { return m_cells.isEmpty() ? 0 : m_columnWidths.size(); }

    // Null outside the table or where no cell is set.
    const ReportsModelCell* cell(int row, int column) const;
    // Ignored outside the table.
    void setCell(int row, int column, const ReportsModelCell& cell);

    // 0 outside the table.
    int columnWidth(int column) const;
    int rowHeight(int row) const;
    void setColumnWidth(int column, int width);
    void setRowHeight(int row, int height);
    // The declared width, or the widest cell text of the column when wider.
    int fittedColumnWidth(int column) const;
    // The declared height, or the most lines of a cell of the row when more.
    int fittedRowHeight(int row) const;

private:
    bool contains(int row, int column) const;

    QVector<QVector<std::optional<ReportsModelCell>>> m_cells;
    QVector<int> m_columnWidths;
    QVector<int> m_rowHeights;
};

} // namespace Reports
