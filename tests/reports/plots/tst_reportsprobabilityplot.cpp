// The probability bar chart painted offscreen: its layout, the bars' colours and lengths at the
// computed pixel positions, the short-bar texts, the grid and scale labels, and the frequency
// statistics plot over a frequency record.

#include "VtlTest.h"

#include "ReportsDataFrequency.h"
#include "ReportsFrequencyStatisticsPlot.h"
#include "ReportsProbabilityPlot.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace Reports;

namespace {

// Stands for a missing measurement when used as a value and for a missing requirement when used as
// a limit; the plot treats the two differently.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Exact bar colours, compared pixel by pixel. The short-bar texts use Qt::red instead, so text is
// searched with isReddish and not with this constant.
const QColor kRed(0xca, 0x09, 0x09);
const QColor kGreen(0x00, 0xbd, 0x01);

// Pixel positions of one entry's row in the last rendering.
struct Row
{
    int top = 0;
    int height = 0;
    int middle() const { return top + height / 2; }
};

// Finds a row from the geometry of the last render. Rows share 80 % of their item's band, with a
// margin above and below. For a band of 54 pixels and two entries the margin is 5 and each row
// int(43.2) / 2 = 21 high, so the rows start 5 and 26 pixels below the band's top.
Row rowOf(const ReportsProbabilityPlot& plot, int itemIndex, int entryIndex, int entryCount)
{
    const int band = plot.bandHeight();
    // The float form matters: 1.0f - 0.8f lies just below 0.2, so a band of 40 gives a margin of 3
    // and not 4. Simplifying it to a tenth of the band could move a row by a pixel.
    const int pad = int((1.0f - 0.8f) * float(band) * 0.5f);
    const int height = int(0.8f * float(band)) / entryCount;
    return {plot.geometry().plotY + itemIndex * band + pad + entryIndex * height, height};
}

// Scales the value linearly to the plot width and cuts off the fraction: with a range of 80 to
// 100, the value 90 gives half the width. The result is not clamped, so it suits values inside the
// range, and minimum and maximum must differ.
int barWidthOf(const ReportsProbabilityPlot& plot, double value)
{
    return int((value - plot.minimum()) / (plot.maximum() - plot.minimum())
               * plot.geometry().plotWidth);
}

QColor pixel(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Counts the pixels of a colour class in a horizontal span of one line.
int countPixels(const QImage& image, int y, int x1, int x2, bool (*test)(const QColor&))
{
    // Both ends of the span belong to it, and a span whose end lies before its start counts as
    // zero.
    int count = 0;
    for (int x = x1; x <= x2; ++x)
        count += test(pixel(image, x, y)) ? 1 : 0;
    return count;
}

// Matches black lines and text. The saturation test is needed because the green of the bars has a
// lightness of about 94 and would otherwise count as dark.
bool isDark(const QColor& colour)
{
    return colour.lightness() < 100 && colour.saturation() < 60;
}

// The wide thresholds accept both the red of the bars and the pure red of the texts, as well as
// moderately blended glyph edges. It therefore cannot tell a text from a bar by itself.
bool isReddish(const QColor& colour)
{
    return colour.red() > 150 && colour.green() < 100 && colour.blue() < 100;
}

// Accepts red and green bars and rejects black, grey and white. Red text counts as well, so spans
// checked with it have to start to the right of the text.
bool isColoured(const QColor& colour)
{
    return colour.saturation() > 100;
}

bool isNotWhite(const QColor& colour)
{
    return colour != QColor(Qt::white);
}

} // namespace

// The tests set range and items first, then render, and read geometry and band height last, since
// those describe the picture just painted. A second render replaces them.
class TestReportsProbabilityPlot : public QObject
{
    Q_OBJECT

private slots:
    // The step is the range divided by the divisions in whole numbers, and the list has one label
    // more than there are divisions: 80 to 100 in 4 parts gives a step of 5 and five labels.
    void scaleLabels_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("divisions");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("norm scale")
            << 80 << 100 << 4
            << QStringList{QStringLiteral("80"), QStringLiteral("85"), QStringLiteral("90"),
                           QStringLiteral("95"), QStringLiteral("100")};
        // The step is truncated, so the last label falls short of the maximum.
        QTest::newRow("truncated step") << 0 << 100 << 3
                                        << QStringList{QStringLiteral("0"), QStringLiteral("33"),
                                                       QStringLiteral("66"), QStringLiteral("99")};
        QTest::newRow("negative minimum")
            << -10 << 10 << 4
            << QStringList{QStringLiteral("-10"), QStringLiteral("-5"), QStringLiteral("0"),
                           QStringLiteral("5"), QStringLiteral("10")};
        QTest::newRow("one division")
            << 0 << 100 << 1 << QStringList{QStringLiteral("0"), QStringLiteral("100")};
        // Zero divisions must leave the list as it is, which also avoids a division by zero.
        QTest::newRow("no divisions keep the list")
            << 80 << 100 << 0 << QStringList{QStringLiteral("kept")};
    }

