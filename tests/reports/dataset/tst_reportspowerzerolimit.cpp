// The power classifier of the norm reports: the standard-only limit, the split by the upper and
// lower limits with both bounds inclusive, NaN power, the single-class flags and the variant
// that decides by the value types.

#include "VtlTest.h"

#include "ReportsPowerZeroLimit.h"
#include "ReportsValueKeys.h"
#include "Vtl15Wire.h"

#include <stdexcept>

#include <QtTest/QtTest>

using namespace Reports;

// Feeds each power value to three limit objects that differ in their class list and value types,
// and compares the class each one gives. Other tests read the flags of short class lists and check
// the free functions that turn class, wire, averaging and channel codes into slot numbers. The
// macro lets a QVariant hold the enum, which the data rows need to hand an expected class from a
// _data slot to its test.
Q_DECLARE_METATYPE(Reports::ReportsPowerZero)

class TstReportsPowerZeroLimit : public QObject
{
    Q_OBJECT

private slots:
    void classify_data()
    {
        QTest::addColumn<double>("power");
        QTest::addColumn<ReportsPowerZero>("split");
        QTest::newRow("above") << 0.6 << powerOverZero;
        // 0.5 is not over a limit of 0.5: only a power strictly above the limit leaves the middle
        // class.
        QTest::newRow("at the upper limit") << 0.5 << powerEqualsZero;
        QTest::newRow("zero") << 0.0 << powerEqualsZero;
        QTest::newRow("below") << -0.1 << powerUnderZero;
        // Ordered comparisons with NaN are false, so NaN is neither over nor under and has to end
        // in the middle class.
        QTest::newRow("NaN") << qQNaN() << powerEqualsZero;
    }
    void classify()
    {
        QFETCH(double, power);
        QFETCH(ReportsPowerZero, split);
        // A default-constructed value type is enough here: the list only has to hold an entry for
        // classifyByValueTypes() to split.
        const Vtl15::Vtl15CmgValueTypeWithUnit activePower;
        const ReportsPowerZeroLimit limit(splitPowerClasses(), 0.5, {activePower});
        QCOMPARE(limit.classify(power), split);
        QCOMPARE(limit.classifyByValueTypes(power), split);
        QCOMPARE(limit.upperLimit(), 0.5);
        QCOMPARE(limit.lowerLimit(), 0.0);

        // The 5.0 passed in is not kept: a standard-only limit reports 0.0 and puts every row, NaN
        // included, into standardReport.
        const ReportsPowerZeroLimit standard(standardPowerClasses(), 5.0, {activePower});
        QVERIFY(standard.isStandardOnly());
        QCOMPARE(standard.upperLimit(), 0.0);
        QCOMPARE(standard.classify(power), standardReport);

        // Without value types only the by-value-types variant refuses to split.
        const ReportsPowerZeroLimit noTypes(splitPowerClasses(), 0.5, {});
        QVERIFY(!noTypes.hasValueTypes());
        QCOMPARE(noTypes.classify(power), split);
        QCOMPARE(noTypes.classifyByValueTypes(power), standardReport);
    }

    void singleClassFlags()
    {
        // Each call returns the limit with a flag that says whether the list is just that class:
        // 2.0 and true for over, 0.0 and false for under.
        const ReportsPowerZeroLimit over({powerOverZero}, 2.0, {});
        QCOMPARE(over.overZero(), qMakePair(2.0, true));
        QCOMPARE(over.underZero(), qMakePair(0.0, false));
        const ReportsPowerZeroLimit split(splitPowerClasses(), 2.0, {});
        QVERIFY(!split.overZero().second);
        QVERIFY(!split.isStandardOnly());
        QVERIFY(ReportsPowerZeroLimit({powerUnderZero}, 1.0, {}).underZero().second);

        // Standard-only and the single-class flags need one member and that member.
        const ReportsPowerZeroLimit standardAndOver({standardReport, powerOverZero}, 0.5, {});
        QVERIFY(!standardAndOver.isStandardOnly());
        // The second member keeps the given limit in force, so 1.0 is over 0.5 although
        // standardReport is in the list.
        QCOMPARE(standardAndOver.upperLimit(), 0.5);
        QCOMPARE(standardAndOver.classify(1.0), powerOverZero);
        QVERIFY(!ReportsPowerZeroLimit({powerOverZero, excluded}, 0.5, {}).overZero().second);
        QVERIFY(!ReportsPowerZeroLimit({powerUnderZero, excluded}, 0.5, {}).underZero().second);
        // An empty list does not count as standard-only. It still splits by the limit, so 1.0
        // gives powerOverZero.
        const ReportsPowerZeroLimit none({}, 0.5, {});
        QVERIFY(!none.isStandardOnly());
        QCOMPARE(none.classify(1.0), powerOverZero);
    }

