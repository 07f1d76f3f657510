// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Where a user of the run command starts: a home where the program never ran, the analyzer the
// run command plays and its card. Connect lists the registered simulated analyzer on the network
// and its card in the reader, and connects over the network to the analyzer the run command plays.
// Its Control window tells how much of the first point's share of the card the week's recording
// leaves free.
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwiStatus.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStatus.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>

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

    // The first point has a quarter of the card's 262144 clusters of 32 KiB; the week's files in
    // its day folders take whole clusters each. The status answer carries the free share in
    // tenths of a percent.
    void theControlWindowTellsTheFreeShareOfTheRecordingPoint()
    {
        constexpr quint64 kClusterBytes = 32768;
        constexpr quint64 kPointClusters = 262144 / 4;
        const QString point = QDir(m_program.cardRoot()).filePath(QStringLiteral("POINT1"));
        quint64 used = 0;
        QDirIterator files(point, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            if (file.absolutePath() != QDir(point).absolutePath())
                used += (quint64(file.size()) + kClusterBytes - 1) / kClusterBytes;
        }
        QVERIFY(used > 0 && used < kPointClusters);
        const qint64 tenths =
            qRound64(1000.0 * double(kPointClusters - used) / double(kPointClusters));
        const QString free = QLocale().toString(double(float(tenths / 10.0)), 'g', 6);

        QVERIFY(
            VtlTest::connectFromMainWindow(VtlTest::runCommandOption(QStringLiteral("--serial")),
                                           QString(), 120000, Vtl15Imd::Medium_GSM));
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionStartStop"))
            ->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Vtl15CagUserInterface::instance()->statusScreen(),
                                 VtlTest::kWaitTimeoutMs);
        const Vtl15CwiStatus* control =
            Vtl15CagUserInterface::instance()->statusScreen()->statusWindow();
        const auto* memory =
            control->findChild<QLabel*>(QStringLiteral("label_memoryAvailableForMeasurementPoint"));
        QVERIFY(memory);
        // The free share comes with the status answer, the used bytes with the disk answer.
        QTRY_VERIFY2_WITH_TIMEOUT(memory->text().startsWith(free + QStringLiteral("% ("))
                                      && !memory->text().contains(QStringLiteral("(0.00B used)")),
                                  qPrintable(memory->text() + QStringLiteral(" / ") + free),
                                  VtlTest::kWaitTimeoutMs);
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    void cleanupTestCase() { m_simulator.reset(); }
};

VTL_JOURNEY_MAIN(TstUserJobRunCommand)
#include "tst_userjobruncommand.moc"
