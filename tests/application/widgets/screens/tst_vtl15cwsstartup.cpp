// ctest-labels: gui
// The start-up splash: its picture chosen by the system's country, the frameless window of its
// size with the empty progress bar along its foot; each country's picture loads. Its mask is the
// one Qt's heuristic gives, pixel for pixel.
#include "HeuristicMask.h"
#include "Vtl15CwsStartup.h"
#include "VtlTest.h"

#include <QtGui/QBitmap>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QProgressBar>

using Vtl15::Vtl15CwsStartup;

namespace {

// A picture of the given size on a background, with rectangles of other colours on it.
QImage pictureWith(QSize size, QColor background, const QList<QPair<QRect, QColor>>& shapes,
                   QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    for (const auto& shape : shapes)
        painter.fillRect(shape.first, shape.second);
    painter.end();
    return image.convertToFormat(format);
}

// A wall of one colour winding inwards: the background between its turns reaches the edge only
// through a long way round, the case where a sweep-until-stable takes many sweeps.
QImage spiral()
{
    QList<QPair<QRect, QColor>> walls;
    int left = 2, top = 2, right = 61, bottom = 45;
    while (right - left > 4 && bottom - top > 4) {
        walls << qMakePair(QRect(left, top, right - left + 1, 1), QColor(Qt::blue));
        walls << qMakePair(QRect(right, top, 1, bottom - top + 1), QColor(Qt::blue));
        walls << qMakePair(QRect(left + 2, bottom, right - left - 1, 1), QColor(Qt::blue));
        walls << qMakePair(QRect(left + 2, top + 2, 1, bottom - top - 1), QColor(Qt::blue));
        left += 4, top += 4, right -= 4, bottom -= 4;
    }
    return pictureWith({64, 48}, Qt::white, walls);
}

} // namespace

class TstVtl15CwsStartup : public QObject
{
    Q_OBJECT

private slots:
    void pictureByCountry_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("path");
        QTest::newRow("Poland") << int(QLocale::Poland)
                                << ":/pixmaps/application/splash/Vantrelka.png";
        QTest::newRow("Germany") << int(QLocale::Germany)
                                 << ":/pixmaps/application/splash/Vantrel.png";
        QTest::newRow("any other")
            << int(QLocale::AnyCountry) << ":/pixmaps/application/splash/Vantrel.png";
    }
    void pictureByCountry()
    {
        QFETCH(int, country);
        QFETCH(QString, path);
        QCOMPARE(Vtl15CwsStartup::picturePath(QLocale::Country(country)), path);
        Vtl15CwsStartup splash; // registers the pictures
        const QImage picture(path);
        QCOMPARE(picture.size(), QSize(Vtl15CwsStartup::kWidthPx, Vtl15CwsStartup::kHeightPx));
        // A clear corner, so the heuristic mask has an outline to follow.
        QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
    }

    void maskAsQtGivesIt_data()
    {
        QTest::addColumn<QImage>("image");
        for (const char* name : {"Vantrel", "Vantrelka"}) {
            Vtl15CwsStartup splash; // registers the pictures
            const QPixmap picture = QPixmap::fromImage(
                QImage(QStringLiteral(":/pixmaps/application/splash/%1.png").arg(name)));
            QTest::newRow(name) << picture.toImage();
        }
        const QSize size(20, 12);
        QTest::newRow("a shape on the background")
            << pictureWith(size, Qt::white, {{QRect(4, 3, 8, 5), Qt::red}});
        QTest::newRow("a hole of background colour inside a shape") << pictureWith(
            size, Qt::white, {{QRect(2, 2, 12, 8), Qt::red}, {QRect(5, 4, 3, 3), Qt::white}});
        QTest::newRow("the shape reaches the edge")
            << pictureWith(size, Qt::white, {{QRect(0, 0, 20, 4), Qt::green}});
        QTest::newRow("top-left corner unlike the others")
            << pictureWith(size, Qt::white, {{QRect(0, 0, 1, 1), Qt::red}});
        QTest::newRow("bottom corners agree, top ones not")
            << pictureWith(size, Qt::white,
                           {{QRect(0, 0, 1, 1), Qt::red},
                            {QRect(19, 0, 1, 1), Qt::green},
                            {QRect(0, 6, 20, 6), Qt::blue},
                            {QRect(8, 2, 3, 3), Qt::blue}});
        QTest::newRow("every corner its own colour")
            << pictureWith(size, Qt::white,
                           {{QRect(0, 0, 1, 1), Qt::red},
                            {QRect(19, 0, 1, 1), Qt::green},
                            {QRect(0, 11, 1, 1), Qt::blue},
                            {QRect(19, 11, 1, 1), Qt::yellow}});
        QTest::newRow("transparent background, alpha ignored")
            << pictureWith(size, QColor(0, 0, 0, 0), {{QRect(3, 3, 5, 5), QColor(0, 0, 0, 128)}});
        QTest::newRow("a winding way to the edge") << spiral();
        QTest::newRow("16-bit picture")
            << pictureWith(size, Qt::white, {{QRect(4, 3, 8, 5), Qt::red}}, QImage::Format_RGB16);
        QTest::newRow("one pixel") << pictureWith({1, 1}, Qt::white, {});
        QTest::newRow("one row") << pictureWith({9, 1}, Qt::white, {{QRect(3, 0, 2, 1), Qt::red}});
    }
    void maskAsQtGivesIt()
    {
        QFETCH(QImage, image);
        const QImage expected = image.createHeuristicMask(true);
        const QImage mask = Vtl15::heuristicMask(image);
        QCOMPARE(mask.size(), expected.size());
        QCOMPARE(mask.format(), expected.format());
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x)
                QVERIFY2(mask.pixelIndex(x, y) == expected.pixelIndex(x, y),
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
        QCOMPARE(mask.colorTable(), expected.colorTable());
    }

    void framelessWithItsBar()
    {
        Vtl15CwsStartup splash;
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(splash.windowTitle(), QString("Startup splash screen"));
        // The picture of the name, its rounded corners left out of the window by the mask.
        const QPixmap picture = splash.pixmap();
        QCOMPARE(picture.size(), QSize(Vtl15CwsStartup::kWidthPx, Vtl15CwsStartup::kHeightPx));
        QVERIFY(!splash.mask().isEmpty());
        QVERIFY(!splash.mask().contains(QPoint(0, 0)));
        QVERIFY(splash.mask().contains(QPoint(splash.width() / 2, splash.height() / 2)));
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QProgressBar* bar = splash.progressBar();
        QCOMPARE(bar->height(), Vtl15CwsStartup::kBarHeightPx);
        QCOMPARE(bar->value(), 0);
        QVERIFY(!bar->isTextVisible());
        // Along the foot, across the whole width.
        QCOMPARE(bar->geometry().bottom(), splash.height() - 1);
        QCOMPARE(bar->width(), splash.width());
    }
};

VTL_TEST_MAIN(TstVtl15CwsStartup)
#include "tst_vtl15cwsstartup.moc"
