/*
 * Gives the event table its plain-text form by choosing another column order and name style than
 * the base class. The Mark column is fixed off and the flags on, so a caller decides only about
 * the Polyph. column.
 */
#include "Vtl15CmaEventDataTxt.h"

#include "Vtl15CegValueTypeNamer.h"

namespace Vtl15 {

Vtl15CmaEventDataTxt::Vtl15CmaEventDataTxt(const QSharedPointer<Vtl15CpaSelection>& selection,
                                           const QSharedPointer<Vtl15IestEventsReader>& events,
                                           const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                                           const WaveformReader& w1, const WaveformReader& w2,
                                           const WaveformReader& w3, const WaveformReader& w4,
                                           bool showPolyphaseColumn, QObject* parent)
    : Vtl15CmaEventData(selection, events, markers, w1, w2, w3, w4, false, true,
                        showPolyphaseColumn, parent)
{
}

int Vtl15CmaEventDataTxt::columnId(int column) const
{
    return textFormColumnId(column);
}

// Nothing is escaped here: a "<" in front of a time reaches the text report as it is.
QString Vtl15CmaEventDataTxt::cellText(int row, int column) const
{
    return cellFor(row, column, Vtl15CegValueTypeNamer::kStylePlain);
}

} // namespace Vtl15
