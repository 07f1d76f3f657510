/*
 * Checks the defaults of the waveform interface and the waveform that sits between one bounded
 * plot model and a drawer. A paint or search asks the model for samples of the visible range, one
 * per whole pixel column, and hands them to the drawer; recording drawers and fake models keep
 * what passes through, so a test can compare both ends. The drawers build on each other, from plot
 * samples to bounded samples to overview lines, and show which form the waveform picks for them.
 * Further tests cover a missing model or drawer, the relayed signals and a model destroyed while
 * still set.
 */
#include "FakeBoundedPlotModel.h"
#include "OverviewLineDrawing.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15IegrDraw.h"
#include "VtlTest.h"

#include <QtCore/QHash>
#include <QtCore/QWeakPointer>
#include <QtTest/QSignalSpy>

#include <cmath>
#include <limits>
#include <memory>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;

namespace {

using Points = QVector<QPair<qint64, double>>;
using Range = QPair<qint64, qint64>;

// A drawer that records what the waveform hands it and answers with fixed results.
class RecordingDraw : public Vtl15IegrDraw
{
public:
    using Vtl15IegrDraw::draw;
    using Vtl15IegrDraw::findNearestPoint;
    using Vtl15IegrDraw::findVerticalDataPoints;
    using Vtl15IegrDraw::firstPoint;
    using Vtl15IegrDraw::lastPoint;
    using Vtl15IegrDraw::nextPoint;
    using Vtl15IegrDraw::point;
    using Vtl15IegrDraw::previousPoint;

    void draw(QPainter*, const Vtl15CegrCoordinateMatrix&, int index, int count,
              const Samples& data) override
    {
        ++draws;
        drawnIndex = index;
        drawnCount = count;
        // The flag is read during the call, because the waveform has to set it before drawing;
        // read afterwards, it would not prove that.
        greyWhenDrawn = isGrey();
        received = data;
    }
    bool findNearestPoint(Vtl15SmgrDot& dot, QPointF& devicePoint, double& distance, const QPointF&,
                          const Vtl15CegrCoordinateMatrix&, int a, int b,
                          const Samples& data) override
    {
        // Stored apart from the position, so a test can tell the two integers passed through from
        // the index and count set on the drawer.
        passedA = a;
        passedB = b;
        // The drawer's own index and count at this moment. The waveform has to set them before it
        // starts the search.
        positionWhenSearched = {index(), count()};
        received = data;
        // Fixed answers that do not depend on the input, so a test can recognise them when the
        // waveform returns them.
        dot = {7, 7.0};
        devicePoint = {1, 2};
        distance = 3;
        return true;
    }
    VerticalPoints findVerticalDataPoints(const QPointF&, const Vtl15CegrCoordinateMatrix&,
                                          const Samples& data) override
    {
        positionWhenSearched = {index(), count()};
        received = data;
        return {qMakePair(Vtl15SmgrDot{1, 1.0}, QPointF(4, 4))};
    }
    bool point(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override
    {
        return navigate("point", reference, out, data);
    }
    bool nextPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override
    {
        return navigate("nextPoint", reference, out, data);
    }
    bool previousPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                       const Samples& data) override
    {
        return navigate("previousPoint", reference, out, data);
    }
    bool firstPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override
    {
        return navigate("firstPoint", reference, out, data);
    }
    bool lastPoint(const Vtl15SmgrDot& reference, Vtl15SmgrDot& out, const Samples& data) override
    {
        return navigate("lastPoint", reference, out, data);
    }

