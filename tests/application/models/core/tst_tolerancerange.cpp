/*
 * Checks that a tolerance range starts as 0 to 100 and that bounds given to the constructor, as a
 * pair or one by one read back unchanged.
 */
#include "ToleranceRange.h"
#include "VtlTest.h"

using namespace CommonRepresentations;

class TstToleranceRange : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsZeroToHundred()
    {
        const ToleranceRange range;
        QCOMPARE(range.lower(), 0.0);
        QCOMPARE(range.upper(), 100.0);
        QCOMPARE(range.bounds(), qMakePair(0.0, 100.0));
    }

    void boundsRoundTrip()
    {
        ToleranceRange range(-10, 10);
        // The decimal points matter: qMakePair(-10, 10) would be a pair of int, another type than
        // bounds() returns.
        QCOMPARE(range.bounds(), qMakePair(-10.0, 10.0));
        range.setBounds(qMakePair(2.5, 7.5));
        QCOMPARE(range.lower(), 2.5);
        QCOMPARE(range.upper(), 7.5);
        range.setLower(1);
        range.setUpper(99);
        QCOMPARE(range.bounds(), qMakePair(1.0, 99.0));
    }
};

VTL_TEST_MAIN_CORE(TstToleranceRange)
#include "tst_tolerancerange.moc"
