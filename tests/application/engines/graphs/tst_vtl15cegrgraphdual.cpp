// ctest-links: vtl_models_plots
// The dual graph: where a dot of a dual waveform lands (inside a half, beyond a half's values but
// within its time, between the halves clamped to the nearer edge), the plain placement of other
// waveforms, and a rendered dual oscillogram with the gap band between the halves and each
// start/stop area drawn in the half it belongs to (an area over both halves in the second one);
// the dual oscillograms pair their records by index, in the configured colours, over the time
// from each half's start.
#include "FakeBoundedPlotModel.h"
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrGraphAnalysisDualOscillograms.h"
#include "Vtl15CegrGraphDual.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrBoundedDualWaveform.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpaPlot.h"
#include "Vtl15CpaPlotMeasure.h"
#include "Vtl15CpaPlotMeasurePhase.h"
#include "Vtl15CpaPlotMeasurePhaseType.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15MeasureChannel.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;

namespace {

// Record A from 0 to 1000 ns, record B from 5000 to 6000 ns, values 0 to 10.
struct Records
{
    Records()
        : a({{0, 0.0}, {500, 10.0}, {1000, 0.0}})
        , b({{5000, 0.0}, {5500, 10.0}, {6000, 0.0}})
    {
        dual.setDataModels(&a, &b);
    }
    FakeBoundedPlotModel a;
    FakeBoundedPlotModel b;
    Vtl15CmgrBoundedDualWaveform dual;
};

Vtl15CegrCoordinateMatrix wholeMatrix(const Records& records)
{
    return Vtl15CegrCoordinateMatrix(
        QRectF(0, 0, 1000, 100),
        Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0),
                      Vtl15CmgrPoint(records.dual.horizontalRange().second, 10.0)));
}

// A record of the L1 voltage's waveform (value 252) in the given unit.
class L1Record final : public FakeBoundedPlotModel
{
public:
    L1Record(QVector<QPair<qint64, double>> points, qint32 unit)
        : FakeBoundedPlotModel(std::move(points), unit)
        , m_unit(unit)
    {
    }
    Vtl15CmgValueTypeWithUnit valueType() const override
    {
        return {Vtl15CmgValueType(0, MeasureChannel_L1N, 252), undefinedAveraging, m_unit};
    }

private:
    qint32 m_unit;
};

Vtl15CegrGraphDual* newDualGraph(QObject* owner)
{
    return new Vtl15CegrGraphDual(Vtl15CmgrInt64Range(-1000000, 1000000), 1, {0, 0}, Qt::white,
                                  Qt::black, nullptr, owner);
}

} // namespace

class TstVtl15CegrGraphDual : public QObject
{
    Q_OBJECT

private slots:
    void dotsLandInTheirHalf_data();
    void dotsLandInTheirHalf();
    void otherWaveformsAndFailedSplits();
    void gapAndAreasArePaintedInTheirHalves();
    void eachHalfCountsTimeFromItsOwnStart();
    void recordsPairByIndex_data();
    void recordsPairByIndex();
};

void TstVtl15CegrGraphDual::dotsLandInTheirHalf_data()
{
    QTest::addColumn<qint64>("x");
    QTest::addColumn<double>("y");
    // 'A' or 'B': the half whose mapping applies; 'a' or 'b': that half's mapping with x held
    // inside its device rectangle.
    QTest::addColumn<char>("half");
    QTest::newRow("inside B") << qint64(5500) << 5.0 << 'B';
    QTest::newRow("inside A") << qint64(200) << 5.0 << 'A';
    QTest::newRow("above B's values, in its time") << qint64(5500) << 20.0 << 'B';
    QTest::newRow("below A's values, in its time") << qint64(500) << -5.0 << 'A';
    QTest::newRow("between, nearer A") << qint64(2000) << 5.0 << 'a';
    QTest::newRow("between, nearer B") << qint64(4000) << 5.0 << 'b';
    QTest::newRow("after B") << qint64(9000) << 5.0 << 'b';
    QTest::newRow("before A") << qint64(-3000) << 5.0 << 'a';
}

void TstVtl15CegrGraphDual::dotsLandInTheirHalf()
{
    QFETCH(qint64, x);
    QFETCH(double, y);
    QFETCH(char, half);
    QObject owner;
    Vtl15CegrGraphDual* graph = newDualGraph(&owner);
    Records records;
    const Vtl15CegrCoordinateMatrix matrix = wholeMatrix(records);
    Vtl15CegrCoordinateMatrix a;
    Vtl15CegrCoordinateMatrix b;
    QVERIFY(records.dual.splitCoordinateMatrix(a, b, matrix));
    QVERIFY(a.deviceRect().right() < b.deviceRect().left());

    const QPointF placed = graph->dotToDevice(matrix, &records.dual, Vtl15SmgrDot{x, y});
    const Vtl15CmgrPoint point(x, y);
    QPointF expected;
    switch (half) {
    case 'A': expected = a.mapToDevice(point); break;
    case 'B': expected = b.mapToDevice(point); break;
    case 'a': expected = a.mapToDevice(point); break;
    default: expected = b.mapToDevice(point); break;
    }
    if (half == 'a' || half == 'b') {
        const QRectF& rect = half == 'a' ? a.deviceRect() : b.deviceRect();
        expected.setX(qBound(rect.left(), expected.x(), rect.left() + rect.width()));
    }
    QCOMPARE(placed, expected);
}

