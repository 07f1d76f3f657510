// ctest-labels: gui
// The live phasor tables: the phase-to-phase table hidden for the mains systems with a neutral
// and shown for the others, the type colours and visibilities in both phasor models (the load
// type also in the unbalance table), and texts written into both phasor models.
#include "Vtl15CmlPhasorAsymmetryTable.h"
#include "Vtl15CmlPhasorTable.h"
#include "Vtl15CmlProxyPhasorTable.h"
#include "Vtl15CwgHtmlHeaderView.h"
#include "Vtl15CwpTablePhasor.h"
#include "Vtl15Wire.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QTableView>

using namespace Vtl15;

// Checks a widget that feeds three table views, two of phasors and one of unbalance, from one set
// of setters. A mains type decides whether the phase-to-phase view is shown and whether the phasor
// models hold phase-to-phase voltages, while colours, visibilities and texts are sent to both
// phasor models. Most checks read the models and proxies directly; the two width tests show the
// window, because column widths are settled by the view. Each test function builds its own table,
// so no state passes between tests.
class TestVtl15CwpTablePhasor : public QObject
{
    Q_OBJECT

private slots:
    void formBindsThreeViews()
    {
        Vtl15CwpTablePhasor table;
        QCOMPARE(table.objectName(), QStringLiteral("Vtl15CwpTablePhasor"));
        QCOMPARE(table.phaseToPhaseView()->objectName(), QStringLiteral("tableView_PhaseToPhase"));
        QCOMPARE(table.phaseView()->objectName(), QStringLiteral("tableView_Phase"));
        QCOMPARE(table.asymmetryView()->objectName(), QStringLiteral("tableView_Asymmetry"));
        QVERIFY(table.phaseToPhaseModel()->isPhaseToPhase());
        QVERIFY(!table.phaseModel()->isPhaseToPhase());
        // qobject_cast gives null for a header of another class, so this proves that the HTML
        // header was installed in each view.
        for (QTableView* view :
             {table.phaseToPhaseView(), table.phaseView(), table.asymmetryView()})
            QVERIFY(qobject_cast<Vtl15CwgHtmlHeaderView*>(view->verticalHeader()));
        QCOMPARE(table.phaseView()->model(), table.phaseProxy());
    }