    int draws = 0;
    int drawnIndex = 0;
    int drawnCount = 0;
    bool greyWhenDrawn = false;
    int passedA = 0;
    int passedB = 0;
    // Index and count as they stood during the last search. Navigation does not record them.
    QPair<int, int> positionWhenSearched;
    // Name of the last navigation call, empty as long as the drawer was not asked.
    QString navigated;
    // Samples of the latest call of whatever kind, overwritten each time.
    Samples received;

private:
    // Shared by the five navigation overrides: records the call and answers one unit after the
    // reference, so 110 gives 111.
    bool navigate(const char* name, const Vtl15SmgrDot& reference, Vtl15SmgrDot& out,
                  const Samples& data)
    {
        navigated = QString::fromLatin1(name);
        received = data;
        out = {reference.x + 1, reference.y};
        return true;
    }
};

// A drawer that reads the bounded samples in place.
class BoundedReadingDraw : public RecordingDraw
{
public:
    using RecordingDraw::draw;

    // Painting reaches this overload in place of the one for plot samples, so draws stays 0. The
    // using declaration above is needed because declaring one draw here would otherwise hide the
    // inherited ones.
    void draw(QPainter*, const Vtl15CegrCoordinateMatrix&, int, int,
              const BoundedSamples& data) override
    {
        ++boundedDraws;
        bounded = data;
    }

    int boundedDraws = 0;
    BoundedSamples bounded;
};

// A waveform that keeps every default of the interface.
class PlainWaveform : public Vtl15ImgrWaveform
{
public:
    // Only paint, bounds and quantityType are defined in this class; the other operations run the
    // interface's own code.
    void paint(QPainter*, const Vtl15CegrCoordinateMatrix&, int, int, int, int, bool) override { }
    Vtl15CmgrRect bounds() const override
    {
        // Width 20 and height 10 differ, so a default zoom step that swapped them would be
        // noticed.
        return {Vtl15CmgrPoint(10, -2.0), Vtl15CmgrPoint(30, 8.0)};
    }
    int quantityType() const override { return 3; }
};

// Evenly spaced by 10, with the lowest value at 110 and the highest at 120. Neither extreme lies
// at an end, so bounds taken from the first and last sample alone would be wrong.
Points fourPoints()
{
    return {{100, 2.0}, {110, -1.0}, {120, 5.0}, {130, 0.5}};
}

// Four pixels over the model's range 100..130.
Vtl15CegrCoordinateMatrix fourPixels(double width = 4)
{
    // Four pixels over 30 units make 7.5 units per column. Tests pass a fractional, single or zero
    // width to reach the edge cases.
    return {QRectF(0, 0, width, 10),
            Vtl15CmgrRect(Vtl15CmgrPoint(100, 0.0), Vtl15CmgrPoint(130, 10.0))};
}

// A drawer that also draws overview lines read in place.
class OverviewLineReadingDraw : public BoundedReadingDraw, public OverviewLineDrawing
{
public:
    // Comes from the second base, OverviewLineDrawing, so only a drawer with that base can be
    // handed lines. The sample overloads remain available for the fallback.
    void drawOverviewLine(QPainter*, const Vtl15CegrCoordinateMatrix&,
                          const Vtl15CmstRowOverview::Line& line) override
    {
        ++lineDraws;
        drawnLine = line;
    }

    int lineDraws = 0;
    Vtl15CmstRowOverview::Line drawnLine;
};

// A model over the points that reads the requests it is asked for with more than one pixel in
// place from an overview of rows 1 apart from 100 to 130, every row valued its time.
class OverviewModel : public FakeBoundedPlotModel
{
public:
    // The four points still answer ordinary sample requests, while the overview holds 31 rows of
    // its own. The two sets of values differ, so a test can tell where the drawn data came from.
    OverviewModel()
        : FakeBoundedPlotModel(fourPoints())
    {
        QVector<qint64> times;
        QVector<QVector<float>> series(1);
        for (qint64 t = 100; t <= 130; ++t) {
            times.append(t);
            // Float holds these small whole numbers exactly, so the tests can compare them without
            // tolerance.
            series[0].append(float(t));
        }
        m_overview = Vtl15CmstRowOverview::fromRows(1, times, series);
    }
    std::optional<Vtl15CmstRowOverview::Line> overviewLine(qint64 from, qint64 to,
                                                           unsigned pixelCount) override
    {
        // Recorded before the early return, so a declined request leaves its traces too.
        lastLine = {from, to};
        lastLinePixels = pixelCount;
        if (pixelCount < 2)
            return std::nullopt;
        // Reached from two pixels upwards. Below that the empty answer makes the waveform fetch
        // samples instead.
        return m_overview.line(0, 0, from, to);
    }

