// ctest-labels: gui
// The measure tree: groups are the averaging codes in ascending order, items are addressed by
// (id, group), the tree is built only once, texts follow every item with an id, and checks and
// attached widgets are reached through the codes.

#include "MeasureTree.h"

#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>

using namespace Vtl15;

namespace {

using Item = MeasureTree::MeasureTreeData;

// Items with groups 7, 3, 7, 13; id 1 is in groups 7 and 13.
std::vector<Item> sampleItems()
{
    // The groups are deliberately unsorted, 7 before 3, so an ascending order in the tree can only
    // come from MeasureTree. Within group 7, id 1 comes before id 5, and that order must be kept.
    return {Item(1, 7, QStringLiteral("U 10m")), Item(2, 3, QStringLiteral("I 3s")),
            Item(5, 7, QStringLiteral("f 10m")), Item(1, 13, QStringLiteral("U 2h"))};
}

QString title(quint8 code)
{
    // The quint8 is promoted to int for arg(), so code 3 gives "avg 3" and not a character.
    return QStringLiteral("avg %1").arg(code);
}

// The pair must be in the tree: position() answers -1 for a missing part, and the result is used
// here as an index without a check.
void uncheck(MeasureTree& tree, quint8 id, quint8 group)
{
    const QPair<int, int> at = tree.position(id, group);
    tree.child(at.first, at.second)->setCheckState(0, Qt::Unchecked);
}

} // namespace

// Fills a MeasureTree, mostly with the same four sample items, and compares what its code-based
// queries answer with the rows of the QTreeWidget underneath. Two ways of addressing meet here:
// queries such as isChecked() take an id and a group code, while child() takes row indexes, and
// position() translates from the first to the second. Each test builds its own trees, because a
// tree accepts its items only once.
class TestMeasureTree : public QObject
{
    Q_OBJECT

private slots:
    void groupsAscendingItemsInOrder();
    void position_data();
    void position();
    void filledOnce();
    void texts();
    void retitleAfterALanguageChange();
    void checks();
    void sameIdTwiceInOneGroup();
    void widgets();
    void dataEquality();
};

void TestMeasureTree::groupsAscendingItemsInOrder()
{
    MeasureTree tree(nullptr, title);
    tree.setItems(sampleItems());
    // The extra parentheses keep the commas of the braced list from being read as separators of
    // macro arguments.
    QCOMPARE(tree.groups(), (QVector<quint8>{3, 7, 13}));
    QTreeWidget* widget = tree.treeWidget();
    QCOMPARE(widget->topLevelItemCount(), 3);
    QCOMPARE(widget->topLevelItem(0)->text(0), QStringLiteral("avg 3"));
    QCOMPARE(widget->topLevelItem(1)->text(0), QStringLiteral("avg 7"));
    QCOMPARE(widget->topLevelItem(2)->text(0), QStringLiteral("avg 13"));
    QCOMPARE(tree.textsOfGroup(7), (QStringList{"U 10m", "f 10m"}));
    QCOMPARE(tree.idsOfGroup(7), (QVector<quint8>{1, 5}));
    // child() counts rows: group index 1 is code 7, because the sorted groups are 3, 7 and 13.
    QCOMPARE(tree.child(1, 0)->text(0), QStringLiteral("U 10m"));
    QCOMPARE(tree.child(1, 1)->text(0), QStringLiteral("f 10m"));
    QVERIFY(tree.textsOfGroup(4).isEmpty());
    // Everything starts checked.
    QCOMPARE(tree.checkedItems().size(), 4);

    MeasureTree untitled;
    untitled.setItems(sampleItems());
    // Without a title function a group shows its bare code.
    QCOMPARE(untitled.treeWidget()->topLevelItem(2)->text(0), QStringLiteral("13"));
}

void TestMeasureTree::position_data()
{
    // The columns are int because the literals in the rows are int, and the type streamed in must
    // match the column. The test narrows them to quint8.
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("groupIndex");
    QTest::addColumn<int>("childIndex");
    QTest::newRow("first of group 7") << 1 << 7 << 1 << 0;
    QTest::newRow("second of group 7") << 5 << 7 << 1 << 1;
    QTest::newRow("only of group 3") << 2 << 3 << 0 << 0;
    QTest::newRow("id 1 in group 13") << 1 << 13 << 2 << 0;
    // Group 7 exists but does not hold id 2, so the group index is still given and only the child
    // index is -1. For an absent group both are -1.
    QTest::newRow("id only in another group") << 2 << 7 << 1 << -1;
    QTest::newRow("absent group") << 1 << 4 << -1 << -1;
}

