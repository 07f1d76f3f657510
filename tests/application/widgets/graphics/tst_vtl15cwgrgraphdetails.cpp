// ctest-labels: gui
// ctest-variants: dst de_DE
// The graph details panel and the plot kinds: begin, spans and end of the shown scene or of the
// event, labels by the kind the panel was built for.
#include "PlotType.h"
#include "Vtl15CegDateTimeFormater.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CwgrGraphDetails.h"
#include "Vtl15CwgrGraphDetailsPrivate.h"
#include "Vtl15IegeScene.h"
#include "VtlTest.h"

#include <QtCore/QEvent>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// The 64-bit type matters as much as the value: kBeginNs multiplies by it, and 1700000000 *
// 1000000000 = 1.7e18 would overflow a 32-bit int, while it still fits a qint64 (about 9.2e18).
constexpr qint64 kSecondNs = 1000000000;
constexpr qint64 kBeginNs = 1700000000 * kSecondNs;

// A scene of a fixed horizontal extent.
class FixedScene : public Vtl15IegeScene
{
public:
    // Only the horizontal range varies between tests. Painting does nothing and the vertical range
    // stays 0 to 1, so the panel's texts can be checked without drawing.
    FixedScene(qint64 begin, qint64 end)
        : m_begin(begin)
        , m_end(end)
    {
    }
    void paint(QPainter*, const Vtl15CegeCoordinateMatrix&) override { }
    qint64 horizontalBegin() const override { return m_begin; }
    qint64 horizontalEnd() const override { return m_end; }
    qint64 verticalMinimum() const override { return 0; }
    qint64 verticalMaximum() const override { return 1; }

private:
    qint64 m_begin;
    qint64 m_end;
};

// Expected times go through a formatter instead of literal strings, so the checks hold in whatever
// zone and language the test runs. The 0 means that no shift is applied here; tests with a shift
// add it to ns first.
QString timeText(qint64 ns)
{
    return Vtl15CegDateTimeFormater::format(Vtl15CmtDateTime(quint64(ns)), 0);
}

QString spanText(qint64 ns)
{
    return Vtl15CmtDateTimeSpan(quint64(ns)).toString(Vtl15CmtDateTimeSpan::SpanFormat_Units);
}

} // namespace

