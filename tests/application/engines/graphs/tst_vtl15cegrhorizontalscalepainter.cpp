/*
 * Drives the horizontal scale painter without a graph around it: axis() supplies a coordinate
 * matrix, and the resulting ticks, texts, label rectangles and pixels are compared. updateTicks()
 * chooses the ticks for a matrix, and paint() chooses them itself, so it needs no earlier call.
 * The two integers that follow a matrix or span are the quantity (0 and 1 date-time, 2 duration, 3
 * harmonic order, 4 interharmonic order, 5 frequency) and the scale type (0 linear, 1
 * logarithmic). Times are counted in nanoseconds, and on logarithmic axes both bounds and ticks
 * are in the units of logScaled(). The painter keeps state between calls, such as the label choice
 * reused after panning, so the order of calls on one painter matters.
 */
#include "LogScale.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrHorizontalScalePainter.h"
#include "Vtl15CmtDateTime.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace Vtl15;

namespace {

// The logging category whose debug output is switched on in the tests that expect a message; those
// messages have to be emitted for ignoreMessage() to find them.
constexpr char kCategory[] = "vtl.engines.graphs";
// Time units in nanoseconds, matching what at() returns, so they can be added to its results
// directly.
constexpr qint64 kMs = 1000000;
constexpr qint64 kS = 1000000000;
constexpr qint64 kHour = 3600 * kS;
constexpr qint64 kDay = 24 * kHour;

// An axis from begin to end across a plot that starts at x 20, y 10 and is 100 pixels high. Ten
// seconds over the default 600 pixels make 60 pixels a second, which the step size of 60 used
// below just accepts.
Vtl15CegrCoordinateMatrix axis(qint64 begin, qint64 end, double width = 600)
{
    return {QRectF(20, 10, width, 100),
            Vtl15CmgrRect(Vtl15CmgrPoint(begin, 0.0), Vtl15CmgrPoint(end, 1.0))};
}

// Has whole seconds only; tests that need finer parts add the nanoseconds to the result.
qint64 at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(quint16(year), quint8(month), quint8(day), quint8(hour), quint8(minute),
                  quint8(second));
    return qint64(t.nanoseconds());
}

QList<qint64> logScaledList(const QList<qint64>& values)
{
    QList<qint64> list;
    for (const qint64 v : values)
        list.append(logScaled(v));
    return list;
}

