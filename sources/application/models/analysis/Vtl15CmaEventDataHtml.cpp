/*
 * Turns event cells into text that can stand inside an HTML page. The base class builds each cell
 * and maps columns to kinds in its own order; this form then changes nothing but the three time
 * columns.
 */
#include "Vtl15CmaEventDataHtml.h"

#include "Vtl15CegValueTypeNamer.h"

namespace Vtl15 {

Vtl15CmaEventDataHtml::Vtl15CmaEventDataHtml(const QSharedPointer<Vtl15CpaSelection>& selection,
                                             const QSharedPointer<Vtl15IestEventsReader>& events,
                                             const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                                             const WaveformReader& w1, const WaveformReader& w2,
                                             const WaveformReader& w3, const WaveformReader& w4,
                                             bool showMarkColumn, bool showFlags,
                                             bool showPolyphaseColumn, QObject* parent)
    : Vtl15CmaEventData(selection, events, markers, w1, w2, w3, w4, showMarkColumn, showFlags,
                        showPolyphaseColumn, parent)
{
}

QString Vtl15CmaEventDataHtml::cellText(int row, int column) const
{
    QString text = cellFor(row, column, Vtl15CegValueTypeNamer::kStyleHtmlWithValue);
    // The position of a column depends on which columns are present, so the test needs its kind.
    // Other kinds pass unchanged, which keeps markup from the HTML name style intact.
    const int id = columnId(column);
    // The times carry "< " and "> " where an event reaches outside the range; in HTML they would
    // open or close a tag.
    if (id == Column_Start || id == Column_End || id == Column_Duration) {
        // Neither replacement text contains the character the other call looks for, so nothing is
        // escaped twice: "< 5" becomes "&lt; 5".
        text.replace(QLatin1Char('<'), QLatin1String("&lt;"));
        text.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    }
    return text;
}

} // namespace Vtl15
