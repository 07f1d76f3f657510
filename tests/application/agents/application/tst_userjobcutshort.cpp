// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// The analyzer gone in the middle of a job: a point's recording read from the main window into
// an analysis, once to the end and saved, then again with the analyzer gone while the download
// runs; the simulated network analyzer gone while its recording is asked for; and live mode with
// the analyzer gone. Each loss ends with one message, the work that used
// the link stops, the log stays quiet, and the recording saved before is left as it was.
#include "ScriptedRunWidgets.h"
#include "SimFaults.h"
#include "SimModels.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvDataRetrieval.h"
#include "VtlTest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

#include <atomic>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr quint16 kPin = 123;
constexpr int kDownloadTimeoutMs = 120000;
// How long the log is watched once the loss was told.
constexpr int kQuietWatchMs = 3000;
// The polls answered before the analyzer goes.
constexpr int kPollsBeforeTheLoss = 2;
// The transfer that was running when the analyzer went may still be ending (it tells its own
// failure once, on its worker thread, beside the loss): the watch starts when the log has been
// still for this long.
constexpr int kSettledLogMs = 500;
// The pause the analyzer takes before each answer to a file read while the second download
// runs, so that it is still running when the analyzer goes; and how many reads it answers first.
constexpr int kSlowReadMs = 40;
constexpr int kReadsBeforeTheLoss = 6;
// The simulated analyzer the program registers on the local network.
const QString kNetworkModule = QStringLiteral("OQT-R69P");
const QString kNetworkSerial = QStringLiteral("WA0000");
constexpr quint16 kNetworkCode = 472;
// The pause the simulated analyzer takes before it answers the reading's first request.
constexpr int kSlowListingMs = 500;
const int kDirectoryChange =
    Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_CurrentDirectoryChange;
const int kFileRead = Vtl15CmtR35ProtocolConsts::TelegramIdentifier_FileSystem_FileRead;

std::atomic<int> g_warnings{0};
QtMessageHandler g_previousHandler = nullptr;

// Counts the warnings of every thread and passes every line on to Qt Test.
void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        ++g_warnings;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// How the analyzer goes: it falls silent with its link still open (power gone behind the
// cable's converter), its link goes at the next request and at every one after it, or the whole
// simulator stops with every link and listener it had.
enum class Loss {
    Silent,
    Dropped,
    Stopped
};

void loseAnalyzer(Vtl::SimThread& simulator, Loss loss)
{
    if (loss == Loss::Stopped) {
        simulator.stop();
        return;
    }
    Vtl::SimFault fault;
    fault.kind = loss == Loss::Silent ? Vtl::SimFault::Kind_Silence : Vtl::SimFault::Kind_DropLink;
    simulator.faults()->clear();
    simulator.faults()->add(fault);
}

QByteArray digestOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// Every file below folder, by path relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

Q_DECLARE_METATYPE(Loss)

