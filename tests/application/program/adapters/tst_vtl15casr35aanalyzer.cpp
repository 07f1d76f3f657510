// ctest-variants: dst
#include "VtlTest.h"

#include "FakeSettingsDocuments.h"

#include "AutomaticAccessoriesInfoDataContainer.h"
#include "Vtl15CasR35aAnalyzer.h"
#include "Vtl15CmsR35Analyzer.h"
#include "Vtl15CmsR35ClampsOrientation.h"
#include "Vtl15CmsR35RealTimeClock.h"
#include "Vtl15CpsClampsOrientation.h"
#include "Vtl15CpsControl.h"
#include "Vtl15CpsGps.h"
#include "Vtl15CpsMemory.h"
#include "Vtl15CpsTime.h"

using namespace Vtl15;

namespace {

// The index picks both the document in the fake's list and the section under test, so
// section(kLocalDocument) and local() work on the same document, as do section(kRemoteDocument)
// and remote().
constexpr int kLocalDocument = 0;
constexpr int kRemoteDocument = 1;

// Points are named by number, which starts at 1, while index() starts at 0: point(3) has index 2.
Vtl15CmgMeasurementPointNumber point(int number)
{
    return Vtl15CmgMeasurementPointNumber::fromNumber(number);
}

// Year 2024, month 7 and second 0 are fixed, so tests vary only day, hour and minute. The casts to
// quint8 keep the low eight bits, so arguments must fit that range.
Vtl15CmsDateTime stamp(int day, int hour, int minute = 0)
{
    return Vtl15CmsDateTime(2024, 7, quint8(day), quint8(hour), quint8(minute), 0);
}

} // namespace

// Each test fills an analyzer record or a settings document, runs one conversion through a section
// and checks the other side. Qt Test runs all slots and data rows on one object in declaration
// order, so what one test leaves in the documents is still there for the next. Tests therefore set
// the values they depend on, often to something the conversion has to replace.
class TstVtl15CasR35aAnalyzer : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests of the object, and handed by pointer to every section that section()
    // builds.
    FakeSettingsDocuments m_documents;

    // Returns a reference into the fake's list, so a test can prepare or inspect a document
    // without going through a section.
    Vtl15Cps& local() { return m_documents.documents[kLocalDocument]; }
    Vtl15Cps& remote() { return m_documents.documents[kRemoteDocument]; }
    // Builds a new section on each call. Two calls in one test have only the documents in common,
    // so a value seen by the second must have been stored there by the first.
    Vtl15CasR35aAnalyzer section(int index) { return Vtl15CasR35aAnalyzer(index, &m_documents); }

