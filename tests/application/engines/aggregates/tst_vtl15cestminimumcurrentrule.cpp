// The minimum-current rule: the channels it concerns, the value types it marks and the columns it
// sends to the decorating reader, with the rule on and off.

#include "Vtl15CestMinimumCurrentRule.h"

#include "VtlTest.h"

using namespace Vtl15;

// Each test starts with a fresh rule, which is off, and questions it before and after
// setChecked(true), so a rule that ignored its switch would fail.
class TstVtl15CestMinimumCurrentRule : public QObject
{
    Q_OBJECT

private slots:
    void channels_data();
    void channels();
    void markedAndDecorated();
};

void TstVtl15CestMinimumCurrentRule::channels_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("affected");

    for (int channel : {7, 8, 9, 10, 14})
        QTest::addRow("%d", channel) << channel << true;
    // 6 and 15 lie just outside the affected channels and 11 to 13 in the gap between 10 and 14,
    // so a plain range check from 7 to 14 would fail here.
    for (int channel : {0, 6, 11, 12, 13, 15, 254})
        QTest::addRow("%d", channel) << channel << false;
}

void TstVtl15CestMinimumCurrentRule::channels()
{
    QFETCH(int, channel);
    QFETCH(bool, affected);

    Vtl15CestMinimumCurrentRule rule;
    // Holds for every row: channel 7 must turn from false to true, channel 11 must stay false.
    QVERIFY(!rule.isAffectedChannel(quint8(channel)));
    rule.setChecked(true);
    QCOMPARE(rule.isAffectedChannel(quint8(channel)), affected);
}

void TstVtl15CestMinimumCurrentRule::markedAndDecorated()
{
    Vtl15CestMinimumCurrentRule rule;
    const Vtl15CmgValueType current(1, 14, 130, 0);
    const Vtl15CmgValueType voltage(0, 14, 130, 0);
    // The flag starts as true, so handing the base back unchanged would fail the check below while
    // the rule is off.
    const Vtl15SmstAveragingChoice base(Averaging_10min, true);
    QVERIFY(!rule.isMarked(current));
    QVERIFY(!rule.columnDataType(current, base).decorated());

    rule.setChecked(true);
    QVERIFY(rule.isMarked(current));
    QVERIFY(!rule.isMarked(voltage));
    // Decorating does not depend on marking: this type is unmarked yet decorated, and the base's
    // averaging passes through.
    const Vtl15SmstAveragingChoice decorated = rule.columnDataType(voltage, base);
    QCOMPARE(int(decorated.averaging()), int(Averaging_10min));
    QVERIFY(decorated.decorated());
    // The base's flag is replaced, not kept.
    QVERIFY(!rule.columnDataType(Vtl15CmgValueType(1, 3, 130, 0), base).decorated());
}

VTL_TEST_MAIN_CORE(TstVtl15CestMinimumCurrentRule)
#include "tst_vtl15cestminimumcurrentrule.moc"
