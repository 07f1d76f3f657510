// The phasor graph: the background alone without waveforms, the grid only through a phasor
// drawer, the phasors turned with the diagram, quarter turns through the slots and the refused
// turns that leave the graph as it is.
#include "FakeWaveform.h"
#include "Vtl15CegeCoordinateMatrix.h"
#include "Vtl15CegrGraphPhasor.h"
#include "Vtl15CegrLineDraw.h"
#include "Vtl15CegrPhasorDraw.h"
#include "Vtl15CmgrPhasorWaveform.h"
#include "Vtl15ImstPhasorPointDataPlotModel.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeWaveform;

namespace {

// 300 x 200 pixels less the graph's margins: the plot rectangle (60, 20) to (240, 150), centre
// (150, 85), outer circle radius (130 - 40) / 2 = 45.
constexpr int kWidth = 300;
constexpr int kHeight = 200;
const QPoint kCentre(150, 85);

// One phasor at angle 0 of full-scale magnitude.
class OnePhasorModel : public Vtl15ImstPhasorPointDataPlotModel
{
public:
    Vtl15CmgValueTypeWithUnit valueType() const override
    {
        return {Vtl15CmgValueType(), undefinedAveraging, 5};
    }
    QPair<qint64, qint64> horizontalRange() const override { return {0, 5760}; }
    QVector<Vtl15SmgrDot> data(qint64, qint64, unsigned) override { return {{0, 240.0}}; }
    QPair<double, double> verticalRange() const override { return {0.0, 240.0}; }
    QVector<QString> labels() const override { return {}; }
};

std::unique_ptr<Vtl15CegrGraphPhasor> newGraph()
{
    return std::make_unique<Vtl15CegrGraphPhasor>(0, Qt::white, Qt::black, nullptr);
}

QImage paintGraph(Vtl15CegrGraphPhasor& graph)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    graph.paint(&painter,
                Vtl15CegeCoordinateMatrix(QRectF(0, 0, kWidth, kHeight), graph.sceneRect()));
    painter.end();
    return image;
}

int pixelsOtherThan(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) != colour ? 1 : 0;
    return count;
}

// Turns the graph through its slot until its drawer stands at the rotation.
void turnTo(Vtl15CegrGraphPhasor& graph, unsigned rotation)
{
    for (int i = 0; i < 4 && graph.phasorDraw()->rotation() != rotation; ++i)
        graph.slotRotateRight();
}

} // namespace

class TstVtl15CegrGraphPhasor : public QObject
{
    Q_OBJECT

private slots:
    void withoutWaveformsOnlyTheBackground()
    {
        auto graph = newGraph();
        QCOMPARE(graph->horizontalQuantity(), 0);
        QVERIFY(!graph->penWidthFlag());
        const QImage image = paintGraph(*graph);
        // The whole window, with no outline.
        QCOMPARE(pixelsOtherThan(image, image.rect(), Qt::white), 0);
    }

    // Grid and zero mark come only from a phasor drawer of the first waveform.
    void gridThroughThePhasorDrawerOnly_data()
    {
        QTest::addColumn<QString>("drawer");
        QTest::addColumn<bool>("grid");
        QTest::newRow("phasor drawer") << "phasor" << true;
        QTest::newRow("line drawer") << "line" << false;
        QTest::newRow("no drawer") << "none" << false;
    }

    void gridThroughThePhasorDrawerOnly()
    {
        QFETCH(QString, drawer);
        QFETCH(bool, grid);
        Vtl15CegrPhasorDraw phasorDraw;
        Vtl15CegrLineDraw lineDraw;
        auto waveform = std::make_shared<FakeWaveform>(0.0, 240.0, 0, 5760);
        waveform->withInfo(0);
        if (drawer == QLatin1String("phasor"))
            waveform->setDraw(&phasorDraw);
        else if (drawer == QLatin1String("line"))
            waveform->setDraw(&lineDraw);
        auto graph = newGraph();
        graph->addWaveform(waveform);
        QCOMPARE(graph->phasorDraw() != nullptr, grid);
        const QImage image = paintGraph(*graph);
        if (!grid) {
            QCOMPARE(pixelsOtherThan(image, image.rect(), Qt::white), 0);
            return;
        }
        // The spokes up and to the left, the outer circle below the centre.
        QVERIFY(pixelsOtherThan(image, QRect(149, 50, 3, 10), Qt::white) > 0);
        QVERIFY(pixelsOtherThan(image, QRect(115, 84, 10, 3), Qt::white) > 0);
        QVERIFY(pixelsOtherThan(image, QRect(148, 128, 5, 4), Qt::white) > 0);
        // Nothing outside the plot rectangle but the zero mark and the rotation arrow.
        QCOMPARE(pixelsOtherThan(image, QRect(0, 0, 60, kHeight), Qt::white), 0);
        QCOMPARE(pixelsOtherThan(image, QRect(0, 160, kWidth, 40), Qt::white), 0);
    }