    void scaleLabels()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, divisions);
        QFETCH(QStringList, labels);
        ReportsProbabilityPlot plot;
        plot.setRange(minimum, maximum);
        // The preset entry shows whether the list was rebuilt: it has to vanish in the rows with
        // divisions and survive in the row without.
        plot.setScaleLabels({QStringLiteral("kept")});
        plot.setDivisions(divisions);
        plot.buildScaleLabels();
        QCOMPARE(plot.scaleLabels(), labels);
    }

    // Expected sizes are computed from font metrics instead of being fixed numbers, because text
    // widths and heights depend on the fonts of the machine.
    void layoutFollowsTitlesLabelsAndEntries()
    {
        ReportsProbabilityPlot plot;
        plot.setRange(80, 100);
        ReportsProbabilityPlotItem single(QStringLiteral("Frequency (99.50% of measurements)"));
        single.addValue(QString(), 99.0, 99.5);
        ReportsProbabilityPlotItem phases(QStringLiteral("PLT"));
        phases.addValue(QStringLiteral("L1"), 90.0, 95.0);
        phases.addValue(QStringLiteral("L2"), 90.0, 95.0);
        // The longest label decides the width of the label column, so it is placed last to show
        // that all entries are measured.
        phases.addValue(QStringLiteral("L123"), 90.0, 95.0);
        plot.setItems({single, phases});

        const QImage narrow = plot.render(false);
        // This is a copy, so it still holds the narrow layout after the second render below.
        const ReportsProbabilityPlot::Geometry g = plot.geometry();
        QFont normal;
        normal.setPixelSize(12);
        QFont bold = normal;
        // Has to match the weight the plot uses for its titles, because the height of this font
        // sets the row height.
        bold.setWeight(75);
        const int labelWidth = QFontMetrics(normal).horizontalAdvance(QStringLiteral("L123"));
        const int lineHeight = QFontMetrics(normal).height();
        QCOMPARE(narrow.width(), 750);
        QCOMPARE(g.labelColumnX, g.titleColumnWidth + 20);
        QCOMPARE(g.labelColumnWidth, labelWidth + 20);
        // With a title column of 220 and a widest label of 30 pixels, the plot starts at 220 - 20
        // + 30 + 70 = 280. That leaves 750 - 280 - 20 = 450 pixels for the bars in the narrow
        // picture and 600 in the wide one.
        QCOMPARE(g.plotX, g.titleColumnWidth - 20 + labelWidth + 70);
        QCOMPARE(g.plotWidth, 750 - g.plotX - 20);
        QCOMPARE(g.rowUnit, QFontMetrics(bold).height() + 6);
        // Every band is as tall as the item with the most entries needs.
        QCOMPARE(plot.bandHeight(), 3 * g.rowUnit);
        QCOMPARE(g.plotHeight, 2 * 3 * g.rowUnit);
        // From top to bottom: margin, plot, gap, the line of scale labels, gap, the line of the
        // title, margin.
        QCOMPARE(narrow.height(), 10 + g.plotHeight + 3 + lineHeight + 3 + lineHeight + 10);

        const QImage wide = plot.render(true);
        QCOMPARE(wide.width(), 900);
        QCOMPARE(wide.height(), narrow.height());
        // The extra 150 pixels go to the bars alone; the columns to the left keep their widths.
        QCOMPARE(plot.geometry().plotWidth, 900 - g.plotX - 20);
    }

    // Without items the plot area has no height, but the two text lines, their gaps and the
    // margins remain: with a 16-pixel line that makes 10 + 3 + 32 + 3 + 10 = 58 pixels.
    void emptyPlotIsFrameScaleAndTitle()
    {
        ReportsProbabilityPlot plot;
        plot.setTitle(QStringLiteral("[%]"));
        const QImage image = plot.render(true);
        QFont normal;
        normal.setPixelSize(12);
        const int lineHeight = QFontMetrics(normal).height();
        QCOMPARE(image.height(), 10 + 3 + 2 * lineHeight + 3 + 10);
        QCOMPARE(plot.geometry().plotHeight, 0);
    }

    // The column must be sized for the text as it is displayed, not for the markup. The tags alone
    // make the raw string clearly wider, so the measured width has to stay more than 40 pixels
    // below it. The second check rules out a text measured as empty.
    void richTextTitlesAreMeasuredLaidOut()
    {
        ReportsProbabilityPlot plot;
        const QString markup = QStringLiteral("K<sub>2U</sub> factor (95.00% of measurements)");
        plot.setItems({ReportsProbabilityPlotItem(markup)});
        plot.render(true);
        QFont bold;
        bold.setPixelSize(12);
        bold.setWeight(75);
        QVERIFY(plot.geometry().titleColumnWidth - 20
                < QFontMetrics(bold).horizontalAdvance(markup) - 40);
        QVERIFY(plot.geometry().titleColumnWidth > 20);
    }

    void barsAtTheirComputedPositions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QColor>("colour");
        // A bar is red only when its value lies below the limit, so reaching the limit exactly is
        // enough for green. A NaN limit requires nothing and gives green too.
        QTest::newRow("below the limit") << 90.0 << 95.0 << kRed;
        QTest::newRow("above the limit") << 97.0 << 95.0 << kGreen;
        QTest::newRow("at the limit") << 95.0 << 95.0 << kGreen;
        QTest::newRow("NaN limit") << 92.0 << kNaN << kGreen;
        QTest::newRow("full scale") << 100.0 << 99.0 << kGreen;
    }

    void barsAtTheirComputedPositions()
    {
        QFETCH(double, value);
        QFETCH(double, limit);
        QFETCH(QColor, colour);
        ReportsProbabilityPlot plot;
        plot.setRange(80, 100);
        ReportsProbabilityPlotItem item(QStringLiteral("Voltage"));
        item.addValue(QStringLiteral("L1"), value, limit);
        // A second row makes the item two entries high, so the test also depends on the split of
        // the band into rows.
        item.addValue(QStringLiteral("L2"), 100.0, 0.0);
        plot.setItems({item});
        const QImage image = plot.render(true);
        const ReportsProbabilityPlot::Geometry g = plot.geometry();
        const Row row = rowOf(plot, 0, 0, 2);
        const int width = barWidthOf(plot, value);
        // The middle of the bar and a point 3 pixels before its end must have the colour, and 2
        // pixels after the end the background must be white. Together they fix the length to
        // within a few pixels. For 90 on the scale of 80 to 100 the bar ends at half the plot
        // width.
        QCOMPARE(pixel(image, g.plotX + width / 2, row.middle()), colour);
        QCOMPARE(pixel(image, g.plotX + width - 3, row.middle()), colour);
        // A bar that reaches the right edge has no background after it, so the white check is
        // skipped for the full-scale row.
        if (width < g.plotWidth - 4)
            QCOMPARE(pixel(image, g.plotX + width + 2, row.middle()), QColor(Qt::white));
        // The title cell stands left of the labels in grey.
        QCOMPARE(pixel(image, g.leftMargin + 2, row.middle()), QColor(0xe8, 0xe8, 0xe8));
    }

    // A missing value and a message look different: NaN paints the row red over its full width,
    // while a message paints red text on white and no bar.
    void noValueFillsTheRowAndMessagesReplaceBars()
    {
        ReportsProbabilityPlot plot;
        plot.setRange(80, 100);
        ReportsProbabilityPlotItem item(QStringLiteral("PLT"));
        item.addValue(QStringLiteral("L1"), kNaN, 95.0);
        item.addMessage(QStringLiteral("L2"), QStringLiteral("No data"));
        plot.setItems({item});
        const QImage image = plot.render(true);
        const ReportsProbabilityPlot::Geometry g = plot.geometry();
        const Row missing = rowOf(plot, 0, 0, 2);
        QCOMPARE(pixel(image, g.plotX + 5, missing.middle()), kRed);
        QCOMPARE(pixel(image, g.plotX + g.plotWidth - 5, missing.middle()), kRed);
        const Row message = rowOf(plot, 0, 1, 2);
        // Every line of the row is searched, because a single line could pass between the strokes
        // of the letters.
        bool red = false;
        for (int y = message.top; y < message.top + message.height; ++y)
            red = red || countPixels(image, y, g.plotX + 3, g.plotX + 80, &isReddish) > 0;
        QVERIFY(red);
        // The right half is far from the short text, so a pixel there that is not white would mean
        // a bar was painted as well.
        QCOMPARE(countPixels(image, message.middle(), g.plotX + g.plotWidth / 2,
                             g.plotX + g.plotWidth - 5, &isNotWhite),
                 0);
    }

    // A value that leaves no visible bar gets a text instead. Below the minimum the text has a "<"
    // sign; at the minimum, and for NaN, it is the plain minimum.
    void shortBars()
    {
        ReportsProbabilityPlot plot;
        plot.setRange(80, 100);
        QCOMPARE(plot.shortBarLabel(75.0), qMakePair(QColor(Qt::red), QStringLiteral("< 80%")));
        QCOMPARE(plot.shortBarLabel(80.0), qMakePair(QColor(Qt::red), QStringLiteral("80%")));
        QCOMPARE(plot.shortBarLabel(kNaN), qMakePair(QColor(Qt::red), QStringLiteral("80%")));

        ReportsProbabilityPlotItem item(QStringLiteral("THD"));
        item.addValue(QStringLiteral("L1"), 75.0, 95.0);
        // An untouched "largest double" cell ends at the frame instead of overflowing.
        item.addValue(QStringLiteral("L2"), std::numeric_limits<double>::max(), 95.0);
        plot.setItems({item});
        const QImage image = plot.render(false);
        const ReportsProbabilityPlot::Geometry g = plot.geometry();
        const Row shortRow = rowOf(plot, 0, 0, 2);
        // The span starts 100 pixels into the plot, to the right of the text, because red letters
        // would count as coloured too.
        QCOMPARE(countPixels(image, shortRow.middle(), g.plotX + 100, g.plotX + g.plotWidth - 5,
                             &isColoured),
                 0);
        bool text = false;
        for (int y = shortRow.top; y < shortRow.top + shortRow.height; ++y)
            text = text || countPixels(image, y, g.plotX + 3, g.plotX + 60, &isReddish) > 0;
        QVERIFY(text);
        const Row hugeRow = rowOf(plot, 0, 1, 2);
        // The value exceeds its limit of 95, so the bar is green right up to the frame.
        QCOMPARE(pixel(image, g.plotX + g.plotWidth - 3, hugeRow.middle()), kGreen);
    }

    void gridAndScaleLabelsNeedDivisions()
    {
        ReportsProbabilityPlot plot;
        plot.setRange(80, 100);
        ReportsProbabilityPlotItem item(QStringLiteral("Item"));
        // A message instead of a value keeps the row free of a bar that could cover the grid line,
        // and its short text stays far from the line that is measured.
        item.addMessage(QStringLiteral("L1"), QStringLiteral("x"));
        plot.setItems({item});
        // Labels alone must not be painted: without divisions both the grid and the label line
        // stay empty, although the list is filled.
        plot.setScaleLabels({QStringLiteral("80"), QStringLiteral("100")});
        QImage image = plot.render(true);
        ReportsProbabilityPlot::Geometry g = plot.geometry();
        // The third of four equal parts ends at three quarters of the width: with the plot at 100
        // and 600 pixels wide, at 550. The position is reused after the second render, which
        // therefore has to keep the same items and picture width.
        const int gridX = int(float(g.plotX) + 3.0f * (float(g.plotWidth) / 4.0f));
        // Counts the dark pixels of one column between the top and bottom frame lines, at most
        // plotHeight - 2 of them. It captures g by reference, so it follows the geometry assigned
        // after the second render.
        auto columnCount = [&](const QImage& picture, int x) {
            int count = 0;
            for (int y = g.plotY + 1; y < g.plotY + g.plotHeight - 1; ++y)
                count += isDark(pixel(picture, x, y)) ? 1 : 0;
            return count;
        };
        QCOMPARE(columnCount(image, gridX), 0);
        QCOMPARE(countPixels(image, g.scaleLabelsY + g.scaleLabelsHeight / 2, 0, image.width() - 1,
                             &isNotWhite),
                 0);

        // The divisions have to be set before the labels are built, since building with zero
        // divisions would keep the old list.
        plot.setDivisions(4);
        plot.buildScaleLabels();
        image = plot.render(true);
        g = plot.geometry();
        const int dashes = columnCount(image, gridX);
        QVERIFY(dashes > 0);
        // Dash-dot: the line has gaps.
        QVERIFY(dashes < g.plotHeight - 2);
        // Three pixels beside the line nothing is dark, so the pixels counted before belong to a
        // thin line and not to a filled area.
        QCOMPARE(columnCount(image, gridX + 3), 0);
        bool labels = false;
        for (int y = g.scaleLabelsY; y < g.scaleLabelsY + g.scaleLabelsHeight; ++y)
            labels = labels || countPixels(image, y, g.plotX - 10, g.plotX + 10, &isDark) > 0;
        QVERIFY(labels);
    }

    // Four bounds make five ranges, each including its lower bound and excluding its upper one. Of
    // the four frequencies, 50.0, 50.1 and 49.9 fall into the middle range, which gives 75 %, and
    // 49.2 falls into the one below, which gives 25 %.
    void frequencyStatisticsItem()
    {
        ReportsDataFrequency record;
        record.setIntervalBounds(49.0, 49.5, 50.5, 51.0);
        record.countIntervals({50.0, 50.1, 49.9, 49.2});
        ReportsFrequencyStatisticsPlot plot(&record);
        QCOMPARE(plot.scaleLabels(),
                 (QStringList{QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100")}));
        QCOMPARE(plot.title(), QStringLiteral("[%]"));
        // The argument is the number of decimals of the bounds in the labels: with 2 the bound 49
        // is written as 49.00.
        const ReportsProbabilityPlotItem item = plot.frequencyItem(2);
        QCOMPARE(item.title(), QStringLiteral("Frequency"));
        QCOMPARE(item.entryCount(), 5);
        QCOMPARE(item.entry(0).label(), QStringLiteral(" f < 49.00"));
        QCOMPARE(item.entry(2).label(), QStringLiteral("49.50 ≤ f < 50.50"));
        QCOMPARE(item.entry(4).label(), QStringLiteral("51.00 ≤ f "));
        QCOMPARE(item.entry(1).value(), 25.0);
        QCOMPARE(item.entry(2).value(), 75.0);
        // The limits serve to pick the colour here: 0 lets the middle range always be green, and
        // 101 cannot be reached by a percentage, so the range beside it is red whatever its share.
        QCOMPARE(item.entry(2).limit(), 0.0);
        QCOMPARE(item.entry(3).limit(), 101.0);
        // Unlike the basic plot, this one prints the share itself, in black, so 12.5 is shown as
        // such and not as the end of the scale.
        QCOMPARE(plot.shortBarLabel(0.0), qMakePair(QColor(Qt::black), QStringLiteral("0%")));
        QCOMPARE(plot.shortBarLabel(12.5), qMakePair(QColor(Qt::black), QStringLiteral("12.5%")));
    }

    void frequencyStatisticsPicture()
    {
        ReportsDataFrequency record;
        record.setIntervalBounds(49.0, 49.5, 50.5, 51.0);
        record.countIntervals({50.0, 50.1, 49.9, 49.2});
        ReportsFrequencyStatisticsPlot plot(&record);
        const QImage image = plot.generatePlotImage(2, false);
        QCOMPARE(image.width(), 750);
        // The picture has a single item, so its five ranges alone decide the height of the band.
        QCOMPARE(plot.bandHeight(), 5 * plot.geometry().rowUnit);
        const ReportsProbabilityPlot::Geometry g = plot.geometry();
        QCOMPARE(pixel(image, g.plotX + 5, rowOf(plot, 0, 2, 5).middle()), kGreen);
        // This row holds 25 %, so a point 5 pixels from the left lies well inside its bar. It is
        // red because of the range it stands for, not because of the size of the share.
        QCOMPARE(pixel(image, g.plotX + 5, rowOf(plot, 0, 1, 5).middle()), kRed);
        // An empty range shows the black text 0% instead of a bar.
        const Row empty = rowOf(plot, 0, 4, 5);
        // The span starts after the short text and stops just before the middle, where the 50 mark
        // stands.
        QCOMPARE(countPixels(image, empty.middle(), g.plotX + 40, g.plotX + g.plotWidth / 2 - 5,
                             &isColoured),
                 0);

        ReportsDataFrequency uncounted;
        uncounted.setIntervalBounds(49.0, 49.5, 50.5, 51.0);
        // With no frequencies counted there is no total to relate the ranges to, so the shares are
        // NaN and not 0. The middle range is then red across the full width, although its limit of
        // 0 makes it green for a real share.
        uncounted.countIntervals({});
        ReportsFrequencyStatisticsPlot nothing(&uncounted);
        const QImage red = nothing.generatePlotImage(2, true);
        QVERIFY(std::isnan(nothing.items().at(0).entry(2).value()));
        QCOMPARE(pixel(red, nothing.geometry().plotX + nothing.geometry().plotWidth - 5,
                       rowOf(nothing, 0, 2, 5).middle()),
                 kRed);
    }
};

// As the test class is declared in this source file, its moc output has to be included after it,
// or the meta-object code would be missing when linking.
VTL_TEST_MAIN(TestReportsProbabilityPlot)
#include "tst_reportsprobabilityplot.moc"
