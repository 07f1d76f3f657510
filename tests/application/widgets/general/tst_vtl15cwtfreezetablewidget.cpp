// ctest-labels: gui
// The freeze table: how many columns its frozen view shows (also without a model), when that
// view is rebuilt, its geometry over the leading columns, the widths, heights and vertical
// scrolling the two views share, scrolling and cursor moves that keep cells out from under the
// frozen columns, and selections that start with a click or a drag in the frozen view.
#include "Vtl15CwtFreezeTableWidget.h"
#include "Vtl15CwtFrozenTableView.h"
#include "VtlTest.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

using namespace Vtl15;

namespace {

constexpr int kRows = 20;
constexpr int kColumns = 8;
constexpr int kColumnWidthPx = 50;
constexpr int kRowHeightPx = 20;

using Cell = QPair<int, int>;

void fill(QStandardItemModel& model)
{
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            model.setItem(row, column,
                          new QStandardItem(QStringLiteral("%1,%2").arg(row).arg(column)));
}

// A shown table over a model of kRows x kColumns with even column widths and row heights, too
// narrow for all its columns.
struct Fixture
{
    explicit Fixture(int frozenCount)
        : model(kRows, kColumns)
    {
        fill(model);
        table.setModel(&model);
        table.horizontalHeader()->setMinimumSectionSize(10);
        for (int column = 0; column < kColumns; ++column)
            table.setColumnWidth(column, kColumnWidthPx);
        for (int row = 0; row < kRows; ++row)
            table.setRowHeight(row, kRowHeightPx);
        table.setFrozenColumnCount(frozenCount);
        table.resize(260, 240);
        table.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&table); }

    Vtl15CwtFrozenTableView* frozen() const { return table.frozenView(); }

    // The centre of a cell in the frozen view's viewport.
    QPoint inFrozen(int row, int column) const
    {
        return frozen()->visualRect(model.index(row, column)).center();
    }

    QSet<Cell> selected() const
    {
        QSet<Cell> cells;
        for (const QModelIndex& index : table.selectionModel()->selectedIndexes())
            cells.insert({index.row(), index.column()});
        return cells;
    }

    QStandardItemModel model;
    Vtl15CwtFreezeTableWidget table;
};

QSet<Cell> block(int fromRow, int fromColumn, int toRow, int toColumn)
{
    QSet<Cell> cells;
    for (int row = fromRow; row <= toRow; ++row)
        for (int column = fromColumn; column <= toColumn; ++column)
            cells.insert({row, column});
    return cells;
}

void send(QWidget* target, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons,
                      modifiers);
    QApplication::sendEvent(target, &event);
}

void clickInFrozen(Fixture& f, int row, int column,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(f.frozen()->viewport(), Qt::LeftButton, modifiers, f.inFrozen(row, column));
}

} // namespace

Q_DECLARE_METATYPE(QSet<Cell>)

class TstVtl15CwtFreezeTableWidget : public QObject
{
    Q_OBJECT

private slots:
    void frozenColumns_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("frozen");

