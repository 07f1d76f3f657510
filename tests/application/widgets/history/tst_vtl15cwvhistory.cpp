// ctest-labels: gui
// The history view: the zoom levels built from the available range and the band's width, the
// band following the zoom scale and the time scroll bar, the scroll bar in step with the band,
// zooming by the wheel about the pointer, centring on a link, the automatic span kept inside the
// sampled data, and the double click of the band relayed.
#include "FakeArchive.h"
#include "FakeHistoryProjection.h"
#include "RowTimesReader.h"
#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryDateInfo.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15CwgComboBox.h"
#include "Vtl15CwgHistoryRange.h"
#include "Vtl15CwgScrollBar64.h"
#include "Vtl15CwgVScale.h"
#include "Vtl15CwhHistory.h"
#include "Vtl15CwhHistorySpan.h"
#include "Vtl15CwhTimeLine.h"
#include "Vtl15CwvHistory.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>

using namespace Vtl15;
using VtlTest::FakeHistoryProjection;

namespace {

// A double of this size can only step by 256 ns, so times that pass through the band's double
// arithmetic are in general not exact to the nanosecond.
constexpr quint64 kStartNs = 1614556800000000000ULL; // 2021-03-01 00:00 UTC
constexpr quint64 kHourNs = 3600000000000ULL;
constexpr quint64 kDayNs = 24 * kHourNs;
// Times of one pixel apart compare within this many nanoseconds of the double arithmetic.
constexpr double kToleranceNs = 1.0;

Vtl15CmtDateTime after(quint64 nanoseconds)
{
    return Vtl15CmtDateTime(kStartNs + nanoseconds);
}

// A shown view over a projection of three lines; the available range is given afterwards.
struct Fixture
{
    explicit Fixture(int kind = 1)
        : projection({"Point 1", "Point 2", "Point 3"})
        , selection(new Vtl15CpaSelection(0, 0))
        , view(nullptr, kind)
    {
        view.resize(800, 400);
        view.show();
        // bind() multiplies by the width of the History widget, so the layout has to be final
        // before a test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    int width() const { return view.form().History->width(); }

    // The available range is made so long that level 0 shows perPixel nanoseconds a pixel.
    void bind(quint64 perPixel, QSharedPointer<Vtl15CmaHistoryDateInfo> dateInfo = {})
    {
        // With a width of 700 pixels, say, and 40000 ns a pixel the range is 28000000 ns long. The
        // division by the width then gives back exactly 40000, which lets the tests write their
        // level lists as plain numbers.
        bindLength(perPixel * static_cast<quint64>(width()), dateInfo);
    }

    void bindLength(quint64 length, QSharedPointer<Vtl15CmaHistoryDateInfo> dateInfo = {})
    {
        // The range is set before the view gets the selection, so the first level list is already
        // built from the final length.
        selection->setRange(Vtl15CmtDateTimeRange(after(0), after(length)));
        view.setAnalysis(&projection, selection, dateInfo);
    }

    Vtl15CwgVScale* scale() const { return view.form().TimeSlider; }
    Vtl15CwgScrollBar64* bar() const { return view.form().horizontalScrollBar_TimeBar; }
    double visibleSpan() const
    {
        return static_cast<double>(view.timeLine()->bandEnd() - view.timeLine()->bandBegin());
    }

    // The view is declared last and so destroyed first, while the projection it was given by plain
    // pointer still exists.
    FakeHistoryProjection projection;
    QSharedPointer<Vtl15CpaSelection> selection;
    Vtl15CwvHistory view;
};

// Sample dates from one hour to five days after the start, from a recording of ten days.
QSharedPointer<Vtl15CmaHistoryDateInfo> sampleDates(Vtl15CmaAnalysisContex& context)
{
    const QVector<Vtl15CmtDateTime> rows{after(kHourNs), after(2 * kDayNs), after(5 * kDayNs)};
    // The function returns a new reader at each call, whatever range is asked for. It holds its
    // own copy of the rows because it is kept by the date info after this function has returned.
    auto info = QSharedPointer<Vtl15CmaHistoryDateInfo>::create(
        [rows](const Vtl15IeaArchiver&, int, const Vtl15CmtDateTimeRange&, int) {
            return std::make_unique<VtlTest::RowTimesReader>(rows);
        });
    info->bind(context, 0, 0);
    info->setMode(Vtl15CmaHistoryDateInfo::kTableMode);
    return info;
}

QSharedPointer<FakeArchive> tenDayArchive()
{
    // The entry is filled with zeros, and then the first 20 bytes are written in little-endian
    // order: the version in 4 bytes at offset 0, the begin in 8 bytes at offset 4 and the end in 8
    // bytes at offset 12.
    QByteArray bytes(Vtl15CestMetaConfigReader::kEntrySizeBytes, '\0');
    qToLittleEndian(qint32(Vtl15CestMetaConfigReader::kCurrentArchiveVersion), bytes.data());
    // The entry holds microseconds, so the nanoseconds are divided by 1000. Both values are whole
    // seconds and nothing is lost.
    qToLittleEndian(quint64(kStartNs / 1000), bytes.data() + 4);
    qToLittleEndian(quint64((kStartNs + 10 * kDayNs) / 1000), bytes.data() + 12);
    auto archive = QSharedPointer<FakeArchive>::create();
    archive->entries.insert(QStringLiteral("metaConfig"), bytes);
    return archive;
}

} // namespace

class TstVtl15CwvHistory : public QObject
{
    Q_OBJECT

private slots:
    void theFormPlacesItsSurfaces()
    {
        Fixture f;
        QCOMPARE(f.view.objectName(), QStringLiteral("Vtl15CwvHistory"));
        for (const char* name : {"History", "TimeBar", "TimeLine", "verticalScrollBar_RowsBar",
                                 "horizontalScrollBar_TimeBar", "TimeSlider", "historyRange"})
            QVERIFY2(f.view.findChild<QWidget*>(QLatin1String(name)), name);
        QCOMPARE(f.view.form().TimeLine->height(), 40);
        QVERIFY(dynamic_cast<Vtl15CwhHistorySpan*>(f.view.band()));
        // The temporary view lives until the end of the full expression, so its band is still
        // there when the cast looks at it.
        QVERIFY(!dynamic_cast<Vtl15CwhHistorySpan*>(Vtl15CwvHistory(nullptr, 0).band()));
        QCOMPARE(f.view.band()->viewport(), f.view.form().History);
    }

