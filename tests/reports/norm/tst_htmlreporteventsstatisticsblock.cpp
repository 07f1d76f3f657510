// The events statistics block over a data set filled here: the sections of each norm family, the
// closing rule of the micro-installation blocks, the class labels from the class lists, the
// counts filled row by row, and the title of single-phase and polyphase events.

#include "VtlTest.h"

#include "DoubleInterval.h"
#include "NormBlockReport.h"
#include "NormData.h"
#include "ReportsDataAdditional.h"

#include <QtTest/QtTest>

#include <limits>

using namespace Reports;
using CommonRepresentations::DoubleInterval;

namespace {

// Block type handed to NormBlockReport::html; every test in this class renders this one block.
constexpr int kStatisticsBlock = 5;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The norm settings the tests switch between. Ordinary has no flag of its own: setFamily expresses
// it by leaving the other five off.
enum class Family {
    Ordinary,
    Microinstallations,
    Percentile,
    ExtendedHarmonics,
    FrequencyNoSync,
    FrequencyInterval
};

// Writes all five flags on every call, so at most one is on afterwards and no earlier choice
// lingers. A family added to the enum needs its own line here, or it would behave like Ordinary.
void setFamily(ReportsDataSet* set, Family family)
{
    set->setMicroinstallationsNorm(family == Family::Microinstallations);
    set->setVoltagePercentileNorm(family == Family::Percentile);
    set->setExtendedVoltageHarmonics(family == Family::ExtendedHarmonics);
    set->setFrequencyNoSync(family == Family::FrequencyNoSync);
    set->setFrequencyInterval(family == Family::FrequencyInterval);
}

// Gives the set a statistics object built from empty norm data. The set receives it through a
// unique_ptr, so the returned pointer is borrowed; the tests use it to fill classes and events
// before they render the block.
ReportsDataAdditional* addStatistics(ReportsDataSet* set)
{
    set->setAdditional(std::make_unique<ReportsDataAdditional>(Norms::NormData::empty()));
    return set->additional();
}

} // namespace

// Lets Qt Test carry Family in a data column. The macro specialises a Qt template, so it stands at
// global scope, outside the unnamed namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(Family)

