#pragma once

#include "DiscreteRange.h"

#include <QtCore/QList>
#include <QtCore/QMap>

namespace Norms {

// The voltage-event settings of a norm: the thresholds of swells, dips, interruptions and rapid
// voltage changes (in percent relative to the nominal voltage; dips and interruptions negative),
// the RVC hysteresis, the boundary between short and long interruptions and the duration limits
// of the interruption classes (seconds).
class NormEventsData
{
public:
    // Event types of the threshold table.
    enum EventType : int {
        EventType_Swell = 0,
        EventType_Dip = 1,
        EventType_Interruption = 2,
        EventType_Rvc = 3
    };

    NormEventsData() = default;
    virtual ~NormEventsData() = default;
    NormEventsData(const NormEventsData&) = default;
    NormEventsData& operator=(const NormEventsData&) = default;

    // The event types 0 to 3 and the interruption classes 0 to 4, ascending.
    static QList<int> eventTypes();
    static QList<int> interruptionTypes();

    // The threshold of an event type; a type missing from the table gives the warning
    // "voltage event not found in m_thresholds" and NaN.
    virtual double threshold(int type) const;
    // Stores the value when it lies within thresholdRange(type); true when it changed.
    bool setThreshold(int type, double value);
    // Swell 0 to 20; dip from the larger of the interruption threshold and -94 up to 0;
    // interruption from -100 up to the smaller of the dip threshold and -0.1 (all step 0.1); RVC
    // 0.02 up to the smaller of (swell - dip - 0.01) and 90, step 0.01. Any other type: the
    // warning "invalid event type" and an all-zero range.
    Vtl15::DiscreteRange thresholdRange(int type) const;

    double rvcThreshold() const { return threshold(EventType_Rvc); }
    double hysteresis() const { return m_hysteresis; }
    double rvcHysteresis() const { return m_hysteresis; }
    bool setHysteresis(double value);
    // 0.01 up to the smaller of (RVC threshold - 0.01) and 10, step 0.01.
    Vtl15::DiscreteRange hysteresisRange() const;

    // The boundary between short and long interruptions, seconds.
    virtual double interruptionThreshold() const { return m_interruptionThreshold; }
    bool setInterruptionThreshold(double value);
    // 0 to 1000, step 0.1.
    static Vtl15::DiscreteRange interruptionThresholdRange();

    // The duration limit of an interruption class; a class missing from the table gives the
    // warning "Invalid voltage interruption type:" with the class, and NaN.
    virtual double interruptionTypeDuration(int type) const;
    // Stores the value when the class exists and the value lies within its range.
    bool setInterruptionTypeDuration(int type, double value);
    // From the limit of the class before (0 for the first) to the limit of the class after
    // (a week for the last), step 0.1; the limits stay in ascending order. A class missing from
    // the table gives the same warning as interruptionTypeDuration and an all-zero range.
    Vtl15::DiscreteRange interruptionTypeDurationRange(int type) const;

    bool operator==(const NormEventsData& other) const;
    bool operator!=(const NormEventsData& other) const { return !(*this == other); }

private:
    friend class NormSerializer;

    QMap<int, double> m_thresholds;
    QMap<int, double> m_interruptionTypeDurations;
    double m_interruptionThreshold = 180;
    double m_hysteresis = 2.5;
};

} // namespace Norms
