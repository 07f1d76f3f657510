#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrLimitDraw.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <limits>

using namespace Vtl15;

namespace {

using Samples = Vtl15IegrDraw::Samples;

// Orders 0 .. 10 over 100 pixels, values 0 .. 10 over 100 pixels (device y = 100 - 10 value).
Vtl15CegrCoordinateMatrix matrix()
{
    return {QRectF(0, 0, 100, 100),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(10, 10.0))};
}

// One order's bar or band from lower to upper.
Vtl15SmgrPlotSample order(qint64 k, double lower, double upper, qint64 span = 1)
{
    return {Vtl15SmgrDot{k, lower}, Vtl15SmgrDot{k, upper}, span, k};
}

enum class Band {
    None,
    Ok,
    Violation,
    Grey
};

Band bandAt(const QImage& image, int x);

// What the band of order 2 (pixels 20 .. 30 wide, values 0 .. 5) looks like in its middle,
// painted over blue so that the half-transparent brushes show apart from the opaque grey.
Band bandOfOrderTwo(const QVector<Samples>& data, bool grey = false, double lower = 0.0)
{
    const QColor background(0, 0, 255);
    QImage image(110, 110, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    Vtl15CegrLimitDraw draw;
    draw.setGrey(grey);
    draw.draw(&painter, matrix(), {order(2, lower, 5.0)}, data);
    painter.end();
    return bandAt(image, 25);
}

Band bandAt(const QImage& image, int x)
{
    const QColor background(0, 0, 255);
    const QColor c = image.pixelColor(x, 75);
    if (c == background)
        return Band::None;
    if (c == QColor(Qt::lightGray))
        return Band::Grey;
    // Half grey over blue stays bluish; half yellow over blue turns grey.
    if (c.blue() - c.red() > 80)
        return Band::Ok;
    return qAbs(c.red() - c.blue()) < 20 && c.red() > 100 && c.red() < 160 ? Band::Violation
                                                                           : Band::None;
}

} // namespace

Q_DECLARE_METATYPE(Band)

// The limit drawer: band colours by compliance, data merging, intervals, line mode and shift.
class TstVtl15CegrLimitDraw : public QObject
{
    Q_OBJECT

private slots:
    void bandColour_data()
    {
        QTest::addColumn<QVector<Samples>>("data");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<int>("band");
        QTest::newRow("below the limit")
            << QVector<Samples>{{order(2, 0, 4)}} << false << int(Band::Ok);
        QTest::newRow("exactly at the limit")
            << QVector<Samples>{{order(2, 0, 5)}} << false << int(Band::Ok);
        QTest::newRow("above the limit")
            << QVector<Samples>{{order(2, 0, 6)}} << false << int(Band::Violation);
        QTest::newRow("one phase of three above")
            << QVector<Samples>{{order(2, 0, 4)}, {order(2, 0, 6)}, {order(2, 0, 1)}} << false
            << int(Band::Violation);
        QTest::newRow("no data at the order")
            << QVector<Samples>{{order(4, 0, 9)}} << false << int(Band::None);
        QTest::newRow("data starting before the interval")
            << QVector<Samples>{{order(2, 0, 9, 2)}} << false << int(Band::None);
        QTest::newRow("overview is grey")
            << QVector<Samples>{{order(2, 0, 6)}} << true << int(Band::Grey);
    }

    void bandColour()
    {
        QFETCH(QVector<Samples>, data);
        QFETCH(bool, grey);
        QFETCH(int, band);
        QCOMPARE(int(bandOfOrderTwo(data, grey)), band);
    }

    // Each limit is judged by the data of its own order only: one in compliance, one without
    // data, one exceeded by the second waveform.
    void eachLimitTakesItsOwnOrder()
    {
        QImage image(110, 110, QImage::Format_ARGB32);
        image.fill(QColor(0, 0, 255));
        QPainter painter(&image);
        Vtl15CegrLimitDraw draw;
        draw.draw(&painter, matrix(), {order(2, 0, 5), order(3, 0, 5), order(4, 0, 5)},
                  {{order(2, 0, 4), order(4, 0, 3)}, {order(2, 0, 1), order(4, 0, 6)}});
        painter.end();
        QCOMPARE(int(bandAt(image, 25)), int(Band::Ok));
        QCOMPARE(int(bandAt(image, 35)), int(Band::None));
        QCOMPARE(int(bandAt(image, 45)), int(Band::Violation));
    }

    void aLimitWithoutLowerValueIsTestedButNotDrawn()
    {
        QCOMPARE(bandOfOrderTwo({{order(2, 0, 4)}}, false, qQNaN()), Band::None);
        bool anyData = false;
        QVERIFY(!Vtl15CegrLimitDraw::holds(order(2, qQNaN(), 5.0), {order(2, 0, 6)}, anyData));
        QVERIFY(anyData);
    }