class TestHtmlReportEventsStatisticsBlock : public QObject
{
    Q_OBJECT

private slots:
    // The column classes stands for the swell and dip tables, extended and basic for the two forms
    // of the interruptions table. No row expects both forms at once, and the ordinary family
    // expects none of the three.
    void sectionsOfTheNormFamily_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("powerClass");
        QTest::addColumn<bool>("classes");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<bool>("closingRule");
        QTest::newRow("ordinary") << Family::Ordinary << 3 << false << false << false << true;
        QTest::newRow("micro-installations, consumption")
            << Family::Microinstallations << 0 << true << true << false << true;
        QTest::newRow("micro-installations, suspension")
            << Family::Microinstallations << 1 << true << true << false << false;
        QTest::newRow("micro-installations, generation")
            << Family::Microinstallations << 2 << true << true << false << true;
        QTest::newRow("voltage percentiles")
            << Family::Percentile << 3 << true << false << true << true;
        QTest::newRow("extended harmonics")
            << Family::ExtendedHarmonics << 3 << true << true << false << true;
        // Only the micro-installation suspension block ends without the rule.
        QTest::newRow("extended harmonics, power class 1")
            << Family::ExtendedHarmonics << 1 << true << true << false << true;
        QTest::newRow("frequency without synchronisation")
            << Family::FrequencyNoSync << 3 << true << false << true << true;
        QTest::newRow("frequency interval limits")
            << Family::FrequencyInterval << 3 << true << false << true << true;
    }

    // The statistics hold no events here, so the test compares which sections survive, not their
    // counts.
    void sectionsOfTheNormFamily()
    {
        QFETCH(Family, family);
        QFETCH(int, powerClass);
        QFETCH(bool, classes);
        QFETCH(bool, extended);
        QFETCH(bool, basic);
        QFETCH(bool, closingRule);
        NormBlockReport report;
        setFamily(report.set(), family);
        addStatistics(report.set());
        const QString html = report.html(kStatisticsBlock, powerClass);
        QVERIFY(html.startsWith(QStringLiteral("<!-- PAGE_BREAK_LITE_00=000 -->")));
        QVERIFY(html.contains(
            QStringLiteral(">ADDITIONAL INFORMATION - SINGLE-PHASE EVENTS STATISTICS</td>")));
        // Comparing contains() with the expected flag checks both directions: a section has to be
        // there when its family wants it and absent otherwise.
        QCOMPARE(html.contains(QStringLiteral("EVENT STATISTICS - SWELLS")), classes);
        QCOMPARE(html.contains(QStringLiteral("EVENT STATISTICS - DIPS")), classes);
        QCOMPARE(html.contains(QStringLiteral("INTERRUPTIONS (EXTENDED)")), extended);
        QCOMPARE(html.contains(QStringLiteral("INTERRUPTIONS (BASIC)")), basic);
        QCOMPARE(html.endsWith(QStringLiteral("<hr size=\"1\"><!-- PAGE_BREAK_INFO_24=016 -->")),
                 closingRule);
        QVERIFY(!html.contains(QStringLiteral("_START##")));
        QVERIFY(!html.contains(QStringLiteral("_STOP##")));
        // Two empty tables remain when the class tables are cut. The markers are compared as an
        // ordered list, which also catches one left over from a removed section.
        if (!classes) {
            const QString empty = QStringLiteral("<table width=\"100%\" border=\"0\" "
                                                 "cellspacing=\"0\" colspan=\"100%\"></table>");
            QCOMPARE(occurrences(html, empty), 2);
            QCOMPARE(pageBreakMarkers(html),
                     (QStringList{QStringLiteral("LITE_00=000"), QStringLiteral("INFO_01=019"),
                                  QStringLiteral("LITE_07=000"), QStringLiteral("LITE_15=000"),
                                  QStringLiteral("INFO_24=016")}));
        }
    }

    // Sets the class lists by hand and looks for the label each interval yields. The two flags of
    // DoubleInterval say whether the lower and the upper bound belong to it: 0.5 to 5 with false
    // and true gives 0.5 < t ≤ 5.
    void labelsComeFromTheClassLists()
    {
        NormBlockReport report;
        setFamily(report.set(), Family::Percentile);
        ReportsDataAdditional* statistics = addStatistics(report.set());
        // Voltage labels run from the upper bound down, duration labels from the lower bound up:
        // 110 to 120 with both ends excluded becomes 120 > U > 110. An infinite upper bound is
        // left out, as in U ≥ 120.
        statistics->setIntervals(0, 3,
                                 {DoubleInterval(120.0, kInfinity, true, false),
                                  DoubleInterval(110.0, 120.0, false, false)},
                                 {DoubleInterval(0.01, 0.5, true, true),
                                  DoubleInterval(0.5, 5.0, false, true),
                                  DoubleInterval(5.0, 60.0, false, true)});
        // A lower bound of zero drops out of the label, so 0 to 5 reads U < 5 and 0 to 180 reads t
        // ≤ 180.
        statistics->setIntervals(4, 3, {DoubleInterval(0.0, 5.0, true, false)},
                                 {DoubleInterval(0.0, 180.0, true, true),
                                  DoubleInterval(180.0, kInfinity, false, false)});
        const QString html = report.html(kStatisticsBlock);
        for (const QString& label :
             {QStringLiteral(">0.01 &le; t &le; 0.5</td>"),
              QStringLiteral(">0.5 &lt; t &le; 5</td>"), QStringLiteral(">5 &lt; t &le; 60</td>"),
              QStringLiteral(">U &ge; 120</td>"), QStringLiteral(">120 &gt; U &gt; 110</td>"),
              QStringLiteral(">U &lt; 5</td>"), QStringLiteral(">t &le; 180</td>"),
              QStringLiteral(">t &gt; 180</td>")})
            QVERIFY2(html.contains(label), qPrintable(label));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    void countsAreFilledRowByRow()
    {
        NormBlockReport report;
        setFamily(report.set(), Family::Percentile);
        ReportsDataAdditional* statistics = addStatistics(report.set());
        // Three interruption duration classes for the two basic columns: the third is left out.
        statistics->setIntervals(4, 3, {DoubleInterval(0.0, 5.0, true, false)},
                                 {DoubleInterval(0.0, 1.0, true, true),
                                  DoubleInterval(1.0, 180.0, false, true),
                                  DoubleInterval(180.0, kInfinity, false, false)});
        // The last two arguments are voltage and duration. 0.5 falls in the class up to 1, while
        // 100 and 150 fall in the class up to 180, which gives the 1 and the 2 expected in the
        // basic row.
        QVERIFY(statistics->addEvent(4, 3, 1.0, 0.5));
        QVERIFY(statistics->addEvent(4, 3, 1.0, 100.0));
        QVERIFY(statistics->addEvent(4, 3, 1.0, 150.0));
        QVERIFY(statistics->addEvent(4, 3, 1.0, 500.0));
        // Only two dip value classes: the last two dip rows have no classes.
        const QList<DoubleInterval> dipDurations = statistics->durationIntervals(1, 3);
        // Value and duration classes are set together, so the durations read above are handed back
        // to change the value classes alone.
        statistics->setIntervals(
            1, 3,
            {DoubleInterval(80.0, 90.0, true, false), DoubleInterval(70.0, 80.0, true, false)},
            dipDurations);
        // 75 lies in the class from 70 up to but not including 80, the second dip row, and 0.015
        // belongs to its first duration column.
        QVERIFY(statistics->addEvent(1, 3, 75.0, 0.015));
        const QString html = report.html(kStatisticsBlock);
        const QString basic = html.mid(html.indexOf(QStringLiteral("INTERRUPTIONS (BASIC)")));
        const QString basicRow = basic.mid(basic.indexOf(QStringLiteral("<tr class=\"value\">")));
        QVERIFY(basicRow.contains(QStringLiteral(">1</td><td align=\"center\" "
                                                 "class=\"value\">2</td></tr>")));
        const QString dips = html.mid(html.indexOf(QStringLiteral("EVENT STATISTICS - DIPS")));
        const int secondRow = dips.indexOf(QStringLiteral(">80 &gt; U &ge; 70</td>"));
        QVERIFY(secondRow > 0);
        // Using startsWith ties the count to this row and its first column; a plain contains()
        // would accept a 1 in another cell.
        QVERIFY(dips.mid(secondRow).startsWith(
            QStringLiteral(">80 &gt; U &ge; 70</td><td align=\"center\" class=\"value\">1</td>")));
        // Cells without classes show no value instead of their placeholders.
        QVERIFY(!html.contains(QStringLiteral("##")));
        // The text in dips reaches to the end of the block, so the interruptions table is searched
        // too and must add no dashes. The ten come from the two dip rows without classes.
        QCOMPARE(occurrences(dips, QStringLiteral("class=\"value\">---</td>")), 10);
    }

    void titleOfPolyphaseEvents_data()
    {
        QTest::addColumn<bool>("polyphase");
        QTest::addColumn<int>("mains");
        QTest::addColumn<QString>("title");
        const QString single = QStringLiteral("SINGLE-PHASE");
        QTest::newRow("single-phase events") << false << 3 << single;
        QTest::newRow("polyphase events") << true << 3 << QStringLiteral("POLYPHASE");
        // A mains type of 1 outweighs the polyphase option, so the title stays single-phase.
        QTest::newRow("polyphase option, single-phase system") << true << 1 << single;
    }

    void titleOfPolyphaseEvents()
    {
        QFETCH(bool, polyphase);
        QFETCH(int, mains);
        QFETCH(QString, title);
        NormBlockReport report;
        report.set()->setPolyphaseEvents(polyphase);
        report.set()->generalInfo().setMainsType(quint8(mains));
        addStatistics(report.set());
        QVERIFY(report.html(kStatisticsBlock)
                    .contains(QStringLiteral(">ADDITIONAL INFORMATION - %1 EVENTS STATISTICS</td>")
                                  .arg(title)));
    }
};

// The moc output included after this line is needed because the class with Q_OBJECT is defined in
// this source file and not in a header.
VTL_TEST_MAIN(TestHtmlReportEventsStatisticsBlock)
#include "tst_htmlreporteventsstatisticsblock.moc"
