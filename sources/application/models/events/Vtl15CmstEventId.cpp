/*
 * Reads meaning out of the packed event identifier: its value type, its log text and, with the
 * settings of the recording, its display channel, threshold and unit. The selector byte is a
 * harmonic order for some measure types and a value kind for others, and harmonicOrder() and
 * valueKind() make that split for the methods that need it. The settings methods look only at the
 * current measurement point, so one identifier can give other results under other settings.
 */
#include "Vtl15CmstEventId.h"

#include "Vtl15CegValueTypeUnit.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsSingleEvent.h"
#include "Vtl15Mains.h"
#include "Vtl15NumericUtilities.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace Vtl15 {

namespace {

// The measure types with a fixed kind have it because their selector, where they are harmonic
// quantities, is already used for the order.
constexpr quint8 kValueKindOfTotals = 2;
constexpr quint8 kLastPlainPhaseChannel = 2;
constexpr quint8 kTransientChannelOffset = 11;
constexpr quint8 kPhaseToPhaseChannelOffset = 4;
constexpr qint32 kVoltageKindMask = 0x07;
constexpr qint32 kKindMin = 1;
constexpr qint32 kKindMinMin = 3;

constexpr std::array<quint8, 4> kHarmonicMeasures = {
    MTVoltageHarmonics, MTCurrentHarmonics, MTVoltageInterharmonics, MTCurrentInterharmonics};
constexpr std::array<quint8, 7> kTotalKindMeasures = {
    MTEnergyPPositive,      MTEnergyQPositive,  MTEnergyS,
    MTVoltageHarmonics,     MTCurrentHarmonics, MTVoltageInterharmonics,
    MTCurrentInterharmonics};
// The voltage events of the mains systems without a neutral (isLineToLineMains) are shown on
// the phase-to-phase channels.
constexpr std::array<quint8, 4> kPhaseToPhaseShownMeasures = {
    MTVoltage, MTVoltageHarmonics, MTVoltageInterharmonics, MTVoltagePhaseToPhase};

template <typename Table>
bool contains(const Table& table, quint8 code)
{
    return std::find(table.begin(), table.end(), code) != table.end();
}

// The shortest text that reads back as the same float, in general notation: fixed for the
// ordinary magnitudes (0.0001, 207.5), scientific for the large and the small ones (1e+20).
QString floatText(float value)
{
    // to_chars writes no terminating zero, so the length of the text is taken from the pointer it
    // returns.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general);
    return QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data()));
}

// The digits are a minimum width: 10 with two digits becomes 0a, while a longer number is not cut.
QString hex(quint32 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

// Four cases in one character: a time that is present shows the bracket, or the brace when open;
// an absent one shows # or, when open, %.
QString mark(bool present, bool open, char presentMark, char openMark)
{
    if (present)
        return QString(QLatin1Char(open ? openMark : presentMark));
    return QString(QLatin1Char(open ? '%' : '#'));
}

} // namespace

// Puts the raw selector in the value place and leaves the order 0, unlike the type built in
// unitKey(), which separates the two.
Vtl15CmgValueType Vtl15CmstEventId::valueType() const
{
    return Vtl15CmgValueType(m_measureType, channel(), m_selector, 0, false, false);
}

quint8 Vtl15CmstEventId::harmonicOrder() const
{
    return contains(kHarmonicMeasures, m_measureType) ? m_selector : 0;
}

qint32 Vtl15CmstEventId::valueKind() const
{
    return contains(kTotalKindMeasures, m_measureType) ? kValueKindOfTotals : m_selector;
}

