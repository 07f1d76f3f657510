// ctest-labels: gui
#include "DownloadControllerSources.h"
#include "ModelModules.h"
#include "RecordingSettingsServices.h"
#include "UserFolders.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CwsMain.h"
#include "Vtl15IcdRnx.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;

class TstDownloadControllerSources : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;

    static Vtl15CplStatusData& status()
    {
        return Vtl15CagPresenterLiveMode::instance()->liveMode()->statusData();
    }
    static Vtl15CpsTimeDateTime& time()
    {
        return Vtl15CagPresenterSettings::instance()->timeDateTime();
    }
    static Vtl15IcdRnx* firstController()
    {
        for (Vtl15IcgMainModule* module : Vtl15CagModuleFactory::instance()->modules()) {
            Vtl15IcgCommunicator* communicator = module->communicator();
            if (auto* controller = communicator
                    ? dynamic_cast<Vtl15IcdRnx*>(communicator->documentController())
                    : nullptr)
                return controller;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        Vtl15CagUserInterface::instance()->mainWindow()->setUp();
        QVERIFY(installProgramModels(false));
    }

    // The controllers read copies: a change on the GUI side reaches them with the next refresh,
    // not before, and the clock is the analyzer's in UTC.
    void copiesFollowTheUserInterfaceAtRefresh()
    {
        DownloadControllerSources sources;
        sources.refresh();
        QVERIFY(!sources.pollingScreensOpen());
        QVERIFY(!sources.recordingRunning());
        const QDateTime before = QDateTime::currentDateTimeUtc();
        QVERIFY(qAbs(sources.analyzerClock().secsTo(before)) < 60);

        Vtl15CagUserInterface::instance()->showScreen(ScreenType_Status);
        status().setRecordingState(Vtl15CplStatusData::AnalyzerState_InProgress);
        time().setAnalyzerDateTime(QDateTime(QDate(2026, 7, 1), QTime(14, 30), Qt::UTC));
        time().setTimeZone(60);
        time().setDst(true);
        QVERIFY(!sources.pollingScreensOpen());
        QVERIFY(!sources.recordingRunning());

        sources.refresh();
        QVERIFY(sources.pollingScreensOpen());
        QVERIFY(sources.recordingRunning());
        QCOMPARE(sources.analyzerClock(), time().analyzerUtcDateTime());
        QCOMPARE(sources.analyzerClock().time(), QTime(12, 30));

        Vtl15CagUserInterface::instance()->closeStatusScreen();
        QTRY_VERIFY_WITH_TIMEOUT(!Vtl15CagUserInterface::instance()->isAnalyzerScreenOpen(),
                                 VtlTest::kWaitTimeoutMs);
        status().setRecordingState(Vtl15CplStatusData::AnalyzerState_Unknown);
        sources.start();
        QTRY_VERIFY_WITH_TIMEOUT(!sources.pollingScreensOpen() && !sources.recordingRunning(),
                                 VtlTest::kWaitTimeoutMs);
    }

    // The program's modules get the copies; a controller keeps reading the last copies after
    // the sources are gone.
    void programControllersReadTheCopies()
    {
        Vtl15IcdRnx* controller = firstController();
        QVERIFY(controller);
        QVERIFY(!controller->recordingRunning());

        auto sources = std::make_unique<DownloadControllerSources>();
        status().setRecordingState(Vtl15CplStatusData::AnalyzerState_InProgress);
        sources->refresh();
        QVERIFY(sources->installIntoModules(*Vtl15CagModuleFactory::instance()) > 1);
        QVERIFY(controller->recordingRunning());
        QCOMPARE(controller->analyzerClock(), time().analyzerUtcDateTime());

        sources.reset();
        QVERIFY(controller->recordingRunning());
        status().setRecordingState(Vtl15CplStatusData::AnalyzerState_Unknown);
    }

    // The recording-settings synchronizer refuses to send while the analyzer records: it reads
    // the same status data (on the GUI thread, without a copy).
    void recordingSettingsServicesReadTheRecordingState()
    {
        RecordingSettingsServices* services = RecordingSettingsServices::instance();
        QCOMPARE(services->recordingState(), int(Vtl15CplStatusData::AnalyzerState_Unknown));
        status().setRecordingState(Vtl15CplStatusData::AnalyzerState_InProgress);
        QCOMPARE(services->recordingState(), int(Vtl15CplStatusData::AnalyzerState_InProgress));
        status().setRecordingState(Vtl15CplStatusData::AnalyzerState_Unknown);
    }
};

QTEST_MAIN(TstDownloadControllerSources)
#include "tst_downloadcontrollersources.moc"
