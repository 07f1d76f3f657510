/*
 * Tests which of the statistics min, max, avg and inst a recording offers for a measure, which of
 * them a norm forces on, and how the user's choices are stored and signalled. The general section
 * filled by prepare() carries the norm, firmware and averaging settings; the aggregate under test
 * keeps its address and derives its answers from it. Tables of plain integer codes drive most
 * slots, and small helpers cast the codes to the enums. The fake analyzer is a member shared by
 * the slots, so a slot that alters it restores it at its end. The other slots follow short
 * sequences of writes, most of them with a signal spy.
 */
#include "VtlTest.h"

#include "FakeGeneralAnalyzer.h"
#include "FakeRecordingAnalyzer.h"
#include "NormParameters.h"
#include "Vtl15CpsAggregate.h"
#include "Vtl15CpsGeneral.h"

#include "Vtl15Averaging.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// The source codes are consecutive and run in the order min, max, avg, inst. The values just
// outside them, 127 and 132, serve as invalid codes in invalidSourceWarns().
constexpr int kMin = 128;
constexpr int kMax = 129;
constexpr int kAvg = 130;
constexpr int kInst = 131;

// The tables carry measures and channels as int, and QFETCH needs the exact type of the column, so
// the conversion to the enum happens after fetching. The cast checks nothing: a wrong code in a
// row reaches the aggregate as it is.
MeasureType measure(int code)
{
    return MeasureType(code);
}

MeasureChannel channel(int code)
{
    return MeasureChannel(code);
}

} // namespace

class TstVtl15CpsAggregate : public QObject
{
    Q_OBJECT

private:
    // The analyzer lives as long as the test object, and prepare() hands out its address to
    // general sections that are locals of the slots and so end before it. prepare() is an ordinary
    // method and not a slot, so Qt Test does not run it as a test.
    FakeRecordingAnalyzer m_analyzer;

