// The RMS layout by analyzer type and frequency code (the R91 meters' as the R57's): 12 slots at
// "60Hz", 10 at "50Hz", the R18 refusing "DC" while the others take the 10-slot table, unknown types and codes refused with
// their warnings, and the periods before and after an event; the oscillogram layout by analyzer
// type and frequency code with its sample counts, periods around an event, offsets and fraction.

#include "WaveformLayout.h"

#include "VtlTest.h"

using namespace Vtl15;

// Checks the period layouts that makeRmsLayout and oscillogramLayout fill in, driven by tables: Qt
// Test runs each _data method first and then calls the method of the same name once for each row
// it added. The two layout tests look at the status, the number of periods, the periods around an
// event and selected table entries, while the last test compares all sixteen entries of the period
// table. Each run starts from a fresh WaveformLayout, so a refused combination is expected to
// leave the counts at zero.
class TestWaveformLayout : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
    void oscillogramLayouts_data();
    void oscillogramLayouts();
    void oscillogramSampleCounts_data();
    void oscillogramSampleCounts();
};

// QFETCH finds a column by its name and type, so the columns here and the fetches in layouts()
// must change together. The codes are written as quint8(...) because a bare literal is an int,
// which Qt Test refuses in a quint8 column.
void TestWaveformLayout::layouts_data()
{
    QTest::addColumn<quint8>("analyzer");
    QTest::addColumn<quint8>("frequency");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("warning");
    // Event periods: 100 after, 30 before (percent of a window of 200).
    QTest::newRow("R35 at 60 Hz") << quint8(5) << quint8(1) << 0 << 12 << 1 << 4 << QString();
    // The expected counts fit the two percentages with the fraction cut off: 10 periods give 10 ×
    // 30 / 200 = 1.5, so 1 before, and 10 × (100 − 30) / 200 = 3.5, so 3 after. With 12 periods
    // the same sums are 1.8 and 4.2, so 1 and 4.
    QTest::newRow("R69 at 50 Hz") << quint8(11) << quint8(0) << 0 << 10 << 1 << 3 << QString();
    QTest::newRow("R57 at DC") << quint8(9) << quint8(2) << 0 << 10 << 1 << 3 << QString();
    // Refused with Status_NotSet and no warning, while the unknown codes below expect
    // Status_OperationError together with a message.
    QTest::newRow("R18 at DC") << quint8(0) << quint8(2) << int(Status_NotSet) << 0 << 0 << 0
                               << QString();
    QTest::newRow("R18 at 60 Hz") << quint8(0) << quint8(1) << 0 << 12 << 1 << 4 << QString();
    QTest::newRow("R35b at 50 Hz") << quint8(6) << quint8(0) << 0 << 10 << 1 << 3 << QString();
    QTest::newRow("R43 at 50 Hz") << quint8(8) << quint8(0) << 0 << 10 << 1 << 3 << QString();
    QTest::newRow("R64 at DC") << quint8(10) << quint8(2) << 0 << 10 << 1 << 3 << QString();
    QTest::newRow("R82 at 60 Hz") << quint8(13) << quint8(1) << 0 << 12 << 1 << 4 << QString();
    QTest::newRow("HQZ-R57 at 50 Hz") << quint8(16) << quint8(0) << 0 << 10 << 1 << 3 << QString();
    // The R91 meters' recordings keep their RMS values as the R57's do.
    QTest::newRow("DVX-R91 at 50 Hz") << quint8(14) << quint8(0) << 0 << 10 << 1 << 3 << QString();
    QTest::newRow("DVX-R91-PS at 60 Hz")
        << quint8(15) << quint8(1) << 0 << 12 << 1 << 4 << QString();
    QTest::newRow("JMV-R91 at DC") << quint8(17) << quint8(2) << 0 << 10 << 1 << 3 << QString();
    QTest::newRow("unknown frequency") << quint8(16) << quint8(3) << int(Status_OperationError) << 0
                                       << 0 << 0 << QStringLiteral("Unknown frequency");
    // Type 2 has no RMS layout, although oscillogramLayouts_data() expects an oscillogram layout
    // for it. Its message is its own, not the one for unknown types.
    QTest::newRow("R26") << quint8(2) << quint8(0) << int(Status_OperationError) << 0 << 0 << 0
                         << QStringLiteral("OQTR26 - Invalid code for OQTR26!!!");
    // Type 12 lies between the accepted 11 and 13, and the refused 7 between 6 and 8, so a plain
    // range check on the type would not be enough.
    QTest::newRow("type between the listed ones")
        << quint8(12) << quint8(0) << int(Status_OperationError) << 0 << 0 << 0
        << QStringLiteral("Unknown analyzer type!");
    QTest::newRow("largest type") << quint8(255) << quint8(1) << int(Status_OperationError) << 0
                                  << 0 << 0 << QStringLiteral("Unknown analyzer type!");
    QTest::newRow("unknown analyzer") << quint8(7) << quint8(0) << int(Status_OperationError) << 0
                                      << 0 << 0 << QStringLiteral("Unknown analyzer type!");
}

