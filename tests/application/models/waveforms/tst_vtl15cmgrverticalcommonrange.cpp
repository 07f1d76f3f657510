/*
 * Checks how ranges of one unit are gathered by pointer and turned into one shared interval. An
 * update joins the bounds of the members' waveforms, skips those that are NaN and rounds the
 * result outward. Bounds that change later reach the shared interval only through another update,
 * and only while auto scale is on. The membership and title cases need no bounds, so they use
 * ranges without a waveform or none at all.
 */
#include "FakeWaveform.h"
#include "Vtl15CmgrVerticalCommonRange.h"
#include "VtlTest.h"

#include <cmath>

using namespace Vtl15;
using VtlTest::FakeWaveform;

// The common range of one unit: its members, its title and its range over all members.
class TstVtl15CmgrVerticalCommonRange : public QObject
{
    Q_OBJECT

private slots:
    void membersAreKeptOnceAndReadSafely()
    {
        Vtl15CmgrVerticalCommonRange common(MeasureUnitKey::volt());
        Vtl15CmgrVerticalRange a(nullptr);
        Vtl15CmgrVerticalRange b(nullptr);
        common.addRange(&a);
        common.addRange(&a);
        common.addRange(nullptr);
        common.addRange(&b);
        QCOMPARE(common.rangeCount(), 2);
        QCOMPARE(common.rangeAt(1), &b);
        // The count is the first index past the end and gives null, just as a negative index does.
        QCOMPARE(common.rangeAt(common.rangeCount()), nullptr);
        QCOMPARE(common.rangeAt(-1), nullptr);
        common.removeRange(&a);
        QVERIFY(!common.contains(&a));
        QCOMPARE(common.rangeAt(0), &b);
        QCOMPARE(common.waveform(), nullptr);
    }

    void titleAndOrderFollowTheUnit()
    {
        QCOMPARE(Vtl15CmgrVerticalCommonRange(MeasureUnitKey::volt()).name(),
                 QStringLiteral("All U"));
        QCOMPARE(Vtl15CmgrVerticalCommonRange(MeasureUnitKey::none()).name(),
                 QStringLiteral("All ---"));
        QVERIFY(Vtl15CmgrVerticalCommonRange(MeasureUnitKey::volt()).sortOrder()
                < Vtl15CmgrVerticalCommonRange(MeasureUnitKey::ampere()).sortOrder());
        QCOMPARE(Vtl15CmgrVerticalCommonRange(MeasureUnitKey::ampere()).unitKey().code(),
                 int(MeasureUnitKey::Unit_Ampere));
    }

    void updateSpansAllMembersAndSkipsNaN()
    {
        FakeWaveform low(-5.0, 1.0);
        FakeWaveform high(0.0, 5.0);
        FakeWaveform empty(qQNaN(), qQNaN());
        Vtl15CmgrVerticalRange a(&low);
        Vtl15CmgrVerticalRange b(&high);
        Vtl15CmgrVerticalRange c(&empty);
        Vtl15CmgrVerticalCommonRange common(MeasureUnitKey::volt());
        common.addRange(&a);
        common.addRange(&c);
        common.addRange(&b);
        // The zero-based flag is not applied to a common range.
        common.setZeroBased(true);
        common.update();
        // The members together span -5 to 5. A tenth of that span as margin gives -6 and 6, which
        // land on -10 and 10 in steps of 5. Zero-based scaling would have shown 0 to 20.
        QCOMPARE(common.range().from(), -10.0);
        QCOMPARE(common.range().to(), 10.0);

        common.setAutoScale(false);
        low.setBounds(-100.0, 100.0);
        common.update();
        QCOMPARE(common.range().to(), 10.0);
    }

    void withoutDataTheRangeIsInvertedInfinity()
    {
        FakeWaveform empty(qQNaN(), qQNaN());
        Vtl15CmgrVerticalRange a(&empty);
        Vtl15CmgrVerticalCommonRange common(MeasureUnitKey::volt());
        common.update();
        // Without members the update leaves the initial 0, unlike a member whose bounds are NaN.
        QCOMPARE(common.range().from(), 0.0);
        common.addRange(&a);
        common.update();
        QVERIFY(std::isinf(common.range().from()) && common.range().from() > 0);
        QVERIFY(std::isinf(common.range().to()) && common.range().to() < 0);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgrVerticalCommonRange)
#include "tst_vtl15cmgrverticalcommonrange.moc"