private slots:
    void readsDiskInfo_data()
    {
        QTest::addColumn<quint32>("clusterBytes");
        QTest::addColumn<quint32>("allocated");
        QTest::addColumn<quint32>("used");
        QTest::addColumn<double>("usage");
        QTest::addColumn<qint64>("usedMiB");
        // 150 of 100 clusters would be 150 %, so the share is capped at 100. The size is not
        // capped by it: 150 x 512 = 76,800 bytes, which is less than one MiB and truncates to 0.
        QTest::newRow("more used than allocated") << 512u << 100u << 150u << 100.0 << qint64(0);
        QTest::newRow("a quarter used") << 512u << 200u << 50u << 25.0 << qint64(0);
        // 0 of 0 clusters must give 0 and not the result of a division by zero.
        QTest::newRow("nothing at all") << 512u << 0u << 0u << 0.0 << qint64(0);
        // 4096 x 1,000,000 bytes exceeds 32 bits: 3906.25 MiB, truncated.
        QTest::newRow("beyond 4 GiB") << 4096u << 2000000u << 1000000u << 50.0 << qint64(3906);
    }

    // The card size in MiB, and per point the used MiB and the used share of what it was given.
    void readsDiskInfo()
    {
        QFETCH(quint32, clusterBytes);
        QFETCH(quint32, allocated);
        QFETCH(quint32, used);
        QFETCH(double, usage);
        QFETCH(qint64, usedMiB);
        Vtl15CmsR35Analyzer analyzer;
        Vtl15CmsR35DiskInfo info;
        info.setBytesPerCluster(512);
        // 512 x 4,194,304 = 2,147,483,648 bytes, which is 2048 MiB and one more than a signed
        // 32-bit integer holds, so the product has to be formed in a wider type.
        info.setClusterCount(4194304);
        analyzer.setDiskInfo(info);
        section(kRemoteDocument).readAnalyzer(analyzer);
        QCOMPARE(remote().memory().diskSize(), qint64(2048));

        // The second read reuses the record with another cluster size, so the used MiB must follow
        // the new bytes per cluster: 1,000,000 clusters of 4096 bytes instead of 512.
        info.setBytesPerCluster(clusterBytes);
        info.setAllocatedClusters(point(2), allocated);
        info.setUsedClusters(point(2), used);
        analyzer.setDiskInfo(info);
        section(kRemoteDocument).readAnalyzer(analyzer);
        QCOMPARE(remote().memory().usage(point(2)), usage);
        QCOMPARE(remote().memory().usedSize(point(2)), usedMiB);
        // Point 1 was given no clusters in the record, so the figures of point 2 must not spill
        // over to it.
        QCOMPARE(remote().memory().usage(point(1)), 0.0);
        // A new quota gives the whole card to point 1.
        QCOMPARE(remote().memory().size(point(1)), 100.0);
        QCOMPARE(remote().memory().size(point(4)), 0.0);
        // This relies on the test running first: the fake lives as long as the test object, and
        // later tests build local sections. remote() does not go through the lookup that is
        // checked here.
        QVERIFY(!m_documents.askedIndexes.contains(kLocalDocument));
    }

    // The document's shares, narrowed to float, replace the record's quota.
    void writesDiskQuota()
    {
        // The shares are 12.5, 25, 37.5 and 50. They are exact in float, so they can be compared
        // exactly, and they add up to 125: each one is expected unchanged, with no scaling to 100.
        for (int n = 1; n <= 4; ++n)
            local().memory().setSize(point(n), 12.5 * n);
        Vtl15CmsR35Analyzer analyzer;
        section(kLocalDocument).writeAnalyzer(analyzer);
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(analyzer.diskQuota().quota(point(n)), float(12.5 * n));
    }

    // Worked from 10:00 UTC: +60 minutes and the summer hour give 12:00, +60 alone gives 11:00,
    // and -300 gives 05:00.
    void readsClock_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("dst");
        QTest::addColumn<int>("localHour");
        QTest::newRow("+60, summer time") << 60 << true << 12;
        QTest::newRow("+60") << 60 << false << 11;
        QTest::newRow("-300") << -300 << false << 5;
    }

    // The analyzer's UTC clock plus its zone and summer-time hour is the local clock shown.
    void readsClock()
    {
        QFETCH(int, offset);
        QFETCH(bool, dst);
        QFETCH(int, localHour);
        Vtl15CmsR35RealTimeClock clock;
        clock.setDateTime(stamp(1, 10));
        clock.setTimeZoneOffset(qint16(offset));
        clock.setDaylightSavingTime(dst);
        section(kRemoteDocument).readTime(clock);

        const QDateTime shown = m_documents.clock.analyzerDateTime().value();
        QCOMPARE(shown.date(), QDate(2024, 7, 1));
        QCOMPARE(shown.time(), QTime(localHour, 0));
        // The zone is kept as the plain offset. The summer-time hour is reported by isDst() alone
        // and is not folded into it, so 60 stays 60 in the summer-time row.
        QCOMPARE(m_documents.clock.timeZone(), offset);
        QCOMPARE(m_documents.clock.isDst(), dst);
    }

    // An analyzer that keeps no zone (its clock telegram gives FF FF FF, read as offset -1 with
    // summer time) shows its clock as it stands: neither the marker's hour nor its minute is
    // added, and no zone is shown.
    void readsAClockWithoutZone()
    {
        Vtl15CmsR35RealTimeClock clock;
        clock.setDateTime(stamp(1, 10));
        clock.setTimeZoneOffset(-1);
        clock.setDaylightSavingTime(true);
        // This flag has to win over the two fields set above. If they were applied, 10:00 less one
        // minute plus one hour would show as 10:59.
        clock.setIgnoreZoneDst(true);
        section(kRemoteDocument).readTime(clock);
        const QDateTime shown = m_documents.clock.analyzerDateTime().value();
        QCOMPARE(shown.date(), QDate(2024, 7, 1));
        QCOMPARE(shown.time(), QTime(10, 0));
        // The marker -1 must not reach the document as an offset.
        QCOMPARE(m_documents.clock.timeZone(), 0);
        QCOMPARE(m_documents.clock.isDst(), false);
    }

    // The expected hour is the wall-clock time less the offset, less one more hour in summer time:
    // 12:00 - 60 min - 1 h = 10:00. On the change day 04:00 becomes 02:00 by the same sum.
    void writesClock_data()
    {
        QTest::addColumn<QDateTime>("toSet");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("dst");
        QTest::addColumn<int>("utcDay");
        QTest::addColumn<int>("utcHour");
        QTest::newRow("12:00 +60 summer time")
            << QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC) << 60 << true << 1 << 10;
        // Without Qt::UTC the same fields carry the machine's local time. The expected result
        // equals the row above, so only the date and time fields count, not the zone attached to
        // them.
        QTest::newRow("machine-local 12:00")
            << QDateTime(QDate(2024, 7, 1), QTime(12, 0)) << 60 << true << 1 << 10;
        // 01:00 less 120 minutes is 23:00 of the day before, so the date has to move with the
        // hour.
        QTest::newRow("over midnight")
            << QDateTime(QDate(2024, 7, 2), QTime(1, 0), Qt::UTC) << 120 << false << 1 << 23;
        // Wall-clock fields in the machine's zone on the day its own summer time starts: moving
        // them as a local time would count the skipped hour twice.
        QTest::newRow("machine's change day")
            << QDateTime(QDate(2024, 3, 31), QTime(4, 0)) << 60 << true << 31 << 2;
    }

    // The clock to set, moved back to UTC, replaces the record; its zone fields are sent along.
    void writesClock()
    {
        QFETCH(QDateTime, toSet);
        QFETCH(int, offset);
        QFETCH(bool, dst);
        QFETCH(int, utcDay);
        QFETCH(int, utcHour);
        m_documents.clock.setSendDateTime(toSet);
        m_documents.clock.setRequestedTimeZone(offset);
        m_documents.clock.setRequestedDst(dst);
        Vtl15CmsR35RealTimeClock clock;
        // Set beforehand so that the last check can tell that writing cleared it. Left on, the
        // record would carry a zone and still ask for it to be ignored.
        clock.setIgnoreZoneDst(true);
        section(kLocalDocument).writeTime(clock);

        QCOMPARE(clock.dateTime().day(), utcDay);
        QCOMPARE(clock.dateTime().hour(), utcHour);
        QCOMPARE(clock.dateTime().minute(), 0);
        QCOMPARE(int(clock.timeZoneOffset()), offset);
        QCOMPARE(clock.daylightSavingTime(), dst);
        QVERIFY(!clock.ignoreZoneDst());
    }

    // A clock without a time stays without one in both directions.
    void keepsAMissingTime()
    {
        // No date and time is set. The offset of 60 is there so that adding a zone to nothing
        // would show up as a value.
        Vtl15CmsR35RealTimeClock clock;
        clock.setTimeZoneOffset(60);
        section(kRemoteDocument).readTime(clock);
        // Earlier tests leave a valid time in the shared clock, so the read has to overwrite it
        // with an invalid one, not merely skip it.
        QVERIFY(!m_documents.clock.analyzerDateTime().value().isValid());

        m_documents.clock.setSendDateTime(QDateTime());
        // The record holds a time before the write, so isNull() shows that the missing time
        // replaced it.
        clock.setDateTime(stamp(1, 10));
        section(kLocalDocument).writeTime(clock);
        QVERIFY(clock.dateTime().isNull());
    }

    // Document actions and record codes differ: 1 becomes 1, but 3 becomes 2. Every other action
    // tried here, 0, 2 and 77, becomes 0.
    void writesControl_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("code");
        QTest::newRow("change point") << 0 << 0;
        QTest::newRow("stop") << 1 << 1;
        QTest::newRow("start") << 3 << 2;
        QTest::newRow("2 has no code") << 2 << 0;
        QTest::newRow("unknown") << 77 << 0;
    }

    // The active point and the action's R35 code; an action without a code is no command at all.
    void writesControl()
    {
        QFETCH(int, action);
        QFETCH(int, code);
        local().control().setMeasurementPoint(point(3));
        local().control().setAction(action);
        Vtl15CmsR35RegistrationControl control;
        // Starts at a code other than 0, so the rows expecting 0 prove that the write replaces the
        // old code instead of leaving it.
        control.setAction(1);
        section(kLocalDocument).writeControl(control);
        QCOMPARE(control.point().index(), 2);
        QCOMPARE(int(control.action()), code);
    }

    // Only the point travels from the record to the document. The document's action falls back to
    // 0, although the record holds code 2 and the document held 3.
    void readsControl()
    {
        local().control().setAction(3);
        Vtl15CmsR35RegistrationControl control;
        control.setPoint(point(4));
        control.setAction(2);
        section(kLocalDocument).readControl(control);
        QCOMPARE(local().control().measurementPoint().index(), 3);
        QCOMPARE(local().control().action(), 0);
    }

    // Wire by wire for the wires the record holds; a record without wires is left empty.
    void convertsClampsOrientation()
    {
        Vtl15CmsR35ClampsOrientation orientation;
        orientation.setInverted(Wire_L2, true);
        orientation.setInverted(Wire_N, true);
        // L1 is not inverted in the record, so the read must also clear a mark that the document
        // already had, not just add new ones.
        local().clampsOrientation().setOpposite(Wire_L1, true);
        section(kLocalDocument).readClampsOrientation(orientation);
        QVERIFY(!local().clampsOrientation().isOpposite(Wire_L1));
        QVERIFY(local().clampsOrientation().isOpposite(Wire_L2));
        QVERIFY(!local().clampsOrientation().isOpposite(Wire_L3));
        QVERIFY(local().clampsOrientation().isOpposite(Wire_N));

        // One wire is switched on and one off after the read, so the write is checked in both
        // directions.
        local().clampsOrientation().setOpposite(Wire_L3, true);
        local().clampsOrientation().setOpposite(Wire_N, false);
        section(kLocalDocument).writeClampsOrientation(orientation);
        QCOMPARE(orientation.wires(), (QList<Wire>{Wire_L1, Wire_L2, Wire_L3, Wire_N}));
        QVERIFY(orientation.isInverted(Wire_L3));
        QVERIFY(!orientation.isInverted(Wire_N));

        Vtl15CmsR35ClampsOrientation empty;
        // L2 and L3 are still opposite in the document, so a write that added wires by itself
        // would leave the list filled.
        empty.clear();
        section(kLocalDocument).writeClampsOrientation(empty);
        QVERIFY(empty.wires().isEmpty());
    }

    void convertsGps()
    {
        Vtl15CmsR35Analyzer analyzer;
        Vtl15CmsR35GpsConfiguration gps;
        gps.setTrigger(300);
        gps.setSynchronisationFactor(2.5f);
        analyzer.setGpsConfiguration(gps);
        section(kRemoteDocument).readAnalyzerGps(analyzer);
        QCOMPARE(remote().gps().resynchronisationThreshold(), quint16(300));
        // 2.5 is exact in float and therefore survives the widening to double unchanged.
        QCOMPARE(remote().gps().resynchronisationFactor(), 2.5);

        local().gps().setResynchronisationThreshold(45);
        // 99.9 has no exact float form, so the check below compares with the narrowed value. The
        // analyzer still holds 300 and 2.5 from the read, which the write must replace.
        local().gps().setResynchronisationFactor(99.9);
        section(kLocalDocument).writeAnalyzerGps(analyzer);
        QCOMPARE(analyzer.gpsConfiguration().trigger(), quint16(45));
        QCOMPARE(analyzer.gpsConfiguration().synchronisationFactor(), float(99.9));
    }

    // The accessories are the connected analyzer's: the local section stores them into the
    // analyzer's document too.
    void storesAccessoriesInTheAnalyzerDocument()
    {
        Vtl::AutomaticAccessoriesInfoDataContainer accessories;
        accessories.setAccessoryId(0, 17);
        section(kLocalDocument).setAutomaticAccessories(accessories);
        QCOMPARE(remote().automaticAccessories().accessoryId(0), quint8(17));
        // The local document keeps its initial 0; this holds only as long as no other test stores
        // accessories there.
        QCOMPARE(local().automaticAccessories().accessoryId(0), quint8(0));
    }

    void handsOutTheSecurityOfItsDocument()
    {
        // Compares addresses: the adapter must refer to the document's own security object, not to
        // a copy of it.
        QCOMPARE(section(kRemoteDocument).security().security(), &remote().time().security());
    }

    // Without a document source every conversion is a logged no-op.
    void withoutDocumentsChangesNothing()
    {
        const Vtl15CasR35aAnalyzer orphan(kLocalDocument, nullptr);
        Vtl15CmsR35RegistrationControl control;
        control.setAction(2);
        // Qt Test fails the test if an announced message does not arrive, so each of these lines
        // also demands one warning from the call that follows.
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        orphan.writeControl(control);
        QCOMPARE(int(control.action()), 2);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        // The accessors still return an adapter, but one that holds a null pointer, so callers
        // have to check before using it.
        QCOMPARE(orphan.security().security(), nullptr);
        QTest::ignoreMessage(QtWarningMsg, "null pointer");
        QCOMPARE(orphan.time().timeDateTime(), nullptr);
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
VTL_TEST_MAIN_CORE(TstVtl15CasR35aAnalyzer)
#include "tst_vtl15casr35aanalyzer.moc"
