// ctest-labels: integration slow
// ctest-links: vtl_simulator
// The recorded data of a simulated OQT-R35 on a pseudo-terminal, through the program's own
// module, the admiral and both commanders: points 1 and 3 downloaded over the link into an
// archive, the same from its card folder read as a card, and a download above 1 MiB that switches
// the analyzer to mass storage, copies the card and switches it back.
#include "ArchiveEntryReading.h"
#include "ModelModules.h"
#include "SimThread.h"
#include "TestFiles.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmotUnitDisconnect.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;
const QString kModule = QStringLiteral("OQT-R35");
// A switch, scans once a second and a reconnect: far more than one answer wait.
constexpr int kDownloadTimeoutMs = 90000;

using VtlTest::testKey;

} // namespace

class TstRecordedDataDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void downloadsPointsOverTheLink();
    void downloadsPointsFromTheCardFolder();
    void largeDownloadSwitchesToMassStorage();

private:
    Vtl15CmgTask run(const Vtl15CmgTask& task, int timeoutMs);
    Status download(const QList<int>& points, const QString& archive);
    Vtl15Imd scan(Vtl15Imd::Medium medium);
    QStringList entries(const QString& archive) const;

    QTemporaryDir m_folder;
    QString m_card;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    QFileSystemWatcher m_suspendWatcher;
    int m_suspensions = 0;
};

void TstRecordedDataDownload::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_card = m_folder.filePath(QStringLiteral("card"));
    const QString registry = m_folder.filePath(QStringLiteral("ports"));
    qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
    qputenv("VTL_CARD_ROOTS", m_card.toUtf8());
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));

    // The suspend helper of the switch back: tells the test, which brings the analyzer back.
    const QString marker = m_folder.filePath(QStringLiteral("suspended"));
    const QString helper = m_folder.filePath(QStringLiteral("suspend.sh"));
    QFile script(helper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\nexit 0\n").arg(marker).toUtf8());
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("VTL_USB_STORAGE_SUSPENDER", helper.toUtf8());
    m_suspendWatcher.addPath(m_folder.path());
    connect(&m_suspendWatcher, &QFileSystemWatcher::directoryChanged, this, [this, marker] {
        if (QFile::exists(marker) && m_simulator->isInMassStorage()) {
            QFile::remove(marker);
            ++m_suspensions;
            m_simulator->leaveMassStorage();
        }
    });

    Vtl::SimOptions options;
    options.transport = Vtl::SimOptions::Transport_Pty;
    options.registryFile = registry;
    options.cardFolder = m_card;
    options.identityKey = testKey();
    options.analyzers.first().pin = kPin;
    for (const QString& file : {QStringLiteral("POINT1/20260302/26030201.PQA:9000"),
                                QStringLiteral("POINT1/20260302/26030201.VOV:300"),
                                QStringLiteral("POINT2/20260302/26030201.PQA:500"),
                                QStringLiteral("POINT3/20260303/26030301.PQR:5000")}) {
        Vtl::SimCard::File recording;
        QVERIFY(Vtl::SimCard::parseFile(file, &recording));
        options.recordings << recording;
    }
    m_simulator = std::make_unique<Vtl::SimThread>(options);
    QVERIFY(m_simulator->start());
    QVERIFY(installProgramModels(false));
    Vtl15CagUnitsTransfer::instance()->attach();
}

void TstRecordedDataDownload::cleanupTestCase()
{
    Vtl15CagTaskAdmiral::instance()->shutdown();
    if (m_simulator)
        m_simulator->stop();
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

Vtl15CmgTask TstRecordedDataDownload::run(const Vtl15CmgTask& task, int timeoutMs)
{
    Vtl15CmgTask received;
    const QMetaObject::Connection connection =
        connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
                [&](const Vtl15CmgTask& completed) {
                    if (completed.id() == task.id())
                        received = completed;
                });
    if (!Vtl15CagTaskAdmiral::instance()->queueTask(task))
        qWarning() << "task refused";
    if (!QTest::qWaitFor([&] { return received.operation() != nullptr; }, timeoutMs))
        qWarning() << "task not completed in time";
    disconnect(connection);
    return received;
}

Vtl15Imd TstRecordedDataDownload::scan(Vtl15Imd::Medium medium)
{
    auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
        Vtl15CagTaskAdmiral::instance()->transferCommander());
    QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
    commander->scanModule(kModule, medium);
    if (!QTest::qWaitFor([&] { return found.count() > 0; }, VtlTest::kWaitTimeoutMs))
        return Vtl15Imd();
    return found.at(0).at(0).value<Vtl15Imd>();
}

Status TstRecordedDataDownload::download(const QList<int>& points, const QString& archive)
{
    Vtl15CmdDownloadConfig config;
    for (int point : points)
        config.setPoint(Vtl15CmgMeasurementPointNumber::fromNumber(point), true);
    Vtl15CmtDateTime from;
    from.setDateTime(2026, 3, 2, 6, 0, 0);
    Vtl15CmtDateTime to;
    to.setDateTime(2026, 3, 3, 18, 0, 0);
    Vtl15CmtDateTimeRangeSet ranges;
    ranges.add(Vtl15CmtDateTimeRange(from, to));
    config.setDateTimeRangeSet(ranges);
    config.setDestinationPath(archive);
    const Vtl15CmgTask done = run(Vtl15CmgTask(Vtl15CagUnitsTransfer::instance()->presentUnit(),
                                               Vtl15CmoiPointDownload(config)),
                                  kDownloadTimeoutMs);
    return done.operation() ? done.operation()->status() : Status_Undefined;
}

