// ctest-labels: gui
// The measurements table view: its header and selection set-up, the oscillogram column that
// follows the model, neutral answers without an aggregate model, and the selected row block.
#include "Vtl15CmaMeasurementsItemSelectionModel.h"
#include "Vtl15CwdOscillogramsDelegate.h"
#include "Vtl15CwgHeaderView.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "VtlTest.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

using namespace Vtl15;

// Runs the measurements view through its set-up, changes of model and selection queries, with a
// new view in each slot so that no state carries over. Models go in through setTableModel, whose
// flag tells whether the last column shows oscillograms; the same call installs the selection
// model that the block test then feeds directly. Plain QStandardItemModel objects stand behind the
// view throughout, which is also what makes the time and value-type queries fall back to neutral
// answers.
class TstMeasurementsTableView : public QObject
{
    Q_OBJECT

private slots:
    void setUp()
    {
        Vtl15CwgMeasurementsTableView view;
        auto* header = qobject_cast<Vtl15CwgHeaderView*>(view.horizontalHeader());
        // QVERIFY leaves the slot on failure, so the header is not dereferenced below when the
        // cast yields null.
        QVERIFY(header);
        // Together the two checks demand the marker with other text around it; a template made of
        // the marker alone passes the first and fails the second.
        QVERIFY(header->sectionTemplate().contains("##V##"));
        QVERIFY(header->sectionTemplate() != "##V##");
        QCOMPARE(view.selectionMode(), QAbstractItemView::ContiguousSelection);
        QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectItems);
        QVERIFY(view.alternatingRowColors());
        QVERIFY(!header->stretchLastSection());
        QCOMPARE(view.verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    }

    void oscillogramColumnFollowsTheModel()
    {
        Vtl15CwgMeasurementsTableView view;
        QStandardItemModel three(2, 3);
        view.setTableModel(&three, true);
        QVERIFY(qobject_cast<Vtl15CmaMeasurementsItemSelectionModel*>(view.selectionModel()));
        QCOMPARE(view.oscillogramColumn(), 2);
        QVERIFY(view.isOscillogramColumn(2));
        QVERIFY(qobject_cast<Vtl15CwdOscillogramsDelegate*>(view.itemDelegateForColumn(2)));

        // A model without columns leaves the oscillogram column at 2, even though the flag is
        // false.
        QStandardItemModel none(0, 0);
        view.setTableModel(&none, false);
        QCOMPARE(view.oscillogramColumn(), 2);

        // With columns present, a false flag does reset: the column becomes -1 and the delegate
        // leaves column 2. Passing the same model again with true then picks column 3, the last of
        // four, and column 2 stays without a delegate.
        QStandardItemModel four(2, 4);
        view.setTableModel(&four, false);
        QCOMPARE(view.oscillogramColumn(), -1);
        QCOMPARE(view.itemDelegateForColumn(2), nullptr);
        view.setTableModel(&four, true);
        QCOMPARE(view.oscillogramColumn(), 3);
        QCOMPARE(view.itemDelegateForColumn(2), nullptr);
    }

    // The selection models a new model replaces are deleted, not left on the view.
    void replacedSelectionModelsGo()
    {
        Vtl15CwgMeasurementsTableView view;
        QStandardItemModel first(2, 2);
        QStandardItemModel second(3, 2);
        view.setTableModel(&first, false);
        // QPointer turns null once its object is destroyed, so it can be tested safely after the
        // replacement.
        QPointer<QItemSelectionModel> replaced = view.selectionModel();
        view.setTableModel(&second, false);
        // No event loop runs inside the slot, so an object released with deleteLater would still
        // exist here unless its deferred delete is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(replaced.isNull());
        // Qt's own setModel also creates a selection model as a child of the view, so a count of
        // one covers that object as well as the replaced one.
        QCOMPARE(
            view.findChildren<QItemSelectionModel*>(QString(), Qt::FindDirectChildrenOnly).size(),
            1);
        QCOMPARE(view.selectionModel()->model(), &second);
    }

    void neutralWithoutAggregateModel()
    {
        Vtl15CwgMeasurementsTableView view;
        QStandardItemModel model(2, 2);
        view.setTableModel(&model, false);
        QCOMPARE(view.valueTypeAt(1).second, Vtl15CwgMeasurementsTableView::kNoAveraging);
        QVERIFY(!view.timeAt(0).isValid());
        QCOMPARE(view.timeRangeAt(0).begin(), Vtl15CmtDateTime());
        QCOMPARE(view.timeRangeAt(0).end(), Vtl15CmtDateTime());
    }

    void selectedBlock_data()
    {
        // QPoint serves only as a pair of rows here: x is the top row and y the bottom row, both
        // inclusive.
        QTest::addColumn<QList<QPoint>>("ranges"); // (top, bottom) rows of column 1
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::newRow("none") << QList<QPoint>{} << -1 << -1;
        QTest::newRow("one") << QList<QPoint>{{2, 4}} << 2 << 4;
        // The topmost block wins, not the one picked first: rows 6 to 7 come first in the list,
        // yet 1 to 2 is expected.
        QTest::newRow("apart: first only") << QList<QPoint>{{6, 7}, {1, 2}} << 1 << 2;
        // Rows 3 to 4 and 5 to 6 touch and become 3 to 6; row 9 stays out because 7 and 8 are not
        // selected.
        QTest::newRow("adjacent joined") << QList<QPoint>{{5, 6}, {3, 4}, {9, 9}} << 3 << 6;
        QTest::newRow("a chain of three joined") << QList<QPoint>{{0, 2}, {3, 5}, {6, 8}} << 0 << 8;
        // Row 3 arrives last and closes the gap between 0 to 2 and 4 to 5, so the result must not
        // depend on the order of picking.
        QTest::newRow("a gap filled by a later pick")
            << QList<QPoint>{{0, 2}, {4, 5}, {3, 3}} << 0 << 5;
    }

    void selectedBlock()
    {
        QFETCH(QList<QPoint>, ranges);
        QFETCH(int, top);
        QFETCH(int, bottom);
        Vtl15CwgMeasurementsTableView view;
        QStandardItemModel model(10, 3);
        view.setTableModel(&model, false);
        auto* selection =
            qobject_cast<Vtl15CmaMeasurementsItemSelectionModel*>(view.selectionModel());
        QVERIFY(selection);
        // Each range is added by its own call with nothing deselected, so the ranges have to
        // accumulate in the order listed. The model's 10 rows cover the highest row used, 9.
        for (const QPoint& range : ranges) {
            QItemSelection part(model.index(range.x(), 1), model.index(range.y(), 1));
            selection->selectionByColumnUpdater(part, QItemSelection());
        }
        const QPair<QModelIndex, QModelIndex> block = view.selectedBlock(1);
        // An invalid QModelIndex reports row -1, which is how the "none" case expects an empty
        // selection to come back.
        QCOMPARE(block.first.row(), top);
        QCOMPARE(block.second.row(), bottom);
    }
};

VTL_TEST_MAIN(TstMeasurementsTableView)
#include "tst_vtl15cwgmeasurementstableview.moc"
