// The voltage unbalance block over a data set filled here: the negative-sequence rows against
// their tolerance, the rows of the all-values band and of the zero-sequence factor only where the
// norm has them, and the footnote of a value beyond its limit.

#include "VtlTest.h"

#include "AveragingFormater.h"
#include "NormBlockReport.h"
#include "ReportsDataAsymmetry.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

// Fills unbalance records by hand, gives them to a report and checks the html of its voltage
// unbalance block. The table varies which bands apply and how large the statistics are, and the
// test derives from that which rows, red marks and footnote must appear. The record helper writes
// limits and values even for bands that do not apply, so applicability alone decides whether a row
// is shown.
constexpr int kAllSamples = 3;
constexpr int kShare = 0;
constexpr int kStatistic = 1;
// This is a value index, passed to setValue before the band. It equals kAllSamples, which is the
// last index, so swapping the two constants would go unnoticed by the compiler.
constexpr int kRequired = 3;

std::unique_ptr<ReportsDataAsymmetry> record(bool requiredBand, bool allValuesBand,
                                             double statistic)
{
    auto unbalance = std::make_unique<ReportsDataAsymmetry>();
    // Every check kind is switched off first, so only the two bands set next can add rows,
    // whatever the record starts with.
    for (int band = 0; band < ReportsDataAsymmetry::kCheckKinds; ++band)
        unbalance->setApplicable(band, false);
    unbalance->setApplicable(0, requiredBand);
    unbalance->setApplicable(1, allValuesBand);
    // Band 0 allows up to 2.0 and band 1 up to 3.0. A statistic of 2.5 therefore breaks the first
    // limit but not the second.
    unbalance->setRange(CommonRepresentations::ToleranceRange(0.0, 2.0), 0, kAllSamples);
    unbalance->setRange(CommonRepresentations::ToleranceRange(0.0, 3.0), 1, kAllSamples);
    for (int band = 0; band < 2; ++band) {
        unbalance->setNoData(false, band, kAllSamples);
        unbalance->setValue(band == 0 ? 95.0 : 100.0, kRequired, band, kAllSamples);
        // The share is 100 in both bands and meets the required 95 and 100, so the statistic is
        // the only input that can move a value beyond its limit.
        unbalance->setValue(100.0, kShare, band, kAllSamples);
        unbalance->setValue(statistic, kStatistic, band, kAllSamples);
    }
    return unbalance;
}

} // namespace

class TstHtmlReportAsymmetryBlock : public QObject
{
    Q_OBJECT

private slots:
    void rowsAndFootnote_data()
    {
        QTest::addColumn<bool>("allValuesBand");
        QTest::addColumn<bool>("zeroSequence");
        QTest::addColumn<double>("negativeStatistic");
        QTest::addColumn<double>("zeroStatistic");
        QTest::addColumn<bool>("footnote");
        QTest::newRow("required band only, within") << false << false << 1.2 << 0.5 << false;
        QTest::newRow("required band only, beyond") << false << false << 2.5 << 0.5 << true;
        QTest::newRow("all bands, within") << true << true << 1.2 << 0.5 << false;
        QTest::newRow("zero sequence beyond") << false << true << 1.2 << 2.5 << true;
        // A zero-sequence record the norm does not have breaks nothing.
        QTest::newRow("zero sequence absent, beyond") << false << false << 1.2 << 2.5 << false;
    }

    void rowsAndFootnote()
    {
        QFETCH(bool, allValuesBand);
        QFETCH(bool, zeroSequence);
        QFETCH(double, negativeStatistic);
        QFETCH(double, zeroStatistic);
        QFETCH(bool, footnote);
        NormBlockReport report;
        report.set()->setUnbalanceNegative(record(true, allValuesBand, negativeStatistic));
        // The zero-sequence record never gets the all-values band, and its required band follows
        // the zeroSequence column.
        report.set()->setUnbalanceZero(record(zeroSequence, false, zeroStatistic));
        const QString html = report.html(0);

        QVERIFY(
            html.contains(QStringLiteral("VOLTAGE UNBALANCE ") + AveragingFormater::toText(13)));
        QVERIFY(html.contains(QStringLiteral("U2/U1 (95.00% of measurements)")));
        QVERIFY(html.contains(QStringLiteral("0.00 - 2.00")));
        // Comparing with the flag checks both directions: the row must be there when the band
        // applies and must be missing when it does not.
        QCOMPARE(html.contains(QStringLiteral("U2/U1 (100% of measurements)")), allValuesBand);
        QCOMPARE(html.contains(QStringLiteral("U0/U1")), zeroSequence);
        QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), footnote);
        QCOMPARE(html.contains(QStringLiteral("<font color=\"red\">")), footnote);
        // No placeholder and no section key is left over.
        QVERIFY2(!html.contains(QStringLiteral("##")), qPrintable(html));
        // A block fetched on its own has to render the same html as the report does for this type.
        QCOMPARE(report.block(0)->html(), html);
    }
};

VTL_TEST_MAIN(TstHtmlReportAsymmetryBlock)
#include "tst_htmlreportasymmetryblock.moc"
