// The flicker, unbalance and power blocks of a micro-installation report over a data set filled
// here: each block presents the power class of its control record, and a phase without values of
// the class shows no value; the chart blocks embed the pictures the report window drew.

#include "VtlTest.h"

#include "NormBlockReport.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataPltPst.h"
#include "ReportsDataPower.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsMicroinstallationSettings.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>

#include <QtTest/QtTest>

#include <limits>

using namespace Reports;

namespace {

// Status codes that pst() passes to setStatus; a phase marked with 1 must come out of the block
// without a value.
constexpr int kValuesPresent = 0;
constexpr int kNoData = 1;

// The Pst value of class c is 0.1 × (c + 1) on L1 and L2; L3 has no values in class 2.
std::unique_ptr<ReportsDataPltPst> pst()
{
    // Phases are numbered 1, 2 and 4 for L1, L2 and L3, and phase 0 carries what holds for the
    // whole class. Within a class, value 3 is the required share (95 %), value 0 the share a phase
    // reached and value 1 the Pst itself.
    auto record = std::make_unique<ReportsDataPltPst>();
    for (int powerClass = 0; powerClass <= 3; ++powerClass) {
        record->setTolerance(CommonRepresentations::ToleranceRange(0.0, 1.0), powerClass);
        record->setValue(95.0, 3, 0, powerClass);
        for (const int phase : {1, 2, 4}) {
            // The Pst is stored for L3 in class 2 as well, and only the status says that it does
            // not count. A block that ignored the status would show 0.30 three times instead of
            // twice.
            const bool present = !(phase == 4 && powerClass == 2);
            record->setStatus(present ? kValuesPresent : kNoData, phase, powerClass);
            record->setValue(100.0, 0, phase, powerClass);
            record->setValue(0.1 * (powerClass + 1), 1, phase, powerClass);
        }
    }
    return record;
}

} // namespace

