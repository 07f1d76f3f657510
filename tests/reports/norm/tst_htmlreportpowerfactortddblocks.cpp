// The power factor, TDD and tan(phi) blocks over a data set filled here: the values against their
// threshold or range, their marking and the footnote of a value beyond its limit.

#include "VtlTest.h"

#include "NormBlockReport.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataPowerFactor.h"
#include "ReportsDataTangentPhi.h"

#include <QtTest/QtTest>

#include <limits>

using namespace Reports;

// Renders the power factor, tan(phi) and TDD blocks from records filled in each test and compares
// cells, red marks and the footnote. The three go together: a value beyond its limit is expected
// in red with a star, and the footnote explaining the star may appear only then. A record is moved
// into the report before html() is called, so it has to be complete by that time.
class TstHtmlReportPowerFactorTddBlocks : public QObject
{
    Q_OBJECT

private slots:
    void powerFactor_data()
    {
        QTest::addColumn<bool>("threshold");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("footnote");
        QTest::newRow("above the threshold") << true << 0.95 << QStringLiteral("0.95") << false;
        // 0.80 lies below the threshold of 0.9 and is marked, while 0.95 in the row before lies
        // above it.
        QTest::newRow("below the threshold")
            << true << 0.80 << QStringLiteral("<font color=\"red\">0.80*</font>") << true;
        // The value is the same 0.80 that is marked in the row before, but without a threshold the
        // cell shows dashes and there is no footnote.
        QTest::newRow("the norm has none") << false << 0.80 << QStringLiteral("---") << false;
    }

