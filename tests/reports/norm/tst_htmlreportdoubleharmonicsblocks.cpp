// The current and voltage harmonics blocks over a data set filled here: the parts of each norm
// kind with their titles and day ordinals, the row ranges, shading and page-break markers, the
// coefficient table and its ratio, the optional 100 % tables, the limits footnote, and the
// ordinal texts of the day titles.

#include "VtlTest.h"

#include "HtmlReportDoubleCurrentHarmonicsBlock.h"
#include "HtmlReportDoubleHarmonicsLayout.h"
#include "HtmlReportDoubleVoltageHarmonicsBlock.h"
#include "NormBlockReport.h"
#include "OrdinalText.h"
#include "ReportsDataCurrentHarmonics.h"
#include "ReportsDataHarmonics.h"
#include "ToleranceRange.h"

#include <QtTest/QtTest>

using namespace Reports;

namespace {

constexpr int kCurrentBlock = 27;
constexpr int kVoltageBlock = 28;
constexpr int kAll = 3;
// Each order row of a table has one such label cell, so counting this text counts rows, and its
// first position leads to the first row shown.
const QString kRowLabelCell = QStringLiteral("class=\"label aligntop\">");

// Stands for a combination of norm flags that setKind() writes to the data set. The data tables
// use it so that one column can select the whole combination.
enum class Kind {
    Other,
    FrequencyIntervals,
    OddHarmonics,
    Microinstallations,
    Ieee519
};

// Writes all five flags on every call, so nothing remains from an earlier kind. OddHarmonics needs
// two of them: it is the frequency interval norm with the odd harmonics limits added.
void setKind(ReportsDataSet* set, Kind kind)
{
    set->setFrequencyInterval(kind == Kind::FrequencyIntervals || kind == Kind::OddHarmonics);
    set->setOddHarmonicsLimits(kind == Kind::OddHarmonics);
    set->setMicroinstallationsNorm(kind == Kind::Microinstallations);
    set->setIeee519(kind == Kind::Ieee519);
    set->setEcuadorian(kind == Kind::Other);
}

// Every harmonics record of the data set evaluates the same orders.
void setOrderRange(ReportsDataSet* set, int orderRange)
{
    for (const int key : ReportsDataSet::kHarmonicsKeys)
        set->voltageHarmonics(key)->setOrderRange(quint8(orderRange));
}

// The day count is stored in a current harmonics record, yet the voltage block takes its number of
// day parts from it too: the voltage tests below call this function and expect one part per day.
void setDays(ReportsDataSet* set, int days)
{
    set->currentHarmonics(2)->setDayCount(days);
}

} // namespace

