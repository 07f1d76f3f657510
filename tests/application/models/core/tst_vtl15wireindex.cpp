/*
 * Checks the mapping from a wire flag to its record index and the splitting of a mask into single
 * wires. Only L1, L2, L3 and N have an index, 0 to 3; other input gives a fallback. Both the index
 * table and the split mask list wires in rising flag order.
 */
#include "Vtl15WireIndex.h"
#include "VtlTest.h"

using namespace Vtl15;

// Lets the list type travel through the QTest data table as a QVariant. It stands at global scope,
// ahead of the first use as a column type.
Q_DECLARE_METATYPE(QList<Vtl15::Wire>)

// The index table of the per-wire records.
class TstVtl15WireIndex : public QObject
{
    Q_OBJECT

private slots:
    void indexes_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("L1") << int(Wire_L1) << 0 << true;
        QTest::newRow("L2") << int(Wire_L2) << 1 << true;
        QTest::newRow("L3") << int(Wire_L3) << 2 << true;
        QTest::newRow("N") << int(Wire_N) << 3 << true;
        // PE is a conductor but has no record. Its index 0 equals that of L1, so the index alone
        // does not prove that a wire is indexed.
        QTest::newRow("PE") << int(Wire_PE) << 0 << false;
        QTest::newRow("none") << int(Wire_None) << 0 << false;
        QTest::newRow("a mask") << int(Wire_L1 | Wire_N) << 0 << false;
    }

    void indexes()
    {
        QFETCH(int, wire);
        QFETCH(int, index);
        QFETCH(bool, indexed);
        QCOMPARE(wireIndex(Wire(wire)), index);
        QCOMPARE(isIndexedWire(Wire(wire)), indexed);
        // With an explicit fallback the two cases can be told apart in one call: L1 gives 0, PE
        // gives -1.
        QCOMPARE(wireIndex(Wire(wire), -1), indexed ? index : -1);
    }

    void tableWalksInWireOrder()
    {
        // The order of the keys is compared, not just their presence, since code that walks the
        // table meets the wires in this order.
        QCOMPARE(wireIndexMap().keys(), QList<Wire>({Wire_L1, Wire_L2, Wire_L3, Wire_N}));
    }

    void wiresInMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QList<Wire>>("wires");
        QTest::newRow("empty") << 0 << QList<Wire>();
        QTest::newRow("three phases") << 7 << QList<Wire>({Wire_L1, Wire_L2, Wire_L3});
        QTest::newRow("L3 and N") << int(Wire_L3 | Wire_N) << QList<Wire>({Wire_L3, Wire_N});
        QTest::newRow("L1 and L3") << 5 << QList<Wire>({Wire_L1, Wire_L3});
        QTest::newRow("all five conductors")
            << 31 << QList<Wire>({Wire_L1, Wire_L2, Wire_L3, Wire_N, Wire_PE});
        // DC and AC mark the kind of a quantity, not a conductor.
        QTest::newRow("AC and L1") << int(Wire_AC | Wire_L1) << QList<Wire>({Wire_L1});
        QTest::newRow("DC and AC alone") << int(Wire_DC | Wire_AC) << QList<Wire>();
        // 127 is 31 for the five conductors plus the DC and AC flags, which add nothing to the
        // list.
        QTest::newRow("every flag")
            << 127 << QList<Wire>({Wire_L1, Wire_L2, Wire_L3, Wire_N, Wire_PE});
    }

    void wiresInMask()
    {
        QFETCH(int, mask);
        QFETCH(QList<Wire>, wires);
        QCOMPARE(Vtl15::wiresInMask(Wires(mask)), wires);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15WireIndex)
#include "tst_vtl15wireindex.moc"
