/*
 * Checks which measures and channels a Vtl15CpsGeneral section offers as its mains type, clamps
 * type, neutral options, passive power method and nominal frequency change. The mapping tests,
 * eventChannelOf and channelSet, work on a bare section, while the availability tests first attach
 * a FakeGeneralAnalyzer. Several tests change the fake's lists or flags between two assertions
 * without telling the section, which requires it to read the analyzer at each query. Sections and
 * analyzers are locals of the test functions, so no setting carries over from one row or test to
 * the next.
 */
#include "FakeGeneralAnalyzer.h"
#include "Vtl15CpsGeneral.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills the table for the slot it is named after, which then runs once per
// row. Renaming one of a pair alone leaves the QFETCH lines with no data to read.
class TstVtl15CpsGeneralAvailability : public QObject
{
    Q_OBJECT

private slots:
    void fixedMeasureSets();
    void eventChannelOf_data();
    void eventChannelOf();
    void channelSet_data();
    void channelSet();
    void isChannelAvailable_data();
    void isChannelAvailable();
    void neutralChannelsFollowTheirConditions();
    void passivePowerMethod();
    void clampsGateCurrentMeasures();
    void clampsGateEndsOfTheCurrentRanges_data();
    void clampsGateEndsOfTheCurrentRanges();
};

// The sets are static, so neither a section nor an analyzer is needed. The few single checks come
// first and give a readable failure before the comparison of whole sets.
void TstVtl15CpsGeneralAvailability::fixedMeasureSets()
{
    // The 70 can be rebuilt from the set written below: 32 codes in the initializer, then runs of
    // 10, 20 and 8.
    QCOMPARE(Vtl15CpsGeneral::currentMeasures().size(), 70);
    QVERIFY(Vtl15CpsGeneral::currentMeasures().contains(252));
    QVERIFY(!Vtl15CpsGeneral::currentMeasures().contains(0));
    QVERIFY(Vtl15CpsGeneral::voltageMeasures().contains(248));
    QVERIFY(!Vtl15CpsGeneral::voltageMeasures().contains(1));
    // The unbalance measures cut across the other two sets: 26 and 252 are also current measures,
    // 25 and 248 also voltage measures. Being in this set therefore does not tell whether a
    // measure needs clamps.
    QCOMPARE(Vtl15CpsGeneral::unbalanceMeasures(), (QSet<quint8>{25, 26, 248, 252}));

    // Every member written out, so that a code dropped from a run shows.
    QSet<quint8> current{1,   3,   21,  23,  24,  26,  30,  32,  45,  46,  51,
                         128, 129, 195, 196, 197, 225, 226, 227, 233, 249, 250,
                         251, 252, 112, 113, 114, 115, 16,  17,  18,  19};
    // Both bounds are inclusive, so this run adds 10 codes. Its neighbours 4 and 15 belong to the
    // voltage set.
    for (int code = 5; code <= 14; ++code)
        current.insert(quint8(code));
    // Adds 20 codes. The neighbour below, 202, is a voltage measure, and the one above, 223, is in
    // neither set.
    for (int code = 203; code <= 222; ++code)
        current.insert(quint8(code));
    // Adds the last 8 codes, between the voltage measure 235 and the code 244, which is in neither
    // set.
    for (int code = 236; code <= 243; ++code)
        current.insert(quint8(code));
    // Equality fails on a code too many as well as on one too few. The size check alone would
    // accept one code swapped for another.
    QCOMPARE(Vtl15CpsGeneral::currentMeasures(), current);
    // No code stands in both sets, and some stand in neither, 36 and 50 for example. A measure
    // outside the current set is thus not necessarily a voltage measure.
    QCOMPARE(Vtl15CpsGeneral::voltageMeasures(),
             (QSet<quint8>{0,  2,  4,   15,  20,  22,  25,  27,  28,  29,  31,  33,  34, 35,
                           37, 38, 202, 224, 228, 229, 232, 234, 235, 245, 246, 247, 248}));
}

