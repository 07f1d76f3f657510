// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Where a user of the run command starts: a home where the program never ran, the analyzer the
// run command plays and its card. Connect finds the registered simulated analyzer with the PIN
// the run command gives it, and the card of its recorded week is offered as a memory card.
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

    // One value of the run command's options, as scripts/run passes it.
    static QString option(const QString& name)
    {
        const QStringList arguments = VtlTest::runCommandSimulatorArguments();
        const int at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
    }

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

    void connectsWithTheRunCommandsPin()
    {
        const QString serial = option(QStringLiteral("--serial"));
        QVERIFY(!serial.isEmpty());
        QVERIFY(VtlTest::connectFromMainWindow(serial, option(QStringLiteral("--pin"))));
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        QCOMPARE(present.medium().serial(), serial);
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    void cleanupTestCase() { m_simulator.reset(); }
};

VTL_JOURNEY_MAIN(TstUserJobRunCommand)
#include "tst_userjobruncommand.moc"
