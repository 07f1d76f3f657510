#pragma once

#include "Vtl15CmstEventsQTableModel.h"

namespace Vtl15 {

// The table of the events the user marked, in the user's order (its creator gives a marked-events
// reader as the events reader); rows are dragged onto other rows to reorder the markers' list.
// GUI thread only.
class Vtl15CmstEventsMarkedQTableModel : public Vtl15CmstEventsQTableModel
{
    Q_OBJECT

public:
    // The MIME type of a drag inside the list: the dragged rows as 32-bit integers.
    static const QString kMimeType;

    // The sources as the base takes them; events is the marked-events reader over markers. The
    // rows are read again whenever the markers' list changes.
    Vtl15CmstEventsMarkedQTableModel(const QSharedPointer<Vtl15CpaSelection>& selection,
                                     const QSharedPointer<Vtl15IestEventsReader>& events,
                                     const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                                     const WaveformReader& w1, const WaveformReader& w2,
                                     const WaveformReader& w3, const WaveformReader& w4,
                                     QObject* parent = nullptr);
    ~Vtl15CmstEventsMarkedQTableModel() override;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Moves the dragged row's event in front of the event of the row it was dropped on (to the
    // end below the last row); false for no data, a drop onto the same row, or a dragged row
    // that is not in the list (a stale drag, or data of this type from elsewhere).
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
};

} // namespace Vtl15
