/*
 * Serves a history band from a dots reader, an events reader, a marker set and a selection, all
 * installed together by bindSources. Painting goes through lineDots, where the layer number picks
 * the source. Clicks go through click, which stores the range and line, asks for a repaint and
 * then emits the line's macro types. slotSelectValueType works the other way, from a value type to
 * a line. Both paths write the same selected range and line, which layer 3 reads back.
 */
#include "Vtl15ImaHistoryProjectionEvents.h"

#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15IestDotLinesReader.h"
#include "Vtl15IestEventsReader.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Vtl15 {

namespace {

// Both ends count as inside: an event that begins exactly at range.end() is kept.
bool inClosedRange(const Vtl15CmtDateTimeRange& range, Vtl15CmtDateTime t)
{
    return !(t < range.begin()) && !(range.end() < t);
}

} // namespace

Vtl15ImaHistoryProjectionEvents::Vtl15ImaHistoryProjectionEvents(QObject* parent)
    : Vtl15ImaHistoryProjection(parent)
{
}

Vtl15ImaHistoryProjectionEvents::~Vtl15ImaHistoryProjectionEvents() = default;

void Vtl15ImaHistoryProjectionEvents::bindSources(
    std::unique_ptr<Vtl15IestDotLinesReader> lines,
    const QSharedPointer<Vtl15IestEventsReader>& events,
    const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
    const QSharedPointer<Vtl15CpaSelection>& selection)
{
    // Must run before m_markers is replaced. Otherwise an old marker set that is still alive
    // elsewhere would go on triggering repaints, and binding the same set twice would emit
    // signalChanged twice per change.
    if (m_markers)
        disconnect(m_markers.data(), nullptr, this, nullptr);
    m_lines = std::move(lines);
    m_events = events;
    m_markers = markers;
    m_selection = selection;
    // The cached events came from the previous reader; with an unchanged instant they would
    // otherwise still be served after the rebinding.
    m_cachedInstant = Vtl15CmtDateTime();
    m_cachedEvents.clear();
    if (m_markers) {
        connect(m_markers.data(), &Vtl15CmstEventsMarkers::signalDataChanged, this,
                &Vtl15ImaHistoryProjection::signalChanged);
    }
}

// Callers check this before casting the line to int for the reader, so the reader sees only
// indices from 0 to its line count minus one.
bool Vtl15ImaHistoryProjectionEvents::hasLine(uint line) const
{
    return m_lines && line < uint(m_lines->lineCount());
}

QString Vtl15ImaHistoryProjectionEvents::lineSummary(uint line) const
{
    Q_UNUSED(line)
    return QString();
}

uint Vtl15ImaHistoryProjectionEvents::lineCount() const
{
    return m_lines ? uint(m_lines->lineCount()) : 0u;
}

QVector<Vtl15CmgValueMacroType> Vtl15ImaHistoryProjectionEvents::lineMacroTypes(uint line) const
{
    if (!hasLine(line))
        return {};
    return m_lines->lineValueTypes(int(line));
}

QVector<Vtl15CmtDateTime> Vtl15ImaHistoryProjectionEvents::activeEventBegins(uint line) const
{
    QVector<Vtl15CmtDateTime> begins;
    if (!m_selection || !m_events)
        return begins;
    const Vtl15CmtDateTime instant = m_selection->selectedRange().begin();
    // The events are fetched once per instant and shared by all lines, so painting a band of many
    // lines asks the reader once. The cache is mutable because painting reaches it through the
    // const lineDots.
    if (instant != m_cachedInstant) {
        m_cachedInstant = instant;
        m_cachedEvents = m_events->eventsAt(instant);
    }
    const QVector<Vtl15CmgValueMacroType> types = lineMacroTypes(line);
    const QSet<Vtl15CmgValueMacroType> set(types.begin(), types.end());
    for (const Vtl15CmstSingleEvent& event : qAsConst(m_cachedEvents)) {
        // The any-channel key of the event, or (for lines of one channel each) the line's own
        // macro types by their match rule.
        const Vtl15CmgValueType valueType = event.eventId().valueType();
        const bool under = set.contains(Vtl15CmgValueMacroType::fromValueType(valueType))
            || std::any_of(types.begin(), types.end(),
                           [&valueType](const Vtl15CmgValueMacroType& type) {
                               return type.matches(valueType);
                           });
        if (under)
            begins.append(event.begin());
    }
    return begins;
}