// The phase is only an index. The channel it stands for depends on the class of the measure and on
// whether the wiring has a neutral, and 255 is the answer when there is no channel.
void TstVtl15CpsGeneralAvailability::eventChannelOf_data()
{
    // The numeric columns are int so that rows can take plain literals, -1 included. QFETCH has to
    // name the same type as the column.
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("expected");
    QTest::newRow("delta voltage") << 4 << 0 << 0 << int(MeasureChannel_L1L2);
    // Index 3 tells the classes apart on mains type 3: measure 0 gives NPE, measures 1 and 32 give
    // N, and measures 5 and 25 give the total. At index 0 current and power measures both give L1.
    QTest::newRow("wye voltage 3 is NPE") << 3 << 0 << 3 << int(MeasureChannel_NPE);
    QTest::newRow("wye current 3 is N") << 3 << 1 << 3 << int(MeasureChannel_N);
    QTest::newRow("wye power 3 is total") << 3 << 5 << 3 << int(MeasureChannel_Total);
    // For a voltage measure index 8 comes back as channel 8, although index 5 below it and index 9
    // above it both give 255. A plain upper limit on the index would not produce this.
    QTest::newRow("wye voltage 8") << 3 << 0 << 8 << 8;
    QTest::newRow("voltage past table") << 3 << 0 << 9 << 255;
    QTest::newRow("voltage gap") << 3 << 0 << 5 << 255;
    // Measure 202 takes phase-to-phase channels even on a wiring with neutral. Index 1 gives L2L3
    // here, whereas the voltage-like measure 49 gives L2N for the same mains type and index.
    QTest::newRow("phase-to-phase on wye") << 3 << 202 << 1 << int(MeasureChannel_L2L3);
    QTest::newRow("current past table") << 3 << 1 << 4 << 255;
    // The phase is signed, so the lower end needs its own check: -1 must give 255 and not reach in
    // front of a table.
    QTest::newRow("negative phase") << 3 << 5 << -1 << 255;
    QTest::newRow("unclassed measure") << 3 << 36 << 0 << 255;
    QTest::newRow("current 0 is L1") << 3 << 1 << 0 << int(MeasureChannel_L1);
    QTest::newRow("sequence codes are power-like") << 3 << 252 << 0 << int(MeasureChannel_L1);
    QTest::newRow("unbalance 3 is total") << 3 << 25 << 3 << int(MeasureChannel_Total);
    QTest::newRow("voltage-like 50 on wye") << 3 << 50 << 0 << int(MeasureChannel_L1N);
    QTest::newRow("phase-to-phase has no fourth") << 3 << 234 << 3 << 255;
    QTest::newRow("last phase field") << 3 << 0 << 15 << 255;
    // Mains types 0 and 13 are unknown and are treated as wiring without neutral. Voltage index 0
    // therefore gives L1L2, as on delta, and not L1N. The call also warns, which the test function
    // expects for these two values.
    QTest::newRow("invalid mains counts without neutral")
        << 0 << 0 << 0 << int(MeasureChannel_L1L2);
    QTest::newRow("mains past the table counts without neutral")
        << 13 << 0 << 0 << int(MeasureChannel_L1L2);
    QTest::newRow("delta voltage 3") << 4 << 0 << 3 << 255;
    QTest::newRow("phase-to-phase 3") << 3 << 234 << 3 << 255;
    // Index 8 passes through for phase-to-phase measures too, while index 3 gives 255 because
    // there are just three phase-to-phase channels.
    QTest::newRow("phase-to-phase 8") << 3 << 234 << 8 << 8;
    QTest::newRow("last current-like measure, N") << 3 << 32 << 3 << int(MeasureChannel_N);
    QTest::newRow("DPF is power-like") << 4 << 9 << 0 << int(MeasureChannel_L1);
    QTest::newRow("zero unbalance is power-like") << 3 << 25 << 3 << int(MeasureChannel_Total);
    QTest::newRow("wave shape is voltage-like") << 3 << 49 << 1 << int(MeasureChannel_L2N);
    // Index 2 is the last one delta wiring has for a voltage-like measure: 0, 1 and 2 stand for
    // L1L2, L2L3 and L3L1, and index 3 already gives 255.
    QTest::newRow("phase jump on delta") << 4 << 50 << 2 << int(MeasureChannel_L3L1);
    // Membership of a measure set does not imply an event channel. Measures 51 and 197 are current
    // measures, 38 and 228 voltage measures, and all four give 255 even for a valid index.
    QTest::newRow("TDD has no event channel") << 3 << 51 << 0 << 255;
    QTest::newRow("measure 197 has no event channel") << 3 << 197 << 0 << 255;
    QTest::newRow("measure 38 has no event channel") << 3 << 38 << 0 << 255;
    QTest::newRow("measure 228 has no event channel") << 3 << 228 << 0 << 255;
}

