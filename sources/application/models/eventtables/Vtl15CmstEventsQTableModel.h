#pragma once

#include "Vtl15CmaEventDataTable.h"
#include "Vtl15CmgValueMacroType.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

namespace Vtl15 {

class Vtl15CmstEventsMarkers;
class Vtl15CpaPlotEvent;
class Vtl15CpaSelection;
class Vtl15IestEventsReader;
class Vtl15IestWaveformReader;

// The events table of the analysis: the rows, columns and texts of an on-screen event data table,
// with the status icons of the Flags column, cell backgrounds in the pale event colour of each
// quantity, and the highlight of the events picked in the history band. GUI thread only.
class Vtl15CmstEventsQTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using WaveformReader = QSharedPointer<Vtl15IestWaveformReader>;

    // Background of the rows picked in the history band.
    static const QColor kHighlightColor;

    // The sources of the event data table (selection, events reader, markers and four waveform
    // readers, events and markers may be null); all seven are kept.
    Vtl15CmstEventsQTableModel(const QSharedPointer<Vtl15CpaSelection>& selection,
                               const QSharedPointer<Vtl15IestEventsReader>& events,
                               const QSharedPointer<Vtl15CmstEventsMarkers>& markers,
                               const WaveformReader& w1, const WaveformReader& w2,
                               const WaveformReader& w3, const WaveformReader& w4,
                               QObject* parent = nullptr);
    ~Vtl15CmstEventsQTableModel() override;

    const QSharedPointer<Vtl15CpaSelection>& selection() const { return m_selection; }
    const QSharedPointer<Vtl15IestEventsReader>& eventsReader() const { return m_events; }
    const QSharedPointer<Vtl15CmstEventsMarkers>& eventsMarkers() const { return m_markers; }
    const WaveformReader& waveformReader1() const { return m_w1; }
    const WaveformReader& waveformReader2() const { return m_w2; }
    const WaveformReader& waveformReader3() const { return m_w3; }
    const WaveformReader& waveformReader4() const { return m_w4; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The event of a row; a default event outside the data.
    virtual Vtl15CmstSingleEvent eventAt(int row) const;

    // -1 without an events reader.
    int findRow(const Vtl15CmgValueMacroType& macroType, Vtl15CmtDateTime t) const;
    // Each hands the change to the event data table and then resets the model.
    void setDateTimeRange(const Vtl15CmtDateTimeRange& range);
    void setMacroTypes(const QSet<Vtl15CmgValueMacroType>& macroTypes);

    // The event colours the backgrounds take (not owned; the analysis configuration's, which
    // must outlive the model). Without it the default event colours are used.
    void setPlotEvent(const Vtl15CpaPlotEvent* plotEvent) { m_plotEvent = plotEvent; }

    // The joined status icons of a flag byte, left to right: time desynchronisation, events,
    // shape desynchronisation, clock resynchronisation, overflow; 0 x 0 for no flag.
    static QPixmap statusPixmap(quint8 flags);
    // The resource paths of the icons statusPixmap joins, in their order.
    static QStringList statusPixmapPaths(quint8 flags);
    // The pale event colour of a quantity; white for quantities without an event colour.
    QColor eventColor(const Vtl15CmgValueType& valueType) const;

    const Vtl15CmtDateTimeRange& highlightRange() const { return m_highlightRange; }
    const Vtl15CmgValueMacroType& highlightMacroType() const { return m_highlightMacroType; }

public slots:
    // Highlights the events of the (first) macro type whose begin lies in the range and repaints
    // every cell. An empty set highlights nothing.
    void slotSelectMacrotype(QSet<Vtl15CmgValueMacroType> macroTypes,
                             Vtl15CmtDateTimeRange dateTimeRange);

protected:
    const Vtl15CmaEventDataTable& eventData() const { return m_eventData; }

private:
    QVariant background(int row) const;

    Vtl15CmaEventDataTable m_eventData;
    QSharedPointer<Vtl15CpaSelection> m_selection;
    QSharedPointer<Vtl15IestEventsReader> m_events;
    QSharedPointer<Vtl15CmstEventsMarkers> m_markers;
    WaveformReader m_w1;
    WaveformReader m_w2;
    WaveformReader m_w3;
    WaveformReader m_w4;
    Vtl15CmtDateTimeRange m_highlightRange;
    Vtl15CmgValueMacroType m_highlightMacroType;
    const Vtl15CpaPlotEvent* m_plotEvent = nullptr;
};

// The last column of a model (column count less one), 0 for a model without columns.
int lastColumn(const QAbstractItemModel& model);

} // namespace Vtl15