// Renders single blocks of the micro-installation report and searches their html for the expected
// texts. Each test makes its own NormBlockReport, switches the micro-installation norm on and
// fills the data set through set() before it asks html() or block() for a block by type number and
// power class, so no test depends on another. Qt Test runs a slot ending in _data first and then
// calls the slot of the same name once per row. The records hold different values per class, which
// shows when a block reads the wrong one.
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
        // Class 2 holds 0.1 × 3 = 0.30, and L3 is marked as having no data, so the value is
        // expected in 3 - 1 = 2 cells.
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
        // The closing bracket and the end tag tie the match to a whole unmarked cell, so the count
        // is the number of phases that show the value.
        QCOMPARE(html.count(QStringLiteral(">%1</td>").arg(value)), 3 - missing);
        // The values of all samples (class 3) are not this block's.
        QVERIFY(!html.contains(QStringLiteral(">0.40</td>")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void powerOfTheBlocksPowerClass()
    {
        NormBlockReport report;
        report.set()->setMicroinstallationsNorm(true);
        // Each class gets its own power on channels 7, 8 and 9: 1000 × (class + 1), that is 1000,
        // 2000, 3000 and 4000. The number found in a block therefore tells which class it read.
        auto record = std::make_unique<ReportsDataPower>();
        record->setValid(true);
        for (int powerClass = 0; powerClass <= 3; ++powerClass) {
            for (const unsigned char channel : {7, 8, 9})
                record->setValue(ReportsDataPower::Power_P, 1000.0 * (powerClass + 1), channel, 13,
                                 powerClass);
        }
        report.set()->setMeasurementStatistics(std::move(record));
        // Every channel of every class switched on.
        ReportsMicroinstallationSettings settings;
        // Streaming a list into a QList appends its elements, so the argument is one flat list of
        // twelve true flags.
        settings.set(false, 0, 3000.0, 10.0, 0.0,
                     QList<bool>() << QVector<bool>(12, true).toList());
        report.set()->setMicroinstallationData(
            std::make_unique<ReportsMicroinstallationData>(settings));
        // Generation (class 2) in the micro-installation block; all samples in the ordinary one.
        QCOMPARE(report.html(29, 2).count(QStringLiteral(">3 000.00</td>")), 3);
        // Class 3 holds 1000 × 4 = 4000, printed with a space between the thousands, once for each
        // of the three channels.
        QCOMPARE(report.html(35, 3).count(QStringLiteral(">4 000.00</td>")), 3);
        QVERIFY(!report.html(30, 2).contains(QStringLiteral("<hr size=\"1\">")));
        QVERIFY(!report.html(29, 2).contains(QStringLiteral("##")));
    }

    void currentHarmonicsOfTheClass()
    {
        // No current harmonics are put into this data set, so the heading has to appear even when
        // the test supplied no values.
        NormBlockReport report;
        report.set()->setMicroinstallationsNorm(true);
        const std::unique_ptr<HtmlReportBlock> block = report.block(26, 0);
        QVERIFY(block);
        // A cast to a reference throws std::bad_cast when the block is of another type, so the
        // test cannot go on with a block that has no power class.
        QCOMPARE(dynamic_cast<const HtmlReportBlockControlData&>(*block).powerClass(), 0);
        QVERIFY(block->html().contains(QStringLiteral("CURRENT HIGHER ORDER HARMONICS")));
    }

    void chartsEmbedTheDrawnPictures_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("shown");
        // The picture is made in memory and encoded as Base64 text of a PNG, the form in which
        // both chart setters receive it here. Its height of 80 pixels is what the page-break
        // marker is checked against later, so the two must change together.
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // A failed check leaves this function at once, before a row has been added.
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
        const QString png = QString::fromLatin1(bytes.toBase64());
        QTest::newRow("Q(U)") << 32 << png << true;
        QTest::newRow("cos phi") << 31 << png << true;
        // An empty picture and a text that is no picture both lead to the No data cell, but only
        // the second one is expected to log a warning.
        QTest::newRow("none drawn") << 32 << QString() << false;
        QTest::newRow("no picture") << 31 << QStringLiteral("bm90IGEgcGljdHVyZQ==") << false;
    }

    void chartsEmbedTheDrawnPictures()
    {
        QFETCH(int, type);
        QFETCH(QString, picture);
        QFETCH(bool, shown);
        NormBlockReport report;
        report.set()->setMicroinstallationsNorm(true);
        // Both charts receive the same picture, so the test body serves either block type and the
        // row only has to choose the type.
        report.set()->setQuChartImage(picture);
        report.set()->setCosPhiChartImage(picture);
        // The expected warning has to be announced before html() runs. Qt Test also fails the row
        // if the announced message never arrives, so this checks that the warning is really
        // logged.
        if (!picture.isEmpty() && !shown)
            QTest::ignoreMessage(QtWarningMsg, "micro-installation chart is no picture");
        const QString html = report.html(type, 2);
        QCOMPARE(html.contains(QStringLiteral("alt=\"chart\"")), shown);
        QCOMPARE(html.contains(QStringLiteral(">No data</td>")), !shown);
        if (shown) {
            // 80 pixels count 63 height units.
            QVERIFY(html.contains(QStringLiteral("<!-- PAGE_BREAK_LITE_04=063 -->")));
        }
    }

    void unbalanceOfTheBlocksPowerClass()
    {
        NormBlockReport report;
        report.set()->setMicroinstallationsNorm(true);
        auto record = std::make_unique<ReportsDataAsymmetry>();
        // Only entry 0 of the record gets a range and values; entry 1 is switched off.
        record->setApplicable(1, false);
        for (int powerClass = 0; powerClass <= 3; ++powerClass) {
            record->setRange(CommonRepresentations::ToleranceRange(0.0, 2.0), 0, powerClass);
            record->setNoData(false, 0, powerClass);
            record->setValue(95.0, 3, 0, powerClass);
            record->setValue(100.0, 0, 0, powerClass);
            // The range ends at 2.0, so class 1 with 2.5 is beyond it and the other classes with
            // 1.0 are within. The share is 100 % against a required 95 % in each class, which
            // leaves the value as the only reason for a mark.
            record->setValue(powerClass == 1 ? 2.5 : 1.0, 1, 0, powerClass);
        }
        report.set()->setUnbalanceNegative(std::move(record));
        // The U0/U1 record has its entry 0 switched off and gets no values, so the figures checked
        // below come from the U2/U1 record.
        auto zero = std::make_unique<ReportsDataAsymmetry>();
        zero->setApplicable(0, false);
        report.set()->setUnbalanceZero(std::move(zero));
        const QString suspension = report.html(23, 1);
        QVERIFY(suspension.contains(QStringLiteral("<font color=\"red\">2.50*</font>")));
        QVERIFY(suspension.contains(QStringLiteral("* value exceeds EN 50160 limits.")));
        // The same report is rendered again for another class. The footnote must follow the class
        // shown: the excess stored for class 1 may not leak into the block of class 2.
        const QString generation = report.html(23, 2);
        QVERIFY(generation.contains(QStringLiteral(">1.00</td>")));
        QVERIFY(!generation.contains(QStringLiteral("* value exceeds")));
    }

    // U0/U1 of the consumption class: 99 % of the values must lie in 0 - 1.30 %; the value the
    // 99 % reach is the row's. U2/U1 keeps all its values in 0 - 2.00 % and reaches 0.50 %.
    void zeroSequenceUnbalance_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("footnote");
        // A value equal to the upper limit of 1.3 still counts as within the range.
        QTest::newRow("within limits") << 1.3 << QStringLiteral("1.30") << false;
        QTest::newRow("over the limit")
            << 1.5 << QStringLiteral("<font color=\"red\">1.50*</font>") << true;
        // A missing value is stored as NaN. It has to be shown as dashes and must not be taken for
        // an excess, so no footnote is expected.
        QTest::newRow("missing value")
            << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("---") << false;
    }

    void zeroSequenceUnbalance()
    {
        QFETCH(double, value);
        QFETCH(QString, cell);
        QFETCH(bool, footnote);
        constexpr int consumption = 0;
        NormBlockReport report;
        report.set()->setMicroinstallationsNorm(true);
        // This record is the same in each row and lies within its limits, so a red cell can only
        // come from the U0/U1 record.
        auto negative = std::make_unique<ReportsDataAsymmetry>();
        negative->setApplicable(1, false);
        negative->setRange(CommonRepresentations::ToleranceRange(0.0, 2.0), 0, consumption);
        negative->setNoData(false, 0, consumption);
        negative->setValue(95.0, 3, 0, consumption);
        negative->setValue(100.0, 0, 0, consumption);
        negative->setValue(0.5, 1, 0, consumption);
        report.set()->setUnbalanceNegative(std::move(negative));
        auto zero = std::make_unique<ReportsDataAsymmetry>();
        zero->setApplicable(0, true);
        zero->setApplicable(1, false);
        zero->setRange(CommonRepresentations::ToleranceRange(0.0, 1.3), 0, consumption);
        zero->setNoData(false, 0, consumption);
        // The reached share of 100 % is above the required 99 %, so the share gives no cause for a
        // mark and the row's value alone decides.
        zero->setValue(99.0, 3, 0, consumption);
        zero->setValue(100.0, 0, 0, consumption);
        zero->setValue(value, 1, 0, consumption);
        report.set()->setUnbalanceZero(std::move(zero));
        const QString html = report.html(23, consumption);
        QVERIFY2(html.contains(QStringLiteral("The table shows percentile (99.00%) and maximum "
                                              "value of voltage unbalance U0/U1.")),
                 qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("U0/U1 99.00% value")));
        QVERIFY(html.contains(QStringLiteral(">%1</td>").arg(cell)));
        QVERIFY(html.contains(QStringLiteral(">0.50</td>")));
        // Counting the red cells, and not just finding one, shows that the U2/U1 value next to it
        // stays unmarked.
        QCOMPARE(html.count(QStringLiteral("<font color=\"red\">")), footnote ? 1 : 0);
        QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), footnote);
        QVERIFY(!html.contains(QStringLiteral("##")));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header; without it the meta-object code of the class would be missing.
VTL_TEST_MAIN(TstHtmlReportMicroinstallationBlocks)
#include "tst_htmlreportmicroinstallationblocks.moc"
