// The frequency, frequency plot and control signals blocks of the norm report over a small data
// set filled here: their optional sections, footnotes, value cells and embedded picture, and the
// cases without data.

#include "VtlTest.h"

#include "HtmlReportBlock.h"
#include "HtmlReportBlockControlData.h"
#include "HtmlReportBlockFactory.h"
#include "HtmlReportControlSignalsBlock.h"
#include "HtmlReportFrequencyBlock.h"
#include "HtmlReportFrequencyPlotBlock.h"
#include "ReportsData.h"
#include "ReportsDataControlSignal.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataFrequency.h"
#include "ReportsDataSet.h"
#include "ReportsNorm.h"
#include "ReportsValueKeys.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

using namespace Reports;

namespace {

// Power class under which the tests store their values and for which the blocks are requested. The
// two have to agree, or the blocks would look for values that were not filled.
constexpr int kAll = standardReport;

// Markup of a marked value, with the asterisk passed in by the caller. Tests that expect no
// marking search for the word font instead.
QString red(const QString& text)
{
    return QStringLiteral("<font color=\"red\">") + text + QStringLiteral("</font>");
}

// Uses the standard averaging of the block type, which is why the titles differ: 10 seconds for
// the frequency block, 10 minutes for the plot and the control signals.
HtmlReportBlockControlData control(int type)
{
    return HtmlReportBlockControlData(
        type, HtmlReportBlockControlData::standardAveragingOfType(type), 13, kAll, {0});
}

// A three-phase report with a frequency evaluated against 49.5-50.5 Hz (99.5 %) and 47-52 Hz.
struct Report
{
    // Fills a data set that meets all criteria, so a test changes just the value it is about. The
    // reached shares 99.9 and 100 satisfy 99.5 and 100, and the extremes 49.83 and 50.21 lie
    // within 47 to 52.
    Report()
    {
        set()->generalInfo().setMainsType(3);
        // Index 0 is the narrow band and index 1 the wide one. Time holds the required share and
        // InTolerance the reached one; the extremes are stored under index 1.
        ReportsDataFrequency* frequency = set()->frequency();
        frequency->setNominalFrequency(50.0);
        frequency->setTolerance(0, CommonRepresentations::ToleranceRange(49.5, 50.5), kAll);
        frequency->setTolerance(1, CommonRepresentations::ToleranceRange(47.0, 52.0), kAll);
        frequency->setValue(0, Time, 99.5, kAll);
        frequency->setValue(1, Time, 100.0, kAll);
        frequency->setValue(0, InTolerance, 99.9, kAll);
        frequency->setValue(1, InTolerance, 100.0, kAll);
        frequency->setValue(1, Maximum, 50.21, kAll);
        frequency->setValue(1, Minimum, 49.83, kAll);
        frequency->setExcludedSamples(12.0);
    }

    ReportsDataSet* set() const { return data.dataSet(); }

    // Creates the builder on first use, so a test can still change the locale or install a builder
    // of its own before it calls html(). Later calls return the same builder.
    ReportsNorm& norm()
    {
        if (!builder)
            builder = std::make_unique<ReportsNorm>(
                QStringLiteral("Vantrel 4.7.1"), &data, QStringLiteral("EN 50160"),
                QStringLiteral("EN 50160"), QStringLiteral("EN 50160 norm"), locale, 1);
        return *builder;
    }

