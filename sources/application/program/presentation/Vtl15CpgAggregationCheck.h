#pragma once

#include "Vtl15Ipg.h"

namespace Vtl15 {

// Which statistics (minimum, average, maximum, instantaneous value) of one quantity are recorded.
class Vtl15CpgAggregationCheck : public Vtl15Ipg
{
    Q_OBJECT

public:
    // Statistic codes of a value type (the "source" of a recorded value).
    static constexpr int kSourceMinimum = 128;
    static constexpr int kSourceMaximum = 129;
    static constexpr int kSourceAverage = 130;
    static constexpr int kSourceInstantaneous = 131;

    // All four statistics off.
    explicit Vtl15CpgAggregationCheck(QObject* parent = nullptr);
    Vtl15CpgAggregationCheck(const Vtl15CpgAggregationCheck& other);
    ~Vtl15CpgAggregationCheck() override = default;

    // Copies the four flags without a signal.
    Vtl15CpgAggregationCheck& operator=(const Vtl15CpgAggregationCheck& other);

    bool isMinimum() const { return m_minimum; }
    bool isAverage() const { return m_average; }
    bool isMaximum() const { return m_maximum; }
    bool isInstantaneous() const { return m_instantaneous; }

    // Each stores its flag; signalDataChanged() only when it differs.
    void setMinimum(bool checked);
    void setAverage(bool checked);
    void setMaximum(bool checked);
    void setInstantaneous(bool checked);

    // All four at once; one signalDataChanged() when any of them differs.
    void setAll(bool minimum, bool average, bool maximum, bool instantaneous);
    // The four flags of another check, as setAll.
    void copyFrom(const Vtl15CpgAggregationCheck& other);

    // By statistic code 128 to 131; another code logs "Invalid measure source" and reads false
    // (the setter then stores nothing).
    bool isChecked(int source) const;
    void setChecked(int source, bool checked);

private:
    bool m_minimum = false;
    bool m_average = false;
    bool m_maximum = false;
    bool m_instantaneous = false;
};

} // namespace Vtl15
