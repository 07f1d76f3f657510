#pragma once

#include "Vtl15CaiRnx.h"
#include "Vtl15CmdDownloadConfig.h"
#include "Vtl15CmdRemoveConfig.h"
#include "Vtl15CmdRnxCollectedData.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgFileInfo.h"
#include "Vtl15CmgTask.h"
#include "Vtl15Icd.h"
#include "Vtl15IefFolderSizeFilter.h"
#include "Vtl15Imd.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15CeaArchiverTRVAR20;
class Vtl15CmtDateTimeRangeSet;
class Vtl15CmoiLogImport;
class Vtl15CmoiLogRecover;
class Vtl15CmoiPointDownload;
class Vtl15CmoiPointRemove;
class Vtl15CmoiPointSize;
class Vtl15CmoiScreenDownload;
class Vtl15IesDeviceNotifier;
class Vtl15ImgDirTreeLayout;
class Vtl15ImtcCapabilities;
class IedDataStorage;

// The shared part of the download controllers of the R18 to R82 models: sizes the points'
// memory, downloads the recordings of chosen points into an archive file (over the link or from
// the card shown as a drive, switching the analyzer to mass-storage mode for large downloads),
// removes recordings and checks the analyzer log. It sends nothing itself: every directory
// change, listing, file read, removal and switch is a sub-task that the task processor runs on
// the transfer commander's thread while this controller waits on the import commander's thread.
//
// Removal is refused while the last download of this controller failed, was cancelled or did
// not cover the points to remove: recordings leave the analyzer only after an archive holding
// them was written completely and opened again.
class Vtl15IcdRnx : public Vtl15Icd, public Vtl15IefFolderSizeFilter
{
    Q_OBJECT

public:
    // A download above this many bytes switches to mass-storage mode where the link allows it.
    static constexpr quint64 kMassStorageThresholdBytes = 1048576;
    // A read over a link of packets asks for as many whole packets as the link moves in this
    // time, at most the limit.
    static constexpr int kReadTargetMs = 100;
    static constexpr int kPacketsPerReadLimit = 32;
    // One piece of the copy from a drive.
    static constexpr qint64 kDrivePieceBytes = 1048576;
    // The analyzer stays in mass-storage mode at least this long before it is switched back.
    static constexpr int kMassStorageDwellMs = 1500;
    // How long a switch waits for its serial port to vanish.
    static constexpr int kPortRemovalWaitMs = 5000;
    // How long the analyzer is looked for after a switch, and how often.
    static constexpr int kScanWindowMs = 60000;
    static constexpr int kScanIntervalMs = 1000;
    // A point whose used memory is exactly this counts as empty (the card's folder entries).
    static constexpr quint64 kEmptyPointBytes = 4096;

    explicit Vtl15IcdRnx(QObject* parent = nullptr);
    ~Vtl15IcdRnx() override;

    // Point size, download and removal, log import and recovery.
    QSet<Vtl15Imo::Operation> supportedOperations() const override;
    // Routes the operation by its type (progress 0, then 100); an operation of another class than
    // its type names, or of a type outside the set, gives Status_ArgumentInvalid. The point and
    // screen downloads set the admiral's download flag while they run.
    Status process(Vtl15Imo& operation) override;
    // Also asks a running wait (notification, scan) to end.
    void setDiscarded(bool discarded) override;

    // The entries of the operations process routes, each given the operation of its type: the
    // point sizes (readPointSizes), the download and the removal of the operation's points
    // (downloadPoints, removePoints with its configuration), the log check (importLog), the
    // substitute log of the downloaded recording, and the screenshots (Status_NotSet: the models
    // of this controller keep none).
    virtual Status processPointSize(const Vtl15CmoiPointSize& operation);
    virtual Status processPointDownload(const Vtl15CmoiPointDownload& operation);
    virtual Status processPointRemove(const Vtl15CmoiPointRemove& operation);
    virtual Status processLogImport(const Vtl15CmoiLogImport& operation);
    virtual Status processLogRecover(const Vtl15CmoiLogRecover& operation);
    virtual Status processScreenDownload(const Vtl15CmoiScreenDownload& operation);

    // Whether the path, relative to root, is a day folder (its name reads as a date in
    // dateFolderFormat) or a recording inside one (its name matches the pattern of its folder).
    bool isDateFolder(const QString& root, const QString& path) const override;
    bool isRecordingFile(const QString& root, const QString& path) const override;

