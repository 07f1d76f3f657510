#pragma once

#include "Vtl15CmaEventData.h"

namespace Vtl15 {

// The on-screen events table: the Mark column, no Flags text, no Polyph. column, HTML names.
class Vtl15CmaEventDataTable : public Vtl15CmaEventData
{
    Q_OBJECT

public:
    Vtl15CmaEventDataTable(const QSharedPointer<Vtl15CpaSelection>& selection,
                           const QSharedPointer<Vtl15IestEventsReader>& events,
                           const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                           const WaveformReader& w1, const WaveformReader& w2,
                           const WaveformReader& w3, const WaveformReader& w4,
                           QObject* parent = nullptr);
};

} // namespace Vtl15
