/*
 * Builds the column texts of one event from three inputs: the event, the visible range and the
 * settings document. The time columns clip the event to the range, shift the result and print it,
 * marking a clipped bound with "< " or "> ". The value columns meet in valueText(), where the
 * measure type and the unit choice select the number format. The channel column first handles
 * events whose value holds phase bits and otherwise asks the event for its display channel.
 * Nothing is cached, so a changed setting shows in the next text asked for.
 */
#include "Vtl15CeoSingleEventFormater.h"

#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CegTextFormater.h"
#include "Vtl15CegTransientsSamplingFrequencyFormater.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureUnits.h"
#include "Vtl15NumericUtilities.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Vtl15 {

namespace {

constexpr int kValuePrecision = 4;
// The text formatter's modes of event values: each value with its own SI prefix, or fixed
// decimals in the unit alone.
constexpr int kModePrefixed = 2;
constexpr int kModeUnitAlone = 3;
constexpr quint8 kMeasureTransient = 35;
constexpr quint8 kMeasureRvc = 37;
// Masks the phase part out of a rapid voltage change's channel; isDerivedChannel() compares only
// these bits.
constexpr quint8 kRvcPhaseBits = 0x07;
constexpr quint8 kMeasureMomentary = 50;
constexpr quint8 kChannelNpe = 3;
constexpr quint8 kChannelN = 10;
// Means "no channel" only as a result of displayChannel(); the 8 in kPhaseLabels is a label code
// and is never compared with this.
constexpr quint8 kChannelNone = 8;
constexpr int kDateTimeCode = 0;

// A closed interval of measure types: both ends belong to it, so a single type is written twice,
// as in {36, 36}.
struct TypeRange
{
    quint8 first;
    quint8 last;
};

bool inRanges(quint8 type, std::initializer_list<TypeRange> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [type](const TypeRange& range) {
        return type >= range.first && type <= range.last;
    });
}

// Measure types whose event values are written in their unit alone; the harmonic types are when
// shown in percent.
const std::initializer_list<TypeRange> kUnitAloneTypes{{2, 3},   {9, 11},  {22, 28}, {31, 34},
                                                       {36, 36}, {38, 45}, {47, 48}};
const std::initializer_list<TypeRange> kHarmonicTypes{{15, 19}, {29, 30}};
// The exceptions inside the blocks 51 to 196 and 197 upwards, whose other types valueMode() writes
// in the unit alone.
const std::initializer_list<TypeRange> kPrefixedPowerTypes{{128, 129}, {195, 196}};
const std::initializer_list<TypeRange> kPrefixedLateTypes{{206, 208}};

// Display channels 3 and 10 by measure type: the N-PE voltage, the N current, or the total.
const std::initializer_list<TypeRange> kNpeTypes{{0, 0},   {2, 2},   {15, 15}, {20, 20}, {22, 22},
                                                 {29, 29}, {31, 31}, {33, 35}, {37, 37}};
// The three display lists share no type, so the order in which channelText() tests them does not
// matter; a type added to two of them would make it matter.
const std::initializer_list<TypeRange> kNTypes{{1, 1},   {3, 3},   {16, 16}, {21, 21},
                                               {23, 24}, {30, 30}, {32, 32}};
const std::initializer_list<TypeRange> kTotalTypes{{5, 14},    {25, 26},   {36, 36},  {45, 46},
                                                   {128, 129}, {195, 196}, {203, 208}};

// The per-phase voltage events whose phases make the channel text.
constexpr qint32 kPhaseChannelValues[] = {41,  42,  43,  73,  74,  75,  105, 106, 107, 137, 138,
                                          139, 169, 170, 171, 201, 202, 203, 233, 234, 235};

// Phase bits and the current-channel code of their label.
constexpr std::pair<qint32, quint8> kPhaseLabels[] = {{0x20, 7}, {0x40, 8}, {0x80, 9}};

// The phase channels and the line pair a voltage is measured on when the mains system has no
// neutral.
constexpr std::pair<quint8, quint8> kLineToLineChannels[] = {
    {MeasureChannel_L1N, MeasureChannel_L1L2}, {MeasureChannel_L1, MeasureChannel_L1L2},
    {MeasureChannel_L2N, MeasureChannel_L2L3}, {MeasureChannel_L2, MeasureChannel_L2L3},
    {MeasureChannel_L3N, MeasureChannel_L3L1}, {MeasureChannel_L3, MeasureChannel_L3L1}};

} // namespace

