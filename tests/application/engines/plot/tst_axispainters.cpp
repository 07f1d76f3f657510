// ctest-labels: gui
#include "HorizontalAxisPainter.h"
#include "VerticalAxisPainter.h"
#include "VtlTest.h"
#include "WorldDeviceLinearTranslator.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <functional>

namespace {

// A 400 × 300 device with the default margins: plot area x 80 … 320, y 60 … 240; world 0 … 10
// both ways.
const DeviceRect kDevice{0, 400, 0, 300};
const DeviceMargins kMargins{80, 80, 60, 60};
const WorldRect kWindow{0.0, 10.0, 0.0, 10.0};

using Labels = std::map<double, std::string>;

// What an axis painter draws (axis, then labels) on a white device.
QImage painted(const IAxisPainter& axis, QColor* penAfterwards = nullptr)
{
    QImage image(kDevice.right, kDevice.bottom, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const WorldDeviceLinearTranslator translator;
    axis.paintAxis(painter, translator, kDevice, kMargins, kWindow);
    axis.paintLabels(painter, translator, kDevice, kMargins, kWindow);
    if (penAfterwards != nullptr) {
        *penAfterwards = painter.pen().color();
    }
    return image;
}

bool isWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// The bounding rectangle of the non-white pixels inside the region.
QRect inked(const QImage& image, const QRect& region)
{
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (!isWhite(image, x, y)) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

int inkedCount(const QImage& image, const QRect& region)
{
    int count = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            count += isWhite(image, x, y) ? 0 : 1;
        }
    }
    return count;
}

} // namespace

class TstAxisPainters : public QObject
{
    Q_OBJECT

private slots:
    void horizontalAxisWithoutLabels()
    {
        const QImage image = painted(HorizontalAxisPainter("", Labels{}, 0.0, true));
        QCOMPARE(image.pixel(200, 240), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(81, 240), qRgb(0, 0, 0));
        QVERIFY(isWhite(image, 60, 240));
        // Only the line: nothing above or below it.
        QCOMPARE(inkedCount(image, QRect(0, 0, 400, 236)), 0);
        QCOMPARE(inkedCount(image, QRect(0, 244, 400, 56)), 0);
    }

    void labelsOnTheEdgeAreDrawnOutsideNot_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("on the right edge") << 10.0 << true;
        QTest::newRow("on the left edge") << 0.0 << true;
        QTest::newRow("a pixel outside on the right") << 10.05 << false;
        QTest::newRow("a pixel outside on the left") << -0.05 << false;
    }

    void labelsOnTheEdgeAreDrawnOutsideNot()
    {
        QFETCH(double, value);
        QFETCH(bool, drawn);
        const QImage bare = painted(HorizontalAxisPainter("", Labels{}, 5.0, true));
        const QImage labelled = painted(HorizontalAxisPainter("", Labels{{value, "x"}}, 5.0, true));
        QCOMPARE(labelled != bare, drawn);
    }

    void gridLinesOnlyWhenAsked()
    {
        const Labels labels{{5.0, ""}};
        const QImage withGrid = painted(HorizontalAxisPainter("", labels, 0.0, true));
        const QImage withoutGrid = painted(HorizontalAxisPainter("", labels, 0.0, false));
        // The tick mark from y 235 to 245 is there both times.
        QVERIFY(!isWhite(withGrid, 200, 236));
        QVERIFY(!isWhite(withoutGrid, 200, 236));
        // The dotted grid line runs up to the top of the plot area.
        QVERIFY(inkedCount(withGrid, QRect(199, 60, 3, 170)) > 20);
        QCOMPARE(inkedCount(withoutGrid, QRect(199, 60, 3, 170)), 0);
    }

    void horizontalLabelsBelowTheLine()
    {
        const QImage image = painted(HorizontalAxisPainter("", Labels{{5.0, "8"}}, 0.0, false));
        const QRect label = inked(image, QRect(150, 246, 100, 54));
        QVERIFY(!label.isEmpty());
        QVERIFY(qAbs(label.center().x() - 200) <= 4);
        QVERIFY(qAbs(label.center().y() - 260) <= 5);
    }

    void verticalAxisInItsColour()
    {
        QColor pen;
        const QImage image = painted(VerticalAxisPainter("U<sub>1</sub>/U<sub>n</sub>",
                                                         Labels{{5.0, "5"}, {12.0, "12"}}, 0.0,
                                                         true, QColor(Qt::red), 60),
                                     &pen);
        QCOMPARE(pen, QColor(Qt::red));
        QCOMPARE(image.pixel(80, 150), qRgb(255, 0, 0));
        // Tick mark from x 75 to 85 and the dotted grid across the plot area at world y 5.
        QVERIFY(!isWhite(image, 77, 150));
        QVERIFY(inkedCount(image, QRect(90, 149, 230, 3)) > 20);
        // The label 60 pixels left of the line; the one outside the plot area is left out.
        const QRect label = inked(image, QRect(0, 130, 70, 40));
        QVERIFY(!label.isEmpty());
        QVERIFY(qAbs(label.center().x() - 20) <= 4);
        QVERIFY(qAbs(label.center().y() - 150) <= 5);
        QCOMPARE(inkedCount(image, QRect(0, 0, 40, 60)), 0);
        // The rich-text title is centred 30 pixels above the plot area.
        const QRect title = inked(image, QRect(0, 0, 400, 58));
        QVERIFY(!title.isEmpty());
        QVERIFY(qAbs(title.center().x() - 80) <= 4);
        QVERIFY(title.top() < 30 && title.bottom() > 30);
    }
};

VTL_TEST_MAIN(TstAxisPainters)
#include "tst_axispainters.moc"