    // Creates the block through the factory and renders it twice, because rendering must not
    // change what the next call returns; a difference is reported as a warning. When the factory
    // yields no block the result is an empty string, so the tests' positive checks fail.
    QString html(int type)
    {
        const HtmlReportBlockFactory factory(&norm());
        const std::unique_ptr<HtmlReportBlock> block = factory.create(control(type));
        if (!block)
            return QString();
        const QString text = block->html();
        if (block->html() != text)
            qWarning("html changed between two calls");
        return text;
    }

    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    ReportsData data;
    // Declared after data because it is given a pointer to it: members are destroyed in reverse
    // order, so the builder goes first while the data still exists.
    std::unique_ptr<ReportsNorm> builder;
};

// The Base64 text of the embedded picture and its page-break height.
QString imageText(const QString& html)
{
    // The html must contain the picture, since the position is used without a check. The text runs
    // from behind the marker, including its blank, up to the closing quote of the src attribute.
    const QString start = QStringLiteral("base64, ");
    const int from = html.indexOf(start) + start.size();
    return html.mid(from, html.indexOf(QLatin1Char('"'), from) - from);
}

// Returns the digits as text, with their leading zeros, from behind the equals sign up to the
// blank before the end of the comment. The marker must be present.
QString imageHeight(const QString& html)
{
    const QString start = QStringLiteral("PAGE_BREAK_INFO_11=");
    const int from = html.indexOf(start) + start.size();
    return html.mid(from, html.indexOf(QLatin1Char(' '), from) - from);
}

// The contents of the cells of the row that holds the text, in order.
QStringList rowCells(const QString& html, const QString& text)
{
    // The first occurrence of the text decides the row, so callers pass a label that is unique in
    // the block, such as one with signal number and frequency.
    const int position = html.indexOf(text);
    // A missing label yields one explanatory entry instead of an empty list, so the failing
    // comparison names the text that was not found.
    if (position < 0)
        return {QStringLiteral("(no row with %1)").arg(text)};
    // Widens the match to its row: back to the nearest opening tag and forward to the next closing
    // one. This relies on rows that hold no nested table.
    const int start = html.lastIndexOf(QLatin1String("<tr"), position);
    const int end = html.indexOf(QLatin1String("</tr>"), position);
    QStringList cells;
    // The lazy group ends at the first closing tag, so neighbouring cells stay separate, and
    // markup inside a cell, such as the red font, is kept. The dot does not match a line break, so
    // a cell has to stand on one line.
    const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    auto match = cell.globalMatch(html.mid(start, end - start));
    while (match.hasNext())
        cells << match.next().captured(1);
    return cells;
}

} // namespace

