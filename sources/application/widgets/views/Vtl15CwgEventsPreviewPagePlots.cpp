/*
 * Walks a table's selection to the nearest row with a waveform and remembers whether one lies on
 * either side. The search selects every row it tries, so update() and moveTo() block the selection
 * model's signals while it runs. Row numbers are those of the view; sourceRow() turns them into
 * rows of the model behind a proxy before data is read. attach() must come first: update() and
 * moveTo() return early without a view or model, and the private helpers rely on that check.
 */
#include "Vtl15CwgEventsPreviewPagePlots.h"

#include "Vtl15CmstEventsQTableModel.h"

#include <QtCore/QAbstractProxyModel>
#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QTableView>

namespace Vtl15 {

namespace {

constexpr int kMarkColumn = 0;

} // namespace

void Vtl15CwgEventsPreviewPagePlots::attach(QTableView* view,
                                            const QSharedPointer<Vtl15CmstEventsQTableModel>& model)
{
    m_view = view;
    m_model = model;
}

int Vtl15CwgEventsPreviewPagePlots::currentRow() const
{
    if (!m_view || !m_view->selectionModel())
        return -1;
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int Vtl15CwgEventsPreviewPagePlots::sourceRow(int viewRow) const
{
    const QAbstractItemModel* shown = m_view->model();
    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(shown);
    if (!proxy)
        return viewRow;
    // A view row the proxy cannot map gives an invalid index, whose row is -1; hasWaveform() takes
    // that as no waveform.
    return proxy->mapToSource(proxy->index(viewRow, 0)).row();
}

bool Vtl15CwgEventsPreviewPagePlots::hasWaveform(int row) const
{
    const int source = sourceRow(row);
    if (source < 0)
        return false;
    return m_model->index(source, lastColumn(*m_model)).data(Qt::DisplayRole).toBool();
}

void Vtl15CwgEventsPreviewPagePlots::selectRow(int row)
{
    m_view->selectRow(row);
}

int Vtl15CwgEventsPreviewPagePlots::search(int row, int step)
{
    const int rows = m_view->model() ? m_view->model()->rowCount() : 0;
    // The start row itself is not tested. With 5 rows and row 3, step -1 tries 2, 1 and 0, while
    // step +1 tries only 4. A step of 0 would never leave the row.
    for (int r = row + step; r >= 0 && r < rows; r += step) {
        selectRow(r);
        if (hasWaveform(r))
            return r;
    }
    return -1;
}

void Vtl15CwgEventsPreviewPagePlots::update()
{
    // Cleared before the checks, so an early return leaves all three flags false rather than those
    // of an earlier selection.
    m_selectedEventMarked = false;
    m_hasPrevious = false;
    m_hasNext = false;
    if (!m_view || !m_model || !m_view->model())
        return;
    const QSignalBlocker blocker(m_view->selectionModel());
    const int current = currentRow();
    if (current < 0)
        return;
    const int source = sourceRow(current);
    m_selectedEventMarked =
        !m_model->index(source, kMarkColumn).data(Qt::DisplayRole).toString().isEmpty();
    m_hasPrevious = search(current, -1) >= 0;
    selectRow(current);
    m_hasNext = search(current, +1) >= 0;
    // search() leaves the selection on the last row it tried, so the starting row is selected
    // again after each direction.
    selectRow(current);
}

Vtl15CmstSingleEvent Vtl15CwgEventsPreviewPagePlots::moveTo(int step)
{
    if (!m_view || !m_model || !m_view->model())
        return Vtl15CmstSingleEvent();
    const int current = currentRow();
    if (current < 0)
        return Vtl15CmstSingleEvent();
    int found = -1;
    {
        const QSignalBlocker blocker(m_view->selectionModel());
        found = search(current, step);
        // A failed search has carried the selection to the end of the table; it goes back while
        // the signals are still blocked.
        if (found < 0)
            selectRow(current);
    }
    if (found < 0)
        return Vtl15CmstSingleEvent();
    selectRow(found);
    const Vtl15CmstSingleEvent event = m_model->eventAt(sourceRow(found));
    update();
    return event;
}

Vtl15CmstSingleEvent Vtl15CwgEventsPreviewPagePlots::previousEvent()
{
    return moveTo(-1);
}

Vtl15CmstSingleEvent Vtl15CwgEventsPreviewPagePlots::nextEvent()
{
    return moveTo(+1);
}

} // namespace Vtl15
