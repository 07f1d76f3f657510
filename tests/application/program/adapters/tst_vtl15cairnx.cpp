#include "ImportPresentationModel.h"
#include "Vtl15CaiRnx.h"
#include "Vtl15CmdRnxCollectedData.h"
#include "Vtl15Cpi.h"
#include "VtlTest.h"

#include <QtCore/QThread>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

Vtl15CmdRnxCollectedData collected()
{
    Vtl15CmdRnxCollectedData data;
    data.setDiskSize(1000);
    data.setPointQuota(point(2), 40.0f);
    data.setPointFill(point(2), 12.5f);
    data.setPointUsedBytes(point(2), 700);
    data.setPointUsedBytes(point(4), 5000);
    data.setProgress(30.0f);
    data.setTotal(300);
    data.setStartTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    return data;
}

} // namespace

// The adapter between a download controller's collected data and the import model the screens
// show: what it copies, that a controller on another thread never touches the model there, and
// that nothing happens without a model.
class TstVtl15CaiRnx : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setImportPresentationModel(nullptr); }
    void copiesIntoTheModel();
    void postsFromAnotherThread();
    void readsThePresenceFlags();
    void withoutModelNothingChanges();
    void collectedDataRecord();
};

void TstVtl15CaiRnx::copiesIntoTheModel()
{
    Vtl15Cpi model;
    setImportPresentationModel(&model);
    Vtl15CaiRnx::showMemoryInformation(collected());
    const Vtl15CpiMemory& memory = model.memory();
    QCOMPARE(memory.totalSize(), quint64(1000));
    QCOMPARE(memory.quota(point(2)), 40.0f);
    QCOMPARE(memory.spaceUtilization(point(2)), 12.5);
    QCOMPARE(memory.dataSize(point(2)), quint64(700));
    // A point's data never exceed the memory.
    QCOMPARE(memory.dataSize(point(4)), quint64(1000));
    QCOMPARE(memory.quota(point(1)), 0.0f);
    QCOMPARE(model.progressData().percent(), 30.0f);
    QCOMPARE(model.progressData().receivedBytes(), quint64(300));
    QCOMPARE(model.progressData().startTime(), collected().startTime());
}

void TstVtl15CaiRnx::postsFromAnotherThread()
{
    Vtl15Cpi model;
    setImportPresentationModel(&model);
    QThread* worker = QThread::create([] { Vtl15CaiRnx::showMemoryInformation(collected()); });
    worker->start();
    QVERIFY(worker->wait(VtlTest::kWaitTimeoutMs));
    delete worker;
    // Nothing changed on this thread until its events run.
    QCOMPARE(model.memory().totalSize(), quint64(0));
    QTRY_COMPARE_WITH_TIMEOUT(model.memory().totalSize(), quint64(1000), VtlTest::kWaitTimeoutMs);
    QCOMPARE(model.progressData().receivedBytes(), quint64(300));
}

void TstVtl15CaiRnx::readsThePresenceFlags()
{
    Vtl15Cpi model;
    setImportPresentationModel(&model);
    model.memory().setPointPresent(point(1), true);
    model.memory().setPointPresent(point(4), true);
    Vtl15CmdRnxCollectedData data = collected();
    data.setPointPresent(point(2), true);
    Vtl15CaiRnx::readPointPresence(data);
    QCOMPARE(data.isPointPresent(point(1)), true);
    QCOMPARE(data.isPointPresent(point(2)), false);
    QCOMPARE(data.isPointPresent(point(3)), false);
    QCOMPARE(data.isPointPresent(point(4)), true);
}

void TstVtl15CaiRnx::withoutModelNothingChanges()
{
    {
        Vtl15Cpi gone;
        setImportPresentationModel(&gone);
    }
    QCOMPARE(importPresentationModel(), nullptr);
    Vtl15CmdRnxCollectedData data = collected();
    data.setPointPresent(point(3), true);
    Vtl15CaiRnx::showMemoryInformation(data);
    Vtl15CaiRnx::readPointPresence(data);
    QCOMPARE(data.isPointPresent(point(3)), true);
}

void TstVtl15CaiRnx::collectedDataRecord()
{
    Vtl15CmdRnxCollectedData data;
    QCOMPARE(data.isPointPresent(point(1)), false);
    QCOMPARE(data.pointQuota(point(1)), 0.0f);
    QCOMPARE(data.pointFill(point(1)), 0.0f);
    QCOMPARE(data.pointUsedBytes(point(1)), quint64(0));
    data = collected();
    data.setPointUsedBytes(point(2), 800);
    QCOMPARE(data.pointUsedBytes(point(2)), quint64(800));
    data.reset();
    QCOMPARE(data.progress(), 0.0f);
    QCOMPARE(data.total(), quint64(0));
    QVERIFY(data.startTime().isNull());
    QCOMPARE(data.diskSize(), quint64(1000));
    QCOMPARE(data.pointQuota(point(2)), 40.0f);
    QCOMPARE(data.pointFill(point(2)), 12.5f);
}

VTL_TEST_MAIN_CORE(TstVtl15CaiRnx)
#include "tst_vtl15cairnx.moc"
