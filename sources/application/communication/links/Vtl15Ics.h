#pragma once

#include "Vtl15CmtDateTime.h"
#include "Vtl15IcgBase.h"
#include "Vtl15IcsPointSchemas.h"
#include "Vtl15IcsUsage.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

namespace Vtl15 {

class Vtl15Cpc;
class Vtl15CpsMeasurementPoint;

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
    // The R57's waveform bytes per channel of a nominal-frequency code (0 50 Hz, 1 60 Hz, 2
    // 614 as at 50 Hz); the family's table is waveformRecordSizeOf.
    static int waveformBytesPerChannelR57(int nominalFrequencyCode);

    // The default settings of a model into document 0 of the installed settings documents
    // (GUI thread). The user's file is the path of the first default-settings item of the
    // program configuration whose type is the module name, when its use-path flag is set. A user
    // file that loads is taken as it stands. A user file that cannot be read or that the settings
    // codec refuses shows the notice (setUserDefaultsNotice) and gives way to the resource, a
    // ".settings" file of the program's own format; after the resource every point gets the
    // model of the module name, the names "Voltages", "Voltages and currents", "Powers" and
    // "Powers and harmonics" (points 1 to 4), its first period starting now and the program's
    // default norm name. Status_Ok when one of the two loaded, else the resource's status;
    // Status_NotReady (logged) without installed documents.
    static Status loadDefaultSettings(const QString& resource, const QString& moduleName);
    // The session's own operation (the settings controller's), which calls the one above.
    using Vtl15IcsUsage::loadDefaultSettings;
    // The sessions' estimate: 0 without installed point schemas or without the point, else
    // estimateRecordingMemory over the point's R35 schema with the waveform record size of its
    // nominal-frequency code. Sessions of other record layouts override it with the helpers
    // below.
    double estimateMemoryUsage(int documentIndex, int pointNumber) override;
    // Reads one settings file into document 0: the reading status, else the codec's; a file the
    // codec refuses leaves the document as it was.
    static Status loadDefaultSettingsInternal(const QString& path);
    // Where the program configuration comes from (set once at start-up on the GUI thread);
    // without one no user file is looked for and no default norm name is set.
    static void setProgramConfigurationSource(std::function<const Vtl15Cpc*()> source);
    // Shown when the user's default-settings file could not be loaded (the message that factory
    // settings were read instead); without one only a warning is logged.
    static void setUserDefaultsNotice(std::function<void()> notice);

protected:
    // The waveform record size estimateMemoryUsage counts per logged channel for a
    // nominal-frequency code: waveformRecordSizeOf; the R57 line's card sessions answer
    // waveformBytesPerChannelR57.
    virtual int waveformRecordSize(quint8 nominalFrequencyCode) const;
    // The point whose recording an estimate is asked for; null without installed point schemas
    // or for a number that names no point of the document.
    static const Vtl15CpsMeasurementPoint* estimatedPoint(int documentIndex, int pointNumber);
    // estimateRecordingMemory over the point's schema of that form; 0 when the installed point
    // schemas give none.
    static double estimateOver(const Vtl15CpsMeasurementPoint& point,
                               Vtl15IcsPointSchemas::Schema form, int waveformRecordSize);

private:
    const QString m_moduleName;
};

} // namespace Vtl15
