// ctest-labels: gui
// The events band under the time plots: its form, the zoom levels built from the shown range and
// the band's width, the zoom kept or reset when they are rebuilt, the wheel, the shown range kept
// apart from the analysis selection, clicks reaching the event source and the description of the
// clicked event type.
#include "FixedEventsReader.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CestDotLinesReaderTable.h"
#include "Vtl15CmaHistoryProjectionEvents.h"
#include "Vtl15CmstSingleEvent.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgVScale.h"
#include "Vtl15CwhHistoryPoints.h"
#include "Vtl15CwhHistorySpan.h"
#include "Vtl15CwhTimeLine.h"
#include "Vtl15CwvEventsHistory.h"
#include "Vtl15IestDotReader.h"
#include "VtlTest.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace Vtl15;
using VtlTest::FixedEventsReader;

namespace {

// Midnight of this day is the zero point for the whole test: after() adds nanoseconds to it and
// recorded() counts its times of day from it, so events and shown ranges can be compared directly.
const Vtl15CmtDateTime kDay = Vtl15CmtDateTime::fromDate(2021, 3, 1);
constexpr quint64 kMsNs = 1000 * 1000;
constexpr quint64 kHourNs = 3600 * 1000 * kMsNs;
// Two hours, signed because it is a time shift and not a length. It is given to the analysis
// selection only, so finding it in the band's own selection proves that it was carried over.
constexpr qint64 kShiftNs = 2 * 3600 * 1000 * qint64(kMsNs);

Vtl15CmtDateTime after(quint64 nanoseconds)
{
    return Vtl15CmtDateTime(kDay.nanoseconds() + nanoseconds);
}

// An event of the measure type on channel 1 from begin to end (times of day, 100 µs units).
Vtl15CmstSingleEvent recorded(quint8 measureType, quint32 begin, quint32 end)
{
    // The times count from midnight in steps of 100 µs: a begin of 36000000 is 3600 s, the same
    // instant as after(kHourNs), and an end of 36000100 comes 10 ms later. The other fields are
    // constant, so events made here differ only in measure type and time.
    const Vtl15CmstEventId id(0, measureType, 1, Vtl15CmstEventId::kTimeBits, 0, 0, 1, begin, end,
                              200.0f, 210.0f);
    return Vtl15CmstSingleEvent(id, kDay, kDay);
}

// Gives the type under which the events reader files this event. The tests use the same function
// for the line's type and for the expected types, so the two cannot drift apart.
Vtl15CmgValueMacroType macroTypeOf(const Vtl15CmstSingleEvent& e)
{
    return Vtl15IestEventsReader::macroTypeOf(e.eventId());
}

// The dots of a line: the begins of the events given.
class FixedDots final : public Vtl15IestDotReader
{
public:
    explicit FixedDots(QVector<Vtl15CmtDateTime> dots)
        : m_dots(std::move(dots))
    {
    }
    // The second argument is ignored: the dots come back unthinned and in the order they were
    // given, whatever the caller asks for.
    QVector<Vtl15CmtDateTime> dots(const Vtl15CmtDateTimeRange& range, quint32) override
    {
        QVector<Vtl15CmtDateTime> inside;
        for (const Vtl15CmtDateTime& t : m_dots) {
            // Both ends belong to the range, so a dot exactly on the begin or the end of the shown
            // range is still returned.
            if (range.begin() <= t && t <= range.end())
                inside.append(t);
        }
        return inside;
    }

private:
    QVector<Vtl15CmtDateTime> m_dots;
};

// An events projection of one line over the events given, bound to the analysis selection.
struct Source
{
    // Build a Source after its Fixture. It needs the fixture's analysis selection, and as the
    // later local it is destroyed first, while the band that holds a plain pointer to the
    // projection still exists.
    explicit Source(const Vtl15IestEventsReader::Events& list,
                    const QSharedPointer<Vtl15CpaSelection>& analysis)
        : projection(new Vtl15CmaHistoryProjectionEvents(0))
    {
        QVector<Vtl15CmtDateTime> begins;
        for (const Vtl15CmstSingleEvent& e : list)
            begins.append(e.begin());
        // An empty list has no first event to ask, so a fixed type stands in. With mixed events
        // the line takes the type of the first one, although the begins of all of them become its
        // dots.
        const Vtl15CmgValueMacroType type =
            list.isEmpty() ? Vtl15CmgValueMacroType(0, 1, 1) : macroTypeOf(list.first());
        QVector<Vtl15IestDotLinesReader::Line> lines{
            {type, QSharedPointer<FixedDots>::create(begins)}};
        // The projection gets the same events twice: as dots to draw through the line table, and
        // as full events through the reader, from which a description can be made.
        projection->bindLines(std::make_unique<Vtl15CestDotLinesReaderTable>(lines),
                              QSharedPointer<FixedEventsReader>::create(list), nullptr, analysis,
                              0);
    }
    // The projection is owned here and the band gets only get(). Letting a Source go out of scope
    // is therefore how a test takes the event source away from the band.
    std::unique_ptr<Vtl15CmaHistoryProjectionEvents> projection;
};

// A shown band under a plot 900 pixels wide.
struct Fixture
{
    // The shift and the mode 1 are given to the selection at once, so a test that binds it can
    // look for both values in the band's own selection.
    explicit Fixture(int kind = 0)
        : analysis(new Vtl15CpaSelection(kShiftNs, 1))
        , band(nullptr, kind)
    {
        // The band is sized before it is shown and then waited for, because the zoom levels depend
        // on the laid-out width and the paint and mouse tests need an exposed window.
        band.resize(900, 35);
        band.show();
        QVERIFY(QTest::qWaitForWindowExposed(&band));
    }

