#pragma once

#include "Vtl15CmgTimedValueType.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstPeriodValuePlotModel.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QList>
#include <QtCore/QMultiHash>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <functional>

namespace Vtl15 {

class Vtl15IestWaveformReader;
class Vtl15ImstBoundedDataPlotModel;

// The data of the plots of an events page, apart from the widgets that show them: the waveform
// series of one event, its event zones, and the value/duration series of a list of events.

// Measure types the event plots tell apart.
constexpr quint8 kEventMeasureVoltage = 0;
constexpr quint8 kEventMeasureRms = 1;
constexpr quint8 kEventMeasureSignallingUR1 = 33;
constexpr quint8 kEventMeasureSignallingUR2 = 34;
constexpr quint8 kEventMeasureTransient = 35;
constexpr quint8 kEventMeasureRvc = 37;
constexpr quint8 kEventMeasureMomentary = 50;
// The start mode of a recording that records the inrush waveform of the RMS events.
constexpr quint8 kInrushStartMode = 4;
// At most this many value types are drawn by a value/duration or ANSI/CBEMA plot.
constexpr int kMaximumPeriodValueSeries = 24;

bool isSignallingMeasure(quint8 measure);

// The waveform series of an event: one list, or with the records of a long event at its begin
// and its end apart, two lists that pair by channel.
struct EventWaveformSeries
{
    QList<QSharedPointer<Vtl15ImstBoundedDataPlotModel>> first;
    QList<QSharedPointer<Vtl15ImstBoundedDataPlotModel>> second;
    bool ok = false;
};

// Reads the series of the event from the source; displayChannel is the event's channel as it
// is shown, inrush whether the recording's start mode records inrush waveforms.
EventWaveformSeries readEventSeries(Vtl15IestWaveformReader& source,
                                    const Vtl15CmstSingleEvent& event, quint8 displayChannel,
                                    bool inrush);

// begin..end, or end..end (with a warning) when begin lies after end.
Vtl15CmtDateTimeRange orderedRange(Vtl15CmtDateTime begin, Vtl15CmtDateTime end);
// The span shaded around the instant of an event of the measure type on a recording of the
// nominal frequency code.
Vtl15CmtDateTimeRange eventZone(Vtl15CmtDateTime instant, quint8 measure, quint8 frequencyCode);

// The series of the value/duration or ANSI/CBEMA plot, ascending by key.
struct PeriodValueSeries
{
    QList<QPair<Vtl15CmgValueType, QVector<Vtl15CmstPeriodValuePlotModel::Point>>> series;
    // The identifiers of the drawn events by their begin and their series' key: one entry per
    // event, several events may share an instant and a key.
    QMultiHash<Vtl15CmgTimedValueType, Vtl15CmstEventId> eventIds;
    // More value types than kMaximumPeriodValueSeries were met; the last ones are left out.
    bool limited = false;
    // The collection was stopped; series is then empty.
    bool cancelled = false;
};

// The key of an event's series: its value type, with a polyphase voltage event on the common
// channel 254, a component event as its kind, and the polyphase RVC as value 254.
Vtl15CmgValueType periodValueKey(const Vtl15CmstEventId& eventId);
// The order of the series: measure type, value, channel, then the harmonic order.
bool periodValueKeyLess(const Vtl15CmgValueType& a, const Vtl15CmgValueType& b);

// Collects the events in order. Before each event next() is asked whether to go on (it also
// lets the user interface run); accepted() tells which events are shown. With ansi the values
// are percentages of the nominal voltage.
PeriodValueSeries
collectPeriodValueSeries(const QVector<Vtl15CmstSingleEvent>& events, bool ansi,
                         double nominalVoltage, const std::function<bool()>& next,
                         const std::function<bool(const Vtl15CmstSingleEvent&)>& accepted);

} // namespace Vtl15
