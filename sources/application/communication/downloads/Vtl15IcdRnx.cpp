/*
 * Runs the operations on an analyzer's recordings: sizing points, downloading them into one
 * archive, removing them, and importing or recovering the log. process picks the method by
 * operation type, and the methods reach the analyzer through small steps wrapped in tasks. A
 * download lists files, may switch the analyzer to mass storage, copies into a scratch archive,
 * verifies it and renames it into place. Points that got through are remembered, and a later
 * removal is checked against them. A cancel flag is polled between steps. The progress counters
 * are shared members, so operations must not overlap.
 */
#include "Vtl15IcdRnx.h"

#include "ArchiveEntryReading.h"
#include "DownloadFlagScope.h"
#include "DownloadsLogging.h"
#include "ImportPresentationModel.h"
#include "LogFileParser.h"
#include "LogRecovery.h"
#include "LogRecoveryScan.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CesNotificationListener.h"
#include "Vtl15CesPollingDeviceNotifier.h"
#include "Vtl15CetSignalProgressNotifier.h"
#include "Vtl15CmoiLogImport.h"
#include "Vtl15CmoiLogRecover.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmotMassStorageEnter.h"
#include "Vtl15CmotMassStorageExit.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15IagFirmwareUpdater.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IenNormDocuments.h"
#include "Vtl15IesDeviceNotifier.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Vtl15 {

namespace {

// The settings document read from the analyzer.
constexpr int kAnalyzerDocument = 1;

// changeDirectorySteps sends these as literal steps: the first starts a walk from the top, the
// second leaves one folder.
const QString kRoot = QStringLiteral("/");
const QString kParent = QStringLiteral("..");

// Puts exactly one slash between the parts, so the folder must not end in one: "/1" and "x" give
// "/1/x". Paths in the top folder are built by appending to the prefix instead, as kRoot would
// give "//x" here.
QString joinPath(const QString& folder, const QString& name)
{
    return QStringLiteral("%1/%2").arg(folder, name);
}

// "/" + folder prefix + the point's folder.
QString pointFolderPath(const Vtl15ImgDirTreeLayout& specs,
                        const Vtl15CmgMeasurementPointNumber& point)
{
    return kRoot + specs.pointFolderPrefix() + specs.pointFolder(point);
}

void warnStatus(const char* text, Status status)
{
    qWarning().noquote() << text << statusToString(status);
}

// Where a download writes its archive until the archive is complete: a hidden sibling of the
// destination, so that the final rename stays on one file system and an earlier archive of the
// same name is kept until then.
QString scratchPathOf(const QString& destination)
{
    // For "/data/a.rec" and process 4711 this gives "/data/.a.rec.downloading-4711". The process
    // number keeps two running programs with the same destination from sharing one scratch file.
    const QFileInfo info(destination);
    return info.absolutePath()
        + QStringLiteral("/.%1.downloading-%2")
              .arg(info.fileName())
              .arg(QCoreApplication::applicationPid());
}

// Closes the scratch archive and removes its file when the download ends without having put it
// in place: a failed, cancelled or short-of-space download leaves the destination as it was.
class ScratchArchiveGuard
{
public:
    // Keeps a reference, so the archive has to outlive the guard; the destructor may still close
    // it.
    ScratchArchiveGuard(Vtl15CeaArchiverTRVAR20& archive, const QString& path)
        : m_archive(archive)
        , m_path(path)
    {
    }
    ~ScratchArchiveGuard()
    {
        // After place() the scratch name no longer exists and the file under the destination name
        // is the result, so there is nothing to undo.
        if (m_placed)
            return;
        // Closed before its file is deleted, so that the archive does not hold the file open or
        // write to it afterwards.
        if (m_archive.isOpen())
            m_archive.close();
        QFile::remove(m_path);
    }
    // A copy would delete the scratch file at the end of its own scope while the first guard still
    // needs it.
    ScratchArchiveGuard(const ScratchArchiveGuard&) = delete;
    ScratchArchiveGuard& operator=(const ScratchArchiveGuard&) = delete;

    // Renames the closed scratch archive over the destination in one step, so that a reader
    // sees the earlier archive or the new one, never a mixture.
    Status place(const QString& destination)
    {
        // The archive must be closed before this call. rename reports a failure by a nonzero
        // result; m_placed then stays false and the destructor still removes the scratch file.
        if (std::rename(QFile::encodeName(m_path).constData(),
                        QFile::encodeName(destination).constData())
            != 0) {
            qWarning() << "unable to replace the archive" << destination
                       << "status:" << statusToString(Status_WriteError);
            return Status_WriteError;
        }
        m_placed = true;
        return Status_Ok;
    }

private:
    Vtl15CeaArchiverTRVAR20& m_archive;
    const QString m_path;
    bool m_placed = false;
};

} // namespace

// Installs the source of device notifiers that enterMassStorage draws on. While no factory is set,
// the switch does not wait for the port's removal and relies on scanning alone.
Vtl15IcdRnx::Vtl15IcdRnx(QObject* parent)
    : Vtl15Icd(parent)
{
#ifndef Q_OS_WIN
    // Without device broadcasts the ports and volumes are watched by polling; the notifier
    // lives in the thread of the switch, whose wait runs its timer.
    m_notifierFactory = [] { return std::make_unique<Vtl15CesPollingDeviceNotifier>(); };
#endif
}

Vtl15IcdRnx::~Vtl15IcdRnx() = default;

QSet<Vtl15Imo::Operation> Vtl15IcdRnx::supportedOperations() const
{
    return {Vtl15Imo::Operation_PointSize, Vtl15Imo::Operation_PointDownload,
            Vtl15Imo::Operation_PointRemove, Vtl15Imo::Operation_LogImport,
            Vtl15Imo::Operation_LogRecover};
}

