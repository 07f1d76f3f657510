#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15IcgBase.h"
#include "Vtl15IcsUsage.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace Vtl15 {

// Base of the analyzer sessions: the settings, date-time, control, clamps, code and accessory
// operations (kinds 11 to 24) of one model, dispatched by kind to one virtual each.
class Vtl15Ics : public Vtl15IcgBase, public Vtl15IcsUsage
{
    Q_OBJECT

public:
    // moduleName: the model key, with which a session finds its model's default settings.
    explicit Vtl15Ics(const QString& moduleName, QObject* parent = nullptr);
    ~Vtl15Ics() override = default;

    QString moduleName() const { return m_moduleName; }

    // The kinds 11 to 24.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // The session operation of the kind; another kind writes "Invalid operation" and gives
    // Status_ArgumentInvalid.
    Status process(Vtl15Imo& operation) override;

    virtual Status settingsRead(Vtl15Imo& operation) = 0;
    virtual Status settingsReadRemote(Vtl15Imo& operation) = 0;
    virtual Status settingsWrite(Vtl15Imo& operation) = 0;
    virtual Status settingsWriteSelected(Vtl15Imo& operation) = 0;
    virtual Status dateTimeGet(Vtl15Imo& operation) = 0;
    virtual Status dateTimeSet(Vtl15Imo& operation) = 0;
    virtual Status analyzerControl(Vtl15Imo& operation) = 0;
    virtual Status clampsOrientationGet(Vtl15Imo& operation) = 0;
    virtual Status clampsOrientationSet(Vtl15Imo& operation) = 0;
    virtual Status analyzerCodeWrite(Vtl15Imo& operation) = 0;
    virtual Status keyboardCodeWrite(Vtl15Imo& operation) = 0;
    virtual Status analyzerSettingsRead(Vtl15Imo& operation) = 0;
    virtual Status analyzerSettingsWrite(Vtl15Imo& operation) = 0;
    virtual Status automaticAccessoriesGet(Vtl15Imo& operation) = 0;

    // The guard before an analyzer's clock is set: Status_Analyzer_TimeChangeForbidden when the
    // new time (UTC) is earlier than the end of the latest recording period of the analyzer's log
    // file; a log that cannot be parsed gives the parser's status (Status_NotFound when empty).
    static Status checkDateTimeChange(const Vtl15CmtDateTime& newDateTime,
                                      const QByteArray& logFile);
    // Waveform bytes per channel of a nominal-frequency code (0 50 Hz, 1 60 Hz), for the memory
    // estimate of the R35-family sessions; the second table is the R57's.
    static int waveformBytesPerChannel(int nominalFrequencyCode);
    static int waveformBytesPerChannelR57(int nominalFrequencyCode);

private:
    const QString m_moduleName;
};

} // namespace Vtl15
