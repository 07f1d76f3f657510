/*
 * Fixes how a range of minimum, maximum and step behaves where floating-point equality matters.
 * Signed zeros and NaN payloads serve as markers: 0.0 and -0.0 compare equal but differ in their
 * sign bit, so they show whether a setter or an assignment really wrote a field.
 */
#include "DiscreteRange.h"
#include "VtlTest.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace Vtl15;
using VtlTest::bitsOf;
using VtlTest::doubleWithBits;

class TstDiscreteRange : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        const DiscreteRange range(1, 5, 0.5);
        QCOMPARE(range.minimum(), 1.0);
        QCOMPARE(range.maximum(), 5.0);
        QCOMPARE(range.step(), 0.5);
        // Equal ends are a valid range. Were they refused like inverted ones, the object would
        // keep its zeros and equal the default.
        QVERIFY(DiscreteRange(2, 2, 0) != DiscreteRange());

        const DiscreteRange empty;
        QCOMPARE(empty.minimum(), 0.0);
        QCOMPARE(empty.maximum(), 0.0);
        QCOMPARE(empty.step(), 0.0);
    }

    void invertedRangeWarnsAndStaysZero()
    {
        // The message has to be announced before the constructor runs, and Qt Test fails the
        // function if an announced message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, "invalid parameters");
        const DiscreteRange inverted(5, 1, 0.5);
        QVERIFY(inverted == DiscreteRange());
    }

    void contains_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("contained");
        QTest::newRow("minimum") << 1.0 << true;
        QTest::newRow("maximum") << 5.0 << true;
        // Containment looks at the two ends and not at the step: 2.3 is not reached from 1 in
        // steps of 0.5, yet it counts as inside.
        QTest::newRow("off step") << 2.3 << true;
        QTest::newRow("above") << 5.01 << false;
        QTest::newRow("below") << 0.99 << false;
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false;
    }

    void contains()
    {
        QFETCH(double, value);
        QTEST(DiscreteRange(1, 5, 0.5).contains(value), "contained");
    }

    void settersStoreOnlyChanges()
    {
        // The sign of zero shows whether an equal value was stored again.
        DiscreteRange range(-0.0, 1, 0);
        range.setMinimum(0.0);
        QVERIFY(std::signbit(range.minimum()));

        // A NaN never equals the stored NaN, so it is stored: the payload shows it.
        const double firstNaN = doubleWithBits(0x7FF8000000000001ull);
        const double secondNaN = doubleWithBits(0x7FF8000000000002ull);
        range.setMaximum(firstNaN);
        // The bits are compared because a comparison of the doubles could not tell one NaN from
        // another.
        QCOMPARE(bitsOf(range.maximum()), bitsOf(firstNaN));
        range.setMaximum(secondNaN);
        QCOMPARE(bitsOf(range.maximum()), bitsOf(secondNaN));

        range.setStep(0.25);
        QCOMPARE(range.step(), 0.25);
    }

    void equalityAndAssignment()
    {
        const DiscreteRange range(1, 5, 0.5);
        DiscreteRange copy;
        copy = range;
        QVERIFY(copy == range);
        copy.setStep(1);
        QVERIFY(copy != range);

        DiscreteRange withNaN(1, 5, 0.5);
        withNaN.setStep(std::numeric_limits<double>::quiet_NaN());
        // A single NaN field, here the step, is enough to make a range unequal to itself.
        QVERIFY(!(withNaN == withNaN));

        // Assignment between equal ranges keeps the target's fields (here: the sign of zero).
        DiscreteRange negativeZero(-0.0, 1, 0);
        negativeZero = DiscreteRange(0.0, 1, 0);
        QVERIFY(std::signbit(negativeZero.minimum()));
        DiscreteRange& self = negativeZero;
        // Self-assignment has to leave the fields intact; it goes through a reference to the same
        // object.
        negativeZero = self;
        QCOMPARE(negativeZero.maximum(), 1.0);
    }

    void variantRoundTrip()
    {
        const QVariant variant = QVariant::fromValue(DiscreteRange(1, 5, 0.5));
        QVERIFY(variant.value<DiscreteRange>() == DiscreteRange(1, 5, 0.5));
    }
};

VTL_TEST_MAIN_CORE(TstDiscreteRange)
#include "tst_discreterange.moc"
