// ctest-labels: gui
// The time line over a span band: its overview mapping, the drag mode chosen by hovering, the
// drags of either end and of the whole selected range, and its picture; the time bar below the
// band: its tick labels, ticks and the unit label that hides the ticks under it.
#include "FakeHistoryProjection.h"
#include "Vtl15CwhHistorySpan.h"
#include "Vtl15CwhTimeBar.h"
#include "Vtl15CwhTimeLine.h"
#include "VtlTest.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

using namespace Vtl15;
using VtlTest::FakeHistoryProjection;

namespace {

// One unit is 2^20 ns; the time line maps the 102400 units of the available range onto 400
// pixels, 256 units a pixel, so that its scale is an exact power of two.
constexpr quint64 kUnitNs = quint64(1) << 20;
constexpr quint64 kBaseUnits = 1620000000000ULL;
constexpr double kBandScale = 1.0 / kUnitNs / 25; // 25 units per band pixel
constexpr qint64 kUnitsPerLinePixel = 256;
constexpr qint64 kAvailableUnits = 102400;

quint64 stamp(qint64 units)
{
    return (kBaseUnits + units) * kUnitNs;
}

quint64 linePixel(qint64 pixel)
{
    return stamp(pixel * kUnitsPerLinePixel);
}

struct Fixture
{
    Fixture()
        : projection({"Configuration No. 1"})
        , selection(new Vtl15CpaSelection(0, 0))
        , band(1, nullptr, &slider)
        , timeLine(nullptr, &band)
        , timeBar(nullptr, &band)
    {
        bandViewport.resize(400, 100);
        band.setViewport(&bandViewport);
        bandViewport.installEventFilter(&band);
        lineViewport.resize(400, 50);
        // The owning view tracks the mouse over the time line: hovering chooses the drag.
        lineViewport.setMouseTracking(true);
        timeLine.setViewport(&lineViewport);
        lineViewport.installEventFilter(&timeLine);
        barViewport.resize(400, 40);
        timeBar.setViewport(&barViewport);
        barViewport.installEventFilter(&timeBar);
        selection->setRange(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(stamp(0)),
                                                  Vtl15CmtDateTime(stamp(kAvailableUnits))));
        selection->setSelectedRange(Vtl15CmtDateTime(linePixel(100)),
                                    Vtl15CmtDateTime(linePixel(200)));
        band.setProjection(&projection, selection);
        band.setView(static_cast<double>(stamp(1000)), kBandScale);
    }

    void send(QEvent::Type type, int x, Qt::MouseButtons buttons)
    {
        const QPoint pos(x, 20);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pos, lineViewport.mapToGlobal(pos), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&lineViewport, &event);
    }

    QWidget bandViewport;
    QWidget lineViewport;
    QWidget barViewport;
    QScrollBar slider{Qt::Vertical};
    FakeHistoryProjection projection;
    QSharedPointer<Vtl15CpaSelection> selection;
    Vtl15CwhHistorySpan band;
    Vtl15CwhTimeLine timeLine;
    Vtl15CwhTimeBar timeBar;
};

