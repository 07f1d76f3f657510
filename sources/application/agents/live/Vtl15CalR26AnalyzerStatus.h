#pragma once

#include "Vtl15CmsR26ValueRange.h"
#include "Vtl15Status.h"

#include <QtCore/QObject>

#include <optional>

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
    // The voltage span, in volts, that the family's battery charge is read over.
    static const Vtl15CmsR26ValueRange s_batteryVoltageRange;

    Vtl15CalR26AnalyzerStatus() = default;
    ~Vtl15CalR26AnalyzerStatus() override = default;

    // Always Status_Ok: a bad state, power source or charging state only leaves its text empty
    // (the state shows as unknown); a battery voltage the analyzer did not give (NaN) leaves the
    // battery charge without a text (it reads as not available).
    virtual Status adapt(const Vtl15CclR26DataCluster& cluster);

private:
    // The battery's text; none when it would show a charge and the voltage is missing.
    static std::optional<QString> batteryText(const Vtl15CmsR26AnalyzerState& state);
    static QString recordingTimeLeft(const Vtl15CmsR26AnalyzerState& state);
};

} // namespace Vtl15
