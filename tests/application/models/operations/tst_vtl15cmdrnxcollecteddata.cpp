// What a download controller collected of its analyzer: points never set read as absent and
// zero, setters replace, copies are independent, and reset clears only the transfer figures.

#include "Vtl15CmdRnxCollectedData.h"
#include "Vtl15CmgMeasurementPointNumber.h"

#include "VtlTest.h"

#include <QtCore/QDateTime>

using namespace Vtl15;

// Each slot builds its own data object, so no slot depends on what another one left behind.
class TestRnxCollectedData : public QObject
{
    Q_OBJECT

private slots:
    void pointNeverSet();
    void settersReplace();
    void resetKeepsMemoryFigures();
    void copyIsIndependent();
};

void TestRnxCollectedData::pointNeverSet()
{
    Vtl15CmdRnxCollectedData data;
    // Point 2 is queried while only point 1 is written. The defaults are thus checked on an object
    // that already holds figures: if points were mixed up, the presence would read true and the
    // quota 40.0 here.
    const Vtl15CmgMeasurementPointNumber point(2);
    data.setPointPresent(Vtl15CmgMeasurementPointNumber(1), true);
    data.setPointQuota(Vtl15CmgMeasurementPointNumber(1), 40.0f);
    QCOMPARE(data.diskSize(), quint64(0));
    QCOMPARE(data.isPointPresent(point), false);
    QCOMPARE(data.pointQuota(point), 0.0f);
    QCOMPARE(data.pointFill(point), 0.0f);
    QCOMPARE(data.pointUsedBytes(point), quint64(0));
    QCOMPARE(data.progress(), 0.0f);
    QCOMPARE(data.total(), quint64(0));
    QVERIFY(data.startTime().isNull());
    QVERIFY(data.texts().isEmpty());
}

void TestRnxCollectedData::settersReplace()
{
    Vtl15CmdRnxCollectedData data;
    const Vtl15CmgMeasurementPointNumber point(3);
    // Two different values are written in a row, so the result shows whether the setter replaces
    // or accumulates: adding would give 124245 instead of 789. The presence flag goes from true
    // back to false for the same reason.
    data.setPointUsedBytes(point, 123456);
    data.setPointUsedBytes(point, 789);
    data.setPointPresent(point, true);
    data.setPointPresent(point, false);
    data.setPointQuota(point, 25.5f);
    data.setPointQuota(point, 50.0f);
    data.setPointFill(point, 10.0f);
    data.setPointFill(point, 12.5f);
    QCOMPARE(data.pointUsedBytes(point), quint64(789));
    QCOMPARE(data.isPointPresent(point), false);
    QCOMPARE(data.pointQuota(point), 50.0f);
    QCOMPARE(data.pointFill(point), 12.5f);
    // Above 32 bits: a memory card of several gigabytes.
    data.setPointUsedBytes(point, Q_UINT64_C(0x1'0000'0001));
    // The value is 2^32 + 1, so a count cut to 32 bits anywhere on the way would come back as 1.
    QCOMPARE(data.pointUsedBytes(point), Q_UINT64_C(0x1'0000'0001));
}

void TestRnxCollectedData::resetKeepsMemoryFigures()
{
    Vtl15CmdRnxCollectedData data;
    const Vtl15CmgMeasurementPointNumber point(0);
    // All fields get a value other than their default before reset(), otherwise a zero afterwards
    // would prove nothing about what reset() clears and what it keeps.
    data.setDiskSize(Q_UINT64_C(8'000'000'000));
    data.setPointPresent(point, true);
    data.setPointQuota(point, 30.0f);
    data.setPointFill(point, 75.0f);
    data.setPointUsedBytes(point, 4096000);
    data.setProgress(55.0f);
    data.setTotal(1000);
    data.setStartTime(QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC));
    data.reset();
    QCOMPARE(data.progress(), 0.0f);
    QCOMPARE(data.total(), quint64(0));
    QVERIFY(data.startTime().isNull());
    QCOMPARE(data.diskSize(), Q_UINT64_C(8'000'000'000));
    QCOMPARE(data.isPointPresent(point), true);
    QCOMPARE(data.pointQuota(point), 30.0f);
    QCOMPARE(data.pointFill(point), 75.0f);
    QCOMPARE(data.pointUsedBytes(point), quint64(4096000));
}

void TestRnxCollectedData::copyIsIndependent()
{
    Vtl15CmdRnxCollectedData data;
    const Vtl15CmgMeasurementPointNumber point(1);
    data.setPointFill(point, 20.0f);
    data.setProgress(5.0f);
    // Copy construction comes first, and then only the copy changes; the source must still read
    // 20.0 and 5.0.
    Vtl15CmdRnxCollectedData copy(data);
    copy.setPointFill(point, 90.0f);
    copy.setProgress(60.0f);
    QCOMPARE(data.pointFill(point), 20.0f);
    QCOMPARE(data.progress(), 5.0f);
    QCOMPARE(copy.pointFill(point), 90.0f);
    // Assignment is the second way to copy. It has to overwrite values already present, here 20.0
    // with 90.0 and 5.0 with 60.0.
    data = copy;
    QCOMPARE(data.pointFill(point), 90.0f);
    QCOMPARE(data.progress(), 60.0f);
}

VTL_TEST_MAIN_CORE(TestRnxCollectedData)
#include "tst_vtl15cmdrnxcollecteddata.moc"
