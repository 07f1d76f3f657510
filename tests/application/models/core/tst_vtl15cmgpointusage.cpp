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
        usage.setSize(qint64(1) << 33);
        usage.setUsed(4096);
        const Vtl15CmgPointUsage copy(usage);
        QVERIFY(copy == usage);
        Vtl15CmgPointUsage assigned;
        assigned = usage;
        QVERIFY(assigned == usage);
        assigned.setUsed(4097);
        QVERIFY(assigned != usage);
    }

    void quotaThatIsNotANumberIsNeverEqual()
    {
        Vtl15CmgPointUsage a;
        a.setQuota(std::numeric_limits<float>::quiet_NaN());
        const Vtl15CmgPointUsage b(a);
        QVERIFY(!(a == b));
        QVERIFY(!(a == a));
        QVERIFY(a != b);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgPointUsage)
#include "tst_vtl15cmgpointusage.moc"