    void bandGeometry()
    {
        QImage image(110, 110, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Vtl15CegrLimitDraw draw;
        draw.draw(&painter, matrix(), {order(2, 0.0, 5.0)}, {{order(2, 0, 1)}});
        painter.end();
        // The band of order 2 covers the orders' interval 2 .. 3 and values 0 .. 5.
        QVERIFY(image.pixelColor(21, 99) != QColor(Qt::white));
        QVERIFY(image.pixelColor(29, 56) != QColor(Qt::white));
        QCOMPARE(image.pixelColor(18, 75), QColor(Qt::white));
        QCOMPARE(image.pixelColor(33, 75), QColor(Qt::white));
        QCOMPARE(image.pixelColor(25, 40), QColor(Qt::white));
        // The upper edge: the ok pen, 3 pixels wide, shifted half a pen down.
        const QColor edge = image.pixelColor(25, 51);
        QVERIFY(edge.green() > edge.red() + 60);
    }

    void mergingCombinesEqualIntervals()
    {
        const Samples merged = Vtl15CegrLimitDraw::merged(
            {{order(3, 1.0, 4.0), order(1, 0.0, 2.0)}, {order(3, -1.0, 6.0)}});
        QCOMPARE(merged.size(), 2);
        QCOMPARE(merged.at(0).time(), qint64(1));
        QCOMPARE(merged.at(1).first().y, -1.0);
        QCOMPARE(merged.at(1).second().y, 6.0);
    }

    void mergingSplitsOverlappingIntervals()
    {
        // 3 .. 5 and 5 .. 6 overlap at 5: the first takes the second's extremes, the second keeps
        // only what lies after the first.
        const Vtl15SmgrPlotSample a{{5, 1.0}, {5, 2.0}, 3, 5};
        const Vtl15SmgrPlotSample b{{6, 0.5}, {6, 7.0}, 2, 6};
        const Samples merged = Vtl15CegrLimitDraw::merged({{a, b}});
        QCOMPARE(merged.size(), 2);
        QCOMPARE(merged.at(0).first().y, 0.5);
        QCOMPARE(merged.at(0).second().y, 7.0);
        QCOMPARE(merged.at(0).span(), qint64(3));
        QCOMPARE(merged.at(1).span(), qint64(1));
        QCOMPARE(merged.at(1).time(), qint64(6));
    }

    void intervals_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<qint64>("span");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::newRow("one order") << qint64(4) << qint64(1) << qint64(4) << qint64(4);
        QTest::newRow("ten minutes") << qint64(600) << qint64(600) << qint64(1) << qint64(600);
        QTest::newRow("span beyond zero saturates")
            << qint64(5) << qint64(10) << qint64(0) << qint64(5);
        QTest::newRow("last position saturates")
            << std::numeric_limits<qint64>::max() << qint64(1)
            << std::numeric_limits<qint64>::max() - 1 << std::numeric_limits<qint64>::max();
    }

    void intervals()
    {
        QFETCH(qint64, time);
        QFETCH(qint64, span);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        const Vtl15CegrLimitDraw::Interval interval =
            Vtl15CegrLimitDraw::intervalOf({{time, 0}, {time, 0}, span, time});
        QCOMPARE(interval.from, from);
        QCOMPARE(interval.to, to);
    }

    void anEmptyIntervalIsLoggedAndReducedToItsEnd()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("rFrom:.*>.*rTo:"));
        const Vtl15CegrLimitDraw::Interval interval =
            Vtl15CegrLimitDraw::intervalOf({{5, 0}, {5, 0}, 0, 5});
        QCOMPARE(interval.from, qint64(5));
        QCOMPARE(interval.to, qint64(5));
    }

    void lineModeDrawsTheFirstUpperValueAcross()
    {
        QImage image(110, 110, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Vtl15CegrLimitDraw draw;
        draw.setLineMode(true);
        draw.draw(&painter, matrix(), {order(2, 0.0, 5.0), order(3, 0.0, 8.0)}, {});
        painter.end();
        int orange = 0;
        for (int x = 0; x < 100; ++x) {
            const QColor c = image.pixelColor(x, 51);
            orange += c.red() == 255 && c.blue() < 200 && c.green() < 250 ? 1 : 0;
        }
        // Dashed across the plot, nothing at the second limit.
        QVERIFY(orange > 30 && orange < 95);
        QCOMPARE(image.pixelColor(50, 21), QColor(Qt::white));
        QCOMPARE(image.pixelColor(25, 75), QColor(Qt::white));
    }

    void horizontalShift()
    {
        Vtl15CegrLimitDraw draw;
        QCOMPARE(draw.horizontalShift(matrix()), 5.0);
        const Vtl15CegrCoordinateMatrix flat(
            QRectF(0, 0, 100, 100), Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(10, 2.0)));
        QCOMPARE(draw.horizontalShift(flat), 0.0);
    }

    void nextPointDoesNotMoveOnFromTheFirstSample()
    {
        Vtl15CegrLimitDraw draw;
        // Single values (span 0), so that a sample starts where its dots lie.
        const Samples data{
            {{1, 1.0}, {1, 1.0}, 0, 1}, {{2, 2.0}, {2, 2.0}, 0, 2}, {{3, 3.0}, {3, 3.0}, 0, 3}};
        Vtl15SmgrDot out;
        // The search for 1 stops at the first sample, which holds the reference: it stays.
        QVERIFY(draw.nextPoint({1, 1.0}, out, data));
        QCOMPARE(out.x, qint64(1));
        QVERIFY(draw.nextPoint({2, 2.0}, out, data));
        QCOMPARE(out.x, qint64(3));
        QVERIFY(draw.lastPoint({0, 0.0}, out, data));
        QCOMPARE(out.x, qint64(3));
    }
};

VTL_TEST_MAIN(TstVtl15CegrLimitDraw)
#include "tst_vtl15cegrlimitdraw.moc"
