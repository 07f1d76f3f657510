// ctest-links: vtl_communication_r35 vtl_models_catalogue
#include "ArchiveEntryReading.h"
#include "FakeSessionDocuments.h"
#include "FileSizeLimit.h"
#include "ImportPresentationModel.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CaiRnx.h"
#include "Vtl15CcdR35.h"
#include "Vtl15CcfR35Card.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CefRnxCardController.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CegProgressManager.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmoiLogRecover.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmoiPointRemove.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotMassStorageEnter.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15Cpi.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IegProgressDisplay.h"
#include "Vtl15IesDeviceNotifier.h"
#include "Vtl15ImtcCapabilities.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QSignalSpy>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Vtl15;

namespace {

// Serves as both the descriptor's name and its module, and moduleDirTreeSpecs() gives a layout for
// this name alone; another module name gets a null pointer.
const QString kModule = QStringLiteral("OQT-R35");
const QString kSerial = QStringLiteral("PA0123");

// What the links of the tests allow.
class Capabilities final : public Vtl15ImtcCapabilities
{
public:
    Vtl15Imd::Medium linkMedium = Vtl15Imd::Medium_Usb;
    // A packet is this many blocks of 4096 bytes, so with 3 a file of 9000 bytes comes in a single
    // read. The expected ranges in readsTakeRunsOfWholePackets() are counted from it.
    int blocksPerRead = 3;
    // On by default: a test whose download must stay on its link, whatever its size, has to turn
    // this off.
    bool massStorage = true;

    bool allowsOnlineWork() const override { return true; }
    int liveWaveformPeriods() const override { return 1; }
    Wires liveWires(LiveModeVariant) const override { return Wires(); }
    int accessCodeLength() const override { return 3; }
    // Must agree with the 4096 that Controller::read() hands to readBlock(), because offsets and
    // sizes of reads are counted in these blocks.
    int blockSize() const override { return 4096; }
    int maxTelegramsPerPacket() const override { return blocksPerRead; }
    bool showsEstablishmentProgress() const override { return false; }
    bool supportsFirmwareUpgrade() const override { return false; }
    bool supportsMassStorageSwitch() const override { return massStorage; }
    Vtl15Imd::Medium medium() const override { return linkMedium; }
};

// A notifier the test drives: reports what the controller's analyzer does.
class FakeNotifier final : public Vtl15IesDeviceNotifier
{
public:
    explicit FakeNotifier(bool enables)
        : m_enables(enables)
    {
    }
    // With false the switch to mass storage logs a warning and goes on without waiting for the
    // port.
    bool enable() override { return m_enables; }

private:
    bool m_enables = true;
};

// The card folder of the tests, whatever unit is present.
class FixedCard final : public Vtl15IefCardUnit
{
public:
    explicit FixedCard(const QString& root)
        : m_root(root)
    {
    }
    QString cardRootPath() const override { return m_root; }
    std::shared_ptr<const Vtl15ImgDirTreeLayout> dirTreeSpecs() const override
    {
        // The card unit keeps the plain R35 layout, also when a test points Controller::layout at
        // a prefixed one.
        return std::make_shared<Vtl15CmgR35DirTreeLayout>();
    }

private:
    QString m_root;
};

// A layout that keeps its points, identity file and log below a folder prefix, as the
// Linux-based meters keep their recordings below "REG/".
class PrefixedLayout final : public Vtl15CmgR35DirTreeLayout
{
public:
    // The trailing slash belongs to the prefix. The files that prefixedLayoutDownloads() puts on
    // the card must lie below this same folder.
    QString pointFolderPrefix() const override { return QStringLiteral("REG/"); }
};

// The R35 controller on an analyzer played by the card files handler over a folder: the
// sub-tasks run at once, reads over the link serve as many blocks as asked, the switch to mass
// storage makes the same folder appear as a drive.
class Controller final : public Vtl15CcdR35
{
public:
    explicit Controller(const QString& card)
        : m_cardFolder(card)
        , m_files(std::make_shared<FixedCard>(card))
    {
        // Each controller starts on the link; a test that wants the drive from the beginning
        // assigns driveUnit() to m_unit afterwards.
        m_unit = usbUnit();
        // No port goes away here: the switch does not wait for a notification.
        setNotifierFactory(nullptr);
    }

    // The unit on the serial link. Its path is also the port named in the removal notice sent
    // during the switch, so the notice and the connected unit stay in step by both coming from
    // here.
    Vtl15CmgAnalyzerUnit usbUnit() const
    {
        Vtl15Imd descriptor;
        descriptor.setName(kModule);
        descriptor.setSerial(kSerial);
        descriptor.setModule(kModule);
        descriptor.setBoard(QStringLiteral("a"));
        descriptor.setFirmware(QStringLiteral("1.30"));
        descriptor.setPath(QStringLiteral("/dev/pts/99"));
        descriptor.setMedium(Vtl15Imd::Medium_Usb);
        return Vtl15CmgAnalyzerUnit(descriptor, QVariant(QStringLiteral("000")));
    }
    // Copies the link's descriptor and changes just path and medium, so the drive shows the same
    // serial, module and firmware as the analyzer that turned into it.
    Vtl15CmgAnalyzerUnit driveUnit() const
    {
        Vtl15Imd descriptor = usbUnit().medium();
        descriptor.setPath(m_cardFolder);
        descriptor.setMedium(Vtl15Imd::Medium_SDCard);
        return Vtl15CmgAnalyzerUnit(descriptor, QVariant(QStringLiteral("000")));
    }

    // capabilities() picks between these two by the medium of the descriptor it is asked about:
    // driveCaps for an SD card, caps for everything else. A setting made on one does not reach the
    // other.
    Capabilities caps;
    Capabilities driveCaps;
    bool batch = false;
    // Anything but Status_Ok leaves the analyzer on its link: no drive shows up and no port
    // removal is reported.
    Status massStorageAnswer = Status_Ok;
    bool driveAppears = true;
    // Fails every read after this many (negative: never).
    int readsBeforeFailure = -1;
    // The file (name within its folder) whose reads answer this many bytes less than it holds.
    QString shortFile;
    // Taken off each read of shortFile, not off the file once. The files used for this fit into
    // one read, so 9000 bytes arrive as 8900.
    int shortBytes = 100;
    // The names of the files read, in order, and each read as "name offset+blocks".
    QStringList readFiles;
    // Offset and length are in blocks: "26030201.PQA 3+96" covers blocks 3 to 98.
    QStringList readRanges;
    // Filled before an operation runs, so a refused or failed operation is listed too.
    // massStorageSwitch() relies on this to tell a switch that was asked for from one that took
    // place.
    QList<Vtl15Imo::Operation> sent;
    // The admiral's download flag while each sub-task ran.
    QList<bool> downloadFlags;
    // Absolute paths in the order of removal, so that a folder can be compared with what it held
    // by a plain prefix check.
    QStringList removed;
    // The waits that were asked for, in milliseconds; sleepMs() returns at once, so long dwell
    // times cost the tests nothing.
    QList<int> sleeps;
    // The analyzer's answer to a disk-size request, when set; else the card's own.
    bool answerDiskSize = false;
    Vtl15CmotDiskSize diskAnswer{false};
    // The notifier of the running switch, when the test gave one.
    FakeNotifier* notifier = nullptr;
    // The connected unit as presentUnit() reports it. A Connect sub-task replaces it, so after a
    // switch and back it shows where the controller ended.
    Vtl15CmgAnalyzerUnit m_unit;
    // The firmware updater's suppression flag, and its value at each connection.
    bool suppressed = false;
    QList<bool> suppressedAtConnect;

    // The model's layout without an installed module; the R35 one unless a test gives another.
    const Vtl15ImgDirTreeLayout* layout = &m_layout;
    const Vtl15ImgDirTreeLayout* dirTreeSpecs() const override { return layout; }

protected:
    // Wraps the one task in a list so that recording and failures are handled in runTaskList()
    // alone. The caller's task is overwritten with the executed one only on success.
    Status runTask(Vtl15CmgTask& task) override
    {
        QList<Vtl15CmgTask> tasks{task};
        const Status status = runTaskList(tasks);
        if (status == Status_Ok)
            task = tasks.first();
        return status;
    }

