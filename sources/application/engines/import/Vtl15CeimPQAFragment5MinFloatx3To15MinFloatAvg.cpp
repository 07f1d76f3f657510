/*
 * Averages the 5-minute floats of consecutive 10-minute blocks into 15-minute values, carrying
 * unfinished quarters from block to block in m_collected. isPresent classifies a block by the
 * minutes of its time range and stores the values of a collecting block; convert then completes a
 * quarter for the two other valid kinds. Blocks must therefore come in time order, with isPresent
 * called on each and convert once on those it accepts.
 */
#include "Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg.h"

#include <QtCore/QtDebug>
#include <QtCore/QtEndian>

#include <cstring>

namespace Vtl15 {

namespace {

constexpr qint64 kTicksPerMinute = 600000; // 100 µs ticks
constexpr quint32 kNaNBits = 0x7FFFFFFFu;

// The minute of the hour of a first-layout stamp (ticks from 2000-01-01 00:00, a whole hour).
int minuteOf(quint32 raw)
{
    const qint64 ticks = qint32(raw);
    qint64 minutes = ticks / kTicksPerMinute;
    // Division truncates toward zero, so a stamp before the base is moved down to its floor: -1
    // tick gives minute -1, which wraps to 59.
    if (ticks % kTicksPerMinute < 0)
        --minutes;
    return int(((minutes % 60) + 60) % 60);
}

} // namespace

Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg::Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg(
    int destinationOffset, int sourceOffset, int timeOffset)
    : Vtl15IeimPQAFragment(destinationOffset, sourceOffset)
    , m_timeOffset(timeOffset)
{
}

Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg::Minutes
Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg::minutesOf(const uchar* payload) const
{
    const int begin = minuteOf(qFromLittleEndian<quint32>(payload + m_timeOffset));
    const int end = minuteOf(qFromLittleEndian<quint32>(payload + m_timeOffset + 4));
    if ((begin == 0 && end == 10) || (begin == 30 && end == 40))
        return Minutes::Collect;
    if ((begin == 10 && end == 20) || (begin == 40 && end == 50))
        return Minutes::FirstQuarter;
    if ((begin == 20 && end == 30) || (begin == 50 && end == 0))
        return Minutes::SecondQuarter;
    return Minutes::Invalid;
}

void Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg::values(const uchar* payload, float& first,
                                                            float& second) const
{
    first = qFromLittleEndian<float>(payload + m_sourceOffset);
    second = qFromLittleEndian<float>(payload + m_sourceOffset + 4);
}

bool Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg::isPresent(const uchar* payload)
{
    switch (minutesOf(payload)) {
    case Minutes::Collect: {
        float first = 0;
        float second = 0;
        values(payload, first, second);
        // Replaces whatever an incomplete half hour left behind, so old values cannot enter the
        // new mean.
        m_collected = {first, second};
        return false;
    }
    case Minutes::FirstQuarter:
    case Minutes::SecondQuarter: return true;
    case Minutes::Invalid: break;
    }
    qWarning() << "invalid record time in 10 minutes norm recording";
    return false;
}

float Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg::mean() const
{
    if (m_collected.size() == 3)
        return (m_collected.at(1) + m_collected.at(0) + m_collected.at(2)) / 3.0f;
    float nan = 0;
    std::memcpy(&nan, &kNaNBits, sizeof nan);
    return nan;
}

void Vtl15CeimPQAFragment5MinFloatx3To15MinFloatAvg::convert(uchar* row, const uchar* payload)
{
    float first = 0;
    float second = 0;
    values(payload, first, second);
    const Minutes minutes = minutesOf(payload);
    if (minutes == Minutes::FirstQuarter) {
        // Two values were carried over from the collecting block; the first one here completes the
        // quarter and the second opens the next.
        m_collected.append(first);
        qToLittleEndian(mean(), row + m_destinationOffset);
        m_collected = {second};
    } else if (minutes == Minutes::SecondQuarter) {
        // With one value carried over, these two make three. If the 10-20 block was missing, two
        // were carried, the count is four and mean gives NaN.
        m_collected.append(first);
        m_collected.append(second);
        qToLittleEndian(mean(), row + m_destinationOffset);
        m_collected.clear();
    }
}

} // namespace Vtl15
