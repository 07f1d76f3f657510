// ctest-labels: gui
// The analysis window's configuration menu: a click on an enabled item names it (top-level item
// with entry -1, a page with its parent's index), a disabled page is ignored, and the update
// enables the "Standard" page only for a norm recording with a named norm.
#include "FakeSettingsDocuments.h"
#include "Vtl15CwgConfigurationMenuAnalysis.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QTreeWidget>

using namespace Vtl15;

// Feeds the menu's tree with item signals and checks which pair of indexes the menu reports, then
// lets the menu update itself from an installed settings document and checks the state of the
// first page. The tree is looked up by its object name, and items are addressed by the same pair
// the menu reports.
class TstVtl15CwgConfigurationMenuAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void clickNamesTheItem_data();
    void clickNamesTheItem();
    void disabledPageIsIgnored();
    void standardPageNeedsANamedNorm_data();
    void standardPageNeedsANamedNorm();
};

namespace {

// Depends on the object name "treeWidget"; with another name the result is null and the tests
// cannot reach the tree.
QTreeWidget* treeOf(Vtl15CwgConfigurationMenuAnalysis& menu)
{
    return menu.findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
}

// Uses the menu's own convention: entry -1 is the top-level item itself, otherwise the child at
// that index. So (1, -1) is the second top-level item and (1, 5) its sixth page.
QTreeWidgetItem* itemAt(QTreeWidget* tree, int top, int entry)
{
    QTreeWidgetItem* item = tree->topLevelItem(top);
    return entry < 0 ? item : item->child(entry);
}

} // namespace

void TstVtl15CwgConfigurationMenuAnalysis::clickNamesTheItem_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("entry");
    QTest::newRow("recording settings") << 0 << -1;
    QTest::newRow("configuration") << 1 << -1;
    QTest::newRow("standard") << 1 << 0;
    QTest::newRow("interharmonics") << 1 << 5;
}

void TstVtl15CwgConfigurationMenuAnalysis::clickNamesTheItem()
{
    QFETCH(int, top);
    QFETCH(int, entry);
    Vtl15CwgConfigurationMenuAnalysis menu;
    QTreeWidget* tree = treeOf(menu);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(1)->childCount(), 6);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Analyzer"));
    QSignalSpy changed(&menu, &Vtl15CwgConfigurationMenuAnalysis::signalItemChanged);
    // Emitted directly instead of through a mouse click, so the test needs no shown window and no
    // item geometry.
    emit tree->itemClicked(itemAt(tree, top, entry), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), top);
    QCOMPARE(changed.at(0).at(1).toInt(), entry);
}

void TstVtl15CwgConfigurationMenuAnalysis::disabledPageIsIgnored()
{
    Vtl15CwgConfigurationMenuAnalysis menu;
    QTreeWidget* tree = treeOf(menu);
    menu.setEntryEnabled(3, false);
    // The pages run from 0 to 5, so 9 names none and must be ignored without harm.
    menu.setEntryEnabled(9, false);
    QSignalSpy changed(&menu, &Vtl15CwgConfigurationMenuAnalysis::signalItemChanged);
    // Emitting the signal skips the view's own treatment of disabled items; the refusal has to
    // come from the menu.
    emit tree->itemClicked(itemAt(tree, 1, 3), 0);
    QCOMPARE(changed.count(), 0);
    menu.setEntryEnabled(3, true);
    // Activation, for instance by keyboard, must lead to the same report as a click.
    emit tree->itemActivated(itemAt(tree, 1, 3), 0);
    QCOMPARE(changed.count(), 1);
}

void TstVtl15CwgConfigurationMenuAnalysis::standardPageNeedsANamedNorm_data()
{
    QTest::addColumn<bool>("norm");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("dc");
    QTest::newRow("no norm recording") << false << QStringLiteral("EN 50160") << false << false;
    QTest::newRow("norm without name") << true << QString() << false << false;
    QTest::newRow("named norm") << true << QStringLiteral("EN 50160") << true << false;
    // A named norm recording of a point that does not offer the page (direct current mains).
    QTest::newRow("named norm, page not offered")
        << true << QStringLiteral("EN 50160") << false << true;
}

void TstVtl15CwgConfigurationMenuAnalysis::standardPageNeedsANamedNorm()
{
    QFETCH(bool, norm);
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(bool, dc);
    FakeSettingsDocuments documents;
    // Taken by reference, so the changes go into the document the menu will read. The check of
    // askedIndexes below confirms that it asked for index 2.
    Vtl15CpsMeasurementPoint& point = documents.documents[2].currentMeasurementPoint();
    point.general().setEn50160(norm);
    point.general().setNormName(name);
    if (dc)
        point.general().setNominalFrequency(2);
    Vtl15IasSettingsDocuments::setInstalled(&documents);
    Vtl15CwgConfigurationMenuAnalysis menu;
    QTreeWidget* tree = treeOf(menu);
    // The page starts in the opposite state, so the expected one can only come from the update.
    menu.setEntryEnabled(0, !enabled);
    // Gives the update a selection to clear; without it the check for an empty selection would
    // prove nothing.
    tree->setCurrentItem(itemAt(tree, 0, -1));
    menu.slotUpdateMenu();
    // Uninstalled before the first check: a failing check returns at once and would otherwise
    // leave the installed pointer aimed at a destroyed local object.
    Vtl15IasSettingsDocuments::setInstalled(nullptr);
    QVERIFY(documents.askedIndexes.contains(2));
    QVERIFY(tree->selectedItems().isEmpty());
    QVERIFY(tree->topLevelItem(1)->isExpanded());
    // Two separate states: the point's own menu offers the page whatever the norm says, while the
    // tree enables it only if the point offers it and the norm is set and named.
    QCOMPARE(point.menu().isItemEnabled(0), !dc);
    QCOMPARE(itemAt(tree, 1, 0)->flags().testFlag(Qt::ItemIsEnabled), enabled);
}

QTEST_MAIN(TstVtl15CwgConfigurationMenuAnalysis)
#include "tst_vtl15cwgconfigurationmenuanalysis.moc"
