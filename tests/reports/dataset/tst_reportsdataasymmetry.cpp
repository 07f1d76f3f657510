// The unbalance record: its fresh state, the slots of check kinds and power classes, the value
// kinds it keeps and the verdicts.

#include "VtlTest.h"

#include "ReportsDataAsymmetry.h"

#include <QtTest/QtTest>

#include <cmath>

using namespace Reports;

// Exercises a table addressed by value kind, check kind and power class. A verdict compares stored
// cells with each other or with a range: the share in tolerance against the share kept under Time,
// and the maximum against the upper end of the range of the same check and class. Check kinds and
// power classes outside the table fall back to a fixed slot, while a value kind that the record
// does not keep gives a warning.
class TstReportsDataAsymmetry : public QObject
{
    Q_OBJECT

private slots:
    void freshRecord()
    {
        const ReportsDataAsymmetry record;
        for (int kind = 0; kind < ReportsDataAsymmetry::kCheckKinds; ++kind) {
            QVERIFY(record.isApplicable(kind));
            for (const int powerClass : {0, 1, 2, 3, 4}) {
                QVERIFY(record.hasNoData(kind, powerClass));
                QVERIFY(std::isnan(record.value(InTolerance, kind, powerClass)));
                // The cells are still NaN, and a comparison with NaN fails, so share and maximum
                // count as not valid. Time is the exception and passes even when empty.
                QVERIFY(!record.isValid(InTolerance, kind, powerClass));
                QVERIFY(!record.isValid(Maximum, kind, powerClass));
                QVERIFY(record.isValid(Time, kind, powerClass));
            }
        }
        QCOMPARE(record.range(0, standardReport).upper(), 100.0);
    }

    void checkAndClassSlots()
    {
        ReportsDataAsymmetry record;
        record.setValue(1.5, Maximum, 9, 7);
        // Check kind 9 was redirected to slot 5 and power class 7 to standardReport. Slot 4 stays
        // NaN, so the value went to one slot only.
        QCOMPARE(record.value(Maximum, 5, standardReport), 1.5);
        QVERIFY(std::isnan(record.value(Maximum, 4, standardReport)));
        record.setApplicable(-1, false);
        // A negative check kind ends in slot 5 too, not in slot 0.
        QVERIFY(!record.isApplicable(5));

        // Each ignoreMessage call takes up one warning, so it has to be repeated before each call
        // that warns. Minimum has no cells here: storing, reading and judging it each give a
        // message.
        QTest::ignoreMessage(QtWarningMsg, "Index out of range");
        record.setValue(3.0, Minimum, 0, standardReport);
        QTest::ignoreMessage(QtWarningMsg, "Index out of range");
        QVERIFY(std::isnan(record.value(Minimum, 0, standardReport)));
        QTest::ignoreMessage(QtWarningMsg, "invalid value type");
        QVERIFY(!record.isValid(Minimum, 0, standardReport));
    }

    void verdicts_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<bool>("shareValid");
        QTest::addColumn<bool>("maximumValid");
        QTest::newRow("within") << 96.0 << 2.0 << true << true;
        // Both limits are inclusive: a share of exactly 95 and a maximum of exactly 2 pass.
        QTest::newRow("at the limits") << 95.0 << 2.0 << true << true;
        QTest::newRow("below the share, above the limit") << 94.0 << 2.1 << false << false;
        QTest::newRow("NaN") << qQNaN() << qQNaN() << false << false;
    }
    void verdicts()
    {
        QFETCH(double, share);
        QFETCH(double, maximum);
        QFETCH(bool, shareValid);
        QFETCH(bool, maximumValid);
        ReportsDataAsymmetry record;
        record.setRange(CommonRepresentations::ToleranceRange(0.0, 2.0), 1, powerUnderZero);
        // The cell of Time holds the required share. 96 in tolerance passes against this 95, and
        // 94 fails.
        record.setValue(95.0, Time, 1, powerUnderZero);
        record.setValue(share, InTolerance, 1, powerUnderZero);
        record.setValue(maximum, Maximum, 1, powerUnderZero);
        QCOMPARE(record.isValid(InTolerance, 1, powerUnderZero), shareValid);
        QCOMPARE(record.isValid(Maximum, 1, powerUnderZero), maximumValid);
        // Other power classes keep their own cells.
        QVERIFY(!record.isValid(InTolerance, 1, powerOverZero));
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataAsymmetry)
#include "tst_reportsdataasymmetry.moc"
