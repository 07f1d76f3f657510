#pragma once

#include "Vtl15CcsTelegramFactory.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15Ics.h"

#include <QtCore/QStringList>

#include <memory>

namespace Vtl15 {

class Vtl15CmoR35TelegramList;
class Vtl15IenNormDocuments;
class Vtl15ImgDirTreeLayout;
class Vtl15ImtcCapabilities;
class Vtl15CmsR35AnalyzerConfiguration;
class Vtl15CmsR35RegistrationControl;
class Vtl15CmotAnalyzerControl;
class Vtl15ImotAnalyzerSettings;
class Vtl15IasAnalyzerLookup;
class Vtl15IasR35Base;
class Vtl15IasSettingsDocuments;
class Vtl15IegProgress;
class Vtl15IetR35Processor;
class Vtl15ItgR35;
class Vtl15ItsR35MeasurementPoint;

// The session of an R35-family analyzer: the settings image, clock, control, clamps, code, flag
// and accessory operations. Runs on the transfer commander's thread; every exchange goes through
// the processor. On USB, GSM and Wi-Fi one container telegram carries a whole step, on the radio
// link every telegram travels alone.
//
// The settings image goes through the model's settings converter, which the session creates on
// first use over the program's settings documents (Vtl15IasSettingsDocuments::installed()); the
// converter changes the documents from this thread through their own setters and marks the
// analyzer's document loaded after every read. The norm file ("NORM.CFG") of every EN 50160 point
// goes up with each write and comes back with each read, over the same telegram rule. In
// containers the file telegrams of these transfers and of the files read from the card's root
// are built and taken apart by the file-operations transport.
//
// The session is also its model's telegram factory: its module name and threshold list choose
// the measurement-point telegram that fits the connected analyzer.
class Vtl15CcsR35 : public Vtl15Ics, public Vtl15CcsTelegramFactory
{
    Q_OBJECT

public:
    // The settings write's progress without containers: points, quota and GPS.
    static constexpr int kPlainWriteSteps = 6;
    // Steps of the norm upload per point without containers.
    static constexpr int kNormStepsPerPoint = 3;

    // processor: not owned; null takes the standard one.
    explicit Vtl15CcsR35(const QString& moduleName, Vtl15IetR35Processor* processor = nullptr,
                         QObject* parent = nullptr);
    ~Vtl15CcsR35() override;

    // The one module name the session was made with, held by both parts.
    using Vtl15Ics::moduleName;

    QSet<Vtl15Imo::Operation> supportedOperations() const override;

    // Reads the whole image into the analyzer state, then into documents 0 and 1 (the remote
    // read: document 1 only), and marks document 1 loaded.
    Status settingsRead(Vtl15Imo& operation) override;
    Status settingsReadRemote(Vtl15Imo& operation) override;
    // Writes the image adapted from document 0; the documents stay as they are.
    Status settingsWrite(Vtl15Imo& operation) override;
    // Writes the configuration of the operation's point only.
    Status settingsWriteSelected(Vtl15Imo& operation) override;
    Status dateTimeGet(Vtl15Imo& operation) override;
    Status dateTimeSet(Vtl15Imo& operation) override;
    // Start, stop or change of the active point; the analyzer's refusals become the statuses of
    // the control table (a full memory, a passed schedule, failed probe detection).
    Status analyzerControl(Vtl15Imo& operation) override;
    Status clampsOrientationGet(Vtl15Imo& operation) override;
    Status clampsOrientationSet(Vtl15Imo& operation) override;
    // The code text as a decimal 16-bit number; the text never reaches the log.
    Status analyzerCodeWrite(Vtl15Imo& operation) override;
    Status keyboardCodeWrite(Vtl15Imo& operation) override;
    Status analyzerSettingsRead(Vtl15Imo& operation) override;
    Status analyzerSettingsWrite(Vtl15Imo& operation) override;
    Status automaticAccessoriesGet(Vtl15Imo& operation) override;

