#include "Vtl15CestEventsMarkedReader.h"

#include "EventVisitor.h"
#include "Vtl15CmstEventsMarkers.h"

namespace Vtl15 {

Vtl15CestEventsMarkedReader::Vtl15CestEventsMarkedReader(
    QSharedPointer<const Vtl15CmstEventsMarkers> markers)
    : m_markers(std::move(markers))
{
}

QVector<Vtl15CmstSingleEvent>
Vtl15CestEventsMarkedReader::overlapping(const QSet<Vtl15CmgValueMacroType>& measures,
                                         const Vtl15CmtDateTimeRange& range) const
{
    QVector<Vtl15CmstSingleEvent> result;
    if (!m_markers)
        return result;
    const QVector<Vtl15CmstSingleEvent> listed = m_markers->events();
    for (const Vtl15CmstSingleEvent& event : listed) {
        const Vtl15CmgValueMacroType macro =
            Vtl15CmgValueMacroType::fromValueType(event.eventId().valueType());
        if (measures.contains(macro) && event.begin() <= range.end()
            && event.end() >= range.begin())
            result.append(event);
    }
    return result;
}

quint16 Vtl15CestEventsMarkedReader::visit(const QSet<Vtl15CmgValueMacroType>& measures,
                                           const Vtl15CmtDateTimeRange& range,
                                           EventVisitor& visitor) const
{
    for (const Vtl15CmstSingleEvent& event : overlapping(measures, range)) {
        if (visitor.accept(event))
            break;
    }
    return visitor.flags();
}

} // namespace Vtl15