    quint64 width() const
    {
        // QRect::right() is the last column inside the rectangle, so one is added: columns 0 to
        // 799 make 800 pixels. The expected zoom levels are computed with this width instead of a
        // fixed number, since the layout decides it.
        const QRect r = band.band()->viewportRect();
        return static_cast<quint64>(r.right() - r.left() + 1);
    }
    QVector<qint64> levels() const { return band.zoomScale().values(); }
    Vtl15CwgVScale* scale() const { return band.form().TimeSlider; }
    QString description() const { return band.form().EventTypeDescription->text(); }

    // Declared before the band, so it is built first and is released by the fixture only after the
    // band has been destroyed.
    QSharedPointer<Vtl15CpaSelection> analysis;
    Vtl15CwvEventsHistory band;
};

// Counts the Paint events of a widget.
class PaintCounter final : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, so counting does not suppress the
        // painting.
        return false;
    }
};

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot without that ending. The tests build their own band, so no zoom, selection or
// description passes from one to the next.
class TstVtl15CwvEventsHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's meta-object system has to know these types by name before it can copy them as
        // signal arguments, which a QSignalSpy does when it records a signal.
        qRegisterMetaType<QSet<Vtl15CmgValueMacroType>>("QSet<Vtl15CmgValueMacroType>");
        qRegisterMetaType<Vtl15CmtDateTimeRange>("Vtl15CmtDateTimeRange");
    }

    void theFormIsAThinBandOfPointsOrSpans_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("spans");
        QTest::newRow("points, as the viewport builds it") << 0 << false;
        QTest::newRow("spans") << 1 << true;
        // Only kind 1 gives spans. The 7 checks that an unknown value falls back to points and
        // does not leave the band without a history.
        QTest::newRow("any other kind draws points") << 7 << false;
    }
    void theFormIsAThinBandOfPointsOrSpans()
    {
        QFETCH(int, kind);
        QFETCH(bool, spans);
        // The band is not shown here: what is checked next must hold from construction alone.
        Vtl15CwvEventsHistory band(nullptr, kind);
        QCOMPARE(band.objectName(), QStringLiteral("Vtl15CwvEventsHistory"));
        QCOMPARE(band.maximumHeight(), 35);
        QVERIFY(band.autoFillBackground());
        QCOMPARE(band.palette().color(QPalette::Active, QPalette::Window),
                 QColor(212, 210, 206, 180));
        QCOMPARE(band.palette().color(QPalette::Disabled, QPalette::Base),
                 QColor(212, 210, 206, 180));
        // The slider takes no height in the band but still exists and holds the zoom level, which
        // is why the other tests can set and read the zoom through scale().
        QCOMPARE(band.form().TimeSlider->maximumHeight(), 0);
        QCOMPARE(band.form().EventTypeDescription->width(), 60);
        QCOMPARE(band.form().EventTypeDescription->textFormat(), Qt::RichText);
        QCOMPARE(band.form().History->parentWidget()->objectName(),
                 QStringLiteral("HistoryContainer"));
        QCOMPARE(band.band()->viewport(), band.form().History);
        QVERIFY(band.form().History->hasMouseTracking());
        // Both casts are checked against the same flag, so the history must be exactly one of the
        // two classes and the row fails if it is neither.
        QCOMPARE(qobject_cast<Vtl15CwhHistorySpan*>(band.band()) != nullptr, spans);
        QCOMPARE(qobject_cast<Vtl15CwhHistoryPoints*>(band.band()) != nullptr, !spans);
        // One unstacked line.
        QCOMPARE(band.band()->lineY(0), Vtl15CwhHistory::kUnstackedLineY);
    }

    void zoomLevelsRunFromTheWholeRangeDownTo1000_data()
    {
        QTest::addColumn<quint64>("rangeNs");
        QTest::addColumn<quint64>("widthPx");
        QTest::addColumn<QVector<qint64>>("levels");
        // 100000000 ns over 1001 pixels is 99900 ns a pixel, rounded down. Below it come the
        // levels of a fixed ladder in which each is half the one above, rounded down, as 92681,
        // 46340 and 23170. After 1448 the next half would be 724, and 1000 ends the list in its
        // place.
        QTest::newRow("100 ms over 1001 pixels")
            << 100 * kMsNs << quint64(1001)
            << QVector<qint64>{99900, 92681, 46340, 23170, 11585, 5792, 2896, 1448, 1000};
        // 500000 / 1001 gives 499, already finer than 1000, so the list has this one level. Adding
        // 1000 after it would make the list run from fine to coarse.
        QTest::newRow("0.5 ms: the whole range replaces 1000")
            << 500000ull << quint64(1001) << QVector<qint64>{499};
        // The range is chosen so that the division is exact: 2897 ns a pixel, one above the level
        // 2896. Both stay in the list however close they are, and the coarser 5792 is left out.
        QTest::newRow("a whole range just above a level replaces the next one")
            << 2897ull * 1001 << quint64(1001) << QVector<qint64>{2897, 2896, 1448, 1000};
        // 0 / 1001 would be a level of 0 ns a pixel, and the time scale is one divided by the
        // level, so the result is raised to 1.
        QTest::newRow("an empty range still zooms by one nanosecond a pixel")
            << 0ull << quint64(1001) << QVector<qint64>{1};
        // Width 0 would divide by zero. Counted as one pixel, the whole 1000000 ns fall on it, and
        // the ladder starts at the first level below that, 741455.
        QTest::newRow("a band without width counts as one pixel")
            << 1000000ull << quint64(0)
            << QVector<qint64>{1000000, 741455, 370727, 185363, 92681, 46340,
                               23170,   11585,  5792,   2896,   1448,  1000};
    }
    void zoomLevelsRunFromTheWholeRangeDownTo1000()
    {
        QFETCH(quint64, rangeNs);
        QFETCH(quint64, widthPx);
        QFETCH(QVector<qint64>, levels);
        QCOMPARE(Vtl15CwvEventsHistory::zoomLevels(rangeNs, widthPx), levels);
    }

    // The band under a plot shows every line on its one row: the lines' titles (dips and
    // swells here) are not drawn there over one another, so it looks as with nameless lines.
    void linesOnOneRowCarryNoTitles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("points") << 0;
        QTest::newRow("spans") << 1;
    }
    void linesOnOneRowCarryNoTitles()
    {
        QFETCH(int, kind);
        // Draws the same two lines over the same hour and returns the picture. The argument goes
        // to the projection and decides whether its lines have names. Neither line has dots, so a
        // title is the only thing that could make the two pictures differ.
        const auto picture = [kind](int allKinds) {
            Fixture f(kind);
            Vtl15CmaHistoryProjectionEvents projection(allKinds);
            QVector<Vtl15IestDotLinesReader::Line> lines{
                {Vtl15CmgValueMacroType(0, 1, 1),
                 QSharedPointer<FixedDots>::create(QVector<Vtl15CmtDateTime>())},
                {Vtl15CmgValueMacroType(0, 1, 2),
                 QSharedPointer<FixedDots>::create(QVector<Vtl15CmtDateTime>())}};
            projection.bindLines(
                std::make_unique<Vtl15CestDotLinesReaderTable>(lines),
                QSharedPointer<FixedEventsReader>::create(Vtl15IestEventsReader::Events()), nullptr,
                f.analysis, 0);
            f.band.setEventSource(&projection, f.analysis);
            f.band.setTimeRange(Vtl15CmtDateTimeRange(after(0), after(kHourNs)));
            // This guards the comparison: if the line had no name, both pictures would match
            // without proving anything. A null image reports that to the caller, since QVERIFY
            // returns without a value and cannot be used in a lambda that returns an image.
            if (allKinds == 1 && projection.lineName(0) != QStringLiteral("Dips"))
                return QImage();
            return f.band.form().History->grab().toImage();
        };
        const QImage named = picture(1);
        QVERIFY(!named.isNull());
        QCOMPARE(named, picture(0));
    }

    void theShownRangeSetsTheLevelsAndTheWidestView()
    {
        Fixture f;
        // A whole day over, say, 800 pixels is 108000000000 ns a pixel, far above 1000, so there
        // is a long list of levels to compare.
        const quint64 length = 24 * kHourNs;
        f.band.setTimeRange(Vtl15CmtDateTimeRange(after(0), after(length)));
        QCOMPARE(f.levels(), Vtl15CwvEventsHistory::zoomLevels(length, f.width()));
        // Scale 0 is the first and widest level. A band that has just received its range must
        // start there and show all of it.
        QCOMPARE(f.scale()->scale(), 0);
        QCOMPARE(f.band.zoomScale().value(), f.levels().first());
    }

    void rebuildingKeepsAChosenZoomAndTheWidestView()
    {
        Fixture f;
        Source source({recorded(0, 10, 20)}, f.analysis);
        f.band.setEventSource(source.projection.get(), f.analysis);
        f.band.setTimeRange(Vtl15CmtDateTimeRange(after(0), after(kHourNs)));

        // Unchanged levels leave the scale where it is.
        f.scale()->setScale(3);
        // The level is remembered as nanoseconds a pixel and not as an index, because the same
        // level gets another index when the list is rebuilt.
        const qint64 chosen = f.band.zoomScale().value();
        f.band.slotViewPortChanged();
        QCOMPARE(f.scale()->scale(), 3);

        // A longer range: the chosen level is found again in the new list.
        f.band.setTimeRange(Vtl15CmtDateTimeRange(after(0), after(4 * kHourNs)));
        QCOMPARE(f.band.zoomScale().value(), chosen);
        // Four times the range puts coarser levels in front of the chosen one, so the same
        // nanoseconds a pixel must now sit at an index above 3.
        QVERIFY(f.scale()->scale() > 3);
        // The history's time scale is in pixels a nanosecond, the inverse of the zoom level. It is
        // checked apart from the slider because the two could disagree after a rebuild.
        QCOMPARE(f.band.band()->timeScale(), 1.0 / static_cast<double>(chosen));

        // A fully zoomed-out view stays fully zoomed out.
        f.scale()->setScale(0);
        // Index 0 is the exception to keeping the level: the old widest value would show only 4 of
        // the 9 hours, so the zoom follows the new range instead.
        f.band.setTimeRange(Vtl15CmtDateTimeRange(after(0), after(9 * kHourNs)));
        QCOMPARE(f.scale()->scale(), 0);
        QCOMPARE(f.band.zoomScale().value(), f.levels().first());

        // Resetting returns to the widest level without announcing it.
        f.scale()->setScale(2);
        // The spy is created after setScale(2), so it counts only what the reset sends.
        QSignalSpy zoom(f.scale(), &Vtl15CwgVScale::signalZoomChanged);
        f.band.slotResetViews();
        QCOMPARE(f.scale()->scale(), 0);
        QCOMPARE(zoom.count(), 0);
    }

    void theWheelZoomsOneLevelAboutThePointer()
    {
        Fixture f;
        Source source({recorded(0, 10, 20)}, f.analysis);
        f.band.setEventSource(source.projection.get(), f.analysis);
        f.band.setTimeRange(Vtl15CmtDateTimeRange(after(0), after(kHourNs)));
        const double x = 200.0;
        // The time under the pointer is read before the zoom. It is the point that must stay in
        // place while everything around it is stretched.
        const double before = f.band.band()->fromPixel(x);

        // An angle of 120 is one notch of a common wheel, and a positive one zooms in. The event
        // goes to the History widget, whose coordinates are the ones that fromPixel() takes.
        QWheelEvent in(QPointF(x, 10), f.band.form().History->mapToGlobal(QPoint(int(x), 10)),
                       QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                       false);
        QApplication::sendEvent(f.band.form().History, &in);
        QCOMPARE(f.scale()->scale(), 1);
        QCOMPARE(f.band.band()->timeScale(), 1.0 / static_cast<double>(f.levels().at(1)));
        // The time under the pointer may move by less than two pixels of the new level, which
        // leaves room for rounding to whole pixels and nanoseconds.
        QVERIFY(qAbs(f.band.band()->fromPixel(x) - before) < 2.0 * f.levels().at(1));
    }

    void theShownRangeIsTheBandsOwnAndKeepsTheAnalysisShift()
    {
        Fixture f;
        const Vtl15CmtDateTimeRange recording(after(0), after(24 * kHourNs));
        // The analysis gets a full day and the band then only the second hour of it, so a band
        // writing its range into the shared selection would show up in the checks below.
        f.analysis->setRange(recording);
        Source source({recorded(0, 10, 20)}, f.analysis);
        f.band.setEventSource(source.projection.get(), f.analysis);
        const Vtl15CmtDateTimeRange plotted(after(kHourNs), after(2 * kHourNs));
        f.band.setTimeRange(plotted);

        // The plot's range must not become the analysis selection.
        QCOMPARE(f.analysis->availableRange(), recording);
        QCOMPARE(f.analysis->selectedRange(), recording);
        QCOMPARE(f.band.selection()->availableRange(), plotted);
        QCOMPARE(f.band.band()->currentSelection(), f.band.selection());
        // The band has its own range but must take the shift and its mode from the analysis.
        QCOMPARE(f.band.selection()->timeShift(), kShiftNs);
        QCOMPARE(f.band.selection()->timeShiftMode(), 1);
        QCOMPARE(f.band.eventSource(), source.projection.get());
    }

    void anOwnerHoldingAPlainWidgetCallsByName()
    {
        Fixture f;
        Source source({recorded(0, 10, 20)}, f.analysis);
        QWidget* plain = &f.band;
        const Vtl15CmtDateTimeRange plotted(after(kHourNs), after(2 * kHourNs));
        // The argument types in Q_ARG are compared as text with the slot's signature, hence the
        // full namespace. invokeMethod() returns false when no slot matches, so renaming the slot
        // or changing its parameters fails here and not at compile time.
        QVERIFY(QMetaObject::invokeMethod(
            plain, "setEventSource", Q_ARG(QObject*, source.projection.get()),
            Q_ARG(QSharedPointer<Vtl15::Vtl15CpaSelection>, f.analysis)));
        QVERIFY(QMetaObject::invokeMethod(plain, "setTimeRange",
                                          Q_ARG(Vtl15::Vtl15CmtDateTimeRange, plotted)));
        QCOMPARE(f.band.eventSource(), source.projection.get());
        QCOMPARE(f.band.selection()->availableRange(), plotted);
        QCOMPARE(f.band.selection()->timeShift(), kShiftNs);
    }

    void anEmptyRangeIsNotRepainted_data()
    {
        QTest::addColumn<quint64>("length");
        QTest::addColumn<bool>("painted");
        QTest::newRow("empty") << 0ull << false;
        QTest::newRow("an hour") << kHourNs << true;
    }
    void anEmptyRangeIsNotRepainted()
    {
        QFETCH(quint64, length);
        QFETCH(bool, painted);
        Fixture f;
        // Paints still pending from showing the window are handled before the filter is installed.
        // Otherwise they would be counted and the empty row would fail.
        QCoreApplication::processEvents();
        PaintCounter counter;
        f.band.form().History->installEventFilter(&counter);
        f.band.setTimeRange(Vtl15CmtDateTimeRange(after(kHourNs), after(kHourNs + length)));
        // Repaints requested with update() are only queued, so the event loop has to run once
        // before the count says anything.
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints > 0, painted);
        f.band.form().History->removeEventFilter(&counter);
    }

    void clicksReachTheCurrentSourceOnly()
    {
        Fixture f;
        const Vtl15CmstSingleEvent dip = recorded(0, 36000000, 36000100); // 01:00:00
        // Both sources hold the same event at the same place. Only the connection to the band can
        // then decide which of them answers the click.
        Source first({dip}, f.analysis);
        Source second({dip}, f.analysis);
        f.band.setEventSource(first.projection.get(), f.analysis);
        f.band.setEventSource(second.projection.get(), f.analysis);
        f.band.setTimeRange(Vtl15CmtDateTimeRange(after(0), after(2 * kHourNs)));
        QSignalSpy firstSelected(
            first.projection.get(),
            &Vtl15ImaHistoryProjectionEvents::signalSingleClickMacrotypeSelect);
        QSignalSpy secondSelected(
            second.projection.get(),
            &Vtl15ImaHistoryProjectionEvents::signalSingleClickMacrotypeSelect);

        // The source given up before names nothing here any more.
        first.projection->slotSingleClickSelect(
            0, Vtl15CmtDateTimeRange(after(kHourNs - kMsNs), after(kHourNs + kMsNs)));
        // The old source still works by itself and sends its signal, so the empty description
        // shows that the band no longer listens to it.
        QCOMPARE(firstSelected.count(), 1);
        QCOMPARE(f.description(), QString());
        firstSelected.clear();

        // The event at 01:00:00 lies in the middle of the two hours shown. Its pixel is computed
        // from the band itself, so the click hits the dot whatever width the layout gives.
        const int x = static_cast<int>(f.band.band()->toPixel(double(dip.begin().nanoseconds())));
        QTest::mouseClick(f.band.form().History, Qt::LeftButton, Qt::NoModifier,
                          QPoint(x, int(Vtl15CwhHistory::kUnstackedLineY)));
        QCOMPARE(firstSelected.count(), 0);
        QCOMPARE(secondSelected.count(), 1);
        QCOMPARE(second.projection->selectedLine(), 0u);
        // The click names the event type at the left edge.
        QVERIFY(f.description().contains(Vtl15CegValueTypeNamer::name(
            dip.eventId().valueType(), Vtl15CegValueTypeNamer::kStyleHtml)));
    }

    void theDescriptionNamesTheFirstMatchingEvent_data()
    {
        const Vtl15CmstSingleEvent dip = recorded(0, 36000000, 36000100);     // 01:00:00
        const Vtl15CmstSingleEvent swell = recorded(0, 72000000, 72000100);   // 02:00:00
        const Vtl15CmstSingleEvent current = recorded(1, 36000000, 36000100); // 01:00:00
        // The ranges reach 1 ms to either side of the begin at 01:00:00, while the event lasts 10
        // ms. An event is thus named although its end lies outside the range.
        const Vtl15CmtDateTimeRange around(after(kHourNs - kMsNs), after(kHourNs + kMsNs));
        const Vtl15CmtDateTimeRange atBegin(after(kHourNs), after(kHourNs + kMsNs));
        const Vtl15CmtDateTimeRange beforeIt(after(0), after(kHourNs - kMsNs));
        const Vtl15CmtDateTimeRange atEnd(after(kHourNs - kMsNs), after(kHourNs));
        // No event in these rows has this type, so it stands for a type that finds nothing.
        const Vtl15CmgValueMacroType none(5, 2, 3);

        QTest::addColumn<QVector<Vtl15CmstSingleEvent>>("events");
        QTest::addColumn<QVector<Vtl15CmgValueMacroType>>("types");
        QTest::addColumn<Vtl15CmtDateTimeRange>("range");
        QTest::addColumn<int>("named"); // index in events, -1: empty
        QTest::newRow("the event in the range")
            << QVector<Vtl15CmstSingleEvent>{dip}
            << QVector<Vtl15CmgValueMacroType>{macroTypeOf(dip)} << around << 0;
        QTest::newRow("the range's begin counts")
            << QVector<Vtl15CmstSingleEvent>{dip}
            << QVector<Vtl15CmgValueMacroType>{macroTypeOf(dip)} << atBegin << 0;
        QTest::newRow("the range's end counts")
            << QVector<Vtl15CmstSingleEvent>{dip}
            << QVector<Vtl15CmgValueMacroType>{macroTypeOf(dip)} << atEnd << 0;
        // The dip is listed first and lies in the range, but its type is not in the set, so the
        // current event at index 1 must be named.
        QTest::newRow("a type without events gives way to the next")
            << QVector<Vtl15CmstSingleEvent>{dip, current}
            << QVector<Vtl15CmgValueMacroType>{none, macroTypeOf(current)} << around << 1;
        QTest::newRow("an event outside the range")
            << QVector<Vtl15CmstSingleEvent>{dip}
            << QVector<Vtl15CmgValueMacroType>{macroTypeOf(dip)} << beforeIt << -1;
        QTest::newRow("no type of the set has an event")
            << QVector<Vtl15CmstSingleEvent>{dip} << QVector<Vtl15CmgValueMacroType>{none} << around
            << -1;
        QTest::newRow("an empty set") << QVector<Vtl15CmstSingleEvent>{dip}
                                      << QVector<Vtl15CmgValueMacroType>{} << around << -1;
        QTest::newRow("a type of another quantity is skipped")
            << QVector<Vtl15CmstSingleEvent>{dip, current}
            << QVector<Vtl15CmgValueMacroType>{macroTypeOf(current)} << around << 1;
        // The swell differs from the dip only in its times, so both have the same type. It comes
        // first in the list but begins at 02:00:00, outside the range, and the dip at index 1 is
        // expected.
        QTest::newRow("the first event of the type in the range")
            << QVector<Vtl15CmstSingleEvent>{swell, dip}
            << QVector<Vtl15CmgValueMacroType>{macroTypeOf(dip)} << around << 1;
    }
    void theDescriptionNamesTheFirstMatchingEvent()
    {
        QFETCH(QVector<Vtl15CmstSingleEvent>, events);
        QFETCH(QVector<Vtl15CmgValueMacroType>, types);
        QFETCH(Vtl15CmtDateTimeRange, range);
        QFETCH(int, named);
        Fixture f;
        Source source(events, f.analysis);
        f.band.setEventSource(source.projection.get(), f.analysis);

        // A description left from before must go when nothing matches.
        f.band.form().EventTypeDescription->setText(QStringLiteral("before"));
        // A QSet has no fixed order. The rows hold at most one type with a matching event, so the
        // result does not depend on which type is tried first.
        f.band.slotChangeLineDescription(QSet<Vtl15CmgValueMacroType>(types.cbegin(), types.cend()),
                                         range);
        if (named < 0) {
            QCOMPARE(f.description(), QString());
            return;
        }
        const Vtl15CmstEventId& id = events.at(named).eventId();
        const QString name =
            Vtl15CegValueTypeNamer::name(id.valueType(), Vtl15CegValueTypeNamer::kStyleHtml);
        // The start and the end are checked and the text between them is left open, so the test
        // fixes the type name and the centring but not the details after the line break.
        QVERIFY(f.description().startsWith(QStringLiteral("<center>") + name + "<br>"));
        QVERIFY(f.description().endsWith(QStringLiteral("</center>")));
    }

    void withoutASourceTheDescriptionStays()
    {
        Fixture f;
        const Vtl15CmstSingleEvent dip = recorded(0, 36000000, 36000100);
        const QSet<Vtl15CmgValueMacroType> types{macroTypeOf(dip)};
        const Vtl15CmtDateTimeRange around(after(kHourNs - kMsNs), after(kHourNs + kMsNs));
        f.band.form().EventTypeDescription->setText(QStringLiteral("kept"));
        f.band.slotChangeLineDescription(types, around);
        // Without a source there is nothing to look up, so the call must leave the text alone.
        // This differs from a source that finds nothing, where the text is cleared.
        QCOMPARE(f.description(), QStringLiteral("kept"));

        {
            // The inner scope destroys the projection while the band still has it as its source.
            // The band has to notice this by itself, as nobody calls setEventSource() again.
            Source gone({dip}, f.analysis);
            f.band.setEventSource(gone.projection.get(), f.analysis);
        }
        QCOMPARE(f.band.eventSource(), nullptr);
        f.band.slotChangeLineDescription(types, around);
        QCOMPARE(f.description(), QStringLiteral("kept"));
        // Repainting after the source went draws nothing and does not fail.
        f.band.setTimeRange(Vtl15CmtDateTimeRange(after(0), after(kHourNs)));
        QCoreApplication::processEvents();

        // Setting the texts of the form anew empties the description, even with no source bound.
        f.band.retranslateUi();
        QCOMPARE(f.description(), QString());
    }
};

// The test class is declared in this source file, so the moc output has to be included after it
// for the Q_OBJECT code to be compiled.
VTL_TEST_MAIN(TstVtl15CwvEventsHistory)
#include "tst_vtl15cwveventshistory.moc"
