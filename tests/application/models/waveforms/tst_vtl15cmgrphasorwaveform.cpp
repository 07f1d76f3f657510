/*
 * These tests cover a waveform that draws phasors through an exchangeable drawer. Painting needs a
 * model, display information and a drawer that also accepts labels; the labels are handed over
 * before the dots. The fakes record the order of calls and the arguments, so a test sees the route
 * from model to drawer without real graphics. The extent and the relayed signals follow whichever
 * model is attached at the time.
 */
#include "FakeWaveform.h"
#include "PhasorLabelReceiver.h"
#include "Vtl15CmgrPhasorWaveform.h"
#include "Vtl15IegrDraw.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <tuple>

using namespace Vtl15;

namespace {

// Three phasors: angles in sixteenths of a degree, magnitudes in volts.
class FakePhasorModel : public Vtl15ImstPhasorPointDataPlotModel
{
public:
    Vtl15CmgValueTypeWithUnit valueType() const override
    {
        return {Vtl15CmgValueType(), undefinedAveraging, 5};
    }
    // A full circle is 360 * 16 = 5760 units.
    QPair<qint64, qint64> horizontalRange() const override { return {0, 5760}; }
    QVector<Vtl15SmgrDot> data(qint64 from, qint64 to, unsigned pixelCount) override
    {
        // The request is only recorded. The three phasors are returned whatever is asked, at 0,
        // 1920 / 16 = 120 and 3840 / 16 = 240 degrees.
        asked = {from, to, pixelCount};
        return {{0, 230.0}, {1920, 229.0}, {3840, 231.0}};
    }
    QPair<double, double> verticalRange() const override { return {0.0, 240.0}; }
    QVector<QString> labels() const override { return {"U1", "U2", "U3"}; }
    void change() { emit signalQuantityTypeChanged(); }

    std::tuple<qint64, qint64, unsigned> asked{0, 0, 0};
};

// A drawer that takes labels (as the phasor drawer does) and records the order of the calls.
class LabelledDraw : public Vtl15IegrDraw, public PhasorLabelReceiver
{
public:
    using Vtl15IegrDraw::draw;
    void setLabels(const QVector<QString>& labels) override
    {
        // Both callbacks append to one list, so the relative order of labels and drawing can be
        // compared directly.
        calls << "labels";
        received = labels;
    }
    void draw(QPainter*, const Vtl15CegrCoordinateMatrix&, const Dots& data) override
    {
        calls << "draw";
        dots = data;
    }
    QStringList calls;
    QVector<QString> received;
    Dots dots;
};

// Any other dot drawer.
class PlainDraw : public Vtl15IegrDraw
{
public:
    using Vtl15IegrDraw::draw;
    void draw(QPainter*, const Vtl15CegrCoordinateMatrix&, const Dots&) override { ++draws; }
    int draws = 0;
};

} // namespace

// The phasor waveform: what it needs to paint, the labels handed over first, its extent.
class TstVtl15CmgrPhasorWaveform : public QObject
{
    Q_OBJECT

private slots:
    void paintGivesLabelsThenAllPhasors()
    {
        FakePhasorModel model;
        LabelledDraw drawer;
        Vtl15CmgrPhasorWaveform waveform;
        waveform.setDraw(&drawer);
        waveform.setDataModel(&model);
        // No display information yet: nothing.
        waveform.paint(nullptr, {}, 0, 0, 0, 1, false);
        QVERIFY(drawer.calls.isEmpty());
        waveform.setWaveformInfo(VtlTest::FakeWaveform::info(0));
        waveform.paint(nullptr, {}, 0, 0, 0, 1, false);
        // The paint without display information left no entry, so this is the complete record of
        // the second one. Labels have to come first, since the drawer needs them when it draws the
        // dots.
        QCOMPARE(drawer.calls, QStringList({"labels", "draw"}));
        QCOMPARE(drawer.received, QVector<QString>({"U1", "U2", "U3"}));
        QCOMPARE(drawer.dots.size(), 3);
        // The request is a fixed 1, 1 with one pixel and does not depend on the matrix: phasors
        // are taken as a whole, not by visible range.
        QVERIFY(model.asked == std::make_tuple(qint64(1), qint64(1), 1u));
    }

    void anotherDrawerPaintsNothingSilently()
    {
        FakePhasorModel model;
        PlainDraw drawer;
        Vtl15CmgrPhasorWaveform waveform;
        waveform.setDraw(&drawer);
        waveform.setDataModel(&model);
        waveform.setWaveformInfo(VtlTest::FakeWaveform::info(0));
        waveform.paint(nullptr, {}, 0, 0, 0, 1, false);
        // This drawer could draw dots but does not take labels, and that alone keeps the waveform
        // from calling it.
        QCOMPARE(drawer.draws, 0);
    }

    void extentIsTheModelsOrNone()
    {
        Vtl15CmgrPhasorWaveform waveform;
        // Without a model the rectangle is the default one, whose right edge is -1, whereas the
        // horizontal range falls back to 0 .. 0.
        QCOMPARE(waveform.bounds().right(), qint64(-1));
        QCOMPARE(waveform.quantityType(), 0);
        QCOMPARE(waveform.horizontalRange(), qMakePair(qint64(0), qint64(0)));
        FakePhasorModel model;
        waveform.setDataModel(&model);
        QCOMPARE(waveform.bounds().right(), qint64(5760));
        QCOMPARE(waveform.bounds().bottom(), 240.0);
        // The zoom step is as large as the whole extent in both directions, 5760 by 240.0, and not
        // a fraction of it.
        QCOMPARE(waveform.zoomStep().width(), qint64(5760));
        QCOMPARE(waveform.zoomStep().height(), 240.0);
        QCOMPARE(waveform.quantityType(), 5);
    }

    void signalsFollowTheAttachedModel()
    {
        FakePhasorModel first;
        FakePhasorModel second;
        Vtl15CmgrPhasorWaveform waveform;
        QSignalSpy quantity(&waveform, &Vtl15ImgrWaveform::signalQuantityTypeChanged);
        waveform.setDataModel(&first);
        waveform.setDataModel(&second);
        // Attaching the second model has to disconnect the first, or this change would be counted.
        first.change();
        QCOMPARE(quantity.count(), 0);
        second.change();
        QCOMPARE(quantity.count(), 1);
        waveform.setDataModel(nullptr);
        // A null model detaches in the same way, so the count stays at 1.
        second.change();
        QCOMPARE(quantity.count(), 1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgrPhasorWaveform)
#include "tst_vtl15cmgrphasorwaveform.moc"
