/*
 * These tests cover a waveform over a point model: what it reports with no model or drawer, how it
 * derives bounds and zoom step, and what it hands to its drawer. Painting and searching follow one
 * path: the waveform asks the model for the dots of the visible range at the pixel width of the
 * plot, then passes them on. The fake model records the request and the fake drawer the result, so
 * both ends can be checked. Neither is owned by the waveform, and signals are relayed from the
 * attached model only.
 */
#include "Vtl15CmgrPointWaveform.h"
#include "Vtl15IegrDraw.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <utility>

using namespace Vtl15;

namespace {

using Range = QPair<qint64, qint64>;

// A point model over fixed dots with a given resolution; remembers how it was asked.
class FakePointModel : public Vtl15ImstPointDataPlotModel
{
public:
    FakePointModel(QVector<Vtl15SmgrDot> dots, Range range, qint64 resolution)
        : m_dots(std::move(dots))
        , m_range(range)
        , m_resolution(resolution)
    {
    }
    Vtl15CmgValueTypeWithUnit valueType() const override
    {
        return {Vtl15CmgValueType(), undefinedAveraging, 5};
    }
    Range horizontalRange() const override { return m_range; }
    qint64 resolution() const override { return m_resolution; }
    // Returns all dots whatever range is asked for; the tests check the recorded request instead
    // of a filtered result.
    QVector<Vtl15SmgrDot> data(qint64 from, qint64 to, unsigned pixelCount) override
    {
        asked = {from, to};
        lastPixelCount = pixelCount;
        return m_dots;
    }
    // Deliberately wider than the dots, which lie between 1.0 and 3.0, so a test can tell whether
    // bounds come from here or from the data.
    QPair<double, double> verticalRange() const override { return {-1.0, 4.0}; }
    void change()
    {
        emit signalDataModelAboutToChange(m_range);
        emit signalDataModelChanged();
    }

    Range asked;
    unsigned lastPixelCount = 0;

private:
    QVector<Vtl15SmgrDot> m_dots;
    Range m_range;
    qint64 m_resolution;
};

// Records the dots the waveform hands over.
class DotDraw : public Vtl15IegrDraw
{
public:
    using Vtl15IegrDraw::draw;
    using Vtl15IegrDraw::findNearestPoint;
    using Vtl15IegrDraw::nextPoint;

    void draw(QPainter*, const Vtl15CegrCoordinateMatrix&, const Dots& data) override
    {
        ++draws;
        greyWhenDrawn = isGrey();
        received = data;
    }
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF&, double& distance, const QPointF&,
                          const Vtl15CegrCoordinateMatrix&, int, int, const Dots& data) override
    {
        positionWhenSearched = {index(), count()};
        received = data;
        // value(0) gives a default dot for an empty list, so the search also works without data.
        dot = data.value(0);
        distance = 1;
        return true;
    }
    bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Dots& data) override
    {
        received = data;
        // The answer is computed from the reference and not taken from the data, so a result of x
        // + 1 proves that the reference arrived unchanged.
        out = {reference.x + 1, reference.y};
        return true;
    }

    int draws = 0;
    bool greyWhenDrawn = false;
    QPair<int, int> positionWhenSearched;
    Dots received;
};

QVector<Vtl15SmgrDot> dots()
{
    return {{10, 1.0}, {40, 2.0}, {90, 3.0}};
}

// The data range stays at 0 .. 100 by 0 .. 10 while the width in pixels can vary, which is what
// determines the requested pixel count.
Vtl15CegrCoordinateMatrix plot(double width = 5)
{
    return {QRectF(0, 0, width, 10),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(100, 10.0))};
}

} // namespace

// Needed for the data column of dots below. The macro specialises a Qt template and therefore has
// to stand outside any namespace.
Q_DECLARE_METATYPE(QVector<Vtl15::Vtl15SmgrDot>)

