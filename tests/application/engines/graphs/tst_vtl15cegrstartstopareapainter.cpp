#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrStartStopAreaPainter.h"
#include "Vtl15CmgrStartStopArea.h"
#include "VtlTest.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

using namespace Vtl15;

namespace {

using Geometry = Vtl15CegrStartStopAreaPainter::Geometry;
using Range = QPair<qint64, qint64>;

constexpr int kStart = 0;
constexpr int kStop = 1;

// A plot of 200 x 60 pixels at (10, 30), one pixel per unit.
Vtl15CegrCoordinateMatrix matrix()
{
    return {QRectF(10, 30, 200, 60),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(200, 1.0))};
}

Geometry geometryOf(const Range& range, int type)
{
    return Vtl15CegrStartStopAreaPainter::geometry(matrix(), Vtl15CmgrStartStopArea(range, type),
                                                   QFontMetrics(QFont()));
}

} // namespace

// The start-stop area painter: visibility, label boxes, the separation of neighbouring labels
// and the shading.
class TstVtl15CegrStartStopAreaPainter : public QObject
{
    Q_OBJECT

private slots:
    void labelBoxes()
    {
        // The whole plot: the label is as wide as the plot plus one.
        const Geometry whole = geometryOf({-50, 400}, kStart);
        QVERIFY(whole.visible);
        QCOMPARE(whole.label, QRectF(10, 13, 201, 16));
        QCOMPARE(whole.text, QStringLiteral("START"));

        // A wide area inside: the label is the visible part.
        const Geometry wide = geometryOf({40, 140}, kStop);
        QCOMPARE(wide.label, QRectF(50, 13, 101, 16));
        QCOMPARE(wide.text, QStringLiteral("STOP"));

        // Narrower than its text: exactly the text's width, ending with the area (START) or
        // starting with it (STOP).
        const Geometry narrowStart = geometryOf({100, 102}, kStart);
        QCOMPARE(narrowStart.label.width(), narrowStart.textWidth);
        QCOMPARE(narrowStart.label.right(), 113.0);
        const Geometry narrowStop = geometryOf({100, 102}, kStop);
        QCOMPARE(narrowStop.label.width(), narrowStop.textWidth);
        QCOMPARE(narrowStop.label.left(), 110.0);
    }

    void narrowLabelsStayInsideThePlot()
    {
        // A STOP at the right edge is moved back to end at the plot's right edge.
        const Geometry stop = geometryOf({198, 199}, kStop);
        QCOMPARE(stop.label.left() + stop.label.width(), 210.0);
        // A START at the left edge is not moved left of the plot.
        const Geometry start = geometryOf({0, 1}, kStart);
        QCOMPARE(start.label.left(), 10.0);
    }

    void anAreaOutsideThePlotDrawsNothing()
    {
        QCOMPARE(geometryOf({300, 400}, kStart).visible, false);
        QImage image(230, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QImage untouched = image;
        QPainter painter(&image);
        Vtl15CegrStartStopAreaPainter().paint(&painter, matrix(),
                                              Vtl15CmgrStartStopArea({300, 400}, kStart), {0, 1},
                                              {0, 1}, nullptr);
        painter.end();
        QCOMPARE(image, untouched);
    }

    void overlappingLabelsAreMovedApart()
    {
        // Two short areas side by side: the START label reaches back over the STOP label.
        Geometry start = geometryOf({100, 102}, kStart);
        Geometry stop = geometryOf({90, 92}, kStop);
        QVERIFY(start.label.intersects(stop.label));
        Vtl15CegrStartStopAreaPainter::separate(QRectF(10, 30, 200, 60), start, stop);
        QVERIFY(!start.label.intersects(stop.label));
        QCOMPARE(start.label.width(), start.textWidth);
        QVERIFY(stop.label.width() >= stop.textWidth);
        QCOMPARE(stop.label.left(), start.label.right());
    }

    void shadingAndLabel()
    {
        QImage image(230, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        Vtl15CegrStartStopAreaPainter().paint(
            &painter, matrix(), Vtl15CmgrStartStopArea({40, 140}, kStart), {0, 1}, {0, 1}, nullptr);
        painter.end();
        // Orange outline at the area's edges, light orange inside, nothing beside it.
        QCOMPARE(image.pixelColor(50, 60), QColor(255, 128, 0));
        const QColor inside = image.pixelColor(100, 60);
        QVERIFY(inside.red() == 255 && inside.green() > 200 && inside.blue() > 180
                && inside.blue() < 255);
        QCOMPARE(image.pixelColor(160, 60), QColor(Qt::white));
        // The label box above the plot shows its picture: orange, lighter at the top than at
        // the foot (a flat box would be one colour).
        const QColor top = image.pixelColor(52, 14);
        const QColor foot = image.pixelColor(52, 27);
        QCOMPARE(top.red(), 255);
        QCOMPARE(foot.red(), 255);
        QVERIFY2(top.green() > foot.green() + 20,
                 qPrintable(QStringLiteral("%1 %2").arg(top.name(), foot.name())));
        QVERIFY(foot.green() > 100 && foot.blue() < 60);
        QCOMPARE(image.pixelColor(52, 5), QColor(Qt::white));
    }
};

VTL_TEST_MAIN(TstVtl15CegrStartStopAreaPainter)
#include "tst_vtl15cegrstartstopareapainter.moc"
