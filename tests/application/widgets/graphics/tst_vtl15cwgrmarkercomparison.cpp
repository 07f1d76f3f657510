// ctest-labels: gui
// The marker comparison: the horizontal distance in the form of the graph's quantity (short and
// long duration forms, the linear span on a logarithmic axis, a number of orders), the value
// difference in the unit prefixed by the first waveform's display range, and the emptied value
// line for a hidden waveform or differing units.
#include "FakeWaveform.h"
#include "Vtl15CmgrMarker.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CwgrMarkerComparison.h"
#include "Vtl15MeasureUnits.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;
using VtlTest::FakeWaveform;

namespace {

// A waveform of a measured quantity other than the fake's default.
class PowerWaveform : public FakeWaveform
{
public:
    PowerWaveform()
        : FakeWaveform(0.0, 10.0)
    {
    }
    int quantityType() const override { return 5; }
};

// Both markers sit on the same waveform, so their units match and the value line is filled unless
// a test changes that. The comparison is not bound here: each test calls setMarkers itself, after
// setting the positions and, where it matters, the horizontal quantity.
struct Pair
{
    explicit Pair(double high = 360.0)
        : waveform(0.0, high)
    {
        waveform.withInfo(0);
        first.setWaveform(&waveform);
        second.setWaveform(&waveform);
    }
    void place(qint64 x1, double y1, qint64 x2, double y2)
    {
        first.setPosition({x1, y1});
        second.setPosition({x2, y2});
    }
    // Declared before the markers and the comparison, so it is destroyed after them. The markers
    // are handed its raw address.
    FakeWaveform waveform;
    Vtl15CmgrMarker first;
    Vtl15CmgrMarker second;
    Vtl15CwgrMarkerComparison comparison;
};

} // namespace

class TestVtl15CwgrMarkerComparison : public QObject
{
    Q_OBJECT

private slots:
    void distanceFollowsTheQuantity_data()
    {
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("scaleType");
        QTest::addColumn<qint64>("x1");
        QTest::addColumn<qint64>("x2");
        QTest::addColumn<QString>("text");
        using Span = Vtl15CmtDateTimeSpan;
        // Distances are in nanoseconds: 5000000 is 5 ms. The expected text is built with
        // Span::toString, so these rows check which form is chosen and not how that form is
        // spelled.
        QTest::newRow("5 ms, short form") << 1 << 0 << qint64(0) << qint64(5000000)
                                          << Span(5000000).toString(Span::SpanFormat(1));
        // The first marker lies to the right here, 20000000 against 10000000, so the distance has
        // to come out as a positive 10000000. Exactly 10 ms still takes the short form,
        // SpanFormat(1).
        QTest::newRow("exactly 10 ms, short form") << 1 << 0 << qint64(20000000) << qint64(10000000)
                                                   << Span(10000000).toString(Span::SpanFormat(1));
        // One nanosecond above the limit switches to SpanFormat(0).
        QTest::newRow("one past 10 ms, long form") << 1 << 0 << qint64(0) << qint64(10000001)
                                                   << Span(10000001).toString(Span::SpanFormat(0));
        QTest::newRow("20 ms, long form") << 0 << 0 << qint64(30000000) << qint64(10000000)
                                          << Span(20000000).toString(Span::SpanFormat(0));
        // Quantity 3 counts orders: 7 - 3 gives a plain "4" with neither unit nor time form.
        QTest::newRow("orders 3 and 7") << 3 << 0 << qint64(3) << qint64(7) << "4";
        QTest::newRow("numeric") << 4 << 0 << qint64(12) << qint64(2) << "10";
    }
    void distanceFollowsTheQuantity()
    {
        QFETCH(int, quantity);
        QFETCH(int, scaleType);
        QFETCH(qint64, x1);
        QFETCH(qint64, x2);
        QFETCH(QString, text);
        Pair p;
        p.place(x1, 1.0, x2, 2.0);
        // Set before setMarkers, because a new quantity alone does not rewrite the line. Binding
        // the markers then fills it in the wanted form.
        p.comparison.setHorizontalQuantity(quantity, scaleType);
        p.comparison.setMarkers(&p.first, &p.second);
        QCOMPARE(p.comparison.lineText(0), text);
    }

    void logarithmicDurationUsesTheLinearSpan()
    {
        // At 8 and 9 decades of 2^22 units: 100 ms and 1 s apart by 900 ms. Short stays the form
        // of the positions' distance (2^22 ns).
        Pair p;
        p.place(8 * 4194304, 1.0, 9 * 4194304, 2.0);
        p.comparison.setHorizontalQuantity(2, 1);
        p.comparison.setMarkers(&p.first, &p.second);
        // The span shown is 1000000000 - 100000000 = 900000000 ns. On a linear axis that would
        // exceed 10 ms and take the long form, but the choice rests on the distance of the
        // positions, 4194304, which is below 10000000.
        QCOMPARE(p.comparison.lineText(0),
                 Vtl15CmtDateTimeSpan(900000000).toString(Vtl15CmtDateTimeSpan::SpanFormat(1)));
    }