QString Vtl15CmstEventId::toLogString() const
{
    // All eight texts go in with a single arg call. Chained calls would search the text already
    // inserted, where a % from mark() could be taken for part of a placeholder.
    QString text = QStringLiteral("0x%1 0x%2%3%4 %5 %6 %7%8: ")
                       .arg(hex(m_tag, 2), hex(m_measureType, 2), hex(channel(), 1),
                            hex(m_selector, 2), floatText(m_firstValue), floatText(m_secondValue),
                            mark(hasBeginTime(), isBeginOpen(), '[', '{'),
                            mark(hasEndTime(), isEndOpen(), ']', '}'));
    // Without a begin time the begin field is printed as two 16-bit halves, upper half first:
    // 0x00050007 gives DB:5 DE:7.
    if (hasBeginTime())
        text += QStringLiteral("tb:%1 ").arg(beginKey());
    else
        text += QStringLiteral("DB:%1 DE:%2 ").arg(m_beginField >> 16).arg(m_beginField & 0xFFFF);
    // The end field is printed in either case; only the label changes, to np when the begin bit is
    // set and the end bit is not.
    const bool beginOnly = (m_channelAndFlags & kTimeBits) == kBeginPresentBit;
    text += (beginOnly ? QStringLiteral("np:%1") : QStringLiteral("te:%1")).arg(m_endField);
    return text;
}

// The transient test comes first, so transients get their own channels whatever the mains system:
// channel 1 becomes 12. In a system without a neutral, a voltage event on channel 1 becomes 5.
// Channels above 2 and other measure types keep the stored number.
quint8 Vtl15CmstEventId::displayChannel(const Vtl15Cps& settings) const
{
    const quint8 c = channel();
    if (c <= kLastPlainPhaseChannel && m_measureType == MTVoltageTransient)
        return quint8(c + kTransientChannelOffset);
    const quint8 mainsType = settings.currentMeasurementPoint().general().mainsType();
    if (isLineToLineMains(mainsType) && contains(kPhaseToPhaseShownMeasures, m_measureType)
        && c <= kLastPlainPhaseChannel)
        return quint8(c + kPhaseToPhaseChannelOffset);
    return c;
}

// Looks up the configured limit that belongs to the event. For the voltage events only the low
// three bits of the selector tell the kind, so the rest is masked off first: 11 becomes 3, which
// selects MinMin. Kind 1 selects Min, and what remains, including the fixed kind 2, selects Max.
// The stored channel is mapped by the general settings for the mains type; the result of
// displayChannel() is not used here.
float Vtl15CmstEventId::thresholdValue(const Vtl15Cps& settings) const
{
    const Vtl15CpsMeasurementPoint& point = settings.currentMeasurementPoint();
    const Vtl15CpsGeneral& general = point.general();
    qint32 kind = valueKind();
    if (isPerPhaseVoltageEvent(m_measureType, kind) || isPolyphaseVoltageEvent(m_measureType, kind))
        kind &= kVoltageKindMask;
    int type = Vtl15CpsSingleEvent::EventThresholdType_Max;
    if (kind == kKindMin)
        type = Vtl15CpsSingleEvent::EventThresholdType_Min;
    else if (kind == kKindMinMin)
        type = Vtl15CpsSingleEvent::EventThresholdType_MinMin;
    const quint8 mappedChannel =
        general.eventChannelOf(general.mainsType(), m_measureType, channel());
    return float(point.event().eventThresholdInUnits(m_measureType, type, mappedChannel,
                                                     harmonicOrder(), true));
}

// Uses the same channel mapping as thresholdValue(), with kind and order passed separately, so
// that a harmonic event of order 5 asks for kind 2, order 5.
MeasureUnitKey Vtl15CmstEventId::unitKey(const Vtl15Cps& settings) const
{
    const Vtl15CpsGeneral& general = settings.currentMeasurementPoint().general();
    const quint8 mappedChannel =
        general.eventChannelOf(general.mainsType(), m_measureType, channel());
    const Vtl15CmgValueType type(m_measureType, mappedChannel, valueKind(), harmonicOrder(), false,
                                 false);
    return Vtl15CegValueTypeUnit::unitOf(type, harmonicsInPercent(settings));
}

bool Vtl15CmstEventId::harmonicsInPercent(const Vtl15Cps& settings) const
{
    return settings.currentMeasurementPoint().event().isRelativeHarmonicThreshold(m_measureType);
}

// Streamed as a plain character pointer, since QDebug would put a QString in quotation marks. The
// temporary byte array lives until the end of the statement.
QDebug operator<<(QDebug debug, const Vtl15CmstEventId& eventId)
{
    debug << eventId.toLogString().toLatin1().constData();
    return debug;
}

} // namespace Vtl15