void TestMeasureTree::position()
{
    QFETCH(int, id);
    QFETCH(int, group);
    QFETCH(int, groupIndex);
    QFETCH(int, childIndex);
    MeasureTree tree;
    tree.setItems(sampleItems());
    const QPair<int, int> at = tree.position(quint8(id), quint8(group));
    QCOMPARE(at.first, groupIndex);
    QCOMPARE(at.second, childIndex);
    // Every item starts checked, so isChecked() is true exactly for the pairs that exist. A
    // missing pair counts as unchecked.
    QCOMPARE(tree.isChecked(quint8(id), quint8(group)), childIndex != -1);
}

void TestMeasureTree::filledOnce()
{
    MeasureTree tree;
    tree.setItems(sampleItems());
    // The removed check mark is a trace that a rebuild would wipe out, since new items start
    // checked.
    uncheck(tree, 5, 7);
    tree.setItems({Item(9, 1, QStringLiteral("other"))});
    QVERIFY(tree.items() == sampleItems());
    QCOMPARE(tree.treeWidget()->topLevelItemCount(), 3);
    QVERIFY(!tree.isChecked(5, 7));

    // An empty first call counts as the one filling as well.
    MeasureTree empty;
    empty.setItems({});
    empty.setItems(sampleItems());
    QVERIFY(empty.items().empty());
    QCOMPARE(empty.treeWidget()->topLevelItemCount(), 0);
}

void TestMeasureTree::texts()
{
    MeasureTree tree;
    tree.setItems(sampleItems());
    // The first list pairs ids with item texts, the second group codes with titles. Id 42 and
    // group 4 match nothing and are passed over without adding rows.
    tree.setTexts({{1, QStringLiteral("Voltage")}, {42, QStringLiteral("nothing")}},
                  {{13, QStringLiteral("2 h")}, {4, QStringLiteral("absent")}});
    // Id 1 is in groups 7 and 13: both items follow.
    QCOMPARE(tree.textsOfGroup(7), (QStringList{"Voltage", "f 10m"}));
    QCOMPARE(tree.textsOfGroup(13), (QStringList{"Voltage"}));
    QCOMPARE(tree.child(1, 0)->text(0), QStringLiteral("Voltage"));
    QCOMPARE(tree.child(2, 0)->text(0), QStringLiteral("Voltage"));
    QCOMPARE(tree.child(1, 1)->text(0), QStringLiteral("f 10m"));
    QCOMPARE(tree.treeWidget()->topLevelItem(2)->text(0), QStringLiteral("2 h"));
    // Group 3 is not in the list of titles and keeps the text it had.
    QCOMPARE(tree.treeWidget()->topLevelItem(0)->text(0), QStringLiteral("3"));
}

// A language change gives every group its title and every item its name again; a check mark the
// user took away stays away.
void TestMeasureTree::retitleAfterALanguageChange()
{
    // The title function holds a reference to this string, so the string is declared before the
    // tree and outlives it. Changing it changes what the next call of the function returns.
    QString language = QStringLiteral("en");
    MeasureTree tree(nullptr, [&language](quint8 code) {
        return QStringLiteral("%1 %2").arg(language).arg(code);
    });
    tree.setItems(sampleItems());
    uncheck(tree, 5, 7);
    language = QStringLiteral("ru");
    // Group titles come from the function given to the constructor, item names from the one passed
    // here.
    tree.retitle([](quint8 id) { return QStringLiteral("name %1").arg(id); });
    QCOMPARE(tree.treeWidget()->topLevelItem(0)->text(0), QStringLiteral("ru 3"));
    QCOMPARE(tree.treeWidget()->topLevelItem(1)->text(0), QStringLiteral("ru 7"));
    QCOMPARE(tree.treeWidget()->topLevelItem(2)->text(0), QStringLiteral("ru 13"));
    QCOMPARE(tree.textsOfGroup(7), (QStringList{"name 1", "name 5"}));
    QCOMPARE(tree.child(2, 0)->text(0), QStringLiteral("name 1"));
    QCOMPARE(tree.child(0, 0)->text(0), QStringLiteral("name 2"));
    QVERIFY(tree.isChecked(1, 7));
    QVERIFY(!tree.isChecked(5, 7));
}