QStringList TstRecordedDataDownload::entries(const QString& archive) const
{
    Vtl15CeaArchiverTRVAR20 reader;
    if (reader.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly) != Status_Ok)
        return {};
    QStringList names = reader.entryNames();
    names.sort();
    return names;
}

void TstRecordedDataDownload::downloadsPointsOverTheLink()
{
    const Vtl15Imd usb = scan(Vtl15Imd::Medium_Usb);
    QVERIFY(!usb.serial().isEmpty());
    QCOMPARE(
        run(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(usb, QVariant(int(kPin))), Vtl15CmotUnitConnect()),
            VtlTest::kWaitTimeoutMs)
            .operation()
            ->status(),
        Status_Ok);

    const QString archive = m_folder.filePath(QStringLiteral("link.trvar20"));
    QCOMPARE(download({1, 3}, archive), Status_Ok);
    const QStringList expected{"ID.OQT",
                               "OQTR35.LOG",
                               "POINT1/20260302/26030201.PQA",
                               "POINT1/20260302/26030201.VOV",
                               "POINT1/NORM.CFG",
                               "POINT1/POINT1.PQC",
                               "POINT3/20260303/26030301.PQR",
                               "POINT3/NORM.CFG",
                               "POINT3/POINT3.PQC"};
    QCOMPARE(entries(archive).join(' '), expected.join(' '));
    Vtl15CeaArchiverTRVAR20 reader;
    QCOMPARE(reader.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    for (const QString& name : expected) {
        QFile source(QDir(m_card).filePath(name));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY2(readArchiveEntry(reader, name) == source.readAll(), qPrintable(name));
    }
}

void TstRecordedDataDownload::downloadsPointsFromTheCardFolder()
{
    QCOMPARE(run(Vtl15CmgTask(Vtl15CagUnitsTransfer::instance()->presentUnit(),
                              Vtl15CmotUnitDisconnect(false)),
                 VtlTest::kWaitTimeoutMs)
                 .operation()
                 ->status(),
             Status_Ok);
    const Vtl15Imd card = scan(Vtl15Imd::Medium_SDCard);
    QCOMPARE(card.medium(), Vtl15Imd::Medium_SDCard);
    QCOMPARE(QDir::cleanPath(card.path()), QDir::cleanPath(m_card));
    QCOMPARE(run(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(card, QVariant(QStringLiteral("321"))),
                              Vtl15CmotUnitConnect()),
                 VtlTest::kWaitTimeoutMs)
                 .operation()
                 ->status(),
             Status_AccessDenied);
    QCOMPARE(run(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(card, QVariant(QStringLiteral("123"))),
                              Vtl15CmotUnitConnect()),
                 VtlTest::kWaitTimeoutMs)
                 .operation()
                 ->status(),
             Status_Ok);

    const QString archive = m_folder.filePath(QStringLiteral("card.trvar20"));
    QCOMPARE(download({1, 3}, archive), Status_Ok);
    QCOMPARE(entries(archive), entries(m_folder.filePath(QStringLiteral("link.trvar20"))));

    QCOMPARE(run(Vtl15CmgTask(Vtl15CagUnitsTransfer::instance()->presentUnit(),
                              Vtl15CmotUnitDisconnect(false)),
                 VtlTest::kWaitTimeoutMs)
                 .operation()
                 ->status(),
             Status_Ok);
}

void TstRecordedDataDownload::largeDownloadSwitchesToMassStorage()
{
    // Written into the card folder the analyzer serves: above 1 MiB with the rest of point 1.
    const QString big = QDir(m_card).filePath(QStringLiteral("POINT1/20260302/26030202.PQA"));
    QFile file(big);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray bytes(1536 * 1024, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 31) >> 3);
    file.write(bytes);
    file.close();

    const Vtl15Imd usb = scan(Vtl15Imd::Medium_Usb);
    QCOMPARE(usb.medium(), Vtl15Imd::Medium_Usb);
    QCOMPARE(
        run(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(usb, QVariant(int(kPin))), Vtl15CmotUnitConnect()),
            VtlTest::kWaitTimeoutMs)
            .operation()
            ->status(),
        Status_Ok);
    const QString before = m_simulator->endpoint();

    const QString archive = m_folder.filePath(QStringLiteral("switched.trvar20"));
    QCOMPARE(download({1}, archive), Status_Ok);
    QVERIFY(entries(archive).contains(QStringLiteral("POINT1/20260302/26030202.PQA")));
    Vtl15CeaArchiverTRVAR20 reader;
    QCOMPARE(reader.open(archive, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    QVERIFY(readArchiveEntry(reader, QStringLiteral("POINT1/20260302/26030202.PQA")) == bytes);

    // Back on the link, under the new pseudo-terminal.
    const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
    QCOMPARE(present.medium().medium(), Vtl15Imd::Medium_Usb);
    QVERIFY(!m_simulator->isInMassStorage());
    QCOMPARE(present.medium().path(), m_simulator->endpoint());
    // The switch back went through the card link's suspend step, once.
    QCOMPARE(m_suspensions, 1);
    QVERIFY(!before.isEmpty());
}

VTL_TEST_MAIN_CORE(TstRecordedDataDownload)
#include "tst_recordeddatadownload.moc"
