// ctest-labels: gui
// The start-up flow after the splash as the program runs it, with the windows it shows answered
// as a user answers them: the start-up window comes when its option is on and no file was named
// (never for a scripted run), the main window's "Startup window" shows it whatever the option
// says, its Close keeps the option it was left with for the next start,
// and default norms older than the built-in ones are replaced and announced once; an analyzer
// whose calibration is out of date is named by the calibration reminder after the main window, and
// a reminder switched off there is stored only once the registered-analyzers file can be written.
#include "NormTracker.h"
#include "StandardSettingsUpdateDialog.h"
#include "StartupFlow.h"
#include "StartupWindowDialog.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagRegisteredDevices.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdeMain.h"
#include "Vtl15CdeOutOfDate.h"
#include "Vtl15Cdg.h"
#include "Vtl15CeswDeviceNotifier.h"
#include "Vtl15CeswDeviceNotifierWindow.h"
#include "Vtl15Cpc.h"
#include "Vtl15CpcAnalyzerBase.h"
#include "Vtl15CpcDisplay.h"
#include "Vtl15CwgBoolean.h"
#include "Vtl15CwsMain.h"
#include "Vtl15IdgMessages.h"
#include "VtlTest.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

Vtl15CpcDisplay& display()
{
    return Vtl15CagPresenterConfiguration::instance()->configuration()->display();
}

// Answers the modal windows of the flow while it lives: the start-up window with Close (its
// box set as told), any message with its first button; notes what it answered.
class Answers : public QObject
{
public:
    explicit Answers(bool keepShowing)
        : m_keepShowing(keepShowing)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(20);
    }

    int startupWindows = 0;
    // The state of the start window's box as each window came up.
    QList<bool> boxes;
    QStringList messages;

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* window = qobject_cast<Vtl::StartupWindowDialog*>(modal)) {
            ++startupWindows;
            boxes << window->isCheckBoxChecked();
            window->setCheckBoxChecked(m_keepShowing);
            QTest::mouseClick(window->findChild<QToolButton*>("m_closeButton"), Qt::LeftButton);
        } else if (auto* notice = qobject_cast<StandardSettingsUpdateDialog*>(modal)) {
            messages << notice->windowTitle() + QLatin1Char('\n')
                    + notice->findChild<QTextEdit*>("textEdit")->toPlainText();
            notice->findChild<QToolButton*>()->click();
        } else if (auto* message = qobject_cast<Vtl15Cdg*>(modal)) {
            messages << message->windowTitle() + QLatin1Char('\n') + message->html();
            message->accept();
        }
    }

    bool m_keepShowing;
    QTimer m_timer;
};

} // namespace

class TstStartupFlow : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

