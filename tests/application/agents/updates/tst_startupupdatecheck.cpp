// ctest-links: vtl_testhttp
#include "FirmwareDatabase.h"
#include "FirmwareLists.h"
#include "FirmwareUpdateSettings.h"
#include "SingleFileDownloader.h"
#include "StartupUpdateCheck.h"
#include "TestHttpServer.h"
#include "UpdateServer.h"
#include "UserFolders.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

using Updates::Analyzer;
using Vtl15::Vtl15CmgVersion;

// The start-up checks on their worker: a newer program version is announced unless the user
// skipped it, the firmware lists raise the announced versions and fill the firmware store, and a
// server that never answers neither delays the start nor the end.
class TstStartupUpdateCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        Updates::setUpdateServerUrl(m_server.rootUrl());
        m_server.setFile("Vtl_UPDATES", "4.8.0\nhttp://127.0.0.1/Vantrel-4.8.0.sh|abcd\n");
    }

    void init()
    {
        QDir(Updates::firmwareDirectory()).removeRecursively();
        QFile::remove(Updates::FirmwareUpdateSettings::announcedVersionsPath());
        QFile::remove(Updates::FirmwareUpdateSettings::automaticDownloadPath());
    }

    void newVersion_data()
    {
        QTest::addColumn<QString>("ignored");
        QTest::addColumn<bool>("announced");
        QTest::newRow("nothing skipped") << "0.0.0" << true;
        QTest::newRow("an older version skipped") << "4.7.9" << true;
        QTest::newRow("this version skipped") << "4.8.0" << false;
        QTest::newRow("a later version skipped") << "4.10.0" << false;
    }

    void newVersion()
    {
        QFETCH(QString, ignored);
        QFETCH(bool, announced);
        Vtl::StartupUpdateCheck check;
        QSignalSpy offered(&check, &Vtl::StartupUpdateCheck::signalNewVersionAvailable);
        QSignalSpy finished(&check, &Vtl::StartupUpdateCheck::signalFinished);
        check.start(ignored, true, false);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, VtlTest::kWaitTimeoutMs);
        QCOMPARE(offered.size(), announced ? 1 : 0);
        if (announced) {
            QCOMPARE(offered.first().at(0).toString(), QString("4.8.0"));
            QCOMPARE(offered.first().at(1).toUrl().fileName(), QString("Vantrel-4.8.0.sh"));
            QCOMPARE(offered.first().at(2).toByteArray(), QByteArray("abcd"));
        }
    }

    // The server raises R35/hwg to 1.60.0: the announced file keeps it, the store registers its
    // entry and, with every model downloading automatically, holds the checked file.
    void firmwareCheck()
    {
        const QByteArray image(3000, 'r');
        m_server.setFile("FIRMWARE_UPDATES/4.7.1", "OQT-R35|HWg|1.60.0\n");
        m_server.setFile("FIRMWARE_UPDATES/OQT-R35hwg",
                         "1.60.0|" + m_server.rootUrl().toString().toLatin1()
                             + "files/r35-1.60.0.pqf|"
                             + Updates::SingleFileDownloader::md5Hex(image) + "\n");
        m_server.setFile("files/r35-1.60.0.pqf", image);
        Updates::AnalyzerModelSet all;
        all.setAll(true);
        QVERIFY(Updates::FirmwareUpdateSettings().setAutomaticDownload(all));

        Vtl::StartupUpdateCheck::checkFirmware();
        const Analyzer key(5, "hwg");
        QCOMPARE(Updates::FirmwareUpdateSettings().announcedVersions().version(key),
                 Vtl15CmgVersion(1, 60, 0));
        QCOMPARE(Updates::FirmwareUpdateSettings().announcedVersions().version(Analyzer(9, "hwb")),
                 Vtl15CmgVersion(1, 22, 0));
        Updates::FirmwareDatabase database;
        database.load();
        QVERIFY(database.isDownloaded(key, Vtl15CmgVersion(1, 60, 0)));
        QFile stored(database.localFile(key, Vtl15CmgVersion(1, 60, 0)));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), image);
    }

    void silentServerBlocksNeitherStartNorEnd()
    {
        VtlTest::TestHttpServer silent;
        QVERIFY(silent.start());
        silent.setSilent(true);
        Updates::setUpdateServerUrl(silent.rootUrl());
        QElapsedTimer clock;
        clock.start();
        {
            Vtl::StartupUpdateCheck check;
            check.start("0.0.0", true, true);
            QVERIFY(clock.elapsed() < 1000);
            QTRY_VERIFY(!silent.requests().isEmpty());
            QVERIFY(check.isRunning());
            clock.restart();
        }
        QVERIFY(clock.elapsed() < qint64(Vtl::StartupUpdateCheck::kStopWaitMs));
        Updates::setUpdateServerUrl(m_server.rootUrl());
    }

    // While the check waits for a firmware list that never comes, the firmware store stays free
    // for an upgrade on another thread.
    void slowListDoesNotHoldTheStore()
    {
        VtlTest::TestHttpServer server;
        QVERIFY(server.start());
        server.setFile("FIRMWARE_UPDATES/4.7.1", "OQT-R35|HWg|1.60.0\n");
        server.setSilentPath("FIRMWARE_UPDATES/OQT-R35hwg");
        Updates::setUpdateServerUrl(server.rootUrl());
        {
            Vtl::StartupUpdateCheck check;
            check.start("0.0.0", false, true);
            // Once the list was asked for, the check waits for its answer.
            QTRY_VERIFY_WITH_TIMEOUT(server.requests().contains("FIRMWARE_UPDATES/OQT-R35hwg"),
                                     VtlTest::kWaitTimeoutMs);
            QVERIFY(check.isRunning());
            QElapsedTimer clock;
            clock.start();
            QVERIFY(Updates::FirmwareDatabase::update([](Updates::FirmwareDatabase&) {}));
            QVERIFY(clock.elapsed() < 1000);
        }
        Updates::setUpdateServerUrl(m_server.rootUrl());
    }

private:
    VtlTest::TemporaryUserFolders m_folders;
    VtlTest::TestHttpServer m_server;
};

VTL_TEST_MAIN_CORE(TstStartupUpdateCheck)
#include "tst_startupupdatecheck.moc"
