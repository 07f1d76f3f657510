// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// Changing a setting that the analyzer keeps itself, as the user does it from the main window:
// Analyzer settings shows the security settings read from the analyzer, the user switches sleep
// mode (and the anti-theft function where the model has one), or reverses a probe on Probes
// Phase; the analyzer keeps what was sent, and the screen opened again reads it back. Run for
// the registered simulated OQT-R69P over TCP and for an OQT-R35 and an OQT-R26 on USB cables
// (pseudo-terminals). The recording settings go round too: received from the OQT-R35, sent back
// after the card format, and read again; closing the screen then asks to save only once a point
// was changed. On the same screen one point's settings are copied onto another through the
// context menu of the local configuration menu.
#include "ConfigurationActionChoiceDialog.h"
#include "DescriptiveButton.h"
#include "RemoteSettingsSynchronizer.h"
#include "SimModels.h"
#include "SimR26Peer.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15CwvasClamps.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "VtlTest.h"
#include "WarningCollector.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <memory>

using namespace Vtl15;

namespace {

const QString kNetworkModule = QStringLiteral("OQT-R69P");
const QString kNetworkSerial = QStringLiteral("WA0000");
constexpr quint16 kNetworkCode = 472;
const QString kUsbR35 = QStringLiteral("OQT-R35");
const QString kUsbR26 = QStringLiteral("OQT-R26");
constexpr quint16 kPin = 123;
// "Settings read completed successfully." and "Please confirm settings write to analyzer."; the
// question after a send ("Configuration sent") has no catalogue number.
constexpr int kConfigurationSentQuestion = -1;
// How often the user looks for a question while a command runs.
constexpr int kAnswerPollMs = 50;
// Reading an analyzer's settings over a cable or loopback takes a few seconds at most.
constexpr qint64 kOpeningMs = 6000;

// The security settings as the analyzer keeps them.
struct Security
{
    bool sleepMode = false;
    bool antiTheft = false;
};

} // namespace