void TestWaveformLayout::layouts()
{
    QFETCH(quint8, analyzer);
    QFETCH(quint8, frequency);
    QFETCH(int, status);
    QFETCH(int, used);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, warning);
    // ignoreMessage also demands the message: the test fails if the warning does not arrive with
    // exactly this text. It has to be registered before the call that emits it.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    WaveformLayout layout;
    QCOMPARE(int(makeRmsLayout(analyzer, frequency, 100.0, 30.0, layout)), status);
    QCOMPARE(int(layout.periodsPerWindow), used);
    QCOMPARE(int(layout.periodsBefore), before);
    QCOMPARE(int(layout.periodsAfter), after);
    // Entry 2 tells the two tables apart: it is filled with twelve periods and stays 0 with ten.
    // Refused rows have used = 0 and skip both checks.
    if (used == 12)
        QCOMPARE(layout.periodTable[2], qint16(2));
    if (used == 10)
        QCOMPARE(layout.periodTable[2], qint16(0));
}

void TestWaveformLayout::oscillogramLayouts_data()
{
    QTest::addColumn<quint8>("analyzer");
    QTest::addColumn<quint8>("frequency");
    QTest::addColumn<quint16>("pre");
    QTest::addColumn<quint16>("whole");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("periods");
    // Sample counts of periods 0, 2 and the last one, and the record total.
    QTest::addColumn<QVector<int>>("counts");
    // Outside type 2 the accepted rows with whole above pre expect before = pre and after = whole
    // − pre: 3 and 8 give 3 and 5. For type 2 one period moves from before to after: 2 and 6 give
    // 1 and 5, still 6 together.
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("firstOffset");
    QTest::addColumn<int>("lastOffset");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("warning");
    QTest::newRow("R18 at 50 Hz") << quint8(0) << quint8(0) << quint16(2) << quint16(6) << 0 << 10
                                  << QVector<int>{205, 204, 205, 2048} << 2 << 4 << -2 << 0 << 0.0
                                  << QString();
    QTest::newRow("R18 at 60 Hz") << quint8(0) << quint8(1) << quint16(3) << quint16(8) << 0 << 12
                                  << QVector<int>{171, 171, 171, 2048} << 3 << 5 << -2 << 0 << 0.0
                                  << QString();
    QTest::newRow("R18 at DC") << quint8(0) << quint8(2) << quint16(2) << quint16(6)
                               << int(Status_NotSet) << 0 << QVector<int>{0, 0, 0, 0} << 0 << 0 << 0
                               << 0 << 0.0 << QString();
    // Type 2 has 256 samples in each period, so its record grows with the number of periods: 2560
    // for ten, 3072 for twelve. Its offsets follow the period count too: −9 and −7 are 1 − 10 and
    // 3 − 10, and twelve periods give −11 and −9.
    QTest::newRow("R26 at 50 Hz") << quint8(2) << quint8(0) << quint16(2) << quint16(6) << 0 << 10
                                  << QVector<int>{256, 256, 256, 2560} << 1 << 5 << -9 << -7 << 0.25
                                  << QString();
    QTest::newRow("R26 at 60 Hz") << quint8(2) << quint8(1) << quint16(2) << quint16(6) << 0 << 12
                                  << QVector<int>{256, 256, 256, 3072} << 1 << 5 << -11 << -9
                                  << 0.25 << QString();
    QTest::newRow("R26 at DC") << quint8(2) << quint8(2) << quint16(2) << quint16(6)
                               << int(Status_NotSet) << 0 << QVector<int>{0, 0, 0, 0} << 0 << 0 << 0
                               << 0 << 0.0 << QString();
    QTest::newRow("R35 at DC") << quint8(5) << quint8(2) << quint16(1) << quint16(6) << 0 << 10
                               << QVector<int>{205, 204, 205, 2048} << 1 << 5 << -2 << 0 << 0.0
                               << QString();
    // The difference 2 − 4 must end as 0 periods after the event, not as a negative or wrapped
    // number, while before keeps its 4.
    QTest::newRow("whole below pre")
        << quint8(17) << quint8(1) << quint16(4) << quint16(2) << 0 << 12
        << QVector<int>{171, 171, 171, 2048} << 4 << 0 << -2 << 0 << 0.0 << QString();
    QTest::newRow("unknown frequency")
        << quint8(5) << quint8(3) << quint16(2) << quint16(6) << int(Status_OperationError) << 0
        << QVector<int>{0, 0, 0, 0} << 0 << 0 << 0 << 0 << 0.0
        << QStringLiteral("Unknown frequency");
    QTest::newRow("unknown analyzer")
        << quint8(12) << quint8(0) << quint16(2) << quint16(6) << int(Status_OperationError) << 0
        << QVector<int>{0, 0, 0, 0} << 0 << 0 << 0 << 0 << 0.0
        << QStringLiteral("Unknown analyzer type!");
}

