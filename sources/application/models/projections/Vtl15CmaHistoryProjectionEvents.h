#pragma once

#include "Vtl15CpaPlotEvent.h"
#include "Vtl15ImaHistoryProjectionEvents.h"

#include <QtCore/QByteArray>
#include <QtCore/QVector>

namespace Vtl15 {

// The events band of the analysis: with all kinds, one named line per recorded event measure
// in a fixed order of measure types, coloured by the event styles of the analysis
// configuration; without, the voltage events and transients on one unnamed line (the marks of
// the measurements history). GUI thread only.
class Vtl15CmaHistoryProjectionEvents : public Vtl15ImaHistoryProjectionEvents
{
    Q_OBJECT

public:
    // allKinds 1: every event kind, a line per measure; 0: voltage events and transients on
    // one line.
    explicit Vtl15CmaHistoryProjectionEvents(int allKinds, QObject* parent = nullptr);
    ~Vtl15CmaHistoryProjectionEvents() override;

    // The measure types that get lines, in line order, for the all-kinds flag.
    static QByteArray eventKinds(int allKinds);

    QString lineName(uint line) const override;
    QColor lineColor(uint line) const override;

    // Reads the recording's reactive power method and builds the lines of the archive by the
    // events dot-lines factory (the archive is kept as long as its lines).
    void bind(const QSharedPointer<Vtl15IeaArchiver>& archive,
              const QSharedPointer<Vtl15IestEventsReader>& events,
              const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
              const QSharedPointer<Vtl15CpaSelection>& selection) override;
    // The same over lines built elsewhere, with the recording's reactive power method.
    void bindLines(std::unique_ptr<Vtl15IestDotLinesReader> lines,
                   const QSharedPointer<Vtl15IestEventsReader>& events,
                   const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                   const QSharedPointer<Vtl15CpaSelection>& selection, int reactivePowerMethod);
    QString macroTypeName(const Vtl15CmgValueMacroType& macroType) const override;

    // The event styles the colours come from (not owned; the analysis configuration's, which
    // must outlive the projection). Without it the default event styles are used.
    void setPlotEvent(const Vtl15CpaPlotEvent* plotEvent) { m_plotEvent = plotEvent; }

    int allKinds() const { return m_allKinds; }
    int reactivePowerMethod() const { return m_reactivePowerMethod; }

private:
    // The name of a line's first named macro type, with the phases of a polyphase voltage
    // event's component; an empty head when none has a name.
    struct LineKind
    {
        QString head;
        QString phases;
        Vtl15CmgValueMacroType type;
    };
    LineKind lineKind(uint line) const;

    int m_allKinds = 1;
    int m_reactivePowerMethod = 1;
    QSharedPointer<Vtl15IeaArchiver> m_archive;
    const Vtl15CpaPlotEvent* m_plotEvent = nullptr;
    Vtl15CpaPlotEvent m_defaultPlotEvent;
    // Per line, whether another line has the same kind name (built on the first name asked
    // after binding).
    mutable QVector<bool> m_sharedNames;
};

} // namespace Vtl15
