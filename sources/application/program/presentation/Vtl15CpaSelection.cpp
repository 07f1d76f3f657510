/*
 * Keeps the selected time range consistent with the available range and an optional fixed span.
 * The three range setters and setSpan() all end in applySelection(), which derives both bounds,
 * fits them into the available range and signals only a real change. setRange() bypasses it,
 * replaces both ranges at once and always signals.
 */
#include "Vtl15CpaSelection.h"

#include <QtCore/QDebug>

#include <limits>

namespace Vtl15 {

namespace {

constexpr quint64 kLatest = std::numeric_limits<quint64>::max();

// Adds without wrapping around. The test subtracts from the maximum because value + step could
// itself overflow before it was compared.
quint64 addSaturated(quint64 value, quint64 step)
{
    return value > kLatest - step ? kLatest : value + step;
}

// Stops at 0, since an unsigned difference below zero would turn into a huge time.
quint64 subtractSaturated(quint64 value, quint64 step)
{
    return value < step ? 0 : value - step;
}

} // namespace

Vtl15CpaSelection::Vtl15CpaSelection(qint64 timeShift, int timeShiftMode, QObject* parent)
    : QObject(parent)
    , m_timeShift(timeShift)
    , m_timeShiftMode(timeShiftMode)
{
}

// Connections are not copied, and the parent is the one passed here, not the other's.
Vtl15CpaSelection::Vtl15CpaSelection(const Vtl15CpaSelection& other, QObject* parent)
    : QObject(parent)
    , m_timeShift(other.m_timeShift)
    , m_timeShiftMode(other.m_timeShiftMode)
    , m_available(other.m_available)
    , m_selected(other.m_selected)
    , m_selectedPoint(other.m_selectedPoint)
    , m_span(other.m_span)
{
}

bool Vtl15CpaSelection::isValid() const
{
    return m_available.begin() < m_available.end();
}

bool Vtl15CpaSelection::hasRange() const
{
    return m_selected.begin() < m_selected.end();
}

void Vtl15CpaSelection::setRange(const Vtl15CmtDateTimeRange& range)
{
    m_available = range;
    m_selected = range;
    m_selectedPoint = Vtl15CmtDateTime();
    emit signalSelectionChanged();
}

void Vtl15CpaSelection::setSelectedRange(Vtl15CmtDateTime from, Vtl15CmtDateTime to)
{
    applySelection(from, to, Anchor::Begin);
}

void Vtl15CpaSelection::setSelectedFrom(Vtl15CmtDateTime from)
{
    applySelection(from, m_selected.end(), Anchor::Begin);
}

// Anchoring at the end makes a set span grow backwards: with a span of 30, an end of 150 gives 120
// to 150.
void Vtl15CpaSelection::setSelectedTo(Vtl15CmtDateTime to)
{
    applySelection(m_selected.begin(), to, Anchor::End);
}

void Vtl15CpaSelection::setSpan(qint64 nanoseconds)
{
    // Negative spans become 0, meaning none, which keeps the cast to unsigned in applySelection()
    // exact.
    m_span = qMax<qint64>(0, nanoseconds);
    applySelection(m_selected.begin(), m_selected.end(), Anchor::Begin);
}

void Vtl15CpaSelection::setSelectedPoint(Vtl15CmtDateTime point)
{
    if (point == m_selectedPoint)
        return;
    m_selectedPoint = point;
    emit signalSelectionChanged();
}

void Vtl15CpaSelection::applySelection(Vtl15CmtDateTime from, Vtl15CmtDateTime to, Anchor anchor)
{
    quint64 begin = from.nanoseconds();
    quint64 end = to.nanoseconds();
    const quint64 span = static_cast<quint64>(m_span);
    if (span > 0) {
        // The given bound decides; the other one follows from the span.
        if (anchor == Anchor::Begin)
            end = addSaturated(begin, span);
        else
            begin = subtractSaturated(end, span);
    } else if (end < begin) {
        qWarning() << " rFrom:" << from << ">"
                   << " rTo:" << to;
        begin = end;
    }
    if (isValid()) {
        const quint64 first = m_available.begin().nanoseconds();
        const quint64 last = m_available.end().nanoseconds();
        if (span > 0) {
            // A fixed span is moved inside, keeping its length as far as the range allows.
            const quint64 length = end - begin;
            if (end > last) {
                end = last;
                // With 100 to 200 available, a span of 30 from 190 gives 190 to 220, which is
                // moved to 170 to 200. A span of 150 does not fit and becomes 100 to 200.
                begin = length < end - first ? end - length : first;
            }
            if (begin < first) {
                begin = first;
                end = length < last - first ? begin + length : last;
            }
        } else {
            // A pair wholly outside collapses onto the nearer bound: 20 to 50 becomes 100 to 100,
            // and hasRange() is then false.
            begin = qBound(first, begin, last);
            end = qBound(first, end, last);
        }
    }
    const Vtl15CmtDateTimeRange selected{Vtl15CmtDateTime(begin), Vtl15CmtDateTime(end)};
    // Compared after the rules are applied, so a request that ends in the same range stays silent
    // and a slot writing the selection back does not loop.
    if (selected == m_selected)
        return;
    m_selected = selected;
    emit signalSelectionChanged();
}

} // namespace Vtl15
