// ctest-labels: gui
// The date-time editor with a time shift: the shown time and its UTC form, the maximum, the
// announced UTC value, and steps reported in the shown time instead of applied, the later ones of
// a burst after a pause that keeps the event loop running.
#include "Vtl15CwgDateTimeEdit.h"
#include "VtlTest.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

#include <limits>

using namespace Vtl15;

namespace {

constexpr qint64 kTwoHoursNs = 7200000000000LL;
const QDateTime kTenUtc(QDate(2021, 3, 4), QTime(10, 0, 0), Qt::UTC);

} // namespace

class TstVtl15CwgDateTimeEdit : public QObject
{
    Q_OBJECT

private slots:
    void showsTheShiftedTime()
    {
        Vtl15CwgDateTimeEdit edit;
        edit.setTimeSpec(Qt::UTC);
        edit.setTimeShift(kTwoHoursNs);
        QSignalSpy utc(&edit, &Vtl15CwgDateTimeEdit::signalDateUTCTimeChanged);
        QSignalSpy changed(&edit, &QDateTimeEdit::dateTimeChanged);
        edit.setDateTimeUtc(kTenUtc);
        QCOMPARE(edit.dateTime().time(), QTime(12, 0, 0));
        QCOMPARE(edit.dateTimeUtc(), kTenUtc);
        // Only the announcement of the UTC value, not the shown one.
        QCOMPARE(utc.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toDateTime(), kTenUtc);
    }

    void shiftsTruncateToWholeSeconds_data()
    {
        QTest::addColumn<qint64>("shift");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("-1.5 s") << qint64(-1500000000LL) << qint64(-1);
        QTest::newRow("+1.5 s") << qint64(1500000000LL) << qint64(1);
        QTest::newRow("two hours") << kTwoHoursNs << qint64(7200);
        QTest::newRow("a nanosecond short of 2 s") << qint64(1999999999LL) << qint64(1);
        QTest::newRow("a nanosecond short of -1 s") << qint64(-999999999LL) << qint64(0);
        QTest::newRow("most negative")
            << std::numeric_limits<qint64>::min() << qint64(-9223372036LL);
        QTest::newRow("most positive")
            << std::numeric_limits<qint64>::max() << qint64(9223372036LL);
    }

    void shiftsTruncateToWholeSeconds()
    {
        QFETCH(qint64, shift);
        QFETCH(qint64, seconds);
        Vtl15CwgDateTimeEdit edit;
        edit.setTimeShift(shift);
        QCOMPARE(edit.timeShiftSeconds(), seconds);
    }

    void aShiftedTimeBeyondTheMaximumShowsTheMaximum()
    {
        Vtl15CwgDateTimeEdit edit;
        edit.setTimeSpec(Qt::UTC);
        edit.setTimeShift(kTwoHoursNs);
        edit.setDateTimeRangeUtc(kTenUtc.addDays(-1), kTenUtc);
        QCOMPARE(edit.maximumDateTime().time(), QTime(12, 0, 0));
        edit.setDateTimeUtc(kTenUtc.addSecs(3600));
        QCOMPARE(edit.dateTime(), edit.maximumDateTime());
    }

