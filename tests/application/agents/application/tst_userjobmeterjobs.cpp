// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The jobs the main window offers for the analyzer connected to it, as the model catalogue gives
// them: the Linux-based meters (the HQZ-R57 and the OQT-R57 on their USB cables) keep their
// recording settings on the device and report no recording state, so Recording settings (with
// the wizard behind it, also on the start window) and Control are greyed, as they are for the
// DVX-R91, while their live mode stays offered; for the run command's OQT-R69P every job is
// offered, and Recording settings receives the analyzer's settings.
#include "ConfigurationActionChoiceDialog.h"
#include "DescriptiveButton.h"
#include "RemoteSettingsSynchronizer.h"
#include "SimModels.h"
#include "SimThread.h"
#include "StartupWindowDialog.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;
// The actions of the jobs the meters do not take, and one they do.
const char* const kRecordingJobs[] = {"actionSettings", "actionToolbarSettings", "actionStartStop"};
const QString kSetUpAndRecording = QStringLiteral("Set up and recording");

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

Vtl15CwsMain* window()
{
    return ui()->mainWindow();
}

bool enabled(const char* action)
{
    return window()->action(QLatin1String(action))->isEnabled();
}

// Whether the start window's "Set up and recording" can be clicked; the user closes the window.
bool startWindowOffersSetUp(bool* offered)
{
    VtlTest::UserSteps steps(
        {{"the start window",
          [] {
              return qobject_cast<Vtl::StartupWindowDialog*>(QApplication::activeModalWidget())
                  != nullptr;
          },
          [offered] {
              QWidget* dialog = QApplication::activeModalWidget();
              for (auto* button : dialog->findChildren<Vtl::DescriptiveButton*>()) {
                  if (button->title() == kSetUpAndRecording)
                      *offered = button->isEnabled();
              }
              QTest::keyClick(dialog, Qt::Key_Escape);
          }}});
    QTimer::singleShot(0, window()->action(QStringLiteral("actionQuickStart")), &QAction::trigger);
    return steps.wait() && !VtlTest::shownWindow<Vtl::StartupWindowDialog>();
}

} // namespace

class TstUserJobMeterJobs : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobMeterJobs(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    QTemporaryDir m_cards;

private slots:
    void initTestCase()
    {
        QVERIFY(m_cards.isValid());
        Vtl15CwsRecordingSettings::setQuestionRunner([](Vtl15CdqSettings&) { return 0; });
    }

    void cleanup()
    {
        if (ui()->existingScreen(ScreenType_RecordingSettings)) {
            window()->action(QStringLiteral("actionClose"))->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!ui()->existingScreen(ScreenType_RecordingSettings),
                                     VtlTest::kWaitTimeoutMs);
        }
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    void meterJobsNotOffered_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("HQZ-R57 on USB") << QStringLiteral("HQZ-R57");
        QTest::newRow("OQT-R57 on USB") << QStringLiteral("OQT-R57");
        QTest::newRow("DVX-R91 on USB") << QStringLiteral("DVX-R91");
    }

    void meterJobsNotOffered()
    {
        QFETCH(QString, model);
        // Without an analyzer every job is offered (it offers the connection first).
        for (const char* action : kRecordingJobs)
            QVERIFY2(enabled(action), action);
        m_simulator = VtlTest::startUsbAnalyzer(m_program, model, kPin, m_cards.filePath(model), 0);
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectFromMainWindow(
            QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber)));
        for (const char* action : kRecordingJobs)
            QVERIFY2(!enabled(action), action);
        QCOMPARE(enabled("actionLiveMode"), model != QLatin1String("DVX-R91"));
        bool offered = true;
        QVERIFY(startWindowOffersSetUp(&offered));
        QVERIFY(!offered);
        QVERIFY(!ui()->existingScreen(ScreenType_RecordingSettings));

        // Disconnected, the jobs are offered again.
        QVERIFY(VtlTest::disconnectFromMainWindow());
        for (const char* action : kRecordingJobs)
            QTRY_VERIFY2_WITH_TIMEOUT(enabled(action), action, VtlTest::kWaitTimeoutMs);
    }

    void everyJobOfferedForTheRunCommandsAnalyzer()
    {
        VtlTest::RunCommandStart start;
        start.cardFolder = m_cards.filePath(QStringLiteral("run-command"));
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        for (const char* action : kRecordingJobs)
            QVERIFY2(enabled(action), action);
        bool offered = false;
        QVERIFY(startWindowOffersSetUp(&offered));
        QVERIFY(offered);

        // Recording settings, Advanced recording settings, Receive settings: read.
        VtlTest::MessageAnswers messages;
        VtlTest::UserSteps user(
            {{"the choice of recording settings",
              [] { return VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>(); },
              [] {
                  auto* dialog = VtlTest::shownWindow<Vtl::ConfigurationActionChoiceDialog>();
                  for (auto* button : dialog->findChildren<Vtl::DescriptiveButton*>()) {
                      if (button->title()
                          == Vtl::ConfigurationActionChoiceDialog::tr(
                              "Advanced recording settings"))
                          button->click();
                  }
              }}});
        QTimer::singleShot(0, window()->action(QStringLiteral("actionSettings")),
                           &QAction::trigger);
        QVERIFY2(user.wait(), qPrintable(user.waitedFor()));
        Vtl15CwsRecordingSettings* screen = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((screen = qobject_cast<Vtl15CwsRecordingSettings*>(
                                      ui()->existingScreen(ScreenType_RecordingSettings)))
                                     && screen->isVisible(),
                                 VtlTest::kWaitTimeoutMs);
        auto* receive =
            screen->twix()->findChild<QToolButton*>(QStringLiteral("toolButton_receive"));
        QTRY_VERIFY_WITH_TIMEOUT(receive->isEnabled() && !screen->synchronizer()->isBusy(),
                                 VtlTest::kWaitTimeoutMs);
        QTest::mouseClick(receive, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(messages.asked().contains(Message_SettingsReadCompleted),
                                 VtlTest::kWaitTimeoutMs * 3);
    }
};

VTL_JOURNEY_MAIN(TstUserJobMeterJobs)
#include "tst_userjobmeterjobs.moc"