    // The per-model naming of recordings.
    virtual QString dateFolderFormat() const = 0;
    virtual QString recordingFilePattern(const QString& dateFolder) const = 0;
    // A folder name that reads as a date in dateFolderFormat.
    virtual bool isDateFolderName(const QString& folder) const;
    // A file name that matches the pattern of its day folder.
    virtual bool isRecordingFileName(const QString& dateFolder, const QString& fileName) const;
    // The card layout of the model; null when not known.
    virtual const Vtl15ImgDirTreeLayout* dirTreeSpecs() const = 0;

    // The card controller counts only day folders and the recordings inside them.
    bool acceptsFolder(const QString& folderPath, const QString& entryPath) const override;
    bool acceptsFile(const QString& folderPath, const QString& entryPath) const override;

    Status readPointSizes();
    // Reads the points marked present in the import model first: with an import model installed
    // only the configuration's points it marks present are downloaded (none left:
    // Status_ArgumentInvalid); without one the configuration's points as they are.
    Status downloadPoints(const Vtl15CmdDownloadConfig& config);
    // Writes the archive under a scratch name beside the destination and renames it over the
    // destination only once it is complete and verified: after any failure an earlier archive
    // at the destination is left as it was (and no partial archive appears there).
    Status downloadFiles(Vtl15CmgAnalyzerUnit& unit, const QList<Vtl15CmgFileInfo>& files,
                         const Vtl15CmdDownloadConfig& config, const Vtl15ImgDirTreeLayout& specs);
    Status removePoints(const Vtl15CmdRemoveConfig& config);
    Status importLog();

    // The directory changes that lead from current to target: ".." up to the common part, then
    // the target's own components ("/" first for an absolute path that shares nothing).
    static QStringList changeDirectorySteps(const QString& target, const QString& current);
    // Whether any moment of the day lies in one of the ranges, so that a range starting after
    // midnight still takes that day's folder.
    static bool isDayInRanges(const QDate& day, const Vtl15CmtDateTimeRangeSet& ranges);
    // The removal list cut into groups that one batch removes: a folder's key is its own path, a
    // file's its folder; consecutive entries of one key form a group.
    static QList<QList<Vtl15CmgFileInfo>> removalGroups(const QList<Vtl15CmgFileInfo>& entries);
    // The tasks of one removal group: a folder steps ".." first, the group's first file steps
    // into its folder, then each entry's removal.
    static QList<Vtl15CmgTask> removalGroupTasks(const QList<Vtl15CmgFileInfo>& group,
                                                 const Vtl15CmgAnalyzerUnit& unit);

    // The points a verified download holds; removal of other points is refused. Empty after a
    // failed or cancelled download and before any.
    QSet<int> verifiedDownloadPoints() const { return m_verifiedPoints; }
    bool hasDownloadRun() const { return m_downloadRan; }

    // Sources the controller asks about the user interface and the present recording; set by
    // the application. Without them no polling screen is open, no recording runs and the clock
    // of the import line is the host's UTC time.
    void setPollingScreensOpen(std::function<bool()> source) { m_pollingScreensOpen = source; }
    void setRecordingRunning(std::function<bool()> source) { m_recordingRunning = source; }
    void setAnalyzerClock(std::function<QDateTime()> source) { m_analyzerClock = source; }
    // What the sources answer now (the defaults above without them).
    bool pollingScreensOpen() const { return m_pollingScreensOpen && m_pollingScreensOpen(); }
    bool recordingRunning() const { return m_recordingRunning && m_recordingRunning(); }
    QDateTime analyzerClock() const
    {
        return m_analyzerClock ? m_analyzerClock() : QDateTime::currentDateTimeUtc();
    }
    // Makes the notifier of one switch to mass-storage mode (enabled by the controller); null
    // means no notification is awaited.
    void setNotifierFactory(std::function<std::unique_ptr<Vtl15IesDeviceNotifier>()> factory)
    {
        m_notifierFactory = factory;
    }

    bool isMassStorageActive() const { return m_massStorageActive; }

    // The read target; a test sets it (0: one packet per read, as over a slow link).
    void setReadTargetMs(int targetMs) { m_readTargetMs = targetMs; }

