// ctest-labels: integration gui
// ctest-links: vtl_simulator vtl_models_catalogue vtl_agents_live
// The status and control window against a simulated OQT-R35 on a pseudo-terminal, through the
// program's own module, the admiral and the transfer commander: shown, it polls the analyzer and
// shows its stopped state; a settings read fills the point selector with the analyzer's point
// names; Start with the active point's norm file missing shows the norm message and sends
// nothing; Start starts a recording in the simulator and the window follows with "Recording
// running", Stop stops it again. The live status data are filled by the program's own live
// adapters, installed as at start-up (no live-mode screen is opened).
#include "AdmiralTasks.h"
#include "ModelModules.h"
#include "ReadSettingsTelegram.h"
#include "SimOptions.h"
#include "SimR35Analyzer.h"
#include "SimThread.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CalR35.h"
#include "Vtl15CclR35.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwiStatus.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15Imo.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;
constexpr int kStateStopped = 1;
constexpr int kStateRecording = 2;
constexpr float kFreeSpacePercent = 75.0f;
constexpr int kIntervalNumber = 2;

// Waits until the window's poll brought count more analyzer statuses (the window refreshes on
// each before anyone connected later hears of it); false when they did not come in time.
bool awaitStatusRefreshes(int count)
{
    QSignalSpy completed(Vtl15CagTaskAdmiral::instance(),
                         &Vtl15CagTaskAdmiral::signalTaskCompleted);
    const auto statuses = [&completed] {
        int found = 0;
        for (const QList<QVariant>& arguments : completed) {
            const auto task = arguments.at(0).value<Vtl15CmgTask>();
            if (task.operation() && task.operation()->type() == Vtl15Imo::Operation_AnalyzerStatus)
                ++found;
        }
        return found;
    };
    return QTest::qWaitFor([&statuses, count] { return statuses() >= count; },
                           count * Vtl15CwiStatus::kPollIntervalMs + VtlTest::kWaitTimeoutMs);
}

// Records the numbers of the messages shown.
class ShownMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int id, const QStringList&) override
    {
        ids.append(id);
        return 1;
    }
    QList<int> ids;
};

} // namespace

