/*
 * Checks that a usage record compares by its quota, size and used values and that copies carry all
 * three. Each row of the data table changes one field against a fixed reference, and both
 * operators are tested so they can't disagree. The last two tests pin the floating-point cases of
 * the quota: signed zeros are equal, NaN is not.
 */
#include "Vtl15CmgPointUsage.h"
#include "VtlTest.h"

#include <limits>

using namespace Vtl15;

class TstVtl15CmgPointUsage : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndEquality()
    {
        Vtl15CmgPointUsage usage;
        QCOMPARE(usage.quota(), 0.0f);
        QCOMPARE(usage.size(), qint64(0));
        QCOMPARE(usage.used(), qint64(0));
        QVERIFY(usage == Vtl15CmgPointUsage());

        usage.setQuota(25.5f);
        // Needs more than 32 bits, so the setter is exercised with a size no 32-bit field could
        // hold.
        usage.setSize(qint64(1) << 33);
        usage.setUsed(4096);
        const Vtl15CmgPointUsage copy(usage);
        QVERIFY(copy == usage);
        Vtl15CmgPointUsage assigned;
        assigned = usage;
        QVERIFY(assigned == usage);
        // If the assigned object shared its data with the source, this change would reach both and
        // they would still be equal.
        assigned.setUsed(4097);
        QVERIFY(assigned != usage);
    }

    void equalityOfEachField_data()
    {
        QTest::addColumn<float>("quota");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << 25.5f << qint64(1) << qint64(2) << true;
        QTest::newRow("quota differs") << 25.25f << qint64(1) << qint64(2) << false;
        QTest::newRow("size differs") << 25.5f << qint64(3) << qint64(2) << false;
        QTest::newRow("used differs") << 25.5f << qint64(1) << qint64(3) << false;
        // The low 32 bits equal the reference size of 1, so a comparison narrowed to 32 bits would
        // wrongly report equality.
        QTest::newRow("size differs above 32 bits")
            << 25.5f << ((qint64(1) << 32) | 1) << qint64(2) << false;
        QTest::newRow("used differs above 32 bits")
            << 25.5f << qint64(1) << ((qint64(1) << 32) | 2) << false;
    }

    void equalityOfEachField()
    {
        QFETCH(float, quota);
        QFETCH(qint64, size);
        QFETCH(qint64, used);
        QFETCH(bool, equal);
        Vtl15CmgPointUsage reference;
        reference.setQuota(25.5f);
        reference.setSize(1);
        reference.setUsed(2);
        Vtl15CmgPointUsage other;
        other.setQuota(quota);
        other.setSize(size);
        other.setUsed(used);
        QCOMPARE(other == reference, equal);
        QCOMPARE(other != reference, !equal);
    }

    void zeroQuotasOfEitherSignAreEqual()
    {
        Vtl15CmgPointUsage positive;
        Vtl15CmgPointUsage negative;
        // Negative zero differs from the default only in its sign bit, so a bytewise comparison
        // would fail here.
        negative.setQuota(-0.0f);
        QVERIFY(positive == negative);
    }

    void quotaThatIsNotANumberIsNeverEqual()
    {
        Vtl15CmgPointUsage a;
        a.setQuota(std::numeric_limits<float>::quiet_NaN());
        const Vtl15CmgPointUsage b(a);
        QVERIFY(!(a == b));
        // Rules out a shortcut that returns true when both operands are the same object.
        QVERIFY(!(a == a));
        QVERIFY(a != b);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgPointUsage)
#include "tst_vtl15cmgpointusage.moc"
