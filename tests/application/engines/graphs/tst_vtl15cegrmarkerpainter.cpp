/*
 * Paints single markers into small images and reads the pixels back. paint() draws the cross hair
 * and ring at the marker's place and fills in a Box with a rectangle and pen; paintBox() draws
 * such a box in a separate step. Marker positions are relative to the centre of the plot, with y
 * growing downwards. Each painter is ended before the pixels are read.
 */
#include "FakeWaveform.h"
#include "Vtl15CegrCoordinateMatrix.h"
#include "Vtl15CegrMarkerPainter.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CmgrViewMarker.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>

using namespace Vtl15;
using VtlTest::FakeWaveform;

namespace {

// A plot of 200 x 100 pixels at (10, 10).
Vtl15CegrCoordinateMatrix matrix()
{
    return {QRectF(10, 10, 200, 100),
            Vtl15CmgrRect(Vtl15CmgrPoint(0, 0.0), Vtl15CmgrPoint(100, 1.0))};
}

QImage blank()
{
    QImage image(230, 130, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// The pixels of one colour in column x between the rows from and to.
int inColumn(const QImage& image, int x, int from, int to, const QColor& colour)
{
    int count = 0;
    for (int y = from; y <= to; ++y)
        count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

} // namespace

// The marker painter: cross hair and rings, the ring colour, the number box and its order.
class TstVtl15CegrMarkerPainter : public QObject
{
    Q_OBJECT

private slots:
    void boxSitsBesideTheCrossHair()
    {
        // Relative (0.25, 0): the marker at (160, 60).
        Vtl15CmgrViewMarker marker(0.25, 0.0);
        QImage image = blank();
        QPainter painter(&image);
        Vtl15CegrMarkerPainter::Box box;
        Vtl15CegrMarkerPainter().paint(box, &painter, matrix(), marker);
        painter.end();
        // The box starts 10 pixels right of the marker and 25 above it: 160 + 10 = 170 and 60 - 25
        // = 35. With no marker attached to the view marker, the pen is grey.
        QCOMPARE(box.rectangle, QRect(170, 35, 15, 15));
        QCOMPARE(box.pen.color(), QColor(Qt::gray));
        // The dotted cross hair: 15 pixels to each side.
        QVERIFY(inColumn(image, 160, 50, 70, Qt::black) > 0);
        QCOMPARE(image.pixelColor(160, 80), QColor(Qt::white));
    }

    void ringsFollowSelectionAndTheWaveform()
    {
        FakeWaveform waveform;
        waveform.withInfo(0);
        waveform.waveformInfo()->setColor(Qt::red);
        // Colour and visibility reach the painter over two links, from view marker to marker to
        // waveform. Both objects are declared before the view markers and so outlive them.
        Vtl15CmgrMarker followed;
        followed.setWaveform(&waveform);
        // Index 0 counts the red pixels of the unselected ring, index 1 those of the selected one;
        // they are compared after the loop.
        int widths[2] = {0, 0};
        for (const bool selected : {false, true}) {
            Vtl15CmgrViewMarker marker(0.0, 0.0);
            marker.setMarker(&followed);
            marker.setSelected(selected);
            QImage image = blank();
            QPainter painter(&image);
            Vtl15CegrMarkerPainter::Box box;
            Vtl15CegrMarkerPainter().paint(box, &painter, matrix(), marker);
            painter.end();
            QCOMPARE(box.pen.color(), QColor(Qt::red));
            QCOMPARE(box.pen.width(), selected ? 3 : 1);
            // The ring's top at (110, 45): the coloured ring on the black one.
            widths[selected ? 1 : 0] = inColumn(image, 110, 38, 52, Qt::red);
            QVERIFY(inColumn(image, 110, 38, 52, Qt::black) >= 2);
        }
        QVERIFY(widths[0] >= 1);
        QVERIFY(widths[1] > widths[0]);

        // A hidden waveform gives a grey ring.
        waveform.waveformInfo()->setVisible(false);
        Vtl15CmgrViewMarker marker(0.0, 0.0);
        marker.setMarker(&followed);
        Vtl15CegrMarkerPainter::Box box;
        // With a null painter paint() still fills in the box, so the pen can be checked without an
        // image.
        Vtl15CegrMarkerPainter().paint(box, nullptr, matrix(), marker);
        QCOMPARE(box.pen.color(), QColor(Qt::gray));
    }

    void aMarkerAtTheEdgeIsClippedButStillHasItsBox()
    {
        // This is the top right corner of the plot, (210, 10), and the usual offset gives the box
        // (220, -15). Column 215 is within the cross hair's reach of 15 pixels but outside the
        // plot, so it has to stay white.
        Vtl15CmgrViewMarker marker(Vtl15CmgrViewMarker::kEdge, -Vtl15CmgrViewMarker::kEdge);
        QImage image = blank();
        QPainter painter(&image);
        Vtl15CegrMarkerPainter::Box box;
        Vtl15CegrMarkerPainter().paint(box, &painter, matrix(), marker);
        painter.end();
        QCOMPARE(box.rectangle, QRect(220, -15, 15, 15));
        for (int y = 0; y < 130; ++y)
            QCOMPARE(image.pixelColor(215, y), QColor(Qt::white));
    }

    void boxIsNumberedOnLightBackground()
    {
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        Vtl15CegrMarkerPainter::Box box{QRect(10, 10, 15, 15), QPen(Qt::red, 3), 1};
        Vtl15CegrMarkerPainter().paintBox(&painter, box);
        painter.end();
        // White of alpha 208 over blue, the outline in the ring's colour, the number "2".
        const QColor inside = image.pixelColor(12, 12);
        // Red comes from the white layer alone, 255 * 208 / 255 = 208, while blue is 255 in both
        // layers.
        QVERIFY(inside.red() > 190 && inside.red() < 220 && inside.blue() == 255);
        QCOMPARE(image.pixelColor(10, 17).red(), 255);
        // The scan stays inside the outline. Green is about 208 on the bare fill, so a value below
        // 150 belongs to the number.
        int text = 0;
        for (int y = 13; y <= 21; ++y)
            for (int x = 13; x <= 21; ++x)
                text += image.pixelColor(x, y).green() < 150 ? 1 : 0;
        QVERIFY(text > 0);
        QCOMPARE(image.pixelColor(40, 40), QColor(Qt::blue));
    }

    void boxesOrderByTheirLeftEdge()
    {
        // The box further left has the greater index and the greater top, so sorting by either of
        // those would put it second.
        QVector<Vtl15CegrMarkerPainter::Box> boxes{{QRect(50, 0, 15, 15), QPen(), 0},
                                                   {QRect(10, 5, 15, 15), QPen(), 1}};
        std::sort(boxes.begin(), boxes.end(), &Vtl15CegrMarkerPainter::boxLess);
        QCOMPARE(boxes.first().index, 1);
    }
};

VTL_TEST_MAIN(TstVtl15CegrMarkerPainter)
#include "tst_vtl15cegrmarkerpainter.moc"