    void zoomLevelsRunFromTheWholeRangeToTheFinest_data()
    {
        QTest::addColumn<quint64>("perPixel");
        QTest::addColumn<QVector<qint64>>("levels");
        // The whole range comes first, then every second power of two below it, and 1000 ends the
        // list. A range at or below 1000 ns a pixel is already as fine as that and stays the only
        // level.
        QTest::newRow("under 1000") << quint64(500) << QVector<qint64>{500};
        // Between 512 and 1000 the whole range is already finer than the finest level.
        QTest::newRow("over 512") << quint64(600) << QVector<qint64>{600};
        QTest::newRow("just under 1000") << quint64(999) << QVector<qint64>{999};
        QTest::newRow("exactly 1000") << quint64(1000) << QVector<qint64>{1000};
        // The power of two below 1500 on this ladder is 512, finer than 1000, so only 1000
        // follows.
        QTest::newRow("under 2048") << quint64(1500) << QVector<qint64>{1500, 1000};
        // A power of two equal to the whole range is that level once, not twice.
        QTest::newRow("exactly 2048") << quint64(2048) << QVector<qint64>{2048, 1000};
        QTest::newRow("exactly 8192") << quint64(8192) << QVector<qint64>{8192, 2048, 1000};
        QTest::newRow("over 2048") << quint64(3000) << QVector<qint64>{3000, 2048, 1000};
        // Each power is a quarter of the one before: 32768, 8192, 2048. The next, 512, would pass
        // the finest level and is replaced by 1000.
        QTest::newRow("over 32768")
            << quint64(40000) << QVector<qint64>{40000, 32768, 8192, 2048, 1000};
    }

    void zoomLevelsRunFromTheWholeRangeToTheFinest()
    {
        QFETCH(quint64, perPixel);
        QFETCH(QVector<qint64>, levels);
        Fixture f;
        f.bind(perPixel);
        QCOMPARE(f.view.zoomScale().values(), levels);
        // The scale counts from 0, so five levels give a maximum of 4. With one level there is
        // nothing to choose, and the scale must be disabled.
        QCOMPARE(f.scale()->scaleMaximum(), levels.size() - 1);
        QCOMPARE(f.scale()->isScaleEnabled(), levels.size() > 1);
        QCOMPARE(f.view.band()->timeScale(), 1.0 / static_cast<double>(perPixel));
        // The whole range is visible: no scrolling.
        QVERIFY(f.bar()->isHidden());
    }