    // Runs the tasks in order and stops at the first failure, whose status it returns. Tasks
    // before it keep their effect, those after it are neither run nor recorded, and an empty list
    // gives Status_Ok.
    Status runTaskList(QList<Vtl15CmgTask>& tasks) override
    {
        // Taken by reference, so that what an operation reads is found in the caller's list.
        for (Vtl15CmgTask& task : tasks) {
            Vtl15Imo* operation = task.operation();
            sent << operation->type();
            // Sampled per sub-task, because after the operation has returned the flag is cleared
            // again and would show nothing.
            downloadFlags << Vtl15CagTaskAdmiral::instance()->isDownloadActive();
            Status status = Status_Ok;
            switch (operation->type()) {
            case Vtl15Imo::Operation_MassStorageEnter:
                status = massStorageAnswer;
                if (status == Status_Ok) {
                    // Set before the removal is reported, so that a scan started in answer to the
                    // notice already finds the drive.
                    m_inMassStorage = true;
                    // The analyzer's serial port goes away.
                    if (notifier != nullptr)
                        emit notifier->signalDeviceChanged(Vtl15IesDeviceNotifier::Action_Removal,
                                                           Vtl15IesDeviceNotifier::Type_Port,
                                                           usbUnit().medium().path());
                }
                break;
            // From here on foundAnalyzers() reports the link again and no longer the drive.
            case Vtl15Imo::Operation_MassStorageExit: m_inMassStorage = false; break;
            case Vtl15Imo::Operation_Connect:
                m_unit = task.unit();
                // Noted at the moment of connecting, since the flag is restored by the end and a
                // later look could not tell whether it had been set.
                suppressedAtConnect << suppressed;
                break;
            // Accepted without any effect on the card; it is visible only in the list of sent
            // operations.
            case Vtl15Imo::Operation_LogUpdate: break;
            case Vtl15Imo::Operation_DiskSize:
                if (answerDiskSize)
                    *static_cast<Vtl15CmotDiskSize*>(operation) = diskAnswer;
                else
                    status = m_files.execute(*operation);
                break;
            case Vtl15Imo::Operation_FileRead: status = read(task); break;
            case Vtl15Imo::Operation_FileRemove:
                // Resolved before the removal runs, while the card controller's state is still the
                // one the path was meant for. The entry is noted even if the removal then fails.
                removed << m_files.cardController().absoluteFilePath(
                    static_cast<Vtl15CmotFileRemove*>(operation)->path());
                status = m_files.execute(*operation);
                break;
            // Everything else, such as directory changes, goes to the card handler. Reads use the
            // same handler and name files within their folder, so both must share its current
            // directory.
            default: status = m_files.execute(*operation); break;
            }
            if (status != Status_Ok)
                return status;
        }
        return Status_Ok;
    }

    Vtl15CmgAnalyzerUnit presentUnit() const override { return m_unit; }
    void setPresentUnit(const Vtl15CmgAnalyzerUnit& unit) override { m_unit = unit; }
    const Vtl15ImtcCapabilities* capabilities(const Vtl15Imd& descriptor) const override
    {
        // Hands out pointers to members, which are valid as long as this controller lives; a
        // change a test makes to them later takes effect at the next query.
        return descriptor.medium() == Vtl15Imd::Medium_SDCard ? &driveCaps : &caps;
    }
    bool isBatchSupported() const override { return batch; }
    const Vtl15ImgDirTreeLayout* moduleDirTreeSpecs(const QString& moduleName) const override
    {
        return moduleName == kModule ? layout : nullptr;
    }
    // Only remembers the medium. foundAnalyzers() works out the result when asked, so a scan made
    // before the switch can find the drive after it.
    void scanModule(const QString&, Vtl15Imd::Medium medium) override { m_scanned = medium; }
    // Returns one unit at most. The drive needs a scan for SD cards while in mass storage, the
    // link needs a scan for USB outside it; in any other combination the list is empty.
    QList<Vtl15Imd> foundAnalyzers() const override
    {
        if (m_scanned == Vtl15Imd::Medium_SDCard && m_inMassStorage && driveAppears)
            return {driveUnit().medium()};
        if (m_scanned == Vtl15Imd::Medium_Usb && !m_inMassStorage)
            return {usbUnit().medium()};
        return {};
    }
    void sleepMs(int ms) override { sleeps << ms; }
    // Gives back the previous value, which lets the caller restore the flag instead of simply
    // clearing it.
    bool setFirmwareNotificationSuppressed(bool value) override
    {
        return std::exchange(suppressed, value);
    }

private:
    // Plays the answer to a FileRead: fails on request, notes the range, joins the blocks and
    // shortens the result if the test asked for that. The operation must be a FileRead, as the
    // cast is unchecked.
    Status read(Vtl15CmgTask& task)
    {
        // Once the counter is at 0 it stays there, so every further read times out. With 2, two
        // reads are served and the third fails. A timed-out read is not added to readFiles or
        // readRanges.
        if (readsBeforeFailure == 0)
            return Status_TimedOut;
        if (readsBeforeFailure > 0)
            --readsBeforeFailure;
        auto* read = static_cast<Vtl15CmotFileRead*>(task.operation());
        readFiles << read->path();
        readRanges
            << QStringLiteral("%1 %2+%3").arg(read->path()).arg(read->offset()).arg(read->size());
        QByteArray data;
        // Stops at the first block that cannot be read and keeps those before it. For a file of 26
        // * 4096 - 100 bytes, the read "24+2" gives one full block and one of 3996 bytes.
        for (qint32 i = 0; i < read->size(); ++i) {
            QByteArray block;
            if (m_files.cardController().readBlock(read->path(), quint64(read->offset() + i), 4096,
                                                   block)
                != Status_Ok)
                break;
            data += block;
        }
        // Chopping at least as many bytes as were read leaves nothing, and the read then counts as
        // failed.
        if (read->path() == shortFile)
            data.chop(shortBytes);
        read->setData(data);
        // No byte at all is an error, whether the file is missing or the offset lies behind its
        // end. A partial answer is a success, and noticing the shortfall is left to the download.
        return data.isEmpty() ? Status_ReadError : Status_Ok;
    }

    QString m_cardFolder;
    Vtl15CcfR35Card m_files;
    // Declared after the layout pointer that refers to it. That pointer takes only the address
    // while the controller is being built, so the order does not matter as long as nothing follows
    // it during construction.
    Vtl15CmgR35DirTreeLayout m_layout;
    bool m_inMassStorage = false;
    Vtl15Imd::Medium m_scanned = Vtl15Imd::Medium_Undefined;
};

// A moment in March 2026, the month of the card's day folders: at(2, 0) is midnight at the start
// of folder 20260302.
Vtl15CmtDateTime at(int day, int hour, int minute = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(2026, 3, quint8(day), quint8(hour), quint8(minute), 0);
    return t;
}

// Repeatable bytes, so that a test can work out a file's content again instead of keeping it. Byte
// i is (7 * i + 13 * path length) modulo 256: "ID.OQT" has 6 characters and starts with 78, 85,
// 92.
QByteArray contentOf(const QString& path, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + path.size() * 13) & 0xFF);
    return bytes;
}

} // namespace

// The download into an archive, the switch to mass storage and the removal, against a card
// folder: which files are taken, how entries are named, what missing files do, and that nothing
// is removed unless a complete archive was written and read back.
class TstVtl15IcdRnx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VtlTest::prepareEnvironment(); }
    void init();

    void directorySteps_data();
    void directorySteps();
    void downloadsIntoArchive_data();
    void downloadsIntoArchive();
    void readsTakeRunsOfWholePackets_data();
    void readsTakeRunsOfWholePackets();
    void prefixedLayoutDownloads_data();
    void prefixedLayoutDownloads();
    void dayFoldersByRange_data();
    void dayFoldersByRange();
    void missingFiles_data();
    void missingFiles();
    void failedDownloadKeepsTheEarlierArchive_data();
    void failedDownloadKeepsTheEarlierArchive();
    void emptyFileList();
    void recoveredLogWhileRecording_data();
    void recoveredLogWhileRecording();
    void massStorageSwitch_data();
    void massStorageSwitch();
    void switchWaitsForThePortToGo_data();
    void switchWaitsForThePortToGo();
    void removalNeedsVerifiedArchive_data();
    void removalNeedsVerifiedArchive();
    void removesDeepestFirst_data();
    void removesDeepestFirst();
    void removalGroupsBatch();
    void removalShowsItsProgress_data();
    void removalShowsItsProgress();
    void logCheck_data();
    void logCheck();
    void logRecovery_data();
    void logRecovery();
    void folderSizeCountsRecordings();
    void downloadFlagForTheTimeOfADownload_data();
    void downloadFlagForTheTimeOfADownload();
    void memoryInformationFollowsTheCollectedData();
    void presentPointsChooseTheDownload_data();
    void presentPointsChooseTheDownload();
    // Runs after each test row, also when a check ended it early. The import models are local
    // variables of the tests, so the installed pointer must not be carried over into the next row.
    void cleanup() { setImportPresentationModel(nullptr); }

private:
    // Writes a card file of the given size below the card folder.
    void put(const QString& relative, int size);
    // One name for all rows; init() removes the file, so an archive found there was written by the
    // current row.
    QString archivePath() const { return m_folder.filePath(QStringLiteral("out.trvar20")); }
    Vtl15CmdDownloadConfig config(const QList<int>& points, bool norm) const;
    QStringList archiveEntries() const;
    // An archive of an earlier download at the destination; its bytes.
    QByteArray putEarlierArchive() const;
    // The scratch files of downloads left in the destination's folder.
    QStringList scratchFiles() const;

    QTemporaryDir m_folder;
    QString m_card;
};