    void stepsAreReportedNotApplied_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime shown(QDate(2021, 3, 4), QTime(12, 0, 0), Qt::UTC);
        QTest::newRow("minutes") << int(QDateTimeEdit::MinuteSection) << shown.addSecs(60);
        QTest::newRow("days") << int(QDateTimeEdit::DaySection) << shown.addDays(1);
        QTest::newRow("years") << int(QDateTimeEdit::YearSection) << shown.addYears(1);
    }

    void stepsAreReportedNotApplied()
    {
        QFETCH(int, section);
        QFETCH(QDateTime, expected);
        Vtl15CwgDateTimeEdit edit;
        edit.setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        edit.setTimeSpec(Qt::UTC);
        edit.setTimeShift(kTwoHoursNs);
        edit.setDateTimeUtc(kTenUtc);
        edit.setCurrentSection(static_cast<QDateTimeEdit::Section>(section));
        QSignalSpy utc(&edit, &Vtl15CwgDateTimeEdit::signalDateUTCTimeChanged);
        edit.stepBy(1);
        QCOMPARE(utc.count(), 1);
        QCOMPARE(utc.first().at(0).toDateTime(), expected);
        QCOMPARE(edit.dateTimeUtc(), kTenUtc);
    }

    void aStepWithoutACalendarSectionIsInvalid()
    {
        Vtl15CwgDateTimeEdit edit;
        edit.setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
        edit.setTimeSpec(Qt::UTC);
        edit.setDateTimeUtc(kTenUtc);
        edit.setCurrentSection(QDateTimeEdit::MSecSection);
        QSignalSpy utc(&edit, &Vtl15CwgDateTimeEdit::signalDateUTCTimeChanged);
        edit.stepBy(1);
        QCOMPARE(utc.count(), 1);
        QVERIFY(!utc.first().at(0).toDateTime().isValid());
    }

    // The owner applies each reported step, as the history range does. The first step of a burst
    // comes at once without blocking or running other events; the others are added up and come
    // together after the pause, from the time shown then; a step after a quiet pause is at once.
    void aBurstOfStepsWaitsForThePauseWithoutBlocking()
    {
        Vtl15CwgDateTimeEdit edit;
        edit.setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        edit.setTimeSpec(Qt::UTC);
        edit.setTimeShift(kTwoHoursNs);
        edit.setDateTimeUtc(kTenUtc);
        edit.setCurrentSection(QDateTimeEdit::MinuteSection);
        QSignalSpy utc(&edit, &Vtl15CwgDateTimeEdit::signalDateUTCTimeChanged);
        connect(&edit, &Vtl15CwgDateTimeEdit::signalDateUTCTimeChanged, &edit,
                [&edit](const QDateTime& shown) {
                    const QSignalBlocker blocker(&edit);
                    edit.setDateTimeUtc(shown.addSecs(-edit.timeShiftSeconds()));
                });
        bool queuedEventRan = false;
        QMetaObject::invokeMethod(
            &edit, [&queuedEventRan] { queuedEventRan = true; }, Qt::QueuedConnection);

        QElapsedTimer clock;
        clock.start();
        edit.stepBy(1);
        edit.stepBy(1);
        edit.stepBy(2);
        QVERIFY(clock.elapsed() < Vtl15CwgDateTimeEdit::kStepPauseMs);
        QVERIFY(!queuedEventRan);
        QCOMPARE(utc.count(), 1);
        QCOMPARE(utc.at(0).at(0).toDateTime().time(), QTime(12, 1));
        QCOMPARE(edit.pendingSteps(), 3);

        QTRY_COMPARE_WITH_TIMEOUT(utc.count(), 2, VtlTest::kWaitTimeoutMs);
        QVERIFY(queuedEventRan);
        QVERIFY(clock.elapsed() >= Vtl15CwgDateTimeEdit::kStepPauseMs);
        QCOMPARE(utc.at(1).at(0).toDateTime().time(), QTime(12, 4));
        QCOMPARE(edit.dateTimeUtc(), kTenUtc.addSecs(4 * 60));
        QCOMPARE(edit.pendingSteps(), 0);

        // Nothing is left over: once the pause has passed quietly, a step is reported at once.
        // The pause is the edit's one timer of that interval.
        QTimer* pause = nullptr;
        for (QTimer* timer : edit.findChildren<QTimer*>()) {
            if (timer->interval() == Vtl15CwgDateTimeEdit::kStepPauseMs)
                pause = timer;
        }
        QVERIFY(pause);
        if (pause->isActive()) {
            QSignalSpy ended(pause, &QTimer::timeout);
            QVERIFY(ended.wait(Vtl15CwgDateTimeEdit::kStepPauseMs + VtlTest::kWaitTimeoutMs));
        }
        QCOMPARE(utc.count(), 2);
        edit.stepBy(-1);
        QCOMPARE(utc.count(), 3);
        QCOMPARE(utc.at(2).at(0).toDateTime().time(), QTime(12, 3));
    }
};

VTL_TEST_MAIN(TstVtl15CwgDateTimeEdit)
#include "tst_vtl15cwgdatetimeedit.moc"
