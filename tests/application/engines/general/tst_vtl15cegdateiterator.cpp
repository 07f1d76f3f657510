// ctest-labels: gui
#include "Vtl15CegDateIterator.h"
#include "Vtl15DateTimeLabelFormats.h"
#include "Vtl15IwhTickDrawer.h"
#include "Vtl15IwhTimeScale.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <limits>

using Vtl15::Vtl15CegDateIterator;
using Vtl15::Vtl15IwhTickDrawer;
using Vtl15::Vtl15IwhTimeScale;
namespace Formats = Vtl15::DateTimeLabelFormats;

namespace {

constexpr qint64 kSecondNs = Vtl15CegDateIterator::kSecondNs;
constexpr qint64 kDayNs = Vtl15CegDateIterator::kDayNs;
// As a double, so that scales given in pixels per day divide without integer truncation.
constexpr double kNsPerDay = double(kDayNs);
// 2021-03-04 05:06:07.089123456 UTC
constexpr qint64 kSampleNs = 1614834367089123456LL;
// 2021-03-04 05:06:07.250 UTC
constexpr qint64 kQuarterPastNs = 1614834367250000000LL;
// 2021-03-04 05:06:07 UTC, a time that a double holds exactly.
constexpr qint64 kSevenSecondsNs = 1614834367000000000LL;
constexpr int kFontPixelSize = 10;

// A linear scale with fixed numbers: offset() is the time at pixel 0 and scale() the pixels per
// nanosecond. At 100 pixels per second and an offset of 07.250, the time 07.000 lies at pixel -25.
class FixedScale final : public Vtl15IwhTimeScale
{
public:
    FixedScale(double pixelsPerNs, qint64 offsetNs)
        : m_pixelsPerNs(pixelsPerNs)
        , m_offsetNs(offsetNs)
    {
    }

    double scale() const override { return m_pixelsPerNs; }
    qint64 offset() const override { return m_offsetNs; }

private:
    double m_pixelsPerNs;
    qint64 m_offsetNs;
};

// One recorded drawTick call. Rectangle and label are held by value, because the drawer receives
// them as references that need not outlive the call.
struct Tick
{
    QRect rect;
    QString label;
    // Parity of the step's number counted from 1970, not from the first visible tick, so a tick
    // keeps its parity when the axis is scrolled.
    int odd;
    // The step's number since 1970 modulo the multiplier given to tryStep.
    int indexModulo;
};

// Stands in for a real drawer and paints nothing. The list keeps the order of the calls, which the
// tests read as order from left to right; clear it before reusing the drawer for a second run.
class RecordingDrawer final : public Vtl15IwhTickDrawer
{
public:
    void drawTick(QPainter* pPainter, const QRect& rRect, const QString& rLabel, int iOdd,
                  int iIndexModulo) override
    {
        ticks.append({rRect, rLabel, iOdd, iIndexModulo});
    }

    QList<Tick> ticks;
};

// A painter on an image with a fixed font size, so that label widths do not depend on the screen.
struct Canvas
{
    Canvas()
        : image(4000, 40, QImage::Format_ARGB32)
        , painter(&image)
    {
        // The font is changed in a copy, so it takes effect only once it is set on the painter
        // again.
        QFont font = painter.font();
        font.setPixelSize(kFontPixelSize);
        painter.setFont(font);
    }

    // Width of a sample label as the iterator measures it.
    int widthOf(const QString& text)
    {
        const QRect bounds = painter.boundingRect(QRect(0, 0, 99, 99), Qt::AlignLeft, text);
        return bounds.right() - bounds.left() + 1;
    }

    // Must stay declared before the painter: members are built in this order and destroyed in
    // reverse, so the painter is gone before the image it paints on.
    QImage image;
    QPainter painter;
};

} // namespace

class TstVtl15CegDateIterator : public QObject
{
    Q_OBJECT

private slots:
    void labels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("t");
        QTest::addColumn<QString>("label");

