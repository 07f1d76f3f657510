/*
 * Reads screenshots and recordings from a meter's card by changing directory, listing entries and
 * reading files block by block. Each of these steps goes through run, which wraps one operation in
 * a task and copies the result back. The meter's current directory is shared state: list and
 * readBlocks work on whatever directory the last changeTo reached, so the order of calls matters.
 * A collection clears its records, gathers new ones on the calling thread and then hands copies to
 * the import lists or the import model on their own thread. A screenshot download uses the same
 * reads and writes local image files.
 */
#include "CollectLinuxMeterDataInformation.h"

#include "ImportPresentationModel.h"
#include "LinuxMeterCardTexts.h"
#include "SaveFileCommit.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgFileInfo.h"
#include "Vtl15CmgTask.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15Cpi.h"
#include "Vtl15CpiRegistrationsInfoContainer.h"
#include "Vtl15CpiScreanInfoContainer.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QDate>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QLoggingCategory>
#include <QtCore/QMap>
#include <QtCore/QMetaObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>

#include <algorithm>

namespace Vtl {

using namespace Vtl15;

namespace {

// The default level is warning, so the debug messages below stay silent until logging rules enable
// this category.
Q_LOGGING_CATEGORY(lcLinuxMeterCollect, "vtl.models.catalogue", QtWarningMsg)

const QString kRoot = QStringLiteral("/");
const QString kRecordingsFolder = QStringLiteral("REG");
const QString kScreensFolder = QStringLiteral("SCREENS");
const QRegularExpression kRecordingFolder(QStringLiteral("^RG[0-9]{6}$"));
const QRegularExpression kConfigurationFile(QStringLiteral("^RG[0-9]{6}.PQC$"));
const QRegularExpression kImageFile(QStringLiteral("^SCT[0-9]{5}.PNG$"));
const QRegularExpression kCaptionFile(QStringLiteral("^SCT[0-9]{5}.TXT$"));
const QString kImageExtension = QStringLiteral(".PNG");
const QString kCaptionExtension = QStringLiteral(".TXT");
// The name of a recorded-data file: four characters of extension with their dot.
constexpr int kExtensionChars = 4;

bool hasEntry(const QList<Vtl15CmgFileInfo>& entries, const QString& name)
{
    // The comparison is exact, including case: a folder listed as "reg" does not count as "REG".
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&](const Vtl15CmgFileInfo& entry) { return entry.fileName() == name; });
}

// Runs work on the thread of target: at once on that thread, else queued to it.
template <typename Work>
void onThreadOf(QObject* target, Work work)
{
    // On the same thread the work is finished when this returns; otherwise it runs later from the
    // target's event loop, so it must own whatever it uses.
    if (target->thread() == QThread::currentThread())
        work();
    else
        QMetaObject::invokeMethod(target, work, Qt::QueuedConnection);
}

// Publishes the collected records: to the lists chosen for the collection, all of them and, once
// complete, the end of their merge; without chosen lists, once complete, to the import screens'
// model through the adapter's begin, add and end, on the model's thread.
template <typename Record, typename List, typename Begin, typename Add, typename End>
void publishRecords(bool listsChosen, const QList<Record>& records, const QPointer<List>& list,
                    bool complete, Begin begin, Add add, End end)
{
    // This tests whether lists were chosen, not whether one exists: a chosen null list publishes
    // nothing and does not fall back to the import model.
    if (!listsChosen) {
        Vtl15Cpi* model = importPresentationModel();
        if (model == nullptr || !complete)
            return;
        // The records are captured by value, because the controller may clear or extend its own
        // list before a queued call runs.
        onThreadOf(model, [records, begin, add, end] {
            // When begin yields null, no merge has been opened, so neither add nor end is called.
            if (begin() == nullptr)
                return;
            for (const Record& record : records)
                add(record);
            end();
        });
        return;
    }
    if (!list)
        return;
    // The list is captured as a QPointer and tested again on its own thread, since it may be
    // destroyed between queuing and running.
    onThreadOf(list, [list, records, complete] {
        if (!list)
            return;
        for (const Record& record : records)
            list->append(record);
        // An incomplete collection still appends what it has, but its merge is left open.
        if (complete)
            list->endMerge();
    });
}

} // namespace

