// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Starting and stopping a recording from the main window's Control window, on the point the user
// chose there: the registered simulated OQT-R69P records on that point and stops again.
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwiStatus.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsStatus.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R69P");
const QString kSerial = QStringLiteral("WA0000");
constexpr quint16 kCode = 472;
// The simulator's analyzer states.
constexpr int kStopped = 1;
constexpr int kRecording = 2;

} // namespace

class TstUserJobControl : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobControl(VtlTest::JourneyProgram&) { }

private:
    std::unique_ptr<Vtl::SimThread> m_simulator;

    Vtl::SimR35Analyzer& analyzer() { return *m_simulator->analyzer(); }

private slots:
    void initTestCase()
    {
        m_simulator = VtlTest::startRegisteredSimulator(kModule, kSerial, kCode);
        QVERIFY(m_simulator);
    }

    void cleanupTestCase() { m_simulator.reset(); }

    // Point 3 chosen in the Control window, Start, then Stop.
    void recordingOnTheChosenPoint()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(VtlTest::connectFromMainWindow(kSerial));
        QCOMPARE(analyzer().analyzerState(), kStopped);
        Vtl15CagUserInterface::instance()
            ->mainWindow()
            ->action(QStringLiteral("actionStartStop"))
            ->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(Vtl15CagUserInterface::instance()->statusScreen(),
                                 VtlTest::kWaitTimeoutMs);
        Vtl15CwiStatus* control = Vtl15CagUserInterface::instance()->statusScreen()->statusWindow();
        auto* points = control->findChild<QComboBox*>(QStringLiteral("comboBox"));
        auto* start = control->findChild<QToolButton*>(QStringLiteral("toolButton_start"));
        auto* stop = control->findChild<QToolButton*>(QStringLiteral("toolButton_stop"));
        QVERIFY(points && start && stop);
        QTRY_VERIFY_WITH_TIMEOUT(points->isEnabled() && points->count() >= 3,
                                 VtlTest::kWaitTimeoutMs);

        // The user picks the third point from the list.
        points->setCurrentIndex(2);
        emit points->activated(2);
        QTRY_COMPARE_WITH_TIMEOUT(analyzer().activePoint(), 2, VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), VtlTest::kWaitTimeoutMs);
        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(analyzer().analyzerState(), kRecording, VtlTest::kWaitTimeoutMs);
        QCOMPARE(analyzer().activePoint(), 2);
        VtlTest::screenshot(QStringLiteral("control-recording"));

        QTRY_VERIFY_WITH_TIMEOUT(stop->isEnabled(), VtlTest::kWaitTimeoutMs);
        QTest::mouseClick(stop, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(analyzer().analyzerState(), kStopped, VtlTest::kWaitTimeoutMs);
        QCOMPARE(messages.asked(), QList<int>());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobControl)
#include "tst_userjobcontrol.moc"