    Range lastLine;
    unsigned lastLinePixels = 0;

private:
    Vtl15CmstRowOverview m_overview;
};

// Only the name varies between infos; renaming one is how the relay test triggers a change.
QSharedPointer<Vtl15CpcWaveformInfo> info(const QString& name)
{
    return QSharedPointer<Vtl15CpcWaveformInfo>::create(Vtl15CmgValueTypeWithUnit(), true,
                                                        QColor(Qt::red), 1, 1, name);
}

} // namespace

// The waveform interface's defaults and the waveform over a bounded plot model.
class TstVtl15CmgrBoundedWaveform : public QObject
{
    Q_OBJECT

private slots:
    // The signals name the pair by the spelling of their declaration.
    void initTestCase() { qRegisterMetaType<Range>("QPair<qint64,qint64>"); }

    // Each unsupported search or navigation call warns, returns false or an empty list and leaves
    // its output arguments as they were.
    void interfaceDefaults()
    {
        PlainWaveform waveform;
        Vtl15ImgrWaveform& base = waveform;
        // By default the step is the size of the bounds: 30 - 10 = 20 in time and 8 - (-2) = 10 in
        // value.
        QCOMPARE(base.zoomStep(), Vtl15CmgrSize(20, 10.0));
        QCOMPARE(base.horizontalRange(), qMakePair(qint64(10), qint64(30)));
        QVERIFY(!base.isLimit());
        QCOMPARE(base.index(), -1);
        QCOMPARE(base.count(), -1);
        QVERIFY(!base.draw());
        QVERIFY(!base.waveformInfo());

        // Preset values that are compared at the end. The dot serves as reference and output at
        // once, so a default that wrote a point of its own would change it.
        Vtl15SmgrDot dot{5, 5.0};
        QPointF device(6, 6);
        double distance = 9;
        // ignoreMessage matches the whole text and fails the test if the message does not come, so
        // the wording here has to follow the interface's.
        QTest::ignoreMessage(QtWarningMsg, "findNearestPoint not supported");
        QVERIFY(!base.findNearestPoint(dot, device, distance, {0, 0}, fourPixels(), 0, 0));
        QVector<Vtl15CmstEventId> events;
        QTest::ignoreMessage(QtWarningMsg, "findNearestPoint not supported");
        QVERIFY(!base.findNearestPoint(events, {0, 0}, 3.0, fourPixels()));
        QTest::ignoreMessage(QtWarningMsg, "findVertiacalDataPoints not supported");
        QVERIFY(base.findVerticalDataPoints({0, 0}, fourPixels()).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "point not supported");
        QVERIFY(!base.point(dot, dot, fourPixels()));
        QTest::ignoreMessage(QtWarningMsg, "nextPoint not supported");
        QVERIFY(!base.nextPoint(dot, dot, fourPixels()));
        QTest::ignoreMessage(QtWarningMsg, "previousPoint not supported");
        QVERIFY(!base.previousPoint(dot, dot, fourPixels()));
        QTest::ignoreMessage(QtWarningMsg, "firstPoint not supported");
        QVERIFY(!base.firstPoint(dot, dot, fourPixels()));
        QTest::ignoreMessage(QtWarningMsg, "lastPoint not supported");
        QVERIFY(!base.lastPoint(dot, dot, fourPixels()));
        QCOMPARE(dot.x, qint64(5));
        QCOMPARE(device, QPointF(6, 6));
        QCOMPARE(distance, 9.0);
        QVERIFY(events.isEmpty());
    }

