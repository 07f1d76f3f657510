// ctest-labels: gui
// The wire selector: the order of its signals on a click, the wires and channels it reports,
// and enabling, hiding and setting wires from the program.
#include "Vtl15CwgWireSelector.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QCheckBox>

using namespace Vtl15;

class TstWireSelector : public QObject
{
    Q_OBJECT

private slots:
    void clickOrdersSignals()
    {
        Vtl15CwgWireSelector selector;
        QStringList order;
        connect(&selector, &Vtl15CwgWireSelector::signalWireSelectionChanged,
                [&order] { order << "selection"; });
        connect(&selector, &Vtl15CwgWireSelector::signalWireL2Changed,
                [&order](bool on) { order << QString("L2 %1").arg(on); });
        selector.checkBox(Wire_L2)->click();
        QCOMPARE(order, QStringList({"selection", "L2 0"}));
        QCOMPARE(int(selector.selectedWires()), 13);
        QCOMPARE(selector.selectedChannels(), QSet<quint8>({0, 4, 7, 2, 6, 9, 3, 10, 14}));
    }

    void enableAndAvailability()
    {
        Vtl15CwgWireSelector selector;
        QSignalSpy nChanged(&selector, &Vtl15CwgWireSelector::signalWireNChanged);
        selector.setWiresEnabled(Wire_L1 | Wire_L2 | Wire_L3);
        QVERIFY(!selector.checkBox(Wire_N)->isEnabled());
        QVERIFY(!selector.checkBox(Wire_N)->isChecked());
        QCOMPARE(nChanged.count(), 1);
        QVERIFY(selector.checkBox(Wire_L3)->isEnabled());

        Vtl15CwgWireSelector other;
        other.setWiresAvailable(Wire_L1);
        QVERIFY(other.checkBox(Wire_L2)->isHidden());
        QCOMPARE(other.selectedWires(), Wires(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N));
    }

    void setFromProgram_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("selected");
        QTest::newRow("L3") << int(Wire_L3) << 11;
        QTest::newRow("combination ignored") << int(Wire_L1 | Wire_L2) << 15;
        QTest::newRow("PE ignored") << int(Wire_PE) << 15;
    }

    void setFromProgram()
    {
        QFETCH(int, wire);
        QFETCH(int, selected);
        Vtl15CwgWireSelector selector;
        selector.slotSetWireSelected(false, Wire(wire));
        QCOMPARE(int(selector.selectedWires()), selected);
    }

    void exclusive()
    {
        Vtl15CwgWireSelector selector;
        selector.setExclusive(true);
        QVERIFY(selector.checkBox(Wire_N)->autoExclusive());
    }
};

VTL_TEST_MAIN(TstWireSelector)
#include "tst_vtl15cwgwireselector.moc"