    // What this controller collected of its analyzer (memory, presence, transfer progress); the
    // analysis adapter publishes it to the import model after the point sizes were read and as a
    // download advances.
    const Vtl15CmdRnxCollectedData& collectedData() const { return m_collected; }

signals:
    void signalDiscardOperation();
    void signalMassStorageChanged(bool active);

public slots:
    void slotIncrementFileReadProgress(quint64 ulSteps);

protected:
    // The lists a meter keeps besides its points (recordings, screenshots), collected after the
    // point sizes were read; nothing and Status_Ok by default.
    virtual Status collectFileList();

    // The seams to the task processor and the transfer side; tests replace them.
    virtual Status runTask(Vtl15CmgTask& task);
    virtual Status runTaskList(QList<Vtl15CmgTask>& tasks);
    virtual Vtl15CmgAnalyzerUnit presentUnit() const;
    virtual void setPresentUnit(const Vtl15CmgAnalyzerUnit& unit);
    virtual const Vtl15ImtcCapabilities* capabilities(const Vtl15Imd& descriptor) const;
    virtual bool isBatchSupported() const;
    // The card layout of a model by its module name.
    virtual const Vtl15ImgDirTreeLayout* moduleDirTreeSpecs(const QString& moduleName) const;
    // One scan of the module on the medium; the found analyzers then answer foundAnalyzers().
    virtual void scanModule(const QString& moduleName, Vtl15Imd::Medium medium);
    virtual QList<Vtl15Imd> foundAnalyzers() const;
    virtual void forgetFoundAnalyzers();
    virtual void sleepMs(int ms);
    // Sets whether connecting an analyzer offers a firmware upgrade to the user (the transfer
    // commander's firmware updater) and returns the previous flag; false without an updater.
    // The controller suppresses the offer for the connections of its own mass-storage switches.
    virtual bool setFirmwareNotificationSuppressed(bool suppressed);

    // Starts the progress of the operation over the given units, from the present percent to
    // 100; slotIncrementFileReadProgress advances it.
    void startProgress(Vtl15Imo::Operation operation, quint64 units);

    Status checkMassStorageConditions(bool& use, const Vtl15CmgAnalyzerUnit& unit,
                                      const QList<Vtl15CmgFileInfo>& files);
    Status enterMassStorage(Vtl15CmgAnalyzerUnit& unit, bool& rejected);
    Status exitMassStorage(Vtl15CmgAnalyzerUnit& unit);
    // The unit of the same serial number on the medium, found within kScanWindowMs; an empty unit
    // when not found or (when discardable) on a discard.
    Vtl15CmgAnalyzerUnit waitForAnalyzer(const Vtl15CmgAnalyzerUnit& unit, Vtl15Imd::Medium medium,
                                         bool discardable);

private:
    template <typename Operation>
    Status runOperation(const Vtl15CmgAnalyzerUnit& unit, Operation& operation,
                        bool discardable = true);
    Status changeDirectory(const QString& target, QString& current,
                           const Vtl15CmgAnalyzerUnit& unit);
    Status listDirectory(const Vtl15CmgAnalyzerUnit& unit, QList<Vtl15CmgFileInfo>& entries);

