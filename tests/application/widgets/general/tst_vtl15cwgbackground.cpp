// ctest-labels: gui
// The main window's work area: grey where the picture does not reach, the picture and the logo
// hugging the bottom-right corner at any size, and only the corner's part of them when the area is
// smaller than the picture.
#include "Vtl15CwgBackground.h"
#include "VtlTest.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

QImage painted(Vtl15CwgBackground& background, const QSize& size)
{
    background.resize(size);
    return background.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The picture over the grey, as the area shows it.
QImage onGrey(const QPixmap& picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(QColor(Vtl15CwgBackground::kFieldColour));
    QPainter painter(&image);
    painter.drawPixmap(0, 0, picture);
    return image;
}

} // namespace

class TstVtl15CwgBackground : public QObject
{
    Q_OBJECT

private slots:
    void picturesLoad()
    {
        Vtl15CwgBackground background;
        QVERIFY(!background.picture().isNull());
        QVERIFY(!background.logo().isNull());
        QVERIFY(background.testAttribute(Qt::WA_OpaquePaintEvent));
        // The logo sits inside the picture's corner.
        QVERIFY(background.logo().width() <= background.picture().width());
        QVERIFY(background.logo().height() <= background.picture().height());
    }

    void largerAreaIsGreyAboveAndLeftOfTheCorner()
    {
        Vtl15CwgBackground background;
        const QSize picture = background.picture().size();
        const QSize size = picture + QSize(300, 200);
        const QImage image = painted(background, size);
        const QRgb grey = QColor(Vtl15CwgBackground::kFieldColour).rgb();
        for (const QPoint& point : {QPoint(0, 0), QPoint(size.width() - 1, 0),
                                    QPoint(0, size.height() - 1), QPoint(299, 199)})
            QCOMPARE(image.pixel(point), grey);
        // The corner holds the picture with the logo over its bottom-right corner.
        QImage expected = onGrey(background.picture());
        {
            QPainter painter(&expected);
            painter.drawPixmap(picture.width() - background.logo().width(),
                               picture.height() - background.logo().height(), background.logo());
        }
        QCOMPARE(image.copy(QRect(QPoint(300, 200), picture)), expected);
    }

    void smallerAreaShowsTheCornerOnly()
    {
        Vtl15CwgBackground background;
        const QSize picture = background.picture().size();
        const QSize size(picture.width() / 2, picture.height() / 3);
        const QImage image = painted(background, size);
        const QImage whole = onGrey(background.picture());
        // Above the logo the area shows the picture's own bottom-right part.
        const int above = size.height() - background.logo().height();
        QVERIFY(above > 0);
        QCOMPARE(image.copy(0, 0, size.width(), above),
                 whole.copy(picture.width() - size.width(), picture.height() - size.height(),
                            size.width(), above));
    }
};

VTL_TEST_MAIN(TstVtl15CwgBackground)
#include "tst_vtl15cwgbackground.moc"
