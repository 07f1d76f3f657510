// ctest-labels: gui
// The history band over a fake projection: the time-to-pixel mapping and its clamping, zoom about
// a pixel, the line geometry, synthetic mouse events and what they report, and the picture of
// the band (grid, selection, separators, span bars, point marks, hover label) read back as pixels.
#include "FakeHistoryProjection.h"
#include "LogToFile.h"
#include "UserFolders.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CpaTimelinePoint.h"
#include "Vtl15CpaTimelineSelector.h"
#include "Vtl15CwhHistoryPoints.h"
#include "Vtl15CwhHistorySpan.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidget>

#include <memory>

using namespace Vtl15;
using VtlTest::FakeHistoryProjection;

namespace {

// At a scale of 2^-20 pixels per nanosecond every stamp below is a whole pixel, exactly, also as
// a double: stamp(p) lies on pixel p of a view that begins at stamp(0).
constexpr quint64 kNsPerPixel = quint64(1) << 20;
// Multiplied by 2^20 this gives about 1.7e18 ns, well below the 9.2e18 limit of a signed 64-bit
// count, so the casts to qint64 further down cannot overflow. The pixel number itself needs 41
// bits and so fits the 53 bits of a double's mantissa.
constexpr quint64 kBasePixel = 1620000000000ULL; // in 2023
// A negative power of two, so multiplying by it changes just the exponent of a double and adds no
// rounding error.
constexpr double kScale = 1.0 / kNsPerPixel;
// This is 250 viewports of 400 pixels, so a view can lie far from both ends as well as run into
// them.
constexpr qint64 kAvailablePixels = 100000;

quint64 stamp(qint64 pixel)
{
    // A negative pixel works too: it is converted to unsigned, and the sum wraps round to
    // kBasePixel minus its amount. The title test relies on this for its selection at -10 to -5.
    return (kBasePixel + pixel) * kNsPerPixel;
}

// The inverse of stamp() for pixels near the view. Stamps on whole pixels come back exactly, which
// the comparisons with 0.0 need, since QCOMPARE's relative tolerance shrinks to nothing there.
double pixelsOf(double time)
{
    return (time - static_cast<double>(stamp(0))) * kScale;
}

// A point band that remembers what it was asked to show as a tool tip.
class RecordingPoints : public Vtl15CwhHistoryPoints
{
public:
    using Vtl15CwhHistoryPoints::Vtl15CwhHistoryPoints;
    QString lastToolTip;

protected:
    // Builds the text with the base class's toolTipText() and stores it instead of showing it, so
    // a test can read the text without a tool tip window. A later hover overwrites it.
    void showToolTip(const QPoint& globalPos, double time, quint8 clampType) override
    {
        Q_UNUSED(globalPos)
        lastToolTip = toolTipText(time, clampType);
    }
};

// A band of either kind on a 400 x 215 viewport over a projection, with the available range of
// 100000 pixels, the selected range 100 to 200 and the view at the range's begin.
struct Fixture
{
    // The order of the set-up matters. The viewport gets its size and the selection its available
    // range before setView(), which clamps against both, and the projection must be bound by then
    // because an unbound band ignores setView().
    explicit Fixture(const QString& kind, const QStringList& lines = {"Line 0", "Line 1"},
                     int stacking = 1, qint64 timeShift = 0)
        : projection(lines)
        , selection(new Vtl15CpaSelection(timeShift, 0))
    {
        // A QScrollBar starts with the range 0 to 99. With 0 to 0 its value is held at 0, so the
        // lines are not scrolled until painting or a test widens the range.
        slider.setRange(0, 0);
        if (kind == QLatin1String("span"))
            band.reset(new Vtl15CwhHistorySpan(stacking, nullptr, &slider));
        else
            band.reset(new RecordingPoints(stacking, nullptr, &slider));
        viewport.resize(400, 215);
        band->setViewport(&viewport);
        // The band is not a widget under test itself: it sees the viewport's paint, resize and
        // mouse events as an event filter. Without this line neither send() nor picture() would
        // reach it.
        viewport.installEventFilter(band.get());
        // Qt drops a mouse move with no button held before the widget's event filters when
        // tracking is off, so the hover tests would see nothing.
        viewport.setMouseTracking(true);
        selection->setRange(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(stamp(0)),
                                                  Vtl15CmtDateTime(stamp(kAvailablePixels))));
        selectPixels(100, 200);
        band->setProjection(&projection, selection);
        // Has to come last. The view now shows pixels 0 to 399 at one pixel per kNsPerPixel, so an
        // x in the viewport equals the argument of stamp().
        band->setView(static_cast<double>(stamp(0)), kScale);
    }

    // Both ends are pixels counted from stamp(0), not from the view's current left edge. Tests
    // that read colours use it to move the orange overlay away from the columns they look at.
    void selectPixels(qint64 from, qint64 to)
    {
        selection->setSelectedRange(Vtl15CmtDateTime(stamp(from)), Vtl15CmtDateTime(stamp(to)));
    }

    // grab() draws the hidden viewport at once, which also delivers a pending resize and makes the
    // band refresh its buffer. RGB32 pixels are opaque, so they compare directly with
    // QColor::rgb().
    QImage picture() { return viewport.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Delivery is synchronous: the band's signals have been emitted by the time this returns. The
    // button is the one that caused the event, while buttons is the state after it, so a release
    // leaves its own button out of it and a move passes NoButton as the cause.
    void send(QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
              Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, pos, viewport.mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&viewport, &event);
    }

    // The order of these members counts. The band is declared last and so destroyed first, while
    // the viewport, slider and projection it was given pointers to still exist.
    QWidget viewport;
    QScrollBar slider{Qt::Vertical};
    FakeHistoryProjection projection;
    QSharedPointer<Vtl15CpaSelection> selection;
    std::unique_ptr<Vtl15CwhHistory> band;
};