// Builds a fresh card before each row. Points 1 to 4 get a configuration and a norm file, while
// point 4 has no recordings. Several tests count on these exact names and sizes, so a change here
// shifts their sums and lists.
void TstVtl15IcdRnx::init()
{
    QVERIFY(m_folder.isValid());
    // The folder is named after the data row with spaces turned into underscores, as in
    // "cardlink_step_by_step". A test without data rows uses plain "card".
    m_card =
        m_folder.filePath(QStringLiteral("card%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    // Rows of different tests can share a tag, so whatever an earlier one left under the same name
    // has to go first.
    QDir(m_card).removeRecursively();
    QFile::remove(archivePath());
    QVERIFY(QDir().mkpath(m_card));
    put(QStringLiteral("ID.OQT"), 48);
    QFile log(QDir(m_card).filePath(QStringLiteral("OQTR35.LOG")));
    QVERIFY(log.open(QIODevice::WriteOnly));
    // Real log text instead of the byte pattern, since the log's start and stop lines are
    // evaluated. A start followed by a stop makes it a closed log of 2 * 47 = 94 bytes.
    log.write("M011 2026-03-02 10:00:00 Measurements started\r\n"
              "M111 2026-03-02 12:00:00 Measurements stopped\r\n");
    log.close();
    for (int point = 1; point <= 4; ++point) {
        put(QStringLiteral("POINT%1/POINT%1.PQC").arg(point), 300);
        put(QStringLiteral("POINT%1/NORM.CFG").arg(point), 512);
    }
    put(QStringLiteral("POINT1/20260302/26030201.PQA"), 10000);
    put(QStringLiteral("POINT1/20260302/26030201.VOV"), 30);
    // Not a recording: the download leaves it out, while the folder size and the removal include
    // it.
    put(QStringLiteral("POINT1/20260302/NOTES.TXT"), 5);
    // Lies after the range that config() sets, so a download with the default range must not
    // contain it.
    put(QStringLiteral("POINT1/20260305/26030501.PQA"), 4096);
    put(QStringLiteral("POINT2/20260302/26030201.PQA"), 100);
    put(QStringLiteral("POINT3/20260303/26030301.PQR"), 9000);
}

// Creates missing folders and replaces an existing file of the same name. A failed check in here
// ends this helper only; the calling test carries on with the failure recorded.
void TstVtl15IcdRnx::put(const QString& relative, int size)
{
    const QString path = QDir(m_card).filePath(relative);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contentOf(relative, size));
}

// A download of the given points into archivePath(). The range runs from 1 March to 4 March, both
// at midnight, so it takes in folders 20260302 and 20260303 but not 20260305. The flag asks for
// the norm files of all these points.
Vtl15CmdDownloadConfig TstVtl15IcdRnx::config(const QList<int>& points, bool norm) const
{
    Vtl15CmdDownloadConfig result;
    for (int point : points)
        result.setPoint(Vtl15CmgMeasurementPointNumber::fromNumber(point), norm);
    Vtl15CmtDateTimeRangeSet ranges;
    ranges.add(Vtl15CmtDateTimeRange(at(1, 0), at(4, 0)));
    result.setDateTimeRangeSet(ranges);
    result.setDestinationPath(archivePath());
    return result;
}

QStringList TstVtl15IcdRnx::archiveEntries() const
{
    Vtl15CeaArchiverTRVAR20 archive;
    // A marker instead of an empty list, so that a missing archive cannot pass for one without
    // entries.
    if (archive.open(archivePath(), Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return {QStringLiteral("<no archive>")};
    QStringList names = archive.entryNames();
    // Sorted, so that expected lists do not depend on the order of download. They have to be
    // written in the same order, with digits before capital letters.
    names.sort();
    return names;
}

// Gives the bytes as they are on disk, for comparison after a failed download. An empty result
// means that the archive could not be made, which callers must check before they rely on the
// comparison.
QByteArray TstVtl15IcdRnx::putEarlierArchive() const
{
    {
        // Lives in its own block so that the archiver is gone before the file is read back.
        Vtl15CeaArchiverTRVAR20 archive;
        if (archive.create(archivePath(), 1) != Status_Ok
            || archive.addEntryData(QStringLiteral("earlier"), QByteArray(5000, 'e'), true)
                != Status_Ok
            || archive.close() != Status_Ok)
            return QByteArray();
    }
    QFile file(archivePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TstVtl15IcdRnx::scratchFiles() const
{
    // The names start with a dot, which makes the files hidden on Unix; without QDir::Hidden the
    // list would be empty even if some were left behind.
    return QDir(m_folder.path())
        .entryList({QStringLiteral(".out.trvar20*")}, QDir::Files | QDir::Hidden);
}

void TstVtl15IcdRnx::directorySteps_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("same") << "/POINT1"
                          << "/POINT1" << QStringList();
    // An empty current directory means that the position is unknown, so the way starts at the root
    // and not with a step up.
    QTest::newRow("from nowhere") << "/POINT1"
                                  << "" << QStringList{"/", "POINT1"};
    // The shared parent is kept: one step up to POINT1, then down into the other day.
    QTest::newRow("day to day") << "/POINT1/20260303"
                                << "/POINT1/20260302" << QStringList{"..", "20260303"};
    QTest::newRow("up to the root") << "/"
                                    << "/POINT1" << QStringList{".."};
    // Nothing is shared but the root, so both levels are left before the two new ones are entered.
    QTest::newRow("across points")
        << "/POINT3/20260303"
        << "/POINT1/20260302" << QStringList{"..", "..", "POINT3", "20260303"};
}

void TstVtl15IcdRnx::directorySteps()
{
    QFETCH(QString, target);
    QFETCH(QString, current);
    QFETCH(QStringList, steps);
    QCOMPARE(Vtl15IcdRnx::changeDirectorySteps(target, current), steps);
}

void TstVtl15IcdRnx::downloadsIntoArchive_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("medium");
    QTest::newRow("link step by step") << false << int(Vtl15Imd::Medium_Usb);
    QTest::newRow("link in batches") << true << int(Vtl15Imd::Medium_Usb);
    QTest::newRow("card as a drive") << false << int(Vtl15Imd::Medium_SDCard);
}

void TstVtl15IcdRnx::downloadsIntoArchive()
{
    QFETCH(bool, batch);
    QFETCH(int, medium);
    Controller controller(m_card);
    controller.batch = batch;
    if (medium == Vtl15Imd::Medium_SDCard)
        controller.m_unit = controller.driveUnit();
    // Neither medium may switch, so that each row is carried out from start to end on the medium
    // it names.
    controller.caps.massStorage = false;
    controller.driveCaps.massStorage = false;
    const Vtl15CmdDownloadConfig download = config({1, 3}, true);
    Vtl15CmoiPointDownload operation(download);
    QCOMPARE(controller.execute(operation), Status_Ok);

    // The files of points 1 and 3 within the range, with the root's identity file and log.
    // NOTES.TXT and the folder 20260305 are missing on purpose.
    const QStringList expected{"ID.OQT",
                               "OQTR35.LOG",
                               "POINT1/20260302/26030201.PQA",
                               "POINT1/20260302/26030201.VOV",
                               "POINT1/NORM.CFG",
                               "POINT1/POINT1.PQC",
                               "POINT3/20260303/26030301.PQR",
                               "POINT3/NORM.CFG",
                               "POINT3/POINT3.PQC"};
    QCOMPARE(archiveEntries(), expected);
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.open(archivePath(), Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    for (const QString& name : expected) {
        if (name == QLatin1String("OQTR35.LOG"))
            continue;
        QFile source(QDir(m_card).filePath(name));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY2(readArchiveEntry(archive, name) == source.readAll(), qPrintable(name));
    }
    // Exactly the requested points count as verified. A later removal depends on this set.
    QCOMPARE(controller.verifiedDownloadPoints(), (QSet<int>{1, 3}));
}

// A recording is read in runs of whole packets once the first packet showed the link fast (here
// always), and what is left after the last whole packet is a read of its own: the driver then
// sends the telegrams that one read per packet gave. A slow link (here a read target of 0), a
// batch link and a link of single blocks read one packet at a time.
void TstVtl15IcdRnx::readsTakeRunsOfWholePackets_data()
{
    QTest::addColumn<int>("blocksPerRead");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("targetMs");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QStringList>("reads");
    // An hour in milliseconds, which no read from a local folder comes near, so the link counts as
    // fast in the rows that use it.
    const int fast = 3600000;
    // 100 blocks: the first packet takes 3, the run takes 32 packets of 3 which is 96, and 1 block
    // is left.
    QTest::newRow("a packet, a run and a block")
        << 3 << false << fast << 100 * 4096 << QStringList{"0+3", "3+96", "99+1"};
    // 200 blocks: 3 and two runs of 96 make 195. Of the 5 left, one whole packet of 3 is read,
    // then the remaining 2.
    QTest::newRow("runs up to the limit") << 3 << false << fast << 200 * 4096
                                          << QStringList{"0+3", "3+96", "99+96", "195+3", "198+2"};
    // The file ends inside its 26th block. After the first packet 23 blocks are left, of which 7
    // whole packets make 21, and the last 2 come on their own.
    QTest::newRow("a run and a short packet")
        << 3 << false << fast << 26 * 4096 - 100 << QStringList{"0+3", "3+21", "24+2"};
    QTest::newRow("a packet and a block")
        << 3 << false << fast << 4 * 4096 << QStringList{"0+3", "3+1"};
    QTest::newRow("slow link") << 3 << false << 0 << 7 * 4096 << QStringList{"0+3", "3+3", "6+1"};
    // One byte more than three blocks costs a fourth read.
    QTest::newRow("single blocks")
        << 1 << false << fast << 3 * 4096 + 1 << QStringList{"0+1", "1+1", "2+1", "3+1"};
    // 300 blocks in packets of 128 leave 44 for the last read.
    QTest::newRow("batch") << 128 << true << fast << 300 * 4096
                           << QStringList{"0+128", "128+128", "256+44"};
}

void TstVtl15IcdRnx::readsTakeRunsOfWholePackets()
{
    QFETCH(int, blocksPerRead);
    QFETCH(bool, batch);
    QFETCH(int, targetMs);
    QFETCH(int, bytes);
    QFETCH(QStringList, reads);
    const QString name = QStringLiteral("POINT1/20260302/26030201.PQA");
    // Replaces the 10000 bytes that init() wrote under this name.
    put(name, bytes);
    Controller controller(m_card);
    controller.caps.blocksPerRead = blocksPerRead;
    // The largest row has 300 * 4096 = 1228800 bytes, which is above the 1 MiB where the download
    // would otherwise switch to mass storage and read nothing over the link.
    controller.caps.massStorage = false;
    controller.batch = batch;
    controller.setReadTargetMs(targetMs);
    Vtl15CmoiPointDownload operation(config({1}, false));
    // Compared as text, so that a failure prints the names of both statuses.
    QCOMPARE(statusToString(controller.execute(operation)), statusToString(Status_Ok));

    QStringList recording;
    for (const QString& range : qAsConst(controller.readRanges)) {
        // The space after the name belongs to the match. The reads of the identity file, the log
        // and the configuration are dropped, and of the recording only the range is kept.
        if (range.startsWith(QLatin1String("26030201.PQA ")))
            recording << range.section(QLatin1Char(' '), 1);
    }
    QCOMPARE(recording, reads);
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.open(archivePath(), Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    // Right ranges alone would not show that the pieces were joined completely and in order, hence
    // the look at the content.
    QCOMPARE(readArchiveEntry(archive, name), contentOf(name, bytes));
}

void TstVtl15IcdRnx::prefixedLayoutDownloads_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("link step by step") << false;
    QTest::newRow("link in batches") << true;
}

// A card whose identity file, log and points lie below the layout's prefix (and nothing at the
// root): both ways of listing find them, and the archive names them without the prefix.
void TstVtl15IcdRnx::prefixedLayoutDownloads()
{
    QFETCH(bool, batch);
    // Clears the card that init() built. Otherwise the files at the root could be found and hide a
    // prefix that was ignored.
    QVERIFY(QDir(m_card).removeRecursively() && QDir().mkpath(m_card));
    put(QStringLiteral("REG/ID.OQT"), 48);
    put(QStringLiteral("REG/OQTR35.LOG"), 40);
    put(QStringLiteral("REG/POINT1/POINT1.PQC"), 300);
    put(QStringLiteral("REG/POINT1/20260302/26030201.PQA"), 5000);
    // Declared before the controller, which keeps a plain pointer to it, so that it is destroyed
    // after the controller.
    const PrefixedLayout prefixed;
    Controller controller(m_card);
    controller.layout = &prefixed;
    controller.batch = batch;
    controller.caps.massStorage = false;
    Vtl15CmoiPointDownload operation(config({1}, false));
    QCOMPARE(statusToString(controller.execute(operation)), statusToString(Status_Ok));
    QCOMPARE(
        archiveEntries(),
        (QStringList{"ID.OQT", "OQTR35.LOG", "POINT1/20260302/26030201.PQA", "POINT1/POINT1.PQC"}));
}

void TstVtl15IcdRnx::dayFoldersByRange_data()
{
    QTest::addColumn<Vtl15CmtDateTime>("from");
    QTest::addColumn<Vtl15CmtDateTime>("to");
    QTest::addColumn<QStringList>("days");
    // An hour in the middle of a day is enough to select that day's folder.
    QTest::newRow("range after midnight takes that day")
        << at(2, 8) << at(2, 9) << QStringList{"20260302"};
    // The range starts on 1 March, for which the card has no folder, and reaches 30 minutes into 2
    // March, which is enough to take that day.
    QTest::newRow("range ending before midnight")
        << at(1, 8) << at(2, 0, 30) << QStringList{"20260302"};
    QTest::newRow("whole days") << at(2, 0) << at(5, 23) << QStringList{"20260302", "20260305"};
    // Point 1 has no folder for 3 or 4 March. The download still succeeds, with an archive that
    // holds no recordings.
    QTest::newRow("day without range") << at(3, 0) << at(4, 12) << QStringList();
}

void TstVtl15IcdRnx::dayFoldersByRange()
{
    QFETCH(Vtl15CmtDateTime, from);
    QFETCH(Vtl15CmtDateTime, to);
    QFETCH(QStringList, days);
    Controller controller(m_card);
    controller.caps.massStorage = false;
    Vtl15CmdDownloadConfig download = config({1}, false);
    Vtl15CmtDateTimeRangeSet ranges;
    ranges.add(Vtl15CmtDateTimeRange(from, to));
    // Replaces the range that config() had set.
    download.setDateTimeRangeSet(ranges);
    QCOMPARE(controller.downloadPoints(download), Status_Ok);
    QStringList found;
    for (const QString& name : archiveEntries()) {
        const QString day = name.section(QLatin1Char('/'), 1, 1);
        // Two slashes mark a file in a day folder, as in "POINT1/20260302/26030201.PQA", whose
        // second part is the day. Each day is taken once although 20260302 holds two downloaded
        // files.
        if (name.count(QLatin1Char('/')) == 2 && !found.contains(day))
            found << day;
    }
    QCOMPARE(found, days);
}

void TstVtl15IcdRnx::missingFiles_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("norm");
    QTest::addColumn<int>("status");
    // A missing norm file never fails the download, even if it was asked for; it only leads to a
    // warning and a mark on the point.
    QTest::newRow("norm file of a point with norm flag") << "POINT1/NORM.CFG" << true << 0;
    QTest::newRow("norm file without norm flag") << "POINT1/NORM.CFG" << false << 0;
    QTest::newRow("point configuration")
        << "POINT1/POINT1.PQC" << true << int(Status_Analyzer_FileMissing);
    QTest::newRow("identification file") << "ID.OQT" << false << int(Status_Analyzer_FileMissing);
}

void TstVtl15IcdRnx::missingFiles()
{
    QFETCH(QString, missing);
    QFETCH(bool, norm);
    QFETCH(int, status);
    QVERIFY(QFile::remove(QDir(m_card).filePath(missing)));
    Controller controller(m_card);
    controller.caps.massStorage = false;
    // The analyzer's document marks point 1 exactly when its norm file was asked for and is
    // missing; an earlier mark is cleared, and the edited document is left alone.
    FakeSessionDocuments documents;
    const auto point1 = Vtl15CmgMeasurementPointNumber::fromNumber(1);
    // Both documents start out marked. This way the test sees a mark being cleared in document 1,
    // and sees that document 0 is not touched.
    documents.setNormFileFlag(1, point1, true);
    documents.setNormFileFlag(0, point1, true);
    Vtl15IasSettingsDocuments::setInstalled(&documents);
    // An announced message that does not appear fails the test, so it is announced only for the
    // row that asks for the norm file and does without it.
    if (status == Status_Ok && norm)
        QTest::ignoreMessage(QtWarningMsg, "Norm file(s) missing");
    const int result = int(controller.downloadPoints(config({1}, norm)));
    // Taken out before the first check, because a failing check leaves the function and would keep
    // a pointer to a destroyed local object installed.
    Vtl15IasSettingsDocuments::setInstalled(nullptr);
    QCOMPARE(result, status);
    // A failed download leaves no file at the destination, not even a partial one.
    QCOMPARE(QFile::exists(archivePath()), status == Status_Ok);
    QCOMPARE(controller.verifiedDownloadPoints().contains(1), status == Status_Ok);
    // True for the first row alone: the second does not ask for the norm file, and the other two
    // lack a different file.
    QCOMPARE(documents.normFileFlag(1, point1), norm && missing.endsWith("NORM.CFG"));
    QVERIFY(documents.normFileFlag(0, point1));
}

// A download that fails part way (a short answer, a broken link, no room for the archive) ends
// with the right status and leaves an earlier archive of the same name exactly as it was; files
// after the failing one are not fetched, and a norm file among them marks its point.
void TstVtl15IcdRnx::failedDownloadKeepsTheEarlierArchive_data()
{
    QTest::addColumn<QList<int>>("points");
    QTest::addColumn<QString>("shortFile");
    QTest::addColumn<int>("readsBeforeFailure");
    QTest::addColumn<qint64>("sizeLimit");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("normMarked");
    // Point 3's recording is the last file of the list: its own size check decides.
    QTest::newRow("last file answered short")
        << QList<int>{3} << "26030301.PQR" << -1 << qint64(0) << int(Status_SizeInvalid) << false;
    // The configuration comes before the recordings, which then miss in the archive.
    QTest::newRow("file answered short mid-download")
        << QList<int>{1} << "POINT1.PQC" << -1 << qint64(0) << int(Status_Analyzer_FileMissing)
        << false;
    // The log fails: the norm file that follows it never reaches the archive.
    QTest::newRow("link fails mid-download")
        << QList<int>{1} << QString() << 1 << qint64(0) << int(Status_Analyzer_FileMissing) << true;
    // The limit of 4096 bytes applies to any single file, so the growing archive runs into it.
    QTest::newRow("no room for the recordings")
        << QList<int>{1} << QString() << -1 << qint64(4096) << int(Status_NoResources) << false;
}

void TstVtl15IcdRnx::failedDownloadKeepsTheEarlierArchive()
{
    QFETCH(QList<int>, points);
    QFETCH(QString, shortFile);
    QFETCH(int, readsBeforeFailure);
    QFETCH(qint64, sizeLimit);
    QFETCH(int, status);
    QFETCH(bool, normMarked);
    // Written before the size limit is in place, as the limit would apply to this archive too.
    const QByteArray earlier = putEarlierArchive();
    QVERIFY(!earlier.isEmpty());
    Controller controller(m_card);
    controller.caps.massStorage = false;
    controller.shortFile = shortFile;
    controller.readsBeforeFailure = readsBeforeFailure;
    FakeSessionDocuments documents;
    Vtl15IasSettingsDocuments::setInstalled(&documents);

    // Files cannot grow past the limit, as on a full disk.
    std::optional<VtlTest::FileSizeLimit> limit;
    // A limit of 0 in the table stands for no limit at all.
    if (sizeLimit > 0)
        limit.emplace(rlim_t(sizeLimit));
    const int result = int(controller.downloadPoints(config(points, true)));
    // Lifted right after the download, so that neither the checks nor the test's own output run
    // under it.
    limit.reset();
    Vtl15IasSettingsDocuments::setInstalled(nullptr);

    QCOMPARE(result, status);
    QFile archive(archivePath());
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QCOMPARE(archive.readAll(), earlier);
    QCOMPARE(scratchFiles(), QStringList());
    QVERIFY(controller.verifiedDownloadPoints().isEmpty());
    const auto point = Vtl15CmgMeasurementPointNumber::fromNumber(points.first());
    QCOMPARE(documents.normFileFlag(1, point), normMarked);
    if (!shortFile.isEmpty()) {
        // The loop stopped at the short file.
        QCOMPARE(controller.readFiles.last(), shortFile);
        // A short answer is not asked for again.
        QCOMPARE(controller.readFiles.count(shortFile), 1);
    }
}

// With nothing to download the archive has no entry and the result is Status_NotFound; an
// earlier archive stays.
void TstVtl15IcdRnx::emptyFileList()
{
    const QByteArray earlier = putEarlierArchive();
    QVERIFY(!earlier.isEmpty());
    Controller controller(m_card);
    Vtl15CmgAnalyzerUnit unit = controller.usbUnit();
    const Vtl15CmgR35DirTreeLayout layout;
    // Calls the file stage directly with an empty list, past the listing that would otherwise
    // always find something on this card.
    QCOMPARE(controller.downloadFiles(unit, {}, config({1}, false), layout), Status_NotFound);
    QFile archive(archivePath());
    QVERIFY(archive.open(QIODevice::ReadOnly));
    QCOMPARE(archive.readAll(), earlier);
    QCOMPARE(scratchFiles(), QStringList());
    QVERIFY(!controller.sent.contains(Vtl15Imo::Operation_FileRead));
}

void TstVtl15IcdRnx::recoveredLogWhileRecording_data()
{
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("openLog");
    QTest::addColumn<bool>("recovered");
    // Only a running recording together with a log that lacks its last stop line leads to a
    // recovered copy; either one alone does not.
    QTest::newRow("recording with open log") << true << true << true;
    QTest::newRow("recording with closed log") << true << false << false;
    QTest::newRow("no recording") << false << true << false;
}

void TstVtl15IcdRnx::recoveredLogWhileRecording()
{
    QFETCH(bool, recording);
    QFETCH(bool, openLog);
    QFETCH(bool, recovered);
    // Adds a start without a stop behind the closed pair from init(), which leaves the log open.
    if (openLog) {
        QFile log(QDir(m_card).filePath(QStringLiteral("OQTR35.LOG")));
        QVERIFY(log.open(QIODevice::Append));
        log.write("M011 2026-03-02 13:00:00 Measurements started\r\n");
    }
    Controller controller(m_card);
    controller.caps.massStorage = false;
    controller.setRecordingRunning([recording] { return recording; });
    // A fixed clock in UTC, so that the time in the added line can be checked to the second.
    controller.setAnalyzerClock(
        [] { return QDateTime(QDate(2026, 3, 2), QTime(14, 5, 6), Qt::UTC); });
    QCOMPARE(controller.downloadPoints(config({1}, false)), Status_Ok);
    const QString name = QStringLiteral("OQTR35.LOG.recovered");
    QCOMPARE(archiveEntries().contains(name), recovered);
    if (recovered) {
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.open(archivePath(), Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly),
                 Status_Ok);
        const QByteArray bytes = readArchiveEntry(archive, name);
        // The copy is the original log followed by one line of its own. That line carries the
        // clock's time and ends in a bare line feed, unlike the log's other lines.
        QVERIFY(bytes.startsWith(readArchiveEntry(archive, QStringLiteral("OQTR35.LOG"))));
        QVERIFY(bytes.endsWith("A000 2026-03-02 14:05:06 Application: Import data started\n"));
    }
}

void TstVtl15IcdRnx::massStorageSwitch_data()
{
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<bool>("screensOpen");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("switched");
    QTest::addColumn<int>("status");
    // The card's other files of point 1 and the root: added up, then topped up by a big file.
    QTest::newRow("exactly 1 MiB stays on the link") << 0 << false << 0 << false << 0;
    // The limit itself still stays on the link; the switch needs more than 1048576 bytes.
    QTest::newRow("one byte more switches") << 1 << false << 0 << true << 0;
    QTest::newRow("polling screen open") << 1 << true << 0 << false << 0;
    // This refusal is expected during a recording, so the download falls back to the link and
    // succeeds. The next row shows that another refusal ends the download with its own status.
    QTest::newRow("rejected while recording")
        << 1 << false << int(Status_TemporaryUnavailable) << false << 0;
    QTest::newRow("refused otherwise")
        << 1 << false << int(Status_TimedOut) << false << int(Status_TimedOut);
}

void TstVtl15IcdRnx::massStorageSwitch()
{
    QFETCH(int, extraBytes);
    QFETCH(bool, screensOpen);
    QFETCH(int, answer);
    QFETCH(bool, switched);
    QFETCH(int, status);
    // The other files of this download: identity file 48, log 94, configuration 300, recordings
    // 10000 and 30, together 10472 bytes. The norm file is not asked for and does not count.
    const int others = 48 + 94 + 300 + 10000 + 30;
    // Fills the download up to the limit: 1048576 - 10472 = 1038104 bytes, plus the row's extra
    // byte.
    put(QStringLiteral("POINT1/20260302/26030202.PQA"), 1048576 - others + extraBytes);
    Controller controller(m_card);
    controller.massStorageAnswer = Status(answer);
    controller.setPollingScreensOpen([screensOpen] { return screensOpen; });
    QFile log(QDir(m_card).filePath(QStringLiteral("OQTR35.LOG")));
    // Guards the 94 in the sum above. If init() writes a different log, this fails instead of the
    // limit moving unnoticed.
    QCOMPARE(log.size(), qint64(94));
    if (answer != 0)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to switch to mass"));
    QCOMPARE(int(controller.downloadPoints(config({1}, false))), status);
    const bool asked = controller.sent.contains(Vtl15Imo::Operation_MassStorageEnter);
    // True for the refused rows as well, since requests are noted before they are answered.
    QCOMPARE(asked, extraBytes > 0 && !screensOpen);
    // Leaving mass storage is asked for only if it was really entered.
    QCOMPARE(controller.sent.contains(Vtl15Imo::Operation_MassStorageExit), switched);
    QVERIFY(!controller.isMassStorageActive());
    if (switched) {
        // The drive was read in pieces, not block reads over the link; the switch back waited
        // out the dwell time and the analyzer is on its link again.
        QCOMPARE(controller.sent.count(Vtl15Imo::Operation_FileRead), 0);
        // Waits up to the scan interval are the pauses between scans, so only a longer one proves
        // that the dwell time was observed.
        QVERIFY(std::any_of(controller.sleeps.begin(), controller.sleeps.end(), [](int ms) {
            return ms > Vtl15IcdRnx::kScanIntervalMs && ms <= Vtl15IcdRnx::kMassStorageDwellMs;
        }));
        QCOMPARE(controller.m_unit.medium().medium(), Vtl15Imd::Medium_Usb);
        // Neither connection of the switch offered a firmware upgrade (to the drive and back
        // to the link); the flag is as it was before.
        QCOMPARE(controller.suppressedAtConnect, (QList<bool>{true, true}));
    }
    // Holds for all rows, including those where the switch was refused.
    QVERIFY(!controller.suppressed);
    // Also checked where no switch took place, as the big file must then have come over the link.
    if (status == 0)
        QVERIFY(archiveEntries().contains(QStringLiteral("POINT1/20260302/26030202.PQA")));
}

void TstVtl15IcdRnx::switchWaitsForThePortToGo_data()
{
    QTest::addColumn<bool>("enables");
    QTest::newRow("port removal reported") << true;
    QTest::newRow("notifier cannot be enabled") << false;
}

// The wait for the port ends on its removal; a notifier that cannot start does not stop the
// switch, which then goes straight to the scan.
void TstVtl15IcdRnx::switchWaitsForThePortToGo()
{
    QFETCH(bool, enables);
    // 1 MiB in this file alone; with the card's other files the download is above the limit and
    // the switch is tried.
    put(QStringLiteral("POINT1/20260302/26030202.PQA"), 1048576);
    Controller controller(m_card);
    // Replaces the null factory set by the constructor. The controller under test owns the
    // notifier, while the test keeps a plain pointer to report the port's removal.
    controller.setNotifierFactory([&controller, enables] {
        auto made = std::make_unique<FakeNotifier>(enables);
        controller.notifier = made.get();
        // The notifier's lifetime is up to its owner, so the plain pointer is cleared on its
        // destruction; otherwise a later switch could emit on a dead object.
        QObject::connect(made.get(), &QObject::destroyed,
                         [&controller] { controller.notifier = nullptr; });
        return std::unique_ptr<Vtl15IesDeviceNotifier>(std::move(made));
    });
    if (!enables)
        QTest::ignoreMessage(QtWarningMsg, "Failed to enable notifier");
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(controller.downloadPoints(config({1}, false)), Status_Ok);
    // sleepMs() does not wait here, so the time measured is real waiting. A removal notice that
    // went unnoticed would use up the whole limit and fail this check.
    QVERIFY(clock.elapsed() < Vtl15IcdRnx::kPortRemovalWaitMs);
    QVERIFY(controller.sent.contains(Vtl15Imo::Operation_MassStorageExit));
}

void TstVtl15IcdRnx::removalNeedsVerifiedArchive_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("removes");
    QTest::newRow("verified download") << "" << true;
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("link fails mid-download") << "read" << false;
    QTest::newRow("cancelled") << "discard" << false;
    // The download itself succeeds, but it covers point 3, while the removal is for point 1.
    QTest::newRow("other point downloaded") << "point" << false;
}

void TstVtl15IcdRnx::removalNeedsVerifiedArchive()
{
    QFETCH(QString, failure);
    QFETCH(bool, removes);
    Controller controller(m_card);
    controller.caps.massStorage = false;
    QList<int> points{1};
    if (failure == QLatin1String("missing"))
        QVERIFY(QFile::remove(QDir(m_card).filePath(QStringLiteral("POINT1/POINT1.PQC"))));
    else if (failure == QLatin1String("read"))
        controller.readsBeforeFailure = 2;
    else if (failure == QLatin1String("point"))
        points = {3};
    if (failure == QLatin1String("discard")) {
        // Set before the download starts, which then ends with Status_Dequeued. It is cleared
        // again so that the removal below is turned down for lack of an archive and not as
        // cancelled.
        controller.setDiscarded(true);
        QCOMPARE(controller.downloadPoints(config(points, false)), Status_Dequeued);
        controller.setDiscarded(false);
    } else {
        const Status downloaded = controller.downloadPoints(config(points, false));
        const bool complete = failure.isEmpty() || failure == QLatin1String("point");
        // A missing configuration and a broken link end in the same status, because in both cases
        // files are absent from the archive.
        QCOMPARE(downloaded, complete ? Status_Ok : Status_Analyzer_FileMissing);
    }

    Vtl15CmdRemoveConfig remove;
    remove.setPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1), false);
    const Status status = controller.removePoints(remove);
    QCOMPARE(status == Status_Ok, removes);
    QCOMPARE(QFile::exists(QDir(m_card).filePath(QStringLiteral("POINT1/20260302/26030201.PQA"))),
             !removes);
    // Refused as a whole: no removal was even sent, so the card cannot be half emptied.
    if (!removes)
        QVERIFY(controller.removed.isEmpty());
}

