// The events block over a data set filled here: the sections and column layout of each norm
// family, the counts, extreme values and durations per phase and for polyphase events, the
// excluded events of their own power class, the markers, and a data set without events
// statistics.

#include "VtlTest.h"

#include "NormBlockReport.h"
#include "NormData.h"
#include "ReportsDataAdditional.h"
#include "ReportsMicroinstallationData.h"
#include "ReportsMicroinstallationSettings.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

constexpr int kEventsBlock = 4;

// Each value except Ordinary stands for one norm flag of the data set. Ordinary means that none of
// them is set.
enum class Family {
    Ordinary,
    Microinstallations,
    NoSyncFrequency,
    VoltagePercentile,
    FrequencyInterval,
    ExtendedHarmonics
};

// Sets every flag from the one value, so at most one is true after the call and an earlier family
// leaves nothing behind.
void setFamily(ReportsDataSet* set, Family family)
{
    set->setMicroinstallationsNorm(family == Family::Microinstallations);
    set->setFrequencyNoSync(family == Family::NoSyncFrequency);
    set->setVoltagePercentileNorm(family == Family::VoltagePercentile);
    set->setFrequencyInterval(family == Family::FrequencyInterval);
    set->setExtendedVoltageHarmonics(family == Family::ExtendedHarmonics);
}

// The data set takes ownership of the new statistics, and the returned pointer is just for filling
// them, valid while the set keeps that object. A test that renders the block has to call this
// first, since the block is not created without statistics.
ReportsDataAdditional* addStatistics(ReportsDataSet* set)
{
    set->setAdditional(std::make_unique<ReportsDataAdditional>(Norms::NormData::empty()));
    return set->additional();
}

} // namespace

Q_DECLARE_METATYPE(Family)

