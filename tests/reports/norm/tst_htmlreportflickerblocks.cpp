// The flicker Plt and Pst blocks over a data set filled here: the requirement and tolerance texts,
// the per-phase cells with their marking, the footnote row of a failing phase, the markers and
// the Pst block's own data.

#include "VtlTest.h"

#include "NormBlockReport.h"
#include "ReportsDataPltPst.h"
#include "ToleranceRange.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

// Power class index of the evaluation over all samples; fill() stores under it unless a test names
// another class.
constexpr int kAll = 3;
constexpr int kPltBlock = 6;
constexpr int kPstBlock = 7;

// Builds the exact markup of a failing value. The caller passes the asterisk as part of the text,
// so a match proves both the colour and the mark.
QString red(const QString& text)
{
    return QStringLiteral("<font color=\"red\">") + text + QStringLiteral("</font>");
}

// Required share 95 %, tolerance 0 - 1; the second phase misses both its share and its limit
// unless everything passes.
void fill(ReportsDataPltPst* record, bool allPass, double scale, int powerClass = kAll)
{
    // The scale stretches the tolerance and the limit values together, so it changes the printed
    // numbers but not which phases pass. The shares are percentages and stay unscaled.
    record->setTolerance(CommonRepresentations::ToleranceRange(0.0, 1.0 * scale), powerClass);
    // Arguments are value, row, column and power class. Row 3 holds the required share, row 0 the
    // reached shares and row 1 the values held against the tolerance; columns 1, 2 and 4 are the
    // codes of L1, L2 and L3.
    record->setValue(95.0, 3, 0, powerClass);
    record->setValue(99.0, 0, 1, powerClass);
    // 90 is below the required 95 and fails, 96 passes. The limit value further down switches
    // along with it: 1.2 lies above the upper tolerance of 1.0, 0.9 within it.
    record->setValue(allPass ? 96.0 : 90.0, 0, 2, powerClass);
    record->setValue(100.0, 0, 4, powerClass);
    record->setValue(0.8 * scale, 1, 1, powerClass);
    record->setValue((allPass ? 0.9 : 1.2) * scale, 1, 2, powerClass);
    record->setValue(0.5 * scale, 1, 4, powerClass);
}

} // namespace

