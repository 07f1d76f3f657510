// The flicker and unbalance blocks of a micro-installation report over a data set filled here:
// each block presents the power class of its control record, and a phase without values of the
// class shows no value.

#include "VtlTest.h"

#include "NormBlockReport.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataPltPst.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

constexpr int kValuesPresent = 0;
constexpr int kNoData = 1;

// The Pst value of class c is 0.1 × (c + 1) on L1 and L2; L3 has no values in class 2.
std::unique_ptr<ReportsDataPltPst> pst()
{
    auto record = std::make_unique<ReportsDataPltPst>();
    for (int powerClass = 0; powerClass <= 3; ++powerClass) {
        record->setTolerance(CommonRepresentations::ToleranceRange(0.0, 1.0), powerClass);
        record->setValue(95.0, 3, 0, powerClass);
        for (const int phase : {1, 2, 4}) {
            const bool present = !(phase == 4 && powerClass == 2);
            record->setStatus(present ? kValuesPresent : kNoData, phase, powerClass);
            record->setValue(100.0, 0, phase, powerClass);
            record->setValue(0.1 * (powerClass + 1), 1, phase, powerClass);
        }
    }
    return record;
}

} // namespace

class TstHtmlReportMicroinstallationBlocks : public QObject
{
    Q_OBJECT

private slots:
    void flickerOfTheBlocksPowerClass_data()
    {
        QTest::addColumn<int>("powerClass");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("missing");
        QTest::newRow("consumption") << 0 << QStringLiteral("0.10") << 0;
        QTest::newRow("generation, L3 without values") << 2 << QStringLiteral("0.30") << 1;
    }

    void flickerOfTheBlocksPowerClass()
    {
        QFETCH(int, powerClass);
        QFETCH(QString, value);
        QFETCH(int, missing);
        NormBlockReport report;
        report.set()->setMicroinstallationsNorm(true);
        report.set()->setPst(pst());
        const QString html = report.html(25, powerClass);
        QVERIFY(html.contains(QStringLiteral("FLICKER PST")));
        QVERIFY(html.contains(QStringLiteral("Pst (95.00% of measurements)")));
        QCOMPARE(html.count(QStringLiteral(">%1</td>").arg(value)), 3 - missing);
        // The values of all samples (class 3) are not this block's.
        QVERIFY(!html.contains(QStringLiteral(">0.40</td>")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void unbalanceOfTheBlocksPowerClass()
    {
        NormBlockReport report;
        report.set()->setMicroinstallationsNorm(true);
        auto record = std::make_unique<ReportsDataAsymmetry>();
        record->setApplicable(1, false);
        for (int powerClass = 0; powerClass <= 3; ++powerClass) {
            record->setRange(CommonRepresentations::ToleranceRange(0.0, 2.0), 0, powerClass);
            record->setNoData(false, 0, powerClass);
            record->setValue(95.0, 3, 0, powerClass);
            record->setValue(100.0, 0, 0, powerClass);
            record->setValue(powerClass == 1 ? 2.5 : 1.0, 1, 0, powerClass);
        }
        report.set()->setUnbalanceNegative(std::move(record));
        auto zero = std::make_unique<ReportsDataAsymmetry>();
        zero->setApplicable(0, false);
        report.set()->setUnbalanceZero(std::move(zero));
        const QString suspension = report.html(23, 1);
        QVERIFY(suspension.contains(QStringLiteral("<font color=\"red\">2.50*</font>")));
        QVERIFY(suspension.contains(QStringLiteral("* value exceeds EN 50160 limits.")));
        const QString generation = report.html(23, 2);
        QVERIFY(generation.contains(QStringLiteral(">1.00</td>")));
        QVERIFY(!generation.contains(QStringLiteral("* value exceeds")));
    }
};

VTL_TEST_MAIN(TstHtmlReportMicroinstallationBlocks)
#include "tst_htmlreportmicroinstallationblocks.moc"