// The mapping depends on the arguments alone here: the section is const, has no analyzer and keeps
// its default mains type.
void TstVtl15CpsGeneralAvailability::eventChannelOf()
{
    QFETCH(int, mains);
    QFETCH(int, measure);
    QFETCH(int, phase);
    QFETCH(int, expected);
    const Vtl15CpsGeneral general;
    // The message has to be announced before the call that logs it, and the test fails if it does
    // not come. It is therefore registered for the two unknown mains types and not for the other
    // rows.
    if (mains == 0 || mains == 13)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("invalid mains type %1").arg(mains)));
    // Mains type and measure are narrowed to quint8, but the phase stays an int so that -1 arrives
    // as -1. The result is compared as a number because rows also expect the plain values 8 and
    // 255.
    QCOMPARE(int(general.eventChannelOf(quint8(mains), quint8(measure), phase)), expected);
}

// The expected lists fix the order as well as the content: phase channels first, then the neutral
// channel, then the total. The neutral channel is N for currents and NPE for voltages, chosen by
// the voltage flag.
void TstVtl15CpsGeneralAvailability::channelSet_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<bool>("withN");
    QTest::addColumn<bool>("withTotal");
    QTest::addColumn<bool>("voltage");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("single voltage")
        << 1 << false << false << true << QList<int>{MeasureChannel_L1N};
    // Split phase has two phase channels, so the list goes from L2 straight to the total with no
    // L3.
    QTest::newRow("split current total")
        << 2 << false << true << false
        << QList<int>{MeasureChannel_L1, MeasureChannel_L2, MeasureChannel_Total};
    QTest::newRow("wye voltage npe") << 8 << true << false << true
                                     << QList<int>{MeasureChannel_L1N, MeasureChannel_L2N,
                                                   MeasureChannel_L3N, MeasureChannel_NPE};
    QTest::newRow("delta voltage")
        << 4 << false << false << true
        << QList<int>{MeasureChannel_L1L2, MeasureChannel_L2L3, MeasureChannel_L3L1};
    // The N channel is added because the caller asks for it. Whether it can be measured is decided
    // elsewhere: isChannelAvailable refuses N on mains type 4 even with the option switched on.
    QTest::newRow("delta current N")
        << 12 << true << false << false
        << QList<int>{MeasureChannel_L1, MeasureChannel_L2, MeasureChannel_L3, MeasureChannel_N};
    // The inverters' systems: 1-phase, 3-phase 3-wire and 3-phase 4-wire.
    QTest::newRow("inverter single voltage")
        << 14 << false << false << true << QList<int>{MeasureChannel_L1N};
    QTest::newRow("inverter 3-wire voltage")
        << 15 << false << false << true
        << QList<int>{MeasureChannel_L1L2, MeasureChannel_L2L3, MeasureChannel_L3L1};
    QTest::newRow("inverter 4-wire voltage npe")
        << 16 << true << false << true
        << QList<int>{MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L3N,
                      MeasureChannel_NPE};
    QTest::newRow("inverter 4-wire current total")
        << 16 << false << true << false
        << QList<int>{MeasureChannel_L1, MeasureChannel_L2, MeasureChannel_L3,
                      MeasureChannel_Total};
    // An unknown mains type contributes no phase channels, but the extras asked for are still
    // appended. With both flags set, 13 gives N and total for currents, and 0 gives NPE and total
    // for voltages.
    QTest::newRow("invalid mains")
        << 13 << true << true << false << QList<int>{MeasureChannel_N, MeasureChannel_Total};
    QTest::newRow("invalid mains voltage")
        << 0 << true << true << true << QList<int>{MeasureChannel_NPE, MeasureChannel_Total};
    // With no extras asked for, nothing is left, so callers have to cope with an empty list.
    QTest::newRow("invalid mains alone") << 255 << false << false << true << QList<int>{};
    QTest::newRow("wye voltage npe total")
        << 3 << true << true << true
        << QList<int>{MeasureChannel_L1N, MeasureChannel_L2N, MeasureChannel_L3N,
                      MeasureChannel_NPE, MeasureChannel_Total};
    QTest::newRow("transducer 4P current N total")
        << 10 << true << true << false
        << QList<int>{MeasureChannel_L1, MeasureChannel_L2, MeasureChannel_L3, MeasureChannel_N,
                      MeasureChannel_Total};
}

