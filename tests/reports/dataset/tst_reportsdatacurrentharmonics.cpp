// The current harmonics record: the checks of its value tables, the verdicts, the minimum over
// the harmonics, the day flags and the choice of the TDD limit.

#include "VtlTest.h"

#include "NormData.h"
#include "NormParameters.h"
#include "NormResources.h"
#include "NormSerializer.h"
#include "ReportsDataCurrentHarmonics.h"
#include "Vtl15Wire.h"

#include <QtCore/QFile>
#include <QtTest/QtTest>

#include <cmath>
#include <limits>

using namespace Reports;
using namespace Vtl15;

namespace {

// Reads a norm file into an empty norm through the serializer. A load failure ends the run at
// once, because the later comparisons would otherwise run against empty tables and hide the cause.
Norms::NormData builtInNorm(const QString& fileName)
{
    Norms::registerNormResources();
    Norms::NormData norm = Norms::NormData::empty();
    QFile file(Norms::builtInNormPath(fileName));
    if (!file.open(QIODevice::ReadOnly)
        || Norms::NormSerializer(norm).read(file.readAll()) != Vtl15::Status_Ok)
        qFatal("built-in IEEE 519 norm does not load");
    return norm;
}

// A built-in IEEE 519 norm (its Isc/IL boundaries and current limits) with the
// current-harmonics check and the given kind flags.
Norms::NormData currentNorm(bool oddHarmonics, bool ieee519, bool aboveOneSixtyOne)
{
    // The file and the flag for 161 kV are chosen together, so that the boundaries and limits
    // match the class scheme that the flag selects.
    Norms::NormData norm = builtInNorm(aboveOneSixtyOne ? QStringLiteral("ieee519_hv_161kV.xml")
                                                        : QStringLiteral("ieee519_lv.xml"));
    auto& availability = norm.availability();
    availability.setAvailable(Norms::NormParameters::CurrentHarmonicsPartial, true);
    // The flags are written even when they are false, so the arguments win over whatever the file
    // has set.
    availability.setAvailable(Norms::NormParameters::OddHarmonics, oddHarmonics);
    availability.setAvailable(Norms::NormParameters::IEEE519, ieee519);
    availability.setAvailable(Norms::NormParameters::IEEE519_hv_161kV, aboveOneSixtyOne);
    return norm;
}

} // namespace

// Follows the record from raw tables to limits taken from a norm. Values are stored by kind,
// harmonic, phase and further indexes, and verdicts compare them with ranges held in the same
// record. The TDD limit takes two steps: classes and limits are filled first, then an Isc/IL value
// selects one. Harmonic limits are computed in one call, which fills a first and a second vector
// from two Isc/IL values. Harmonic indexes count from 0, so index 2 is order 3.
class TstReportsDataCurrentHarmonics : public QObject
{
    Q_OBJECT

private slots:
    void valueTables()
    {
        ReportsDataCurrentHarmonics record;
        QVERIFY(std::isnan(record.harmonicValue(Maximum, 4, Wire_L1, 0, standardReport, 0)));
        // Time is kept once for all phases and must be asked for with Wire_None, while the other
        // kinds need a real phase. Either mismatch warns and gives NaN.
        QTest::ignoreMessage(
            QtWarningMsg, "for \"ReportsValueType::Time\", enum Phase must be \"Phase_Undefined\"");
        QVERIFY(std::isnan(record.harmonicValue(Time, 4, Wire_L1, 0, standardReport, 0)));
        QTest::ignoreMessage(
            QtWarningMsg, "\"Phase Undefined\" can be chosen only for \"ReportsValueType::Time\"");
        QVERIFY(std::isnan(record.harmonicValue(Maximum, 4, Wire_None, 0, standardReport, 0)));
        // Minimum shares the InTolerance slot; a check kind above 5 the slot of 5.
        record.setHarmonicValue(98.0, Minimum, 4, Wire_L2, 9, powerOverZero, 3);
        QCOMPARE(record.harmonicValue(InTolerance, 4, Wire_L2, 5, powerOverZero, 3), 98.0);
        // Valid harmonic indexes run from 0 to 49, so 50 is the first one outside and the value is
        // not stored.
        QTest::ignoreMessage(QtWarningMsg, "index out of range");
        record.setHarmonicValue(1.0, Maximum, 50, Wire_L2, 0, powerOverZero, 3);
        // The days run from 0 to 364.
        QTest::ignoreMessage(QtWarningMsg, "days index out of range");
        QVERIFY(std::isnan(record.tddValue(Maximum, Wire_L1, 365)));
        record.setTddValue(4.5, Maximum, Wire_L3, 2);
        QCOMPARE(record.tddValue(Maximum, Wire_L3, 2), 4.5);
        // A range outside the table still gives a usable object with the upper end 100, along with
        // the warning.
        QTest::ignoreMessage(QtWarningMsg, "current harmonics index out of range");
        QCOMPARE(record.harmonicRange(50, 0).upper(), 100.0);
    }

