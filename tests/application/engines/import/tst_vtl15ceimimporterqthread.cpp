// The importer thread and its driver over a strategy whose steps write entries and feed bytes:
// the step lines in their fixed order (26 for a whole import, three when the first step fails),
// the thread's failures before any strategy exists, a stop that comes before it, the factory
// probe, the step after a whole import (run before the thread ends, and stopped by a stop asked
// meanwhile), and an import cut at several steps (cancelled or failing) that leaves an existing archive
// at the path as it was and no scratch file behind, while a whole import replaces it.

#include "TestFiles.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CeimImportStrategyFactoryOneStrategy.h"
#include "Vtl15CeimImporterQThread.h"
#include "Vtl15CeimRawDataFeeder.h"
#include "Vtl15IeimArchImportStrategy.h"

#include "UserFolders.h"
#include "Vtl15CefTemporaryFilename.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <QtCore/QElapsedTimer>
#include <QtCore/QSemaphore>

#include <atomic>

using namespace Vtl15;

namespace {

// How the next test strategy behaves: the step (1 to 12) that is cut, and how.
struct Plan
{
    // Both Cancel and BlockUntilCancelled let the step go on to its feeder, which meets the stop
    // there; Fail returns at once with an error. All of them act after the step's entry is
    // written.
    enum Cut {
        None,
        Cancel,
        Fail,
        BlockUntilCancelled
    };
    // Steps count from 1, so 0 matches none of them and leaves the import whole.
    int step = 0;
    Cut cut = None;
    // Any value but Status_Ok makes step 1 return before it writes its entry, unlike Fail, which
    // leaves an entry behind.
    Status analyzerStatus = Status_Ok;
};

// A factory creates the strategy from source, archive, range and point alone, so the plan reaches
// it through this global. It is not atomic: a test must fill it before it starts the thread and
// leave it alone while the thread runs.
Plan g_plan;
// Set on the importer thread while the test thread polls it, hence atomic.
std::atomic_bool g_blocked{false};

// Each step writes one entry and feeds 100 bytes through the context, as the real steps do.
class TestStrategy final : public Vtl15IeimArchImportStrategy
{
public:
    TestStrategy(const QString& source, const QString& archive, const Vtl15CmtDateTimeRange& range,
                 int point)
        : Vtl15IeimArchImportStrategy(source, archive, range, point)
    {
        // Twelve steps feed 100 bytes each, which makes 1200; a change to the number of steps or
        // to the bytes in step() has to be carried over here.
        context().setTotalBytes(1200);
    }

    QString identityFilePath() const override { return QStringLiteral("ID.OQT"); }
    QString analyzerName() const override { return QStringLiteral("OQT-TEST"); }