        // The sample has different digits in each unit, which shows what a level really prints.
        // Level 3 gives 06:00 although the seconds are 07, and level 4 gives 05:00 although the
        // minute is 06: the second part there is a plain zero.
        QTest::newRow("0") << 0 << kSampleNs << "089.123";
        QTest::newRow("1") << 1 << kSampleNs << "089.000";
        QTest::newRow("2") << 2 << kSampleNs << "07.089";
        QTest::newRow("3") << 3 << kSampleNs << "06:00";
        QTest::newRow("4") << 4 << kSampleNs << "05:00";
        QTest::newRow("6") << 6 << kSampleNs << "03-04";
        QTest::newRow("7") << 7 << kSampleNs << "2021-03";
        QTest::newRow("8") << 8 << kSampleNs << "2021";
        QTest::newRow("5 unused") << 5 << kSampleNs << "";
        QTest::newRow("9 unknown") << 9 << kSampleNs << "";
        QTest::newRow("epoch, 2") << 2 << qint64(0) << "00.000";
        // One nanosecond before the epoch is 1969-12-31 23:59:59.999999999. Times must be rounded
        // down, not towards zero, or this row would print 00.000.
        QTest::newRow("1 ns before 1970, 2") << 2 << qint64(-1) << "59.999";
        QTest::newRow("1 ns before 1970, 0") << 0 << qint64(-1) << "999.999";
        QTest::newRow("1 ns before 1970, 4") << 4 << qint64(-1) << "23:00";
        QTest::newRow("1 ns before 1970, 7") << 7 << qint64(-1) << "1969-12";
        QTest::newRow("1 ns before 1970, 6") << 6 << qint64(-1) << "12-31";
    }

    void labels()
    {
        QFETCH(int, level);
        QFETCH(qint64, t);
        QFETCH(QString, label);
        QCOMPARE(Vtl15CegDateIterator::label(level, t), label);
        // The callable that tryStep takes must print the same text as the direct call.
        QCOMPARE(Vtl15CegDateIterator::levelLabeler(level)(t), label);
    }

    void formatsFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");

        const QLocale c = QLocale::c();
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale china(QLocale::Chinese, QLocale::China);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("0") << c << 0 << "%1.%2"
                           << "[MICRO_SECOND.NANO_SECOND]";
        QTest::newRow("1") << c << 1 << "%1.%2"
                           << "[MILLI_SECOND.MICRO_SECOND]";
        QTest::newRow("2 German") << german << 2 << "%1,%2"
                                  << "[SECOND,MILLI_SECOND]";
        QTest::newRow("3") << c << 3 << "%1:%2"
                           << "[MINUTE:SECOND]";
        QTest::newRow("4") << c << 4 << "%1:%2"
                           << "[HOUR:MINUTE]";
        QTest::newRow("5") << c << 5 << "%1 %2"
                           << "[DAY HOUR]";
        QTest::newRow("6") << c << 6 << "%1-%2"
                           << "[MONTH-DAY]";
        QTest::newRow("6 US") << us << 6 << "%1/%2"
                              << "[MONTH/DAY]";
        // The pattern puts its second argument first, so the year stays %1 and the name still
        // comes out as month before year.
        QTest::newRow("7 China") << china << 7 << "%2-%1"
                                 << "[MONTH-YEAR]";
        QTest::newRow("8") << c << 8 << "%1"
                           << "[YEAR]";
    }

    void formatsFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, level);
        QFETCH(QString, pattern);
        QFETCH(QString, name);

        // A default-constructed QLocale copies the current default, which is how the old setting
        // is remembered.
        const QLocale previous;
        QLocale::setDefault(locale);
        const QString gotPattern = Formats::pattern(level);
        const QString gotName = Formats::formatName(level);
        // Restored before the comparisons, since a failing QCOMPARE returns from the function at
        // once and would leave the changed locale to the tests that follow.
        QLocale::setDefault(previous);
        QCOMPARE(gotPattern, pattern);
        QCOMPARE(gotName, name);
    }

    void unknownFormatLevels()
    {
        QCOMPARE(Formats::pattern(9), QString());
        QCOMPARE(Formats::pattern(-1), QString());
        // The debug output has to be on while formatName runs: QtTest fails a test whose announced
        // message never arrives.
        const VtlTest::DebugOutputOn debugOutput("vtl.engines.general");
        QTest::ignoreMessage(QtDebugMsg, "Unknown format! 9");
        QCOMPARE(Formats::formatName(9), QString());
        QTest::ignoreMessage(QtDebugMsg, "Unknown format! -1");
        QCOMPARE(Formats::formatName(-1), QString());
    }

    void chosenStep_data()
    {
        QTest::addColumn<double>("pixelsPerNs");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qint64>("stepNs");

        // At 100 pixels per second a step of 100 ms is 10 pixels, narrower than a level-2 label,
        // while 500 ms gives 50 pixels and fits.
        QTest::newRow("100 px/s: 500 ms") << 100.0 / kSecondNs << "[SECOND.MILLI_SECOND]"
                                          << 500 * Vtl15CegDateIterator::kMillisecondNs;
        QTest::newRow("1 px/s: 1 min")
            << 1.0 / kSecondNs << "[MINUTE:SECOND]" << Vtl15CegDateIterator::kMinuteNs;
        QTest::newRow("1 px/100 ns: 100 us")
            << 0.01 << "[MICRO_SECOND.NANO_SECOND]" << 100 * Vtl15CegDateIterator::kMicrosecondNs;
        // Here a step is only 2 pixels wide although a level-7 label takes more than 30, so a
        // label need not fit into a single step. The last row is similar, with 42 / 20 = 2.1
        // pixels.
        QTest::newRow("1 px/day: 2 days") << 1.0 / kNsPerDay << "[YEAR-MONTH]" << 2 * kDayNs;
        QTest::newRow("1 px/20 days: 42 days") << 0.05 / kNsPerDay << "[YEAR]" << 42 * kDayNs;
    }

    // Draws an axis at the row's scale and checks the returned caption, then derives the step that
    // was chosen from the width of the recorded ticks.
    void chosenStep()
    {
        QFETCH(double, pixelsPerNs);
        QFETCH(QString, caption);
        QFETCH(qint64, stepNs);

        Canvas canvas;
        // What the rows rely on of the font: a level-2 label between 10 and 50 pixels, a level-3
        // label below 60, a level-7 label wider than 30 and a level-8 label below 60.
        QVERIFY(canvas.widthOf("00.5000") > 10 && canvas.widthOf("00.5000") <= 50);
        QVERIFY(canvas.widthOf("01:000") > 8 && canvas.widthOf("01:000") <= 60);
        QVERIFY(canvas.widthOf("1970-010") > 30 && canvas.widthOf("1970-010") <= 60);
        QVERIFY(canvas.widthOf("1970-020") > 30);
        QVERIFY(canvas.widthOf("19700") <= 60);

        RecordingDrawer drawer;
        const FixedScale scale(pixelsPerNs, kQuarterPastNs);
        const QRect area(0, 0, 4000, 20);
        Vtl15CegDateIterator iterator(&canvas.painter, area, &scale, &drawer, 0);
        QCOMPARE(iterator.draw(), caption);
        QVERIFY(drawer.ticks.size() >= 2);
        // Each tick spans one step (truncation towards zero may take a pixel off).
        const double stepPixels = pixelsPerNs * double(stepNs);
        // Neighbouring ticks share an edge pixel and QRect counts both edges, so a step of 50
        // pixels is recorded as a width of 51; hence the 1 taken off.
        for (const Tick& tick : drawer.ticks)
            QVERIFY2(
                qAbs(tick.rect.width() - 1 - stepPixels) < 1.5,
                qPrintable(QStringLiteral("%1 px for %2").arg(tick.rect.width()).arg(stepPixels)));
    }

    void ticksCoverTheArea()
    {
        Canvas canvas;
        RecordingDrawer drawer;
        const FixedScale scale(100.0 / kSecondNs, kQuarterPastNs);
        const QRect area(0, 5, 400, 30);
        Vtl15CegDateIterator iterator(&canvas.painter, area, &scale, &drawer, 0);
        QCOMPARE(iterator.draw(), QString("[SECOND.MILLI_SECOND]"));

        // 05:06:07.250 at pixel 0, a tick every 500 ms (50 px): the first drawn tick is the one
        // whose span reaches pixel 0, the last the one after the right edge's time.
        QStringList labels;
        for (const Tick& tick : drawer.ticks)
            labels << tick.label;
        QCOMPARE(labels,
                 (QStringList{"07.000", "07.500", "08.000", "08.500", "09.000", "09.500", "10.000",
                              "10.500", "11.000", "11.500"}));
        // The tick of 07.000 starts 250 ms before the left edge, at pixel -25, and ends at pixel
        // 25.
        QVERIFY(drawer.ticks.first().rect.left() < 0);
        QVERIFY(drawer.ticks.first().rect.right() >= 0);
        // The 400 pixels end at the time 11.250, so the tick of 11.500 starts at pixel 425, beyond
        // the last pixel, 399.
        QVERIFY(drawer.ticks.last().rect.left() > area.right());
        for (int i = 0; i < drawer.ticks.size(); ++i) {
            const Tick& tick = drawer.ticks.at(i);
            QCOMPARE(tick.rect.top(), area.top());
            QCOMPARE(tick.rect.bottom(), area.bottom());
            QCOMPARE(tick.indexModulo, 0);
            // 07.000 is step 3229668734 since 1970: even.
            QCOMPARE(tick.odd, i % 2);
            // A tick starts on the very pixel where the one before it ended, so the row has no
            // gaps.
            if (i > 0)
                QCOMPARE(tick.rect.left(), drawer.ticks.at(i - 1).rect.right());
        }
    }

    void originShiftsTheTimes()
    {
        Canvas canvas;
        RecordingDrawer drawer;
        // The scale counts from 0; the origin makes its times absolute.
        const FixedScale scale(100.0 / kSecondNs, 0);
        Vtl15CegDateIterator iterator(&canvas.painter, QRect(0, 0, 100, 10), &scale, &drawer,
                                      kSevenSecondsNs);
        // Pixel 0 is the scale's offset plus the origin, here 0 plus the sample time. The round
        // second keeps the double exact; at this size doubles are 256 ns apart.
        QCOMPARE(iterator.toTime(0), double(kSevenSecondsNs));
        QCOMPARE(iterator.toTime(100), double(kSevenSecondsNs + kSecondNs));
        QCOMPARE(iterator.toPixel(double(kSevenSecondsNs)), qint64(0));
        QCOMPARE(iterator.toPixel(double(kSevenSecondsNs + kSecondNs)), qint64(100));
        QCOMPARE(iterator.toPixel(double(kSevenSecondsNs - kSecondNs)), qint64(-100));
        QCOMPARE(iterator.draw(), QString("[SECOND.MILLI_SECOND]"));
        QStringList labels;
        for (const Tick& tick : drawer.ticks)
            labels << tick.label;
        // The tick ending at pixel 0 is drawn too.
        QCOMPARE(labels, (QStringList{"06.500", "07.000", "07.500", "08.000"}));
    }

    void multiplierCyclesTheIndex()
    {
        Canvas canvas;
        RecordingDrawer drawer;
        const FixedScale scale(100.0 / kSecondNs, kQuarterPastNs);
        Vtl15CegDateIterator iterator(&canvas.painter, QRect(0, 0, 1000, 10), &scale, &drawer, 0);
        // tryStep is called directly to fix step and multiplier, which draw() would choose by
        // itself.
        QVERIFY(iterator.tryStep(kSecondNs, Vtl15CegDateIterator::levelLabeler(2), 4));
        QVERIFY(drawer.ticks.size() >= 8);
        // 05:06:07 is second 1614834367 since 1970: 3 modulo 4, odd.
        QCOMPARE(drawer.ticks.first().label, QString("07.000"));
        // Both numbers follow the absolute second. The first tick therefore has index 3, and the
        // sequence runs 3, 0, 1, 2 and so on, instead of beginning at 0 on the left edge.
        for (int i = 0; i < drawer.ticks.size(); ++i) {
            QCOMPARE(drawer.ticks.at(i).indexModulo, (3 + i) % 4);
            QCOMPARE(drawer.ticks.at(i).odd, (1 + i) % 2);
        }
        // 100 ms steps are 10 px: too short for a label even four at a time.
        drawer.ticks.clear();
        // A refused step must return false before drawing anything, otherwise the ticks of a
        // rejected attempt would mix with those of the next one.
        QVERIFY(!iterator.tryStep(100 * Vtl15CegDateIterator::kMillisecondNs,
                                  Vtl15CegDateIterator::levelLabeler(2), 1));
        QVERIFY(drawer.ticks.isEmpty());
    }

    void nothingFits_data()
    {
        QTest::addColumn<double>("pixelsPerNs");

        // Even a step of 42 days would be just 0.42 pixels wide at this scale.
        QTest::newRow("1 px per 100 days") << 0.01 / kNsPerDay;
        QTest::newRow("zero scale") << 0.0;
        QTest::newRow("negative scale") << -1.0 / kSecondNs;
        // NaN makes every ordered comparison false, so a check such as scale <= 0 does not catch
        // it; infinity passes that check as well.
        QTest::newRow("NaN scale") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinite scale") << std::numeric_limits<double>::infinity();
    }

    void nothingFits()
    {
        QFETCH(double, pixelsPerNs);

        Canvas canvas;
        RecordingDrawer drawer;
        const FixedScale scale(pixelsPerNs, kQuarterPastNs);
        Vtl15CegDateIterator iterator(&canvas.painter, QRect(0, 0, 4000, 20), &scale, &drawer, 0);
        QCOMPARE(iterator.draw(), QString());
        QVERIFY(drawer.ticks.isEmpty());
    }

    void badArgumentsDrawNothing()
    {
        Canvas canvas;
        RecordingDrawer drawer;
        const FixedScale scale(100.0 / kSecondNs, kQuarterPastNs);
        Vtl15CegDateIterator iterator(&canvas.painter, QRect(0, 0, 400, 20), &scale, &drawer, 0);
        const auto labeler = Vtl15CegDateIterator::levelLabeler(2);
        // A second is 100 pixels wide here and would fit, so each refusal comes from the one bad
        // argument: a multiplier below 1, a step of zero or an empty labeler. Multiplier and step
        // both act as divisors when ticks are numbered.
        QVERIFY(!iterator.tryStep(kSecondNs, labeler, 0));
        QVERIFY(!iterator.tryStep(kSecondNs, labeler, -2));
        QVERIFY(!iterator.tryStep(0, labeler, 1));
        QVERIFY(!iterator.tryStep(kSecondNs, Vtl15CegDateIterator::Labeler(), 1));
        QVERIFY(drawer.ticks.isEmpty());

        Vtl15CegDateIterator withoutDrawer(&canvas.painter, QRect(0, 0, 400, 20), &scale, nullptr,
                                           0);
        // With no drawer the caption is empty too, just as when no step fits.
        QCOMPARE(withoutDrawer.draw(), QString());
    }

    // Times around 1970 take the same path as any other.
    void axisAcrossTheEpoch()
    {
        Canvas canvas;
        RecordingDrawer drawer;
        // Pixel 0 is one second before the epoch, so the 200 pixels run from 23:59:59 to 00:00:01
        // and the step numbers change sign within the area.
        const FixedScale scale(100.0 / kSecondNs, -kSecondNs);
        Vtl15CegDateIterator iterator(&canvas.painter, QRect(0, 0, 200, 20), &scale, &drawer, 0);
        QCOMPARE(iterator.draw(), QString("[SECOND.MILLI_SECOND]"));
        QStringList labels;
        for (const Tick& tick : drawer.ticks)
            labels << tick.label;
        // 23:59:58.500 is step -3 since 1970: odd.
        QCOMPARE(labels, (QStringList{"58.500", "59.000", "59.500", "00.000", "00.500", "01.000"}));
        // In C++ -3 % 2 is -1, but the drawer must be given 1 for an odd step on either side of
        // 1970.
        for (int i = 0; i < drawer.ticks.size(); ++i)
            QCOMPARE(drawer.ticks.at(i).odd, (i + 1) % 2);
    }
};

// Measuring text with a QPainter needs a QGuiApplication, which must exist before the first Canvas
// is made.
VTL_TEST_MAIN(TstVtl15CegDateIterator)
#include "tst_vtl15cegdateiterator.moc"
