// The power records: the power block's cells and refused keys, the power factor's verdict and
// the tangent record's values and limits.

#include "VtlTest.h"

#include "ReportsDataPower.h"
#include "ReportsDataPowerFactor.h"
#include "ReportsDataTangentPhi.h"

#include <QtTest/QtTest>

#include <cmath>
#include <stdexcept>

using namespace Reports;

// Stores values in three kinds of record and reads them back, each test working on records of its
// own. A power cell that was never written reads as NaN, so one written cell is checked together
// with neighbours that must still be NaN. Where a bad key is expected to warn, the message is
// registered with QTest::ignoreMessage before the call, because Qt Test fails a test whose
// registered message never arrives.
class TstReportsDataPower : public QObject
{
    Q_OBJECT

private slots:
    void powerCells()
    {
        ReportsDataPower power;
        QVERIFY(power.isValid());
        QVERIFY(std::isnan(power.value(ReportsDataPower::Power_Q, 7, 14, powerOverZero)));
        power.setValue(ReportsDataPower::Power_Q, 12.5, 7, 14, powerOverZero);
        QCOMPARE(power.value(ReportsDataPower::Power_Q, 7, 14, powerOverZero), 12.5);
        // The next four reads change one part of the key at a time: state, quantity, first index,
        // second index. If the look-up dropped any of them, that read would give 12.5 instead of
        // NaN.
        QVERIFY(std::isnan(power.value(ReportsDataPower::Power_Q, 7, 14, powerUnderZero)));
        QVERIFY(std::isnan(power.value(ReportsDataPower::Power_S, 7, 14, powerOverZero)));
        QVERIFY(std::isnan(power.value(ReportsDataPower::Power_Q, 8, 14, powerOverZero)));
        QVERIFY(std::isnan(power.value(ReportsDataPower::Power_Q, 7, 13, powerOverZero)));
        // Quantity 12 reads the Power_P slot.
        power.setValue(ReportsDataPower::Power_P, 3.0, 14, 21, standardReport);
        QCOMPARE(power.value(12, 14, 21, standardReport), 3.0);

        QTest::ignoreMessage(QtWarningMsg, "Unknown measure channel");
        QVERIFY(std::isnan(power.value(ReportsDataPower::Power_Q, 255, 14, powerOverZero)));
        QTest::ignoreMessage(QtWarningMsg, "index out of range");
        power.setValue(ReportsDataPower::Power_Q, 1.0, 200, 14, powerOverZero);
        // Unlike 255 and 200 above, which only warn, the second index 19 throws, so callers must
        // be ready for both kinds of refusal.
        QVERIFY_EXCEPTION_THROWN(power.value(ReportsDataPower::Power_P, 7, 19, standardReport),
                                 std::out_of_range);
        power.setValue(ReportsDataPower::Power_P, 1.0, 7, 255, standardReport);
        QVERIFY(std::isnan(power.value(ReportsDataPower::Power_P, 7, 255, standardReport)));

        // Reset must bring back NaN, not zero, in the cell that has held 12.5 since the start of
        // the test.
        power.reset();
        QVERIFY(std::isnan(power.value(ReportsDataPower::Power_Q, 7, 14, powerOverZero)));
    }

    void powerFactor_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("compliant");
        // The bound itself passes: 0.9 against 0.9 complies, 0.89 does not.
        QTest::newRow("at the threshold") << 0.9 << 0.9 << true;
        QTest::newRow("below") << 0.89 << 0.9 << false;
        QTest::newRow("new record") << 0.0 << 0.0 << true;
    }
    void powerFactor()
    {
        QFETCH(double, value);
        QFETCH(double, threshold);
        QFETCH(bool, compliant);
        ReportsDataPowerFactor record;
        QVERIFY(!record.hasThreshold());
        record.setValue(value);
        record.setThreshold(threshold);
        QCOMPARE(record.isCompliant(), compliant);
    }

    void tangentPhi()
    {
        ReportsDataTangentPhi record;
        // Before anything is set, 2 answers NaN and 7 answers 0.0, so NaN is not a general sign of
        // an unset limit.
        QVERIFY(std::isnan(record.limit(2, powerUnderZero)));
        QCOMPARE(record.limit(7, 0), 0.0);
        record.setLimit(7, 0, 0.4);
        QCOMPARE(record.limit(7, 0), 0.4);

        QVERIFY(std::isnan(record.value(1, standardReport, 7)));
        // The setter takes the value before the last key, while value() takes the same three keys
        // without it.
        record.setValue(1, standardReport, 0.3, 7);
        QCOMPARE(record.value(1, standardReport, 7), 0.3);
        QVERIFY(std::isnan(record.value(0, standardReport, 7)));
        // A kind outside the table uses slot 0.
        record.setValue(9, powerOverZero, 0.2, 14);
        QCOMPARE(record.value(0, powerOverZero, 14), 0.2);
        QTest::ignoreMessage(QtWarningMsg, "Unknown measure channel");
        record.setValue(0, powerOverZero, 1.0, 255);
        QVERIFY(record.isValid());
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataPower)
#include "tst_reportsdatapower.moc"