// Frames the operation with a forced 0 and a forced 100 percent, so listeners see a start and an
// end even when it failed; the outcome is told by the returned status alone. The type and the
// class are checked separately: an object whose type() does not fit its class ends with
// Status_ArgumentInvalid.
Status Vtl15IcdRnx::process(Vtl15Imo& operation)
{
    const Vtl15Imo::Operation type = operation.type();
    setOperationProgress(type, 0, true);
    const auto castFailed = [] {
        qWarning() << "Unable to cast to type"
                   << "status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    };

    // Stays as it is for a type that no branch below handles.
    Status result = Status_ArgumentInvalid;
    if (type == Vtl15Imo::Operation_PointSize) {
        const auto* size = dynamic_cast<Vtl15CmoiPointSize*>(&operation);
        result = size ? processPointSize(*size) : castFailed();
    } else if (type == Vtl15Imo::Operation_PointDownload) {
        const auto* download = dynamic_cast<Vtl15CmoiPointDownload*>(&operation);
        // Lives to the end of this branch, so the scope covers the whole download, the return from
        // mass storage included.
        const DownloadFlagScope downloading(Vtl15CagTaskAdmiral::instance());
        result = download ? processPointDownload(*download) : castFailed();
    } else if (type == Vtl15Imo::Operation_PointRemove) {
        const auto* remove = dynamic_cast<Vtl15CmoiPointRemove*>(&operation);
        result = remove ? processPointRemove(*remove) : castFailed();
    } else if (type == Vtl15Imo::Operation_LogImport) {
        const auto* log = dynamic_cast<Vtl15CmoiLogImport*>(&operation);
        result = log ? processLogImport(*log) : castFailed();
    } else if (type == Vtl15Imo::Operation_LogRecover) {
        const auto* recover = dynamic_cast<Vtl15CmoiLogRecover*>(&operation);
        result = recover ? processLogRecover(*recover) : castFailed();
    } else if (type == Vtl15Imo::Operation_ScreenDownload) {
        const auto* screens = dynamic_cast<Vtl15CmoiScreenDownload*>(&operation);
        const DownloadFlagScope downloading(Vtl15CagTaskAdmiral::instance());
        result = screens ? processScreenDownload(*screens) : castFailed();
    } else {
        qWarning() << "Unsupported operation:" << int(type)
                   << "status:" << statusToString(Status_ArgumentInvalid);
    }
    setOperationProgress(type, 100, false);
    return result;
}

void Vtl15IcdRnx::setDiscarded(bool discarded)
{
    // The base class is told first, so the flag is up before a blocked wait is woken. Loops here
    // poll isDiscarded; the signal serves the listener in enterMassStorage, which blocks in wait
    // and cannot poll.
    Vtl15Icd::setDiscarded(discarded);
    if (discarded)
        emit signalDiscardOperation();
}

Status Vtl15IcdRnx::processPointSize(const Vtl15CmoiPointSize&)
{
    return readPointSizes();
}

Status Vtl15IcdRnx::processPointDownload(const Vtl15CmoiPointDownload& operation)
{
    return downloadPoints(operation.config());
}

Status Vtl15IcdRnx::processPointRemove(const Vtl15CmoiPointRemove& operation)
{
    return removePoints(operation.config());
}

Status Vtl15IcdRnx::processLogImport(const Vtl15CmoiLogImport&)
{
    return importLog();
}

Status Vtl15IcdRnx::processLogRecover(const Vtl15CmoiLogRecover&)
{
    // The substitute log of the downloaded recording (its ".recovered" entry), from every
    // point's or group's aggregate and event files.
    const Vtl15ImgDirTreeLayout* specs = dirTreeSpecs();
    if (specs == nullptr)
        return Status_NotFound;
    return Vtl::LogRecoveryScan::recoverLog(Vtl15CefTemporaryFilename::dumpFilePath(), *specs);
}

Status Vtl15IcdRnx::processScreenDownload(const Vtl15CmoiScreenDownload&)
{
    return Status_NotSet;
}

// ---- naming -------------------------------------------------------------------------------

bool Vtl15IcdRnx::isDateFolderName(const QString& folder) const
{
    // QDate::fromString gives an invalid date for a text that does not fit the format, so the
    // format is the whole test.
    return QDate::fromString(folder, dateFolderFormat()).isValid();
}

bool Vtl15IcdRnx::isRecordingFileName(const QString& dateFolder, const QString& fileName) const
{
    // The folder and the file are judged together: the pattern is made for this very day folder,
    // and a file in a folder that is not a date is turned down before any matching.
    return isDateFolderName(dateFolder)
        && QRegularExpression(recordingFilePattern(dateFolder)).match(fileName).hasMatch();
}

bool Vtl15IcdRnx::isDateFolder(const QString& root, const QString& path) const
{
    // The name is taken relative to the root: with root "/r" and path "/r/D" the text tested as a
    // date is "D".
    return isDateFolderName(QDir(root).relativeFilePath(path));
}

bool Vtl15IcdRnx::isRecordingFile(const QString& root, const QString& path) const
{
    const QString relative = QDir(root).relativeFilePath(path);
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    // A file lying directly in the root has no day folder and so cannot be a recording. Otherwise
    // "D/f" is split into the folder "D" and the file "f".
    if (slash < 0)
        return false;
    return isRecordingFileName(relative.left(slash), relative.mid(slash + 1));
}

bool Vtl15IcdRnx::acceptsFolder(const QString& folderPath, const QString& entryPath) const
{
    return isDateFolder(folderPath, entryPath);
}

bool Vtl15IcdRnx::acceptsFile(const QString& folderPath, const QString& entryPath) const
{
    return isRecordingFile(folderPath, entryPath);
}

// Turns a target into single steps: up to the last common folder, then down. From "/A/1/x" to
// "/A/2" the common part is "/" and "A", so the steps are "..", "..", "2". An empty current stands
// for an unknown position: nothing is common, and the walk begins at the root with "/", "A", "2".
QStringList Vtl15IcdRnx::changeDirectorySteps(const QString& target, const QString& current)
{
    if (target == current)
        return {};
    const auto components = [](const QString& path) {
        // Splitting drops the leading slash, so the root is put back as a component of its own.
        // Two absolute paths then share at least that component, and a walk between them does not
        // climb above the root.
        QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (path.startsWith(kRoot))
            parts.prepend(kRoot);
        return parts;
    };
    const QStringList to = components(target);
    const QStringList from = components(current);
    int common = 0;
    while (common < to.size() && common < from.size() && to.at(common) == from.at(common))
        ++common;
    QStringList steps;
    for (int i = common; i < from.size(); ++i)
        steps << kParent;
    for (int i = common; i < to.size(); ++i)
        steps << to.at(i);
    return steps;
}

bool Vtl15IcdRnx::isDayInRanges(const QDate& day, const Vtl15CmtDateTimeRangeSet& ranges)
{
    // A folder whose name is not a date arrives here as an invalid QDate, so callers need no check
    // of their own.
    if (!day.isValid())
        return false;
    const Vtl15CmtDateTime start = Vtl15CmtDateTime::fromQDate(day);
    // The day ends one nanosecond before the next midnight, so a range that begins exactly at that
    // midnight does not want this day.
    const Vtl15CmtDateTime next = Vtl15CmtDateTime::fromQDate(day.addDays(1));
    if (!start.isValid() || !next.isValid())
        return false;
    // The whole day, not only its first instant: a range from 08:00 still wants that day.
    return ranges.intersects(
        Vtl15CmtDateTimeRange(start, Vtl15CmtDateTime(next.nanoseconds() - 1)));
}

// ---- progress -----------------------------------------------------------------------------

void Vtl15IcdRnx::setOperationProgress(Vtl15Imo::Operation operation, float percent, bool forced)
{
    if (percent > 100.0f)
        percent = 100.0f;
    // Written as a negation so that a NaN, which compares false with everything, becomes 0 as
    // well.
    if (!(percent > 0.0f))
        percent = 0.0f;
    // Equal values are dropped to spare listeners repeated signals. The forced calls of process
    // get through, so a new operation can announce its 0 even if the last value was 0.
    if (!forced && percent == m_progressPercent)
        return;
    m_progressPercent = percent;
    emit signalOperationProgress(operation, percent);
}

void Vtl15IcdRnx::startProgressRange(Vtl15Imo::Operation operation, float from, float to,
                                     quint64 units)
{
    // Sets the scale for advanceProgress: counted units from 0 to the expected number are mapped
    // onto the percent range. The caller chooses the unit, bytes for a download and entries or
    // groups for a removal. Passing m_progressPercent as the start keeps the display from jumping
    // back.
    m_progressOperation = operation;
    m_rangeFrom = from;
    m_rangeTo = to;
    m_expectedUnits = units;
    m_countedUnits = 0;
}

void Vtl15IcdRnx::startProgress(Vtl15Imo::Operation operation, quint64 units)
{
    startProgressRange(operation, m_progressPercent, 100, units);
}

void Vtl15IcdRnx::advanceProgress(quint64 units)
{
    // With a range of 20 to 100 and 400 units expected, 100 counted units are a share of 0.25 and
    // give 40 percent. When nothing is expected the share is 1 at once, which avoids a division by
    // zero and goes to the end of the range. Counting beyond the expectation is held at 100 by
    // setOperationProgress.
    m_countedUnits += units;
    const float share =
        m_expectedUnits == 0 ? 1.0f : float(m_countedUnits) / float(m_expectedUnits);
    setOperationProgress(m_progressOperation, m_rangeFrom + (m_rangeTo - m_rangeFrom) * share,
                         false);
}

void Vtl15IcdRnx::slotIncrementFileReadProgress(quint64 ulSteps)
{
    // Both ways of reading a file report here: telegram reads through the notifier's signal, drive
    // reads by a direct call after each piece. The count is advanced first, because
    // publishProgress shows the counted units and the percent that result from it.
    advanceProgress(ulSteps);
    publishProgress();
    m_analysis.readPointPresence(m_collected);
}

void Vtl15IcdRnx::publishProgress()
{
    m_collected.setProgress(m_progressPercent);
    m_collected.setTotal(m_countedUnits);
    m_analysis.showMemoryInformation(m_collected);
}

void Vtl15IcdRnx::setMassStorageActive(bool active)
{
    // downloadPoints reads this flag to decide whether the analyzer has to be switched back. It
    // goes up once the analyzer has accepted the switch, and comes down when the USB link is
    // connected again or entering failed. Repeating a value sends no signal.
    if (m_massStorageActive == active)
        return;
    m_massStorageActive = active;
    emit signalMassStorageChanged(active);
}

// ---- seams --------------------------------------------------------------------------------

Status Vtl15IcdRnx::runTask(Vtl15CmgTask& task)
{
    return taskProcessor().processTask(task);
}

Status Vtl15IcdRnx::runTaskList(QList<Vtl15CmgTask>& tasks)
{
    return taskProcessor().processTasks(tasks);
}

Vtl15CmgAnalyzerUnit Vtl15IcdRnx::presentUnit() const
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

void Vtl15IcdRnx::setPresentUnit(const Vtl15CmgAnalyzerUnit& unit)
{
    Vtl15CagUnitsTransfer::instance()->setPresentUnit(unit);
}

const Vtl15ImtcCapabilities* Vtl15IcdRnx::capabilities(const Vtl15Imd& descriptor) const
{
    return Vtl15CagTaskCommanderTransfer::capabilities(descriptor);
}

bool Vtl15IcdRnx::isBatchSupported() const
{
    // Asked afresh at each use. The answer decides whether listing, reading and removing go out as
    // task lists or step by step, and it is no without a commander.
    const Vtl15IagTaskCommander* commander = Vtl15CagTaskAdmiral::instance()->transferCommander();
    return commander != nullptr
        && commander->supportedOperations().contains(Vtl15Imo::Operation_Batch);
}

const Vtl15ImgDirTreeLayout* Vtl15IcdRnx::moduleDirTreeSpecs(const QString& moduleName) const
{
    return Vtl15CcgMainModuleUtilities::dirTreeSpecs(moduleName);
}

void Vtl15IcdRnx::scanModule(const QString& moduleName, Vtl15Imd::Medium medium)
{
    auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
        Vtl15CagTaskAdmiral::instance()->transferCommander());
    // With another kind of commander no scan starts, and waitForAnalyzer then lets its window run
    // out without a find.
    if (commander == nullptr)
        return;
    // Connected once and kept for later scans: a second connection would record each find twice.
    if (!m_foundConnection) {
        // Reports come from the scanning thread: kept under the lock, read by the waiting one.
        m_foundConnection = connect(
            commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound, this,
            [this](const Vtl15Imd& descriptor) {
                QMutexLocker locker(&m_foundLock);
                m_found << descriptor;
            },
            Qt::DirectConnection);
    }
    commander->scanModule(moduleName, medium);
}

QList<Vtl15Imd> Vtl15IcdRnx::foundAnalyzers() const
{
    // The list is returned by value under the lock, so the caller can go through it while a scan
    // adds further finds.
    QMutexLocker locker(&m_foundLock);
    return m_found;
}

void Vtl15IcdRnx::forgetFoundAnalyzers()
{
    QMutexLocker locker(&m_foundLock);
    m_found.clear();
}

void Vtl15IcdRnx::sleepMs(int ms)
{
    // msleep takes an unsigned number, so a negative wait would turn into an extremely long one.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

bool Vtl15IcdRnx::setFirmwareNotificationSuppressed(bool suppressed)
{
    auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
        Vtl15CagTaskAdmiral::instance()->transferCommander());
    // The previous flag is returned so that the caller can put it back rather than simply clear
    // it; a suppression that was already set thus survives. Without an updater there is nothing to
    // suppress and the answer is false.
    Vtl15IagFirmwareUpdater* updater = commander ? commander->firmwareUpdater() : nullptr;
    return updater ? updater->setSuppressed(suppressed) : false;
}

// ---- sub-operations -----------------------------------------------------------------------

