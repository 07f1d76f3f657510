/*
 * Qt tests check that a horizontal range joins the ranges of its waveforms, that a fixed manual
 * range takes the place of the automatic one, and that vertical sections are ordered by their
 * second value. The automatic range is recomputed by update(), so the tests call it after
 * waveforms are added or changed and before they read the result. The fake waveforms are passed by
 * address and are declared before the range, so they outlive it.
 */
#include "FakeWaveform.h"
#include "Vtl15CmgrHorizontalRange.h"
#include "Vtl15CmgrVerticalSection.h"
#include "VtlTest.h"

#include <algorithm>

using namespace Vtl15;
using VtlTest::FakeWaveform;

// The horizontal range of a graph (union of its waveforms, manual range) and the order of the
// vertical sections under the cursor.
class TstVtl15CmgrHorizontalRange : public QObject
{
    Q_OBJECT

private slots:
    void automaticRangeIsTheUnion()
    {
        FakeWaveform a(0, 1, 10, 20);
        FakeWaveform b(0, 1, 5, 15);
        Vtl15CmgrHorizontalRange range(2);
        range.update();
        // With no waveforms the update gives 0 .. 0, and a range whose ends are equal does not
        // count as valid.
        QCOMPARE(range.effectiveRange(), Vtl15CmgrInt64Range(0, 0));
        QVERIFY(!range.isValid());
        range.addWaveform(&a);
        range.addWaveform(&b);
        range.update();
        // The union takes the smallest start and the largest end: 10 .. 20 and 5 .. 15 give 5 ..
        // 20.
        QCOMPARE(range.effectiveRange(), Vtl15CmgrInt64Range(5, 20));
        QVERIFY(range.isValid());
        QCOMPARE(range.horizontalQuantity(), 2);
        QCOMPARE(range.name(), QString());
        QCOMPARE(range.unitKey().code(), 0);
    }

    void manualRangeIsEffectiveOnlyWhenFixed()
    {
        FakeWaveform a(0, 1, 10, 20);
        Vtl15CmgrHorizontalRange range(0);
        range.addWaveform(&a);
        // Setting the manual range alone changes nothing while auto scaling is on. Its equal ends
        // also make isValid() false once it takes effect, which shows that validity is judged on
        // the effective range.
        range.setManualRange({7, 7});
        range.update();
        QCOMPARE(range.effectiveRange(), Vtl15CmgrInt64Range(10, 20));
        range.setAutoScale(false);
        QCOMPARE(range.effectiveRange(), Vtl15CmgrInt64Range(7, 7));
        QVERIFY(!range.isValid());
        // update still follows the data while fixed.
        a.setHorizontal(0, 30);
        range.update();
        QCOMPARE(range.automaticRange(), Vtl15CmgrInt64Range(0, 30));
    }

    void removeWaveformRemovesEveryOccurrence()
    {
        FakeWaveform a;
        FakeWaveform b;
        Vtl15CmgrHorizontalRange range(0);
        range.addWaveform(&a);
        range.addWaveform(&b);
        range.addWaveform(&a);
        // Adding the same waveform twice keeps two entries, and the return value counts the
        // entries taken out; b stays.
        QCOMPARE(range.removeWaveform(&a), 2);
        QCOMPARE(range.removeWaveform(&a), 0);
        QCOMPARE(range.waveforms().size(), 1);
    }

    void sectionsSortBySecondValue()
    {
        const Vtl15CmgrVerticalSection defaults;
        QCOMPARE(defaults.second().y, 0.0);
        QVERIFY(std::isnan(defaults.first().y));
        QCOMPARE(defaults.waveform(), nullptr);

        const Vtl15CmgrVerticalSection low(nullptr, {}, {1, 1.0});
        const Vtl15CmgrVerticalSection high(nullptr, {}, {1, 2.0});
        const Vtl15CmgrVerticalSection none(nullptr, {}, {1, qQNaN()});
        QVERIFY(Vtl15CmgrVerticalSection::lessThan(low, high));
        QVERIFY(!Vtl15CmgrVerticalSection::lessThan(high, low));
        // A comparison with NaN is false in both directions, so a section without a value is
        // placed neither before nor after another.
        QVERIFY(!Vtl15CmgrVerticalSection::lessThan(none, low));
        QVERIFY(!Vtl15CmgrVerticalSection::lessThan(low, none));

        QVector<Vtl15CmgrVerticalSection> sections{high, low};
        std::sort(sections.begin(), sections.end(), &Vtl15CmgrVerticalSection::lessThan);
        QCOMPARE(sections.first().second().y, 1.0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgrHorizontalRange)
#include "tst_vtl15cmgrhorizontalrange.moc"
