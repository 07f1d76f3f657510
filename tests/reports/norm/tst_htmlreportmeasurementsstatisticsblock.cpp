// The measurements statistics block: the probability pictures of the report's norm family, one
// embedded PNG per picture in the order of the family, each with its page-break height; none for
// the NEC 220.87 report, whose time plot embeds the chart the report window drew.

#include "VtlTest.h"

#include "HtmlReportMeasurementsStatisticsBlock.h"
#include "NormBlockReport.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataCurrentSamplesNEC22087.h"
#include "ReportsGostNormProbabilityPlot.h"
#include "ReportsIEEE519NormProbabilityPlot.h"
#include "ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot.h"
#include "ReportsMicroinstallationsNormProbabilityStandardAverangePlot.h"
#include "ReportsTypicalNormProbabilityPlot.h"

#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>

using namespace Reports;

namespace {

// Opening of an embedded picture, counted to find the number of pictures in a page. The space
// after the comma is part of the match.
const QString kImageStart = QStringLiteral("<img src=\"data:image/png;base64, ");

// Sets the flags from which reportKind() is derived. Each call writes all six, so at most one is
// on afterwards and nothing remains from an earlier kind. A number not listed here, such as 4,
// would clear them all.
void setKind(ReportsDataSet& set, int kind)
{
    set.setEcuadorian(kind == 10);
    set.setFrequencyNoSync(kind == 0);
    set.setGost(kind == 2);
    set.setNec22087(kind == 8);
    set.setMicroinstallationsNorm(kind == 11);
    set.setIeee519(kind == 12);
}

} // namespace

