#include "Vtl15CmgMap.h"
#include "VtlTest.h"

#include <type_traits>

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

// One value under two keys, the larger key written first.
const Vtl15CmgMap<int, QString> kShared = Vtl15CmgMap<int, QString>()
    << qMakePair(5, QString("x")) << qMakePair(2, QString("x")) << qMakePair(9, QString("y"));

static_assert(std::has_virtual_destructor<Vtl15CmgMap<int, int>>::value,
              "tables are destroyed through their own type");
static_assert(std::is_base_of<QMap<int, int>, Vtl15CmgMap<int, int>>::value,
              "the ordered map is the table's base");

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
        QVERIFY(copy.isSharedWith(kTable));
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

    // Lookups are the base map's: a missing key gives the fallback (or a default value) and adds
    // nothing; a value held under two keys leads back to the smaller key.
    void lookups_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QVariant>("fallback");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("present key") << false << QVariant(9) << QVariant() << QVariant("y");
        QTest::newRow("missing key, fallback")
            << false << QVariant(7) << QVariant("none") << QVariant("none");
        QTest::newRow("missing key, no fallback")
            << false << QVariant(7) << QVariant() << QVariant(QString());
        QTest::newRow("value under keys 5 and 2")
            << true << QVariant("x") << QVariant() << QVariant(2);
        QTest::newRow("missing value, fallback")
            << true << QVariant("z") << QVariant(-1) << QVariant(-1);
        QTest::newRow("missing value, no fallback")
            << true << QVariant("z") << QVariant() << QVariant(0);
    }

    void lookups()
    {
        QFETCH(bool, reverse);
        QFETCH(QVariant, argument);
        QFETCH(QVariant, fallback);
        QFETCH(QVariant, expected);
        QVariant found;
        if (reverse) {
            const QString value = argument.toString();
            found = fallback.isValid() ? kShared.key(value, fallback.toInt()) : kShared.key(value);
        } else {
            const int key = argument.toInt();
            found =
                fallback.isValid() ? kShared.value(key, fallback.toString()) : kShared.value(key);
        }
        QCOMPARE(found, expected);
        QCOMPARE(kShared.size(), 3);
        QCOMPARE(kShared.keys(), (QList<int>{2, 5, 9}));

        const Vtl15CmgMap<Colour, QObject*> pointers;
        QCOMPARE(pointers.value(Colour_Red), static_cast<QObject*>(nullptr));
        QCOMPARE(kTable.key(99), static_cast<Colour>(0));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgMap)
#include "tst_vtl15cmgmap.moc"
