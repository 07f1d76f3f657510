#pragma once

#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CpaPlotGeneral.h"
#include "Vtl15IestDotLinesReader.h"
#include "Vtl15ImaHistoryProjection.h"

#include <QtCore/QMap>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <memory>

namespace Vtl15 {

class Vtl15CmstEventsMarkers;
class Vtl15IeaArchiver;
class Vtl15IestEventsReader;
class Vtl15IestWaveformReader;

// The history band of the general preview: where the archive holds measurements (standard and
// user), events and waveforms (standard, user, event-triggered). Selecting a line over a range
// counts the records of each kind (shown in the lines' summaries) and emits the events and
// waveforms concerned as one list of single events. GUI thread only.
class Vtl15CmaHistoryProjectionGeneral : public Vtl15ImaHistoryProjection
{
    Q_OBJECT

public:
    // Line kinds; the last three are the event streams behind the highlights, never shown.
    enum Kind {
        Kind_MeasurementsStandard = 0,
        Kind_MeasurementsUser = 1,
        Kind_Events = 2,
        Kind_WaveformsStandard = 3,
        Kind_WaveformsUser = 4,
        Kind_WaveformsEvents = 5,
        Kind_SliceEventNoOscillogram = 6,
        Kind_SliceEventBeginOscillogram = 7,
        Kind_SliceEventEndsOscillogram = 8,
        Kind_None = 9
    };

    explicit Vtl15CmaHistoryProjectionGeneral(QObject* parent = nullptr);
    ~Vtl15CmaHistoryProjectionGeneral() override;

    // Builds the lines of the archive (kept as long as its lines) and takes over the readers and
    // the markers, whose changes redraw the band. Any of the pointers may be null: the
    // selections that need a missing one give nothing; without an archive there are no lines.
    void bind(const QSharedPointer<Vtl15IeaArchiver>& archive,
              const QSharedPointer<Vtl15IestEventsReader>& events,
              const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
              const QSharedPointer<Vtl15IestWaveformReader>& waveforms);

    // The general line styles the colours come from (not owned; the analysis configuration's,
    // which must outlive the projection). Without it the default styles are used.
    void setPlotGeneral(const Vtl15CpaPlotGeneral* plotGeneral) { m_plotGeneral = plotGeneral; }

    QString lineSummary(uint line) const override;
    QString lineName(uint line) const override;
    QColor lineColor(uint line) const override;
    QVector<Vtl15CmtDateTime> lineDots(const Vtl15CmtDateTimeRange& range, uint line, int layer,
                                       int pixels) const override;
    uint lineCount() const override;

    // The kind of a line index; Kind_None for an index without kind.
    int lineKind(uint line) const;
    // The first line index of the kind, -1 when no line has it.
    int lineOfKind(int kind) const;
    // Items found per kind by the last selection (0 for a kind not counted).
    int count(int kind) const { return m_counts.value(kind, 0); }
    int selectedKind() const { return m_selectedKind; }
    const Vtl15CmtDateTimeRange& selectedRange() const { return m_selectedRange; }

    // Merges two ascending time-stamp lists; on equal times the element of the first comes first.
    static QVector<Vtl15CmtDateTime> mergeDots(const QVector<Vtl15CmtDateTime>& first,
                                               const QVector<Vtl15CmtDateTime>& second);

public slots:
    void slotSelect(const uint uiLine, const Vtl15CmtDateTimeRange& rTimeRange) override;

signals:
    void signalEventsSelected(QVector<Vtl15CmstSingleEvent> dateTimedValueTypes);

private:
    // The lines reader's line that feeds the kind; -1 when the reader has none for it.
    int readerLine(int kind) const;
    QVector<Vtl15CmtDateTime> kindDots(int kind, const Vtl15CmtDateTimeRange& range,
                                       int pixels) const;
    QVector<Vtl15CmstSingleEvent> selectMeasurements(int kind);
    void selectEvents();
    void selectWaveforms();

    QSharedPointer<Vtl15IeaArchiver> m_archive;
    std::unique_ptr<Vtl15IestDotLinesReader> m_lines;
    QSharedPointer<Vtl15IestEventsReader> m_events;
    QSharedPointer<Vtl15CmstEventsMarkers> m_markers;
    QSharedPointer<Vtl15IestWaveformReader> m_waveforms;
    Vtl15CmtDateTimeRange m_selectedRange;
    int m_selectedKind = Kind_None;
    QMap<int, int> m_counts;
    QMap<uint, int> m_lineKinds;
    // Reader line of each kind (the lines are laid out per data family, see bind).
    QMap<int, int> m_readerLines;
    QVector<Vtl15CmtDateTime> m_waveformBegins;
    QVector<Vtl15CmtDateTime> m_waveformEnds;
    int m_lineCount = 0;
    const Vtl15CpaPlotGeneral* m_plotGeneral = nullptr;
    Vtl15CpaPlotGeneral m_defaultPlotGeneral;
};

} // namespace Vtl15
