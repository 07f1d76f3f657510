// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Where a user of the run command starts: a home where the program never ran, the analyzer the
// run command plays and its card. Connect lists the registered simulated analyzer on the network
// and its card in the reader, and connects over the network to the analyzer the run command plays.
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;

class TstUserJobRunCommand : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobRunCommand(VtlTest::JourneyProgram& program)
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

    void theCardIsWrittenWhereTheProgramLooksForCards()
    {
        QVERIFY(QFileInfo::exists(QDir(m_program.cardRoot()).filePath(QStringLiteral("ID.OQT"))));
        QCOMPARE(QDir::current().absolutePath(), QDir(m_program.cardRoot()).absolutePath());
    }

    void connectsOverTheNetwork()
    {
        const QString serial = VtlTest::runCommandOption(QStringLiteral("--serial"));
        QVERIFY(!serial.isEmpty());
        // The analyzer is listed twice: on the network and as its card in the reader. The
        // registered simulator knows its access code, so no PIN is asked for over the network.
        QVERIFY(VtlTest::connectFromMainWindow(serial, QString(), 120000, Vtl15Imd::Medium_GSM));
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        QCOMPARE(present.medium().serial(), serial);
        QCOMPARE(present.medium().module(), VtlTest::runCommandOption(QStringLiteral("--model")));
        QCOMPARE(present.medium().medium(), Vtl15Imd::Medium_GSM);
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    void cleanupTestCase() { m_simulator.reset(); }
};

VTL_JOURNEY_MAIN(TstUserJobRunCommand)
#include "tst_userjobruncommand.moc"
