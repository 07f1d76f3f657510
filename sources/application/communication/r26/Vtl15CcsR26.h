#pragma once

#include "Vtl15CmsDateTime.h"
#include "Vtl15CmsR26Analyzer.h"
#include "Vtl15Ics.h"

class QDateTime;

namespace Vtl15 {

class Vtl15CegProgress;
class Vtl15IcsR26Documents;
class Vtl15IcsR26RecordingLog;
class Vtl15IenNormDocuments;
class Vtl15IetR26Processor;
class Vtl15ImgDirTreeLayout;
class Vtl15ImtcCapabilities;
class Vtl15ItgR26;

// The session of an R26-family analyzer (R26, R26k, R26kx) over a live link: each session
// operation is a fixed sequence of command telegrams whose results move between the analyzer
// and the settings documents. Runs on the transfer commander's thread; every exchange goes
// through the processor and the first failing one ends the operation. A read also fetches the
// points' norm files ("NORM.CFG") and gives the EN 50160 points without one the default norm; a
// write first uploads them and checks each by reading it back.
class Vtl15CcsR26 : public Vtl15Ics
{
    Q_OBJECT

public:
    // The analyzer-settings values of the analyzer settings read and write.
    static constexpr int kThirdFlagKey = 5;
    static constexpr int kKeyboardLockKey = 6;
    static constexpr int kSleepModeKey = 7;
    // The steps of a whole settings write besides the norm upload: four points and the memory
    // split. The upload adds its own steps, so the progress never runs past its maximum.
    static constexpr uint kWriteProgressSteps = 5;

    // documents, log, processor: not owned; a null processor takes the standard one. Without
    // documents the settings operations give Status_NotFound before anything is sent; without
    // a log a clock set is refused.
    explicit Vtl15CcsR26(const QString& moduleName, Vtl15IcsR26Documents* documents = nullptr,
                         Vtl15IcsR26RecordingLog* log = nullptr,
                         Vtl15IetR26Processor* processor = nullptr, QObject* parent = nullptr);
    ~Vtl15CcsR26() override;

    void setDocuments(Vtl15IcsR26Documents* documents) { m_documents = documents; }
    void setRecordingLog(Vtl15IcsR26RecordingLog* log) { m_log = log; }

    Status settingsRead(Vtl15Imo& operation) override;
    Status settingsReadRemote(Vtl15Imo& operation) override;
    // The norm upload, then four "ZK" and one "ZP" from document 0; no other settings telegram.
    // A failed upload sends no "ZK".
    Status settingsWrite(Vtl15Imo& operation) override;
    Status settingsWriteSelected(Vtl15Imo& operation) override;
    Status dateTimeGet(Vtl15Imo& operation) override;
    // The value of document 1 is what is checked against the log and what is sent; a document
    // without one gives Status_ArgumentInvalid.
    Status dateTimeSet(Vtl15Imo& operation) override;
    Status analyzerControl(Vtl15Imo& operation) override;
    Status clampsOrientationGet(Vtl15Imo& operation) override;
    Status clampsOrientationSet(Vtl15Imo& operation) override;
    // The code text as a decimal 16-bit number; it never reaches the log. The flags, the third
    // one among them, and the other code are sent back as read.
    Status analyzerCodeWrite(Vtl15Imo& operation) override;
    Status keyboardCodeWrite(Vtl15Imo& operation) override;
    Status analyzerSettingsRead(Vtl15Imo& operation) override;
    Status analyzerSettingsWrite(Vtl15Imo& operation) override;
    Status automaticAccessoriesGet(Vtl15Imo& operation) override;

    // The R26 family's defaults into the edited document: the user's file for the module, else
    // the resource ":/settings/default_OQTR26.settings".
    void loadDefaultSettings() override;
    // The recording data per second of the point over the family's aggregate schema, with
    // waveform records of kWaveformRecordSize bytes per logged channel. 0 without installed
    // point schemas or without the point.
    double estimateMemoryUsage(int documentIndex, int pointNumber) override;
    static constexpr int kWaveformRecordSize = 768;
    // The estimate above, shared by the family's sessions (the card session's too).
    static double estimateR26Recording(int documentIndex, int pointNumber);

    // The clock guard: a value earlier than the end of the latest recording period is refused
    // with Status_Analyzer_TimeChangeForbidden; an invalid end lets every value pass.
    static Status checkDateTimeChange(const QDateTime& value, const QDateTime& latestEnd);

    // The analyzer as last read from or written to it.
    const Vtl15CmsR26Analyzer& analyzer() const { return m_analyzer; }
    const Vtl15CmsDateTime& time() const { return m_time; }

protected:
    // Status_NotConnected unless a unit with an access code is present.
    virtual bool isConnected() const;
    virtual Status readSettings(bool remote);
    // The card layout of the session's model; null when the model is not installed.
    virtual const Vtl15ImgDirTreeLayout* dirTreeSpecs() const;
    // The capabilities of the present unit's link; null without one.
    virtual const Vtl15ImtcCapabilities* transferCapabilities() const;
    // The norm settings of the documents (the settings presenter); null skips the norm files.
    virtual Vtl15IenNormDocuments* normDocuments() const;

private:
    Status exchange(Vtl15ItgR26& telegram);
    Status writePoint(const Vtl15CmgMeasurementPointNumber& point);
    quint32 blockSizeBytes() const;
    void downloadNormFiles(const Vtl15ImgDirTreeLayout& layout, bool remote);
    Status uploadNormFiles(const Vtl15ImgDirTreeLayout& layout,
                           const QList<Vtl15CmgMeasurementPointNumber>& points,
                           Vtl15CegProgress& progress);
    Status codeWrite(Vtl15Imo& operation, bool analyzerCode);
    bool hasDocuments() const;

    Vtl15IcsR26Documents* m_documents = nullptr;
    Vtl15IcsR26RecordingLog* m_log = nullptr;
    Vtl15IetR26Processor* m_processor = nullptr;
    Vtl15CmsR26Analyzer m_analyzer;
    Vtl15CmsDateTime m_time;
};

} // namespace Vtl15