void TstVtl15IcdRnx::removesDeepestFirst_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("keepNorm");
    QTest::newRow("step by step, norm kept") << false << true;
    QTest::newRow("step by step, norm removed") << false << false;
    QTest::newRow("batched, norm kept") << true << true;
    QTest::newRow("batched, norm removed") << true << false;
}

void TstVtl15IcdRnx::removesDeepestFirst()
{
    QFETCH(bool, batch);
    QFETCH(bool, keepNorm);
    // A folder inside the day folder, so that the order is tested over more than one level.
    put(QStringLiteral("POINT1/20260302/SUB/DEEP.BIN"), 3);
    Controller controller(m_card);
    controller.batch = batch;
    Vtl15CmdRemoveConfig remove;
    remove.setPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1), keepNorm);
    // No download ran on this controller, and the removal is expected to go through all the same.
    QCOMPARE(controller.removePoints(remove), Status_Ok);

    const QDir point(QDir(m_card).filePath(QStringLiteral("POINT1")));
    QStringList left = point.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.sort();
    // The configuration stays in either case, and the flag decides about the norm file alone.
    QCOMPARE(left, (keepNorm ? QStringList{"NORM.CFG", "POINT1.PQC"} : QStringList{"POINT1.PQC"}));
    QVERIFY(QFile::exists(QDir(m_card).filePath(QStringLiteral("POINT2/20260302/26030201.PQA"))));
    // Every entry goes after what it holds.
    for (int i = 0; i < controller.removed.size(); ++i) {
        // The slash is needed in the comparison: it keeps a name that merely begins the same way
        // from counting as content. Removing ".../20260302" before ".../20260302/SUB" would fail
        // here.
        for (int j = i + 1; j < controller.removed.size(); ++j)
            QVERIFY2(!controller.removed.at(j).startsWith(controller.removed.at(i) + '/'),
                     qPrintable(controller.removed.at(j)));
    }
    // The log is updated once everything is gone, so this must be the last operation.
    QCOMPARE(controller.sent.last(), Vtl15Imo::Operation_LogUpdate);
}