template <typename Operation>
Status Vtl15IcdRnx::runOperation(const Vtl15CmgAnalyzerUnit& unit, Operation& operation,
                                 bool discardable)
{
    // A cancel is noticed before the step is sent, not while it runs. exitMassStorage passes false
    // for discardable, since a cancelled download must still bring the analyzer back to its link.
    if (discardable && isDiscarded()) {
        qCDebug(lcDownloads) << "operation discarded";
        return Status_Dequeued;
    }
    Vtl15CmgTask task(unit, operation);
    const Status status = runTask(task);
    if (status != Status_Ok)
        return status;
    // Results such as directory entries are in the operation the task carries, so that one is
    // assigned back to the caller's object. On a failure above, the caller's object keeps its old
    // contents.
    const auto* done = dynamic_cast<const Operation*>(task.operation());
    if (done == nullptr) {
        qWarning() << "invalid operation model type"
                   << "status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    operation = *done;
    return Status_Ok;
}

Status Vtl15IcdRnx::changeDirectory(const QString& target, QString& current,
                                    const Vtl15CmgAnalyzerUnit& unit)
{
    // current is this side's record of where the analyzer stands, and the steps lead to the target
    // only if it is right. It is updated after the last step, so after a failure part-way it may
    // no longer tell the real position; callers then stop, or start again from an empty string as
    // downloadFiles does.
    const QStringList steps = changeDirectorySteps(target, current);
    for (const QString& step : steps) {
        Vtl15CmotDirectoryChange change(step);
        const Status status = runOperation(unit, change);
        if (status != Status_Ok) {
            warnStatus("unable to change directory. status:", status);
            return status;
        }
    }
    current = target;
    return Status_Ok;
}

Status Vtl15IcdRnx::listDirectory(const Vtl15CmgAnalyzerUnit& unit,
                                  QList<Vtl15CmgFileInfo>& entries)
{
    // The request names no folder: the analyzer lists the one it stands in, so a changeDirectory
    // has to come first. On failure entries is left as it was.
    Vtl15CmotDirectoryList list;
    const Status status = runOperation(unit, list);
    if (status == Status_Ok)
        entries = list.entries();
    return status;
}

// ---- sizing -------------------------------------------------------------------------------

Status Vtl15IcdRnx::readPointSizes()
{
    Vtl15CmotDiskSize disk(false);
    const Status status = runOperation(presentUnit(), disk);
    if (status != Status_Ok) {
        warnStatus("unable to get disk size. status:", status);
        return status;
    }
    m_collected.setDiskSize(disk.diskSize());
    for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all()) {
        const Vtl15CmgPointUsage& usage = disk.pointUsage(point);
        // A point that reports exactly kEmptyPointBytes counts as empty and is shown with 0 bytes.
        // The fill below is still worked out from the reported figure: 50 used of 200 give 25
        // percent.
        const qint64 used = usage.used() == qint64(kEmptyPointBytes) ? 0 : usage.used();
        // A point without space (size 0) is empty rather than infinitely full.
        const float fill =
            usage.size() > 0 ? float(usage.used()) * 100.0f / float(usage.size()) : 0.0f;
        m_collected.setPointQuota(point, usage.quota() * 100.0f);
        m_collected.setPointFill(point, fill);
        // Limited to 0 before the cast, because a negative count would become a huge unsigned one.
        m_collected.setPointUsedBytes(point, quint64(std::max<qint64>(0, used)));
        qCDebug(lcDownloads) << "point" << point.number() << "used" << used << "quota"
                             << usage.quota() * 100;
    }
    const Status names = collectFileList();
    if (names != Status_Ok) {
        warnStatus("Unable to get registrations names. Status:", names);
        return names;
    }
    m_collected.reset();
    m_analysis.showMemoryInformation(m_collected);
    return Status_Ok;
}

Status Vtl15IcdRnx::collectFileList()
{
    return Status_Ok;
}

// ---- download -----------------------------------------------------------------------------

Vtl15CmdDownloadConfig Vtl15IcdRnx::presentPointsConfig(const Vtl15CmdDownloadConfig& config)
{
    // Presence is refreshed first, since it decides below which points stay. If 1, 2 and 3 are
    // requested and 2 is not present, 1 and 3 remain with their norm settings. Without a
    // presentation model the request is taken as it stands. The result can end up without a point,
    // so downloadPoints tests validity a second time.
    m_analysis.readPointPresence(m_collected);
    if (importPresentationModel() == nullptr)
        return config;
    Vtl15CmdDownloadConfig chosen;
    chosen.setDateTimeRangeSet(config.dateTimeRangeSet());
    chosen.setDestinationPath(config.destinationPath());
    for (const Vtl15CmgMeasurementPointNumber& point : config.pointNumbers()) {
        if (m_collected.isPointPresent(point))
            chosen.setPoint(point, config.isNorm(point));
        else
            qCDebug(lcDownloads) << "point not chosen for download:" << point.number();
    }
    return chosen;
}

Status Vtl15IcdRnx::downloadPoints(const Vtl15CmdDownloadConfig& requested)
{
    // Failures before the switch return directly. Once the analyzer is in mass storage no path may
    // return before the switch back: errors are kept in result and filesReady skips the copying. A
    // return in between would leave the analyzer as a drive without its transfer link.
    qCDebug(lcDownloads) << "download config:" << requested << "\n";
    // Whatever happens below, no earlier download vouches for a removal any more.
    m_downloadRan = true;
    m_verifiedPoints.clear();

    if (!requested.isValid()) {
        qWarning() << "invalid download configuration" << requested;
        return Status_ArgumentInvalid;
    }
    const Vtl15CmdDownloadConfig config = presentPointsConfig(requested);
    if (!config.isValid()) {
        qWarning() << "no measurement point of the download is present. status:"
                   << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    Vtl15CmgAnalyzerUnit unit = presentUnit();
    const Vtl15ImgDirTreeLayout* specs = moduleDirTreeSpecs(unit.medium().module());
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }

    QList<Vtl15CmgFileInfo> files;
    QStringList missing;
    Status status = collectFiles(files, missing, unit, config, *specs);
    if (status != Status_Ok) {
        warnStatus("unable to build file list. status:", status);
        return status;
    }
    // A missing norm file is marked and logged, and the download goes on; any other missing file
    // ends it before anything is switched or copied.
    if (reportMissingFiles(missing, config, *specs))
        return Status_Analyzer_FileMissing;

    bool useMassStorage = false;
    status = checkMassStorageConditions(useMassStorage, unit, files);
    if (status != Status_Ok) {
        warnStatus("unable to check conditions for switch to mass storage mode . status:", status);
        return status;
    }

    Status result = Status_Ok;
    QElapsedTimer inMassStorage;
    bool filesReady = true;
    if (useMassStorage) {
        bool rejected = false;
        status = enterMassStorage(unit, rejected);
        if (status != Status_Ok) {
            setMassStorageActive(false);
            // After a rejection the analyzer is still on its old link and unit is unchanged, so
            // the download goes on by telegrams. Any other failure to enter ends the download.
            if (!rejected) {
                warnStatus("unable to switch to mass storage mode. status:", status);
                return status;
            }
            qCDebug(lcDownloads)
                << "switch to mass storage rejected. processing download using telegrams...";
        }
        if (m_massStorageActive)
            inMassStorage.start();
        // The list is built again because unit may now be the drive. collectFiles empties files
        // itself but appends to missing, so a path found missing the first time would otherwise be
        // counted again.
        missing.clear();
        status = collectFiles(files, missing, unit, config, *specs);
        if (status != Status_Ok) {
            warnStatus("unable to build file list. status:", status);
            result = status;
            filesReady = false;
        } else if (reportMissingFiles(missing, config, *specs)) {
            result = Status_Analyzer_FileMissing;
            filesReady = false;
        }
    }

    if (filesReady) {
        result = downloadFiles(unit, files, config, *specs);
        if (result != Status_Ok)
            warnStatus("unable to download files. status:", result);
    }

    if (m_massStorageActive) {
        // The analyzer is kept in mass storage for a minimum time. If the dwell were 10000 ms and
        // 4000 ms had passed, the remaining 6000 ms would be slept through; a copy that took
        // longer leaves at once.
        const qint64 elapsed = inMassStorage.isValid() ? inMassStorage.elapsed() : 0;
        if (elapsed < kMassStorageDwellMs) {
            const int remaining = int(kMassStorageDwellMs - elapsed);
            qCDebug(lcDownloads).noquote()
                << "switch back from mass storage mode delayed for" << remaining << "ms";
            sleepMs(remaining);
        }
        status = exitMassStorage(unit);
        if (status != Status_Ok) {
            warnStatus("unable to switch back from mass storage mode . status:", status);
            // An earlier error keeps its place: the failed return is reported when the copying
            // itself went well.
            if (result == Status_Ok)
                result = Status_Analyzer_RestoreFromMSFailed;
        }
    }

    // Taken from the narrowed configuration and after the return from mass storage, so a point
    // that was dropped as not present is not entered. If anything failed on the way the set stays
    // empty, and checkRemovalAllowed refuses the removal.
    if (result == Status_Ok) {
        for (const Vtl15CmgMeasurementPointNumber& point : config.pointNumbers())
            m_verifiedPoints.insert(point.number());
    }
    return result;
}

bool Vtl15IcdRnx::reportMissingFiles(const QStringList& missing,
                                     const Vtl15CmdDownloadConfig& config,
                                     const Vtl15ImgDirTreeLayout& specs)
{
    // Also when nothing is missing, so that a mark of an earlier download does not stay.
    markMissingNormFiles(missing, config, specs, true);
    if (missing.isEmpty())
        return false;
    qWarning() << "The following file(s) are missing:";
    for (const QString& path : missing)
        qWarning().noquote() << QStringLiteral("  ") + path;
    // The two kinds are told apart because they weigh differently: the returned value, which stops
    // the download, follows otherMissing alone.
    bool normMissing = false;
    bool otherMissing = false;
    classifyMissingFiles(missing, config, specs, normMissing, otherMissing);
    if (normMissing)
        qWarning() << "Norm file(s) missing";
    if (otherMissing)
        qWarning() << "Other file(s) missing"
                   << "status:" << statusToString(Status_Analyzer_FileMissing);
    return otherMissing;
}