CollectLinuxMeterDataInformation::CollectLinuxMeterDataInformation(const QString& model,
                                                                   QObject* parent)
    : Vtl15CcdR35(parent)
    , m_model(model)
{
}

CollectLinuxMeterDataInformation::~CollectLinuxMeterDataInformation() = default;

// Extends the inherited set instead of replacing it, so operations of the R35 controller stay
// available.
QSet<Vtl15Imo::Operation> CollectLinuxMeterDataInformation::supportedOperations() const
{
    QSet<Vtl15Imo::Operation> operations = Vtl15CcdR35::supportedOperations();
    operations.insert(Vtl15Imo::Operation_ScreenDownload);
    return operations;
}

// A stem of "210305" gives a pattern that accepts "21030507.DAT" but not "2103057.DAT", which has
// one digit too few after the stem.
QString CollectLinuxMeterDataInformation::recordingFilePattern(const QString& dateFolder) const
{
    // The analyzer's names have ASCII digits whatever the system locale.
    const QString stem = QLocale::c().toString(QDate::fromString(dateFolder, dateFolderFormat()),
                                               QStringLiteral("yyMMdd"));
    return QStringLiteral("^%1\\d{2}\\.\\w{1,3}$").arg(stem);
}

// The flag is set even when both pointers are null. From then on collections no longer reach the
// import model, and a null list only means that its records stay in this object.
void CollectLinuxMeterDataInformation::setImportLists(
    Vtl15CpiRegistrationsInfoContainer* recordings, Vtl15CpiScreanInfoContainer* screens)
{
    m_recordingList = recordings;
    m_screenList = screens;
    m_listsChosen = true;
}

template <typename Operation>
Status CollectLinuxMeterDataInformation::run(Operation& operation)
{
    // The test comes before every single operation, so a discarded transfer stops between two
    // blocks of a file and not only between files.
    if (isDiscarded()) {
        qCDebug(lcLinuxMeterCollect) << "operation discarded";
        return Status_Dequeued;
    }
    Vtl15CmgTask task(presentUnit(), operation);
    const Status status = runTask(task);
    if (status != Status_Ok)
        return status;
    // A completed task hands back the operation it ran; one of another type, or none, leaves
    // nothing to take, and the caller's operation stays as it was.
    const auto* done = dynamic_cast<const Operation*>(task.operation());
    if (!done) {
        qWarning() << "invalid operation model type";
        return Status_ArgumentInvalid;
    }
    // Results such as listed entries or file data reach the caller through this assignment; before
    // it the caller's object holds only its request.
    operation = *done;
    return Status_Ok;
}

// Starting at the root makes the result independent of the directory left by earlier calls.
// "REG/RG000012" becomes the changes "/", "REG" and "RG000012", while "/" has no further parts and
// gives one change. On failure the meter stays in the last directory it reached, so callers must
// not go on with relative names.
Status CollectLinuxMeterDataInformation::changeTo(const QString& path)
{
    QStringList steps{kRoot};
    steps << path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& step : qAsConst(steps)) {
        Vtl15CmotDirectoryChange change(step);
        const Status status = run(change);
        if (status != Status_Ok) {
            qWarning() << "unable to change directory. status:" << statusToString(status);
            return status;
        }
    }
    return Status_Ok;
}

// Lists the meter's current directory, so a successful changeTo must come first. On failure
// entries keeps its earlier content.
Status CollectLinuxMeterDataInformation::list(QList<Vtl15CmgFileInfo>& entries)
{
    Vtl15CmotDirectoryList listing;
    const Status status = run(listing);
    if (status == Status_Ok)
        entries = listing.entries();
    return status;
}

