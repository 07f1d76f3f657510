#pragma once

#include "Vtl15CmstSingleEvent.h"

#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>

class QTableView;

namespace Vtl15 {

class Vtl15CmstEventsQTableModel;

// The previous/next navigation of an events page between the events that have a waveform: the
// row of the table's selection, whether rows with a waveform lie before and after it, and
// whether the selected event is marked. The view shows a proxy over the model. GUI thread.
class Vtl15CwgEventsPreviewPagePlots
{
public:
    Vtl15CwgEventsPreviewPagePlots() = default;
    virtual ~Vtl15CwgEventsPreviewPagePlots() = default;

    void attach(QTableView* view, const QSharedPointer<Vtl15CmstEventsQTableModel>& model);
    // Recomputes the three flags; the selection is left as it was.
    void update();
    // Moves the selection to the nearest row before (after) with a waveform and returns its
    // event; a default event, with the selection kept, when there is none.
    Vtl15CmstSingleEvent previousEvent();
    Vtl15CmstSingleEvent nextEvent();

    bool isSelectedEventMarked() const { return m_selectedEventMarked; }
    bool hasPrevious() const { return m_hasPrevious; }
    bool hasNext() const { return m_hasNext; }

    // The view row of the first selected index; -1 without a selection.
    int currentRow() const;

private:
    // From row, steps by step and selects each row until one has a waveform; that row or -1.
    int search(int row, int step);
    bool hasWaveform(int row) const;
    int sourceRow(int viewRow) const;
    void selectRow(int row);
    Vtl15CmstSingleEvent moveTo(int step);

    QPointer<QTableView> m_view;
    QSharedPointer<Vtl15CmstEventsQTableModel> m_model;
    bool m_selectedEventMarked = false;
    bool m_hasPrevious = false;
    bool m_hasNext = false;
};

} // namespace Vtl15
