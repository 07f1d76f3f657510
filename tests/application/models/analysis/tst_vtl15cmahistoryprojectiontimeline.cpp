// The time line of a recording's points: one line per point that is available and has periods
// (points 2 and 4 without lines below), the periods' begins and ends as dots whatever the range,
// the selected layer, the line names from configuration number and data mode, the selection of
// one line, and the rebuild on every change of the selector.

#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CpaTimelinePoint.h"
#include "Vtl15CpaTimelineSelector.h"

#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// All times fall on one fixed day with seconds at zero, so an expected value is told apart by its
// hour and minute alone.
Vtl15CmtDateTime at(int hour, int minute)
{
    Vtl15CmtDateTime time;
    time.setDateTime(2026, 3, 2, quint8(hour), quint8(minute), 0);
    return time;
}

// RecordingPeriod takes its two ends as signed 64-bit nanosecond counts, hence the casts.
RecordingPeriod period(const Vtl15CmtDateTime& begin, const Vtl15CmtDateTime& end)
{
    return RecordingPeriod(qint64(begin.nanoseconds()), qint64(end.nanoseconds()));
}

// Points 1 and 3 available with periods; point 2 available without any; point 4 with periods but
// not available.
QSharedPointer<Vtl15CpaTimelineSelector> selector()
{
    // Indices are zero-based, so point(0) is point 1 of the comment above. Each call builds a new
    // selector, so a test can change its points without touching another test's data.
    auto selector = QSharedPointer<Vtl15CpaTimelineSelector>::create();
    // Two periods with a gap between them: the line has to give four dots, 10:00, 11:00, 12:00 and
    // 12:30.
    selector->point(0).setPeriods({period(at(10, 0), at(11, 0)), period(at(12, 0), at(12, 30))});
    selector->point(0).setAvailable(true);
    selector->point(0).setConfigurationNumber(3);
    selector->point(0).setDataMode(2);
    selector->point(1).setAvailable(true);
    selector->point(2).setPeriods({period(at(8, 0), at(9, 0))});
    selector->point(2).setAvailable(true);
    // Left without setAvailable(true), so these periods give no line until followsTheSelector()
    // turns the point on.
    selector->point(3).setPeriods({period(at(1, 0), at(2, 0))});
    return selector;
}

// Turns dots into UTC "HH:mm" strings, so the expected rows can be plain text and do not depend on
// the time zone of the machine running the test.
QStringList texts(const QVector<Vtl15CmtDateTime>& dots)
{
    QStringList list;
    for (const Vtl15CmtDateTime& dot : dots)
        list << dot.toQDateTime().toUTC().toString(QStringLiteral("HH:mm"));
    return list;
}

} // namespace

class TestHistoryProjectionTimeLine : public QObject
{
    Q_OBJECT

private slots:
    void unboundHasNoLines();
    void linesOfAvailablePointsWithPeriods();
    // Qt Test pairs a slot with its _data slot by name and runs it once per row.
    void dots_data();
    void dots();
    void lineNames_data();
    void lineNames();
    void selectLine();
    void followsTheSelector();
};

void TestHistoryProjectionTimeLine::unboundHasNoLines()
{
    const Vtl15CmaHistoryProjectionTimeLine projection;
    QCOMPARE(projection.lineCount(), 0u);
    QCOMPARE(projection.selectedPointIndex(), -1);
    QVERIFY(projection.pointsWithRecordings().isEmpty());
    QVERIFY(projection.lineDots(Vtl15CmtDateTimeRange(), 0, 0, -1).isEmpty());
    QVERIFY(projection.lineName(0).isEmpty());
}

void TestHistoryProjectionTimeLine::linesOfAvailablePointsWithPeriods()
{
    Vtl15CmaHistoryProjectionTimeLine projection;
    // The spy is attached before bind(), so the single signal counted is the one bind() itself
    // raises.
    QSignalSpy changed(&projection, &Vtl15ImaHistoryProjection::signalChanged);
    projection.bind(selector());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(projection.lineCount(), 2u);
    Vtl15CmgMeasurementPointNumber point;
    QVERIFY(projection.pointOfLine(0, point));
    QCOMPARE(point.index(), 0);
    QVERIFY(projection.pointOfLine(1, point));
    QCOMPARE(point.index(), 2);
    QVERIFY(!projection.pointOfLine(2, point));
    QCOMPARE(projection.linePeriods(1).size(), 1);
    QVERIFY(projection.linePeriods(2).isEmpty());
    QCOMPARE(projection.lineConfigurationNumber(0), 3);
    QCOMPARE(projection.lineColor(1), QColor(Qt::gray));
    QVERIFY(projection.lineSummary(0).isEmpty());
    QCOMPARE(projection.pointsWithRecordings(), (QList<int>{0, 2}));
    // The range runs from the earliest begin, 08:00 on index 2, to the latest end, 12:30 on index
    // 0. The 01:00 period of the unavailable point must not widen it.
    QCOMPARE(projection.totalRange(), Vtl15CmtDateTimeRange(at(8, 0), at(12, 30)));
}

