/*
 * Sets up the Designer form on the page, then gives the list its rows, sizes and one colour
 * selector per row, and hands the table back for the page to connect.
 */
#include "ColourListForm.h"

#include "Vtl15CwgColorSelector.h"
#include "ui_ColourListForm.h"

#include <QtWidgets/QHeaderView>

namespace Vtl15 {

QTableWidget* buildColourListForm(QWidget* page, int rows, const ColourListSizes& sizes,
                                  QGridLayout** outer)
{
    Ui_ColourListForm form;
    form.setupUi(page);
    QTableWidget* table = form.tableColor;
    table->setRowCount(rows);
    table->setVerticalScrollBarPolicy(sizes.verticalScrollBar);
    table->horizontalHeader()->setMinimumSectionSize(sizes.minimumColumnPx);
    table->horizontalHeader()->setDefaultSectionSize(sizes.columnWidthPx);
    table->verticalHeader()->setMinimumSectionSize(sizes.minimumRowPx);
    table->verticalHeader()->setDefaultSectionSize(sizes.rowHeightPx);
    for (int row = 0; row < rows; ++row) {
        // Without this item verticalHeaderItem(0) would be null when the width hint is set below.
        table->setVerticalHeaderItem(row, new QTableWidgetItem);
        table->setCellWidget(row, 0, new Vtl15CwgColorSelector(table));
    }
    // An empty list has no header item to carry the hint. The height of 0 leaves the row height to
    // the section sizes.
    if (rows > 0)
        table->verticalHeaderItem(0)->setSizeHint(QSize(sizes.headerWidthPx, 0));
    if (outer)
        *outer = form.gridLayout_2;
    return table;
}

} // namespace Vtl15
