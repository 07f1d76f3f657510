// The voltage harmonics record: the order range, the value slots and refused keys, the minimum
// over the orders and the verdicts.

#include "VtlTest.h"

#include "ReportsDataHarmonics.h"
#include "Vtl15Wire.h"

#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace Reports;
using namespace Vtl15;

// Exercises a harmonics record whose values are addressed by value type, order, power class, phase
// and day. The order range decides which order slots may be used, so it has to be set before
// values of high orders. Slot 0 holds the THD and takes no part in the minimum over the orders.
// Verdicts read the tolerance or the required share stored earlier, and the combined verdict
// passes over disabled channels and missing values.
class TstReportsDataHarmonics : public QObject
{
    Q_OBJECT

private slots:
    void orderRange()
    {
        ReportsDataHarmonics record;
        QCOMPARE(record.orderCount(), 25);
        // A fresh record has 25 orders, so slot 30 is refused until the range is widened to 50.
        QTest::ignoreMessage(QtWarningMsg, "index out of range");
        record.setValue(1.0, Maximum, 30, standardReport, Wire_L1, 0);
        record.setOrderRange(2);
        QCOMPARE(record.orderCount(), 50);
        // The slot is now reachable but NaN: the earlier refused write was not kept for later.
        QVERIFY(std::isnan(record.value(Maximum, 30, standardReport, Wire_L1, 0)));
        record.setValue(1.0, Maximum, 30, standardReport, Wire_L1, 0);
        QCOMPARE(record.value(Maximum, 30, standardReport, Wire_L1, 0), 1.0);
        // The last order of fifty is slot 49; slot 50 is past it.
        record.setValue(2.0, Maximum, 49, standardReport, Wire_L1, 0);
        QCOMPARE(record.value(Maximum, 49, standardReport, Wire_L1, 0), 2.0);
        QTest::ignoreMessage(QtWarningMsg, "index out of range");
        QVERIFY(std::isnan(record.value(Maximum, 50, standardReport, Wire_L1, 0)));
        record.setOrderRange(1);
        QCOMPARE(record.orderCount(), 40);
        // A range code other than 1 and 2, here 3, gives the default 25 orders again.
        record.setOrderRange(3);
        QCOMPARE(record.orderCount(), 25);
    }

    void slotsAndRefusals()
    {
        ReportsDataHarmonics record;
        // Minimum shares the InTolerance slot.
        record.setValue(97.0, Minimum, 3, powerOverZero, Wire_L2, 12);
        QCOMPARE(record.value(InTolerance, 3, powerOverZero, Wire_L2, 12), 97.0);
        // The value was stored for day 12, and day 11 next to it is still empty.
        QVERIFY(std::isnan(record.value(InTolerance, 3, powerOverZero, Wire_L2, 11)));
        QTest::ignoreMessage(QtWarningMsg, "days index out of range");
        // Days count from 0, so 364 is the last one and 365 is refused.
        QVERIFY(std::isnan(record.value(InTolerance, 3, powerOverZero, Wire_L2, 365)));
        QTest::ignoreMessage(
            QtWarningMsg, "\"Phase Undefined\" can be chosen only for \"ReportsValueType::Time\"");
        record.setValue(1.0, Maximum, 3, powerOverZero, Wire_None, 0);

        // A channel is marked as having no data until told otherwise, separately for each day.
        // Clearing day 0 leaves day 1 marked, and a day out of range also answers that there is no
        // data.
        QVERIFY(record.hasNoData(Wire_L1, standardReport, 0));
        record.setNoData(false, Wire_L1, standardReport, 0);
        QVERIFY(!record.hasNoData(Wire_L1, standardReport, 0));
        QVERIFY(record.hasNoData(Wire_L1, standardReport, 1));
        QTest::ignoreMessage(QtWarningMsg, "days index out of range");
        QVERIFY(record.hasNoData(Wire_L1, standardReport, 400));
        QVERIFY(record.isChannelEnabled(Wire_L3, excluded));
    }

    void minimumOverOrders()
    {
        ReportsDataHarmonics record;
        // With no value in any order the result is the largest double, not NaN, so a caller has to
        // recognise it.
        QCOMPARE(record.minimumOverOrders(Maximum, Wire_L1, standardReport, 4, 0),
                 std::numeric_limits<double>::max());
        // The THD slot is no order.
        record.setValue(0.1, Maximum, 0, standardReport, Wire_L1, 0);
        QCOMPARE(record.minimumOverOrders(Maximum, Wire_L1, standardReport, 4, 0),
                 std::numeric_limits<double>::max());
        record.setValue(2.0, Maximum, 2, standardReport, Wire_L1, 0);
        record.setValue(1.5, Maximum, 3, standardReport, Wire_L1, 0);
        record.setValue(0.5, Maximum, 4, standardReport, Wire_L1, 0);
        // The argument 4 leaves order 4 with its 0.5 out, so 1.5 of order 3 is the lowest. The
        // argument 0 sets no such limit and finds 0.5.
        QCOMPARE(record.minimumOverOrders(Maximum, Wire_L1, standardReport, 4, 0), 1.5);
        QCOMPARE(record.minimumOverOrders(Maximum, Wire_L1, standardReport, 0, 0), 0.5);
        // A skipped order (upper limit 0) is left out.
        record.setSkipUnlimitedOrders(true);
        record.setTolerance(4, CommonRepresentations::ToleranceRange(0.0, 0.0));
        QCOMPARE(record.minimumOverOrders(Maximum, Wire_L1, standardReport, 0, 0), 1.5);
        // The text must equal the record's warning letter for letter, or the test fails. Time has
        // no minimum and gives NaN.
        QTest::ignoreMessage(QtWarningMsg, "Invalis value type");
        QVERIFY(std::isnan(record.minimumOverOrders(Time, Wire_L1, standardReport, 0, 0)));
    }

    void verdicts()
    {
        ReportsDataHarmonics record;
        record.setTolerance(5, CommonRepresentations::ToleranceRange(0.0, 6.0));
        record.setValue(6.5, Maximum, 5, standardReport, Wire_L2, 0);
        QVERIFY(!record.isCompliant(Maximum, 5, standardReport, Wire_L2, 0));
        // One failing order on one phase is enough to fail the combined verdict: 6.5 on L2 exceeds
        // the upper limit 6.0.
        QVERIFY(!record.isCompliantAll(Maximum, {Wire_L1, Wire_L2}, standardReport, 0));
        // Switching the channel off removes its failure from the combined verdict; the stored 6.5
        // stays.
        record.setChannelEnabled(false, Wire_L2, standardReport);
        QVERIFY(record.isCompliantAll(Maximum, {Wire_L1, Wire_L2}, standardReport, 0));
        // A missing value of an enabled channel is no failure either.
        record.setChannelEnabled(true, Wire_L2, standardReport);
        record.setValue(qQNaN(), Maximum, 5, standardReport, Wire_L2, 0);
        QVERIFY(record.isCompliantAll(Maximum, {Wire_L1, Wire_L2}, standardReport, 0));

        // Every day compares with the required share of day 0.
        record.setValue(95.0, Time, 5, standardReport, Wire_None, 0);
        record.setValue(96.0, InTolerance, 5, standardReport, Wire_L1, 7);
        record.setValue(94.0, InTolerance, 5, standardReport, Wire_L1, 8);
        QVERIFY(record.isCompliant(InTolerance, 5, standardReport, Wire_L1, 7));
        QVERIFY(!record.isCompliant(InTolerance, 5, standardReport, Wire_L1, 8));
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataHarmonics)
#include "tst_reportsdataharmonics.moc"
