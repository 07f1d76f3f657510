/*
 * Turns recorded events into plot data: the waveform series of one event, the time zone around it,
 * and the value-over-duration points of an event list. readEventSeries chooses its records by
 * measure type: signalling events use the record at their end, transients, RVC and inrush RMS
 * events those at the begin, and the rest need both. collectPeriodValueSeries groups events under
 * periodValueKey and keeps the groups sorted by periodValueKeyLess, so a change to one of these
 * must suit the other. No state is kept between calls.
 */
#include "EventPlotData.h"

#include "ViewsLogging.h"
#include "Vtl15AveragingSpan.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstOscillogramPlotModel.h"
#include "Vtl15IestWaveformReader.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QtDebug>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace Vtl15 {

namespace {

constexpr qint64 kSignallingZoneNs = 3600LL * 1000000000LL;
constexpr qint64 kTransientZoneNs = 1;
constexpr int kHalfPeriodsPerZone = 2;
// A frequency code above this has no half period.
constexpr quint8 kLastFrequencyCode = 2;
constexpr quint8 kCommonChannel = 254;
constexpr qint32 kCommonValue = 254;
constexpr qint32 kUnitNone = 0;
constexpr double kPercent = 100.0;

using SeriesModel = QSharedPointer<Vtl15ImstBoundedDataPlotModel>;
using Points = QVector<Vtl15CmstPeriodValuePlotModel::Point>;

// The shared pointer releases the model through deleteLater, so dropping the last reference leaves
// the deletion to the event loop instead of destroying the object in the middle of a call.
SeriesModel seriesOf(const Vtl15CmgValueType& type, const Vtl15SmgrDots& dots)
{
    return SeriesModel(new Vtl15CmstOscillogramPlotModel(
                           Vtl15CmgValueTypeWithUnit(type, Averaging_Undefined, kUnitNone), dots),
                       &QObject::deleteLater);
}

// The begin record cut back to the samples before the first one of the end record, then the
// end record; the samples of both are in ascending time.
Vtl15SmgrDots joined(const Vtl15SmgrDots& atBegin, const Vtl15SmgrDots& atEnd)
{
    // Needs a non-empty end record; readEventSeries has turned empty ones away before it calls
    // this.
    const qint64 firstOfEnd = atEnd.first().x;
    Vtl15SmgrDots result;
    result.reserve(atBegin.size() + atEnd.size());
    for (const Vtl15SmgrDot& dot : atBegin) {
        // With begin samples at 0, 10 and 20 and an end record starting at 20, only 0 and 10 are
        // kept, so the instant 20 appears once and the result stays ascending.
        if (dot.x >= firstOfEnd)
            break;
        result.append(dot);
    }
    result += atEnd;
    return result;
}

// An RMS event counts here only with inrush recording; without it, it takes the path that needs a
// record at both begin and end.
bool readsEveryChannelAtBegin(quint8 measure, bool inrush)
{
    return measure == kEventMeasureTransient || measure == kEventMeasureRvc
        || (measure == kEventMeasureRms && inrush);
}

} // namespace

bool isSignallingMeasure(quint8 measure)
{
    return measure == kEventMeasureSignallingUR1 || measure == kEventMeasureSignallingUR2;
}

