// ctest-labels: gui integration journey
// ctest-links: vtl_testjourney vtl_simulator
// The voltage event thresholds as the user sets them from the main window: Advanced recording
// settings receives the analyzer's settings (which keep the voltage thresholds without a value),
// the first point's voltage page logs the voltage events, and 253 typed over the selected swell
// threshold reads 253.00 V the first time, is sent as +10 % and reads back so: for the run
// command's OQT-R69P, an OQT-R18P played by the same simulator and an OQT-R35 on its USB cable.
// Settings received from the OQT-R18P name that model and go back to it. Before any read, the
// edited settings start from usable thresholds: swells at 253 V, dips at 207 V, interruptions at
// 11.5 V (+10 %, -10 % and -95 % of 230 V).
#include "ConfigurationActionChoiceDialog.h"
#include "DescriptiveButton.h"
#include "RemoteSettingsSynchronizer.h"
#include "SimModels.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CdqSettings.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsEvent.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwgConfigurationMenu.h"
#include "Vtl15CwgDoubleSpinBox.h"
#include "Vtl15CwgTwix.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwsRecordingSettings.h"
#include "Vtl15IwiRecordingSettingsWindow.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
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

// The question after a send ("Configuration sent") has no catalogue number.
constexpr int kConfigurationSentQuestion = -1;
constexpr quint16 kPin = 123;
// The analyzer-wide item of the configuration menu, the first point's item and its voltage page.
constexpr int kAnalyzerItem = 0;
constexpr int kFirstPointItem = 1;
constexpr int kVoltagePage = 1;
constexpr int kAnalyzerTypeTab = 0;
// The voltage event's swell threshold on the phases, in percent of Un.
constexpr int kSwell = 2;
constexpr int kPhase = 0;
constexpr int kVoltage = 0;
const QString kR18p = QStringLiteral("OQT-R18P");
const QString kR18pSerial = QStringLiteral("RA0000");

// How the analyzer is reached: the run command's simulator on loopback TCP (with another model
// where one is named), or an analyzer on its USB cable.
enum Link {
    Link_RunCommand,
    Link_Usb
};

} // namespace