// The waveform over a point plot model.
class TstVtl15CmgrPointWaveform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Range>("QPair<qint64,qint64>"); }

    void withoutModel()
    {
        Vtl15CmgrPointWaveform waveform;
        DotDraw draw;
        waveform.setDraw(&draw);
        // One announcement covers one message, so it is repeated before each later call that is
        // expected to warn.
        QTest::ignoreMessage(QtWarningMsg, "no model");
        const Vtl15CmgrRect bounds = waveform.bounds();
        QCOMPARE(bounds, Vtl15CmgrRect());
        QCOMPARE(bounds.right(), qint64(-1));
        QCOMPARE(waveform.zoomStep(), Vtl15CmgrSize(-1, -1.0));
        QCOMPARE(waveform.quantityType(), 0);
        QCOMPARE(waveform.horizontalRange(), Range(0, 0));
        QTest::ignoreMessage(QtWarningMsg, "no model");
        waveform.paint(nullptr, plot(), 0, 0, 0, 1, false);
        QCOMPARE(draw.draws, 0);
        Vtl15SmgrDot dot{3, 3.0};
        QTest::ignoreMessage(QtWarningMsg, "no model");
        // The same dot serves as reference and output. A failed call must leave the output alone,
        // so x is still 3 afterwards.
        QVERIFY(!waveform.nextPoint(dot, dot, plot()));
        QCOMPARE(dot.x, qint64(3));
    }

    void withoutDrawer()
    {
        FakePointModel model(dots(), {0, 100}, 10);
        Vtl15CmgrPointWaveform waveform;
        waveform.setDataModel(&model);
        QTest::ignoreMessage(QtWarningMsg, "no drawing engine");
        waveform.paint(nullptr, plot(), 0, 0, 0, 1, false);
        Vtl15SmgrDot dot;
        QPointF device;
        double distance = 0;
        // Searching needs the drawer just as painting does, and reports its absence with the same
        // message and a false result.
        QTest::ignoreMessage(QtWarningMsg, "no drawing engine");
        QVERIFY(!waveform.findNearestPoint(dot, device, distance, {0, 0}, plot(), 0, 0));
    }

    void boundsAndZoomStep_data()
    {
        QTest::addColumn<QVector<Vtl15SmgrDot>>("data");
        QTest::addColumn<qint64>("resolution");
        QTest::addColumn<Vtl15CmgrRect>("bounds");
        QTest::addColumn<qint64>("width");
        // The step is three times the resolution: 3 * 10 = 30.
        QTest::newRow("resolution 10")
            << dots() << qint64(10)
            << Vtl15CmgrRect(Vtl15CmgrPoint(0, -1.0), Vtl15CmgrPoint(100, 4.0)) << qint64(30);
        // Three times 50 would be 150, more than the range 0 .. 100 holds, so the step is cut to
        // 100.
        QTest::newRow("resolution 50")
            << dots() << qint64(50)
            << Vtl15CmgrRect(Vtl15CmgrPoint(0, -1.0), Vtl15CmgrPoint(100, 4.0)) << qint64(100);
        // Without dots the bounds collapse to zero, even though the model still reports ranges.
        // The step width stays at 30, so it is limited by the horizontal range of the model and
        // not by the bounds.
        QTest::newRow("no dots") << QVector<Vtl15SmgrDot>() << qint64(10)
                                 << Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(0, 0.0))
                                 << qint64(30);
    }

    void boundsAndZoomStep()
    {
        QFETCH(QVector<Vtl15SmgrDot>, data);
        QFETCH(qint64, resolution);
        QFETCH(Vtl15CmgrRect, bounds);
        FakePointModel model(data, {0, 100}, resolution);
        Vtl15CmgrPointWaveform waveform;
        waveform.setDataModel(&model);
        QCOMPARE(waveform.bounds(), bounds);
        // The whole range in one sample.
        QCOMPARE(model.lastPixelCount, 1u);
        QTEST(waveform.zoomStep().width(), "width");
        // qFuzzyCompare is of no use when a value is zero, as the height is in the row without
        // dots, so 1 is added to both sides. With dots the height is 4.0 - (-1.0) = 5.0 and the
        // step 0.05.
        QVERIFY(qFuzzyCompare(waveform.zoomStep().height() + 1, bounds.height() / 100 + 1));
        QCOMPARE(waveform.quantityType(), 5);
        QCOMPARE(waveform.horizontalRange(), Range(0, 100));
    }

    void paintAndQueriesHandTheVisibleDots()
    {
        FakePointModel model(dots(), {0, 100}, 10);
        Vtl15CmgrPointWaveform waveform;
        DotDraw draw;
        waveform.setDataModel(&model);
        waveform.setDraw(&draw);
        waveform.setPosition(2, 4);
        waveform.paint(nullptr, plot(5.9), 0, 0, 0, 1, true);
        QCOMPARE(draw.draws, 1);
        QVERIFY(draw.greyWhenDrawn);
        // A width of 5.9 pixels is cut to 5, not rounded to 6.
        QCOMPARE(model.lastPixelCount, 5u);
        QCOMPARE(model.asked, Range(0, 100));
        QCOMPARE(draw.received.size(), 3);

        Vtl15SmgrDot dot;
        QPointF device;
        double distance = 0;
        QVERIFY(waveform.findNearestPoint(dot, device, distance, {1, 1}, plot(), 0, 0));
        // The position set on the waveform at the start has to reach the drawer before the search
        // runs.
        QCOMPARE(draw.positionWhenSearched, qMakePair(2, 4));
        QCOMPARE(dot.x, qint64(10));
        Vtl15SmgrDot next;
        QVERIFY(waveform.nextPoint({40, 2.0}, next, plot()));
        // The fake drawer adds 1 to the reference, so 40 becomes 41.
        QCOMPARE(next.x, qint64(41));
    }

    void relaysFollowTheModel()
    {
        FakePointModel first(dots(), {0, 100}, 10);
        FakePointModel second(dots(), {0, 100}, 10);
        Vtl15CmgrPointWaveform waveform;
        QSignalSpy changed(&waveform, &Vtl15ImgrWaveform::signalModelChanged);
        waveform.setDataModel(&first);
        first.change();
        QCOMPARE(changed.count(), 1);
        waveform.setDataModel(&second);
        first.change();
        second.change();
        // Only the second model adds to the count: the first was disconnected when it was
        // replaced, so its change leaves no trace.
        QCOMPARE(changed.count(), 2);
        waveform.setDataModel(nullptr);
        second.change();
        // With no model attached, neither of the earlier ones is followed any more.
        QCOMPARE(changed.count(), 2);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgrPointWaveform)
#include "tst_vtl15cmgrpointwaveform.moc"