    // General section of a wye point with neutral (mains type 3) on the fake analyzer.
    void prepare(Vtl15CpsGeneral& general, bool en50160, bool firmwareSupported, int averaging)
    {
        // The averaging argument is a code and not a duration: in the tables below 1 stands for
        // half a period, while 12 and 3 lead to sets 4 and 1 when the norm is off.
        general.setAnalyzer(&m_analyzer);
        general.setEn50160(en50160);
        general.setFirmwareSupported(firmwareSupported);
        general.setAveragingTime(quint8(averaging));
    }

private slots:
    // The first three columns shape the general section, the next four are the arguments of
    // isAvailable(). Kind 0 asks about the user's averaging and kind 1 about the norm's
    // aggregation. The answer depends on both groups: the min of measure 0 at averaging 12 is
    // refused with the norm on and offered with it off.
    void availability_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<bool>("firmwareSupported");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("available");
        // Measure set 2: the norm recording of an older firmware.
        QTest::newRow("set 2 voltage avg") << true << false << 12 << 0 << 0 << kAvg << 0 << true;
        QTest::newRow("set 2 voltage min") << true << false << 12 << 0 << 0 << kMin << 0 << false;
        QTest::newRow("set 2 flicker inst") << true << false << 12 << 27 << 0 << kInst << 0 << true;
        QTest::newRow("set 2 current") << true << false << 12 << 1 << 0 << kAvg << 0 << false;
        // Measure set 0: half-period averaging.
        QTest::newRow("set 0 voltage inst") << false << false << 1 << 0 << 0 << kInst << 0 << true;
        QTest::newRow("set 0 voltage avg") << false << false << 1 << 0 << 0 << kAvg << 0 << false;
        // Measure set 4 and 1: the full recording.
        QTest::newRow("set 4 voltage min") << false << false << 12 << 0 << 0 << kMin << 0 << true;
        QTest::newRow("set 4 power max") << false << false << 12 << 5 << 14 << kMax << 0 << true;
        QTest::newRow("set 4 unbalance-total avg")
            << false << false << 12 << 36 << 14 << kAvg << 0 << true;
        // The min of 36 is refused where the row before accepts its avg, so availability is
        // decided for each statistic and not for the measure as a whole.
        QTest::newRow("set 4 unbalance-total min")
            << false << false << 12 << 36 << 14 << kMin << 0 << false;
        QTest::newRow("set 4 transient") << false << false << 12 << 35 << 0 << kAvg << 0 << false;
        QTest::newRow("set 1 thd inst only")
            << false << false << 3 << 12 << 14 << kInst << 0 << true;
        QTest::newRow("set 1 thd avg") << false << false << 3 << 12 << 14 << kAvg << 0 << false;
        QTest::newRow("set 1 power 234 min")
            << false << false << 3 << 234 << 4 << kMin << 0 << true;
        // Measure set 3 through the norm kind of a newer firmware.
        QTest::newRow("set 3 unbalance 33 max")
            << true << false << 12 << 33 << 0 << kMax << 1 << false;
        // Unavailable channel and invalid source.
        QTest::newRow("voltage on total") << false << false << 12 << 0 << 14 << kMin << 0 << false;
    }

    void availability()
    {
        QFETCH(bool, en50160);
        QFETCH(bool, firmwareSupported);
        QFETCH(int, averaging);
        QFETCH(int, measure);
        QFETCH(int, channel);
        QFETCH(int, source);
        QFETCH(int, kind);
        QFETCH(bool, available);
        Vtl15CpsGeneral general;
        prepare(general, en50160, firmwareSupported, averaging);
        const Vtl15CpsAggregate aggregate(&general);
        // The leading :: reaches the helper functions, which the fetched locals of the same names
        // hide.
        QCOMPARE(aggregate.isAvailable(::measure(measure), ::channel(channel), source, kind),
                 available);
    }

    // The statistics each measure set offers, at the ends of its runs of measures and on a
    // channel the point has (wye with neutral), as bits: min 1, max 2, avg 4, inst 8. Set 4 and 1
    // without the norm (averaging 12 and 3), 0 at half a period, 2 and 3 with the norm on a
    // firmware below and at the norm-set version 1.30.
    void measureSetRows_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("capable");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("bits");
        const int l1n = MeasureChannel_L1N, l1 = MeasureChannel_L1, l1l2 = MeasureChannel_L1L2,
                  total = MeasureChannel_Total;
        // Holds the columns that differ within the array. The capable flag and the kind are the
        // same for all its rows, and the loop below fills them in as false and 0.
        struct Row
        {
            const char* name;
            bool en50160;
            int averaging;
            const char* firmware;
            int measure;
            int channel;
            int bits;
        };
        // Many rows sit in pairs on either side of a limit, so that a shifted limit shows up: in
        // set 4, 195 gives 8 and 196 gives 15, while 208 gives 8 and 209 gives 0. The last number
        // is a sum of bits: 15 is all four statistics, 7 is all but inst, 6 is max and avg.
        const Row rows[] = {
            {"set 4, 11", false, 12, "", 11, l1, 15},
            {"set 4, 26", false, 12, "", 26, total, 15},
            {"set 4, 112", false, 12, "", 112, l1, 0},
            {"set 4, 113", false, 12, "", 113, l1, 0},
            {"set 4, 114", false, 12, "", 114, l1, 15},
            {"set 4, 195", false, 12, "", 195, l1, 8},
            {"set 4, 196", false, 12, "", 196, l1, 15},
            {"set 4, 197", false, 12, "", 197, l1, 0},
            {"set 4, 203", false, 12, "", 203, l1, 15},
            {"set 4, 205", false, 12, "", 205, l1, 15},
            {"set 4, 206", false, 12, "", 206, l1, 8},
            {"set 4, 208", false, 12, "", 208, l1, 8},
            {"set 4, 209", false, 12, "", 209, l1, 0},
            {"set 4, 241", false, 12, "", 241, l1, 8},
            {"set 4, 242", false, 12, "", 242, l1, 0},
            {"set 4, 245", false, 12, "", 245, total, 15},
            {"set 4, 252", false, 12, "", 252, total, 15},
            {"set 4, 45", false, 12, "", 45, l1, 15},
            {"set 4, 46", false, 12, "", 46, l1, 8},
            {"set 4, 51", false, 12, "", 51, l1, 15},
            {"set 4, 35", false, 12, "", 35, l1n, 0},
            {"set 4, 228", false, 12, "", 228, l1n, 0},
            {"set 4, 202", false, 12, "", 202, l1l2, 7},
            {"set 1, 0", false, 3, "", 0, l1n, 15},
            {"set 1, 14", false, 3, "", 14, l1, 8},
            {"set 0, 1", false, 1, "", 1, l1, 8},
            {"set 0, 33", false, 1, "", 33, l1n, 0},
            {"set 2, 15", true, 12, "1.20", 15, l1n, 4},
            {"set 2, 22", true, 12, "1.20", 22, l1n, 4},
            {"set 2, 25", true, 12, "1.20", 25, total, 4},
            {"set 2, 234", true, 12, "1.20", 234, l1l2, 4},
            {"set 2, 236", true, 12, "1.20", 236, l1, 4},
            {"set 2, 239", true, 12, "1.20", 239, l1, 4},
            {"set 2, 240", true, 12, "1.20", 240, l1, 0},
            {"set 2, 248", true, 12, "1.20", 248, total, 4},
            {"set 2, 249", true, 12, "1.20", 249, total, 0},
            {"set 2, 235", true, 12, "1.20", 235, l1n, 8},
            {"set 3, 32", true, 12, "1.30", 32, l1, 15},
            {"set 3, 33", true, 12, "1.30", 33, l1n, 6},
            {"set 3, 197", true, 12, "1.30", 197, l1, 15},
            {"set 3, 112", true, 12, "1.30", 112, l1, 4},
            {"set 3, 115", true, 12, "1.30", 115, l1, 4},
            {"set 3, 202", true, 12, "1.30", 202, l1l2, 0},
            {"set 3, 209", true, 12, "1.30", 209, l1, 4},
            {"set 3, 216", true, 12, "1.30", 216, l1, 4},
            {"set 3, 217", true, 12, "1.30", 217, l1, 8},
            {"set 3, 222", true, 12, "1.30", 222, l1, 8},
            {"set 3, 228", true, 12, "1.30", 228, l1n, 4},
            {"set 3, 229", true, 12, "1.30", 229, l1n, 4},
            {"set 3, 234", true, 12, "1.30", 234, l1l2, 4},
            {"set 3, 235", true, 12, "1.30", 235, l1n, 8},
            {"set 3, 237", true, 12, "1.30", 237, l1, 4},
            {"set 3, 36", true, 12, "1.30", 36, total, 4},
        };
        // The firmware text is converted to QString because Qt Test checks the type of each
        // streamed value against its column.
        for (const Row& row : rows) {
            QTest::newRow(row.name) << row.en50160 << row.averaging << QString(row.firmware)
                                    << false << 0 << row.measure << row.channel << row.bits;
        }
        // The norm aggregation of a half-period main averaging on a capable firmware; without
        // that firmware the norm kind follows set 3.
        QTest::newRow("half period norm, 0") << true << 1 << "1.30" << true << 1 << 0 << l1n << 8;
        // At half a period the norm kind offers inst for measures 0 and 1, avg for 34 and nothing
        // for 5. The last row of the group takes away just the capability, and measure 0 then has
        // all four statistics again.
        QTest::newRow("half period norm, 1") << true << 1 << "1.30" << true << 1 << 1 << l1 << 8;
        QTest::newRow("half period norm, 34") << true << 1 << "1.30" << true << 1 << 34 << l1n << 4;
        QTest::newRow("half period norm, 5") << true << 1 << "1.30" << true << 1 << 5 << l1 << 0;
        QTest::newRow("half period norm, not capable")
            << true << 1 << "1.30" << false << 1 << 0 << l1n << 15;
    }

    // Asks for the four statistics one by one and packs the answers into a single number, so a
    // failing row shows by its bits which statistics differ.
    void measureSetRows()
    {
        QFETCH(bool, en50160);
        QFETCH(int, averaging);
        QFETCH(QString, firmware);
        QFETCH(bool, capable);
        QFETCH(int, kind);
        QFETCH(int, measure);
        QFETCH(int, channel);
        QFETCH(int, bits);
        Vtl15CpsGeneral general;
        // The supported flag stays false in all these rows; the firmware acts here through its
        // version and its capability, which are set separately below.
        prepare(general, en50160, false, averaging);
        general.setFirmwareVersion(firmware);
        general.setFirmwareCapable(capable);
        const Vtl15CpsAggregate aggregate(&general);
        int actual = 0;
        // The position in this array is the number of the bit, so the order must match the table's
        // bit values. With min, max and avg offered, the loop adds 1, 2 and 4 to the 7 that
        // measure 202 expects in set 4.
        const int sources[] = {kMin, kMax, kAvg, kInst};
        for (int i = 0; i < 4; ++i) {
            if (aggregate.isAvailable(::measure(measure), ::channel(channel), sources[i], kind))
                actual |= 1 << i;
        }
        QCOMPARE(actual, bits);
    }

    // With a micro-installation norm the additional averaging forces the averages of its table;
    // the current's and the phase-to-phase voltage's only on the firmware the model names.
    void forcedForAdditional_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("forced");
        const int l1n = MeasureChannel_L1N, l1 = MeasureChannel_L1, l1l2 = MeasureChannel_L1L2,
                  total = MeasureChannel_Total;
        QTest::newRow("0 avg") << 0 << l1n << kAvg << "1.30" << false << true;
        QTest::newRow("0 max") << 0 << l1n << kMax << "1.30" << false << false;
        QTest::newRow("5 avg") << 5 << l1 << kAvg << "1.30" << false << true;
        QTest::newRow("7 avg") << 7 << l1 << kAvg << "1.30" << false << true;
        QTest::newRow("9 avg") << 9 << l1 << kAvg << "1.30" << false << true;
        QTest::newRow("16 avg") << 16 << l1 << kAvg << "1.30" << false << true;
        QTest::newRow("23 avg") << 23 << l1 << kAvg << "1.30" << false << true;
        QTest::newRow("114 avg") << 114 << l1 << kAvg << "1.30" << false << true;
        QTest::newRow("129 avg") << 129 << l1 << kAvg << "1.30" << false << true;
        QTest::newRow("245 avg") << 245 << total << kAvg << "1.30" << false << true;
        QTest::newRow("248 avg") << 248 << total << kAvg << "1.30" << false << true;
        // Measure 248 is forced and 249 is not, which pins the upper end of that run.
        QTest::newRow("249 avg") << 249 << total << kAvg << "1.30" << false << false;
        QTest::newRow("11 avg") << 11 << l1 << kAvg << "1.30" << false << false;
        // This row and the next differ in the version alone. 1.30 lies below the model's 1.60 and
        // forces nothing, while 1.60 itself does, so the limit belongs to the forced side.
        QTest::newRow("1 avg, older firmware") << 1 << l1 << kAvg << "1.30" << false << false;
        QTest::newRow("1 avg, its firmware") << 1 << l1 << kAvg << "1.60" << false << true;
        QTest::newRow("234 avg, older firmware") << 234 << l1l2 << kAvg << "1.30" << false << false;
        // A stored choice of 234 is forced although 1.30 is below its limit of 1.70; the row
        // before shows the same case unforced without the stored choice.
        QTest::newRow("234 avg, older firmware, stored")
            << 234 << l1l2 << kAvg << "1.30" << true << true;
        QTest::newRow("234 avg, its firmware") << 234 << l1l2 << kAvg << "1.70" << false << true;
    }

    // The aggregate is asked twice, before and after the norm is named. The first answer must be
    // no even for the row with a stored choice, and the second follows the table. This works only
    // if the aggregate reads the general section when asked instead of keeping what it saw at
    // construction.
    void forcedForAdditional()
    {
        QFETCH(int, measure);
        QFETCH(int, channel);
        QFETCH(int, source);
        QFETCH(QString, firmware);
        QFETCH(bool, stored);
        QFETCH(bool, forced);
        // Two different limits, both above the 1.30 that most rows use, keep the rule for measure
        // 1 apart from the rule for 234.
        m_analyzer.additionalCurrentVersion = QStringLiteral("1.60");
        m_analyzer.additionalPowerVersion = QStringLiteral("1.70");
        const QString norm = QStringLiteral("micro.xml");
        FakeNormSource norms;
        norms.addNorm(norm, {Norms::NormParameters::Microinstallations});
        Vtl15CpsGeneral general;
        prepare(general, true, false, 12);
        general.setFirmwareVersion(firmware);
        general.setNormSource(&norms);
        Vtl15CpsAggregate aggregate(&general);
        aggregate.setRecordingCapabilities(&m_analyzer);
        aggregate.setStoredChecked(::measure(measure), source, stored);
        // Nothing is forced without the micro-installation norm.
        QVERIFY(!aggregate.isForcedForAdditional(::measure(measure), ::channel(channel), source));
        general.setNormName(norm);
        QCOMPARE(aggregate.isForcedForAdditional(::measure(measure), ::channel(channel), source),
                 forced);
        // The member outlives this row. Without the reset, the limits 1.60 and 1.70 would still
        // apply in the slots that run later.
        m_analyzer = FakeRecordingAnalyzer();
    }

    // Measure 197 is forced for its average by a norm with the frequency interval or with the
    // odd-harmonics factor, and by no other.
    void forcedAverageOf197_data()
    {
        using NP = Norms::NormParameters;
        QTest::addColumn<QList<int>>("parameters");
        QTest::addColumn<bool>("forced");
        QTest::newRow("plain norm") << QList<int>{} << false;
        QTest::newRow("frequency interval") << QList<int>{NP::FrequencyInterval, NP::PstPartial,
                                                          NP::VoltageHarmonicsExtendedThresholds}
                                            << true;
        // The row before has the frequency interval together with two more parameters and is
        // forced; dropping the extended thresholds alone is enough to lift it.
        QTest::newRow("frequency interval needs its three")
            << QList<int>{NP::FrequencyInterval, NP::PstPartial} << false;
        QTest::newRow("odd harmonics") << QList<int>{NP::OddHarmonics} << true;
        // The same odd-harmonics parameter that forces in the row above has no effect beside
        // IEEE519, so the two must be evaluated together.
        QTest::newRow("odd harmonics of IEEE 519")
            << QList<int>{NP::OddHarmonics, NP::IEEE519} << false;
    }

    void forcedAverageOf197()
    {
        QFETCH(QList<int>, parameters);
        QFETCH(bool, forced);
        const QString norm = QStringLiteral("norm.xml");
        FakeNormSource norms;
        norms.addNorm(norm, parameters);
        Vtl15CpsGeneral general;
        prepare(general, true, true, 12);
        general.setNormSource(&norms);
        general.setNormName(norm);
        const Vtl15CpsAggregate aggregate(&general);
        QCOMPARE(aggregate.isForced(measure(197), channel(MeasureChannel_L1), kAvg), forced);
        // The forcing must not spill over from avg to max, whichever parameters the norm has.
        QVERIFY(!aggregate.isForced(measure(197), channel(MeasureChannel_L1), kMax));
    }

    // The test sets the limits to 1.50 and 1.90. Below the first, 236 offers its average and 242
    // does not; at 1.50 it is the other way round; past both, each offers it. 1.100 is past both
    // because 100 is greater than 90. Compared as text it would sort below 1.50, and even below
    // the 1.30 that set 3 requires.
    void measureSetThreeFollowsFirmware_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("avg236");
        QTest::addColumn<bool>("avg242");
        QTest::newRow("older than both") << QStringLiteral("1.40") << true << false;
        QTest::newRow("first limit") << QStringLiteral("1.50") << false << true;
        QTest::newRow("numeric, not text") << QStringLiteral("1.100") << true << true;
    }

    void measureSetThreeFollowsFirmware()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, avg236);
        QFETCH(bool, avg242);
        m_analyzer.versionA = QStringLiteral("1.50");
        m_analyzer.versionB = QStringLiteral("1.90");
        Vtl15CpsGeneral general;
        prepare(general, true, false, 12);
        general.setFirmwareVersion(firmware); // at least the fake's norm-set version 1.30: set 3
        Vtl15CpsAggregate aggregate(&general);
        aggregate.setRecordingCapabilities(&m_analyzer);
        QCOMPARE(aggregate.isAvailable(measure(236), channel(14), kAvg, 0), avg236);
        QCOMPARE(aggregate.isAvailable(measure(242), channel(14), kAvg, 0), avg242);
        // These two answers are the same in all rows: in set 3, measure 34 offers max but not min,
        // whatever side of the limits the version is on.
        QCOMPARE(aggregate.isAvailable(measure(34), channel(0), kMax, 0), true);
        QCOMPARE(aggregate.isAvailable(measure(34), channel(0), kMin, 0), false);
        m_analyzer = FakeRecordingAnalyzer();
    }

    // An unknown source is refused on both paths. The query answers false, and the write neither
    // signals nor leaves an entry behind.
    void invalidSourceWarns()
    {
        Vtl15CpsGeneral general;
        prepare(general, false, false, 12);
        Vtl15CpsAggregate aggregate(&general);
        QSignalSpy spy(&aggregate, &Vtl15Ipg::signalDataChanged);
        // One announcement covers one message, and the test fails if that message does not come,
        // so each of the two calls has to warn by itself.
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure source");
        QVERIFY(!aggregate.isAvailable(measure(0), channel(0), 127, 0));
        QTest::ignoreMessage(QtWarningMsg, "Invalid measure source");
        aggregate.setChecked(measure(0), 132, true);
        QCOMPARE(spy.count(), 0);
        QVERIFY(aggregate.storedMeasures().isEmpty());
    }

    void setCheckedSignalsOncePerChange()
    {
        Vtl15CpsGeneral general;
        prepare(general, false, false, 12);
        Vtl15CpsAggregate aggregate(&general);
        QSignalSpy spy(&aggregate, &Vtl15Ipg::signalDataChanged);
        aggregate.setChecked(measure(5), kMin, true);
        QCOMPARE(spy.count(), 1);
        aggregate.setChecked(measure(5), kMin, true);
        QCOMPARE(spy.count(), 1);
        QVERIFY(aggregate.isChecked(measure(5), channel(14), kMin, 0));
        // This query takes neither channel nor kind and answers for the measure as a whole, but
        // still separately for each source: min was set, max was not.
        QVERIFY(aggregate.isCheckedForSource(measure(5), kMin));
        QVERIFY(!aggregate.isCheckedForSource(measure(5), kMax));
        // Not aggregatable: no entry, no signal.
        aggregate.setChecked(measure(35), kAvg, true);
        QCOMPARE(spy.count(), 1);
        // The refused write must not leave an empty entry for 35, so the list still holds measure
        // 5 alone.
        QCOMPARE(aggregate.storedMeasures(), QList<MeasureType>{measure(5)});
    }

    // On the supported firmware the norm aggregation has records of its own: a statistic that
    // only the norm kind offers (the average of 228: not in set 4, in set 3) can be chosen.
    void normKindCountsOnSupportedFirmware()
    {
        Vtl15CpsGeneral general;
        prepare(general, true, true, 12);
        general.setFirmwareVersion(QStringLiteral("1.30"));
        Vtl15CpsAggregate aggregate(&general);
        QVERIFY(!aggregate.isAvailable(measure(228), channel(0), kAvg, 0));
        QVERIFY(aggregate.isAvailable(measure(228), channel(0), kAvg, 1));
        // setChecked() takes no kind, so it has to accept a statistic that either aggregation
        // offers. Judged by kind 0 alone, this write would be dropped.
        aggregate.setChecked(measure(228), kAvg, true);
        QVERIFY(aggregate.storedChecked(measure(228), kAvg));
        QVERIFY(aggregate.isCheckedForSource(measure(228), kAvg));
        QVERIFY(!aggregate.isCheckedForSource(measure(228), kMax));
    }

    // Entries are kept per measure with the statistics inside, so setting all four must list
    // measure 5 once and not four times.
    void setCheckedAllSourcesMakesOneEntry()
    {
        Vtl15CpsGeneral general;
        prepare(general, false, false, 12);
        Vtl15CpsAggregate aggregate(&general);
        aggregate.setCheckedAllSources(measure(5), true);
        QCOMPARE(aggregate.storedMeasures(), QList<MeasureType>{measure(5)});
        for (int source : {kMin, kMax, kAvg, kInst})
            QVERIFY(aggregate.storedChecked(measure(5), source));
    }

    // While the norm forces a statistic, writes to it are ignored. The getters still answer true,
    // because they combine the stored choice with the forcing, and storedChecked() shows the
    // user's own choice, here unset, as it was.
    void forcedStatisticKeepsStoredChoice()
    {
        Vtl15CpsGeneral general;
        prepare(general, true, true, 12);
        Vtl15CpsAggregate aggregate(&general);
        QVERIFY(aggregate.isForced(measure(0), channel(0), kAvg));
        QVERIFY(!aggregate.isForced(measure(0), channel(0), kMin));
        QSignalSpy spy(&aggregate, &Vtl15Ipg::signalDataChanged);
        aggregate.setChecked(measure(0), kAvg, false);
        // This is the telling write: true would be a real change from the unset choice, so storing
        // it would show both in the signal count and in storedChecked().
        aggregate.setChecked(measure(0), kAvg, true);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!aggregate.storedChecked(measure(0), kAvg));
        QVERIFY(aggregate.isChecked(measure(0), channel(0), kAvg, 0));
        QVERIFY(aggregate.isCheckedForSource(measure(0), kAvg));
    }

    // forced: the rule of the separate norm records (isForced); byNorm: the same rule for the
    // single record of firmware without them (isForcedByNorm).
    void forcedRules_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<bool>("firmwareSupported");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<bool>("byNorm");
        QTest::newRow("norm off") << false << true << 12 << 0 << kAvg << false << false;
        QTest::newRow("norm off, one record")
            << false << false << 12 << 0 << kAvg << false << false;
        // At half a period the avg of 33 is forced under both rules, although the firmware is not
        // supported. In the other rows at most one rule answers true, and at averaging 12 the
        // firmware decides which: the avg of 246 gives true and false when supported, false and
        // true when not.
        QTest::newRow("half period 33 avg") << true << false << 1 << 33 << kAvg << true << true;
        QTest::newRow("half period 33 max") << true << false << 1 << 33 << kMax << false << false;
        QTest::newRow("half period voltage") << true << true << 1 << 0 << kAvg << false << false;
        QTest::newRow("firmware not supported")
            << true << false << 12 << 0 << kAvg << false << true;
        QTest::newRow("unbalance avg") << true << true << 12 << 246 << kAvg << true << false;
        QTest::newRow("unbalance avg, one record")
            << true << false << 12 << 246 << kAvg << false << true;
        // Measures 27 and 235 are forced for inst and not for avg, whereas 0, 15 and 22 are forced
        // for avg. The statistic is therefore part of the rule and cannot be derived from the
        // measure being forced.
        QTest::newRow("flicker inst") << true << true << 12 << 27 << kInst << true << false;
        QTest::newRow("flicker inst, one record")
            << true << false << 12 << 27 << kInst << false << true;
        QTest::newRow("flicker avg, one record")
            << true << false << 12 << 27 << kAvg << false << false;
        // What the norm report evaluates of every European norm: harmonics, THD, 10 s frequency.
        QTest::newRow("harmonics avg") << true << true << 12 << 15 << kAvg << true << false;
        QTest::newRow("harmonics max") << true << true << 12 << 15 << kMax << false << false;
        QTest::newRow("THD avg, one record") << true << false << 12 << 22 << kAvg << false << true;
        QTest::newRow("10 s frequency inst") << true << true << 12 << 235 << kInst << true << false;
        QTest::newRow("10 s frequency avg") << true << true << 12 << 235 << kAvg << false << false;
        QTest::newRow("harmonics, norm off") << false << true << 12 << 15 << kAvg << false << false;
        // This measure and those of the next three rows, 5, 236 and 221, appear as forced in
        // forcedByMicroinstallationNorm_data(). Here the norm is switched on but none is named, so
        // the European rows alone apply.
        QTest::newRow("micro-installation rows need the norm")
            << true << true << 12 << 195 << kInst << false << false;
        QTest::newRow("active power needs the micro-installation norm")
            << true << true << 12 << 5 << kAvg << false << false;
        QTest::newRow("15-minute power needs the micro-installation norm")
            << true << true << 12 << 236 << kAvg << false << false;
        QTest::newRow("15-minute energy needs the micro-installation norm")
            << true << true << 12 << 221 << kInst << false << false;
    }

    // What a micro-installation norm forces of the norm's aggregation: besides the rows of
    // every European norm, the powers, currents and power factor its report splits by the power
    // the installation draws or feeds.
    void forcedByMicroinstallationNorm_data()
    {
        QTest::addColumn<bool>("firmwareSupported");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("forced");
        QTest::newRow("active power avg") << true << 5 << kAvg << true;
        QTest::newRow("active power max") << true << 5 << kMax << false;
        QTest::newRow("active power avg, one record") << false << 5 << kAvg << true;
        QTest::newRow("reactive power avg") << true << 128 << kAvg << true;
        QTest::newRow("power factor avg") << true << 9 << kAvg << true;
        QTest::newRow("current avg") << true << 1 << kAvg << true;
        QTest::newRow("current THD avg") << true << 23 << kAvg << true;
        QTest::newRow("apparent power inst") << true << 7 << kInst << true;
        QTest::newRow("drawn active power avg") << true << 112 << kAvg << true;
        QTest::newRow("S energy of 15 min inst") << true << 195 << kInst << true;
        QTest::newRow("D power of 15 min avg") << true << 196 << kAvg << true;
        QTest::newRow("voltage avg as every norm") << true << 0 << kAvg << true;
        QTest::newRow("tan phi avg") << true << 11 << kAvg << false;
        // The quarter-hour powers the power table and the power classes are counted by, in
        // either layout; the quarter-hour tan phi and energies only in the separate records.
        QTest::newRow("P of 15 min avg") << true << 236 << kAvg << true;
        QTest::newRow("P of 15 min max") << true << 236 << kMax << false;
        QTest::newRow("S of 15 min avg, one record") << false << 238 << kAvg << true;
        QTest::newRow("P+ of 15 min avg") << true << 242 << kAvg << true;
        QTest::newRow("P- of 15 min avg, one record") << false << 243 << kAvg << true;
        QTest::newRow("tan phi of 15 min avg") << true << 213 << kAvg << true;
        QTest::newRow("tan phi of 15 min avg, one record") << false << 216 << kAvg << false;
        QTest::newRow("EP+ of 15 min inst") << true << 221 << kInst << true;
        QTest::newRow("EP+ of 15 min avg") << true << 221 << kAvg << false;
        QTest::newRow("EP+ of 15 min inst, one record") << false << 221 << kInst << false;
        // These codes lie near forced ones and must stay free: the avg of 213 is forced, that of
        // 209 and 239 is not, so the rule cannot be widened to every tan phi.
        QTest::newRow("tan phi of 10 min avg") << true << 209 << kAvg << false;
        QTest::newRow("tan phi 15 min total avg") << true << 239 << kAvg << false;
    }

    // The norm is on and the averaging is 12 in each row, so the firmware flag alone picks the
    // rule to ask. The rule that does not fit the firmware is left out, since forcedRules()
    // already expects it to answer false at this averaging.
    void forcedByMicroinstallationNorm()
    {
        QFETCH(bool, firmwareSupported);
        QFETCH(int, measure);
        QFETCH(int, source);
        QFETCH(bool, forced);
        const QString norm = QStringLiteral("micro.xml");
        FakeNormSource norms;
        norms.addNorm(norm, {Norms::NormParameters::Microinstallations});
        Vtl15CpsGeneral general;
        prepare(general, true, firmwareSupported, 12);
        general.setNormSource(&norms);
        general.setNormName(norm);
        const Vtl15CpsAggregate aggregate(&general);
        // The separate norm records of the supported firmware, or the one record of earlier
        // firmware.
        const bool byRule = firmwareSupported
            ? aggregate.isForced(::measure(measure), channel(7), source)
            : aggregate.isForcedByNorm(::measure(measure), channel(7), source);
        // The check after this one is limited to statistics that kind 0 offers. Measure 112, for
        // example, is forced here, but measureSetRows_data() expects no statistics for it in set
        // 4, so the user's averaging has nothing to record.
        QCOMPARE(byRule, forced);
        // Forced is also recorded in the user's averaging.
        if (forced && firmwareSupported
            && aggregate.isAvailable(::measure(measure), channel(7), source, 0))
            QVERIFY(aggregate.isChecked(::measure(measure), channel(7), source, 0));
    }

    // Both rules are asked on the same setup, whether or not they fit the firmware, so a rule that
    // answers for the wrong layout is caught. No norm source is set, so the forcing comes from the
    // norm switch and not from parameters of a norm.
    void forcedRules()
    {
        QFETCH(bool, en50160);
        QFETCH(bool, firmwareSupported);
        QFETCH(int, averaging);
        QFETCH(int, measure);
        QFETCH(int, source);
        QFETCH(bool, forced);
        QFETCH(bool, byNorm);
        Vtl15CpsGeneral general;
        prepare(general, en50160, firmwareSupported, averaging);
        const Vtl15CpsAggregate aggregate(&general);
        QCOMPARE(aggregate.isForced(::measure(measure), channel(0), source), forced);
        QCOMPARE(aggregate.isForcedByNorm(::measure(measure), channel(0), source), byNorm);
    }

    // The norm records of the North American norms: an IEEE 519 report evaluates the voltage
    // harmonics and THD and, against the load current, the current harmonics and the TDD, but
    // no voltage, unbalance or flicker; a NEC 220.87 load study evaluates the average currents
    // only.
    void northAmericanForcedRules_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("forced");
        const int ieee = Norms::NormParameters::IEEE519;
        const int nec = Norms::NormParameters::Nec22087;
        QTest::newRow("IEEE 519 THD U") << ieee << 22 << kAvg << true;
        QTest::newRow("IEEE 519 voltage harmonics") << ieee << 15 << kAvg << true;
        QTest::newRow("IEEE 519 voltage harmonics max") << ieee << 15 << kMax << false;
        QTest::newRow("IEEE 519 current harmonics") << ieee << 16 << kAvg << true;
        QTest::newRow("IEEE 519 TDD") << ieee << 51 << kAvg << true;
        // Without a named norm, the avg of 0 and the inst of 27 and 235 are forced on supported
        // firmware. A norm with this parameter has to lift that forcing and not merely add its own
        // measures.
        QTest::newRow("IEEE 519 voltage") << ieee << 0 << kAvg << false;
        QTest::newRow("IEEE 519 Pst") << ieee << 27 << kInst << false;
        QTest::newRow("IEEE 519 10 s frequency") << ieee << 235 << kInst << false;
        // The load study reverses the picture: 22, 15 and 51, forced under IEEE 519, are free
        // here, and the avg of measure 1 is forced here but free there.
        QTest::newRow("NEC 220.87 THD U") << nec << 22 << kAvg << false;
        QTest::newRow("NEC 220.87 voltage harmonics") << nec << 15 << kAvg << false;
        QTest::newRow("NEC 220.87 TDD") << nec << 51 << kAvg << false;
        QTest::newRow("NEC 220.87 voltage") << nec << 0 << kAvg << false;
        QTest::newRow("NEC 220.87 current") << nec << 1 << kAvg << true;
        QTest::newRow("NEC 220.87 current max") << nec << 1 << kMax << false;
        QTest::newRow("IEEE 519 current") << ieee << 1 << kAvg << false;
    }

    void northAmericanForcedRules()
    {
        QFETCH(int, parameter);
        QFETCH(int, measure);
        QFETCH(int, source);
        QFETCH(bool, forced);
        FakeNormSource norms;
        norms.addNorm(QStringLiteral("norm.xml"), {parameter});
        Vtl15CpsGeneral general;
        // Supported firmware at averaging 12 is the case in which isForced() is the rule that
        // applies, so a false in the table comes from the norm's parameter and not from the setup.
        prepare(general, true, true, 12);
        general.setNormSource(&norms);
        general.setNormName(QStringLiteral("norm.xml"));
        const Vtl15CpsAggregate aggregate(&general);
        QCOMPARE(aggregate.isForced(::measure(measure), channel(0), source), forced);
    }

    // setStoredChecked() creates the entry without a signal. The entry must still report later
    // changes, and report each of them once: with no connection the count would stay at 0, and
    // with a second one the first write would already give 2.
    void entryReadFromFileReportsLaterChanges()
    {
        Vtl15CpsGeneral general;
        prepare(general, false, false, 12);
        Vtl15CpsAggregate aggregate(&general);
        QSignalSpy spy(&aggregate, &Vtl15Ipg::signalDataChanged);
        aggregate.setStoredChecked(measure(5), kMin, true);
        QCOMPARE(spy.count(), 0);
        aggregate.setChecked(measure(5), kMax, true);
        QCOMPARE(spy.count(), 1);
        aggregate.setChecked(measure(5), kAvg, true);
        QCOMPARE(spy.count(), 2);
    }

    // For isForcedForNorm() the avg of 228 depends on the stored choice: free at first, forced
    // once it is stored. The stored choice carries over neither to the max of 228 nor to the avg
    // of measure 0.
    void normKindForcesStoredEnergyAverage()
    {
        Vtl15CpsGeneral general;
        prepare(general, true, false, 12);
        // This version reaches the norm-set limit of the fake analyzer and so selects set 3, in
        // which 228 offers avg and nothing else.
        general.setFirmwareVersion(QStringLiteral("1.30"));
        Vtl15CpsAggregate aggregate(&general);
        QVERIFY(!aggregate.isForcedForNorm(measure(228), channel(0), kAvg));
        aggregate.setStoredChecked(measure(228), kAvg, true);
        QVERIFY(aggregate.isForcedForNorm(measure(228), channel(0), kAvg));
        QVERIFY(!aggregate.isForcedForNorm(measure(228), channel(0), kMax));
        QVERIFY(!aggregate.isForcedForNorm(measure(0), channel(0), kAvg));
    }

    // Assignment replaces the target's choices as a whole, so its earlier min of measure 0 is
    // gone. The entries are copied and not shared: clearing the inst of 5 in the target leaves the
    // source unchanged, and the copied entry signals through the target.
    void assignmentCopiesChoicesSilently()
    {
        Vtl15CpsGeneral general;
        prepare(general, false, false, 12);
        Vtl15CpsAggregate source(&general);
        source.setCheckedAllSources(measure(5), true);
        Vtl15CpsAggregate target(&general);
        target.setChecked(measure(0), kMin, true);
        // The spy is attached after the first write to the target, so that the signal of the
        // preparation is not counted.
        QSignalSpy spy(&target, &Vtl15Ipg::signalDataChanged);
        target = source;
        QCOMPARE(spy.count(), 0);
        QVERIFY(target.storedChecked(measure(5), kInst));
        QVERIFY(!target.storedChecked(measure(0), kMin));
        target.setChecked(measure(5), kInst, false);
        QCOMPARE(spy.count(), 1);
        QVERIFY(source.storedChecked(measure(5), kInst));
    }
};

// Because the Q_OBJECT class is defined in a .cpp file, its generated .moc file has to be included
// after the class, or the meta-object code is missing at link time.
VTL_TEST_MAIN_CORE(TstVtl15CpsAggregate)
#include "tst_vtl15cpsaggregate.moc"