void TstVtl15CegrGraphDual::otherWaveformsAndFailedSplits()
{
    QObject owner;
    Vtl15CegrGraphDual* graph = newDualGraph(&owner);
    Records records;
    const Vtl15CegrCoordinateMatrix matrix = wholeMatrix(records);
    // A plain waveform: the centre of the dot's cell, as every graph places it.
    Vtl15CmgrBoundedWaveform plain;
    const QPointF p0 = matrix.mapToDevice(Vtl15CmgrPoint(100, 5.0));
    const QPointF p1 = matrix.mapToDevice(Vtl15CmgrPoint(101, 5.0));
    QCOMPARE(graph->dotToDevice(matrix, &plain, Vtl15SmgrDot{100, 5.0}),
             QPointF((p0.x() + p1.x()) / 2, p0.y()));
    // A dual waveform without its records cannot split the matrix.
    Vtl15CmgrBoundedDualWaveform empty;
    QCOMPARE(graph->dotToDevice(matrix, &empty, Vtl15SmgrDot{100, 5.0}), QPointF(0, 0));
    QVERIFY(graph->dualWaveform() == nullptr);
}

void TstVtl15CegrGraphDual::gapAndAreasArePaintedInTheirHalves()
{
    FakeBoundedPlotModel* a = new L1Record({{0, 0.0}, {500, 10.0}, {1000, 0.0}}, 0);
    FakeBoundedPlotModel* b = new L1Record({{5000, 0.0}, {5500, 10.0}, {6000, 0.0}}, 0);
    const Vtl15CegrGraphAnalysisDualOscillograms::Series first{
        QSharedPointer<Vtl15ImstBoundedDataPlotModel>(a)};
    const Vtl15CegrGraphAnalysisDualOscillograms::Series second{
        QSharedPointer<Vtl15ImstBoundedDataPlotModel>(b)};
    using Areas = QList<QPair<QPair<qint64, qint64>, int>>;
    const auto render = [&](const Areas& areas, Vtl15CegrCoordinateMatrix* halfA,
                            Vtl15CegrCoordinateMatrix* halfB) {
        Vtl15CegrGraphAnalysisDualOscillograms graph(first, second, {0, 0}, Qt::white, Qt::black,
                                                     nullptr, Vtl15CpaPlot());
        for (const auto& area : areas)
            graph.setStartStopArea(area.first, area.second);
        const Vtl15CegeCoordinateMatrix view(QRectF(0, 0, 600, 300), graph.sceneRect());
        auto* dual = graph.dualWaveform();
        if (dual && halfA && halfB)
            dual->splitCoordinateMatrix(*halfA, *halfB, graph.graphMatrix(view));
        QImage image(600, 300, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        graph.paint(&painter, view);
        return image;
    };
    Vtl15CegrCoordinateMatrix halfA;
    Vtl15CegrCoordinateMatrix halfB;
    const QImage plain = render({}, &halfA, &halfB);
    QVERIFY(halfA.deviceRect().width() > 0 && halfB.deviceRect().width() > 0);

    // The gap band between the halves, across the plot's height.
    const int gapX = int((halfA.deviceRect().right() + halfB.deviceRect().left()) / 2);
    QCOMPARE(plain.pixelColor(gapX, 100), QColor(191, 191, 191));
    QCOMPARE(plain.pixelColor(gapX, 250), QColor(191, 191, 191));

    const int y = 60;
    const auto xOf = [](const Vtl15CegrCoordinateMatrix& m, qint64 t) {
        return int(m.mapToDevice(Vtl15CmgrPoint(t, m.bounds().top())).x());
    };
    // A start within record A and a stop within record B, each shaded in its own half.
    const QImage own = render({{{100, 400}, 0}, {{5200, 5400}, 1}}, nullptr, nullptr);
    const auto differs = [&](const QImage& image, int x) {
        return image.pixelColor(x, y) != plain.pixelColor(x, y);
    };
    QVERIFY(differs(own, xOf(halfA, 250)));
    QVERIFY(!differs(own, xOf(halfA, 50)));
    QVERIFY(!differs(own, xOf(halfA, 800)));
    QVERIFY(differs(own, xOf(halfB, 5300)));
    QVERIFY(!differs(own, xOf(halfB, 5100)));
    QVERIFY(!differs(own, xOf(halfB, 5800)));
    // An area from record A's time into record B's is placed by half B: it ends at 5500 there.
    const QImage across = render({{{600, 5500}, 0}}, nullptr, nullptr);
    QVERIFY(differs(across, xOf(halfB, 5200)));
    QVERIFY(!differs(across, xOf(halfB, 5800)));
}

// Relative time: the first half's ticks count from its own first sample, not from the
// recording's clock.
void TstVtl15CegrGraphDual::eachHalfCountsTimeFromItsOwnStart()
{
    constexpr qint64 kS = 1000000000;
    FakeBoundedPlotModel a({{5 * kS, 0.0}, {6 * kS, 10.0}, {7 * kS, 0.0}}, 0);
    FakeBoundedPlotModel b({{9 * kS, 0.0}, {10 * kS, 10.0}, {11 * kS, 0.0}}, 0);
    Vtl15CegrLineDraw draw;
    auto dual = std::make_shared<Vtl15CmgrBoundedDualWaveform>();
    dual->setDataModels(&a, &b);
    dual->setDraw(&draw);
    dual->setWaveformInfo(QSharedPointer<Vtl15CpcWaveformInfo>::create(
        Vtl15CmgValueTypeWithUnit(Vtl15CmgValueType(), undefinedAveraging, 0), true,
        QColor(Qt::red), 1, 2, QString()));
    QObject owner;
    Vtl15CegrGraphDual* graph = newDualGraph(&owner);
    graph->addWaveform(dual);
    QCOMPARE(graph->dualWaveform(), dual.get());
    QImage image(800, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    graph->paint(&painter, Vtl15CegeCoordinateMatrix(QRectF(0, 0, 800, 300), graph->sceneRect()));
    painter.end();
    // The first half is painted last: its ticks lie within its own two seconds from 0.
    const QList<qint64>& ticks = graph->horizontalScalePainter().ticks();
    QVERIFY(!ticks.isEmpty());
    QCOMPARE(ticks.first(), qint64(0));
    QVERIFY2(ticks.last() <= 2 * kS, qPrintable(QString::number(ticks.last())));
    graph->removeWaveform(dual.get());
}

void TstVtl15CegrGraphDual::recordsPairByIndex_data()
{
    // The shown unit of each record at the begin and at the end.
    QTest::addColumn<QVector<int>>("first");
    QTest::addColumn<QVector<int>>("second");
    QTest::addColumn<unsigned>("waveforms");
    QTest::newRow("pairs of one quantity") << QVector<int>{0, 0} << QVector<int>{0, 0} << 2u;
    QTest::newRow("the second pair differs")
        << QVector<int>{0, 0, 0} << QVector<int>{0, 1, 0} << 1u;
    QTest::newRow("different counts") << QVector<int>{0, 0} << QVector<int>{0, 0, 0} << 0u;
}

void TstVtl15CegrGraphDual::recordsPairByIndex()
{
    QFETCH(QVector<int>, first);
    QFETCH(QVector<int>, second);
    const auto records = [](const QVector<int>& units, qint64 begin) {
        Vtl15CegrGraphAnalysisDualOscillograms::Series series;
        for (const int unit : units)
            series << QSharedPointer<Vtl15ImstBoundedDataPlotModel>(
                new L1Record({{begin, 0.0}, {begin + 1000, 1.0}}, unit));
        return series;
    };
    // The colour the plot settings give the records' value type: the voltage's L1 line of
    // instantaneous values, which a waveform takes.
    Vtl15CpaPlot settings;
    Vtl15CpaPlotMeasure measure = settings.measure(0);
    Vtl15CpaPlotMeasurePhase phase = measure.phase(1);
    Vtl15CpaPlotMeasurePhaseType style = phase.type(Vtl15CpaPlotMeasurePhase::kSourceInstantaneous);
    style.setColor(QColor(12, 34, 56));
    phase.setType(Vtl15CpaPlotMeasurePhase::kSourceInstantaneous, style);
    measure.setPhase(1, phase);
    settings.setMeasure(measure, 0);
    Vtl15CegrGraphAnalysisDualOscillograms graph(records(first, 0), records(second, 5000), {0, 0},
                                                 Qt::white, Qt::black, nullptr, settings);
    // The time from each half's own start.
    QCOMPARE(graph.horizontalQuantity(), 1);
    QTEST(graph.waveformCount(), "waveforms");
    for (unsigned i = 0; i < graph.waveformCount(); ++i) {
        QVERIFY(qobject_cast<Vtl15CmgrBoundedDualWaveform*>(graph.waveform(i).get()) != nullptr);
        QCOMPARE(graph.waveform(i)->waveformInfo()->color(), QColor(12, 34, 56));
    }
}

VTL_TEST_MAIN(TstVtl15CegrGraphDual)
#include "tst_vtl15cegrgraphdual.moc"
