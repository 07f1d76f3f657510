// ctest-variants: dst
#include "VtlTest.h"

#include "FakePointFolders.h"
#include "FakeSettingsDocuments.h"

#include "Vtl15CasR18aAnalyzer.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CpsControl.h"
#include "Vtl15CpsGps.h"
#include "Vtl15CpsMemory.h"

using namespace Vtl15;

namespace {

constexpr int kLocalDocument = 0;
constexpr int kRemoteDocument = 1;

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

} // namespace

class TstVtl15CasR18aAnalyzer : public QObject
{
    Q_OBJECT

private:
    FakeSettingsDocuments m_documents;
    FakePointFolders m_specs;

    Vtl15Cps& local() { return m_documents.documents[kLocalDocument]; }
    Vtl15Cps& remote() { return m_documents.documents[kRemoteDocument]; }

private slots:
    void init() { m_specs.trees.insert(Vtl15CmgR18ModuleId::name(), {point(1)}); }

    void readsDiskInfo_data()
    {
        QTest::addColumn<bool>("withSpecs");
        QTest::newRow("R18 tree") << true;
        QTest::newRow("no analyzer features") << false;
    }

    // Card size as the R35; the first point's usage is shown on the tree's point 1 only, and on
    // no point without analyzer features.
    void readsDiskInfo()
    {
        QFETCH(bool, withSpecs);
        if (!withSpecs)
            m_specs.trees.clear();
        Vtl15CmsR35DiskInfo info;
        info.setBytesPerCluster(512);
        info.setClusterCount(4194304);
        info.setAllocatedClusters(point(1), 200);
        info.setUsedClusters(point(1), 50);
        info.setAllocatedClusters(point(2), 100);
        info.setUsedClusters(point(2), 100);
        Vtl15CmsR35Analyzer analyzer;
        analyzer.setDiskInfo(info);
        for (int n = 1; n <= 4; ++n)
            remote().memory().setUsage(point(n), 77.0);
        Vtl15CasR18aAnalyzer(kRemoteDocument, &m_documents, &m_specs).readAnalyzer(analyzer);
        QCOMPARE(remote().memory().diskSize(), qint64(2048));
        QCOMPARE(remote().memory().usage(point(1)), withSpecs ? 25.0 : 0.0);
        for (int n = 2; n <= 4; ++n)
            QCOMPARE(remote().memory().usage(point(n)), 0.0);
    }

    // The R18 takes no quota: the record gets a new one, whatever the document's shares.
    void writesNoQuota()
    {
        local().memory().setSize(point(1), 60.0);
        local().memory().setSize(point(2), 40.0);
        Vtl15CmsR35Analyzer analyzer;
        Vtl15CmsR35DiskQuota old;
        old.setQuota(point(3), 30.0f);
        analyzer.setDiskQuota(old);
        Vtl15CasR18aAnalyzer(kLocalDocument, &m_documents, &m_specs).writeAnalyzer(analyzer);
        const Vtl15CmsR35DiskQuota fresh;
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(analyzer.diskQuota().quota(point(n)), fresh.quota(point(n)));
    }

    // The R18's clock is local time without a zone, read and set as it stands.
    void convertsClockUnchanged()
    {
        Vtl15CmsR35RealTimeClock clock;
        clock.setDateTime(Vtl15CmsDateTime(2024, 7, 1, 10, 0, 0));
        clock.setTimeZoneOffset(60);
        clock.setDaylightSavingTime(true);
        m_documents.clock.setTimeZone(120);
        m_documents.clock.setDst(true);
        const Vtl15CasR18aAnalyzer section(kRemoteDocument, &m_documents, &m_specs);
        section.readTime(clock);
        QCOMPARE(m_documents.clock.analyzerDateTime().value().time(), QTime(10, 0));
        QCOMPARE(m_documents.clock.timeZone(), 0);
        QVERIFY(!m_documents.clock.isDst());

        m_documents.clock.setSendDateTime(QDateTime(QDate(2024, 7, 2), QTime(12, 30), Qt::UTC));
        m_documents.clock.setRequestedTimeZone(60);
        m_documents.clock.setRequestedDst(true);
        section.writeTime(clock);
        QCOMPARE(clock.dateTime().day(), 2);
        QCOMPARE(clock.dateTime().hour(), 12);
        QCOMPARE(clock.dateTime().minute(), 30);
        QVERIFY(clock.ignoreZoneDst());
    }

    void writesControl_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("code");
        QTest::newRow("change point is no R18 command") << 0 << 1;
        QTest::newRow("stop") << 1 << 1;
        QTest::newRow("start") << 3 << 2;
        QTest::newRow("unknown") << 77 << 1;
    }

    // Only the action's R18 code; the record's point stays.
    void writesControl()
    {
        QFETCH(int, action);
        QFETCH(int, code);
        local().control().setMeasurementPoint(point(3));
        local().control().setAction(action);
        Vtl15CmsR35RegistrationControl control;
        control.setPoint(point(2));
        Vtl15CasR18aAnalyzer(kLocalDocument, &m_documents, &m_specs).writeControl(control);
        QCOMPARE(control.point().number(), 2);
        QCOMPARE(int(control.action()), code);
    }

    void readsControl_data()
    {
        QTest::addColumn<QList<int>>("tree"); // empty: no analyzer features
        QTest::addColumn<int>("active");
        QTest::newRow("R18 tree") << QList<int>{1} << 1;
        QTest::newRow("tree starting at 3") << QList<int>{3, 4} << 3;
        QTest::newRow("no analyzer features") << QList<int>() << 1;
    }

    // The active point is the tree's first, never the record's.
    void readsControl()
    {
        QFETCH(QList<int>, tree);
        QFETCH(int, active);
        m_specs.trees.clear();
        if (!tree.isEmpty()) {
            QList<Vtl15CmgMeasurementPointNumber> points;
            for (int n : tree)
                points.append(point(n));
            m_specs.trees.insert(Vtl15CmgR18ModuleId::name(), points);
        }
        local().control().setAction(3);
        Vtl15CmsR35RegistrationControl control;
        control.setPoint(point(4));
        Vtl15CasR18aAnalyzer(kLocalDocument, &m_documents, &m_specs).readControl(control);
        QCOMPARE(local().control().measurementPoint().number(), active);
        QCOMPARE(local().control().action(), 0);
    }

    // No GPS on the R18: neither direction touches the document or the record.
    void leavesGpsAlone()
    {
        remote().gps().setResynchronisationThreshold(45);
        Vtl15CmsR35Analyzer analyzer;
        Vtl15CmsR35GpsConfiguration gps;
        gps.setTrigger(300);
        analyzer.setGpsConfiguration(gps);
        const Vtl15CasR18aAnalyzer section(kRemoteDocument, &m_documents, &m_specs);
        section.readAnalyzerGps(analyzer);
        QCOMPARE(remote().gps().resynchronisationThreshold(), quint16(45));
        section.writeGps(gps);
        QCOMPARE(gps.trigger(), quint16(300));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18aAnalyzer)
#include "tst_vtl15casr18aanalyzer.moc"
