#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakePointFolders.h"
#include "FakeSettingsDocuments.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR18.h"
#include "Vtl15CmgR18ModuleId.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsPeriods.h"

using namespace Vtl15;

namespace {

const QString kFirmware = QStringLiteral("1.10");

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

OqtMeterRecordingConfiguration namedConfiguration(const QString& name)
{
    OqtMeterRecordingConfiguration configuration;
    configuration.setPointName(name);
    configuration.setNominalVoltage(230.0f);
    return configuration;
}

} // namespace

class TstVtl15CasR18 : public QObject
{
    Q_OBJECT

private:
    FakeSettingsDocuments m_documents;
    FakeAnalyzerLookup m_lookup;
    FakePointFolders m_specs;

private slots:
    void init()
    {
        m_documents.askedIndexes.clear();
        m_specs.trees.insert(Vtl15CmgR18ModuleId::name(), {point(1)});
        Vtl15CpsPeriods::setPeriodTimeOffset(0);
    }

    // Only point 1 is read; the document's current point 3 becomes 1, and GPS and the period
    // time offset stay as they were.
    void readTouchesOnlyTheTreesPoint()
    {
        Vtl15Cps& remote = m_documents.documents[1];
        remote.setCurrentMeasurementPointNumber(point(3));
        remote.gps().setResynchronisationThreshold(45);
        m_documents.clock.setTimeZone(120);
        Vtl15CmsR35Analyzer record;
        for (int n = 1; n <= 4; ++n)
            record.setPointConfiguration(point(n),
                                         namedConfiguration(QStringLiteral("P%1").arg(n)));
        Vtl15CmsR35GpsConfiguration gps;
        gps.setTrigger(300);
        record.setGpsConfiguration(gps);

        const Vtl15CasR18 adapter(&m_documents, &m_lookup, &m_specs);
        QCOMPARE(adapter.read(1, record, kFirmware), Status_Ok);
        QCOMPARE(remote.measurementPoint(point(1)).additional().pointName(), QStringLiteral("P1"));
        for (int n = 2; n <= 4; ++n)
            QVERIFY(remote.measurementPoint(point(n)).additional().pointName().isEmpty());
        QCOMPARE(remote.currentMeasurementPointNumber().number(), 1);
        QCOMPARE(remote.gps().resynchronisationThreshold(), quint16(45));
        QCOMPARE(Vtl15CpsPeriods::periodTimeOffset(), 0);
        QCOMPARE(m_specs.askedModules.last(), Vtl15CmgR18ModuleId::name());
    }

    // Only point 1 is written; the document's shares do not reach the quota.
    void writeFillsOnlyTheTreesPoint()
    {
        Vtl15Cps& local = m_documents.documents[0];
        local.measurementPoint(point(1)).additional().setPointName(QStringLiteral("Feeder"));
        local.memory().setSize(point(2), 70.0);
        Vtl15CmsR35Analyzer record;
        QCOMPARE(Vtl15CasR18(&m_documents, &m_lookup, &m_specs).write(0, record), Status_Ok);
        QCOMPARE(record.pointConfigurations().size(), 1);
        QCOMPARE(record.pointConfiguration(point(1)).pointName(), QStringLiteral("Feeder"));
        QCOMPARE(record.diskQuota().quota(point(2)), Vtl15CmsR35DiskQuota().quota(point(2)));
    }

    // Without analyzer features the analyzer-wide part is done, the points are skipped and the
    // conversion reports it.
    void withoutFeaturesSkipsThePoints()
    {
        m_specs.trees.clear();
        FakeSettingsDocuments documents;
        Vtl15Cps& remote = documents.documents[1];
        Vtl15CmsR35Analyzer record;
        Vtl15CmsR35DiskInfo info;
        info.setBytesPerCluster(512);
        info.setClusterCount(4194304);
        record.setDiskInfo(info);
        record.setPointConfiguration(point(1), namedConfiguration(QStringLiteral("P1")));
        const Vtl15CasR18 adapter(&documents, &m_lookup, &m_specs);
        QTest::ignoreMessage(QtWarningMsg, "unable to obtain dir tree specs");
        QCOMPARE(adapter.read(1, record, kFirmware), Status_NotFound);
        QCOMPARE(remote.memory().diskSize(), qint64(2048));
        QVERIFY(remote.measurementPoint(point(1)).additional().pointName().isEmpty());

        Vtl15CmsR35Analyzer written;
        QTest::ignoreMessage(QtWarningMsg, "unable to obtain dir tree specs");
        QCOMPARE(adapter.write(0, written), Status_NotFound);
        QVERIFY(written.pointConfigurations().isEmpty());

        const Vtl15CasR18 withoutSource(&documents, &m_lookup, nullptr);
        QTest::ignoreMessage(QtWarningMsg, "unable to obtain dir tree specs");
        QCOMPARE(withoutSource.read(1, record, kFirmware), Status_NotFound);
    }

    // The section operations hand out the R18 sections, bound to documents 0 and 1.
    void sectionsAreTheR18Ones()
    {
        Vtl15CasR18 adapter(&m_documents, &m_lookup, &m_specs);
        QVERIFY(dynamic_cast<const Vtl15CasR18aAnalyzer*>(&adapter.localSection()));
        QVERIFY(dynamic_cast<const Vtl15CasR18aAnalyzer*>(&adapter.remoteSection()));
        QCOMPARE(adapter.localSection().documentIndex(), 0);
        QCOMPARE(adapter.remoteSection().documentIndex(), 1);
        QCOMPARE(adapter.modelName(), Vtl15CmgR18ModuleId::name());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR18)
#include "tst_vtl15casr18.moc"
