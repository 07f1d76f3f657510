// The selection of the measurements preview: header clicks that select the time column first,
// clear it or toggle a column over the row span, row selections over the selected columns that
// deselect every other row, single and multi-row spans, single cells that change nothing, the
// column selections kept from the selection signal, and the selection of a time range through
// the aggregated-data table model.

#include "AggregatedRows.h"
#include "Vtl15CmaMeasurementsItemSelectionModel.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15MeasureType.h"

#include "VtlTest.h"

#include <QtGui/QStandardItemModel>

using namespace Vtl15;
using VtlTest::AggregatedRows;

namespace {

constexpr int kRows = 30;
constexpr int kColumns = 5;

using Span = QPair<int, int>;

// A header click: the whole column, as the table view asks for it.
void clickHeader(Vtl15CmaMeasurementsItemSelectionModel& selection, int column)
{
    const QAbstractItemModel* model = selection.model();
    selection.select(QItemSelection(model->index(0, column), model->index(kRows - 1, column)),
                     QItemSelectionModel::Toggle | QItemSelectionModel::Columns);
}

// Row headers from top to bottom.
void selectRows(Vtl15CmaMeasurementsItemSelectionModel& selection, int top, int bottom)
{
    const QAbstractItemModel* model = selection.model();
    selection.select(QItemSelection(model->index(top, 0), model->index(bottom, kColumns - 1)),
                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

class TstVtl15CmaMeasurementsItemSelectionModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstHeaderClickSelectsTheTimeColumn();
    void firstDragOverColumnsKeepsTheRowSpan();
    void timeColumnHeader();
    void secondClickTogglesTheColumn();
    void rowsOverSelectedColumns();
    void rowSpans();
    void singleCellChangesNothing();
    void selectColumns();
    void timeRange();

private:
    QStandardItemModel* m_model = nullptr;
    Vtl15CmaMeasurementsItemSelectionModel* m_selection = nullptr;
};

void TstVtl15CmaMeasurementsItemSelectionModel::init()
{
    m_model = new QStandardItemModel(kRows, kColumns);
    m_selection = new Vtl15CmaMeasurementsItemSelectionModel(m_model);
}

void TstVtl15CmaMeasurementsItemSelectionModel::cleanup()
{
    delete m_selection;
    delete m_model;
}

void TstVtl15CmaMeasurementsItemSelectionModel::firstHeaderClickSelectsTheTimeColumn()
{
    QCOMPARE(m_selection->rowSpan(), Span(kRows, 0));
    clickHeader(*m_selection, 3);
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 3}));
    QCOMPARE(m_selection->rowSpan(), Span(0, kRows - 1));
    QVERIFY(m_selection->isColumnSelected(0, QModelIndex()));
    QVERIFY(m_selection->isColumnSelected(3, QModelIndex()));
    QCOMPARE(m_selection->columnSelection(3).size(), 1);
    QCOMPARE(m_selection->columnSelection(3).first().height(), kRows);
    QVERIFY(m_selection->columnSelection(2).isEmpty());
}

void TstVtl15CmaMeasurementsItemSelectionModel::firstDragOverColumnsKeepsTheRowSpan()
{
    m_selection->select(QItemSelection(m_model->index(0, 1), m_model->index(kRows - 1, 3)),
                        QItemSelectionModel::Toggle | QItemSelectionModel::Columns);
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(m_selection->rowSpan(), Span(0, kRows - 1));
}

void TstVtl15CmaMeasurementsItemSelectionModel::timeColumnHeader()
{
    // With nothing selected, the time column alone.
    clickHeader(*m_selection, 0);
    QCOMPARE(m_selection->selectedColumns(), QList<int>{0});
    // With something selected, a click on it clears.
    clickHeader(*m_selection, 2);
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 2}));
    clickHeader(*m_selection, 0);
    QVERIFY(!m_selection->hasSelection());
    QVERIFY(m_selection->columnSelection(0).isEmpty());
    QCOMPARE(m_selection->rowSpan(), Span(kRows, 0));
}

void TstVtl15CmaMeasurementsItemSelectionModel::secondClickTogglesTheColumn()
{
    clickHeader(*m_selection, 2);
    clickHeader(*m_selection, 4);
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 2, 4}));
    clickHeader(*m_selection, 2);
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 4}));
    QVERIFY(m_selection->columnSelection(2).isEmpty());
}

