#pragma once

#include "Vtl15CmaEventData.h"

namespace Vtl15 {

// The events table of HTML and PDF reports: the on-screen column order, HTML names, and "<" and ">" of the Start, End and Duration texts escaped.
class Vtl15CmaEventDataHtml : public Vtl15CmaEventData
{
    Q_OBJECT

public:
    Vtl15CmaEventDataHtml(const QSharedPointer<Vtl15CpaSelection>& selection,
                          const QSharedPointer<Vtl15IestEventsReader>& events,
                          const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                          const WaveformReader& w1, const WaveformReader& w2,
                          const WaveformReader& w3, const WaveformReader& w4, bool showMarkColumn,
                          bool showFlags, bool showPolyphaseColumn, QObject* parent = nullptr);

    QString cellText(int row, int column) const override;
};

} // namespace Vtl15