class TstUserJobCutShort : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobCutShort(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    QString m_serial;

    Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }
    QString savedRecording() const { return m_program.home() + QStringLiteral("/site.oqtR35"); }

    // The analyzer on its cable, with a day of recording on its card.
    bool startAnalyzer()
    {
        m_simulator.reset();
        const QString model = QStringLiteral("OQT-R35");
        m_serial = QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
        m_simulator = VtlTest::startUsbAnalyzer(
            m_program, model, kPin, m_program.home() + QStringLiteral("/analyzer-card"), 1);
        return m_simulator != nullptr;
    }

    // Analysis from the main window, point 1 ticked and read, as the user does; the data
    // retrieval page is returned once the reading started (null when it could not start).
    Vtl15CwsAnalysis* startReading()
    {
        window()->action(QStringLiteral("actionAnalyze"))->trigger();
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        if (!screen || !QTest::qWaitFor([screen] {
                return screen->page() == Vtl15CwsAnalysis::Page_DataRetrieval;
            }))
            return nullptr;
        auto* retrieval = qobject_cast<Vtl15CwvDataRetrieval*>(screen->dataRetrieval());
        auto* read = retrieval
            ? retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"))
            : nullptr;
        // A simulated analyzer's points are all read, ticked and locked by the page.
        if (!read || !QTest::qWaitFor([retrieval, read] {
                return read->isEnabled() || retrieval->pointCheckBox(0)->isEnabled();
            }))
            return nullptr;
        if (retrieval->pointCheckBox(0)->isEnabled() && !retrieval->pointCheckBox(0)->isChecked())
            retrieval->pointCheckBox(0)->click();
        if (!read->isEnabled())
            return nullptr;
        read->click();
        return screen;
    }

    // Waits until no warning came for kSettledLogMs, at most kDownloadTimeoutMs (a log that
    // never settles then fails the quiet watch that follows).
    static void waitForSettledLog()
    {
        QElapsedTimer total;
        total.start();
        QElapsedTimer still;
        still.start();
        int seen = g_warnings;
        while (still.elapsed() < kSettledLogMs && total.elapsed() < kDownloadTimeoutMs) {
            QTest::qWait(50);
            if (g_warnings != seen) {
                seen = g_warnings;
                still.restart();
            }
        }
    }

    // The loss told, the analyzer no longer present, and then a quiet log for a while.
    void verifyQuietLoss(const Vtl::SimThread& simulator, const VtlTest::MessageAnswers& messages,
                         const QList<int>& expected)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!messages.asked().isEmpty(), kDownloadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid(),
                                 kDownloadTimeoutMs);
        waitForSettledLog();
        const int warningsAtTheLoss = g_warnings;
        // Nothing goes to the analyzer any more: every poll and scan that used the link stopped.
        // (A stopped simulator has nothing left to reach.)
        const Vtl::SimTelegramCounter* counter = simulator.counter();
        const int received = counter ? counter->total() : 0;
        // A check that nothing happens (no line written, no telegram sent): one watch for both.
        QTest::qWait(kQuietWatchMs);
        QCOMPARE(g_warnings - warningsAtTheLoss, 0);
        if (counter)
            QCOMPARE(counter->total(), received);
        QStringList told;
        for (const VtlTest::MessageAnswers::Shown& message : messages.shown())
            told << QStringLiteral("%1 %2").arg(message.id).arg(message.text.simplified());
        QVERIFY2(messages.asked() == expected, qPrintable(told.join(QStringLiteral("; "))));
        QVERIFY(!window()->action(QStringLiteral("actionDisconnect"))->isEnabled());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(startAnalyzer());
        g_previousHandler = qInstallMessageHandler(countingHandler);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previousHandler);
        m_simulator.reset();
    }

    void cleanup()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
        Vtl15CagUserInterface::instance()->closeAnalysisScreen();
    }

    // The first reading goes to the end and the user saves it.
    void readingSaved()
    {
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        files.choose(savedRecording());
        QVERIFY(VtlTest::connectFromMainWindow(m_serial, QString::number(kPin)));
        Vtl15CwsAnalysis* screen = startReading();
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15CwsAnalysis::Page_Timeline),
                                  kDownloadTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(savedRecording()).size() > 0, VtlTest::kWaitTimeoutMs);
        QCOMPARE(messages.asked(), QList<int>());
    }

    // The same reading again, into the same file, with the analyzer gone half-way.
    void analyzerGoneDuringDownload_data()
    {
        QTest::addColumn<Loss>("loss");
        QTest::newRow("silent") << Loss::Silent;
        QTest::newRow("link dropped") << Loss::Dropped;
        QTest::newRow("simulator stopped") << Loss::Stopped;
    }
    void analyzerGoneDuringDownload()
    {
        QFETCH(Loss, loss);
        const QByteArray saved = digestOf(savedRecording());
        QVERIFY(!saved.isEmpty());
        QVERIFY(startAnalyzer());
        VtlTest::MessageAnswers messages;
        VtlTest::FileAnswers files;
        files.choose(savedRecording());
        QVERIFY(VtlTest::connectFromMainWindow(m_serial, QString::number(kPin)));
        const QStringList filesBefore = filesBelow(m_program.home());

        Vtl::SimFault slow;
        slow.kind = Vtl::SimFault::Kind_Delay;
        slow.argument = kSlowReadMs;
        slow.telegram = kFileRead;
        m_simulator->faults()->add(slow);
        const int readsBefore = m_simulator->counter()->count(kFileRead);
        Vtl15CwsAnalysis* screen = startReading();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(m_simulator->counter()->count(kFileRead) - readsBefore
                                     >= kReadsBeforeTheLoss,
                                 kDownloadTimeoutMs);
        loseAnalyzer(*m_simulator, loss);
        verifyQuietLoss(*m_simulator, messages, {Message_ConnectionLost});
        VtlTest::screenshot(QStringLiteral("cut-short-download"));
        // Nothing was read to analyse: the screen gives way to the main window.
        QVERIFY(!Vtl15CagUserInterface::instance()->isScreenOpen(ScreenType_Analysis));

        QCOMPARE(digestOf(savedRecording()), saved);
        QCOMPARE(filesBelow(m_program.home()), filesBefore);
    }

    // The registered simulated analyzer on the network hands its recording over as a folder it
    // lists; it goes while the reading asks for that.
    void analyzerGoneDuringSimulatedReading_data()
    {
        QTest::addColumn<Loss>("loss");
        QTest::newRow("silent") << Loss::Silent;
        QTest::newRow("link dropped") << Loss::Dropped;
    }
    void analyzerGoneDuringSimulatedReading()
    {
        QFETCH(Loss, loss);
        std::unique_ptr<Vtl::SimThread> simulator =
            VtlTest::startRegisteredSimulator(kNetworkModule, kNetworkSerial, kNetworkCode);
        QVERIFY(simulator);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kNetworkSerial));
        Vtl::SimFault slow;
        slow.kind = Vtl::SimFault::Kind_Delay;
        slow.argument = kSlowListingMs;
        slow.telegram = kDirectoryChange;
        simulator->faults()->add(slow);
        const int changesBefore = simulator->counter()->count(kDirectoryChange);
        QVERIFY(startReading());
        QTRY_VERIFY_WITH_TIMEOUT(simulator->counter()->count(kDirectoryChange) > changesBefore,
                                 VtlTest::kWaitTimeoutMs);
        loseAnalyzer(*simulator, loss);
        verifyQuietLoss(*simulator, messages, {Message_ConnectionLost});
        QVERIFY(!Vtl15CagUserInterface::instance()->isScreenOpen(ScreenType_Analysis));
    }

    // Live mode polls the registered simulated analyzer on the network when it goes.
    void analyzerGoneDuringLiveMode_data()
    {
        QTest::addColumn<Loss>("loss");
        QTest::newRow("silent") << Loss::Silent;
        QTest::newRow("link dropped") << Loss::Dropped;
    }
    void analyzerGoneDuringLiveMode()
    {
        QFETCH(Loss, loss);
        std::unique_ptr<Vtl::SimThread> simulator =
            VtlTest::startRegisteredSimulator(kNetworkModule, kNetworkSerial, kNetworkCode);
        QVERIFY(simulator);
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kNetworkSerial));
        window()->action(QStringLiteral("actionLiveMode"))->trigger();
        Vtl15CwsLiveMode* screen = Vtl15CagUserInterface::instance()->liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isStatusReceived(), VtlTest::kWaitTimeoutMs);
        // The analyzer goes while the screen polls it.
        QVERIFY(VtlTest::awaitCompletedTasks(kPollsBeforeTheLoss, VtlTest::kWaitTimeoutMs));
        loseAnalyzer(*simulator, loss);
        verifyQuietLoss(*simulator, messages, {Message_ConnectionLost});
        VtlTest::screenshot(QStringLiteral("cut-short-live-mode"));
    }
};

VTL_JOURNEY_MAIN(TstUserJobCutShort)
#include "tst_userjobcutshort.moc"
