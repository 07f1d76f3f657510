// ctest-labels: gui
// What the recording-settings synchronizer reaches through the program's services: the open
// live-mode screen, restarted and re-tabbed, the norm settings error that names the points of
// the analyzer whose norm files are missing, and the update message that names the firmware the
// connected analyzer needs.
#include "ModelModules.h"
#include "RecordingSettingsServices.h"
#include "UserFolders.h"
#include "Vtl15CagDialogFactory.h"
#include "Vtl15CagPresenterConfiguration.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15Cdg.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Vtl15;

namespace {

Vtl15Cpl& liveMode()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

Vtl15CmgAnalyzerUnit unitOf(const QString& module, const QString& firmware = QStringLiteral("1.50"))
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(module, QStringLiteral("PA0001"), QString(), firmware,
                                         module, QString(), Vtl15Imd::Medium_Usb),
                                QVariant(QStringLiteral("000")));
}

} // namespace

class TstRecordingSettingsServices : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    Vtl15CagUserInterface& ui() { return *Vtl15CagUserInterface::instance(); }
    RecordingSettingsServices& services() { return *RecordingSettingsServices::instance(); }

private slots:
    void initTestCase()
    {
        QVERIFY(installProgramModels(false));
        ui().mainWindow()->setUp();
    }

    void cleanupTestCase()
    {
        ui().closeLiveModeScreen();
        Vtl15CagDialogFactory::setDialogRunner({});
    }

    // Without an analyzer the refresh switches the open screen off (its values go), and the tab
    // update gives its wire choices back to the three phases.
    void reachTheOpenLiveModeScreen()
    {
        ui().showScreen(ScreenType_LiveMode);
        QVERIFY(ui().liveModeScreen());
        QCoreApplication::processEvents();
        Vtl15CplMeasurementsData& values = liveMode().measurements().data();
        values.setValue(0, 0, 230.0f);
        services().refreshLiveMode();
        QVERIFY(std::isnan(values.value(0, 0)));

        liveMode().waveforms().setWires(Wire_L1, true);
        services().updateLiveModeTabs();
        QCOMPARE(liveMode().waveforms().wires(), Wire_L1 | Wire_L2 | Wire_L3);
    }

    // The analyzer lacks the norm file of point 2: the message names that point of the model's
    // four, as a settings exchange (no import line), and the edited point 2 gets the default
    // norm.
    void missingNormSettingsNameThePoints()
    {
        Vtl15CagPresenterSettings& documents = *Vtl15CagPresenterSettings::instance();
        const Vtl15CmgMeasurementPointNumber second(1);
        for (const int source :
             {Vtl15CenNormStreamer::kSourceLocal, Vtl15CenNormStreamer::kSourceAnalyzer}) {
            documents.settings(source).measurementPoint(second).general().setEn50160(true);
            documents.setNormFileFlag(source, second, true);
        }
        documents.setNormName(Vtl15CenNormStreamer::kSourceLocal, second,
                              QStringLiteral("former.xml"));
        QString shown;
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15Cdg& dialog) {
            shown = dialog.html();
            return 1;
        });

        services().showMissingNormSettings(unitOf(QStringLiteral("OQT-R35")));
        QVERIFY2(
            shown.contains(QStringLiteral("Norm settings are missing for measurement point(s) 2.")),
            qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("Unable to import data")), qPrintable(shown));
        QCOMPARE(
            documents.settings(Vtl15CenNormStreamer::kSourceLocal)
                .measurementPoint(second)
                .general()
                .normName(),
            Vtl15CagPresenterConfiguration::instance()->configuration()->defaultNorm().normName());
    }

    // An analyzer whose firmware the synchronizer finds too old is told which firmware it needs:
    // the highest its model's features ask (for the R35 line 1.56), whatever the firmware it has.
    void updateMessageNamesTheFirmwareNeeded_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("needed");
        QTest::newRow("OQT-R35 at 1.34") << "OQT-R35"
                                         << "1.34"
                                         << "1.56";
        QTest::newRow("OQT-R35 at 1.29") << "OQT-R35"
                                         << "1.29"
                                         << "1.56";
        QTest::newRow("OQT-R18 at 1.05") << "OQT-R18"
                                         << "1.05"
                                         << "1.19";
    }
    void updateMessageNamesTheFirmwareNeeded()
    {
        QFETCH(QString, module);
        QFETCH(QString, firmware);
        QFETCH(QString, needed);
        const Vtl15CmgAnalyzerUnit before = Vtl15CagUnitsTransfer::instance()->presentUnit();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(
            Vtl15Imd(module, QStringLiteral("PA0999"), QStringLiteral("HWg"), firmware, module,
                     QStringLiteral("/dev/null"), Vtl15Imd::Medium_Usb),
            QVariant(QStringLiteral("123"))));
        QString shown;
        Vtl15CagDialogFactory::setDialogRunner([&](Vtl15Cdg& dialog) {
            shown = dialog.html();
            return 1;
        });
        services().showMessage(Message_AnalyzerNeedsUpdate);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(before);
        QVERIFY2(shown.contains(QStringLiteral("Analyzer needs to be updated")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Firmware %1 or later is needed.").arg(needed)),
                 qPrintable(shown));
    }
};

QTEST_MAIN(TstRecordingSettingsServices)
#include "tst_recordingsettingsservices.moc"
