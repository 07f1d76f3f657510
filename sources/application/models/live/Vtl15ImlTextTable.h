#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Vtl15 {

// Base of the live tables that keep the texts a live view has formatted: a fixed grid of rows
// by columns, column 0 the unit, with a header text per column and per row. It emits no signals:
// the view redraws as a whole. GUI thread.
class Vtl15ImlTextTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    ~Vtl15ImlTextTable() override = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Only the display role inside the grid; no dataChanged().
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The display role of a header the table has; nothing else.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void setUnit(int row, const QString& text);

protected:
    // Every cell empty.
    Vtl15ImlTextTable(int rows, int columns, QObject* parent);

    // The cell's text; nothing outside the grid.
    QVariant text(const QModelIndex& index) const;
    void setHeaders(const QStringList& columns, const QStringList& rows);

private:
    const int m_rows;
    const int m_columns;
    QStringList m_columnHeaders;
    QStringList m_rowHeaders;
    QVector<QStringList> m_texts;
};

} // namespace Vtl15