Vtl15CeoSingleEventFormater::Vtl15CeoSingleEventFormater(const Vtl15Cps& settings,
                                                         const Vtl15CmstSingleEvent& event,
                                                         const Vtl15CmtDateTimeRange& visible,
                                                         qint64 timeShiftNs, ValueUnits units)
    : m_settings(settings)
    , m_event(event)
    , m_visible(visible)
    , m_timeShiftNs(timeShiftNs)
    , m_units(units)
{
}

// The tests run from the explicit lists to the number blocks, and the first match wins. Type 22 is
// listed and gives the unit alone; type 15 follows unitOption; type 128 is prefixed while 130 is
// not; type 20 matches nothing and ends at the prefixed default. unitOption has no effect outside
// the harmonic types.
int Vtl15CeoSingleEventFormater::valueMode(quint8 m, bool unitOption)
{
    if (inRanges(m, kUnitAloneTypes))
        return kModeUnitAlone;
    if (inRanges(m, kHarmonicTypes))
        return unitOption ? kModeUnitAlone : kModePrefixed;
    if (m >= 51 && m <= 196)
        return inRanges(m, kPrefixedPowerTypes) ? kModePrefixed : kModeUnitAlone;
    if (m >= 197)
        return inRanges(m, kPrefixedLateTypes) ? kModePrefixed : kModeUnitAlone;
    return kModePrefixed;
}

// Looks at the range's begin only; whether the event starts after the range's end plays no part
// here. An event without a begin counts as not inside and gets the "< " text.
bool Vtl15CeoSingleEventFormater::beginInside() const
{
    return m_event.hasBegin() && m_event.begin() >= m_visible.begin();
}

bool Vtl15CeoSingleEventFormater::endInside() const
{
    return m_event.hasEnd() && m_event.end() <= m_visible.end();
}

// With clippedEnd() this gives the visible part: an event from 10 to 30 in a range from 15 to 25
// becomes 15 to 25. For an event wholly outside the range the two results cross, which
// durationText() has to catch.
Vtl15CmtDateTime Vtl15CeoSingleEventFormater::clippedBegin() const
{
    return std::max(m_event.begin(), m_visible.begin());
}

Vtl15CmtDateTime Vtl15CeoSingleEventFormater::clippedEnd() const
{
    return std::min(m_event.end(), m_visible.end());
}

// Needs both conditions: an event of another type with equal begin and end still gets its normal
// end and duration texts.
bool Vtl15CeoSingleEventFormater::isMomentary() const
{
    return m_event.begin() == m_event.end()
        && quint8(m_event.eventId().measureType()) == kMeasureMomentary;
}

QString Vtl15CeoSingleEventFormater::timeText(Vtl15CmtDateTime t) const
{
    // The sum is signed because the shift may be negative. It is held at 0 before the cast back,
    // as a negative sum would wrap to a huge time: 5 ns shifted by -8 ns gives -3 and prints as 0.
    const qint64 shifted = qint64(t.nanoseconds()) + m_timeShiftNs;
    return Vtl15CegDateTimeFormater::formatAs(
        Vtl15CmtDateTime(quint64(std::max<qint64>(0, shifted))), kDateTimeCode);
}

QString Vtl15CeoSingleEventFormater::valueText(float value) const
{
    const Vtl15CmstEventId& id = m_event.eventId();
    // The unit choice made at construction overrules the measure type; the percent setting of the
    // harmonics is then not even read.
    const int mode = m_units == ValueUnits::UnitAlone
        ? kModeUnitAlone
        : valueMode(quint8(id.measureType()), id.harmonicsInPercent(m_settings));
    const Vtl15CegTextFormater formatter(QString(), unitSymbolOf(id.unitKey(m_settings)),
                                         kValuePrecision, mode, false);
    // A value that is not a number gets the formatter's text alone, with no blank and no unit part
    // behind it.
    if (std::isnan(value))
        return formatter.formatValue(value);
    return formatter.formatValue(value) + QLatin1Char(' ') + formatter.valueWithUnit(value);
}

