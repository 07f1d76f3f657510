#pragma once

#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IestDotLinesReader.h"
#include "Vtl15ImaHistoryProjection.h"

#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15CmstEventsMarkers;
class Vtl15CpaSelection;
class Vtl15IeaArchiver;
class Vtl15IestEventsReader;

// A history band of recorded events: one line per event measure (or all on one line), each
// carrying the time stamps of its events. Holds the sources and the selection state and turns
// clicks on a line into selections of the line's macro types over a range, and an event chosen
// in a table into a hint where the band shows it. Which kinds get lines, their names and
// colours are the refinement's. GUI thread only; signals are direct.
class Vtl15ImaHistoryProjectionEvents : public Vtl15ImaHistoryProjection
{
    Q_OBJECT

public:
    // The selected line before any click or hint.
    static constexpr quint32 kNoLine = 0xFFFF;

    explicit Vtl15ImaHistoryProjectionEvents(QObject* parent = nullptr);
    ~Vtl15ImaHistoryProjectionEvents() override;

    QString lineSummary(uint line) const override;
    QVector<Vtl15CmtDateTime> lineDots(const Vtl15CmtDateTimeRange& range, uint line, int layer,
                                       int pixels) const override;
    uint lineCount() const override;

    // The macro types the line stands for; empty for a line that does not exist or unbound.
    virtual QVector<Vtl15CmgValueMacroType> lineMacroTypes(uint line) const;
    // Builds the lines of the archive and takes over the sources (see the refinement).
    virtual void bind(const QSharedPointer<Vtl15IeaArchiver>& archive,
                      const QSharedPointer<Vtl15IestEventsReader>& events,
                      const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                      const QSharedPointer<Vtl15CpaSelection>& selection) = 0;
    virtual QString macroTypeName(const Vtl15CmgValueMacroType& macroType) const = 0;

    // A copy of the events reader (the events history view takes it from here).
    QSharedPointer<Vtl15IestEventsReader> eventsReader() const { return m_events; }
    bool isBound() const { return m_lines != nullptr; }
    const Vtl15CmtDateTimeRange& selectedRange() const { return m_selectedRange; }
    quint32 selectedLine() const { return m_selectedLine; }

public slots:
    // Does what slotSingleClickSelect does.
    void slotSelect(const uint uiLine, const Vtl15CmtDateTimeRange& rTimeRange) override;
    virtual void slotSingleClickSelect(const uint uiLine, const Vtl15CmtDateTimeRange& rTimeRange);
    virtual void slotDoubleClickSelect(const uint uiLine, const Vtl15CmtDateTimeRange& rTimeRange);
    // Finds the first line carrying the value type's macro type (any channel) and hints the
    // instant on it; an invalid range and the line selected before when no line carries it.
    void slotSelectValueType(Vtl15CmgValueType valueType, Vtl15CmtDateTime dateTime);

signals:
    void signalSingleClickMacrotypeSelect(QSet<Vtl15CmgValueMacroType> valueMacroType,
                                          Vtl15CmtDateTimeRange range);
    void signalDoubleClickMacrotypeSelect(QSet<Vtl15CmgValueMacroType> valueMacroType,
                                          Vtl15CmtDateTimeRange range);

protected:
    // Takes over the lines and the sources; the markers' changes redraw the band.
    void bindSources(std::unique_ptr<Vtl15IestDotLinesReader> lines,
                     const QSharedPointer<Vtl15IestEventsReader>& events,
                     const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                     const QSharedPointer<Vtl15CpaSelection>& selection);
    bool hasLine(uint line) const;
    // Deletes the lines first, for a refinement that keeps their archive alive.
    void releaseLines() { m_lines.reset(); }

private:
    // Stores the click and emits the selection: true for a double click.
    void click(uint line, const Vtl15CmtDateTimeRange& range, bool doubleClick);
    QVector<Vtl15CmtDateTime> activeEventBegins(uint line) const;

    Vtl15CmtDateTimeRange m_selectedRange;
    quint32 m_selectedLine = kNoLine;
    mutable Vtl15CmtDateTime m_cachedInstant;
    mutable QVector<Vtl15CmstSingleEvent> m_cachedEvents;
    std::unique_ptr<Vtl15IestDotLinesReader> m_lines;
    QSharedPointer<Vtl15IestEventsReader> m_events;
    QSharedPointer<Vtl15CmstEventsMarkers> m_markers;
    QSharedPointer<Vtl15CpaSelection> m_selection;
};

} // namespace Vtl15
