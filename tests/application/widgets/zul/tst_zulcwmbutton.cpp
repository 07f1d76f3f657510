// ctest-labels: gui
// The picture buttons of the live-plot component: the button icon table and its state paths,
// the pictures of the plot buttons, and the press-and-hold zoom-back button.
#include "ButtonIcons.h"
#include "VtlTest.h"
#include "ZulCwmButton.h"
#include "ZulResources.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

using namespace Zul;

namespace {

// The menu rows below append a file name to this prefix; the two title bar rows lie in another
// folder and spell out their whole path.
const QString kMenu = QStringLiteral(":/main_menu/resources/images/main_menu/");

// Sends through sendEvent, which returns only after the widget has handled the event, so a test
// can count signals on its very next line.
void sendMouse(QWidget* widget, QEvent::Type type)
{
    const QPointF position(5, 5);
    // The fifth argument is the button that caused the event and the sixth the buttons held after
    // it: left on a press, none on a release.
    QMouseEvent event(
        type, position, position, widget->mapToGlobal(position.toPoint()), Qt::LeftButton,
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Slots ending in _data run first and fill the rows for the slot of the same name, which then runs
// once per row. The other slots run once.
class TstZulCwmButton : public QObject
{
    Q_OBJECT

private slots:
    void iconTablePaths_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("path");
        QTest::newRow("0") << 0 << kMenu + "icon_main_menu_oscillograms.png";
        QTest::newRow("17") << 17 << kMenu + "icon_main_menu_plot_zoomin_normal.png";
        QTest::newRow("18") << 18 << kMenu + "icon_main_menu_plot_zoomout_normal.png";
        QTest::newRow("23 title bar")
            << 23 << ":/icons_window/resources/images/title_bar/icon_title_bar_home.png";
        QTest::newRow("26 title bar")
            << 26 << ":/icons_window/resources/images/title_bar/icon_title_bar_analysis.png";
        // Numbers 28 and 60 share one picture, so a path can't be turned back into a single icon
        // number.
        QTest::newRow("28 as 60") << 28
                                  << kMenu + "icon_main_menu_plot_harmonics_hide_I_normal.png";
        QTest::newRow("60 as 28") << 60
                                  << kMenu + "icon_main_menu_plot_harmonics_hide_I_normal.png";
        // A number without a picture gives an empty path. The rows 70 and 71 check the same on
        // both sides of a boundary.
        QTest::newRow("29 missing") << 29 << QString();
        QTest::newRow("49 missing") << 49 << QString();
        QTest::newRow("65") << 65 << kMenu + "icon_main_menu_close_submenu_normal.png";
        QTest::newRow("70") << 70 << kMenu + "icon_main_menu_scroll_down_normal.png";
        QTest::newRow("71 missing") << 71 << QString();
    }
    void iconTablePaths()
    {
        QFETCH(int, icon);
        // The cast lets a row use a number that has no named icon, such as 29 or 71.
        QTEST(buttonIconPath(ButtonIcon(icon)), "path");
    }

    // The clicked picture of the two-state lookup, and the clicked and disabled pictures of the
    // three-state lookup.
    void statePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("stateClicked");
        QTest::addColumn<QString>("disabled");
        QTest::newRow("with _normal") << "a/x_normal.png"
                                      << "a/x_clicked.png"
                                      << "a/x_clicked.png"
                                      << "a/x_disabled.png";
        // Without a state ending the two lookups differ: the two-state one puts _clicked before
        // .png, the three-state one returns the path unchanged.
        QTest::newRow("without _normal") << "a/icon_main_menu_timeplot.png"
                                         << "a/icon_main_menu_timeplot_clicked.png"
                                         << "a/icon_main_menu_timeplot.png"
                                         << "a/icon_main_menu_timeplot.png";
        // The three-state lookup takes _clicked as a state ending and swaps it for _disabled. The
        // two-state lookup replaces only _normal, so here it adds a second _clicked.
        QTest::newRow("clicked file") << "a/y_clicked.png"
                                      << "a/y_clicked_clicked.png"
                                      << "a/y_clicked.png"
                                      << "a/y_disabled.png";
        // The ending is matched by case, so _NORMAL counts as no ending at all.
        QTest::newRow("case kept") << "a/z_NORMAL.png"
                                   << "a/z_NORMAL_clicked.png"
                                   << "a/z_NORMAL.png"
                                   << "a/z_NORMAL.png";
    }
    void statePaths()
    {
        QFETCH(QString, path);
        QTEST(clickedPicturePath(path), "clicked");
        QTEST(statePicturePath(path, ButtonIconState::Clicked), "stateClicked");
        QTEST(statePicturePath(path, ButtonIconState::Disabled), "disabled");
        // The expected normal path is derived from the disabled one: a/y_clicked.png gives
        // a/y_disabled.png and from that a/y_normal.png. A path without a state ending has nothing
        // to replace, so both calls must return it unchanged.
        QCOMPARE(statePicturePath(path, ButtonIconState::Normal),
                 statePicturePath(path, ButtonIconState::Disabled)
                     .replace("_disabled.png", "_normal.png"));
    }

    void plotButtonPicturesAreShipped()
    {
        // The pictures are read from resource paths (":/..."), so the resources are set up before
        // the first lookup.
        initResources();
        for (ButtonIcon icon : {kIconZoomIn, kIconZoomOut, kIconCloseSubmenu}) {
            QVERIFY2(!buttonIconPixmap(icon, false).isNull(), qPrintable(buttonIconPath(icon)));
            QVERIFY2(!buttonIconPixmap(icon, true).isNull(), qPrintable(buttonIconPath(icon)));
            // Pictures that load could still be one and the same, so the pixels are compared too.
            // QPixmap has no comparison of its own, hence the images.
            QVERIFY(buttonIconPixmap(icon, false).toImage()
                    != buttonIconPixmap(icon, true).toImage());
        }
        QVERIFY(buttonIconPixmap(ButtonIcon(29), false).isNull());
        QVERIFY(buttonIconStatePixmap(ButtonIcon(49), ButtonIconState::Clicked).isNull());
        // No disabled pictures are shipped.
        QVERIFY(!buttonIconStatePixmap(kIconZoomIn, ButtonIconState::Clicked).isNull());
        // The lookup does not fall back to the normal picture when the one for the state is
        // absent; callers get a null pixmap.
        QVERIFY(buttonIconStatePixmap(kIconZoomIn, ButtonIconState::Disabled).isNull());
        const QPixmap in = buttonIconPixmap(kIconZoomIn, false);
        // The pair is one pixmap with the first picture on the left and the second beside it,
        // hence twice the width at the same height.
        const QPixmap pair = buttonIconPairPixmap(kIconZoomIn, kIconZoomOut, false);
        QCOMPARE(pair.size(), QSize(2 * in.width(), in.height()));
        // Images of different formats can compare unequal with the same pixels, so the single
        // picture is converted to the format of the pair first.
        QCOMPARE(pair.toImage().copy(0, 0, in.width(), in.height()),
                 in.toImage().convertToFormat(pair.toImage().format()));
        // With one picture missing the pair shrinks to the other one; with both missing it is
        // null.
        QCOMPARE(buttonIconPairPixmap(kIconZoomIn, ButtonIcon(29), true).size(), in.size());
        QVERIFY(buttonIconPairPixmap(ButtonIcon(29), ButtonIcon(49), false).isNull());
        for (const char* arrow : {"up", "down", "up_disabled", "down_disabled"})
            QVERIFY(!QPixmap(QStringLiteral(":/qss/resources/images/qss/scrollbarvertical/"
                                            "scrollbar_horizontal_arrow_%1.png")
                                 .arg(QLatin1String(arrow)))
                         .isNull());
    }

    void buttonTakesItsPicturesAndOptions()
    {
        ZulCwmButton button(kIconZoomIn, true, true);
        QVERIFY(!button.parent());
        QVERIFY(button.isCheckable());
        QVERIFY(button.flag());
        QCOMPARE(button.iconSize(), QSize(150, 55));
        // The extent 55 bounds both width and height of the returned pixmap. QIcon falls back to
        // the other state's picture when one is not set, so the two images differ only if
        // unchecked and checked each got their own.
        const QImage off = button.icon().pixmap(55, QIcon::Normal, QIcon::Off).toImage();
        const QImage on = button.icon().pixmap(55, QIcon::Normal, QIcon::On).toImage();
        QVERIFY(!off.isNull() && !on.isNull());
        QVERIFY(off != on);
    }

    void shortPressClicks()
    {
        ZulCwpLivePlotHoldButton button;
        QVERIFY(!button.isCheckable());
        QVERIFY(!button.flag());
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QSignalSpy held(&button, &ZulCwmButton::signalPressedLonger);
        const QList<QTimer*> timers = button.findChildren<QTimer*>();
        // The hold timer is found as the button's only QTimer child. A second timer in the button
        // would make first() ambiguous, so the count is checked before it is used.
        QCOMPARE(timers.size(), 1);
        QSignalSpy ranOut(timers.first(), &QTimer::timeout);
        sendMouse(&button, QEvent::MouseButtonPress);
        // The press is not passed on: the button never looks sunken.
        QVERIFY(!button.isDown());
        sendMouse(&button, QEvent::MouseButtonRelease);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(held.count(), 0);
        // The timer still runs out later and finds nothing pressed.
        QVERIFY(ranOut.wait(ZulCwpLivePlotHoldButton::kHoldMs + VtlTest::kWaitTimeoutMs));
        QCOMPARE(held.count(), 0);
        QCOMPARE(clicked.count(), 1);
    }

    void holdingTwoSecondsGivesOnlyTheLongPress()
    {
        ZulCwpLivePlotHoldButton button;
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QSignalSpy held(&button, &ZulCwmButton::signalPressedLonger);
        sendMouse(&button, QEvent::MouseButtonPress);
        // The macro keeps the event loop running while it polls, which lets the hold timer fire.
        // Its limit must be longer than the hold time, which is not added here.
        QTRY_COMPARE_WITH_TIMEOUT(held.count(), 1, VtlTest::kWaitTimeoutMs);
        // The long press has used up the press, so this release must not count as a click as well.
        sendMouse(&button, QEvent::MouseButtonRelease);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(held.count(), 1);
        // A release without a press does nothing either.
        sendMouse(&button, QEvent::MouseButtonRelease);
        QCOMPARE(clicked.count(), 0);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included here;
// without it the meta-object is undefined and the program does not link.
VTL_TEST_MAIN(TstZulCwmButton)
#include "tst_zulcwmbutton.moc"
