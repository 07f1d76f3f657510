// ctest-variants: de_DE
#include "Vtl15AveragingSpan.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "VtlTest.h"

using namespace Vtl15;

// No translation catalogue is loaded here, so the unit texts appear as their untranslated keys
// ("short_minute", "TRANSLATE_micro_s"); the English catalogue renders them as "m " and "µs ".

namespace {

// The largest 64-bit value, which is also the result expected when a span saturates.
constexpr quint64 kAllOnes = ~quint64(0);
// Nanoseconds per unit, each built on the one before. The ull factors keep the products in 64
// bits, which a week of 604800000000000 ns needs.
constexpr quint64 kUs = 1000ull;
constexpr quint64 kMs = 1000ull * kUs;
constexpr quint64 kS = 1000ull * kMs;
constexpr quint64 kMin = 60ull * kS;
constexpr quint64 kH = 60ull * kMin;
constexpr quint64 kD = 24ull * kH;
constexpr quint64 kW = 7ull * kD;

using Factory = Vtl15CmtDateTimeSpan (*)(quint64);

} // namespace

// QTest keeps column values by meta type, so the function pointer type has to be declared before
// addColumn<Factory>() is used. The macro must stand at global scope, hence after the unnamed
// namespace is closed.
Q_DECLARE_METATYPE(Factory)