void TstVtl15IcdRnx::removalGroupsBatch()
{
    const auto entry = [](const char* path, bool file) {
        Vtl15CmgFileInfo info(file ? Vtl15CmgFileInfo::Type_File
                                   : Vtl15CmgFileInfo::Type_Directory);
        info.setPath(QString::fromLatin1(path));
        return info;
    };
    // Already in removal order, with files before their folder. Neighbours that belong to the same
    // folder form a group, and a folder belongs to its own group, not to its parent's.
    const QList<Vtl15CmgFileInfo> list{
        entry("/POINT1/20260303/B.PQA", true), entry("/POINT1/20260303/A.PQA", true),
        entry("/POINT1/20260303", false), entry("/POINT1/20260302", false),
        entry("/POINT1/NORM.CFG", true)};
    const QList<QList<Vtl15CmgFileInfo>> groups = Vtl15IcdRnx::removalGroups(list);
    // The groups are 20260303 with its two files, 20260302 by itself, and the norm file.
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups.at(0).size(), 3);

    const QList<Vtl15CmgTask> tasks =
        Vtl15IcdRnx::removalGroupTasks(groups.at(0), Vtl15CmgAnalyzerUnit());
    QStringList plan;
    for (const Vtl15CmgTask& task : tasks) {
        if (const auto* change = dynamic_cast<const Vtl15CmotDirectoryChange*>(task.operation()))
            plan << "cd " + change->path();
        else if (const auto* remove = dynamic_cast<const Vtl15CmotFileRemove*>(task.operation()))
            plan << "rm " + remove->path();
    }
    // The folder is entered once for all its files, which go in the order of the list. It is left
    // again before it is removed itself.
    QCOMPARE(plan,
             (QStringList{"cd /POINT1/20260303", "rm /POINT1/20260303/B.PQA",
                          "rm /POINT1/20260303/A.PQA", "cd ..", "rm /POINT1/20260303"}));
}

