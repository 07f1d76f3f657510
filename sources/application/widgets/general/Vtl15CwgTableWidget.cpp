/*
 * Fixes row heights and column widths by giving a header equal minimum and maximum section sizes,
 * and lets the row labels fill what the columns leave. The sizing functions are static and work on
 * any table view. The label width follows later resizes only for tables on which this object is
 * installed as event filter.
 */
#include "Vtl15CwgTableWidget.h"

#include "HeaderTitleWidth.h"

#include <QtCore/QEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTableWidget>

#include <algorithm>

namespace Vtl15 {

namespace {

constexpr int kRowLabelMinimumWidthPx = 150;

} // namespace

Vtl15CwgTableWidget::Vtl15CwgTableWidget(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
}

void Vtl15CwgTableWidget::setRowsHeight(QTableView* table, int height)
{
    // With minimum and maximum equal, the user cannot drag a row to another height.
    table->verticalHeader()->setMinimumSectionSize(height);
    table->verticalHeader()->setMaximumSectionSize(height);
    // The present rows take the height too, not only rows resized later.
    table->verticalHeader()->setDefaultSectionSize(height);
}

void Vtl15CwgTableWidget::setupRows(QTableView* table, int height)
{
    table->verticalHeader()->setMinimumWidth(kRowLabelMinimumWidthPx);
    setRowsHeight(table, height);
}

void Vtl15CwgTableWidget::setColumnsWidth(QTableView* table, int width)
{
    // The columns stay alike, as wide as the widest title needs where the width is too narrow.
    QHeaderView* header = table->horizontalHeader();
    // One width serves all columns: if width is 80 and the titles need 80 and 95, each column gets
    // 95.
    int fitted = width;
    for (int column = 0; column < header->count(); ++column)
        fitted = std::max(fitted, headerTitleWidth(header, column, width));
    header->setMinimumSectionSize(fitted);
    header->setMaximumSectionSize(fitted);
    header->setDefaultSectionSize(fitted);
}

void Vtl15CwgTableWidget::setupColumns(QTableView* table, int width)
{
    setColumnsWidth(table, width);
    table->horizontalHeader()->adjustSize();
}

bool Vtl15CwgTableWidget::eventFilter(QObject* watched, QEvent* event)
{
    auto* table = qobject_cast<QTableWidget*>(watched);
    if (event->type() != QEvent::Resize || !table)
        return Vtl15CwgWidget::eventFilter(watched, event);
    int columnsWidth = 0;
    for (int column = 0; column < table->columnCount(); ++column)
        columnsWidth += table->columnWidth(column);
    // One more pixel is taken off per column: a table 600 wide with three columns of 100 leaves
    // 600 - 300 - 3 = 297. Columns wider than the table give 0, not a negative width. The fixed
    // width replaces the minimum set by setupRows.
    table->verticalHeader()->setFixedWidth(
        std::max(0, table->width() - columnsWidth - table->columnCount()));
    // False lets the table go on to handle its own resize.
    return false;
}

bool Vtl15CwgTableWidget::findCell(const QWidget* widget,
                                   std::initializer_list<const QTableWidget*> tables, int columns,
                                   int rows, int& column, int& row)
{
    // cellWidget returns null for a cell without a widget, so a null argument would match the
    // first such cell.
    if (!widget)
        return false;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            for (const QTableWidget* table : tables) {
                if (table && table->cellWidget(r, c) == widget) {
                    column = c;
                    row = r;
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace Vtl15