    void valueSlots_data()
    {
        // Plain int columns let the rows pass 7 and -1, which stand for no class of the enum.
        QTest::addColumn<int>("powerClass");
        QTest::addColumn<int>("powerSlot");
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("wireSlot");
        QTest::newRow("standard, no wire")
            << int(standardReport) << 0 << int(Vtl15::Wire_None) << 0;
        QTest::newRow("over zero, L1") << int(powerOverZero) << 1 << int(Vtl15::Wire_L1) << 1;
        QTest::newRow("equals zero, L2") << int(powerEqualsZero) << 2 << int(Vtl15::Wire_L2) << 2;
        QTest::newRow("under zero, L3") << int(powerUnderZero) << 3 << int(Vtl15::Wire_L3) << 3;
        QTest::newRow("excluded, N") << int(excluded) << 4 << int(Vtl15::Wire_N) << 4;
        QTest::newRow("unknown class, PE counts as N") << 7 << 0 << int(Vtl15::Wire_PE) << 4;
        // Class -1 falls back to slot 0 just as 7 does, so a bad class on either side shares the
        // slot of standardReport.
        QTest::newRow("negative class, two wires count as N") << -1 << 0 << 3 << 4;
    }
    void valueSlots()
    {
        QFETCH(int, powerClass);
        QFETCH(int, powerSlot);
        QFETCH(int, wire);
        QFETCH(int, wireSlot);
        QCOMPARE(powerZeroIndex(powerClass), powerSlot);
        // The qualifier is needed: QFETCH has declared a local int of the same name, which hides
        // the function.
        QCOMPARE(Reports::wireSlot(wire), wireSlot);
    }

    void averagingAndChannelSlots()
    {
        // An accepted code is its own slot. The list below holds neighbours of these codes, such
        // as 19 and 22, which must throw.
        for (const int code : {1, 13, 18, 20, 21, 255})
            QCOMPARE(averagingSlot(code), code);
        for (const int code : {0, 19, 22, 254}) {
            bool thrown = false;
            try {
                averagingSlot(code);
            } catch (const std::out_of_range&) {
                thrown = true;
            }
            QVERIFY2(thrown, qPrintable(QString::number(code)));
        }
        QCOMPARE(channelSlot(0), 0);
        QCOMPARE(channelSlot(8), 8);
        // Slots follow the channel number up to 8 and then run one ahead, so 9 gives 10 and 17
        // gives 18. Channel 18 shares slot 20 with 255.
        QCOMPARE(channelSlot(9), 10);
        QCOMPARE(channelSlot(17), 18);
        QCOMPARE(channelSlot(254), 19);
        QCOMPARE(channelSlot(255), 20);
        QCOMPARE(channelSlot(18), 20);
        QCOMPARE(channelSlotCount(), 20);
    }

    void fixedLists()
    {
        // QVector equality includes the order, so swapping two classes in a list fails here as
        // well.
        QCOMPARE(splitPowerClasses(),
                 (QVector<ReportsPowerZero>{powerOverZero, powerEqualsZero, powerUnderZero}));
        QCOMPARE(
            splitPowerClassesWithExcluded(),
            (QVector<ReportsPowerZero>{powerOverZero, powerEqualsZero, powerUnderZero, excluded}));
        QCOMPARE(standardPowerClasses(), QVector<ReportsPowerZero>{standardReport});
    }
};

VTL_TEST_MAIN_CORE(TstReportsPowerZeroLimit)
#include "tst_reportspowerzerolimit.moc"