    void mainsTypeShowsOrHidesThePhaseToPhaseTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("pairVoltages");
        // The table starts shown; each row first hides it with code 2, then applies its code.
        for (int code : {1, 2, 3, 8, 10})
            QTest::addRow("neutral %d", code) << code << true << false;
        for (int code : {4, 5, 6, 7, 9, 11, 12})
            QTest::addRow("no neutral %d", code) << code << false << true;
        // Codes outside 1 to 12 leave the table as the preceding code 2 set it, hidden and without
        // pair voltages, so these rows expect the same as the neutral ones.
        QTest::newRow("0 keeps") << 0 << true << false;
        QTest::newRow("13 keeps") << 13 << true << false;
        QTest::newRow("255 keeps") << 255 << true << false;
    }
    void mainsTypeShowsOrHidesThePhaseToPhaseTable()
    {
        QFETCH(int, code);
        QFETCH(bool, hidden);
        QFETCH(bool, pairVoltages);
        Vtl15CwpTablePhasor table;
        table.setMainsType(2);
        // Confirms the hidden starting state; without it a row expecting a shown table could pass
        // although its code did nothing.
        QVERIFY(table.phaseToPhaseView()->isHidden());
        table.setMainsType(uchar(code));
        QCOMPARE(table.phaseToPhaseView()->isHidden(), hidden);
        QCOMPARE(table.phaseToPhaseModel()->hasPhaseToPhaseVoltages(), pairVoltages);
        QCOMPARE(table.phaseModel()->hasPhaseToPhaseVoltages(), pairVoltages);
    }

    void phaseToPhaseVoltageRowsFollowTheMainsSystem()
    {
        Vtl15CwpTablePhasor table;
        table.setMainsType(4);
        // The rows are compared between mains systems rather than with a fixed number. Going from
        // 4 to 1 and back to 4 also proves that the rows return.
        const int withPairs = table.phaseToPhaseProxy()->rowCount();
        table.setMainsType(1);
        QVERIFY(table.phaseToPhaseProxy()->rowCount() != withPairs);
        table.setMainsType(4);
        QCOMPARE(table.phaseToPhaseProxy()->rowCount(), withPairs);
    }

    void typeColours_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("unbalance");
        // The enum values are stored as int because the column is declared with that type; the
        // test casts them back to Group.
        QTest::newRow("voltage") << 0u << int(Vtl15CmlPhasorTable::Group_Voltage) << false;
        QTest::newRow("current") << 1u << int(Vtl15CmlPhasorTable::Group_Current) << false;
        QTest::newRow("angle") << 2u << int(Vtl15CmlPhasorTable::Group_Angle) << false;
        QTest::newRow("load type") << 3u << int(Vtl15CmlPhasorTable::Group_Type) << true;
    }
    void typeColours()
    {
        QFETCH(uint, type);
        QFETCH(int, group);
        QFETCH(bool, unbalance);
        Vtl15CwpTablePhasor table;
        table.setTypeColor(Qt::cyan, type);
        const auto g = Vtl15CmlPhasorTable::Group(group);
        QCOMPARE(table.phaseToPhaseModel()->groupColor(g), QColor(Qt::cyan));
        QCOMPARE(table.phaseModel()->groupColor(g), QColor(Qt::cyan));
        // Compares two booleans, so the three rows with false also demand that the unbalance
        // colour did not become cyan.
        QCOMPARE(table.asymmetryModel()->groupColor(Vtl15CmlPhasorAsymmetryTable::Group_Unbalance)
                     == QColor(Qt::cyan),
                 unbalance);
    }

    void unknownTypeChangesNothing()
    {
        Vtl15CwpTablePhasor table;
        const int rows = table.phaseProxy()->rowCount();
        const QColor before = table.phaseModel()->groupColor(Vtl15CmlPhasorTable::Group_Voltage);
        // Types run from 0 to 3, so 4 is the first value past the end.
        table.setTypeColor(Qt::cyan, 4);
        table.setTypeVisibility(false, 4);
        QCOMPARE(table.phaseModel()->groupColor(Vtl15CmlPhasorTable::Group_Voltage), before);
        QCOMPARE(table.phaseProxy()->rowCount(), rows);
    }

    void typeVisibilityFiltersBothPhasorTables()
    {
        Vtl15CwpTablePhasor table;
        table.setMainsType(4);
        // Type 1 is the current, as in the colour rows, and one call has to reach the proxies of
        // both phasor tables.
        table.setTypeVisibility(false, 1);
        for (Vtl15CmlProxyPhasorTable* proxy : {table.phaseToPhaseProxy(), table.phaseProxy()})
            QVERIFY(!proxy->isGroupVisible(Vtl15CmlPhasorTable::Group_Current));
        table.setTypeVisibility(true, 1);
        QVERIFY(table.phaseProxy()->isGroupVisible(Vtl15CmlPhasorTable::Group_Current));
    }

    void textsReachBothPhasorModels()
    {
        Vtl15CwpTablePhasor table;
        table.setCellText(0, Wire_L2, QStringLiteral("230.1"));
        table.setUnitText(0, QStringLiteral("V"));
        table.setTypeRowUnitText(QStringLiteral("-"));
        for (Vtl15CmlPhasorTable* model : {table.phaseToPhaseModel(), table.phaseModel()}) {
            // Column 0 holds the unit, so a wire's column has to come from columnOfWire() and not
            // from the wire's own value.
            QCOMPARE(model->index(0, Vtl15CmlPhasorTable::columnOfWire(Wire_L2)).data().toString(),
                     QStringLiteral("230.1"));
            QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("V"));
            // The load type sits in row 5, below the five rows of measured values, and its unit
            // has a setter without a row argument.
            QCOMPARE(model->index(5, 0).data().toString(), QStringLiteral("-"));
        }
        // The arguments 1 and 0 end up in row 0, column 1 of the unbalance model, whereas
        // setCellText() above takes the row first.
        table.setUnbalanceCellText(1, 0, QStringLiteral("0.4"));
        QCOMPARE(table.asymmetryModel()->index(0, 1).data().toString(), QStringLiteral("0.4"));
    }

    // A unit of the unbalance table that arrives after the table was shown, wider than the
    // column's title (the Russian "Ед." beside "[%]"), shows whole.
    void laterUnbalanceUnitsShowWhole()
    {
        Vtl15CwpTablePhasor table;
        table.resize(340, 420);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QString unit = QStringLiteral("[%] of the fundamental");
        table.setUnbalanceUnitText(0, unit);
        table.setUnbalanceUnitText(1, unit);
        QTableView* view = table.asymmetryView();
        // The needed width is measured with the view's own font, so the test does not depend on
        // the fonts of the machine.
        const int needed = QFontMetrics(view->font()).horizontalAdvance(unit);
        // The width may change only once the event loop has run, so the condition is retried until
        // the timeout. The comparison is strict because a cell needs some room beside its text.
        QTRY_VERIFY_WITH_TIMEOUT(view->columnWidth(0) > needed, VtlTest::kWaitTimeoutMs);
    }

    // Values that arrive after the table was first shown with "---" show whole in every wire's
    // column once the live answer has been applied (its mains system comes with every answer).
    void laterValuesShowWhole_data()
    {
        QTest::addColumn<int>("mainsType");
        QTest::newRow("wye") << 1;
        QTest::newRow("delta") << 4;
    }
    void laterValuesShowWhole()
    {
        QFETCH(int, mainsType);
        Vtl15CwpTablePhasor table;
        table.resize(340, 420);
        const QList<Wire> wires = {Wire_L1, Wire_L2, Wire_L3};
        // The short placeholders are written before the first show, so the columns are first laid
        // out for narrow text.
        for (int row = 0; row < 5; ++row) {
            for (const Wire wire : wires)
                table.setCellText(row, wire, QStringLiteral("---"));
        }
        table.setMainsType(uchar(mainsType));
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        for (int row = 0; row < 5; ++row) {
            for (const Wire wire : wires)
                table.setCellText(row, wire, QStringLiteral("-150.00"));
        }
        // The same mains type is applied a second time, as a live answer would do; the widths have
        // to follow the new texts although the type itself did not change.
        table.setMainsType(uchar(mainsType));
        // A lambda lets the retry below evaluate the widths afresh on each attempt instead of
        // testing one early result.
        const auto fits = [&table, &wires] {
            for (QTableView* view : {table.phaseToPhaseView(), table.phaseView()}) {
                // With mains type 1 the phase-to-phase table is hidden, so its columns are left
                // out; with type 4 both tables are measured.
                if (view->isHidden())
                    continue;
                const QFontMetrics metrics(view->font());
                for (const Wire wire : wires) {
                    const int column = Vtl15CmlPhasorTable::columnOfWire(wire);
                    if (view->columnWidth(column)
                        <= metrics.horizontalAdvance(QStringLiteral("-150.00")))
                        return false;
                }
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(fits(), 2000);
    }
};

VTL_TEST_MAIN(TestVtl15CwpTablePhasor)
#include "tst_vtl15cwptablephasor.moc"