class TstStatusWindowOverUsb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());

        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        options.analyzers.first().pin = kPin;
        options.cardFolder = m_folder.filePath(QStringLiteral("card"));
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());

        QVERIFY(installProgramModels(false));
        Vtl15IasSettingsDocuments::setInstalled(Vtl15CagPresenterSettings::instance());
        Vtl15CagUnitsTransfer::instance()->attach();
        Vtl15CalR35::installForProgram();
        Vtl15IdgMessages::setInstalled(&m_messages);
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        Vtl15IdgMessages::setInstalled(nullptr);
        if (m_simulator)
            m_simulator->stop();
    }

    void pollsAndStartsAndStopsARecording()
    {
        Vtl15CwiStatus window;
        const Ui_Vtl15CwiStatus& form = window.form();
        window.show();
        QCOMPARE(form.label_18->text(), QStringLiteral("Disconnected"));

        QVERIFY(connectAnalyzer());
        auto* live =
            dynamic_cast<Vtl15CclR35*>(Vtl15CagTaskCommanderTransfer::presentLiveController());
        QVERIFY(live);
        Vtl::SimR35Analyzer& analyzer = *m_simulator->analyzer();
        analyzer.setStatusMemory(kFreeSpacePercent, kIntervalNumber);
        QCOMPARE(analyzer.analyzerState(), kStateStopped);

        // The once-a-second poll brings the analyzer's status.
        QTRY_COMPARE_WITH_TIMEOUT(form.label_9->text(), QStringLiteral("OQT-R35"),
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(form.label_18->text(), QStringLiteral("Recording stopped"));
        QCOMPARE(form.label_10->text(), analyzer.identity().serialNumber);
        // The simulator's card reports no used clusters for any point.
        QCOMPARE(form.label_memoryAvailableForMeasurementPoint->text(),
                 QStringLiteral("75% (0.00B used)"));
        // The caption names the configuration whose memory that is.
        QCOMPARE(form.label_20->text(),
                 QStringLiteral("Memory available for\nConfiguration No. %1")
                     .arg(analyzer.activePoint() + 1));
        // No recording runs: it has neither start nor stop.
        QCOMPARE(form.label_25->text(), QStringLiteral("---"));
        QCOMPARE(form.label_27->text(), QStringLiteral("---"));
        QVERIFY(form.toolButton_start->isEnabled());
        QVERIFY(!form.toolButton_stop->isEnabled());
        QVERIFY(form.comboBox->isEnabled());
        QCOMPARE(form.comboBox->count(), 4);
        // Every refresh resets the captions before the suffix goes on.
        QCOMPARE(form.label_24->text(), QStringLiteral("START2"));
        QVERIFY(awaitStatusRefreshes(2));
        QCOMPARE(form.label_28->text(), QStringLiteral("TIME2"));

        // A settings read fills the selector with the analyzer's point names.
        Vtl15CagPresenterSettings& presenter = *Vtl15CagPresenterSettings::instance();
        Vtl15Cps& remote = presenter.settings(Vtl15CagPresenterSettings::SettingsSource_Remote);
        QCOMPARE(status(Vtl15CmgTask(present(), ReadSettingsTelegram())), Status_Ok);
        QCOMPARE(form.comboBox->count(), 4);
        const auto second = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        QCOMPARE(
            form.comboBox->itemText(1),
            QStringLiteral("2. %1").arg(remote.measurementPoint(second).additional().pointName()));

        // The active point records EN 50160 but its norm file is missing on the card.
        const Vtl15CmgMeasurementPointNumber active = remote.control().measurementPoint();
        Vtl15CpsGeneral& general = remote.measurementPoint(active).general();
        const bool en50160 = general.isEn50160();
        general.setEn50160(true);
        presenter.setNormFileFlag(Vtl15CagPresenterSettings::SettingsSource_Remote, active, true);
        form.toolButton_start->click();
        QCOMPARE(m_messages.ids, QList<int>{Message_NormSettingsMissing});
        QVERIFY(!form.toolButton_start->isEnabled());
        // The next refresh gives Start back; nothing reached the analyzer.
        QTRY_VERIFY_WITH_TIMEOUT(form.toolButton_start->isEnabled(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(analyzer.analyzerState(), kStateStopped);
        general.setEn50160(en50160);
        presenter.setNormFileFlag(Vtl15CagPresenterSettings::SettingsSource_Remote, active, false);

        form.toolButton_start->click();
        QVERIFY(!form.toolButton_start->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(form.label_18->text(), QStringLiteral("Recording running"),
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(analyzer.analyzerState(), kStateRecording);
        QCOMPARE(Vtl15CagPresenterSettings::instance()
                     ->settings(Vtl15CagPresenterSettings::SettingsSource_Local)
                     .control()
                     .action(),
                 Vtl15CwiStatus::kCommandStart);
        QVERIFY(!form.toolButton_start->isEnabled());
        QVERIFY(form.toolButton_stop->isEnabled());
        QVERIFY(!form.comboBox->isEnabled());
        // START shows when the recording began and stays with it while the clock runs on; a
        // recording started by hand has no planned stop.
        QTRY_VERIFY_WITH_TIMEOUT(form.label_25->text() != QLatin1String("---"),
                                 VtlTest::kWaitTimeoutMs);
        const QString begun = form.label_25->text();
        QCOMPARE(form.label_27->text(), QStringLiteral("---"));
        QVERIFY(awaitStatusRefreshes(2));
        QCOMPARE(form.label_25->text(), begun);
        QCOMPARE(form.label_27->text(), QStringLiteral("---"));

        form.toolButton_stop->click();
        QTRY_COMPARE_WITH_TIMEOUT(form.label_18->text(), QStringLiteral("Recording stopped"),
                                  VtlTest::kWaitTimeoutMs);
        QCOMPARE(analyzer.analyzerState(), kStateStopped);
        QVERIFY(form.toolButton_start->isEnabled());
        QVERIFY(!form.toolButton_stop->isEnabled());

        QCOMPARE(status(Vtl15CmgTask(present(), Vtl15CmotUnitDisconnect(false))), Status_Ok);
        QTRY_COMPARE_WITH_TIMEOUT(form.label_18->text(), QStringLiteral("Disconnected"),
                                  VtlTest::kWaitTimeoutMs);
        QVERIFY(!form.toolButton_start->isEnabled());
        QCOMPARE(form.comboBox->count(), 0);
    }

private:
    bool connectAnalyzer()
    {
        return VtlTest::connectFirstFound(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb,
                                          int(kPin));
    }

    static Vtl15CmgAnalyzerUnit present() { return VtlTest::presentUnit(); }

    Status status(const Vtl15CmgTask& task) { return VtlTest::admiralTaskStatus(task); }

    QTemporaryDir m_folder;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    ShownMessages m_messages;
};

VTL_TEST_MAIN(TstStatusWindowOverUsb)
#include "tst_statuswindowoverusb.moc"
