// ctest-variants: dst
#include "VtlTest.h"

#include "FakeAnalyzerLookup.h"
#include "FakeGeneralAnalyzer.h"
#include "FakeSettingsDocuments.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15CasR35.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CpsAdditional.h"
#include "Vtl15CpsGps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsPeriods.h"

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R35");
const QString kFirmware = QStringLiteral("1.40");

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

OqtMeterRecordingConfiguration namedConfiguration(const QString& name)
{
    OqtMeterRecordingConfiguration configuration;
    configuration.setPointName(name);
    return configuration;
}

} // namespace

class TstVtl15CasR35 : public QObject
{
    Q_OBJECT

private:
    FakeGeneralAnalyzer m_analyzer;
    FakeAnalyzerLookup m_lookup;

    void nameAllPoints(Vtl15Cps& document, const QString& name)
    {
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            document.measurementPoint(number).additional().setPointName(name);
    }

private slots:
    void initTestCase() { m_lookup.analyzers.insert(kModule, &m_analyzer); }
    void init() { Vtl15CpsPeriods::setPeriodTimeOffset(0); }

    // An empty record receives a configuration for each of the four points and a quota share for
    // each, from the document's memory section.
    void writeFillsAnEmptyRecord()
    {
        FakeSettingsDocuments documents;
        Vtl15Cps& local = documents.documents[0];
        const QList<double> shares{10.0, 20.0, 30.0, 40.0};
        for (int n = 1; n <= 4; ++n) {
            local.memory().setSize(point(n), shares[n - 1]);
            local.measurementPoint(point(n)).additional().setPointName(
                QStringLiteral("P%1").arg(n));
        }
        local.gps().setResynchronisationThreshold(120);
        local.gps().setResynchronisationFactor(12.5);

        Vtl15CmsR35Analyzer record;
        QVERIFY(record.pointConfigurations().isEmpty());
        QCOMPARE(Vtl15CasR35(kModule, &documents, &m_lookup).write(0, record), Status_Ok);

        QCOMPARE(record.pointConfigurations().size(), 4);
        QCOMPARE(record.diskQuota().quotas().size(), 4);
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(record.hasPointConfiguration(point(n)));
            QCOMPARE(record.pointConfiguration(point(n)).pointName(), QStringLiteral("P%1").arg(n));
            QCOMPARE(record.diskQuota().quota(point(n)), float(shares[n - 1]));
        }
        QCOMPARE(record.gpsConfiguration().trigger(), quint16(120));
        QCOMPARE(record.gpsConfiguration().synchronisationFactor(), 12.5f);
    }

    // A record that already holds configurations gets the document's values: the written copy
    // replaces the stored one instead of being dropped by a keep-the-first store.
    void writeReplacesStoredConfigurations()
    {
        FakeSettingsDocuments documents;
        nameAllPoints(documents.documents[0], QStringLiteral("new"));
        Vtl15CmsR35Analyzer record;
        for (const Vtl15CmgMeasurementPointNumber& number : Vtl15CmgMeasurementPointNumber::all())
            record.setPointConfiguration(number, namedConfiguration(QStringLiteral("old")));

        QCOMPARE(Vtl15CasR35(kModule, &documents, &m_lookup).write(0, record), Status_Ok);
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(record.pointConfiguration(point(n)).pointName(), QStringLiteral("new"));
    }

    // Points 1 and 3 come from the record, points 2 and 4 from the default configuration; the
    // record itself is left as given.
    void readFillsMissingPointsFromTheDefault()
    {
        FakeSettingsDocuments documents;
        Vtl15Cps& remote = documents.documents[1];
        nameAllPoints(remote, QStringLiteral("stale"));
        Vtl15CmsR35Analyzer record;
        record.setPointConfiguration(point(1), namedConfiguration(QStringLiteral("Hall A")));
        record.setPointConfiguration(point(3), namedConfiguration(QStringLiteral("Hall C")));
        const Vtl15CmsR35Analyzer before = record;

        QCOMPARE(Vtl15CasR35(kModule, &documents, &m_lookup).read(1, record, kFirmware), Status_Ok);

        QCOMPARE(remote.measurementPoint(point(1)).additional().pointName(),
                 QStringLiteral("Hall A"));
        QCOMPARE(remote.measurementPoint(point(3)).additional().pointName(),
                 QStringLiteral("Hall C"));
        const QString defaultName = OqtMeterRecordingConfiguration().pointName();
        QCOMPARE(remote.measurementPoint(point(2)).additional().pointName(), defaultName);
        QCOMPARE(remote.measurementPoint(point(4)).additional().pointName(), defaultName);
        QVERIFY(record == before);
        QCOMPARE(documents.documents[0].measurementPoint(point(1)).additional().pointName(),
                 QString());
    }

    // Disk quota, disk information and GPS reach the document of the index before the points.
    void readFillsAnalyzerLevelParts()
    {
        FakeSettingsDocuments documents;
        Vtl15CmsR35Analyzer record;
        Vtl15CmsR35DiskQuota quota;
        quota.setQuota(point(2), 60.0f);
        record.setDiskQuota(quota);
        Vtl15CmsR35DiskInfo info;
        info.setBytesPerCluster(512);
        info.setClusterCount(4194304);
        record.setDiskInfo(info);
        Vtl15CmsR35GpsConfiguration gps;
        gps.setTrigger(30);
        gps.setSynchronisationFactor(0.5f);
        record.setGpsConfiguration(gps);

        QCOMPARE(Vtl15CasR35(kModule, &documents, &m_lookup).read(1, record, kFirmware), Status_Ok);
        const Vtl15Cps& remote = documents.documents[1];
        QCOMPARE(remote.memory().diskSize(), qint64(2048));
        QCOMPARE(remote.memory().size(point(1)), 100.0);
        QCOMPARE(remote.memory().size(point(2)), 60.0);
        QCOMPARE(remote.gps().resynchronisationThreshold(), quint16(30));
        QCOMPARE(remote.gps().resynchronisationFactor(), 0.5);
        QCOMPARE(documents.documents[0].memory().diskSize(), Vtl15CpsMemory::kDefaultDiskSizeMiB);
    }

    void storesThePeriodTimeOffset_data()
    {
        QTest::addColumn<int>("zoneMinutes");
        QTest::addColumn<bool>("dst");
        QTest::addColumn<int>("offsetS");
        QTest::newRow("UTC") << 0 << false << 0;
        QTest::newRow("+60, summer time") << 60 << true << -7200;
        QTest::newRow("-300") << -300 << false << 18000;
    }

    // Both directions store the seconds from the analyzer's last-read local clock to UTC.
    void storesThePeriodTimeOffset()
    {
        QFETCH(int, zoneMinutes);
        QFETCH(bool, dst);
        QFETCH(int, offsetS);
        FakeSettingsDocuments documents;
        documents.clock.setTimeZone(zoneMinutes);
        documents.clock.setDst(dst);
        const Vtl15CasR35 adapter(kModule, &documents, &m_lookup);

        Vtl15CpsPeriods::setPeriodTimeOffset(12345);
        Vtl15CmsR35Analyzer record;
        adapter.write(0, record);
        QCOMPARE(Vtl15CpsPeriods::periodTimeOffset(), offsetS);

        Vtl15CpsPeriods::setPeriodTimeOffset(12345);
        adapter.read(1, record, kFirmware);
        QCOMPARE(Vtl15CpsPeriods::periodTimeOffset(), offsetS);
    }

    // Index 2 is not one of the adapter's sections: each lookup warns and the local section's
    // converters are used, while the points land in the recording's document.
    void unknownIndexUsesTheLocalSection()
    {
        FakeSettingsDocuments documents;
        Vtl15CasR35 adapter(kModule, &documents, &m_lookup);
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 2");
        QCOMPARE(&adapter.section(2), &adapter.localSection());
        QCOMPARE(&adapter.section(1), &adapter.remoteSection());

        Vtl15CmsR35Analyzer record;
        record.setPointConfiguration(point(1), namedConfiguration(QStringLiteral("recorded")));
        Vtl15CmsR35DiskInfo info;
        info.setBytesPerCluster(512);
        info.setClusterCount(4194304);
        record.setDiskInfo(info);
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 2");
        QTest::ignoreMessage(QtWarningMsg, "Value not handled in switch: 2");
        QCOMPARE(adapter.read(2, record, kFirmware), Status_Ok);

        QCOMPARE(documents.documents[2].measurementPoint(point(1)).additional().pointName(),
                 QStringLiteral("recorded"));
        QCOMPARE(documents.documents[0].memory().diskSize(), qint64(2048));
        QCOMPARE(documents.documents[2].memory().diskSize(), Vtl15CpsMemory::kDefaultDiskSizeMiB);
    }

    // A point whose configuration lacks the groups its converter needs fails that point with
    // Status_NotFound; the failure is returned and the other points are still converted.
    void pointFailuresAreReturned()
    {
        FakeSettingsDocuments documents;
        nameAllPoints(documents.documents[1], QStringLiteral("stale"));
        Vtl15CmsR35Analyzer record;
        OqtMeterRecordingConfiguration broken = recordWithoutGroups();
        broken.setPointName(QStringLiteral("broken"));
        record.setPointConfiguration(point(2), broken);
        record.setPointConfiguration(point(4), namedConfiguration(QStringLiteral("last")));
        const Vtl15CasR35 adapter(kModule, &documents, &m_lookup);

        QCOMPARE(adapter.read(1, record, kFirmware), Status_NotFound);
        QCOMPARE(documents.documents[1].measurementPoint(point(4)).additional().pointName(),
                 QStringLiteral("last"));

        QCOMPARE(adapter.write(1, record), Status_NotFound);
        QCOMPARE(record.pointConfigurations().size(), 4);
        QCOMPARE(record.pointConfiguration(point(4)).pointName(), QStringLiteral("last"));
    }

    // Without a document source nothing is converted and the caller learns it.
    void withoutDocumentsFails()
    {
        const Vtl15CasR35 adapter(kModule, nullptr, &m_lookup);
        Vtl15CmsR35Analyzer record;
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(adapter.write(0, record), Status_NotSet);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(adapter.read(0, record, kFirmware), Status_NotSet);
        QVERIFY(record.pointConfigurations().isEmpty());
    }

    // A commander thread converts into private documents; the presenter's documents stay
    // untouched until the GUI thread takes the values over by assignment.
    void fillsOnlyTheDocumentsOfItsSource()
    {
        FakeSettingsDocuments presenter;
        FakeSettingsDocuments privateCopy;
        Vtl15CmsR35Analyzer record;
        record.setPointConfiguration(point(1), namedConfiguration(QStringLiteral("read")));

        QCOMPARE(Vtl15CasR35(kModule, &privateCopy, &m_lookup).read(1, record, kFirmware),
                 Status_Ok);
        QVERIFY(presenter.askedIndexes.isEmpty());
        QCOMPARE(presenter.documents[1].measurementPoint(point(1)).additional().pointName(),
                 QString());

        presenter.documents[1] = privateCopy.documents[1];
        QCOMPARE(presenter.documents[1].measurementPoint(point(1)).additional().pointName(),
                 QStringLiteral("read"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR35)
#include "tst_vtl15casr35.moc"