    void aBandWithoutWidthCountsAsOnePixel()
    {
        FakeHistoryProjection projection({"Point 1"});
        auto selection = QSharedPointer<Vtl15CpaSelection>::create(0, 0);
        selection->setRange(Vtl15CmtDateTimeRange(after(0), after(kDayNs)));
        Vtl15CwvHistory view;
        // The width is taken away before setAnalysis(), which builds the levels. Counted as one
        // pixel, it makes the first level the whole day in nanoseconds instead of dividing by
        // zero.
        view.form().History->resize(0, 0);
        view.setAnalysis(&projection, selection, {});
        QCOMPARE(view.zoomScale().values().first(), static_cast<qint64>(kDayNs));
        QCOMPARE(view.zoomScale().values().last(), Vtl15CwvHistory::kFinestZoomNsPerPixel);
    }

    void anUnchangedLevelListLeavesTheScaleAlone()
    {
        Fixture f;
        f.bind(40000);
        f.scale()->setScale(2);
        QSignalSpy levels(f.scale(), &Vtl15IwgScale::signalZoomChanged);
        // Both slots build the level list again from the same range and width. The list comes out
        // equal, so the scale must neither move nor send a signal.
        f.view.slotScaleUpdate();
        f.view.slotViewPortChanged();
        QCOMPARE(levels.count(), 0);
        QCOMPARE(f.scale()->zoomLevel(), 2);
    }

    void aLongerRangeKeepsTheChosenZoom()
    {
        Fixture f;
        f.bind(40000);
        f.scale()->setScale(1);
        QCOMPARE(f.view.zoomScale().value(), qint64(32768));
        // Five times as long: two new coarse levels, and 32768 ns a pixel one level further in.
        f.selection->setRange(
            Vtl15CmtDateTimeRange(after(0), after(200000 * static_cast<quint64>(f.width()))));
        QCOMPARE(f.view.zoomScale().values(),
                 (QVector<qint64>{200000, 131072, 32768, 8192, 2048, 1000}));
        QCOMPARE(f.scale()->zoomLevel(), 2);
        QCOMPARE(f.view.zoomScale().value(), qint64(32768));
        QCOMPARE(f.view.band()->timeScale(), 1.0 / 32768);
    }

    void theScaleZoomsAboutTheMiddleAndTheBarFollows()
    {
        Fixture f;
        f.bind(40000);
        const double middle = f.width() / 2.0;
        // Read at the widest level, where the middle of the band is the middle of the range.
        // Zooming by the scale must keep this time in place.
        const double timeAtMiddle = f.view.band()->fromPixel(middle);
        f.scale()->setScale(2);
        QCOMPARE(f.view.band()->timeScale(), 1.0 / 8192);
        QVERIFY(qAbs(f.view.band()->fromPixel(middle) - timeAtMiddle) < kToleranceNs * 8192);
        QVERIFY(!f.bar()->isHidden());
        // The page is the time visible at once and the single step is the time of one pixel, so
        // both change with the zoom level.
        QCOMPARE(f.bar()->pageStep64(), static_cast<qint64>(f.visibleSpan()));
        QCOMPARE(f.bar()->singleStep64(), qint64(8192));
        QCOMPARE(f.bar()->minimum64(), static_cast<qint64>(kStartNs));
        // The bar's value is the left edge of the band. The maximum is therefore the end of the
        // range less one page: at that value the right edge stands on the end.
        QCOMPARE(f.bar()->maximum64(),
                 static_cast<qint64>(kStartNs + 40000 * static_cast<quint64>(f.width()))
                     - f.bar()->pageStep64());
        QCOMPARE(f.bar()->value64(), static_cast<qint64>(f.view.timeLine()->bandBegin()));
    }

    void theBarScrollsTheBand()
    {
        Fixture f;
        f.bind(40000);
        f.scale()->setScale(3);
        // 2 to the power 20 is 1048576 ns, which is 512 pixels at level 2048. The start is a
        // multiple of 256 ns and so is this offset, so the sum is exact in a double and can be
        // compared without a tolerance.
        const qint64 to = static_cast<qint64>(kStartNs) + (qint64(1) << 20);
        f.bar()->setValue64(to);
        QCOMPARE(f.view.band()->visibleBegin(), static_cast<double>(to));
        QCOMPARE(f.bar()->value64(), to);
        // Beyond the end the band stops with its right edge on the end of the range.
        f.bar()->setValue64(f.bar()->maximum64());
        // The band decides where it really stops, and the bar must then show that position and not
        // the requested one.
        QCOMPARE(f.bar()->value64(), static_cast<qint64>(f.view.timeLine()->bandBegin()));
    }

