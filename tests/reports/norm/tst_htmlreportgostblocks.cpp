// The GOST blocks over a data set filled here: the voltage deviation table with the shares of
// values outside the tolerance, the flicker and total harmonics tables, and the GOST report
// that carries them in the order of its block list.

#include "VtlTest.h"

#include "NormBlockReport.h"
#include "ReportsAnalyzerCharacteristics.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataUser.h"
#include "ReportsDataVoltage.h"
#include "VoltageEventTables.h"

#include <QtTest/QtTest>

#include <limits>

using namespace Reports;

namespace {

// The fixtures fill this one sample index and no other. Its place in the argument list differs:
// the voltage, frequency and asymmetry setters take it last, while the harmonics setValue takes it
// before the phase.
constexpr int kAllSamples = 3;

// Builds a voltage record in which a single figure varies: shareL1, the percentage of phase 1
// values inside band 0. The other five shares are 100, so a test can attribute a figure other than
// 0.00 in the share cells to that argument. The caller owns the record and hands it on to
// setVoltage.
std::unique_ptr<ReportsDataVoltage> deviation(double shareL1)
{
    auto record = std::make_unique<ReportsDataVoltage>();
    record->setNominalVoltage(230.0);
    // Band 0 is 230 V plus or minus 5 %, so 218.5 to 241.5; band 1 is plus or minus 10 %, so 207
    // to 253.
    record->setTolerance(0, CommonRepresentations::ToleranceRange(218.5, 241.5), kAllSamples);
    record->setTolerance(1, CommonRepresentations::ToleranceRange(207.0, 253.0), kAllSamples);
    for (int band = 0; band < 2; ++band) {
        record->setCheckRequired(true, band, kAllSamples);
        // The second index selects the band and the third the kind of figure: 3 is the share the
        // norm requires (stored under phase 0), 0 the share reached, 1 the highest and 2 the
        // lowest value. Band 0 thus requires 95 % and band 1 100 %.
        record->setValue(band == 0 ? 95.0 : 100.0, band, 3, 0, kAllSamples);
        // Phases are bit values, so L3 is 4 and not 3; a plain count from 1 to 3 would fill the
        // wrong slot.
        for (const int phase : {1, 2, 4}) {
            record->setNoData(false, band, phase, kAllSamples);
            record->setValue(phase == 1 && band == 0 ? shareL1 : 100.0, band, 0, phase,
                             kAllSamples);
            // Both extremes, 240 and 220, lie inside the narrower band of 218.5 to 241.5, hence
            // inside the wider one too, and give the report no reason to mark them.
            record->setValue(240.0, band, 1, phase, kAllSamples);
            record->setValue(220.0, band, 2, phase, kAllSamples);
        }
    }
    return record;
}

} // namespace

