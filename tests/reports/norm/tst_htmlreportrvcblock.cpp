// The rapid-voltage-change block over a month of data: one row per day of the period in order,
// a day beyond the daily limit marked with the footnote, and page breaks that fall only between
// the day rows that may be split, when the table outgrows a printed page.

#include "VtlTest.h"

#include "NormBlockReport.h"
#include "PageBreaking.h"
#include "ReportsDataRvc.h"

#include <QtTest/QtTest>

using namespace Reports;
using namespace Vtl15;

namespace {

constexpr int kAllSamples = 3;
constexpr quint64 kNsPerSecond = 1000000000ULL;

Vtl15CmtDateTime at(quint8 day, int seconds)
{
    return Vtl15CmtDateTime::fromDate(2024, 3, day)
        + Vtl15CmtDateTimeSpan(quint64(seconds) * kNsPerSecond);
}

// March 2024 from 00:00 on the 1st to 23:59 on the 31st, with the given number of events on L1
// on the 10th.
std::unique_ptr<ReportsDataRvc> march(int eventsOnTenth)
{
    auto record =
        std::make_unique<ReportsDataRvc>(0, Vtl15CmtDateTimeRange(at(1, 0), at(31, 86340)));
    for (int event = 0; event < eventsOnTenth; ++event) {
        record->addEvent(1, kAllSamples, Vtl15CmtDateTimeSpan(kNsPerSecond), 4.0);
        record->addDayEvent(1, kAllSamples, at(10, 60 * event));
        record->addDayEvent(0, kAllSamples, at(10, 60 * event));
    }
    return record;
}

QStringList dayTexts()
{
    QStringList texts;
    for (quint8 day = 1; day <= 31; ++day)
        texts << ReportsDataRvc::dayText(ReportsDataRvc::Day::of(at(day, 0)));
    return texts;
}

} // namespace

class TstHtmlReportRvcBlock : public QObject
{
    Q_OBJECT

private slots:
    void everyDayOfTheMonthInOrder_data()
    {
        QTest::addColumn<int>("events");
        QTest::addColumn<bool>("exceeded");
        QTest::newRow("at the daily limit") << 24 << false;
        QTest::newRow("one beyond the limit") << 25 << true;
    }

    void everyDayOfTheMonthInOrder()
    {
        QFETCH(int, events);
        QFETCH(bool, exceeded);
        NormBlockReport report;
        report.set()->setEventRanges(march(events));
        const QString html = report.html(38);

        int from = 0;
        for (const QString& day : dayTexts()) {
            const int at = html.indexOf(day, from);
            QVERIFY2(at > from, qPrintable(day));
            from = at;
        }
        QCOMPARE(html.count(QStringLiteral("_99=014 -->")), 31);
        const QString count = QString::number(events);
        QCOMPARE(html.contains(QStringLiteral("<font color=\"red\">%1*</font>").arg(count)),
                 exceeded);
        QCOMPARE(html.contains(QStringLiteral("* value exceeds EN 50160 limits.")), exceeded);
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void pageBreaksFallBetweenSplittableDayRows()
    {
        NormBlockReport report;
        report.set()->setEventRanges(march(3));
        const QString table = report.html(38);
        // Day rows after which a page may break: even rows from 2 to 31 - 2 - 3.
        const QStringList markers = pageBreakMarkers(table).filter(QStringLiteral("_99="));
        QCOMPARE(markers.size(), 31);
        for (int row = 0; row < markers.size(); ++row) {
            const bool lite = row % 2 == 0 && row >= 2 && row < 29 - 2;
            QCOMPARE(markers.at(row).startsWith(QLatin1String("LITE")), lite);
        }

        // A page nearly full before the table: the break must come inside the day table.
        const QString filler = QStringLiteral("<p>filler</p><!-- PAGE_BREAK_INFO_00=900 -->");
        const QString joined = joinWithPageBreaks({filler, table}, report.locale);
        const QString paragraph = pageBreakParagraph();
        QCOMPARE(joined.count(paragraph), 1);
        const QString beforeBreak = joined.left(joined.indexOf(paragraph));
        int daysBefore = 0;
        for (const QString& day : dayTexts())
            daysBefore += beforeBreak.contains(day) ? 1 : 0;
        QVERIFY2(daysBefore >= 3 && daysBefore % 2 == 1, qPrintable(QString::number(daysBefore)));
        QVERIFY(beforeBreak.endsWith(QStringLiteral("</tr>")));
        // Only the chosen marker became the paragraph.
        QCOMPARE(pageBreakMarkers(joined).size(), pageBreakMarkers(filler + table).size() - 1);
    }
};

VTL_TEST_MAIN(TstHtmlReportRvcBlock)
#include "tst_htmlreportrvcblock.moc"