void TstVtl15CmaMeasurementsItemSelectionModel::rowsOverSelectedColumns()
{
    clickHeader(*m_selection, 2);
    clickHeader(*m_selection, 3);
    // A press on the header of row 10 and a drag to row 20.
    selectRows(*m_selection, 10, 10);
    selectRows(*m_selection, 10, 20);
    QCOMPARE(m_selection->rowSpan(), Span(10, 20));
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 2, 3}));
    for (int row : {0, 9, 21, kRows - 1}) {
        for (int column = 0; column < kColumns; ++column)
            QVERIFY(!m_selection->isSelected(m_model->index(row, column)));
    }
    for (int row : {10, 15, 20}) {
        QVERIFY(m_selection->isSelected(m_model->index(row, 2)));
        QVERIFY(m_selection->isSelected(m_model->index(row, 3)));
        QVERIFY(!m_selection->isSelected(m_model->index(row, 1)));
    }
    // The column's own selection holds exactly rows 10 to 20.
    int cells = 0;
    for (const QItemSelectionRange& range : m_selection->columnSelection(3)) {
        QVERIFY(range.top() >= 10 && range.bottom() <= 20);
        QCOMPARE(range.left(), 3);
        QCOMPARE(range.right(), 3);
        cells += range.height();
    }
    QCOMPARE(cells, 11);
}

void TstVtl15CmaMeasurementsItemSelectionModel::rowSpans()
{
    clickHeader(*m_selection, 1);
    // Several rows are united with the span: here the whole table.
    selectRows(*m_selection, 10, 20);
    QCOMPARE(m_selection->rowSpan(), Span(0, kRows - 1));
    // A single row replaces the span.
    selectRows(*m_selection, 5, 5);
    QCOMPARE(m_selection->rowSpan(), Span(5, 5));
    // Several rows are united with it.
    selectRows(*m_selection, 8, 12);
    QCOMPARE(m_selection->rowSpan(), Span(5, 12));
    QVERIFY(m_selection->isSelected(m_model->index(6, 1)));

    // Without selected columns the rows cover every column. (clearSelection() hands an empty
    // selection to select(), which ignores it; the time column's header clears.)
    m_selection->clearSelection();
    QVERIFY(m_selection->hasSelection());
    clickHeader(*m_selection, 0);
    QVERIFY(!m_selection->hasSelection());
    selectRows(*m_selection, 3, 4);
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(m_selection->rowSpan(), Span(3, 4));
}

void TstVtl15CmaMeasurementsItemSelectionModel::singleCellChangesNothing()
{
    m_selection->select(QItemSelection(m_model->index(4, 2), m_model->index(4, 2)),
                        QItemSelectionModel::ClearAndSelect);
    QVERIFY(!m_selection->hasSelection());
    clickHeader(*m_selection, 1);
    m_selection->select(QItemSelection(m_model->index(4, 2), m_model->index(6, 3)),
                        QItemSelectionModel::ClearAndSelect);
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 1}));
    m_selection->select(QItemSelection(m_model->index(4, 2), m_model->index(6, 3)),
                        QItemSelectionModel::NoUpdate);
    m_selection->select(QItemSelection(), QItemSelectionModel::Select);
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 1}));
}

void TstVtl15CmaMeasurementsItemSelectionModel::selectColumns()
{
    clickHeader(*m_selection, 1);
    selectRows(*m_selection, 2, 2);
    selectRows(*m_selection, 2, 6);
    m_selection->selectColumns(3, 4);
    QCOMPARE(m_selection->selectedColumns(), (QList<int>{0, 1, 3, 4}));
    QVERIFY(m_selection->isSelected(m_model->index(6, 4)));
    QVERIFY(!m_selection->isSelected(m_model->index(7, 4)));
}

void TstVtl15CmaMeasurementsItemSelectionModel::timeRange()
{
    const Vtl15CmgValueTypeWithUnit voltage = AggregatedRows::quantity(MTVoltage, 0, 130);
    AggregatedRows rows({voltage});
    for (quint64 minute = 10; minute <= 50; minute += 10)
        rows.addRow(minute, {230});
    Vtl15CmstAggregateQTableModel table(nullptr, rows.reader(), nullptr, 0, 0, 0, 0, 0, 0, false,
                                        false, 0);
    Vtl15CmaMeasurementsItemSelectionModel selection(&table);

    // A range over some rows only changes nothing.
    selection.selectTimeRange(
        Vtl15CmtDateTimeRange(AggregatedRows::timeOf(15), AggregatedRows::timeOf(35)));
    QVERIFY(!selection.hasSelection());
    // A range over every row selects the time column.
    selection.selectTimeRange(
        Vtl15CmtDateTimeRange(AggregatedRows::timeOf(5), AggregatedRows::timeOf(55)));
    QCOMPARE(selection.selectedColumns(), QList<int>{0});
    QCOMPARE(selection.rowSpan(), Span(0, 4));
    // Invalid ends are ignored; with something selected, the same range clears.
    selection.selectTimeRange(
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime(), AggregatedRows::timeOf(55)));
    QVERIFY(selection.hasSelection());
    selection.selectTimeRange(
        Vtl15CmtDateTimeRange(AggregatedRows::timeOf(10), AggregatedRows::timeOf(50)));
    QVERIFY(!selection.hasSelection());
}

VTL_TEST_MAIN(TstVtl15CmaMeasurementsItemSelectionModel)

#include "tst_vtl15cmameasurementsitemselectionmodel.moc"
