#include "Vtl15CmgMap.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {
enum Colour : int { Colour_Red = 1, Colour_Green = 2, Colour_Blue = 3 };

const Vtl15CmgMap<Colour, int> kTable = Vtl15CmgMap<Colour, int>()
    << qMakePair(Colour_Red, 10)
    << qMakePair(Colour_Green, 20)
    << qMakePair(Colour_Red, 11)
    << qMakePair(Colour_Blue, 20);
} // namespace

class TstVtl15CmgMap : public QObject
{
    Q_OBJECT

private slots:
    void lastRowForAKeyWins()
    {
        QCOMPARE(kTable.size(), 3);
        QCOMPARE(kTable.value(Colour_Red), 11);
    }

    void missingKeyGivesFallbackAndAddsNothing()
    {
        const Colour missing = static_cast<Colour>(7);
        QCOMPARE(kTable.value(missing, -1), -1);
        QCOMPARE(kTable.value(missing), 0);
        QCOMPARE(kTable.size(), 3);
        QVERIFY(!kTable.contains(missing));
    }

    void reverseLookupGivesSmallestKey()
    {
        QCOMPARE(kTable.key(20), Colour_Green);
        QCOMPARE(kTable.key(99, Colour_Blue), Colour_Blue);
    }

    void keysInAscendingOrder()
    {
        QCOMPARE(kTable.keys(), (QList<Colour>{Colour_Red, Colour_Green, Colour_Blue}));
    }

    void copyIsIndependentOnWrite()
    {
        Vtl15CmgMap<Colour, int> copy(kTable);
        copy << qMakePair(Colour_Green, 99);
        QCOMPARE(copy.value(Colour_Green), 99);
        QCOMPARE(kTable.value(Colour_Green), 20);
    }

    void emptyChainIsEmpty()
    {
        const Vtl15CmgMap<int, QString> empty = Vtl15CmgMap<int, QString>();
        QVERIFY(empty.isEmpty());
        QVERIFY(empty.keys().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgMap)
#include "tst_vtl15cmgmap.moc"