EventWaveformSeries readEventSeries(Vtl15IestWaveformReader& source,
                                    const Vtl15CmstSingleEvent& event, quint8 displayChannel,
                                    bool inrush)
{
    EventWaveformSeries result;
    const Vtl15CmgValueType type = event.eventId().valueType();
    const quint8 measure = quint8(type.measureType());
    const Vtl15CmtDateTime begin = event.begin();
    const Vtl15CmtDateTime end = event.end();

    if (isSignallingMeasure(measure)) {
        // The record is looked up by the event's end alone. If there is none, or it reads back
        // empty, the list stays empty and ok is false.
        if (source.isAvailable(type, end)) {
            const Vtl15SmgrDots dots = source.read(type, end, false);
            if (!dots.isEmpty())
                result.first.append(seriesOf(type, dots));
        }
        result.ok = !result.first.isEmpty();
        return result;
    }

    if (readsEveryChannelAtBegin(measure, inrush)) {
        Vtl15CmgValueType shown = type;
        shown.setChannel(displayChannel);
        // The displayed channel only decides whether there is anything to show. Once its record is
        // available, the loop goes through all value types of the source, not just this one.
        if (source.isAvailable(shown, begin)) {
            const bool everyChannel =
                measure == kEventMeasureTransient || measure == kEventMeasureRvc;
            for (const Vtl15CmgValueType& channel : source.valueTypes()) {
                const quint8 channelMeasure = quint8(channel.measureType());
                // An inrush event draws voltage and RMS types only; transients and RVC events take
                // whatever the source has at the begin.
                if (!everyChannel && channelMeasure != kEventMeasureVoltage
                    && channelMeasure != kEventMeasureRms)
                    continue;
                if (!source.isAvailable(channel, begin))
                    continue;
                const Vtl15SmgrDots dots = source.read(channel, begin, false);
                if (!dots.isEmpty())
                    result.first.append(seriesOf(channel, dots));
            }
        }
        result.ok = !result.first.isEmpty();
        return result;
    }

    // The event's own type must have both records; otherwise the default result goes back, with
    // empty lists and ok false.
    if (!source.isAvailable(type, begin) || !source.isAvailable(type, end))
        return result;
    for (const Vtl15CmgValueType& channel : source.valueTypes()) {
        if (!source.isAvailable(channel, begin) || !source.isAvailable(channel, end))
            continue;
        const Vtl15SmgrDots atBegin = source.read(channel, begin, false);
        const Vtl15SmgrDots atEnd = source.read(channel, end, false);
        // A channel that lacks a record is merely skipped above, but one whose available record
        // reads back empty discards the whole result, including the channels already read.
        if (atBegin.isEmpty() || atEnd.isEmpty()) {
            result.first.clear();
            result.second.clear();
            return result;
        }
        // Decided for each channel: if the begin record runs to 80 and the end record starts at
        // 50, they overlap and become one series. An end record starting at 80 or later stays
        // apart in second.
        if (atEnd.first().x < atBegin.last().x) {
            result.first.append(seriesOf(channel, joined(atBegin, atEnd)));
        } else {
            result.first.append(seriesOf(channel, atBegin));
            result.second.append(seriesOf(channel, atEnd));
        }
    }
    // Channels must be all joined or all apart, because first and second pair by index. If one of
    // three channels was joined, first holds 3 series and second 2, so both lists are emptied.
    result.ok = !result.first.isEmpty()
        && (result.second.isEmpty() || result.second.size() == result.first.size());
    if (!result.ok) {
        result.first.clear();
        result.second.clear();
    }
    return result;
}

Vtl15CmtDateTimeRange orderedRange(Vtl15CmtDateTime begin, Vtl15CmtDateTime end)
{
    if (end < begin) {
        qCWarning(lcWidgetsViews) << " rFrom:" << begin.nanoseconds() << ">"
                                  << " rTo:" << end.nanoseconds();
        return Vtl15CmtDateTimeRange(end, end);
    }
    return Vtl15CmtDateTimeRange(begin, end);
}

Vtl15CmtDateTimeRange eventZone(Vtl15CmtDateTime instant, quint8 measure, quint8 frequencyCode)
{
    if (isSignallingMeasure(measure)) {
        const Vtl15CmtDateTimeSpan hour{quint64(kSignallingZoneNs)};
        return orderedRange(instant - hour, instant + hour);
    }
    if (measure == kEventMeasureTransient) {
        const Vtl15CmtDateTimeSpan nanosecond{quint64(kTransientZoneNs)};
        return orderedRange(instant - nanosecond, instant + nanosecond);
    }
    // Two half periods make the zone one full period that ends at the instant. A frequency code
    // above 2 is not passed to averagingSpan and gives a span of 0, so the zone begins and ends at
    // the instant.
    const quint64 halfPeriod = frequencyCode <= kLastFrequencyCode
        ? averagingSpan(frequencyCode, Averaging_HalfPeriod).nanoseconds()
        : 0;
    return orderedRange(instant - Vtl15CmtDateTimeSpan(halfPeriod * kHalfPeriodsPerZone), instant);
}

Vtl15CmgValueType periodValueKey(const Vtl15CmstEventId& eventId)
{
    Vtl15CmgValueType key = eventId.valueType();
    const quint8 measure = quint8(key.measureType());
    // Per-phase events of one kind meet on channel 254 whatever their phase, so they share a
    // series. Their value keeps the per-phase bit, which the polyphase branch below leaves out.
    if (isPerPhaseVoltageEvent(measure, key.value())) {
        key.setChannel(kCommonChannel);
        key.setValue(eventKind(key.value()) + kPerPhaseEventBit);
    } else if (isPolyphaseVoltageEvent(measure, key.value())) {
        key.setValue(eventKind(key.value()));
    } else if (isPolyphaseRvc(measure, quint8(key.channel()))) {
        key.setValue(kCommonValue);
    }
    return key;
}