void Vtl15IcdRnx::classifyMissingFiles(const QStringList& missing,
                                       const Vtl15CmdDownloadConfig& config,
                                       const Vtl15ImgDirTreeLayout& specs, bool& normMissing,
                                       bool& otherMissing) const
{
    // A point accounts for at most one norm file, so comparing counts is enough: with 3 paths
    // missing and 2 of them norm files, 2 < 3 sets otherMissing. This needs each path to be in the
    // list once; a norm path listed twice would count as another missing file.
    int normCount = 0;
    normMissing = false;
    for (const Vtl15CmgMeasurementPointNumber& point : config.pointNumbers()) {
        if (isNormFileMissing(missing, config, specs, point)) {
            normMissing = true;
            ++normCount;
        }
    }
    otherMissing = normCount < missing.size();
}

bool Vtl15IcdRnx::isNormFileMissing(const QStringList& missing,
                                    const Vtl15CmdDownloadConfig& config,
                                    const Vtl15ImgDirTreeLayout& specs,
                                    const Vtl15CmgMeasurementPointNumber& point)
{
    // For a point without the norm setting the file was not asked for, so its absence does not
    // matter.
    if (!config.isNorm(point))
        return false;
    // The list is searched for the exact text, so this path has to be built the same way as in
    // collectPointFiles and collectFilesBatched.
    const QString normPath =
        joinPath(pointFolderPath(specs, point), Vtl15ImgDirTreeLayout::normConfigFileName());
    return missing.contains(normPath, Qt::CaseSensitive);
}

void Vtl15IcdRnx::markMissingNormFiles(const QStringList& missing,
                                       const Vtl15CmdDownloadConfig& config,
                                       const Vtl15ImgDirTreeLayout& specs, bool clearOthers)
{
    auto* norms = dynamic_cast<Vtl15IenNormDocuments*>(Vtl15IasSettingsDocuments::installed());
    // The installed documents need not offer norm flags, and there may be none installed; then
    // there is nowhere to mark and the download is not held up.
    if (norms == nullptr)
        return;
    for (const Vtl15CmgMeasurementPointNumber& point : config.pointNumbers()) {
        const bool normMissing = isNormFileMissing(missing, config, specs, point);
        // With clearOthers the flag of each selected point is set to its present state, on or off;
        // without it flags are raised but not lowered.
        if (normMissing || clearOthers)
            norms->setNormFileFlag(kAnalyzerDocument, point, normMissing);
    }
}

Status Vtl15IcdRnx::collectFiles(QList<Vtl15CmgFileInfo>& files, QStringList& missing,
                                 const Vtl15CmgAnalyzerUnit& unit,
                                 const Vtl15CmdDownloadConfig& config,
                                 const Vtl15ImgDirTreeLayout& specs)
{
    files.clear();
    if (isBatchSupported())
        return collectFilesBatched(files, missing, unit, config, specs);

    // Left empty, so that the first walk starts from the root wherever the analyzer stands.
    QString current;
    const QString top = kRoot + specs.pointFolderPrefix();
    Status status = changeDirectory(top, current, unit);
    if (status != Status_Ok)
        return status;
    QList<Vtl15CmgFileInfo> entries;
    status = listDirectory(unit, entries);
    if (status != Status_Ok) {
        qWarning();
        return status;
    }
    // Required paths are crossed off as the listing shows them, and what is left over is missing.
    // The identity file is on this list; the log is copied when it is there, but its absence is
    // not reported.
    QStringList required{top + specs.identityFileName()};
    for (const Vtl15CmgFileInfo& entry : qAsConst(entries)) {
        if (!entry.isFile())
            continue;
        if (entry.fileName() == specs.identityFileName()
            || entry.fileName() == specs.logFileName()) {
            files << entry;
            required.removeAll(entry.path());
        }
    }
    missing << required;

    for (const Vtl15CmgMeasurementPointNumber& point : config.pointNumbers()) {
        status = collectPointFiles(files, missing, unit, config, specs, point);
        if (status != Status_Ok) {
            warnStatus("unable to build file info list for point. status:", status);
            return status;
        }
    }
    return Status_Ok;
}

Status Vtl15IcdRnx::collectPointFiles(QList<Vtl15CmgFileInfo>& files, QStringList& missing,
                                      const Vtl15CmgAnalyzerUnit& unit,
                                      const Vtl15CmdDownloadConfig& config,
                                      const Vtl15ImgDirTreeLayout& specs,
                                      const Vtl15CmgMeasurementPointNumber& point)
{
    // Empty again for each point, so the walk to the point's folder does not depend on where the
    // point before it ended.
    QString current;
    const QString folder = pointFolderPath(specs, point);
    Status status = changeDirectory(folder, current, unit);
    if (status != Status_Ok) {
        qWarning();
        return status;
    }
    QList<Vtl15CmgFileInfo> entries;
    status = listDirectory(unit, entries);
    if (status != Status_Ok) {
        qWarning();
        return status;
    }

    const bool norm = config.isNorm(point);
    // wanted holds what is copied if found, required what must be there. The names from
    // pointFolderFileNames go into wanted alone, so their absence is not reported. The norm file
    // is asked for when the point is set to norm, and is required only if the layout has one.
    QStringList wanted{specs.pointDataFileName(point)};
    wanted << specs.pointFolderFileNames() << specs.pointFileNames(point);
    QStringList required{joinPath(folder, specs.pointDataFileName(point))};
    for (const QString& name : specs.pointFileNames(point))
        required << joinPath(folder, name);
    if (norm) {
        wanted << Vtl15ImgDirTreeLayout::normConfigFileName();
        if (specs.hasNormConfigFile())
            required << joinPath(folder, Vtl15ImgDirTreeLayout::normConfigFileName());
    }

    QStringList dateFolders;
    for (const Vtl15CmgFileInfo& entry : qAsConst(entries)) {
        if (entry.isDirectory()) {
            // A directory name that is not a date gives an invalid day here, which isDayInRanges
            // turns down.
            const QDate day = QDate::fromString(entry.fileName(), dateFolderFormat());
            if (isDayInRanges(day, config.dateTimeRangeSet()))
                dateFolders << entry.fileName();
        } else if (wanted.contains(entry.fileName())) {
            files << entry;
            required.removeAll(entry.path());
        }
    }
    missing << required;

    for (const QString& day : qAsConst(dateFolders)) {
        // A copy of the position for this day's walk. It is back at the point's folder when the
        // turn ends, so current remains right for the next day without being touched.
        QString inFolder = current;
        status = changeDirectory(joinPath(folder, day), inFolder, unit);
        QList<Vtl15CmgFileInfo> recordings;
        if (status == Status_Ok)
            status = listDirectory(unit, recordings);
        if (status == Status_Ok) {
            for (const Vtl15CmgFileInfo& entry : qAsConst(recordings)) {
                if (entry.isFile() && isRecordingFileName(day, entry.fileName()))
                    files << entry;
            }
            status = changeDirectory(folder, inFolder, unit);
        }
        if (status != Status_Ok) {
            qWarning();
            return status;
        }
    }
    status = changeDirectory(kRoot, current, unit);
    if (status != Status_Ok)
        qWarning();
    return status;
}

Status Vtl15IcdRnx::collectFilesBatched(QList<Vtl15CmgFileInfo>& files, QStringList& missing,
                                        const Vtl15CmgAnalyzerUnit& unit,
                                        const Vtl15CmdDownloadConfig& config,
                                        const Vtl15ImgDirTreeLayout& specs)
{
    // The identity file and the log lie in the folder of the points (below the layout's prefix,
    // as the step-by-step listing reads them), which is the root for every layout without one.
    const QString top = kRoot + specs.pointFolderPrefix();
    // A listing shows the folder that the task before it changed to, so change and list go in
    // pairs and their order must be kept. The first round covers the top folder and the points;
    // the second covers the days that the first one found.
    QList<Vtl15CmgTask> first;
    first << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(top))
          << Vtl15CmgTask(unit, Vtl15CmotDirectoryList());
    QStringList wanted{top + specs.identityFileName(), top + specs.logFileName()};
    QStringList required{top + specs.identityFileName()};
    QStringList pointFolders;
    for (const Vtl15CmgMeasurementPointNumber& point : config.pointNumbers()) {
        const QString folder = pointFolderPath(specs, point);
        pointFolders << folder;
        first << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(folder))
              << Vtl15CmgTask(unit, Vtl15CmotDirectoryList());
        QStringList names{specs.pointDataFileName(point)};
        if (!specs.pointLogFileName().isEmpty())
            names << specs.pointLogFileName();
        if (!specs.pointIdentityFileName().isEmpty())
            names << specs.pointIdentityFileName();
        for (const QString& name : qAsConst(names)) {
            wanted << joinPath(folder, name);
            required << joinPath(folder, name);
        }
        if (config.isNorm(point)) {
            const QString norm = joinPath(folder, Vtl15ImgDirTreeLayout::normConfigFileName());
            wanted << norm;
            if (specs.hasNormConfigFile())
                required << norm;
        }
    }
    // A task list runs as a whole, so a cancel is looked at before each list is sent.
    if (isDiscarded())
        return Status_Dequeued;
    Status status = runTaskList(first);
    if (status != Status_Ok)
        return status;

    files.clear();
    QList<Vtl15CmgTask> second;
    for (const Vtl15CmgTask& task : qAsConst(first)) {
        const auto* list = dynamic_cast<const Vtl15CmotDirectoryList*>(task.operation());
        if (list == nullptr)
            continue;
        for (const Vtl15CmgFileInfo& entry : list->entries()) {
            if (entry.isDirectory()) {
                // The parent has to be the folder of a selected point: a directory in the top
                // folder is not followed, even if its name reads as a date within the ranges.
                if (pointFolders.contains(entry.directory())
                    && isDayInRanges(QDate::fromString(entry.fileName(), dateFolderFormat()),
                                     config.dateTimeRangeSet()))
                    second << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(entry.path()))
                           << Vtl15CmgTask(unit, Vtl15CmotDirectoryList());
            } else if (wanted.contains(entry.path())) {
                files << entry;
                required.removeAll(entry.path());
            }
        }
    }
    missing << required;
    // Brings the analyzer back to the root after the last day, and keeps the list from being empty
    // when no day matched.
    second << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(kRoot));
    if (isDiscarded())
        return Status_Dequeued;
    status = runTaskList(second);
    if (status != Status_Ok)
        return status;
    for (const Vtl15CmgTask& task : qAsConst(second)) {
        const auto* list = dynamic_cast<const Vtl15CmotDirectoryList*>(task.operation());
        if (list == nullptr)
            continue;
        for (const Vtl15CmgFileInfo& entry : list->entries()) {
            // The day comes from the entry's own path, not from the request that listed it: an
            // entry in "/1/D" is tested against the pattern for "D".
            const QString day = QFileInfo(entry.directory()).fileName();
            if (entry.isFile() && isRecordingFileName(day, entry.fileName()))
                files << entry;
        }
    }
    // The files were gathered in two rounds, fixed files first and recordings after; sorting
    // merges them into the order that file infos define.
    std::stable_sort(files.begin(), files.end());
    return Status_Ok;
}