// Each test builds a panel for one kind, hands it a FixedScene through slotStateChanged and reads
// back the start, span and end texts. The slot is called directly, so no plot widget or signal
// connection is needed.
class TstVtl15CwgrGraphDetails : public QObject
{
    Q_OBJECT

private slots:
    void plotKinds_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("eventPlot");
        QTest::addColumn<bool>("timePlot");
        // Kind 0 and the out-of-range 8 must look alike: empty title, neither event nor time plot.
        // Kinds 1 to 4 are both at once, 7 is a time plot only, 5 and 6 are neither.
        QTest::newRow("0") << 0 << QString() << false << false;
        QTest::newRow("1") << 1 << "Mains signalling (%1%2)" << true << true;
        QTest::newRow("2") << 2 << "Waveform (%1)" << true << true;
        QTest::newRow("3") << 3 << "Transient (%1)" << true << true;
        QTest::newRow("4") << 4 << "RMS (%1)" << true << true;
        QTest::newRow("5") << 5 << "Value/duration" << false << false;
        QTest::newRow("6") << 6 << "ANSI/CBEMA" << false << false;
        QTest::newRow("7") << 7 << "Time plot" << false << true;
        QTest::newRow("outside") << 8 << QString() << false << false;
    }
    void plotKinds()
    {
        QFETCH(int, value);
        PlotType type;
        // A default-constructed type is 0, and the int assigned afterwards is kept even when it is
        // out of range, as the last row does with 8.
        QCOMPARE(type.value(), 0);
        type = value;
        QTEST(type.title(), "title");
        QTEST(type.isEventPlot(), "eventPlot");
        QTEST(type.isTimePlot(), "timePlot");
    }

    void showsTheSceneShiftedByTheTimeShift()
    {
        // One hour moves the start and the end alike, so their difference, the 90 s span, must
        // come out unshifted.
        const qint64 shift = 3600 * kSecondNs;
        Vtl15CwgrGraphDetails details(shift, nullptr, PlotType(7));
        FixedScene scene(kBeginNs, kBeginNs + 90 * kSecondNs);
        details.slotStateChanged(&scene, PlotType(7));
        QCOMPARE(details.startText(), timeText(kBeginNs + shift));
        QCOMPARE(details.spanText(), spanText(90 * kSecondNs));
        QCOMPARE(details.endText(), timeText(kBeginNs + 90 * kSecondNs + shift));
        QCOMPARE(details.details()->title(), QStringLiteral("Graph data"));
        QCOMPARE(details.details()->label(1), QStringLiteral("Time span"));
    }

    void spans_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("eventBegin");
        QTest::addColumn<qint64>("eventEnd");
        QTest::addColumn<QString>("span");
        const qint64 scene = 60 * kSecondNs;
        // Event plots show two spans, the scene's and then the event's: here 60 s, and 3 s - 1 s =
        // 2 s.
        QTest::newRow("event plot, event span")
            << 2 << kBeginNs + kSecondNs << kBeginNs + 3 * kSecondNs
            << spanText(scene) + " / " + spanText(2 * kSecondNs);
        // An end before the begin counts as an empty event. 1 s - 3 s must read as 0, not as the
        // huge number that an unsigned difference would wrap to.
        QTest::newRow("event plot, end before begin")
            << 2 << kBeginNs + 3 * kSecondNs << kBeginNs + kSecondNs
            << spanText(scene) + " / " + spanText(0);
        // Zero stands for "not set", so the scene's own limits stand in for the event and 60 s
        // appears twice.
        QTest::newRow("event plot without event range")
            << 3 << qint64(0) << qint64(0) << spanText(scene) + " / " + spanText(scene);
        // Kind 5 is neither an event nor a time plot, so it shows one span, taken from the
        // explicit limits: 5 s - 1 s = 4 s.
        QTest::newRow("value/duration takes the explicit range")
            << 5 << kBeginNs + kSecondNs << kBeginNs + 5 * kSecondNs << spanText(4 * kSecondNs);
        // The explicit limits are ignored for the span alone, which stays at the scene's 60 s. The
        // start and end texts still follow them, as the checks in spans() expect.
        QTest::newRow("time plot takes the scene")
            << 7 << kBeginNs + kSecondNs << kBeginNs + 5 * kSecondNs << spanText(scene);
    }
    void spans()
    {
        QFETCH(int, type);
        QFETCH(qint64, eventBegin);
        QFETCH(qint64, eventEnd);
        Vtl15CwgrGraphDetails details(0, nullptr, PlotType(type));
        details.setEventBegin(Vtl15CmtDateTime(quint64(eventBegin)));
        details.setEventEnd(Vtl15CmtDateTime(quint64(eventEnd)));
        FixedScene scene(kBeginNs, kBeginNs + 60 * kSecondNs);
        details.slotStateChanged(&scene, PlotType(type));
        QTEST(details.spanText(), "span");
        // Each end falls back to the scene on its own when its event time is 0, whatever the kind.
        QCOMPARE(details.startText(), timeText(eventBegin ? eventBegin : kBeginNs));
        QCOMPARE(details.endText(), timeText(eventEnd ? eventEnd : kBeginNs + 60 * kSecondNs));
    }

    void labelsFollowTheKindItWasBuiltFor()
    {
        // The panel is built for kind 2 but then fed kind 7. The language change makes it write
        // its labels again, which is when a mix-up of the two kinds would show.
        Vtl15CwgrGraphDetails details(0, nullptr, PlotType(2));
        FixedScene scene(kBeginNs, kBeginNs + kSecondNs);
        details.slotStateChanged(&scene, PlotType(7));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&details, &change);
        QCOMPARE(details.details()->title(), QStringLiteral("Event data"));
        QCOMPARE(details.details()->label(0), QStringLiteral("Start"));
        QCOMPARE(details.details()->label(1), QStringLiteral("Time span / Event span"));
        QCOMPARE(details.details()->label(2), QStringLiteral("End"));
        // The values follow the type given last: a time plot shows one span.
        QCOMPARE(details.spanText(), spanText(kSecondNs));
    }

    // Before any scene a language change shows no span and no time; the time shift moves times,
    // it does not make a time out of none.
    void withoutSceneTheShiftMakesNoTime()
    {
        // The unshifted panel supplies the text that stands for "no time", so the test need not
        // know its wording. The shifted one must show the same.
        Vtl15CwgrGraphDetails unshifted(0, nullptr, PlotType(7));
        Vtl15CwgrGraphDetails shifted(3600 * kSecondNs, nullptr, PlotType(7));
        for (Vtl15CwgrGraphDetails* details : {&unshifted, &shifted}) {
            QEvent change(QEvent::LanguageChange);
            QApplication::sendEvent(details, &change);
        }
        QCOMPARE(shifted.spanText(), spanText(0));
        QCOMPARE(shifted.startText(), unshifted.startText());
        QCOMPARE(shifted.endText(), unshifted.endText());
        // Adding the shift to an unset time of 0 would give 3600 s after the epoch, a plausible
        // but false time.
        QVERIFY(shifted.startText() != timeText(3600 * kSecondNs));
    }

    void nullSceneOnlyTakesTheType()
    {
        Vtl15CwgrGraphDetails details(0, nullptr, PlotType(7));
        FixedScene scene(kBeginNs, kBeginNs + kSecondNs);
        details.slotStateChanged(&scene);
        const QString span = details.spanText();
        // Without a scene there is nothing to measure. The new kind is stored, but the span text
        // stays as the last scene left it, even though kind 2 would show two spans.
        details.slotStateChanged(nullptr, PlotType(2));
        QCOMPARE(details.plotType(), PlotType(2));
        QCOMPARE(details.spanText(), span);
        QCOMPARE(details.minimumSizeHint(), QSize(180, 150));
        QCOMPARE(details.details()->minimumSizeHint(), QSize(230, 50));
    }
};

VTL_TEST_MAIN(TstVtl15CwgrGraphDetails)
#include "tst_vtl15cwgrgraphdetails.moc"
