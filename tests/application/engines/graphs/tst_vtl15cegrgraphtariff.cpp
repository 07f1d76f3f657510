// The graph of the energy-cost plots: its vertical ranges never reach below zero, the left scale
// is titled with the cost in the graph's currency, and no right scale is painted.
#include "FakeBoundedPlotModel.h"
#include "FakeWaveform.h"
#include "Vtl15Bank.h"
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CegrGraphTariff.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrVerticalRange.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpcWaveformInfo.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace Vtl15;
using VtlTest::FakeBoundedPlotModel;
using VtlTest::FakeWaveform;

namespace {

using Points = QVector<QPair<qint64, double>>;

// A cost waveform over its own model, of the measure type's unit.
struct Series
{
    // The waveform receives the addresses of the members model and draw, so a Series must stay
    // alive and in place while its graph is painted. Copying or moving it would leave the waveform
    // pointing into the former object.
    explicit Series(Points points, quint8 measureType = 0)
        : model(std::move(points))
        , waveform(std::make_shared<Vtl15CmgrBoundedWaveform>())
        , info(FakeWaveform::info(measureType, QStringLiteral("cost")))
    {
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(info);
    }
    FakeBoundedPlotModel model;
    Vtl15CegrLineDraw draw;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform;
    QSharedPointer<Vtl15CpcWaveformInfo> info;
};

// Renders the graph's whole scene onto a throwaway 400 by 300 image. The pixels are not looked at:
// the tests call this before they read ranges and scale titles from the graph.
void paint(Vtl15CegrGraphTariff& graph)
{
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    graph.paint(&painter, Vtl15CegeCoordinateMatrix(QRectF(0, 0, 400, 300), graph.sceneRect()));
}

} // namespace

class TstVtl15CegrGraphTariff : public QObject
{
    Q_OBJECT

private slots:
    void graphColoursAndRange()
    {
        Vtl15CegrGraphTariff graph({0, 0}, [](bool) { return 1; });
        QCOMPARE(graph.backgroundColor(), QColor(Qt::transparent));
        QCOMPARE(graph.foregroundColor(), QColor(Qt::black));
        QCOMPARE(graph.fixedRange(), Vtl15CmgrInt64Range(-1000000, 1000000));
        QCOMPARE(graph.horizontalQuantity(), 0);
        QVERIFY(graph.currency().isEmpty());
    }

    void verticalRangeStartsAtZero_data()
    {
        QTest::addColumn<Points>("points");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        // The lower end is cut from -5 to 0, while the upper end is not the highest value itself
        // but a rounder one above it: 95 gives 200, and 10 in the next row gives 15.
        QTest::newRow("data below zero") << Points{{0, -5.0}, {100, 95.0}} << 0.0 << 200.0;
        QTest::newRow("data from zero") << Points{{0, 0.0}, {100, 10.0}} << 0.0 << 15.0;
    }
    void verticalRangeStartsAtZero()
    {
        QFETCH(Points, points);
        Vtl15CegrGraphTariff graph({0, 0}, [](bool) { return 1; });
        Series cost(points);
        graph.addWaveform(cost.waveform);
        paint(graph);
        const Vtl15CmgrVerticalRange* range =
            graph.verticalRangeCommander()->rangeOf(cost.waveform.get());
        // Leaves the test when the commander has no range for the waveform, so that the lines
        // below do not dereference null.
        QVERIFY(range);
        QTEST(range->range().from(), "from");
        QTEST(range->range().to(), "to");
    }

    void leftScaleTitledWithTheCost_data()
    {
        QTest::addColumn<QString>("currency");
        QTest::addColumn<double>("highest");
        QTest::addColumn<QString>("title");
        // An empty currency gives dashes without brackets; the bracketed unit needs a currency.
        QTest::newRow("no currency") << QString() << 10.0 << QStringLiteral("Cost ---");
        QTest::newRow("below a hundred")
            << QStringLiteral("EUR") << 10.0 << QStringLiteral("Cost [EUR]");
        // The size of the data picks the unit: a peak of 4000 is titled in thousands of the
        // currency, a peak of 10 in the currency itself.
        QTest::newRow("thousands")
            << QStringLiteral("EUR") << 4000.0 << QStringLiteral("Cost [thous.EUR]");
    }
    void leftScaleTitledWithTheCost()
    {
        QFETCH(QString, currency);
        QFETCH(double, highest);
        Vtl15CegrGraphTariff graph({0, 0}, [](bool) { return 1; });
        graph.setCurrency(currency);
        Series cost({{0, 0.0}, {100, highest}});
        graph.addWaveform(cost.waveform);
        paint(graph);
        QTEST(graph.verticalScalePainter(Bank_Left).title(), "title");
        // Expected in all three rows, so the flag depends neither on the currency nor on the size
        // of the data.
        QVERIFY(graph.verticalScalePainter(Bank_Left).twoDecimalsBelowHundred());
    }

    void noRightScaleEvenWithTwoBanks()
    {
        Vtl15CegrGraphTariff graph({0, 0}, [](bool) { return 1; });
        graph.setCurrency(QStringLiteral("PLN"));
        // The two series differ in measure type, so that the second can take a range of its own on
        // the right bank.
        Series first({{0, 0.0}, {100, 10.0}}, 0);
        Series second({{0, 0.0}, {100, 5.0}}, 1);
        graph.addWaveform(first.waveform);
        graph.addWaveform(second.waveform);
        // Makes sure that a right range exists; the empty right title below then comes from the
        // graph leaving that scale out, not from missing data.
        QVERIFY(graph.verticalRangeCommander()->selectedRange(Bank_Right));
        paint(graph);
        QCOMPARE(graph.verticalScalePainter(Bank_Left).title(), QStringLiteral("Cost [PLN]"));
        QVERIFY(graph.verticalScalePainter(Bank_Right).title().isEmpty());
    }
};

VTL_TEST_MAIN(TstVtl15CegrGraphTariff)
#include "tst_vtl15cegrgraphtariff.moc"
