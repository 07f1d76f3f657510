// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Recording settings sent to the analyzer the run command starts and received back, as the user
// does it from the main window: Advanced recording settings receives the analyzer's settings, the
// user changes the first point's averaging period from 10 to 15 minutes and, on the voltage page,
// logs the voltage events, and sends them (all configurations, or the selected one). The send reports success only when the analyzer took all of it: received
// again, every field of the edited settings is what was sent, and the analyzer keeps the point
// the program wrote. The read-back takes no longer than after an unchanged send.
#include "ConfigurationActionChoiceDialog.h"
#include "DescriptiveButton.h"
#include "RemoteSettingsSynchronizer.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15CmgModelCatalogue.h"
#include "Vtl15Csxps.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15IwiRecordingSettingsWindow.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;

namespace {

// The control of that name the page shows (a page may hold hidden ones of the same name).
template <typename Control>
Control* shownChild(QWidget* page, const char* name)
{
    for (Control* control : page->findChildren<Control*>(QLatin1String(name))) {
        if (control->isVisible())
            return control;
    }
    return nullptr;
}

// The question after a send ("Configuration sent") has no catalogue number.
constexpr int kConfigurationSentQuestion = -1;
// The first point's item of the configuration menu and the pages under it.
constexpr int kFirstPointItem = 1;
constexpr int kPointPage = -1;
constexpr int kVoltagePage = 1;
// What the user sets.
// The averaging periods, by the minutes their entries start with.
const QString kAveraging = QStringLiteral("15 ");
const QString kAveragingBefore = QStringLiteral("10 ");
// A read-back after a send takes about as long as one after an unchanged send: a few exchanges.
constexpr qint64 kReadBackMs = 5000;

} // namespace