    Status importAnalyzer() override { return step(1, g_plan.analyzerStatus); }
    Status importConfiguration() override { return step(2); }
    Status importEN50160Configuration() override { return step(3); }
    Status importLogFile() override { return step(4); }
    Status importTimeZone() override { return step(5); }
    Status importOscillograms() override { return step(6); }
    Status importRMS() override { return step(7); }
    Status importTransients() override { return step(8); }
    Status importSignals() override { return step(9); }
    Status importAggregate() override { return step(10); }
    Status importEvents() override { return step(11); }
    Status importGpsPositions() override { return step(12); }

private:
    // The common body of all steps: write one entry, apply the planned cut if this is the step,
    // then feed 100 bytes. The number names the entry and is what g_plan.step is compared with.
    Status step(int number, Status result = Status_Ok)
    {
        if (result != Status_Ok)
            return result;
        // The entry is written before the cut, so a cut at step 4 happens with step1 to step4
        // already in the unfinished archive, and there is something to discard.
        const Status written =
            archive().addEntryData(QStringLiteral("step%1").arg(number), QByteArray(8, 'a'), false);
        if (written != Status_Ok)
            return written;
        if (number == g_plan.step) {
            if (g_plan.cut == Plan::Fail)
                return Status_Analysis_DataError;
            // No return here: the stop is only marked in the context, and the feeder below has to
            // notice it and end the step.
            if (g_plan.cut == Plan::Cancel)
                context().forceEndOfFeed();
            if (g_plan.cut == Plan::BlockUntilCancelled) {
                g_blocked = true;
                QElapsedTimer waited;
                waited.start();
                // The wait has a limit, so a stop that gets lost ends in a failed check and not in
                // a test that hangs.
                while (!context().isEndOfFeedForced() && waited.elapsed() < VtlTest::kWaitTimeoutMs)
                    QThread::msleep(5);
            }
        }
        Vtl15CeimRawDataFeeder feeder(&context());
        feeder.addDay(Vtl15CmtDateTime(), QByteArray(100, 'x'));
        Status status = Status_Ok;
        // Pieces of 10 out of 100 bytes: ten calls give Status_Ok and the eleventh ends the loop.
        while ((status = feeder.next(10)) == Status_Ok) { }
        // Running out of data is the normal end of a step, so it becomes Status_Ok; any other
        // status, such as that of a forced stop, is passed on.
        return status == Status_EndOfFile ? Status_Ok : status;
    }
};

// A factory that is found but yields no strategy, used to tell that case from having no factory at
// all.
class NullFactory final : public Vtl15IeimImportStrategyFactory
{
public:
    std::unique_ptr<Vtl15IeimImportStrategy>
    createStrategy(const QString&, const QString&, const Vtl15CmtDateTimeRange&, int) const override
    {
        return nullptr;
    }
};

// Threads receive this factory by address, so it lives at namespace scope and outlasts every one
// of them.
const Vtl15CeimImportStrategyFactoryOneStrategy<TestStrategy> kFactory;

// Runs one import to its end and returns its log lines; the status comes back through the last
// parameter. The lambda ignores the source it is given and always hands out the factory passed in,
// which may be null.
QStringList runImport(const QString& source, const QString& archive,
                      const Vtl15IeimImportStrategyFactory* factory, Status& status)
{
    QStringList lines;
    Vtl15CeimImporterQThread thread(
        source, archive, Vtl15CmtDateTimeRange(), 0, [factory](const QString&) { return factory; },
        [&lines](const QString& line) { lines.append(line); });
    thread.start();
    // The lines are collected through a reference to a local, so neither they nor the status may
    // be read or returned before the thread has ended.
    thread.wait();
    status = thread.status();
    return lines;
}

// A recording folder the raw archive opens (one file is enough for the test steps).
QString sourceIn(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("card"));
    QDir().mkpath(path);
    // The content is no real identity record; the test strategy's steps never read it.
    QFile file(path + QStringLiteral("/ID.OQT"));
    if (file.open(QIODevice::WriteOnly))
        file.write("id");
    return path;
}

using VtlTest::fileBytes;

// An archive that cannot be opened gives an empty list, so a check for 12 entries fails for a
// missing file too.
QStringList entriesOf(const QString& path)
{
    Vtl15CeaArchiverTRVAR20 archive;
    if (archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return {};
    return archive.entryNames();
}

// The order matters: wholeImport() builds the expected log from it, and it matches the step
// numbers 1 to 12 of TestStrategy.
const QStringList kStepNames{"importAnalyzer",  "importConfiguration", "importEN50160Configuration",
                             "importLogFile",   "importTimeZone",      "importOscillograms",
                             "importRMS",       "importTransients",    "importSignals",
                             "importAggregate", "importEvents",        "importGpsPositions"};

} // namespace

// Each test sets g_plan, runs the importer thread over a temporary folder, and then checks the
// status, the log lines and what lies at the archive and scratch paths. Tests that stop the import
// midway use semaphores or g_blocked to know where the thread is, so that they do not depend on
// timing.
class TestImporterQThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void wholeImport();
    void firstStepFails();
    void cutImportKeepsExistingArchive_data();
    void cutImportKeepsExistingArchive();
    void cancelFromAnotherThread();
    void stopBeforeStrategy_data();
    void stopBeforeStrategy();
    void stepAfterTheImportEndsItAndTakesAStop();
    void noStrategy_data();
    void noStrategy();
    void probe_data();
    void probe();

private:
    VtlTest::TemporaryUserFolders m_folders;
};

// Qt Test calls this before every test function and every data row, so a plan set by one row
// cannot leak into the next.
void TestImporterQThread::init()
{
    g_plan = Plan();
    g_blocked = false;
}