int CollectLinuxMeterDataInformation::blocksFor(qint64 size) const
{
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.medium().isValid())
        return 0;
    const Vtl15ImtcCapabilities* caps = capabilities(unit.medium());
    // Counted in the blocks the file read takes: on the radio they are larger than the
    // transfer blocks, and a count of transfer blocks would read past the file's end.
    const int block = caps ? caps->fileBlockSize() : 0;
    if (block <= 0 || size <= 0)
        return 0;
    // Rounds up so that a partly filled last block is read too. With a block of 512 bytes, 1522
    // bytes give (1522 + 511) / 512 = 3 blocks, and 136 bytes give 1.
    return int((size + block - 1) / block);
}

// The file name is relative to the meter's current directory. Blocks are numbered from 0 and
// fetched one per task; a count of 0 succeeds with empty data. On failure data holds the blocks
// read so far, and nothing here trims the last block to a byte size.
Status CollectLinuxMeterDataInformation::readBlocks(const QString& fileName, int count,
                                                    QByteArray& data)
{
    data.clear();
    for (int block = 0; block < count; ++block) {
        Vtl15CmotFileRead read(fileName, block, 1);
        const Status status = run(read);
        if (status != Status_Ok)
            return status;
        data.append(read.data());
    }
    return Status_Ok;
}

Status CollectLinuxMeterDataInformation::collectFileList()
{
    const Status screens = collectScreens();
    return screens != Status_Ok ? screens : collectRecordings();
}

// Finds images that have a caption file, reads each caption and publishes the records once all are
// read. A failure returns without publishing, so a chosen list stays as emptied at the start,
// while m_screens may hold the captions read until then.
Status CollectLinuxMeterDataInformation::collectScreens()
{
    m_screens.clear();
    if (m_screenList)
        onThreadOf(m_screenList, [list = m_screenList] {
            if (list)
                list->slotClearScreans();
        });
    QList<Vtl15CmgFileInfo> entries;
    Status status = changeTo(kRoot);
    if (status == Status_Ok)
        status = list(entries);
    if (status != Status_Ok)
        return status;
    // A card without the folder counts as an empty collection, not an error; publishing it still
    // completes the merge.
    if (!hasEntry(entries, kScreensFolder)) {
        publishScreens(true);
        return Status_Ok;
    }
    status = changeTo(kScreensFolder);
    if (status == Status_Ok)
        status = list(entries);
    if (status != Status_Ok)
        return status;
    // Sorting puts an image directly before its caption, because ".PNG" sorts before ".TXT". The
    // pairing below relies on this order.
    std::sort(entries.begin(), entries.end(),
              [](const Vtl15CmgFileInfo& a, const Vtl15CmgFileInfo& b) {
                  return a.fileName() < b.fileName();
              });

    // An image with a caption, noted while walking the listing; the captions are read only after
    // the walk. The image name is kept without its extension.
    struct Pending
    {
        QString image;
        qint64 imageSize = 0;
        qint64 captionSize = 0;
    };
    QList<Pending> pending;
    QString image;
    qint64 imageSize = 0;
    // Only the latest image is remembered. From SCT00001.PNG, SCT00002.PNG, SCT00002.TXT and
    // SCT00003.TXT only SCT00002 is kept: the first image has no caption and the last caption has
    // no image.
    for (const Vtl15CmgFileInfo& entry : qAsConst(entries)) {
        const QString name = entry.fileName();
        const QString stem = name.left(name.size() - kExtensionChars);
        if (kImageFile.match(name).hasMatch()) {
            image = stem;
            imageSize = entry.size();
        } else if (kCaptionFile.match(name).hasMatch() && !image.isEmpty() && stem == image) {
            pending.append({image, imageSize, entry.size()});
        }
    }
    for (const Pending& screen : qAsConst(pending)) {
        QByteArray caption;
        // The caption is read by its bare name, which works because the meter is still in the
        // screenshots folder.
        status =
            readBlocks(screen.image + kCaptionExtension, blocksFor(screen.captionSize), caption);
        if (status != Status_Ok)
            return status;
        m_screens.append(Vtl15CpiScreanRecord(
            LinuxMeterCardTexts::screenshotCaption(caption, screen.captionSize), screen.image,
            screen.imageSize));
    }
    publishScreens(true);
    return Status_Ok;
}