    void verdicts()
    {
        ReportsDataCurrentHarmonics record;
        record.setHarmonicRange(2, CommonRepresentations::ToleranceRange(0.0, 4.0), 0);
        record.setHarmonicValue(4.5, Maximum, 2, Wire_L1, 0, standardReport, 0);
        // 4.5 is above the upper end of 4.0 that was set for index 2.
        QVERIFY(!record.isHarmonicValid(Maximum, 2, Wire_L1, 0, standardReport, 0));
        // The last two arguments bound the harmonics to check. Index 2 lies within 1 to 10 and
        // fails the whole call, although Wire_L2 has no values.
        QVERIFY(
            !record.allHarmonicsValid(0, Maximum, {Wire_L1, Wire_L2}, standardReport, 0, 1, 10));
        // Starting at 3 leaves the failing index 2 out. The remaining harmonics have no stored
        // values, and those do not fail.
        QVERIFY(record.allHarmonicsValid(0, Maximum, {Wire_L1}, standardReport, 0, 3, 10));
        // A phase that is not evaluated is passed over, so the same call that covers index 2 now
        // succeeds.
        record.setPhaseEvaluated(false, Wire_L1, standardReport);
        QVERIFY(record.allHarmonicsValid(0, Maximum, {Wire_L1}, standardReport, 0, 1, 10));

        // As with the harmonics, the Time value of the TDD goes under Wire_None, and the shares go
        // under their phases.
        record.setTddValue(95.0, Time, Wire_None, 0);
        record.setTddValue(94.0, InTolerance, Wire_L2, 6);
        QVERIFY(!record.isTddValid(InTolerance, Wire_L2, 6));
        QVERIFY(!record.allTddValid(InTolerance, {Wire_L2}, standardReport, 6));
        QTest::ignoreMessage(QtWarningMsg, "invalid value type");
        // An unknown value kind counts as not valid, so a mistaken kind cannot pass a verdict.
        QVERIFY(!record.isTddValid(7, Wire_L2, 6));
    }

    void minimumHarmonicValue()
    {
        ReportsDataCurrentHarmonics record;
        // With no stored value the search returns its start value, the largest double. A caller
        // has to recognise it as "nothing found", since it is not NaN.
        QCOMPARE(record.minimumHarmonicValue(Maximum, Wire_L1, 0, 0, standardReport, 0),
                 std::numeric_limits<double>::max());
        record.setHarmonicValue(3.0, Maximum, 5, Wire_L1, 0, standardReport, 0);
        record.setHarmonicValue(2.0, Maximum, 20, Wire_L1, 0, standardReport, 0);
        // The third argument bounds the search by harmonic. 0 means no bound, so the 2.0 at index
        // 20 wins; with 10 the search ends before it and 3.0 remains.
        QCOMPARE(record.minimumHarmonicValue(Maximum, Wire_L1, 0, 0, standardReport, 0), 2.0);
        QCOMPARE(record.minimumHarmonicValue(Maximum, Wire_L1, 10, 0, standardReport, 0), 3.0);
        // With the skip flag, a harmonic without an upper limit is left out.
        record.setSkipHarmonicsWithoutLimit(true);
        // An upper end of 0 counts as having no limit. Index 20 drops out and the minimum goes
        // back from 2.0 to 3.0.
        record.setHarmonicRange(20, CommonRepresentations::ToleranceRange(0.0, 0.0), 0);
        QVERIFY(record.isHarmonicExcluded(20));
        QCOMPARE(record.minimumHarmonicValue(Maximum, Wire_L1, 0, 0, standardReport, 0), 3.0);
        // The text has to match the message letter for letter, including its spelling, or the test
        // fails for a message that did not arrive.
        QTest::ignoreMessage(QtWarningMsg, "Invalis value type");
        QVERIFY(std::isnan(record.minimumHarmonicValue(Minimum, Wire_L1, 0, 0, standardReport, 0)));
    }