Status Vtl15IcdRnx::downloadFiles(Vtl15CmgAnalyzerUnit& unit, const QList<Vtl15CmgFileInfo>& files,
                                  const Vtl15CmdDownloadConfig& config,
                                  const Vtl15ImgDirTreeLayout& specs)
{
    const Vtl15ImtcCapabilities* caps = capabilities(unit.medium());
    if (caps == nullptr) {
        qWarning() << "unable to find capabilities for transfer"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    const int readBlockSize = caps->fileBlockSize();
    // At least 1, so that a read asks for something even if the capabilities name no packet size.
    const int blocksPerRead = std::max(1, caps->maxTelegramsPerPacket());

    const QString scratchPath = scratchPathOf(config.destinationPath());
    Vtl15CeaArchiverTRVAR20 archive;
    // Declared after the archive, so it is destroyed first and finds the archive alive; and set up
    // before create, so that a file left by a failed create is removed too.
    ScratchArchiveGuard scratch(archive, scratchPath);
    Status status = archive.create(scratchPath, 1);
    if (status != Status_Ok) {
        warnStatus("unable to create archive. status:", status);
        return status;
    }

    quint64 total = 0;
    // A negative size counts as 0; added as it is, it would wrap the unsigned total.
    for (const Vtl15CmgFileInfo& file : files)
        total += quint64(std::max<qint64>(0, file.size()));
    startProgressRange(Vtl15Imo::Operation_PointDownload, m_progressPercent, 100, total);
    m_collected.reset();
    m_collected.setStartTime(QDateTime::currentDateTime());
    m_analysis.readPointPresence(m_collected);
    publishProgress();

    const bool batch = isBatchSupported();
    QString current;
    // Stays NotFound when the list is empty, so a download without files is not reported as a
    // success.
    Status running = Status_NotFound;
    for (const Vtl15CmgFileInfo& file : files) {
        // In batch mode the directory change travels with each file's first read, inside
        // readFileByTelegrams.
        if (!batch) {
            running = changeDirectory(file.directory(), current, unit);
            if (running != Status_Ok)
                break;
        }
        running = downloadFile(archive, unit, file, readBlockSize, blocksPerRead, specs, batch);
        if (running != Status_Ok) {
            // A failed file ends the loop but not the method: the directory is reset and the
            // archive closed and checked first. verifyArchive then hands running back if it finds
            // no other reason to fail.
            warnStatus("unable to download file. status:", running);
            break;
        }
    }

    // A fresh empty position, because current may be out of date after a failed walk and is not
    // kept up in batch mode.
    QString back;
    status = changeDirectory(kRoot + specs.pointFolderPrefix(), back, unit);
    if (status != Status_Ok)
        return status;

    // The substitute log is a further archive entry, so it has to be added before the archive is
    // closed.
    const bool recording = recordingRunning();
    if (recording) {
        status = addRecoveredLog(archive, specs);
        if (status != Status_Ok)
            return status;
    }

    status = archive.close();
    if (status != Status_Ok) {
        warnStatus("unable to close archive. status:", status);
        return status;
    }
    status = verifyArchive(scratchPath, files, config, specs, running);
    if (status != Status_Ok)
        return status;
    // Reached with a closed archive that passed the check. Up to here the destination was not
    // touched, and each earlier return lets the guard delete the scratch file.
    return scratch.place(config.destinationPath());
}

Status Vtl15IcdRnx::downloadFile(Vtl15CeaArchiverTRVAR20& archive, const Vtl15CmgAnalyzerUnit& unit,
                                 const Vtl15CmgFileInfo& file, int readBlockSize, int blocksPerRead,
                                 const Vtl15ImgDirTreeLayout& specs, bool batch)
{
    // Drops the leading slash and the prefix: with the prefix "D/" the path "/D/1/a" loses 3
    // characters and becomes "1/a". verifyArchive puts the same prefix back in front, so the two
    // have to change together.
    const QString name = file.path().mid(specs.pointFolderPrefix().size() + 1);
    // The entry is made at its listed size before any data arrives, because both readers write
    // into its storage at offsets.
    Status status = archive.addEntry(name, std::max<qint64>(0, file.size()), true);
    if (status != Status_Ok) {
        warnStatus("unable to append file to archive. status:", status);
        return status;
    }
    IedDataStoragePtr storage;
    status = archive.entry(name, storage);
    if (status != Status_Ok || storage.isNull()) {
        // Ok without a storage object is still a failure, so it is given a status that the caller
        // will stop at.
        if (status == Status_Ok)
            status = Status_NotFound;
        warnStatus("unable to acquire file from archive. status:", status);
        return status;
    }
    // A unit on the SD card medium is read as files of a mounted drive; any other medium is read
    // by requests to the analyzer.
    status = unit.medium().medium() == Vtl15Imd::Medium_SDCard
        ? readFileFromDrive(*storage, unit, file)
        : readFileByTelegrams(*storage, unit, file, readBlockSize, blocksPerRead, batch);
    if (status != Status_Ok)
        warnStatus("unable to transfer file data. status:", status);
    return status;
}

Status Vtl15IcdRnx::readFileByTelegrams(IedDataStorage& storage, const Vtl15CmgAnalyzerUnit& unit,
                                        const Vtl15CmgFileInfo& file, int readBlockSize,
                                        int blocksPerRead, bool batch)
{
    const quint64 size = quint64(std::max<qint64>(0, file.size()));
    const quint64 blockSize = quint64(std::max(1, readBlockSize));
    // Rounded up: 1000 bytes in blocks of 256 are (1000 + 255) / 256 = 4 blocks, the last one
    // holding 232 bytes. An empty file has 0 blocks, skips the loop and ends as Ok with 0 of 0
    // bytes written.
    const quint64 blocks = (size + blockSize - 1) / blockSize;
    qCDebug(lcDownloads).noquote()
        << QStringLiteral("    file name: %1 | size: %2(%3) | blocks: %4")
               .arg(file.fileName(), 12)
               .arg(size, 12)
               .arg(storage.size(), 12)
               .arg(blocks, 8);

    // Handed to each read by pointer, so it is declared outside the loop and outlives the tasks
    // that use it.
    Vtl15CetSignalProgressNotifier notifier;
    connect(&notifier, &Vtl15CetSignalProgressNotifier::signalIncrementBy, this,
            &Vtl15IcdRnx::slotIncrementFileReadProgress);

    // Every read is a round trip from this thread to the transfer commander's and back; over a
    // fast link that hand-over costs about as much as a packet itself. A read of several whole
    // packets is cut by the driver into the very telegrams that one read per packet gives, so
    // after the first packet a read takes as many as the link moved in the read target, which
    // bounds how long a cancel waits for the running read. A slow link keeps one packet per
    // read; a batch link (whose first read carries the directory change) and a link of single
    // blocks always do.
    const quint64 packet = quint64(std::max(1, blocksPerRead));
    const bool runs = !batch && packet > 1;
    quint64 packetsPerRead = 1;
    QElapsedTimer clock;
    quint64 offset = 0;
    quint64 remaining = blocks;
    quint64 written = 0;
    bool firstRequest = true;
    while (offset < blocks) {
        if (isDiscarded()) {
            qCDebug(lcDownloads) << "operation discarded";
            return Status_Dequeued;
        }
        QList<Vtl15CmgTask> tasks;
        if (firstRequest && batch)
            tasks << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(file.directory()));
        firstRequest = false;
        // With packets of 4 blocks, 3 packets per read and 10 blocks left, the minimum is 10 and
        // rounding down gives 8; the last 2 blocks are read in the next turn.
        quint64 count = std::min(packet * packetsPerRead, remaining);
        // A last packet shorter than the others stays a read of its own, as it was sent alone.
        if (count > packet)
            count -= count % packet;
        Vtl15CmotFileRead read(file.fileName(), qint64(offset), qint32(count));
        read.setProgress(&notifier);
        tasks << Vtl15CmgTask(unit, read);
        clock.start();
        const Status status = runTaskList(tasks);
        if (status != Status_Ok)
            return status;
        // A read shorter than one packet is not measured: count / packet would be 0 and could not
        // be divided by.
        if (runs && count >= packet) {
            // The time per packet is at least 1 ns, so the division below is defined. If 2 packets
            // took 40 ms, one takes 20 ms, and a target of 100 ms allows 5 packets in the next
            // read. The clamp keeps the result between one packet and kPacketsPerReadLimit.
            const qint64 perPacketNs =
                std::max<qint64>(1, clock.nsecsElapsed() / qint64(count / packet));
            packetsPerRead = quint64(std::clamp<qint64>(
                qint64(m_readTargetMs) * 1000000 / perPacketNs, 1, kPacketsPerReadLimit));
        }

        // A batch list can hold a directory change as well, so the read is found by its type and
        // not by its position.
        const Vtl15CmotFileRead* done = nullptr;
        for (const Vtl15CmgTask& task : qAsConst(tasks)) {
            if (const auto* r = dynamic_cast<const Vtl15CmotFileRead*>(task.operation()))
                done = r;
        }
        if (done == nullptr) {
            qWarning() << "Unable to process tasks - task not found"
                       << "status:" << statusToString(Status_NotFound);
            return Status_NotFound;
        }
        // Limited to what the entry still lacks, so an answer padded to whole blocks cannot be
        // written past the end: with 1000 bytes in all and 768 written, at most 232 are taken.
        const quint64 length = std::min<quint64>(quint64(done->data().size()), size - written);
        if (length > 0) {
            uchar* target = storage.mapWrite(written, length);
            if (target == nullptr) {
                qWarning() << "unable to mad data for write"
                           << "status:" << statusToString(Status_OperationError);
                return Status_OperationError;
            }
            std::memcpy(target, done->data().constData(), size_t(length));
            const Status unmapped = storage.unmapWrite(target);
            if (unmapped != Status_Ok)
                return unmapped;
        }
        // written counts bytes, offset and remaining count blocks. The blocks advance by what was
        // asked for and the bytes by what arrived, so a shortfall shows as a difference from size
        // at the end.
        written += length;
        remaining -= count;
        offset += count;
        // A short answer before the end would leave a gap: the size check below reports it.
        if (length == 0)
            break;
    }
    if (written == size)
        return Status_Ok;
    qWarning().noquote() << "size of data transfered" << QStringLiteral("(%1)").arg(written)
                         << "is different than file size" << QStringLiteral("(%1)").arg(size)
                         << "status:" << statusToString(Status_SizeInvalid);
    return Status_SizeInvalid;
}

