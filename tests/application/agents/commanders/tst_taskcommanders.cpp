#include "TaskCommanders.h"
#include "Vtl15CagTaskAdmiral.h"
#include "Vtl15CagTaskCommanderImport.h"
#include "Vtl15CagTaskCommanderTransfer.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CmoFactory.h"
#include "Vtl15CmotBatch.h"
#include "Vtl15CmotMeasurements.h"
#include "Vtl15CmotUnitConnect.h"
#include "VtlTest.h"

#include <QtCore/QThread>
#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

Vtl15CmgAnalyzerUnit unit()
{
    return Vtl15CmgAnalyzerUnit(Vtl15Imd(QStringLiteral("OQT-R35"), QStringLiteral("R00042"),
                                         QStringLiteral(""), QStringLiteral("1.20"),
                                         QStringLiteral("OQT-R35"), QStringLiteral("/dev/ttyUSB0"),
                                         Vtl15Imd::Medium_Usb),
                                QVariant(123));
}

} // namespace

// The production wiring without fakes: the start-up's attach gives the admiral its real
// commanders; a task goes from the admiral's queueTask through the transfer commander's thread
// and the module factory to its completion, which reaches this (GUI) thread queued.
class TstTaskCommanders : public QObject
{
    Q_OBJECT

private slots:
    void attachInstallsTheRealCommanders()
    {
        Vtl15CagUnitsTransfer::instance()->attach();
        Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
        QVERIFY(qobject_cast<Vtl15CagTaskCommanderTransfer*>(admiral->transferCommander()));
        QVERIFY(qobject_cast<Vtl15CagTaskCommanderImport*>(admiral->importCommander()));
        QVERIFY(admiral->transferCommander()->isRunning());
        QVERIFY(admiral->importCommander()->isRunning());
        QVERIFY(!installTaskCommanders(admiral));
    }

    // The commanders took the program's operation factory, so their batches are real batches.
    void theCommandersBatchThroughTheOperationClasses()
    {
        const auto* factory = dynamic_cast<const Vtl15CmoFactory*>(Vtl15ImoFactory::standard());
        QVERIFY(factory != nullptr);
        const std::unique_ptr<Vtl15ImotBatch> batch = factory->createBatch();
        QVERIFY(dynamic_cast<Vtl15CmotBatch*>(batch.get()) != nullptr);
        Vtl15CmotMeasurements poll(Wire_L1 | Wire_N, true, false, false);
        batch->addOperation(&poll);
        batch->setProcessed(&poll, true);
        QCOMPARE(batch->count(), 1);
        QVERIFY(batch->isProcessed(&poll));
    }

    // No analyzer is connected: the transfer side serves only connect, reconnect and
    // disconnect, the import side nothing.
    void aLivePollIsRefusedWithoutAConnectedAnalyzer()
    {
        QCOMPARE(
            Vtl15CagTaskAdmiral::instance()->supportedOperations(),
            (QSet<Vtl15Imo::Operation>{Vtl15Imo::Operation_Connect, Vtl15Imo::Operation_Reconnect,
                                       Vtl15Imo::Operation_Disconnect}));
        QTest::ignoreMessage(QtWarningMsg, "Operation not supported:  \"Operation_Measurements\"");
        QVERIFY(!Vtl15CagTaskAdmiral::instance()->queueTask(
            Vtl15CmgTask(unit(), Vtl15CmotMeasurements(Wire_L1 | Wire_N, true, false, false))));
    }

    void aConnectTaskComesBackCompletedOnTheGuiThread()
    {
        Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
        QThread* receivedOn = nullptr;
        Vtl15CmgTask received;
        connect(admiral, &Vtl15CagTaskAdmiral::signalTaskCompleted, this,
                [&](const Vtl15CmgTask& task) {
                    receivedOn = QThread::currentThread();
                    received = task;
                });
        const Vtl15CmgTask task(unit(), Vtl15CmotUnitConnect());
        // No model of that name is installed: the commander cannot find a store for it.
        QTest::ignoreMessage(QtWarningMsg, "Failure to obtain module");
        QVERIFY(admiral->queueTask(task));
        QTRY_COMPARE_WITH_TIMEOUT(received.id(), task.id(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(receivedOn, QThread::currentThread());
        QVERIFY(received.operation() != task.operation());
        QCOMPARE(int(received.operation()->status()), int(Status_NotFound));
        QCOMPARE(int(task.operation()->status()), int(Status_Undefined));
        QVERIFY(!Vtl15CagUnitsTransfer::instance()->presentUnit().isValid());
    }

    void shutdownStopsBothThreads()
    {
        Vtl15CagTaskAdmiral* admiral = Vtl15CagTaskAdmiral::instance();
        admiral->shutdown();
        QVERIFY(admiral->transferCommander()->isFinished());
        QVERIFY(admiral->importCommander()->isFinished());
    }
};

VTL_TEST_MAIN_CORE(TstTaskCommanders)
#include "tst_taskcommanders.moc"