private slots:
    void initTestCase()
    {
        // The update checks of the flow ask a server on loopback that is not there.
        qputenv("VTL_UPDATE_SERVER", "http://127.0.0.1:9/");
        NormTracker::instance()->initialise();
    }

    void startupWindowShownWhenWanted_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<bool>("fileArgument");
        QTest::addColumn<bool>("option");
        QTest::addColumn<int>("shown");
        QTest::newRow("plain start") << true << false << true << 1;
        QTest::newRow("file named") << true << true << true << 0;
        QTest::newRow("option off") << true << false << false << 0;
        QTest::newRow("scripted run") << false << false << true << 0;
    }
    void startupWindowShownWhenWanted()
    {
        QFETCH(bool, interactive);
        QFETCH(bool, fileArgument);
        QFETCH(bool, option);
        QFETCH(int, shown);
        display().setShowStartupWindow(option);
        Answers answers(option);
        StartupChoices choices;
        choices.interactive = interactive;
        choices.fileArgument = fileArgument;
        QVERIFY(runStartupFlow(choices));
        QCOMPARE(answers.startupWindows, shown);
        QVERIFY(Vtl15CagUserInterface::instance()->mainWindow()->isStartupFinished());
        QCOMPARE(display().showStartupWindow(), option);
        // The device watch the flow leaves until the window is up is there when it ends.
        QVERIFY(Vtl15CeswDeviceNotifier::programWindow());
        QCOMPARE(Vtl15CeswDeviceNotifier::programWindow()->parentWidget(),
                 static_cast<QWidget*>(Vtl15CagUserInterface::instance()->mainWindow()));
    }

    // Unticked and closed: the next start (which reads the saved option) shows no window.
    void closedWithTheBoxOffStaysAway()
    {
        display().setShowStartupWindow(true);
        {
            Answers answers(false);
            QVERIFY(runStartupFlow(StartupChoices()));
            QCOMPARE(answers.startupWindows, 1);
        }
        display().setShowStartupWindow(true);
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->loadUserSettings(), Status_Ok);
        Answers answers(true);
        QVERIFY(runStartupFlow(StartupChoices()));
        QCOMPARE(answers.startupWindows, 0);
    }

    // With the option off the start shows no window, yet the main window's "Startup window"
    // still shows it, its box unticked.
    void startupWindowActionShowsItWhenOff()
    {
        display().setShowStartupWindow(false);
        Answers answers(false);
        QVERIFY(runStartupFlow(StartupChoices()));
        QCOMPARE(answers.startupWindows, 0);
        Vtl15CwsMain* window = Vtl15CagUserInterface::instance()->mainWindow();
        QAction* startupWindow = window->action(QStringLiteral("actionQuickStart"));
        QVERIFY(startupWindow);
        startupWindow->trigger();
        QCOMPARE(answers.startupWindows, 1);
        QCOMPARE(answers.boxes, QList<bool>{false});
        QVERIFY(!display().showStartupWindow());
    }

    // A registered analyzer calibrated a year ago, its reminder on, with calibration warnings on:
    // the start shows the reminder after the main window. The user switches the reminder off
    // and confirms while the registered-analyzers file cannot be written: the failure is told
    // and the reminder stays open with the switch; confirmed again once the file can be written,
    // the change is stored and the start finishes.
    void calibrationReminderAtStartTellsAFailedSave()
    {
        // The options as the user left them at the last run: the start reads them again.
        display().setShowStartupWindow(false);
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase().setWarning(
            true);
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->saveUserSettings(), Status_Ok);
        Vtl15CagRegisteredDevices* devices = Vtl15CagRegisteredDevices::instance();
        devices->clear();
        Vtl15CmgAnalyzerUnit unit(Vtl15Imd(QStringLiteral("OQT-R35"), QStringLiteral("PA0001"),
                                           QString(), QString(), QStringLiteral("OQT-R35"),
                                           QString(), Vtl15Imd::Medium_Usb),
                                  QVariant());
        unit.setCalibration(Vtl15CmtDateTime::fromQDate(QDate::currentDate().addMonths(-12)));
        unit.setRemind(true);
        devices->add(unit);
        devices->setModified(false);
        // A folder where the file belongs: nothing can be saved there.
        const QString file = writableRegisteredAnalyzersFile();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));

        // The program's message catalogue, as the application installs it.
        Vtl15IdgMessages::setInstalled(Vtl15CagDialogFactory::instance());
        QStringList messages;
        int reminders = 0;
        bool switched = false;
        bool keptOpen = false;
        // Each click is made outside the answering tick: the tick must run again inside the
        // message's own loop.
        const auto click = [](QWidget* button) {
            QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        };
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* message = qobject_cast<Vtl15Cdg*>(modal)) {
                messages << message->html();
                message->accept();
                return;
            }
            auto* reminder = qobject_cast<Vtl15CdeMain*>(modal);
            if (!reminder)
                return;
            Vtl15CdeOutOfDate* page = reminder->outOfDatePage();
            auto* confirm = page->findChild<QToolButton*>(QStringLiteral("toolButton"));
            auto* toggle = qobject_cast<Vtl15CwgBoolean*>(page->table()->cellWidget(0, 4));
            if (!confirm || !toggle)
                return;
            if (!switched) {
                ++reminders;
                QTest::mouseClick(toggle, Qt::LeftButton);
                switched = true;
                QTest::ignoreMessage(QtWarningMsg,
                                     QRegularExpression("^unable to save registered analyzers"));
                click(confirm);
            } else if (messages.size() == 1 && !keptOpen) {
                // Told, and still open: the file can be written now.
                keptOpen = true;
                QDir(file).removeRecursively();
                click(confirm);
            }
        });
        user.start(20);
        QVERIFY(runStartupFlow(StartupChoices()));
        user.stop();
        Vtl15IdgMessages::setInstalled(nullptr);
        QCOMPARE(reminders, 1);
        QVERIFY(keptOpen);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains("registered analyzers could not be saved"),
                 qPrintable(messages.first()));
        Vtl15CagRegisteredDevices stored;
        QCOMPARE(stored.loadFrom(file), Status_Ok);
        QVERIFY(!stored.device(0).remind());
        QVERIFY(Vtl15CagUserInterface::instance()->mainWindow()->isStartupFinished());
        devices->clear();
        devices->setModified(false);
        QFile::remove(file);
        Vtl15CagPresenterConfiguration::instance()->configuration()->analyzerBase().setWarning(
            false);
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->saveUserSettings(), Status_Ok);
    }

    // A user copy of an older revision is replaced by the built-in norm (on disk and in the
    // tracker) and named in the announcement; the next start announces nothing. A scripted run
    // neither replaces nor announces.
    void olderDefaultNormsAreReplacedAndAnnounced()
    {
        display().setShowStartupWindow(false);
        NormTracker* tracker = NormTracker::instance();
        const QString file = NormTracker::normFiles(NormTracker::defaultNormFamilies()).first();
        Norms::NormData builtIn = Norms::NormData::empty();
        QCOMPARE(NormTracker::loadBuiltInNorm(file, builtIn), Status_Ok);
        QVERIFY(builtIn.revision() > 0);
        Norms::NormData older = builtIn;
        QVERIFY(older.setRevision(builtIn.revision() - 1));
        QVERIFY(QDir().mkpath(tracker->userNormFolder()));
        QCOMPARE(NormTracker::writeNormFile(tracker->userNormFolder() + file, older), Status_Ok);
        tracker->initialise();
        QCOMPARE(tracker->normProperties(file).revision(), builtIn.revision() - 1);

        {
            Answers answers(false);
            StartupChoices scripted;
            scripted.interactive = false;
            QVERIFY(runStartupFlow(scripted));
            QVERIFY(answers.messages.isEmpty());
            QCOMPARE(tracker->normProperties(file).revision(), builtIn.revision() - 1);
        }
        {
            Answers answers(false);
            QVERIFY(runStartupFlow(StartupChoices()));
            QCOMPARE(answers.messages.size(), 1);
            const QString& message = answers.messages.first();
            QVERIFY2(message.startsWith("Standard settings update\n"), qPrintable(message));
            QVERIFY(message.contains("Updated default standard settings:"));
            QVERIFY2(message.contains(QStringLiteral("• ") + tracker->normTitle(file)),
                     qPrintable(message));
        }
        QCOMPARE(tracker->normProperties(file).revision(), builtIn.revision());
        Norms::NormData stored = Norms::NormData::empty();
        QCOMPARE(NormTracker::readNormFile(tracker->userNormFolder() + file, stored), Status_Ok);
        QCOMPARE(stored.revision(), builtIn.revision());

        Answers again(false);
        QVERIFY(runStartupFlow(StartupChoices()));
        QVERIFY(again.messages.isEmpty());
    }
};

VTL_TEST_MAIN(TstStartupFlow)
#include "tst_startupflow.moc"