// Runs on a section without an analyzer, since wiring and flags come in as arguments.
void TstVtl15CpsGeneralAvailability::channelSet()
{
    QFETCH(int, mains);
    QFETCH(bool, withN);
    QFETCH(bool, withTotal);
    QFETCH(bool, voltage);
    QFETCH(QList<int>, expected);
    const Vtl15CpsGeneral general;
    // These three values have no wiring of their own and log a warning. Its text says "mainsType"
    // in one word, unlike the one from eventChannelOf, and ignoreMessage compares this text
    // exactly.
    if (mains == 0 || mains == 13 || mains == 255)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("invalid mainsType %1").arg(mains)));
    QList<int> actual;
    // The channels are copied to a list of int in the order delivered, so that they can be
    // compared with the column. A set would hide a wrong order.
    for (MeasureChannel channel : general.channelSet(quint8(mains), withN, withTotal, voltage))
        actual << int(channel);
    QCOMPARE(actual, expected);
}

// One flag switches both neutral options. The rows run with clamps type 1 and the measures the
// fake offers, so the expected value turns on wiring, measure, channel and that flag.
void TstVtl15CpsGeneralAvailability::isChannelAvailable_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<bool>("neutralOptions");
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("expected");
    QTest::newRow("single current L2") << 1 << false << 1 << int(MeasureChannel_L2) << false;
    QTest::newRow("single current L1") << 1 << false << 1 << int(MeasureChannel_L1) << true;
    QTest::newRow("wye current N off") << 3 << false << 1 << int(MeasureChannel_N) << false;
    QTest::newRow("wye current N on") << 3 << true << 1 << int(MeasureChannel_N) << true;
    QTest::newRow("wye voltage NPE off") << 3 << false << 0 << int(MeasureChannel_NPE) << false;
    QTest::newRow("wye voltage NPE on") << 3 << true << 0 << int(MeasureChannel_NPE) << true;
    QTest::newRow("harmonic voltage NPE on") << 3 << true << 2 << int(MeasureChannel_NPE) << true;
    // Channel 8 is offered for the voltage measure 0 on mains type 3 but not on single phase. A
    // later row shows that measure 2 does not have it even on mains type 3.
    QTest::newRow("voltage channel 8 on wye") << 3 << false << 0 << 8 << true;
    QTest::newRow("voltage channel 8 on single") << 1 << false << 0 << 8 << false;
    QTest::newRow("delta voltage L1L2") << 4 << false << 0 << int(MeasureChannel_L1L2) << true;
    QTest::newRow("delta voltage L1N") << 4 << false << 0 << int(MeasureChannel_L1N) << false;
    // The frequency measures 4 and 235 follow the voltage wiring: L1N where there is a neutral,
    // L1L2 on delta.
    QTest::newRow("frequency wye L1N") << 3 << false << 4 << int(MeasureChannel_L1N) << true;
    QTest::newRow("frequency wye L1L2") << 3 << false << 4 << int(MeasureChannel_L1L2) << false;
    QTest::newRow("frequency delta L1L2") << 4 << false << 235 << int(MeasureChannel_L1L2) << true;
    QTest::newRow("power single L1") << 1 << false << 5 << int(MeasureChannel_L1) << true;
    // A single phase has no total of its own, since it would repeat L1. From split phase on, as
    // measure 7 on mains type 2 shows, the total is there.
    QTest::newRow("power single total") << 1 << false << 5 << int(MeasureChannel_Total) << false;
    QTest::newRow("power wye L2") << 3 << false << 128 << int(MeasureChannel_L2) << true;
    QTest::newRow("power wye total") << 3 << false << 5 << int(MeasureChannel_Total) << true;
    // Delta wiring has no per-phase power, so for measure 5 the total is available and L1 is not.
    QTest::newRow("power delta total") << 4 << false << 5 << int(MeasureChannel_Total) << true;
    QTest::newRow("power delta L1") << 4 << false << 5 << int(MeasureChannel_L1) << false;
    QTest::newRow("DPF wye L1") << 3 << false << 9 << int(MeasureChannel_L1) << true;
    // Measure 9 departs from measure 5 here: it has no total on delta, although it has one on
    // mains type 3.
    QTest::newRow("DPF delta total") << 4 << false << 9 << int(MeasureChannel_Total) << false;
    QTest::newRow("harmonic power wye L3") << 3 << false << 17 << int(MeasureChannel_L3) << true;
    // Measure 17 exists per phase and has no total, even where plain powers have one.
    QTest::newRow("harmonic power wye total")
        << 3 << false << 17 << int(MeasureChannel_Total) << false;
    QTest::newRow("harmonic power delta") << 4 << false << 18 << int(MeasureChannel_L1) << false;
    // The unbalance measures live on the total alone and need three phases: mains types 1, 2 and
    // 14 refuse it, while 3, 12 and 16 offer it.
    QTest::newRow("unbalance split") << 2 << false << 25 << int(MeasureChannel_Total) << false;
    QTest::newRow("unbalance wye total") << 3 << false << 25 << int(MeasureChannel_Total) << true;
    QTest::newRow("unbalance wye L1") << 3 << false << 252 << int(MeasureChannel_L1) << false;
    // The inverters' 3-phase 4-wire system: per-phase powers, its sequences on the total.
    QTest::newRow("power inverter 4-wire L1") << 16 << false << 5 << int(MeasureChannel_L1) << true;
    QTest::newRow("positive sequence inverter 4-wire total")
        << 16 << false << 246 << int(MeasureChannel_Total) << true;
    QTest::newRow("unbalance inverter 4-wire L1")
        << 16 << false << 248 << int(MeasureChannel_L1) << false;
    QTest::newRow("unbalance inverter 1-phase total")
        << 14 << false << 25 << int(MeasureChannel_Total) << false;
    // Measure 36 does not depend on the phases. It sits on the total even on single-phase wiring,
    // where power has no total, and a later row refuses it on L1.
    QTest::newRow("temperature") << 1 << false << 36 << int(MeasureChannel_Total) << true;
    // Measure 37 has a total channel, unlike measure 27 in the next row, though both are voltage
    // measures.
    QTest::newRow("RVC total") << 3 << false << 37 << int(MeasureChannel_Total) << true;
    QTest::newRow("flicker total") << 3 << false << 27 << int(MeasureChannel_Total) << false;
    QTest::newRow("flicker delta") << 4 << false << 33 << int(MeasureChannel_L2L3) << true;
    // Measures 202 and 234 add phase-to-phase channels where the wiring has a neutral. Delta
    // refuses 202, and split phase has the one pair L1L2.
    QTest::newRow("phase-to-phase wye") << 3 << false << 202 << int(MeasureChannel_L2L3) << true;
    QTest::newRow("phase-to-phase split L1L2")
        << 2 << false << 234 << int(MeasureChannel_L1L2) << true;
    QTest::newRow("phase-to-phase split L2L3")
        << 2 << false << 234 << int(MeasureChannel_L2L3) << false;
    QTest::newRow("phase-to-phase delta") << 4 << false << 202 << int(MeasureChannel_L1L2) << false;
    QTest::newRow("measure 38") << 3 << false << 38 << int(MeasureChannel_Total) << false;
    // Measure 49 has an event channel on this wiring, yet no channel here. The two mappings are
    // separate, and one cannot be derived from the other.
    QTest::newRow("measure 49") << 3 << false << 49 << int(MeasureChannel_L1N) << false;
    QTest::newRow("voltage harmonics channel 8") << 3 << false << 2 << 8 << false;
    QTest::newRow("THD delta L1N") << 4 << false << 22 << int(MeasureChannel_L1N) << false;
    QTest::newRow("TDD wye L3") << 3 << false << 51 << int(MeasureChannel_L3) << true;
    QTest::newRow("TDD total") << 3 << false << 51 << int(MeasureChannel_Total) << false;
    QTest::newRow("measure 197 L1") << 3 << false << 197 << int(MeasureChannel_L1) << true;
    // The options are on in this row, so the refusal comes from the delta wiring and not from a
    // missing setting.
    QTest::newRow("current N on delta") << 4 << true << 32 << int(MeasureChannel_N) << false;
    QTest::newRow("frequency single L1N") << 1 << false << 235 << int(MeasureChannel_L1N) << true;
    // Unlike eventChannelOf, which treats mains type 0 as wiring without neutral, availability
    // refuses both L1N and L1L2.
    QTest::newRow("frequency invalid mains L1N")
        << 0 << false << 4 << int(MeasureChannel_L1N) << false;
    QTest::newRow("frequency invalid mains L1L2")
        << 0 << false << 4 << int(MeasureChannel_L1L2) << false;
    QTest::newRow("power split total") << 2 << false << 7 << int(MeasureChannel_Total) << true;
    QTest::newRow("power split L3") << 2 << false << 7 << int(MeasureChannel_L3) << false;
    QTest::newRow("power transducer 4P L1") << 10 << false << 222 << int(MeasureChannel_L1) << true;
    QTest::newRow("power wye N") << 3 << true << 12 << int(MeasureChannel_N) << false;
    QTest::newRow("power last mains total")
        << 12 << false << 243 << int(MeasureChannel_Total) << true;
    QTest::newRow("DPF single L1") << 1 << false << 9 << int(MeasureChannel_L1) << true;
    QTest::newRow("DPF single total") << 1 << false << 9 << int(MeasureChannel_Total) << false;
    QTest::newRow("DPF wye total") << 3 << false << 9 << int(MeasureChannel_Total) << true;
    QTest::newRow("harmonic angle single L2")
        << 1 << false << 17 << int(MeasureChannel_L2) << false;
    QTest::newRow("harmonic angle split L2") << 2 << false << 17 << int(MeasureChannel_L2) << true;
    QTest::newRow("unbalance single") << 1 << false << 25 << int(MeasureChannel_Total) << false;
    QTest::newRow("unbalance last mains") << 12 << false << 25 << int(MeasureChannel_Total) << true;
    QTest::newRow("sequence past the mains table")
        << 13 << false << 245 << int(MeasureChannel_Total) << false;
    QTest::newRow("temperature L1") << 1 << false << 36 << int(MeasureChannel_L1) << false;
    // Both options are on, and measures 27 and 37 still refuse NPE, which measures 0 and 2 offer
    // under the same settings.
    QTest::newRow("flicker NPE") << 3 << true << 27 << int(MeasureChannel_NPE) << false;
    QTest::newRow("measure 229 L3N") << 3 << false << 229 << int(MeasureChannel_L3N) << true;
    QTest::newRow("UR1 single L2N") << 1 << false << 33 << int(MeasureChannel_L2N) << false;
    QTest::newRow("RVC NPE") << 3 << true << 37 << int(MeasureChannel_NPE) << false;
    QTest::newRow("RVC wye without neutral L3L1")
        << 5 << false << 37 << int(MeasureChannel_L3L1) << true;
    QTest::newRow("RVC delta L1N") << 4 << false << 37 << int(MeasureChannel_L1N) << false;
    QTest::newRow("phase-to-phase transducer 4P L3L1")
        << 10 << false << 234 << int(MeasureChannel_L3L1) << true;
    QTest::newRow("phase-to-phase single")
        << 1 << false << 234 << int(MeasureChannel_L1L2) << false;
    // Gives 14 codes times three channels, 42 rows, on the wiring and options that offer the most.
    // Some codes, such as 224 and 225, are in the voltage or current set and still have no
    // channel.
    const int unclassed[] = {44, 47, 50, 130, 194, 223, 224, 225, 230, 232, 233, 244, 253, 255};
    for (int measure : unclassed) {
        // One voltage, one current and the total channel stand for the three classes. The row name
        // holds both numbers, so that a failure names its pair.
        for (MeasureChannel channel : {MeasureChannel_L1N, MeasureChannel_L1, MeasureChannel_Total})
            QTest::newRow(
                qPrintable(QStringLiteral("measure %1 channel %2").arg(measure).arg(int(channel))))
                << 3 << true << measure << int(channel) << false;
    }
}