namespace {

// What the progress manager shows while something runs: the text and the bar's maximum.
class ShownProgress final : public Vtl15IegProgressDisplay
{
public:
    void update(const QPair<QString, QColor>& description, bool active, uint,
                uint displayMaximum) override
    {
        // Updates that report the end of a progress are left out, so the list holds only what was
        // shown while it ran.
        if (active)
            shown.append(qMakePair(description.first, displayMaximum));
    }
    QList<QPair<QString, uint>> shown;
};

} // namespace

void TstVtl15IcdRnx::removalShowsItsProgress_data()
{
    QTest::addColumn<bool>("batch");
    // The column is unsigned, and so the values need their suffix: Qt Test expects exactly the
    // type of the column.
    QTest::addColumn<uint>("steps");
    // Point 1 without its norm file kept: the day folder 20260302 with three files, 20260305
    // with one, and the norm file: step by step seven removals. In batches a folder sorts with
    // what it holds (its key is its own path), so the removals fall into three groups: 20260305
    // with its file, 20260302 with its three, and the norm file of the point folder.
    QTest::newRow("step by step") << false << 7u;
    QTest::newRow("batched") << true << 3u;
}

// The user sees the removal run as "Processing", one step per removal or per group.
void TstVtl15IcdRnx::removalShowsItsProgress()
{
    QFETCH(bool, batch);
    QFETCH(uint, steps);
    ShownProgress display;
    // The manager gets a pointer to a local object. It is taken back right after the removal,
    // ahead of the first check that could leave the function.
    Vtl15CegProgressManager::instance()->addDisplay(&display);
    Controller controller(m_card);
    controller.batch = batch;
    Vtl15CmdRemoveConfig remove;
    remove.setPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1), false);
    const Status status = controller.removePoints(remove);
    Vtl15CegProgressManager::instance()->removeDisplay(&display);
    QCOMPARE(status, Status_Ok);
    // Batching changes the number of steps shown, not the number of entries removed: there are 7
    // either way.
    QCOMPARE(uint(controller.removed.size()), batch ? 7u : steps);
    QStringList shown;
    for (const QPair<QString, uint>& step : qAsConst(display.shown))
        shown << QStringLiteral("%1 of %2").arg(step.first).arg(step.second);
    QVERIFY2(display.shown.contains(qMakePair(QStringLiteral("Processing"), steps)),
             qPrintable(shown.join(QStringLiteral(", "))));
    // The removal has ended its own progress; one left open would stay in the shared manager for
    // the tests after it.
    QCOMPARE(Vtl15CegProgressManager::instance()->activeCount(), 0);
}