// Covers three block types: 8 is the frequency block, 9 the frequency plot and 2 the control
// signals. Each test fills its own Report and then searches the rendered text.
class TestHtmlReportFrequencyBlocks : public QObject
{
    Q_OBJECT

private slots:
    // The wide band and the extremes disappear in just one case, extended harmonics with
    // showMinMax off. The plain norm shows them although showMinMax is false there too.
    void frequencySections_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("showMinMax");
        QTest::addColumn<bool>("micro");
        QTest::addColumn<bool>("minMaxShown");
        QTest::newRow("extended harmonics, MIN/MAX hidden") << true << false << false << false;
        QTest::newRow("extended harmonics, MIN/MAX shown") << true << true << false << true;
        QTest::newRow("plain norm") << false << false << false << true;
        QTest::newRow("micro-installations") << false << false << true << true;
    }

    // Checks the parts common to all families first, then the two optional sections, each by its
    // titles, its values and its page-break markers, so a half-removed section is noticed.
    void frequencySections()
    {
        QFETCH(bool, extended);
        QFETCH(bool, showMinMax);
        QFETCH(bool, micro);
        QFETCH(bool, minMaxShown);
        Report report;
        report.set()->setExtendedVoltageHarmonics(extended);
        report.set()->setShowMinMax(showMinMax);
        report.set()->setMicroinstallationsNorm(micro);
        const QString html = report.html(8);
        QVERIFY(!html.contains(QLatin1String("##")));
        QVERIFY(html.startsWith(QLatin1String("<!-- PAGE_BREAK_LITE_00=000 -->")));
        QVERIFY(html.endsWith(QLatin1String("<hr size=\"1\"><!-- PAGE_BREAK_INFO_19=016 -->")));
        QVERIFY(html.contains(QLatin1String("FREQUENCY 10 short_seconds")));
        QVERIFY(html.contains(QLatin1String("Frequency (99.50% of measurements)")));
        QVERIFY(html.contains(QLatin1String("49.50 - 50.50")));
        QVERIFY(html.contains(QLatin1String(">99.90<")));
        // These seven checks belong together: the wide band row, the extremes and their markers
        // come and go as one.
        QCOMPARE(html.contains(QLatin1String("Frequency (100.00% of measurements)")), minMaxShown);
        QCOMPARE(html.contains(QLatin1String("47.00 - 52.00")), minMaxShown);
        QCOMPARE(html.contains(QLatin1String("PAGE_BREAK_INFO_07=014")), minMaxShown);
        QCOMPARE(html.contains(QLatin1String("PAGE_BREAK_LITE_08=000")), minMaxShown);
        QCOMPARE(html.contains(QLatin1String("Maximum (100.00% of measurements)")), minMaxShown);
        QCOMPARE(html.contains(QLatin1String(">50.21<")), minMaxShown);
        QCOMPARE(html.contains(QLatin1String(">49.83<")), minMaxShown);
        // The excluded count appears for micro-installations alone, although the constructor
        // stores 12 in each report. It is printed as a plain count without decimals.
        QCOMPARE(html.contains(QLatin1String("Excluded frequency")), micro);
        QCOMPARE(html.contains(QLatin1String("PAGE_BREAK_LITE_13=000")), micro);
        QCOMPARE(html.contains(QLatin1String(">12<")), micro);
        // All criteria met: nothing stands between the description and the header row.
        QVERIFY(html.contains(
            QRegularExpression(QStringLiteral("INFO_03=\\d{3} -->\\s*<tr class=\"darkbgrow\">"))));
        // The limits are written as deviations from the nominal 50 Hz: 50.5 is +1 %, 52 is +4 %
        // and 47 is -6 %. The sentence names both bands even when the row of the wide one is
        // hidden.
        QVERIFY(html.contains(QLatin1String(
            "At least 99.50% of values must be within tolerance 50.00Hz +1.00%/-1.00%. All values "
            "must be within tolerance 50.00Hz +4.00%/-6.00%.")));
    }

    // Each value stands in the row of its label: share and tolerance of the band, and the
    // maximum and minimum of all measurements in their own rows.
    void frequencyRows_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<QString>("value");
        QTest::newRow("band 0") << QStringLiteral("Frequency (99.50% of measurements)")
                                << QStringLiteral("49.50 - 50.50") << QStringLiteral("99.90");
        QTest::newRow("band 1") << QStringLiteral("Frequency (100.00% of measurements)")
                                << QStringLiteral("47.00 - 52.00") << QStringLiteral("100.00");
        // Both extremes leave the tolerance cell empty, so the expected text is an empty string
        // and not dashes.
        QTest::newRow("maximum") << QStringLiteral("Maximum (100.00% of measurements)") << QString()
                                 << QStringLiteral("50.21");
        QTest::newRow("minimum") << QStringLiteral("Minimum (100.00% of measurements)") << QString()
                                 << QStringLiteral("49.83");
        QTest::newRow("excluded count")
            << QStringLiteral("Count:") << QString() << QStringLiteral("12");
    }

    void frequencyRows()
    {
        QFETCH(QString, label);
        QFETCH(QString, tolerance);
        QFETCH(QString, value);
        Report report;
        // Needed for the row with the excluded count; the other four rows appear under this norm
        // as well.
        report.set()->setMicroinstallationsNorm(true);
        const QString html = report.html(8);
        const QString centred =
            QStringLiteral("<td width=\"30%\" align=\"center\" class=\"value\">");
        // Label, tolerance and value are joined into one complete row, so a correct value standing
        // beside the wrong label does not pass.
        const QString row = QStringLiteral("<tr><td width=\"40%\" class=\"label\">") + label
            + QStringLiteral("</td>") + centred + tolerance + QStringLiteral("</td>") + centred
            + value + QStringLiteral("</td></tr>");
        QVERIFY2(html.contains(row), qPrintable(row));
    }

    // A band that misses its share brings the footnote only while its row is shown; with the wide
    // band hidden, its failure leaves no trace in the block.
    void frequencyFootnote_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("footnote");
        QTest::newRow("first band misses") << 0 << false << true;
        QTest::newRow("second band misses") << 1 << false << true;
        QTest::newRow("second band misses, hidden") << 1 << true << false;
    }

    void frequencyFootnote()
    {
        QFETCH(int, band);
        QFETCH(bool, extended);
        QFETCH(bool, footnote);
        Report report;
        report.set()->setExtendedVoltageHarmonics(extended);
        // 98 lies below both required shares, 99.5 and 100, so the same value fails whichever band
        // it is put in.
        report.set()->frequency()->setValue(band, InTolerance, 98.0, kAll);
        const QString html = report.html(8);
        // The footnote row is compared together with its two markers and the tabs between them, so
        // whitespace changes in the template show up here.
        const QString row = QStringLiteral(
            "<!-- PAGE_BREAK_INFO_00=000 -->\t\t  <tr><td colspan=\"3\">* value exceeds EN 50160 "
            "norm limits.</td></tr>\t\t  <!-- PAGE_BREAK_INFO_01=014 -->");
        QCOMPARE(html.contains(row), footnote);
        QCOMPARE(html.contains(red(QStringLiteral("98.00*"))), footnote || band == 0);
    }

    // The extremes of all measurements are marked where they leave the week limits 47-52 Hz.
    void frequencyExtremesOutsideTheLimits_data()
    {
        // Each row moves one extreme out of 47 to 52 and leaves the other inside: 52.31 is above
        // the upper limit, 46.72 below the lower one.
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QString>("marked");
        QTest::newRow("maximum above") << 52.31 << 49.83 << QStringLiteral("52.31*");
        QTest::newRow("minimum below") << 50.21 << 46.72 << QStringLiteral("46.72*");
    }
    void frequencyExtremesOutsideTheLimits()
    {
        QFETCH(double, maximum);
        QFETCH(double, minimum);
        QFETCH(QString, marked);
        Report report;
        report.set()->frequency()->setValue(1, Maximum, maximum, kAll);
        report.set()->frequency()->setValue(1, Minimum, minimum, kAll);
        const QString html = report.html(8);
        QVERIFY(html.contains(red(marked)));
        // Exactly one mark means that the extreme still within the limits, and the shares, stay
        // unmarked.
        QCOMPARE(html.count(QLatin1String("*</font>")), 1);
    }

    // A missing value is no failure: after reset() the cells and the required share show dashes,
    // and neither the footnote nor a red mark appears.
    void frequencyWithoutValues()
    {
        Report report;
        report.set()->frequency()->reset();
        const QString html = report.html(8);
        QVERIFY(!html.contains(QLatin1String("PAGE_BREAK_INFO_00=000")));
        QVERIFY(html.contains(QLatin1String("Frequency (---% of measurements)")));
        QVERIFY(html.contains(QLatin1String(">---<")));
        QVERIFY(!html.contains(QLatin1String("font")));
    }

    void frequencyPlotTable()
    {
        Report report;
        // German writes a decimal comma, so a number formatted with the report locale would not
        // match the expected texts. It is set before html(), which builds the norm with it.
        report.locale = QLocale(QLocale::German, QLocale::Germany);
        ReportsDataFrequency* frequency = report.set()->frequency();
        // Four bounds make five ranges, the outer two open on one side. The tests set the bounds
        // before they count values.
        frequency->setIntervalBounds(49.0, 49.5, 50.5, 51.0);
        // One of the eight values, 49.2, lies under the normal range and seven lie in it: 1/8 is
        // 12.50 and 7/8 is 87.50. Ranges without values show 0.00.
        frequency->countIntervals({50.0, 50.0, 50.0, 49.2, 50.0, 50.0, 50.0, 50.0});
        const QString html = report.html(9);
        QVERIFY(!html.contains(QLatin1String("##")));
        QVERIFY(html.contains(QLatin1String("FREQUENCY 10 long_minutes")));
        QVERIFY(html.contains(QLatin1String("Frequency (under extreme)")));
        // Bounds and shares are written with a point whatever the report locale.
        QVERIFY(html.contains(QLatin1String(">12.50<")));
        QVERIFY(html.contains(QLatin1String(">87.50<")));
        QVERIFY(html.contains(QLatin1String(">0.00<")));
        // The lowest range has no lower bound and the highest no upper one; their labels leave
        // that side empty but keep the blank around f.
        QVERIFY(html.contains(QStringLiteral("> f &lt; 49.00<")));
        QVERIFY(html.contains(QStringLiteral(">49.50 ≤ f &lt; 50.50<")));
        QVERIFY(html.contains(QStringLiteral(">51.00 ≤ f <")));
        QVERIFY(html.contains(QLatin1String("PAGE_BREAK_INFO_10=014")));
        QVERIFY(!html.contains(QLatin1String("font")));
    }

    // Every range row shows its own bounds and its own share of the counted values; a value on
    // a bound belongs to the range that the bound closes.
    void frequencyPlotRows_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("share");
        // Ten values are counted, so each one is worth 10 percentage points and the shares can be
        // read as counts: 1, 2, 4, 3 and 0.
        QTest::newRow("under extreme")
            << QStringLiteral("Frequency (under extreme)") << QStringLiteral(" f &lt; 49.00")
            << QStringLiteral("10.00");
        // The lower bound belongs to a range and the upper one does not. That is why 49.5 is
        // missing from the 20.00 here and 50.5 from the normal range.
        QTest::newRow("under") << QStringLiteral("Frequency (under)")
                               << QStringLiteral("49.00 ≤ f &lt; 49.50") << QStringLiteral("20.00");
        QTest::newRow("normal") << QStringLiteral("Frequency (normal)")
                                << QStringLiteral("49.50 ≤ f &lt; 50.50")
                                << QStringLiteral("40.00");
        QTest::newRow("over") << QStringLiteral("Frequency (over)")
                              << QStringLiteral("50.50 ≤ f &lt; 51.00") << QStringLiteral("30.00");
        QTest::newRow("over extreme") << QStringLiteral("Frequency (over extreme)")
                                      << QStringLiteral("51.00 ≤ f ") << QStringLiteral("0.00");
    }

    void frequencyPlotRows()
    {
        QFETCH(QString, label);
        QFETCH(QString, range);
        QFETCH(QString, share);
        Report report;
        report.locale = QLocale(QLocale::German, QLocale::Germany);
        ReportsDataFrequency* frequency = report.set()->frequency();
        frequency->setIntervalBounds(49.0, 49.5, 50.5, 51.0);
        // One value under extreme, two under, four normal (49.5 among them), three over (50.5
        // among them), none over extreme.
        frequency->countIntervals({48.0, 49.2, 49.4, 50.0, 50.0, 50.2, 49.5, 50.5, 50.7, 50.9});
        const QString html = report.html(9);
        const QString centred = QStringLiteral("<td align=\"center\" class=\"value\">");
        const QString row = QStringLiteral("<tr><td class=\"label\">") + label
            + QStringLiteral("</td>") + centred + range + QStringLiteral("</td>") + centred + share
            + QStringLiteral("</td></tr>");
        QVERIFY2(html.contains(row), qPrintable(row));
    }

    // The last constructor argument of ReportsNorm selects the width of the picture: 900 pixels
    // for 1 and 750 for 0.
    void frequencyPlotPicture_data()
    {
        QTest::addColumn<int>("widePlots");
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1 << 900;
        QTest::newRow("narrow") << 0 << 750;
    }

    void frequencyPlotPicture()
    {
        QFETCH(int, widePlots);
        QFETCH(int, width);
        Report report;
        report.set()->frequency()->setIntervalBounds(49.0, 49.5, 50.5, 51.0);
        report.set()->frequency()->countIntervals({50.0});
        // Installing the builder here keeps norm() from creating its default one, which is fixed
        // to wide plots. It has to happen before the first html() call and must use the data of
        // the same report.
        report.builder = std::make_unique<ReportsNorm>(
            QStringLiteral("Vantrel 4.7.1"), &report.data, QStringLiteral("EN 50160"),
            QStringLiteral("EN 50160"), QStringLiteral("EN 50160"), report.locale, widePlots);
        const QString html = report.html(9);
        QVERIFY(html.contains(QLatin1String("<img src=\"data:image/png;base64, ")));
        // Decodes the picture from the text of the page itself, so the check covers the encoding
        // as well as the drawing.
        const QImage image =
            QImage::fromData(QByteArray::fromBase64(imageText(html).toLatin1()), "PNG");
        QVERIFY(!image.isNull());
        QCOMPARE(image.width(), width);
        // The marker holds the pixel height times the factor, rounded up and padded to three
        // digits. A height of 100 would give 78.24 and so 079.
        QCOMPARE(imageHeight(html),
                 QStringLiteral("%1").arg(int(std::ceil(image.height() * 0.782376502)), 3, 10,
                                          QLatin1Char('0')));
        // The normal range is a green bar.
        bool green = false;
        // Searches the middle column from top to bottom for the exact bar colour and stops at the
        // first hit. The single counted value, 50.0, puts the whole share into the normal range,
        // the third of five.
        for (int y = 0; y < image.height() && !green; ++y)
            green = QColor(image.pixel(image.width() / 2, y)) == QColor(0x00, 0xbd, 0x01);
        QVERIFY(green);
    }

    // With no counted values a share would be a division by zero. The five rows must show dashes
    // and no nan, and the picture is still drawn.
    void frequencyPlotWithoutCountedValues()
    {
        Report report;
        report.set()->frequency()->setIntervalBounds(49.0, 49.5, 50.5, 51.0);
        report.set()->frequency()->countIntervals({});
        const QString html = report.html(9);
        QVERIFY(!html.contains(QLatin1String("nan"), Qt::CaseInsensitive));
        QCOMPARE(html.count(QLatin1String(">---<")), 5);
        QVERIFY(!imageText(html).isEmpty());
    }

    // The first signal misses its criterion in one phase and the second has no values at all, so
    // failing, missing and plain values are checked in the same table.
    void controlSignals()
    {
        Report report;
        ReportsDataControlSignal first;
        // The fraction is there to test the label, which shows whole hertz: 216.4 becomes 216Hz.
        first.setFrequency(216.4);
        first.setRequiredPercentage(99.0);
        first.setRange(CommonRepresentations::ToleranceRange(0.0, 9.0));
        first.setValue(InTolerance, 1, 100.0);
        // 97.5 is the one share below the required 99. The marking applies to the signal as a
        // whole, so 100 and 99.5 in the other phases are printed red too.
        first.setValue(InTolerance, 2, 97.5);
        first.setValue(InTolerance, 4, 99.5);
        // The maximum is set for L1 alone; the value row therefore shows 4.20 followed by two
        // dashes.
        first.setValue(Maximum, 1, 4.2);
        ReportsDataControlSignal second;
        second.setFrequency(500.0);
        second.setRequiredPercentage(99.0);
        second.setRange(CommonRepresentations::ToleranceRange(0.0, 5.0));
        ReportsDataControlSignalsAll* signals_ = report.set()->controlSignals();
        signals_->setAvailable(true);
        // The index fixes the label: signal 0 is printed as UR1 and signal 1 as UR2.
        signals_->setSignal(first, 0);
        signals_->setSignal(second, 1);

        const QString html = report.html(2);
        QVERIFY(!html.contains(QLatin1String("##")));
        QVERIFY(html.contains(QLatin1String("CONTROL SIGNALS 10 long_minutes")));
        QVERIFY(html.contains(QLatin1String("UR1: 216Hz (99.00% of measurements)")));
        QVERIFY(html.contains(QLatin1String("UR2: 500Hz (99.00% value)")));
        QVERIFY(html.contains(QLatin1String(
            "At least 99.00% of values must be within tolerance 0.00 - 9.00V for Frequency 1 and "
            "0.00 - 5.00V for Frequency 2.")));
        // The signal misses its criterion: its shares carry the builder's marking.
        QVERIFY(html.contains(red(QStringLiteral("97.50*"))));
        QVERIFY(html.contains(red(QStringLiteral("100.00*"))));
        QVERIFY(html.contains(QLatin1String(">4.20<")));
        // Each signal's statistic stands in its own row, the phases in the order L1, L2, L3.
        QCOMPARE(rowCells(html, QStringLiteral("UR1: 216Hz (99.00% of measurements)")),
                 QStringList({QStringLiteral("UR1: 216Hz (99.00% of measurements)"),
                              QStringLiteral("0.00 - 9.00"), red(QStringLiteral("100.00*")),
                              red(QStringLiteral("97.50*")), red(QStringLiteral("99.50*"))}));
        QCOMPARE(
            rowCells(html, QStringLiteral("UR1: 216Hz (99.00% value)")),
            QStringList({QStringLiteral("UR1: 216Hz (99.00% value)"), QStringLiteral("0.00 - 9.00"),
                         QStringLiteral("4.20"), QStringLiteral("---"), QStringLiteral("---")}));
        // A signal without values keeps its label and range. Its dashes carry no mark, so missing
        // shares are not treated as failing ones.
        QCOMPARE(rowCells(html, QStringLiteral("UR2: 500Hz (99.00% of measurements)")),
                 QStringList({QStringLiteral("UR2: 500Hz (99.00% of measurements)"),
                              QStringLiteral("0.00 - 5.00"), QStringLiteral("---"),
                              QStringLiteral("---"), QStringLiteral("---")}));
        QVERIFY(html.contains(QLatin1String("* value exceeds EN 50160 norm limits.</td></tr>")));
        QVERIFY(html.contains(QLatin1String("<td colspan=\"5\">* value exceeds")));
        // The range stands in both UR1 rows. The trailing bracket keeps the description out of the
        // count, because there a V follows the number.
        QCOMPARE(html.count(QStringLiteral("0.00 - 9.00<")), 2);
        QCOMPARE(html.count(QStringLiteral(">[V]<")), 5);
        QVERIFY(html.contains(QLatin1String("<!-- PAGE_BREAK_LITE_08=014 -->")));
        QVERIFY(html.contains(QLatin1String(">L1<")));
    }

    // Gives the two signals different shares, limits and ranges, so a row of the second signal
    // that reads the first one's data is noticed.
    void controlSignalsSecondSignalRows()
    {
        Report report;
        ReportsDataControlSignal first;
        first.setFrequency(216.0);
        first.setRequiredPercentage(95.0);
        first.setRange(CommonRepresentations::ToleranceRange(0.0, 9.0));
        ReportsDataControlSignal second;
        second.setFrequency(500.0);
        second.setRequiredPercentage(90.0);
        second.setRange(CommonRepresentations::ToleranceRange(0.0, 5.0));
        for (const int phase : {1, 2, 4}) {
            first.setValue(InTolerance, phase, 99.0);
            first.setValue(Maximum, phase, 1.0);
            // Adding the phase code makes every cell distinct: shares of 91, 92 and 94, maxima of
            // 2.1, 2.2 and 2.4. Swapped phases would change the order.
            second.setValue(InTolerance, phase, 90.0 + phase);
            second.setValue(Maximum, phase, 2.0 + phase * 0.1);
        }
        ReportsDataControlSignalsAll* signals_ = report.set()->controlSignals();
        signals_->setAvailable(true);
        signals_->setSignal(first, 0);
        signals_->setSignal(second, 1);
        const QString html = report.html(2);
        // The second signal's rows carry its own frequency, limit, range and values, L3 from
        // phase code 4.
        QCOMPARE(rowCells(html, QStringLiteral("UR2: 500Hz (90.00% of measurements)")),
                 QStringList({QStringLiteral("UR2: 500Hz (90.00% of measurements)"),
                              QStringLiteral("0.00 - 5.00"), QStringLiteral("91.00"),
                              QStringLiteral("92.00"), QStringLiteral("94.00")}));
        QCOMPARE(
            rowCells(html, QStringLiteral("UR2: 500Hz (90.00% value)")),
            QStringList({QStringLiteral("UR2: 500Hz (90.00% value)"), QStringLiteral("0.00 - 5.00"),
                         QStringLiteral("2.10"), QStringLiteral("2.20"), QStringLiteral("2.40")}));
        // All shares reach their limits, 99 against 95 and at least 91 against 90, so the footnote
        // must be absent.
        QVERIFY(!html.contains(QLatin1String("value exceeds")));
    }

    // Neither availability nor signals are set. Both labels and cells fall back to dashes, with no
    // footnote and no marking.
    void controlSignalsWithoutData()
    {
        Report report;
        // Mains type 4 changes the column titles to phase pairs such as L12, where type 3 gives
        // L1.
        report.set()->generalInfo().setMainsType(4);
        const QString html = report.html(2);
        QVERIFY(!html.contains(QLatin1String("##")));
        QVERIFY(!html.contains(QLatin1String("PAGE_BREAK_INFO_00=000")));
        QVERIFY(html.contains(QLatin1String("UR1: ---Hz (---% of measurements)")));
        QVERIFY(html.contains(QLatin1String(">L12<")));
        QVERIFY(!html.contains(QLatin1String("font")));
        // Four signal rows with a range and three phase cells each make 16. The dashes inside the
        // labels do not count, because other text follows them.
        QCOMPARE(html.count(QStringLiteral(">---<")), 16);
    }
};

// The test class lives in this source file, so its moc output has to be included below for the
// slots to be found and run.
VTL_TEST_MAIN(TestHtmlReportFrequencyBlocks)
#include "tst_htmlreportfrequencyblocks.moc"
