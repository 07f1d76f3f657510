/*
 * Works out column widths for a table view and collects them as a list of changes; the view itself
 * is not resized here. update() first takes the visible cells and then goes through their columns,
 * choosing by the header's resize mode, or an override of it, how each is measured. Fixed and
 * contents columns are measured again only when a change of range or mode is reported, interactive
 * ones once until remeasure(). In the three width vectors, indexed by column, -1 means not
 * measured yet.
 */
#include "Vtl15CwgColumnsWidthProvider.h"

#include "Vtl15CmgMap.h"

#include <QtCore/QtDebug>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <algorithm>

namespace Vtl15 {

namespace {

// Upper text lengths and the widths of the text-length policy, shortest first; longer texts
// take kLongTextWidthPx.
const Vtl15CmgMap<int, int>& textWidths()
{
    static const Vtl15CmgMap<int, int> widths = Vtl15CmgMap<int, int>()
        << qMakePair(0, 0) << qMakePair(7, 80) << qMakePair(9, 96) << qMakePair(10, 102)
        << qMakePair(11, 110) << qMakePair(12, 118) << qMakePair(13, 122) << qMakePair(14, 130)
        << qMakePair(15, 140) << qMakePair(16, 150) << qMakePair(19, 236) << qMakePair(21, 246);
    return widths;
}
constexpr int kLongTextWidthPx = 280;

} // namespace

// Another policy leaves m_cellWidth empty, and cellWidth then yields -1. The functions use view
// unchecked; update() reaches them only after canCompute has tested it.
Vtl15CwgColumnsWidthProvider::Vtl15CwgColumnsWidthProvider(int policy, QTableView* view)
    : m_view(view)
{
    if (policy == kPolicyTextLength) {
        m_cellWidth = [view](int column, int row) {
            if (!view->model())
                return -1;
            return textLengthWidth(
                view->model()->index(row, column).data(Qt::DisplayRole).toString().size());
        };
    } else if (policy == kPolicySizeHint) {
        m_cellWidth = [view](int column, int row) {
            if (!view->model())
                return -1;
            return view->sizeHintForIndex(view->model()->index(row, column)).width()
                + kSizeHintMarginPx;
        };
    }
}

Vtl15CwgColumnsWidthProvider::~Vtl15CwgColumnsWidthProvider() = default;

// The length counts characters, not pixels: 7 gives 80, 8 falls to the entry of 9 and gives 96,
// and 22 is past the last entry and gives 280.
int Vtl15CwgColumnsWidthProvider::textLengthWidth(int length)
{
    // The first row whose upper length is not below the length.
    const auto row = textWidths().lowerBound(length);
    return row == textWidths().cend() ? kLongTextWidthPx : row.value();
}

Vtl15IwgColumnsWidthProvider& Vtl15CwgColumnsWidthProvider::update()
{
    if (canCompute(m_view)) {
        prepareRange(m_view);
        computeWidths(m_view);
    }
    return *this;
}

void Vtl15CwgColumnsWidthProvider::remeasure()
{
    // A null rectangle: QRect::contains is false for it, so the next setComputedRange reports a
    // change and forces a new measurement.
    m_computedCells = QRect(QPoint(-1, -1), QPoint(-2, -2));
    // An interactive column the user left at its computed width is measured again; one the user
    // gave a width of their own keeps it.
    for (int column = 0; column < m_recordedWidths.size(); ++column) {
        // With 120 computed and 120 recorded the column is reset; with 150 recorded it keeps the
        // user's width.
        if (m_recordedWidths.at(column) == m_computedWidths.at(column))
            m_recordedWidths[column] = -1;
    }
}

void Vtl15CwgColumnsWidthProvider::addModeOverride(int column, int headerMode, int widthMode)
{
    // The search takes the first match, so of two entries for the same column and header mode the
    // earlier one wins.
    m_overrides.append(ModeOverride{widthMode, headerMode, column});
}

bool Vtl15CwgColumnsWidthProvider::canCompute(QTableView* view) const
{
    // A table without rows still gives its columns the widths of their titles.
    return view && view->model() && view->horizontalHeader() && view->model()->columnCount() > 0;
}

int Vtl15CwgColumnsWidthProvider::firstVisibleColumn(QTableView* view) const
{
    return view->columnAt(0);
}

int Vtl15CwgColumnsWidthProvider::firstVisibleRow(QTableView* view) const
{
    return view->rowAt(0);
}

int Vtl15CwgColumnsWidthProvider::lastVisibleColumn(QTableView* view) const
{
    const int column = view->columnAt(view->width());
    // columnAt gives -1 when the columns end before the view's edge, as with 250 pixels of columns
    // in a view of 300; the last column is then the limit.
    return column == -1 ? view->model()->columnCount() - 1 : column;
}

int Vtl15CwgColumnsWidthProvider::lastVisibleRow(QTableView* view) const
{
    const int row = view->rowAt(view->height());
    return row == -1 ? view->model()->rowCount() - 1 : row;
}

void Vtl15CwgColumnsWidthProvider::prepareRange(QTableView* view)
{
    // Changes left from the previous update are lost here, so they must be taken before the next
    // one.
    m_changes.clear();
    // Without rows the range runs from row 0 to row -1: the row loops do nothing and the title
    // alone sets the width.
    m_visibleCells = view->model()->rowCount() > 0
        ? QRect(QPoint(firstVisibleColumn(view), firstVisibleRow(view)),
                QPoint(lastVisibleColumn(view), lastVisibleRow(view)))
        : QRect(QPoint(firstVisibleColumn(view), 0), QPoint(lastVisibleColumn(view), -1));
    const int columns = view->model()->columnCount();
    // Another number of columns makes the stored widths meaningless, those set by the user
    // included.
    if (columns != m_computedWidths.size()) {
        m_computedWidths = QVector<int>(columns, -1);
        m_recordedWidths = QVector<int>(columns, -1);
        m_minimumWidths = QVector<int>(columns, -1);
    }
}

void Vtl15CwgColumnsWidthProvider::computeWidths(QTableView* view)
{
    const bool rangeChanged = setComputedRange(m_visibleCells);
    // Both calls update state, so they run before the "or", which could skip the second. An
    // interactive column leaves m_resizeMode at Interactive; the next pass then sees a change and
    // measures the fixed columns again.
    const bool modeChanged = setResizeMode(QHeaderView::Fixed);
    const bool force = rangeChanged || modeChanged;
    for (int column = m_visibleCells.left(); column <= m_visibleCells.right(); ++column) {
        // columnAt(0) may give -1, which must not index the vectors.
        if (column < 0 || column >= m_computedWidths.size())
            continue;
        int mode = view->horizontalHeader()->sectionResizeMode(column);
        const auto match = std::find_if(
            m_overrides.cbegin(), m_overrides.cend(), [column, mode](const ModeOverride& entry) {
                return entry.column == column && entry.headerMode == mode;
            });
        if (match != m_overrides.cend())
            mode = match->widthMode;
        switch (mode) {
        case QHeaderView::Fixed:
        case QHeaderView::ResizeToContents:
            if (force)
                updateMeasuredColumn(view, column, mode == QHeaderView::ResizeToContents);
            break;
        case QHeaderView::Interactive:
            m_resizeMode = QHeaderView::Interactive;
            updateInteractiveColumn(view, column);
            break;
        // A Stretch column ends here, with a warning and no width, unless an override gives it
        // another mode.
        default: qWarning() << "Niezidentyfikowany tryb szerokosci tabelii"; break;
        }
    }
}

int Vtl15CwgColumnsWidthProvider::cellWidth(int column, int row, bool byContents) const
{
    // The policy given to the constructor counts only here; measuring by contents uses the view's
    // size hint under either policy. A result of -1 means no width and drops out in the callers'
    // maximum.
    if (!byContents)
        return m_cellWidth ? m_cellWidth(column, row) : -1;
    if (!m_view->model())
        return -1;
    return m_view->sizeHintForIndex(m_view->model()->index(row, column)).width()
        + kSizeHintMarginPx;
}

void Vtl15CwgColumnsWidthProvider::updateMeasuredColumn(QTableView* view, int column,
                                                        bool byContents)
{
    updateMinimumWidth(view, column);
    // Starts from the title's width, so a title of 90 with cells of 80 and 118 gives 118, and with
    // cells of 80 alone gives 90.
    int width = m_minimumWidths.at(column);
    for (int row = m_visibleCells.top(); row <= m_visibleCells.bottom(); ++row)
        width = std::max(width, cellWidth(column, row, byContents));
    // Both must match: a column whose width was changed in the view is reported again even if the
    // measured width is the same as before.
    if (m_computedWidths.at(column) == width && currentColumnWidth(view, column) == width)
        return;
    m_computedWidths[column] = width;
    m_recordedWidths[column] = width;
    m_changes.append(Vtl15CwgColumnWidth(column, width));
}

void Vtl15CwgColumnsWidthProvider::updateInteractiveColumn(QTableView* view, int column)
{
    // Already measured: only the present width is noted, so a width dragged by the user survives
    // and remeasure() can tell it from the computed one.
    if (m_recordedWidths.at(column) != -1) {
        m_recordedWidths[column] = currentColumnWidth(view, column);
        return;
    }
    updateMinimumWidth(view, column);
    const int width = maximumCellWidth(column, m_visibleCells.top(), m_visibleCells.bottom());
    // Equal values mark the column as untouched by the user.
    m_computedWidths[column] = width;
    m_recordedWidths[column] = width;
    m_changes.append(Vtl15CwgColumnWidth(column, width));
}

int Vtl15CwgColumnsWidthProvider::maximumCellWidth(int column, int firstRow, int lastRow) const
{
    int width = m_minimumWidths.at(column);
    for (int row = firstRow; row <= lastRow; ++row)
        width = std::max(width, cellWidth(column, row, false));
    return width;
}

int Vtl15CwgColumnsWidthProvider::currentColumnWidth(QTableView* view, int column) const
{
    return view->columnWidth(column);
}

bool Vtl15CwgColumnsWidthProvider::setComputedRange(const QRect& range)
{
    if (range.contains(m_computedCells, false))
        return false;
    m_computedCells = range;
    return true;
}

bool Vtl15CwgColumnsWidthProvider::setResizeMode(int mode)
{
    if (m_resizeMode == mode)
        return false;
    m_resizeMode = mode;
    return true;
}

void Vtl15CwgColumnsWidthProvider::updateMinimumWidth(QTableView* view, int column)
{
    // Taken afresh before each measurement, so a changed title or header font is taken into
    // account.
    m_minimumWidths[column] = view->horizontalHeader()->sectionSizeHint(column) + kSizeHintMarginPx;
}

} // namespace Vtl15
