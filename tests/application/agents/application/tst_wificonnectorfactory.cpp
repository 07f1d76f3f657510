// ctest-labels: gui
// ctest-links: vtl_models_catalogue
// The connectors that the program's Wi-Fi connector thread builds switch the main window to live
// mode once their own connection task has completed: the live-mode screen opens.
#include "ModelModules.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CctWiFiConnector.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15Cps.h"
#include "Vtl15CwsMain.h"
#include "VtlTest.h"
#include "WiFiConnectorFactory.h"

#include <QtTest/QtTest>

using namespace Vtl15;

class TstWiFiConnectorFactory : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

private slots:
    void completedConnectionOpensLiveMode()
    {
        QVERIFY(installProgramModels(false));
        Vtl15CagUserInterface& ui = *Vtl15CagUserInterface::instance();
        ui.mainWindow()->setUp();
        // A connected analyzer whose settings were read: live mode needs nothing more.
        const Vtl15CmgAnalyzerUnit unit(Vtl15Imd(QStringLiteral("OQT-R69"),
                                                 QStringLiteral("WA0000"), QStringLiteral("1"),
                                                 QStringLiteral("1.40"), QStringLiteral("OQT-R69"),
                                                 QString(), Vtl15Imd::Medium_WiFi),
                                        QVariant(QStringLiteral("472")));
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unit);
        Vtl15CagPresenterSettings::instance()
            ->settings(Vtl15CagPresenterSettings::SettingsSource_Remote)
            .setLoaded(true);

        std::unique_ptr<Vtl15IctWiFiConnector> made = wifiConnectorFactory(ui.mainWindow())();
        auto* connector = dynamic_cast<Vtl15CctWiFiConnector*>(made.get());
        QVERIFY(connector);
        const Vtl15CmgTask task(unit, Vtl15CmotUnitConnect());
        connector->setTask(task);
        connector->slotTaskCompleted(task);
        QTRY_VERIFY_WITH_TIMEOUT(ui.isScreenOpen(ScreenType_LiveMode), VtlTest::kWaitTimeoutMs);
        ui.closeLiveModeScreen();
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
    }
};

QTEST_MAIN(TstWiFiConnectorFactory)
#include "tst_wificonnectorfactory.moc"