// The block is tested at two levels: through the report, where the flags of the data set decide
// the kind and the HTML is examined, and through the static plotsForKind, where the kind is passed
// directly and the types of the plots are checked.
class TstHtmlReportMeasurementsStatisticsBlock : public QObject
{
    Q_OBJECT

private slots:
    void onePicturePerPlotOfTheFamily_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("pictures");
        QTest::newRow("EN 50160") << 0 << 0 << 1;
        QTest::newRow("GOST") << 2 << 0 << 1;
        QTest::newRow("Ecuadorian") << 10 << 0 << 1;
        QTest::newRow("micro-installation: standard and additional averaging") << 11 << 0 << 2;
        QTest::newRow("IEEE 519 without daily values") << 12 << 0 << 2;
        // IEEE 519 has two pictures of its own and one more for each day: 2 + 3 = 5.
        QTest::newRow("IEEE 519 over three days") << 12 << 3 << 5;
    }

    void onePicturePerPlotOfTheFamily()
    {
        QFETCH(int, kind);
        QFETCH(int, days);
        QFETCH(int, pictures);
        NormBlockReport report;
        setKind(*report.set(), kind);
        QCOMPARE(report.set()->reportKind(), kind);
        // The record is set for every kind, but the day count is above zero only in the last IEEE
        // 519 row.
        auto daily = std::make_unique<ReportsDataCurrentHarmonics>();
        daily->setDayCount(days);
        report.set()->setCurrentHarmonics(std::move(daily), 2);

        const std::unique_ptr<HtmlReportBlock> made = report.block(33);
        QVERIFY(made);
        const QString html = made->html();
        QCOMPARE(html.count(kImageStart), pictures);
        QVERIFY(!html.contains(QStringLiteral("##")));

        // Every picture carries its height as a LITE marker, so a page may break between two.
        const auto* block = dynamic_cast<const HtmlReportMeasurementsStatisticsBlock*>(made.get());
        // made keeps ownership and block only borrows from it. The cast yields null if type 33
        // produced another class, hence the check before use.
        QVERIFY(block);
        // Each pair holds the picture as base64 text and its page-break height as text.
        const QList<QPair<QString, QString>> images = block->plotImages();
        QCOMPARE(images.size(), pictures);
        for (int index = 0; index < images.size(); ++index) {
            QVERIFY(!images.at(index).first.isEmpty());
            // Decodes the text back to an image. Data that is not a valid PNG gives a null image
            // with height 0, which fails here.
            QVERIFY(
                QImage::fromData(QByteArray::fromBase64(images.at(index).first.toLatin1()), "PNG")
                    .height()
                > 0);
            // Mark numbers start at 4 and are padded to two digits: the first picture has 04, the
            // fifth 08.
            QVERIFY(html.contains(QStringLiteral("<!-- PAGE_BREAK_LITE_%1=%2 -->")
                                      .arg(index + 4, 2, 10, QLatin1Char('0'))
                                      .arg(images.at(index).second)));
        }
    }

    void timePlotOfTheLoadStudy_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::newRow("chart drawn") << true;
        QTest::newRow("no chart") << false;
    }

    void timePlotOfTheLoadStudy()
    {
        QFETCH(bool, drawn);
        NormBlockReport report;
        setKind(*report.set(), 8);
        auto samples = std::make_unique<ReportsDataCurrentSamplesNEC22087>();
        // Without a chart the record is still set, only its image stays unset; the block must then
        // keep its title but show neither picture nor mark.
        if (drawn) {
            QImage chart(300, 128, QImage::Format_RGB32);
            // A new QImage has uninitialized pixels, so it is filled to give the PNG defined
            // content.
            chart.fill(Qt::white);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            // The buffer has to be open before save can write to it; the && keeps that order and
            // makes either failure stop the test.
            QVERIFY(buffer.open(QIODevice::WriteOnly) && chart.save(&buffer, "PNG"));
            samples->setTimeChartImage(bytes);
        }
        report.set()->setCurrentSamplesNec22087(std::move(samples));
        const QString html = report.html(43);
        QVERIFY(html.contains(QStringLiteral("TIME PLOT")));
        QCOMPARE(html.count(kImageStart), drawn ? 1 : 0);
        // 128 pixels count 101 height units.
        QCOMPARE(html.contains(QStringLiteral("<!-- PAGE_BREAK_LITE_04=101 -->")), drawn);
    }

    void plotsFollowTheNormKind()
    {
        NormBlockReport report;
        const QLocale locale = report.locale;
        // Kinds 4 and 9 are not among those setKind produces, so this is where their plots are
        // checked; 9 must give the GOST plot.
        const auto typical =
            HtmlReportMeasurementsStatisticsBlock::plotsForKind(&report.data, locale, 4, 3);
        QCOMPARE(int(typical.size()), 1);
        QVERIFY(dynamic_cast<ReportsTypicalNormProbabilityPlot*>(typical.front().get()));
        const auto gost =
            HtmlReportMeasurementsStatisticsBlock::plotsForKind(&report.data, locale, 9, 3);
        QVERIFY(dynamic_cast<ReportsGostNormProbabilityPlot*>(gost.front().get()));
        const auto micro =
            HtmlReportMeasurementsStatisticsBlock::plotsForKind(&report.data, locale, 11, 2);
        // The order matters as well as the count: standard averaging first, additional averaging
        // second.
        QCOMPARE(int(micro.size()), 2);
        QVERIFY(dynamic_cast<ReportsMicroinstallationsNormProbabilityStandardAverangePlot*>(
            micro.at(0).get()));
        QVERIFY(dynamic_cast<ReportsMicroinstallationsNormProbabilityAdditionalAverangePlot*>(
            micro.at(1).get()));
        const auto ieee =
            HtmlReportMeasurementsStatisticsBlock::plotsForKind(&report.data, locale, 12, 3);
        QVERIFY(dynamic_cast<ReportsIEEE519NormProbabilityPlot*>(ieee.front().get()));

        // The expected warning must be announced before the call that prints it. QtTest fails the
        // test if it does not arrive, so the text has to match exactly.
        QTest::ignoreMessage(QtWarningMsg, "no generatePlotImage for NEC22087");
        QVERIFY(HtmlReportMeasurementsStatisticsBlock::plotsForKind(&report.data, locale, 8, 3)
                    .empty());
        QVERIFY(HtmlReportMeasurementsStatisticsBlock::plotsForKind(&report.data, locale, 13, 3)
                    .empty());
    }
};

VTL_TEST_MAIN(TstHtmlReportMeasurementsStatisticsBlock)
#include "tst_htmlreportmeasurementsstatisticsblock.moc"
