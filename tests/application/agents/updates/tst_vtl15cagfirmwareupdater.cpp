// ctest-links: vtl_testhttp
#include "FirmwareDatabase.h"
#include "FirmwareLists.h"
#include "SingleFileDownloader.h"
#include "TestHttpServer.h"
#include "UpdateServer.h"
#include "UserFolders.h"
#include "Vtl15CagFirmwareUpdater.h"
#include "Vtl15Icp.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <atomic>
#include <memory>

using Vtl15::Status;
using Vtl15::Vtl15CagFirmwareUpdater;
using Vtl15::Vtl15CmgVersion;
using Vtl15::Vtl15Imd;
using Updater = Vtl15CagFirmwareUpdater;

namespace {

// An upload handler that records what it was given and reports two progress steps.
class FakeUploader final : public Vtl15::Vtl15Icp
{
public:
    FakeUploader()
        : Vtl15Icp(nullptr)
    {
    }
    Status status = Vtl15::Status_Ok;
    QStringList paths;

protected:
    Status uploadData(const Vtl15Imd&, const QString& source) override
    {
        paths.append(source);
        emit signalUploadProgress(0.5f);
        emit signalUploadProgress(1.0f);
        return status;
    }
};

// A device store with one connected link whose upload handler the test scripts.
class FakeUploadStore final : public Vtl15::Vtl15IctStorage
{
public:
    FakeUploadStore()
        : Vtl15IctStorage(nullptr)
    {
    }
    void installTransfers() override { }
    Vtl15::Vtl15Icp* uploadHandler() const override { return hasUploader ? &uploader : nullptr; }
    Status close(bool lost) override
    {
        closes.append(lost);
        return Vtl15::Status_Ok;
    }
    mutable FakeUploader uploader;
    bool hasUploader = true;
    QList<bool> closes;
};

Vtl15Imd r35(const QString& board = "HWg")
{
    return Vtl15Imd("R35", "WA0001", board, "1.57", "OQT-R35", "127.0.0.1:4001",
                    Vtl15Imd::Medium_Usb);
}

} // namespace

