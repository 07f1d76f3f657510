// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The run command's analyzer (the registered OQT-R69P simulator on the network) read twice in one
// connection, as the user takes it from the main window: Connect, Analysis and Read data, the
// recording imported into an analysis; then Analysis and Read data once more, the analysis shown
// given up, and the recording reaches the analysis again.
#include "AnalysisJourney.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15Imd.h"
#include "Vtl15MessageId.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;

namespace {

// The run command's analyzer.
const QString kSerial = QStringLiteral("WA0000");
constexpr int kJobTimeoutMs = 240000;
// The search of every model's links, some ten seconds.
constexpr int kConnectTimeoutMs = 120000;

} // namespace

class TstUserJobRunCommandReadTwice : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobRunCommandReadTwice(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRunCommandSimulator(m_program);
        QVERIFY(m_simulator);
    }

    void readsTheRecordingTwiceInOneConnection()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial, QString(), kConnectTimeoutMs,
                                               Vtl15Imd::Medium_GSM));
        QVERIFY2(
            VtlTest::readPointIntoAnalysis(
                QDir(m_program.home()).filePath(QStringLiteral("first.oqtR35")), kJobTimeoutMs),
            "first reading");
        QVERIFY2(
            VtlTest::readPointIntoAnalysis(
                QDir(m_program.home()).filePath(QStringLiteral("second.oqtR35")), kJobTimeoutMs),
            "second reading");
        // The second reading gave up the analysis of the first and told of no failure.
        QVERIFY(messages.asked().contains(Message_OpenAnalysis));
        QVERIFY(!messages.asked().contains(Message_ImportDataFailed));
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    void cleanupTestCase() { m_simulator.reset(); }
};

VTL_JOURNEY_MAIN(TstUserJobRunCommandReadTwice)
#include "tst_userjobruncommandreadtwice.moc"
