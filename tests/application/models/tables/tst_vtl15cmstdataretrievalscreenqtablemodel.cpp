// The screenshots model of the data-retrieval screen: the single-row updates from a new list
// (removals, insertions, appends, the selection of kept rows surviving), the selection toggles of
// column 0 with their signal, select all, the queries, the headers and the background.

#include "Vtl15CmstDataRetrievalScreenQTableModel.h"

#include "VtlTest.h"

#include <QtGui/QBrush>

using namespace Vtl15;

namespace {

// The name goes in lower case as the second argument, which fileName() returns, and in upper case
// as the first: "b" gives ("B", "b", 100). The records start unselected, which the selection
// checks rely on.
QList<Vtl15CpiScreanRecord> screens(const QStringList& names)
{
    QList<Vtl15CpiScreanRecord> result;
    for (const QString& name : names)
        result << Vtl15CpiScreanRecord(name.toUpper(), name, 100);
    return result;
}

// Reads the names through data() in row order, so a comparison covers both the content and the
// order a view would show.
QStringList namesOf(const Vtl15CmstDataRetrievalScreenQTableModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.data(model.index(row, 1)).toString();
    return names;
}

} // namespace

class TstVtl15CmstDataRetrievalScreenQTableModel : public QObject
{
    Q_OBJECT

private slots:
    void updateScreens_data();
    void updateScreens();
    void selection();
    void headersAndRoles();
};

// Removals count the names only in "before", insertions those only in "after": [a, c] to [b] drops
// two and adds one. Every list is in ascending order, so no case asks a kept row to move past
// another.
void TstVtl15CmstDataRetrievalScreenQTableModel::updateScreens_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("removals");
    QTest::addColumn<int>("insertions");
    QTest::newRow("[a, b, c, d] to [a, c]")
        << QStringList{"a", "b", "c", "d"} << QStringList{"a", "c"} << 2 << 0;
    QTest::newRow("[a, b, c] to [a]") << QStringList{"a", "b", "c"} << QStringList{"a"} << 2 << 0;
    QTest::newRow("[b] to [a, b, c]") << QStringList{"b"} << QStringList{"a", "b", "c"} << 0 << 2;
    QTest::newRow("[a, c] to [b, c]") << QStringList{"a", "c"} << QStringList{"b", "c"} << 1 << 1;
    QTest::newRow("[a, c] to [b]") << QStringList{"a", "c"} << QStringList{"b"} << 2 << 1;
    QTest::newRow("[a, b] to [c, d]") << QStringList{"a", "b"} << QStringList{"c", "d"} << 2 << 2;
    QTest::newRow("same list") << QStringList{"a", "b"} << QStringList{"a", "b"} << 0 << 0;
}

void TstVtl15CmstDataRetrievalScreenQTableModel::updateScreens()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, removals);
    QFETCH(int, insertions);
    Vtl15CmstDataRetrievalScreenQTableModel model;
    model.updateScreens(screens(before));
    QCOMPARE(namesOf(model), before);
    // The kept rows' selection survives the update.
    model.setAllSelected(true);
    // The spies are attached after the first fill, so they count only the signals of the second
    // update.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.updateScreens(screens(after));
    QCOMPARE(namesOf(model), after);
    QCOMPARE(removed.count(), removals);
    QCOMPARE(inserted.count(), insertions);
    // A reset would make attached views drop their current item and selection, even if the names
    // came out right.
    QCOMPARE(reset.count(), 0);
    // Arguments 1 and 2 of rowsRemoved are the first and last row. Equal values mean one row per
    // signal, so [a, b, c] to [a] must give two signals, not one spanning rows 1 to 2.
    for (const QList<QVariant>& removal : removed)
        QCOMPARE(removal.at(1).toInt(), removal.at(2).toInt());
    for (int row = 0; row < model.rowCount(); ++row) {
        // All old rows were selected before the update and the new records are not, so the flag
        // tells a kept row from an inserted one: for [a, c] to [b, c], b is false and c is true.
        const bool kept = before.contains(after.at(row));
        QCOMPARE(model.data(model.index(row, 0)).toBool(), kept);
    }
}

void TstVtl15CmstDataRetrievalScreenQTableModel::selection()
{
    Vtl15CmstDataRetrievalScreenQTableModel model;
    QVERIFY(!model.isAnySelected());
    // An empty model counts as not all selected, although no row is unselected; the same is asked
    // again after the list is emptied.
    QVERIFY(!model.isAllSelected());
    model.updateScreens(screens({"a", "b"}));
    QSignalSpy changed(&model, &Vtl15CmstDataRetrievalScreenQTableModel::signalChangeSelected);
    // Column 1 holds the name, so this index must neither toggle the row nor emit the signal.
    model.slotChangeSelected(model.index(1, 1));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!model.isAnySelected());
    model.slotChangeSelected(model.index(1, 0));
    QCOMPARE(changed.count(), 1);
    QVERIFY(model.isAnySelected());
    QVERIFY(!model.isAllSelected());
    QCOMPARE(model.selectedScreens().size(), 1);
    QCOMPARE(model.selectedScreens().first().fileName(), QStringLiteral("b"));
    model.setAllSelected(true);
    // One signal for the whole call, not one per row: the count goes from 1 to 2.
    QCOMPARE(changed.count(), 2);
    QVERIFY(model.isAllSelected());
    model.slotChangeSelected(model.index(1, 0));
    QVERIFY(!model.isAllSelected());
    model.updateScreens({});
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.isAllSelected());

    // An inserted record keeps the flag it carries in the new list.
    model.updateScreens(screens({"b"}));
    // Row b is already in the model, so a is inserted before it and c after it. Only these two
    // carry a set flag, which shows that each flag lands on its own row and b stays unselected.
    QList<Vtl15CpiScreanRecord> fresh = screens({"a", "b", "c"});
    fresh[0].setSelected(true);
    fresh[2].setSelected(true);
    model.updateScreens(fresh);
    QCOMPARE(namesOf(model), (QStringList{"a", "b", "c"}));
    QVERIFY(model.data(model.index(0, 0)).toBool());
    QVERIFY(!model.data(model.index(1, 0)).toBool());
    QVERIFY(model.data(model.index(2, 0)).toBool());
}

void TstVtl15CmstDataRetrievalScreenQTableModel::headersAndRoles()
{
    Vtl15CmstDataRetrievalScreenQTableModel model;
    model.updateScreens(screens({"a"}));
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Select"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Screen name"));
    // Section 2 lies past the last column and gives an empty title.
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString());
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
    QCOMPARE(model.data(model.index(0, 1), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(154, 158, 163));
    // The type is checked because toBool() would also accept a number or a string.
    QCOMPARE(model.data(model.index(0, 0)).type(), QVariant::Bool);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

VTL_TEST_MAIN(TstVtl15CmstDataRetrievalScreenQTableModel)

#include "tst_vtl15cmstdataretrievalscreenqtablemodel.moc"
