#pragma once

#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Vtl15 {

class EventVisitor;
class Vtl15CmstEventsMarkers;

// Answers the events queries from the user's marked events instead of the archive: the listed
// events of a set of measures whose span overlaps a range, in the list's order. Reads a copy of
// the markers' list, so it may run on the thread that reads the archive while the GUI thread
// changes the list.
class Vtl15CestEventsMarkedReader
{
public:
    explicit Vtl15CestEventsMarkedReader(QSharedPointer<const Vtl15CmstEventsMarkers> markers);

    // Empty without markers.
    QVector<Vtl15CmstSingleEvent> overlapping(const QSet<Vtl15CmgValueMacroType>& measures,
                                              const Vtl15CmtDateTimeRange& range) const;
    // Hands the visitor the same events one by one until it accepts one; the visitor's flags,
    // also when it accepted none.
    quint16 visit(const QSet<Vtl15CmgValueMacroType>& measures, const Vtl15CmtDateTimeRange& range,
                  EventVisitor& visitor) const;

private:
    QSharedPointer<const Vtl15CmstEventsMarkers> m_markers;
};

} // namespace Vtl15