// Used as the test for "nothing is drawn here": a pixel passes if it has either grey of the grid,
// so callers need not know where the grid's pattern falls.
bool isGridGrey(QRgb pixel)
{
    return pixel == QColor(224, 224, 224).rgb() || pixel == QColor(240, 240, 240).rgb();
}

// The columns of a row whose pixel has the colour.
QVector<int> columnsWith(const QImage& image, int y, QRgb color)
{
    // Filled from left to right, so first() and last() give the outer edges of a mark. It is empty
    // when the colour is missing, which callers must check before using either.
    QVector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == color)
            columns.append(x);
    }
    return columns;
}

// Searches the full height, so a test can look for the hover label without knowing at which y it
// is placed.
bool anyInColumn(const QImage& image, int x, QRgb color)
{
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == color)
            return true;
    }
    return false;
}

} // namespace

// The tests build their own bands and selections, with a new Fixture for each data row, so view,
// selection and slider values do not leak from one to the next. The temporary folders are shared
// by the whole run.
class TstVtl15CwhHistory : public QObject
{
    Q_OBJECT

    // The band's click traces go to the log file below these folders.
    VtlTest::TemporaryUserFolders m_folders;

private slots:
    // QSignalSpy can store an argument only if its type is known to the meta-type system. Without
    // this registration the ranges carried by signalClicked could not be read back. Qt Test runs
    // this slot before the other tests.
    void initTestCase() { qRegisterMetaType<Vtl15CmtDateTimeRange>(); }

    void setViewKeepsTheViewInTheAvailableRange_data()
    {
        QTest::addColumn<double>("beginPixel");
        QTest::addColumn<double>("pixelsPerUnit"); // scale in units of kScale
        QTest::addColumn<double>("expectedBeginPixel");
        QTest::newRow("inside") << 1000.0 << 1.0 << 1000.0;
        // A view of 400 pixels from 99800 would end at 100200, 200 past the range, so its begin
        // moves back to 99600.
        QTest::newRow("past the end is shifted left") << 99800.0 << 1.0 << 99600.0;
        QTest::newRow("before the begin") << -500.0 << 1.0 << 0.0;
        // At a thousandth of the scale the whole range takes 100 of the 400 pixels. No begin can
        // fill the view, so it is pinned to the range's begin.
        QTest::newRow("range shorter than the viewport") << 50.0 << 0.001 << 0.0;
        // The boundary case: 99600 + 400 is exactly 100000, so nothing may be shifted.
        QTest::newRow("exactly at the end") << 99600.0 << 1.0 << 99600.0;
    }

    void setViewKeepsTheViewInTheAvailableRange()
    {
        QFETCH(double, beginPixel);
        QFETCH(double, pixelsPerUnit);
        QFETCH(double, expectedBeginPixel);
        Fixture f(QStringLiteral("points"));
        f.band->setView(static_cast<double>(stamp(0)) + beginPixel * kNsPerPixel,
                        kScale * pixelsPerUnit);
        QCOMPARE(pixelsOf(f.band->visibleBegin()), expectedBeginPixel);
        QCOMPARE(f.band->timeScale(), kScale * pixelsPerUnit);
        QVERIFY(!f.band->isBufferValid());
        // The time 37 unscaled pixels after the clamped begin must land at 37 times the scale
        // factor, cut to a whole pixel: 37 at full scale, 0 at a thousandth of it.
        QCOMPARE(f.band->toPixel(static_cast<double>(stamp(qint64(expectedBeginPixel) + 37))),
                 qint64(37 * pixelsPerUnit));
    }

