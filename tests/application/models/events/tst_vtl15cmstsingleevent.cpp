// ctest-variants: dst
#include "Vtl15CmstSingleEvent.h"
#include "VtlTest.h"

#include "Vtl15NumericUtilities.h"

#include <cstring>

using namespace Vtl15;

namespace {

// Nanoseconds in one millisecond, as quint64 so that it compares directly with nanoseconds().
constexpr quint64 kMsNs = 1000 * 1000;

// Begin and end are counted in steps of 100 us from midnight. The channel, the value byte and the
// end-open flag are fixed at 0, so a test that needs an open end builds its identifier itself. For
// a transient the second float carries packed offsets instead of a value.
Vtl15CmstEventId eventId(quint8 measure, quint8 timeFlags, quint32 begin, quint32 end,
                         float first = 1.0f, float second = 2.0f, quint8 beginOpen = 0)
{
    return Vtl15CmstEventId(0, measure, 0, timeFlags, beginOpen, 0, 0, begin, end, first, second);
}

float floatWithBits(quint32 bits)
{
    float value = 0;
    // Copying the bits keeps the pattern exactly; a conversion would store the number's value
    // instead. The offsets used below, such as 0x00050003, are tiny subnormal floats when read as
    // numbers.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

class TstVtl15CmstSingleEvent : public QObject
{
    Q_OBJECT

private slots:
    void joinsTimesOfDayWithTheDays()
    {
        // Any time of the day: only the day counts.
        const Vtl15CmtDateTime midnight = Vtl15CmtDateTime::fromDate(2021, 3, 4);
        // The added 17 hours and 12345 ns have to vanish from the result: the event cuts both day
        // arguments down to midnight before it adds the times of the day.
        const Vtl15CmtDateTime day = midnight + Vtl15CmtDateTimeSpan::fromHours(17)
            + Vtl15CmtDateTimeSpan::fromNanoseconds(12345);
        // 360000000 steps of 100 us are 36000 seconds, which is 10:00, and the 10 further steps of
        // the end make one millisecond.
        const Vtl15CmstSingleEvent event(eventId(MTVoltage, 3, 360000000u, 360000010u), day, day);
        QCOMPARE(event.begin(), midnight + Vtl15CmtDateTimeSpan::fromHours(10));
        QCOMPARE(event.end(),
                 midnight + Vtl15CmtDateTimeSpan::fromHours(10)
                     + Vtl15CmtDateTimeSpan::fromMilliseconds(1));
        QCOMPARE(event.begin().toLogString(), QStringLiteral("t(2021.03.04 10:00:00.000000000)"));
        QCOMPARE(event.duration().nanoseconds(), kMsNs);
        QVERIFY(event.hasBegin());
        QVERIFY(event.hasEnd());
    }

    // The last 100-us step of a day stays in that day; an end on the next day is taken from the
    // end's own day.
    void timesAtTheEndsOfTheDay()
    {
        const Vtl15CmtDateTime day = Vtl15CmtDateTime::fromDate(2021, 3, 4);
        const Vtl15CmtDateTime nextDay = Vtl15CmtDateTime::fromDate(2021, 3, 5);
        // A day has 864000000 steps, so 863999999 is its last one, 86399.9999 seconds after
        // midnight. The end is step 0 of the next day, which leaves a duration of one step, 100000
        // ns.
        const Vtl15CmstSingleEvent event(eventId(MTVoltage, 3, 863999999u, 0u), day, nextDay);
        QCOMPARE(event.begin().nanoseconds(), quint64(1614816000000000000ull + 86399999900000ull));
        QCOMPARE(event.end().nanoseconds(), quint64(1614902400000000000ull));
        QCOMPARE(event.duration().nanoseconds(), quint64(100000));
        // The end has its time bit and its open flag. The time is still worked out and valid, but
        // hasEnd() is false, so validity of end() and hasEnd() answer different questions.
        const Vtl15CmstSingleEvent endOpen(
            Vtl15CmstEventId(0, MTVoltage, 0, 3, 0, 1, 0, 100, 200, 1, 2), day, day);
        QVERIFY(endOpen.end().isValid());
        QVERIFY(!endOpen.hasEnd());
        QVERIFY(endOpen.hasBegin());
    }

    void timesWithoutTheirBitsStayUnset_data()
    {
        QTest::addColumn<int>("timeFlags");
        QTest::addColumn<bool>("hasBegin");
        QTest::addColumn<bool>("hasEnd");
        QTest::newRow("begin only") << 1 << true << false;
        QTest::newRow("end only") << 2 << false << true;
        QTest::newRow("neither") << 0 << false << false;
    }
    void timesWithoutTheirBitsStayUnset()
    {
        QFETCH(int, timeFlags);
        QFETCH(bool, hasBegin);
        QFETCH(bool, hasEnd);
        const Vtl15CmtDateTime day = Vtl15CmtDateTime::fromDate(2022, 1, 1);
        // The same 100 and 200 are stored in each row, so the flags alone decide whether they
        // count. A missing bit leaves that time invalid and does not put it at midnight.
        const Vtl15CmstSingleEvent event(eventId(MTVoltage, quint8(timeFlags), 100, 200), day, day);
        QCOMPARE(event.hasBegin(), hasBegin);
        QCOMPARE(event.hasEnd(), hasEnd);
        QCOMPARE(event.begin().isValid(), hasBegin);
        QCOMPARE(event.end().isValid(), hasEnd);
        // No row has both bits, so the expected duration is 0 throughout. With both set, the 100
        // steps between the times would give 10000000 ns.
        QCOMPARE(event.duration().nanoseconds(), quint64(hasBegin && hasEnd ? 100 * 100000 : 0));
    }

    void anOpenBeginIsNoBegin()
    {
        const Vtl15CmtDateTime day = Vtl15CmtDateTime::fromDate(2022, 1, 1);
        // The last argument sets the begin-open flag. As with an open end, the time stays valid
        // while hasBegin() turns false, and the end is not affected.
        const Vtl15CmstSingleEvent event(eventId(MTVoltage, 3, 100, 200, 1, 2, 1), day, day);
        QVERIFY(event.begin().isValid());
        QVERIFY(!event.hasBegin());
        QVERIFY(event.hasEnd());
    }

    void endBeforeBeginHasNoDuration()
    {
        const Vtl15CmtDateTime day = Vtl15CmtDateTime::fromDate(2022, 1, 2);
        const Vtl15CmtDateTime dayBefore = Vtl15CmtDateTime::fromDate(2022, 1, 1);
        // Both times of the day are equal, so the end lies one whole day before the begin. The
        // duration is unsigned, and a plain subtraction would wrap round to a huge number; the
        // expected result is 0.
        const Vtl15CmstSingleEvent event(eventId(MTVoltage, 3, 100, 100), day, dayBefore);
        QCOMPARE(event.duration().nanoseconds(), quint64(0));
    }

    void transientOffsetsRefineBeginAndEnd()
    {
        const Vtl15CmtDateTime day = Vtl15CmtDateTime::fromDate(2021, 3, 4);
        // The lower 16 bits refine the begin and the upper 16 bits the end, in units of 10 ns: 3
        // adds 30 ns and 5 adds 50 ns.
        const float offsets = floatWithBits((5u << 16) | 3u);
        const Vtl15CmstSingleEvent event(
            eventId(MTVoltageTransient, 3, 1000, 2000, 400.0f, offsets), day, day);
        // The fourth argument of fromDate() is a count of 100-us steps, so both expected times
        // start from the same 1000 and 2000 that the identifier stores.
        QCOMPARE(event.begin().nanoseconds(),
                 Vtl15CmtDateTime::fromDate(2021, 3, 4, 1000).nanoseconds() + 30);
        QCOMPARE(event.end().nanoseconds(),
                 Vtl15CmtDateTime::fromDate(2021, 3, 4, 2000).nanoseconds() + 50);
        QCOMPARE(event.extremeValue(), 400.0f);
        // The second float is taken up by the offsets, so a transient has no average to report.
        QVERIFY(isInvalidFloat(event.averageValue()));
    }

    // The offsets are added whether or not the times were set, and the sums saturate.
    void transientOffsetsWithoutTheirTimes_data()
    {
        QTest::addColumn<int>("timeFlags");
        QTest::addColumn<quint64>("begin");
        QTest::addColumn<quint64>("end");
        const quint64 day = Vtl15CmtDateTime::fromDate(2021, 3, 4).nanoseconds();
        // A time without its bit counts as zero nanoseconds here, so the bare offset of 30 or 50
        // ns is left over. Code that handles transients cannot take a non-zero begin or end as a
        // sign that the time was set.
        QTest::newRow("neither time") << 0 << quint64(30) << quint64(50);
        QTest::newRow("begin only") << 1 << day + 1000 * 100000 + 30 << quint64(50);
        QTest::newRow("end only") << 2 << quint64(30) << day + 2000 * 100000 + 50;
    }
    void transientOffsetsWithoutTheirTimes()
    {
        QFETCH(int, timeFlags);
        QFETCH(quint64, begin);
        QFETCH(quint64, end);
        const Vtl15CmtDateTime day = Vtl15CmtDateTime::fromDate(2021, 3, 4);
        const float offsets = floatWithBits((5u << 16) | 3u);
        const Vtl15CmstSingleEvent event(
            eventId(MTVoltageTransient, quint8(timeFlags), 1000, 2000, 400.0f, offsets), day, day);
        QCOMPARE(event.begin().nanoseconds(), begin);
        QCOMPARE(event.end().nanoseconds(), end);
    }

    void valuesByMeasureType_data()
    {
        QTest::addColumn<int>("measure");
        QTest::addColumn<bool>("extreme");
        QTest::addColumn<bool>("average");
        QTest::addColumn<bool>("rvc");
        // The two stored floats are the same in each row, and the measure type decides which
        // accessors may read them. The others must answer with the invalid float, so that a value
        // is not shown under the wrong meaning.
        QTest::newRow("voltage") << int(MTVoltage) << true << true << false;
        QTest::newRow("rvc") << int(MTRVC) << false << false << true;
        QTest::newRow("transient") << int(MTVoltageTransient) << true << false << false;
    }
    void valuesByMeasureType()
    {
        QFETCH(int, measure);
        QFETCH(bool, extreme);
        QFETCH(bool, average);
        QFETCH(bool, rvc);
        // Default day arguments and time flags 0 show that the values do not depend on the times.
        const Vtl15CmstSingleEvent event(eventId(quint8(measure), 0, 0, 0, 7.5f, 8.5f),
                                         Vtl15CmtDateTime(), Vtl15CmtDateTime());
        QCOMPARE(!isInvalidFloat(event.extremeValue()), extreme);
        QCOMPARE(!isInvalidFloat(event.averageValue()), average);
        QCOMPARE(!isInvalidFloat(event.rvcFirstValue()), rvc);
        QCOMPARE(!isInvalidFloat(event.rvcSecondValue()), rvc);
        if (extreme)
            QCOMPARE(event.extremeValue(), 7.5f);
        if (rvc) {
            QCOMPARE(event.rvcFirstValue(), 7.5f);
            QCOMPARE(event.rvcSecondValue(), 8.5f);
        }
    }

    void equalityTakesIdentifierAndBothTimes()
    {
        const Vtl15CmtDateTime day = Vtl15CmtDateTime::fromDate(2021, 3, 4);
        const Vtl15CmstSingleEvent a(eventId(MTVoltage, 3, 10, 20), day, day);
        QVERIFY(a == Vtl15CmstSingleEvent(a));
        QVERIFY(Vtl15CmstSingleEvent() == Vtl15CmstSingleEvent());
        QVERIFY(a != Vtl15CmstSingleEvent(eventId(MTVoltage, 3, 10, 21), day, day));
        // The identifiers are equal here and the end days differ, so comparing identifiers alone
        // would not be enough.
        QVERIFY(a
                != Vtl15CmstSingleEvent(eventId(MTVoltage, 3, 10, 20), day,
                                        Vtl15CmtDateTime::fromDate(2021, 3, 5)));

        // Equal identifiers whose ends differ: the same transient (its end refined by 10 ns)
        // ending on the next day is another event, and so is one beginning a day earlier.
        const Vtl15CmstEventId transient =
            eventId(MTVoltageTransient, 3, 10, 20, 1.0f, floatWithBits(1u << 16));
        const Vtl15CmtDateTime nextDay = Vtl15CmtDateTime::fromDate(2021, 3, 5);
        const Vtl15CmstSingleEvent t1(transient, day, day);
        // t2 is not const because it is assigned a different event at the end of this test.
        Vtl15CmstSingleEvent t2(transient, day, nextDay);
        QVERIFY(t1 == Vtl15CmstSingleEvent(transient, day, day));
        QCOMPARE(t2.eventId(), t1.eventId());
        QCOMPARE(t2.begin(), t1.begin());
        // Both events end at step 20 of the same day, so the difference is exactly the transient's
        // end offset of 1, which is 10 ns.
        QCOMPARE(t1.end().nanoseconds() - a.end().nanoseconds(), quint64(10));
        QCOMPARE(t2.end().nanoseconds() - t1.end().nanoseconds(), Vtl15CmstSingleEvent::kDayNs);
        QVERIFY(t1 != t2);
        // The opposite case to t2: the end is the same and the begin is a day earlier, so each
        // time is shown to count by itself.
        const Vtl15CmstSingleEvent earlier(transient, Vtl15CmtDateTime::fromDate(2021, 3, 3), day);
        QCOMPARE(earlier.end(), t1.end());
        QVERIFY(t1 != earlier);

        // Assignment has to replace the identifier and both times; a time left over from the
        // transient would break the equality with a.
        t2 = a;
        QVERIFY(t2 == a);
        QVERIFY(t2 != t1);
    }

    void debugTextEndsWithTheIdentifier()
    {
        const Vtl15CmtDateTime day = Vtl15CmtDateTime::fromDate(2021, 3, 4);
        const Vtl15CmstEventId id = eventId(MTVoltage, 3, 360000000u, 360000010u);
        const Vtl15CmstSingleEvent event(id, day, day);
        QString text;
        QDebug(&text) << event;
        // The hash of the value type is looked up anywhere in the text, since its place is not
        // fixed by this test. The two times are checked as one piece, which fixes their order and
        // the space after each.
        QVERIFY2(text.contains(QString::number(id.valueType().hash())), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("t(2021.03.04 10:00:00.000000000) "
                                              "t(2021.03.04 10:00:00.001000000) ")),
                 qPrintable(text));
        // The closing space is QDebug's automatic one, so the identifier's log string has to be
        // the last item streamed.
        QVERIFY2(text.endsWith(id.toLogString() + QLatin1Char(' ')), qPrintable(text));
    }
};

// As in the other test programs, the .moc include has to follow the class declaration.
VTL_TEST_MAIN_CORE(TstVtl15CmstSingleEvent)
#include "tst_vtl15cmstsingleevent.moc"
