#pragma once

#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Ipg.h"

namespace Vtl15 {

// The recording control of the analyzer: the active measurement point and the recording action.
class Vtl15CpsControl : public Vtl15Ipg
{
    Q_OBJECT

public:
    static constexpr int kDefaultAction = 1;

    explicit Vtl15CpsControl(QObject* parent = nullptr);
    Vtl15CpsControl(const Vtl15CpsControl&) = delete;
    ~Vtl15CpsControl() override = default;

    // Copies both values without a signal.
    Vtl15CpsControl& operator=(const Vtl15CpsControl& other);

    Vtl15CmgMeasurementPointNumber measurementPoint() const { return m_measurementPoint; }
    // Compares the index only; a different index stores the whole number and signals.
    void setMeasurementPoint(const Vtl15CmgMeasurementPointNumber& point);

    // The status window stores 3 to start and 1 to stop a recording.
    int action() const { return m_action; }
    void setAction(int action);

private:
    Vtl15CmgMeasurementPointNumber m_measurementPoint;
    int m_action = kDefaultAction;
};

} // namespace Vtl15