    void waveformInfoIsRelayed()
    {
        PlainWaveform waveform;
        QSignalSpy changed(&waveform, &Vtl15ImgrWaveform::signalWaveformInfoChanged);
        const QSharedPointer<Vtl15CpcWaveformInfo> first = info("L1");
        waveform.setWaveformInfo(first);
        // Setting an info counts as a change in itself, before the info is altered.
        QCOMPARE(changed.count(), 1);
        first->setName("L2");
        QCOMPARE(changed.count(), 2);
        // Setting the same info again keeps one relay.
        waveform.setWaveformInfo(first);
        // Setting the same info is announced once more. The rename after it adds one and not two,
        // which shows that the relay was not connected a second time.
        QCOMPARE(changed.count(), 3);
        first->setName("L3");
        QCOMPARE(changed.count(), 4);

        QSharedPointer<Vtl15CpcWaveformInfo> second = info("N");
        waveform.setWaveformInfo(second);
        QCOMPARE(changed.count(), 5);
        first->setName("L1");
        // The replaced info is disconnected, so its rename leaves the count at 5.
        QCOMPARE(changed.count(), 5);
        QCOMPARE(waveform.waveformInfo(), second);
        // Also a null info is announced, and the waveform's share is released.
        waveform.setWaveformInfo({});
        QCOMPARE(changed.count(), 6);
        // The test gives up its own share next, so the weak pointer turns null only if the
        // waveform has let go of its share too.
        QWeakPointer<Vtl15CpcWaveformInfo> released = second;
        second.reset();
        QVERIFY(released.isNull());
    }

    // Plain queries answer with null, zero or the empty range. Painting does nothing without a
    // word, whereas searches and navigation warn and fail.
    void withoutModel()
    {
        Vtl15CmgrBoundedWaveform waveform;
        RecordingDraw draw;
        waveform.setDraw(&draw);
        QVERIFY(waveform.bounds().isNull());
        QCOMPARE(waveform.zoomStep(), Vtl15CmgrSize());
        QCOMPARE(waveform.quantityType(), 0);
        QCOMPARE(waveform.horizontalRange(), Vtl15ImgrWaveform::emptyRange());
        // The empty range begins at the largest qint64, so the smaller of this and another range's
        // begin is always the other one.
        QCOMPARE(waveform.horizontalRange().first, std::numeric_limits<qint64>::max());
        // Painting without a model is silent.
        waveform.paint(nullptr, fourPixels(), 0, 0, 0, 1, false);
        QCOMPARE(draw.draws, 0);

        Vtl15SmgrDot dot{5, 5.0};
        QPointF device;
        double distance = 0;
        QTest::ignoreMessage(QtWarningMsg, "no model");
        QVERIFY(!waveform.findNearestPoint(dot, device, distance, {0, 0}, fourPixels(), 0, 0));
        QTest::ignoreMessage(QtWarningMsg, "no model");
        QVERIFY(waveform.findVerticalDataPoints({0, 0}, fourPixels()).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "no model");
        QVERIFY(!waveform.nextPoint(dot, dot, fourPixels()));
        QCOMPARE(dot.x, qint64(5));
        // A drawer was set, so an empty name shows that the missing model stopped the call before
        // it got there.
        QVERIFY(draw.navigated.isEmpty());
    }

    // With a model but no drawer, painting warns as well, unlike painting without a model.
    void withoutDrawer()
    {
        FakeBoundedPlotModel model(fourPoints());
        Vtl15CmgrBoundedWaveform waveform;
        waveform.setDataModel(&model);
        QTest::ignoreMessage(QtWarningMsg, "no drawing engine");
        waveform.paint(nullptr, fourPixels(), 0, 0, 0, 1, false);
        Vtl15SmgrDot dot;
        QPointF device;
        double distance = 0;
        QTest::ignoreMessage(QtWarningMsg, "no drawing engine");
        QVERIFY(!waveform.findNearestPoint(dot, device, distance, {0, 0}, fourPixels(), 0, 0));
        QTest::ignoreMessage(QtWarningMsg, "no drawing engine");
        QVERIFY(waveform.findVerticalDataPoints({0, 0}, fourPixels()).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "no drawing engine");
        QVERIFY(!waveform.lastPoint(dot, dot, fourPixels()));
        // The waveform that still does not paint asked the model for nothing.
        QCOMPARE(model.calls, 0);
    }