    // The model's defaults into the edited document: the user's file, else the model's resource
    // (defaultSettingsResource of the module name).
    void loadDefaultSettings() override;
    // The recording data per second of the point: over the separate-record schema when the
    // point's firmware writes separate records (the user's records, plus the norm records while
    // EN 50160 is on), else over the single-record schema; waveform records of 614 bytes at
    // nominal-frequency code 0 and of 512 at every other code. 0 without installed point
    // schemas or without the point.
    double estimateMemoryUsage(int documentIndex, int pointNumber) override;
    // The connected analyzer's waveform record size by nominal-frequency code.
    int waveformRecordSize(quint8 nominalFrequencyCode) const override;

    // The status of a control answer's error code.
    static Status controlStatus(int errorCode);
    // Keys 0 to 7 of the analyzer-settings operation, each the boolean of one flag (anti-theft,
    // XR-9, GSM, Wi-Fi, heater, auto-off, key lock, sleep); the map is cleared first.
    // keys: the flags concerned, all eight when empty.
    static void configurationToOperation(Vtl15ImotAnalyzerSettings& operation,
                                         const Vtl15CmsR35AnalyzerConfiguration& configuration,
                                         const QList<int>& keys = {});
    // Applies the operation's keys that hold a boolean (of keys; all when empty); the other flags
    // keep their value.
    static void operationToConfiguration(Vtl15CmsR35AnalyzerConfiguration& configuration,
                                         const Vtl15ImotAnalyzerSettings& operation,
                                         const QList<int>& keys = {});

    // The model's settings converter; null (and "No adapter" for the operations) while no
    // settings documents are installed.
    Vtl15IasR35Base* settingsConverter();
    // The image as last read, or as last adapted for a write.
    const Vtl15CmsR35Analyzer& analyzerState() const { return m_analyzer; }
    // The analyzer time last read or written.
    const Vtl15CmsR35RealTimeClock& clock() const { return m_clock; }

    // Whether the present unit's medium carries container telegrams (USB, GSM, Wi-Fi); another
    // medium than these and the radio logs "invalid medium:".
    bool usesContainerTelegrams() const;
    // The progress maximum of a whole settings write: 2 with containers, else the plain steps
    // and three per norm point of the layout.
    int writeProgressMaximum() const;

    // The capabilities the file transfers take their block size from; null (the default): those
    // of the present unit's link. Not owned.
    void setCapabilities(const Vtl15ImtcCapabilities* capabilities)
    {
        m_capabilities = capabilities;
    }

    // The firmware versions at which the layout of the point telegram changes: "1.01", "1.10",
    // "1.17", "1.25", "1.34" for "OQT-R35"; the per-model sessions without a list of their own
    // take theirs by module name from R35ModelPointTelegrams, "0.00", "1.01", "1.17", "1.25",
    // "1.34" for any other module.
    QStringList settingsFormatVersions() const override;
    // The model's points, 1 to 4.
    virtual QList<Vtl15CmgMeasurementPointNumber> measurementPoints() const;

protected:
    // Status_NotConnected unless a unit with an access code is present.
    virtual bool isConnected() const;
    // Whether the model keeps its disk quota, disk information, GPS configuration and norm files
    // with its settings: the settings reads and writes then carry them. The R57 line keeps none.
    virtual bool hasDiskGpsAndNormSettings() const { return true; }
    // The converter of the model; the per-model sessions give their own.
    virtual std::unique_ptr<Vtl15IasR35Base>
    createSettingsConverter(Vtl15IasSettingsDocuments* documents,
                            const Vtl15IasAnalyzerLookup* lookup) const;
    // One exchange through the processor.
    Status processTelegram(Vtl15ItgR35& telegram);
    // The bytes of a file in the card's root: listed, then read block by block in the link's
    // block size over as many exchanges as the link's packet limit asks.
    Status readAnalyzerFile(const QString& fileName, QByteArray& bytes);

