// ctest-labels: integration slow gui
// ctest-links: vtl_simulator
// A download above 1 MiB from a simulated OQT-R35 on a pseudo-terminal, through the program's own
// module, the admiral and both commanders, with the download controllers wired as the program
// wires them: the switch into mass-storage mode and back reaches the import model's
// mass-storage state (which the data-retrieval page follows to show the download's progress),
// and its change signals arrive in the GUI thread.
#include "DownloadControllerSources.h"
#include "ModelModules.h"
#include "SimThread.h"
#include "TestFiles.h"
#include "UserFolders.h"
#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmoiPointSize.h"
#include "Vtl15CmotUnitConnect.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15Cpi.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <memory>

using namespace Vtl15;

namespace {

constexpr quint16 kPin = 123;
const QString kModule = QStringLiteral("OQT-R35");
// A switch, scans once a second and a reconnect: far more than one answer wait.
constexpr int kDownloadTimeoutMs = 90000;

using VtlTest::testKey;

Vtl15CpiMassStorage& massStorage()
{
    return Vtl15CagPresenterImport::instance()->importModel()->massStorage();
}

} // namespace

class TstDownloadMassStorage : public QObject
{
    Q_OBJECT

    VtlTest::TemporaryUserFolders m_folders;
    QTemporaryDir m_folder;
    QString m_card;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    QFileSystemWatcher m_suspendWatcher;

    Vtl15CmgTask run(const Vtl15CmgTask& task, int timeoutMs)
    {
        Vtl15CmgTask received;
        const QMetaObject::Connection connection =
            connect(Vtl15CagTaskAdmiral::instance(), &Vtl15CagTaskAdmiral::signalTaskCompleted,
                    this, [&](const Vtl15CmgTask& completed) {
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

    Status statusOf(const Vtl15CmgTask& task)
    {
        return task.operation() ? task.operation()->status() : Status_Undefined;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_card = m_folder.filePath(QStringLiteral("card"));
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        qputenv("VTL_CARD_ROOTS", m_card.toUtf8());
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));

        // The suspend helper of the switch back tells the test, which brings the analyzer back.
        const QString marker = m_folder.filePath(QStringLiteral("suspended"));
        const QString helper = m_folder.filePath(QStringLiteral("suspend.sh"));
        QFile script(helper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(
            QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\nexit 0\n").arg(marker).toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("VTL_USB_STORAGE_SUSPENDER", helper.toUtf8());
        m_suspendWatcher.addPath(m_folder.path());
        connect(&m_suspendWatcher, &QFileSystemWatcher::directoryChanged, this, [this, marker] {
            if (QFile::exists(marker) && m_simulator->isInMassStorage()) {
                QFile::remove(marker);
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
                                    QStringLiteral("POINT1/20260302/26030201.VOV:300")}) {
            Vtl::SimCard::File recording;
            QVERIFY(Vtl::SimCard::parseFile(file, &recording));
            options.recordings << recording;
        }
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        QVERIFY(installProgramModels(false));
        Vtl15CagUnitsTransfer::instance()->attach();
        DownloadControllerSources::installForApplication(this);
    }

    void cleanupTestCase()
    {
        Vtl15CagTaskAdmiral::instance()->shutdown();
        if (m_simulator)
            m_simulator->stop();
        Vtl15CecCryptoController::clearAnalyzerKeyOverride();
    }

    void switchedDownloadReachesTheImportModel()
    {
        // Written into the card folder the analyzer serves: above 1 MiB with the rest of point 1.
        QFile file(QDir(m_card).filePath(QStringLiteral("POINT1/20260302/26030202.PQA")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1536 * 1024, '\x5a'));
        file.close();

        auto* commander = qobject_cast<Vtl15CagTaskCommanderTransfer*>(
            Vtl15CagTaskAdmiral::instance()->transferCommander());
        QVERIFY(commander);
        QSignalSpy found(commander, &Vtl15CagTaskCommanderTransfer::signalAnalyzerFound);
        commander->scanModule(kModule, Vtl15Imd::Medium_Usb);
        QTRY_VERIFY_WITH_TIMEOUT(found.count() > 0, VtlTest::kWaitTimeoutMs);
        const Vtl15Imd usb = found.at(0).at(0).value<Vtl15Imd>();
        QCOMPARE(statusOf(run(Vtl15CmgTask(Vtl15CmgAnalyzerUnit(usb, QVariant(int(kPin))),
                                           Vtl15CmotUnitConnect()),
                              VtlTest::kWaitTimeoutMs)),
                 Status_Ok);

        // As the analysis command does: the point sizes first, which mark the points present.
        QCOMPARE(statusOf(run(Vtl15CmgTask(Vtl15CagUnitsTransfer::instance()->presentUnit(),
                                           Vtl15CmoiPointSize()),
                              VtlTest::kWaitTimeoutMs)),
                 Status_Ok);

        // The data-retrieval page marks the points the user chose.
        Vtl15CagPresenterImport::instance()->importModel()->memory().setPointPresent(
            Vtl15CmgMeasurementPointNumber::fromNumber(1), true);

        QList<bool> states;
        QList<bool> onGuiThread;
        connect(&massStorage(), &Vtl15Ipg::signalDataChanged, this, [&] {
            states << massStorage().isActive();
            onGuiThread << (QThread::currentThread() == thread());
        });
        Vtl15CmdDownloadConfig config;
        config.setPoint(Vtl15CmgMeasurementPointNumber::fromNumber(1), true);
        Vtl15CmtDateTime from;
        from.setDateTime(2026, 3, 2, 6, 0, 0);
        Vtl15CmtDateTime to;
        to.setDateTime(2026, 3, 2, 18, 0, 0);
        Vtl15CmtDateTimeRangeSet ranges;
        ranges.add(Vtl15CmtDateTimeRange(from, to));
        config.setDateTimeRangeSet(ranges);
        config.setDestinationPath(m_folder.filePath(QStringLiteral("switched.trvar20")));
        QCOMPARE(statusOf(run(Vtl15CmgTask(Vtl15CagUnitsTransfer::instance()->presentUnit(),
                                           Vtl15CmoiPointDownload(config)),
                              kDownloadTimeoutMs)),
                 Status_Ok);

        QTRY_COMPARE_WITH_TIMEOUT(states, (QList<bool>{true, false}), VtlTest::kWaitTimeoutMs);
        QCOMPARE(onGuiThread, (QList<bool>{true, true}));
        QVERIFY(!massStorage().isActive());
    }
};

VTL_TEST_MAIN(TstDownloadMassStorage)
#include "tst_downloadmassstorage.moc"
