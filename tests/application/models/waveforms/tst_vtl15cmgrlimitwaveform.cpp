/*
 * These tests drive a limit waveform over a fake model with five limit bars and replace its drawer
 * with one that records what it is handed. On painting, the waveform fetches the limit samples and
 * the samples of its related models for the visible range and passes both to the drawer; searches
 * pass the limit samples alone. Vertical bounds come from the related models, not from the limits.
 * The waveform does not own its models or its drawer, so the tests also delete models while it
 * still refers to them.
 */
#include "FakeBoundedPlotModel.h"
#include "Vtl15CmgrLimitWaveform.h"
#include "Vtl15IegrDraw.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;

namespace {

using Range = QPair<qint64, qint64>;

// Limit bars of harmonic orders 1 .. 5 (each one order wide), with a resolution of 1.
class FakeLimitModel : public Vtl15ImstLimitBoundedDataPlotModel
{
public:
    FakeLimitModel()
        : Vtl15ImstLimitBoundedDataPlotModel({Vtl15CmgValueType(), undefinedAveraging, 5})
    {
        QVector<Vtl15SmgrBoundedDot> bars;
        // The limit of an order is twice the order, so a value identifies its bar: order 1 has
        // 2.0, order 3 has 6.0 and order 5 has 10.0.
        for (qint64 order = 1; order <= 5; ++order)
            bars.append(valueBar(order, 2.0 * order));
        setBars(bars);
    }
    qint64 resolution() const override { return 1; }
    // Sends all three notifications in one go, so a test can tell which of them the waveform
    // passes on.
    void change()
    {
        emit signalDataModelAboutToChange(horizontalRange());
        emit signalDataModelChanged();
        emit signalQuantityTypeChanged();
    }
};

// Records what the waveform hands to the limit drawing and search operations.
class RecordingDraw : public Vtl15IegrDraw
{
public:
    using Vtl15IegrDraw::draw;
    using Vtl15IegrDraw::findNearestPoint;
    using Vtl15IegrDraw::nextPoint;

    void draw(QPainter*, const Vtl15CegrCoordinateMatrix&, const Samples& limitSamples,
              const QVector<Samples>& data) override
    {
        ++draws;
        // The grey state is read during the call, because it is the state at the moment of drawing
        // that counts, not what the drawer holds afterwards.
        greyWhenDrawn = isGrey();
        limits = limitSamples;
        related = data;
    }
    bool findNearestPoint(Vtl15SmgrDot&, QPointF&, double&, const QPointF&,
                          const Vtl15CegrCoordinateMatrix&, int, int, const Samples& data) override
    {
        // Index and count are captured here for the same reason: they must already be set on the
        // drawer when the search starts.
        positionWhenSearched = {index(), count()};
        limits = data;
        return true;
    }
    bool nextPoint(const Vtl15SmgrDot&, Vtl15SmgrDot& out, const Samples& data) override
    {
        limits = data;
        // value(0) yields a default sample when the list is empty, so a missing hand-over shows up
        // as a wrong result and not as an index assertion.
        out = data.value(0).second();
        return true;
    }

    int draws = 0;
    bool greyWhenDrawn = false;
    Samples limits;
    QVector<Samples> related;
    QPair<int, int> positionWhenSearched;
};

// Orders 0 .. 10 over 100 pixels.
Vtl15CegrCoordinateMatrix matrix()
{
    // One order is 10 pixels wide, and the values 0 .. 20 are spread over 50 pixels.
    return {QRectF(0, 0, 100, 50), Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(10, 20.0))};
}

} // namespace

