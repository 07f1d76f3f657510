/*
 * Checks the R35 analyzer record, which keeps a configuration for each measurement point, together
 * with the smaller records around it such as disk info, disk quota and clamps orientation. Helpers
 * at the top build points and named configurations and turn a record into its debug text. The
 * slots follow values through storing, copying, comparing and printing. The one thing that
 * outlives a single record is the default configuration that all analyzers hand out for points
 * without one, and the tests recognise it by its address.
 */
#include "VtlTest.h"

#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CmsR35ClampsOrientation.h"
#include "Vtl15CmsR35RealTimeClock.h"

#include <QtCore/QThread>

#include <cmath>
#include <limits>

using namespace Vtl15;

namespace {

Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

// Sets nothing but the name, by which the tests below tell the stored configurations apart.
OqtMeterRecordingConfiguration named(const QString& name)
{
    OqtMeterRecordingConfiguration configuration;
    configuration.setPointName(name);
    return configuration;
}

// The temporary QDebug is gone before the return, so the text is complete.
template <typename T>
QString printed(const T& record)
{
    QString text;
    QDebug(&text) << record;
    return text;
}

} // namespace

class TstVtl15CmsR35Analyzer : public QObject
{
    Q_OBJECT

private slots:
    // A point without a configuration answers one shared default; the keep-the-first store and
    // the replacing store differ exactly on a point that already has one.
    void storesPointConfigurations()
    {
        Vtl15CmsR35Analyzer analyzer;
        const OqtMeterRecordingConfiguration* fallback = &analyzer.pointConfiguration(point(2));
        // Another analyzer, itself a temporary, and another point must give the same address. The
        // default therefore cannot be a member of an analyzer.
        QCOMPARE(&Vtl15CmsR35Analyzer().pointConfiguration(point(4)), fallback);
        QVERIFY(std::isnan(fallback->nominalVoltage()));

        analyzer.setMeasurementPoint(point(2), named(QStringLiteral("first")));
        // This store is ignored because point 2 already has a configuration. setPointConfiguration
        // below replaces it.
        analyzer.setMeasurementPoint(point(2), named(QStringLiteral("second")));
        QCOMPARE(analyzer.pointConfiguration(point(2)).pointName(), QStringLiteral("first"));
        analyzer.setPointConfiguration(point(2), named(QStringLiteral("third")));
        QCOMPARE(analyzer.pointConfiguration(point(2)).pointName(), QStringLiteral("third"));
        // Four stores and lookups on point 2 leave one entry, and asking for a missing point adds
        // none.
        QCOMPARE(analyzer.pointConfigurations().size(), 1);
        QVERIFY(!analyzer.hasPointConfiguration(point(1)));
        // The stores went into the analyzer's own map, so the shared default must still have no
        // name.
        QVERIFY(fallback->pointName().isEmpty());
    }

    // The shared default is built once even when several threads ask for it first.
    void defaultConfigurationIsBuiltOnce()
    {
        // Each thread writes its own element and the main thread reads after wait(), so the array
        // needs no lock. It is captured by reference and has to outlive both threads.
        const OqtMeterRecordingConfiguration* seen[2] = {nullptr, nullptr};
        QThread* threads[2];
        for (int i = 0; i < 2; ++i) {
            // The index is captured by value because the loop changes it while the thread runs.
            // The analyzer in the lambda dies at once, and the stored address stays valid only
            // because the default outlives it.
            threads[i] = QThread::create(
                [&seen, i] { seen[i] = &Vtl15CmsR35Analyzer().pointConfiguration(point(3)); });
            threads[i]->start();
        }
        for (QThread* thread : threads) {
            // A QThread must have finished before it is deleted, as deleting a running one aborts
            // the program.
            QVERIFY(thread->wait(VtlTest::kWaitTimeoutMs));
            delete thread;
        }
        // Without this check two threads that stored nothing would pass as equal.
        QVERIFY(seen[0] != nullptr);
        QCOMPARE(seen[0], seen[1]);
    }

    // Assignment replaces the whole map; equality looks at every member.
    void copiesAndCompares()
    {
        Vtl15CmsR35Analyzer source;
        source.setPointConfiguration(point(1), named(QStringLiteral("A")));
        Vtl15CmsR35DiskQuota quota;
        quota.setQuota(point(3), 33.0f);
        source.setDiskQuota(quota);

        Vtl15CmsR35Analyzer target;
        // Point 4 is not in the source, so an assignment that merged the maps would leave this
        // entry behind.
        target.setPointConfiguration(point(4), named(QStringLiteral("stale")));
        target = source;
        QVERIFY(!target.hasPointConfiguration(point(4)));
        QVERIFY(target == source);

        Vtl15CmsR35Analyzer other = source;
        other.setSecondCode(Vtl15CmsR35Pin(7));
        QVERIFY(other != source);
        // Going back to the source before each change makes every inequality rest on one member.
        other = source;
        Vtl15CmsR35RegistrationControl control;
        control.setAction(2);
        other.setRegistrationControl(control);
        QVERIFY(other != source);
        other = source;
        // The map keeps its size and its key here, so the difference has to come from the stored
        // value.
        other.setPointConfiguration(point(1), named(QStringLiteral("B")));
        QVERIFY(other != source);
    }

