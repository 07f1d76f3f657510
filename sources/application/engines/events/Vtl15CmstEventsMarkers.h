#pragma once

#include "Vtl15CmstSingleEvent.h"

#include <QtCore/QObject>
#include <QtCore/QVector>

namespace Vtl15 {

// The events the user has marked in one opened analysis, in the user's order; shared through
// shared pointers by the analysis context, the event tables and the marked-events reader.
// Changed on the GUI thread only; readers on other threads take a copy of events().
class Vtl15CmstEventsMarkers : public QObject
{
    Q_OBJECT

public:
    Vtl15CmstEventsMarkers() = default;

    const QVector<Vtl15CmstSingleEvent>& events() const { return m_events; }

    // Appends the event unless an equal one is listed; signals in both cases.
    void addEvent(const Vtl15CmstSingleEvent& event);
    // Inserts the event in front of the first event equal to before; addEvent when there is none.
    void insertEvent(const Vtl15CmstSingleEvent& before, const Vtl15CmstSingleEvent& event);
    // Removes the first equal event, if any; signals in every case.
    void removeEvent(const Vtl15CmstSingleEvent& event);
    void setEvents(const QVector<Vtl15CmstSingleEvent>& events);

    // True when a listed event of the same value type spans the event's end.
    bool isMarked(const Vtl15CmstSingleEvent& event) const;

signals:
    void signalDataChanged();

private:
    QVector<Vtl15CmstSingleEvent> m_events;
};

} // namespace Vtl15