QString Vtl15CeoSingleEventFormater::channelLabel(quint8 code, quint8 m) const
{
    // A three-wire system has no neutral to measure against: its voltages lie between lines.
    const quint8 mains = m_settings.currentMeasurementPoint().general().mainsType();
    if (Vtl15CpsGeneral::voltageMeasures().contains(m)
        && !Vtl15CpsGeneral::mainsTypeHasNeutral(mains)) {
        // Both the phase-to-neutral code and the plain phase code lead to the same line pair, so
        // L2N and L2 are both labelled L2L3. A code that is not in the table falls through to its
        // own label below.
        for (const auto& channel : kLineToLineChannels) {
            if (channel.first == code)
                return Vtl15CegValueTypeNamer::phaseLabel(channel.second, m);
        }
    }
    return Vtl15CegValueTypeNamer::phaseLabel(code, m);
}

// Reads only bits 0x20, 0x40 and 0x80 and lists the phases in table order. The value 169 is 0xA9,
// so it holds 0x20 and 0x80 and gives the labels of codes 7 and 9. Without any of these bits the
// text is empty.
QString Vtl15CeoSingleEventFormater::phasesText(qint32 value) const
{
    const quint8 m = quint8(m_event.eventId().measureType());
    QStringList labels;
    for (const auto& phase : kPhaseLabels) {
        if (value & phase.first)
            labels << channelLabel(phase.second, m);
    }
    return labels.join(tr(", "));
}

QString Vtl15CeoSingleEventFormater::channelText() const
{
    const Vtl15CmstEventId& id = m_event.eventId();
    const quint8 m = quint8(id.measureType());
    const quint8 c = id.channel();
    const qint32 v = id.valueType().value();
    // The phase cases must come before displayChannel(), since they can name several phases and a
    // display channel names one. The whole channel byte is compared here, while isDerivedChannel()
    // compares its low three bits.
    if (m == kMeasureRvc && c == kPolyphaseRvcChannel)
        return phasesText(v);
    // Each listed value is 9, 10 or 11 in the low five bits plus at least one phase bit: 105 is
    // 0x69, that is 9 with 0x20 and 0x40.
    if (m == 0
        && std::find(std::begin(kPhaseChannelValues), std::end(kPhaseChannelValues), v)
            != std::end(kPhaseChannelValues))
        return phasesText(v);
    const quint8 k = id.displayChannel(m_settings);
    if (k == kChannelNone)
        return QString();
    // Every other code names its channel by itself; codes 3 and 10 need the measure type to tell
    // what they stand for.
    if (k != kChannelNpe && k != kChannelN)
        return channelLabel(k, m);
    // From here on the measure type alone decides and k is not looked at again: a type 1 event
    // that arrives with code 3 is still labelled as channel 10.
    if (inRanges(m, kNpeTypes))
        return channelLabel(kChannelNpe, m);
    if (inRanges(m, kNTypes)) {
        const bool calculated =
            m_settings.currentMeasurementPoint().general().isNCurrentCalculationEnabled();
        return (calculated ? QStringLiteral("*") : QString()) + channelLabel(kChannelN, m);
    }
    if (inRanges(m, kTotalTypes))
        return QString(QChar(0x03A3));
    // A measure type in none of the lists, such as 4, leaves the cell empty.
    return QString();
}

QString Vtl15CeoSingleEventFormater::phaseBitsText() const
{
    // Prints the low seven bits of the tag as a decimal number and drops bit 7: a tag of 0x85
    // gives "5".
    return QString::number(m_event.eventId().tag() & 0x7F);
}

QString Vtl15CeoSingleEventFormater::beginText() const
{
    if (beginInside())
        return timeText(m_event.begin());
    return QStringLiteral("< ") + timeText(clippedBegin());
}

QString Vtl15CeoSingleEventFormater::endText() const
{
    // Tested before the range, so a momentary event shows the dashes wherever it lies.
    if (isMomentary())
        return QStringLiteral("---");
    if (endInside())
        return timeText(m_event.end());
    return QStringLiteral("> ") + timeText(clippedEnd());
}