void TestHistoryProjectionTimeLine::dots_data()
{
    QTest::addColumn<uint>("line");
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QStringList>("dots");

    const QStringList both{"10:00", "11:00", "12:00", "12:30"};
    QTest::newRow("layer 0") << 0u << 0 << false << both;
    QTest::newRow("layer 0, second line") << 1u << 0 << false << QStringList{"08:00", "09:00"};
    // Layer 3 gives dots only for the selected line, whereas layer 0 gives them without a
    // selection.
    QTest::newRow("selected layer, not selected") << 0u << 3 << false << QStringList();
    QTest::newRow("selected layer, selected") << 0u << 3 << true << both;
    QTest::newRow("other layer") << 0u << 1 << true << QStringList();
    QTest::newRow("no such line") << 2u << 0 << false << QStringList();
}

void TestHistoryProjectionTimeLine::dots()
{
    QFETCH(uint, line);
    QFETCH(int, layer);
    QFETCH(bool, selected);
    QFETCH(QStringList, dots);

    Vtl15CmaHistoryProjectionTimeLine projection;
    // Binding comes before selectLine(), because without a selector there are no lines to select.
    projection.bind(selector());
    if (selected)
        projection.selectLine(line);
    // The range asked for does not limit the dots.
    const Vtl15CmtDateTimeRange narrow(at(10, 15), at(10, 20));
    // 10:15 to 10:20 lies inside the first period and holds none of the four dots, so any clipping
    // to the range would leave the list empty.
    QCOMPARE(texts(projection.lineDots(narrow, line, layer, 100)), dots);
}

void TestHistoryProjectionTimeLine::lineNames_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");

    QTest::newRow("user") << 0 << "Configuration No. 3 (User)";
    QTest::newRow("standard") << 1 << "Configuration No. 3 (Standard)";
    QTest::newRow("both") << 2 << "Configuration No. 3 (Standard, User)";
    // A mode outside 0 to 2 still gives a name, with nothing between the parentheses.
    QTest::newRow("unknown") << 3 << "Configuration No. 3 ()";
}

void TestHistoryProjectionTimeLine::lineNames()
{
    QFETCH(int, mode);
    QFETCH(QString, name);

    Vtl15CmaHistoryProjectionTimeLine projection;
    projection.bind(selector());
    // Replaces the data mode 2 that selector() sets on the first point; the 3 in each expected
    // name is that point's configuration number.
    projection.setLineDataMode(0, mode);
    QCOMPARE(projection.lineName(0), name);
}

void TestHistoryProjectionTimeLine::selectLine()
{
    Vtl15CmaHistoryProjectionTimeLine projection;
    const QSharedPointer<Vtl15CpaTimelineSelector> points = selector();
    projection.bind(points);
    QCOMPARE(projection.selectedPointIndex(), -1);
    projection.selectLine(0);
    QCOMPARE(projection.selectedPointIndex(), 0);
    projection.selectLine(1);
    QCOMPARE(projection.selectedPointIndex(), 2);
    for (int index : {0, 1, 3})
        QVERIFY(!points->point(index).isSelected());
    // A line that does not exist clears the selection and selects nothing.
    projection.selectLine(7);
    QCOMPARE(projection.selectedPointIndex(), -1);
}

void TestHistoryProjectionTimeLine::followsTheSelector()
{
    Vtl15CmaHistoryProjectionTimeLine projection;
    const QSharedPointer<Vtl15CpaTimelineSelector> points = selector();
    projection.bind(points);
    // Attached after bind(), so the signal of the first binding is not counted.
    QSignalSpy changed(&projection, &Vtl15ImaHistoryProjection::signalChanged);
    points->point(3).setAvailable(true);
    // Only a lower bound, so the test does not depend on how many signals one change raises.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(projection.lineCount(), 3u);
    Vtl15CmgMeasurementPointNumber point;
    QVERIFY(projection.pointOfLine(2, point));
    // Lines follow the order of the points, not of time: index 3 comes last although its period
    // begins earliest.
    QCOMPARE(point.index(), 3);

    // A selector bound in its place is followed instead; the old one no longer is.
    projection.bind(QSharedPointer<Vtl15CpaTimelineSelector>::create());
    QCOMPARE(projection.lineCount(), 0u);
    // Drops the signals recorded so far, so the count below covers only the change to the old
    // selector.
    changed.clear();
    // This point is already available, so with periods it would gain a line if the old selector
    // were still followed.
    points->point(1).setPeriods({period(at(5, 0), at(6, 0))});
    QCOMPARE(changed.count(), 0);
    QCOMPARE(projection.lineCount(), 0u);
}

QTEST_GUILESS_MAIN(TestHistoryProjectionTimeLine)
#include "tst_vtl15cmahistoryprojectiontimeline.moc"