class TstVtl15CmtDateTimeSpan : public QObject
{
    Q_OBJECT

private slots:
    // Each row names the factory to call, so one test body covers all units. A count either
    // converts exactly or, when the product does not fit into 64 bits, gives all ones.
    void constructionSaturates_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<quint64>("n");
        QTest::addColumn<quint64>("expected");
        QTest::newRow("ns") << Factory(&Vtl15CmtDateTimeSpan::fromNanoseconds) << kAllOnes
                            << kAllOnes;
        // 18446744073709551 us are 18446744073709551000 ns, 615 below the maximum, so one more
        // microsecond no longer fits.
        QTest::newRow("us largest exact")
            << Factory(&Vtl15CmtDateTimeSpan::fromMicroseconds) << quint64(18446744073709551ull)
            << quint64(18446744073709551000ull);
        QTest::newRow("us overflow") << Factory(&Vtl15CmtDateTimeSpan::fromMicroseconds)
                                     << quint64(18446744073709552ull) << kAllOnes;
        QTest::newRow("ms") << Factory(&Vtl15CmtDateTimeSpan::fromMilliseconds) << quint64(7)
                            << 7 * kMs;
        QTest::newRow("ms overflow")
            << Factory(&Vtl15CmtDateTimeSpan::fromMilliseconds) << kAllOnes / kMs + 1 << kAllOnes;
        QTest::newRow("s") << Factory(&Vtl15CmtDateTimeSpan::fromSeconds) << quint64(3) << 3 * kS;
        // Largest count of each unit that fits, and one past it.
        QTest::newRow("ms largest exact")
            << Factory(&Vtl15CmtDateTimeSpan::fromMilliseconds) << quint64(18446744073709ull)
            << quint64(18446744073709000000ull);
        QTest::newRow("s largest exact")
            << Factory(&Vtl15CmtDateTimeSpan::fromSeconds) << quint64(18446744073ull)
            << quint64(18446744073000000000ull);
        QTest::newRow("s overflow")
            << Factory(&Vtl15CmtDateTimeSpan::fromSeconds) << quint64(18446744074ull) << kAllOnes;
        // The largest exact count can end well below the maximum: another 60000000000 ns on top of
        // 18446744040000000000 would pass 18446744073709551615.
        QTest::newRow("min largest exact")
            << Factory(&Vtl15CmtDateTimeSpan::fromMinutes) << quint64(307445734ull)
            << quint64(18446744040000000000ull);
        QTest::newRow("min overflow")
            << Factory(&Vtl15CmtDateTimeSpan::fromMinutes) << quint64(307445735ull) << kAllOnes;
        QTest::newRow("h largest exact") << Factory(&Vtl15CmtDateTimeSpan::fromHours)
                                         << quint64(5124095ull) << quint64(18446742000000000000ull);
        QTest::newRow("h overflow")
            << Factory(&Vtl15CmtDateTimeSpan::fromHours) << quint64(5124096ull) << kAllOnes;
        QTest::newRow("min") << Factory(&Vtl15CmtDateTimeSpan::fromMinutes) << quint64(2)
                             << 2 * kMin;
        QTest::newRow("h") << Factory(&Vtl15CmtDateTimeSpan::fromHours) << quint64(5) << 5 * kH;
        QTest::newRow("d") << Factory(&Vtl15CmtDateTimeSpan::fromDays) << quint64(9) << 9 * kD;
        // Evaluated from left to right, the expected value is the maximum rounded down to whole
        // days: 213503 days.
        QTest::newRow("d largest exact")
            << Factory(&Vtl15CmtDateTimeSpan::fromDays) << kAllOnes / kD << kAllOnes / kD * kD;
        QTest::newRow("d overflow")
            << Factory(&Vtl15CmtDateTimeSpan::fromDays) << kAllOnes / kD + 1 << kAllOnes;
        // An unchecked product would wrap to 2^64 minus one day, which still looks like a long
        // span; only the exact comparison with all ones tells them apart.
        QTest::newRow("d huge") << Factory(&Vtl15CmtDateTimeSpan::fromDays) << kAllOnes << kAllOnes;
    }

    void constructionSaturates()
    {
        QFETCH(Factory, factory);
        QFETCH(quint64, n);
        QFETCH(quint64, expected);
        QCOMPARE(factory(n).nanoseconds(), expected);
    }

    void arithmetic()
    {
        const Vtl15CmtDateTimeSpan a(100);
        // The first sum lands exactly on the maximum and the second would pass it by one; both
        // must read all ones.
        QCOMPARE((a + Vtl15CmtDateTimeSpan(kAllOnes - 100)).nanoseconds(), kAllOnes);
        QCOMPARE((a + Vtl15CmtDateTimeSpan(kAllOnes - 99)).nanoseconds(), kAllOnes);
        // A difference below zero stops at 0, where plain unsigned arithmetic would wrap to the
        // maximum.
        QCOMPARE((a - Vtl15CmtDateTimeSpan(101)).nanoseconds(), quint64(0));
        QCOMPARE((a - Vtl15CmtDateTimeSpan(40)).nanoseconds(), quint64(60));
        Vtl15CmtDateTimeSpan x(1), y(2);
        swap(x, y);
        QCOMPARE(x.nanoseconds(), quint64(2));
        QCOMPARE(y.nanoseconds(), quint64(1));
    }

    void shortString_data()
    {
        QTest::addColumn<quint64>("ns");
        QTest::addColumn<QString>("expected");
        // A span of zero has a text of its own instead of a number with a unit.
        QTest::newRow("zero") << quint64(0) << "All";
        // Writing starts at the largest unit that is not zero and ends at the smallest; zero units
        // between them are written out.
        QTest::newRow("week and us") << kW + 3 * kUs << "1w 0d 0h 0min 0s 0ms 3TRANSLATE_micro_s";
        // Nanoseconds are the exception to the filling: they are appended without the zero units
        // before them, so the week is followed directly by 3ns.
        QTest::newRow("week and ns") << kW + 3 << "1w 3ns";
        QTest::newRow("inner zero") << 2 * kD + 5 * kMs << "2d 0h 0min 0s 5ms";
        QTest::newRow("trailing zeros dropped") << kH + 30 * kMin << "1h 30min";
        QTest::newRow("ms and ns") << kMs + 3 << "1ms 3ns";
        QTest::newRow("all parts") << 2 * kW + 6 * kD + 23 * kH + 59 * kMin + 59 * kS + 999 * kMs
                + 999 * kUs + 999 << "2w 6d 23h 59min 59s 999ms 999TRANSLATE_micro_s 999ns";
        QTest::newRow("ns only") << quint64(7) << "7ns";
    }

    void shortString()
    {
        QFETCH(quint64, ns);
        QFETCH(QString, expected);
        QCOMPARE(Vtl15CmtDateTimeSpan(ns).toShortString(), expected);
    }

    void displayString_data()
    {
        QTest::addColumn<quint64>("ns");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("units zero") << quint64(0) << 1 << "0ns";
        QTest::newRow("units five minutes") << 5 * kMin << 1 << "5short_minute0ns";
        // The 6 ns round down to 0 in steps of 100, so the text stops after the microseconds and
        // keeps the blank at its end.
        QTest::newRow("units rounded to 100ns") << kH + 2 * kMin + 3 * kS + 4 * kMs + 5 * kUs
                + 6 << 1 << "1h 2short_minute3s 4ms 5TRANSLATE_micro_s ";
        // Half a step rounds up, 150 to 200, while 449 in a row below goes down to 400.
        QTest::newRow("units ns") << kS + 150 << 1 << "1s 200ns";
        QTest::newRow("units non-zero, zero") << quint64(0) << 3 << "";
        QTest::newRow("units non-zero, minutes") << 5 * kMin << 3 << "5short_minute";
        QTest::newRow("units non-zero, ns") << 2 * kMs + 449 << 3 << "2ms 400ns";
        QTest::newRow("seconds ms") << 7 * kS + 50 * kMs << 2 << "7.050s";
        QTest::newRow("seconds ms whole") << 7 * kS << 2 << "7.000s";
        // Format 4 writes the three decimals only if there is a fraction; format 2 writes them for
        // whole seconds too.
        QTest::newRow("seconds") << 3 * kS + 500 * kMs << 4 << "3.500s";
        QTest::newRow("seconds whole") << 3 * kS << 4 << "3s";
        QTest::newRow("default zero") << quint64(0) << 0 << "0s";
        // Once a larger unit is present, the zero hours and minutes below it are written as well.
        QTest::newRow("default prefix from days") << kD + 5 * kS << 0 << "1d 0h 0short_minute5s";
        QTest::newRow("default weeks") << 2 * kW << 0 << "2w 0d 0h 0short_minute0s";
        // Rounding must come before the split into units: 59.99999995 s becomes 60 s and then one
        // minute. Rounding the seconds last would show 60s.
        QTest::newRow("rounding carries into minutes") << kMin - 50 << 0 << "1short_minute0s";
        // Format 5 cuts the fraction off, so 3.999 s stays at 3 and is not rounded to 4.
        QTest::newRow("whole seconds") << 3 * kS + 999 * kMs << 5 << "3s";
        QTest::newRow("unknown format reads as seconds") << 3 * kS + 500 * kMs << 42 << "3.500s";
        // Adding half of a 100 ns step to this value would pass 2^64 and come out near zero. The
        // remainder of 15 ns rounds down, and of the .7095516 s left over the text shows .709, cut
        // and not rounded to .710.
        QTest::newRow("all ones rounds down, never wraps")
            << kAllOnes << 0 << "30500w 3d 23h 34short_minute33.709s";
        // Days, hours, minutes and seconds are padded to two characters so that they line up;
        // weeks and the parts below a second are not padded.
        QTest::newRow("columns example")
            << kD + kH + kMin + kS + 500 * kMs << 6 << " 1d  1h  1m  1s 500ms 0us 0ns";
        QTest::newRow("columns non-zero example")
            << kD + kH + kMin + kS + 500 * kMs << 7 << " 1d  1h  1m  1s 500ms";
        // Format 6 writes each unit from the first non-zero one down to the nanoseconds; format 7
        // leaves out the zero ones, as the next row shows.
        QTest::newRow("columns inner zeros") << kW + 5 << 6 << "1w  0d  0h  0m  0s 0ms 0us 5ns";
        QTest::newRow("columns non-zero week") << kW + 5 << 7 << "1w 5ns";
        // The column formats keep single nanoseconds: 49 would have gone to 0 in steps of 100.
        QTest::newRow("columns unrounded") << 12 * kS + 49 << 6 << "12s 0ms 0us 49ns";
        // With no non-zero unit to start from, nothing is written, not even 0ns.
        QTest::newRow("columns zero") << quint64(0) << 6 << "";
        QTest::newRow("columns non-zero zero") << quint64(0) << 7 << "";
    }

    void displayString()
    {
        QFETCH(quint64, ns);
        QFETCH(int, format);
        QFETCH(QString, expected);
        // The format travels as a plain int because the rows include 42, a number treated as
        // unknown.
        QCOMPARE(Vtl15CmtDateTimeSpan(ns).toString(Vtl15CmtDateTimeSpan::SpanFormat(format)),
                 expected);
    }

    // In the period rows the lowest bit of the frequency selects 60 Hz; 2 gives the same spans as
    // 0, and 3 the same as 1.
    void averaging_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("code");
        QTest::addColumn<quint64>("expected");
        QTest::newRow("half period 50Hz") << 0 << int(Averaging_HalfPeriod) << quint64(10000000);
        // Half a period at 60 Hz is 8333333.3 ns, rounded up. Twice that is 16666668, one more
        // than the period row expects, so neither value can be derived from the other.
        QTest::newRow("half period 60Hz") << 1 << int(Averaging_HalfPeriod) << quint64(8333334);
        QTest::newRow("half period DC") << 2 << int(Averaging_HalfPeriod) << quint64(10000000);
        QTest::newRow("period 50Hz") << 0 << int(Averaging_Period) << quint64(20000000);
        QTest::newRow("period 60Hz") << 1 << int(Averaging_Period) << quint64(16666667);
        QTest::newRow("period DC") << 2 << int(Averaging_Period) << quint64(20000000);
        QTest::newRow("period 60Hz with DC bit") << 3 << int(Averaging_Period) << quint64(16666667);
        QTest::newRow("200ms") << 1 << int(Averaging_200ms) << 200 * kMs;
        QTest::newRow("3s") << 0 << int(Averaging_3s) << 3 * kS;
        QTest::newRow("half period 60Hz with DC bit")
            << 3 << int(Averaging_HalfPeriod) << quint64(8333334);
        QTest::newRow("1s") << 0 << int(Averaging_1s) << kS;
        QTest::newRow("5s") << 0 << int(Averaging_5s) << 5 * kS;
        QTest::newRow("10s") << 0 << int(Averaging_10s) << 10 * kS;
        QTest::newRow("15s") << 0 << int(Averaging_15s) << 15 * kS;
        QTest::newRow("30s") << 0 << int(Averaging_30s) << 30 * kS;
        QTest::newRow("1min at 60Hz") << 1 << int(Averaging_1min) << kMin;
        QTest::newRow("3min") << 0 << int(Averaging_3min) << 3 * kMin;
        QTest::newRow("5min") << 0 << int(Averaging_5min) << 5 * kMin;
        QTest::newRow("10min") << 0 << int(Averaging_10min) << 10 * kMin;
        QTest::newRow("15min") << 0 << int(Averaging_15min) << 15 * kMin;
        QTest::newRow("30min") << 0 << int(Averaging_30min) << 30 * kMin;
        QTest::newRow("60min") << 0 << int(Averaging_60min) << kH;
        QTest::newRow("120min") << 0 << int(Averaging_120min) << 2 * kH;
        QTest::newRow("pqa 10min") << 0 << int(Averaging_Pqa10min) << 10 * kMin;
        // Zero is a proper answer for this code, and also what the codes without a period return,
        // so the span alone does not tell them apart.
        QTest::newRow("all") << 0 << int(Averaging_All) << quint64(0);
        QTest::newRow("pqa 15min") << 0 << int(Averaging_Pqa15min) << 15 * kMin;
    }

    void averaging()
    {
        QFETCH(int, frequency);
        QFETCH(int, code);
        QFETCH(quint64, expected);
        QCOMPARE(averagingSpan(quint8(frequency), Averaging(code)).nanoseconds(), expected);
    }

    void averagingWithoutPeriod_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("0") << 0;
        QTest::newRow("19") << 19;
        QTest::newRow("22") << 22;
        QTest::newRow("undefined") << int(Averaging_Undefined);
    }

    void averagingWithoutPeriod()
    {
        QFETCH(int, code);
        // The message has to be announced before the call. QTest also fails the test if it never
        // arrives, so this checks the warning as well as the zero.
        QTest::ignoreMessage(QtWarningMsg, "Invalid averaging");
        QCOMPARE(averagingSpan(0, Averaging(code)).nanoseconds(), quint64(0));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmtDateTimeSpan)
#include "tst_vtl15cmtdatetimespan.moc"