    // 64-bit byte sizes: a card of 4 KiB clusters beyond 4 GiB is not cut to 32 bits.
    void diskInfoSizes()
    {
        Vtl15CmsR35DiskInfo info;
        QCOMPARE(info.diskSize(), quint64(0));
        info.setBytesPerCluster(4096);
        info.setClusterCount(std::numeric_limits<quint32>::max());
        info.setAllocatedClusters(point(2), 3000000);
        info.setUsedClusters(point(2), 2000000);
        QCOMPARE(info.diskSize(), quint64(4096) * std::numeric_limits<quint32>::max());
        // 3000000 * 4096 = 12288000000 and 2000000 * 4096 = 8192000000, both beyond the 32-bit
        // limit of 4294967295.
        QCOMPARE(info.allocatedSize(point(2)), quint64(12288000000));
        QCOMPARE(info.usedSize(point(2)), quint64(8192000000));
        QCOMPARE(info.usedClusters(point(1)), 0u);
        // A point without stored clusters reads as 0.
        QCOMPARE(info.usedSize(Vtl15CmgMeasurementPointNumber(7)), quint64(0));
    }

    void diskQuotaDefaults()
    {
        const Vtl15CmsR35DiskQuota quota;
        QCOMPARE(quota.quotas().size(), 4);
        // By default point 1 has the whole 100 and point 4 has nothing.
        QCOMPARE(quota.quota(point(1)), 100.0f);
        QCOMPARE(quota.quota(point(4)), 0.0f);
        Vtl15CmsR35DiskQuota changed = quota;
        changed.setQuota(point(4), 0.5f);
        QVERIFY(changed != quota);
    }

    // The GPS factor compares as a float: two NaN factors are unequal.
    void gpsEquality()
    {
        Vtl15CmsR35GpsConfiguration a;
        a.setSynchronisationFactor(std::nanf(""));
        const Vtl15CmsR35GpsConfiguration b = a;
        QVERIFY(a != b);
        // Two default records are equal, so the default factor is not NaN.
        QVERIFY(Vtl15CmsR35GpsConfiguration() == Vtl15CmsR35GpsConfiguration());
    }

    // A new orientation holds the four current wires, none inverted; a wire it does not hold
    // reads as not inverted.
    void clampsOrientationWires()
    {
        Vtl15CmsR35ClampsOrientation orientation;
        // The list comparison fixes the order of the wires as well as their set.
        QCOMPARE(orientation.wires(), (QList<Wire>{Wire_L1, Wire_L2, Wire_L3, Wire_N}));
        QVERIFY(!orientation.isInverted(Wire_PE));
        orientation.setInverted(Wire_L3, true);
        QVERIFY(orientation != Vtl15CmsR35ClampsOrientation());
        QVERIFY(orientation.isInverted(Wire_L3));
    }

    void printsItself_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        Vtl15CmsR35DiskInfo info;
        info.setBytesPerCluster(512);
        info.setClusterCount(1000);
        info.setAllocatedClusters(point(1), 10);
        info.setUsedClusters(point(1), 4);
        // The "disk size" line prints the cluster count, 1000, and not the 512000 bytes that
        // diskSize() would give. The point lines show allocated before used clusters, here 10/4.
        QTest::newRow("disk info")
            << printed(info)
            << QStringLiteral("[Vtl15::Vtl15CmsR35DiskInfo]\nbytes per cluster:512"
                              "\ndisk size:        1000\npoint1:         10/4"
                              "\npoint2:         0/0\npoint3:         0/0\npoint4:         0/0");
        Vtl15CmsR35AnalyzerConfiguration configuration;
        configuration.setHeater(true);
        configuration.setModuleWifi(true);
        QTest::newRow("analyzer configuration")
            << printed(configuration)
            << QStringLiteral("[Vtl15::Vtl15CmsR35AnalyzerConfiguration]\n\tsleepMode: false"
                              "\n\tkeyLock:   false\n\tautoOff:   false\n\theater:    true"
                              "\n\tmoduleGsm: false\n\tmoduleXr9: false\n\tantiTheft: false"
                              "\n\tmoduleWifi:true");
        Vtl15CmsR35RegistrationControl control;
        // The point prints as 2 although it was made from number 3, while the disk info above
        // labels number 1 as point1.
        control.setPoint(point(3));
        control.setAction(2);
        QTest::newRow("registration control")
            << printed(control)
            << QStringLiteral("[Vtl15::Vtl15CmsR35RegistrationControl]\n\tpoint:2\n\taction:2");
    }

    void printsItself()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Trimming removes blanks at the two ends only, so the spacing inside the text has to
        // match exactly.
        QCOMPARE(text.trimmed(), expected);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmsR35Analyzer)
#include "tst_vtl15cmsr35analyzer.moc"
