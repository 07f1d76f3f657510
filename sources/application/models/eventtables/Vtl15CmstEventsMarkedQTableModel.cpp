/*
 * Lets the user reorder the marked events by dragging rows. A drag carries row numbers from
 * mimeData() to dropMimeData(), which changes the markers' list and not the table itself. The
 * table follows through the markers' change signal, on which it sets its current range again.
 */
#include "Vtl15CmstEventsMarkedQTableModel.h"

#include "Vtl15CmstEventsMarkers.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QMimeData>
#include <QtCore/QSignalBlocker>

namespace Vtl15 {

const QString Vtl15CmstEventsMarkedQTableModel::kMimeType =
    QStringLiteral("application/vnd.marks.list");

Vtl15CmstEventsMarkedQTableModel::Vtl15CmstEventsMarkedQTableModel(
    const QSharedPointer<Vtl15CpaSelection>& selection,
    const QSharedPointer<Vtl15IestEventsReader>& events,
    const QSharedPointer<Vtl15CmstEventsMarkers>& markers, const WaveformReader& w1,
    const WaveformReader& w2, const WaveformReader& w3, const WaveformReader& w4, QObject* parent)
    : Vtl15CmstEventsQTableModel(selection, events, markers, w1, w2, w3, w4, parent)
{
    // The event data keep a window of the list as it was; a moved, added or removed mark would
    // otherwise show the old order until the next range.
    if (markers) {
        // With this object as the context, the connection ends when the model is destroyed.
        connect(markers.data(), &Vtl15CmstEventsMarkers::signalDataChanged, this,
                [this]() { setDateTimeRange(eventData().range()); });
    }
}

Vtl15CmstEventsMarkedQTableModel::~Vtl15CmstEventsMarkedQTableModel() = default;

Qt::ItemFlags Vtl15CmstEventsMarkedQTableModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = Vtl15CmstEventsQTableModel::flags(index);
    // The invalid index stands for the area below the last row, which must accept drops so that a
    // mark can be moved to the end.
    if (!index.isValid())
        return base | Qt::ItemIsDropEnabled;
    return base | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList Vtl15CmstEventsMarkedQTableModel::mimeTypes() const
{
    return {kMimeType};
}

QMimeData* Vtl15CmstEventsMarkedQTableModel::mimeData(const QModelIndexList& indexes) const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Each valid index adds a number, so a row selected across four columns is written four times.
    // The drop reads only the first.
    for (const QModelIndex& index : indexes) {
        if (index.isValid())
            stream << qint32(index.row());
    }
    auto* data = new QMimeData;
    data->setData(kMimeType, bytes);
    return data;
}

// The row and column arguments are ignored; the target comes from the parent index alone.
bool Vtl15CmstEventsMarkedQTableModel::dropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                                    const QModelIndex& parent)
{
    if (!data || !data->hasFormat(kMimeType) || !eventsMarkers())
        return false;
    QDataStream stream(data->data(kMimeType));
    qint32 source = -1;
    stream >> source;
    if (stream.status() != QDataStream::Ok)
        return false;
    // A row the list does not hold has no event to move: taking one would put an empty event
    // among the user's marks.
    if (source < 0 || source >= rowCount())
        return false;
    // A drop outside the rows gives -1, which can't equal the source, already known to be 0 or
    // more.
    const int target = parent.isValid() ? parent.row() : -1;
    if (source == target)
        return false;
    // Both events are fetched before the list changes, because removing one shifts the rows behind
    // it. With row 1 dropped on row 3, the anchor moves to row 2, but it is still found as an
    // event. An empty anchor means the end.
    const Vtl15CmstSingleEvent moved = eventAt(source);
    const Vtl15CmstSingleEvent anchor = target < 0 ? Vtl15CmstSingleEvent() : eventAt(target);
    Vtl15CmstEventsMarkers& markers = *eventsMarkers();
    {
        // Keeps the removal silent, so the table does not read the list again while the moved
        // event is missing. The block ends before the insertion, whose signals go out.
        const QSignalBlocker blocker(&markers);
        markers.removeEvent(moved);
    }
    markers.insertEvent(anchor, moved);
    return true;
}

} // namespace Vtl15
