/*
 * Sets up the event table for the screen by fixing the base class's switches: Mark column on,
 * Flags and Polyph. off; texts and column order stay the base's.
 */
#include "Vtl15CmaEventDataTable.h"

namespace Vtl15 {

Vtl15CmaEventDataTable::Vtl15CmaEventDataTable(
    const QSharedPointer<Vtl15CpaSelection>& selection,
    const QSharedPointer<Vtl15IestEventsReader>& events,
    const QSharedPointer<Vtl15CmstEventsMarkers>& markers, const WaveformReader& w1,
    const WaveformReader& w2, const WaveformReader& w3, const WaveformReader& w4, QObject* parent)
    : Vtl15CmaEventData(selection, events, markers, w1, w2, w3, w4, true, false, false, parent)
{
}

} // namespace Vtl15