    Status collectFiles(QList<Vtl15CmgFileInfo>& files, QStringList& missing,
                        const Vtl15CmgAnalyzerUnit& unit, const Vtl15CmdDownloadConfig& config,
                        const Vtl15ImgDirTreeLayout& specs);
    Status collectFilesBatched(QList<Vtl15CmgFileInfo>& files, QStringList& missing,
                               const Vtl15CmgAnalyzerUnit& unit,
                               const Vtl15CmdDownloadConfig& config,
                               const Vtl15ImgDirTreeLayout& specs);
    Status collectPointFiles(QList<Vtl15CmgFileInfo>& files, QStringList& missing,
                             const Vtl15CmgAnalyzerUnit& unit, const Vtl15CmdDownloadConfig& config,
                             const Vtl15ImgDirTreeLayout& specs,
                             const Vtl15CmgMeasurementPointNumber& point);
    // Reports the missing paths; true when files other than norm files are among them. Every
    // point of the configuration first gets its norm-file-missing mark in the analyzer's
    // document: set when the point's norm file was asked for and is missing, else cleared.
    bool reportMissingFiles(const QStringList& missing, const Vtl15CmdDownloadConfig& config,
                            const Vtl15ImgDirTreeLayout& specs);
    void classifyMissingFiles(const QStringList& missing, const Vtl15CmdDownloadConfig& config,
                              const Vtl15ImgDirTreeLayout& specs, bool& normMissing,
                              bool& otherMissing) const;
    static bool isNormFileMissing(const QStringList& missing, const Vtl15CmdDownloadConfig& config,
                                  const Vtl15ImgDirTreeLayout& specs,
                                  const Vtl15CmgMeasurementPointNumber& point);
    // Marks every point whose norm file is among the missing paths in the analyzer's document;
    // clearOthers also clears the mark of the configuration's other points.
    static void markMissingNormFiles(const QStringList& missing,
                                     const Vtl15CmdDownloadConfig& config,
                                     const Vtl15ImgDirTreeLayout& specs, bool clearOthers);
    Status downloadFile(Vtl15CeaArchiverTRVAR20& archive, const Vtl15CmgAnalyzerUnit& unit,
                        const Vtl15CmgFileInfo& file, int readBlockSize, int blocksPerRead,
                        const Vtl15ImgDirTreeLayout& specs, bool batch);
    Status readFileByTelegrams(IedDataStorage& storage, const Vtl15CmgAnalyzerUnit& unit,
                               const Vtl15CmgFileInfo& file, int readBlockSize, int blocksPerRead,
                               bool batch);
    Status readFileFromDrive(IedDataStorage& storage, const Vtl15CmgAnalyzerUnit& unit,
                             const Vtl15CmgFileInfo& file);
    Status addRecoveredLog(Vtl15CeaArchiverTRVAR20& archive, const Vtl15ImgDirTreeLayout& specs);
    Status verifyArchive(const QString& path, const QList<Vtl15CmgFileInfo>& files,
                         const Vtl15CmdDownloadConfig& config, const Vtl15ImgDirTreeLayout& specs,
                         Status runningResult);

    Status collectPointRemovals(QList<Vtl15CmgFileInfo>& removals, const Vtl15CmgAnalyzerUnit& unit,
                                const Vtl15ImgDirTreeLayout& specs,
                                const Vtl15CmgMeasurementPointNumber& point, bool keepNorm);
    Status collectTree(QList<Vtl15CmgFileInfo>& removals, const Vtl15CmgAnalyzerUnit& unit,
                       const Vtl15CmgFileInfo& entry, QString& current);
    Status removeEntry(const Vtl15CmgAnalyzerUnit& unit, const Vtl15CmgFileInfo& entry);
    Status collectRemovalsBatched(QList<Vtl15CmgFileInfo>& removals,
                                  const Vtl15CmgAnalyzerUnit& unit,
                                  const Vtl15CmdRemoveConfig& config,
                                  const Vtl15ImgDirTreeLayout& specs);
    Status removeBatched(const QList<Vtl15CmgFileInfo>& removals, const Vtl15CmgAnalyzerUnit& unit);
    // Status_Ok when the points may be removed: no download ran, or the last one was verified
    // and holds every point.
    Status checkRemovalAllowed(const Vtl15CmdRemoveConfig& config) const;

    void setOperationProgress(Vtl15Imo::Operation operation, float percent, bool forced);
    void startProgressRange(Vtl15Imo::Operation operation, float from, float to, quint64 units);
    void advanceProgress(quint64 units);
    void setMassStorageActive(bool active);

    // The configuration restricted to the points the import model marks present.
    Vtl15CmdDownloadConfig presentPointsConfig(const Vtl15CmdDownloadConfig& config);
    // Stores the progress and the counted units in the collected data and publishes it.
    void publishProgress();

    Vtl15CmdRnxCollectedData m_collected;
    Vtl15CaiRnx m_analysis;

    Vtl15Imo::Operation m_progressOperation = Vtl15Imo::Operation_Undefined;
    float m_progressPercent = 0;
    float m_rangeFrom = 0;
    float m_rangeTo = 0;
    quint64 m_expectedUnits = 0;
    quint64 m_countedUnits = 0;

    bool m_massStorageActive = false;
    int m_readTargetMs = kReadTargetMs;
    bool m_downloadRan = false;
    QSet<int> m_verifiedPoints;

    std::function<bool()> m_pollingScreensOpen;
    std::function<bool()> m_recordingRunning;
    std::function<QDateTime()> m_analyzerClock;
    std::function<std::unique_ptr<Vtl15IesDeviceNotifier>()> m_notifierFactory;

    // What the scans of a wait found; filled from the scanning thread.
    mutable QMutex m_foundLock;
    QList<Vtl15Imd> m_found;
    QMetaObject::Connection m_foundConnection;
};

} // namespace Vtl15