void TestImporterQThread::wholeImport()
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("out.trvar20"));
    Status status = Status_NotSet;
    const QStringList lines = runImport(sourceIn(dir), archive, &kFactory, status);

    QCOMPARE(status, Status_Ok);
    QStringList expected{"import: Start"};
    // Two lines for each of the 12 steps, plus the opening and the closing line of the import,
    // make 26.
    for (const QString& name : kStepNames)
        expected << name + ": Start" << name + ": " + statusToString(Status_Ok);
    expected << "import: " + statusToString(Status_Ok);
    // The size is checked before the loop, which indexes expected by the positions in lines.
    QCOMPARE(lines.size(), 26);
    // The source line number in the prefix is matched as any digits, so edits to the importer do
    // not break the test.
    const QRegularExpression prefix(
        QStringLiteral("^l:[0-9]+ Vtl15::Status Vtl15::Vtl15CeimImporter::import\\(\\) "));
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(prefix.match(lines.at(i)).hasMatch(), qPrintable(lines.at(i)));
        QCOMPARE(QString(lines.at(i)).remove(prefix), expected.at(i));
    }
    QCOMPARE(entriesOf(archive).size(), 12);
    QVERIFY(!QFile::exists(Vtl15IeimArchImportStrategy::scratchPathOf(archive)));
}

void TestImporterQThread::firstStepFails()
{
    // The failing first step leaves three lines: the import's start, the step's start and the
    // step's status. No second step begins and there is no closing import line.
    g_plan.analyzerStatus = Status_Analysis_DataError;
    QTemporaryDir dir;
    Status status = Status_NotSet;
    const QStringList lines =
        runImport(sourceIn(dir), dir.filePath(QStringLiteral("out.trvar20")), &kFactory, status);
    QCOMPARE(status, Status_Analysis_DataError);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).endsWith(QStringLiteral(" import: Start")));
    QVERIFY(lines.at(1).endsWith(QStringLiteral(" importAnalyzer: Start")));
    QVERIFY(lines.at(2).endsWith(" importAnalyzer: " + statusToString(Status_Analysis_DataError)));
}

void TestImporterQThread::cutImportKeepsExistingArchive_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<Status>("expected");

    // The steps sampled include the first and the last, where a cut comes with one entry written
    // or with all twelve.
    for (int step : {1, 4, 6, 10, 12}) {
        QTest::addRow("cancel at step %d", step)
            << step << int(Plan::Cancel) << true << Status_Terminated;
        QTest::addRow("fail at step %d", step)
            << step << int(Plan::Fail) << true << Status_Analysis_DataError;
    }
    // With nothing at the path beforehand, a cancelled import must leave nothing there either.
    QTest::newRow("cancel, no archive before")
        << 10 << int(Plan::Cancel) << false << Status_Terminated;
    QTest::newRow("whole import replaces") << 0 << int(Plan::None) << true << Status_Ok;
}