// Each test fills the data set of a fresh NormBlockReport and then searches the HTML it returns.
// report.html(n) renders the single block of type n, while report.norm().html() renders the whole
// report. The expectations are literal pieces of markup, so a change to a cell's attributes or
// number format shows up here as well as a wrong value.
class TstHtmlReportGostBlocks : public QObject
{
    Q_OBJECT

private slots:
    void voltageDeviationShowsSharesOutside()
    {
        NormBlockReport report;
        report.set()->setGost(true);
        // 97.5 stays above the 95 % that band 0 requires, so the cell is expected as a plain
        // number without the red mark.
        report.set()->setVoltage(deviation(97.5));
        const QString html = report.html(18);
        QVERIFY(html.contains(QStringLiteral("Values out of tolerance")));
        // 100 minus the share within tolerance.
        QVERIFY(html.contains(QStringLiteral(">2.50</td>")));
        // Three phases in two bands give six shares. One is the 2.50 above, and the other five are
        // 100 - 100 = 0.00.
        QCOMPARE(html.count(QStringLiteral(">0.00</td>")), 5);
        // The percentage in the heading comes from the required share stored under kind 3, printed
        // with two decimals.
        QVERIFY(html.contains(QStringLiteral("Voltage deviation (95.00% of measurements)")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void frequencyDeviation()
    {
        NormBlockReport report;
        report.set()->setGost(true);
        auto record = std::make_unique<ReportsDataFrequency>();
        record->setTolerance(0, CommonRepresentations::ToleranceRange(49.8, 50.2), kAllSamples);
        record->setTolerance(1, CommonRepresentations::ToleranceRange(49.6, 50.4), kAllSamples);
        // The argument order here is band, kind, value, unlike the voltage record, where the value
        // comes first. The kinds keep their meaning: 3 the required share, 0 the share reached, 1
        // the maximum, 2 the minimum.
        record->setValue(0, 3, 95.0, kAllSamples);
        record->setValue(1, 3, 100.0, kAllSamples);
        // Band 0 reaches 90 of the required 95 %, which must appear as 100 - 90 = 10.00 with the
        // red mark; band 1 reaches its full 100 % and gives the plain 0.00.
        record->setValue(0, 0, 90.0, kAllSamples);
        record->setValue(1, 0, 100.0, kAllSamples);
        // The extremes are stored for band 1 only, whose limits are 49.6 and 50.4: 50.5 lies above
        // the upper one, 49.9 between the two.
        record->setValue(1, 1, 50.5, kAllSamples);
        record->setValue(1, 2, 49.9, kAllSamples);
        report.set()->setFrequency(std::move(record));
        const QString html = report.html(14);
        QVERIFY(html.contains(QStringLiteral("FREQUENCY DEVIATION")));
        QVERIFY(html.contains(QStringLiteral("Frequency deviation (95.00% of measurements)")));
        // 100 minus the shares within the bands; the normal band misses its share.
        QVERIFY(html.contains(QStringLiteral("<font color=\"red\">10.00*</font>")));
        QVERIFY(html.contains(QStringLiteral(">0.00</td>")));
        // The maximum leaves the maximum band, the minimum stays within it.
        QVERIFY(html.contains(QStringLiteral("<font color=\"red\">50.50*</font>")));
        QVERIFY(html.contains(QStringLiteral(">49.90</td>")));
        QVERIFY(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void unbalanceFactors()
    {
        NormBlockReport report;
        report.set()->setGost(true);
        // The same figures go into two records, one for each unbalance factor, and only the share
        // reached differs (98 and 99), so the two results can be told apart in one page. Every
        // pass needs a new record because the setter takes ownership of it.
        for (const bool zeroSequence : {false, true}) {
            auto record = std::make_unique<ReportsDataAsymmetry>();
            record->setRange(CommonRepresentations::ToleranceRange(0.0, 2.0), 0, kAllSamples);
            record->setRange(CommonRepresentations::ToleranceRange(0.0, 4.0), 1, kAllSamples);
            for (int band = 0; band < 2; ++band) {
                record->setNoData(false, band, kAllSamples);
                // In this record the kind comes before the band: 3 is the required share, 0 the
                // share reached and 1 an unbalance value. That value, 1.5, fits both ranges, 0 to
                // 2 and 0 to 4.
                record->setValue(band == 0 ? 95.0 : 100.0, 3, band, kAllSamples);
                record->setValue(zeroSequence ? 99.0 : 98.0, 0, band, kAllSamples);
                record->setValue(1.5, 1, band, kAllSamples);
            }
            if (zeroSequence)
                report.set()->setUnbalanceZero(std::move(record));
            else
                report.set()->setUnbalanceNegative(std::move(record));
        }
        const QString html = report.html(22);
        QVERIFY(html.contains(QStringLiteral("K<sub>2U</sub> factor (95.00% of measurements)")));
        // The heading of the second band is expected with a bare 100 %, without the two decimals
        // that the first band's 95.00 carries.
        QVERIFY(html.contains(QStringLiteral("K<sub>2U</sub> factor (100% of measurements)")));
        QVERIFY(html.contains(QStringLiteral("K<sub>0U</sub> factor (95.00% of measurements)")));
        QVERIFY(html.contains(QStringLiteral("Values out of tolerance")));
        // Shares outside the tolerance: 100 minus 98 and 100 minus 99.
        QVERIFY(html.contains(QStringLiteral(">2.00</td>")));
        QVERIFY(html.contains(QStringLiteral(">1.00</td>")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    // A row names the block type, the event code used to fill the counts, the size of the value
    // grid, and where the marked count must land. durationId is the id under which the count is
    // stored and column the zero-based cell in which it is shown; the two differ, for example id 4
    // against column 2 for dips.
    void eventCountTables_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("eventCode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("rowLabel");
        QTest::addColumn<int>("durationId");
        QTest::addColumn<int>("column");
        QTest::newRow("dips") << 19 << 1 << 5 << 6 << QStringLiteral("10.00 ≤ u &lt; 40.00") << 4
                              << 2;
        // The interruption table has a single voltage class, which exercises the fallback in the
        // fill loop and the page-break mark after a one-row table.
        QTest::newRow("interruptions")
            << 20 << 4 << 1 << 7 << QStringLiteral(" u &lt; 5.00") << 9 << 6;
        QTest::newRow("overvoltages")
            << 21 << 0 << 4 << 6 << QStringLiteral("120.00 &lt; u ≤ 140.00") << 1 << 0;
    }

    void eventCountTables()
    {
        QFETCH(int, type);
        QFETCH(int, eventCode);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QString, rowLabel);
        QFETCH(int, durationId);
        QFETCH(int, column);
        NormBlockReport report;
        report.set()->setGost(true);
        VoltageEventTables tables;
        const QList<int> voltages = voltageRangeIds(eventCode);
        // Every voltage class gets a count in the same duration class: 5 for the second class, 1
        // for the others. When there is only one class, value(1, first) falls back to it and it
        // gets the 5. Reading a neighbouring row would therefore find 1 where 5 is expected.
        for (const int voltage : voltages)
            setVoltageEventCount(tables, eventCode, voltage, durationId,
                                 voltage == voltages.value(1, voltages.first()) ? 5 : 1);
        report.set()->setVoltageEventTables(tables);
        const QString html = report.html(type);

        QVERIFY(!html.contains(QStringLiteral("##")));
        // Every page-break mark in the form the page breaking reads (two digits and a height of
        // three), the one that closes a table of a single row too.
        const QRegularExpression wellFormed(
            QStringLiteral("<!-- PAGE_BREAK_(INFO|LITE|HARD)_[0-9]{2}=[0-9]{3} -->"));
        // The loose pattern counts all marks and the strict one only the well-formed ones, so a
        // single mark with, say, a two-digit height makes the counts differ.
        QCOMPARE(html.count(QRegularExpression(QStringLiteral("PAGE_BREAK_"))),
                 html.count(wellFormed));
        QVERIFY(html.contains(QRegularExpression(
            QStringLiteral("</table><hr size=\"1\"><!-- PAGE_BREAK_INFO_[0-9]{2}=016 -->"))));
        // Matches a value cell that holds plain text only. A cell with nested markup, such as a
        // red mark, would not match and would lower the count.
        const QRegularExpression valueCell(
            QStringLiteral("<td align=\"center\" class=\"value\">([^<]*)</td>"));
        // For dips this is 5 * 6 = 30 cells, for interruptions 1 * 7 = 7 and for overvoltages 4 *
        // 6 = 24.
        QCOMPARE(html.count(valueCell), rows * columns);
        // The row of the class: its label, then the counts by duration class.
        const int label = html.indexOf(rowLabel);
        // indexOf gives -1 when the label is absent, so this check has to come before the row is
        // cut out. On failure the whole page is printed.
        QVERIFY2(label > 0, qPrintable(html));
        const QString row = html.mid(label, html.indexOf(QStringLiteral("</tr>"), label) - label);
        QStringList counts;
        auto match = valueCell.globalMatch(row);
        while (match.hasNext())
            counts << match.next().captured(1);
        // A failed QCOMPARE leaves the test function, so this size check also keeps at(column)
        // below within range.
        QCOMPARE(counts.size(), columns);
        QCOMPARE(counts.at(column), QStringLiteral("5"));
        // Duration classes that were never filled must read "0", not an empty cell or dashes.
        QCOMPARE(counts.count(QStringLiteral("0")), columns - 1);
    }

    // Beside every result table the uncertainty of the recording's analyzer model and of the
    // measurement class of the report form; a model without figures shows "---" there.
    void uncertaintyBesideTheTables_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("measurementClass");
        QTest::addColumn<QString>("analyzerVoltage");
        QTest::addColumn<QString>("classVoltage");
        // Class S is 1 and class A is 0. The analyzer's figure and the class's figure differ in
        // both rows, so swapping the two cells would be noticed.
        QTest::newRow("R35 analyzer, class S")
            << QStringLiteral("OQT-R35") << 1 << QStringLiteral("&plusmn;0.1")
            << QStringLiteral("&plusmn;0.5");
        QTest::newRow("analyzer without figures, class A")
            << QStringLiteral("OQT-R57") << 0 << QStringLiteral("---")
            << QStringLiteral("&plusmn;0.1");
    }
    void uncertaintyBesideTheTables()
    {
        QFETCH(QString, model);
        QFETCH(int, measurementClass);
        QFETCH(QString, analyzerVoltage);
        QFETCH(QString, classVoltage);
        NormBlockReport report;
        report.set()->setEcuadorian(false);
        report.set()->setGost(true);
        report.set()->setVoltage(deviation(100.0));
        // user() is assigned through, which replaces the whole user record; the model in second
        // place is what selects the analyzer's figures.
        report.set()->user() = ReportsDataUser(QStringLiteral("Point 1"), model,
                                               QStringLiteral("1.0"), QStringLiteral("WA0000"));
        report.data.standardReportAdditionalDataPtr()->setAnalyzerClass(measurementClass);
        const QString html = report.html(18);
        const QString cell = QStringLiteral("<td width=\"25%\" align=\"center\" class=\"value\">");
        // Label and cell are joined without a gap, so the figure must stand in the cell directly
        // after its label and not just somewhere on the page.
        QVERIFY2(html.contains(QStringLiteral("Measurement uncertainty of the analyzer</td>") + cell
                               + analyzerVoltage + QStringLiteral("</td>")),
                 qPrintable(html));
        QVERIFY(
            html.contains(QStringLiteral("Measurement uncertainty of the measurement class</td>")
                          + cell + classVoltage + QStringLiteral("</td>")));
        QVERIFY(!html.contains(QStringLiteral("##")));

        // Every GOST table of the report carries its row, the harmonics list two.
        const QString whole = report.norm().html();
        QVERIFY(!whole.contains(QStringLiteral("##")));
        // Only the voltage record is filled, so the count also covers tables that have no data:
        // they must still carry their uncertainty row.
        QCOMPARE(whole.count(QStringLiteral("Measurement uncertainty of the analyzer")), 11);
        // The expected formula is the same for both data rows, although the class passed in
        // differs.
        QCOMPARE(ReportsNorm::characteristicText(
                     3, *report.set()->analyzerCharacteristics(measurementClass)),
                 QStringLiteral("K<sub>U</sub> &ge; &plusmn;1% U<sub>nom</sub> : &plusmn;5% * "
                                "K<sub>U</sub>"));
        QCOMPARE(ReportsNorm::characteristicText(
                     9, *report.set()->analyzerCharacteristics(measurementClass)),
                 QStringLiteral("&plusmn;0.2 U<sub>nom</sub>"));
    }

    // The THD of the normal limit (record 0): 0 - 8 % for 95 % of the values; of the maximum
    // limit (record 1): 0 - 12 % for all values. L1 keeps 99 % of its values within the normal
    // limit (shown as the 1.00 % outside it) and reaches 7 %; L2's share and L3's value are the
    // row's.
    void totalHarmonicDistortion_data()
    {
        QTest::addColumn<double>("shareL2");
        QTest::addColumn<double>("valueL3");
        QTest::addColumn<bool>("l3Evaluated");
        QTest::addColumn<double>("normalLimit");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("footnote");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QString none = QStringLiteral("---");
        // Both figures sit exactly on their limits: a share of 95 against the required 95, and 8.0
        // against the limit of 8. Equality counts as kept, so neither is marked.
        QTest::newRow("within limits")
            << 95.0 << 8.0 << true << 8.0
            << QStringList{QStringLiteral("5.00"), QStringLiteral("8.00")} << false;
        QTest::newRow("share below the requirement")
            << 90.0 << 7.0 << true << 8.0
            << QStringList{QStringLiteral("<font color=\"red\">10.00*</font>")} << true;
        QTest::newRow("value over the normal limit")
            << 95.0 << 9.0 << true << 8.0
            << QStringList{QStringLiteral("<font color=\"red\">9.00*</font>")} << true;
        // L3 holds 9.0, over the limit of 8, but its channel is off: the cell shows dashes and the
        // value must not raise the footnote.
        QTest::newRow("phase without values")
            << 95.0 << 9.0 << false << 8.0 << QStringList{none} << false;
        // NaN stands for a value that was not measured; it must come out as dashes and not count
        // as exceeding.
        QTest::newRow("missing values")
            << nan << nan << true << 8.0 << QStringList{none, none} << false;
        // The norm gives no normal THD limit: its cells are hidden and nothing exceeds it.
        QTest::newRow("no normal limit")
            << 90.0 << 9.0 << true << 0.0 << QStringList{none} << false;
    }

    void totalHarmonicDistortion()
    {
        QFETCH(double, shareL2);
        QFETCH(double, valueL3);
        QFETCH(bool, l3Evaluated);
        QFETCH(double, normalLimit);
        QFETCH(QStringList, cells);
        QFETCH(bool, footnote);
        NormBlockReport report;
        report.set()->setEcuadorian(false);
        report.set()->setGost(true);
        // Key 0 is the normal limit that the data row steers. Key 1 is the maximum limit and stays
        // the same in every row.
        for (const int key : {0, 1}) {
            auto record = std::make_unique<ReportsDataHarmonics>();
            record->setSkipUnlimitedOrders(true);
            record->setTolerance(
                0, CommonRepresentations::ToleranceRange(0.0, key == 0 ? normalLimit : 12.0));
            record->setValue(key == 0 ? 95.0 : 100.0, 3, 0, kAllSamples, 0, 0);
            for (const int phase : {1, 2, 4}) {
                // Only L3 of the normal record can be switched off; the maximum record keeps all
                // three channels, so its 11.00 is still expected.
                record->setChannelEnabled(key == 1 || phase != 4 || l3Evaluated, phase,
                                          kAllSamples);
                const bool row = key == 0;
                // In the normal record L1 and L3 get 99 and L2 the row's share; in the maximum
                // record all phases get 100.
                record->setValue(row && phase == 2 ? shareL2 : (row ? 99.0 : 100.0), 0, 0,
                                 kAllSamples, phase, 0);
                // In the normal record L1 and L2 get 7 and L3 the row's value. The maximum
                // record's 11 stays below its limit of 12.
                record->setValue(row && phase == 4 ? valueL3 : (row ? 7.0 : 11.0), 1, 0,
                                 kAllSamples, phase, 0);
            }
            report.set()->setVoltageHarmonics(std::move(record), key);
        }
        const QString html = report.html(17);
        QVERIFY(html.contains(QStringLiteral("TOTAL HARMONIC DISTORTION")));
        for (const QString& cell : cells)
            QVERIFY2(html.contains(QStringLiteral(">%1</td>").arg(cell)), qPrintable(html));
        // The maximum limit holds in every row: 0.00 % of the values outside it, 11 % reached.
        QVERIFY(html.contains(QStringLiteral(">0.00</td>")));
        QVERIFY(html.contains(QStringLiteral(">11.00</td>")));
        // Each row breaks at most one limit, so there is exactly one red mark when the footnote is
        // expected and none otherwise.
        QCOMPARE(html.count(QStringLiteral("<font color=\"red\">")), footnote ? 1 : 0);
        QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), footnote);
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void gostReportCarriesItsBlocksInOrder()
    {
        NormBlockReport report;
        report.set()->setEcuadorian(false);
        report.set()->setGost(true);
        report.set()->setVoltage(deviation(100.0));
        // The block list depends on the report kind, so the flags are checked to give the GOST
        // kind before the order is tested.
        QCOMPARE(report.set()->reportKind(), 2);
        const QString html = report.norm().html();
        // Voltage deviation (18), frequency deviation (14), unbalance (22), total harmonics (17), Pst (13), Plt (12), the
        // overvoltage (21), dip (19) and interruption (20) counts, then the ending.
        const QStringList titles = {QStringLiteral("MEASUREMENTS STATISTICS"),
                                    QStringLiteral("VOLTAGE DEVIATION"),
                                    QStringLiteral("FREQUENCY DEVIATION"),
                                    QStringLiteral("VOLTAGE UNBALANCE"),
                                    QStringLiteral("TOTAL HARMONIC DISTORTION"),
                                    QStringLiteral("FLICKER PST"),
                                    QStringLiteral("FLICKER PLT")};
        int from = 0;
        // Every search starts at the previous title, so a title that appears only earlier gives -1
        // and fails like an absent one. Blocks without data must show their titles too, since only
        // voltage is filled.
        for (const QString& title : titles) {
            const int at = html.indexOf(title, from);
            QVERIFY2(at > from, qPrintable(title));
            from = at;
        }
        QVERIFY(html.startsWith(QStringLiteral("<html><head>")));
        QVERIFY(html.endsWith(QStringLiteral("</html>")));
        QVERIFY(html.contains(QStringLiteral("Plt 100.00% value")));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// after it; otherwise its meta-object code would be undefined at link time.
VTL_TEST_MAIN(TstHtmlReportGostBlocks)
#include "tst_htmlreportgostblocks.moc"