    void theWheelZoomsOneLevelAboutThePointer()
    {
        Fixture f;
        f.bind(40000);
        const double x = 100.0;
        const double timeAtX = f.view.band()->fromPixel(x);
        QSignalSpy levels(f.scale(), &Vtl15IwgScale::signalZoomChanged);
        // The slot is called directly with the direction and the pointer's x: true goes one level
        // in, false one level out.
        f.view.slotZoomChangeBy(true, x);
        QCOMPARE(f.scale()->zoomLevel(), 1);
        // The scale itself zooms about the middle. A step at the pointer has to hold another
        // point, so the scale is moved without announcing a change.
        QCOMPARE(levels.count(), 0);
        QCOMPARE(f.view.band()->timeScale(), 1.0 / 32768);
        QVERIFY(qAbs(f.view.band()->fromPixel(x) - timeAtX) < kToleranceNs * 32768);
        f.view.slotZoomChangeBy(false, x);
        QCOMPARE(f.scale()->zoomLevel(), 0);
        QCOMPARE(f.view.band()->timeScale(), 1.0 / 40000);
    }

    void aLinkHintCentresTheBand()
    {
        Fixture f;
        f.bind(40000);
        f.scale()->setScale(4);
        // Half of 40000 ns a pixel times the width is the middle of the range. The band can be
        // centred there without being stopped by either end.
        const quint64 time = kStartNs + 20000 * static_cast<quint64>(f.width());
        f.view.showLinkHint(static_cast<qint64>(time), 2);
        // The pixels run from 0 to width - 1, so the centre is (width - 1) / 2 pixels from the
        // left edge. At 1000 ns a pixel and 701 pixels the band begins 350000 ns before the linked
        // time.
        const double expected =
            static_cast<double>(time) - (f.width() - 1) / (2.0 * f.view.band()->timeScale());
        QVERIFY(qAbs(f.view.band()->visibleBegin() - expected) < kToleranceNs * 1000);
        // Three lines fit the band: nothing to scroll.
        QCOMPARE(f.view.form().verticalScrollBar_RowsBar->value(), 0);
        QCOMPARE(f.bar()->value64(), static_cast<qint64>(f.view.timeLine()->bandBegin()));
    }

    void anAutomaticSpanStaysInsideTheSampledData()
    {
        // The archive covers ten days but its samples only one hour to five days. This leaves room
        // on both sides where a selection lies in the recording but outside the data.
        Vtl15CmaAnalysisContex context(tenDayArchive(), 0, 0, {});
        Fixture f;
        f.bindLength(10 * kDayNs, sampleDates(context));
        Vtl15CwgComboBox* combo = f.view.form().historyRange->form().comboBox;
        combo->setCurrentIndex(Vtl15CwgHistoryRange::AutoTimeSpan_OneHour);
        // A begin before the first sample moves up to it.
        f.view.form().historyRange->slotAutoTimeSpanChanged(
            Vtl15CwgHistoryRange::AutoTimeSpan_OneHour);
        // The begin at 0 moves to the first sample at one hour, and the end follows from the
        // chosen span of one hour.
        QCOMPARE(f.selection->selectedFrom(), after(kHourNs));
        QCOMPARE(f.selection->selectedTo(), after(2 * kHourNs));
        // An end after the last sample moves back to it.
        f.selection->setSpan(0);
        f.selection->setSelectedRange(after(9 * kDayNs), after(10 * kDayNs));
        f.view.form().historyRange->slotAutoTimeSpanChanged(
            Vtl15CwgHistoryRange::AutoTimeSpan_OneHour);
        QCOMPARE(f.selection->selectedTo(), after(5 * kDayNs));
        QCOMPARE(f.selection->selectedFrom(), after(5 * kDayNs - kHourNs));
    }