// Needed before Kind can be used in addColumn and QFETCH. The macro has to stand at global scope,
// which is why it comes after the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestHtmlReportDoubleHarmonicsBlocks : public QObject
{
    Q_OBJECT

private slots:
    // Pins the size of the four templates, so that a lost or added character, even white space, is
    // noticed. An intended change to a template has to update its number here as well.
    void templatesHaveTheirLengths()
    {
        using Layout = HtmlReportDoubleHarmonicsLayout;
        QCOMPARE(Layout::currentMainTemplate().size(), 870);
        QCOMPARE(Layout::currentHeaderTemplate().size(), 1152);
        QCOMPARE(Layout::coefficientTemplate().size(), 896);
        QCOMPARE(Layout::rowTemplate().size(), 462);
    }

    // The row count is orders times tables per part times parts. A part has two tables, or four
    // with the 100 % ones: micro-installations give 25 * 4 * 2 = 200 rows, three IEEE 519 days
    // give 49 * 2 * 5 = 490.
    void currentPartsAndRowsByKind_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("coefficients");
        QTest::addColumn<bool>("fullTables");
        QTest::addColumn<QString>("firstRow");
        // 95 % statistics and measurements per part; kind 11 keeps the 100 % tables as well.
        QTest::newRow("frequency intervals") << Kind::FrequencyIntervals << 0 << 1 << 40 * 2
                                             << false << false << QStringLiteral("THD I (");
        // A table that begins at order 2 leaves out the THD row, hence 39 rows here against 40 for
        // the plain frequency interval norm, and 49 instead of 50 for IEEE 519.
        QTest::newRow("odd harmonics") << Kind::OddHarmonics << 0 << 1 << 39 * 2 << true << false
                                       << QStringLiteral("Harmonic 2 (");
        QTest::newRow("micro-installations") << Kind::Microinstallations << 0 << 2 << 25 * 4 * 2
                                             << true << true << QStringLiteral("THD I (");
        // Five parts are two that do not depend on the days plus one for each of the three days.
        // With a day count of 0 the next row keeps just those two.
        QTest::newRow("IEEE 519, three days") << Kind::Ieee519 << 3 << 5 << 49 * 2 * 5 << true
                                              << false << QStringLiteral("Harmonic 2 (");
        QTest::newRow("IEEE 519, under a day") << Kind::Ieee519 << 0 << 2 << 49 * 2 * 2 << true
                                               << false << QStringLiteral("Harmonic 2 (");
        QTest::newRow("other") << Kind::Other << 0 << 1 << 25 * 2 << true << false
                               << QStringLiteral("THD I (");
    }

    void currentPartsAndRowsByKind()
    {
        QFETCH(Kind, kind);
        QFETCH(int, days);
        QFETCH(int, parts);
        QFETCH(int, rows);
        QFETCH(bool, coefficients);
        QFETCH(bool, fullTables);
        QFETCH(QString, firstRow);
        NormBlockReport report;
        setKind(report.set(), kind);
        setDays(report.set(), days);
        const QString html = report.html(kCurrentBlock);
        QCOMPARE(occurrences(html, QStringLiteral("CURRENT HIGHER ORDER HARMONICS")), parts);
        QCOMPARE(occurrences(html, kRowLabelCell), rows);
        QCOMPARE(html.contains(QStringLiteral("I<sub>SC</sub>/I<sub>L</sub></td>")), coefficients);
        // Each part has one statistics table, and a second one where the 100 % tables are shown,
        // so this count tells the two layouts apart independently of the rows.
        QCOMPARE(occurrences(html, QStringLiteral(">Statistics</td>")),
                 parts * (fullTables ? 2 : 1));
        // The row count checked above is never zero in the data, so a label cell is known to exist
        // and indexOf() gives a real position here.
        QVERIFY(html.mid(html.indexOf(kRowLabelCell)).startsWith(kRowLabelCell + firstRow));
        QVERIFY(!html.contains(QStringLiteral("##")));
        // The first row of a table starting at THD is plain, at order 2 grey.
        const int rowStart = html.lastIndexOf(QStringLiteral("<tr"), html.indexOf(kRowLabelCell));
        // The search above goes backwards from the first label cell to the tag that opens its row.
        // The 25 characters taken are exactly the length of the grey row tag.
        QCOMPARE(html.mid(rowStart, 25).startsWith(QStringLiteral("<tr class=\"lightgrayrow\">")),
                 firstRow.startsWith(QStringLiteral("Harmonic")));
    }

    // Checks which load current each part uses, by giving the two very different values. 1000
    // divided by 50 gives the ratio 20.00, while a load current of 0 allows no division and shows
    // dashes.
    void dayPartsAndCoefficients()
    {
        NormBlockReport report;
        setKind(report.set(), Kind::Ieee519);
        setDays(report.set(), 3);
        ReportsDataCurrentHarmonics* current = report.set()->currentHarmonicsTotal();
        current->setShortCircuitCurrent(1000.0);
        current->setLoadCurrentFirst(50.0);
        current->setLoadCurrentSecond(0.0);
        const QString html = report.html(kCurrentBlock);
        for (const QString& ordinal :
             {QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd")})
            QVERIFY(html.contains(QStringLiteral("(24 hrs: %1 period)</td>").arg(ordinal)));
        // Standard and additional-limits parts with the first load current, days with the second.
        QCOMPARE(occurrences(html, QStringLiteral("class=\"value\">1000.00</td>")), 5);
        QCOMPARE(occurrences(html,
                             QStringLiteral("class=\"value\">50.00</td>\t<td align=\"center\" "
                                            "class=\"value\">20.00</td>")),
                 2);
        QCOMPARE(occurrences(html,
                             QStringLiteral("class=\"value\">0.00</td>\t<td align=\"center\" "
                                            "class=\"value\">---</td>")),
                 3);
        // The class name is spelled with "grey" here and with "gray" in the order rows, so this
        // counts other rows than the shading checks do: one in each of the five parts.
        QCOMPARE(occurrences(html, QStringLiteral("class=\"lightgreyrow\"")), 5);

        // The voltage block has a single part besides the days, where the current block has two,
        // so three days give four parts instead of five.
        NormBlockReport voltage;
        setKind(voltage.set(), Kind::Ieee519);
        setDays(voltage.set(), 3);
        const QString voltageHtml = voltage.html(kVoltageBlock);
        QCOMPARE(occurrences(voltageHtml, QStringLiteral("VOLTAGE HIGHER ORDER HARMONICS")), 4);
        QVERIFY(voltageHtml.contains(QStringLiteral("(24 hrs: 3rd period)</td>")));
        QVERIFY(!voltageHtml.contains(QStringLiteral("##")));
    }

    // The titles of the parts with untranslated texts: the standard part on ten minutes, the
    // other parts on the averaging of the evaluated data (here one second), days with their
    // ordinal.
    void partTitles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("titles");
        const QString current = QStringLiteral("CURRENT HIGHER ORDER HARMONICS ");
        const QString voltage = QStringLiteral("VOLTAGE HIGHER ORDER HARMONICS ");
        QTest::newRow("current, micro-installations")
            << kCurrentBlock << Kind::Microinstallations
            << QStringList{current + QStringLiteral("10 long_minutes"),
                           current + QStringLiteral("1 short_seconds")};
        // The second part also reads ten minutes, so the one-second averaging shows in the day
        // parts alone. The list fixes the order too: both parts without a day come first, then the
        // days in ascending order.
        QTest::newRow("current, IEEE 519 over two days")
            << kCurrentBlock << Kind::Ieee519
            << QStringList{current + QStringLiteral("10 long_minutes"),
                           current + QStringLiteral("10 long_minutes"),
                           current + QStringLiteral("1 short_seconds (24 hrs: 1st period)"),
                           current + QStringLiteral("1 short_seconds (24 hrs: 2nd period)")};
        QTest::newRow("voltage, IEEE 519 over two days")
            << kVoltageBlock << Kind::Ieee519
            << QStringList{voltage + QStringLiteral("10 long_minutes"),
                           voltage + QStringLiteral("1 short_seconds (24 hrs: 1st period)"),
                           voltage + QStringLiteral("1 short_seconds (24 hrs: 2nd period)")};
        QTest::newRow("voltage, other") << kVoltageBlock << Kind::Other
                                        << QStringList{voltage + QStringLiteral("10 long_minutes")};
    }

    // The day count is 2 for every row, although only IEEE 519 expects day titles. The other kinds
    // thereby show that they ignore it.
    void partTitles()
    {
        QFETCH(int, type);
        QFETCH(Kind, kind);
        QFETCH(QStringList, titles);
        NormBlockReport report;
        setKind(report.set(), kind);
        setDays(report.set(), 2);
        const QString html = report.html(type, kAll, 4);
        // Captures the text of each title cell up to the next tag. The expression is static, so it
        // is compiled once and reused by all data rows.
        static const QRegularExpression title(
            QStringLiteral("<td colspan=\"5\" class=\"t1\">([^<]*)</td>"));
        QStringList found;
        for (auto match = title.globalMatch(html); match.hasNext();)
            found << match.next().captured(1);
        // Comparing whole lists checks the number and the order of the parts as well as their
        // texts.
        QCOMPARE(found, titles);
    }

    // The requirement stored by the test is 95 %, so 90 misses it and 97 meets it.
    void footnoteOfAShareBelowItsRequirement_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("footnote");
        QTest::newRow("share missed") << 90.0 << true;
        QTest::newRow("share met") << 97.0 << false;
    }

    // Fills a single order and follows its result through the marker text, the footnote in the
    // HTML and the label and value of its row.
    void footnoteOfAShareBelowItsRequirement()
    {
        QFETCH(double, share);
        QFETCH(bool, footnote);
        NormBlockReport report;
        setKind(report.set(), Kind::Microinstallations);
        ReportsDataCurrentHarmonics* current = report.set()->currentHarmonicsTotal();
        current->setPhaseEvaluated(true, 1, kAll);
        current->setHarmonicRange(4, CommonRepresentations::ToleranceRange(0.0, 5.0), 0);
        // This call stores the required share, which the row label later repeats as 95.00%. The
        // next call stores the share actually reached, and the footnote depends on comparing the
        // two.
        current->setHarmonicValue(95.0, 3, 4, 0, 0, kAll, 0);
        current->setHarmonicValue(share, 0, 4, 1, 0, kAll, 0);
        const auto* block = dynamic_cast<const HtmlReportDoubleCurrentHarmonicsBlock*>(
            report.block(kCurrentBlock).release());
        QVERIFY(block);
        // Takes over the block released above, so it is deleted when the function returns, also
        // when one of the following checks ends the test early.
        const std::unique_ptr<const HtmlReportBlock> owner(block);
        QCOMPARE(block->markerText(0, 0).isEmpty(), !footnote);
        // With 1 as the first argument the text is empty for both data rows, even when the share
        // is missed. This agrees with the empty 100 % description checked further down.
        QVERIFY(block->markerText(1, 0).isEmpty());
        const QString html = block->html();
        // The report has two parts, but the missed share may produce its footnote just once.
        QCOMPARE(occurrences(html, QStringLiteral("* value exceeds EN 50160 limits.")),
                 footnote ? 1 : 0);
        // The 100 % description of the current block is the footnote row alone: empty here.
        QVERIFY(html.contains(QStringLiteral("<tr><td colspan=\"5\"></td></tr><!-- "
                                             "PAGE_BREAK_INFO_02=014 -->")));
        // Index 0 is THD and index n is order n + 1, so index 4 has to come out as Harmonic 5.
        const QString row = block->tableRow(4, 25, true, 0, 0);
        QVERIFY(row.contains(QStringLiteral("Harmonic 5 (95.00% of measurements)")));
        // Micro-installation reports mark no value red.
        QVERIFY(row.contains(QStringLiteral(">%1</td>").arg(share, 0, 'f', 2)));
    }

    // A table of 25 rows covers the indexes 0 to 24, so 24 counts and 25, which is order 26, does
    // not. A table from order 2 starts at index 1, so a missed THD at index 0 has no row the
    // footnote could refer to.
    void footnoteLooksOnlyAtTheRowsShown_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("footnote");
        QTest::newRow("THD in a table that shows it") << Kind::Microinstallations << 0 << true;
        QTest::newRow("THD in a table from order 2") << Kind::OddHarmonics << 0 << false;
        QTest::newRow("order 2 in a table from order 2") << Kind::OddHarmonics << 1 << true;
        QTest::newRow("last row shown") << Kind::Microinstallations << 24 << true;
        QTest::newRow("first order past the table") << Kind::Microinstallations << 25 << false;
    }

    // The share is always 90 against a required 95 and so is missed in every data row. Whether the
    // index lies within the rows shown is all that decides the result.
    void footnoteLooksOnlyAtTheRowsShown()
    {
        QFETCH(Kind, kind);
        QFETCH(int, index);
        QFETCH(bool, footnote);
        NormBlockReport report;
        setKind(report.set(), kind);
        ReportsDataCurrentHarmonics* current = report.set()->currentHarmonicsTotal();
        current->setPhaseEvaluated(true, 1, kAll);
        current->setHarmonicRange(index, CommonRepresentations::ToleranceRange(0.0, 5.0), 0);
        current->setHarmonicValue(95.0, 3, index, 0, 0, kAll, 0);
        current->setHarmonicValue(90.0, 0, index, 1, 0, kAll, 0);
        const auto* block = dynamic_cast<const HtmlReportDoubleCurrentHarmonicsBlock*>(
            report.block(kCurrentBlock).release());
        QVERIFY(block);
        const std::unique_ptr<const HtmlReportBlock> owner(block);
        QCOMPARE(!block->markerText(0, 0).isEmpty(), footnote);
    }

    // A break is allowed after an even index, except after THD and near the end. After index 22 of
    // 25 two rows still follow, and after 46 of 50 three; after 48 of 50 just one would be left,
    // so no break is offered there.
    void rowMarkersAllowBreaksAfterEvenRows_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bound");
        QTest::addColumn<bool>("lite");
        QTest::addColumn<bool>("grey");
        QTest::newRow("THD") << 0 << 25 << false << false;
        QTest::newRow("first odd") << 1 << 25 << false << true;
        QTest::newRow("first break") << 2 << 25 << true << false;
        QTest::newRow("odd") << 3 << 25 << false << true;
        QTest::newRow("last break of 25") << 22 << 25 << true << false;
        QTest::newRow("last rows of 25") << 24 << 25 << false << false;
        QTest::newRow("last break of 50") << 46 << 50 << true << false;
        QTest::newRow("last rows of 50") << 48 << 50 << false << false;
    }

    void rowMarkersAllowBreaksAfterEvenRows()
    {
        QFETCH(int, index);
        QFETCH(int, bound);
        QFETCH(bool, lite);
        QFETCH(bool, grey);
        NormBlockReport report;
        // This range gives 50 orders, enough for the largest index used here. The table end comes
        // from the bound passed to tableRow(), so the same data serves tables of 25 and of 50
        // rows.
        setOrderRange(report.set(), 2);
        const auto* block = dynamic_cast<const HtmlReportDoubleVoltageHarmonicsBlock*>(
            report.block(kVoltageBlock).release());
        QVERIFY(block);
        const std::unique_ptr<const HtmlReportBlock> owner(block);
        const QString row = block->tableRow(index, bound, false, 0, 0);
        // Each row carries two markers, and only the kind of the second one changes: LITE where a
        // break is allowed, INFO otherwise. The numbers behind them stay the same.
        QCOMPARE(
            pageBreakMarkers(row),
            (QStringList{QStringLiteral("INFO_00=000"),
                         lite ? QStringLiteral("LITE_01=015") : QStringLiteral("INFO_01=015")}));
        QCOMPARE(row.contains(QStringLiteral("class=\"lightgrayrow\"")), grey);
        QVERIFY(row.contains(index == 0 ? QStringLiteral("THD U (")
                                        : QStringLiteral("Harmonic %1 (").arg(index + 1)));
    }

    // The stored order range decides between 40 and 50 rows, but the no-sync frequency limits take
    // precedence: with range 2, which otherwise gives 50, they cut the table to 25.
    void voltageRowsFollowTheHighestOrder_data()
    {
        QTest::addColumn<int>("orderRange");
        QTest::addColumn<bool>("noSync");
        QTest::addColumn<int>("rows");
        QTest::newRow("40 orders") << 1 << false << 40;
        QTest::newRow("50 orders") << 2 << false << 50;
        QTest::newRow("no-sync frequency limits") << 2 << true << 25;
    }

    void voltageRowsFollowTheHighestOrder()
    {
        QFETCH(int, orderRange);
        QFETCH(bool, noSync);
        QFETCH(int, rows);
        NormBlockReport report;
        report.set()->setFrequencyNoSync(noSync);
        setOrderRange(report.set(), orderRange);
        const QString html = report.html(kVoltageBlock);
        // Statistics and measurements each list every order, so each order appears twice.
        QCOMPARE(occurrences(html, kRowLabelCell), rows * 2);
        QVERIFY(html.contains(QStringLiteral("THD U (")));
        QVERIFY(html.contains(QStringLiteral(">Values within tolerance<hr size=\"1\">")));
        QVERIFY(html.endsWith(QStringLiteral("<hr size=\"1\"><!-- PAGE_BREAK_LITE_05=016 -->")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    // Two parts with two statistics tables each make four headings, and 25 orders in four tables
    // per part make 200 rows. Unlike in the current block, the 100 % description has a text of its
    // own here.
    void voltageMicroinstallationPartsKeepTheirFullTables()
    {
        NormBlockReport report;
        setKind(report.set(), Kind::Microinstallations);
        const QString html = report.html(kVoltageBlock, kAll, 1);
        QCOMPARE(occurrences(html, QStringLiteral("VOLTAGE HIGHER ORDER HARMONICS")), 2);
        QCOMPARE(occurrences(html, QStringLiteral(">Statistics</td>")), 4);
        QCOMPARE(occurrences(html, kRowLabelCell), 25 * 4 * 2);
        QVERIFY(html.contains(QStringLiteral("All values must be in the range")));
        QVERIFY(!html.contains(QStringLiteral("##")));
    }

    // Numbers ending in 11, 12 or 13 take "th" despite their last digit, which 111 shows to hold
    // above one hundred as well, while 21, 22 and 101 follow the last digit again. The expected
    // text also names the data row.
    void ordinals_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        for (const auto& row : QList<QPair<int, const char*>>{{1, "1st"},
                                                              {2, "2nd"},
                                                              {3, "3rd"},
                                                              {4, "4th"},
                                                              {11, "11th"},
                                                              {12, "12th"},
                                                              {13, "13th"},
                                                              {21, "21st"},
                                                              {22, "22nd"},
                                                              {101, "101st"},
                                                              {111, "111th"}})
            QTest::newRow(row.second) << row.first << QString::fromLatin1(row.second);
    }

    void ordinals()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(ordinalText(number), text);
    }
};

VTL_TEST_MAIN(TestHtmlReportDoubleHarmonicsBlocks)
#include "tst_htmlreportdoubleharmonicsblocks.moc"