// Also serves as the reference for "nothing was drawn": a painted image is compared with a new
// blank one.
QImage blankImage()
{
    QImage image(660, 160, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

// The horizontal scale painter: tick choice per quantity and scale, label texts and titles,
// painting with the label-rectangle lists.
class TstVtl15CegrHorizontalScalePainter : public QObject
{
    Q_OBJECT

private slots:
    void stepTicksAreMultiplesOfTheFirstWideEnoughStep()
    {
        Vtl15CegrHorizontalScalePainter painter;
        painter.setStepSize(60);
        // One second is exactly 60 pixels wide, so it is the first step that fits. Both ends of
        // the range get a tick, which makes eleven.
        painter.updateTicks(axis(0, 10 * kS), 2, 0);
        QList<qint64> expected;
        for (qint64 s = 0; s <= 10; ++s)
            expected.append(s * kS);
        QCOMPARE(painter.ticks(), expected);
    }

    void aDayOver800PixelsGetsEvenHours()
    {
        Vtl15CegrHorizontalScalePainter painter;
        painter.setStepSize(60);
        const qint64 begin = at(2021, 3, 4, 0, 17);
        // An hour is about 33 pixels here, so 60 pixels need two hours (about 67). The range
        // starts at 00:17, which makes 02:00 the first tick; the last is midnight of the next day,
        // the twelfth.
        painter.updateTicks(axis(begin, begin + kDay, 800), 0, 0);
        QCOMPARE(painter.ticks().size(), 12);
        QCOMPARE(painter.ticks().first(), at(2021, 3, 4, 2));
        for (const qint64 tick : painter.ticks())
            QCOMPARE(tick % (2 * kHour), qint64(0));
    }

    void tooDenseForEveryStepAndEveryCalendarStep()
    {
        // 129 years with 90 pixels between ticks: even 36000 days is too dense, and so are the
        // month and year starts of the calendar fallback.
        Vtl15CegrHorizontalScalePainter painter;
        painter.setStepSize(90);
        // The range is about 47100 days on 100 pixels, so a step of 36000 days comes to some 76
        // pixels, less than the 90 asked for.
        painter.updateTicks(axis(at(1971, 1, 1), at(2100, 1, 1), 100), 0, 0);
        QVERIFY(painter.ticks().isEmpty());
    }

    void countTicks()
    {
        Vtl15CegrHorizontalScalePainter painter;
        painter.setUseStepSize(false);
        painter.setStepCount(5);
        painter.updateTicks(axis(0, 10), 2, 0);
        // Five ticks with both ends included: the step is the whole number 2, and the last tick is
        // the end of the range, 10, instead of 8. The last gap is therefore wider than the others.
        QCOMPARE(painter.ticks(), (QList<qint64>{0, 2, 4, 6, 10}));
        painter.setStepCount(2);
        painter.updateTicks(axis(0, 10), 2, 0);
        // With a count of two just the ends of the range remain.
        QCOMPARE(painter.ticks(), (QList<qint64>{0, 10}));
    }

    void orderTicks_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("countMode");
        QTest::addColumn<bool>("everyOrder");

        QTest::newRow("wide, step mode") << 4000.0 << false << true;
        QTest::newRow("wide, count mode") << 4000.0 << true << true;
        // 49 gaps over 150 pixels leave about 3 pixels an order, far below the step size of 60,
        // whereas 4000 pixels leave about 82.
        QTest::newRow("crowded, step mode") << 150.0 << false << false;
    }

    void orderTicks()
    {
        QFETCH(double, width);
        QFETCH(bool, countMode);
        QFETCH(bool, everyOrder);
        Vtl15CegrHorizontalScalePainter painter;
        painter.setStepSize(60);
        painter.setMaximumOrder(50);
        if (countMode) {
            // As the harmonics graphs set it: more steps than orders.
            painter.setUseStepSize(false);
            painter.setStepCount(49 + 2);
        }
        painter.updateTicks(axis(1, 50, width), 3, 0);
        const QList<qint64>& ticks = painter.ticks();
        // Guards the access to the second tick below.
        QVERIFY(ticks.size() >= 2);
        QCOMPARE(ticks.first(), qint64(1));
        const qint64 step = ticks.at(1) - ticks.at(0);
        // The crowded case does not pin the step to one number; it has to be even and above 1. As
        // the first tick is 1, the labelled orders are then odd.
        if (everyOrder)
            QCOMPARE(step, qint64(1));
        else
            QVERIFY2(step > 1 && step % 2 == 0, qPrintable(QString::number(step)));
        for (int i = 1; i < ticks.size(); ++i)
            QCOMPARE(ticks.at(i) - ticks.at(i - 1), step);
        // No further tick would fit before order 50, so the ticks do not stop early.
        QVERIFY(ticks.last() + step > 50);
    }

    void logTicks_data()
    {
        QTest::addColumn<qint64>("lo");
        QTest::addColumn<qint64>("hi");
        QTest::addColumn<QList<qint64>>("values");

        QList<qint64> decades;
        // Each decade contributes 1 to 9 times its power of ten: 1 to 9, 10 to 90, 100 to 900.
        // With the closing 1000 that makes 28 ticks.
        for (qint64 decade = 1; decade <= 100; decade *= 10) {
            for (qint64 m = 1; m <= 9; ++m)
                decades.append(m * decade);
        }
        decades.append(1000);
        QTest::newRow("1 .. 1000") << qint64(1) << qint64(1000) << decades;
        // Within a part of one decade the ticks are finer: each whole number from 50 to 60, not
        // just the multiples of ten.
        QList<qint64> narrow;
        for (qint64 v = 50; v <= 60; ++v)
            narrow.append(v);
        QTest::newRow("50 .. 60") << qint64(50) << qint64(60) << narrow;
    }

    void logTicks()
    {
        QFETCH(qint64, lo);
        QFETCH(qint64, hi);
        QFETCH(QList<qint64>, values);
        Vtl15CegrHorizontalScalePainter painter;
        painter.updateTicks(axis(logScaled(lo), logScaled(hi)), 2, 1);
        QCOMPARE(painter.ticks(), logScaledList(values));
    }

    void invalidRangesGiveTheTitleAlone_data()
    {
        QTest::addColumn<qint64>("begin");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("scaleType");
        QTest::addColumn<QString>("message");

        // The bounds 1 and 1000 are in order, so it is the combination of quantity and scale type
        // that is refused.
        QTest::newRow("date-time on a logarithmic scale")
            << qint64(1) << qint64(1000) << 0 << 1
            << "Logarithmic scale: No support for HorizontalQuantity_dateTime*";
        // The message prints both conditions with their numbers, whichever one failed. Here -5 < 0
        // holds and -5 > 10 does not; in the next row it is the second condition that holds.
        QTest::newRow("negative begin, linear")
            << qint64(-5) << qint64(10) << 2 << 0
            << "Linear scale: [start < 0 (-5 < 0)] or [start > stop (-5 > 10)]";
        QTest::newRow("reversed, logarithmic")
            << qint64(10) << qint64(5) << 2 << 1
            << "Logarithmic scale: [start <= 0 (10 <= 0)] or [start > stop (10 > 5)]";
    }

    void invalidRangesGiveTheTitleAlone()
    {
        QFETCH(qint64, begin);
        QFETCH(qint64, end);
        QFETCH(int, quantity);
        QFETCH(int, scaleType);
        QFETCH(QString, message);
        const VtlTest::DebugOutputOn debug(kCategory);
        Vtl15CegrHorizontalScalePainter scale;
        // A red grid would stand out against the white image if it were drawn in spite of the
        // invalid range.
        scale.setGridColor(Qt::red);
        scale.setMargins(20, 10, 20, 40);
        QList<QRect> drawn;
        scale.setDrawnLabelRects(&drawn);
        QImage image = blankImage();
        QPainter painter(&image);
        // Has to precede paint(): the message is expected from here on, and the test fails if it
        // does not arrive.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
        scale.paint(&painter, axis(begin, end), quantity, scaleType, true, true);
        painter.end();
        QVERIFY(scale.ticks().isEmpty());
        // No grid, no labels; the title (not recorded) stands in the bottom margin.
        QVERIFY(drawn.isEmpty());
        // The plot ends at y 110, so these 120 rows cover it and the first 10 rows of the margin
        // below. The title has to lie lower still.
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(image.pixelColor(x, y) == QColor(Qt::white));
        }
        QVERIFY(image != blankImage());
    }

    void invalidStepCountIsReported()
    {
        const VtlTest::DebugOutputOn debug(kCategory);
        Vtl15CegrHorizontalScalePainter painter;
        painter.setUseStepSize(false);
        painter.setStepCount(602);
        // Set up after setStepCount(), so the message has to come from updateTicks(): the count is
        // judged when the ticks are chosen, and a refused count leaves no ticks.
        QTest::ignoreMessage(QtDebugMsg,
                             "Vtl15CegrHorizontalScalePainter::stepCount(): invalid value");
        painter.updateTicks(axis(0, 10), 2, 0);
        QVERIFY(painter.ticks().isEmpty());
        // Bounds of zero width draw nothing at all.
        QImage image = blankImage();
        QPainter imagePainter(&image);
        // Begin equals end, and unlike a reversed range this leaves out even the title.
        painter.paint(&imagePainter, axis(5, 5), 2, 0, true, true);
        imagePainter.end();
        QCOMPARE(image, blankImage());
    }

    void frequencyLabelsStandAtFixedFrequencies()
    {
        Vtl15CegrHorizontalScalePainter scale;
        const Vtl15CegrCoordinateMatrix matrix = axis(logScaled(50000000), logScaled(200000000000));
        scale.updateTicks(matrix, 5, 1);
        const QList<qint64> chosen = scale.ticks();
        QList<QRect> drawn;
        scale.setDrawnLabelRects(&drawn);
        QImage image = blankImage();
        QPainter painter(&image);
        scale.paint(&painter, matrix, 5, 1, true, true);
        painter.end();
        // Painting with the same matrix, quantity and scale type chooses the same ticks again; the
        // label positions are fixed separately and do not alter them.
        QCOMPARE(scale.ticks(), chosen);
        // Five labels and the title.
        QCOMPARE(drawn.size(), 6);
        // Index 4 is the last of the five labels, as the title is recorded after them. Its centre
        // stands 5 pixels to the left of its frequency, with one pixel allowed for rounding to
        // whole coordinates.
        const QRect& lastLabel = drawn.at(4);
        const double lastX = matrix.mapToDevice(Vtl15CmgrPoint(logScaled(100000000000), 0)).x();
        QVERIFY(qAbs(lastLabel.center().x() - (lastX - 5)) <= 1);
    }

    void labelRectanglesAreRecordedAndAvoided()
    {
        Vtl15CegrHorizontalScalePainter scale;
        scale.setStepSize(60);
        scale.setMargins(20, 10, 20, 40);
        QList<QRect> drawn;
        // The painter keeps the pointer and appends during paint(), so the list has to outlive the
        // painting.
        scale.setDrawnLabelRects(&drawn);
        QImage image = blankImage();
        {
            QPainter painter(&image);
            scale.paint(&painter, axis(0, 10 * kS), 2, 0, false, true);
        }
        // Eleven labels from left to right, then the title.
        QCOMPARE(drawn.size(), 12);
        // Stops before index 11, the title, which is centred on its own and need not lie to the
        // right of the last label.
        for (int i = 1; i < 11; ++i)
            QVERIFY(drawn.at(i).left() > drawn.at(i - 1).left());
        QVERIFY(drawn.last().top() > drawn.first().top());

        // The old rectangles become the ones to avoid, while a separate list records the new pass.
        // Painting the same axis puts each label and the title on its own former place, so
        // everything is left out and the image stays blank.
        QList<QRect> avoided = drawn;
        QList<QRect> drawnAgain;
        scale.setAvoidedLabelRects(&avoided);
        scale.setDrawnLabelRects(&drawnAgain);
        QImage again = blankImage();
        {
            QPainter painter(&again);
            scale.paint(&painter, axis(0, 10 * kS), 2, 0, false, true);
        }
        QVERIFY(drawnAgain.isEmpty());
        QCOMPARE(again, blankImage());
    }

    void pannedLabelsKeepTheirChoice()
    {
        // One tick per pixel: most duration labels collide and are left out.
        Vtl15CegrHorizontalScalePainter scale;
        scale.setStepSize(1);
        const Vtl15CegrCoordinateMatrix first = axis(0, 100, 100);
        scale.updateTicks(first, 2, 0);
        // 100 steps on 100 pixels give a tick at every pixel, both ends included.
        QCOMPARE(scale.ticks().size(), 101);
        // Returns the ticks whose labels are left out, and works without a QPainter. This first
        // call also leaves behind the choice that the call after panning continues, so both have
        // to go to the same painter.
        const QList<qint64> fresh = scale.skippedLabels(nullptr, first, 2, 0);
        QVERIFY(fresh.size() > 50);
        QVERIFY(!fresh.contains(0));

        // Panned right by ten steps: up to the last label shown before, the choice is kept.
        const Vtl15CegrCoordinateMatrix panned = axis(10, 110, 100);
        scale.updateTicks(panned, 2, 0);
        const QList<qint64> kept = scale.skippedLabels(nullptr, panned, 2, 0);
        // Finds the last label shown before panning. Beyond it there is no earlier choice to keep,
        // so the comparison below stops just before it.
        qint64 lastShown = 0;
        for (qint64 t = 0; t <= 100; ++t) {
            if (!fresh.contains(t))
                lastShown = t;
        }
        for (qint64 t = 10; t < lastShown; ++t)
            QCOMPARE(kept.contains(t), fresh.contains(t));

        // A fresh pass (as after a zoom) anchors at the first tick instead.
        Vtl15CegrHorizontalScalePainter plain;
        plain.setStepSize(1);
        plain.setStickyLabels(false);
        plain.updateTicks(panned, 2, 0);
        const QList<qint64> unanchored = plain.skippedLabels(nullptr, panned, 2, 0);
        // Without an earlier choice the first tick, 10, always gets its label, just as 0 did in
        // the first pass.
        QVERIFY(!unanchored.contains(10));
        QVERIFY(kept != unanchored);
    }

    void timeOffsetMovesDateTimeBounds()
    {
        const qint64 offset = kHour + 5;
        // The constructor takes the offset as two 32-bit halves, low half first. One hour and 5 ns
        // is 3600000000005, which splits into the high half 838 and the low half 817405957.
        Vtl15CegrHorizontalScalePainter scale(int(quint32(offset)), int(offset >> 32));
        QCOMPARE(scale.timeOffset(), offset);
        QCOMPARE(Vtl15CegrHorizontalScalePainter(5, 1).timeOffset(), (qint64(1) << 32) + 5);
        // The low half is unsigned: its top bit does not spill into the high half.
        QCOMPARE(Vtl15CegrHorizontalScalePainter(-1, 0).timeOffset(), qint64(4294967295));
        // With the sign bit set in the high half the whole offset is negative.
        QCOMPARE(Vtl15CegrHorizontalScalePainter(-1, -1).timeOffset(), qint64(-1));
        scale.setStepSize(60);
        QImage image = blankImage();
        QPainter painter(&image);
        scale.paint(&painter, axis(0, 10 * kS), 0, 0, true, false);
        // The moved range begins at one hour and 5 ns, just past the tick at the full hour, so the
        // first tick is one second later. The 5 ns in the offset thus show that both halves are
        // applied.
        QCOMPARE(scale.ticks().first(), kHour + kS);
        // Durations are not moved.
        scale.paint(&painter, axis(0, 10 * kS), 2, 0, true, false);
        QCOMPARE(scale.ticks().first(), qint64(0));
    }

    void labelText_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("span");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("scaleType");
        QTest::addColumn<QString>("text");

        // The span, not the value, picks the unit, and the label carries the number alone: 4 ms at
        // a span of 2 ms is "4". The unit appears in the title.
        QTest::newRow("duration in ms") << 4 * kMs << 2 * kMs << 2 << 0 << "4";
        QTest::newRow("duration in s") << 10 * kS << 5 * kS << 2 << 0 << "10";
        QTest::newRow("duration in h") << 7 * kHour << kHour << 2 << 0 << "7";
        // A duration below zero gets an empty label.
        QTest::newRow("negative duration") << qint64(-1) << kS << 2 << 0 << "";
        QTest::newRow("minute and second")
            << at(2021, 3, 4, 10, 31, 4) << 2 * kS << 0 << 0 << "31:04";
        QTest::newRow("day and hour") << at(2021, 3, 14, 6) << 6 * kHour << 0 << 0 << "14 06";
        QTest::newRow("month and day") << at(2021, 3, 7) << 3 * kDay << 1 << 0 << "3-07";
        QTest::newRow("year") << at(2021, 1, 1) << 365 * kDay << 0 << 0 << "2021";
        // The same moment is cut differently by span: at 1000 ns the label shows milli- and
        // microseconds and drops the 789 ns, at 5 ns it shows micro- and nanoseconds and drops the
        // 123 ms.
        QTest::newRow("milli and micro")
            << at(2021, 3, 4) + 123 * kMs + 456000 + 789 << qint64(1000) << 0 << 0 << "123.456";
        QTest::newRow("micro and nano")
            << at(2021, 3, 4) + 456000 + 789 << qint64(5) << 0 << 0 << "456.789";
        QTest::newRow("order") << qint64(7) << qint64(1) << 3 << 0 << "7";
        // On the logarithmic scale the span, too, is a distance in logScaled() units, here from
        // the value of the label 0.1 to that of 0.5.
        QTest::newRow("log 0.5 GHz")
            << logScaled(500000000) << logScaled(500000000) - logScaled(100000000) << 5 << 1
            << "0.5";
        QTest::newRow("log 10 GHz")
            << logScaled(10000000000) << logScaled(10000000000) - logScaled(1000000000) << 5 << 1
            << "10";
        QTest::newRow("unknown quantity") << qint64(7) << qint64(1) << 6 << 0 << "";
    }

    void labelText()
    {
        QFETCH(qint64, value);
        QFETCH(qint64, span);
        QFETCH(int, quantity);
        QFETCH(int, scaleType);
        QFETCH(QString, text);
        const Vtl15CegrHorizontalScalePainter painter;
        QCOMPARE(painter.labelText(value, span, quantity, scaleType), text);
    }

    // 2021-03-04 10:31:04.123456789: each span shows the two fields that tell its ticks apart,
    // with the default locale's decimal point and date separator and order.
    void dateTimeLabelsByTheSpanAndTheLocale_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale english(QLocale::English, QLocale::UnitedKingdom);
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        const QLocale german(QLocale::German, QLocale::Germany);
        // Digits finer than the span needs are cut off, not rounded: 456.789 becomes 456.78, and
        // at 500 ns 456.7.
        QTest::newRow("50 ns") << qint64(50) << english << "456.78";
        QTest::newRow("500 ns") << qint64(500) << english << "456.7";
        QTest::newRow("50 us") << qint64(50000) << english << "123.45";
        QTest::newRow("500 us") << qint64(500000) << english << "123.4";
        QTest::newRow("5 ms") << 5 * kMs << english << "4.123";
        QTest::newRow("50 ms") << 50 * kMs << english << "4.12";
        QTest::newRow("500 ms") << 500 * kMs << english << "4.1";
        QTest::newRow("5 min") << 300 * kS << english << "10:31";
        QTest::newRow("30 days") << 30 * kDay << english << "2021-03";
        QTest::newRow("decimal comma") << qint64(5) << german << "456,789";
        QTest::newRow("3 days in the United States") << 3 * kDay << american << "3/04";
        QTest::newRow("3 days in China") << 3 * kDay << chinese << "04-3";
        QTest::newRow("30 days in China") << 30 * kDay << chinese << "03-2021";
    }
    void dateTimeLabelsByTheSpanAndTheLocale()
    {
        QFETCH(qint64, span);
        QFETCH(QLocale, locale);
        // A default-constructed QLocale takes the current default, which is kept here to be put
        // back.
        const QLocale before;
        QLocale::setDefault(locale);
        const Vtl15CegrHorizontalScalePainter painter;
        const QString text = painter.labelText(at(2021, 3, 4, 10, 31, 4) + 123456789, span, 0, 0);
        // Restored before the comparison, because QTEST leaves the function on failure and later
        // tests would then run with the wrong locale.
        QLocale::setDefault(before);
        QTEST(text, "text");
    }

    // Durations and frequencies are written in the language chosen in the program, whatever the
    // system's locale: German groups thousands with a point and writes a decimal comma.
    void numbersInTheChosenLanguage_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("span");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("scaleType");
        QTest::addColumn<QString>("text");
        // The point groups thousands here: this is fifteen hundred milliseconds, not one and a
        // half.
        QTest::newRow("1500 ms") << 1500 * kMs << 2 * kMs << 2 << 0 << "1.500";
        QTest::newRow("log 0.5 GHz")
            << logScaled(500000000) << logScaled(500000000) - logScaled(100000000) << 5 << 1
            << "0,5";
    }
    void numbersInTheChosenLanguage()
    {
        QFETCH(qint64, value);
        QFETCH(qint64, span);
        QFETCH(int, quantity);
        QFETCH(int, scaleType);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const Vtl15CegrHorizontalScalePainter painter;
        const QString text = painter.labelText(value, span, quantity, scaleType);
        QLocale::setDefault(before);
        QTEST(text, "text");
    }

    void hiddenOrderShowsTheNextOrder()
    {
        Vtl15CegrHorizontalScalePainter painter;
        painter.setHiddenOrder(1);
        // The value 7 is labelled 8 once order 1 is hidden; with no hidden order the same value
        // reads "7" in the rows of labelText.
        QCOMPARE(painter.labelText(7, 1, 3, 0), QStringLiteral("8"));
    }

    void titleText_data()
    {
        QTest::addColumn<qint64>("span");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("scaleType");
        QTest::addColumn<QString>("title");

        // The title follows the span by the same rule as the labels, so the two have to be given
        // the same span to match.
        QTest::newRow("ms") << 2 * kMs << 2 << 0 << "[ms]";
        QTest::newRow("s") << 5 * kS << 2 << 0 << "[s]";
        QTest::newRow("weeks") << 14 * kDay << 2 << 0 << "[w]";
        // A logarithmic duration is titled in seconds even at a span of 2 ms, which on the linear
        // scale gives milliseconds.
        QTest::newRow("logarithmic duration") << 2 * kMs << 2 << 1 << "[s]";
        QTest::newRow("harmonic order") << qint64(1) << 3 << 0 << "[harmonic order]";
        QTest::newRow("interharmonic order") << qint64(1) << 4 << 0 << "[interharmonic order]";
        QTest::newRow("frequency") << qint64(1) << 5 << 1 << "[kHz]";
        // Date-time titles name the two fields of the labels, joined by the separator that stands
        // between them: the point of "123.456", or the colon of "31:04" in the next row.
        QTest::newRow("ms and us") << qint64(1000) << 0 << 0 << "[MILLI_SECOND.MICRO_SECOND]";
        QTest::newRow("minute and second") << 2 * kS << 1 << 0 << "[MINUTE:SECOND]";
        QTest::newRow("year") << 365 * kDay << 0 << 0 << "[YEAR]";
        QTest::newRow("unknown quantity") << qint64(1) << 6 << 0 << "";
    }

    void titleText()
    {
        QFETCH(qint64, span);
        QFETCH(int, quantity);
        QFETCH(int, scaleType);
        QFETCH(QString, title);
        const Vtl15CegrHorizontalScalePainter painter;
        QCOMPARE(painter.titleText(span, quantity, scaleType), title);
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it for the test to link.
VTL_TEST_MAIN(TstVtl15CegrHorizontalScalePainter)
#include "tst_vtl15cegrhorizontalscalepainter.moc"