void TestWaveformLayout::oscillogramLayouts()
{
    QFETCH(quint8, analyzer);
    QFETCH(quint8, frequency);
    QFETCH(quint16, pre);
    QFETCH(quint16, whole);
    QFETCH(int, status);
    QFETCH(int, periods);
    QFETCH(QVector<int>, counts);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, firstOffset);
    QFETCH(int, lastOffset);
    QFETCH(double, fraction);
    QFETCH(QString, warning);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    WaveformLayout layout;
    QCOMPARE(int(oscillogramLayout(analyzer, frequency, pre, whole, layout)), status);
    QCOMPARE(int(layout.periodsPerWindow), periods);
    QCOMPARE(int(samplesOf(layout, 0)), counts[0]);
    QCOMPARE(int(samplesOf(layout, 2)), counts[1]);
    // A refused layout has no periods, so the index passed here and to samplesUpTo below is −1;
    // both must return 0 for it.
    QCOMPARE(int(samplesOf(layout, periods - 1)), periods ? counts[2] : 0);
    QCOMPARE(int(totalSamples(layout)), counts[3]);
    QCOMPARE(int(samplesUpTo(layout, periods - 1)), counts[3]);
    // Period 0 is the entry 13; entries 0 and 1 are never used.
    QCOMPARE(int(layout.periodTable[13]), counts[0]);
    QCOMPARE(layout.periodTable[0] + layout.periodTable[1], 0);
    QCOMPARE(int(layout.periodsBefore), before);
    QCOMPARE(int(layout.periodsAfter), after);
    QCOMPARE(int(layout.firstOffset), firstOffset);
    QCOMPARE(int(layout.secondOffset), lastOffset);
    QCOMPARE(layout.scale, fraction);
}

void TestWaveformLayout::oscillogramSampleCounts_data()
{
    QTest::addColumn<quint8>("analyzer");
    QTest::addColumn<quint8>("frequency");
    // The sample counts of periods 0, 1, 2, ... (0 for a period the layout has not).
    QTest::addColumn<QVector<int>>("counts");
    // Periods of uneven length keep the record at 2048 samples, which neither 10 nor 12 divides: 8
    // × 205 + 2 × 204 = 2048 here, and 8 × 171 + 4 × 170 = 2048 at 60 Hz.
    const QVector<int> at50Hz{205, 205, 204, 205, 205, 205, 205, 204, 205, 205, 0, 0};
    const QVector<int> at60Hz{171, 170, 171, 171, 170, 171, 171, 170, 171, 171, 170, 171};
    QTest::newRow("R18 at 50 Hz") << quint8(0) << quint8(0) << at50Hz;
    QTest::newRow("R18 at 60 Hz") << quint8(0) << quint8(1) << at60Hz;
    QTest::newRow("R69 at DC") << quint8(11) << quint8(2) << at50Hz;
    QTest::newRow("JMV-R91 at 60 Hz") << quint8(17) << quint8(1) << at60Hz;
    QTest::newRow("R26 at 50 Hz") << quint8(
        2) << quint8(0) << QVector<int>{256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 0, 0};
    QTest::newRow("R26 at 60 Hz") << quint8(2) << quint8(1) << QVector<int>(12, 256);
}

void TestWaveformLayout::oscillogramSampleCounts()
{
    QFETCH(quint8, analyzer);
    QFETCH(quint8, frequency);
    QFETCH(QVector<int>, counts);
    WaveformLayout layout;
    QCOMPARE(oscillogramLayout(analyzer, frequency, 2, 6, layout), Status_Ok);
    // Period i is entry 13 - i; entries 0, 1, 14 and 15 stay 0.
    QVector<int> entries(16, 0);
    // Fills entries 13 down to 2, so each row must supply at least twelve counts. The ten-period
    // rows end in two zeros, which land in entries 3 and 2.
    for (int i = 0; i < 12; ++i)
        entries[13 - i] = counts.at(i);
    // Comparing the whole table also finds a count that sits in the wrong entry, which a total
    // would not show.
    for (int k = 0; k < 16; ++k)
        QCOMPARE(int(layout.periodTable[std::size_t(k)]), entries.at(k));
}

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the generated meta-object code would be missing at link time.
VTL_TEST_MAIN_CORE(TestWaveformLayout)
#include "tst_waveformlayout.moc"
