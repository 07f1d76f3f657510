/*
 * Checks how a value range becomes ticks, label texts and pixels. Most tests set the painter up,
 * call updateTicks() with a matrix from valueMatrix() and then read ticks, factor or labels, since
 * these follow from the last update. The painting tests call paint() on a white image and search
 * rows of pixels for grid or text. The side that draws the grid and the default locale are shared
 * by the whole process, so the tests that change them put them back.
 */
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrVerticalScalePainter.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <cmath>

using namespace Vtl15;

namespace {

// The logging category of the painter's debug messages; the tests that expect a message switch it
// on first, as ignoreMessage() can only match what is really put out.
constexpr char kCategory[] = "vtl.engines.graphs";

// A plot area of 100 × height pixels at (50, 10), values lo .. hi.
Vtl15CegrCoordinateMatrix valueMatrix(double lo, double hi, double height = 200)
{
    // Values grow upward: lo lies at y 10 + height and hi at y 10. With the default height, -3 ..
    // 7 gives 20 pixels per unit.
    return {QRectF(50, 10, 100, height),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, lo), Vtl15CmgrPoint(10, hi))};
}

QImage blankImage()
{
    // Leaves 50 pixels on either side of the plot and 30 below it at the default height. A matrix
    // of height 240 would reach past the foot, so it serves for tick updates only.
    QImage image(200, 240, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The bounding box of the pixels in which two images differ.
QRect difference(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle, which stays empty if no pixel differs. Both images must have the
    // same size, as the loops run over the first one's.
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

bool rowHasColour(const QImage& image, int y, int from, int to, const QColor& colour)
{
    // Both ends of the span count. The match is exact, so it suits grid lines but not the blended
    // edges of text.
    for (int x = from; x <= to; ++x) {
        if (image.pixelColor(x, y) == colour)
            return true;
    }
    return false;
}

// Text is antialiased: any pixel that is not white.
bool rowHasInk(const QImage& image, int y, int from, int to)
{
    for (int x = from; x <= to; ++x) {
        if (image.pixelColor(x, y) != QColor(Qt::white))
            return true;
    }
    return false;
}

} // namespace

// The vertical scale painter: tick choice, the right scale's alignment, label texts, grid and
// labels painted into an image.
class TstVtl15CegrVerticalScalePainter : public QObject
{
    Q_OBJECT

private slots:
    void stepTicks_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<QList<double>>("ticks");

        // Rows list the ticks in the order the painter yields them: from the tick nearest zero,
        // first downward, then upward. A range that does not hold zero starts at its bound nearest
        // zero, so -9.5 .. -2.5 runs from -3 down to -9.
        QTest::newRow("across zero, unsorted")
            << -3.0 << 7.0 << QList<double>{0, -1, -2, -3, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("from zero")
            << 0.0 << 10.0 << QList<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("positive side") << 2.5 << 9.5 << QList<double>{3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("negative side") << -9.5 << -2.5 << QList<double>{-3, -4, -5, -6, -7, -8, -9};
        QTest::newRow("bound on a multiple") << 2.0 << 8.0 << QList<double>{2, 3, 4, 5, 6, 7, 8};
        // 3 × 0.1 lies above 0.3 in binary: the bound itself closes the list.
        QTest::newRow("bounds closed within epsilon")
            << -0.3 << 0.7 << QList<double>{0, -0.1, -0.2, -0.3, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
        // Equal bounds hold no step at all, so the list is empty rather than a single tick at 5.
        QTest::newRow("empty range") << 5.0 << 5.0 << QList<double>{};
    }

    void stepTicks()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(QList<double>, ticks);
        Vtl15CegrVerticalScalePainter painter;
        const QList<double> result = painter.stepTicks(valueMatrix(lo, hi));
        // The sizes are compared first, since at(i) below must not run past a shorter result.
        QCOMPARE(result.size(), ticks.size());
        // Ticks are sums or multiples of steps such as 0.1 that have no exact binary form, hence
        // the tolerance. A failure prints the index of the tick.
        for (int i = 0; i < ticks.size(); ++i)
            QVERIFY2(std::fabs(result.at(i) - ticks.at(i)) < 1e-9, qPrintable(QString::number(i)));
    }

    void invalidSettingsLeaveNoTicks_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<int>("scaleType");
        QTest::addColumn<bool>("useStepSize");
        QTest::addColumn<int>("stepSetting");
        QTest::addColumn<QString>("message");

        // Each row breaks one condition and leaves the others valid, so the message shows which
        // check stopped the update. stepSetting is a size in pixels or a number of ticks,
        // depending on useStepSize.
        QTest::newRow("equal bounds")
            << 5.0 << 5.0 << 0 << true << 20 << "Linear scale: [start >= stop (5 >= 5)]";
        QTest::newRow("reversed bounds")
            << 7.5 << 3.0 << 0 << true << 20 << "Linear scale: [start >= stop (7.5 >= 3)]";
        QTest::newRow("logarithmic")
            << 1.0 << 3.0 << 1 << true << 20 << "No support for Logarithmic scale";
        // The default plot is 200 pixels high, so 201 is the first size above it.
        QTest::newRow("step size above the height")
            << 1.0 << 3.0 << 0 << true << 201
            << "Vtl15CegrVerticalScalePainter::stepSize(): invalid value";
        QTest::newRow("step count 0")
            << 1.0 << 3.0 << 0 << false << 0
            << "Vtl15CegrVerticalScalePainter::stepCount(): invalid value";
    }

    void invalidSettingsLeaveNoTicks()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(int, scaleType);
        QFETCH(bool, useStepSize);
        QFETCH(int, stepSetting);
        QFETCH(QString, message);
        const VtlTest::DebugOutputOn debug(kCategory);
        Vtl15CegrVerticalScalePainter painter;
        painter.setUseStepSize(useStepSize);
        if (useStepSize)
            painter.setStepSize(stepSetting);
        else
            painter.setStepCount(stepSetting);
        // Must be set before the update. QtTest fails the test if the announced message never
        // comes, so this also checks that the reason is reported.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        painter.updateTicks(valueMatrix(lo, hi), scaleType);
        // After a refused update both the minimum and the maximum read 0.0, which is also a valid
        // tick value; only tickCount() tells the two cases apart.
        QCOMPARE(painter.tickCount(), 0);
        QCOMPARE(painter.minimumTick(), 0.0);
        QCOMPARE(painter.maximumTick(), 0.0);
    }

    void nothingIsPaintedWithoutTicks()
    {
        const VtlTest::DebugOutputOn debug(kCategory);
        Vtl15CegrVerticalScalePainter scale;
        scale.setGridColor(Qt::red);
        QImage image = blankImage();
        QPainter painter(&image);
        // Belongs to the first paint() alone, whose reversed bounds get as far as the tick update.
        QTest::ignoreMessage(QtDebugMsg, "Linear scale: [start >= stop (7 >= 3)]");
        scale.paint(&painter, valueMatrix(7, 3), 0, true, true);
        // Bounds of zero height never reach the tick update.
        scale.paint(&painter, valueMatrix(3, 3), 0, true, true);
        painter.end();
        QCOMPARE(image, blankImage());
    }

    void countTicks_data()
    {
        QTest::addColumn<int>("stepCount");
        QTest::addColumn<QList<double>>("ticks");

        // The count is of ticks, not of gaps: n ticks divide the range into n - 1 parts. Five over
        // 0 .. 10 gives 10 / 4 = 2.5 between neighbours, and two leaves just the bounds.
        QTest::newRow("two steps: the bounds") << 2 << QList<double>{0, 10};
        QTest::newRow("five") << 5 << QList<double>{0, 2.5, 5, 7.5, 10};
        QTest::newRow("one more than the pixels") << 202 << QList<double>{};
    }

    void countTicks()
    {
        QFETCH(int, stepCount);
        QFETCH(QList<double>, ticks);
        Vtl15CegrVerticalScalePainter painter;
        painter.setUseStepSize(false);
        painter.setStepCount(stepCount);
        painter.updateTicks(valueMatrix(0, 10), 0);
        if (ticks.isEmpty())
            QCOMPARE(painter.tickCount(), 0);
        else
            QCOMPARE(painter.ticks(), ticks);
    }

    void rightScaleFollowsTheLeft()
    {
        Vtl15CegrVerticalScalePainter left;
        // Eleven units over 240 pixels leave nearly 22 pixels for each, so the step is 1 and the
        // ticks run from -3 to 7, half a unit inside either bound.
        left.updateTicks(valueMatrix(-3.5, 7.5, 240), 0);
        QCOMPARE(left.tickCount(), 11);
        QCOMPARE(left.minimumTick(), -3.0);
        QCOMPARE(left.maximumTick(), 7.0);
        // The shares of the range below the first tick and above the last, here 0.5 / 11 each. As
        // fractions they carry over to a scale with other units.
        const double leading = (left.minimumTick() + 3.5) / 11;
        const double trailing = (7.5 - left.maximumTick()) / 11;

        Vtl15CegrVerticalScalePainter right;
        right.setSide(1);
        right.setAlignment(left.tickCount(), leading, trailing);
        right.updateTicks(valueMatrix(0, 110), 0);
        QCOMPARE(right.tickCount(), left.tickCount());
        // The right scale takes over the left one's count as its own setting.
        QCOMPARE(right.stepCount(), 11);
        // The shares place the first tick at 110 * 0.5 / 11 = 5 and the last at 110 - 5 = 105; ten
        // gaps between them make steps of 10, so both scales' ticks lie at the same heights.
        for (int i = 0; i < right.tickCount(); ++i)
            QVERIFY(std::fabs(right.ticks().at(i) - (5 + 10 * i)) < 1e-9);

        // Forced, the right scale chooses its own steps.
        right.updateTicks(valueMatrix(0, 110), 0, true);
        QCOMPARE(right.ticks(), right.stepTicks(valueMatrix(0, 110)));
    }

    void rightScaleInCountModeWithFewerTicksThanTheLeft()
    {
        // The left scale's count would index past the three ticks: they stay as counted.
        Vtl15CegrVerticalScalePainter right;
        right.setSide(1);
        right.setUseStepSize(false);
        right.setStepCount(3);
        // Applied, these shares would put the outer ticks at 1 and 9; the result below keeps 0 and
        // 10.
        right.setAlignment(11, 0.1, 0.1);
        right.updateTicks(valueMatrix(0, 10), 0);
        QCOMPARE(right.ticks(), (QList<double>{0, 5, 10}));
    }

    void labelText_data()
    {
        QTest::addColumn<bool>("autoPrefix");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("text");

        // The reference picks the factor, and the label is the value times the factor with four
        // digits in all: 0.015 * 1000 reads 15.00, 230 reads 230.0 and 1500 * 0.001 reads 1.500.
        QTest::newRow("milli prefix") << true << 0.02 << 0.0 << 0.02 << 0.015 << 1000.0 << "15.00";
        QTest::newRow("mains voltage")
            << true << 230.0 << 200.0 << 260.0 << 230.0 << 1.0 << "230.0";
        QTest::newRow("kilo prefix")
            << true << 15000.0 << 10000.0 << 15000.0 << 12000.0 << 0.001 << "12.00";
        QTest::newRow("large reference")
            << true << 2000.0 << 1000.0 << 2000.0 << 1500.0 << 0.001 << "1.500";
        QTest::newRow("no prefix") << false << 0.02 << 0.0 << 0.02 << 0.015 << 1.0 << "0.015";
        // A reference of exactly 1000 already takes the kilo factor; its sign does not count.
        QTest::newRow("reference of exactly 1000")
            << true << 1000.0 << 500.0 << 1000.0 << 1000.0 << 0.001 << "1.000";
        QTest::newRow("negative reference")
            << true << -0.02 << 0.0 << 0.02 << 0.015 << 1000.0 << "15.00";
        // NaN stands for no reference: a new painter stays at factor 1, and the label gets no
        // decimals beyond what its ticks need.
        QTest::newRow("no reference keeps the factor")
            << true << qQNaN() << 0.0 << 10.0 << 3.0 << 1.0 << "3";
    }

    void labelText()
    {
        QFETCH(bool, autoPrefix);
        QFETCH(double, reference);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, value);
        QFETCH(double, factor);
        QFETCH(QString, text);
        Vtl15CegrVerticalScalePainter painter;
        painter.setAutoPrefix(autoPrefix);
        painter.setReference(reference);
        // The factor is read after the update, which has to follow the settings.
        painter.updateTicks(valueMatrix(lo, hi), 0);
        QCOMPARE(painter.factor(), factor);
        QCOMPARE(painter.labelText(value), text);
    }

    // Over a narrow range about the mains voltage every tick reads differently, however far
    // zoomed in; a wide one keeps the decimal of the magnitude.
    void aZeroReferenceKeepsTheLastFactor()
    {
        Vtl15CegrVerticalScalePainter painter;
        painter.setReference(0.02);
        painter.updateTicks(valueMatrix(0, 0.02), 0);
        QCOMPARE(painter.factor(), 1000.0);
        // Zero has no magnitude to choose a prefix by, so the factor of 1000 from the reference
        // 0.02 stays; NaN below behaves the same. A fresh painter would show 1 here.
        painter.setReference(0);
        painter.updateTicks(valueMatrix(0, 0.02), 0);
        QCOMPARE(painter.factor(), 1000.0);
        painter.setReference(qQNaN());
        painter.updateTicks(valueMatrix(0, 0.02), 0);
        QCOMPARE(painter.factor(), 1000.0);
    }

    void labelsTellTheTicksApart_data()
    {
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<QString>("firstLabel");

        // The magnitude of 230 alone asks for one decimal, as in the wide row. The narrower ranges
        // need two and three, or neighbouring ticks would round to the same text.
        QTest::newRow("a day about 230 V") << 229.9 << 230.1 << "229.90";
        QTest::newRow("zoomed in") << 229.80 << 229.83 << "229.800";
        QTest::newRow("wide") << 200.0 << 260.0 << "200.0";
    }

    void labelsTellTheTicksApart()
    {
        QFETCH(double, lo);
        QFETCH(double, hi);
        Vtl15CegrVerticalScalePainter painter;
        painter.setReference(230);
        painter.updateTicks(valueMatrix(lo, hi), 0);
        // With fewer than three ticks the search for duplicates would prove little.
        QVERIFY2(painter.tickCount() >= 3, qPrintable(QString::number(painter.tickCount())));
        QStringList labels;
        for (const double tick : painter.ticks())
            labels << painter.labelText(tick);
        // removeDuplicates() returns how many entries it took out, so 0 means that all labels
        // differ.
        QCOMPARE(labels.removeDuplicates(), 0);
        QTEST(painter.labelText(painter.minimumTick()), "firstLabel");
    }

    // The labels are written in the language chosen in the program, as the tables and read-outs
    // beside the plot, whatever the system's locale: in German 1.5 kV reads "1,500", never the
    // "1.500" a German reader takes for fifteen hundred.
    void labelsInTheChosenLanguage_data()
    {
        QTest::addColumn<bool>("twoDecimals");
        QTest::addColumn<double>("reference");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("mains voltage") << false << 230.0 << 200.0 << 260.0 << 230.0 << "230,0";
        QTest::newRow("kilo prefix") << false << 2000.0 << 1000.0 << 2000.0 << 1500.0 << "1,500";
        QTest::newRow("two decimals below hundred")
            << true << 2000.0 << 0.0 << 10.0 << 5.0 << "5,00";
    }
    void labelsInTheChosenLanguage()
    {
        QFETCH(bool, twoDecimals);
        QFETCH(double, reference);
        QFETCH(double, lo);
        QFETCH(double, hi);
        QFETCH(double, value);
        Vtl15CegrVerticalScalePainter painter;
        painter.setTwoDecimalsBelowHundred(twoDecimals);
        painter.setReference(reference);
        painter.updateTicks(valueMatrix(lo, hi), 0);
        // A default-constructed QLocale is a copy of the current default, kept here to be
        // restored. The change comes after updateTicks(), so the label has to take the language
        // when it is written, not when the ticks are made.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = painter.labelText(value);
        // Restored before the comparison: QTEST leaves the function on failure, and German would
        // then stay the default for the tests that follow.
        QLocale::setDefault(before);
        QTEST(text, "text");
    }

    void twoDecimalsBelowHundred()
    {
        Vtl15CegrVerticalScalePainter painter;
        painter.setTwoDecimalsBelowHundred(true);
        painter.setReference(2000);
        painter.updateTicks(valueMatrix(0, 10), 0);
        // For 0 .. 10 the kilo factor that the reference of 2000 calls for is set aside: 5 reads
        // 5.00, not 0.005. Once the range reaches 1000 the factor applies again, and 500 reads
        // 0.500.
        QCOMPARE(painter.labelText(5), QStringLiteral("5.00"));
        painter.updateTicks(valueMatrix(0, 1000), 0);
        QCOMPARE(painter.labelText(500), QStringLiteral("0.500"));
    }

    void valueDecimals_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("decimals");

        // The second argument, 3, is the most decimals given. Each digit before the point beyond
        // the first takes one away: 15 keeps two, 230 one, 2000 none. The sign does not count, and
        // NaN gets 0.
        QTest::newRow("NaN") << qQNaN() << 0;
        QTest::newRow("zero") << 0.0 << 3;
        QTest::newRow("230") << 230.0 << 1;
        QTest::newRow("-15") << -15.0 << 2;
        QTest::newRow("2000") << 2000.0 << 0;
        QTest::newRow("small") << 0.0015 << 3;
    }

    void valueDecimals()
    {
        QFETCH(double, x);
        QFETCH(int, decimals);
        QCOMPARE(Vtl15CegrVerticalScalePainter::valueDecimals(x, 3), decimals);
    }

    void candidateSteps()
    {
        // Steps go 1, 2, 5 in every decade, beginning at 1e-9, so three indexes make a factor of
        // ten: index 27 is nine decades up, at 1, and 28 is 2. A negative index yields -1 instead
        // of a step.
        QCOMPARE(Vtl15CegrVerticalScalePainter::candidateStep(-1), -1.0);
        QCOMPARE(Vtl15CegrVerticalScalePainter::candidateStep(0), 1e-9);
        QCOMPARE(Vtl15CegrVerticalScalePainter::candidateStep(2), 5e-9);
        QCOMPARE(Vtl15CegrVerticalScalePainter::candidateStep(3), 1e-8);
        QCOMPARE(Vtl15CegrVerticalScalePainter::candidateStep(27), 1.0);
        QCOMPARE(Vtl15CegrVerticalScalePainter::candidateStep(28), 2.0);
    }

    void gridAndLabelsArePainted()
    {
        // -3 .. 7 over 200 pixels: tick t lies at y = 210 - 20 (t + 3).
        Vtl15CegrVerticalScalePainter scale;
        scale.setGridColor(Qt::red);
        scale.setLabelColor(Qt::blue);
        QImage image = blankImage();
        QPainter painter(&image);
        scale.paint(&painter, valueMatrix(-3, 7), 0, true, true);
        painter.end();

        QVERIFY(rowHasColour(image, 150, 50, 150, Qt::red)); // tick 0
        QVERIFY(rowHasColour(image, 10, 50, 150, Qt::red));  // tick 7
        // Row 140 lies midway between tick 0 at y 150 and tick 1 at y 130, so no grid line may
        // touch it.
        QVERIFY(!rowHasColour(image, 140, 0, 199, Qt::red));
        // Labels right-aligned, ending five pixels left of the plot; none to the right of it.
        QVERIFY(rowHasInk(image, 150, 0, 44));
        for (int y = 0; y < image.height(); ++y) {
            QVERIFY(!rowHasInk(image, y, 45, 49));
            QVERIFY(!rowHasInk(image, y, 151, 199));
        }
    }

    void onlyTheGridSideDrawsGrid()
    {
        Vtl15CegrVerticalScalePainter scale;
        scale.setGridColor(Qt::red);
        scale.setSide(1);
        // Eleven ticks with no share left at either end put the right scale's ticks on -3 .. 7, so
        // tick 0 falls on row 150 as on the left scale.
        scale.setAlignment(11, 0, 0);
        QImage image = blankImage();
        QPainter painter(&image);
        scale.paint(&painter, valueMatrix(-3, 7), 0, true, false);
        QCOMPARE(image, blankImage());
        // The grid side is static and holds for every painter. It is set back right after the
        // paint, with no check in between that could leave the function early and keep the grid on
        // the right for later tests.
        Vtl15CegrVerticalScalePainter::setGridSide(1);
        scale.paint(&painter, valueMatrix(-3, 7), 0, true, false);
        Vtl15CegrVerticalScalePainter::setGridSide(0);
        painter.end();
        QVERIFY(rowHasColour(image, 150, 50, 150, Qt::red));
    }

    // Labels too wide for the room beside the title's outer third of the margin (60 / 3 = 20
    // pixels) are drawn smaller, never into that third, on either side.
    void wideLabelsKeepOutOfTheTitle_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("left") << 0;
        QTest::newRow("right") << 1;
    }
    void wideLabelsKeepOutOfTheTitle()
    {
        QFETCH(int, side);
        Vtl15CegrVerticalScalePainter scale;
        scale.setSide(side);
        scale.setLabelColor(Qt::blue);
        scale.setMargins(60, 10, 60, 30);
        scale.setUseStepSize(false);
        // Two ticks, at the bounds 230 and 250, are enough to give labels on both sides.
        scale.setStepCount(2);
        QImage image(210, 240, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QFont font = painter.font();
            // The size is set on the QPainter, from which the scale takes the font it starts with.
            font.setPixelSize(24);
            painter.setFont(font);
            // A plot 90 pixels wide at x 60: labels of 230 ... 250 in 24-pixel digits are wider
            // than the 35 pixels between the title's third and the gap beside the plot.
            scale.paint(&painter,
                        {QRectF(60, 10, 90, 200),
                         Vtl15CmgrRect(Vtl15CmgrPoint(0, 230), Vtl15CmgrPoint(10, 250))},
                        0, false, true);
        }
        // Columns of the title's third: 0 .. 19 on the left, 190 .. 209 on the right of the
        // 210-pixel image.
        const int from = side == 0 ? 0 : 210 - 20;
        const int to = side == 0 ? 19 : 209;
        bool labelled = false;
        for (int y = 0; y < image.height(); ++y) {
            QVERIFY2(!rowHasInk(image, y, from, to), qPrintable(QString::number(y)));
            // The label room is 20 .. 54 or 155 .. 189. Ink must turn up there in some row, or a
            // scale that left out its labels would pass as well.
            labelled = labelled || rowHasInk(image, y, side == 0 ? 20 : 155, side == 0 ? 54 : 189);
        }
        QVERIFY(labelled);
    }

    void rightLabelsAndTitle()
    {
        // Right scale: labels start five pixels right of the plot (x 155).
        Vtl15CegrVerticalScalePainter scale;
        scale.setSide(1);
        scale.setLabelColor(Qt::blue);
        scale.setMargins(50, 10, 50, 30);
        scale.setUseStepSize(false);
        // Two ticks lie on the bounds, so the label of -3 is centred on the plot's foot at y 210.
        scale.setStepCount(2);
        QImage plain = blankImage();
        {
            QPainter painter(&plain);
            scale.paint(&painter, valueMatrix(-3, 7), 0, false, true);
        }
        QVERIFY(rowHasInk(plain, 210, 155, 199));
        for (int y = 0; y < plain.height(); ++y)
            QVERIFY(!rowHasInk(plain, y, 0, 154));

        // The title reads upward in the outer third of the right margin, centred on
        // (10 + 240 - 30) / 2 = 110.
        scale.setTitle(QStringLiteral("U [V]"));
        // The same scene is painted again with only the title added, so the pixels that differ
        // from the plain image are the title's.
        QImage titled = blankImage();
        {
            QPainter painter(&titled);
            scale.paint(&painter, valueMatrix(-3, 7), 0, false, true);
        }
        const QRect title = difference(plain, titled);
        QVERIFY(!title.isEmpty());
        // 50 / 3 is 16 in whole numbers, so the title may start at x 182 at the earliest, with two
        // pixels of slack.
        QVERIFY2(title.left() >= 200 - 50 / 3 - 2, qPrintable(QString::number(title.left())));
        // Taller than wide shows that the text is turned; written level, it would be the other way
        // round.
        QVERIFY(title.height() > title.width());
        QVERIFY(qAbs(title.center().y() - 110) <= 2);
    }
};

VTL_TEST_MAIN(TstVtl15CegrVerticalScalePainter)
#include "tst_vtl15cegrverticalscalepainter.moc"