    void dayFlagsAndTddLimit()
    {
        ReportsDataCurrentHarmonics record;
        // Flags start as true, up to the last day 364.
        QVERIFY(record.harmonicDayFlag(Wire_L1, 0, 364));
        record.setTddDayFlag(false, Wire_L2, 1, 10);
        QVERIFY(!record.tddDayFlag(Wire_L2, 1, 10));
        QVERIFY(record.tddDayFlag(Wire_L2, 0, 10));
        QTest::ignoreMessage(QtWarningMsg, "days index out of range");
        // A day outside the table also reads as true, so a true flag does not prove that the day
        // exists.
        QVERIFY(record.harmonicDayFlag(Wire_L1, 0, 365));

        using CommonRepresentations::DoubleInterval;
        record.setTddClasses({{0, DoubleInterval(0.0, 20.0, true, false)},
                              {1, DoubleInterval(20.0, 50.0, true, false)}});
        // Only class 0 gets a limit, to show what happens to a class without one.
        record.setTddLimits({{0, 5.0}});
        record.selectTddLimit(10.0);
        QCOMPARE(record.tddLimit(), 5.0);
        // 30 lies in class 1, which has no entry, so the limit becomes 0 and does not keep the 5.0
        // selected before.
        record.selectTddLimit(30.0);
        QCOMPARE(record.tddLimit(), 0.0);
        record.setTddLimit(8.0);
        // 70 lies in no class at all. The selection then changes nothing, and the 8.0 set by hand
        // remains.
        record.selectTddLimit(70.0);
        QCOMPARE(record.tddLimit(), 8.0);
        // Harmonic limits are NaN until setHarmonicLimits has run; setting the TDD limits does not
        // fill them.
        QVERIFY(std::isnan(record.harmonicLimitFirst(2)));
    }

