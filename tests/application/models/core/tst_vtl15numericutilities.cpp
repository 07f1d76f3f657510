/*
 * Checks the number helpers: the NaN patterns that mark a missing value, infinity tests, minimum
 * and maximum that skip NaN, rounding, and bit counting. Where == cannot tell results apart, as
 * with NaN payloads or the sign of zero, the checks compare bit patterns through bitsOf or ask
 * std::signbit. The rounding tests build on each other: roundHalfAway is checked first by itself,
 * roundToStep adds a scale, and the row form is measured against roundToStep value by value.
 */
#include "Vtl15NumericUtilities.h"
#include "VtlTest.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace Vtl15;
using VtlTest::bitsOf;
using VtlTest::doubleWithBits;

namespace {

constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr double kDoubleInf = std::numeric_limits<double>::infinity();

} // namespace

class TstVtl15NumericUtilities : public QObject
{
    Q_OBJECT

private slots:
    void noValueMarkers()
    {
        // All bits but the sign are set: an exponent of all ones with a non-zero fraction is a
        // NaN. The exact pattern is checked because a NaN compares unequal even to itself.
        QCOMPARE(bitsOf(invalidFloat()), quint32(0x7FFFFFFFu));
        QCOMPARE(bitsOf(invalidDouble()), quint64(0x7FFFFFFFFFFFFFFFull));
        QVERIFY(isInvalidFloat(invalidFloat()));
        QVERIFY(isInvalidDouble(invalidDouble()));
        // Detection takes in other NaNs too, whatever their sign or payload, so a NaN that came
        // out of a calculation also counts as no value. Infinity does not.
        QVERIFY(isInvalidFloat(kFloatNaN));
        QVERIFY(isInvalidFloat(-kFloatNaN));
        QVERIFY(isInvalidDouble(std::numeric_limits<double>::signaling_NaN()));
        QVERIFY(!isInvalidFloat(0.0f));
        QVERIFY(!isInvalidFloat(kFloatInf));
        QVERIFY(!isInvalidDouble(-kDoubleInf));
    }

    void infinities()
    {
        QVERIFY(isInfinite(kFloatInf));
        QVERIFY(isInfinite(-kFloatInf));
        QVERIFY(isInfinite(kDoubleInf));
        QVERIFY(isInfinite(-kDoubleInf));
        QVERIFY(!isInfinite(kFloatNaN));
        QVERIFY(!isInfinite(invalidDouble()));
        QVERIFY(!isInfinite(std::numeric_limits<float>::max()));
        QVERIFY(!isInfinite(std::numeric_limits<double>::max()));
        QVERIFY(isNotInfinite(0.0));
        // This is the plain opposite of isInfinite, not a test for a finite number: a NaN passes
        // as not infinite.
        QVERIFY(isNotInfinite(invalidFloat()));
        QVERIFY(!isNotInfinite(-kDoubleInf));
    }

    void minAndMaxIgnoringNaN()
    {
        const float nan = kFloatNaN;
        const float three = 3.0f;
        // A second variable with the same value, so that a tie can be told apart by address.
        const float otherThree = 3.0f;
        const float five = 5.0f;
        // Both functions return a reference to one of their arguments, and comparing addresses
        // shows which one was chosen. On a tie it is the second. The arguments must outlive the
        // use of the result, which is why named variables are passed here.
        QCOMPARE(&minIgnoringNaN(nan, three), &three);
        QCOMPARE(&minIgnoringNaN(three, nan), &three);
        QCOMPARE(&minIgnoringNaN(three, otherThree), &otherThree);
        QCOMPARE(&minIgnoringNaN(five, three), &three);
        QCOMPARE(&minIgnoringNaN(three, five), &three);
        QCOMPARE(&maxIgnoringNaN(nan, three), &three);
        QCOMPARE(&maxIgnoringNaN(three, nan), &three);
        QCOMPARE(&maxIgnoringNaN(three, otherThree), &otherThree);
        QCOMPARE(&maxIgnoringNaN(three, five), &five);
        // With NaN on both sides there is nothing to prefer, and NaN comes back.
        QVERIFY(std::isnan(minIgnoringNaN(nan, nan)));
    }

