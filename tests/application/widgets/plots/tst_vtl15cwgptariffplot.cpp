// ctest-labels: gui
// The tariff plot and the cost pictures drawn through it: the plot is the composite plot under a
// name of its own; a cost graph shown in it comes out as a picture of exactly the size asked for,
// the graph mapped whole onto it on white, with the cost line and the zone edges and without the
// viewport's view markers; nothing is drawn without a graph or a size.
#include "ReportsTariffsPlotModel.h"
#include "ReportsTariffsPlotRenderer.h"
#include "TariffPlotPictures.h"
#include "Vtl15Bank.h"
#include "Vtl15CegrGraphTariff.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmgrVerticalRangeCommander.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15CprTariffs.h"
#include "Vtl15CwgeViewport.h"
#include "Vtl15CwgpTariffPlot.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

#include <memory>

using namespace Vtl15;

namespace {

constexpr qint64 kHourNs = 3600ll * 1000000000ll;
const qint64 kBegin = 1772409600ll * 1000000000ll; // 2026-03-02 00:00
const QColor kCostColour(32, 74, 135);
const QColor kPeakEdge(255, 128, 0);
const QColor kOffPeakEdge(2, 132, 232);

// A day's rising cost under a tariff with a morning peak, as the report builds its graph.
struct CostGraph
{
    CostGraph()
        : model(times(), costs(), kHourNs)
        , waveform(std::make_shared<Vtl15CmgrBoundedWaveform>())
        , graph({0, 0}, [](bool) { return 2; })
    {
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(QSharedPointer<Vtl15CpcWaveformInfo>::create(
            model.valueType(), true, kCostColour, int(Qt::SolidLine), 2, QStringLiteral("C12a")));
        graph.setCurrency(QStringLiteral("EUR"));
        graph.setMargins(80, 20, 30, 50);
        graph.addWaveform(waveform);
        graph.verticalRangeCommander()->selectRange(Bank_Left, waveform.get());
        graph.setTariffTopAreas(Vtl15CprTariffs::kPeakAreaType,
                                {{kBegin + 6 * kHourNs, kBegin + 13 * kHourNs}});
        graph.setTariffTopAreas(
            Vtl15CprTariffs::kOffPeakAreaType,
            {{kBegin, kBegin + 6 * kHourNs}, {kBegin + 13 * kHourNs, kBegin + 24 * kHourNs}});
    }

    static QVector<qint64> times()
    {
        QVector<qint64> result;
        for (int hour = 0; hour <= 24; ++hour)
            result.append(kBegin + hour * kHourNs);
        return result;
    }
    static QVector<float> costs()
    {
        QVector<float> result;
        for (int hour = 0; hour <= 24; ++hour)
            result.append(float(hour * hour * 3.5));
        return result;
    }

    ReportsTariffsPlotModel model;
    Vtl15CegrLineDraw draw;
    std::shared_ptr<Vtl15CmgrBoundedWaveform> waveform;
    Vtl15CegrGraphTariff graph;
};

int countColour(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++n;
    return n;
}

} // namespace

class TstVtl15CwgpTariffPlot : public QObject
{
    Q_OBJECT

private slots:
    // The report asks for the composite plot by its meta-object: the tariff plot has none of its
    // own.
    void isTheCompositePlot()
    {
        Vtl15CwgpTariffPlot plot(nullptr);
        QCOMPARE(plot.metaObject(), &Vtl15CwgpCompositePlot::staticMetaObject);
        QCOMPARE(QLatin1String(plot.metaObject()->className()),
                 QLatin1String("Vtl15::Vtl15CwgpCompositePlot"));
        QVERIFY(qobject_cast<Vtl15CwgpCompositePlot*>(&plot));
        CostGraph cost;
        plot.setScene(&cost.graph, PlotType());
        QCOMPARE(plot.graph(), &cost.graph);
    }

    void picturesAtTheAskedSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("report picture") << QSize(900, 320);
        QTest::newRow("wide") << QSize(1400, 400);
        QTest::newRow("tall") << QSize(300, 700);
    }
    void picturesAtTheAskedSize()
    {
        QFETCH(QSize, size);
        TariffPlotPictures::install();
        const ReportsTariffsPlotRenderer* renderer = ReportsTariffsPlotRenderer::installed();
        QVERIFY(dynamic_cast<const TariffPlotPictures*>(renderer));
        CostGraph cost;
        const QImage picture = renderer->render(&cost.graph, size);
        QCOMPARE(picture.size(), size);
        // White where the graph leaves its transparent ground, the line and both kinds of zone
        // edges drawn.
        QCOMPARE(picture.pixelColor(1, 1).rgb(), QColor(Qt::white).rgb());
        QVERIFY(countColour(picture, kCostColour) > 50);
        QVERIFY(countColour(picture, kPeakEdge) > 0);
        QVERIFY(countColour(picture, kOffPeakEdge) > 0);
        // The whole day is shown: the line runs from the left edge of the plot area (80 pixels in)
        // to its right edge (30 pixels before the picture's).
        const auto columnHasLine = [&picture](int x) {
            for (int y = 0; y < picture.height(); ++y)
                if (picture.pixelColor(x, y).rgb() == kCostColour.rgb())
                    return true;
            return false;
        };
        QVERIFY(columnHasLine(82));
        QVERIFY(columnHasLine(size.width() - 32));
        QVERIFY(!columnHasLine(60));
        QVERIFY(!columnHasLine(size.width() - 10));
        // The viewport's view markers stay out of the picture, and the graph comes back without
        // them; it can be drawn again alike.
        QCOMPARE(cost.graph.viewMarkers(), nullptr);
        QVERIFY(renderer->render(&cost.graph, size) == picture);
        QCOMPARE(cost.graph.viewMarkers(), nullptr);
    }

    void nothingWithoutGraphOrSize()
    {
        const TariffPlotPictures pictures;
        CostGraph cost;
        QVERIFY(pictures.render(nullptr, QSize(900, 320)).isNull());
        QVERIFY(pictures.render(&cost.graph, QSize()).isNull());
        QVERIFY(pictures.render(&cost.graph, QSize(0, 320)).isNull());
    }
};

VTL_TEST_MAIN(TstVtl15CwgpTariffPlot)
#include "tst_vtl15cwgptariffplot.moc"
