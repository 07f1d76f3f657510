// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Exit asked for from the main window while Advanced recording settings hold settings that are
// not saved (the title's "*"): settings just received from the run command's analyzer. The exit
// question names what is not saved, and the user who declines it keeps everything; once the
// settings are saved to a file, or with no settings open, it asks its question alone.
#include "ConfigurationActionChoiceDialog.h"
#include "DescriptiveButton.h"
#include "RemoteSettingsSynchronizer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace Vtl15;

namespace {

const QString kQuestion = QStringLiteral("Are you sure you want to exit the application?");
const QString kNotSaved = QStringLiteral("The advanced recording settings are not saved.");

Vtl15CagUserInterface* ui()
{
    return Vtl15CagUserInterface::instance();
}

Vtl15CwsMain* window()
{
    return ui()->mainWindow();
}

} // namespace

class TstUserJobExitUnsaved : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobExitUnsaved(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    Vtl15CwsRecordingSettings* m_screen = nullptr;
    // What the settings question (save, discard, cancel) was asked, and answered with cancel.
    int m_settingsQuestions = 0;

    bool openScreen()
    {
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
        if (!user.wait())
            return false;
        return QTest::qWaitFor(
            [this] {
                m_screen = qobject_cast<Vtl15CwsRecordingSettings*>(
                    ui()->existingScreen(ScreenType_RecordingSettings));
                return m_screen && m_screen->isVisible();
            },
            VtlTest::kWaitTimeoutMs);
    }

    bool receive(VtlTest::MessageAnswers& messages)
    {
        auto* button =
            m_screen->twix()->findChild<QToolButton*>(QStringLiteral("toolButton_receive"));
        const auto idle = [this] {
            return m_screen->isEnabled() && !m_screen->synchronizer()->isBusy();
        };
        if (!QTest::qWaitFor([&] { return idle() && button->isEnabled(); },
                             VtlTest::kWaitTimeoutMs))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return QTest::qWaitFor(
                   [&] { return messages.asked().contains(Message_SettingsReadCompleted); },
                   VtlTest::kWaitTimeoutMs * 3)
            && QTest::qWaitFor(idle, VtlTest::kWaitTimeoutMs);
    }

    // Exit from the main window, declined; the exit question's text (empty when not asked).
    QString declinedExit(VtlTest::MessageAnswers& messages)
    {
        messages.clear();
        messages.answer(Message_ExitApplication, 0);
        window()->action(QStringLiteral("actionExit"))->trigger();
        return messages.textOf(Message_ExitApplication);
    }

private slots:
    void initTestCase()
    {
        // A settings question the user cancels: the program stays.
        Vtl15CwsRecordingSettings::setQuestionRunner([this](Vtl15CdqSettings&) {
            ++m_settingsQuestions;
            return int(Vtl15CdqSettings::kAnswerCancel);
        });
        VtlTest::RunCommandStart start;
        start.cardFolder = m_program.home() + QStringLiteral("/simulator-card");
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
    }

    void cleanupTestCase()
    {
        Vtl15CwsRecordingSettings::setQuestionRunner([](Vtl15CdqSettings&) { return 0; });
        if (ui()->existingScreen(ScreenType_RecordingSettings))
            ui()->closeRecordingSettingsScreen();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
        m_simulator.reset();
    }

    void exitNamesUnsavedSettings()
    {
        VtlTest::MessageAnswers messages;
        // Nothing open: the question alone.
        QString asked = declinedExit(messages);
        QVERIFY2(asked.contains(kQuestion) && !asked.contains(kNotSaved), qPrintable(asked));
        QVERIFY(window()->isVisible());

        QVERIFY(openScreen());
        QVERIFY(receive(messages));
        QVERIFY(m_screen->windowTitle().endsWith(QLatin1Char('*')));
        asked = declinedExit(messages);
        QVERIFY2(asked.contains(kQuestion) && asked.contains(kNotSaved), qPrintable(asked));
        QVERIFY(window()->isVisible());
        QVERIFY(ui()->existingScreen(ScreenType_RecordingSettings));
        QVERIFY(m_screen->windowTitle().endsWith(QLatin1Char('*')));

        // Saved to a file, nothing is left unsaved.
        VtlTest::FileAnswers files;
        files.choose(m_program.home() + QStringLiteral("/received.settings"));
        window()->action(QStringLiteral("actionSaveAs"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!m_screen->windowTitle().endsWith(QLatin1Char('*')),
                                 VtlTest::kWaitTimeoutMs);
        asked = declinedExit(messages);
        QVERIFY2(asked.contains(kQuestion) && !asked.contains(kNotSaved), qPrintable(asked));
        QCOMPARE(m_settingsQuestions, 0);
    }
};

VTL_JOURNEY_MAIN(TstUserJobExitUnsaved)
#include "tst_userjobexitunsaved.moc"