// The limit waveform: related models, what it hands to its drawer, its bounds and zoom step.
class TstVtl15CmgrLimitWaveform : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record an argument only if its type is registered, so this has to happen
    // before a spy is attached to the signal that carries the range.
    void initTestCase() { qRegisterMetaType<QPair<qint64, qint64>>("QPair<qint64,qint64>"); }

    void relatedModelsAreListedOnce()
    {
        FakeLimitModel limits;
        FakeBoundedPlotModel bars({{1, 3.0}});
        Vtl15CmgrLimitWaveform waveform(&limits);
        waveform.addRelatedModel(&bars);
        waveform.addRelatedModel(&bars);
        waveform.addRelatedModel(nullptr);
        // The second addition of the same model and the null pointer are both ignored without a
        // message.
        QCOMPARE(waveform.relatedModelCount(), 1);
        QVERIFY(waveform.isLimit());
        QCOMPARE(waveform.quantityType(), 5);
    }

    void paintHandsLimitsAndEveryRelatedSeries()
    {
        FakeLimitModel limits;
        FakeBoundedPlotModel phase1({{1, 3.0}, {2, 5.0}});
        // Allocated on the heap so that it can be deleted while the waveform still lists it.
        auto* gone = new FakeBoundedPlotModel({{1, 1.0}});
        Vtl15CmgrLimitWaveform waveform(&limits);
        waveform.addRelatedModel(&phase1);
        waveform.addRelatedModel(gone);
        delete gone;
        RecordingDraw drawer;
        // The expected message has to be announced before the call that emits it, and the test
        // fails if it does not arrive. The first paint has no drawer and ends with this warning,
        // so the draw count below is 1 after two paints.
        QTest::ignoreMessage(QtWarningMsg, "no drawing engine");
        waveform.paint(nullptr, matrix(), 0, 0, 0, 1, false);
        waveform.setDraw(&drawer);
        waveform.paint(nullptr, matrix(), 0, 0, 0, 1, true);
        QCOMPARE(drawer.draws, 1);
        QVERIFY(drawer.greyWhenDrawn);
        // The visible orders 0 .. 10 hold all five limits, each as the order's bar.
        QCOMPARE(drawer.limits.size(), 5);
        // Index 2 is order 3, whose limit is 2.0 * 3 = 6.0.
        QCOMPARE(drawer.limits.at(2).second().y, 6.0);
        // The deleted model keeps its place as an empty series, so the series that remain stay at
        // the index of their model.
        QCOMPARE(drawer.related.size(), 2);
        // The related model is asked for the visible range of the matrix and for as many pixels as
        // the plot is wide, not for its own range.
        QCOMPARE(phase1.lastFrom, qint64(0));
        QCOMPARE(phase1.lastTo, qint64(10));
        QCOMPARE(phase1.lastPixelCount, 100u);
        QVERIFY(!drawer.related.at(0).isEmpty());
        QVERIFY(drawer.related.at(1).isEmpty());
    }

    void queriesGoToTheDrawerWithTheLimitSamples()
    {
        FakeLimitModel limits;
        Vtl15CmgrLimitWaveform waveform(&limits);
        RecordingDraw drawer;
        waveform.setDraw(&drawer);
        // A position of -1, -1 is handed on unchanged; it is not replaced or skipped before the
        // search.
        waveform.setPosition(-1, -1);
        Vtl15SmgrDot dot;
        QPointF device;
        double distance = 0;
        QVERIFY(waveform.findNearestPoint(dot, device, distance, {10, 10}, matrix(), 0, 0));
        QCOMPARE(drawer.positionWhenSearched, qMakePair(-1, -1));
        QCOMPARE(drawer.limits.size(), 5);
        Vtl15SmgrDot out;
        QVERIFY(waveform.nextPoint({1, 0.0}, out, matrix()));
        // The recording drawer answers with the first sample it was given, so 2.0 shows that the
        // limits were handed over starting with order 1.
        QCOMPARE(out.y, 2.0);
    }

    void boundsComeFromTheRelatedModels()
    {
        FakeLimitModel limits;
        FakeBoundedPlotModel phase1({{1, 3.0}, {3, 7.0}});
        FakeBoundedPlotModel phase2({{2, -1.0}, {4, 4.0}});
        Vtl15CmgrLimitWaveform waveform(&limits);
        waveform.addRelatedModel(&phase1);
        waveform.addRelatedModel(&phase2);
        const Vtl15CmgrRect bounds = waveform.bounds();
        QCOMPARE(bounds.left(), qint64(1));
        // The bar of order 5 reaches from 5 to 6, so the right edge is 6 although the last related
        // value belongs to order 4.
        QCOMPARE(bounds.right(), qint64(6));
        // Top holds the smallest and bottom the largest value over both related models. The limits
        // themselves, up to 10.0, do not widen the bounds.
        QCOMPARE(bounds.top(), -1.0);
        QCOMPARE(bounds.bottom(), 7.0);
        // Resolution 1: three orders wide; a hundredth of the height.
        QCOMPARE(waveform.zoomStep().width(), qint64(3));
        // The height is 7.0 - (-1.0) = 8.0, and a hundredth of it is 0.08.
        QCOMPARE(waveform.zoomStep().height(), 0.08);
    }

    void relatedModelsWithoutValuesGiveNaNBounds()
    {
        FakeLimitModel limits;
        FakeBoundedPlotModel empty;
        FakeBoundedPlotModel gaps({{1, qQNaN()}});
        Vtl15CmgrLimitWaveform waveform(&limits);
        // Without related models there is no value to take a minimum or maximum from, so the
        // result is NaN and not 0, which could be mistaken for a real bound. A model with no bars
        // and one whose only bar is NaN give the same answer.
        QVERIFY(std::isnan(waveform.bounds().top()));
        waveform.addRelatedModel(&empty);
        waveform.addRelatedModel(&gaps);
        QVERIFY(std::isnan(waveform.bounds().top()));
        QVERIFY(std::isnan(waveform.bounds().bottom()));
    }

    void onlyDataChangesAreRelayed()
    {
        FakeLimitModel limits;
        Vtl15CmgrLimitWaveform waveform(&limits);
        QSignalSpy about(&waveform, &Vtl15ImgrWaveform::signalModelAboutToChange);
        QSignalSpy changed(&waveform, &Vtl15ImgrWaveform::signalModelChanged);
        QSignalSpy quantity(&waveform, &Vtl15ImgrWaveform::signalQuantityTypeChanged);
        limits.change();
        QCOMPARE(about.count(), 1);
        // The range travels with the signal as its first argument: from the start of order 1 to
        // the end of order 5.
        QCOMPARE(about.first().first().value<Range>(), Range(1, 6));
        QCOMPARE(changed.count(), 1);
        // The fake does emit a change of quantity type, so a count of 0 means that the waveform
        // does not relay it.
        QCOMPARE(quantity.count(), 0);
    }

    void aLostLimitModelIsReportedNotUsed()
    {
        auto* limits = new FakeLimitModel;
        Vtl15CmgrLimitWaveform waveform(limits);
        RecordingDraw drawer;
        waveform.setDraw(&drawer);
        // The waveform notices that its model is gone: painting warns and stops before the drawer,
        // while the range and the zoom step fall back to 0 .. 0 and -1.
        delete limits;
        QTest::ignoreMessage(QtWarningMsg, "no model");
        waveform.paint(nullptr, matrix(), 0, 0, 0, 1, false);
        QCOMPARE(drawer.draws, 0);
        QCOMPARE(waveform.horizontalRange(), qMakePair(qint64(0), qint64(0)));
        QCOMPARE(waveform.zoomStep().width(), qint64(-1));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgrLimitWaveform)
#include "tst_vtl15cmgrlimitwaveform.moc"
