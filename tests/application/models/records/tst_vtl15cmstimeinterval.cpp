// ctest-variants: dst
#include "ScheduleDateTime.h"
#include "Vtl15CmsTimeInterval.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>

using namespace Vtl15;
using OqtCommunication::FrameYearWord;
using OqtCommunication::ScheduleDateTime;

// QTest::addColumn and QFETCH carry values through the meta-type system, so the type has to be
// declared at global scope, ahead of its first use in a data table.
Q_DECLARE_METATYPE(OqtCommunication::ScheduleDateTime)

namespace {
// Leaving out the time gives midnight, so at(2024, 5, 1, 8) is 08:00:00 on 1 May 2024.
Vtl15CmtDateTime at(quint16 year, quint8 month, quint8 day, quint8 hour = 0, quint8 minute = 0,
                    quint8 second = 0)
{
    Vtl15CmtDateTime t;
    t.setDateTime(year, month, day, hour, minute, second);
    return t;
}
} // namespace

// An interval is treated as four independent values, two moments and an on/off flag for each. A
// boundary that is off still keeps its moment, and one without a usable moment can still be on.
class TstVtl15CmsTimeInterval : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsNowWithBothBoundariesOff()
    {
        // The clock is read before and after the construction, so the default start can be checked
        // against a bracket instead of an exact moment.
        const Vtl15CmtDateTime before =
            Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTime());
        const Vtl15CmsTimeInterval interval;
        const Vtl15CmtDateTime after =
            Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTime());
        QVERIFY(!interval.startEnabled());
        QVERIFY(!interval.stopEnabled());
        // A default interval has no length, and the validity check below accepts that.
        QCOMPARE(interval.start(), interval.stop());
        // Local wall-clock time, so in a zone with an offset it differs from UTC.
        QVERIFY(before <= interval.start());
        QVERIFY(interval.start() <= after);
        QVERIFY(interval.isValid());
    }

    // Intervals made one after another follow the clock: the start of a later one is no earlier,
    // and once the clock has moved on it is later.
    void defaultFollowsTheClock()
    {
        const Vtl15CmsTimeInterval first;
        const Vtl15CmsTimeInterval again;
        QVERIFY(first.start() <= again.start());
        // Two intervals made within one clock step may hold equal moments. Polling until the clock
        // has passed the first start is what makes the strict comparison below reliable.
        QTRY_VERIFY(Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTime()) > first.start());
        const Vtl15CmsTimeInterval later;
        QVERIFY(first.start() < later.start());
        QVERIFY(Vtl15CmtDateTime::fromQDateTime(QDateTime::currentDateTime().addSecs(-5))
                < later.start());
    }

    void fromFrameTimeStamps_data()
    {
        QTest::addColumn<ScheduleDateTime>("start");
        QTest::addColumn<ScheduleDateTime>("stop");
        QTest::addColumn<Vtl15CmtDateTime>("startMoment");
        QTest::addColumn<Vtl15CmtDateTime>("stopMoment");
        QTest::addColumn<bool>("startEnabled");
        QTest::addColumn<bool>("stopEnabled");
        // The top bit of the year word switches a boundary off and the rest is the year: 0x87E8 is
        // 0x8000 plus 0x7E8, which is 2024. The stop therefore reads 17 May 2024 12:30 with its
        // flag false.
        QTest::newRow("stop switched off")
            << ScheduleDateTime(2024, 5, 1, 8, 0, 0)
            << ScheduleDateTime(FrameYearWord{0x87E8}, 5, 17, 12, 30, 0) << at(2024, 5, 1, 8)
            << at(2024, 5, 17, 12, 30) << true << false;
        QTest::newRow("start switched off")
            << ScheduleDateTime(FrameYearWord{0x8000 | 2023}, 12, 31, 23, 59, 59)
            << ScheduleDateTime(2024, 1, 1, 0, 0, 0) << at(2023, 12, 31, 23, 59, 59)
            << at(2024, 1, 1) << false << true;
        // The flag is read from the year word even when the date is unusable: the first stamp
        // lacks the top bit and stays on, the second has it and is off.
        QTest::newRow("cleared stamps give no time")
            << ScheduleDateTime() << ScheduleDateTime(FrameYearWord{0x8000}, 0, 0, 0, 0, 0)
            << Vtl15CmtDateTime() << Vtl15CmtDateTime() << true << false;
        // 30 February and hour 24 are not rolled over to 1 March or to the next day; both give the
        // default, unset moment.
        QTest::newRow("impossible date gives no time")
            << ScheduleDateTime(2024, 2, 30, 0, 0, 0) << ScheduleDateTime(2024, 1, 1, 24, 0, 0)
            << Vtl15CmtDateTime() << Vtl15CmtDateTime() << true << true;
    }

    void fromFrameTimeStamps()
    {
        QFETCH(ScheduleDateTime, start);
        QFETCH(ScheduleDateTime, stop);
        const Vtl15CmsTimeInterval interval(start, stop);
        QTEST(interval.start(), "startMoment");
        QTEST(interval.stop(), "stopMoment");
        QTEST(interval.startEnabled(), "startEnabled");
        QTEST(interval.stopEnabled(), "stopEnabled");
    }

    void equalityCoversEveryField()
    {
        const Vtl15CmsTimeInterval base(at(2024, 1, 1), at(2024, 2, 1), true, true);
        QVERIFY(base == Vtl15CmsTimeInterval(at(2024, 1, 1), at(2024, 2, 1), true, true));
        // From here on each comparison changes exactly one of the four values, so an equality
        // operator that skipped one of them would fail on its own line.
        QVERIFY(base != Vtl15CmsTimeInterval(at(2024, 1, 1), at(2024, 2, 1), true, false));
        QVERIFY(base != Vtl15CmsTimeInterval(at(2024, 1, 1), at(2024, 2, 1), false, true));
        QVERIFY(base != Vtl15CmsTimeInterval(at(2024, 1, 2), at(2024, 2, 1), true, true));
        QVERIFY(base != Vtl15CmsTimeInterval(at(2024, 1, 1), at(2024, 2, 2), true, true));

        // The default interval starts out with the current time in both moments, so equality with
        // base holds only if all four setters take effect.
        Vtl15CmsTimeInterval edited;
        edited.setStart(at(2024, 1, 1));
        edited.setStop(at(2024, 2, 1));
        edited.setStartEnabled(true);
        edited.setStopEnabled(true);
        QVERIFY(edited == base);
        Vtl15CmsTimeInterval assigned;
        assigned = edited;
        QVERIFY(assigned == base);
    }

    void logText()
    {
        const Vtl15CmsTimeInterval interval(at(2024, 5, 17, 12, 30), Vtl15CmtDateTime(), true,
                                            false);
        QString text;
        // Each flag is printed ahead of its moment, and the unset stop appears as dashes. The
        // single blank before "next" and the one after it show that automatic spacing still works
        // once the interval has been streamed.
        QDebug(&text) << interval << "next";
        QCOMPARE(text,
                 QStringLiteral("true t(2024.05.17 12:30:00.000000000) false "
                                "t(----------invalid---------) next "));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmsTimeInterval)
#include "tst_vtl15cmstimeinterval.moc"
