// The harmonics lists over a data set filled here: one row per order with the value of every
// phase, the limits of the GOST list, and the markers after which a long list may break a page.

#include "VtlTest.h"

#include "NormBlockReport.h"
#include "ReportsDataHarmonics.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

constexpr int kAllSamples = 3;
constexpr int kStatistic = 1;

// 40 order slots (0 the THD, n - 1 order n); the statistic of slot s on phase p is s + p / 10, limits
// s / 10 and s / 5.
std::unique_ptr<ReportsDataHarmonics> harmonics()
{
    auto record = std::make_unique<ReportsDataHarmonics>();
    record->setOrderRange(1);
    for (int order = 0; order < 40; ++order) {
        record->setTolerance(order, CommonRepresentations::ToleranceRange(0.0, order * 10.0));
        for (const int phase : {1, 2, 4}) {
            record->setChannelEnabled(true, phase, kAllSamples);
            record->setValue(order + phase / 10.0, kStatistic, order, kAllSamples, phase, 0);
        }
    }
    return record;
}

QStringList rowsOf(const QString& html)
{
    QStringList rows;
    const QRegularExpression row(QStringLiteral("<tr><td class=\"label\">(\\d+)</td>(.*?)</tr>"));
    auto match = row.globalMatch(html);
    while (match.hasNext())
        rows << match.next().captured(1);
    return rows;
}

} // namespace

class TstHtmlReportHarmonicsListBlocks : public QObject
{
    Q_OBJECT

private slots:
    void ordersOfTheList_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("cellOfFirstRow");
        // The harmonic lists name their rows by order: order n is the record's slot n - 1.
        QTest::newRow("harmonics for information") << 45 << 26 << 40 << QStringLiteral("25.40");
        QTest::newRow("GOST harmonics") << 15 << 2 << 40 << QStringLiteral("10.00");
        QTest::newRow("GOST interharmonics") << 16 << 1 << 39 << QStringLiteral("1.20");
    }

    void ordersOfTheList()
    {
        QFETCH(int, type);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, cellOfFirstRow);
        NormBlockReport report;
        report.set()->setVoltageHarmonics(harmonics(), 0);
        report.set()->setVoltageHarmonics(harmonics(), 1);
        report.set()->setHarmonics(harmonics());
        const QString html = report.html(type);

        const QStringList rows = rowsOf(html);
        QCOMPARE(rows.size(), last - first + 1);
        QCOMPARE(rows.first(), QString::number(first));
        QCOMPARE(rows.last(), QString::number(last));
        const int firstRow = html.indexOf(QStringLiteral("<td class=\"label\">%1</td>").arg(first));
        const QString row =
            html.mid(firstRow, html.indexOf(QStringLiteral("</tr>"), firstRow) - firstRow);
        QVERIFY2(row.contains(QStringLiteral(">%1</td>").arg(cellOfFirstRow)), qPrintable(row));

        // A page may break only after the even rows from 2 to the count less 3.
        const QStringList markers = pageBreakMarkers(html).filter(QStringLiteral("_99="));
        QCOMPARE(markers.size(), rows.size());
        for (int index = 0; index < markers.size(); ++index) {
            const bool lite = index % 2 == 0 && index >= 2 && index < rows.size() - 2;
            QCOMPARE(markers.at(index),
                     (lite ? QStringLiteral("LITE_99=015") : QStringLiteral("INFO_99=015")));
        }
        QVERIFY(!html.contains(QStringLiteral("##")));
    }
};

VTL_TEST_MAIN(TstHtmlReportHarmonicsListBlocks)
#include "tst_htmlreportharmonicslistblocks.moc"
