// The control-signal records: the verdicts of one signal over its phases and of both signals,
// and the signal types the collection refuses.

#include "VtlTest.h"

#include "ReportsDataControlSignalsAll.h"
#include "ReportsValueKeys.h"
#include "Vtl15Wire.h"

#include <QtTest/QtTest>

#include <stdexcept>

using namespace Reports;
using namespace Vtl15;

namespace {

// Builds a signal that requires 95 percent and has a range up to 9, with one share per phase. No
// maximum is stored, so a test that needs one adds it itself.
ReportsDataControlSignal signalWithShares(double l1, double l2, double l3)
{
    ReportsDataControlSignal signal;
    signal.setRequiredPercentage(95.0);
    signal.setRange(CommonRepresentations::ToleranceRange(0.0, 9.0));
    signal.setValue(InTolerance, Wire_L1, l1);
    signal.setValue(InTolerance, Wire_L2, l2);
    signal.setValue(InTolerance, Wire_L3, l3);
    return signal;
}

const QList<int> kPhases{Wire_L1, Wire_L2, Wire_L3};

} // namespace

// Checks one control signal first and then the collection that keeps signals by type. A signal
// holds its values by kind and phase, with a required percentage, a range and a data flag that is
// set by hand. Its verdict fails as soon as one stored value breaks its limit, and the collection
// asks the signals named by the caller in the same way. Missing values or an empty list of types
// therefore pass.
class TstReportsDataControlSignalsAll : public QObject
{
    Q_OBJECT

private slots:
    void freshSignal()
    {
        const ReportsDataControlSignal signal;
        // With nothing stored there is nothing to fail, so both judged kinds pass. Minimum and
        // Time have no passing verdict even then.
        QVERIFY(signal.isValid(InTolerance) && signal.isValid(Maximum));
        QVERIFY(!signal.isValid(Minimum) && !signal.isValid(Time));
        // The flag starts as true and does not follow the stored values, so it must be cleared for
        // a signal that was not measured.
        QVERIFY(signal.hasData());
        QVERIFY(!signal.contains(InTolerance, Wire_L1));
        // Reading a value that was not stored throws instead of returning NaN, so contains() has
        // to be asked first.
        QVERIFY_EXCEPTION_THROWN(signal.value(InTolerance, Wire_L1), std::out_of_range);
    }

    void signalVerdicts()
    {
        ReportsDataControlSignal signal = signalWithShares(97.0, 97.0, 97.0);
        QVERIFY(signal.isValid(InTolerance));
        QVERIFY(signal.isValidForPhases(InTolerance, kPhases));
        // One phase below 95 is enough to fail the whole signal.
        signal.setValue(InTolerance, Wire_L2, 94.0);
        QVERIFY(!signal.isValid(InTolerance));
        QVERIFY(!signal.isValidForPhases(InTolerance, kPhases));
        // A share equal to the required percentage is within it.
        signal.setValue(InTolerance, Wire_L2, signal.requiredPercentage());
        QVERIFY(signal.isValid(InTolerance));
        signal.setValue(InTolerance, Wire_L2, 94.0);
        // A signal without data passes whatever its values.
        signal.setHasData(false);
        QVERIFY(signal.isValidForPhases(InTolerance, kPhases));

        signal.setHasData(true);
        signal.setValue(Maximum, Wire_L3, 9.5);
        QVERIFY(!signal.isValid(Maximum));
        // A NaN maximum does not count as exceeding the range. It replaces the 9.5 that failed
        // against the upper end of 9.
        signal.setValue(Maximum, Wire_L3, qQNaN());
        QVERIFY(signal.isValid(Maximum));
    }

    void collection()
    {
        ReportsDataControlSignalsAll all;
        QVERIFY(!all.available());
        ReportsDataControlSignal first = signalWithShares(97.0, 97.0, 97.0);
        first.setHasData(false);
        ReportsDataControlSignal second = signalWithShares(90.0, 97.0, 97.0);
        second.setRequiredPercentage(99.0);
        all.setSignal(first, 0);
        all.setSignal(second, 1);
        QVERIFY(all.hasAnyData());
        // The signal without data requires 95 and the one with data 99; the collection answers 99.
        QCOMPARE(all.requiredPercentage(), 99.0);
        QVERIFY(all.isValidAll(InTolerance, kPhases, {0}));
        // The second signal fails with its 90 against 99, and one failing signal fails the set.
        QVERIFY(!all.isValidAll(InTolerance, kPhases, {0, 1}));
        QVERIFY(all.isValidAll(InTolerance, kPhases, {}));

        QTest::ignoreMessage(QtWarningMsg, "invalid control signal type");
        all.setSignal(ReportsDataControlSignal(), 2);
        QTest::ignoreMessage(QtWarningMsg, "invalid control signal type");
        // Reading a refused type also warns and gives a signal marked as having no data, so the
        // caller need not expect an exception.
        QVERIFY(!all.signal(2).hasData());
        QCOMPARE(all.signal(1).requiredPercentage(), 99.0);
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataControlSignalsAll)
#include "tst_reportsdatacontrolsignalsall.moc"