class TstUserJobVoltageThresholds : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobVoltageThresholds(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    QTemporaryDir m_card;
    Vtl15CwsRecordingSettings* m_screen = nullptr;

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    static Vtl15CpsMeasurementPoint& edited()
    {
        return Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
            .measurementPoint(Vtl15CmgMeasurementPointNumber(0));
    }

    // The analyzer of the model connected from the main window.
    void connectTo(const QString& model, Link link)
    {
        m_simulator.reset();
        if (link == Link_Usb) {
            m_simulator =
                VtlTest::startUsbAnalyzer(m_program, model, kPin, m_card.filePath(model), 0);
            QVERIFY(m_simulator);
            QVERIFY(VtlTest::connectFromMainWindow(
                QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber),
                QString::number(kPin)));
            return;
        }
        VtlTest::RunCommandStart start;
        // Its card in a folder of its own: the program reaches the analyzer over its link only.
        start.cardFolder = m_card.filePath(QStringLiteral("run-command-") + model);
        QString serial = VtlTest::runCommandOption(QStringLiteral("--serial"));
        if (model != VtlTest::runCommandOption(QStringLiteral("--model"))) {
            // The serial number of the program's registered simulator of that model.
            serial = kR18pSerial;
            start.overrides =
                QStringList{QStringLiteral("--model"), model, QStringLiteral("--serial"), serial};
        }
        m_simulator = VtlTest::startRunCommandSimulator(m_program, start);
        QVERIFY(m_simulator);
        QVERIFY(VtlTest::connectFromMainWindow(serial, QString(), 120000, Vtl15Imd::Medium_GSM));
    }

    // Advanced recording settings from the main window, through the recording-settings choice.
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

    bool receive(VtlTest::MessageAnswers& messages)
    {
        QToolButton* button = twixButton("toolButton_receive");
        if (!QTest::qWaitFor([&] { return idle() && button->isEnabled(); },
                             VtlTest::kWaitTimeoutMs))
            return false;
        messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        const bool read =
            QTest::qWaitFor(
                [&] { return messages.asked().contains(Message_SettingsReadCompleted); },
                VtlTest::kWaitTimeoutMs * 3)
            && QTest::qWaitFor([this] { return idle(); }, VtlTest::kWaitTimeoutMs);
        if (!read)
            qWarning() << "the receive asked" << messages.asked();
        return read;
    }

    // Send all configurations, confirmed; the messages the send showed.
    QList<int> sendAll(VtlTest::MessageAnswers& messages)
    {
        QToolButton* button = twixButton("toolButton_sendAll");
        if (!QTest::qWaitFor([&] { return idle() && button->isEnabled(); },
                             VtlTest::kWaitTimeoutMs))
            return {};
        messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        const auto ended = [&] {
            const QList<int> asked = messages.asked();
            return asked.contains(kConfigurationSentQuestion)
                || asked.contains(Message_SettingsWriteFailed)
                || asked.contains(Message_SettingsInvalidAnalyzer);
        };
        if (!QTest::qWaitFor(ended, VtlTest::kWaitTimeoutMs * 3)
            || !QTest::qWaitFor([this] { return idle(); }, VtlTest::kWaitTimeoutMs))
            qWarning() << "the send asked" << messages.asked();
        return messages.asked();
    }

    // Clicks the local menu's item (a page under it: its child) and the window tab; that tab's
    // page.
    QWidget* openPage(int item, int page, int tab)
    {
        QTreeWidget* tree = m_screen->twix()->localMenu()->treeWidget();
        QTreeWidgetItem* entry = tree->topLevelItem(item);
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
        QWidget* current = window->tabWidget()->currentWidget();
        return QTest::qWaitFor([current] { return current->isVisible(); }, VtlTest::kWaitTimeoutMs)
            ? current
            : nullptr;
    }

    static Vtl15CwgDoubleSpinBox* threshold(QWidget* page, const char* name)
    {
        auto* box = page->findChild<Vtl15CwgDoubleSpinBox*>(QLatin1String(name));
        if (!box)
            qWarning() << "no" << name;
        return box;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_card.isValid());
        // What was changed here is in the analyzer: closing the screen keeps no file.
        Vtl15CwsRecordingSettings::setQuestionRunner([](Vtl15CdqSettings&) { return 0; });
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

    void typedSwellTakenWhole_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("link");
        QTest::newRow("OQT-R69P") << QStringLiteral("OQT-R69P") << int(Link_RunCommand);
        QTest::newRow("OQT-R18P") << kR18p << int(Link_RunCommand);
        QTest::newRow("OQT-R35") << QStringLiteral("OQT-R35") << int(Link_Usb);
    }

    void typedSwellTakenWhole()
    {
        QFETCH(QString, model);
        QFETCH(int, link);
        VtlTest::MessageAnswers messages;
        messages.answer(kConfigurationSentQuestion, 0);
        connectTo(model, Link(link));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(openScreen());
        QVERIFY(receive(messages));
        // The analyzer keeps no voltage thresholds yet.
        QVERIFY(std::isnan(edited().event().eventThreshold(kVoltage, kSwell, kPhase)));

        QWidget* page = openPage(kFirstPointItem, kVoltagePage, 0);
        QVERIFY(page);
        auto* logged = page->findChild<QCheckBox*>(QStringLiteral("PhaseLogEvents"));
        QVERIFY(logged && logged->isEnabled());
        if (!logged->isChecked()) {
            logged->setFocus(Qt::TabFocusReason);
            QTest::keyClick(logged, Qt::Key_Space);
        }
        QVERIFY(logged->isChecked());
        Vtl15CwgDoubleSpinBox* swell = threshold(page, "PhaseSwell_L");
        QVERIFY(swell && swell->isEnabled());

        // Into the field, everything selected, 253 typed over it, on to the next field.
        QApplication::setActiveWindow(ui()->mainWindow());
        swell->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(swell->hasFocus(), VtlTest::kWaitTimeoutMs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("253"));
        QCOMPARE(swell->text(), QStringLiteral("253"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(swell->text(), QStringLiteral("253.00"));
        QCOMPARE(edited().event().eventThreshold(kVoltage, kSwell, kPhase), 10.0);

        const QList<int> asked = sendAll(messages);
        QVERIFY2(asked.contains(kConfigurationSentQuestion),
                 qPrintable(QString::number(asked.value(0, -2))));
        QVERIFY(receive(messages));
        QCOMPARE(edited().event().eventThreshold(kVoltage, kSwell, kPhase), 10.0);
        page = openPage(kFirstPointItem, kVoltagePage, 0);
        QVERIFY(page);
        QCOMPARE(threshold(page, "PhaseSwell_L")->text(), QStringLiteral("253.00"));
        VtlTest::screenshot(QStringLiteral("voltage-thresholds-") + model);
    }

    // The settings received from an OQT-R18P are the OQT-R18P's: the analyzer type page names
    // it among its choices, and the settings go back to it unchanged.
    void receivedFromTheR18pSentBack()
    {
        VtlTest::MessageAnswers messages;
        messages.answer(kConfigurationSentQuestion, 0);
        connectTo(kR18p, Link_RunCommand);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(openScreen());
        QVERIFY(receive(messages));
        QWidget* page = openPage(kAnalyzerItem, -1, kAnalyzerTypeTab);
        QVERIFY(page);
        auto* type = page->findChild<QComboBox*>(QStringLiteral("AnalyzerType"));
        QVERIFY(type);
        QCOMPARE(type->currentText(), kR18p);
        const QList<int> asked = sendAll(messages);
        QVERIFY2(!asked.contains(Message_SettingsInvalidAnalyzer),
                 qPrintable(messages.textOf(Message_SettingsInvalidAnalyzer)));
        QVERIFY(asked.contains(kConfigurationSentQuestion));
    }

    // Before any read the edited settings start from the usable thresholds, shown in volts.
    void localSettingsStartFromUsableThresholds()
    {
        connectTo(VtlTest::runCommandOption(QStringLiteral("--model")), Link_RunCommand);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(openScreen());
        QWidget* page = openPage(kFirstPointItem, kVoltagePage, 0);
        QVERIFY(page);
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("PhasicVoltageUnit"))->currentText(),
                 QStringLiteral("V"));
        QCOMPARE(threshold(page, "PhaseSwell_L")->text(), QStringLiteral("253.00"));
        QCOMPARE(threshold(page, "PhaseDip_L")->text(), QStringLiteral("207.00"));
        QCOMPARE(threshold(page, "PhaseInterruptions_L")->text(), QStringLiteral("11.50"));
    }
};

VTL_JOURNEY_MAIN(TstUserJobVoltageThresholds)
#include "tst_userjobvoltagethresholds.moc"
