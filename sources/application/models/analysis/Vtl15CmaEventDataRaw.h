#pragma once

#include "Vtl15CmaEventData.h"

namespace Vtl15 {

// The events table of CSV files: the text form's column order, plain names and the raw output style of control-signal titles.
class Vtl15CmaEventDataRaw : public Vtl15CmaEventData
{
    Q_OBJECT

public:
    Vtl15CmaEventDataRaw(const QSharedPointer<Vtl15CpaSelection>& selection,
                         const QSharedPointer<Vtl15IestEventsReader>& events,
                         const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                         const WaveformReader& w1, const WaveformReader& w2,
                         const WaveformReader& w3, const WaveformReader& w4, bool showMarkColumn,
                         bool showFlags, bool showPolyphaseColumn, QObject* parent = nullptr);

    // As the text form.
    int columnId(int column) const override;
    QString cellText(int row, int column) const override;
};

} // namespace Vtl15