    // The new begin follows from the fixed time. Zooming in by 2 at pixel 100 with the view at
    // 50000 keeps 50100 in place, so the begin becomes 50100 - 100 / 2 = 50050. Zooming out to
    // half at pixel 300 gives 50300 - 600 = 49700.
    void zoomAtKeepsTheTimeUnderThePixel_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("factor");
        QTest::newRow("in at 100") << 100.0 << 2.0;
        QTest::newRow("out at 300") << 300.0 << 0.5;
        QTest::newRow("in at the left edge") << 0.0 << 4.0;
        QTest::newRow("in at a fraction") << 123.5 << 8.0;
    }

    void zoomAtKeepsTheTimeUnderThePixel()
    {
        QFETCH(double, x);
        QFETCH(double, factor);
        Fixture f(QStringLiteral("points"));
        // Starting in the middle of the range keeps clamping out of the result. Even the halved
        // scale shows just 800 pixels, from 49700 to 50500; near an end the view would be shifted
        // and the time under x would move.
        f.band->setVisibleBegin(static_cast<double>(stamp(50000)));
        const double before = f.band->fromPixel(x);
        f.band->zoomAt(x, kScale * factor);
        QCOMPARE(f.band->timeScale(), kScale * factor);
        // Doubles of present-day times are 256 ns apart.
        QVERIFY2(qAbs(f.band->fromPixel(x) - before) <= 512.0,
                 qPrintable(QString::number(f.band->fromPixel(x) - before)));
    }

    void centerOnPutsTheTimeInTheMiddle()
    {
        Fixture f(QStringLiteral("points"));
        f.band->centerOn(static_cast<qint64>(stamp(60000)));
        // The middle of 400 pixels numbered 0 to 399 is 199.5, not 200, so the view begins at
        // 59800.5.
        QCOMPARE(pixelsOf(f.band->visibleBegin()), 60000 - 399.0 / 2);
        // Near the end the view stops at the end of the available range.
        f.band->centerOn(static_cast<qint64>(stamp(kAvailablePixels - 10)));
        // Centring 99990 would need a begin of 99790.5, beyond the last possible begin of 99600,
        // so the view is clamped and the time ends up right of the middle.
        QCOMPARE(pixelsOf(f.band->visibleBegin()), double(kAvailablePixels - 400));
    }

    void viewNeedsAProjectionAndAValidScale()
    {
        QScrollBar slider;
        QWidget viewport;
        viewport.resize(400, 200);
        Vtl15CwhHistorySpan band(1, nullptr, &slider);
        band.setViewport(&viewport);
        // With no projection bound the call is ignored: begin and scale keep their initial zeros
        // instead of taking the given values.
        band.setView(1.0e18, kScale);
        QCOMPARE(band.visibleBegin(), 0.0);
        QCOMPARE(band.timeScale(), 0.0);
        // Unbound, the band works on its own selection.
        QVERIFY(band.currentSelection() != nullptr);
        QCOMPARE(band.currentSelection()->timeShift(), qint64(0));
        QCOMPARE(band.currentSelection()->timeShiftMode(), 2);

        Fixture f(QStringLiteral("span"));
        // Compares pointers: once bound, the band works on the very selection object it was given,
        // so changes made through either side are seen by the other.
        QCOMPARE(f.band->currentSelection(), f.selection.data());
        // A refused scale must also leave the begin alone, hence the new begin of pixel 10 in the
        // call and the check for 0 after it. The expected warning is announced once per pass
        // because each announcement covers a single message.
        for (double scale : {0.0, -1.0, qQNaN(), qInf()}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid view"));
            f.band->setView(static_cast<double>(stamp(10)), scale);
            QCOMPARE(f.band->timeScale(), kScale);
            QCOMPARE(pixelsOf(f.band->visibleBegin()), 0.0);
        }
    }

    // The heights come from the 215 pixel viewport less 15 pixels above the lines, shared among
    // them but not below 25. A line's y is 15 plus its index times the height plus two thirds of
    // the height, and the content is 15 plus the sum of the heights.
    void lineGeometry_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("stacking");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("y0");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("content");
        QTest::newRow("two lines share the height")
            << 2 << 1 << 100.0 << 15 + 200.0 / 3 << 100 + 15 + 200.0 / 3 << 215.0;
        // An equal share would be 200 / 10 = 20, below the least height, so 25 is used. The
        // content grows to 15 + 250 = 265 and no longer fits the viewport.
        QTest::newRow("ten lines at the least height")
            << 10 << 1 << 25.0 << 15 + 50.0 / 3 << 25 + 15 + 50.0 / 3 << 265.0;
        // Zero lines must not lead to a division by zero: the height falls back to 25 and the
        // content is just the 15 pixels above the lines.
        QTest::newRow("no lines") << 0 << 1 << 25.0 << 15 + 50.0 / 3 << 25 + 15 + 50.0 / 3 << 15.0;
        // Without stacking both lines are drawn over each other at one y, while the height and the
        // content are still those of two lines.
        QTest::newRow("not stacked") << 2 << 0 << 100.0 << 20.0 << 20.0 << 215.0;
    }

    void lineGeometry()
    {
        QFETCH(int, lines);
        QFETCH(int, stacking);
        QFETCH(double, height);
        QFETCH(double, y0);
        QFETCH(double, y1);
        QFETCH(double, content);
        QStringList names;
        for (int i = 0; i < lines; ++i)
            names << QStringLiteral("L%1").arg(i);
        // The span band's lines: the point band's may be taller, to hold their titles.
        Fixture f(QStringLiteral("span"), names, stacking);
        QCOMPARE(f.band->lineHeight(), height);
        QCOMPARE(f.band->lineY(0), y0);
        QCOMPARE(f.band->lineY(1), y1);
        QCOMPARE(f.band->contentHeight(), content);
    }

    void paintSetsTheSliderToTheContent_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<int>("maximum");
        // The content is 15 + 10 * 25 = 265 pixels, 50 more than the viewport shows, and these 50
        // are the slider's maximum.
        QTest::newRow("ten lines") << 10 << 230 << 50;
        QTest::newRow("two lines fit") << 2 << 230 << 0;
        QTest::newRow("no lines") << 0 << 0 << 0;
    }

    void paintSetsTheSliderToTheContent()
    {
        QFETCH(int, lines);
        QFETCH(int, pageStep);
        QFETCH(int, maximum);
        QStringList names;
        for (int i = 0; i < lines; ++i)
            names << QStringLiteral("L%1").arg(i);
        Fixture f(QStringLiteral("span"), names);
        // The image is not needed: painting is what passes the page step and the maximum to the
        // slider and makes the buffer valid.
        f.picture();
        QVERIFY(f.band->isBufferValid());
        QCOMPARE(f.slider.pageStep(), pageStep);
        QCOMPARE(f.slider.maximum(), maximum);
        // With a maximum of 0 the slider would refuse any other value, so scrolling is tried just
        // where the content overflows. The slider's value is subtracted from a line's y: 31.67 -
        // 20 = 11.67.
        if (maximum > 0) {
            // Scrolling moves the lines up and asks for a new picture.
            f.slider.setValue(20);
            QVERIFY(!f.band->isBufferValid());
            QCOMPARE(f.band->lineY(0), 15 + 50.0 / 3 - 20);
        }
    }

    void clickReportsLineAndRange_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("line");
        QTest::addColumn<double>("markPixels");
        // Line 0 is centred at y 81.67, line 1 at 181.67; spans are 16.67 high, dots 11 wide.
        QTest::newRow("span line 0") << "span" << 81 << 0 << 50.0 / 3;
        QTest::newRow("span line 0 near its edge") << "span" << 89 << 0 << 50.0 / 3;
        QTest::newRow("span line 1") << "span" << 175 << 1 << 50.0 / 3;
        QTest::newRow("span between lines") << "span" << 130 << -1 << 0.0;
        QTest::newRow("span just outside its edge") << "span" << 91 << -1 << 0.0;
        QTest::newRow("points line 0") << "points" << 81 << 0 << 11.0;
        QTest::newRow("points beside the dot band") << "points" << 88 << -1 << 0.0;
        QTest::newRow("points line 1") << "points" << 185 << 1 << 11.0;
    }

    void clickReportsLineAndRange()
    {
        QFETCH(QString, kind);
        QFETCH(int, y);
        QFETCH(int, line);
        QFETCH(double, markPixels);
        Fixture f(kind);
        QSignalSpy clicked(f.band.get(), &Vtl15CwhHistory::signalClicked);
        QSignalSpy doubleClicked(f.band.get(), &Vtl15CwhHistory::signalDblClicked);
        // A press and a double click are separate events with a signal each. The counts of exactly
        // 1 below show that the double click does not also report a plain click.
        f.send(QEvent::MouseButtonPress, QPoint(50, y), Qt::LeftButton, Qt::LeftButton);
        f.send(QEvent::MouseButtonDblClick, QPoint(50, y), Qt::LeftButton, Qt::LeftButton);
        // Another button reports nothing.
        f.send(QEvent::MouseButtonPress, QPoint(50, y), Qt::RightButton, Qt::RightButton);
        // Returns here because no signal was recorded, and at(0) on an empty spy would be out of
        // bounds.
        if (line < 0) {
            QCOMPARE(clicked.count(), 0);
            QCOMPARE(doubleClicked.count(), 0);
            return;
        }
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(doubleClicked.count(), 1);
        for (QSignalSpy* spy : {&clicked, &doubleClicked}) {
            QCOMPARE(spy->at(0).at(0).toUInt(), uint(line));
            const auto range = spy->at(0).at(1).value<Vtl15CmtDateTimeRange>();
            const double from = pixelsOf(static_cast<double>(range.begin().nanoseconds()));
            const double to = pixelsOf(static_cast<double>(range.end().nanoseconds()));
            // The range is one mark wide, centred on the click: 41.67 to 58.33 for spans and 44.5
            // to 55.5 for dots. These ends need not be whole nanoseconds, so a thousandth of a
            // pixel, about 1049 ns, is allowed.
            QVERIFY2(qAbs(from - (50 - markPixels / 2)) < 0.001, qPrintable(QString::number(from)));
            QVERIFY2(qAbs(to - (50 + markPixels / 2)) < 0.001, qPrintable(QString::number(to)));
        }
    }

    void clicksWriteTheirTraceToTheLogFile()
    {
        Fixture f(QStringLiteral("span"));
        // The file is read right after this call, with no event loop in between, so the trace has
        // to be on disk when the event has been handled.
        f.send(QEvent::MouseButtonPress, QPoint(50, 81), Qt::LeftButton, Qt::LeftButton);
        QFile log(LogToFile::logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(
            QRegularExpression(QStringLiteral("l:\\d+ .*eventFilter.* QEvent::MouseButtonPress"))
                .match(text)
                .hasMatch(),
            qPrintable(text));
    }

    // The selected range is 100 to 200 before the release. At 120 the begin is 20 away and the end
    // 80, so the begin moves; at 150 both are 50 away and the end moves. Outside the range the
    // nearer end is pulled out to the cursor, which widens it.
    void middleButtonMovesTheNearerEnd_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::newRow("near the begin") << 120 << qint64(120) << qint64(200);
        QTest::newRow("near the end") << 180 << qint64(100) << qint64(180);
        QTest::newRow("a tie moves the end") << 150 << qint64(100) << qint64(150);
        QTest::newRow("left of the range") << 40 << qint64(40) << qint64(200);
        QTest::newRow("right of the range") << 300 << qint64(100) << qint64(300);
    }

    void middleButtonMovesTheNearerEnd()
    {
        QFETCH(int, x);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        Fixture f(QStringLiteral("points"));
        QSignalSpy changed(f.selection.data(), &Vtl15CpaSelection::signalSelectionChanged);
        // The release does the work, not the press. The y of 10 lies on no line, so the end moves
        // wherever in the band's height the button is let go.
        f.send(QEvent::MouseButtonRelease, QPoint(x, 10), Qt::MiddleButton, Qt::NoButton);
        // One release is one notification, although the selection's two ends are set together.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.selection->selectedFrom().nanoseconds(), stamp(from));
        QCOMPARE(f.selection->selectedTo().nanoseconds(), stamp(to));
    }

    void rightButtonPans()
    {
        Fixture f(QStringLiteral("points"));
        f.band->setVisibleBegin(static_cast<double>(stamp(1000)));
        // Nothing has been painted yet, so the range is still 0 to 0 and has to be widened by
        // hand; otherwise the slider could not leave 0.
        f.slider.setRange(0, 100);
        f.slider.setValue(30);
        QSignalSpy visible(f.band.get(), &Vtl15CwhHistory::signalVisibleChanged);
        // A move without a button does not pan but gives the position from which the next move is
        // measured.
        f.send(QEvent::MouseMove, QPoint(200, 100), Qt::NoButton, Qt::NoButton);
        QCOMPARE(visible.count(), 0);
        f.send(QEvent::MouseMove, QPoint(150, 90), Qt::NoButton, Qt::RightButton);
        QCOMPARE(visible.count(), 1);
        // The cursor went 50 pixels left and 10 up, and the content follows it: the view's begin
        // grows by 50 and the slider by 10, from 30 to 40.
        QCOMPARE(pixelsOf(f.band->visibleBegin()), 1050.0);
        QCOMPARE(f.slider.value(), 40);
        // With another button held as well nothing pans.
        f.send(QEvent::MouseMove, QPoint(100, 90), Qt::NoButton, Qt::RightButton | Qt::LeftButton);
        QCOMPARE(pixelsOf(f.band->visibleBegin()), 1050.0);
        QCOMPARE(visible.count(), 1);
    }

    // The period in the test covers pixels 0 to 100. Code 16 takes its text from the period under
    // the cursor, so x 10 has a suffix and x 300 has none at all, whereas code 12 leaves an empty
    // pair of brackets.
    void hoveringChoosesTheLineAndTheToolTip_data()
    {
        QTest::addColumn<int>("clampType");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("no clamp") << 0 << 10 << QString();
        QTest::newRow("fixed clamp") << 1 << 10 << QStringLiteral(" (V-16(A), V-27(A), V-38(A))");
        QTest::newRow("code without text") << 12 << 10 << QStringLiteral(" ()");
        QTest::newRow("from the period under the cursor")
            << 16 << 10 << QStringLiteral(" (V-16A1, V-27A1, V-38A1)");
        QTest::newRow("no period under the cursor") << 16 << 300 << QString();
    }

    void hoveringChoosesTheLineAndTheToolTip()
    {
        QFETCH(int, clampType);
        QFETCH(int, x);
        QFETCH(QString, suffix);
        // One hour in nanoseconds. The selection's shift has to be added to the time under the
        // cursor before it is shown, and a shift of 0 would not reveal a missing addition.
        const qint64 shift = 3600LL * 1000000000LL;
        Fixture f(QStringLiteral("points"), {"Line 0", "Line 1"}, 1, shift);
        f.band->setClampType(static_cast<quint8>(clampType));
        f.band->setClampPeriods({RecordingPeriod(qint64(stamp(0)), qint64(stamp(100)), 14, 14, 9)});
        // -1 means that no line has been hovered since the band was made; after the first hit the
        // value does not fall back to it.
        QCOMPARE(f.band->hoveredLine(), -1);
        f.send(QEvent::MouseMove, QPoint(x, 181), Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.band->hoveredLine(), 1);
        // Leaving every line keeps the last one.
        f.send(QEvent::MouseMove, QPoint(x, 130), Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.band->hoveredLine(), 1);
        // The expected text goes through the band's own formatter, so the test checks the time and
        // the suffix, not the layout of dates.
        const QString expected =
            Vtl15CegDateTimeFormater::formatAs(Vtl15CmtDateTime(stamp(x) + quint64(shift)), 0)
            + suffix;
        // The cast is valid because the fixture creates a RecordingPoints for the kind "points".
        QCOMPARE(static_cast<RecordingPoints*>(f.band.get())->lastToolTip, expected);
    }

    void wheelAsksForZoom_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("in");
        QTest::newRow("up zooms in") << 120 << true;
        QTest::newRow("down zooms out") << -120 << false;
    }

    // The band does not choose the new scale: it reports the direction and the pixel, and whoever
    // is connected decides how far to zoom.
    void wheelAsksForZoom()
    {
        QFETCH(int, delta);
        QFETCH(bool, in);
        Fixture f(QStringLiteral("span"));
        QSignalSpy zoom(f.band.get(), &Vtl15CwhHistory::signalZoomChange);
        const QPointF pos(123.7, 40);
        // The vertical turn is passed as the angle delta, in eighths of a degree, so 120 is one
        // usual notch of 15 degrees. The pixel delta before it stays empty.
        QWheelEvent event(pos, QPointF(f.viewport.mapToGlobal(pos.toPoint())), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&f.viewport, &event);
        QCOMPARE(zoom.count(), 1);
        QCOMPARE(zoom.at(0).at(0).toBool(), in);
        // The position 123.7 is cut down to the pixel it lies in; rounding would give 124.
        QCOMPARE(zoom.at(0).at(1).toDouble(), 123.0);
    }

    void resizeAndProjectionChangesAskForANewPicture()
    {
        Fixture f(QStringLiteral("span"));
        f.picture();
        QVERIFY(f.band->isBufferValid());
        QSignalSpy viewport(f.band.get(), &Vtl15CwhHistory::signalViewPortChanged);
        // A hidden widget gets its resize event when it is next drawn.
        f.viewport.resize(300, 215);
        QCOMPARE(f.picture().width(), 300);
        // At least one, since how many resize events Qt delivers on the way to the first drawing
        // is not what is tested.
        QVERIFY(viewport.count() >= 1);
        QVERIFY(f.band->isBufferValid());
        // The picture has the new width: the separator reaches the new right edge.
        QCOMPARE(f.picture().pixelColor(299, 81), QColor(200, 200, 200));
        // A change in the projection alone marks the buffer stale. The picture is redrawn at the
        // next paint, not here.
        f.projection.setNames({"Only"});
        QVERIFY(!f.band->isBufferValid());
    }

    void aDestroyedProjectionIsLetGo()
    {
        Fixture f(QStringLiteral("points"));
        auto* projection = new FakeHistoryProjection({"A"});
        // Replaces the fixture's projection. The band does not own the new one, so the test
        // deletes it itself, and the band has to notice that and drop its pointer.
        f.band->setProjection(projection, f.selection);
        QCOMPARE(f.band->projection(), projection);
        delete projection;
        QVERIFY(!f.band->projection());
        QSignalSpy clicked(f.band.get(), &Vtl15CwhHistory::signalClicked);
        f.send(QEvent::MouseButtonPress, QPoint(50, 81), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(clicked.count(), 0);
        f.picture();
        // With no projection there is nothing to draw into the buffer, so even a paint leaves it
        // invalid.
        QVERIFY(!f.band->isBufferValid());
        // The band is back on its own selection, recognised by the same mode 2 that a never bound
        // band shows.
        QCOMPARE(f.band->currentSelection()->timeShiftMode(), 2);
    }

    void pictureShowsGridSelectionAndSeparators()
    {
        Fixture f(QStringLiteral("span"));
        const QImage image = f.picture();
        QCOMPARE(image.size(), QSize(400, 215));
        // Outside the selection the grid's greys, inside it the orange overlay over them.
        QVERIFY(isGridGrey(image.pixel(300, 30)));
        QVERIFY(isGridGrey(image.pixel(50, 30)));
        const QColor inside = image.pixelColor(150, 30);
        // The three channels of a grey are equal, so a red well above the blue can come only from
        // the overlay. The test thus does not depend on the overlay's exact colour or opacity.
        QVERIFY2(inside.red() > inside.blue() + 30, qPrintable(inside.name()));
        QVERIFY(isGridGrey(image.pixel(201, 30)));
        // One separator per line at its centre.
        QCOMPARE(image.pixelColor(300, 81), QColor(200, 200, 200));
        // The centres at 81.67 and 181.67 are cut down to rows 81 and 181. The separator is a
        // single row, so row 82 is grid again. Column 300 is outside the selection, whose overlay
        // would change the colours.
        QCOMPARE(image.pixelColor(300, 181), QColor(200, 200, 200));
        QVERIFY(isGridGrey(image.pixel(300, 82)));
    }

    void selectionOverlayOutsideTheView()
    {
        Fixture f(QStringLiteral("span"));
        // The view shows pixels 0 to 399, so this selection lies wholly to its right and must not
        // leave a strip at the edge.
        f.selectPixels(1000, 2000);
        const QImage image = f.picture();
        for (int x : {0, 100, 399})
            QVERIFY(isGridGrey(image.pixel(x, 30)));
        // A selection over the whole view covers it to both edges.
        f.selectPixels(0, 5000);
        // The view now covers 1000 to 1399, with both ends of the selection outside it, so the
        // overlay has to be cut at the view's edges and not left out.
        f.band->setVisibleBegin(static_cast<double>(stamp(1000)));
        const QImage covered = f.picture();
        for (int x : {1, 200, 398})
            QVERIFY2(!isGridGrey(covered.pixel(x, 30)), qPrintable(QString::number(x)));
    }

    void spanBarsOfPlanesZeroAndThree()
    {
        Fixture f(QStringLiteral("span"));
        f.selectPixels(300, 350);
        // The stamps are read in pairs of begin and end: this is one span from 20 to 60, not two
        // marks.
        f.projection.setDots(0, 0, {stamp(20), stamp(60)});
        // Here the odd count is accepted: 30 and 40 form a span, and 70, having no partner, is
        // left out. On plane 0 an odd count discards the whole line.
        f.projection.setDots(0, 3, {stamp(30), stamp(40), stamp(70)});
        // An odd count of times is no list of spans: that line shows nothing.
        f.projection.setDots(1, 0, {stamp(20), stamp(30), stamp(40)});
        QTest::ignoreMessage(QtWarningMsg, "Invalid count of times");
        const QImage image = f.picture();
        const QRgb gray = QColor(Qt::gray).rgb();
        const QRgb orange = QColor(QStringLiteral("#fb7602")).rgb();
        // Bars of 16 pixels, y 73 to 88, on line 0: grey from 20 to 59, orange from 30 to 39.
        QCOMPARE(image.pixel(20, 80), gray);
        QCOMPARE(image.pixel(29, 80), gray);
        QCOMPARE(image.pixel(30, 80), orange);
        QCOMPARE(image.pixel(39, 80), orange);
        // Between 40 and 59 grey shows again: plane 3 is painted over plane 0 and covers it only
        // where it has a span of its own.
        QCOMPARE(image.pixel(45, 80), gray);
        QCOMPARE(image.pixel(59, 80), gray);
        QCOMPARE(image.pixel(45, 88), gray);
        QVERIFY(isGridGrey(image.pixel(45, 89)));
        QVERIFY(isGridGrey(image.pixel(61, 80)));
        QVERIFY(isGridGrey(image.pixel(19, 80)));
        // The unpaired last time of plane 3 draws nothing.
        QVERIFY(isGridGrey(image.pixel(75, 80)));
        QVERIFY(isGridGrey(image.pixel(25, 178)));
    }

    // A dot at pixel p shows its inner colour from p - 4 to p + 4. For 100 and 102 that is 96 to
    // 104 and 98 to 106, which join into one mark without a gap, and a repeated pixel adds no
    // width.
    void pointMarksAreTintedAndThinned_data()
    {
        QTest::addColumn<QVector<qint64>>("pixels");
        QTest::addColumn<int>("lastColumn");
        // The dot's inner colour covers 9 of its 11 columns, from 4 left of its pixel.
        QTest::newRow("one dot") << QVector<qint64>{100} << 104;
        QTest::newRow("two on one pixel") << QVector<qint64>{100, 100} << 104;
        QTest::newRow("neighbours widen") << QVector<qint64>{100, 101} << 105;
        QTest::newRow("three in a row") << QVector<qint64>{100, 101, 102} << 106;
        QTest::newRow("a gap of one pixel") << QVector<qint64>{100, 102} << 106;
    }

    void pointMarksAreTintedAndThinned()
    {
        QFETCH(QVector<qint64>, pixels);
        QFETCH(int, lastColumn);
        Fixture f(QStringLiteral("points"));
        f.selectPixels(300, 350);
        f.projection.setColor(0, Qt::red);
        QVector<quint64> stamps;
        for (qint64 pixel : pixels)
            stamps << stamp(pixel);
        f.projection.setDots(0, 0, stamps);
        const QImage image = f.picture();
        // The colour is read from a dot tinted by the same function, so a new dot picture needs no
        // new constant here. Column 5 is the middle of its 11 columns.
        const QRgb tinted = Vtl15CwhHistoryPoints::tintPixmap(
                                QStringLiteral(":pixmaps/modules/analysis/dot/dot.png"), Qt::red)
                                .toImage()
                                .pixel(5, 5);
        // The dot's top-left corner is 5 left of its pixel and 5 above the line's centre (81).
        const QVector<int> columns = columnsWith(image, 80, tinted);
        QVERIFY(!columns.isEmpty());
        QCOMPARE(columns.first(), 96);
        QCOMPARE(columns.last(), lastColumn);
        for (int x = 96; x <= lastColumn; ++x)
            QCOMPARE(image.pixel(x, 80), tinted);
        // The column after the inner colour still belongs to the dot's rim, so the first free one
        // is two further on: 106 for a single dot at 100.
        QVERIFY(isGridGrey(image.pixel(lastColumn + 2, 80)));
    }

    // A line's title stands between its own marks and the marks of the line above, however many
    // lines share the band: a full row of marks on a line (a measurement recorded throughout)
    // leaves the title of the next line whole.
    void titlesStandClearOfTheMarksAbove_data()
    {
        QTest::addColumn<int>("lines");
        QTest::newRow("lines sharing the height") << 3;
        QTest::newRow("lines at the least height") << 10;
    }
    void titlesStandClearOfTheMarksAbove()
    {
        QFETCH(int, lines);
        QStringList names;
        for (int i = 0; i < lines; ++i)
            names << QStringLiteral("Voltage U");
        Fixture f(QStringLiteral("points"), names);
        // Puts the selection left of the view, so that no overlay changes the colours of the marks
        // and titles compared below.
        f.selectPixels(-10, -5);
        const QRgb tint = QColor(Qt::red).rgb();
        // A stamp on each of the viewport's 400 pixels makes an unbroken row of marks, the hardest
        // case for the titles next to it.
        QVector<quint64> everyPixel;
        for (qint64 pixel = 0; pixel < 400; ++pixel)
            everyPixel << stamp(pixel);
        for (int line = 0; line < lines; ++line) {
            f.projection.setColor(uint(line), Qt::red);
            f.projection.setDots(uint(line), 0, everyPixel);
        }
        const QImage image = f.picture();
        const QRgb marked = Vtl15CwhHistoryPoints::tintPixmap(
                                QStringLiteral(":pixmaps/modules/analysis/dot/dot.png"), tint)
                                .toImage()
                                .pixel(5, 5);
        // The rows of the marks (in a column right of the titles) and the rows that hold the
        // titles' dark ink.
        QSet<int> markRows;
        QSet<int> inkRows;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(300, y) == marked)
                markRows.insert(y);
            // The titles are looked for in the first 80 columns. All three channels must be dark:
            // the red marks fail on their red and the grid on all three, which leaves the text's
            // ink.
            for (int x = 0; x < 80; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.red() < 100 && pixel.green() < 100 && pixel.blue() < 100)
                    inkRows.insert(y);
            }
        }
        // Without these two checks the test would also pass if no marks or no titles were drawn,
        // since the common rows would be empty as well.
        QVERIFY(!markRows.isEmpty());
        QVERIFY(!inkRows.isEmpty());
        const QSet<int> covered = markRows & inkRows;
        QVERIFY2(covered.isEmpty(),
                 qPrintable(QStringLiteral("%1 rows of titles under marks").arg(covered.size())));
    }

    void tintScalesEveryColourEntry()
    {
        const QColor tint(255, 138, 0);
        const QImage tinted =
            Vtl15CwhHistoryPoints::tintPixmap(
                QStringLiteral(":pixmaps/modules/analysis/dot/selector.png"), tint)
                .toImage();
        const QImage source(QStringLiteral(":pixmaps/modules/analysis/dot/selector.png"));
        // The tint works on the entries of a colour table, so the picture has to be stored with
        // one. If the file were saved in a true-colour format, this check would point to the
        // cause.
        QCOMPARE(source.format(), QImage::Format_Indexed8);
        QCOMPARE(tinted.size(), source.size());
        // The white ring becomes (254, 137, 0) lightened by half; transparency stays.
        QCOMPARE(tinted.pixel(12, 0), QColor(254, 137, 0).lighter(150).rgba());
        QCOMPARE(qAlpha(tinted.pixel(0, 0)), 0);
        const QPixmap wide = Vtl15CwhHistoryPoints::widenPixmap(QPixmap::fromImage(tinted));
        // Two dots on neighbouring pixels need one column more: at 100 and 101 the inner colour
        // runs from 96 to 105, ten columns instead of nine.
        QCOMPARE(wide.width(), tinted.width() + 1);
        QCOMPARE(wide.toImage().pixel(25, 12), tinted.pixel(24, 12));

        Fixture f(QStringLiteral("points"));
        QCOMPARE(f.band->markSize(), 11.0);
        auto* points = static_cast<Vtl15CwhHistoryPoints*>(f.band.get());
        // The offset leads from the mark's pixel to the picture's top left corner. A plane 2 mark
        // reaches 12 pixels left and up, while a plane 1 mark starts at its pixel and reaches 15
        // up.
        QCOMPARE(points->pointPixmap(0, 2).offset, QPoint(-12, -12));
        QCOMPARE(points->pointPixmap(0, 1).offset, QPoint(0, -15));
        QTest::ignoreMessage(QtWarningMsg, "Unknown plane");
        // An unknown plane gives a null pixmap and a warning, so callers have to expect a picture
        // without a size.
        QVERIFY(points->pointPixmap(0, 5).pixmap.isNull());
    }

    void hoverLabelStaysInsideTheBand_data()
    {
        QTest::addColumn<qint64>("pixel");
        QTest::addColumn<int>("insideColumn");
        QTest::addColumn<int>("outsideColumn");
        // The label is not centred on its mark when that would take it too far out. For a mark at
        // 20 it starts at 110, for one at 395 it ends at column 395, and the columns tested lie 1
        // to 2 pixels either side of those limits.
        QTest::newRow("near the left edge starts at 110") << qint64(20) << 112 << 108;
        QTest::newRow("near the right edge ends 5 before it") << qint64(395) << 393 << 396;
    }

    void hoverLabelStaysInsideTheBand()
    {
        QFETCH(qint64, pixel);
        QFETCH(int, insideColumn);
        QFETCH(int, outsideColumn);
        Fixture f(QStringLiteral("points"), {"Line 0"});
        f.selectPixels(300, 350);
        f.projection.setSummary(0, QStringLiteral("Voltage"));
        f.projection.setDots(0, 2, {stamp(pixel)});
        const QRgb labelBrush = QColor(QStringLiteral("#e4e7ed")).rgb();
        // Shows that the label's colour does not occur in this column before the hover, so finding
        // it later proves that the label is there.
        QVERIFY(!anyInColumn(f.picture(), insideColumn, labelBrush));
        // The single line is centred at y 148.33; hovering it shows its label at once.
        f.send(QEvent::MouseMove, QPoint(200, 148), Qt::NoButton, Qt::NoButton);
        QCOMPARE(f.band->hoveredLine(), 0);
        // The label is part of the buffered picture, so a newly hovered line must drop the buffer;
        // otherwise the next paint would show the old one.
        QVERIFY(!f.band->isBufferValid());
        const QImage image = f.picture();
        QVERIFY(anyInColumn(image, insideColumn, labelBrush));
        QVERIFY(!anyInColumn(image, outsideColumn, labelBrush));
    }

    // The time-line selector's road: the recording's periods as grey spans of the point's line;
    // a click on the line, which the owner turns into the point's selection, shows them orange.
    void spanBandOverTheRecordingTimeLine()
    {
        auto at = [](int hour, int minute) {
            Vtl15CmtDateTime time;
            time.setDateTime(2026, 3, 2, quint8(hour), quint8(minute), 0);
            return time;
        };
        auto selector = QSharedPointer<Vtl15CpaTimelineSelector>::create();
        selector->point(0).setPeriods(
            {RecordingPeriod(qint64(at(10, 0).nanoseconds()), qint64(at(11, 0).nanoseconds())),
             RecordingPeriod(qint64(at(12, 0).nanoseconds()), qint64(at(12, 30).nanoseconds()))});
        selector->point(0).setAvailable(true);
        selector->point(0).setConfigurationNumber(3);
        Vtl15CmaHistoryProjectionTimeLine projection;
        projection.bind(selector);
        QCOMPARE(projection.lineCount(), 1u);

        QScrollBar slider;
        QWidget viewport;
        viewport.resize(400, 215);
        Vtl15CwhHistorySpan band(1, nullptr, &slider);
        band.setViewport(&viewport);
        viewport.installEventFilter(&band);
        auto selection = QSharedPointer<Vtl15CpaSelection>::create(0, 0);
        selection->setRange(Vtl15CmtDateTimeRange(at(9, 0), at(13, 0)));
        // An hour takes 100 pixels here, so these six minutes are pixels 0 to 10, clear of the
        // columns tested, the first of which is 90.
        selection->setSelectedRange(at(9, 0), at(9, 6));
        band.setProjection(&projection, selection);
        // Four hours on 400 pixels: 10:00 is pixel 100, 12:00 pixel 300.
        const double fourHours = 4 * 3600 * 1e9;
        // The scale is in pixels per nanosecond: 400 pixels over the 1.44e13 ns of four hours.
        band.setView(static_cast<double>(at(9, 0).nanoseconds()), 400 / fourHours);
        // The band does not select a point itself. Its signal carries the line, and this
        // connection plays the owner that passes it on. The call is direct, so the selection has
        // changed when sendEvent() returns.
        connect(&band, &Vtl15CwhHistory::signalClicked, &projection,
                [&projection](const uint line, const Vtl15CmtDateTimeRange&) {
                    projection.selectLine(line);
                });

        const QRgb gray = QColor(Qt::gray).rgb();
        const QRgb orange = QColor(QStringLiteral("#fb7602")).rgb();
        // The single line is centred at y 148.33.
        QImage image = viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The row is 150 and not 148, because the separator at the line's centre would cover the
        // grid in the gaps between the periods.
        QCOMPARE(image.pixel(150, 150), gray);
        QCOMPARE(image.pixel(320, 150), gray);
        QVERIFY(isGridGrey(image.pixel(250, 150)));
        QVERIFY(isGridGrey(image.pixel(90, 150)));

        QSignalSpy clicked(&band, &Vtl15CwhHistory::signalClicked);
        // Pixel 150 is 10:30, the middle of the first period, and y 148 is on the line.
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(150, 148), QPoint(150, 148),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&viewport, &press);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(projection.selectedPointIndex(), 0);
        const auto range = clicked.at(0).at(1).value<Vtl15CmtDateTimeRange>();
        QVERIFY(range.begin() <= at(10, 30) && at(10, 30) <= range.end());
        image = viewport.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.pixel(150, 150), orange);
        // The second period turns orange too, although the click was on the first: the selection
        // belongs to the point, not to a single period.
        QCOMPARE(image.pixel(320, 150), orange);
        QVERIFY(isGridGrey(image.pixel(250, 150)));
    }
};

// Supplies the program's main(). The moc file is included after it because the class with Q_OBJECT
// is defined in this source file and not in a header.
VTL_TEST_MAIN(TstVtl15CwhHistory)
#include "tst_vtl15cwhhistory.moc"