void TstVtl15IcdRnx::logCheck_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QByteArray>("recovered");
    QTest::addColumn<int>("status");
    // A start line M011 with a later stop line M111 is closed; without the stop it is open.
    const QByteArray closed = "M011 2026-03-02 10:00:00 a\r\nM111 2026-03-02 12:00:00 b\r\n";
    const QByteArray open = "M011 2026-03-02 10:00:00 a\r\n";
    QTest::newRow("closed log") << closed << QByteArray() << 0;
    QTest::newRow("open log") << open << QByteArray() << int(Status_Analysis_DataError);
    // The log is still open, but the copy's closing A000 line lets the check succeed.
    QTest::newRow("open log, recovered copy closed")
        << open << QByteArray(open + "A000 2026-03-02 13:00:00 Application: Import data started\n")
        << 0;
    QTest::newRow("no dump archive") << QByteArray() << QByteArray() << int(Status_IOError);
}

// The log check reads the dump archive's log, and its recovered copy when the log is open.
void TstVtl15IcdRnx::logCheck()
{
    QFETCH(QByteArray, log);
    QFETCH(QByteArray, recovered);
    QFETCH(int, status);
    // Set before the dump path is asked for: any location taken from QStandardPaths then lies in a
    // test folder and not among the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    const QString dump = Vtl15CefTemporaryFilename::dumpFilePath();
    // A failed check in an earlier row skips the clean-up at the end, and the row without an
    // archive needs the file to be absent.
    QFile::remove(dump);
    // An empty log column stands for no archive at all, not for an archive with an empty log.
    if (!log.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(dump).path()));
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(dump, 1), Status_Ok);
        QCOMPARE(archive.addEntryData(QStringLiteral("OQTR35.LOG"), log, true), Status_Ok);
        if (!recovered.isEmpty())
            QCOMPARE(archive.addEntryData(QStringLiteral("OQTR35.LOG.recovered"), recovered, true),
                     Status_Ok);
        QCOMPARE(archive.close(), Status_Ok);
    }
    Controller controller(m_card);
    QCOMPARE(int(controller.importLog()), status);
    QFile::remove(dump);
}

void TstVtl15IcdRnx::logRecovery_data()
{
    QTest::addColumn<bool>("withDump");
    QTest::addColumn<int>("status");
    QTest::newRow("events of point 1") << true << 0;
    QTest::newRow("no dump archive") << false << int(Status_IOError);
}

// The recovery writes the substitute log of the dump archive from its recorded files.
void TstVtl15IcdRnx::logRecovery()
{
    QFETCH(bool, withDump);
    QFETCH(int, status);
    QStandardPaths::setTestModeEnabled(true);
    const QString dump = Vtl15CefTemporaryFilename::dumpFilePath();
    QFile::remove(dump);
    if (withDump) {
        // One event at 01:00 with no end: it lasts a minute.
        QByteArray event(30, '\0');
        auto* e = reinterpret_cast<uchar*>(event.data());
        e[0] = 'E';
        e[1] = 'V';
        e[2] = 30;
        e[8] = 1;
        // The time counts in steps of 0.1 ms: 01:00 is 3600 seconds, times 10000 gives 36000000.
        // It is stored in little-endian order whatever the machine.
        qToLittleEndian<quint32>(0x80000000u + 36000000u, e + 10);
        // No end is known. The recovery then counts a minute, which gives the stop at 01:01:00
        // expected below.
        qToLittleEndian<quint32>(0xFFFFFFFFu, e + 14);
        QVERIFY(QDir().mkpath(QFileInfo(dump).path()));
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(dump, 1), Status_Ok);
        // The test writes no date into the event, and the date in the expected lines is that of
        // the folder in this name.
        QCOMPARE(archive.addEntryData(QStringLiteral("POINT1/20260302/26030200.VOV"), event, true),
                 Status_Ok);
        QCOMPARE(archive.close(), Status_Ok);
    }
    Controller controller(m_card);
    Vtl15CmoiLogRecover recover;
    QCOMPARE(int(controller.process(recover)), status);
    if (withDump) {
        // A new archiver reads the file from disk, so the check covers what was really saved.
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.open(dump, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
        QCOMPARE(archive.readEntry(QStringLiteral("OQTR35.LOG.recovered")),
                 QByteArray(
                     "M011 2026-03-02 01:00:00 Measurements started by user recover, POINT 1\r\n"
                     "M111 2026-03-02 01:01:00 Measurements stopped by user recover, POINT 1\r\n"));
    }
    QFile::remove(dump);
}

void TstVtl15IcdRnx::folderSizeCountsRecordings()
{
    // The plain R35 controller is enough: it is only asked which folders and files count.
    const Vtl15CcdR35 controller;
    const QString point = QDir(m_card).filePath(QStringLiteral("POINT1"));
    // The day folders' recordings: not the configuration, the norm file or other files.
    QCOMPARE(Vtl15CefRnxCardController::folderSize(point, 4096, &controller),
             quint64(10000 + 30 + 5 + 4096));
    QVERIFY(controller.acceptsFolder(point, point + QStringLiteral("/20260302")));
    QVERIFY(!controller.acceptsFolder(point, point + QStringLiteral("/SCREENS")));
    QVERIFY(controller.acceptsFile(point, point + QStringLiteral("/20260302/26030201.PQA")));
    QVERIFY(!controller.acceptsFile(point, point + QStringLiteral("/POINT1.PQC")));
}

// The admiral's flag is set while a download runs its sub-tasks and cleared when it returns,
// also when it fails; other operations leave it clear.
void TstVtl15IcdRnx::downloadFlagForTheTimeOfADownload_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<int>("readsBeforeFailure");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("complete download") << true << -1 << true;
    // With 0 no read is served at all, yet sub-tasks before the first read have run, so there are
    // flags to look at.
    QTest::newRow("the reads fail") << true << 0 << false;
    // Without the identification key the sizes fail after their first sub-task.
    QTest::newRow("point sizes") << false << -1 << false;
}