    void roundHalfAway_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("2.5") << 2.5 << 3.0;
        QTest::newRow("-2.5") << -2.5 << -3.0;
        QTest::newRow("2.4") << 2.4 << 2.0;
        QTest::newRow("-2.6") << -2.6 << -3.0;
        QTest::newRow("0.5") << 0.5 << 1.0;
        // The result is in fact a negative zero, which compares equal to 0.0; its sign is checked
        // separately with std::signbit.
        QTest::newRow("-0.4") << -0.4 << 0.0;
        QTest::newRow("integer") << 7.0 << 7.0;
        // This is 2^52 + 1. From 2^52 on a double has no fraction bits, so the value must come
        // back as it is.
        QTest::newRow("large") << 4503599627370497.0 << 4503599627370497.0;
        // 8388607.5 is 2^23 - 0.5, the last float step that still holds a half. Rounding away from
        // zero gives 2^23 exactly.
        QTest::newRow("largest float with a fraction") << 8388607.5 << 8388608.0;
        QTest::newRow("negative, largest float with a fraction") << -8388607.5 << -8388608.0;
        QTest::newRow("largest double with a fraction") << 4503599627370495.5 << 4503599627370496.0;
    }

    void roundHalfAway()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        // The namespace is spelled out because inside the class the slot of the same name hides
        // the library function.
        QCOMPARE(Vtl15::roundHalfAway(value), rounded);
        // The same row runs through the float overload. Both the input and the expected value are
        // narrowed, so large rows compare what a float can hold.
        QCOMPARE(Vtl15::roundHalfAway(float(value)), float(rounded));
    }

    void roundHalfAwayOfSpecialValues()
    {
        QVERIFY(std::isnan(Vtl15::roundHalfAway(invalidDouble())));
        QCOMPARE(Vtl15::roundHalfAway(kDoubleInf), kDoubleInf);
        QCOMPARE(Vtl15::roundHalfAway(-kFloatInf), -kFloatInf);
        // A negative value that rounds to zero keeps its sign.
        QVERIFY(std::signbit(Vtl15::roundHalfAway(-0.25)));
        QVERIFY(std::signbit(Vtl15::roundHalfAway(-0.25f)));
        // The largest values below a half round to zero; the ceiling's distance to them, taken
        // in their own precision, reads as an exact half.
        QCOMPARE(Vtl15::roundHalfAway(0.49999999999999994), 0.0);
        QCOMPARE(Vtl15::roundHalfAway(-0.49999999999999994), 0.0);
        QCOMPARE(Vtl15::roundHalfAway(0.49999997f), 0.0f);
        // Scaling by 100 gives 0.49999999999999994, so the same edge is reached through
        // roundToStep, and the result must be 0 rather than 0.01.
        QCOMPARE(Vtl15::roundToStep(0.0049999999999999993, 100.0), 0.0);
    }

    void roundToStep_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("rounded");
        // The scale is the reciprocal of the step. 1.234567 times 10000 is 12345.67, which rounds
        // to 12346 and goes back to 1.2346.
        QTest::newRow("four decimals") << 1.234567 << 10000.0 << 1.2346;
        // -0.125 times 100 is exactly -12.5; the half goes away from zero to -13, giving -0.13.
        QTest::newRow("negative half") << -0.125 << 100.0 << -0.13;
        // A scale below 1 rounds to steps larger than 1: 1234 times 0.1 is 123.4, rounded to 123,
        // which gives 1230.
        QTest::newRow("tens") << 1234.0 << 0.1 << 1230.0;
        // A scale of 0 means no rounding. It has to be handled apart, since scaling back would
        // divide by zero.
        QTest::newRow("scale 0") << 1.234567 << 0.0 << 1.234567;
    }

    void roundToStep()
    {
        QFETCH(double, value);
        QFETCH(double, scale);
        QTEST(Vtl15::roundToStep(value, scale), "rounded");
    }

    void roundToStepOfARow()
    {
        // A row rounded at once is rounded value by value, NaN kept, a scale of 0 only narrowed.
        // Halves of every size either way, magnitudes around 2^52 (from which on every value is
        // whole), infinities, a negative value that rounds to zero, and an odd count.
        const QVector<double> row{1.234567,
                                  -0.125,
                                  0.00005,
                                  -0.00005,
                                  12345.67891,
                                  qQNaN(),
                                  -0.25,
                                  8388607.5,
                                  0.49999999999999994,
                                  -2.5,
                                  3.5,
                                  1e-4 * 4503599627370495.5,
                                  -4503599627370497.0,
                                  1e300,
                                  kDoubleInf,
                                  -kDoubleInf,
                                  -0.000001,
                                  invalidDouble(),
                                  123456.78945};
        for (double scale : {10000.0, 100.0, 1.0, 0.1, 0.0}) {
            // The output is sized beforehand; the row function receives only a pointer and writes
            // one float for each input value.
            QVector<float> rounded(row.size());
            Vtl15::roundToStepAsFloats(row.constData(), row.size(), scale, rounded.data());
            for (int i = 0; i < row.size(); ++i) {
                // Rounding happens in double and narrowing comes last. Narrowing first could move
                // a value across a half and change the result.
                const float expected = float(Vtl15::roundToStep(row[i], scale));
                // Comparing bits also covers the NaN payload and the sign of a zero, which a
                // comparison by value would let pass.
                QCOMPARE(bitsOf(rounded[i]), bitsOf(expected));
            }
        }
    }

    void roundToStepKeepsNaN()
    {
        // A missing value must stay recognisable after rounding, so the whole bit pattern is kept,
        // not merely some NaN.
        QCOMPARE(bitsOf(Vtl15::roundToStep(invalidDouble(), 100.0)), bitsOf(invalidDouble()));
    }

    void bits()
    {
        QCOMPARE(bitCount(0u), 0);
        QCOMPARE(bitCount(0x80000001u), 2);
        QCOMPARE(bitCount(0xFFFFFFFFu), 32);
        // Zero has no set bit but shares the result 0 with the value 1, so a caller that must tell
        // them apart has to test for zero first.
        QCOMPARE(highestBitIndex(0), 0);
        QCOMPARE(highestBitIndex(1), 0);
        QCOMPARE(highestBitIndex(2), 1);
        // 1023 has bits 0 to 9 set and 1024 only bit 10, so the index steps up exactly at a power
        // of two.
        QCOMPARE(highestBitIndex(1023), 9);
        QCOMPARE(highestBitIndex(1024), 10);
        QCOMPARE(highestBitIndex(0x8000000000000000ull), 63);
        QCOMPARE(highestBitIndex(0xFFFFFFFFFFFFFFFFull), 63);
    }

    void constantsAndPower()
    {
        QCOMPARE(Vtl15::pi, 3.141592653589793);
        QCOMPARE(power(2.0, 10.0), 1024.0);
        // A fractional exponent works too; 0.5 gives the square root.
        QCOMPARE(power(9.0, 0.5), 3.0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15NumericUtilities)
#include "tst_vtl15numericutilities.moc"