Status Vtl15IcdRnx::readFileFromDrive(IedDataStorage& storage, const Vtl15CmgAnalyzerUnit& unit,
                                      const Vtl15CmgFileInfo& file)
{
    const QStringList parts = file.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // QDir::filePath returns an absolute argument unchanged, so the leading slash has to go first
    // or the drive's own path would be ignored. "/D/1/a" is looked up as "D/1/a" below the drive.
    const QString path = QDir(unit.medium().path()).filePath(parts.join(QLatin1Char('/')));
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning() << "open error" << QDir::toNativeSeparators(path)
                   << "status:" << statusToString(Status_OpenError);
        return Status_OpenError;
    }
    // The smaller of the two sizes, so that neither the source is read past its end nor the entry
    // written past its own. A difference from the listed size is reported after the copy.
    qint64 remaining = std::min<qint64>(source.size(), qint64(storage.size()));
    quint64 offset = 0;
    while (remaining > 0) {
        if (isDiscarded()) {
            qCDebug(lcDownloads) << "operation discarded";
            return Status_Dequeued;
        }
        const qint64 piece = std::min(remaining, kDrivePieceBytes);
        uchar* target = storage.mapWrite(offset, quint64(piece));
        if (target == nullptr) {
            qWarning() << "unable to mad data for write"
                       << "status:" << statusToString(Status_OperationError);
            return Status_OperationError;
        }
        const qint64 read = source.read(reinterpret_cast<char*>(target), piece);
        // Released before the read is judged, so that a failed read does not leave a mapping open.
        const Status unmapped = storage.unmapWrite(target);
        if (unmapped != Status_Ok)
            return unmapped;
        if (read != piece) {
            qWarning() << "read error:" << read << "status:" << statusToString(Status_ReadError);
            return Status_ReadError;
        }
        offset += quint64(piece);
        remaining -= piece;
        slotIncrementFileReadProgress(quint64(piece));
    }
    if (source.size() != file.size()) {
        // The listing and the drive disagree: the entry keeps the listed size.
        qWarning() << "size of file on drive" << source.size() << "is different than file size"
                   << file.size() << "status:" << statusToString(Status_SizeInvalid);
        return Status_SizeInvalid;
    }
    return Status_Ok;
}

Status Vtl15IcdRnx::addRecoveredLog(Vtl15CeaArchiverTRVAR20& archive,
                                    const Vtl15ImgDirTreeLayout& specs)
{
    const QString logName = specs.logFileName();
    // The log is optional in the file list, so an archive without one needs no substitute.
    if (!archive.entryNames().contains(logName))
        return Status_Ok;
    const QByteArray log = readArchiveEntry(archive, logName);
    Vtl::LogFileParser parser;
    // A log that parses needs no help. Otherwise a second entry is added under the recovered name
    // and the log itself stays as it was copied; importLog turns to that second entry when the log
    // does not parse.
    if (parser.parse(log) == Status_Ok)
        return Status_Ok;
    const QDateTime clock = analyzerClock();
    const QByteArray recovered = Vtl::LogRecovery::withImportStartedLine(log, clock);
    const QString name = Vtl::LogRecovery::recoveredEntryName(logName);
    Status status = archive.addEntry(name, recovered.size(), true);
    if (status != Status_Ok)
        return status;
    IedDataStoragePtr storage;
    status = archive.entry(name, storage);
    if (status != Status_Ok)
        return status;
    if (storage.isNull())
        return Status_NotFound;
    uchar* target = storage->mapWrite(0, quint64(recovered.size()));
    if (target == nullptr)
        return Status_WriteError;
    std::memcpy(target, recovered.constData(), size_t(recovered.size()));
    return storage->unmapWrite(target);
}

Status Vtl15IcdRnx::verifyArchive(const QString& path, const QList<Vtl15CmgFileInfo>& files,
                                  const Vtl15CmdDownloadConfig& config,
                                  const Vtl15ImgDirTreeLayout& specs, Status runningResult)
{
    // The scratch file is opened afresh by an archiver of its own, so the check sees what reached
    // the disk and not what the writing object remembers.
    Vtl15CeaArchiverTRVAR20 archive;
    Status status = archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly);
    if (status != Status_Ok)
        return status;
    // Starts with all listed paths and crosses off those the archive names. Under the prefix "D/"
    // the entry "1/a" is looked up as "/D/1/a".
    QStringList expected;
    for (const Vtl15CmgFileInfo& file : files)
        expected << file.path();
    for (const QString& name : archive.entryNames())
        expected.removeAll(QDir::cleanPath(kRoot + specs.pointFolderPrefix() + name));
    status = archive.close();
    if (status != Status_Ok)
        return status;
    if (expected.isEmpty()) {
        qCDebug(lcDownloads) << "All requested files found in archive";
        // Completeness here means names, not contents: an entry exists from the moment it was
        // added, even if its transfer broke off. Such a failure is known through runningResult,
        // which is why Ok is not returned outright.
        return runningResult;
    }
    bool normMissing = false;
    bool otherMissing = false;
    classifyMissingFiles(expected, config, specs, normMissing, otherMissing);
    if (normMissing) {
        qWarning() << "Norm file(s) missing";
        // Only marks: a point whose norm file was missing on the analyzer is not in the
        // expected list and keeps the mark the file list gave it.
        markMissingNormFiles(expected, config, specs, false);
    }
    if (!otherMissing) {
        qCDebug(lcDownloads) << "All requested files found in archive";
        return runningResult;
    }
    qWarning().noquote() << "not all downloaded files found in archive. Missing files:"
                         << QStringLiteral("(%1)").arg(expected.join(QStringLiteral(", ")))
                         << "status:" << statusToString(Status_Analyzer_FileMissing);
    return Status_Analyzer_FileMissing;
}

// ---- mass storage -------------------------------------------------------------------------