    // The analyzer state of a settings read: without containers each telegram by itself, else
    // in one container. The models with fewer settings telegrams give their own.
    virtual Status readAnalyzerState(Vtl15CmsR35Analyzer& state);
    virtual Status readAnalyzerStateTransport(Vtl15CmsR35Analyzer& state);
    // The settings write after the norm files; whole: every point with the quota and GPS, else
    // the given points alone.
    virtual Status writeAnalyzerState(const Vtl15CmsR35Analyzer& state,
                                      const QList<Vtl15CmgMeasurementPointNumber>& points,
                                      bool whole, Vtl15IegProgress& progress);
    virtual Status writeAnalyzerStateTransport(const Vtl15CmsR35Analyzer& state,
                                               const QList<Vtl15CmgMeasurementPointNumber>& points,
                                               bool whole, Vtl15IegProgress& progress);
    // The progress steps of a whole settings write without containers, norm files aside.
    virtual int plainWriteSteps() const { return kPlainWriteSteps; }
    // The keys of the analyzer-settings operations this model reads and writes.
    virtual QList<int> analyzerFlagKeys() const;
    // The registration-control record of a control operation; a model that cannot do what is
    // asked gives a status other than Ok and nothing is sent.
    virtual Status prepareRegistrationControl(Vtl15CmsR35RegistrationControl& record,
                                              const Vtl15CmotAnalyzerControl& control);
    // The progress advanced by one step, pending events processed.
    static void advanceProgress(Vtl15IegProgress& progress);

    // The norm files ("NORM.CFG" in each point's folder) of the points whose EN 50160 flag is set
    // in the edited document: written, listed and read back; any difference fails the upload.
    Status uploadNormFiles(const Vtl15ImgDirTreeLayout& layout,
                           const QList<Vtl15CmgMeasurementPointNumber>& points,
                           Vtl15IegProgress& progress);
    // The norm files of the layout's points whose EN 50160 flag is set in the document concerned
    // (1 when remoteOnly, else 0) into the documents; a point whose file is absent or unreadable
    // gets its normFileMissing mark and the download gives Status_Analyzer_NormFileError.
    Status downloadNormFiles(const Vtl15ImgDirTreeLayout& layout, bool remoteOnly);
    // The file block size of the present unit's link for a container transfer.
    Status prepareTransfer(const Vtl15ImgDirTreeLayout* layout, int& blockSize);
    // Sends the telegrams in order: in containers of at most one container's payload where the
    // medium carries them, else one by one. answers gets one answer per request, in order; an
    // answer with an error code of its own is kept for the caller to judge.
    Status exchangeTelegrams(const Vtl15CmoR35TelegramList& requests, int blockSize,
                             Vtl15CmoR35TelegramList& answers);

private:
    Status readSettingsImage(bool remoteOnly);
    // The present unit's firmware against the model's supported and current versions, into the
    // general section of every point of the documents a settings read fills.
    void markFirmware(bool remoteOnly) const;
    // The point telegram of this model and firmware for point: a read request when written is
    // null, else a write of written's configuration of that point. Null, with status, when the
    // model has no point telegram.
    std::unique_ptr<Vtl15ItsR35MeasurementPoint>
    pointTelegram(const Vtl15CmgMeasurementPointNumber& point, const Vtl15CmsR35Analyzer* written,
                  Status& status);
    Status appendPointReads(Vtl15CmoR35TelegramList& telegrams);
    Status takePointReadAnswers(Vtl15CmsR35Analyzer& state, const Vtl15CmoR35TelegramList& answers,
                                int& index);
    Status writeSettings(const QList<Vtl15CmgMeasurementPointNumber>& points, bool whole);
    Status writePoints(const Vtl15CmsR35Analyzer& state,
                       const QList<Vtl15CmgMeasurementPointNumber>& points,
                       Vtl15IegProgress& progress);
    Status appendPointWrites(const Vtl15CmsR35Analyzer& state, Vtl15CmoR35TelegramList& telegrams,
                             const QList<Vtl15CmgMeasurementPointNumber>& points);
    Status takePointWriteAnswers(const Vtl15CmoR35TelegramList& answers,
                                 const QList<Vtl15CmgMeasurementPointNumber>& points, int& index);
    Status adaptSettings();

    const Vtl15ImtcCapabilities* transferCapabilities() const;

    Vtl15IetR35Processor* m_processor = nullptr;
    const Vtl15ImtcCapabilities* m_capabilities = nullptr;
    Vtl15CmsR35Analyzer m_analyzer;
    Vtl15CmsR35RealTimeClock m_clock;
    std::unique_ptr<Vtl15IasR35Base> m_converter;
};

} // namespace Vtl15
