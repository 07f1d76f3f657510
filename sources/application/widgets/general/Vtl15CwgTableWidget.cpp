#include "Vtl15CwgTableWidget.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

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
    table->horizontalHeader()->setMinimumSectionSize(width);
    table->horizontalHeader()->setMaximumSectionSize(width);
    table->horizontalHeader()->setDefaultSectionSize(width);
}

void Vtl15CwgTableWidget::setupColumns(QTableView* table, int width)
{
    setColumnsWidth(table, width);
    table->horizontalHeader()->adjustSize();
}

} // namespace Vtl15
