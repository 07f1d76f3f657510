#pragma once

#include "NormEventsData.h"

#include "DiscreteRange.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

class Norm;

// Observable voltage-event part of a norm: thresholds of swells (0), dips (1), interruptions (2)
// and rapid voltage changes (3), the single interruption duration limit (the boundary between
// short and long interruptions), the duration limits of the interruption classes 0 to 4 and the
// RVC hysteresis. The part held by a Norm works on that norm's data. A standalone object (for
// example the event settings of a measurement point) holds its own copy, filled with the defaults
// of a new norm and replaced by bind, so it never refers to a norm that may be gone since.
class NormEvents final : public Vtl15Ipg
{
    Q_OBJECT

public:
    explicit NormEvents(QObject* parent = nullptr);
    NormEvents(const NormEvents&) = delete;
    ~NormEvents() override = default;

    // Copies the other's values; emits signalDataChanged when they changed.
    NormEvents& operator=(const NormEvents& other);
    Vtl15Ipg& operator=(const Vtl15Ipg& other) override;

    // Copies the norm's event settings into this object's data; emits signalDataChanged when
    // they differ.
    void bind(const Norm& norm);

    // Event types 0 swell, 1 dip, 2 interruption, 3 RVC; a missing type gives NaN and a warning.
    double threshold(int type) const { return m_data->threshold(type); }
    // Every setter stores a value that differs and lies within its range, then emits
    // signalDataChanged; other values are ignored.
    void setThreshold(int type, double value);
    DiscreteRange thresholdRange(int type) const { return m_data->thresholdRange(type); }

    double interruptionLimit() const { return m_data->interruptionThreshold(); }
    void setInterruptionLimit(double value);
    DiscreteRange interruptionLimitRange() const
    {
        return Norms::NormEventsData::interruptionThresholdRange();
    }
    double interruptionThreshold() const { return interruptionLimit(); }
    void setInterruptionThreshold(double value) { setInterruptionLimit(value); }

    // Interruption classes 0 to 4.
    static QList<int> interruptionTypes() { return Norms::NormEventsData::interruptionTypes(); }
    double classLimit(int type) const { return m_data->interruptionTypeDuration(type); }
    void setClassLimit(int type, double value);
    DiscreteRange classLimitRange(int type) const
    {
        return m_data->interruptionTypeDurationRange(type);
    }

    // The hysteresis is written without a change signal: the events page stores it while it
    // handles another value's change.
    double hysteresis() const { return m_data->hysteresis(); }
    void setHysteresis(double value) { m_data->setHysteresis(value); }
    DiscreteRange hysteresisRange() const { return m_data->hysteresisRange(); }

    const Norms::NormEventsData& data() const { return *m_data; }
    Norms::NormEventsData& data() { return *m_data; }

private:
    friend class Norm;
    NormEvents(Norms::NormEventsData* data, QObject* parent);

    Norms::NormEventsData m_own;
    Norms::NormEventsData* m_data = &m_own;
};

} // namespace Vtl15