    void differenceTakesThePrefixOfTheRange_data()
    {
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("y2");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");
        // 112.3456 - 100 = 12.3456 is rounded to two decimals, while the next row's 0.5 gets
        // three.
        QTest::newRow("two decimals") << 360.0 << 112.3456 << 100.0 << "12.35 V" << 1.0;
        QTest::newRow("three decimals") << 360.0 << 1.5 << 1.0 << "0.500 V" << 1.0;
        const QString kV = QStringLiteral(" %1V").arg(unitPrefixName(3));
        // The range of 18000 selects the kilo prefix, so the factor is 0.001 and 12000 - 10000 =
        // 2000 is shown as 2.000.
        QTest::newRow("kilovolts") << 18000.0 << 12000.0 << 10000.0 << "2.000" + kV << 0.001;
        // With equal values the text still carries the prefix of the range, but the factor stays
        // at 1.
        QTest::newRow("no difference") << 18000.0 << 5.0 << 5.0 << "0.000" + kV << 1.0;
        // A display range beyond the prefixes: the first value chooses the prefix.
        const QString MV = QStringLiteral(" %1V").arg(unitPrefixName(6));
        // 1e20 has no prefix, so the first value, 2e6, selects mega: 2e6 - 1.5e6 = 5e5, times
        // 1e-6, is 0.500.
        QTest::newRow("range without prefix") << 1e20 << 2e6 << 1.5e6 << "0.500" + MV << 1e-6;
        QTest::newRow("first value without prefix")
            << 1e20 << 1e19 << 5e18 << QStringLiteral("0 V") << 1.0;
    }
    void differenceTakesThePrefixOfTheRange()
    {
        QFETCH(double, high);
        QFETCH(double, y1);
        QFETCH(double, y2);
        QFETCH(QString, text);
        QFETCH(double, factor);
        Pair p(high);
        p.place(0, y1, 10, y2);
        p.comparison.setMarkers(&p.first, &p.second);
        QCOMPARE(p.comparison.lineText(1), text);
        QVERIFY(qFuzzyCompare(p.comparison.valueFactor(), factor));
        // The difference is signed, first minus second, and is not scaled by the factor.
        // qFuzzyCompare is relative, so against zero it holds only for an exact zero, which 5.0 -
        // 5.0 gives.
        QVERIFY(qFuzzyCompare(p.comparison.verticalDifference(), y1 - y2));
    }

    void hiddenWaveformOrOtherUnitEmptiesTheValueLine()
    {
        Pair p;
        p.place(0, 5.0, 10, 2.0);
        p.comparison.setMarkers(&p.first, &p.second);
        QVERIFY(!p.comparison.lineText(1).isEmpty());
        FakeWaveform current(0.0, 10.0);
        current.withInfo(1);
        // Only the marker's waveform changes. setMarkers is not called again, so the comparison
        // has to follow its markers for the line to empty.
        p.second.setWaveform(&current);
        QVERIFY(p.comparison.lineText(1).isEmpty());
        QVERIFY(std::isnan(p.comparison.verticalDifference()));
        // Brings the shared unit back, and the line returns. It also takes the marker off the
        // local waveform, which is destroyed before p.
        p.second.setWaveform(&p.waveform);
        QVERIFY(!p.comparison.lineText(1).isEmpty());
        // Hides the waveform through its information alone; neither marker is touched, yet the
        // value line has to empty.
        p.waveform.waveformInfo()->setVisible(false);
        QVERIFY(p.comparison.lineText(1).isEmpty());
    }

    void missingMarkerLeavesTheLinesAndReadsAsNone()
    {
        Pair p;
        p.place(0, 5.0, 10, 2.0);
        // One null marker is enough to leave both unbound. The getters for the missing one then
        // answer with neutral values: -1 for the distance, NaN for the value, null for the
        // information and 0 for the quantity type.
        p.comparison.setMarkers(&p.first, nullptr);
        QVERIFY(p.comparison.lineText(0).isEmpty());
        QCOMPARE(p.comparison.horizontalDistance(), qint64(-1));
        QVERIFY(std::isnan(p.comparison.secondPosition().y));
        QVERIFY(!p.comparison.secondWaveformInfo());
        QCOMPARE(p.comparison.secondQuantityType(), 0);
        PowerWaveform power;
        p.first.setWaveform(&power);
        // The marker that was given can still be read through the comparison, including a waveform
        // set on it afterwards.
        QCOMPARE(p.comparison.firstQuantityType(), 5);
        // Not followed: a move changes nothing.
        p.first.setPosition({4, 1.0});
        QVERIFY(p.comparison.lineText(0).isEmpty());
    }

    void invalidQuantityEmptiesTheDistance()
    {
        Pair p;
        p.place(0, 5.0, 10, 2.0);
        p.comparison.setHorizontalQuantity(3, 0);
        p.comparison.setMarkers(&p.first, &p.second);
        QCOMPARE(p.comparison.lineText(0), QStringLiteral("10"));
        // Accepted silently: the quantity is only judged when the line is next rewritten. That is
        // why the expected warning is announced after this call and just before the move that
        // triggers it. An announced message that does not arrive fails the test.
        p.comparison.setHorizontalQuantity(7, 0);
        QTest::ignoreMessage(QtWarningMsg, "invalid HorizontalQuantity");
        p.first.setPosition({1, 5.0});
        QVERIFY(p.comparison.lineText(0).isEmpty());
    }
};

VTL_TEST_MAIN(TestVtl15CwgrMarkerComparison)
#include "tst_vtl15cwgrmarkercomparison.moc"