void TestImporterQThread::cutImportKeepsExistingArchive()
{
    QFETCH(int, step);
    QFETCH(int, cut);
    QFETCH(bool, existing);
    QFETCH(Status, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    if (existing) {
        // The earlier archive holds a single entry named "before", which no step writes, so old
        // and new content cannot be confused.
        Vtl15CeaArchiverTRVAR20 before;
        QCOMPARE(before.create(path, 1), Status_Ok);
        QCOMPARE(before.addEntryData(QStringLiteral("before"), QByteArray("old"), false),
                 Status_Ok);
        QCOMPARE(before.close(), Status_Ok);
    }
    const QByteArray bytesBefore = fileBytes(path);

    g_plan.step = step;
    // The column is a plain int, so the value is cast back to the enum here.
    g_plan.cut = Plan::Cut(cut);
    Status status = Status_NotSet;
    runImport(sourceIn(dir), path, &kFactory, status);
    QCOMPARE(status, expected);
    QVERIFY(!QFile::exists(Vtl15IeimArchImportStrategy::scratchPathOf(path)));
    if (expected == Status_Ok) {
        QCOMPARE(entriesOf(path).size(), 12);
    } else if (existing) {
        // Comparing the bytes is stricter than comparing the entry names: it also catches an
        // archive that was rewritten with the same entries.
        QCOMPARE(fileBytes(path), bytesBefore);
        QCOMPARE(entriesOf(path), QStringList{"before"});
    } else {
        QVERIFY(!QFile::exists(path));
    }
}

void TestImporterQThread::cancelFromAnotherThread()
{
    // By step 10 nine steps have fed 900 of the 1200 bytes, so there has been progress to report
    // before the import blocks.
    g_plan.step = 10;
    g_plan.cut = Plan::BlockUntilCancelled;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    Vtl15CeimImporterQThread thread(sourceIn(dir), path, Vtl15CmtDateTimeRange(), 0,
                                    [](const QString&) { return &kFactory; });
    QSignalSpy progress(&thread, &Vtl15CeimImporterQThread::signalProgressInfo);
    thread.start();
    // The stop is sent only once step 10 is known to be waiting; sent earlier, it would test a
    // different case.
    QTRY_VERIFY_WITH_TIMEOUT(g_blocked.load(), VtlTest::kWaitTimeoutMs);
    thread.slotForceEOF();
    // Asking a second time must change nothing, as the same status and the same absent files are
    // expected.
    thread.slotForceEOF();
    QVERIFY(thread.wait(VtlTest::kWaitTimeoutMs));
    QCOMPARE(thread.status(), Status_Terminated);
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(Vtl15IeimArchImportStrategy::scratchPathOf(path)));
    QVERIFY(progress.count() >= 1);
}

void TestImporterQThread::stopBeforeStrategy_data()
{
    QTest::addColumn<bool>("whileProbing");
    QTest::newRow("before the thread starts") << false;
    QTest::newRow("while the models are probed") << true;
}

// A stop that comes before the strategy exists ends the thread at once: no step runs, no archive
// is begun, and whoever waits for the thread (the import dialog) is not left waiting for a whole
// import.
void TestImporterQThread::stopBeforeStrategy()
{
    QFETCH(bool, whileProbing);
    // Were the stop lost, the import would block in its aggregate step until the wait is over.
    g_plan.step = 10;
    g_plan.cut = Plan::BlockUntilCancelled;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    // The two semaphores fix the order: probing tells the test that the lookup has begun, and
    // stopped holds the lookup until the stop has been asked.
    QSemaphore probing;
    QSemaphore stopped;
    QStringList lines;
    Vtl15CeimImporterQThread thread(
        sourceIn(dir), path, Vtl15CmtDateTimeRange(), 0,
        [&](const QString&) {
            if (whileProbing) {
                probing.release();
                stopped.tryAcquire(1, VtlTest::kWaitTimeoutMs);
            }
            // A working factory is returned even after the stop, so only the stop can be what
            // keeps the import from running.
            return &kFactory;
        },
        [&lines](const QString& line) { lines.append(line); });
    if (!whileProbing)
        thread.slotForceEOF();
    QElapsedTimer clock;
    clock.start();
    thread.start();
    if (whileProbing) {
        QVERIFY(probing.tryAcquire(1, VtlTest::kWaitTimeoutMs));
        thread.slotForceEOF();
        // Released after slotForceEOF(), so the lookup cannot return before the stop is in place.
        stopped.release();
    }
    QVERIFY(thread.wait(VtlTest::kWaitTimeoutMs));
    // Had a wait run into its limit, the thread might still end with the expected status; the
    // elapsed time shows that it ended promptly.
    QVERIFY(clock.elapsed() < VtlTest::kWaitTimeoutMs);
    QCOMPARE(statusToString(thread.status()), statusToString(Status_Terminated));
    // This alone would only show that step 10 was not reached; the empty list of lines below shows
    // that no step was even announced.
    QVERIFY(!g_blocked.load());
    QCOMPARE(lines, QStringList());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(Vtl15IeimArchImportStrategy::scratchPathOf(path)));
}