// Every outcome of the firmware check after a connection, with scripted configuration,
// capabilities, versions and decisions, a fake store and uploader and the firmware lists of a
// loopback update server; nothing is uploaded that does not match its digest.
class TstVtl15CagFirmwareUpdater : public QObject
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
        m_enabled = true;
        m_supports = 1;
        m_current = Vtl15CmgVersion(1, 57, 9);
        m_currentReadable = true;
        serveFirmware(m_image, Updates::SingleFileDownloader::md5Hex(m_image));
    }

    void outcomes_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<int>("supports");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("hasUploader");
        QTest::addColumn<int>("uploadStatus");
        QTest::addColumn<int>("decision");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("status");
        QTest::addColumn<QList<bool>>("closes");
        QTest::addColumn<int>("uploads");
        const int ok = Vtl15::Status_Ok;
        const int term = Vtl15::Status_Terminated;
        const int fail = Vtl15::Status_OperationError;
        QTest::newRow("0 uploaded") << true << false << 1 << "1.57.9" << true << ok << 0
                                    << int(Updater::Outcome_Uploaded) << term << QList<bool>{} << 1;
        QTest::newRow("1 upload fails")
            << true << false << 1 << "1.57.9" << true << fail << 0 << int(Updater::Outcome_Failed)
            << term << QList<bool>{true} << 1;
        QTest::newRow("1 no uploader")
            << true << false << 1 << "1.57.9" << false << ok << 0 << int(Updater::Outcome_Failed)
            << term << QList<bool>{true} << 0;
        QTest::newRow("1 no capabilities")
            << true << false << -1 << "1.57.9" << true << ok << 0 << int(Updater::Outcome_Failed)
            << term << QList<bool>{true} << 0;
        QTest::newRow("1 unreadable firmware")
            << true << false << 1 << "" << true << ok << 0 << int(Updater::Outcome_Failed) << term
            << QList<bool>{true} << 0;
        QTest::newRow("1 invalid decision")
            << true << false << 1 << "1.57.9" << true << ok << 7 << int(Updater::Outcome_Failed)
            << term << QList<bool>{true} << 0;
        QTest::newRow("2 skipped") << true << false << 1 << "1.57.9" << true << ok << 1
                                   << int(Updater::Outcome_Skipped) << ok << QList<bool>{} << 0;
        QTest::newRow("3 rejected")
            << true << false << 1 << "1.57.9" << true << ok << 2 << int(Updater::Outcome_Rejected)
            << term << QList<bool>{false} << 0;
        QTest::newRow("4 disabled even when suppressed")
            << false << true << -1 << "1.57.9" << true << ok << 0 << int(Updater::Outcome_Disabled)
            << ok << QList<bool>{} << 0;
        QTest::newRow("5 suppressed")
            << true << true << 1 << "1.57.9" << true << ok << 0 << int(Updater::Outcome_Suppressed)
            << ok << QList<bool>{} << 0;
        QTest::newRow("6 not supported")
            << true << false << 0 << "1.57.9" << true << ok << 0
            << int(Updater::Outcome_NotSupported) << ok << QList<bool>{} << 0;
        QTest::newRow("7 equal version")
            << true << false << 1 << "1.58.0" << true << ok << 0
            << int(Updater::Outcome_NoNewerFirmware) << ok << QList<bool>{} << 0;
        QTest::newRow("7 newer on the analyzer")
            << true << false << 1 << "1.100.0" << true << ok << 0
            << int(Updater::Outcome_NoNewerFirmware) << ok << QList<bool>{} << 0;
    }

    void outcomes()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, suppressed);
        QFETCH(int, supports);
        QFETCH(QString, current);
        QFETCH(bool, hasUploader);
        QFETCH(int, uploadStatus);
        QFETCH(int, decision);
        QFETCH(int, outcome);
        QFETCH(int, status);
        QFETCH(QList<bool>, closes);
        QFETCH(int, uploads);
        m_enabled = enabled;
        m_supports = supports;
        m_currentReadable = !current.isEmpty();
        m_current = Vtl15CmgVersion::fromString(current);
        Updater updater;
        updater.setEnvironment(environment());
        updater.setSuppressed(suppressed);
        answerOffersWith(updater, decision);
        FakeUploadStore store;
        store.hasUploader = hasUploader;
        store.uploader.status = Status(uploadStatus);
        QSignalSpy finished(&updater, &Updater::signalFirmwareUpgradeFinished);

        expectWarnings(outcome, supports, decision, uploadStatus);
        QCOMPARE(int(updater.runUpgrade(store, r35())), status);
        QCOMPARE(store.closes, closes);
        QCOMPARE(store.uploader.paths.size(), uploads);
        QCOMPARE(updater.upgradeAcceptedInLastCheck(), outcome == Updater::Outcome_Uploaded);
        if (uploads > 0) {
            QCOMPARE(store.uploader.paths.first(), Updates::firmwareDirectory() + "r35-1.58.0.pqf");
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.first().first().toBool(), uploadStatus == Vtl15::Status_Ok);
        }
    }

    // The model and hardware have no announced version: nothing is offered.
    void noAnnouncedVersion()
    {
        Updater updater;
        updater.setEnvironment(environment());
        QSignalSpy offered(&updater, &Updater::signalFirmwareUpgradeAvailable);
        FakeUploadStore store;
        QCOMPARE(updater.processUpgrade(store, r35("HWx")), int(Updater::Outcome_NoNewerFirmware));
        QCOMPARE(offered.size(), 0);
    }

    void offerCarriesVersionsAndBoardCase_data()
    {
        QTest::addColumn<QString>("board");
        QTest::newRow("upper") << "HWg";
        QTest::newRow("lower") << "hwg";
    }

    void offerCarriesVersionsAndBoardCase()
    {
        QFETCH(QString, board);
        Updater updater;
        updater.setEnvironment(environment());
        answerOffersWith(updater, Updater::Decision_Skip);
        QSignalSpy offered(&updater, &Updater::signalFirmwareUpgradeAvailable);
        FakeUploadStore store;
        QCOMPARE(updater.processUpgrade(store, r35(board)), int(Updater::Outcome_Skipped));
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.first().at(0).toInt(), 5);
        QCOMPARE(offered.first().at(1).toString(), QString("1.57.9"));
        QCOMPARE(offered.first().at(2).toString(), QString("1.58.0"));
    }

    // A decision given from the GUI thread while the check waits on the commander's thread.
    void decisionFromAnotherThread()
    {
        Updater updater;
        updater.setEnvironment(environment());
        connect(
            &updater, &Updater::signalFirmwareUpgradeAvailable, &updater,
            [&updater] { updater.setDecision(Updater::Decision_Reject); }, Qt::QueuedConnection);
        FakeUploadStore store;
        int outcome = -1;
        std::unique_ptr<QThread> worker(
            QThread::create([&] { outcome = updater.processUpgrade(store, r35()); }));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(outcome, int(Updater::Outcome_Rejected));
    }

    // An upgrade accepted in one run is not the answer of the next run: a later offer waits for
    // its own decision (here nobody shows it, so it is skipped) and uploads nothing.
    void earlierDecisionNotReused()
    {
        Updater updater;
        updater.setEnvironment(environment());
        FakeUploadStore store;
        const QMetaObject::Connection answer = answerOffersWith(updater, Updater::Decision_Upgrade);
        QCOMPARE(updater.processUpgrade(store, r35()), int(Updater::Outcome_Uploaded));
        disconnect(answer);
        QCOMPARE(updater.decision(), int(Updater::Decision_Upgrade));
        QTest::ignoreMessage(QtWarningMsg, "Firmware upgrade offer ended: nobody shows it");
        QCOMPARE(updater.processUpgrade(store, r35()), int(Updater::Outcome_Skipped));
        QCOMPARE(store.uploader.paths.size(), 1);
        QVERIFY(!updater.upgradeAcceptedInLastCheck());
    }

    // The user may answer the offer long after it was made (many wait slices later, as after a
    // coffee break): the answer is still taken and the firmware uploaded.
    void lateDecisionIsTaken()
    {
        Updater updater;
        updater.setEnvironment(environment());
        QObject wizard;
        QElapsedTimer offered;
        connect(
            &updater, &Updater::signalFirmwareUpgradeAvailable, &wizard,
            [&updater, &offered] {
                offered.start();
                QTimer::singleShot(8 * Updater::kDecisionSliceMs, Qt::PreciseTimer, &updater,
                                   [&updater] { updater.setDecision(Updater::Decision_Upgrade); });
            },
            Qt::QueuedConnection);
        FakeUploadStore store;
        std::atomic<int> outcome{-1};
        std::unique_ptr<QThread> worker(
            QThread::create([&] { outcome = updater.processUpgrade(store, r35()); }));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(outcome.load(), int(Updater::Outcome_Uploaded));
        QVERIFY(offered.elapsed() >= 8 * Updater::kDecisionSliceMs);
        QCOMPARE(store.uploader.paths.size(), 1);
    }

    // Without an answer the wait ends only when nobody can give one any more: nobody receives
    // the offer, the wizard that showed it is gone, or the program ends, during the wait or
    // before the run began. The connection then goes on without an upgrade.
    void unansweredOfferEndsWhenNobodyCanAnswer_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("warning");
        const QString nobody = QStringLiteral("Firmware upgrade offer ended: nobody shows it");
        const QString ends = QStringLiteral("Firmware upgrade offer ended: the program ends");
        QTest::newRow("nobody shows the offer") << "none" << nobody;
        QTest::newRow("wizard gone") << "gone" << nobody;
        QTest::newRow("program ends while waiting") << "abort" << ends;
        QTest::newRow("program ended before the run") << "ended" << ends;
    }
    void unansweredOfferEndsWhenNobodyCanAnswer()
    {
        QFETCH(QString, end);
        QFETCH(QString, warning);
        Updater updater;
        updater.setEnvironment(environment());
        auto wizard = std::make_unique<QObject>();
        if (end == "gone" || end == "abort" || end == "ended") {
            connect(
                &updater, &Updater::signalFirmwareUpgradeAvailable, wizard.get(),
                [&updater, &wizard, end] {
                    if (end == "gone")
                        wizard.release()->deleteLater();
                    else if (end == "abort")
                        updater.abortWait();
                },
                Qt::QueuedConnection);
        }
        if (end == "ended")
            updater.abortWait();
        FakeUploadStore store;
        std::atomic<int> outcome{-1};
        std::unique_ptr<QThread> worker(
            QThread::create([&] { outcome = updater.processUpgrade(store, r35()); }));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(outcome.load(), int(Updater::Outcome_Skipped));
        QVERIFY(store.uploader.paths.isEmpty());
    }

    void badImageNeverUploaded_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<QByteArray>("listedMd5");
        QTest::addColumn<bool>("mismatch");
        const QByteArray image(4096, 'i');
        QTest::newRow("wrong digest")
            << image << Updates::SingleFileDownloader::md5Hex("x") << true;
        QTest::newRow("no digest listed") << image << QByteArray() << false;
        QTest::newRow("short image")
            << image.left(100) << Updates::SingleFileDownloader::md5Hex(image) << true;
        QTest::newRow("no file on the server") << QByteArray() << QByteArray("00") << false;
    }

    void badImageNeverUploaded()
    {
        QFETCH(QByteArray, served);
        QFETCH(QByteArray, listedMd5);
        QFETCH(bool, mismatch);
        serveFirmware(served, listedMd5);
        Updater updater;
        updater.setEnvironment(environment());
        answerOffersWith(updater, Updater::Decision_Upgrade);
        FakeUploadStore store;
        QSignalSpy finished(&updater, &Updater::signalFirmwareUpgradeFinished);
        if (mismatch)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not match its digest"));
        QTest::ignoreMessage(QtWarningMsg,
                             "Firmware file missing or not matching its digest; nothing uploaded");
        QCOMPARE(updater.processUpgrade(store, r35()), int(Updater::Outcome_Failed));
        QVERIFY(store.uploader.paths.isEmpty());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
    }

    // A stored file altered after its download is refused too.
    void alteredLocalFileNeverUploaded()
    {
        const Updates::Analyzer key(5, "hwg");
        const Vtl15CmgVersion version(1, 58, 0);
        QVERIFY(Updates::writeWholeFile(Updates::firmwareDirectory() + "r35-1.58.0.pqf", "bad"));
        QVERIFY(Updates::FirmwareDatabase::update([&](Updates::FirmwareDatabase& database) {
            database.set(key, version, QUrl("http://h/r35-1.58.0.pqf"),
                         Updates::SingleFileDownloader::md5Hex(m_image));
        }));
        Updater updater;
        updater.setEnvironment(environment());
        answerOffersWith(updater, Updater::Decision_Upgrade);
        FakeUploadStore store;
        QTest::ignoreMessage(QtWarningMsg,
                             "Firmware file missing or not matching its digest; nothing uploaded");
        QCOMPARE(updater.processUpgrade(store, r35()), int(Updater::Outcome_Failed));
        QVERIFY(store.uploader.paths.isEmpty());
    }

    // The download's fractions, then the upload's; a file already stored is not fetched again.
    void progress()
    {
        Updater updater;
        updater.setEnvironment(environment());
        answerOffersWith(updater, Updater::Decision_Upgrade);
        FakeUploadStore store;
        QSignalSpy progress(&updater, &Updater::signalFirmwareUpgradeProgress);
        QCOMPARE(updater.processUpgrade(store, r35()), int(Updater::Outcome_Uploaded));
        QVERIFY(progress.size() >= 3);
        for (const QList<QVariant>& step : progress)
            QVERIFY(step.first().toFloat() >= 0.0f && step.first().toFloat() <= 1.0f);
        QCOMPARE(progress.last().first().toFloat(), 1.0f);

        const int requests = m_server.requests().size();
        progress.clear();
        QCOMPARE(updater.processUpgrade(store, r35()), int(Updater::Outcome_Uploaded));
        QCOMPARE(m_server.requests().size(), requests);
        QCOMPARE(progress.size(), 2);
    }

