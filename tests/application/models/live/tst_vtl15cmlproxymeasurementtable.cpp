/*
 * Checks which of the measurement table's 64 rows its proxy lets through under the display
 * options, and how the table itself stores and paints its cells. The options pick between
 * alternative rows, so most tests compare source row numbers, read back through the proxy by a
 * shared helper. One test samples rows with the source attached first, another demands the exact
 * list with the options set first. Order matters because some setters only store their flag, which
 * takes effect when a later call filters the rows again.
 */
#include "Vtl15CmlMeasurementTable.h"
#include "Vtl15CmlProxyMeasurementTable.h"
#include "VtlTest.h"

#include <QtGui/QBrush>
#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// The source rows the proxy shows, in order.
QList<int> shownRows(const Vtl15CmlProxyMeasurementTable& proxy)
{
    // Column 0 is enough for the mapping, since only the row number is wanted.
    QList<int> rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows.append(proxy.mapToSource(proxy.index(row, 0)).row());
    return rows;
}

} // namespace

// Each test builds its own table and proxy, with the table declared first so that it outlives the
// proxy that points to it.
class TstVtl15CmlProxyMeasurementTable : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheDisplayOptions_data()
    {
        QTest::addColumn<int>("powerMethod");
        QTest::addColumn<int>("thdBase");
        QTest::addColumn<int>("energyMode");
        QTest::addColumn<bool>("fourQuadrant");
        // Both lists are samples: a row named in neither is not checked here. Complete lists are
        // compared in the test after this one.
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("hidden");
        // The power method swaps single rows: 0 shows 7 and 9 and hides 6 and 10, while 1 does the
        // opposite in the next case. The THD base does the same with rows 40 and 42.
        QTest::newRow("Budeanu, total energy, four quadrants")
            << 0 << 0 << 0 << true << QList<int>{7, 9, 21, 24, 26, 36, 40, 41}
            << QList<int>{6, 10, 11, 15, 17, 25, 30, 35, 42};
        QTest::newRow("norm, session energy, plain")
            << 1 << 1 << 1 << false << QList<int>{6, 10, 11, 13, 14, 25, 35, 42, 43}
            << QList<int>{7, 9, 15, 17, 26, 28, 36, 40};
        QTest::newRow("norm, total energy, plain")
            << 1 << 0 << 0 << false << QList<int>{26, 28, 29, 32} << QList<int>{30, 31, 13, 17};
        // Options other than 0 and 1 hide both alternatives.
        QTest::newRow("unknown power method")
            << 2 << 0 << 0 << false << QList<int>{5, 8, 26} << QList<int>{6, 7, 9, 10, 28, 30};
    }
    void rowsFollowTheDisplayOptions()
    {
        QFETCH(int, powerMethod);
        QFETCH(int, thdBase);
        QFETCH(int, energyMode);
        QFETCH(bool, fourQuadrant);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, hidden);
        Vtl15CmlMeasurementTable table;
        Vtl15CmlProxyMeasurementTable proxy;
        // The source is attached before the options are set, so the rows have to change on a proxy
        // that is already filtering.
        proxy.setSourceModel(&table);
        proxy.setFourQuadrant(fourQuadrant);
        proxy.setPowerMethod(powerMethod);
        proxy.setThdBase(thdBase);
        proxy.setEnergyMode(energyMode);
        const QList<int> rows = shownRows(proxy);
        // The row number goes into the failure message, since a bare check inside a loop would not
        // tell which row was wrong.
        for (int row : shown)
            QVERIFY2(rows.contains(row), qPrintable(QString::number(row)));
        for (int row : hidden)
            QVERIFY2(!rows.contains(row), qPrintable(QString::number(row)));
    }

    void everyRowOfAnOptionSet_data()
    {
        QTest::addColumn<int>("powerMethod");
        QTest::addColumn<int>("thdBase");
        QTest::addColumn<int>("energyMode");
        QTest::addColumn<bool>("tid");
        QTest::addColumn<bool>("kFactor");
        QTest::addColumn<bool>("fourQuadrant");
        QTest::addColumn<QList<int>>("shown");
        // Gives the row numbers from first to last, both included: span(21, 24) is 21, 22, 23, 24.
        const auto span = [](int first, int last) {
            QList<int> rows;
            for (int row = first; row <= last; ++row)
                rows.append(row);
            return rows;
        };
        QTest::newRow("defaults: Budeanu, fundamental, total energy, four quadrants")
            << 0 << 0 << 0 << true << true << true
            << span(0, 5) + QList<int>{7, 8, 9} + span(21, 24) + QList<int>{26, 27, 32, 33, 34}
                + span(36, 41) + QList<int>{44, 45} + span(48, 63);
        // The gap between span(48, 51) and span(53, 63) is row 52, which goes with the K factor.
        // With TID off, rows 44 to 47 are missing too, whichever THD base is chosen.
        QTest::newRow("Budeanu, RMS, session energy, plain, without TID and K")
            << 0 << 1 << 1 << false << false << false
            << span(0, 5) + QList<int>{7, 8, 9, 11, 12, 15, 16, 25, 33, 34, 35, 42, 43}
                + span(48, 51) + span(53, 63);
        // Compared with the defaults, row 6 replaces 7, row 10 replaces 9, and 28 and 29 join the
        // energy rows, while the four-quadrant rows 21 to 24 give way to the plain ones.
        QTest::newRow("norm, fundamental, total energy, plain")
            << 1 << 0 << 0 << true << true << false
            << span(0, 6) + QList<int>{8, 10} + span(26, 29) + QList<int>{32, 33, 34, 35, 40, 41}
                + QList<int>{44, 45} + span(48, 63);
    }
    void everyRowOfAnOptionSet()
    {
        QFETCH(int, powerMethod);
        QFETCH(int, thdBase);
        QFETCH(int, energyMode);
        QFETCH(bool, tid);
        QFETCH(bool, kFactor);
        QFETCH(bool, fourQuadrant);
        QFETCH(QList<int>, shown);
        Vtl15CmlMeasurementTable table;
        Vtl15CmlProxyMeasurementTable proxy;
        // All options are in place before the source is attached, so the first filtering uses the
        // final values and no flag is left waiting.
        proxy.setPowerMethod(powerMethod);
        proxy.setThdBase(thdBase);
        proxy.setEnergyMode(energyMode);
        proxy.setTidVisible(tid);
        proxy.setKFactorVisible(kFactor);
        proxy.setFourQuadrant(fourQuadrant);
        proxy.setSourceModel(&table);
        QCOMPARE(shownRows(proxy), shown);
    }

    void flagsWaitForTheNextFiltering()
    {
        Vtl15CmlMeasurementTable table;
        Vtl15CmlProxyMeasurementTable proxy;
        proxy.setSourceModel(&table);
        QVERIFY(shownRows(proxy).contains(52));
        // This setter only stores the flag. Row 52 is therefore still shown in the next check, and
        // a caller has to follow up with something that filters again.
        proxy.setKFactorVisible(false);
        QVERIFY(shownRows(proxy).contains(52));
        // Setting the THD base filters the rows anew, and that is when the stored K factor flag
        // takes effect.
        proxy.setThdBase(0);
        QVERIFY(!shownRows(proxy).contains(52));
        // Hiding a group works at once, without a further call. Rows 0 and 2 belong to the voltage
        // group and vanish, while row 3 is outside it and stays.
        proxy.setGroupVisible(Vtl15CmlMeasurementTable::Group_Voltage, false);
        QVERIFY(!shownRows(proxy).contains(0));
        QVERIFY(!shownRows(proxy).contains(2));
        QVERIFY(shownRows(proxy).contains(3));
    }

    void modelKeepsTextsAndPaintsGroups()
    {
        Vtl15CmlMeasurementTable table;
        QCOMPARE(table.rowCount(), 64);
        QCOMPARE(table.columnCount(), 9);
        QCOMPARE(table.headerData(8, Qt::Horizontal).toString(), QStringLiteral("Total"));
        QCOMPARE(table.headerData(34, Qt::Vertical).toString(), QStringLiteral("cos(φ)"));
        // The second argument counts value columns, not table columns: 0 lands in column 1,
        // because column 0 holds the unit.
        table.setValue(3, 0, QStringLiteral("5.000"));
        table.setUnit(3, QStringLiteral("A"));
        QCOMPARE(table.data(table.index(3, 1)).toString(), QStringLiteral("5.000"));
        QCOMPARE(table.data(table.index(3, 0)).toString(), QStringLiteral("A"));
        QVERIFY(!table.setData(table.index(3, 1), QStringLiteral("x"), Qt::EditRole));
        // Row 63 is the last of the 64. The next number is out of range and must give the empty
        // group.
        QCOMPARE(Vtl15CmlMeasurementTable::groupOfRow(63),
                 Vtl15CmlMeasurementTable::Group_Temperature);
        QCOMPARE(Vtl15CmlMeasurementTable::groupOfRow(64), Vtl15CmlMeasurementTable::Group_None);
        // The total column is darker than an even row's value cell of the same group.
        const QColor even =
            table.data(table.index(0, 1), Qt::BackgroundRole).value<QBrush>().color();
        const QColor total =
            table.data(table.index(0, 8), Qt::BackgroundRole).value<QBrush>().color();
        // Here value() is the brightness of the colour in HSV, so a smaller number is darker. Both
        // cells are in row 0, so only the column can make the difference.
        QVERIFY(total.value() < even.value());
        QCOMPARE(table.data(table.index(0, 1), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
    }
};

// This main creates a core application without a GUI. Colours and brushes work under it, but a
// test that needs pixmaps or widgets would not.
QTEST_GUILESS_MAIN(TstVtl15CmlProxyMeasurementTable)
#include "tst_vtl15cmlproxymeasurementtable.moc"