QString Vtl15CeoSingleEventFormater::durationText() const
{
    if (isMomentary())
        return QStringLiteral("---");
    const Vtl15CmtDateTime from = clippedBegin();
    const Vtl15CmtDateTime to = clippedEnd();
    // The clipped bounds cross when the event lies wholly outside the range: an event ending at 10
    // before a range starting at 15 gives from 15 and to 10. The test turns that into a zero span
    // instead of a wrapped difference.
    const Vtl15CmtDateTimeSpan span(to > from ? to.nanoseconds() - from.nanoseconds() : 0);
    const bool transient = quint8(m_event.eventId().measureType()) == kMeasureTransient;
    QString text = span.toString(transient ? Vtl15CmtDateTimeSpan::SpanFormat_UnitsNonZero
                                           : Vtl15CmtDateTimeSpan::SpanFormat_SecondsMs);
    // The seconds take the decimal sign of the row's values (the language's).
    if (!transient)
        text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return isInRange() ? text : QStringLiteral("> %1").arg(text);
}

QString Vtl15CeoSingleEventFormater::extremeValueText() const
{
    // The event's value is not recomputed for the visible part, so a clipped event shows dashes
    // rather than a figure that may come from outside the range.
    return isInRange() ? valueText(m_event.extremeValue()) : QStringLiteral("---");
}

QString Vtl15CeoSingleEventFormater::averageValueText() const
{
    return isInRange() ? valueText(m_event.averageValue()) : QStringLiteral("---");
}

QString Vtl15CeoSingleEventFormater::rvcFirstValueText() const
{
    const Vtl15CmstEventId& id = m_event.eventId();
    // Other measure types pass invalidFloat() on, so the formatter decides what their cell shows.
    // Unlike the extreme and average values, this one does not depend on the visible range.
    return valueText(quint8(id.measureType()) == kMeasureRvc ? id.firstValue() : invalidFloat());
}

QString Vtl15CeoSingleEventFormater::rvcSecondValueText() const
{
    const Vtl15CmstEventId& id = m_event.eventId();
    return valueText(quint8(id.measureType()) == kMeasureRvc ? id.secondValue() : invalidFloat());
}

QString Vtl15CeoSingleEventFormater::thresholdText() const
{
    const Vtl15CmstEventId& id = m_event.eventId();
    const Vtl15CpsMeasurementPoint& point = m_settings.currentMeasurementPoint();
    // The slope text needs both a transient and a detection method other than 0; a transient under
    // method 0 shows its threshold like any other event.
    if (quint8(id.measureType()) == kMeasureTransient
        && point.additional().transientsDetectionMethod() != 0)
        return Vtl15CegTransientsSamplingFrequencyFormater::dvdtRateText(
            point.additional().transientsSamplingFrequency(),
            100.0 * point.general().voltageTransducer().ratio());
    return valueText(id.thresholdValue(m_settings));
}

bool Vtl15CeoSingleEventFormater::isInRange() const
{
    return liesWithin(m_event, m_visible);
}

bool Vtl15CeoSingleEventFormater::liesWithin(const Vtl15CmstSingleEvent& event,
                                             const Vtl15CmtDateTimeRange& range)
{
    // The has-tests come first so that a missing bound rejects the event before its time is
    // compared. In a range from 10 to 20, an event from 10 to 20 passes and one from 10 to 21 does
    // not.
    return event.hasBegin() && event.begin() >= range.begin() && event.hasEnd()
        && event.end() <= range.end();
}

bool Vtl15CeoSingleEventFormater::isDerivedChannel() const
{
    const Vtl15CmstEventId& id = m_event.eventId();
    const quint8 m = quint8(id.measureType());
    const qint32 v = id.valueType().value();
    // A rapid voltage change is derived when the phase part of its channel (the low three bits)
    // is the polyphase one, whatever wire the higher bit adds.
    return isPerPhaseVoltageEvent(m, v) || isPolyphaseVoltageEvent(m, v)
        || (m == kMeasureRvc && (id.channel() & kRvcPhaseBits) == kPolyphaseRvcChannel);
}

QString Vtl15CeoSingleEventFormater::derivedChannelMark() const
{
    return isDerivedChannel() ? QStringLiteral("+") : QString();
}

} // namespace Vtl15
