// ctest-labels: gui
#include "CheckBoxTree.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Vtl15;

// Drives a tree of checkable items in groups through its own methods and through the Qt items
// beneath it, then compares both views. Groups and items are addressed by zero-based indices in
// the order they were added. The first test follows check states between items and groups; the
// second covers extra widget rows, text changes and the tree's lifetime inside a layout.
class TstCheckBoxTree : public QObject
{
    Q_OBJECT

private slots:
    void groupsFollowTheirItems()
    {
        CheckBoxTree tree;
        // With no groups yet, nothing is unchecked, so the answer is true.
        QVERIFY(tree.areAllGroupsChecked());
        tree.addGroup(QStringLiteral("Voltage"), {"U1", "U2", "U3"});
        tree.addGroup(QStringLiteral("Current"), {"I1"});
        QVERIFY(tree.isChecked(0, 2));
        // Indices past the end, of an item or of a group, read as unchecked, and child() gives
        // null for them.
        QVERIFY(!tree.isChecked(0, 3));
        QVERIFY(!tree.isChecked(2, 0));
        QVERIFY(tree.child(1, 1) == nullptr);

        // Set on the item itself, so the group's state must follow from the item's change alone.
        tree.child(0, 1)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(tree.treeWidget()->topLevelItem(0)->checkState(0), Qt::PartiallyChecked);
        // A partly checked group still counts as checked: with U2 off, U1 and U3 keep the first
        // group in.
        QVERIFY(tree.areAllGroupsChecked());
        tree.child(0, 0)->setCheckState(0, Qt::Unchecked);
        tree.child(0, 2)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(tree.treeWidget()->topLevelItem(0)->checkState(0), Qt::Unchecked);
        // One wholly unchecked group is enough for false, though I1 is still checked.
        QVERIFY(!tree.areAllGroupsChecked());

        tree.setAllChecked(true);
        QVERIFY(tree.areAllGroupsChecked() && tree.isChecked(0, 1));
        tree.setAllChecked(false);
        QVERIFY(!tree.isChecked(1, 0));
        QVERIFY(!tree.areAllGroupsChecked());
    }

    void widgetRowsAndTexts()
    {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        {
            CheckBoxTree tree;
            tree.addToLayout(layout);
            tree.addGroup(QStringLiteral("Power"), {"P"});
            auto* label = new QLabel(QStringLiteral("extra"));
            tree.setItemWidget(0, 0, label);
            // The widget sits in a row of its own below the item, which is expanded so that the
            // row shows.
            QCOMPARE(tree.child(0, 0)->childCount(), 1);
            QVERIFY(tree.child(0, 0)->isExpanded());
            QCOMPARE(tree.treeWidget()->itemWidget(tree.child(0, 0)->child(0), 0), label);
            tree.removeItemWidget(0, 0);
            QCOMPARE(tree.child(0, 0)->childCount(), 0);
            tree.setChildText(0, 0, QStringLiteral("P total"));
            tree.setGroupText(0, QStringLiteral("Active power"));
            // There is only group 0, so this call must pass without effect; the texts compared
            // next stay as set.
            tree.setGroupText(4, QStringLiteral("none"));
            QCOMPARE(tree.child(0, 0)->text(0), QStringLiteral("P total"));
            QCOMPARE(tree.treeWidget()->topLevelItem(0)->text(0), QStringLiteral("Active power"));
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host));
        }
        // The tree went with its owner; the layout's host lives on.
        QCOMPARE(layout->count(), 0);
    }
};

VTL_TEST_MAIN(TstCheckBoxTree)
#include "tst_checkboxtree.moc"