QImage grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TstVtl15CwhTimeLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Vtl15CmtDateTimeRange>(); }

    void overviewMapsTheAvailableRange()
    {
        Fixture f;
        QCOMPARE(f.timeLine.overviewScale(), 1.0 / (kUnitsPerLinePixel * kUnitNs));
        QCOMPARE(f.timeLine.toPixel(static_cast<double>(linePixel(123))), 123);
        QCOMPARE(f.timeLine.fromPixel(123), static_cast<double>(linePixel(123)));
        // The band shows 400 pixels of 25 units from unit 1000: pixels 3 to 42 of the time line.
        QCOMPARE(f.timeLine.bandBegin(), stamp(1000));
        QCOMPARE(f.timeLine.bandEnd(), stamp(11000));
    }

    void anEmptyAvailableRangeHasNoScale()
    {
        Fixture f;
        f.selection->setRange(
            Vtl15CmtDateTimeRange(Vtl15CmtDateTime(stamp(5)), Vtl15CmtDateTime(stamp(5))));
        QCOMPARE(f.timeLine.overviewScale(), 0.0);
        QCOMPARE(f.timeLine.toPixel(static_cast<double>(stamp(80))), 0);
        QCOMPARE(f.timeLine.fromPixel(250), static_cast<double>(stamp(5)));
        // Painting and dragging do not fail.
        f.send(QEvent::MouseMove, 150, Qt::NoButton);
        f.send(QEvent::MouseButtonPress, 150, Qt::LeftButton);
        f.send(QEvent::MouseMove, 170, Qt::LeftButton);
        QVERIFY(!grab(f.lineViewport).isNull());
        QCOMPARE(f.selection->selectedFrom().nanoseconds(), stamp(5));
    }

    void hoveringChoosesTheDragMode_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("mode");
        // The selected range lies on pixels 100 to 200.
        QTest::newRow("left of the range") << 50 << int(Vtl15CwhTimeLine::DragMode_Begin);
        QTest::newRow("right of the range") << 250 << int(Vtl15CwhTimeLine::DragMode_End);
        QTest::newRow("on the begin") << 100 << int(Vtl15CwhTimeLine::DragMode_Begin);
        QTest::newRow("on the end") << 200 << int(Vtl15CwhTimeLine::DragMode_End);
        QTest::newRow("near the begin") << 110 << int(Vtl15CwhTimeLine::DragMode_Begin);
        QTest::newRow("the middle") << 150 << int(Vtl15CwhTimeLine::DragMode_Range);
        QTest::newRow("more than a tenth off the middle")
            << 144 << int(Vtl15CwhTimeLine::DragMode_Begin);
        QTest::newRow("within a tenth") << 146 << int(Vtl15CwhTimeLine::DragMode_Range);
        QTest::newRow("within a tenth towards the end")
            << 154 << int(Vtl15CwhTimeLine::DragMode_Range);
        QTest::newRow("near the end") << 160 << int(Vtl15CwhTimeLine::DragMode_End);
    }

    void hoveringChoosesTheDragMode()
    {
        QFETCH(int, x);
        QFETCH(int, mode);
        Fixture f;
        QCOMPARE(f.timeLine.dragMode(), int(Vtl15CwhTimeLine::DragMode_None));
        f.send(QEvent::MouseMove, x, Qt::NoButton);
        QCOMPARE(f.timeLine.dragMode(), mode);
    }

    void leftButtonDrags_data()
    {
        QTest::addColumn<int>("hover");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("end");
        QTest::newRow("the begin") << 100 << 80 << 80 << 200;
        QTest::newRow("the end") << 200 << 240 << 100 << 240;
        QTest::newRow("the whole range") << 150 << 170 << 120 << 220;
        QTest::newRow("the whole range back") << 150 << 110 << 60 << 160;
        // At an edge of the available range (pixels 0 to 400) the range stops, its length kept.
        QTest::newRow("the whole range past the end") << 150 << 400 << 300 << 400;
        QTest::newRow("the whole range past the begin") << 150 << -100 << 0 << 100;
    }

    void leftButtonDrags()
    {
        QFETCH(int, hover);
        QFETCH(int, to);
        QFETCH(int, from);
        QFETCH(int, end);
        Fixture f;
        f.send(QEvent::MouseMove, hover, Qt::NoButton);
        f.send(QEvent::MouseButtonPress, hover, Qt::LeftButton);
        // The drag keeps the mode chosen while hovering.
        f.send(QEvent::MouseMove, (hover + to) / 2, Qt::LeftButton);
        f.send(QEvent::MouseMove, to, Qt::LeftButton);
        QCOMPARE(f.selection->selectedFrom().nanoseconds(), linePixel(from));
        QCOMPARE(f.selection->selectedTo().nanoseconds(), linePixel(end));
        // Another button combination changes nothing.
        f.send(QEvent::MouseMove, 300, Qt::LeftButton | Qt::RightButton);
        QCOMPARE(f.selection->selectedFrom().nanoseconds(), linePixel(from));
        QCOMPARE(f.selection->selectedTo().nanoseconds(), linePixel(end));
    }

    void bandDoubleClickReachesTheTimeLine()
    {
        Fixture f;
        QSignalSpy doubleClicked(&f.timeLine, &Vtl15CwhTimeLine::signalDblClicked);
        // The band's single line is centred at y 71.67 on its 100 pixels.
        const QPoint pos(50, 71);
        QMouseEvent event(QEvent::MouseButtonDblClick, pos, pos, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&f.bandViewport, &event);
        QCOMPARE(doubleClicked.count(), 1);
    }

    void pictureShowsVisibleStripTrackAndHandles()
    {
        Fixture f;
        const QImage image = grab(f.lineViewport);
        const QColor background = image.pixelColor(300, 3);
        // The band's visible part, pixels 3 to 41, in orange above the track.
        const QColor strip = image.pixelColor(20, 3);
        QVERIFY2(strip != background && strip.red() > strip.blue(), qPrintable(strip.name()));
        QCOMPARE(image.pixelColor(3, 3), strip);
        QCOMPARE(image.pixelColor(41, 3), strip);
        QCOMPARE(image.pixelColor(42, 3), background);
        // The selected track between the handles, the grey track outside it.
        QCOMPARE(image.pixelColor(150, 20), QColor(92, 140, 204));
        QCOMPARE(image.pixelColor(300, 20), QColor(205, 208, 214));
        // The handles' own colour below their letters.
        QCOMPARE(image.pixelColor(101, 35), QColor(40, 70, 120));
        QCOMPARE(image.pixelColor(198, 35), QColor(40, 70, 120));
        // The middle arrow shows only while the whole range is the drag.
        f.send(QEvent::MouseMove, 150, Qt::NoButton);
        QCOMPARE(grab(f.lineViewport).pixelColor(150, 23), QColor(Qt::white));
        f.send(QEvent::MouseMove, 110, Qt::NoButton);
        QCOMPARE(grab(f.lineViewport).pixelColor(150, 23), QColor(92, 140, 204));
    }

    void timeBarHidesTheTicksUnderTheUnitLabel()
    {
        Fixture f;
        // The first paint learns the unit label, the second leaves the ticks under it out.
        grab(f.barViewport);
        const QString unit = Vtl15CwhTimeBar::unitLabel();
        QVERIFY(!unit.isEmpty());
        const QImage image = grab(f.barViewport);
        QCOMPARE(Vtl15CwhTimeBar::unitLabel(), unit);
        // The ticks reach from the middle (20) to the bottom, below the unit label's text.
        const QColor background = image.pixelColor(1, 36);
        QVector<int> ticks;
        for (int x = 1; x < image.width() - 1; ++x) {
            if (image.pixelColor(x, 36).lightness() < background.lightness() - 20)
                ticks.append(x);
        }
        QVERIFY2(ticks.size() >= 2, qPrintable(QString::number(ticks.size())));
        const int unitWidth = QFontMetrics(f.barViewport.font())
                                  .boundingRect(QRect(0, 0, 99, 99), Qt::AlignLeft, unit)
                                  .width();
        for (int x : ticks) {
            QVERIFY2(x < 200 - unitWidth / 2 - 1 || x > 200 + unitWidth / 2,
                     qPrintable(
                         QStringLiteral("tick at %1 under a label %2 wide").arg(x).arg(unitWidth)));
        }
        // Mouse and wheel events are taken and change nothing.
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 5), QPoint(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QVERIFY(f.timeBar.eventFilter(&f.barViewport, &press));
    }
};

VTL_TEST_MAIN(TstVtl15CwhTimeLine)
#include "tst_vtl15cwhtimeline.moc"