// The step after a whole import runs before the thread ends, over the archive written, so that
// whoever meets the import's end meets the step's work done; a stop asked while it runs reaches
// it, and the import keeps its status and its archive.
void TestImporterQThread::stepAfterTheImportEndsItAndTakesAStop()
{
    g_plan.step = 0;
    g_plan.cut = Plan::None;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    QSemaphore inStep;
    std::atomic_bool sawStop{false};
    QString stepPath;
    // The step is installed through a static setter, not on one thread object, and its lambda
    // refers to locals of this test. It has to be set before the thread starts and removed before
    // those locals go.
    Vtl15CeimImporterQThread::setImportedArchiveStep(
        [&](const QString& archive, const std::atomic_bool& stopAsked, Vtl15IeimWrittenRows*) {
            stepPath = archive;
            inStep.release();
            QElapsedTimer waited;
            waited.start();
            while (!stopAsked.load() && waited.elapsed() < VtlTest::kWaitTimeoutMs)
                QThread::msleep(1);
            // Stores whether the loop ended through the stop or through its time limit, which the
            // test checks once the thread is done.
            sawStop.store(stopAsked.load());
        });
    Vtl15CeimImporterQThread thread(sourceIn(dir), path, Vtl15CmtDateTimeRange(), 0,
                                    [](const QString&) { return &kFactory; });
    thread.start();
    QVERIFY(inStep.tryAcquire(1, VtlTest::kWaitTimeoutMs));
    // The thread is still in the step: its end waits for it.
    QVERIFY(!thread.isFinished());
    // The import itself is finished by now, but its status is not shown until the step has
    // returned.
    QCOMPARE(thread.status(), Status_NotSet);
    thread.slotForceEOF();
    QVERIFY(thread.wait(VtlTest::kWaitTimeoutMs));
    // Removed only after the wait, when the thread can no longer be inside the lambda.
    Vtl15CeimImporterQThread::setImportedArchiveStep({});
    QVERIFY(sawStop.load());
    QCOMPARE(stepPath, path);
    // The stop came after the import was whole, so it ends the step but does not turn Status_Ok
    // into Status_Terminated.
    QCOMPARE(thread.status(), Status_Ok);
    QCOMPARE(entriesOf(path).size(), 12);
}

void TestImporterQThread::noStrategy_data()
{
    QTest::addColumn<bool>("withFactory");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no module") << false << "Unable to find module with import strategy";
    QTest::newRow("no strategy") << true << "Unable to create import strategy";
}

void TestImporterQThread::noStrategy()
{
    QFETCH(bool, withFactory);
    QFETCH(QString, warning);
    static const NullFactory nullFactory;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.trvar20"));
    // Announced before the run, because Qt Test fails the function if the expected warning does
    // not appear.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // Starts as Status_Ok, so the Status_NotSet expected below must have come from the thread.
    Status status = Status_Ok;
    const QStringList lines =
        runImport(sourceIn(dir), path, withFactory ? &nullFactory : nullptr, status);
    QCOMPARE(status, Status_NotSet);
    QVERIFY(lines.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestImporterQThread::probe_data()
{
    QTest::addColumn<Status>("analyzer");
    QTest::addColumn<Status>("expected");
    QTest::newRow("read") << Status_Ok << Status_Ok;
    // A record that is read but has too old a firmware still shows that this strategy knows the
    // recording, so the probe answers Status_Ok; other analyzer errors are passed on.
    QTest::newRow("firmware not supported counts")
        << Status_Analysis_FirmwareVerNotSupported << Status_Ok;
    QTest::newRow("not read") << Status_Analysis_DataError << Status_Analysis_DataError;
}

void TestImporterQThread::probe()
{
    QFETCH(Status, analyzer);
    QFETCH(Status, expected);
    g_plan.analyzerStatus = analyzer;
    QTemporaryDir dir;
    QCOMPARE(kFactory.import(sourceIn(dir)), expected);
    // tempPath() gives a file path, so its parent is the folder to look in. Hidden files are
    // listed as well, and the probe must have left none of either kind.
    const QDir scratch(QFileInfo(Vtl15CefTemporaryFilename::tempPath()).absolutePath());
    QCOMPARE(scratch.entryList(QDir::Files | QDir::Hidden), QStringList());
    static const NullFactory nullFactory;
    // Without a strategy the probe gives a status of its own, distinct from a strategy that failed
    // to read the recording.
    QCOMPARE(nullFactory.import(sourceIn(dir)), Status_NotSupported);
}

VTL_TEST_MAIN_CORE(TestImporterQThread)
#include "tst_vtl15ceimimporterqthread.moc"
