#pragma once

#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15ImaData.h"

#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <array>

namespace Vtl15 {

class Vtl15CmstEventsMarkers;
class Vtl15Cps;
class Vtl15CpaSelection;
class Vtl15IestEventsReader;
class Vtl15IestWaveformReader;

// The recorded events of a time range as rows of texts for the events table and the user
// reports (an event table, kind 0): up to fourteen column kinds, each cell from the event
// formatter against the opened recording's settings document (document 2 of the installed
// settings documents). The forms fix the columns, their order and the name style. A window of
// about 2000 consecutive events is cached and refilled on demand. GUI thread only.
class Vtl15CmaEventData : public Vtl15ImaData
{
    Q_OBJECT

public:
    // Column kinds; their numbers are the ids of the forms' column orders.
    enum ColumnId {
        Column_Mark = 0,
        Column_Type = 1,
        Column_Source = 2,
        Column_Polyphase = 3,
        Column_Flags = 4,
        Column_Start = 5,
        Column_End = 6,
        Column_Duration = 7,
        Column_Extremum = 8,
        Column_Average = 9,
        Column_Threshold = 10,
        Column_RvcUmax = 11,
        Column_RvcUss = 12,
        Column_Waveform = 13
    };
    static constexpr int kColumnKinds = 14;
    // The cache holds the events numbered from a row 1000 before to 1000 after the asked one.
    static constexpr int kCacheHalfWindow = 1000;
    static constexpr int kCacheWindow = 2 * kCacheHalfWindow;
    // The settings document of the opened recording among the installed settings documents.
    static constexpr int kRecordingDocument = 2;

    using WaveformReader = QSharedPointer<Vtl15IestWaveformReader>;
    using Filter = QSet<Vtl15CmgValueMacroType>;

    // events and markers may be null; w2 is kept but never asked.
    Vtl15CmaEventData(const QSharedPointer<Vtl15CpaSelection>& selection,
                      const QSharedPointer<Vtl15IestEventsReader>& events,
                      const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                      const WaveformReader& w1, const WaveformReader& w2, const WaveformReader& w3,
                      const WaveformReader& w4, bool showMarkColumn, bool showFlags,
                      bool showPolyphaseColumn, QObject* parent = nullptr);
    ~Vtl15CmaEventData() override;

    // Reports::ITableData
    bool isEventTable() const override { return true; }
    int fixedColumnCount() const override { return 1; }
    QString headerText(int column) const override;
    // The later of the available range's begin and the event's begin, plus the time shift;
    // invalid without an events reader.
    Vtl15CmtDateTime rowDateTime(int row) const override;
    bool isValueColumn(int) const override { return false; }
    int rowCount() const override { return m_rowCount; }
    // 14 less the absent columns; target 1 (the HTML writer) also leaves out the last one.
    int columnCount(int target) const override;
    // The range shifted by the selection's time shift.
    Vtl15CmtDateTimeRange dateTimeRange() const override;
    qint64 timeShift() const override;
    int timeShiftMode() const override;
    bool isFlagsColumn(int column) const override;
    QString cellText(int row, int column) const override;

    // The text of a column for a name style (0 HTML with value, 2 plain); empty without an
    // events reader.
    virtual QString cellFor(int row, int column, int nameStyle) const;
    // The column kind shown in a column of this form.
    virtual int columnId(int column) const;

    // Both recount the rows in the range passing the filter and drop the cache; they need an
    // events reader.
    void setRange(const Vtl15CmtDateTimeRange& range);
    void setFilter(const Filter& filter);
    const Vtl15CmtDateTimeRange& range() const { return m_range; }
    const Filter& filter() const { return m_filter; }

    // The row of the first event of that macro type at or after the time; -1 without a reader.
    int findRow(const Vtl15CmgValueMacroType& macroType, Vtl15CmtDateTime t) const;
    // The event of a row; an empty event outside the events present.
    Vtl15CmstSingleEvent eventAt(int row) const;

    // The translated header of a column kind; empty for an unknown kind.
    static QString columnHeader(int id);

protected:
    bool showMarkColumn() const { return m_showMarkColumn; }
    bool showPolyphaseColumn() const { return m_showPolyphaseColumn; }
    // The events reader reports RVC events (ids 11 and 12 are shown).
    bool hasRvcColumns() const;
    // The present column kinds of an order, in its order.
    QVector<int> presentColumns(const QVector<int>& order) const;
    // The column kind of a column in the order of the text and raw forms (Flags, Type, Source,
    // Polyph., Start ... Waveform; never the Mark column); beyond it the Waveform column.
    int textFormColumnId(int column) const;
    // A waveform record exists for the event (the Waveform column).
    bool hasWaveform(const Vtl15CmstSingleEvent& event, const Vtl15Cps& settings) const;

private:
    QString typeText(const Vtl15CmstSingleEvent& event, const Vtl15Cps& settings,
                     int nameStyle) const;
    void recount();

    QSharedPointer<Vtl15CpaSelection> m_selection;
    QSharedPointer<Vtl15IestEventsReader> m_events;
    QSharedPointer<Vtl15CmstEventsMarkers> m_markers;
    std::array<WaveformReader, 4> m_waveforms;
    bool m_showMarkColumn = false;
    bool m_showFlags = false;
    bool m_showPolyphaseColumn = false;
    int m_rowCount = 0;
    Vtl15CmtDateTimeRange m_range;
    Filter m_filter;
    mutable QVector<Vtl15CmstSingleEvent> m_cache;
    mutable int m_cacheStart = -1;
};

} // namespace Vtl15