    // The phasor at angle 0 points where the diagram's reference direction stands.
    void phasorsTurnWithTheDiagram_data()
    {
        QTest::addColumn<unsigned>("rotation");
        QTest::addColumn<QPoint>("direction");
        QTest::newRow("0 right") << 0u << QPoint(1, 0);
        QTest::newRow("90 down") << 90u << QPoint(0, 1);
        QTest::newRow("180 left") << 180u << QPoint(-1, 0);
        QTest::newRow("270 up") << 270u << QPoint(0, -1);
    }

    void phasorsTurnWithTheDiagram()
    {
        QFETCH(unsigned, rotation);
        QFETCH(QPoint, direction);
        OnePhasorModel model;
        Vtl15CegrPhasorDraw draw;
        auto waveform = std::make_shared<Vtl15CmgrPhasorWaveform>();
        waveform->setDataModel(&model);
        waveform->setDraw(&draw);
        waveform->setWaveformInfo(FakeWaveform::info(0));
        auto graph = newGraph();
        graph->addWaveform(waveform);
        turnTo(*graph, rotation);
        QCOMPARE(draw.rotation(), rotation);
        const QImage image = paintGraph(*graph);
        // The red arrow lies along the direction and along none of the other three.
        const QList<QPoint> directions{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        for (const QPoint& d : directions) {
            const QColor colour = image.pixelColor(kCentre + d * 20);
            QCOMPARE(colour == QColor(Qt::red), d == direction);
        }
    }

    // Rotation steps from a drawer turned to the start angle.
    void quarterTurns_data()
    {
        QTest::addColumn<unsigned>("start");
        QTest::addColumn<QString>("turns");
        QTest::addColumn<unsigned>("rotation");
        QTest::newRow("four right") << 90u << "RRRR" << 90u;
        QTest::newRow("right then left") << 180u << "RL" << 180u;
        QTest::newRow("270 right") << 270u << "R" << 0u;
        QTest::newRow("0 left") << 0u << "L" << 270u;
        QTest::newRow("two left") << 90u << "LL" << 270u;
    }

    void quarterTurns()
    {
        QFETCH(unsigned, start);
        QFETCH(QString, turns);
        QFETCH(unsigned, rotation);
        Vtl15CegrPhasorDraw draw;
        auto waveform = std::make_shared<FakeWaveform>();
        waveform->withInfo(0);
        waveform->setDraw(&draw);
        auto graph = newGraph();
        graph->addWaveform(waveform);
        turnTo(*graph, start);
        QCOMPARE(draw.rotation(), start);
        for (const QChar turn : turns) {
            if (turn == QLatin1Char('R'))
                graph->slotRotateRight();
            else
                graph->slotRotateLeft();
        }
        QCOMPARE(draw.rotation(), rotation);
    }

    // A graph that cannot turn says why on the log and stays as it is; nothing is thrown.
    void refusedTurns_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("message");
        QTest::newRow("no waveforms") << ""
                                      << "No waveforms";
        QTest::newRow("line drawer first") << "line"
                                           << "Bad drawing engine";
        QTest::newRow("no drawer first") << "none"
                                         << "Bad drawing engine";
    }

    void refusedTurns()
    {
        QFETCH(QString, first);
        QFETCH(QString, message);
        Vtl15CegrPhasorDraw phasorDraw;
        Vtl15CegrLineDraw lineDraw;
        const unsigned start = phasorDraw.rotation();
        auto leading = std::make_shared<FakeWaveform>();
        leading->withInfo(0);
        if (first == QLatin1String("line"))
            leading->setDraw(&lineDraw);
        // A phasor waveform behind the first one is not turned either.
        auto second = std::make_shared<FakeWaveform>();
        second->withInfo(0);
        second->setDraw(&phasorDraw);
        auto graph = newGraph();
        if (!first.isEmpty()) {
            graph->addWaveform(leading);
            graph->addWaveform(second);
        }
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        graph->slotRotateRight();
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        graph->slotRotateLeft();
        QCOMPARE(phasorDraw.rotation(), start);
    }
};

VTL_TEST_MAIN(TstVtl15CegrGraphPhasor)
#include "tst_vtl15cegrgraphphasor.moc"
