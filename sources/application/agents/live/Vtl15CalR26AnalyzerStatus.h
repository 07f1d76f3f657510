#pragma once

#include "Vtl15Status.h"

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15CclR26DataCluster;
class Vtl15CmsR26AnalyzerState;

// Turns the version and analyzer-state records of the R26 data cluster into the live status
// data (texts by field, recording state, current point). The family has no GPS, GSM or
// anti-theft state. Stateless; GUI thread. A QObject only so that its texts are translated in
// its own context.
class Vtl15CalR26AnalyzerStatus : public QObject
{
    Q_OBJECT

public:
    static constexpr float kBatteryMinimumV = 3.7f;
    static constexpr float kBatteryMaximumV = 4.1f;

    Vtl15CalR26AnalyzerStatus() = default;
    ~Vtl15CalR26AnalyzerStatus() override = default;

    // Always Status_Ok: a bad state, power source or charging state only leaves its text empty
    // (the state shows as unknown).
    virtual Status adapt(const Vtl15CclR26DataCluster& cluster);

private:
    static QString batteryText(const Vtl15CmsR26AnalyzerState& state);
    static QString recordingTimeLeft(const Vtl15CmsR26AnalyzerState& state);
};

} // namespace Vtl15