    // The expected width is three sample intervals held to the whole range: two samples 1000 apart
    // would give 3000 and get 1000. The height is a hundredth of the value range.
    void boundsAndZoomStep_data()
    {
        QTest::addColumn<Points>("points");
        QTest::addColumn<Vtl15CmgrRect>("bounds");
        QTest::addColumn<Vtl15CmgrSize>("zoomStep");
        // The samples lie 10 apart, which makes 30 for three intervals. The values run from -1 to
        // 5, and a hundredth of that 6 is 0.06.
        QTest::newRow("four samples")
            << fourPoints() << Vtl15CmgrRect(Vtl15CmgrPoint(100, -1.0), Vtl15CmgrPoint(130, 5.0))
            << Vtl15CmgrSize(30, 0.06);
        // Three intervals are longer than the whole range of two samples.
        QTest::newRow("two samples")
            << Points{{0, 1.0}, {1000, 3.0}}
            << Vtl15CmgrRect(Vtl15CmgrPoint(0, 1.0), Vtl15CmgrPoint(1000, 3.0))
            << Vtl15CmgrSize(1000, 0.02);
        // A single sample has neither an interval nor a height, so both steps are 0 and nothing
        // may be divided by a count of intervals.
        QTest::newRow("one sample")
            << Points{{50, 4.0}} << Vtl15CmgrRect(Vtl15CmgrPoint(50, 4.0), Vtl15CmgrPoint(50, 4.0))
            << Vtl15CmgrSize(0, 0.0);
        // Three intervals that overflow qint64 give the range.
        QTest::newRow("huge interval")
            << Points{{0, 0.0}, {std::numeric_limits<qint64>::max() / 2, 1.0}}
            << Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0),
                             Vtl15CmgrPoint(std::numeric_limits<qint64>::max() / 2, 1.0))
            << Vtl15CmgrSize(std::numeric_limits<qint64>::max() / 2, 0.01);
    }

    void boundsAndZoomStep()
    {
        QFETCH(Points, points);
        FakeBoundedPlotModel model(points);
        Vtl15CmgrBoundedWaveform waveform;
        waveform.setDataModel(&model);
        QTEST(waveform.bounds(), "bounds");
        // The whole series in a single sample.
        QCOMPARE(model.lastPixelCount, 1u);
        // The request runs from the first to the last time stamp with one pixel, so the one sample
        // that comes back carries the lowest and the highest value of the series.
        QCOMPARE(model.lastFrom, points.first().first);
        QCOMPARE(model.lastTo, points.last().first);
        QFETCH(Vtl15CmgrSize, zoomStep);
        QCOMPARE(waveform.zoomStep().width(), zoomStep.width());
        // qFuzzyCompare works relative to its arguments and is of no use against 0. Adding 1 to
        // both sides lets the row with height 0 pass.
        QVERIFY(qFuzzyCompare(waveform.zoomStep().height() + 1, zoomStep.height() + 1));
        QCOMPARE(waveform.horizontalRange(), qMakePair(points.first().first, points.last().first));
    }

    // An empty model differs from no model: the times are 0 to 0 and the values NaN. Code that
    // merges such bounds with others has to skip the NaN.
    void emptyModelHasNoValues()
    {
        FakeBoundedPlotModel model;
        Vtl15CmgrBoundedWaveform waveform;
        waveform.setDataModel(&model);
        const Vtl15CmgrRect bounds = waveform.bounds();
        QCOMPARE(bounds.left(), qint64(0));
        QCOMPARE(bounds.right(), qint64(0));
        QVERIFY(std::isnan(bounds.top()));
        QVERIFY(std::isnan(bounds.bottom()));
    }

    void quantityTypeIsTheUnit()
    {
        FakeBoundedPlotModel model(fourPoints(), 12);
        Vtl15CmgrBoundedWaveform waveform;
        waveform.setDataModel(&model);
        // The type given to the model's constructor comes back unchanged.
        QCOMPARE(waveform.quantityType(), 12);
    }

    void paintHandsTheVisibleSamples()
    {
        FakeBoundedPlotModel model(fourPoints());
        Vtl15CmgrBoundedWaveform waveform;
        RecordingDraw draw;
        waveform.setDataModel(&model);
        waveform.setDraw(&draw);
        // The fractional pixel is dropped: four columns.
        waveform.paint(nullptr, fourPixels(4.7), 1, 1, 2, 3, true);
        QCOMPARE(draw.draws, 1);
        // Of the four integers given to paint, the last two arrive as index and count, and the
        // final bool becomes the grey flag.
        QCOMPARE(draw.drawnIndex, 2);
        QCOMPARE(draw.drawnCount, 3);
        QVERIFY(draw.greyWhenDrawn);
        QCOMPARE(model.lastPixelCount, 4u);
        QCOMPARE(model.lastFrom, qint64(100));
        QCOMPARE(model.lastTo, qint64(130));
        // One plot sample per bounded sample of the model, lower first.
        QCOMPARE(draw.received.size(), 4);
        QCOMPARE(draw.received.at(1).first().y, -1.0);
        // The second of the four columns runs from 107.5 to 115. In whole units it begins at 107
        // and spans 8, and it contains the sample at 110 with the value -1.
        QCOMPARE(draw.received.at(1).time(), qint64(107));
        QCOMPARE(draw.received.at(1).span(), qint64(8));

        // An empty device sets the grey flag but draws nothing.
        waveform.paint(nullptr, fourPixels(0), 0, 0, 0, 1, false);
        QCOMPARE(draw.draws, 1);
        // The first paint had set the flag, so finding it cleared shows that it is updated before
        // the empty device ends the call.
        QVERIFY(!draw.isGrey());
    }

    // A drawer that reads the model's samples in place gets them as the model answers, with no
    // copy into plot samples.
    void paintHandsTheModelsSamplesAsTheyCome()
    {
        FakeBoundedPlotModel model(fourPoints());
        Vtl15CmgrBoundedWaveform waveform;
        BoundedReadingDraw draw;
        waveform.setDataModel(&model);
        waveform.setDraw(&draw);
        waveform.paint(nullptr, fourPixels(4.7), 1, 1, 2, 3, false);
        QCOMPARE(draw.boundedDraws, 1);
        // Only one of the two forms is drawn; a drawer reached through both overloads would paint
        // the same data twice.
        QCOMPARE(draw.draws, 0);
        // The model is asked again for the same range and four pixels. An equal answer shows that
        // the samples were not altered on the way.
        QCOMPARE(draw.bounded, model.data(100, 130, 4));
        QCOMPARE(draw.bounded.size(), 4);
        QCOMPARE(draw.bounded.at(1).lower.y, -1.0);
        QCOMPARE(draw.bounded.at(1).position, qint64(107));
    }

    // A drawer of overview lines gets the model's line of the visible range where the model has
    // one, and no sample is made; otherwise the samples as the model gives them.
    void paintHandsTheOverviewLineWhereThereIsOne()
    {
        OverviewModel model;
        Vtl15CmgrBoundedWaveform waveform;
        OverviewLineReadingDraw draw;
        waveform.setDataModel(&model);
        waveform.setDraw(&draw);
        waveform.paint(nullptr, fourPixels(4.7), 1, 1, 2, 3, false);
        QCOMPARE(draw.lineDraws, 1);
        // Both sample overloads are checked at once, as neither counter can be negative.
        QCOMPARE(draw.boundedDraws + draw.draws, 0);
        // The line replaces the sample request altogether: it is asked for first, and data is not
        // fetched in advance.
        QCOMPARE(model.calls, 0);
        QCOMPARE(model.lastLine, Range(100, 130));
        // The line is requested with the same whole number of columns as samples would be, so 4.7
        // is cut to 4 here too.
        QCOMPARE(model.lastLinePixels, 4u);
        // The groups of 12 rows at 96, 108, 120 (130 ends the range): 96 from 100 to 107.
        QCOMPARE(draw.drawnLine.sampleCount(), 3);
        // Each row's value is its time, so the extremes of a group are its first and last row
        // within the range.
        QCOMPARE(draw.drawnLine.samples().first().lower.y, 100.0);
        QCOMPARE(draw.drawnLine.samples().first().upper.y, 107.0);

        // One pixel: the model has no line, and the samples are drawn.
        waveform.paint(nullptr, fourPixels(1), 1, 1, 0, 1, false);
        QCOMPARE(draw.lineDraws, 1);
        QCOMPARE(draw.boundedDraws, 1);
        // The first sample request of this test. It comes from the fallback after the model
        // declined a line for one pixel.
        QCOMPARE(model.calls, 1);

        // A model without lines.
        FakeBoundedPlotModel plain(fourPoints());
        waveform.setDataModel(&plain);
        waveform.paint(nullptr, fourPixels(4.7), 1, 1, 2, 3, false);
        // The drawer could still take lines, but this model offers none, so bounded samples are
        // drawn instead.
        QCOMPARE(draw.lineDraws, 1);
        QCOMPARE(draw.boundedDraws, 2);
        QCOMPARE(draw.bounded, plain.data(100, 130, 4));
    }

    void searchesGiveTheDrawerThePosition()
    {
        FakeBoundedPlotModel model(fourPoints());
        Vtl15CmgrBoundedWaveform waveform;
        RecordingDraw draw;
        waveform.setDataModel(&model);
        waveform.setDraw(&draw);
        // Set on the waveform, not on the drawer. The values differ from the 8 and 9 given to the
        // search, so the two pairs cannot be confused.
        waveform.setPosition(1, 2);

        Vtl15SmgrDot dot;
        QPointF device;
        double distance = 0;
        QVERIFY(waveform.findNearestPoint(dot, device, distance, {1, 1}, fourPixels(), 8, 9));
        QCOMPARE(draw.positionWhenSearched, qMakePair(1, 2));
        QCOMPARE(draw.passedA, 8);
        QCOMPARE(draw.passedB, 9);
        // A search fetches samples as painting does, one for each of the four columns.
        QCOMPARE(draw.received.size(), 4);
        QCOMPARE(dot.x, qint64(7));
        QCOMPARE(device, QPointF(1, 2));
        QCOMPARE(distance, 3.0);

        // Puts the drawer back, so the 1 and 2 seen next must have been set by the second search
        // and cannot be left over from the first.
        draw.setPosition(-1, -1);
        QCOMPARE(waveform.findVerticalDataPoints({1, 1}, fourPixels()).size(), 1);
        QCOMPARE(draw.positionWhenSearched, qMakePair(1, 2));
    }

    void navigationGoesToTheDrawer_data()
    {
        QTest::addColumn<QString>("operation");
        // Each row name is also the name the drawer records, so the test can compare the two
        // directly.
        for (const char* name : {"point", "nextPoint", "previousPoint", "firstPoint", "lastPoint"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void navigationGoesToTheDrawer()
    {
        QFETCH(QString, operation);
        FakeBoundedPlotModel model(fourPoints());
        Vtl15CmgrBoundedWaveform waveform;
        RecordingDraw draw;
        waveform.setDataModel(&model);
        waveform.setDraw(&draw);
        // Differs from the drawer's initial -1, so the last check can tell whether navigation
        // hands the position on as the searches do.
        waveform.setPosition(1, 2);
        using Operation = bool (Vtl15ImgrWaveform::*)(const Vtl15SmgrDot&, Vtl15SmgrDot&,
                                                      const Vtl15CegrCoordinateMatrix&);
        const QHash<QString, Operation> operations{
            {"point", &Vtl15ImgrWaveform::point},
            {"nextPoint", &Vtl15ImgrWaveform::nextPoint},
            {"previousPoint", &Vtl15ImgrWaveform::previousPoint},
            {"firstPoint", &Vtl15ImgrWaveform::firstPoint},
            {"lastPoint", &Vtl15ImgrWaveform::lastPoint}};
        Vtl15SmgrDot out;
        Vtl15ImgrWaveform& base = waveform;
        // The result must be the drawer's answer, one unit after the reference of 110, and not a
        // sample the waveform looked up itself.
        QVERIFY((base.*operations.value(operation))({110, 2.0}, out, fourPixels()));
        QCOMPARE(draw.navigated, operation);
        QCOMPARE(out.x, qint64(111));
        QCOMPARE(draw.received.size(), 4);
        // Navigation leaves the drawer's position alone.
        QCOMPARE(draw.index(), -1);
    }

    void modelSignalsAreRelayed()
    {
        FakeBoundedPlotModel first(fourPoints());
        FakeBoundedPlotModel second;
        Vtl15CmgrBoundedWaveform waveform;
        QSignalSpy aboutToChange(&waveform, &Vtl15ImgrWaveform::signalModelAboutToChange);
        QSignalSpy changed(&waveform, &Vtl15ImgrWaveform::signalModelChanged);
        QSignalSpy quantity(&waveform, &Vtl15ImgrWaveform::signalQuantityTypeChanged);
        waveform.setDataModel(&first);
        // Setting a model emits nothing by itself; a sum of 0 means that all three counts are 0.
        QCOMPARE(aboutToChange.count() + changed.count() + quantity.count(), 0);

        first.setPoints({{0, 1.0}});
        QCOMPARE(aboutToChange.count(), 1);
        // The range announced is the one before the change, 100 to 130, although the new series
        // has a single sample at 0.
        QCOMPARE(aboutToChange.at(0).at(0).value<Range>(), qMakePair(qint64(100), qint64(130)));
        QCOMPARE(changed.count(), 1);
        first.setQuantityType(true);
        QCOMPARE(quantity.count(), 1);

        waveform.setDataModel(&second);
        first.setPoints({});
        first.setQuantityType(false);
        // The changes just made to the replaced model no longer arrive, so all three counts stay
        // where they were.
        QCOMPARE(aboutToChange.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(quantity.count(), 1);
        second.setPoints({{5, 5.0}});
        QCOMPARE(changed.count(), 2);

        waveform.setDataModel(nullptr);
        second.setPoints({});
        // Setting null disconnects the last model as well, and the waveform then reads as one that
        // never had a model.
        QCOMPARE(changed.count(), 2);
        QVERIFY(waveform.bounds().isNull());
    }

    void destroyedModelReadsAsNoModel()
    {
        // Held by a unique_ptr so that the test can destroy the model while the waveform still
        // refers to it.
        auto model = std::make_unique<FakeBoundedPlotModel>(fourPoints());
        Vtl15CmgrBoundedWaveform waveform;
        waveform.setDataModel(model.get());
        QCOMPARE(waveform.horizontalRange(), qMakePair(qint64(100), qint64(130)));
        model.reset();
        // The waveform does not own the model and was not told to drop it. It has to notice the
        // destruction itself, or the next range query would read a dead object.
        QVERIFY(!waveform.dataModel());
        QCOMPARE(waveform.horizontalRange(), Vtl15ImgrWaveform::emptyRange());
    }
};

// The moc code is included below because the Q_OBJECT class is defined in this source file.
VTL_TEST_MAIN_CORE(TstVtl15CmgrBoundedWaveform)
#include "tst_vtl15cmgrboundedwaveform.moc"
