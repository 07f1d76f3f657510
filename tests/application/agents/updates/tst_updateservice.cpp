// ctest-links: vtl_testhttp
#include "ChangelogGetter.h"
#include "FirmwareLists.h"
#include "NewVersionInformationGetter.h"
#include "RecordText.h"
#include "SingleFileDownloader.h"
#include "TestHttpServer.h"
#include "UpdateServer.h"
#include "UserFolders.h"
#include "Vtl15AnalyzerType.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>

using Updates::SingleFileDownloader;

// The record text of the update lists, the checked single-file download against a loopback
// server, the version list and the changelog pages.
class TstUpdateService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        Updates::setUpdateServerUrl(m_server.rootUrl());
    }

    void init() { QDir(Updates::firmwareDirectory()).removeRecursively(); }

    void records_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QStringList>>("records");
        QTest::newRow("comments and empty lines skipped")
            << QByteArray("#c\n\na|b\n#d|e\nc\n") << QList<QStringList>{{"a", "b"}, {"c"}};
        QTest::newRow("carriage return kept in last field")
            << QByteArray("4.8.0|x\r\nurl\r\n") << QList<QStringList>{{"4.8.0", "x\r"}, {"url\r"}};
        QTest::newRow("field ends at zero byte")
            << QByteArray("ab\0cd|e\n", 8) << QList<QStringList>{{"ab", "e"}};
        QTest::newRow("empty fields kept")
            << QByteArray("|a||\n") << QList<QStringList>{{"", "a", "", ""}};
        QTest::newRow("no final line feed") << QByteArray("a") << QList<QStringList>{{"a"}};
        // Nothing is trimmed: a blank before "#" makes the line a record.
        QTest::newRow("indented hash is a record")
            << QByteArray(" #x\n") << QList<QStringList>{{" #x"}};
        QTest::newRow("bytes read as Latin-1")
            << QByteArray("caf\xe9|\xb5\n")
            << QList<QStringList>{{QString::fromUtf8("caf\u00e9"), QString(QChar(0xb5))}};
        QTest::newRow("nothing") << QByteArray() << QList<QStringList>{};
    }

    void records()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QStringList>, records);
        QCOMPARE(Updates::readRecords(text), records);
    }

    void recordsWrite()
    {
        const QList<QStringList> records{{"OQT-R35", "hwg", "1.58.0"}, {}, {"x"}};
        QCOMPARE(Updates::writeRecords(records), QByteArray("OQT-R35|hwg|1.58.0\nx\n"));
        QCOMPARE(Updates::readRecords(Updates::writeRecords(records)),
                 (QList<QStringList>{{"OQT-R35", "hwg", "1.58.0"}, {"x"}}));
    }

    void versionList_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("installer");
        QTest::addColumn<QByteArray>("md5");
        QTest::newRow("comment, empty line, version, installer")
            << QByteArray("# list\n\n4.8.0|other text\nhttp://h/setup.sh|0123abcd\n") << true
            << "4.8.0"
            << "http://h/setup.sh" << QByteArray("0123abcd");
        QTest::newRow("one record only") << QByteArray("4.8.0\n") << false << "0.0.0"
                                         << "" << QByteArray();
        QTest::newRow("suffix after the version")
            << QByteArray("4.8.0-beta\nhttp://h/i\n") << true << "4.8.0"
            << "http://h/i" << QByteArray();
        QTest::newRow("two parts are no version")
            << QByteArray("4.8\nhttp://h/i\n") << false << "0.0.0"
            << "http://h/i" << QByteArray();
    }

    void versionList()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, valid);
        QFETCH(QString, version);
        QFETCH(QString, installer);
        QFETCH(QByteArray, md5);
        const Updates::NewVersionInformationGetter getter(list);
        QCOMPARE(getter.isValid(), valid);
        QCOMPARE(getter.version().toString(), version);
        QCOMPARE(getter.installerUrl().toString(), installer);
        QCOMPARE(getter.installerMd5(), md5);
    }

    void versionListFromServer()
    {
        m_server.setFile("Vtl_UPDATES", "#\n4.8.0|x\nhttp://127.0.0.1/Vantrel-4.8.0.sh\n");
        const Updates::NewVersionInformationGetter getter;
        QVERIFY(getter.isValid());
        QCOMPARE(getter.version(), Vtl15::Vtl15CmgVersion(4, 8, 0));
        QCOMPARE(getter.installerUrl().fileName(), QString("Vantrel-4.8.0.sh"));
        m_server.removeFile("Vtl_UPDATES");
        QVERIFY(!Updates::NewVersionInformationGetter().isValid());
    }

    void download_data()
    {
        const QByteArray body("firmware image");
        const QByteArray md5 = SingleFileDownloader::md5Hex(body);
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expectedMd5");
        QTest::addColumn<bool>("downloaded");
        QTest::addColumn<bool>("mismatch");
        QTest::newRow("no digest") << "file" << QByteArray() << true << false;
        QTest::newRow("matching digest") << "file" << md5 << true << false;
        QTest::newRow("other digest") << "file" << QByteArray(32, 'a') << false << true;
        QTest::newRow("upper-case digest never matches")
            << "file" << md5.toUpper() << false << true;
        QTest::newRow("missing file") << "none" << QByteArray() << false << false;
    }

    void download()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, expectedMd5);
        QFETCH(bool, downloaded);
        QFETCH(bool, mismatch);
        m_server.setFile("file", "firmware image");
        SingleFileDownloader downloader(Updates::updateServerResource(path), expectedMd5);
        downloader.execute();
        QCOMPARE(downloader.isDownloaded(), downloaded);
        QCOMPARE(downloader.isDigestMismatch(), mismatch);
        QCOMPARE(downloader.data().isEmpty(), !downloaded && !mismatch);
    }

    // A server that takes the connection and never answers holds the caller no longer than the
    // time-out; every download has one unless it is switched off.
    void silentServerTimesOut()
    {
        VtlTest::TestHttpServer silent;
        QVERIFY(silent.start());
        silent.setSilent(true);
        SingleFileDownloader downloader(QUrl(silent.rootUrl().toString() + "Vtl_UPDATES"));
        QCOMPARE(downloader.timeout(), Updates::kDownloadTimeoutMs);
        downloader.setTimeout(300);
        QElapsedTimer clock;
        clock.start();
        downloader.execute();
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(!downloader.isDownloaded());
        QTRY_COMPARE(silent.requests(), QStringList{"Vtl_UPDATES"});
    }

    // A slow server that keeps sending is not cut off: the time-out counts silence, not the
    // whole download.
    void slowServerThatKeepsSendingFinishes()
    {
        VtlTest::TestHttpServer slow;
        QVERIFY(slow.start());
        const QByteArray body(4000, 's');
        slow.setFile("slow", body);
        slow.setTrickle(400, 50);
        SingleFileDownloader downloader(QUrl(slow.rootUrl().toString() + "slow"),
                                        SingleFileDownloader::md5Hex(body));
        downloader.setTimeout(250);
        downloader.execute();
        QVERIFY(downloader.isDownloaded());
        QCOMPARE(downloader.data(), body);
    }

    void progressCallback()
    {
        m_server.setFile("big", QByteArray(200000, 'x'));
        qint64 lastTotal = 0;
        qint64 lastReceived = 0;
        SingleFileDownloader downloader(Updates::updateServerResource("big"));
        downloader.setProgressCallback([&](qint64 received, qint64 total) {
            lastReceived = received;
            lastTotal = total;
        });
        downloader.execute();
        QVERIFY(downloader.isDownloaded());
        QCOMPARE(lastTotal, qint64(200000));
        QCOMPARE(lastReceived, qint64(200000));
    }

    void changelogPages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("page");
        QTest::newRow("R18") << int(Vtl15::AnalyzerType_R18) << "OQT-R18_EN.html";
        QTest::newRow("R18p has none") << int(Vtl15::AnalyzerType_R18p) << "";
        QTest::newRow("R26kx") << int(Vtl15::AnalyzerType_R26kx) << "OQT-R26_R26K_R26Kx_EN.html";
        QTest::newRow("R35") << int(Vtl15::AnalyzerType_R35)
                             << "OQT-R35_R35B_R35M_R43_R64_R69_EN.html";
        QTest::newRow("R69") << int(Vtl15::AnalyzerType_R69)
                             << "OQT-R35_R35B_R35M_R43_R64_R69_EN.html";
        QTest::newRow("R69p has none") << int(Vtl15::AnalyzerType_R69p) << "";
        QTest::newRow("R57") << int(Vtl15::AnalyzerType_R57) << "OQT-R57_EN.html";
        QTest::newRow("HQZ-R57") << int(Vtl15::AnalyzerType_HqzR57) << "HQZ-R57_EN.html";
        QTest::newRow("JMV-R91 has none") << int(Vtl15::AnalyzerType_JmvR91) << "";
    }

    void changelogPages()
    {
        QFETCH(int, type);
        QFETCH(QString, page);
        Vtl::ChangelogGetter getter;
        getter.setAnalyzerType(type);
        QCOMPARE(getter.pageName(), page);
        QCOMPARE(getter.remoteUrl().isEmpty(), page.isEmpty());
        QCOMPARE(getter.localUrl().isEmpty(), page.isEmpty());
        if (!page.isEmpty()) {
            QCOMPARE(getter.remoteUrl().toString(),
                     m_server.rootUrl().toString() + "CHANGELOG_EN/" + page);
            QCOMPARE(getter.localPath(), Updates::firmwareDirectory() + page);
        }
    }

    // The page is stored for the viewer; when the server is gone the stored copy stays.
    void changelogDownloadKeepsOldCopy()
    {
        const QString page = "CHANGELOG_EN/OQT-R57_EN.html";
        m_server.setFile(page, "<html>first</html>");
        Vtl::ChangelogGetter getter;
        getter.setAnalyzerType(Vtl15::AnalyzerType_R57);
        QVERIFY(getter.download());
        m_server.removeFile(page);
        QVERIFY(!getter.download());
        QFile stored(getter.localPath());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), QByteArray("<html>first</html>"));
    }

private:
    VtlTest::TemporaryUserFolders m_folders;
    VtlTest::TestHttpServer m_server;
};

VTL_TEST_MAIN_CORE(TstUpdateService)
#include "tst_updateservice.moc"