        QTest::newRow("three of five") << 3 << 3;
        QTest::newRow("more than the model has") << 9 << 5;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative") << -2 << 0;
    }

    void frozenColumns()
    {
        QFETCH(int, requested);
        QFETCH(int, frozen);
        QStandardItemModel model(4, 5);
        Vtl15CwtFreezeTableWidget table;
        table.setModel(&model);
        for (int column = 0; column < model.columnCount(); ++column)
            table.setColumnWidth(column, kColumnWidthPx);

        table.setFrozenColumnCount(requested);

        QCOMPARE(table.frozenColumnCount(), frozen);
        QCOMPARE(table.frozenWidth(), frozen * kColumnWidthPx);
        QCOMPARE(table.frozenView()->width(), frozen * kColumnWidthPx);
        for (int column = 0; column < model.columnCount(); ++column) {
            QCOMPARE(table.frozenView()->isColumnHidden(column), column >= frozen);
            if (column < frozen)
                QCOMPARE(table.frozenView()->columnWidth(column), kColumnWidthPx);
        }
    }

    void frozenViewSharesModelAndSelection()
    {
        QStandardItemModel model(3, 4);
        Vtl15CwtFreezeTableWidget table;
        QCOMPARE(table.frozenColumnCount(), 0);
        table.setModel(&model);

        Vtl15CwtFrozenTableView* frozen = table.frozenView();
        QCOMPARE(table.frozenColumnCount(), 1);
        QCOMPARE(frozen->parentWidget(), &table);
        QCOMPARE(frozen->objectName(), QStringLiteral("frozenContainer"));
        QCOMPARE(frozen->model(), &model);
        QCOMPARE(frozen->selectionModel(), table.selectionModel());
        QCOMPARE(frozen->focusPolicy(), Qt::NoFocus);
        QVERIFY(frozen->verticalHeader()->isHidden());
        QCOMPARE(frozen->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(frozen->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(frozen->styleSheet(),
                 QStringLiteral("QTableView {border: none; background-color: #dcdfe5}"));
        QCOMPARE(table.horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(table.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(frozen->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
    }

    void frozenViewIsRebuiltOnlyOnChange()
    {
        QStandardItemModel model(3, 4);
        Vtl15CwtFreezeTableWidget table;
        table.setModel(&model);
        table.setFrozenColumnCount(2);
        QPointer<Vtl15CwtFrozenTableView> first = table.frozenView();

        table.setFrozenColumnCount(2);
        table.setFrozenStyleSheet(table.frozenStyleSheet());
        QCOMPARE(table.frozenView(), first.data());

        table.setFrozenColumnCount(3);
        QVERIFY(table.frozenView() != first.data());
        QVERIFY(first->isHidden());
        QPointer<Vtl15CwtFrozenTableView> second = table.frozenView();

        const QString sheet = QStringLiteral("QTableView {border: none}");
        table.setFrozenStyleSheet(sheet);
        QVERIFY(table.frozenView() != second.data());
        QCOMPARE(table.frozenStyleSheet(), sheet);
        QCOMPARE(table.frozenView()->styleSheet(), sheet);

        // The replaced views go with the next turn of the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull() && second.isNull(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(table.findChildren<Vtl15CwtFrozenTableView*>().size(), 1);
    }

    void frozenCountBeforeTheModel_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("frozen");

        QTest::newRow("fits") << 3 << 5 << 3;
        QTest::newRow("bounded by the later model") << 9 << 2 << 2;
        QTest::newRow("none") << 0 << 5 << 0;
    }

    // Without a model the count is kept rather than read from a model that is not there.
    void frozenCountBeforeTheModel()
    {
        QFETCH(int, requested);
        QFETCH(int, columns);
        QFETCH(int, frozen);
        Vtl15CwtFreezeTableWidget table;
        table.setFrozenColumnCount(requested);
        QCOMPARE(table.frozenColumnCount(), 0);
        QCOMPARE(table.frozenWidth(), 0);

        QStandardItemModel model(2, columns);
        table.setModel(&model);
        QCOMPARE(table.frozenColumnCount(), frozen);
        for (int column = 0; column < columns; ++column)
            QCOMPARE(table.frozenView()->isColumnHidden(column), column >= frozen);
    }

    void geometryCoversTheFrozenColumns()
    {
        Fixture f(3);
        QVERIFY(f.exposed());
        const auto expected = [&f] {
            return QRect(f.table.verticalHeader()->width() + f.table.frameWidth(),
                         f.table.frameWidth(), 3 * kColumnWidthPx,
                         f.table.viewport()->height() + f.table.horizontalHeader()->height());
        };
        QTRY_COMPARE_WITH_TIMEOUT(f.frozen()->geometry(), expected(), VtlTest::kWaitTimeoutMs);
        // The frozen viewport lies exactly over the widget's.
        QCOMPARE(f.frozen()->viewport()->mapTo(&f.table, QPoint(0, 0)),
                 f.table.viewport()->mapTo(&f.table, QPoint(0, 0)));

        f.table.resize(360, 300);
        QTRY_COMPARE_WITH_TIMEOUT(f.frozen()->geometry(), expected(), VtlTest::kWaitTimeoutMs);
        QCOMPARE(f.frozen()->height(),
                 300 - 2 * f.table.frameWidth() - f.table.horizontalScrollBar()->height());
    }

    void columnWidthsFollowEachOther()
    {
        Fixture f(3);
        QVERIFY(f.exposed());

        // A section dragged in the frozen view resizes the widget's column.
        f.frozen()->horizontalHeader()->resizeSection(1, 80);
        QCOMPARE(f.table.columnWidth(1), 80);
        QCOMPARE(f.table.frozenWidth(), 180);
        QCOMPARE(f.frozen()->width(), 180);

        // A frozen column resized in the widget is followed by the frozen view.
        f.table.setColumnWidth(0, 70);
        QCOMPARE(f.frozen()->columnWidth(0), 70);
        QCOMPARE(f.frozen()->width(), 200);

        // A column right of the frozen ones changes neither the view nor its geometry.
        const QRect geometry = f.frozen()->geometry();
        const int hiddenWidth = f.frozen()->columnWidth(4);
        f.table.setColumnWidth(4, 90);
        QCOMPARE(f.frozen()->columnWidth(4), hiddenWidth);
        QCOMPARE(f.frozen()->geometry(), geometry);
        QCOMPARE(f.table.frozenWidth(), 200);
    }

    void rowHeightsFollowAlsoAfterANewHeader()
    {
        Fixture f(3);
        f.table.setRowHeight(2, 33);
        QCOMPARE(f.frozen()->rowHeight(2), 33);

        auto* header = new QHeaderView(Qt::Vertical, &f.table);
        f.table.setVerticalHeader(header);
        QCOMPARE(f.table.verticalHeader(), header);
        f.table.setRowHeight(4, 41);
        QCOMPARE(f.frozen()->rowHeight(4), 41);

        f.table.setVerticalHeader(nullptr);
        QCOMPARE(f.table.verticalHeader(), header);
    }

    void verticalScrollingIsShared()
    {
        Fixture f(3);
        QVERIFY(f.exposed());
        QVERIFY(f.table.verticalScrollBar()->maximum() > 60);

        f.table.verticalScrollBar()->setValue(60);
        QCOMPARE(f.frozen()->verticalScrollBar()->value(), 60);
        f.frozen()->verticalScrollBar()->setValue(25);
        QCOMPARE(f.table.verticalScrollBar()->value(), 25);
    }

    void scrollToLeavesFrozenColumnsAlone()
    {
        Fixture f(3);
        QVERIFY(f.exposed());
        QScrollBar* bar = f.table.horizontalScrollBar();
        QVERIFY(bar->maximum() > 80);
        // Column 1 of the widget is scrolled partly out of view, under the frozen one.
        bar->setValue(80);

        f.table.scrollTo(f.model.index(0, 1));
        QCOMPARE(bar->value(), 80);
        f.table.scrollTo(f.model.index(0, kColumns - 1));
        QCOMPARE(bar->value(), bar->maximum());
    }

    void cursorMoveKeepsTheCellRightOfTheFrozenColumns()
    {
        Fixture f(3);
        QVERIFY(f.exposed());
        f.table.setCurrentIndex(f.model.index(0, 4));
        QScrollBar* bar = f.table.horizontalScrollBar();
        bar->setValue(30);
        // Column 3 now lies partly under the frozen view.
        QVERIFY(f.table.visualRect(f.model.index(0, 3)).left() < f.table.frozenWidth());

        QTest::keyClick(&f.table, Qt::Key_Left);
        QCOMPARE(f.table.currentIndex(), f.model.index(0, 3));
        QCOMPARE(f.table.visualRect(f.model.index(0, 3)).left(), f.table.frozenWidth());
        QCOMPARE(bar->value(), 0);
    }

    void rangesStartingInTheFrozenView_data()
    {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QSet<Cell>>("expected");

        // After a click in the widget at (5, 4): click (1, 0), then Shift-click (3, 2) in the
        // frozen view.
        QTest::newRow("shift-click") << false << block(1, 0, 3, 2);
        // After a click in the widget at (5, 4): click (1, 1) in the frozen view, then Shift+Right
        // three times in the widget, past the frozen columns.
        QTest::newRow("shift-arrows") << true << block(1, 1, 1, 4);
    }

    void rangesStartingInTheFrozenView()
    {
        QFETCH(bool, byKeys);
        QFETCH(QSet<Cell>, expected);
        Fixture f(3);
        QVERIFY(f.exposed());
        // An earlier start of a range in the widget that the frozen view's click must replace.
        QTest::mouseClick(f.table.viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.table.visualRect(f.model.index(5, 4)).center());
        QCOMPARE(f.selected(), block(5, 4, 5, 4));

        if (byKeys) {
            clickInFrozen(f, 1, 1);
            for (int step = 0; step < 3; ++step)
                QTest::keyClick(&f.table, Qt::Key_Right, Qt::ShiftModifier);
        } else {
            clickInFrozen(f, 1, 0);
            clickInFrozen(f, 3, 2, Qt::ShiftModifier);
        }
        QCOMPARE(f.selected(), expected);
        QCOMPARE(f.frozen()->selectionModel(), f.table.selectionModel());
    }

    void dragFromTheFrozenViewReachesTheWidgetAtItsEdge()
    {
        Fixture f(3);
        QVERIFY(f.exposed());
        QWidget* frozenViewport = f.frozen()->viewport();
        QScrollBar* bar = f.table.horizontalScrollBar();
        bar->setValue(40);

        send(frozenViewport, QEvent::MouseButtonPress, f.inFrozen(0, 0), Qt::LeftButton,
             Qt::LeftButton);
        send(frozenViewport, QEvent::MouseMove, f.inFrozen(2, 1), Qt::NoButton, Qt::LeftButton);
        for (const Cell& cell : f.selected())
            QVERIFY2(cell.second < 3, "a cell right of the frozen columns was selected early");
        // The widget has not taken the drag over: it would have scrolled fully left.
        QCOMPARE(bar->value(), 40);

        // Past the frozen view's right edge, over column 3 of the widget.
        const QPoint beyond(f.table.frozenWidth() + kColumnWidthPx / 2, f.inFrozen(2, 0).y());
        send(frozenViewport, QEvent::MouseMove, beyond, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(f.selected(), block(0, 0, 2, 3));
        QCOMPARE(bar->value(), 0);

        send(frozenViewport, QEvent::MouseButtonRelease, beyond, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(f.selected(), block(0, 0, 2, 3));
    }
};

VTL_TEST_MAIN(TstVtl15CwtFreezeTableWidget)
#include "tst_vtl15cwtfreezetablewidget.moc"