// Setup order matters: the analyzer comes first, then clamps and mains type, then the neutral
// options that depend on them.
void TstVtl15CpsGeneralAvailability::isChannelAvailable()
{
    QFETCH(int, mains);
    QFETCH(bool, neutralOptions);
    QFETCH(int, measure);
    QFETCH(int, channel);
    QFETCH(bool, expected);
    // Declared before the section, so it is destroyed after it. The section is handed its address.
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    // Rows expecting N need clamps: with type 0 the N channel goes away while L2 stays, as the
    // next test shows.
    general.setClampsType(1);
    general.setMainsType(quint8(mains));
    // Both options are off in a new section; asking an invalid mains type for them warns.
    if (neutralOptions) {
        general.setNpeVoltageEnabled(true);
        general.setNCurrentEnabled(true);
    }
    QCOMPARE(general.isChannelAvailable(quint8(measure), MeasureChannel(channel)), expected);
}

// N current and N-PE voltage stay stored when their conditions go, but their channels go too.
void TstVtl15CpsGeneralAvailability::neutralChannelsFollowTheirConditions()
{
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setClampsType(1);
    // Split phase is used because it has a neutral, so both options can take effect, and because
    // it also remains in place on DC.
    general.setMainsType(2);
    general.setNpeVoltageEnabled(true);
    general.setNCurrentEnabled(true);
    QVERIFY(general.isChannelAvailable(15, MeasureChannel_NPE));
    QVERIFY(general.isChannelAvailable(1, MeasureChannel_N));

    // Taking the clamps away removes N but not L2, so the loss concerns the neutral channel and
    // not the whole current measure.
    general.setClampsType(0);
    QVERIFY(!general.isChannelAvailable(1, MeasureChannel_N));
    QVERIFY(general.isChannelAvailable(1, MeasureChannel_L2));
    // N returns without a second setNCurrentEnabled, which proves that the option stayed stored in
    // between.
    general.setClampsType(1);
    QVERIFY(general.isChannelAvailable(1, MeasureChannel_N));

    // Only the fake changes here. The section gets no notice, so its answer must come from asking
    // the analyzer again.
    analyzer.npeMeasurable = false;
    QVERIFY(!general.isChannelAvailable(0, MeasureChannel_NPE));
    analyzer.npeMeasurable = true;
    QVERIFY(general.isChannelAvailable(0, MeasureChannel_NPE));

    // Split phase stays split phase on DC; neither neutral channel is measured there.
    general.setNominalFrequency(2);
    // The mains type is checked first: had it changed with the frequency, the refusals below would
    // prove nothing about DC.
    QCOMPARE(int(general.mainsType()), 2);
    QVERIFY(!general.isChannelAvailable(15, MeasureChannel_NPE));
    QVERIFY(!general.isChannelAvailable(1, MeasureChannel_N));
    // The phase channel remains, so DC takes away the neutral channels and not the voltage
    // measures as such.
    QVERIFY(general.isChannelAvailable(20, MeasureChannel_L2N));
}

