/*
 * Turns header clicks and row picks in the measurements table into blocks of columns over one
 * common row span. select() sorts a request into whole columns or whole rows, and the helpers pass
 * the resulting blocks to the base class. The base class then emits selectionChanged, whose
 * handler updates the per-column copies from which rowSpan() reads the span for the next request.
 */
#include "Vtl15CmaMeasurementsItemSelectionModel.h"

#include "Vtl15CmstAggregateQTableModel.h"

#include <algorithm>

namespace Vtl15 {

Vtl15CmaMeasurementsItemSelectionModel::Vtl15CmaMeasurementsItemSelectionModel(
    QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent)
    , m_columnSelections(model ? model->columnCount() : 0)
{
    // The direct connection refreshes the per-column copies before the base select() returns.
    // selectWholeColumns needs this, as it reads rowSpan() right after creating the span.
    connect(this, &QItemSelectionModel::selectionChanged, this,
            &Vtl15CmaMeasurementsItemSelectionModel::selectionByColumnUpdater,
            Qt::DirectConnection);
}

QItemSelection Vtl15CmaMeasurementsItemSelectionModel::block(int top, int bottom, int left,
                                                             int right) const
{
    QItemSelection result;
    // Inverted bounds are an ordinary case: rows 0 to -1, the part above a span that starts at row
    // 0, give an empty selection.
    if (!model() || top > bottom || left > right || top < 0 || left < 0)
        return result;
    result.select(model()->index(top, left), model()->index(bottom, right));
    return result;
}

void Vtl15CmaMeasurementsItemSelectionModel::selectionByColumnUpdater(
    const QItemSelection& rSelected, const QItemSelection& rDeselected)
{
    const int columns = m_columnSelections.size();
    for (const QItemSelectionRange& range : rSelected) {
        // Cuts the range into single columns: one over columns 2 to 4 updates slots 2, 3 and 4
        // with its rows. Columns beyond the count taken at construction are skipped.
        for (int c = std::max(0, range.left()); c <= range.right() && c < columns; ++c) {
            m_columnSelections[c].merge(block(range.top(), range.bottom(), c, c),
                                        QItemSelectionModel::Select);
        }
    }
    for (const QItemSelectionRange& range : rDeselected) {
        for (int c = std::max(0, range.left()); c <= range.right() && c < columns; ++c) {
            m_columnSelections[c].merge(block(range.top(), range.bottom(), c, c),
                                        QItemSelectionModel::Deselect);
        }
    }
}

QItemSelection Vtl15CmaMeasurementsItemSelectionModel::columnSelection(int column) const
{
    return m_columnSelections.value(column);
}

QPair<int, int> Vtl15CmaMeasurementsItemSelectionModel::rowSpan() const
{
    const QItemSelection timeColumn = m_columnSelections.value(0);
    if (timeColumn.isEmpty())
        return qMakePair(model() ? model()->rowCount() : 0, 0);
    int first = timeColumn.first().top();
    int last = timeColumn.first().bottom();
    // The ranges need not be in row order, so the extremes are searched: 5 to 7 and 1 to 2 give a
    // span of 1 to 7, gap included.
    for (const QItemSelectionRange& range : timeColumn) {
        first = std::min(first, range.top());
        last = std::max(last, range.bottom());
    }
    return qMakePair(first, last);
}

QList<int> Vtl15CmaMeasurementsItemSelectionModel::selectedColumns() const
{
    QList<int> columns;
    const int count = model() ? model()->columnCount() : 0;
    for (int c = 0; c < count; ++c) {
        // One selected cell is enough for a column to count.
        if (columnIntersectsSelection(c, QModelIndex()))
            columns << c;
    }
    return columns;
}

void Vtl15CmaMeasurementsItemSelectionModel::select(const QItemSelection& selection,
                                                    QItemSelectionModel::SelectionFlags command)
{
    if (command == QItemSelectionModel::NoUpdate || selection.isEmpty() || !model())
        return;
    // Only the first range of a request is used.
    const QItemSelectionRange range = selection.first();
    // A range of full height counts as columns and one of full width as rows, whatever the flags
    // say. Columns win when both hold.
    const bool wholeColumns =
        command.testFlag(QItemSelectionModel::Columns) || range.height() == model()->rowCount();
    const bool wholeRows =
        command.testFlag(QItemSelectionModel::Rows) || range.width() == model()->columnCount();
    if (wholeColumns)
        selectWholeColumns(range, wholeRows);
    else if (wholeRows)
        selectWholeRows(range);
}

void Vtl15CmaMeasurementsItemSelectionModel::selectWholeColumns(const QItemSelectionRange& range,
                                                                bool wholeRows)
{
    const bool first = !hasSelection();
    if (first) {
        // The first column chosen makes the whole table the row span.
        QItemSelectionModel::select(block(0, model()->rowCount() - 1, 0, 0),
                                    QItemSelectionModel::Select);
    } else if (range.left() == 0 && (range.right() == 0 || wholeRows)) {
        // Reached when something is already selected and the request is the time column alone, or
        // starts there and also counts as whole rows.
        QItemSelectionModel::select(QItemSelection(), QItemSelectionModel::Clear);
        return;
    }
    if (range.right() <= 0)
        return;
    const QPair<int, int> span = rowSpan();
    // The time column stays out of the toggle, which would otherwise remove the span that the
    // other columns share.
    const int left = range.left() == 0 ? 1 : range.left();
    // With Current added, a request for columns 2 to 3 followed by one for 2 to 4 leaves 2 to 4
    // toggled; plain toggles would switch 2 and 3 back.
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Toggle;
    // A current selection replaces the previous current one: not the row span just made.
    if (!first && range.left() > 0 && range.left() < range.right())
        flags |= QItemSelectionModel::Current;
    QItemSelectionModel::select(block(span.first, span.second, left, range.right()), flags);
}

void Vtl15CmaMeasurementsItemSelectionModel::selectWholeRows(const QItemSelectionRange& range)
{
    int top = range.top();
    int bottom = range.bottom();
    // A taller range is joined to the present span: rows 8 to 9 with a span of 3 to 5 give 3 to 9.
    // A single row skips this and becomes the whole span.
    if (range.height() > 1) {
        const QPair<int, int> span = rowSpan();
        if (span.first <= span.second) {
            top = std::min(top, span.first);
            bottom = std::max(bottom, span.second);
        }
    }
    const int columns = model()->columnCount();
    const int rows = model()->rowCount();
    // Runs of consecutive selected columns; all columns when none is selected.
    QList<QPair<int, int>> runs;
    // Selected columns 1, 2 and 5 become the runs 1 to 2 and 5 to 5. This relies on
    // selectedColumns() being in ascending order.
    for (int c : selectedColumns()) {
        if (!runs.isEmpty() && runs.last().second == c - 1)
            runs.last().second = c;
        else
            runs << qMakePair(c, c);
    }
    if (runs.isEmpty())
        runs << qMakePair(0, columns - 1);
    QItemSelection blocks;
    for (const QPair<int, int>& run : runs)
        blocks.merge(block(top, bottom, run.first, run.second), QItemSelectionModel::Select);
    // The new rows are selected before the others are dropped, so replacing a span leaves no
    // moment with nothing selected.
    QItemSelectionModel::select(blocks, QItemSelectionModel::Select);
    QItemSelection outside = block(0, top - 1, 0, columns - 1);
    outside.merge(block(bottom + 1, rows - 1, 0, columns - 1), QItemSelectionModel::Select);
    if (!outside.isEmpty())
        QItemSelectionModel::select(outside, QItemSelectionModel::Deselect);
}

void Vtl15CmaMeasurementsItemSelectionModel::selectTimeRange(const Vtl15CmtDateTimeRange& range)
{
    if (!range.begin().isValid() || !range.end().isValid())
        return;
    const auto* table = qobject_cast<const Vtl15CmstAggregateQTableModel*>(model());
    if (!table)
        return;
    // A range that falls between rows 3 and 4 gives first 4 and last 3, which block() turns into
    // an empty selection.
    const int first = table->rowAtOrAfter(range.begin());
    const int last = table->rowAtOrBefore(range.end());
    const QItemSelection timeColumn = block(first, last, 0, 0);
    if (!timeColumn.isEmpty())
        select(timeColumn, QItemSelectionModel::Select);
}

void Vtl15CmaMeasurementsItemSelectionModel::selectColumns(int first, int last)
{
    const QPair<int, int> span = rowSpan();
    // With no time row selected in a filled table the span is inverted, so nothing happens.
    // Columns already selected stay so, as this selects and does not toggle.
    const QItemSelection columns = block(span.first, span.second, first, last);
    if (!columns.isEmpty())
        QItemSelectionModel::select(columns, QItemSelectionModel::Select);
}

} // namespace Vtl15
