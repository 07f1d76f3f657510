// ctest-links: vtl_testfakes
#include "FakeModule.h"
#include "FakeOperation.h"
#include "FakeOperationFactory.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagTaskCommanderImport.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15IagTaskRecipient.h"
#include "VtlTest.h"

#include <QtCore/QMutex>
#include <QtTest/QSignalSpy>

#include <atomic>

using namespace Vtl15;
using VtlTest::FakeModule;
using VtlTest::FakeOperation;

namespace {

// Runs the import commander against two fake models and a recording recipient in place of the
// admiral. A task given to queueTask goes through the controller of the model that the present
// unit names and comes back through signalTaskCompleted; if its failure is not tolerated, a
// disconnect task lands in the recipient. The present unit lives in a singleton, so init() sets it
// anew before each test, and the tests change a controller's status or hook before they queue
// work.
const VtlTest::FakeOperationFactory kOperations;

// Takes the disconnect tasks a failed import queues.
class RecordingRecipient final : public Vtl15IagTaskRecipient
{
public:
    QSet<Vtl15Imo::Operation> supportedOperations() const override { return {}; }
    bool queueTask(const Vtl15CmgTask& task) override
    {
        // The import commander may queue its disconnect while the test reads the list, so both
        // sides take the mutex; tasks() hands out a copy made under the lock.
        QMutexLocker locker(&mutex);
        queued.append(task);
        return true;
    }
    void discardTasks() override { }
    void shutdown() override { }
    QList<Vtl15CmgTask> tasks() const
    {
        QMutexLocker locker(&mutex);
        return queued;
    }

private:
    mutable QMutex mutex;
    QList<Vtl15CmgTask> queued;
};

// Builds an equal unit on each call, so a test can compare a queued task's unit with a fresh one.
Vtl15CmgAnalyzerUnit unitOf(const FakeModule& module)
{
    return Vtl15CmgAnalyzerUnit(module.analyzer(QStringLiteral("01"), Vtl15Imd::Medium_Usb), 5);
}

} // namespace

class TstVtl15CagTaskCommanderImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The factory gets pointers to members of this object, so cleanupTestCase() takes both out
        // again before they are destroyed.
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        Vtl15CagModuleFactory::instance()->installModule(&m_other);
    }
    void cleanupTestCase()
    {
        Vtl15CagModuleFactory::instance()->removeModule(&m_module);
        Vtl15CagModuleFactory::instance()->removeModule(&m_other);
    }
    void init()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(unitOf(m_module));
        m_module.controller().setStatus(Status_Ok);
        // A hook left by an earlier test would refer to that test's local variables.
        m_module.controller().setHook(nullptr);
        m_import = std::make_unique<Vtl15CagTaskCommanderImport>(&kOperations);
        m_import->setTaskRecipient(&m_recipient);
    }
    void cleanup() { m_import.reset(); }

    void runsThroughThePresentModelsController()
    {
        // The hook stores the id while the task is being processed and the test reads it later,
        // hence the atomic. The start value 0 would show that the hook did not run.
        std::atomic<quint32> groupSeen{0};
        m_module.controller().setHook([&](Vtl15Imo&, VtlTest::FakeDocumentController& self) {
            groupSeen.store(self.taskProcessor().groupId());
        });
        QSignalSpy done(m_import.get(), &Vtl15IagTaskCommander::signalTaskCompleted);
        QSignalSpy progress(m_import.get(), &Vtl15CagTaskCommanderImport::signalOperationProgress);
        QVERIFY(m_import->supportedOperations().contains(Vtl15Imo::Operation_PointDownload));
        const Vtl15CmgTask task(unitOf(m_module), FakeOperation(Vtl15Imo::Operation_PointSize));
        m_import->queueTask(task);
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
        QCOMPARE(int(done.first().first().value<Vtl15CmgTask>().operation()->status()),
                 int(Status_Ok));
        // Sub-tasks queued meanwhile carry the import's id; it is cleared afterwards.
        QCOMPARE(groupSeen.load(), task.id());
        QVERIFY(!m_module.controller().taskProcessor().hasGroupId());
        // Progress is waited for separately because its signals may arrive after the completion;
        // the second argument carries the percentage.
        QTRY_COMPARE_WITH_TIMEOUT(progress.count(), 2, VtlTest::kWaitTimeoutMs);
        QCOMPARE(progress.last().at(1).toFloat(), 100.0f);
    }

    // A failure the operation does not tolerate queues a lost disconnect with the admiral; the
    // import thread itself never disconnects.
    void aFailureQueuesADisconnectUnlessTolerated_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("disconnects");
        QTest::newRow("timed out") << int(Status_TimedOut) << true;
        QTest::newRow("dequeued") << int(Status_Dequeued) << false;
        QTest::newRow("file missing") << int(Status_Analyzer_FileMissing) << false;
    }
    void aFailureQueuesADisconnectUnlessTolerated()
    {
        QFETCH(int, status);
        QFETCH(bool, disconnects);
        m_module.controller().setStatus(Status(status));
        QSignalSpy done(m_import.get(), &Vtl15IagTaskCommander::signalTaskCompleted);
        // The recipient lives as long as the test object, so disconnects of earlier rows are still
        // in its list. With one already there, mid(1) leaves just those of this row.
        const int before = m_recipient.tasks().size();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Failure to process operation:"));
        m_import->queueTask(
            Vtl15CmgTask(unitOf(m_module), FakeOperation(Vtl15Imo::Operation_PointDownload)));
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, VtlTest::kWaitTimeoutMs);
        const QList<Vtl15CmgTask> queued = m_recipient.tasks().mid(before);
        QCOMPARE(queued.size(), disconnects ? 1 : 0);
        if (disconnects) {
            const auto* disconnect = dynamic_cast<const VtlTest::FakeOperationFactory::Disconnect*>(
                queued.first().operation());
            QVERIFY(disconnect && disconnect->isLost());
            QVERIFY(queued.first().unit() == unitOf(m_module));
        }
    }

    void abortDiscardsThePresentModelsWork()
    {
        const int others = m_other.controller().discards();
        m_import->abort();
        // This count is absolute, so an earlier discard on this controller would shift it; the
        // other model is measured against its count at the start.
        QCOMPARE(m_module.controller().discards(), 1);
        QCOMPARE(m_other.controller().discards(), others);
        // Without a connected analyzer every model's controller is told.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        m_import->abort();
        QCOMPARE(m_module.controller().discards(), 2);
        QCOMPARE(m_other.controller().discards(), others + 1);
    }

    void withoutAConnectedAnalyzerNothingIsSupported()
    {
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        QVERIFY(m_import->supportedOperations().isEmpty());
        // With no analyzer present, even a null operation gets a plain no.
        QVERIFY(!m_import->isPriorityOperation(nullptr));
    }

private:
    FakeModule m_module{QStringLiteral("MOD-I"), QStringLiteral("I")};
    FakeModule m_other{QStringLiteral("MOD-J"), QStringLiteral("J")};
    RecordingRecipient m_recipient;
    std::unique_ptr<Vtl15CagTaskCommanderImport> m_import;
};

VTL_TEST_MAIN_CORE(TstVtl15CagTaskCommanderImport)
#include "tst_vtl15cagtaskcommanderimport.moc"