    void powerFactor()
    {
        QFETCH(bool, threshold);
        QFETCH(double, value);
        QFETCH(QString, cell);
        QFETCH(bool, footnote);
        NormBlockReport report;
        auto record = std::make_unique<ReportsDataPowerFactor>();
        // The threshold of 0.9 is stored even when the flag is false, so the flag alone decides
        // whether it applies.
        record->setHasThreshold(threshold);
        record->setThreshold(0.9);
        record->setValue(value);
        report.set()->setPowerFactor(std::move(record));
        const QString html = report.html(37);
        QVERIFY2(html.contains(QStringLiteral(">%1</td>").arg(cell)), qPrintable(html));
        QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), footnote);
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void tangentKinds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("rows");
        // Both block types are rendered from the same four kinds; type 40 has to pick out just the
        // first of them.
        QTest::newRow("all four kinds") << 39 << 4;
        QTest::newRow("first quadrant of the R26 analyzers") << 40 << 1;
    }

    void tangentKinds()
    {
        QFETCH(int, type);
        QFETCH(int, rows);
        NormBlockReport report;
        auto record = std::make_unique<ReportsDataTangentPhi>();
        record->setValid(true);
        // Kinds 0 and 2 get the limit 0.4, kinds 1 and 3 get -0.4. The values of channels 7 to 9
        // are 0.3, which must pass against both limits: a plain "greater than the limit" test
        // would wrongly mark 0.3 against -0.4.
        for (int kind = 0; kind < 4; ++kind) {
            // Capacitive limits are negative.
            record->setLimit(kind, 3, kind % 2 == 0 ? 0.4 : -0.4);
            record->setValue(kind, 3, 0.3, 7);
            // Kind 0 on channel 8 is the single excess, 0.5 against 0.4.
            record->setValue(kind, 3, kind == 0 ? 0.5 : 0.3, 8);
            record->setValue(kind, 3, 0.3, 9);
        }
        report.set()->setPairedValues(std::move(record));
        const QString html = report.html(type);
        QCOMPARE(html.count(QStringLiteral("<td class=\"label\">tan(&phi;)")), rows);
        // One mark is expected for both types, because the excess belongs to kind 0, the inductive
        // import row that both blocks show.
        QCOMPARE(html.count(QStringLiteral("<font color=\"red\">")), 1);
        QVERIFY(html.contains(QStringLiteral("tan(&phi;) inductive, import")));
        QVERIFY(html.contains(QStringLiteral("<font color=\"red\">0.50*</font>")));
        QVERIFY(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    // The range is 0 - 5 % and 95 % of the values must lie in it; L1 and L3 keep 99 % of their
    // values in it and reach 3 %, L2 and L3 take the values of the row.
    void tddAgainstItsRange_data()
    {
        QTest::addColumn<double>("shareL2");
        QTest::addColumn<double>("valueL3");
        QTest::addColumn<bool>("l2Evaluated");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<bool>("footnote");
        // This is the text shown for a missing value, not a number.
        const QString nan = QStringLiteral("---");
        // The share of 96 % is above the required 95 %, and 5.0 equals the upper limit, which
        // still counts as within.
        QTest::newRow("within limits")
            << 96.0 << 5.0 << true << QStringList{QStringLiteral("96.00"), QStringLiteral("5.00")}
            << false;
        // Only the share of L2 breaks its rule here, 90 % against 95 %; the value of L3 stays at
        // 3.0.
        QTest::newRow("share below the requirement")
            << 90.0 << 3.0 << true
            << QStringList{QStringLiteral("<font color=\"red\">90.00*</font>")} << true;
        // Here the shares are fine and 6.5 on L3 exceeds the limit of 5.0.
        QTest::newRow("value over the limit")
            << 99.0 << 6.5 << true
            << QStringList{QStringLiteral("<font color=\"red\">6.50*</font>")} << true;
        // Its stored values are not the class's: neither shown nor counted in the footnote.
        QTest::newRow("phase without values of the class")
            << 90.0 << 3.0 << false << QStringList{nan, nan} << false;
        QTest::newRow("missing values")
            << std::numeric_limits<double>::quiet_NaN() << std::numeric_limits<double>::quiet_NaN()
            << true << QStringList{nan, nan} << false;
    }

    void tddAgainstItsRange()
    {
        QFETCH(double, shareL2);
        QFETCH(double, valueL3);
        QFETCH(bool, l2Evaluated);
        QFETCH(QStringList, cells);
        QFETCH(bool, footnote);
        NormBlockReport report;
        auto record = std::make_unique<ReportsDataCurrentHarmonics>();
        record->setTddRange(CommonRepresentations::ToleranceRange(0.0, 5.0));
        // Value 3 of phase 0 is the required share, which the heading prints as 95.00%.
        record->setTddValue(95.0, 3, 0, 0);
        for (const int phase : {1, 2, 4}) {
            // Value 0 is the share and value 1 the TDD of a phase. The row replaces the share of
            // L2 (phase 2) and the TDD of L3 (phase 4); the rest stays at 99.0 and 3.0, within the
            // limits.
            record->setTddValue(phase == 2 ? shareL2 : 99.0, 0, phase, 0);
            record->setTddValue(phase == 4 ? valueL3 : 3.0, 1, phase, 0);
        }
        // Only L2 can be switched off. Its share of 90 % remains in the record, so the row without
        // values fails if the block still judges it.
        record->setPhaseEvaluated(l2Evaluated, 2, 3);
        report.set()->setCurrentHarmonics(std::move(record), 0);
        const QString html = report.html(41);
        QVERIFY(html.contains(QStringLiteral("TDD (95.00% of measurements)")));
        QVERIFY(html.contains(QStringLiteral("0.00 - 5.00")));
        for (const QString& cell : cells)
            QVERIFY2(html.contains(QStringLiteral(">%1</td>").arg(cell)), qPrintable(cell));
        // L1 is within its limits in every row.
        QVERIFY(html.contains(QStringLiteral(">99.00</td>")));
        QVERIFY(html.contains(QStringLiteral(">3.00</td>")));
        // At most one cell breaks a limit in a row, so a second red cell would mean that a sound
        // phase was marked.
        QCOMPARE(html.count(QStringLiteral("<font color=\"red\">")), footnote ? 1 : 0);
        QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), footnote);
        QVERIFY(!html.contains(QStringLiteral("##")));
    }
};

VTL_TEST_MAIN(TstHtmlReportPowerFactorTddBlocks)
#include "tst_htmlreportpowerfactortddblocks.moc"
