#pragma once

#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Vtl15 {

// The selection of the measurements preview table: header clicks and row selections become
// rectangular selections of quantity columns over one common row span, which the preview hands
// to the plots and reports. Column 0 (the time column) carries the span. Keeps per column the
// part of the selection in it. The model's columns must not change after construction. GUI
// thread.
class Vtl15CmaMeasurementsItemSelectionModel final : public QItemSelectionModel
{
    Q_OBJECT

public:
    explicit Vtl15CmaMeasurementsItemSelectionModel(QAbstractItemModel* model,
                                                    QObject* parent = nullptr);

    using QItemSelectionModel::select;
    // Whole columns toggle over the row span (the first header click selects the time column
    // over every row first; a click on the time column header clears); whole rows set the span
    // over the selected columns; other selections change nothing.
    void select(const QItemSelection& selection,
                QItemSelectionModel::SelectionFlags command) override;

    QItemSelection columnSelection(int column) const;
    // First and last selected row of the time column; (row count, 0) when none.
    QPair<int, int> rowSpan() const;
    QList<int> selectedColumns() const;
    // Hands the time column's rows of the range (in the aggregated table model) to select().
    void selectTimeRange(const Vtl15CmtDateTimeRange& range);
    // Selects the columns first to last over the row span.
    void selectColumns(int first, int last);

public slots:
    void selectionByColumnUpdater(const QItemSelection& rSelected,
                                  const QItemSelection& rDeselected);

private:
    // The block of rows top to bottom over columns left to right; empty when it has no cell.
    QItemSelection block(int top, int bottom, int left, int right) const;
    void selectWholeColumns(const QItemSelectionRange& range, bool wholeRows);
    void selectWholeRows(const QItemSelectionRange& range);

    QVector<QItemSelection> m_columnSelections;
};

} // namespace Vtl15