Status Vtl15IcdRnx::checkMassStorageConditions(bool& use, const Vtl15CmgAnalyzerUnit& unit,
                                               const QList<Vtl15CmgFileInfo>& files)
{
    const Vtl15ImtcCapabilities* caps = capabilities(unit.medium());
    if (caps == nullptr) {
        qWarning() << "unable to find capabilities for transfer"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    // Directories are left out of the total, and a negative size counts as 0 so that it cannot
    // wrap the unsigned sum.
    quint64 total = 0;
    for (const Vtl15CmgFileInfo& file : files) {
        if (file.isFile())
            total += quint64(std::max<qint64>(0, file.size()));
    }
    const bool screensOpen = pollingScreensOpen();
    // All three conditions must hold. The total has to exceed the threshold, not just reach it, so
    // smaller downloads are spared the switch with its waits and scans.
    use = total > kMassStorageThresholdBytes && caps->supportsMassStorageSwitch() && !screensOpen;
    return Status_Ok;
}

Status Vtl15IcdRnx::enterMassStorage(Vtl15CmgAnalyzerUnit& unit, bool& rejected)
{
    qCDebug(lcDownloads) << "switching to MassStorageDevice mode...";
    rejected = false;
    std::unique_ptr<Vtl15IesDeviceNotifier> notifier =
        m_notifierFactory ? m_notifierFactory() : nullptr;
    // Declared after the notifier it is attached to, so it is destroyed first; the resets below
    // keep the same order.
    std::unique_ptr<Vtl15CesNotificationListener> listener;
    if (notifier != nullptr) {
        listener = std::make_unique<Vtl15CesNotificationListener>();
        connect(this, &Vtl15IcdRnx::signalDiscardOperation, listener.get(),
                &Vtl15CesNotificationListener::slotCancel, Qt::DirectConnection);
        listener->attach(notifier.get());
        // The notifier is a help and not a condition: if it cannot be enabled, the switch still
        // goes on and waitForAnalyzer finds the drive by scanning.
        if (!notifier->enable()) {
            qWarning() << "Failed to enable notifier";
            listener.reset();
            notifier.reset();
        } else {
            // Armed before the request, so that the port's removal cannot be missed.
            listener->expect(Vtl15IesDeviceNotifier::Action_Removal,
                             Vtl15IesDeviceNotifier::Type_Port);
        }
    }

    Vtl15CmotMassStorageEnter enter;
    Status status = runOperation(unit, enter);
    if (status != Status_Ok) {
        // Only this status counts as the analyzer declining for now. It comes before anything was
        // switched, so downloadPoints can go on over the same link.
        rejected = status == Status_TemporaryUnavailable;
        warnStatus("unable to switch to mass storage mode. status:", status);
        return status;
    }
    setMassStorageActive(true);
    // Kept to restore the present unit on the failure paths below; it is emptied meanwhile because
    // the old link is going away and the drive is not there yet. The caller's unit is replaced at
    // the very end, so after a failure it still names the old link.
    const Vtl15CmgAnalyzerUnit given = unit;
    setPresentUnit(Vtl15CmgAnalyzerUnit());
    qCDebug(lcDownloads) << "switched to MassStorageDevice mode";
    // The result of the wait is not looked at: it gives the port time to vanish, and the scans
    // that follow decide.
    if (listener != nullptr)
        listener->wait(kPortRemovalWaitMs);

    const Vtl15CmgAnalyzerUnit found = waitForAnalyzer(given, Vtl15Imd::Medium_SDCard, true);
    // waitForAnalyzer answers a timeout or a cancel with an empty unit, so the medium tells a find
    // from a failure.
    if (found.medium().medium() != Vtl15Imd::Medium_SDCard) {
        setPresentUnit(given);
        qWarning() << "unable to find mass storage device"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    // The connection serves this download, not the user: no firmware offer in between.
    Vtl15CmotUnitConnect connectDrive;
    const bool wasSuppressed = setFirmwareNotificationSuppressed(true);
    status = runOperation(found, connectDrive);
    // Put back before the status is examined, so that a failed connection does not leave the
    // firmware offer suppressed.
    setFirmwareNotificationSuppressed(wasSuppressed);
    if (status != Status_Ok) {
        setPresentUnit(given);
        warnStatus("unable to connnect analyzer. status:", status);
        return status;
    }
    unit = found;
    return Status_Ok;
}

Status Vtl15IcdRnx::exitMassStorage(Vtl15CmgAnalyzerUnit& unit)
{
    // The way back also runs after a cancel or a failed copy, so each step here is called as not
    // discardable. unit must be the drive's, as its path tells the exit which drive to leave. On
    // success unit names the USB link again and the mass storage flag falls.
    qCDebug(lcDownloads) << "switching from MassStorageDevice mode...";
    Vtl15CmotMassStorageExit exitDrive(unit.medium().path());
    Status status = runOperation(unit, exitDrive, false);
    if (status != Status_Ok) {
        warnStatus("unable to switch back from to mass storage mode. status:", status);
        return status;
    }
    qCDebug(lcDownloads) << "switched from MassStorageDevice mode";
    const Vtl15CmgAnalyzerUnit found = waitForAnalyzer(unit, Vtl15Imd::Medium_Usb, false);
    if (found.medium().medium() != Vtl15Imd::Medium_Usb) {
        setPresentUnit(unit);
        qWarning() << "unable to find transfer device"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }
    Vtl15CmotUnitConnect connectLink;
    const bool wasSuppressed = setFirmwareNotificationSuppressed(true);
    status = runOperation(found, connectLink, false);
    setFirmwareNotificationSuppressed(wasSuppressed);
    if (status != Status_Ok) {
        setPresentUnit(unit);
        warnStatus("unable to connnect analyzer. status:", status);
        return status;
    }
    unit = found;
    setMassStorageActive(false);
    return Status_Ok;
}

Vtl15CmgAnalyzerUnit Vtl15IcdRnx::waitForAnalyzer(const Vtl15CmgAnalyzerUnit& unit,
                                                  Vtl15Imd::Medium medium, bool discardable)
{
    // Only what the scans of this wait find counts: an earlier find may be a link that is gone.
    forgetFoundAnalyzers();
    QElapsedTimer clock;
    clock.start();
    // The first scan is due after one full interval, which leaves the analyzer time to appear on
    // its new connection.
    qint64 nextScanMs = kScanIntervalMs;
    int scans = 0;
    // Medium and serial must both match, since another analyzer can turn up on the same medium and
    // this one may still be reported on another. The unit's code is carried over to the new
    // descriptor.
    const auto foundUnit = [&]() -> Vtl15CmgAnalyzerUnit {
        for (const Vtl15Imd& descriptor : foundAnalyzers()) {
            if (descriptor.medium() == medium && descriptor.serial() == unit.medium().serial())
                return Vtl15CmgAnalyzerUnit(descriptor, unit.code());
        }
        return Vtl15CmgAnalyzerUnit();
    };
    while (clock.elapsed() < kScanWindowMs) {
        if (discardable && isDiscarded()) {
            qCDebug(lcDownloads) << "Operation discarded";
            return Vtl15CmgAnalyzerUnit();
        }
        qCDebug(lcDownloads).noquote() << "  scanning:" << QStringLiteral("%1").arg(scans, 2);
        ++scans;
        // Scans are due at fixed marks, not one interval after the last one ended. With an
        // interval of 1000 ms they are due at 1000, 2000 and 3000 ms; if one overruns its mark,
        // the wait is not positive and the next look follows at once.
        const qint64 wait = nextScanMs - clock.elapsed();
        if (wait > 0)
            sleepMs(int(wait));
        // A scan reports what it finds later: what the last one found is read before the next.
        Vtl15CmgAnalyzerUnit found = foundUnit();
        if (found.medium().medium() == medium)
            return found;
        scanModule(unit.medium().module(), medium);
        nextScanMs += kScanIntervalMs;
    }
    // The last scan may have reported after the loop's final look, so the finds are read once more
    // before giving up.
    const Vtl15CmgAnalyzerUnit last = foundUnit();
    if (last.medium().medium() == medium)
        return last;
    return Vtl15CmgAnalyzerUnit();
}

// ---- removal ------------------------------------------------------------------------------

Status Vtl15IcdRnx::checkRemovalAllowed(const Vtl15CmdRemoveConfig& config) const
{
    // Without a download by this object there is nothing to compare with, and removal is allowed.
    // After one, each point must have been verified: with 1 and 2 verified, a request for 1 and 3
    // is refused as a whole, so 1 is not removed either.
    if (!m_downloadRan)
        return Status_Ok;
    for (const Vtl15CmgMeasurementPointNumber& point : config.pointNumbers()) {
        if (!m_verifiedPoints.contains(point.number())) {
            qWarning() << "recordings of point" << point.number()
                       << "are not in a verified archive; nothing removed"
                       << "status:" << statusToString(Status_OperationInvalid);
            return Status_OperationInvalid;
        }
    }
    return Status_Ok;
}

Status Vtl15IcdRnx::removePoints(const Vtl15CmdRemoveConfig& config)
{
    qCDebug(lcDownloads) << "remove config:" << config << "\n";
    if (!config.isValid()) {
        qWarning() << "invalid remove configuration" << config;
        return Status_ArgumentInvalid;
    }
    // Comes before any step is sent, so a refusal leaves the analyzer as it was.
    Status status = checkRemovalAllowed(config);
    if (status != Status_Ok)
        return status;
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    const Vtl15ImgDirTreeLayout* specs = moduleDirTreeSpecs(unit.medium().module());
    if (specs == nullptr) {
        qWarning() << "unable to obtain dir tree specs"
                   << "status:" << statusToString(Status_NotFound);
        return Status_NotFound;
    }

    // Both ways list everything first and delete afterwards, so a failure while listing leaves all
    // recordings in place. A failure while deleting stops at once; what was deleted before it
    // stays deleted, and the log is not updated.
    if (isBatchSupported()) {
        QList<Vtl15CmgFileInfo> removals;
        status = collectRemovalsBatched(removals, unit, config, *specs);
        if (status != Status_Ok)
            return status;
        status = removeBatched(removals, unit);
        if (status != Status_Ok)
            return status;
    } else {
        QString current;
        status = changeDirectory(kRoot, current, unit);
        if (status != Status_Ok)
            return status;
        QList<Vtl15CmgFileInfo> removals;
        for (const Vtl15CmgMeasurementPointNumber& point : config.pointNumbers()) {
            status = collectPointRemovals(removals, unit, *specs, point, config.isNorm(point));
            if (status != Status_Ok) {
                warnStatus("unable to build file list. status:", status);
                return status;
            }
        }
        startProgressRange(Vtl15Imo::Operation_PointRemove, m_progressPercent, 100,
                           quint64(removals.size()));
        // Shown by the progress manager while the removals run, one step per removal.
        Vtl15CegProgress shown(Vtl15IegProgress::ProgressType_Processing, 0, uint(removals.size()));
        // collectPointRemovals returns to the root after each point, so this is where the analyzer
        // stands when the deleting starts.
        current = kRoot;
        for (const Vtl15CmgFileInfo& entry : qAsConst(removals)) {
            status = changeDirectory(entry.directory(), current, unit);
            if (status != Status_Ok)
                return status;
            status = removeEntry(unit, entry);
            if (status != Status_Ok) {
                warnStatus("unable to remove file. status:", status);
                return status;
            }
            advanceProgress(1);
            shown.slotIncrement();
        }
    }

    // Starts from an empty position, so the walk to the root works from whichever folder the
    // removals ended in.
    QString current;
    status = changeDirectory(kRoot, current, unit);
    if (status != Status_Ok)
        return status;
    // Sent last and from the root, when the recordings of these points are already gone.
    Vtl15CmotLogUpdate update(config.pointNumbers());
    status = runOperation(unit, update);
    if (status != Status_Ok)
        warnStatus("unable to update log. status:", status);
    return status;
}

Status Vtl15IcdRnx::collectPointRemovals(QList<Vtl15CmgFileInfo>& removals,
                                         const Vtl15CmgAnalyzerUnit& unit,
                                         const Vtl15ImgDirTreeLayout& specs,
                                         const Vtl15CmgMeasurementPointNumber& point, bool keepNorm)
{
    // The caller has to leave the analyzer at the root before the first point; each call ends
    // there again, which makes this start right for the next one.
    QString current = kRoot;
    const QString folder = pointFolderPath(specs, point);
    Status status = changeDirectory(folder, current, unit);
    if (status != Status_Ok) {
        qWarning();
        return status;
    }
    QList<Vtl15CmgFileInfo> entries;
    status = listDirectory(unit, entries);
    if (status != Status_Ok) {
        qWarning();
        return status;
    }
    // Names that stay in the point's folder; the norm file joins them when the point is set to
    // norm. They protect files lying directly in that folder, while a file of the same name
    // further down goes with its folder.
    QStringList kept{specs.pointDataFileName(point)};
    if (!specs.pointLogFileName().isEmpty())
        kept << specs.pointLogFileName();
    if (!specs.pointIdentityFileName().isEmpty())
        kept << specs.pointIdentityFileName();
    if (keepNorm)
        kept << Vtl15ImgDirTreeLayout::normConfigFileName();
    for (const Vtl15CmgFileInfo& entry : qAsConst(entries)) {
        if (entry.isFile() && kept.contains(entry.fileName()))
            continue;
        status = collectTree(removals, unit, entry, current);
        if (status != Status_Ok) {
            warnStatus("unable to build file list. status:", status);
            return status;
        }
    }
    status = changeDirectory(kRoot, current, unit);
    if (status != Status_Ok)
        qWarning();
    return status;
}

Status Vtl15IcdRnx::collectTree(QList<Vtl15CmgFileInfo>& removals, const Vtl15CmgAnalyzerUnit& unit,
                                const Vtl15CmgFileInfo& entry, QString& current)
{
    // Walks depth first: for a folder "/1/D" that holds a and b, the list gets a, b and then
    // "/1/D". removePoints deletes in list order, so it meets an emptied folder.
    if (entry.isFile()) {
        removals << entry;
        return Status_Ok;
    }
    if (!entry.isDirectory()) {
        qWarning() << "unknown file type" << entry.type()
                   << "status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    // Remembered before descending, because current changes with each level. Going back to it at
    // the end keeps current equal to the folder whose entries the caller is walking through.
    const QString parent = current;
    Status status = changeDirectory(entry.path(), current, unit);
    QList<Vtl15CmgFileInfo> entries;
    if (status == Status_Ok)
        status = listDirectory(unit, entries);
    if (status != Status_Ok) {
        qWarning();
        return status;
    }
    for (const Vtl15CmgFileInfo& inner : qAsConst(entries)) {
        status = collectTree(removals, unit, inner, current);
        if (status != Status_Ok) {
            warnStatus("unable to build file list. status:", status);
            return status;
        }
    }
    status = changeDirectory(parent, current, unit);
    if (status != Status_Ok) {
        qWarning();
        return status;
    }
    // The contents always come before their folder.
    removals << entry;
    return Status_Ok;
}

Status Vtl15IcdRnx::removeEntry(const Vtl15CmgAnalyzerUnit& unit, const Vtl15CmgFileInfo& entry)
{
    qCDebug(lcDownloads).noquote() << QStringLiteral("    remove file: %1").arg(entry.path());
    if (!entry.isFile() && !entry.isDirectory()) {
        qWarning() << "invalid file type:" << entry.type()
                   << "status:" << statusToString(Status_ArgumentInvalid);
        return Status_ArgumentInvalid;
    }
    // Names the entry by its bare name, so the analyzer has to stand in the entry's folder;
    // removePoints changes to it just before.
    Vtl15CmotFileRemove remove(entry.fileName(), entry.isFile());
    const Status status = runOperation(unit, remove);
    if (status != Status_Ok)
        qWarning() << "unable to remove entry:" << entry.directory()
                   << "status:" << statusToString(status);
    return status;
}

Status Vtl15IcdRnx::collectRemovalsBatched(QList<Vtl15CmgFileInfo>& removals,
                                           const Vtl15CmgAnalyzerUnit& unit,
                                           const Vtl15CmdRemoveConfig& config,
                                           const Vtl15ImgDirTreeLayout& specs)
{
    QList<Vtl15CmgTask> batch{Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(kRoot))};
    QStringList kept;
    for (const Vtl15CmgMeasurementPointNumber& point : config.pointNumbers()) {
        const QString folder = pointFolderPath(specs, point);
        batch << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(folder))
              << Vtl15CmgTask(unit, Vtl15CmotDirectoryList());
        // Full paths, because one batch lists several points: a bare name protected for one point
        // could otherwise spare a file of another.
        kept << joinPath(folder, specs.pointDataFileName(point));
        if (!specs.pointLogFileName().isEmpty())
            kept << joinPath(folder, specs.pointLogFileName());
        if (!specs.pointIdentityFileName().isEmpty())
            kept << joinPath(folder, specs.pointIdentityFileName());
        if (config.isNorm(point))
            kept << joinPath(folder, Vtl15ImgDirTreeLayout::normConfigFileName());
    }
    if (isDiscarded())
        return Status_Dequeued;
    Status status = runTaskList(batch);
    if (status != Status_Ok)
        return status;

    removals.clear();
    // The protected files lie directly in the point folders, which the first round lists. Later
    // rounds are inside folders that go as a whole, so nothing is spared there.
    bool firstRound = true;
    // Walks the tree level by level, each round listing the folders found by the last. For an
    // empty folder "/1/D/E" the first round finds D, the second finds E, and the third finds
    // nothing and adds no tasks, which ends the loop.
    while (!batch.isEmpty()) {
        QList<Vtl15CmgTask> next;
        for (const Vtl15CmgTask& task : qAsConst(batch)) {
            const auto* list = dynamic_cast<const Vtl15CmotDirectoryList*>(task.operation());
            if (list == nullptr)
                continue;
            for (const Vtl15CmgFileInfo& entry : list->entries()) {
                if (firstRound && entry.isFile() && kept.contains(entry.path()))
                    continue;
                removals << entry;
                if (entry.isDirectory())
                    next << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(entry.path()))
                         << Vtl15CmgTask(unit, Vtl15CmotDirectoryList());
            }
        }
        firstRound = false;
        // The closing change to the root is added only if there are folders to list; added
        // regardless, it would keep the batch from ever being empty and the loop from ending.
        if (!next.isEmpty())
            next << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(kRoot));
        batch = next;
        if (batch.isEmpty())
            break;
        if (isDiscarded())
            return Status_Dequeued;
        status = runTaskList(batch);
        if (status != Status_Ok)
            return status;
    }
    // The rounds gather a folder before its contents, an order that cannot be deleted in.
    // removalGroups also joins just neighbours, so the files of one folder and then the folder
    // itself have to stand next to each other.
    std::stable_sort(removals.begin(), removals.end(),
                     [](const Vtl15CmgFileInfo& a, const Vtl15CmgFileInfo& b) {
                         return Vtl15CmgFileInfo::lessThan(a, b, false);
                     });
    return Status_Ok;
}