    // Each Isc/IL class takes the TDD cell that opens its row in the norm's odd table, in every
    // built-in IEEE 519 norm, which checks the current harmonics of its own.
    void tddLimitsFromNorm_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<double>>("limits");
        QTest::addColumn<QList<double>>("ratios");
        // One Isc/IL value for each class in order. 20.0 sits exactly on a boundary and must take
        // the upper class, while 99.9 stays just below one.
        const QList<double> fiveClassRatios = {10.0, 20.0, 99.9, 500.0, 5000.0};
        QTest::newRow("low voltage") << QStringLiteral("ieee519_lv.xml")
                                     << QList<double>{5, 8, 12, 15, 20} << fiveClassRatios;
        QTest::newRow("medium voltage") << QStringLiteral("ieee519_mv.xml")
                                        << QList<double>{5, 8, 12, 15, 20} << fiveClassRatios;
        QTest::newRow("69 kV to 161 kV") << QStringLiteral("ieee519_hv_69kV_161kV.xml")
                                         << QList<double>{2.5, 4, 6, 7.5, 10} << fiveClassRatios;
        // Three classes: [0, 25), [25, 50), [50, ...).
        QTest::newRow("above 161 kV")
            << QStringLiteral("ieee519_hv_161kV.xml") << QList<double>{1.5, 2.5, 3.75}
            << QList<double>{24.9, 25.0, 60.0};
    }

    void tddLimitsFromNorm()
    {
        QFETCH(QString, file);
        QFETCH(QList<double>, limits);
        QFETCH(QList<double>, ratios);
        const Norms::NormData norm = builtInNorm(file);
        ReportsDataCurrentHarmonics record;
        // Both tables must be filled before selectTddLimit, which finds the class in the first and
        // the limit in the second.
        record.setTddClassesFromNorm(norm);
        record.setTddLimitsFromNorm(norm);
        // Five classes are expected even for the norm above 161 kV, which has only three limits
        // here. The loop therefore runs over the limits and not over the classes.
        QCOMPARE(record.tddClasses().size(), 5);
        for (int key = 0; key < limits.size(); ++key) {
            QCOMPARE(record.tddLimits().value(key), limits.at(key));
            record.selectTddLimit(ratios.at(key));
            QCOMPARE(record.tddLimit(), limits.at(key));
        }
    }

    // The current limits of a built-in IEEE 519 norm for the class of an Isc/IL value: the cells
    // of the class's row after its TDD cell, one per range of orders (2 to 6, 7 to 10, 11 to 16,
    // 17 to 22, 23 to 34, 35 to 50); the even orders take the even table's row.
    void ieee519CurrentLimits_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("iscIl");
        QTest::addColumn<QList<int>>("orders");
        QTest::addColumn<QList<double>>("limits");
        // The first six entries are odd orders, one from each range. 50 and 2 are even and must
        // come from the even table.
        const QList<int> orders = {3, 7, 11, 17, 23, 35, 50, 2};
        QTest::newRow("low voltage, 100 to 1000")
            << QStringLiteral("ieee519_lv.xml") << 200.0 << orders
            << QList<double>{12, 12, 5.5, 5, 2, 1, 0.25, 3};
        // The even limit 0.08 at order 50 is not exactly a quarter of the odd 0.3, so a limit
        // merely scaled from the odd row would not pass.
        QTest::newRow("low voltage, below 20") << QStringLiteral("ieee519_lv.xml") << 10.0 << orders
                                               << QList<double>{4, 4, 2, 1.5, 0.6, 0.3, 0.08, 1};
        QTest::newRow("above 161 kV, 25 to 50")
            << QStringLiteral("ieee519_hv_161kV.xml") << 30.0 << orders
            << QList<double>{2, 2, 1, 0.75, 0.3, 0.15, 0.04, 0.5};
    }
    void ieee519CurrentLimits()
    {
        QFETCH(QString, file);
        QFETCH(double, iscIl);
        QFETCH(QList<int>, orders);
        QFETCH(QList<double>, limits);
        const Norms::NormData norm = builtInNorm(file);
        ReportsDataCurrentHarmonics record;
        // The same Isc/IL value goes in for both vectors, and only the first is read below. The
        // factor 1.0 leaves the limits unscaled.
        record.setHarmonicLimits(false, true, norm.isIEEE519Above161kV(), norm, iscIl, iscIl, 1.0);
        // Orders count from 1 and the limit vectors from 0, hence the subtraction of 1.
        for (int i = 0; i < orders.size(); ++i)
            QVERIFY2(qFuzzyCompare(record.harmonicLimitFirst(orders.at(i) - 1), limits.at(i)),
                     qPrintable(QStringLiteral("order %1: %2")
                                    .arg(orders.at(i))
                                    .arg(record.harmonicLimitFirst(orders.at(i) - 1))));
    }

    void tddClassesFromNorm()
    {
        Norms::NormData norm = currentNorm(false, true, false);
        ReportsDataCurrentHarmonics record;
        record.setTddClassesFromNorm(norm);
        // The first boundary is read from the norm, so the test holds for whatever value the file
        // gives. It must belong to class 1 and not to class 0.
        const double b0 = norm.tolerances().oddHarmonicsInterval(0);
        QVERIFY(record.tddClasses().value(0).contains(0.0));
        QVERIFY(!record.tddClasses().value(0).contains(b0));
        QVERIFY(record.tddClasses().value(1).contains(b0));
        // The last class has no upper end, so even a huge ratio finds a class.
        QVERIFY(record.tddClasses().value(4).contains(1e12));

        // Without the current-harmonics check nothing is read.
        Norms::NormData without = norm;
        without.availability().setAvailable(Norms::NormParameters::CurrentHarmonicsPartial, false);
        ReportsDataCurrentHarmonics untouched;
        untouched.setTddClassesFromNorm(without);
        untouched.setTddLimitsFromNorm(without);
        QVERIFY(untouched.tddClasses().isEmpty());
        QVERIFY(untouched.tddLimits().isEmpty());
    }

    void harmonicLimits_data()
    {
        QTest::addColumn<bool>("odd");
        QTest::addColumn<bool>("ieee");
        QTest::addColumn<bool>("three");
        QTest::addColumn<int>("harmonic");
        QTest::addColumn<double>("first");
        QTest::newRow("odd table, order 3") << true << false << false << 2 << 4.0;
        // The odd table has no row for even orders: order 2 takes the odd limit 4.0 times the
        // factor 0.25, which gives 1.0.
        QTest::newRow("odd table, even order 2 scaled") << true << false << false << 1 << 1.0;
        QTest::newRow("odd table, fundamental") << true << false << false << 0 << qQNaN();
        // The two schemes divide the orders differently. The second range is reached at order 11
        // here, but at order 7 with IEEE 519 below.
        QTest::newRow("odd table, order 11 second range") << true << false << false << 10 << 3.0;
        QTest::newRow("IEEE 519, order 3") << false << true << false << 2 << 4.0;
        // With IEEE 519 the even table supplies 2.0 directly, and the factor 0.25 is not applied.
        QTest::newRow("IEEE 519, even order 2") << false << true << false << 1 << 2.0;
        QTest::newRow("IEEE 519, order 7 second range") << false << true << false << 6 << 3.0;
        QTest::newRow("neither") << false << false << false << 2 << qQNaN();
    }
    void harmonicLimits()
    {
        QFETCH(bool, odd);
        QFETCH(bool, ieee);
        QFETCH(bool, three);
        QFETCH(int, harmonic);
        QFETCH(double, first);
        Norms::NormData norm = currentNorm(odd, ieee, three);
        // The cells get values that differ from each other, so the expected number in a row shows
        // which cell was read.
        norm.tolerances().setOddHarmonicLimit(2, 4.0);
        norm.tolerances().setOddHarmonicLimit(3, 3.0);
        norm.tolerances().setEvenHarmonicLimit(2, 2.0);
        QCOMPARE(norm.tolerances().oddHarmonicLimit(2), 4.0);
        ReportsDataCurrentHarmonics record;
        // The first Isc/IL value is 0.0 and lies in class 0; the second is NaN. The last argument
        // is the factor for even orders in the odd table.
        record.setHarmonicLimits(odd, ieee, three, norm, 0.0, qQNaN(), 0.25);
        const double limit = record.harmonicLimitFirst(harmonic);
        if (std::isnan(first))
            QVERIFY(std::isnan(limit));
        else
            QCOMPARE(limit, first);
        // A NaN Isc/IL value takes class 0 as well.
        const double second = record.harmonicLimitSecond(harmonic);
        QCOMPARE(std::isnan(second), std::isnan(limit));
    }

    void iscIlClasses()
    {
        Norms::NormData norm = currentNorm(false, true, true);
        // One above the second boundary lies in the third class, which has key 2.
        const double b1 = norm.tolerances().oddHarmonicsInterval(1);
        // Cells 24 and 4 belong to the same range of orders, the first in the row of class 2 and
        // the second in the row of class 0. They tell the two limit vectors apart below.
        norm.tolerances().setOddHarmonicLimit(24, 1.5);
        norm.tolerances().setOddHarmonicLimit(4, 6.0);
        ReportsDataCurrentHarmonics record;
        record.setHarmonicLimits(false, true, true, norm, b1 + 1.0, 0.0, 1.0);
        // Above 161 kV these classes number three, unlike the five TDD classes that are read from
        // a norm.
        QCOMPARE(record.iscIlClasses().size(), 3);
        QCOMPARE(record.iscIlClass(b1 + 1.0), 2);
        QCOMPARE(record.oddLimits().value(2).value(2), 1.5);
        // Order 11 (index 10) lies in the range of key 2; class 2 takes limit 22 + 2.
        QCOMPARE(record.harmonicLimitFirst(10), 1.5);

        // A negative value lies in no class: a warning and a vector without limits, no throw.
        QTest::ignoreMessage(QtWarningMsg,
                             "first Isc/IL value -1: IscILDivisionValue doesnt match any interval");
        record.setHarmonicLimits(false, true, true, norm, -1.0, 0.0, 1.0);
        QVERIFY(std::isnan(record.harmonicLimitFirst(10)));
        // The second vector is still filled when the first value finds no class: 0.0 lies in class
        // 0 and takes the 6.0 of cell 4.
        QCOMPARE(record.harmonicLimitSecond(10), 6.0);
        // Asked directly, the class look-up throws for a value outside all classes.
        // setHarmonicLimits turns the same case into a warning, so a direct caller has to handle
        // the exception itself.
        QVERIFY_EXCEPTION_THROWN(record.iscIlClass(-1.0), std::logic_error);
    }
};

VTL_TEST_MAIN_CORE(TstReportsDataCurrentHarmonics)
#include "tst_reportsdatacurrentharmonics.moc"
