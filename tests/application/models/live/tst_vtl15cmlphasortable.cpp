// The live phasor and unbalance tables with their proxies: headers of the phase and the
// phase-to-phase table, cells written only where a wire has a column, the Type icons as
// decorations, the pale group colours, the split of the voltage rows between the two phasor
// tables by the phase-to-phase voltages flag, group hiding, and proxies over a foreign source.

#include "Vtl15CegColorModifier.h"
#include "Vtl15CmlPhasorAsymmetryTable.h"
#include "Vtl15CmlPhasorTable.h"
#include "Vtl15CmlProxyPhasorAsymmetryTable.h"
#include "Vtl15CmlProxyPhasorTable.h"
#include "Vtl15Wire.h"

#include "VtlTest.h"

#include <QtCore/QStringListModel>
#include <QtGui/QBrush>

using namespace Vtl15;

namespace {

// Translates what the proxy shows back into row numbers of the source, in display order, so that a
// test can name rows by their fixed place in the table.
QList<int> shownRows(const QSortFilterProxyModel& proxy)
{
    QList<int> rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows.append(proxy.mapToSource(proxy.index(row, 0)).row());
    return rows;
}

QString text(const QAbstractItemModel& model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

} // namespace

// Covers two table models and the proxies that filter them. In the phasor table, rows 0 and 1 are
// the voltages and rows 2 and 3 the currents; row 5 is the Type row, which holds icons as well as
// texts.
class TstVtl15CmlPhasorTable : public QObject
{
    Q_OBJECT

private slots:
    void headersAndCells()
    {
        Vtl15CmlPhasorTable table;
        QStringList columns;
        for (int section = 0; section < 4; ++section)
            columns << table.headerData(section, Qt::Horizontal).toString();
        QCOMPARE(columns, (QStringList{"Unit", "L1", "L2", "L3"}));
        // The switch renames the three value columns, L1 to L12 and L3 to L31, in the same table.
        table.setPhaseToPhase(true);
        QCOMPARE(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("L12"));
        QCOMPARE(table.headerData(3, Qt::Horizontal).toString(), QStringLiteral("L31"));
        QVERIFY(!table.headerData(4, Qt::Horizontal).isValid());
        QCOMPARE(table.headerData(5, Qt::Vertical).toString(), QStringLiteral("Type"));
        // Past the end the two directions differ: a horizontal section beyond the last gives an
        // invalid value, but a vertical one gives a valid, empty text.
        const QVariant beyond = table.headerData(6, Qt::Vertical);
        QVERIFY(beyond.isValid());
        QCOMPARE(beyond.toString(), QString());

        table.setValue(0, Wire_L3, QStringLiteral("230.1"));
        // This write and the next must leave no trace: column 3 keeps 230.1, and the loop below
        // finds columns 1 and 2 still empty.
        table.setValue(0, Wire_N, QStringLiteral("x"));
        table.setValue(0, 3, QStringLiteral("y"));
        table.setUnit(0, QStringLiteral("V"));
        table.setTypeUnit(QStringLiteral("-"));
        QCOMPARE(text(table, 0, 3), QStringLiteral("230.1"));
        QCOMPARE(text(table, 0, 0), QStringLiteral("V"));
        QCOMPARE(text(table, 5, 0), QStringLiteral("-"));
        for (int column = 1; column < 3; ++column)
            QCOMPARE(text(table, 0, column), QString());

        // The Type cell holds a text and an icon under separate roles, so setting the icon must
        // not wipe the text written before it.
        table.setValue(5, Wire_L2, QStringLiteral("ind."));
        QPixmap icon(4, 4);
        icon.fill(Qt::red);
        table.setTypeIcon(Wire_L2, icon);
        QCOMPARE(table.data(table.index(5, 2), Qt::DecorationRole).value<QPixmap>().size(),
                 QSize(4, 4));
        QCOMPARE(text(table, 5, 2), QStringLiteral("ind."));
        // The index is a valid one, so the false result means that the model refuses edits through
        // the general interface. Values enter through setValue and its companions.
        QVERIFY(!table.setData(table.index(0, 1), QStringLiteral("z"), Qt::EditRole));

        QCOMPARE(table.data(table.index(2, 1), Qt::BackgroundRole).value<QBrush>().color(),
                 Vtl15CegColorModifier().pale(Qt::red));
        QCOMPARE(table.data(table.index(2, 1), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
    }

    void proxiesSplitTheVoltageRows_data()
    {
        QTest::addColumn<bool>("phaseToPhase");
        QTest::addColumn<bool>("voltages");
        // Zero means that no group is hidden. Otherwise 1 hides the voltage rows and 2 the current
        // rows.
        QTest::addColumn<int>("hiddenGroup");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("phase table") << false << false << 0 << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("phase table, currents hidden")
            << false << false << 2 << QList<int>{0, 1, 4, 5};
        QTest::newRow("phase-to-phase table without its voltages")
            << true << false << 0 << QList<int>{};
        // With the flag on, the voltage rows belong to the phase-to-phase table and the phase
        // table keeps rows 2 to 5. With it off, the phase table has all six rows and the other
        // none, so the voltages never show in both.
        QTest::newRow("phase-to-phase table") << true << true << 0 << QList<int>{0, 1};
        QTest::newRow("phase-to-phase table, voltages hidden") << true << true << 1 << QList<int>{};
        QTest::newRow("phase table without the voltages")
            << false << true << 0 << QList<int>{2, 3, 4, 5};
        QTest::newRow("phase table without the voltages, currents hidden")
            << false << true << 2 << QList<int>{4, 5};
    }
    void proxiesSplitTheVoltageRows()
    {
        QFETCH(bool, phaseToPhase);
        QFETCH(bool, voltages);
        QFETCH(int, hiddenGroup);
        QFETCH(QList<int>, shown);
        Vtl15CmlPhasorTable table;
        // Both flags live in the source table, not in the proxy. They are set before the proxy is
        // attached, so its first filtering already sees them.
        table.setPhaseToPhase(phaseToPhase);
        table.setPhaseToPhaseVoltages(voltages);
        Vtl15CmlProxyPhasorTable proxy;
        proxy.setSourceModel(&table);
        if (hiddenGroup != 0)
            proxy.setGroupVisible(Vtl15CmlPhasorTable::Group(hiddenGroup), false);
        // Compares the full list, so an extra row or a changed order fails as well as a missing
        // row.
        QCOMPARE(shownRows(proxy), shown);
    }

    void unbalanceTable()
    {
        Vtl15CmlPhasorAsymmetryTable table;
        QCOMPARE(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Unbalance"));
        QCOMPARE(table.headerData(0, Qt::Vertical).toString(),
                 QStringLiteral("U<sub>2</sub>/U<sub>1</sub>"));
        QCOMPARE(table.headerData(1, Qt::Vertical).toString(),
                 QStringLiteral("I<sub>2</sub>/I<sub>1</sub>"));
        table.setValue(1, 1, QStringLiteral("0.8"));
        // Values are taken for column 1 only: this write leaves the first column empty, and the
        // one to column 2 does not disturb the 0.8 next to it.
        table.setValue(0, 0, QStringLiteral("x"));
        table.setValue(1, 2, QStringLiteral("y"));
        QCOMPARE(text(table, 1, 1), QStringLiteral("0.8"));
        QCOMPARE(text(table, 0, 0), QString());
        QCOMPARE(table.data(table.index(1, 0), Qt::BackgroundRole).value<QBrush>().color(),
                 Vtl15CegColorModifier().pale(Qt::green));

        // The proxy does not own its source. As the later local it is destroyed first, so it does
        // not outlive the table.
        Vtl15CmlProxyPhasorAsymmetryTable proxy;
        proxy.setSourceModel(&table);
        QCOMPARE(proxy.rowCount(), 2);
        // Both rows belong to this one group, so hiding it empties the proxy.
        proxy.setGroupVisible(Vtl15CmlPhasorAsymmetryTable::Group_Unbalance, false);
        QCOMPARE(proxy.rowCount(), 0);
    }

    void proxiesOverAForeignSourceShowNothing()
    {
        // A source of another class has no groups to filter by. The proxies must then show none of
        // its three rows instead of letting all of them through.
        QStringListModel foreign(QStringList{"a", "b", "c"});
        Vtl15CmlProxyPhasorTable phasor;
        phasor.setSourceModel(&foreign);
        QCOMPARE(phasor.rowCount(), 0);
        Vtl15CmlProxyPhasorAsymmetryTable unbalance;
        unbalance.setSourceModel(&foreign);
        QCOMPARE(unbalance.rowCount(), 0);
    }
};

VTL_TEST_MAIN(TstVtl15CmlPhasorTable)
#include "tst_vtl15cmlphasortable.moc"