    // Samples run from one hour to five days: a begin keeps to the first, and an end keeps to the
    // last only while the last sample less the automatic span still lies after the first.
    void theSelectionKeepsToTheSampledData_data()
    {
        QTest::addColumn<bool>("fromStart");
        QTest::addColumn<quint64>("span");
        QTest::addColumn<quint64>("begin");
        QTest::addColumn<quint64>("end");
        QTest::addColumn<quint64>("newBegin");
        QTest::addColumn<quint64>("newEnd");
        // With true the begin is checked against the first sample. The end is already inside the
        // data and must not move along with it.
        QTest::newRow("a begin before the first sample moves up to it")
            << true << quint64(0) << quint64(0) << 2 * kDayNs << kHourNs << 2 * kDayNs;
        QTest::newRow("a begin after the first sample stays")
            << true << quint64(0) << 3 * kHourNs << 2 * kDayNs << 3 * kHourNs << 2 * kDayNs;
        // Five days less the span of one hour is still after the first sample, so the end moves
        // back from nine days and one hour to five days, and the begin keeps the span.
        QTest::newRow("an end after the last sample moves back to it")
            << false << kHourNs << 9 * kDayNs << 9 * kDayNs + kHourNs << 5 * kDayNs - kHourNs
            << 5 * kDayNs;
        QTest::newRow("an end before the last sample stays")
            << false << kHourNs << 2 * kDayNs << 2 * kDayNs + kHourNs << 2 * kDayNs
            << 2 * kDayNs + kHourNs;
        // Five days less this span is exactly one hour, equal to the first sample and not after
        // it. That is the boundary case: the end stays although it lies beyond the last sample.
        QTest::newRow("a span reaching back to the first sample keeps the end")
            << false << 5 * kDayNs - kHourNs << 4 * kDayNs << 9 * kDayNs - kHourNs << 4 * kDayNs
            << 9 * kDayNs - kHourNs;
        QTest::newRow("a span reaching before the first sample keeps the end")
            << false << 5 * kDayNs << 4 * kDayNs << 9 * kDayNs << 4 * kDayNs << 9 * kDayNs;
    }
    void theSelectionKeepsToTheSampledData()
    {
        QFETCH(bool, fromStart);
        QFETCH(quint64, span);
        QFETCH(quint64, begin);
        QFETCH(quint64, end);
        Vtl15CmaAnalysisContex context(tenDayArchive(), 0, 0, {});
        Fixture f;
        f.bindLength(10 * kDayNs, sampleDates(context));
        // The order matters: without a span first, then both ends, then the span of the row. In
        // the rows that check the end, the span equals the distance between the ends, so setting
        // it leaves the selection as it was.
        f.selection->setSpan(0);
        f.selection->setSelectedRange(after(begin), after(end));
        f.selection->setSpan(static_cast<qint64>(span));
        QCOMPARE(f.selection->selectedTo(), after(end));
        // The slot is called by its name, and a false return means that no slot with this name and
        // parameter was found.
        QVERIFY(QMetaObject::invokeMethod(&f.view, "slotSampleDate", Q_ARG(bool, fromStart)));
        // QTEST compares with the column of that name in the current row, so the expected values
        // need no QFETCH.
        QTEST(f.selection->selectedFrom().nanoseconds() - kStartNs, "newBegin");
        QTEST(f.selection->selectedTo().nanoseconds() - kStartNs, "newEnd");
    }

    void resettingReturnsToTheWholeView()
    {
        Vtl15CmaAnalysisContex context(tenDayArchive(), 0, 0, {});
        Fixture f;
        f.bindLength(10 * kDayNs, sampleDates(context));
        // The zoom and the automatic span are both moved away from 0 first, so that the reset has
        // something to undo in each.
        f.scale()->setScale(3);
        f.view.form().historyRange->form().comboBox->setCurrentIndex(2);
        QMetaObject::invokeMethod(&f.view, "slotResetViews");
        QCOMPARE(f.scale()->zoomLevel(), 0);
        QCOMPARE(f.view.form().historyRange->form().comboBox->currentIndex(), 0);
    }

    void aDoubleClickOnALineIsRelayed()
    {
        Fixture f;
        f.bind(40000);
        QSignalSpy spy(&f.view, &Vtl15CwvHistory::signalDblClicked);
        QWidget* history = f.view.form().History;
        const QPoint onLine(history->width() / 2, static_cast<int>(f.view.band()->lineY(0)));
        // Only the double-click event itself is sent, without the press and release around it, so
        // exactly one signal is expected.
        QMouseEvent press(QEvent::MouseButtonDblClick, onLine, history->mapToGlobal(onLine),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(history, &press);
        QCOMPARE(spy.count(), 1);
    }
};

VTL_TEST_MAIN(TstVtl15CwvHistory)
#include "tst_vtl15cwvhistory.moc"