// Builds one record per recording folder from its configuration file, its log and its size. Unlike
// collectScreens, a failure inside a folder first publishes the recordings finished before it; a
// failure before the folder loop publishes nothing.
Status CollectLinuxMeterDataInformation::collectRecordings()
{
    m_recordings.clear();
    if (m_recordingList)
        onThreadOf(m_recordingList, [list = m_recordingList] {
            if (list)
                list->slotClearRegistrations();
        });
    QList<Vtl15CmgFileInfo> entries;
    Status status = changeTo(kRoot);
    if (status == Status_Ok)
        status = list(entries);
    if (status != Status_Ok)
        return status;
    if (!hasEntry(entries, kRecordingsFolder)) {
        publishRecordings(true);
        return Status_Ok;
    }
    status = changeTo(kRecordingsFolder);
    if (status == Status_Ok)
        status = list(entries);
    if (status != Status_Ok)
        return status;
    // The map orders the folders by name, which is also number order as each has exactly six
    // digits.
    QMap<QString, qint64> folders;
    for (const Vtl15CmgFileInfo& entry : qAsConst(entries)) {
        if (kRecordingFolder.match(entry.fileName()).hasMatch())
            folders.insert(entry.fileName(), entry.size());
    }

    const Vtl15ImgDirTreeLayout* specs = dirTreeSpecs();
    // The recording log is the layout's second log name, taken as a pattern.
    const QRegularExpression logFile(QStringLiteral("^%1$").arg(
        specs ? specs->pointLogFileName() : QStringLiteral("LOGFILER.LOG")));
    for (auto folder = folders.cbegin(); folder != folders.cend(); ++folder) {
        QList<Vtl15CmgFileInfo> files;
        // The full path is taken for each folder, since the previous round may have left the meter
        // in a recording folder or one of its subfolders.
        status = changeTo(kRecordingsFolder + QLatin1Char('/') + folder.key());
        if (status == Status_Ok)
            status = list(files);
        if (status != Status_Ok) {
            publishRecordings(false);
            return status;
        }
        Vtl15CpiRegistrationRecord record;
        // The six digits after "RG" are the index: "RG000012" gives 12, as the leading zeros do
        // not change the decimal value.
        record.setIndexDir(folder.key().right(6).toUInt());
        record.setSize(folder.value());
        for (const Vtl15CmgFileInfo& file : qAsConst(files)) {
            const QString name = file.fileName();
            QByteArray bytes;
            if (kConfigurationFile.match(name).hasMatch()) {
                // A fixed leading part is requested whatever size the listing gives, rounded up to
                // whole blocks by blocksFor.
                status = readBlocks(name, blocksFor(kConfigurationBytes), bytes);
                if (status != Status_Ok) {
                    publishRecordings(false);
                    return status;
                }
                const LinuxMeterCardTexts::RecordingHead head =
                    LinuxMeterCardTexts::recordingHead(bytes);
                record.setName(head.name);
                record.setStandard(head.standard);
            } else if (logFile.match(name).hasMatch()) {
                status = readBlocks(name, blocksFor(kLogBytes), bytes);
                if (status != Status_Ok) {
                    publishRecordings(false);
                    return status;
                }
                record.setRange(LinuxMeterCardTexts::recordingRange(bytes));
            }
        }
        // A card's directory entry of a folder gives no size (0): the recording is then as large
        // as its files, those of its day folders among them.
        if (record.size() <= 0) {
            qint64 size = 0;
            // This must follow the file reads above: it moves the meter into subfolders, where the
            // bare names of the configuration and log files would no longer be found.
            status = recordingFilesSize(folder.key(), files, size);
            if (status != Status_Ok) {
                publishRecordings(false);
                return status;
            }
            record.setSize(size);
        }
        // Reached only when every read for the folder succeeded, so a half-read recording is not
        // published.
        m_recordings.append(record);
    }
    publishRecordings(true);
    return Status_Ok;
}

