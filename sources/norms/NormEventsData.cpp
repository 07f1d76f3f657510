/*
 * Validates and stores voltage-event settings whose permitted ranges partly depend on one another.
 * A setter builds the allowed range, refuses a value that is outside it or already stored, and
 * writes last. The order of calls therefore matters: a stored dip threshold narrows the
 * interruption range, and the RVC threshold caps the hysteresis. A false result covers both a
 * refused and an unchanged value, so callers cannot tell the two apart from it.
 */
#include "NormEventsData.h"

#include "Vtl15NumericUtilities.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>

namespace Norms {
namespace {

constexpr double kSwellMinimumPercent = 0;
constexpr double kSwellMaximumPercent = 20;
constexpr double kDipLowestPercent = -94;
constexpr double kInterruptionLowestPercent = -100;
constexpr double kInterruptionHighestPercent = -0.1;
constexpr double kThresholdStepPercent = 0.1;
constexpr double kRvcMinimumPercent = 0.02;
constexpr double kRvcMaximumPercent = 90;
constexpr double kRvcMarginPercent = 0.01;
constexpr double kRvcStepPercent = 0.01;
constexpr double kHysteresisMinimumPercent = 0.01;
constexpr double kHysteresisMaximumPercent = 10;
constexpr double kHysteresisMarginPercent = 0.01;
constexpr double kHysteresisStepPercent = 0.01;
constexpr double kInterruptionThresholdMaximumS = 1000;
constexpr double kInterruptionThresholdStepS = 0.1;
// Equals 604800 seconds; it is the upper bound for a class whose successor holds no limit.
constexpr double kInterruptionClassLimitMaximumS = 7 * 24 * 3600;
constexpr double kInterruptionClassStepS = 0.1;
constexpr int kInterruptionClassCount = 5;

// A missing neighbour leaves the fixed bound in force.
double valueOr(const QMap<int, double>& map, int key, double fallback)
{
    return map.value(key, fallback);
}

} // namespace

QList<int> NormEventsData::eventTypes()
{
    return {EventType_Swell, EventType_Dip, EventType_Interruption, EventType_Rvc};
}

QList<int> NormEventsData::interruptionTypes()
{
    QList<int> types;
    for (int type = 0; type < kInterruptionClassCount; ++type)
        types << type;
    return types;
}

double NormEventsData::threshold(int type) const
{
    const auto it = m_thresholds.constFind(type);
    if (it == m_thresholds.constEnd()) {
        qWarning() << "voltage event not found in m_thresholds" << type;
        return Vtl15::invalidDouble();
    }
    return it.value();
}

bool NormEventsData::setThreshold(int type, double value)
{
    // Checking the type first refuses an unknown one silently, where thresholdRange would log a
    // warning.
    if (!eventTypes().contains(type))
        return false;
    const Vtl15::DiscreteRange allowed = thresholdRange(type);
    if (allowed == Vtl15::DiscreteRange() || !allowed.contains(value))
        return false;
    // A missing entry is told apart from a stored one, so the first value given to a type counts
    // as a change even when it is 0.
    const auto it = m_thresholds.constFind(type);
    if (it != m_thresholds.constEnd() && it.value() == value)
        return false;
    m_thresholds.insert(type, value);
    return true;
}

// Reads the neighbouring thresholds straight from the map and not through threshold(), so a
// missing one yields a fixed bound without a warning and no NaN spreads into the limits.
Vtl15::DiscreteRange NormEventsData::thresholdRange(int type) const
{
    switch (type) {
    case EventType_Swell:
        return Vtl15::DiscreteRange(kSwellMinimumPercent, kSwellMaximumPercent,
                                    kThresholdStepPercent);
    case EventType_Dip: {
        // The dip range stops at the interruption threshold: with -90 stored it starts at max(-90,
        // -94) = -90, while with -97 it starts at -94.
        const double interruption =
            valueOr(m_thresholds, EventType_Interruption, kDipLowestPercent);
        return Vtl15::DiscreteRange(std::max(interruption, kDipLowestPercent), 0,
                                    kThresholdStepPercent);
    }
    case EventType_Interruption: {
        // The mirror of the dip case: a dip of -10 ends this range at min(-10, -0.1) = -10, and a
        // dip of 0 ends it at -0.1, which keeps the interruption bound below zero.
        const double dip = valueOr(m_thresholds, EventType_Dip, kInterruptionHighestPercent);
        return Vtl15::DiscreteRange(kInterruptionLowestPercent,
                                    std::min(dip, kInterruptionHighestPercent),
                                    kThresholdStepPercent);
    }
    case EventType_Rvc: {
        // The dip is negative, so subtracting it gives the full distance between the two
        // thresholds: swell 10 and dip -10 give 10 + 10 - 0.01 = 19.99. Swell 20 and dip -94 give
        // 113.99, which is cut to 90. With neither stored the bound is 89.99.
        const double swell = valueOr(m_thresholds, EventType_Swell, kRvcMaximumPercent);
        const double dip = valueOr(m_thresholds, EventType_Dip, 0);
        return Vtl15::DiscreteRange(kRvcMinimumPercent,
                                    std::min(swell - dip - kRvcMarginPercent, kRvcMaximumPercent),
                                    kRvcStepPercent);
    }
    default: qWarning() << "invalid event type" << type; return Vtl15::DiscreteRange();
    }
}

bool NormEventsData::setHysteresis(double value)
{
    const Vtl15::DiscreteRange allowed = hysteresisRange();
    if (allowed == Vtl15::DiscreteRange() || !allowed.contains(value) || m_hysteresis == value)
        return false;
    m_hysteresis = value;
    return true;
}

Vtl15::DiscreteRange NormEventsData::hysteresisRange() const
{
    // The margin keeps the upper bound one step below the RVC threshold: 5 gives 4.99, while 50
    // gives 49.99, which is cut to 10. Without a stored RVC threshold the fallback of 90 also ends
    // at 10.
    const double rvc = valueOr(m_thresholds, EventType_Rvc, kRvcMaximumPercent);
    return Vtl15::DiscreteRange(kHysteresisMinimumPercent,
                                std::min(rvc - kHysteresisMarginPercent, kHysteresisMaximumPercent),
                                kHysteresisStepPercent);
}

bool NormEventsData::setInterruptionThreshold(double value)
{
    if (!interruptionThresholdRange().contains(value) || m_interruptionThreshold == value)
        return false;
    m_interruptionThreshold = value;
    return true;
}

Vtl15::DiscreteRange NormEventsData::interruptionThresholdRange()
{
    return Vtl15::DiscreteRange(0, kInterruptionThresholdMaximumS, kInterruptionThresholdStepS);
}

double NormEventsData::interruptionTypeDuration(int type) const
{
    const auto it = m_interruptionTypeDurations.constFind(type);
    if (it == m_interruptionTypeDurations.constEnd()) {
        qWarning() << "Invalid voltage interruption type:" << type;
        return Vtl15::invalidDouble();
    }
    return it.value();
}

// Builds the range itself because interruptionTypeDurationRange returns an all-zero range for a
// class not yet held, which would block the first value of a class. With 60 held for class 0 and
// 600 for class 2, the range for class 1 runs from 60 to 600.
bool NormEventsData::setInterruptionTypeDuration(int type, double value)
{
    // This check also keeps keys -1 and 5 out of the map through this setter, so the neighbour
    // lookups of the first and last class find nothing and use 0 and the week.
    if (!interruptionTypes().contains(type))
        return false;
    // A class not yet held takes the ascending order from its held neighbours.
    const Vtl15::DiscreteRange allowed(
        valueOr(m_interruptionTypeDurations, type - 1, 0),
        valueOr(m_interruptionTypeDurations, type + 1, kInterruptionClassLimitMaximumS),
        kInterruptionClassStepS);
    if (allowed == Vtl15::DiscreteRange() || !allowed.contains(value))
        return false;
    const auto it = m_interruptionTypeDurations.constFind(type);
    if (it != m_interruptionTypeDurations.constEnd() && it.value() == value)
        return false;
    m_interruptionTypeDurations.insert(type, value);
    return true;
}

Vtl15::DiscreteRange NormEventsData::interruptionTypeDurationRange(int type) const
{
    if (!m_interruptionTypeDurations.contains(type)) {
        qWarning() << "Invalid voltage interruption type:" << type;
        return Vtl15::DiscreteRange();
    }
    return Vtl15::DiscreteRange(
        valueOr(m_interruptionTypeDurations, type - 1, 0),
        valueOr(m_interruptionTypeDurations, type + 1, kInterruptionClassLimitMaximumS),
        kInterruptionClassStepS);
}

bool NormEventsData::operator==(const NormEventsData& other) const
{
    // Doubles are compared exactly, and a missing map entry differs from a stored 0.
    return m_thresholds == other.m_thresholds
        && m_interruptionTypeDurations == other.m_interruptionTypeDurations
        && m_interruptionThreshold == other.m_interruptionThreshold
        && m_hysteresis == other.m_hysteresis;
}

} // namespace Norms