private:
    Updater::Environment environment()
    {
        Updater::Environment environment;
        environment.notificationEnabled = [this] { return m_enabled; };
        environment.transferSupportsUpgrade = [this](const Vtl15Imd&) { return m_supports; };
        environment.announcedVersion = [](const Updates::Analyzer& key) {
            return key == Updates::Analyzer(5, "hwg") ? Vtl15CmgVersion(1, 58, 0)
                                                      : Vtl15CmgVersion();
        };
        environment.currentFirmwareVersion = [this](const Vtl15Imd&, Vtl15CmgVersion& version) {
            version = m_current;
            return m_currentReadable;
        };
        return environment;
    }

    // The decision comes as the offer is made, before the check waits: it must not be lost.
    QMetaObject::Connection answerOffersWith(Updater& updater, int decision)
    {
        return connect(
            &updater, &Updater::signalFirmwareUpgradeAvailable, &updater,
            [&updater, decision] { updater.setDecision(decision); }, Qt::DirectConnection);
    }

    void serveFirmware(const QByteArray& image, const QByteArray& md5)
    {
        if (image.isEmpty())
            m_server.removeFile("files/r35-1.58.0.pqf");
        else
            m_server.setFile("files/r35-1.58.0.pqf", image);
        m_server.setFile("FIRMWARE_UPDATES/OQT-R35hwg",
                         "1.58.0|" + m_server.rootUrl().toString().toLatin1()
                             + "files/r35-1.58.0.pqf|" + md5 + "\n");
    }

    void expectWarnings(int outcome, int supports, int decision, int uploadStatus)
    {
        if (outcome != Updater::Outcome_Failed)
            return;
        if (supports < 0)
            QTest::ignoreMessage(QtWarningMsg, "Failure to obtain transfer capabilities");
        else if (decision == 7)
            QTest::ignoreMessage(QtWarningMsg, "Invalid decision identifier: 7");
        else if (uploadStatus != Vtl15::Status_Ok)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Unable to perform firmware upgrade: "));
        QTest::ignoreMessage(QtWarningMsg, "Firmware upgrade procedure failed");
    }

    VtlTest::TemporaryUserFolders m_folders;
    VtlTest::TestHttpServer m_server;
    const QByteArray m_image = QByteArray(4096, 'i');
    bool m_enabled = true;
    int m_supports = 1;
    Vtl15CmgVersion m_current;
    bool m_currentReadable = true;
};

VTL_TEST_MAIN_CORE(TstVtl15CagFirmwareUpdater)
#include "tst_vtl15cagfirmwareupdater.moc"
