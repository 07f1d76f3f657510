// ctest-labels: gui
// The wire selector: the channel codes the checked wires cover, the signal a click sends first,
// enabling or hiding wires, the tight look a form sets by name, and its title above its boxes
// under the program's style sheet.
// ctest-links: vtl_agents_application
#include "Vtl15CwgWireSelector.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionGroupBox>

using namespace Vtl15;

class TstVtl15CwgWireSelector : public QObject
{
    Q_OBJECT

private slots:
    void checkedWiresGiveTheirChannels_data();
    void checkedWiresGiveTheirChannels();
    void selectionSignalComesFirst();
    void disabledWiresAreUnchecked();
    void exclusiveWiresActLikeRadioButtons();
    void tightSelectorDropsTheGroupMargins();
    void titleStandsAboveTheBoxes();
};

void TstVtl15CwgWireSelector::checkedWiresGiveTheirChannels_data()
{
    QTest::addColumn<int>("wires");
    QTest::addColumn<QSet<quint8>>("channels");
    QTest::newRow("all") << int(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N)
                         << QSet<quint8>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14};
    QTest::newRow("L1") << int(Wire_L1) << QSet<quint8>{0, 4, 7};
    QTest::newRow("L2") << int(Wire_L2) << QSet<quint8>{1, 5, 8};
    QTest::newRow("L3") << int(Wire_L3) << QSet<quint8>{2, 6, 9};
    QTest::newRow("N") << int(Wire_N) << QSet<quint8>{3, 10, 14};
    QTest::newRow("L2 and N") << int(Wire_L2 | Wire_N) << QSet<quint8>{1, 5, 8, 3, 10, 14};
    QTest::newRow("none") << 0 << QSet<quint8>{};
}

void TstVtl15CwgWireSelector::checkedWiresGiveTheirChannels()
{
    QFETCH(int, wires);
    QFETCH(QSet<quint8>, channels);
    Vtl15CwgWireSelector selector;
    QCOMPARE(int(selector.selectedWires()), int(Wire_L1 | Wire_L2 | Wire_L3 | Wire_N));
    for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
        selector.slotSetWireSelected((wires & wire) != 0, wire);
    // A combination of flags has no box and changes nothing.
    selector.slotSetWireSelected(true, Wire(int(Wire_L1 | Wire_L2 | Wire_PE)));
    QCOMPARE(int(selector.selectedWires()), wires);
    QCOMPARE(selector.selectedChannels(), channels);
}

void TstVtl15CwgWireSelector::selectionSignalComesFirst()
{
    Vtl15CwgWireSelector selector;
    QStringList order;
    connect(&selector, &Vtl15CwgWireSelector::signalWireSelectionChanged,
            [&order] { order << QStringLiteral("selection"); });
    connect(&selector, &Vtl15CwgWireSelector::signalWireL3Changed,
            [&order](bool on) { order << QStringLiteral("L3 %1").arg(on); });
    selector.checkBox(Wire_L3)->click();
    QCOMPARE(order, (QStringList{QStringLiteral("selection"), QStringLiteral("L3 0")}));
}

void TstVtl15CwgWireSelector::disabledWiresAreUnchecked()
{
    Vtl15CwgWireSelector selector;
    selector.setWiresEnabled(Wire_L1 | Wire_N);
    QCOMPARE(int(selector.selectedWires()), int(Wire_L1 | Wire_N));
    QVERIFY(!selector.checkBox(Wire_L2)->isEnabled());
    // Available wires keep their checks; the others are hidden.
    selector.slotSetWireSelected(true, Wire_L2);
    selector.setWiresAvailable(Wire_L1);
    QVERIFY(selector.checkBox(Wire_L2)->isHidden());
    QVERIFY(selector.checkBox(Wire_L2)->isChecked());
    QVERIFY(!selector.checkBox(Wire_L1)->isHidden());
}

// The live plots show one wire at a time: while exclusive, checking a wire unchecks the others;
// afterwards the boxes are independent again.
void TstVtl15CwgWireSelector::exclusiveWiresActLikeRadioButtons()
{
    Vtl15CwgWireSelector selector;
    for (Wire wire : {Wire_L2, Wire_L3, Wire_N})
        selector.slotSetWireSelected(false, wire);
    selector.setExclusive(true);
    selector.checkBox(Wire_L3)->click();
    QCOMPARE(int(selector.selectedWires()), int(Wire_L3));
    selector.checkBox(Wire_N)->click();
    QCOMPARE(int(selector.selectedWires()), int(Wire_N));
    selector.setExclusive(false);
    selector.checkBox(Wire_L1)->click();
    QCOMPARE(int(selector.selectedWires()), int(Wire_L1 | Wire_N));
}

// A Designer form sets "tight" as a dynamic property; off again, the margins come back.
void TstVtl15CwgWireSelector::tightSelectorDropsTheGroupMargins()
{
    Vtl15CwgWireSelector selector;
    QLayout* grid = selector.findChild<QGroupBox*>(QStringLiteral("groupBox"))->layout();
    const QMargins normal = grid->contentsMargins();
    QVERIFY(!normal.isNull());
    QVERIFY(!selector.isTight());
    QVERIFY(selector.setProperty("tight", true));
    QVERIFY(selector.isTight());
    QCOMPARE(grid->contentsMargins(), QMargins());
    selector.setTight(false);
    QCOMPARE(grid->contentsMargins(), normal);
}

// The style sheet places a group's title by the group's alignment, its vertical part included: a
// title centred vertically was drawn across the first row of boxes ("Phase selection" over L1
// and L2 on the measurements page).
void TstVtl15CwgWireSelector::titleStandsAboveTheBoxes()
{
    const QString sheet = QStringLiteral(":/styles/desktop/styles.qss");
    QVERIFY(QFile::exists(sheet));
    qApp->setStyleSheet(QStringLiteral("file:///") + sheet);
    Vtl15CwgWireSelector selector;
    selector.setTight(true);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    auto* group = selector.findChild<QGroupBox*>(QStringLiteral("groupBox"));
    QVERIFY(group);
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    const int firstRow = selector.checkBox(Wire_L1)->mapTo(group, QPoint(0, 0)).y();
    qApp->setStyleSheet(QString());
    QVERIFY2(title.bottom() < firstRow,
             qPrintable(QStringLiteral("title ends at %1, boxes begin at %2")
                            .arg(title.bottom())
                            .arg(firstRow)));
}

VTL_TEST_MAIN(TstVtl15CwgWireSelector)
#include "tst_vtl15cwgwireselector.moc"