// The method chooses between groups of power measures. With method 0, measure 128 is supported but
// not available, while 6 and 196 are; with method 1, 129 is available and 8 is not. Measure 5 is
// available with both.
void TstVtl15CpsGeneralAvailability::passivePowerMethod()
{
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    // The measures tested here, 5 to 8, 128, 129 and 196, are current measures, so a clamps type
    // the analyzer rejects would hide them for another reason.
    general.setClampsType(1);
    general.setPassivePowerMethod(0);
    QVERIFY(general.isMeasureSupported(128));
    QVERIFY(!general.isMeasureAvailable(128));
    QVERIFY(general.isMeasureAvailable(6));
    // The norm query does not follow the stored method. With method 0 it accepts 128, which
    // isMeasureAvailable has just refused.
    QVERIFY(general.isMeasureAvailableForNorm(128));
    QVERIFY(!general.isMeasureAvailableForNorm(8));
    general.setPassivePowerMethod(1);
    QVERIFY(general.isMeasureAvailable(129));
    QVERIFY(!general.isMeasureAvailable(8));
    QVERIFY(general.isMeasureAvailable(5));
    general.setPassivePowerMethod(0);
    QVERIFY(general.isMeasureAvailable(196));
    QVERIFY(general.isMeasureAvailable(5));

    // A measure that no method hides still needs the analyzer: once 5 leaves its set, the next
    // query refuses it.
    analyzer.measures.remove(5);
    QVERIFY(!general.isMeasureAvailable(5));
}