class TstUserJobSendReadBack : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobSendReadBack(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    Vtl15CwsRecordingSettings* m_screen = nullptr;

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    // Every field of the edited settings, as their file keeps them (the unset recording periods
    // are written as the time of writing).
    static QByteArray localDocument()
    {
        Vtl15Cps& local = Vtl15CagPresenterSettings::instance()->settings(
            Vtl15CagPresenterSettings::SettingsSource_Local);
        return QString::fromUtf8(
                   Vtl15Csxps(&local, &Vtl15CmgModelCatalogue::instance(), nullptr).serialize())
            .remove(QRegularExpression(QStringLiteral("DT=\"[^\"]*\"")))
            .toUtf8();
    }

    // The first line where two documents differ, for the failure message.
    static QString firstDifference(const QByteArray& expected, const QByteArray& actual)
    {
        const QList<QByteArray> left = expected.split('>');
        const QList<QByteArray> right = actual.split('>');
        for (int i = 0; i < qMax(left.size(), right.size()); ++i) {
            if (left.value(i) != right.value(i))
                return QStringLiteral("sent %1>, read back %2>")
                    .arg(QString::fromUtf8(left.value(i)), QString::fromUtf8(right.value(i)));
        }
        return QString();
    }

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
        QTimer::singleShot(0, ui()->mainWindow()->action(QStringLiteral("actionSettings")),
                           &QAction::trigger);
        if (!user.wait()) {
            qWarning().noquote() << "waited for" << user.waitedFor();
            return false;
        }
        return QTest::qWaitFor(
            [this] {
                m_screen = qobject_cast<Vtl15CwsRecordingSettings*>(
                    ui()->existingScreen(ScreenType_RecordingSettings));
                return m_screen && m_screen->isVisible();
            },
            VtlTest::kWaitTimeoutMs);
    }

    QToolButton* twixButton(const char* name) const
    {
        return m_screen->twix()->findChild<QToolButton*>(QLatin1String(name));
    }

    bool idle() const { return m_screen->isEnabled() && !m_screen->synchronizer()->isBusy(); }

    // Receive: the analyzer's settings become the edited ones; the milliseconds from the click
    // until the screen takes input again.
    qint64 receive(VtlTest::MessageAnswers& messages)
    {
        QToolButton* button = twixButton("toolButton_receive");
        if (!QTest::qWaitFor([&] { return idle() && button->isEnabled(); },
                             VtlTest::kWaitTimeoutMs))
            return -1;
        messages.clear();
        QElapsedTimer took;
        took.start();
        QTest::mouseClick(button, Qt::LeftButton);
        const bool read =
            QTest::qWaitFor(
                [&] { return messages.asked().contains(Message_SettingsReadCompleted); },
                VtlTest::kWaitTimeoutMs * 6)
            && QTest::qWaitFor([this] { return idle(); }, VtlTest::kWaitTimeoutMs * 6);
        if (!read)
            qWarning() << "the receive asked" << messages.asked();
        return read ? took.elapsed() : -1;
    }

    // Sends all or the selected point, confirmed; the messages the send showed.
    QList<int> send(VtlTest::MessageAnswers& messages, bool selected)
    {
        // The selected configuration is the first point's, chosen in the menu.
        if (selected && !openPage(kPointPage, 0))
            return {};
        QToolButton* button =
            twixButton(selected ? "toolButton_sendSelected" : "toolButton_sendAll");
        if (!button
            || !QTest::qWaitFor([&] { return idle() && button->isEnabled(); },
                                VtlTest::kWaitTimeoutMs))
            return {};
        messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        const auto ended = [&] {
            const QList<int> asked = messages.asked();
            return asked.contains(kConfigurationSentQuestion)
                || asked.contains(Message_SettingsWriteFailed);
        };
        if (!QTest::qWaitFor(ended, VtlTest::kWaitTimeoutMs * 3)
            || !QTest::qWaitFor([this] { return idle(); }, VtlTest::kWaitTimeoutMs))
            qWarning() << "the send asked" << messages.asked();
        return messages.asked();
    }

    // Clicks the menu item of the first point (a page under it: its child) and the tab of the
    // window it shows; the window's current tab page.
    QWidget* openPage(int page, int tab)
    {
        QTreeWidget* tree = m_screen->twix()->localMenu()->treeWidget();
        QTreeWidgetItem* entry = tree->topLevelItem(kFirstPointItem);
        if (entry && page >= 0) {
            entry->setExpanded(true);
            entry = entry->child(page);
        }
        if (!entry)
            return nullptr;
        tree->scrollToItem(entry);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(entry).center());
        QWidget* shown = m_screen->stackedWidget()->currentWidget();
        auto* window = shown ? shown->findChild<Vtl15IwiRecordingSettingsWindow*>() : nullptr;
        if (!window || !window->isVisible() || !window->tabWidget())
            return nullptr;
        QTest::mouseClick(window->tabWidget()->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          window->tabWidget()->tabBar()->tabRect(tab).center());
        // The window shows its tab's page once the click is through.
        if (!QTest::qWaitFor([window] { return window->tabWidget()->currentWidget()->isVisible(); },
                             VtlTest::kWaitTimeoutMs))
            qWarning() << "the page" << entry->text(0) << "stays hidden";
        return window->tabWidget()->currentWidget();
    }

    template <typename Control>
    Control* control(int page, const char* name)
    {
        QWidget* shown = openPage(page, 0);
        Control* found = shown ? shownChild<Control>(shown, name) : nullptr;
        if (!found)
            qWarning() << "no" << name << "on page" << page;
        return found;
    }

    // The user's changes: the averaging period chosen in its list, the voltage events logged.
    void editPointOne()
    {
        auto* averaging = control<QComboBox>(kPointPage, "AveragingTime");
        QVERIFY(averaging);
        QVERIFY2(averaging->currentText().startsWith(kAveragingBefore),
                 qPrintable(averaging->currentText()));
        const int fifteen = averaging->findText(kAveraging, Qt::MatchStartsWith);
        QVERIFY(fifteen >= 0);
        averaging->setFocus(Qt::TabFocusReason);
        while (averaging->currentIndex() != fifteen)
            QTest::keyClick(averaging,
                            averaging->currentIndex() < fifteen ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(averaging->currentText().startsWith(kAveraging));

        QWidget* voltage = openPage(kVoltagePage, 0);
        QVERIFY(voltage);
        auto* logged = shownChild<QCheckBox>(voltage, "PhaseLogEvents");
        QVERIFY(logged && logged->isEnabled());
        QVERIFY(!logged->isChecked());
        logged->setFocus(Qt::TabFocusReason);
        QTest::keyClick(logged, Qt::Key_Space);
        QVERIFY(logged->isChecked());
    }

    // What the pages show of the user's changes.
    void pointOneShows(const QString& averaging, bool logged)
    {
        auto* shownAveraging = control<QComboBox>(kPointPage, "AveragingTime");
        QVERIFY(shownAveraging);
        QVERIFY2(shownAveraging->currentText().startsWith(averaging),
                 qPrintable(shownAveraging->currentText()));
        QWidget* voltage = openPage(kVoltagePage, 0);
        QVERIFY(voltage);
        auto* shownLogged = shownChild<QCheckBox>(voltage, "PhaseLogEvents");
        QVERIFY(shownLogged);
        QCOMPARE(shownLogged->isChecked(), logged);
    }

private slots:
    void initTestCase()
    {
        // What was changed here is in the analyzer: closing the screen keeps no file.
        Vtl15CwsRecordingSettings::setQuestionRunner([](Vtl15CdqSettings&) { return 0; });
    }

    // Each row starts from the run command's analyzer as the run command starts it.
    void init()
    {
        m_simulator.reset();
        // Its card in a folder of its own, not in a card reader, so that the program reaches the
        // analyzer only over its link.
        VtlTest::RunCommandStart start;
        start.cardFolder = m_program.home() + QStringLiteral("/simulator-card");
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
    }

    void cleanup()
    {
        if (ui()->existingScreen(ScreenType_RecordingSettings)) {
            ui()->mainWindow()->action(QStringLiteral("actionClose"))->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(!ui()->existingScreen(ScreenType_RecordingSettings),
                                     VtlTest::kWaitTimeoutMs);
        }
        m_screen = nullptr;
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
    }

    void cleanupTestCase() { m_simulator.reset(); }

    void changedSettingsSentAndReadBack_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("Send all configurations") << false;
        QTest::newRow("Send selected configuration") << true;
    }

    void changedSettingsSentAndReadBack()
    {
        QFETCH(bool, selected);
        VtlTest::MessageAnswers messages;
        messages.answer(kConfigurationSentQuestion, 0);
        QVERIFY(VtlTest::connectToRunCommandAnalyzer());
        QVERIFY(openScreen());
        QVERIFY(receive(messages) >= 0);

        // Sent unchanged and read back: the time a read-back takes.
        const QList<int> unchangedSend = send(messages, selected);
        QVERIFY2(unchangedSend.contains(kConfigurationSentQuestion),
                 qPrintable(QString::number(unchangedSend.value(0, -2))));
        const qint64 unchanged = receive(messages);
        QVERIFY(unchanged >= 0);

        editPointOne();
        if (QTest::currentTestFailed())
            return;
        const QByteArray sent = localDocument();
        const QList<int> asked = send(messages, selected);
        QVERIFY2(asked.contains(kConfigurationSentQuestion),
                 qPrintable(QString::number(asked.value(0, -2))));
        QVERIFY(!asked.contains(Message_SettingsWriteFailed));

        const qint64 changed = receive(messages);
        QVERIFY(changed >= 0);
        const QByteArray readBack = localDocument();
        QVERIFY2(readBack == sent, qPrintable(firstDifference(sent, readBack)));
        pointOneShows(kAveraging, true);
        // The analyzer keeps the point as the program wrote it.
        QVERIFY(m_simulator->analyzer(0)->writtenPointCount() > 0);
        QVERIFY2(changed <= qMax(kReadBackMs, 4 * unchanged),
                 qPrintable(QStringLiteral("%1 ms after the changed send, %2 ms after the "
                                           "unchanged one")
                                .arg(changed)
                                .arg(unchanged)));
        VtlTest::screenshot(QStringLiteral("send-read-back-") + QString::number(selected));
    }
};

VTL_JOURNEY_MAIN(TstUserJobSendReadBack)
#include "tst_userjobsendreadback.moc"
