#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15Status.h"

#include <QtCore/QObject>

namespace Vtl15 {

class Vtl15CmlR35;
class Vtl15CmsR35AnalyzerStatus;
class Vtl15CplStatusData;

// Turns the analyzer-status and analyzer-info records of the R35 live data into the live status
// data (texts by field, recording state, current point, GPS flags and SIM request) and keeps the
// present unit's GSM modem state up to date. Stateless; GUI thread. A QObject only so that its
// texts are translated in its own context.
class Vtl15CalR35AnalyzerStatus : public QObject
{
    Q_OBJECT

public:
    // The recording state an R35 analyzer's "AntiTheft Mode" maps to (beyond the common states).
    static constexpr int kRecordingStateAntiTheft = 8;

    Vtl15CalR35AnalyzerStatus() = default;
    ~Vtl15CalR35AnalyzerStatus() override = default;

    // Status_ArgumentInvalid when the analyzer state has no recording state (the info texts are
    // then already written); every other bad value only leaves its text empty.
    virtual Status adapt(const Vtl15CmlR35& data);

    // The state text of a recording state (0 to 8); empty with a warning for another value.
    static QString stateText(int state);

protected:
    virtual void adaptGps(Vtl15CplStatusData& statusData, const Vtl15CmsR35AnalyzerStatus& data);
    virtual void adaptGsmModemState(Vtl15CplStatusData& statusData,
                                    const Vtl15CmsR35AnalyzerStatus& data);
    virtual void adaptRecordingInterval(Vtl15CplStatusData& statusData,
                                        const Vtl15CmsR35AnalyzerStatus& data);
    // The UTC stamp moved by the analyzer's time-zone offset and summer time.
    virtual Vtl15CmtDateTime toLocalTime(Vtl15CmtDateTime timeStamp) const;

private:
    static QString batteryText(const Vtl15CmsR35AnalyzerStatus& data);
    static QString recordingTimeLeft(const Vtl15CmsR35AnalyzerStatus& data);
};

} // namespace Vtl15
