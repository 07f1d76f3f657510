#include "Vtl15CwgColumnsWidthProvider.h"

#include <QtCore/QtDebug>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <algorithm>
#include <iterator>

namespace Vtl15 {

namespace {

// Width of a cell by the length of its text: rows of (longest length of the row, width in px).
struct TextLengthWidth
{
    int maximumLength;
    int widthPx;
};

constexpr TextLengthWidth kTextLengthWidths[] = {
    {0, 0},    {7, 80},   {9, 96},   {10, 102}, {11, 110}, {12, 118},
    {13, 122}, {14, 130}, {15, 140}, {16, 150}, {19, 236}, {21, 246},
};
constexpr int kLongTextWidthPx = 280;

} // namespace

Vtl15CwgColumnsWidthProvider::Vtl15CwgColumnsWidthProvider(int policy, QTableView* view)
    : m_view(view)
    , m_resizeMode(QHeaderView::Fixed)
{
    if (policy == kPolicyTextLength) {
        m_cellWidth = [view](int column, int row) {
            const QAbstractItemModel* model = view->model();
            if (!model)
                return -1;
            return textLengthWidth(model->data(model->index(row, column)).toString().size());
        };
    } else if (policy == kPolicySizeHint) {
        m_cellWidth = [view](int column, int row) { return sizeHintWidth(view, column, row); };
    }
}

int Vtl15CwgColumnsWidthProvider::textLengthWidth(int length)
{
    const auto row =
        std::find_if(std::begin(kTextLengthWidths), std::end(kTextLengthWidths),
                     [length](const TextLengthWidth& r) { return length <= r.maximumLength; });
    return row == std::end(kTextLengthWidths) ? kLongTextWidthPx : row->widthPx;
}

int Vtl15CwgColumnsWidthProvider::sizeHintWidth(QTableView* view, int column, int row)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return -1;
    return view->sizeHintForIndex(model->index(row, column)).width() + kSizeHintMarginPx;
}

Vtl15CwgColumnsWidthProvider& Vtl15CwgColumnsWidthProvider::update()
{
    if (canCompute(m_view)) {
        prepareRange(m_view);
        computeWidths(m_view);
    }
    return *this;
}

QVector<Vtl15CwgColumnWidth> Vtl15CwgColumnsWidthProvider::changes() const
{
    return m_changes;
}

void Vtl15CwgColumnsWidthProvider::addModeOverride(int column, int headerMode, int widthMode)
{
    m_overrides.append({widthMode, headerMode, column});
}

void Vtl15CwgColumnsWidthProvider::clearModeOverrides()
{
    m_overrides.clear();
}

bool Vtl15CwgColumnsWidthProvider::canCompute(QTableView* view) const
{
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    return model && view->horizontalHeader() && model->columnCount() > 0 && model->rowCount() > 0;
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
    return column == -1 ? view->model()->columnCount() - 1 : column;
}

int Vtl15CwgColumnsWidthProvider::lastVisibleRow(QTableView* view) const
{
    const int row = view->rowAt(view->height());
    return row == -1 ? view->model()->rowCount() - 1 : row;
}

void Vtl15CwgColumnsWidthProvider::prepareRange(QTableView* view)
{
    m_changes.clear();
    m_visibleCells = QRect(QPoint(firstVisibleColumn(view), firstVisibleRow(view)),
                           QPoint(lastVisibleColumn(view), lastVisibleRow(view)));
    const int columns = view->model()->columnCount();
    if (columns != m_computedWidths.size()) {
        m_computedWidths = QVector<int>(columns, -1);
        m_recordedWidths = QVector<int>(columns, -1);
        m_minimumWidths = QVector<int>(columns, -1);
    }
}

int Vtl15CwgColumnsWidthProvider::widthMode(QTableView* view, int column) const
{
    const int headerMode = view->horizontalHeader()->sectionResizeMode(column);
    for (const ModeOverride& entry : m_overrides) {
        if (entry.column == column && entry.headerMode == headerMode)
            return entry.widthMode;
    }
    return headerMode;
}

void Vtl15CwgColumnsWidthProvider::computeWidths(QTableView* view)
{
    const bool rangeChanged = setComputedRange(m_visibleCells);
    const bool modeChanged = setResizeMode(QHeaderView::Fixed);
    const bool force = rangeChanged || modeChanged;
    for (int column = m_visibleCells.left(); column <= m_visibleCells.right(); ++column) {
        if (column < 0 || column >= m_computedWidths.size())
            continue;
        switch (widthMode(view, column)) {
        case QHeaderView::Fixed:
            if (force)
                updateMeasuredColumn(view, column, m_cellWidth);
            break;
        case QHeaderView::ResizeToContents:
            if (force) {
                updateMeasuredColumn(view, column,
                                     [view](int c, int r) { return sizeHintWidth(view, c, r); });
            }
            break;
        case QHeaderView::Interactive:
            m_resizeMode = QHeaderView::Interactive;
            updateInteractiveColumn(view, column);
            break;
        default: qWarning() << "Niezidentyfikowany tryb szerokosci tabelii"; break;
        }
    }
}

void Vtl15CwgColumnsWidthProvider::updateMeasuredColumn(QTableView* view, int column,
                                                        const CellWidth& cellWidth)
{
    updateMinimumWidth(view, column);
    const int width =
        maximumWidth(column, m_visibleCells.top(), m_visibleCells.bottom(), cellWidth);
    if (m_computedWidths[column] == width && currentColumnWidth(view, column) == width)
        return;
    m_computedWidths[column] = width;
    m_recordedWidths[column] = width;
    m_changes.append(Vtl15CwgColumnWidth(column, width));
}

void Vtl15CwgColumnsWidthProvider::updateInteractiveColumn(QTableView* view, int column)
{
    if (m_recordedWidths[column] != -1) {
        // Sized once already: keep whatever width the user gave it.
        m_recordedWidths[column] = currentColumnWidth(view, column);
        return;
    }
    updateMinimumWidth(view, column);
    const int width = maximumCellWidth(column, m_visibleCells.top(), m_visibleCells.bottom());
    m_computedWidths[column] = width;
    m_recordedWidths[column] = width;
    m_changes.append(Vtl15CwgColumnWidth(column, width));
}

int Vtl15CwgColumnsWidthProvider::maximumCellWidth(int column, int firstRow, int lastRow) const
{
    return maximumWidth(column, firstRow, lastRow, m_cellWidth);
}

int Vtl15CwgColumnsWidthProvider::maximumWidth(int column, int firstRow, int lastRow,
                                               const CellWidth& cellWidth) const
{
    int width = m_minimumWidths.value(column, -1);
    if (!cellWidth)
        return width;
    for (int row = firstRow; row <= lastRow; ++row)
        width = std::max(width, cellWidth(column, row));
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
    m_minimumWidths[column] = view->horizontalHeader()->sectionSizeHint(column) + kSizeHintMarginPx;
}

} // namespace Vtl15
