/*
 * Stores texts in a row-by-column grid fixed at construction and serves them with two header
 * lists. Derived tables pass their size to the constructor, supply the headers through
 * setHeaders() and build their data() on text(); writes go through setData().
 */
#include "Vtl15ImlTextTable.h"

namespace Vtl15 {

Vtl15ImlTextTable::Vtl15ImlTextTable(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_rows(rows)
    , m_columns(columns)
{
    QStringList empty;
    for (int column = 0; column < columns; ++column)
        empty.append(QString());
    m_texts = QVector<QStringList>(rows, empty);
}

int Vtl15ImlTextTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int Vtl15ImlTextTable::columnCount(const QModelIndex&) const
{
    return m_columns;
}

QVariant Vtl15ImlTextTable::text(const QModelIndex& index) const
{
    // The row is tested first, so first() is not reached when the grid has no rows.
    if (index.isValid() && index.row() < m_texts.size() && index.column() < m_texts.first().size())
        return m_texts.at(index.row()).at(index.column());
    return QVariant();
}

bool Vtl15ImlTextTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_texts.size()
        || index.column() >= m_texts.first().size())
        return false;
    m_texts[index.row()][index.column()] = value.toString();
    return true;
}

QVariant Vtl15ImlTextTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    const QStringList& headers = orientation == Qt::Horizontal ? m_columnHeaders : m_rowHeaders;
    // The limit is the length of the header list, not of the grid, so before setHeaders() every
    // header is empty.
    if (section < 0 || section >= headers.size())
        return QVariant();
    return headers.at(section);
}

void Vtl15ImlTextTable::setHeaders(const QStringList& columns, const QStringList& rows)
{
    m_columnHeaders = columns;
    m_rowHeaders = rows;
}

void Vtl15ImlTextTable::setUnit(int row, const QString& text)
{
    // A row outside the grid gives an invalid index, which setData() refuses.
    setData(index(row, 0), text, Qt::DisplayRole);
}

} // namespace Vtl15
