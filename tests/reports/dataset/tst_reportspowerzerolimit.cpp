// The power classifier of the norm reports: the standard-only limit, the split by the upper and
// lower limits with both bounds inclusive, NaN power, the single-class flags and the variant
// that decides by the value types.

#include "VtlTest.h"

#include "ReportsPowerZeroLimit.h"

#include <QtTest/QtTest>

using namespace Reports;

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
        QTest::newRow("at the upper limit") << 0.5 << powerEqualsZero;
        QTest::newRow("zero") << 0.0 << powerEqualsZero;
        QTest::newRow("below") << -0.1 << powerUnderZero;
        QTest::newRow("NaN") << qQNaN() << powerEqualsZero;
    }
    void classify()
    {
        QFETCH(double, power);
        QFETCH(ReportsPowerZero, split);
        const Vtl15::Vtl15CmgValueTypeWithUnit activePower;
        const ReportsPowerZeroLimit limit(splitPowerClasses(), 0.5, {activePower});
        QCOMPARE(limit.classify(power), split);
        QCOMPARE(limit.classifyByValueTypes(power), split);
        QCOMPARE(limit.upperLimit(), 0.5);
        QCOMPARE(limit.lowerLimit(), 0.0);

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
        const ReportsPowerZeroLimit over({powerOverZero}, 2.0, {});
        QCOMPARE(over.overZero(), qMakePair(2.0, true));
        QCOMPARE(over.underZero(), qMakePair(0.0, false));
        const ReportsPowerZeroLimit split(splitPowerClasses(), 2.0, {});
        QVERIFY(!split.overZero().second);
        QVERIFY(!split.isStandardOnly());
        QVERIFY(ReportsPowerZeroLimit({powerUnderZero}, 1.0, {}).underZero().second);
    }
};

VTL_TEST_MAIN_CORE(TstReportsPowerZeroLimit)
#include "tst_reportspowerzerolimit.moc"
