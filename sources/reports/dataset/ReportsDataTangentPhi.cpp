/*
 * Keeps the measured tan phi values in a fixed table and the limits in a map keyed by kind and
 * power class. Value reads and writes both pass through cellSlots, so a refused key warns, reads
 * NaN and stores nothing. Limits bypass that check and use the raw pair as key.
 */
#include "ReportsDataTangentPhi.h"

#include "Vtl15MeasureChannel.h"

#include <QtCore/QtGlobal>

#include <limits>

namespace Reports {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

ReportsDataTangentPhi::ReportsDataTangentPhi()
{
    // The NaN seeds make an unset limit inside this grid read NaN; the 0.0 default in limit() is
    // left for pairs outside it that were never set.
    for (int kind = 0; kind < kKinds; ++kind) {
        m_kindSlots.insert(kind, kind);
        for (int powerClass = 0; powerClass < kPowerClassSlots; ++powerClass)
            m_limits.insert(qMakePair(kind, powerClass), kNaN);
    }
    for (auto& kind : m_values) {
        for (auto& powerClass : kind)
            powerClass.fill(kNaN);
    }
}

bool ReportsDataTangentPhi::cellSlots(int kind, unsigned char channel, int& kindSlot,
                                      int& channelIndex) const
{
    // A kind missing from the map falls to slot 0, so kind 7 addresses the cells of kind 0.
    kindSlot = m_kindSlots.value(kind, 0);
    if (kindSlot >= kKinds) {
        qWarning("index out of range");
        return false;
    }
    // Tested before channelSlot so that the unknown channel gets its own warning.
    if (channel == Vtl15::MeasureChannel_Unknown) {
        qWarning("Unknown measure channel");
        return false;
    }
    channelIndex = channelSlot(channel);
    if (channelIndex >= kChannelSlots) {
        qWarning("index out of range");
        return false;
    }
    return true;
}

double ReportsDataTangentPhi::value(int kind, int powerClass, unsigned char channel) const
{
    int kindSlot = 0;
    int channelIndex = 0;
    if (!cellSlots(kind, channel, kindSlot, channelIndex))
        return kNaN;
    return m_values[kindSlot][powerZeroIndex(powerClass)][channelIndex];
}

void ReportsDataTangentPhi::setValue(int kind, int powerClass, double value, unsigned char channel)
{
    int kindSlot = 0;
    int channelIndex = 0;
    if (cellSlots(kind, channel, kindSlot, channelIndex))
        m_values[kindSlot][powerZeroIndex(powerClass)][channelIndex] = value;
}

double ReportsDataTangentPhi::limit(int kind, int powerClass) const
{
    return m_limits.value(qMakePair(kind, powerClass), 0.0);
}

void ReportsDataTangentPhi::setLimit(int kind, int powerClass, double limit)
{
    m_limits.insert(qMakePair(kind, powerClass), limit);
}

} // namespace Reports