// Negative sizes count as 0. Files of 100 and 50 bytes beside a subfolder with one file of 30 give
// 180. Only one level of subfolders is entered, and on return the meter may be in the last of
// them.
Status CollectLinuxMeterDataInformation::recordingFilesSize(const QString& folder,
                                                            const QList<Vtl15CmgFileInfo>& files,
                                                            qint64& size)
{
    size = 0;
    for (const Vtl15CmgFileInfo& file : files) {
        if (file.isFile()) {
            size += qMax<qint64>(0, file.size());
            continue;
        }
        if (!file.isDirectory())
            continue;
        // A folder's own listed size is no measure of its files: they are listed one level down.
        QList<Vtl15CmgFileInfo> inner;
        Status status = changeTo(kRecordingsFolder + QLatin1Char('/') + folder + QLatin1Char('/')
                                 + file.fileName());
        if (status == Status_Ok)
            status = list(inner);
        if (status != Status_Ok)
            return status;
        for (const Vtl15CmgFileInfo& entry : qAsConst(inner)) {
            if (entry.isFile())
                size += qMax<qint64>(0, entry.size());
        }
    }
    return Status_Ok;
}

void CollectLinuxMeterDataInformation::publishScreens(bool complete)
{
    publishRecords(m_listsChosen, m_screens, m_screenList, complete, &Vtl15CaiR57::beginScreens,
                   &Vtl15CaiR57::addScreen, &Vtl15CaiR57::endScreens);
}

void CollectLinuxMeterDataInformation::publishRecordings(bool complete)
{
    publishRecords(m_listsChosen, m_recordings, m_recordingList, complete,
                   &Vtl15CaiR57::beginRecordings, &Vtl15CaiR57::addRecording,
                   &Vtl15CaiR57::endRecordings);
}

// Reads each chosen image whole into memory and then writes it locally. The first failure ends the
// download; images already written remain.
Status
CollectLinuxMeterDataInformation::processScreenDownload(const Vtl15CmoiScreenDownload& operation)
{
    const Vtl15CmdDownloadScreenConfig& config = operation.config();
    if (!config.isValid())
        return Status_ArgumentInvalid;
    QString destination = config.destinationPath();
    // A relative destination is resolved against the application's configuration folder, not the
    // process's working directory.
    if (QDir::isRelativePath(destination))
        destination = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                          .filePath(destination);
    QDir().mkdir(destination);

    const QList<Vtl15CpiScreanRecord> screens = config.screens();
    quint64 total = 0;
    // Negative sizes count as 0 here and in the progress step below, so the steps of a full
    // download add up to this total.
    for (const Vtl15CpiScreanRecord& screen : screens)
        total += quint64(qMax<qint64>(0, screen.size()));
    qCDebug(lcLinuxMeterCollect).noquote() << QStringLiteral("total download size: %1B").arg(total);
    startProgress(Vtl15Imo::Operation_ScreenDownload, total);

    // One change serves all the images, as the loop only reads by bare name and does not leave the
    // folder.
    Status status = changeTo(kScreensFolder);
    if (status != Status_Ok)
        return status;
    for (const Vtl15CpiScreanRecord& screen : screens) {
        QByteArray image;
        // Records from collectScreens carry the name without extension, so it is added both for
        // the card and for the local file.
        status = readBlocks(screen.fileName() + kImageExtension, blocksFor(screen.size()), image);
        if (status != Status_Ok)
            return status;
        const QString target =
            QDir(destination)
                .filePath(LinuxMeterCardTexts::screenshotFileName(screen.name(), screen.fileName())
                          + kImageExtension);
        // A screenshot that cannot be written locally is reported, not silently lost, and an
        // earlier copy of it stays whole.
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()
            || !Vtl15::commitWhole(file)) {
            qWarning() << "Unable to write screenshot:" << target << file.errorString()
                       << "Status:" << statusToString(Status_WriteError);
            return Status_WriteError;
        }
        // Progress advances by the listed size, and only after the local file has been committed.
        slotIncrementFileReadProgress(quint64(qMax<qint64>(0, screen.size())));
    }
    return Status_Ok;
}

} // namespace Vtl