// Each test builds its own NormBlockReport, and the tests that loop over both block types build
// one per pass, so no failure recorded for one block can reach another.
class TestHtmlReportFlickerBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Renders with the failing second phase, so the same text shows plain values, marked values
    // and the footnote. The last argument of html is the averaging, which must not alter the
    // title.
    void pltBlockTexts()
    {
        NormBlockReport report;
        fill(report.set()->plt(), false, 1.0);
        const QString html = report.html(kPltBlock, kAll, 4);
        // Two hours, whatever the averaging of the evaluated data.
        QVERIFY(html.contains(QStringLiteral(">FLICKER PLT 2 short_hours</td>")));
        QVERIFY(html.contains(QStringLiteral("Plt (95.00% of measurements)")));
        QVERIFY(html.contains(
            QStringLiteral("At least 95.00% of values must be within tolerance 0.00 - 1.00.")));
        QVERIFY(html.contains(QStringLiteral(">95.00% value</td>")));
        QVERIFY(html.contains(QStringLiteral(">99.00</td>")));
        QVERIFY(html.contains(red(QStringLiteral("90.00*"))));
        QVERIFY(html.contains(red(QStringLiteral("1.20*"))));
        QVERIFY(html.contains(QStringLiteral(">1.00</td>")));
        QVERIFY(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    // The two expected lists differ by the INFO_00 and INFO_01 pair that encloses the footnote
    // row, placed between head and tail. The comparison is ordered, so a footnote row in another
    // position fails as well.
    void markersAndFootnoteRow_data()
    {
        QTest::addColumn<bool>("allPass");
        QTest::addColumn<QStringList>("markers");
        const QStringList head = {QStringLiteral("LITE_00=000"), QStringLiteral("INFO_01=019"),
                                  QStringLiteral("INFO_02=016"), QStringLiteral("INFO_03=014")};
        const QStringList tail = {QStringLiteral("INFO_04=028"), QStringLiteral("INFO_05=014"),
                                  QStringLiteral("INFO_06=014"), QStringLiteral("LITE_07=014"),
                                  QStringLiteral("INFO_08=016"), QStringLiteral("INFO_09=028"),
                                  QStringLiteral("INFO_10=014"), QStringLiteral("INFO_11=014"),
                                  QStringLiteral("INFO_12=014"), QStringLiteral("INFO_13=016")};
        QTest::newRow("a phase fails")
            << false
            << (head + QStringList{QStringLiteral("INFO_00=000"), QStringLiteral("INFO_01=014")}
                + tail);
        QTest::newRow("every phase passes") << true << (head + tail);
    }

    void markersAndFootnoteRow()
    {
        QFETCH(bool, allPass);
        QFETCH(QStringList, markers);
        NormBlockReport report;
        fill(report.set()->plt(), allPass, 1.0);
        const QString html = report.html(kPltBlock);
        QCOMPARE(pageBreakMarkers(html), markers);
        QCOMPARE(html.contains(QStringLiteral("value exceeds")), !allPass);
    }

    // The record still holds values for L2 and L3, L2 even failing ones; the mains type alone
    // decides that their cells show dashes. Two phases in two tables make the expected 4.
    void singlePhaseRecording()
    {
        NormBlockReport report;
        report.set()->generalInfo().setMainsType(1);
        fill(report.set()->plt(), false, 1.0);
        const QString html = report.html(kPltBlock);
        // Both phase cells of both tables, L2 and L3, show no value.
        QCOMPARE(occurrences(html, QStringLiteral("class=\"value\">---</td>")), 4);
        QVERIFY(html.contains(QStringLiteral(">99.00</td>")));
    }

    // Only the phases of the recording's mains system pass or fail it: a value of a phase the
    // system lacks neither marks nor footnotes the block, in both blocks.
    void footnoteFollowsTheMainsPhases_data()
    {
        // The column failingPhase uses the phase codes 1, 2 and 4. The rows show which phases
        // count: L1 for types 1 and 14, L1 and L2 for type 2, and L3 as well for type 16.
        QTest::addColumn<int>("mains");
        QTest::addColumn<int>("failingPhase");
        QTest::addColumn<bool>("footnote");
        QTest::newRow("single-phase, L2 fails") << 1 << 2 << false;
        QTest::newRow("single-phase, L3 fails") << 1 << 4 << false;
        QTest::newRow("single-phase, L1 fails") << 1 << 1 << true;
        QTest::newRow("inverter single-phase, L2 fails") << 14 << 2 << false;
        QTest::newRow("split-phase, L3 fails") << 2 << 4 << false;
        QTest::newRow("split-phase, L2 fails") << 2 << 2 << true;
        QTest::newRow("inverter 4-wire, L3 fails") << 16 << 4 << true;
    }

    void footnoteFollowsTheMainsPhases()
    {
        QFETCH(int, mains);
        QFETCH(int, failingPhase);
        QFETCH(bool, footnote);
        for (const int type : {kPltBlock, kPstBlock}) {
            NormBlockReport report;
            report.set()->generalInfo().setMainsType(quint8(mains));
            ReportsDataPltPst* record =
                type == kPltBlock ? report.set()->plt() : report.set()->pst();
            // Starts from a record that passes everywhere and then lowers one share to 90, below
            // the required 95, so the footnote can come from that phase alone.
            fill(record, true, 1.0);
            record->setValue(90.0, 0, failingPhase, kAll);
            const QString html = report.html(type);
            QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), footnote);
        }
    }

    // Footnote and cell marking follow different classes. A failure in the block's class gives the
    // footnote without a red 90.00*, a failure in all samples gives the red cell without the
    // footnote.
    void footnoteFollowsTheBlocksPowerClass_data()
    {
        QTest::addColumn<bool>("blockClassPasses");
        QTest::addColumn<bool>("allSamplesPass");
        QTest::addColumn<bool>("footnote");
        QTest::newRow("fails in the block's class only") << false << true << true;
        QTest::newRow("fails in all samples only") << true << false << false;
    }

    void footnoteFollowsTheBlocksPowerClass()
    {
        QFETCH(bool, blockClassPasses);
        QFETCH(bool, allSamplesPass);
        QFETCH(bool, footnote);
        constexpr int kConsumption = 0;
        for (const int type : {kPltBlock, kPstBlock}) {
            NormBlockReport report;
            ReportsDataPltPst* record =
                type == kPltBlock ? report.set()->plt() : report.set()->pst();
            // The two calls write to different power classes of the same record, so neither
            // overwrites the other.
            fill(record, allSamplesPass, 1.0);
            fill(record, blockClassPasses, 1.0, kConsumption);
            const QString html = report.html(type, kConsumption);
            QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), footnote);
            // The cells show all samples whatever the block's class.
            QCOMPARE(html.contains(red(QStringLiteral("90.00*"))), !allSamplesPass);
        }
    }

    // Both records are filled with opposite outcomes and different scales, so any value taken from
    // the Plt record would show. The passing L2 value is 0.9 times 2.0, printed as 1.80, and the
    // tolerance ends at 2.00.
    void pstBlockReadsThePstData()
    {
        NormBlockReport report;
        fill(report.set()->plt(), false, 1.0);
        fill(report.set()->pst(), true, 2.0);
        const QString html = report.html(kPstBlock, kAll, 4);
        QVERIFY(html.contains(QStringLiteral(">FLICKER PST 10 long_minutes</td>")));
        QVERIFY(html.contains(QStringLiteral("Pst (95.00% of measurements)")));
        QVERIFY(html.contains(QStringLiteral("tolerance 0.00 - 2.00.")));
        QVERIFY(html.contains(QStringLiteral(">1.80</td>")));
        QVERIFY(!html.contains(QStringLiteral("Plt")));
        QVERIFY(!html.contains(QStringLiteral("PLT")));
        QVERIFY(!html.contains(QStringLiteral("value exceeds")));
    }
};

VTL_TEST_MAIN(TestHtmlReportFlickerBlocks)
#include "tst_htmlreportflickerblocks.moc"
