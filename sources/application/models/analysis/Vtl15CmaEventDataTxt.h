#pragma once

#include "Vtl15CmaEventData.h"

namespace Vtl15 {

// The events table of text reports: Flags first, never the Mark column, plain names.
class Vtl15CmaEventDataTxt : public Vtl15CmaEventData
{
    Q_OBJECT

public:
    Vtl15CmaEventDataTxt(const QSharedPointer<Vtl15CpaSelection>& selection,
                         const QSharedPointer<Vtl15IestEventsReader>& events,
                         const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                         const WaveformReader& w1, const WaveformReader& w2,
                         const WaveformReader& w3, const WaveformReader& w4,
                         bool showPolyphaseColumn, QObject* parent = nullptr);

    // Flags, Type, Source, Polyph., Start ... Waveform, leaving out the absent ones; a column
    // beyond them is the Waveform column.
    int columnId(int column) const override;
    QString cellText(int row, int column) const override;
};

} // namespace Vtl15