void TstVtl15CpsGeneralAvailability::clampsGateCurrentMeasures()
{
    FakeGeneralAnalyzer analyzer;
    // The key is the nominal frequency, 0 at the start. The list leaves out type 0, the one a new
    // section has.
    analyzer.clamps[0] = {1, 2};
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);

    // Clamps type 0 is not on the list: no current measure, voltage measures unaffected.
    QVERIFY(!general.isMeasureAvailable(1));
    QVERIFY(general.isMeasureAvailable(0));
    // This set holds what the chosen clamps add. It is empty although voltage measure 0 is
    // available, so it is not a list of all usable measures.
    QVERIFY(general.measuresAllowedByClamps().isEmpty());

    analyzer.clamps[0] = {0, 1, 2};
    // With type 0 on the list, the same section offers the measure without any setter being
    // called.
    QVERIFY(general.isMeasureAvailable(1));

    general.setClampsType(2);
    // An accepted type other than 0 allows the whole current set and not a part of it.
    QCOMPARE(general.measuresAllowedByClamps(), Vtl15CpsGeneral::currentMeasures());
    // A stored type the analyzer does not allow is taken as none.
    general.setClampsType(9);
    // The getter itself reports 0 for the rejected 9, so its callers see the type in effect.
    QCOMPARE(int(general.clampsType()), 0);
    // Type 0 gives an empty set here too, yet measure 1 stays available because 0 is on the list.
    // An empty set must not be read as "no current measures".
    QVERIFY(general.measuresAllowedByClamps().isEmpty());
    QVERIFY(general.isMeasureAvailable(1));
    // The type asked about is the argument and not the one stored. An unknown type blocks measure
    // 1 but not the voltage measure 0.
    QVERIFY(!general.isMeasureAllowedByClamps(9, 1));
    QVERIFY(general.isMeasureAllowedByClamps(9, 0));

    // The clamps list is the one of the nominal frequency.
    analyzer.clamps[1] = {0, 2};
    // From here clamps[1] counts. Type 1 is on the list of frequency 0 but not on this one, so it
    // is now refused for measure 1, while type 2 is on both.
    general.setNominalFrequency(1);
    QVERIFY(!general.isMeasureAllowedByClamps(1, 1));
    QVERIFY(general.isMeasureAllowedByClamps(2, 1));
    QVERIFY(general.isMeasureAllowedByClamps(1, 0));
}

