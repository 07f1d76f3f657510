/*
 * Stores optional cells in a grid whose size is fixed at construction, beside the declared column
 * widths and row heights. Reads and writes go through bounds checks, and the fitted sizes are
 * worked out from the cells on each call without altering the declared ones.
 */
#include "ReportsModelMatrix.h"

namespace Reports {

ReportsModelMatrix::ReportsModelMatrix(int rows, int columns)
    : m_cells(qMax(0, rows), QVector<std::optional<ReportsModelCell>>(qMax(0, columns)))
    , m_columnWidths(qMax(0, columns), 0)
    , m_rowHeights(qMax(0, rows), 0)
{
}

bool ReportsModelMatrix::contains(int row, int column) const
{
    // The widths vector stands for the column bound because the constructor makes each row exactly
    // that long.
    return row >= 0 && row < m_cells.size() && column >= 0 && column < m_columnWidths.size();
}

const ReportsModelCell* ReportsModelMatrix::cell(int row, int column) const
{
    if (!contains(row, column))
        return nullptr;
    const std::optional<ReportsModelCell>& entry = m_cells.at(row).at(column);
    // The pointer looks into the matrix's own storage, so use it before the next setCell on that
    // place.
    return entry ? &*entry : nullptr;
}

void ReportsModelMatrix::setCell(int row, int column, const ReportsModelCell& cell)
{
    if (contains(row, column))
        m_cells[row][column] = cell;
}

int ReportsModelMatrix::columnWidth(int column) const
{
    return m_columnWidths.value(column, 0);
}

int ReportsModelMatrix::rowHeight(int row) const
{
    return m_rowHeights.value(row, 0);
}

void ReportsModelMatrix::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < m_columnWidths.size())
        m_columnWidths[column] = width;
}

void ReportsModelMatrix::setRowHeight(int row, int height)
{
    if (row >= 0 && row < m_rowHeights.size())
        m_rowHeights[row] = height;
}

int ReportsModelMatrix::fittedColumnWidth(int column) const
{
    int width = columnWidth(column);
    for (int row = 0; row < rowCount(); ++row) {
        // Unset cells add nothing: a declared width of 4 with texts 3 and 7 wide gives 7.
        if (const ReportsModelCell* entry = cell(row, column))
            width = qMax(width, entry->width());
    }
    return width;
}

int ReportsModelMatrix::fittedRowHeight(int row) const
{
    int height = rowHeight(row);
    for (int column = 0; column < columnCount(); ++column) {
        if (const ReportsModelCell* entry = cell(row, column))
            height = qMax(height, entry->lineCount());
    }
    return height;
}

} // namespace Reports
