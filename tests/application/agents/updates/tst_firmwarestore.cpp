// ctest-links: vtl_testhttp
#include "AnalyzerModelNames.h"
#include "AnalyzerModelSet.h"
#include "FileSizeLimit.h"
#include "FirmwareDatabase.h"
#include "FirmwareLists.h"
#include "FirmwareUpdateSettings.h"
#include "SingleFileDownloader.h"
#include "TestHttpServer.h"
#include "UnreadableUserFiles.h"
#include "UpdateServer.h"
#include "UserFolders.h"
#include "Vtl15AnalyzerType.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

using Updates::Analyzer;
using Updates::FirmwareDatabase;
using Vtl15::Vtl15CmgVersion;

// The supported-version lists and their merge, the server's firmware entries, the firmware
// database on disk and the checked firmware download, against a loopback update server.
class TstFirmwareStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        Updates::setUpdateServerUrl(m_server.rootUrl());
    }

    void init()
    {
        QDir(Updates::firmwareDirectory()).removeRecursively();
        QFile::remove(Updates::FirmwareUpdateSettings::announcedVersionsPath());
        QFile::remove(Updates::FirmwareUpdateSettings::automaticDownloadPath());
        m_server.removeFile("FIRMWARE_UPDATES/4.7.1");
        m_server.removeFile("FIRMWARE_UPDATES/OQT-R35hwg");
    }

    void modelNames()
    {
        QCOMPARE(Updates::analyzerModelName(Vtl15::AnalyzerType_R26kx), QString("OQT-R26Kx"));
        QCOMPARE(Updates::analyzerModelName(Vtl15::AnalyzerType_DvxR91ps), QString("DVX-R91-PS"));
        QCOMPARE(Updates::analyzerModelName(Vtl15::AnalyzerType_Unknown), QString());
        QCOMPARE(Updates::analyzerTypeOfModelName("OQT-R69P"), int(Vtl15::AnalyzerType_R69p));
        QCOMPARE(Updates::analyzerTypeOfModelName("oqt-r69p"), Updates::kNoAnalyzerType);
    }

    void builtInVersions()
    {
        const Updates::SupportedFirmwareVersions builtIn =
            Updates::builtInSupportedFirmwareVersions();
        QCOMPARE(builtIn.size(), 33);
        QCOMPARE(builtIn.version(Analyzer(5, "HWg")), Vtl15CmgVersion(1, 58, 0));
        QCOMPARE(builtIn.version(Analyzer(0, "hwc")), Vtl15CmgVersion(1, 19, 0));
        QCOMPARE(builtIn.version(Analyzer(9, "hwb")), Vtl15CmgVersion(1, 22, 0));
        QCOMPARE(builtIn.version(Analyzer(6, "hwc")), Vtl15CmgVersion());
        QCOMPARE(builtIn.version(Analyzer(12, "hwg")), Vtl15CmgVersion());
    }

    void mergeWithServer_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("raised");
        QTest::newRow("newer raises") << QByteArray("OQT-R35|HWg|1.60.0\n") << "1.60.0" << 1;
        QTest::newRow("older changes nothing")
            << QByteArray("OQT-R35|HWg|1.50.0\n") << "1.58.0" << 0;
        QTest::newRow("numbers, not text") << QByteArray("OQT-R35|hwg|1.100.0\n") << "1.100.0" << 1;
        QTest::newRow("short record ignored") << QByteArray("OQT-R35|hwg\n") << "1.58.0" << 0;
        QTest::newRow("no list") << QByteArray() << "1.58.0" << 0;
    }

    void mergeWithServer()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, version);
        QFETCH(int, raised);
        if (!list.isEmpty())
            m_server.setFile("FIRMWARE_UPDATES/4.7.1", list);
        Updates::SupportedFirmwareVersions announced = Updates::builtInSupportedFirmwareVersions();
        const Updates::SupportedFirmwareVersions supported =
            Updates::supportedFirmwareVersions(Updates::FirmwareUpdateSettings());
        QCOMPARE(supported.version(Analyzer(5, "hwg")).toString(), version);
        QCOMPARE(Updates::mergeNewer(announced, supported).size(), raised);
        QCOMPARE(Updates::mergeNewer(announced, supported).size(), 0);
    }

    void unknownModelKeptUnderNoType()
    {
        const auto versions =
            Updates::SupportedFirmwareVersions::fromText("XYZ-1|hwa|2.0.0|extra\n");
        QCOMPARE(versions.version(Analyzer(Updates::kNoAnalyzerType, "HWA")),
                 Vtl15CmgVersion(2, 0, 0));
        QCOMPARE(Updates::SupportedFirmwareVersions::fromText(versions.toText()), versions);
    }

    void announcedVersionsFile()
    {
        const Updates::FirmwareUpdateSettings settings;
        QVERIFY(settings.announcedVersions().isEmpty());
        Updates::SupportedFirmwareVersions versions;
        versions.set(Analyzer(5, "HWg"), Vtl15CmgVersion(1, 60, 0));
        QVERIFY(settings.setAnnouncedVersions(versions));
        QCOMPARE(settings.announcedVersions(), versions);
    }

    void automaticDownloadSet_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<int>>("contained");
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("all") << QByteArray("all\n") << QList<int>{0, 5, 17} << QList<int>{};
        QTest::newRow("members") << QByteArray("OQT-R35\nOQT-R57\n") << QList<int>{5, 9}
                                 << QList<int>{0, 6};
        QTest::newRow("unknown name left out")
            << QByteArray("XYZ\n") << QList<int>{} << QList<int>{Updates::kNoAnalyzerType};
        QTest::newRow("empty") << QByteArray() << QList<int>{} << QList<int>{5};
    }

    void automaticDownloadSet()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<int>, contained);
        QFETCH(QList<int>, left);
        const Updates::AnalyzerModelSet set = Updates::AnalyzerModelSet::fromText(text);
        for (int type : contained)
            QVERIFY(set.contains(type));
        for (int type : left)
            QVERIFY(!set.contains(type));
        const Updates::AnalyzerModelSet again = Updates::AnalyzerModelSet::fromText(set.toText());
        QCOMPARE(again.isAll(), set.isAll());
        QCOMPARE(again.types(), set.types());
    }

    // 1.58.0 must select its own record, not the 1.58.01 listed before it.
    void remoteEntryMatchesWholeVersion()
    {
        m_server.setFile("FIRMWARE_UPDATES/OQT-R35hwg",
                         "1.58.01|http://h/a.pqf|aaaa\n1.58.0|http://h/b.pqf|bbbb\n1.57.0|x\n");
        const Updates::FirmwareEntry entry =
            Updates::remoteFirmwareEntry(Analyzer(5, "HWg"), Vtl15CmgVersion(1, 58, 0));
        QCOMPARE(entry.url.toString(), QString("http://h/b.pqf"));
        QCOMPARE(entry.md5, QByteArray("bbbb"));
        QVERIFY(
            Updates::remoteFirmwareEntry(Analyzer(5, "hwg"), Vtl15CmgVersion(1, 57, 0)).isEmpty());
        QVERIFY(
            Updates::remoteFirmwareEntry(Analyzer(5, "hwg"), Vtl15CmgVersion(2, 0, 0)).isEmpty());
        m_server.removeFile("FIRMWARE_UPDATES/OQT-R35hwg");
        QVERIFY(
            Updates::remoteFirmwareEntry(Analyzer(5, "hwg"), Vtl15CmgVersion(1, 58, 0)).isEmpty());
    }

    void databaseRoundTrip()
    {
        FirmwareDatabase database;
        database.set(Analyzer(5, "HWg"), Vtl15CmgVersion(1, 58, 0), QUrl("http://h/f%20a.pqf"),
                     "0123");
        database.set(Analyzer(9, "hwb"), Vtl15CmgVersion(1, 22, 0), QUrl(), QByteArray());
        QVERIFY(database.save());
        FirmwareDatabase loaded;
        loaded.load();
        QCOMPARE(loaded.toText(), database.toText());
        Updates::FirmwareEntry entry;
        QVERIFY(loaded.entry(Analyzer(5, "hwg"), Vtl15CmgVersion(1, 58, 0), entry));
        QCOMPARE(entry.url, QUrl("http://h/f%20a.pqf"));
        QCOMPARE(entry.md5, QByteArray("0123"));
        QVERIFY(!loaded.entry(Analyzer(5, "hwg"), Vtl15CmgVersion(1, 57, 0), entry));

        // A save that runs out of room (the process may not grow a file that far) keeps the
        // database as it was.
        database.set(Analyzer(9, "hwc"), Vtl15CmgVersion(1, 23, 0), QUrl(), QByteArray());
        VtlTest::FileSizeLimit limit(16);
        QVERIFY(limit.isSet());
        const bool saved = database.save();
        limit.lift();
        QVERIFY(!saved);
        FirmwareDatabase kept;
        kept.load();
        QCOMPARE(kept.toText(), loaded.toText());
    }

    void databaseIgnoresShortRecords()
    {
        const FirmwareDatabase database =
            FirmwareDatabase::fromText("OQT-R35|hwg|1.58.0|http://h/f\nOQT-R57|hwb|1.22.0|u|m\n");
        QVERIFY(!database.contains(Analyzer(5, "hwg"), Vtl15CmgVersion(1, 58, 0)));
        QVERIFY(database.contains(Analyzer(9, "hwb"), Vtl15CmgVersion(1, 22, 0)));
    }

    // A firmware file the program keeps that does not read at all (cut short before its last
    // line feed, holding a zero byte, without one record of its kind) is kept aside beside itself,
    // byte for byte, and told once; it reads as empty, and the next write, which cannot reach the
    // copy, is read back as written.
    void unreadableRecordFilesAreKeptAside_data()
    {
        QTest::addColumn<int>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("database cut in a record")
            << int(Database) << QByteArray("OQT-R35|hwg|1.58.0|http://h/f.pqf|01ab\nOQT-R57|hw");
        QTest::newRow("database of another program")
            << int(Database) << QByteArray("<WellKnownAnalyzers/>\n");
        QTest::newRow("database with a zero byte")
            << int(Database) << QByteArray("OQT-R35|hwg|1.58.0|u|m\n\0\0\n", 26);
        QTest::newRow("announced versions cut short")
            << int(Announced) << QByteArray("OQT-R35|HWg|1.60.0\nOQT-R57|hwb|1.");
        QTest::newRow("announced versions of another file")
            << int(Announced) << QByteArray("all\n");
        QTest::newRow("automatic download cut short")
            << int(Automatic) << QByteArray("OQT-R35\nOQT-R5");
        QTest::newRow("automatic download not text")
            << int(Automatic) << QByteArray("\0\x89PNG\n", 6);
    }

    void unreadableRecordFilesAreKeptAside()
    {
        QFETCH(int, file);
        QFETCH(QByteArray, bytes);
        const Updates::FirmwareUpdateSettings settings;
        const QString path = file == Database ? FirmwareDatabase::databasePath()
            : file == Announced               ? settings.announcedVersionsPath()
                                              : settings.automaticDownloadPath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly));
            QCOMPARE(written.write(bytes), qint64(bytes.size()));
        }
        Vtl15::takeUnreadableFiles();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^firmware file is not readable:"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^unreadable firmware file kept as:"));
        FirmwareDatabase database;
        if (file == Database) {
            database.load();
            QVERIFY(database.toText().isEmpty());
        } else if (file == Announced) {
            QVERIFY(settings.announcedVersions().isEmpty());
        } else {
            QVERIFY(!settings.automaticDownload().isAll());
            QVERIFY(settings.automaticDownload().types().isEmpty());
        }
        const QList<Vtl15::UnreadableFile> told = Vtl15::takeUnreadableFiles();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().path, path);
        QVERIFY2(told.first().copy.startsWith(path + QStringLiteral(".broken-")),
                 qPrintable(told.first().copy));
        QFile copy(told.first().copy);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        copy.close();
        QVERIFY(!QFile::exists(path));

        // Written again in its place, read back as written, with nothing more kept or told.
        if (file == Database) {
            database.set(Analyzer(5, "hwg"), Vtl15CmgVersion(1, 58, 0), QUrl("http://h/f"), "01");
            QVERIFY(database.save());
            FirmwareDatabase loaded;
            loaded.load();
            QCOMPARE(loaded.toText(), database.toText());
        } else if (file == Announced) {
            Updates::SupportedFirmwareVersions versions;
            versions.set(Analyzer(5, "HWg"), Vtl15CmgVersion(1, 60, 0));
            QVERIFY(settings.setAnnouncedVersions(versions));
            QCOMPARE(settings.announcedVersions(), versions);
        } else {
            Updates::AnalyzerModelSet models;
            models.setAll(true);
            QVERIFY(settings.setAutomaticDownload(models));
            QVERIFY(settings.automaticDownload().isAll());
        }
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        QVERIFY(Vtl15::takeUnreadableFiles().isEmpty());
    }

    // Files the writer can have written stay as they are, their short records left out.
    void readableRecordFilesStay_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a short record beside a whole one")
            << QByteArray("OQT-R35|hwg|1.58.0|http://h/f\nOQT-R57|hwb|1.22.0|u|m\n");
    }

    void readableRecordFilesStay()
    {
        QFETCH(QByteArray, bytes);
        const QString path = FirmwareDatabase::databasePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            QFile written(path);
            QVERIFY(written.open(QIODevice::WriteOnly));
            QCOMPARE(written.write(bytes), qint64(bytes.size()));
        }
        Vtl15::takeUnreadableFiles();
        FirmwareDatabase database;
        database.load();
        QCOMPARE(database.contains(Analyzer(9, "hwb"), Vtl15CmgVersion(1, 22, 0)),
                 !bytes.isEmpty());
        QVERIFY(Vtl15::takeUnreadableFiles().isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void localFile()
    {
        FirmwareDatabase database;
        const Analyzer key(5, "hwg");
        const Vtl15CmgVersion version(1, 58, 0);
        QVERIFY(database.localFile(key, version).isNull());
        database.set(key, version, QUrl("http://h/r35.pqf"), "00");
        QVERIFY(!database.localFile(key, version).isNull());
        QVERIFY(database.localFile(key, version).isEmpty());
        QVERIFY(!database.isDownloaded(key, version));
        QVERIFY(Updates::writeWholeFile(Updates::firmwareDirectory() + "r35.pqf", "x"));
        QCOMPARE(database.localFile(key, version), Updates::firmwareDirectory() + "r35.pqf");
        QVERIFY(database.isDownloaded(key, version));
    }

    void checkedDownload_data()
    {
        QTest::addColumn<bool>("rightDigest");
        QTest::newRow("matching digest is stored") << true;
        QTest::newRow("wrong digest is not stored") << false;
    }

    void checkedDownload()
    {
        QFETCH(bool, rightDigest);
        const QByteArray image(5000, 'f');
        const QByteArray md5 = rightDigest ? Updates::SingleFileDownloader::md5Hex(image)
                                           : Updates::SingleFileDownloader::md5Hex("other");
        m_server.setFile("files/r35-1.60.0.pqf", image);
        m_server.setFile("FIRMWARE_UPDATES/OQT-R35hwg",
                         "1.60.0|" + m_server.rootUrl().toString().toLatin1()
                             + "files/r35-1.60.0.pqf|" + md5 + "\n");
        const Analyzer key(5, "HWg");
        const Vtl15CmgVersion version(1, 60, 0);
        FirmwareDatabase database;
        if (!rightDigest)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not match its digest"));
        QCOMPARE(database.downloadFirmwareWithProgress(key, version, {}), rightDigest);
        QCOMPARE(QFile::exists(Updates::firmwareDirectory() + "r35-1.60.0.pqf"), rightDigest);
        QCOMPARE(database.isDownloaded(key, version), rightDigest);
    }

    void completeMissingFillsFromServer()
    {
        m_server.setFile("FIRMWARE_UPDATES/OQT-R35hwg", "1.58.0|http://h/b.pqf|bbbb\n");
        FirmwareDatabase database;
        database.set(Analyzer(5, "hwg"), Vtl15CmgVersion(1, 58, 0), QUrl(), QByteArray());
        database.completeMissing();
        Updates::FirmwareEntry entry;
        QVERIFY(database.entry(Analyzer(5, "hwg"), Vtl15CmgVersion(1, 58, 0), entry));
        QCOMPARE(entry.md5, QByteArray("bbbb"));
    }

    // Two threads that change the database at once both keep their change.
    void concurrentUpdatesKeepBoth()
    {
        constexpr int kRounds = 40;
        auto writer = [](int type) {
            return QThread::create([type] {
                for (int i = 0; i < kRounds; ++i) {
                    FirmwareDatabase::update([&](FirmwareDatabase& database) {
                        database.set(Analyzer(type, "hwa"), Vtl15CmgVersion(1, quint32(i), 0),
                                     QUrl("http://h/f"), "m");
                    });
                }
            });
        };
        std::unique_ptr<QThread> first(writer(5));
        std::unique_ptr<QThread> second(writer(9));
        first->start();
        second->start();
        QVERIFY(first->wait(VtlTest::kWaitTimeoutMs));
        QVERIFY(second->wait(VtlTest::kWaitTimeoutMs));
        FirmwareDatabase database;
        database.load();
        for (int i = 0; i < kRounds; ++i) {
            QVERIFY(database.contains(Analyzer(5, "hwa"), Vtl15CmgVersion(1, quint32(i), 0)));
            QVERIFY(database.contains(Analyzer(9, "hwa"), Vtl15CmgVersion(1, quint32(i), 0)));
        }
    }

private:
    enum RecordFile {
        Database,
        Announced,
        Automatic
    };

    VtlTest::TemporaryUserFolders m_folders;
    VtlTest::TestHttpServer m_server;
};

VTL_TEST_MAIN_CORE(TstFirmwareStore)
#include "tst_firmwarestore.moc"
