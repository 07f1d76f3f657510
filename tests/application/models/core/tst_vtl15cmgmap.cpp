#include "Vtl15CmgMap.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {
enum Colour : int {
    Colour_Red = 1,
    Colour_Green = 2,
    Colour_Blue = 3
};

// A fixed table as the code tables are written: one expression of chained rows, built once.
const Vtl15CmgMap<Colour, int> kTable = Vtl15CmgMap<Colour, int>()
    << qMakePair(Colour_Red, 10) << qMakePair(Colour_Green, 20) << qMakePair(Colour_Red, 11)
    << qMakePair(Colour_Blue, 20);

using Rows = QList<QPair<int, QString>>;
using Table = QMap<int, QString>;
} // namespace

Q_DECLARE_METATYPE(Rows)

// The table template's own rules: chained rows build the table, a repeated key takes the later
// row, and rows chained onto a copy leave the original table as it was.
class TstVtl15CmgMap : public QObject
{
    Q_OBJECT

private slots:
    void chainedRowsBuildTheTable_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<Table>("expected");
        QTest::newRow("no rows") << Rows() << Table();
        QTest::newRow("distinct keys") << Rows{{2, "b"}, {1, "a"}} << Table{{1, "a"}, {2, "b"}};
        QTest::newRow("repeated key: the later row")
            << Rows{{1, "a"}, {2, "b"}, {1, "c"}} << Table{{1, "c"}, {2, "b"}};
        QTest::newRow("equal values under two keys")
            << Rows{{1, "x"}, {2, "x"}} << Table{{1, "x"}, {2, "x"}};
    }

    void chainedRowsBuildTheTable()
    {
        QFETCH(Rows, rows);
        QFETCH(Table, expected);
        Vtl15CmgMap<int, QString> table;
        for (const QPair<int, QString>& row : rows) {
            // Each row returns the table itself, so the next row chains onto it.
            Vtl15CmgMap<int, QString>& chained = table << row;
            QCOMPARE(&chained, &table);
        }
        QCOMPARE(static_cast<const Table&>(table), expected);
    }

    void rowsOnACopyLeaveTheTable()
    {
        QCOMPARE(kTable.size(), 3);
        QCOMPARE(kTable.value(Colour_Red), 11);
        Vtl15CmgMap<Colour, int> copy(kTable);
        copy << qMakePair(Colour_Green, 99) << qMakePair(static_cast<Colour>(7), 70);
        QCOMPARE(copy.value(Colour_Green), 99);
        QCOMPARE(copy.size(), 4);
        QCOMPARE(kTable.value(Colour_Green), 20);
        QCOMPARE(kTable.size(), 3);

        Vtl15CmgMap<Colour, int> assigned;
        assigned = kTable;
        assigned << qMakePair(Colour_Blue, 30);
        QCOMPARE(kTable.value(Colour_Blue), 20);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgMap)
#include "tst_vtl15cmgmap.moc"