QVector<Vtl15CmtDateTime>
Vtl15ImaHistoryProjectionEvents::lineDots(const Vtl15CmtDateTimeRange& range, uint line, int layer,
                                          int pixels) const
{
    if (!hasLine(line))
        return {};
    // Layers 0 and 4 honour the requested range. Layer 1 follows the start of the current
    // selection and layer 3 the stored range, so both ignore the argument. Other numbers, 2
    // included, give no dots.
    switch (layer) {
    case 0: return m_lines->dots(int(line), range, quint32(pixels));
    case 1: return activeEventBegins(line);
    case 3:
        if (line != m_selectedLine)
            return {};
        return m_lines->dots(int(line), m_selectedRange, quint32(pixels));
    case 4: {
        QVector<Vtl15CmtDateTime> marked;
        if (!m_markers)
            return marked;
        const QVector<Vtl15CmgValueMacroType> types = lineMacroTypes(line);
        for (const Vtl15CmstSingleEvent& event : m_markers->events()) {
            if (!inClosedRange(range, event.begin()))
                continue;
            const Vtl15CmgValueType valueType = event.eventId().valueType();
            for (const Vtl15CmgValueMacroType& type : types) {
                if (type.matches(valueType)) {
                    marked.append(event.begin());
                    // One matching type is enough; going on would add the same event once more for
                    // each further type that matches.
                    break;
                }
            }
        }
        return marked;
    }
    default: return {};
    }
}

void Vtl15ImaHistoryProjectionEvents::slotSelect(const uint uiLine,
                                                 const Vtl15CmtDateTimeRange& rTimeRange)
{
    slotSingleClickSelect(uiLine, rTimeRange);
}

void Vtl15ImaHistoryProjectionEvents::slotSingleClickSelect(const uint uiLine,
                                                            const Vtl15CmtDateTimeRange& rTimeRange)
{
    click(uiLine, rTimeRange, false);
}

void Vtl15ImaHistoryProjectionEvents::slotDoubleClickSelect(const uint uiLine,
                                                            const Vtl15CmtDateTimeRange& rTimeRange)
{
    click(uiLine, rTimeRange, true);
}

void Vtl15ImaHistoryProjectionEvents::click(uint line, const Vtl15CmtDateTimeRange& range,
                                            bool doubleClick)
{
    if (!m_lines)
        return;
    m_selectedRange = range;
    m_selectedLine = quint32(line);
    emit signalChanged();
    if (!hasLine(line))
        return;

    const QVector<Vtl15CmtDateTime> dots = m_lines->dots(int(line), range);
    // The emitted range starts at the first dot rather than at the click's edge: for 10:00 to
    // 11:00 with a first dot at 10:20 it is 10:20 to 11:00, and without dots it stays 10:00 to
    // 11:00.
    Vtl15CmtDateTime from = dots.isEmpty() ? range.begin() : dots.first();
    const Vtl15CmtDateTime to = range.end();
    // Keeps the emitted range ordered: a start later than the end collapses to the end, giving a
    // range of zero length.
    if (to < from) {
        qWarning() << " rFrom:" << from << ">"
                   << " rTo:" << to;
        from = to;
    }
    const QVector<Vtl15CmgValueMacroType> types = lineMacroTypes(line);
    const QSet<Vtl15CmgValueMacroType> set(types.begin(), types.end());
    const Vtl15CmtDateTimeRange emitted(from, to);
    if (doubleClick)
        emit signalDoubleClickMacrotypeSelect(set, emitted);
    else
        emit signalSingleClickMacrotypeSelect(set, emitted);
}

void Vtl15ImaHistoryProjectionEvents::slotSelectValueType(Vtl15CmgValueType valueType,
                                                          Vtl15CmtDateTime dateTime)
{
    m_selectedRange = Vtl15CmtDateTimeRange();
    Vtl15CmgValueMacroType key(valueType);
    // Only the channel is replaced; measure type and value stay, so the key can equal a line's
    // any-channel entry.
    key.set(quint8(key.measureType()), Vtl15CmgValueMacroType::kAnyChannel, key.value());
    // The line of the any-channel macro type; lines of one channel each are found by the match
    // rule with the value type's own channel.
    int found = -1;
    for (uint line = 0; line < lineCount() && found < 0; ++line) {
        if (lineMacroTypes(line).contains(key))
            found = int(line);
    }
    for (uint line = 0; line < lineCount() && found < 0; ++line) {
        const QVector<Vtl15CmgValueMacroType> types = lineMacroTypes(line);
        if (std::any_of(types.begin(), types.end(), [&valueType](const Vtl15CmgValueMacroType& t) {
                return t.matches(valueType);
            }))
            found = int(line);
    }
    if (found >= 0) {
        // Begin and end are the same instant, so layer 3 then asks the reader for dots at that
        // instant alone.
        m_selectedRange = Vtl15CmtDateTimeRange(dateTime, dateTime);
        m_selectedLine = quint32(found);
    }
    // Sent even when nothing was found. If no click or hint came earlier, the line is then
    // kNoLine, so only the range tells a receiver whether the hint applies.
    emit signaViewLinkHint(m_selectedRange, uint(m_selectedLine));
}

} // namespace Vtl15