void TstVtl15IcdRnx::downloadFlagForTheTimeOfADownload()
{
    QFETCH(bool, download);
    QFETCH(int, readsBeforeFailure);
    QFETCH(bool, succeeds);
    Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
    // The admiral is shared by the whole program, so a flag left by another test is cleared first.
    admiral->setDownloadActive(false);
    Controller controller(m_card);
    controller.caps.massStorage = false;
    controller.readsBeforeFailure = readsBeforeFailure;
    Vtl15CmoiPointDownload points(config({1, 3}, true));
    Vtl15CmoiPointSize sizes;
    // The cast gives both branches the common base type. The reference therefore binds to one of
    // the two operations above and not to a copy.
    Vtl15Imo& operation = download ? static_cast<Vtl15Imo&>(points) : sizes;
    QCOMPARE(controller.execute(operation) == Status_Ok, succeeds);
    // Without this, a run that sent nothing would pass the loop below unchecked.
    QVERIFY(!controller.downloadFlags.isEmpty());
    for (const bool active : qAsConst(controller.downloadFlags))
        QCOMPARE(active, download);
    QVERIFY(!admiral->isDownloadActive());
}

// The import model shows what the controller collected: the memory figures after the point
// sizes (a point's data size never above the memory), then the download's progress at every
// file-read step, up to all bytes; the points it marks present come back into the collected data.
void TstVtl15IcdRnx::memoryInformationFollowsTheCollectedData()
{
    Vtl15Cpi model;
    setImportPresentationModel(&model);
    Controller controller(m_card);
    // The drive copy reports every piece it copies.
    controller.m_unit = controller.driveUnit();
    // Starting on the drive, the download must not try another switch.
    controller.driveCaps.massStorage = false;
    controller.answerDiskSize = true;
    controller.diskAnswer.setBlockSize(512);
    // 2048 blocks of 512 bytes are the 1048576 bytes expected as the total.
    controller.diskAnswer.setBlockCount(2048);
    const quint64 total = 1048576;
    // The quota is given as a fraction and shown by the model in percent: 0.5 becomes 50.
    const auto usage = [](float quota, qint64 size, qint64 used) {
        Vtl15CmgPointUsage result;
        result.setQuota(quota);
        result.setSize(size);
        result.setUsed(used);
        return result;
    };
    const auto point = [](int number) {
        return Vtl15CmgMeasurementPointNumber::fromNumber(number);
    };
    controller.diskAnswer.setPointUsage(point(1), usage(0.5f, 524288, 20000));
    // Exactly 4096 used bytes are the card's folder entries: no data.
    controller.diskAnswer.setPointUsage(point(2), usage(0.25f, 262144, 4096));
    // More than the whole memory, as a damaged answer may say.
    controller.diskAnswer.setPointUsage(point(3), usage(0.25f, 262144, 2000000));

    Vtl15CmoiPointSize sizes;
    QCOMPARE(controller.execute(sizes), Status_Ok);
    const Vtl15CpiMemory& memory = model.memory();
    QCOMPARE(memory.totalSize(), total);
    QCOMPARE(controller.collectedData().diskSize(), total);
    QCOMPARE(memory.quota(point(1)), 50.0f);
    // About 3.81 percent. Worked out in float and only then widened, because a result computed in
    // double would differ by more than the comparison tolerates.
    QCOMPARE(memory.spaceUtilization(point(1)), double(20000.0f * 100.0f / 524288.0f));
    QCOMPARE(memory.dataSize(point(1)), quint64(20000));
    QCOMPARE(memory.quota(point(2)), 25.0f);
    QCOMPARE(memory.dataSize(point(2)), quint64(0));
    // The collected data keeps the answer as it came, 2000000 bytes; only the model limits the
    // figure to the memory's size.
    QCOMPARE(controller.collectedData().pointUsedBytes(point(3)), quint64(2000000));
    QCOMPARE(memory.dataSize(point(3)), total);
    // Point 4 is not part of the answer and shows as zero.
    QCOMPARE(memory.quota(point(4)), 0.0f);
    QCOMPARE(memory.dataSize(point(4)), quint64(0));
    // Asking for the sizes must not start or move the download's progress.
    QCOMPARE(model.progressData().percent(), 0.0f);
    QVERIFY(model.progressData().startTime().isNull());

    // Marked before the download, which leaves out requested points that the model does not mark.
    model.memory().setPointPresent(point(1), true);
    model.memory().setPointPresent(point(3), true);
    // Attached after the sizes were collected, so that it counts the changes of the download
    // alone.
    QSignalSpy progressChanges(&model.progressData(), SIGNAL(signalDataChanged()));
    const QDateTime before = QDateTime::currentDateTime();
    Vtl15CmoiPointDownload download(config({1, 3}, true));
    QCOMPARE(controller.execute(download), Status_Ok);

    // Adds up the sizes on the card and not in the archive, as progress counts the bytes received:
    // 20796 for these two points, the identity file and the log.
    quint64 listed = 0;
    for (const QString& name : archiveEntries())
        listed += quint64(QFileInfo(QDir(m_card).filePath(name)).size());
    const Vtl15CpiProgressData& progress = model.progressData();
    QCOMPARE(progress.receivedBytes(), listed);
    QCOMPARE(progress.percent(), 100.0f);
    QVERIFY(progress.startTime() >= before && progress.startTime() <= QDateTime::currentDateTime());
    // The start, then one step per copied file.
    QVERIFY2(progressChanges.count() > 5, qPrintable(QString::number(progressChanges.count())));
    QVERIFY(controller.collectedData().isPointPresent(point(1)));
    QVERIFY(!controller.collectedData().isPointPresent(point(2)));
    QVERIFY(controller.collectedData().isPointPresent(point(3)));
    // The memory figures stay as the sizes left them.
    QCOMPARE(memory.dataSize(point(1)), quint64(20000));
}

// With an import model the points it marks present choose, among the requested ones, what is
// downloaded and what the download vouches for; without one the request stands as it is.
void TstVtl15IcdRnx::presentPointsChooseTheDownload_data()
{
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<QList<int>>("requested");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("pointFolders");
    QTest::newRow("present 1 and 3 of 1 to 3") << true << QList<int>{1, 3} << QList<int>{1, 2, 3}
                                               << int(Status_Ok) << QStringList{"POINT1", "POINT3"};
    QTest::newRow("present 2 of 1 to 3")
        << true << QList<int>{2} << QList<int>{1, 2, 3} << int(Status_Ok) << QStringList{"POINT2"};
    // If no requested point is present, the request is refused before anything is read or written,
    // rather than ending in an archive without points.
    QTest::newRow("none of the requested present") << true << QList<int>{2, 4} << QList<int>{1, 3}
                                                   << int(Status_ArgumentInvalid) << QStringList();
    QTest::newRow("no import model") << false << QList<int>() << QList<int>{1, 2} << int(Status_Ok)
                                     << QStringList{"POINT1", "POINT2"};
}

void TstVtl15IcdRnx::presentPointsChooseTheDownload()
{
    QFETCH(bool, withModel);
    QFETCH(QList<int>, present);
    QFETCH(QList<int>, requested);
    QFETCH(int, status);
    QFETCH(QStringList, pointFolders);
    Vtl15Cpi model;
    // Filled in every row, but it has an effect only if it is installed below.
    for (int number : present)
        model.memory().setPointPresent(Vtl15CmgMeasurementPointNumber::fromNumber(number), true);
    if (withModel)
        setImportPresentationModel(&model);
    Controller controller(m_card);
    controller.caps.massStorage = false;
    Vtl15CmoiPointDownload download(config(requested, true));
    QCOMPARE(int(controller.execute(download)), status);

    QSet<int> verified;
    QStringList folders;
    if (status == Status_Ok) {
        for (const QString& name : archiveEntries()) {
            const QString first = name.section('/', 0, 0);
            // Files at the root have no slash and are skipped. The entries are sorted, so the
            // folders come out in the order of the expected list.
            if (name.contains('/') && !folders.contains(first))
                folders << first;
        }
        // The last digit of the folder name is the point's number: "POINT3" gives 3.
        for (const QString& folder : pointFolders)
            verified.insert(folder.right(1).toInt());
    } else {
        QVERIFY(!QFile::exists(archivePath()));
        QVERIFY(!controller.sent.contains(Vtl15Imo::Operation_FileRead));
    }
    QCOMPARE(folders, pointFolders);
    // After a refusal both sets are empty; otherwise a requested point that was left out must not
    // count as verified either.
    QCOMPARE(controller.verifiedDownloadPoints(), verified);
}

VTL_TEST_MAIN_CORE(TstVtl15IcdRnx)
#include "tst_vtl15icdrnx.moc"