class TestHtmlReportEventsBlock : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this function with layoutOfTheNormFamily() by name, so it does not matter that
    // another test stands between them. Ordinary is the one family with separate short and long
    // interruptions; the others show supply interruptions and a polyphase column.
    // Micro-installations add the excluded events, which raises the markers from 25 to 29.
    void layoutOfTheNormFamily_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QString>("columnWidth");
        QTest::addColumn<bool>("polyphase");
        QTest::addColumn<bool>("supply");
        QTest::addColumn<bool>("excluded");
        QTest::addColumn<bool>("shortAndLong");
        QTest::addColumn<int>("markers");
        QTest::newRow("ordinary") << Family::Ordinary << QStringLiteral("20") << false << false
                                  << false << true << 30;
        QTest::newRow("micro-installations") << Family::Microinstallations << QStringLiteral("15")
                                             << true << true << true << false << 29;
        QTest::newRow("extended") << Family::NoSyncFrequency << QStringLiteral("15") << true << true
                                  << false << false << 25;
        QTest::newRow("voltage percentiles") << Family::VoltagePercentile << QStringLiteral("15")
                                             << true << true << false << false << 25;
        QTest::newRow("frequency interval") << Family::FrequencyInterval << QStringLiteral("15")
                                            << true << true << false << false << 25;
        QTest::newRow("extended harmonics") << Family::ExtendedHarmonics << QStringLiteral("15")
                                            << true << true << false << false << 25;
    }

    // The second argument of setCount() selects the phase: 4 is the third phase and 1 the first.
    // In setValue() the phase comes third, after the kind of value, where 1 is the duration.
    void shortAndLongInterruptionsPerPhase()
    {
        NormBlockReport report;
        ReportsDataAdditional* statistics = addStatistics(report.set());
        // Short-term interruptions on the third phase, long-term on the first.
        statistics->setCount(2, 4, 3, 7);
        statistics->setValue(2, 1, 4, 3, 2.5);
        statistics->setCount(3, 1, 3, 9);
        statistics->setValue(3, 1, 1, 3, 400.0);
        const QString html = report.html(kEventsBlock);
        // arg() replaces %1 alone. The percent sign of the width is followed by a quote and not by
        // a digit, so it stays as it is.
        const QString cell =
            QStringLiteral("<td width=\"20%\" align=\"center\" class=\"value\">%1</td>");
        const QString shortTerm =
            html.mid(html.indexOf(QStringLiteral("Short term interruptions")));
        // Phases without events show 0 and not dashes, so the row reads 0, 0, 7. The closing row
        // tag proves that 7 is in the last column.
        QVERIFY(shortTerm.contains(cell.arg(QStringLiteral("0")) + cell.arg(QStringLiteral("0"))
                                   + cell.arg(QStringLiteral("7")) + QStringLiteral("</tr>")));
        QVERIFY(shortTerm.contains(cell.arg(QStringLiteral("2.50")) + QStringLiteral("</tr>")));
        const QString longTerm = html.mid(html.indexOf(QStringLiteral("Long term interruptions")));
        // The unit cell directly before the value shows that 9 is in the first phase column, and
        // the same holds for the 400.00 seconds below.
        QVERIFY(longTerm.contains(QStringLiteral("class=\"label\">[-]</td>")
                                  + cell.arg(QStringLiteral("9"))));
        QVERIFY(longTerm.contains(QStringLiteral("class=\"label\">[s]</td>")
                                  + cell.arg(QStringLiteral("400.00"))));
    }

    void layoutOfTheNormFamily()
    {
        QFETCH(Family, family);
        QFETCH(QString, columnWidth);
        QFETCH(bool, polyphase);
        QFETCH(bool, supply);
        QFETCH(bool, excluded);
        QFETCH(bool, shortAndLong);
        QFETCH(int, markers);
        NormBlockReport report;
        setFamily(report.set(), family);
        addStatistics(report.set());
        const QString html = report.html(kEventsBlock);
        // The polyphase column widens the table by one: the heading over the value columns spans 4
        // instead of 3, and the title spans 6 instead of 5.
        const QString wires = polyphase ? QStringLiteral("4") : QStringLiteral("3");
        const QString title = polyphase ? QStringLiteral("6") : QStringLiteral("5");
        QVERIFY(html.contains(QStringLiteral("<td colspan=\"%1\" class=\"t1\">ADDITIONAL "
                                             "INFORMATION - EVENTS</td>")
                                  .arg(title)));
        QVERIFY(html.contains(QStringLiteral("colspan=\"%1\" align=\"center\"").arg(wires)));
        QVERIFY(html.contains(QStringLiteral("width=\"%1%\"").arg(columnWidth)));
        QCOMPARE(html.contains(QStringLiteral("Polyphase")), polyphase);
        QCOMPARE(html.contains(QStringLiteral("Supply interruptions")), supply);
        QCOMPARE(html.contains(QStringLiteral("Excluded events")), excluded);
        QCOMPARE(html.contains(QStringLiteral("Short term interruptions")), shortAndLong);
        QCOMPARE(html.contains(QStringLiteral("Long term interruptions")), shortAndLong);
        // The number of markers depends on the family, but the first and last are the same for all
        // of them. The marker numbers therefore have gaps where a family leaves out sections.
        QCOMPARE(pageBreakMarkers(html).size(), markers);
        QCOMPARE(pageBreakMarkers(html).first(), QStringLiteral("LITE_00=000"));
        QCOMPARE(pageBreakMarkers(html).last(), QStringLiteral("INFO_38=016"));
        QVERIFY(!html.contains(QStringLiteral("##")));
        // A family without supply interruptions still gets the marker of that section, followed by
        // an empty table, so the place of the section remains in the output.
        if (!supply)
            QVERIFY(html.contains(QStringLiteral("<!-- PAGE_BREAK_LITE_15=000 --><table "
                                                 "width=\"100%\" border=\"0\" "
                                                 "cellspacing=\"0\"></table>")));
    }

    // Uses a family with a polyphase column. Phase 0 in the calls below is the polyphase event and
    // phase 1 the first phase; 0 as the second argument of setValue() is the extreme value and 1
    // the duration. All swell values differ, so each can be recognised in the output.
    void valuesPerPhaseAndForPolyphaseEvents()
    {
        NormBlockReport report;
        setFamily(report.set(), Family::NoSyncFrequency);
        report.set()->generalInfo().setMainsType(1);
        ReportsDataAdditional* statistics = addStatistics(report.set());
        statistics->setCount(0, 1, 3, 2);
        statistics->setValue(0, 0, 1, 3, 253.25);
        statistics->setValue(0, 1, 1, 3, 1.5);
        statistics->setCount(0, 0, 3, 1);
        statistics->setValue(0, 0, 0, 3, 260.0);
        statistics->setValue(0, 1, 0, 3, 0.25);
        statistics->setCount(1, 1, 3, 4);
        statistics->setValue(1, 0, 1, 3, 180.5);
        statistics->setValue(1, 1, 1, 3, 0.0);
        const QString html = report.html(kEventsBlock);
        // Cuts out the first row with the given label, from the label to the end of that row, so
        // that dashes in later rows are not counted.
        const auto row = [&html](const QString& label) {
            const int start = html.indexOf(label);
            return html.mid(start, html.indexOf(QStringLiteral("</tr>"), start) - start);
        };
        const QString swells = html.mid(html.indexOf(QStringLiteral("Swells")));
        QVERIFY(swells.contains(QStringLiteral("class=\"value\">2</td>")));
        QVERIFY(swells.contains(QStringLiteral("class=\"value\">253.25</td>")));
        QVERIFY(swells.contains(QStringLiteral("class=\"value\">1.50</td>")));
        QVERIFY(swells.contains(QStringLiteral("class=\"value\">260.00</td>")));
        QVERIFY(swells.contains(QStringLiteral("class=\"value\">0.25</td>")));
        // Second and third phases of a single-phase recording show no value.
        const QString count = row(QStringLiteral("Count:"));
        QCOMPARE(occurrences(count, QStringLiteral(">---</td>")), 2);
        const QString dips = html.mid(html.indexOf(QStringLiteral("Dips")));
        QVERIFY(dips.contains(QStringLiteral("class=\"value\">180.50</td>")));
        // A zero longest duration is no value.
        const QString dipDuration = dips.mid(dips.indexOf(QStringLiteral("Maximum duration:")));
        // The text is cut at the end of the row, so dashes from another row cannot satisfy the
        // check. The duration was stored explicitly as 0.0, which makes this the case of a zero
        // and not of a value never set.
        QVERIFY(dipDuration.left(dipDuration.indexOf(QStringLiteral("</tr>")))
                    .contains(QStringLiteral("class=\"value\">---</td>")));
    }

    // Two counts are stored for the same event and phase under different classes, 3 under class 4
    // and 7 under class 0. The block is requested with 0, so a 7 in the section would mean that it
    // followed the class of the report instead of its own.
    void excludedEventsComeFromTheirOwnPowerClass()
    {
        NormBlockReport report;
        setFamily(report.set(), Family::Microinstallations);
        ReportsMicroinstallationSettings settings;
        settings.setChannels(QVector<bool>(12, true).toList());
        report.set()->setMicroinstallationData(
            std::make_unique<ReportsMicroinstallationData>(settings));
        ReportsDataAdditional* statistics = addStatistics(report.set());
        statistics->setCount(5, 1, 4, 3);
        statistics->setCount(5, 1, 0, 7);
        const QString html = report.html(kEventsBlock, 0);
        // The slice starts at the section heading, so equal numbers in the sections before it have
        // no influence on either check.
        const QString excluded = html.mid(html.indexOf(QStringLiteral("Excluded events")));
        QVERIFY(excluded.contains(QStringLiteral("class=\"value\">3</td>")));
        QVERIFY(!excluded.contains(QStringLiteral("class=\"value\">7</td>")));
    }

    // Leaves out addStatistics() on purpose. The request then has to end in a warning and a null
    // block, for type 4 as well as type 5.
    void withoutEventsStatisticsThereIsNoBlock()
    {
        NormBlockReport report;
        // The expected message has to be announced before the call that causes it. Each
        // announcement covers one message and the test fails if it does not arrive, so the text,
        // including the type number, is checked as well.
        QTest::ignoreMessage(QtWarningMsg,
                             "unable to create the report block of type 4: "
                             "ReportsDataAdditional not initialized.");
        QVERIFY(!report.block(kEventsBlock));
        QTest::ignoreMessage(QtWarningMsg,
                             "unable to create the report block of type 5: "
                             "ReportsDataAdditional not initialized.");
        QVERIFY(!report.block(5));
    }
};

VTL_TEST_MAIN(TestHtmlReportEventsBlock)
#include "tst_htmlreporteventsblock.moc"
