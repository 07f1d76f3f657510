// ctest-labels: gui
// The start-up splash: its picture chosen by the system's country, the frameless window of its
// size with the empty progress bar along its foot; each country's picture loads.
#include "Vtl15CwsStartup.h"
#include "VtlTest.h"

#include <QtGui/QBitmap>
#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtWidgets/QProgressBar>

using Vtl15::Vtl15CwsStartup;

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
