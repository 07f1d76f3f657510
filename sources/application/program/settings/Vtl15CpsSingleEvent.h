#pragma once

#include "Vtl15CpsSingleEventThreshold.h"
#include "Vtl15Ipg.h"

#include <array>

namespace Vtl15 {

// One event measure of a point: whether it is recorded and its ten threshold slots (five
// threshold types, each on the phase side and the neutral side). Channel 254 stands for both
// sides. Emits signalDataChanged once per real change, a change of both sides included.
class Vtl15CpsSingleEvent : public Vtl15Ipg
{
    Q_OBJECT

public:
    enum EventThresholdType {
        EventThresholdType_MinMin = 0,
        EventThresholdType_Min = 1,
        EventThresholdType_Max = 2,
        EventThresholdType_Time = 3,
        EventThresholdType_Hysteresis = 4
    };
    static constexpr int kThresholdTypeCount = 5;
    static constexpr int kSideCount = 2;
    static constexpr int kBothSidesChannel = 254;

    explicit Vtl15CpsSingleEvent(QObject* parent = nullptr);
    ~Vtl15CpsSingleEvent() override = default;

    // Copies the flag and all slots without a signal.
    Vtl15CpsSingleEvent& operator=(const Vtl15CpsSingleEvent& other);

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

    // Side of a channel: 0 phase, 1 neutral (N-PE voltage, N current), -1 none.
    static int sideOf(int channel);

    const DiscreteRange& thresholdLimits(int type, int channel) const;
    void setThresholdLimits(int type, int channel, double minimum, double maximum, double step);
    double thresholdValue(int type, int channel, int number) const;
    void setThresholdValue(int type, int channel, int number, double value);
    void setThresholdNumbers(int first, int last);

    const Vtl15CpsSingleEventThreshold& slot(int type, int side) const
    {
        return m_slots[std::size_t(kSideCount * type + side)];
    }

private:
    bool isValidType(int type) const;
    Vtl15CpsSingleEventThreshold& slot(int type, int side)
    {
        return m_slots[std::size_t(kSideCount * type + side)];
    }

    bool m_checked = false;
    std::array<Vtl15CpsSingleEventThreshold, kThresholdTypeCount * kSideCount> m_slots;
};

} // namespace Vtl15
