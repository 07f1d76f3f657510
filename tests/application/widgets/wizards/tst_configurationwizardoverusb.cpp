// ctest-labels: gui integration
// ctest-links: vtl_simulator vtl_models_catalogue
// The wizard's measurement interval page against a simulated OQT-R35 on a pseudo-terminal,
// through the program's own module, admiral and transfer commander: with the analyzer connected
// the model's settings controller estimates the bytes a second of the edited settings, and the
// page shows how long the point's share of the card lasts for the averaging chosen on it.
#include "AdmiralTasks.h"
#include "ConfigurationWizard.h"
#include "EstimatedRecordingTimeWidget.h"
#include "LongDurationText.h"
#include "ModelModules.h"
#include "SimOptions.h"
#include "SimThread.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagSessionPointSchemas.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15Ccs.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15Cpl.h"
#include "Vtl15CplStatusData.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IdgMessages.h"
#include "Vtl15IsxpsAnalyzerModels.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

using namespace Vtl15;
using Vtl::wizards::ConfigurationWizard;

namespace {

// The simulated analyzer gets this pin and the connect call passes the same one, so the two ends
// agree.
constexpr quint16 kPin = 123;
// The card size is set in MiB while usage is in bytes a second, so the expected time needs this
// factor.
constexpr double kBytesPerMiB = 1048576.0;

// Answers a message with 0 at once instead of opening a box, which would leave an unattended run
// waiting for a click.
class ScriptedMessages final : public Vtl15IdgMessages
{
public:
    int execMessage(int, const QStringList&) override { return 0; }
};

// The one local settings document: the wizard edits it, the test writes to it and the estimate is
// computed from it, so a change made through any of them is seen by the others.
Vtl15Cps& local()
{
    return Vtl15CagPresenterSettings::instance()->settings(
        Vtl15CagPresenterSettings::SettingsSource_Local);
}

} // namespace

// The simulator, the connection and the local settings live through all data rows; only the wizard
// is made anew for each row, so a row has to put the settings back itself.
class TstConfigurationWizardOverUsb : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Stays null when initTestCase stops before creating it, which is why cleanupTestCase tests
    // the pointer.
    std::unique_ptr<Vtl::SimThread> m_simulator;
    ScriptedMessages m_messages;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        // The variable and options.registryFile must name the same file, and it is set before the
        // simulator starts and before the search for an analyzer.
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
        Vtl15CagSessionPointSchemas::installForApplication();
        Vtl15IdgMessages::setInstalled(&m_messages);
        // Comes last, because the connection goes through the models, the transfer and the message
        // handler installed above, and needs a running simulator.
        QVERIFY(VtlTest::connectFirstFound(Vtl15CmgR35ModuleId::name(), Vtl15Imd::Medium_Usb,
                                           int(kPin)));
    }

    void cleanupTestCase()
    {
        // The admiral is shut down while the simulator still runs and the message handler is still
        // installed; the installed pointers are cleared only after that.
        Vtl15CagTaskAdmiral::instance()->shutdown();
        Vtl15IdgMessages::setInstalled(nullptr);
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        if (m_simulator)
            m_simulator->stop();
    }

    // The estimate is the point's share of the card, of which the free part, over the bytes a
    // second the settings take with the averaging chosen on the page.
    void estimateFollowsTheChosenInterval_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("cardMiB");
        // Index into the page's radio buttons; -1 stands for the last one, so the row does not
        // depend on how many intervals the page offers.
        QTest::addColumn<int>("averagingButton");
        QTest::newRow("whole small card, first interval") << 100.0 << 1024 << 0;
        QTest::newRow("a quarter of 8 GiB, last interval") << 25.0 << 8192 << -1;
        QTest::newRow("a tenth of 2 GiB, second interval") << 10.0 << 2048 << 1;
    }

    void estimateFollowsTheChosenInterval()
    {
        QFETCH(double, share);
        QFETCH(int, cardMiB);
        QFETCH(int, averagingButton);
        // Loading the standard file again removes the share, card size and averaging left by the
        // previous row.
        QCOMPARE(Vtl15Ccs::readSettingsFile(
                     local(), QStringLiteral(":/settings/OQT-R35/OQTR35_Standard.settings"),
                     Vtl15IsxpsAnalyzerModels::installed()),
                 Status_Ok);
        ConfigurationWizard wizard(local());
        wizard.show();
        auto* models = wizard.page(ConfigurationWizard::Page_Analyzer)->findChild<QComboBox*>();
        QVERIFY(models);
        models->setCurrentIndex(models->findText(QStringLiteral("OQT-R35")));
        // The limit of 8 steps ends the loop if a page refuses to go on; the comparison below then
        // fails instead of the test hanging.
        for (int step = 0;
             step < 8 && wizard.currentId() != ConfigurationWizard::Page_MeasurementInterval;
             ++step)
            wizard.next();
        QCOMPARE(wizard.currentId(), int(ConfigurationWizard::Page_MeasurementInterval));
        // Set once the page is reached, so nothing the earlier pages do can replace the values
        // used in the calculation below.
        local().memory().setSize(Vtl15CmgMeasurementPointNumber(0), share);
        local().memory().setDiskSize(cardMiB);

        const QList<QRadioButton*> buttons = wizard.currentPage()->findChildren<QRadioButton*>();
        QVERIFY(buttons.size() > 1);
        QRadioButton* chosen =
            buttons.at(averagingButton < 0 ? buttons.size() - 1 : averagingButton);
        // Clicking a radio button that is already checked changes nothing, so another one is
        // chosen first: button 1 when the target is button 0, otherwise button 0. The size check
        // above guarantees that both exist.
        if (chosen->isChecked())
            buttons.at(averagingButton == 0 ? 1 : 0)->click();
        chosen->click();
        QVERIFY(chosen->isChecked());
        // Each button's id is its averaging code; the choice is stored at once.
        QCOMPARE(int(local().currentMeasurementPoint().general().averagingCode()),
                 chosen->group()->id(chosen));

        // Read after the click, because the usage depends on the averaging just stored; it is also
        // the divisor below, hence the check that it is above zero.
        const double usage = Vtl::EstimatedRecordingTimeWidget::memoryUsage(0, local());
        QVERIFY(usage > 0.0);
        const double free = Vtl::EstimatedRecordingTimeWidget::freeFraction(
            Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData().text(
                Vtl15CplStatusData::Field_FreeMemory));
        // For 25 percent of 8192 MiB the share is 2048 MiB; with a free fraction of 1 and a usage
        // of 1024 bytes a second that would give 2097152 seconds.
        const double seconds = free * (share * cardMiB / 100.0) / usage * kBytesPerMiB;
        auto* shown = wizard.currentPage()->findChild<Vtl::EstimatedRecordingTimeWidget*>();
        QVERIFY(shown);
        // The cast drops the fraction of a second, so the label has to be made from whole seconds
        // rounded down.
        QCOMPARE(shown->timeLabel()->text(), longDurationText(quint64(seconds)));
        QCOMPARE(shown->pointLabel()->text(), QStringLiteral("P1"));
    }
};

QTEST_MAIN(TstConfigurationWizardOverUsb)
#include "tst_configurationwizardoverusb.moc"