// The first and last code of each run of current measures need the clamps; their neighbours
// outside the runs do not.
void TstVtl15CpsGeneralAvailability::clampsGateEndsOfTheCurrentRanges_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<bool>("needsClamps");
    // Each pair is a code and whether it needs clamps. For the run 203 to 222, the rows 202 and
    // 223 must give 0 and the two ends 1, so a limit off by one fails.
    const int rows[][2] = {
        {0, 0},   {1, 1},   {2, 0},   {4, 0},   {5, 1},   {14, 1},  {15, 0},  {16, 1},  {19, 1},
        {20, 0},  {26, 1},  {44, 0},  {45, 1},  {46, 1},  {47, 0},  {51, 1},  {52, 0},  {111, 0},
        {112, 1}, {115, 1}, {116, 0}, {127, 0}, {128, 1}, {129, 1}, {130, 0}, {194, 0}, {195, 1},
        {197, 1}, {198, 0}, {202, 0}, {203, 1}, {222, 1}, {223, 0}, {224, 0}, {225, 1}, {227, 1},
        {228, 0}, {232, 0}, {233, 1}, {234, 0}, {235, 0}, {236, 1}, {243, 1}, {244, 0}, {248, 0},
        {249, 1}, {252, 1}, {253, 0}, {255, 0},
    };
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << bool(row[1]);
}

// Checks each code in three ways that have to agree: a rejected type, an accepted type and the
// static set.
void TstVtl15CpsGeneralAvailability::clampsGateEndsOfTheCurrentRanges()
{
    QFETCH(int, measure);
    QFETCH(bool, needsClamps);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    // Type 9 is not on the analyzer's list at 50 Hz, type 2 is.
    QCOMPARE(general.isMeasureAllowedByClamps(9, quint8(measure)), !needsClamps);
    // An accepted type blocks nothing, whether the code is a current measure or not.
    QVERIFY(general.isMeasureAllowedByClamps(2, quint8(measure)));
    // Ties the gate to the published set, so that the two cannot drift apart at these codes.
    QCOMPARE(Vtl15CpsGeneral::currentMeasures().contains(quint8(measure)), needsClamps);
}

// The class with Q_OBJECT is in a .cpp file, so its moc file is included after it; without that
// the meta-object would be missing at link time.
VTL_TEST_MAIN_CORE(TstVtl15CpsGeneralAvailability)
#include "tst_vtl15cpsgeneralavailability.moc"