void TestMeasureTree::checks()
{
    MeasureTree tree;
    tree.setItems(sampleItems());
    // A check belongs to the pair, not to the id: unchecking id 1 in group 7 leaves id 1 in group
    // 13 checked.
    uncheck(tree, 1, 7);
    QVERIFY(!tree.isChecked(1, 7));
    QVERIFY(tree.isChecked(1, 13));
    QCOMPARE(tree.checkedIds(7), (QVector<quint8>{5}));
    QVERIFY(tree.isAnyChecked(7));
    uncheck(tree, 5, 7);
    QVERIFY(!tree.isAnyChecked(7));
    QVERIFY(tree.checkedIds(7).isEmpty());
    QCOMPARE(tree.checkedGroups(), (QVector<quint8>{3, 13}));
    // The pairs are (id, group) in tree order: id 2 of group 3 comes before id 1 of group 13,
    // although its id is larger.
    const QVector<QPair<quint8, quint8>> expected{{2, 3}, {1, 13}};
    QCOMPARE(tree.checkedItems(), expected);
    QVERIFY(!tree.isAnyChecked(4));
}

void TestMeasureTree::sameIdTwiceInOneGroup()
{
    // Two rows with one id in one group: each keeps its own tree row for texts and checks.
    MeasureTree tree;
    tree.setItems({Item(3, 5, QStringLiteral("a")), Item(3, 5, QStringLiteral("b"))});
    // The row is reached by its index, because id and group are the same for both rows and cannot
    // tell them apart. The second row stays checked, so the pair is listed once.
    tree.child(0, 0)->setCheckState(0, Qt::Unchecked);
    const QVector<QPair<quint8, quint8>> expected{{3, 5}};
    QCOMPARE(tree.checkedItems(), expected);
    tree.setItemText(3, QStringLiteral("c"));
    QCOMPARE(tree.child(0, 0)->text(0), QStringLiteral("c"));
    QCOMPARE(tree.child(0, 1)->text(0), QStringLiteral("c"));
}

void TestMeasureTree::widgets()
{
    MeasureTree tree;
    tree.setItems(sampleItems());
    QVERIFY(!tree.hasWidget(5, 7));
    auto* options = new QLabel(QStringLiteral("options"));
    tree.attachWidget(5, 7, options);
    QVERIFY(tree.hasWidget(5, 7));
    QVERIFY(!tree.hasWidget(1, 7));
    // An attached widget takes a child row of its own below the item, and hasWidget() must agree
    // with that row.
    QCOMPARE(tree.child(1, 1)->childCount(), 1);
    tree.removeWidget(5, 7);
    QVERIFY(!tree.hasWidget(5, 7));

    // An item the tree does not hold: the widget is shown nowhere.
    QLabel stray(QStringLiteral("stray"));
    tree.attachWidget(2, 7, &stray);
    tree.attachWidget(1, 4, &stray);
    QVERIFY(!tree.hasWidget(2, 7));
    // No item may have a child row now: the two refused calls added none, and removeWidget() took
    // away the one below (5, 7).
    for (int g = 0; g < tree.treeWidget()->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* top = tree.treeWidget()->topLevelItem(g);
        for (int i = 0; i < top->childCount(); ++i)
            QCOMPARE(top->child(i)->childCount(), 0);
    }
    // A refused widget is not reparented, so it still belongs to the caller.
    QVERIFY(stray.parent() == nullptr);
}

void TestMeasureTree::dataEquality()
{
    const Item item(1, 7, QStringLiteral("U"));
    // Each inequality below changes one field only, so id, group and text must all take part in
    // the comparison.
    QVERIFY(item == Item(1, 7, QStringLiteral("U")));
    QVERIFY(item != Item(2, 7, QStringLiteral("U")));
    QVERIFY(item != Item(1, 8, QStringLiteral("U")));
    QVERIFY(item != Item(1, 7, QStringLiteral("V")));
    Item copy;
    copy = item;
    QVERIFY(copy == item);
}

VTL_TEST_MAIN(TestMeasureTree)
#include "tst_measuretree.moc"