class TstUserJobSettings : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobSettings(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_network;
    std::unique_ptr<Vtl::SimThread> m_usb;
    // The memory card of the OQT-R35 on USB (its log, point folders and norm files).
    QTemporaryDir m_card;

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    static QString serialOf(const QString& model)
    {
        return model == kNetworkModule
            ? kNetworkSerial
            : QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
    }

    bool connectTo(const QString& model)
    {
        return VtlTest::connectFromMainWindow(
            serialOf(model), model == kNetworkModule ? QString() : QString::number(kPin));
    }

    // What the simulated analyzer of the model holds now.
    Security stored(const QString& model) const
    {
        Security security;
        if (model == kUsbR26) {
            const Vtl15CmsR26RegistrationProtection protection =
                m_usb->r26Peer(1)->settings().protection();
            security.sleepMode = protection.sleepMode();
            return security;
        }
        const Vtl15CmsR35AnalyzerConfiguration configuration =
            (model == kNetworkModule ? m_network->analyzer() : m_usb->analyzer(0))->configuration();
        security.sleepMode = configuration.sleepMode();
        security.antiTheft = configuration.antiTheft();
        return security;
    }

    // Whether the simulated analyzer of the model keeps the L2 probe reversed.
    bool storedL2Reversed(const QString& model) const
    {
        if (model == kUsbR26)
            return m_usb->r26Peer(1)->settings().clampsOrientation().isInverted(Wire_L2);
        return (model == kNetworkModule ? m_network->analyzer() : m_usb->analyzer(0))
            ->clampsOrientation()
            .isInverted(Wire_L2);
    }

    // The Probes Phase page from the screen's tool bar, once it has read the analyzer.
    Vtl15CwvasClamps* showProbesPage()
    {
        Vtl15CwsAnalyzerSettings* screen = VtlTest::shownAnalyzerSettings();
        if (!screen)
            return nullptr;
        for (QAction* action : screen->findChildren<QAction*>()) {
            if (action->text() == Vtl15CwsAnalyzerSettings::tr("Probes\nPhase"))
                action->trigger();
        }
        auto* page = screen->findChild<Vtl15CwvasClamps*>();
        if (!page
            || !QTest::qWaitFor(
                [page] { return page->isVisible() && page->pendingTaskIds().isEmpty(); },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        return page;
    }

    // Analyzer settings from the main window, once its time-and-security page has read the
    // analyzer (its own read is no longer pending).
    Vtl15CwvasTimeSecurity* openAnalyzerSettings()
    {
        // The command reads the analyzer's settings while the main window waits: it must not
        // hold the window for longer than that read takes.
        QElapsedTimer opening;
        opening.start();
        ui()->mainWindow()->action(QStringLiteral("actionAnalyzerSettings"))->trigger();
        if (opening.elapsed() > kOpeningMs) {
            qWarning() << "Analyzer settings held the main window for" << opening.elapsed() << "ms";
            return nullptr;
        }
        if (!QTest::qWaitFor([] { return VtlTest::shownAnalyzerSettings() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        Vtl15CwvasTimeSecurity* page = VtlTest::shownAnalyzerSettings()->pageTimeSecurity();
        if (!QTest::qWaitFor(
                [page] { return page->isVisible() && page->pendingTaskIds().isEmpty(); },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        return page;
    }

    static QCheckBox* box(QWidget* page, const char* name)
    {
        return page->findChild<QCheckBox*>(QLatin1String(name));
    }

    // The recording settings screen from the main window, for the connected analyzer.
    static Vtl15CwsRecordingSettings* openRecordingSettings()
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
        if (!user.wait())
            return nullptr;
        Vtl15CwsRecordingSettings* screen = nullptr;
        const bool shown = QTest::qWaitFor(
            [&screen] {
                screen = qobject_cast<Vtl15CwsRecordingSettings*>(
                    ui()->existingScreen(ScreenType_RecordingSettings));
                return screen && screen->isVisible() && screen->isEnabled();
            },
            VtlTest::kWaitTimeoutMs);
        return shown ? screen : nullptr;
    }

    // Clicks the configuration item of the menu and right-clicks it: the context menu shown.
    static QMenu* rightClickPoint(Vtl15CwgConfigurationMenu* menu, int number)
    {
        QTreeWidget* tree = menu->treeWidget();
        const QPoint centre = tree->visualItemRect(tree->topLevelItem(number)).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QContextMenuEvent click(QContextMenuEvent::Mouse, centre,
                                tree->viewport()->mapToGlobal(centre));
        QApplication::sendEvent(tree->viewport(), &click);
        const QList<QMenu*> shown = menu->findChildren<QMenu*>();
        return shown.isEmpty() ? nullptr : shown.last();
    }

    // Picks the entry of a shown context menu with the keyboard.
    static bool pick(QMenu* context, const QString& text)
    {
        for (QAction* action : context->actions()) {
            if (action->text() == text && action->isEnabled()) {
                context->setActiveAction(action);
                QTest::keyClick(context, Qt::Key_Return);
                return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        m_network = VtlTest::startRegisteredSimulator(kNetworkModule, kNetworkSerial, kNetworkCode);
        QVERIFY(m_network);

        Vtl::SimOptions usb;
        usb.transport = Vtl::SimOptions::Transport_Pty;
        usb.registryFile = m_program.portRegistry();
        QVERIFY(m_card.isValid());
        usb.cardFolder = m_card.path();
        usb.analyzers.clear();
        for (const QString& model : {kUsbR35, kUsbR26}) {
            Vtl::SimR35Identity identity;
            identity.model = model;
            identity.serialNumber = serialOf(model);
            identity.pin = kPin;
            usb.analyzers.append(identity);
        }
        m_usb = std::make_unique<Vtl::SimThread>(usb);
        QVERIFY(m_usb->start());
        QVERIFY(m_usb->r26Peer(1));
    }

    // A job that stopped half-way leaves neither the screen nor the connection to the next.
    void cleanup()
    {
        if (ui()->existingScreen(ScreenType_AnalyzerSettings))
            VtlTest::closeAnalyzerSettings();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
    }

    void cleanupTestCase()
    {
        m_network.reset();
        m_usb.reset();
    }

    // The user switches the settings on the page; each click is one write that the analyzer
    // confirms, and the screen opened anew shows what the analyzer then keeps.
    void securitySettingsSentAndReadBack_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("hasAntiTheft");
        QTest::newRow("OQT-R69P over TCP") << kNetworkModule << true;
        QTest::newRow("OQT-R35 on USB") << kUsbR35 << true;
        QTest::newRow("OQT-R26 on USB") << kUsbR26 << false;
    }
    void securitySettingsSentAndReadBack()
    {
        QFETCH(QString, model);
        QFETCH(bool, hasAntiTheft);
        VtlTest::MessageAnswers messages;
        QVERIFY(connectTo(model));

        Vtl15CwvasTimeSecurity* page = openAnalyzerSettings();
        QVERIFY(page);
        QCheckBox* sleep = box(page, "checkBox_sleepMode");
        QCheckBox* antiTheft = box(page, "checkBox_antiTheft");
        QVERIFY(sleep && antiTheft);
        // What the page shows first is what the analyzer holds.
        const Security before = stored(model);
        QCOMPARE(sleep->isChecked(), before.sleepMode);
        QCOMPARE(antiTheft->isChecked(), before.antiTheft);
        QCOMPARE(antiTheft->isEnabled(), hasAntiTheft);

        QTest::mouseClick(sleep, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingsWriteCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(stored(model).sleepMode, !before.sleepMode);
        if (hasAntiTheft) {
            QTest::mouseClick(antiTheft, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(messages.asked().size(), 2, VtlTest::kWaitTimeoutMs);
            QCOMPARE(messages.asked().last(), Message_SettingsWriteCompleted);
            QCOMPARE(stored(model).antiTheft, !before.antiTheft);
            // The second write kept the first one's change.
            QCOMPARE(stored(model).sleepMode, !before.sleepMode);
        }
        const Security wanted = stored(model);
        VtlTest::screenshot(QStringLiteral("settings-sent-") + model);
        QVERIFY(VtlTest::closeAnalyzerSettings());

        // A fresh read: the page's boxes are those of the analyzer, not what the user clicked.
        page = openAnalyzerSettings();
        QVERIFY(page);
        QCOMPARE(box(page, "checkBox_sleepMode")->isChecked(), wanted.sleepMode);
        QCOMPARE(box(page, "checkBox_antiTheft")->isChecked(), wanted.antiTheft);
        VtlTest::screenshot(QStringLiteral("settings-read-back-") + model);
        QVERIFY(VtlTest::closeAnalyzerSettings());
        QCOMPARE(messages.asked().count(Message_SettingsWriteCompleted), messages.asked().size());
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // Probes Phase: the user reverses the L2 probe; the analyzer keeps it, and the page of the
    // screen opened anew shows it reversed from a fresh read.
    void probeReversedAndReadBack_data()
    {
        QTest::addColumn<QString>("model");
        QTest::newRow("OQT-R69P over TCP") << kNetworkModule;
        QTest::newRow("OQT-R35 on USB") << kUsbR35;
        QTest::newRow("OQT-R26 on USB") << kUsbR26;
    }
    void probeReversedAndReadBack()
    {
        QFETCH(QString, model);
        VtlTest::MessageAnswers messages;
        QVERIFY(connectTo(model));
        QVERIFY(openAnalyzerSettings());
        Vtl15CwvasClamps* page = showProbesPage();
        QVERIFY(page);
        auto* l2 = page->findChild<QToolButton*>(QStringLiteral("tb_l2"));
        QVERIFY(l2);
        const bool before = storedL2Reversed(model);
        QCOMPARE(l2->isChecked(), before);

        QTest::mouseClick(l2, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_ProbesSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(page->pendingTaskIds().isEmpty(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(storedL2Reversed(model), !before);
        VtlTest::screenshot(QStringLiteral("probes-sent-") + model);
        QVERIFY(VtlTest::closeAnalyzerSettings());

        QVERIFY(openAnalyzerSettings());
        page = showProbesPage();
        QVERIFY(page);
        l2 = page->findChild<QToolButton*>(QStringLiteral("tb_l2"));
        QCOMPARE(l2->isChecked(), !before);
        QCOMPARE(l2->text(),
                 !before ? QStringLiteral("L2/B\nReversed") : QStringLiteral("L2/B\nDefault"));
        VtlTest::screenshot(QStringLiteral("probes-read-back-") + model);
        QVERIFY(VtlTest::closeAnalyzerSettings());
        QCOMPARE(messages.asked(), QList<int>{Message_ProbesSetCompleted});
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    // Recording settings from the main window, on the OQT-R35 on USB (the registered simulator
    // models are spared the point writes): Receive reads the analyzer's settings, Send all
    // writes them back (after the card is formatted) and reads them again. The image the
    // analyzer keeps then goes round the program unchanged: received and sent once more, every
    // point is written as it was. Closing asks to save a changed point, and nothing of
    // settings that went round unchanged.
    void recordingSettingsReceivedAndSentBack()
    {
        VtlTest::MessageAnswers messages;
        // The pages of a document that names no model yet (the local settings) warn of none.
        QStringList warnings;
        const VtlTest::WarningCollector collector(&warnings);
        // No recording is started after the send.
        messages.answer(kConfigurationSentQuestion, 0);
        QVERIFY(connectTo(kUsbR35));
        Vtl::SimR35Analyzer* analyzer = m_usb->analyzer(0);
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
        QVERIFY2(user.wait(), qPrintable(user.waitedFor()));
        Vtl15CwsRecordingSettings* screen = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((screen = qobject_cast<Vtl15CwsRecordingSettings*>(
                                      ui()->existingScreen(ScreenType_RecordingSettings)))
                                     && screen->isVisible(),
                                 VtlTest::kWaitTimeoutMs);
        auto* receive =
            screen->twix()->findChild<QToolButton*>(QStringLiteral("toolButton_receive"));
        auto* sendAll =
            screen->twix()->findChild<QToolButton*>(QStringLiteral("toolButton_sendAll"));
        QVERIFY(receive && sendAll);

        // Twice round: the second time the program reads what it wrote the first time, and
        // what it then writes again is that same image.
        QList<Vtl15CmsR35MeasurementPoint> firstSent;
        for (int round = 0; round < 2; ++round) {
            QTRY_VERIFY_WITH_TIMEOUT(screen->isEnabled() && receive->isEnabled(),
                                     VtlTest::kWaitTimeoutMs);
            messages.clear();
            QTest::mouseClick(receive, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(messages.asked().contains(Message_SettingsReadCompleted),
                                     VtlTest::kWaitTimeoutMs);
            QTRY_VERIFY_WITH_TIMEOUT(screen->isEnabled() && sendAll->isEnabled(),
                                     VtlTest::kWaitTimeoutMs);

            messages.clear();
            QTest::mouseClick(sendAll, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(messages.asked().contains(kConfigurationSentQuestion),
                                     VtlTest::kWaitTimeoutMs);
            QCOMPARE(messages.asked(),
                     (QList<int>{Message_ConfirmSettingsWrite, kConfigurationSentQuestion}));
            QTRY_VERIFY_WITH_TIMEOUT(!screen->synchronizer()->isBusy() && screen->isEnabled(),
                                     VtlTest::kWaitTimeoutMs);
            QCOMPARE(analyzer->writtenPointCount(), Vtl::SimR35Analyzer::kPointCount);
            for (int index = 0; index < Vtl::SimR35Analyzer::kPointCount; ++index) {
                if (round == 0)
                    firstSent.append(analyzer->point(index));
                else
                    QVERIFY2(analyzer->point(index) == firstSent.at(index),
                             qPrintable(QStringLiteral("point %1").arg(index + 1)));
            }
        }
        VtlTest::screenshot(QStringLiteral("recording-settings-sent"));

        // The save question ("Settings have been modified. Save changes?") is no catalogue
        // message: the user answers it with the button given, and the count says how often it
        // came.
        int questions = 0;
        const char* answerButton = "toolButton_cancel";
        QTimer answering;
        answering.setInterval(kAnswerPollMs);
        connect(&answering, &QTimer::timeout, [&questions, &answerButton] {
            if (auto* question = VtlTest::shownWindow<Vtl15CdqSettings>()) {
                ++questions;
                VtlTest::clickButton(question, answerButton);
            }
        });
        answering.start();
        const auto closeScreen = [] {
            QTimer::singleShot(0, ui()->mainWindow()->action(QStringLiteral("actionClose")),
                               &QAction::trigger);
        };

        // A changed point is asked about; Cancel keeps the screen. (The settings windows hold no
        // editing views in this build, so the change goes into the edited document as theirs
        // would.)
        Vtl15CpsGeneral& general = Vtl15CagPresenterSettings::instance()
                                       ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
                                       .measurementPoint(Vtl15CmgMeasurementPointNumber(0))
                                       .general();
        const bool en50160 = general.isEn50160();
        general.setEn50160(!en50160);
        closeScreen();
        QTRY_COMPARE_WITH_TIMEOUT(questions, 1, VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!VtlTest::shownWindow<Vtl15CdqSettings>(),
                                 VtlTest::kWaitTimeoutMs);
        QVERIFY(ui()->existingScreen(ScreenType_RecordingSettings));
        QVERIFY(screen->isVisible());

        // Undone, the settings are again those received and sent back unchanged: closing asks
        // nothing, they are in the analyzer.
        general.setEn50160(en50160);
        answerButton = "toolButton_close";
        closeScreen();
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->existingScreen(ScreenType_RecordingSettings),
                                 VtlTest::kWaitTimeoutMs);
        QCOMPARE(questions, 1);
        QVERIFY(VtlTest::disconnectFromMainWindow());
        QVERIFY(!warnings.contains(QStringLiteral("unable to obtain module")));
    }

    // The user copies Configuration No. 1 from its context menu and pastes it onto
    // Configuration No. 3; No. 3 then has No. 1's settings, and the copy goes with the screen.
    void pointSettingsCopiedOntoAnother()
    {
        VtlTest::MessageAnswers messages;
        QVERIFY(connectTo(kUsbR35));
        Vtl15CwsRecordingSettings* screen = openRecordingSettings();
        QVERIFY(screen);
        messages.clear();
        Vtl15Cps& local = Vtl15CagPresenterSettings::instance()->settings(
            Vtl15CagPresenterSettings::SettingsSource_Local);
        Vtl15CpsGeneral& first =
            local.measurementPoint(Vtl15CmgMeasurementPointNumber(0)).general();
        Vtl15CpsGeneral& third =
            local.measurementPoint(Vtl15CmgMeasurementPointNumber(2)).general();
        // The two points differ before the copy.
        first.setAveragingTime(4);
        third.setAveragingTime(5);
        QCOMPARE(int(third.averagingCode()), 5);

        Vtl15CwgConfigurationMenu* menu = screen->twix()->localMenu();
        QMenu* context = rightClickPoint(menu, 1);
        QVERIFY(context);
        QTRY_VERIFY_WITH_TIMEOUT(context->isVisible(), VtlTest::kWaitTimeoutMs);
        QVERIFY(pick(context, Vtl15CwgConfigurationMenu::tr("Copy")));
        QTRY_VERIFY_WITH_TIMEOUT(menu->findChildren<QMenu*>().isEmpty(), VtlTest::kWaitTimeoutMs);
        QVERIFY(QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()));

        context = rightClickPoint(menu, 3);
        QVERIFY(context);
        QTRY_VERIFY_WITH_TIMEOUT(context->isVisible(), VtlTest::kWaitTimeoutMs);
        QVERIFY(
            pick(context, Vtl15CwgConfigurationMenu::tr("Paste (Configuration No. %1)").arg(1)));
        QTRY_VERIFY_WITH_TIMEOUT(menu->findChildren<QMenu*>().isEmpty(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(int(third.averagingCode()), 4);
        VtlTest::screenshot(QStringLiteral("recording-settings-point-pasted"));
        QCOMPARE(messages.asked(), QList<int>());

        // Closing the screen asks to save the changed points; the user leaves them.
        QTimer answering;
        answering.setInterval(kAnswerPollMs);
        connect(&answering, &QTimer::timeout, [] {
            if (auto* question = VtlTest::shownWindow<Vtl15CdqSettings>())
                VtlTest::clickButton(question, "toolButton_close");
        });
        answering.start();
        QTimer::singleShot(0, ui()->mainWindow()->action(QStringLiteral("actionClose")),
                           &QAction::trigger);
        QTRY_VERIFY_WITH_TIMEOUT(!ui()->existingScreen(ScreenType_RecordingSettings),
                                 VtlTest::kWaitTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(Vtl15CwgConfigurationMenu::copyFilePath()),
                                 VtlTest::kWaitTimeoutMs);
        QVERIFY(VtlTest::disconnectFromMainWindow());
    }
};

VTL_JOURNEY_MAIN(TstUserJobSettings)
#include "tst_userjobsettings.moc"