// Every field that tells two keys apart has to be ranked here: the binary search in
// collectPeriodValueSeries relies on this order to find an existing series before it compares the
// keys themselves.
bool periodValueKeyLess(const Vtl15CmgValueType& a, const Vtl15CmgValueType& b)
{
    const auto rank = [](const Vtl15CmgValueType& t) {
        return std::make_tuple(quint8(t.measureType()), t.value(), quint8(t.channel()),
                               quint8(t.harmonicOrder()));
    };
    return rank(a) < rank(b);
}

PeriodValueSeries
collectPeriodValueSeries(const QVector<Vtl15CmstSingleEvent>& events, bool ansi,
                         double nominalVoltage, const std::function<bool()>& next,
                         const std::function<bool(const Vtl15CmstSingleEvent&)>& accepted)
{
    PeriodValueSeries result;
    // The identifiers of each series' points, in the order of its points: a series left out
    // takes its identifiers with it.
    QList<QVector<Vtl15CmstEventId>> idsOfSeries;
    for (const Vtl15CmstSingleEvent& event : events) {
        if (next && !next()) {
            // Clearing the series is enough on cancelling, since eventIds is filled only after the
            // loop.
            result.series.clear();
            result.limited = false;
            result.cancelled = true;
            return result;
        }
        if (accepted && !accepted(event))
            continue;
        const quint8 measure = quint8(event.eventId().measureType());
        const float raw =
            measure == kEventMeasureRvc ? event.rvcFirstValue() : event.extremeValue();
        // Skipped before the key is looked up, so an event without a value neither creates an
        // empty series nor takes one of the 24 places.
        if (std::isnan(raw))
            continue;
        const Vtl15CmgValueType key = periodValueKey(event.eventId());
        const auto place = std::lower_bound(result.series.cbegin(), result.series.cend(), key,
                                            [](const auto& entry, const Vtl15CmgValueType& k) {
                                                return periodValueKeyLess(entry.first, k);
                                            });
        const int index = int(place - result.series.cbegin());
        if (index == result.series.size() || result.series.at(index).first != key) {
            // Both lists gain and lose entries at the same index, which keeps idsOfSeries.at(s)
            // the identifiers of series s.
            result.series.insert(index, qMakePair(key, Points()));
            idsOfSeries.insert(index, QVector<Vtl15CmstEventId>());
            // A 25th key pushes out the series with the highest key, together with its points. If
            // the new key is itself the highest, index is 24, equal to the size after the removal,
            // and the event is dropped. From then on the last key can only get lower, so a series
            // left out cannot come back half filled.
            if (result.series.size() > kMaximumPeriodValueSeries) {
                result.series.removeLast();
                idsOfSeries.removeLast();
                result.limited = true;
                if (index == result.series.size())
                    continue;
            }
        }
        double value = double(raw);
        // A raw value of 207 at a nominal voltage of 230 becomes 90 percent. With a nominal
        // voltage of 0 the point is still added, with NaN as its value.
        if (ansi)
            value = nominalVoltage != 0.0 ? value / nominalVoltage * kPercent
                                          : std::numeric_limits<double>::quiet_NaN();
        Vtl15CmstPeriodValuePlotModel::Point point;
        point.dot.x = qint64(event.duration().nanoseconds());
        point.dot.y = value;
        point.tag = event.begin();
        result.series[index].second.append(point);
        idsOfSeries[index].append(event.eventId());
    }
    // The hash is filled last because insertions and removals shift the series while events are
    // collected. Point i of a series belongs to identifier i, and its tag is the event's begin.
    for (int s = 0; s < result.series.size(); ++s) {
        const Vtl15CmgValueType& key = result.series.at(s).first;
        const Points& points = result.series.at(s).second;
        for (int i = 0; i < points.size(); ++i)
            result.eventIds.insert(Vtl15CmgTimedValueType(points.at(i).tag, key),
                                   idsOfSeries.at(s).at(i));
    }
    return result;
}

} // namespace Vtl15