QList<QList<Vtl15CmgFileInfo>> Vtl15IcdRnx::removalGroups(const QList<Vtl15CmgFileInfo>& entries)
{
    QList<QList<Vtl15CmgFileInfo>> groups;
    QString lastKey;
    for (const Vtl15CmgFileInfo& entry : entries) {
        // A folder is keyed by its own path and a file by the folder it lies in, so both fall into
        // one group. "/1/D/a", "/1/D/b" and "/1/D" share the key "/1/D"; a following "/1/c" has
        // the key "/1" and opens a new group.
        const QString key = entry.isDirectory() ? entry.path() : entry.directory();
        if (groups.isEmpty() || key != lastKey)
            groups.append(QList<Vtl15CmgFileInfo>());
        groups.last() << entry;
        lastKey = key;
    }
    return groups;
}

QList<Vtl15CmgTask> Vtl15IcdRnx::removalGroupTasks(const QList<Vtl15CmgFileInfo>& group,
                                                   const Vtl15CmgAnalyzerUnit& unit)
{
    // For the group "/1/D/a", "/1/D/b", "/1/D" the tasks are: change to "/1/D", remove a, remove
    // b, change to "..", remove "/1/D". The step up leaves the folder before it is deleted. The
    // change into the folder is needed once, for the first file.
    QList<Vtl15CmgTask> tasks;
    for (int i = 0; i < group.size(); ++i) {
        const Vtl15CmgFileInfo& entry = group.at(i);
        if (entry.isDirectory())
            tasks << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(kParent));
        else if (i == 0)
            tasks << Vtl15CmgTask(unit, Vtl15CmotDirectoryChange(entry.directory()));
        tasks << Vtl15CmgTask(unit, Vtl15CmotFileRemove(entry.path(), entry.isFile()));
    }
    return tasks;
}

Status Vtl15IcdRnx::removeBatched(const QList<Vtl15CmgFileInfo>& removals,
                                  const Vtl15CmgAnalyzerUnit& unit)
{
    const QList<QList<Vtl15CmgFileInfo>> groups = removalGroups(removals);
    startProgressRange(Vtl15Imo::Operation_PointRemove, m_progressPercent, 100,
                       quint64(groups.size()) + m_countedUnits);
    // Shown by the progress manager while the groups run, one step per group.
    Vtl15CegProgress shown(Vtl15IegProgress::ProgressType_Processing, 0, uint(groups.size()));
    for (const QList<Vtl15CmgFileInfo>& group : groups) {
        // A cancel takes effect between groups and not inside one; groups already sent stay
        // removed.
        if (isDiscarded())
            return Status_Dequeued;
        QList<Vtl15CmgTask> tasks = removalGroupTasks(group, unit);
        const Status status = runTaskList(tasks);
        if (status != Status_Ok)
            return status;
        advanceProgress(1);
        shown.slotIncrement();
    }
    return Status_Ok;
}

// ---- log ----------------------------------------------------------------------------------

Status Vtl15IcdRnx::importLog()
{
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(Vtl15CefTemporaryFilename::dumpFilePath(),
                     Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly)
        != Status_Ok)
        return Status_IOError;
    const Vtl15ImgDirTreeLayout* specs = dirTreeSpecs();
    if (specs == nullptr)
        return Status_NotFound;
    // A layout with a log per point takes the first entry that ends in that name, any other the
    // common log. Escaping keeps a dot in the name from matching any character. If no entry
    // matches, the common name is used after all.
    QString name = specs->logFileName();
    if (!specs->pointLogFileName().isEmpty()) {
        const QRegularExpression pattern(
            QStringLiteral("^.*%1$").arg(QRegularExpression::escape(specs->pointLogFileName())));
        for (const QString& entry : archive.entryNames()) {
            if (pattern.match(entry).hasMatch()) {
                name = entry;
                break;
            }
        }
    }
    Vtl::LogFileParser parser;
    Status status = parser.parse(readArchiveEntry(archive, name));
    const QString recovered = Vtl::LogRecovery::recoveredEntryName(name);
    // The substitute is tried when the log itself does not parse, and its status then replaces the
    // first one. Without a substitute in the archive the first error is returned.
    if (status != Status_Ok && archive.entryNames().contains(recovered))
        status = parser.parse(readArchiveEntry(archive, recovered));
    return status;
}

} // namespace Vtl15
